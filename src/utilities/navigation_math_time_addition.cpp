// The time addition of the navigation math window: two times of days, hours, minutes and seconds
// added or subtracted, the sum in days, hours, minutes and seconds.
#include <QLineEdit>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/result.h"
#include "platform/strings.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::FieldConfig;
using platform::InputBox;
using platform::Q;

namespace navigation_math {

using platform::Into, platform::Layout;
using K = platform::Kind;

// Time addition, subtraction and conversion: two times of days, hours, minutes and seconds.
Layout TimeAdditionRows() {
  constexpr int tTop = 5100;
  constexpr int t = kTimesTab;
  Layout rows = {Caption({.kind = K::Label,
                          ZEN_NAMED(Form15, lblTimeAddition),
                          .left = kLeft,
                          .top = tTop,
                          .text = "Time Addition/Subtraction/Conversion"})};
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
      rows.push_back(Caption({.kind = K::Label,
                              .name = units[r][c],
                              .left = left + 735,
                              .top = tops[r],
                              .text = unitText[c]}));
    }
  }
  rows.insert(rows.end(), {{.kind = K::ResultBox,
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
                            .tab = t + 11}});
  return rows;
}

}  // namespace navigation_math

void Form15::setUpTimeAddition() {
  // The sum, taken off by a change of a time or of the operator.
  resultTimeSum =
      new platform::Result(this, QStringLiteral("resultTimeSum"), [this] { txtCalcTime->clear(); });
  resultTimeSum->watch(
      {txtD1, txtH1, txtM1, txtS1, txtD2, txtH2, txtM2, txtS2, optAddTimes, optSubtractTimes});

  platform::OnCommand(
      cmdCalculateTimes, [this] { cmdCalculateTimes_Click(); }, QStringLiteral("Time addition"));
  platform::OnCommand(cmdClearTimes, [this] { cmdClearTimes_Click(); });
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

}  // namespace utilities
