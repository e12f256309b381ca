#include "utilities/increments_corrections_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/icons.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace utilities {

using platform::InputBox;

namespace {
constexpr int kLineTop = 1440;    // UT, or the GHA increment
constexpr int kVdTop = 1920;      // v or d
constexpr int kResultTop = 2400;  // printed results
}  // namespace

Form19::Form19() {
  platform::DesignWindow(*this, QStringLiteral("Increments and Corrections"), 4635, 3030);
  surface_ = platform::WindowSurface(this);
  buildControls();
  connectHandlers();
}

const platform::Layout &Form19::layout() {
  using namespace platform;
  using K = Kind;
  // The captions stand 30 twips below the top of the boxes of their line.
  constexpr int kCaption = 30;
  constexpr int kOptionTop = 240, kOptionHeight = 255;
  static const Layout table = {
      {K::Frame, "frameFwdBack", 120, 60, 4395, 555, "Enter table", Into(&Form19::frameFwdBack)},
      {K::Option, "optFwd", 240, kOptionTop, 1455, kOptionHeight, "\"Forwards\"",
       Into(&Form19::optFwd), 1, FieldConfig{}, QStringList{}, In(&Form19::frameFwdBack),
       PositionNames{}, RowWriter{}, false},
      {K::Option, "optBack", 2040, kOptionTop, 1575, kOptionHeight, "\"Backwards\"",
       Into(&Form19::optBack), 2, FieldConfig{}, QStringList{}, In(&Form19::frameFwdBack),
       PositionNames{}, RowWriter{}, false},
      {K::Frame, "frameSelect", 120, 690, 4395, 555, "Select object", Into(&Form19::frameSelect)},
      {K::Option, "optSunPlanets", 240, kOptionTop, 1335, kOptionHeight, "Sun/Planets",
       Into(&Form19::optSunPlanets), 3, FieldConfig{}, QStringList{}, In(&Form19::frameSelect),
       PositionNames{}, RowWriter{}, false},
      {K::Option, "optAries", 1800, kOptionTop, 855, kOptionHeight, "Aries",
       Into(&Form19::optAries), 4, FieldConfig{}, QStringList{}, In(&Form19::frameSelect),
       PositionNames{}, RowWriter{}, false},
      {K::Option, "optMoon", 2880, kOptionTop, 855, kOptionHeight, "Moon", Into(&Form19::optMoon),
       5, FieldConfig{}, QStringList{}, In(&Form19::frameSelect), PositionNames{}, RowWriter{},
       false},

      // Forwards: the UT; backwards, on the same line, the GHA increment.
      {K::Label, "lblUT", 480, kLineTop + kCaption, 0, 0, "UT", Into(&Form19::lblUT)},
      {K::Box, "txtUTm", 840, kLineTop, 360, 0, "Range 0 to 59", Into(&Form19::txtUTm), 6,
       DegreesField(2, 59)},
      {K::Label, "lblUTm", 1230, kLineTop + kCaption, 0, 0, "m", Into(&Form19::lblUTm)},
      {K::Box, "txtUTs", 1560, kLineTop, 360, 0, "Range 0 to 60", Into(&Form19::txtUTs), 7,
       SecondsField(2, 60)},
      {K::Label, "lblUTs", 1950, kLineTop + kCaption, 0, 0, "s", Into(&Form19::lblUTs)},

      // The degrees' maximum follows the object, set by buildControls.
      {K::Label, "lblGHAIncrement", 480, kLineTop + kCaption, 0, 0, "GHA Increment",
       Into(&Form19::lblGHAIncrement)},
      {K::Box, "txtDeg", 1680, kLineTop, 360, 0,
       "Range 0 to 15 for Sun/Planets, Aries; 0 to 14 for Moon", Into(&Form19::txtDeg), 8,
       DegreesField(2, 15)},
      {K::Label, "lblDeg", 2055, kLineTop + kCaption, 0, 0, "\u00B0", Into(&Form19::lblDeg)},
      {K::Box, "txtMin", 2160, kLineTop, 480, 0, "Range 0 to 59.9", Into(&Form19::txtMin), 9,
       MinutesField(4, 59.9)},
      {K::Label, "lblMin", 2655, kLineTop + kCaption, 0, 0, "'", Into(&Form19::lblMin)},

      {K::Label, "lblvd", 480, kVdTop + kCaption, 0, 0, "v or d", Into(&Form19::lblvd)},
      {K::Box, "txtvd", 1080, kVdTop, 480, 0, "Range 0 to 18.0", Into(&Form19::txtvd), 10,
       MinutesField(4, 18)},
      {K::Label, "lblvdMin", 1575, kVdTop + kCaption, 0, 0, "'", Into(&Form19::lblvdMin)},
      {K::Label, "lblDailyPages", 1740, kVdTop + kCaption, 0, 0, "(from daily pages)",
       Into(&Form19::lblDailyPages)},

      {K::PrintButton, "cmdPrint", 4200, kLineTop - 15, 0, 0, nullptr, Into(&Form19::cmdPrint), 11},
  };
  return table;
}

void Form19::buildControls() {
  using platform::Group;
  platform::BuildLayout(*this, layout());
  // Each frame is its own group of options: no object is chosen at the start.
  Group(this, {optFwd, optBack});
  Group(this, {optSunPlanets, optAries, optMoon});
  const platform::TextTest degreesOut = [this](const QString &t) {
    return numtext::Val(t.toStdString()) > (optMoon->isChecked() ? 14 : 15);
  };
  txtDeg->config().outOfRange = degreesOut;
  txtDeg->config().keepFocus = degreesOut;

  optFwd->setChecked(true);
  ShowForwards(true);
}

void Form19::connectHandlers() {
  using platform::OnClick;
  for (InputBox *b : {txtUTm, txtUTs, txtvd, txtDeg})
    b->config().afterChange = [this, b] { BoxChange(b); };
  // Until an object is chosen the boxes take no key; the first key refused says why.
  for (InputBox *b : {txtUTm, txtUTs, txtvd, txtDeg, txtMin}) {
    b->config().refuseKeys = [this] { return ChosenObject() == IncrementObject::None; };
    b->config().keysRefused = [this] { AskForObject(); };
  }
  txtMin->config().afterChange = [this] { txtMin_Change(); };
  OnClick(optFwd, [this] { optFwd_Click(); });
  OnClick(optBack, [this] { optBack_Click(); });
  OnClick(optSunPlanets, [this] { optSunPlanets_Click(); });
  OnClick(optAries, [this] { optAries_Click(); });
  OnClick(optMoon, [this] { optMoon_Click(); });
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form19::Form_Activate() { IncrementsCalc(); }

void Form19::ShowForwards(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{lblUT, txtUTm, lblUTm, txtUTs, lblUTs, lblvd,
                                                     txtvd, lblvdMin, lblDailyPages})
    w->setVisible(on);
  for (QWidget *w :
       std::initializer_list<QWidget *>{lblGHAIncrement, txtDeg, lblDeg, txtMin, lblMin})
    w->setVisible(!on);
}

void Form19::optFwd_Click() {
  surface_->Cls();
  ShowForwards(true);
}

void Form19::optBack_Click() {
  surface_->Cls();
  ShowForwards(false);
}

void Form19::optSunPlanets_Click() { ObjectChosen(); }
void Form19::optAries_Click() { ObjectChosen(); }
void Form19::optMoon_Click() { ObjectChosen(); }

// The degrees' range and the minutes' limits depend on the object: both boxes are tested
// again, then the entry is computed once more (even when a test failed).
void Form19::ObjectChosen() {
  txtDeg->Change();
  txtMin->Change();
  IncrementsCalc();
}

void Form19::AskForObject() {
  if (objectAsked_) return;
  objectAsked_ = true;
  platform::MsgBox(QString::fromLatin1(kSelectObjectMessage));
}

IncrementObject Form19::ChosenObject() const {
  if (optSunPlanets->isChecked()) return IncrementObject::SunPlanets;
  if (optAries->isChecked()) return IncrementObject::Aries;
  if (optMoon->isChecked()) return IncrementObject::Moon;
  return IncrementObject::None;
}

// The kit's change handler has coloured the box and shown "Out of Range" where it failed.
void Form19::BoxChange(InputBox *box) {
  if (box->outOfRange()) {
    surface_->Cls();
    return;
  }
  IncrementsCalc();
}

void Form19::txtMin_Change() {
  if (txtMin->outOfRange()) {
    surface_->Cls();
    return;
  }
  if (BeyondTable(ChosenObject(), txtDeg->value(), txtMin->value())) {
    txtMin->setBackColor(platform::ErrorBackColor());
    surface_->Cls();
    platform::MsgBox(QString::fromLatin1(kIllegalValueMessage));
    return;
  }
  IncrementsCalc();
}

void Form19::IncrementsCalc() {
  const bool forwards = optFwd->isChecked();
  const IncrementObject object = ChosenObject();
  const bool entry =
      forwards ? !(txtUTm->text().isEmpty() && txtUTs->text().isEmpty() && txtvd->text().isEmpty())
               : !(txtDeg->text().isEmpty() && txtMin->text().isEmpty());
  if (object == IncrementObject::None && entry) {
    platform::MsgBox(QString::fromLatin1(kSelectObjectMessage));
    return;
  }
  if (object != IncrementObject::None) rate_ = IncrementRate(object);

  std::vector<IncrementsLine> lines;
  if (forwards) {
    lines =
        ForwardLines(IncrementsForward(txtUTm->value(), txtUTs->value(), txtvd->value(), rate_));
  } else if (const auto e = IncrementsBackward(txtDeg->value(), txtMin->value(), rate_)) {
    lines = BackwardLines(*e);
  }
  // Backwards before any object was chosen there is no rate and so no time.
  surface_->Cls();
  surface_->SetCurrent(0, kResultTop);
  for (const IncrementsLine &line : lines) surface_->Print(platform::ColumnRow(line.Items));
}

void Form19::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
