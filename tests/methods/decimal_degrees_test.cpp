/*
 * Checks the layer that turns the typed boxes into numbers, and what is built on it.
 * DecimalDegrees gives signed decimal values, with south and east negative, an LHA reduced to one
 * turn, and minutes carried at 60. EstimatedPosition takes a DR, a Zn and an intercept and lays
 * the EP off along the azimuth, folding it back across the 180th meridian. It reports the poles by
 * status instead of a position. Turns and SplitMagnitudeUnrounded, the helpers both rely on, are
 * tested on their own edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/decimal_degrees.h"
#include "numtext/angles.h"
#include "test_util.h"

using namespace methods;

// LHA is GHA minus a west longitude or plus an east one, reduced by whole turns. For example, 600
// + 150 E is 750, which gives 30, and 20°10' - 50°18' W is -30°08', which gives 329°52'. With the
// longitude boxes blank, the GHA boxes are read as the LHA itself.
TEST(DecimalDegrees, LHAFromGHAAndLongitude) {
  struct Case {
    const char *ghaDeg, *ghaMin, *loDeg, *loMin, *loName;
    int lhaDeg;
    double lhaMin;
  } cases[] = {
      {"350", "0", "20", "0", "E ", 10, 0.0},   {"600", "0", "150", "0", "E ", 30, 0.0},
      {"10", "0", "20", "0", "W ", 350, 0.0},   {"20", "10", "50", "18", "W ", 329, 52.0},
      {"123", "45.6", "", "", "W ", 123, 45.6},  // LHA typed in the GHA boxes
  };
  for (const Case &c : cases) {
    Inputs in =
        Sight(c.ghaDeg, c.ghaMin, "", "", "N ", "", "", "", "", "N ", c.loDeg, c.loMin, c.loName);
    const DecimalValues v = DecimalDegrees(in);
    EXPECT_EQ(v.LHADeg, c.lhaDeg) << c.ghaDeg;
    EXPECT_DOUBLE_EQ(v.LHAMin, c.lhaMin) << c.ghaDeg;
  }
}

// A blank degree box with -20 typed in minutes gives an Ho of -0.333°, printed as 0° and -20'.
TEST(DecimalDegrees, SignsAndTheNegativeAltitude) {
  Inputs in = Sight("", "", "23", "59.97", "S ", "", "-20", "33", "30", "S ", "50", "18", "E ");
  const DecimalValues v = DecimalDegrees(in);
  EXPECT_NEAR(v.Dec, -(23 + 59.97 / 60), 1e-12);
  EXPECT_EQ(v.DecDeg, 24);  // 59.97' comes to 60.0'
  EXPECT_EQ(v.DecMin, 0);
  EXPECT_NEAR(v.HoDegrees, -0.33333, 1e-5);
  EXPECT_EQ(v.HoDeg, 0);
  EXPECT_NEAR(v.HoMin, -20.0, 1e-9);
  EXPECT_DOUBLE_EQ(v.L, -33.5);
  EXPECT_DOUBLE_EQ(v.Lo, -50.3);
}

// In the second case, a 15' intercept toward 270 at the equator from 179°50' W reaches 180°05' W,
// which folds to -179.91667, that is 179°55' E. In the third, 6 nm is 0.1°, spread along the
// parallel by 1/cos 45. In the last, an away intercept of -30 at Zn 0 moves the EP 0.5° south.
TEST(EstimatedPosition, WorkedCases) {
  struct Case {
    double L, Lo, ZN, a;
    double epl, eplo;
  } cases[] = {
      {40.2, 50.3, 123, 0, 40.2, 50.3},              // no intercept: the DR itself
      {0, 179 + 50.0 / 60, 270, 15, 0, -179.91667},  // across the 180th meridian
      {45, 10, 90, 6, 45, 10 - 0.1 / std::cos(45 * numtext::kPi / 180)},  // east: DLo negative
      {45, 10, 270, 6, 45, 10 + 0.1 / std::cos(45 * numtext::kPi / 180)},
      {30, 20, 0, -30, 29.5, 20},  // away: opposite to Zn
  };
  for (const Case &c : cases) {
    const EPResult ep = EstimatedPosition(c.L, c.Lo, c.ZN, c.a);
    ASSERT_EQ(ep.Status, EPStatus::Computed);
    EXPECT_NEAR(ep.EPL, c.epl, 1e-9) << c.ZN;
    EXPECT_NEAR(ep.EPLo, c.eplo, 1e-5) << c.ZN;
  }
  const EPResult cross = EstimatedPosition(0, 179 + 50.0 / 60, 270, 15);
  EXPECT_EQ(cross.EPLoParts.deg, 179);
  EXPECT_NEAR(cross.EPLoParts.min, 55.0, 1e-3);
}

// Minutes that would print as 60 go into the degree, and the sign is dropped: -40°59.96' splits as
// 41.
TEST(EstimatedPosition, MinutesThatComeTo60AreCarried) {
  const DegMin p = numtext::SplitMagnitudeUnrounded(30.99999);
  EXPECT_EQ(p.deg, 31);
  EXPECT_EQ(p.min, 0);
  const DegMin q = numtext::SplitMagnitudeUnrounded(-40 - 59.96 / 60);
  EXPECT_EQ(q.deg, 41);
}

// From 89.99° a 30' run toward the nearer pole passes it, since 89.99 + 0.5 is beyond 90.
TEST(EstimatedPosition, PolesAreReportedNotComputed) {
  EXPECT_EQ(EstimatedPosition(90, 10, 180, 5).Status, EPStatus::AtPole);
  EXPECT_EQ(EstimatedPosition(89.99, 10, 0, 30).Status, EPStatus::BeyondPole);
  EXPECT_EQ(EstimatedPosition(-89.99, 10, 180, 30).Status, EPStatus::BeyondPole);
}

// Every result lies in 0 up to but not including 360, so a whole turn such as 360 or -720 gives 0.
TEST(Turns, WholeTurnsOnly) {
  EXPECT_DOUBLE_EQ(Turns(-10.5), 349.5);
  EXPECT_DOUBLE_EQ(Turns(750), 30);
  EXPECT_DOUBLE_EQ(Turns(360), 0);
  EXPECT_DOUBLE_EQ(Turns(-720), 0);
  EXPECT_DOUBLE_EQ(Turns(1e300 - std::fmod(1e300, 360.0)), 0);  // no endless loop
}
