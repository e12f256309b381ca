// The helper catalogue: 70 fainter stars (69 stars, one of them listed twice) that the charts
// draw as open circles around the navigational stars, so that the constellations can be
// recognised. Mean places of J2000.0 without proper motion; visual magnitudes to 0.1.
#pragma once

#include <vector>

#include "planner/core/bodies.h"

namespace planner {

// The 70 rows in catalogue order (row k at index k). A southern declination carries its
// minus sign on the degrees, or on the minutes when the degrees are 0 (rows 16 and 67).
const std::vector<HelperStar> &HelperCatalogue();

}  // namespace planner
