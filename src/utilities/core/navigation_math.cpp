#include "utilities/core/navigation_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace utilities {

namespace {

using numtext::Format;
using numtext::Int;
using numtext::Mid;

using numtext::Val;

}  // namespace

// ---- Sexagesimal-decimal converter ---------------------------------------------------------

namespace {

// The degrees text after a carry of one degree: the next whole number, as wide as the text
// was typed ("012" gives "013", "9" gives "10", an empty box "1").
std::string CarriedDegrees(const std::string &degreesText) {
  const double d = Int(Val(degreesText)) + 1;
  return Format(d, std::string(std::max<size_t>(degreesText.size(), 1), '0'));
}

constexpr double kMostDegrees = 999;  // what the degrees boxes hold
constexpr double kMostHours = 99;     // what the hours boxes hold
// The half of the seconds' rounding, with an excess that takes a typed half second (or half a
// hundredth) up where its binary form falls a hair short, as the decimal value goes; typed
// values in the boxes' decimals never lie that close below a half otherwise.
constexpr double kSecondsHalf = 0.5 + 1E-9;

}  // namespace

DegMinTexts ConverterDegMinTexts(const std::string &degreesText, double angle) {
  DegMinTexts t{degreesText, "", true};
  double m = numtext::RoundHalfUpScaled((angle - Int(angle)) * 6000000, 5);
  double d = Val(degreesText);
  if (numtext::CarrySixty(d, m, 5)) {
    t.Degrees = CarriedDegrees(degreesText);
    t.Fits = d <= kMostDegrees;
  }
  t.Minutes = Format(m, "##.00000");
  return t;
}

DegMinSecTexts ConverterDegMinSecTexts(const std::string &degreesText,
                                       const std::string &minutesText) {
  DegMinSecTexts t{degreesText, "", "", true};
  const double value = Val(minutesText);
  double m = Int(value);
  double s = numtext::RoundHalfUpScaled((value - Int(value)) * 6000, 2, kSecondsHalf);
  numtext::CarrySixty(m, s, 2);
  double d = Val(degreesText);
  if (numtext::CarrySixty(d, m, 0)) {
    t.Degrees = CarriedDegrees(degreesText);
    t.Fits = d <= kMostDegrees;
  }
  t.Minutes = Format(m, "00");
  t.Seconds = Format(s, "00.00");
  return t;
}

std::string ConverterDecimalDegreesText(double angle) {
  const double d = numtext::RoundHalfUp(angle, 5);
  return d < kMostDegrees + 1 ? Format(d, "##0.00000") : std::string();
}

std::string ConverterHourMinSecText(double hours) {
  double h = Int(hours);
  const double f = (hours - h) * 60;
  double m = Int(f);
  double s = numtext::RoundHalfUp((f - m) * 60, 0, kSecondsHalf);
  numtext::CarrySixty(m, s, 0);
  numtext::CarrySixty(h, m, 0);
  if (h > kMostHours) return {};
  return Format(h, "00") + Format(m, "00") + Format(s, "00");
}

HourMinTexts ConverterHourMinTexts(double hours) {
  double h = Int(hours);
  double m = numtext::RoundHalfUp((hours - h) * 60, 5);
  numtext::CarrySixty(h, m, 5);
  return {Format(h, "00"), Format(m, "#0.00000"), h <= kMostHours};
}

std::string ConverterDecimalHoursText(double hours) {
  const double h = numtext::RoundHalfUp(hours, 5);
  return h < kMostHours + 1 ? Format(h, "##.00000") : std::string();
}

double ConverterTimeOfHMS(const std::string &hhmmss) {
  const std::string last = hhmmss.size() >= 2 ? hhmmss.substr(hhmmss.size() - 2) : hhmmss;
  return Val(Mid(hhmmss, 1, 2)) + Val(Mid(hhmmss, 3, 2)) / 60 + Val(last) / 3600;
}

AngleConversion ConvertAngle(AngleFormat typed, const AngleTexts &boxes) {
  AngleConversion c;
  AngleTexts &t = c.Texts;
  t = boxes;
  bool fits = true;
  // The degrees-minutes-seconds boxes follow the degrees-and-minutes texts as written.
  auto degMinSec = [&] {
    const DegMinSecTexts dms = ConverterDegMinSecTexts(t.DegDMm, t.MinDMm);
    t.DegDMS = dms.Degrees;
    t.MinDMS = dms.Minutes;
    t.SecDMS = dms.Seconds;
    fits = fits && dms.Fits;
  };
  // The degrees-and-minutes boxes: the typed degrees of the seconds format copied as they
  // stand, or the whole degrees of the angle where the decimal box holds text.
  auto degMin = [&] {
    std::string degrees = boxes.DegDMm;
    if (!boxes.DegDMS.empty() || !boxes.MinDMS.empty()) degrees = boxes.DegDMS;
    if (!boxes.DecDegs.empty()) degrees = Format(Int(c.Angle), "0");
    const DegMinTexts dm = ConverterDegMinTexts(degrees, c.Angle);
    t.DegDMm = dm.Degrees;
    t.MinDMm = dm.Minutes;
    fits = fits && dm.Fits;
  };
  auto decimal = [&] {
    t.DecDegs = ConverterDecimalDegreesText(c.Angle);
    fits = fits && !t.DecDegs.empty();
  };
  switch (typed) {
    case AngleFormat::DegMin:
      c.Angle = Val(boxes.DegDMm) + Val(boxes.MinDMm) / 60;
      degMinSec();
      decimal();
      break;
    case AngleFormat::DegMinSec:
      c.Angle = Val(boxes.DegDMS) + Val(boxes.MinDMS) / 60 + Val(boxes.SecDMS) / 3600;
      degMin();
      decimal();
      break;
    case AngleFormat::DecimalDegrees:
      c.Angle = Val(boxes.DecDegs);
      degMin();
      degMinSec();
      break;
  }
  if (!fits) {
    c.Message = kAngleTooLargeMessage;
    c.Texts = boxes;
  }
  return c;
}

TimeConversion ConvertTime(TimeFormat typed, const TimeTexts &boxes) {
  TimeConversion c;
  TimeTexts &t = c.Texts;
  t = boxes;
  bool fits = true;
  auto hourMinSec = [&] {
    t.TimeHMS = ConverterHourMinSecText(c.Time);
    fits = fits && !t.TimeHMS.empty();
  };
  auto hourMin = [&] {
    const HourMinTexts hm = ConverterHourMinTexts(c.Time);
    t.HourHMm = hm.Hours;
    t.MinHMm = hm.Minutes;
    fits = fits && hm.Fits;
  };
  auto decimal = [&] {
    t.DecHours = ConverterDecimalHoursText(c.Time);
    fits = fits && !t.DecHours.empty();
  };
  switch (typed) {
    case TimeFormat::HourMinSec:
      c.Time = ConverterTimeOfHMS(boxes.TimeHMS);
      decimal();
      hourMin();
      break;
    case TimeFormat::HourMin:
      c.Time = Val(boxes.HourHMm) + Val(boxes.MinHMm) / 60;
      decimal();
      hourMinSec();
      break;
    case TimeFormat::DecimalHours:
      c.Time = Val(boxes.DecHours);
      hourMinSec();
      hourMin();
      break;
  }
  if (!fits) {
    c.Message = kTimeTooLargeForBoxesMessage;
    c.Texts = boxes;
  }
  return c;
}

// ---- Interpolation --------------------------------------------------------------------------

double RoundFive(double x) { return numtext::RoundHalfAway(x, 5); }

// Single-precision step: the step t is rounded to a single, the sum B + t is formed in double
// from that single and rounded to a single, and its five decimals are rounded from that single
// and held as one.
float LinearStep(double B, double E, double e1, double e2, double e3) {
  // At the far tabulated value the result is E's row or column, taken from E as a step from B
  // at e1 is taken from B (t = 0): the quotient, rounded, need not give E - B back.
  const bool atFar = e2 == e3 && e3 != e1;
  const float t = atFar ? 0.0f : static_cast<float>((e2 - e1) * (E - B) / (e3 - e1));
  const float s = static_cast<float>((atFar ? E : B) + t);
  const float r = static_cast<float>(RoundFive(s));
  // A result beyond what a single-precision box holds (typed values of many digits).
  if (!std::isfinite(r) || !std::isfinite(t) || !std::isfinite(s))
    throw numtext::ComputationFault("a result is too large");
  return r;
}

std::string InterpolationText(float x) { return numtext::StrSingle(x); }

namespace {

// A refusal; `mode` once the entering values have passed.
InterpolationResult RefusedInterpolation(const char *message, const char *mode = "") {
  InterpolationResult r;
  r.Message = message;
  r.Mode = mode;
  return r;
}

// The desired entering value must lie between the two tabulated ones, or be typed equal to one
// typed (its result is then that row or column); an empty box reads as 0 but is not a value
// typed.
bool EnteringValueBetween(const std::string &t1, const std::string &t2, const std::string &t3) {
  const double v1 = Val(t1), v2 = Val(t2), v3 = Val(t3);
  if (!t1.empty() && v3 == v1) return false;
  if (!t2.empty() && ((!t1.empty() && v2 == v1) || (!t3.empty() && v2 == v3))) return true;
  if (v3 > v1 && (v2 <= v1 || v2 >= v3)) return false;
  if (v3 < v1 && (v2 >= v1 || v2 <= v3)) return false;
  return true;
}

// Across the four table values: along both rows, down both columns, then across at C2.
InterpolationResult DoubleInterpolation(const InterpolationInputs &in) {
  // A double interpolation needs all four table values: an empty corner is missing data, not a
  // zero of the table.
  for (const std::string *t : {&in.K2, &in.K3, &in.K4})
    if (t->empty()) return RefusedInterpolation(kNotEnoughDataMessage, "Double");
  const double k1 = Val(in.K1), k2 = Val(in.K2), k3 = Val(in.K3), k4 = Val(in.K4);
  if ((k2 > k1 && k4 < k3) || (k2 < k1 && k4 > k3) || (k3 > k1 && k4 < k2) || (k3 < k1 && k4 > k2))
    return RefusedInterpolation(kCheckKMessage, "Double");
  for (const std::string *t : {&in.C1, &in.C2, &in.C3, &in.R1, &in.R2, &in.R3})
    if (t->empty()) return RefusedInterpolation(kNotEnoughDataMessage, "Double");
  const double c1 = Val(in.C1), c2 = Val(in.C2), c3 = Val(in.C3);
  const double r1 = Val(in.R1), r2 = Val(in.R2), r3 = Val(in.R3);
  InterpolationResult r;
  r.Mode = "Double";
  r.U1 = LinearStep(k1, k3, c1, c2, c3);
  r.U2 = LinearStep(k2, k4, c1, c2, c3);
  r.U3 = LinearStep(k1, k2, r1, r2, r3);
  r.U4 = LinearStep(k3, k4, r1, r2, r3);
  r.U5 = LinearStep(*r.U3, *r.U4, c1, c2, c3);
  // On a tabulated row the final value is that row's at C2, as its own box shows it (from the
  // rounded U3 and U4 it could differ in the last decimal).
  if (r2 == r1) r.U5 = r.U1;
  if (r2 == r3) r.U5 = r.U2;
  return r;
}

// Along row R1 (no K2) or down column C1 (no K3).
InterpolationResult SingleInterpolation(const InterpolationInputs &in) {
  InterpolationResult r;
  r.Mode = "Single";
  const double k1 = Val(in.K1), k2 = Val(in.K2), k3 = Val(in.K3);
  if (in.K2.empty()) {
    if (in.C1.empty() || in.C2.empty() || in.C3.empty())
      return RefusedInterpolation(kNotEnoughDataMessage, "Single");
    r.U1 = LinearStep(k1, k3, Val(in.C1), Val(in.C2), Val(in.C3));
  } else {
    if (in.R1.empty() || in.R2.empty() || in.R3.empty())
      return RefusedInterpolation(kNotEnoughDataMessage, "Single");
    r.U3 = LinearStep(k1, k2, Val(in.R1), Val(in.R2), Val(in.R3));
  }
  return r;
}

}  // namespace

InterpolationResult Interpolate(const InterpolationInputs &in) {
  if (in.K1.empty() || (in.K2.empty() && in.K3.empty()))
    return RefusedInterpolation(kNotEnoughDataMessage);
  if (!EnteringValueBetween(in.C1, in.C2, in.C3)) return RefusedInterpolation(kCheckCMessage);
  if (!EnteringValueBetween(in.R1, in.R2, in.R3)) return RefusedInterpolation(kCheckRMessage);
  const bool single = in.K4.empty() && (in.K2.empty() || in.K3.empty());
  return single ? SingleInterpolation(in) : DoubleInterpolation(in);
}

// ---- Angle addition -------------------------------------------------------------------------

AngleSumResult AngleSum(double A1, bool subtract1, double A2, bool subtract2, double A3) {
  AngleSumResult r;
  double S = subtract1 ? A1 - A2 : A1 + A2;
  S = subtract2 ? S - A3 : S + A3;
  S = numtext::Finite(S);
  while (S >= 360) S -= 360;
  while (S < 0) S += 360;
  r.S = S;
  // Minutes to 0.1' half up, 60.0 carried. The small excess over the half takes a sum whose
  // binary form falls a hair below a typed half (10°59.9' + 0.05') up, as the decimal value is.
  const numtext::DegMin p = numtext::SplitFloor(S, 0.5 + 1E-9);
  double D = p.deg;
  const double M = p.min;
  if (D == 360) D = 0;
  r.D = static_cast<int16_t>(D);
  r.M = M;
  r.Text = " " + Format(D, "0") + numtext::kDegree + Format(M, "00.0") + "'";
  return r;
}

// ---- Time addition --------------------------------------------------------------------------

namespace {

// A whole number of any size, as decimal digits, the units first. The time sum is worked in
// these, so that every decimal figure typed counts at its exact value however many places it
// has, and however large the times that cancel.
using Digits = std::vector<int>;

void Trim(Digits &a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

int Compare(const Digits &a, const Digits &b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Digits Add(const Digits &a, const Digits &b) {
  Digits r(std::max(a.size(), b.size()) + 1, 0);
  int carry = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const int v = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
    r[i] = v % 10;
    carry = v / 10;
  }
  Trim(r);
  return r;
}

// a - b for a >= b.
Digits Subtract(const Digits &a, const Digits &b) {
  Digits r(a.size(), 0);
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int v = a[i] - borrow - (i < b.size() ? b[i] : 0);
    borrow = v < 0;
    r[i] = v + 10 * borrow;
  }
  Trim(r);
  return r;
}

Digits Times(const Digits &a, int k) {
  Digits r;
  long long carry = 0;
  for (const int d : a) {
    const long long v = static_cast<long long>(d) * k + carry;
    r.push_back(static_cast<int>(v % 10));
    carry = v / 10;
  }
  for (; carry > 0; carry /= 10) r.push_back(static_cast<int>(carry % 10));
  Trim(r);
  return r;
}

// A signed exact number of units of 10^-scale seconds.
struct Exact {
  bool negative = false;
  Digits units;
};

Exact Plus(const Exact &a, const Exact &b) {
  if (a.negative == b.negative) return {a.negative, Add(a.units, b.units)};
  if (Compare(a.units, b.units) >= 0) {
    Exact r{a.negative, Subtract(a.units, b.units)};
    if (r.units.empty()) r.negative = false;
    return r;
  }
  return {b.negative, Subtract(b.units, a.units)};
}

// A box's leading number as numtext::Val reads it (blanks, a sign, digits with at most one
// point), split at the point; no digits read as 0.
struct Typed {
  bool negative = false;
  std::string whole, fraction;
};

Typed ReadTyped(const std::string &text) {
  Typed t;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) t.negative = text[i++] == '-';
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9')
      (point ? t.fraction : t.whole).push_back(c);
    else if (c == '.' && !point)
      point = true;
    else
      break;
  }
  return t;
}

// The typed number times `factor`, in units of 10^-scale (scale at least its decimals).
Exact Scaled(const Typed &t, int factor, size_t scale) {
  const std::string digits = t.whole + t.fraction + std::string(scale - t.fraction.size(), '0');
  Exact e;
  for (size_t i = digits.size(); i-- > 0;) e.units.push_back(digits[i] - '0');
  Trim(e.units);
  e.units = Times(e.units, factor);
  e.negative = t.negative && !e.units.empty();
  return e;
}

// The exact sum or difference of two mixed times, in units of 10^-scale seconds, scale the most
// decimals typed in any of the eight boxes.
struct ExactSum {
  Exact T;
  size_t scale = 0;
};
ExactSum ExactSumOf(const MixedTime &t1, bool subtract, const MixedTime &t2) {
  const Typed typed[] = {ReadTyped(t1.Days),    ReadTyped(t1.Hours),  ReadTyped(t1.Minutes),
                         ReadTyped(t1.Seconds), ReadTyped(t2.Days),   ReadTyped(t2.Hours),
                         ReadTyped(t2.Minutes), ReadTyped(t2.Seconds)};
  ExactSum sum;
  for (const Typed &t : typed) sum.scale = std::max(sum.scale, t.fraction.size());
  static const int kSeconds[] = {86400, 3600, 60, 1};
  for (int i = 0; i < 8; ++i) {
    Exact term = Scaled(typed[i], kSeconds[i % 4], sum.scale);
    if (i >= 4 && subtract && !term.units.empty()) term.negative = !term.negative;
    sum.T = Plus(sum.T, term);
  }
  return sum;
}

// The magnitude of the sum: its whole seconds' digits, whether its first decimal rounds them up,
// and the magnitude to double precision.
struct SumMagnitude {
  std::string whole;
  bool halfUp = false;
  double seconds = 0;
};
SumMagnitude MagnitudeOf(const ExactSum &sum) {
  const size_t scale = sum.scale;
  std::string digits;
  for (size_t i = sum.T.units.size(); i-- > 0;)
    digits.push_back(static_cast<char>('0' + sum.T.units[i]));
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  SumMagnitude m;
  m.whole = digits.substr(0, digits.size() - scale);
  m.halfUp = scale > 0 && digits[m.whole.size()] >= '5';
  m.seconds = std::strtod((m.whole + "." + digits.substr(m.whole.size())).c_str(), nullptr);
  return m;
}

// The whole seconds split into days, hours, minutes and seconds, signed by `negative` on the
// days, and the result's text.
void DaysHoursMinutesSeconds(long long rounded, bool negative, TimeSumResult &r) {
  const double dd = static_cast<double>(rounded / 86400);
  const double h = static_cast<double>(rounded % 86400 / 3600);
  const double m = static_cast<double>(rounded % 3600 / 60);
  const double s = static_cast<double>(rounded % 60);
  r.d = negative ? -dd : dd;
  r.h = h;
  r.m = m;
  r.s = s;
  auto part = [](double n, bool singular, const char *one, const char *many) {
    return " " + Format(n, "0") + (singular ? one : many);
  };
  r.Text = std::string(negative ? "-" : "") + part(dd, dd == 1, " day", " days") +
           part(h, h == 1, " hour", " hours") + part(m, m == 1, " minute", " minutes") +
           part(s, s == 1, " second", " seconds");
}

}  // namespace

TimeSumResult TimeSum(const MixedTime &t1, bool subtract, const MixedTime &t2) {
  TimeSumResult r;
  const ExactSum sum = ExactSumOf(t1, subtract, t2);
  const SumMagnitude magnitude = MagnitudeOf(sum);
  r.T = sum.T.negative ? -magnitude.seconds : magnitude.seconds;
  // The seconds rounded half up (a half second that makes a minute carries on, as far as the
  // days). Whole days are formed as 32-bit products of 86400 s: 24,855 days at most, counted
  // after the carry, so that 24855 d 23 h 59 m 59.5 s, which makes 24,856 days, is refused.
  if (magnitude.whole.size() > 15) {
    r.Message = kTimeTooLargeMessage;
    return r;
  }
  const long long rounded = std::stoll(magnitude.whole) + (magnitude.halfUp ? 1 : 0);
  if (rounded / 86400 > 24855) {
    r.Message = kTimeTooLargeMessage;
    return r;
  }
  // A result that rounds to nothing has no sign.
  DaysHoursMinutesSeconds(rounded, sum.T.negative && rounded > 0, r);
  return r;
}

// ---- Time of day ----------------------------------------------------------------------------

int32_t ZoneSeconds(const std::string &hoursText, const std::string &minutesText, bool dst) {
  double z = std::fabs(Val(hoursText)) + Val(minutesText) / 60;
  if (!hoursText.empty() && hoursText[0] == '-') z = -z;
  if (dst) z -= 1;
  return numtext::ToInteger<int32_t>(z * 3600);
}

TimeOfDayResult TimeOfDay(const TimeOfDayInputs &in) {
  TimeOfDayResult r;
  const int32_t A =
      static_cast<int32_t>(3600 * Val(Mid(in.TimeText, 1, 2)) + 60 * Val(Mid(in.TimeText, 3, 2)));
  const int32_t ZA = ZoneSeconds(in.ZDh1, in.ZDm1, in.DST1);
  const double U = static_cast<double>(A) + ZA;
  // The interval in whole seconds, half up, rounded on its 15-digit decimal form: a sum that
  // falls a hair short of what was typed (0.7 d is 60479.99999999999 s in binary) keeps its
  // last second, and the minute that the dropped seconds would otherwise lose.
  const double typed = 86400 * Val(in.IntD) + 3600 * Val(in.IntH) + 60 * Val(in.IntM);
  // The day count is a 16-bit number moved one day at a time.
  constexpr double kLongest = 32767.0 * 86400;
  if (!std::isfinite(typed) || typed >= 2 * kLongest) {
    r.Message = kIntervalTooLongMessage;
    return r;
  }
  const double I = Val(Format(typed, "0"));
  double B = in.Subtract ? U - I : U + I;
  const int32_t ZB = ZoneSeconds(in.ZDh2, in.ZDm2, in.DST2);
  B -= ZB;
  if (std::fabs(B) >= kLongest) {
    r.Message = kIntervalTooLongMessage;
    return r;
  }
  int days = 0;
  while (B >= 86400) {
    B -= 86400;
    ++days;
  }
  while (B < 0) {
    B += 86400;
    --days;
  }
  r.B = B;
  r.Days = static_cast<int16_t>(days);
  const double hours = std::floor(B / 3600.0);
  const double minutes = std::floor((B - 3600 * hours) / 60);
  r.TimeText = Format(hours, "00") + Format(minutes, "00");
  if (days == 1)
    r.DaysText = "+ 1 day";
  else if (days == -1)
    r.DaysText = "- 1 day";
  else if (days >= 2)
    r.DaysText = "+ " + Format(days, "0") + " days";
  else if (days <= -2)
    r.DaysText = "- " + Format(-days, "0") + " days";
  return r;
}

// ---- Time zone ------------------------------------------------------------------------------

std::string ZoneDescriptionText(double deg, double min, numtext::Hemisphere hemisphere) {
  const double ZD = numtext::ZoneOfLongitude(deg + min / 60, hemisphere);
  const std::string sign = hemisphere == numtext::Hemisphere::E ? "-" : "+";
  return sign + Format(std::fabs(ZD), "0");
}

}  // namespace utilities
