#include "shell/window_parts.h"

#include <iterator>

// The parts of the window table this program links. CMake writes their list into the build tree
// for each program (linked_parts.inc, zen_window_table): a line ZEN_WINDOW_PART(kSightWindows)
// for each window library the program links that has a part, in the order of ZEN_FOLDERS. The
// whole program lists every part; a test program of some of the windows, theirs alone, so that a
// window of a library left out keeps its line in the window list without its class (its menu
// button disabled), and its links are left out.

namespace shell {

#define ZEN_WINDOW_PART(part) extern const WindowPart part;
#include "linked_parts.inc"
#undef ZEN_WINDOW_PART

std::span<const WindowPart *const> LinkedWindows() {
  static const WindowPart *const kParts[] = {
#define ZEN_WINDOW_PART(part) &part,
#include "linked_parts.inc"
#undef ZEN_WINDOW_PART
      nullptr,  // the end of the list, so that it is never empty
  };
  return {kParts, std::size(kParts) - 1};
}

}  // namespace shell
