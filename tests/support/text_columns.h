// Reading printed lines by character column: a column is one character, the degree sign and
// any other character of several UTF-8 bytes counting one.
//
//   EXPECT_EQ(wtest::At(line, 12, 6), "40°12'");   // 6 characters from column 12 (1-based)
//   EXPECT_EQ(wtest::ColumnOf(line, "Zn"), 40);      // where "Zn" first stands (0: nowhere)
#pragma once

#include <cstddef>
#include <string>

namespace wtest {

// The text of a line from the 1-based `column`, `n` characters long (shorter where the line
// ends first).
inline std::string At(const std::string &line, int column, int n) {
  std::string out;
  int col = 1;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (col >= column && col < column + n) out += line.substr(i, len);
    i += len;
    ++col;
  }
  return out;
}

// The 1-based column where `text` first stands in `line` (0 when it does not).
inline int ColumnOf(const std::string &line, const std::string &text) {
  const std::size_t pos = line.find(text);
  if (pos == std::string::npos) return 0;
  int col = 1;
  for (std::size_t i = 0; i < pos; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++col;
  return col;
}

}  // namespace wtest
