// Apparent places of the catalogue stars.
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/records.h"
#include "almanac/stars.h"
#include "numtext/fault.h"

using namespace almanac;

TEST(Stars, ThetaPerseiOfThePublishedExample) {
  // Meeus, Astronomical Algorithms, example 23.a: 2028 November 13.19 TD; J2000.0 place
  // 2h44m11.986s, +49 13'42.48", proper motion +0.03425 s and -0.0895" a year. Nutation
  // +15.843" and +6.218", aberration +30.045" and +6.697"; apparent place 2h46m14.390s,
  // +49 21'07.45" (half a unit of the last printed digit: 0.0075" and 0.005").
  const StarEntry thetaPersei{"theta Persei", 2.0 + 44.0 / 60.0 + 11.986 / 3600.0,
                              49.0 + 13.0 / 60.0 + 42.48 / 3600.0, 3.425, -8.95};
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  inst.JD = 2462088.69;
  const double T = StarPlace(thetaPersei, inst, earth, place);
  EXPECT_NEAR(place.NutRA * 3600.0, 15.843, 0.0005);
  EXPECT_NEAR(place.NutDec * 3600.0, 6.218, 0.001);  // 6.2173 from the unrounded nutation
  EXPECT_NEAR(place.AberRA * 3600.0, 30.045, 0.0005);
  EXPECT_NEAR(place.AberDec * 3600.0, 6.697, 0.0005);
  EXPECT_NEAR(place.RA, (2.0 + 46.0 / 60.0 + 14.390 / 3600.0) * 15.0, 0.0075 / 3600.0);
  EXPECT_NEAR(place.Dec, 49.0 + 21.0 / 60.0 + 7.45 / 3600.0, 0.005 / 3600.0);
  EXPECT_NEAR(place.YearsJ2000, 28.8670500, 0.0000001);
  EXPECT_EQ(T, (2462088.69 - 2451545.0) / 36525.0);
}

TEST(Stars, AtJ2000OnlyNutationAndAberrationMoveTheCatalogue) {
  for (int body : {0, 18, 57}) {
    AlmanacInstant inst;
    EarthAngles earth;
    ApparentPlace place;
    inst.JD = 2451545.0;
    inst.T = 0.5;  // a caller's T with Delta T; the star's place works without it
    place.BodyNumber = body;
    const double T = Stars(inst, earth, place);
    const StarEntry &star = StarCatalogue[static_cast<std::size_t>(body)];
    EXPECT_EQ(place.YearsJ2000, 0.0);
    EXPECT_EQ(T, 0.0);
    EXPECT_NEAR(place.RA, star.StarRA2000 * 15.0 + place.NutRA + place.AberRA, 1e-12) << body;
    EXPECT_NEAR(place.Dec, star.StarDec2000 + place.NutDec + place.AberDec, 1e-12) << body;
  }
}

TEST(Stars, PolarisNutationAndAberrationReachTensOfMinutesOfRA) {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  inst.JD = 2460400.5;  // 2024 March 31
  place.BodyNumber = 0;
  Stars(inst, earth, place);
  EXPECT_GT(std::fabs(place.NutRA) * 60.0, 10.0);
  EXPECT_GT(std::fabs(place.AberRA) * 60.0, 20.0);
  EXPECT_NEAR(place.Dec, 89.37, 0.01);
}

TEST(Stars, APlacePrecessedJustPastZeroComesBackAbove360) {
  // J2000.0 at 23h57m on the equator, carried to 2100: its precessed RA (about 0.53 deg)
  // is smaller than z, so it returns as 360.53.
  const StarEntry star{"test", 23.95, 0.0, 0.0, 0.0};
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  inst.JD = 2488069.5;
  StarPlace(star, inst, earth, place);
  EXPECT_GT(place.RA, 360.0);
  EXPECT_LT(place.RA, 361.0);
}

TEST(Stars, BothWindowsGiveTheSamePlaceAndRefuseAnIndexOutsideTheCatalogue) {
  AlmanacInstant a, b;
  EarthAngles ea, eb;
  ApparentPlace pa, pb;
  a.JD = b.JD = 2455000.25;
  pa.BodyNumber = 40;  // Kochab keeps its number although Zubenelgenubi's RA is larger
  pb.PlannerBody = 40;
  Stars(a, ea, pa);
  Stars2(b, eb, pb);
  EXPECT_EQ(pa.RA, pb.RA);
  EXPECT_EQ(pa.Dec, pb.Dec);
  EXPECT_NEAR(pa.Dec, 74.1, 0.1);
  pa.BodyNumber = 58;
  EXPECT_THROW(Stars(a, ea, pa), numtext::ComputationFault);
  pb.PlannerBody = -1;
  EXPECT_THROW(Stars2(b, eb, pb), numtext::ComputationFault);
}
