// The tool tips of the windows: the range tips, worded from the bound a box tests (the words and
// the bounds that the cores share are numtext's, numtext/bounds.h), and the tips several windows
// share word for word.
//
// Each text lasts for the run, so that a layout row (layout.h) may hold it:
//   {.kind = Kind::Box, ..., .tip = MaximumTip(numtext::kMaxSpeed),
//    .config = QuantityUpToField(4, numtext::kMaxSpeed)}
#pragma once

#include "numtext/bounds.h"

#include <string>

namespace platform {

// `text` kept for the run, one copy of each wording however often it is asked for: a tip or a
// caption that a layout row holds by its pointer.
const char *KeptText(std::string text);

// "Range 0 to 99.9", "Range +/- 0 to 359.9", "Maximum 99.9", "Range 0000 to 2359" and
// "Range -14 to +12.  Lo E is -.": each box's range in the words every window gives it
// (numtext/bounds.h words them), kept for the run.
inline const char *RangeTip(double low, double high, int decimals = -1) {
  return KeptText(numtext::RangeWords(low, high, decimals));
}
inline const char *SignedRangeTip(double high) { return KeptText(numtext::SignedRangeWords(high)); }
inline const char *MaximumTip(double high, const char *words = "Maximum") {
  return KeptText(numtext::MaximumWords(high, words));
}
inline const char *ClockTimeTip(int digits, int lastHour = 23) {
  return KeptText(numtext::ClockTimeWords(digits, lastHour));
}
inline const char *ZoneHoursTip(int low = numtext::kLowestZone, int high = numtext::kHighestZone) {
  return KeptText(numtext::ZoneHoursWords(low, high));
}
// "Range 0 to 999 or 59": a run's minutes box of `digits` digits (RunMinutesField, fields.h).
inline const char *RunMinutesTip(int digits) { return KeptText(numtext::RunMinutesWords(digits)); }
// `tip` closed by a full stop, as a few boxes have always shown it ("Range 0 to 59.").
inline const char *WithFullStop(const char *tip) { return KeptText(std::string(tip) + "."); }

// The years a year box takes, and the zone hours a zone description box takes (whole hours,
// negative east): the bounds the cores test too.
using numtext::kFirstYear;
using numtext::kHighestZone;
using numtext::kLastYear;
using numtext::kLowestZone;

// The minutes of an angle typed as DM.m or DMS (DmsMinutesField, fields.h): two ranges in one
// sentence.
inline constexpr char kDmsMinutesTip[] = "Range 0 to 59.9 (DM.m) or 59 (DMS)";

// The daylight saving check box beside a zone description.
inline constexpr char kDaylightSavingTip[] = "Check if Daylight Saving is in effect";

}  // namespace platform
