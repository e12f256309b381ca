// Great-circle sailing on a sphere (great_circle.cpp): initial course and distance with the
// vertex and the final course, or the destination from an initial course and a distance; and
// whether the points along the route worked can be listed.
#pragma once

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Great-circle sailing, with composite sailing when ticked. True when it dropped the composite
// option (the route did not need it or its great circle does not reach the limit) and worked the
// plain great circle; the printout then unticks the box.
bool GreatCircleSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
// The inputs with the composite option dropped.
SailingsInputs WithoutComposite(const SailingsInputs &in);
void FinalGCCourse(const SailingsInputs &in, SailingsState &s, Printout &out);
double Atan2(double y, double x);
double ModFP(double y, double x);

// Whether the points along a great circle can be listed for the route worked: not with an end at
// a pole, not for the initial course and distance between two ends on one meridian or on
// opposite meridians, and not for the destination along a meridian (course 000 or 180).
bool GreatCircleListable(const SailingsInputs &in, const RouteLine &line);

}  // namespace sailings
