// The methods windows in the window table: Sight Reduction Methods and Establish LoC Fix.
#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#include "shell/window_table.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<methods::Form8>(), Registered<methods::Form11>()};

// The methods window takes a place and is a source of the projection; the LoC fix window lists
// its saved sights.
void Link(SharedLinks &shared) {
  shared.placeTargets.push_back(&platform::WindowLink<places::PlaceTarget, methods::Form8>);
  shared.diagramSources.push_back(
      &platform::DataLink<sight::MeridianDiagramSource, methods::Form8>);
  platform::SetLinks<methods::LoCFixListWindow>(
      {&platform::WindowLink<methods::LoCFixListWindow, methods::Form11>});
  platform::SetLinks<methods::Form8Data>({&platform::DataLink<methods::Form8Data, methods::Form8>});
}

}  // namespace

extern const WindowPart kMethodsWindows{kClasses, &Link};

}  // namespace shell
