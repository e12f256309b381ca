// The sailings: Calculate, which works the selected sailing and function (sailings.cpp), and the
// route it hands on. Also the front header of the windows: the procedures they call beside
// Calculate (reading the positions, the inputs left blank and the run, whether a great circle's
// points can be listed, the traverse table) are declared in the headers it includes; what the
// procedures read is in inputs.h, what they keep in state.h, what they do to the window in
// printout.h and their messages in messages.h.
//
// Conventions: angles in decimal degrees unless a name says radians; latitude negative for
// south, longitude negative for east (west positive); distances in nautical miles.
#pragma once

#include <optional>

#include "sailings/core/great_circle.h"
#include "sailings/core/inputs.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/printout.h"
#include "sailings/core/run.h"
#include "sailings/core/state.h"
#include "sailings/core/traverse.h"

namespace sailings {

// What Calculate did beyond its printout and the state.
struct Calculated {
  // The composite option was dropped (the printout unticks its box) and the route worked as a
  // plain great circle.
  bool compositeDropped = false;
  // The input Calculate refused, after its message, for the student to mend: one left blank, the
  // chosen mid-latitude refused, the start's latitude on a pole (no rhumb line by Mercator sailing
  // or the accurate rhumb line starts there), the distance beyond the box's bound, or the second
  // of two log readings or clock times in the wrong order. Nothing is printed or stands. None when
  // no input was refused.
  std::optional<Input> refused;
  // The inputs the route was worked with: those given, less a dropped composite option.
  SailingsInputs Worked(const SailingsInputs &in) const;
};

// Calculate: reads the inputs, the drift angle when a prior fix is ticked, then the selected
// sailing. A needed position, course or run left blank is asked for and nothing runs; so too when
// the chosen mid-latitude is refused, or when a rhumb line by Mercator sailing or the accurate
// rhumb line was to start at a pole, where its meridional parts or isometric latitude are
// unbounded and it has no course (Calculated::refused names the input).
Calculated Calculate(const SailingsInputs &in, SailingsState &s, Printout &out);

// The route the last Calculate printed, or nothing when it was refused or stopped before its
// results.
std::optional<Route> PrintedRoute(const SailingsInputs &in, const SailingsState &s);

}  // namespace sailings
