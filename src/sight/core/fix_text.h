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

// The lines printed under a fix list for a fix: `timeLine` (left out when empty), an empty line,
// the fix's latitude and longitude, and its distance and bearing from the DR that `dr` names
// ("DR", "19-42-30 DR"); the bearing only when the distance is not 0.
std::vector<std::string> FixLines(const FixResult &fix, const std::string &timeLine,
                                  const std::string &dr);

// The five lines of the sight reduction's fix: its zone time, and its distance and bearing from
// the DR of the sight at that time.
std::vector<std::string> FixLines(const FixResult &fix);

}  // namespace sight
