#include "sight/core/fix.h"
#include "numtext/angles.h"
#include "support/sky.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sight;

namespace {

using wtest::AltAz;

// A sight whose Ho is the exact altitude at the true position, saved as the reduction at the
// DR saves it: intercept to 0.1', azimuth to the whole degree.
FixSight Observed(double trueLat, double trueLo, double drLat, double drLo, double gha, double dec,
                  int h = 12, int m = 0, int s = 0) {
  FixSight f;
  f.ZTh = h;
  f.ZTm = m;
  f.ZTs = s;
  double ho, z, hc, zn;
  AltAz(trueLat, trueLo, gha, dec, ho, z);
  AltAz(drLat, drLo, gha, dec, hc, zn);
  const double a = (ho - hc) * 60;
  f.Intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  f.Zn = std::floor(zn + 0.5);
  if (f.Zn == 360) f.Zn = 0;
  f.DRLat = drLat;
  f.DRLo = drLo;
  f.GHA = gha;
  f.Dec = dec;
  f.HoDegrees = ho;
  return f;
}

const double kFixDRLat = 40 + 10.0 / 60, kFixDRLo = 70 + 15.0 / 60;

}  // namespace

TEST(EstablishFix, ThreeStarsBackToTheirPosition) {
  const std::vector<FixSight> sights = {
      Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20, 19, 40, 10),  // west
      Observed(40, 70, kFixDRLat, kFixDRLo, 10, 35, 19, 42, 30),   // east
      Observed(40, 70, kFixDRLat, kFixDRLo, 60, -10, 19, 41, 5),   // south-east
  };
  const FixResult r = EstablishFix(sights);
  ASSERT_EQ(r.Status, FixStatus::Fixed);
  EXPECT_NEAR(r.L, 40, 0.01 / 60);
  EXPECT_NEAR(r.Lo, 70, 0.02 / 60);
  EXPECT_EQ(r.LatDeg, 40);
  EXPECT_EQ(r.LatMin, 0.0);
  EXPECT_EQ(r.LatName, 'N');
  EXPECT_EQ(r.LoDeg, 70);
  EXPECT_EQ(r.LoMin, 0.0);
  EXPECT_EQ(r.LoName, 'W');
  EXPECT_EQ(r.Distance, 15.2);
  EXPECT_EQ(r.Bearing, 131);
  // The fix time is the latest sight's.
  EXPECT_EQ(r.TimeSight, 1);
  EXPECT_EQ(r.ZTh, 19);
  EXPECT_EQ(r.ZTm, 42);
  EXPECT_EQ(r.ZTs, 30);
  EXPECT_GT(r.Passes, 1);
}

TEST(EstablishFix, TwoSightsSuffice) {
  const std::vector<FixSight> sights = {
      Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20),
      Observed(40, 70, kFixDRLat, kFixDRLo, 10, 35),
  };
  const FixResult r = EstablishFix(sights);
  ASSERT_EQ(r.Status, FixStatus::Fixed);
  EXPECT_EQ(r.LatDeg * 60 + r.LatMin, 2400.0);
  EXPECT_EQ(r.LoDeg * 60 + r.LoMin, 4200.0);
  EXPECT_EQ(r.Distance, 15.2);
  EXPECT_EQ(r.Bearing, 131);
  // All times 00-00-00: no time sight, the distance from the last sight's DR.
  EXPECT_EQ(r.TimeSight, 0);
  const std::vector<FixSight> midnight = {
      Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20, 0, 0, 0),
      Observed(40, 70, kFixDRLat, kFixDRLo, 10, 35, 0, 0, 0),
  };
  const FixResult m = EstablishFix(midnight);
  EXPECT_EQ(m.TimeSight, -1);
  EXPECT_EQ(m.ZTh + m.ZTm + m.ZTs, 0);
  EXPECT_EQ(m.FromSight, 1);
}

TEST(EstablishFix, DistanceIsFromTheDROfTheSightWhoseTimeIsPrinted) {
  // The latest sight is the first ticked; its DR, not the last sight's, is the one measured from.
  const std::vector<FixSight> sights = {
      Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20, 20, 0, 0),
      Observed(40, 70, 39.5, 70, 10, 35, 19, 0, 0),
  };
  const FixResult r = EstablishFix(sights);
  ASSERT_EQ(r.Status, FixStatus::Fixed);
  EXPECT_EQ(r.TimeSight, 0);
  EXPECT_EQ(r.FromSight, 0);
  EXPECT_EQ(r.Distance, 15.2);
  EXPECT_EQ(r.Bearing, 131);
}

TEST(EstablishFix, Refusals) {
  EXPECT_EQ(EstablishFix({}).Status, FixStatus::TooFewSights);
  EXPECT_EQ(EstablishFix({Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20)}).Status,
            FixStatus::TooFewSights);

  // Two bodies both on the meridian to the north: Zn 000 twice, A C - B^2 exactly 0.
  const std::vector<FixSight> north = {Observed(40, 70, kFixDRLat, kFixDRLo, 70, 60),
                                       Observed(40, 70, kFixDRLat, kFixDRLo, 70, 75)};
  ASSERT_EQ(north[0].Zn, 0);
  ASSERT_EQ(north[1].Zn, 0);
  EXPECT_EQ(EstablishFix(north).Status, FixStatus::CannotEstablish);

  // Zn 000 and 180: parallel lines whose determinant is only rounding residue.
  const std::vector<FixSight> across = {Observed(40, 70, kFixDRLat, kFixDRLo, 70, 60),
                                        Observed(40, 70, kFixDRLat, kFixDRLo, 70, 10)};
  ASSERT_EQ(across[1].Zn, 180);
  const FixResult a = EstablishFix(across);
  EXPECT_EQ(a.Status, FixStatus::CannotEstablish);
  EXPECT_TRUE(std::isfinite(a.L) && std::isfinite(a.Lo));

  // The pass limit: a fix that needs several passes is refused when only one is allowed.
  const std::vector<FixSight> good = {Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20),
                                      Observed(40, 70, kFixDRLat, kFixDRLo, 10, 35)};
  const FixResult once = EstablishFix(good, 1);
  EXPECT_EQ(once.Status, FixStatus::CannotEstablish);
  EXPECT_EQ(once.Passes, 1);
  EXPECT_EQ(EstablishFix(good, 50).Status, FixStatus::Fixed);

  // An estimate at the pole has no longitude.
  std::vector<FixSight> pole = good;
  for (FixSight &s : pole) s.DRLat = 90;
  EXPECT_EQ(EstablishFix(pole).Status, FixStatus::CannotEstablish);
}

TEST(EstablishFix, AcrossTheDateLine) {
  // True position 10°S 179°50'E, DR 10°05'S 179°55'W.
  const double trueLo = -(179 + 50.0 / 60), drLo = 179 + 55.0 / 60;
  const std::vector<FixSight> sights = {
      Observed(-10, trueLo, -10 - 5.0 / 60, drLo, 140, -30),
      Observed(-10, trueLo, -10 - 5.0 / 60, drLo, 250, 5),
      Observed(-10, trueLo, -10 - 5.0 / 60, drLo, 180, -60),
  };
  const FixResult r = EstablishFix(sights);
  ASSERT_EQ(r.Status, FixStatus::Fixed);
  EXPECT_EQ(r.LatName, 'S');
  EXPECT_EQ(r.LatDeg * 60 + r.LatMin, 600.0);
  EXPECT_EQ(r.LoName, 'E');
  EXPECT_EQ(r.LoDeg, 179);
  EXPECT_EQ(r.LoMin, 50.0);
  // 15' of longitude west across 180 and 5' north: the folded difference is used.
  EXPECT_NEAR(r.dLo, 0.25, 1e-3);
  EXPECT_EQ(r.Bearing, 289);
  EXPECT_EQ(r.Distance, 15.6);
}

TEST(DistanceAndBearing, Quadrants) {
  struct Case {
    double lat, lo;
    double bearing, distance;
  };
  // From 40N 70W.
  const Case cases[] = {
      {40.5, 70, 360, 30.0},         // due north prints 360
      {40.5, 70 - 1e-9, 360, 30.0},  // a hair east of the meridian as well
      {40.5, 69.997, 360, 30.0},     // 0.3 degrees east: whole degrees of north
      {39.5, 70, 180, 30.0},        {40, 69.5, 90, 23.0},  // due east: the departure, 30 cos 40
      {40, 70.5, 270, 23.0},        {40.5, 69.5, 37, 0},   // north-east
      {39.5, 70.5, 218, 0},                                // south-west
  };
  for (const Case &c : cases) {
    FixResult r;
    DistanceAndBearing(40, 70, c.lat, c.lo, r);
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.lo);
    EXPECT_EQ(r.Bearing, c.bearing);
    if (c.distance > 0) {
      EXPECT_EQ(r.Distance, c.distance);
    }
  }
}

TEST(RecomputeLOP, AgreesWithTheExactTriangle) {
  FixSight s;
  s.Dec = -17.2;
  s.HoDegrees = 30;
  // A GHA typed above 360 (up to 719.9) with an east longitude is more than one turn away.
  for (double gha : {123.4, 483.4, 701.5}) {
    s.GHA = gha;
    for (double lat : {-50.0, -10.0, 0.0, 25.0, 60.0}) {
      for (double lo : {-170.0, -20.0, 40.0, 150.0}) {
        double h, zn;
        AltAz(lat, lo, s.GHA, s.Dec, h, zn);
        const LineOfPosition l = RecomputeLOP(s, lat, lo);
        SCOPED_TRACE(testing::Message() << gha << " " << lat << " " << lo);
        EXPECT_NEAR(l.p, (h - 30) * 60, 1e-8);
        EXPECT_NEAR(l.Zn, zn, 1e-8);
      }
    }
  }
}
