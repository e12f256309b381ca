#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/nasr.h"
#include "test_util.h"

using namespace methods;

namespace {

struct NasrRun {
  NasrValues n;
  APEP apep;
  DRLOP drlop;
  EPOnLOP ep;
  TextBlock sheet;
};

// The NASR command's steps after DecimalDegrees.
NasrRun Reduce(const Inputs &in, AuxTable t = AuxTable::NA) {
  NasrRun r;
  const DecimalValues v = DecimalDegrees(in);
  r.n = NASR(in, v, t);
  r.apep = APEPNASR(r.n.Asm.AsmL, r.n.Asm.AsmLo, r.n.ZN, r.n.Intercept);
  r.drlop =
      KPLOPNASR(v.L, v.Lo, r.n.Asm.AsmL, r.n.Asm.AsmLo, r.n.ZN, r.n.Htot, r.n.HoDeg, r.n.HoMin);
  r.ep = EPNASR(v.L, v.Lo, r.n.ZN, r.drlop.DRLOPDistance);
  r.sheet = DisplayNASR(in, r.n, r.apep, r.drlop, r.ep);
  return r;
}

const Inputs kWorked =
    Sight("20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W ");

}  // namespace

TEST(NASR, WorkedExample) {
  const NasrValues n = Reduce(kWorked).n;
  EXPECT_EQ(n.Asm.AsmLHA, 330);
  EXPECT_EQ(n.Asm.AsmLoDeg, 50);
  EXPECT_EQ(n.Asm.AsmLoMin, 10);
  EXPECT_EQ(n.Asm.AsmL, 40);
  EXPECT_EQ(n.ADeg, 22);
  EXPECT_EQ(n.AMin, 31);
  EXPECT_FLOAT_EQ(n.Z1, 69.6f);
  EXPECT_EQ(n.BDeg, 45);
  EXPECT_EQ(n.BMin, 54);
  EXPECT_EQ(n.BSign, "+");
  EXPECT_EQ(n.DecMinWhole, 12);
  EXPECT_EQ(n.FDeg, 69);
  EXPECT_EQ(n.FMin, 6);
  EXPECT_EQ(n.ANearest, 23);
  EXPECT_EQ(n.FNearest, 69);
  EXPECT_EQ(n.HDeg, 59);
  EXPECT_EQ(n.HMin, 15);
  EXPECT_EQ(n.PNearest, 40);
  EXPECT_FLOAT_EQ(n.Z2, 44.5f);
  EXPECT_EQ(n.Z2Nearest, 45);
  EXPECT_EQ(n.Corr1, 4);
  EXPECT_EQ(n.Corr2, 21);
  EXPECT_EQ(n.NAHcDeg, 59);
  EXPECT_EQ(n.NAHcMin, 40);
  EXPECT_FLOAT_EQ(n.ZAngle, 114.1f);
  EXPECT_EQ(n.ZN, 114);
  EXPECT_EQ(n.Intercept, 5);
}

TEST(DisplayNASR, WorkedExampleColumns) {
  const std::vector<std::string> l = Reduce(kWorked).sheet.Lines;
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(At(l[0], 15, 9), "INTERCEPT");
  EXPECT_EQ(l[1],
            "Calc. of Asm Lo and Asm LHA                    Asm L 40\u00B0N     Asm LHA "
            "330\u00B0");
  EXPECT_EQ(At(l[2], 15, 6), "20\u00B010'");
  EXPECT_EQ(At(l[2], 35, 8), "A 22\u00B031'");
  EXPECT_EQ(At(l[2], 55, 12), "B (+) 45\u00B054'");
  EXPECT_EQ(At(l[2], 77, 12), "Z1 (+) 69.6\u00B0");
  EXPECT_EQ(At(l[3], 1, 22), "   Asm Lo (-) 50\u00B010'W ");
  EXPECT_EQ(At(l[3], 53, 16), "Dec (+) 23\u00B012'N ");
  EXPECT_EQ(At(l[4], 14, 4), "330\u00B0");
  EXPECT_EQ(At(l[4], 55, 12), "F (+) 69\u00B006'");
  EXPECT_EQ(At(l[5], 51, 20), "A 23\u00B0          F 69\u00B0");
  EXPECT_EQ(At(l[6], 35, 14), "H       59\u00B015'");
  EXPECT_EQ(At(l[6], 59, 5), "P 40\u00B0");
  EXPECT_EQ(At(l[6], 77, 12), "Z2 (+) 44.5\u00B0");
  EXPECT_EQ(At(l[7], 35, 34), "corr 1 (+) 04'     (F' 06, P\u00BA  40)");
  EXPECT_EQ(At(l[8], 35, 34), "corr 2 (+) 21'     (A' 31, Z2\u00BA 45)");
  EXPECT_EQ(At(l[9], 35, 14), "Hc      59\u00B040'");
  EXPECT_EQ(At(l[9], 77, 14), "Z   N 114.1\u00B0 E");
  EXPECT_EQ(At(l[10], 35, 14), "Ho      59\u00B045'");
  EXPECT_EQ(At(l[11], 35, 41), "a           5 nm T  Ho > Hc....Toward    ");
  EXPECT_EQ(At(l[11], 81, 7), "Zn 114\u00B0");
  EXPECT_EQ(At(l[12], 35, 8), "AP/EP L ");
  EXPECT_EQ(At(l[13], 35, 16), "DR-LOP Distance ");
}

TEST(NASR, AuxiliaryTableEditions) {
  // Search sights for the cases: P 30 with an odd F', Z2 60 with an odd A'.
  bool seenP = false, seenZ = false;
  for (int lha = 0; lha < 360 && !(seenP && seenZ); lha += 7) {
    for (int dec = 0; dec < 60 && !(seenP && seenZ); dec += 3) {
      for (const char *dm : {"7", "37", "13", "49"}) {
        const Inputs in = Sight(std::to_string(lha), "0", std::to_string(dec), dm, "N ", "30", "0",
                                "35", "0", "N ", "0", "0", "W ");
        const NasrValues na = Reduce(in, AuxTable::NA).n;
        const NasrValues vl = Reduce(in, AuxTable::VLMR).n;
        if (na.PNearest == 30 && na.FMin % 2 == 1 && na.HArc >= 0) {
          EXPECT_EQ(std::fabs(vl.Corr1) - std::fabs(na.Corr1), 1) << lha << " " << dec << dm;
          seenP = true;
        } else {
          EXPECT_EQ(na.Corr1, vl.Corr1);
        }
        if (na.Z2Nearest == 60 && na.AMin % 2 == 1) {
          EXPECT_EQ(std::fabs(vl.Corr2) - std::fabs(na.Corr2), 1) << lha << " " << dec << dm;
          seenZ = true;
        } else {
          EXPECT_EQ(na.Corr2, vl.Corr2);
        }
      }
    }
  }
  EXPECT_TRUE(seenP);
  EXPECT_TRUE(seenZ);
}

TEST(NASR, EdgeCases) {
  // On the meridian: A 0, Z2 90, P 90, corr 1 = F', corr 2 = 0, Zn 180.
  NasrRun m =
      Reduce(Sight("50", "0", "10", "20", "N ", "50", "0", "30", "0", "N ", "50", "0", "W "));
  EXPECT_EQ(m.n.ADeg, 0);
  EXPECT_EQ(m.n.AMin, 0);
  EXPECT_FLOAT_EQ(m.n.Z2, 90.0f);
  EXPECT_EQ(m.n.PNearest, 90);
  EXPECT_EQ(m.n.Corr2, 0);
  EXPECT_EQ(m.n.ZN, 180);
  EXPECT_EQ(m.n.NAHcDeg, 70);
  EXPECT_EQ(m.n.NAHcMin, 20);

  // Assumed latitude 0: a blank instead of the name.
  NasrRun e =
      Reduce(Sight("50", "0", "10", "0", "N ", "50", "0", "0", "20", "N ", "20", "0", "W "));
  EXPECT_EQ(e.n.Asm.AsmL, 0);
  EXPECT_NE(e.sheet.Lines[1].find("Asm L 0\u00B0     Asm LHA"), std::string::npos);

  // Ho typed 74 and -20: 73 40' is used and printed without a minus mark.
  NasrRun h =
      Reduce(Sight("50", "0", "10", "0", "N ", "74", "-20", "30", "0", "N ", "20", "0", "W "));
  EXPECT_EQ(h.n.HoDeg, 73);
  EXPECT_EQ(h.n.HoMin, 40);
  EXPECT_EQ(At(h.sheet.Lines[10], 35, 14), "Ho      73\u00B040'");

  // South latitude, LHA below 180: Zn = 180 + Z.
  NasrRun s =
      Reduce(Sight("80", "0", "10", "0", "S ", "30", "0", "30", "0", "S ", "50", "0", "W "));
  EXPECT_NEAR(s.n.ZN, std::floor(180 + s.n.ZAngle + 0.5), 0);

  // A body below the horizon: F negative, the signs of the corrections printed swapped.
  NasrRun b =
      Reduce(Sight("150", "0", "20", "17", "S ", "0", "0", "40", "0", "N ", "0", "0", "W "));
  EXPECT_LT(b.n.HArc, 0);
  EXPECT_EQ(b.n.HcSign, -1);
  EXPECT_NE(b.sheet.Lines[9].find("(Change sign to minus)"), std::string::npos);
  EXPECT_NE(b.sheet.Lines[7].find("(supplement of "), std::string::npos);
  if (b.n.Corr1 != 0) {
    EXPECT_EQ(At(b.sheet.Lines[7], 43, 1), b.n.Corr1 > 0 ? "-" : "+");
  }
}
