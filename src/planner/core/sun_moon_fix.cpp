// The Sun-Moon fix period.
#include "planner/core/sun_moon_fix.h"

#include <cmath>

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/moon.h"
#include "almanac/sun.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace planner {

using numtext::Int;

int FixCut(float ZnS, float ZnM) {
  // Single-precision step: the difference of the two singles is formed in double.
  int c = numtext::ToInteger<int16_t>(std::fabs(static_cast<double>(ZnS) - ZnM));
  if (c > 180) c -= 180;
  return c;
}

bool FixQualifies(float hS, float ZnS, float hM, float ZnM, float minimumAltitude,
                  const AzimuthRange &range) {
  const int c = FixCut(ZnS, ZnM);
  return hS >= minimumAltitude && hM >= minimumAltitude && range.Contains(ZnS) &&
         range.Contains(ZnM) && c >= 45 && c <= 135;
}

int32_t FixLimitSeconds(const std::string &hhmm) {
  const std::string hh = hhmm.substr(0, 2);
  const std::string mm = hhmm.size() >= 2 ? hhmm.substr(hhmm.size() - 2) : hhmm;
  return numtext::ToInteger<int32_t>((60.0 * numtext::Val(hh) + numtext::Val(mm)) * 60.0);
}

std::vector<ScanSpan> FixScanSpans(const TwilightResult &tw, double DRL) {
  constexpr int32_t kLastStep = 23 * 3600 + 55 * 60;
  const bool polar = std::fabs(DRL) > 89.0;
  const bool noRise = polar || tw.Times[4] == "----";
  const bool noSet = polar || tw.Times[5] == "----";
  const int32_t S = noRise ? 0 : FixLimitSeconds(tw.Times[4]);
  const int32_t E = noSet ? kLastStep : FixLimitSeconds(tw.Times[5]);
  if (E < S) return {{0, E}, {S, kLastStep}};
  return {{S, E}};
}

namespace {

// The Sun's or the Moon's altitude and azimuth at one step, as the test reads them.
// Single-precision step: the rounded azimuth and altitude are held as singles; whole degrees,
// they are held exactly.
struct FixBodyAltAz {
  float Zn = 0, h = 0;
};

// The limits of the scan that the boxes give: the azimuth range, and the minimum altitude as a
// single.
struct FixLimits {
  AzimuthRange Range;
  float MinimumAltitude = 0;
};

// The azimuth range, read as whole numbers, and the minimum altitude. Single-precision step:
// the minimum altitude as typed is rounded to a single (15.3 is held as 15.300000190734863), and
// the whole-degree altitudes are compared with that.
FixLimits ReadFixLimits(const PlannerInputs &in) {
  return {ReadAzimuthRange(in.LowAz, in.HighAz),
          static_cast<float>(numtext::Val(in.MinimumAltitude))};
}

// The instant of the step at zone time zt (seconds), the Earth's orientation and Aries.
void FixStepInstant(PlannerState &s, const almanac::ZoneDateInput &zone, int32_t zt) {
  PlannerInstant(s, zone, zt);
  almanac::Obliquity(s.Inst, s.Earth);
  almanac::Nutation(s.Inst, s.Earth);
  almanac::AriesPlanner(s.Inst, s.Earth, s.Alt, s.SSIndex, s.Parts);
}

// The Sun at the step: its place, hour angle and declination, altitude and azimuth.
FixBodyAltAz FixSunAltAz(PlannerState &s, almanac::PlannerRun run) {
  s.Place.PlannerBody = almanac::planner_body::kSun;
  almanac::SunPlanner(s.Inst, s.Earth, s.Place, run);
  s.SSIndex = almanac::planner_body::SolarSystemIndex(almanac::planner_body::kSun);
  GHADec(s);
  AltAz(s, run, ZnRounding::Degree);
  return {static_cast<float>(s.ZnRound), static_cast<float>(s.HcRound)};
}

// The Moon at the step: the same, with its illuminated percentage.
FixBodyAltAz FixMoonAltAz(PlannerState &s, almanac::PlannerRun run) {
  s.Place.PlannerBody = almanac::planner_body::kMoon;
  almanac::MoonPlanner(s.Inst, s.Earth, s.Place);
  s.SSIndex = almanac::planner_body::SolarSystemIndex(almanac::planner_body::kMoon);
  GHADec(s);
  MoonIllumination(s, s.Inst.T);
  AltAz(s, run, ZnRounding::Degree);
  return {static_cast<float>(s.ZnRound), static_cast<float>(s.HcRound)};
}

// The whole hours and minutes of a zone time zt (seconds), "00" each.
void FixTimeParts(int32_t zt, std::string &hh, std::string &mm) {
  const numtext::DegMin hm = numtext::SplitFloorWholeMinutes(zt / 3600.0);
  hh = numtext::Format(hm.deg, "00");
  mm = numtext::Format(hm.min, "00");
}

// A step at zone time zt that qualifies, with the Moon's percentage: the first of the scan starts
// the fix, the first of its stretch (`inSpan` still false) a period, and each ends the period
// (the period's times as FixTimeParts gives them).
void RecordFixStep(SunMoonResult &r, int32_t zt, int moonPercent, bool &inSpan) {
  if (!r.FixFound) {
    r.FixFound = true;
    r.FromHours = zt / 3600.0;
    r.FromPct = static_cast<float>(moonPercent);
  }
  if (!inSpan) {
    inSpan = true;
    r.Periods.emplace_back();
    FixTimeParts(zt, r.Periods.back().FromHH, r.Periods.back().FromMM);
  }
  FixTimeParts(zt, r.Periods.back().ToHH, r.Periods.back().ToMM);
  r.ToPct = static_cast<float>(moonPercent);
}

// One stretch of the scan in five-minute steps, its last step included when it falls on one:
// the instant, the Sun, the Moon, the test (FixQualifies) and the record of a step that passes.
void ScanFixSpan(PlannerState &s, const almanac::ZoneDateInput &zone, const FixLimits &limits,
                 const ScanSpan &span, almanac::PlannerRun run, SunMoonResult &r) {
  bool inSpan = false;
  for (int32_t zt = span.From; zt <= span.To; zt += 300) {
    FixStepInstant(s, zone, zt);
    const FixBodyAltAz sun = FixSunAltAz(s, run);
    const FixBodyAltAz moon = FixMoonAltAz(s, run);
    if (FixQualifies(sun.h, sun.Zn, moon.h, moon.Zn, limits.MinimumAltitude, limits.Range))
      RecordFixStep(r, zt, s.MoonPercent, inSpan);
  }
}

}  // namespace

// Nothing found yet; the limits of the boxes; the stretches from sunrise to sunset
// (FixScanSpans); each stretch scanned, each its own period.
SunMoonResult SunMoonFix(PlannerState &s, const PlannerInputs &in, const TwilightResult &tw,
                         almanac::PlannerRun run) {
  SunMoonResult r;
  const FixLimits limits = ReadFixLimits(in);
  const almanac::ZoneDateInput zone = ZoneDateOf(in);
  for (const ScanSpan &span : FixScanSpans(tw, LatLong(in).DRL))
    ScanFixSpan(s, zone, limits, span, run, r);
  return r;
}

}  // namespace planner
