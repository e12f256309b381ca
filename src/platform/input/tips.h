// The tool tips of the windows: the range tips, worded from the bound a box tests (the words and
// the bounds that the cores share are numtext's, numtext/bounds.h), and the tips several windows
// share word for word.
//
// Each text lasts for the run, so that a layout row (layout.h) may hold it:
//   {.kind = Kind::Box, ..., .tip = MaximumTip(numtext::kMaxSpeed),
//    .config = QuantityUpToField(4, numtext::kMaxSpeed)}
#pragma once

#include "numtext/bounds.h"

namespace platform {

// "Range 0 to 99.9", "Range +/- 0 to 359.9", "Maximum 99.9", "Range 0000 to 2359" and
// "Range -14 to +12.  Lo E is -.": each box's range in the words every window gives it.
using numtext::ClockTimeTip;
using numtext::MaximumTip;
using numtext::RangeTip;
using numtext::SignedRangeTip;
using numtext::WithFullStop;
using numtext::ZoneHoursTip;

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
