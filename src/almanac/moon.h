// The Moon's apparent geocentric place (Meeus, Astronomical Algorithms, 2nd ed., chapter 47
// in full: the fundamental arguments with all their polynomial terms, the 60 + 60 periodic
// terms of Tables 47.A and 47.B, the eccentricity factor E and the additive terms in A1, A2
// and A3). Nutation in longitude is added for the apparent longitude; no aberration term.
//
// Given:
//   T           Julian centuries of TT from J2000.0 (the planner's: its instant's T).
//   earth.Dpsi  nutation in longitude, degrees (Nutation at the same T).
//   earth.Eps   true obliquity, degrees (Obliquity at the same T).
//
// Returned:
//   Lambda    apparent ecliptic longitude, radians
//   Beta      ecliptic latitude, radians
//   MoonDist  geocentric distance, km (the field shared with Delta)
//   HP        equatorial horizontal parallax at this instant, arcmin
//   SD        semidiameter at this instant, arcmin (sight reduction window only)
//   RA        apparent right ascension, degrees, 0 <= RA < 360
//   Dec       apparent declination, degrees, north positive
//   SinDec    sine of the declination
//
// A floating-point fault throws ComputationFault; fields written before it keep their
// new values.
#pragma once

#include "almanac/records.h"

namespace almanac {

// The working values of the Moon's series at T: the fundamental arguments, each reduced
// into 0..360 degrees and then held in radians, the eccentricity factor E and the sums
// of the periodic and additive terms (Sl and Sb in 0.000001 degree, Sr in 0.001 km).
struct MoonSeriesValues {
  double Lp, D, M, Mp, F, A1, A2, A3;  // radians
  double E;
  double Sl, Sr, Sb;
};
MoonSeriesValues MoonSeries(double T);

// Sight reduction window (bodies 62 and 63): the place with HP and SD.
void Moon(double T, const EarthAngles &earth, ApparentPlace &place);

// Sight planner: the same place and HP; SD is left untouched.
void MoonPlanner(const AlmanacInstant &inst, const EarthAngles &earth, ApparentPlace &place);

}  // namespace almanac
