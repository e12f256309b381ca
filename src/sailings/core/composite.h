// Composite sailing (composite.cpp): the great circles to and from a limiting latitude and the
// stretch along it, by the crossings of the limit (method 1) or by vertices on it (method 2).
#pragma once

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Composite sailing by method 1 (crossings) and method 2 (vertices on the limit). True when the
// great circle does not reach the limit, the option is dropped and the plain great circle worked.
bool GCCrossings(const SailingsInputs &in, SailingsState &s, Printout &out);
bool GCVertices(const SailingsInputs &in, SailingsState &s, Printout &out);
// Composite sailing, by the selected method, between ends on opposite meridians, whose great
// circle runs over the pole of the end farther from the equator (its vertex in s.Vertex). True
// when that pole lies on the other side of the equator from the limit: the option is dropped and
// the plain great circle worked.
bool CompositeOverThePole(const SailingsInputs &in, SailingsState &s, Printout &out);
// The course and distance of the great-circle leg `leg` from its ends (its start reflected into
// the northern hemisphere in place): along the limit (`limitRad`) when the route starts on it
// (`startLat`, degrees) and the leg is the composite route's first (`compositeLeg` 1), the course
// along the parallel in the direction of the initial course.
void CD(GreatCircleLeg &leg, double limitRad, double startLat, int compositeLeg,
        double initialCourse);

}  // namespace sailings
