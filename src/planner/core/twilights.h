// The Sun's rising, setting and twilights for the entered date and DR position: zone times of
// the phenomena to the minute by iteration on the Sun's hour angle, the Sun's azimuth at
// sunrise and sunset, the printed table, and the day/twilight/night indicator.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "planner/core/bodies.h"
#include "planner/core/inputs.h"
#include "planner/core/text_lines.h"

namespace planner {

// The altitudes of the Sun's centre for the phenomena, degrees.
inline constexpr double kAstronomical = -18, kNautical = -12, kCivil = -6;
inline constexpr double kSunriseUpperLimb = -0.833, kSunriseCentre = -0.7;

struct TwilightResult {
  // Index 1..10 (0 unused): 1..3 start of AM astronomical, nautical, civil twilight;
  // 4 sunrise; 5 sunset; 6..8 end of PM civil, nautical, astronomical twilight; 9 and 10
  // rise and set of the centre. "hhmm" or "----".
  std::array<std::string, 11> Times;
  std::array<std::string, 11> Copy;  // before the "----" pairing
  // The Sun's azimuths at sunrise and sunset, of the upper limb and of the centre, to 0.1
  // degree. Single-precision step: held as singles (119.9 is 119.90000152587891) and printed in
  // a single's seven-digit form.
  float SunriseZn = 0, SunsetZn = 0, SunriseCenterZn = 0, SunsetCenterZn = 0;
};

// The working values of one phenomenon's iteration (Times).
struct TwilightIteration {
  double Altitude = 0;            // TwAltitude, degrees
  int Sign = -1;                  // TwSign: -1 morning, +1 evening
  double Estimate = 6;            // TwEstimate, zone time hours
  double Hours = 0, Minutes = 0;  // TwHours, TwMinutes of the last time formatted
  // TwText: "----" also where the Sun does not reach the altitude this day (or never leaves
  // it): the last pass held the hour angle at the meridian, 0 or 180 degrees, and the time
  // found is the Sun's meridian passage.
  std::string Text;
};

// The run the twilight table and the indicator ask the Sun's place for: the Sun's azimuth is
// worked below the horizon too.
inline constexpr almanac::PlannerRun kTwilightRun{.Twilight = true, .List = false};

// The two-digit text of 0..59 (TwoDigitTable).
std::string TwoDigits(int n);

// One phenomenon: up to four passes from it.Estimate; where they do not settle, four more from
// where they stopped; where neither finds it, four from the other end of the zone day (0 h or
// 24 h), by the same meridian passage a day away. "----" when none finds it: it does not occur
// on this date (the passes held the hour angle at the meridian) or was not found; the first
// run's estimate is then carried. The Sun's place is asked for in `run`.
void Times(PlannerState &s, const almanac::ZoneDateInput &zone, TwilightIteration &it,
           almanac::PlannerRun run);

// The Sun's azimuth (0.1 degree, as a single; 360.0 is 0.0) at the zone time zt seconds
// (SRSSAz), its place asked for in `run`.
float SRSSAz(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt,
             almanac::PlannerRun run);

// All ten phenomena, the four azimuths and the pairing of phenomena that do not occur, in the
// twilight run. Requires the DR position in s (SetPosition).
TwilightResult Twilights(PlannerState &s, const almanac::ZoneDateInput &zone);

// The printed table (or the latitude notice above 89 degrees) from y 1100 (1200), in Arial.
// With the centre's azimuths chosen, a sunrise or sunset whose centre does not reach the
// horizon prints "----" and no azimuth.
numtext::PrintPage DisplayTwilights(const PlannerInputs &in, const LatLongResult &pos,
                                    const TwilightResult &tw);

inline constexpr const char *kLatitudeMessage =
    "Maximum latitude for times of solar and lunar phenomena is 89\u00BA.  No latitude "
    "restriction on any other Sight Planner functions.";

// The day/twilight/night indicator for the desired time.
enum class Daylight { Unchanged, Night, Day, Twilight };
struct WarningResult {
  bool Run = false;   // false while txtTime is empty: nothing happens
  bool Show = false;  // the box is made visible (|DRL| <= 89)
  Daylight State = Daylight::Unchanged;
  const char *Text() const;  // "Night", "Day", "Twilight" ("" when unchanged)
};
// Where the table misses a time the indicator compares ("----"), the desired time is classed
// by the altitude of the Sun's centre then, which `sunAltitude` gives (degrees; asked only in
// that case): Day from -0.833, Twilight from -12, Night below.
WarningResult Warning(const std::string &time, double DRL, double DRLo, double ZD,
                      const TwilightResult &tw, const std::function<double()> &sunAltitude);

// The altitude of the Sun's centre (degrees) at the zone time `time` ("hhmm") of the entered
// date from the state's DR position, worked on a copy of the state.
double SunCentreAltitude(PlannerState s, const almanac::ZoneDateInput &zone,
                         const std::string &time);

}  // namespace planner
