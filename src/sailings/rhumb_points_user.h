// A window told when the rhumb-line points window has worked on the route it shows.
#pragma once

namespace sailings {

class RhumbPointsUser {
 public:
  virtual ~RhumbPointsUser() = default;

  // The rhumb-line points window has worked on the route: the window's button to it is disabled.
  virtual void RhumbPointsShown() = 0;
};

}  // namespace sailings
