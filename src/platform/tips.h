// The tool tips that state a box's range, written from the bound the box tests, in the words
// every window gives them; and the tips several windows share word for word.
//
// Each text lasts for the run, so that a layout row (layout.h) may hold it:
//   {.kind = Kind::Box, ..., .tip = RangeTip(0, numtext::kMaxSpeed),
//    .config = QuantityUpToField(4, numtext::kMaxSpeed)}
#pragma once

namespace platform {

// "Range 0 to 99.9": the lowest and the highest value a box takes, each written in as few
// digits as it needs; the highest with `decimals` places where the tip shows them ("Range 0 to
// 200.00").
const char *RangeTip(double low, double high, int decimals = -1);
// "Range +/- 0 to 359.9": a signed box, bounded either way by `high`.
const char *SignedRangeTip(double high);
// "Maximum 99.9": a box bounded above alone.
const char *MaximumTip(double high);
// "Range 0000 to 2359" (4 digits) or "Range 000000 to 235959" (6): a clock time "hhmm" or
// "hhmmss" of the day.
const char *ClockTimeTip(int digits);

// The years a year box takes.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

// The zone hours a zone description box takes (whole hours, negative east).
inline constexpr int kLowestZone = -14;
inline constexpr int kHighestZone = 12;
// "Range -14 to +12.  Lo E is -.": a zone description box's hours.
const char *ZoneHoursTip(int low = kLowestZone, int high = kHighestZone);

// The daylight saving check box beside a zone description (its words as the windows have always
// shown them).
inline constexpr char kDaylightSavingTip[] = "Check if Dayslight Saving is in effect";

}  // namespace platform
