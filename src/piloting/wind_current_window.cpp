/*
 * Builds the wind and current window, reads its controls into WindCurrentInputs, hands them to
 * SolveWindCurrent and prints the returned lines on the window's surface. The controls come from
 * one static layout table; a few are then adjusted by code and the handlers are wired. Each of the
 * three problems has its own Result, which watches the input boxes and the wind list. Calculate
 * drops the other two Results before it begins its own. The option handlers only swap which
 * caption pair is shown, and the wind list is enabled only while the drift angle is nonzero.
 */
#include "piloting/wind_current_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;

namespace {
// Row tops shared by the boxes of each row; the labels sit 30 lower so that their text lines up
// with the boxes' text.
constexpr int kRow1 = 1920;  // course, set and drift angle
constexpr int kRow2 = 2340;  // speed, drift and wind
// The least cruising speed worked (knots) and the drift angle's bound (degrees).
constexpr double kLeastCourseSpeed = 0.1;
// Used as the upper bound of the drift angle box.
constexpr double kMaxDriftAngle = 90;
}  // namespace

// The order matters: the Results watch control pointers, so buildControls must run first, and
// Form_Initialize then shows the captions of the problem checked in buildControls.
Form13::Form13() {
  platform::DesignWindow(*this, QStringLiteral("Wind & Current"), 8640, 4140);
  buildControls();

  // One result for each problem: its lines name the problem, so choosing another problem
  // leaves them; a change of a box or of the wind takes them off.
  for (platform::Result *&r : results_) {
    // The name is chosen by the element's address, so index 0, 1 and 2 match the mapping in
    // ResultOf.
    const QString name = &r == &results_[0]   ? QStringLiteral("resultCTSSOA")
                         : &r == &results_[1] ? QStringLiteral("resultCTSPLC")
                                              : QStringLiteral("resultCMGSMG");
    // The callback clears the whole surface, because every problem prints its lines there.
    r = new platform::Result(this, name, [this] { surface_->Cls(); });
    r->watch({txtDC, txtCS, txtSet, txtDrift, txtDriftAngle, cboWind});
  }

  connectHandlers();
  Form_Initialize();
}

namespace {

// The items of the wind list.
QStringList Winds() {
  // The texts are taken in WindItems order, which buildControls relies on when it stores each
  // item's data by index.
  QStringList items;
  for (const WindItem &w : WindItems()) items << QString::fromLatin1(w.text);
  return items;
}

}  // namespace

// The table is built once, on the first call. InFrame places the three options inside Frame1.
// Label2 and Label14 share one position, and so do Label4 and Label1; the option handlers show
// only one of each pair.
const platform::Layout &Form13::layout() {
  using namespace platform;
  using K = Kind;
  using W = Form13;
  static const Layout table = platform::Joined(
      {{{.kind = K::Frame,
         ZEN_NAMED(W, Frame1),
         .left = 120,
         .top = 60,
         .width = 7980,
         .height = 1140,
         .text = "Determine"}},
       // The problems, one under the other.
       platform::InFrame(
           platform::In(&Form13::Frame1),
           {{.kind = K::Option,
             ZEN_NAMED(W, optCTSSOA),
             .left = 120,
             .top = 270,
             .width = 7740,
             .height = 255,
             .text =
                 "Course to Steer (CTS) and resulting Speed of Advance (SOA) to achieve Intended "
                 "Course",
             .tab = 1,
             .small = false},
            {.kind = K::Option,
             ZEN_NAMED(W, optCTSPLC),
             .left = 120,
             .top = 540,
             .width = 7740,
             .height = 255,
             .text =
                 "Course to Steer (CTS) and required speed to achieve Intended Course and Crusing "
                 "Speed",
             .tab = 2,
             .small = false},
            {.kind = K::Option,
             ZEN_NAMED(W, optCMGSMG),
             .left = 120,
             .top = 810,
             .width = 7740,
             .height = 255,
             .text = "Course Made Good (CMG) and Speed Made Good (SMG)",
             .tab = 3,
             .small = false}}),
       {{.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 8220, .top = 60, .tab = 12},

        {.kind = K::Label,
         ZEN_NAMED(W, Label15),
         .left = 120,
         .top = 1290,
         .text = "Adjusting for current and/or leeway",
         .font = {.family = platform::kTahoma, .bold = true}},
        // Column headings.
        {.kind = K::Label,
         ZEN_NAMED(W, Label2),
         .left = 120,
         .top = 1620,
         .text = "Intended Values",
         .font = {.family = platform::kTahoma, .underline = true}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label14),
         .left = 120,
         .top = 1620,
         .text = "Actual Values",
         .font = {.family = platform::kTahoma, .underline = true}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label3),
         .left = 2640,
         .top = 1620,
         .text = "Current",
         .font = {.family = platform::kTahoma, .underline = true}},
        {.kind = K::Label,
         ZEN_NAMED(W, Label8),
         .left = 4920,
         .top = 1620,
         .text = "Leeway",
         .font = {.family = platform::kTahoma, .underline = true}},

        // Course or heading, and cruising speed.
        {.kind = K::Label,
         ZEN_NAMED(W, Label4),
         .left = 120,
         .top = kRow1 + 30,
         .text = "Intended Course"},
        {.kind = K::Label, ZEN_NAMED(W, Label1), .left = 120, .top = kRow1 + 30, .text = "Heading"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtDC),
         .left = 1440,
         .top = kRow1,
         .width = 480,
         .tab = 4,
         .config = DegreesField(3, numtext::kMaxWholeDirection)},
        {.kind = K::Label, ZEN_NAMED(W, lblDCT), .left = 1935, .top = kRow1, .text = "°"},
        {.kind = K::Label,
         ZEN_NAMED(W, Label5),
         .left = 120,
         .top = kRow2 + 30,
         .text = "Cruising Speed"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtCS),
         .left = 1440,
         .top = kRow2,
         .width = 480,
         .tip = RangeTip(kLeastCourseSpeed, numtext::kMaxSpeed),
         .tab = 5,
         .config = QuantityUpToField(4, numtext::kMaxSpeed)},
        {.kind = K::Label, ZEN_NAMED(W, Label11), .left = 1965, .top = kRow2 + 30, .text = "knots"},

        // Current.
        {.kind = K::Label, ZEN_NAMED(W, Label6), .left = 2640, .top = kRow1 + 30, .text = "Set"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtSet),
         .left = 3480,
         .top = kRow1,
         .width = 480,
         .tab = 6,
         .config = DegreesField(3, numtext::kMaxWholeDirection)},
        {.kind = K::Label, ZEN_NAMED(W, lblST), .left = 3975, .top = kRow1, .text = "°"},
        {.kind = K::Label,
         ZEN_NAMED(W, Label7),
         .left = 2640,
         .top = kRow2 + 30,
         .text = "Avg. Drift"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtDrift),
         .left = 3480,
         .top = kRow2,
         .width = 480,
         .tab = 7,
         .config = QuantityUpToField(4, numtext::kMaxSpeed)},
        {.kind = K::Label, ZEN_NAMED(W, Label12), .left = 4005, .top = kRow2 + 30, .text = "knots"},

        // Leeway.
        {.kind = K::Label,
         ZEN_NAMED(W, Label10),
         .left = 4920,
         .top = kRow1 + 30,
         .text = "Drift Angle"},
        {.kind = K::Box,
         ZEN_NAMED(W, txtDriftAngle),
         .left = 5880,
         .top = kRow1,
         .width = 480,
         .tab = 8,
         .config = DegreesField(3, kMaxDriftAngle)},
        {.kind = K::Label, ZEN_NAMED(W, Label9), .left = 6375, .top = kRow1, .text = "°"},
        {.kind = K::Label,
         ZEN_NAMED(W, Label13),
         .left = 4920,
         .top = kRow2 + 30,
         .text = "Wind from"},
        {.kind = K::List,
         ZEN_NAMED(W, cboWind),
         .left = 5880,
         .top = kRow2,
         .width = 1200,
         .tip = "If wind is nearly on the bow or stern, use Port or Starboard.",
         .tab = 9,
         .items = Winds()},

        {.kind = K::Button,
         ZEN_NAMED(W, cmdCalculate),
         .left = 1440,
         .top = 2790,
         .width = 1215,
         .height = 360,
         .text = "&Calculate",
         .tab = 10},
        {.kind = K::Button,
         ZEN_NAMED(W, cmdClear),
         .left = 2880,
         .top = 2790,
         .width = 1215,
         .height = 360,
         .text = "Clea&r",
         .tab = 11}}});
  return table;
}

void Form13::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);
  BuildLayout(*this, layout());

  // The group makes the three options exclusive, so checking one unchecks the others.
  auto *group = new QButtonGroup(this);
  for (QRadioButton *o : {optCTSSOA, optCTSPLC, optCMGSMG}) group->addButton(o);

  // Each heading as large as its caption in its bold or underlined font.
  for (QLabel *l : {Label15, Label2, Label14, Label3, Label8}) l->adjustSize();

  // Below 0.1 (an empty box included) the box keeps the colour it had.
  txtCS->config().baseColor = [this] {
    // For example, 0.05 or an empty box keeps the colour the box already has, while 12 returns it
    // to the normal colour.
    return txtCS->value() < kLeastCourseSpeed ? txtCS->backColor() : NormalBackColor();
  };
  // Each wind item carries its from value, which assumes the list holds WindItems in the same
  // order and count.
  for (int i = 0; i < cboWind->count(); ++i) cboWind->setItemData(i, WindItems()[i].from);
  // The list starts disabled because the drift angle box starts empty.
  cboWind->setEnabled(false);

  // setChecked does not emit clicked, which is why the constructor calls Form_Initialize to run
  // the matching handler.
  optCTSSOA->setChecked(true);
  optCTSSOA->setFocus();
}

void Form13::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  // The handler runs after each change of the box text, so the wind list follows every edit of the
  // drift angle.
  txtDriftAngle->config().afterChange = [this] { txtDriftAngle_Change(); };
  OnClick(optCTSSOA, [this] { optCTSSOA_Click(); });
  OnClick(optCTSPLC, [this] { optCTSPLC_Click(); });
  OnClick(optCMGSMG, [this] { optCMGSMG_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Wind and current"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// The course and speed are intended values in the first two problems, actual ones in the third.
void Form13::Form_Initialize() { optCTSSOA_Click(); }

// Both course to steer problems take intended values: the Intended Values heading and the Intended
// Course caption are shown.
void Form13::optCTSSOA_Click() {
  Label2->setVisible(true);
  Label4->setVisible(true);
  Label14->setVisible(false);
  Label1->setVisible(false);
}

// The second problem also works from intended values, so it shows the same captions as the first.
void Form13::optCTSPLC_Click() { optCTSSOA_Click(); }

// Course and speed made good starts from actual values: the Actual Values heading and the Heading
// caption are shown.
void Form13::optCMGSMG_Click() {
  Label2->setVisible(false);
  Label4->setVisible(false);
  Label14->setVisible(true);
  Label1->setVisible(true);
}

// For example, 15 enables the list, while 0 disables it and clears the choice, so Inputs then
// leaves Wind unset.
void Form13::txtDriftAngle_Change() {
  if (txtDriftAngle->value() != 0) {
    cboWind->setEnabled(true);
  } else {
    cboWind->setEnabled(false);
    cboWind->setCurrentIndex(-1);
  }
}

// The problem is taken from the checked option, with the first problem as the fallback.
WindCurrentInputs Form13::Inputs() const {
  WindCurrentInputs in;
  in.Problem = optCMGSMG->isChecked()   ? CurrentProblem::CmgSmg
               : optCTSPLC->isChecked() ? CurrentProblem::CtsRequiredSpeed
                                        : CurrentProblem::CtsSoa;
  in.Course = txtDC->value();
  in.Speed = txtCS->value();
  in.Set = txtSet->value();
  in.Drift = txtDrift->value();
  in.DriftAngle = txtDriftAngle->value();
  // The blank flags are read from the text, separately from the values, so that the solver can
  // stop on a box left empty.
  in.CourseBlank = txtDC->text().isEmpty();
  in.SetBlank = txtSet->text().isEmpty();
  in.DriftBlank = txtDrift->text().isEmpty();
  // With no item chosen (index -1), Wind keeps its default.
  if (cboWind->currentIndex() >= 0) in.Wind = ParseWindFrom(platform::S(cboWind->currentText()));
  return in;
}

// Maps each problem to its Result in the same order the constructor named them.
platform::Result *Form13::ResultOf(CurrentProblem problem) const {
  switch (problem) {
    case CurrentProblem::CtsSoa: return results_[0];
    case CurrentProblem::CtsRequiredSpeed: return results_[1];
    case CurrentProblem::CmgSmg: return results_[2];
  }
  // Reached only for a value outside the three enumerators; it falls back to the first problem's
  // Result.
  return results_[0];
}

// Reads the inputs, switches to the Result of the chosen problem and solves. On a stop it shows
// the message and returns without printing; otherwise it prints the lines.
void Form13::cmdCalculate_Click() {
  const WindCurrentInputs in = Inputs();
  platform::Result *result = ResultOf(in.Problem);
  // Only one problem's lines can stand at a time, so the other two Results are dropped before this
  // one begins.
  for (platform::Result *other : results_)
    if (other != result) other->drop();
  result->begin();
  const WindCurrentResult r = SolveWindCurrent(in);
  // For a zero speed the focus moves to the speed box before the message box is shown; for an
  // empty box it moves after the message box, to the box that was left empty.
  if (r.Stop == WindCurrentStop::SpeedZero) platform::FocusNamed(txtCS);
  if (r.Stop != WindCurrentStop::None) {
    platform::MsgBox(platform::Q(r.Message));
    // A box left empty: the student types it there.
    if (r.Stop == WindCurrentStop::CourseBlank) platform::FocusNamed(txtDC);
    if (r.Stop == WindCurrentStop::SetBlank) platform::FocusNamed(txtSet);
    if (r.Stop == WindCurrentStop::DriftBlank) platform::FocusNamed(txtDrift);
    return;
  }
  // The surface is cleared, then printing starts at the solver's top position and each line is
  // tabbed to the solver's column.
  surface_->Cls();
  surface_->SetCurrentY(r.TopTwips);
  for (const std::string &line : r.Lines)
    surface_->Print({platform::Tab(r.Column), platform::Q(line)});
  // Also the line that the course cannot be made good: it holds for these inputs only.
  result->shown();
}

// Drops every problem's Result, clears the surface, empties the five boxes and clears the wind
// choice; the chosen problem stays as it was.
void Form13::cmdClear_Click() {
  for (platform::Result *r : results_) r->drop();
  surface_->Cls();
  for (InputBox *b : {txtDC, txtCS, txtSet, txtDrift, txtDriftAngle}) b->setText(QString());
  cboWind->setCurrentIndex(-1);
}

// Prints the window as it stands, including the lines on its surface.
void Form13::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace piloting

#include "moc_wind_current_window.cpp"
