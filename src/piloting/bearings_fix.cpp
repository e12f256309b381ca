// Fix by cross bearings, the upper right tool of the bearings window: the fix from two bearings
// on two charted objects, with a warning when the bearings cross at too fine an angle.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "piloting/bearings_rows.h"
#include "piloting/bearings_window.h"
#include "piloting/core/bearings.h"
#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::Q;
using platform::S;

namespace bearings {

// Fix by cross bearings, at the top right.
platform::Layout FixRows() {
  using namespace platform;
  using K = Kind;
  using W = Form21;
  // Each Latitude and Longitude row binds a degrees box, a minutes box, their unit labels and a
  // hemisphere list. The tab numbers rise from 18 to 34 in reading order. The two fix boxes are
  // made by MakeFigure and take no tab stop. Both bearing boxes share one field rule, bounded by
  // numtext::kMaxDirection.
  return {
      {.kind = K::Label,
       ZEN_NAMED(W, Label15),
       .left = 5640,
       .top = 90,
       .width = 5400,
       .height = 240,
       .text = "Calculates a fix from two cross bearings on charted objects."},
      {.kind = K::Label, ZEN_NAMED(W, lblDRL), .left = 5640, .top = 510, .text = "L1"},
      {.kind = K::Latitude,
       .left = 6000,
       .top = 480,
       .tab = 18,
       ZEN_ROW(W, txtL1Deg, lblLDeg, txtL1Min, lblLMin, cboL1)},
      {.kind = K::Label, ZEN_NAMED(W, lblDRLo), .left = 7920, .top = 510, .text = "Lo1"},
      {.kind = K::Longitude,
       .left = 8400,
       .top = 480,
       .tab = 21,
       ZEN_ROW(W, txtLo1Deg, lblLoDeg, txtLo1Min, lblLoMin, cboLo1)},
      {.kind = K::Label, ZEN_NAMED(W, Label16), .left = 5640, .top = 870, .text = "Bearing 1"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtBg1),
       .left = 6480,
       .top = 840,
       .width = 600,
       .tab = 24,
       .config = QuantityUpToField(5, numtext::kMaxDirection)},
      {.kind = K::Label, ZEN_NAMED(W, Label17), .left = 7140, .top = 870, .text = "°T"},

      {.kind = K::Label, ZEN_NAMED(W, Label24), .left = 5640, .top = 1290, .text = "L2"},
      {.kind = K::Latitude,
       .left = 6000,
       .top = 1260,
       .tab = 25,
       ZEN_ROW(W, txtL2Deg, Label23, txtL2Min, Label22, cboL2)},
      {.kind = K::Label, ZEN_NAMED(W, Label21), .left = 7920, .top = 1290, .text = "Lo2"},
      {.kind = K::Longitude,
       .left = 8400,
       .top = 1260,
       .tab = 28,
       ZEN_ROW(W, txtLo2Deg, Label20, txtLo2Min, Label19, cboLo2)},
      {.kind = K::Label, ZEN_NAMED(W, Label25), .left = 5640, .top = 1650, .text = "Bearing 2"},
      {.kind = K::Box,
       ZEN_NAMED(W, txtBg2),
       .left = 6480,
       .top = 1620,
       .width = 600,
       .tab = 31,
       .config = QuantityUpToField(5, numtext::kMaxDirection)},
      {.kind = K::Label, ZEN_NAMED(W, Label18), .left = 7140, .top = 1650, .text = "°T"},

      {.kind = K::Check,
       ZEN_NAMED(W, chkReciprocal),
       .left = 7920,
       .top = 1620,
       .width = 2400,
       .height = 285,
       .text = "Use reciprocal bearings",
       .tab = 32,
       .small = false},

      {.kind = K::Button,
       ZEN_NAMED(W, cmdCalculateF2),
       .left = 5640,
       .top = 2040,
       .width = 3000,
       .height = kCommand,
       .text = "Calculate &Fix from Cross Bearings",
       .tab = 33},
      {.kind = K::Button,
       ZEN_NAMED(W, cmdClearF2),
       .left = 8760,
       .top = 2040,
       .width = 900,
       .height = kCommand,
       .text = "Cle&ar",
       .tab = 34},

      {.kind = K::Label, ZEN_NAMED(W, Label26), .left = 5640, .top = 2550, .text = "Fix L"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtFixL),
       .left = 6240,
       .top = 2520,
       .width = 1200,
       .height = kBoxHeight,
       .make = MakeFigure},
      {.kind = K::Label, ZEN_NAMED(W, Label27), .left = 7680, .top = 2550, .text = "Fix Lo"},
      {.kind = K::Custom,
       ZEN_NAMED(W, txtFixLo),
       .left = 8400,
       .top = 2520,
       .width = 1320,
       .height = kBoxHeight,
       .make = MakeFigure},
      {.kind = K::Label,
       ZEN_NAMED(W, Label28),
       .left = 5640,
       .top = 2940,
       .text = "Bearing angular separation outside recommended range."},
  };
}

}  // namespace bearings

// Reads the widget pointers that BuildLayout fills, so the constructor runs it only after
// buildControls.
void Form21::setUpFix() {
  // The fix, taken off by a change of any input of the tool.
  resultFix = new platform::Result(this, QStringLiteral("resultFix"), [this] { HideFix(); });
  resultFix->watch({txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1, txtBg1, txtL2Deg,
                    txtL2Min, cboL2, txtLo2Deg, txtLo2Min, cboLo2, txtBg2, chkReciprocal});

  platform::OnCommand(
      cmdCalculateF2, [this] { cmdCalculateF2_Click(); }, QStringLiteral("Fix by cross bearings"));
  platform::OnCommand(cmdClearF2, [this] { cmdClearF2_Click(); });
}

// Must run before FixByCrossBearings, which takes L1, Lo1, L2 and Lo2 from the fields set here.
void Form21::LatLong() {
  using numtext::Hemisphere;
  // True when the list shows the hemisphere that counts negative. For example, 41°05' with S
  // chosen becomes about -41.083.
  auto side = [](const QComboBox *list, Hemisphere negative) {
    return platform::ListHemisphere(list) == negative;
  };
  L1 = CoordinateFromBoxes(S(txtL1Deg->text()), S(txtL1Min->text()), side(cboL1, Hemisphere::S));
  Lo1 =
      CoordinateFromBoxes(S(txtLo1Deg->text()), S(txtLo1Min->text()), side(cboLo1, Hemisphere::E));
  L2 = CoordinateFromBoxes(S(txtL2Deg->text()), S(txtL2Min->text()), side(cboL2, Hemisphere::S));
  Lo2 =
      CoordinateFromBoxes(S(txtLo2Deg->text()), S(txtLo2Min->text()), side(cboLo2, Hemisphere::E));
}

// Only the ten text boxes are emptied; the hemisphere lists keep their choice, and the reciprocal
// box is unchecked.
void Form21::cmdClearF2_Click() {
  resultFix->drop();
  for (InputBox *b : {txtBg1, txtBg2, txtL1Deg, txtL1Min, txtLo1Deg, txtLo1Min, txtL2Deg, txtL2Min,
                      txtLo2Deg, txtLo2Min})
    b->setText(QString());
  HideFix();
  chkReciprocal->setChecked(false);
}

// Runs as the Result's callback on any watched change and at the start of each calculation, so the
// result boxes are emptied as well as hidden.
void Form21::HideFix() {
  platform::ShowAll({Label26, Label27, txtFixL, txtFixLo, Label28}, false);
  txtFixL->clear();
  txtFixLo->clear();
}

// Latitudes and longitudes send the student to their degrees box, not the minutes box.
InputBox *Form21::FixBox(CrossBearingsBox box) const {
  switch (box) {
    case CrossBearingsBox::L1: return txtL1Deg;
    case CrossBearingsBox::Lo1: return txtLo1Deg;
    case CrossBearingsBox::Bg1: return txtBg1;
    case CrossBearingsBox::L2: return txtL2Deg;
    case CrossBearingsBox::Lo2: return txtLo2Deg;
    case CrossBearingsBox::Bg2: return txtBg2;
  }
  // Reached only by a value outside the enum's six cases; it falls back to the first latitude box.
  return txtL1Deg;
}

// Any earlier fix is hidden before checking, so a refusal never leaves it on view.
void Form21::cmdCalculateF2_Click() {
  // A refused fix leaves no fix of earlier bearings.
  resultFix->begin();
  HideFix();
  // The first object is checked in full (position, then latitude, then longitude, then bearing)
  // before the second. A coordinate counts as typed when either its degrees or its minutes box
  // holds text.
  const std::optional<CrossBearingsAsk> blank = BlankCrossBearingsInput(
      {S(txtL1Deg->text()), S(txtL1Min->text()), S(txtLo1Deg->text()), S(txtLo1Min->text()),
       S(txtBg1->text()), S(txtL2Deg->text()), S(txtL2Min->text()), S(txtLo2Deg->text()),
       S(txtLo2Min->text()), S(txtBg2->text())});
  if (blank) {
    platform::MsgBox(Q(blank->Message));
    platform::FocusNamed(FixBox(blank->Box));
    return;
  }
  LatLong();
  // When unchecked, 180 is added to each bearing to draw its line from the object: a bearing of
  // 045 becomes a line toward 225. When checked, the bearings are used as typed.
  const CrossBearingsFix fix = FixByCrossBearings(
      {L1, Lo1, L2, Lo2, txtBg1->value(), txtBg2->value(), chkReciprocal->isChecked()});
  // Refusals found by the geometry arrive here as a message. These cover lines along the great
  // circle, crossings on opposite sides, parallel lines, and a crossing beyond kCrossingReach.
  if (!fix.Message.empty()) {
    platform::MsgBox(Q(fix.Message));
    return;
  }
  // Only a fix that succeeds wipes the surface and forgets the printed distances; a refusal leaves
  // them.
  ClearSurface();
  platform::ShowAll({Label26, txtFixL, Label27, txtFixLo}, true);
  txtFixL->setText(Q(fix.FixL));
  txtFixLo->setText(Q(fix.FixLo));
  // Label28 is kept out of the ShowAll above because it shows only for a poor cut (below 45 or
  // above 135). With bearings 010 and 350 the separation is 340, which folds to 20, so the warning
  // shows. With 030 and 100 it is 70, so it stays hidden.
  Label28->setVisible(fix.Warning);
  // Called only after both figures are written, marking the fix as on view for the watch to take
  // off.
  resultFix->shown();
}

}  // namespace piloting
