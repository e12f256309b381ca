// The manoeuvring board's table: the heading with the type of calculation, the rows of each type
// (the contact's relative motion from two observations and own ship's course and speed; the two
// vessels' courses and speeds with the bearing and range; the wind), the commands that work and
// clear the results, and the controls built from the table in their design state.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <vector>

#include "numtext/bounds.h"
#include "piloting/maneuvering_board_window.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

namespace {

using platform::FieldConfig, platform::Layout, platform::WrapLook, platform::WrappingOption;

// Lays the options side by side from `left`, across `width` pixels with `gap` between them, all
// `height` pixels high. They start equally wide; while a caption needs more than the height, its
// option takes width, a few pixels at a time, from the option that can best spare it.
void FitOptionsAcross(const std::vector<WrappingOption *> &options, int left, int top, int width,
                      int height, int gap) {
  // The options start equally wide. The integer division drops any remainder, so the row can end a
  // few pixels short of `width`. For example, 1000 pixels, 5 options and a gap of 10 give (1000 -
  // 40) / 5 = 192 pixels each. At least one option is needed, or the division is by zero.
  const int n = static_cast<int>(options.size());
  std::vector<int> widths(options.size(), (width - gap * (n - 1)) / n);
  constexpr int kStep = 3;
  // Each round moves kStep pixels from one option to another. The 400 rounds cap the whole shift
  // at 1200 pixels, so a caption that cannot fit at any width cannot loop forever.
  for (int round = 0; round < 400; ++round) {
    // Finds the option whose caption stands tallest at its present width. On a tie the earlier
    // option stays, because the test is strictly greater.
    int tallest = 0;
    for (int i = 1; i < n; ++i)
      if (options[i]->CaptionHeight(widths[i]) > options[tallest]->CaptionHeight(widths[tallest]))
        tallest = i;
    // When the tallest caption fits the height, every caption fits, and the widths are final.
    if (options[tallest]->CaptionHeight(widths[tallest]) <= height) break;
    // A donor must still fit the height after giving kStep pixels, so a donation never makes a
    // second caption overflow. The tallest option never gives to itself.
    int donor = -1;
    for (int i = 0; i < n; ++i) {
      if (i == tallest || options[i]->CaptionHeight(widths[i] - kStep) > height) continue;
      // Among the options that can give, the one whose caption is shortest now is chosen, since it
      // has the most height to spare.
      if (donor < 0 ||
          options[i]->CaptionHeight(widths[i]) < options[donor]->CaptionHeight(widths[donor]))
        donor = i;
    }
    // No option can give without overflowing, so the tallest caption is left taller than the
    // height.
    if (donor < 0) break;
    // Width only moves from one option to another, so the sum of the widths stays what the first
    // split gave.
    widths[donor] -= kStep;
    widths[tallest] += kStep;
  }
  // Places the options left to right in the order given, `gap` pixels apart, each with the width
  // it ended with.
  int x = left;
  for (int i = 0; i < n; ++i) {
    options[i]->setGeometry(x, top, widths[i], height);
    x += widths[i] + gap;
  }
}

// An option of the type frame: its caption wraps under the indicator at its top; the options
// are laid side by side once built (FitOptionsAcross).
QWidget *MakeTypeOption(QWidget *parent, const QString &, const QString &caption) {
  return new WrappingOption(caption, parent, WrapLook::Top);
}

// Boxes of the table of inputs.
FieldConfig TimeField() { return platform::ClockTimeField(4); }
// The same bound limits the range boxes and gives the upper end of kRangeTip, so the tip states
// the limit the boxes test.
constexpr double kMaxRange = 200;  // nautical miles
FieldConfig RangeField() { return platform::QuantityUpToField(6, kMaxRange); }
FieldConfig DirectionField() { return platform::QuantityUpToField(5, numtext::kMaxDirection); }
FieldConfig SpeedField() { return platform::QuantityUpToField(4, numtext::kMaxSpeed); }

// The wind's direction, signed.
FieldConfig WindDirectionField() {
  // The direction is signed, either "-" or "+", and only its magnitude is tested. So -x and x are
  // judged alike against numtext::kMaxDirection.
  FieldConfig windDir = platform::SignedQuantityField(6);
  windDir.signs = QStringLiteral("-+");
  windDir.outOfRange = [](const QString &t) {
    return std::fabs(platform::ValOf(t)) > numtext::kMaxDirection;
  };
  // The focus is held in the box by the same test that marks the text out of range, so it can
  // leave exactly when the magnitude is within the bound.
  windDir.keepFocus = windDir.outOfRange;
  return windDir;
}

// The range boxes' tip shows the hundredths the boxes take; the other boxes' tips are those of
// their families.
const char *const kRangeTip = platform::RangeTip(0, kMaxRange, 2);

// The heading, Print, and the frame of the type of calculation.
Layout Heading() {
  using K = platform::Kind;
  using W = Form20;
  // Label7 is given no width here; buildControls sizes it to its text. The option captions are
  // fitted inside the frame from its own left of 120 twips, across 11520 twips, which leaves 120
  // twips on the far side of the 11760-twip frame.
  return {{.kind = K::Label,
           ZEN_NAMED(W, Label7),
           .left = 120,
           .top = 60,
           .height = 360,
           .text = "Maneuvering Board",
           .font = {.family = platform::kTahoma, .points = 12, .bold = true}},
          {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 11580, .top = 60, .tab = 18},
          {.kind = K::Frame,
           ZEN_NAMED(W, frmType),
           .left = 120,
           .top = 480,
           .width = 11760,
           .height = 1860,
           .text = "Type of calculation"}};
}

// The types of calculation, side by side in their frame (laid out once built: FitOptionsAcross).
Layout TypeOptions() {
  using K = platform::Kind;
  using W = Form20;
  // These entries carry no geometry, because FitOptionsAcross places them once they are built.
  // Their tab stops run 16, 17, 26, 20, 25, and they interleave with Print (18), Clear (19) and
  // the wind boxes (21 to 24). So each wind option is followed in tab order by the wind boxes, and
  // the intercept option comes last.
  return platform::InFrame(
      platform::In(&Form20::frmType),
      {{.kind = K::Custom,
        ZEN_NAMED(W, optCPATypeA),
        .text = "Closest Point of Approach and related information if range and bearing from "
                "Vessel 1 (you) to Vessel 2 (contact) at two times are known",
        .tab = 16,
        .make = MakeTypeOption},
       {.kind = K::Custom,
        ZEN_NAMED(W, optCPATypeB),
        .text = "Closest Point of Approach and related information if course and speed of Vessel "
                "1 (you) and Vessel 2 (contact) and bearing and range from Vessel 1 to Vessel 2 "
                "at one time are known",
        .tab = 17,
        .make = MakeTypeOption},
       {.kind = K::Custom,
        ZEN_NAMED(W, optIntercept),
        .text = "Intercept Course and related information for Vessel 1 (you) to meet Vessel 2 "
                "(contact)",
        .tab = 26,
        .make = MakeTypeOption},
       {.kind = K::Custom,
        ZEN_NAMED(W, optWind),
        .text = "Direction and speed of true wind if apparent wind direction (relative) and speed "
                "are known",
        .tab = 20,
        .make = MakeTypeOption},
       {.kind = K::Custom,
        ZEN_NAMED(W, optWindApp),
        .text = "Direction and speed of apparent wind (relative) if true wind direction and speed "
                "are known",
        .tab = 25,
        .make = MakeTypeOption}});
}

// Type A, the contact's relative motion: its bearing and range at two times.
Layout RelativeMotionRows() {
  using K = platform::Kind;
  using W = Form20;
  using T = Form20::Type;
  // The label tops sit 30 twips below their boxes' tops, so the text lines up with what is typed.
  // Tab stops 1 to 6 run down the Time1 column and then down the Time2 column. Entries marked only
  // with T::A are shown only when type A is chosen.
  return {{.kind = K::Label,
           ZEN_NAMED(W, Label1),
           .left = 240,
           .top = 2565,
           .text = "Time1 (hhmm)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtTime1),
           .left = 2280,
           .top = 2535,
           .width = 720,
           .tab = 1,
           .config = TimeField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label3),
           .left = 240,
           .top = 2925,
           .text = "Bearing at Time1 (°)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtBearing1),
           .left = 2280,
           .top = 2895,
           .width = 720,
           .tab = 2,
           .config = DirectionField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label2),
           .left = 240,
           .top = 3285,
           .text = "Range at Time1 (nm)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtRange1),
           .left = 2280,
           .top = 3255,
           .width = 720,
           .tip = kRangeTip,
           .tab = 3,
           .config = RangeField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label4),
           .left = 4680,
           .top = 2565,
           .text = "Time2 (hhmm)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtTime2),
           .left = 6720,
           .top = 2535,
           .width = 720,
           .tab = 4,
           .config = TimeField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label6),
           .left = 4680,
           .top = 2925,
           .text = "Bearing at Time2 (°)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtBearing2),
           .left = 6720,
           .top = 2895,
           .width = 720,
           .tab = 5,
           .config = DirectionField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label5),
           .left = 4680,
           .top = 3285,
           .text = "Range at Time2 (nm)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtRange2),
           .left = 6720,
           .top = 3255,
           .width = 720,
           .tip = kRangeTip,
           .tab = 6,
           .config = RangeField(),
           .types = {T::A}}};
}

// Type A, own ship: Vessel 1's course and speed.
Layout OwnShipRows() {
  using K = platform::Kind;
  using W = Form20;
  using T = Form20::Type;
  // These rows sit below the observation rows and take tab stops 7 and 8. This ends type A's boxes
  // before Calculate at 15.
  return {{.kind = K::Label,
           ZEN_NAMED(W, Label16),
           .left = 240,
           .top = 3765,
           .text = "Vessel 1 Course (°)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtV1Course),
           .left = 2280,
           .top = 3735,
           .width = 720,
           .tab = 7,
           .config = DirectionField(),
           .types = {T::A}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label17),
           .left = 4680,
           .top = 3765,
           .text = "Vessel 1 Speed (kn)",
           .types = {T::A}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtV1Speed),
           .left = 6720,
           .top = 3735,
           .width = 720,
           .tab = 8,
           .config = SpeedField(),
           .types = {T::A}}};
}

// Type B and intercept: a column for each vessel, the observation below.
Layout VesselsRows() {
  using K = platform::Kind;
  using W = Form20;
  using T = Form20::Type;
  // Course1 and its label carry only T::B. Intercept therefore shows every box of this group
  // except Vessel 1's course. Tab stops 9 to 14 end with the range, just before Calculate.
  return {{.kind = K::Label,
           ZEN_NAMED(W, Label8),
           .left = 2280,
           .top = 2505,
           .text = "Vessel 1",
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label15),
           .left = 6720,
           .top = 2505,
           .text = "Vessel 2",
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label10),
           .left = 240,
           .top = 2845,
           .text = "Course1 (°)",
           .types = {T::B}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtCourse1),
           .left = 2280,
           .top = 2815,
           .width = 720,
           .tab = 9,
           .config = DirectionField(),
           .types = {T::B}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label9),
           .left = 240,
           .top = 3205,
           .text = "Speed1 (kn)",
           .types = {T::B, T::Intercept}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtSpeed1),
           .left = 2280,
           .top = 3175,
           .width = 720,
           .tab = 10,
           .config = SpeedField(),
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label12),
           .left = 4680,
           .top = 2845,
           .text = "Course2 (°)",
           .types = {T::B, T::Intercept}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtCourse2),
           .left = 6720,
           .top = 2815,
           .width = 720,
           .tab = 11,
           .config = DirectionField(),
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label11),
           .left = 4680,
           .top = 3205,
           .text = "Speed2 (kn)",
           .types = {T::B, T::Intercept}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtSpeed2),
           .left = 6720,
           .top = 3175,
           .width = 720,
           .tab = 12,
           .config = SpeedField(),
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label14),
           .left = 240,
           .top = 3765,
           .text = "Bearing (°)",
           .types = {T::B, T::Intercept}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtBearing),
           .left = 2280,
           .top = 3735,
           .width = 720,
           .tab = 13,
           .config = DirectionField(),
           .types = {T::B, T::Intercept}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label13),
           .left = 4680,
           .top = 3765,
           .text = "Range (nm)",
           .types = {T::B, T::Intercept}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtRange),
           .left = 6720,
           .top = 3735,
           .width = 720,
           .tip = kRangeTip,
           .tab = 14,
           .config = RangeField(),
           .types = {T::B, T::Intercept}}};
}

// The wind types: one column.
Layout WindRows() {
  using K = platform::Kind;
  using W = Form20;
  using T = Form20::Type;
  // Label20 and Label22 share one top, and so do Label21 and Label23. The chosen type shows one
  // label of each pair, so the same txtWindSpeed and txtWindDir boxes read as the apparent wind
  // for Wind and as the true wind for WindApp.
  return {{.kind = K::Label,
           ZEN_NAMED(W, Label18),
           .left = 240,
           .top = 2565,
           .text = "Vessel Course (° True)",
           .types = {T::Wind, T::WindApp}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtCourse),
           .left = 3240,
           .top = 2535,
           .width = 720,
           .tab = 21,
           .config = DirectionField(),
           .types = {T::Wind, T::WindApp}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label19),
           .left = 240,
           .top = 2925,
           .text = "Vessel Speed (kn)",
           .types = {T::Wind, T::WindApp}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtSpeed),
           .left = 3240,
           .top = 2895,
           .width = 720,
           .tab = 22,
           .config = SpeedField(),
           .types = {T::Wind, T::WindApp}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label20),
           .left = 240,
           .top = 3285,
           .text = "Apparent wind speed (kn)",
           .types = {T::Wind}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label22),
           .left = 240,
           .top = 3285,
           .text = "True wind speed (kn)",
           .types = {T::WindApp}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtWindSpeed),
           .left = 3240,
           .top = 3255,
           .width = 720,
           .tab = 23,
           .config = SpeedField(),
           .types = {T::Wind, T::WindApp}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label21),
           .left = 240,
           .top = 3645,
           .text = "Apparent wind from  (° Relative)",
           .types = {T::Wind}},
          {.kind = K::Label,
           ZEN_NAMED(W, Label23),
           .left = 240,
           .top = 3645,
           .text = "True wind from (°)",
           .types = {T::WindApp}},
          {.kind = K::Box,
           ZEN_NAMED(W, txtWindDir),
           .left = 3240,
           .top = 3615,
           .width = 720,
           .tip = platform::SignedRangeTip(numtext::kMaxDirection),
           .tab = 24,
           .config = WindDirectionField(),
           .types = {T::Wind, T::WindApp}}};
}

// The results' commands. Calculate follows the last box of types A, B and intercept in the tab
// order; the wind boxes follow their option.
Layout ResultCommands() {
  using K = platform::Kind;
  using W = Form20;
  // Calculate's tab stop 15 follows the range box at 14. Clear's stop 19 follows Print at 18 and
  // precedes the wind option at 20.
  return {{.kind = K::Button,
           ZEN_NAMED(W, cmdCalculate),
           .left = 5100,
           .top = 4380,
           .width = 1800,
           .height = 405,
           .text = "&Calculate",
           .tab = 15},
          {.kind = K::Button,
           ZEN_NAMED(W, cmdClear),
           .left = 10680,
           .top = 6660,
           .width = 1200,
           .height = 375,
           .text = "Clea&r",
           .tab = 19}};
}

}  // namespace

// The table is joined once, on the first call, and kept for the rest of the run. buildControls and
// ShowRowsOfType both read this same table, so a row's types decide its showing wherever it is
// built.
const platform::Layout &Form20::layout() {
  static const Layout table =
      platform::Joined({Heading(), TypeOptions(), RelativeMotionRows(), OwnShipRows(),
                        VesselsRows(), WindRows(), ResultCommands()});
  return table;
}

void Form20::buildControls() {
  using namespace platform;
  surface_ = platform::WindowSurface(this);
  BuildLayout(*this, layout());

  // Label7 has no width in the table, so it is sized to its text's width while keeping the
  // 360-twip height the table gives it.
  Label7->resize(Label7->sizeHint().width(), Label7->height());
  // Each caption whole within the frame: the long ones take width from the short ones.
  FitOptionsAcross({optCPATypeA, optCPATypeB, optIntercept, optWind, optWindApp}, tw(120), tw(270),
                   tw(11520), tw(1530), tw(40));

  // Design state: type A, the focus in its first box.
  optCPATypeA->setChecked(true);
  // Shows only the entries whose types include A. The rows of type B, intercept and the two wind
  // types start hidden.
  ShowRowsOfType(*this, layout(), Type::A);
  // txtTime1 holds tab stop 1, the first box of type A.
  txtTime1->setFocus();
}

}  // namespace piloting
