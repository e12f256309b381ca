// The window table in parts: the shell's own windows (windows.cpp) and one part for each window
// library (table/<library>.cpp), each compiled once. A program links the parts of the window
// libraries it links, and linked_windows.cpp names them from a list CMake writes for that program
// (zen_window_table): the whole program names every part, a test program of some of the windows
// only theirs. This header is all the table needs of that list.
#pragma once

#include <span>

namespace shell {

// The part of a window library is named for it and defined with external linkage, so that the
// list reaches it (table/sight_windows.cpp: extern const WindowPart kSightWindows{...}).
struct WindowPart;  // shell/window_table.h

// The parts this program links, in the order of the window libraries' folders (ZEN_FOLDERS,
// sight, planner, noon, utilities, methods, sailings, piloting, tides), which is the order in
// which the links that several libraries' windows share are served (places, then the meridian
// diagram's sources).
std::span<const WindowPart *const> LinkedWindows();

}  // namespace shell
