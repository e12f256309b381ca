// The zone time of local apparent noon: the GHA method's worksheet, its base hour, the
// increment of time, the zone description's line, and the test of a typed Observed ZT of LAN.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/angles.h"
#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "noon/core/lan_time.h"
#include "noon/core/noon_sight.h"
#include "support/seeded.h"

using namespace noon;

namespace {

NoonInputs Place(const char *day, int month, const char *year, const char *loDeg, const char *loMin,
                 const char *loName, const char *zdh) {
  NoonInputs in;
  in.DayText = day;
  in.Month = month;
  in.YearText = year;
  in.LoDegText = loDeg;
  in.LoMinText = loMin;
  in.LoName = numtext::ParseHemisphere(loName);
  in.ZDhText = zdh;
  return in;
}

std::vector<std::string> LANBox(const NoonInputs &in, NoonState &s) {
  LANTimeCalc(in, s);
  return DisplayLANTime(in, s).Lines;
}

}  // namespace

// Block Island in March: LAN before noon, so the 12:00 base wraps and 11:00 (16 UT) is taken.
TEST(LANTime, WorksheetOfAMorningNoon) {
  NoonState s;
  const auto lines = LANBox(Place("15", 3, "2024", "71", "15.3", "W ", "+5"), s);
  const std::vector<std::string> expected = {
      "         TIME OF LAN",           "           LoW    71°15.3'", "  GHA Sun 16 h    57°49.4'",
      "GHA Difference    13°25.9'",     "                m 53 s 44",  "     UT of LAN   16-53-44",
      "          ZD(+)   5      (rev)", "     ZT of LAN   11-53-44",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(LANTimeText(s), "115344");
  EXPECT_EQ(s.LAN.LANBaseUTHour, 16);
  EXPECT_EQ(DisplayLANTime(Place("15", 3, "2024", "71", "15.3", "W ", "+5"), s).TopTwips, 2400);
}

// LAN after noon keeps the 12:00 base: the first difference lies below 15 degrees.
TEST(LANTime, AnAfternoonNoonKeepsTheNoonBase) {
  NoonState s;
  LANTimeCalc(Place("15", 3, "2024", "78", "30.0", "W ", "+5"), s);
  EXPECT_EQ(s.LAN.LANBaseUTHour, 17);
  EXPECT_LT(s.LAN.GHADifference, 15);
  DisplayLANTime(Place("15", 3, "2024", "78", "30.0", "W ", "+5"), s);
  EXPECT_EQ(s.LAN.LANZTh, 12);
}

// Longitude 0°00.0': named E its LAN GHA is 360°, printed after the prefix without a blank;
// named W it is 0°.
TEST(LANTime, PrimeMeridianNamedEastOrWest) {
  NoonState s;
  auto east = LANBox(Place("21", 6, "2025", "0", "0", "E ", "+0"), s);
  EXPECT_EQ(east[1], "    360° - LoE   360°00.0'");
  EXPECT_DOUBLE_EQ(s.LAN.LANGHA, 360);
  auto west = LANBox(Place("21", 6, "2025", "0", "0", "W ", "+0"), s);
  EXPECT_EQ(west[1], "           LoW     0°00.0'");
  EXPECT_EQ(east.back(), west.back());  // the same ZT of LAN
}

// 360 less an east longitude typed with hundredths of a minute: the LAN GHA whose minutes print
// as 60.0 is the next degree. Each line against 360 less the longitude, rounded half up to 0.1'
// in whole tenths of a minute here.
TEST(LANTime, LanGHAWhoseMinutesPrintAsSixtyCarries) {
  struct Case {
    const char *loDeg, *loMin;
    long long loHundredths;  // the longitude in hundredths of a minute
  };
  const Case cases[] = {{"75", "0.04", 75 * 6000 + 4},
                        {"120", ".03", 120 * 6000 + 3},
                        {"75", "0.06", 75 * 6000 + 6},
                        {"0", ".04", 4}};
  for (const Case &c : cases) {
    NoonState s;
    const auto lines = LANBox(Place("15", 3, "2024", c.loDeg, c.loMin, "E ", "-5"), s);
    const long long ghaHundredths = 360LL * 6000 - c.loHundredths;
    const long long tenths = (ghaHundredths + 5) / 10;  // half up, never negative
    char expected[64];
    std::snprintf(expected, sizeof expected, "    360° - LoE   %3lld°%02lld.%lld'", tenths / 600,
                  tenths % 600 / 10, tenths % 10);
    EXPECT_EQ(lines[1], expected) << c.loDeg << " " << c.loMin;
    EXPECT_EQ(lines[1].find("°60"), std::string::npos);
  }
}

// The increment of time from the rounded GHA difference: 1°14.9' is 4 min 59.6 s, the later
// second taken, and 60 seconds are never printed.
struct IncrementCase {
  double diffDeg, diffMin;
  const char *line5, *ut;
};
const IncrementCase kIncrements[] = {
    {1, 14.9, "                m 05 s 00", "     UT of LAN   17-05-00"},
    {0, 0.0, "                m 00 s 00", "     UT of LAN   17-00-00"},
};

TEST(LANTime, IncrementOfTimeRoundsToTheLaterSecond) {
  NoonInputs in = Place("15", 3, "2024", "75", "", "W ", "+5");
  for (const IncrementCase &c : kIncrements) {
    NoonState s;
    s.LAN.GHADifference = c.diffDeg + c.diffMin / 60;
    s.LAN.LANBaseUTHour = 17;
    const auto lines = DisplayLANTime(in, s).Lines;
    EXPECT_EQ(lines[4], c.line5) << c.diffDeg << " " << c.diffMin;
    EXPECT_EQ(lines[5], c.ut);
  }
  // 14°59.9' is 59 min 59.6 s, past the table's last second but short of the next hour, which
  // the base hour has not reached: 59 min 59 s, never 60 minutes.
  NoonState s;
  s.LAN.GHADifference = 14 + 59.9 / 60;
  s.LAN.LANBaseUTHour = 16;
  const auto lines = DisplayLANTime(in, s).Lines;
  EXPECT_EQ(lines[4], "                m 59 s 59");
  EXPECT_EQ(lines[5], "     UT of LAN   16-59-59");
  EXPECT_EQ(lines[7], "     ZT of LAN   11-59-59");
}

// LAN within a second of a whole UT hour, where the Sun's hourly change of GHA passes 15
// degrees: the base is the last hour LAN has reached, the difference lies from 0 to 15 degrees,
// and the minutes and seconds stay below 60 (the worked transits: 07:00:00.3, 13:00:00.1,
// 12:59:59.5, 06:59:59.1).
struct HourEdgeCase {
  const char *day;
  int month;
  const char *year, *loDeg, *loMin, *loName;
  const char *ghaLine, *diffLine, *line5, *ut, *zt;
};
const HourEdgeCase kHourEdges[] = {
    {"18", 3, "2020", "76", "59.7", "E ", "  GHA Sun 07 h   283°00.3'",
     "GHA Difference     0°00.0'", "                m 00 s 00", "07-00-00", "12-00-00"},
    {"27", 10, "1996", "19", "02.3", "W ", "  GHA Sun 13 h    19°02.3'",
     "GHA Difference     0°00.0'", "                m 00 s 00", "13-00-00", "12-00-00"},
    {"26", 10, "2015", "18", "59.9", "W ", "  GHA Sun 12 h     4°00.0'",
     "GHA Difference    14°59.9'", "                m 59 s 59", "12-59-59", "11-59-59"},
    {"7 ", 10, "2012", "71", "56.5", "E ", "  GHA Sun 06 h   273°03.6'",
     "GHA Difference    14°59.9'", "                m 59 s 59", "06-59-59", "11-59-59"},
    // Short of 07 h's GHA by 0.1' and past 15 degrees from 06 h: LAN at 07 h to the second.
    {"18", 3, "2020", "76", "59.8", "E ", "  GHA Sun 07 h   283°00.3'",
     "GHA Difference     0°00.0'", "                m 00 s 00", "07-00-00", "12-00-00"},
};

TEST(LANTime, NearAWholeHourTheDifferenceStaysBelowFifteenDegrees) {
  for (const HourEdgeCase &c : kHourEdges) {
    NoonInputs in = Place(c.day, c.month, c.year, c.loDeg, c.loMin, c.loName, "");
    NoonState s;
    in.ZDhText = AutoZDCalc(s, in).value_or("");  // the zone box under Auto
    LANTimeCalc(in, s);
    const auto lines = DisplayLANTime(in, s).Lines;
    SCOPED_TRACE(std::string(c.day) + "/" + std::to_string(c.month) + "/" + c.year + " " + c.loDeg +
                 " " + c.loMin + c.loName);
    EXPECT_EQ(lines[2], c.ghaLine);
    EXPECT_EQ(lines[3], c.diffLine);
    EXPECT_EQ(lines[4], c.line5);
    EXPECT_EQ(lines[5], std::string("     UT of LAN   ") + c.ut);
    EXPECT_EQ(lines[7], std::string("     ZT of LAN   ") + c.zt);
  }
}

// The zone description's line and the zone time it gives, by the zone boxes.
struct ZoneCase {
  ZDMode mode;
  const char *zdh, *zdm;
  bool dst;
  const char *line7;
  const char *zt;  // ZT of LAN for a UT of LAN of 17-05-00
};
const ZoneCase kZones[] = {
    {ZDMode::Auto, "+5", "00", false, "          ZD(+)   5      (rev)", "12-05-00"},
    {ZDMode::Auto, "+5", "00", true, "          ZD(+)   4      (rev)", "13-05-00"},
    {ZDMode::Manual, "+5", "30", false, "          ZD(+)   5-30   (rev)", "11-35-00"},
    {ZDMode::Manual, "+5", "30", true, "          ZD(+)   4-30   (rev)", "12-35-00"},
    {ZDMode::Manual, "-3", "30", false, "          ZD(-)   3-30   (rev)", "20-35-00"},
    {ZDMode::Manual, "+5", "00", false, "          ZD(+)   5      (rev)", "12-05-00"},
    {ZDMode::UT, "0", "00", false, "          ZD( )   0      (rev)", "17-05-00"},
    {ZDMode::Manual, "-12", "00", false, "          ZD(-)  12      (rev)", "05-05-00"},
    {ZDMode::Manual, "+12", "45", false, "          ZD(+)  12-45   (rev)", "04-20-00"},
};

TEST(LANTime, ZoneDescriptionLineAndZoneTime) {
  for (const ZoneCase &c : kZones) {
    NoonInputs in = Place("15", 3, "2024", "75", "", "W ", c.zdh);
    in.ZD = c.mode;
    in.ZDmText = c.zdm;
    in.DST = c.dst;
    NoonState s;
    s.LAN.GHADifference = 1.25;  // 5 minutes of time
    s.LAN.LANBaseUTHour = 17;
    const auto lines = DisplayLANTime(in, s).Lines;
    SCOPED_TRACE(std::string(c.zdh) + " " + c.zdm + (c.dst ? " DST" : ""));
    EXPECT_EQ(lines[6], c.line7);
    EXPECT_EQ(lines[7], std::string("     ZT of LAN   ") + c.zt);
  }
}

// The Observed ZT of LAN once a time of LAN has been computed: only times near the noon of the
// longitude's own zone are taken, whatever zone the timepiece keeps.
struct ObservedCase {
  ZDMode mode;
  const char *zdh, *zdm;
  bool dst;
  const char *loDeg, *loName, *time;
  bool inWindow;
};
const ObservedCase kObserved[] = {
    {ZDMode::Auto, "+5", "00", false, "75", "W ", "111328", true},
    {ZDMode::Auto, "+5", "00", false, "75", "W ", "111327", false},
    {ZDMode::Auto, "+5", "00", false, "75", "W ", "124427", true},
    {ZDMode::Auto, "+5", "00", false, "75", "W ", "124428", false},
    {ZDMode::Auto, "+5", "00", true, "75", "W ", "121328", true},
    {ZDMode::Auto, "+5", "00", true, "75", "W ", "121327", false},
    {ZDMode::Auto, "+5", "00", true, "75", "W ", "134427", true},
    {ZDMode::Auto, "+5", "00", true, "75", "W ", "134428", false},
    {ZDMode::UT, "0", "00", false, "75", "W ", "170000", true},
    {ZDMode::UT, "0", "00", false, "75", "W ", "120000", false},
    {ZDMode::Manual, "+4", "00", false, "75", "W ", "130000", true},
    {ZDMode::Manual, "-3", "30", false, "45", "E ", "123000", true},
    {ZDMode::Manual, "-3", "30", false, "45", "E ", "120000", true},
    {ZDMode::Manual, "-3", "30", false, "45", "E ", "113000", false},
    // Minutes and seconds above 59 are counted as they stand: 11:60:99 is 12:01:39.
    {ZDMode::Auto, "+5", "00", false, "75", "W ", "116099", true},
    // Across the date line the two zones lie a day apart: the difference is taken modulo a day.
    {ZDMode::Manual, "-13", "00", false, "170", "W ", "122000", true},
    {ZDMode::Manual, "-13", "00", false, "170", "W ", "110000", false},
    {ZDMode::Manual, "+12", "00", false, "170", "E ", "124000", true},
    {ZDMode::Manual, "+12", "00", false, "170", "E ", "144000", false},
};

TEST(ObservedTime, AcceptanceWindowOfTheLongitudesZone) {
  for (const ObservedCase &c : kObserved) {
    NoonInputs in = Place("15", 3, "2024", c.loDeg, "", c.loName, c.zdh);
    in.ZD = c.mode;
    in.ZDmText = c.zdm;
    in.DST = c.dst;
    in.TimeText = c.time;
    NoonState s;
    const ObservedTimeResult r = ObservedTimeCheck(in, s);
    SCOPED_TRACE(std::string(c.zdh) + " " + c.zdm + " " + c.time + (c.dst ? " DST" : ""));
    EXPECT_TRUE(r.Complete);
    EXPECT_EQ(r.InWindow, c.inWindow) << s.ObservedT;
  }
}

TEST(ObservedTime, IncompleteTimeAndZones) {
  NoonInputs in = Place("15", 3, "2024", "75", "", "W ", "+4");
  in.ZD = ZDMode::Manual;
  in.ZDmText = "45";
  in.DST = true;
  in.TimeText = "1300";
  NoonState s;
  const ObservedTimeResult r = ObservedTimeCheck(in, s);
  EXPECT_FALSE(r.Complete);
  EXPECT_EQ(s.ObservedZTSec, 13 * 3600);
  EXPECT_DOUBLE_EQ(s.LongitudeZD, 4);  // the longitude's zone, less the DST hour
  EXPECT_DOUBLE_EQ(s.ZDInUse, 3.75);   // the timepiece's
  EXPECT_DOUBLE_EQ(s.Alt.DRLo, 75);    // the DR longitude, west positive
  in.LoName = numtext::Hemisphere::E;
  ObservedTimeCheck(in, s);
  EXPECT_DOUBLE_EQ(s.Alt.DRLo, -75);  // east negative; the zone calculation keeps its own
  EXPECT_DOUBLE_EQ(s.Inst.ZD, -5);
}

// The time of LAN taken as the observed time gives back the DR longitude, on both sides of the
// base hour, east and west, near the date line and the prime meridian: within a quarter of a
// minute of arc, one second of time (the time of LAN is rounded to the second, its increment
// comes from the GHA difference to 0.1', and the page's hourly GHA ignores v).
struct RoundTrip {
  const char *day;
  int month;
  const char *year, *loDeg, *loMin, *loName;
  ZDMode mode;
  const char *zdh;
};
const RoundTrip kRoundTrips[] = {
    {"15", 3, "2024", "71", "15.3", "W ", ZDMode::Auto, "+5"},
    {"15", 3, "2024", "78", "30.0", "W ", ZDMode::Auto, "+5"},
    {"3", 11, "2025", "12", "07.7", "E ", ZDMode::Auto, "-1"},
    {"11", 2, "1999", "179", "50.0", "E ", ZDMode::Auto, "-12"},
    {"30", 6, "1988", "0", "0.1", "W ", ZDMode::UT, "0"},
    {"26", 7, "2060", "122", "41.9", "W ", ZDMode::Manual, "+7"},
};

TEST(NoonLongitude, TimeOfLANGivesBackTheLongitude) {
  for (const RoundTrip &c : kRoundTrips) {
    NoonInputs in = Place(c.day, c.month, c.year, c.loDeg, c.loMin, c.loName, c.zdh);
    in.ZD = c.mode;
    NoonState s;
    LANTimeCalc(in, s);
    DisplayLANTime(in, s);
    in.TimeText = LANTimeText(s);
    ZoneInUse(s, in);
    LongitudeFromObservedLAN(in, s);
    const double dr = std::atof(c.loDeg) + std::atof(c.loMin) / 60;
    const double found = (s.Noon.ObservedLoName == "E" ? -1 : 1) * s.Noon.ObservedLo;
    const double expected = c.loName[0] == 'E' ? -dr : dr;
    SCOPED_TRACE(std::string(c.day) + "/" + std::to_string(c.month) + "/" + c.year + " " + c.loDeg +
                 " " + c.loMin + c.loName + " ZT " + in.TimeText);
    EXPECT_NEAR(found, expected, 0.25 / 60);
    EXPECT_GE(s.LAN.ZTOfLAN, 0);
    EXPECT_LT(s.LAN.ZTOfLAN, 24);
  }
}

// A manual zone far from the longitude's (across the date line) still gives a zone time of LAN
// within the day.
TEST(LANTime, FarManualZoneStaysWithinTheDay) {
  for (const char *zdh : {"-14", "+12", "-1"}) {
    NoonInputs in = Place("1", 1, "2000", "150", "0", "W ", zdh);
    in.ZD = ZDMode::Manual;
    NoonState s;
    LANTimeCalc(in, s);
    DisplayLANTime(in, s);
    EXPECT_GE(s.LAN.ZTOfLAN, 0) << zdh;
    EXPECT_LT(s.LAN.ZTOfLAN, 24) << zdh;
    EXPECT_EQ(LANTimeText(s).size(), 6u);
  }
}

// ---- Across the date line -----------------------------------------------------------------------

namespace {

// The Sun's apparent GHA, degrees, `ut` whole seconds from 0 h UT of `date` (a day before or
// after allowed), from the almanac's Sun and sidereal time.
double SunGHA(const almanac::DateInput &date, int32_t ut) {
  almanac::AlmanacInstant t;
  almanac::EarthAngles e;
  almanac::ApparentPlace p;
  almanac::GreenwichNoon(t, date, ut, 0);
  almanac::Delta_T(t);
  almanac::JulianNoon(t);
  almanac::Nutation(t, e);
  almanac::Obliquity(t, e);
  almanac::SunNoon(t, e, p, true);
  almanac::AriesNoon(t, e);
  return almanac::Reduce360Floor(e.GHAAries - p.RA);
}

// The Sun's upper transit of the west longitude `loW` (degrees, 0..360) nearest to `guess`:
// seconds from 0 h UT of `date`, to a fraction of a second. Stepped by the GHA still to go at
// 15 degrees an hour, then interpolated between the two whole seconds about it.
double UpperTransit(const almanac::DateInput &date, double loW, double guess) {
  auto toGo = [&](int32_t ut) {  // degrees, -180..180
    double d = loW - SunGHA(date, ut);
    d -= 360 * std::floor((d + 180) / 360);
    return d;
  };
  auto ut = static_cast<int32_t>(std::lround(guess));
  for (int i = 0; i < 20; ++i) {
    const auto step = static_cast<int32_t>(std::floor(toGo(ut) * 240));
    if (step == 0) break;
    ut += step;
  }
  const double a = toGo(ut), b = toGo(ut + 1);
  return ut + a / (a - b);
}

int DaysInYear(int y) { return almanac::IsLeapYear(y) ? 366 : 365; }

struct FarZone {
  int day, month, year;
  double lo;  // degrees, east negative
  std::string zdh, zdm;
  bool dst;
  ZDMode mode;
};

std::string Name(const FarZone &c) {
  char b[96];
  std::snprintf(b, sizeof b, "%d/%d/%d Lo %.1f ZD %s-%s%s", c.day, c.month, c.year, c.lo,
                c.zdh.c_str(), c.zdm.c_str(), c.dst ? " DST" : "");
  return b;
}

NoonInputs InputsOf(const FarZone &c) {
  const double a = std::fabs(c.lo);
  const int deg = static_cast<int>(a);
  char minutes[16];
  std::snprintf(minutes, sizeof minutes, "%.1f", (a - deg) * 60);
  NoonInputs in =
      Place(c.day < 10 ? (std::to_string(c.day) + " ").c_str() : std::to_string(c.day).c_str(),
            c.month, std::to_string(c.year).c_str(), std::to_string(deg).c_str(), minutes,
            c.lo < 0 ? "E " : "W ", c.zdh.c_str());
  in.ZD = c.mode;
  in.ZDmText = c.zdm;
  in.DST = c.dst;
  return in;
}

}  // namespace

// Near the date line with a zone kept twelve hours or more from the longitude's own: the time of
// LAN is the upper transit whose zone time, in the zone kept, falls on the date typed (the
// transit worked here by the Sun's GHA), and that time typed as the observed time gives back the
// DR longitude. The two cases the student meets most: 170° W keeping -13 and 170° E keeping +12;
// then a seeded spread of dates, year ends and leap days included, longitudes to 180°, manual
// zones with minutes and daylight saving, and UT kept beside 180°.
TEST(LANTime, AcrossTheDateLineTheTransitOfTheDateTyped) {
  std::vector<FarZone> cases = {
      {21, 3, 2024, 170, "-13", "00", false, ZDMode::Manual},
      {21, 3, 2024, -170, "+12", "00", false, ZDMode::Manual},
      {1, 1, 2025, 180, "-12", "00", false, ZDMode::Manual},
      {31, 12, 2023, -175.5, "+12", "45", false, ZDMode::Manual},
      {29, 2, 2024, 179.9, "-14", "00", false, ZDMode::Manual},
      {1, 3, 2024, -179.9, "0", "00", false, ZDMode::UT},
      {12, 2, 2030, 179.9, "0", "00", false, ZDMode::UT},
      {3, 11, 2031, 172.5, "-13", "30", true, ZDMode::Manual},
  };
  wtest::Seeded rng(20240321);
  auto pick = [&rng](int lo, int hi) { return lo + rng(hi - lo + 1); };
  for (int i = 0; i < 40; ++i) {
    FarZone c;
    c.year = pick(1990, 2060);
    c.month = pick(1, 12);
    c.day = pick(1, 28);
    const bool west = pick(0, 1) == 1;
    c.lo = (pick(1600, 1800) / 10.0) * (west ? 1 : -1);
    c.mode = pick(0, 4) == 0 ? ZDMode::UT : ZDMode::Manual;
    c.zdm = "00";
    if (c.mode == ZDMode::UT) {
      c.zdh = "0";
      c.dst = false;
    } else {
      c.zdh = west ? (pick(0, 1) ? "-13" : "-12") : (pick(0, 1) ? "+12" : "+11");
      c.zdm = std::array<const char *, 3>{"00", "30", "45"}[static_cast<size_t>(pick(0, 2))];
      c.dst = pick(0, 3) == 0;
    }
    cases.push_back(c);
  }

  for (const FarZone &c : cases) {
    SCOPED_TRACE(Name(c));
    NoonInputs in = InputsOf(c);
    NoonState s;
    LANTimeCalc(in, s);
    const auto lines = DisplayLANTime(in, s).Lines;
    const double kept = s.ZDInUse;

    // The transit nearest the noon of the kept zone on the date typed.
    const almanac::DateInput date = DateOf(in);
    const double loW = c.lo < 0 ? 360 + c.lo : c.lo;
    const double transit = UpperTransit(date, loW, 43200 + kept * 3600);
    const double zt = transit - kept * 3600;
    ASSERT_GE(zt, 0);
    ASSERT_LT(zt, 86400);

    // The worksheet's UT of LAN on its Greenwich date, counted from 0 h UT of the date typed.
    int days = s.Inst.GDayOfYear - s.Inst.LDayOfYear;
    if (s.Inst.GYear > s.Inst.LYear) days += DaysInYear(s.Inst.LYear);
    if (s.Inst.GYear < s.Inst.LYear) days -= DaysInYear(s.Inst.GYear);
    const double ut =
        days * 86400.0 + s.LAN.LANBaseUTHour * 3600 + s.LAN.IncrMin * 60 + s.LAN.IncrSec;
    EXPECT_NEAR(ut, transit, 2.0);
    EXPECT_NEAR(s.LAN.LANZTh * 3600 + s.LAN.LANZTm * 60 + s.LAN.LANZTs, zt, 2.0) << lines[7];

    // Typed as the observed time it is taken and gives back the DR longitude.
    in.TimeText = LANTimeText(s);
    NoonState probe;
    EXPECT_TRUE(ObservedTimeCheck(in, probe).InWindow) << in.TimeText;
    ZoneInUse(s, in);
    LongitudeFromObservedLAN(in, s);
    const double found = (s.Noon.ObservedLoName == "E" ? -1 : 1) * s.Noon.ObservedLo;
    double miss = std::fabs(found - c.lo);
    if (miss > 180) miss = 360 - miss;
    EXPECT_LT(miss, 0.25 / 60) << in.TimeText << " " << s.Noon.ObservedLoDeg << " "
                               << s.Noon.ObservedLoMin << s.Noon.ObservedLoName;
  }

  // The figures of the two cases as the worksheet prints them.
  NoonState s;
  NoonInputs in = InputsOf(cases[0]);
  LANTimeCalc(in, s);
  auto lines = DisplayLANTime(in, s).Lines;
  EXPECT_EQ(lines[5], "     UT of LAN   23-27-10");
  EXPECT_EQ(lines[7], "     ZT of LAN   12-27-10");
  EXPECT_EQ(s.Inst.GDay, 20);  // 20 March at Greenwich
  in.TimeText = LANTimeText(s);
  ZoneInUse(s, in);
  LongitudeFromObservedLAN(in, s);
  EXPECT_EQ(DisplayObservedLANLongitude(s).Lines.back(),
            std::string(37, ' ') + "Lo by obs. ZT of LAN 170\u00B000.0'W");

  in = InputsOf(cases[1]);
  LANTimeCalc(in, s);
  lines = DisplayLANTime(in, s).Lines;
  EXPECT_EQ(lines[5], "     UT of LAN   00-46-51");
  EXPECT_EQ(lines[7], "     ZT of LAN   12-46-51");
  EXPECT_EQ(s.Inst.GDay, 22);  // 22 March at Greenwich
}

// A seeded spread of dates and longitudes under Auto, half of them put where LAN falls within
// a second of a whole UT hour (the longitude the Sun's GHA at that hour, moved by up to 0.5'):
// the worksheet's UT of LAN lies within a second and a half of the worked transit (the
// increments count 15 degrees an hour where the Sun's GHA changes up to 0.3' more or less, the
// difference is taken to 0.1' and the time to the second), its base hour is the last one LAN has
// reached, and no minute or second of 60 is printed.
TEST(LANTime, SeededSpreadAgainstTheWorkedTransit) {
  wtest::Seeded rng(5102);
  auto pick = [&rng](int lo, int hi) { return lo + rng(hi - lo + 1); };
  int atTheHour = 0;
  for (int i = 0; i < 1000; ++i) {
    const int year = pick(1990, 2060), month = pick(1, 12), day = pick(1, 28);
    const std::string dayText = std::to_string(day), yearText = std::to_string(year);
    const almanac::DateInput date{dayText, month, yearText};
    // The longitude in tenths of a minute, west positive, short of the date line by a degree.
    int loW = pick(0, 179 * 600);
    loW *= pick(0, 1) ? 1 : -1;
    if (i % 2 == 0) {
      const int hour = pick(1, 22);
      const double gha = SunGHA(date, hour * 3600);
      loW = static_cast<int>(std::lround(gha * 600)) + pick(-5, 5);
      if (loW > 180 * 600) loW -= 360 * 600;
      if (std::abs(loW) > 179 * 600) continue;
      ++atTheHour;
    }
    const int tenths = std::abs(loW);
    char minutes[8];
    std::snprintf(minutes, sizeof minutes, "%.1f", (tenths % 600) / 10.0);
    NoonInputs in = Place(dayText.c_str(), month, yearText.c_str(),
                          std::to_string(tenths / 600).c_str(), minutes, loW < 0 ? "E " : "W ", "");
    NoonState s;
    in.ZDhText = AutoZDCalc(s, in).value_or("");  // the zone box under Auto
    LANTimeCalc(in, s);
    const auto lines = DisplayLANTime(in, s).Lines;
    SCOPED_TRACE(std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) +
                 " " + lines[1]);

    const double lo = loW / 600.0;
    const double transit = UpperTransit(date, lo < 0 ? 360 + lo : lo, 43200 + s.ZDInUse * 3600);
    int days = s.Inst.GDayOfYear - s.Inst.LDayOfYear;
    if (s.Inst.GYear > s.Inst.LYear) days += DaysInYear(s.Inst.LYear);
    if (s.Inst.GYear < s.Inst.LYear) days -= DaysInYear(s.Inst.GYear);
    const double ut =
        days * 86400.0 + s.LAN.LANBaseUTHour * 3600 + s.LAN.IncrMin * 60 + s.LAN.IncrSec;
    EXPECT_NEAR(ut, transit, 1.5) << lines[5];

    const double diffMinutes = s.LAN.GHADiffDeg * 60 + s.LAN.GHADiffMin;
    EXPECT_GE(diffMinutes, 0) << lines[3];
    EXPECT_LT(diffMinutes, 900) << lines[3];
    EXPECT_LT(s.LAN.IncrMin, 60) << lines[4];
    EXPECT_LT(s.LAN.IncrSec, 60) << lines[4];
    EXPECT_LT(s.LAN.LANZTm, 60) << lines[7];
    EXPECT_LT(s.LAN.LANZTs, 60) << lines[7];
    // The base hour is the last whole hour LAN has reached, within the second of the hour's end.
    const double sinceBase = transit - (days * 86400.0 + s.LAN.LANBaseUTHour * 3600);
    EXPECT_GT(sinceBase, -1.5) << lines[2];
    EXPECT_LT(sinceBase, 3600) << lines[2];
  }
  EXPECT_GT(atTheHour, 400);
}

// ---- At the timepiece's midnight ----------------------------------------------------------------

namespace {

// The upper transits of the meridian `loW` found from the two midnights and the noon of the day
// [dayStart, dayStart + 86400) of UT seconds from 0 h UT of `date`, in order, each once.
std::vector<double> TransitsAbout(const almanac::DateInput &date, double loW, double dayStart) {
  std::vector<double> found;
  for (double guess : {dayStart, dayStart + 43200, dayStart + 86400}) {
    const double t = UpperTransit(date, loW, guess);
    bool seen = false;
    for (double f : found) seen = seen || std::fabs(f - t) < 600;
    if (!seen) found.push_back(t);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The worksheet's UT of LAN, seconds from 0 h UT of the date typed (its Greenwich date read).
double WorkedUT(const NoonState &s) {
  int days = s.Inst.GDayOfYear - s.Inst.LDayOfYear;
  if (s.Inst.GYear > s.Inst.LYear) days += DaysInYear(s.Inst.LYear);
  if (s.Inst.GYear < s.Inst.LYear) days -= DaysInYear(s.Inst.GYear);
  return days * 86400.0 + s.LAN.LANBaseUTHour * 3600 + s.LAN.IncrMin * 60 + s.LAN.IncrSec;
}

std::string Hms(int h, int m, int sec) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d-%02d-%02d", h, m, sec);
  return b;
}

}  // namespace

// LAN within about 30 s of the midnight of the zone the timepiece keeps: the time written is the
// transit on the date typed, worked from the almanac hour of that transit's own Greenwich date
// (in the day's last second, 23-59-59, where the increments would carry it to the next day);
// where no transit falls on that date the box says so and names the nearest one.
TEST(LANTime, AtTheTimepiecesMidnight) {
  struct Case {
    FarZone place;
    const char *ut, *zt;  // nullptr for no LAN on the date
    int gday;             // the Greenwich day of the base hour
    const char *nearest;  // the statement's last two lines, with no LAN
  };
  const Case cases[] = {
      // 1 Dec's only LAN is at 23:59:59.6 UT: not 00-00-00 with 2 Dec's 00 h.
      {{1, 12, 2023, -(177 + 16.5 / 60), "0", "00", false, ZDMode::UT},
       "23-59-59",
       "23-59-59",
       1,
       nullptr},
      // LAN at 23:59:59.9 UT, not 23-59-35 from 9 Jan's noon.
      {{10, 1, 2027, 178 + 5.6 / 60, "0", "00", false, ZDMode::UT},
       "23-59-59",
       "23-59-59",
       10,
       nullptr},
      // In ZD -11 the transits are at 23:59:33.0 on 31 Dec and 00:00:01.2 on 2 Jan: none on
      // 1 Jan. The nearest is named as the window works it for 2 Jan.
      {{1, 1, 2013, 14 + 5.0 / 60, "-11", "00", false, ZDMode::Manual},
       nullptr,
       nullptr,
       0,
       "  The nearest: ZT 00-00-02|  on 2 Jan 2013."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(Name(c.place));
    NoonInputs in = InputsOf(c.place);
    NoonState s;
    LANTimeCalc(in, s);
    const auto lines = DisplayLANTime(in, s).Lines;
    if (!c.nearest) {
      ASSERT_FALSE(s.LAN.NoLANOnDate);
      EXPECT_EQ(lines[2].substr(0, 15), "  GHA Sun 23 h ");
      EXPECT_EQ(lines[5], std::string("     UT of LAN   ") + c.ut);
      EXPECT_EQ(lines[7], std::string("     ZT of LAN   ") + c.zt);
      EXPECT_EQ(s.Inst.GDay, c.gday);
      EXPECT_EQ(LANTimeText(s), std::string(c.zt).erase(5, 1).erase(2, 1));
    } else {
      ASSERT_TRUE(s.LAN.NoLANOnDate);
      const std::vector<std::string> expected = {"         TIME OF LAN", "  No LAN on 1 Jan 2013",
                                                 "  in ZD -11 h."};
      EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected);
      EXPECT_EQ(lines[3] + "|" + lines[4], c.nearest);
      EXPECT_EQ(LANTimeText(s), "");
      // The time the window gives on the day named.
      FarZone next = c.place;
      next.day += 1;
      NoonInputs nextIn = InputsOf(next);
      NoonState nextState;
      LANTimeCalc(nextIn, nextState);
      DisplayLANTime(nextIn, nextState);
      EXPECT_EQ(lines[3], "  The nearest: ZT " + Hms(nextState.LAN.LANZTh, nextState.LAN.LANZTm,
                                                     nextState.LAN.LANZTs));
    }
  }

  // 1 Dec 2023: the noon sight on the time written takes 1 Dec's declination at 23 h and gives
  // back the DR longitude.
  NoonInputs in = InputsOf(cases[0].place);
  in.At = AtLAN::SunNorth;
  in.HsDegText = "70";
  in.HsMinText = "25.2";
  in.HEText = "0";
  NoonState s;
  LANTimeCalc(in, s);
  DisplayLANTime(in, s);
  in.TimeText = LANTimeText(s);
  const NoonSightResult r = NoonSight(in, s);
  ASSERT_EQ(r.Refusal, NoonSightResult::Stop::None);
  EXPECT_EQ(s.Noon.ObservedUTHour, 23);
  EXPECT_EQ(s.Noon.NoonLatName, "S");
  EXPECT_EQ(s.Noon.NoonLatDeg, 41);
  EXPECT_NEAR(s.Noon.NoonLatMin, 11.6, 0.05);
  EXPECT_EQ(s.Noon.ObservedLoName, "E");
  EXPECT_NEAR(s.Noon.ObservedLoDeg * 60 + s.Noon.ObservedLoMin, 177 * 60 + 16.5, 0.25);
}

// Two LANs on one date: 1 Mar 1916 at 176°52.3' W, kept in UT, the Sun crosses the meridian at
// about 00:00:06 and 23:59:54 UT. The box works the one nearer noon, the later, and names the
// other's zone time under it; in ZD +12 the same longitude has one LAN, and the box no such line.
TEST(LANTime, TwoLANsOnOneDateNameTheOther) {
  NoonInputs in = InputsOf({1, 3, 1916, 176 + 52.3 / 60, "0", "00", false, ZDMode::UT});
  NoonState s;
  LANTimeCalc(in, s);
  auto lines = DisplayLANTime(in, s).Lines;
  ASSERT_FALSE(s.LAN.NoLANOnDate);
  // The two transits as found here.
  const std::vector<double> transits = TransitsAbout(DateOf(in), 176 + 52.3 / 60, 0);
  ASSERT_EQ(transits.size(), 2u);
  EXPECT_NEAR(transits[0], 6, 0.5);
  EXPECT_NEAR(transits[1], 86394.4, 0.5);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[5], "     UT of LAN   23-59-54");
  EXPECT_EQ(lines[7], "     ZT of LAN   23-59-54");
  EXPECT_EQ(lines[8], "  Another LAN: ZT 00-00-06");
  EXPECT_EQ(LANTimeText(s), "235954");

  in = InputsOf({1, 3, 1916, 176 + 52.3 / 60, "+12", "00", false, ZDMode::Manual});
  LANTimeCalc(in, s);
  lines = DisplayLANTime(in, s).Lines;
  EXPECT_FALSE(s.LAN.AnotherLANOnDate);
  EXPECT_EQ(lines.size(), 8u);
}

// A seeded spread of dates, zones kept (UT, manual hours with minutes, daylight saving) and
// longitudes put so that LAN falls within a minute of the zone's midnight, each against the
// transits found here: with one on the date typed, the time written lies within a second and a
// half of it and on that date; with two, the one nearer noon; with none, the nearest is named,
// on its own date, within a second and a half. The time written, taken as the observed time,
// gives back the DR longitude.
TEST(LANTime, NearTheTimepiecesMidnightAgainstTheTransitsFound) {
  wtest::Seeded rng(47102);
  auto pick = [&rng](int lo, int hi) { return lo + rng(hi - lo + 1); };
  int none = 0, two = 0;
  for (int i = 0; i < 400; ++i) {
    FarZone c;
    c.year = pick(1990, 2060);
    c.month = pick(1, 12);
    c.day = pick(1, almanac::IsLeapYear(c.year) && c.month == 2 ? 29 : 28);
    c.mode = pick(0, 3) == 0 ? ZDMode::UT : ZDMode::Manual;
    c.zdh = "0";
    c.zdm = "00";
    c.dst = false;
    double kept = 0;
    if (c.mode == ZDMode::Manual) {
      const int hours = pick(-14, 12);
      c.zdh = (hours < 0 ? "-" : "+") + std::to_string(std::abs(hours));
      c.zdm = std::array<const char *, 3>{"00", "30", "45"}[static_cast<size_t>(pick(0, 2))];
      c.dst = pick(0, 3) == 0;
      kept = (std::abs(hours) + std::atoi(c.zdm.c_str()) / 60.0) * (hours < 0 ? -1 : 1) -
             (c.dst ? 1 : 0);
    }
    // The longitude the Sun's GHA at one of the day's midnights, moved by up to a minute of time.
    const std::string dayText = std::to_string(c.day), yearText = std::to_string(c.year);
    const almanac::DateInput date{dayText, c.month, yearText};
    const auto dayStart = static_cast<int32_t>(std::lround(kept * 3600));
    const int32_t midnight = dayStart + (pick(0, 1) ? 86400 : 0);
    const double gha =
        almanac::Reduce360Floor(SunGHA(date, midnight) + pick(-600, 600) / 40.0 / 60);
    int tenths = static_cast<int>(std::lround(gha * 600));  // west, 0..360 degrees
    if (tenths > 180 * 600) tenths -= 360 * 600;
    c.lo = tenths / 600.0;
    const double loW = tenths < 0 ? tenths / 600.0 + 360 : tenths / 600.0;

    SCOPED_TRACE(Name(c));
    NoonInputs in = InputsOf(c);
    NoonState s;
    LANTimeCalc(in, s);
    const auto lines = DisplayLANTime(in, s).Lines;
    ASSERT_DOUBLE_EQ(s.ZDInUse, kept);

    const std::vector<double> transits = TransitsAbout(date, loW, dayStart);
    std::vector<double> onDay;
    for (double t : transits)
      if (t >= dayStart && t < dayStart + 86400) onDay.push_back(t);

    if (onDay.empty()) {
      ++none;
      EXPECT_TRUE(s.LAN.NoLANOnDate) << lines[7];
      if (!s.LAN.NoLANOnDate) continue;
      EXPECT_EQ(LANTimeText(s), "");
      // The nearest, a day before or after, on its own date.
      double nearest = transits.front();
      auto outside = [&](double t) {
        return t < dayStart ? dayStart - t : t - (dayStart + 86400.0);
      };
      for (double t : transits)
        if (outside(t) < outside(nearest)) nearest = t;
      const int day = nearest < dayStart ? -1 : 1;
      const double zt = nearest - dayStart - day * 86400.0;
      const int named = s.LAN.NearestZTh * 3600 + s.LAN.NearestZTm * 60 + s.LAN.NearestZTs;
      EXPECT_NEAR(named, zt, 1.5) << lines[3];
      almanac::AlmanacInstant t;
      almanac::GreenwichNoon(t, date, 43200 + day * 86400, 0);
      char on[32];
      std::snprintf(on, sizeof on, "  on %d %s %d.", t.GDay, numtext::MonthName(t.GMonth).c_str(),
                    t.GYear);
      EXPECT_EQ(lines[4], on);
      EXPECT_EQ(lines[3],
                "  The nearest: ZT " + Hms(s.LAN.NearestZTh, s.LAN.NearestZTm, s.LAN.NearestZTs));
      continue;
    }
    if (onDay.size() == 2) ++two;
    const double noon = dayStart + 43200.0;
    const double transit = std::fabs(onDay.front() - noon) <= std::fabs(onDay.back() - noon)
                               ? onDay.front()
                               : onDay.back();
    EXPECT_FALSE(s.LAN.NoLANOnDate) << lines[2];
    if (s.LAN.NoLANOnDate) continue;
    // With two, the other is named under the box by its zone time; with one, nothing more.
    EXPECT_EQ(s.LAN.AnotherLANOnDate, onDay.size() == 2);
    if (onDay.size() == 2) {
      const double other = transit == onDay.front() ? onDay.back() : onDay.front();
      const int named = s.LAN.AnotherZTh * 3600 + s.LAN.AnotherZTm * 60 + s.LAN.AnotherZTs;
      EXPECT_NEAR(named, other - dayStart, 1.5);
      ASSERT_EQ(lines.size(), 9u);
      EXPECT_EQ(lines[8],
                "  Another LAN: ZT " + Hms(s.LAN.AnotherZTh, s.LAN.AnotherZTm, s.LAN.AnotherZTs));
    } else {
      EXPECT_EQ(lines.size(), 8u);
    }
    const double ut = WorkedUT(s);
    EXPECT_NEAR(ut, transit, 1.5) << lines[5];
    EXPECT_GE(ut, dayStart) << lines[5];
    EXPECT_LT(ut, dayStart + 86400) << lines[5];
    const int zt = s.LAN.LANZTh * 3600 + s.LAN.LANZTm * 60 + s.LAN.LANZTs;
    EXPECT_EQ(zt, ut - dayStart) << lines[7];

    in.TimeText = LANTimeText(s);
    ZoneInUse(s, in);
    LongitudeFromObservedLAN(in, s);
    const double found = (s.Noon.ObservedLoName == "E" ? -1 : 1) * s.Noon.ObservedLo;
    double miss = std::fabs(found - c.lo);
    if (miss > 180) miss = 360 - miss;
    EXPECT_LT(miss, 0.4 / 60) << in.TimeText;
  }
  EXPECT_GT(none, 10);
  EXPECT_GT(two, 10);
}
