// The helper stars: faint stars drawn on the charts to help find the navigational stars,
// placed at the desired time and filed in four groups by magnitude.
#pragma once

#include <vector>

#include "planner/core/bodies.h"

namespace planner {

// The J2000.0 place of a helper in degrees: RA = 15 (h + m/60 + s/3600); Dec = |d| + |m|/60 +
// |s|/3600, south when any of the three parts is negative.
double HelperRA(const HelperStar &h);
double HelperDec(const HelperStar &h);

// The group of a magnitude: 1 below 1.55, 2 between 1.55 and 2.55, 3 between 2.55 and 3.55,
// 4 above 3.55; 0 for a magnitude exactly on a bound.
int HelperGroup(double magnitude);

// Helpers: for each catalogue entry k the apparent place of date (precession, nutation and
// annual aberration, no proper motion), AltAz in `run`, and entry k of its group when HcRound > 0
// (entry k of every group set to 0 first). The place of date is worked at the precession T of
// the instant's JD (no Delta T), as the navigational stars' is: the Sun's mean elements that
// the aberration reads, nutation and obliquity (left in the state's Earth angles) with it.
void Helpers(PlannerState &s, const std::vector<HelperStar> &helpers, almanac::PlannerRun run);

}  // namespace planner
