// Directions as the piloting windows print them: rounded first, then taken into the circle, so
// that a course a hair west of north prints as 000 (or 000.0), never as 360.
#pragma once

#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace piloting {

// A direction in degrees (0 to 360) written with `pattern` ("000" or "000.0"); one whose
// rounding reaches the full circle is written as north.
inline std::string DirectionText(double degrees, std::string_view pattern) {
  const std::string text = numtext::Format(degrees, pattern);
  return numtext::Val(text) >= 360 ? numtext::Format(numtext::Val(text) - 360, pattern) : text;
}

// The same for a direction held in single precision.
inline std::string DirectionTextSingle(float degrees, std::string_view pattern) {
  const std::string text = numtext::FormatSingle(degrees, pattern);
  return numtext::Val(text) >= 360 ? numtext::Format(numtext::Val(text) - 360, pattern) : text;
}

// A direction already rounded, taken off the full circle: 360 is north, 0.
inline double OffFullCircle(double degrees) { return degrees >= 360 ? degrees - 360 : degrees; }

}  // namespace piloting
