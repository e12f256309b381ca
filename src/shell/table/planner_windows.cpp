// The sight planner in the window table.
#include "planner/sight_planner_window.h"
#include "shell/window_table.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<planner::Form2>()};

// The planner takes a place.
void Link(SharedLinks &shared) {
  shared.placeTargets.push_back(&platform::WindowLink<places::PlaceTarget, planner::Form2>);
}

}  // namespace

extern const WindowPart kPlannerWindows{kClasses, &Link};

}  // namespace shell
