/*
 * Form10 builds its controls from a static layout table, pairs each frame's options into button
 * groups and wires the handlers. Convert reads every box into an ArcTimeInputs, whatever the
 * chosen directions are, and hands it to Convert. Convert decides from the empty boxes which lines
 * exist. The result is kept in results_ and printed by Display at fixed twip positions on the
 * window surface. Each option click clears that surface and swaps the boxes or captions that share
 * a place. The Result object clears the surface too, through its callback.
 */
#include "utilities/arc_time_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <tuple>

#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "utilities/core/arc_time.h"

namespace utilities {

using platform::InputBox;

namespace {

// Where the results are printed, twips.
constexpr double kResultsTop = 1750;
// The arc line starts 10 twips left of the time line; Display picks between them by
// ArcTimeDisplay::LeftIsArc.
constexpr double kTimeLeft = 940;
constexpr double kArcLeft = 930;
constexpr double kRightLeft = 4500;

using platform::Q;
using platform::S;

}  // namespace

// surface_ must be set before the Result is made, since the Result's callback clears the surface.
// The Result is made after buildControls, and connectHandlers runs last.
Form10::Form10() {
  platform::DesignWindow(*this, QStringLiteral("Arc-Time, LMT-ZT Conversion"), 8640, 2500);
  surface_ = platform::WindowSurface(this);
  buildControls();

  resultConversion =
      new platform::Result(this, QStringLiteral("resultConversion"), [this] { surface_->Cls(); });
  resultConversion->watchAll(this);

  connectHandlers();
}

// The table is built on the first call and kept in a function-local static, so later calls return
// the same table. InFrame places each option relative to its frame, so the option tops of 270 and
// 570 are inside the frame. The options are 1560 - 180 = 1380 twips wide.
const platform::Layout &Form10::layout() {
  using namespace platform;
  using K = Kind;
  // The options stand across their frames, in the desktop's own style: 1560 twips less 180.
  constexpr int kFrameWidth = 1560, kOptionWidth = kFrameWidth - 180;
  // Captions stand 30 twips lower than the boxes of their row, at 330 against 300.
  constexpr int kRow = 300, kCaptionRow = kRow + 30;
  // Some controls share a place, and only one of each pair is ever visible. lblArc shares with
  // lblTime, lblLMT with lblZT, and the degree and minute boxes overlap txtTime's span.
  static const Layout table = platform::Joined(
      {{// Arc and time.
        {.kind = K::Frame,
         ZEN_NAMED(Form10, Frame1),
         .left = 120,
         .top = 60,
         .width = kFrameWidth,
         .height = 900,
         .text = "Convert"}},
       platform::InFrame(In(&Form10::Frame1), {{.kind = K::Option,
                                                ZEN_NAMED(Form10, optArcToTime),
                                                .left = 120,
                                                .top = 270,
                                                .width = kOptionWidth,
                                                .text = "Arc to Time",
                                                .tab = 1,
                                                .small = false},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form10, optTimeToArc),
                                                .left = 120,
                                                .top = 570,
                                                .width = kOptionWidth,
                                                .text = "Time to Arc",
                                                .tab = 2,
                                                .small = false}}),
       {{.kind = K::Label,
         ZEN_NAMED(Form10, lblArc),
         .left = 1860,
         .top = kCaptionRow,
         .text = "Arc",
         .tip = "Arc to convert to time, in degrees and minutes"},
        {.kind = K::Box,
         ZEN_NAMED(Form10, txtDeg),
         .left = 2280,
         .top = kRow,
         .width = 480,
         .tab = 3,
         .config = DegreesField(3, 359)},
        {.kind = K::Label, ZEN_NAMED(Form10, lblDeg), .left = 2770, .top = kRow, .text = "\u00B0"},
        {.kind = K::Box,
         ZEN_NAMED(Form10, txtMin),
         .left = 2880,
         .top = kRow,
         .width = 480,
         .tab = 4,
         .config = MinutesField()},
        {.kind = K::Label, ZEN_NAMED(Form10, lblMin), .left = 3370, .top = kRow, .text = "'"},
        {.kind = K::Label,
         ZEN_NAMED(Form10, lblTime),
         .left = 1860,
         .top = kCaptionRow,
         .text = "Time (hhmmss)",
         .tip = "Time to convert to arc, in hours, minutes and seconds"},
        {.kind = K::Box,
         ZEN_NAMED(Form10, txtTime),
         .left = 3120,
         .top = kRow,
         .width = 855,
         .tab = 5,
         .config = ClockTimeField(6)},

        // LMT and ZT.
        {.kind = K::Frame,
         ZEN_NAMED(Form10, Frame2),
         .left = 4440,
         .top = 60,
         .width = kFrameWidth,
         .height = 900,
         .text = "Convert"}},
       platform::InFrame(In(&Form10::Frame2), {{.kind = K::Option,
                                                ZEN_NAMED(Form10, optLMTtoZT),
                                                .left = 120,
                                                .top = 270,
                                                .width = kOptionWidth,
                                                .text = "LMT to ZT",
                                                .tab = 6,
                                                .small = false},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form10, optZTtoLMT),
                                                .left = 120,
                                                .top = 570,
                                                .width = kOptionWidth,
                                                .text = "ZT to LMT",
                                                .tab = 7,
                                                .small = false}}),
       {{.kind = K::Label,
         ZEN_NAMED(Form10, lblLMT),
         .left = 6180,
         .top = kCaptionRow,
         .text = "LMT (hhmmss)"},
        {.kind = K::Label,
         ZEN_NAMED(Form10, lblZT),
         .left = 6180,
         .top = kCaptionRow,
         .text = "ZT (hhmmss)"},
        {.kind = K::Box,
         ZEN_NAMED(Form10, txtTime2),
         .left = 7440,
         .top = kRow,
         .width = 855,
         .tab = 8,
         .config = ClockTimeField(6)},
        {.kind = K::Label, ZEN_NAMED(Form10, lblLo), .left = 6180, .top = 690, .text = "Lo"},
        {.kind = K::Longitude,
         .left = 6480,
         .top = 660,
         .tab = 9,
         ZEN_ROW(Form10, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo)},

        {.kind = K::Button,
         ZEN_NAMED(Form10, cmdConvert),
         .left = 3360,
         .top = 1140,
         .width = 1500,
         .height = 375,
         .text = "&Convert",
         .tab = 12},
        {.kind = K::PrintButton,
         ZEN_NAMED(Form10, cmdPrint),
         .left = 8220,
         .top = 1140,
         .tab = 13}}});
  // A reference to the static is returned, so callers never copy the table.
  return table;
}

// BuildLayout creates the controls and fills the named members. Every use of a control member
// below depends on it running first.
void Form10::buildControls() {
  using platform::Group;
  platform::BuildLayout(*this, layout());
  // Each frame's pair gets its own group, so choosing in one frame leaves the other frame's choice
  // alone.
  grpArcTime = Group(this, {optArcToTime, optTimeToArc});
  grpLmtZt = Group(this, {optLMTtoZT, optZTtoLMT});
  setDefaultButton(cmdConvert);

  // Design states.
  optArcToTime->setChecked(true);
  // lblLMT and lblZT stand at the same place, so hiding lblZT leaves the caption that matches LMT
  // to ZT.
  optLMTtoZT->setChecked(true);
  ShowArc(true);
  lblZT->setVisible(false);
}

void Form10::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optArcToTime, [this] { optArcToTime_Click(); });
  OnClick(optTimeToArc, [this] { optTimeToArc_Click(); });
  OnClick(optLMTtoZT, [this] { optLMTtoZT_Click(); });
  OnClick(optZTtoLMT, [this] { optZTtoLMT_Click(); });
  OnCommand(
      cmdConvert, [this] { cmdConvert_Click(); }, QStringLiteral("Conversion"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// Selects the west entry of the hemisphere list, the same default that ArcTimeInputs::LoName
// holds.
void Form10::Form_Load() { platform::SelectListText(cboLo, "W "); }

// Passing true shows the arc caption, the degree and minute boxes and their signs, and hides the
// time caption and box; false does the reverse.
void Form10::ShowArc(bool on) {
  platform::ShowAll({lblArc, txtDeg, lblDeg, txtMin, lblMin}, on);
  platform::ShowAll({lblTime, txtTime}, !on);
}

// Each option click clears the surface, so results of the other direction are never left beside
// the new boxes. Only the boxes of the direction just chosen are emptied.
void Form10::optArcToTime_Click() {
  surface_->Cls();
  txtDeg->clear();
  txtMin->clear();
  ShowArc(true);
}

void Form10::optTimeToArc_Click() {
  surface_->Cls();
  txtTime->clear();
  ShowArc(false);
}

// txtTime2 keeps its text, and only the caption over it changes to name what it holds.
void Form10::optLMTtoZT_Click() {
  surface_->Cls();
  lblLMT->setVisible(true);
  lblZT->setVisible(false);
}

void Form10::optZTtoLMT_Click() {
  surface_->Cls();
  lblLMT->setVisible(false);
  lblZT->setVisible(true);
}

// Every box is read whichever options are checked. Convert prints a left line only when the chosen
// direction's boxes are not all empty. It prints the right lines when any of txtTime2, txtLoDeg or
// txtLoMin holds text. The work is bracketed by begin and shown on the Result.
void Form10::cmdConvert_Click() {
  resultConversion->begin();
  ArcTimeInputs in;
  in.ArcToTime = optArcToTime->isChecked();
  in.Deg = S(txtDeg->text());
  in.Min = S(txtMin->text());
  in.Time = S(txtTime->text());
  in.LmtToZt = optLMTtoZT->isChecked();
  in.Time2 = S(txtTime2->text());
  in.LoDeg = S(txtLoDeg->text());
  in.LoMin = S(txtLoMin->text());
  in.LoName = platform::ListHemisphere(cboLo);
  // results_ keeps the last conversion, so Display can print it again without reading the boxes.
  results_ = Convert(in);
  Display();
  resultConversion->shown();
}

// The font is set on each call, so the printed text always uses 8.25-point Tahoma.
void Form10::Display() {
  const ArcTimeDisplay &r = results_;
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->Cls();
  if (r.Left) {
    // An arc line such as " Arc          5°07.5'" starts at 930 twips, and a time line at 940.
    surface_->SetCurrent(r.LeftIsArc ? kArcLeft : kTimeLeft, kResultsTop);
    surface_->Print({Q(*r.Left)});
  }
  if (r.RightTime) {
    surface_->SetCurrent(kRightLeft, kResultsTop);
    surface_->Print({Q(*r.RightTime)});
    // Convert sets RightZone together with RightTime. The zone line goes below the time, moved
    // back to the right column's left edge.
    surface_->SetCurrentX(kRightLeft);
    surface_->Print({Q(*r.RightZone)});
  }
}

// Prints the whole active window, including the results drawn on its surface.
void Form10::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities

#include "moc_arc_time_window.cpp"
