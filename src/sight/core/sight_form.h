// The sight reduction form: the course's worksheet printed from the reduction just made, in
// three columns (TIME, SIGHT DATA, ALTITUDE) over the ALMANAC - LHA and ALMANAC - Dec blocks.
#pragma once

#include "sight/core/reduction.h"
#include "sight/core/worksheet.h"

namespace sight {

// The form begins 2500 twips from the top of the window, in Courier New of 8 points.
inline constexpr int kFormTopTwips = 2500;

struct SightForm {
  TextBlock Block;
  bool ShowEqT = true;  // the equation-of-time button: hidden for latitude by Polaris
};

// Prints the form from the records of the reduction and the inputs, then replaces
// state.Hours.TotDE by the declination as printed (whole degrees and minutes to 0.1').
// Minutes that would print as 60.0 are carried into the degrees.
SightForm DisplaySR(const SightInputs &in, SightState &state);

}  // namespace sight
