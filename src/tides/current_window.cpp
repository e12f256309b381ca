#include "tides/current_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <iterator>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {

constexpr int kLocalizedDataTop = 2300;
constexpr int kWorksheetTop = 2540;
const char *const kCalculation = "Set and drift";

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

}  // namespace

Form24::Form24(Form24Data &data) : data_(data) {
  platform::DesignWindow(*this, QStringLiteral("Set & Drift of Tidal Current at Desired Time"),
                         11520, 4500);
  buildControls();

  // The localized data and the worksheet that follows them, taken off (a waiting calculation
  // abandoned with them) by an edit of a box they read. The method options and the choice of
  // slack and maximum work on the calculation themselves.
  resultCurrent =
      new platform::Result(this, QStringLiteral("resultCurrent"), [this] { AbandonWait(); });
  resultCurrent->watch({txtDesTime,
                        txtTimeSlackBeforeFlood,
                        txtTimeFlood,
                        txtVelFlood,
                        txtTimeSlackBeforeEbb,
                        txtTimeEbb,
                        txtVelEbb,
                        txtSetFlood,
                        txtSetEbb,
                        txtTab2Diff,
                        txtTab2SlackFHour,
                        txtTab2SlackFMin,
                        txtTab2FloodHour,
                        txtTab2FloodMin,
                        txtTab2FloodMult,
                        txtTab2SlackEHour,
                        txtTab2SlackEMin,
                        txtTab2EbbHour,
                        txtTab2EbbMin,
                        txtTab2EbbMult});

  connectHandlers();
}

void Form24::buildControls() {
  using namespace platform;
  auto box = [this](InputBox *b, int left, int top, int width, const char *tip = nullptr) {
    return place(b, left, top, width, tip);
  };
  auto button = [this](const char *name, const QString &caption, int left, int top, int width,
                       int height) {
    return Button(this, name, caption, left, top, width, height);
  };
  const QString degree = QString(QChar(0x00B0));

  // Heading: location, desired time and date; Clear and Print at the right.
  buildHeading(1920, 11160);
  cmdClear = button("cmdClear", "Clea&r", 9960, 120, 975, 375);

  // Calculate and the method of the velocity factor, at the left under the heading.
  cmdCurrents = button("cmdCurrents", "&Calculate", 120, 900, 900, 375);
  fraMethod = new QGroupBox(QStringLiteral("Use Velocity Factor from"), this);
  fraMethod->setObjectName(QStringLiteral("fraMethod"));
  fraMethod->setGeometry(tw(1100), tw(740), tw(3840), tw(720));
  auto option = [this](const char *name, const QString &caption, int left, int top) {
    return Option(fraMethod, name, caption, left, top, 1500, 240);
  };
  optCalc = option("optCalc", "Calculation", 120, 240);
  optA = option("optA", "Table 3A", 1680, 240);
  optB = option("optB", "Table 3B", 1680, 450);
  optRule = option("optRule", "50-90  Rule", 120, 450);

  // Column titles and captions.
  Label(this, "lblSlackF", "SLACK Before F", 5150, 740);
  Label(this, "lblFlood", "MAX. FLOOD", 6840, 740);
  Label(this, "lblSlackE", "SLACK Before E", 8400, 740);
  Label(this, "lblEbb", "MAX. EBB", 10200, 740);
  const QString set = QStringLiteral("Set (") + degree + QStringLiteral(")");
  Label(this, "lblSetFlood", set, 6840, 1030);
  Label(this, "lblSetEbb", set, 10080, 1030);
  // Sets: whole degrees 0 to 359, digits and Backspace only.
  txtSetFlood = box(new InputBox(this, "txtSetFlood", DegreesField(3, 359)), 7440, 1000, 375);
  txtSetEbb = box(new InputBox(this, "txtSetEbb", DegreesField(3, 359)), 10680, 1000, 375);
  QLabel *heads[6];
  const int timeLefts[] = {5400, 6600, 8640, 9840};
  for (int k = 0; k < 4; ++k) heads[k] = Label(this, "lblTime", "Time (hhmm)", timeLefts[k], 1350);
  heads[4] = Label(this, "lblVelFlood", "Vel (kn)", 7600, 1350);
  heads[5] = Label(this, "lblVelEbb", "Vel (kn)", 10840, 1350);

  // Table 1: the reference station; Table 2: the substation's differences.
  buildStationRows({1560, 3495, 2295, 3840, 4860});
  auto time = [&box, this](const char *name, int left) {
    return box(new InputBox(this, QString::fromLatin1(name), ClockTimeField(4)), left, 1560, 615,
               "Range 0000 to 2359");
  };
  auto velocity = QuantityField(5);
  velocity.change = false;
  txtTimeSlackBeforeFlood = time("txtTimeSlackBeforeFlood", 5400);
  txtTimeFlood = time("txtTimeFlood", 6600);
  txtVelFlood = box(new InputBox(this, "txtVelFlood", velocity), 7560, 1560, 615);
  txtTimeSlackBeforeEbb = time("txtTimeSlackBeforeEbb", 8640);
  txtTimeEbb = time("txtTimeEbb", 9840);
  txtVelEbb = box(new InputBox(this, "txtVelEbb", velocity), 10800, 1560, 615);
  {
    // Each column head centred over its box, clear of its neighbours.
    InputBox *const under[] = {txtTimeSlackBeforeFlood,
                               txtTimeFlood,
                               txtTimeSlackBeforeEbb,
                               txtTimeEbb,
                               txtVelFlood,
                               txtVelEbb};
    for (int k = 0; k < 6; ++k)
      heads[k]->move(under[k]->geometry().center().x() - heads[k]->width() / 2, heads[k]->y());
  }

  auto hours = SignedQuantityField(2, false);
  hours.signs = QStringLiteral("+-");
  hours.change = false;
  const auto minutes = SecondsField(2, 59);
  auto ratio = QuantityField(5);
  ratio.change = false;
  auto difference = [&](const char *hourName, const char *minuteName, int left, InputBox *&hour,
                        InputBox *&minute) {
    hour = box(new InputBox(this, QString::fromLatin1(hourName), hours), left, 1920, 375);
    Label(this, "lblH", "h", left + 380, 1950);
    minute = box(new InputBox(this, QString::fromLatin1(minuteName), minutes), left + 480, 1920,
                 375, "Range 0 to 59");
    Label(this, "lblM", "m", left + 860, 1950);
  };
  difference("txtTab2SlackFHour", "txtTab2SlackFMin", 5280, txtTab2SlackFHour, txtTab2SlackFMin);
  difference("txtTab2FloodHour", "txtTab2FloodMin", 6480, txtTab2FloodHour, txtTab2FloodMin);
  Label(this, "lblFloodX", "x", 7560, 1950);
  txtTab2FloodMult = box(new InputBox(this, "txtTab2FloodMult", ratio), 7680, 1920, 495);
  difference("txtTab2SlackEHour", "txtTab2SlackEMin", 8520, txtTab2SlackEHour, txtTab2SlackEMin);
  difference("txtTab2EbbHour", "txtTab2EbbMin", 9720, txtTab2EbbHour, txtTab2EbbMin);
  Label(this, "lblEbbX", "x", 10800, 1950);
  txtTab2EbbMult = box(new InputBox(this, "txtTab2EbbMult", ratio), 10920, 1920, 495);

  // The choice boxes beside the localized times; hidden, disabled and unticked at design.
  auto choice = [this](const char *name, int left) {
    QCheckBox *c = platform::Check(this, name, QString(), left, 2310, 195, 195);
    c->setVisible(false);
    c->setEnabled(false);
    return c;
  };
  chkSBF = choice("chkSBF", 5880);
  chkF = choice("chkF", 7080);
  chkSBE = choice("chkSBE", 9120);
  chkE = choice("chkE", 10320);

  optCalc->setChecked(true);

  platform::TabOrder({optCalc,
                      optA,
                      optB,
                      optRule,
                      cmdClear,
                      cmdPrint,
                      cmdCurrents,
                      txtRefSta,
                      cboMonth,
                      txtYear,
                      cboDay,
                      txtDesTime,
                      txtLocNo,
                      txtLocation,
                      txtTimeSlackBeforeFlood,
                      txtSetFlood,
                      txtTimeFlood,
                      txtVelFlood,
                      txtTimeSlackBeforeEbb,
                      txtSetEbb,
                      txtTimeEbb,
                      txtVelEbb,
                      txtTab2SlackFHour,
                      txtTab2SlackFMin,
                      txtTab2FloodHour,
                      txtTab2FloodMin,
                      txtTab2FloodMult,
                      txtTab2SlackEHour,
                      txtTab2SlackEMin,
                      txtTab2EbbHour,
                      txtTab2EbbMin,
                      txtTab2EbbMult,
                      chkSBF,
                      chkF,
                      chkSBE,
                      chkE});
}

void Form24::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  connectHeading();

  const QString calculation = QString::fromLatin1(kCalculation);
  OnCommand(
      cmdCurrents, [this] { cmdCurrents_Click(); }, calculation);
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnClick(
      optCalc, [this] { optCalc_Click(); }, calculation);
  OnClick(
      optA, [this] { optA_Click(); }, calculation);
  OnClick(
      optB, [this] { optB_Click(); }, calculation);
  OnClick(
      optRule, [this] { optRule_Click(); }, calculation);
  OnClick(
      chkSBF, [this] { chkSBF_Click(); }, calculation);
  OnClick(
      chkSBE, [this] { chkSBE_Click(); }, calculation);
  OnClick(
      chkF, [this] { chkF_Click(); }, calculation);
  OnClick(
      chkE, [this] { chkE_Click(); }, calculation);
}

// ---- The boxes ----------------------------------------------------------------------------------

CurrentBoxes Form24::Boxes() const {
  CurrentBoxes b;
  b.DesTime = S(txtDesTime->text());
  b.TimeSlackBeforeFlood = S(txtTimeSlackBeforeFlood->text());
  b.TimeFlood = S(txtTimeFlood->text());
  b.TimeSlackBeforeEbb = S(txtTimeSlackBeforeEbb->text());
  b.TimeEbb = S(txtTimeEbb->text());
  b.VelFlood = S(txtVelFlood->text());
  b.VelEbb = S(txtVelEbb->text());
  b.Tab2SlackFHour = S(txtTab2SlackFHour->text());
  b.Tab2SlackFMin = S(txtTab2SlackFMin->text());
  b.Tab2FloodHour = S(txtTab2FloodHour->text());
  b.Tab2FloodMin = S(txtTab2FloodMin->text());
  b.Tab2SlackEHour = S(txtTab2SlackEHour->text());
  b.Tab2SlackEMin = S(txtTab2SlackEMin->text());
  b.Tab2EbbHour = S(txtTab2EbbHour->text());
  b.Tab2EbbMin = S(txtTab2EbbMin->text());
  b.Tab2FloodMult = S(txtTab2FloodMult->text());
  b.Tab2EbbMult = S(txtTab2EbbMult->text());
  b.SetFlood = S(txtSetFlood->text());
  b.SetEbb = S(txtSetEbb->text());
  b.Tab2Diff = S(txtTab2Diff->text());
  return b;
}

InputBox *Form24::BoxOf(CurrentField f) const {
  switch (f) {
    case CurrentField::DesTime: return txtDesTime;
    case CurrentField::Tab2SlackFHour: return txtTab2SlackFHour;
    case CurrentField::Tab2SlackFMin: return txtTab2SlackFMin;
    case CurrentField::Tab2FloodHour: return txtTab2FloodHour;
    case CurrentField::Tab2FloodMin: return txtTab2FloodMin;
    case CurrentField::Tab2FloodMult: return txtTab2FloodMult;
    case CurrentField::Tab2SlackEHour: return txtTab2SlackEHour;
    case CurrentField::Tab2SlackEMin: return txtTab2SlackEMin;
    case CurrentField::Tab2EbbHour: return txtTab2EbbHour;
    case CurrentField::Tab2EbbMin: return txtTab2EbbMin;
    case CurrentField::Tab2EbbMult: break;
  }
  return txtTab2EbbMult;
}

CurrentMethod Form24::Method() const {
  if (optA->isChecked()) return CurrentMethod::Table3A;
  if (optB->isChecked()) return CurrentMethod::Table3B;
  if (optRule->isChecked()) return CurrentMethod::Rule5090;
  return CurrentMethod::Calculation;
}

// ---- The calculation ----------------------------------------------------------------------------

void Form24::cmdCurrents_Click() {
  // Start: a calculation that still waits for its choice is replaced by this one.
  resultCurrent->begin();
  AbandonWait();

  const CurrentStart start = StartCurrent(Boxes(), Method(), data_.Work);
  if (!start.Ok) {
    refuse(start.Message, start.Focus ? BoxOf(*start.Focus) : nullptr);
    return;
  }
  writeBoxes(start.Writes, [this](CurrentField f) { return BoxOf(f); });

  // The localized data, with the choice boxes beside their times.
  for (QCheckBox *c : {chkSBF, chkF, chkSBE, chkE}) c->setVisible(true);
  PrintLocalizedData();
  resultCurrent->shown();

  // The choice: the boxes of the entered times are offered; with only one slack and one
  // maximum entered the window ticks both itself.
  const auto events = Events();
  int offered = 0;
  for (const auto &[check, time] : events) {
    if (time->text().isEmpty()) continue;
    check->setEnabled(true);
    ++offered;
  }
  pending_ = true;
  if (offered == 2)
    for (const auto &[check, time] : events)
      if (check->isEnabled()) check->setChecked(true);
  NoticeChoice();
}

void Form24::PrintLocalizedData() {
  surface_->SetFont(QString::fromLatin1(platform::kArial), 8.25);
  surface_->SetCurrent(0, kLocalizedDataTop);
  surface_->PrintPage(LocalizedDataLine(Boxes(), Method(), data_.Work));
}

void Form24::NoticeChoice() {
  if (!pending_) return;
  const bool slack = chkSBF->isChecked() || chkSBE->isChecked();
  const bool maximum = chkF->isChecked() || chkE->isChecked();
  if (!slack || !maximum) return;
  // The calculation goes on from the event loop, after the handler that ticked the box.
  const int generation = generation_;
  QTimer::singleShot(0, this, [this, generation] {
    platform::Guard(
        QString::fromLatin1(kCalculation), [this, generation] { FinishCalculation(generation); },
        this);
  });
}

// A waiting calculation ends without its worksheet: the localized data printed go, with the
// choice (also when the boxes no longer show what it read).
void Form24::AbandonWait() {
  ++generation_;
  pending_ = false;
  surface_->Cls();
  for (QCheckBox *c : {chkSBF, chkSBE, chkF, chkE}) c->setEnabled(false);
  for (QCheckBox *c : {chkSBF, chkSBE, chkF, chkE}) c->setChecked(false);
}

void Form24::FinishCalculation(int generation) {
  if (!pending_ || generation != generation_) return;
  const CurrentChoice choice{chkSBF->isChecked(), chkF->isChecked(), chkSBE->isChecked(),
                             chkE->isChecked()};
  // A tick removed before the calculation went on: it waits for the next.
  if (!(choice.SBF || choice.SBE) || !(choice.F || choice.E)) return;
  pending_ = false;
  const CurrentFinish finish = FinishCurrent(Boxes(), Method(), choice, data_.Work);
  if (!finish.Ok) {
    platform::MsgBox(Q(finish.Message));
    // Each refusal here is of the pair ticked: the calculation waits for another choice.
    if (generation == generation_) pending_ = true;
    return;
  }
  // The choice is spent: ticks changed now would stand beside a worksheet of the old pair, so
  // a new choice begins with Calculate or a method option.
  for (QCheckBox *c : {chkSBF, chkF, chkSBE, chkE}) c->setEnabled(false);
  surface_->Cls();
  PrintLocalizedData();
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->SetCurrent(0, kWorksheetTop);
  surface_->PrintPage(finish.Worksheet);
}

// ---- The choice boxes ---------------------------------------------------------------------------

void Form24::ChoiceRules(QCheckBox *box, QCheckBox *partner, QCheckBox *first, QCheckBox *second) {
  if (box->isChecked()) partner->setEnabled(false);
  if (!box->isChecked() && !partner->isChecked()) {
    first->setEnabled(true);
    second->setEnabled(true);
  }
  if (!box->isChecked()) DisableEmptyChoices();
  NoticeChoice();
}

std::array<std::pair<QCheckBox *, InputBox *>, 4> Form24::Events() const {
  return {{{chkSBF, txtTimeSlackBeforeFlood},
           {chkF, txtTimeFlood},
           {chkSBE, txtTimeSlackBeforeEbb},
           {chkE, txtTimeEbb}}};
}

void Form24::DisableEmptyChoices() {
  const auto events = Events();
  for (const auto &[check, time] : events) {
    if (!time->text().isEmpty()) continue;
    check->setEnabled(false);
    check->setChecked(false);
  }
}

void Form24::chkSBF_Click() { ChoiceRules(chkSBF, chkSBE, chkSBF, chkSBE); }
void Form24::chkSBE_Click() { ChoiceRules(chkSBE, chkSBF, chkSBF, chkSBE); }
void Form24::chkF_Click() { ChoiceRules(chkF, chkE, chkF, chkE); }
void Form24::chkE_Click() { ChoiceRules(chkE, chkF, chkF, chkE); }

// ---- Commands -----------------------------------------------------------------------------------

void Form24::cmdClear_Click() {
  resultCurrent->drop();
  ++generation_;
  pending_ = false;
  clearHeading();
  for (InputBox *b : {txtTimeSlackBeforeFlood, txtTimeFlood, txtVelFlood, txtTimeSlackBeforeEbb,
                      txtTimeEbb, txtVelEbb, txtTab2SlackFHour, txtTab2SlackFMin, txtTab2SlackEHour,
                      txtTab2SlackEMin, txtTab2FloodHour, txtTab2FloodMin, txtTab2FloodMult,
                      txtTab2EbbHour, txtTab2EbbMin, txtTab2EbbMult, txtSetFlood, txtSetEbb})
    b->clear();
  for (QCheckBox *c : {chkSBF, chkF, chkSBE, chkE}) c->setChecked(false);
  // Every time box is empty now: no box can be chosen.
  DisableEmptyChoices();
}

// Choosing a method runs the whole calculation again.
void Form24::optCalc_Click() { recalculate(); }
void Form24::optA_Click() { recalculate(); }
void Form24::optB_Click() { recalculate(); }
void Form24::optRule_Click() { recalculate(); }
void Form24::calculate() { cmdCurrents_Click(); }

}  // namespace tides
