// Navigation mathematics: the small tools of the navigation math window.
//   - the sexagesimal-decimal converter of an angle and of a time (its box texts),
//   - single and double linear interpolation in a printed table,
//   - the sum of three angles in degrees and minutes,
//   - the sum or difference of two mixed times in days, hours, minutes and seconds,
//   - the zone time at a place B from the zone time at A, an interval and both zone
//     descriptions (west positive, UT = ZT + ZD),
//   - the zone description of a longitude.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "numtext/numtext.h"

namespace utilities {

// ---- Sexagesimal-decimal converter ---------------------------------------------------------
// Each routine writes the text of one box from the angle (decimal degrees) or the time
// (decimal hours); every rounding adds 0.5 and takes the whole part.

// Minutes of the degrees-and-minutes format: "##.00000" (".60000" below one minute).
std::string ConverterMinutesText(double angle);
// Seconds format from the text of the degrees-and-minutes minutes box: minutes "00" and
// seconds "00.00" (no 60 seconds carried).
struct MinSecTexts {
  std::string Minutes, Seconds;
};
MinSecTexts ConverterMinSecTexts(const std::string &minutesText);
// Decimal degrees "##0.00000".
std::string ConverterDecimalDegreesText(double angle);
// Hours, minutes and seconds joined, each "00" ("003000"); no 60 seconds carried.
std::string ConverterHourMinSecText(double hours);
// Hours "00" and decimal minutes "#0.00000".
struct HourMinTexts {
  std::string Hours, Minutes;
};
HourMinTexts ConverterHourMinTexts(double hours);
// Decimal hours "##.00000".
std::string ConverterDecimalHoursText(double hours);
// The time of an "hhmmss" text: characters 1-2 hours, 3-4 minutes, the last two seconds.
double ConverterTimeOfHMS(const std::string &hhmmss);

// ---- Interpolation --------------------------------------------------------------------------

// The texts of the ten input boxes; an empty text is an empty box.
struct InterpolationInputs {
  std::string C1, C2, C3, R1, R2, R3, K1, K2, K3, K4;
};
// The five results (single precision, rounded to five decimals), set where computed.
struct InterpolationResult {
  std::string Message;  // not empty: the refusal, and no result
  std::string Mode;     // "Single" or "Double" once the entering values passed
  std::optional<float> U1, U2, U3, U4, U5;
};
InterpolationResult Interpolate(const InterpolationInputs &in);

// R(x): five decimals, halves away from zero.
double RoundFive(double x);
// One linear step from base B at e1 towards E at e3, at e2: t and s in single precision,
// the result R(s) in single precision.
float LinearStep(double B, double E, double e1, double e2, double e3);

// The text of a result box: a blank for a value not negative, seven significant digits.
std::string InterpolationText(float x);

inline constexpr const char *kNotEnoughDataMessage = "Not enough data.";
inline constexpr const char *kCheckCMessage = "Check for incorrect C value(s).";
inline constexpr const char *kCheckRMessage = "Check for incorrect R value(s).";
inline constexpr const char *kCheckKMessage = "Check for incorrect K value(s).";

// ---- Angle addition -------------------------------------------------------------------------

struct AngleSumResult {
  double S = 0;      // reduced to 0 <= S < 360
  int16_t D = 0;     // whole degrees of the result
  double M = 0;      // minutes to 0.1'
  std::string Text;  // " 1°10.5'"
};
// A1 op1 A2 op2 A3, each angle degrees + minutes / 60; `subtract1`, `subtract2` choose "-".
AngleSumResult AngleSum(double A1, bool subtract1, double A2, bool subtract2, double A3);

// ---- Time addition --------------------------------------------------------------------------

struct MixedTime {
  double Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
};
struct TimeSumResult {
  std::string Message;  // not empty: the result cannot be shown
  double T = 0;         // seconds, signed
  double d = 0, h = 0, m = 0, s = 0;
  std::string Text;  // " 1 day 2 hours 3 minutes 4 seconds"
};
TimeSumResult TimeSum(const MixedTime &t1, bool subtract, const MixedTime &t2);

inline constexpr const char *kTimeTooLargeMessage =
    "The time is too large: results are limited to 24,855 days.";

// ---- Time of day ----------------------------------------------------------------------------

// A zone description as typed: the hours box's text, the minutes list's text and the
// daylight-saving box. Returns seconds (west positive), rounded to whole seconds.
int32_t ZoneSeconds(const std::string &hoursText, const std::string &minutesText, bool dst);

struct TimeOfDayInputs {
  std::string TimeText;  // "hhmm" at A (empty: 0000)
  std::string ZDh1, ZDm1 = "00";
  bool DST1 = false;
  bool Subtract = false;
  std::string IntD, IntH, IntM;
  std::string ZDh2, ZDm2 = "00";
  bool DST2 = false;
};
struct TimeOfDayResult {
  std::string Message;   // not empty: no result
  double B = 0;          // zone time at B, seconds of its day
  int16_t Days = 0;      // whole days from A's date to B's
  std::string TimeText;  // "0745"
  std::string DaysText;  // "+ 1 day", "- 2 days", or empty
};
TimeOfDayResult TimeOfDay(const TimeOfDayInputs &in);

inline constexpr const char *kIntervalTooLongMessage =
    "The interval is too long: the dates may differ by 32,767 days at most.";

// ---- Time zone ------------------------------------------------------------------------------

// "+5", "-12", "+0", "-0": the zone description of a longitude (degrees and minutes, W or
// E).
std::string ZoneDescriptionText(double deg, double min, numtext::Hemisphere hemisphere);

}  // namespace utilities
