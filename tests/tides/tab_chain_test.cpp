// The tide, current and clearance windows' tab chains, walked with Tab and Shift+Tab under each
// method and with the current window's choice boxes shown.
#include <QStringList>

#include <utility>
#include <vector>

#include "support/program_test.h"
#include "support/tab_ring.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

using namespace wtest;
using namespace tides;

namespace {

// Fixture for walking each tide window's tab chain; every test starts with messages recorded, so
// any message raised while a window is driven is captured for messages().
class TabChains : public ProgramTest {
 protected:
  void SetUp() override { recordMessages(); }
};

}  // namespace

// The tide window's chain runs through the data boxes and buttons first, then the method's option
// button, and ends at cmdVertical.
TEST_F(TabChains, Tides) {
  // Boxes common to every method, in tab order; each case appends only the checked option button,
  // since Qt tabs into an exclusive group at its checked member only.
  const QStringList boxes = {"txtLocation",    "txtLocNo",      "txtDesTime",     "cboDay",
                             "txtYear",        "cboMonth",      "txtRefSta",      "txtTimeHigh",
                             "txtHtHigh",      "txtTimeLow",    "txtHtLow",       "txtTab2HighHour",
                             "txtTab2HighMin", "txtTab2HtHigh", "txtTab2LowHour", "txtTab2LowMin",
                             "txtTab2HtLow",   "cmdTides",      "cmdPrint",       "cmdClear"};
  // Each entry names a state, a setup run on the window before walking (nullptr walks it as
  // opened, with optCalc checked), and the expected chain.
  WalkEachChain<Form23>({{"calculation", nullptr, boxes + QStringList{"optCalc", "cmdVertical"}},
                         {"Table 3", [](Form23 &w) { click(w, "optTable3"); },
                          boxes + QStringList{"optTable3", "cmdVertical"}},
                         {"rule", [](Form23 &w) { click(w, "optRule"); },
                          boxes + QStringList{"optRule", "cmdVertical"}},
                         {"alternate rule", [](Form23 &w) { click(w, "optAltRule"); },
                          boxes + QStringList{"optAltRule", "cmdVertical"}}});
}

TEST_F(TabChains, Currents) {
  // Unlike the tide window, this chain starts at the option button and runs from the command
  // buttons back through the Table 1 and Table 2 boxes.
  const QStringList boxes = {"cmdClear",
                             "cmdPrint",
                             "cmdCurrents",
                             "txtRefSta",
                             "cboMonth",
                             "txtYear",
                             "cboDay",
                             "txtDesTime",
                             "txtLocNo",
                             "txtLocation",
                             "txtTimeSlackBeforeFlood",
                             "txtSetFlood",
                             "txtTimeFlood",
                             "txtVelFlood",
                             "txtTimeSlackBeforeEbb",
                             "txtSetEbb",
                             "txtTimeEbb",
                             "txtVelEbb",
                             "txtTab2SlackFHour",
                             "txtTab2SlackFMin",
                             "txtTab2FloodHour",
                             "txtTab2FloodMin",
                             "txtTab2FloodMult",
                             "txtTab2SlackEHour",
                             "txtTab2SlackEMin",
                             "txtTab2EbbHour",
                             "txtTab2EbbMin",
                             "txtTab2EbbMult"};
  WalkEachChain<Form24>(
      {{"calculation", nullptr, QStringList{"optCalc"} + boxes},
       {"Table 3A", [](Form24 &w) { click(w, "optA"); }, QStringList{"optA"} + boxes},
       {"Table 3B", [](Form24 &w) { click(w, "optB"); }, QStringList{"optB"} + boxes},
       {"50-90 rule", [](Form24 &w) { click(w, "optRule"); }, QStringList{"optRule"} + boxes},
       // Both slacks and maxima typed: the window waits with the four choice boxes offered, last.
       {"waiting for the choice",
        [](Form24 &w) {
          // Both slacks, both maxima and their velocities, as in the current tests' usual day; a
          // failed ASSERT_TRUE here returns only from this lambda.
          for (const auto &[b, v] : {std::pair{"txtDesTime", "1340"},
                                     {"txtTimeSlackBeforeFlood", "0600"},
                                     {"txtSetFlood", "45"},
                                     {"txtTimeFlood", "0900"},
                                     {"txtVelFlood", "2.0"},
                                     {"txtTimeSlackBeforeEbb", "1200"},
                                     {"txtSetEbb", "225"},
                                     {"txtTimeEbb", "1500"},
                                     {"txtVelEbb", "1.8"},
                                     {"txtTab2FloodMult", "0.6"}})
            ASSERT_TRUE(typeInto(w, b, v)) << b;
          // With both pairs filled in, the run cannot pick a slack and maximum by itself, so it
          // stops and waits.
          click(w, "cmdCurrents");
          EXPECT_TRUE(w.WaitingForChoice());
          // Focus goes to optCalc, the first name in the expected chain, before the walk starts.
          ASSERT_TRUE(moveFocus(w, "optCalc"));
        },
        QStringList{"optCalc"} + boxes + QStringList{"chkSBF", "chkF", "chkSBE", "chkE"}}});
}

// The clearance window has no method choice, so its chain is walked in one state: as opened.
TEST_F(TabChains, Clearances) {
  WalkEachChain<Form25>({{"opened",
                          nullptr,
                          {"txtHeight", "txtCH", "txtMTR", "txtMTL", "txtBH", "txtCD", "txtDraft",
                           "cmdCalcVert", "cmdClear", "cmdPrint"}}});
}
