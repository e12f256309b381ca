// Texts of the fix window: the rows of the saved-sight list and the lines of the fix.
#pragma once

#include <string>
#include <vector>

#include "numtext/worksheet.h"
#include "sight/core/fix.h"
#include "sight/core/saved_sights.h"

namespace sight {

inline constexpr const char *kSelectTwoSightsMessage = "You must select at least two sights.";
inline constexpr const char *kFixNotEstablished = "Fix cannot be established.";
inline constexpr const char *kFixNotEstablishedReason =
    "Selected sights have unacceptable cuts or excessively large intercepts.";

using numtext::ColumnText;

// One row of the list: body, zone time, intercept and side, Zn, DR latitude and longitude as
// typed (degrees ending in columns 68 and 84, the degree signs in 69 and 85).
std::vector<ColumnText> FixListRow(const SavedSight &s);

// The five lines printed under the list for a fix (the second one empty).
std::vector<std::string> FixLines(const FixResult &fix);

}  // namespace sight
