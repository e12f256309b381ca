#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "methods/core/ho214.h"
#include "support/seeded.h"
#include "test_util.h"

using namespace methods;

namespace {

constexpr HO214Solution kD = HO214Solution::D;
constexpr HO214Solution kDT = HO214Solution::DT;
constexpr HO214Solution kDTL = HO214Solution::DTL;

struct Ho214Run {
  DecimalValues v;
  Ho214Values h;
  Ho214Positions p;
  TextBlock sheet;
};

Ho214Run Reduce(const Inputs &in, HO214Solution sol) {
  Ho214Run r;
  r.v = DecimalDegrees(in);
  r.h = HO214(in, r.v, sol);
  r.p = HO214Positions(r.v, r.h, sol);
  r.sheet = Display214(in, r.v, r.h, r.p, sol);
  return r;
}

// DR 40 00' N 0 00' W, Ho 30 00'.
Inputs At40N(const char *ghaDeg, const char *ghaMin, const char *decDeg, const char *decMin,
             const char *decName = "N ") {
  return Sight(ghaDeg, ghaMin, decDeg, decMin, decName, "30", "0", "40", "0", "N ", "0", "0", "W ");
}

// The d correction by the multiplication table: the 30' block, whole minutes, tenths.
double TableD(double block, double wholes, double tenths, double rate) {
  const double c = std::floor(10 * block * rate + 0.50001) / 10 +
                   std::floor(10 * wholes * rate + 0.50001) / 10 +
                   std::floor(10 * tenths * rate + 0.5) / 10;
  return std::floor(10 * c + 0.5) / 10;
}

}  // namespace

TEST(HO214, DeclinationColumns) {
  struct Case {
    double dec, column;
  } cases[] = {{0.2, 0},   {0.25, 0.5}, {29.5, 29.5}, {29.6, 30}, {35.6, 35.5},
               {35.8, 36}, {36.6, 37},  {42.2, 42},   {42.3, 43}, {71.9, 69.5},
               {72, 74.5}, {80, 74.5},  {90, 74.5}};
  for (const Case &c : cases) EXPECT_EQ(DeclinationColumn(c.dec), c.column) << c.dec;

  const Ho214Values a = Reduce(At40N("30", "0", "29", "30"), kD).h;
  EXPECT_EQ(a.TabDec, 29.5f);
  EXPECT_EQ(a.DecDiff, 0);
  const Ho214Values b = Reduce(At40N("30", "0", "29", "36"), kD).h;
  EXPECT_EQ(b.TabDecDeg, 30);
  EXPECT_EQ(b.TabDecMin, 0);
  EXPECT_FLOAT_EQ(b.DecDiff, -24.0f);
  // Beyond 72 degrees: the 74.5 column, 330.0', the 30' block plus the 300' block.
  const Ho214Values c = Reduce(At40N("30", "0", "80", "0"), kD).h;
  EXPECT_EQ(c.TabDecDeg, 74);
  EXPECT_EQ(c.TabDecMin, 30);
  EXPECT_FLOAT_EQ(c.DecDiff, 330.0f);
  EXPECT_FLOAT_EQ(std::fabs(c.DCorr), static_cast<float>(TableD(30, 300, 0, c.DeltaD)));
}

TEST(HO214, DeclinationCorrectionBlock) {
  // 30.9' is 30' + 0.9' without the block; 31.0' is the block, 1' and 0.0'.
  const Ho214Values a = Reduce(At40N("30", "0", "30", "30.9"), kD).h;
  EXPECT_FLOAT_EQ(a.DecDiff, 30.9f);
  EXPECT_FLOAT_EQ(a.DCorr, static_cast<float>(TableD(0, 30, 0.9, a.DeltaD)));
  const Ho214Values b = Reduce(At40N("30", "0", "30", "31"), kD).h;
  EXPECT_FLOAT_EQ(b.DecDiff, 31.0f);
  EXPECT_FLOAT_EQ(b.DCorr, static_cast<float>(TableD(30, 1, 0, b.DeltaD)));
  // Contrary name: a negative column, the rate still a magnitude, the sign from Hs against Hd.
  const Ho214Values c = Reduce(At40N("30", "0", "20", "20", "S "), kD).h;
  EXPECT_EQ(c.TabDec, -20.5f);
  EXPECT_GT(c.DeltaD, 0);
  EXPECT_EQ(c.DSign, "+");  // 20 20' S is nearer the equator than the 20 30' column
  EXPECT_GT(c.DCorr, 0);
}

TEST(HO214, AssumedPosition) {
  // GHA 50 20' at 30 30' E: assumed LHA 81, assumed longitude 30 40' E.
  const Inputs east =
      Sight("50", "20", "20", "0", "N ", "30", "0", "40", "0", "N ", "30", "30", "E ");
  const Ho214Run e = Reduce(east, kD);
  EXPECT_EQ(e.h.AsmLHA, 81);
  EXPECT_NEAR(e.h.AsmLo, -(30 + 40 / 60.0), 1e-12);
  EXPECT_EQ(e.h.AsmLoDeg, 30);
  EXPECT_EQ(e.h.AsmLoMin, 40);
  ExpectStarts(e.sheet.Lines[3], "Asm Lo (+)    30\u00B040.0'E");
  // GHA minutes 20.5: whole minutes halves to even, the worksheet shows them as typed.
  const Inputs west =
      Sight("50", "20.5", "20", "0", "N ", "30", "0", "40", "0", "N ", "30", "30", "W ");
  const Ho214Run w = Reduce(west, kD);
  EXPECT_EQ(w.h.GHAMin, 20);
  EXPECT_NEAR(w.h.AsmLo, 30 + 20 / 60.0, 1e-12);
  EXPECT_EQ(w.h.AsmLoMin, 20.5f);
  ExpectStarts(w.sheet.Lines[2], "Tot GHA       50\u00B020.5'");
  ExpectStarts(w.sheet.Lines[3], "Asm Lo (-)    30\u00B020.5'W");
  // Near Greenwich the assumed longitude takes its own side: DR 0 20' W, GHA 9 50'.
  const Inputs near0 =
      Sight("9", "50", "20", "0", "N ", "30", "0", "40", "0", "N ", "0", "20", "W ");
  const Ho214Values n = Reduce(near0, kD).h;
  EXPECT_EQ(n.AsmLHA, 10);
  EXPECT_NEAR(n.AsmLo, -10 / 60.0, 1e-12);
  EXPECT_EQ(n.AsmLoMin, 10);
  // Assumed latitude: halves toward north.
  EXPECT_EQ(
      Reduce(Sight("30", "0", "20", "0", "N ", "30", "0", "30", "30", "S ", "0", "0", "W "), kD)
          .h.AsmL,
      -30);
}

// The printed assumed longitude against the one worked here in hundredths of a minute: the
// longitude that makes the LHA whole and lies nearest the DR longitude, its minutes rounded half
// up to 0.1' as the worksheet prints them. Typed GHA minutes near 0, 0.05, 0.5 and 59.95 on
// either side, then a seeded spread of GHA and DR, east and west.
TEST(HO214, AssumedLongitudeAsPrinted) {
  struct Case {
    int ghaDeg, ghaHundredths, loDeg, loMin;
    char loName;
  };
  std::vector<Case> cases = {
      {100, 30, 80, 0, 'E'},  // 79 59.7' E, not 80 59.7' E
      {100, 30, 80, 0, 'W'},   {100, 0, 80, 0, 'E'},    {100, 4, 80, 0, 'E'},
      {100, 5, 80, 0, 'E'},    {100, 6, 80, 0, 'E'},    {100, 5, 80, 0, 'W'},
      {100, 49, 80, 10, 'E'},  {100, 50, 80, 10, 'E'},  {100, 51, 80, 10, 'E'},
      {100, 50, 80, 10, 'W'},  {100, 5949, 20, 0, 'W'}, {100, 5950, 20, 0, 'W'},
      {100, 5951, 20, 0, 'W'}, {100, 5970, 20, 0, 'W'}, {100, 5970, 20, 0, 'E'},
      {100, 5994, 20, 0, 'W'}, {100, 5995, 20, 0, 'W'}, {100, 5996, 20, 0, 'W'},
      {100, 5994, 20, 0, 'E'}, {100, 5996, 20, 0, 'E'}, {0, 5970, 179, 40, 'W'},
      {200, 20, 150, 25, 'E'}, {5, 5960, 3, 35, 'W'},
  };
  wtest::Seeded g(214);
  const int edges[] = {0,  1,    4,    6,    10,   30,   49,   50,   51,
                       70, 5930, 5949, 5950, 5951, 5970, 5994, 5996, 5999};
  for (int i = 0; i < 600; ++i) {
    Case c{g(360), 0, 1 + g(178), g(60), g(2) ? 'E' : 'W'};
    c.ghaHundredths = i % 3 == 0 ? g(6000) : edges[g(std::size(edges))];
    // A typed hundredth of 5 is a tie between the printed tenths; the fixed cases keep those.
    if (c.ghaHundredths % 10 == 5) ++c.ghaHundredths;
    cases.push_back(c);
  }
  int checked = 0;
  for (const Case &c : cases) {
    const long long gha = c.ghaDeg * 6000LL + c.ghaHundredths;
    const long long dr = (c.loDeg * 6000LL + c.loMin * 100) * (c.loName == 'W' ? 1 : -1);
    const long long turn = 360 * 6000LL;
    const long long lhaFromDr = ((gha - dr) % turn + turn) % turn;
    if (lhaFromDr % 6000 == 3000) continue;  // the DR halfway between two whole LHAs
    const long long asmLha = (lhaFromDr + 3000) / 6000 % 360;
    long long asmLo = ((gha - asmLha * 6000) % turn + turn) % turn;  // west positive
    if (asmLo > turn / 2) asmLo -= turn;
    const long long apart = ((asmLo - dr) % turn + turn) % turn;
    ASSERT_LE(std::min(apart, turn - apart), 3000) << "the AP lies within 30' of the DR";
    const long long tenths = (std::llabs(asmLo) + 5) / 10;
    char ghaMin[16], loMin[16], expected[64];
    std::snprintf(ghaMin, sizeof ghaMin, "%d.%02d", c.ghaHundredths / 100, c.ghaHundredths % 100);
    std::snprintf(loMin, sizeof loMin, "%d", c.loMin);
    std::snprintf(expected, sizeof expected, "%lld\u00B0%02lld.%lld'%s", tenths / 600,
                  tenths % 600 / 10, tenths % 10, asmLo > 0 ? "W" : "E");
    const Inputs in = Sight(std::to_string(c.ghaDeg), ghaMin, "20", "0", "N ", "30", "0", "40", "0",
                            "N ", std::to_string(c.loDeg), loMin, c.loName == 'W' ? "W " : "E ");
    const Ho214Run r = Reduce(in, kD);
    const std::string *line = nullptr;
    for (const std::string &l : r.sheet.Lines)
      if (l.rfind("Asm Lo (", 0) == 0) line = &l;
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->find(expected), std::string::npos)
        << "GHA " << c.ghaDeg << " " << ghaMin << " DR " << c.loDeg << " " << c.loMin << c.loName
        << ": " << *line << " / " << expected;
    EXPECT_EQ(r.h.AsmLHA, asmLha) << "GHA " << c.ghaDeg << " " << ghaMin;
    ++checked;
  }
  EXPECT_GT(checked, 500);
}

// On the meridian itself (the GHA in whole minutes is the whole assumed LHA): the typed
// minutes west when they were rounded down, 60 less them east when rounded up.
TEST(HO214, AssumedLongitudeOnTheMeridian) {
  struct Case {
    const char *ghaMin;
    int deg;
    float min;
  } cases[] = {{"0", 0, 0},
               {"0.3", 0, 0.3f},
               {"0.5", 0, 0.5f},
               {"59.7", 0, 60 - 59.7f},
               {"59.5", 0, 60 - 59.5f}};
  for (const Case &c : cases) {
    const Ho214Values h =
        Reduce(Sight("10", c.ghaMin, "20", "0", "N ", "30", "0", "40", "0", "N ", "0", "10", "W "),
               kD)
            .h;
    EXPECT_EQ(h.AsmLo, 0) << c.ghaMin;
    EXPECT_EQ(h.AsmLoDeg, c.deg) << c.ghaMin;
    EXPECT_NEAR(h.AsmLoMin, c.min, 1e-4) << c.ghaMin;
  }
}

TEST(HO214, HourAnglesAtTheMeridians) {
  // LHA 359.6: assumed LHA 0, H.A. 0 east, and the difference the short way, 24.0'.
  const Ho214Run a = Reduce(At40N("359", "36", "20", "0"), kDT);
  EXPECT_EQ(a.h.AsmLHA, 0);
  EXPECT_EQ(a.h.MerAngle, 0);
  EXPECT_FLOAT_EQ(a.h.LHADiff, 24.0f);
  EXPECT_LT(std::fabs(a.h.TCorr), 1.0);
  EXPECT_NE(a.sheet.Lines[6].find("LHA diff 24.0'"), std::string::npos);
  ExpectStarts(Reduce(At40N("359", "36", "20", "0"), kD).sheet.Lines[4], "H.A.           0\u00B0E");
  // LHA 180.3: assumed LHA 180, H.A. 180.
  const Ho214Values b = Reduce(At40N("180", "18", "20", "0", "S "), kD).h;
  EXPECT_EQ(b.AsmLHA, 180);
  EXPECT_EQ(b.MerAngle, 180);
}

// The H.A. printed is the meridian angle of the assumed LHA the table is entered with: east of
// the meridian a DR LHA of x°30.0' rounds up to the assumed LHA, so its H.A. is one less than
// 360 - LHA rounded. The LHA is worked here in tenths of a minute. The named sights, then a seeded
// spread with every other DR LHA at 30.0' of minutes, on both sides, in the declination-only
// solution (which prints "H.A.") and the two-correction one (which prints "LHA ...->H.A.").
TEST(HO214, HourAngleOfTheAssumedLHA) {
  struct Case {
    int ghaDeg, ghaTenths, loDeg, loTenths;
    char loName;
    int asmLha, ha;  // as the sheet uses and prints them
  };
  std::vector<Case> cases = {
      {250, 0, 50, 300, 'E', 301, 59},     // "Asm Lo (+) 51°00.0'E", Tab Alt at 59
      {114, 359, 154, 541, 'E', 270, 90},  // LHA 269°30.0'
      {0, 0, 0, 300, 'W', 0, 0},           // LHA 359°30.0'
      {100, 300, 100, 0, 'W', 1, 1},       // LHA 0°30.0'
      {180, 300, 0, 0, 'W', 181, 179},     // LHA 180°30.0'
      {179, 300, 0, 0, 'W', 180, 180},     // LHA 179°30.0'
  };
  wtest::Seeded g(2140);
  for (int i = 0; i < 300; ++i) {
    Case c{g(360), g(600), g(180), 0, g(2) ? 'E' : 'W', 0, 0};
    const int gha = c.ghaDeg * 600 + c.ghaTenths;
    const int dr = c.loDeg * 600 * (c.loName == 'E' ? -1 : 1);
    // Every other DR put where the LHA has 30.0' of minutes.
    c.loTenths = i % 2 ? g(600) : ((gha - dr - 300) % 600 + 600) % 600;
    if (c.loName == 'E') c.loTenths = (600 - c.loTenths) % 600;
    cases.push_back(c);
  }
  const double r = numtext::kPi / 180;
  int halves = 0;
  for (const Case &c : cases) {
    const long long turn = 360 * 600;
    const long long gha = c.ghaDeg * 600LL + c.ghaTenths;
    const long long dr = (c.loDeg * 600LL + c.loTenths) * (c.loName == 'E' ? -1 : 1);
    const long long lha = ((gha - dr) % turn + turn) % turn;
    const long long nearest = (lha + 300) / 600 % 360;
    if (&c - cases.data() < 6) {
      EXPECT_EQ(nearest, c.asmLha) << c.ghaDeg;
      EXPECT_EQ(std::min(nearest, 360 - nearest), c.ha) << c.ghaDeg;
    }
    halves += lha % 600 == 300;
    const std::string id = "GHA " + std::to_string(gha) + " DR " + std::to_string(dr);

    char ghaMin[16], loMin[16];
    std::snprintf(ghaMin, sizeof ghaMin, "%d.%d", c.ghaTenths / 10, c.ghaTenths % 10);
    std::snprintf(loMin, sizeof loMin, "%d.%d", c.loTenths / 10, c.loTenths % 10);
    const Inputs in = Sight(std::to_string(c.ghaDeg), ghaMin, "15", "0", "N ", "30", "0", "40", "0",
                            "N ", std::to_string(c.loDeg), loMin, c.loName == 'E' ? "E " : "W ");
    const Ho214Run d = Reduce(in, kD);
    // The assumed LHA lies within 30' of the LHA (at 30.0' either whole degree will do: the
    // LHA's last binary digit decides), and the H.A. is its meridian angle.
    const long long asmLha = static_cast<long long>(d.h.AsmLHA);
    const long long apart = ((asmLha * 600 - lha) % turn + turn) % turn;
    EXPECT_LE(std::min(apart, turn - apart), 300) << id;
    if (lha % 600 != 300) {
      EXPECT_EQ(asmLha, nearest) << id;
    }
    const long long ha = std::min(asmLha, 360 - asmLha);
    EXPECT_EQ(d.h.MerAngle, ha) << id;
    const std::string side = lha <= 180 * 600 ? "W" : "E";
    char text[64];
    std::snprintf(text, sizeof text, "%3lld\u00B0", ha);
    ExpectStarts(d.sheet.Lines[4], "H.A.         " + std::string(text) + side);
    // The tabulated altitude beside it is the one at that hour angle.
    const double hs =
        std::asin(std::sin(40 * r) * std::sin(15 * r) +
                  std::cos(40 * r) * std::cos(15 * r) * std::cos(static_cast<double>(ha) * r)) /
        r;
    EXPECT_NEAR(d.h.Hs, hs, 1e-9) << id;
    if (&c == cases.data()) ExpectStarts(d.sheet.Lines[3], "Asm Lo (+)    51\u00B000.0'E");

    const Ho214Run dt = Reduce(in, kDT);
    std::snprintf(text, sizeof text, "'->H.A. %lld\u00B0", ha);
    EXPECT_NE(dt.sheet.Lines[4].find(text), std::string::npos) << id << dt.sheet.Lines[4];
  }
  EXPECT_GT(halves, 150);
}

// Corrections of 100' and more (a declination far from its column, above 72 degrees) stay on
// their lines, ending where the line would have them or just after the sign.
TEST(Display214, CorrectionsOfAHundredMinutesKeepTheirLines) {
  for (const char *decDeg : {"80", "89"}) {
    for (HO214Solution sol : {kD, kDT, kDTL}) {
      const Ho214Run r = Reduce(
          Sight("30", "0", decDeg, "0", "N ", "30", "0", "40", "0", "N ", "0", "0", "W "), sol);
      ASSERT_GE(std::fabs(r.h.DCorr), 100) << decDeg;
      ASSERT_GE(std::fabs(r.h.TotalCorr), 100) << decDeg;
      EXPECT_EQ(r.sheet.Lines.size(), sol == kDTL ? 13u : 15u) << decDeg;
      const std::string dCorr = numtext::Format(std::fabs(r.h.DCorr), "0.0") + "'";
      const std::string total = numtext::Format(std::fabs(r.h.TotalCorr), "0.0") + "'";
      EXPECT_EQ(At(r.sheet.Lines[5], 60, 13 + dCorr.size()),
                "\u0394d corr. (" + r.h.DSign + ") " + dCorr)
          << r.sheet.Lines[5];
      ExpectStarts(r.sheet.Lines[6], "Tot corr     (" + r.h.TotalSign + ") " + total);
      EXPECT_EQ(At(r.sheet.Lines[8], 60, 13 + total.size()),
                "Tot corr (" + r.h.TotalSign + ") " + total)
          << r.sheet.Lines[8];
      ExpectStarts(r.sheet.Lines[7], "Hc ");
      ExpectStarts(r.sheet.Lines[8], "Ho ");
    }
  }
}

TEST(HO214, BodyOnTheMeridianOnThePoleSide) {
  struct Case {
    const char *ghaDeg, *ghaMin, *name;
    double zn;
    const char *shown;
  } cases[] = {
      {"0", "10", "N ", 360, "360"},
      {"359", "50", "N ", 0, "000"},
      {"0", "10", "S ", 180, "180"},
  };
  for (const Case &c : cases) {
    const Inputs in =
        Sight(c.ghaDeg, c.ghaMin, "50", "0", c.name, "70", "0", "30", "0", c.name, "0", "0", "W ");
    const Ho214Run r = Reduce(in, kD);
    EXPECT_EQ(r.h.Z, 0) << c.ghaDeg << c.name;
    EXPECT_EQ(r.h.ZN, c.zn) << c.ghaDeg << c.name;
    EXPECT_EQ(At(r.sheet.Lines[9], 85, 10), std::string("Zn    ") + c.shown + "\u00B0");
  }
}

TEST(HO214, EachSolutionAppliesItsCorrections) {
  const Inputs in =
      Sight("50", "20", "23", "12.4", "N ", "21", "30", "40", "12", "N ", "30", "30", "E ");
  const Ho214Values d = Reduce(in, kD).h;
  EXPECT_EQ(d.DeltaT, 0);
  EXPECT_EQ(d.TCorr, 0);
  EXPECT_EQ(d.LCorr, 0);
  const Ho214Values dt = Reduce(in, kDT).h;
  EXPECT_GT(dt.DeltaT, 0);
  EXPECT_NE(dt.TCorr, 0);
  EXPECT_EQ(dt.LCorr, 0);
  const Ho214Values dtl = Reduce(in, kDTL).h;
  EXPECT_NE(dtl.LCorr, 0);
  EXPECT_FLOAT_EQ(dtl.TotalCorr, dtl.DCorr + static_cast<float>(dtl.TCorr) + dtl.LCorr);
  EXPECT_NEAR(dtl.Htot, (60.0 * dtl.HsDeg + dtl.HsMin + dtl.TotalCorr) / 60.0, 1e-12);
  // The two-correction solution plots from the DR longitude.
  const Ho214Run r = Reduce(in, kDT);
  const APEP fromDR = APEPNASR(r.h.AsmL, r.v.Lo, r.h.ZN, r.h.Intercept);
  EXPECT_EQ(r.p.ApEp.APEPLo, fromDR.APEPLo);
}

TEST(Display214, SolutionsLayout) {
  const Inputs in =
      Sight("50", "20", "23", "12.4", "N ", "21", "30", "40", "12", "N ", "30", "30", "E ");
  const TextBlock d = Reduce(in, kD).sheet;
  ASSERT_EQ(d.Lines.size(), 15u);
  EXPECT_EQ(At(d.Lines[0], 45, 8), "H.O. 214");
  EXPECT_EQ(d.Lines[1], "Calc. of Asm Lo and LHA");
  EXPECT_EQ(At(d.Lines[3], 83, 12), "DEC and LAT ");
  EXPECT_EQ(d.Lines[4],
            "H.A.          81\u00B0W                   Dec 23\u00B000'N              "
            "Asm L 40\u00B0N           SAME NAME");
  EXPECT_EQ(d.Lines[5],
            "Tab Alt.      21\u00B011.4'           Dec diff 12.4'   \u0394d 58    "
            "\u0394d corr. (+)  7.2'   Tab Az.  77.2\u00B0");
  EXPECT_EQ(d.Lines[6], "Tot corr     (+)  7.2'");
  EXPECT_EQ(At(d.Lines[9], 1, 28), "             a   11.4 miles ");
  EXPECT_EQ(At(d.Lines[10], 37, 27), "Plot LOP from Asm L, Asm Lo");
  EXPECT_EQ(d.Lines[11], "");
  EXPECT_EQ(At(d.Lines[12], 35, 8), "AP/EP L ");
  EXPECT_EQ(At(d.Lines[13], 35, 16), "DR-LOP Distance ");

  const TextBlock dt = Reduce(in, kDT).sheet;
  EXPECT_EQ(dt.Lines[1], "   Calc. of Asm LHA");
  ExpectStarts(dt.Lines[3], "DR Lo  (+)    30\u00B030.0'E ");
  ExpectStarts(dt.Lines[4], "LHA           80\u00B050.0'->H.A. 81\u00B0");
  EXPECT_EQ(At(dt.Lines[6], 34, 43), "LHA diff 10.0'   \u0394t 75    \u0394t corr. (+)  7.5");
  EXPECT_EQ(At(dt.Lines[10], 37, 26), "Plot LOP from Asm L, DR Lo");

  const TextBlock dtl = Reduce(in, kDTL).sheet;
  ASSERT_EQ(dtl.Lines.size(), 13u);  // no AP/EP and DR-LOP lines
  EXPECT_EQ(At(dtl.Lines[7], 34, 43), "L diff   12.0'            \u0394L corr. (+)  2.7");
  EXPECT_EQ(At(dtl.Lines[10], 37, 25), "Plot LOP from DR L, DR Lo");
  EXPECT_EQ(dtl.Lines[11], "");
  EXPECT_EQ(At(dtl.Lines[12], 35, 8), "   EP L ");
}

TEST(Display214, FiguresAlignedOnTheirLastDigit) {
  const Inputs in =
      Sight("50", "20", "23", "12.4", "N ", "21", "30", "40", "12", "N ", "30", "30", "E ");
  const Ho214Run r = Reduce(in, kD);
  struct Case {
    float deltaD;
    float dCorr;
    float z;
    const char *rate, *corr, *az;
  } cases[] = {
      {0.97f, 9.9f, 5.0f, "\u0394d 97 ", "(+)  9.9'", "  5.0\u00B0"},
      {1.00f, 10.0f, 45.0f, "\u0394d 100", "(+) 10.0'", " 45.0\u00B0"},
      {0.05f, -0.1f, 123.4f, "\u0394d 05 ", "(-)  0.1'", "123.4\u00B0"},
  };
  for (const Case &c : cases) {
    Ho214Values h = r.h;
    h.DeltaD = c.deltaD;
    h.DCorr = c.dCorr;
    h.DSign = c.dCorr < 0 ? "-" : "+";
    h.Z = c.z;
    const TextBlock b = Display214(in, r.v, h, r.p, kD);
    EXPECT_EQ(At(b.Lines[5], 51, 6), c.rate);
    EXPECT_EQ(At(b.Lines[5], 69, 9), c.corr);
    EXPECT_EQ(At(b.Lines[5], 89, 6), c.az);
    EXPECT_EQ(At(b.Lines[7], 89, 6), c.az);
  }
}

TEST(Display214, NamesAndZeroIntercept) {
  // Latitude 0 N with a northern declination: the same name; Asm L without a name.
  const Inputs in = Sight("0", "0", "20", "0", "N ", "70", "0", "0", "0", "N ", "0", "0", "W ");
  const Ho214Run r = Reduce(in, kD);
  EXPECT_EQ(r.h.Intercept, 0);
  EXPECT_EQ(At(r.sheet.Lines[4], 63, 10), "Asm L  0\u00B0 ");
  EXPECT_EQ(At(r.sheet.Lines[4], 84, 9), "SAME NAME");
  EXPECT_EQ(r.sheet.Lines[9].substr(0, 28), "             a    0.0 miles ");
  EXPECT_EQ(r.sheet.Lines[9].find("Toward"), std::string::npos);
  EXPECT_EQ(r.sheet.Lines[9].find("Away"), std::string::npos);
  Inputs contrary = in;
  contrary.DecName = numtext::Hemisphere::S;
  EXPECT_EQ(At(Reduce(contrary, kD).sheet.Lines[4], 82, 13), "CONTRARY NAME");
}
