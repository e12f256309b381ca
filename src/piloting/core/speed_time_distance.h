// Speed, time and distance by the navigator's rule 60 D = S T: sixty times the distance in
// nautical miles equals the speed in knots times the time in minutes.
#pragma once

#include <string>

#include "numtext/bounds.h"

namespace piloting {

// The largest results the window shows: the speed boxes' bound (knots), the time and the distance.
using numtext::kMaxSpeed;
inline constexpr double kTimeLimit = 59999;       // minutes
inline constexpr double kDistanceLimit = 9999.9;  // nautical miles

inline constexpr const char *kNotEnoughInputs = "Not enough or illegal inputs";
inline constexpr const char *kLimitMessage = "Calculated value exceeds allowed limit.";

// The time in minutes as the commands read it: the total in minutes when its box holds any
// text, otherwise days, hours and minutes.
double TimeMinutes(bool totalHasText, double total, double days, double hours, double minutes);

// Distance = speed x time / 60, to 0.1 nautical mile ("0.0"); above the limit "------".
struct DistanceResult {
  bool Exceeded = false;
  double Distance = 0;  // unrounded
  std::string Text;
};
DistanceResult Distance(double speed, double minutes);

// Speed = distance x 60 / time, to 0.1 knot ("0.0"); above the limit "-----".
struct SpeedResult {
  bool Exceeded = false;
  double Speed = 0;  // unrounded
  std::string Text;
};
// The caller checks that the time is not zero (kNotEnoughInputs) first.
SpeedResult Speed(double distance, double minutes);

// Time = distance x 60 / speed in minutes, rounded to whole minutes and split into days, hours
// and minutes; above the limit every part is dashes.
struct TimeResult {
  bool Exceeded = false;
  double Minutes = 0;  // unrounded
  std::string Total, Days, Hours, Mins;
};
// The caller checks that the speed is not zero (kNotEnoughInputs) first.
TimeResult Time(double distance, double speed);

}  // namespace piloting
