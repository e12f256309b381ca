/*
 * Drives the manoeuvring board window. The student picks one of five calculation types with option
 * buttons, fills in that type's boxes, and Calculate passes the box values to the core routines
 * and prints their report lines on the drawing surface. The constructor builds the controls, makes
 * one Result per type that watches that type's input boxes, and then wires the handlers. shown_
 * records the type whose rows are visible and indexes results_. Choosing a type drops every
 * printed result, and Calculate drops all results but the current type's before it works. Blank
 * required boxes stop a calculation with a message. For type A, zero ranges and out-of-order times
 * also stop it.
 */
#include "piloting/maneuvering_board_window.h"

#include <QPushButton>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::WrappingOption;

namespace {

using platform::Q;
using platform::S;

}  // namespace

// ---- The window -----------------------------------------------------------------------------

Form20::Form20() {
  platform::DesignWindow(*this, QStringLiteral("MoBoard"), 12000, 7200);
  buildControls();

  // One result for each type of calculation, taken off by the boxes of its type only.
  auto result = [this](Type type, const char *name, std::initializer_list<QWidget *> inputs) {
    // The clearing action wipes the whole drawing surface, whichever type the Result belongs to.
    auto *r = new platform::Result(this, QString::fromLatin1(name), [this] { surface_->Cls(); });
    // Boxes shared between types are watched by each of them: txtSpeed1, txtCourse2, txtSpeed2,
    // txtBearing and txtRange by B and Intercept, and the four wind boxes by Wind and WindApp.
    r->watch(inputs);
    // results_ is indexed by the enum's position, so A is slot 0 and WindApp is slot 4, filling
    // the array's five slots.
    results_[static_cast<size_t>(type)] = r;
  };
  result(Type::A, "resultCPATypeA",
         {txtTime1, txtBearing1, txtRange1, txtTime2, txtBearing2, txtRange2, txtV1Course,
          txtV1Speed});
  result(Type::B, "resultCPATypeB",
         {txtCourse1, txtSpeed1, txtCourse2, txtSpeed2, txtBearing, txtRange});
  result(Type::Intercept, "resultIntercept",
         {txtSpeed1, txtCourse2, txtSpeed2, txtBearing, txtRange});
  result(Type::Wind, "resultWind", {txtCourse, txtSpeed, txtWindSpeed, txtWindDir});
  result(Type::WindApp, "resultWindApp", {txtCourse, txtSpeed, txtWindSpeed, txtWindDir});

  connectHandlers();
}

void Form20::DropResults() {
  for (platform::Result *r : results_) r->drop();
  // The surface is cleared again after the drops, so the page ends blank even when no Result was
  // showing.
  surface_->Cls();
}

void Form20::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optCPATypeA, [this] { optCPATypeA_Click(); });
  OnClick(optCPATypeB, [this] { optCPATypeB_Click(); });
  OnClick(optIntercept, [this] { optIntercept_Click(); });
  OnClick(optWind, [this] { optWind_Click(); });
  OnClick(optWindApp, [this] { optWindApp_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("MoBoard calculation"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// ---- Types of calculation -------------------------------------------------------------------

WrappingOption *Form20::OptionOf(Type type) const {
  // The return after the switch only serves values outside the enum's five.
  switch (type) {
    case Type::A: return optCPATypeA;
    case Type::B: return optCPATypeB;
    case Type::Intercept: return optIntercept;
    case Type::Wind: return optWind;
    case Type::WindApp: return optWindApp;
  }
  return optCPATypeA;
}

bool Form20::TypeRefused() {
  // A handler that runs while the shown option is being re-checked below finds restoring_ set and
  // is refused. It therefore cannot choose a type or clear boxes in the middle of the restore.
  if (restoring_) return true;
  if (!platform::CommandRefused(this)) return false;
  restoring_ = true;
  // Puts the check back on shown_'s option, so the checked option matches the rows that are still
  // visible.
  OptionOf(shown_)->setChecked(true);
  restoring_ = false;
  return true;
}

bool Form20::ChooseType(Type type) {
  if (TypeRefused()) return false;
  shown_ = type;
  platform::ShowRowsOfType(*this, layout(), type);
  // Calculate comes next after the type's last box, so that Tab from it never reaches a type
  // option first (the wind boxes stand between two options in the order).
  InputBox *last = txtRange;
  // txtRange ends the B and Intercept orders. Type A ends at V1 speed, and both wind types end at
  // the wind direction.
  if (type == Type::A) last = txtV1Speed;
  if (type == Type::Wind || type == Type::WindApp) last = txtWindDir;
  QWidget::setTabOrder(last, cmdCalculate);
  return true;
}

void Form20::optCPATypeA_Click() {
  if (!ChooseType(Type::A)) return;
  txtTime1->setFocus();
  // Results are dropped only when the type was accepted, so a refused change leaves the old
  // printout in place.
  DropResults();
}

void Form20::optCPATypeB_Click() {
  if (!ChooseType(Type::B)) return;
  txtCourse1->setFocus();
  DropResults();
}

void Form20::optIntercept_Click() {
  if (!ChooseType(Type::Intercept)) return;
  // The first box of the type, as Clear under intercept leaves it.
  txtSpeed1->setFocus();
  DropResults();
}

void Form20::optWind_Click() {
  if (!ChooseType(Type::Wind)) return;
  txtCourse->setFocus();
  // The wind types also empty their four boxes. That drops every result and puts the focus back on
  // txtCourse.
  cmdClear_Click();
}

void Form20::optWindApp_Click() {
  if (!ChooseType(Type::WindApp)) return;
  txtCourse->setFocus();
  cmdClear_Click();
}

void Form20::cmdClear_Click() {
  std::vector<InputBox *> boxes;
  InputBox *focus = nullptr;
  // The boxes that are emptied follow the checked option, not shown_, and Wind and WindApp share
  // one set. If no option is checked, nothing is emptied and the focus does not move, but results
  // are still dropped.
  if (optCPATypeA->isChecked()) {
    boxes = {txtTime1,    txtTime2,    txtRange1,  txtRange2,
             txtBearing1, txtBearing2, txtV1Speed, txtV1Course};
    focus = txtTime1;
  } else if (optCPATypeB->isChecked()) {
    boxes = {txtSpeed1, txtSpeed2, txtCourse1, txtCourse2, txtRange, txtBearing};
    focus = txtCourse1;
  } else if (optWind->isChecked() || optWindApp->isChecked()) {
    boxes = {txtCourse, txtSpeed, txtWindSpeed, txtWindDir};
    focus = txtCourse;
  } else if (optIntercept->isChecked()) {
    boxes = {txtSpeed1, txtSpeed2, txtCourse2, txtRange, txtBearing};
    focus = txtSpeed1;
  }
  for (InputBox *b : boxes) b->setText(QString());
  DropResults();
  if (focus) focus->setFocus();
}

void Form20::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- Calculate ------------------------------------------------------------------------------

void Form20::PrintReport(const MoBoardReport &report) {
  // Keeps the report's closure flag as window state. cmdCalculate_Click resets it to true before
  // each run.
  ClosureFlag = report.ClosureFlag;
  for (const PrintedLine &line : report.lines) {
    // A line that carries a top position first moves the print position to the left edge at that
    // height. An empty text prints a blank line.
    if (line.top) surface_->SetCurrent(0, *line.top);
    if (line.text.empty())
      surface_->Print();
    else
      surface_->Print({Q(line.text)});
  }
}

bool Form20::AskedForBlank(MoBoardProblem problem) {
  MoBoardTexts t;
  // Copies the text of all twelve boxes, whatever the type, and leaves it to the core to decide
  // which of them the problem needs.
  for (auto [text, box] : {std::pair{&t.Time1, txtTime1},
                           {&t.Time2, txtTime2},
                           {&t.Bearing1, txtBearing1},
                           {&t.Bearing2, txtBearing2},
                           {&t.Course1, txtCourse1},
                           {&t.Speed1, txtSpeed1},
                           {&t.Course2, txtCourse2},
                           {&t.Speed2, txtSpeed2},
                           {&t.Bearing, txtBearing},
                           {&t.Range, txtRange},
                           {&t.WindSpeed, txtWindSpeed},
                           {&t.WindDir, txtWindDir}})
    *text = S(box->text());
  const std::optional<MoBoardAsk> ask = BlankMoBoardInput(problem, t);
  if (!ask) return false;
  platform::MsgBox(QString::fromLatin1(ask->Message));
  // A box kind without a case below leaves the focus target at txtTime1.
  InputBox *box = txtTime1;
  switch (ask->Box) {
    case MoBoardBox::Time1: box = txtTime1; break;
    case MoBoardBox::Time2: box = txtTime2; break;
    case MoBoardBox::Bearing1: box = txtBearing1; break;
    case MoBoardBox::Bearing2: box = txtBearing2; break;
    case MoBoardBox::Course1: box = txtCourse1; break;
    case MoBoardBox::Course2: box = txtCourse2; break;
    case MoBoardBox::Bearing: box = txtBearing; break;
    case MoBoardBox::WindDir: box = txtWindDir; break;
  }
  platform::FocusNamed(box);
  return true;
}

void Form20::CalculateTypeA() {
  surface_->Cls();
  CpaTypeAInput in;
  in.R1 = txtRange1->value();
  in.R2 = txtRange2->value();
  // Either range being zero stops the run before the blank-box check and before any time is read.
  if (in.R1 == 0 || in.R2 == 0) {
    platform::MsgBox(QString::fromLatin1(kRangesZeroMessage));
    return;
  }
  if (AskedForBlank(MoBoardProblem::CpaA)) return;
  in.T1 = ClockBoxMinutes(S(txtTime1->text()));
  in.T2 = ClockBoxMinutes(S(txtTime2->text()));
  // Equal times also count as out of order. For example, T1 of 1410 and T2 of 15 minutes raise the
  // question, and Yes makes T2 1455, a 45-minute interval.
  if (!(in.T2 > in.T1)) {
    const platform::MsgAnswer answer =
        platform::MsgBox(QString::fromLatin1(kTime2NextDayQuestion),
                         platform::MsgKeys::YesByDefault, platform::MsgIcon::Question);
    if (answer != platform::MsgAnswer::Yes) {
      // Answering No marks Time2 with the error colour and leaves the focus there. Nothing is
      // printed and the surface stays cleared.
      txtTime2->setBackColor(platform::ErrorBackColor());
      platform::FocusNamed(txtTime2);
      return;
    }
    // Single-precision step: the day is added to the single minutes in single precision.
    in.T2 += 1440;
  }
  in.B1 = txtBearing1->value();
  in.B2 = txtBearing2->value();
  in.C1 = txtV1Course->value();
  in.S1 = txtV1Speed->value();
  PrintReport(CpaTypeA(in));
  // Marks type A's result as showing, so later edits to its watched boxes take it off.
  results_[static_cast<size_t>(Type::A)]->shown();
}

void Form20::cmdCalculate_Click() {
  // Reset before each run, because PrintReport replaces it with the report's own flag.
  ClosureFlag = true;
  // The result slot follows shown_, while the calculation below follows the checked option.
  platform::Result *result = results_[static_cast<size_t>(shown_)];
  for (platform::Result *other : results_)
    if (other != result) other->drop();
  result->begin();
  // Type A takes its own path because its range check comes before the blank check and its time
  // check after it.
  if (optCPATypeA->isChecked()) {
    CalculateTypeA();
    return;
  }
  surface_->Cls();
  // When none of B, Wind or WindApp is checked, the problem is taken as Intercept.
  const MoBoardProblem problem = optCPATypeB->isChecked()  ? MoBoardProblem::CpaB
                                 : optWind->isChecked()    ? MoBoardProblem::TrueWind
                                 : optWindApp->isChecked() ? MoBoardProblem::ApparentWind
                                                           : MoBoardProblem::Intercept;
  // A blank box ends the run with the result begun but never marked shown.
  if (AskedForBlank(problem)) return;
  if (optCPATypeB->isChecked()) {
    PrintReport(CpaTypeB({txtCourse1->value(), txtSpeed1->value(), txtCourse2->value(),
                          txtSpeed2->value(), txtBearing->value(), txtRange->value()}));
  } else if (optWind->isChecked()) {
    PrintReport(TrueWind(
        {txtCourse->value(), txtSpeed->value(), txtWindSpeed->value(), txtWindDir->value()}));
  } else if (optWindApp->isChecked()) {
    PrintReport(ApparentWind(
        {txtCourse->value(), txtSpeed->value(), txtWindSpeed->value(), txtWindDir->value()}));
  } else if (optIntercept->isChecked()) {
    PrintReport(InterceptCourse({txtSpeed1->value(), txtCourse2->value(), txtSpeed2->value(),
                                 txtBearing->value(), txtRange->value()}));
  }
  // Also the line that interception is not possible: it holds for these inputs only.
  result->shown();
}

}  // namespace piloting

#include "moc_maneuvering_board_window.cpp"
