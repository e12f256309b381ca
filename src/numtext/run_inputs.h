// The run between two observations as the boxes give it: the log readings, a distance typed, the
// speed, the run time and the clock times "hhmm". The rules every core that reads a run keeps
// (the sailings' destination and set and drift, the distance of an object by two bearings):
// which part is left to ask for, the pairs typed in the wrong order, the distance the texts give
// and the run it falls back to. Each core maps a part asked for to its own boxes.
//
// Also the messages that ask for a box these cores and the maneuvering board share, and a clock
// text read as minutes (the tides' clock boxes are read so too). Texts are read as Val reads them
// (numtext.h): an empty box reads 0, a typed 0 is a value. The bounds of the log, speed and
// direction boxes stand with the other bounds the cores and the boxes share (bounds.h).
#pragma once

#include <optional>
#include <string_view>

namespace numtext {

// The messages that ask for a part of a run, and for a bearing, left empty.
inline constexpr const char *kEnterLogsMessage = "Enter both log readings.";
inline constexpr const char *kEnterSpeedMessage = "Enter the speed.";
inline constexpr const char *kEnterRunTimeMessage = "Enter the run time or the clock times.";
inline constexpr const char *kEnterClockTimesMessage = "Enter both clock times.";
inline constexpr const char *kEnterBearingsMessage = "Enter both bearings.";
// The refusals of a pair typed in the wrong order.
inline constexpr const char *kTimesOrderMessage = "Error:  Time1 later than Time2";
inline constexpr const char *kLogsOrderMessage = "Error:  Log1 greater than Log2";

// Minutes of the day of a clock text "hhmm": 60 × its first two characters + its last two (a
// text of one or two characters is both), unrounded; an empty text reads 0. Each reader keeps
// the figure in its own form (whole minutes, or a single).
double ClockMinutes(std::string_view text);
// The same to the whole minute, rounded half to even (a text of the box's four characters gives
// at most 99 × 60 + 99).
int WholeClockMinutes(std::string_view text);

// The texts of a run's boxes; a box the reader has not, or keeps closed, is given empty.
struct RunTexts {
  std::string_view logStart{}, logEnd{};      // the log readings at the start and the end
  std::string_view distance{};                // the distance run, typed
  std::string_view speed{};                   // knots
  std::string_view runHours{}, runMinutes{};  // the run time
  std::string_view clockStart{}, clockEnd{};  // the clock times "hhmm"
};

// The clock times stand in the wrong order: the end before the start, in whole minutes of the
// day (an empty box reads 0000; no run crosses midnight).
bool ClockTimesOutOfOrder(const RunTexts &t);
// The log readings stand in the wrong order: the start above the end (an empty box reads 0).
bool LogReadingsOutOfOrder(const RunTexts &t);
// Both clock times, or both log readings, are typed and stand in the wrong order: the reader
// refuses them in its own words before it asks for any part of the run.
bool TypedPairOutOfOrder(const RunTexts &t);

// The distance the log readings give when either is typed (the end less the start), else the
// distance typed; none when none of the three is typed.
std::optional<double> GivenDistance(const RunTexts &t);
// The distance run (nautical miles) over `minutes` of run: the distance given, and where it gives
// no run (none, or 0) the speed times the time.
double RunDistance(const RunTexts &t, double minutes);

// The part of a run left to ask for, in the order asked.
enum class RunPart {
  LogStart,    // the start's log reading beside a typed end's
  LogEnd,      // the end's beside a typed start's
  Speed,       // the speed beside a time, where the distance given gives no run
  RunTime,     // a time beside the speed, likewise
  ClockStart,  // the other clock time of a run by the clock
  ClockEnd,
  Run,  // no distance, log reading, speed or time at all
};
// The clock time left to ask for beside the other one typed; none when both or neither are typed.
// A clock time alone is no 0000.
std::optional<RunPart> LoneClockTime(const RunTexts &t);
// What the run's boxes leave to ask for: none when the run is given, and none for a typed pair
// in the wrong order (TypedPairOutOfOrder).
// A distance given that is not 0 is the run; one of 0 (a typed 0, equal log readings) falls to
// the speed and the time, and with neither typed is a run of 0. A clock time alone is no 0000.
std::optional<RunPart> MissingRunPart(const RunTexts &t);

}  // namespace numtext
