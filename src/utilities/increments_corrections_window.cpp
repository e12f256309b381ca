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
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace utilities {

using platform::InputBox;
using platform::tw;

namespace {
constexpr int kLineTop = 1440;    // UT, or the GHA increment
constexpr int kVdTop = 1920;      // v or d
constexpr int kResultTop = 2400;  // printed results
}  // namespace

Form19::Form19() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Increments and Corrections"), 4635, 3030);

  surface_ = platform::WindowSurface(this);

  auto frame = [this](const char *name, const QString &caption, int left, int top, int width,
                      int height) {
    auto *f = new QGroupBox(caption, this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return f;
  };
  auto option = [](QWidget *parent, const char *name, const QString &caption, int left, int top,
                   int width) {
    return Option(parent, name, caption, left, top, width, 255, false);
  };
  // A caption on the line of the boxes at `top`.
  auto label = [this](const char *name, const QString &caption, int left, int top) {
    return Label(this, name, caption, left, top + 30);
  };
  const QString degree = QString(QChar(0x00B0));

  frameFwdBack = frame("frameFwdBack", "Enter table", 120, 60, 4395, 555);
  optFwd = option(frameFwdBack, "optFwd", "\"Forwards\"", 240, 240, 1455);
  optBack = option(frameFwdBack, "optBack", "\"Backwards\"", 2040, 240, 1575);
  frameSelect = frame("frameSelect", "Select object", 120, 690, 4395, 555);
  optSunPlanets = option(frameSelect, "optSunPlanets", "Sun/Planets", 240, 240, 1335);
  optAries = option(frameSelect, "optAries", "Aries", 1800, 240, 855);
  optMoon = option(frameSelect, "optMoon", "Moon", 2880, 240, 855);
  // Each frame is its own group of options: no object is chosen at the start.
  Group(this, {optFwd, optBack});
  Group(this, {optSunPlanets, optAries, optMoon});

  lblUT = label("lblUT", "UT", 480, kLineTop);
  txtUTm = Box(this, "txtUTm", DegreesField(2, 59), 840, kLineTop, 360, "Range 0 to 59");
  lblUTm = label("lblUTm", "m", 1230, kLineTop);
  txtUTs = Box(this, "txtUTs", SecondsField(2, 60), 1560, kLineTop, 360, "Range 0 to 60");
  lblUTs = label("lblUTs", "s", 1950, kLineTop);

  lblGHAIncrement = label("lblGHAIncrement", "GHA Increment", 480, kLineTop);
  auto degrees = DegreesField(2, 15);
  const TextTest degreesOut = [this](const QString &t) {
    return numtext::Val(t.toStdString()) > (optMoon->isChecked() ? 14 : 15);
  };
  degrees.outOfRange = degreesOut;
  degrees.keepFocus = degreesOut;
  txtDeg = Box(this, "txtDeg", degrees, 1680, kLineTop, 360,
               "Range 0 to 15 for Sun/Planets, Aries; 0 to 14 for Moon");
  lblDeg = label("lblDeg", degree, 2055, kLineTop);
  txtMin = Box(this, "txtMin", MinutesField(4, 59.9), 2160, kLineTop, 480, "Range 0 to 59.9");
  lblMin = label("lblMin", "'", 2655, kLineTop);

  lblvd = label("lblvd", "v or d", 480, kVdTop);
  txtvd = Box(this, "txtvd", MinutesField(4, 18), 1080, kVdTop, 480, "Range 0 to 18.0");
  lblvdMin = label("lblvdMin", "'", 1575, kVdTop);
  lblDailyPages = label("lblDailyPages", "(from daily pages)", 1740, kVdTop);

  cmdPrint = platform::PrintButton(this, 4200, kLineTop - 15);

  optFwd->setChecked(true);
  ShowForwards(true);

  platform::TabOrder({optFwd, optBack, optSunPlanets, optAries, optMoon, txtUTm, txtUTs, txtDeg,
                      txtMin, txtvd, cmdPrint});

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
  OnCommand(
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
