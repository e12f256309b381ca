// The sailings windows in the window table: The Sailings and its two route-point windows.
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "shell/window_table.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<sailings::Form12>(),
                                 Registered<sailings::frmPointsOnGCR>(),
                                 Registered<sailings::frmPointsOnRhumb>()};

// The route-point windows as the sailings window reaches them, each also while it is open, and
// the open sailings window as the one that hears of the rhumb-line points.
void Link(SharedLinks &) {
  platform::SetLinks<sailings::GCPointsWindow>(
      {&platform::WindowLink<sailings::GCPointsWindow, sailings::frmPointsOnGCR>});
  platform::SetLinks<sailings::GCPointsOpen>(
      {&platform::OpenWindowLink<sailings::GCPointsOpen, sailings::frmPointsOnGCR>});
  platform::SetLinks<sailings::RhumbPointsWindow>(
      {&platform::WindowLink<sailings::RhumbPointsWindow, sailings::frmPointsOnRhumb>});
  platform::SetLinks<sailings::RhumbPointsOpen>(
      {&platform::OpenWindowLink<sailings::RhumbPointsOpen, sailings::frmPointsOnRhumb>});
  platform::SetLinks<sailings::RhumbPointsUser>(
      {&platform::OpenWindowLink<sailings::RhumbPointsUser, sailings::Form12>});
}

}  // namespace

extern const WindowPart kSailingsWindows{kClasses, &Link};

}  // namespace shell
