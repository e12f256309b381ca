// Moonrise, moonset and phase against an independent low-precision Moon, the notes of days
// without a rise or a set, polar days, the approximate method and the printed line.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "planner/core/moon_rise_set.h"
#include "support/horizon.h"
#include "support/julian_day.h"
#include "support/seeded.h"

using namespace planner;

namespace {

using numtext::kPi;
constexpr double kMoonRad = kPi / 180.0;

struct Topo {
  double alt, zn, parallax;
};

// The Moon by the short ecliptic series of the astronomical almanac's low-precision formulas
// (longitude, latitude and horizontal parallax in a handful of terms), then altitude and
// azimuth of its centre from the geocentre, at the Julian date jd (UT).
Topo MoonAltAz(double jd, double lat, double lonW) {
  const double T = (jd - 2451545.0) / 36525.0;
  auto s = [](double deg) { return std::sin(deg * kMoonRad); };
  auto c = [](double deg) { return std::cos(deg * kMoonRad); };
  const double lam = 218.32 + 481267.881 * T + 6.29 * s(135.0 + 477198.87 * T) -
                     1.27 * s(259.3 - 413335.36 * T) + 0.66 * s(235.7 + 890534.22 * T) +
                     0.21 * s(269.9 + 954397.74 * T) - 0.19 * s(357.5 + 35999.05 * T) -
                     0.11 * s(186.5 + 966404.03 * T);
  const double bet = 5.13 * s(93.3 + 483202.02 * T) + 0.28 * s(228.2 + 960400.89 * T) -
                     0.28 * s(318.3 + 6003.15 * T) - 0.17 * s(217.6 - 407332.21 * T);
  const double par = 0.9508 + 0.0518 * c(135.0 + 477198.87 * T) +
                     0.0095 * c(259.3 - 413335.38 * T) + 0.0078 * c(235.7 + 890534.22 * T) +
                     0.0028 * c(269.9 + 954397.70 * T);
  const double eps = 23.439 * kMoonRad, l = lam * kMoonRad, b = bet * kMoonRad;
  const double ra =
      std::atan2(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l));
  const double dec =
      std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l));
  const wtest::AltZn h = wtest::Horizon(jd, ra, dec, lat, lonW);
  return {h.alt, h.zn, par};
}

struct Crossing {
  bool rise;
  double minutes;
  double zn;
};

// Rise and set of the Moon's upper limb on the visible horizon (centre at 0.7275 parallax -
// 0.567 degree) in zone minutes of the local day, by one-minute steps and bisection.
std::vector<Crossing> IndependentEvents(int y, int m, int d, double zd, double lat, double lonW) {
  const double jd0 = wtest::JulianDay0h(y, m, d) + zd / 24.0;
  auto f = [&](double min) {
    const Topo t = MoonAltAz(jd0 + min / 1440.0, lat, lonW);
    return t.alt - (0.7275 * t.parallax - 0.567);
  };
  std::vector<Crossing> out;
  for (int k = 0; k < 1440; ++k) {
    double a = k, b = k + 1;
    const double fa = f(a), fb = f(b);
    if ((fa < 0) == (fb < 0)) continue;
    for (int i = 0; i < 40; ++i) {
      const double mid = (a + b) / 2;
      if ((f(mid) < 0) == (fa < 0))
        a = mid;
      else
        b = mid;
    }
    out.push_back({fa < 0, a, MoonAltAz(jd0 + a / 1440.0, lat, lonW).zn});
  }
  return out;
}

PlannerInputs Place(int day, int month, const char *year, const char *lat, const char *lon,
                    const char *zdh) {
  PlannerInputs in;
  in.Date = {std::to_string(day), month, year};
  in.LDeg = lat;
  in.LoDeg = lon;
  in.Zone = ZoneOption::Manual;
  in.ZDh = zdh;
  return in;
}

}  // namespace

TEST(MoonRiseSet, AgreesWithAnIndependentMoonThroughAMonth) {
  // 40 N 74 W on zone +5, January 2025: every rise and set, its time and upper-limb azimuth.
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    PlannerState s;
    const MoonDataResult r = MoonData(s, Place(day, 1, "2025", "40", "74", "+5"), false);
    const std::vector<Crossing> ref = IndependentEvents(2025, 1, day, 5, 40, 74);
    ASSERT_EQ(r.Events.size(), ref.size());
    for (std::size_t k = 0; k < ref.size(); ++k) {
      EXPECT_EQ(r.Events[k].Rise, ref[k].rise);
      EXPECT_NEAR(r.Events[k].ZoneMinutes, ref[k].minutes, 2.5);
      EXPECT_NEAR(r.Events[k].ZnLimb, ref[k].zn, 1.0);
    }
  }
}

TEST(MoonRiseSet, PrintedLineAndNotes) {
  struct Case {
    int day, month;
    const char *lat;
    std::vector<std::pair<int, std::string>> texts;  // x, text
  };
  const Case cases[] = {
      // A rise and no set: the note takes the second place.
      {6,
       1,
       "40",
       {{30, "Moonrise at ZT 1115, Zn 082.4\u00B0"},
        {2650, "No moonset this date."},
        {8100, "Moon 47% illuminated, waxing"}}},
      // A set and no rise.
      {21,
       1,
       "40",
       {{30, "Moonset at ZT 1049, Zn 251.9\u00B0"},
        {2650, "No moonrise this date."},
        {8100, "Moon 51% illuminated, waning"}}},
      // A set, then a rise.
      {12,
       2,
       "40",
       {{30, "Moonset at ZT 0708, Zn 291.7\u00B0"},
        {2650, "Moonrise at ZT 1742, Zn 071.3\u00B0"},
        {8100, "Moon 100% illuminated, waning"}}},
      // 70 N: the Moon circumpolar near full, and below the horizon all day near new.
      {10, 1, "70", {{30, "Moon up all day."}, {8100, "Moon 88% illuminated, waxing"}}},
      {25, 1, "70", {{30, "Moon down all day."}, {8100, "Moon 16% illuminated, waning"}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + " " + c.lat);
    PlannerState s;
    const MoonDataResult r = MoonData(s, Place(c.day, c.month, "2025", c.lat, "74", "+5"), false);
    ASSERT_EQ(r.Texts.size(), c.texts.size());
    for (std::size_t k = 0; k < c.texts.size(); ++k) {
      EXPECT_EQ(r.Texts[k].X, c.texts[k].first);
      EXPECT_EQ(r.Texts[k].Y, kMoonLineY);
      EXPECT_FALSE(r.Texts[k].NextLine);
      EXPECT_EQ(r.Texts[k].Text, c.texts[k].second);
    }
  }
}

TEST(MoonRiseSet, CentreAzimuthOption) {
  PlannerInputs in = Place(12, 2, "2025", "40", "74", "+5");
  in.CenterZn = true;
  PlannerState s;
  const MoonDataResult r = MoonData(s, in, false);
  ASSERT_EQ(r.Events.size(), 2u);
  for (const MoonEvent &e : r.Events) {
    // The centre on the visible horizon lies a fraction of a degree from the upper limb's
    // point, toward the pole of the hemisphere the Moon's declination is in.
    EXPECT_NEAR(e.ZnCenter, e.ZnLimb, 1.0);
    EXPECT_EQ(e.ZnCenter * 10, std::round(e.ZnCenter * 10));
  }
  EXPECT_NE(r.Texts[0].Text.find(", Zn "), std::string::npos);
  char zn[16];
  std::snprintf(zn, sizeof zn, "%05.1f", r.Events[0].ZnCenter);
  EXPECT_NE(r.Texts[0].Text.find(zn), std::string::npos);
}

TEST(MoonRiseSet, ApproximateMethodCorrectsGreenwichTimesByLongitude) {
  // 70 W on zone +5: the Greenwich-meridian times less 20 minutes.
  PlannerState g, a;
  const MoonDataResult greenwich = MoonData(g, Place(6, 1, "2025", "40", "0", "0"), false);
  const MoonDataResult approx = MoonData(a, Place(6, 1, "2025", "40", "70", "+5"), true);
  ASSERT_EQ(greenwich.Events.size(), approx.Events.size());
  ASSERT_FALSE(approx.Events.empty());
  for (std::size_t k = 0; k < approx.Events.size(); ++k)
    EXPECT_EQ(approx.Events[k].ZoneMinutes, greenwich.Events[k].ZoneMinutes - 20);
}

TEST(MoonRiseSet, ApproximateEventsCarriedAcrossMidnight) {
  // 40 N. At 82 W on zone +5 the Greenwich-meridian times are 28 minutes later: the rise at
  // 2341 on the Greenwich 18 February is 0009 on the 19th, and is printed there alone. At 45 W
  // they are two hours earlier: the Greenwich rise of 22 January at 0051 is 2251 on the 21st,
  // that of the 23rd at 0154 is 2354 on the 22nd, and the 23rd has none.
  struct Case {
    int day, month;
    const char *lon;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {18, 2, "82", {"Moonset at ZT 0941, Zn 248.9\u00B0", "No moonrise this date."}},
      {19, 2, "82", {"Moonrise at ZT 0009, Zn 114.8\u00B0", "Moonset at ZT 1006, Zn 242.7\u00B0"}},
      {21, 1, "45", {"Moonset at ZT 0849, Zn 253.3\u00B0", "Moonrise at ZT 2251, Zn 110.6\u00B0"}},
      {22, 1, "45", {"Moonset at ZT 0912, Zn 246.5\u00B0", "Moonrise at ZT 2354, Zn 117.0\u00B0"}},
      {23, 1, "45", {"Moonset at ZT 0939, Zn 240.7\u00B0", "No moonrise this date."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + " " + c.lon);
    PlannerState s;
    const MoonDataResult r = MoonData(s, Place(c.day, c.month, "2025", "40", c.lon, "+5"), true);
    ASSERT_EQ(r.Texts.size(), c.texts.size() + 1);
    for (std::size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(r.Texts[k].Text, c.texts[k]);
  }
}

namespace {

// A place typed as it is in the window: latitude in whole minutes (north positive), longitude
// in tenths of a minute (west positive), zone description in minutes (hours and "30" or "45").
PlannerInputs TypedPlace(std::chrono::sys_days date, int latMinutes, int lonTenths, int zdMinutes,
                         bool dst) {
  const std::chrono::year_month_day ymd{date};
  PlannerInputs in;
  in.Date = {std::to_string(static_cast<unsigned>(ymd.day())),
             static_cast<int>(static_cast<unsigned>(ymd.month())),
             std::to_string(static_cast<int>(ymd.year()))};
  in.LDeg = std::to_string(std::abs(latMinutes) / 60);
  in.LMin = std::to_string(std::abs(latMinutes) % 60);
  in.L = latMinutes < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
  in.LoDeg = std::to_string(std::abs(lonTenths) / 600);
  char lonMin[16];
  std::snprintf(lonMin, sizeof lonMin, "%.1f", (std::abs(lonTenths) % 600) / 10.0);
  in.LoMin = lonMin;
  in.Lo = lonTenths < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
  in.Zone = ZoneOption::Manual;
  in.ZDh = (zdMinutes < 0 ? "-" : "+") + std::to_string(std::abs(zdMinutes) / 60);
  const int zm = std::abs(zdMinutes) % 60;
  in.ZDm = zm == 0 ? "00" : std::to_string(zm);
  in.DST = dst;
  return in;
}

}  // namespace

TEST(MoonRiseSet, ApproximateEventsLandOnceOnTheDateOfTheirZoneTime) {
  // Seeded runs of consecutive dates at longitudes either side of the zone meridian, on the
  // longitude's own zone or up to three hours off (some half-hour zones), a quarter of them with
  // daylight saving, and half placed so that an event of the Greenwich day lands within half a
  // minute of a zone midnight (their zones up to about four hours off). The approximate events are
  // those of the Greenwich-meridian search of every Greenwich day (each printed whole by the run at
  // 0 on zone 0, where the correction is nothing), corrected here by 4 (15 ZD - Lo) minutes to the
  // nearest minute and the daylight-saving hour: over the run each is printed once, on the date its
  // unrounded zone time falls on, and nothing else is. A date without an event says whether the
  // Moon is up by the last event before it.
  using std::chrono::days;
  using std::chrono::sys_days;
  constexpr int kDates = 5;
  struct GreenwichEvent {
    MoonEvent ev;
    int day;         // Greenwich day from the run's first date
    double minutes;  // 60 (C + z), unrounded
    int printed;     // its minutes to the minute, 1440 in the day's last half minute
  };
  wtest::Seeded g(19022025);
  int carriedOn = 0, carriedBack = 0, nearMidnight = 0, allDay = 0, offZone = 0, total = 0;
  for (int k = 0; k < 400; ++k) {
    const int year = 1950 + g(100), month = 1 + g(12);
    const sys_days first{std::chrono::year_month_day{
        std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
        std::chrono::day{1 + static_cast<unsigned>(g(28))}}};
    const int latMinutes = g(2 * 72 * 60 + 1) - 72 * 60;
    const bool dst = k % 4 == 3;
    std::vector<GreenwichEvent> gw;
    for (int j = -2; j <= kDates + 1; ++j) {
      PlannerState s;
      const MoonDataResult r =
          MoonData(s, TypedPlace(first + days{j}, latMinutes, 0, 0, false), true);
      for (const MoonEvent &e : r.Events) {
        const double m = 60.0 * (e.Hour + e.Fraction);
        gw.push_back({e, j, m, e.ZoneMinutes});
      }
    }
    int zdMinutes = 0, lonTenths = 0;
    std::vector<const GreenwichEvent *> nearEnds;
    for (const GreenwichEvent &e : gw) {
      const int boundary = e.day + (e.minutes < 720 ? 0 : 1);
      if (std::min(e.minutes, 1440 - e.minutes) <= 200 && boundary >= 1 && boundary < kDates)
        nearEnds.push_back(&e);
    }
    if (k % 2 == 1 && !nearEnds.empty()) {
      // The correction that puts this event on a zone midnight, to the minute.
      const GreenwichEvent &e = *nearEnds[g(static_cast<int>(nearEnds.size()))];
      const int boundary = e.day + (e.minutes < 720 ? 0 : 1);
      const int correction =
          (dst ? 60 : 0) - (1440 * (boundary - e.day) - static_cast<int>(std::lround(e.minutes)));
      const int zd = g(25) - 12;
      lonTenths = 9000 * zd - 150 * correction;  // 15 ZD - correction / 4 degrees
      if (std::abs(lonTenths) > 108000) continue;
      zdMinutes = 60 * zd;
    } else {
      lonTenths = g(216001) - 108000;
      if ((lonTenths % 150 + 150) % 150 == 75) continue;  // a correction of exactly half a minute
      const int own = static_cast<int>(std::lround(lonTenths / 9000.0));
      const int zd = std::clamp(own + (k % 3 == 0 ? 0 : g(7) - 3), -12, 12);
      zdMinutes = 60 * zd + (k % 5 == 1 && zd != 0 ? (zd < 0 ? -30 : 30) : 0);
    }
    // The longitude correction in whole minutes, and the minutes added to a Greenwich time to
    // give the zone time of its Greenwich day.
    const int correction = static_cast<int>(std::floor(zdMinutes - lonTenths / 150.0 + 0.5));
    const int offset = (dst ? 60 : 0) - correction;
    if (std::abs(correction) >= 60) ++offZone;
    char trace[128];
    std::snprintf(trace, sizeof trace, "%d-%d first date, L %d' Lo(W) %.1f' ZD %dm%s correction %d",
                  year, month, latMinutes, lonTenths / 10.0, zdMinutes, dst ? " DST" : "",
                  correction);
    SCOPED_TRACE(trace);
    struct Expected {
      const GreenwichEvent *g;
      int minutes;
    };
    std::vector<Expected> want[kDates];
    for (const GreenwichEvent &e : gw) {
      const double at = 1440.0 * e.day + e.minutes + offset;
      const int date = static_cast<int>(std::floor(at / 1440.0));
      if (date < 0 || date >= kDates) continue;
      want[date].push_back({&e, e.printed + 1440 * (e.day - date) + offset});
      ++total;
      if (date > e.day) ++carriedOn;
      if (date < e.day) ++carriedBack;
      if (std::fabs(at - 1440.0 * std::lround(at / 1440.0)) < 0.5) ++nearMidnight;
    }
    for (int date = 0; date < kDates; ++date) {
      SCOPED_TRACE(date);
      PlannerState s;
      const MoonDataResult r =
          MoonData(s, TypedPlace(first + days{date}, latMinutes, lonTenths, zdMinutes, dst), true);
      ASSERT_EQ(r.Events.size(), want[date].size());
      bool rise = false, set = false;
      for (std::size_t e = 0; e < want[date].size(); ++e) {
        const MoonEvent &ev = r.Events[e], &w = want[date][e].g->ev;
        EXPECT_EQ(ev.Rise, w.Rise);
        EXPECT_EQ(ev.Hour, w.Hour);
        EXPECT_EQ(ev.Fraction, w.Fraction);
        EXPECT_EQ(ev.ZnLimb, w.ZnLimb);
        const int n = want[date][e].minutes;
        EXPECT_EQ(ev.ZoneMinutes, n);
        char text[64];
        std::snprintf(text, sizeof text, "%s at ZT %02d%02d, Zn %05.1f\u00B0",
                      w.Rise ? "Moonrise" : "Moonset", n / 60, n % 60, w.ZnLimb);
        EXPECT_EQ(r.Texts[e].Text, text);
        (w.Rise ? rise : set) = true;
      }
      if (!want[date].empty()) {
        EXPECT_EQ(r.Note, !rise ? "No moonrise this date." : !set ? "No moonset this date." : "");
        continue;
      }
      // Up or down all day: the last event before the date, or else the first after it.
      const GreenwichEvent *before = nullptr, *after = nullptr;
      for (const GreenwichEvent &e : gw) {
        const double at = 1440.0 * e.day + e.minutes + offset;
        if (at < 1440.0 * date) before = &e;
        if (at >= 1440.0 * (date + 1) && after == nullptr) after = &e;
      }
      if (before == nullptr && after == nullptr) continue;
      const bool up = before != nullptr ? before->ev.Rise : !after->ev.Rise;
      EXPECT_EQ(r.Note, up ? "Moon up all day." : "Moon down all day.");
      ++allDay;
    }
  }
  EXPECT_GE(carriedOn, 100) << total;
  EXPECT_GE(carriedBack, 100) << total;
  EXPECT_GE(nearMidnight, 50) << total;
  EXPECT_GE(allDay, 10) << total;
  EXPECT_GE(offZone, 100) << total;
}

TEST(MoonRiseSet, ApproximateTimesKeepDaylightSaving) {
  // 15 July 2024, 40 N 74 W, zone +5 with daylight saving: both methods print the table's zone
  // time. The approximate set at 0036 is the set of 14 July at 2336 standard time.
  struct Case {
    bool approximate;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {false, {"Moonset at ZT 0041", "Moonrise at ZT 1510"}},
      {true, {"Moonset at ZT 0036", "Moonrise at ZT 1456"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.approximate);
    PlannerInputs in = Place(15, 7, "2024", "40", "74", "+5");
    in.DST = true;
    PlannerState s;
    const MoonDataResult r = MoonData(s, in, c.approximate);
    ASSERT_EQ(r.Events.size(), c.texts.size());
    for (std::size_t k = 0; k < c.texts.size(); ++k)
      EXPECT_EQ(r.Texts[k].Text.substr(0, c.texts[k].size()), c.texts[k]);
    EXPECT_EQ(r.Note, "");
  }

  // Seeded dates, latitudes, longitudes and zones, daylight saving ticked: the approximate line
  // holds the events of the runs without daylight saving of the date and of the day before,
  // an hour later, that fall on the date, in order. Those runs are made on the zone's meridian,
  // where the correction is nothing and every event of the Greenwich day is printed; the
  // longitude's correction, four minutes a degree, is applied here (it may carry an event of
  // the day before past its midnight, or one of the date before its 0000).
  wtest::Seeded g(20240715);
  int fromDayBefore = 0, beforeStandardMidnight = 0;
  for (int k = 0; k < 1000; ++k) {
    const int year = 1950 + g(80), month = 1 + g(12);
    const int day = 1 + g(28);
    const int lat = g(121) - 60;
    const int zd = g(25) - 12;
    // Up to 2 degrees either way of the zone's meridian, and for a third of them 15.
    const double lonW = 15.0 * zd + (k % 3 == 0 ? 15.0 : 2.0) * ((g(2001) - 1000) / 1000.0);
    if (std::fabs(lonW) > 180.0) continue;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    const std::chrono::year_month_day before{std::chrono::sys_days{date} - std::chrono::days{1}};
    auto place = [&](const std::chrono::year_month_day &ymd, double lon) {
      PlannerInputs in = Place(static_cast<int>(static_cast<unsigned>(ymd.day())),
                               static_cast<int>(static_cast<unsigned>(ymd.month())),
                               std::to_string(static_cast<int>(ymd.year())).c_str(),
                               std::to_string(std::abs(lat)).c_str(),
                               std::to_string(static_cast<int>(std::fabs(lon))).c_str(),
                               ((zd < 0 ? "-" : "+") + std::to_string(std::abs(zd))).c_str());
      char lonMin[16];
      std::snprintf(lonMin, sizeof lonMin, "%.1f",
                    60.0 * (std::fabs(lon) - std::floor(std::fabs(lon))));
      in.LoMin = lonMin;
      in.L = lat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
      in.Lo = lon < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
      return in;
    };
    PlannerInputs in = place(date, lonW);
    // The longitude as typed, to the tenth of a minute, and its correction in whole minutes.
    const double typed =
        (lonW < 0 ? -1 : 1) * (std::floor(std::fabs(lonW)) + std::stod(in.LoMin) / 60.0);
    const int shift = static_cast<int>(std::floor(4.0 * (15.0 * zd - typed) + 0.5));
    in.DST = true;
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                 " L " + std::to_string(lat) + " Lo(W) " + std::to_string(typed) + " ZD " +
                 std::to_string(zd));
    struct Expected {
      bool rise;
      int minutes;
      double zn;
    };
    std::vector<Expected> want;
    const std::chrono::year_month_day days[2] = {before, date};
    for (int b = 0; b < 2; ++b) {
      PlannerState gs;
      const MoonDataResult gw = MoonData(gs, place(days[b], 15.0 * zd), true);
      for (const MoonEvent &e : gw.Events) {
        const double at = 60.0 * (e.Hour + e.Fraction) - shift + 60 - (b == 0 ? 1440 : 0);
        if (at < 0 || at >= 1440) continue;
        want.push_back({e.Rise, e.ZoneMinutes - shift + 60 - (b == 0 ? 1440 : 0), e.ZnLimb});
        if (b == 0) ++fromDayBefore;
        if (b == 1 && at < 60) ++beforeStandardMidnight;
      }
    }
    PlannerState s;
    const MoonDataResult r = MoonData(s, in, true);
    ASSERT_EQ(r.Events.size(), want.size());
    bool rise = false, set = false;
    for (std::size_t e = 0; e < want.size(); ++e) {
      const MoonEvent &ev = r.Events[e];
      EXPECT_EQ(ev.Rise, want[e].rise);
      EXPECT_EQ(ev.ZoneMinutes, want[e].minutes);
      EXPECT_EQ(ev.ZnLimb, want[e].zn);
      char text[64];
      std::snprintf(text, sizeof text, "%s at ZT %02d%02d, Zn %05.1f\u00B0",
                    want[e].rise ? "Moonrise" : "Moonset", want[e].minutes / 60,
                    want[e].minutes % 60, want[e].zn);
      EXPECT_EQ(r.Texts[e].Text, text);
      (want[e].rise ? rise : set) = true;
    }
    if (!want.empty()) {
      EXPECT_EQ(r.Note, !rise ? "No moonrise this date." : !set ? "No moonset this date." : "");
    }
  }
  EXPECT_GE(fromDayBefore, 20) << beforeStandardMidnight;
  EXPECT_GE(beforeStandardMidnight, 5) << fromDayBefore;
}

namespace {

// Rise and set found here from the same low-precision Moon, evaluated at each instant (no
// interpolation over the day), with the standard sidereal time: zone minutes of the day.
std::vector<Crossing> SeriesEvents(int y, int m, int d, double zd, double lat, double lonW) {
  const double d0 = wtest::JulianDay0h(y, m, d) - 2451545.0 + zd / 24.0;
  const double cosZ0 = std::cos((90.567 - 41.685 / MoonLowPrecision(d0 + 0.5).Dist) * kMoonRad);
  const double p = lat * kMoonRad;
  auto V = [&](double min) {
    const double dd = d0 + min / 1440.0;
    const MoonSample ms = MoonLowPrecision(dd);
    const double H = (280.46061837 + 360.98564736629 * dd - lonW) * kMoonRad - ms.RA;
    return std::sin(p) * std::sin(ms.Dec) + std::cos(p) * std::cos(ms.Dec) * std::cos(H) - cosZ0;
  };
  std::vector<Crossing> out;
  for (int k = 0; k < 1440; ++k) {
    double a = k, b = k + 1;
    const double fa = V(a);
    if ((fa < 0) == (V(b) < 0)) continue;
    for (int i = 0; i < 40; ++i) {
      const double mid = (a + b) / 2;
      ((V(mid) < 0) == (fa < 0) ? a : b) = mid;
    }
    out.push_back({fa < 0, a, 0});
  }
  return out;
}

}  // namespace

TEST(MoonRiseSet, AnEventInTheDaysLastHalfMinutePrints2400) {
  // 21 Dec 2020, 40 N 74 W, zone +5: the Moon sets 20 seconds before midnight; the set is of
  // this day and prints 2400.
  {
    const PlannerInputs in = Place(21, 12, "2020", "40", "74", "+5");
    PlannerState s;
    const MoonDataResult r = MoonData(s, in, false);
    ASSERT_EQ(r.Events.size(), 2u);
    EXPECT_EQ(r.Events[1].ZoneMinutes, 1440);
    EXPECT_EQ(r.Texts[1].Text, "Moonset at ZT 2400, Zn 265.4\u00B0");
  }
  // A seeded spread of dates, latitudes and zones, both methods, the longitude chosen to put an
  // event anywhere in the day or in its last half minute: every printed time lies within a
  // minute of the event found here, and one in the last half minute is 2400.
  wtest::Seeded g(60203);
  int lastHalfMinute = 0, approxLast = 0;
  for (int k = 0; k < 120; ++k) {
    const int year = 1990 + g(40), month = 1 + g(12);
    const int day = 1 + g(28);
    const double lat = (g(1200) - 600) / 10.0;
    const int zd = g(25) - 12;
    const bool approximate = k % 3 == 2;
    const double want = k % 2 == 0 ? 1439.6 + g(1000) / 3000.0 : g(144000) / 100.0;
    std::vector<Crossing> ref;
    double lonW = 15.0 * zd;
    if (approximate) {
      // Greenwich times less a whole number of minutes: those of the Greenwich day, and of the
      // day before and after, that the correction brings onto the date.
      const std::vector<Crossing> gw = SeriesEvents(year, month, day, 0, lat, 0);
      if (gw.empty()) continue;
      const int shift =
          static_cast<int>(std::lround(gw[g(static_cast<int>(gw.size()))].minutes - want));
      lonW = 15.0 * zd - shift / 4.0;
      if (std::fabs(lonW) > 180.0) continue;
      for (int dayOff = -1; dayOff <= 1; ++dayOff)
        for (const Crossing &c : SeriesEvents(year, month, day, 24.0 * dayOff, lat, 0)) {
          const double at = c.minutes + 1440.0 * dayOff - shift;
          if (at >= 0 && at < 1440) ref.push_back({c.rise, at, 0});
        }
    } else {
      for (int pass = 0; pass < 3; ++pass) {
        const std::vector<Crossing> ev = SeriesEvents(year, month, day, zd, lat, lonW);
        if (ev.empty()) break;
        const Crossing *near = &ev[0];
        for (const Crossing &c : ev)
          if (std::fabs(c.minutes - want) < std::fabs(near->minutes - want)) near = &c;
        // Later by about four minutes and a seventh a degree west.
        lonW = std::remainder(lonW + (want - near->minutes) / 4.14, 360.0);
      }
    }
    // The longitude as typed, to 0.0001 minute.
    char lonMin[16];
    std::snprintf(lonMin, sizeof lonMin, "%.4f",
                  60.0 * (std::fabs(lonW) - std::floor(std::fabs(lonW))));
    const double lonTyped =
        (lonW < 0 ? -1 : 1) * (std::floor(std::fabs(lonW)) + std::stod(lonMin) / 60.0);
    if (!approximate) ref = SeriesEvents(year, month, day, zd, lat, lonTyped);
    PlannerInputs in = Place(day, month, std::to_string(year).c_str(),
                             std::to_string(static_cast<int>(std::fabs(lat))).c_str(),
                             std::to_string(static_cast<int>(std::fabs(lonW))).c_str(),
                             ((zd < 0 ? "-" : "+") + std::to_string(std::abs(zd))).c_str());
    in.LMin = std::to_string(std::lround(std::fabs(lat) * 10) % 10 * 6);
    in.LoMin = lonMin;
    in.L = lat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
    in.Lo = lonW < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                 " L " + std::to_string(lat) + " Lo(W) " + std::to_string(lonTyped) + " ZD " +
                 std::to_string(zd) + (approximate ? " approximate" : ""));
    PlannerState s;
    const MoonDataResult r = MoonData(s, in, approximate);
    ASSERT_EQ(r.Events.size(), ref.size());
    for (std::size_t e = 0; e < ref.size(); ++e) {
      const MoonEvent &ev = r.Events[e];
      EXPECT_EQ(ev.Rise, ref[e].rise);
      EXPECT_GE(ev.ZoneMinutes, 0);
      EXPECT_LE(ev.ZoneMinutes, 1440);
      EXPECT_NEAR(ev.ZoneMinutes, ref[e].minutes, 1.0);
      char hhmm[32];
      std::snprintf(hhmm, sizeof hhmm, "%02d%02d", ev.ZoneMinutes / 60, ev.ZoneMinutes % 60);
      EXPECT_NE(r.Texts[e].Text.find(std::string("at ZT ") + hhmm + ","), std::string::npos)
          << r.Texts[e].Text;
      if (ref[e].minutes > 1439.6 && ref[e].minutes < 1439.95) {
        ++(approximate ? approxLast : lastHalfMinute);
        EXPECT_EQ(ev.ZoneMinutes, 1440);
      }
    }
  }
  EXPECT_GE(lastHalfMinute, 15);
  EXPECT_GE(approxLast, 3);
}

namespace {

// The Moon of one searched day by the method's own rule: the short series at the day's start,
// noon and end, interpolated through the day, the day's sidereal time at its start and its
// horizon term from the noon distance. The day starts at day count d plus the zone fraction.
struct MethodDay {
  double theta0 = 0, cosZ0 = 0;
  MoonSample m[3];
};

MethodDay WorkDay(double d, double zoneFraction, double longitudeFraction) {
  MethodDay w;
  w.theta0 = LocalSiderealTime(d, zoneFraction, longitudeFraction);
  for (int k = 0; k < 3; ++k) w.m[k] = MoonLowPrecision(d + zoneFraction + 0.5 * k);
  if (!(w.m[1].RA > w.m[0].RA)) w.m[1].RA += 2 * kPi;
  if (!(w.m[2].RA > w.m[1].RA)) w.m[2].RA += 2 * kPi;
  w.cosZ0 = std::cos((90.567 - 41.685 / w.m[1].Dist) * kMoonRad);
  return w;
}

constexpr double kSiderealPerHour = 15.0 * 1.0027379 * kMoonRad;

// The declination and hour angle at hour t (0 to 24) of the day.
std::pair<double, double> DecAndHourAngle(const MethodDay &w, double t) {
  const double p = t / 24.0;
  const double ra = Interpolate3(w.m[0].RA, w.m[1].RA, w.m[2].RA, p);
  return {Interpolate3(w.m[0].Dec, w.m[1].Dec, w.m[2].Dec, p),
          w.theta0 + t * kSiderealPerHour - ra};
}

double Altitude(const MethodDay &w, double lat, double t) {
  const auto [dec, H] = DecAndHourAngle(w, t);
  const double p = lat * kMoonRad;
  return std::sin(p) * std::sin(dec) + std::cos(p) * std::cos(dec) * std::cos(H) - w.cosZ0;
}

struct SeamEvent {
  bool rise;
  double at;  // minutes from 0h of the first searched day, unrounded
  double zn;  // upper limb, degrees
};

// The rises and sets of days[1..] searched one after the other, hour by hour: an hour holds an
// event when the altitude function changes sign from its start to its end, the start of a day
// being the end of the day before (days[0] only ends the first seam). The time is found by
// bisection on the day's interpolated Moon; in a day's first hour that curve is drawn to meet
// the day before's end. Also the altitude function at each hour's end, by minutes.
struct SeamSearch {
  std::vector<SeamEvent> events;
  std::vector<std::pair<double, double>> hourEnds;  // minutes, value
};

SeamSearch SearchDays(const std::vector<MethodDay> &days, double lat) {
  SeamSearch out;
  for (std::size_t j = 1; j < days.size(); ++j) {
    const MethodDay &w = days[j];
    const double seamStep = Altitude(days[j - 1], lat, 24) - Altitude(w, lat, 0);
    for (int h = 0; h < 24; ++h) {
      auto f = [&](double t) {
        return Altitude(w, lat, t) + (h == 0 ? (1.0 - t) * seamStep : 0.0);
      };
      const double v0 = f(h), v2 = f(h + 1);
      out.hourEnds.push_back({1440.0 * (j - 1) + 60.0 * (h + 1), v2});
      if (v0 == 0 || v2 == 0 || (v0 < 0) == (v2 < 0)) continue;
      double a = h, b = h + 1;
      for (int i = 0; i < 50; ++i) {
        const double mid = (a + b) / 2;
        ((f(mid) < 0) == (v0 < 0) ? a : b) = mid;
      }
      const auto [dec, H] = DecAndHourAngle(w, a);
      const double p = lat * kMoonRad;
      double zn =
          std::atan2(-std::cos(dec) * std::sin(H),
                     std::cos(p) * std::sin(dec) - std::sin(p) * std::cos(dec) * std::cos(H)) /
          kMoonRad;
      if (zn < 0) zn += 360.0;
      out.events.push_back({v0 < 0, 1440.0 * (j - 1) + 60.0 * a, zn});
    }
  }
  return out;
}

// A place typed with its minutes to a millionth (the core reads what is typed); north and west
// positive, a manual zone of whole hours.
PlannerInputs SeamPlace(std::chrono::sys_days date, double lat, double lonW, int zd, bool dst) {
  const std::chrono::year_month_day ymd{date};
  PlannerInputs in;
  in.Date = {std::to_string(static_cast<unsigned>(ymd.day())),
             static_cast<int>(static_cast<unsigned>(ymd.month())),
             std::to_string(static_cast<int>(ymd.year()))};
  char minutes[32];
  in.LDeg = std::to_string(static_cast<int>(std::fabs(lat)));
  std::snprintf(minutes, sizeof minutes, "%.6f",
                60.0 * (std::fabs(lat) - std::floor(std::fabs(lat))));
  in.LMin = minutes;
  in.L = lat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
  in.LoDeg = std::to_string(static_cast<int>(std::fabs(lonW)));
  std::snprintf(minutes, sizeof minutes, "%.6f",
                60.0 * (std::fabs(lonW) - std::floor(std::fabs(lonW))));
  in.LoMin = minutes;
  in.Lo = lonW < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
  in.Zone = ZoneOption::Manual;
  in.ZDh = (zd < 0 ? "-" : "+") + std::to_string(std::abs(zd));
  in.DST = dst;
  return in;
}

// The angle as the core reads it back from the typed degrees and minutes.
double Typed(const std::string &deg, const std::string &min, bool negative) {
  const double v = std::stod(deg) + std::stod(min) / 60.0;
  return negative ? -v : v;
}

}  // namespace

TEST(MoonRiseSet, AnEventAtASeamIsPrintedOnceOnTheDateOfItsTime) {
  // Events within a second or two of the seam between two searched days. Approximate method:
  // 37 N 47 W on zone +3, a set a second before Greenwich midnight, 0008 on 9 August 2019 and
  // on no other date; 28 S 69 E on zone -5 with daylight saving, a rise half a second after
  // Greenwich midnight, 0124 on 10 April 2083. Exact method: 4 S 100 W on zone +7, a rise a
  // third of a second after midnight, the 8 January 2029's 0000; 25 S 54 E on zone -4, a set
  // two seconds before midnight, 3 March 2085's 2400 and not the 4th's 0000.
  struct Day {
    int day;
    std::vector<std::string> texts;  // events and notes, not the phase
  };
  struct Case {
    PlannerInputs in;
    bool approximate;
    std::vector<Day> days;
  };
  auto place = [](int month, const char *year, const char *lat, numtext::Hemisphere ns,
                  const char *lon, numtext::Hemisphere ew, const char *zd, bool dst) {
    PlannerInputs in = Place(1, month, year, lat, lon, zd);
    in.L = ns;
    in.Lo = ew;
    in.DST = dst;
    return in;
  };
  using numtext::Hemisphere;
  const Case cases[] = {
      {place(8, "2019", "37", Hemisphere::N, "47", Hemisphere::W, "+3", false),
       true,
       {{8, {"Moonrise at ZT 1328, Zn 109.4\u00B0", "No moonset this date."}},
        {9, {"Moonset at ZT 0008, Zn 248.6\u00B0", "Moonrise at ZT 1431, Zn 113.8\u00B0"}}}},
      {place(4, "2083", "28", Hemisphere::S, "69", Hemisphere::E, "-5", true),
       true,
       {{9, {"Moonrise at ZT 0019, Zn 119.0\u00B0", "Moonset at ZT 1443, Zn 243.1\u00B0"}},
        {10, {"Moonrise at ZT 0124, Zn 115.0\u00B0", "Moonset at ZT 1526, Zn 247.8\u00B0"}}}},
      {place(1, "2029", "4", Hemisphere::S, "100", Hemisphere::W, "+7", false),
       false,
       {{7, {"Moonset at ZT 1141, Zn 257.1\u00B0", "No moonrise this date."}},
        {8, {"Moonrise at ZT 0000, Zn 105.6\u00B0", "Moonset at ZT 1235, Zn 252.1\u00B0"}}}},
      {place(3, "2085", "25", Hemisphere::S, "54", Hemisphere::E, "-4", false),
       false,
       {{3, {"Moonrise at ZT 1318, Zn 062.5\u00B0", "Moonset at ZT 2400, Zn 297.6\u00B0"}},
        {4, {"Moonrise at ZT 1409, Zn 062.8\u00B0", "No moonset this date."}}}},
  };
  for (const Case &c : cases) {
    for (const Day &d : c.days) {
      PlannerInputs in = c.in;
      in.Date.Day = std::to_string(d.day);
      SCOPED_TRACE(in.Date.Year + "-" + std::to_string(in.Date.Month) + "-" + in.Date.Day);
      PlannerState s;
      const MoonDataResult r = MoonData(s, in, c.approximate);
      ASSERT_EQ(r.Texts.size(), d.texts.size() + 1);
      for (std::size_t k = 0; k < d.texts.size(); ++k) EXPECT_EQ(r.Texts[k].Text, d.texts[k]);
    }
  }
}

TEST(MoonRiseSet, SeededSeamsEveryEventOnceByBothMethods) {
  // Three consecutive dates around a seam between two searched days, by both methods: the
  // exact method's zone midnight, the approximate method's Greenwich midnight wherever the
  // longitude correction and daylight saving put it in the zone's day. The place is solved so
  // that a rise or set falls on the seam: for most, in the narrow band where the two days'
  // horizon terms disagree on whether the Moon is up, for the rest up to about a minute either
  // side. Against the Moon worked here by the method's rule, searched day after day: every
  // event is printed once, on the date its time falls on, within the minute, with its upper
  // limb azimuth; a date without a rise (set) says so, and one without either says whether the
  // Moon is up at its end.
  using std::chrono::days;
  using std::chrono::sys_days;
  using std::chrono::year_month_day;
  wtest::Seeded next(590102);
  int cases = 0, nearSeam = 0, datesWithoutBoth = 0;
  for (int k = 0; k < 320; ++k) {
    const bool approximate = k % 2 == 1;
    const int y = 1950 + next(150), m = 1 + next(12), dd = 1 + next(28);
    const sys_days seamDate{year_month_day{std::chrono::year{y},
                                           std::chrono::month{static_cast<unsigned>(m)},
                                           std::chrono::day{static_cast<unsigned>(dd)}}};
    const int zd = next(25) - 12;
    const bool dst = approximate && next(3) == 0;
    const bool band = next(4) != 0;
    const double u = band ? next(0.0, 1.0) : next(-40.0, 40.0);  // between the two terms
    const bool upper = next(2) == 0;
    // The Moon at the seam (the exact method's zone midnight, the approximate method's
    // Greenwich midnight) and the horizon terms of the days before and after it.
    const double d = wtest::JulianDay0h(y, m, dd) - 2451545.0;
    const double zf = approximate ? 0.0 : zd / 24.0;
    const MoonSample moon = MoonLowPrecision(d + zf);
    auto horizon = [](double dist) { return std::cos((90.567 - 41.685 / dist) * kMoonRad); };
    const double before = horizon(MoonLowPrecision(d + zf - 0.5).Dist);
    const double cz = before + u * (horizon(MoonLowPrecision(d + zf + 0.5).Dist) - before);
    const double sd = std::sin(moon.Dec), cd = std::cos(moon.Dec);
    double lat, lonW;
    if (!approximate) {
      // The longitude that puts the Moon's hour angle where the altitude function is cz.
      lat = next(-65.0, 65.0);
      const double p = lat * kMoonRad;
      const double c = (cz - std::sin(p) * sd) / (std::cos(p) * cd);
      if (std::fabs(c) >= 1.0) continue;
      const double H = (upper ? -1.0 : 1.0) * std::acos(c);
      const double turns = (moon.RA + H - LocalSiderealTime(d, zf, 0.0)) / (2 * kPi);
      lonW = std::remainder(-360.0 * (turns - std::floor(turns)), 360.0);
    } else {
      // The latitude at which the Moon's altitude function is cz at Greenwich 0h.
      const double H = LocalSiderealTime(d, 0.0, 0.0) - moon.RA;
      const double R = std::hypot(sd, cd * std::cos(H)), beta = std::atan2(sd, cd * std::cos(H));
      if (std::fabs(cz / R) >= 1.0) continue;
      lat = (beta + (upper ? 1.0 : -1.0) * std::acos(cz / R)) / kMoonRad;
      if (std::fabs(lat) > 65.0) continue;
      // A third on the zone's midnight, the rest up to three hours either side.
      lonW = next(3) == 0 ? 15.0 * zd - (dst ? 15.0 : 0.0) : 15.0 * zd + next(-45.0, 45.0);
      if (std::fabs(lonW) > 180.0) continue;
    }
    const PlannerInputs typed = SeamPlace(seamDate, lat, lonW, zd, dst);
    lat = Typed(typed.LDeg, typed.LMin, typed.L == numtext::Hemisphere::S);
    lonW = Typed(typed.LoDeg, typed.LoMin, typed.Lo == numtext::Hemisphere::E);
    char trace[160];
    std::snprintf(trace, sizeof trace, "%s seam %d-%d-%d L %.8f Lo(W) %.8f ZD %d%s%s",
                  approximate ? "approximate" : "exact", y, m, dd, lat, lonW, zd, dst ? " DST" : "",
                  band ? " in the band" : "");
    SCOPED_TRACE(trace);
    ++cases;
    // The searched days, and the minutes from 0h of the zone date before the seam's to 0h of
    // the first day whose events are searched here.
    std::vector<MethodDay> worked;
    double toZone = 0;
    if (!approximate) {
      for (int j = -2; j <= 1; ++j) worked.push_back(WorkDay(d + j, zf, -lonW / 360.0));
    } else {
      for (int j = -3; j <= 3; ++j) worked.push_back(WorkDay(d + j, 0.0, 0.0));
      const int correction = static_cast<int>(std::floor(4.0 * (15.0 * zd - lonW) + 0.5));
      toZone = -1440.0 + (dst ? 60 : 0) - correction;
    }
    const SeamSearch ref = SearchDays(worked, lat);
    struct Printed {
      MoonEvent ev;
      int date;
      bool matched;
    };
    std::vector<Printed> printed;
    std::vector<MoonDataResult> runs;
    for (int date = 0; date < 3; ++date) {
      PlannerState s;
      runs.push_back(
          MoonData(s, SeamPlace(seamDate + days{date - 1}, lat, lonW, zd, dst), approximate));
      for (const MoonEvent &e : runs.back().Events) printed.push_back({e, date, false});
    }
    constexpr double kTol = 0.05;  // minutes: the hour's parabola against the bisection here
    for (const SeamEvent &e : ref.events) {
      const double at = e.at + toZone;
      if (at < -kTol || at > 3 * 1440.0 + kTol) continue;
      const bool edge = at < kTol || at > 3 * 1440.0 - kTol;
      int found = 0;
      for (Printed &p : printed) {
        const double printedAt = 1440.0 * p.date + p.ev.ZoneMinutes;
        if (p.ev.Rise != e.rise || std::fabs(printedAt - at) > 0.5 + kTol) continue;
        ++found;
        p.matched = true;
        // Owned by the date its time falls on (either, within the tolerance of a midnight).
        const double intoDate = at - 1440.0 * p.date;
        EXPECT_GT(intoDate, -kTol) << e.at;
        EXPECT_LT(intoDate, 1440.0 + kTol) << e.at;
        EXPECT_LE(p.ev.ZoneMinutes, 1440);
        EXPECT_NEAR(std::remainder(p.ev.ZnLimb - e.zn, 360.0), 0.0, 0.3);
      }
      if (!edge) {
        EXPECT_EQ(found, 1) << (e.rise ? "rise at " : "set at ") << at;
      }
      if (std::fabs(at - 1440.0 * std::round(at / 1440.0)) < 1.0 ||
          std::fabs(at - (toZone + 1440.0 * std::round((at - toZone) / 1440.0))) < 1.0)
        ++nearSeam;
    }
    for (const Printed &p : printed)
      EXPECT_TRUE(p.matched) << p.date << " " << (p.ev.Rise ? "rise " : "set ") << p.ev.ZoneMinutes;
    // The notes of each date.
    for (int date = 0; date < 3; ++date) {
      SCOPED_TRACE(date);
      bool rise = false, set = false;
      for (const Printed &p : printed)
        if (p.date == date) (p.ev.Rise ? rise : set) = true;
      std::vector<std::string> want;
      if (!rise && !set) {
        double end = 0;
        for (const auto &[at, v] : ref.hourEnds)
          if (at + toZone > 1440.0 * date && at + toZone <= 1440.0 * (date + 1)) end = v;
        want.push_back(end < 0 ? "Moon down all day." : "Moon up all day.");
        ++datesWithoutBoth;
      } else {
        if (!rise) want.push_back("No moonrise this date.");
        if (!set) want.push_back("No moonset this date.");
      }
      const MoonDataResult &r = runs[static_cast<std::size_t>(date)];
      ASSERT_EQ(r.Texts.size(), r.Events.size() + want.size() + 1);
      for (std::size_t n = 0; n < want.size(); ++n)
        EXPECT_EQ(r.Texts[r.Events.size() + n].Text, want[n]);
    }
  }
  EXPECT_GE(cases, 150);
  EXPECT_GE(nearSeam, 150);
  EXPECT_GE(datesWithoutBoth, 3);
}

TEST(MoonRiseSet, LatitudeLimitAndInvalidDate) {
  struct Case {
    const char *deg, *min;
    bool searched;
  };
  const Case cases[] = {{"89", "0", true}, {"89", "0.6", false}, {"90", "", false}};
  for (const Case &c : cases) {
    PlannerInputs in = Place(10, 1, "2025", c.deg, "74", "+5");
    in.LMin = c.min;
    PlannerState s;
    const MoonDataResult r = MoonData(s, in, false);
    EXPECT_EQ(r.Searched, c.searched) << c.deg << " " << c.min;
    if (!c.searched) {
      ASSERT_EQ(r.Texts.size(), 1u);
      EXPECT_EQ(r.Texts[0].X, kMoonPhaseX);
    }
  }
  PlannerState s;
  const MoonDataResult bad = MoonData(s, Place(31, 2, "2025", "40", "74", "+5"), false);
  EXPECT_FALSE(bad.Printed);
  EXPECT_TRUE(bad.Texts.empty());
  EXPECT_FALSE(s.Inst.DateInvalidFlag);
}

TEST(MoonPhase, PercentAndWaxingAgainstTheElongation) {
  // Illuminated fraction (1 - cos elongation)/2 from the independent Moon and a mean Sun at
  // 1200 zone time; waxing while the elongation grows.
  for (int day = 1; day <= 28; day += 3) {
    SCOPED_TRACE(day);
    PlannerState s;
    const MoonDataResult r = MoonData(s, Place(day, 3, "2025", "40", "74", "+5"), false);
    const double jd = wtest::JulianDay0h(2025, 3, day) + 17.0 / 24.0;
    auto elong = [](double jdx) {
      const double n = jdx - 2451545.0, T = n / 36525.0;
      const double g = (357.528 + 0.9856003 * n) * kMoonRad;
      const double sunL = 280.460 + 0.9856474 * n + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g);
      const double moonL = 218.32 + 481267.881 * T +
                           6.29 * std::sin((135.0 + 477198.87 * T) * kMoonRad) -
                           1.27 * std::sin((259.3 - 413335.36 * T) * kMoonRad) +
                           0.66 * std::sin((235.7 + 890534.22 * T) * kMoonRad);
      return std::remainder(moonL - sunL, 360.0);
    };
    const double e = elong(jd);
    EXPECT_NEAR(r.Percent, 100.0 * (1 - std::cos(e * kMoonRad)) / 2, 2.5);
    EXPECT_EQ(r.Waxing, e > 0);
    EXPECT_EQ(r.Texts.back().Text.rfind("Moon " + std::to_string(r.Percent) + "% illuminated, " +
                                            (r.Waxing ? "waxing" : "waning"),
                                        0),
              0u);
  }
}

TEST(MoonRiseSet, Helpers) {
  EXPECT_DOUBLE_EQ(Interpolate3(1, 4, 9, 0), 1);
  EXPECT_DOUBLE_EQ(Interpolate3(1, 4, 9, 0.5), 4);
  EXPECT_DOUBLE_EQ(Interpolate3(1, 4, 9, 1), 9);
  EXPECT_DOUBLE_EQ(Interpolate3(1, 4, 9, 0.25), 2.25);  // the parabola (1 + 2p)^2
  // Sidereal time at 0h UT of 1 January 2025 on Greenwich: 6h 43m 36s = 100.90 degrees.
  const double theta = LocalSiderealTime(wtest::JulianDay0h(2025, 1, 1) - 2451545.0, 0, 0);
  EXPECT_NEAR(theta / kMoonRad, 100.90, 0.005);
  // 74 W shifts it by 74 degrees.
  const double west =
      LocalSiderealTime(wtest::JulianDay0h(2025, 1, 1) - 2451545.0, 0, -74.0 / 360.0);
  EXPECT_NEAR(std::remainder(theta / kMoonRad - west / kMoonRad, 360.0), 74.0, 1e-9);
}
