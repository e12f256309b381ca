// Angle helpers of the sight reduction; the rounding rules themselves are numtext's.
#pragma once

#include <cmath>

#include "numtext/angles.h"
#include "numtext/numtext.h"

namespace sight {

using numtext::Deg;
using numtext::kPi;
using numtext::Rad;

inline double Sgn(double x) { return numtext::Sgn(x); }

// Half up to 0.1: Int(x 10 + half) / 10.
inline double RoundTenth(double x) { return numtext::RoundHalfUp(x, 1); }

// Half away from zero to 0.1: Sgn(x) Int(|x| 10 + half) / 10.
inline double RoundTenthAway(double x) { return numtext::RoundHalfAway(x, 1); }

// An angle split for the form: whole degrees and minutes to 0.1'.
struct DegMin {
  double Deg = 0;
  double Min = 0;
};

// Int(x) and the minutes half up to 0.1', 60.0' carried (numtext's floor form).
inline DegMin SplitFloor(double deg) {
  const numtext::DegMin p = numtext::SplitFloor(deg);
  return {p.deg, p.min};
}

// Whole degrees truncated toward zero and minutes of the same sign rounded half up to 0.1';
// +60.0' carries into one more degree, -60.0' into one degree less. The split of a computed
// altitude or latitude whose sign the form prints apart.
inline DegMin SplitTrunc(double deg) {
  DegMin r;
  r.Deg = numtext::Fix(deg) + 0.0;  // no negative zero
  r.Min = RoundTenth((deg - r.Deg) * 60.0);
  if (r.Min >= 60.0) {
    r.Min = 0.0;
    r.Deg += 1.0;
  } else if (r.Min <= -60.0) {
    r.Min = 0.0;
    r.Deg -= 1.0;
  }
  return r;
}

}  // namespace sight
