#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "methods/core/stable.h"
#include "methods/core/table_functions.h"
#include "support/seeded.h"
#include "test_util.h"

using namespace methods;

namespace {

constexpr STableVersion kP = STableVersion::Pepperday;
constexpr STableVersion kF = STableVersion::Farley;

struct STableRun {
  STableValues s;
  TextBlock sheet;
};

STableRun Reduce(const Inputs &in, STableVersion ver) {
  STableRun r;
  const DecimalValues v = DecimalDegrees(in);
  r.s = STable(in, v, ver);
  r.sheet = DisplaySTable(in, v, r.s, EstimatedPosition(r.s.L, v.Lo, r.s.ZN, r.s.Intercept), ver);
  return r;
}

// DR 30 00' N 0 00' W.
Inputs At30N(const char *ghaDeg, const char *ghaMin, const char *decDeg, const char *decMin,
             const char *decName, const char *hoDeg = "10", const char *hoMin = "0") {
  return Sight(ghaDeg, ghaMin, decDeg, decMin, decName, hoDeg, hoMin, "30", "0", "N ", "0", "0",
               "W ");
}

}  // namespace

TEST(STable, HourAngleAtAndAcrossTheMeridian) {
  // LHA 0 00': S(t) 999.999 in both versions, R 0, C(R) 0, K the declination, Hc 90 - K~L; a
  // body due north gives Zn 360 and Z 0.
  for (STableVersion ver : {kP, kF}) {
    const STableRun r = Reduce(At30N("0", "0", "50", "0", "N ", "70", "0"), ver);
    EXPECT_EQ(r.s.St, 999.999);
    EXPECT_EQ(r.s.RDeg, 0);
    EXPECT_EQ(r.s.RMin, 0);
    EXPECT_EQ(r.s.CR, 0);
    EXPECT_EQ(r.s.KDeg + r.s.KMin / 60, 50);  // minutes of 60 are not carried here
    ExpectStarts(r.sheet.Lines[4], "K         50\u00B000'");
    EXPECT_EQ(r.s.HcDeg, 70);
    EXPECT_EQ(r.s.HcMin, 0);
    EXPECT_EQ(r.s.Z, 0);
    EXPECT_EQ(r.s.ZN, 360);
    EXPECT_EQ(r.s.Intercept, 0);
    EXPECT_EQ(At(r.sheet.Lines[9], 10, 7), "     0 ");  // no sign, no side
    EXPECT_EQ(At(r.sheet.Lines[9], 33, 4), "360\u00B0");
    EXPECT_NE(r.sheet.Lines[9].find(" 0\u00B0 W"), std::string::npos);
  }
  // LHA that rounds to 360 00': the version's S of 0 degrees.
  EXPECT_EQ(Reduce(At30N("359", "59.8", "20", "0", "N "), kP).s.St, 999.999);
  EXPECT_EQ(Reduce(At30N("359", "59.8", "20", "0", "N "), kF).s.St, 1000);
  EXPECT_EQ(Reduce(At30N("359", "59.8", "20", "0", "N "), kF).s.LHADeg, 360);
  // LHA 200: t folded to 160, S(160), K replaced by 180 - K.
  const STableValues f = Reduce(At30N("200", "0", "20", "0", "N "), kP).s;
  EXPECT_EQ(f.T, 160);
  EXPECT_NEAR(f.St, std::floor(CscS(160, kP) * 1000.0 + 0.5) / 1000.0, 1e-12);
  EXPECT_GT(f.K, 90);
  // LHA exactly 180 in the north: Zn = 360 - Z.
  const STableValues h = Reduce(At30N("180", "0", "20", "0", "S "), kP).s;
  EXPECT_EQ(h.ZN, 360 - h.Z);
}

TEST(STable, AuxiliaryAnglesAndTheirGuards) {
  // Declination 0: S(d) is the S of 0 degrees and K comes out 0.
  const STableValues d0 = Reduce(At30N("40", "0", "0", "0", "N "), kP).s;
  EXPECT_EQ(d0.Sd, 999.999f);
  EXPECT_EQ(d0.KDeg, 0);
  // t 90 00' with a declination of 0 00.0': S(R) exactly 0, R 90.
  const STableValues r90 = Reduce(At30N("90", "0", "0", "0", "N "), kF).s;
  EXPECT_EQ(r90.SR, 0);
  EXPECT_EQ(r90.R, 90);
  // Away from six hours the first K decides: K 85 takes C(R) again from the unrounded R and is
  // marked; K 81.9 is not recomputed.
  const STableRun k85 = Reduce(At30N("80", "0", "64", "0", "N "), kP);
  EXPECT_NEAR(k85.s.K, 85.15, 0.01);
  EXPECT_TRUE(k85.s.Zone);
  EXPECT_EQ(k85.s.CR, static_cast<float>(std::floor(SecS(k85.s.R, kP) * 1000.0 + 0.5) / 1000.0));
  EXPECT_NE(k85.s.CR,
            static_cast<float>(std::floor(SecS(k85.s.RDeg + k85.s.RMin / 60.0, kP) * 1000.0 + 0.5) /
                               1000.0));
  EXPECT_EQ(At(k85.sheet.Lines[3], 45, 13), "C-    4.223**");
  EXPECT_EQ(k85.sheet.Lines[11],
            "*Table entry values   **If K is between 82\u00B0 and 98\u00B0 this C "
            "is interpolated.");
  const STableRun k82 = Reduce(At30N("80", "0", "50", "40", "N "), kP);
  EXPECT_NEAR(k82.s.K, 81.87, 0.01);
  EXPECT_FALSE(k82.s.Zone);
  EXPECT_EQ(k82.s.CR,
            static_cast<float>(std::floor(SecS(k82.s.RDeg + k82.s.RMin / 60.0, kP) * 1000.0 + 0.5) /
                               1000.0));
  EXPECT_EQ(k82.sheet.Lines[3].find("**"), std::string::npos);
  EXPECT_EQ(k82.sheet.Lines[11], "*Table entry values");
  // Near six hours the same K 85 is marked from t and d.
  const STableRun k85t88 = Reduce(At30N("88", "0", "22", "0", "N "), kP);
  EXPECT_NEAR(k85t88.s.K, 85.07, 0.01);
  EXPECT_EQ(At(k85t88.sheet.Lines[3], 45, 13), "C-   40.057**");
  // S(Z) not positive: Z 90, S(Z) 0.
  const STableValues z = Reduce(At30N("88", "0", "1", "0", "N "), kP).s;
  EXPECT_EQ(z.SZ, 0);
  EXPECT_EQ(z.Z, 90);
  // The versions differ in every value but agree on the angles.
  const STableValues p = Reduce(At30N("50", "0", "20", "0", "N "), kP).s;
  const STableValues q = Reduce(At30N("50", "0", "20", "0", "N "), kF).s;
  EXPECT_NE(p.SR, q.SR);
  EXPECT_EQ(p.HcDeg * 60 + p.HcMin, q.HcDeg * 60 + q.HcMin);
}

// Six hours of meridian angle with a declination of 1 degree: K is 90, in the forbidden zone
// however S(R) rounds, and the altitude is that of the triangle in both versions.
TEST(STable, NearSixHoursTheZoneFollowsTAndD) {
  const Inputs in =
      Sight("27", "59.8", "0", "59.8", "S ", "0", "8.2", "9", "33.0", "S ", "117", "59.5", "W ");
  EXPECT_NEAR(SolveTyped(in).Hc * 60, 10.2, 0.05);
  for (STableVersion ver : {kP, kF}) {
    const STableRun r = Reduce(in, ver);
    EXPECT_TRUE(r.s.Zone);
    EXPECT_NEAR(r.s.K, 90, 0.5);
    EXPECT_EQ(r.s.HcDeg, 0);
    EXPECT_EQ(r.s.HcMin, 10);
    EXPECT_EQ(r.s.Intercept, -2);
    EXPECT_EQ(At(r.sheet.Lines[3], 56, 2), "**");
    EXPECT_EQ(At(r.sheet.Lines[7], 1, 16),
              ver == kP ? "Comp. alt  0\u00B010'" : "Hc         0\u00B010'");
    ExpectStarts(r.sheet.Lines[9], ver == kP ? "intercept    -2 Away " : "Doffset      -2(Away) ");
    ExpectStarts(r.sheet.Lines[11], "*Table entry values   **If K is between 82");
  }
}

// A seeded spread within 5 degrees of six hours (half within 1 degree, some at 90 00' itself),
// declinations to 60 degrees with some below 0.1', latitudes to the poles: the zone is marked
// where K from t and d lies in it, alike in both versions, and outside it the altitude lies within
// 2' of the triangle's and within 1' between the versions. The sights compared so are counted by
// the parts of the spread they come from, so that a spread that leaves a part unchecked fails.
TEST(STable, NearSixHoursWithinTwoMinutesOutsideTheZone) {
  wtest::Seeded g(7207);
  auto uniform = [&g] { return g(0.0, 1.0); };
  int marked = 0;
  struct {
    int all = 0, withinOneDegree = 0, tinyDeclination = 0, atAPole = 0;
  } compared;
  for (int i = 0; i < 3200; ++i) {
    const double off = i % 20 == 0 ? 0.0 : (i % 2 ? 1.0 : 4.9) * (2.0 * uniform() - 1.0);
    const double t = 90.0 + off;
    const double decMagnitude = (i % 10 == 1 ? 0.2 / 60.0 : 60.0) * uniform();
    const double dec = decMagnitude * (g(2) ? 1 : -1);
    const double latMagnitude = i % 25 == 3 ? 90.0 : 90.0 * uniform();
    const double lat = latMagnitude * (g(2) ? 1 : -1);
    const Inputs in = WithHo(TypedSight(g(2) ? t : 360.0 - t, dec, lat), 0.0);
    const Triangle e = SolveTyped(in);
    const STableRun p = Reduce(in, kP), f = Reduce(in, kF);
    ASSERT_LE(std::fabs(p.s.T - 90.0), kSixHoursBand);
    const double r = numtext::kPi / 180.0;
    const double cosT = std::cos(p.s.T * r);
    const double K = std::atan(std::tan(p.s.D * r) / cosT) / r + (cosT < 0 ? 180.0 : 0.0);
    const bool zone = K >= 82.0 && K <= 98.0;
    for (const STableRun *run : {&p, &f}) {
      EXPECT_EQ(run->s.Zone, zone) << SightText(in) << " K " << K;
      EXPECT_EQ(run->sheet.Lines[3].find("**") != std::string::npos, zone) << SightText(in);
    }
    if (zone) {
      ++marked;
      continue;
    }
    const double hcP = p.s.HcDeg * 60 + p.s.HcMin, hcF = f.s.HcDeg * 60 + f.s.HcMin;
    EXPECT_NEAR(hcP, e.Hc * 60, 2.0) << SightText(in);
    EXPECT_NEAR(hcF, e.Hc * 60, 2.0) << SightText(in);
    EXPECT_LE(std::fabs(hcP - hcF), 1.0) << SightText(in);
    EXPECT_LT(AzimuthsApart(p.s.ZN, e.Zn), 1.0) << SightText(in) << " Zn " << p.s.ZN << " " << e.Zn;
    EXPECT_LT(AzimuthsApart(f.s.ZN, e.Zn), 1.0) << SightText(in) << " Zn " << f.s.ZN << " " << e.Zn;
    ++compared.all;
    if (std::fabs(p.s.T - 90.0) < 1.0) ++compared.withinOneDegree;
    if (std::fabs(p.s.D) < 0.2 / 60.0 + 1e-9) ++compared.tinyDeclination;
    if (std::fabs(std::fabs(p.s.L) - 90.0) < 1e-9) ++compared.atAPole;
  }
  // Of this seed: 797 compared, 409 within 1 degree of six hours, 317 with a declination of
  // 0.2' or less, 25 at a pole; 2403 marked.
  EXPECT_GE(compared.all, 700);
  EXPECT_GE(compared.withinOneDegree, 300);
  EXPECT_GE(compared.tinyDeclination, 250);
  EXPECT_GE(compared.atAPole, 5);
  EXPECT_GE(marked, 2000);
}

TEST(STable, NegativeAltitudes) {
  // Contrary names, K~L above 90: Hc negative, degrees toward zero, minutes with the sign.
  const STableRun a = Reduce(At30N("66", "0", "36", "0", "S "), kP);
  EXPECT_GT(a.s.KL, 90);
  EXPECT_EQ(a.s.HcDeg, 0);
  EXPECT_EQ(a.s.HcMin, -30);
  ExpectStarts(a.sheet.Lines[7], "Comp. alt -0\u00B030'");
  EXPECT_EQ(a.s.Intercept, 630);
  const STableRun b = Reduce(At30N("103", "0", "11", "0", "N "), kF);
  EXPECT_EQ(b.s.HcDeg, -5);
  EXPECT_EQ(b.s.HcMin, -30);
  ExpectStarts(b.sheet.Lines[7], "Hc        -5\u00B030'");
}

TEST(DisplaySTable, LHA350InBothVersions) {
  const Inputs in =
      Sight("350", "0", "20", "59.7", "N ", "", "-20", "30", "0", "N ", "0", "0", "W ");
  const TextBlock p = Reduce(in, kP).sheet;
  ASSERT_EQ(p.Lines.size(), 12u);
  EXPECT_EQ(At(p.Lines[0], 36, 25), "S TABLE SIGHT COMPUTATION");
  EXPECT_EQ(p.Lines[1], "LHA*     350\u00B000'        S    71.694");
  EXPECT_EQ(p.Lines[2], "Dec*    N 21\u00B000'        C+    2.813         S    42.033");
  EXPECT_EQ(p.Lines[3], std::string(24, ' ') +
                            "S    74.507         C-    0.546         C     "
                            "0.546         S    74.507");
  ExpectStarts(p.Lines[4], "K         21\u00B017' <- <- <- <- <- <- <- <- <- S    41.487");
  EXPECT_EQ(p.Lines[5], "lat     N 30\u00B000'");
  ExpectStarts(p.Lines[6], "K-lat      8\u00B043'  -> ");
  EXPECT_EQ(p.Lines[8], "obs.alt   -0\u00B020'");
  EXPECT_EQ(p.Lines[9],
            "intercept -4655 Away    Azimuth 133\u00B0 <- <- <-  Mer. Bg. N  133\u00B0 E "
            "<- <- <- <- <- <- S    12.632");
  EXPECT_EQ(At(p.Lines[10], 30, 5), "EP L ");

  const TextBlock f = Reduce(in, kF).sheet;
  EXPECT_EQ(f.Lines[1], "LHA*    - 10\u00B000'        S1   76.033");
  ExpectStarts(f.Lines[2], "DEC*    + 21\u00B000'        C2");
  EXPECT_EQ(f.Lines[5], "LAT     + 30\u00B000'");
  ExpectStarts(f.Lines[6], "K-lat(K')  8\u00B043'");
  EXPECT_EQ(f.Lines[8], "Ho        -0\u00B020'");
  ExpectStarts(f.Lines[9],
               "Doffset   -4655(Away)        Zn 133\u00B0 <- <- <-  Zo N  133\u00B0 E ");
  EXPECT_EQ(At(f.Lines[9], 85, 11), "S7   13.396");
}

TEST(STable, AzimuthOfABodyBelowTheHorizon) {
  // t above 90 with K + L above 180 (contrary names) or K - L above 90 (the same names): the
  // body lies on the pole's side of the prime vertical. A declination of 0 takes either name.
  struct Case {
    Inputs in;
    double zn;  // exact, to 0.1
  } cases[] = {
      {Sight("237", "42", "1", "18", "S ", "0", "-59.9", "66", "9", "N ", "138", "47", "W "),
       277.6},
      {Sight("204", "15", "0", "0", "N ", "0", "-59.9", "60", "11", "S ", "57", "4", "E "), 97.6},
      {Sight("204", "15", "0", "0", "S ", "0", "-59.9", "60", "11", "S ", "57", "4", "E "), 97.6},
  };
  for (const Case &c : cases) {
    const Triangle exact = SolveTyped(c.in);
    EXPECT_NEAR(exact.Zn, c.zn, 0.06) << SightText(c.in);
    for (STableVersion ver : {kP, kF}) {
      const STableRun r = Reduce(c.in, ver);
      EXPECT_LT(r.s.Z, 90) << SightText(c.in);
      EXPECT_EQ(r.s.ZN, std::floor(c.zn + 0.5)) << SightText(c.in);
      EXPECT_EQ(At(r.sheet.Lines[9], 33, 4), numtext::Format(r.s.ZN, "000") + numtext::kDegree)
          << SightText(c.in);
    }
  }

  // A seeded spread down to 15 degrees below the horizon, the pole, the prime vertical and
  // declinations of 0 among them, against the triangle solved directly (Hc within a few minutes:
  // R at the whole minute near t = 90 moves it most).
  SeededSights sights(206, 60);
  int below = 0;
  for (int i = 0; i < 20000 && below < 120; ++i) {
    Inputs in = sights.Next();
    if (below % 10 == 0) in.DecDeg = in.DecMin = "0";
    const Triangle e = SolveTyped(in);
    if (e.Hc >= -0.05 || e.Hc < -15) continue;
    ++below;
    for (STableVersion ver : {kP, kF}) {
      const STableValues s = Reduce(in, ver).s;
      EXPECT_NEAR(s.HcDeg * 60 + s.HcMin, e.Hc * 60, 6) << SightText(in);
      EXPECT_LT(AzimuthsApart(s.ZN, e.Zn), 1) << SightText(in) << " Zn " << s.ZN << " " << e.Zn;
    }
  }
  EXPECT_EQ(below, 120);
}

TEST(STable, AboveTheHorizonTheSideIsThatOfKAndL) {
  SeededSights sights(2061, 60);
  int above = 0;
  for (int i = 0; i < 400; ++i) {
    Inputs in = sights.Next();
    if (i % 10 == 0) in.DecDeg = in.DecMin = "0";
    for (STableVersion ver : {kP, kF}) {
      const STableValues s = Reduce(in, ver).s;
      if (s.KL > 90) continue;
      ++above;
      ExpectSideOfKAndL(!ContraryNames(in), s.K, std::fabs(s.L), s.Z, SightText(in));
    }
  }
  EXPECT_GT(above, 300);
}

// Away from the prime meridian angle (t more than 5 degrees from 90) the table keeps its
// figures: a digest of both versions' worksheets over a seeded spread of sights, above and below
// the horizon, in the forbidden zone and out of it, the poles and declinations of 0 among them.
// A computed altitude just below the horizon that prints as 0°00' takes no minus sign.
TEST(STable, FiguresAwayFromSixHoursPinned) {
  SeededSights<EngineDraws> sights(7206, 80);
  std::uint64_t digest = 14695981039346656037ULL;
  auto add = [&digest](const std::string &text) {
    for (const char c : text + "\n") {
      digest ^= static_cast<unsigned char>(c);
      digest *= 1099511628211ULL;
    }
  };
  int away = 0, marked = 0;
  for (int i = 0; away < 4000; ++i) {
    Inputs in = WithHo(sights.Next(), (i % 90) - 30.0);
    if (i % 10 == 0) in.DecDeg = in.DecMin = "0";
    if (std::fabs(Reduce(in, kP).s.T - 90.0) <= 5.0) continue;
    ++away;
    for (STableVersion ver : {kP, kF}) {
      const TextBlock sheet = Reduce(in, ver).sheet;
      for (const std::string &line : sheet.Lines) add(line);
      marked += sheet.Lines[3].find("**") != std::string::npos;
    }
  }
  EXPECT_GT(marked, 100);
  EXPECT_EQ(digest, 4938447073392317512ULL);
}
