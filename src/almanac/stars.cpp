// Apparent places of the catalogue stars.
#include "almanac/stars.h"

#include <cmath>
#include <string>

#include "almanac/earth_orientation.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

namespace almanac {

using numtext::ComputationFault;
using numtext::Deg;
using numtext::Finite;
using numtext::Rad;

namespace {

const StarEntry &CatalogueEntry(int index) {
  if (index < 0 || index > 57)
    throw ComputationFault("Stars: body " + std::to_string(index) + " is not a catalogue star");
  return StarCatalogue[static_cast<std::size_t>(index)];
}

}  // namespace

double StarPlace(const StarEntry &star, const AlmanacInstant &inst, EarthAngles &earth,
                 ApparentPlace &place) {
  // The catalogue place of J2000.0, degrees.
  double ra = star.StarRA2000 * 15.0;
  double dec = star.StarDec2000;
  // Julian years from J2000.0 to the instant.
  place.YearsJ2000 = (inst.JD - 2451545.0) / 365.25;
  // Proper motion: per century to per year, seconds to degrees.
  ra = ra + 15.0 * place.YearsJ2000 * star.StarPMRA / 360000.0;
  dec = dec + place.YearsJ2000 * star.StarPMDec / 360000.0;
  // Mean place of the date, radians; T from JD without Delta T, Julian centuries.
  const double T = PrecessionCenturies(inst.JD);
  const PrecessedPlace mean = Precession(T, ra, dec);
  // The Sun's mean elements (a star's body number gets nothing more of the Sun).
  SunMeanElements(T, place);
  // Nutation and the true obliquity, then the annual aberration in RA and Dec.
  Nutation(T, earth);
  Obliquity(T, earth);
  AberrationRADec(T, earth, mean, place);
  // First-order nutation in RA and Dec (Meeus 23.1), degrees.
  const double eps = Rad(earth.Eps);
  const double alpha = mean.RA, delta = mean.Dec;
  const double dpsi = earth.Dpsi, deps = earth.Deps;
  place.NutRA = (std::cos(eps) + std::sin(eps) * std::sin(alpha) * std::tan(delta)) * dpsi -
                std::cos(alpha) * std::tan(delta) * deps;
  place.NutDec = std::sin(eps) * std::cos(alpha) * dpsi + std::sin(alpha) * deps;
  // The apparent place, degrees.
  place.RA = Deg(alpha) + place.NutRA + place.AberRA;
  place.Dec = Deg(delta) + place.NutDec + place.AberDec;
  Finite(place.RA);
  Finite(place.Dec);
  return T;
}

double Stars(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place) {
  return StarPlace(CatalogueEntry(place.BodyNumber), inst, earth, place);
}

double Stars2(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place) {
  return StarPlace(CatalogueEntry(place.PlannerBody), inst, earth, place);
}

}  // namespace almanac
