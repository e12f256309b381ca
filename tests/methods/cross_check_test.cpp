// The table methods against an exact reduction: a dozen sights of altitude 10 to 70 degrees,
// both names, reduced by H.O. 211 and the S-table in both versions and by the three H.O. 214
// solutions, and compared with the law of cosines worked here in full precision.
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/ho211.h"
#include "methods/core/ho214.h"
#include "methods/core/stable.h"
#include "numtext/angles.h"
#include "test_util.h"

using namespace methods;

namespace {

// The text of one sight as typed into the boxes: degrees, minutes and a hemisphere name for GHA,
// declination, DR latitude and DR longitude.
struct Typed {
  const char *ghaDeg, *ghaMin, *decDeg, *decMin, *decName, *lDeg, *lMin, *lName, *loDeg, *loMin,
      *loName;
};

// K is outside 80 to 100 degrees, declinations below 29.5, meridian angles above 15.
const Typed kSights[] = {
    {"20", "10", "23", "12.4", "N ", "40", "12", "N ", "50", "18", "W "},
    {"75", "30", "15", "20", "S ", "35", "40", "N ", "20", "10", "W "},
    {"200", "20", "5", "10", "N ", "10", "15", "S ", "170", "0", "W "},
    {"355", "0", "19", "0", "N ", "52", "30", "N ", "30", "0", "E "},
    {"100", "15", "2", "30", "S ", "15", "45", "N ", "60", "20", "W "},
    {"30", "0", "25", "0", "N ", "60", "0", "N ", "10", "0", "W "},
    {"180", "0", "20", "0", "S ", "33", "0", "S ", "140", "0", "W "},
    {"90", "0", "10", "0", "N ", "25", "0", "N ", "40", "0", "W "},
    {"400", "0", "17", "30", "S ", "5", "0", "N ", "20", "0", "E "},
    {"60", "0", "29", "0", "N ", "48", "20", "N ", "100", "0", "W "},
    {"10", "0", "18", "0", "S ", "40", "0", "S ", "60", "0", "E "},
    {"20", "0", "22", "0", "N ", "35", "0", "N ", "0", "0", "W "},
    {"300", "0", "10", "0", "S ", "50", "0", "N ", "0", "0", "W "},
};

// Multiplying by kR turns degrees into radians, and dividing by it turns radians back into
// degrees.
constexpr double kR = numtext::kPi / 180;

// Hc in degrees from sin Hc = sin L sin d + cos L cos d cos LHA. South latitudes and declinations
// are negative here.
double Altitude(double lat, double dec, double lha) {
  return std::asin(std::sin(lat * kR) * std::sin(dec * kR) +
                   std::cos(lat * kR) * std::cos(dec * kR) * std::cos(lha * kR)) /
         kR;
}

// The acos gives Z as 0 to 180 from north. When sin LHA is positive, LHA lies between 0 and 180
// and the body is west of the meridian, so Zn is 360 - Z; otherwise Zn is Z.
double Azimuth(double lat, double dec, double lha) {
  const double hc = Altitude(lat, dec, lha) * kR;
  const double z = std::acos((std::sin(dec * kR) - std::sin(hc) * std::sin(lat * kR)) /
                             (std::cos(hc) * std::cos(lat * kR))) /
                   kR;
  return std::sin(lha * kR) > 0 ? 360 - z : z;
}

// Every sight is typed with Ho 30°00'. Ho only feeds the intercept, which the identity check below
// tests.
Inputs Typing(const Typed &t) {
  return Sight(t.ghaDeg, t.ghaMin, t.decDeg, t.decMin, t.decName, "30", "0", t.lDeg, t.lMin,
               t.lName, t.loDeg, t.loMin, t.loName);
}

}  // namespace

TEST(CrossCheck, HO211AndTheSTableAtTheDR) {
  for (const Typed &t : kSights) {
    const Inputs in = Typing(t);
    const DecimalValues v = DecimalDegrees(in);
    // West longitude is positive, so GHA - Lo works for both names before Turns brings it into one
    // turn.
    const double lha = Turns(v.GHA - v.Lo);
    const double hc = Altitude(v.L, v.Dec, lha), zn = Azimuth(v.L, v.Dec, lha);
    ASSERT_GE(hc, 10) << t.ghaDeg;
    ASSERT_LE(hc, 70) << t.ghaDeg;
    for (HO211Version ver : {HO211Version::Compact, HO211Version::Original}) {
      const Ho211Values h = HO211(in, v, ver);
      ASSERT_EQ(h.Refusal, "");
      ASSERT_TRUE(h.K < 80 || h.K > 100) << t.ghaDeg;
      EXPECT_NEAR(h.HcEntry * 60, hc * 60, 5) << t.ghaDeg;
      EXPECT_LT(AngleApart(h.ZN, zn), 3) << t.ghaDeg;
      // The intercept is Ho - Hc in minutes. With Ho 1800', an Hc entry of 1805' must give an
      // intercept of -5.
      EXPECT_NEAR(h.HoDeg * 60 + h.HoMin - h.Intercept, h.HcEntry * 60, 1e-9);
    }
    for (STableVersion ver : {STableVersion::Pepperday, STableVersion::Farley}) {
      const STableValues s = STable(in, v, ver);
      EXPECT_NEAR(s.HcDeg * 60 + s.HcMin, hc * 60, 5) << t.ghaDeg;
      EXPECT_LT(AngleApart(s.ZN, zn), 3) << t.ghaDeg;
    }
  }
}

// Each H.O. 214 solution is checked at its own point. Solution d is checked at the assumed
// latitude and assumed LHA, d, t at the assumed latitude and the exact LHA, and d, t, L at the DR
// itself, with the tolerance widening from 0.5' to 2'.
TEST(CrossCheck, HO214SolutionsAtTheirPlottingPoints) {
  for (const Typed &t : kSights) {
    const Inputs in = Typing(t);
    const DecimalValues v = DecimalDegrees(in);
    const double lha = Turns(v.GHA - v.Lo);
    ASSERT_LT(v.DecAbs, 29.5);
    // min(lha, 360 - lha) is the meridian angle on either side of the meridian; LHA 350, for
    // example, gives 10.
    ASSERT_GT(std::min(lha, 360 - lha), 15);
    const Ho214Values d = HO214(in, v, HO214Solution::D);
    EXPECT_NEAR(d.Htot * 60, Altitude(d.AsmL, v.Dec, d.AsmLHA) * 60, 0.5) << t.ghaDeg;
    const Ho214Values dt = HO214(in, v, HO214Solution::DT);
    EXPECT_NEAR(dt.Htot * 60, Altitude(dt.AsmL, v.Dec, lha) * 60, 2) << t.ghaDeg;
    const Ho214Values dtl = HO214(in, v, HO214Solution::DTL);
    EXPECT_NEAR(dtl.Htot * 60, Altitude(v.L, v.Dec, lha) * 60, 2) << t.ghaDeg;
    EXPECT_LT(AngleApart(dtl.ZN, Azimuth(v.L, v.Dec, lha)), 1.5) << t.ghaDeg;
  }
}
