// The window table in parts: the shell's own windows (windows.cpp) and one part for each window
// library (table/<library>.cpp), each compiled once. A program links the parts of the window
// libraries it links, and linked_windows.cpp names them: the whole program names every part, a
// test program of some of the windows only theirs. This header is all that list needs.
#pragma once

#include <span>

namespace shell {

struct WindowPart;  // shell/window_table.h

// The part of each window library, named for it (table/sight_windows.cpp: kSightWindows).
extern const WindowPart kSightWindows;
extern const WindowPart kPlannerWindows;
extern const WindowPart kNoonWindows;
extern const WindowPart kUtilitiesWindows;
extern const WindowPart kMethodsWindows;
extern const WindowPart kSailingsWindows;
extern const WindowPart kPilotingWindows;
extern const WindowPart kTidesWindows;

// The parts this program links, in the order the links that several libraries' windows share are
// served (places, then the meridian diagram's sources): sight, planner, noon, utilities, methods,
// sailings, piloting, tides.
std::span<const WindowPart *const> LinkedWindows();

}  // namespace shell
