// Angle helpers shared by the almanac routines (degrees unless said).
#pragma once

#include <cmath>
#include <cstdint>

#include "numtext/deg_min.h"
#include "numtext/fault.h"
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

// A split angle into a record's 16-bit whole-degrees field and its minutes. Degrees the field
// cannot hold are a computation fault.
inline void SetParts(const numtext::DegMin &p, int16_t &deg, double &min) {
  deg = numtext::ToInteger<int16_t>(p.deg);
  min = p.min;
}

}  // namespace almanac
