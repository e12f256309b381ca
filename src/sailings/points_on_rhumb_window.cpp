#include "sailings/points_on_rhumb_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <tuple>
#include <utility>

#include "platform/build.h"
#include "platform/center.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "sailings/core/rhumb_points.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::tw;

frmPointsOnRhumb::frmPointsOnRhumb() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Points on Rhumb Line"), 4575, 3135,
                         platform::Placement::Desktop, 15);

  surface_ = platform::WindowSurface(this);

  auto label = [this](const char *name, const QString &caption, int left, int top, int width,
                      int height) {
    QLabel *l = Label(this, name, caption, left, top, height);
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return l;
  };
  auto list = [this](const char *name, const QStringList &items, int left, int top) {
    return List(this, name, items, left, top, 555, 315);
  };
  const QString degree(QChar(0x00B0));

  Label1 = label("Label1",
                 "Enter a latitude and/or a longitude on the rhumb line.  The corresponding "
                 "longitude and/or latitude will be calculated.",
                 120, 90, 4080, 435);
  Label1->setWordWrap(true);
  // The instruction's lines whole: from near the top, clear of the Print button.
  Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));
  // A row of degrees, "°", minutes, "'" and the hemisphere list, its degrees box at `left`
  // (`width` wide), the minutes box 120 twips after it.
  auto row = [&](PositionNames names, FieldConfig degrees, const char *tip,
                 const QStringList &sides, int left, int width) {
    const int minutes = left + width + 120;
    auto *degreesBox = Box(this, names.degrees, std::move(degrees), left, 1080, width, tip);
    auto *degreeSign = label(names.degreeSign, degree, left + width + 10, 1080, 120, 225);
    auto *minutesBox =
        Box(this, names.minutes, MinutesField(4, 59.9), minutes, 1080, 480, "Range 0 to 59.9");
    auto *minuteSign = label(names.minuteSign, "'", minutes + 490, 1080, 90, 225);
    auto *hemisphere = list(names.hemisphere, sides, minutes + 600, 1065);
    return std::tuple(degreesBox, degreeSign, minutesBox, minuteSign, hemisphere);
  };
  lblLatitude = label("lblLatitude", "Latitude", 360, 840, 1200, 225);
  std::tie(txtLDeg, lblLDeg, txtLMin, lblLMin, cboL) =
      row({"txtLDeg", "lblLDeg", "txtLMin", "lblLMin", "cboL"}, DegreesField(2, 90),
          "Range 0 to 90", {QStringLiteral("N "), QStringLiteral("S ")}, 120, 360);
  lblLongitude = label("lblLongitude", "Longitude", 2640, 840, 1200, 225);
  std::tie(txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo) =
      row({"txtLoDeg", "lblLoDeg", "txtLoMin", "lblLoMin", "cboLo"}, DegreesField(3, 180),
          "Range 0 to 180", {QStringLiteral("W "), QStringLiteral("E ")}, 2280, 480);
  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};

  cmdCalculate = Button(this, "cmdCalculate", QStringLiteral("&Calculate"), 1710, 1500, 1155, 345);
  cmdClear = Button(this, "cmdClear", QStringLiteral("Clea&r"), 1710, 2700, 1155, 345);
  cmdPrint = platform::PrintButton(this, 4260, 0);

  Line1 = platform::Line(this, "Line1", 0, 1920, 4560, 1920);

  // Tab order: the boxes and lists, Print, Calculate, Clear.
  TabOrder({txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo, cmdPrint, cmdCalculate, cmdClear});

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
