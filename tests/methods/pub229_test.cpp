/*
 * Tests the Pub 229 reduction by taking a typed sight through DecimalDegrees, HO229, the
 * assumed-position routines and Display229, then checking the tabulated values, the interpolation
 * parts, the DSD correction and the worksheet text. Each test builds a sight with Sight, reduces
 * it with Reduce229, and compares fields of Pub229Values or text at fixed columns of the fifteen
 * worksheet lines. The calls must run in that order: HO229 needs the decimal values, and the
 * position routines take HO229's Asm L, Asm Lo, Zn, intercept and Htot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/pub229.h"
#include "numtext/numtext.h"
#include "test_util.h"

using namespace methods;

namespace {

struct Run229 {
  DecimalValues v;
  Pub229Values p;
  std::vector<std::string> lines;
};

// alwaysDSD is passed to HO229. In the worked example, false leaves the small DSD correction out
// (DSDOmitted, DSDCorr 0) and true applies it.
Run229 Reduce229(const Inputs &in, bool alwaysDSD = false) {
  Run229 r;
  r.v = DecimalDegrees(in);
  r.p = HO229(in, r.v, alwaysDSD);
  const APPositions pos =
      RunAPRoutines(r.v, r.p.Asm.AsmL, r.p.Asm.AsmLo, r.p.ZN, r.p.Intercept, r.p.Htot);
  r.lines = Display229(in, r.v, r.p, pos).Lines;
  return r;
}

// Asm Lo 80°30.4'W takes the typed GHA minutes, so 100°30.4' less 80°30.4' gives the whole LHA
// 20°. Asm L is 40°N.
const Inputs kWorked229 =
    Sight("100", "30.4", "15", "20.3", "N ", "59", "52", "40", "10", "N ", "80", "20", "W ");

}  // namespace

TEST(Pub229, WorkedExampleWithoutTheDSDBox) {
  const Run229 r = Reduce229(kWorked229);
  const Pub229Values &p = r.p;
  EXPECT_FLOAT_EQ(p.DecIncr, 20.3f);
  EXPECT_EQ(p.TabHcDeg, 59);
  EXPECT_DOUBLE_EQ(p.TabHcMin, 30.4);
  EXPECT_EQ(p.HcNextDeg, 60);
  EXPECT_DOUBLE_EQ(p.HcNextMin, 21.5);
  EXPECT_EQ(p.HcPrevDeg, 58);
  EXPECT_DOUBLE_EQ(p.HcPrevMin, 38.8);
  EXPECT_EQ(p.HcNext2Deg, 61);
  EXPECT_DOUBLE_EQ(p.HcNext2Min, 12.1);
  EXPECT_FLOAT_EQ(p.TabD, 51.1f);
  EXPECT_FLOAT_EQ(p.Parts.D1Corr, 16.9f);
  EXPECT_DOUBLE_EQ(p.Parts.D2Corr, 0.4);
  EXPECT_FLOAT_EQ(p.DBelow, 51.6f);
  EXPECT_FLOAT_EQ(p.DAbove, 50.6f);
  EXPECT_NEAR(p.DSD, -1.0f, 1e-4);
  EXPECT_TRUE(p.DSDOmitted);
  EXPECT_EQ(p.DSDCorr, 0);
  EXPECT_TRUE(DSDBoxEnabled(p));
  // Total corr 17.3' is d1 16.9' plus d2 0.4', with no DSD term because it was omitted.
  EXPECT_FLOAT_EQ(p.TotalCorr, 17.3f);
  EXPECT_EQ(p.HcCorrDeg, 59);
  EXPECT_DOUBLE_EQ(p.HcCorrMin, 47.7);
  // Intercept 4.3 is Ho 59°52.0' less Hc 59°47.7'.
  EXPECT_NEAR(p.Intercept, 4.3, 1e-9);
  EXPECT_FLOAT_EQ(p.TabZ, 139.4f);
  EXPECT_DOUBLE_EQ(p.ZNext, 138.3);
  EXPECT_NEAR(p.ZDiff, -1.1, 1e-9);
  EXPECT_FLOAT_EQ(p.ZCorr, -0.4f);
  // Z 139.0° is Tab Z 139.4° plus the Z corr -0.4°, which is the Z diff -1.1° scaled by the 20.3'
  // increment.
  EXPECT_DOUBLE_EQ(p.ZInterp, 139.0);
  // Zn 221 is 360 less the rounded Z 139.
  EXPECT_EQ(p.ZN, 221);

  const std::vector<std::string> &l = r.lines;
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], std::string(44, ' ') + "Pub 229");
  // Each entry is a row, a 1-based column and the text expected there.
  ExpectItems(l, {
                     {1, 1, "Calc. of Asm Lo and LHA"},
                     {1, 83, "Asm L 40\u00B0N "},
                     {2, 1, "Tot GHA"},
                     {2, 14, "100\u00B030.4'"},
                     {2, 83, "DEC and LAT "},
                     {3, 1, "Asm Lo (-)"},
                     {3, 15, "80\u00B030.4'W"},
                     {3, 30, "Dec 15\u00B0N "},
                     {3, 48, "Dec Incr 20.3'"},
                     {3, 84, "SAME NAME"},
                     {4, 1, "LHA"},
                     {4, 15, "20\u00B0"},
                     {4, 30, "d (+) 51.1'"},
                     {4, 45, "DSD    '"},
                     {4, 62, "Z diff (-) 1.1\u00B0"},
                     {4, 83, "Tab Z 139.4\u00B0"},
                     {5, 1, "Tab Hc "},
                     {5, 15, "59\u00B030.4'"},
                     {5, 40, "d1 corr. (+) 16.9'"},
                     {5, 80, "Z corr (-) 0.4\u00B0"},
                     {6, 1, "Tot corr"},
                     {6, 13, " (+) 17.3'"},
                     {6, 40, "d2 corr. (+)  0.4'"},
                     {7, 1, "Hc "},
                     {7, 15, "59\u00B047.7'"},
                     {7, 40, "DSD corr (+)     '"},
                     {7, 85, "Z N 139.0\u00B0 W"},
                     {8, 1, "Ho "},
                     {8, 15, "59\u00B052.0'"},
                     {8, 40, "Tot corr (+) 17.3'"},
                     {9, 14, "a "},
                     {9, 19, "4.3 miles T  Observed greater - Toward"},
                     {9, 85, "Zn    221\u00B0"},
                 });
  EXPECT_EQ(l[10], "");
  EXPECT_EQ(l[11], "");
  EXPECT_EQ(At(l[12], 35, 8), "AP/EP L ");
}

TEST(Pub229, WorkedExampleWithTheDSDBox) {
  const Run229 r = Reduce229(kWorked229, true);
  EXPECT_FALSE(r.p.DSDOmitted);
  EXPECT_DOUBLE_EQ(r.p.DSDCorr, 0.1);
  EXPECT_EQ(r.p.HcCorrDeg, 59);
  // With the box ticked, the 0.1' DSD correction moves Hc to 59°47.8' and the intercept to 4.2.
  EXPECT_DOUBLE_EQ(r.p.HcCorrMin, 47.8);
  EXPECT_NEAR(r.p.Intercept, 4.2, 1e-9);
  EXPECT_EQ(At(r.lines[4], 45, 9), "DSD 01.0'");
  EXPECT_EQ(At(r.lines[7], 40, 18), "DSD corr (+)  0.1'");
}

TEST(Pub229, InterpolationTable) {
  struct Case {
    float d, incr;
    float d1;
    double d2;
  } cases[] = {
      {45.3f, 33.7f, 22.5f, 3.0},                               // 22.47 and 2.977
      {51.1f, 20.3f, 16.9f, 0.4}, {-45.3f, 33.7f, 22.5f, 3.0},  // magnitudes
      {45.3f, 0.0f, 0.0f, 0.0},   {45.3f, 60.0f, 40.0f, 5.3},
  };
  for (const Case &c : cases) {
    // A negative d gives the same parts as its magnitude, and an increment of 0 gives zero parts.
    const InterpolationParts p = Pub229Interpolation(c.d, c.incr);
    EXPECT_FLOAT_EQ(p.D1Corr, c.d1) << c.d << " " << c.incr;
    EXPECT_NEAR(p.D2Corr, c.d2, 1e-12) << c.d << " " << c.incr;
  }
}

TEST(Pub229, DSDCorrection) {
  // Increments of 0' and 60' give no DSD correction, even with the box ticked.
  for (const char *incr : {"0", "59.9"}) {
    const Run229 r = Reduce229(
        Sight("100", "30.4", "15", incr, "N ", "59", "52", "40", "10", "N ", "80", "20", "W "),
        true);
    // The bound allows at most 0.1'.
    EXPECT_LE(r.p.DSDCorr, 0.1) << incr;
  }
  // A large second difference near the zenith: the correction is kept and the box disabled.
  bool seen = false;
  // A declination of 38°30'N at latitude 40°N and a small LHA put the body near the zenith, where
  // the tabulated altitudes bend sharply.
  for (int lha = 1; lha < 8 && !seen; ++lha) {
    const Run229 r = Reduce229(Sight(std::to_string(lha), "0", "38", "30", "N ", "80", "0", "40",
                                     "0", "N ", "0", "0", "W "));
    // Once the correction reaches 0.3', it is applied even without the box, and the box is
    // disabled.
    if (r.p.DSDCorr >= 0.3) {
      seen = true;
      EXPECT_FALSE(r.p.DSDOmitted);
      EXPECT_FALSE(DSDBoxEnabled(r.p));
      // The DSD is printed as its magnitude in "00.0" form.
      EXPECT_NE(r.lines[4].find("DSD " + numtext::FormatSingle(std::fabs(r.p.DSD), "00.0")),
                std::string::npos);
    }
  }
  EXPECT_TRUE(seen);
}

TEST(Pub229, NamesAndZDifference) {
  // A south declination at a north latitude is of contrary name: d is negative and printed with
  // "(-)".
  Run229 r = Reduce229(
      Sight("100", "30.4", "15", "20.3", "S ", "20", "0", "40", "10", "N ", "80", "20", "W "));
  EXPECT_EQ(At(r.lines[3], 82, 13), "CONTRARY NAME");
  EXPECT_LT(r.p.TabD, 0);
  EXPECT_EQ(At(r.lines[4], 30, 6), "d (-) ");
  EXPECT_EQ(At(r.lines[5], 40, 13), "d1 corr. (-) ");
  // On the meridian with the body to the south: Tab Z 180 at both declinations, Z diff 0.
  r = Reduce229(
      Sight("80", "20", "15", "20.3", "N ", "60", "0", "40", "10", "N ", "80", "20", "W "));
  EXPECT_EQ(r.p.ZDiff, 0);
  EXPECT_EQ(At(r.lines[4], 62, 14), "Z diff ( ) 0.0");
  EXPECT_EQ(At(r.lines[5], 80, 14), "Z corr ( ) 0.0");
}
