// The Sun: its mean elements by the low-precision solar theory and its apparent place by
// the Earth's VSOP87D series (Meeus, Astronomical Algorithms, 2nd ed., chapter 25).
//
// Given (all routines):
//   T           Julian centuries of TT from J2000.0 (the instant's own T for the routines that
//               take the instant); the series get tau = T/10 Julian millennia. The mean
//               elements alone are also taken at the T a star's or a planet's place works at,
//               without Delta T: the precession T of the star places (PrecessionCenturies)
//               and the light-time T of a planet.
// Given (apparent place only):
//   earth.Dpsi  nutation in longitude, degrees (Nutation at the same T).
//   earth.Eps   true obliquity, degrees (Obliquity at the same T).
//
// Returned, always (the mean elements):
//   SunE   eccentricity of the Earth's orbit
//   SunM   mean anomaly, degrees, 0 <= M < 360
//   SunC   equation of the centre, degrees
//   SunNu  true anomaly M + C, degrees, not reduced
//   SunR0  radius vector of the low-precision theory, AU
//   SunL0  geometric mean longitude, degrees, 0 <= L0 < 360
//   SunLon true longitude L0 + C, degrees, not reduced
// Returned by the apparent place:
//   HelL   the Earth's heliocentric longitude, radians (one turn removed only when
//          |L| > 2 pi, so -2 pi <= L < 0 stays negative)
//   HelR   the Earth's radius vector, AU
//   Beta   the Sun's geocentric latitude -B, radians
//   Lambda apparent longitude (nutation added, aberration -20.4898"/R), radians
//   RA     apparent right ascension, degrees, 0 <= RA < 360
//   Dec    apparent declination, degrees, north positive
//   SinDec sine of the declination
//   SunRAV, SunDecV  copies of RA and Dec, degrees, for the Venus phase correction (sight
//          reduction)
//   SD     semidiameter, arcmin, from SunR0 (not HelR)
//
// Notes:
//   1. No correction to the FK5 system is applied.
//   2. A floating-point fault (a zero radius vector) throws ComputationFault; the fields
//      written before it keep their new values.
#pragma once

#include "almanac/records.h"

namespace almanac {

// The seven mean elements only (every window's Sun begins with them; the star and planet
// routines need nothing more of the Sun).
void SunMeanElements(double T, ApparentPlace &place);
inline void SunMeanElements(const AlmanacInstant &inst, ApparentPlace &place) {
  SunMeanElements(inst.T, place);
}

// Sight reduction window: the mean elements, and the apparent place when place.BodyNumber
// is a Sun code, sight_body::kSunLowerLimb (lower limb or centre) or kSunUpperLimb. For any other
// body only the seven mean-element fields change.
void Sun(double T, const EarthAngles &earth, ApparentPlace &place);
inline void Sun(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place) {
  Sun(inst.T, earth, place);
}

// Noon sight window: the mean elements and always the apparent place, without the
// SunRAV/SunDecV copies; SD is 0 when the limb option is "Center" (centreLimb).
void SunNoon(double T, const EarthAngles &earth, ApparentPlace &place, bool centreLimb);
void SunNoon(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place,
             bool centreLimb);

// What the sight planner is listing when it asks for the Sun (its twilight and list runs).
struct PlannerRun {
  bool Twilight = false;  // the twilight run: bodies below the horizon are kept
  bool List = false;      // the visible-body lists
};

// Sight planner: the mean elements; the apparent place (RA, Dec in degrees, no copies, no
// SD) unless one of these holds (codes of almanac/body_codes.h, planner_body):
//   not a twilight run and PlannerBody is not kSun;
//   a twilight run and PlannerBody is a planet (kVenus..kSaturn);
//   a twilight run of the lists and PlannerBody is a star (up to kLastStar).
void SunPlanner(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place,
                PlannerRun run);

// The Sun's apparent right ascension and declination, degrees.
struct SunPlace {
  double RA = 0;   // 0 <= RA < 360
  double Dec = 0;  // north positive
};

// Sight reduction window, for the Venus phase correction: the Sun's apparent place at T (the
// T of Venus' light-time instant, as Planets returns it), with no body test.
SunPlace SunforVenus(double T, const EarthAngles &earth);

}  // namespace almanac
