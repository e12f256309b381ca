// The planets' apparent places (Meeus, Astronomical Algorithms, 2nd ed., chapter 33) and
// the Venus phase correction (chapter 48).
#include "almanac/planets.h"

#include <cmath>
#include <string>

#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/fault.h"
#include "series/series.h"

namespace almanac {

using numtext::ComputationFault;
using numtext::Divide;
using numtext::Finite;
using numtext::kPi;
using numtext::kTiny;
using numtext::Rad;
using numtext::SquareRoot;

namespace {

// The L, B and R groups of one planet, each the sum of its evaluators from the left.
struct SeriesGroups {
  double (*L)(double);
  double (*B)(double);
  double (*R)(double);
};

// Index 0 Venus, 1 Mars, 2 Jupiter, 3 Saturn.
const SeriesGroups kPlanetSeries[4] = {
    {series::VenusL, series::VenusB, series::VenusR},
    {series::MarsL, series::MarsB, series::MarsR},
    {series::JupiterL, series::JupiterB, series::JupiterR},
    {series::SaturnL, series::SaturnB, series::SaturnR},
};

// Removes whole turns from a longitude only when |L| > 2 pi.
double ReduceLongitude(double L, double twoPi) {
  if (std::fabs(L) > twoPi) L = L - twoPi * std::floor(L / twoPi);
  return L;
}

// planet: 0..3; JD the Julian date (UT) of every pass; firstT, when given, the T whose tau =
// T/10 the first pass takes (the planner's). Returns T of the third pass.
double PlanetPlace(int planet, double JD, const double *firstT, const EarthAngles &earth,
                   ApparentPlace &place) {
  const double twoPi = 2.0 * kPi;
  const SeriesGroups &g = kPlanetSeries[planet];
  // 1.
  place.Delta = 0.0;
  place.LightTime = 0.0;
  double tau = 0.0, x = 0.0, y = 0.0, z = 0.0;
  // 2. Three light-time passes.
  for (int pass = 1; pass <= 3; ++pass) {
    if (pass == 1 && firstT != nullptr)
      tau = *firstT / 10.0;
    else
      tau = (JD - 2451545.0 - place.LightTime) / 365250.0;
    place.HelL = ReduceLongitude(g.L(tau), twoPi);
    place.Beta = g.B(tau);
    place.HelR = g.R(tau);
    if (pass == 1) {
      place.EarthHelL = ReduceLongitude(series::EarthL(tau), twoPi);
      place.EarthHelB = series::EarthB(tau);
      place.EarthHelR = series::EarthR(tau);
    }
    const double L = place.HelL, B = place.Beta, R = place.HelR;
    const double L0 = place.EarthHelL, B0 = place.EarthHelB, R0 = place.EarthHelR;
    x = R * std::cos(B) * std::cos(L) - R0 * std::cos(B0) * std::cos(L0);
    y = R * std::cos(B) * std::sin(L) - R0 * std::cos(B0) * std::sin(L0);
    z = R * std::sin(B) - R0 * std::sin(B0);
    place.Delta = std::sqrt(x * x + y * y + z * z);
    place.LightTime = 0.0057755183 * place.Delta;
  }
  // 3. Keeps y/x defined on the y axis.
  if (std::fabs(x) < kTiny) x = kTiny;
  // 4. Geocentric longitude, brought into 0..2 pi.
  double lambda = std::atan(Divide(y, x));
  if (x < 0.0) lambda = lambda + kPi;
  if (lambda >= twoPi || lambda < 0.0) lambda = lambda - twoPi * std::floor(lambda / twoPi);
  place.Lambda = lambda;
  // 5. Geocentric latitude.
  place.Beta = std::atan(Divide(z, SquareRoot(x * x + y * y)));
  // 6. T of the third pass (the UT instant less the light time of pass 2, no Delta T),
  //    Julian centuries.
  const double T = 10.0 * tau;
  // 7. The Sun's mean elements at this T (a planet never gets the Sun's apparent place).
  SunMeanElements(T, place);
  // 8.
  AberrationLB(T, place);
  // 9. Aberration and nutation in longitude.
  place.Lambda = place.Lambda + Rad(place.AberLon);
  place.Beta = place.Beta + Rad(place.AberLat);
  place.Lambda = place.Lambda + Rad(earth.Dpsi);
  // 10.
  EquatorialDegrees(earth, place);
  return T;
}

}  // namespace

double Planets(double JD, const EarthAngles &earth, ApparentPlace &place) {
  const int body = place.BodyNumber;
  if (!sight_body::IsPlanet(body))
    throw ComputationFault("Planets: body " + std::to_string(body) + " is not a planet");
  const double T = PlanetPlace(body - sight_body::kVenus, JD, nullptr, earth, place);
  // 11.
  if (body == sight_body::kVenus) {
    place.VenusRA = place.RA;
    place.VenusDec = place.Dec;
  }
  return T;
}

double PlanetsPlanner(double JD, double firstT, const EarthAngles &earth, ApparentPlace &place) {
  const int body = place.PlannerBody;
  if (!planner_body::IsPlanet(body))
    throw ComputationFault("Planets: planner body " + std::to_string(body) + " is not a planet");
  return PlanetPlace(body - planner_body::kVenus, JD, &firstT, earth, place);
}

void VenusPhaseCorrection(ApparentPlace &place) {
  const double a0 = Rad(place.SunRAV), d0 = Rad(place.SunDecV);
  const double a = Rad(place.VenusRA), d = Rad(place.VenusDec);
  // 1. Position angle of the bright limb, north through east, from the full quadrant of its
  //    numerator and denominator: the limb faces the Sun.
  const double num = std::cos(d0) * std::sin(a0 - a);
  const double den = std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a);
  if (num == 0.0 && den == 0.0)
    throw ComputationFault("VenusPhaseCorrection: Venus at the Sun's place has no bright limb");
  const double chi = std::atan2(num, den);
  // 2. The centre of light lies k toward the bright limb: north by k cos chi, east by
  //    k sin chi on the sky, that is k sin chi / cos delta of right ascension, which lowers
  //    the GHA by as much.
  const double k = place.VenusSD - 0.1;
  place.VPhGHA = Finite(-k * std::sin(chi) / std::cos(d));
  place.VPhDec = k * std::cos(chi);
  // 3. No correction for a disk smaller than the allowance.
  if (k < 0.0) {
    place.VPhGHA = 0.0;
    place.VPhDec = 0.0;
  }
}

}  // namespace almanac
