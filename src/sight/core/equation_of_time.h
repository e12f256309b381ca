// The equation-of-time button of the time diagram: while it is held, the other Sun (the mean
// Sun for a Sun sight, the apparent Sun for any other body) and the equation of time, apparent
// minus mean time, are added to the diagram.
#pragma once

#include <string>

#include "sight/core/reduction.h"
#include "sight/core/time_diagram.h"

namespace sight {

// Where the equation of time is printed, in the diagram's units (twips from the pole, y up):
// in the upper left corner of the diagram's box, clear of the circle, the meridian's "M" and
// the form's lines beneath the box; where a label stands there, it moves as the diagram's
// labels do (PlaceTimeDiagramLabel), down to the law-of-cosines box.
inline constexpr double kEqTTextX = -1290, kEqTTextY = 900;

struct EquationOfTime {
  DiagramRay OtherSun;  // "O" at the mean Sun or "o" at the apparent Sun
  long EqTSeconds = 0;  // apparent minus mean time, whole seconds, within +-17 minutes
  std::string Text;     // "(+)05m00s", "   00m00s", "(-)14m09s"
};

// The press of the button on the records of the last reduction (a copy: the release runs the
// reduction again, which recomputes every record).
EquationOfTime EquationOfTimePress(SightState state);

}  // namespace sight
