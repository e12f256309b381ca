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

}  // namespace methods
