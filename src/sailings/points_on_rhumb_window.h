// frmPointsOnRhumb: the rhumb-line point window: the longitude at which the last computed rhumb
// line reaches a typed latitude and the latitude at which it reaches a typed longitude.
#pragma once

#include <QPushButton>

#include <optional>

#include "platform/input/fields.h"
#include "platform/window/layout.h"
#include "sailings/core/state.h"
#include "sailings/route_points.h"
#include "sailings/route_points_form.h"

namespace sailings {

class frmPointsOnRhumb : public RoutePointsForm, public RhumbPointsWindow, public RhumbPointsOpen {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmPointsOnRhumb";
  frmPointsOnRhumb();

  // The route the window works on, as the sailings window's Calculate printed it (none: the
  // answer goes and Calculate is disabled).
  void SetRoute(const std::optional<Route> &route) override;
  // Clears what is printed and the point's boxes.
  void ClearPoint() override;
  // Shows the window, in front, and sets the route it works on.
  void ShowRoute(const std::optional<Route> &route) override;
  // The window is on the screen.
  bool Shown() const override;

  void cmdCalculate_Click();
  void cmdClear_Click();

  QLabel *lblLatitude, *lblLDeg, *lblLMin, *lblLongitude, *lblLoDeg, *lblLoMin;
  platform::InputBox *txtLDeg, *txtLMin, *txtLoDeg, *txtLoMin;
  QComboBox *cboL, *cboLo;
  QPushButton *cmdCalculate, *cmdClear;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
};

}  // namespace sailings
