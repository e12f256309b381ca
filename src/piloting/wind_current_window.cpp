#include "piloting/wind_current_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"

namespace piloting {

using platform::InputBox;

namespace {
constexpr int kRow1 = 1920;  // course, set and drift angle
constexpr int kRow2 = 2340;  // speed, drift and wind
}  // namespace

Form13::Form13() {
  platform::DesignWindow(*this, QStringLiteral("Wind & Current"), 8640, 4140);
  buildControls();

  // One result for each problem: its lines name the problem, so choosing another problem
  // leaves them; a change of a box or of the wind takes them off.
  for (platform::Result *&r : results_) {
    const QString name = &r == &results_[0]   ? QStringLiteral("resultCTSSOA")
                         : &r == &results_[1] ? QStringLiteral("resultCTSPLC")
                                              : QStringLiteral("resultCMGSMG");
    r = new platform::Result(this, name, [this] { surface_->Cls(); });
    r->watch({txtDC, txtCS, txtSet, txtDrift, txtDriftAngle, cboWind});
  }

  connectHandlers();
  Form_Initialize();
}

namespace {

// An option of the Determine frame, one under the other.
platform::Control Problem(const char *name, const char *caption, int top, platform::Writer into,
                          int tab) {
  return {.kind = platform::Kind::Option,
          .name = name,
          .left = 120,
          .top = top,
          .width = 7740,
          .height = 255,
          .text = caption,
          .into = std::move(into),
          .tab = tab,
          .frame = platform::In(&Form13::Frame1),
          .small = false};
}

// The items of the wind list.
QStringList Winds() {
  QStringList items;
  for (const WindItem &w : WindItems()) items << QString::fromLatin1(w.text);
  return items;
}

}  // namespace

const platform::Layout &Form13::layout() {
  using namespace platform;
  using K = Kind;
  using W = Form13;
  static const Layout table = {
      {K::Frame, "Frame1", 120, 60, 7980, 1140, "Determine", Into(&W::Frame1)},
      Problem("optCTSSOA",
              "Course to Steer (CTS) and resulting Speed of Advance (SOA) to achieve Intended "
              "Course",
              270, Into(&W::optCTSSOA), 1),
      Problem("optCTSPLC",
              "Course to Steer (CTS) and required speed to achieve Intended Course and Crusing "
              "Speed",
              540, Into(&W::optCTSPLC), 2),
      Problem("optCMGSMG", "Course Made Good (CMG) and Speed Made Good (SMG)", 810,
              Into(&W::optCMGSMG), 3),
      {K::PrintButton, "cmdPrint", 8220, 60, 0, 0, nullptr, Into(&W::cmdPrint), 12},

      {K::Label, "Label15", 120, 1290, 0, 0, "Adjusting for current and/or leeway",
       Into(&W::Label15)},
      // Column headings.
      {K::Label, "Label2", 120, 1620, 0, 0, "Intended Values", Into(&W::Label2)},
      {K::Label, "Label14", 120, 1620, 0, 0, "Actual Values", Into(&W::Label14)},
      {K::Label, "Label3", 2640, 1620, 0, 0, "Current", Into(&W::Label3)},
      {K::Label, "Label8", 4920, 1620, 0, 0, "Leeway", Into(&W::Label8)},

      // Course or heading, and cruising speed.
      {K::Label, "Label4", 120, kRow1 + 30, 0, 0, "Intended Course", Into(&W::Label4)},
      {K::Label, "Label1", 120, kRow1 + 30, 0, 0, "Heading", Into(&W::Label1)},
      {K::Box, "txtDC", 1440, kRow1, 480, 0, "Range 0 to 359", Into(&W::txtDC), 4,
       DegreesField(3, 359)},
      {K::Label, "lblDCT", 1935, kRow1, 0, 0, "°", Into(&W::lblDCT)},
      {K::Label, "Label5", 120, kRow2 + 30, 0, 0, "Cruising Speed", Into(&W::Label5)},
      {K::Box, "txtCS", 1440, kRow2, 480, 0, "Range 0.1 to 99.9", Into(&W::txtCS), 5,
       QuantityUpToField(4, 99.9)},
      {K::Label, "Label11", 1965, kRow2 + 30, 0, 0, "knots", Into(&W::Label11)},

      // Current.
      {K::Label, "Label6", 2640, kRow1 + 30, 0, 0, "Set", Into(&W::Label6)},
      {K::Box, "txtSet", 3480, kRow1, 480, 0, "Range 0 to 359", Into(&W::txtSet), 6,
       DegreesField(3, 359)},
      {K::Label, "lblST", 3975, kRow1, 0, 0, "°", Into(&W::lblST)},
      {K::Label, "Label7", 2640, kRow2 + 30, 0, 0, "Avg. Drift", Into(&W::Label7)},
      {K::Box, "txtDrift", 3480, kRow2, 480, 0, "Range 0 to 99.9", Into(&W::txtDrift), 7,
       QuantityUpToField(4, 99.9)},
      {K::Label, "Label12", 4005, kRow2 + 30, 0, 0, "knots", Into(&W::Label12)},

      // Leeway.
      {K::Label, "Label10", 4920, kRow1 + 30, 0, 0, "Drift Angle", Into(&W::Label10)},
      {K::Box, "txtDriftAngle", 5880, kRow1, 480, 0, "Range 0 to 90", Into(&W::txtDriftAngle), 8,
       DegreesField(3, 90)},
      {K::Label, "Label9", 6375, kRow1, 0, 0, "°", Into(&W::Label9)},
      {K::Label, "Label13", 4920, kRow2 + 30, 0, 0, "Wind from", Into(&W::Label13)},
      {K::List, "cboWind", 5880, kRow2, 1200, 0, nullptr, Into(&W::cboWind), 9, {}, Winds()},

      {K::Button, "cmdCalculate", 1440, 2790, 1215, 360, "&Calculate", Into(&W::cmdCalculate), 10},
      {K::Button, "cmdClear", 2880, 2790, 1215, 360, "Clea&r", Into(&W::cmdClear), 11},
  };
  return table;
}

void Form13::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);
  BuildLayout(*this, layout());

  auto *group = new QButtonGroup(this);
  for (QRadioButton *o : {optCTSSOA, optCTSPLC, optCMGSMG}) group->addButton(o);

  QFont bold = font();
  bold.setBold(true);
  Label15->setFont(bold);
  Label15->adjustSize();
  for (QLabel *l : {Label2, Label14, Label3, Label8}) {
    QFont f = font();
    f.setUnderline(true);
    l->setFont(f);
    l->adjustSize();
  }

  // Below 0.1 (an empty box included) the box keeps the colour it had.
  txtCS->config().baseColor = [this] {
    return txtCS->value() < 0.1 ? txtCS->backColor() : NormalBackColor();
  };
  for (int i = 0; i < cboWind->count(); ++i) cboWind->setItemData(i, WindItems()[i].from);
  cboWind->setToolTip(
      QStringLiteral("If wind is nearly on the bow or stern, use Port or Starboard."));
  cboWind->setEnabled(false);

  optCTSSOA->setChecked(true);
  optCTSSOA->setFocus();
}

void Form13::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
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

void Form13::optCTSSOA_Click() {
  Label2->setVisible(true);
  Label4->setVisible(true);
  Label14->setVisible(false);
  Label1->setVisible(false);
}

void Form13::optCTSPLC_Click() { optCTSSOA_Click(); }

void Form13::optCMGSMG_Click() {
  Label2->setVisible(false);
  Label4->setVisible(false);
  Label14->setVisible(true);
  Label1->setVisible(true);
}

void Form13::txtDriftAngle_Change() {
  if (txtDriftAngle->value() != 0) {
    cboWind->setEnabled(true);
  } else {
    cboWind->setEnabled(false);
    cboWind->setCurrentIndex(-1);
  }
}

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
  if (cboWind->currentIndex() >= 0) in.Wind = ParseWindFrom(cboWind->currentText().toStdString());
  return in;
}

platform::Result *Form13::ResultOf(CurrentProblem problem) const {
  switch (problem) {
    case CurrentProblem::CtsSoa: return results_[0];
    case CurrentProblem::CtsRequiredSpeed: return results_[1];
    case CurrentProblem::CmgSmg: return results_[2];
  }
  return results_[0];
}

void Form13::cmdCalculate_Click() {
  const WindCurrentInputs in = Inputs();
  platform::Result *result = ResultOf(in.Problem);
  for (platform::Result *other : results_)
    if (other != result) other->drop();
  result->begin();
  const WindCurrentResult r = SolveWindCurrent(in);
  if (r.Stop == WindCurrentStop::SpeedZero) txtCS->setFocus();
  if (r.Stop != WindCurrentStop::None) {
    platform::MsgBox(QString::fromStdString(r.Message));
    return;
  }
  surface_->Cls();
  surface_->SetCurrentY(r.TopTwips);
  for (const std::string &line : r.Lines)
    surface_->Print({platform::Tab(r.Column), QString::fromStdString(line)});
  // Also the line that the course cannot be made good: it holds for these inputs only.
  result->shown();
}

void Form13::cmdClear_Click() {
  for (platform::Result *r : results_) r->drop();
  surface_->Cls();
  for (InputBox *b : {txtDC, txtCS, txtSet, txtDrift, txtDriftAngle}) b->setText(QString());
  cboWind->setCurrentIndex(-1);
}

void Form13::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace piloting
