// Earth orientation: nutation (IAU 1980), obliquity (IAU 1976), precession of a J2000.0
// place to the date (IAU 1976), annual aberration of a star and of a planet, and the
// ecliptic-to-equatorial conversion. Meeus, Astronomical Algorithms, 2nd ed., chapters 13,
// 21, 22 and 23. Angles in degrees unless said; radians are degrees pi / 180.
//
// The routines keep nothing between calls: they read and write the records they are given.
// A division by zero (B = 0 in Precession, a declination of +-90 deg in AberrationRADec,
// cos(beta) = 0 in AberrationLB, cos(lambda) = 0 in EclipticToEquatorial) throws
// AlmanacFault ("almanac/fault.h"), the fields written before it keeping their values.
#pragma once

#include "almanac/records.h"

namespace almanac {

// Nutation in longitude and obliquity for T (Julian centuries of TT from J2000.0), all 63
// terms of NutationTerms in table order. Writes the fundamental arguments NutD, NutM, NutMp,
// NutF, NutOm (radians, 0..2 pi) and Dpsi, Deps (degrees).
void Nutation(const AlmanacInstant &t, EarthAngles &e);

// Mean obliquity Eps0 = (84381.448 - 46.8150 T - 0.00059 T^2 + 0.001813 T^3)/3600 and true
// obliquity Eps = Eps0 + Deps (Deps as the last Nutation left it; 0 gives the mean
// obliquity), degrees.
void Obliquity(const AlmanacInstant &t, EarthAngles &e);

// Rigorous precession from J2000.0 to JD. On entry RA (as an angle) and Dec are degrees of
// the mean place of J2000.0 (proper motion applied); on return they are radians of the mean
// place of the date, RA = (alpha - z reduced into 0..2 pi) + z, so it may exceed 2 pi by up to
// z. Replaces T by (JD - 2451545)/36525, without Delta T.
void Precession(AlmanacInstant &t, ApparentPlace &p);

// Annual aberration of a star (Meeus 23.3, with the eccentricity terms) from T, SunLon
// (degrees), SunE, RA and Dec (radians, as Precession leaves them) and Eps (degrees).
// Writes AberPi (radians), AberRA and AberDec (degrees).
void AberrationRADec(const AlmanacInstant &t, const EarthAngles &e, ApparentPlace &p);

// Annual aberration in ecliptic longitude and latitude (Meeus 23.2) from T, SunLon
// (degrees), SunE, Lambda and Beta (radians). Writes AberPi (radians), AberLon and AberLat
// (degrees).
void AberrationLB(const AlmanacInstant &t, ApparentPlace &p);

// Lambda and Beta (radians) with the true obliquity Eps (degrees) to RA (radians, 0..2 pi),
// Dec (radians) and SinDec.
void EclipticToEquatorial(const EarthAngles &e, ApparentPlace &p);

// EclipticToEquatorial, then RA and Dec turned into degrees; a non-finite result is a fault.
void EquatorialDegrees(const EarthAngles &e, ApparentPlace &p);

}  // namespace almanac
