/*
 * Tests the H.O. 211 sight reduction in its Compact and Original versions. Each sight is built
 * from typed fields with longitude 0 W, converted by DecimalDegrees and reduced by HO211, and the
 * worksheet is drawn by Display211 from those values and EstimatedPosition. The tests cover
 * refusals below the first table entry, the meridian angle and latitude entries, intercept signs,
 * azimuth and Zn, worksheet columns and zone notes, and a seeded comparison with the directly
 * solved triangle. Sheet checks pick fixed row indices and columns, so they depend on the exact
 * layout Display211 prints.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/ho211.h"
#include "test_util.h"

using namespace methods;

namespace {

constexpr HO211Version kC = HO211Version::Compact;
constexpr HO211Version kO = HO211Version::Original;

Ho211Values Reduce(const Inputs &in, HO211Version ver) {
  return HO211(in, DecimalDegrees(in), ver);
}

// The estimated position starts from the reduced latitude h.L, which Compact rounds to a whole
// degree, together with the DR longitude v.Lo, so the EP line follows the version's latitude
// entry.
TextBlock Sheet211(const Inputs &in, HO211Version ver) {
  const DecimalValues v = DecimalDegrees(in);
  const Ho211Values h = HO211(in, v, ver);
  return Display211(in, h, EstimatedPosition(h.L, v.Lo, h.ZN, h.Intercept), ver);
}

// A sight with the given GHA (Lo 0 W), Dec, Ho and latitude.
Inputs At211(const char *ghaDeg, const char *ghaMin, const char *decDeg, const char *decMin,
             const char *decName, const char *hoDeg, const char *hoMin, const char *lDeg,
             const char *lMin = "0") {
  // The DR latitude is named N and the longitude is 0 00' W, so the GHA typed here is also the
  // LHA.
  return Sight(ghaDeg, ghaMin, decDeg, decMin, decName, hoDeg, hoMin, lDeg, lMin, "N ", "0", "0",
               "W ");
}

}  // namespace

TEST(HO211, RefusesAMeridianAngleOrDeclinationBelowTheFirstEntry) {
  // With aboutT set, Dec is 20 degrees and the GHA is 0 degrees plus ghaMin, so only t can be
  // refused. Otherwise Dec is 0 degrees plus decMin and t is 10', so only Dec can be refused. For
  // example, t 0.4' is refused by Compact but entered by Original.
  struct Case {
    const char *ghaMin, *decMin;
    bool compactRefuses, originalRefuses;
    bool aboutT;
  } cases[] = {
      {"0", "0", true, true, true},       {"0.4", "0", true, false, true},
      {"0.2", "0", true, true, true},     {"10", "0.4", true, false, false},
      {"10", "0.5", false, false, false}, {"10", "0.2", true, true, false},
  };
  for (const Case &c : cases) {
    const Inputs in = At211("0", c.ghaMin, c.aboutT ? "20" : "0", c.decMin, "N ", "30", "0", "40");
    const Ho211Values compact = Reduce(in, kC);
    const Ho211Values original = Reduce(in, kO);
    EXPECT_EQ(compact.Refusal.empty(), !c.compactRefuses) << c.ghaMin << " " << c.decMin;
    EXPECT_EQ(original.Refusal.empty(), !c.originalRefuses) << c.ghaMin << " " << c.decMin;
    if (c.compactRefuses) {
      // Only the Compact message is compared for each case; the Original wording is checked once
      // below.
      EXPECT_EQ(compact.Refusal, c.aboutT ? RefusalT211(kC) : RefusalDec211(kC));
    }
  }
  EXPECT_EQ(RefusalT211(kO),
            "For Original H.O. 211 without interpolation, meridian angle t must be at least 0.3'.");
  EXPECT_EQ(RefusalDec211(kC),
            "For Compact H.O. 211 without interpolation, Dec must be at least 0.5'.");
  // Original enters 0 0.4' at half a minute.
  const Ho211Values o = Reduce(At211("0", "0.4", "20", "0", "N ", "30", "0", "40"), kO);
  EXPECT_EQ(o.T.min, 0.5);
}

TEST(HO211, MeridianAngleAndItsEntry) {
  // GHA 180 at 0 W gives LHA 180, so the meridian angle is 180, printed west.
  const Ho211Values west = Reduce(At211("180", "0", "20", "0", "N ", "10", "0", "40"), kC);
  EXPECT_EQ(west.MerAngle, 180);
  EXPECT_EQ(west.T.deg, 180);
  ExpectStarts(Sheet211(At211("180", "0", "20", "0", "N ", "10", "0", "40"), kC).Lines[1],
               "t*      180\u00B000'W");
  // GHA 270 gives LHA 270, so the meridian angle is 360 - 270 = 90 east, with At 0 at that entry.
  const Ho211Values east = Reduce(At211("270", "0", "20", "0", "N ", "10", "0", "40"), kC);
  EXPECT_EQ(east.MerAngle, 90);
  EXPECT_EQ(east.At, 0);
  ExpectStarts(Sheet211(At211("270", "0", "20", "0", "N ", "10", "0", "40"), kO).Lines[1],
               "t*       90\u00B000.0'E");
  // Minutes a hair below a half through the conversion round up under Compact.
  const DecimalValues v = DecimalDegrees(At211("10", "0.5", "20", "0", "N ", "30", "0", "40"));
  // The assert proves the converted minutes really fall below 0.5, so the Compact check that
  // follows tests rounding up rather than an exact half.
  ASSERT_LT((v.GHA - 10) * 60, 0.5);
  EXPECT_EQ(Reduce(At211("10", "0.5", "20", "0", "N ", "30", "0", "40"), kC).T.min, 1);
  // A GHA above 540 with an east longitude folds by whole turns.
  const Inputs far =
      Sight("600", "0", "20", "0", "N ", "30", "0", "40", "0", "N ", "150", "0", "E ");
  // The east longitude adds to the GHA: 600 + 150 = 750, and 750 - 720 = 30.
  EXPECT_EQ(Reduce(far, kC).LHA, 30);
}

TEST(HO211, LatitudeEntryByVersion) {
  const Inputs in = At211("30", "0", "20", "0", "N ", "30", "0", "40", "59.6");
  // Compact enters 40 59.6' as the whole degree 41, while Original keeps the exact value.
  EXPECT_EQ(Reduce(in, kC).L, 41);
  EXPECT_NEAR(Reduce(in, kO).L, 40 + 59.6 / 60, 1e-12);
  ExpectStarts(Sheet211(in, kC).Lines[5], "DR L     41\u00B000'N ");
  Inputs south = in;
  south.LName = numtext::Hemisphere::S;
  // A south latitude enters with a negative sign.
  EXPECT_EQ(Reduce(south, kC).L, -41);
}

TEST(HO211, InterceptForEverySignOfHoAndHc) {
  // Contrary names with K + L above 90: Hc -0 05' against Ho 0 10'.
  const Ho211Values below = Reduce(At211("84", "15", "10", "0", "S ", "0", "10", "30"), kC);
  // Because K + L is above 90, the tabulated Hc comes out below zero.
  EXPECT_GT(below.KL, 90);
  EXPECT_DOUBLE_EQ(below.HcEntry, -5 / 60.0);
  EXPECT_LT(below.Htot, 0);
  // The intercept is Ho - Hc = 10' - (-5') = 15 miles toward.
  EXPECT_NEAR(below.Intercept, 15, 1e-9);
  // Ho -20.0' with the degrees box empty.
  const Ho211Values lower = Reduce(At211("84", "45", "10", "0", "S ", "", "-20", "30"), kC);
  EXPECT_DOUBLE_EQ(lower.HcEntry, -0.5);
  // Ho -20' against Hc -30' gives -20 - (-30) = 10 miles.
  EXPECT_NEAR(lower.Intercept, 10, 1e-9);
  const Ho211Values above = Reduce(At211("95", "44", "10", "0", "N ", "", "-20", "30"), kC);
  EXPECT_DOUBLE_EQ(above.HcEntry, 5 / 60.0);
  // Ho -20' against Hc +5' gives -25, which is 25 miles away.
  EXPECT_NEAR(above.Intercept, -25, 1e-9);

  const TextBlock b = Sheet211(At211("84", "15", "10", "0", "S ", "0", "10", "30"), kC);
  ExpectStarts(b.Lines[7], "Hc       -0\u00B005'");
  EXPECT_EQ(b.Lines[8], "Ho        0\u00B010'    Observed greater - Toward");
  ExpectStarts(b.Lines[9], "a           15 miles T ");
  const TextBlock neg = Sheet211(At211("84", "45", "10", "0", "S ", "", "-20", "30"), kO);
  ExpectStarts(neg.Lines[8], "Ho       -0\u00B020.0'");
}

TEST(HO211, AzimuthAngleAndZn) {
  // A(Z) not positive: Z 90, printed with A 0 in column 93.
  const Inputs flat = Sight("87", "0", "1", "0", "N ", "30", "0", "20", "0", "N ", "0", "0", "W ");
  // LHA 87 with latitude 20 N and Dec 1 N.
  const Ho211Values h = Reduce(flat, kC);
  EXPECT_EQ(h.AZ, 0);
  EXPECT_EQ(h.Z, 90);
  // The body is west of the meridian (LHA 87), so Zn = 360 - Z = 270.
  EXPECT_EQ(h.ZN, 270);
  const TextBlock b = Sheet211(flat, kC);
  EXPECT_EQ(At(b.Lines[9], 53, 11), "Z N  90\u00B000'");
  EXPECT_EQ(At(b.Lines[9], 85, 9), "A       0");
  // Zn from 359.5 prints 360.
  const Inputs north =
      Sight("179", "0", "61", "0", "N ", "30", "0", "20", "0", "N ", "0", "0", "W ");
  // Zn at 359.5 or above prints 360 once rounded to whole degrees.
  EXPECT_GE(Reduce(north, kC).ZN, 359.5);
  EXPECT_EQ(At(Sheet211(north, kC).Lines[9], 30, 7), "Zn 360\u00B0");
  // Same name with K above L keeps Z below 90; south latitude names it from the south.
  Inputs south = Sight("30", "0", "50", "0", "S ", "30", "0", "20", "0", "S ", "0", "0", "W ");
  const Ho211Values s = Reduce(south, kC);
  EXPECT_GT(s.K, 20);
  EXPECT_LT(s.Z, 90);
  // South latitude with the body west measures Z from the south toward the west, so Zn = 180 + Z.
  EXPECT_NEAR(s.ZN, 180 + s.Z, 1e-12);
}

TEST(Display211, ZoneNotesOnlyInTheZone) {
  const TextBlock zone = Sheet211(At211("89", "30", "5", "0", "N ", "3", "40", "40"), kC);
  // The two zone notes add rows 12 and 13, giving 14 rows instead of the 12 of the plain sheet.
  ASSERT_EQ(zone.Lines.size(), 14u);
  // K is 84 12', inside 82 to 98, so this B carries the ** mark.
  EXPECT_EQ(At(zone.Lines[3], 45, 11), "B- 105747**");
  EXPECT_EQ(zone.Lines[11],
            "*Table entry values   **If K is between 82\u00B0 and 98\u00B0 this B is "
            "interpolated.");
  EXPECT_EQ(
      zone.Lines[12],
      std::string(24, ' ') + "VLMR rule:  Discard the sight if K is between 82\u00B0 and 98\u00B0");
  EXPECT_EQ(zone.Lines[13], std::string(35, ' ') + " or use Sadler Technique.");

  const TextBlock plain = Sheet211(At211("30", "0", "20", "0", "N ", "30", "0", "40"), kO);
  ASSERT_EQ(plain.Lines.size(), 12u);
  EXPECT_EQ(plain.Lines[3].find("**"), std::string::npos);
  EXPECT_EQ(plain.Lines[11], "*Table entry values");
}

TEST(Display211, WorksheetColumns) {
  const TextBlock b = Sheet211(At211("89", "30", "5", "0", "N ", "3", "40", "40"), kC);
  EXPECT_EQ(b.TopTwips, 2260);
  EXPECT_EQ(At(b.Lines[0], 24, 9), "INTERCEPT");
  EXPECT_EQ(b.Lines[1], "t*       89\u00B030'W        A       1.7");
  EXPECT_EQ(b.Lines[2], "Dec*      5\u00B000'N        B+    165.6         A  105970");
  EXPECT_EQ(At(b.Lines[3], 25, 11), "A     167.3");
  EXPECT_EQ(At(b.Lines[3], 85, 11), "A     167.3");
  // Compact prints K in whole minutes, and Original prints it to 0.1' (84 11.5' below).
  EXPECT_EQ(b.Lines[4], "K        84\u00B012'N   <- <- <- <- <- <- <- <-  A     223.5");
  EXPECT_EQ(At(b.Lines[6], 65, 9), "B+  14453");
  EXPECT_EQ(At(b.Lines[7], 65, 13), "A  120199.5  ");
  EXPECT_EQ(At(b.Lines[7], 85, 11), "B-     85.8");
  EXPECT_EQ(b.Lines[9],
            "a            4 miles T       Zn 274\u00B0 <- <- <- <- <- Z N  86\u00B029' W "
            "<- <- <- <- <- <- A      81.5");
  EXPECT_EQ(At(b.Lines[10], 30, 5), "EP L ");
  const TextBlock o = Sheet211(At211("89", "30", "5", "0", "N ", "3", "40", "40"), kO);
  EXPECT_EQ(o.Lines[4], "K        84\u00B011.5'N   <- <- <- <- <- <- <-   A     223.5");
  EXPECT_EQ(At(o.Lines[9], 1, 24), "a            4.0 miles T");
}

TEST(Display211, EqualAltitudesAndTheTypedHo) {
  // Compact Ho 30 15.3' against Hc 30 15': no side on row 9, 0 miles "T" on row 10.
  const Inputs in = At211("66", "46", "20", "0", "N ", "30", "15.3", "40");
  const Ho211Values h = Reduce(in, kC);
  ASSERT_DOUBLE_EQ(h.HcEntry, 30.25);
  EXPECT_EQ(h.Intercept, 0);
  const TextBlock b = Sheet211(in, kC);
  EXPECT_EQ(b.Lines[8], "Ho       30\u00B015'    Observed greater - Toward");
  EXPECT_EQ(At(b.Lines[9], 1, 22), "a            0 miles T");
}

TEST(HO211, AzimuthOfABodyBelowTheHorizon) {
  // t above 90 with contrary names and K + L above 180: the body is seen across the pole and
  // lies on the pole's side of the prime vertical.
  const Inputs across =
      Sight("237", "42", "1", "18", "S ", "0", "-59.9", "66", "9", "N ", "138", "47", "W ");
  // SolveTyped solves the triangle directly and serves as the reference for both versions.
  const Triangle exact = SolveTyped(across);
  EXPECT_NEAR(exact.Zn, 277.6, 0.05);
  for (HO211Version ver : {kC, kO}) {
    const Ho211Values h = Reduce(across, ver);
    // K + |L| above 180 puts the body across the pole, the case the worksheet's side rule must
    // handle.
    EXPECT_GT(h.K + std::fabs(h.L), 180);
    EXPECT_LT(h.Z, 90);
    EXPECT_NEAR(h.ZN, exact.Zn, 0.1);
    EXPECT_EQ(At(Sheet211(across, ver).Lines[9], 30, 7), "Zn 278\u00B0");
  }

  // A seeded spread down to 15 degrees below the horizon, the pole and the prime vertical among
  // them, against the triangle solved directly.
  SeededSights sights(211, 60);
  // The loop stops at 120 qualifying sights or 20000 draws, so a spread with too few low sights
  // ends and fails the final count instead of running forever.
  int below = 0;
  for (int i = 0; i < 20000 && below < 120; ++i) {
    const Inputs in = sights.Next();
    const Triangle e = SolveTyped(in);
    // Sights are kept only from 0.05 to 15 degrees below the horizon.
    if (e.Hc >= -0.05 || e.Hc < -15) continue;
    ++below;
    for (HO211Version ver : {kC, kO}) {
      const Ho211Values h = Reduce(in, ver);
      // A version that refuses the sight is skipped for that version only; the sight still counts
      // toward 120.
      if (!h.Refusal.empty()) continue;
      // Hc must agree within 3' of arc, and Zn within half a degree measured the short way round.
      EXPECT_NEAR(h.HcEntry * 60, e.Hc * 60, 3) << SightText(in);
      EXPECT_LT(AzimuthsApart(h.ZN, e.Zn), 0.5) << SightText(in) << " Zn " << h.ZN << " " << e.Zn;
    }
  }
  // Exactly 120 sights must have been found, or the loop tested less than intended.
  EXPECT_EQ(below, 120);
}

TEST(HO211, AboveTheHorizonTheSideIsThatOfKAndL) {
  SeededSights sights(2111, 60);
  int above = 0;
  for (int i = 0; i < 400; ++i) {
    const Inputs in = sights.Next();
    for (HO211Version ver : {kC, kO}) {
      const Ho211Values h = Reduce(in, ver);
      // Only reductions with K + L at most 90, the above-horizon case, are counted and checked.
      if (!h.Refusal.empty() || h.KL > 90) continue;
      ++above;
      // Contrary names are passed as not the same name, and the helper checks that Z falls on the
      // side that K against |L| implies.
      ExpectSideOfKAndL(!ContraryNames(in), h.K, std::fabs(h.L), h.Z, SightText(in));
    }
  }
  // More than 300 of the 800 reductions, 400 sights in two versions, must reach the check.
  EXPECT_GT(above, 300);
}
