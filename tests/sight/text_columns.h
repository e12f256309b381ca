// Reading printed worksheet lines by character column in the tests.
#pragma once

#include <string>

// Text of a line from a 1-based column, `n` columns long (the degree sign counts one).
inline std::string At(const std::string &line, int column, int n) {
  std::u32string u;
  for (size_t i = 0; i < line.size();) {
    unsigned char c = line[i];
    char32_t cp;
    int len = 1;
    if (c < 0x80)
      cp = c;
    else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      len = 3;
    } else {
      cp = c & 0x07;
      len = 4;
    }
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (line[i + k] & 0x3F);
    u.push_back(cp);
    i += len;
  }
  std::string out;
  for (int k = column - 1; k < column - 1 + n && k < static_cast<int>(u.size()); ++k) {
    if (u[k] == 0xB0)
      out += "\u00B0";
    else
      out += static_cast<char>(u[k]);
  }
  return out;
}

// The 1-based column where a text first appears in a line (0 when it does not).
inline int ColumnOf(const std::string &line, const std::string &text) {
  const size_t pos = line.find(text);
  if (pos == std::string::npos) return 0;
  int col = 1;
  for (size_t i = 0; i < pos; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++col;
  return col;
}
