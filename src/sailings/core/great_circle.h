// Great-circle sailing on a sphere (great_circle.cpp): initial course and distance with the
// vertex and the final course, or the destination from an initial course and a distance; the
// steps of the initial course and distance that composite sailing (composite.h) works its route
// by; and whether the points along the route worked can be listed.
#pragma once

#include "sailings/core/inputs.h"
#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Great-circle sailing by the selected function, on the plain great circle (the composite option
// is composite sailing's: Calculate chooses between them).
void GreatCircleSailing(const SailingsInputs &in, SailingsState &s, Printout &out);

// The steps of the initial course and distance, on the route along s.Line:
//
// The routes that have no course: the same two positions, and antipodes. True, after the message,
// for one of them.
bool RouteWithoutCourse(SailingsState &s, Printout &out);
// The two longitudes (degrees, west positive) are opposite meridians.
bool OppositeMeridians(double lo1, double lo2);
// A route between opposite meridians, over the pole of the end farther from the equator (the
// start's when level): its courses, its vertex's latitude (the pole) and its distance.
void OverThePole(RouteLine &line, double &finalCourse, GreatCircleVertex &vertex);
// The initial course (degrees true, 0 to below 360) and the distance (nautical miles) of a
// great circle.
struct InitialLeg {
  double course = 0;
  double distance = 0;
};
// The general route's initial course and distance from `line`'s ends (worked on a copy of them
// reflected into the northern hemisphere; `line` is only read, its course the one kept where the
// route forms no course angle), with `gc`'s difference of longitude, its direction, the start's
// sign and the initial course's quadrant.
InitialLeg InitialCourse(const RouteLine &line, GreatCircleWorking &gc);
// The final course of the great circle (s.GC's, degrees true, and its quadrant), worked back from
// the destination along the reversed route (s.Reversed) and turned about; beside it the limiting
// latitude as typed, which the route hands on (s.LatLimit).
void FinalGCCourse(const SailingsInputs &in, SailingsState &s);
// The highest point of the route (s.Vertex) on the initial course `c` (degrees), by the final
// course worked before; `destination` for a route worked to its destination.
void Vertex(SailingsState &s, double c, bool destination);

// The four-quadrant arc tangent of the sailings (radians): the angle takes the sign of y (Sgn), so
// that on the negative x axis it is 0, not pi as Atan2PiAtNegativeX of the bearings gives;
// the destination's difference of longitude relies on it.
double Atan2ZeroAtNegativeX(double y, double x);
double ModFP(double y, double x);

// Whether the points along a great circle can be listed for the route worked: not with an end at
// a pole, not for the initial course and distance between two ends on one meridian or on
// opposite meridians, and not for the destination along a meridian (course 000 or 180).
bool GreatCircleListable(const SailingsInputs &in, const RouteLine &line);

}  // namespace sailings
