/*
 * Works out distance, speed or time by 60 D = S T and returns each result unrounded, with its
 * display text to tenths or whole minutes, or dashes once the unrounded value passes its limit.
 * Speed and Time throw ComputationFault on a zero divisor.
 */
#include "piloting/core/speed_time_distance.h"

#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace piloting {
namespace {
double Tenths(double x) { return numtext::RoundHalfUp(x, 1, numtext::kHalfUpPast1e14); }

// The figure's text to tenths, or the box's dashes when it passes its limit (`exceeded`).
std::string TenthsOrDashes(double value, double limit, const char *dashes, bool &exceeded) {
  // The limit is tested on the unrounded value, so 9999.94 nm passes and prints 9999.9.
  exceeded = value > limit;
  return exceeded ? dashes : numtext::Format(Tenths(value), "0.0");
}
}  // namespace

double TimeMinutes(bool totalHasText, double total, double days, double hours, double minutes) {
  if (totalHasText) return total;
  // For example, 1 day, 2 h and 5 min give 1440 + 120 + 5 = 1565 minutes.
  return days * 1440 + hours * 60 + minutes;
}

DistanceResult Distance(double speed, double minutes) {
  DistanceResult r;
  r.Distance = numtext::Finite(speed * minutes / 60, numtext::kNotFinite);
  r.Text = TenthsOrDashes(r.Distance, kDistanceLimit, "------", r.Exceeded);
  return r;
}

SpeedResult Speed(double distance, double minutes) {
  if (minutes == 0) throw numtext::ComputationFault("the time is zero");
  SpeedResult r;
  r.Speed = numtext::Finite(distance * 60 / minutes, numtext::kNotFinite);
  r.Text = TenthsOrDashes(r.Speed, kMaxSpeed, "-----", r.Exceeded);
  return r;
}

TimeResult Time(double distance, double speed) {
  if (speed == 0) throw numtext::ComputationFault("the speed is zero");
  TimeResult r;
  r.Minutes = numtext::Finite(distance * 60 / speed, numtext::kNotFinite);
  r.Exceeded = r.Minutes > kTimeLimit;
  if (r.Exceeded) {
    r.Total = "-----";
    r.Days = "--";
    r.Hours = "---";
    r.Mins = "--";
    return r;
  }
  // The split works on the rounded total: for 1565, days = 1, hours = 26 - 24 = 2 and mins = 1565
  // - 60 * 26 = 5.
  const double M = numtext::RoundHalfUp(r.Minutes, 0, numtext::kHalfUpPast1e14);
  const double days = numtext::Int(M / 1440);
  const double hours = numtext::Int(M / 60) - 24 * days;
  const double mins = M - 60 * numtext::Int(M / 60);
  r.Total = numtext::Format(M, "0");
  r.Days = numtext::Format(days, "0");
  r.Hours = numtext::Format(hours, "0");
  r.Mins = numtext::Format(mins, "0");
  return r;
}

}  // namespace piloting
