// The planets' apparent places and the Venus phase correction.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "almanac/planets.h"
#include "almanac/records.h"
#include "almanac/sun.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

constexpr double kPlanetDeg = 180.0 / numtext::kPi;

// 1992 December 20, 0h (Meeus, Astronomical Algorithms, example 33.a, there on the TD
// scale; the almanac takes the Julian date as UT).
constexpr double kJD1992 = 2448976.5;

struct PlanetFixture {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  explicit PlanetFixture(double jd, int body = sight_body::kVenus) {
    inst.JD = jd;
    inst.T = (jd - 2451545.0) / 36525.0;
    place.BodyNumber = body;
    Nutation(inst, earth);
    Obliquity(inst, earth);
  }
};

}  // namespace

TEST(Planets, VenusOfThePublishedExample) {
  PlanetFixture f(kJD1992);
  Planets(f.inst.JD, f.earth, f.place);
  // Geometric place after the light time: lambda 313.08102, beta -2.08474; aberration
  // -14.868" and -0.531"; apparent place (published with the FK5 correction, which is
  // left out here) alpha 316.17291, delta -18.88803. Three light-time passes and the
  // abridged series agree with it to 0.4".
  EXPECT_NEAR(f.place.Lambda * kPlanetDeg - f.place.AberLon - f.earth.Dpsi, 313.08102, 0.0001);
  EXPECT_NEAR(f.place.Beta * kPlanetDeg - f.place.AberLat, -2.08474, 0.0001);
  EXPECT_NEAR(f.place.AberLon * 3600.0, -14.868, 0.002);
  EXPECT_NEAR(f.place.AberLat * 3600.0, -0.531, 0.001);
  EXPECT_NEAR(f.place.RA, 316.17291, 0.0001);
  EXPECT_NEAR(f.place.Dec, -18.88803, 0.0001);
  EXPECT_NEAR(f.place.Delta, 0.91095, 0.00001);
  EXPECT_EQ(f.place.LightTime, 0.0057755183 * f.place.Delta);
  EXPECT_EQ(f.place.VenusRA, f.place.RA);
  EXPECT_EQ(f.place.VenusDec, f.place.Dec);
}

TEST(Planets, ReturnsTheTOfTheRetardedInstantWithoutDeltaT) {
  PlanetFixture f(kJD1992);
  const double T = Planets(f.inst.JD, f.earth, f.place);
  // Pass 3 ran at the light time of pass 2, which differs from the last one by far less
  // than a second.
  EXPECT_NEAR(T, (kJD1992 - 2451545.0 - f.place.LightTime) / 36525.0, 1e-10);
  // The Sun's mean elements and the aberration are those of that T.
  ApparentPlace sun;
  SunMeanElements(T, sun);
  EXPECT_EQ(f.place.SunLon, sun.SunLon);
}

TEST(Planets, OnlyVenusFillsItsPhaseCopies) {
  for (int body = sight_body::kMars; body <= sight_body::kSaturn; ++body) {
    PlanetFixture f(kJD1992, body);
    f.place.VenusRA = 7.0;
    f.place.VenusDec = 8.0;
    Planets(f.inst.JD, f.earth, f.place);
    EXPECT_EQ(f.place.VenusRA, 7.0);
    EXPECT_EQ(f.place.VenusDec, 8.0);
    EXPECT_GE(f.place.RA, 0.0);
    EXPECT_LT(f.place.RA, 360.0);
    EXPECT_GT(f.place.Delta, 0.3);
  }
}

TEST(Planets, ABodyThatIsNotAPlanetIsRefused) {
  PlanetFixture f(kJD1992, sight_body::kMoonLowerLimb);
  EXPECT_THROW(Planets(f.inst.JD, f.earth, f.place), numtext::ComputationFault);
  f.place.PlannerBody = planner_body::kMoon;
  EXPECT_THROW(PlanetsPlanner(f.inst, f.earth, f.place), numtext::ComputationFault);
}

TEST(Planets, PlannerPlacesTheEarthAtItsOwnTInTheFirstPass) {
  // With T on the UT scale the planner's copy gives the sight reduction window's place.
  PlanetFixture reduction(kJD1992, sight_body::kSaturn), planner(kJD1992, 0);
  planner.place.PlannerBody = planner_body::kSaturn;
  Planets(reduction.inst.JD, reduction.earth, reduction.place);
  PlanetsPlanner(planner.inst, planner.earth, planner.place);
  EXPECT_NEAR(planner.place.RA, reduction.place.RA, 1e-9);
  EXPECT_NEAR(planner.place.Dec, reduction.place.Dec, 1e-9);
  EXPECT_EQ(planner.place.VenusRA, 0.0);
  // A T a day later moves only the first pass: the Earth stays where that pass put it.
  PlanetFixture later(kJD1992, 0);
  later.place.PlannerBody = planner_body::kSaturn;
  later.inst.T += 1.0 / 36525.0;
  PlanetsPlanner(later.inst, later.earth, later.place);
  EXPECT_GT(std::fabs(later.place.RA - reduction.place.RA), 0.01);
  EXPECT_NEAR(later.place.EarthHelR, planner.place.EarthHelR, 0.0003);
  EXPECT_NE(later.place.EarthHelR, planner.place.EarthHelR);
}

namespace {

// The correction for the Sun and Venus at given places (degrees) and a semidiameter (arcmin).
ApparentPlace Phase(double sunRA, double sunDec, double venusRA, double venusDec, double sd) {
  AlmanacInstant inst;
  ApparentPlace place;
  place.SunRAV = sunRA;
  place.SunDecV = sunDec;
  place.VenusRA = venusRA;
  place.VenusDec = venusDec;
  place.VenusSD = sd;
  VenusPhaseCorrection(place);
  return place;
}

}  // namespace

TEST(Planets, VenusPhaseCorrectionByHand) {
  // Sun at (30, 10), Venus at (10, 0): J = cos10 sin20 / sin10 = 1.939693; chi = 62.726 deg,
  // the bright limb to the north-east: the GHA lowered, the declination raised.
  const double chi =
      std::atan(std::cos(10 / kPlanetDeg) * std::sin(20 / kPlanetDeg) / std::sin(10 / kPlanetDeg));
  ApparentPlace p = Phase(30, 10, 10, 0, 0.5);
  EXPECT_NEAR(p.VPhGHA, -0.4 * std::sin(chi), 1e-12);
  EXPECT_NEAR(p.VPhDec, 0.4 * std::cos(chi), 1e-12);
  // Venus east of the Sun: the bright limb to the north-west, the GHA raised.
  p = Phase(10, 10, 30, 0, 0.5);
  EXPECT_NEAR(p.VPhGHA, 0.4 * std::sin(chi), 1e-12);
  EXPECT_NEAR(p.VPhDec, 0.4 * std::cos(chi), 1e-12);
  // Venus north of the Sun: the declination lowered, whatever its sign.
  p = Phase(10, -5, 10, 3, 0.5);
  EXPECT_NEAR(p.VPhGHA, 0, 1e-12);
  EXPECT_NEAR(p.VPhDec, -0.4, 1e-12);
  // Both on the equator: the limb due east, k / cos 0 of GHA.
  p = Phase(30, 0, 10, 0, 0.5);
  EXPECT_NEAR(p.VPhGHA, -0.4, 1e-12);
  EXPECT_NEAR(p.VPhDec, 0, 1e-12);
  // At 60 degrees of declination a move of k on the sky is 2k of GHA.
  p = Phase(11, 60, 10, 60, 0.5);
  EXPECT_NEAR(p.VPhGHA * std::cos(60 / kPlanetDeg),
              -0.4 * std::sin(std::atan2(std::cos(60 / kPlanetDeg) * std::sin(1 / kPlanetDeg),
                                         std::sin(60 / kPlanetDeg) * std::cos(60 / kPlanetDeg) *
                                             (1 - std::cos(1 / kPlanetDeg)))),
              1e-12);
  // A semidiameter of 0.1' gives 0 from the formula, a smaller one no correction at all.
  p = Phase(30, 10, 10, 0, 0.1);
  EXPECT_EQ(p.VPhGHA, 0.0);
  EXPECT_EQ(p.VPhDec, 0.0);
  p = Phase(30, 10, 10, 0, 0.05);
  EXPECT_EQ(p.VPhGHA, 0.0);
  EXPECT_EQ(p.VPhDec, 0.0);
  // Venus at the Sun's very place has no bright limb.
  EXPECT_THROW(Phase(30, 10, 30, 10, 0.5), numtext::ComputationFault);
}

// Venus as evening and morning star, north and south of the equator: the centre of light moves
// toward the Sun on the sky, by k.
TEST(Planets, VenusPhaseCorrectionPointsTowardTheSun) {
  struct Case {
    const char *what;
    double jd;
  };
  const Case cases[] = {
      {"2020 Mar 24, evening star, north", 2458932.5},
      {"2020 Aug 13, morning star, north", 2459074.5},
      {"2021 Oct 29, evening star, south", 2459516.5},
      {"2022 Mar 20, morning star, south", 2459658.5},
      {"1951 Sep 2, evening star, south", 2433891.5},
      {"1987 Jan 15, morning star, south", 2446810.5},
      {"2023 Jul 30, near inferior conjunction", 2460155.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlanetFixture f(c.jd);
    const double T = Planets(f.inst.JD, f.earth, f.place);
    f.place.VenusSD = 8.41 / 60 / f.place.Delta;
    const SunPlace sun = SunforVenus(T, f.earth);
    f.place.SunRAV = sun.RA;
    f.place.SunDecV = sun.Dec;
    VenusPhaseCorrection(f.place);
    const double k = f.place.VenusSD - 0.1;
    const double dec = f.place.VenusDec / kPlanetDeg, sunDec = f.place.SunDecV / kPlanetDeg;
    const double dRA = (f.place.SunRAV - f.place.VenusRA) / kPlanetDeg;
    // The direction from Venus to the Sun on the sky (east, north), and the displacement.
    const double east = std::cos(sunDec) * std::sin(dRA);
    const double north =
        std::sin(sunDec) * std::cos(dec) - std::cos(sunDec) * std::sin(dec) * std::cos(dRA);
    const double moveEast = -f.place.VPhGHA * std::cos(dec);
    const double moveNorth = f.place.VPhDec;
    EXPECT_GT(moveEast * east + moveNorth * north, 0);
    EXPECT_NEAR(std::hypot(moveEast, moveNorth), k, 1e-12);
    EXPECT_GT(k, 0.05);
  }
}
