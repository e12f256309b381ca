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
// (decimal hours); every rounding adds 0.5 and takes the whole part. Seconds or minutes that
// round to 60 are carried into the next unit, so no box shows 60; where the carry (or the
// rounding of a decimal form) passes what the boxes hold, 1000 degrees or 100 hours, the routine
// says so by `Fits` and the conversion is refused.

// Degrees and minutes: the degrees text as given, with one more degree where the minutes
// ("##.00000", ".60000" below one minute) round to 60.
struct DegMinTexts {
  std::string Degrees, Minutes;
  bool Fits = true;  // the degrees stay within 999
};
DegMinTexts ConverterDegMinTexts(const std::string &degreesText, double angle);
// Degrees, minutes "00" and seconds "00.00" from the texts of the degrees-and-minutes boxes:
// seconds of 60.00 carried into the minutes, minutes of 60 into the degrees.
struct DegMinSecTexts {
  std::string Degrees, Minutes, Seconds;
  bool Fits = true;  // the degrees stay within 999
};
DegMinSecTexts ConverterDegMinSecTexts(const std::string &degreesText,
                                       const std::string &minutesText);
// Decimal degrees "##0.00000"; empty when they round to 1000.
std::string ConverterDecimalDegreesText(double angle);
// Hours, minutes and seconds joined, each "00" ("003000"), the rounded seconds carried; empty
// when the hours come to 100.
std::string ConverterHourMinSecText(double hours);
// Hours "00" and decimal minutes "#0.00000", minutes of 60 carried into the hours.
struct HourMinTexts {
  std::string Hours, Minutes;
  bool Fits = true;  // the hours stay within 99
};
HourMinTexts ConverterHourMinTexts(double hours);
// Decimal hours "##.00000"; empty when they round to 100.
std::string ConverterDecimalHoursText(double hours);
// The time of an "hhmmss" text: characters 1-2 hours, 3-4 minutes, the last two seconds.
double ConverterTimeOfHMS(const std::string &hhmmss);

// The ten converter boxes' texts.
struct AngleTexts {
  std::string DegDMm, MinDMm;          // degrees and decimal minutes
  std::string DegDMS, MinDMS, SecDMS;  // degrees, minutes and seconds
  std::string DecDegs;                 // decimal degrees
};
struct TimeTexts {
  std::string TimeHMS;          // hhmmss
  std::string HourHMm, MinHMm;  // hours and decimal minutes
  std::string DecHours;         // decimal hours
};
enum class AngleFormat { DegMin, DegMinSec, DecimalDegrees };
enum class TimeFormat { HourMinSec, HourMin, DecimalHours };

// One conversion of the angle: the typed format's boxes read, the other two formats written.
struct AngleConversion {
  std::string Message;  // not empty: the angle passes what the boxes hold; nothing written
  double Angle = 0;     // decimal degrees, as read from the typed boxes
  AngleTexts Texts;     // every box after the conversion (the typed format as typed)
};
AngleConversion ConvertAngle(AngleFormat typed, const AngleTexts &boxes);

struct TimeConversion {
  std::string Message;  // not empty: the time passes what the boxes hold; nothing written
  double Time = 0;      // decimal hours, as read from the typed boxes
  TimeTexts Texts;      // every box after the conversion (the typed format as typed)
};
TimeConversion ConvertTime(TimeFormat typed, const TimeTexts &boxes);

inline constexpr const char *kAngleTooLargeMessage =
    "Converted, the angle comes to 1000\u00B0: the boxes hold 999\u00B0 at most.";
inline constexpr const char *kTimeTooLargeForBoxesMessage =
    "Converted, the time comes to 100 hours: the boxes hold 99 hours at most.";

// ---- Interpolation --------------------------------------------------------------------------

// The texts of the ten input boxes; an empty text is an empty box.
struct InterpolationInputs {
  std::string C1, C2, C3, R1, R2, R3, K1, K2, K3, K4;
};
// The five results (single precision, rounded to five decimals), set where computed.
struct InterpolationResult {
  std::string Message;  // not empty: the refusal, and no result
  std::string Mode;     // "Single" or "Double" once the entering values passed
  // Single-precision step: each result is a single, its five decimals rounded from a single;
  // the double interpolation's last step starts from the singles U3 and U4.
  std::optional<float> U1, U2, U3, U4, U5;
};
InterpolationResult Interpolate(const InterpolationInputs &in);

// R(x): five decimals, halves away from zero.
double RoundFive(double x);
// One linear step from base B at e1 towards E at e3, at e2: t and s in single precision,
// the result R(s) in single precision; at e2 = e3, R(E) as R(B) at e2 = e1.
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

// A mixed time as typed: the texts of its days, hours, minutes and seconds boxes, each read as
// its leading number (numtext::Val's reading: an empty box is 0).
struct MixedTime {
  std::string Days, Hours, Minutes, Seconds;
};
struct TimeSumResult {
  std::string Message;  // not empty: the result cannot be shown
  double T = 0;         // seconds, signed (the exact sum to double precision)
  double d = 0, h = 0, m = 0, s = 0;
  std::string Text;  // " 1 day 2 hours 3 minutes 4 seconds"
};
// The sum or difference of two mixed times, worked exactly on the decimal figures typed: the
// seconds are rounded half up on the exact sum (4.1 min + 0.5 s is 246.5 s, shown 4 minutes 7
// seconds), and a result that rounds to nothing carries no sign.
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
