/*
 * Keeps a worksheet as its finished lines, the line being written and that line's next column.
 * Tab, Spc and Print append to the current line, and EndLine files it and goes back to column 1.
 * Angle composes these calls to right-align an angle on its degree sign.
 */
#include "numtext/worksheet.h"

#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace numtext {

int Columns(std::string_view text) { return Len(text); }

void Worksheet::Tab(int n) {
  if (n < 1) n = 1;
  if (column_ > n) EndLine();
  Spc(n - column_);
}

void Worksheet::Spc(int n) {
  if (n <= 0) return;
  current_.append(static_cast<size_t>(n), ' ');
  column_ += n;
}

void Worksheet::Print(std::string_view text) {
  current_.append(text);
  column_ += Columns(text);
}

void Worksheet::At(int n, std::string_view text) {
  Tab(n);
  Print(text);
}

void Worksheet::EndLine() {
  lines_.push_back(current_);
  current_.clear();
  column_ = 1;
}

void Worksheet::Angle(int degreeColumn, double deg, double min, bool negative) {
  if (min > 0) CarrySixty(deg, min, 1);
  const std::string d = Format(deg, "0");
  // For 12° with degreeColumn 10, d is "12" and start is 8: the digits fill columns 8 and 9, and
  // "°" falls in 10.
  const int start = degreeColumn - Columns(d);
  if (ShowsMinus(negative, deg, min)) {
    Tab(start - 1);
    Print("-");
  } else {
    Tab(start);
  }
  Print(d);
  Print(kDegree);
  Print(Format(min, "00.0"));
  Print("'");
}

std::vector<std::string> Worksheet::Lines() const {
  std::vector<std::string> out = lines_;
  if (!current_.empty()) out.push_back(current_);
  return out;
}

}  // namespace numtext
