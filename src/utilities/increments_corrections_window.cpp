#include "utilities/increments_corrections_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

#include "numtext/numtext.h"
#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace utilities {

using platform::InputBox;

namespace {
constexpr int kLineTop = 1440;              // UT, or the GHA increment
constexpr int kVdTop = 1920;                // v or d
constexpr int kIncrementsResultTop = 2400;  // printed results
// The largest v or d correction the box takes (minutes of arc), its tip written to the tenth.
constexpr double kLargestVd = 18;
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
  static const Layout table = platform::Joined(
      {{{.kind = K::Frame,
         ZEN_NAMED(Form19, frameFwdBack),
         .left = 120,
         .top = 60,
         .width = 4395,
         .height = 555,
         .text = "Enter table"}},
       platform::InFrame(In(&Form19::frameFwdBack), {{.kind = K::Option,
                                                      ZEN_NAMED(Form19, optFwd),
                                                      .left = 240,
                                                      .top = kOptionTop,
                                                      .width = 1455,
                                                      .height = kOptionHeight,
                                                      .text = "\"Forwards\"",
                                                      .tab = 1,
                                                      .small = false},
                                                     {.kind = K::Option,
                                                      ZEN_NAMED(Form19, optBack),
                                                      .left = 2040,
                                                      .top = kOptionTop,
                                                      .width = 1575,
                                                      .height = kOptionHeight,
                                                      .text = "\"Backwards\"",
                                                      .tab = 2,
                                                      .small = false}}),
       {{.kind = K::Frame,
         ZEN_NAMED(Form19, frameSelect),
         .left = 120,
         .top = 690,
         .width = 4395,
         .height = 555,
         .text = "Select object"}},
       platform::InFrame(In(&Form19::frameSelect), {{.kind = K::Option,
                                                     ZEN_NAMED(Form19, optSunPlanets),
                                                     .left = 240,
                                                     .top = kOptionTop,
                                                     .width = 1335,
                                                     .height = kOptionHeight,
                                                     .text = "Sun/Planets",
                                                     .tab = 3,
                                                     .small = false},
                                                    {.kind = K::Option,
                                                     ZEN_NAMED(Form19, optAries),
                                                     .left = 1800,
                                                     .top = kOptionTop,
                                                     .width = 855,
                                                     .height = kOptionHeight,
                                                     .text = "Aries",
                                                     .tab = 4,
                                                     .small = false},
                                                    {.kind = K::Option,
                                                     ZEN_NAMED(Form19, optMoon),
                                                     .left = 2880,
                                                     .top = kOptionTop,
                                                     .width = 855,
                                                     .height = kOptionHeight,
                                                     .text = "Moon",
                                                     .tab = 5,
                                                     .small = false}}),
       {// Forwards: the UT; backwards, on the same line, the GHA increment.
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblUT),
         .left = 480,
         .top = kLineTop + kCaption,
         .text = "UT"},
        {.kind = K::Box,
         ZEN_NAMED(Form19, txtUTm),
         .left = 840,
         .top = kLineTop,
         .width = 360,
         .tab = 6,
         .config = DegreesField(2, 59)},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblUTm),
         .left = 1230,
         .top = kLineTop + kCaption,
         .text = "m"},
        {.kind = K::Box,
         ZEN_NAMED(Form19, txtUTs),
         .left = 1560,
         .top = kLineTop,
         .width = 360,
         .tab = 7,
         .config = SecondsField(2, 60)},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblUTs),
         .left = 1950,
         .top = kLineTop + kCaption,
         .text = "s"},

        // The degrees' maximum follows the object, set by buildControls.
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblGHAIncrement),
         .left = 480,
         .top = kLineTop + kCaption,
         .text = "GHA Increment"},
        {.kind = K::Box,
         ZEN_NAMED(Form19, txtDeg),
         .left = 1680,
         .top = kLineTop,
         .width = 360,
         .tip = "Range 0 to 15 for Sun/Planets, Aries; 0 to 14 for Moon",
         .tab = 8,
         .config = DegreesField(2, 15)},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblDeg),
         .left = 2055,
         .top = kLineTop + kCaption,
         .text = "\u00B0"},
        {.kind = K::Box,
         ZEN_NAMED(Form19, txtMin),
         .left = 2160,
         .top = kLineTop,
         .width = 480,
         .tab = 9,
         .config = MinutesField()},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblMin),
         .left = 2655,
         .top = kLineTop + kCaption,
         .text = "'"},

        {.kind = K::Label,
         ZEN_NAMED(Form19, lblvd),
         .left = 480,
         .top = kVdTop + kCaption,
         .text = "v or d"},
        {.kind = K::Box,
         ZEN_NAMED(Form19, txtvd),
         .left = 1080,
         .top = kVdTop,
         .width = 480,
         .tip = RangeTip(0, kLargestVd, 1),
         .tab = 10,
         .config = MinutesField(4, kLargestVd)},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblvdMin),
         .left = 1575,
         .top = kVdTop + kCaption,
         .text = "'"},
        {.kind = K::Label,
         ZEN_NAMED(Form19, lblDailyPages),
         .left = 1740,
         .top = kVdTop + kCaption,
         .text = "(from daily pages)"},

        {.kind = K::PrintButton,
         ZEN_NAMED(Form19, cmdPrint),
         .left = 4200,
         .top = kLineTop - 15,
         .tab = 11}}});
  return table;
}

void Form19::buildControls() {
  using platform::Group;
  platform::BuildLayout(*this, layout());
  // Each frame is its own group of options: no object is chosen at the start.
  Group(this, {optFwd, optBack});
  Group(this, {optSunPlanets, optAries, optMoon});
  const platform::TextTest degreesOut = [this](const QString &t) {
    return platform::ValOf(t) > (optMoon->isChecked() ? 14 : 15);
  };
  txtDeg->config().outOfRange = degreesOut;
  txtDeg->config().keepFocus = degreesOut;

  optFwd->setChecked(true);
  ShowForwards(true);
}

void Form19::connectHandlers() {
  using platform::OnClick;
  for (InputBox *b : {txtUTm, txtUTs, txtvd}) b->config().afterChange = [this, b] { BoxChange(b); };
  for (InputBox *b : {txtDeg, txtMin}) b->config().afterChange = [this] { JudgeBackwardsEntry(); };
  // Until an object is chosen the boxes take no key; the first key refused says why.
  for (InputBox *b : {txtUTm, txtUTs, txtvd, txtDeg, txtMin}) {
    b->config().refuseKeys = [this] { return ChosenObject() == IncrementObject::None; };
    b->config().keysRefused = [this] { AskForObject(); };
  }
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
  platform::ShowAll({lblUT, txtUTm, lblUTm, txtUTs, lblUTs, lblvd, txtvd, lblvdMin, lblDailyPages},
                    on);
  platform::ShowAll({lblGHAIncrement, txtDeg, lblDeg, txtMin, lblMin}, !on);
}

void Form19::optFwd_Click() {
  surface_->Cls();
  ShowForwards(true);
}

// The backwards boxes are tested only while they are shown: choosing Backwards tests them
// against the object chosen meanwhile and prints their time unless one of them is refused, as an
// object choice does.
void Form19::optBack_Click() {
  surface_->Cls();
  ShowForwards(false);
  TestBackwardsAndCalc();
}

void Form19::optSunPlanets_Click() { ObjectChosen(); }
void Form19::optAries_Click() { ObjectChosen(); }
void Form19::optMoon_Click() { ObjectChosen(); }

// The degrees' range and the minutes' limits depend on the object: in Backwards both boxes are
// tested again, then the entry is computed once more (printing nothing while a test failed). In
// Forwards the hidden backwards boxes are left alone until Backwards is chosen.
void Form19::ObjectChosen() {
  if (optBack->isChecked()) {
    TestBackwardsAndCalc();
    return;
  }
  IncrementsCalc();
}

void Form19::TestBackwardsAndCalc() {
  // Each box's change without the window's calls: the entry is judged once, after both, so that
  // it shows one message.
  const auto judgedAfterBoth = [] {};
  txtDeg->Change(platform::ChangeRun::Loud, judgedAfterBoth);
  txtMin->Change(platform::ChangeRun::Loud, judgedAfterBoth);
  JudgeBackwardsEntry();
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

// The degrees and minutes are one entry, judged whole whichever of them changed last: the box
// changed has had its own range tested (and "Out of Range" shown) by the kit. Degrees out of
// range are the fault on their own; with degrees the object has, an entry beyond the object's
// last (15°00.0', 15°02.5', 14°19.0') is refused by the minutes' colour and "Illegal value", and
// one inside it gives the minutes their white back and prints its time.
void Form19::JudgeBackwardsEntry() {
  if (txtMin->outOfRange()) {
    surface_->Cls();
    return;
  }
  const bool degreesOut = txtDeg->outOfRange();
  const bool beyond = !degreesOut && BeyondTable(ChosenObject(), txtDeg->value(), txtMin->value());
  txtMin->setBackColor(beyond ? platform::ErrorBackColor() : platform::NormalBackColor());
  if (degreesOut || beyond) {
    surface_->Cls();
    if (beyond) platform::MsgBox(QString::fromLatin1(kIllegalValueMessage));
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

  // A box of the mode shown that stands red was refused: nothing is worked from it, whichever
  // handler asked (an object, the mode, another box, the activation).
  surface_->Cls();
  if (forwards ? platform::AnyShownBoxRed({txtUTm, txtUTs, txtvd}, this)
               : platform::AnyShownBoxRed({txtDeg, txtMin}, this))
    return;

  std::vector<IncrementsLine> lines;
  if (forwards) {
    lines =
        ForwardLines(IncrementsForward(txtUTm->value(), txtUTs->value(), txtvd->value(), rate_));
  } else if (const auto e = IncrementsBackward(txtDeg->value(), txtMin->value(), rate_)) {
    lines = BackwardLines(*e);
  }
  // Backwards before any object was chosen there is no rate and so no time.
  surface_->SetCurrent(0, kIncrementsResultTop);
  for (const IncrementsLine &line : lines) surface_->Print(platform::ColumnRow(line.Items));
}

void Form19::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities

#include "moc_increments_corrections_window.cpp"
