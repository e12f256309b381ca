// The run a destination is worked from (run.cpp): the course, the distance, the log readings,
// the speed, the run time and the clock times, what of them is asked for, and the elapsed time and
// the distance run they give. The rules a run's boxes keep are numtext's (numtext/run_inputs.h);
// here they are mapped to the sailings window's boxes.
#pragma once

#include <optional>

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// The first input the command (for Calculate, the selected function) needs that was left blank,
// as it is asked for: a position's latitude or longitude with both its degrees and minutes boxes
// empty (the latitude first, and the latitude for a position with all four boxes empty), then the
// course and the run a destination is worked from, or under Set and Drift the other clock time of
// one typed alone; none when each has some text (a typed 0 counts) or, for the course and the
// run, when the clock times or the log readings stand in the wrong order (the sailing refuses
// them in its own words).
std::optional<Input> MissingInput(const SailingsInputs &in, Command command);
// A rhumb line's destination has its log readings or its clock times typed in the wrong order
// (numtext::TypedPairOutOfOrder), which Calculate refuses in its own words, before the rest of its
// inputs: the course, and beside clock times a distance to run (the distance, both log readings
// or the speed). Worked again at a change of sailing, such a destination waits for them, and
// nothing is refused while the student may still be typing the run.
bool OutOfOrderPairWaits(const SailingsInputs &in);

// The selected function reads the typed distance (Destination L and Lo, rhumb line or great
// circle) and the box holds more than kMaxDistance: a distance the box refuses. Calculate and the
// traverse table then clear the results, show kMsgOutOfRange and compute nothing (past half the
// Earth the great circle would come back toward the start, reversing its final course).
bool DistanceRefused(const SailingsInputs &in);

namespace detail {

// Asks for the first input left blank, a position before the course and the run (MissingInput).
std::optional<Input> AskForMissingInput(const SailingsInputs &in, Command command, Printout &out);

// The distance box holds more than kMaxDistance.
bool DistanceBeyondBound(const SailingsInputs &in);
// The elapsed time of the run: from the clock times, or from the run-time boxes. After the
// message for clock times in the wrong order, the clock time to mend (Time2); else none.
std::optional<Input> ElapsedTime(const SailingsInputs &in, RunTime &run, Printout &out);
// The distance run (nautical miles): typed, from the log readings, or from speed and the elapsed
// time of `run`. After the message for log readings in the wrong order, the reading to mend
// (Log2); else none.
std::optional<Input> DistanceRun(const SailingsInputs &in, const RunTime &run, double &distance,
                                 Printout &out);

}  // namespace detail
}  // namespace sailings
