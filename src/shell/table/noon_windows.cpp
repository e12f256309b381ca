// The noon sight window in the window table.
#include "noon/noon_sight_window.h"
#include "shell/window_table.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<noon::Form5>()};

// The noon sight takes a place.
void Link(SharedLinks &shared) {
  shared.placeTargets.push_back(&platform::WindowLink<places::PlaceTarget, noon::Form5>);
}

}  // namespace

extern const WindowPart kNoonWindows{kClasses, &Link};

}  // namespace shell
