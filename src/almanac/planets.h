// The apparent places of Venus, Mars, Jupiter and Saturn from the VSOP87D series (Meeus,
// Astronomical Algorithms, 2nd ed., chapter 33), and the displacement of Venus' centre of
// light from the centre of its disk (chapter 48) for the almanac years that tabulate the
// centre of light.
//
// Planets / PlanetsPlanner
// Given:
//   body        sight reduction window: place.BodyNumber sight_body::kVenus .. kSaturn;
//               sight planner: place.PlannerBody planner_body::kVenus .. kSaturn.
//   JD          Julian date on the UT scale (no Delta T in any pass): the sight reduction
//               window's hour, the planner's inst.JD.
//   firstT      planner only: Julian centuries from J2000.0 that its first pass takes
//               tau = T/10 from: the instant's T (TT) for the first planet of the planner's
//               run, and for each later planet the T the planet before it returned (its
//               light-time instant, no Delta T).
//   earth.Dpsi, earth.Eps  nutation in longitude and true obliquity, degrees.
// Returned:
//   HelL, HelR  the planet's heliocentric longitude and radius vector of the last pass
//               (radians, AU)
//   Delta       geocentric distance of the last pass, AU
//   LightTime   0.0057755183 Delta, days, of the last pass
//   EarthHelL, EarthHelB, EarthHelR  the Earth's heliocentric longitude and latitude
//               (radians) and radius vector (AU) of the first pass
//   Lambda, Beta  apparent ecliptic longitude and latitude, radians
//   RA, Dec     apparent right ascension (0 <= RA < 360) and declination, degrees
//   SinDec      sine of the declination
//   SunE..SunLon, AberPi, AberLon, AberLat  from the Sun's mean elements and AberrationLB
//               at the T returned
// and return the T of the third pass, 10 tau = (JD - 2451545 - light time of pass 2) / 36525,
// Julian centuries (the T the sidereal time of the hour and the Sun for Venus' phase take).
//   VenusRA, VenusDec  copies of RA and Dec for Venus (sight reduction window only)
// Notes:
//   1. Light time by exactly three passes; the Earth is placed in the first pass only.
//   2. No correction to the FK5 system.
//   3. A body code that is not a planet throws ComputationFault before anything is
//      written; a floating-point fault throws ComputationFault.
#pragma once

#include "almanac/records.h"

namespace almanac {

// Sight reduction window.
double Planets(double JD, const EarthAngles &earth, ApparentPlace &place);

// Sight planner: its first pass takes tau from firstT, its later passes from JD (UT); no
// VenusRA/VenusDec.
double PlanetsPlanner(double JD, double firstT, const EarthAngles &earth, ApparentPlace &place);
// The same at the instant's JD, the first pass from its T (TT).
inline double PlanetsPlanner(const AlmanacInstant &inst, const EarthAngles &earth,
                             ApparentPlace &place) {
  return PlanetsPlanner(inst.JD, inst.T, earth, place);
}

// The Venus phase correction.
// Given: SunRAV, SunDecV (the Sun's alpha0, delta0, degrees, from SunforVenus), VenusRA,
//   VenusDec (degrees, from Planets) and VenusSD (arcmin, as the altitude correction last
//   wrote it).
// Returned: VPhGHA and VPhDec, arcmin, the move of the centre of light toward the bright
//   limb: -k sin chi / cos delta of GHA and k cos chi of declination (signed: add it to the
//   signed declination), with k = VenusSD - 0.1' and chi the position angle of the bright
//   limb, north through east, taken in its full quadrant (Meeus, chapter 48); both 0 when
//   k < 0.
// Venus exactly at the Sun's place (no bright limb) throws ComputationFault before anything is
// written.
void VenusPhaseCorrection(ApparentPlace &place);

}  // namespace almanac
