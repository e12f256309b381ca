#include "sailings/points_on_gcr_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/center.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "sailings/core/gc_points.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::tw;

frmPointsOnGCR::frmPointsOnGCR() {
  using namespace platform;
  setWindowTitle(QStringLiteral("Points on Great Circle Route"));
  setClientSizeTwips(8595, 8520);
  const QString courier = QString::fromLatin1(kCourierNew), tahoma = QString::fromLatin1(kTahoma);
  setFont(WindowFont(courier, 8.25));
  SetBackColor(this, SystemColor(5));

  surface_ = new Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));
  surface_->SetFont(courier, 8.25);

  auto label = [this](const char *name, const QString &caption, int left, int top, int width,
                      int height, const QString &font, bool underline) {
    QLabel *l = Label(this, name, caption, left, top, height);
    QFont f = WindowFont(font, 8.25);
    f.setUnderline(underline);
    l->setFont(f);
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return l;
  };
  Label5 = label("Label5", "Rhumb line to next point", 2640, 0, 2535, 255, courier, false);
  Label2 = label("Label2", "Longitude", 240, 240, 975, 255, courier, true);
  Label1 = label("Label1", "Latitude", 1440, 240, 855, 255, courier, true);
  Label6 = label("Label6", QString::fromUtf8("Course (ºT)"), 2640, 240, 1215, 255, courier, true);
  Label7 = label("Label7", "Distance (nm)", 3960, 240, 1455, 255, courier, true);
  auto *line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setGeometry(tw(5520), 0, 1, tw(8500));
  SetBackColor(line, QColor(0, 0, 0));
  Label3 = label("Label3", "Individual Point on Great Circle", 6000, 480, 2415, 255, tahoma, true);
  Label4 = label("Label4", "(not necessarily on route)", 6120, 720, 1935, 255, tahoma, false);
  // The two captions whole, centred right of the rule.
  for (QLabel *l : {Label3, Label4}) {
    const int width = l->sizeHint().width();
    l->setGeometry(line->x() + 1 + std::max(0, (tw(8595) - line->x() - 1 - width) / 2), l->y(),
                   width, std::max(l->height(), l->sizeHint().height()));
  }
  lblWaypointLo = label("lblWaypointLo", "Point Longitude", 5640, 1005, 975, 435, tahoma, false);
  lblWaypointLo->setWordWrap(true);

  txtLoPointDeg =
      Box(this, "txtLoPointDeg", DegreesField(3, 180), 6720, 1080, 495, 285, "Range 0 to 180");
  lblLoDeg = label("lblLoDeg", QString(QChar(0x00B0)), 7210, 1080, 135, 255, tahoma, false);
  txtLoPointMin =
      Box(this, "txtLoPointMin", MinutesField(4, 59.9), 7320, 1080, 495, 285, "Range 0 to 59.9");
  lblLoMin = label("lblLoMin", "'", 7810, 1080, 135, 255, tahoma, false);
  // 180 empties and locks the minutes; 180 with minutes typed is out of range.
  txtLoPointDeg->config().lock = {{txtLoPointMin}, 180};
  txtLoPointDeg->config().outOfRange = [this](const QString &t) {
    const double v = numtext::Val(t.toStdString());
    return v > 180 || (v == 180 && txtLoPointMin->value() != 0);
  };
  for (InputBox *b : {txtLoPointDeg, txtLoPointMin}) b->setFont(WindowFont(tahoma, 8.25));

  cboLoPoint =
      List(this, "cboLoPoint", {QStringLiteral("W "), QStringLiteral("E ")}, 7920, 1080, 615, 315);
  cboLoPoint->setFont(WindowFont(tahoma, 8.25));

  cmdWaypoint =
      Button(this, "cmdWaypoint", QStringLiteral("&Point Latitude"), 6360, 1560, 1335, 495);
  cmdWaypoint->setFont(WindowFont(tahoma, 8.25));

  cmdPrint = platform::PrintButton(this, 8280, 0);

  TabOrder({txtLoPointDeg, txtLoPointMin, cboLoPoint, cmdWaypoint, cmdPrint});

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
