// The bounds that the cores and the boxes of the windows share, named once where both can read
// them (no core may include the platform layer), and the words of the tool tips that state a
// box's range. A box's tip is worded from the very figure its box tests, so that the two cannot
// part: platform/input/tips.h gives the windows these routines, and a field family carries the tip
// of the bound it is given (platform/input/fields.h).
//
// Each tip lasts for the run, so that a row of a window's layout table may hold it by its pointer:
//   {.kind = Kind::Box, ..., .tip = MaximumTip(numtext::kMaxSpeed),
//    .config = QuantityUpToField(4, numtext::kMaxSpeed)}
#pragma once

#include <string>

namespace numtext {

// ---------------------------------------------------------------------------------------------
// Bounds

// The years a date takes (those of the almanac's series): the year boxes, and the date of a
// sight the reduction refuses.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

// The hours of a zone description typed by hand (whole hours, negative east): the zone boxes, and
// the zone a favourite place keeps.
inline constexpr int kLowestZone = -14;
inline constexpr int kHighestZone = 12;

// The log boxes' bound (nautical miles): the highest reading of a log of four figures and tenths.
inline constexpr double kMaxLogReading = 9999.9;
// The speed boxes' bound (knots).
inline constexpr double kMaxSpeed = 99.9;
// The bound of a direction typed to the tenth of a degree (a course, a bearing, degrees true),
// and of one typed in whole degrees.
inline constexpr double kMaxDirection = 359.9;
inline constexpr double kMaxWholeDirection = 359;

// The largest whole number of `digits` digits, 10^digits - 1 (99 for two): the bound of a box
// bounded by its length alone.
double LargestWhole(int digits);

// ---------------------------------------------------------------------------------------------
// Range tips. A bound is written in as few digits as it needs ("99.9", "359", "-14"), unless
// `decimals` asks for a number of places.

// "Range 0 to 99.9": the lowest and the highest value a box takes; the highest with `decimals`
// places where the tip shows them ("Range 0 to 200.00", "Range 0 to 18.0").
const char *RangeTip(double low, double high, int decimals = -1);
// "Range +/- 0 to 359.9": a signed box, bounded either way by `high`.
const char *SignedRangeTip(double high);
// "Maximum 99.9": a box bounded above alone, in the words `words` ("Max. 999.9").
const char *MaximumTip(double high, const char *words = "Maximum");
// "Range 0000 to 2359" (4 digits) or "Range 000000 to 235959" (6): a clock time "hhmm" or
// "hhmmss" whose hours run to `lastHour` (23 for a time of the day; "Range 000000 to 245959" for a
// watch time that runs past midnight).
const char *ClockTimeTip(int digits, int lastHour = 23);

// `tip` closed by a full stop, as a few boxes have always shown it ("Range 0 to 59.").
const char *WithFullStop(const char *tip);

// "-14 to +12": the hours a zone description box takes, as its tip and the refusals state them.
std::string ZoneHoursRange(int low = kLowestZone, int high = kHighestZone);
// "Range -14 to +12.  Lo E is -.": a zone description box's tip.
const char *ZoneHoursTip(int low = kLowestZone, int high = kHighestZone);

}  // namespace numtext
