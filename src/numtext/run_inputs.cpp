/*
 * Reads a run's box texts through Val. Clock texts become minutes of the day, the typed pairs are
 * checked for order, and the distance comes from the logs or the typed box. MissingRunPart calls
 * these in turn to choose the one part to ask for. Every function works only on the texts it is
 * given and keeps no state.
 */
#include "numtext/run_inputs.h"

#include <optional>
#include <string_view>

#include "numtext/numtext.h"

namespace numtext {

double ClockMinutes(std::string_view text) {
  // For "0930", hours "09" and minutes "30" give 570. A three-character text overlaps: "930" reads
  // 93 × 60 + 30.
  const std::string_view hours = text.substr(0, 2);
  const std::string_view minutes = text.size() > 2 ? text.substr(text.size() - 2) : text;
  return Val(hours) * 60.0 + Val(minutes);
}

int WholeClockMinutes(std::string_view text) {
  return static_cast<int>(RoundHalfEven(ClockMinutes(text)));
}

bool ClockTimesOutOfOrder(const RunTexts &t) {
  return WholeClockMinutes(t.clockEnd) < WholeClockMinutes(t.clockStart);
}

bool LogReadingsOutOfOrder(const RunTexts &t) { return Val(t.logStart) > Val(t.logEnd); }

bool TypedPairOutOfOrder(const RunTexts &t) {
  const bool clocks = !t.clockStart.empty() && !t.clockEnd.empty();
  const bool logs = !t.logStart.empty() && !t.logEnd.empty();
  return (clocks && ClockTimesOutOfOrder(t)) || (logs && LogReadingsOutOfOrder(t));
}

std::optional<double> GivenDistance(const RunTexts &t) {
  // Either log reading typed makes the logs decide, over any typed distance. Only logEnd "12.5"
  // typed gives 12.5.
  if (!t.logStart.empty() || !t.logEnd.empty()) return Val(t.logEnd) - Val(t.logStart);
  if (!t.distance.empty()) return Val(t.distance);
  return std::nullopt;
}

double RunDistance(const RunTexts &t, double minutes) {
  const double given = GivenDistance(t).value_or(0);
  // A distance of 0 falls to the speed: 6 kn over 30 minutes gives 3.
  if (given != 0) return given;
  return Val(t.speed) * minutes / 60.0;
}

std::optional<RunPart> LoneClockTime(const RunTexts &t) {
  const bool clockStart = !t.clockStart.empty(), clockEnd = !t.clockEnd.empty();
  if (clockStart == clockEnd) return std::nullopt;
  return clockStart ? RunPart::ClockEnd : RunPart::ClockStart;
}

std::optional<RunPart> MissingRunPart(const RunTexts &t) {
  // A pair in the wrong order is refused by the caller first, so nothing is asked for.
  if (TypedPairOutOfOrder(t)) return std::nullopt;
  const bool logStart = !t.logStart.empty(), logEnd = !t.logEnd.empty();
  const bool clockStart = !t.clockStart.empty(), clockEnd = !t.clockEnd.empty();
  // A lone log reading is asked about before the distance, the speed or the time.
  if (logStart != logEnd) return logStart ? RunPart::LogEnd : RunPart::LogStart;
  const std::optional<double> given = GivenDistance(t);
  if (given && *given != 0) return std::nullopt;
  const bool speed = !t.speed.empty();
  const bool time = clockStart || clockEnd || !t.runHours.empty() || !t.runMinutes.empty();
  // Speed without any time asks for the run time, and a time without speed asks for the speed. A
  // single clock time counts as a time here.
  if (speed != time) return speed ? RunPart::RunTime : RunPart::Speed;
  if (const std::optional<RunPart> clock = LoneClockTime(t)) return clock;
  // With speed and time both empty, a given distance of 0 is a run of 0; only no distance at all
  // asks for the run.
  if (!speed && !given) return RunPart::Run;
  return std::nullopt;
}

}  // namespace numtext
