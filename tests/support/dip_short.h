// The dip short of the horizon worked for a test, apart from the program's own arithmetic: a
// waterline nearer than the horizon seen from an eye above the sea.
#pragma once

#include <cmath>

namespace wtest {

// The dip of a waterline `waterlineFeet` off seen from `eyeFeet` up: the line of sight's slope
// plus the terrestrial refraction's allowance (0.8321 of the arc to the waterline, on an Earth
// 6880.2 nm across, a mile of 6076.1 ft), in minutes of arc to 0.1'.
inline double DipShortMinutes(double eyeFeet, double waterlineFeet) {
  const double kPi = 3.14159265358979323846;
  const double miles = waterlineFeet / 6076.1;
  const double slope = std::atan(eyeFeet / waterlineFeet + miles * 0.8321 / 6880.2);
  return std::floor(slope * 10800 / kPi * 10 + 0.5) / 10;
}

}  // namespace wtest
