// The period of the entered date in which a fix from a Sun sight and a Moon sight is
// possible: both bodies at or above the minimum altitude, both in the azimuth range, and
// their azimuths 45 to 135 degrees apart, scanned in five-minute steps from sunrise to
// sunset.
#pragma once

#include <vector>

#include "planner/core/bodies.h"
#include "planner/core/inputs.h"
#include "planner/core/lists.h"
#include "planner/core/twilights.h"

namespace planner {

// Single-precision step: the azimuths and altitudes come as singles (whole degrees, held
// exactly) and the minimum altitude as the single of its box's value; the cut's difference is
// formed in double from the singles, and an altitude is compared with the single minimum.

// The cut of two azimuths (whole degrees): |ZnS - ZnM| rounded, less 180 when above 180.
int FixCut(float ZnS, float ZnM);

// One step qualifies: both altitudes at least the minimum, both azimuths in the range, and a
// cut of 45 to 135.
bool FixQualifies(float hS, float ZnS, float hM, float ZnM, float minimumAltitude,
                  const AzimuthRange &range);

// Seconds of zone time of a twilight-table time "hhmm"; "----" reads as 0.
int32_t FixLimitSeconds(const std::string &hhmm);

// The stretches of zone time (seconds, both ends included) that the scan steps through, in the
// order of the clock's day: from sunrise to sunset. A missing sunrise starts the day at 0000, a
// missing sunset ends it at 2355, and above 89 degrees of latitude both count as missing; a
// sunset before the sunrise in zone time (a zone far from the longitude's own, or UT) gives two
// stretches, 0000 to sunset (the afternoon of one local day) and sunrise to 2355 (the morning
// of the next).
struct ScanSpan {
  int32_t From = 0, To = 0;
};
std::vector<ScanSpan> FixScanSpans(const TwilightResult &tw, double DRL);

// SunMoonFix: scans the stretches of FixScanSpans in five-minute steps at the date, zone and
// DR position of `in` (the state's position must be set), with its minimum altitude and
// azimuth range; each stretch that holds an acceptable step gives a period from its first such
// step to its last, the Sun's place and the altitudes worked in `run` (the window's is
// kListRun). Leaves the state's instant and place at the last step.
SunMoonResult SunMoonFix(PlannerState &s, const PlannerInputs &in, const TwilightResult &tw,
                         almanac::PlannerRun run);

}  // namespace planner
