#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/pub249.h"
#include "methods/core/tables.h"
#include "numtext/numtext.h"
#include "test_util.h"

using namespace methods;

namespace {

struct Run249 {
  DecimalValues v;
  Pub249Values p;
  std::vector<std::string> lines;
};

Run249 Reduce249(const Inputs &in) {
  Run249 r;
  r.v = DecimalDegrees(in);
  r.p = HO249(in, r.v);
  const APPositions pos =
      RunAPRoutines(r.v, r.p.Asm.AsmL, r.p.Asm.AsmLo, r.p.ZN, r.p.Intercept, r.p.Htot);
  r.lines = Display249(in, r.v, r.p, pos).Lines;
  return r;
}

const Inputs kWorked249 =
    Sight("100", "30.4", "15", "20", "N ", "59", "52", "40", "10", "N ", "80", "20", "W ");

}  // namespace

TEST(Pub249, WorkedExample) {
  const Run249 r = Reduce249(kWorked249);
  const Pub249Values &p = r.p;
  EXPECT_NEAR(p.Asm.LHA, 20.1733, 5e-5);
  EXPECT_EQ(p.Asm.AsmLHA, 20);
  EXPECT_EQ(p.Asm.AsmLo, 80.5);
  EXPECT_EQ(p.Asm.AsmL, 40);
  EXPECT_EQ(p.AsmDec, 15);
  EXPECT_EQ(p.DecIncr, 20);
  EXPECT_NEAR(p.Hc, 59.50617, 5e-6);
  EXPECT_EQ(p.TabHcDeg, 59);
  EXPECT_EQ(p.TabHcMin, 30);
  EXPECT_NEAR(p.HcNext, 60.35850, 5e-6);
  EXPECT_EQ(p.HcNextDeg, 60);
  EXPECT_EQ(p.HcNextMin, 22);
  EXPECT_EQ(p.TabD, 52);
  EXPECT_EQ(p.DCorr, 17);
  EXPECT_EQ(p.HcCorrDeg, 59);
  EXPECT_EQ(p.HcCorrMin, 47);
  EXPECT_EQ(p.Intercept, 5);
  EXPECT_EQ(p.Z, 139);
  EXPECT_EQ(p.ZN, 221);

  const std::vector<std::string> &l = r.lines;
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0],
            std::string(18, ' ') + "INTERCEPT and AZIMUTH by Pub. 249 SIGHT REDUCTION TABLES");
  EXPECT_EQ(l[1], "Calc. of Asm Lo and Asm LHA");
  // Each item at its column (1-based; the degree sign counts one).
  ExpectItems(l, {
                     {2, 1, "GHA"},
                     {2, 18, "100\u00B030.4'"},
                     {2, 30, "Tab Hc "},
                     {2, 39, "59\u00B030'"},
                     {2, 56, "d (+) 52'"},
                     {2, 77, "Tab Z N 139\u00B0 W"},
                     {3, 1, "Asm Lo (-)"},
                     {3, 19, "80\u00B030.4'W"},
                     {3, 30, "d corr. (+) 17'"},
                     {4, 1, "LHA"},
                     {4, 19, "20\u00B0"},
                     {4, 30, "Hc "},
                     {4, 39, "59\u00B047'"},
                     {5, 1, "Asm L "},
                     {5, 19, "40\u00B0N"},
                     {5, 30, "Ho "},
                     {5, 39, "59\u00B052'"},
                     {6, 1, "Asm Dec"},
                     {6, 19, "15\u00B0N        a "},
                     {6, 43, "5 nm T  Ho > Hc....Toward"},
                     {7, 1, "Dec Incr"},
                     {7, 19, "20'"},
                     {7, 80, "Zn  221\u00B0"},
                 });
  EXPECT_EQ(numtext::Len(l[7]), 87);
  EXPECT_EQ(l[8], "");
  EXPECT_EQ(l[9], std::string(33, ' ') + "d corr. Interpolation");
  EXPECT_EQ(l[10], std::string(29, ' ') + "d corr. = 20 x  52 / 60 => +17");
  EXPECT_EQ(l[11], "");
  EXPECT_EQ(At(l[12], 35, 8), "AP/EP L ");
}

TEST(Pub249, TabHcTakesTheTablesRounding) {
  // A minutes fraction from 0.49977 up to 0.5 is rounded up for Tab Hc; the next declination's
  // altitude uses 0.5.
  bool seen = false;
  for (int lat = 0; lat < 70 && !seen; ++lat) {
    for (int lha = 0; lha < 360 && !seen; ++lha) {
      const Inputs in = Sight(std::to_string(lha), "0", "12", "0", "N ", "30", "0",
                              std::to_string(lat), "0", "N ", "0", "0", "W ");
      const Pub249Values p = HO249(in, DecimalDegrees(in));
      const double m = (p.Hc - p.TabHcDeg) * 60.0;
      const double f = m - std::floor(m);
      if (f >= 0.49977 && f < 0.5) {
        EXPECT_EQ(p.TabHcMin, std::floor(m) + 1) << lat << " " << lha;
        seen = true;
      }
      const double mn = (p.HcNext - p.HcNextDeg) * 60.0;
      const double fn = mn - std::floor(mn);
      if (fn >= 0.49977 && fn < 0.5) {
        EXPECT_EQ(p.HcNextMin, std::floor(mn));
      }
    }
  }
  EXPECT_TRUE(seen);
}

TEST(Pub249, EntryEdges) {
  // Dec minutes 59.5: Dec Incr 60 and the correction is the whole d.
  Run249 r = Reduce249(
      Sight("100", "30.4", "15", "59.5", "N ", "59", "52", "40", "10", "N ", "80", "20", "W "));
  EXPECT_EQ(r.p.DecIncr, 60);
  EXPECT_EQ(r.p.DCorr, r.p.TabD);
  // LHA 359.5 is Asm LHA 0.
  r = Reduce249(Sight("359", "30", "15", "0", "N ", "30", "0", "40", "0", "N ", "0", "0", "W "));
  EXPECT_EQ(r.p.Asm.AsmLHA, 0);
  // Asm L: halves toward north; below 0 30' it is 0, printed with a blank for the name.
  struct {
    const char *min, *name;
    double asmL;
  } lats[] = {{"30", "N ", 31}, {"30", "S ", -30}};
  for (const auto &c : lats) {
    r = Reduce249(
        Sight("100", "0", "15", "0", "N ", "30", "0", "30", c.min, c.name, "80", "0", "W "));
    EXPECT_EQ(r.p.Asm.AsmL, c.asmL) << c.name;
  }
  r = Reduce249(Sight("100", "0", "15", "0", "N ", "30", "0", "0", "29.9", "S ", "80", "0", "W "));
  EXPECT_EQ(r.p.Asm.AsmL, 0);
  EXPECT_EQ(At(r.lines[5], 1, 22), "Asm L              0\u00B0 ");
}

TEST(Pub249, AzimuthRules) {
  // LHA 180 takes the rules of a body to the west, 180.01 those of a body to the east.
  Run249 w =
      Reduce249(Sight("180", "0", "10", "0", "S ", "20", "0", "40", "0", "N ", "0", "0", "W "));
  Run249 e =
      Reduce249(Sight("180", "0.6", "10", "0", "S ", "20", "0", "40", "0", "N ", "0", "0", "W "));
  // (On the lower meridian the body is due north: Z 0.)
  EXPECT_EQ(w.p.Z, 0);
  EXPECT_EQ(w.p.ZN, 360);
  EXPECT_EQ(e.p.ZN, 0);
  EXPECT_EQ(At(w.lines[2], 85, 6), "  0\u00B0 W");
  EXPECT_EQ(At(e.lines[2], 85, 6), "  0\u00B0 E");
  // A body due north, west of the meridian in north latitude: Zn printed "360".
  Run249 n =
      Reduce249(Sight("80", "0", "60", "0", "N ", "70", "0", "40", "0", "N ", "80", "0", "W "));
  EXPECT_EQ(n.p.Z, 0);
  EXPECT_EQ(n.p.ZN, 360);
  EXPECT_EQ(At(n.lines[7], 81, 8), "Zn  360\u00B0");
}

TEST(Pub249, SignsAndEqualAltitudes) {
  // Ho equal to Hc (59 47'): the row ends after "nm ".
  Run249 r = Reduce249(
      Sight("100", "30.4", "15", "20", "N ", "59", "47", "40", "10", "N ", "80", "20", "W "));
  EXPECT_EQ(r.p.Intercept, 0);
  EXPECT_EQ(r.lines[6], "Asm Dec           15\u00B0N        a           0 nm ");
  // Negative Ho (0 -20') and a body below the horizon.
  r = Reduce249(Sight("100", "0", "30", "0", "S ", "0", "-20", "40", "0", "N ", "0", "0", "W "));
  EXPECT_LT(r.p.Hc, 0);
  EXPECT_EQ(At(r.lines[2], 38, 1), "-");
  EXPECT_EQ(At(r.lines[4], 38, 1), "-");
  EXPECT_EQ(At(r.lines[5], 30, 15), "Ho      - 0\u00B020'");
  EXPECT_GE(r.p.TabHcMin, -60);
  EXPECT_LT(r.p.TabHcMin, 0);
  EXPECT_EQ(r.p.Intercept, (-20.0 - (r.p.HcCorrDeg * 60.0 + r.p.HcCorrMin)));
}

TEST(Pub249, LatitudeZeroTakesItsListsName) {
  // At 0 00.0' N a north declination is of the same name: d as at a small north latitude.
  const Run249 zero =
      Reduce249(Sight("100", "0", "15", "20", "N ", "30", "0", "0", "0", "N ", "80", "0", "W "));
  EXPECT_EQ(zero.p.AsmDec, 15);
  EXPECT_EQ(zero.p.DecStep, 1);
  EXPECT_EQ(zero.p.HcNext, TableAltitude(0, 16, 20));
  // Named south, the same declination is contrary.
  const Run249 south =
      Reduce249(Sight("100", "0", "15", "20", "N ", "30", "0", "0", "0", "S ", "80", "0", "W "));
  EXPECT_EQ(south.p.AsmDec, -15);
  EXPECT_EQ(south.p.DecStep, -1);
  // On the equator the two names are mirror images: the same d, negative (the altitude falls
  // as the declination grows).
  EXPECT_EQ(zero.p.TabD, south.p.TabD);
  EXPECT_LT(zero.p.TabD, 0);
  EXPECT_EQ(zero.p.HcCorr, south.p.HcCorr);
}

TEST(Pub249, AsmLoLeadsToTheWholeLHA) {
  // 100 59.7' less 79 59.7' W is 21; and 100 00.3' plus 79 59.7' E is 180.
  Run249 w =
      Reduce249(Sight("100", "59.7", "15", "0", "N ", "30", "0", "40", "0", "N ", "80", "0", "W "));
  EXPECT_EQ(w.p.Asm.AsmLHA, 21);
  EXPECT_EQ(At(w.lines[3], 19, 9), "79\u00B059.7'W");
  EXPECT_EQ(w.p.Asm.AsmLo, 80);  // the positions keep the whole-minute longitude
  Run249 e =
      Reduce249(Sight("100", "0.3", "15", "0", "N ", "30", "0", "40", "0", "N ", "80", "0", "E "));
  EXPECT_EQ(e.p.Asm.AsmLHA, 180);
  EXPECT_EQ(At(e.lines[3], 1, 27), "Asm Lo (+)        79\u00B059.7'E");
}
