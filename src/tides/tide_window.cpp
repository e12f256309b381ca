#include "tides/tide_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"
#include "tides/clearance_window.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {

constexpr int kWorksheetTop = 2100;

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

}  // namespace

Form23::Form23(Form23Data &data) : data_(data) {
  platform::DesignWindow(*this, QStringLiteral("Height of Tide at Desired Time"), 9120, 5295,
                         platform::Placement::Centred);
  buildControls();

  // The worksheet, and the height that Vertical Clearances hands on with it. The method options
  // work the worksheet anew themselves; the date, the year, the numbers and the reference
  // station are not read.
  resultTide = new platform::Result(this, QStringLiteral("resultTide"), [this] {
    surface_->Cls();
    data_.HandedHeight.reset();
  });
  resultTide->watch({txtDesTime, txtTimeHigh, txtHtHigh, txtTimeLow, txtHtLow, txtTab2Diff,
                     txtTab2HighHour, txtTab2HighMin, txtTab2HtHigh, txtTab2LowHour, txtTab2LowMin,
                     txtTab2HtLow});

  connectHandlers();
}

void Form23::buildControls() {
  using namespace platform;
  auto box = [this](InputBox *b, int left, int top, int width, const char *tip = nullptr) {
    return place(b, left, top, width, tip);
  };
  auto button = [this](const char *name, const QString &caption, int left, int top, int width,
                       int height) {
    return Button(this, name, caption, left, top, width, height);
  };
  const QFont sans = WindowFont(QString::fromLatin1(kMsSansSerif), 8.25);

  // The fixed grid of the worksheet.
  GridLine(this, 0, 720, 9120, 720);
  GridLine(this, 0, 2040, 9120, 2040);
  for (int y : {2280, 2880, 3660, 3860, 4440, 4680}) GridLine(this, 0, y, 9120, y);
  GridLine(this, 5280, 720, 5280, 2280);
  GridLine(this, 7200, 720, 7200, 4700);

  // Location and desired time.
  const QLabel *lblDesTime = buildHeading(1800, 8800);
  // The box clear of its caption, with the gap the other captions keep from their boxes.
  txtDesTime->move(std::max(txtDesTime->x(), lblDesTime->geometry().right() + 6), txtDesTime->y());
  cmdPrint->setFont(sans);
  cmdClear = button("cmdClear", "Clea&r", 7800, 240, 975, 375);
  cmdClear->setFont(sans);

  // Calculate and the method.
  cmdTides = button("cmdTides", "&Calculate", 120, 840, 900, 375);
  fraMethod = new QGroupBox(QStringLiteral("Use correction from"), this);
  fraMethod->setObjectName(QStringLiteral("fraMethod"));
  fraMethod->setFont(sans);
  fraMethod->setGeometry(tw(1100), tw(750), tw(4075), tw(500));
  // The four options fit the frame in two rows: the first two on the caption's line, to its
  // right, the two rules below.
  auto option = [this](const char *name, const QString &caption) {
    return platform::Option(fraMethod, name, caption, 0, 0, 0);  // placed below
  };
  optCalc = option("optCalc", "Calculation");
  optTable3 = option("optTable3", "Table 3");
  optAltRule = option("optAltRule", "Alt. Rule of 12ths");
  optRule = option("optRule", "Rule of 12ths");
  // The two rules keep the window's Tahoma; the frame and its other options MS Sans Serif.
  optAltRule->setFont(font());
  optRule->setFont(font());
  auto place = [](QRadioButton *o, int x, int y) {
    const int width = 13 + 3 + o->fontMetrics().horizontalAdvance(o->text()) + 4;
    o->setGeometry(x, y, width, 15);
    // On the caption's line the option hides the frame's border behind it.
    o->setAutoFillBackground(y == 0);
    return x + width + 4;
  };
  int x = 10 + fraMethod->fontMetrics().horizontalAdvance(fraMethod->title()) + 10;
  x = place(optCalc, x, 0);
  place(optTable3, x, 0);
  x = place(optAltRule, 8, 16);
  place(optRule, x, 16);

  Label(this, "lblHigh", "HIGH", 6000, 780);
  Label(this, "lblLow", "LOW", 7920, 780);
  Label(this, "lblTimeHigh", "Time (hhmm)", 5400, 1080);
  Label(this, "lblHtHigh", "Ht (ft)", 6600, 1080);
  Label(this, "lblTimeLow", "Time (hhmm)", 7320, 1080);
  Label(this, "lblHtLow", "Ht (ft)", 8500, 1080);

  // The reference station and the Table 2 differences.
  buildStationRows({1320, 3735, 2415, 3960, 5040});
  auto height = SignedQuantityField(5);
  height.signs = QStringLiteral("+-");
  height.change = false;
  txtTimeHigh = box(new InputBox(this, "txtTimeHigh", ClockTimeField(4)), 5520, 1320, 615,
                    "Range 0000 to 2359");
  txtHtHigh = box(new InputBox(this, "txtHtHigh", height), 6480, 1320, 615);
  txtTimeLow = box(new InputBox(this, "txtTimeLow", ClockTimeField(4)), 7440, 1320, 615,
                   "Range 0000 to 2359");
  txtHtLow = box(new InputBox(this, "txtHtLow", height), 8400, 1320, 615);

  auto hours = SignedQuantityField(2, false);
  hours.signs = QStringLiteral("+-");
  auto minutes = SecondsField(2, 59);
  auto difference = SignedQuantityField(5);
  difference.signs = QStringLiteral("+-*");
  difference.change = false;
  txtTab2HighHour = box(new InputBox(this, "txtTab2HighHour", hours), 5400, 1680, 375);
  Label(this, "lblHighH", "h", 5780, 1710);
  txtTab2HighMin =
      box(new InputBox(this, "txtTab2HighMin", minutes), 5880, 1680, 375, "Range 0 to 59");
  Label(this, "lblHighM", "m", 6260, 1710);
  txtTab2HtHigh = box(new InputBox(this, "txtTab2HtHigh", difference), 6480, 1680, 615);
  txtTab2LowHour = box(new InputBox(this, "txtTab2LowHour", hours), 7320, 1680, 375);
  Label(this, "lblLowH", "h", 7700, 1710);
  txtTab2LowMin =
      box(new InputBox(this, "txtTab2LowMin", minutes), 7800, 1680, 375, "Range 0 to 59");
  Label(this, "lblLowM", "m", 8180, 1710);
  txtTab2HtLow = box(new InputBox(this, "txtTab2HtLow", difference), 8400, 1680, 615);

  cmdVertical = button("cmdVertical", "&Vertical Clearances", 3120, 4800, 2775, 375);

  // Design states.
  optCalc->setChecked(true);

  platform::TabOrder({txtLocation,   txtLocNo,        txtDesTime,     cboDay,        txtYear,
                      cboMonth,      txtRefSta,       txtTimeHigh,    txtHtHigh,     txtTimeLow,
                      txtHtLow,      txtTab2HighHour, txtTab2HighMin, txtTab2HtHigh, txtTab2LowHour,
                      txtTab2LowMin, txtTab2HtLow,    cmdTides,       cmdPrint,      cmdClear,
                      optCalc,       optTable3,       optAltRule,     optRule,       cmdVertical});
}

void Form23::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  connectHeading();

  const QString calculation = QStringLiteral("Height of tide");
  OnCommand(
      cmdTides, [this] { cmdTides_Click(); }, calculation);
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdVertical, [this] { cmdVertical_Click(); }, QStringLiteral("Vertical Clearances"));
  OnClick(
      optCalc, [this] { optCalc_Click(); }, calculation);
  OnClick(
      optTable3, [this] { optTable3_Click(); }, calculation);
  OnClick(
      optRule, [this] { optRule_Click(); }, calculation);
  OnClick(
      optAltRule, [this] { optAltRule_Click(); }, calculation);
}

void Form23::Form_Load() {
  data_.Flag = false;
  data_.HandedHeight.reset();
}

// ---- The boxes ----------------------------------------------------------------------------------

TideBoxes Form23::Boxes() const {
  TideBoxes b;
  b.DesTime = S(txtDesTime->text());
  b.TimeHigh = S(txtTimeHigh->text());
  b.TimeLow = S(txtTimeLow->text());
  b.HtHigh = S(txtHtHigh->text());
  b.HtLow = S(txtHtLow->text());
  b.Tab2HighHour = S(txtTab2HighHour->text());
  b.Tab2HighMin = S(txtTab2HighMin->text());
  b.Tab2HtHigh = S(txtTab2HtHigh->text());
  b.Tab2LowHour = S(txtTab2LowHour->text());
  b.Tab2LowMin = S(txtTab2LowMin->text());
  b.Tab2HtLow = S(txtTab2HtLow->text());
  b.Tab2Diff = S(txtTab2Diff->text());
  return b;
}

InputBox *Form23::BoxOf(TideField f) const {
  switch (f) {
    case TideField::DesTime: return txtDesTime;
    case TideField::TimeHigh: return txtTimeHigh;
    case TideField::TimeLow: return txtTimeLow;
    case TideField::HtHigh: return txtHtHigh;
    case TideField::HtLow: return txtHtLow;
    case TideField::Tab2HighHour: return txtTab2HighHour;
    case TideField::Tab2HighMin: return txtTab2HighMin;
    case TideField::Tab2HtHigh: return txtTab2HtHigh;
    case TideField::Tab2LowHour: return txtTab2LowHour;
    case TideField::Tab2LowMin: return txtTab2LowMin;
    case TideField::Tab2HtLow: break;
  }
  return txtTab2HtLow;
}

TideMethod Form23::Method() const {
  if (optTable3->isChecked()) return TideMethod::Table3;
  if (optRule->isChecked()) return TideMethod::RuleOfTwelfths;
  if (optAltRule->isChecked()) return TideMethod::AltRuleOfTwelfths;
  return TideMethod::Calculation;
}

// ---- Commands -----------------------------------------------------------------------------------

void Form23::cmdTides_Click() {
  data_.Flag = true;
  resultTide->begin();
  data_.HandedHeight.reset();
  surface_->Cls();
  const TideRun run = CalculateTide(Boxes(), Method(), data_.Work);
  writeBoxes(run.Writes, [this](TideField f) { return BoxOf(f); });

  if (run.Stop != TideStop::None && run.Stop != TideStop::DesiredTimeOutside) {
    refuse(run.Message, run.Focus ? BoxOf(*run.Focus) : nullptr);
    return;
  }
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->SetCurrent(0, kWorksheetTop);
  surface_->PrintPage(run.Worksheet);
  // The localized data printed before the window test stand for these inputs too, but hand
  // no height on.
  if (run.Stop == TideStop::None && run.HeightWritten) data_.HandedHeight = data_.TideHeight();
  resultTide->shown();
  if (run.Stop == TideStop::DesiredTimeOutside) platform::MsgBox(Q(run.Message));
}

void Form23::cmdClear_Click() {
  resultTide->drop();
  clearHeading();
  for (InputBox *b : {txtTimeHigh, txtHtHigh, txtTimeLow, txtHtLow, txtTab2HighHour, txtTab2HighMin,
                      txtTab2HtHigh, txtTab2LowHour, txtTab2LowMin, txtTab2HtLow})
    b->clear();
  data_.Flag = false;
  data_.HandedHeight.reset();
}

void Form23::cmdVertical_Click() {
  // Opening the clearance window runs its load before the height is written.
  Form25 &clearances = platform::Open<Form25>();
  clearances.SetHeightOfTide(
      data_.HandedHeight ? Q(numtext::FormatSingle(*data_.HandedHeight, "0.0")) : QString());
  platform::Show<Form25>();
}

// Choosing a method recalculates at once.
void Form23::optCalc_Click() { recalculate(); }
void Form23::optTable3_Click() { recalculate(); }
void Form23::optRule_Click() { recalculate(); }
void Form23::optAltRule_Click() { recalculate(); }
void Form23::calculate() { cmdTides_Click(); }

}  // namespace tides
