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

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "utilities/core/arc_time.h"

namespace utilities {

using platform::InputBox;

namespace {

// Where the results are printed, twips.
constexpr double kResultsTop = 1750;
constexpr double kTimeLeft = 940;
constexpr double kArcLeft = 930;
constexpr double kRightLeft = 4500;

std::string S(const QString &s) { return s.toStdString(); }
QString Q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

Form10::Form10() {
  platform::DesignWindow(*this, QStringLiteral("Arc-Time, LMT-ZT Conversion"), 8640, 2500);
  surface_ = platform::WindowSurface(this);
  buildControls();

  resultConversion =
      new platform::Result(this, QStringLiteral("resultConversion"), [this] { surface_->Cls(); });
  resultConversion->watchAll(this);

  connectHandlers();
}

const platform::Layout &Form10::layout() {
  using namespace platform;
  using K = Kind;
  // The options stand across their frames, in the desktop's own style: 1560 twips less 180.
  constexpr int kFrameWidth = 1560, kOptionWidth = kFrameWidth - 180;
  constexpr int kRow = 300, kCaptionRow = kRow + 30;
  static const Layout table = {
      // Arc and time.
      {K::Frame, "Frame1", 120, 60, kFrameWidth, 900, "Convert", Into(&Form10::Frame1)},
      {K::Option, "optArcToTime", 120, 270, kOptionWidth, 0, "Arc to Time",
       Into(&Form10::optArcToTime), 1, FieldConfig{}, QStringList{}, In(&Form10::Frame1),
       PositionNames{}, RowWriter{}, false},
      {K::Option, "optTimeToArc", 120, 570, kOptionWidth, 0, "Time to Arc",
       Into(&Form10::optTimeToArc), 2, FieldConfig{}, QStringList{}, In(&Form10::Frame1),
       PositionNames{}, RowWriter{}, false},

      {K::Label, "lblArc", 1860, kCaptionRow, 0, 0, "Arc", Into(&Form10::lblArc)},
      {K::Box, "txtDeg", 2280, kRow, 480, 0, "Range 0 to 359", Into(&Form10::txtDeg), 3,
       DegreesField(3, 359)},
      {K::Label, "lblDeg", 2770, kRow, 0, 0, "\u00B0", Into(&Form10::lblDeg)},
      {K::Box, "txtMin", 2880, kRow, 480, 0, "Range 0 to 59.9", Into(&Form10::txtMin), 4,
       MinutesField(4, 59.9)},
      {K::Label, "lblMin", 3370, kRow, 0, 0, "'", Into(&Form10::lblMin)},
      {K::Label, "lblTime", 1860, kCaptionRow, 0, 0, "Time (hhmmss)", Into(&Form10::lblTime)},
      {K::Box, "txtTime", 3120, kRow, 855, 0, "Range 000000 to 235959", Into(&Form10::txtTime), 5,
       ClockTimeField(6)},

      // LMT and ZT.
      {K::Frame, "Frame2", 4440, 60, kFrameWidth, 900, "Convert", Into(&Form10::Frame2)},
      {K::Option, "optLMTtoZT", 120, 270, kOptionWidth, 0, "LMT to ZT", Into(&Form10::optLMTtoZT),
       6, FieldConfig{}, QStringList{}, In(&Form10::Frame2), PositionNames{}, RowWriter{}, false},
      {K::Option, "optZTtoLMT", 120, 570, kOptionWidth, 0, "ZT to LMT", Into(&Form10::optZTtoLMT),
       7, FieldConfig{}, QStringList{}, In(&Form10::Frame2), PositionNames{}, RowWriter{}, false},

      {K::Label, "lblLMT", 6180, kCaptionRow, 0, 0, "LMT (hhmmss)", Into(&Form10::lblLMT)},
      {K::Label, "lblZT", 6180, kCaptionRow, 0, 0, "ZT (hhmmss)", Into(&Form10::lblZT)},
      {K::Box, "txtTime2", 7440, kRow, 855, 0, "Range 000000 to 235959", Into(&Form10::txtTime2), 8,
       ClockTimeField(6)},
      {K::Label, "lblLo", 6180, 690, 0, 0, "Lo", Into(&Form10::lblLo)},
      {K::Longitude, "", 6480, 660, 0, 0, nullptr, Writer{}, 9, FieldConfig{}, QStringList{},
       FrameOf{}, kLongitudeNames,
       IntoRow(&Form10::txtLoDeg, &Form10::lblLoDeg, &Form10::txtLoMin, &Form10::lblLoMin,
               &Form10::cboLo)},

      {K::Button, "cmdConvert", 3360, 1140, 1500, 375, "&Convert", Into(&Form10::cmdConvert), 12},
      {K::PrintButton, "cmdPrint", 8220, 1140, 0, 0, nullptr, Into(&Form10::cmdPrint), 13},
  };
  return table;
}

void Form10::buildControls() {
  using platform::Group;
  platform::BuildLayout(*this, layout());
  grpArcTime = Group(this, {optArcToTime, optTimeToArc});
  grpLmtZt = Group(this, {optLMTtoZT, optZTtoLMT});
  lblArc->setToolTip("Sextant Altitude");
  lblTime->setToolTip("Watch Time");
  setDefaultButton(cmdConvert);

  // Design states.
  optArcToTime->setChecked(true);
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

void Form10::Form_Load() { platform::SelectListText(cboLo, "W "); }

void Form10::ShowArc(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{lblArc, txtDeg, lblDeg, txtMin, lblMin})
    w->setVisible(on);
  lblTime->setVisible(!on);
  txtTime->setVisible(!on);
}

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
  results_ = Convert(in);
  Display();
  resultConversion->shown();
}

void Form10::Display() {
  const ArcTimeDisplay &r = results_;
  surface_->SetFont(QString::fromLatin1(platform::kTahoma), 8.25);
  surface_->Cls();
  if (r.Left) {
    surface_->SetCurrent(r.LeftIsArc ? kArcLeft : kTimeLeft, kResultsTop);
    surface_->Print({Q(*r.Left)});
  }
  if (r.RightTime) {
    surface_->SetCurrent(kRightLeft, kResultsTop);
    surface_->Print({Q(*r.RightTime)});
    surface_->SetCurrentX(kRightLeft);
    surface_->Print({Q(*r.RightZone)});
  }
}

void Form10::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
