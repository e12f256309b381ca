// Course made good by three bearings, the lower right tool of the bearings window: the track
// that three bearings on one object at known intervals of time or distance lie on.
#include <QLabel>
#include <QLineEdit>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "piloting/bearings_rows.h"
#include "piloting/bearings_window.h"
#include "piloting/core/bearings.h"
#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::Q;
using platform::S;

namespace bearings {

// Course made good by three bearings, at the bottom right.
platform::Layout CourseRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  // Positions and sizes are in twips; the tab values 37 to 43 set the order in which the keyboard
  // visits these controls.
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, Label5),
       .left = 5640,
       .top = 3660,
       .width = 5760,
       .height = 600,
       .text =
           "Calculates the course made good (CMG) given three bearings on the same object at "
           "different times and the time or distance intervals between them.  Bearings in whole "
           "degrees.  Intervals in time or distance (see Help)."},
      {.kind = K::Label, ZEN_NAMED(W, Label13), .left = 5640, .top = 4410, .text = "1st Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB1),
       .left = 6720,
       .top = 4380,
       .width = 480,
       .tab = 37,
       .config = DegreesField(3, numtext::kMaxWholeDirection)},
      {.kind = K::Label, ZEN_NAMED(W, Label7), .left = 7215, .top = 4380, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label11), .left = 5640, .top = 4770, .text = "2nd Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB2),
       .left = 6720,
       .top = 4740,
       .width = 480,
       .tab = 38,
       .config = DegreesField(3, numtext::kMaxWholeDirection)},
      {.kind = K::Label, ZEN_NAMED(W, Label8), .left = 7215, .top = 4740, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label6), .left = 5640, .top = 5130, .text = "3rd Bearing"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtB3),
       .left = 6720,
       .top = 5100,
       .width = 480,
       .tab = 39,
       .config = DegreesField(3, numtext::kMaxWholeDirection)},
      {.kind = K::Label, ZEN_NAMED(W, Label9), .left = 7215, .top = 5100, .text = "°"},
      {.kind = K::Label, ZEN_NAMED(W, Label12), .left = 7800, .top = 4590, .text = "1st Interval"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtI1),
       .left = 8880,
       .top = 4560,
       .width = 600,
       .tab = 40,
       .config = QuantityField(5)},
      {.kind = K::Label, ZEN_NAMED(W, Label10), .left = 7800, .top = 4950, .text = "2nd Interval"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtI2),
       .left = 8880,
       .top = 4920,
       .width = 600,
       .tab = 41,
       .config = QuantityField(5)},

      {.kind = K::Button,
       ZEN_NAMED(W, cmdCalculateC),
       .left = 5640,
       .top = 5640,
       .width = 1800,
       .height = kCommand,
       .text = "Calculate &CMG",
       .tab = 42},
      {.kind = K::Button,
       ZEN_NAMED(W, cmdClearC),
       .left = 7560,
       .top = 5640,
       .width = 900,
       .height = kCommand,
       .text = "Cl&ear",
       .tab = 43},
      {.kind = K::Label, ZEN_NAMED(W, Label14), .left = 8760, .top = 5700, .text = "CMG"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtResultCourse),
       .left = 9240,
       .top = 5670,
       .width = 720,
       .height = kBoxHeight,
       .make = MakeFigure},
  };
}

}  // namespace bearings

// Creates the Result that ties the shown course to the five inputs, then connects the two buttons.
void Form21::setUpCourse() {
  // The course made good, taken off by a change of any input of the tool.
  resultCMG =
      new platform::Result(this, QStringLiteral("resultCMG"), [this] { HideResultCourse(); });
  resultCMG->watch({txtB1, txtB2, txtB3, txtI1, txtI2});

  // Only Calculate is given a name; Clear is wired without one.
  platform::OnCommand(
      cmdCalculateC, [this] { cmdCalculateC_Click(); }, QStringLiteral("Course made good"));
  platform::OnCommand(cmdClearC, [this] { cmdClearC_Click(); });
}

// Drops the Result before emptying the five boxes, then hides the course and its label.
void Form21::cmdClearC_Click() {
  resultCMG->drop();
  for (InputBox *b : {txtB1, txtB2, txtB3, txtI1, txtI2}) b->setText(QString());
  HideResultCourse();
}

void Form21::HideResultCourse() {
  platform::ShowAll({Label14, txtResultCourse}, false);
  txtResultCourse->clear();
}

// Reads the five texts once into a ThreeBearings, checks them, asks before going on with bearings
// out of order, and shows the course as three digits and a degree sign.
void Form21::cmdCalculateC_Click() {
  const ThreeBearings b = ReadThreeBearings(S(txtB1->text()), S(txtB2->text()), S(txtB3->text()),
                                            S(txtI1->text()), S(txtI2->text()));
  // A refused or stopped run, or a search that finds no track, leaves no course of earlier
  // bearings.
  resultCMG->begin();
  // The course is hidden before any check, so every return below leaves no course showing.
  HideResultCourse();
  // An empty string means the inputs pass; any other text is shown to the user as it stands.
  const std::string check = CheckThreeBearings(b);
  if (!check.empty()) {
    platform::MsgBox(QString::fromUtf8(check.c_str()));
    // Only the message for a blank bearing moves the focus, to the box that b.Blank names: 1 the
    // first, 2 the second, any other value the third.
    if (check == kEnterThreeBearingsMessage)
      platform::FocusNamed(b.Blank == 1 ? txtB1 : b.Blank == 2 ? txtB2 : txtB3);
    return;
  }
  // Bearings out of order are not refused outright. The question defaults to Yes, and any other
  // answer ends the run with the course still hidden.
  if (!BearingsInOrder(b)) {
    const platform::MsgAnswer reply =
        platform::MsgBox(QString::fromUtf8(kNotMonotonicQuestion), platform::MsgKeys::YesByDefault);
    if (reply != platform::MsgAnswer::Yes) return;
  }
  const int cmg = CourseMadeGood(b);
  ClearSurface();
  platform::ShowAll({Label14, txtResultCourse}, true);
  // The "000" format pads the figure: a course of 45 shows as "045°".
  txtResultCourse->setText(Q(numtext::Format(cmg, "000")) + QChar(0x00B0));
  // shown is reached only on the one path that sets the course text.
  resultCMG->shown();
}

}  // namespace piloting
