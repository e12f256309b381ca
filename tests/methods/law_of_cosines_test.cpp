/*
 * Tests how LawOfCosines turns a sight into Hc, Z, Zn, LHA, intercept and sign at either
 * precision, throwing NoAzimuth where no azimuth exists. Its values then go to EstimatedPosition,
 * and both go to DisplayLOC, whose worksheet lines are read at fixed columns. Sight takes GHA, Dec
 * with its name, Ho, DR L with its name and DR Lo with its name, each as degree and minute texts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/law_of_cosines.h"
#include "numtext/angles.h"
#include "test_util.h"

using namespace methods;

namespace {

// A meridian sight: GHA equal to the longitude.
Inputs Meridian(const char *decDeg, const char *decName, const char *lDeg, const char *lName) {
  // GHA 50°00' less Lo 50°00' W gives LHA 0, so Hc is 90 less the gap between latitude and
  // declination: 10 S and 30 N give 90 - 40 = 50. The Ho of 45°00' enters none of the values
  // checked.
  return Sight("50", "0", decDeg, "0", decName, "45", "0", lDeg, "0", lName, "50", "0", "W ");
}

}  // namespace

TEST(LawOfCosines, SightsOnTheMeridian) {
  struct Case {
    const char *dec, *decName, *lat, *latName;
    LocPrecision p;
    // Z is named from the DR latitude's pole. At 30 S with Dec 20 S the body stands 10° north,
    // with Hc 80 and Z 180 counted from the south, so Zn is 000. Z and Zn come as exact tenths and
    // whole degrees, hence EXPECT_EQ.
    double hc, z, zn;
  } cases[] = {
      {"20", "N ", "30", "N ", LocPrecision::Full, 80, 180, 180},
      {"40", "N ", "30", "N ", LocPrecision::Full, 80, 0, 0},
      {"15", "N ", "0", "N ", LocPrecision::Rounded, 75, 0, 0},
      {"15", "N ", "0", "N ", LocPrecision::Full, 75, 0, 0},
      {"20", "S ", "30", "S ", LocPrecision::Full, 80, 180, 0},
      {"10", "S ", "30", "N ", LocPrecision::Full, 50, 180, 180},
  };
  for (const Case &c : cases) {
    const LocValues v = LawOfCosines(Meridian(c.dec, c.decName, c.lat, c.latName), c.p);
    EXPECT_NEAR(v.Hc, c.hc, 1e-9) << c.dec << c.decName << c.lat << c.latName;
    EXPECT_EQ(v.Z, c.z) << c.dec << c.decName << c.lat << c.latName;
    EXPECT_EQ(v.ZN, c.zn) << c.dec << c.decName << c.lat << c.latName;
  }
}

TEST(LawOfCosines, ReductionAgainstIndependentTrigonometry) {
  // Dec 23 12.4 N, DR 40 12.0 N 50 18.0 W, GHA 20 10.0: LHA 329 52.0.
  const Inputs in =
      Sight("20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W ");
  const LocValues v = LawOfCosines(in, LocPrecision::Full);
  const double r = numtext::kPi / 180, lat = 40.2 * r, dec = (23 + 12.4 / 60) * r;
  // GHA 20°10' less 50°18' W is -30°08'. The cosine needs no added 360, so this still stands for
  // the LHA 329°52' the reduction reports.
  const double lha = (20 + 10.0 / 60 - 50.3) * r;
  const double hc =
      std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha)) / r;
  const double z = std::acos((std::sin(dec) - std::sin(hc * r) * std::sin(lat)) /
                             (std::cos(hc * r) * std::cos(lat))) /
                   r;
  EXPECT_NEAR(v.Hc, hc, 1e-10);
  EXPECT_NEAR(v.Z, std::round(z * 10) / 10, 1e-9);
  // Zn is the Z already rounded to tenths, rounded again to a whole degree: a Z of 114.45 becomes
  // 114.5 and then 115.
  EXPECT_EQ(v.ZN, std::round(std::round(z * 10) / 10));  // LHA > 180 in the north: Zn = Z
  EXPECT_EQ(v.V.LHADeg, 329);
  EXPECT_DOUBLE_EQ(v.V.LHAMin, 52.0);
  // These are Hc's minutes above 59°, rounded to tenths. The intercept is Ho's 45.0' less them,
  // again to tenths, and Ho above Hc makes the sign '+'.
  const double hcMin = std::round((hc - 59) * 600) / 10;
  EXPECT_NEAR(v.Intercept, std::round((45 - hcMin) * 10) / 10, 1e-9);
  EXPECT_EQ(v.SignStr, "+");
}

TEST(LawOfCosines, RoundedPrecisionRoundsTheDecimalValues) {
  const Inputs in =
      Sight("20", "10.3", "23", "12.7", "N ", "59", "45", "40", "12.7", "N ", "50", "18", "W ");
  const LocValues full = LawOfCosines(in, LocPrecision::Full);
  const LocValues rnd = LawOfCosines(in, LocPrecision::Rounded);
  // 12.7' is 0.21166...°, more than five decimals, so only Rounded precision yields exactly
  // 40.21167 and 23.21167. Hc is rounded half up to four decimals.
  EXPECT_NE(full.V.L, 40.21167);
  EXPECT_DOUBLE_EQ(rnd.V.L, 40.21167);
  EXPECT_DOUBLE_EQ(rnd.V.DecAbs, 23.21167);
  EXPECT_DOUBLE_EQ(rnd.Hc, std::floor(rnd.Hc * 10000 + 0.5) / 10000);
  EXPECT_NE(full.Hc, std::floor(full.Hc * 10000 + 0.5) / 10000);
}

TEST(LawOfCosines, AtTheZenithThereIsNoAzimuth) {
  // Hc of 90 exactly (cos Hc is not exactly 0 in double, but the azimuth has no meaning), and a
  // DR latitude of 90; an Hc just below 90 still has its azimuth.
  const Inputs zenith =
      Sight("0", "0", "30", "0", "N ", "88", "0", "30", "0", "N ", "0", "0", "W ");
  EXPECT_THROW(LawOfCosines(zenith, LocPrecision::Full), NoAzimuth);
  const Inputs pole = Sight("10", "0", "30", "0", "N ", "30", "0", "90", "", "N ", "0", "0", "W ");
  EXPECT_THROW(LawOfCosines(pole, LocPrecision::Full), NoAzimuth);
  // A GHA of 0°01' moves LHA one minute off the meridian, so Hc falls just under 90 and Z can be
  // worked.
  const Inputs near = Sight("0", "1", "30", "0", "N ", "88", "0", "30", "0", "N ", "0", "0", "W ");
  EXPECT_NO_THROW(LawOfCosines(near, LocPrecision::Full));
}

TEST(DisplayLOC, WorksheetColumns) {
  const Inputs in =
      Sight("20", "10", "23", "12.4", "S ", "-", "-20", "40", "12", "N ", "50", "18", "W ");
  const LocValues v = LawOfCosines(in, LocPrecision::Full);
  const EPResult ep = EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept);
  const TextBlock b = DisplayLOC(in, v, ep);
  ASSERT_EQ(b.Lines.size(), 11u);
  EXPECT_EQ(b.TopTwips, 2260);
  EXPECT_EQ(At(b.Lines[0], 23, 9), "INTERCEPT");
  EXPECT_EQ(At(b.Lines[1], 45, 3), "LHA");
  EXPECT_EQ(At(b.Lines[1], 49, 9), "329\u00B052.0'");
  EXPECT_EQ(At(b.Lines[1], 60, 12), "-------> LHA");
  EXPECT_EQ(At(b.Lines[1], 77, 10), "329.86667\u00B0");
  EXPECT_EQ(At(b.Lines[2], 50, 10), "40\u00B012.0'N ");
  EXPECT_EQ(At(b.Lines[2], 78, 9), "40.20000\u00B0");
  EXPECT_EQ(At(b.Lines[3], 50, 10), "23\u00B012.4'S ");  // contrary name
  // A Dec named contrary to the latitude enters the formula negative, marked (-).
  EXPECT_EQ(At(b.Lines[3], 60, 16), "-------> Dec (-)");
  EXPECT_EQ(b.Lines[4].substr(0, 8), "(cos LHA");
  EXPECT_EQ(At(b.Lines[5], 67, 8), "   Z  N ");
  EXPECT_EQ(b.Lines[5].substr(b.Lines[5].size() - 2), " E");
  // Ho typed as -20.0 minutes with the degrees box empty.
  EXPECT_EQ(At(b.Lines[7], 1, 12), "Ho  -0\u00B020.0'");
  EXPECT_EQ(At(b.Lines[8], 70, 7), "Zn " + std::string(At(b.Lines[8], 73, 4)));
  EXPECT_EQ(At(b.Lines[9], 1, 6), "EP L  ");
}

TEST(DisplayLOC, SmallInterceptsAndNegativeHc) {
  // Dec 0: no name on the Dec line; the body low in the west.
  Inputs in = Sight("100", "0", "0", "0", "N ", "0", "0", "0", "0", "N ", "9", "45", "W ");
  LocValues v = LawOfCosines(in, LocPrecision::Full);  // Hc = 0 deg 15' below the horizon
  // GHA 100 less Lo 9°45' W gives LHA 90°15'. On the equator with Dec 0, sin Hc = cos 90.25°, so
  // Hc is -0.25°: its degrees stay 0 and the sign prints before them.
  EXPECT_EQ(v.HcDeg, 0);
  EXPECT_NEAR(v.Hc, -0.25, 1e-12);
  EPResult ep = EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept);
  TextBlock b = DisplayLOC(in, v, ep);
  EXPECT_EQ(At(b.Lines[3], 45, 15), "Dec   0\u00B000.0'  ");
  EXPECT_EQ(At(b.Lines[6], 1, 12), "Hc  -0\u00B015.0'");
  EXPECT_EQ(At(b.Lines[8], 1, 15), " a     15.0 nm ");
  EXPECT_EQ(At(b.Lines[8], 16, 20), "T  Ho > Hc....Toward");
  // Z is 90 west (Zn 270), so the EP runs due west and keeps latitude 0°00.0'.
  EXPECT_EQ(At(b.Lines[9], 8, 8), " 0\u00B000.0'");

  in.HoMin = "-14.6";
  v = LawOfCosines(in, LocPrecision::Full);
  // Ho -14.6' less Hc -15.0' leaves 0.4' toward. At Ho -15 the intercept is 0.0, printed with
  // neither side nor Toward.
  EXPECT_DOUBLE_EQ(v.Intercept, 0.4);
  b = DisplayLOC(in, v, EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept));
  EXPECT_EQ(At(b.Lines[8], 9, 3), "0.4");
  in.HoMin = "-15";
  v = LawOfCosines(in, LocPrecision::Full);
  b = DisplayLOC(in, v, EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept));
  EXPECT_EQ(At(b.Lines[8], 9, 8), "0.0 nm  ");
  EXPECT_EQ(b.Lines[8].find("Toward"), std::string::npos);
}

TEST(DisplayLOC, LHAOf180IsWest) {
  const Inputs in = Sight("230", "0", "10", "0", "N ", "10", "0", "40", "0", "N ", "50", "0", "W ");
  const LocValues v = LawOfCosines(in, LocPrecision::Rounded);
  const TextBlock b = DisplayLOC(in, v, EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept));
  EXPECT_EQ(b.Lines[5].substr(b.Lines[5].size() - 2), " W");
  // At LHA 180, Hc is 40 + 10 - 90 = -40 on the lower meridian, a whole value whose printed
  // decimals end in 0.
  EXPECT_EQ(b.Lines[4].substr(b.Lines[4].size() - 3), "0\u00B0");  // Hc ends in a 0 decimal
}
