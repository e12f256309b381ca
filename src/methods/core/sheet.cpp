/*
 * Builds worksheet lines on a character grid, tracking the unfinished line and its 1-based column.
 */
#include "methods/core/sheet.h"

#include "numtext/numtext.h"

namespace methods {

void Sheet::Tab(int n) {
  if (n < 1) n = 1;
  // A column already passed starts a new line, and padding then begins from column 1.
  if (column_ > n) EndLine();
  Spc(n - column_);
}

void Sheet::Spc(int n) {
  if (n <= 0) return;
  current_.append(static_cast<size_t>(n), ' ');
  column_ += n;
}

void Sheet::Print(std::string_view text) {
  current_.append(text);
  column_ += numtext::Len(text);
}

void Sheet::EndLine() {
  lines_.push_back(current_);
  current_.clear();
  column_ = 1;
}

std::vector<std::string> Sheet::Lines() const {
  std::vector<std::string> out = lines_;
  // An unfinished line is included only if it holds text.
  if (!current_.empty()) out.push_back(current_);
  return out;
}

}  // namespace methods
