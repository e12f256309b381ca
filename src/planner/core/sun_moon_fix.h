// The period of the entered date in which a fix from a Sun sight and a Moon sight is
// possible: both bodies at or above the minimum altitude, both in the azimuth range, and
// their azimuths 45 to 135 degrees apart, scanned in five-minute steps from sunrise to
// sunset.
#pragma once

#include "planner/core/bodies.h"
#include "planner/core/inputs.h"
#include "planner/core/lists.h"
#include "planner/core/twilights.h"

namespace planner {

// The cut of two azimuths (whole degrees): |ZnS - ZnM| rounded, less 180 when above 180.
int FixCut(float ZnS, float ZnM);

// One step qualifies: both altitudes at least the minimum, both azimuths in the range, and a
// cut of 45 to 135.
bool FixQualifies(float hS, float ZnS, float hM, float ZnM, float minimumAltitude,
                  const AzimuthRange &range);

// Seconds of zone time of a twilight-table time "hhmm"; "----" reads as 0.
int32_t FixLimitSeconds(const std::string &hhmm);

// SunMoonFix: scans from sunrise (tw.Times[4]) to sunset (tw.Times[5]) at the date, zone and
// DR position of `in` (the state's position must be set), with its minimum altitude and
// azimuth range. Leaves the state's instant and place at the last step.
SunMoonResult SunMoonFix(PlannerState &s, const PlannerInputs &in, const TwilightResult &tw);

}  // namespace planner
