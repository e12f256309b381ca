// The helper stars' places, altitudes and azimuths.
#include "planner/core/helpers.h"

#include <cmath>

#include "almanac/earth_orientation.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

namespace planner {

using numtext::Deg;
using numtext::Rad;

// Hours become degrees at 15 per hour: 5h 30m 0s gives 82.5.
double HelperRA(const HelperStar &h) { return (h.RAh + h.RAm / 60.0 + h.RAs / 3600.0) * 15.0; }

double HelperDec(const HelperStar &h) {
  double d = std::abs(h.DecDeg) + std::abs(h.DecMin) / 60.0 + std::fabs(h.DecSec) / 3600.0;
  // For example, 0 degrees, -30 minutes, 15 seconds gives 0 + 0.5 + 0.0042 = 0.5042, negated to
  // -0.5042.
  if (h.DecDeg < 0 || h.DecMin < 0 || h.DecSec < 0) d = -d;
  return d;
}

int HelperGroup(double m) {
  // The bounds are compared as doubles, so a magnitude of exactly 1.55, 2.55 or 3.55 matches no
  // branch and gets group 0.
  if (m < 1.55) return 1;
  if (m > 1.55 && m < 2.55) return 2;
  if (m > 2.55 && m < 3.55) return 3;
  if (m > 3.55) return 4;
  return 0;
}

void Helpers(PlannerState &s, const std::vector<HelperStar> &helpers, almanac::PlannerRun run) {
  // Each group holds 71 entries and the loop writes index k, so at most 70 helpers fit.
  if (helpers.size() > 70) throw numtext::ComputationFault("more than 70 helper stars");
  for (std::size_t k = 0; k < helpers.size(); ++k) {
    const HelperStar &h = helpers[k];
    // The catalogue place.
    s.Place.RA = HelperRA(h);
    s.Place.Dec = HelperDec(h);
    // The apparent place of date.
    const double tPrecession = almanac::PrecessionCenturies(s.Inst.JD);
    const almanac::PrecessedPlace mean = almanac::Precession(tPrecession, s.Place.RA, s.Place.Dec);
    almanac::SunMeanElements(tPrecession, s.Place);
    almanac::Nutation(tPrecession, s.Earth);
    almanac::Obliquity(tPrecession, s.Earth);
    almanac::AberrationRADec(tPrecession, s.Earth, mean, s.Place);
    const double eps = Rad(s.Earth.Eps);
    const double a = mean.RA, d = mean.Dec;
    const double tanD = std::tan(d);
    // dRA and dDec are added to degree values below, so they must come out in degrees.
    const double dRA = (std::cos(eps) + std::sin(eps) * std::sin(a) * tanD) * s.Earth.Dpsi -
                       std::cos(a) * tanD * s.Earth.Deps;
    const double dDec = std::sin(eps) * std::cos(a) * s.Earth.Dpsi + std::sin(a) * s.Earth.Deps;
    s.Place.RA = numtext::Finite(Deg(a) + dRA + s.Place.AberRA);
    s.Place.Dec = numtext::Finite(Deg(d) + dDec + s.Place.AberDec);
    // The star's entry cleared in every group, then set in its magnitude's group when it stands
    // above the horizon.
    for (int g = 1; g <= 4; ++g) s.HelperGroups[g][k] = HelperEntry{};
    AltAz(s, run, ZnRounding::Degree);
    const int g = HelperGroup(h.Magnitude);
    // A star below the horizon, or in group 0, keeps the cleared entries in all four groups.
    if (s.HcRound > 0 && g > 0)
      s.HelperGroups[g][k] = HelperEntry{h.Magnitude, s.ZnRound, double(s.HcRound), 0.0};
  }
}

}  // namespace planner
