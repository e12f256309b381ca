/*
 * Works single entries of the increments tables. Forwards, it turns minutes and seconds at an
 * hourly rate into a GHA increment, and finds the v or d correction by the almanac's rule for the
 * present and pre-2002 editions. Backwards, it finds the minutes and seconds that give an
 * increment. IncrementRate supplies the rate both directions use, and the Lines functions turn the
 * entries into column-placed text.
 */
#include "utilities/core/increments_corrections.h"

#include <cmath>

#include "almanac/increments.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace utilities {

double IncrementRate(IncrementObject object) {
  switch (object) {
    case IncrementObject::SunPlanets: return 15;
    case IncrementObject::Aries: return 15.04106864;
    case IncrementObject::Moon: return 14 + 19.0 / 60;
    case IncrementObject::None: break;
  }
  // No object gives a rate of 0, which IncrementsBackward refuses.
  return 0;
}

ForwardEntry IncrementsForward(double m, double s, double v, double rate) {
  ForwardEntry e;
  // The time as a fraction of an hour times degrees per hour: 30 m 00 s at 15°/h gives 0.5 × 15 =
  // 7.5°.
  e.Incr = (m + s / 60) * rate / 60;
  // Whole degrees and minutes (increment - degrees) 60, to 0.1' with a small lift on the half.
  const numtext::DegMin p = numtext::SplitFloor(e.Incr, numtext::kHalfUpPast1e12);
  e.IncrDeg = p.deg;
  e.IncrMin = p.min;
  // The table's rule and its fixed entries, in the present edition and the one before 2002.
  const int minute = numtext::ToInteger<int>(numtext::Finite(m));
  e.Corr = almanac::VdCorrection(minute, v, 2002);
  const double before = almanac::VdCorrection(minute, v, 2001);
  // The older value is kept only where it differs, so ForwardLines adds its note just then.
  if (before != e.Corr) {
    e.Pre2002 = true;
    e.Pre2002Value = before;
  }
  return e;
}

std::optional<BackwardEntry> IncrementsBackward(double d, double n, double rate) {
  // A zero rate would divide by zero below.
  if (rate == 0) return std::nullopt;
  BackwardEntry e;
  // The forward rule inverted: 7°30.0' at 15°/h gives 7.5 × 60 / 15 = 30 minutes.
  e.t = (d + n / 60) * 60 / rate;
  e.Minutes = std::floor(e.t);
  e.Seconds = numtext::RoundHalfUp((e.t - e.Minutes) * 60);
  // 59.6 s rounds to 60: the next minute (0 14.9' of the Sun is 1 m 00 s).
  numtext::CarrySixty(e.Minutes, e.Seconds, 0);
  return e;
}

bool BeyondTable(IncrementObject object, double d, double n) {
  switch (object) {
    // 15°00.0' is the Sun's limit, so 15°00.1' is beyond it.
    case IncrementObject::SunPlanets: return d == 15 && n > 0;
    case IncrementObject::Aries: return d == 15 && n > 2.5;
    case IncrementObject::Moon: return d == 14 && n > 19;
    case IncrementObject::None: break;
  }
  return false;
}

std::vector<IncrementsLine> ForwardLines(const ForwardEntry &e) {
  using numtext::Format;
  std::vector<IncrementsLine> lines;
  lines.push_back({{{19, "GHA Increment " + Format(e.IncrDeg, "0") + numtext::kDegree +
                             Format(e.IncrMin, "00.0") + "'"}}});
  lines.push_back({{{30, "corr  " + Format(e.Corr, "0.0") + "'"}}});
  if (e.Pre2002)
    lines.push_back({{{1, "     corr is for 2002 and later Almanac.  Pre-2002 value is " +
                              Format(e.Pre2002Value, "0.0") + "'"}}});
  return lines;
}

std::vector<IncrementsLine> BackwardLines(const BackwardEntry &e) {
  using numtext::Format;
  return {{{{25, "Time " + Format(e.Minutes, "0") + "m" + Format(e.Seconds, "00") + "s"}}}};
}

}  // namespace utilities
