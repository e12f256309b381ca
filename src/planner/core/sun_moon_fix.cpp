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

SunMoonResult SunMoonFix(PlannerState &s, const PlannerInputs &in, const TwilightResult &tw,
                         almanac::PlannerRun run) {
  const almanac::ZoneDateInput zone = ZoneDateOf(in);
  // 1.
  SunMoonResult r;
  auto parts = [](double zt, std::string &hh, std::string &mm) {
    const numtext::DegMin hm = numtext::SplitFloorWholeMinutes(zt / 3600.0);
    hh = numtext::Format(hm.deg, "00");
    mm = numtext::Format(hm.min, "00");
  };
  // 2.
  const AzimuthRange range = ReadAzimuthRange(in.LowAz, in.HighAz);
  // Single-precision step: the minimum altitude as typed is rounded to a single (15.3 is held
  // as 15.300000190734863), and the whole-degree altitudes are compared with that.
  const float minimumAltitude = static_cast<float>(numtext::Val(in.MinimumAltitude));
  // 3. and 4.
  for (const ScanSpan &span : FixScanSpans(tw, LatLong(in).DRL)) {
    bool inSpan = false;
    for (int32_t zt = span.From; zt <= span.To; zt += 300) {
      // 4.1
      PlannerInstant(s, zone, zt);
      almanac::Obliquity(s.Inst, s.Earth);
      almanac::Nutation(s.Inst, s.Earth);
      almanac::AriesPlanner(s.Inst, s.Earth, s.Alt, s.SSIndex, s.Parts);
      // 4.2 The Sun.
      s.Place.PlannerBody = almanac::planner_body::kSun;
      almanac::SunPlanner(s.Inst, s.Earth, s.Place, run);
      s.SSIndex = almanac::planner_body::SolarSystemIndex(almanac::planner_body::kSun);
      GHADec(s);
      AltAz(s, run, ZnRounding::Degree);
      // Single-precision step: the rounded azimuth and altitude are held as singles for the
      // test; whole degrees, they are held exactly.
      const float ZnS = static_cast<float>(s.ZnRound), hS = static_cast<float>(s.HcRound);
      // 4.3 The Moon.
      s.Place.PlannerBody = almanac::planner_body::kMoon;
      almanac::MoonPlanner(s.Inst, s.Earth, s.Place);
      s.SSIndex = almanac::planner_body::SolarSystemIndex(almanac::planner_body::kMoon);
      GHADec(s);
      MoonIllumination(s, s.Inst.T);
      AltAz(s, run, ZnRounding::Degree);
      // Single-precision step: the same for the Moon.
      const float ZnM = static_cast<float>(s.ZnRound), hM = static_cast<float>(s.HcRound);
      // 4.4 to 4.7, each stretch its own period.
      if (!FixQualifies(hS, ZnS, hM, ZnM, minimumAltitude, range)) continue;
      if (!r.FixFound) {
        r.FixFound = true;
        r.FromHours = zt / 3600.0;
        r.FromPct = static_cast<float>(s.MoonPercent);
      }
      if (!inSpan) {
        inSpan = true;
        r.Periods.emplace_back();
        parts(zt, r.Periods.back().FromHH, r.Periods.back().FromMM);
      }
      // 5.
      parts(zt, r.Periods.back().ToHH, r.Periods.back().ToMM);
      r.ToPct = static_cast<float>(s.MoonPercent);
    }
  }
  return r;
}

}  // namespace planner
