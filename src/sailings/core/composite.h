// Composite sailing (composite.cpp): the great circles to and from a limiting latitude and the
// stretch along it, by the crossings of the limit (method 1) or by vertices on it (method 2),
// worked with the great circle's steps (great_circle.h).
#pragma once

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Composite sailing, the initial course and distance with the composite option ticked: the route
// held below the limit by the selected method. True when the option was dropped (the route did
// not need it, or its great circle does not reach the limit) and the plain great circle worked
// and printed; the printout then unticks the box.
bool CompositeSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
// The inputs with the composite option dropped.
SailingsInputs WithoutComposite(const SailingsInputs &in);
// The course and distance of the great-circle leg `leg` from its ends (its start reflected into
// the northern hemisphere in place): along the limit (`limitRad`) when the route starts on it
// (`startLat`, degrees) and the leg is the composite route's first (`compositeLeg` 1), the course
// along the parallel in the direction of the initial course.
void CD(GreatCircleLeg &leg, double limitRad, double startLat, int compositeLeg,
        double initialCourse);

}  // namespace sailings
