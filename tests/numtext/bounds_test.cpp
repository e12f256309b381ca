// The bounds the cores and the boxes share, as the tips word them, the tips' words (a bound in as
// few digits as it needs, or with the places asked for), and the rules a box and a core both test:
// a clock time's range and the minutes of a run beside its hours.
#include "numtext/bounds.h"

#include <gtest/gtest.h>

#include <string>

using namespace numtext;

TEST(RangeTips, WordEachBoundAsTheBoxesShowIt) {
  const struct {
    std::string words;
    const char *shown;
  } cases[] = {
      // The shared bounds.
      {RangeWords(kFirstYear, kLastYear), "Range 1901 to 2099"},
      {ZoneHoursWords(), "Range -14 to +12.  Lo E is -."},
      {RangeWords(0, kMaxMinutes), "Range 0 to 59.9"},
      {RangeWords(0, kMaxAzimuth), "Range 0 to 360"},
      {RangeWords(0, kMaxLogReading), "Range 0 to 9999.9"},
      {RangeWords(0, kMaxSpeed), "Range 0 to 99.9"},
      {SignedRangeWords(kMaxDirection), "Range +/- 0 to 359.9"},
      {RangeWords(0, kMaxWholeDirection), "Range 0 to 359"},
      // A bound written in as few digits as it needs, or with the places asked for.
      {RangeWords(-99.9, 99.9), "Range -99.9 to 99.9"},
      {RangeWords(0.1, 99.9), "Range 0.1 to 99.9"},
      {RangeWords(0, 59.99999), "Range 0 to 59.99999"},
      {RangeWords(0, 18, 1), "Range 0 to 18.0"},
      {RangeWords(0, 200, 2), "Range 0 to 200.00"},
      {MaximumWords(59999), "Maximum 59999"},
      {MaximumWords(999.9, "Max."), "Max. 999.9"},
      {ZoneHoursWords(-13, 12), "Range -13 to +12.  Lo E is -."},
      // Clock times: of the day, of a watch run past midnight, of hours as far as two digits go.
      {ClockTimeWords(4), "Range 0000 to 2359"},
      {ClockTimeWords(6), "Range 000000 to 235959"},
      {ClockTimeWords(6, 24), "Range 000000 to 245959"},
      {ClockTimeWords(6, 99), "Range 000000 to 995959"},
      // A run's minutes, without hours or beside them.
      {RunMinutesWords(3), "Range 0 to 999 or 59"},
      {RunMinutesWords(2), "Range 0 to 99 or 59"},
      // A box bounded by its length alone.
      {RangeWords(0, LargestWhole(1)), "Range 0 to 9"},
      {RangeWords(0, LargestWhole(2)), "Range 0 to 99"},
      {MaximumWords(LargestWhole(3)), "Maximum 999"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.words, c.shown);
  EXPECT_EQ(ZoneHoursRange(), "-14 to +12");
}

// A clock time is judged only once complete (its range), and may be left only empty or complete
// and in range; its hours go to the last hour it is given, its minutes and seconds to 59.
TEST(ClockTimes, TheRangeAndTheFocusFromTheDigitsAndTheLastHour) {
  const struct {
    const char *text;
    int digits, lastHour;
    bool outOfRange, keepsFocus;
  } cases[] = {
      {"", 4, 23, false, false},       {"2", 4, 23, false, true},
      {"236", 4, 23, false, true},     {"0000", 4, 23, false, false},
      {"2359", 4, 23, false, false},   {"2360", 4, 23, true, true},
      {"2400", 4, 23, true, true},     {"0099", 4, 23, true, true},
      {"235959", 6, 23, false, false}, {"235960", 6, 23, true, true},
      {"236059", 6, 23, true, true},   {"240000", 6, 23, true, true},
      {"23595", 6, 23, false, true},   {"2359", 6, 23, false, true},
      {"240000", 6, 24, false, false}, {"245959", 6, 24, false, false},
      {"250000", 6, 24, true, true},   {"245960", 6, 24, true, true},
      {"995959", 6, 99, false, false}, {"996000", 6, 99, true, true},
      {"995960", 6, 99, true, true},   {"99595", 6, 99, false, true},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ClockTimeOutOfRange(c.text, c.digits, c.lastHour), c.outOfRange)
        << c.text << " of " << c.digits << " digits to hour " << c.lastHour;
    EXPECT_EQ(ClockTimeKeepsFocus(c.text, c.digits, c.lastHour), c.keepsFocus)
        << c.text << " of " << c.digits << " digits to hour " << c.lastHour;
  }
}

// The run's minutes go to 59 beside hours (any number of hours but 0), else as far as the box's
// digits go; more than 59 are the whole run time.
TEST(RunMinutes, FiftyNineBesideHoursElseAsTheDigitsGo) {
  EXPECT_EQ(RunMinutesBound(0, 3), 999);
  EXPECT_EQ(RunMinutesBound(0, 2), 99);
  EXPECT_EQ(RunMinutesBound(1, 3), 59);
  EXPECT_EQ(RunMinutesBound(99, 2), 59);
  EXPECT_EQ(RunMinutesBound(0.5, 3), 59);
  EXPECT_FALSE(RunMinutesAreTheWholeRun(59));
  EXPECT_TRUE(RunMinutesAreTheWholeRun(60));
  EXPECT_TRUE(RunMinutesAreTheWholeRun(59.5));
}
