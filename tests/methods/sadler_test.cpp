/*
 * Tests the Sadler technique as a student would work it: the H.O. 211 reduction runs first and its
 * K goes into Sadler, and the worksheet is drawn only when Sadler gives no refusal. Two worked
 * examples pin each box value in the Compact and Original versions, including a negative h2, and
 * check the printed sheet column by column. Further cases check the refusal when t is near 90
 * degrees, the input guards and the quadrant rules for Z. Seeded spreads compare Sadler's azimuth
 * with the triangle solved directly, above and below the horizon.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/ho211.h"
#include "methods/core/sadler.h"
#include "test_util.h"

using namespace methods;

namespace {

constexpr HO211Version kSadlerC = HO211Version::Compact;
constexpr HO211Version kSadlerO = HO211Version::Original;

// One run's three results, so a test can check K, the Sadler boxes and the printed sheet from a
// single reduction.
struct SadlerRun {
  Ho211Values h;  // the H.O. 211 reduction that showed the box
  SadlerValues s;
  TextBlock sheet;
};

// As the student goes: H.O. 211 first, then the box ticked.
SadlerRun Technique(const Inputs &in, HO211Version ver) {
  SadlerRun r;
  // The typed text is converted once, and the same decimals feed both H.O. 211 and Sadler, so the
  // two reductions work from identical values.
  const DecimalValues v = DecimalDegrees(in);
  r.h = HO211(in, v, ver);
  // Sadler needs the K found by H.O. 211, so the two calls must run in this order.
  r.s = Sadler(in, v, ver, r.h.K);
  // On a refusal the sheet stays default-constructed, so a test that reads sheet lines relies on
  // its sight being accepted.
  if (r.s.Refusal.empty())
    r.sheet = DisplaySadler(in, r.s, EstimatedPosition(r.s.L, v.Lo, r.s.ZN, r.s.Intercept), ver);
  return r;
}

const Inputs kFirst = Sight("89", "30", "5", "0", "N ", "3", "40", "40", "0", "N ", "0", "0", "W ");
// GHA 90 12' puts t just past six hours; this is the example whose h2 comes out negative.
const Inputs kSecond =
    Sight("90", "12", "2", "0", "N ", "1", "10", "40", "0", "N ", "0", "0", "W ");

}  // namespace

TEST(Sadler, FirstWorkedExampleCompact) {
  const SadlerRun r = Technique(kFirst, kSadlerC);
  EXPECT_TRUE(InForbiddenZone(r.h.K));
  EXPECT_NEAR(r.h.K, 84.3, 0.2);  // the tables' rounding: 84.19
  const SadlerValues &s = r.s;
  ASSERT_EQ(s.Refusal, "");
  EXPECT_EQ(s.TEntry.deg, 89);
  EXPECT_EQ(s.TEntry.min, 30);
  EXPECT_EQ(s.Bt, 205916);
  EXPECT_EQ(s.At, 1.7f);
  EXPECT_EQ(s.Ad, 105970);
  EXPECT_EQ(s.Bd, 165.6f);
  EXPECT_EQ(s.AL, 19193);
  EXPECT_EQ(s.BL, 11575);
  // SumA is Ad plus AL: 105970 + 19193 = 125163.
  EXPECT_EQ(s.SumA, 125163);
  EXPECT_EQ(s.H1Parts.deg, 3);
  EXPECT_EQ(s.H1Parts.min, 13);
  // The unrounded h1 is about 3 12.7', so h1 + Ho is 6.8783 degrees, or 6 52.695'; the sheet
  // rounds it to 6 53'.
  EXPECT_NEAR(s.H1Ho, 6.8783, 5e-5);
  EXPECT_NEAR(s.H1HoMin, 52.695, 5e-4);
  // Half of 6.8783 is 3.4392 degrees, or 3 26.35': Compact keeps 26', Original keeps 26.3'.
  EXPECT_EQ(s.HalfParts.deg, 3);
  EXPECT_EQ(s.HalfParts.min, 26);
  EXPECT_EQ(s.BHalf, 78.3f);
  EXPECT_EQ(s.Ah2, 217578.3f);
  EXPECT_EQ(s.H2Deg, 0);
  EXPECT_EQ(s.H2Min, 23);
  // Hc is h1 + h2: 3 13' + 0 23' = 3 36', so the intercept is Ho minus Hc: 3 40' - 3 36' = 4 miles
  // toward.
  EXPECT_EQ(s.HcParts.deg, 3);
  EXPECT_EQ(s.HcParts.min, 36);
  EXPECT_EQ(s.BHc, 85.8f);
  EXPECT_NEAR(s.Intercept, 4, 1e-9);
  EXPECT_EQ(s.AZ, 81.5f);
  EXPECT_EQ(s.ZParts.deg, 86);
  EXPECT_EQ(s.ZParts.min, 29);
  // Z is N 86 29' W, so Zn is 360 - 86.48 = 273.5, which the sheet prints as 274.
  EXPECT_NEAR(s.ZN, 273.5, 0.05);
  // Htot is Hc in decimal degrees: 3 36' is 3.6.
  EXPECT_NEAR(s.Htot, 3.6, 1e-12);
}

// The Original version keeps tenths of a minute: Hc 3 35.5' against Ho 3 40' gives 4.5 miles.
TEST(Sadler, FirstWorkedExampleOriginal) {
  const SadlerValues s = Technique(kFirst, kSadlerO).s;
  ASSERT_EQ(s.Refusal, "");
  EXPECT_EQ(s.H1Parts.deg, 3);
  EXPECT_EQ(s.H1Parts.min, 12.5);
  EXPECT_EQ(s.HalfParts.min, 26.3);
  EXPECT_EQ(s.H2Deg, 0);
  EXPECT_EQ(s.H2Min, 23.0);
  EXPECT_EQ(s.HcParts.min, 35.5);
  EXPECT_EQ(s.BHc, 85.4f);
  EXPECT_NEAR(s.Intercept, 4.5, 1e-9);
  EXPECT_EQ(s.AZ, 81.9f);
  EXPECT_EQ(s.ZParts.deg, 86);
  EXPECT_EQ(s.ZParts.min, 29.0);
}

TEST(Sadler, SecondWorkedExampleHasANegativeH2) {
  const SadlerRun r = Technique(kSecond, kSadlerC);
  EXPECT_NEAR(r.h.K, 95.7, 1.0);  // the tables' rounding: 96.42
  EXPECT_TRUE(InForbiddenZone(r.h.K));
  const SadlerValues &s = r.s;
  ASSERT_EQ(s.Refusal, "");
  EXPECT_EQ(s.TEntry.deg, 90);
  EXPECT_EQ(s.TEntry.min, 12);
  EXPECT_EQ(s.H1Parts.min, 17);
  EXPECT_EQ(s.HalfParts.deg, 1);
  EXPECT_EQ(s.HalfParts.min, 14);
  // h2 of -0.1532 degrees, or -9.2', is held as whole degrees rounded down plus positive minutes:
  // -1 + 51/60 is -9'. Hc is then h1 1 17' plus -9', that is 1 08', and Ho 1 10' gives an
  // intercept of 2.
  EXPECT_NEAR(s.H2, -0.1532, 5e-5);
  EXPECT_EQ(s.H2Deg, -1);
  EXPECT_EQ(s.H2Min, 51);
  EXPECT_EQ(s.HcParts.deg, 1);
  EXPECT_EQ(s.HcParts.min, 8);
  EXPECT_NEAR(s.Intercept, 2, 1e-9);
  EXPECT_EQ(s.AZ, 18.3f);
  EXPECT_EQ(s.ZParts.deg, 88);
  EXPECT_EQ(s.ZParts.min, 20);
  // Z N 88 20' W gives Zn 360 - 88.33 = 271.7.
  EXPECT_NEAR(s.ZN, 271.7, 0.05);
  // h2 prints as "-" 0 09', Hc as 1 08'.
  ExpectStarts(r.sheet.Lines[8], "h2        -0\u00B009'");
  ExpectStarts(r.sheet.Lines[9], "Hc(h1+h2)  1\u00B008'");
}

TEST(DisplaySadler, FirstWorkedExampleLines) {
  const TextBlock c = Technique(kFirst, kSadlerC).sheet;
  // Fifteen lines: the title, the boxes, the EP line, a blank line and the footnote.
  ASSERT_EQ(c.Lines.size(), 15u);
  EXPECT_EQ(At(c.Lines[0], 22, 14), "INTERCEPT and ");
  ExpectStarts(c.Lines[1], "t*        89\u00B030'W");
  EXPECT_EQ(At(c.Lines[1], 45, 9), "B  205916");
  EXPECT_EQ(At(c.Lines[1], 65, 11), "A       1.7");
  ExpectStarts(c.Lines[2], "Dec*       5\u00B000'N ");
  EXPECT_EQ(At(c.Lines[2], 25, 9), "A  105970");
  EXPECT_EQ(At(c.Lines[2], 45, 11), "B+    165.6");
  ExpectStarts(c.Lines[3], "DR L      40\u00B000'N ");
  ExpectStarts(c.Lines[4], "h1         3\u00B013'");
  EXPECT_EQ(At(c.Lines[4], 25, 9), "A  125163");
  ExpectStarts(c.Lines[5], "Ho         3\u00B040'");
  ExpectStarts(c.Lines[6], "h1+Ho      6\u00B053'");
  ExpectStarts(c.Lines[7], "(h1+Ho)/2  3\u00B026'");
  EXPECT_EQ(At(c.Lines[7], 45, 11), "B-     78.3");
  EXPECT_EQ(At(c.Lines[8], 45, 9), "A  217578");
  ExpectStarts(c.Lines[9], "Hc(h1+h2)  3\u00B036'");
  EXPECT_EQ(At(c.Lines[9], 65, 11), "B-     85.8");
  // Ho 3 40' is above Hc 3 36', so the intercept is marked Toward.
  EXPECT_EQ(c.Lines[10], "Ho         3\u00B040'    Observed greater - Toward");
  ExpectStarts(c.Lines[11], "a             4 miles T");
  EXPECT_EQ(At(c.Lines[11], 28, 7), "Zn 274\u00B0");
  EXPECT_EQ(At(c.Lines[11], 42, 13), "Z N  86\u00B029' W");
  EXPECT_EQ(At(c.Lines[11], 65, 11), "A      81.5");
  EXPECT_EQ(At(c.Lines[12], 25, 5), "EP L ");
  EXPECT_EQ(c.Lines[13], "");
  EXPECT_EQ(c.Lines[14], std::string(24, ' ') + "*Table entry values");

  // The same sight in the Original version prints tenths of a minute in h1, the half sum, Hc and
  // the intercept.
  const TextBlock o = Technique(kFirst, kSadlerO).sheet;
  ExpectStarts(o.Lines[4], "h1         3\u00B012.5'");
  ExpectStarts(o.Lines[7], "(h1+Ho)/2  3\u00B026.3'");
  ExpectStarts(o.Lines[9], "Hc(h1+h2)  3\u00B035.5'");
  ExpectStarts(o.Lines[11], "a             4.5 miles T");
}

// With longitude 0, GHA is t. Compact refuses when t lies within 0.5' of 90 (89 59.5' and 90 00.4'
// are refused; 89 59.4' and 90 00.5' are not), and Original uses a 0.3' band. RerunHO211 marks the
// hand-back.
TEST(Sadler, MeridianAngleThatRoundsTo90HandsBackToHO211) {
  struct Case {
    const char *ghaDeg, *ghaMin;
    HO211Version ver;
    bool refused;
  } cases[] = {
      {"89", "59.5", kSadlerC, true},  {"90", "0.4", kSadlerC, true},
      {"89", "59.4", kSadlerC, false}, {"90", "0.5", kSadlerC, false},
      {"89", "59.8", kSadlerO, true},  {"90", "0.2", kSadlerO, true},
      {"89", "59.7", kSadlerO, false}, {"90", "0.3", kSadlerO, false},
  };
  for (const Case &c : cases) {
    const Inputs in =
        Sight(c.ghaDeg, c.ghaMin, "5", "0", "N ", "3", "40", "40", "0", "N ", "0", "0", "W ");
    const SadlerValues s = Technique(in, c.ver).s;
    EXPECT_EQ(s.RerunHO211, c.refused) << c.ghaDeg << " " << c.ghaMin;
    if (c.refused) {
      EXPECT_EQ(s.Refusal,
                c.ver == kSadlerC
                    ? "For Sadler Technique using Compact H.O. 211 without interpolation, "
                      "meridian angle t must be at least 0.5' away from 90\u00BA."
                    : "For Sadler Technique using Original H.O. 211 without "
                      "interpolation, meridian angle t must be at least 0.3' away from "
                      "90\u00BA.");
    }
  }
}

TEST(Sadler, RefusalsAndGuards) {
  // A sine of h2 above 1: the typed Ho is far from the sight's altitude.
  const Inputs far = Sight("10", "0", "5", "0", "N ", "89", "0", "40", "0", "N ", "0", "0", "W ");
  // Sadler is called directly with K 84, so these guards are tested apart from any H.O. 211
  // reduction.
  const SadlerValues s = Sadler(far, DecimalDegrees(far), kSadlerC, 84);
  EXPECT_EQ(s.Refusal, kCheckInputData);
  // An input error is not a hand-back to H.O. 211.
  EXPECT_FALSE(s.RerunHO211);
  // A declination of 0 0.3' typed after the H.O. 211 worksheet: taken as typed.
  Inputs small = kFirst;
  small.DecDeg = "0";
  small.DecMin = "0.3";
  EXPECT_EQ(Sadler(small, DecimalDegrees(small), kSadlerC, 84).Refusal, "");
  small.DecMin = "0";
  // A declination of exactly 0 00' is refused in the Original version, with the refusal text given
  // by RefusalDec211.
  EXPECT_EQ(Sadler(small, DecimalDegrees(small), kSadlerO, 84).Refusal, RefusalDec211(kSadlerO));
  // Latitude 0: taken as 1e-15 degrees.
  Inputs equator = kFirst;
  equator.LDeg = "0";
  const SadlerValues e = Sadler(equator, DecimalDegrees(equator), kSadlerC, 84);
  // With latitude 1e-15, AL is 1675812 and h1 comes out 0 00'.
  EXPECT_EQ(e.L, 1e-15);
  EXPECT_EQ(e.AL, 1675812);
  EXPECT_EQ(e.H1Parts.deg, 0);
  EXPECT_EQ(e.H1Parts.min, 0);
}

TEST(Sadler, QuadrantOfZ) {
  // South latitude, same names, K not above |L|: Z is replaced by 180 - Z.
  const Inputs south =
      Sight("89", "30", "5", "0", "S ", "3", "40", "40", "0", "S ", "0", "0", "W ");
  // K 30 is not above |L| 40 here, so Z is replaced by 180 - Z, which puts Z above 90 and makes Zn
  // equal to 180 + Z. With K 84 the same sight keeps the unreplaced Z, so the two Zs sum to 180.
  const SadlerValues s = Sadler(south, DecimalDegrees(south), kSadlerC, 30);
  EXPECT_GT(s.Z, 90);
  EXPECT_NEAR(s.ZN, 180 + s.Z, 1e-12);
  const SadlerValues k = Sadler(south, DecimalDegrees(south), kSadlerC, 84);
  EXPECT_NEAR(k.Z, 180 - s.Z, 1e-12);
  // Contrary names: h1 negative, Hc = h2 - |h1|.
  Inputs contrary = kFirst;
  contrary.DecName = numtext::Hemisphere::S;
  const SadlerValues c = Sadler(contrary, DecimalDegrees(contrary), kSadlerC, 84);
  EXPECT_LT(c.H1, 0);
  // h2 is rebuilt from its degree and minute parts, and |h1| from its parts, so the check follows
  // the sheet's figures rather than the unrounded values.
  EXPECT_NEAR(c.Hc, c.H2Deg + c.H2Min / 60.0 - numtext::DegMinValue(c.H1Parts), 1e-12);
  EXPECT_GT(c.Z, 90);
}

TEST(Sadler, AzimuthOfABodyBelowTheHorizon) {
  // Seeded sights between the horizon and Ho's lowest box value (-59.9'), each with the K of its
  // own H.O. 211 reduction and Ho the exact altitude, against the azimuth of the triangle solved
  // directly (Hc by the two arcs is close only near the forbidden zone, the azimuth everywhere);
  // the spread reaches the contrary names with K + L above 180, where the body is seen across
  // the pole.
  SeededSights sights(202, 30);
  int below = 0, acrossThePole = 0;
  // The loop stops after 120 sights below the horizon or 200000 draws; the check after the loop
  // fails if the seed gives too few.
  for (int i = 0; i < 200000 && below < 120; ++i) {
    const Inputs typed = sights.Next();
    const Triangle e = SolveTyped(typed);
    // Only altitudes strictly between the horizon and -59.9' are kept.
    if (e.Hc >= 0 || e.Hc <= -59.9 / 60) continue;
    const Inputs in = WithHo(typed, e.Hc);
    ++below;
    for (HO211Version ver : {kSadlerC, kSadlerO}) {
      const SadlerRun r = Technique(in, ver);
      // Refused runs have no azimuth to compare.
      if (!r.s.Refusal.empty()) continue;
      if (ContraryNames(in) && r.h.K + std::fabs(r.s.L) > 180) ++acrossThePole;
      EXPECT_LT(AzimuthsApart(r.s.ZN, e.Zn), 0.5)
          << SightText(in) << " Zn " << r.s.ZN << " " << e.Zn;
    }
  }
  EXPECT_EQ(below, 120);
  // The spread must reach at least one across-the-pole case, or that branch is left untested.
  EXPECT_GT(acrossThePole, 0);
}

TEST(Sadler, AboveTheHorizonTheSideIsThatOfKAndL) {
  SeededSights sights(2021, 30);
  int above = 0;
  for (int i = 0; i < 400; ++i) {
    const Inputs typed = sights.Next();
    const Triangle e = SolveTyped(typed);
    // Sights below the horizon are skipped, as are runs whose own Hc is negative.
    if (e.Hc < 0) continue;
    const Inputs in = WithHo(typed, e.Hc);
    for (HO211Version ver : {kSadlerC, kSadlerO}) {
      const SadlerRun r = Technique(in, ver);
      if (!r.s.Refusal.empty() || r.s.Hc < 0) continue;
      ++above;
      ExpectSideOfKAndL(!ContraryNames(in), r.h.K, std::fabs(r.s.L), r.s.Z, SightText(in));
    }
  }
  // Up to 800 runs (400 sights, both versions), and more than 300 must be checked.
  EXPECT_GT(above, 300);
}
