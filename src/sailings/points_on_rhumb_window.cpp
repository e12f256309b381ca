#include "sailings/points_on_rhumb_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "platform/build.h"
#include "platform/center.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "sailings/core/rhumb_points.h"
#include "sailings/sailings_window.h"

namespace sailings {

const platform::Layout &frmPointsOnRhumb::layout() {
  using namespace platform;
  using K = Kind;
  using W = frmPointsOnRhumb;
  static const Layout table = {
      {K::Label, "Label1", 120, 90, 4080, 435,
       "Enter a latitude and/or a longitude on the rhumb line.  The corresponding "
       "longitude and/or latitude will be calculated.",
       Into(&W::Label1)},

      // Each position row: degrees, "°", minutes, "'" and the hemisphere list, the minutes box
      // 120 twips after the degrees box.
      {K::Label, "lblLatitude", 360, 840, 1200, 225, "Latitude", Into(&W::lblLatitude)},
      {K::Box, "txtLDeg", 120, 1080, 360, 0, "Range 0 to 90", Into(&W::txtLDeg), 1,
       DegreesField(2, 90)},
      {K::Label, "lblLDeg", 490, 1080, 120, 225, "°", Into(&W::lblLDeg)},
      {K::Box, "txtLMin", 600, 1080, 480, 0, "Range 0 to 59.9", Into(&W::txtLMin), 2,
       MinutesField(4, 59.9)},
      {K::Label, "lblLMin", 1090, 1080, 90, 225, "'", Into(&W::lblLMin)},
      {K::List, "cboL", 1200, 1065, 555, 315, nullptr, Into(&W::cboL), 3, {}, {"N ", "S "}},
      {K::Label, "lblLongitude", 2640, 840, 1200, 225, "Longitude", Into(&W::lblLongitude)},
      {K::Box, "txtLoDeg", 2280, 1080, 480, 0, "Range 0 to 180", Into(&W::txtLoDeg), 4,
       DegreesField(3, 180)},
      {K::Label, "lblLoDeg", 2770, 1080, 120, 225, "°", Into(&W::lblLoDeg)},
      {K::Box, "txtLoMin", 2880, 1080, 480, 0, "Range 0 to 59.9", Into(&W::txtLoMin), 5,
       MinutesField(4, 59.9)},
      {K::Label, "lblLoMin", 3370, 1080, 90, 225, "'", Into(&W::lblLoMin)},
      {K::List, "cboLo", 3480, 1065, 555, 315, nullptr, Into(&W::cboLo), 6, {}, {"W ", "E "}},

      // Print stops before Calculate and Clear, after the boxes and lists. Clear stands below
      // the four lines the answers may take (headings, answers, a point off the route, the
      // warning).
      {K::Button, "cmdCalculate", 1710, 1500, 1155, 345, "&Calculate", Into(&W::cmdCalculate), 8},
      {K::Button, "cmdClear", 1710, 2895, 1155, 345, "Clea&r", Into(&W::cmdClear), 9},
      {K::PrintButton, "cmdPrint", 4260, 0, 0, 0, nullptr, Into(&W::cmdPrint), 7},
      {K::Line, "Line1", 0, 1920, 4560, 0, nullptr, Into(&W::Line1)},
  };
  return table;
}

void frmPointsOnRhumb::buildControls() {
  surface_ = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());
  Label1->setWordWrap(true);
  // The instruction's lines whole: from near the top, clear of the Print button.
  Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));
  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};
}

frmPointsOnRhumb::frmPointsOnRhumb() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Points on Rhumb Line"), 4575, 3330,
                         platform::Placement::Desktop, 15);
  buildControls();

  // The point answers for the latitude or longitude typed; the route is the window's own.
  resultPoint = new Result(this, QStringLiteral("resultPoint"), [this] { surface_->Cls(); });
  resultPoint->watch({txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo});

  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Point on rhumb line"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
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
}

void frmPointsOnRhumb::cmdCalculate_Click() {
  if (!route_) return;
  resultPoint->begin();
  RhumbPointInputs p;
  p.txtLDeg = txtLDeg->text().toStdString();
  p.txtLMin = txtLMin->text().toStdString();
  p.cboL = platform::ListHemisphere(cboL);
  p.txtLoDeg = txtLoDeg->text().toStdString();
  p.txtLoMin = txtLoMin->text().toStdString();
  p.cboLo = platform::ListHemisphere(cboLo);
  Printout out;
  RhumbPointPrint(RhumbPoint(route_->in, route_->s, p), out);
  PrintOn(*surface_, out);
  resultPoint->shown();
  if (auto *sailings = platform::IfOpen<Form12>()) sailings->RhumbPointsShown();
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

void frmPointsOnRhumb::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sailings
