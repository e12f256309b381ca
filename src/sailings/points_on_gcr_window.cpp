#include "sailings/points_on_gcr_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/center.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "sailings/core/gc_points.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::tw;

namespace {

// A label's font: the window's own Courier New, or Tahoma, underlined or not.
QFont LabelFont(const char *family, bool underline) {
  QFont f = platform::WindowFont(QString::fromLatin1(family), 8.25);
  f.setUnderline(underline);
  return f;
}

}  // namespace

const platform::Layout &frmPointsOnGCR::layout() {
  using namespace platform;
  using K = Kind;
  using W = frmPointsOnGCR;
  const QStringList sides = {"W ", "E "};
  static const Layout table = {
      {K::Label, "Label5", 2640, 0, 2535, 255, "Rhumb line to next point", Into(&W::Label5)},
      {K::Label, "Label2", 240, 240, 975, 255, "Longitude", Into(&W::Label2)},
      {K::Label, "Label1", 1440, 240, 855, 255, "Latitude", Into(&W::Label1)},
      {K::Label, "Label6", 2640, 240, 1215, 255, "Course (ºT)", Into(&W::Label6)},
      {K::Label, "Label7", 3960, 240, 1455, 255, "Distance (nm)", Into(&W::Label7)},
      {K::Line, "Line1", 5520, 0, 0, 8500, nullptr, Into(&W::Line1)},
      {K::Label, "Label3", 6000, 480, 2415, 255, "Individual Point on Great Circle",
       Into(&W::Label3)},
      {K::Label, "Label4", 6120, 720, 1935, 255, "(not necessarily on route)", Into(&W::Label4)},
      {K::Label, "lblWaypointLo", 5640, 1005, 975, 435, "Point Longitude", Into(&W::lblWaypointLo)},

      {K::Box, "txtLoPointDeg", 6720, 1080, 495, 285, "Range 0 to 180", Into(&W::txtLoPointDeg), 1,
       DegreesField(3, 180)},
      {K::Label, "lblLoDeg", 7210, 1080, 135, 255, "°", Into(&W::lblLoDeg)},
      {K::Box, "txtLoPointMin", 7320, 1080, 495, 285, "Range 0 to 59.9", Into(&W::txtLoPointMin), 2,
       MinutesField(4, 59.9)},
      {K::Label, "lblLoMin", 7810, 1080, 135, 255, "'", Into(&W::lblLoMin)},
      {K::List, "cboLoPoint", 7920, 1080, 615, 315, nullptr, Into(&W::cboLoPoint), 3, {}, sides},

      {K::Button, "cmdWaypoint", 6360, 1560, 1335, 495, "&Point Latitude", Into(&W::cmdWaypoint),
       4},
      {K::PrintButton, "cmdPrint", 8280, 0, 0, 0, nullptr, Into(&W::cmdPrint), 5},
  };
  return table;
}

void frmPointsOnGCR::buildControls() {
  using namespace platform;
  surface_ = new Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));
  surface_->SetFont(QString::fromLatin1(kCourierNew), 8.25);
  BuildLayout(*this, layout());

  // The list's headings in the window's Courier New, the point's controls in Tahoma.
  Label5->setFont(LabelFont(kCourierNew, false));
  for (QLabel *l : {Label2, Label1, Label6, Label7}) l->setFont(LabelFont(kCourierNew, true));
  Label3->setFont(LabelFont(kTahoma, true));
  for (QLabel *l : {Label4, lblWaypointLo, lblLoDeg, lblLoMin})
    l->setFont(LabelFont(kTahoma, false));
  lblWaypointLo->setWordWrap(true);
  for (QWidget *w :
       std::initializer_list<QWidget *>{txtLoPointDeg, txtLoPointMin, cboLoPoint, cmdWaypoint})
    w->setFont(WindowFont(QString::fromLatin1(kTahoma), 8.25));

  // The two captions whole, centred right of the rule.
  for (QLabel *l : {Label3, Label4}) {
    const int width = l->sizeHint().width();
    l->setGeometry(Line1->x() + 1 + std::max(0, (tw(8595) - Line1->x() - 1 - width) / 2), l->y(),
                   width, std::max(l->height(), l->sizeHint().height()));
  }

  // 180 empties and locks the minutes; 180 with minutes typed is out of range.
  txtLoPointDeg->config().lock = {{txtLoPointMin}, 180};
  txtLoPointDeg->config().outOfRange = [this](const QString &t) {
    const double v = numtext::Val(t.toStdString());
    return v > 180 || (v == 180 && txtLoPointMin->value() != 0);
  };
}

frmPointsOnGCR::frmPointsOnGCR() {
  using namespace platform;
  setWindowTitle(QStringLiteral("Points on Great Circle Route"));
  setClientSizeTwips(8595, 8520);
  setFont(WindowFont(QString::fromLatin1(kCourierNew), 8.25));
  SetBackColor(this, SystemColor(5));
  buildControls();

  // The point answers for the longitude typed; the list beside it answers for the route and
  // stays.
  resultPoint = new Result(this, QStringLiteral("resultPoint"), [this] {
    surface_->Cls();
    try {
      PrintList();
    } catch (...) {
      // The list was printed a moment before: printing it again fails no more.
      surface_->Cls();
    }
  });
  resultPoint->watch({txtLoPointDeg, txtLoPointMin, cboLoPoint});

  OnCommand(
      cmdWaypoint, [this] { cmdWaypoint_Click(); }, QStringLiteral("Point latitude"));
  OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
}

void frmPointsOnGCR::Form_Load() {
  platform::CenterOnScreen(this);
  cboLoPoint->setCurrentIndex(0);
  cmdWaypoint->setEnabled(false);
}

void frmPointsOnGCR::SetRoute(const std::optional<Route> &route) {
  route_.reset();
  if (route && !route->in.Rhumb()) route_ = route;
  if (route_) setWindowTitle(QString::fromStdString(GCPointsCaption(route_->in)));
  cmdWaypoint->setEnabled(route_ && GCPointLatitudeEnabled(route_->in));
}

void frmPointsOnGCR::ListRoute() {
  resultPoint->forget();
  PrintList();
}

void frmPointsOnGCR::PrintList() {
  if (!route_) {
    surface_->Cls();
    return;
  }
  // The listing works on a copy: every listing of the route starts from the same values.
  SailingsState s = route_->s;
  Printout out;
  try {
    PointsOnGCR(route_->in, s, out);
  } catch (...) {
    Perform(out);
    throw;
  }
  Perform(out);
}

void frmPointsOnGCR::Perform(const Printout &out) { PrintOn(*surface_, out); }

// The latitude of the route's great circle at the typed longitude, beside the list printed anew.
void frmPointsOnGCR::ClearList(bool point) {
  resultPoint->forget();
  surface_->Cls();
  if (!point) return;
  txtLoPointDeg->clear();
  txtLoPointMin->clear();
}

void frmPointsOnGCR::cmdWaypoint_Click() {
  if (!route_) return;
  resultPoint->begin();
  const GCPointAnswer a =
      GCPointLatitude(route_->in, route_->s, txtLoPointDeg->text().toStdString(),
                      txtLoPointMin->text().toStdString(), platform::ListHemisphere(cboLoPoint));
  PrintList();
  surface_->SetCurrent(6550, 2200);
  surface_->Print({platform::PrintItem(QString::fromStdString(a.text))});
  resultPoint->shown();
}

void frmPointsOnGCR::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sailings
