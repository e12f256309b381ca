// What the sailings keep: the working of each sailing and each result, the window's variables
// (SailingsState), kept from one command to the next as the worksheets and the point lists rely
// on, and the route a completed Calculate hands on to the route-point windows.
//
// Conventions: angles in decimal degrees unless a name says radians; latitude negative for
// south, longitude negative for east (west positive); distances in nautical miles.
#pragma once

#include <optional>
#include <string>

#include "sailings/core/inputs.h"

namespace sailings {

// A composite route: where it reaches and leaves the limiting latitude, its three legs and the
// working values of the two methods. Longitudes in degrees (west positive), courses in degrees
// true, distances in nautical miles; angles named "Rad" in radians.
struct CompositeRoute {
  double reachLon = 0, leaveLon = 0;  // where the route reaches and leaves the limit
  int reachLonDeg = 0, leaveLonDeg = 0;
  double reachLonMin = 0, leaveLonMin = 0;  // unrounded
  double firstCourse = 0, finalCourse = 0;
  double firstDist = 0, parallelDist = 0, lastDist = 0;  // each to 0.1 once totalled
  // Single-precision step: the sum of the three rounded distances is held as a single, so the
  // printed total is the 7-digit form of that single, not of the double sum.
  float totalDist = 0;  // single precision, as printed
  int leg = 0;          // the leg method 2 last worked (1 to 3)
  // An end on the limit, or accepted a little beyond it, taken as on it: the route runs along the
  // limit from or to it, with no leg between.
  bool startOnLimit = false, destOnLimit = false;
  // Method 1: the crossings of the limit by the great circle.
  double crossA = 0, crossB = 0, crossC = 0, crossRatio = 0;
  double crossLonRad = 0, crossDLonRad = 0;
  // Method 2: the difference of longitude from each end to its point of contact.
  double contactDLonRad1 = 0, contactDLonRad2 = 0;
};

// A great-circle leg from a latitude and longitude to another (degrees), with its course and
// distance: a leg of a composite route (its start's latitude taken north, the end's on the same
// side or the other), or the great circle worked back from the destination.
struct GreatCircleLeg {
  double fromLat = 0, fromLon = 0, toLat = 0, toLon = 0;
  double dLon = 0;  // reduced to 180 at most; also the parallel's difference of longitude
  int dLonSign = 0, fromLatSign = 0;
  // The cosine of the course angle by the cosine formula (1 for a leg of no length).
  double courseAngleCos = 1;
  // The course angle (radians, degrees), 0 to 180, from its cosine; 0 where the leg runs along a
  // meridian (a difference of longitude of 0 or 180) and forms none.
  double courseAngleRad = 0, courseAngleDeg = 0;
  double course = 0, distance = 0;
};

// The vertex of a great circle: the highest latitude it reaches and the longitude there (degrees,
// west positive) with their printed parts, and the difference of longitude to it from the start.
struct GreatCircleVertex {
  double lat = 0, lon = 0;
  int latDeg = 0, lonDeg = 0;
  double latMin = 0, lonMin = 0;
  double dLonRad = 0;
};

// The simplified traverse table's working, as the student writes it down: factors to 0.1 and
// the mid-latitude in single precision, differences in whole minutes.
struct TraverseTable {
  std::string courseNS, courseEW;  // the letters of the course angle
  double courseAngle = 0;          // C: degrees, 0 to 90 from the nearer end of the meridian
  // Single-precision step: the factors, the complement of the course, the departure and the
  // minutes of the mid latitude are held as singles and printed by their 7-digit form; the
  // complement's factor is taken from its single.
  float courseFactor = 0;      // factor (C)
  float compCourse = 0;        // 90 - C, degrees
  float compCourseFactor = 0;  // factor (Comp C)
  float departure = 0;         // nautical miles
  double dLat = 0;             // minutes, to 0.1
  int dLatMin = 0;             // south negative once applied
  int midLatDeg = 0;
  float midLatMin = 0;  // to 0.1'
  int midLatMinWhole = 0;
  float midLatFactor = 0;  // factor (Mid-Lat)
  double dLon = 0;         // minutes, to 0.1
  int dLonMin = 0;         // east negative once applied
};

// The run's time: the clock times and the time elapsed in whole minutes, and the elapsed time
// as hours and minutes.
struct RunTime {
  int clockStartMin = 0, clockEndMin = 0, elapsedMin = 0;
  int hours = 0, minutes = 0;
};

// Set and drift: the current's drift and the speed made good (knots).
struct SetAndDriftResult {
  double drift = 0, speedMadeGood = 0;
};

// Meridional parts of the start's and the destination's latitudes and their difference
// (minutes of arc of the equator).
struct MeridionalPartsOf {
  double start = 0, destination = 0, difference = 0;
};

// The drift angle from a prior fix: the courses from the prior fix to the fix and to the DR
// position (degrees true) and the angle between them (whole degrees); acrossNorth when the
// two courses lie either side of north.
struct DriftAngleResult {
  double courseFromFix = 0, courseFromDR = 0, angle = 0;
  bool acrossNorth = false;
};

// A route between two positions, as the sailing last worked it.
struct RouteLine {
  // The ends (degrees): latitude south negative, longitude east negative.
  double startLat = 0, startLon = 0;
  double destLat = 0, destLon = 0;
  // The course (degrees true), 0 to below 360; a listed rhumb-line leg due north is 360.
  double course = 0;
  // The distance (nautical miles), never negative: the run for the destination and the traverse
  // table; between two positions the route's length, to 0.1 once the results are settled.
  double distance = 0;
  // The difference of latitude (degrees), north positive.
  double dLat = 0;
};

// An angle from the meridian, in degrees and in radians (the one worked, the other taken from
// it); its range and sign are those of the field that holds it.
struct CourseAngle {
  double deg = 0, rad = 0;
};

// A rhumb line's course angle as the points along it read it: the sizes of its sine and cosine
// (the course gives the quadrant). Along a meridian 0 and 1. By mid-latitude sailing the angle
// gives the line with the mid-latitude it was worked at (degrees: the mean of the ends' latitudes,
// or the one chosen for a CLS SAPS plot), kept with it.
struct RhumbAngle {
  double sin = 0, cos = 1;
  double midLat = 0;
};

// A rhumb line's working: the mid-latitude (degrees), the difference of longitude (degrees, west
// positive), the difference of isometric latitude (radians) and the ratio of the difference of
// latitude to it (the cosine of the start's latitude along a parallel).
struct RhumbWorking {
  double midLat = 0;
  double dLon = 0;
  double dIsoLat = 0;
  double isoRatio = 0;
  // The course angle between two positions, by the sailing that works it:
  //   by mid-latitude sailing from the nearer end of the meridian, 0 to 90 (no sign);
  CourseAngle midLatAngle;
  //   by Mercator sailing the arc tangent of the difference of longitude over the meridional
  //   difference, -90 to 90, positive west (90 along a parallel);
  CourseAngle mercatorAngle;
  //   by the accurate rhumb line (and the drift angle's courses) from north, -180 to 180,
  //   positive west.
  CourseAngle accurateAngle;
  // The course angle of the typed course, for the destination by every rhumb-line sailing: from
  // the nearer end of the meridian, -90 to 90, negative for a course with an easterly component.
  CourseAngle typedCourseAngle;
  // The distance between two positions as worked (nautical miles, unrounded), signed: by
  // mid-latitude and Mercator sailing the difference of latitude over the cosine of the course
  // angle, negative southward; along a parallel (every sailing) negative eastward; by the
  // accurate rhumb line otherwise positive. RouteLine::distance holds its size.
  double distance = 0;
};

// A great circle's working: the difference of longitude from the start to the destination
// (degrees, reduced to 180 at most) and its direction (+1 west, -1 east), the sign of the start's
// latitude, the final course (degrees true) and the quadrants of the initial and final courses
// (1 for 000 to 089, ... 4 for 270 to 359).
struct GreatCircleWorking {
  double dLon = 0;
  // The initial course angle of the general route, 0 to 180 from the start's elevated pole
  // (the start reflected into the northern hemisphere).
  CourseAngle initialCourseAngle;
  int dLonSign = 1, startLatSign = 0;
  double finalCourse = 0;
  int initialQuadrant = 1, finalQuadrant = 1;
};

// A position read from its boxes (degrees, south and east negative).
struct Fix {
  double lat = 0, lon = 0;
};

// The arrival position as last displayed: its latitude and longitude as printed (whole degrees
// and minutes) and their sides, taken before a value that prints as 0°00.0' without its letter
// is set to 0.
struct DisplayedPosition {
  int latDeg = 0, lonDeg = 0;
  double latMin = 0, lonMin = 0;
  bool south = false, east = false;
};

// The window's variables: the route and the working of each sailing, kept from one command to
// the next as the worksheets and the point lists rely on.
struct SailingsState {
  // The route between the two positions: the ends as read (the arrival once computed), as the
  // sailing worked it. For Set and Drift the set line, from the DR position to the fix.
  RouteLine Line;
  // The leg from the prior fix to the fix that Set and Drift works after the set line when the
  // drift is taken from a prior fix (its course and distance made good): from the prior fix read
  // to the fix. None until then; dropped whenever the positions are read again.
  std::optional<RouteLine> FixLeg;
  // The route last worked: the leg from the prior fix when there is one, else Line.
  const RouteLine &LastWorked() const { return FixLeg ? *FixLeg : Line; }
  // The line the last run printed and its rhumb course angle: set by the result displays, cleared
  // by Calculate. For Set and Drift it is the set line.
  struct Printed {
    RouteLine line;
    RhumbAngle angle;
  };
  std::optional<Printed> PrintedLine;

  bool MidLatRefused = false;  // the chosen mid-latitude for a CLS SAPS plot was refused
  bool SamePositions = false;  // the two positions were the same
  bool BeyondLimit = false;    // an end lies beyond the composite sailing's limiting latitude

  Fix PriorFix;
  double ChosenMidLat = 0;  // the mid-latitude chosen for a CLS SAPS plot (degrees)

  RhumbWorking Rhumb;
  RunTime Run;
  SetAndDriftResult SetDrift;
  MeridionalPartsOf Meridional;
  DriftAngleResult DriftFromFix;

  DisplayedPosition Arrival;

  GreatCircleWorking GC;
  GreatCircleVertex Vertex;
  GreatCircleLeg Reversed;  // from the destination back to the start, for the final course

  double LatLimit = 0;  // the composite sailing's limiting latitude as typed (degrees)
  CompositeRoute Composite;
  GreatCircleLeg Leg;  // the leg last worked by CD

  TraverseTable Table;
};

// The inputs the route-point windows read, as the Calculate that printed the route read them:
// the sailing, the great-circle function and composite method (the list and the window's
// caption), the rhumb-line function, the ends as typed, the course box (the quadrant of a rhumb
// line worked to a destination) and the limiting latitude as typed. Taken from the sailings
// window's inputs as they stand.
struct RouteInputs {
  RouteInputs() = default;
  // Those of the sailings window's inputs (implicit: wherever the inputs are given, the route's
  // are).
  RouteInputs(const SailingsInputs &in);

  Sailing sailing = Sailing::MidLat;
  // The rhumb-line function selected (Destination L and Lo: the course box is the line's own
  // course; otherwise the box, hidden, may hold a course typed for another function or sailing).
  bool rhumbDestination = false;
  bool gcDestination = false;
  bool composite = false, byCrossings = false, byVertices = false;
  TypedPosition start, destination;
  std::string course;
  TypedLatitude latLimit;

  bool Rhumb() const { return sailing != Sailing::GreatCircle; }
};

// A route as a completed Calculate printed it: the inputs it read, the line it printed and, for
// the great-circle list, the few figures of the working the list reads. The route-point windows
// work on such a copy, never on the window's live boxes or variables.
struct Route {
  RouteInputs in;
  // The line as printed: the ends read (the arrival once computed), its course and distance
  // settled.
  RouteLine line;
  // A rhumb line's course angle as the sailing that printed it worked it.
  RhumbAngle angle;
  // A composite route: the longitudes where it reaches and leaves its limiting latitude (degrees,
  // west positive), the distance along the limit (nautical miles, to 0.1) and the limiting
  // latitude as read (degrees, south negative).
  double reachLon = 0, leaveLon = 0;
  double parallelDist = 0;
  double latLimit = 0;
  // A composite route from or to its limit (an end on it, or accepted a little beyond it).
  bool startOnLimit = false, destOnLimit = false;
  // The arrival as displayed (Destination L and Lo).
  DisplayedPosition arrival;
};

}  // namespace sailings
