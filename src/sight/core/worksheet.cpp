/*
 * Builds worksheet lines with a 1-based column counted in UTF-8 characters; Lines returns the
 * ended lines plus any unfinished one.
 */
#include "sight/core/worksheet.h"

namespace sight {

int Columns(std::string_view text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;  // count lead bytes only
  return n;
}

void Worksheet::Tab(int n) {
  if (n < 1) n = 1;
  // Past column n the line is ended first: at column 5, Tab(3) starts a new line and pads two
  // spaces to reach column 3.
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

void Worksheet::EndLine() {
  lines_.push_back(current_);
  current_.clear();
  column_ = 1;
}

int Worksheet::Column() const { return column_; }

std::vector<std::string> Worksheet::Lines() const {
  std::vector<std::string> out = lines_;
  if (!current_.empty()) out.push_back(current_);
  return out;
}

}  // namespace sight
