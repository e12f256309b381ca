/*
 * Builds the window that lists the points of a great-circle route and gives the latitude at one
 * typed longitude. The layout table places the list's headings left of a vertical rule and the
 * point's longitude row, button and print button right of it. SetRoute keeps only a route that is
 * not a rhumb line, and PrintList draws that route's list through a Printout onto the surface.
 * cmdWaypoint_Click reprints the list and prints the point's answer beside it. The Result watcher
 * reprints the bare list whenever the longitude inputs change, so a stale answer never stays
 * beside edited inputs.
 */
#include "sailings/points_on_gcr_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

#include "numtext/numtext.h"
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
#include "platform/window/result.h"
#include "sailings/core/gc_points.h"
#include "sailings/print_on.h"

namespace sailings {

using platform::tw;

// The table is static, so it is built on the first call and the same reference is returned after;
// `sides` feeds only that first build, and index 0 is "W ".
const platform::Layout &frmPointsOnGCR::layout() {
  using namespace platform;
  using K = Kind;
  using W = frmPointsOnGCR;
  const QStringList sides = {"W ", "E "};
  // The list's headings in the window's Courier New, the point's controls in Tahoma.
  static const Layout table = {
      {.kind = K::Label,
       ZEN_NAMED(W, Label5),
       .left = 2640,
       .top = 0,
       .width = 2535,
       .height = 255,
       .text = "Rhumb line to next point",
       .font = {.family = kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(W, Label2),
       .left = 240,
       .top = 240,
       .width = 975,
       .height = 255,
       .text = "Longitude",
       .font = {.family = kCourierNew, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, Label1),
       .left = 1440,
       .top = 240,
       .width = 855,
       .height = 255,
       .text = "Latitude",
       .font = {.family = kCourierNew, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, Label6),
       .left = 2640,
       .top = 240,
       .width = 1215,
       .height = 255,
       .text = "Course (ºT)",
       .font = {.family = kCourierNew, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, Label7),
       .left = 3960,
       .top = 240,
       .width = 1455,
       .height = 255,
       .text = "Distance (nm)",
       .font = {.family = kCourierNew, .underline = true}},
      {.kind = K::Line, ZEN_NAMED(W, Line1), .left = 5520, .top = 0, .height = 8500},
      {.kind = K::Label,
       ZEN_NAMED(W, Label3),
       .left = 6000,
       .top = 480,
       .width = 2415,
       .height = 255,
       .text = "Individual Point on Great Circle",
       .font = {.family = kTahoma, .underline = true}},
      {.kind = K::Label,
       ZEN_NAMED(W, Label4),
       .left = 6120,
       .top = 720,
       .width = 1935,
       .height = 255,
       .text = "(not necessarily on route)",
       .font = {.family = kTahoma}},
      {.kind = K::Label,
       ZEN_NAMED(W, lblWaypointLo),
       .left = 5640,
       .top = 1005,
       .width = 975,
       .height = 435,
       .text = "Point Longitude",
       .font = {.family = kTahoma}},

      // The point's longitude: boxes wider and closer than a standard row's.
      {.kind = K::Longitude,
       .left = 6720,
       .top = 1080,
       .font = {.family = kTahoma},
       .tab = 1,
       ZEN_ROW(W, txtLoPointDeg, lblLoDeg, txtLoPointMin, lblLoMin, cboLoPoint),
       .shape = PositionSpec{.degrees = DegreesField(3, 180),
                             .hemispheres = sides,
                             .degreesWidth = 495,
                             .minutesWidth = 495,
                             .labelHeight = 255,
                             .listHeight = 315,
                             .signGap = -5,
                             .boxGap = 105,
                             .listGap = 105,
                             .degreeSignWidth = 135,
                             .minuteSignWidth = 135}},

      {.kind = K::Button,
       ZEN_NAMED(W, cmdWaypoint),
       .left = 6360,
       .top = 1560,
       .width = 1335,
       .height = 495,
       .text = "&Point Latitude",
       .font = {.family = kTahoma},
       .tab = 4},
      {.kind = K::PrintButton, ZEN_NAMED(W, cmdPrint), .left = 8250, .top = 0, .tab = 5},
  };
  return table;
}

void frmPointsOnGCR::buildControls() {
  using namespace platform;
  BuildPointsWindow(layout(), kCourierNew);

  lblWaypointLo->setWordWrap(true);

  // The two captions whole, centred right of the rule.
  for (QLabel *l : {Label3, Label4}) {
    // Each caption keeps its natural width: half the free space between the rule and the window's
    // 8595-twip edge goes to its left, clamped at 0. With 200 px free and a 150 px caption, it
    // starts 25 px past the rule.
    const int width = l->sizeHint().width();
    l->setGeometry(Line1->x() + 1 + std::max(0, (tw(8595) - Line1->x() - 1 - width) / 2), l->y(),
                   width, std::max(l->height(), l->sizeHint().height()));
  }

  // 180 empties and locks the minutes; 180 with minutes typed is out of range.
  txtLoPointDeg->config().lock = {{txtLoPointMin}, 180};
  txtLoPointDeg->config().outOfRange = [this](const QString &t) {
    // 180°00' is accepted and 180°30' is refused; 181 is refused whatever the minutes.
    const double v = platform::ValOf(t);
    return v > 180 || (v == 180 && txtLoPointMin->value() != 0);
  };
}

frmPointsOnGCR::frmPointsOnGCR() {
  using namespace platform;
  setWindowTitle(QStringLiteral("Points on Great Circle Route"));
  // The same 8595 twips is the right edge the captions are centred against.
  setClientSizeTwips(8595, 8520);
  setFont(WindowFont(QString::fromLatin1(kCourierNew), 8.25));
  SetBackColor(this, SystemColor(5));
  buildControls();

  // The point answers for the longitude typed; the list beside it answers for the route and
  // stays.
  resultPoint = new Result(this, QStringLiteral("resultPoint"), [this] {
    // The watched inputs changed, so the point's answer is wiped by clearing everything and
    // reprinting only the list.
    surface_->Cls();
    try {
      PrintList();
    } catch (...) {
      // The list was printed a moment before: printing it again fails no more.
      surface_->Cls();
    }
  });
  // Only the point's longitude boxes and hemisphere list are watched; the route's list does not
  // depend on them.
  resultPoint->watch({txtLoPointDeg, txtLoPointMin, cboLoPoint});

  OnCommand(
      cmdWaypoint, [this] { cmdWaypoint_Click(); }, QStringLiteral("Point latitude"));
}

void frmPointsOnGCR::Form_Load() {
  platform::CenterOnScreen(this);
  // Starts the hemisphere list at west, its first entry.
  cboLoPoint->setCurrentIndex(0);
  // The button stays disabled until SetRoute supplies a route that allows a point latitude.
  cmdWaypoint->setEnabled(false);
}

void frmPointsOnGCR::SetRoute(const std::optional<Route> &route) {
  route_.reset();
  // A rhumb-line route is dropped, leaving no route.
  if (route && !route->in.Rhumb()) route_ = route;
  if (route_) setWindowTitle(platform::Q(GCPointsCaption(route_->in)));
  // The button is enabled only when a route is kept and GCPointLatitudeEnabled accepts its inputs.
  cmdWaypoint->setEnabled(route_ && GCPointLatitudeEnabled(route_->in));
  // No route: the list of the one before and its point go with it.
  if (!route_) ClearList(false);
}

void frmPointsOnGCR::ShowPoints() { platform::Show<frmPointsOnGCR>(); }

void frmPointsOnGCR::ListRoute() {
  // Forgetting first means a listing started here does not carry over an earlier point's answer.
  resultPoint->forget();
  PrintList();
}

void frmPointsOnGCR::PrintList() {
  // Without a route there is nothing to list, so the surface is only cleared.
  if (!route_) {
    surface_->Cls();
    return;
  }
  Printout out;
  try {
    PointsOnGCR(*route_, out);
  } catch (...) {
    // Whatever PointsOnGCR printed before failing is still drawn, then the fault goes on to the
    // caller.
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
  // SetRoute passes false, so the typed longitude survives a change of route; only a true argument
  // empties the boxes.
  if (!point) return;
  txtLoPointDeg->clear();
  txtLoPointMin->clear();
}

void frmPointsOnGCR::cmdWaypoint_Click() {
  if (!route_) return;
  // Marks the answer as in progress, so the reprint below does not count as a change of the
  // watched inputs.
  resultPoint->begin();
  const GCPointAnswer a =
      GCPointLatitude(route_->in, route_->line, platform::S(txtLoPointDeg->text()),
                      platform::S(txtLoPointMin->text()), platform::ListHemisphere(cboLoPoint));
  // The list is printed again in every case, even when no longitude was typed.
  PrintList();
  // No longitude typed: the window asks for one, and no answer stands.
  if (!a.lonTyped) {
    platform::MsgBox(platform::Q(kMsgEnterPointLongitude));
    platform::FocusNamed(txtLoPointDeg);
    return;
  }
  // Places the answer right of the rule at x 5520 and below the button, which ends at 2055.
  surface_->SetCurrent(6550, 2200);
  surface_->Print({platform::PrintItem(platform::Q(a.text))});
  // Marks the answer as standing; a later edit of the watched boxes reprints the list without it.
  resultPoint->shown();
}

}  // namespace sailings

#include "moc_points_on_gcr_window.cpp"
