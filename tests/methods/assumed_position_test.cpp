#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "methods/core/assumed_position.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "test_util.h"

using namespace methods;

TEST(AssumedPosition, WorkedExampleNorthWest) {
  // AP 40 N 50 W; DR 40 12.0 N 50 18.0 W; Zn 45; Hc 30 00.0; Ho 30 10 (a = +10).
  const APEP ap = APEPNASR(40, 50, 45, 10);
  EXPECT_NEAR(ap.DLat, 0.11785, 5e-6);
  EXPECT_EQ(ap.APEPLParts.deg, 40);
  EXPECT_NEAR(ap.APEPLParts.min, 7.1, 0.05);
  EXPECT_EQ(ap.APEPLoParts.deg, 49);
  EXPECT_NEAR(ap.APEPLoParts.min, 50.8, 0.05);

  const DRLOP k = KPLOPNASR(40.2, 50.3, 40, 50, 45, 30, 30, 10);
  EXPECT_NEAR(k.DRAPDLat, 12.0, 1e-4);
  EXPECT_NEAR(k.DRAPDep, 13.75, 0.005);
  EXPECT_NEAR(k.DRAPLatPart, 8.49, 0.005);
  EXPECT_NEAR(k.DRAPDepPart, -9.72, 0.005);
  EXPECT_NEAR(k.HcAtDR, 1798.77, 0.01);
  EXPECT_FLOAT_EQ(k.DRLOPDistance, -11.2f);

  const EPOnLOP ep = EPNASR(40.2, 50.3, 45, k.DRLOPDistance);
  EXPECT_EQ(ep.EPLParts.deg, 40);
  EXPECT_EQ(numtext::Format(ep.EPLParts.min, "00.0"), "19.9");
  EXPECT_EQ(ep.EPLoParts.deg, 50);
  EXPECT_EQ(numtext::Format(ep.EPLoParts.min, "00.0"), "07.6");

  Sheet w;
  ClosingLines(w, ap, k, ep);
  const auto lines = w.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(34, ' ') + "AP/EP L 40\u00B007.1'N   AP/EP Lo 49\u00B050.8'W");
  EXPECT_EQ(lines[1], std::string(34, ' ') + "DR-LOP Distance 11.2 nm T");
  EXPECT_EQ(lines[2], std::string(34, ' ') + "   EP L 40\u00B019.9'N      EP Lo 50\u00B007.6'W");
}

TEST(AssumedPosition, EastMirrorsWest) {
  const DRLOP west = KPLOPNASR(40.2, 50.3, 40, 50, 45, 30, 30, 10);
  const DRLOP east = KPLOPNASR(40.2, -50.3, 40, -50, 45, 30, 30, 10);
  EXPECT_FLOAT_EQ(east.DRAPDep, west.DRAPDep);
}

TEST(AssumedPosition, SpecialRuns) {
  // Zn 90: the AP/EP stays on the assumed parallel.
  const APEP e = APEPNASR(40, 50, 90, 10);
  EXPECT_EQ(e.MercQ, std::cos(40 * numtext::kPi / 180));
  EXPECT_EQ(e.APEPL, 40);
  // Westward across 180 from 179 W: folded to the east side.
  const APEP w = APEPNASR(0, 179, 270, 90);
  EXPECT_LT(w.APEPLo, 0);
  EXPECT_NEAR(w.APEPLo, -179.5, 1e-5);
  // 40 59.96' is printed 41 00.0'.
  EXPECT_EQ(numtext::SplitMagnitudeUnrounded(40 + 59.96 / 60).deg, 41);
  // The DR at the AP: both parts 0, the distance is minus the intercept.
  const DRLOP k = KPLOPNASR(40, 50, 40, 50, 45, 30, 30, 10);
  EXPECT_EQ(k.DRAPLatPart, 0);
  EXPECT_FLOAT_EQ(k.DRLOPDistance, -10.0f);
  // A distance of exactly 0 ends its line with a blank.
  Sheet s;
  ClosingLines(s, e, KPLOPNASR(40, 50, 40, 50, 45, 30, 30, 0), EPNASR(40, 50, 45, 0));
  EXPECT_EQ(s.Lines()[1], std::string(34, ' ') + "DR-LOP Distance 0.0 nm  ");
  // Beyond the pole: reported, not computed.
  EXPECT_EQ(APEPNASR(89, 0, 0, 120).Status, EPStatus::BeyondPole);
  EXPECT_EQ(EPNASR(90, 10, 0, 5).Status, EPStatus::AtPole);
  // The EP's own run: a DR-LOP distance that carries the plane sailing to the pole or past it
  // (away from a body to the south of 89 N, toward one to the north of 80 S), and one that
  // stops just short.
  EXPECT_EQ(EPNASR(89, 10, 180, 60).Status, EPStatus::BeyondPole);
  EXPECT_EQ(EPNASR(-80, 10, 0, 600).Status, EPStatus::BeyondPole);
  const EPOnLOP shortOfPole = EPNASR(89, 10, 180, 59.9f);
  EXPECT_EQ(shortOfPole.Status, EPStatus::Computed);
  EXPECT_NEAR(shortOfPole.EPL, 89 + 59.9 / 60, 1e-6);
}

TEST(AssumedPosition, AssumedStep) {
  struct Case {
    const char *ghaDeg, *ghaMin, *lDeg, *lMin, *lName, *loDeg, *loMin, *loName;
    double asmLHA, asmLo;
    float asmLoMin;
    double asmL;
  } cases[] = {
      {"20", "10", "40", "12", "N ", "50", "18", "W ", 330, 50 + 10.0 / 60, 10, 40},
      {"20", "10", "33", "30", "S ", "50", "18", "E ", 70, -(49 + 50.0 / 60), 50, -33},
      {"20", "10", "33", "30", "N ", "50", "18", "E ", 70, -(49 + 50.0 / 60), 50, 34},
      {"600", "0", "10", "0", "N ", "150", "0", "E ", 30, -150, 0, 10},  // GHA above 360
      // A DR west of Greenwich by less than the rounding of the LHA: the AP lies east.
      {"9", "50", "10", "0", "N ", "0", "20", "W ", 10, -10.0 / 60, 10, 10},
      {"700", "0", "10", "0", "N ", "20", "0", "E ", 0, -20, 0, 10},
  };
  for (const Case &c : cases) {
    const Inputs in = Sight(c.ghaDeg, c.ghaMin, "", "", "N ", "", "", c.lDeg, c.lMin, c.lName,
                            c.loDeg, c.loMin, c.loName);
    const AssumedPosition a = AssumedPositionStep(in, DecimalDegrees(in));
    EXPECT_EQ(a.AsmLHA, c.asmLHA) << c.ghaDeg << c.loName;
    EXPECT_NEAR(a.AsmLo, c.asmLo, 1e-12) << c.ghaDeg << c.loName;
    EXPECT_EQ(a.AsmLoMin, c.asmLoMin) << c.ghaDeg << c.loName;
    EXPECT_EQ(a.AsmL, c.asmL) << c.ghaDeg << c.lName;
  }
}

// The printed Asm Lo of the methods that keep the typed GHA minutes: minutes of 60 less typed
// hundredths (or of 60 exactly) that print as 60.0 are the next degree. Each against the
// assumed longitude worked here in hundredths of a minute: Asm LHA less the GHA (east) or the
// GHA less Asm LHA (west), rounded half up to 0.1'.
TEST(AssumedPosition, TypedMinutesThatPrintAsSixtyCarry) {
  struct Case {
    const char *ghaDeg, *ghaMin, *loDeg, *loName;
    long long ghaHundredths;
  } cases[] = {
      {"100", "0.04", "80", "E ", 100 * 6000 + 4},  // 79°59.96' E prints 80°00.0' E
      {"100", ".03", "80", "E ", 100 * 6000 + 3},     {"100", "0", "80", "E ", 100 * 6000},
      {"100", "0.06", "80", "E ", 100 * 6000 + 6},  // 79°59.94' E stays 79°59.9' E
      {"100", "59.9", "20", "W ", 100 * 6000 + 5990},
  };
  for (const Case &c : cases) {
    for (const AssumedRules rules :
         {AssumedRules::Tables, AssumedRules::Weems, AssumedRules::HO208}) {
      const Inputs in =
          Sight(c.ghaDeg, c.ghaMin, "", "", "N ", "", "", "40", "0", "N ", c.loDeg, "0", c.loName);
      const AssumedPosition a = AssumedPositionTyped(in, DecimalDegrees(in), rules);
      const long long lhaHundredths = static_cast<long long>(a.AsmLHA) * 6000;
      long long lo =
          c.loName[0] == 'E' ? lhaHundredths - c.ghaHundredths : c.ghaHundredths - lhaHundredths;
      lo = ((lo % (360 * 6000)) + 360 * 6000) % (360 * 6000);
      const long long tenths = (lo + 5) / 10;
      Sheet s;
      AsmLoLine(s, 18, a);
      char expected[64];
      std::snprintf(expected, sizeof expected, "%lld\u00B0%02lld.%lld'%s", tenths / 600,
                    tenths % 600 / 10, tenths % 10, c.loName[0] == 'E' ? "E" : "W");
      EXPECT_NE(s.Lines()[0].find(expected), std::string::npos)
          << c.ghaMin << " " << c.loName << ": " << s.Lines()[0] << " / " << expected;
      EXPECT_EQ(s.Lines()[0].find("\u00B060"), std::string::npos) << s.Lines()[0];
    }
  }
}
