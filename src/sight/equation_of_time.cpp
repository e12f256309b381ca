/*
 * Recomputes the Sun on the latest reduction's records to give the ray of the Sun the diagram
 * lacks and the equation of time, the Sun's GHA in seconds of time less UT.
 */
#include "sight/equation_of_time.h"

#include <cstdlib>

#include "almanac/hour_angles.h"
#include "almanac/sun.h"
#include "numtext/numtext.h"

namespace sight {

using numtext::Int;

int32_t EqTInRange(int32_t seconds) {
  // GHA 180.5 degrees at 0h UT gives 43320 s, and one subtraction leaves 120; 179.5 degrees gives
  // 43080, which becomes -120 and stops.
  while (std::abs(seconds) >= 1020) {
    if (seconds >= 0) {
      seconds -= 43200;
      if (seconds < 0) break;
    } else {
      seconds += 43200;
      if (seconds >= 0) break;
    }
  }
  return seconds;
}

std::string EqTText(int32_t seconds) {
  const float size = static_cast<float>(std::abs(seconds));
  const float minutes = static_cast<float>(Int(size / 60.0f));
  const float rest = size - 60.0f * minutes;
  // 727 s prints "(+)12m07s".
  std::string sign = seconds > 0 ? "(+)" : (seconds < 0 ? "(-)" : "   ");
  return sign + numtext::FormatSingle(minutes, "00") + "m" + numtext::FormatSingle(rest, "00") +
         "s";
}

EquationOfTime EquationOfTimePress(almanac::AlmanacInstant &inst, almanac::EarthAngles &earth,
                                   almanac::ApparentPlace &place, almanac::HourlyValues &hours,
                                   const almanac::AltCorrections &alt) {
  EquationOfTime e;
  // The Julian date of the sight, by the formula of the time scales.
  inst.JD = Int(365.25 * (inst.JDYear + 4716)) + Int(30.6001 * (inst.GMonth + 1)) + inst.GDayFrac -
            1537.5;

  const bool sunSight = place.BodyNumber == 64 || place.BodyNumber == 65;
  if (sunSight) {
    // The mean Sun: its GHA is 15 degrees an hour of UT plus 180.
    almanac::Sun(inst, earth, place);
    almanac::HourAngles(inst, earth, place, hours, alt);
    // Both rays come to the Sun's LHA plus 90, so LHA 0 lies on M, straight up.
    e.SunAngleDeg = 15.0 * inst.UTHours - alt.DRLo - 90.0;
    e.SunLabel = "O";
  }
  inst.T = inst.TSight;
  if (!sunSight) {
    // The apparent Sun, from its GHA as the rounded parts give it.
    place.BodyNumber = 64;
    almanac::Sun(inst, earth, place);
    almanac::HourAngles(inst, earth, place, hours, alt);
    e.SunAngleDeg = hours.GHARounded - alt.DRLo + 90.0;
    e.SunLabel = "o";
  }

  place.BodyNumber = 64;
  almanac::Sun(inst, earth, place);
  almanac::HourAngles(inst, earth, place, hours, alt);
  // One degree of hour angle is 240 seconds of time: GHA 181.25 degrees at 12h UT gives 43500 -
  // 43200 = 300 s.
  const double raw = numtext::RoundHalfEven(hours.GHARounded * 240.0 - inst.UTSec);
  e.EqTSeconds = EqTInRange(static_cast<int32_t>(numtext::RequireFinite(raw)));
  const float size = static_cast<float>(std::abs(e.EqTSeconds));
  e.EqTMin = static_cast<float>(Int(size / 60.0f));
  e.EqTSec = size - 60.0f * e.EqTMin;
  e.Text = EqTText(e.EqTSeconds);
  return e;
}

}  // namespace sight
