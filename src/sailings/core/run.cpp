// The run a destination is worked from and the elapsed time of set and drift: the course, the
// distance, the log readings, the speed, the run time and the clock times, what of them is asked
// for, and the order of the log readings and of the clock times. The run's rules are numtext's;
// this maps what they ask for to the sailings window's boxes.
#include "sailings/core/run.h"

#include <optional>

#include "numtext/numtext.h"
#include "numtext/run_inputs.h"
#include "sailings/core/detail.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"

namespace sailings {

namespace {

// The run's boxes as the run's rules read them.
numtext::RunTexts SailingsRun(const SailingsInputs &in) {
  return {.logStart = in.logStart,
          .logEnd = in.logEnd,
          .distance = in.distance,
          .speed = in.speed,
          .runHours = in.runHours,
          .runMinutes = in.runMinutes,
          .clockStart = in.clockStart,
          .clockEnd = in.clockEnd};
}

// The box a part of the run asked for is typed in.
Input InputOf(numtext::RunPart part) {
  switch (part) {
    case numtext::RunPart::LogStart: return Input::LogStart;
    case numtext::RunPart::LogEnd: return Input::LogEnd;
    case numtext::RunPart::Speed: return Input::Speed;
    case numtext::RunPart::RunTime: return Input::RunTime;
    case numtext::RunPart::ClockStart: return Input::ClockStart;
    case numtext::RunPart::ClockEnd: return Input::ClockEnd;
    case numtext::RunPart::Run: return Input::Distance;
  }
  return Input::Distance;
}

// The clock time Set and Drift asks for: the other one of a clock time typed alone (the elapsed
// time is then neither from 0000 nor from the run-time boxes). None when both are typed, out of
// order or not (the sailing refuses an order in its own words), or neither.
std::optional<Input> MissingClockTime(const SailingsInputs &in) {
  const std::optional<numtext::RunPart> part = numtext::LoneClockTime(SailingsRun(in));
  if (!part) return std::nullopt;
  return InputOf(*part);
}

// The first input a destination (the selected function, or the traverse table) is worked from
// that was left empty (under Set and Drift, the other clock time of one typed alone): the course,
// the distance (on a rhumb line: no distance, logs, speed or time at all), a log reading, the
// speed, the run time, a clock time. None when each is typed (a typed 0 counts), when the function
// works no destination, or when the clock times or the log readings both typed stand in the wrong
// order (the sailing refuses them in its own words). A distance of 0 from the distance box or equal
// log readings falls to the speed and the time: typed both, one of them, or neither
// (numtext::MissingRunPart).
std::optional<Input> MissingRunInput(const SailingsInputs &in, Command command) {
  const bool traverse = command == Command::TraverseTable;
  const bool destination = traverse || (in.Rhumb() ? in.rhumbDestination : in.gcDestination);
  if (!destination) return in.Rhumb() && in.setAndDrift ? MissingClockTime(in) : std::nullopt;
  if (!traverse && !in.Rhumb()) {
    if (in.course.empty()) return Input::Course;
    if (in.distance.empty()) return Input::Distance;
    return std::nullopt;
  }
  const numtext::RunTexts run = SailingsRun(in);
  // Clock times or log readings typed out of order are refused by the sailing itself, first.
  if (numtext::TypedPairOutOfOrder(run)) return std::nullopt;
  if (in.course.empty()) return Input::Course;
  const std::optional<numtext::RunPart> part = numtext::MissingRunPart(run);
  if (!part) return std::nullopt;
  return InputOf(*part);
}

// Clears the results and asks for the course or run input left empty: the input asked for, none
// when nothing is missing.
std::optional<Input> AskForMissingRunInput(const SailingsInputs &in, Command command,
                                           Printout &out) {
  const std::optional<Input> missing = MissingRunInput(in, command);
  if (!missing) return std::nullopt;
  const bool run = command == Command::TraverseTable || in.Rhumb();
  out.Cls();
  switch (*missing) {
    case Input::Course: out.Message(kMsgEnterCourse); break;
    case Input::Distance: out.Message(run ? kMsgEnterRun : kMsgEnterDistance); break;
    case Input::LogStart:
    case Input::LogEnd: out.Message(numtext::kEnterLogsMessage); break;
    case Input::Speed: out.Message(numtext::kEnterSpeedMessage); break;
    case Input::RunTime: out.Message(numtext::kEnterRunTimeMessage); break;
    case Input::ClockStart:
    case Input::ClockEnd: out.Message(numtext::kEnterClockTimesMessage); break;
    default: break;
  }
  return missing;
}

}  // namespace

namespace detail {

bool DistanceBeyondBound(const SailingsInputs &in) {
  return numtext::Val(in.distance) > kMaxDistance;
}

std::optional<Input> ElapsedTime(const SailingsInputs &in, RunTime &run, Printout &out) {
  run.clockStartMin = numtext::WholeClockMinutes(in.clockStart);
  run.clockEndMin = numtext::WholeClockMinutes(in.clockEnd);
  run.elapsedMin = run.clockEndMin - run.clockStartMin;
  run.hours = static_cast<int>(numtext::Int(run.elapsedMin / 60.0));
  run.minutes = run.elapsedMin - 60 * run.hours;
  if (numtext::ClockTimesOutOfOrder(SailingsRun(in))) {
    out.Message(numtext::kTimesOrderMessage);
    return Input::ClockEnd;
  }
  if (run.elapsedMin == 0)
    run.elapsedMin = WholeNumber(numtext::Val(in.runHours) * 60.0 + numtext::Val(in.runMinutes));
  return std::nullopt;
}

std::optional<Input> DistanceRun(const SailingsInputs &in, const RunTime &run, double &distance,
                                 Printout &out) {
  if (numtext::LogReadingsOutOfOrder(SailingsRun(in))) {
    out.Message(numtext::kLogsOrderMessage);
    return Input::LogEnd;
  }
  distance = numtext::RunDistance(SailingsRun(in), run.elapsedMin);
  return std::nullopt;
}

std::optional<Input> AskForMissingInput(const SailingsInputs &in, Command command, Printout &out) {
  if (const std::optional<Input> position = AskForMissingPosition(in, command, out))
    return position;
  return AskForMissingRunInput(in, command, out);
}

}  // namespace detail

std::optional<Input> MissingInput(const SailingsInputs &in, Command command) {
  if (const std::optional<detail::BlankPosition> position = detail::MissingPosition(in, command))
    return detail::InputOf(*position);
  return MissingRunInput(in, command);
}

bool OutOfOrderPairWaits(const SailingsInputs &in) {
  if (!in.Rhumb() || !in.rhumbDestination || !numtext::TypedPairOutOfOrder(SailingsRun(in)))
    return false;
  const bool logs = !in.logStart.empty() && !in.logEnd.empty();
  const bool distance = !in.distance.empty() || logs || !in.speed.empty();
  return in.course.empty() || !distance;
}

bool DistanceRefused(const SailingsInputs &in) {
  const bool readsDistance = in.Rhumb() ? in.rhumbDestination : in.gcDestination;
  return readsDistance && detail::DistanceBeyondBound(in);
}

}  // namespace sailings
