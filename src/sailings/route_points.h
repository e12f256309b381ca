// The route-point windows as the sailings window reaches them: the great-circle points window
// and the rhumb-line points window, each once as the sailings window's button opens it and once
// as a newly computed route, or the loss of the printed one, reaches it while it is open. The
// shell links each window under these interfaces (platform/window/links.h).
#pragma once

#include <optional>

#include "sailings/core/state.h"

namespace sailings {

// The great-circle points window as the Points command reaches it: the shell links it as a
// window opened (hidden) when it is closed.
class GCPointsWindow {
 public:
  virtual ~GCPointsWindow() = default;

  // The route the window lists, as Calculate printed it (none: nothing to list).
  virtual void SetRoute(const std::optional<Route> &route) = 0;
  // Prints the list of the route, anew.
  virtual void ListRoute() = 0;
  // Shows the window, in front.
  virtual void ShowPoints() = 0;
};

// The great-circle points window as a new route or a new sailing reaches it: the shell links it
// only while it is open.
class GCPointsOpen {
 public:
  virtual ~GCPointsOpen() = default;

  // Clears the printed list, and with `point` the point's longitude boxes as well.
  virtual void ClearList(bool point) = 0;
  // The route the window lists from now on, as Calculate printed it (none: the route printed
  // last is no longer shown; its list and point go, and Point Latitude is disabled).
  virtual void SetRoute(const std::optional<Route> &route) = 0;
};

// The rhumb-line points window as the Rhumb Points command reaches it: the shell links it as a
// window opened (hidden) when it is closed.
class RhumbPointsWindow {
 public:
  virtual ~RhumbPointsWindow() = default;

  // Shows the window, in front, and sets the route it works on, as Calculate printed it.
  virtual void ShowRoute(const std::optional<Route> &route) = 0;
};

// The rhumb-line points window as a new route reaches it: the shell links it only while it is
// open.
class RhumbPointsOpen {
 public:
  virtual ~RhumbPointsOpen() = default;

  // Clears what is printed and the point's boxes.
  virtual void ClearPoint() = 0;
  // The route the window works on from now on, as Calculate printed it (none: the route printed
  // last is no longer shown; the answer goes and Calculate is disabled, the typed point stays).
  virtual void SetRoute(const std::optional<Route> &route) = 0;
  // The window is on the screen (a minimised window is).
  virtual bool Shown() const = 0;
};

}  // namespace sailings
