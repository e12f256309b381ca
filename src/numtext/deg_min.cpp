/*
 * Splits an angle, a time or an arc-minute count into whole degrees and minutes under each
 * worksheet's rule. Each split takes its degrees by floor, by truncation toward zero or from the
 * magnitude, forms the minutes with Tenths or by whole, half or unrounded multiplication, and then
 * hands the record to CarryUp or CarryEitherWay. Both defer to CarrySixty, which asks ShowsSixty
 * whether the minutes print as 60, so every carry rests on Format's text as Val reads it back. The
 * Uncarried variants and SplitFloorUnrounded return before any carry.
 */
#include "numtext/deg_min.h"

#include <cmath>
#include <string>

#include "numtext/numtext.h"

namespace numtext {

namespace {

// Minutes to 0.1' half up from the fraction f of a degree, multiplied out in the given order.
double Tenths(double f, double half, TenthsProduct product) {
  // With f = 0.5, SixtyThenTen gives floor(300 + 0.5) / 10 = 30.0; the three orders round alike
  // except where a product differs in its last bit and so lands on a half.
  switch (product) {
    case TenthsProduct::SixHundred: return std::floor(f * 600 + half) / 10;
    case TenthsProduct::TenThenSixty: return std::floor(10 * f * 60 + half) / 10;
    // SixtyThenTen falls through to the return below, as does any value outside the three
    // enumerators.
    case TenthsProduct::SixtyThenTen: break;
  }
  return std::floor(f * 60 * 10 + half) / 10;
}

// Minutes that show 60 at `decimals` places carried into one more degree.
DegMin CarryUp(DegMin p, int decimals) {
  // Only positive minutes reach the carry, so -60.0 is left as it stands.
  if (p.min > 0) CarrySixty(p.deg, p.min, decimals);
  return p;
}

// Minutes that show +60 carried into one more degree, -60 into one less.
DegMin CarryEitherWay(DegMin p, int decimals) {
  CarrySixty(p.deg, p.min, decimals);
  return p;
}

// The pattern that writes a part with `decimals` places: "0", "0.0", "0.00", ...
std::string PartPattern(int decimals) {
  // Two decimals give "0.00"; zero or fewer give "0".
  return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

// Whole degrees toward zero, never -0.
double TowardZero(double x) { return std::trunc(x) + 0.0; }

}  // namespace

bool ShowsSixty(double part, int decimals) {
  // fabs lets -59.95 count as well: at one place it formats as "60.0", which reads back as 60.
  return Val(Format(std::fabs(part), PartPattern(decimals))) >= 60;
}

bool ShowsSixtySingle(float part, int decimals) {
  return Val(FormatSingle(std::fabs(part), PartPattern(decimals))) >= 60;
}

bool ShowsMinus(bool negative, double deg, double min, int decimals) {
  if (!negative) return false;
  // Either part showing non-zero earns the sign: -0.04 minutes at one place shows "0.0", and with
  // 0 degrees no minus is printed.
  return Val(Format(std::fabs(deg), "0")) != 0 ||
         Val(Format(std::fabs(min), PartPattern(decimals))) != 0;
}

double DegMinValue(const DegMin &p) {
  const double v = p.deg + p.min / 60;
  return p.negative ? -v : v;
}

DegMin SplitFloorUncarried(double x, TenthsProduct product) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = Tenths(x - p.deg, 0.5, product);
  return p;
}

DegMin SplitFloor(double x, double half, TenthsProduct product) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = Tenths(x - p.deg, half, product);
  return CarryUp(p, 1);
}

DegMin SplitMagnitude(double x, double half) {
  DegMin p = SplitFloor(std::fabs(x), half);
  p.negative = x < 0;
  return p;
}

DegMin SplitTowardZeroUncarried(double x, TenthsProduct product) {
  DegMin p;
  p.deg = TowardZero(x);
  // x = -1.5 gives deg -1 and f = -0.5, so floor(-300 + 0.5) / 10 = -30.0: rounding half up moves
  // negative minutes toward zero.
  p.min = Tenths(x - p.deg, 0.5, product);
  return p;
}

DegMin SplitTowardZero(double x, TenthsProduct product) {
  return CarryEitherWay(SplitTowardZeroUncarried(x, product), 1);
}

DegMin SplitMagnitudeUnrounded(double x, int decimals) {
  const double a = std::fabs(x);
  DegMin p;
  p.deg = std::floor(a);
  // The minutes are not rounded here, so only the carry, judged at `decimals` places, keeps them
  // from printing as 60.
  p.min = (a - p.deg) * 60;
  p.negative = x < 0;
  return CarryUp(p, decimals);
}

DegMin SplitFloorUnrounded(double x) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = (x - p.deg) * 60;
  return p;
}

DegMin SplitWholeMinutesUncarried(double x, double half) {
  DegMin p;
  p.deg = TowardZero(x);
  // x = 10.9999 gives deg 10 and floor(59.994 + 0.5) = 60, which SplitWholeMinutes then carries to
  // 11 and 0.
  p.min = std::floor((x - p.deg) * 60 + half);
  return p;
}

DegMin SplitWholeMinutes(double x, double half) {
  return CarryUp(SplitWholeMinutesUncarried(x, half), 0);
}

DegMin SplitFloorWholeMinutesUncarried(double x, double half) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = std::floor((x - p.deg) * 60 + half);
  return p;
}

DegMin SplitFloorWholeMinutes(double x, double half) {
  return CarryUp(SplitFloorWholeMinutesUncarried(x, half), 0);
}

DegMin SplitFloorHalfMinutes(double x) {
  DegMin p;
  p.deg = std::floor(x);
  // Minutes of 12.3 double to 24.6, floor(25.1) = 25, halved to 12.5.
  p.min = std::floor(2 * ((x - p.deg) * 60) + 0.5) / 2;
  return CarryUp(p, 1);
}

DegMin SplitArcminutes(double m, double half) {
  const double a = std::fabs(m);
  DegMin p;
  // m = -150.25 gives deg 2 and floor(302.5 + 0.5) / 10 = 30.3, with negative set.
  p.deg = std::trunc(a / 60);
  p.min = std::floor((a - 60 * p.deg) * 10 + half) / 10;
  p.negative = m < 0;
  return CarryUp(p, 1);
}

DegMin SplitArcminutesTowardZero(double m) {
  DegMin p;
  p.deg = TowardZero(m / 60);
  p.min = std::floor((m - 60 * p.deg) * 10 + 0.5) / 10;
  return CarryEitherWay(p, 1);
}

DegMin SplitArcminutesUnrounded(double m, int decimals) {
  DegMin p;
  p.deg = TowardZero(m / 60);
  // The minutes keep m's sign, and CarryUp carries only positive ones.
  p.min = m - p.deg * 60;
  return CarryUp(p, decimals);
}

}  // namespace numtext
