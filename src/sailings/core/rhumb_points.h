// A point on the last computed rhumb line: the longitude at which it reaches a typed latitude,
// the latitude at which it reaches a typed longitude, by the sailing that drew the line, and a
// warning when a typed coordinate lies outside the route's span.
//
// The route (as the sailings window's Calculate printed it): its sailing, its start as typed, its
// end that of the printed line, its course angle as the sizes of its sine and cosine, its
// mid-latitude by mid-latitude sailing, its quadrant from the course box when the line was worked
// to a destination from that course, else from its start and end. Along the line from the start,
// the difference of longitude is tan C times: by mid-latitude sailing the difference of latitude
// over the cosine of the line's mid-latitude; by Mercator sailing the difference of meridional
// parts on the line's figure of the Earth; by the accurate rhumb line the difference of isometric
// latitude on the sphere.
//
// Conventions: degrees, latitude negative south, longitude negative east.
#pragma once

#include <optional>
#include <string>

#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// The point typed in the rhumb-line point window: a latitude, a longitude or both.
using RhumbPointInputs = TypedPosition;

struct RhumbPointAnswer {
  bool latTyped = false, loTyped = false;
  // The answers, rounded to 0.1' (degrees, with their sign). None where the line has no
  // answer: a typed longitude on a route along a meridian, a typed latitude off the start's
  // parallel on a route along a parallel, or a point that cannot be given (below).
  std::optional<double> longitude;  // for the typed latitude
  std::optional<double> latitude;   // for the typed longitude
  bool warning = false;             // a typed coordinate lies outside the route's span
  // The route runs along a parallel and the typed latitude is another (no longitude reaches
  // it), or along a meridian and the typed longitude is another (no latitude reaches it).
  bool latitudeOffRoute = false, longitudeOffRoute = false;
  // No point can be given for the typed latitude or longitude: the line reaches it, if at all,
  // only at a figure that is no longitude (above 180 degrees after the one turn of the globe the
  // arithmetic takes off) or no latitude (beyond a pole), or at none that can be held.
  bool noPointForLatitude = false, noPointForLongitude = false;
};

RhumbPointAnswer RhumbPoint(const Route &route, const RhumbPointInputs &p);

// Calculate of the window: clears it, moves to 2000 twips and prints the headings, the answers
// under them, a line for each typed coordinate that is not on the route or has no point given
// for it, and the warning line. With nothing typed it clears the window and asks for a point
// (kMsgEnterRhumbPoint) instead.
void RhumbPointPrint(const RhumbPointAnswer &a, Printout &out);

inline constexpr const char kMsgEnterRhumbPoint[] =
    "Enter a latitude, a longitude or both, then press Calculate.";
inline constexpr const char kMsgBeyondRhumbLine[] =
    "Warning:  Point(s) beyond limits of rhumb line course.";
inline constexpr const char kMsgLatitudeOffRoute[] =
    "The latitude typed is not on this rhumb line.";
inline constexpr const char kMsgLongitudeOffRoute[] =
    "The longitude typed is not on this rhumb line.";
inline constexpr const char kMsgNoPointForLatitude[] =
    "No point can be given for the latitude typed.";
inline constexpr const char kMsgNoPointForLongitude[] =
    "No point can be given for the longitude typed.";

}  // namespace sailings
