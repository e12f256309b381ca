// Earth orientation: nutation (IAU 1980), obliquity (IAU 1976), precession of a J2000.0
// place to the date (IAU 1976), annual aberration of a star and of a planet, and the
// ecliptic-to-equatorial conversion. Meeus, Astronomical Algorithms, 2nd ed., chapters 13,
// 21, 22 and 23. Angles in degrees unless said; radians are degrees pi / 180.
//
// The routines keep nothing between calls: they read and write the records they are given.
// A division by zero (B = 0 in Precession, a declination of +-90 deg in AberrationRADec,
// cos(beta) = 0 in AberrationLB, cos(lambda) = 0 in EclipticToEquatorial) throws
// ComputationFault ("numtext/fault.h"), the fields written before it keeping their values.
#pragma once

#include "almanac/records.h"

namespace almanac {

// Nutation in longitude and obliquity for T (Julian centuries of TT from J2000.0; the star
// places take the precession T of their JD instead, without Delta T), all 63 terms of
// NutationTerms in table order. Writes the fundamental arguments NutD, NutM, NutMp,
// NutF, NutOm (radians, 0..2 pi) and Dpsi, Deps (degrees).
void Nutation(double T, EarthAngles &e);

// Mean obliquity Eps0 = (84381.448 - 46.8150 T - 0.00059 T^2 + 0.001813 T^3)/3600 and true
// obliquity Eps = Eps0 + Deps (Deps as the last Nutation left it; 0 gives the mean
// obliquity), degrees; T in Julian centuries of TT from J2000.0 (the star places: the
// precession T, as Nutation).
void Obliquity(double T, EarthAngles &e);

// The same at the instant's own T.
inline void Nutation(const AlmanacInstant &t, EarthAngles &e) { Nutation(t.T, e); }
inline void Obliquity(const AlmanacInstant &t, EarthAngles &e) { Obliquity(t.T, e); }

// The time that precession is reckoned in: Julian centuries of JD from J2000.0, without
// Delta T, (JD - 2451545)/36525.
inline double PrecessionCenturies(double jd) { return (jd - 2451545) / 36525; }

// The mean place of the date that Precession gives, radians.
struct PrecessedPlace {
  double RA = 0;   // right ascension as an angle, (alpha - z reduced into 0..2 pi) + z: it may
                   // exceed 2 pi by up to z
  double Dec = 0;  // declination, south negative
};

// Rigorous precession of the mean place of J2000.0 (ra as an angle and dec, degrees, proper
// motion applied) to the mean place of the date T (PrecessionCenturies of its JD).
PrecessedPlace Precession(double T, double ra, double dec);

// Annual aberration of a star (Meeus 23.3, with the eccentricity terms) at the mean place of
// the date `mean` (radians, as Precession gives it), from T (Julian centuries), SunLon
// (degrees), SunE and Eps (degrees). Writes AberPi (radians), AberRA and AberDec (degrees).
void AberrationRADec(double T, const EarthAngles &e, const PrecessedPlace &mean, ApparentPlace &p);
inline void AberrationRADec(const AlmanacInstant &t, const EarthAngles &e,
                            const PrecessedPlace &mean, ApparentPlace &p) {
  AberrationRADec(t.T, e, mean, p);
}

// Annual aberration in ecliptic longitude and latitude (Meeus 23.2) from T (Julian
// centuries), SunLon (degrees), SunE, Lambda and Beta (radians). Writes AberPi (radians),
// AberLon and AberLat (degrees).
void AberrationLB(double T, ApparentPlace &p);

// The equatorial place of an ecliptic one, radians.
struct EquatorialRadians {
  double RA = 0;      // right ascension, radians, 0..2 pi
  double Dec = 0;     // declination, radians, north positive
  double SinDec = 0;  // its sine
};

// Lambda and Beta (radians) with the true obliquity Eps (degrees) to the equatorial place.
EquatorialRadians EclipticToEquatorial(const EarthAngles &e, double lambda, double beta);

// EclipticToEquatorial of p.Lambda and p.Beta into p.RA and p.Dec in degrees (0 <= RA < 360)
// and p.SinDec; a non-finite result is a fault.
void EquatorialDegrees(const EarthAngles &e, ApparentPlace &p);

}  // namespace almanac
