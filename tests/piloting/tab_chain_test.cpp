// The piloting windows' tab chains, walked with Tab and Shift+Tab in each state the student can
// put a window in: each problem, type and bearing type, and the boxes that lock one another.
#include <QStringList>

#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>

#include "piloting/bearings_window.h"
#include "piloting/deviation_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#include "piloting_fixture.h"
#include "support/tab_ring.h"

using namespace wtest;
using namespace piloting;

namespace {

class TabChains : public PilotingWindows {
 protected:
  void SetUp() override { recordMessages(); }
};

void WalkAnEmptyChain() { WalkEachChain<Form13>({{"no chain", nullptr, {}}}); }

}  // namespace

// A case without a chain names no control to start from: the walk fails it, reading nothing.
TEST_F(TabChains, AnEmptyChainFailsTheWalk) {
  EXPECT_NONFATAL_FAILURE(WalkAnEmptyChain(), "an empty chain");
}

TEST_F(TabChains, WindAndCurrent) {
  const QStringList boxes = {"txtDC", "txtCS", "txtSet", "txtDrift", "txtDriftAngle"};
  const QStringList commands = {"cmdCalculate", "cmdClear", "cmdPrint"};
  WalkEachChain<Form13>(
      {{"first problem", nullptr, QStringList{"optCTSSOA"} + boxes + commands},
       {"second problem", [](Form13 &w) { click(w, "optCTSPLC"); },
        QStringList{"optCTSPLC"} + boxes + commands},
       {"third problem", [](Form13 &w) { click(w, "optCMGSMG"); },
        QStringList{"optCMGSMG"} + boxes + commands},
       // A drift angle opens the wind's list, beside it.
       {"leeway", [](Form13 &w) { ASSERT_TRUE(typeInto(w, "txtDriftAngle", "10")); },
        QStringList{"optCTSSOA"} + boxes + QStringList{"cboWind"} + commands}});
}

TEST_F(TabChains, SpeedTimeDistance) {
  const QStringList commands = {"cmdSpeed", "cmdTime", "cmdDistance", "cmdClear", "cmdPrint"};
  WalkEachChain<Form16>(
      {{"opened", nullptr,
        QStringList{"txtSpeed", "txtTime", "txtd", "txth", "txtM", "txtDistance"} + commands},
       // The time in minutes and the time in days, hours and minutes lock each other.
       {"minutes", [](Form16 &w) { ASSERT_TRUE(typeInto(w, "txtTime", "90")); },
        QStringList{"txtSpeed", "txtTime", "txtDistance"} + commands},
       {"hours", [](Form16 &w) { ASSERT_TRUE(typeInto(w, "txth", "2")); },
        QStringList{"txtSpeed", "txtd", "txth", "txtM", "txtDistance"} + commands}});
}

TEST_F(TabChains, Tvmdc) {
  const QStringList boxes = {"txtTrue",    "txtVariation", "txtMagnetic", "txtDeviation",
                             "txtCompass", "txtCVDeg",     "txtCVMin",    "txtCY",
                             "txtChange",  "cboIncDec",    "cboV",        "cboD",
                             "cboCV",      "txtYI"};
  WalkEachChain<Form17>(
      {{"down", nullptr, boxes + QStringList{"optDown", "cmdClear", "cmdPrint", "chkDev"}},
       {"up", [](Form17 &w) { click(w, "optUp"); },
        boxes + QStringList{"optUp", "cmdClear", "cmdPrint", "chkDev"}}});
}

// Calculate after the last box of the type (after the wind direction under the wind types); the
// types' own stops keep their places in the board's order.
TEST_F(TabChains, ManeuveringBoard) {
  const QStringList a = {"txtTime1",    "txtBearing1", "txtRange1",   "txtTime2",
                         "txtBearing2", "txtRange2",   "txtV1Course", "txtV1Speed"};
  const QStringList contact = {"txtSpeed1", "txtCourse2", "txtSpeed2", "txtBearing", "txtRange"};
  const QStringList wind = {"txtCourse", "txtSpeed", "txtWindSpeed", "txtWindDir"};
  WalkEachChain<Form20>(
      {{"type A", nullptr, a + QStringList{"cmdCalculate", "optCPATypeA", "cmdPrint", "cmdClear"}},
       {"type B", [](Form20 &w) { click(w, "optCPATypeB"); },
        QStringList{"txtCourse1"} + contact +
            QStringList{"cmdCalculate", "optCPATypeB", "cmdPrint", "cmdClear"}},
       {"intercept", [](Form20 &w) { click(w, "optIntercept"); },
        contact + QStringList{"cmdCalculate", "cmdPrint", "cmdClear", "optIntercept"}},
       {"true wind", [](Form20 &w) { click(w, "optWind"); },
        wind + QStringList{"cmdCalculate", "cmdPrint", "cmdClear", "optWind"}},
       {"apparent wind", [](Form20 &w) { click(w, "optWindApp"); },
        wind + QStringList{"cmdCalculate", "optWindApp", "cmdPrint", "cmdClear"}}});
}

// The bearing type above the bearings comes first, the course (under a type that has one)
// before the bearings, then the run; each tool's commands after its inputs; the fix's figures
// and the course made good are no stops.
TEST_F(TabChains, Bearings) {
  const QStringList run = {"txtDist",  "txtLog1",  "txtLog2",  "txtSpeed",      "txtTimeh",
                           "txtTimem", "txtTime1", "txtTime2", "cmdCalculateD", "cmdClearD"};
  const QStringList fix = {"txtL1Deg",       "txtL1Min",  "cboL1",    "txtLo1Deg", "txtLo1Min",
                           "cboLo1",         "txtBg1",    "txtL2Deg", "txtL2Min",  "cboL2",
                           "txtLo2Deg",      "txtLo2Min", "cboLo2",   "txtBg2",    "chkReciprocal",
                           "cmdCalculateF2", "cmdClearF2"};
  const QStringList cmg = {"txtB1", "txtB2",         "txtB3",     "txtI1",
                           "txtI2", "cmdCalculateC", "cmdClearC", "cmdPrint"};
  const QStringList bearings = {"txtBearing1", "txtBearing2"};
  WalkEachChain<Form21>({{"relative", nullptr, QStringList{"optRel"} + bearings + run + fix + cmg},
                         {"true", [](Form21 &w) { click(w, "optTrue"); },
                          QStringList{"optTrue", "txtCourse"} + bearings + run + fix + cmg},
                         {"magnetic", [](Form21 &w) { click(w, "optMag"); },
                          QStringList{"optMag", "txtCourse"} + bearings + run + fix + cmg},
                         {"compass", [](Form21 &w) { click(w, "optComp"); },
                          QStringList{"optComp", "txtCourse"} + bearings + run + fix + cmg},
                         // A distance locks the other run boxes.
                         {"distance", [](Form21 &w) { ASSERT_TRUE(typeInto(w, "txtDist", "3")); },
                          QStringList{"optRel"} + bearings +
                              QStringList{"txtDist", "cmdCalculateD", "cmdClearD"} + fix + cmg},
                         // The figures of a fix and of a course made good show, outside the chain.
                         {"after a fix and a course made good",
                          [](Form21 &w) {
                            for (const auto &[b, v] : {std::pair{"txtL1Deg", "40"},
                                                       {"txtL1Min", "10"},
                                                       {"txtLo1Deg", "70"},
                                                       {"txtBg1", "45"},
                                                       {"txtL2Deg", "40"},
                                                       {"txtLo2Deg", "70"},
                                                       {"txtBg2", "135"}})
                              ASSERT_TRUE(typeInto(w, b, v)) << b;
                            click(w, "cmdCalculateF2");
                            for (const auto &[b, v] : {std::pair{"txtB1", "30"},
                                                       {"txtB2", "60"},
                                                       {"txtB3", "90"},
                                                       {"txtI1", "30"},
                                                       {"txtI2", "30"}})
                              ASSERT_TRUE(typeInto(w, b, v)) << b;
                            click(w, "cmdCalculateC");
                            EXPECT_TRUE(w.txtFixL->isVisible() && !w.txtFixL->text().isEmpty());
                            EXPECT_TRUE(w.txtResultCourse->isVisible() &&
                                        !w.txtResultCourse->text().isEmpty());
                          },
                          QStringList{"optRel"} + bearings + run + fix + cmg}});
}

TEST_F(TabChains, DeviationTable) {
  QStringList rows;
  for (int i = 0; i < 8; ++i) rows << QStringLiteral("txtM(%1)").arg(i);
  WalkEachChain<Form26>({{"opened", nullptr, rows + QStringList{"cmdClear", "cmdPrint"}}});
}
