// The sight windows in the window table: Sight Reduction, Establish Fix and the projection.
#include "shell/window_table.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<sight::Form1>(), Registered<sight::Form4>(),
                                 Registered<sight::Form22>()};

// Sight Reduction takes a place and is a source of the projection; its lasting data, with the saved
// sights; Establish Fix as the fix list; the projection as the window a diagram opens, and while
// it is open, as the figure that follows the sources.
void Link(SharedLinks &shared) {
  shared.placeTargets.push_back(&platform::WindowLink<places::PlaceTarget, sight::Form1>);
  shared.diagramSources.push_back(&platform::DataLink<sight::MeridianDiagramSource, sight::Form1>);
  platform::SetLinks<sight::Form1Data>({&platform::DataLink<sight::Form1Data, sight::Form1>});
  platform::SetLinks<sight::FixListWindow>(
      {&platform::WindowLink<sight::FixListWindow, sight::Form4>});
  platform::SetLinks<sight::MeridianDiagramWindow>(
      {&platform::WindowLink<sight::MeridianDiagramWindow, sight::Form22>});
  platform::SetLinks<sight::MeridianDiagramFigure>(
      {&platform::OpenWindowLink<sight::MeridianDiagramFigure, sight::Form22>});
}

}  // namespace

extern const WindowPart kSightWindows{kClasses, &Link};

}  // namespace shell
