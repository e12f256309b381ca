// Apparent places of Polaris and the 57 navigational stars: the J2000.0 catalogue place
// carried to the date by its proper motion (linear in time), precessed rigorously (IAU 1976),
// corrected for nutation (Meeus, Astronomical Algorithms, 2nd ed., 23.1) and annual
// aberration (23.3).
//
// Given:
//   the star         a catalogue entry (star_catalogue.h): RA (hours), Dec (degrees) of
//                    J2000.0, proper motions (s of time and arcsec per Julian century)
//   inst.JD          Julian date of the instant (UT)
// Returned:
//   YearsJ2000       (JD - 2451545) / 365.25, Julian years
//   NutRA, NutDec    nutation in RA and Dec, degrees
//   AberRA, AberDec  annual aberration, degrees
//   RA               apparent right ascension as an angle, degrees, not reduced into 0..360
//                    (a precessed place just below 0 comes back just above 360)
//   Dec              apparent declination, degrees, south negative
// and what the routines it runs leave: the Sun's mean elements, NutD..NutOm, Dpsi, Deps, Eps0,
// Eps (degrees), AberPi, all for T = (JD - 2451545)/36525 (PrecessionCenturies, no Delta T),
// which it returns (Julian centuries: the T the sight reduction's sidereal time then takes).
//
// A catalogue index outside 0..57 throws ComputationFault before anything is written;
// floating-point faults of Earth orientation throw as those routines do.
#pragma once

#include "almanac/records.h"
#include "almanac/star_catalogue.h"

namespace almanac {

// The apparent place of any catalogue entry.
double StarPlace(const StarEntry &star, const AlmanacInstant &inst, EarthAngles &earth,
                 ApparentPlace &place);

// Sight reduction window: the star place.BodyNumber (0..57).
double Stars(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place);

// Sight planner: the star place.PlannerBody (0..57).
double Stars2(const AlmanacInstant &inst, EarthAngles &earth, ApparentPlace &place);

}  // namespace almanac
