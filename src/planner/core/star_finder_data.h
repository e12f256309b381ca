// The star finder data: what a student needs to set a star finder by hand for the desired zone
// time (date, zone time and description, UT and Greenwich date, GHA and LHA of Aries, GHA,
// right ascension and declination of the Sun and the Moon, SHA, right ascension and
// declination of the planets), printed under the twilight table.
#pragma once

#include "planner/core/bodies.h"
#include "planner/core/inputs.h"
#include "planner/core/text_lines.h"

namespace planner {

// DisplayData: the table from y 3500, in print columns of the window's Arial, from the boxes
// as typed, the DR position as LatLong read it and the state of the last body computation.
numtext::PrintPage DisplayData(const PlannerInputs &in, const LatLongResult &pos,
                               const PlannerState &s);

}  // namespace planner
