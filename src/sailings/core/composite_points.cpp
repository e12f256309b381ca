// Points on a composite route sailed by method 2.
#include <stdexcept>

#include "sailings/core/gc_points.h"

namespace sailings {

void PointsM2(const SailingsInputs &, SailingsState &, Printout &) {
  throw std::logic_error("the method-2 point list is not available");
}

}  // namespace sailings
