// The table methods against the navigational triangle solved directly: for each sight, the
// altitude and azimuth at the method's assumed position with the actual declination.
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/ho208.h"
#include "methods/core/pub229.h"
#include "methods/core/pub249.h"
#include "methods/core/weems.h"
#include "numtext/angles.h"
#include "test_util.h"

using namespace methods;

namespace {

constexpr double kRad = numtext::kPi / 180.0;

// The true altitude and azimuth that each method's figures are compared against.
struct Exact {
  double hc;  // degrees
  double zn;  // degrees, 0 to 360
};

// lat, dec signed (south negative), lha in degrees.
Exact Solve(double lat, double dec, double lha) {
  const double p = lat * kRad, d = dec * kRad, t = lha * kRad;
  Exact e;
  // The sine of the altitude is sin L sin d + cos L cos d cos LHA.
  e.hc = std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(t)) / kRad;
  // The azimuth comes from atan2 of the east and north components; the minus sign puts a body with
  // a positive (westerly) LHA in the west.
  const double zn = std::atan2(-std::cos(d) * std::sin(t),
                               std::sin(d) * std::cos(p) - std::cos(d) * std::sin(p) * std::cos(t));
  // Adding 360 before fmod maps atan2's -180 to 180 range into 0 to 360: -90 becomes 270.
  e.zn = std::fmod(zn / kRad + 360.0, 360.0);
  return e;
}

// A dozen sights of both names, altitudes from about 10 to 70 degrees, both sides of the
// meridian, both hemispheres.
const Inputs kCheckSights[] = {
    Sight("100", "30.4", "15", "20.3", "N ", "50", "0", "40", "10", "N ", "80", "20", "W "),
    Sight("60", "20", "20", "10", "N ", "50", "0", "40", "10", "N ", "50", "20", "W "),
    Sight("80", "20", "20", "10", "N ", "50", "0", "40", "10", "N ", "50", "20", "W "),
    Sight("10", "47.2", "8", "33.6", "S ", "30", "0", "35", "42", "N ", "40", "11", "W "),
    Sight("300", "12.9", "23", "5.1", "N ", "30", "0", "52", "15", "N ", "25", "47", "E "),
    Sight("290", "41.7", "12", "44.4", "S ", "30", "0", "20", "31", "S ", "118", "3", "E "),
    Sight("145", "5.5", "41", "17.8", "S ", "30", "0", "33", "3", "S ", "101", "52", "W "),
    Sight("15", "38.1", "5", "51.9", "N ", "30", "0", "12", "24", "S ", "92", "35", "W "),
    Sight("260", "2.6", "56", "40.0", "N ", "30", "0", "48", "57", "N ", "150", "30", "E "),
    Sight("77", "19.3", "29", "2.2", "S ", "30", "0", "28", "18", "S ", "5", "44", "W "),
    Sight("330", "55.0", "3", "12.7", "N ", "30", "0", "3", "50", "S ", "2", "16", "E "),
    Sight("125", "25.8", "17", "28.8", "N ", "30", "0", "61", "5", "N ", "170", "37", "W "),
};

}  // namespace

TEST(TableMethodsCheck, AgainstTheExactTriangle) {
  for (const Inputs &in : kCheckSights) {
    const DecimalValues v = DecimalDegrees(in);
    const std::string id = in.GHADeg + " " + in.DecDeg + numtext::HemisphereText(in.DecName) +
                           in.LDeg + numtext::HemisphereText(in.LName);

    const Pub249Values p249 = HO249(in, v);
    // Each method is solved at its own assumed latitude and LHA with the sight's actual
    // declination.
    const Exact e249 = Solve(p249.Asm.AsmL, v.Dec, p249.Asm.AsmLHA);
    // These asserts keep each sight between 9 and 71 degrees of altitude, the range the tolerances
    // below are meant for.
    ASSERT_GT(e249.hc, 9) << id;
    ASSERT_LT(e249.hc, 71) << id;
    EXPECT_NEAR(p249.HcCorr, e249.hc, 1.5 / 60) << id;
    // The azimuth of Pub. 249 is checked against the declination cut to whole degrees, with its
    // sign: 15 20.3' N becomes 15.
    const double tabDec = (in.DecName == numtext::Hemisphere::S ? -1 : 1) * std::floor(v.DecAbs);
    EXPECT_LE(AngleApart(p249.ZN, Solve(p249.Asm.AsmL, tabDec, p249.Asm.AsmLHA).zn), 1.0) << id;

    const Pub229Values p229 = HO229(in, v, false);
    // Pub. 229 is held to the Pub. 249 triangle, so this check takes both methods to choose the
    // same assumed position; its tolerance is 0.4'.
    EXPECT_NEAR(p229.HcCorr, e249.hc, 0.4 / 60) << id;
    EXPECT_LE(AngleApart(p229.ZN, e249.zn), 1.0) << id;

    const WeemsValues w = Weems(in, v, false);
    // Weems must not report the body below the horizon, and only its displayed Hc is checked.
    ASSERT_FALSE(w.BelowHorizon) << id;
    EXPECT_NEAR(w.HcShown, Solve(w.Asm.AsmL, v.Dec, w.Asm.AsmLHA).hc, 1.5 / 60) << id;

    const HO208Values h = HO208(in, v);
    ASSERT_EQ(h.Refusal, "") << id;
    const Exact e208 = Solve(h.Asm.AsmL, v.Dec, h.Asm.AsmLHA);
    // H.O. 208 gets the tightest limits: 0.2' in altitude and 0.2 degrees in azimuth.
    EXPECT_NEAR(h.Hc, e208.hc, 0.2 / 60) << id;
    EXPECT_LE(AngleApart(h.ZN, e208.zn), 0.2) << id;
  }
}
