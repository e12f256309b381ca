// The Julian date of 0h UT on a date of the Gregorian calendar, by the standard formula with
// the Gregorian correction, worked apart from the almanac for the tests' reference skies.
//
//   const double jd = wtest::JulianDay0h(2025, 1, 1);  // 2460676.5
#pragma once

#include <cmath>

namespace wtest {

inline double JulianDay0h(int y, int m, int d) {
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100, b = 2 - a + a / 4;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

}  // namespace wtest
