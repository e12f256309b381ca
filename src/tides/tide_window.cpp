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
#include "platform/window/links.h"
#include "tides/clearance_window.h"
#include "tides/height_of_tide_target.h"
#include "tides/window_kit.h"

namespace tides {

using platform::InputBox;
using platform::tw;

namespace {

constexpr int kTideWorksheetTop = 2100;

using platform::Q;
using platform::S;

}  // namespace

Form23::Form23(Form23Data &data) : FormWith(data) {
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

namespace {

// The Table 2 hours: whole, with their sign.
platform::FieldConfig TideHoursField() {
  return WithSigns(platform::SignedQuantityField(2, false), "+-");
}

// The heights of tide: signed, read by Calculate alone.
platform::FieldConfig TideHeightField() {
  return WithoutChange(WithSigns(platform::SignedQuantityField(5), "+-"));
}

// The Table 2 height differences: signed, or a ratio after "*".
platform::FieldConfig HeightDifferenceField() {
  return WithoutChange(WithSigns(platform::SignedQuantityField(5), "+-*"));
}

// Print, Clear and the method's frame are in MS Sans Serif; the two rules keep the window's Tahoma.
constexpr platform::Font kSans{.family = platform::kMsSansSerif};

// Clear; Calculate and the method, its options placed in their frame by buildControls; the
// heads of the reference station's columns.
platform::Layout TideMethodRows() {
  using namespace platform;
  using K = Kind;
  return platform::Joined(
      {{{.kind = K::Button,
         ZEN_NAMED(Form23, cmdClear),
         .left = 7800,
         .top = 240,
         .width = 975,
         .height = 375,
         .text = "Clea&r",
         .font = kSans,
         .tab = 20},

        {.kind = K::Button,
         ZEN_NAMED(Form23, cmdTides),
         .left = 120,
         .top = 840,
         .width = 900,
         .height = 375,
         .text = "&Calculate",
         .tab = 18},
        {.kind = K::Frame,
         ZEN_NAMED(Form23, fraMethod),
         .left = 1100,
         .top = 750,
         .width = 4075,
         .height = 500,
         .text = "Use correction from",
         .font = kSans}},
       platform::InFrame(
           In(&Form23::fraMethod),
           {{.kind = K::Option, ZEN_NAMED(Form23, optCalc), .text = "Calculation", .tab = 21},
            {.kind = K::Option, ZEN_NAMED(Form23, optTable3), .text = "Table 3", .tab = 22},
            {.kind = K::Option,
             ZEN_NAMED(Form23, optAltRule),
             .text = "Alt. Rule of 12ths",
             .font = {.family = platform::kTahoma},
             .tab = 23},
            {.kind = K::Option,
             ZEN_NAMED(Form23, optRule),
             .text = "Rule of 12ths",
             .font = {.family = platform::kTahoma},
             .tab = 24}}),
       {{.kind = K::Label, .name = "lblHigh", .left = 6000, .top = 780, .text = "HIGH"},
        {.kind = K::Label, .name = "lblLow", .left = 7920, .top = 780, .text = "LOW"},
        {.kind = K::Label, .name = "lblTimeHigh", .left = 5400, .top = 1080, .text = "Time (hhmm)"},
        {.kind = K::Label, .name = "lblHtHigh", .left = 6600, .top = 1080, .text = "Ht (ft)"},
        {.kind = K::Label, .name = "lblTimeLow", .left = 7320, .top = 1080, .text = "Time (hhmm)"},
        {.kind = K::Label, .name = "lblHtLow", .left = 8500, .top = 1080, .text = "Ht (ft)"}}});
}

// The reference station's high and low water at `top`, the substation's differences from
// Table 2 360 twips below; Vertical Clearances under the worksheet.
platform::Layout TideRows(int top) {
  using namespace platform;
  using K = Kind;
  const int differences = top + 360;
  return {
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTimeHigh),
       .left = 5520,
       .top = top,
       .width = 615,
       .tab = 8,
       .config = ClockTimeField(4)},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtHtHigh),
       .left = 6480,
       .top = top,
       .width = 615,
       .tab = 9,
       .config = TideHeightField()},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTimeLow),
       .left = 7440,
       .top = top,
       .width = 615,
       .tab = 10,
       .config = ClockTimeField(4)},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtHtLow),
       .left = 8400,
       .top = top,
       .width = 615,
       .tab = 11,
       .config = TideHeightField()},

      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2HighHour),
       .left = 5400,
       .top = differences,
       .width = 375,
       .tab = 12,
       .config = TideHoursField()},
      {.kind = K::Label, .name = "lblHighH", .left = 5780, .top = differences + 30, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2HighMin),
       .left = 5880,
       .top = differences,
       .width = 375,
       .tab = 13,
       .config = SecondsField(2, 59)},
      {.kind = K::Label, .name = "lblHighM", .left = 6260, .top = differences + 30, .text = "m"},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2HtHigh),
       .left = 6480,
       .top = differences,
       .width = 615,
       .tab = 14,
       .config = HeightDifferenceField()},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2LowHour),
       .left = 7320,
       .top = differences,
       .width = 375,
       .tab = 15,
       .config = TideHoursField()},
      {.kind = K::Label, .name = "lblLowH", .left = 7700, .top = differences + 30, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2LowMin),
       .left = 7800,
       .top = differences,
       .width = 375,
       .tab = 16,
       .config = SecondsField(2, 59)},
      {.kind = K::Label, .name = "lblLowM", .left = 8180, .top = differences + 30, .text = "m"},
      {.kind = K::Box,
       ZEN_NAMED(Form23, txtTab2HtLow),
       .left = 8400,
       .top = differences,
       .width = 615,
       .tab = 17,
       .config = HeightDifferenceField()},

      {.kind = K::Button,
       ZEN_NAMED(Form23, cmdVertical),
       .left = 3120,
       .top = 4800,
       .width = 2775,
       .height = 375,
       .text = "&Vertical Clearances",
       .tab = 25},
  };
}

// The fixed grid of the worksheet, under the controls: its rules across and the two down.
platform::Layout GridRows() {
  using K = platform::Kind;
  return {
      {.kind = K::Line, .left = 0, .top = 720, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 2040, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 2280, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 2880, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 3660, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 3860, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 4440, .width = 9120},
      {.kind = K::Line, .left = 0, .top = 4680, .width = 9120},
      {.kind = K::Line, .left = 5280, .top = 720, .height = 1560},
      {.kind = K::Line, .left = 7200, .top = 720, .height = 3980},
  };
}

}  // namespace

const platform::Layout &Form23::layout() {
  // The heading, the method, the reference station with Table 2 and their figures.
  constexpr int kStation = 1320;
  static const platform::Layout table = platform::Joined(
      {GridRows(), HeadingRows(1800, 8770, {1, 2, 3, 4, 6, 5, 19}, kSans), TideMethodRows(),
       StationRowsOf({kStation, 3735, 2415, 3960, 5040}, 7), TideRows(kStation)});
  return table;
}

void Form23::buildControls() {
  buildLayout(layout());
  // The desired time's box clear of its caption, with the gap the other captions keep from their
  // boxes.
  txtDesTime->move(std::max(txtDesTime->x(), lblDesTime->geometry().right() + 6), txtDesTime->y());

  // The four options fit the frame in two rows: the first two on the caption's line, to its
  // right, the two rules below.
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

  // Design states.
  optCalc->setChecked(true);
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
  surface_->SetCurrent(0, kTideWorksheetTop);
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
  // The clearance window is opened (its load runs) before the height is written, then shown.
  const QString height =
      data_.HandedHeight ? Q(numtext::FormatSingle(*data_.HandedHeight, "0.0")) : QString();
  platform::ForEachLinked<HeightOfTideTarget>(
      [&](HeightOfTideTarget &target) { target.SetHeightOfTide(height); });
  platform::Show<Form25>();
}

// Choosing a method recalculates at once.
void Form23::optCalc_Click() { recalculate(); }
void Form23::optTable3_Click() { recalculate(); }
void Form23::optRule_Click() { recalculate(); }
void Form23::optAltRule_Click() { recalculate(); }
void Form23::calculate() { cmdTides_Click(); }

}  // namespace tides

#include "moc_tide_window.cpp"
