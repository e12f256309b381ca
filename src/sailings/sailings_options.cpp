// The prior fix, composite sailing and the chosen mid-latitude of the sailings window: the rows
// that come and go with their options, and their rules.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "sailings/core/messages.h"
#include "sailings/route_points.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;
using platform::ShowAll;

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// The composite sailing's latitude limit (whole degrees), which its box tests and its tip states.
constexpr double kLowestLimit = 1, kHighestLimit = 89;

// The prior fix at the place of the true course, composite sailing and the chosen mid-latitude
// for a CLS SAPS plot.
Layout PriorFixAndOptionRows() {
  using namespace platform;
  using W = Form12;
  // The minute lists offer tens of minutes only, and the hemisphere texts keep a trailing space,
  // as the "N " that Clear All selects in cboML does.
  const QStringList tens = {"00", "10", "20", "30", "40", "50"}, sides = {"N ", "S "};
  // The mid-latitude rows are built apart and go in last, so they follow the latitude-limit row in
  // the joined layout.
  Layout midLatitude = {
      {.kind = K::Check,
       ZEN_NAMED(Form12, chkML),
       .left = 120,
       .top = 3480,
       .width = 3000,
       .text = "Use this mid-latitude for CLS SAPS plot"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtMLDeg),
       .left = 3240,
       .top = 3450,
       .width = 360,
       .config = DegreesField(2, 55)},
      {.kind = K::Label, ZEN_NAMED(Form12, Label4), .left = 3615, .top = 3450, .text = "°"},
      {.kind = K::List,
       ZEN_NAMED(Form12, cboMLmin),
       .left = 3720,
       .top = 3450,
       .width = 600,
       .items = tens},
      {.kind = K::Label, ZEN_NAMED(Form12, Label1), .left = 4335, .top = 3450, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(Form12, cboML),
       .left = 4440,
       .top = 3450,
       .width = 615,
       .items = sides},
  };
  // The groups join in this order: the prior-fix rows, the composite check with its frame, the
  // frame's two method options, the latitude-limit row and the mid-latitude rows.
  return platform::Joined({
      {{.kind = K::Check,
        ZEN_NAMED(Form12, chkDriftAngle),
        .left = 2745,
        .top = 1920,
        .width = 4700,
        .text = "Prior fix available for drift angle, CMG, SMG calculation"},
       {.kind = K::Label,
        ZEN_NAMED(Form12, Label14),
        .left = 2760,
        .top = 2190,
        .text = "Prior fix L"},
       {.kind = K::Latitude,
        .left = 3720,
        .top = 2160,
        ZEN_ROW(W, txtFix1LD, Label13, txtFix1LM, Label12, cboFix1L),
        .shape = LatitudeTo(89)},
       {.kind = K::Label,
        ZEN_NAMED(Form12, Label11),
        .left = 2760,
        .top = 2505,
        .text = "Prior fix Lo"},
       {.kind = K::Longitude,
        .left = 3600,
        .top = 2475,
        ZEN_ROW(W, txtFix1LoD, Label10, txtFix1LoM, Label9, cboFix1Lo),
        .shape =
            PositionSpec{
                .degrees = DegreesField(3, 180), .hemispheres = {"W", "E"}, .degreesWidth = 480}},

       {.kind = K::Check,
        ZEN_NAMED(Form12, chkComposite),
        .left = 3000,
        .top = 2520,
        .width = 1800,
        .text = "Use Composite Sailing"},
       {.kind = K::Frame,
        ZEN_NAMED(Form12, Frame3),
        .left = 4800,
        .top = 2385,
        .width = 975,
        .height = 600}},
      platform::InFrame(In(&Form12::Frame3),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMethod1),
                             .left = 90,
                             .top = 75,
                             .width = 840,
                             .text = "Method 1"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMethod2),
                             .left = 90,
                             .top = 315,
                             .width = 840,
                             .text = "Method 2"},
                        }),
      {{.kind = K::Label,
        ZEN_NAMED(Form12, lblLimLat),
        .left = 3000,
        .top = 3045,
        .text = "Latitude limit"},
       {.kind = K::Latitude,
        .left = 3960,
        .top = 3015,
        ZEN_ROW(W, txtL3Deg, Label16, txtL3Min, Label15, cboL3),
        .shape = PositionSpec{.degrees = DegreesField(0, kHighestLimit),
                              .degreesTip = RangeTip(kLowestLimit, kHighestLimit),
                              .minutes = MinutesField(0),
                              .hemispheres = {"N", "S"},
                              .listWidth = 500}}},
      midLatitude,
  });
}

// Hooks the range tests and change handlers of the prior fix, the mid-latitude and the latitude
// limit onto their boxes; the rows above give only their fields.
void Form12::configureOptionBoxes() {
  using namespace platform;

  // The prior fix's longitude: 180 locks the minutes, kept.
  LongitudeRules(txtFix1LoD, txtFix1LoM, false);

  // Only a prior-fix latitude of 89 or less restores the minutes' normal colour; typing 90 leaves
  // whatever colour they have.
  txtFix1LD->config().afterChange = [this] {
    if (txtFix1LD->value() <= 89) txtFix1LM->setBackColor(NormalBackColor());
  };

  // The chosen mid-latitude: whole degrees to 55 with minutes up to 30 there.
  txtMLDeg->config().outOfRange = [this](const QString &t) {
    // The degrees and the minute list are tested together: 55 with "30" passes, 55 with "40" is
    // out, as is 56 with any minutes.
    const double v = platform::ValOf(t);
    return v > 55 || (v == 55 && platform::ValOf(cboMLmin->currentText()) > 30);
  };
  txtMLDeg->config().afterChange = [this] {
    // At 55 the minute list is disabled, yet its current text still counts in the range test
    // above.
    cboMLmin->setEnabled(txtMLDeg->value() <= 54);
    // The minute list takes the degrees' verdict as its colour, since a bad 55 may be caused by
    // the minutes it holds.
    SetBackColor(cboMLmin, txtMLDeg->outOfRange() ? ErrorBackColor() : NormalBackColor());
  };

  // The latitude limit: 1 to 89, an empty box is not out of range.
  txtL3Deg->config().outOfRange = [](const QString &t) {
    // An empty box passes, but "0" is out (0 < 1 with text), and so is 90 (above 89).
    const double v = platform::ValOf(t);
    return v > kHighestLimit || (v < kLowestLimit && !t.isEmpty());
  };
  // Focus is held on exactly the texts the range test refuses.
  txtL3Deg->config().keepFocus = txtL3Deg->config().outOfRange;
}

void Form12::ShowCompositeInputs(bool on) {
  // The frame with both methods and the whole latitude-limit row show or hide as one group.
  ShowAll({Frame3, lblLimLat, txtL3Deg, Label16, cboL3, txtL3Min, Label15}, on);
}

// With the group exclusive, a checked option cannot be unchecked by setChecked(false), so
// exclusivity is lifted while both are cleared and restored after.
void Form12::MethodsOff() {
  grpMethod->setExclusive(false);
  optMethod1->setChecked(false);
  optMethod2->setChecked(false);
  grpMethod->setExclusive(true);
}

// Turning composite sailing on or off shows its inputs and retitles the points command; turning it
// off also clears any open great-circle point list.
void Form12::chkComposite_Click() {
  const bool on = chkComposite->isChecked();
  ShowCompositeInputs(on);
  cmdPoints->setText(on ? QStringLiteral("&Points on Composite Route")
                        : QStringLiteral("&Points on Great Circle Route"));
  if (!on) ClearGCPointWindow();
}

// A method needs a latitude limit: with the limit box empty only the message shows and the point
// window is untouched; otherwise its list is cleared.
void Form12::optMethod1_Click() {
  if (txtL3Deg->text().isEmpty())
    platform::MsgBox(QString::fromUtf8(kMsgEnterLimit));
  else
    ClearGCPointWindow();
}
// Both methods share the same check and clearing.
void Form12::optMethod2_Click() { optMethod1_Click(); }

// Showing or hiding the prior fix moves its labels, boxes and hemisphere lists together.
void Form12::chkDriftAngle_Click() {
  const bool on = chkDriftAngle->isChecked();
  ShowAll({Label14, Label13, Label12, Label11, Label10, Label9, txtFix1LD, txtFix1LM, txtFix1LoD,
           txtFix1LoM, cboFix1L, cboFix1Lo},
          on);
  // Hiding the prior fix empties its four boxes, so no hidden text is left behind; the hemisphere
  // lists keep their choice.
  if (!on)
    for (InputBox *b : {txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM}) b->clear();
}

// A point window that is not open has nothing printed and its boxes are empty when it opens.
void Form12::ClearGCPointWindow() {
  // Every linked open great-circle point window clears its list with false, unlike Calculate,
  // which passes true.
  platform::ForEachLinked<GCPointsOpen>([](GCPointsOpen &points) { points.ClearList(false); });
}

}  // namespace sailings
