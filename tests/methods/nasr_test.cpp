#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "methods/core/nasr.h"
#include "support/seeded.h"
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
NasrRun ReduceNasr(const Inputs &in, AuxTable t = AuxTable::NA) {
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

const Inputs kWorkedNasr =
    Sight("20", "10", "23", "12.4", "N ", "59", "45", "40", "12", "N ", "50", "18", "W ");

}  // namespace

TEST(NASR, WorkedExample) {
  const NasrValues n = ReduceNasr(kWorkedNasr).n;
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
  const std::vector<std::string> l = ReduceNasr(kWorkedNasr).sheet.Lines;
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
        const NasrValues na = ReduceNasr(in, AuxTable::NA).n;
        const NasrValues vl = ReduceNasr(in, AuxTable::VLMR).n;
        if (na.PNearest == 30 && na.FMin % 2 == 1) {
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
      ReduceNasr(Sight("50", "0", "10", "20", "N ", "50", "0", "30", "0", "N ", "50", "0", "W "));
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
      ReduceNasr(Sight("50", "0", "10", "0", "N ", "50", "0", "0", "20", "N ", "20", "0", "W "));
  EXPECT_EQ(e.n.Asm.AsmL, 0);
  EXPECT_NE(e.sheet.Lines[1].find("Asm L 0\u00B0     Asm LHA"), std::string::npos);

  // Ho typed 74 and -20: 73 40' is used and printed without a minus mark.
  NasrRun h =
      ReduceNasr(Sight("50", "0", "10", "0", "N ", "74", "-20", "30", "0", "N ", "20", "0", "W "));
  EXPECT_EQ(h.n.HoDeg, 73);
  EXPECT_EQ(h.n.HoMin, 40);
  EXPECT_EQ(At(h.sheet.Lines[10], 35, 14), "Ho      73\u00B040'");

  // South latitude, LHA below 180: Zn = 180 + Z.
  NasrRun s =
      ReduceNasr(Sight("80", "0", "10", "0", "S ", "30", "0", "30", "0", "S ", "50", "0", "W "));
  EXPECT_NEAR(s.n.ZN, std::floor(180 + s.n.ZAngle + 0.5), 0);

  // A body below the horizon: F negative, the signs of the corrections printed swapped.
  NasrRun b =
      ReduceNasr(Sight("150", "0", "20", "17", "S ", "0", "0", "40", "0", "N ", "0", "0", "W "));
  EXPECT_LT(b.n.HArc, 0);
  EXPECT_EQ(b.n.HcSign, -1);
  EXPECT_NE(b.sheet.Lines[9].find("(Change sign to minus)"), std::string::npos);
  EXPECT_NE(b.sheet.Lines[7].find("(supplement of "), std::string::npos);
  if (b.n.Corr1 != 0) {
    EXPECT_EQ(At(b.sheet.Lines[7], 43, 1), b.n.Corr1 > 0 ? "-" : "+");
  }
}

namespace {

// "12.3" for 123 tenths.
std::string Tenths(unsigned k) { return std::to_string(k / 10) + "." + std::to_string(k % 10); }

// A seeded spread of sights as typed: DR, GHA and declination drawn over the boxes' whole range
// with both names of every list, Ho typed as the altitude at the DR to 0.1' (within the Ho
// boxes' range, -0 59.9' up).
template <class Draws = wtest::Seeded>
class Spread {
 public:
  explicit Spread(unsigned seed) : g_(seed) {}

  struct Drawn {
    Inputs in;
    double hcAtDR;    // degrees
    unsigned ghaMin;  // tenths of the typed GHA minutes
    unsigned hoMin;   // tenths of the magnitude of the typed Ho minutes
  };

  Drawn Next() {
    const unsigned lDeg = Below(90), lMin = Below(600), decDeg = Below(90), decMin = Below(600);
    const unsigned ghaDeg = Below(360), ghaMin = Below(600), loDeg = Below(180), loMin = Below(600);
    const bool south = Below(2), decSouth = Below(2), east = Below(2);
    const double r = std::acos(-1.0) / 180.0;
    const double l = (lDeg + lMin / 600.0) * (south ? -1 : 1);
    const double dec = (decDeg + decMin / 600.0) * (decSouth ? -1 : 1);
    const double lha = ghaDeg + ghaMin / 600.0 - (loDeg + loMin / 600.0) * (east ? -1 : 1);
    Drawn d;
    d.hcAtDR = std::asin(std::sin(l * r) * std::sin(dec * r) +
                         std::cos(l * r) * std::cos(dec * r) * std::cos(lha * r)) /
               r;
    const long ho = std::max(-599L, std::lround(d.hcAtDR * 600.0));
    const unsigned hoAbs = static_cast<unsigned>(std::labs(ho));
    d.ghaMin = ghaMin;
    d.hoMin = hoAbs % 600;
    d.in = Sight(std::to_string(ghaDeg), Tenths(ghaMin), std::to_string(decDeg), Tenths(decMin),
                 decSouth ? "S " : "N ", std::to_string(hoAbs / 600),
                 (ho < 0 ? "-" : "") + Tenths(hoAbs % 600), std::to_string(lDeg), Tenths(lMin),
                 south ? "S " : "N ", std::to_string(loDeg), Tenths(loMin), east ? "E " : "W ");
    return d;
  }

 private:
  unsigned Below(int n) { return static_cast<unsigned>(g_(n)); }
  Draws g_;
};

}  // namespace

// Bodies above the horizon keep their figures: a digest of every tabulated value, correction,
// Hc, Zn and intercept over a seeded spread of sights with the altitude at the DR from 1 to 75
// degrees, in both editions of the auxiliary table. (Typed GHA and Ho minutes of 59.5' and more
// are left out: their printed carry is tested apart.)
TEST(NASR, FiguresAboveTheHorizonPinned) {
  Spread<EngineDraws> spread(1999);
  std::uint64_t digest = 14695981039346656037ULL;
  auto add = [&digest](double x) {
    for (const char c : numtext::Format(x, "0.0") + " ") {
      digest ^= static_cast<unsigned char>(c);
      digest *= 1099511628211ULL;
    }
  };
  int sights = 0;
  while (sights < 3000) {
    const auto d = spread.Next();
    if (d.hcAtDR <= 1.0 || d.hcAtDR > 75.0 || d.ghaMin >= 595 || d.hoMin >= 595) continue;
    ++sights;
    const NasrValues n = ReduceNasr(d.in, sights % 2 ? AuxTable::NA : AuxTable::VLMR).n;
    for (const double x : {n.Asm.AsmL,
                           n.Asm.AsmLHA,
                           n.Asm.AsmLo,
                           static_cast<double>(n.ADeg),
                           static_cast<double>(n.AMin),
                           static_cast<double>(n.Z1),
                           static_cast<double>(n.BDeg),
                           n.BMin,
                           static_cast<double>(n.DecMinWhole),
                           static_cast<double>(n.FDeg),
                           static_cast<double>(n.FMin),
                           static_cast<double>(n.FNearest),
                           static_cast<double>(n.ANearest),
                           static_cast<double>(n.HDeg),
                           static_cast<double>(n.HMin),
                           static_cast<double>(n.Z2),
                           static_cast<double>(n.Z2Nearest),
                           static_cast<double>(n.PNearest),
                           n.Corr1,
                           n.Corr2,
                           static_cast<double>(n.ZAngle),
                           n.ZN,
                           static_cast<double>(n.NAHcDeg),
                           static_cast<double>(n.NAHcMin),
                           static_cast<double>(n.HoDeg),
                           n.HoMin,
                           n.Intercept})
      add(x);
  }
  EXPECT_EQ(digest, 9485220680200138096ULL);
}

namespace {

// Whole minutes of the first "d°mm'" on a worksheet line from a column.
int PrintedMinutes(const std::string &line, size_t from) {
  const size_t deg = line.find("\u00B0", from);
  size_t start = deg;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
  return std::stoi(line.substr(start, deg - start)) * 60 + std::stoi(line.substr(deg + 2, 2));
}

// The exact altitude at the assumed position, arc-minutes, from the declination as typed.
double ExactAtAP(const Inputs &in, const NasrValues &n) {
  const double r = std::acos(-1.0) / 180.0;
  const double dec = DecimalDegrees(in).Dec * r, l = n.Asm.AsmL * r;
  return std::asin(std::sin(l) * std::sin(dec) +
                   std::cos(l) * std::cos(dec) * std::cos(n.Asm.AsmLHA * r)) /
         r * 60.0;
}

// The worksheet reads as the tables are worked: the magnitude of H plus the two corrections
// with their printed signs gives the magnitude of Hc, and Hc carries the minus mark when it is
// below zero.
void ExpectWorksheetSums(const NasrRun &run) {
  const std::vector<std::string> &l = run.sheet.Lines;
  const auto corr = [&l](int row) {
    const int m = std::stoi(At(l[row], 46, 2));
    return At(l[row], 43, 1) == "-" ? -m : m;
  };
  const int hc = PrintedMinutes(l[9], 36);
  EXPECT_EQ(PrintedMinutes(l[6], 36) + corr(7) + corr(8), hc) << l[6] << "\n" << l[9];
  EXPECT_EQ(l[9].find("     -") != std::string::npos, run.n.Htot < 0) << l[9];
  EXPECT_EQ(run.n.NAHcDeg * 60 + run.n.NAHcMin, run.n.Htot < 0 ? -hc : hc);
}

}  // namespace

// Bodies below and just above the horizon: the second entry and both corrections are worked on
// the magnitudes of F and H and Hc takes F's sign at the end; Hc stays within 2.5' of the
// altitude computed at the assumed position. The worked sights, then a seeded spread with the
// altitude at the DR from -1 up to +1 degree.
TEST(NASR, NearTheHorizon) {
  struct Worked {
    Inputs in;
    const char *h, *corr1, *corr2, *hc;  // as printed
    double intercept;
  };
  const Worked worked[] = {
      // F -14°45' is entered as 15°: |H| 1°18', F' 45 rounded up (-1'), A' 37 rounded up (+6').
      {Sight("143", "47", "6", "59.8", "N ", "0", "-59.9", "5", "20", "N ", "52", "7", "W "),
       "H        1\u00B018'", "corr 1 (-) 01'", "corr 2 (+) 06'", "Hc     - 1\u00B023'", 23},
      // F -0°01' is entered as 0°: H 0, corr 1 of F' 01 to the magnitude.
      {Sight("343", "4.2", "19", "12.0", "S ", "0", "19", "69", "40.8", "N ", "0", "0", "W "),
       "H        0\u00B000'", "corr 1 (+) 01'", "corr 2 ( ) 00'", "Hc     - 0\u00B001'", 20},
  };
  for (const Worked &c : worked) {
    const NasrRun run = ReduceNasr(c.in);
    const std::vector<std::string> &l = run.sheet.Lines;
    EXPECT_EQ(At(l[6], 35, 14), c.h);
    EXPECT_EQ(At(l[7], 35, 14), c.corr1);
    EXPECT_EQ(At(l[8], 35, 14), c.corr2);
    EXPECT_EQ(At(l[9], 35, 14), c.hc);
    EXPECT_EQ(run.n.Intercept, c.intercept);
    EXPECT_NEAR(run.n.Htot * 60.0, ExactAtAP(c.in, run.n), 1.0);
    ExpectWorksheetSums(run);
  }

  Spread spread(29);
  int sights = 0;
  // The cases a below-horizon body meets: F° 0; F rounded down and up; A rounded down and up.
  bool fZero = false, fDown = false, fUp = false, aDown = false, aUp = false;
  while (sights < 3000) {
    const auto d = spread.Next();
    if (d.hcAtDR < -1.0 || d.hcAtDR >= 1.0) continue;
    ++sights;
    const NasrRun run = ReduceNasr(d.in, sights % 2 ? AuxTable::NA : AuxTable::VLMR);
    const NasrValues &n = run.n;
    const double exact = ExactAtAP(d.in, n);
    ASSERT_NEAR(n.NAHcDeg * 60 + n.NAHcMin, exact, 2.5)
        << "GHA " << d.in.GHADeg << " " << d.in.GHAMin << " Dec " << d.in.DecDeg << " "
        << d.in.DecMin << " L " << d.in.LDeg << " " << d.in.LMin << " Lo " << d.in.LoDeg << " "
        << d.in.LoMin;
    ExpectWorksheetSums(run);
    if (n.FValue < 0) {
      fZero |= n.FNearest == 0;
      fDown |= n.FNearest != 0 && n.FMin > 0 && n.FMin < 30;
      fUp |= n.FMin >= 30;
      aDown |= n.AMin > 0 && n.AMin < 30;
      aUp |= n.AMin >= 30;
    }
  }
  EXPECT_TRUE(fZero && fDown && fUp && aDown && aUp);
}

// Minutes rounded to whole minutes that come to 60 are printed as 0 with the degrees one more,
// above and below the horizon; a GHA that rounds up to the full circle is 0°00'.
TEST(DisplayNASR, RoundedMinutesCarry) {
  const std::vector<std::string> l = ReduceNasr(Sight("20", "59.5", "23", "12.4", "N ", "59",
                                                      "59.5", "40", "12", "N ", "50", "18", "W "))
                                         .sheet.Lines;
  EXPECT_EQ(At(l[2], 1, 20), "   Tot GHA    21\u00B000'");
  EXPECT_EQ(At(l[10], 35, 14), "Ho      60\u00B000'");
  const NasrRun low = ReduceNasr(
      Sight("359", "59.9", "0", "0", "N ", "0", "-59.9", "0", "0", "N ", "0", "0", "W "));
  EXPECT_EQ(At(low.sheet.Lines[2], 1, 20), "   Tot GHA     0\u00B000'");
  EXPECT_EQ(At(low.sheet.Lines[10], 35, 14), "Ho     - 1\u00B000'");
  EXPECT_EQ(low.n.HoDeg * 60 + low.n.HoMin, -60);
}
