// Helpers of the methods tests: a sight as typed, and reading worksheet lines by column.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "methods/core/inputs.h"
#include "numtext/numtext.h"

// A sight as the student types it (names "N "/"S ", "W "/"E ").
inline methods::Inputs Sight(std::string ghaDeg, std::string ghaMin, std::string decDeg,
                             std::string decMin, std::string decName, std::string hoDeg,
                             std::string hoMin, std::string lDeg, std::string lMin,
                             std::string lName, std::string loDeg, std::string loMin,
                             std::string loName) {
  methods::Inputs in;
  in.GHADeg = ghaDeg;
  in.GHAMin = ghaMin;
  in.DecDeg = decDeg;
  in.DecMin = decMin;
  in.DecName = numtext::ParseHemisphere(decName);
  in.HoDeg = hoDeg;
  in.HoMin = hoMin;
  in.LDeg = lDeg;
  in.LMin = lMin;
  in.LName = numtext::ParseHemisphere(lName);
  in.LoDeg = loDeg;
  in.LoMin = loMin;
  in.LoName = numtext::ParseHemisphere(loName);
  return in;
}

// Text of a line from a 1-based column, n columns long (the degree sign counts one).
inline std::string At(const std::string &line, int column, int n) {
  std::string out;
  int col = 1;
  for (size_t i = 0; i < line.size();) {
    size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    if (col >= column && col < column + n) out += line.substr(i, len);
    i += len;
    ++col;
  }
  return out;
}

// The line begins with the text.
inline void ExpectStarts(const std::string &line, const std::string &text) {
  EXPECT_EQ(line.substr(0, text.size()), text);
}

// Each item (row from 0, column from 1, text) stands at its place on the worksheet lines.
inline void ExpectItems(const std::vector<std::string> &l,
                        std::initializer_list<std::tuple<int, int, const char *>> items) {
  for (const auto &[row, col, text] : items) {
    ASSERT_LT(static_cast<size_t>(row), l.size());
    EXPECT_EQ(At(l[row], col, numtext::Len(text)), text) << row << " " << col;
  }
}
