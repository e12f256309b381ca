#include "methods/core/table_functions.h"

#include <cmath>

#include "methods/core/decimal_degrees.h"
#include "methods/core/numbers.h"
#include "numtext/numtext.h"

namespace methods {

double FoldCsc(double x) { return (x < 0 || x > 180.0) ? 360.0 - x : x; }

double FoldSec(double x) { return (x >= 90.0 && x <= 270.0) ? x - 180.0 : x; }

double TenthsThreshold(HO211Version v) { return v == HO211Version::Compact ? 166.0 : 239.0; }

namespace {

// Single-precision step: 100000 log10 r, worked in double and rounded to a single.
float Log211(double r) { return static_cast<float>(std::log(r) / std::log(10.0) * 100000.0); }

// The table's rounding of a single-precision value.
// Single-precision step: the single is rounded to 0.1 or to the whole unit and the result rounded
// to a single again.
float TableRound(float v, HO211Version version) {
  if (v < TenthsThreshold(version)) return static_cast<float>(numtext::RoundHalfUp(v, 1));
  return static_cast<float>(RoundHalfUp(static_cast<double>(v)));
}

// Single-precision step: log10 r is rounded to a single, then scaled in double and rounded to a
// single again.
float LogS(double r, STableVersion v) {
  const float s = static_cast<float>(std::log(r) / std::log(10.0));
  return static_cast<float>(static_cast<double>(s) * SScale(v));
}

}  // namespace

double SScale(STableVersion v) { return v == STableVersion::Pepperday ? 94.2932531 : 100.0; }

double InverseLogCsc(double value, double scale) {
  const double x = 1.0 / std::pow(10.0, value / scale);
  if (x >= 1.0) return 90.0;
  return Deg(ArcSinTinyQuotient(x));
}

float Csc211Raw(double x) { return Log211(1.0 / std::fabs(std::sin(Rad(FoldCsc(x))))); }

float Sec211Raw(double x) { return Log211(1.0 / std::fabs(std::cos(Rad(FoldSec(x))))); }

float Csc211(double x, HO211Version v) { return TableRound(Csc211Raw(x), v); }

float Sec211(double x, HO211Version v) { return TableRound(Sec211Raw(x), v); }

float CscS(double x, STableVersion v) {
  x = FoldCsc(x);
  if (x == 0) return v == STableVersion::Pepperday ? 999.999f : 1000.0f;
  return LogS(1.0 / std::fabs(std::sin(Rad(x))), v);
}

float SecS(double x, STableVersion v) {
  return LogS(1.0 / std::fabs(std::cos(Rad(FoldSec(x)))), v);
}

}  // namespace methods
