// Sun rising, setting and twilights against an independent low-precision Sun, polar day and
// night, the printed table and the day/twilight/night indicator.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "planner/core/twilights.h"
#include "support/julian_day.h"
#include "support/seeded.h"

using namespace planner;

namespace {

constexpr double kTwilightRad = numtext::kPi / 180.0;

// Julian date of 0h UT of a Gregorian date.
// Altitude of the Sun's centre (degrees) by the almanac's low-precision formulas, at UT hours
// ut of the date, for latitude and longitude (west positive).
double SunAltitude(int y, int m, int d, double ut, double lat, double lonW) {
  const double n = wtest::JulianDay0h(y, m, d) + ut / 24.0 - 2451545.0;
  const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * kTwilightRad;
  const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kTwilightRad;
  const double eps = (23.439 - 0.0000004 * n) * kTwilightRad;
  const double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / kTwilightRad;
  const double dec = std::asin(std::sin(eps) * std::sin(lambda));
  const double gmst = 280.46061837 + 360.98564736629 * n;
  const double lha = (gmst - lonW - ra) * kTwilightRad;
  return std::asin(std::sin(lat * kTwilightRad) * std::sin(dec) +
                   std::cos(lat * kTwilightRad) * std::cos(dec) * std::cos(lha)) /
         kTwilightRad;
}

// Zone time (minutes) at which the Sun's centre crosses h0, rising (morning) or setting, by
// bisection over the half day.
double CrossingMinutes(int y, int m, int d, double zd, double lat, double lonW, double h0,
                       bool morning) {
  auto f = [&](double zt) { return SunAltitude(y, m, d, zt / 60.0 + zd, lat, lonW) - h0; };
  // Local noon in zone minutes, near which the Sun is highest.
  const double noon = 720.0 + (lonW - 15.0 * zd) * 4.0;
  double a = morning ? noon - 720.0 : noon, b = morning ? noon : noon + 720.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = (a + b) / 2.0;
    const bool aboveMid = f(mid) > 0.0;
    if (morning ? aboveMid : !aboveMid)
      b = mid;
    else
      a = mid;
  }
  return (a + b) / 2.0;
}

PlannerInputs Position(const char *day, int month, const char *year, const char *lat,
                       const char *lon, const char *zdh) {
  PlannerInputs in;
  in.Date = {day, month, year};
  in.LDeg = lat;
  in.LoDeg = lon;
  in.Zone = ZoneOption::Manual;
  in.ZDh = zdh;
  return in;
}

TwilightResult RunTwilights(const PlannerInputs &in, PlannerState &s) {
  SetPosition(s, LatLong(in));
  return Twilights(s, ZoneDateOf(in));
}

// The indicator of a table with every time asks for no altitude.
const std::function<double()> kNoSun = [] {
  ADD_FAILURE() << "the Sun's altitude was asked for";
  return 0.0;
};

int Minutes(const std::string &hhmm) {
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2, 2));
}

// The table's lines: each its altitude of the Sun's centre (degrees) and whether it is a morning
// phenomenon.
struct TwilightRow {
  int index;
  double h0;
  bool morning;
};
const TwilightRow kTwilightRows[] = {
    {1, -18, true}, {2, -12, true},  {3, -6, true},   {4, -0.833, true}, {5, -0.833, false},
    {6, -6, false}, {7, -12, false}, {8, -18, false}, {9, -0.7, true},   {10, -0.7, false}};

const TwilightRow &RowOf(int index) {
  return *std::find_if(std::begin(kTwilightRows), std::end(kTwilightRows),
                       [index](const TwilightRow &r) { return r.index == index; });
}

}  // namespace

TEST(Twilights, MidSummerAt40NAgreesWithAnIndependentSun) {
  const PlannerInputs in = Position("21", 6, "2024", "40", "74", "+5");
  PlannerState s;
  const TwilightResult tw = RunTwilights(in, s);
  for (const TwilightRow &r : kTwilightRows) {
    SCOPED_TRACE(r.index);
    const std::string &t = tw.Times[static_cast<std::size_t>(r.index)];
    ASSERT_NE(t, "----");
    const double expected = CrossingMinutes(2024, 6, 21, 5, 40, 74, r.h0, r.morning);
    EXPECT_NEAR(Minutes(t), expected, 1.6);
  }
  // The Sun rises north of east and sets north of west at the June solstice.
  EXPECT_NEAR(tw.SunriseZn, 57.8, 0.6);
  EXPECT_NEAR(tw.SunsetZn, 302.2, 0.6);
  EXPECT_LT(tw.SunriseCenterZn, tw.SunriseZn + 0.5f);
  EXPECT_EQ(tw.SunriseZn * 10, std::floor(tw.SunriseZn * 10 + 0.001f));
}

TEST(Twilights, HighLatitudesSummerAndWinter) {
  struct Case {
    const char *lat;
    int month;
    const char *day;
    const char *expected[11];
  };
  const char *T = "time";
  const Case cases[] = {
      // 60 N, June solstice: no astronomical or nautical twilight.
      {"60", 6, "21", {"", "----", "----", T, T, T, T, "----", "----", T, T}},
      // 70 N, June solstice: the Sun up all day.
      {"70",
       6,
       "21",
       {"", "----", "----", "----", "----", "----", "----", "----", "----", "----", "----"}},
      // 70 N, December solstice: civil twilight only, the Sun never rises.
      {"70", 12, "21", {"", T, T, T, "----", "----", T, T, T, "----", "----"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.lat) + " month " + std::to_string(c.month));
    const PlannerInputs in = Position(c.day, c.month, "2024", c.lat, "0", "0");
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    for (int i = 1; i <= 10; ++i) {
      if (std::string(c.expected[i]) == "----")
        EXPECT_EQ(tw.Times[static_cast<std::size_t>(i)], "----") << i;
      else
        EXPECT_NE(tw.Times[static_cast<std::size_t>(i)], "----") << i;
    }
    const numtext::PrintPage b = DisplayTwilights(in, LatLong(in), tw);
    if (tw.Times[4] == "----") {
      EXPECT_EQ(b.Read()[5].Text.find("(Zn"), std::string::npos);
    }
  }
}

TEST(Twilights, ManualZoneDescriptionEastOfGreenwich) {
  // 50 N 0 in May kept on zone -3: the times move three hours later.
  const PlannerInputs in = Position("10", 5, "2024", "50", "0", "-3");
  PlannerState s;
  const TwilightResult tw = RunTwilights(in, s);
  const double expected = CrossingMinutes(2024, 5, 10, -3, 50, 0, -18, true);
  ASSERT_NE(tw.Times[1], "----");
  const double diff = std::remainder(Minutes(tw.Times[1]) - expected, 1440.0);
  EXPECT_NEAR(diff, 0.0, 1.6);
}

TEST(Twilights, TableAndLatitudeNotice) {
  PlannerInputs in = Position("21", 6, "2024", "40", "74", "+5");
  in.LMin = "30";
  PlannerState s;
  const TwilightResult tw = RunTwilights(in, s);
  numtext::PrintPage b = DisplayTwilights(in, LatLong(in), tw);
  EXPECT_EQ(b.Ops().front().y, 1100);
  ASSERT_EQ(b.Read().size(), 6u);
  EXPECT_TRUE(b.Read()[0].Texts[0].Bold);
  EXPECT_EQ(b.Read()[0].Texts[0].Text,
            "Sun Rising and Setting Phenomena and Moon Data for 21 Jun 2024 at L 40\u00B030.0'N , "
            "Lo 74\u00B000.0'W ");
  const std::string sunrise = b.Read()[5].Text;
  EXPECT_EQ(sunrise.substr(0, 7), "Sunrise");
  EXPECT_NE(sunrise.find(tw.Times[4] + " (Zn 0"), std::string::npos);
  EXPECT_NE(sunrise.find("\u00BA)"), std::string::npos);
  in.CenterZn = true;
  b = DisplayTwilights(in, LatLong(in), tw);
  EXPECT_NE(b.Read()[5].Text.find(numtext::FormatSingle(tw.SunriseCenterZn, "000.0")),
            std::string::npos);

  in.LDeg = "89";
  in.LMin = "30";
  b = DisplayTwilights(in, LatLong(in), tw);
  EXPECT_EQ(b.Ops().front().y, 1200);
  ASSERT_EQ(b.Read().size(), 1u);
  EXPECT_EQ(b.Read()[0].Texts[0].Column, 39);
  EXPECT_EQ(b.Read()[0].Texts[0].Text,
            "Latitude exceeds 89\u00BA limit for times of solar and lunar phenomena.");
}

TEST(Twilights, TwoDigitTexts) {
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(24), "24");
  EXPECT_THROW(TwoDigits(60), numtext::ComputationFault);
}

TEST(Twilights, EveryPrintedTimeFallsInItsDay) {
  // A seeded spread of dates, latitudes up to 55 degrees and zone descriptions, the longitude
  // chosen so that one phenomenon falls at a given zone time: anywhere in the day, or in its
  // last half minute, which carries to 2400 as the Moon line's events do. Every time of the
  // table lies within 0000-2400 and within a minute of the crossing worked here.
  wtest::Seeded g(60202);
  int lastHalfMinute = 0;
  for (int k = 0; k < 160; ++k) {
    const int year = 1990 + g(40), month = 1 + g(12);
    const int day = 1 + g(28);
    const double lat = (g(1100) - 550) / 10.0;
    const int zd = g(25) - 12;
    const TwilightRow &target = kTwilightRows[g(10)];
    // Zone minutes wanted for the target phenomenon: every fourth case in the last half minute.
    const double want = k % 4 == 0 ? 1439.6 + g(1000) / 3000.0 : g(144000) / 100.0;
    const double atZoneMeridian =
        CrossingMinutes(year, month, day, zd, lat, 15.0 * zd, target.h0, target.morning);
    // West longitude: four minutes later a degree; held within 180 degrees either way.
    double lonW = 15.0 * zd + std::remainder(want - atZoneMeridian, 1440.0) / 4.0;
    // The Sun's own motion over those hours moves the crossing off four minutes a degree by a
    // fraction of a minute, enough to carry a time of the last half minute past midnight: one
    // step more from the crossing at that longitude puts it at the wanted time.
    lonW += std::remainder(
                want - CrossingMinutes(year, month, day, zd, lat, lonW, target.h0, target.morning),
                1440.0) /
            4.0;
    lonW = std::remainder(lonW, 360.0);
    char lonMin[16], latMin[16];
    std::snprintf(lonMin, sizeof lonMin, "%.4f",
                  60.0 * (std::fabs(lonW) - std::floor(std::fabs(lonW))));
    std::snprintf(latMin, sizeof latMin, "%.1f",
                  60.0 * (std::fabs(lat) - std::floor(std::fabs(lat))));
    PlannerInputs in = Position(std::to_string(day).c_str(), month, std::to_string(year).c_str(),
                                std::to_string(static_cast<int>(std::fabs(lat))).c_str(),
                                std::to_string(static_cast<int>(std::fabs(lonW))).c_str(),
                                ((zd < 0 ? "-" : "+") + std::to_string(std::abs(zd))).c_str());
    in.LMin = latMin;
    in.LoMin = lonMin;
    in.L = lat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
    in.Lo = lonW < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
    const double latTyped =
        (lat < 0 ? -1 : 1) * (std::floor(std::fabs(lat)) + std::stod(latMin) / 60);
    const double lonTyped =
        (lonW < 0 ? -1 : 1) * (std::floor(std::fabs(lonW)) + std::stod(lonMin) / 60);
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                 " L " + std::to_string(latTyped) + " Lo(W) " + std::to_string(lonTyped) + " ZD " +
                 std::to_string(zd));
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    const numtext::PrintPage page = DisplayTwilights(in, LatLong(in), tw);
    for (const TwilightRow &r : kTwilightRows) {
      const std::string &t = tw.Times[static_cast<std::size_t>(r.index)];
      SCOPED_TRACE(std::to_string(r.index) + " " + t);
      if (t == "----") continue;
      ASSERT_EQ(t.size(), 4u);
      EXPECT_TRUE(t == "2400" || std::stoi(t.substr(0, 2)) <= 23) << t;
      EXPECT_LE(std::stoi(t.substr(2, 2)), 59);
      // The crossing in this zone day worked by the independent Sun, of the local day or the
      // day before or after (near midnight a day may hold two): the one nearest the print.
      double expected = 1e9;
      for (int k2 = -1; k2 <= 1; ++k2) {
        const double c =
            CrossingMinutes(year, month, day + k2, zd, latTyped, lonTyped, r.h0, r.morning) +
            1440.0 * k2;
        if (c >= 0.0 && c < 1440.0 && std::fabs(c - Minutes(t)) < std::fabs(expected - Minutes(t)))
          expected = c;
      }
      EXPECT_NEAR(Minutes(t), expected, 1.0);
      // A crossing in the day's last half minute is 2400 of its own day, not 0000 of the day
      // after; one in the half minute before it stays 2359.
      if (expected > 1439.6 && expected < 1439.95) {
        ++lastHalfMinute;
        EXPECT_EQ(t, "2400");
      }
      if (expected > 1439.0 && expected < 1439.4) {
        EXPECT_EQ(t, "2359");
      }
      const std::size_t line = static_cast<std::size_t>(r.index <= 4 ? 1 + r.index : r.index - 3);
      if (r.index <= 8) {
        EXPECT_NE(page.Lines().at(line).find(t), std::string::npos);
      }
    }
  }
  EXPECT_GE(lastHalfMinute, 10);
}

TEST(Twilights, DayTwilightNightIndicator) {
  TwilightResult tw;
  const char *times[11] = {"",     "0330", "0410", "0450", "0525", "2030",
                           "2105", "2145", "2230", "0524", "2031"};
  for (int i = 0; i <= 10; ++i) tw.Times[static_cast<std::size_t>(i)] = times[i];
  struct Case {
    const char *time;
    Daylight state;
  };
  const Case cases[] = {
      {"0525", Daylight::Day},      {"0524", Daylight::Twilight}, {"0410", Daylight::Twilight},
      {"0409", Daylight::Night},    {"2029", Daylight::Day},      {"2030", Daylight::Twilight},
      {"2144", Daylight::Twilight}, {"2145", Daylight::Night},    {"1200", Daylight::Day}};
  for (const Case &c : cases) {
    const WarningResult w = Warning(c.time, 40, 75, 5, tw, kNoSun);
    EXPECT_TRUE(w.Show);
    EXPECT_EQ(w.State, c.state) << c.time;
  }
  EXPECT_FALSE(Warning("", 40, 75, 5, tw, kNoSun).Run);
  EXPECT_FALSE(Warning("1200", 89.5, 75, 5, tw, kNoSun).Show);
  // Daylight saving: ZD 4 at a longitude of zone 5 shifts every time by an hour alike; a
  // desired time shifted before midnight wraps to the evening.
  EXPECT_EQ(Warning("0524", 40, 75, 4, tw, kNoSun).State, Daylight::Twilight);
  EXPECT_STREQ(Warning("0525", 40, 75, 4, tw, kNoSun).Text(), "Day");
  EXPECT_EQ(Warning("0030", 40, 75, 4, tw, kNoSun).State, Daylight::Night);
  // At an exact half zone east the indicator takes the longitude's zone as 0 where the zone
  // description is -1: the times all shift alike, and every minute of the day reads as it does
  // a tenth of a degree further east, where the two rules agree.
  for (int minute = 0; minute < 1440; ++minute) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d%02d", minute / 60, minute % 60);
    EXPECT_EQ(Warning(time, 40, -7.5, -1, tw, kNoSun).State,
              Warning(time, 40, -7.6, -1, tw, kNoSun).State)
        << time;
  }
}

TEST(Twilights, IndicatorWithoutTwilightsClassesByTheSun) {
  // Under the midnight Sun and in the white nights the table misses the times the indicator
  // compares: the Sun's own altitude at the desired time decides.
  struct Case {
    const char *day;
    const char *lat;
    const char *time;
    Daylight state;
  };
  const Case cases[] = {{"21", "70", "1200", Daylight::Day},
                        {"21", "60", "2330", Daylight::Twilight},
                        {"21", "70", "0000", Daylight::Day},
                        {"21", "60", "1200", Daylight::Day}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.lat) + " " + c.time);
    const PlannerInputs in = Position(c.day, 6, "2025", c.lat, "0", "0");
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    ASSERT_EQ(tw.Times[7], "----");
    const WarningResult w = Warning(c.time, s.DRL, s.Alt.DRLo, 0, tw,
                                    [&] { return SunCentreAltitude(s, ZoneDateOf(in), c.time); });
    EXPECT_EQ(w.State, c.state);
  }
  // The Sun's altitude agrees with an independent Sun: at 60 N at midnight it stands some
  // 6.6 degrees below the horizon.
  PlannerState s;
  const PlannerInputs in = Position("21", 6, "2025", "60", "0", "0");
  RunTwilights(in, s);
  EXPECT_NEAR(SunCentreAltitude(s, ZoneDateOf(in), "2330"), SunAltitude(2025, 6, 21, 23.5, 60, 0),
              0.05);
}

namespace {

// Day, Twilight or Night by the altitude of the Sun's centre, as the indicator's stretches
// bound them (sunrise and sunset of the upper limb, nautical twilight).
Daylight ByTheSun(double h) {
  return h >= -0.833 ? Daylight::Day : h >= -12 ? Daylight::Twilight : Daylight::Night;
}

struct IndicatorPlace {
  int year, month, day;
  const char *lat, *latMin, *hemisphere, *lon, *lonMin, *side, *zdh;
};

PlannerInputs IndicatorInputs(const IndicatorPlace &p) {
  PlannerInputs in = Position(std::to_string(p.day).c_str(), p.month,
                              std::to_string(p.year).c_str(), p.lat, p.lon, p.zdh);
  in.LMin = p.latMin;
  in.LoMin = p.lonMin;
  in.L = std::string(p.hemisphere) == "S" ? numtext::Hemisphere::S : numtext::Hemisphere::N;
  in.Lo = std::string(p.side) == "E" ? numtext::Hemisphere::E : numtext::Hemisphere::W;
  return in;
}

// The indicator as the window runs it after the twilight command.
Daylight Indicator(const PlannerInputs &in, const char *time) {
  PlannerState s;
  const TwilightResult tw = RunTwilights(in, s);
  return Warning(time, s.DRL, s.Alt.DRLo, s.Inst.ZD, tw,
                 [&] { return SunCentreAltitude(s, ZoneDateOf(in), time); })
      .State;
}

// The altitude of the Sun's centre at a zone time of the typed date, from the independent Sun.
double IndependentSun(const IndicatorPlace &p, const char *time, int offsetMinutes = 0) {
  const double lat =
      (std::stod(p.lat) + std::stod(p.latMin) / 60) * (std::string(p.hemisphere) == "S" ? -1 : 1);
  const double lonW =
      (std::stod(p.lon) + std::stod(p.lonMin) / 60) * (std::string(p.side) == "E" ? -1 : 1);
  const double ut = (Minutes(time) + offsetMinutes) / 60.0 + std::stod(p.zdh);
  return SunAltitude(p.year, p.month, p.day, ut, lat, lonW);
}

}  // namespace

// On a clock kept 13 hours or more from the longitude's own zone (across the date line) every
// time is shifted by more than a day; the indicator still names the Sun's state at the desired
// time, as it does in the longitude's own zone.
TEST(Twilights, IndicatorAcrossTheDateLine) {
  struct Case {
    IndicatorPlace place;
    const char *time;
    Daylight state;
  };
  const Case cases[] = {
      // The Sun some 70 degrees below the horizon: night on either clock.
      {{2024, 6, 15, "21", "8", "S", "175", "12", "W", "-13"}, "0200", Daylight::Night},
      {{2024, 6, 15, "21", "8", "S", "175", "12", "W", "+12"}, "0200", Daylight::Night},
      {{2024, 6, 15, "21", "8", "S", "175", "12", "W", "-13"}, "1200", Daylight::Day},
      {{2024, 6, 15, "21", "8", "S", "175", "12", "W", "-13"}, "2355", Daylight::Night},
      // A ship near 180 keeping the other side's zone.
      {{2024, 12, 1, "40", "0", "N", "179", "30", "E", "+12"}, "0100", Daylight::Night},
      {{2024, 12, 1, "40", "0", "N", "179", "30", "E", "+12"}, "1300", Daylight::Day},
      {{2024, 12, 1, "40", "0", "N", "179", "30", "W", "-12"}, "0100", Daylight::Night},
      {{2024, 12, 1, "40", "0", "N", "179", "30", "W", "-12"}, "1300", Daylight::Day},
      {{2025, 3, 20, "10", "0", "N", "172", "0", "W", "-14"}, "0000", Daylight::Night},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.place.lon) + c.place.side + " " + c.place.zdh + " " + c.time);
    EXPECT_EQ(Indicator(IndicatorInputs(c.place), c.time), c.state);
    EXPECT_EQ(ByTheSun(IndependentSun(c.place, c.time)), c.state);
  }

  // A seeded year of desired times at places 170 to 180 degrees from Greenwich, on clocks from
  // the longitude's own zone to 14 hours from it, against the independent Sun. A time within
  // five minutes of a phenomenon (the table's minute and the day between the clock's date and
  // the local one) is not compared.
  wtest::Seeded next(4713);
  const char *const eastZones[] = {"-12", "-11", "+12", "+13"};
  const char *const westZones[] = {"+12", "+11", "-12", "-13", "-14"};
  int compared = 0, far = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const bool east = next(2);
    const std::string lat = std::to_string(next(60)), lon = std::to_string(170 + next(10));
    const std::string lonMin = std::to_string(next(60));
    const IndicatorPlace p{2024,
                           1 + next(12),
                           1 + next(28),
                           lat.c_str(),
                           "0",
                           next(2) ? "S" : "N",
                           lon.c_str(),
                           lonMin.c_str(),
                           east ? "E" : "W",
                           east ? eastZones[next(4)] : westZones[next(5)]};
    char time[5];
    const int hour = next(24), minute = next(60);
    std::snprintf(time, sizeof time, "%02d%02d", hour, minute);
    const Daylight expected = ByTheSun(IndependentSun(p, time));
    if (ByTheSun(IndependentSun(p, time, -5)) != expected ||
        ByTheSun(IndependentSun(p, time, 5)) != expected)
      continue;
    SCOPED_TRACE(std::to_string(p.month) + "/" + std::to_string(p.day) + " " + p.lat +
                 p.hemisphere + " " + p.lon + "." + p.lonMin + p.side + " " + p.zdh + " " + time);
    ++compared;
    far += std::abs(std::stoi(p.zdh)) >= 13 || (east == (std::stoi(p.zdh) > 0));
    EXPECT_EQ(Indicator(IndicatorInputs(p), time), expected);
  }
  EXPECT_GT(compared, 300);
  EXPECT_GT(far, 100);
}

namespace {

// The altitude of the Sun's centre from the independent Sun at `minutes` of zone time (a real
// number, any day either side) from the start of the typed date.
double IndependentSunAt(const IndicatorPlace &p, double minutes) {
  const double lat =
      (std::stod(p.lat) + std::stod(p.latMin) / 60) * (std::string(p.hemisphere) == "S" ? -1 : 1);
  const double lonW =
      (std::stod(p.lon) + std::stod(p.lonMin) / 60) * (std::string(p.side) == "E" ? -1 : 1);
  return SunAltitude(p.year, p.month, p.day, minutes / 60.0 + std::stod(p.zdh), lat, lonW);
}

// Whether the Sun's centre stands at h0 at some instant within a minute of the printed time
// `hhmm`, on the typed date or a day either side (a phenomenon of the evening before or the
// morning after prints on the clock of the date), within the independent Sun's `tolerance`.
bool AtAltitudeWithinAMinute(const IndicatorPlace &p, const std::string &hhmm, double h0,
                             double tolerance) {
  for (int day = -1; day <= 1; ++day) {
    double low = 90, high = -90;
    for (double m = -1; m <= 1.0001; m += 1.0 / 6) {
      const double h = IndependentSunAt(p, Minutes(hhmm) + 1440.0 * day + m);
      low = std::min(low, h);
      high = std::max(high, h);
    }
    if (low <= h0 + tolerance && high >= h0 - tolerance) return true;
  }
  return false;
}

}  // namespace

// Where the Sun does not reach an altitude all day (or never leaves it) the phenomenon does not
// occur, whichever side of the meridian passage each run stops on: no sunrise and sunset a
// minute apart at noon in the polar night, and no "Day" in it. Where the upper limb rises but
// the centre does not, the centre's azimuth is not printed, nor a time for it.
TEST(Twilights, PhenomenaThatDoNotOccurAtTheMeridianPassage) {
  struct Case {
    IndicatorPlace place;
    std::vector<const char *> desired;  // zone times at which the indicator is asked
  };
  const Case nights[] = {
      {{1908, 6, 22, "70", "18.0", "S", "179", "11.0", "W", "+0"},
       {"0537", "1059", "1200", "1513", "2358", "2359"}},
      {{1924, 6, 29, "71", "48.0", "S", "153", "48.0", "W", "+0"}, {"2218", "2219", "1200"}},
      {{1985, 6, 7, "68", "36", "S", "171", "48", "E", "-4"}, {"0431", "0432", "1600"}},
      {{2003, 1, 17, "71", "18", "N", "179", "10.2", "E", "+2"}, {"2213", "2214", "0800"}},
  };
  for (const Case &c : nights) {
    SCOPED_TRACE(std::to_string(c.place.year) + "-" + std::to_string(c.place.month) + "-" +
                 std::to_string(c.place.day));
    const PlannerInputs in = IndicatorInputs(c.place);
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    for (int i : {4, 5, 9, 10}) EXPECT_EQ(tw.Times[static_cast<std::size_t>(i)], "----") << i;
    // Civil twilight does come: the Sun stands between 6 and 0.833 degrees below at noon.
    for (int i : {3, 6}) EXPECT_NE(tw.Times[static_cast<std::size_t>(i)], "----") << i;
    const numtext::PrintPage b = DisplayTwilights(in, LatLong(in), tw);
    EXPECT_EQ(b.Read()[2].Text.find("(Zn"), std::string::npos);
    EXPECT_EQ(b.Read()[5].Text.find("(Zn"), std::string::npos);
    for (const char *time : c.desired) {
      SCOPED_TRACE(time);
      EXPECT_LT(IndependentSun(c.place, time), -0.833);
      EXPECT_NE(Indicator(in, time), Daylight::Day);
    }
  }

  // The upper limb rises, the centre peaks 0.78 degrees below the horizon.
  const IndicatorPlace grazing{2001, 6, 14, "67", "30.0", "S", "43", "12.0", "W", "+0"};
  PlannerInputs in = IndicatorInputs(grazing);
  PlannerState s;
  const TwilightResult tw = RunTwilights(in, s);
  ASSERT_NE(tw.Times[4], "----");
  ASSERT_NE(tw.Times[5], "----");
  EXPECT_EQ(tw.Times[9], "----");
  EXPECT_EQ(tw.Times[10], "----");
  EXPECT_TRUE(AtAltitudeWithinAMinute(grazing, tw.Times[4], -0.833, 0.02));
  EXPECT_TRUE(AtAltitudeWithinAMinute(grazing, tw.Times[5], -0.833, 0.02));
  numtext::PrintPage b = DisplayTwilights(in, LatLong(in), tw);
  EXPECT_NE(b.Read()[5].Text.find(tw.Times[4] + " (Zn"), std::string::npos);
  EXPECT_NE(b.Read()[2].Text.find(tw.Times[5] + " (Zn"), std::string::npos);
  in.CenterZn = true;
  b = DisplayTwilights(in, LatLong(in), tw);
  for (std::size_t line : {2u, 5u}) {
    EXPECT_NE(b.Read()[line].Text.find("----"), std::string::npos) << b.Read()[line].Text;
    EXPECT_EQ(b.Read()[line].Text.find("(Zn"), std::string::npos) << b.Read()[line].Text;
  }
}

// Seeded days at 58 to 72 degrees north and south near the solstices, on the longitude's own
// zone and on UT: every time printed has the Sun's centre at its altitude within a minute, and
// the indicator names the Sun's state by its altitude, never "Day" with the upper limb below
// the horizon.
TEST(Twilights, SeededHighLatitudesNearTheSolstices) {
  wtest::Seeded next(58721);
  const double altitudes[11] = {0, -18, -12, -6, -0.833, -0.833, -6, -12, -18, -0.7, -0.7};
  int printed = 0, risings = 0, polarNights = 0, days = 0, compared = 0;
  for (int trial = 0; trial < 500; ++trial) {
    const bool june = next(2);
    const int day = 1 + next(28);
    const int month = june ? (day <= 21 ? 6 : 6 + next(2)) : (next(2) ? 12 : 1);
    const int year = 1900 + next(130);
    const std::string lat = std::to_string(58 + next(14)), latMin = std::to_string(next(60));
    const int lonDeg = next(180);
    const std::string lon = std::to_string(lonDeg), lonMin = std::to_string(next(60));
    const bool east = next(2);
    // The longitude's own zone, or UT.
    const int own = (lonDeg + 7) / 15 * (east ? -1 : 1);
    const std::string zdh =
        next(3) == 0 ? std::string("+0") : (own < 0 ? "" : "+") + std::to_string(own);
    const IndicatorPlace p{year,        month,          day,
                           lat.c_str(), latMin.c_str(), next(2) ? "S" : "N",
                           lon.c_str(), lonMin.c_str(), east ? "E" : "W",
                           zdh.c_str()};
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                 " " + lat + "." + latMin + p.hemisphere + " " + lon + "." + lonMin + p.side +
                 " ZD " + zdh);
    const PlannerInputs in = IndicatorInputs(p);
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    for (int i = 1; i <= 10; ++i) {
      const std::string &t = tw.Times[static_cast<std::size_t>(i)];
      if (t == "----") continue;
      ++printed;
      risings += i == 4 || i == 5;
      EXPECT_TRUE(AtAltitudeWithinAMinute(p, t, altitudes[i], 0.02)) << i << " " << t;
    }
    polarNights += tw.Times[4] == "----" && tw.Times[3] != "----";
    for (int k = 0; k < 6; ++k) {
      char time[5];
      const int hour = next(24), minute = next(60);
      std::snprintf(time, sizeof time, "%02d%02d", hour, minute);
      SCOPED_TRACE(time);
      const Daylight shown = Indicator(in, time);
      if (shown == Daylight::Day) {
        ++days;
        // From the minute shown, the upper limb is on the horizon or above within the minute.
        double high = -90;
        for (double m = 0; m <= 1.0001; m += 1.0 / 6)
          high = std::max(high, IndependentSunAt(p, Minutes(time) + m));
        EXPECT_GE(high, -0.833 - 0.02);
      }
      const Daylight expected = ByTheSun(IndependentSun(p, time));
      if (ByTheSun(IndependentSun(p, time, -2)) != expected ||
          ByTheSun(IndependentSun(p, time, 2)) != expected)
        continue;
      ++compared;
      EXPECT_EQ(shown, expected);
    }
  }
  EXPECT_GT(risings, 300);
  EXPECT_GT(polarNights, 20);
  EXPECT_GT(days, 300);
  EXPECT_GT(compared, 2500);
  EXPECT_GT(printed, 1500);
}

namespace {

// The zone text Auto writes for the typed longitude.
PlannerInputs AutoZone(PlannerInputs in) {
  in.Zone = ZoneOption::Auto;
  almanac::AlmanacInstant t;
  in.ZDh = AutoZoneText(in, t).value();
  return in;
}

}  // namespace

// On the first or last day of the midnight Sun, the polar night or twilight all night, a
// phenomenon can fall within an hour of zone midnight, by the Sun's meridian passage at that end
// of the day, where the run from the line before reaches the passage at the other end a day's
// declination away. And a sunrise due north prints its azimuth 000.0, not 360.0.
TEST(Twilights, BoundaryDaysNearZoneMidnight) {
  struct Case {
    IndicatorPlace place;
    std::vector<std::pair<int, const char *>> times;  // index, "hhmm" or "----"
    std::vector<std::pair<const char *, Daylight>> indicator;
    const char *sunriseLine;  // a text the sunrise line holds, or nullptr
  };
  const Case cases[] = {
      // The Sun's upper limb rises in the first hour and sets no more: the first day of the
      // midnight Sun, on Auto's +12.
      {{1905, 4, 13, "80", "0", "N", "178", "38", "W", "+12"},
       {{1, "----"}, {2, "----"}, {3, "----"}, {4, "0047"}, {5, "----"}, {8, "----"}},
       {{"0030", Daylight::Twilight}, {"0100", Daylight::Day}, {"2350", Daylight::Day}},
       "0047 (Zn 0"},
      // Nautical twilight starts after midnight and ends before the next: the last night the
      // Sun goes 12 degrees below the horizon.
      {{1901, 3, 15, "80", "0", "N", "86", "11", "W", "+6"},
       {{1, "----"}, {2, "0057"}, {7, "2349"}, {8, "----"}},
       {{"0030", Daylight::Night}, {"0120", Daylight::Twilight}, {"2300", Daylight::Twilight}},
       nullptr},
      // The Sun rises due north: azimuth 360.0 to the tenth is north, 000.0.
      {{1930, 8, 27, "78", "44", "N", "25", "41", "E", "-2"},
       {{4, "0019"}},
       {},
       "0019 (Zn 000.0\u00BA)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.place.year) + "-" + std::to_string(c.place.month) + "-" +
                 std::to_string(c.place.day));
    const PlannerInputs in = IndicatorInputs(c.place);
    // The first case's zone is Auto's.
    if (std::string(c.place.zdh) == "+12") {
      EXPECT_EQ(AutoZone(in).ZDh, "+12");
    }
    PlannerState s;
    const TwilightResult tw = RunTwilights(in, s);
    for (const auto &[i, text] : c.times) {
      const std::string &t = tw.Times[static_cast<std::size_t>(i)];
      EXPECT_EQ(t, text) << i;
      if (t != "----") {
        EXPECT_TRUE(AtAltitudeWithinAMinute(c.place, t, RowOf(i).h0, 0.02)) << i;
      }
    }
    for (const auto &[time, state] : c.indicator) {
      SCOPED_TRACE(time);
      EXPECT_EQ(Indicator(in, time), state);
      EXPECT_EQ(ByTheSun(IndependentSun(c.place, time)), state);
    }
    if (c.sunriseLine) {
      const numtext::PrintPage b = DisplayTwilights(in, LatLong(in), tw);
      EXPECT_NE(b.Read()[5].Text.find(c.sunriseLine), std::string::npos) << b.Read()[5].Text;
    }
  }
}

namespace {

// The Sun's declination (degrees) by the independent Sun's formulas at Julian date jd.
double SunDeclination(double jd) {
  const double n = jd - 2451545.0;
  const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * kTwilightRad;
  const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kTwilightRad;
  const double eps = (23.439 - 0.0000004 * n) * kTwilightRad;
  return std::asin(std::sin(eps) * std::sin(lambda)) / kTwilightRad;
}

// The Gregorian date of the Julian date jd.
void CalendarOf(double jd, int &y, int &m, int &d) {
  const double z = std::floor(jd + 0.5);
  const double alpha = std::floor((z - 1867216.25) / 36524.25);
  const double b = z + 1 + alpha - std::floor(alpha / 4) + 1524;
  const double c = std::floor((b - 122.1) / 365.25),
               e = std::floor((b - std::floor(365.25 * c)) / 30.6001);
  d = static_cast<int>(b - std::floor(365.25 * c) - std::floor(30.6001 * e));
  m = static_cast<int>(e < 14 ? e - 1 : e - 13);
  y = static_cast<int>(m > 2 ? c - 4716 : c - 4715);
}

// A zone date at a place, the independent Sun's centre sampled every minute from two minutes
// before the date to two after.
struct ZoneDay {
  int y, m, d;
  double lat, lonW, zd;
  std::vector<double> h;  // h[k]: at zone minute k - 2
  ZoneDay(int y_, int m_, int d_, double lat_, double lonW_, double zd_)
      : y(y_), m(m_), d(d_), lat(lat_), lonW(lonW_), zd(zd_) {
    for (int k = -2; k <= 1442; ++k) h.push_back(At(k));
  }
  double At(double minutes) const { return SunAltitude(y, m, d, minutes / 60.0 + zd, lat, lonW); }
  // The zone minutes within [from, to] at which the centre rises (or sets) through h0.
  std::vector<double> Crossings(double h0, bool rising, double from, double to) const {
    std::vector<double> found;
    for (std::size_t k = 0; k + 1 < h.size(); ++k) {
      const bool below = h[k] < h0, belowNext = h[k + 1] < h0;
      if (below == belowNext || below != rising) continue;
      double a = static_cast<double>(k) - 2, b = a + 1;
      for (int i = 0; i < 30; ++i) {
        const double mid = (a + b) / 2;
        ((At(mid) < h0) == rising ? a : b) = mid;
      }
      if (a >= from && a <= to) found.push_back(a);
    }
    return found;
  }
  // Whether the phenomenon occurs on the date; nullopt where the independent Sun cannot tell
  // (it grazes the altitude, or crosses it within a minute of the date's ends).
  std::optional<bool> Occurs(double h0, bool rising, double tolerance) const {
    const bool occurs = !Crossings(h0, rising, 0, 1440).empty();
    const bool low =
        !Crossings(h0 - tolerance, rising, occurs ? 1 : -1, occurs ? 1439 : 1441).empty();
    const bool high =
        !Crossings(h0 + tolerance, rising, occurs ? 1 : -1, occurs ? 1439 : 1441).empty();
    if (occurs ? low && high : !low && !high) return occurs;
    return std::nullopt;
  }
};

}  // namespace

// Seeded boundary days at 55 to 80 degrees north and south all year, the first or last day of the
// midnight Sun, the polar night and twilight all night (and the days either side), on the
// longitude's own zone, UT and zones 12 to 14 hours off it: "----" exactly when the phenomenon
// does not occur on the zone date, and each time printed within a minute of it, or at a minute
// where the Sun stands within its one-minute change of the phenomenon's altitude.
TEST(Twilights, SeededBoundaryDays) {
  wtest::Seeded next(62021);
  constexpr double kTolerance = 0.02;
  int compared = 0, printed = 0, absent = 0, nearMidnight = 0, unclear = 0, farZones = 0;
  for (int trial = 0; trial < 250; ++trial) {
    const int latDeg = 55 + next(25), latMin = next(60), lonDeg = next(180), lonMin = next(60);
    const bool south = next(2), east = next(2);
    const double lat = (latDeg + latMin / 60.0) * (south ? -1 : 1);
    const double lonW = (lonDeg + lonMin / 60.0) * (east ? -1 : 1);
    const int own = static_cast<int>(std::floor(std::fabs(lonW) / 15 + 0.5)) * (east ? -1 : 1);
    int zd = own;
    const int kind = next(3), off = 12 + next(3);
    if (kind == 1) zd = 0;
    if (kind == 2) {
      const bool up = own + off <= 12, down = own - off >= -14;
      zd = up && (!down || next(2)) ? own + off : own - off;
      if (!up && !down) zd = own;
      farZones += zd != own;
    }
    // The altitude and the passage whose boundary is sought: the Sun's lower passage at h0
    // (twilight all night, the midnight Sun) or its upper one (the polar night).
    struct Boundary {
      double h0;
      bool lower;
    };
    std::vector<Boundary> feasible;
    for (double h0 : {-18.0, -12.0, -6.0, -0.833})
      for (bool lower : {true, false}) {
        const double dec = lower ? 90 - std::fabs(lat) + h0 : std::fabs(lat) - 90 + h0;
        if (std::fabs(dec) < 23.2) feasible.push_back({h0, lower});
      }
    const Boundary bd = feasible[static_cast<std::size_t>(next(static_cast<int>(feasible.size())))];
    const int year = 1900 + next(130);
    const double jan1 = wtest::JulianDay0h(year, 1, 1);
    // The days on which the culmination crosses h0, taken at local midnight.
    std::vector<double> changes;
    double before = 0;
    for (int j = 0; j <= 366; ++j) {
      const double jd = jan1 + j + lonW / 360.0;
      const double dec = SunDeclination(jd) * (south ? -1 : 1);
      const double culmination = bd.lower ? std::fabs(lat) + dec - 90 : 90 - std::fabs(lat) + dec;
      const double now = culmination - bd.h0;
      if (j > 0 && (now < 0) != (before < 0)) changes.push_back(jan1 + j);
      before = now;
    }
    ASSERT_FALSE(changes.empty());
    const double switchDay =
        changes[static_cast<std::size_t>(next(static_cast<int>(changes.size())))];
    char zdh[8];
    std::snprintf(zdh, sizeof zdh, "%+d", zd);
    for (int k = -1; k <= 1; ++k) {
      int y, m, d;
      CalendarOf(switchDay + k, y, m, d);
      SCOPED_TRACE(std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) + " L " +
                   std::to_string(lat) + " Lo(W) " + std::to_string(lonW) + " ZD " + zdh);
      PlannerInputs in =
          Position(std::to_string(d).c_str(), m, std::to_string(y).c_str(),
                   std::to_string(latDeg).c_str(), std::to_string(lonDeg).c_str(), zdh);
      in.LMin = std::to_string(latMin);
      in.LoMin = std::to_string(lonMin);
      in.L = south ? numtext::Hemisphere::S : numtext::Hemisphere::N;
      in.Lo = east ? numtext::Hemisphere::E : numtext::Hemisphere::W;
      PlannerState s;
      const TwilightResult tw = RunTwilights(in, s);
      const ZoneDay day(y, m, d, lat, lonW, zd);
      for (const TwilightRow &r : kTwilightRows) {
        const std::string &t = tw.Times[static_cast<std::size_t>(r.index)];
        SCOPED_TRACE(std::to_string(r.index) + " " + t);
        std::optional<bool> occurs = day.Occurs(r.h0, r.morning, kTolerance);
        // The centre's time is printed with the upper limb's only: a centre crossing whose limb
        // crossed the day before is not compared.
        if (r.index >= 9 && occurs && *occurs) {
          const std::optional<bool> limb = day.Occurs(-0.833, r.morning, kTolerance);
          if (!limb || !*limb) occurs.reset();
        }
        if (!occurs) {
          ++unclear;
          continue;
        }
        ++compared;
        EXPECT_EQ(t == "----", !*occurs);
        if (t == "----") {
          ++absent;
          continue;
        }
        ++printed;
        const double at = Minutes(t);
        nearMidnight += at < 60 || at >= 1380;
        bool near = false;
        for (double c : day.Crossings(r.h0, r.morning, -1, 1441))
          near = near || std::fabs(c - at) <= 1.0;
        const double oneMinute = std::max(std::fabs(day.At(at + 1) - day.At(at)),
                                          std::fabs(day.At(at) - day.At(at - 1)));
        EXPECT_TRUE(near || std::fabs(day.At(at) - r.h0) <= oneMinute + kTolerance)
            << day.At(at) << " at " << t;
      }
    }
  }
  EXPECT_GT(compared, 7000);
  EXPECT_GT(printed, 4500);
  EXPECT_GT(absent, 2000);
  EXPECT_GT(nearMidnight, 250);
  EXPECT_GT(farZones, 60);
  EXPECT_LT(unclear, 300);
}
