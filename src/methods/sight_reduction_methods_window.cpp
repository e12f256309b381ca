#include "methods/sight_reduction_methods_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

#include "methods/core/law_of_cosines.h"
#include "methods/worksheet_grid.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/place_writes.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/strings.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "sight/shared/fix_commands.h"

namespace methods {

using platform::InputBox;
using platform::tw;

namespace {

// Heights of the controls, twips.
constexpr int kButtonHeight = 360;

using platform::Q;
using platform::S;

// Ho minutes, signed ("-" or "+" typed at the start) and of up to `length` characters: above
// `limit` out of range with the message, below -`limit` by the colour alone (no message box that
// would swallow the keys typed meanwhile), held outside either.
platform::FieldConfig SignedMinutesField(int length, double limit) {
  using namespace platform;
  FieldConfig c = SignedQuantityField(length);
  c.signs = QStringLiteral("-+");
  c.outOfRange = Above(limit);
  c.outOfRangeQuiet = [limit](const QString &t) { return ValOf(t) < -limit; };
  c.keepFocus = Outside(-limit, limit);
  return c;
}

// The table's rows by region of the window. The inputs, in tab order: one row per angle, 360
// twips apart, each box with its keys, length, tip and range. The controls of a row are named
// after its key: lbl<key> (the caption), lbl<key>Deg and lbl<key>Min (the signs) and cbo<key>
// (the name list).
platform::Layout InputRows() {
  using namespace platform;
  using K = Kind;
  using F = Form8;
  // A row of degrees to `maximum`, minutes to 59.9 and a name list (the declination and the DR
  // position), the list 180 twips after the minutes.
  const auto shape = [](int length, int maximum, const char *tip, QStringList sides) {
    return PositionSpec{.degrees = DegreesField(length, maximum),
                        .degreesTip = tip,
                        .minutes = MinutesField(4, 59.9),
                        .minutesTip = "Range 0 to 59.9",
                        .hemispheres = std::move(sides),
                        .degreesWidth = 480,
                        .minutesWidth = 540,
                        .listWidth = 555,
                        .listGap = 180};
  };
  return {
      {.kind = K::Label, ZEN_NAMED(F, lblGHA), .left = 120, .top = 150, .text = "GHA"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtGHADeg),
       .left = 720,
       .top = 120,
       .width = 480,
       .tip = "Range 0 to 719",
       .tab = 1,
       .config = DegreesField(3, 719)},
      {.kind = K::Label, ZEN_NAMED(F, lblGHADeg), .left = 1215, .top = 120, .text = "°"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtGHAMin),
       .left = 1320,
       .top = 120,
       .width = 540,
       .tip = "Range 0 to 59.9",
       .tab = 2,
       .config = MinutesField(4, 59.9)},
      {.kind = K::Label, ZEN_NAMED(F, lblGHAMin), .left = 1875, .top = 120, .text = "'"},

      {.kind = K::Label, ZEN_NAMED(F, lblDec), .left = 120, .top = 510, .text = "Dec"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 480,
       .tab = 3,
       ZEN_ROW(F, txtDecDeg, lblDecDeg, txtDecMin, lblDecMin, cboDec),
       .shape = shape(2, 90, "Range 0 to 90", {"N ", "S "})},

      {.kind = K::Label, ZEN_NAMED(F, lblHo), .left = 120, .top = 870, .text = "Ho"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtHoDeg),
       .left = 720,
       .top = 840,
       .width = 480,
       .tip = "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others",
       .tab = 6,
       .config = DegreesField(2, 90)},
      {.kind = K::Label, ZEN_NAMED(F, lblHoDeg), .left = 1215, .top = 840, .text = "°"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtHoMin),
       .left = 1320,
       .top = 840,
       .width = 540,
       .tip = "Range -59.9 to 59.9",
       .tab = 7,
       .config = SignedMinutesField(5, 59.9)},
      {.kind = K::Label, ZEN_NAMED(F, lblHoMin), .left = 1875, .top = 840, .text = "'"},

      {.kind = K::Label, ZEN_NAMED(F, lblL), .left = 120, .top = 1230, .text = "DR L"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 1200,
       .tab = 8,
       ZEN_ROW(F, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL),
       .shape = shape(2, 90, "Range 0 to 90", {"N ", "S "})},

      {.kind = K::Label, ZEN_NAMED(F, lblLo), .left = 120, .top = 1590, .text = "DR Lo"},
      {.kind = K::Longitude,
       .left = 720,
       .top = 1560,
       .tab = 11,
       ZEN_ROW(F, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo),
       .shape = shape(3, 180, "Range 0 to 180", {"W ", "E "})},

      {.kind = K::Label,
       ZEN_NAMED(F, lblTime),
       .left = 120,
       .top = 1950,
       .text = "Time (hhmm)",
       .tip = "Watch Time"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtTime),
       .left = 1320,
       .top = 1920,
       .width = 540,
       .tip = "Range 0000 to 2359",
       .tab = 14,
       .config = ClockTimeField(4)},
  };
}

// The methods, in three columns 1620 twips apart from 2880 and three rows 360 apart from 300;
// the notes under them;
// Clear and Print at the right.
platform::Layout MethodRows() {
  using namespace platform;
  using K = Kind;
  using F = Form8;
  return {
      {.kind = K::Label, ZEN_NAMED(F, Label6), .left = 2880, .top = 60, .text = "Select Method"},
      {.kind = K::Button,
       ZEN_NAMED(F, cmdLawOfCosines),
       .left = 2880,
       .top = 300,
       .width = 1560,
       .height = 330,
       .text = "&Law of Cosines",
       .tab = 15},
      {.kind = K::Button,
       ZEN_NAMED(F, cmdNASR),
       .left = 4500,
       .top = 300,
       .width = 1560,
       .height = 330,
       .text = "&NASR",
       .tab = 16},
      {.kind = K::Button,
       ZEN_NAMED(F, cmd249),
       .left = 6120,
       .top = 300,
       .width = 1560,
       .height = 330,
       .text = "Pub. &249 Vol. 2 && 3",
       .tab = 17},
      {.kind = K::Button,
       ZEN_NAMED(F, cmd229),
       .left = 2880,
       .top = 660,
       .width = 1560,
       .height = 330,
       .text = "Pub. 22&9",
       .tab = 18},
      {.kind = K::Button,
       ZEN_NAMED(F, cmdWeems),
       .left = 4500,
       .top = 660,
       .width = 1560,
       .height = 330,
       .text = "&Weems LPB",
       .tab = 19},
      {.kind = K::Button,
       ZEN_NAMED(F, cmd211),
       .left = 6120,
       .top = 660,
       .width = 1560,
       .height = 330,
       .text = "H.O. 21&1",
       .tab = 20},
      {.kind = K::Button,
       ZEN_NAMED(F, cmd214),
       .left = 2880,
       .top = 1020,
       .width = 1560,
       .height = 330,
       .text = "H.O. 21&4",
       .tab = 21},
      {.kind = K::Button,
       ZEN_NAMED(F, cmd208),
       .left = 4500,
       .top = 1020,
       .width = 1560,
       .height = 330,
       .text = "H.O. 20&8",
       .tab = 22},
      {.kind = K::Button,
       ZEN_NAMED(F, cmdSTable),
       .left = 6120,
       .top = 1020,
       .width = 1560,
       .height = 330,
       .text = "S-&Table",
       .tab = 23},

      // Word-wrapped by buildControls.
      {.kind = K::Label,
       ZEN_NAMED(F, Label5),
       .left = 2880,
       .top = 1410,
       .width = 4800,
       .height = 400,
       .text =
           "To use LHA instead of GHA, enter LHA  in place of GHA and set DR Lo to zero or leave "
           "blank."},
      {.kind = K::Label,
       ZEN_NAMED(F, Label4),
       .left = 2880,
       .top = 1830,
       .width = 4800,
       .height = 400,
       .text = "Time is only required for establishing a fix from a moving vessel using Law of "
               "Cosines."},

      {.kind = K::Button,
       ZEN_NAMED(F, cmdClear),
       .left = 7800,
       .top = 60,
       .width = 1260,
       .height = kButtonHeight,
       .text = "Clear &All",
       .tab = 24},
      {.kind = K::Button,
       ZEN_NAMED(F, cmdClearSome),
       .left = 9120,
       .top = 60,
       .width = 1620,
       .height = kButtonHeight,
       .text = "&Clear except DR",
       .tab = 25},
      {.kind = K::PrintButton, ZEN_NAMED(F, cmdPrint), .left = 11340, .top = 60, .tab = 29},
  };
}

// The methods' own settings: one frame at a time in the same place, 3600 by 780 twips at (7800,
// 450) (most of two options, one above the other), a check box below; then Save for Fix, Establish
// Fix and Meridian Diagram.
platform::Layout SettingRows() {
  using namespace platform;
  using K = Kind;
  using F = Form8;
  return platform::Joined(
      {{{.kind = K::Frame,
         ZEN_NAMED(F, framePrecision),
         .left = 7800,
         .top = 450,
         .width = 3600,
         .height = 780,
         .text = "Precision to use for subsequent calculations"}},
       platform::InFrame(In(&F::framePrecision), {{.kind = K::Option,
                                                   ZEN_NAMED(F, optRound),
                                                   .left = 120,
                                                   .top = 240,
                                                   .width = 3360,
                                                   .text = "Rounded to five decimal places"},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(F, optFull),
                                                   .left = 120,
                                                   .top = 480,
                                                   .width = 3360,
                                                   .text = "Full"}}),
       {{.kind = K::Frame,
         ZEN_NAMED(F, frameNASRUsing),
         .left = 7800,
         .top = 450,
         .width = 3600,
         .height = 780,
         .text = "Use Auxiliary Table from"}},
       platform::InFrame(In(&F::frameNASRUsing), {{.kind = K::Option,
                                                   ZEN_NAMED(F, optNATable),
                                                   .left = 120,
                                                   .top = 240,
                                                   .width = 3360,
                                                   .text = "Pre-1999/post-2004 Almanac "},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(F, optVLMRTable),
                                                   .left = 120,
                                                   .top = 480,
                                                   .width = 3360,
                                                   .text = "1999-2004 Almanac"}}),
       {{.kind = K::Frame,
         ZEN_NAMED(F, frame211),
         .left = 7800,
         .top = 450,
         .width = 3600,
         .height = 780,
         .text = "Version"}},
       platform::InFrame(In(&F::frame211), {{.kind = K::Option,
                                             ZEN_NAMED(F, optCompact),
                                             .left = 120,
                                             .top = 240,
                                             .width = 3360,
                                             .text = "Compact"},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optOriginal),
                                             .left = 120,
                                             .top = 480,
                                             .width = 3360,
                                             .text = "Original"}}),
       {{.kind = K::Frame,
         ZEN_NAMED(F, frameS),
         .left = 7800,
         .top = 450,
         .width = 3600,
         .height = 780,
         .text = "Version"}},
       platform::InFrame(In(&F::frameS), {{.kind = K::Option,
                                           ZEN_NAMED(F, optPepperday),
                                           .left = 120,
                                           .top = 240,
                                           .width = 3360,
                                           .text = "Pepperday"},
                                          {.kind = K::Option,
                                           ZEN_NAMED(F, optFarley),
                                           .left = 120,
                                           .top = 480,
                                           .width = 3360,
                                           .text = "Farley"}}),
       {{.kind = K::Frame,
         ZEN_NAMED(F, frame214),
         .left = 7800,
         .top = 450,
         .width = 3600,
         .height = 780,
         .text = "Solution using"}},
       platform::InFrame(In(&F::frame214), {{.kind = K::Option,
                                             ZEN_NAMED(F, optd),
                                             .left = 120,
                                             .top = 300,
                                             .width = 1080,
                                             .text = "Δd"},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optdt),
                                             .left = 1200,
                                             .top = 300,
                                             .width = 1080,
                                             .text = "Δd, Δt"},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optdtL),
                                             .left = 2280,
                                             .top = 300,
                                             .width = 1260,
                                             .text = "Δd, Δt, ΔL"}}),
       {// The solutions' captions carry their own delta: the label beside the frame stays empty,
        // so that no stray letter stands against the buttons.
        {.kind = K::Label, ZEN_NAMED(F, Label9), .left = 7620, .top = 450},

        {.kind = K::Check,
         ZEN_NAMED(F, chkDSD),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Always use DSD"},
        {.kind = K::Check,
         ZEN_NAMED(F, chkSadler),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Use Sadler Technique"},
        {.kind = K::Check,
         ZEN_NAMED(F, chkInterpolateB),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Interpolate Table B (for Hc calc.)"},

        {.kind = K::Button,
         ZEN_NAMED(F, cmdSave),
         .left = 7800,
         .top = 1650,
         .width = 1140,
         .height = kButtonHeight,
         .text = "&Save for Fix",
         .tab = 26},
        {.kind = K::Button,
         ZEN_NAMED(F, cmdFix),
         .left = 9000,
         .top = 1650,
         .width = 1140,
         .height = kButtonHeight,
         .text = "&Establish Fix",
         .tab = 27},
        {.kind = K::Button,
         ZEN_NAMED(F, cmdMerDiag),
         .left = 10200,
         .top = 1650,
         .width = 1440,
         .height = kButtonHeight,
         .text = "&Meridian Diagram",
         .tab = 28}}});
}

// The worksheets' decorations, over every control, hidden until a worksheet shows them: the NASR
// form's two tables are framed, the rules underline the entries that close a sum or a difference.
// A rule that a worksheet moves has no place here: the H.O. 211, Sadler, S-table and Weems forms
// place theirs at the worksheet's character grid, the H.O. 208 form the three it shares with them
// (the Weems form's first rule is dotted). Frames and rules stand as far right of their
// places as the worksheets' lines start in from the edge, so they keep to the characters.
platform::Layout DecorationRows() {
  using K = platform::Kind;
  using F = Form8;
  return {
      {.kind = K::Shape,
       ZEN_NAMED(F, Shape1),
       .left = kWorksheetLeftTwips + 3360,
       .top = 2600,
       .width = 6600,
       .height = 570},
      {.kind = K::Shape,
       ZEN_NAMED(F, Shape2),
       .left = kWorksheetLeftTwips + 3360,
       .top = 3190,
       .width = 6600,
       .height = 1290},
      {.kind = K::Shape,
       ZEN_NAMED(F, Shape3),
       .left = kWorksheetLeftTwips + 3000,
       .top = 4200,
       .width = 3225,
       .height = 375},
      {.kind = K::Line,
       ZEN_NAMED(F, Line4),
       .left = kWorksheetLeftTwips + 2880,
       .top = 2520,
       .height = 2930},
      {.kind = K::Line, ZEN_NAMED(F, Line6)},
      {.kind = K::Line, ZEN_NAMED(F, Line7)},
      {.kind = K::Line, ZEN_NAMED(F, Line8)},
      {.kind = K::Line, ZEN_NAMED(F, Line9)},
      {.kind = K::Line, ZEN_NAMED(F, Line10)},
      {.kind = K::Line, ZEN_NAMED(F, Line11)},
      {.kind = K::Line,
       ZEN_NAMED(F, Line12),
       .left = kWorksheetLeftTwips + 2760,
       .top = 3520,
       .width = 840},
      {.kind = K::Line,
       ZEN_NAMED(F, Line13),
       .left = kWorksheetLeftTwips + 4920,
       .top = 3720,
       .width = 840},
      {.kind = K::Line, ZEN_NAMED(F, Line14)},
      {.kind = K::Line, ZEN_NAMED(F, Line15)},
      {.kind = K::Line, ZEN_NAMED(F, Line16)},
      {.kind = K::Line, ZEN_NAMED(F, Line17), .pen = Qt::DotLine},
      {.kind = K::Line, ZEN_NAMED(F, Line18)},
      {.kind = K::Line, ZEN_NAMED(F, Line19)},
      {.kind = K::Line, ZEN_NAMED(F, Line20)},
      {.kind = K::Line, ZEN_NAMED(F, Line21)},
      {.kind = K::Line, ZEN_NAMED(F, Line22)},
      {.kind = K::Line, ZEN_NAMED(F, Line23)},
  };
}

}  // namespace

// ---- The lasting data -------------------------------------------------------------------------

void Form8Data::cmdMerDiag_Click() {
  if (!Reduced) return;
  sight::ShowMeridianDiagram(*this);
  if (Form8 *f = platform::IfOpen<Form8>()) f->cmdMerDiag->setEnabled(false);
}

// ---- The window -------------------------------------------------------------------------------

Form8::Form8(Form8Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Reduction Methods"), 11700, 6240,
                         platform::Placement::Desktop, 15);

  buildControls();
  connectHandlers();

  worksheet =
      new platform::Result(this, QStringLiteral("resultWorksheet"), [this] { DropWorksheet(); });
  worksheet->watch({txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin, cboDec, txtHoDeg, txtHoMin, txtLDeg,
                    txtLMin, cboL, txtLoDeg, txtLoMin, cboLo, txtTime});
  worksheet->handOn(cmdSave);
  worksheet->handOn(cmdMerDiag);
  worksheet->handOn(chkSadler);
  // A changed input also takes off the projection drawn from this window's reduction.
  connect(worksheet, &platform::Result::dropped, this, [this](QWidget *input) {
    if (input) sight::ReductionDropped(data_);
  });
}

const platform::Layout &Form8::layout() {
  static const platform::Layout table =
      platform::Joined({InputRows(), MethodRows(), SettingRows(), DecorationRows()});
  return table;
}

void Form8::buildControls() {
  using namespace platform;
  surface_ = WindowSurface(this, kCourierNew);
  BuildLayout(*this, layout());

  for (QLabel *note : {Label5, Label4}) note->setWordWrap(true);

  // The settings are shown with their method; the options of each frame are one group.
  platform::ShowAll({framePrecision, frameNASRUsing, frame211, frameS, frame214}, false);
  Group(this, {optRound, optFull});
  Group(this, {optNATable, optVLMRTable});
  Group(this, {optCompact, optOriginal});
  Group(this, {optPepperday, optFarley});
  Group(this, {optd, optdt, optdtL});
  Label9->hide();
  platform::ShowAll({chkDSD, chkSadler, chkInterpolateB}, false);
  platform::ShowAll({cmdSave, cmdFix, cmdMerDiag}, false);
  decorations_ = {Shape1, Shape2, Shape3, Line4,  Line6,  Line7,  Line8,  Line9,
                  Line10, Line11, Line12, Line13, Line14, Line15, Line16, Line17,
                  Line18, Line19, Line20, Line21, Line22, Line23};
  platform::ShowAll(decorations_, false);

  // Design states.
  optFull->setChecked(true);
  optNATable->setChecked(true);
  optCompact->setChecked(true);
  optPepperday->setChecked(true);
  optd->setChecked(true);
}

void Form8::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  // The minutes boxes that the degrees lock at their maximum: the DR position's emptied, the
  // declination's and Ho's with their text kept. At the lock those degrees are out of range, and
  // held, while the minutes read other than 0 as well: minutes there would be read as an angle
  // past the zenith or the pole, and no command may read 90 degrees 30'.
  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};
  const std::pair<InputBox *, InputBox *> keptMinutes[] = {{txtDecDeg, txtDecMin},
                                                           {txtHoDeg, txtHoMin}};
  for (const auto &[degrees, minutes] : keptMinutes) {
    platform::FieldConfig &c = degrees->config();
    c.lock = {{minutes}, 90, false};
    const platform::TextTest beyond = [above = c.outOfRange, at = c.lock.at,
                                       minutes = minutes](const QString &t) {
      return above(t) || (platform::ValOf(t) == at && minutes->value() != 0);
    };
    c.outOfRange = beyond;
    c.keepFocus = beyond;
  }
  txtHoDeg->config().afterChange = [this] { UpdateMethodButtons(); };
  txtHoMin->config().afterChange = [this] { UpdateMethodButtons(); };

  // The methods, each under the name of its calculation. A button without a command stays
  // disabled (UpdateMethodButtons).
  const struct {
    QPushButton *button;
    void (Form8::*click)();
    const char *calculation;
  } methods[] = {{cmdLawOfCosines, &Form8::cmdLawOfCosines_Click, "Law of cosines"},
                 {cmdNASR, &Form8::cmdNASR_Click, "NASR"},
                 {cmd249, &Form8::cmd249_Click, "Pub. 249"},
                 {cmd229, &Form8::cmd229_Click, "Pub. 229"},
                 {cmdWeems, &Form8::cmdWeems_Click, "Weems"},
                 {cmd208, &Form8::cmd208_Click, "H.O. 208"},
                 {cmd211, &Form8::cmd211_Click, "H.O. 211"},
                 {cmdSTable, &Form8::cmdSTable_Click, "S-Table"},
                 {cmd214, &Form8::cmd214_Click, "H.O. 214"}};
  for (const auto &m : methods)
    AddMethod(
        m.button, [this, click = m.click] { (this->*click)(); },
        QString::fromLatin1(m.calculation));
  // Nothing runs while a box keeps the focus, and an option or check box clicked then goes back
  // to what it was: the window's settings show what the worksheet was worked with.
  const auto refusedTick = [this](QCheckBox *check) {
    if (!platform::CommandBlocked(this)) return false;
    const QSignalBlocker quiet(check);
    check->setChecked(!check->isChecked());
    return true;
  };
  OnClick(chkSadler, [this, refusedTick] {
    if (!refusedTick(chkSadler)) chkSadler_Click();
  });

  // Options and check boxes re-run their method.
  const std::pair<QRadioButton *, QPushButton *> reruns[] = {{optRound, cmdLawOfCosines},
                                                             {optFull, cmdLawOfCosines},
                                                             {optNATable, cmdNASR},
                                                             {optVLMRTable, cmdNASR},
                                                             {optCompact, cmd211},
                                                             {optOriginal, cmd211},
                                                             {optPepperday, cmdSTable},
                                                             {optFarley, cmdSTable},
                                                             {optd, cmd214},
                                                             {optdt, cmd214},
                                                             {optdtL, cmd214}};
  for (const auto &[option, command] : reruns) {
    if (option->isChecked()) chosen_[option->group()] = option;
    OnClick(option, [this, option = option, command = command] {
      QRadioButton *&chosen = chosen_[option->group()];
      if (platform::CommandBlocked(this)) {
        if (chosen && chosen != option) {
          const QSignalBlocker quiet(option), quietToo(chosen);
          chosen->setChecked(true);
        }
        return;
      }
      chosen = option;
      Rerun(command);
    });
  }
  OnClick(chkDSD, [this, refusedTick] {
    if (!refusedTick(chkDSD)) Rerun(cmd229);
  });
  OnClick(chkInterpolateB, [this, refusedTick] {
    if (!refusedTick(chkInterpolateB)) Rerun(cmdWeems);
  });

  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(cmdClearSome, [this] { cmdClearSome_Click(); });
  sight::ConnectFixCommands(this);
}

void Form8::Form_Load() {
  for (QComboBox *c : {cboDec, cboL, cboLo}) c->setCurrentIndex(0);
  // The saved sights outlast the window: with two or more, the fix can be reached at once.
  cmdFix->setVisible(data_.Store.SaveCount() > 1);
  // The boxes are back at their design values: the last reduction no longer stands.
  data_.Snapshot.reset();
  if (data_.Reduced) {
    data_.Reduced = false;
    sight::ReductionDropped(data_);
  }
}

void Form8::AddMethod(QPushButton *button, std::function<void()> command,
                      const QString &calculation) {
  commands_[button] = command;
  platform::OnCommand(button, std::move(command), calculation);
  UpdateMethodButtons();
}

void Form8::Rerun(QPushButton *button) {
  const auto it = commands_.find(button);
  // A command the Ho boxes have disabled is not run by its options either.
  if (it == commands_.end() || !button->isEnabled() || platform::CommandBlocked(this)) return;
  it->second();
}

void Form8::UpdateMethodButtons() {
  const MethodButtons allowed = MethodButtonsFor(S(txtHoDeg->text()), S(txtHoMin->text()));
  for (QPushButton *b :
       {cmdLawOfCosines, cmdNASR, cmd249, cmd229, cmdWeems, cmd211, cmd214, cmd208, cmdSTable}) {
    bool on = commands_.count(b) > 0;
    if (b == cmdLawOfCosines) on = on && allowed.LawOfCosines;
    if (b == cmdNASR) on = on && allowed.NASR;
    if (b == cmd229) on = on && allowed.Pub229;
    b->setEnabled(on);
  }
}

void Form8::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
}

InputBox *Form8::BoxOf(Box b) const {
  switch (b) {
    case Box::GHADeg: return txtGHADeg;
    case Box::GHAMin: return txtGHAMin;
    case Box::DecDeg: return txtDecDeg;
    case Box::DecMin: return txtDecMin;
    case Box::HoDeg: return txtHoDeg;
    case Box::HoMin: return txtHoMin;
    case Box::LDeg: return txtLDeg;
    case Box::LMin: return txtLMin;
    case Box::LoDeg: return txtLoDeg;
    case Box::LoMin: return txtLoMin;
    case Box::Time: break;
  }
  return txtTime;
}

Inputs Form8::ReadInputs() const {
  Inputs in;
  const InputBox *const boxes[kBoxCount] = {txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin,
                                            txtHoDeg,  txtHoMin,  txtLDeg,   txtLMin,
                                            txtLoDeg,  txtLoMin,  txtTime};
  for (int i = 0; i < kBoxCount; ++i)
    if (boxes[i]) in.Text(static_cast<Box>(i)) = S(boxes[i]->text());
  if (cboDec) in.DecName = platform::ListHemisphere(cboDec);
  if (cboL) in.LName = platform::ListHemisphere(cboL);
  if (cboLo) in.LoName = platform::ListHemisphere(cboLo);
  return in;
}

// ---- The frame of every method ----------------------------------------------------------------

void Form8::RunMethod(const Method &method) {
  // A command raised by a change made inside another command does not run again: the window
  // shows the outer command's result.
  if (running_) return;
  running_ = true;
  struct Reset {
    bool &flag;
    ~Reset() { flag = false; }
  } reset{running_};
  worksheet->begin();

  // 1.
  chkDSD->setVisible(method.showDSD);
  if (method.hideSadler) chkSadler->hide();
  platform::ShowAll(method.hide, false);
  // 2.
  sight::HoldsLatestReduction(data_);
  // 3.
  data_.V = DecimalDegrees(ReadInputs());
  data_.L = data_.V.L;
  data_.Dec = data_.V.Dec;
  data_.LHA = data_.V.LHA;
  data_.Reduced = false;
  // 4 to 7.
  Outcome outcome = Outcome::Stopped;
  const bool ran = platform::Guard(
      method.calculation,
      [&] {
        outcome = method.compute();
        if (outcome == Outcome::Done) method.worksheet();
      },
      this);
  if (!ran || outcome == Outcome::Stopped) {
    // Nothing of the stopped run is shown or handed on, nor any frame of an earlier worksheet.
    PrepareWorksheet({}, true);
    data_.Snapshot.reset();
    cmdSave->hide();
    sight::ReductionDropped(data_);
    return;
  }
  // 8, 9.
  cmdSave->setVisible(method.offersSave);
  if (!method.offersSave) data_.Snapshot.reset();
  cmdMerDiag->show();
  data_.Reduced = true;
  worksheet->shown();  // Save for Fix, Meridian Diagram and Sadler's technique enabled
}

void Form8::PrepareWorksheet(std::initializer_list<QWidget *> show, bool keepSave) {
  // Establish Fix is left as the saved sights have it: a student comparing methods on one sight
  // can still cross the sights saved earlier.
  if (!keepSave) cmdSave->hide();
  // What stays shown is not hidden on the way: an option of its frame keeps the focus.
  const auto hide = [&](QWidget *w) {
    if (std::find(show.begin(), show.end(), w) == show.end()) w->hide();
  };
  for (QWidget *d : decorations_) hide(d);
  for (QWidget *w : std::initializer_list<QWidget *>{framePrecision, frameNASRUsing, frame211,
                                                     frameS, frame214, Label9, chkInterpolateB})
    hide(w);
  platform::ShowAll(show, true);
  surface_->ScaleDefault();
  surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8.25);
  surface_->Cls();
}

void Form8::PrintWorksheet(const TextBlock &block) {
  surface_->SetCurrentY(block.TopTwips);
  for (const std::string &line : block.Lines) {
    surface_->SetCurrentX(kWorksheetLeftTwips);
    surface_->Print({Q(line)});
  }
}

Form8::Outcome Form8::Refused(const QString &message, bool *abort) {
  if (abort) *abort = true;
  PrepareWorksheet({}, true);
  platform::MsgBox(message);
  return Outcome::Stopped;
}

// ---- The law of cosines ----------------------------------------------------------------------

void Form8::cmdLawOfCosines_Click() {
  LocValues v;
  EPResult ep;
  Method m;
  m.calculation = QStringLiteral("Law of cosines");
  m.offersSave = true;
  m.compute = [&] {
    const Inputs in = ReadInputs();
    try {
      v = LawOfCosines(in, optRound->isChecked() ? LocPrecision::Rounded : LocPrecision::Full);
    } catch (const NoAzimuth &) {
      return Refused(QString::fromUtf8(kNoAzimuthMessage));
    }
    data_.V = v.V;
    data_.L = v.V.L;
    data_.Dec = v.V.Dec;
    data_.LHA = v.V.LHA;
    data_.Htot = v.Htot;
    data_.ZN = v.ZN;
    ep = EstimatedPosition(v.V.L, v.V.Lo, v.ZN, v.Intercept);
    data_.Snapshot = SnapshotLoCSight(in, v);
    return Outcome::Done;
  };
  m.worksheet = [&] { DisplayLOC(v, ep); };
  RunMethod(m);
}

void Form8::DisplayLOC(const LocValues &v, const EPResult &ep) {
  PrepareWorksheet({framePrecision}, true);
  PrintWorksheet(methods::DisplayLOC(ReadInputs(), v, ep));
}

// ---- Clear, Save, Fix, Meridian Diagram, Print ------------------------------------------------

void Form8::ClearWorksheet(bool keepDR) {
  // The reduction goes with the boxes it was worked from.
  worksheet->drop();
  sight::ReductionDropped(data_);
  for (InputBox *b : {txtGHADeg, txtGHAMin, txtDecDeg, txtDecMin, txtHoDeg, txtHoMin})
    b->setText(QString());
  if (!keepDR)
    for (InputBox *b : {txtLDeg, txtLMin, txtLoDeg, txtLoMin}) b->setText(QString());
  txtTime->setText(QString());
  platform::ShowAll(decorations_, false);
  platform::ShowAll({frameNASRUsing, framePrecision}, false);
  {
    // Unticked without running Pub. 229 on the emptied boxes.
    const QSignalBlocker quiet(chkDSD);
    chkDSD->setChecked(false);
  }
  platform::ShowAll({chkDSD, chkSadler, chkInterpolateB, frame211, frame214, Label9}, false);
  surface_->Cls();
  // The cleared reduction is dropped: nothing can save it or draw it any more.
  data_.Snapshot.reset();
  data_.Reduced = false;
  cmdSave->hide();
  cmdMerDiag->setEnabled(false);
  txtGHADeg->setFocus();
}

void Form8::DropWorksheet() {
  platform::ShowAll(decorations_, false);
  Label9->hide();
  surface_->ScaleDefault();
  surface_->Cls();
  data_.Snapshot.reset();
  data_.Reduced = false;
}

void Form8::cmdClear_Click() { ClearWorksheet(false); }
void Form8::cmdClearSome_Click() { ClearWorksheet(true); }

void Form8::cmdSave_Click() {
  if (!data_.Snapshot) return;
  if (data_.Store.Save(*data_.Snapshot) == SavedLoCSights::SaveResult::Full) {
    platform::MsgBox(QString::fromLatin1(kLoCStoreFullMessage));
    return;
  }
  if (data_.Store.SaveCount() > 1) cmdFix->show();
  cmdSave->hide();
}

void Form8::cmdFix_Click() {
  const int rows = data_.Store.SaveCount() >= 2 ? data_.Store.ListRows() : 0;
  platform::ForEachLinked<LoCFixListWindow>([rows](LoCFixListWindow &w) { w.ShowFixList(rows); });
  data_.FixData();
}

void Form8::cmdMerDiag_Click() { data_.cmdMerDiag_Click(); }

void Form8::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace methods

#include "moc_sight_reduction_methods_window.cpp"
