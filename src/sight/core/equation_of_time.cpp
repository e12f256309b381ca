#include "sight/core/equation_of_time.h"

#include <cmath>

#include "almanac/body_codes.h"
#include "almanac/hour_angles.h"
#include "almanac/sun.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"

namespace sight {

EquationOfTime EquationOfTimePress(SightState s) {
  const almanac::AlmanacInstant &t = s.Inst;
  almanac::ApparentPlace &a = s.Place;
  EquationOfTime out;

  // The Julian date of the sight by the formula of the time scales (Gregorian term folded in),
  // and the Sun's place and hour angles at the sight (T, Julian centuries of TT).
  const double jd = almanac::JulianDate(t.JDYear, t.GMonth, t.GDayFrac);
  const auto sunAtSight = [&] {
    almanac::Sun(t.T, s.Earth, a);
    almanac::HourAngles(jd, t.T, s.Earth, a, s.Hours, s.Alt);
  };
  if (almanac::sight_body::IsSun(a.BodyNumber)) {
    // The mean Sun: its GHA is 15 UT + 180 degrees.
    out.OtherSun = {15.0 * t.UTHours - s.Alt.DRLo - 90.0, false, "O"};
  } else {
    a.BodyNumber = almanac::sight_body::kSunLowerLimb;
    sunAtSight();
    out.OtherSun = {s.Hours.GHARounded - s.Alt.DRLo + 90.0, false, "o"};
  }
  a.BodyNumber = almanac::sight_body::kSunLowerLimb;
  sunAtSight();
  long eqt = static_cast<long>(numtext::RoundHalfEven(s.Hours.GHARounded * 240.0 - t.UTSec));

  // Within a day's half either way: the difference of the Sun's hour angle and the clock.
  while (std::labs(eqt) >= 1020) {
    if (eqt >= 0) {
      eqt -= 43200;
      if (eqt < 0) break;
    } else {
      eqt += 43200;
      if (eqt >= 0) break;
    }
  }
  out.EqTSeconds = eqt;

  // Single-precision step: the whole minutes and the seconds left over are worked in singles
  // (exact for any equation of time, which stays far below 2^24 seconds).
  const float minutes = std::floor(static_cast<float>(std::labs(eqt)) / 60.0f);
  const float seconds = static_cast<float>(std::labs(eqt)) - 60.0f * minutes;
  out.Text = std::string(eqt > 0 ? "(+)" : (eqt < 0 ? "(-)" : "   ")) +
             numtext::FormatSingle(minutes, "00") + "m" + numtext::FormatSingle(seconds, "00") +
             "s";
  return out;
}

}  // namespace sight
