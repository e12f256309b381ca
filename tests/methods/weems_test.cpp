/*
 * Checks the Weems reduction from a typed sight to its worksheet. Each sight goes through
 * DecimalDegrees, Weems, RunAPRoutines and DisplayWeems, and the tests read both the WeemsValues
 * and the printed text by row and column. ReduceWeems is the one path they share; it stops after
 * Weems when the body is below the horizon, so those runs have no lines. kWorkedWeems is the
 * reference sight, and WithKd changes only its declination to reach a chosen K~d at the edges of
 * table B. The cases cover the rounding of tables A and B, interpolation of B, the meridian
 * angle's wrap, names and prefixes, the below-horizon stop and a negative Ho.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "methods/core/tables.h"
#include "methods/core/weems.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "test_util.h"

using namespace methods;

namespace {

// One reduction's decimal inputs, Weems figures and worksheet lines; lines stays empty when the
// run stops below the horizon.
struct RunWeems {
  DecimalValues v;
  WeemsValues w;
  std::vector<std::string> lines;
};

RunWeems ReduceWeems(const Inputs &in, bool interpolateB = false) {
  RunWeems r;
  r.v = DecimalDegrees(in);
  r.w = Weems(in, r.v, interpolateB);
  // The AP routines and the display run only for a body above the horizon.
  if (r.w.BelowHorizon) return r;
  const APPositions pos =
      RunAPRoutines(r.v, r.w.Asm.AsmL, r.w.Asm.AsmLo, r.w.ZN, r.w.Intercept, r.w.Htot);
  r.lines = DisplayWeems(in, r.v, r.w, interpolateB, pos).Lines;
  return r;
}

// GHA 60°20' less Lo 50°20' W gives LHA 10, with dec 20°10' N and L 40°10' N of the same name and
// dec below L, so the prime-vertical note is printed.
const Inputs kWorkedWeems =
    Sight("60", "20", "20", "10", "N ", "68", "50", "40", "10", "N ", "50", "20", "W ");

// The worked sight's LHA and latitude with the declination chosen so that K~d comes to
// kdDeg kdMin (same name, t below 90).
Inputs WithKd(int kdDeg, double kdMin) {
  // K' is taken from the worked sight and reused for the new declination, so the K~d asked for
  // holds only while K' depends on LHA and latitude alone.
  const WeemsValues w = Weems(kWorkedWeems, DecimalDegrees(kWorkedWeems), false);
  // The declination is 90 less K' less K~d: with K' 49°34.1' and K~d 20°15.9' this gives back the
  // worked 20°10'.
  const double d = 90.0 - w.WeemsKPrime - (kdDeg + kdMin / 60.0);
  const int deg = static_cast<int>(std::floor(d));
  Inputs in = kWorkedWeems;
  in.DecDeg = std::to_string(deg);
  // Whole degrees are floored and the remainder is typed in minutes to 0.1', as the student would
  // type it.
  in.DecMin = numtext::Format((d - deg) * 60.0, "0.0");
  return in;
}

}  // namespace

TEST(Weems, WorkedExample) {
  const RunWeems r = ReduceWeems(kWorkedWeems);
  const WeemsValues &w = r.w;
  EXPECT_EQ(w.Asm.LHA, 10);
  EXPECT_EQ(w.MerAngle, 10);
  EXPECT_EQ(w.Asm.AsmL, 40);
  EXPECT_NEAR(w.Asm.AsmLo, 50 + 20 / 60.0, 1e-12);
  EXPECT_NEAR(w.WeemsR * 180 / numtext::kPi, 7.644, 5e-4);
  EXPECT_DOUBLE_EQ(w.WeemsA, 387.7);
  EXPECT_DOUBLE_EQ(w.WeemsKPrime, 49 + 34.1 / 60);
  EXPECT_EQ(w.WeemsKdDeg, 20);
  EXPECT_DOUBLE_EQ(w.WeemsKdMin, 15.9);
  EXPECT_EQ(w.WeemsKDeg, 40);
  EXPECT_DOUBLE_EQ(w.WeemsKMin, 25.9);
  EXPECT_EQ(w.WeemsB, 2776);
  EXPECT_DOUBLE_EQ(w.WeemsAB, 3163.7);
  EXPECT_NEAR(w.Hc, 68.3948, 5e-5);
  EXPECT_EQ(w.HcDeg, 68);
  EXPECT_EQ(w.HcMin, 24);
  EXPECT_EQ(w.Intercept, 26);
  EXPECT_NEAR(w.WeemsZ, 153.70, 5e-3);
  EXPECT_DOUBLE_EQ(w.WeemsZn, 206.3);
  EXPECT_EQ(w.WeemsZnDeg, 206);
  EXPECT_EQ(w.WeemsZnMin, 18);
  EXPECT_EQ(w.WeemsAt, 76033);
  EXPECT_EQ(w.WeemsBd, 2748);
  EXPECT_EQ(w.WeemsBHc, 43401);
  EXPECT_EQ(w.WeemsAZ, 35380);
  EXPECT_EQ(w.WeemsTabZDeg, 26);
  EXPECT_EQ(w.WeemsTabZMin, 17);
  EXPECT_TRUE(w.PrimeVertical);
  EXPECT_EQ(w.PVAltDeg, 32);
  EXPECT_DOUBLE_EQ(w.PVAltMin, 18.6);

  // Fifteen lines: the twelve of the worksheet and three of the prime-vertical note.
  ASSERT_EQ(r.lines.size(), 15u);
  ExpectItems(r.lines, {
                           {0, 23, "INTERCEPT and AZIMUTH by WEEMS LINE OF POSITION BOOK"},
                           {1, 1, "GHA"},
                           {1, 14, "60\u00B020.0'"},
                           {2, 1, "Asm Lo (-)"},
                           {2, 14, "50\u00B020.0'W"},
                           {2, 45, "d"},
                           {2, 50, "20\u00B010.0'N -->  B"},
                           {2, 69, "2748   (top, from d)"},
                           {3, 1, "t*(LHA)"},
                           {3, 14, "10\u00B0W ----->"},
                           {3, 26, "A"},
                           {3, 33, "387.7"},
                           {3, 45, "K"},
                           {3, 50, "40\u00B025.9'N --> +B"},
                           {3, 68, "76033   (bottom, from t)"},
                           {4, 1, "Asm L* "},
                           {4, 14, "40\u00B0N"},
                           {4, 26, "B"},
                           {4, 32, "2776"},
                           {4, 39, "<--"},
                           {4, 44, "K~d*"},
                           {4, 50, "20\u00B015.9'"},
                           {5, 26, "A+B"},
                           {5, 32, "3163.7 -B->"},
                           {5, 44, "Hc"},
                           {5, 49, "68\u00B024.0' ----> -B"},
                           {5, 68, "43401   (top, from Hc)"},
                           {6, 44, "Ho"},
                           {6, 49, "68\u00B050.0'"},
                           {7, 44, "a"},
                           {7, 52, "26.0 nm Towards"},
                           {7, 68, "35380 ----B->"},
                           {7, 82, "S 26\u00B017' W"},
                           {8, 25, "AP/EP L "},
                           {8, 71, "(bottom)"},
                           {8, 82, "Zn 206\u00B018'"},
                           {9, 25, "DR-LOP Distance "},
                           {10, 25, "   EP L "},
                           {11, 1, "*Table entry values"},
                           {12, 26, "Note:  Body altitude when on prime vertical 32\u00B018.6'."},
                           {13, 32, " Body is south of observer"},
                           {14, 32, " for Dec and DR L same name and Dec < DR L."},
                       });
}

TEST(Weems, WorkedExampleInterpolatingTableB) {
  const RunWeems r = ReduceWeems(kWorkedWeems, true);
  EXPECT_EQ(r.w.WeemsBNext, 2771);  // at 20 15'
  // K~d 20°15.9' is entered at 16', and its neighbour 15' gives BNext.
  EXPECT_EQ(r.w.WeemsB, 2776);      // 2771 + 0.9 x 5 = 2775.5
  EXPECT_EQ(r.w.HcDeg, 68);
  // With B interpolated, Hc keeps tenths of a minute, so the Zn line prints 18.0' where the plain
  // worksheet prints 18'.
  EXPECT_DOUBLE_EQ(r.w.HcMin, 23.7);
  EXPECT_EQ(At(r.lines[8], 82, 12), "Zn 206\u00B018.0'");
}

TEST(Weems, TableAKeepsItsConstant) {
  // From t 21 up, A is whole with 0.65: a fraction of 0.35 goes up, 0.34 stays.
  int up = 0, down = 0;
  // LHA 21 to 89 against latitudes 0, 7 and so on up to 56, all with dec 10 N and Ho 30.
  for (int lha = 21; lha < 90; ++lha) {
    for (int lat = 0; lat < 60; lat += 7) {
      const Inputs in = Sight(std::to_string(lha), "0", "10", "0", "N ", "30", "0",
                              std::to_string(lat), "0", "N ", "0", "0", "W ");
      const WeemsValues w = Weems(in, DecimalDegrees(in), false);
      // The unrounded log secant of R scaled by 100000, the table A figure before any rounding.
      const double raw = 100000.0 * std::log10(1.0 / std::cos(w.WeemsR));
      const double f = raw - std::floor(raw);
      // Fractions from 0.35 up to 0.5 must round up, and 0.30 up to 0.35 down; fractions outside
      // both bands are not checked.
      if (f >= 0.35 && f < 0.5) {
        EXPECT_EQ(w.WeemsA, std::floor(raw) + 1) << lha << " " << lat;
        ++up;
      } else if (f >= 0.3 && f < 0.35) {
        EXPECT_EQ(w.WeemsA, std::floor(raw)) << lha << " " << lat;
        ++down;
      }
    }
  }
  // Both counts above zero show that the sights reached each rounding band.
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
}

TEST(Weems, TenthsBelowTwentyOneDegreesAndTenDegreesOfKd) {
  // t 20: A and A+B to 0.1; t 21: A whole and, with K~d above 10, A+B whole.
  const RunWeems t20 = ReduceWeems(
      Sight("70", "20", "20", "10", "N ", "60", "0", "40", "10", "N ", "50", "20", "W "));
  const RunWeems t21 = ReduceWeems(
      Sight("71", "20", "20", "10", "N ", "60", "0", "40", "10", "N ", "50", "20", "W "));
  EXPECT_EQ(t20.w.MerAngle, 20);
  // A equals itself rounded to a tenth but is not whole, so at t 20 it is kept to 0.1.
  EXPECT_EQ(t20.w.WeemsA, numtext::Int(t20.w.WeemsA * 10 + 0.5) / 10);
  EXPECT_NE(t20.w.WeemsA, numtext::Int(t20.w.WeemsA));
  EXPECT_EQ(t21.w.MerAngle, 21);
  EXPECT_EQ(t21.w.WeemsA, numtext::Int(t21.w.WeemsA));
  EXPECT_GE(t21.w.WeemsKdDeg, 10);
  EXPECT_EQ(t21.w.WeemsAB, numtext::Int(t21.w.WeemsAB));

  // K~d 9 59.9': B to 0.1; 10 00.0': B whole.
  const RunWeems below = ReduceWeems(WithKd(9, 59.9));
  const RunWeems at10 = ReduceWeems(WithKd(10, 0));
  ASSERT_EQ(below.w.WeemsKdDeg, 9);
  EXPECT_DOUBLE_EQ(below.w.WeemsKdMin, 59.9);
  // 9°59.9' is entered at the nearest whole minute, 10°00', yet B keeps its tenth because the
  // degrees of K~d are still 9.
  EXPECT_DOUBLE_EQ(below.w.WeemsB, numtext::RoundHalfUp(LogSecant(10.0), 1));
  ASSERT_EQ(at10.w.WeemsKdDeg, 10);
  EXPECT_EQ(at10.w.WeemsKdMin, 0);
  EXPECT_EQ(at10.w.WeemsB, numtext::Int(at10.w.WeemsB));
}

TEST(Weems, InterpolationOfTableB) {
  // K~d minutes 27.0: the tabulated B at 27'; 27.4: entered at 27', neighbour 28'; 27.5:
  // entered at 28', neighbour 27'.
  const RunWeems whole = ReduceWeems(WithKd(20, 27.0), true);
  // A K~d of whole minutes needs no interpolation, so BNext is left at 0.
  ASSERT_DOUBLE_EQ(whole.w.WeemsKdMin, 27.0);
  EXPECT_EQ(whole.w.WeemsB, numtext::Int(LogSecant(20 + 27 / 60.0) + 0.5));
  EXPECT_EQ(whole.w.WeemsBNext, 0);

  // b27 and b28 are the whole tabulated B values at 20°27' and 20°28', rounded half up.
  const double b27 = numtext::Int(LogSecant(20 + 27 / 60.0) + 0.5);
  const double b28 = numtext::Int(LogSecant(20 + 28 / 60.0) + 0.5);
  const RunWeems down = ReduceWeems(WithKd(20, 27.4), true);
  ASSERT_DOUBLE_EQ(down.w.WeemsKdMin, 27.4);
  EXPECT_EQ(down.w.WeemsBNext, b28);
  EXPECT_EQ(down.w.WeemsB, numtext::Int(b27 + 0.4 * (b28 - b27) + 0.5));
  const RunWeems up = ReduceWeems(WithKd(20, 27.5), true);
  ASSERT_DOUBLE_EQ(up.w.WeemsKdMin, 27.5);
  // At 27.5' the entry rounds up to 28', so the neighbour is 27'; the formula still interpolates
  // from b27 by the fraction.
  EXPECT_EQ(up.w.WeemsBNext, b27);
  EXPECT_EQ(up.w.WeemsB, numtext::Int(b27 + 0.5 * (b28 - b27) + 0.5));
  // Unticked, 27.5 is simply entered at 28'.
  EXPECT_EQ(ReduceWeems(WithKd(20, 27.5)).w.WeemsB, b28);
}

TEST(Weems, MeridianAngle) {
  // GHA - Lo of 359.6 gives LHA 0 (t 0), of -0.6 LHA 359 (t 1, east).
  const RunWeems zero = ReduceWeems(
      Sight("409", "56", "20", "10", "N ", "68", "50", "40", "10", "N ", "50", "20", "W "));
  EXPECT_EQ(zero.w.Asm.LHA, 0);
  EXPECT_EQ(zero.w.MerAngle, 0);
  // At t 0 the secant is 1, so A comes to 0 and the bottom figure from t prints as infinite.
  EXPECT_EQ(zero.w.WeemsA, 0);
  EXPECT_EQ(zero.w.WeemsAZ, 0);
  ExpectItems(zero.lines, {
                              {2, 72, "0   (top, from d)"},
                              {3, 35, "0"},
                              {3, 67, "infinite (bottom, from t)"},
                              {5, 72, "0   (top, from Hc)"},
                              {7, 67, "infinite --B->"},
                              {7, 82, "S 0\u00B000' W"},
                          });
  const RunWeems east = ReduceWeems(
      Sight("49", "44", "20", "10", "N ", "68", "50", "40", "10", "N ", "50", "20", "W "));
  EXPECT_EQ(east.w.Asm.LHA, 359);
  EXPECT_EQ(east.w.MerAngle, 1);
  // The east meridian angle prints in the t column as 1°E.
  EXPECT_EQ(At(east.lines[3], 15, 3), "1\u00B0E");
}

TEST(Weems, NamesAndPrefixes) {
  // Contrary name: the prefix is the declination's name and there is no prime-vertical note.
  RunWeems r = ReduceWeems(
      Sight("60", "20", "10", "0", "S ", "30", "0", "40", "10", "N ", "50", "20", "W "));
  EXPECT_FALSE(r.w.PrimeVertical);
  // The contrary name loses the three note lines of the worked sight.
  EXPECT_EQ(r.lines.size(), 12u);
  EXPECT_EQ(At(r.lines[7], 82, 2), "S ");
  // LHA 10 is west, so Zn is 360 less the azimuth angle from TableAzimuthAngle, within 0.05
  // degree.
  EXPECT_NEAR(r.w.WeemsZn, 360 - TableAzimuthAngle(40, -10, r.w.Htot), 0.05);
  // South latitude, a larger south declination: prefix "S "; a smaller one: the note, and the
  // prefix follows Zn.
  r = ReduceWeems(
      Sight("60", "20", "45", "0", "S ", "30", "0", "40", "10", "S ", "50", "20", "W "));
  EXPECT_FALSE(r.w.PrimeVertical);
  EXPECT_EQ(At(r.lines[7], 82, 2), "S ");
  r = ReduceWeems(
      Sight("60", "20", "20", "0", "S ", "30", "0", "40", "10", "S ", "50", "20", "W "));
  // Dec 20° S below L 40°10' S, both south: the body crosses the prime vertical, and the note
  // names it north of the observer.
  EXPECT_TRUE(r.w.PrimeVertical);
  EXPECT_EQ(At(r.lines[7], 82, 2), "N ");
  EXPECT_EQ(At(r.lines[13], 32, 26), " Body is north of observer");
  // An assumed longitude of 0: blanks for the operation and the name.
  r = ReduceWeems(Sight("10", "0", "20", "10", "N ", "60", "0", "40", "10", "N ", "0", "0", "W "));
  // With a longitude of zero, both the sign of the operation and the E/W name print as blanks.
  EXPECT_EQ(At(r.lines[2], 1, 22), "Asm Lo ( )    0\u00B000.0' ");
}

// Both sights must come back with BelowHorizon set, and ReduceWeems then returns before any
// worksheet is drawn.
TEST(Weems, BelowTheHorizonStops) {
  // A contrary declination larger than K', and t above 90 with K - d above 90.
  EXPECT_TRUE(
      ReduceWeems(Sight("60", "20", "60", "0", "S ", "10", "0", "40", "10", "N ", "50", "20", "W "))
          .w.BelowHorizon);
  EXPECT_TRUE(ReduceWeems(Sight("170", "20", "10", "0", "S ", "10", "0", "40", "10", "N ", "50",
                                "20", "W "))
                  .w.BelowHorizon);
  // The worked sight is a control case, so the flag is known to be cleared for a visible body.
  EXPECT_FALSE(ReduceWeems(kWorkedWeems).w.BelowHorizon);
}

TEST(Weems, NegativeHoCarriesItsSignBeforeTheDegrees) {
  // Ho typed 0 and -30': the minus just before the degrees, the degree sign in column 51 as for a
  // positive Ho; the intercept counts from the negative altitude (away).
  Inputs in = kWorkedWeems;
  in.HoDeg = "0";
  in.HoMin = "-30";
  const RunWeems r = ReduceWeems(in);
  EXPECT_EQ(At(r.lines[6], 44, 2), "Ho");
  EXPECT_EQ(At(r.lines[6], 48, 9), " -0\u00B030.0'");
  EXPECT_EQ(r.lines[6].find("0\u00B0-"), std::string::npos);
  // The intercept is Ho in minutes less Hc in minutes, -30 less about 4104, so it is negative and
  // prints as Away.
  EXPECT_EQ(r.w.Intercept, -30 - (r.w.HcDeg * 60 + r.w.HcMin));
  EXPECT_NE(r.lines[7].find(" Away"), std::string::npos);
  // A positive Ho of less than a degree: no sign, the same columns.
  in.HoMin = "30";
  // A plain 30' Ho leaves a blank where the minus went, so the degree sign stays in the same
  // column.
  EXPECT_EQ(At(ReduceWeems(in).lines[6], 48, 9), "  0\u00B030.0'");
}
