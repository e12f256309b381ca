// The sight reduction methods window's table: where each control stands (the inputs, the
// methods, their settings and the worksheets' decorations), and the controls built from the
// table in their design states.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

#include "methods/sight_reduction_methods_window.h"
#include "methods/worksheet_grid.h"
#include "numtext/bounds.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace methods {

namespace {

// Heights of the controls, twips.
constexpr int kButtonHeight = 360;

// Ho minutes, signed ("-" or "+" typed at the start) and of up to `length` characters: above
// `limit` (the minutes' bound, 59.9) out of range with the message, below -`limit` by the colour
// alone (no message box that would swallow the keys typed meanwhile), held outside either; its
// tip states the range.
platform::FieldConfig SignedMinutesField(int length, double limit = numtext::kMaxMinutes) {
  using namespace platform;
  FieldConfig c = SignedQuantityField(length);
  c.signs = QStringLiteral("-+");
  c.outOfRange = Above(limit);
  c.outOfRangeQuiet = [limit](const QString &t) { return ValOf(t) < -limit; };
  c.keepFocus = Outside(-limit, limit);
  c.tip = RangeTip(-limit, limit);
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
  const auto shape = [](int length, int maximum, QStringList sides) {
    return PositionSpec{.degrees = DegreesField(length, maximum),
                        .minutes = MinutesField(),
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
       .tab = 1,
       .config = DegreesField(3, 719)},
      {.kind = K::Label, ZEN_NAMED(F, lblGHADeg), .left = 1215, .top = 120, .text = "°"},
      {.kind = K::Box,
       ZEN_NAMED(F, txtGHAMin),
       .left = 1320,
       .top = 120,
       .width = 540,
       .tab = 2,
       .config = MinutesField()},
      {.kind = K::Label, ZEN_NAMED(F, lblGHAMin), .left = 1875, .top = 120, .text = "'"},

      {.kind = K::Label, ZEN_NAMED(F, lblDec), .left = 120, .top = 510, .text = "Dec"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 480,
       .tab = 3,
       ZEN_ROW(F, txtDecDeg, lblDecDeg, txtDecMin, lblDecMin, cboDec),
       .shape = shape(2, 90, {"N ", "S "})},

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
       .tab = 7,
       .config = SignedMinutesField(5)},
      {.kind = K::Label, ZEN_NAMED(F, lblHoMin), .left = 1875, .top = 840, .text = "'"},

      {.kind = K::Label, ZEN_NAMED(F, lblL), .left = 120, .top = 1230, .text = "DR L"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 1200,
       .tab = 8,
       ZEN_ROW(F, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL),
       .shape = shape(2, 90, {"N ", "S "})},

      {.kind = K::Label, ZEN_NAMED(F, lblLo), .left = 120, .top = 1590, .text = "DR Lo"},
      {.kind = K::Longitude,
       .left = 720,
       .top = 1560,
       .tab = 11,
       ZEN_ROW(F, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo),
       .shape = shape(3, 180, {"W ", "E "})},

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
      {.kind = K::PrintButton, ZEN_NAMED(F, cmdPrint), .left = 11340, .top = 60, .tab = 43},
  };
}

// The methods' own settings: one frame at a time in the same place, 3600 by 780 twips at (7800,
// 450) (most of two options, one above the other), a check box below; then Save for Fix, Establish
// Fix and Meridian Diagram. Tab reaches them after Clear, top to bottom, and Print last.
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
                                                   .text = "Rounded to five decimal places",
                                                   .tab = 26},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(F, optFull),
                                                   .left = 120,
                                                   .top = 480,
                                                   .width = 3360,
                                                   .text = "Full",
                                                   .tab = 27}}),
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
                                                   .text = "Pre-1999/post-2004 Almanac ",
                                                   .tab = 28},
                                                  {.kind = K::Option,
                                                   ZEN_NAMED(F, optVLMRTable),
                                                   .left = 120,
                                                   .top = 480,
                                                   .width = 3360,
                                                   .text = "1999-2004 Almanac",
                                                   .tab = 29}}),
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
                                             .text = "Compact",
                                             .tab = 30},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optOriginal),
                                             .left = 120,
                                             .top = 480,
                                             .width = 3360,
                                             .text = "Original",
                                             .tab = 31}}),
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
                                           .text = "Pepperday",
                                           .tab = 32},
                                          {.kind = K::Option,
                                           ZEN_NAMED(F, optFarley),
                                           .left = 120,
                                           .top = 480,
                                           .width = 3360,
                                           .text = "Farley",
                                           .tab = 33}}),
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
                                             .text = "Δd",
                                             .tab = 34},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optdt),
                                             .left = 1200,
                                             .top = 300,
                                             .width = 1080,
                                             .text = "Δd, Δt",
                                             .tab = 35},
                                            {.kind = K::Option,
                                             ZEN_NAMED(F, optdtL),
                                             .left = 2280,
                                             .top = 300,
                                             .width = 1260,
                                             .text = "Δd, Δt, ΔL",
                                             .tab = 36}}),
       {// The solutions' captions carry their own delta: the label beside the frame stays empty,
        // so that no stray letter stands against the buttons.
        {.kind = K::Label, ZEN_NAMED(F, Label9), .left = 7620, .top = 450},

        {.kind = K::Check,
         ZEN_NAMED(F, chkDSD),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Always use DSD",
         .tab = 37},
        {.kind = K::Check,
         ZEN_NAMED(F, chkSadler),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Use Sadler Technique",
         .tab = 38},
        {.kind = K::Check,
         ZEN_NAMED(F, chkInterpolateB),
         .left = 7800,
         .top = 1290,
         .width = 3600,
         .text = "Interpolate Table B (for Hc calc.)",
         .tab = 39},

        {.kind = K::Button,
         ZEN_NAMED(F, cmdSave),
         .left = 7800,
         .top = 1650,
         .width = 1140,
         .height = kButtonHeight,
         .text = "&Save for Fix",
         .tab = 40},
        {.kind = K::Button,
         ZEN_NAMED(F, cmdFix),
         .left = 9000,
         .top = 1650,
         .width = 1140,
         .height = kButtonHeight,
         .text = "&Establish Fix",
         .tab = 41},
        {.kind = K::Button,
         ZEN_NAMED(F, cmdMerDiag),
         .left = 10200,
         .top = 1650,
         .width = 1440,
         .height = kButtonHeight,
         .text = "&Meridian Diagram",
         .tab = 42}}});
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

}  // namespace methods
