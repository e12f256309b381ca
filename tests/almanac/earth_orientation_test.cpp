#include <gtest/gtest.h>

#include <cmath>

#include "almanac/earth_orientation.h"
#include "numtext/angles.h"

using namespace almanac;

namespace {

using numtext::Deg;
using numtext::kPi;
constexpr double kArcsec = 1.0 / 3600;  // degrees

double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }
double Hms(double h, double m, double s) { return 15 * (h + m / 60 + s / 3600); }

}  // namespace

// Meeus, Astronomical Algorithms, example 22.a: 1987 April 10, 0h TD (JDE 2446895.5).
TEST(Nutation, PublishedExampleOfNutationAndObliquity) {
  AlmanacInstant t;
  EarthAngles e;
  t.T = (2446895.5 - 2451545) / 36525;
  EXPECT_NEAR(t.T, -0.127296372348, 1e-12);
  Nutation(t, e);
  EXPECT_NEAR(Deg(e.NutD), 136.9623, 0.0001);
  EXPECT_NEAR(Deg(e.NutM), 94.9792, 0.0001);
  EXPECT_NEAR(Deg(e.NutMp), 229.2784, 0.0001);
  EXPECT_NEAR(Deg(e.NutF), 143.4079, 0.0001);
  EXPECT_NEAR(Deg(e.NutOm), 11.2531, 0.0001);
  EXPECT_NEAR(e.Dpsi / kArcsec, -3.788, 0.0005);
  EXPECT_NEAR(e.Deps / kArcsec, 9.443, 0.0005);
  Obliquity(t, e);
  EXPECT_NEAR(e.Eps0, Dms(23, 26, 27.407), 0.0005 * kArcsec);
  EXPECT_NEAR(e.Eps, Dms(23, 26, 36.850), 0.0005 * kArcsec);
}

// Meeus example 23.a: theta Persei, 2028 November 13.19 TD (JDE 2462088.69).
TEST(Nutation, PublishedExampleForThetaPersei) {
  AlmanacInstant t;
  EarthAngles e;
  t.T = (2462088.69 - 2451545) / 36525;
  Nutation(t, e);
  EXPECT_NEAR(e.Dpsi / kArcsec, 14.861, 0.0005);
  EXPECT_NEAR(e.Deps / kArcsec, 2.705, 0.0005);
  Obliquity(t, e);
  EXPECT_NEAR(e.Eps, 23.436, 0.0005);
}

TEST(Nutation, ArgumentsAtJ2000AndReducedForNegativeT) {
  AlmanacInstant t;
  EarthAngles e;
  Nutation(t, e);
  EXPECT_DOUBLE_EQ(e.NutD, 297.85036 * numtext::kPi / 180);
  EXPECT_DOUBLE_EQ(e.NutM, 357.52772 * numtext::kPi / 180);
  EXPECT_DOUBLE_EQ(e.NutMp, 134.96298 * numtext::kPi / 180);
  EXPECT_DOUBLE_EQ(e.NutF, 93.27191 * numtext::kPi / 180);
  EXPECT_DOUBLE_EQ(e.NutOm, 125.04452 * numtext::kPi / 180);
  for (double T : {-0.5, -1.0, -0.001, 0.99}) {
    SCOPED_TRACE(T);
    t.T = T;
    Nutation(t, e);
    for (double a : {e.NutD, e.NutM, e.NutMp, e.NutF, e.NutOm}) {
      EXPECT_GE(a, 0.0);
      EXPECT_LT(a, 2 * kPi);
    }
    EXPECT_LT(std::fabs(e.Dpsi), 20 * kArcsec);
    EXPECT_LT(std::fabs(e.Deps), 11 * kArcsec);
  }
}

TEST(Obliquity, MeanObliquityWithoutNutation) {
  AlmanacInstant t;
  EarthAngles e;
  Obliquity(t, e);  // a fresh record: Deps 0, T 0
  EXPECT_NEAR(e.Eps0, 23.4392911, 5e-8);
  EXPECT_EQ(e.Eps, e.Eps0);
}

// Meeus example 21.b: theta Persei, mean place J2000.0 2h44m11.986s +49 13' 42.48",
// proper motion +0.03425 s and -0.0895" a year, to 2028 November 13.19 TD:
// 2h46m11.331s +49 20' 54.54".
TEST(Precession, PublishedExampleThetaPersei) {
  const double jd = 2462088.69;
  const double years = (jd - 2451545) / 365.25;
  const double T = PrecessionCenturies(jd);
  EXPECT_DOUBLE_EQ(T, (2462088.69 - 2451545) / 36525);
  const PrecessedPlace p =
      Precession(T, Hms(2, 44, 11.986 + 0.03425 * years), Dms(49, 13, 42.48 - 0.0895 * years));
  EXPECT_NEAR(Deg(p.RA), Hms(2, 46, 11.331), 0.0005 * 15 * kArcsec);
  EXPECT_NEAR(Deg(p.Dec), Dms(49, 20, 54.54), 0.005 * kArcsec);
}

TEST(Precession, AtJ2000ThePlaceIsUnchanged) {
  const double T = PrecessionCenturies(2451545.0);
  EXPECT_EQ(T, 0.0);
  const PrecessedPlace p = Precession(T, 101.2875, -16.716116);
  EXPECT_NEAR(p.RA, 101.2875 * kPi / 180, 1e-15);
  EXPECT_NEAR(p.Dec, -16.716116 * kPi / 180, 1e-15);
}

TEST(Precession, RightAscensionBelowZKeepsAFullTurn) {
  const double z = (2306.2181 * 0.3 + 1.09468 * 0.09 + 0.018203 * 0.027) / 3600;  // degrees
  const PrecessedPlace p = Precession(PrecessionCenturies(2451545.0 + 0.3 * 36525), 359.75, 0);
  EXPECT_GT(p.RA, 2 * kPi);
  EXPECT_LT(Deg(p.RA - 2 * kPi), z);
}

// Meeus example 23.a: the annual aberration of theta Persei at 2028 November 13.19 TD,
// with the Sun's longitude 231.328 deg, e = 0.01669649, eps = 23.436 deg:
// +30.045" in right ascension, +6.697" in declination.
TEST(AberrationRADec, PublishedExampleThetaPersei) {
  AlmanacInstant t;
  EarthAngles e;
  ApparentPlace p;
  t.T = (2462088.69 - 2451545) / 36525;
  e.Eps = 23.436;
  p.SunLon = 231.328;
  p.SunE = 0.01669649;
  const PrecessedPlace mean{Hms(2, 46, 11.331) * kPi / 180, Dms(49, 20, 54.54) * kPi / 180};
  AberrationRADec(t, e, mean, p);
  EXPECT_NEAR(p.AberPi * 180 / numtext::kPi, 103.434, 0.0005);
  EXPECT_NEAR(p.AberRA / kArcsec, 30.045, 0.003);
  EXPECT_NEAR(p.AberDec / kArcsec, 6.697, 0.003);
}

// The aberration of the Sun itself (lambda = the Sun's longitude, beta = 0) is
// -20.4898"/R; Meeus example 25.a: 1992 October 13, 0h TD, R = 0.99766.
TEST(AberrationLB, AberrationOfTheSun) {
  AlmanacInstant t;
  ApparentPlace p;
  t.T = -0.072183436;
  p.SunLon = 199.90988;
  p.SunE = 0.016711668;
  p.Lambda = 199.90988 * kPi / 180;
  p.Beta = 0;
  AberrationLB(t.T, p);
  EXPECT_NEAR(p.AberLon / kArcsec, -20.4898 / 0.99766, 0.005);
  EXPECT_EQ(p.AberLat, 0.0);
  // A body at 90 deg from the Sun on the ecliptic has no aberration in longitude but the
  // eccentricity term; one above the ecliptic has an aberration in latitude.
  p.Beta = 30 * kPi / 180;
  p.Lambda = (199.90988 - 90) * kPi / 180;
  AberrationLB(t.T, p);
  EXPECT_NEAR(p.AberLat / kArcsec, -20.49552 * 0.5, 0.2);
}

// Meeus example 13.a: Pollux, lambda 113.215630, beta 6.684170, eps 23.4392911:
// alpha 116.328942, delta 28.026183.
TEST(EclipticToEquatorial, PublishedExamplePollux) {
  EquatorialRadians q;
  EarthAngles e;
  ApparentPlace p;
  e.Eps = 23.4392911;
  p.Lambda = 113.215630 * kPi / 180;
  p.Beta = 6.684170 * kPi / 180;
  q = EclipticToEquatorial(e, p.Lambda, p.Beta);
  EXPECT_NEAR(Deg(q.RA), 116.328942, 1e-6);
  EXPECT_NEAR(Deg(q.Dec), 28.026183, 1e-6);
  EXPECT_DOUBLE_EQ(q.SinDec, std::sin(q.Dec));
}

TEST(EclipticToEquatorial, QuadrantsAndRange) {
  EquatorialRadians q;
  EarthAngles e;
  ApparentPlace p;
  e.Eps = 23.44;
  q = EclipticToEquatorial(e, p.Lambda, p.Beta);
  EXPECT_EQ(q.RA, 0.0);
  EXPECT_EQ(q.Dec, 0.0);
  p.Lambda = numtext::kPi;
  q = EclipticToEquatorial(e, p.Lambda, p.Beta);
  EXPECT_NEAR(q.RA, kPi, 1e-15);
  EXPECT_NEAR(q.Dec, 0.0, 1e-15);
  for (double lambdaDeg : {-10.0, -100.0, -190.0, 89.0, 91.0, 271.0, 359.0}) {
    SCOPED_TRACE(lambdaDeg);
    p.Lambda = lambdaDeg * kPi / 180;
    p.Beta = 0;
    q = EclipticToEquatorial(e, p.Lambda, p.Beta);
    EXPECT_GE(q.RA, 0.0);
    EXPECT_LT(q.RA, 2 * kPi);
    // Right ascension and longitude lie in the same quadrant pair on the ecliptic.
    EXPECT_GE(std::sin(q.RA) * std::sin(p.Lambda), 0.0);
  }
}
