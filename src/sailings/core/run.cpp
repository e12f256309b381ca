// The run a destination is worked from and the elapsed time of set and drift: the course, the
// distance, the log readings, the speed, the run time and the clock times, what of them is asked
// for, and the order of the log readings and of the clock times.
#include <optional>
#include <string>

#include "sailings/core/detail.h"
#include "sailings/core/messages.h"
#include "sailings/core/sailings.h"

namespace sailings {

namespace detail {

bool ClockTimesOutOfOrder(const SailingsInputs &in) {
  return WholeNumber(ClockMinutes(in.clockEnd)) < WholeNumber(ClockMinutes(in.clockStart));
}

bool LogReadingsOutOfOrder(const SailingsInputs &in) { return Val(in.logStart) > Val(in.logEnd); }

bool DistanceBeyondBound(const SailingsInputs &in) { return Val(in.distance) > kMaxDistance; }

std::optional<Input> ElapsedTime(const SailingsInputs &in, RunTime &run, Printout &out) {
  run.clockStartMin = WholeNumber(ClockMinutes(in.clockStart));
  run.clockEndMin = WholeNumber(ClockMinutes(in.clockEnd));
  run.elapsedMin = run.clockEndMin - run.clockStartMin;
  run.hours = static_cast<int>(Int(run.elapsedMin / 60.0));
  run.minutes = run.elapsedMin - 60 * run.hours;
  if (ClockTimesOutOfOrder(in)) {
    out.Message(kMsgTimeOrder);
    return Input::ClockEnd;
  }
  if (run.elapsedMin == 0)
    run.elapsedMin = WholeNumber(Val(in.runHours) * 60.0 + Val(in.runMinutes));
  return std::nullopt;
}

std::optional<Input> DistanceRun(const SailingsInputs &in, const RunTime &run, double &distance,
                                 Printout &out) {
  if (LogReadingsOutOfOrder(in)) {
    out.Message(kMsgLogOrder);
    return Input::LogEnd;
  }
  distance = Val(in.logEnd) - Val(in.logStart);
  if (in.logStart.empty() && in.logEnd.empty()) distance = Val(in.distance);
  if (distance == 0) distance = Val(in.speed) * run.elapsedMin / 60.0;
  return std::nullopt;
}

std::optional<Input> MissingRunInput(const SailingsInputs &in, Command command) {
  const bool traverse = command == Command::TraverseTable;
  const bool destination = traverse || (in.Rhumb() ? in.rhumbDestination : in.gcDestination);
  if (!destination) return std::nullopt;
  if (!traverse && !in.Rhumb()) {
    if (in.course.empty()) return Input::Course;
    if (in.distance.empty()) return Input::Distance;
    return std::nullopt;
  }
  const bool logStart = !in.logStart.empty(), logEnd = !in.logEnd.empty();
  const bool clockStart = !in.clockStart.empty(), clockEnd = !in.clockEnd.empty();
  // Clock times or log readings typed out of order are refused by the sailing itself, first.
  if ((clockStart && clockEnd && ClockTimesOutOfOrder(in)) ||
      (logStart && logEnd && LogReadingsOutOfOrder(in)))
    return std::nullopt;
  if (in.course.empty()) return Input::Course;
  if (logStart != logEnd) return logStart ? Input::LogEnd : Input::LogStart;
  // The distance the logs or the distance box give; a 0 falls to the speed and the time.
  std::optional<double> given;
  if (logStart)
    given = Val(in.logEnd) - Val(in.logStart);
  else if (!in.distance.empty())
    given = Val(in.distance);
  if (given && *given != 0) return std::nullopt;
  const bool speed = !in.speed.empty();
  const bool time = clockStart || clockEnd || !in.runHours.empty() || !in.runMinutes.empty();
  if (speed != time) return speed ? Input::RunTime : Input::Speed;
  // A run by the clock needs both clock times: an empty one is not 0000.
  if (clockStart != clockEnd) return clockStart ? Input::ClockEnd : Input::ClockStart;
  if (!speed && !given) return Input::Distance;
  return std::nullopt;
}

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
    case Input::LogEnd: out.Message(kMsgEnterLogs); break;
    case Input::Speed: out.Message(kMsgEnterSpeed); break;
    case Input::RunTime: out.Message(kMsgEnterTime); break;
    case Input::ClockStart:
    case Input::ClockEnd: out.Message(kMsgEnterClockTimes); break;
    default: break;
  }
  return missing;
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
  return detail::MissingRunInput(in, command);
}

bool CourseAndRunTyped(const SailingsInputs &in) {
  if (in.course.empty()) return false;
  if (!in.distance.empty()) return true;
  if (!in.Rhumb()) return false;
  const bool logs = !in.logStart.empty() && !in.logEnd.empty();
  const bool runTime = !in.runHours.empty() || !in.runMinutes.empty();
  const bool clockTimes = !in.clockStart.empty() && !in.clockEnd.empty();
  return logs || (!in.speed.empty() && (runTime || clockTimes));
}

bool DistanceRefused(const SailingsInputs &in) {
  const bool readsDistance = in.Rhumb() ? in.rhumbDestination : in.gcDestination;
  return readsDistance && detail::DistanceBeyondBound(in);
}

}  // namespace sailings
