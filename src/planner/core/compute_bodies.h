// The sight planner's body computation at the desired zone time, the driver of the body pass:
// above the bodies, the lists and the helper stars it runs in turn, so that those include only
// the bodies' header.
#pragma once

#include <string>
#include <vector>

#include "almanac/time_scales.h"
#include "planner/core/bodies.h"

namespace planner {

// The whole body computation at the desired zone time (ComputeBodies): the instant, Earth
// orientation and Aries, SolarSystem, Stars1, Sorting and the helper stars of `helpers`, in
// `run` (the window's is kListRun). The star magnitudes must be set first (SetStarMagnitudes).
void ComputeBodies(PlannerState &s, const almanac::ZoneDateInput &zone, const std::string &time,
                   const std::vector<HelperStar> &helpers, almanac::PlannerRun run);

}  // namespace planner
