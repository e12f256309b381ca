// The sailings: the procedures of Calculate and of the simplified traverse table, with what they
// read (inputs.h), keep (state.h) and do to the window (printout.h); their messages are in
// messages.h.
//
// Conventions: angles in decimal degrees unless a name says radians; latitude negative for
// south, longitude negative for east (west positive); distances in nautical miles.
#pragma once

#include <optional>

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// ---- Inputs left blank ------------------------------------------------------------------------

// The first input the command (for Calculate, the selected function) needs that was left blank,
// as it is asked for: a position's latitude or longitude with both its degrees and minutes boxes
// empty (the latitude first, and the latitude for a position with all four boxes empty), then the
// course and the run a destination is worked from; none when each has some text (a typed 0
// counts) or, for the course and the run, when the clock times or the log readings stand in the
// wrong order (the sailing refuses them in its own words).
std::optional<Input> MissingInput(const SailingsInputs &in, Command command);
// The course and a distance run are typed, as a destination is worked from them: the distance,
// or on a rhumb line both log readings, or the speed with the run time or with both clock times.
bool CourseAndRunTyped(const SailingsInputs &in);

// ---- The procedures of the sailings ----------------------------------------------------------

// Reads the route's ends and the prior fix from the inputs (clears MidLatRefused and drops the
// leg from the prior fix).
void ReadPositions(const SailingsInputs &in, SailingsState &s);
// Reads the positions, the chosen mid-latitude and the prior fix from the inputs, with the
// checks of the chosen mid-latitude.
void LatLong(const SailingsInputs &in, SailingsState &s, Printout &out);
// The check that the route's latitudes lie on a one-degree plotting sheet about the chosen
// mid-latitude (degrees): true, after the message, when they do not. The latitudes are typed
// figures, compared in the whole tenths of a minute they were typed in.
bool TestML(const SailingsInputs &in, const RouteLine &line, double chosenMidLat, Printout &out);

// Meridional parts of a latitude (minutes of arc of the equator, never negative) on the Clarke
// 1866 spheroid (`clarke`) or the WGS72 ellipsoid; infinite at a pole.
double MeridionalPart(double latDeg, bool clarke);
// The meridional parts of the start's and the destination's latitudes (degrees) and their
// difference for the Mercator sailing `sailing` (Clarke 1866 for MercatorS, else WGS72).
MeridionalPartsOf MeridionalParts(Sailing sailing, double startLat, double destLat);

// Rhumb-line course and distance from `line`'s start to its destination by the selected
// rhumb-line sailing: into `line` and the rhumb working of `s` (its flags for the same positions
// and a refused chosen mid-latitude).
void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, RouteLine &line,
                         Printout &out);
// That of the route between the two positions (s.Line).
void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, Printout &out);
// The selected rhumb-line function by the selected sailing, with its printout. The run's input
// to mend when it refused the run (the second of two log readings or clock times in the wrong
// order), else none.
std::optional<Input> RhumbLineSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
// The drift angle from the prior fix (accurate rhumb-line courses to the route's destination,
// the fix, and to its start, the DR position). Leaves the working of the second course in
// `line` (its difference of latitude and course) and `w` (its course angle in accurateAngle).
DriftAngleResult DriftAngle(const Fix &priorFix, RouteLine &line, RhumbWorking &w);

// The figures as the results print them, worked before the displays print them and kept in the
// state (the route line the route-point windows are handed, the vertex, the arrival).
//
// The arrival: `arrival` as displayed (whole degrees and minutes to 0.1'), and a latitude or
// longitude of `line`'s destination that prints as 0°00.0' without its letter set to 0; on a
// great circle (`greatCircle`) the vertex's printed latitude parts likewise, its latitude set to 0.
void SettleDestination(bool greatCircle, RouteLine &line, GreatCircleVertex &vertex,
                       DisplayedPosition &arrival);
// Course and distance: `line`'s distance, the distance as worked (`worked`, nautical miles: signed
// on a rhumb line, RhumbWorking::distance), to its size to 0.1 nm (rounded half up as signed, then
// taken positive), its course and `finalCourse` to 0.01 degree below 360 (on a composite route its
// first and final courses), and on a plain great circle the vertex's printed latitude parts.
void SettleCD(const SailingsInputs &in, const CompositeRoute &composite, double worked,
              RouteLine &line, double &finalCourse, GreatCircleVertex &vertex);
// Set and drift: the total drift, `line`'s distance, from the distance as worked (signed) to its
// size to 0.1 nm as SettleCD takes it.
void SettleSD(double worked, RouteLine &line);
// The course angle of the rhumb line the selected function last worked, by its sailing, with the
// mid-latitude it was worked at by mid-latitude sailing.
RhumbAngle WorkedRhumbAngle(const SailingsInputs &in, const RhumbWorking &w);

// The result displays: they print what they are given, settled as above. The first three clear
// the results and, unless the chosen mid-latitude was refused (`midLatRefused`, when they print
// nothing and return false), print them below the inputs.
//
// The arrival position (`arrival`, with its letters from `line`'s destination), the run time,
// the distance, the meridional parts (by Mercator sailing, unless the typed course's angle
// `typedCourseAngle`, degrees, is 90: due east or west) and, on a great circle, the vertex and
// the final course (degrees true).
bool DisplayDestination(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
                        double typedCourseAngle, const RunTime &run, const MeridionalPartsOf &parts,
                        const GreatCircleVertex &vertex, double finalCourse,
                        const DisplayedPosition &arrival, Printout &out);
// The course and distance, with the meridional parts, the vertex and the final course (degrees
// true) of a great circle, or the composite route's legs (none to or from an end on the limit).
bool DisplayCD(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
               double finalCourse, const MeridionalPartsOf &parts, const GreatCircleVertex &vertex,
               const CompositeRoute &composite, Printout &out);
// Set (`line`'s course) and drift: the total drift (`line`'s distance), the drift in knots over
// the run, the drift angle from a prior fix and the meridional parts.
bool DisplaySD(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
               const RunTime &run, double drift, const DriftAngleResult &driftAngle,
               const MeridionalPartsOf &parts, Printout &out);
// After set and drift: the distance between the fixes and the course made good (`line`, the leg
// from the prior fix), and the speed made good (knots) over the run.
void DisplayCMGSMG(const RouteLine &line, const RunTime &run, double speedMadeGood, Printout &out);

// Great-circle sailing, with composite sailing when ticked. True when it dropped the composite
// option (the route did not need it or its great circle does not reach the limit) and worked the
// plain great circle; the printout then unticks the box.
bool GreatCircleSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
// The inputs with the composite option dropped.
SailingsInputs WithoutComposite(const SailingsInputs &in);
void FinalGCCourse(const SailingsInputs &in, SailingsState &s, Printout &out);
double Atan2(double y, double x);
double ModFP(double y, double x);

// Composite sailing by method 1 (crossings) and method 2 (vertices on the limit). True when the
// great circle does not reach the limit, the option is dropped and the plain great circle worked.
bool GCCrossings(const SailingsInputs &in, SailingsState &s, Printout &out);
bool GCVertices(const SailingsInputs &in, SailingsState &s, Printout &out);
// Composite sailing, by the selected method, between ends on opposite meridians, whose great
// circle runs over the pole of the end farther from the equator (its vertex in s.Vertex). True
// when that pole lies on the other side of the equator from the limit: the option is dropped and
// the plain great circle worked.
bool CompositeOverThePole(const SailingsInputs &in, SailingsState &s, Printout &out);
// The course and distance of the great-circle leg `leg` from its ends (its start reflected into
// the northern hemisphere in place): along the limit (`limitRad`) when the route starts on it
// (`startLat`, degrees) and the leg is the composite route's first (`compositeLeg` 1), the course
// along the parallel in the direction of the initial course.
void CD(GreatCircleLeg &leg, double limitRad, double startLat, int compositeLeg,
        double initialCourse);

// The selected function reads the typed distance (Destination L and Lo, rhumb line or great
// circle) and the box holds more than kMaxDistance: a distance the box refuses. Calculate and the
// traverse table then clear the results, show kMsgOutOfRange and compute nothing (past half the
// Earth the great circle would come back toward the start, reversing its final course).
bool DistanceRefused(const SailingsInputs &in);

// The route the last Calculate printed, or nothing when it was refused or stopped before its
// results.
std::optional<Route> PrintedRoute(const SailingsInputs &in, const SailingsState &s);

// Whether the points along a great circle can be listed for the route worked: not with an end at
// a pole, not for the initial course and distance between two ends on one meridian or on
// opposite meridians, and not for the destination along a meridian (course 000 or 180).
bool GreatCircleListable(const SailingsInputs &in, const RouteLine &line);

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

// The arrival position by the simplified traverse table (mid-latitude, Destination L and Lo). A
// blank start, course or run is asked for and nothing is computed, as for a distance beyond the
// box's bound and log readings or clock times in the wrong order: the input to mend, after its
// message; none when the table was worked or stopped for another reason.
std::optional<Input> Traverse(const SailingsInputs &in, SailingsState &s, Printout &out);

}  // namespace sailings
