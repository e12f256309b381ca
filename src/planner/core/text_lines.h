// Text printed on the planner window in its proportional font (Arial 8.25 pt): pages of lines,
// each line a run of texts, each at a print column (column n begins n - 1 page columns from the
// left edge) or right after the text before it.
#pragma once

#include <string>
#include <vector>

#include "numtext/print_page.h"

namespace planner {

// The print column of the page, twips. The regular Arial's average character (4.86 pixels)
// started the third list's column 96 left of its rule at 7000 twips, through the first letter of
// every name; 74 twips start it clear of the rule and end column 136's heading inside the window
// (the desktop's whole 5 pixels would cut it at the right edge). Bold rows keep the same columns.
inline constexpr double kPageColumnTwips = 74;

// Where a line that starts at the left margin begins, twips: two pixels in from the window's
// left edge, so that no letter's ink stands on it (still column 1; the columns stay put).
inline constexpr int kLeftMarginTwips = 30;

// A page on the planner's columns, its first line at (x, y) twips.
numtext::PrintPage Page(double xTwips, double yTwips);

// A line of texts at their print columns (a column of 0: right after the text before), bold or
// underlined as a whole.
void PrintLine(numtext::PrintPage &page, const std::vector<numtext::ColumnText> &texts,
               bool bold = false, bool underline = false);

// The degree sign (176) and the masculine ordinal sign (186) in UTF-8.
inline constexpr const char *kDeg = "\u00B0";
inline constexpr const char *kOrdinal = "\u00BA";

}  // namespace planner
