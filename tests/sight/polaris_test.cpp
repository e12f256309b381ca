#include "sight/core/polaris.h"
#include "numtext/angles.h"
#include "sight/core/boxes.h"
#include "support/seeded.h"
#include "support/text_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace sight;
using wtest::At;

namespace {

using numtext::kPi;
using numtext::Rad;

// Polaris about the year 2024: mean and apparent places a little apart.
PolarisInput Star(double ghaAries, double drLo, double lat) {
  PolarisInput in;
  in.PolSHAMean = 317.0;
  in.PolDecMean = 89.35;
  in.SHA = 317.3;
  in.Dec = 89.352;
  in.GHAAries = ghaAries;
  in.DRLo = drLo;
  in.Lat = lat;
  return in;
}

}  // namespace

TEST(Polaris, TableLatitudeBands) {
  struct Case {
    double phi0, table;
  };
  const Case cases[] = {
      {-30, 0},   {0, 0},      {4.99, 0},  {5, 10},     {24.9, 20}, {35, 40},
      {42.4, 40}, {42.5, 45},  {47.5, 50}, {57.4, 55},  {57.5, 60}, {60.9, 60},
      {61, 62},   {66.99, 66}, {67, 68},   {68.99, 68}, {69, 69},   {72.3, 72.3},
  };
  for (const Case &c : cases) EXPECT_EQ(PolarisTableLatitude(c.phi0), c.table) << c.phi0;
}

// The table method must give the latitude at which the apparent star has the altitude Ho,
// to the table's own accuracy (a-values to 0.1').
TEST(Polaris, LatitudeAgreesWithTheExactAltitude) {
  for (double lat : {0.0, 3.0, 17.0, 33.0, 41.2, 44.0, 51.0, 56.5, 62.0, 66.0, 68.5}) {
    for (double ghaAries = 0; ghaAries < 360; ghaAries += 23) {
      const PolarisInput in = Star(ghaAries, 70.25, lat);
      const double t = in.SHA + ghaAries - in.DRLo;
      const double h = std::asin(std::sin(Rad(lat)) * std::sin(Rad(in.Dec)) +
                                 std::cos(Rad(lat)) * std::cos(Rad(in.Dec)) * std::cos(Rad(t))) *
                       180 / kPi;
      const double hoDeg = std::trunc(h);
      const double hoMin = std::floor((h - hoDeg) * 600 + 0.5) / 10;
      const PolarisCorrections c = PolarisCorrection(in);
      const PolarisLatitudeResult r = PolarisLatitude(hoDeg, hoMin, c.PolarisCorr, lat);
      SCOPED_TRACE(testing::Message() << "lat " << lat << " GHA Aries " << ghaAries);
      EXPECT_NEAR(r.PolarisLat, lat, 0.2 / 60);
      EXPECT_NEAR(r.PolLDiff, std::fabs(r.PolarisLat - lat), 1e-12);
      // The pieces add up as the table does.
      EXPECT_NEAR(c.PolA0Deg * 60 + c.PolA0Min + c.PolA1 + c.PolA2 - 60, c.PolarisCorr, 1e-9);
      EXPECT_NEAR(c.PolCorrDeg * 60 + c.PolCorrMin - 60, c.PolarisCorr, 1e-9);
      EXPECT_GE(c.PolA1, 0.0);
      EXPECT_LE(c.PolA1, 1.5);
      EXPECT_GE(c.PolA2, 0.0);
      EXPECT_LE(c.PolA2, 1.2);
    }
  }
}

TEST(Polaris, AValuesAreRoundedToATenth) {
  const PolarisCorrections c = PolarisCorrection(Star(123.4, 70.25, 40));
  for (double v : {c.PolA0Min, c.PolA1, c.PolA2})
    EXPECT_NEAR(v * 10, std::round(v * 10), 1e-9) << v;
  EXPECT_TRUE(c.PolA0Deg == 0 || c.PolA0Deg == 1);
  EXPECT_LT(c.PolA0Min, 60.0);
}

TEST(Polaris, ApproximateLatitudeFromHoWhenNoDRLatitude) {
  PolarisInput in = Star(200, 70, 0);
  in.DRLatTyped = false;
  in.Ho = 42.5 * 60;  // on a band boundary: the higher row
  EXPECT_EQ(PolarisCorrection(in).PolTableLat, 45);
  in.Ho = 61 * 60;
  EXPECT_EQ(PolarisCorrection(in).PolTableLat, 62);
  in.DRLatTyped = true;  // a typed 0 is a DR latitude of 0
  EXPECT_EQ(PolarisCorrection(in).PolTableLat, 0);
}

TEST(Polaris, LHAOfAriesFoldedAndCarried) {
  // From 359°59.95' up the LHA rounds to the whole turn and prints 0°00.0'; the corrections
  // are worked from the LHA unrounded.
  const PolarisCorrections c = PolarisCorrection(Star(10, 10 + 0.03 / 60, 40));
  EXPECT_NEAR(c.PolLHAAries, 359 + 59.97 / 60, 1e-9);
  EXPECT_EQ(c.PolLHAAriesDeg, 0);
  EXPECT_EQ(c.PolLHAAriesMin, 0.0);
  const PolarisCorrections zero = PolarisCorrection(Star(10, 10, 40));
  const double pm = 90 - 89.35, tm = Rad(317.0 + c.PolLHAAries);
  const double a2 =
      60 * (pm * std::cos(tm) - (90 - 89.352) * std::cos(Rad(317.3 + c.PolLHAAries))) + 0.6;
  EXPECT_EQ(c.PolA2, std::floor(a2 * 10 + 0.5) / 10);
  EXPECT_EQ(zero.PolLHAAriesDeg, 0);
  // Every LHA of the last tenth of a minute and beyond: the printed figure is the LHA in
  // tenths of a minute, rounded half up, the whole turn counted as 0.
  wtest::Seeded rng(4203);
  for (int i = 0; i < 4000; ++i) {
    const double lo = i % 2 ? rng(359 + 59.9 / 60, 360.0) : rng(0.0, 360.0);
    const PolarisCorrections r = PolarisCorrection(Star(0, -lo, 40));
    SCOPED_TRACE(lo);
    ASSERT_NEAR(std::remainder(r.PolLHAAries - lo, 360.0), 0.0, 1e-9);  // 360 itself is 0
    ASSERT_GE(r.PolLHAAries, 0.0);
    ASSERT_LT(r.PolLHAAries, 360.0);
    const long tenths = std::lround(std::floor(lo * 600 + 0.5)) % (360 * 600);
    ASSERT_GE(r.PolLHAAriesDeg, 0);
    ASSERT_LE(r.PolLHAAriesDeg, 359);
    // Near a half tenth the binary product may round either way.
    const double frac = lo * 600 - std::floor(lo * 600);
    if (std::fabs(frac - 0.5) < 1e-6) continue;
    EXPECT_EQ(r.PolLHAAriesDeg, tenths / 600);
    EXPECT_NEAR(r.PolLHAAriesMin, (tenths % 600) / 10.0, 1e-9);
  }
  // East longitude (negative) past 360 comes back into range.
  const PolarisCorrections e = PolarisCorrection(Star(350, -20, 40));
  EXPECT_NEAR(e.PolLHAAries, 10, 1e-9);
}

TEST(Polaris, LatitudeParts) {
  struct Case {
    double hoDeg, hoMin, corr, lat;
    double deg, min;
    char name;
    double dDeg, dMin;
  };
  const Case cases[] = {
      {40, 12.3, -25.1, 40.0, 39, 47.2, 'N', 0, 12.8},
      {40, 0.0, 0.0, 41.5, 40, 0.0, 'N', 1, 30.0},
      {0, 30.0, -30.0, 0.0, 0, 0.0, ' ', 0, 0.0},
      {45, 59.98, 0.0, 45.0, 46, 0.0, 'N', 1, 0.0},  // 45°59.98' carries to 46°00.0'
      {0, 10.0, -20.0, 0.0, 0, -10.0, 'S', 0, 10.0},
  };
  for (const Case &c : cases) {
    const PolarisLatitudeResult r = PolarisLatitude(c.hoDeg, c.hoMin, c.corr, c.lat);
    SCOPED_TRACE(testing::Message() << c.hoDeg << " " << c.hoMin << " " << c.corr);
    EXPECT_EQ(r.PolarisLatDeg, c.deg);
    EXPECT_NEAR(r.PolarisLatMin, c.min, 1e-9);
    EXPECT_EQ(r.PolarisLatName, c.name);
    EXPECT_EQ(r.PolLDiffDeg, c.dDeg);
    EXPECT_NEAR(r.PolLDiffMin, c.dMin, 1e-9);
  }
}

namespace {

// The a-values as the table gives them, from whole tenths: a0 as 0 or 1 degree and minutes.
PolarisCorrections AValues(int a0, int a1, int a2) {
  PolarisCorrections c;
  c.PolA0Deg = a0 >= 600 ? 1 : 0;
  c.PolA0Min = a0 >= 600 ? a0 / 10.0 - 60.0 : a0 / 10.0;
  c.PolA1 = a1 / 10.0;
  c.PolA2 = a2 / 10.0;
  return c;
}

}  // namespace

// Every a1 and a2 from 0.0' to 1.5' with the a0 that makes the total 60.0': the total is 1 00.0'
// and the correction 00.0' with no sign, though a third of them fall short of 60 when added in
// binary (58.8 + 0.8 + 0.4).
TEST(Polaris, TotalOfSixtyMinutesIsOneDegree) {
  int shortInBinary = 0;
  for (int a1 = 0; a1 <= 15; ++a1) {
    for (int a2 = 0; a2 <= 15; ++a2) {
      PolarisCorrections c = AValues(600 - a1 - a2, a1, a2);
      SCOPED_TRACE(testing::Message() << "a0 " << c.PolA0Deg << " " << c.PolA0Min << " a1 "
                                      << c.PolA1 << " a2 " << c.PolA2);
      if (c.PolA0Deg * 60 + c.PolA0Min + c.PolA1 + c.PolA2 < 60) ++shortInBinary;
      PolarisTotal(c);
      EXPECT_EQ(c.PolCorrDeg, 1);
      EXPECT_EQ(c.PolCorrMin, 0.0);
      EXPECT_EQ(c.PolarisCorr, 0.0);
      PolarisBoxInput box;
      box.Corr = c;
      box.Latitude = PolarisLatitude(62, 56.4, c.PolarisCorr, 63);
      box.HoDeg = 62;
      box.HoMin = 56.4;
      const TextBlock b = DisplayPolaris(box);
      EXPECT_EQ(At(b.Lines[5], 39, 17), "Total     1\u00B000.0'");
      EXPECT_EQ(At(b.Lines[3], 75, 17), "Corr ( )    00.0'");
      EXPECT_EQ(At(b.Lines[7], 40, 16), "Corr ( )   00.0'");
      EXPECT_EQ(At(b.Lines[4], 76, 17), "Lat     62\u00B056.4'N");
    }
  }
  EXPECT_GT(shortInBinary, 20);
}

// Totals about 60' and across the table's range, added in tenths: the parts and the correction
// are the exact decimal sums.
TEST(Polaris, TotalAddsWholeTenths) {
  struct Case {
    int a0, a1, a2;
    double deg, min, corr;
  };
  const Case cases[] = {
      {588, 8, 3, 0, 59.9, -0.1}, {588, 8, 5, 1, 0.1, 0.1},    {0, 0, 0, 0, 0.0, -60.0},
      {13, 2, 11, 0, 2.6, -57.4}, {1097, 9, 7, 1, 51.3, 51.3}, {599, 0, 0, 0, 59.9, -0.1},
      {600, 0, 1, 1, 0.1, 0.1},
  };
  for (const Case &k : cases) {
    PolarisCorrections c = AValues(k.a0, k.a1, k.a2);
    PolarisTotal(c);
    SCOPED_TRACE(testing::Message() << k.a0 << " " << k.a1 << " " << k.a2);
    EXPECT_EQ(c.PolCorrDeg, k.deg);
    EXPECT_EQ(c.PolCorrMin, k.min);
    EXPECT_EQ(c.PolarisCorr, k.corr);
  }
}
