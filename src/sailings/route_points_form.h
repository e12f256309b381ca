// What the two route-point windows share: the surface they print on, the instruction above their
// inputs, the rule that parts the two, the Print button (wired here, for both), the point printed
// and the route the window works on, as the sailings window's Calculate printed it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "platform/page/printing.h"
#include "platform/page/surface.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "sailings/core/state.h"

namespace sailings {

class RoutePointsForm : public platform::Form {
 public:
  platform::Surface &surface() { return *surface_; }

  void cmdPrint_Click() { platform::PrintActiveWindow(this); }

  platform::Surface *surface_ = nullptr;
  QLabel *Label1 = nullptr;
  QFrame *Line1 = nullptr;
  QPushButton *cmdPrint = nullptr;
  // The point printed by the window's command.
  platform::Result *resultPoint = nullptr;

 protected:
  // The route the window works on (none: the route printed last is no longer shown).
  std::optional<Route> route_;

  // The window's surface, in the font `font`, and the rows of its table, its Print button wired
  // to print the window.
  void BuildPointsWindow(const platform::Layout &table, const char *font) {
    surface_ = platform::WindowSurface(this, font);
    platform::BuildLayout(*this, table);
    platform::OnCommand(cmdPrint, [this] { cmdPrint_Click(); });
  }
};

}  // namespace sailings
