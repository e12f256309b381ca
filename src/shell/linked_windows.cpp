#include "shell/window_parts.h"

#include <iterator>

// The window libraries whose parts of the window table this program links: all of them in the
// program. A test program of some of the windows compiles this file into itself with
// ZEN_WINDOW_SUBSET and a ZEN_WITH_<library> for each window library it links (zen_window_table),
// so that it links those windows alone: a window of a library left out keeps its line in the
// window list without its class (its menu button disabled), and its links are left out.
#ifndef ZEN_WINDOW_SUBSET
#define ZEN_WITH_SIGHT_WINDOWS 1
#define ZEN_WITH_PLANNER_WINDOWS 1
#define ZEN_WITH_NOON_WINDOWS 1
#define ZEN_WITH_UTILITIES_WINDOWS 1
#define ZEN_WITH_METHODS_WINDOWS 1
#define ZEN_WITH_SAILINGS_WINDOWS 1
#define ZEN_WITH_PILOTING_WINDOWS 1
#define ZEN_WITH_TIDES_WINDOWS 1
#endif

namespace shell {

std::span<const WindowPart *const> LinkedWindows() {
  static const WindowPart *const kParts[] = {
#if ZEN_WITH_SIGHT_WINDOWS
    &kSightWindows,
#endif
#if ZEN_WITH_PLANNER_WINDOWS
    &kPlannerWindows,
#endif
#if ZEN_WITH_NOON_WINDOWS
    &kNoonWindows,
#endif
#if ZEN_WITH_UTILITIES_WINDOWS
    &kUtilitiesWindows,
#endif
#if ZEN_WITH_METHODS_WINDOWS
    &kMethodsWindows,
#endif
#if ZEN_WITH_SAILINGS_WINDOWS
    &kSailingsWindows,
#endif
#if ZEN_WITH_PILOTING_WINDOWS
    &kPilotingWindows,
#endif
#if ZEN_WITH_TIDES_WINDOWS
    &kTidesWindows,
#endif
    nullptr,  // the end of the list, so that it is never empty
  };
  return {kParts, std::size(kParts) - 1};
}

}  // namespace shell
