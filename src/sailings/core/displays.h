// The result displays of the sailings window (displays.cpp): the figures settled as they print,
// and the arrival position, course and distance, set and drift, and the course and speed made
// good printed below the inputs.
#pragma once

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// The route a course-and-distance working worked, which its results print: a rhumb line, the
// plain great circle, or the composite route.
enum class WorkedRoute { RhumbLine, GreatCircle, Composite };

// The figures as the results print them, worked before the displays print them and kept in the
// state (the route line the route-point windows are handed, the vertex, the arrival).
//
// The arrival: `arrival` as displayed (whole degrees and minutes to 0.1'), and a latitude or
// longitude of `line`'s destination that prints as 0°00.0' without its letter set to 0; on a
// great circle (`greatCircle`) the vertex's printed latitude parts likewise, its latitude set to 0.
void SettleDestination(bool greatCircle, RouteLine &line, GreatCircleVertex &vertex,
                       DisplayedPosition &arrival);
// Course and distance on `route`: `line`'s distance, the distance as worked (`worked`, nautical
// miles: signed on a rhumb line, RhumbWorking::distance), to its size to 0.1 nm (rounded half up
// as signed, then taken positive), its course and `finalCourse` to 0.01 degree below 360 (on a
// composite route its first and final courses), and on a plain great circle the vertex's printed
// latitude parts.
void SettleCD(WorkedRoute route, const CompositeRoute &composite, double worked, RouteLine &line,
              double &finalCourse, GreatCircleVertex &vertex);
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
// The course and distance of `route`, with the meridional parts, the vertex and the final course
// (degrees true) of a great circle, or the composite route's legs (none to or from an end on the
// limit) under the title of its method.
bool DisplayCD(const SailingsInputs &in, WorkedRoute route, bool midLatRefused,
               const RouteLine &line, double finalCourse, const MeridionalPartsOf &parts,
               const GreatCircleVertex &vertex, const CompositeRoute &composite, Printout &out);
// Set (`line`'s course) and drift: the total drift (`line`'s distance), the drift in knots over
// the run, the drift angle from a prior fix and the meridional parts.
bool DisplaySD(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
               const RunTime &run, double drift, const DriftAngleResult &driftAngle,
               const MeridionalPartsOf &parts, Printout &out);
// After set and drift: the distance between the fixes and the course made good (`line`, the leg
// from the prior fix), and the speed made good (knots) over the run.
void DisplayCMGSMG(const RouteLine &line, const RunTime &run, double speedMadeGood, Printout &out);

namespace detail {

// The results of the route worked (`route`, for the course and distance), printed from the
// state; a printed result is kept as the line the route-point windows are handed.
void ShowCD(const SailingsInputs &in, WorkedRoute route, SailingsState &s, Printout &out);
void ShowDestination(const SailingsInputs &in, SailingsState &s, Printout &out);

}  // namespace detail
}  // namespace sailings
