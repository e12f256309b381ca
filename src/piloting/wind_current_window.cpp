#include "piloting/wind_current_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight, platform::kLabelHeight;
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

void Form13::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);

  auto label = [this](QWidget *parent, const char *name, const QString &caption, int left,
                      int top) {
    return Label(parent ? parent : this, name, caption, left, top, kLabelHeight);
  };
  auto box = [this](const char *name, FieldConfig config, int left, int top, int width,
                    const char *tip) {
    return Box(this, name, std::move(config), left, top, width, kBoxHeight, tip);
  };
  const QString degree = QString(QChar(0x00B0));

  Frame1 = new QGroupBox(QStringLiteral("Determine"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(tw(120), tw(60), tw(7980), tw(1140));
  auto option = [this](const char *name, const char *caption, int top) {
    return Option(Frame1, name, QString::fromLatin1(caption), 120, top, 7740, 255, false);
  };
  optCTSSOA = option("optCTSSOA",
                     "Course to Steer (CTS) and resulting Speed of Advance (SOA) to achieve "
                     "Intended Course",
                     270);
  optCTSPLC = option("optCTSPLC",
                     "Course to Steer (CTS) and required speed to achieve Intended Course and "
                     "Crusing Speed",
                     540);
  optCMGSMG = option("optCMGSMG", "Course Made Good (CMG) and Speed Made Good (SMG)", 810);
  auto *group = new QButtonGroup(this);
  for (QRadioButton *o : {optCTSSOA, optCTSPLC, optCMGSMG}) group->addButton(o);

  cmdPrint = platform::PrintButton(this, 8220, 60);

  Label15 = label(nullptr, "Label15", "Adjusting for current and/or leeway", 120, 1290);
  QFont bold = font();
  bold.setBold(true);
  Label15->setFont(bold);
  Label15->adjustSize();

  // Column headings.
  Label2 = label(nullptr, "Label2", "Intended Values", 120, 1620);
  Label14 = label(nullptr, "Label14", "Actual Values", 120, 1620);
  Label3 = label(nullptr, "Label3", "Current", 2640, 1620);
  Label8 = label(nullptr, "Label8", "Leeway", 4920, 1620);
  for (QLabel *l : {Label2, Label14, Label3, Label8}) {
    QFont f = font();
    f.setUnderline(true);
    l->setFont(f);
    l->adjustSize();
  }

  // Course or heading, and cruising speed.
  Label4 = label(nullptr, "Label4", "Intended Course", 120, kRow1 + 30);
  Label1 = label(nullptr, "Label1", "Heading", 120, kRow1 + 30);
  txtDC = box("txtDC", DegreesField(3, 359), 1440, kRow1, 480, "Range 0 to 359");
  lblDCT = label(nullptr, "lblDCT", degree, 1935, kRow1);

  Label5 = label(nullptr, "Label5", "Cruising Speed", 120, kRow2 + 30);
  txtCS = box("txtCS", QuantityUpToField(4, 99.9), 1440, kRow2, 480, "Range 0.1 to 99.9");
  // Below 0.1 (an empty box included) the box keeps the colour it had.
  txtCS->config().baseColor = [this] {
    return txtCS->value() < 0.1 ? txtCS->backColor() : NormalBackColor();
  };
  Label11 = label(nullptr, "Label11", "knots", 1965, kRow2 + 30);

  // Current.
  Label6 = label(nullptr, "Label6", "Set", 2640, kRow1 + 30);
  txtSet = box("txtSet", DegreesField(3, 359), 3480, kRow1, 480, "Range 0 to 359");
  lblST = label(nullptr, "lblST", degree, 3975, kRow1);
  Label7 = label(nullptr, "Label7", "Avg. Drift", 2640, kRow2 + 30);
  txtDrift = box("txtDrift", QuantityUpToField(4, 99.9), 3480, kRow2, 480, "Range 0 to 99.9");
  Label12 = label(nullptr, "Label12", "knots", 4005, kRow2 + 30);

  // Leeway.
  Label10 = label(nullptr, "Label10", "Drift Angle", 4920, kRow1 + 30);
  txtDriftAngle = box("txtDriftAngle", DegreesField(3, 90), 5880, kRow1, 480, "Range 0 to 90");
  Label9 = label(nullptr, "Label9", degree, 6375, kRow1);
  Label13 = label(nullptr, "Label13", "Wind from", 4920, kRow2 + 30);
  QStringList items;
  for (const WindItem &w : WindItems()) items << QString::fromLatin1(w.text);
  cboWind = List(this, "cboWind", items, 5880, kRow2, 1200, 300);
  for (int i = 0; i < cboWind->count(); ++i) cboWind->setItemData(i, WindItems()[i].from);
  cboWind->setToolTip(
      QStringLiteral("If wind is nearly on the bow or stern, use Port or Starboard."));
  cboWind->setEnabled(false);

  cmdCalculate = Button(this, "cmdCalculate", "&Calculate", 1440, 2790, 1215, 360);
  cmdClear = Button(this, "cmdClear", "Clea&r", 2880, 2790, 1215, 360);

  optCTSSOA->setChecked(true);

  platform::TabOrder({optCTSSOA, optCTSPLC, optCMGSMG, txtDC, txtCS, txtSet, txtDrift,
                      txtDriftAngle, cboWind, cmdCalculate, cmdClear, cmdPrint});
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
