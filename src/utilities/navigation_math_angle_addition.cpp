// The angle addition of the navigation math window: three angles with "+" or "-" between each
// two, their sum between 0° and 359°59.9' following every change.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::FieldConfig, platform::InputBox, platform::Layout, platform::Q;
using K = platform::Kind;

namespace navigation_math {

// Angle addition and subtraction: three angles with an operator between each two.
Layout AngleRows() {
  // aTop is the top of the heading and its range note; rowTop is the line of boxes, 480 twips
  // lower, which every box and caption of the three angles shares.
  constexpr int aTop = 3540, rowTop = 4020;
  // The degrees are bounded by their length alone, which their tip states.
  const FieldConfig degrees = platform::WithLengthTip(platform::WholeNumberField(3));
  const FieldConfig minutes = platform::MinutesField();
  // The tabs run from left to right: the angles' boxes take t and t+1, t+4 and t+5, t+8 and t+9;
  // the operator frames start at t+2 and t+6; Clear takes t+10.
  constexpr int t = kAngleTab;
  Layout rows = {
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblAngleAddition),
               .left = kLeft,
               .top = aTop,
               .text = "Angle Addition and Subtraction",
               .font = {.family = platform::kTahoma, .underline = true}}),
      // Placed after the heading by buildControls.
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblAngleRange),
               .left = kLeft,
               .top = aTop,
               .text = " (Result between 0\u00BA and 359\u00BA59.9')"}),
  };
  // Each group is appended at the end, so the two heading captions stay first and the entries keep
  // their order from left to right.
  const auto add = [&rows](const Layout &more) {
    rows.insert(rows.end(), more.begin(), more.end());
  };
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg1),
        .left = kLeft,
        .top = rowTop,
        .width = 420,
        .tab = t,
        .config = degrees},
       Caption({.kind = K::Label,
                .name = "lblDeg1",
                .left = kLeft + 435,
                .top = rowTop,
                .text = "\u00B0"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin1),
        .left = kLeft + 540,
        .top = rowTop,
        .width = 480,
        .tab = t + 1,
        .config = minutes},
       Caption({.kind = K::Label,
                .name = "lblMin1",
                .left = kLeft + 1035,
                .top = rowTop,
                .text = "'"})});
  // The first operator frame stands between the first and second angle, 180 twips above the line
  // of boxes.
  add(OperatorRows("frameOp1", &Form15::frameOp1, "optAdd1", &Form15::optAdd1, "optSubtract1",
                   &Form15::optSubtract1, kLeft + 1140, rowTop - 180, t + 2));
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg2),
        .left = kLeft + 1680,
        .top = rowTop,
        .width = 420,
        .tab = t + 4,
        .config = degrees},
       Caption({.kind = K::Label,
                .name = "lblDeg2",
                .left = kLeft + 2115,
                .top = rowTop,
                .text = "\u00B0"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin2),
        .left = kLeft + 2220,
        .top = rowTop,
        .width = 480,
        .tab = t + 5,
        .config = minutes},
       Caption({.kind = K::Label,
                .name = "lblMin2",
                .left = kLeft + 2715,
                .top = rowTop,
                .text = "'"})});
  // The second operator frame stands between the second and third angle, the same 180 twips up,
  // with tabs from t+6.
  add(OperatorRows("frameOp2", &Form15::frameOp2, "optAdd2", &Form15::optAdd2, "optSubtract2",
                   &Form15::optSubtract2, kLeft + 2820, rowTop - 180, t + 6));
  // The third angle comes last, followed by "=", the result box and, 450 twips below the line, the
  // Clear button.
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtDeg3),
        .left = kLeft + 3360,
        .top = rowTop,
        .width = 420,
        .tab = t + 8,
        .config = degrees},
       Caption({.kind = K::Label,
                .name = "lblDeg3",
                .left = kLeft + 3795,
                .top = rowTop,
                .text = "\u00B0"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtMin3),
        .left = kLeft + 3900,
        .top = rowTop,
        .width = 480,
        .tab = t + 9,
        .config = minutes},
       Caption(
           {.kind = K::Label, .name = "lblMin3", .left = kLeft + 4395, .top = rowTop, .text = "'"}),
       Caption({.kind = K::Label,
                .name = "lblEquals",
                .left = kLeft + 4500,
                .top = rowTop,
                .text = "="}),
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtResult),
        .left = kLeft + 4680,
        .top = rowTop,
        .width = 840},
       {.kind = K::Button,
        ZEN_NAMED(Form15, cmdClearAddSubtract),
        .left = kLeft + 4560,
        .top = rowTop + 450,
        .width = 960,
        .height = kButtonHeight,
        .text = "C&lear",
        .tab = t + 10}});
  return rows;
}

}  // namespace navigation_math

// This can only run once the controls are built, because the range note is moved by the heading's
// laid-out width: for a heading 2000 twips wide the note's left becomes kLeft + 2060.
void Form15::setUpAngleAddition() {
  // The range after the heading, as wide as the heading came out.
  lblAngleRange->move(
      platform::tw(navigation_math::kLeft + platform::toTwips(lblAngleAddition->width()) + 60),
      lblAngleRange->y());

  // Every box and both operator choices recompute the sum, so the result follows each change
  // without a button.
  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3})
    b->config().afterChange = [this] { AngleSum(); };
  for (QRadioButton *o : {optAdd1, optSubtract1, optAdd2, optSubtract2})
    platform::OnClick(
        o, [this] { AngleSum(); }, QStringLiteral("Angle addition"));
  platform::OnCommand(cmdClearAddSubtract, [this] { cmdClearAddSubtract_Click(); });
}

// Each angle is its degrees plus its minutes over 60, so 12° 30.0' gives 12.5. The checked
// subtract options pass as flags, and the core function returns the sum already formatted as text.
void Form15::AngleSum() {
  auto angle = [](const InputBox *deg, const InputBox *min) {
    return deg->value() + min->value() / 60;
  };
  // The call is qualified because, inside this member, an unqualified AngleSum would find
  // Form15::AngleSum itself.
  const AngleSumResult r = utilities::AngleSum(angle(txtDeg1, txtMin1), optSubtract1->isChecked(),
                                               angle(txtDeg2, txtMin2), optSubtract2->isChecked(),
                                               angle(txtDeg3, txtMin3));
  txtResult->setText(Q(r.Text));
}

// Clear empties the six boxes and then the result; the operator choices are left as they stand.
void Form15::cmdClearAddSubtract_Click() {
  for (InputBox *b : {txtDeg1, txtMin1, txtDeg2, txtMin2, txtDeg3, txtMin3}) b->clear();
  txtResult->clear();
}

}  // namespace utilities
