// Text printed on the planner window in its proportional font (Arial 8.25 pt): each line is a
// run of items, each placed at a print column (Tab(n): column n begins n - 1 average
// character widths from the left edge) or right after the item before it.
#pragma once

#include <string>
#include <vector>

namespace planner {

struct PrintItem {
  int Tab = 0;       // column n of a Tab(n) before the text; 0: right after the item before
  std::string Text;  // UTF-8
};

struct PrintLine {
  bool Bold = false;
  bool Underline = false;
  std::vector<PrintItem> Items;
  // The line as plain text with each item at its column, counting one column per
  // character (for tests and plain-text output).
  std::string Plain() const;
};

// A block of lines printed from TopTwips (y of the first line), or from X/Y in twips when the
// block sets its left edge (XTwips > 0).
struct PrintBlock {
  int TopTwips = 0;
  int XTwips = 0;
  std::vector<PrintLine> Lines;
};

// The degree sign (176) and the masculine ordinal sign (186) in UTF-8.
inline constexpr const char *kDeg = "\u00B0";
inline constexpr const char *kOrdinal = "\u00BA";

}  // namespace planner
