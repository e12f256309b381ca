// frmPointsOnGCR: the great-circle point window: the waypoints of a great-circle or composite
// route at whole 5 degrees of longitude with the rhumb-line legs between them, and the latitude
// of the route's great circle at any longitude.
#pragma once

#include <QPushButton>

#include <optional>

#include "platform/input/fields.h"
#include "platform/window/layout.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"
#include "sailings/route_points.h"
#include "sailings/route_points_form.h"

namespace sailings {

class frmPointsOnGCR : public RoutePointsForm, public GCPointsWindow, public GCPointsOpen {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmPointsOnGCR";
  frmPointsOnGCR();

  // Carries out a listing: clearing, moving to the first line, printing.
  void Perform(const Printout &out);

  // The route the window lists, as the sailings window's Calculate printed it (none: the list
  // and the point go, Point Latitude disabled).
  void SetRoute(const std::optional<Route> &route) override;
  // Prints the list of the route, anew.
  void ListRoute() override;
  // Clears the printed list, and with `point` the point's longitude boxes as well.
  void ClearList(bool point) override;
  // Shows the window, in front.
  void ShowPoints() override;

  void cmdWaypoint_Click();

  QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *lblWaypointLo, *lblLoDeg, *lblLoMin;
  platform::InputBox *txtLoPointDeg, *txtLoPointMin;
  QComboBox *cboLoPoint;
  QPushButton *cmdWaypoint;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();

  // Prints the list of the route, as ListRoute does, leaving a standing point as it is.
  void PrintList();
};

}  // namespace sailings
