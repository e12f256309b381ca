// The Sun-Moon fix period: the qualifying rule as a table (altitude, azimuth range through
// north, the folded cut and its bounds), the scan's limits, and whole scans against an
// independent Sun and Moon.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "planner/core/sun_moon_fix.h"

using namespace planner;

namespace {

constexpr double kFixRad = numtext::kPi / 180.0;

double FixJulianDay0h(int y, int m, int d) {
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100, b = 2 - a + a / 4;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

struct AltZn {
  double alt, zn;
};

AltZn Horizon(double jd, double ra, double dec, double lat, double lonW) {
  const double gmst = (280.46061837 + 360.98564736629 * (jd - 2451545.0)) * kFixRad;
  const double H = gmst - lonW * kFixRad - ra, p = lat * kFixRad;
  const double alt =
      std::asin(std::sin(p) * std::sin(dec) + std::cos(p) * std::cos(dec) * std::cos(H));
  double zn = std::atan2(-std::cos(dec) * std::sin(H),
                         std::cos(p) * std::sin(dec) - std::sin(p) * std::cos(dec) * std::cos(H)) /
              kFixRad;
  if (zn < 0) zn += 360.0;
  return {alt / kFixRad, zn};
}

// Low-precision Sun and Moon of the astronomical almanac, centres from the geocentre.
AltZn SunAltZn(double jd, double lat, double lonW) {
  const double n = jd - 2451545.0;
  const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * kFixRad;
  const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kFixRad;
  const double eps = 23.439 * kFixRad;
  return Horizon(jd, std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)),
                 std::asin(std::sin(eps) * std::sin(lambda)), lat, lonW);
}

AltZn MoonAltZn(double jd, double lat, double lonW) {
  const double T = (jd - 2451545.0) / 36525.0;
  auto s = [](double deg) { return std::sin(deg * kFixRad); };
  const double lam = 218.32 + 481267.881 * T + 6.29 * s(135.0 + 477198.87 * T) -
                     1.27 * s(259.3 - 413335.36 * T) + 0.66 * s(235.7 + 890534.22 * T) +
                     0.21 * s(269.9 + 954397.74 * T) - 0.19 * s(357.5 + 35999.05 * T) -
                     0.11 * s(186.5 + 966404.03 * T);
  const double bet = 5.13 * s(93.3 + 483202.02 * T) + 0.28 * s(228.2 + 960400.89 * T) -
                     0.28 * s(318.3 + 6003.15 * T) - 0.17 * s(217.6 - 407332.21 * T);
  const double eps = 23.439 * kFixRad, l = lam * kFixRad, b = bet * kFixRad;
  return Horizon(jd,
                 std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)),
                 std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)),
                 lat, lonW);
}

PlannerInputs Place(int day, int month, const char *lat, const char *lon, const char *zdh) {
  PlannerInputs in;
  in.Date = {std::to_string(day), month, "2025"};
  in.LDeg = lat;
  in.LoDeg = lon;
  in.Zone = ZoneOption::Manual;
  in.ZDh = zdh;
  return in;
}

int Minutes(const std::string &hh, const std::string &mm) {
  return std::stoi(hh) * 60 + std::stoi(mm);
}

}  // namespace

TEST(SunMoonFix, QualifyingRule) {
  struct Case {
    float hS, ZnS, hM, ZnM, minAlt;
    const char *low, *high;
    int cut;
    bool ok;
  };
  const Case cases[] = {
      {30, 100, 30, 190, 15, "0", "360", 90, true},
      {30, 100, 30, 145, 15, "0", "360", 45, true},  // cut of exactly 45
      {30, 100, 30, 144, 15, "0", "360", 44, false},
      {30, 100, 30, 235, 15, "0", "360", 135, true},  // exactly 135
      {30, 100, 30, 236, 15, "0", "360", 136, false},
      {30, 10, 30, 300, 15, "0", "360", 110, true},   // 290 folds to 110
      {30, 355, 30, 5, 15, "350", "10", 170, false},  // both in the range, the cut 350 folds to 170
      {30, 100, 14, 190, 15, "0", "360", 90, false},  // the Moon too low
      {14, 100, 30, 190, 15, "0", "360", 90, false},  // the Sun too low
      {0, 100, 0, 190, 0, "0", "360", 90, true},      // minimum 0 admits a rounded 0
      {-1, 100, 30, 190, 0, "0", "360", 90, false},   // below the horizon
      {30, 100, 30, 190, 15, "90", "180", 90, false},       // the Moon out of range
      {30, 100, 30, 190, 15, "90", "190", 90, true},        // the bound itself is in range
      {30, 340, 30, 60, 15, "300", "90", 280 - 180, true},  // a range through north
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.ZnS) + " " + std::to_string(c.ZnM) + " " + c.low + "-" + c.high);
    EXPECT_EQ(FixCut(c.ZnS, c.ZnM), c.cut);
    EXPECT_EQ(FixQualifies(c.hS, c.ZnS, c.hM, c.ZnM, c.minAlt, ReadAzimuthRange(c.low, c.high)),
              c.ok);
  }
  EXPECT_EQ(FixLimitSeconds("0718"), 7 * 3600 + 18 * 60);
  EXPECT_EQ(FixLimitSeconds("----"), 0);
  EXPECT_EQ(FixLimitSeconds(""), 0);
}

TEST(SunMoonFix, ScanAgreesWithAnIndependentSunAndMoon) {
  // 40 N 74 W on zone +5, January 2025: near the first quarter the Moon stands some 90
  // degrees east of the Sun in the afternoon; near full and new Moon no cut passes.
  struct Case {
    int day;
    bool found;
  };
  const Case cases[] = {{4, true}, {6, true}, {8, true}, {13, false}, {21, true}, {29, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.day);
    const PlannerInputs in = Place(c.day, 1, "40", "74", "+5");
    PlannerState s;
    SetPosition(s, LatLong(in));
    const TwilightResult tw = Twilights(s, ZoneDateOf(in));
    const SunMoonResult r = SunMoonFix(s, in, tw);
    EXPECT_EQ(r.FixFound, c.found);

    // The same scan with the independent bodies, altitudes and azimuths rounded to whole
    // degrees as the planner's reduction leaves them.
    const double jd0 = FixJulianDay0h(2025, 1, c.day) + 5.0 / 24.0;
    int first = -1, last = -1;
    const int S = FixLimitSeconds(tw.Times[4]) / 60, E = FixLimitSeconds(tw.Times[5]) / 60;
    for (int m = S; m <= E; m += 5) {
      const AltZn sun = SunAltZn(jd0 + m / 1440.0, 40, 74),
                  moon = MoonAltZn(jd0 + m / 1440.0, 40, 74);
      auto round = [](double x) { return static_cast<float>(std::floor(x + 0.5)); };
      if (FixQualifies(round(sun.alt), round(sun.zn), round(moon.alt), round(moon.zn), 15,
                       ReadAzimuthRange("0", "360"))) {
        if (first < 0) first = m;
        last = m;
      }
    }
    EXPECT_EQ(first >= 0, c.found);
    if (!c.found) continue;
    EXPECT_NEAR(Minutes(r.FromHH, r.FromMM), first, 5);
    EXPECT_NEAR(Minutes(r.ToHH, r.ToMM), last, 5);
    EXPECT_EQ((Minutes(r.FromHH, r.FromMM) - S) % 5, 0);
    EXPECT_NEAR(r.FromHours * 60, Minutes(r.FromHH, r.FromMM), 1e-9);
    EXPECT_LE(r.FromPct, 100);
  }
}

TEST(SunMoonFix, DisplayedBoxAndPercentages) {
  const PlannerInputs in = Place(6, 1, "40", "74", "+5");
  PlannerState s;
  SetPosition(s, LatLong(in));
  const TwilightResult tw = Twilights(s, ZoneDateOf(in));
  const SunMoonResult r = SunMoonFix(s, in, tw);
  // First quarter: about half lit, growing through the afternoon.
  EXPECT_NEAR(r.FromPct, 47, 2);
  EXPECT_GE(r.ToPct, r.FromPct);
  const numtext::PrintPage b = DisplaySunMoon(r);
  ASSERT_EQ(b.Read().size(), 3u);
  EXPECT_EQ(b.Read()[0].Text, "     Acceptable Sun-Moon fix from ");
  EXPECT_EQ(b.Read()[1].Text,
            "                   " + r.FromHH + r.FromMM + " to " + r.ToHH + r.ToMM + ".");

  // A minimum altitude no winter Sun reaches at 40 N: no fix.
  PlannerInputs high = in;
  high.MinimumAltitude = "40";
  PlannerState s2;
  SetPosition(s2, LatLong(high));
  const SunMoonResult none = SunMoonFix(s2, high, Twilights(s2, ZoneDateOf(high)));
  EXPECT_FALSE(none.FixFound);
  EXPECT_EQ(DisplaySunMoon(none).Read()[0].Text, " No acceptable Sun-Moon fix this date,");

  // An azimuth range that holds the Moon but not the afternoon Sun: no fix.
  PlannerInputs range = in;
  range.LowAz = "60";
  range.HighAz = "170";
  PlannerState s3;
  SetPosition(s3, LatLong(range));
  EXPECT_FALSE(SunMoonFix(s3, range, Twilights(s3, ZoneDateOf(range))).FixFound);
}

TEST(SunMoonFix, ScanLimitsWhereTheSunDoesNotRiseOrSet) {
  struct Case {
    const char *rise, *set;
    double lat;
    std::vector<ScanSpan> spans;
  };
  const Case cases[] = {
      {"0712", "1645", 40, {{25920, 60300}}},
      {"----", "1645", 40, {{0, 60300}}},                 // no sunrise: from 0000
      {"0712", "----", 40, {{25920, 86100}}},             // no sunset: to 2355
      {"----", "----", 70, {{0, 86100}}},                 // midnight Sun (or polar night)
      {"0712", "1645", 89.5, {{0, 86100}}},               // above 89: the table was not computed
      {"0930", "0115", 40, {{34200, 86100}, {0, 4500}}},  // sunset after midnight
  };
  for (const Case &c : cases) {
    TwilightResult tw;
    tw.Times[4] = c.rise;
    tw.Times[5] = c.set;
    const std::vector<ScanSpan> spans = FixScanSpans(tw, c.lat);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.rise << " " << c.set;
    for (std::size_t k = 0; k < spans.size(); ++k) {
      EXPECT_EQ(spans[k].From, c.spans[k].From);
      EXPECT_EQ(spans[k].To, c.spans[k].To);
    }
  }
}

TEST(SunMoonFix, MidnightSunDaysAreScanned) {
  // 75 N in June 2025: the Sun never sets. Days with the Moon well placed give a period,
  // some of them from 0000, which the box reports as a fix.
  int periods = 0, fromMidnight = 0;
  for (int day = 1; day <= 30; ++day) {
    PlannerInputs in = Place(day, 6, "75", "0", "0");
    in.MinimumAltitude = "5";
    PlannerState s;
    SetPosition(s, LatLong(in));
    const TwilightResult tw = Twilights(s, ZoneDateOf(in));
    ASSERT_EQ(tw.Times[4], "----");
    const SunMoonResult r = SunMoonFix(s, in, tw);
    if (!r.FixFound) continue;
    ++periods;
    if (r.FromHH + r.FromMM != "0000") continue;
    ++fromMidnight;
    EXPECT_EQ(DisplaySunMoon(r).Read()[1].Text,
              "                   0000 to " + r.ToHH + r.ToMM + ".");
  }
  EXPECT_GE(periods, 3);
  EXPECT_GE(fromMidnight, 1);
}
