// The zone time of local apparent noon: the GHA method's worksheet, its base hour, the
// increment of time, the zone description's line, and the test of a typed Observed ZT of LAN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "noon/core/lan_time.h"
#include "noon/core/noon_sight.h"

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
  // 14°59.9' is 59 min 59.6 s: the minute carries, 01:00:00 of time.
  NoonState s;
  s.LAN.GHADifference = 14 + 59.9 / 60;
  s.LAN.LANBaseUTHour = 16;
  const auto lines = DisplayLANTime(in, s).Lines;
  EXPECT_EQ(lines[4], "                m 60 s 00");
  EXPECT_EQ(lines[7], "     ZT of LAN   12-00-00");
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
  EXPECT_DOUBLE_EQ(s.Inst.ZD, 4);     // the longitude's zone, less the DST hour
  EXPECT_DOUBLE_EQ(s.ZDInUse, 3.75);  // the timepiece's
  EXPECT_DOUBLE_EQ(s.Alt.DRLo, 75);   // unsigned, as the zone calculation leaves it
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
