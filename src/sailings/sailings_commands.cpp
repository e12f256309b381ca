// The commands of the sailings window: Calculate, the simplified traverse table, the two Clear
// commands and the route-point windows, with the rows of their buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <optional>
#include <vector>

#include "numtext/numtext.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "sailings/core/gc_points.h"
#include "sailings/core/messages.h"
#include "sailings/core/sailings.h"
#include "sailings/route_points.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;
using platform::Q;

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// The commands, the rule over the results and the bottom row; last, the captions of the DR
// position and the fix, which lie over the position captions in Set and Drift.
Layout CommandRows() {
  constexpr int kBottom = 6840, kHeight = 375;
  return {
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdCalculate),
       .left = 2760,
       .top = 4080,
       .width = 1560,
       .height = kHeight,
       .text = "&Calculate"},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdTraverse),
       .left = 4560,
       .top = 4080,
       .width = 3480,
       .height = kHeight,
       .text = "Calculate with \"Simplified &Traverse Table\""},
      {.kind = K::Line, ZEN_NAMED(Form12, Line1), .left = 0, .top = 4560, .width = 8250},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdClearAll),
       .left = 120,
       .top = kBottom,
       .width = 1800,
       .height = kHeight,
       .text = "Clear &All"},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdPoints),
       .left = 2040,
       .top = kBottom,
       .width = 2760,
       .height = kHeight,
       .text = "&Points on Great Circle Route"},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdRhumbPoints),
       .left = 2040,
       .top = kBottom,
       .width = 2760,
       .height = kHeight,
       .text = "Points on &Rhumb Line"},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdClearSwap),
       .left = 4920,
       .top = kBottom,
       .width = 3240,
       .height = kHeight,
       .text = "Clear But &Use L2, Lo2 For New L1, Lo1"},

      {.kind = K::Label, ZEN_NAMED(Form12, lblDRL), .left = 120, .top = 1950, .text = "DR L"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblDRLo), .left = 120, .top = 2310, .text = "DR Lo"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblFixL), .left = 120, .top = 3870, .text = "Fix L"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblFixLo), .left = 120, .top = 4230, .text = "Fix Lo"},
  };
}

// ---- Route-point windows ----------------------------------------------------------------------

void Form12::cmdRhumbPoints_Click() {
  if (!optGreatCircle->isChecked()) cmdRhumbPoints->setVisible(true);
  if (!data_.LastRoute) return;
  platform::ForEachLinked<RhumbPointsWindow>(
      [this](RhumbPointsWindow &w) { w.ShowRoute(data_.LastRoute); });
  cmdRhumbPoints->setEnabled(false);
}

void Form12::RhumbPointsShown() { cmdRhumbPoints->setEnabled(false); }

void Form12::cmdPoints_Click() {
  platform::ForEachLinked<GCPointsWindow>([this](GCPointsWindow &w) {
    w.SetRoute(data_.LastRoute);
    // The list is shown as far as it was made when a fault ends it (the guard reports it).
    auto finish = [&] {
      w.ShowPoints();
      cmdPoints->setEnabled(false);
    };
    try {
      w.ListRoute();
    } catch (...) {
      finish();
      throw;
    }
    finish();
  });
}

void Form12::RouteDropped() {
  platform::ForEachLinked<RhumbPointsOpen>([](RhumbPointsOpen &p) { p.SetRoute(std::nullopt); });
  platform::ForEachLinked<GCPointsOpen>([](GCPointsOpen &p) { p.SetRoute(std::nullopt); });
}

void Form12::Form_Unload() {
  data_.LastRoute.reset();
  RouteDropped();
}

void Form12::DropResults() {
  resultSailing->drop();
  resultTraverse->drop();
  data_.LastRoute.reset();
  ClearPage();
}

// ---- Calculate --------------------------------------------------------------------------------

bool Form12::RefusedBeyondBound() {
  InputBox *box = ShownBoxBeyondBound();
  if (!box) return false;
  DropResults();
  platform::MsgBox(QString::fromUtf8(kMsgOutOfRange));
  platform::FocusNamed(box);
  return true;
}

bool Form12::RefusedFailingValidation() {
  const std::vector<InputBox *> failing = ShownBoxesFailingValidation();
  if (failing.empty()) return false;
  DropResults();
  platform::HoldFailingBox(failing.front());
  return true;
}

void Form12::cmdCalculate_Click() {
  resultSailing->begin();
  resultTraverse->drop();
  if (RefusedBeyondBound() || RefusedFailingValidation()) return;
  const SailingsInputs in = Inputs();
  Printout out;
  const Calculated done = Calculate(in, data_.State, out);
  Perform(out);
  // A refused input computed nothing: nothing stands and no route is handed on; the student mends
  // it where the focus goes.
  if (done.refused) {
    FocusOn(*done.refused);
    return;
  }

  // The route this run printed, or none: an open point window of the sailing works on it.
  // A dropped composite option is no part of the route handed on.
  data_.LastRoute = PrintedRoute(done.Worked(in), data_.State);
  if (in.Rhumb()) {
    platform::ForEachLinked<RhumbPointsOpen>([this](RhumbPointsOpen &points) {
      points.ClearPoint();
      points.SetRoute(data_.LastRoute);
    });
  } else {
    platform::ForEachLinked<GCPointsOpen>([this](GCPointsOpen &points) {
      points.ClearList(true);
      points.SetRoute(data_.LastRoute);
    });
  }
  gcListable_ = GreatCircleListable(in, data_.State.LastWorked());
  resultSailing->shown();
  if (DestinationFunction() && data_.LastRoute) {
    arrivalOnPage_ = data_.LastRoute->arrival;
    ShowClearSwapState();
  }
}

void Form12::FocusOn(Input input) {
  InputBox *box = nullptr;
  switch (input) {
    case Input::StartLatitude: box = txtL1Deg; break;
    case Input::StartLongitude: box = txtLo1Deg; break;
    case Input::SecondLatitude: box = txtL2Deg; break;
    case Input::SecondLongitude: box = txtLo2Deg; break;
    case Input::PriorFixLatitude: box = txtFix1LD; break;
    case Input::PriorFixLongitude: box = txtFix1LoD; break;
    case Input::ChosenMidLatitude: box = txtMLDeg; break;
    case Input::Course: box = txtCourse; break;
    case Input::Distance: box = txtDist; break;
    case Input::LogStart: box = txtLog1; break;
    case Input::LogEnd: box = txtLog2; break;
    case Input::Speed: box = txtSpeed; break;
    case Input::RunTime: box = txtTimeh; break;
    case Input::ClockStart: box = txtTime1; break;
    case Input::ClockEnd: box = txtTime2; break;
  }
  platform::FocusNamed(box);
}

void Form12::cmdTraverse_Click() {
  resultTraverse->begin();
  if (RefusedBeyondBound() || RefusedFailingValidation()) return;
  const SailingsInputs in = Inputs();
  Printout out;
  const std::optional<Input> refused = Traverse(in, data_.State, out);
  Perform(out);
  // A refused input computed nothing: the student mends it there.
  if (refused) {
    FocusOn(*refused);
    return;
  }
  resultTraverse->shown();
  // A table stopped by its message (the arrival too high for it) printed no answer.
  if (out.Messages().empty()) {
    arrivalOnPage_ = data_.State.Arrival;
    ShowClearSwapState();
  }
}

// ---- Clearing ---------------------------------------------------------------------------------

void Form12::cmdClearAll_Click() {
  DropResults();
  LetKeptTextsGo();
  for (InputBox *b :
       {txtL1Deg, txtL1Min, txtLo1Deg, txtLo1Min, txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min})
    b->clear();
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2}) c->setCurrentIndex(0);
  for (InputBox *b : {txtCourse, txtDist, txtSpeed, txtTimeh, txtTimem, txtMLDeg}) b->clear();
  cboMLmin->setCurrentIndex(-1);
  platform::SelectListText(cboML, QStringLiteral("N "));
  chkML->setChecked(false);
  for (InputBox *b :
       {txtLog1, txtLog2, txtTime1, txtTime2, txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM})
    b->clear();
  platform::SelectListText(cboL3, QStringLiteral("N"));
  txtL3Deg->clear();
  txtL3Min->clear();
  chkComposite->setChecked(false);
  MethodsOff();
}

void Form12::cmdClearSwap_Click() {
  // Under Destination L and Lo only the destination on the page is handed on.
  const std::optional<DisplayedPosition> arrival = arrivalOnPage_;
  const bool destination = DestinationFunction();
  if (destination && !arrival) return;
  DropResults();
  LetKeptTextsGo();
  const bool typed = optGreatCircle->isChecked() ? optICD->isChecked() : optCD->isChecked();
  if (destination) {
    // The destination as printed becomes the start.
    txtL1Deg->setText(Q(numtext::Format(arrival->latDeg, "#0")));
    txtL1Min->setText(Q(numtext::Format(arrival->latMin, "00.0")));
    txtLo1Deg->setText(Q(numtext::Format(arrival->lonDeg, "##0")));
    txtLo1Min->setText(Q(numtext::Format(arrival->lonMin, "00.0")));
    platform::SelectListText(cboL1, arrival->south ? QStringLiteral("S ") : QStringLiteral("N "));
    platform::SelectListText(cboLo1, arrival->east ? QStringLiteral("E ") : QStringLiteral("W "));
  } else if (typed) {
    txtL1Deg->setText(txtL2Deg->text());
    txtL1Min->setText(txtL2Min->text());
    txtLo1Deg->setText(txtLo2Deg->text());
    txtLo1Min->setText(txtLo2Min->text());
    platform::SelectListText(cboL1, cboL2->currentText());
    platform::SelectListText(cboLo1, cboLo2->currentText());
  }
  for (InputBox *b : {txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min, txtCourse, txtDist, txtSpeed,
                      txtTime1, txtTime2, txtTimeh, txtTimem, txtLog1, txtLog2})
    b->clear();
  if (!chkML->isChecked()) {
    txtMLDeg->clear();
    cboMLmin->setCurrentIndex(-1);
    platform::SelectListText(cboML, QStringLiteral("N "));
    chkML->setChecked(false);
  }
}

}  // namespace sailings
