// Sidereal time and hour angles of the three windows.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/angles.h"
#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/records.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

// 1987 April 10, 0h UT and 19h21m00s UT (Meeus, Astronomical Algorithms, 12.a and 12.b).
constexpr double kJD0h = 2446895.5;
constexpr double kJD1921 = 2446896.30625;

struct Records {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  HourlyValues hours;
  AltCorrections alt;
};

// HourAngles for a body other than a star, whose total GHA the caller gives.
Records WithTotalGHA(double totGHA, double drLo, double ra, int body = sight_body::kSunLowerLimb) {
  Records r;
  r.inst.JD = kJD0h;
  r.place.BodyNumber = body;
  r.place.RA = ra;
  r.hours.TotGHA = totGHA;
  r.alt.DRLo = drLo;
  HourAngles(r.inst.JD, r.inst.T, r.earth, r.place, r.hours, r.alt);
  return r;
}

}  // namespace

TEST(HourAngles, SiderealTimeOfThePublishedExamples) {
  Records r;
  r.place.BodyNumber = 1;
  r.inst.JD = kJD0h;
  r.inst.T = (kJD0h - 2451545.0) / 36525.0;
  HourAngles(r.inst.JD, r.inst.T, r.earth, r.place, r.hours, r.alt);
  EXPECT_NEAR(r.earth.GHAAries, 197.693195, 0.0000005);  // mean, 13h10m46.3668s
  // Apparent: nutation -3.788", true obliquity 23 26'36.85": 13h10m46.1351s.
  r.earth.Dpsi = -3.788 / 3600.0;
  r.earth.Eps = 23.0 + 26.0 / 60.0 + 36.85 / 3600.0;
  HourAngles(r.inst.JD, r.inst.T, r.earth, r.place, r.hours, r.alt);
  EXPECT_NEAR(r.earth.GHAAries, (13.0 + 10.0 / 60.0 + 46.1351 / 3600.0) * 15.0, 0.0000003);
  // 19h21m00s UT: 128.7378734 (a Julian date of that size carries 1e-7 deg in a double).
  r.earth.Dpsi = 0.0;
  r.inst.JD = kJD1921;
  r.inst.T = (kJD1921 - 2451545.0) / 36525.0;
  HourAngles(r.inst.JD, r.inst.T, r.earth, r.place, r.hours, r.alt);
  EXPECT_NEAR(r.earth.GHAAries, 128.7378734, 0.0000002);
  HourAnglesHour(kJD1921, r.inst.T, r.earth, r.place, r.hours);
  EXPECT_EQ(r.earth.GHAAriesHr, r.earth.GHAAries);
}

TEST(HourAngles, NoonAndPlannerAriesFromZeroHours) {
  struct Case {
    double jd;
    int32_t utSec;
    double expected;
  };
  const Case cases[] = {{kJD0h, 0, 197.693195}, {kJD1921, 69660, 128.7378734}};
  for (const Case &c : cases) {
    AlmanacInstant noon, planner;
    EarthAngles noonEarth, plannerEarth;
    AltCorrections alt;
    PlannerBodyParts parts;
    noon.JD = planner.JD = c.jd;
    noon.UTSec = planner.UTSec = c.utSec;
    AriesNoon(noon, noonEarth);
    AriesPlanner(planner, plannerEarth, alt, 1, parts);
    EXPECT_NEAR(noonEarth.GHAAries, c.expected, 0.000005) << c.utSec;
    EXPECT_EQ(plannerEarth.GHAAries, noonEarth.GHAAries);
  }
  // The nutation in longitude is added without the factor cos(Eps).
  AlmanacInstant inst;
  EarthAngles earth;
  inst.JD = kJD0h;
  earth.Dpsi = 0.01;
  earth.Eps = 23.44;
  AriesNoon(inst, earth);
  EXPECT_NEAR(earth.GHAAries, 197.703195, 0.000005);
}

TEST(HourAngles, PartsCarrySixtyMinutesAndWrapAsEachFieldDoes) {
  // 0.0004 deg (0.024') below 124: 124 00.0.
  Records a = WithTotalGHA(124.0 - 0.0004, 0.0, 300.0);
  EXPECT_EQ(a.hours.TotGHADeg, 124);
  EXPECT_EQ(a.hours.TotGHAMin, 0.0);
  // 0.024' below 360 with SHA 0 and DR longitude 0: the total GHA and the LHA of Aries are
  // wrapped to 0 00.0, the LHA and the GHA of Aries behind the total are not (360 00.0).
  Records b = WithTotalGHA(360.0 - 0.0004, 0.0, 360.0);
  EXPECT_EQ(b.hours.TotGHADeg, 0);
  EXPECT_EQ(b.hours.TotGHAMin, 0.0);
  EXPECT_EQ(b.earth.LHAAriesDeg, 0);
  EXPECT_EQ(b.earth.LHAAriesMin, 0.0);
  EXPECT_EQ(b.hours.LHADeg, 360);
  EXPECT_EQ(b.hours.LHAMin, 0.0);
  EXPECT_EQ(b.earth.GHAAriesTotDeg, 360);
  EXPECT_EQ(b.earth.GHAAriesTotMin, 0.0);
  // Minutes as (x - degrees) 60 10: 2.8' here, where a single factor of 600 gives 2.7'.
  Records c = WithTotalGHA(0.04583333333333333, 0.0, 300.0);
  EXPECT_EQ(c.hours.TotGHAMin, 2.8);
  EXPECT_EQ(c.hours.LHAMin, 2.8);
}

TEST(HourAngles, NegativeSHAKeepsPositiveMinutes) {
  Records r = WithTotalGHA(10.0, 0.0, 360.1);
  EXPECT_NEAR(r.place.SHA, -0.1, 1e-12);
  EXPECT_EQ(r.place.SHADeg, -1.0);
  EXPECT_EQ(r.place.SHAMin, 54.0);
}

TEST(HourAngles, LocalHourAngleEastAndWest) {
  struct Case {
    double totGHA, drLo, lha;
  };
  const Case cases[] = {
      {10.0, -170.0, 180.0}, {10.0, 20.0, 350.0}, {10.0, 10.0, 0.0}, {350.0, -20.0, 10.0}};
  for (const Case &c : cases) {
    Records r = WithTotalGHA(c.totGHA, c.drLo, 200.0);
    EXPECT_DOUBLE_EQ(r.hours.LHA, c.lha) << c.drLo;
    EXPECT_DOUBLE_EQ(r.earth.LHAAries, Reduce360Once(c.lha - 160.0)) << c.drLo;
  }
}

TEST(HourAngles, RoundedGHAByKindOfBody) {
  // A star: the exact SHA plus the GHA of Aries as the page rounds it.
  Records star;
  star.inst.JD = 2460400.5 + 7.0 / 24.0;
  star.place.BodyNumber = 12;
  star.place.RA = 79.5;
  HourAngles(star.inst.JD, star.inst.T, star.earth, star.place, star.hours, star.alt);
  const double aries = star.earth.GHAAriesDeg + star.earth.GHAAriesMin / 60.0;
  EXPECT_DOUBLE_EQ(star.hours.GHARounded, aries);
  EXPECT_DOUBLE_EQ(star.hours.TotGHA, Reduce360Floor(star.place.SHA + aries));
  EXPECT_EQ(star.earth.GHAAriesTotDeg, star.earth.GHAAriesDeg);
  EXPECT_EQ(star.earth.GHAAriesTotMin, star.earth.GHAAriesMin);
  // The Sun: rounded SHA plus rounded GHA of Aries (the equation-of-time button's value).
  Records sun = WithTotalGHA(45.0, 0.0, 123.456, 64);
  EXPECT_DOUBLE_EQ(sun.hours.GHARounded,
                   Reduce360Floor(sun.place.SHADeg + sun.place.SHAMin / 60.0 +
                                  sun.earth.GHAAriesDeg + sun.earth.GHAAriesMin / 60.0));
  EXPECT_EQ(sun.hours.TotGHA, 45.0);
  // A planet keeps the previous value.
  Records planet;
  planet.inst.JD = kJD0h;
  planet.place.BodyNumber = sight_body::kJupiter;
  planet.hours.GHARounded = 123.4;
  planet.hours.TotGHA = 45.0;
  HourAngles(planet.inst.JD, planet.inst.T, planet.earth, planet.place, planet.hours, planet.alt);
  EXPECT_EQ(planet.hours.GHARounded, 123.4);
  EXPECT_EQ(planet.hours.TotGHA, 45.0);
}

TEST(HourAngles, LeavesThePageSHAToTheReduction) {
  Records r;
  r.inst.JD = kJD0h;
  r.hours.SHAPg = {259.0, 45.0};
  r.place.RA = 10.0;
  HourAngles(r.inst.JD, r.inst.T, r.earth, r.place, r.hours, r.alt);
  EXPECT_EQ(r.hours.SHAPg[0], 259.0);
  EXPECT_EQ(r.hours.SHAPg[1], 45.0);
  EXPECT_EQ(r.place.SHADeg, 350.0);
}

TEST(HourAngles, HourlyGHAOfAStarIsThatOfAries) {
  Records r;
  r.place.RA = 100.0;
  r.place.BodyNumber = 5;
  HourAnglesHour(kJD1921, r.inst.T, r.earth, r.place, r.hours);
  EXPECT_EQ(r.hours.GHAHour, r.earth.GHAAriesHr);
  EXPECT_EQ(r.place.SHA, 260.0);
  r.place.BodyNumber = sight_body::kSunLowerLimb;
  HourAnglesHour(kJD1921, r.inst.T, r.earth, r.place, r.hours);
  EXPECT_DOUBLE_EQ(r.hours.GHAHour, Reduce360Floor(260.0 + r.earth.GHAAriesHr));
  // The noon window has no star case.
  r.place.BodyNumber = 0;
  HourAnglesHourNoon(kJD1921, r.inst.T, r.earth, r.place, r.hours);
  EXPECT_DOUBLE_EQ(r.hours.GHAHour, Reduce360Floor(260.0 + r.earth.GHAAriesHr));
}

TEST(HourAngles, PlannerTurnsA360DegreePartIntoZeroAndNormalisesItsEntry) {
  AlmanacInstant inst;
  EarthAngles earth;
  AltCorrections alt;
  PlannerBodyParts parts;
  inst.JD = kJD0h;
  AriesNoon(inst, earth);
  earth.Dpsi = 359.9996 - earth.GHAAries;  // lands the GHA of Aries 0.024' below 360
  parts.PlannerRADeg[3] = 359;
  parts.PlannerRAMin[3] = 60.0;
  parts.PlannerGHADeg[3] = 10;
  parts.PlannerGHAMin[3] = 60.0;
  parts.PlannerRAMin[4] = 60.0;
  AriesPlanner(inst, earth, alt, 3, parts);
  EXPECT_NEAR(earth.GHAAries, 359.9996, 1e-9);
  EXPECT_EQ(earth.GHAAriesDeg, 0);
  EXPECT_EQ(earth.GHAAriesMin, 0.0);
  EXPECT_EQ(earth.LHAAriesDeg, 0);
  EXPECT_EQ(earth.LHAAriesMin, 0.0);
  EXPECT_EQ(parts.PlannerRADeg[3], 0);
  EXPECT_EQ(parts.PlannerRAMin[3], 0.0);
  EXPECT_EQ(parts.PlannerGHADeg[3], 11);
  EXPECT_EQ(parts.PlannerGHAMin[3], 0.0);
  EXPECT_EQ(parts.PlannerRAMin[4], 60.0);
  // The LHA of Aries at 20 W and 170 E.
  alt.DRLo = 20.0;
  AriesPlanner(inst, earth, alt, 3, parts);
  EXPECT_NEAR(earth.LHAAries, 339.9996, 1e-9);
  alt.DRLo = -170.0;
  AriesPlanner(inst, earth, alt, 3, parts);
  EXPECT_NEAR(earth.LHAAries, 169.9996, 1e-9);
  EXPECT_THROW(AriesPlanner(inst, earth, alt, 58, parts), numtext::ComputationFault);
}

TEST(HourAngles, NoonGHADecAcrossMidnight) {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  HourlyValues hours;
  inst.JDHr = 2460676.5 - 1.0 / 24.0;  // 2024 December 31, 23h UT
  inst.JDNext = 2460676.5;             // 2025 January 1, 0h UT
  inst.THr = (inst.JDHr - 2451545.0 + 69.0 / 86400.0) / 36525.0;
  inst.TNext = (inst.JDNext - 2451545.0 + 69.0 / 86400.0) / 36525.0;
  GHADec(inst, earth, place, hours, false);
  EXPECT_NEAR(hours.GHAChange, 15.0, 0.01);
  EXPECT_NEAR(hours.DecHr, -23.0, 0.1);
  EXPECT_LT(hours.DecHr, hours.DecNext);
  // The whole hour's GHA is the page's: moved back by half of what the hour's change
  // lacks of 15 deg; the next hour's is not.
  const double unadjusted = Reduce360Floor(hours.GHANext - hours.GHAChange);
  EXPECT_NEAR(hours.GHAHr, unadjusted - (15.0 - hours.GHAChange) / 2.0, 1e-9);
  EXPECT_EQ(hours.SunGHA, hours.GHAHr);
  EXPECT_EQ(hours.SunGHADeg, std::floor(hours.SunGHA));
  EXPECT_EQ(hours.SunGHAMin, std::floor((hours.SunGHA - hours.SunGHADeg) * 600.0 + 0.5) / 10.0);
  EXPECT_EQ(place.Dec, hours.DecNext);
  EXPECT_NEAR(place.SD, 16.3, 0.05);
  GHADec(inst, earth, place, hours, true);
  EXPECT_EQ(place.SD, 0.0);
}
