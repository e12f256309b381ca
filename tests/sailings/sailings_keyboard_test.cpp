// The sailings window and its two point windows from the keyboard: the tab chain in every state
// of the window, the student's values typed with Tab between them and the command's access key,
// and Clear But Use handing on only the destination printed on the page.
#include <QPushButton>

#include <string>
#include <vector>

#include "platform/window/form.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "support/program_test.h"
#include "support/tab_ring.h"
#include "support/window_test.h"

using namespace wtest;
using sailings::Form12;

namespace {

class SailingsKeyboard : public OneWindow<Form12> {
 protected:
  // The keys typed one by one from the box `start`: values with "\t" for Tab.
  void TypeFrom(const char *start, const char *keys) {
    ASSERT_TRUE(moveFocus(*w, start));
    typeOneByOne(*w, KeysOf(keys));
  }
  void AltC() { typeOneByOne(*w, {{Qt::Key_C, Qt::AltModifier}}); }
  QString Printed() const { return QString(surfaceOf(*w).allText()).remove(' '); }
  // The start as its boxes and lists show it.
  QStringList Start() const {
    return {w->txtL1Deg->text(),  w->txtL1Min->text(),  w->cboL1->currentText(),
            w->txtLo1Deg->text(), w->txtLo1Min->text(), w->cboLo1->currentText()};
  }
};

// A chain as one line, to read in a failure.
std::string Line(const QStringList &names) { return names.join(' ').toStdString(); }

const QStringList kL1 = {"txtL1Deg", "txtL1Min", "cboL1", "txtLo1Deg", "txtLo1Min", "cboLo1"};
const QStringList kL2 = {"txtL2Deg", "txtL2Min", "cboL2", "txtLo2Deg", "txtLo2Min", "cboLo2"};
const QStringList kRun = {"txtCourse", "txtDist", "txtSpeed", "txtTimeh", "txtTimem"};
const QStringList kMidLat = {"chkML", "txtMLDeg", "cboMLmin", "cboML"};
const QStringList kPriorFix = {"txtFix1LD",  "txtFix1LM",  "cboFix1L",
                               "txtFix1LoD", "txtFix1LoM", "cboFix1Lo"};
const QStringList kLimit = {"txtL3Deg", "txtL3Min", "cboL3"};

}  // namespace

// From L1 round the window and back, forward and backward, in each state a student can put it
// in (each from a fresh run): the start, then what the task reads, its commands, the options and
// Print, and last the logs and clock times. A closed, hidden or disabled control is no stop.
TEST_F(SailingsKeyboard, TheTabChainFollowsTheWindowInEveryState) {
  WalkEachChain<Form12>({
      {"opening: mid-latitude, course and distance", nullptr,
       kL1 + kL2 + kMidLat +
           QStringList{"cmdCalculate", "cmdClearAll", "cmdClearSwap", "optMidLat", "optCD",
                       "cmdPrint"}},
      {"mid-latitude, destination", Clicking({"optL2Lo2"}),
       kL1 + kRun + kMidLat +
           QStringList{"cmdCalculate", "cmdTraverse", "cmdClearAll", "optMidLat", "optL2Lo2",
                       "cmdPrint", "txtLog1", "txtLog2", "txtTime1", "txtTime2"}},
      {"mid-latitude, set and drift: the run time after the fix", Clicking({"optSD"}),
       kL1 + kL2 + QStringList{"txtTimeh", "txtTimem", "chkDriftAngle"} + kMidLat +
           QStringList{"cmdCalculate", "cmdClearAll", "optMidLat", "optSD", "cmdPrint", "txtTime1",
                       "txtTime2"}},
      {"set and drift with a prior fix", Clicking({"optSD", "chkDriftAngle"}),
       kL1 + kL2 + QStringList{"txtTimeh", "txtTimem", "chkDriftAngle"} + kPriorFix + kMidLat +
           QStringList{"cmdCalculate", "cmdClearAll", "optMidLat", "optSD", "cmdPrint", "txtTime1",
                       "txtTime2"}},
      {"Mercator, set and drift, then destination: the run boxes together again",
       Clicking({"optMercatorE", "optSD", "optL2Lo2"}),
       kL1 + kRun +
           QStringList{"cmdCalculate", "cmdClearAll", "optMercatorE", "optL2Lo2", "cmdPrint",
                       "txtLog1", "txtLog2", "txtTime1", "txtTime2"}},
      {"accurate rhumb line, course and distance", Clicking({"optAccurateRhumb"}),
       kL1 + kL2 +
           QStringList{"cmdCalculate", "cmdClearAll", "cmdClearSwap", "optAccurateRhumb", "optCD",
                       "cmdPrint"}},
      {"great circle, initial course and distance", Clicking({"optGreatCircle"}),
       kL1 + kL2 +
           QStringList{"chkComposite", "cmdCalculate", "cmdClearAll", "cmdClearSwap",
                       "optGreatCircle", "optICD", "cmdPrint"}},
      {"composite, method 1", Clicking({"optGreatCircle", "chkComposite", "optMethod1"}),
       kL1 + kL2 + QStringList{"chkComposite", "optMethod1"} + kLimit +
           QStringList{"cmdCalculate", "cmdClearAll", "cmdClearSwap", "optGreatCircle", "optICD",
                       "cmdPrint"}},
      {"composite, method 2", Clicking({"optGreatCircle", "chkComposite", "optMethod2"}),
       kL1 + kL2 + QStringList{"chkComposite", "optMethod2"} + kLimit +
           QStringList{"cmdCalculate", "cmdClearAll", "cmdClearSwap", "optGreatCircle", "optICD",
                       "cmdPrint"}},
      {"great circle, destination", Clicking({"optGreatCircle", "optL2Lo2GC"}),
       kL1 + QStringList{"txtCourse", "txtDist", "cmdCalculate", "cmdClearAll", "optGreatCircle",
                         "optL2Lo2GC", "cmdPrint"}},
  });
}

// The run boxes closed by a distance typed (the speed and the run time) are passed over; the
// window opens in L1.
TEST_F(SailingsKeyboard, TheWindowOpensInL1AndTabPassesTheClosedRunBoxes) {
  EXPECT_EQ(focused(), w->txtL1Deg);
  click(*w, "optL2Lo2");
  ASSERT_TRUE(typeInto(*w, "txtDist", "88"));
  EXPECT_EQ(Line(tabChain(*w, "txtL1Deg").mid(5, 5)), "txtCourse txtDist chkML txtMLDeg cboMLmin");
}

// Value, Tab, value as the student types them, then the access key of Calculate: each value
// lands in the box the window shows next and the figure printed is worked from it.
TEST_F(SailingsKeyboard, ValuesTypedWithTabAreWorked) {
  struct Case {
    const char *what;
    std::vector<const char *> clicks;
    const char *keys;  // from L1 degrees
    QStringList printed;
  };
  const Case cases[] = {
      {"rhumb-line destination",
       {"optL2Lo2"},
       "51\t50\t\t6\t0\t\t215\t88",
       {"L250°37.9'N", "Lo27°20.6'W"}},
      {"great-circle destination",
       {"optGreatCircle", "optL2Lo2GC"},
       "51\t50\t\t6\t0\t\t215\t88",
       {"L250°37.5'N", "Lo27°19.6'W"}},
      {"set and drift, the run time typed after the fix",
       {"optSD"},
       "40\t00\t\t70\t00\t\t40\t10\t\t69\t50\t\t5\t0",
       {"Set037.42°True=>037°True", "TotalDrift12.6nm", "Drift2.5kn"}},
      {"composite, the limit typed after the destination",
       {"optGreatCircle", "chkComposite", "optMethod1"},
       "35\t00\t\t140\t00\t\t40\t00\t\t120\t00\te\t\t\t45",
       {"Routereacheslatitudelimitat160°42.9'W", "Totalcompositesailingdistance4583.7nm"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    restartRun();
    w = &showWindow<Form12>();
    for (const char *name : c.clicks) click(*w, name);
    clearMessages();
    TypeFrom("txtL1Deg", c.keys);
    AltC();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    for (const QString &figure : c.printed)
      EXPECT_TRUE(Printed().contains(figure)) << figure.toStdString() << "\n"
                                              << surfaceOf(*w).allText().toStdString();
  }
}

// The two point windows, opened on a route: the rhumb line's as its table numbers it (the
// position, then Print, Calculate and Clear), the great circle's longitude, its command and Print.
TEST_F(SailingsKeyboard, ThePointWindowsTabChains) {
  TypeFrom("txtL1Deg", "40\t\t\t70\t\t\t41\t\t\t69");
  AltC();
  click(*w, "cmdRhumbPoints");
  auto *rhumb = platform::IfOpen<sailings::frmPointsOnRhumb>();
  ASSERT_TRUE(rhumb);
  showForTest(*rhumb);
  const QStringList rhumbChain = {"txtLMin", "cboL",     "txtLoDeg",     "txtLoMin",
                                  "cboLo",   "cmdPrint", "cmdCalculate", "cmdClear"};
  ExpectTabRing(*rhumb, "txtLDeg", rhumbChain);

  showForTest(*w);
  click(*w, "optGreatCircle");
  click(*w, "cmdPoints");
  auto *gc = platform::IfOpen<sailings::frmPointsOnGCR>();
  ASSERT_TRUE(gc);
  showForTest(*gc);
  const QStringList gcChain = {"txtLoPointMin", "cboLoPoint", "cmdWaypoint", "cmdPrint"};
  ExpectTabRing(*gc, "txtLoPointDeg", gcChain);
}

// Under Destination L and Lo, Clear But Use hands on the destination printed on the page and
// nothing else: the new start is the one the student would type from the page, and with no
// answer on the page the button is closed and the start stays as typed.
TEST_F(SailingsKeyboard, ClearButUseHandsOnOnlyTheDestinationOnThePage) {
  const QStringList typed = {"10", "", "N ", "20", "", "W "};
  const QStringList printed = {"11", "10.7", "N ", "18", "48.1", "W "};
  const auto destination = [this](const char *course) {
    click(*w, "optL2Lo2");
    click(*w, "cmdClearAll");
    TypeFrom("txtL1Deg", "10\t\t\t20\t\t\t");
    typeOneByOne(*w, KeysOf(course));
    typeOneByOne(*w, KeysOf("\t100"));
  };
  // Worked and on the page: handed on as printed.
  destination("45");
  AltC();
  ASSERT_TRUE(Printed().contains("11°10.7'N")) << surfaceOf(*w).allText().toStdString();
  EXPECT_TRUE(w->cmdClearSwap->isEnabled());
  click(*w, "cmdClearSwap");
  EXPECT_EQ(Start(), printed);

  // The answer taken off the page by a new course: nothing to hand on.
  destination("45");
  AltC();
  ASSERT_TRUE(typeInto(*w, "txtCourse", "90"));
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_FALSE(w->cmdClearSwap->isEnabled());
  typeOneByOne(*w, {{Qt::Key_U, Qt::AltModifier}});
  EXPECT_EQ(Start(), typed);
  // A change of sailing that works the route again prints it again.
  click(*w, "optMercatorE");
  EXPECT_TRUE(w->cmdClearSwap->isEnabled());

  // A window reopened after its destination was worked, and a fresh window.
  destination("45");
  AltC();
  w->close();
  w = &showWindow<Form12>();
  destination("45");
  EXPECT_FALSE(w->cmdClearSwap->isEnabled());
  restartRun();
  w = &showWindow<Form12>();
  destination("45");
  EXPECT_FALSE(w->cmdClearSwap->isEnabled());
  typeOneByOne(*w, {{Qt::Key_U, Qt::AltModifier}});
  EXPECT_EQ(Start(), typed);
  EXPECT_EQ(w->txtCourse->text(), "45");

  // Under Course and Distance the typed second position is handed on, with or without a result.
  click(*w, "optCD");
  EXPECT_TRUE(w->cmdClearSwap->isEnabled());
  TypeFrom("txtL2Deg", "30\t5\t\t40");
  click(*w, "cmdClearSwap");
  EXPECT_EQ(Start(), (QStringList{"30", "5", "N ", "40", "", "W "}));
}
