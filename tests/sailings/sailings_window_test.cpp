// The sailings window as the student uses it: choosing the sailing and the function, typing a
// route, Calculate and the printed results, the two Clear commands, the route-point buttons and
// the input boxes' ranges, locks and mutual closing.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "platform/input/colours.h"
#include "platform/window/form.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "sailings_fixture.h"
#include "shell/main_menu.h"
#include "support/each_window.h"
#include "support/ink.h"
#include "support/list_face.h"
#include "support/program_test.h"
#include "support/window_test.h"

using namespace wtest;
using sailings::Form12;

namespace {

using RhumbPoints = sailings::frmPointsOnRhumb;

class SailingsWindow : public OneWindow<Form12> {
 protected:
  void TypeStart(const char *lat, const char *latMin, const char *ns, const char *lo,
                 const char *loMin, const char *ew) {
    ASSERT_TRUE(typeInto(*w, "txtL1Deg", lat));
    if (*latMin) {
      ASSERT_TRUE(typeInto(*w, "txtL1Min", latMin));
    }
    choose(*w, "cboL1", ns);
    ASSERT_TRUE(typeInto(*w, "txtLo1Deg", lo));
    if (*loMin) {
      ASSERT_TRUE(typeInto(*w, "txtLo1Min", loMin));
    }
    choose(*w, "cboLo1", ew);
  }
  void TypeSecond(const char *lat, const char *latMin, const char *ns, const char *lo,
                  const char *loMin, const char *ew) {
    ASSERT_TRUE(typeInto(*w, "txtL2Deg", lat));
    if (*latMin) {
      ASSERT_TRUE(typeInto(*w, "txtL2Min", latMin));
    }
    choose(*w, "cboL2", ns);
    ASSERT_TRUE(typeInto(*w, "txtLo2Deg", lo));
    if (*loMin) {
      ASSERT_TRUE(typeInto(*w, "txtLo2Min", loMin));
    }
    choose(*w, "cboLo2", ew);
  }
  QString Printed() const { return surfaceOf(*w).allText(); }
  // A printed line without its blanks (the window's font is proportional, so the blanks
  // between texts depend on their widths).
  static QString Packed(const QString &line) { return QString(line).remove(' '); }
  std::vector<platform::InputBox *> AllBoxes() const {
    return {w->txtL1Deg,  w->txtL1Min,  w->txtLo1Deg,  w->txtLo1Min,  w->txtL2Deg, w->txtL2Min,
            w->txtLo2Deg, w->txtLo2Min, w->txtCourse,  w->txtDist,    w->txtLog1,  w->txtLog2,
            w->txtSpeed,  w->txtTime1,  w->txtTime2,   w->txtTimeh,   w->txtTimem, w->txtMLDeg,
            w->txtFix1LD, w->txtFix1LM, w->txtFix1LoD, w->txtFix1LoM, w->txtL3Deg, w->txtL3Min};
  }
};

TEST_F(SailingsWindow, OpensOnMidLatitudeCourseAndDistance) {
  EXPECT_EQ(w->windowTitle(), "The Sailings");
  EXPECT_EQ(w->size(), QSize(550, 489));
  EXPECT_TRUE(w->optMidLat->isChecked());
  EXPECT_TRUE(w->optCD->isChecked());
  EXPECT_TRUE(w->frameCalculate->isVisible());
  EXPECT_FALSE(w->frameCalculateGC->isVisible());
  EXPECT_EQ(w->cboL1->currentText(), "N ");
  EXPECT_EQ(w->cboLo2->currentText(), "W ");
  EXPECT_EQ(w->cboFix1Lo->currentText(), "W");
  EXPECT_EQ(w->cboMLmin->currentText(), "");
  EXPECT_TRUE(w->chkML->isVisible());
  EXPECT_FALSE(w->chkML->isChecked());
  EXPECT_TRUE(w->cmdRhumbPoints->isVisible());
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  EXPECT_FALSE(w->cmdPoints->isVisible());
  EXPECT_FALSE(w->cmdTraverse->isVisible());
  EXPECT_FALSE(w->chkComposite->isVisible());
  EXPECT_FALSE(w->chkDriftAngle->isVisible());
  EXPECT_FALSE(w->txtFix1LD->isVisible());
  EXPECT_FALSE(w->txtCourse->isVisible());
  EXPECT_TRUE(w->txtL2Deg->isVisible());
  for (platform::InputBox *b : AllBoxes()) EXPECT_TRUE(b->text().isEmpty());
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtL1Deg->toolTip(), "Range 0 to 84");
  for (const char *log : {"txtLog1", "txtLog2"}) {
    EXPECT_EQ(box(*w, log)->toolTip(), "Range 0 to 9999.9");
  }
  EXPECT_EQ(w->txtDist->toolTip(), "Range 0 to 10800");
  EXPECT_EQ(w->txtCourse->toolTip(), "Range 0 to 359.9");
  EXPECT_EQ(w->txtSpeed->toolTip(), "Range 0 to 99.9");
  EXPECT_EQ(w->cmdTraverse->text(), "Calculate with \"Simplified &Traverse Table\"");
}

TEST_F(SailingsWindow, CourseAndDistanceIsPrintedBelowTheInputs) {
  TypeStart("30", "", "N ", "10", "", "E ");
  TypeSecond("35", "", "N ", "15", "", "E ");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  const QStringList lines = surfaceLines(*w);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains("Course")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith("040.10° True => 040° True")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith("392.5 nm"));
  // Results start just below the rule under the inputs.
  EXPECT_NEAR(surfaceOf(*w).texts().front().pixel.y(), 4600 / 15.0, 0.5);
  EXPECT_NEAR(w->data().Line().course, 40.1, 1e-12);
  EXPECT_DOUBLE_EQ(w->data().Line().distance, 392.5);
  EXPECT_TRUE(w->cmdRhumbPoints->isEnabled());
}

TEST_F(SailingsWindow, ChangingTheSailingKeepsTheInputsAndRecalculates) {
  click(*w, "optMercatorE");
  TypeStart("30", "", "N ", "10", "", "E ");
  TypeSecond("35", "", "N ", "15", "", "E ");
  click(*w, "cmdCalculate");
  const double wgs72 = w->data().State.Meridional.destination;
  click(*w, "optMercatorS");
  EXPECT_EQ(w->txtL2Deg->text(), "35");
  EXPECT_NE(w->data().State.Meridional.destination, wgs72);
  EXPECT_TRUE(Printed().contains("M1"));
  EXPECT_FALSE(w->chkML->isVisible());
  EXPECT_EQ(w->txtL1Deg->toolTip(), "Range 0 to 89");
  // With no positions nothing is recalculated.
  click(*w, "cmdClearAll");
  click(*w, "optAccurateRhumb");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SailingsWindow, ChangingTheFunctionEmptiesEveryInput) {
  TypeStart("30", "", "S ", "10", "", "E ");
  TypeSecond("35", "", "N ", "15", "", "E ");
  click(*w, "cmdCalculate");
  click(*w, "optSD");
  for (platform::InputBox *b : AllBoxes()) EXPECT_TRUE(b->text().isEmpty());
  EXPECT_EQ(w->cboL1->currentText(), "N ");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(w->lblDRL->isVisible());
  EXPECT_TRUE(w->lblFixLo->isVisible());
  EXPECT_TRUE(w->chkDriftAngle->isVisible());
  EXPECT_FALSE(w->cmdClearSwap->isVisible());
  EXPECT_TRUE(w->txtTime1->isVisible());
  EXPECT_FALSE(w->txtDist->isVisible());
  click(*w, "chkDriftAngle");
  EXPECT_TRUE(w->txtFix1LoD->isVisible());
  click(*w, "optL2Lo2");
  EXPECT_TRUE(w->cmdTraverse->isVisible());
  EXPECT_FALSE(w->txtL2Deg->isVisible());
  EXPECT_FALSE(w->txtFix1LoD->isVisible());
  EXPECT_FALSE(w->chkDriftAngle->isChecked());
  click(*w, "optMercatorS");
  EXPECT_FALSE(w->cmdTraverse->isVisible());
  click(*w, "optMidLat");
  EXPECT_TRUE(w->cmdTraverse->isVisible());
}

TEST_F(SailingsWindow, SetAndDriftWithAPriorFix) {
  click(*w, "optSD");
  TypeStart("31", "", "N ", "40", "", "W ");
  TypeSecond("31", "", "N ", "39", "50", "W ");
  click(*w, "chkDriftAngle");
  ASSERT_TRUE(typeInto(*w, "txtFix1LD", "30"));
  ASSERT_TRUE(typeInto(*w, "txtFix1LoD", "40"));
  ASSERT_TRUE(typeInto(*w, "txtTime1", "0800"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "1000"));
  click(*w, "cmdCalculate");
  const QString text = Printed();
  EXPECT_TRUE(text.contains("8° to starboard")) << text.toStdString();
  EXPECT_TRUE(text.contains("Speed Made Good (SMG)")) << text.toStdString();
  EXPECT_TRUE(Packed(text).contains("SpeedMadeGood(SMG)30.3kn")) << text.toStdString();
  EXPECT_TRUE(w->txtTimeh->text().isEmpty());
  EXPECT_FALSE(w->txtTimeh->isEnabled());  // the clock times closed the run time
}

TEST_F(SailingsWindow, DestinationAndTheTraverseTable) {
  click(*w, "optL2Lo2");
  TypeStart("40", "00.0", "N ", "70", "00.0", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "100"));
  EXPECT_FALSE(w->txtSpeed->isEnabled());
  EXPECT_EQ(w->txtLog1->backColor(), platform::InactiveBackColor());
  click(*w, "cmdTraverse");
  const QStringList lines = surfaceLines(*w);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(Packed(lines[4]), "5.L2=41°10'N");
  EXPECT_EQ(Packed(lines[9]),
            "Answer:ArrivalPosition=L241°10'NLo268°32'WbySimplifiedTraverseTable");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(surfaceLines(*w)[0].endsWith("41°10.7'N")) << surfaceLines(*w)[0].toStdString();
}

// The course typed 353.6: C and its complement as the student works them, 6.4 and 83.6.
TEST_F(SailingsWindow, TraverseTableCourseAngleAsTyped) {
  click(*w, "optL2Lo2");
  TypeStart("40", "00.0", "N ", "70", "00.0", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "353.6"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "100"));
  click(*w, "cmdTraverse");
  const QStringList lines = surfaceLines(*w);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_TRUE(Packed(lines[0]).startsWith("1.C=N6.4°Wfactor(C)")) << lines[0].toStdString();
  EXPECT_TRUE(Packed(lines[1]).startsWith("2.ComplementC=83.6°factor(CompC)"))
      << lines[1].toStdString();
}

TEST_F(SailingsWindow, ClearButUseTheDestinationAsTheNewStart) {
  click(*w, "optL2Lo2");
  TypeStart("11", "", "S ", "45", "", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "180"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "65.3"));
  click(*w, "cmdCalculate");
  ASSERT_TRUE(surfaceLines(*w)[0].endsWith("12°05.3'S")) << surfaceLines(*w)[0].toStdString();
  click(*w, "cmdClearSwap");
  EXPECT_EQ(w->txtL1Deg->text(), "12");
  EXPECT_EQ(w->txtL1Min->text(), "05.3");
  EXPECT_EQ(w->txtLo1Deg->text(), "45");
  EXPECT_EQ(w->txtLo1Min->text(), "00.0");
  EXPECT_EQ(w->cboL1->currentText(), "S ");
  EXPECT_EQ(w->cboLo1->currentText(), "W ");
  EXPECT_TRUE(w->txtCourse->text().isEmpty());
  EXPECT_TRUE(w->txtDist->text().isEmpty());
  EXPECT_TRUE(surfaceOf(*w).empty());
}

// A destination printed as 0°00.5' keeps its hemisphere in the new start.
TEST_F(SailingsWindow, ClearButUseKeepsTheHemisphereOfANearZeroDestination) {
  click(*w, "optL2Lo2");
  struct Case {
    const char *l1, *lo1, *ew1, *course, *dist, *ns, *ew;
  };
  const Case cases[] = {{"10", "10", "E ", "180", "10.5", "S ", "E "},
                        {"0", "0.2", "W ", "090", "0.5", "N ", "E "}};
  for (const Case &c : cases) {
    TypeStart("0", c.l1, "N ", "0", c.lo1, c.ew1);
    ASSERT_TRUE(typeInto(*w, "txtCourse", c.course));
    ASSERT_TRUE(typeInto(*w, "txtDist", c.dist));
    click(*w, "cmdCalculate");
    click(*w, "cmdClearSwap");
    EXPECT_EQ(w->cboL1->currentText(), c.ns) << c.course;
    EXPECT_EQ(w->cboLo1->currentText(), c.ew) << c.course;
  }
  EXPECT_EQ(w->txtLo1Min->text(), "00.3");
}

TEST_F(SailingsWindow, ClearButUseTheTypedSecondPositionKeepsAChosenMidLatitude) {
  TypeStart("40", "10", "N ", "70", "", "W ");
  TypeSecond("40", "05", "N ", "70", "30", "W ");
  click(*w, "chkML");
  ASSERT_TRUE(typeInto(*w, "txtMLDeg", "40"));
  choose(*w, "cboMLmin", "10");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  click(*w, "cmdClearSwap");
  EXPECT_EQ(w->txtL1Min->text(), "05");  // as typed
  EXPECT_EQ(w->txtLo1Min->text(), "30");
  EXPECT_TRUE(w->txtL2Deg->text().isEmpty());
  EXPECT_TRUE(w->chkML->isChecked());
  EXPECT_EQ(w->txtMLDeg->text(), "40");
  EXPECT_EQ(w->cboMLmin->currentText(), "10");
}

TEST_F(SailingsWindow, RefusedMidLatitudeStopsCalculate) {
  TypeStart("40", "", "N ", "70", "", "W ");
  TypeSecond("41", "", "N ", "70", "", "W ");
  click(*w, "cmdCalculate");
  ASSERT_TRUE(w->cmdRhumbPoints->isEnabled());
  click(*w, "chkML");
  ASSERT_TRUE(typeInto(*w, "txtMLDeg", "40"));
  choose(*w, "cboMLmin", "20");
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(),
            "Unacceptable mid-latitude.  Requires more than 1º of latitude for CLS SAPS.");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());  // nothing left to list
  processEvents();
  EXPECT_EQ(focused(), w->txtMLDeg);
}

TEST_F(SailingsWindow, GreatCircleWithCompositeSailing) {
  click(*w, "optGreatCircle");
  EXPECT_TRUE(w->frameCalculateGC->isVisible());
  EXPECT_TRUE(w->chkComposite->isVisible());
  EXPECT_TRUE(w->cmdPoints->isVisible());
  EXPECT_FALSE(w->cmdRhumbPoints->isVisible());
  EXPECT_FALSE(w->chkML->isVisible());
  click(*w, "chkComposite");
  EXPECT_EQ(w->cmdPoints->text(), "&Points on Composite Route");
  EXPECT_TRUE(w->txtL3Deg->isVisible());
  click(*w, "optMethod1");
  EXPECT_EQ(lastMessage(), "Enter a latitude limit from 1 to 89 degrees");
  EXPECT_TRUE(w->optMethod1->isChecked());
  TypeStart("35", "", "N ", "140", "", "W ");
  TypeSecond("40", "", "N ", "120", "", "E ");
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "45"));
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(Printed().startsWith("Composite Sailing results, Method 1:"));
  EXPECT_TRUE(Printed().contains("4583.7 nm"));
  // A limit the great circle never reaches: back to the great circle, the box unticked.
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "70"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(),
            "Great Circle does not cross latitude limit.  Composite Sailing will not be used.");
  EXPECT_FALSE(w->chkComposite->isChecked());
  EXPECT_FALSE(w->txtL3Deg->isVisible());
  EXPECT_EQ(w->cmdPoints->text(), "&Points on Great Circle Route");
  EXPECT_TRUE(Printed().startsWith("Great Circle Sailing results:"));
  // Clear All empties the limit and leaves the sailing and function.
  click(*w, "chkComposite");
  click(*w, "cmdClearAll");
  EXPECT_TRUE(w->txtL3Deg->text().isEmpty());
  EXPECT_FALSE(w->chkComposite->isChecked());
  EXPECT_FALSE(w->optMethod1->isChecked());
  EXPECT_TRUE(w->optGreatCircle->isChecked());
  EXPECT_TRUE(w->optICD->isChecked());
}

// The great-circle and composite headings print at column 1 two pixels in from the left edge, as
// every other printed line keeps off the edges: the window's grab shows each heading whole, no
// printed ink within two pixels of an edge and none covered.
TEST_F(SailingsWindow, ResultHeadingsKeepOffTheLeftEdge) {
  click(*w, "optGreatCircle");
  TypeStart("35", "", "N ", "140", "", "W ");
  TypeSecond("40", "", "N ", "120", "", "E ");
  struct Case {
    const char *method, *heading;
  };
  const Case cases[] = {{nullptr, "Great Circle Sailing results:"},
                        {"optMethod1", "Composite Sailing results, Method 1:"},
                        {"optMethod2", "Composite Sailing results, Method 2:"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.heading);
    if (c.method) {
      if (!w->chkComposite->isChecked()) click(*w, "chkComposite");
      ASSERT_TRUE(typeInto(*w, "txtL3Deg", "45"));
      click(*w, c.method);
    }
    clearMessages();
    click(*w, "cmdCalculate");
    ASSERT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    ASSERT_EQ(surfaceLines(*w).value(0), c.heading);  // still read at column 1
    for (const QString &e : InkNearEdges(PrintedInkBox(*w), *w))
      ADD_FAILURE() << "printed ink " << e.toStdString();
    for (const QString &e : CoveredInk(*w)) ADD_FAILURE() << e.toStdString();
    // The heading's own ink, from the grab: whole (as wide as its text) and two pixels in.
    const platform::Surface &surface = surfaceOf(*w);
    const platform::SurfaceText &heading = surface.texts().front();
    ASSERT_EQ(heading.text, c.heading);
    const QFontMetrics fm(heading.font);
    const QPoint at = surface.mapTo(w, QPoint(0, 0));
    const QRect row(0, at.y() + qRound(heading.pixel.y()), w->width(), fm.height());
    QRect line = InkBox(GrabOnFace(*w), w->palette().color(QPalette::Window), row);
    ASSERT_FALSE(line.isNull());
    EXPECT_GE(line.left(), 2);
    EXPECT_GE(line.width(), fm.tightBoundingRect(c.heading).width() - 1);
  }
}

// Method 2 from an end on the limit, the great circle running away from it: the message, and the
// plain great circle with its box unticked.
TEST_F(SailingsWindow, Method2FromAnEndOnTheLimitGivesTheGreatCircle) {
  struct Case {
    const char *l1, *m1, *ns1, *lo1, *mo1, *ew1, *l2, *m2, *ns2, *lo2, *mo2, *ew2, *limit, *side;
    const char *course, *distance;
  };
  const Case cases[] = {
      {"61", "00.0", "S ", "140", "26.9", "E ", "40", "12.7", "S ", "93", "20.3", "E ", "61", "S",
       "284.20° True => 284° True", "2115.0 nm"},
      {"1", "00.0", "N ", "156", "50.2", "W ", "4", "29.4", "S ", "60", "57.0", "E ", "1", "N",
       "263.97° True => 264° True", "8526.2 nm"},
  };
  click(*w, "optGreatCircle");
  for (const Case &c : cases) {
    click(*w, "cmdClearAll");
    click(*w, "chkComposite");
    click(*w, "optMethod2");
    TypeStart(c.l1, c.m1, c.ns1, c.lo1, c.mo1, c.ew1);
    TypeSecond(c.l2, c.m2, c.ns2, c.lo2, c.mo2, c.ew2);
    ASSERT_TRUE(typeInto(*w, "txtL3Deg", c.limit));
    choose(*w, "cboL3", c.side);
    clearMessages();
    click(*w, "cmdCalculate");
    EXPECT_EQ(
        messages(),
        QStringList{
            "Great Circle does not cross latitude limit.  Composite Sailing will not be used."});
    EXPECT_FALSE(w->chkComposite->isChecked());
    EXPECT_EQ(w->cmdPoints->text(), "&Points on Great Circle Route");
    EXPECT_TRUE(w->cmdPoints->isEnabled());
    const QStringList lines = surfaceLines(*w);
    ASSERT_EQ(lines.size(), 5) << c.l1;
    EXPECT_EQ(lines[0], "Great Circle Sailing results:");
    EXPECT_TRUE(lines[1].endsWith(c.course)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(c.distance)) << lines[2].toStdString();
    EXPECT_FALSE(Printed().contains("latitude limit")) << c.l1;
  }
}

// The vertex where the window prints it: on the route, 120 degrees of longitude from the start.
TEST_F(SailingsWindow, MaximumLatitudeOnTheRoute) {
  click(*w, "optGreatCircle");
  TypeStart("9", "00.0", "N ", "79", "30.0", "W ");
  TypeSecond("33", "54.0", "S ", "151", "12.0", "E ");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(Printed().contains("37°04.3'S at 178°23.9'E")) << Printed().toStdString();
  click(*w, "optL2Lo2GC");
  TypeStart("9", "00.0", "N ", "79", "30.0", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "233.9"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "7640.2"));
  click(*w, "cmdCalculate");
  EXPECT_TRUE(Printed().contains("37°03.4'S at 178°23.5'E")) << Printed().toStdString();
}

// Composite sailing between opposite meridians: over the pole on the limit's side the composite
// route, the box still ticked; with the limit on the other side the message, the box unticked
// and the route over the pole. An end typed 0.03' beyond the limit is on it: no leg to the limit.
TEST_F(SailingsWindow, CompositeOverThePoleAndAnEndJustBeyondTheLimit) {
  click(*w, "optGreatCircle");
  click(*w, "chkComposite");
  click(*w, "optMethod1");
  TypeStart("40", "00.0", "N ", "40", "00.0", "W ");
  TypeSecond("30", "00.0", "N ", "140", "00.0", "E ");
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "45"));
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(w->chkComposite->isChecked());
  EXPECT_TRUE(Printed().startsWith("Composite Sailing results, Method 1:"));
  EXPECT_TRUE(Printed().contains("8836.8 nm")) << Printed().toStdString();
  EXPECT_FALSE(Printed().contains("Maximum latitude"));

  choose(*w, "cboL3", "S");
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(),
            "Great Circle does not cross latitude limit.  Composite Sailing will not be used.");
  EXPECT_FALSE(w->chkComposite->isChecked());
  EXPECT_TRUE(Printed().startsWith("Great Circle Sailing results:"));
  EXPECT_TRUE(Printed().contains("90°00.0'N")) << Printed().toStdString();
  EXPECT_TRUE(Printed().contains("6600.0 nm")) << Printed().toStdString();

  click(*w, "cmdClearAll");
  click(*w, "chkComposite");
  click(*w, "optMethod1");
  TypeStart("45", "0.03", "N ", "140", "00.0", "W ");
  ASSERT_EQ(w->txtL1Min->text(), "0.03");
  TypeSecond("40", "00.0", "N ", "120", "00.0", "E ");
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "45"));
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  const QStringList lines = surfaceLines(*w);
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[1].contains("270.00° True => 270° True")) << lines[1].toStdString();
  EXPECT_FALSE(Printed().contains("reaches latitude limit")) << Printed().toStdString();
  EXPECT_FALSE(Printed().contains("departure to latitude limit")) << Printed().toStdString();
  ASSERT_TRUE(typeInto(*w, "txtL1Min", "0.07"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "Destination cannot be reached without exceeding latitude limit.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
}

// Panama to Sydney below 40 S, composite ticked: the message, the box unticked, and the great
// circle as printed with the box unticked, its vertex 37°04.3'S. Mercator due north onto the pole,
// and due south onto the other: L2 and Lo2 and the start's parts, no M2 or m.
TEST_F(SailingsWindow, DroppedCompositeAndMercatorOntoAPole) {
  click(*w, "optGreatCircle");
  click(*w, "chkComposite");
  click(*w, "optMethod1");
  TypeStart("9", "00.0", "N ", "79", "30.0", "W ");
  TypeSecond("33", "54.0", "S ", "151", "12.0", "E ");
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "40"));
  choose(*w, "cboL3", "S");
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(),
            "Great Circle does not cross latitude limit.  Composite Sailing will not be used.");
  EXPECT_FALSE(w->chkComposite->isChecked());
  const QString dropped = Printed();
  EXPECT_TRUE(dropped.contains("37°04.3'S at 178°23.9'E")) << dropped.toStdString();
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(Printed(), dropped);

  click(*w, "cmdClearAll");
  click(*w, "optMercatorE");
  click(*w, "optL2Lo2");
  for (const char *ns : {"N ", "S "}) {
    TypeStart("0", "05.2", ns, "10", "00.0", "W ");
    ASSERT_TRUE(typeInto(*w, "txtCourse", *ns == 'N' ? "0" : "180"));
    ASSERT_TRUE(typeInto(*w, "txtDist", "5394.8"));
    clearMessages();
    click(*w, "cmdCalculate");
    EXPECT_TRUE(messages().isEmpty());
    QStringList lines = surfaceLines(*w);
    for (QString &l : lines) l = Packed(l);
    EXPECT_EQ(lines, QStringList({QString("L290°00.0'") + ns[0], "Lo210°00.0'W", "M15.2"}));
  }
}

// A rhumb line by Mercator sailing or the accurate rhumb line cannot start at a pole: the
// destination printed on the pole, taken as the new start, or a pole written into the start is a
// "90" beyond the sailing's bound of 89, red, and stops Calculate with the box's own message,
// whatever the function. The focus goes to the start's latitude; nothing is printed, and the
// route-point button and window stay as they were (a Calculate that ran would empty the point's
// boxes).
TEST_F(SailingsWindow, RhumbLineFromAPoleIsRefused) {
  struct Case {
    const char *sailing, *function;
    const char *ns;
  };
  const Case cases[] = {
      {"optMercatorE", "optL2Lo2", "N "},     {"optMercatorS", "optL2Lo2", "S "},
      {"optAccurateRhumb", "optL2Lo2", "N "}, {"optMercatorE", "optCD", "S "},
      {"optMercatorS", "optSD", "N "},        {"optAccurateRhumb", "optCD", "N "}};
  auto &points = showWindow<RhumbPoints>();
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.sailing) + " " + c.function + " " + c.ns);
    showForTest(*w);
    click(*w, c.sailing);
    click(*w, c.function);
    click(*w, "cmdClearAll");
    if (std::string(c.function) == "optL2Lo2") {
      // 0°05.2' from the equator on 000 or 180 for 5394.8 nm: the destination prints on the pole,
      // and Clear But Use makes it the start.
      TypeStart("0", "05.2", c.ns, "10", "00.0", "W ");
      ASSERT_TRUE(typeInto(*w, "txtCourse", *c.ns == 'N' ? "0" : "180"));
      ASSERT_TRUE(typeInto(*w, "txtDist", "5394.8"));
      clearMessages();
      click(*w, "cmdCalculate");
      ASSERT_TRUE(messages().isEmpty());
      ASSERT_TRUE(Packed(surfaceLines(*w).value(0)).startsWith(QString("L290°00.0'") + c.ns[0]));
      click(*w, "cmdClearSwap");
      ASSERT_EQ(w->txtL1Deg->text(), "90");
      ASSERT_EQ(w->cboL1->currentText(), c.ns);
      ASSERT_TRUE(typeInto(*w, "txtCourse", *c.ns == 'N' ? "180" : "0"));
      ASSERT_TRUE(typeInto(*w, "txtDist", "60"));
    } else {
      // The pole written into the start as Clear But Use writes it (typed, the box keeps the
      // focus until it is mended, and no command acts).
      setText(*w, "txtL1Deg", "90");
      choose(*w, "cboL1", c.ns);
      ASSERT_TRUE(typeInto(*w, "txtLo1Deg", "10"));
      TypeSecond("80", "", c.ns, "20", "", "E ");
    }
    // The point window open, with a point typed, from an earlier route.
    showForTest(points);
    ASSERT_TRUE(typeInto(points, "txtLDeg", "37"));
    showForTest(*w);
    const bool button = w->cmdRhumbPoints->isEnabled();
    clearMessages();
    click(*w, "cmdCalculate");
    EXPECT_EQ(messages(), QStringList({"Out of Range"}));
    EXPECT_EQ(focused(), w->txtL1Deg);
    EXPECT_TRUE(surfaceOf(*w).empty());
    EXPECT_EQ(w->cmdRhumbPoints->isEnabled(), button);
    EXPECT_EQ(points.txtLDeg->text(), "37");
  }

  // A start a degree off the pole is worked.
  click(*w, "optMercatorE");
  click(*w, "optCD");
  TypeStart("89", "", "N ", "10", "", "W ");
  TypeSecond("80", "", "N ", "20", "", "E ");
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(surfaceOf(*w).empty());
}

// With the route-point windows in the program, Calculate enables their buttons by the rules.
TEST_F(SailingsWindow, RoutePointButtons) {
  click(*w, "optGreatCircle");
  struct Case {
    const char *l1, *ns1, *lo1, *ew1, *l2, *ns2, *lo2, *ew2;
    bool enabled;
  };
  const Case cases[] = {{"40", "N ", "10", "W ", "50", "N ", "30", "W ", true},
                        {"90", "N ", "10", "W ", "50", "N ", "30", "W ", false},
                        {"40", "N ", "40", "W ", "50", "N ", "140", "E ", false},
                        {"40", "N ", "0", "W ", "50", "N ", "180", "W ", false},
                        {"40", "N ", "30", "W ", "50", "N ", "30", "W ", false}};
  for (const Case &c : cases) {
    click(*w, "cmdClearAll");
    TypeStart(c.l1, "", c.ns1, c.lo1, "", c.ew1);
    TypeSecond(c.l2, "", c.ns2, c.lo2, "", c.ew2);
    click(*w, "cmdCalculate");
    EXPECT_EQ(w->cmdPoints->isEnabled(), c.enabled) << c.l1 << " " << c.lo2;
  }
  click(*w, "optL2Lo2GC");
  TypeStart("40", "", "N ", "10", "", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "180"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "600"));
  click(*w, "cmdCalculate");
  EXPECT_FALSE(w->cmdPoints->isEnabled());

  // A rhumb-line Calculate clears the open point window and keeps its button disabled while
  // that window is on the screen.
  click(*w, "optMidLat");
  click(*w, "optCD");
  TypeStart("40", "", "N ", "10", "", "W ");
  TypeSecond("41", "", "N ", "12", "", "W ");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(w->cmdRhumbPoints->isEnabled());
  click(*w, "cmdRhumbPoints");
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  auto &points = platform::Open<RhumbPoints>();
  ASSERT_TRUE(points.isVisible());
  points.surface_->Print({"an earlier answer"});
  points.findChild<QLineEdit *>("txtLDeg")->setText("12");
  w->activateWindow();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(points.surface_->empty());
  EXPECT_TRUE(points.findChild<QLineEdit *>("txtLDeg")->text().isEmpty());
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  points.close();
  processEvents();
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
  w->activateWindow();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(w->cmdRhumbPoints->isEnabled());
}

TEST_F(SailingsWindow, LatitudeBoundFollowsTheSailing) {
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "85"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(w->txtL1Deg->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtL1Min"));
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "80"));
  click(*w, "optMercatorE");
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "85"));
  EXPECT_EQ(w->txtL1Deg->backColor(), platform::NormalBackColor());
  clearMessages();
  click(*w, "optMidLat");
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(w->txtL1Deg->backColor(), platform::ErrorBackColor());
  click(*w, "optMercatorS");
  EXPECT_EQ(w->txtL1Deg->backColor(), platform::NormalBackColor());
}

// A route beyond the new sailing's bound: one message, nothing computed, the result gone.
TEST_F(SailingsWindow, SwitchingBeyondTheBoundComputesNothing) {
  click(*w, "optMercatorE");
  TypeStart("88", "", "N ", "70", "", "W ");
  TypeSecond("87", "", "N ", "60", "", "W ");
  click(*w, "cmdCalculate");
  ASSERT_FALSE(surfaceOf(*w).empty());
  clearMessages();
  click(*w, "optMidLat");
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtL2Deg->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
}

// A latitude or longitude box beyond its bound, degrees or minutes, start or second position,
// before a change of sailing from the rhumb lines or from the great circle: the box stays red with
// its text, the result of before is taken off, and nothing is worked, printed or handed on.
TEST_F(SailingsWindow, ABoxBeyondItsBoundAtAChangeOfSailingWorksNothing) {
  const std::pair<const char *, const char *> beyond[] = {
      {"txtL1Deg", "95"}, {"txtL1Min", "75"}, {"txtLo1Deg", "181"}, {"txtLo1Min", "60"},
      {"txtL2Deg", "95"}, {"txtL2Min", "60"}, {"txtLo2Deg", "181"}, {"txtLo2Min", "75"},
  };
  const char *const sailings[] = {"optMidLat", "optMercatorE", "optMercatorS", "optAccurateRhumb",
                                  "optGreatCircle"};
  for (const char *from : {"optMidLat", "optGreatCircle"}) {
    for (const auto &[name, text] : beyond) {
      for (const char *to : sailings) {
        if (QString(to) == from) continue;
        SCOPED_TRACE(std::string(from) + " " + name + "=" + text + ", then " + to);
        click(*w, from);
        click(*w, QString(from) == "optMidLat" ? "optCD" : "optICD");
        TypeStart("40", "", "N ", "10", "", "W ");
        TypeSecond("30", "", "N ", "20", "", "W ");
        click(*w, "cmdCalculate");
        ASSERT_FALSE(surfaceOf(*w).empty());
        ASSERT_TRUE(typeInto(*w, name, text));
        click(*w, to);
        EXPECT_TRUE(surfaceOf(*w).empty()) << Printed().toStdString();
        EXPECT_EQ(box(*w, name)->text(), text);
        EXPECT_EQ(box(*w, name)->backColor(), platform::ErrorBackColor());
        EXPECT_FALSE(w->data().LastRoute);
        EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
        EXPECT_FALSE(w->cmdPoints->isEnabled());
        // Mended, the route is worked by the sailing chosen.
        ASSERT_TRUE(typeInto(*w, name, "5"));
        click(*w, "cmdCalculate");
        EXPECT_FALSE(surfaceOf(*w).empty());
        clearMessages();
      }
    }
  }
}

TEST_F(SailingsWindow, PoleAndAntimeridianLocks) {
  click(*w, "optGreatCircle");
  click(*w, "optL2Lo2GC");
  ASSERT_TRUE(typeInto(*w, "txtL1Min", "30"));
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "90"));
  EXPECT_TRUE(w->txtL1Min->text().isEmpty());
  EXPECT_FALSE(w->txtL1Min->isEnabled());
  EXPECT_EQ(w->txtL1Min->backColor(), platform::LockedBackColor());
  EXPECT_EQ(w->txtCourse->text(), "180");
  EXPECT_FALSE(w->txtCourse->isEnabled());
  choose(*w, "cboL1", "S ");
  EXPECT_EQ(w->txtCourse->text(), "0");
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "45"));
  EXPECT_TRUE(w->txtCourse->text().isEmpty());
  EXPECT_TRUE(w->txtCourse->isEnabled());
  EXPECT_TRUE(w->txtL1Min->isEnabled());
  // 180 locks the longitude minutes; the prior fix keeps its minutes, red but free to leave.
  click(*w, "optMidLat");
  ASSERT_TRUE(typeInto(*w, "txtLo1Min", "12"));
  ASSERT_TRUE(typeInto(*w, "txtLo1Deg", "180"));
  EXPECT_TRUE(w->txtLo1Min->text().isEmpty());
  EXPECT_FALSE(w->txtLo1Min->isEnabled());
  ASSERT_TRUE(typeInto(*w, "txtLo1Deg", "18"));
  EXPECT_TRUE(w->txtLo1Min->isEnabled());
  click(*w, "optSD");
  click(*w, "chkDriftAngle");
  ASSERT_TRUE(typeInto(*w, "txtFix1LoM", "30"));
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtFix1LoD", "180"));
  EXPECT_EQ(w->txtFix1LoM->text(), "30");
  EXPECT_FALSE(w->txtFix1LoM->isEnabled());
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(moveFocus(*w, "txtFix1LD"));
}

// The mid-latitude's minutes list, as the screen shows its face: red while the mid-latitude is out
// of range, disabled or not; from 55 on, in range, disabled in the grey of a disabled box.
TEST_F(SailingsWindow, TheMidLatitudeMinutesListShowsItsColourOnItsFace) {
  click(*w, "chkML");
  const struct {
    const char *minutes, *degrees;
    bool enabled;
    QColor face;
  } cases[] = {
      {"50", "54", true, platform::NormalBackColor()},
      {"30", "55", false, platform::DisabledListFaceColor()},
      {"40", "55", false, platform::ErrorBackColor()},  // chosen first, then 55
      {"10", "56", false, platform::ErrorBackColor()},
      {"10", "5", true, platform::NormalBackColor()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.degrees) + " " + c.minutes);
    w->txtMLDeg->clear();
    choose(*w, "cboMLmin", c.minutes);
    ASSERT_TRUE(typeInto(*w, "txtMLDeg", c.degrees));
    clearMessages();
    processEvents();
    EXPECT_EQ(w->cboMLmin->isEnabled(), c.enabled);
    const ListFace face = ListFaceOf(*w->cboMLmin);
    EXPECT_EQ(face.colour.name().toStdString(), c.face.name().toStdString());
    EXPECT_GT(face.share, 0.6);
  }
}

TEST_F(SailingsWindow, MidLatitudeAndLimitBoxes) {
  click(*w, "chkML");
  ASSERT_TRUE(typeInto(*w, "txtMLDeg", "54"));
  choose(*w, "cboMLmin", "50");
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtMLDeg", "55"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(w->cboMLmin->isEnabled());
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtMLDeg", "56"));
  EXPECT_EQ(messages().size(), 1);  // at "56"
  EXPECT_FALSE(moveFocus(*w, "txtL1Deg"));

  click(*w, "optGreatCircle");
  click(*w, "chkComposite");
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "0089"));
  EXPECT_TRUE(messages().isEmpty());  // "0" and "00" may still become a limit of 1 to 89
  EXPECT_EQ(w->txtL3Deg->text(), "0089");
  EXPECT_EQ(w->txtL3Deg->backColor(), platform::NormalBackColor());
  ASSERT_TRUE(typeInto(*w, "txtL3Deg", "90"));
  EXPECT_EQ(w->txtL3Deg->backColor(), platform::ErrorBackColor());
}

// The course and the run's quantities are tested against the bounds their tips state: the bound
// is taken, a value beyond it is red with "Out of Range"; the course, the speed and the log
// readings then keep the focus, the distance lets it go (a command refuses it).
TEST_F(SailingsWindow, TheCourseAndRunBoxesTestTheirBounds) {
  struct Case {
    const char *box, *at, *beyond;
    bool holds;
  };
  const Case cases[] = {{"txtCourse", "359.9", "360", true},
                        {"txtDist", "10800", "10800.1", false},
                        {"txtSpeed", "99.9", "100", true},
                        {"txtLog1", "9999.9", "10000", true},
                        {"txtLog2", "9999.9", "10000", true}};
  click(*w, "optL2Lo2");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.box);
    platform::InputBox *b = box(*w, c.box);
    clearMessages();
    ASSERT_TRUE(typeInto(*w, c.box, c.at));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(b->backColor(), platform::NormalBackColor());
    EXPECT_TRUE(moveFocus(*w, "txtL1Deg"));
    ASSERT_TRUE(typeInto(*w, c.box, c.beyond));
    EXPECT_EQ(messages(), QStringList{"Out of Range"});
    EXPECT_EQ(b->backColor(), platform::ErrorBackColor());
    EXPECT_EQ(moveFocus(*w, "txtL1Deg"), !c.holds);
    b->clear();
    processEvents();
  }
}

// The ways of giving a distance or a time close each other.
TEST_F(SailingsWindow, RunInputsCloseEachOther) {
  click(*w, "optL2Lo2");
  ASSERT_TRUE(typeInto(*w, "txtLog1", "100"));
  ASSERT_TRUE(typeInto(*w, "txtLog2", "160"));
  EXPECT_FALSE(w->txtDist->isEnabled());
  EXPECT_FALSE(w->txtSpeed->isEnabled());
  EXPECT_TRUE(w->txtLog1->isEnabled());
  w->txtLog2->clear();
  processEvents();
  for (platform::InputBox *b : {w->txtDist, w->txtSpeed, w->txtTimeh, w->txtTime1})
    EXPECT_TRUE(b->isEnabled());
  w->txtLog1->clear();

  ASSERT_TRUE(typeInto(*w, "txtSpeed", "10"));
  ASSERT_TRUE(typeInto(*w, "txtTime1", "0800"));
  EXPECT_FALSE(w->txtTimeh->isEnabled());
  w->txtSpeed->clear();
  processEvents();
  EXPECT_FALSE(w->txtDist->isEnabled());  // a clock time still holds text
  w->txtTime1->clear();
  processEvents();

  ASSERT_TRUE(typeInto(*w, "txtTimem", "120"));
  EXPECT_EQ(w->txtTimem->backColor(), platform::NormalBackColor());
  EXPECT_FALSE(w->txtTimeh->isEnabled());
  w->txtTimem->clear();
  processEvents();
  ASSERT_TRUE(typeInto(*w, "txtTimeh", "2"));
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTimem", "75"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(w->txtTimem->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(w->txtTimeh->isEnabled());
  EXPECT_EQ(w->txtTimeh->text(), "2");
  EXPECT_TRUE(moveFocus(*w, "txtCourse"));

  w->txtTimeh->clear();
  w->txtTimem->clear();
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDist", "10800.1"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(moveFocus(*w, "txtCourse"));
  ASSERT_TRUE(typeInto(*w, "txtCourse", "360"));
  EXPECT_FALSE(moveFocus(*w, "txtDist"));
}

// A distance the box refuses (over 10800 nm) computes nothing: Calculate says "Out of Range"
// again, prints no final course or maximum latitude, lists no points and puts the focus back in
// the distance box; the traverse table does the same.
TEST_F(SailingsWindow, DistanceTheBoxRefusesComputesNothing) {
  click(*w, "optGreatCircle");
  click(*w, "optL2Lo2GC");
  TypeStart("40", "", "N ", "70", "", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "1000"));
  click(*w, "cmdCalculate");
  ASSERT_TRUE(Printed().contains("Final course"));
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDist", "10801"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  click(*w, "cmdCalculate");
  EXPECT_EQ(messages(), (QStringList{"Out of Range", "Out of Range"}));
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_FALSE(w->cmdPoints->isEnabled());
  processEvents();
  EXPECT_EQ(focused(), w->txtDist);

  click(*w, "optMidLat");
  click(*w, "optL2Lo2");
  TypeStart("40", "", "N ", "70", "", "W ");
  ASSERT_TRUE(typeInto(*w, "txtCourse", "090"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "10800.5"));
  clearMessages();
  for (const char *command : {"cmdCalculate", "cmdTraverse"}) {
    click(*w, command);
    EXPECT_EQ(messages(), QStringList{"Out of Range"}) << command;
    EXPECT_TRUE(surfaceOf(*w).empty()) << command;
    EXPECT_FALSE(w->cmdRhumbPoints->isEnabled()) << command;
    processEvents();
    EXPECT_EQ(focused(), w->txtDist) << command;
    clearMessages();
  }
}

// A distance or run minutes beyond the box's bound may be left with the focus, but nothing is
// worked from it: Calculate and the traverse table say "Out of Range" again, put the focus in the
// box, print nothing and hand on no route, by every function that shows the box. At the bound the
// run is worked as typed. From the equator at 10°W: the run along 000 gives the latitude reached,
// along 090 the longitude; under Set and Drift the fix is 30' north of the DR position.
TEST_F(SailingsWindow, ARunBoxBeyondItsBoundWorksNothing) {
  using Typed = std::vector<std::pair<const char *, const char *>>;  // after the start
  struct Row {
    Typed typed;
    platform::InputBox *Form12::*refused;  // none: worked
    double run = 0;                        // the run worked (nautical miles or minutes)
  };
  // The run minutes are typed last, after the hours that bound them; four digits cannot be typed.
  const std::vector<Row> distance = {
      {{{"txtCourse", "090"}, {"txtDist", "10800.1"}}, &Form12::txtDist},
      {{{"txtCourse", "090"}, {"txtDist", "10800"}}, nullptr, 10800},
  };
  const std::vector<Row> minutes = {
      {{{"txtCourse", "000"}, {"txtSpeed", "10"}, {"txtTimeh", "2"}, {"txtTimem", "75"}},
       &Form12::txtTimem},
      {{{"txtCourse", "000"}, {"txtSpeed", "10"}, {"txtTimeh", "2"}, {"txtTimem", "59"}},
       nullptr,
       179},
      {{{"txtCourse", "000"}, {"txtSpeed", "10"}, {"txtTimem", "999"}}, nullptr, 999},
      {{{"txtCourse", "000"}, {"txtSpeed", "10"}, {"txtTimem", "1000"}}, nullptr, 100},
  };
  const std::vector<Row> setAndDrift = {
      {{{"txtTimeh", "2"}, {"txtTimem", "75"}}, &Form12::txtTimem},
      {{{"txtTimeh", "2"}, {"txtTimem", "59"}}, nullptr, 179},
      {{{"txtTimem", "999"}}, nullptr, 999},
  };
  struct Table {
    const char *sailing, *function, *command;
    const std::vector<Row> &rows;
  };
  std::vector<Table> tables;
  for (const char *sailing : {"optMidLat", "optMercatorE", "optMercatorS", "optAccurateRhumb"}) {
    tables.push_back({sailing, "optL2Lo2", "cmdCalculate", distance});
    tables.push_back({sailing, "optL2Lo2", "cmdCalculate", minutes});
    tables.push_back({sailing, "optSD", "cmdCalculate", setAndDrift});
  }
  tables.push_back({"optGreatCircle", "optL2Lo2GC", "cmdCalculate", distance});
  tables.push_back({"optMidLat", "optL2Lo2", "cmdTraverse", distance});
  tables.push_back({"optMidLat", "optL2Lo2", "cmdTraverse", minutes});

  for (const Table &t : tables) {
    for (const Row &r : t.rows) {
      std::string trace = std::string(t.sailing) + " " + t.function + " " + t.command;
      for (const auto &[name, text] : r.typed) trace += std::string(" ") + name + "=" + text;
      SCOPED_TRACE(trace);
      click(*w, t.sailing);
      click(*w, t.function);
      click(*w, "cmdClearAll");
      const bool drift = QString(t.function) == "optSD";
      TypeStart("0", "", "N ", "10", "", "W ");
      if (drift) TypeSecond("0", "30", "N ", "10", "", "W ");
      for (const auto &[name, text] : r.typed) ASSERT_TRUE(typeInto(*w, name, text));
      clearMessages();
      click(*w, t.command);
      processEvents();
      const QString printed = Packed(Printed());
      if (r.refused) {
        EXPECT_EQ(messages(), QStringList{"Out of Range"});
        EXPECT_TRUE(surfaceOf(*w).empty()) << printed.toStdString();
        EXPECT_FALSE(w->data().LastRoute);
        EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
        EXPECT_FALSE(w->cmdPoints->isEnabled());
        EXPECT_EQ(focused(), w->*r.refused);
        EXPECT_EQ((w->*r.refused)->backColor(), platform::ErrorBackColor());
        continue;
      }
      EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
      const bool traverse = QString(t.command) == "cmdTraverse";
      if (drift) {
        // 30 nm of drift over the run time.
        const QString kn = QString::number(30 / (r.run / 60), 'f', 1);
        EXPECT_TRUE(printed.contains("Drift" + kn + "kn")) << printed.toStdString();
      } else if (r.run == 10800) {
        // Half the equator: to 170°E.
        EXPECT_TRUE(printed.contains(traverse ? "Lo2170°00'E" : "Lo2170°00.0'E"))
            << printed.toStdString();
      } else {
        // At 10 kn for the minutes run.
        const double nm = 10 * r.run / 60;
        const long whole = std::lround(nm);  // the table's whole minutes
        const QString l2 =
            traverse ? QString("L2=%1°%2'N").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'))
                     : "L2" + QString::fromStdString(sailtest::DegreesMinutes(nm / 60)) + "N";
        EXPECT_TRUE(printed.contains(l2)) << l2.toStdString() << "\n" << printed.toStdString();
      }
    }
  }
}

// A position left blank is asked for, and so is a latitude or a longitude whose degrees and
// minutes are both blank, by every sailing and function and by the traverse table: its message,
// the focus in the degrees box of what is missing, nothing printed and no route handed on;
// choosing another sailing meanwhile computes nothing and asks nothing.
TEST_F(SailingsWindow, BlankPositionIsAskedFor) {
  // A position's boxes as typed in full, and the messages that ask for it, its latitude and its
  // longitude.
  struct Needed {
    const char *latDeg, *latMin, *lonDeg, *lonMin;
    const char *deg, *min, *loDeg, *loMin;  // the texts typed
    const char *whole, *lat, *lon;
  };
  const Needed initial = {"txtL1Deg",
                          "txtL1Min",
                          "txtLo1Deg",
                          "txtLo1Min",
                          "40",
                          "10",
                          "70",
                          "20",
                          "Enter the initial position.",
                          "Enter the initial latitude.",
                          "Enter the initial longitude."};
  Needed final = {"txtL2Deg",
                  "txtL2Min",
                  "txtLo2Deg",
                  "txtLo2Min",
                  "41",
                  "0",
                  "69",
                  "5.5",
                  "Enter the final position.",
                  "Enter the final latitude.",
                  "Enter the final longitude."};
  Needed dr = initial, fix = final;
  dr.whole = "Enter the DR position.", dr.lat = "Enter the DR latitude.";
  dr.lon = "Enter the DR longitude.";
  fix.whole = "Enter the fix.", fix.lat = "Enter the fix's latitude.";
  fix.lon = "Enter the fix's longitude.";
  const Needed prior = {"txtFix1LD",
                        "txtFix1LM",
                        "txtFix1LoD",
                        "txtFix1LoM",
                        "39",
                        "50",
                        "70",
                        "40",
                        "Enter the prior fix.",
                        "Enter the prior fix's latitude.",
                        "Enter the prior fix's longitude."};
  struct Function {
    const char *function, *command;
    std::vector<const Needed *> positions;
    std::vector<std::pair<const char *, const char *>> run;
    bool priorFix;
  };
  const std::vector<std::pair<const char *, const char *>> destination = {{"txtCourse", "045"},
                                                                          {"txtDist", "100"}};
  const Function rhumb[] = {
      {"optCD", "cmdCalculate", {&initial, &final}, {}, false},
      {"optL2Lo2", "cmdCalculate", {&initial}, destination, false},
      {"optSD", "cmdCalculate", {&dr, &fix, &prior}, {{"txtTimeh", "2"}}, true},
  };
  const Function greatCircle[] = {
      {"optICD", "cmdCalculate", {&initial, &final}, {}, false},
      {"optL2Lo2GC", "cmdCalculate", {&initial}, destination, false},
  };
  const Function traverse[] = {{"optL2Lo2", "cmdTraverse", {&initial}, destination, false}};
  struct Sailing {
    const char *sailing;
    std::span<const Function> functions;
  };
  const Sailing sailings[] = {
      {"optMidLat", rhumb},        {"optMercatorE", rhumb},         {"optMercatorS", rhumb},
      {"optAccurateRhumb", rhumb}, {"optGreatCircle", greatCircle}, {"optMidLat", traverse}};
  enum Blank { kWhole, kLat, kLon };
  for (const Sailing &sailing : sailings) {
    for (const Function &f : sailing.functions) {
      for (const Needed *blank : f.positions) {
        for (Blank part : {kWhole, kLat, kLon}) {
          const char *message = part == kWhole ? blank->whole
                                : part == kLat ? blank->lat
                                               : blank->lon;
          SCOPED_TRACE(std::string(sailing.sailing) + " " + f.function + " " + f.command + ": " +
                       message);
          click(*w, sailing.sailing);
          click(*w, f.function);
          click(*w, "cmdClearAll");
          if (w->chkDriftAngle->isChecked() != f.priorFix) click(*w, "chkDriftAngle");
          for (const Needed *p : f.positions) {
            const bool latBlank = p == blank && part != kLon, lonBlank = p == blank && part != kLat;
            if (!latBlank) {
              ASSERT_TRUE(typeInto(*w, p->latDeg, p->deg));
              ASSERT_TRUE(typeInto(*w, p->latMin, p->min));
            }
            if (!lonBlank) {
              ASSERT_TRUE(typeInto(*w, p->lonDeg, p->loDeg));
              ASSERT_TRUE(typeInto(*w, p->lonMin, p->loMin));
            }
          }
          for (const auto &[name, text] : f.run) ASSERT_TRUE(typeInto(*w, name, text));
          clearMessages();
          click(*w, f.command);
          processEvents();
          EXPECT_EQ(messages(), QStringList{message});
          EXPECT_TRUE(surfaceOf(*w).empty()) << Printed().toStdString();
          EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
          EXPECT_FALSE(w->cmdPoints->isEnabled());
          EXPECT_EQ(focused(), box(*w, part == kLon ? blank->lonDeg : blank->latDeg));
          // Another sailing: no route to work again, and nothing said.
          clearMessages();
          click(*w,
                QString(sailing.sailing) == "optAccurateRhumb" ? "optMidLat" : "optAccurateRhumb");
          EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
          EXPECT_TRUE(surfaceOf(*w).empty()) << Printed().toStdString();
        }
      }
    }
  }
}

// A typed 0 in either box of a latitude or a longitude is a value: Ushant 48°28'N 5°05'W to
// 49°29'N asks for the longitude left blank, and with 0°06'E typed (Le Havre) the route is worked
// to it; the start typed as 0 degrees and 0 minutes, each beside a blank box, is the crossing of
// the equator and the prime meridian.
TEST_F(SailingsWindow, ATypedZeroIsACoordinate) {
  TypeStart("48", "28", "N ", "5", "05", "W ");
  ASSERT_TRUE(typeInto(*w, "txtL2Deg", "49"));
  ASSERT_TRUE(typeInto(*w, "txtL2Min", "29"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(messages(), QStringList{"Enter the final longitude."});
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(focused(), w->txtLo2Deg);
  ASSERT_TRUE(typeInto(*w, "txtLo2Deg", "0"));
  ASSERT_TRUE(typeInto(*w, "txtLo2Min", "06"));
  choose(*w, "cboLo2", "E ");
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  // Mid-latitude sailing: departure from the difference of longitude at the mean latitude.
  const double rad = std::numbers::pi / 180;
  const double l1 = 48 + 28 / 60.0, l2 = 49 + 29 / 60.0, dLat = (l2 - l1) * 60;
  const double dLon = (5 + 5 / 60.0 + 6 / 60.0) * 60;
  const double dep = dLon * std::cos((l1 + l2) / 2 * rad);
  const double course = std::atan2(dep, dLat) / rad, dist = std::hypot(dLat, dep);
  const QString packed = Packed(Printed());
  EXPECT_TRUE(packed.contains(QString::number(std::round(course * 10) / 10, 'f', 2)))
      << course << " " << packed.toStdString();  // 073.40
  EXPECT_TRUE(packed.contains(QString::number(dist, 'f', 1) + "nm"))
      << dist << " " << packed.toStdString();  // 213.1

  click(*w, "optL2Lo2");
  ASSERT_TRUE(typeInto(*w, "txtL1Deg", "0"));
  ASSERT_TRUE(typeInto(*w, "txtLo1Min", "0"));
  ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
  ASSERT_TRUE(typeInto(*w, "txtDist", "100"));
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  const double run = 100 * std::cos(45 * rad);  // minutes of latitude and of departure
  const QString arrival =
      QStringLiteral("%1°%2'")
          .arg(int(run / 60))
          .arg(QString::number(run - 60 * int(run / 60), 'f', 1).rightJustified(4, '0'));
  EXPECT_TRUE(Packed(Printed()).contains("L2" + arrival + "N")) << Printed().toStdString();
  EXPECT_TRUE(Packed(Printed()).contains("Lo2" + arrival + "E")) << Printed().toStdString();
}

// A destination's course or run left blank is asked for, as a blank position is: the message,
// the focus in the box to fill, nothing printed and no route handed on, by every sailing and by
// the traverse table; a log reading or a clock time without the other is not a reading of 0 or
// 0000. A typed 0 is a course or a distance and is worked.
TEST_F(SailingsWindow, BlankCourseOrRunIsAskedFor) {
  using Typed = std::vector<std::pair<const char *, const char *>>;  // besides the start
  struct Row {
    Typed typed;
    const char *message;  // none: worked and printed
    platform::InputBox *Form12::*box;
  };
  const char *course = "Enter the true course.", *speed = "Enter the speed.";
  const char *time = "Enter the run time or the clock times.", *logs = "Enter both log readings.";
  const char *clocks = "Enter both clock times.";
  const char *run = "Enter the distance, both log readings, or the speed and the time.";
  const std::vector<Row> rhumb = {
      {{{"txtDist", "100"}}, course, &Form12::txtCourse},
      {{{"txtCourse", "045"}}, run, &Form12::txtDist},
      {{{"txtCourse", "045"}, {"txtSpeed", "10"}}, time, &Form12::txtTimeh},
      {{{"txtCourse", "045"}, {"txtTimeh", "2"}}, speed, &Form12::txtSpeed},
      {{{"txtCourse", "045"}, {"txtTime2", "0130"}}, speed, &Form12::txtSpeed},
      {{{"txtCourse", "045"}, {"txtLog2", "160"}}, logs, &Form12::txtLog1},
      {{{"txtCourse", "045"}, {"txtLog1", "0"}}, logs, &Form12::txtLog2},
      {{{"txtCourse", "0"}, {"txtDist", "100"}}, nullptr, nullptr},
      {{{"txtCourse", "045"}, {"txtDist", "0"}}, nullptr, nullptr},
      {{{"txtCourse", "045"}, {"txtLog1", "100"}}, logs, &Form12::txtLog2},
      {{{"txtCourse", "045"}, {"txtSpeed", "10"}, {"txtTime2", "1200"}}, clocks, &Form12::txtTime1},
      {{{"txtCourse", "045"}, {"txtSpeed", "10"}, {"txtTime1", "1000"}}, clocks, &Form12::txtTime2},
      {{{"txtCourse", "045"}, {"txtSpeed", "10"}, {"txtTime1", "0000"}, {"txtTime2", "0130"}},
       nullptr,
       nullptr},
  };
  const std::vector<Row> greatCircle = {
      {{{"txtDist", "100"}}, course, &Form12::txtCourse},
      {{{"txtCourse", "045"}}, "Enter the distance.", &Form12::txtDist},
      {{{"txtCourse", "045"}, {"txtDist", "0"}}, nullptr, nullptr},
  };
  const std::vector<Row> traverse = {
      {{{"txtDist", "100"}}, course, &Form12::txtCourse},
      {{{"txtCourse", "045"}}, run, &Form12::txtDist},
      {{{"txtCourse", "045"}, {"txtSpeed", "10"}}, time, &Form12::txtTimeh},
      {{{"txtCourse", "0"}, {"txtDist", "0"}}, nullptr, nullptr},
  };
  struct Table {
    const char *sailing, *function, *command;
    const std::vector<Row> &rows;
  };
  const Table tables[] = {
      {"optMidLat", "optL2Lo2", "cmdCalculate", rhumb},
      {"optMercatorE", "optL2Lo2", "cmdCalculate", rhumb},
      {"optMercatorS", "optL2Lo2", "cmdCalculate", rhumb},
      {"optAccurateRhumb", "optL2Lo2", "cmdCalculate", rhumb},
      {"optGreatCircle", "optL2Lo2GC", "cmdCalculate", greatCircle},
      {"optMidLat", "optL2Lo2", "cmdTraverse", traverse},
  };
  for (const Table &t : tables) {
    for (const Row &r : t.rows) {
      std::string trace = std::string(t.sailing) + " " + t.command;
      for (const auto &[name, text] : r.typed) trace += std::string(" ") + name + "=" + text;
      SCOPED_TRACE(trace);
      click(*w, t.sailing);
      click(*w, t.function);
      click(*w, "cmdClearAll");
      // A route worked first, so that its button stands enabled until the boxes change.
      TypeStart("40", "", "N ", "70", "", "W ");
      ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
      ASSERT_TRUE(typeInto(*w, "txtDist", "100"));
      click(*w, "cmdCalculate");
      ASSERT_FALSE(surfaceOf(*w).empty());
      w->txtCourse->clear();
      w->txtDist->clear();
      for (const auto &[name, text] : r.typed) ASSERT_TRUE(typeInto(*w, name, text));
      clearMessages();
      click(*w, t.command);
      processEvents();
      if (!r.message) {
        EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
        EXPECT_TRUE(Printed().contains("L2")) << Printed().toStdString();
        continue;
      }
      EXPECT_EQ(messages(), QStringList{r.message});
      EXPECT_TRUE(surfaceOf(*w).empty()) << Printed().toStdString();
      EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
      EXPECT_FALSE(w->cmdPoints->isEnabled());
      EXPECT_EQ(focused(), w->*r.box);
    }
  }
}

// A way of giving the run that a later way has greyed, still holding its text, is neither read
// nor asked for: Log1 left with 100 when Log2 was emptied, then the speed and the run time, or
// the distance, typed. By Mercator (WGS72) from 15°N 60°E on 045: the run from what is open.
TEST_F(SailingsWindow, AGreyedRunBoxIsNotRead) {
  const struct {
    std::vector<std::pair<const char *, const char *>> typed;
    double run;  // nautical miles
  } rows[] = {
      {{{"txtSpeed", "10"}, {"txtTimeh", "2"}}, 10 * 2.0},
      {{{"txtDist", "50"}}, 50},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.run);
    click(*w, "optMercatorE");
    click(*w, "optL2Lo2");
    click(*w, "cmdClearAll");
    TypeStart("15", "", "N ", "60", "", "E ");
    ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
    ASSERT_TRUE(typeInto(*w, "txtLog1", "100"));
    ASSERT_TRUE(typeInto(*w, "txtLog2", "110"));
    w->txtLog2->clear();
    processEvents();
    for (const auto &[name, text] : row.typed) ASSERT_TRUE(typeInto(*w, name, text));
    ASSERT_FALSE(w->txtLog1->isEnabled());
    ASSERT_EQ(w->txtLog1->text(), "100");
    clearMessages();
    click(*w, "cmdCalculate");
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    const double dLat = row.run * std::cos(std::numbers::pi / 4) / 60;
    const double dLon =
        (sailtest::MeridionalPartsWGS72(15 + dLat) - sailtest::MeridionalPartsWGS72(15)) / 60;
    const QString printed = Packed(Printed());
    EXPECT_TRUE(
        printed.contains("L2" + QString::fromStdString(sailtest::DegreesMinutes(15 + dLat)) + "N"))
        << printed.toStdString();
    EXPECT_TRUE(
        printed.contains("Lo2" + QString::fromStdString(sailtest::DegreesMinutes(60 + dLon)) + "E"))
        << printed.toStdString();
    if (row.typed.size() > 1) {
      EXPECT_TRUE(printed.contains("Distance" + QString::number(row.run, 'f', 1) + "nm"))
          << printed.toStdString();
    }
  }
}

// Log readings or clock times out of order: Calculate and the traverse table say so, print
// nothing, and put the focus in the second box; an open point window keeps its point, as for
// every refused Calculate.
TEST_F(SailingsWindow, RefusedLogOrderIsReportedByCalculate) {
  const struct {
    std::vector<std::pair<const char *, const char *>> typed;
    const char *message;
    platform::InputBox *Form12::*box;
  } faults[] = {
      {{{"txtLog1", "100.0"}, {"txtLog2", "50"}},
       "Error:  Log1 greater than Log2",
       &Form12::txtLog2},
      {{{"txtSpeed", "10"}, {"txtTime1", "1030"}, {"txtTime2", "0930"}},
       "Error:  Time1 later than Time2",
       &Form12::txtTime2},
  };
  auto &points = showWindow<RhumbPoints>();
  for (const char *command : {"cmdCalculate", "cmdTraverse"}) {
    for (const auto &f : faults) {
      SCOPED_TRACE(std::string(command) + " " + f.message);
      showForTest(*w);
      click(*w, "optMidLat");
      click(*w, "optL2Lo2");
      click(*w, "cmdClearAll");
      TypeStart("30", "", "N ", "10", "", "W ");
      ASSERT_TRUE(typeInto(*w, "txtCourse", "45"));
      for (const auto &[name, text] : f.typed) ASSERT_TRUE(typeInto(*w, name, text));
      showForTest(points);
      ASSERT_TRUE(typeInto(points, "txtLDeg", "37"));
      showForTest(*w);
      clearMessages();
      click(*w, command);
      EXPECT_EQ(messages(), QStringList{f.message});
      EXPECT_TRUE(surfaceOf(*w).empty());
      EXPECT_FALSE(w->data().LastRoute);
      EXPECT_EQ(focused(), w->*f.box);  // the student mends it there
      EXPECT_EQ(points.txtLDeg->text(), "37");
    }
  }
}

// A clock time typed alone is asked for by every function that shows the clock boxes, as it is for
// a destination: Calculate and the traverse table say "Enter both clock times." with the focus in
// the empty box, and a change of sailing works nothing and says nothing. Both clock times, or the
// run time, are worked. Set and Drift from DR 15°00′N 60°00′W to the fix 14°48′N 60°12′W, and a
// destination from 15°00′N 60°00′W on 045 at 10 kn; the run 0800 to 1010 or 2 h 10 min.
TEST_F(SailingsWindow, AClockTimeAloneIsAskedForByEveryFunction) {
  using Typed = std::vector<std::pair<const char *, const char *>>;
  struct Run {
    const char *name;
    Typed typed;
    platform::InputBox *Form12::*asked;  // none: worked
  };
  const Run runs[] = {
      {"Time1 only", {{"txtTime1", "0800"}}, &Form12::txtTime2},
      {"Time2 only", {{"txtTime2", "0130"}}, &Form12::txtTime1},
      {"both", {{"txtTime1", "0800"}, {"txtTime2", "1010"}}, nullptr},
      {"run time", {{"txtTimeh", "2"}, {"txtTimem", "10"}}, nullptr},
  };
  const double hours = 2 + 10 / 60.0;
  const double rad = std::numbers::pi / 180;
  // Set and drift: the fix 12′ south and 12′ west of the DR position.
  auto drift = [&](bool mercator) {
    const double dLat = 12, dLo = 12 * (mercator ? 1 : std::cos(14.9 * rad));
    const double along =
        mercator ? dLat / std::cos(std::atan2(dLo, sailtest::MeridionalPartsWGS72(15) -
                                                       sailtest::MeridionalPartsWGS72(14.8)))
                 : std::hypot(dLat, dLo);
    return QStringList{QString::number(along, 'f', 1), QString::number(along / hours, 'f', 1)};
  };
  // The destination: 10 kn for 2 h 10 min on 045.
  auto destination = [&](bool mercator) {
    const double run = 10 * hours, dLat = run * std::cos(45 * rad) / 60, l2 = 15 + dLat;
    const double dLo =
        mercator ? (sailtest::MeridionalPartsWGS72(l2) - sailtest::MeridionalPartsWGS72(15)) / 60
                 : dLat / std::cos((15 + l2) / 2 * rad);
    return QStringList{"L2" + QString::fromStdString(sailtest::DegreesMinutes(l2)) + "N",
                       "Lo2" + QString::fromStdString(sailtest::DegreesMinutes(60 - dLo)) + "W"};
  };
  struct Function {
    const char *option;
    std::vector<const char *> commands;
  };
  const Function functions[] = {
      {"optSD", {"cmdCalculate", "optMercatorE"}},
      {"optL2Lo2", {"cmdCalculate", "cmdTraverse", "optMercatorE"}},
  };
  for (const Function &f : functions) {
    for (const char *command : f.commands) {
      for (const Run &r : runs) {
        SCOPED_TRACE(std::string(f.option) + " " + command + " " + r.name);
        const bool setDrift = std::string(f.option) == "optSD";
        click(*w, "optMidLat");
        click(*w, f.option);
        click(*w, "cmdClearAll");
        TypeStart("15", "00", "N ", "60", "00", "W ");
        if (setDrift) {
          TypeSecond("14", "48", "N ", "60", "12", "W ");
        } else {
          ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
          ASSERT_TRUE(typeInto(*w, "txtSpeed", "10"));
        }
        for (const auto &[name, text] : r.typed) ASSERT_TRUE(typeInto(*w, name, text));
        clearMessages();
        click(*w, command);
        processEvents();
        const bool changeOfSailing = std::string(command) == "optMercatorE";
        const QString printed = Packed(Printed());
        if (r.asked) {
          EXPECT_TRUE(surfaceOf(*w).empty()) << printed.toStdString();
          EXPECT_FALSE(w->cmdRhumbPoints->isEnabled());
          if (changeOfSailing) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
          } else {
            EXPECT_EQ(messages(), QStringList{"Enter both clock times."});
            EXPECT_EQ(focused(), w->*r.asked);
          }
          continue;
        }
        EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
        if (std::string(command) == "cmdTraverse") {
          // 21.7 nm: 15.3′ of latitude and 15.3 / 0.966 = 15.8′ of longitude, to whole minutes.
          EXPECT_TRUE(printed.contains("L215°15'NLo259°45'W")) << printed.toStdString();
        } else {
          if (setDrift) {
            // The total drift and the drift, each printed as its own text.
            QStringList texts;
            for (const platform::SurfaceText &t : surfaceOf(*w).texts()) texts << t.text;
            for (const QString &figure : drift(changeOfSailing))
              EXPECT_TRUE(texts.contains(figure))
                  << figure.toStdString() << " in " << texts.join("|").toStdString();
          } else {
            for (const QString &figure : destination(changeOfSailing))
              EXPECT_TRUE(printed.contains(figure))
                  << figure.toStdString() << " in " << printed.toStdString();
          }
        }
      }
    }
  }
}

// Every line of the traverse table's printout lies inside the window and clear of every button
// shown, whichever way the run is given (the distance, the log readings, the speed with the run
// time or with the clock times): 15°00′N 60°00′W on 045, a run of 21.7 nm.
TEST_F(SailingsWindow, TheTraverseTableLiesClearOfTheButtons) {
  using Typed = std::vector<std::pair<const char *, const char *>>;
  const struct {
    const char *name;
    Typed typed;
    std::vector<const char *> lastLines;  // packed
  } runs[] = {
      {"distance", {{"txtDist", "21.7"}}, {}},
      {"logs", {{"txtLog1", "100"}, {"txtLog2", "121.7"}}, {"Distance21.7nm"}},
      {"run time", {{"txtSpeed", "10"}, {"txtTimeh", "2"}, {"txtTimem", "10"}}, {"Distance21.7nm"}},
      {"clock times",
       {{"txtSpeed", "10"}, {"txtTime1", "0800"}, {"txtTime2", "1010"}},
       {"RunTime2h10m", "Distance21.7nm"}},
  };
  for (const auto &r : runs) {
    SCOPED_TRACE(r.name);
    click(*w, "optMidLat");
    click(*w, "optL2Lo2");
    click(*w, "cmdClearAll");
    TypeStart("15", "00", "N ", "60", "00", "W ");
    ASSERT_TRUE(typeInto(*w, "txtCourse", "045"));
    for (const auto &[name, text] : r.typed) ASSERT_TRUE(typeInto(*w, name, text));
    clearMessages();
    click(*w, "cmdTraverse");
    ASSERT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    const platform::Surface &surface = surfaceOf(*w);
    const QString printed = Packed(Printed());
    EXPECT_TRUE(printed.contains("L215°15'NLo259°45'WbySimplifiedTraverseTable"))
        << printed.toStdString();
    for (const char *last : r.lastLines)
      EXPECT_TRUE(printed.contains(last)) << last << " in " << printed.toStdString();
    const QPointF origin = surface.mapTo(w, QPoint(0, 0));
    const QRectF inside(origin, QSizeF(surface.size()));
    for (const platform::SurfaceText &t : surface.texts()) {
      const QRectF line(origin + t.pixel, QSizeF(t.width, t.lineHeight));
      EXPECT_TRUE(inside.contains(line) && QRectF(w->rect()).contains(line))
          << t.text.toStdString() << " beyond the surface";
      for (const QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(w)) continue;
        const QRectF button(b->mapTo(w, QPoint(0, 0)), QSizeF(b->size()));
        EXPECT_FALSE(line.intersects(button))
            << t.text.toStdString() << " under " << b->objectName().toStdString();
      }
    }
    for (const QString &c : CoveredInk(*w)) ADD_FAILURE() << c.toStdString();
  }
}

TEST_F(SailingsWindow, ReopeningStartsFromTheDesignStateAndKeepsTheResults) {
  click(*w, "optMercatorS");
  TypeStart("30", "", "N ", "10", "", "E ");
  TypeSecond("35", "", "N ", "15", "", "E ");
  click(*w, "cmdCalculate");
  platform::Show<shell::Form3>();  // another window stays open, so the program goes on
  w->close();
  processEvents();
  EXPECT_EQ(platform::StateOf("Form12"), platform::WindowState::Closed);
  EXPECT_NEAR(platform::Data<Form12>().Line().course, 40.3, 1e-12);
  w = &platform::Show<Form12>();
  showForTest(*w);
  EXPECT_TRUE(w->optMidLat->isChecked());
  EXPECT_TRUE(w->txtL1Deg->text().isEmpty());
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_NEAR(w->data().Line().course, 40.3, 1e-12);
}

TEST(SailingsShell, TheMainMenuOpensTheSailings) {
  EXPECT_TRUE(wtest::LinkedWindows().contains(QStringLiteral("Form12")));
}

}  // namespace
