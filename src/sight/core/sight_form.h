// The sight reduction form: the course's worksheet printed from the reduction just made, in
// three columns (TIME, SIGHT DATA, ALTITUDE) over the ALMANAC - LHA and ALMANAC - Dec blocks.
#pragma once

#include "sight/core/sight_records.h"
#include "sight/core/worksheet.h"

namespace sight {

// The form begins 2500 twips from the top of the window, in Courier New of 8 points.
inline constexpr int kFormTopTwips = 2500;

// The figures of the form that are worked out for it rather than copied from the records.
struct SightFormFigures {
  bool ShowEqT = true;                // the equation-of-time button: hidden for latitude by Polaris
  double Dip = 0;                     // dip in minutes, worked only where it has no whole degrees
  double ICDipDeg = 0, ICDipMin = 0;  // IC + dip with minutes of 60.0 carried
  // The declination as the form prints it (whole degrees and minutes to 0.1', south
  // negative): it replaces state.Hours.TotDE once the form is printed, for the box and the
  // projection that read it.
  double TotDE = 0;
};
SightFormFigures SightFormFiguresOf(const SightInputs &in, const SightState &state);

struct SightForm {
  TextBlock Block;
  bool ShowEqT = true;  // the equation-of-time button: hidden for latitude by Polaris
};

// Lays the form out from the records of the reduction, the inputs and the figures.
SightForm DisplaySR(const SightInputs &in, const SightState &state, const SightFormFigures &fig);

}  // namespace sight
