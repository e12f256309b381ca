#include "utilities/navigation_math_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <vector>

#include "numtext/numtext.h"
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
#include "platform/strings.h"
#include "platform/units.h"
#include "utilities/core/navigation_math.h"

namespace utilities {

using platform::FieldConfig;
using platform::InputBox;
using platform::tw;

namespace {

constexpr int kLeft = 120;    // left column of areas
constexpr int kRight = 5880;  // right column of areas

using platform::Q;
using platform::S;

// A time of "hhmmss" is tested only when complete: minutes or seconds above 59.
bool HmsOutOfRange(const QString &t) {
  if (t.length() != 6) return false;
  return numtext::Val(S(t.mid(2, 2))) > 59 || numtext::Val(S(t.mid(4, 2))) > 59;
}

// ---- The table --------------------------------------------------------------------------------

using platform::Control, platform::Kind, platform::Layout, platform::Into, platform::In;
using platform::Writer, platform::FrameOf, platform::PositionNames, platform::RowWriter;
using K = Kind;

// The tab stops of the areas, in the order the Tab key visits them.
constexpr int kInterpolationTab = 1;
constexpr int kAngleTab = 13;
constexpr int kTimesTab = 24;
constexpr int kConverterTab = 36;
constexpr int kTimeOfDayTab = 48;
constexpr int kTimeZoneTab = 62;
constexpr int kPrintTab = 66;

constexpr int kButtonHeight = 345;

// A caption on the line of the boxes at `top`, 30 twips lower; buildControls sizes every caption
// to its text.
Control Caption(const char *name, const char *text, int left, int top, Writer into = {}) {
  return {.kind = K::Label,
          .name = name,
          .into = std::move(into),
          .left = left,
          .top = top + 30,
          .text = text};
}

// A command button of the window's height.
Control Command(const char *name, const char *caption, int left, int top, int width,
                QPushButton *Form15::*member, int tab) {
  return {.kind = K::Button,
          .name = name,
          .into = Into(member),
          .left = left,
          .top = top,
          .width = width,
          .height = kButtonHeight,
          .text = caption,
          .tab = tab};
}

// A frame holding the "+" and "-" operator options, one tab stop each.
Layout OperatorRows(const char *frameName, QGroupBox *Form15::*frame, const char *add,
                    QRadioButton *Form15::*plus, const char *subtract, QRadioButton *Form15::*minus,
                    int left, int top, int tab) {
  return platform::Joined({{{.kind = K::Frame,
                             .name = frameName,
                             .into = Into(frame),
                             .left = left,
                             .top = top,
                             .width = 480,
                             .height = 600}},
                           platform::InFrame(In(frame), {{.kind = K::Option,
                                                          .name = add,
                                                          .into = Into(plus),
                                                          .left = 60,
                                                          .top = 60,
                                                          .width = 400,
                                                          .height = 240,
                                                          .text = "+",
                                                          .tab = tab,
                                                          .small = false},
                                                         {.kind = K::Option,
                                                          .name = subtract,
                                                          .into = Into(minus),
                                                          .left = 60,
                                                          .top = 315,
                                                          .width = 400,
                                                          .height = 240,
                                                          .text = "-",
                                                          .tab = tab + 1,
                                                          .small = false}})});
}

// A rule between the areas, grey, one pixel thick.
QWidget *MakeRule(QWidget *parent, const QString &, const QString &) {
  auto *r = new QFrame(parent);
  platform::SetBackColor(r, QColor(128, 128, 128));
  return r;
}
Control Rule(int left, int top, int width, int height) {
  return platform::Custom(
      MakeRule, {.kind = K::Custom, .left = left, .top = top, .width = width, .height = height});
}

FieldConfig Unchanged(FieldConfig config) {
  config.change = false;
  return config;
}

FieldConfig HmsField() {
  FieldConfig hms = platform::ClockTimeField(6);
  hms.outOfRange = HmsOutOfRange;
  hms.keepFocus = [](const QString &t) {
    return !t.isEmpty() && (t.length() != 6 || HmsOutOfRange(t));
  };
  return hms;
}

// Interpolation: the grid of the entering values C and R, the known values K and the shaded
// results U.
Layout InterpolationRows() {
  using platform::QuantityField, platform::SignedQuantityField;
  const FieldConfig entering = Unchanged(QuantityField(0));
  const FieldConfig known = Unchanged(SignedQuantityField(0));
  const int col[] = {1560, 2880, 4200};  // grid columns
  const int row[] = {1860, 2280, 2700};  // grid rows
  constexpr int w = 960;
  constexpr int cTop = 1440;
  constexpr int t = kInterpolationTab;
  return {
      Caption("lblInterpolation", "Interpolation", kLeft, 60, Into(&Form15::lblInterpolation)),
      Caption("lblInterpolationHelp",
              "Double interpolation:  Fill in C1, C2, C3, R1, R2, R3, K1, K2, K3, K4.\n"
              "Single interpolation:    Fill in C1, C2, C3, K1, K3, or R1, R2, R3, K1, K2.\n"
              "Unused Ks must be left blank.\n"
              "Calculated outputs appear in shaded, unlabeled boxes.",
              kLeft, 300, Into(&Form15::lblInterpolationHelp)),
      Caption("lblC1", "C1", col[0] + 360, cTop - 255),
      Caption("lblC2", "C2", col[1] + 360, cTop - 255),
      Caption("lblC3", "C3", col[2] + 360, cTop - 255),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtC1),
       .left = col[0],
       .top = cTop,
       .width = w,
       .tab = t,
       .config = entering},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtC2),
       .left = col[1],
       .top = cTop,
       .width = w,
       .tab = t + 1,
       .config = entering},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtC3),
       .left = col[2],
       .top = cTop,
       .width = w,
       .tab = t + 2,
       .config = entering},
      Caption("lblR1", "R1", kLeft, row[0]),
      Caption("lblR2", "R2", kLeft, row[1]),
      Caption("lblR3", "R3", kLeft, row[2]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtR1),
       .left = 420,
       .top = row[0],
       .width = 780,
       .tab = t + 3,
       .config = entering},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtR2),
       .left = 420,
       .top = row[1],
       .width = 780,
       .tab = t + 4,
       .config = entering},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtR3),
       .left = 420,
       .top = row[2],
       .width = 780,
       .tab = t + 5,
       .config = entering},
      Caption("lblK1", "K1", col[0] - 255, row[0]),
      Caption("lblK3", "K3", col[2] - 255, row[0]),
      Caption("lblK2", "K2", col[0] - 255, row[2]),
      Caption("lblK4", "K4", col[2] - 255, row[2]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtK1),
       .left = col[0],
       .top = row[0],
       .width = w,
       .tab = t + 6,
       .config = known},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtK3),
       .left = col[2],
       .top = row[0],
       .width = w,
       .tab = t + 7,
       .config = known},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtK2),
       .left = col[0],
       .top = row[2],
       .width = w,
       .tab = t + 8,
       .config = known},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtK4),
       .left = col[2],
       .top = row[2],
       .width = w,
       .tab = t + 9,
       .config = known},
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtU1), .left = col[1], .top = row[0], .width = w},
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtU3), .left = col[0], .top = row[1], .width = w},
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtU5), .left = col[1], .top = row[1], .width = w},
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtU4), .left = col[2], .top = row[1], .width = w},
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtU2), .left = col[1], .top = row[2], .width = w},
      Command("cmdInterpolate", "&Interpolate", col[0], 3030, 1200, &Form15::cmdInterpolate,
              t + 10),
      Command("cmdClear", "&Clear", col[1] + 240, 3030, 960, &Form15::cmdClear, t + 11),
  };
}

// The sexagesimal-decimal converter: three formats of an angle and three of a time.
Layout ConverterRows() {
  using platform::DegreesField, platform::MinutesField;
  constexpr int x = 7440;  // first box of every format
  const int top[] = {840, 1200, 1560, 1980, 2340, 2700};
  constexpr int t = kConverterTab;
  return {
      Caption("lblConverter", "Sexagesimal-Decimal Converter", kRight, 60,
              Into(&Form15::lblConverter)),
      Caption("lblConverterHelp",
              "Only one angle format can be entered.  The other two will be calculated.\nOnly one "
              "time format can be entered.  The other two will be calculated.",
              kRight, 300, Into(&Form15::lblConverterHelp)),
      Caption("lblFormatDMm", "DDD\u00BAMM.mmmmm'", kRight, top[0]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDegDMm),
       .left = x,
       .top = top[0],
       .width = 480,
       .text = "Range 0 to 999",
       .tab = t,
       .config = DegreesField(3, 999)},
      Caption("lblDegDMm", "\u00B0", x + 495, top[0]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinDMm),
       .left = x + 600,
       .top = top[0],
       .width = 960,
       .text = "Range 0 to 59.99999",
       .tab = t + 1,
       .config = MinutesField(8, 59.99999)},
      Caption("lblMinDMm", "'", x + 1575, top[0]),

      Caption("lblFormatDMS", "DDD\u00BAMM'SS.ss\"", kRight, top[1]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDegDMS),
       .left = x,
       .top = top[1],
       .width = 480,
       .text = "Range 0 to 999",
       .tab = t + 2,
       .config = DegreesField(3, 999)},
      Caption("lblDegDMS", "\u00B0", x + 495, top[1]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinDMS),
       .left = x + 600,
       .top = top[1],
       .width = 360,
       .text = "Range 0 to 59",
       .tab = t + 3,
       .config = DegreesField(2, 59.9)},
      Caption("lblMinDMS", "'", x + 975, top[1]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtSecDMS),
       .left = x + 1080,
       .top = top[1],
       .width = 720,
       .text = "Range 0 to 59.99",
       .tab = t + 4,
       .config = MinutesField(5, 59.99)},
      Caption("lblSecDMS", "\"", x + 1815, top[1]),

      Caption("lblFormatDecDegs", "DDD.ddddd\u00BA", kRight, top[2]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDecDegs),
       .left = x,
       .top = top[2],
       .width = 1080,
       .text = "Range 0 to 999.99999",
       .tab = t + 5,
       .config = MinutesField(9, 999.999999)},
      Caption("lblDecDegs", "\u00B0", x + 1095, top[2]),

      Caption("lblFormatHMS", "[hhmmss]", kRight, top[3]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtTimeHMS),
       .left = x,
       .top = top[3],
       .width = 840,
       .text = "Range 000000 to 995959",
       .tab = t + 6,
       .config = HmsField()},

      Caption("lblFormatHMm", "HH MM.mmmmm", kRight, top[4]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtHourHMm),
       .left = x,
       .top = top[4],
       .width = 360,
       .text = "Range 0 to 99",
       .tab = t + 7,
       .config = DegreesField(2, 99.999999)},
      Caption("lblHourHMm", "h", x + 375, top[4]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtMinHMm),
       .left = x + 600,
       .top = top[4],
       .width = 960,
       .text = "Range 0 to 59.99999",
       .tab = t + 8,
       .config = MinutesField(8, 59.999999)},
      Caption("lblMinHMm", "m", x + 1575, top[4]),

      Caption("lblFormatDecHours", "HH.hhhhh", kRight, top[5]),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtDecHours),
       .left = x,
       .top = top[5],
       .width = 960,
       .text = "Range 0 to 99.99999",
       .tab = t + 9,
       .config = MinutesField(8, 99.999999)},

      Command("cmdConvert", "Con&vert", 9840, 1200, 1200, &Form15::cmdConvert, t + 10),
      Command("cmdClearConverter", "Clea&r", 9840, 1620, 1200, &Form15::cmdClearConverter, t + 11),
  };
}

// Angle addition and subtraction: three angles with an operator between each two.
Layout AngleRows() {
  constexpr int aTop = 3540, rowTop = 4020;
  const FieldConfig degrees = platform::WholeNumberField(3);
  const FieldConfig minutes = platform::MinutesField(4, 59.9);
  constexpr int t = kAngleTab;
  Layout rows = {
      Caption("lblAngleAddition", "Angle Addition and Subtraction", kLeft, aTop,
              Into(&Form15::lblAngleAddition)),
      // Placed after the heading by buildControls.
      Caption("lblAngleRange", " (Result between 0\u00BA and 359\u00BA59.9')", kLeft, aTop,
              Into(&Form15::lblAngleRange)),
  };
  const auto add = [&rows](const Layout &more) {
    rows.insert(rows.end(), more.begin(), more.end());
  };
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg1),
        .left = kLeft,
        .top = rowTop,
        .width = 420,
        .text = "Range 0 to 999",
        .tab = t,
        .config = degrees},
       Caption("lblDeg1", "\u00B0", kLeft + 435, rowTop),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin1),
        .left = kLeft + 540,
        .top = rowTop,
        .width = 480,
        .text = "Range 0 to 59.9",
        .tab = t + 1,
        .config = minutes},
       Caption("lblMin1", "'", kLeft + 1035, rowTop)});
  add(OperatorRows("frameOp1", &Form15::frameOp1, "optAdd1", &Form15::optAdd1, "optSubtract1",
                   &Form15::optSubtract1, kLeft + 1140, rowTop - 180, t + 2));
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg2),
        .left = kLeft + 1680,
        .top = rowTop,
        .width = 420,
        .text = "Range 0 to 999",
        .tab = t + 4,
        .config = degrees},
       Caption("lblDeg2", "\u00B0", kLeft + 2115, rowTop),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin2),
        .left = kLeft + 2220,
        .top = rowTop,
        .width = 480,
        .text = "Range 0 to 59.9",
        .tab = t + 5,
        .config = minutes},
       Caption("lblMin2", "'", kLeft + 2715, rowTop)});
  add(OperatorRows("frameOp2", &Form15::frameOp2, "optAdd2", &Form15::optAdd2, "optSubtract2",
                   &Form15::optSubtract2, kLeft + 2820, rowTop - 180, t + 6));
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg3),
        .left = kLeft + 3360,
        .top = rowTop,
        .width = 420,
        .text = "Range 0 to 999",
        .tab = t + 8,
        .config = degrees},
       Caption("lblDeg3", "\u00B0", kLeft + 3795, rowTop),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin3),
        .left = kLeft + 3900,
        .top = rowTop,
        .width = 480,
        .text = "Range 0 to 59.9",
        .tab = t + 9,
        .config = minutes},
       Caption("lblMin3", "'", kLeft + 4395, rowTop),
       Caption("lblEquals", "=", kLeft + 4500, rowTop),
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtResult),
        .left = kLeft + 4680,
        .top = rowTop,
        .width = 840},
       Command("cmdClearAddSubtract", "C&lear", kLeft + 4560, rowTop + 450, 960,
               &Form15::cmdClearAddSubtract, t + 10)});
  return rows;
}

// Time addition, subtraction and conversion: two times of days, hours, minutes and seconds.
Layout TimeAdditionRows() {
  constexpr int tTop = 5100;
  constexpr int t = kTimesTab;
  Layout rows = {Caption("lblTimeAddition", "Time Addition/Subtraction/Conversion", kLeft, tTop,
                         Into(&Form15::lblTimeAddition))};
  const Layout op =
      OperatorRows("frameOpTimes", &Form15::frameOpTimes, "optAddTimes", &Form15::optAddTimes,
                   "optSubtractTimes", &Form15::optSubtractTimes, kLeft, tTop + 390, t);
  rows.insert(rows.end(), op.begin(), op.end());
  const FieldConfig part = platform::QuantityField(0);
  const int tops[] = {tTop + 420, tTop + 780};
  InputBox *Form15::*const boxes[2][4] = {
      {&Form15::txtD1, &Form15::txtH1, &Form15::txtM1, &Form15::txtS1},
      {&Form15::txtD2, &Form15::txtH2, &Form15::txtM2, &Form15::txtS2}};
  const char *const names[2][4] = {{"txtD1", "txtH1", "txtM1", "txtS1"},
                                   {"txtD2", "txtH2", "txtM2", "txtS2"}};
  const char *const units[2][4] = {{"lbltxtD1", "lbltxtH1", "lbltxtM1", "lbltxtS1"},
                                   {"lbltxtD2", "lbltxtH2", "lbltxtM2", "lbltxtS2"}};
  const char *const unitText[4] = {"d", "h", "m", "s"};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 4; ++c) {
      const int left = kLeft + 720 + c * 1080;
      rows.push_back({.kind = K::Box,
                      .name = names[r][c],
                      .into = Into(boxes[r][c]),
                      .left = left,
                      .top = tops[r],
                      .width = 720,
                      .tab = t + 2 + 4 * r + c,
                      .config = part});
      rows.push_back(Caption(units[r][c], unitText[c], left + 735, tops[r]));
    }
  }
  rows.insert(rows.end(), {{.kind = K::ResultBox,
                            ZEN_NAMED(Form15, txtCalcTime),
                            .left = kLeft + 720,
                            .top = tTop + 1200,
                            .width = 4200},
                           Command("cmdCalculateTimes", "Calc&ulate", kLeft + 720, tTop + 1620,
                                   1200, &Form15::cmdCalculateTimes, t + 10),
                           Command("cmdClearTimes", "Cle&ar", kLeft + 2040, tTop + 1620, 960,
                                   &Form15::cmdClearTimes, t + 11)});
  return rows;
}

// A zone description line of the time of day calculator: hours, minutes and daylight saving.
// Its caption and "DST" take their tips from buildControls.
struct ZoneLine {
  const char *caption, *label, *hours, *hoursUnit, *minutes, *minutesUnit, *dst, *dstLabel;
  QLabel *Form15::*captionLabel;
  InputBox *Form15::*hoursBox;
  QComboBox *Form15::*minutesList;
  QCheckBox *Form15::*dstBox;
  QLabel *Form15::*dstCaption;
};
constexpr ZoneLine kZoneA{.caption = "ZD at Location A",
                          .label = "lblZD1",
                          .hours = "txtZDh1",
                          .hoursUnit = "txtZDh1Unit",
                          .minutes = "cboZDm1",
                          .minutesUnit = "cboZDm1Unit",
                          .dst = "chkDST1",
                          .dstLabel = "chkDST1Label",
                          .captionLabel = &Form15::lblZD1,
                          .hoursBox = &Form15::txtZDh1,
                          .minutesList = &Form15::cboZDm1,
                          .dstBox = &Form15::chkDST1,
                          .dstCaption = &Form15::chkDST1Label};
constexpr ZoneLine kZoneB{.caption = "ZD at Location B",
                          .label = "lblZD2",
                          .hours = "txtZDh2",
                          .hoursUnit = "txtZDh2Unit",
                          .minutes = "cboZDm2",
                          .minutesUnit = "cboZDm2Unit",
                          .dst = "chkDST2",
                          .dstLabel = "chkDST2Label",
                          .captionLabel = &Form15::lblZD2,
                          .hoursBox = &Form15::txtZDh2,
                          .minutesList = &Form15::cboZDm2,
                          .dstBox = &Form15::chkDST2,
                          .dstCaption = &Form15::chkDST2Label};
constexpr int kZoneLeft = 8040;

Layout ZoneRows(const ZoneLine &z, int top, int tab) {
  const auto always = [] { return true; };
  return {
      Caption(z.label, z.caption, kRight, top, Into(z.captionLabel)),
      {.kind = K::Box,
       .name = z.hours,
       .into = Into(z.hoursBox),
       .left = kZoneLeft,
       .top = top,
       .width = 480,
       .text = "Range -13 to +12.  Lo E is -.",
       .tab = tab,
       .config = platform::ZoneHoursField(always, -13, 12)},
      Caption(z.hoursUnit, "h", kZoneLeft + 495, top),
      {.kind = K::List,
       .name = z.minutes,
       .into = Into(z.minutesList),
       .left = kZoneLeft + 660,
       .top = top - 8,
       .width = 600,
       .height = 300,
       .tab = tab + 1,
       .items = QStringList{"00", "30", "45"}},
      Caption(z.minutesUnit, "m", kZoneLeft + 1275, top),
      {.kind = K::Check,
       .name = z.dst,
       .into = Into(z.dstBox),
       .left = kZoneLeft + 1500,
       .top = top + 15,
       .width = 240,
       .height = 255,
       .tab = tab + 2,
       .small = false},
      Caption(z.dstLabel, "DST", kZoneLeft + 1740, top, Into(z.dstCaption)),
  };
}

// The time of day calculator: a zone time, its zone, an interval and the zone at the other place.
Layout TimeOfDayRows() {
  constexpr int top = 3300;
  constexpr int x = kZoneLeft;
  constexpr int t = kTimeOfDayTab;
  Layout rows = {
      Caption("lblTimeOfDay", "Time of Day Calculator", kRight, top, Into(&Form15::lblTimeOfDay)),
      Caption("lblTime1", "ZT at Location A (hhmm)", kRight, top + 330),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtTime1),
       .left = x,
       .top = top + 330,
       .width = 600,
       .text = "Range 0000 to 2359",
       .tab = t,
       .config = platform::ClockTimeField(4)},
  };
  const auto add = [&rows](const Layout &more) {
    rows.insert(rows.end(), more.begin(), more.end());
  };
  add(ZoneRows(kZoneA, top + 720, t + 1));
  add({Caption("lblInterval", "Interval", kRight, top + 1230)});
  add(OperatorRows("frameOpToD", &Form15::frameOpToD, "optAddToD", &Form15::optAddToD,
                   "optSubtractToD", &Form15::optSubtractToD, kRight + 1080, top + 1050, t + 4));
  const FieldConfig part = platform::QuantityField(0);
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtIntD),
        .left = x - 360,
        .top = top + 1230,
        .width = 600,
        .tab = t + 6,
        .config = part},
       Caption("lblIntD", "d", x + 255, top + 1230),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtIntH),
        .left = x + 420,
        .top = top + 1230,
        .width = 600,
        .tab = t + 7,
        .config = part},
       Caption("lblIntH", "h", x + 1035, top + 1230),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtIntM),
        .left = x + 1200,
        .top = top + 1230,
        .width = 600,
        .tab = t + 8,
        .config = part},
       Caption("lblIntM", "m", x + 1815, top + 1230)});
  add(ZoneRows(kZoneB, top + 1740, t + 9));
  add({Caption("lblTimeB", "ZT at Location B", kRight, top + 2130),
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtTimeResult),
        .left = x,
        .top = top + 2130,
        .width = 600},
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtDays),
        .left = x + 660,
        .top = top + 2130,
        .width = 1200},
       Command("cmdCalculateToD", "C&alculate", x, top + 2520, 1200, &Form15::cmdCalculateToD,
               t + 12),
       Command("cmdClearToD", "Cl&ear", x + 1320, top + 2520, 960, &Form15::cmdClearToD, t + 13)});
  return rows;
}

// The time zone calculator: the zone description of a longitude.
Layout TimeZoneRows() {
  constexpr int zTop = 6330;
  constexpr int x = kZoneLeft;
  constexpr int t = kTimeZoneTab;
  return {
      Caption("lblTimeZone", "Time Zone Calculator", kRight, zTop, Into(&Form15::lblTimeZone)),
      Caption("lblLongitude", "Longitude", kRight, zTop + 360),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtLoDeg),
       .left = x - 600,
       .top = zTop + 360,
       .width = 480,
       .text = "Range 0 to 180",
       .tab = t,
       .config = platform::DegreesField(3, 180)},
      Caption("lblLoDeg", "\u00B0", x - 105, zTop + 360),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtLoMin),
       .left = x,
       .top = zTop + 360,
       .width = 540,
       .text = "Range 0 to 59.9",
       .tab = t + 1,
       .config = platform::MinutesField(4, 59.9)},
      Caption("lblLoMin", "'", x + 555, zTop + 360),
      {.kind = K::List,
       ZEN_NAMED(Form15, cboLo),
       .left = x + 660,
       .top = zTop + 352,
       .width = 600,
       .height = 300,
       .tab = t + 2,
       .items = QStringList{"W ", "E "}},
      Caption("lblZD", "Zone Description (ZD)", kRight, zTop + 750),
      {.kind = K::ResultBox, ZEN_NAMED(Form15, txtZD), .left = x, .top = zTop + 750, .width = 540},
      Command("cmdClearTZ", "Clear &TZ", x + 1320, zTop + 720, 960, &Form15::cmdClearTZ, t + 3),
  };
}

}  // namespace

Form15::Form15() {
  platform::DesignWindow(*this, QStringLiteral("Navigation Math"), 11520, 7680);
  buildControls();
  watchResults();
  connectHandlers();
}

// ---- Building the areas -----------------------------------------------------------------------

const platform::Layout &Form15::layout() {
  static const Layout table = [] {
    Layout rows;
    for (const Layout &area : {InterpolationRows(), ConverterRows(), AngleRows(),
                               TimeAdditionRows(), TimeOfDayRows(), TimeZoneRows()})
      rows.insert(rows.end(), area.begin(), area.end());
    rows.insert(rows.end(), {{.kind = K::PrintButton,
                              ZEN_NAMED(Form15, cmdPrint),
                              .left = 11160,
                              .top = 0,
                              .tab = kPrintTab},
                             Rule(kLeft, 3420, 5520, platform::kTwipsPerPixel),
                             Rule(kLeft, 4980, 5520, platform::kTwipsPerPixel),
                             Rule(kRight, 3180, 5520, platform::kTwipsPerPixel),
                             Rule(kRight, 6210, 5520, platform::kTwipsPerPixel),
                             // The divider between the left and the right areas.
                             Rule(5760, 120, platform::kTwipsPerPixel, 7440)});
    return rows;
  }();
  return table;
}

void Form15::buildControls() {
  using platform::tw;
  const std::vector<QWidget *> built = platform::BuildLayout(*this, layout());

  // The headings underlined; every caption as large as its text.
  const QFont heading =
      platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, false, false, true);
  for (QLabel *l : {lblInterpolation, lblConverter, lblAngleAddition, lblTimeAddition, lblTimeOfDay,
                    lblTimeZone})
    l->setFont(heading);
  for (std::size_t i = 0; i < built.size(); ++i)
    if (layout()[i].kind == Kind::Label) built[i]->resize(built[i]->sizeHint());
  lblAngleRange->move(tw(kLeft + lblAngleAddition->width() * 15 + 60), lblAngleRange->y());

  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5})
    platform::SetBackColor(u, ShadedBackColor());
  const QFont bold = platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, true);
  for (QRadioButton *o : {optSubtract1, optSubtract2, optSubtractTimes, optSubtractToD})
    o->setFont(bold);
  for (QRadioButton *o : {optAdd1, optAdd2, optAddTimes, optAddToD}) o->setChecked(true);

  const QString zoneTip = QStringLiteral("Zone Description");
  const QString dstTip = QStringLiteral("Check if Dayslight Saving is in effect");
  for (const ZoneLine &z : {kZoneA, kZoneB}) {
    (this->*z.captionLabel)->setToolTip(zoneTip);
    (this->*z.dstBox)->setToolTip(dstTip);
    (this->*z.dstCaption)->setToolTip(dstTip);
  }
}

// The angle addition and the time zone follow their inputs at every change; the other tools
// print a result from a command, which a change of one of its inputs takes off.
void Form15::watchResults() {
  using platform::Result;
  resultInterpolation = new Result(this, QStringLiteral("resultInterpolation"), [this] {
    for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  });
  resultInterpolation->watch(
      {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4});

  const std::vector<std::vector<InputBox *>> angle = {
      {txtDegDMm, txtMinDMm}, {txtDegDMS, txtMinDMS, txtSecDMS}, {txtDecDegs}};
  const std::vector<std::vector<InputBox *>> time = {
      {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  resultAngleConversion = new Result(this, QStringLiteral("resultAngleConversion"),
                                     [this, angle] { DropConversion(angle); });
  resultTimeConversion = new Result(this, QStringLiteral("resultTimeConversion"),
                                    [this, time] { DropConversion(time); });
  // A box is an input while it is open; once locked it holds a converted figure.
  const auto open = [](InputBox *b) { return [b] { return !b->isReadOnly(); }; };
  for (const auto &format : angle)
    for (InputBox *b : format) resultAngleConversion->watch(b, open(b));
  for (const auto &format : time)
    for (InputBox *b : format) resultTimeConversion->watch(b, open(b));

  resultTimeSum =
      new Result(this, QStringLiteral("resultTimeSum"), [this] { txtCalcTime->clear(); });
  resultTimeSum->watch(
      {txtD1, txtH1, txtM1, txtS1, txtD2, txtH2, txtM2, txtS2, optAddTimes, optSubtractTimes});

  resultTimeOfDay =
      new Result(this, QStringLiteral("resultTimeOfDay"), [this] { EmptyTimeOfDayResult(); });
  resultTimeOfDay->watch({txtTime1, txtZDh1, cboZDm1, chkDST1, optAddToD, optSubtractToD, txtIntD,
                          txtIntH, txtIntM, txtZDh2, cboZDm2, chkDST2});
}

void Form15::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  OnCommand(
      cmdInterpolate, [this] { cmdInterpolate_Click(); }, QStringLiteral("Interpolation"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });

  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours}) {
    b->config().afterChange = [this, b] { ConverterChange(b); };
    b->installEventFilter(this);
  }
  OnCommand(
      cmdConvert, [this] { cmdConvert_Click(); }, QStringLiteral("Conversion"));
  OnCommand(cmdClearConverter, [this] { cmdClearConverter_Click(); });

  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3})
    b->config().afterChange = [this] { AngleSum(); };
  for (QRadioButton *o : {optAdd1, optSubtract1, optAdd2, optSubtract2})
    OnClick(
        o, [this] { AngleSum(); }, QStringLiteral("Angle addition"));
  OnCommand(cmdClearAddSubtract, [this] { cmdClearAddSubtract_Click(); });

  OnCommand(
      cmdCalculateTimes, [this] { cmdCalculateTimes_Click(); }, QStringLiteral("Time addition"));
  OnCommand(cmdClearTimes, [this] { cmdClearTimes_Click(); });

  OnCommand(
      cmdCalculateToD, [this] { cmdCalculateToD_Click(); }, QStringLiteral("Time of day"));
  OnCommand(cmdClearToD, [this] { cmdClearToD_Click(); });

  txtLoDeg->config().lock = {{txtLoMin}, 180};
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  OnClick(
      cboLo, [this] { AutoZDCalc(); }, QStringLiteral("Time zone"));
  OnCommand(cmdClearTZ, [this] { cmdClearTZ_Click(); });

  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form15::Form_Load() {
  platform::SelectListText(cboLo, QStringLiteral("W "));
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
  AngleConverted = false;
}

void Form15::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// A locked converter box takes no typed character (the box's own filter would insert it).
bool Form15::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *box = qobject_cast<InputBox *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    if (box && box->isReadOnly() && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
      return true;
  }
  return platform::Form::eventFilter(watched, event);
}

// ---- Interpolation ----------------------------------------------------------------------------

void Form15::cmdInterpolate_Click() {
  resultInterpolation->begin();
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  const InterpolationInputs in{
      S(txtC1->text()), S(txtC2->text()), S(txtC3->text()), S(txtR1->text()), S(txtR2->text()),
      S(txtR3->text()), S(txtK1->text()), S(txtK2->text()), S(txtK3->text()), S(txtK4->text())};
  const InterpolationResult r = Interpolate(in);
  if (!r.Mode.empty()) InterpolationMode = Q(r.Mode);
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message));
    return;
  }
  const std::pair<QLineEdit *, const std::optional<float> *> results[] = {
      {txtU1, &r.U1}, {txtU2, &r.U2}, {txtU3, &r.U3}, {txtU4, &r.U4}, {txtU5, &r.U5}};
  for (const auto &[box, value] : results)
    if (*value) box->setText(Q(InterpolationText(**value)));
  resultInterpolation->shown();
}

void Form15::cmdClear_Click() {
  for (InputBox *b : {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4})
    b->clear();
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
}

// ---- Converter --------------------------------------------------------------------------------

namespace {
bool IsAngleBox(const Form15 &w, const InputBox *b) {
  return b == w.txtDegDMm || b == w.txtMinDMm || b == w.txtDegDMS || b == w.txtMinDMS ||
         b == w.txtSecDMS || b == w.txtDecDegs;
}
bool HasText(std::initializer_list<const InputBox *> boxes) {
  for (const InputBox *b : boxes)
    if (!b->text().isEmpty()) return true;
  return false;
}
}  // namespace

void Form15::ConverterChange(InputBox *box) {
  const bool angle = IsAngleBox(*this, box);
  if (!box->isReadOnly()) (angle ? AngleConverted : TimeConverted) = false;
  // Typing in one format shades the boxes of the other two of the same quantity.
  const std::vector<std::vector<InputBox *>> formats =
      angle ? std::vector<std::vector<InputBox *>>{{txtDegDMm, txtMinDMm},
                                                   {txtDegDMS, txtMinDMS, txtSecDMS},
                                                   {txtDecDegs}}
            : std::vector<std::vector<InputBox *>>{
                  {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  const QColor colour = box->text().isEmpty() ? platform::NormalBackColor() : ShadedBackColor();
  for (const auto &format : formats) {
    bool own = false;
    for (InputBox *b : format) own = own || b == box;
    if (own) continue;
    for (InputBox *b : format) b->setBackColor(colour);
  }
}

void Form15::DropConversion(const std::vector<std::vector<InputBox *>> &formats) {
  for (const auto &format : formats)
    for (InputBox *b : format)
      if (b->isReadOnly()) b->clear();
  // Emptying a box recoloured the others; the locked formats stay shaded.
  for (const auto &format : formats)
    for (InputBox *b : format)
      b->setBackColor(b->isReadOnly() ? ShadedBackColor() : platform::NormalBackColor());
}

void Form15::WriteBox(InputBox *box, const std::string &text) {
  QString t = Q(text);
  if (box->config().maxLength > 0) t = t.left(box->config().maxLength);
  box->setText(t);
}

void Form15::DisplayDegMin() {
  if (HasText({txtDegDMS, txtMinDMS})) WriteBox(txtDegDMm, S(txtDegDMS->text()));
  if (HasText({txtDecDegs}))
    WriteBox(txtDegDMm, numtext::Format(numtext::Int(ConverterAngle), "0"));
  WriteBox(txtMinDMm, ConverterMinutesText(ConverterAngle));
}

void Form15::DisplayDegMinSec() {
  WriteBox(txtDegDMS, S(txtDegDMm->text()));
  const MinSecTexts t = ConverterMinSecTexts(S(txtMinDMm->text()));
  WriteBox(txtMinDMS, t.Minutes);
  WriteBox(txtSecDMS, t.Seconds);
}

void Form15::DisplayDecimalDegrees() {
  WriteBox(txtDecDegs, ConverterDecimalDegreesText(ConverterAngle));
}

void Form15::DisplayHourMinSec() { WriteBox(txtTimeHMS, ConverterHourMinSecText(ConverterTime)); }

void Form15::DisplayHourMin() {
  const HourMinTexts t = ConverterHourMinTexts(ConverterTime);
  WriteBox(txtHourHMm, t.Hours);
  WriteBox(txtMinHMm, t.Minutes);
}

void Form15::DisplayDecimalHours() {
  WriteBox(txtDecHours, ConverterDecimalHoursText(ConverterTime));
}

void Form15::cmdConvert_Click() {
  if (AngleConverted && TimeConverted) return;

  // After a conversion the typed format stays open, the other two are shaded and locked.
  auto settle = [](const std::vector<std::vector<InputBox *>> &formats, size_t typed) {
    for (size_t f = 0; f < formats.size(); ++f) {
      for (InputBox *b : formats[f]) {
        b->setBackColor(f == typed ? platform::NormalBackColor() : ShadedBackColor());
        b->setReadOnly(f != typed);
      }
    }
  };
  const std::vector<std::vector<InputBox *>> angle = {
      {txtDegDMm, txtMinDMm}, {txtDegDMS, txtMinDMS, txtSecDMS}, {txtDecDegs}};
  const std::vector<std::vector<InputBox *>> time = {
      {txtTimeHMS}, {txtHourHMm, txtMinHMm}, {txtDecHours}};
  auto open = [](const std::vector<InputBox *> &format) {
    bool text = false;
    for (const InputBox *b : format) text = text || !b->text().isEmpty();
    return text && !format.front()->isReadOnly();
  };
  auto val = [](const InputBox *b) { return b->value(); };

  // A quantity converted since the last change of its boxes stands as it is.
  if (!AngleConverted) {
    resultAngleConversion->begin();
    int typed = -1;
    if (open(angle[0])) {
      typed = 0;
      ConverterAngle = val(txtDegDMm) + val(txtMinDMm) / 60;
      DisplayDegMinSec();
      DisplayDecimalDegrees();
    } else if (open(angle[1])) {
      typed = 1;
      ConverterAngle = val(txtDegDMS) + val(txtMinDMS) / 60 + val(txtSecDMS) / 3600;
      DisplayDegMin();
      DisplayDecimalDegrees();
    } else if (open(angle[2])) {
      typed = 2;
      ConverterAngle = val(txtDecDegs);
      DisplayDegMin();
      DisplayDegMinSec();
    }
    if (typed >= 0) {
      settle(angle, static_cast<size_t>(typed));
      AngleConverted = true;
      resultAngleConversion->shown();
    }
  }
  if (TimeConverted) return;

  resultTimeConversion->begin();
  int typed = -1;
  if (open(time[0])) {
    typed = 0;
    ConverterTime = ConverterTimeOfHMS(S(txtTimeHMS->text()));
    DisplayDecimalHours();
    DisplayHourMin();
  } else if (open(time[1])) {
    typed = 1;
    ConverterTime = val(txtHourHMm) + val(txtMinHMm) / 60;
    DisplayDecimalHours();
    DisplayHourMinSec();
  } else if (open(time[2])) {
    typed = 2;
    ConverterTime = val(txtDecHours);
    DisplayHourMinSec();
    DisplayHourMin();
  }
  if (typed >= 0) {
    settle(time, static_cast<size_t>(typed));
    TimeConverted = true;
    resultTimeConversion->shown();
  }
}

void Form15::cmdClearConverter_Click() {
  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours})
    b->clear();
  for (InputBox *b : {txtDegDMm, txtMinDMm, txtDegDMS, txtMinDMS, txtSecDMS, txtDecDegs, txtTimeHMS,
                      txtHourHMm, txtMinHMm, txtDecHours}) {
    b->setReadOnly(false);
    b->setBackColor(platform::NormalBackColor());
  }
  AngleConverted = false;
  TimeConverted = false;
}

// ---- Angle and time addition ------------------------------------------------------------------

void Form15::AngleSum() {
  auto angle = [](const InputBox *deg, const InputBox *min) {
    return deg->value() + min->value() / 60;
  };
  const AngleSumResult r = utilities::AngleSum(angle(txtDeg1, txtMin1), optSubtract1->isChecked(),
                                               angle(txtDeg2, txtMin2), optSubtract2->isChecked(),
                                               angle(txtDeg3, txtMin3));
  txtResult->setText(Q(r.Text));
}

void Form15::cmdClearAddSubtract_Click() {
  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3}) b->clear();
  txtResult->clear();
}

void Form15::cmdCalculateTimes_Click() {
  resultTimeSum->begin();
  const MixedTime t1{txtD1->value(), txtH1->value(), txtM1->value(), txtS1->value()};
  const MixedTime t2{txtD2->value(), txtH2->value(), txtM2->value(), txtS2->value()};
  const TimeSumResult r = TimeSum(t1, optSubtractTimes->isChecked(), t2);
  if (!r.Message.empty()) {
    txtCalcTime->clear();
    platform::MsgBox(Q(r.Message));
    return;
  }
  txtCalcTime->setText(Q(r.Text));
  resultTimeSum->shown();
}

void Form15::cmdClearTimes_Click() {
  for (InputBox *b : {txtD1, txtD2, txtH1, txtM1, txtS1, txtH2, txtM2, txtS2}) b->clear();
  txtCalcTime->clear();
}

// ---- Time of day and time zone ----------------------------------------------------------------

void Form15::EmptyTimeOfDayResult() {
  txtTimeResult->clear();
  txtDays->clear();
}

void Form15::cmdCalculateToD_Click() {
  resultTimeOfDay->begin();
  TimeOfDayInputs in;
  in.TimeText = S(txtTime1->text());
  in.ZDh1 = S(txtZDh1->text());
  in.ZDm1 = S(cboZDm1->currentText());
  in.DST1 = chkDST1->isChecked();
  in.Subtract = optSubtractToD->isChecked();
  in.IntD = S(txtIntD->text());
  in.IntH = S(txtIntH->text());
  in.IntM = S(txtIntM->text());
  in.ZDh2 = S(txtZDh2->text());
  in.ZDm2 = S(cboZDm2->currentText());
  in.DST2 = chkDST2->isChecked();
  const TimeOfDayResult r = TimeOfDay(in);
  if (!r.Message.empty()) {
    EmptyTimeOfDayResult();
    platform::MsgBox(Q(r.Message));
    return;
  }
  txtTimeResult->setText(Q(r.TimeText));
  if (!r.DaysText.empty()) txtDays->setText(Q(r.DaysText));
  resultTimeOfDay->shown();
}

void Form15::cmdClearToD_Click() {
  for (InputBox *b : {txtTime1, txtZDh1, txtZDh2, txtIntD, txtIntH, txtIntM}) b->clear();
  txtTimeResult->clear();
  chkDST1->setChecked(false);
  chkDST2->setChecked(false);
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
}

void Form15::AutoZDCalc() {
  txtZD->setText(Q(
      ZoneDescriptionText(txtLoDeg->value(), txtLoMin->value(), platform::ListHemisphere(cboLo))));
}

void Form15::cmdClearTZ_Click() {
  txtLoDeg->clear();
  txtLoMin->clear();
  txtZD->clear();
}

}  // namespace utilities
