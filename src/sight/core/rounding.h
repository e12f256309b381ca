// Angle helpers of the sight reduction; the rounding rules themselves are numtext's.
#pragma once

#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace sight {

using numtext::ArcCos;
using numtext::ArcSin;
using numtext::Deg;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::Rad;
using numtext::Sgn;

// Half up to 0.1: Int(x 10 + half) / 10.
inline double RoundTenth(double x) { return numtext::RoundHalfUp(x, 1); }

// Half away from zero to 0.1: Sgn(x) Int(|x| 10 + half) / 10.
inline double RoundTenthAway(double x) { return numtext::RoundHalfAway(x, 1); }

// The splits of an angle for the form are numtext's (numtext/deg_min.h).
using numtext::DegMin;

}  // namespace sight
