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

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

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

// The rows of several tables, one after the other.
Layout Join(std::initializer_list<Layout> parts) {
  Layout rows;
  for (const Layout &part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// The rows, each standing in the frame `frame`.
Layout Inside(const platform::FrameOf &frame, Layout rows) {
  for (platform::Control &row : rows) row.frame = frame;
  return rows;
}

// A standard longitude row (build.h) at (left, top), named `names` and written to `into`; its
// boxes and list take the stops `tab` to `tab` + 2.
platform::Control LongitudeAt(int left, int top, int tab, const platform::PositionNames &names,
                              platform::RowWriter into) {
  platform::Control row{K::Longitude, "", left, top, 0, 0, nullptr, {}, tab};
  row.rowNames = names;
  row.row = std::move(into);
  return row;
}

// What a position row of the window holds: whole degrees (`tip` their range) in a box
// `degreesWidth` wide, minutes below 60 in a 480-twip box and the two sides in a list.
struct RowSpec {
  platform::FieldConfig degrees;
  const char *tip;
  platform::FieldConfig minutes;
  int degreesWidth, listWidth;
  QStringList sides;
};

RowSpec LatitudeTo(int bound, const char *tip) {
  using namespace platform;
  return {DegreesField(2, bound), tip, MinutesField(4, 59.9), 360, 615, {"N ", "S "}};
}

// The window's members of a position row's controls, left to right.
struct RowMembers {
  InputBox *Form12::*degrees;
  QLabel *Form12::*degreeSign;
  InputBox *Form12::*minutes;
  QLabel *Form12::*minuteSign;
  QComboBox *Form12::*hemisphere;
};

// A position row on one line at `top`, as Position (build.h) lays it out: the degrees box at
// `left`, each sign 15 twips after its box, the minutes box and the list 120 twips after the box
// before them. The boxes and the list take the stops `tab` to `tab` + 2.
Layout PositionRows(const platform::PositionNames &names, const RowMembers &into,
                    const RowSpec &spec, int left, int top, int tab) {
  const int degrees = spec.degreesWidth, minutes = left + degrees + 120;
  Layout rows = {
      {K::Box, names.degrees, left, top, degrees, 0, spec.tip, Into(into.degrees), tab,
       spec.degrees},
      {K::Label, names.degreeSign, left + degrees + 15, top, 0, 0, "°", Into(into.degreeSign)},
      {K::Box, names.minutes, minutes, top, 480, 0, "Range 0 to 59.9", Into(into.minutes), tab + 1,
       spec.minutes},
      {K::Label, names.minuteSign, minutes + 495, top, 0, 0, "'", Into(into.minuteSign)},
      {K::List, names.hemisphere, minutes + 600, top, spec.listWidth, 0, nullptr,
       Into(into.hemisphere), tab + 2},
  };
  rows.back().items = spec.sides;
  return rows;
}

// The sailing, the Print button and the functions of the rhumb-line sailings and of the great
// circle, in two frames at one place.
Layout SailingRows() {
  return Join({
      {{K::Frame, "Frame1", 720, 240, 6855, 840, "Select Sailing", Into(&Form12::Frame1)}},
      Inside(In(&Form12::Frame1),
             {
                 {K::Option, "optMidLat", 120, 450, 1200, 0, "Mid-Latitude",
                  Into(&Form12::optMidLat), 1},
                 {K::Option, "optMercatorE", 1380, 330, 2700, 0, "Mercator (WGS72 ellipsoid)",
                  Into(&Form12::optMercatorE), 2},
                 {K::Option, "optMercatorS", 1380, 570, 2700, 0, "Mercator (Clarke 1866 spheroid)",
                  Into(&Form12::optMercatorS), 3},
                 {K::Option, "optAccurateRhumb", 4140, 450, 1620, 0, "  Accurate Rhumb Line",
                  Into(&Form12::optAccurateRhumb), 4},
                 {K::Option, "optGreatCircle", 5760, 450, 1050, 0, "Great Circle",
                  Into(&Form12::optGreatCircle), 5},
             }),
      {{K::PrintButton, "cmdPrint", 7920, 0, 0, 0, nullptr, Into(&Form12::cmdPrint), 6},
       {K::Frame, "frameCalculate", 480, 1200, 7335, 600, "Calculate",
        Into(&Form12::frameCalculate)}},
      Inside(
          In(&Form12::frameCalculate),
          {
              {K::Option, "optCD", 240, 330, 2100, 0, "Course and Distance", Into(&Form12::optCD),
               30},
              {K::Option, "optL2Lo2", 2640, 330, 2100, 0, "Destination L and Lo",
               Into(&Form12::optL2Lo2), 31},
              {K::Option, "optSD", 5040, 330, 1600, 0, "Set and Drift", Into(&Form12::optSD), 32},
          }),
      {{K::Frame, "frameCalculateGC", 480, 1200, 7335, 600, "Calculate",
        Into(&Form12::frameCalculateGC)}},
      Inside(In(&Form12::frameCalculateGC),
             {
                 {K::Option, "optICD", 240, 330, 2500, 0, "Initial Course and Distance",
                  Into(&Form12::optICD), 33},
                 {K::Option, "optL2Lo2GC", 2880, 330, 2100, 0, "Destination L and Lo",
                  Into(&Form12::optL2Lo2GC), 34},
             }),
  });
}

// The start position and the second position; a latitude to 84 as Mid-Latitude opens.
Layout RouteRows() {
  using platform::IntoRow;
  const RowSpec latitude = LatitudeTo(84, "Range 0 to 84");
  return Join({
      {{K::Label, "lblL1", 120, 1950, 0, 0, "L1", Into(&Form12::lblL1)}},
      PositionRows(
          {"txtL1Deg", "Label2", "txtL1Min", "Label3", "cboL1"},
          {&Form12::txtL1Deg, &Form12::Label2, &Form12::txtL1Min, &Form12::Label3, &Form12::cboL1},
          latitude, 720, 1920, 12),
      {{K::Label, "lblLo1", 120, 2310, 0, 0, "Lo1", Into(&Form12::lblLo1)},
       LongitudeAt(600, 2280, 15, {"txtLo1Deg", "Label5", "txtLo1Min", "Label6", "cboLo1"},
                   IntoRow(&Form12::txtLo1Deg, &Form12::Label5, &Form12::txtLo1Min, &Form12::Label6,
                           &Form12::cboLo1)),
       {K::Label, "lblL2", 120, 3870, 0, 0, "L2", Into(&Form12::lblL2)}},
      PositionRows({"txtL2Deg", "lblLDeg", "txtL2Min", "lblLMin", "cboL2"},
                   {&Form12::txtL2Deg, &Form12::lblLDeg, &Form12::txtL2Min, &Form12::lblLMin,
                    &Form12::cboL2},
                   latitude, 720, 3840, 18),
      {{K::Label, "lblLo2", 120, 4230, 0, 0, "Lo2", Into(&Form12::lblLo2)},
       LongitudeAt(600, 4200, 21, {"txtLo2Deg", "lblLoDeg", "txtLo2Min", "lblLoMin", "cboLo2"},
                   IntoRow(&Form12::txtLo2Deg, &Form12::lblLoDeg, &Form12::txtLo2Min,
                           &Form12::lblLoMin, &Form12::cboLo2))},
  });
}

// The true course, and the ways of giving the distance (left) and the time (right) in their
// frame, "OR" in the gaps of the rule between the upper and the lower rows of boxes.
Layout CourseAndRunRows() {
  using namespace platform;
  return {
      {K::Label, "lblCourse", 2760, 1950, 0, 0, "True Course", Into(&Form12::lblCourse)},
      {K::Box, "txtCourse", 3720, 1920, 600, 0, "Range 0 to 359.9", Into(&Form12::txtCourse), 7,
       QuantityField(5)},
      {K::Label, "lblCourseDeg", 4335, 1920, 0, 0, "°", Into(&Form12::lblCourseDeg)},
      {K::Label, "lblInitial", 2880, 2150, 0, 0, "(Initial)", Into(&Form12::lblInitial)},

      {K::Shape, "Shape1", 2760, 2295, 5415, 1155, nullptr, Into(&Form12::Shape1)},
      {K::Line, "Line2", 4560, 2295, 0, 1155, nullptr, Into(&Form12::Line2)},
      {K::Line, "Line3", 4680, 2295, 0, 1155, nullptr, Into(&Form12::Line3)},
      {K::Line, "Line4", 2760, 3038, 720, 0, nullptr, Into(&Form12::Line4)},
      {K::Line, "Line6", 3840, 3038, 2400, 0, nullptr, Into(&Form12::Line6)},
      {K::Line, "Line5", 6600, 3038, 1575, 0, nullptr, Into(&Form12::Line5)},
      {K::Label, "lblor", 3480, 2933, 360, 210, "OR", Into(&Form12::lblor)},
      {K::Label, "lblor2", 6240, 2933, 360, 210, "OR", Into(&Form12::lblor2)},

      {K::Label, "lblLog1", 2880, 2370, 0, 0, "Log1", Into(&Form12::lblLog1)},
      {K::Box, "txtLog1", 3360, 2340, 720, 0, "Range 0 to 9999.9", Into(&Form12::txtLog1), 52,
       QuantityField(6)},
      {K::Label, "lblLog1nm", 4140, 2370, 0, 0, "nm", Into(&Form12::lblLog1nm)},
      {K::Label, "lblLog2", 2880, 2670, 0, 0, "Log2", Into(&Form12::lblLog2)},
      {K::Box, "txtLog2", 3360, 2640, 720, 0, "Range 0 to 9999.9", Into(&Form12::txtLog2), 53,
       QuantityField(6)},
      {K::Label, "lblLog2nm", 4140, 2670, 0, 0, "nm", Into(&Form12::lblLog2nm)},
      {K::Label, "lblDistance", 2800, 3180, 0, 0, "Distance", Into(&Form12::lblDistance)},
      {K::Box, "txtDist", 3480, 3150, 600, 0, "Range 0 to 10800", Into(&Form12::txtDist), 8,
       QuantityField(7)},
      {K::Label, "lblnm", 4140, 3180, 0, 0, "nm", Into(&Form12::lblnm)},

      {K::Label, "lblTime1", 5490, 2370, 0, 0, "Time1 (hhmm)", Into(&Form12::lblTime1)},
      {K::Box, "txtTime1", 6600, 2340, 600, 0, "Range 0000 to 2359", Into(&Form12::txtTime1), 54,
       ClockTimeField(4)},
      {K::Label, "lblTime2", 5490, 2670, 0, 0, "Time2 (hhmm)", Into(&Form12::lblTime2)},
      {K::Box, "txtTime2", 6600, 2640, 600, 0, "Range 0000 to 2359", Into(&Form12::txtTime2), 55,
       ClockTimeField(4)},
      {K::Label, "lblSpeed", 4800, 3180, 0, 0, "Speed", Into(&Form12::lblSpeed)},
      {K::Box, "txtSpeed", 5280, 3150, 480, 0, "Range 0 to 99.9", Into(&Form12::txtSpeed), 9,
       QuantityField(4)},
      {K::Label, "lblkn", 5800, 3180, 0, 0, "kn", Into(&Form12::lblkn)},
      {K::Label, "lblTime", 6240, 3180, 0, 0, "Run Time", Into(&Form12::lblTime)},
      {K::Box, "txtTimeh", 6960, 3150, 360, 0, "Range 0 to 99", Into(&Form12::txtTimeh), 10,
       WholeNumberField(2)},
      {K::Label, "lblh", 7335, 3180, 0, 0, "h", Into(&Form12::lblh)},
      {K::Box, "txtTimem", 7440, 3150, 480, 0, "Range 0 to 999 or 59", Into(&Form12::txtTimem), 11,
       WholeNumberField(3)},
      {K::Label, "lblm", 7935, 3180, 0, 0, "m", Into(&Form12::lblm)},
  };
}

// The prior fix at the place of the true course, composite sailing and the chosen mid-latitude
// for a CLS SAPS plot.
Layout PriorFixAndOptionRows() {
  using namespace platform;
  const QStringList tens = {"00", "10", "20", "30", "40", "50"}, sides = {"N ", "S "};
  Layout midLatitude = {
      {K::Check, "chkML", 120, 3480, 3000, 0, "Use this mid-latitude for CLS SAPS plot",
       Into(&Form12::chkML), 35},
      {K::Box, "txtMLDeg", 3240, 3450, 360, 0, "Range 0 to 55", Into(&Form12::txtMLDeg), 36,
       DegreesField(2, 55)},
      {K::Label, "Label4", 3615, 3450, 0, 0, "°", Into(&Form12::Label4)},
      {K::List, "cboMLmin", 3720, 3450, 600, 0, nullptr, Into(&Form12::cboMLmin), 37, {}, tens},
      {K::Label, "Label1", 4335, 3450, 0, 0, "'", Into(&Form12::Label1)},
      {K::List, "cboML", 4440, 3450, 615, 0, nullptr, Into(&Form12::cboML), 38, {}, sides},
  };
  return Join({
      {{K::Check, "chkDriftAngle", 2745, 1920, 4700, 0,
        "Prior fix available for drift angle, CMG, SMG calculation", Into(&Form12::chkDriftAngle),
        45},
       {K::Label, "Label14", 2760, 2190, 0, 0, "Prior fix L", Into(&Form12::Label14)}},
      PositionRows({"txtFix1LD", "Label13", "txtFix1LM", "Label12", "cboFix1L"},
                   {&Form12::txtFix1LD, &Form12::Label13, &Form12::txtFix1LM, &Form12::Label12,
                    &Form12::cboFix1L},
                   LatitudeTo(89, "Range 0 to 89"), 3720, 2160, 46),
      {{K::Label, "Label11", 2760, 2505, 0, 0, "Prior fix Lo", Into(&Form12::Label11)}},
      PositionRows(
          {"txtFix1LoD", "Label10", "txtFix1LoM", "Label9", "cboFix1Lo"},
          {&Form12::txtFix1LoD, &Form12::Label10, &Form12::txtFix1LoM, &Form12::Label9,
           &Form12::cboFix1Lo},
          {DegreesField(3, 180), "Range 0 to 180", MinutesField(4, 59.9), 480, 615, {"W", "E"}},
          3600, 2475, 49),

      {{K::Check, "chkComposite", 3000, 2520, 1800, 0, "Use Composite Sailing",
        Into(&Form12::chkComposite), 39},
       {K::Frame, "Frame3", 4800, 2385, 975, 600, nullptr, Into(&Form12::Frame3)}},
      Inside(
          In(&Form12::Frame3),
          {
              {K::Option, "optMethod1", 90, 75, 840, 0, "Method 1", Into(&Form12::optMethod1), 40},
              {K::Option, "optMethod2", 90, 315, 840, 0, "Method 2", Into(&Form12::optMethod2), 41},
          }),
      {{K::Label, "lblLimLat", 3000, 3045, 0, 0, "Latitude limit", Into(&Form12::lblLimLat)}},
      PositionRows(
          {"txtL3Deg", "Label16", "txtL3Min", "Label15", "cboL3"},
          {&Form12::txtL3Deg, &Form12::Label16, &Form12::txtL3Min, &Form12::Label15,
           &Form12::cboL3},
          {DegreesField(0, 89), "Range 1 to 89", MinutesField(0, 59.9), 360, 500, {"N", "S"}}, 3960,
          3015, 42),
      midLatitude,
  });
}

// The commands, the rule over the results and the bottom row; last, the captions of the DR
// position and the fix, which lie over the position captions in Set and Drift.
Layout CommandRows() {
  constexpr int kBottom = 6840, kHeight = 375;
  return {
      {K::Button, "cmdCalculate", 2760, 4080, 1560, kHeight, "&Calculate",
       Into(&Form12::cmdCalculate), 24},
      {K::Button, "cmdTraverse", 4560, 4080, 3480, kHeight,
       "Calculate with \"Simplified &Traverse Table\"", Into(&Form12::cmdTraverse), 25},
      {K::Line, "Line1", 0, 4560, 8250, 0, nullptr, Into(&Form12::Line1)},
      {K::Button, "cmdClearAll", 120, kBottom, 1800, kHeight, "Clear &All",
       Into(&Form12::cmdClearAll), 26},
      {K::Button, "cmdPoints", 2040, kBottom, 2760, kHeight, "&Points on Great Circle Route",
       Into(&Form12::cmdPoints), 27},
      {K::Button, "cmdRhumbPoints", 2040, kBottom, 2760, kHeight, "Points on &Rhumb Line",
       Into(&Form12::cmdRhumbPoints), 28},
      {K::Button, "cmdClearSwap", 4920, kBottom, 3240, kHeight,
       "Clear But &Use L2, Lo2 For New L1, Lo1", Into(&Form12::cmdClearSwap), 29},

      {K::Label, "lblDRL", 120, 1950, 0, 0, "DR L", Into(&Form12::lblDRL)},
      {K::Label, "lblDRLo", 120, 2310, 0, 0, "DR Lo", Into(&Form12::lblDRLo)},
      {K::Label, "lblFixL", 120, 3870, 0, 0, "Fix L", Into(&Form12::lblFixL)},
      {K::Label, "lblFixLo", 120, 4230, 0, 0, "Fix Lo", Into(&Form12::lblFixLo)},
  };
}

}  // namespace

const platform::Layout &Form12::layout() {
  static const Layout table = Join(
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
