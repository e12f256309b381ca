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
//   Each evaluator <Planet><Variable><k> returns tau^k times the sum of its
//   terms A cos(B + C tau): radians for L and B, astronomical units for R.
//   Terms are summed in decreasing order of amplitude, each step rounded in
//   double (C tau first, then + B, the cosine, times A, added to the sum); the
//   sum is then multiplied by tau k times, one multiplication after the other.
//   A variable is the sum of its evaluators added from the left in the order
//   declared below (by rising power, a further part "...Part2"/"...Part3"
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

// Earth. L: radians, B: radians, R: astronomical units. No B5 exists.
double EarthL0(double tau);
double EarthL0Part2(double tau);
double EarthL1(double tau);
double EarthL2(double tau);
double EarthL3(double tau);
double EarthL4(double tau);
double EarthL5(double tau);
double EarthB0(double tau);
double EarthB1(double tau);
double EarthB2(double tau);
double EarthB3(double tau);
double EarthB4(double tau);
double EarthR0(double tau);
double EarthR0Part2(double tau);
double EarthR1(double tau);
double EarthR2(double tau);
double EarthR3(double tau);
double EarthR4(double tau);
double EarthR5(double tau);

// Venus. L: radians, B: radians, R: astronomical units.
double VenusL0(double tau);
double VenusL1(double tau);
double VenusL2(double tau);
double VenusL3(double tau);
double VenusL4(double tau);
double VenusL5(double tau);
double VenusB0(double tau);
double VenusB1(double tau);
double VenusB2(double tau);
double VenusB3(double tau);
double VenusB4(double tau);
double VenusB5(double tau);
double VenusR0(double tau);
double VenusR1(double tau);
double VenusR2(double tau);
double VenusR3(double tau);
double VenusR4(double tau);
double VenusR5(double tau);

// Mars. L: radians, B: radians, R: astronomical units.
double MarsL0(double tau);
double MarsL0Part2(double tau);
double MarsL0Part3(double tau);
double MarsL1(double tau);
double MarsL1Part2(double tau);
double MarsL2(double tau);
double MarsL3(double tau);
double MarsL4(double tau);
double MarsL5(double tau);
double MarsB0(double tau);
double MarsB1(double tau);
double MarsB2(double tau);
double MarsB3(double tau);
double MarsB4(double tau);
double MarsB5(double tau);
double MarsR0(double tau);
double MarsR0Part2(double tau);
double MarsR0Part3(double tau);
double MarsR1(double tau);
double MarsR1Part2(double tau);
double MarsR2(double tau);
double MarsR3(double tau);
double MarsR4(double tau);
double MarsR5(double tau);

// Jupiter. L: radians, B: radians, R: astronomical units.
double JupiterL0(double tau);
double JupiterL0Part2(double tau);
double JupiterL1(double tau);
double JupiterL2(double tau);
double JupiterL3(double tau);
double JupiterL4(double tau);
double JupiterL5(double tau);
double JupiterB0(double tau);
double JupiterB1(double tau);
double JupiterB2(double tau);
double JupiterB3(double tau);
double JupiterB4(double tau);
double JupiterB5(double tau);
double JupiterR0(double tau);
double JupiterR0Part2(double tau);
double JupiterR1(double tau);
double JupiterR2(double tau);
double JupiterR3(double tau);
double JupiterR4(double tau);
double JupiterR5(double tau);

// Saturn. L: radians, B: radians, R: astronomical units.
double SaturnL0(double tau);
double SaturnL0Part2(double tau);
double SaturnL0Part3(double tau);
double SaturnL1(double tau);
double SaturnL1Part2(double tau);
double SaturnL2(double tau);
double SaturnL3(double tau);
double SaturnL4(double tau);
double SaturnL5(double tau);
double SaturnB0(double tau);
double SaturnB0Part2(double tau);
double SaturnB1(double tau);
double SaturnB2(double tau);
double SaturnB3(double tau);
double SaturnB4(double tau);
double SaturnB5(double tau);
double SaturnR0(double tau);
double SaturnR0Part2(double tau);
double SaturnR0Part3(double tau);
double SaturnR1(double tau);
double SaturnR1Part2(double tau);
double SaturnR2(double tau);
double SaturnR3(double tau);
double SaturnR4(double tau);
double SaturnR5(double tau);

// The variables: each the sum of its evaluators above, in their declared
// order, added from the left, e.g. EarthL(tau) =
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
