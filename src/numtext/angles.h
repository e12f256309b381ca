// π, the degree/radian conversions and the meridional parts: the angle rules that every core and
// window shares. Qt-free, below every core.
#pragma once

#include <cmath>

namespace numtext {

// π in double precision: the value 4 arctan 1 gives, and the one every conversion uses.
inline constexpr double kPi = 3.14159265358979323846;

// π in single precision (the float nearest π, 3.1415927), for the steps that run in float.
inline constexpr float kPiSingle = static_cast<float>(kPi);
static_assert(kPiSingle == 3.1415927f);

// Degrees to radians, deg π / 180, and radians to degrees, rad 180 / π, in that order.
inline double Rad(double deg) { return deg * kPi / 180.0; }
inline double Deg(double rad) { return rad * 180.0 / kPi; }

// Meridional parts, ln tan(45° + φ/2): the latitude as the Mercator chart stretches it.
//
// From latitude phi1 to phi2 on the sphere (radians), the ratio taken before the logarithm:
// ln(tan(phi2/2 + π/4) / tan(phi1/2 + π/4)), radians. The Mercator sailing's difference of
// meridional parts.
inline double MeridionalDifference(double phi1, double phi2) {
  return std::log(std::tan(phi2 / 2.0 + kPi / 4.0) / std::tan(phi1 / 2.0 + kPi / 4.0));
}

// Of one latitude in degrees, in common logarithms, the tangent's angle formed in degrees
// first: log10 tan((45 + latDeg/2) π / 180), as ln tan / ln 10. The leading term of the
// meridional parts on the spheroid.
inline double MeridionalLog10(double latDeg) {
  return std::log(std::tan((45.0 + latDeg / 2.0) * kPi / 180.0)) / std::log(10.0);
}

}  // namespace numtext
