#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "methods/core/ho208.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "support/seeded.h"
#include "test_util.h"

using namespace methods;

namespace {

struct Run208 {
  DecimalValues v;
  HO208Values h;
  std::vector<std::string> lines;
};

Run208 Reduce(const Inputs &in) {
  Run208 r;
  r.v = DecimalDegrees(in);
  r.h = HO208(in, r.v);
  if (!r.h.Refusal.empty()) return r;
  const APPositions pos =
      RunAPRoutines(r.v, r.h.Asm.AsmL, r.h.Asm.AsmLo, r.h.ZN, r.h.Intercept, r.h.Htot);
  r.lines = Display208(in, r.v, r.h, pos).Lines;
  return r;
}

const Inputs kWorked =
    Sight("80", "20", "20", "10", "N ", "57", "30", "40", "10", "N ", "50", "20", "W ");

// The worked sight at another GHA.
Inputs AtGHA(const std::string &deg, const std::string &min) {
  Inputs in = kWorked;
  in.GHADeg = deg;
  in.GHAMin = min;
  return in;
}

}  // namespace

TEST(HO208, WorkedExample) {
  const Run208 r = Reduce(kWorked);
  const HO208Values &h = r.h;
  ASSERT_EQ(h.Refusal, "");
  EXPECT_DOUBLE_EQ(h.Asm.LHA, 30);
  EXPECT_EQ(h.Asm.AsmLHA, 30);
  EXPECT_EQ(h.MerAngle, 30);
  EXPECT_EQ(h.Asm.AsmL, 40);
  EXPECT_NEAR(h.Asm.AsmLo, 50 + 20 / 60.0, 1e-12);
  EXPECT_EQ(h.H208bDeg, 45);
  EXPECT_DOUBLE_EQ(h.H208bMin, 54.3);
  EXPECT_EQ(h.H208bName, numtext::Hemisphere::N);
  EXPECT_NEAR(h.H208R * 180 / numtext::kPi, 22.521, 5e-4);
  EXPECT_EQ(h.H208A, 3445);
  EXPECT_EQ(h.H208C, 417);
  EXPECT_DOUBLE_EQ(h.H208ZPrime, 69.6);
  EXPECT_EQ(h.H208DBDeg, 66);
  EXPECT_DOUBLE_EQ(h.H208DBMin, 4.3);
  EXPECT_EQ(h.H208DBName, numtext::Hemisphere::N);
  EXPECT_EQ(h.H208B, 3903);
  EXPECT_EQ(h.H208AB, 7348);
  EXPECT_EQ(h.HcDeg, 57);
  EXPECT_DOUBLE_EQ(h.HcMin, 36.1);
  EXPECT_GT(h.Hc, 0);
  EXPECT_EQ(h.H208D, 9647);
  EXPECT_EQ(h.H208CD, 64);
  EXPECT_DOUBLE_EQ(h.H208ZSecond, 49.2);
  EXPECT_NEAR(h.Z, 118.8, 1e-9);
  EXPECT_NEAR(h.ZN, 241.2, 1e-9);
  EXPECT_NEAR(h.Intercept, -6.1, 1e-9);

  ASSERT_EQ(r.lines.size(), 14u);
  ExpectItems(r.lines, {
                           {0, 45, "H.O. 208"},
                           {1, 1, "GHA"},
                           {1, 13, "80\u00B020.0'"},
                           {2, 1, "Asm Lo (-)"},
                           {2, 13, "50\u00B020.0'W"},
                           {3, 1, "Asm LHA"},
                           {3, 13, "30\u00B0"},
                           {4, 1, "t"},
                           {4, 13, "30\u00B0W"},
                           {4, 25, "d"},
                           {4, 28, "20\u00B010.0'N "},
                           {5, 1, "Asm L "},
                           {5, 13, "40\u00B0N "},
                           {5, 25, "b"},
                           {5, 28, "45\u00B054.3'N    ->"},
                           {5, 45, "A"},
                           {5, 50, "3445"},
                           {5, 65, "C"},
                           {5, 71, "417"},
                           {5, 85, "Z'"},
                           {5, 90, "69.6\u00B0 N "},
                           {6, 23, "d+b"},
                           {6, 28, "66\u00B004.3'N    ->"},
                           {6, 45, "B"},
                           {6, 50, "3903"},
                           {6, 65, "D"},
                           {6, 70, "9647"},
                           {7, 1, "Hc"},
                           {7, 10, "57\u00B036.1'"},
                           {7, 30, "<-"},
                           {7, 43, "A+B"},
                           {7, 50, "7348"},
                           {7, 63, "C+D"},
                           {7, 72, "64"},
                           {7, 78, "->"},
                           {7, 85, "Z\""},
                           {7, 90, "49.2\u00B0 N "},
                           {8, 1, "Ho"},
                           {8, 10, "57\u00B030.0'"},
                           {8, 85, "Z N 118.8\u00B0 W"},
                           {9, 1, "a"},
                           {9, 14, "6.1 nm A     Computed greater - Away"},
                           {9, 85, "Zn"},
                           {9, 91, "241\u00B0"},
                           {11, 35, "AP/EP L "},
                           {12, 35, "DR-LOP Distance "},
                           {13, 35, "   EP L "},
                       });
  EXPECT_EQ(r.lines[10], "");
}

TEST(HO208, RefusesTheMeridians) {
  // LHA (GHA - 50 20' W) of 359.6, 0.4, 179.5 and 180.4 is refused; 0.6 gives t 1.
  for (const auto &[deg, min] :
       {std::pair{"49", "56"}, {"50", "44"}, {"229", "50"}, {"230", "44"}}) {
    EXPECT_EQ(Reduce(AtGHA(deg, min)).h.Refusal, kHO208LHARefused) << deg << " " << min;
  }
  EXPECT_EQ(std::string(kHO208LHARefused),
            "For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole degree cannot be "
            "0\u00BA or 180\u00BA.");
  const Run208 t1 = Reduce(AtGHA("50", "56"));
  EXPECT_EQ(t1.h.Refusal, "");
  EXPECT_EQ(t1.h.MerAngle, 1);
}

// GHA and longitude are typed to 0.1' (the boxes take up to three decimals), so the LHA is a
// whole number of tenths (thousandths) of a minute: an LHA of exactly x 30.0' is rounded up to
// x + 1 however GHA - Lo falls in binary.
TEST(HO208, AnLHAOnTheHalfDegreeGoesUp) {
  // Dec 20 10.0' N, Ho 60 00.0', DR 40 00.0' N; GHA 0 39.9' with Lo 0 09.9' W is LHA 0 30.0'.
  struct Case {
    const char *ghaDeg, *ghaMin, *loDeg, *loMin, *loName;
    int asmLHA;  // 0 for a refusal
  };
  const Case cases[] = {
      {"0", "39.9", "0", "09.9", "W ", 1},
      {"180", "39.9", "0", "09.9", "W ", 181},
      {"179", "39.9", "0", "09.9", "W ", 0},
      {"359", "39.9", "0", "09.9", "W ", 0},
      {"0", "29.9", "0", "59.9", "W ", 0},
      {"0", "29.8", "0", "59.9", "W ", 359},
      {"359", "59.9", "0", "30.1", "E ", 1},
      {"359", "59.9", "179", "29.9", "W ", 181},
      // Hundredths typed below 10': 0 29.99' and 0 30.01'.
      {"0", "39.9", "0", "9.91", "W ", 0},
      {"0", "39.9", "0", "9.89", "W ", 1},
  };
  for (const Case &c : cases) {
    const Run208 r = Reduce(Sight(c.ghaDeg, c.ghaMin, "20", "10.0", "N ", "60", "00.0", "40",
                                  "00.0", "N ", c.loDeg, c.loMin, c.loName));
    SCOPED_TRACE(std::string(c.ghaDeg) + " " + c.ghaMin + " " + c.loDeg + " " + c.loMin);
    if (c.asmLHA == 0) {
      EXPECT_EQ(r.h.Refusal, kHO208LHARefused);
      continue;
    }
    ASSERT_EQ(r.h.Refusal, "");
    EXPECT_EQ(r.h.Asm.AsmLHA, c.asmLHA);
    EXPECT_EQ(r.h.MerAngle, c.asmLHA <= 180 ? c.asmLHA : 360 - c.asmLHA);
  }

  // A seeded spread of GHAs and longitudes either side, typed to 0.1', whose LHA lies on a half
  // degree (at 0 30.0', 179 30.0', 180 30.0', 359 30.0' and elsewhere) or anywhere: the Asm LHA
  // and the refusal as worked here in whole tenths, and the AP's longitude makes that LHA.
  wtest::Seeded g(7111);
  auto typed = [](int tenths) {
    char minutes[16];
    std::snprintf(minutes, sizeof minutes, "%.1f", (tenths % 600) / 10.0);
    return std::pair{std::to_string(tenths / 600), std::string(minutes)};
  };
  int halves = 0, refused = 0;
  for (int i = 0; i < 4000; ++i) {
    // LHA in tenths: on a half degree in three cases of four, a third of those at the meridians.
    const int halfDegrees[] = {0, 179, 180, 359};
    const int lhaTenths = i % 4 == 3   ? g(216000)
                          : i % 4 == 0 ? 600 * halfDegrees[g(4)] + 300
                                       : 600 * g(360) + 300;
    const int loMagnitude = g(108001);
    const int loTenths = loMagnitude * (g(2) ? 1 : -1);  // west positive
    const int ghaTenths = ((lhaTenths + loTenths) % 216000 + 216000) % 216000;
    const auto [ghaDeg, ghaMin] = typed(ghaTenths);
    const auto [loDeg, loMin] = typed(std::abs(loTenths));
    const int asmLHA = (lhaTenths + 300) / 600;
    const bool refuse = asmLHA == 0 || asmLHA == 180 || asmLHA == 360;
    halves += lhaTenths % 600 == 300;
    refused += refuse;
    SCOPED_TRACE(ghaDeg + " " + ghaMin + " Lo " + loDeg + " " + loMin);
    const Run208 r = Reduce(Sight(ghaDeg, ghaMin, "20", "10.0", "N ", "60", "00.0", "40", "00.0",
                                  "N ", loDeg, loMin, loTenths < 0 ? "E " : "W "));
    if (refuse) {
      EXPECT_EQ(r.h.Refusal, kHO208LHARefused);
      continue;
    }
    ASSERT_EQ(r.h.Refusal, "");
    EXPECT_EQ(r.h.Asm.AsmLHA, asmLHA);
    EXPECT_EQ(r.h.MerAngle, lhaTenths <= 108000 ? asmLHA : 360 - asmLHA);
    // GHA (whole minutes) less the AP's longitude is the Asm LHA, to the minute.
    const double apLHA = std::fmod(r.h.Asm.GHARounded - r.h.Asm.AsmLo + 720, 360.0);
    EXPECT_NEAR(apLHA, asmLHA, 1.0 / 60 + 1e-9);
  }
  EXPECT_GT(halves, 2500);
  EXPECT_GT(refused, 300);
}

TEST(HO208, GHAMinutesHalfToEven) {
  EXPECT_EQ(Reduce(AtGHA("80", "12.5")).h.Asm.GHAMinWhole, 12);
  EXPECT_EQ(Reduce(AtGHA("80", "13.5")).h.Asm.GHAMinWhole, 14);
}

TEST(HO208, AssumedLatitudeZeroTakesTheDeclinationsName) {
  Inputs in = kWorked;
  in.LDeg = "0";
  in.LMin = "20";
  in.LName = numtext::Hemisphere::S;
  const Run208 r = Reduce(in);
  EXPECT_EQ(r.h.Asm.AsmL, 1e-10);
  EXPECT_EQ(r.h.LatName, numtext::Hemisphere::N);
  EXPECT_EQ(r.h.H208bDeg, 90);
  EXPECT_EQ(r.h.H208bMin, 0);
  EXPECT_EQ(r.h.H208bName, numtext::Hemisphere::N);
  EXPECT_GT(r.h.Hc, 0);
  EXPECT_EQ(in.LName, numtext::Hemisphere::S);  // the list is left as the student set it
  EXPECT_EQ(At(r.lines[5], 1, 17), "Asm L        0\u00B0N ");
  // The azimuth and altitude are those of a north latitude of 0.
  EXPECT_NEAR(
      r.h.Hc,
      std::asin(std::cos(20.1667 * numtext::kPi / 180) * std::cos(30 * numtext::kPi / 180)) * 180 /
          numtext::kPi,
      0.1 / 60 + 1e-4);
}

TEST(HO208, DPlusBOfZeroIsRefused) {
  // Lat 40 N, t 30: b 45 54.3' N; a south declination of 45 54.3' makes d+b 0.
  Inputs in = kWorked;
  in.DecDeg = "45";
  in.DecMin = "54.3";
  in.DecName = numtext::Hemisphere::S;
  EXPECT_EQ(Reduce(in).h.Refusal, kHO208DBRefused);
  EXPECT_EQ(std::string(kHO208DBRefused), "For H.O. 208, d+b cannot be 0\u00BA.");
  in.DecMin = "54.4";
  EXPECT_EQ(Reduce(in).h.Refusal, "");
}

TEST(HO208, LargeGHAWithEastLongitude) {
  // GHA 600 with 150 E: LHA 30 (whole turns off), Asm Lo 150 E.
  const Run208 r =
      Reduce(Sight("600", "0", "20", "10", "N ", "57", "30", "40", "10", "N ", "150", "0", "E "));
  EXPECT_EQ(r.h.Refusal, "");
  EXPECT_DOUBLE_EQ(r.h.Asm.LHA, 30);
  EXPECT_EQ(r.h.Asm.AsmLo, -150);
  EXPECT_EQ(At(r.lines[2], 1, 22), "Asm Lo (+) 150\u00B000.0'E");
}

TEST(HO208, Layout) {
  // An assumed longitude of 0: a blank for the operation and the name.
  Run208 r =
      Reduce(Sight("30", "0", "20", "10", "N ", "57", "30", "40", "10", "N ", "0", "0", "W "));
  EXPECT_EQ(At(r.lines[2], 1, 21), "Asm Lo ( )   0\u00B000.0' ");
  // LHA 200: t 160, east.
  r = Reduce(AtGHA("250", "20"));
  EXPECT_EQ(r.h.MerAngle, 160);
  EXPECT_EQ(At(r.lines[4], 12, 5), "160\u00B0E");
  EXPECT_EQ(r.lines[8].substr(r.lines[8].size() - 4), "\u00B0 E");
  // Ho typed 0 and -30': "-" and 0 30.0'; a negative Hc: "-" and its magnitude.
  Inputs in = AtGHA("170", "20");
  in.DecName = numtext::Hemisphere::S;
  in.HoDeg = "0";
  in.HoMin = "-30";
  r = Reduce(in);
  EXPECT_EQ(At(r.lines[8], 1, 17), "Ho       -0\u00B030.0'");
  EXPECT_LT(r.h.Hc, 0);
  const std::string hcDeg = numtext::Format(r.h.HcDeg, "0");
  EXPECT_EQ(At(r.lines[7], 12 - numtext::Len(numtext::Str(r.h.HcDeg)), 1), "-");
  EXPECT_EQ(At(r.lines[7], 13 - numtext::Len(numtext::Str(r.h.HcDeg)),
               static_cast<int>(hcDeg.size()) + 1),
            hcDeg + "\u00B0");
  EXPECT_GT(r.h.Intercept, 0);  // Ho - Hc with both signs: toward
  EXPECT_NE(r.lines[9].find("T     Observed greater - Toward"), std::string::npos);
  // An intercept of 0: neither text.
  in = kWorked;
  in.HoMin = "36.1";
  r = Reduce(in);
  EXPECT_EQ(r.h.Intercept, 0);
  EXPECT_EQ(At(r.lines[9], 14, 8), "0.0 nm  ");
  EXPECT_EQ(r.lines[9].find("greater"), std::string::npos);
}

TEST(HO208, AzimuthPrintedToWholeDegrees) {
  // Zn 0.4 prints "000" and 359.6 prints "360": a body a little east or west of north.
  bool east = false, west = false;
  for (int lha = 1; lha < 360 && !(east && west); ++lha) {
    if (lha == 180) continue;
    const Run208 r = Reduce(Sight(std::to_string(lha), "0", "80", "0", "N ", "20", "0", "40", "0",
                                  "N ", "0", "0", "W "));
    if (r.h.ZN < 0.5) {
      EXPECT_EQ(At(r.lines[9], 91, 4), "000\u00B0");
      east = true;
    }
    if (r.h.ZN >= 359.5) {
      EXPECT_EQ(At(r.lines[9], 91, 4), "360\u00B0");
      west = true;
    }
  }
  EXPECT_TRUE(east);
  EXPECT_TRUE(west);
}

TEST(HO208, MeridianAngle90OnTheEquator) {
  // sin R comes to 1: the arcsine guard gives 90 and every figure stays finite.
  const Run208 r =
      Reduce(Sight("140", "20", "20", "10", "N ", "10", "0", "0", "10", "N ", "50", "20", "W "));
  ASSERT_EQ(r.h.Refusal, "");
  EXPECT_EQ(r.h.MerAngle, 90);
  EXPECT_NEAR(r.h.H208R * 180 / numtext::kPi, 90, 1e-9);
  EXPECT_TRUE(std::isfinite(r.h.Hc));
  EXPECT_TRUE(std::isfinite(r.h.ZN));
  EXPECT_EQ(r.lines.size(), 14u);
}

TEST(HO208, AzimuthOfABodyBelowTheHorizon) {
  // Below the celestial horizon Z' and Z'' cannot be combined by their names: Zn against the
  // triangle solved directly at the AP, for both names, both sides of the meridian, t below
  // and above 90.
  const double k = numtext::kPi / 180;
  int below = 0;
  for (int lat : {-50, -20, 0, 30, 55}) {
    for (int dec : {-40, -15, 10, 35}) {
      for (int lha = 15; lha < 360; lha += 30) {
        const Inputs in = Sight(std::to_string(lha), "0", std::to_string(std::abs(dec)), "20",
                                dec < 0 ? "S " : "N ", "10", "0", std::to_string(std::abs(lat)),
                                "0", lat < 0 ? "S " : "N ", "0", "0", "W ");
        const HO208Values h = HO208(in, DecimalDegrees(in));
        ASSERT_EQ(h.Refusal, "");
        const double p = h.Asm.AsmL * k, d = (dec < 0 ? -1 : 1) * (std::abs(dec) + 20 / 60.0) * k,
                     t = lha * k;
        const double hc =
            std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(t));
        if (hc >= 0) continue;
        ++below;
        const double zn = std::fmod(
            std::atan2(-std::cos(d) * std::sin(t),
                       std::sin(d) * std::cos(p) - std::cos(d) * std::sin(p) * std::cos(t)) /
                    k +
                360.0,
            360.0);
        EXPECT_LE(std::fabs(std::fmod(h.ZN - zn + 540.0, 360.0) - 180.0), 0.2)
            << lat << " " << dec << " " << lha;
        EXPECT_NEAR(h.Hc, hc / k, 0.2 / 60) << lat << " " << dec << " " << lha;
      }
    }
  }
  EXPECT_GT(below, 40);
  // Lat 40 N, Dec 20 10' S, LHA 120: Zn 272.6, not the 267.4 of Z' + Z''.
  Inputs in = AtGHA("170", "20");
  in.DecName = numtext::Hemisphere::S;
  const Run208 r = Reduce(in);
  EXPECT_DOUBLE_EQ(r.h.H208ZPrime, 41.9);
  EXPECT_DOUBLE_EQ(r.h.H208ZSecond, 50.7);
  EXPECT_NEAR(r.h.Z, 87.4, 1e-9);
  EXPECT_NEAR(r.h.ZN, 272.6, 1e-9);
}
