// The Sun: mean elements, apparent place and the three windows' variants.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/body_codes.h"
#include "almanac/earth_orientation.h"
#include "almanac/records.h"
#include "almanac/sun.h"
#include "numtext/angles.h"

using namespace almanac;

namespace {

constexpr double kSunDeg = 180.0 / numtext::kPi;

// T of 1992 October 13.0 TD (Meeus, Astronomical Algorithms, examples 25.a and 25.b).
constexpr double kT1992 = -0.072183436;

struct SunFixture {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  explicit SunFixture(double T, int body = sight_body::kSunLowerLimb) {
    inst.T = T;
    place.BodyNumber = body;
    Nutation(inst, earth);
    Obliquity(inst, earth);
  }
};

}  // namespace

TEST(Sun, MeanElementsOfThePublishedExample) {
  SunFixture f(kT1992);
  Sun(f.inst, f.earth, f.place);
  struct Row {
    const char *name;
    double value, expected, tolerance;
  };
  // Half a unit of the last printed digit; the true longitude and anomaly are printed as
  // sums of the rounded L0 and C, so they may differ by one unit.
  const Row rows[] = {
      {"L0", f.place.SunL0, 201.80720, 0.000005},
      {"M", f.place.SunM, 278.99397, 0.000005},
      {"e", f.place.SunE, 0.016711668, 0.0000000005},
      {"C", f.place.SunC, -1.89732, 0.000005},
      {"true longitude", f.place.SunLon, 199.90988, 0.00001},
      {"true anomaly", f.place.SunNu, 277.09665, 0.00001},
      {"R", f.place.SunR0, 0.99766, 0.000005},
  };
  for (const Row &r : rows) EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.name;
  EXPECT_NEAR(f.place.SD, 16.0, 0.05);
}

TEST(Sun, MeanElementsAtJ2000) {
  SunFixture f(0.0);
  Sun(f.inst, f.earth, f.place);
  EXPECT_DOUBLE_EQ(f.place.SunM, 357.52911);
  EXPECT_DOUBLE_EQ(f.place.SunL0, 280.46646);
  EXPECT_DOUBLE_EQ(f.place.SunE, 0.016708634);
  EXPECT_NEAR(f.place.SunR0, 0.983, 0.0005);
  EXPECT_NEAR(f.place.SD, 16.3, 0.05);
}

TEST(Sun, ApparentPlaceOfThePublishedExample) {
  // Meeus 25.b with the Earth's VSOP87 series: L = -43.63484796 rad (one turn count
  // removed: 0.34744919), B = -0.00000312 rad, R = 0.99760775 AU; apparent longitude
  // 199.906061 deg with the FK5 correction of -0.09033", which this almanac does not apply.
  SunFixture f(kT1992);
  Sun(f.inst, f.earth, f.place);
  EXPECT_NEAR(f.place.HelL, 0.34744919, 0.000000005);
  EXPECT_NEAR(f.place.HelR, 0.99760775, 0.000000005);
  EXPECT_NEAR(f.place.Beta, 0.00000312, 0.000000005);
  EXPECT_NEAR(f.place.Lambda * kSunDeg, 199.906061 + 0.09033 / 3600.0, 0.0000005);
  // Published alpha 198.378178, delta -7.783871 (with FK5, worth 0.00003 deg here).
  EXPECT_NEAR(f.place.RA, 198.378178, 0.00003);
  EXPECT_NEAR(f.place.Dec, -7.783871, 0.000005);
  EXPECT_EQ(f.place.SunRAV, f.place.RA);
  EXPECT_EQ(f.place.SunDecV, f.place.Dec);
  EXPECT_EQ(f.inst.T, kT1992);
}

TEST(Sun, OtherBodiesGetTheMeanElementsOnly) {
  SunFixture f(kT1992, 12);
  f.place.RA = 11.0;
  f.place.Dec = 12.0;
  f.place.SD = 13.0;
  f.place.Lambda = 14.0;
  f.place.Beta = 15.0;
  f.place.HelL = 16.0;
  f.place.HelR = 17.0;
  f.place.SunRAV = 18.0;
  f.place.SunDecV = 19.0;
  Sun(f.inst, f.earth, f.place);
  EXPECT_NEAR(f.place.SunL0, 201.80720, 0.000005);
  const double kept[] = {f.place.RA,   f.place.Dec,  f.place.SD,     f.place.Lambda, f.place.Beta,
                         f.place.HelL, f.place.HelR, f.place.SunRAV, f.place.SunDecV};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(kept[i], 11.0 + i) << i;
}

TEST(Sun, AnglesStayInOneTurnButTheTrueLongitudeIsNotReduced) {
  for (double T : {-0.99, -0.5, -0.013}) {
    SunFixture f(T);
    Sun(f.inst, f.earth, f.place);
    EXPECT_GE(f.place.SunM, 0.0) << T;
    EXPECT_LT(f.place.SunM, 360.0) << T;
    EXPECT_GE(f.place.SunL0, 0.0) << T;
    EXPECT_LT(f.place.SunL0, 360.0) << T;
    EXPECT_GE(f.place.RA, 0.0) << T;
    EXPECT_LT(f.place.RA, 360.0) << T;
  }
  // Mid-March 2000: L0 just below 360 and C about +1.9, so the true longitude is left
  // above 360.
  SunFixture f((359.5 - 280.46646) / 36000.76983);
  Sun(f.inst, f.earth, f.place);
  EXPECT_NEAR(f.place.SunL0, 359.5, 0.001);
  EXPECT_GT(f.place.SunLon, 361.0);
}

TEST(Sun, RightAscensionInOneTurnWhileTheEarthsLongitudeStaysNegative) {
  // 1999 March (T about -0.0081): the series give -2 pi < L < 0, left as it is.
  SunFixture f(-0.0081);
  Sun(f.inst, f.earth, f.place);
  EXPECT_LT(f.place.HelL, 0.0);
  EXPECT_GT(f.place.HelL, -2.0 * numtext::kPi);
  EXPECT_GE(f.place.RA, 0.0);
  EXPECT_LT(f.place.RA, 360.0);
}

TEST(Sun, SemidiameterFollowsTheLowPrecisionRadiusVector) {
  SunFixture f(kT1992);
  Sun(f.inst, f.earth, f.place);
  EXPECT_NE(f.place.SunR0, f.place.HelR);
  EXPECT_DOUBLE_EQ(f.place.SD, std::atan(0.00465424336 / f.place.SunR0) * kSunDeg * 60.0);
}

TEST(Sun, NoonWindowAlwaysComputesThePlaceAndCentreLimbHasNoSemidiameter) {
  SunFixture reduction(kT1992, 64), noon(kT1992, 0);
  Sun(reduction.inst, reduction.earth, reduction.place);
  SunNoon(noon.inst, noon.earth, noon.place, false);
  EXPECT_EQ(noon.place.RA, reduction.place.RA);
  EXPECT_EQ(noon.place.Dec, reduction.place.Dec);
  EXPECT_EQ(noon.place.SD, reduction.place.SD);
  EXPECT_EQ(noon.place.SunRAV, 0.0);
  SunNoon(noon.inst, noon.earth, noon.place, true);
  EXPECT_EQ(noon.place.SD, 0.0);
  EXPECT_EQ(noon.place.Dec, reduction.place.Dec);
}

TEST(Sun, PlannerComputesThePlaceByBodyAndRunFlags) {
  struct Case {
    int body;
    bool twilight, list, computed;
  };
  const Case cases[] = {
      {58, false, false, true}, {58, true, true, true},   {58, true, false, true},
      {0, true, false, true},   {59, true, false, true},  {59, false, false, false},
      {61, true, false, false}, {61, true, true, false},  {0, true, true, false},
      {0, false, false, false}, {60, false, true, false}, {63, true, false, false},
  };
  for (const Case &c : cases) {
    SunFixture f(kT1992);
    f.place.PlannerBody = static_cast<int16_t>(c.body);
    f.place.RA = -1.0;
    f.place.SD = -1.0;
    SunPlanner(f.inst, f.earth, f.place, {c.twilight, c.list});
    EXPECT_NEAR(f.place.SunL0, 201.80720, 0.000005);
    EXPECT_EQ(f.place.RA != -1.0, c.computed) << c.body << c.twilight << c.list;
    EXPECT_EQ(f.place.SD, -1.0);
    if (c.computed) {
      EXPECT_NEAR(f.place.RA, 198.3782, 0.0001);
    }
  }
}

// The Sun's apparent place for the Venus correction, in degrees, against the published example
// worked with the Earth's VSOP87 series as this almanac works it (Meeus 25.b, 1992 October 13.0
// TD): alpha 198.378178, delta -7.783871 degrees, which include the FK5 correction of -0.09033"
// in longitude that this almanac does not apply (worth up to 0.00003 degree in alpha). The
// low-precision method of 25.a gives 198.38083 and -7.78507: 0.0027 and 0.0012
// degree away, far outside these tolerances.
TEST(Sun, ForVenusGivesTheSunsApparentPlaceInDegrees) {
  SunFixture sun(kT1992, 64);
  const SunPlace forVenus = SunforVenus(sun.inst.T, sun.earth);
  EXPECT_NEAR(forVenus.RA, 198.378178, 0.00003);
  EXPECT_NEAR(forVenus.Dec, -7.783871, 0.000005);
  // The sight reduction window keeps the same place for a Venus sight.
  Sun(sun.inst, sun.earth, sun.place);
  EXPECT_EQ(sun.place.SunRAV, forVenus.RA);
  EXPECT_EQ(sun.place.SunDecV, forVenus.Dec);
}
