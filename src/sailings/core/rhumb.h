// The rhumb-line sailings (rhumb.cpp): mid-latitude, Mercator by either figure of the Earth and
// the accurate rhumb line, for the destination, the course and distance and set and drift, and
// the drift angle from a prior fix.
#pragma once

#include <optional>

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Rhumb-line course and distance from `line`'s start to its destination by the selected
// rhumb-line sailing: into `line` and the rhumb working of `s` (its flags for the same positions
// and a refused chosen mid-latitude).
void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, RouteLine &line,
                         Printout &out);
// That of the route between the two positions (s.Line).
void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, Printout &out);
// The selected rhumb-line function by the selected sailing, with its printout. The run's input
// to mend when it refused the run (the second of two log readings or clock times in the wrong
// order), else none.
std::optional<Input> RhumbLineSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
// The drift angle from the prior fix (accurate rhumb-line courses to the route's destination,
// the fix, and to its start, the DR position). Leaves the working of the second course in
// `line` (its difference of latitude and course) and `w` (its course angle in accurateAngle).
DriftAngleResult DriftAngle(const Fix &priorFix, RouteLine &line, RhumbWorking &w);

}  // namespace sailings
