// Points on a great-circle or composite route: the departure, the route's crossings of every
// whole 5 degrees of longitude, the destination, and the accurate rhumb line from each listed
// point to the next with the total of those rhumb-line legs. Also the latitude at which the
// route's great circle crosses any longitude.
//
// The list is printed into the great-circle point window in a fixed-width font, at character
// columns: longitude with its degree sign in column 5, latitude with its degree sign in column
// 16, the course of the leg to the next point from column 30 ("000"), its distance with the
// decimal point in column 46, and the total line from column 14.
//
// Longitudes on the list scale: west longitudes as they are (0 to 180), east longitudes as
// 360 - |Lo|, one end raised by 360 when the route crosses 0 or 180 degrees, so that growing
// values mean sailing west.
//
// Conventions: degrees, latitude negative south, longitude negative east; nautical miles.
#pragma once

#include <string>

#include "sailings/core/printout.h"
#include "sailings/core/state.h"

namespace sailings {

// Caption of the point window for the composite settings of the sailings window.
std::string GCPointsCaption(const RouteInputs &in);
// True when the window's Point Latitude answers (not for composite method 2).
bool GCPointLatitudeEnabled(const RouteInputs &in);

namespace points {
struct RhumbLeg;  // one listed leg, below
}

// The point list of a great-circle route as Calculate printed it (plain great circle or composite
// method 1; composite method 2 hands over to PointsM2). `out` receives the clearing of the point
// window, the move to its first line (490 twips) and the list. Returns the last leg listed. A
// route along a meridian lists its one leg; one over or to a pole lists the pole at a listed
// meridian (the great circle's latitude there is 90 degrees).
points::RhumbLeg PointsOnGCR(const Route &route, Printout &out);

// The list of a composite route sailed by method 2: two great circles tangent to the limiting
// parallel joined by the stretch along it. Returns the last leg listed (the stretch along the
// parallel when the destination is on it).
points::RhumbLeg PointsM2(const Route &route, Printout &out);

// Latitude (degrees) of the great circle through (L1, Lo1) and (L2, Lo2) at the longitude `lo`
// (any longitude scale; only differences are used). Ends of one longitude (a great circle along
// a meridian, which has no single latitude at a longitude) throw numtext::ComputationFault; a
// great circle over a pole gives 90 degrees there, to the last bits the rounding of pi leaves.
double GCLatitudeAt(double L1, double Lo1, double L2, double Lo2, double lo);

// Point Latitude of the point window: the latitude of the route's great circle at the typed
// longitude (`lonDeg`, `lonMin`, `lonSide`), through the start as typed in the
// sailings window and the destination as typed (Initial Course and Distance) or as computed
// (Destination L and Lo). `text` is the answer as printed: "49°19.2'N". With both longitude
// boxes empty no longitude is typed (`lonTyped` false): nothing is worked, and the window asks
// for one (kMsgEnterPointLongitude).
struct GCPointAnswer {
  bool lonTyped = true;
  double lat = 0;
  int deg = 0;
  double min = 0;  // unrounded, 60.0 carried
  std::string text;
};
inline constexpr const char kMsgEnterPointLongitude[] =
    "Enter a longitude, then press Point Latitude.";
GCPointAnswer GCPointLatitude(const RouteInputs &in, const RouteLine &line,
                              const std::string &lonDeg, const std::string &lonMin,
                              Hemisphere lonSide);

// ---- Parts shared by the two lists ------------------------------------------------------------

namespace points {

// One accurate rhumb-line leg between two points (degrees, unrounded): course in whole degrees
// from 0 to 360 inclusive (a leg due north is 360), distance rounded to 0.1 nm.
// Differences of latitude and longitude in degrees, of isometric latitude in radians, with the
// ratio of the first to the last; the course angle in radians and in degrees.
struct RhumbLeg {
  double dLat = 0, dLon = 0, dIsoLat = 0, isoRatio = 0;
  double courseAngleRad = 0, courseAngleDeg = 0;
  double course = 0, distance = 0;
};
RhumbLeg Leg(double fromL, double fromLo, double toL, double toLo);

// A longitude on the list scale: east longitudes as 360 - |Lo|.
double ListScale(double lo);

// The route's ends and its points of contact with the limit (reachLon, leaveLon) on the list scale:
// one end raised by 360 where the route crosses 0 or 180 degrees, a point of contact outside the
// span between the ends raised by 360; and the list's step, 5 sailing west, -5 sailing east.
struct ListSpan {
  double Lo1 = 0, Lo2 = 0, Lim1 = 0, Lim2 = 0;
  int step = 5;
};
ListSpan RouteOnListScale(const Route &route);

// A position on a list line: the longitude's degrees end in column 4, its degree sign in column
// 5; the latitude's degrees end in column 15. `loLetter` and `latLetter` follow the minutes.
void PrintPosition(Printout &out, double loDeg, double loMin, const std::string &loLetter,
                   double latDeg, double latMin, const std::string &latLetter);
// A computed point: longitude on the list scale (above 180 brought to east, negative).
void PrintPoint(Printout &out, double lat, double lo);
// The course (column 30) and distance (point in column 46) ending the open line.
void PrintLeg(Printout &out, double course, double distance);
// The legs' total to 0.1 nm, half up, worked in single precision as the total is kept.
float TotalRounded(float total);
// The total line at column 14.
void PrintTotal(Printout &out, float total);

// ModFP(y, 5) = y - 5 Fix(y / 5).
double Mod5(double y);

}  // namespace points
}  // namespace sailings
