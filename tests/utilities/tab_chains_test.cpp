// The tab chains of the utility windows, in each state the student can put them in: Tab goes
// through a task's inputs as the window shows them, its option set once on the chosen option,
// the commands after their inputs and Print last; Shift+Tab the same way back.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

#include "support/program_test.h"
#include "support/tab_ring.h"
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"

using namespace wtest;

namespace {

// A state of a window: what the student does, then the chain expected from `start`.
struct ChainState {
  const char *name;
  std::function<void(QWidget &)> set;
  const char *start;
  QStringList chain;
};

class UtilityChains : public ProgramTest {
 protected:
  void SetUp() override { recordMessages(); }

  // Each state from a fresh run of the window.
  template <class F>
  void Walk(std::initializer_list<ChainState> states) {
    std::vector<ChainCase<F>> cases;
    for (const ChainState &s : states)
      cases.push_back({s.name, s.set, QStringList{s.start} + s.chain});
    WalkEachChain(cases);
  }
};

}  // namespace

TEST_F(UtilityChains, ArcTime) {
  const QStringList lmt = {"txtTime2", "txtLoDeg", "txtLoMin", "cboLo", "cmdConvert", "cmdPrint"};
  Walk<utilities::Form10>({
      {"arc to time", Clicking({}), "optArcToTime",
       QStringList{"txtDeg", "txtMin", "optLMTtoZT"} + lmt},
      {"time to arc, ZT to LMT", Clicking({"optTimeToArc", "optZTtoLMT"}), "optTimeToArc",
       QStringList{"txtTime", "optZTtoLMT"} + lmt},
  });
}

TEST_F(UtilityChains, Distances) {
  const QStringList altitude = {"optHsDMm", "txtHsDeg", "txtHsMin",
                                "txtIEdeg", "txtIEmin", "cboIE"};
  const QStringList end = {"cmdCalculate", "cmdPrint"};
  Walk<utilities::Form14>({
      {"distance to the horizon", Clicking({}), "optDistHorizon",
       QStringList{"txtHE", "cboHE"} + end},
      {"geographic range", Clicking({"optGeogRange"}), "optGeogRange",
       QStringList{"txtHE", "cboHE", "txtHO", "cboHO"} + end},
      {"object at the waterline, its top", Clicking({"optVertWaterTop"}), "optVertWaterTop",
       QStringList{"txtHO", "cboHO"} + altitude + end},
      {"waterline and sea, DMS", Clicking({"optVertWaterSea", "optHsDMS"}), "optVertWaterSea",
       QStringList{"txtHE", "cboHE", "optHsDMS", "txtHsDeg", "txtHsMin", "txtHsSec", "txtIEdeg",
                   "txtIEmin", "txtIESec", "cboIE"} +
           end},
      {"sea and top", Clicking({"optVertSeaTop"}), "optVertSeaTop",
       QStringList{"txtHE", "cboHE", "txtHO", "cboHO"} + altitude + end},
  });
}

TEST_F(UtilityChains, IncrementsAndCorrections) {
  Walk<utilities::Form19>({
      {"forward, Sun and planets",
       Clicking({}),
       "optFwd",
       {"optSunPlanets", "txtUTm", "txtUTs", "txtvd", "cmdPrint"}},
      {"back, Aries",
       Clicking({"optBack", "optAries"}),
       "optBack",
       {"optAries", "txtDeg", "txtMin", "cmdPrint"}},
      {"back, Moon",
       Clicking({"optBack", "optMoon"}),
       "optBack",
       {"optMoon", "txtDeg", "txtMin", "cmdPrint"}},
  });
}

TEST_F(UtilityChains, LengthOfADegree) {
  Walk<utilities::Form18>({{"opened", Clicking({}), "txtLDeg", {"txtLMin", "cmdPrint"}}});
}

TEST_F(UtilityChains, SightAveraging) {
  Walk<utilities::Form9>({
      {"DM.m",
       Clicking({}),
       "optHsDMm",
       {"txtTime(0)", "txtHsDeg(0)", "txtHsMin(0)", "cmdAnalyze", "cmdCalculate", "cmdClear",
        "cmdPrint"}},
      {"DMS",
       Clicking({"optHsDMS"}),
       "optHsDMS",
       {"txtTime(0)", "txtHsDeg(0)", "txtHsMin(0)", "txtHsSec(0)", "cmdAnalyze", "cmdCalculate",
        "cmdClear", "cmdPrint"}},
      // Each line opened by the one above it, its tick beside it after Analyze.
      {"three sights analysed",
       [](QWidget &w) {
         const char *lines[][3] = {
             {"120000", "45", "10.0"}, {"120100", "45", "11.0"}, {"120200", "45", "12.0"}};
         for (int i = 0; i < 3; ++i) {
           const QByteArray n = QByteArray::number(i);
           ASSERT_TRUE(typeInto(w, "txtTime(" + n + ")", lines[i][0]));
           ASSERT_TRUE(typeInto(w, "txtHsDeg(" + n + ")", lines[i][1]));
           ASSERT_TRUE(typeInto(w, "txtHsMin(" + n + ")", lines[i][2]));
         }
         click(w, "cmdAnalyze");
       },
       "optHsDMm",
       {"txtTime(0)", "txtHsDeg(0)", "txtHsMin(0)", "Check1(0)", "txtTime(1)", "txtHsDeg(1)",
        "txtHsMin(1)", "Check1(1)", "txtTime(2)", "txtHsDeg(2)", "txtHsMin(2)", "Check1(2)",
        "txtTime(3)", "txtHsDeg(3)", "txtHsMin(3)", "cmdAnalyze", "cmdCalculate", "cmdClear",
        "cmdPrint"}},
  });
}

TEST_F(UtilityChains, FavoritePlaces) {
  const QStringList list = {
      "cmdUse", "cmdRemoveLocation", "cmdSave",  "txtNewName", "txtLDeg",  "txtLMin",
      "cboL",   "txtLoDeg",          "txtLoMin", "cboLo",      "txtMinAz", "txtMaxAz"};
  Walk<utilities::Form7>({
      {"natural horizon", Clicking({}), "lstFavorites",
       list + QStringList{"optHorizonNatural", "txtZD", "cmdAddLocation"}},
      {"dip short", Clicking({"optHorizonDipShort"}), "lstFavorites",
       list +
           QStringList{"optHorizonDipShort", "txtDsDist", "cboDsUnit", "txtZD", "cmdAddLocation"}},
  });
}

// The interpolation table (its column and row arguments, then the corner values), the sum of
// two arcs, the sum of two times, the converter; then the time of day, the zone of a longitude
// down the right; Print last.
TEST_F(UtilityChains, NavigationMath) {
  // The interpolation's boxes in the order its instruction names them (K1, K2, K3, K4 down one
  // column of the grid and then the other).
  const QStringList interpolation = {"txtC2", "txtC3",          "txtR1",   "txtR2",
                                     "txtR3", "txtK1",          "txtK2",   "txtK3",
                                     "txtK4", "cmdInterpolate", "cmdClear"};
  const QStringList converter = {"txtDegDMm", "txtMinDMm",   "txtDegDMS",  "txtMinDMS",
                                 "txtSecDMS", "txtDecDegs",  "txtTimeHMS", "txtHourHMm",
                                 "txtMinHMm", "txtDecHours", "cmdConvert", "cmdClearConverter"};
  auto all = [&](const char *arc1, const char *arc2, const char *times, const char *day) {
    return interpolation +
           QStringList{"txtDeg1",
                       "txtMin1",
                       arc1,
                       "txtDeg2",
                       "txtMin2",
                       arc2,
                       "txtDeg3",
                       "txtMin3",
                       "cmdClearAddSubtract",
                       times,
                       "txtD1",
                       "txtH1",
                       "txtM1",
                       "txtS1",
                       "txtD2",
                       "txtH2",
                       "txtM2",
                       "txtS2",
                       "cmdCalculateTimes",
                       "cmdClearTimes"} +
           converter +
           QStringList{"txtTime1", "txtZDh1",         "cboZDm1",     "chkDST1",  day,
                       "txtIntD",  "txtIntH",         "txtIntM",     "txtZDh2",  "cboZDm2",
                       "chkDST2",  "cmdCalculateToD", "cmdClearToD", "txtLoDeg", "txtLoMin",
                       "cboLo",    "cmdClearTZ",      "cmdPrint"};
  };
  Walk<utilities::Form15>({
      {"every sum", Clicking({}), "txtC1", all("optAdd1", "optAdd2", "optAddTimes", "optAddToD")},
      {"every difference",
       Clicking({"optSubtract1", "optSubtract2", "optSubtractTimes", "optSubtractToD"}), "txtC1",
       all("optSubtract1", "optSubtract2", "optSubtractTimes", "optSubtractToD")},
  });
}
