// Arithmetic shared by the sailings' procedures: the arc functions in the forms the sailings use,
// reading the boxes and the printed forms of courses and positions.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"
#include "sailings/core/sailings.h"

namespace sailings::detail {

// The arc functions in the forms the sailings use (numtext/angles.h): an argument that rounding
// has pushed beyond +-1 is taken at the bound (UnitBounded) before each.
using numtext::ArcCos;
using numtext::ArcCosTiny;
using numtext::ArcSin;
using numtext::ArcSinTiny;
using numtext::Deg;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::kTiny;
using numtext::Rad;
using numtext::Sgn;
using numtext::UnitBounded;

inline double Val(const std::string &text) { return numtext::Val(text); }
inline double Int(double x) { return numtext::Int(x); }

// A longitude of magnitude above 180 brought to the other side: -Sgn(x) (360 - |x|).
inline double Normalise(double lo) {
  if (std::fabs(lo) > 180.0) return -Sgn(lo) * (360.0 - std::fabs(lo));
  return lo;
}

// Difference of longitude to - from, reduced to at most 180 in magnitude, with its direction:
// +1 west, -1 east.
inline void ReduceDLo(double from, double to, double &dlo, int &sign) {
  dlo = to - from;
  sign = dlo < 0 ? -1 : 1;
  if (dlo > 180) {
    dlo = 360.0 - dlo;
    sign = -1;
  } else if (dlo < -180) {
    dlo = 360.0 - std::fabs(dlo);
    sign = 1;
  }
}

using numtext::SetParts;

// A latitude's size in whole hundredths of a minute: the step the minutes box takes, so a typed
// latitude and the limit compare as typed, not by the rounding of their degrees in binary.
inline long Hundredths(double deg) { return std::lround(std::fabs(deg) * 6000.0); }

// How far an end (`lat`, degrees) lies beyond the composite sailing's limit `l3deg` on its side
// `side` (+1 north, -1 south) of the equator, in hundredths of a minute: negative short of it,
// and for an end on the other side however far from the equator.
inline long BeyondLimit(double lat, double l3deg, double side) {
  if (side * lat <= 0) return -1;
  return Hundredths(lat) - Hundredths(l3deg);
}

// An end up to 6 hundredths of a minute (0.001 degree) beyond the limit is accepted, and taken
// as on the limit.
inline constexpr long kLimitTolerance = 6;

// An end on the limit, or accepted beyond it.
inline bool OnLimit(double lat, double l3deg, double side) {
  const long beyond = BeyondLimit(lat, l3deg, side);
  return beyond >= 0 && beyond <= kLimitTolerance;
}

// The vertex of a great circle on one side of the equator: its latitude and longitude (degrees,
// south and east negative), and whether it lies on the stretch between two positions.
struct CircleVertex {
  double lat = 0, lon = 0;
  bool between = false;
};
// The vertex on the side `side` (+1 north, -1 south) of the great circle through (lat1, lon1) and
// (lat2, lon2) (degrees), and whether the stretch sailed from the first to the second passes it
// (a stretch shorter than half the circle passes at most one vertex). None for two positions that
// fix no one circle (the same point or antipodes) and for the equator. At a pole the vertex takes
// the first position's longitude.
std::optional<CircleVertex> StretchVertex(double lat1, double lon1, double lat2, double lon2,
                                          int side);

// 180°W and 180°E are one meridian.
inline bool SameMeridian(double lo1, double lo2) {
  return lo1 == lo2 || (std::fabs(lo1) == 180 && std::fabs(lo2) == 180);
}

// A clock time "hhmm" as minutes of the day: the first two and the last two characters.
inline double ClockMinutes(const std::string &t) {
  const std::string first = t.substr(0, std::min<size_t>(2, t.size()));
  const std::string last = t.size() > 2 ? t.substr(t.size() - 2) : t;
  return Val(first) * 60.0 + Val(last);
}

// An angle typed as a degrees box and a minutes box with its hemisphere list: south latitudes
// and east longitudes negative.
inline double Typed(std::string_view deg, std::string_view min, Hemisphere side) {
  return numtext::ReadAngle(deg, min, side == Hemisphere::S || side == Hemisphere::E);
}

// A side as its bare letter ("N").
inline std::string SideLetter(Hemisphere side) {
  return numtext::HemisphereText(side).substr(0, 1);
}

// ---- Inputs left blank ----

// The positions a function reads: the start (the DR position under Set and Drift), the second
// position (the destination, or the fix under Set and Drift) and the prior fix.
enum class Position { Start, Second, PriorFix };
// What of a position was left blank: all four of its boxes, or the degrees and the minutes of its
// latitude, or of its longitude.
enum class PositionPart { Whole, Latitude, Longitude };
struct BlankPosition {
  Position position = Position::Start;
  PositionPart part = PositionPart::Whole;
};
// The first position the command (for Calculate, the selected function) needs with its latitude
// or its longitude blank (both the degrees and the minutes empty; the latitude first); none when
// each of them has some text (a typed 0 counts). An empty degrees or minutes box beside a typed
// one still reads 0.
std::optional<BlankPosition> MissingPosition(const SailingsInputs &in, Command command);
// The input asked for by a blank position: its latitude, or its longitude when only that is blank.
Input InputOf(BlankPosition blank);
// Clears the results and asks for the missing position: the input asked for, none when no
// position is missing (and something is to be computed).
std::optional<Input> AskForMissingPosition(const SailingsInputs &in, Command command,
                                           Printout &out);
// The first input a destination (the selected function, or the traverse table) is worked from
// that was left empty: the course, the distance (on a rhumb line: no distance, logs, speed or time
// at all), a log reading, the speed, the run time, a clock time. None when each is typed (a typed
// 0 counts), when the function works no destination, or when the clock times or the log readings
// both typed stand in the wrong order (the sailing refuses them in its own words). A distance of
// 0 from the distance box or equal log readings falls to the speed and the time: typed both, one
// of them, or neither.
std::optional<Input> MissingRunInput(const SailingsInputs &in, Command command);
// Clears the results and asks for the course or run input left empty: the input asked for, none
// when nothing is missing.
std::optional<Input> AskForMissingRunInput(const SailingsInputs &in, Command command,
                                           Printout &out);
// Asks for the first input left blank, a position before the course and the run (MissingInput).
std::optional<Input> AskForMissingInput(const SailingsInputs &in, Command command, Printout &out);

// ---- The run ----

// The clock times stand in the wrong order: Time2 before Time1, in whole minutes of the day (an
// empty box reads 0000).
bool ClockTimesOutOfOrder(const SailingsInputs &in);
// The log readings stand in the wrong order: Log1 above Log2 (an empty box reads 0).
bool LogReadingsOutOfOrder(const SailingsInputs &in);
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

// A number stored in a 16-bit whole-number variable: rounded half to even; beyond the range the
// command cannot go on.
int WholeNumber(double x);

// A course as printed: "087.35° True => 087° True".
std::string CourseText(double c);

// The results of the route worked, printed from the state; a printed result is kept as the line
// the route-point windows are handed.
inline void ShowCD(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!s.MidLatRefused)
    SettleCD(in, s.Composite, in.Rhumb() ? s.Rhumb.distance : s.Line.distance, s.Line,
             s.GC.finalCourse, s.Vertex);
  if (DisplayCD(in, s.MidLatRefused, s.Line, s.GC.finalCourse, s.Meridional, s.Vertex, s.Composite,
                out))
    s.PrintedLine = {s.Line, WorkedRhumbAngle(in, s.Rhumb)};
}
inline void ShowDestination(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!s.MidLatRefused)
    SettleDestination(in.sailing == Sailing::GreatCircle, s.Line, s.Vertex, s.Arrival);
  if (DisplayDestination(in, s.MidLatRefused, s.Line, s.Rhumb.typedCourseAngle.deg, s.Run,
                         s.Meridional, s.Vertex, s.GC.finalCourse, s.Arrival, out))
    s.PrintedLine = {s.Line, WorkedRhumbAngle(in, s.Rhumb)};
}

}  // namespace sailings::detail
