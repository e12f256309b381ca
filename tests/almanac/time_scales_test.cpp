/*
 * Checks how typed zone time, watch error, zone description and date become the Greenwich date and
 * UT, Delta T, the Julian date and centuries, all written into one AlmanacInstant. The tests call
 * ZoneTime, Greenwich, Delta_T and Julian in that order, each reading fields the one before it
 * wrote, and Julian rewrites the month, so only a fresh Greenwich call restores it. Greenwich also
 * takes a body number and a Pass: with Pass::Page and a body other than 0 it moves UT to 12h of a
 * page's middle day. Separate variants for the noon window and the planner take the zone
 * description or hour in other ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "almanac/time_scales.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

// Builds zone and date input the way the window's boxes hold it: day and year as text, month as a
// number, zone minutes always "00".
ZoneDateInput Zone(int day, int month, int year, const std::string &zdh, bool dst = false) {
  ZoneDateInput in;
  in.Date = {std::to_string(day), month, std::to_string(year)};
  in.ZDh = zdh;
  in.ZDm = "00";
  in.DST = dst;
  return in;
}

// Seconds of the day, e.g. Sec(23, 30, 0) = 84600.
int32_t Sec(int h, int m, int s) { return 3600 * h + 60 * m + s; }

}  // namespace

// ---- Greenwich date across year ends and leap days ----

struct GreenwichCase {
  const char *what;
  int day, month, year;
  // Zone time in seconds; Greenwich reads it from the record's ZTSec rather than from the zone
  // input.
  int32_t zt;
  const char *zdh;
  bool dst;
  // Expected UT, then the Greenwich date, its day of year and month name.
  int UTh, UTm, UTs;
  int GDay, GMonth, GYear, GDayOfYear;
  const char *GMonthName;
};

// UT is zone time plus the zone description: 23h30 on 31 December 2023 with +5 gives 28h30, which
// rolls to 04h30 on 1 January 2024. Daylight saving lowers the description by an hour, so 00h30
// with +0 gives 23h30 on the day before.
const GreenwichCase kGreenwich[] = {
    {"into the new year", 31, 12, 2023, Sec(23, 30, 0), "+5", false, 4, 30, 0, 1, 1, 2024, 1,
     "Jan"},
    {"back into the old year", 1, 1, 2024, Sec(1, 0, 0), "-10", false, 15, 0, 0, 31, 12, 2023, 365,
     "Dec"},
    {"back onto the leap day", 1, 3, 2024, Sec(1, 0, 0), "-3", false, 22, 0, 0, 29, 2, 2024, 60,
     "Feb"},
    {"back in a common year", 1, 3, 2023, Sec(1, 0, 0), "-3", false, 22, 0, 0, 28, 2, 2023, 59,
     "Feb"},
    {"out of day 366", 31, 12, 2024, Sec(23, 0, 0), "+2", false, 1, 0, 0, 1, 1, 2025, 1, "Jan"},
    {"onto day 366", 31, 12, 2024, Sec(12, 0, 0), "+2", false, 14, 0, 0, 31, 12, 2024, 366, "Dec"},
    {"daylight saving back into 1999", 1, 1, 2000, Sec(0, 30, 0), "+0", true, 23, 30, 0, 31, 12,
     1999, 365, "Dec"},
    {"forward onto the leap day", 28, 2, 2000, Sec(22, 15, 7), "+4", false, 2, 15, 7, 29, 2, 2000,
     60, "Feb"},
    {"west of the date line", 15, 7, 2010, Sec(13, 59, 59), "+12", false, 1, 59, 59, 16, 7, 2010,
     197, "Jul"},
};

TEST(Greenwich, DateAndUTAcrossYearEndsAndLeapDays) {
  AlmanacInstant t;  // one record through all cases: nothing carries over between them
  for (const auto &c : kGreenwich) {
    SCOPED_TRACE(c.what);
    t.ZTSec = c.zt;
    Greenwich(t, Zone(c.day, c.month, c.year, c.zdh, c.dst), 64, Pass::Sight);
    EXPECT_EQ(t.UTh, c.UTh);
    EXPECT_EQ(t.UTm, c.UTm);
    EXPECT_EQ(t.UTs, c.UTs);
    EXPECT_EQ(t.GDay, c.GDay);
    EXPECT_EQ(t.GMonth, c.GMonth);
    EXPECT_EQ(t.GYear, c.GYear);
    EXPECT_EQ(t.GDayOfYear, c.GDayOfYear);
    EXPECT_EQ(t.GMonthName, c.GMonthName);
    // The leap flag follows the Greenwich year, while LYear keeps the year of the zone date.
    EXPECT_EQ(t.GLeap, IsLeapYear(c.GYear));
    EXPECT_EQ(t.LYear, c.year);
  }
}

// Under Manual the description is hours plus typed minutes with the box's sign: -5 and 30 give
// -5.5 h, -19800 s, so UT is 43200 - 19800 = 23400 s, 06h30.
TEST(Greenwich, ZoneDescriptionFromTheBoxes) {
  AlmanacInstant t;
  t.ZTSec = Sec(12, 0, 0);
  ZoneDateInput in = Zone(10, 6, 2021, "-5");
  in.ZDManual = true;
  in.ZDm = "30";
  Greenwich(t, in, 64, Pass::Sight);
  EXPECT_EQ(t.ZD, -5.5);
  EXPECT_EQ(t.ZDSec, -19800);
  EXPECT_EQ(t.UTSec, 43200 - 19800);

  in.ZDh = "-0";  // the sign is the box's first character, also for zero hours
  Greenwich(t, in, 64, Pass::Sight);
  // "-0" with 30 minutes gives -0.5 because the sign comes from the character, not from the zero
  // value.
  EXPECT_EQ(t.ZD, -0.5);
  EXPECT_EQ(t.ZDSec, -1800);

  in.ZDManual = false;  // the minutes list counts only under Manual
  in.ZDh = "+9";
  in.DST = true;
  Greenwich(t, in, 64, Pass::Sight);
  // Daylight saving takes one hour off +9, giving 8 h or 28800 s.
  EXPECT_EQ(t.ZD, 8.0);
  EXPECT_EQ(t.ZDSec, 28800);
  // 10 June in a common year is day 151 + 10 = 161.
  EXPECT_EQ(t.LDayOfYear, 161);
  EXPECT_FALSE(t.LLeap);

  // A box is read as every window reads it: the leading number only, no exponent.
  in.DST = false;
  in.ZDh = "+1e1";
  Greenwich(t, in, 64, Pass::Sight);
  EXPECT_EQ(t.ZD, 1.0);
}

// In every case PageDay equals the zone day of year modulo 3, and the page is the middle day: day
// 3 of 2023 gives 0 and page 2, and 31 December 2024, day 366, gives 0 and page 365. The Greenwich
// day is set to that page day at 12h UT, though ZD -11 at 18h would otherwise give the next
// morning.
TEST(Greenwich, AlmanacPagePassUsesTheMiddleDayOfThePage) {
  struct PageCase {
    int day, month, year, pageDay, page;
  };
  const PageCase cases[] = {
      {1, 1, 2023, 1, 2},     {2, 1, 2023, 2, 2},     {3, 1, 2023, 0, 2},
      {29, 12, 2024, 1, 365}, {30, 12, 2024, 2, 365}, {31, 12, 2024, 0, 365},
      {31, 12, 2023, 2, 365},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                 std::to_string(c.year));
    AlmanacInstant t;
    t.ZTSec = Sec(18, 0, 0);
    Greenwich(t, Zone(c.day, c.month, c.year, "-11"), 64, Pass::Page);
    EXPECT_EQ(t.PageDay, c.pageDay);
    EXPECT_EQ(t.LDayOfYear, c.page);
    EXPECT_EQ(t.GDayOfYear, c.page);
    EXPECT_EQ(t.UTSec, 43200);
    EXPECT_EQ(t.UTh, 12);
    EXPECT_EQ(t.UTm, 0);
  }
}

// The page follows the zone date (3 January, day 3, PageDay 0), so its middle day is 2 January
// even though the sight's UT falls on 4 January.
TEST(Greenwich, PageOfTheZoneDateEvenWhenUTIsTheNextDay) {
  AlmanacInstant t;
  t.ZTSec = Sec(23, 0, 0);
  Greenwich(t, Zone(3, 1, 2023, "+5"), 64, Pass::Sight);
  EXPECT_EQ(t.GDay, 4);  // the sight itself is on 4 January, 04h UT
  EXPECT_EQ(t.UTh, 4);

  Greenwich(t, Zone(3, 1, 2023, "+5"), 64, Pass::Page);
  EXPECT_EQ(t.PageDay, 0);
  EXPECT_EQ(t.GDay, 2);
  EXPECT_EQ(t.GMonth, 1);
  EXPECT_EQ(t.UTh, 12);
}

// With body 0 the page pass changes nothing: PageDay stays 0 and UT keeps the 18h of the zone
// time.
TEST(Greenwich, PolarisMakesNoPagePass) {
  AlmanacInstant t;
  t.ZTSec = Sec(18, 0, 0);
  Greenwich(t, Zone(1, 1, 2023, "+0"), 0, Pass::Page);
  EXPECT_EQ(t.PageDay, 0);
  EXPECT_EQ(t.LDayOfYear, 1);
  EXPECT_EQ(t.UTh, 18);
}

// GreenwichPlanner applies daylight saving by default, turning +5 into 4; SkipDST keeps the typed
// 5.
TEST(GreenwichPlanner, ClockLeavesOutDaylightSavingAndKeepsUT) {
  AlmanacInstant t;
  ZoneDateInput in = Zone(1, 1, 2024, "+5", true);
  GreenwichPlanner(t, in, 0);
  EXPECT_EQ(t.ZD, 4.0);
  EXPECT_EQ(t.UTh, 4);
  EXPECT_EQ(t.PageDay, 0);

  GreenwichPlanner(t, in, 0, {.SkipDST = true});
  EXPECT_EQ(t.ZD, 5.0);
  EXPECT_EQ(t.UTh, 5);

  // MoonData's call at ZT 1200 with ZD -11: UT given by the caller as 1 + 24 h, rolled over.
  GreenwichPlanner(t, Zone(31, 12, 2023, "-11"), Sec(12, 0, 0), {.UTHour = 25});
  // ZTSec keeps the zone time passed in, while UT comes from the caller's hour, not from ZT plus
  // ZD.
  EXPECT_EQ(t.ZTSec, Sec(12, 0, 0));
  EXPECT_EQ(t.UTh, 1);
  EXPECT_EQ(t.UTm, 0);
  EXPECT_EQ(t.GDay, 1);
  EXPECT_EQ(t.GYear, 2024);
}

// The zone description arrives as a number, not from the boxes: 03h00 with -5.5 gives -2h30, which
// rolls to 21h30 on 31 December 2021.
TEST(GreenwichNoon, UsesTheWindowsOwnZoneDescription) {
  AlmanacInstant t;
  GreenwichNoon(t, {"1", 1, "2022"}, Sec(3, 0, 0), -5.5);
  EXPECT_EQ(t.ZTSec, Sec(3, 0, 0));
  EXPECT_EQ(t.ZD, -5.5);
  EXPECT_EQ(t.ZDSec, -19800);
  EXPECT_EQ(t.UTh, 21);
  EXPECT_EQ(t.UTm, 30);
  EXPECT_EQ(t.GDay, 31);
  EXPECT_EQ(t.GYear, 2021);

  GreenwichNoon(t, {"1", 1, "2022"}, Sec(3, 0, 0), 0);
  EXPECT_EQ(t.ZDSec, 0);
  EXPECT_EQ(t.UTh, 3);
}

// ---- CheckDate ----

TEST(CheckDate, DaysThatDoNotExist) {
  // Incomplete is returned for an empty day, a month of 0 or a year that is empty or has three
  // digits; only Invalid sets DateInvalidFlag.
  struct DateCase {
    const char *day;
    int month;
    const char *year;
    DateCheck expected;
  };
  const DateCase cases[] = {
      {"31", 4, "2023", DateCheck::Invalid},  {"30", 2, "2024", DateCheck::Invalid},
      {"29", 2, "2023", DateCheck::Invalid},  {"29", 2, "1900", DateCheck::Invalid},
      {"29", 2, "2000", DateCheck::Valid},    {"29", 2, "2024", DateCheck::Valid},
      {"31", 12, "2099", DateCheck::Valid},   {"30", 4, "2023", DateCheck::Valid},
      {"", 4, "2023", DateCheck::Incomplete}, {"31", 0, "2023", DateCheck::Incomplete},
      {"31", 4, "", DateCheck::Incomplete},   {"31", 4, "202", DateCheck::Incomplete},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.day) + "/" + std::to_string(c.month) + "/" + c.year);
    AlmanacInstant t;
    EXPECT_EQ(CheckDate(t, {c.day, c.month, c.year}), c.expected);
    EXPECT_EQ(t.DateInvalidFlag, c.expected == DateCheck::Invalid);
  }
  EXPECT_STREQ(kInvalidDateMessage, "Invalid date");
}

TEST(CheckDate, NeverClearsTheFlag) {
  AlmanacInstant t;
  CheckDate(t, {"31", 4, "2023"});
  // A later valid date still returns Valid but leaves the earlier Invalid flag set.
  EXPECT_EQ(CheckDate(t, {"1", 4, "2023"}), DateCheck::Valid);
  EXPECT_TRUE(t.DateInvalidFlag);
}

TEST(LeapYears, GregorianRule) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(2023));
  AlmanacInstant t;
  t.ZTSec = Sec(12, 0, 0);
  // 29 February is day 31 + 29 = 60 in a leap year.
  Greenwich(t, Zone(29, 2, 2000, "+0"), 64, Pass::Sight);
  EXPECT_TRUE(t.LLeap);
  EXPECT_EQ(t.GDayOfYear, 60);
}

// ---- ZoneTime ----

TEST(ZoneTime, WatchErrorAcrossMidnight) {
  // A slow watch adds its error and a fast one subtracts it: 2 m 5 s fast is -125 s, so 12h34m56s
  // (45296 s) becomes 45171 s, 12h32m51s. ZTSec stays unwrapped and ZTDaySec is brought back into
  // the day, yet exactly 86400 s is kept as 24h00m00s; empty boxes count as 0.
  struct WatchCase {
    const char *time, *weMin, *weSec, *we;
    int32_t WE, ZTSec, ZTDaySec;
    int h, m, s;
  };
  const WatchCase cases[] = {
      {"235959", "0", "1", "slow", 1, 86400, 86400, 24, 0, 0},
      {"235959", "0", "10", "slow", 10, 86409, 9, 0, 0, 9},
      {"000005", "0", "10", "fast", -10, -5, 86395, 23, 59, 55},
      {"123456", "2", "5", "fast", -125, 45171, 45171, 12, 32, 51},
      {"120000", "", "", "slow", 0, 43200, 43200, 12, 0, 0},
      {"", "", "", "fast", 0, 0, 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.time) + " " + c.weMin + "m" + c.weSec + "s " + c.we);
    AlmanacInstant t;
    ZoneTime(t, {c.time, c.weMin, c.weSec, ParseWatchError(c.we)});
    EXPECT_EQ(t.WE, c.WE);
    EXPECT_EQ(t.ZTSec, c.ZTSec);
    EXPECT_EQ(t.ZTDaySec, c.ZTDaySec);
    EXPECT_EQ(t.ZTh, c.h);
    EXPECT_EQ(t.ZTm, c.m);
    EXPECT_EQ(t.ZTs, c.s);
  }
}

// Matching is exact, so a change of case, a trailing blank or an abbreviation throws.
TEST(ZoneTime, EveryWatchErrorListTextMapsAndAnUnknownTextThrows) {
  EXPECT_EQ(ParseWatchError("fast"), WatchError::Fast);
  EXPECT_EQ(ParseWatchError("slow"), WatchError::Slow);
  for (const char *text : {"", "Fast", "slow ", "f"})
    EXPECT_THROW(ParseWatchError(text), std::invalid_argument) << text;
}

TEST(ZoneTime, AWatchErrorBeyondTheFieldIsAFaultNotAWrongTime) {
  AlmanacInstant t;
  // 99999 minutes of watch error is refused with ComputationFault rather than giving a time.
  EXPECT_THROW(ZoneTime(t, {"120000", "99999", "0", WatchError::Slow}), numtext::ComputationFault);
}

// The unwrapped 86409 s carries Greenwich into the next day: 00h00m09s on 1 January 2024.
TEST(ZoneTime, UnwrappedZoneTimeCarriesTheDateOver) {
  AlmanacInstant t;
  ZoneTime(t, {"235959", "0", "10", WatchError::Slow});
  Greenwich(t, Zone(31, 12, 2023, "+0"), 64, Pass::Sight);
  EXPECT_EQ(t.GDay, 1);
  EXPECT_EQ(t.GYear, 2024);
  EXPECT_EQ(t.UTs, 9);
}

// ---- Auto zone description ----

TEST(AutoZDCalc, ZoneBoundaries) {
  // Zones are 15 degree bands centred on multiples of 15: 7 30.0 E gives -1 and 7 29.9 W gives +0,
  // but exactly 7 30 W gives +1, and 142 30 E gives -10. The text takes its sign from the
  // hemisphere, so 0 E prints "-0". DRLo is the unsigned degrees plus minutes / 60.
  struct AutoCase {
    const char *deg, *min, *lo;
    double ZD;
    const char *text;
    double DRLo;
  };
  const AutoCase cases[] = {
      {"7", "30.0", "E ", -1, "-1", 7.5},
      {"7", "29.9", "W ", 0, "+0", 7 + 29.9 / 60},
      {"180", "", "W ", 12, "+12", 180},
      {"7", "30", "W ", 1, "+1", 7.5},
      {"0", "0", "E ", 0, "-0", 0},
      {"142", "30", "E ", -10, "-10", 142.5},
      {"7", "29,9", "W ", 0, "+0", 7 + 29.0 / 60},  // a comma ends the number here
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.deg) + " " + c.min + " " + c.lo);
    AlmanacInstant t;
    const LongitudeInput lo{true, c.deg, c.min, numtext::ParseHemisphere(c.lo)};
    auto text = AutoZDCalc(t, lo);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
    EXPECT_EQ(t.ZD, c.ZD);
    EXPECT_DOUBLE_EQ(ZoneLongitude(lo), c.DRLo);
  }
}

// AutoZDCalc returns nothing and leaves ZD when the flag is false; the noon variant sets ZD from
// the longitude in both cases (75 W gives 5) but returns the text only when the flag is true.
TEST(AutoZDCalc, OnlyUnderAutoExceptInTheNoonWindow) {
  AlmanacInstant t;
  t.ZD = 3;
  EXPECT_FALSE(AutoZDCalc(t, {false, "75", "0", numtext::Hemisphere::W}).has_value());
  EXPECT_EQ(t.ZD, 3);

  EXPECT_FALSE(AutoZDCalcNoon(t, {false, "75", "0", numtext::Hemisphere::W}).has_value());
  EXPECT_EQ(t.ZD, 5);
  EXPECT_EQ(AutoZDCalcNoon(t, {true, "75", "0", numtext::Hemisphere::E}).value(), "-5");
  EXPECT_EQ(t.ZD, -5);
}

// ---- Delta T ----

TEST(DeltaT, WholeYearChoosesThePolynomial) {
  // Delta T is chosen from the year and month only; DecYear is year + (month - 0.5) / 12, stored
  // as float, so June 2024 is 2024 + 5.5 / 12.
  AlmanacInstant t;
  t.GYear = 2024;
  t.GMonth = 6;
  Delta_T(t);
  EXPECT_NEAR(t.DeltaT, 74.1, 0.05);
  EXPECT_EQ(t.DecYear, static_cast<float>(2024 + 5.5 / 12));

  t.GYear = 1986;  // last year of the 1962-1986 row
  Delta_T(t);
  EXPECT_NEAR(t.DeltaT, 55.1, 0.05);
}

TEST(DeltaT, PolynomialsMeetAtTheRowBoundaries) {
  // December of the last year of a row and January of the first year of the next row.
  for (int year : {1920, 1941, 1961, 1986, 2005, 2050}) {
    SCOPED_TRACE(year);
    AlmanacInstant t;
    t.GYear = static_cast<int16_t>(year);
    t.GMonth = 12;
    Delta_T(t);
    double before = t.DeltaT;
    t.GYear = static_cast<int16_t>(year + 1);
    t.GMonth = 1;
    Delta_T(t);
    EXPECT_NEAR(t.DeltaT, before, 1.5);  // the published fits step by 1.3 s at 2050/2051
  }
}

TEST(DeltaT, FirstAndLastDayOfTheRangeDoNotDependOnThePreviousValue) {
  AlmanacInstant t;
  t.DeltaT = 999;
  t.GYear = 1900;  // 1 January 1901 rolled back by the zone description
  t.GMonth = 12;
  Delta_T(t);
  AlmanacInstant u;
  u.GYear = 1901;
  u.GMonth = 1;
  Delta_T(u);
  EXPECT_NEAR(t.DeltaT, -1.4, 0.05);
  EXPECT_NEAR(t.DeltaT, u.DeltaT, 0.2);

  t.DeltaT = 999;
  t.GYear = 2100;  // 31 December 2099 rolled forward
  t.GMonth = 1;
  Delta_T(t);
  u.GYear = 2099;
  u.GMonth = 12;
  Delta_T(u);
  EXPECT_NEAR(t.DeltaT, u.DeltaT, 1.0);
  EXPECT_GT(t.DeltaT, 150);
}

TEST(DeltaT, OutsideTheTableTheValueIsKept) {
  // For years outside 1900 to 2100 Delta_T writes nothing, so the earlier DeltaT stays.
  AlmanacInstant t;
  t.DeltaT = 42;
  t.GYear = 1899;
  t.GMonth = 12;
  Delta_T(t);
  EXPECT_EQ(t.DeltaT, 42);
  t.GYear = 2101;
  Delta_T(t);
  EXPECT_EQ(t.DeltaT, 42);
}

// ---- Julian ----

TEST(Julian, JulianDatesOfThePublishedExamples) {
  // JD is at the full UT, JDHr drops the minutes and seconds to the whole hour, and JDNext is one
  // hour after JDHr; 19h26m24s, for example, gives JDHr at 19h.
  struct JdCase {
    int year, month, day, h, m, s;
    double JD;
  };
  const JdCase cases[] = {
      {2000, 1, 1, 12, 0, 0, 2451545.0},  {1957, 10, 4, 19, 26, 24, 2436116.31},
      {1987, 1, 27, 0, 0, 0, 2446822.5},  {1987, 6, 19, 12, 0, 0, 2446966.0},
      {1988, 1, 27, 0, 0, 0, 2447187.5},  {1988, 6, 19, 12, 0, 0, 2447332.0},
      {1901, 1, 1, 0, 0, 0, 2415385.5},   {2099, 12, 31, 0, 0, 0, 2488068.5},
      {1900, 12, 31, 0, 0, 0, 2415384.5}, {2100, 1, 1, 0, 0, 0, 2488069.5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    AlmanacInstant t;
    t.GYear = static_cast<int16_t>(c.year);
    t.GMonth = static_cast<int16_t>(c.month);
    t.GDay = static_cast<int16_t>(c.day);
    t.UTh = static_cast<int16_t>(c.h);
    t.UTm = c.m;
    t.UTs = c.s;
    Julian(t, 64, Pass::Sight);
    EXPECT_NEAR(t.JD, c.JD, 1e-8);
    EXPECT_NEAR(t.JDHr, c.JD - (c.m * 60 + c.s) / 86400.0, 1e-8);
    EXPECT_NEAR(t.JDNext, t.JDHr + 1 / 24.0, 1e-8);
  }
}

// Julian rewrites January as month 13 and keeps the year before in JDYear while GYear is
// unchanged, so Delta_T must run before it and a later step reading GMonth sees 13 until Greenwich
// runs again.
TEST(Julian, JanuaryReadsAsMonthThirteenUntilTheNextGreenwich) {
  AlmanacInstant t;
  t.ZTSec = Sec(6, 0, 0);
  Greenwich(t, Zone(15, 1, 2024, "+0"), 64, Pass::Sight);
  Delta_T(t);
  Julian(t, 64, Pass::Sight);
  EXPECT_EQ(t.GMonth, 13);
  EXPECT_EQ(t.JDYear, 2023);
  EXPECT_EQ(t.GYear, 2024);
  Greenwich(t, Zone(15, 1, 2024, "+0"), 64, Pass::Sight);
  EXPECT_EQ(t.GMonth, 1);
}

// At 1 January 2000, 12h UT the Julian day offset is zero, so T is just DeltaT converted to
// centuries; GDayFrac is the day plus the UT fraction, 1.5.
TEST(Julian, CenturiesIncludeDeltaT) {
  AlmanacInstant t;
  t.GYear = 2000;
  t.GMonth = 1;
  t.GDay = 1;
  t.UTh = 12;
  t.DeltaT = 63.86;
  Julian(t, 64, Pass::Sight);
  EXPECT_NEAR(t.T, 63.86 / 86400 / 36525, 1e-17);
  EXPECT_DOUBLE_EQ(t.THr, t.T);
  EXPECT_NEAR(t.TNext, (1 / 24.0 + 63.86 / 86400) / 36525, 1e-13);
  EXPECT_DOUBLE_EQ(t.GDayFrac, 1.5);
  EXPECT_DOUBLE_EQ(t.GDayNext, 1 + 13 / 24.0);
}

// A page pass with body 10 resets UT to 12h00m00s, giving JD 2460070.0 for 5 May 2023, while body
// 0 keeps 07h.
TEST(Julian, PagePassIsForTwelveHoursUT) {
  AlmanacInstant t;
  t.GYear = 2023;
  t.GMonth = 5;
  t.GDay = 5;
  t.UTh = 7;
  t.UTm = 45;
  t.UTs = 12;
  Julian(t, 0, Pass::Page);  // Polaris keeps its own time
  EXPECT_EQ(t.UTh, 7);
  t.GMonth = 5;
  Julian(t, 10, Pass::Page);
  EXPECT_EQ(t.UTh, 12);
  EXPECT_EQ(t.UTm, 0);
  EXPECT_EQ(t.UTs, 0);
  EXPECT_DOUBLE_EQ(t.JD, 2460070.0);
  EXPECT_DOUBLE_EQ(t.JDNext, 2460070.0 + 1 / 24.0);
}

// JulianNoon keeps the hour: JDHr is the 0h JD plus 7/24. JulianPlanner includes the minutes in
// JD, counts February as month 14 and leaves the hour fields at 0.
TEST(Julian, CopiesOfTheNoonWindowAndThePlanner) {
  AlmanacInstant noon;
  noon.GYear = 2023;
  noon.GMonth = 5;
  noon.GDay = 5;
  noon.UTh = 7;
  JulianNoon(noon);
  EXPECT_EQ(noon.UTh, 7);
  EXPECT_DOUBLE_EQ(noon.JDHr, 2460069.5 + 7 / 24.0);

  AlmanacInstant plan;
  plan.GYear = 2023;
  plan.GMonth = 2;
  plan.GDay = 5;
  plan.UTh = 7;
  plan.UTm = 30;
  JulianPlanner(plan);
  EXPECT_DOUBLE_EQ(plan.JD, 2459980.5 + 7.5 / 24);
  EXPECT_EQ(plan.GMonth, 14);
  EXPECT_EQ(plan.JDHr, 0);
  EXPECT_EQ(plan.GDayHr, 0);
  EXPECT_EQ(plan.THr, 0);

  // 0h UT of a date, January and February counted in the year before as JulianPlanner does.
  EXPECT_EQ(JulianDate0hUT(2023, 2, 5), 2459980.5);
  EXPECT_EQ(JulianDate0hUT(2000, 1, 1), 2451544.5);
  EXPECT_EQ(JulianDate0hUT(2024, 3, 1), 2460370.5);
}
