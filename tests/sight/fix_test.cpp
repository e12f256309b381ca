#include "sight/core/fix.h"
#include "numtext/angles.h"
#include "sight/fix_sights.h"
#include "support/seeded.h"
#include "support/sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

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
  f.Time = h + m / 60.0 + s / 3600.0;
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
  // Sights taken at one place: the latest sight is the first ticked; its DR, not the last
  // sight's, is the one measured from.
  const std::vector<FixSight> sights = {
      Observed(40, 70, kFixDRLat, kFixDRLo, 100, 20, 20, 0, 0),
      Observed(40, 70, 39.5, 70, 10, 35, 19, 0, 0),
  };
  const FixResult r = EstablishFix(sights, kFixPassLimit, SightsTaken::AtOnePlace);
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

namespace {

// Into -180..180, west positive.
double Folded(double lo) { return std::remainder(lo, 360.0); }

// The body at altitude `alt` and azimuth `zn` seen from (lat, lo): its GHA and declination
// (degrees; north and west positive).
void BodyAt(double lat, double lo, double alt, double zn, double &gha, double &dec) {
  using numtext::Deg;
  using numtext::Rad;
  const double sinDec = std::sin(Rad(lat)) * std::sin(Rad(alt)) +
                        std::cos(Rad(lat)) * std::cos(Rad(alt)) * std::cos(Rad(zn));
  dec = Deg(std::asin(sinDec));
  // The local hour angle, westward.
  const double lha =
      Deg(std::atan2(-std::sin(Rad(zn)) * std::cos(Rad(alt)),
                     std::sin(Rad(alt)) * std::cos(Rad(lat)) -
                         std::cos(Rad(alt)) * std::sin(Rad(lat)) * std::cos(Rad(zn))));
  gha = std::fmod(lha + lo + 720.0, 360.0);
}

// The distance (nautical miles) and bearing (degrees) of a fix 10.0' south and 15.0' east of its
// DR at latitude `drLat`, by the mean latitude, unrounded.
void FromTheDR(double drLat, double &distance, double &bearing) {
  const double dep = 15 * std::cos(numtext::Rad(drLat - 5.0 / 60));
  distance = std::hypot(10.0, dep);
  bearing = 180 - numtext::Deg(std::atan2(dep, 10.0));
}

FixSight Saved(const fixture::SightUnderWay &x) {
  FixSight f;
  f.ZTh = x.h;
  f.ZTm = x.m;
  f.Time = x.h + x.m / 60.0;
  f.Zn = x.zn;
  f.Intercept = x.intercept;
  f.DRLat = x.drLat;
  f.DRLo = x.drLo;
  f.GHA = x.gha;
  f.Dec = x.dec;
  f.HoDegrees = x.ho;
  return f;
}

}  // namespace

// The round of three stars twenty minutes apart, taken at 15 knots, each saved from the DR of its
// own time: the fix is where the ship was at the latest sight, 15.2 miles from that sight's DR at
// 131°, in whatever order the sights stand.
TEST(EstablishFix, FromAMovingVesselTheRoundOfStars) {
  std::vector<int> order = {0, 1, 2};
  do {
    std::vector<FixSight> sights;
    for (int i : order) sights.push_back(Saved(fixture::StarUnderWay(i)));
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    const FixResult r = EstablishFix(sights);
    ASSERT_EQ(r.Status, FixStatus::Fixed);
    const int latest = static_cast<int>(std::find(order.begin(), order.end(), 2) - order.begin());
    EXPECT_EQ(r.TimeSight, latest);
    EXPECT_EQ(r.FromSight, latest);
    EXPECT_EQ(r.ZTh * 100 + r.ZTm, 1940);
    EXPECT_NEAR(r.L, 40, 0.01 / 60);
    EXPECT_NEAR(r.Lo, 70, 0.01 / 60 / std::cos(numtext::Rad(40)));
    EXPECT_EQ(r.LatDeg * 60 + r.LatMin, 2400.0);
    EXPECT_EQ(r.LoDeg * 60 + r.LoMin, 4200.0);
    EXPECT_EQ(r.Distance, 15.2);
    EXPECT_EQ(r.Bearing, 131);
  } while (std::next_permutation(order.begin(), order.end()));
}

// Tracks all over the world (across the 180th meridian, in the southern hemisphere and east
// longitudes), at any course and up to 25 knots, two to six sights up to eight hours apart, each
// saved from a DR 10.0' north and 15.0' west of where the ship was at its time: the fix is the
// ship's position at the latest sight, measured from that sight's DR.
TEST(EstablishFix, FromAMovingVesselAnyTrack) {
  wtest::Seeded d(87);
  for (int k = 0; k < 400; ++k) {
    const double lat = d(-65.0, 65.0);
    const double lo = d(4) == 0 ? Folded(180 + d(-1.0, 1.0)) : d(-180.0, 180.0);
    const double course = d(0.0, 360.0), speed = d(4) == 0 ? 0.0 : d(0.0, 25.0);
    const int n = 2 + d(5);
    const double latestTime = d(0.0, 23.99);
    // The bodies all round, one at each of n azimuths (two at right angles); the latest sight
    // drawn among them.
    const double base = d(0.0, 360.0), step = n == 2 ? 90.0 : 360.0 / n;
    const int latest = d(n);
    std::vector<FixSight> sights;
    std::vector<double> trueLat, trueLo;
    for (int j = 0; j < n; ++j) {
      const double before = j == latest ? 0.0 : d(0.01, 8.0);  // hours before the latest
      const double run = speed * before;
      const double l = lat - run * std::cos(numtext::Rad(course)) / 60;
      const double g = Folded(lo + run * std::sin(numtext::Rad(course)) / 60 /
                                       std::cos(numtext::Rad((lat + l) / 2)));
      double gha, dec;
      BodyAt(l, g, d(15.0, 75.0), base + j * step + d(-15.0, 15.0), gha, dec);
      const double t = latestTime - before;
      const double clock = t < 0 ? t + 24 : t;  // the day before
      FixSight f = Observed(l, g, l + 10.0 / 60, Folded(g + 15.0 / 60), gha, dec,
                            static_cast<int>(clock), static_cast<int>(std::fmod(clock * 60, 60)));
      f.Time = t + 24;  // hours on one scale from midnight of the day before
      sights.push_back(f);
      trueLat.push_back(l);
      trueLo.push_back(g);
    }
    SCOPED_TRACE(testing::Message() << "case " << k << ": " << lat << " " << lo << " course "
                                    << course << " speed " << speed << " sights " << n);
    const FixResult r = EstablishFix(sights);
    ASSERT_EQ(r.Status, FixStatus::Fixed);
    EXPECT_EQ(r.TimeSight, latest);
    EXPECT_EQ(r.FromSight, latest);
    EXPECT_NEAR(r.L, lat, 0.02 / 60);
    EXPECT_NEAR(Folded(r.Lo - lo) * std::cos(numtext::Rad(lat)), 0, 0.02 / 60);
    double distance, bearing;
    FromTheDR(lat + 10.0 / 60, distance, bearing);
    EXPECT_NEAR(r.Distance, distance, 0.051);
    EXPECT_NEAR(r.Bearing, bearing, 0.51);
  }
}

// The fix's DR is the latest sight's even where the ship crossed the 180th meridian between the
// sights: the run between the DRs is taken the short way round.
TEST(EstablishFix, FromAMovingVesselAcrossTheDateLine) {
  // Steaming 090° at 20 knots along 10°S from 179°40'E, a sight each hour: the ship crosses 180
  // after the first.
  const double lat = -10, cosL = std::cos(numtext::Rad(lat));
  const double zns[] = {40, 160, 280};
  std::vector<FixSight> sights;
  std::vector<double> los;
  for (int j = 0; j < 3; ++j) {
    const double g = Folded(-(179 + 40.0 / 60) - 20.0 * j / 60 / cosL);  // west positive
    los.push_back(g);
    double gha, dec;
    BodyAt(lat, g, 40, zns[j], gha, dec);
    FixSight f = Observed(lat, g, lat + 10.0 / 60, Folded(g + 15.0 / 60), gha, dec, 3 + j);
    sights.push_back(f);
  }
  ASSERT_LT(los[0], 0);  // east of 180 at the first sight
  ASSERT_GT(los[2], 0);  // west of it at the last
  for (int latestAt : {2, 0}) {
    SCOPED_TRACE(latestAt);
    if (latestAt == 0) std::swap(sights[0], sights[2]);  // the latest ticked first
    const FixResult r = EstablishFix(sights);
    ASSERT_EQ(r.Status, FixStatus::Fixed);
    EXPECT_EQ(r.ZTh, 5);
    EXPECT_EQ(r.FromSight, latestAt);
    EXPECT_NEAR(r.L, lat, 0.01 / 60);
    EXPECT_NEAR(r.Lo, los[2], 0.01 / 60);
    EXPECT_EQ(r.LatName, 'S');
    EXPECT_EQ(r.LoName, 'W');
    double distance, bearing;
    FromTheDR(lat + 10.0 / 60, distance, bearing);
    EXPECT_EQ(r.Distance, std::floor(distance * 10 + 0.5) / 10);
    EXPECT_EQ(r.Bearing, std::floor(bearing + 0.5));
  }
}

// Sights without times (every Time 0) are crossed from the DR of the last sight; sights saved from
// one DR are reduced at the estimate itself, whichever their times.
TEST(EstablishFix, SightsWithoutTimesAreFixedAtTheLastSightsDR) {
  std::vector<FixSight> sights;
  for (int i = 0; i < 3; ++i) {
    FixSight f = Saved(fixture::StarUnderWay(i));
    f.Time = 0;
    sights.push_back(f);
  }
  // The last is the 19-40 sight: its DR is the fix's, so the fix is where the ship was then.
  const FixResult r = EstablishFix(sights);
  ASSERT_EQ(r.Status, FixStatus::Fixed);
  EXPECT_EQ(r.TimeSight, -1);
  EXPECT_EQ(r.FromSight, 2);
  EXPECT_NEAR(r.L, 40, 0.01 / 60);
  EXPECT_NEAR(r.Lo, 70, 0.02 / 60);
  // Ticked in another order, the last is the 19-00 sight: the fix is where the ship was at 19-00.
  std::swap(sights[0], sights[2]);
  double lat, lo;
  fixture::ShipUnderWay(-40 / 60.0, lat, lo);
  const FixResult s = EstablishFix(sights);
  ASSERT_EQ(s.Status, FixStatus::Fixed);
  EXPECT_NEAR(s.L, lat, 0.01 / 60);
  EXPECT_NEAR(s.Lo, lo, 0.02 / 60);
  EXPECT_EQ(s.Distance, 15.2);

  // Taken at one place, whatever DRs they were reduced at: stars observed at 40°00.0'N
  // 70°00.0'W from three DRs cross there, carried by no run, measured from the last DR.
  const std::vector<FixSight> still = {
      Observed(40, 70, 39 + 50.0 / 60, 69.75, 100, 20),
      Observed(40, 70, 40 + 5.0 / 60, 70, 10, 35),
      Observed(40, 70, kFixDRLat, kFixDRLo, 60, -10),
  };
  for (FixSight f : still) ASSERT_EQ(f.Time, 12);
  const FixResult p = EstablishFix(still, kFixPassLimit, SightsTaken::AtOnePlace);
  ASSERT_EQ(p.Status, FixStatus::Fixed);
  EXPECT_NEAR(p.L, 40, 0.01 / 60);
  EXPECT_NEAR(p.Lo, 70, 0.02 / 60);
  EXPECT_EQ(p.FromSight, 0);  // the first of the equal times
  // Under way, the same DRs would be a track: the lines carried elsewhere.
  const FixResult q = EstablishFix(still);
  ASSERT_EQ(q.Status, FixStatus::Fixed);
  EXPECT_GT(std::fabs(q.L - 40) * 60, 1);
}
