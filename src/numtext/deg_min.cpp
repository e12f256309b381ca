#include "numtext/deg_min.h"

#include <cmath>

namespace numtext {

namespace {

// Minutes to 0.1' half up from the fraction f of a degree, multiplied out in the given order.
double Tenths(double f, double half, TenthsProduct product) {
  switch (product) {
    case TenthsProduct::SixHundred: return std::floor(f * 600 + half) / 10;
    case TenthsProduct::TenThenSixty: return std::floor(10 * f * 60 + half) / 10;
    case TenthsProduct::SixtyThenTen: break;
  }
  return std::floor(f * 60 * 10 + half) / 10;
}

// Minutes of 60 or more carried into one more degree.
DegMin CarryUp(DegMin p) {
  if (p.min >= 60) {
    p.min = 0;
    p.deg += 1;
  }
  return p;
}

// Minutes of +60 or more carried into one more degree, of -60 or less into one less.
DegMin CarryEitherWay(DegMin p) {
  if (p.min >= 60) {
    p.min = 0;
    p.deg += 1;
  } else if (p.min <= -60) {
    p.min = 0;
    p.deg -= 1;
  }
  return p;
}

// Whole degrees toward zero, never -0.
double TowardZero(double x) { return std::trunc(x) + 0.0; }

}  // namespace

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
  return CarryUp(p);
}

DegMin SplitMagnitude(double x, double half) {
  DegMin p = SplitFloor(std::fabs(x), half);
  p.negative = x < 0;
  return p;
}

DegMin SplitTowardZeroUncarried(double x, TenthsProduct product) {
  DegMin p;
  p.deg = TowardZero(x);
  p.min = Tenths(x - p.deg, 0.5, product);
  return p;
}

DegMin SplitTowardZero(double x, TenthsProduct product) {
  return CarryEitherWay(SplitTowardZeroUncarried(x, product));
}

DegMin SplitMagnitudeUnrounded(double x) {
  const double a = std::fabs(x);
  DegMin p;
  p.deg = std::floor(a);
  p.min = (a - p.deg) * 60;
  p.negative = x < 0;
  if (std::floor(p.min * 10 + 0.5) / 10 == 60) {
    p.min = 0;
    p.deg += 1;
  }
  return p;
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
  p.min = std::floor((x - p.deg) * 60 + half);
  return p;
}

DegMin SplitWholeMinutes(double x, double half) {
  DegMin p = SplitWholeMinutesUncarried(x, half);
  return CarryUp(p);
}

DegMin SplitFloorWholeMinutesUncarried(double x, double half) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = std::floor((x - p.deg) * 60 + half);
  return p;
}

DegMin SplitFloorWholeMinutes(double x, double half) {
  return CarryUp(SplitFloorWholeMinutesUncarried(x, half));
}

DegMin SplitFloorHalfMinutes(double x) {
  DegMin p;
  p.deg = std::floor(x);
  p.min = std::floor(2 * ((x - p.deg) * 60) + 0.5) / 2;
  return CarryUp(p);
}

DegMin SplitArcminutes(double m, double half) {
  const double a = std::fabs(m);
  DegMin p;
  p.deg = std::trunc(a / 60);
  p.min = std::floor((a - 60 * p.deg) * 10 + half) / 10;
  p.negative = m < 0;
  return CarryUp(p);
}

DegMin SplitArcminutesTowardZero(double m) {
  DegMin p;
  p.deg = TowardZero(m / 60);
  p.min = std::floor((m - 60 * p.deg) * 10 + 0.5) / 10;
  return CarryEitherWay(p);
}

DegMin SplitArcminutesUnrounded(double m) {
  DegMin p;
  p.deg = TowardZero(m / 60);
  p.min = m - p.deg * 60;
  if (std::floor(p.min * 10 + 0.5) / 10 == 60) {
    p.min = 0;
    p.deg += 1;
  }
  return p;
}

}  // namespace numtext
