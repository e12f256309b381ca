// The bounds the cores and the boxes share, as the tips word them, and the tips' words: a bound
// in as few digits as it needs, or with the places asked for, each wording kept once for the run.
#include "numtext/bounds.h"

#include <gtest/gtest.h>

#include <string>

using namespace numtext;

TEST(RangeTips, WordEachBoundAsTheBoxesShowIt) {
  const struct {
    const char *tip;
    const char *shown;
  } cases[] = {
      // The shared bounds.
      {RangeTip(kFirstYear, kLastYear), "Range 1901 to 2099"},
      {ZoneHoursTip(), "Range -14 to +12.  Lo E is -."},
      {RangeTip(0, kMaxLogReading), "Range 0 to 9999.9"},
      {RangeTip(0, kMaxSpeed), "Range 0 to 99.9"},
      {SignedRangeTip(kMaxDirection), "Range +/- 0 to 359.9"},
      {RangeTip(0, kMaxWholeDirection), "Range 0 to 359"},
      // A bound written in as few digits as it needs, or with the places asked for.
      {RangeTip(-99.9, 99.9), "Range -99.9 to 99.9"},
      {RangeTip(0.1, 99.9), "Range 0.1 to 99.9"},
      {RangeTip(0, 59.99999), "Range 0 to 59.99999"},
      {RangeTip(0, 18, 1), "Range 0 to 18.0"},
      {RangeTip(0, 200, 2), "Range 0 to 200.00"},
      {MaximumTip(59999), "Maximum 59999"},
      {MaximumTip(999.9, "Max."), "Max. 999.9"},
      {WithFullStop(RangeTip(0, 59)), "Range 0 to 59."},
      {ZoneHoursTip(-13, 12), "Range -13 to +12.  Lo E is -."},
      // Clock times: of the day, of a watch run past midnight, of hours as far as two digits go.
      {ClockTimeTip(4), "Range 0000 to 2359"},
      {ClockTimeTip(6), "Range 000000 to 235959"},
      {ClockTimeTip(6, 24), "Range 000000 to 245959"},
      {ClockTimeTip(6, 99), "Range 000000 to 995959"},
      // A box bounded by its length alone.
      {RangeTip(0, LargestWhole(1)), "Range 0 to 9"},
      {RangeTip(0, LargestWhole(2)), "Range 0 to 99"},
      {MaximumTip(LargestWhole(3)), "Maximum 999"},
  };
  for (const auto &c : cases) EXPECT_STREQ(c.tip, c.shown);
  EXPECT_EQ(ZoneHoursRange(), "-14 to +12");
}

// A layout row holds a tip by its pointer: asked for again, the same words come from the same text.
TEST(RangeTips, KeepEachWordingOnceForTheRun) {
  const char *first = RangeTip(0, 99.9);
  for (int i = 0; i < 100; ++i) RangeTip(0, i);  // other wordings kept beside it
  EXPECT_EQ(RangeTip(0, 99.9), first);
  EXPECT_EQ(RangeTip(0.0, 99.90), first);
  EXPECT_NE(RangeTip(0, 99.9, 2), first);
  EXPECT_EQ(ZoneHoursTip(), ZoneHoursTip(kLowestZone, kHighestZone));
}
