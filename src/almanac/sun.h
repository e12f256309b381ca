// The Sun: its mean elements by the low-precision solar theory and its apparent place by
// the Earth's VSOP87D series (Meeus, Astronomical Algorithms, 2nd ed., chapter 25).
//
// Given (all routines):
//   inst.T      Julian centuries of TT from J2000.0 of the instant; read only (the series
//               get tau = T/10 Julian millennia; T is the same on return).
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
//   SunRAV, SunDecV  copies of RA and Dec for the Venus phase correction (sight reduction)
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
void SunMeanElements(const AlmanacInstant &inst, ApparentPlace &place);

// Sight reduction window: the mean elements, and the apparent place when place.BodyNumber
// is a Sun code, sight_body::kSunLowerLimb (lower limb or centre) or kSunUpperLimb. For any other
// body only the seven mean-element fields change.
void Sun(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place);

// Noon sight window: the mean elements and always the apparent place, without the
// SunRAV/SunDecV copies; SD is 0 when the limb option is "Center" (centreLimb).
void SunNoon(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place,
             bool centreLimb);

// Sight planner: the mean elements; the apparent place (RA, Dec in degrees, no copies, no
// SD) unless one of these holds (codes of almanac/body_codes.h, planner_body):
//   TwilightRunFlag false and PlannerBody is not kSun;
//   TwilightRunFlag true and PlannerBody is a planet (kVenus..kSaturn);
//   ListRunFlag and TwilightRunFlag true and PlannerBody is a star (up to kLastStar).
void SunPlanner(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place);

// Sight reduction window, for the Venus phase correction: the whole apparent place with no
// body test, at inst.T as Planets left it; SunRAV and SunDecV get the Sun's RA and Dec in
// degrees while RA and Dec stay in radians as EclipticToEquatorial left them; SD is set.
void SunforVenus(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place);

}  // namespace almanac
