// Arc and time, local mean time and zone time: the two conversions of the arc-time window.
//
// Arc to time at 15 degrees of arc to the hour; time to arc the reverse. LMT and ZT differ by the
// longitude's distance from its zone meridian, 4 minutes of time (240 s) per degree, positive
// west of the zone meridian: ZT = LMT + correction, LMT = ZT - correction.
#pragma once

#include <optional>
#include <string>

#include "numtext/numtext.h"

namespace utilities {

// Arc to time: whole hours, minutes and seconds (held in single precision, whole after
// rounding; 60 s and 60 min carried, no 24-hour wrap).
struct ArcTime {
  // Single-precision step: minutes and seconds are singles, printed by their 7-digit form.
  int Hours = 0;
  float Minutes = 0;
  float Seconds = 0;
};
ArcTime ArcToTime(double degrees, double minutes);

// Time to arc: whole degrees and minutes in tenths of a minute. Worked in whole seconds of time
// (240 s to the degree, 4 s to the minute of arc): degrees = s div 240, minutes = (s mod 240) / 4,
// a quarter of a minute at most, rounded half up to the tenth (0.25' to 0.3', 0.75' to 0.8'). The
// minutes never pass 59.75 before that rounding, nor 59.8 after it: no 60.0 is ever printed.
struct TimeArc {
  long long Degrees = 0;
  int MinuteTenths = 0;  // 0 to 598
};
// `time` is "hhmmss": characters 1-2, 3-4 and 5-6 read as numbers (a time of fewer digits as far
// as it goes).
TimeArc TimeToArc(const std::string &time);

// The longitude (decimal degrees, east negative) and its zone meridian (whole degrees, east
// negative): z = RoundHalfUp(|longitude| / 15), zone meridian 15 z.
struct ZoneMeridianResult {
  double Longitude = 0;
  int Meridian = 0;
};
ZoneMeridianResult ZoneMeridian(const std::string &loDeg, const std::string &loMin,
                                numtext::Hemisphere loName);

// LMT to ZT (or back): the converted time of day as whole hours, minutes and seconds.
struct ClockTime {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};
// `time` is "hhmmss" (hours from characters 1-2, minutes from 3-4, seconds from the last two);
// `lmtToZt` adds the correction, otherwise it is subtracted. The result is rounded to whole
// seconds, half to even; then one beyond 86400 s is reduced by a day and one below 0 raised by a
// day (exactly 86400 s stays, 24h00m00s: no 24-hour wrap).
ClockTime ConvertLmtZt(const std::string &time, const ZoneMeridianResult &zone, bool lmtToZt);

// The window's inputs as its boxes hold them.
struct ArcTimeInputs {
  bool ArcToTime = true;  // "Arc to Time" chosen, else "Time to Arc"
  std::string Deg, Min, Time;
  bool LmtToZt = true;  // "LMT to ZT" chosen, else "ZT to LMT"
  std::string Time2, LoDeg, LoMin;
  numtext::Hemisphere LoName = numtext::Hemisphere::W;
};

// What Convert prints: the left column's line (arc to time or time to arc) when its input is
// not empty, and the right column's two lines (converted time, zone meridian) when any of the
// LMT-ZT inputs is not empty.
struct ArcTimeDisplay {
  std::optional<std::string> Left;
  bool LeftIsArc = false;  // the left line is an arc (printed a little further left)
  std::optional<std::string> RightTime, RightZone;
};
ArcTimeDisplay Convert(const ArcTimeInputs &in);

}  // namespace utilities
