#include "sailings/sailings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/option_style.h"
#include "platform/printing.h"
#include "platform/strings.h"
#include "platform/units.h"
#include "sailings/core/gc_points.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"

namespace sailings {

using platform::InputBox;
using platform::tw;

namespace {

// The functions, in the order of the columns of the function table.
enum Function { kDestination, kCourseDistance, kSetDrift, kInitialCourse, kDestinationGC };

using platform::Q;
using platform::S;

void ShowAll(std::initializer_list<QWidget *> widgets, bool on) {
  for (QWidget *w : widgets) w->setVisible(on);
}

// Moves a row of controls right, all together, so that it starts `gap` pixels after the right
// edge of its caption, where a caption wider than designed would cover it; never left.
void FollowCaption(const QWidget *caption, int gap, std::initializer_list<QWidget *> row) {
  const int dx = std::max(0, caption->geometry().right() + gap - (*row.begin())->x());
  for (QWidget *w : row) w->move(w->x() + dx, w->y());
}

void Unlock(InputBox *b) {
  b->setEnabled(true);
  b->setBackColor(platform::NormalBackColor());
}

void Lock(InputBox *b) {
  b->setEnabled(false);
  b->setBackColor(platform::LockedBackColor());
}

bool HasText(const InputBox *b) { return !b->text().isEmpty(); }

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form12::Form12(Form12Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("The Sailings"), 8250, 7335,
                         platform::Placement::Centred, 15);

  buildControls();
  configureBoxes();

  // Every box, list and tick of the route; the sailing and function options clear the results
  // themselves (and a sailing works them anew).
  resultSailing = new platform::Result(this, QStringLiteral("resultSailing"), [this] {
    surface_->Cls();
    data_.LastRoute.reset();
  });
  resultTraverse =
      new platform::Result(this, QStringLiteral("resultTraverse"), [this] { surface_->Cls(); });
  for (platform::Result *r : {resultSailing, resultTraverse})
    r->watchAll(this, {Frame1, frameCalculate, frameCalculateGC});
  resultSailing->handOn(cmdRhumbPoints, [this] {
    // An open point window works on the route already: its button stays off.
    return data_.LastRoute && data_.LastRoute->in.Rhumb() &&
           platform::Registered<frmPointsOnRhumb>() &&
           platform::StateOf<frmPointsOnRhumb>() != platform::WindowState::OpenVisible;
  });
  resultSailing->handOn(cmdPoints, [this] {
    return data_.LastRoute && !data_.LastRoute->in.Rhumb() &&
           platform::Registered<frmPointsOnGCR>() && gcListable_;
  });

  connectHandlers();
}

// ---- The controls -----------------------------------------------------------------------------

namespace {

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// A latitude row of the window: whole degrees to `bound` (`tip` their range), not locking the
// minutes.
platform::PositionSpec LatitudeTo(int bound, const char *tip) {
  return {
      .degrees = platform::DegreesField(2, bound), .degreesTip = tip, .hemispheres = {"N ", "S "}};
}

// The sailing, the Print button and the functions of the rhumb-line sailings and of the great
// circle, in two frames at one place.
Layout SailingRows() {
  return platform::Joined({
      {{.kind = K::Frame,
        ZEN_NAMED(Form12, Frame1),
        .left = 720,
        .top = 240,
        .width = 6855,
        .height = 840,
        .text = "Select Sailing"}},
      platform::InFrame(In(&Form12::Frame1),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMidLat),
                             .left = 120,
                             .top = 450,
                             .width = 1200,
                             .text = "Mid-Latitude",
                             .tab = 1},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMercatorE),
                             .left = 1380,
                             .top = 330,
                             .width = 2700,
                             .text = "Mercator (WGS72 ellipsoid)",
                             .tab = 2},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMercatorS),
                             .left = 1380,
                             .top = 570,
                             .width = 2700,
                             .text = "Mercator (Clarke 1866 spheroid)",
                             .tab = 3},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optAccurateRhumb),
                             .left = 4140,
                             .top = 450,
                             .width = 1620,
                             .text = "  Accurate Rhumb Line",
                             .tab = 4},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optGreatCircle),
                             .left = 5760,
                             .top = 450,
                             .width = 1050,
                             .text = "Great Circle",
                             .tab = 5},
                        }),
      {{.kind = K::PrintButton, ZEN_NAMED(Form12, cmdPrint), .left = 7920, .top = 0, .tab = 6},
       {.kind = K::Frame,
        ZEN_NAMED(Form12, frameCalculate),
        .left = 480,
        .top = 1200,
        .width = 7335,
        .height = 600,
        .text = "Calculate"}},
      platform::InFrame(In(&Form12::frameCalculate),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optCD),
                             .left = 240,
                             .top = 330,
                             .width = 2100,
                             .text = "Course and Distance",
                             .tab = 30},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optL2Lo2),
                             .left = 2640,
                             .top = 330,
                             .width = 2100,
                             .text = "Destination L and Lo",
                             .tab = 31},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optSD),
                             .left = 5040,
                             .top = 330,
                             .width = 1600,
                             .text = "Set and Drift",
                             .tab = 32},
                        }),
      {{.kind = K::Frame,
        ZEN_NAMED(Form12, frameCalculateGC),
        .left = 480,
        .top = 1200,
        .width = 7335,
        .height = 600,
        .text = "Calculate"}},
      platform::InFrame(In(&Form12::frameCalculateGC),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optICD),
                             .left = 240,
                             .top = 330,
                             .width = 2500,
                             .text = "Initial Course and Distance",
                             .tab = 33},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optL2Lo2GC),
                             .left = 2880,
                             .top = 330,
                             .width = 2100,
                             .text = "Destination L and Lo",
                             .tab = 34},
                        }),
  });
}

// The start position and the second position; a latitude to 84 as Mid-Latitude opens.
Layout RouteRows() {
  using platform::IntoRow;
  using W = Form12;
  return {
      {.kind = K::Label, ZEN_NAMED(W, lblL1), .left = 120, .top = 1950, .text = "L1"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 1920,
       .tab = 12,
       .rowNames = {"txtL1Deg", "Label2", "txtL1Min", "Label3", "cboL1"},
       .row = IntoRow(&W::txtL1Deg, &W::Label2, &W::txtL1Min, &W::Label3, &W::cboL1),
       .shape = LatitudeTo(84, "Range 0 to 84")},
      {.kind = K::Label, ZEN_NAMED(W, lblLo1), .left = 120, .top = 2310, .text = "Lo1"},
      {.kind = K::Longitude,
       .left = 600,
       .top = 2280,
       .tab = 15,
       .rowNames = {"txtLo1Deg", "Label5", "txtLo1Min", "Label6", "cboLo1"},
       .row = IntoRow(&W::txtLo1Deg, &W::Label5, &W::txtLo1Min, &W::Label6, &W::cboLo1)},
      {.kind = K::Label, ZEN_NAMED(W, lblL2), .left = 120, .top = 3870, .text = "L2"},
      {.kind = K::Latitude,
       .left = 720,
       .top = 3840,
       .tab = 18,
       .rowNames = {"txtL2Deg", "lblLDeg", "txtL2Min", "lblLMin", "cboL2"},
       .row = IntoRow(&W::txtL2Deg, &W::lblLDeg, &W::txtL2Min, &W::lblLMin, &W::cboL2),
       .shape = LatitudeTo(84, "Range 0 to 84")},
      {.kind = K::Label, ZEN_NAMED(W, lblLo2), .left = 120, .top = 4230, .text = "Lo2"},
      {.kind = K::Longitude,
       .left = 600,
       .top = 4200,
       .tab = 21,
       .rowNames = {"txtLo2Deg", "lblLoDeg", "txtLo2Min", "lblLoMin", "cboLo2"},
       .row = IntoRow(&W::txtLo2Deg, &W::lblLoDeg, &W::txtLo2Min, &W::lblLoMin, &W::cboLo2)},
  };
}

// The true course, and the ways of giving the distance (left) and the time (right) in their
// frame, "OR" in the gaps of the rule between the upper and the lower rows of boxes.
Layout CourseAndRunRows() {
  using namespace platform;
  return {
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblCourse),
       .left = 2760,
       .top = 1950,
       .text = "True Course"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtCourse),
       .left = 3720,
       .top = 1920,
       .width = 600,
       .text = "Range 0 to 359.9",
       .tab = 7,
       .config = QuantityField(5)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblCourseDeg), .left = 4335, .top = 1920, .text = "°"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblInitial),
       .left = 2880,
       .top = 2150,
       .text = "(Initial)"},

      {.kind = K::Shape,
       ZEN_NAMED(Form12, Shape1),
       .left = 2760,
       .top = 2295,
       .width = 5415,
       .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line2), .left = 4560, .top = 2295, .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line3), .left = 4680, .top = 2295, .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line4), .left = 2760, .top = 3038, .width = 720},
      {.kind = K::Line, ZEN_NAMED(Form12, Line6), .left = 3840, .top = 3038, .width = 2400},
      {.kind = K::Line, ZEN_NAMED(Form12, Line5), .left = 6600, .top = 3038, .width = 1575},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblor),
       .left = 3480,
       .top = 2933,
       .width = 360,
       .height = 210,
       .text = "OR"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblor2),
       .left = 6240,
       .top = 2933,
       .width = 360,
       .height = 210,
       .text = "OR"},

      {.kind = K::Label, ZEN_NAMED(Form12, lblLog1), .left = 2880, .top = 2370, .text = "Log1"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtLog1),
       .left = 3360,
       .top = 2340,
       .width = 720,
       .text = "Range 0 to 9999.9",
       .tab = 52,
       .config = QuantityField(6)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog1nm), .left = 4140, .top = 2370, .text = "nm"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog2), .left = 2880, .top = 2670, .text = "Log2"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtLog2),
       .left = 3360,
       .top = 2640,
       .width = 720,
       .text = "Range 0 to 9999.9",
       .tab = 53,
       .config = QuantityField(6)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog2nm), .left = 4140, .top = 2670, .text = "nm"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblDistance),
       .left = 2800,
       .top = 3180,
       .text = "Distance"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtDist),
       .left = 3480,
       .top = 3150,
       .width = 600,
       .text = "Range 0 to 10800",
       .tab = 8,
       .config = QuantityField(7)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblnm), .left = 4140, .top = 3180, .text = "nm"},

      {.kind = K::Label,
       ZEN_NAMED(Form12, lblTime1),
       .left = 5490,
       .top = 2370,
       .text = "Time1 (hhmm)"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTime1),
       .left = 6600,
       .top = 2340,
       .width = 600,
       .text = "Range 0000 to 2359",
       .tab = 54,
       .config = ClockTimeField(4)},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblTime2),
       .left = 5490,
       .top = 2670,
       .text = "Time2 (hhmm)"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTime2),
       .left = 6600,
       .top = 2640,
       .width = 600,
       .text = "Range 0000 to 2359",
       .tab = 55,
       .config = ClockTimeField(4)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblSpeed), .left = 4800, .top = 3180, .text = "Speed"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtSpeed),
       .left = 5280,
       .top = 3150,
       .width = 480,
       .text = "Range 0 to 99.9",
       .tab = 9,
       .config = QuantityField(4)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblkn), .left = 5800, .top = 3180, .text = "kn"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblTime), .left = 6240, .top = 3180, .text = "Run Time"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimeh),
       .left = 6960,
       .top = 3150,
       .width = 360,
       .text = "Range 0 to 99",
       .tab = 10,
       .config = WholeNumberField(2)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblh), .left = 7335, .top = 3180, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimem),
       .left = 7440,
       .top = 3150,
       .width = 480,
       .text = "Range 0 to 999 or 59",
       .tab = 11,
       .config = WholeNumberField(3)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblm), .left = 7935, .top = 3180, .text = "m"},
  };
}

// The prior fix at the place of the true course, composite sailing and the chosen mid-latitude
// for a CLS SAPS plot.
Layout PriorFixAndOptionRows() {
  using namespace platform;
  using W = Form12;
  const QStringList tens = {"00", "10", "20", "30", "40", "50"}, sides = {"N ", "S "};
  Layout midLatitude = {
      {.kind = K::Check,
       ZEN_NAMED(Form12, chkML),
       .left = 120,
       .top = 3480,
       .width = 3000,
       .text = "Use this mid-latitude for CLS SAPS plot",
       .tab = 35},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtMLDeg),
       .left = 3240,
       .top = 3450,
       .width = 360,
       .text = "Range 0 to 55",
       .tab = 36,
       .config = DegreesField(2, 55)},
      {.kind = K::Label, ZEN_NAMED(Form12, Label4), .left = 3615, .top = 3450, .text = "°"},
      {.kind = K::List,
       ZEN_NAMED(Form12, cboMLmin),
       .left = 3720,
       .top = 3450,
       .width = 600,
       .tab = 37,
       .items = tens},
      {.kind = K::Label, ZEN_NAMED(Form12, Label1), .left = 4335, .top = 3450, .text = "'"},
      {.kind = K::List,
       ZEN_NAMED(Form12, cboML),
       .left = 4440,
       .top = 3450,
       .width = 615,
       .tab = 38,
       .items = sides},
  };
  return platform::Joined({
      {{.kind = K::Check,
        ZEN_NAMED(Form12, chkDriftAngle),
        .left = 2745,
        .top = 1920,
        .width = 4700,
        .text = "Prior fix available for drift angle, CMG, SMG calculation",
        .tab = 45},
       {.kind = K::Label,
        ZEN_NAMED(Form12, Label14),
        .left = 2760,
        .top = 2190,
        .text = "Prior fix L"},
       {.kind = K::Latitude,
        .left = 3720,
        .top = 2160,
        .tab = 46,
        .rowNames = {"txtFix1LD", "Label13", "txtFix1LM", "Label12", "cboFix1L"},
        .row = IntoRow(&W::txtFix1LD, &W::Label13, &W::txtFix1LM, &W::Label12, &W::cboFix1L),
        .shape = LatitudeTo(89, "Range 0 to 89")},
       {.kind = K::Label,
        ZEN_NAMED(Form12, Label11),
        .left = 2760,
        .top = 2505,
        .text = "Prior fix Lo"},
       {.kind = K::Longitude,
        .left = 3600,
        .top = 2475,
        .tab = 49,
        .rowNames = {"txtFix1LoD", "Label10", "txtFix1LoM", "Label9", "cboFix1Lo"},
        .row = IntoRow(&W::txtFix1LoD, &W::Label10, &W::txtFix1LoM, &W::Label9, &W::cboFix1Lo),
        .shape = PositionSpec{.degrees = DegreesField(3, 180),
                              .degreesTip = "Range 0 to 180",
                              .hemispheres = {"W", "E"},
                              .degreesWidth = 480}},

       {.kind = K::Check,
        ZEN_NAMED(Form12, chkComposite),
        .left = 3000,
        .top = 2520,
        .width = 1800,
        .text = "Use Composite Sailing",
        .tab = 39},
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
                             .text = "Method 1",
                             .tab = 40},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMethod2),
                             .left = 90,
                             .top = 315,
                             .width = 840,
                             .text = "Method 2",
                             .tab = 41},
                        }),
      {{.kind = K::Label,
        ZEN_NAMED(Form12, lblLimLat),
        .left = 3000,
        .top = 3045,
        .text = "Latitude limit"},
       {.kind = K::Latitude,
        .left = 3960,
        .top = 3015,
        .tab = 42,
        .rowNames = {"txtL3Deg", "Label16", "txtL3Min", "Label15", "cboL3"},
        .row = IntoRow(&W::txtL3Deg, &W::Label16, &W::txtL3Min, &W::Label15, &W::cboL3),
        .shape = PositionSpec{.degrees = DegreesField(0, 89),
                              .degreesTip = "Range 1 to 89",
                              .minutes = MinutesField(0, 59.9),
                              .hemispheres = {"N", "S"},
                              .listWidth = 500}}},
      midLatitude,
  });
}

// The commands, the rule over the results and the bottom row; last, the captions of the DR
// position and the fix, which lie over the position captions in Set and Drift.
Layout CommandRows() {
  constexpr int kBottom = 6840, kHeight = 375;
  return {
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdCalculate),
       .left = 2760,
       .top = 4080,
       .width = 1560,
       .height = kHeight,
       .text = "&Calculate",
       .tab = 24},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdTraverse),
       .left = 4560,
       .top = 4080,
       .width = 3480,
       .height = kHeight,
       .text = "Calculate with \"Simplified &Traverse Table\"",
       .tab = 25},
      {.kind = K::Line, ZEN_NAMED(Form12, Line1), .left = 0, .top = 4560, .width = 8250},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdClearAll),
       .left = 120,
       .top = kBottom,
       .width = 1800,
       .height = kHeight,
       .text = "Clear &All",
       .tab = 26},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdPoints),
       .left = 2040,
       .top = kBottom,
       .width = 2760,
       .height = kHeight,
       .text = "&Points on Great Circle Route",
       .tab = 27},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdRhumbPoints),
       .left = 2040,
       .top = kBottom,
       .width = 2760,
       .height = kHeight,
       .text = "Points on &Rhumb Line",
       .tab = 28},
      {.kind = K::Button,
       ZEN_NAMED(Form12, cmdClearSwap),
       .left = 4920,
       .top = kBottom,
       .width = 3240,
       .height = kHeight,
       .text = "Clear But &Use L2, Lo2 For New L1, Lo1",
       .tab = 29},

      {.kind = K::Label, ZEN_NAMED(Form12, lblDRL), .left = 120, .top = 1950, .text = "DR L"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblDRLo), .left = 120, .top = 2310, .text = "DR Lo"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblFixL), .left = 120, .top = 3870, .text = "Fix L"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblFixLo), .left = 120, .top = 4230, .text = "Fix Lo"},
  };
}

}  // namespace

const platform::Layout &Form12::layout() {
  static const Layout table = platform::Joined(
      {SailingRows(), RouteRows(), CourseAndRunRows(), PriorFixAndOptionRows(), CommandRows()});
  return table;
}

void Form12::buildControls() {
  using namespace platform;
  surface_ = WindowSurface(this);
  BuildLayout(*this, layout());

  spreadSailings();
  grpSailing =
      Group(this, {optMidLat, optMercatorE, optMercatorS, optAccurateRhumb, optGreatCircle});
  grpRhumbFunction = Group(this, {optCD, optL2Lo2, optSD});
  grpGCFunction = Group(this, {optICD, optL2Lo2GC});
  grpMethod = Group(this, {optMethod1, optMethod2});

  // The DR and fix captions cover the position captions in Set and Drift.
  for (QLabel *l : {lblDRL, lblDRLo, lblFixL, lblFixLo}) SetBackColor(l, SystemColor(15));
  for (QLabel *l : {lblor, lblor2}) l->setAlignment(Qt::AlignCenter);
  followCaptions();

  // Design state.
  optMidLat->setChecked(true);
  optCD->setChecked(true);
  optICD->setChecked(true);
  cmdRhumbPoints->setEnabled(false);
  cmdPoints->setVisible(false);
  cmdPoints->setEnabled(false);
  cmdTraverse->setVisible(false);
  lblInitial->setVisible(false);
  chkDriftAngle->setVisible(false);
  ShowAll({Label14, Label13, Label12, Label11, Label10, Label9, txtFix1LD, txtFix1LM, txtFix1LoD,
           txtFix1LoM, cboFix1L, cboFix1Lo},
          false);
}

void Form12::spreadSailings() {
  // Each option as wide as its caption, the columns spread over the frame.
  const int mercator = std::max(optMercatorE->sizeHint().width(), optMercatorS->sizeHint().width());
  const int widths[] = {optMidLat->sizeHint().width(), mercator,
                        optAccurateRhumb->sizeHint().width(), optGreatCircle->sizeHint().width()};
  const int total = widths[0] + widths[1] + widths[2] + widths[3];
  // Where the captions are wider than the design's, the frame reaches toward the Print button,
  // then to the left as far as the frame below it.
  const int needed = total + 3 * 6 + tw(180);
  if (needed > Frame1->width()) {
    const int right = std::min(Frame1->x() + needed, cmdPrint->x() - 2);
    const int left = std::max(frameCalculate->x(), right - needed);
    Frame1->setGeometry(left, Frame1->y(), right - left, Frame1->height());
  }
  const int gap = std::max(2, (Frame1->width() - tw(180) - total) / 3);
  int x = tw(90);
  QRadioButton *const columns[][2] = {{optMidLat, nullptr},
                                      {optMercatorE, optMercatorS},
                                      {optAccurateRhumb, nullptr},
                                      {optGreatCircle, nullptr}};
  for (int k = 0; k < 4; ++k) {
    for (QRadioButton *o : columns[k])
      if (o) o->setGeometry(x, o->y(), widths[k], o->height());
    x += widths[k] + gap;
  }
}

void Form12::followCaptions() {
  // The method frame follows the composite check box's caption, the limit's boxes their caption.
  const int width = std::max(optMethod1->sizeHint().width(), optMethod2->sizeHint().width());
  for (QRadioButton *o : {optMethod1, optMethod2}) o->resize(width, o->height());
  Frame3->setGeometry(std::max(Frame3->x(), chkComposite->geometry().right() + 6), Frame3->y(),
                      std::max(Frame3->width(), width + tw(180)), Frame3->height());
  FollowCaption(lblLimLat, 5, {txtL3Deg, Label16, txtL3Min, Label15, cboL3});

  // The mid-latitude's check box as wide as its caption, its boxes after it.
  chkML->resize(chkML->sizeHint().width(), chkML->height());
  FollowCaption(chkML, 4, {txtMLDeg, Label4, cboMLmin, Label1, cboML});
}

// ---- The input boxes --------------------------------------------------------------------------

void Form12::configureBoxes() {
  using namespace platform;
  auto val = [](const QString &t) { return numtext::Val(S(t)); };

  // Latitudes: the bound follows the sailing; the minutes lock at the pole under Great Circle.
  for (InputBox *b : {txtL1Deg, txtL2Deg}) {
    b->config().outOfRange = [this, val](const QString &t) { return val(t) > LatitudeBound(); };
    b->config().keepFocus = b->config().outOfRange;
  }
  txtL1Deg->config().afterChange = [this] { LatitudeRules(txtL1Deg, txtL1Min, true); };
  txtL2Deg->config().afterChange = [this] { LatitudeRules(txtL2Deg, txtL2Min, false); };

  // Longitudes: 180 locks the minutes (emptied, except the prior fix's).
  auto longitude = [val](InputBox *deg, InputBox *min, bool empty) {
    deg->config().lock = {{min}, 180, empty};
    deg->config().outOfRange = [val, min](const QString &t) {
      const double v = val(t);
      return v > 180 || (v == 180 && min->value() != 0);
    };
    deg->config().keepFocus = Above(180);
  };
  longitude(txtLo1Deg, txtLo1Min, true);
  longitude(txtLo2Deg, txtLo2Min, true);
  longitude(txtFix1LoD, txtFix1LoM, false);

  txtFix1LD->config().afterChange = [this] {
    if (txtFix1LD->value() <= 89) txtFix1LM->setBackColor(NormalBackColor());
  };

  // The chosen mid-latitude: whole degrees to 55 with minutes up to 30 there.
  txtMLDeg->config().outOfRange = [this, val](const QString &t) {
    const double v = val(t);
    return v > 55 || (v == 55 && val(cboMLmin->currentText()) > 30);
  };
  txtMLDeg->config().afterChange = [this] {
    cboMLmin->setEnabled(txtMLDeg->value() <= 54);
    SetBackColor(cboMLmin, txtMLDeg->outOfRange() ? ErrorBackColor() : NormalBackColor());
  };

  // The latitude limit: 1 to 89, an empty box is not out of range.
  txtL3Deg->config().outOfRange = [val](const QString &t) {
    const double v = val(t);
    return v > 89 || (v < 1 && !t.isEmpty());
  };
  txtL3Deg->config().keepFocus = txtL3Deg->config().outOfRange;

  // Course, distance, logs, speed, run time and clock times.
  txtCourse->config().outOfRange = Above(359.9);
  txtCourse->config().keepFocus = Above(359.9);
  txtDist->config().outOfRange = Above(10800);
  txtSpeed->config().outOfRange = Above(99.9);
  txtSpeed->config().keepFocus = Above(99.9);
  for (InputBox *b : {txtLog1, txtLog2}) b->config().keepFocus = Above(9999.9);
  txtTimeh->config().baseColor = [this] { return txtTimeh->backColor(); };
  txtTimem->config().outOfRange = [this, val](const QString &t) {
    RunMinLimit = txtTimeh->value() != 0 ? 59 : 999;
    return val(t) > RunMinLimit;
  };

  txtDist->config().afterChange = [this] {
    Switch(HasText(txtDist), {txtSpeed, txtTimeh, txtTimem, txtLog1, txtLog2, txtTime1, txtTime2});
  };
  for (InputBox *log : {txtLog1, txtLog2}) {
    log->config().afterChange = [this, log] {
      const bool any = HasText(log);
      Switch(any, {txtSpeed, txtTimeh, txtTimem});
      Switch(false, {txtLog1, txtLog2});
      Switch(any, {txtTime1, txtTime2, txtDist});
      LogRangeTest(log);
    };
  }
  txtSpeed->config().afterChange = [this] {
    Switch(HasText(txtSpeed) || HasText(txtTime1) || HasText(txtTime2),
           {txtDist, txtLog1, txtLog2});
  };
  for (InputBox *clock : {txtTime1, txtTime2}) {
    clock->config().afterChange = [this] {
      Switch(HasText(txtSpeed) || HasText(txtTime1) || HasText(txtTime2),
             {txtDist, txtTimeh, txtTimem, txtLog1, txtLog2});
      if (!HasText(txtTime1) && !HasText(txtTime2)) Switch(false, {txtTimeh, txtTimem});
    };
  }
  for (InputBox *run : {txtTimeh, txtTimem}) {
    run->config().afterChange = [this, run] {
      Switch(HasText(txtSpeed) || HasText(txtTimeh) || HasText(txtTimem),
             {txtDist, txtLog1, txtLog2});
      Switch(HasText(txtTimeh) || HasText(txtTimem), {txtTime1, txtTime2});
      if (run == txtTimem) Switch(txtTimem->value() > 59, {txtTimeh});
    };
  }
}

void Form12::Switch(bool anyText, std::initializer_list<InputBox *> boxes) {
  for (InputBox *b : boxes) {
    b->setEnabled(!anyText);
    b->setBackColor(anyText ? platform::InactiveBackColor() : platform::NormalBackColor());
  }
}

void Form12::LogRangeTest(InputBox *box) {
  if (box->value() > 9999.9) {
    box->setBackColor(platform::ErrorBackColor());
    platform::MsgBox(QStringLiteral("Out of Range"));
  } else {
    box->setBackColor(platform::NormalBackColor());
  }
}

int Form12::LatitudeBound() const {
  if (optMidLat->isChecked()) return 84;
  if (optGreatCircle->isChecked()) return 90;
  return 89;
}

void Form12::LatitudeRules(InputBox *deg, InputBox *min, bool start) {
  const double v = deg->value();
  if (!optGreatCircle->isChecked()) {
    if (v <= LatitudeBound()) Unlock(min);
    return;
  }
  if (v != 90) {
    Unlock(min);
  } else {
    min->clear();
    Lock(min);
  }
  if (!start || !optL2Lo2GC->isChecked()) return;
  // From a pole the only great circles are the meridians: the initial course is forced.
  if (v == 90) {
    txtCourse->setText(platform::ListHemisphere(cboL1) == Hemisphere::S ? "0" : "180");
    Lock(txtCourse);
  } else {
    txtCourse->clear();
    Unlock(txtCourse);
  }
}

void Form12::txtL1Deg_Change() { txtL1Deg->Change(); }
void Form12::txtL2Deg_Change() { txtL2Deg->Change(); }

// ---- Handlers ---------------------------------------------------------------------------------

void Form12::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(
      optMidLat, [this] { optMidLat_Click(); }, QStringLiteral("Mid-latitude sailing"));
  OnClick(
      optMercatorE, [this] { optMercatorE_Click(); }, QStringLiteral("Mercator sailing"));
  OnClick(
      optMercatorS, [this] { optMercatorS_Click(); }, QStringLiteral("Mercator sailing"));
  OnClick(
      optAccurateRhumb, [this] { optAccurateRhumb_Click(); },
      QStringLiteral("Accurate rhumb-line sailing"));
  OnClick(
      optGreatCircle, [this] { optGreatCircle_Click(); }, QStringLiteral("Great-circle sailing"));
  OnClick(optL2Lo2, [this] { optL2Lo2_Click(); });
  OnClick(optCD, [this] { optCD_Click(); });
  OnClick(optSD, [this] { optSD_Click(); });
  OnClick(optICD, [this] { optICD_Click(); });
  OnClick(optL2Lo2GC, [this] { optL2Lo2GC_Click(); });
  OnClick(chkComposite, [this] { chkComposite_Click(); });
  OnClick(chkDriftAngle, [this] { chkDriftAngle_Click(); });
  OnClick(optMethod1, [this] { optMethod1_Click(); });
  OnClick(optMethod2, [this] { optMethod2_Click(); });
  OnClick(cboL1, [this] { cboL1_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("The sailing"));
  OnCommand(
      cmdTraverse, [this] { cmdTraverse_Click(); },
      QStringLiteral("The simplified traverse table"));
  OnCommand(cmdClearAll, [this] { cmdClearAll_Click(); });
  OnCommand(cmdClearSwap, [this] { cmdClearSwap_Click(); });
  OnCommand(cmdRhumbPoints, [this] { cmdRhumbPoints_Click(); });
  OnCommand(cmdPoints, [this] { cmdPoints_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form12::Form_Load() {
  ShowCompositeInputs(false);
  chkComposite->setVisible(false);
  frameCalculate->setVisible(true);
  frameCalculateGC->setVisible(false);
  ShowAll({optL2Lo2, optCD, optSD}, true);
  optCD->setChecked(true);
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2, cboFix1L, cboFix1Lo, cboML})
    c->setCurrentIndex(0);
  optCD_Click();
  cboL3->setCurrentIndex(0);
}

SailingsInputs Form12::Inputs() const {
  SailingsInputs in;
  in.sailing = optGreatCircle->isChecked()     ? Sailing::GreatCircle
               : optMercatorE->isChecked()     ? Sailing::MercatorE
               : optMercatorS->isChecked()     ? Sailing::MercatorS
               : optAccurateRhumb->isChecked() ? Sailing::AccurateRhumb
                                               : Sailing::MidLat;
  in.optL2Lo2 = optL2Lo2->isChecked();
  in.optCD = optCD->isChecked();
  in.optSD = optSD->isChecked();
  in.optICD = optICD->isChecked();
  in.optL2Lo2GC = optL2Lo2GC->isChecked();
  in.chkComposite = chkComposite->isChecked();
  in.optMethod1 = optMethod1->isChecked();
  in.optMethod2 = optMethod2->isChecked();
  in.chkDriftAngle = chkDriftAngle->isChecked();
  in.chkML = chkML->isChecked();
  in.txtL1Deg = S(txtL1Deg->text()), in.txtL1Min = S(txtL1Min->text());
  in.cboL1 = platform::ListHemisphere(cboL1);
  in.txtLo1Deg = S(txtLo1Deg->text()), in.txtLo1Min = S(txtLo1Min->text());
  in.cboLo1 = platform::ListHemisphere(cboLo1);
  in.txtL2Deg = S(txtL2Deg->text()), in.txtL2Min = S(txtL2Min->text());
  in.cboL2 = platform::ListHemisphere(cboL2);
  in.txtLo2Deg = S(txtLo2Deg->text()), in.txtLo2Min = S(txtLo2Min->text());
  in.cboLo2 = platform::ListHemisphere(cboLo2);
  in.txtCourse = S(txtCourse->text()), in.txtDist = S(txtDist->text());
  in.txtLog1 = S(txtLog1->text()), in.txtLog2 = S(txtLog2->text());
  in.txtSpeed = S(txtSpeed->text());
  in.txtTime1 = S(txtTime1->text()), in.txtTime2 = S(txtTime2->text());
  in.txtTimeh = S(txtTimeh->text()), in.txtTimem = S(txtTimem->text());
  in.txtMLDeg = S(txtMLDeg->text()), in.cboMLmin = S(cboMLmin->currentText());
  in.cboML = platform::ListHemisphere(cboML);
  in.txtFix1LD = S(txtFix1LD->text()), in.txtFix1LM = S(txtFix1LM->text());
  in.cboFix1L = platform::ListHemisphere(cboFix1L);
  in.txtFix1LoD = S(txtFix1LoD->text()), in.txtFix1LoM = S(txtFix1LoM->text());
  in.cboFix1Lo = platform::ListHemisphere(cboFix1Lo);
  in.txtL3Deg = S(txtL3Deg->text()), in.txtL3Min = S(txtL3Min->text());
  in.cboL3 = platform::ListHemisphere(cboL3);
  return in;
}

void PrintOn(platform::Surface &surface, const Printout &out) {
  for (const PrintoutStep &step : out.Steps()) surface.PrintPage(step.page);
}

void Form12::Perform(const Printout &out) {
  for (const PrintoutStep &step : out.Steps()) {
    switch (step.kind) {
      case PrintoutStep::Kind::Print: surface_->PrintPage(step.page); break;
      case PrintoutStep::Kind::Message: platform::MsgBox(Q(step.text)); break;
      case PrintoutStep::Kind::UntickComposite: chkComposite->setChecked(false); break;
    }
  }
}

void Form12::LatLong() {
  SailingsInputs in = Inputs();
  Printout out;
  sailings::LatLong(in, data_.State, out);
  Perform(out);
}

void Form12::ShowCompositeInputs(bool on) {
  ShowAll({Frame3, lblLimLat, txtL3Deg, Label16, cboL3, txtL3Min, Label15}, on);
}

void Form12::MethodsOff() {
  grpMethod->setExclusive(false);
  optMethod1->setChecked(false);
  optMethod2->setChecked(false);
  grpMethod->setExclusive(true);
}

void Form12::RecalculateWhenPositionsDiffer() {
  // The latitudes re-tested against the new sailing's bound: one "Out of Range" for the boxes
  // beyond it, and nothing computed from them.
  txtL1Deg_Change();
  if (txtL1Deg->outOfRange()) {
    const bool out = txtL2Deg->outOfRange();
    auto test = std::exchange(txtL2Deg->config().outOfRange, {});
    txtL2Deg_Change();
    txtL2Deg->config().outOfRange = std::move(test);
    if (out) txtL2Deg->setBackColor(platform::ErrorBackColor());
  } else {
    txtL2Deg_Change();
  }
  for (InputBox *b : {txtL1Deg, txtL2Deg}) {
    if (b->outOfRange()) {
      b->setFocus();
      return;
    }
  }
  LatLong();
  const SailingsState &s = data_.State;
  if (s.L1 != s.L2 || s.Lo1 != s.Lo2) cmdCalculate_Click();
}

// Selecting a rhumb-line sailing keeps the inputs and recalculates when the positions differ.
void Form12::RhumbSailingSelected(Sailing sailing) {
  const bool midLat = sailing == Sailing::MidLat;
  const QString tip = midLat ? QStringLiteral("Range 0 to 84") : QStringLiteral("Range 0 to 89");
  txtL1Deg->setToolTip(tip);
  txtL2Deg->setToolTip(tip);
  cmdRhumbPoints->setVisible(true);
  if (!midLat)
    cmdTraverse->setVisible(false);
  else if (optL2Lo2->isChecked())
    cmdTraverse->setVisible(true);

  chkComposite->setVisible(false);
  ShowCompositeInputs(false);
  MethodsOff();
  frameCalculate->setVisible(true);
  frameCalculateGC->setVisible(false);
  DropResults();

  FlagSailing = true;
  if (optL2Lo2->isChecked())
    optL2Lo2_Click();
  else if (optCD->isChecked())
    optCD_Click();
  else if (optSD->isChecked())
    optSD_Click();
  FlagSailing = false;

  ShowAll({optICD, lblInitial, optL2Lo2GC}, false);
  ShowAll({optL2Lo2, optCD, optSD}, true);
  ShowAll({chkML, txtMLDeg, Label4, cboMLmin, Label1, cboML}, midLat);
  cmdPoints->setVisible(false);
  RecalculateWhenPositionsDiffer();
}

void Form12::optMidLat_Click() { RhumbSailingSelected(Sailing::MidLat); }
void Form12::optMercatorE_Click() { RhumbSailingSelected(Sailing::MercatorE); }
void Form12::optMercatorS_Click() { RhumbSailingSelected(Sailing::MercatorS); }
void Form12::optAccurateRhumb_Click() { RhumbSailingSelected(Sailing::AccurateRhumb); }

void Form12::optGreatCircle_Click() {
  cmdTraverse->setVisible(false);
  txtL1Deg->setToolTip(QStringLiteral("Range 0 to 90"));
  txtL2Deg->setToolTip(QStringLiteral("Range 0 to 90"));
  cmdRhumbPoints->setVisible(false);
  chkComposite->setChecked(false);
  if (optICD->isChecked()) chkComposite->setVisible(true);
  chkDriftAngle->setVisible(false);
  frameCalculate->setVisible(false);
  frameCalculateGC->setVisible(true);
  DropResults();

  FlagSailing = true;
  if (optL2Lo2GC->isChecked())
    optL2Lo2GC_Click();
  else if (optICD->isChecked())
    optICD_Click();
  FlagSailing = false;

  cmdPoints->setVisible(true);
  ShowAll({optL2Lo2, optCD, optSD}, false);
  ShowAll({optL2Lo2GC, optICD}, true);
  surface_->Cls();
  cmdClearSwap->setVisible(true);
  ShowAll({chkML, txtMLDeg, Label4, cboMLmin, Label1, cboML}, false);
  RecalculateWhenPositionsDiffer();
}

void Form12::optL2Lo2_Click() {
  if (optMidLat->isChecked()) cmdTraverse->setVisible(true);
  FunctionSelected(kDestination);
}
void Form12::optCD_Click() {
  cmdTraverse->setVisible(false);
  FunctionSelected(kCourseDistance);
}
void Form12::optSD_Click() {
  cmdTraverse->setVisible(false);
  FunctionSelected(kSetDrift);
}
void Form12::optICD_Click() {
  if (optGreatCircle->isChecked()) chkComposite->setVisible(true);
  FunctionSelected(kInitialCourse);
}
void Form12::optL2Lo2GC_Click() {
  chkComposite->setVisible(false);
  ShowCompositeInputs(false);
  MethodsOff();
  FunctionSelected(kDestinationGC);
}

// What each function shows and hides; a function chosen by the student empties every input.
void Form12::FunctionSelected(int function) {
  DropResults();
  if (!FlagSailing) cmdClearAll_Click();

  auto in = [function](std::initializer_list<int> functions) {
    return std::find(functions.begin(), functions.end(), function) != functions.end();
  };
  ShowAll({lblL2, txtL2Deg, lblLDeg, txtL2Min, lblLMin, cboL2, lblLo2, txtLo2Deg, lblLoDeg,
           txtLo2Min, lblLoMin, cboLo2},
          in({kCourseDistance, kSetDrift, kInitialCourse}));
  ShowAll({lblCourse, txtCourse, lblCourseDeg}, in({kDestination, kDestinationGC}));
  if (function == kInitialCourse) lblInitial->setVisible(false);
  if (function == kDestinationGC) lblInitial->setVisible(true);
  ShowAll({lblDistance, txtDist, lblnm}, in({kDestination, kDestinationGC}));
  lblor->setVisible(function == kDestination);
  ShowAll({lblSpeed, txtSpeed, lblkn}, function == kDestination);
  ShowAll({lblTime, txtTimeh, lblh, txtTimem, lblm}, in({kDestination, kSetDrift}));
  // The rule of the time side has its gap under both functions: clock times OR run time.
  lblor2->setVisible(in({kDestination, kSetDrift}));
  ShowAll({lblLog1, lblLog2, lblLog1nm, lblLog2nm, txtLog1, txtLog2}, function == kDestination);
  ShowAll({lblTime1, lblTime2, txtTime1, txtTime2}, in({kDestination, kSetDrift}));
  ShowAll({Shape1, Line2, Line3, Line4, Line6}, function == kDestination);
  Line5->setVisible(in({kDestination, kSetDrift}));
  ShowAll({lblDRL, lblDRLo, lblFixL, lblFixLo}, function == kSetDrift);
  cmdClearSwap->setVisible(function != kSetDrift);

  const std::initializer_list<QWidget *> priorFix = {Label14,    Label13,    Label12,   Label11,
                                                     Label10,    Label9,     txtFix1LD, txtFix1LM,
                                                     txtFix1LoD, txtFix1LoM, cboFix1L,  cboFix1Lo};
  if (in({kDestination, kInitialCourse})) {
    ShowAll(priorFix, false);
    for (InputBox *b : {txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM}) b->clear();
  }
  if (function == kSetDrift) {
    chkDriftAngle->setVisible(true);
  } else {
    chkDriftAngle->setVisible(false);
    chkDriftAngle->setChecked(false);  // hides and empties the prior fix when it was ticked
  }
}

void Form12::chkComposite_Click() {
  const bool on = chkComposite->isChecked();
  ShowCompositeInputs(on);
  cmdPoints->setText(on ? QStringLiteral("&Points on Composite Route")
                        : QStringLiteral("&Points on Great Circle Route"));
  if (!on) ClearGCPointWindow();
}

void Form12::optMethod1_Click() {
  if (txtL3Deg->text().isEmpty())
    platform::MsgBox(QString::fromUtf8(kMsgEnterLimit));
  else
    ClearGCPointWindow();
}
void Form12::optMethod2_Click() { optMethod1_Click(); }

void Form12::chkDriftAngle_Click() {
  const bool on = chkDriftAngle->isChecked();
  ShowAll({Label14, Label13, Label12, Label11, Label10, Label9, txtFix1LD, txtFix1LM, txtFix1LoD,
           txtFix1LoM, cboFix1L, cboFix1Lo},
          on);
  if (!on)
    for (InputBox *b : {txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM}) b->clear();
}

void Form12::cboL1_Click() { txtL1Deg_Change(); }

// ---- Route-point windows ----------------------------------------------------------------------

// A point window that is not open has nothing printed and its boxes are empty when it opens.
void Form12::ClearGCPointWindow() {
  if (auto *points = platform::IfOpen<frmPointsOnGCR>()) points->ClearList(false);
}

void Form12::cmdRhumbPoints_Click() {
  if (!optGreatCircle->isChecked()) cmdRhumbPoints->setVisible(true);
  if (!data_.LastRoute) return;
  if (platform::Registered<frmPointsOnRhumb>())
    platform::Show<frmPointsOnRhumb>().SetRoute(data_.LastRoute);
  cmdRhumbPoints->setEnabled(false);
}

void Form12::RhumbPointsShown() { cmdRhumbPoints->setEnabled(false); }

void Form12::cmdPoints_Click() {
  auto &w = platform::Open<frmPointsOnGCR>();
  w.SetRoute(data_.LastRoute);
  // The list is shown as far as it was made when a fault ends it (the guard reports it).
  auto finish = [&] {
    platform::Show<frmPointsOnGCR>();
    cmdPoints->setEnabled(false);
  };
  try {
    w.ListRoute();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void Form12::DropResults() {
  resultSailing->drop();
  resultTraverse->drop();
  data_.LastRoute.reset();
  surface_->Cls();
}

// ---- Calculate --------------------------------------------------------------------------------

void Form12::cmdCalculate_Click() {
  resultSailing->begin();
  resultTraverse->drop();
  SailingsInputs in = Inputs();
  Printout out;
  Calculate(in, data_.State, out);
  Perform(out);
  const SailingsState &s = data_.State;
  if (s.FlagML) {
    // Refused: nothing stands and no route is handed on.
    txtMLDeg->setFocus();
    return;
  }

  // The route this run printed, or none: an open point window of the sailing works on it.
  data_.LastRoute = PrintedRoute(in, s);
  if (in.Rhumb()) {
    if (auto *points = platform::IfOpen<frmPointsOnRhumb>()) {
      points->ClearPoint();
      points->SetRoute(data_.LastRoute);
    }
  } else if (auto *points = platform::IfOpen<frmPointsOnGCR>()) {
    points->ClearList(true);
    points->SetRoute(data_.LastRoute);
  }
  gcListable_ = GCRouteListable();
  resultSailing->shown();
  // A distance the box refuses computed nothing: the student mends it there.
  if (DistanceRefused(in)) txtDist->setFocus();
}

bool Form12::GCRouteListable() const {
  const SailingsState &s = data_.State;
  const bool pole = s.L1 == 90 || s.L1 == -90 || s.L2 == 90 || s.L2 == -90;
  const bool gcInitial = optGreatCircle->isChecked() && optICD->isChecked();
  const bool sameMeridian = s.Lo1 == s.Lo2 || (std::fabs(s.Lo1) == 180 && std::fabs(s.Lo2) == 180);
  const bool opposite =
      std::fabs(s.Lo1) + std::fabs(s.Lo2) == 180 && numtext::Sgn(s.Lo1) != numtext::Sgn(s.Lo2);
  if (pole || (gcInitial && (sameMeridian || opposite))) return false;
  const double course = txtCourse->value();
  return !(optGreatCircle->isChecked() && optL2Lo2GC->isChecked() &&
           (course == 0 || course == 180));
}

void Form12::cmdTraverse_Click() {
  resultTraverse->begin();
  const SailingsInputs in = Inputs();
  Printout out;
  Traverse(in, data_.State, out);
  Perform(out);
  resultTraverse->shown();
  if (DistanceRefused(in)) txtDist->setFocus();
}

// ---- Clearing ---------------------------------------------------------------------------------

void Form12::cmdClearAll_Click() {
  DropResults();
  for (InputBox *b :
       {txtL1Deg, txtL1Min, txtLo1Deg, txtLo1Min, txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min})
    b->clear();
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2}) c->setCurrentIndex(0);
  for (InputBox *b : {txtCourse, txtDist, txtSpeed, txtTimeh, txtTimem, txtMLDeg}) b->clear();
  cboMLmin->setCurrentIndex(-1);
  platform::SelectListText(cboML, QStringLiteral("N "));
  chkML->setChecked(false);
  for (InputBox *b :
       {txtLog1, txtLog2, txtTime1, txtTime2, txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM})
    b->clear();
  platform::SelectListText(cboL3, QStringLiteral("N"));
  txtL3Deg->clear();
  txtL3Min->clear();
  chkComposite->setChecked(false);
  MethodsOff();
}

void Form12::cmdClearSwap_Click() {
  DropResults();
  const SailingsState &s = data_.State;
  const bool destination =
      optGreatCircle->isChecked() ? optL2Lo2GC->isChecked() : optL2Lo2->isChecked();
  const bool typed = optGreatCircle->isChecked() ? optICD->isChecked() : optCD->isChecked();
  if (destination) {
    // The destination as last printed becomes the start.
    txtL1Deg->setText(Q(numtext::Format(s.L2Deg, "#0")));
    txtL1Min->setText(Q(numtext::Format(s.L2Min, "00.0")));
    txtLo1Deg->setText(Q(numtext::Format(s.Lo2Deg, "##0")));
    txtLo1Min->setText(Q(numtext::Format(s.Lo2Min, "00.0")));
    platform::SelectListText(cboL1, s.L2South ? QStringLiteral("S ") : QStringLiteral("N "));
    platform::SelectListText(cboLo1, s.Lo2East ? QStringLiteral("E ") : QStringLiteral("W "));
  } else if (typed) {
    txtL1Deg->setText(txtL2Deg->text());
    txtL1Min->setText(txtL2Min->text());
    txtLo1Deg->setText(txtLo2Deg->text());
    txtLo1Min->setText(txtLo2Min->text());
    platform::SelectListText(cboL1, cboL2->currentText());
    platform::SelectListText(cboLo1, cboLo2->currentText());
  }
  for (InputBox *b : {txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min, txtCourse, txtDist, txtSpeed,
                      txtTime1, txtTime2, txtTimeh, txtTimem, txtLog1, txtLog2})
    b->clear();
  if (!chkML->isChecked()) {
    txtMLDeg->clear();
    cboMLmin->setCurrentIndex(-1);
    platform::SelectListText(cboML, QStringLiteral("N "));
    chkML->setChecked(false);
  }
}

void Form12::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sailings
