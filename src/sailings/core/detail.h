// Arithmetic shared by the sailings' procedures: longitudes brought within 180 degrees, the
// composite sailing's limit, positions as typed and the whole numbers of the worksheets.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "sailings/core/inputs.h"

namespace sailings::detail {

// A longitude of magnitude above 180 brought to the other side: -Sgn(x) (360 - |x|).
inline double Normalise(double lo) {
  if (std::fabs(lo) > 180.0) return -numtext::Sgn(lo) * (360.0 - std::fabs(lo));
  return lo;
}

// Difference of longitude to - from, reduced to at most 180 in magnitude, with its direction:
// +1 west, -1 east.
inline void ReduceDLo(double from, double to, double &dlo, int &sign) {
  dlo = to - from;
  sign = dlo < 0 ? -1 : 1;
  if (dlo > 180) {
    dlo = 360.0 - dlo;
    sign = -1;
  } else if (dlo < -180) {
    dlo = 360.0 - std::fabs(dlo);
    sign = 1;
  }
}

// A latitude's size in whole hundredths of a minute: the step the minutes box takes, so a typed
// latitude and the limit compare as typed, not by the rounding of their degrees in binary.
inline long Hundredths(double deg) { return std::lround(std::fabs(deg) * 6000.0); }

// How far an end (`lat`, degrees) lies beyond the composite sailing's limit `l3deg` on its side
// `side` (+1 north, -1 south) of the equator, in hundredths of a minute: negative short of it,
// and for an end on the other side however far from the equator.
inline long BeyondLimit(double lat, double l3deg, double side) {
  if (side * lat <= 0) return -1;
  return Hundredths(lat) - Hundredths(l3deg);
}

// An end up to 6 hundredths of a minute (0.001 degree) beyond the limit is accepted, and taken
// as on the limit.
inline constexpr long kLimitTolerance = 6;

// An end on the limit, or accepted beyond it.
inline bool OnLimit(double lat, double l3deg, double side) {
  const long beyond = BeyondLimit(lat, l3deg, side);
  return beyond >= 0 && beyond <= kLimitTolerance;
}

// 180°W and 180°E are one meridian.
inline bool SameMeridian(double lo1, double lo2) {
  return lo1 == lo2 || (std::fabs(lo1) == 180 && std::fabs(lo2) == 180);
}

// An angle typed as a degrees box and a minutes box with its hemisphere list: south latitudes
// and east longitudes negative.
inline double Typed(std::string_view deg, std::string_view min, Hemisphere side) {
  return numtext::ReadAngle(deg, min, side == Hemisphere::S || side == Hemisphere::E);
}

// A side as its bare letter ("N").
inline std::string SideLetter(Hemisphere side) {
  return numtext::HemisphereText(side).substr(0, 1);
}

// A number stored in a 16-bit whole-number variable: rounded half to even; beyond the range the
// command cannot go on.
inline int WholeNumber(double x) {
  const double r = numtext::RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) throw numtext::ComputationFault(numtext::kOverflow);
  return static_cast<int>(r);
}

}  // namespace sailings::detail
