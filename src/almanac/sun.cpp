// The Sun's mean elements and apparent place (Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 25: the low-precision elements term for term, the apparent place from the
// Earth's VSOP87D series without the FK5 correction).
#include "almanac/sun.h"

#include <cmath>

#include "almanac/angles.h"
#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "numtext/angles.h"
#include "numtext/fault.h"
#include "series/series.h"

namespace almanac {

using numtext::Deg;
using numtext::Divide;
using numtext::Finite;
using numtext::kPi;
using numtext::Rad;

namespace {

// The apparent place from the Earth's series at T (Julian centuries of TT): HelL, HelR, Beta,
// Lambda, then RA and Dec in degrees and SinDec.
void ApparentPlacePath(double T, const EarthAngles &earth, ApparentPlace &place) {
  const double twoPi = 2.0 * kPi;
  const double tau = T / 10.0;  // Julian millennia, the series' time
  // The Earth's heliocentric longitude, one turn removed only when |L| > 2 pi.
  double L = series::EarthL(tau);
  if (std::fabs(L) > twoPi) L = L - twoPi * std::floor(L / twoPi);
  place.HelL = L;
  // The Earth's heliocentric latitude and radius vector.
  const double B = series::EarthB(tau);
  place.HelR = series::EarthR(tau);
  // The Sun's geocentric longitude and latitude.
  double lambda = place.HelL + kPi;
  place.Beta = -B;
  // Nutation in longitude and aberration, in degrees.
  lambda = Deg(lambda);
  lambda = lambda + earth.Dpsi;
  lambda = lambda - Divide(20.4898 / 3600.0, place.HelR);
  place.Lambda = Rad(lambda);
  // Right ascension and declination.
  const EquatorialRadians q = EclipticToEquatorial(earth, place.Lambda, place.Beta);
  place.SinDec = q.SinDec;
  place.RA = Deg(q.RA);
  place.Dec = Deg(q.Dec);
}

// The semidiameter from the low-precision radius vector, arcmin.
double Semidiameter(const ApparentPlace &place) {
  return Deg(std::atan(Divide(0.00465424336, place.SunR0))) * 60.0;
}

}  // namespace

void SunMeanElements(double T, ApparentPlace &place) {
  // Eccentricity of the Earth's orbit.
  place.SunE = 0.016708634 - 0.000042037 * T - 0.0000001267 * (T * T);
  // Mean anomaly, reduced.
  place.SunM = Reduce360Floor(357.52911 + 35999.05029 * T - 0.0001537 * (T * T));
  // Equation of the centre.
  const double M = place.SunM;
  place.SunC = (1.914602 - 0.004817 * T - 0.000014 * (T * T)) * std::sin(Rad(M)) +
               (0.019993 - 0.000101 * T) * std::sin(Rad(2.0 * M)) +
               0.000289 * std::sin(Rad(3.0 * M));
  // True anomaly.
  place.SunNu = place.SunM + place.SunC;
  // Radius vector.
  const double e = place.SunE;
  place.SunR0 = Divide(1.000001018 * (1.0 - e * e), 1.0 + e * std::cos(Rad(place.SunNu)));
  // Geometric mean longitude, reduced.
  place.SunL0 = Reduce360Floor(280.46646 + 36000.76983 * T + 0.0003032 * (T * T));
  // True longitude, not reduced.
  place.SunLon = place.SunC + place.SunL0;
  Finite(place.SunLon);
}

void Sun(double T, const EarthAngles &earth, ApparentPlace &place) {
  SunMeanElements(T, place);
  if (!sight_body::IsSun(place.BodyNumber)) return;
  ApparentPlacePath(T, earth, place);
  place.SunRAV = place.RA;
  place.SunDecV = place.Dec;
  place.SD = Semidiameter(place);
}

void SunNoon(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place,
             bool centreLimb) {
  SunNoon(inst.T, earth, place, centreLimb);
}

void SunNoon(double T, const EarthAngles &earth, ApparentPlace &place, bool centreLimb) {
  SunMeanElements(T, place);
  ApparentPlacePath(T, earth, place);
  place.SD = Semidiameter(place);
  if (centreLimb) place.SD = 0.0;
}

void SunPlanner(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place,
                PlannerRun run) {
  SunMeanElements(inst.T, place);
  const int body = place.PlannerBody;
  if (!run.Twilight && body != planner_body::kSun) return;
  if (run.Twilight && planner_body::IsPlanet(body)) return;
  if (run.List && run.Twilight && body <= planner_body::kLastStar) return;
  ApparentPlacePath(inst.T, earth, place);
}

SunPlace SunforVenus(double T, const EarthAngles &earth) {
  ApparentPlace sun;
  SunMeanElements(T, sun);
  ApparentPlacePath(T, earth, sun);
  return {sun.RA, sun.Dec};
}

}  // namespace almanac
