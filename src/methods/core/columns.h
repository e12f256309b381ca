// Placing numbers on the methods' worksheets: a number's text started at column c - w(n), where
// w(n) is the width of n written as a number with its sign position (its digits plus one), so
// that the sign that follows it stands in column c - 1.
#pragma once

#include <string>

#include "methods/core/sheet.h"
#include "numtext/numtext.h"

namespace methods {

inline int Width(double n) { return numtext::Len(numtext::Str(n)); }

inline void AtWidth(Sheet &w, int c, double n, const std::string &text) {
  w.Tab(c - Width(n));
  w.Print(text);
}

// "W", "E" or " " (or "N", "S", " ") by the sign of x.
inline const char *NameBySign(double x, const char *plus, const char *minus) {
  return x > 0 ? plus : (x < 0 ? minus : " ");
}

}  // namespace methods
