// Angle helpers shared by the almanac routines (degrees unless said).
#pragma once

#include <cmath>

#include "numtext/numtext.h"

namespace almanac {

// Brings x into 0 <= x < 360 by floor: x - 360 floor(x/360), applied only when x lies
// outside the range (so a value already inside is returned bit for bit).
inline double Reduce360Floor(double x) {
  if (x < 0.0 || x >= 360.0) x -= 360.0 * std::floor(x / 360.0);
  return x;
}

// Brings x toward 0..360 once: one subtraction of 360 from x >= 360, then one addition of
// 360 to x < 0. Values further out than one turn stay outside the range.
inline double Reduce360Once(double x) {
  if (x >= 360.0) x -= 360.0;
  if (x < 0.0) x += 360.0;
  return x;
}

// Degrees and minutes as a worksheet shows them: whole degrees by floor and minutes
// rounded to 0.1' as floor((angle - degrees) 60 10 + lift) / 10, multiplied in that order
// (numtext::SplitFloor; lift 0.5 is plain half-up, some steps add a small excess to it);
// minutes of 60.0 become 0 and add one degree. A step that multiplies by 600 at once keeps
// its own arithmetic: the two orders can round a value on a half differently.
struct DegMin {
  double Deg;
  double Min;
};

inline DegMin SplitDegMin(double angle, double lift = 0.5) {
  const numtext::DegMin p = numtext::SplitFloor(angle, lift);
  return {p.deg, p.min};
}

}  // namespace almanac
