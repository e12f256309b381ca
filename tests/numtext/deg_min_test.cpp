// The splits of an angle (or a time) into whole degrees and minutes: each rule on its edges,
// the product orders of the tenths, and a seeded spread checked against exact minutes.
#include "numtext/deg_min.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numtext/numtext.h"
#include "numtext/worksheet.h"
#include "support/seeded.h"

using namespace numtext;

namespace {

using Split = DegMin (*)(double);

struct RuleCase {
  const char *rule;
  Split split;
  double x;
  double deg, min;
  bool negative;
};

// 10°59.96' and the like: minutes that come to 60 at 0.1' (and at the whole minute).
const double kNearDegree = 10 + 59.96 / 60;

}  // namespace

TEST(DegreesAndMinutes, MinutesToATenthWithSixtyCarried) {
  struct Case {
    double degrees;
    double deg, min;
  };
  const Case floorCases[] = {
      {12.0 + 3.46 / 60, 12, 3.5},
      {2.99999, 3, 0.0},      // an increment just under 3 is 3°00.0', not 2°60.0'
      {123.99999, 124, 0.0},  // a GHA less than 0.05' below 124°
      {359.9999, 360, 0.0},   // the caller decides whether 360 wraps
      {45.5, 45, 30.0},
      {-0.5, -1, 30.0},  // floor form: -1° + 30'
      {0, 0, 0},
      {10.0 + 59.94 / 60, 10, 59.9},
      {10.0 + 59.95 / 60, 11, 0.0},
  };
  for (const auto &c : floorCases) {
    const DegMin p = SplitFloor(c.degrees);
    EXPECT_EQ(p.deg, c.deg) << c.degrees;
    EXPECT_DOUBLE_EQ(p.min, c.min) << c.degrees;
  }

  // Magnitude form of a southern declination of 12°03.46': 12°03.5' S, and the value that
  // the worksheet's later steps use, -(12 + 3.5/60).
  const DegMin s = SplitMagnitude(-(12 + 3.46 / 60));
  EXPECT_EQ(s.deg, 12);
  EXPECT_DOUBLE_EQ(s.min, 3.5);
  EXPECT_TRUE(s.negative);
  EXPECT_DOUBLE_EQ(DegMinValue(s), -(12 + 3.5 / 60));
  const DegMin small = SplitMagnitude(-0.5);
  EXPECT_EQ(small.deg, 0);
  EXPECT_DOUBLE_EQ(small.min, 30.0);
  EXPECT_TRUE(small.negative);

  // Altitudes in arc-minutes: an Ho less than 0.05' below 45° is 45°00.0'.
  const DegMin ho = SplitArcminutes(45 * 60 - 0.04);
  EXPECT_EQ(ho.deg, 45);
  EXPECT_DOUBLE_EQ(ho.min, 0.0);
  const DegMin ha = SplitArcminutes(-75.26);
  EXPECT_EQ(ha.deg, 1);
  EXPECT_DOUBLE_EQ(ha.min, 15.3);
  EXPECT_TRUE(ha.negative);

  // The lift of a split goes into the rounding of the minutes.
  EXPECT_DOUBLE_EQ(RoundMinutes(12.35), std::floor(12.35 * 10 + 0.5) / 10);
  const double belowHalf = std::nextafter(0.25, 0.0);  // minutes a hair below 0.25'
  EXPECT_DOUBLE_EQ(RoundMinutes(belowHalf), 0.2);
  EXPECT_DOUBLE_EQ(RoundMinutes(belowHalf, 0.500000000001), 0.3);
  EXPECT_DOUBLE_EQ(RoundMinutes(0.25), 0.3);
  EXPECT_DOUBLE_EQ(SplitFloor(3 + 0.35 / 60, 0.50000000001).min,
                   std::floor((0.35 / 60 + 3 - 3) * 60 * 10 + 0.50000000001) / 10);

  EXPECT_EQ(DegMinText(12 + 3.46 / 60), "12\u00B003.5'");
  EXPECT_EQ(DegMinText(-(5 + 59.96 / 60)), "-6\u00B000.0'");
  EXPECT_EQ(DegMinText(0), "0\u00B000.0'");
  EXPECT_EQ(DegMinText(-0.0001), "0\u00B000.0'");
}

TEST(DegreesAndMinutes, EachRuleOnItsEdges) {
  const RuleCase cases[] = {
      {"floor", [](double x) { return SplitFloor(x); }, kNearDegree, 11, 0, false},
      {"floor", [](double x) { return SplitFloor(x); }, -12.0625, -13, 56.3, false},
      {"floor uncarried", [](double x) { return SplitFloorUncarried(x); }, kNearDegree, 10, 60,
       false},
      {"magnitude", [](double x) { return SplitMagnitude(x); }, -12.0625, 12, 3.8, true},
      {"magnitude", [](double x) { return SplitMagnitude(x); }, -kNearDegree, 11, 0, true},
      // Toward zero the minutes keep the sign and round as they stand: -3.75' is -3.7'.
      {"toward zero", [](double x) { return SplitTowardZero(x); }, -12.0625, -12, -3.7, false},
      {"toward zero", [](double x) { return SplitTowardZero(x); }, kNearDegree, 11, 0, false},
      {"toward zero", [](double x) { return SplitTowardZero(x); }, -kNearDegree, -11, 0, false},
      {"toward zero uncarried", [](double x) { return SplitTowardZeroUncarried(x); }, -kNearDegree,
       -10, -60, false},
      {"magnitude unrounded", [](double x) { return SplitMagnitudeUnrounded(x); }, 34.25, 34, 15,
       false},
      {"magnitude unrounded", [](double x) { return SplitMagnitudeUnrounded(x); }, -kNearDegree, 11,
       0, true},
      {"floor unrounded", [](double x) { return SplitFloorUnrounded(x); }, -0.75, -1, 15, false},
      // Whole minutes toward zero: 7.5' goes up, -7.5' goes up to -7'; +60 is carried, -60 not.
      {"whole", [](double x) { return SplitWholeMinutes(x); }, 12.125, 12, 8, false},
      {"whole", [](double x) { return SplitWholeMinutes(x); }, -12.125, -12, -7, false},
      {"whole", [](double x) { return SplitWholeMinutes(x); }, 12 + 59.6 / 60, 13, 0, false},
      {"whole", [](double x) { return SplitWholeMinutes(x); }, -12 - 59.6 / 60, -12, -60, false},
      {"whole uncarried", [](double x) { return SplitWholeMinutesUncarried(x); }, 12 + 59.6 / 60,
       12, 60, false},
      {"floor whole", [](double x) { return SplitFloorWholeMinutes(x); }, -12.125, -13, 53, false},
      {"floor whole", [](double x) { return SplitFloorWholeMinutes(x); }, 23.999, 24, 0, false},
      {"floor whole uncarried", [](double x) { return SplitFloorWholeMinutesUncarried(x); }, 23.999,
       23, 60, false},
      {"floor whole cut", [](double x) { return SplitFloorWholeMinutesUncarried(x, 0); }, 23.999,
       23, 59, false},
      {"half minutes", [](double x) { return SplitFloorHalfMinutes(x); }, 12 + 10.2 / 60, 12, 10,
       false},
      {"half minutes", [](double x) { return SplitFloorHalfMinutes(x); }, 12 + 10.3 / 60, 12, 10.5,
       false},
      {"half minutes", [](double x) { return SplitFloorHalfMinutes(x); }, 12 + 59.8 / 60, 13, 0,
       false},
      {"arcmin", [](double m) { return SplitArcminutes(m); }, -2699.96, 45, 0, true},
      {"arcmin toward zero", [](double m) { return SplitArcminutesTowardZero(m); }, -75.26, -1,
       -15.3, false},
      {"arcmin toward zero", [](double m) { return SplitArcminutesTowardZero(m); }, 2699.96, 45, 0,
       false},
      {"arcmin toward zero", [](double m) { return SplitArcminutesTowardZero(m); }, -2699.96, -45,
       0, false},
      {"arcmin unrounded", [](double m) { return SplitArcminutesUnrounded(m); }, 2699.98, 45, 0,
       false},
      {"arcmin unrounded", [](double m) { return SplitArcminutesUnrounded(m); }, -2699.98, -44,
       -59.98, false},
  };
  for (const RuleCase &c : cases) {
    const DegMin p = c.split(c.x);
    EXPECT_EQ(p.deg, c.deg) << c.rule << " " << c.x;
    EXPECT_NEAR(p.min, c.min, 1e-9) << c.rule << " " << c.x;
    EXPECT_EQ(p.negative, c.negative) << c.rule << " " << c.x;
  }

  // The toward-zero forms never give -0 degrees; a half excess lifts a value a hair below a half.
  EXPECT_FALSE(std::signbit(SplitTowardZero(-0.3).deg));
  EXPECT_FALSE(std::signbit(SplitWholeMinutes(-0.3).deg));
  EXPECT_FALSE(std::signbit(SplitArcminutesTowardZero(-0.3).deg));
  const double belowHalf = 12.125 - 1e-9 / 60;  // 7.5' less a billionth
  EXPECT_EQ(SplitWholeMinutes(belowHalf).min, 7);
  EXPECT_EQ(SplitWholeMinutes(belowHalf, 0.50000001).min, 8);
  EXPECT_EQ(SplitFloorWholeMinutes(belowHalf, 0.50000001).min, 8);

  // The value back: the magnitude forms with their sign, the others as they stand.
  EXPECT_DOUBLE_EQ(DegMinValue(SplitMagnitude(-12.0625)), -(12 + 3.8 / 60));
  EXPECT_DOUBLE_EQ(DegMinValue(SplitFloor(-12.0625)), -13 + 56.3 / 60);
  EXPECT_DOUBLE_EQ(DegMinValue(SplitTowardZero(-12.0625)), -12 - 3.7 / 60);
}

TEST(DegreesAndMinutes, EachWorksheetKeepsItsProductOrder) {
  // Angles a hair below a half of 0.1' where the three orders of f 60 10, f 600 and 10 f 60
  // round apart.
  struct Case {
    double x;
    double sixtyThenTen, sixHundred, tenThenSixty;
  };
  const Case cases[] = {
      {0x1.7e4b17e4b17e4p-8, 0.4, 0.3, 0.3},
      {0x1.0369d0369d036p-6, 0.9, 0.9, 1.0},
      {0x1.70a3d70a3d70ap-6, 1.3, 1.4, 1.3},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(SplitFloor(c.x).min, c.sixtyThenTen) << c.x;
    EXPECT_EQ(SplitFloor(c.x, 0.5, TenthsProduct::SixHundred).min, c.sixHundred) << c.x;
    EXPECT_EQ(SplitFloor(c.x, 0.5, TenthsProduct::TenThenSixty).min, c.tenThenSixty) << c.x;
    EXPECT_EQ(SplitFloorUncarried(c.x, TenthsProduct::SixHundred).min, c.sixHundred) << c.x;
  }
}

// Over a seeded spread, with the edges (angles a few units in the last place from every half
// of 0.1' and of the whole minute) in it: the minutes agree with the exact minutes rounded as
// the rule says, except on a half itself within a few units of the last place, where the
// product order decides; the parts stay in their ranges and give the angle back within half
// the rounding step.
TEST(DegreesAndMinutes, SeededSpreadAgainstExactMinutes) {
  wtest::Seeded g(60);
  std::vector<double> xs;
  for (int i = 0; i < 20000; ++i) xs.push_back(g(-400.0, 400.0));
  for (int i = 0; i < 20000; ++i) {
    const int degree = -360 + g(721), tenth = g(600);
    double x = degree + (tenth + 0.5) / (i % 2 ? 600.0 : 60.0);
    for (int u = -3 + g(7); u != 0; u += u > 0 ? -1 : 1) x = std::nextafter(x, u > 0 ? 1e9 : -1e9);
    xs.push_back(x);
  }

  // Exact minutes of the fraction f = x - deg: f is exact, and f 60 and f 600 fit a long double.
  const auto exactTenths = [](double x, double deg) {
    return (static_cast<long double>(x) - deg) * 600.0L;
  };
  const auto onAHalf = [](long double units) {
    return std::fabs(units - std::floor(units) - 0.5L) < 1e-9L;
  };
  for (const double x : xs) {
    for (const TenthsProduct product :
         {TenthsProduct::SixtyThenTen, TenthsProduct::SixHundred, TenthsProduct::TenThenSixty}) {
      const DegMin f = SplitFloorUncarried(x, product);
      ASSERT_EQ(f.deg, std::floor(x)) << x;
      const long double tenths = exactTenths(x, f.deg);
      if (!onAHalf(tenths)) {
        EXPECT_EQ(f.min, static_cast<double>(std::floor(tenths + 0.5L) / 10)) << x;
      }
      const DegMin c = SplitFloor(x, 0.5, product);
      EXPECT_TRUE(c.min >= 0 && c.min < 60) << x;
      EXPECT_NEAR(c.deg + c.min / 60, x, 0.05 / 60 + 1e-9) << x;

      const DegMin t = SplitTowardZero(x, product);
      EXPECT_EQ(std::signbit(t.min) && t.min != 0, x < 0 && t.min != 0) << x;
      EXPECT_TRUE(t.min > -60 && t.min < 60) << x;
      EXPECT_NEAR(t.deg + t.min / 60, x, 0.05 / 60 + 1e-9) << x;
    }

    const DegMin w = SplitFloorWholeMinutesUncarried(x);
    const long double minutes = (static_cast<long double>(x) - w.deg) * 60.0L;
    if (!onAHalf(minutes)) {
      EXPECT_EQ(w.min, static_cast<double>(std::floor(minutes + 0.5L))) << x;
    }
    const DegMin wc = SplitFloorWholeMinutes(x);
    EXPECT_TRUE(wc.min >= 0 && wc.min < 60) << x;
    EXPECT_NEAR(wc.deg + wc.min / 60, x, 0.5 / 60 + 1e-9) << x;
    const DegMin h = SplitFloorHalfMinutes(x);
    EXPECT_NEAR(h.deg + h.min / 60, x, 0.25 / 60 + 1e-9) << x;

    const DegMin m = SplitMagnitude(x);
    EXPECT_EQ(m.negative, x < 0);
    EXPECT_EQ(m.deg, SplitFloor(std::fabs(x)).deg);
    EXPECT_EQ(m.min, SplitFloor(std::fabs(x)).min);
    // Unrounded minutes give the angle back, unless 0.1' would show them as 60.0 and they are
    // carried (the angle is then within 0.05' of the next degree).
    const DegMin u = SplitMagnitudeUnrounded(x);
    EXPECT_NEAR(DegMinValue(u), x, u.min == 0 ? 0.05 / 60 : 1e-9) << x;
    EXPECT_LT(RoundHalfUp(u.min, 1), 60.0) << x;

    const DegMin a = SplitArcminutes(x * 60);
    EXPECT_NEAR(DegMinValue(a), x, 0.05 / 60 + 1e-9) << x;
    const DegMin az = SplitArcminutesTowardZero(x * 60);
    EXPECT_NEAR(az.deg + az.min / 60, x, 0.05 / 60 + 1e-9) << x;
    EXPECT_TRUE(az.min > -60 && az.min < 60) << x;
  }
}

namespace {

// The exact minutes of an angle in units of the printed precision, rounded half up: f = |x| -
// Int(|x|) is exact in a double, f = M / 2^s with M whole, and
// Int(f 60 10^p + 1/2) = Int((2 M 60 10^p + 2^s) / 2^(s + 1)), whole numbers throughout.
// `distance` gets how far f 60 10^p lies from the nearest half unit, in units.
long long ExactUnits(double x, int places, double &distance) {
  const double a = std::fabs(x);
  const double f = a - std::floor(a);
  int e = 0;
  const double mant = std::frexp(f, &e);  // f = mant 2^e, 0.5 <= mant < 1
  const auto M = static_cast<__int128>(std::ldexp(mant, 53));
  const int s = 53 - e;  // f = M / 2^s
  long long scale = 60;
  for (int i = 0; i < places; ++i) scale *= 10;
  if (f == 0) {
    distance = 0.5;
    return 0;
  }
  EXPECT_LT(s, 120) << x;
  const __int128 num = 2 * M * scale + (static_cast<__int128>(1) << s);
  const auto units = static_cast<long long>(num >> (s + 1));
  const long double scaled = static_cast<long double>(f) * static_cast<long double>(scale);
  distance = static_cast<double>(std::fabs(scaled - std::floor(scaled) - 0.5L));
  return units;
}

// An angle as printed: whole degrees with "0", minutes with `places` decimals.
std::string Printed(double deg, double min, int places) {
  const std::string pattern = places == 0 ? "00" : "00." + std::string(places, '0');
  return Format(deg, "0") + kDegree + Format(min, pattern) + "'";
}

// Angles within 1e-9' of every half unit of `places` decimals of the minutes, over a few
// whole degrees: the half itself, a few units in the last place either side, and a seeded
// spread over +-1e-9'.
std::vector<double> NearEveryBoundary(int places, wtest::Seeded &g) {
  int perMinute = 1;
  for (int i = 0; i < places; ++i) perMinute *= 10;
  std::vector<double> xs;
  for (const double degrees : {0.0, 6.0, 40.0, 89.0, 179.0}) {
    for (int k = 0; k < 60 * perMinute; ++k) {
      const double minutes = (k + 0.5) / perMinute;
      const double onHalf = degrees + minutes / 60;
      xs.push_back(onHalf);
      double up = onHalf, down = onHalf;
      for (int u = 0; u < 3; ++u) {
        up = std::nextafter(up, 1e9);
        down = std::nextafter(down, -1e9);
        xs.push_back(up);
        xs.push_back(down);
      }
      for (const double d : {-1e-9, 1e-9, g(-1e-9, 1e-9), g(-1e-9, 1e-9)})
        xs.push_back(degrees + (minutes + d) / 60);
    }
  }
  return xs;
}

}  // namespace

// No split prints 60 minutes: at every precision a split's minutes are printed with, and for
// angles within 1e-9' of every rounding boundary, the degrees and minutes as printed are the
// exact angle rounded half up to that precision with 60 carried; within 1e-11' of a boundary,
// where the printed rounding of the binary minutes decides, they are one of the two neighbours,
// and never 60.
TEST(DegreesAndMinutes, NoSplitPrintsSixtyNearAnyBoundary) {
  struct SplitAt {
    const char *rule;
    DegMin (*split)(double, int);
    int places;
    double scale;  // the split takes x scale (arc-minutes: 60)
  };
  const SplitAt splits[] = {
      {"magnitude unrounded", [](double x, int p) { return SplitMagnitudeUnrounded(x, p); }, 0, 1},
      {"magnitude unrounded", [](double x, int p) { return SplitMagnitudeUnrounded(x, p); }, 1, 1},
      {"magnitude unrounded", [](double x, int p) { return SplitMagnitudeUnrounded(x, p); }, 2, 1},
      {"arcmin unrounded", [](double m, int p) { return SplitArcminutesUnrounded(m, p); }, 0, 60},
      {"arcmin unrounded", [](double m, int p) { return SplitArcminutesUnrounded(m, p); }, 1, 60},
      {"arcmin unrounded", [](double m, int p) { return SplitArcminutesUnrounded(m, p); }, 2, 60},
      {"floor", [](double x, int) { return SplitFloor(x); }, 1, 1},
      {"magnitude", [](double x, int) { return SplitMagnitude(x); }, 1, 1},
      {"toward zero", [](double x, int) { return SplitTowardZero(x); }, 1, 1},
      {"arcmin", [](double m, int) { return SplitArcminutes(m); }, 1, 60},
      {"arcmin toward zero", [](double m, int) { return SplitArcminutesTowardZero(m); }, 1, 60},
      {"whole", [](double x, int) { return SplitWholeMinutes(x); }, 0, 1},
      {"floor whole", [](double x, int) { return SplitFloorWholeMinutes(x); }, 0, 1},
  };
  wtest::Seeded g(4201);
  int strict = 0, nearHalf = 0;
  for (const int places : {0, 1, 2}) {
    const std::vector<double> xs = NearEveryBoundary(places, g);
    for (const SplitAt &s : splits) {
      if (s.places != places) continue;
      for (const double x : xs) {
        const DegMin p = s.split(x * s.scale, s.places);
        const std::string shown = Printed(p.deg, std::fabs(p.min), places);
        ASSERT_EQ(shown.find(std::string(kDegree) + "60"), std::string::npos)
            << s.rule << " " << places << " " << x;

        double distance = 0;
        const long long units = ExactUnits(x, places, distance);
        long long perDegree = 60;
        for (int i = 0; i < places; ++i) perDegree *= 10;
        const double whole = std::floor(x);
        const auto printedUnits = [&](long long u) {
          return Printed(whole + static_cast<double>(u / perDegree),
                         static_cast<double>(u % perDegree) / static_cast<double>(perDegree / 60),
                         places);
        };
        const std::string exact = printedUnits(units);
        if (distance > 1e-11 * static_cast<double>(perDegree / 60)) {
          ++strict;
          EXPECT_EQ(shown, exact) << s.rule << " " << places << " " << x;
        } else {
          ++nearHalf;
          EXPECT_TRUE(shown == exact || shown == printedUnits(units + 1) ||
                      (units > 0 && shown == printedUnits(units - 1)))
              << s.rule << " " << places << " " << x << " " << shown;
        }
      }
    }
  }
  // Both kinds of angle were met: those the exact rounding decides and those on a half.
  EXPECT_GT(strict, 0);
  EXPECT_GT(nearHalf, 0);
}

// The minus sign of a signed angle: only before a figure that does not print as zero, judged
// at the places the minutes print with, on the parts of either sign; a carry is not zero.
TEST(DegreesAndMinutes, NoMinusBeforeAFigureThatPrintsAsZero) {
  struct Case {
    bool negative;
    double deg, min;
    int decimals;
    bool minus;
  };
  const Case cases[] = {
      {true, 0, 0.04, 1, false},  {true, 0, 0.049999, 1, false}, {true, 0, 0.05, 1, true},
      {true, 0, -0.04, 1, false}, {true, 0, 0, 1, false},        {true, 0, 0.4, 0, false},
      {true, 0, 0.5, 0, true},    {true, 0, 59.96, 1, true},     {true, 1, 0, 1, true},
      {true, -1, 0, 1, true},     {false, 0, 0.5, 1, false},     {false, 3, 12.5, 1, false},
      {true, 0, 0.004, 2, false}, {true, 0, 0.005, 2, true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ShowsMinus(c.negative, c.deg, c.min, c.decimals), c.minus)
        << c.negative << " " << c.deg << " " << c.min << " at " << c.decimals;
  // The texts that follow the rule: no "-0°00.0'", and -1°59.96' as minus 2°00.0'.
  EXPECT_EQ(DegMinText(-0.049 / 60), "0\u00B000.0'");
  EXPECT_EQ(DegMinText(-0.05 / 60), "-0\u00B000.1'");
  EXPECT_EQ(DegMinText(-(1 + 59.96 / 60)), "-2\u00B000.0'");
  Worksheet w;
  w.Angle(4, 0, 0.04, true);
  w.EndLine();
  w.Angle(4, 0, 59.96, true);
  w.EndLine();
  w.Angle(4, 0, 0.06, true);
  EXPECT_EQ(w.Lines(),
            (std::vector<std::string>{"  0\u00B000.0'", " -1\u00B000.0'", " -0\u00B000.1'"}));
}
