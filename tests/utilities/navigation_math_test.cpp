// Navigation mathematics: converter texts, interpolation, angle and time addition, time of day
// and time zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "numtext/fault.h"
#include "support/seeded.h"
#include "utilities/core/navigation_math.h"

using namespace utilities;

namespace {

// Every box of a conversion on one line: "deg min | deg min sec | decimal", or the refusal.
std::string Shown(const AngleConversion &c) {
  if (!c.Message.empty()) return c.Message;
  const AngleTexts &t = c.Texts;
  return t.DegDMm + " " + t.MinDMm + " | " + t.DegDMS + " " + t.MinDMS + " " + t.SecDMS + " | " +
         t.DecDegs;
}
std::string Shown(const TimeConversion &c) {
  if (!c.Message.empty()) return c.Message;
  const TimeTexts &t = c.Texts;
  return t.TimeHMS + " | " + t.HourHMm + " " + t.MinHMm + " | " + t.DecHours;
}

AngleTexts DMm(const char *d, const char *m) { return {d, m, "", "", "", ""}; }
AngleTexts DMS(const char *d, const char *m, const char *s) { return {"", "", d, m, s, ""}; }
AngleTexts Dec(const char *x) { return {"", "", "", "", "", x}; }
TimeTexts HMS(const char *t) { return {t, "", "", ""}; }
TimeTexts HMm(const char *h, const char *m) { return {"", h, m, ""}; }
TimeTexts DecH(const char *x) { return {"", "", "", x}; }

}  // namespace

struct AngleConversionCase {
  AngleFormat typed;
  AngleTexts in;
  const char *shown;
};
struct TimeConversionCase {
  TimeFormat typed;
  TimeTexts in;
  const char *shown;
};

TEST(NavigationMath, ConverterCarriesSixtyAndRefusesWhatTheBoxesCannotHold) {
  using enum AngleFormat;
  const AngleConversionCase angles[] = {
      {DegMin, DMm("1", "30"), "1 30 | 1 30 00.00 | 1.50000"},
      // No digit before the point below one minute; the seconds from the rounded minutes.
      {DecimalDegrees, Dec("0.01"), "0 .60000 | 0 00 36.00 | 0.01"},
      // Seconds that round to 60.00 carry into the minutes, and 60 minutes into the degrees,
      // the degrees keeping the width they were typed with.
      {DegMin, DMm("12", "59.99999"), "12 59.99999 | 13 00 00.00 | 13.00000"},
      {DegMin, DMm("012", "59.99999"), "012 59.99999 | 013 00 00.00 | 13.00000"},
      {DegMin, DMm("", "59.99999"), " 59.99999 | 1 00 00.00 | 1.00000"},
      {DegMin, DMm("5", "30.99999"), "5 30.99999 | 5 31 00.00 | 5.51667"},
      {DegMin, DMm("5", "30.99992"), "5 30.99992 | 5 31 00.00 | 5.51667"},
      {DegMin, DMm("5", "30.99991"), "5 30.99991 | 5 30 59.99 | 5.51667"},
      {DegMinSec, DMS("012", "30", ""), "012 30.00000 | 012 30  | 12.50000"},
      {DecimalDegrees, Dec("999.99999"), "999 59.99940 | 999 59 59.96 | 999.99999"},
      // What would come to 1000 degrees is refused: the degrees boxes hold three digits.
      {DegMin, DMm("999", "59.99999"), kAngleTooLargeMessage},
      {DegMinSec, DMS("999", "59", "59.99"), kAngleTooLargeMessage},
      {DegMinSec, DMS("999", "59", "59.98"), "999 59.99967 | 999 59 59.98 | 999.99999"},
  };
  for (const AngleConversionCase &c : angles)
    EXPECT_EQ(Shown(ConvertAngle(c.typed, c.in)), c.shown)
        << c.in.DegDMm << "/" << c.in.MinDMm << "/" << c.in.DecDegs;

  using enum TimeFormat;
  const TimeConversionCase times[] = {
      {HourMinSec, HMS("123456"), "123456 | 12 34.93333 | 12.58222"},
      {HourMin, HMm("0", "30"), "003000 | 0 30 | .50000"},
      // Rounded seconds of 60 carry into the minutes and on into the hours.
      {DecimalHours, DecH("5.56662"), "053400 | 05 33.99720 | 5.56662"},
      {DecimalHours, DecH("1.99999"), "020000 | 01 59.99940 | 1.99999"},
      {DecimalHours, DecH("98.99999"), "990000 | 98 59.99940 | 98.99999"},
      {HourMinSec, HMS("995959"), "995959 | 99 59.98333 | 99.99972"},
      {HourMin, HMm("98", "59.99999"), "990000 | 98 59.99999 | 99.00000"},
      // 100 hours passes the two-digit hours.
      {DecimalHours, DecH("99.99999"), kTimeTooLargeForBoxesMessage},
      {HourMin, HMm("99", "59.99999"), kTimeTooLargeForBoxesMessage},
      {HourMin, HMm("99", "59.9916"), "995959 | 99 59.9916 | 99.99986"},
  };
  for (const TimeConversionCase &c : times)
    EXPECT_EQ(Shown(ConvertTime(c.typed, c.in)), c.shown)
        << c.in.TimeHMS << "/" << c.in.HourHMm << "/" << c.in.MinHMm << "/" << c.in.DecHours;
}

// Seeded values in the boxes' own decimals, each checked against whole-number arithmetic on the
// typed digits: hh mm ss is the time rounded to the nearest second (a half up), and the seconds
// of the angle its minutes' fraction rounded to the nearest hundredth of a second.
TEST(NavigationMath, ConverterSecondsAgainstExactArithmetic) {
  wtest::Seeded rng(47);
  // A whole number from 0 to n - 1, n up to 10^8, from two draws of four digits.
  auto below = [&rng](long long n) {
    const long long high = rng(10000);
    return (high * 10000 + rng(10000)) % n;
  };
  auto pad = [](long long v, int width) {
    std::string t = std::to_string(v);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(t.size()))), '0') +
           t;
  };
  // Decimal hours "HH.hhhhh": N hundred-thousandths of an hour are 36 N / 1000 seconds. Every
  // fourth value lies within 0.036 s above the half second below a whole minute, where the
  // rounding and the carry into the minutes and hours are decided.
  for (int i = 0; i < 20000; ++i) {
    long long N = below(10000000);
    if (i % 4 == 0) {
      const long long minute = static_cast<long long>(rng(6001));  // a whole minute
      N = (minute * 60000 - 500 + 35) / 36;  // the first value at or past 0.5 s before it
      if (N < 0 || N >= 10000000) continue;
    }
    const std::string text = std::to_string(N / 100000) + "." + pad(N % 100000, 5);
    const long long S = (36 * N + 500) / 1000;  // whole seconds, a half up
    const TimeConversion c = ConvertTime(TimeFormat::DecimalHours, DecH(text.c_str()));
    if (S / 3600 > 99) {
      EXPECT_EQ(c.Message, kTimeTooLargeForBoxesMessage) << text;
      continue;
    }
    ASSERT_EQ(c.Texts.TimeHMS, pad(S / 3600, 2) + pad(S / 60 % 60, 2) + pad(S % 60, 2)) << text;
  }
  // Minutes "MM.mmmmm" of degree 998: j hundred-thousandths of a minute are 6 j / 100
  // hundredths of a second.
  for (int i = 0; i < 20000; ++i) {
    long long J = below(6000000);
    if (i % 4 == 0) J = 6000000 - 1 - static_cast<long long>(rng(200));  // near 60'
    const std::string text = std::to_string(J / 100000) + "." + pad(J % 100000, 5);
    long long H = (6 * (J % 100000) + 50) / 100;  // hundredths of a second, a half up
    long long M = J / 100000, D = 998;
    if (H == 6000) H = 0, ++M;
    if (M == 60) M = 0, ++D;
    const AngleConversion c = ConvertAngle(AngleFormat::DegMin, DMm("998", text.c_str()));
    ASSERT_EQ(c.Texts.DegDMS + " " + c.Texts.MinDMS + " " + c.Texts.SecDMS,
              std::to_string(D) + " " + pad(M, 2) + " " + pad(H / 100, 2) + "." + pad(H % 100, 2))
        << text;
  }
}

namespace {

InterpolationInputs Grid(const char *c1, const char *c2, const char *c3, const char *r1,
                         const char *r2, const char *r3, const char *k1, const char *k2,
                         const char *k3, const char *k4) {
  return {c1, c2, c3, r1, r2, r3, k1, k2, k3, k4};
}

std::string T(const std::optional<float> &u) { return u ? InterpolationText(*u) : "(empty)"; }

}  // namespace

TEST(NavigationMath, DoubleInterpolation) {
  const InterpolationResult r =
      Interpolate(Grid("10", "15", "20", "0", "5", "10", "1", "5", "3", "7"));
  EXPECT_EQ(r.Message, "");
  EXPECT_EQ(r.Mode, "Double");
  EXPECT_EQ(T(r.U1), " 2");
  EXPECT_EQ(T(r.U2), " 6");
  EXPECT_EQ(T(r.U3), " 3");
  EXPECT_EQ(T(r.U4), " 5");
  EXPECT_EQ(T(r.U5), " 4");
  // Falling down both columns, rising along both rows: accepted.
  EXPECT_EQ(Interpolate(Grid("10", "15", "20", "0", "5", "10", "10", "5", "20", "15")).Message, "");
}

TEST(NavigationMath, SingleInterpolation) {
  InterpolationResult r =
      Interpolate(Grid("0", "0.12345", "1", "", "", "", "1000", "", "1001", ""));
  EXPECT_EQ(r.Mode, "Single");
  EXPECT_EQ(T(r.U1), " 1000.123");
  EXPECT_FALSE(r.U3.has_value());
  r = Interpolate(Grid("", "", "", "0", "2.5", "10", "-4", "6", "", ""));
  EXPECT_EQ(T(r.U3), "-1.5");
  EXPECT_FALSE(r.U1.has_value());
  // A result beyond single precision is a fault for the command's guard, not an infinity.
  const std::string huge = "1" + std::string(45, '0');
  EXPECT_THROW(Interpolate(Grid("0", "0.5", "1", "", "", "", "1", "", huge.c_str(), "")),
               numtext::ComputationFault);
  // Five decimals, halves away from zero.
  EXPECT_DOUBLE_EQ(RoundFive(-0.000015), -0.00002);
  EXPECT_DOUBLE_EQ(RoundFive(0.123454), 0.12345);
}

struct RefusalCase {
  InterpolationInputs in;
  const char *message;
};

TEST(NavigationMath, InterpolationRefusals) {
  const RefusalCase cases[] = {
      {Grid("10", "15", "20", "0", "5", "10", "", "5", "3", "7"), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "", "", "", "1", "", "", ""), kNotEnoughDataMessage},
      // A desired value equal to a tabulated one only when both are typed: an empty box reads
      // as 0 but is not typed.
      {Grid("0", "", "20", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("20", "", "0", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("10", "10", "10", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("10", "15", "10", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("20", "25", "10", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "5", "7", "3"), kCheckKMessage},
      {Grid("10", "15", "20", "0", "", "10", "1", "5", "3", "7"), kCheckRMessage},
      {Grid("10", "15", "20", "", "", "", "1", "5", "3", "7"), kNotEnoughDataMessage},
      {Grid("", "", "", "3", "", "", "1", "", "3", ""), kCheckRMessage},
      {Grid("", "", "", "", "", "", "1", "", "3", ""), kNotEnoughDataMessage},
      // A double interpolation with a corner left empty: missing data, whatever the others.
      {Grid("10", "15", "20", "0", "5", "10", "5", "4", "3", ""), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "2", "3", ""), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "", "3", "7"), kNotEnoughDataMessage},
  };
  for (const RefusalCase &c : cases) {
    const InterpolationResult r = Interpolate(c.in);
    EXPECT_EQ(r.Message, c.message)
        << c.in.C1 << "," << c.in.C2 << "," << c.in.C3 << " K " << c.in.K1 << "," << c.in.K2 << ","
        << c.in.K3 << "," << c.in.K4;
    EXPECT_FALSE(r.U1 || r.U2 || r.U3 || r.U4 || r.U5);
  }
}

// A desired entering value typed equal to a tabulated one: the result is that row or column,
// the table value shown as a result is (five decimals, single precision).
TEST(NavigationMath, InterpolationAtATabulatedValue) {
  // The grid of the cases: C 10 15 20, R 0 5 10, K1 1, K3 3, K2 5, K4 7.
  struct Case {
    InterpolationInputs in;
    const char *u1, *u2, *u3, *u4, *u5;
  };
  const Case cases[] = {
      {Grid("10", "10", "20", "0", "5", "10", "1", "5", "3", "7"), " 1", " 5", " 3", " 5", " 3"},
      {Grid("10", "20", "20", "0", "5", "10", "1", "5", "3", "7"), " 3", " 7", " 3", " 5", " 5"},
      {Grid("10", "15", "20", "0", "0", "10", "1", "5", "3", "7"), " 2", " 6", " 1", " 3", " 2"},
      {Grid("10", "15", "20", "0", "10", "10", "1", "5", "3", "7"), " 2", " 6", " 5", " 7", " 6"},
      {Grid("20", "20", "10", "10", "10", "0", "1", "5", "3", "7"), " 1", " 5", " 1", " 3", " 1"},
      // Single, along the row and down the column.
      {Grid("0", "1", "1", "", "", "", "1000", "", "1001.5", ""), " 1001.5", "(empty)", "(empty)",
       "(empty)", "(empty)"},
      {Grid("", "", "", "2.5", "2.5", "10", "-4", "6", "", ""), "(empty)", "(empty)", "-4",
       "(empty)", "(empty)"},
  };
  for (const Case &c : cases) {
    const InterpolationResult r = Interpolate(c.in);
    SCOPED_TRACE(c.in.C1 + "," + c.in.C2 + "," + c.in.C3 + " R " + c.in.R1 + "," + c.in.R2 + "," +
                 c.in.R3);
    ASSERT_EQ(r.Message, "");
    EXPECT_EQ(T(r.U1), c.u1);
    EXPECT_EQ(T(r.U2), c.u2);
    EXPECT_EQ(T(r.U3), c.u3);
    EXPECT_EQ(T(r.U4), c.u4);
    EXPECT_EQ(T(r.U5), c.u5);
  }

  // A seeded spread of grids with up to six decimals, either direction, with C2 and R2 at a
  // tabulated value or between: each result at a tabulated value is the table value there (or
  // the interpolated one along it), to five decimals in single precision, as worked here.
  wtest::Seeded g(8108);
  auto number = [&g](bool sign) {
    const long long high = g(10000), digits = high * 10000 + g(10000);  // 0 to 10^8 - 1
    const double x = static_cast<double>(digits) / 1e6 * (g(2) ? 10 : 1);
    return (sign && g(2) ? "-" : "") + std::to_string(x);
  };
  auto shown = [](double x) {  // R(x) of a single, held as a single
    const float f = static_cast<float>(x);
    const double a = std::floor(std::fabs(static_cast<double>(f)) * 100000 + 0.5) / 100000;
    return static_cast<float>(f < 0 ? -a : a);
  };
  int atEnds = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string c[3] = {number(false), "", number(false)},
                r[3] = {number(false), "", number(false)};
    if (c[0] == c[2] || r[0] == r[2]) continue;
    const int cAt = g(3), rAt = g(3);  // 1: between
    c[1] = cAt == 1 ? std::to_string((std::stod(c[0]) + std::stod(c[2])) / 2) : c[cAt];
    r[1] = rAt == 1 ? std::to_string((std::stod(r[0]) + std::stod(r[2])) / 2) : r[rAt];
    const std::string k[4] = {number(true), number(true), number(true), number(true)};
    InterpolationInputs in{c[0], c[1], c[2], r[0], r[1], r[2], k[0], k[1], k[2], k[3]};
    // Rows and columns that change one way: sort each pair of corners alike.
    double kv[4] = {std::stod(k[0]), std::stod(k[1]), std::stod(k[2]), std::stod(k[3])};
    std::sort(kv, kv + 4);
    in.K1 = std::to_string(kv[0]), in.K2 = std::to_string(kv[1]);
    in.K3 = std::to_string(kv[2]), in.K4 = std::to_string(kv[3]);
    SCOPED_TRACE(in.C1 + "," + in.C2 + "," + in.C3 + " R " + in.R1 + "," + in.R2 + "," + in.R3 +
                 " K " + in.K1 + "," + in.K2 + "," + in.K3 + "," + in.K4);
    const InterpolationResult res = Interpolate(in);
    ASSERT_EQ(res.Message, "");
    const double k1 = std::stod(in.K1), k2 = std::stod(in.K2), k3 = std::stod(in.K3),
                 k4 = std::stod(in.K4);
    if (cAt != 1) {
      ++atEnds;
      EXPECT_EQ(*res.U1, shown(cAt == 0 ? k1 : k3));
      EXPECT_EQ(*res.U2, shown(cAt == 0 ? k2 : k4));
      EXPECT_EQ(*res.U5, cAt == 0 ? *res.U3 : *res.U4);
    }
    if (rAt != 1) {
      ++atEnds;
      EXPECT_EQ(*res.U3, shown(rAt == 0 ? k1 : k2));
      EXPECT_EQ(*res.U4, shown(rAt == 0 ? k3 : k4));
      EXPECT_EQ(*res.U5, rAt == 0 ? *res.U1 : *res.U2);
    }
  }
  EXPECT_GT(atEnds, 3000);
}

struct AngleCase {
  double a1;
  bool sub1;
  double a2;
  bool sub2;
  double a3;
  const char *shown;
};
const AngleCase kAngles[] = {
    {10 + 20.5 / 60, false, 350 + 50.0 / 60, true, 0, " 1\u00B010.5'"},
    {359 + 59.9 / 60, false, 0.1 / 60, false, 0, " 0\u00B000.0'"},
    {0, true, 0.1 / 60, false, 0, " 359\u00B059.9'"},
    {10 + 59.9 / 60, false, 0.05 / 60, false, 0, " 11\u00B000.0'"},
    {45.5, true, 90, true, 0, " 315\u00B030.0'"},
    {999 + 59.9 / 60, false, 999 + 59.9 / 60, false, 999 + 59.9 / 60, " 119\u00B059.7'"},
    {65.0 / 60, false, 0, false, 0, " 1\u00B005.0'"},
};

TEST(NavigationMath, AngleSum) {
  for (const AngleCase &c : kAngles)
    EXPECT_EQ(AngleSum(c.a1, c.sub1, c.a2, c.sub2, c.a3).Text, c.shown);
}

struct TimeCase {
  MixedTime t1;
  bool subtract;
  MixedTime t2;
  const char *shown;
};
const TimeCase kTimes[] = {
    {{}, false, {}, " 0 days 0 hours 0 minutes 0 seconds"},
    {{"", "126.5", "", ""}, false, {}, " 5 days 6 hours 30 minutes 0 seconds"},
    {{"", "126.5", "", ""}, true, {}, " 5 days 6 hours 30 minutes 0 seconds"},
    {{"5", "6.5", "", ""}, false, {}, " 5 days 6 hours 30 minutes 0 seconds"},
    {{"", "1", "", ""}, true, {"1", "2", "3", "4"}, "- 1 day 1 hour 3 minutes 4 seconds"},
    {{}, true, {"", "", "", "30"}, "- 0 days 0 hours 0 minutes 30 seconds"},
    {{"", "", "", "10.4"}, false, {}, " 0 days 0 hours 0 minutes 10 seconds"},
    {{"", "", "", "10.5"}, false, {}, " 0 days 0 hours 0 minutes 11 seconds"},
    {{"1", "1", "1", "1"}, false, {}, " 1 day 1 hour 1 minute 1 second"},
    {{"", "", "", "93784"}, false, {}, " 1 day 2 hours 3 minutes 4 seconds"},
    {{}, true, {"", "", "", "90184"}, "- 1 day 1 hour 3 minutes 4 seconds"},
    // Seconds rounded up to 60 carry into the minutes and on.
    {{"", "", "", "59.5"}, false, {}, " 0 days 0 hours 1 minute 0 seconds"},
    {{"", "23", "59", "59.6"}, false, {}, " 1 day 0 hours 0 minutes 0 seconds"},
    // Long times keep their last second.
    {{"", "5000", "", "1"}, false, {}, " 208 days 8 hours 0 minutes 1 second"},
    {{"20000", "", "", "1"}, true, {"", "", "", "2"}, " 19999 days 23 hours 59 minutes 59 seconds"},
    // The sum of the figures typed, exactly: 4.1 min + 0.5 s is 246.5 s, 4.1 h + 0.5 s is
    // 14760.5 s, both halves going up.
    {{"", "", "4.1", ""}, false, {"", "", "", "0.5"}, " 0 days 0 hours 4 minutes 7 seconds"},
    {{"", "4.1", "", ""}, false, {"", "", "", "0.5"}, " 0 days 4 hours 6 minutes 1 second"},
    {{"0.7", "", "", ""}, true, {"", "", "", "0.5"}, " 0 days 16 hours 48 minutes 0 seconds"},
    {{"", "", "", "0.1"},
     false,
     {"", "", "", "0.2000000000000000000000000004"},
     " 0 days 0 hours 0 minutes 0 seconds"},
    {{"", "", "", "0.2"}, false, {"", "", "", "0.3"}, " 0 days 0 hours 0 minutes 1 second"},
    // Times that cancel, however large.
    {{"123456789012345678901234567890", "", "", "0.5"},
     true,
     {"123456789012345678901234567890", "", "", ""},
     " 0 days 0 hours 0 minutes 1 second"},
    // A result that rounds to nothing has no sign; a half second below zero rounds away from it.
    {{"", "", "", "0.1"}, true, {"", "", "", "0.5"}, " 0 days 0 hours 0 minutes 0 seconds"},
    {{"", "", "", "0.1"}, true, {"", "", "", "0.6"}, "- 0 days 0 hours 0 minutes 1 second"},
    {{"", "", "", "2"}, true, {"", "", "", "2"}, " 0 days 0 hours 0 minutes 0 seconds"},
    // Each box read as its leading number, as the boxes read it.
    {{" 1.5x", "", "", ""}, false, {".5", "", "", ""}, " 2 days 0 hours 0 minutes 0 seconds"},
    {{"1.2.3", "", "", "."}, false, {}, " 1 day 4 hours 48 minutes 0 seconds"},
};

TEST(NavigationMath, TimeSum) {
  for (const TimeCase &c : kTimes)
    EXPECT_EQ(TimeSum(c.t1, c.subtract, c.t2).Text, c.shown)
        << c.t1.Days << " " << c.t1.Hours << " " << c.t1.Minutes << " " << c.t1.Seconds
        << (c.subtract ? " - " : " + ") << c.t2.Days << " " << c.t2.Hours << " " << c.t2.Minutes
        << " " << c.t2.Seconds;
  const TimeSumResult big = TimeSum({"30000", "", "", ""}, false, {});
  EXPECT_EQ(big.Message, kTimeTooLargeMessage);
  EXPECT_EQ(big.Text, "");
  // The limit tested on the rounded seconds: the half second that carries into the 24,856th day
  // is refused, the one before it (or a result just short of the half) shown; negative alike.
  const struct {
    MixedTime t1;
    bool subtract;
    MixedTime t2;
    const char *shown;  // empty: refused
  } kLimit[] = {
      {{"24855", "", "", ""}, false, {}, " 24855 days 0 hours 0 minutes 0 seconds"},
      {{"24856", "", "", ""}, false, {}, ""},
      {{"24855", "23", "59", "59.5"}, false, {}, ""},
      {{"24855", "23", "59", "59.49"}, false, {}, " 24855 days 23 hours 59 minutes 59 seconds"},
      {{"24855", "23", "59", "59"}, false, {"", "", "", "0.5"}, ""},
      {{}, true, {"24855", "23", "59", "59.5"}, ""},
      {{}, true, {"24855", "23", "59", "59.4"}, "- 24855 days 23 hours 59 minutes 59 seconds"},
      {{"", "", "", "2147558399.5"}, false, {}, ""},
      {{"", "", "", "2147558399.4"}, false, {}, " 24855 days 23 hours 59 minutes 59 seconds"},
  };
  for (const auto &c : kLimit) {
    const TimeSumResult r = TimeSum(c.t1, c.subtract, c.t2);
    EXPECT_EQ(r.Text, c.shown) << c.t1.Days << " " << c.t1.Seconds << " / " << c.t2.Seconds;
    EXPECT_EQ(r.Message, *c.shown ? "" : kTimeTooLargeMessage) << c.t1.Seconds;
  }
  EXPECT_EQ(TimeSum({"99999999999999999999", "", "", ""}, false, {}).Message, kTimeTooLargeMessage);
}

// The text of a whole number of seconds as the tool shows it, worked here.
std::string ShownSeconds(long long total, bool negative) {
  const long long d = total / 86400, h = total % 86400 / 3600, m = total % 3600 / 60,
                  s = total % 60;
  auto part = [](long long n, const char *one, const char *many) {
    return " " + std::to_string(n) + (n == 1 ? one : many);
  };
  return std::string(negative && total > 0 ? "-" : "") + part(d, " day", " days") +
         part(h, " hour", " hours") + part(m, " minute", " minutes") +
         part(s, " second", " seconds");
}

TEST(NavigationMath, TimeSumRoundsTheExactHalfSecondUp) {
  // A seeded set of times typed to thousandths of a day, an hour, a minute and a second, most
  // of them with a sum of an exact half second: the sum worked here in whole milliseconds, the
  // half going up, away from zero below it.
  wtest::Seeded g(8109);
  auto thousandths = [](long long n, bool trim) {
    std::string text = std::to_string(n / 1000) + "." + std::to_string(1000 + n % 1000).substr(1);
    if (trim)
      while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  };
  int halves = 0;
  for (int i = 0; i < 20000; ++i) {
    long long ms[8];
    std::string texts[8];
    const bool subtract = g(2);
    static const long long kUnit[] = {86400, 3600, 60, 1};  // milliseconds a thousandth
    long long total = 0;
    for (int k = 0; k < 8; ++k) {
      // Each box empty, whole or with decimals, small or up to some days' worth.
      const int kind = g(4);
      const long long most = k % 4 == 0 ? 3000 : k % 4 == 1 ? 50000 : 200000;
      ms[k] = kind == 0 ? 0 : kind == 1 ? 1000 * g(most / 1000 + 1) : g(most);
      if (k == 7 && i % 4 != 3) {
        // The last seconds box makes the sum an exact half second.
        long long other = 0;
        for (int j = 0; j < 7; ++j) other += (j >= 4 && subtract ? -1 : 1) * ms[j] * kUnit[j % 4];
        long long want = (((500 - other) % 1000) + 1000) % 1000;
        if (subtract) want = (1000 - want) % 1000;
        ms[k] = want + 1000 * g(40);
      }
      texts[k] = kind == 0 && ms[k] == 0 ? "" : thousandths(ms[k], g(2));
      total += (k >= 4 && subtract ? -1 : 1) * ms[k] * kUnit[k % 4];
    }
    const long long magnitude = total < 0 ? -total : total;
    halves += magnitude % 1000 == 500;
    const std::string expected = ShownSeconds((magnitude + 500) / 1000, total < 0);
    const TimeSumResult r = TimeSum({texts[0], texts[1], texts[2], texts[3]}, subtract,
                                    {texts[4], texts[5], texts[6], texts[7]});
    EXPECT_EQ(r.Text, expected) << texts[0] << "|" << texts[1] << "|" << texts[2] << "|" << texts[3]
                                << (subtract ? " - " : " + ") << texts[4] << "|" << texts[5] << "|"
                                << texts[6] << "|" << texts[7];
  }
  EXPECT_GT(halves, 14000);
}

struct TodCase {
  TimeOfDayInputs in;
  const char *time, *days;
};

TEST(NavigationMath, TimeOfDay) {
  auto tod = [](const char *t, const char *zd1, const char *m1, bool dst1, bool sub, const char *d,
                const char *h, const char *m, const char *zd2, const char *m2, bool dst2) {
    TimeOfDayInputs in;
    in.TimeText = t;
    in.ZDh1 = zd1;
    in.ZDm1 = m1;
    in.DST1 = dst1;
    in.Subtract = sub;
    in.IntD = d;
    in.IntH = h;
    in.IntM = m;
    in.ZDh2 = zd2;
    in.ZDm2 = m2;
    in.DST2 = dst2;
    return in;
  };
  const TodCase cases[] = {
      {tod("1200", "5", "00", false, false, "1", "6", "", "-1", "00", false), "0000", "+ 2 days"},
      {tod("0030", "0", "00", false, true, "", "1", "", "0", "00", false), "2330", "- 1 day"},
      {tod("2300", "0", "00", false, false, "", "", "", "-2", "00", false), "0100", "+ 1 day"},
      {tod("1230", "0", "00", false, true, "", "", "0.5", "0", "00", false), "1229", ""},
      {tod("1200", "5", "00", true, false, "", "", "", "5", "00", false), "1100", ""},
      {tod("1200", "-0", "30", false, false, "", "", "", "0", "00", false), "1130", ""},
      {tod("1200", "0", "30", false, false, "", "", "", "0", "00", false), "1230", ""},
      {tod("", "", "00", false, false, "", "", "", "", "00", false), "0000", ""},
      {tod("0000", "0", "00", false, true, "3", "", "", "0", "00", false), "0000", "- 3 days"},
      // An interval in days or hours keeps its last minute where its binary form falls short.
      {tod("0000", "0", "00", false, false, "0.7", "", "", "0", "00", false), "1648", ""},
      {tod("1200", "0", "00", false, true, "2.2", "", "", "0", "00", false), "0712", "- 2 days"},
      {tod("2330", "0", "00", false, true, "1.1", "", "", "0", "00", false), "2106", "- 1 day"},
      {tod("0000", "0", "00", false, false, "", "4.1", "", "0", "00", false), "0406", ""},
      // The interval is taken to the nearest second: 0.999 min is 59.94 s, a whole minute.
      {tod("1230", "0", "00", false, false, "", "", "0.999", "0", "00", false), "1231", ""},
      // Long intervals keep their minutes.
      {tod("1000", "0", "00", false, false, "1000", "0", "3", "0", "00", false), "1003",
       "+ 1000 days"},
      {tod("1000", "0", "00", false, true, "20000", "", "1", "0", "00", false), "0959",
       "- 20000 days"},
  };
  for (const TodCase &c : cases) {
    const TimeOfDayResult r = TimeOfDay(c.in);
    EXPECT_EQ(r.TimeText, c.time) << c.in.TimeText;
    EXPECT_EQ(r.DaysText, c.days) << c.in.TimeText;
  }
  EXPECT_EQ(ZoneSeconds("-0", "30", false), -1800);
  EXPECT_EQ(ZoneSeconds("+5", "45", true), 4 * 3600 + 45 * 60);
  // An interval of more days than the count holds is refused, not looped through.
  const TimeOfDayResult far =
      TimeOfDay(tod("1200", "0", "00", false, false, "99999999", "", "", "0", "00", false));
  EXPECT_EQ(far.Message, kIntervalTooLongMessage);
  EXPECT_EQ(far.TimeText, "");
}

TEST(NavigationMath, ZoneDescription) {
  EXPECT_EQ(ZoneDescriptionText(75, 0, numtext::Hemisphere::W), "+5");
  EXPECT_EQ(ZoneDescriptionText(180, 0, numtext::Hemisphere::E), "-12");
  EXPECT_EQ(ZoneDescriptionText(0, 0, numtext::Hemisphere::W), "+0");
  EXPECT_EQ(ZoneDescriptionText(7, 0, numtext::Hemisphere::E), "-0");
  EXPECT_EQ(ZoneDescriptionText(7, 29.9, numtext::Hemisphere::W), "+0");
  EXPECT_EQ(ZoneDescriptionText(7, 30.0, numtext::Hemisphere::W), "+1");
  EXPECT_EQ(ZoneDescriptionText(999, 0, numtext::Hemisphere::W), "+67");
}

// Seeded runs against whole-number arithmetic on the typed digits: the interval rounded to the
// second (a half up), the zone descriptions in seconds, the day count and the minute of B.
TEST(NavigationMath, TimeOfDayAgainstExactArithmetic) {
  wtest::Seeded rng(4747);
  auto pick = [&rng](int n) { return static_cast<long long>(rng(n)); };
  auto pad = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // A decimal text of up to three places and its value in thousandths; empty one time in four.
  auto decimal = [&](int most, std::string &text) -> long long {
    if (pick(4) == 0) {
      text.clear();
      return 0;
    }
    const int places = static_cast<int>(pick(4));
    long long scale = 1;
    for (int p = 0; p < places; ++p) scale *= 10;
    const long long v = pick(most * static_cast<int>(scale) + 1);
    text = std::to_string(v / scale);
    if (places > 0) {
      std::string f = std::to_string(v % scale);
      text += "." + std::string(static_cast<size_t>(places) - f.size(), '0') + f;
    }
    return v * (1000 / scale);
  };
  const char *minuteItems[] = {"00", "30", "45"};
  for (int i = 0; i < 20000; ++i) {
    TimeOfDayInputs in;
    const long long hh = pick(24), mm = pick(60);
    in.TimeText = pad(hh) + pad(mm);
    long long zoneSeconds[2];
    for (int z = 0; z < 2; ++z) {
      const long long hours = pick(26) - 13;  // -13 to +12
      const bool minus = hours < 0 || (hours == 0 && pick(2) == 0);
      const int item = static_cast<int>(pick(3));
      const bool dst = pick(3) == 0;
      (z == 0 ? in.ZDh1 : in.ZDh2) = (minus ? "-" : "") + std::to_string(std::llabs(hours));
      (z == 0 ? in.ZDm1 : in.ZDm2) = minuteItems[item];
      (z == 0 ? in.DST1 : in.DST2) = dst;
      const long long magnitude = std::llabs(hours) * 3600 + std::stoll(minuteItems[item]) * 60;
      zoneSeconds[z] = (minus ? -magnitude : magnitude) - (dst ? 3600 : 0);
    }
    in.Subtract = pick(2) == 0;
    const long long thousandths =
        86400 * decimal(400, in.IntD) + 3600 * decimal(100, in.IntH) + 60 * decimal(1000, in.IntM);
    const long long I = (thousandths + 500) / 1000;
    long long B = hh * 3600 + mm * 60 + zoneSeconds[0] + (in.Subtract ? -I : I) - zoneSeconds[1];
    long long days = B >= 0 ? B / 86400 : -((-B + 86399) / 86400);
    B -= days * 86400;
    const std::string daysText = days == 1    ? "+ 1 day"
                                 : days == -1 ? "- 1 day"
                                 : days >= 2  ? "+ " + std::to_string(days) + " days"
                                 : days <= -2 ? "- " + std::to_string(-days) + " days"
                                              : "";
    const TimeOfDayResult r = TimeOfDay(in);
    const std::string typed = in.TimeText + " " + in.ZDh1 + in.ZDm1 + (in.DST1 ? "D" : "") +
                              (in.Subtract ? " - " : " + ") + in.IntD + "d " + in.IntH + "h " +
                              in.IntM + "m " + in.ZDh2 + in.ZDm2 + (in.DST2 ? "D" : "");
    ASSERT_EQ(r.TimeText, pad(B / 3600) + pad(B % 3600 / 60)) << typed;
    ASSERT_EQ(r.DaysText, daysText) << typed;
  }
}
