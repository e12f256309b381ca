// The time addition of the navigation math window: two times of days, hours, minutes and seconds
// added or subtracted, the sum in days, hours, minutes and seconds.
#include <QLineEdit>
#include <QRadioButton>

#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::FieldConfig, platform::InputBox, platform::Layout, platform::Q, platform::S;
using K = platform::Kind;

namespace navigation_math {

// Time addition, subtraction and conversion: two times of days, hours, minutes and seconds.
Layout TimeAdditionRows() {
  // Top of the area: the caption sits at tTop, the operator frame at +390, the two time lines at
  // +420 and +780, the sum at +1200 and the buttons at +1620.
  constexpr int tTop = 5100;
  // The "+" and "-" options take t and t+1, the eight boxes t+2 to t+9 and the buttons t+10 and
  // t+11, so stops 24 to 35 end just before kConverterTab at 36.
  constexpr int t = kTimesTab;
  // One config is shared by all eight day, hour, minute and second boxes.
  const FieldConfig part = platform::QuantityField(0);
  // Two lines of days, hours, minutes and seconds, each box followed by its unit.
  const int first = tTop + 420, second = tTop + 780;
  // Four groups, namely the caption, the operator frame, the two lines of parts, and the sum with
  // its buttons, are passed together to platform::Joined to form one Layout.
  return platform::Joined({
      {Caption({.kind = K::Label,
                ZEN_NAMED(Form15, lblTimeAddition),
                .left = kLeft,
                .top = tTop,
                .text = "Time Addition/Subtraction/Conversion",
                .font = {.family = platform::kTahoma, .underline = true}})},
      OperatorRows("frameOpTimes", &Form15::frameOpTimes, "optAddTimes", &Form15::optAddTimes,
                   "optSubtractTimes", &Form15::optSubtractTimes, kLeft, tTop + 390, t),
      {
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtD1),
           .left = kLeft + 720,
           .top = first,
           .width = 720,
           .tab = t + 2,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtD1",
                   .left = kLeft + 1455,
                   .top = first,
                   .text = "d"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtH1),
           .left = kLeft + 1800,
           .top = first,
           .width = 720,
           .tab = t + 3,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtH1",
                   .left = kLeft + 2535,
                   .top = first,
                   .text = "h"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtM1),
           .left = kLeft + 2880,
           .top = first,
           .width = 720,
           .tab = t + 4,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtM1",
                   .left = kLeft + 3615,
                   .top = first,
                   .text = "m"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtS1),
           .left = kLeft + 3960,
           .top = first,
           .width = 720,
           .tab = t + 5,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtS1",
                   .left = kLeft + 4695,
                   .top = first,
                   .text = "s"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtD2),
           .left = kLeft + 720,
           .top = second,
           .width = 720,
           .tab = t + 6,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtD2",
                   .left = kLeft + 1455,
                   .top = second,
                   .text = "d"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtH2),
           .left = kLeft + 1800,
           .top = second,
           .width = 720,
           .tab = t + 7,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtH2",
                   .left = kLeft + 2535,
                   .top = second,
                   .text = "h"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtM2),
           .left = kLeft + 2880,
           .top = second,
           .width = 720,
           .tab = t + 8,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtM2",
                   .left = kLeft + 3615,
                   .top = second,
                   .text = "m"}),
          {.kind = K::Box,
           ZEN_NAMED(Form15, txtS2),
           .left = kLeft + 3960,
           .top = second,
           .width = 720,
           .tab = t + 9,
           .config = part},
          Caption({.kind = K::Label,
                   .name = "lbltxtS2",
                   .left = kLeft + 4695,
                   .top = second,
                   .text = "s"}),
      },
      {{.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtCalcTime),
        .left = kLeft + 720,
        .top = tTop + 1200,
        .width = 4200},
       {.kind = K::Button,
        ZEN_NAMED(Form15, cmdCalculateTimes),
        .left = kLeft + 720,
        .top = tTop + 1620,
        .width = 1200,
        .height = kButtonHeight,
        .text = "Calc&ulate",
        .tab = t + 10},
       {.kind = K::Button,
        ZEN_NAMED(Form15, cmdClearTimes),
        .left = kLeft + 2040,
        .top = tTop + 1620,
        .width = 960,
        .height = kButtonHeight,
        .text = "Cle&ar",
        .tab = t + 11}},
  });
}

}  // namespace navigation_math

// Builds the Result that empties the sum and binds the Calculate and Clear buttons.
void Form15::setUpTimeAddition() {
  // The sum, taken off by a change of a time or of the operator.
  resultTimeSum =
      new platform::Result(this, QStringLiteral("resultTimeSum"), [this] { txtCalcTime->clear(); });
  // Both option buttons are watched along with the eight boxes, so switching between adding and
  // subtracting drops a sum computed with the other operator.
  resultTimeSum->watch(
      {txtD1, txtH1, txtM1, txtS1, txtD2, txtH2, txtM2, txtS2, optAddTimes, optSubtractTimes});

  platform::OnCommand(
      cmdCalculateTimes, [this] { cmdCalculateTimes_Click(); }, QStringLiteral("Time addition"));
  platform::OnCommand(cmdClearTimes, [this] { cmdClearTimes_Click(); });
}

// Reads both times as text and leaves parsing, range checks and the arithmetic to TimeSum; only
// the display of the outcome happens here.
void Form15::cmdCalculateTimes_Click() {
  resultTimeSum->begin();
  // Positional initialisation in the order days, hours, minutes, seconds, which must match the
  // member order of MixedTime.
  const MixedTime t1{S(txtD1->text()), S(txtH1->text()), S(txtM1->text()), S(txtS1->text())};
  const MixedTime t2{S(txtD2->text()), S(txtH2->text()), S(txtM2->text()), S(txtS2->text())};
  // Only a checked optSubtractTimes means subtraction; in every other case, including when neither
  // option is checked, the times are added.
  const TimeSumResult r = TimeSum(t1, optSubtractTimes->isChecked(), t2);
  if (!r.Message.empty()) {
    // The sum box is emptied explicitly, so a refusal leaves no earlier sum on screen.
    txtCalcTime->clear();
    platform::MsgBox(Q(r.Message));
    // The return skips shown(), so a refused calculation is never marked as shown.
    return;
  }
  txtCalcTime->setText(Q(r.Text));
  resultTimeSum->shown();
}

// Empties all eight parts and the sum but leaves the operator option as it was.
void Form15::cmdClearTimes_Click() {
  for (InputBox *b : {txtD1, txtD2, txtH1, txtM1, txtS1, txtH2, txtM2, txtS2}) b->clear();
  txtCalcTime->clear();
}

}  // namespace utilities
