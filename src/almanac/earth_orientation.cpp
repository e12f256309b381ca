/*
 * Computes the Earth-orientation quantities of one instant: nutation, mean and true obliquity,
 * precession of a J2000.0 place, annual aberration, and the change from ecliptic to equatorial
 * coordinates. State passes only through the EarthAngles and ApparentPlace records the caller
 * supplies. Obliquity reads the Deps that Nutation left, so Nutation comes first.
 * EclipticToEquatorial and AberrationRADec read Eps, so Obliquity precedes them. Both aberration
 * routines also expect SunLon and SunE to be filled in already.
 */
#include "almanac/earth_orientation.h"

#include <cmath>

#include "almanac/angles.h"
#include "almanac/nutation_table.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

namespace almanac {

using numtext::ArcSinTinyChecked;
using numtext::Deg;
using numtext::Divide;
using numtext::Finite;
using numtext::kPi;
using numtext::Rad;

namespace {

// Constant of aberration, degrees (20.49552").
constexpr double kKappa = 0.0056932;

// Longitude of the perihelion of the Earth's orbit, radians.
double PerihelionLongitude(double T) {
  // A polynomial in degrees, converted to radians. Both aberration routines store it in AberPi.
  double deg = 102.93735 + 1.71946 * T + 0.00046 * T * T;
  return Rad(deg);
}

}  // namespace

void Nutation(double T, EarthAngles &e) {
  double D = 297.85036 + 445267.111480 * T - 0.0019142 * T * T + T * T * T / 189474;
  double M = 357.52772 + 35999.050340 * T - 0.0001603 * T * T - T * T * T / 300000;
  double Mp = 134.96298 + 477198.867398 * T + 0.0086972 * T * T + T * T * T / 56250;
  double F = 93.27191 + 483202.017538 * T - 0.0036825 * T * T + T * T * T / 327270;
  double Om = 125.04452 - 1934.136261 * T + 0.0020708 * T * T + T * T * T / 450000;
  // Each argument is reduced into 0..360 before conversion, since a raw value such as 445267 T
  // degrees spans many turns.
  e.NutD = Finite(Rad(Reduce360Floor(D)));
  e.NutM = Finite(Rad(Reduce360Floor(M)));
  e.NutMp = Finite(Rad(Reduce360Floor(Mp)));
  e.NutF = Finite(Rad(Reduce360Floor(F)));
  e.NutOm = Finite(Rad(Reduce360Floor(Om)));

  // The running sums, in 0.0001".
  e.Dpsi = 0;
  // Both sums are reset here, so a second call replaces the earlier result rather than adding to
  // it.
  e.Deps = 0;
  for (const NutationTerm &n : NutationTerms) {
    // Each term's argument is an integer combination of the five fundamental arguments, all in
    // radians.
    double arg = n.NutArgD * e.NutD + n.NutArgM * e.NutM + n.NutArgMp * e.NutMp +
                 n.NutArgF * e.NutF + n.NutArgOm * e.NutOm;
    e.Dpsi += (n.NutCoefPsi + n.NutCoefPsiT * T) * std::sin(arg);
    e.Deps += (n.NutCoefEps + n.NutCoefEpsT * T) * std::cos(arg);
  }
  // The sums are in units of 0.0001"; dividing by 10000 gives arcseconds and by 3600 gives
  // degrees. A sum of 10000 becomes 1" = 0.000278 deg.
  e.Dpsi = e.Dpsi / 10000 / 3600;
  e.Deps = e.Deps / 10000 / 3600;
}

void Obliquity(double T, EarthAngles &e) {
  // Arcseconds are divided by 3600 to give degrees; at T = 0 this is 84381.448/3600 = 23.4393 deg.
  e.Eps0 = Finite((84381.448 - 46.8150 * T - 0.00059 * T * T + 0.001813 * T * T * T) / 3600);
  e.Eps = e.Eps0 + e.Deps;
}

PrecessedPlace Precession(double T, double ra, double dec) {
  const double a0 = Rad(ra);
  const double d0 = Rad(dec);
  // Multiplying arcseconds by pi/648000 gives radians.
  const double zeta = (2306.2181 * T + 0.30188 * T * T + 0.017998 * T * T * T) * kPi / 648000;
  const double z = (2306.2181 * T + 1.09468 * T * T + 0.018203 * T * T * T) * kPi / 648000;
  const double theta = (2004.3109 * T - 0.42665 * T * T - 0.041833 * T * T * T) * kPi / 648000;
  const double A = std::cos(d0) * std::sin(a0 + zeta);
  const double B =
      std::cos(theta) * std::cos(d0) * std::cos(a0 + zeta) - std::sin(theta) * std::sin(d0);
  const double C =
      std::sin(theta) * std::cos(d0) * std::cos(a0 + zeta) + std::cos(theta) * std::sin(d0);
  // atan returns only -pi/2..pi/2, so adding pi when B < 0 recovers the quadrant. The floor then
  // reduces the angle into 0..2 pi before z is added.
  double a = std::atan(Divide(A, B));  // alpha - z
  if (B < 0) a += kPi;
  if (a < 0 || a >= 2 * kPi) a -= 2 * kPi * std::floor(a / (2 * kPi));
  return {a + z, ArcSinTinyChecked(C)};
}

void AberrationRADec(double T, const EarthAngles &e, const PrecessedPlace &mean, ApparentPlace &p) {
  p.AberPi = PerihelionLongitude(T);
  const double peri = p.AberPi;  // longitude of the perihelion
  const double sun = Rad(p.SunLon);
  const double eps = Rad(e.Eps);
  const double a = mean.RA, d = mean.Dec, ecc = p.SunE, k = kKappa;
  const double cosd = std::cos(d);
  // In each bracket, the first part is the eccentricity term through the perihelion and the second
  // is the main term through the Sun's true longitude.
  p.AberRA =
      Divide(
          ecc * k * (std::cos(a) * std::cos(peri) * std::cos(eps) + std::sin(a) * std::sin(peri)),
          cosd) -
      Divide(k * (std::cos(a) * std::cos(sun) * std::cos(eps) + std::sin(a) * std::sin(sun)), cosd);
  const double w = std::tan(eps) * std::cos(d) - std::sin(a) * std::sin(d);
  p.AberDec =
      ecc * k * (std::cos(peri) * std::cos(eps) * w + std::cos(a) * std::sin(d) * std::sin(peri)) -
      k * (std::cos(sun) * std::cos(eps) * w + std::cos(a) * std::sin(d) * std::sin(sun));
}

void AberrationLB(double T, ApparentPlace &p) {
  p.AberPi = PerihelionLongitude(T);
  const double peri = p.AberPi;  // longitude of the perihelion
  const double sun = Rad(p.SunLon);
  const double l = p.Lambda, b = p.Beta, ecc = p.SunE, k = kKappa;
  p.AberLon = Divide(ecc * k * std::cos(peri - l) - k * std::cos(sun - l), std::cos(b));
  p.AberLat = -k * std::sin(b) * (std::sin(sun - l) - ecc * std::sin(peri - l));
}

EquatorialRadians EclipticToEquatorial(const EarthAngles &e, double lambda, double beta) {
  const double eps = Rad(e.Eps);
  const double l = lambda, b = beta;
  double a =
      std::atan(Divide(std::sin(l) * std::cos(eps) - std::tan(b) * std::sin(eps), std::cos(l)));
  // After the quadrant correction the angle lies in -pi/2..3pi/2, so a single add or subtract of 2
  // pi brings it into 0..2 pi.
  if (std::cos(l) < 0) a += kPi;
  if (a >= 2 * kPi) a -= 2 * kPi;
  if (a < 0) a += 2 * kPi;
  EquatorialRadians q;
  q.RA = a;
  q.SinDec = std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l);
  q.Dec = ArcSinTinyChecked(q.SinDec);
  return q;
}

void EquatorialDegrees(const EarthAngles &e, ApparentPlace &p) {
  const EquatorialRadians q = EclipticToEquatorial(e, p.Lambda, p.Beta);
  p.SinDec = q.SinDec;
  // The result is converted to degrees; Finite faults on a non-finite value before it is stored.
  p.RA = Finite(Deg(q.RA));
  p.Dec = Finite(Deg(q.Dec));
}

}  // namespace almanac
