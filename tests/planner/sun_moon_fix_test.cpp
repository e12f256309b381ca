// The Sun-Moon fix period: the qualifying rule as a table (altitude, azimuth range through
// north, the folded cut and its bounds), the scan's limits, and whole scans against an
// independent Sun and Moon.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "planner/core/sun_moon_fix.h"
#include "support/horizon.h"
#include "support/julian_day.h"
#include "support/seeded.h"

using namespace planner;

namespace {

using wtest::AltZn;
using wtest::Horizon;

constexpr double kFixRad = numtext::kPi / 180.0;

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
    const SunMoonResult r = SunMoonFix(s, in, tw, kListRun);
    EXPECT_EQ(r.FixFound, c.found);

    // The same scan with the independent bodies, altitudes and azimuths rounded to whole
    // degrees as the planner's reduction leaves them.
    const double jd0 = wtest::JulianDay0h(2025, 1, c.day) + 5.0 / 24.0;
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
    ASSERT_EQ(r.Periods.size(), 1u);
    const FixPeriod &p = r.Periods[0];
    EXPECT_NEAR(Minutes(p.FromHH, p.FromMM), first, 5);
    EXPECT_NEAR(Minutes(p.ToHH, p.ToMM), last, 5);
    EXPECT_EQ((Minutes(p.FromHH, p.FromMM) - S) % 5, 0);
    EXPECT_NEAR(r.FromHours * 60, Minutes(p.FromHH, p.FromMM), 1e-9);
    EXPECT_LE(r.FromPct, 100);
  }
}

TEST(SunMoonFix, DisplayedBoxAndPercentages) {
  const PlannerInputs in = Place(6, 1, "40", "74", "+5");
  PlannerState s;
  SetPosition(s, LatLong(in));
  const TwilightResult tw = Twilights(s, ZoneDateOf(in));
  const SunMoonResult r = SunMoonFix(s, in, tw, kListRun);
  // First quarter: about half lit, growing through the afternoon.
  EXPECT_NEAR(r.FromPct, 47, 2);
  EXPECT_GE(r.ToPct, r.FromPct);
  const numtext::PrintPage b = DisplaySunMoon(r);
  ASSERT_EQ(b.Read().size(), 3u);
  EXPECT_EQ(b.Read()[0].Text, "     Acceptable Sun-Moon fix from ");
  ASSERT_EQ(r.Periods.size(), 1u);
  const FixPeriod &p = r.Periods[0];
  EXPECT_EQ(b.Read()[1].Text,
            "                   " + p.FromHH + p.FromMM + " to " + p.ToHH + p.ToMM + ".");

  // A minimum altitude no winter Sun reaches at 40 N: no fix.
  PlannerInputs high = in;
  high.MinimumAltitude = "40";
  PlannerState s2;
  SetPosition(s2, LatLong(high));
  const SunMoonResult none = SunMoonFix(s2, high, Twilights(s2, ZoneDateOf(high)), kListRun);
  EXPECT_FALSE(none.FixFound);
  EXPECT_EQ(DisplaySunMoon(none).Read()[0].Text, " No acceptable Sun-Moon fix this date,");

  // An azimuth range that holds the Moon but not the afternoon Sun: no fix.
  PlannerInputs range = in;
  range.LowAz = "60";
  range.HighAz = "170";
  PlannerState s3;
  SetPosition(s3, LatLong(range));
  EXPECT_FALSE(SunMoonFix(s3, range, Twilights(s3, ZoneDateOf(range)), kListRun).FixFound);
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
      {"0930", "0115", 40, {{0, 4500}, {34200, 86100}}},  // sunset after midnight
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
    const SunMoonResult r = SunMoonFix(s, in, tw, kListRun);
    if (!r.FixFound) continue;
    ++periods;
    ASSERT_EQ(r.Periods.size(), 1u);
    const FixPeriod &p = r.Periods[0];
    if (p.FromHH + p.FromMM != "0000") continue;
    ++fromMidnight;
    EXPECT_EQ(DisplaySunMoon(r).Read()[1].Text,
              "                   0000 to " + p.ToHH + p.ToMM + ".");
  }
  EXPECT_GE(periods, 3);
  EXPECT_GE(fromMidnight, 1);
}

namespace {

struct FixPlace {
  int year, month, day;
  double lat, lonE;  // degrees, south and west negative
  ZoneOption zone;
  const char *zdh;  // under Manual
};

PlannerInputs FixInputs(const FixPlace &p) {
  PlannerInputs in;
  in.Date = {std::to_string(p.day), p.month, std::to_string(p.year)};
  in.LDeg = std::to_string(static_cast<int>(std::fabs(p.lat)));
  in.LMin = "0";
  in.L = p.lat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
  in.LoDeg = std::to_string(static_cast<int>(std::fabs(p.lonE)));
  in.LoMin = "0";
  in.Lo = p.lonE < 0 ? numtext::Hemisphere::W : numtext::Hemisphere::E;
  in.Zone = p.zone;
  in.ZDh = p.zdh;
  return in;
}

// The periods of the box line, each "hhmm to hhmm".
std::vector<std::string> PeriodTexts(const SunMoonResult &r) {
  std::vector<std::string> out;
  for (const FixPeriod &p : r.Periods)
    out.push_back(p.FromHH + p.FromMM + " to " + p.ToHH + p.ToMM);
  return out;
}

}  // namespace

// Where the zone's sunset comes before its sunrise (UT far east or west of Greenwich, or a zone
// far from the longitude's own) the clock's day holds the afternoon of one local day and the
// morning of the next: each prints as its own period, in time order.
TEST(SunMoonFix, PeriodsInTheOrderOfTheClocksDay) {
  struct Case {
    FixPlace place;
    std::vector<std::string> periods;
  };
  const Case cases[] = {
      {{2024, 3, 4, -35, 150, ZoneOption::UT, ""}, {"0110 to 0225", "2110 to 2145"}},
  };
  for (const Case &c : cases) {
    const PlannerInputs in = FixInputs(c.place);
    PlannerState s;
    SetPosition(s, LatLong(in));
    const SunMoonResult r = SunMoonFix(s, in, Twilights(s, ZoneDateOf(in)), kListRun);
    EXPECT_EQ(PeriodTexts(r), c.periods);
    EXPECT_TRUE(r.FixFound);
    EXPECT_NEAR(r.FromHours * 60, Minutes(r.Periods[0].FromHH, r.Periods[0].FromMM), 1e-9);
  }
  const SunMoonResult two{
      true, 1 + 10 / 60.0, {{"01", "10", "02", "25"}, {"21", "10", "21", "45"}}, 40, 42};
  EXPECT_EQ(DisplaySunMoon(two).Read()[1].Text, "       0110 to 0225 and 2110 to 2145.");
  EXPECT_EQ(DisplaySunMoon(two).Read()[2].Text, "   Moon from 40% to 42% illuminated.");

  // A seeded spread of days at longitudes 120 to 180 degrees from Greenwich on UT, or on a zone
  // 13 or 14 hours from the longitude's: each stretch of the clock's day scanned with an
  // independent Sun and Moon.
  wtest::Seeded next(47);
  const char *const farZones[2][2] = {{"+13", "+14"}, {"-13", "-14"}};  // for east, for west
  int compared = 0, twoPeriods = 0;
  for (int trial = 0; trial < 200; ++trial) {
    FixPlace p{2024 + next(3), 1 + next(12), 1 + next(28), 0, 0, ZoneOption::UT, ""};
    p.lat = (next(2) ? 1 : -1) * next(56);
    const bool east = next(2);
    p.lonE = (east ? 1 : -1) * (120 + next(61));
    if (next(2)) {
      p.zone = ZoneOption::Manual;
      p.zdh = farZones[east ? 1 : 0][next(2)];
    }
    const PlannerInputs in = FixInputs(p);
    PlannerState s;
    SetPosition(s, LatLong(in));
    const TwilightResult tw = Twilights(s, ZoneDateOf(in));
    const SunMoonResult r = SunMoonFix(s, in, tw, kListRun);
    const double zd = p.zone == ZoneOption::UT ? 0 : std::stod(p.zdh);
    const double jd0 = wtest::JulianDay0h(p.year, p.month, p.day) + zd / 24.0;
    std::vector<std::pair<int, int>> expected;  // first and last acceptable minutes of a stretch
    bool marginal = false;
    for (const ScanSpan &span : FixScanSpans(tw, p.lat)) {
      int first = -1, last = -1, steps = 0;
      for (int m = span.From / 60; m <= span.To / 60; m += 5) {
        const AltZn sun = SunAltZn(jd0 + m / 1440.0, p.lat, -p.lonE),
                    moon = MoonAltZn(jd0 + m / 1440.0, p.lat, -p.lonE);
        auto round = [](double x) { return static_cast<float>(std::floor(x + 0.5)); };
        if (FixQualifies(round(sun.alt), round(sun.zn), round(moon.alt), round(moon.zn), 15,
                         ReadAzimuthRange("0", "360"))) {
          if (first < 0) first = m;
          last = m;
          ++steps;
        }
      }
      // A stretch whose acceptable steps are as few as the independent bodies' error moves is
      // not compared.
      marginal = marginal || (steps > 0 && steps <= 2);
      if (first >= 0) expected.push_back({first, last});
    }
    if (marginal) continue;
    SCOPED_TRACE(std::to_string(p.day) + "/" + std::to_string(p.month) + "/" +
                 std::to_string(p.year) + " " + std::to_string(p.lat) + " " +
                 std::to_string(p.lonE) + " " + p.zdh);
    ++compared;
    twoPeriods += expected.size() == 2;
    ASSERT_EQ(r.Periods.size(), expected.size());
    EXPECT_EQ(r.FixFound, !expected.empty());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const FixPeriod &got = r.Periods[k];
      EXPECT_NEAR(Minutes(got.FromHH, got.FromMM), expected[k].first, 10);
      EXPECT_NEAR(Minutes(got.ToHH, got.ToMM), expected[k].second, 10);
      EXPECT_LE(Minutes(got.FromHH, got.FromMM), Minutes(got.ToHH, got.ToMM));
      if (k > 0) {
        EXPECT_LT(Minutes(r.Periods[k - 1].ToHH, r.Periods[k - 1].ToMM),
                  Minutes(got.FromHH, got.FromMM));
      }
    }
  }
  EXPECT_GT(compared, 150);
  EXPECT_GT(twoPeriods, 8);
}
