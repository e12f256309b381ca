#include "sight/core/law_of_cosines.h"
#include "numtext/angles.h"
#include "support/sky.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sight;

namespace {

using numtext::Deg;
using numtext::kPi;
using numtext::Rad;

// A sight with the declination already written to 0.1' and Ho given in minutes.
LocInput LocSight(double lat, double decDeg, double decMin, bool decSouth, double lha,
                  double hoDeg = 0, double hoMin = 0) {
  LocInput in;
  in.Lat = lat;
  in.LatChosen = lat < 0 ? LatName::South : LatName::North;
  in.TotDEDeg = decDeg;
  in.TotDEMin = decMin;
  in.TotDE = (decSouth ? -1 : 1) * (decDeg + decMin / 60);
  in.LHA = lha;
  in.HoDeg = hoDeg;
  in.HoMin = hoMin;
  return in;
}

}  // namespace

TEST(LawOfCosines, AgreesWithAnIndependentSolutionOfTheTriangle) {
  struct Case {
    double lat, decDeg, decMin;
    bool south;
    double lha;
  };
  const Case cases[] = {
      {41.5, 12, 3.5, false, 35.2},    {41.5, 12, 3.5, true, 320.7}, {-33.25, 23, 26.4, true, 15},
      {-33.25, 8, 10.0, false, 250.1}, {10, 45, 0.0, false, 179.9},  {62.1, 0, 0.0, false, 90},
      {-5, 60, 15.5, true, 300},       {25, 28, 59.9, false, 2.5},
  };
  for (const Case &c : cases) {
    LocInput in = LocSight(c.lat, c.decDeg, c.decMin, c.south, c.lha);
    const LocResult r = LawOfCosines(in);
    const double dec = (c.south ? -1 : 1) * (c.decDeg + c.decMin / 60);
    double refH, refZn;
    wtest::AltAz(c.lat, 0, c.lha, dec, refH, refZn);
    SCOPED_TRACE(testing::Message() << "lat " << c.lat << " lha " << c.lha);
    EXPECT_NEAR(r.Hc, refH, 1e-9);
    double expectZn = std::floor(refZn + 0.5);
    if (expectZn == 360) expectZn = 0;
    EXPECT_EQ(r.ZN, expectZn);
    // The law of cosines declination is signed by the latitude's name.
    const bool contrary = (c.lat < 0) != c.south && dec != 0;
    EXPECT_NEAR(r.LoCDec, (contrary ? -1 : 1) * std::fabs(dec), 1e-12);
  }
}

TEST(LawOfCosines, HcMinutesCarryAtSixty) {
  struct Case {
    double lha;
    double hcDeg, hcMin;
  };
  // On the equator with declination 0, Hc = 90 - LHA (LHA below 180).
  const Case cases[] = {
      {45.0005, 45, 0.0},    // 44°59.97' is written 45°00.0'
      {45.0009, 44, 59.9},   // 44°59.946'
      {95.9995, -6, 0.0},    // -5°59.97' becomes -6°00.0'
      {95.9991, -5, -59.9},  // -5°59.946' stays
      {90.5, 0, -30.0},      // between 0 and -1 degree: degrees 0, minutes negative
  };
  for (const Case &c : cases) {
    const LocResult r = LawOfCosines(LocSight(0, 0, 0, false, c.lha));
    SCOPED_TRACE(c.lha);
    EXPECT_EQ(r.HcDeg, c.hcDeg);
    if (r.HcDeg == 0) {
      EXPECT_FALSE(std::signbit(r.HcDeg)) << "no negative zero degrees";
    }
    EXPECT_NEAR(r.HcMin, c.hcMin, 1e-9);
  }
}

TEST(LawOfCosines, InterceptFromTheWrittenAltitudes) {
  // Hc = 44°30.0' exactly (equator, declination 0, LHA 45.5).
  struct Case {
    double hoDeg, hoMin, intercept;
  };
  const Case cases[] = {
      {44, 32.3, 2.3}, {44, 30.0, 0.0}, {44, 29.6, -0.4}, {45, 0.0, 30.0}, {0, -12.0, -2682.0},
  };
  for (const Case &c : cases) {
    const LocResult r = LawOfCosines(LocSight(0, 0, 0, false, 45.5, c.hoDeg, c.hoMin));
    EXPECT_EQ(r.HcDeg, 44);
    EXPECT_NEAR(r.HcMin, 30.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Intercept, c.intercept);
  }
}

TEST(LawOfCosines, AzimuthRules) {
  // 359.56 degrees unrounded: stored as 0, not 360.
  EXPECT_EQ(LawOfCosines(LocSight(40, 60, 0, false, 0.3)).ZN, 0.0);
  EXPECT_EQ(LawOfCosines(LocSight(40, 60, 0, false, 0.35)).ZN, 359.0);

  // Polaris by latitude keeps the unrounded azimuth; in full reduction it is rounded.
  LocInput polaris = LocSight(40, 60, 0, false, 0.3);
  polaris.BodyNumber = 0;
  EXPECT_NEAR(LawOfCosines(polaris).ZN, 359.5614, 1e-3);
  polaris.PolarisFullReduction = true;
  EXPECT_EQ(LawOfCosines(polaris).ZN, 0.0);

  // On the meridian: between the elevated pole and the zenith Z is 0, beyond it 180.
  EXPECT_EQ(LawOfCosines(LocSight(40, 60, 0, false, 0)).ZN, 0.0);
  EXPECT_EQ(LawOfCosines(LocSight(40, 20, 0, false, 0)).ZN, 180.0);
  EXPECT_EQ(LawOfCosines(LocSight(-40, 60, 0, true, 0)).ZN, 180.0);
  EXPECT_EQ(LawOfCosines(LocSight(-40, 20, 0, true, 0)).ZN, 0.0);

  // LHA 180 counts as west: a body on the lower meridian below the south pole has Z near 0
  // and Zn = 180 + Z.
  const LocResult lower = LawOfCosines(LocSight(-40, 60, 0, true, 180));
  EXPECT_NEAR(lower.Z, 0.0, 1e-5);
  EXPECT_EQ(lower.ZN, 180.0);

  // South latitude, body east: Zn = 180 - Z.
  const LocResult se = LawOfCosines(LocSight(-30, 10, 0, true, 300));
  EXPECT_NEAR(se.ZN, std::floor(180 - se.Z + 0.5), 1e-12);
}

TEST(LawOfCosines, NameOfTheLatitudeOnTheEquator) {
  // With Lat 0 the chosen name decides whether a north declination is contrary.
  LocInput in = LocSight(0, 20, 0, false, 30);
  in.LatChosen = LatName::South;
  const LocResult s = LawOfCosines(in);
  EXPECT_NEAR(s.LoCDec, -20.0, 1e-12);
  in.LatChosen = LatName::North;
  const LocResult n = LawOfCosines(in);
  EXPECT_NEAR(n.LoCDec, 20.0, 1e-12);
  EXPECT_NEAR(s.Hc, n.Hc, 1e-12);  // on the equator the altitude does not depend on the name
  // The azimuth follows the name chosen: Z from the north for "N ", from the south for "S ".
  EXPECT_EQ(n.ZN, std::floor(360 - n.Z + 0.5));
  EXPECT_EQ(s.ZN, std::floor(180 + s.Z + 0.5));
  EXPECT_EQ(n.ZN, s.ZN);
}

TEST(LawOfCosines, ZenithAndPoleStayFinite) {
  const LocResult zenith = LawOfCosines(LocSight(30, 30, 0, false, 0));
  EXPECT_EQ(zenith.Hc, 90.0);
  EXPECT_TRUE(std::isfinite(zenith.Z));
  LocInput pole = LocSight(90, 20, 0, false, 70);
  const LocResult p = LawOfCosines(pole);
  EXPECT_NEAR(p.Hc, 20.0, 1e-9);
  EXPECT_TRUE(std::isfinite(p.Z));
}

TEST(EstimatedPosition, MovesAlongTheAzimuth) {
  struct Case {
    double intercept, zn, lat, lo;
    double epLat, epLo;
  };
  const Case cases[] = {
      {0.0, 123, 41.5, 70.25, 41.5, 70.25},  // no intercept: EP is the DR
      {30.0, 0, 40, 70, 40.5, 70},           // due north
      {-30.0, 0, 40, 70, 39.5, 70},          // away from a northern body
      {30.0, 90, 60, 70, 60, 69.0},          // due east: departure on the DR parallel
      {30.0, 270, -60, -10, -60, -9.0},      // due west in east longitude
      {20.0, 270, 0, 179 + 50.0 / 60, 0, -(179 + 50.0 / 60)},  // across the 180th meridian
      {20.0, 90, 0, -(179 + 50.0 / 60), 0, 179 + 50.0 / 60},
  };
  for (const Case &c : cases) {
    EPInput in{c.intercept, c.zn, c.lat, c.lo, false};
    const EPResult r = EstimatedPosition(in);
    SCOPED_TRACE(testing::Message() << c.intercept << " " << c.zn << " " << c.lat);
    ASSERT_EQ(r.Status, EPStatus::Computed);
    EXPECT_NEAR(r.EPLat, c.epLat, 1e-9);
    EXPECT_NEAR(r.EPLo, c.epLo, 1e-9);
  }
}

TEST(EstimatedPosition, OnARhumbLineByMeridionalParts) {
  // 60' toward 045 from 40N 70W: dLat 42.43', dLo = dLat tan C / cos of the middle latitude
  // by meridional parts; check against the rhumb-line formulas written out here.
  const EPResult r = EstimatedPosition({60.0, 45, 40, 70, false});
  ASSERT_EQ(r.Status, EPStatus::Computed);
  const double lat2 = 40 + 60.0 * std::cos(Rad(45)) / 60;
  const double mp =
      std::log(std::tan(kPi / 4 + Rad(lat2) / 2)) - std::log(std::tan(kPi / 4 + Rad(40) / 2));
  const double dLo = Deg(mp * std::tan(Rad(45)));
  EXPECT_NEAR(r.EPLat, lat2, 1e-12);
  EXPECT_NEAR(r.EPLo, 70 - dLo, 1e-9);
  EXPECT_EQ(r.EPLatDeg, 40);
  EXPECT_NEAR(r.EPLatMin, 42.4264, 1e-4);
}

TEST(EstimatedPosition, PartsCarryAtSixtyMinutes) {
  // 40°59.97' N is shown 41°00.0'.
  const EPResult r = EstimatedPosition({0.0, 0, 40 + 59.97 / 60, -(10 + 59.96 / 60), false});
  EXPECT_EQ(r.EPLatDeg, 41);
  EXPECT_EQ(r.EPLatMin, 0.0);
  EXPECT_EQ(r.EPLoDeg, 11);
  EXPECT_EQ(r.EPLoMin, 0.0);
  EXPECT_LT(r.EPLo, 0);
}

TEST(EstimatedPosition, AzimuthRoundedUnlessPolarisLatitude) {
  EXPECT_EQ(EstimatedPosition({5, 359.6, 40, 70, false}).ZN, 360.0);
  EXPECT_EQ(EstimatedPosition({5, 359.6, 40, 70, true}).ZN, 359.6);
  EXPECT_EQ(EstimatedPosition({-2.34, 10, 40, 70, false}).Intercept, -2.3);
}

TEST(EstimatedPosition, NotComputedAtOrBeyondThePole) {
  struct Case {
    double intercept, zn, lat;
    EPStatus status;
  };
  const Case cases[] = {
      {10, 0, 90, EPStatus::DRAtPole},      {10, 90, 90, EPStatus::DRAtPole},
      {10, 180, -90, EPStatus::DRAtPole},   {0, 0, -90, EPStatus::DRAtPole},
      {10, 0, 89.9, EPStatus::BeyondPole},  {-10, 0, -89.9, EPStatus::BeyondPole},
      {6.5, 0, 89.9, EPStatus::BeyondPole}, {5.9, 0, 89.9, EPStatus::Computed},
      {10, 180, 89.9, EPStatus::Computed},
  };
  for (const Case &c : cases) {
    const EPResult r = EstimatedPosition({c.intercept, c.zn, c.lat, 70, false});
    SCOPED_TRACE(testing::Message() << c.intercept << " " << c.zn << " " << c.lat);
    EXPECT_EQ(r.Status, c.status);
    EXPECT_TRUE(std::isfinite(r.EPLat) && std::isfinite(r.EPLo));
  }
}
