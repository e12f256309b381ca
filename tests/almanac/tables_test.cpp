/*
 * Checks the almanac's fixed tables by reading chosen entries and where the zero coefficients sit,
 * not by comparing whole tables. The star catalogue is checked at its first and last named
 * entries, at its one backward pair and by the ranges of its places. The moon tables are checked
 * row by row and also by summing every term at one instant against known totals, so a wrong sign,
 * multiplier or coefficient in any row moves a sum. The nutation table is checked at three rows
 * and by the rows whose obliquity coefficient is zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "almanac/moon_tables.h"
#include "almanac/nutation_table.h"
#include "almanac/star_catalogue.h"
#include "numtext/angles.h"

using namespace almanac;

// Exact equality compares the test's literals with the catalogue's own literals, so any rounding
// or unit change in a stored place or proper motion fails here.
TEST(StarCatalogue, PolarisFirstAndMarkabLast) {
  const StarEntry &p = StarCatalogue[0];
  EXPECT_STREQ(p.Name, "Polaris");
  EXPECT_EQ(p.StarRA2000, 2.53030102);
  EXPECT_EQ(p.StarDec2000, 89.26410951);
  EXPECT_EQ(p.StarPMRA, 22.9526);
  EXPECT_EQ(p.StarPMDec, -1.1746);
  const StarEntry &m = StarCatalogue[57];
  EXPECT_STREQ(m.Name, "Markab");
  EXPECT_EQ(m.StarRA2000, 23.07934827);
  EXPECT_EQ(m.StarDec2000, 15.20526442);
  EXPECT_EQ(m.StarPMRA, 0.4221);
  EXPECT_EQ(m.StarPMDec, -4.256);
}

// The ordering loop starts at 2, so it compares from the pair (1, 2) onward and never compares
// Polaris at index 0 with its neighbour.
TEST(StarCatalogue, NumberedAsTheAlmanacNotSortedByRightAscension) {
  EXPECT_STREQ(StarCatalogue[39].Name, "Zubenelgenubi");
  EXPECT_EQ(StarCatalogue[39].StarRA2000, 14.84797587);
  EXPECT_STREQ(StarCatalogue[40].Name, "Kochab");
  EXPECT_EQ(StarCatalogue[40].StarRA2000, 14.84509067);
  // Every other neighbour is in order of right ascension.
  for (size_t i = 2; i < StarCatalogue.size(); ++i) {
    // At i == 40 the loop would compare entries 39 and 40, the one pair whose right ascensions run
    // backwards, as the lines above show.
    if (i == 40) continue;
    EXPECT_LT(StarCatalogue[i - 1].StarRA2000, StarCatalogue[i].StarRA2000) << i;
  }
  EXPECT_STREQ(StarCatalogue[18].Name, "Sirius");
  EXPECT_EQ(StarCatalogue[18].StarPMDec, -122.3076);
  EXPECT_STREQ(StarCatalogue[38].Name, "Rigil Kentaurus");
  EXPECT_EQ(StarCatalogue[38].StarPMRA, -50.3145);
  EXPECT_STREQ(StarCatalogue[55].Name, "Al Na'ir");
}

TEST(StarCatalogue, PlacesAreInRange) {
  for (const StarEntry &s : StarCatalogue) {
    SCOPED_TRACE(s.Name);
    // Right ascension is in hours, so the bound is 24, while declination is in degrees.
    EXPECT_GE(s.StarRA2000, 0.0);
    EXPECT_LT(s.StarRA2000, 24.0);
    EXPECT_LE(std::fabs(s.StarDec2000), 90.0);
  }
}

// Each row holds four integer multipliers of D, M, M' and F and integer coefficients for longitude
// and distance; recording which rows have a zero coefficient catches a row shifted by one.
TEST(MoonTables, OrientationRowsAndZeroEntries) {
  const MoonLRTerm &a0 = MoonLRTerms[0];
  EXPECT_EQ((std::vector<int>{a0.MoonLRArgD, a0.MoonLRArgM, a0.MoonLRArgMp, a0.MoonLRArgF}),
            (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(a0.MoonLRCoefL, 6288774);
  EXPECT_EQ(a0.MoonLRCoefR, -20905355);
  const MoonLRTerm &a14 = MoonLRTerms[14];
  EXPECT_EQ((std::vector<int>{a14.MoonLRArgD, a14.MoonLRArgM, a14.MoonLRArgMp, a14.MoonLRArgF}),
            (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(a14.MoonLRCoefL, -12528);
  const MoonLRTerm &a59 = MoonLRTerms[59];
  EXPECT_EQ((std::vector<int>{a59.MoonLRArgD, a59.MoonLRArgM, a59.MoonLRArgMp, a59.MoonLRArgF}),
            (std::vector<int>{2, 0, -1, -2}));
  EXPECT_EQ(a59.MoonLRCoefR, 8752);

  std::vector<int> zeroR, zeroL;
  for (int i = 0; i < 60; ++i) {
    if (MoonLRTerms[i].MoonLRCoefR == 0) zeroR.push_back(i);
    if (MoonLRTerms[i].MoonLRCoefL == 0) zeroL.push_back(i);
  }
  EXPECT_EQ(zeroR, (std::vector<int>{14, 28, 33, 36, 38, 44, 45, 50, 52, 53, 54, 55, 57, 58}));
  EXPECT_EQ(zeroL, (std::vector<int>{59}));

  const MoonBTerm &b0 = MoonBTerms[0];
  EXPECT_EQ(
      (std::vector<int>{b0.MoonBArgD, b0.MoonBArgM, b0.MoonBArgMp, b0.MoonBArgF, b0.MoonBCoefB}),
      (std::vector<int>{0, 0, 0, 1, 5128122}));
  const MoonBTerm &b59 = MoonBTerms[59];
  EXPECT_EQ((std::vector<int>{b59.MoonBArgD, b59.MoonBArgM, b59.MoonBArgMp, b59.MoonBArgF,
                              b59.MoonBCoefB}),
            (std::vector<int>{2, -2, 0, 1, 107}));
}

// Meeus, Astronomical Algorithms, example 47.a (1992 April 12, 0h TD): the sums over all
// 60 + 60 terms, with the additive terms of the example, give
// sum l = -1127527, sum b = -3229126, sum r = -16590875.
TEST(MoonTables, SumsOfThePublishedExample) {
  // Each argument is built in radians from the multipliers, and E is raised to |M multiplier|, so
  // a term with multiplier 2 or -2 is scaled by E squared; the tolerance is 3 units of the sums.
  const double rad = numtext::kPi / 180;
  const double Lp = 134.290182 * rad, D = 113.842304 * rad, M = 97.643514 * rad,
               Mp = 5.150833 * rad, F = 219.889721 * rad, E = 1.000194, A1 = 109.57 * rad,
               A2 = 123.78 * rad, A3 = 229.53 * rad;
  double sl = 0, sr = 0, sb = 0;
  for (const MoonLRTerm &t : MoonLRTerms) {
    double arg = t.MoonLRArgD * D + t.MoonLRArgM * M + t.MoonLRArgMp * Mp + t.MoonLRArgF * F;
    double e = std::pow(E, std::abs(t.MoonLRArgM));
    sl += t.MoonLRCoefL * e * std::sin(arg);
    sr += t.MoonLRCoefR * e * std::cos(arg);
  }
  for (const MoonBTerm &t : MoonBTerms) {
    double arg = t.MoonBArgD * D + t.MoonBArgM * M + t.MoonBArgMp * Mp + t.MoonBArgF * F;
    sb += t.MoonBCoefB * std::pow(E, std::abs(t.MoonBArgM)) * std::sin(arg);
  }
  // These additive terms are not in either table, so the sums must include them to reach the
  // expected totals.
  sl += 3958 * std::sin(A1) + 1962 * std::sin(Lp - F) + 318 * std::sin(A2);
  sb += -2235 * std::sin(Lp) + 382 * std::sin(A3) + 175 * std::sin(A1 - F) +
        175 * std::sin(A1 + F) + 127 * std::sin(Lp - Mp) - 115 * std::sin(Lp + Mp);
  EXPECT_NEAR(sl, -1127527, 3);
  EXPECT_NEAR(sb, -3229126, 3);
  EXPECT_NEAR(sr, -16590875, 3);
}

TEST(NutationTable, OrientationRowsAndBlankEntries) {
  // Mirrors one table row: five argument multipliers, then the longitude coefficient and its T
  // part, then the obliquity coefficient and its T part.
  struct Row {
    int D, M, Mp, F, Om, psi;
    double psiT;
    int eps;
    double epsT;
  };
  const std::pair<int, Row> rows[] = {
      {0, {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9}},
      {1, {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1}},
      {62, {2, -1, 0, 2, 2, -3, 0, 0, 0}},
  };
  for (const auto &[i, r] : rows) {
    SCOPED_TRACE(i);
    const NutationTerm &n = NutationTerms[i];
    EXPECT_EQ((std::vector<int>{n.NutArgD, n.NutArgM, n.NutArgMp, n.NutArgF, n.NutArgOm}),
              (std::vector<int>{r.D, r.M, r.Mp, r.F, r.Om}));
    EXPECT_EQ(n.NutCoefPsi, r.psi);
    EXPECT_EQ(n.NutCoefPsiT, r.psiT);
    EXPECT_EQ(n.NutCoefEps, r.eps);
    EXPECT_EQ(n.NutCoefEpsT, r.epsT);
  }
  std::vector<int> zeroEps;
  for (int i = 0; i < 63; ++i)
    if (NutationTerms[i].NutCoefEps == 0) zeroEps.push_back(i);
  // The expected zero rows are eleven scattered indices followed by every row from 49 through 62.
  std::vector<int> expected = {10, 13, 18, 22, 24, 25, 27, 33, 37, 40, 45};
  for (int i = 49; i <= 62; ++i) expected.push_back(i);
  EXPECT_EQ(zeroEps, expected);
}
