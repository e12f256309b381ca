// The simplified traverse table (traverse.cpp): the arrival by mid-latitude sailing worked as the
// table is, in whole tenths.
#pragma once

#include <optional>

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// The arrival position by the simplified traverse table (mid-latitude, Destination L and Lo). A
// blank start, course or run is asked for and nothing is computed, as for a distance beyond the
// box's bound and log readings or clock times in the wrong order: the input to mend, after its
// message; none when the table was worked or stopped for another reason.
std::optional<Input> Traverse(const SailingsInputs &in, SailingsState &s, Printout &out);

}  // namespace sailings
