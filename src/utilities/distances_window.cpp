#include "utilities/distances_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "platform/wrapping_option.h"

namespace utilities {

using platform::InputBox;
using platform::WrappingOption;

namespace {

constexpr int kResultTop = 3850;

// The functions' options: captions of up to three lines, wrapped within the frame.
QWidget *MakeWrappingOption(QWidget *parent, const QString &, const QString &caption) {
  return new WrappingOption(caption, parent);
}

// A height: up to four characters, read at Calculate.
platform::FieldConfig HeightField() {
  platform::FieldConfig height = platform::QuantityField(4);
  height.change = false;
  return height;
}

}  // namespace

Form14::Form14() {
  platform::DesignWindow(*this, QStringLiteral("Distances"), 8160, 4680);
  surface_ = platform::WindowSurface(this);
  buildControls();

  resultDistance =
      new platform::Result(this, QStringLiteral("resultDistance"), [this] { surface_->Cls(); });
  resultDistance->watchAll(this);

  connectHandlers();
}

const platform::Layout &Form14::layout() {
  using namespace platform;
  using K = Kind;
  // The inputs stand right of the frame, their captions 30 twips below the top of their boxes.
  constexpr int x = 3840;
  constexpr int kHeRow = 240, kHoRow = 645, kFormatRow = 1050, kHsRow = 1740, kIeRow = 2430;
  constexpr int kCaption = 30;
  constexpr const char *kDmsMinutesTip = "Range 0 to 59.9 (DM.m) or 59 (DMS)";
  static const Layout table = {
      {K::Frame, "frameSelect", 120, 60, 3495, 3660, "Select function", Into(&Form14::frameSelect)},
      Custom(MakeWrappingOption, {K::Custom, "optDistHorizon", 150, 300, 3240, 255,
                                  "Distance of the Horizon", Into(&Form14::optDistHorizon), 1,
                                  FieldConfig{}, QStringList{}, In(&Form14::frameSelect)}),
      Custom(MakeWrappingOption, {K::Custom, "optGeogRange", 150, 720, 3240, 255,
                                  "Geographical Range of Visibility", Into(&Form14::optGeogRange),
                                  2, FieldConfig{}, QStringList{}, In(&Form14::frameSelect)}),
      Custom(MakeWrappingOption,
             {K::Custom, "optVertWaterTop", 150, 1140, 3240, 630,
              "Distance by Vertical Angle Measured Between Waterline at Object and Top of Object",
              Into(&Form14::optVertWaterTop), 3, FieldConfig{}, QStringList{},
              In(&Form14::frameSelect)}),
      Custom(MakeWrappingOption,
             {K::Custom, "optVertWaterSea", 150, 1935, 3240, 630,
              "Distance by Vertical Angle Measured Between Waterline at Object and "
              "     Sea Horizon Beyond Object",
              Into(&Form14::optVertWaterSea), 4, FieldConfig{}, QStringList{},
              In(&Form14::frameSelect)}),
      Custom(MakeWrappingOption,
             {K::Custom, "optVertSeaTop", 150, 2730, 3240, 630,
              "Distance by Vertical Angle Measured Between Sea Horizon and Top of Object Beyond "
              "Sea Horizon",
              Into(&Form14::optVertSeaTop), 5, FieldConfig{}, QStringList{},
              In(&Form14::frameSelect)}),

      {K::Label, "lblHE", x, kHeRow + kCaption, 0, 0, "Height of Eye", Into(&Form14::lblHE)},
      {K::Box, "txtHE", 5400, kHeRow, 600, 0, "Max. 4 characters", Into(&Form14::txtHE), 6,
       HeightField()},
      {K::List, "cboHE", 6120, kHeRow - 8, 720, 0, nullptr, Into(&Form14::cboHE), 7, FieldConfig{},
       QStringList{"ft", "in", "m ", "cm"}},
      {K::Label, "lblHo", x, kHoRow + kCaption, 0, 0, "Height of Object", Into(&Form14::lblHo)},
      {K::Box, "txtHO", 5400, kHoRow, 600, 0, "Max. 4 characters", Into(&Form14::txtHO), 8,
       HeightField()},
      {K::List, "cboHO", 6120, kHoRow - 8, 720, 0, nullptr, Into(&Form14::cboHO), 9, FieldConfig{},
       QStringList{"ft", "m "}},

      {K::Label, "lblHsFormat", x, kFormatRow + kCaption, 0, 0, "hs/IE format",
       Into(&Form14::lblHsFormat)},
      {K::Option, "optHsDMm", 5400, kFormatRow + 15, 840, 255, "DM.m", Into(&Form14::optHsDMm), 10,
       FieldConfig{}, QStringList{}, FrameOf{}, PositionNames{}, RowWriter{}, false},
      {K::Option, "optHsDMS", 6360, kFormatRow + 15, 840, 255, "DMS", Into(&Form14::optHsDMS), 11,
       FieldConfig{}, QStringList{}, FrameOf{}, PositionNames{}, RowWriter{}, false},

      // The boxes of the minutes take their format's range from buildControls.
      {K::Label, "lblHs", x, 1455 + kCaption, 0, 0, "Uncorrected Vertical Angle (hs)",
       Into(&Form14::lblHs)},
      {K::Box, "txtHsDeg", 4080, kHsRow, 480, 0, "Range 0 to 89", Into(&Form14::txtHsDeg), 12,
       DegreesField(2, 89)},
      {K::Label, "lblHsDeg", 4575, kHsRow + kCaption, 0, 0, "\u00B0", Into(&Form14::lblHsDeg)},
      {K::Box, "txtHsMin", 4680, kHsRow, 600, 0, kDmsMinutesTip, Into(&Form14::txtHsMin), 13},
      {K::Label, "lblHsMin", 5295, kHsRow + kCaption, 0, 0, "'", Into(&Form14::lblHsMin)},
      {K::Box, "txtHsSec", 5400, kHsRow, 480, 0, "Range 0 to 59.", Into(&Form14::txtHsSec), 14,
       SecondsField(2, 59)},
      {K::Label, "lblHsSec", 5895, kHsRow + kCaption, 0, 0, "\"", Into(&Form14::lblHsSec)},

      {K::Label, "lblIE", x, 2145 + kCaption, 0, 0, "Index Error (IE)", Into(&Form14::lblIE)},
      {K::Box, "txtIEdeg", 4080, kIeRow, 480, 0, "Range 0 to 9", Into(&Form14::txtIEdeg), 15,
       DegreesField(1, 9)},
      {K::Label, "lblIEdeg", 4575, kIeRow + kCaption, 0, 0, "\u00B0", Into(&Form14::lblIEdeg)},
      {K::Box, "txtIEmin", 4680, kIeRow, 600, 0, kDmsMinutesTip, Into(&Form14::txtIEmin), 16},
      {K::Label, "lblIEmin", 5295, kIeRow + kCaption, 0, 0, "'", Into(&Form14::lblIEmin)},
      {K::Box, "txtIESec", 5400, kIeRow, 480, 0, "Range 0 to 59", Into(&Form14::txtIESec), 17,
       SecondsField(2, 59)},
      {K::Label, "lblIESec", 5895, kIeRow + kCaption, 0, 0, "\"", Into(&Form14::lblIESec)},
      {K::List, "cboIE", 6120, kIeRow - 8, 1560, 0, nullptr, Into(&Form14::cboIE), 18,
       FieldConfig{}, QStringList{"on the arc", "off the arc (val.)", "off the arc (rdg.)"}},

      {K::Button, "cmdCalculate", x, 3060, 1335, 375, "&Calculate", Into(&Form14::cmdCalculate),
       19},
      {K::PrintButton, "cmdPrint", 7800, 0, 0, 0, nullptr, Into(&Form14::cmdPrint), 20},
  };
  return table;
}

void Form14::buildControls() {
  using namespace platform;
  BuildLayout(*this, layout());
  Group(this, {optDistHorizon, optGeogRange, optVertWaterTop, optVertWaterSea, optVertSeaTop});
  Group(this, {optHsDMm, optHsDMS});
  lblHsFormat->setToolTip("Sextant Altitude/Index Error format");
  lblHs->setToolTip("Sextant Altitude");
  lblIE->setToolTip("Index Error");
  const auto dms = [this] { return optHsDMS->isChecked(); };
  txtHsMin->config() = DmsMinutesField(dms, 4);
  txtIEmin->config() = DmsMinutesField(dms, 4);

  // Design state: the horizon with DM.m; only the height of eye is shown.
  optDistHorizon->setChecked(true);
  optHsDMm->setChecked(true);
  MethodChosen(true, false, false);
}

void Form14::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(optDistHorizon, [this] { optDistHorizon_Click(); });
  OnClick(optGeogRange, [this] { optGeogRange_Click(); });
  OnClick(optVertWaterTop, [this] { optVertWaterTop_Click(); });
  OnClick(optVertWaterSea, [this] { optVertWaterSea_Click(); });
  OnClick(optVertSeaTop, [this] { optVertSeaTop_Click(); });
  OnClick(optHsDMm, [this] { optHsDMm_Click(); });
  OnClick(optHsDMS, [this] { optHsDMS_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Distance"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
  setDefaultButton(cmdCalculate);
}

void Form14::Form_Load() {
  for (QComboBox *c : {cboHE, cboHO, cboIE}) c->setCurrentIndex(0);
}

DistanceMethod Form14::Method() const {
  if (optGeogRange->isChecked()) return DistanceMethod::GeographicRange;
  if (optVertWaterTop->isChecked()) return DistanceMethod::WaterlineTop;
  if (optVertWaterSea->isChecked()) return DistanceMethod::WaterlineSea;
  if (optVertSeaTop->isChecked()) return DistanceMethod::SeaHorizonTop;
  return DistanceMethod::Horizon;
}

DistanceInputs Form14::Inputs() const {
  auto S = [](const InputBox *b) { return b->text().toStdString(); };
  DistanceInputs in;
  in.Method = Method();
  in.HEText = S(txtHE);
  in.HEUnit = platform::ListValue(cboHE, almanac::ParseHeightUnit);
  in.HOText = S(txtHO);
  in.HOUnit = platform::ListValue(cboHO, almanac::ParseHeightUnit);
  in.DMS = optHsDMS->isChecked();
  in.HsDegText = S(txtHsDeg);
  in.HsMinText = S(txtHsMin);
  in.HsSecText = S(txtHsSec);
  in.IEDegText = S(txtIEdeg);
  in.IEMinText = S(txtIEmin);
  in.IESecText = S(txtIESec);
  in.IESide = platform::ListValue(cboIE, almanac::ParseIndexErrorSide);
  return in;
}

Heights Form14::HeightConversion() const { return utilities::HeightConversion(Inputs()); }

VerticalAngle Form14::AltitudeCorrection(double dip) {
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  return utilities::AltitudeCorrection(Inputs(), dip);
}

void Form14::ShowSeconds(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{txtHsSec, lblHsSec, txtIESec, lblIESec})
    w->setVisible(on);
}

void Form14::MethodChosen(bool he, bool ho, bool angle) {
  surface_->Cls();
  for (InputBox *b : {txtHE, txtHO, txtHsDeg, txtHsMin, txtHsSec, txtIEdeg, txtIEmin, txtIESec})
    b->clear();
  for (QWidget *w : std::initializer_list<QWidget *>{lblHE, txtHE, cboHE}) w->setVisible(he);
  for (QWidget *w : std::initializer_list<QWidget *>{lblHo, txtHO, cboHO}) w->setVisible(ho);
  for (QWidget *w : std::initializer_list<QWidget *>{lblHs, txtHsDeg, lblHsDeg, txtHsMin, lblHsMin,
                                                     lblIE, txtIEdeg, lblIEdeg, txtIEmin, lblIEmin,
                                                     cboIE, lblHsFormat, optHsDMm, optHsDMS})
    w->setVisible(angle);
  ShowSeconds(angle && optHsDMS->isChecked());
}

void Form14::optDistHorizon_Click() { MethodChosen(true, false, false); }
void Form14::optGeogRange_Click() { MethodChosen(true, true, false); }
void Form14::optVertWaterTop_Click() { MethodChosen(false, true, true); }
void Form14::optVertWaterSea_Click() { MethodChosen(true, false, true); }
void Form14::optVertSeaTop_Click() { MethodChosen(true, true, true); }

void Form14::optHsDMm_Click() {
  surface_->Cls();
  ShowSeconds(false);
  txtHsMin->clear();
  txtIEmin->clear();
}

void Form14::optHsDMS_Click() {
  surface_->Cls();
  ShowSeconds(true);
  for (InputBox *b : {txtHsMin, txtIEmin, txtHsSec, txtIESec}) b->clear();
}

void Form14::cmdCalculate_Click() {
  resultDistance->begin();
  surface_->Cls();
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  const DistanceResult r = CalculateDistance(Inputs());
  if (!r.Message.empty()) {
    platform::MsgBox(QString::fromStdString(r.Message));
    return;
  }
  surface_->SetCurrent(0, kResultTop);
  for (const DistanceLine &line : r.Lines) surface_->Print(platform::ColumnRow(line.Items));
  resultDistance->shown();
}

void Form14::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
