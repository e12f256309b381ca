/*
 * Runs the window that works out a tidal current's set and drift at a desired time in two stages.
 * Calculate or a method option reads the boxes into CurrentBoxes and passes them to StartCurrent
 * with data_.Work, then prints the localized data and offers a check box for each entered slack
 * and maximum time. Once one slack and one maximum are ticked, FinishCalculation is queued on the
 * event loop; it passes the choice to FinishCurrent and prints the worksheet under the localized
 * data. pending_ marks a calculation that waits for its choice. generation_ goes up on every
 * abandon or clear, so a finish queued for an older run does nothing. resultCurrent takes the
 * printed results off when a box it watches is edited.
 */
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

#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {

// Top of the localized data line, in twips; the choice boxes (kChoice, 2310) sit beside it, and
// the worksheet starts 240 twips lower at kWorksheetTop.
constexpr int kLocalizedDataTop = 2300;
constexpr int kWorksheetTop = 2540;
// The name given to every handler that starts or continues a calculation, and to the Guard that
// runs a queued finish.
const char *const kCalculation = "Set and drift";

using platform::Q;
using platform::S;

}  // namespace

// The design size is in twips, 11520 by 4650. buildControls must run first, because watch and
// connectHandlers use the control pointers it sets.
Form24::Form24(Form24Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Set & Drift of Tidal Current at Desired Time"),
                         11520, 4650);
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

namespace {

// The velocities and the velocity ratios, read by Calculate alone.
platform::FieldConfig VelocityField() { return WithoutChange(platform::QuantityField(5)); }

// The Table 2 hours: whole, with their sign, read by Calculate alone.
platform::FieldConfig HoursField() {
  // Only "+" or "-" is accepted as a sign. The sign matters even on zero hours, since
  // Table2Difference applies it to the hours and minutes together ("-0" with 30 minutes is half an
  // hour earlier).
  return WithoutChange(WithSigns(platform::SignedQuantityField(2, false), "+-"));
}

// The sets of the flood and the ebb, whole degrees 0 to 359: boxes that show no tip.
platform::FieldConfig SetField() {
  platform::FieldConfig set = platform::DegreesField(3, 359);
  set.tip = nullptr;
  return set;
}

// Clear; Calculate and the method of the velocity factor, at the left under the heading; the
// titles and heads of the columns (the heads of the boxes centred over them by buildControls)
// with the sets (whole degrees 0 to 359).
platform::Layout MethodRows() {
  using namespace platform;
  using K = Kind;
  // The four method options are placed inside fraMethod by InFrame, so their left and top are
  // within the frame. Tab indexes put the options first (1 to 4), then Clear (5) and Calculate
  // (7), with the sets at 16 and 20 among the columns.
  return platform::Joined(
      {{{.kind = K::Button,
         ZEN_NAMED(Form24, cmdClear),
         .left = 9960,
         .top = 120,
         .width = 975,
         .height = 375,
         .text = "Clea&r",
         .tab = 5},

        {.kind = K::Button,
         ZEN_NAMED(Form24, cmdCurrents),
         .left = 120,
         .top = 900,
         .width = 900,
         .height = 375,
         .text = "&Calculate",
         .tab = 7},
        {.kind = K::Frame,
         ZEN_NAMED(Form24, fraMethod),
         .left = 1100,
         .top = 740,
         .width = 3840,
         .height = 720,
         .text = "Use Velocity Factor from"}},
       platform::InFrame(In(&Form24::fraMethod), {{.kind = K::Option,
                                                   ZEN_NAMED(Form24, optCalc),
                                                   .left = 120,
                                                   .top = 240,
                                                   .width = 1500,
                                                   .height = 240,
                                                   .text = "Calculation",
                                                   .tab = 1},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(Form24, optA),
                                                   .left = 1680,
                                                   .top = 240,
                                                   .width = 1500,
                                                   .height = 240,
                                                   .text = "Table 3A",
                                                   .tab = 2},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(Form24, optB),
                                                   .left = 1680,
                                                   .top = 450,
                                                   .width = 1500,
                                                   .height = 240,
                                                   .text = "Table 3B",
                                                   .tab = 3},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(Form24, optRule),
                                                   .left = 120,
                                                   .top = 450,
                                                   .width = 1500,
                                                   .height = 240,
                                                   .text = "50-90  Rule",
                                                   .tab = 4}}),
       {{.kind = K::Label, .name = "lblSlackF", .left = 5150, .top = 740, .text = "SLACK Before F"},
        {.kind = K::Label, .name = "lblFlood", .left = 6840, .top = 740, .text = "MAX. FLOOD"},
        {.kind = K::Label, .name = "lblSlackE", .left = 8400, .top = 740, .text = "SLACK Before E"},
        {.kind = K::Label, .name = "lblEbb", .left = 10200, .top = 740, .text = "MAX. EBB"},
        {.kind = K::Label, .name = "lblSetFlood", .left = 6840, .top = 1030, .text = "Set (°)"},
        {.kind = K::Label, .name = "lblSetEbb", .left = 10080, .top = 1030, .text = "Set (°)"},
        {.kind = K::Box,
         ZEN_NAMED(Form24, txtSetFlood),
         .left = 7440,
         .top = 1000,
         .width = 375,
         .tab = 16,
         .config = SetField()},
        {.kind = K::Box,
         ZEN_NAMED(Form24, txtSetEbb),
         .left = 10680,
         .top = 1000,
         .width = 375,
         .tab = 20,
         .config = SetField()},
        {.kind = K::Label,
         ZEN_NAMED_AT(Form24, lblTime, 0),
         .left = 5400,
         .top = 1350,
         .text = "Time (hhmm)"},
        {.kind = K::Label,
         ZEN_NAMED_AT(Form24, lblTime, 1),
         .left = 6600,
         .top = 1350,
         .text = "Time (hhmm)"},
        {.kind = K::Label,
         ZEN_NAMED_AT(Form24, lblTime, 2),
         .left = 8640,
         .top = 1350,
         .text = "Time (hhmm)"},
        {.kind = K::Label,
         ZEN_NAMED_AT(Form24, lblTime, 3),
         .left = 9840,
         .top = 1350,
         .text = "Time (hhmm)"},
        {.kind = K::Label,
         ZEN_NAMED(Form24, lblVelFlood),
         .left = 7600,
         .top = 1350,
         .text = "Vel (kn)"},
        {.kind = K::Label,
         ZEN_NAMED(Form24, lblVelEbb),
         .left = 10840,
         .top = 1350,
         .text = "Vel (kn)"}}});
}

// The reference station's slacks and maximums at `top`, the substation's differences from
// Table 2 360 twips below (each its hours, "h", its minutes, "m"), and the choice boxes beside
// the localized times.
platform::Layout CurrentRows(int top) {
  using namespace platform;
  using K = Kind;
  using F = Form24;
  // The Table 2 row lies 360 twips below the reference row: with kStation at 1560, it is at 1920,
  // and its labels are 30 twips lower still, at 1950.
  const int differences = top + 360;
  // The choice boxes use a fixed top whatever `top` is: 2310, 10 twips under kLocalizedDataTop, so
  // each stands beside the localized time printed on that line.
  constexpr int kChoice = 2310;
  return Joined({
      {
          {.kind = K::Box,
           ZEN_NAMED(F, txtTimeSlackBeforeFlood),
           .left = 5400,
           .top = top,
           .width = 615,
           .tab = 15,
           .config = ClockTimeField(4)},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTimeFlood),
           .left = 6600,
           .top = top,
           .width = 615,
           .tab = 17,
           .config = ClockTimeField(4)},
          {.kind = K::Box,
           ZEN_NAMED(F, txtVelFlood),
           .left = 7560,
           .top = top,
           .width = 615,
           .tab = 18,
           .config = VelocityField()},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTimeSlackBeforeEbb),
           .left = 8640,
           .top = top,
           .width = 615,
           .tab = 19,
           .config = ClockTimeField(4)},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTimeEbb),
           .left = 9840,
           .top = top,
           .width = 615,
           .tab = 21,
           .config = ClockTimeField(4)},
          {.kind = K::Box,
           ZEN_NAMED(F, txtVelEbb),
           .left = 10800,
           .top = top,
           .width = 615,
           .tab = 22,
           .config = VelocityField()},
      },
      {
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2SlackFHour),
           .left = 5280,
           .top = differences,
           .width = 375,
           .tab = 23,
           .config = HoursField()},
          {.kind = K::Label,
           .name = "lblSlackFH",
           .left = 5660,
           .top = differences + 30,
           .text = "h"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2SlackFMin),
           .left = 5760,
           .top = differences,
           .width = 375,
           .tab = 24,
           .config = platform::SecondsField(2, 59)},
          {.kind = K::Label,
           .name = "lblSlackFM",
           .left = 6140,
           .top = differences + 30,
           .text = "m"},
      },
      {
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2FloodHour),
           .left = 6480,
           .top = differences,
           .width = 375,
           .tab = 25,
           .config = HoursField()},
          {.kind = K::Label,
           .name = "lblFloodH",
           .left = 6860,
           .top = differences + 30,
           .text = "h"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2FloodMin),
           .left = 6960,
           .top = differences,
           .width = 375,
           .tab = 26,
           .config = platform::SecondsField(2, 59)},
          {.kind = K::Label,
           .name = "lblFloodM",
           .left = 7340,
           .top = differences + 30,
           .text = "m"},
      },
      {
          {.kind = K::Label,
           .name = "lblFloodX",
           .left = 7560,
           .top = differences + 30,
           .text = "x"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2FloodMult),
           .left = 7680,
           .top = differences,
           .width = 495,
           .tab = 27,
           .config = VelocityField()},
      },
      {
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2SlackEHour),
           .left = 8520,
           .top = differences,
           .width = 375,
           .tab = 28,
           .config = HoursField()},
          {.kind = K::Label,
           .name = "lblSlackEH",
           .left = 8900,
           .top = differences + 30,
           .text = "h"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2SlackEMin),
           .left = 9000,
           .top = differences,
           .width = 375,
           .tab = 29,
           .config = platform::SecondsField(2, 59)},
          {.kind = K::Label,
           .name = "lblSlackEM",
           .left = 9380,
           .top = differences + 30,
           .text = "m"},
      },
      {
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2EbbHour),
           .left = 9720,
           .top = differences,
           .width = 375,
           .tab = 30,
           .config = HoursField()},
          {.kind = K::Label,
           .name = "lblEbbH",
           .left = 10100,
           .top = differences + 30,
           .text = "h"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2EbbMin),
           .left = 10200,
           .top = differences,
           .width = 375,
           .tab = 31,
           .config = platform::SecondsField(2, 59)},
          {.kind = K::Label,
           .name = "lblEbbM",
           .left = 10580,
           .top = differences + 30,
           .text = "m"},
      },
      {
          {.kind = K::Label,
           .name = "lblEbbX",
           .left = 10800,
           .top = differences + 30,
           .text = "x"},
          {.kind = K::Box,
           ZEN_NAMED(F, txtTab2EbbMult),
           .left = 10920,
           .top = differences,
           .width = 495,
           .tab = 32,
           .config = VelocityField()},

          {.kind = K::Check,
           ZEN_NAMED(F, chkSBF),
           .left = 5880,
           .top = kChoice,
           .width = 195,
           .height = 195,
           .tab = 33},
          {.kind = K::Check,
           ZEN_NAMED(F, chkF),
           .left = 7080,
           .top = kChoice,
           .width = 195,
           .height = 195,
           .tab = 34},
          {.kind = K::Check,
           ZEN_NAMED(F, chkSBE),
           .left = 9120,
           .top = kChoice,
           .width = 195,
           .height = 195,
           .tab = 35},
          {.kind = K::Check,
           ZEN_NAMED(F, chkE),
           .left = 10320,
           .top = kChoice,
           .width = 195,
           .height = 195,
           .tab = 36},
      },
  });
}

}  // namespace

const platform::Layout &Form24::layout() {
  // The heading, the method, Table 1 (the reference station) and Table 2 (the substation's
  // differences) with their figures.
  constexpr int kStation = 1560;
  // Built once, on the first call, and shared by every Form24. kStation is the top of both the
  // station rows and CurrentRows, so the reference figures and the current boxes share one line.
  static const platform::Layout table = platform::Joined(
      {HeadingRows(1920, 11160, {14, 13, 12, 11, 9, 10, 6}), MethodRows(),
       StationRowsOf({kStation, 3495, 2295, 3840, 4860}, 8), CurrentRows(kStation)});
  return table;
}

void Form24::buildControls() {
  buildLayout(layout());

  // Each column head centred over its box, clear of its neighbours.
  const std::pair<QLabel *, InputBox *> heads[] = {{lblTime[0], txtTimeSlackBeforeFlood},
                                                   {lblTime[1], txtTimeFlood},
                                                   {lblTime[2], txtTimeSlackBeforeEbb},
                                                   {lblTime[3], txtTimeEbb},
                                                   {lblVelFlood, txtVelFlood},
                                                   {lblVelEbb, txtVelEbb}};
  // Each head keeps its y and moves so its centre meets the box's centre. A box centred at x 380
  // and a head 60 wide put the head's left at 350.
  for (const auto &[head, box] : heads)
    head->move(box->geometry().center().x() - head->width() / 2, head->y());

  // The choice boxes: hidden, disabled and unticked at design.
  platform::ShowAll({chkSBF, chkF, chkSBE, chkE}, false);
  platform::EnableAll({chkSBF, chkF, chkSBE, chkE}, false);
  // With Calculation checked from the start, Method returns Calculation until another option is
  // chosen.
  optCalc->setChecked(true);
}

void Form24::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  connectHeading();

  const QString calculation = QString::fromLatin1(kCalculation);
  // The buttons, options and check boxes that run or continue the calculation carry kCalculation;
  // Clear is connected without it.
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
  // The texts exactly as the boxes hold them. Each stage calls Boxes() again, so texts that
  // writeBoxes completed are what LocalizedDataLine and FinishCurrent read.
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
  // Maps each field that StartCurrent names as a focus or a completed box to its box. Tab2EbbMult
  // breaks out to the final return, which also answers any value no case names.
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
  // The first checked of Table 3A, Table 3B and the 50-90 rule decides; with none of them checked,
  // the method is Calculation.
  if (optA->isChecked()) return CurrentMethod::Table3A;
  if (optB->isChecked()) return CurrentMethod::Table3B;
  if (optRule->isChecked()) return CurrentMethod::Rule5090;
  return CurrentMethod::Calculation;
}

// ---- The calculation ----------------------------------------------------------------------------

void Form24::cmdCurrents_Click() {
  // Start: a calculation that still waits for its choice is replaced by this one.
  resultCurrent->begin();
  // AbandonWait raises generation_, clears the surface and unticks and disables the choice boxes,
  // so a finish queued by an earlier choice returns without printing.
  AbandonWait();

  // data_.Work carries the working values from this start to LocalizedDataLine and FinishCurrent,
  // so the same Work is passed to all three.
  const CurrentStart start = StartCurrent(Boxes(), Method(), data_.Work);
  if (!start.Ok) {
    // A refused start leaves what AbandonWait left: choice boxes unticked and disabled, and
    // pending_ false, so no tick can lead to a finish.
    refuse(start.Message, start.Focus ? BoxOf(*start.Focus) : nullptr);
    return;
  }
  writeBoxes(start.Writes, [this](CurrentField f) { return BoxOf(f); });

  // The localized data, with the choice boxes beside their times.
  platform::ShowAll({chkSBF, chkF, chkSBE, chkE}, true);
  PrintLocalizedData();
  resultCurrent->shown();

  // The choice: the boxes of the entered times are offered; with only one slack and one
  // maximum entered the window ticks both itself.
  const auto events = Events();
  // Only events whose time box has text are enabled; offered counts them.
  int offered = 0;
  for (const auto &[check, time] : events) {
    if (time->text().isEmpty()) continue;
    check->setEnabled(true);
    ++offered;
  }
  // Set before the ticks below, so that they, and any later tick, can lead to the finish.
  pending_ = true;
  // With exactly two times entered, both are ticked. NoticeChoice then queues the finish only if
  // they are one slack and one maximum; two slacks or two maximums leave it waiting.
  if (offered == 2)
    for (const auto &[check, time] : events)
      if (check->isEnabled()) check->setChecked(true);
  // Called directly so the automatic ticks above lead to the finish. If a tick's rules also queue
  // one, the later of the two finds pending_ false and returns.
  NoticeChoice();
}

void Form24::PrintLocalizedData() {
  // The font is set on each print because the worksheet below switches the surface to Tahoma.
  surface_->SetFont(QString::fromLatin1(platform::kArial), 8.25);
  surface_->SetCurrent(0, kLocalizedDataTop);
  // The line comes from the boxes and the method as they are now, and from data_.Work as
  // StartCurrent left it.
  surface_->PrintPage(LocalizedDataLine(Boxes(), Method(), data_.Work));
}

void Form24::NoticeChoice() {
  // Nothing waits after a finish, an abandon, a clear or a refused start, so ticks at those times
  // only change the boxes.
  if (!pending_) return;
  const bool slack = chkSBF->isChecked() || chkSBE->isChecked();
  const bool maximum = chkF->isChecked() || chkE->isChecked();
  if (!slack || !maximum) return;
  // The calculation goes on from the event loop, after the handler that ticked the box.
  const int generation = generation_;
  // The ticking handler returns first, and the finish runs on a later turn of the event loop under
  // Guard. The captured generation turns it into a no-op if Calculate, Clear or an edit of a
  // watched box came in between.
  QTimer::singleShot(0, this, [this, generation] {
    platform::Guard(
        QString::fromLatin1(kCalculation), [this, generation] { FinishCalculation(generation); },
        this);
  });
}

// A waiting calculation ends without its worksheet: the localized data printed go, with the
// choice (also when the boxes no longer show what it read).
void Form24::AbandonWait() {
  // Every finish already queued now carries an older generation and returns at once.
  ++generation_;
  pending_ = false;
  // Clears everything printed: the localized data and any worksheet.
  surface_->Cls();
  // Unticked first: an untick runs the choice rules, which offer the boxes again.
  for (QCheckBox *c : {chkSBF, chkSBE, chkF, chkE}) c->setChecked(false);
  // Disabled after the unticks, so any box the choice rules offered again during them ends up
  // disabled.
  platform::EnableAll({chkSBF, chkSBE, chkF, chkE}, false);
}

void Form24::FinishCalculation(int generation) {
  // Stale or already finished runs stop here; when one choice has queued more than one call, only
  // the first goes on.
  if (!pending_ || generation != generation_) return;
  const CurrentChoice choice{chkSBF->isChecked(), chkF->isChecked(), chkSBE->isChecked(),
                             chkE->isChecked()};
  // A tick removed before the calculation went on: it waits for the next.
  if (!(choice.SBF || choice.SBE) || !(choice.F || choice.E)) return;
  // Cleared before FinishCurrent and its message box, so nothing queued meanwhile can finish the
  // same choice twice.
  pending_ = false;
  // FinishCurrent gets the same data_.Work that StartCurrent filled, with the pair ticked now.
  const CurrentFinish finish = FinishCurrent(Boxes(), Method(), choice, data_.Work);
  if (!finish.Ok) {
    platform::MsgBox(Q(finish.Message));
    // Each refusal here is of the pair ticked: the calculation waits for another choice.
    if (generation == generation_) pending_ = true;
    return;
  }
  // The choice is spent: ticks changed now would stand beside a worksheet of the old pair, so
  // a new choice begins with Calculate or a method option.
  platform::EnableAll({chkSBF, chkF, chkSBE, chkE}, false);
  // Redrawn from a clear surface: the localized data again in Arial at 2300, then the worksheet in
  // Tahoma at 2540.
  surface_->Cls();
  PrintLocalizedData();
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->SetCurrent(0, kWorksheetTop);
  surface_->PrintPage(finish.Worksheet);
}

// ---- The choice boxes ---------------------------------------------------------------------------

void Form24::ChoiceRules(QCheckBox *box, QCheckBox *partner, QCheckBox *first, QCheckBox *second) {
  // One of each pair: ticking a slack disables the other slack, and ticking a maximum disables the
  // other maximum.
  if (box->isChecked()) partner->setEnabled(false);
  // With neither of the pair ticked, both are offered again, for example after the only ticked
  // slack is unticked.
  if (!box->isChecked() && !partner->isChecked()) {
    first->setEnabled(true);
    second->setEnabled(true);
  }
  // Re-offering the pair can enable a box whose time is empty; DisableEmptyChoices disables and
  // unticks it again.
  if (!box->isChecked()) DisableEmptyChoices();
  // Every tick or untick checks whether one slack and one maximum now stand ticked.
  NoticeChoice();
}

// Each choice box with the time box it stands for; Calculate, DisableEmptyChoices and the offer of
// boxes go by these pairs.
std::array<std::pair<QCheckBox *, InputBox *>, 4> Form24::Events() const {
  return {{{chkSBF, txtTimeSlackBeforeFlood},
           {chkF, txtTimeFlood},
           {chkSBE, txtTimeSlackBeforeEbb},
           {chkE, txtTimeEbb}}};
}

void Form24::DisableEmptyChoices() {
  const auto events = Events();
  // An event with no time typed cannot be chosen.
  for (const auto &[check, time] : events) {
    if (!time->text().isEmpty()) continue;
    check->setEnabled(false);
    check->setChecked(false);
  }
}

// The two slacks are one pair and the two maximums the other. Each handler passes its partner,
// then the pair in a fixed order.
void Form24::chkSBF_Click() { ChoiceRules(chkSBF, chkSBE, chkSBF, chkSBE); }
void Form24::chkSBE_Click() { ChoiceRules(chkSBE, chkSBF, chkSBF, chkSBE); }
void Form24::chkF_Click() { ChoiceRules(chkF, chkE, chkF, chkE); }
void Form24::chkE_Click() { ChoiceRules(chkE, chkF, chkF, chkE); }

// ---- Commands -----------------------------------------------------------------------------------

void Form24::cmdClear_Click() {
  // Clear cancels as AbandonWait does: the raised generation makes a queued finish return, and
  // pending_ false makes later ticks do nothing.
  resultCurrent->drop();
  ++generation_;
  pending_ = false;
  clearHeading();
  // The reference and Table 2 boxes and the sets are emptied here; txtDesTime and txtTab2Diff are
  // not in this list.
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
// Runs exactly what the Calculate button runs.
void Form24::calculate() { cmdCurrents_Click(); }

}  // namespace tides

#include "moc_current_window.cpp"
