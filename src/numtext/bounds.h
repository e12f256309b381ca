// The bounds that the cores and the boxes of the windows share, named once where both can read
// them (no core may include the platform layer), the rules a box and a core both test, and the
// words of the tool tips that state a box's range. A box's tip is worded from the very figure its
// box tests, so that the two cannot part: platform/input/tips.h keeps these words as the tips the
// windows' layout rows hold, and a field family carries the tip of the bound it is given
// (platform/input/fields.h).
#pragma once

#include <string>
#include <string_view>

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

// The minutes of an angle typed to the tenth (the minutes boxes, a favourite place's minutes), and
// the last whole minute of a degree or an hour, or second of a minute (an angle typed in DMS, a
// clock time's minutes and seconds, a run's minutes beside its hours).
inline constexpr double kMaxMinutes = 59.9;
inline constexpr int kLastMinute = 59;

// An azimuth in whole degrees, the bound of a range of azimuths (a favourite place's, the sight
// planner's): the whole circle.
inline constexpr double kMaxAzimuth = 360;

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
// Clock times: "hhmmss" (6 digits) or "hhmm" (4), the hours from characters 1-2, the minutes from
// 3-4 and the seconds from 5-6, each read as Val reads it. The hours run to `lastHour`: 23 for a
// time of the day, further for a watch time that runs past midnight (24) or a time of hours as
// far as two digits go (99).

// Complete (`digits` characters) and its hours above `lastHour`, or its minutes or seconds above
// kLastMinute: the range test of a clock time box.
bool ClockTimeOutOfRange(std::string_view text, int digits, int lastHour = 23);
// A clock time may be left only empty, or complete and in range: true when it may not.
bool ClockTimeKeepsFocus(std::string_view text, int digits, int lastHour = 23);

// ---------------------------------------------------------------------------------------------
// The run time typed as hours and minutes: the minutes go to kLastMinute beside hours, and without
// hours as far as the minutes box's `digits` go (999 for three, 99 for two), the whole run in
// minutes.

// The most minutes the box takes beside `hours` (as its hours box reads them; 0 or empty: none).
double RunMinutesBound(double hours, int digits);
// Minutes past kLastMinute are the whole run time: the hours box is not used beside them.
bool RunMinutesAreTheWholeRun(double minutes);

// ---------------------------------------------------------------------------------------------
// The words of the range tips. A bound is written in as few digits as it needs ("99.9", "359",
// "-14"), unless `decimals` asks for a number of places.

// "Range 0 to 99.9": the lowest and the highest value a box takes; the highest with `decimals`
// places where the tip shows them ("Range 0 to 200.00", "Range 0 to 18.0").
std::string RangeWords(double low, double high, int decimals = -1);
// "Range +/- 0 to 359.9": a signed box, bounded either way by `high`.
std::string SignedRangeWords(double high);
// "Maximum 99.9": a box bounded above alone, in the words `words` ("Max. 999.9").
std::string MaximumWords(double high, std::string_view words = "Maximum");
// "Range 0000 to 2359" (4 digits) or "Range 000000 to 235959" (6): a clock time whose hours run to
// `lastHour` ("Range 000000 to 245959" for a watch time that runs past midnight).
std::string ClockTimeWords(int digits, int lastHour = 23);
// "Range 0 to 999 or 59": a run's minutes box of `digits` digits, without hours or beside them.
std::string RunMinutesWords(int digits);

// "-14 to +12": the hours a zone description box takes, as its tip and the refusals state them.
std::string ZoneHoursRange(int low = kLowestZone, int high = kHighestZone);
// "Range -14 to +12.  Lo E is -.": a zone description box's tip.
std::string ZoneHoursWords(int low = kLowestZone, int high = kHighestZone);

}  // namespace numtext
