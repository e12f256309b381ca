// The number texts, rounding rules, pi and arc functions of numtext that the methods'
// computations and worksheets use, by their short names in namespace methods.
#pragma once

#include "numtext/angles.h"
#include "numtext/numtext.h"

namespace methods {

using numtext::ArcCos;
using numtext::ArcCosDegrees;
using numtext::ArcSin;
using numtext::ArcSinTinyQuotient;
using numtext::Deg;
using numtext::Fix;
using numtext::Format;
using numtext::FormatSingle;
using numtext::Int;
using numtext::kDegree;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::Len;
using numtext::Rad;
using numtext::RoundHalfUp;
using numtext::Sgn;
using numtext::Str;
using numtext::UnitBounded;
using numtext::Val;

// The methods' guard for an angle that a later step divides by, through its sine or tangent: an
// angle of exactly 0 is taken as 1E-10 degrees, expressed in the angle's own unit
// (`unitsPerDegree`: 1 for degrees, kRadPerDeg for radians); any other angle is kept.
inline constexpr double kOffZeroDegrees = 1e-10;
inline double OffZero(double angle, double unitsPerDegree = 1.0) {
  return angle == 0 ? kOffZeroDegrees * unitsPerDegree : angle;
}

}  // namespace methods
