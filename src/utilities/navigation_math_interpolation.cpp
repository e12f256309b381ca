// The interpolation tool of the navigation math window: single or double interpolation in a grid
// of entering values C and R and known values K, the results in shaded boxes U.
#include <QLineEdit>

#include "platform/input/colours.h"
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

// Interpolation: the grid of the entering values C and R, the known values K and the shaded
// results U.
Layout InterpolationRows() {
  using platform::QuantityField, platform::SignedQuantityField, platform::WithoutChange;
  const FieldConfig entering = WithoutChange(QuantityField(0));
  const FieldConfig known = WithoutChange(SignedQuantityField(0));
  const int col[] = {1560, 2880, 4200};  // grid columns
  const int row[] = {1860, 2280, 2700};  // grid rows
  constexpr int w = 960;
  constexpr int cTop = 1440;
  constexpr int t = kInterpolationTab;
  return {
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblInterpolation),
               .left = kLeft,
               .top = 60,
               .text = "Interpolation",
               .font = {.family = platform::kTahoma, .underline = true}}),
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblInterpolationHelp),
               .left = kLeft,
               .top = 300,
               .text =
                   "Double interpolation:  Fill in C1, C2, C3, R1, R2, R3, K1, K2, K3, K4.\n"
                   "Single interpolation:    Fill in C1, C2, C3, K1, K3, or R1, R2, R3, K1, K2.\n"
                   "Unused Ks must be left blank.\n"
                   "Calculated outputs appear in shaded, unlabeled boxes."}),
      Caption({.kind = K::Label,
               .name = "lblC1",
               .left = col[0] + 360,
               .top = cTop - 255,
               .text = "C1"}),
      Caption({.kind = K::Label,
               .name = "lblC2",
               .left = col[1] + 360,
               .top = cTop - 255,
               .text = "C2"}),
      Caption({.kind = K::Label,
               .name = "lblC3",
               .left = col[2] + 360,
               .top = cTop - 255,
               .text = "C3"}),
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
      Caption({.kind = K::Label, .name = "lblR1", .left = kLeft, .top = row[0], .text = "R1"}),
      Caption({.kind = K::Label, .name = "lblR2", .left = kLeft, .top = row[1], .text = "R2"}),
      Caption({.kind = K::Label, .name = "lblR3", .left = kLeft, .top = row[2], .text = "R3"}),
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
      Caption(
          {.kind = K::Label, .name = "lblK1", .left = col[0] - 255, .top = row[0], .text = "K1"}),
      Caption(
          {.kind = K::Label, .name = "lblK3", .left = col[2] - 255, .top = row[0], .text = "K3"}),
      Caption(
          {.kind = K::Label, .name = "lblK2", .left = col[0] - 255, .top = row[2], .text = "K2"}),
      Caption(
          {.kind = K::Label, .name = "lblK4", .left = col[2] - 255, .top = row[2], .text = "K4"}),
      // Tab takes the known values in the order the instruction above names them, K1, K2, K3,
      // K4 (down the first column, then down the last), not in the grid's reading order: typed
      // with Tab as the instruction says, each value lands in the box of its name.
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
       .tab = t + 8,
       .config = known},
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtK2),
       .left = col[0],
       .top = row[2],
       .width = w,
       .tab = t + 7,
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
      {.kind = K::Button,
       ZEN_NAMED(Form15, cmdInterpolate),
       .left = col[0],
       .top = 3030,
       .width = 1200,
       .height = kButtonHeight,
       .text = "&Interpolate",
       .tab = t + 10},
      {.kind = K::Button,
       ZEN_NAMED(Form15, cmdClear),
       .left = col[1] + 240,
       .top = 3030,
       .width = 960,
       .height = kButtonHeight,
       .text = "&Clear",
       .tab = t + 11},
  };
}

}  // namespace navigation_math

// Shades the five result boxes U1 to U5, builds the Result that empties them, and binds the
// Interpolate and Clear buttons; the U boxes themselves are not watched, so writing a result into
// them does not trigger their own clearing.
void Form15::setUpInterpolation() {
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5})
    platform::SetBackColor(u, ShadedBackColor());

  // The interpolated values, taken off by a change of any entering or known value.
  resultInterpolation = new platform::Result(this, QStringLiteral("resultInterpolation"), [this] {
    // The drop action of the Result: it empties every U box, so a figure never stays on screen
    // beside inputs it was not computed from.
    for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  });
  // All ten entering and known boxes are watched; editing any C, R or K value runs the drop action
  // above.
  resultInterpolation->watch(
      {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4});

  platform::OnCommand(
      cmdInterpolate, [this] { cmdInterpolate_Click(); }, QStringLiteral("Interpolation"));
  // Clear is bound with no label, unlike Interpolate.
  platform::OnCommand(cmdClear, [this] { cmdClear_Click(); });
}

// Reads all ten boxes as text and leaves the choice of single or double interpolation, the
// arithmetic and any refusal to Interpolate; this method only shows the outcome.
void Form15::cmdInterpolate_Click() {
  // begin() opens the result before anything is read; shown() is reached only at the end, so a
  // refused interpolation never marks a result as shown.
  resultInterpolation->begin();
  // Old results are emptied first, so a refusal, or a single interpolation that fills fewer boxes,
  // leaves no stale figure from an earlier run.
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
  // Positional aggregate initialisation: the order C1, C2, C3, R1, R2, R3, K1, K2, K3, K4 must
  // match the member order of InterpolationInputs, or values land in the wrong fields.
  const InterpolationInputs in{
      S(txtC1->text()), S(txtC2->text()), S(txtC3->text()), S(txtR1->text()), S(txtR2->text()),
      S(txtR3->text()), S(txtK1->text()), S(txtK2->text()), S(txtK3->text()), S(txtK4->text())};
  const InterpolationResult r = Interpolate(in);
  // The mode is stored whenever Interpolate names one, even if a message follows; an empty Mode
  // keeps the previous InterpolationMode.
  if (!r.Mode.empty()) InterpolationMode = Q(r.Mode);
  // A non-empty message is a refusal: it is shown, the U boxes stay empty from the clear above,
  // and nothing is marked shown.
  if (!r.Message.empty()) {
    platform::MsgBox(Q(r.Message));
    return;
  }
  // Each U box is paired with a pointer to its optional in r, so one loop can write all five
  // without copying the results.
  const std::pair<QLineEdit *, const std::optional<float> *> results[] = {
      {txtU1, &r.U1}, {txtU2, &r.U2}, {txtU3, &r.U3}, {txtU4, &r.U4}, {txtU5, &r.U5}};
  // Only engaged optionals are written; a box whose value Interpolate left empty stays blank.
  for (const auto &[box, value] : results)
    if (*value) box->setText(Q(InterpolationText(**value)));
  resultInterpolation->shown();
}

// Empties the inputs and the results; it calls neither begin() nor shown() and leaves
// InterpolationMode as it was.
void Form15::cmdClear_Click() {
  // Emptying these watched boxes also counts as a change for resultInterpolation.
  for (InputBox *b : {txtC1, txtC2, txtC3, txtR1, txtR2, txtR3, txtK1, txtK2, txtK3, txtK4})
    b->clear();
  // The U boxes are emptied directly as well, not left to the Result's drop action.
  for (QLineEdit *u : {txtU1, txtU2, txtU3, txtU4, txtU5}) u->clear();
}

}  // namespace utilities
