// The piloting windows in the window table.
#include "piloting/bearings_window.h"
#include "piloting/deviation_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#include "shell/window_table.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<piloting::Form13>(), Registered<piloting::Form16>(),
                                 Registered<piloting::Form17>(), Registered<piloting::Form20>(),
                                 Registered<piloting::Form21>(), Registered<piloting::Form26>()};

// The deviation table as the TVMDC window reaches it, also while it is open, and the open TVMDC
// window as the one that hears of the deviation table.
void Link(SharedLinks &) {
  platform::SetLinks<piloting::DeviationTableSource>(
      {&platform::WindowLink<piloting::DeviationTableSource, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableOpen>(
      {&platform::OpenWindowLink<piloting::DeviationTableOpen, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableUser>(
      {&platform::OpenWindowLink<piloting::DeviationTableUser, piloting::Form17>});
}

}  // namespace

extern const WindowPart kPilotingWindows{kClasses, &Link};

}  // namespace shell
