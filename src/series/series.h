// Heliocentric places of the Earth, Venus, Mars, Jupiter and Saturn by the
// planetary theory VSOP87D (Bretagnon and Francou 1988): ecliptic longitude L
// and latitude B in radians and radius vector R in astronomical units,
// referred to the mean ecliptic and equinox of date.
//
// Given:
//   tau   time in Julian millennia of 365250 days from J2000.0 (JD 2451545.0 TT),
//         tau = (JD - 2451545.0) / 365250; read only, any sign.
//
// Returned:
//   Each evaluator <Planet><Variable><k> of the catalogue (terms.h; Evaluate
//   there) gives tau^k times the sum of its terms A cos(B + C tau): radians
//   for L and B, astronomical units for R.
//   Terms are summed in decreasing order of amplitude, each step rounded in
//   double (C tau first, then + B, the cosine, times A, added to the sum); the
//   sum is then multiplied by tau k times, one multiplication after the other.
//   A variable is the sum of its evaluators added from the left in the
//   catalogue's order (by rising power, a further part "...Part2"/"...Part3"
//   right after the evaluator it follows); the functions <Planet>L, <Planet>B
//   and <Planet>R below do exactly that.
//
// Notes:
//   1. L is not reduced to one turn: the Earth's L grows by about 6283.32
//      radians per millennium (315.9 radians at tau = 0.05). Reducing it, and
//      turning heliocentric places into geocentric ones, is the caller's work.
//   2. The further parts and the series without terms (Earth B2..B4 and R5,
//      Venus and Mars B5 and R5) return zero. Those of power 0 ignore tau;
//      the others multiply their zero sum by tau k times.
//   3. A non-finite intermediate (a term's product, the sum, the closing
//      multiplications by tau) stops the evaluation with a computation fault
//      (numtext/fault.h) that names the evaluator; no value is returned.
//      For any date (|tau| < 1) none arises; a non-finite tau raises it.
//   4. The functions keep no state: the same tau gives the same double.
//   5. Coefficients: see tables.h and <planet>_tables.cpp.
#pragma once

namespace series {

// The variables: each the sum of its evaluators, in the catalogue's order,
// added from the left, e.g. EarthL(tau) =
// ((((((EarthL0 + EarthL0Part2) + EarthL1) + EarthL2) + EarthL3) + EarthL4) + EarthL5).
// L and B in radians (L unreduced), R in astronomical units; tau in Julian
// millennia from J2000.0. A computation fault as the evaluators give it.
double EarthL(double tau);
double EarthB(double tau);
double EarthR(double tau);
double VenusL(double tau);
double VenusB(double tau);
double VenusR(double tau);
double MarsL(double tau);
double MarsB(double tau);
double MarsR(double tau);
double JupiterL(double tau);
double JupiterB(double tau);
double JupiterR(double tau);
double SaturnL(double tau);
double SaturnB(double tau);
double SaturnR(double tau);

}  // namespace series
