// π, the degree/radian conversions, the arc sine and arc cosine by the arc tangent and the
// meridional parts: the angle rules that every core and window shares. Qt-free, below every core.
#pragma once

#include <algorithm>
#include <cmath>

#include "numtext/fault.h"

namespace numtext {

// π in double precision: the value 4 arctan 1 gives, and the one every conversion uses.
inline constexpr double kPi = 3.14159265358979323846;

// π in single precision (the float nearest π, 3.1415927), for the steps that run in float.
inline constexpr float kPiSingle = static_cast<float>(kPi);
static_assert(kPiSingle == 3.1415927f);

// Degrees to radians, deg π / 180, and radians to degrees, rad 180 / π, in that order.
inline double Rad(double deg) { return deg * kPi / 180.0; }
inline double Deg(double rad) { return rad * 180.0 / kPi; }

// One degree in radians, π / 180 rounded once. A step that multiplies by it (x kRadPerDeg) or
// divides by it may differ from Rad(x) and Deg(x) in the last bit; the steps written that way
// keep it.
inline constexpr double kRadPerDeg = kPi / 180.0;

// Which form a line takes. A new line converts with Rad(deg) and Deg(rad), in double precision.
// The other forms stand where a step of a method is written that way, and stay, because a
// printed figure that lies on a rounding boundary follows the last bit:
//   x * kRadPerDeg, y / kRadPerDeg  the steps that multiply or divide by the one-degree constant;
//   a * 180 / kPi with a float `a`  the product a * 180 formed in single precision before the
//                                   division (Deg(a) would form it in double);
//   kPiSingle                       a figure drawn with pi held as a single (ArcCosSinglePi).
// Each step that runs in single precision carries a comment beginning "Single-precision step:"
// that says what it keeps: it is the method's own arithmetic, not a slip to put right.

// The small addend that keeps a divisor off zero.
inline constexpr double kTiny = 9.999999E-21;

// ---------------------------------------------------------------------------------------------
// Arc sine and arc cosine by the arc tangent, radians, in the forms the steps write them:
//   ArcSin(x) = atan(x / sqrt(1 - x^2)),  ArcCos(x) = atan(-x / sqrt(1 - x^2)) + pi/2.
// At x = +-1 the quotient is an infinity and the arc tangent +-pi/2, so ArcSin(+-1) = +-pi/2,
// ArcCos(1) = 0 and ArcCos(-1) = pi exactly; beyond +-1 (and for a NaN) the result is a NaN.
inline double ArcSin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }
inline double ArcCos(double x) { return std::atan(-x / std::sqrt(1.0 - x * x)) + kPi / 2.0; }

// Single-precision step: ArcCos with the quarter turn of pi as a single holds it, kPiSingle / 2
// in double precision, for a figure drawn with that pi; it exceeds ArcCos(x) by about 4.4E-08.
inline double ArcCosSinglePi(double x) {
  return std::atan(-x / std::sqrt(1.0 - x * x)) + static_cast<double>(kPiSingle) / 2.0;
}

// The same with kTiny added to the root, so that the divisor is never zero: +-1 gives a quotient
// of +-1E20 and so the same results as above, to the last bit.
inline double ArcSinTiny(double x) { return std::atan(x / (std::sqrt(1.0 - x * x) + kTiny)); }
inline double ArcCosTiny(double x) {
  return std::atan(-x / (std::sqrt(1.0 - x * x) + kTiny)) + kPi / 2.0;
}

// The arc sine with kTiny added to the quotient instead: atan(x / sqrt(1 - x^2) + kTiny), so an
// argument of 0 gives 1E-20 rather than 0.
inline double ArcSinTinyQuotient(double x) { return std::atan(x / std::sqrt(1.0 - x * x) + kTiny); }

// The arc cosine in degrees with the 90 added after the conversion,
// atan(-x / sqrt(1 - x^2)) 180 / pi + 90 (which may differ from Deg(ArcCos(x)) in the last bit);
// x >= 1 gives 0 and x <= -1 gives 180.
inline double ArcCosDegrees(double x) {
  if (x >= 1.0) return 0.0;
  if (x <= -1.0) return 180.0;
  return std::atan(-x / std::sqrt(1.0 - x * x)) * 180.0 / kPi + 90.0;
}

// An argument that rounding has carried beyond +-1 taken at the bound (a NaN stays a NaN):
// ArcSin(UnitBounded(x)) gives +-pi/2 for every |x| >= 1.
inline double UnitBounded(double x) { return std::clamp(x, -1.0, 1.0); }

// The arc sine with its steps checked (fault.h): the root faults for |x| > 1 and the quotient
// for x = +-1 (a zero divisor) ...
inline double ArcSinChecked(double x) { return std::atan(Divide(x, SquareRoot(1.0 - x * x))); }
// ... and, with kTiny added to the root, only the root faults (|x| > 1, or x not finite).
inline double ArcSinTinyChecked(double x) {
  return std::atan(Divide(x, SquareRoot(1.0 - x * x) + kTiny));
}
inline double ArcCosTinyChecked(double x) {
  return std::atan(Divide(-x, SquareRoot(1.0 - x * x) + kTiny)) + kPi / 2.0;
}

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
  return std::log(std::tan(Rad(45.0 + latDeg / 2.0))) / std::log(10.0);
}

}  // namespace numtext
