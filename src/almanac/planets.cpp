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

// The tau of a light-time pass, Julian millennia: the planner's first pass takes it from firstT,
// every other pass from the UT date JD less the light time of the pass before.
double PassTau(int pass, double JD, const double *firstT, const ApparentPlace &place) {
  if (pass == 1 && firstT != nullptr) return *firstT / 10.0;
  return (JD - 2451545.0 - place.LightTime) / 365250.0;
}

// The planet's place from the Earth in rectangular ecliptic coordinates, AU.
struct GeocentricXYZ {
  double x = 0, y = 0, z = 0;
};

// One light-time pass at tau: the planet's heliocentric longitude and radius vector (HelL, HelR),
// the Earth's heliocentric place on the first pass only, and the geocentric distance Delta with
// its light time. Returns the geocentric coordinates of the pass.
GeocentricXYZ LightTimePass(const SeriesGroups &g, int pass, double tau, ApparentPlace &place) {
  const double twoPi = 2.0 * kPi;
  place.HelL = ReduceLongitude(g.L(tau), twoPi);
  const double B = g.B(tau);  // the planet's heliocentric latitude, radians
  place.HelR = g.R(tau);
  if (pass == 1) {
    place.EarthHelL = ReduceLongitude(series::EarthL(tau), twoPi);
    place.EarthHelB = series::EarthB(tau);
    place.EarthHelR = series::EarthR(tau);
  }
  const double L = place.HelL, R = place.HelR;
  const double L0 = place.EarthHelL, B0 = place.EarthHelB, R0 = place.EarthHelR;
  GeocentricXYZ p;
  p.x = R * std::cos(B) * std::cos(L) - R0 * std::cos(B0) * std::cos(L0);
  p.y = R * std::cos(B) * std::sin(L) - R0 * std::cos(B0) * std::sin(L0);
  p.z = R * std::sin(B) - R0 * std::sin(B0);
  place.Delta = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  place.LightTime = 0.0057755183 * place.Delta;
  return p;
}

// The geocentric ecliptic longitude, brought into 0..2 pi, and latitude of the coordinates p,
// radians, into Lambda and Beta. An x within kTiny of the y axis is taken as kTiny, which keeps
// y/x defined.
void GeocentricLongitudeLatitude(GeocentricXYZ p, ApparentPlace &place) {
  const double twoPi = 2.0 * kPi;
  if (std::fabs(p.x) < kTiny) p.x = kTiny;
  double lambda = std::atan(Divide(p.y, p.x));
  if (p.x < 0.0) lambda = lambda + kPi;
  if (lambda >= twoPi || lambda < 0.0) lambda = lambda - twoPi * std::floor(lambda / twoPi);
  place.Lambda = lambda;
  place.Beta = std::atan(Divide(p.z, SquareRoot(p.x * p.x + p.y * p.y)));
}

// The apparent place at T (Julian centuries): the Sun's mean elements at T (a planet never gets
// the Sun's apparent place), aberration in longitude and latitude and nutation in longitude added
// to Lambda and Beta, then RA and Dec.
void ApparentPlaceAt(double T, const EarthAngles &earth, ApparentPlace &place) {
  SunMeanElements(T, place);
  AberrationLB(T, place);
  place.Lambda = place.Lambda + Rad(place.AberLon);
  place.Beta = place.Beta + Rad(place.AberLat);
  place.Lambda = place.Lambda + Rad(earth.Dpsi);
  EquatorialDegrees(earth, place);
}

// planet: 0..3; JD the Julian date (UT) of every pass; firstT, when given, the T whose tau =
// T/10 the first pass takes (the planner's). Returns T of the third pass.
double PlanetPlace(int planet, double JD, const double *firstT, const EarthAngles &earth,
                   ApparentPlace &place) {
  const SeriesGroups &g = kPlanetSeries[planet];
  place.Delta = 0.0;
  place.LightTime = 0.0;
  double tau = 0.0;
  GeocentricXYZ p;
  for (int pass = 1; pass <= 3; ++pass) {
    tau = PassTau(pass, JD, firstT, place);
    p = LightTimePass(g, pass, tau, place);
  }
  GeocentricLongitudeLatitude(p, place);
  // T of the third pass (the UT instant less the light time of the second, no Delta T), Julian
  // centuries.
  const double T = 10.0 * tau;
  ApparentPlaceAt(T, earth, place);
  return T;
}

}  // namespace

double Planets(double JD, const EarthAngles &earth, ApparentPlace &place) {
  const int body = place.BodyNumber;
  if (!sight_body::IsPlanet(body))
    throw ComputationFault("Planets: body " + std::to_string(body) + " is not a planet");
  const double T = PlanetPlace(body - sight_body::kVenus, JD, nullptr, earth, place);
  // The copies of Venus' place that its phase correction reads.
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
  // Position angle of the bright limb, north through east, from the full quadrant of its
  //    numerator and denominator: the limb faces the Sun.
  const double num = std::cos(d0) * std::sin(a0 - a);
  const double den = std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a);
  if (num == 0.0 && den == 0.0)
    throw ComputationFault("VenusPhaseCorrection: Venus at the Sun's place has no bright limb");
  const double chi = std::atan2(num, den);
  // The centre of light lies k toward the bright limb: north by k cos chi, east by
  //    k sin chi on the sky, that is k sin chi / cos delta of right ascension, which lowers
  //    the GHA by as much.
  const double k = place.VenusSD - 0.1;
  place.VPhGHA = Finite(-k * std::sin(chi) / std::cos(d));
  place.VPhDec = k * std::cos(chi);
  // No correction for a disk smaller than the allowance.
  if (k < 0.0) {
    place.VPhGHA = 0.0;
    place.VPhDec = 0.0;
  }
}

}  // namespace almanac
