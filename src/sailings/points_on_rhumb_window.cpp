#include "sailings/points_on_rhumb_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/center.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "platform/window/result.h"
#include "sailings/core/rhumb_points.h"
#include "sailings/print_on.h"
#include "sailings/rhumb_points_user.h"

namespace sailings {

namespace {

// A position row of the point: its signs 10 twips after their boxes and wider than the signs, its
// list narrower and taller than a standard row's and starting 15 twips above the boxes. The
// degrees lock the minutes at their maximum (buildControls).
platform::PositionSpec PointShape(platform::FieldConfig degrees, QStringList sides,
                                  int degreesWidth) {
  return {.degrees = std::move(degrees),
          .hemispheres = std::move(sides),
          .degreesWidth = degreesWidth,
          .listWidth = 555,
          .listHeight = 315,
          .signGap = 10,
          .degreeSignWidth = 120,
          .minuteSignWidth = 90,
          .listTop = -15};
}

}  // namespace

const platform::Layout &frmPointsOnRhumb::layout() {
  using namespace platform;
  using K = Kind;
  using W = frmPointsOnRhumb;
  static const Layout table = {
      {.kind = K::Label,
       ZEN_NAMED(W, Label1),
       .left = 120,
       .top = 90,
       .width = 4080,
       .height = 435,
       .text = "Enter a latitude and/or a longitude on the rhumb line.  The corresponding "
               "longitude and/or latitude will be calculated."},

      {.kind = K::Label,
       ZEN_NAMED(W, lblLatitude),
       .left = 360,
       .top = 840,
       .width = 1200,
       .height = 225,
       .text = "Latitude"},
      {.kind = K::Latitude,
       .left = 120,
       .top = 1080,
       .tab = 1,
       ZEN_ROW(W, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL),
       .shape = PointShape(DegreesField(2, 90), {"N ", "S "}, 360)},
      {.kind = K::Label,
       ZEN_NAMED(W, lblLongitude),
       .left = 2640,
       .top = 840,
       .width = 1200,
       .height = 225,
       .text = "Longitude"},
      {.kind = K::Longitude,
       .left = 2280,
       .top = 1080,
       .tab = 4,
       ZEN_ROW(W, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo),
       .shape = PointShape(DegreesField(3, 180), {"W ", "E "}, 480)},

      // Print stops before Calculate and Clear, after the boxes and lists. Clear stands below
      // the five lines the answers may take (headings, answers, a line for each of the two
      // values typed that has no answer, the warning).
      {.kind = K::Button,
       ZEN_NAMED(W, cmdCalculate),
       .left = 1710,
       .top = 1500,
       .width = 1155,
       .height = 345,
       .text = "&Calculate",
       .tab = 8},
      {.kind = K::Button,
       ZEN_NAMED(W, cmdClear),
       .left = 1710,
       .top = 3090,
       .width = 1155,
       .height = 345,
       .text = "Clea&r",
       .tab = 9},
      {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 4230, .top = 0, .tab = 7},
      {.kind = K::Line, ZEN_NAMED(W, Line1), .left = 0, .top = 1920, .width = 4560},
  };
  return table;
}

void frmPointsOnRhumb::buildControls() {
  BuildPointsWindow(layout(), platform::kTahoma);
  Label1->setWordWrap(true);
  // The instruction's lines whole: from near the top, clear of the Print button.
  Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));
  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};
}

frmPointsOnRhumb::frmPointsOnRhumb() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Points on Rhumb Line"), 4575, 3525,
                         platform::Placement::Desktop, 15);
  buildControls();

  // The point answers for the latitude or longitude typed; the route is the window's own.
  resultPoint = new Result(this, QStringLiteral("resultPoint"), [this] { surface_->Cls(); });
  resultPoint->watch({txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo});

  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Point on rhumb line"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
}

void frmPointsOnRhumb::Form_Load() {
  platform::CenterOnScreen(this);
  cboL->setCurrentIndex(0);
  cboLo->setCurrentIndex(0);
  cmdCalculate->setEnabled(false);
}

void frmPointsOnRhumb::SetRoute(const std::optional<Route> &route) {
  route_.reset();
  if (route && route->in.Rhumb()) route_ = route;
  cmdCalculate->setEnabled(route_.has_value());
  // No route: an answer on the one before goes with it.
  if (!route_) {
    resultPoint->drop();
    surface_->Cls();
  }
}

void frmPointsOnRhumb::ShowRoute(const std::optional<Route> &route) {
  platform::Show<frmPointsOnRhumb>();
  SetRoute(route);
}

bool frmPointsOnRhumb::Shown() const { return isVisible(); }

void frmPointsOnRhumb::cmdCalculate_Click() {
  if (!route_) return;
  resultPoint->begin();
  RhumbPointInputs p;
  p.latDeg = platform::S(txtLDeg->text());
  p.latMin = platform::S(txtLMin->text());
  p.latSide = platform::ListHemisphere(cboL);
  p.lonDeg = platform::S(txtLoDeg->text());
  p.lonMin = platform::S(txtLoMin->text());
  p.lonSide = platform::ListHemisphere(cboLo);
  Printout out;
  RhumbPointPrint(RhumbPoint(*route_, p), out);
  PrintOn(*surface_, out);
  // Nothing typed: the window says what to type, and no answer stands.
  if (!out.Messages().empty()) {
    for (const std::string &m : out.Messages()) platform::MsgBox(platform::Q(m));
    return;
  }
  resultPoint->shown();
  platform::ForEachLinked<RhumbPointsUser>([](RhumbPointsUser &u) { u.RhumbPointsShown(); });
}

void frmPointsOnRhumb::ClearPoint() {
  resultPoint->drop();
  surface_->Cls();
  for (platform::InputBox *b : {txtLDeg, txtLMin, txtLoDeg, txtLoMin}) b->clear();
}

void frmPointsOnRhumb::cmdClear_Click() {
  resultPoint->drop();
  for (platform::InputBox *b : {txtLDeg, txtLMin, txtLoDeg, txtLoMin}) b->clear();
  surface_->Cls();
}

}  // namespace sailings

#include "moc_points_on_rhumb_window.cpp"
