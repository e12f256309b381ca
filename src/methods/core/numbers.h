// The number texts, rounding rules and pi of numtext that the methods' computations and
// worksheets use, by their short names in namespace methods.
#pragma once

#include "numtext/angles.h"
#include "numtext/numtext.h"

namespace methods {

using numtext::Fix;
using numtext::Format;
using numtext::FormatSingle;
using numtext::Int;
using numtext::kDegree;
using numtext::kPi;
using numtext::Len;
using numtext::RoundHalfUp;
using numtext::Sgn;
using numtext::Str;
using numtext::Val;

}  // namespace methods
