// The tide windows in the window table.
#include "shell/window_table.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<tides::Form23>(), Registered<tides::Form24>(),
                                 Registered<tides::Form25>()};

// The tide window's lasting data, and the clearance window as the one that takes a height of tide.
void Link(SharedLinks &) {
  platform::SetLinks<tides::Form23Data>({&platform::DataLink<tides::Form23Data, tides::Form23>});
  platform::SetLinks<tides::HeightOfTideTarget>(
      {&platform::WindowLink<tides::HeightOfTideTarget, tides::Form25>});
}

}  // namespace

extern const WindowPart kTidesWindows{kClasses, &Link};

}  // namespace shell
