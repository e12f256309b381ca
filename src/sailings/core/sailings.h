// The sailings: what the sailings window reads, keeps and prints.
//
// SailingsInputs is what the window's boxes, lists and options hold, named by what they give
// (positions, course, distance, the run, the options). SailingsState holds the window's variables:
// the route line that the route-point windows read, and a record for the working of each sailing
// and each result, kept from one command to the next as the worksheets and the point lists rely
// on. Printout is what a command does to the
// window, in order: clearing the results, printing statements, message boxes, unticking the
// composite box.
//
// Conventions: angles in decimal degrees unless a name says radians; latitude negative for
// south, longitude negative for east (west positive); distances in nautical miles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "numtext/print_page.h"

namespace sailings {

using numtext::Hemisphere;

enum class Sailing { MidLat, MercatorE, MercatorS, AccurateRhumb, GreatCircle };

// A position as typed: the degree and minute boxes of the latitude and of the longitude, each
// with the side its list names.
struct TypedPosition {
  std::string latDeg, latMin;
  Hemisphere latSide = Hemisphere::N;
  std::string lonDeg, lonMin;
  Hemisphere lonSide = Hemisphere::W;
};

// A latitude as typed: degrees, minutes and its side.
struct TypedLatitude {
  std::string deg, min;
  Hemisphere side = Hemisphere::N;
};

// What the sailings window gives a command: the sailing and its function, the positions, the
// run and the options, as typed.
struct SailingsInputs {
  Sailing sailing = Sailing::MidLat;
  // The function: each group keeps its selection while the other is in use.
  bool rhumbDestination = false, rhumbCourseDistance = true, setAndDrift = false;  // rhumb line
  bool gcInitialCourse = true, gcDestination = false;                              // great circle
  // Composite sailing, by the crossings of the limit (method 1) or by vertices on it (method 2).
  bool composite = false, byCrossings = false, byVertices = false;
  bool driftFromPriorFix = false;  // the drift angle from a prior fix
  bool chosenMidLat = false;       // a mid-latitude chosen for a CLS SAPS plot

  // The start (the DR position under Set and Drift) and the destination (the fix under Set and
  // Drift). The lists are read once each: the limit's and the prior fix longitude's show bare
  // letters, the others a letter and a blank.
  TypedPosition start, destination;
  // Course (degrees true) and distance (nautical miles); the run as log readings, speed
  // (knots), clock times "hhmm" or hours and minutes.
  std::string course, distance, logStart, logEnd, speed, clockStart, clockEnd, runHours, runMinutes;
  TypedLatitude midLat;  // minutes as the list shows them
  TypedPosition priorFix;
  TypedLatitude latLimit;  // the composite sailing's limiting latitude

  bool Rhumb() const { return sailing != Sailing::GreatCircle; }
  bool Mercator() const { return sailing == Sailing::MercatorE || sailing == Sailing::MercatorS; }
};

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

// ---- What a command does to the window, in order ----------------------------------------------

// One step of a printout: a page printed on the window's surface, a message box, or the
// composite box unticked.
struct PrintoutStep {
  enum class Kind { Print, Message, UntickComposite };
  Kind kind = Kind::Print;
  numtext::PrintPage page;  // Print
  std::string text;         // Message
};

class Printout {
 public:
  void Cls();
  // To the left edge at `twips` from the top of the client area.
  void MoveY(int twips);
  // A print statement: texts and column moves (Tab), the line ended unless kept open.
  void Print(const std::vector<numtext::PrintOp> &items, bool keepOpen = false);
  void Message(const std::string &text);
  void UntickComposite();

  const std::vector<PrintoutStep> &Steps() const { return steps_; }
  std::vector<std::string> Messages() const;
  bool Empty() const { return steps_.empty(); }

 private:
  // The page of the last step, a new one when the last step is not a page.
  numtext::PrintPage &Page();

  std::vector<PrintoutStep> steps_;
};

// The items of a print statement.
inline numtext::PrintOp Tab(int column) {
  return numtext::PrintOp{numtext::PrintOp::Kind::Tab, {}, column, 0, 0, false};
}
inline numtext::PrintOp Txt(std::string text) {
  return numtext::PrintOp{numtext::PrintOp::Kind::Text, std::move(text), 0, 0, 0, false};
}
// To the left margin: two pixels in from the window's left edge, where a line that starts at the
// edge begins so that no letter's ink stands on it. Less than a column, so its text keeps column
// 1 and every column after it.
inline constexpr double kLeftMarginTwips = 30;
inline numtext::PrintOp LeftMargin() {
  return numtext::PrintOp{numtext::PrintOp::Kind::MoveX, {}, 0, kLeftMarginTwips, 0, false};
}

// The printed lines after the last clearing, laid out one character per column (a text ruler
// for checking the printouts; the window prints in its own font at the same columns).
std::vector<std::string> RenderLines(const Printout &out);

// ---- The messages ----------------------------------------------------------------------------

inline constexpr const char kMsgMaxDiffLat[] =
    "Maximum difference in latitude for CLS SAPS plot is 1\u00BA.";
inline constexpr const char kMsgMaxDiffLo[] =
    "Maximum difference in longitude for CLS SAPS plot is 1\u00BA.";
inline constexpr const char kMsgUnacceptableML[] =
    "Unacceptable mid-latitude.  Requires more than 1\u00BA of latitude for CLS SAPS.";
inline constexpr const char kMsgTimeOrder[] = "Error:  Time1 later than Time2";
inline constexpr const char kMsgLogOrder[] = "Error:  Log1 greater than Log2";
inline constexpr const char kMsgMidLatTooHigh[] = "Latitude too high for Mid-Latitude sailing.";
inline constexpr const char kMsgCrossesPole[] = "Course crosses pole into other hemisphere.";
inline constexpr const char kMsgTooFar[] =
    "Distance too large.  Cannot go this far along this rhumb line.";
inline constexpr const char kMsgSAPSL2[] =
    "Calculated L2 more than 1\u00BA from L1.  CLS SAPS cannot be used.";
inline constexpr const char kMsgSAPSLo2[] =
    "Calculated Lo2 more than 1\u00BA from Lo1.  CLS SAPS cannot be used.";
inline constexpr const char kMsgRhumbFromPole[] = "A rhumb line cannot start at a pole.";
inline constexpr const char kMsgSamePositions[] = "Initial and final positions are the same.";
inline constexpr const char kMsgAntipodes[] =
    "Distance 10800 nm.  Course between antipodal points is undefined.";
inline constexpr const char kMsgSelectMethod[] = "You must select a method.";
inline constexpr const char kMsgCompositeNotNeeded[] =
    "Composite Sailing not needed and will be disabled.";
inline constexpr const char kMsgBeyondLimit[] =
    "Destination cannot be reached without exceeding latitude limit.";
inline constexpr const char kMsgNoCrossing[] =
    "Great Circle does not cross latitude limit.  Composite Sailing will not be used.";
inline constexpr const char kMsgTraverseTooHigh[] =
    "Latitude too high for Simplified Traverse Table, a form of mid-latitude sailing.";
inline constexpr const char kMsgEnterLimit[] = "Enter a latitude limit from 1 to 89 degrees";
// A position the selected function needs was left with every box empty.
inline constexpr const char kMsgEnterInitialPosition[] = "Enter the initial position.";
inline constexpr const char kMsgEnterFinalPosition[] = "Enter the final position.";
inline constexpr const char kMsgEnterDRPosition[] = "Enter the DR position.";
inline constexpr const char kMsgEnterFix[] = "Enter the fix.";
inline constexpr const char kMsgEnterPriorFix[] = "Enter the prior fix.";
// A latitude or a longitude the selected function needs was left with both its boxes empty.
inline constexpr const char kMsgEnterInitialLatitude[] = "Enter the initial latitude.";
inline constexpr const char kMsgEnterInitialLongitude[] = "Enter the initial longitude.";
inline constexpr const char kMsgEnterFinalLatitude[] = "Enter the final latitude.";
inline constexpr const char kMsgEnterFinalLongitude[] = "Enter the final longitude.";
inline constexpr const char kMsgEnterDRLatitude[] = "Enter the DR latitude.";
inline constexpr const char kMsgEnterDRLongitude[] = "Enter the DR longitude.";
inline constexpr const char kMsgEnterFixLatitude[] = "Enter the fix's latitude.";
inline constexpr const char kMsgEnterFixLongitude[] = "Enter the fix's longitude.";
inline constexpr const char kMsgEnterPriorFixLatitude[] = "Enter the prior fix's latitude.";
inline constexpr const char kMsgEnterPriorFixLongitude[] = "Enter the prior fix's longitude.";
// A course or a run the destination is worked from was left empty.
inline constexpr const char kMsgEnterCourse[] = "Enter the true course.";
inline constexpr const char kMsgEnterDistance[] = "Enter the distance.";
inline constexpr const char kMsgEnterRun[] =
    "Enter the distance, both log readings, or the speed and the time.";
inline constexpr const char kMsgEnterLogs[] = "Enter both log readings.";
inline constexpr const char kMsgEnterSpeed[] = "Enter the speed.";
inline constexpr const char kMsgEnterTime[] = "Enter the run time or the clock times.";
inline constexpr const char kMsgEnterClockTimes[] = "Enter both clock times.";
// The distance box's own message, shown again by a command that will not use its value.
inline constexpr const char kMsgOutOfRange[] = "Out of Range";

// The distance box's bound (nautical miles), half the Earth's circumference.
inline constexpr double kMaxDistance = 10800;

// ---- The procedures of the sailings ----------------------------------------------------------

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
// The first position the selected function (or the traverse table) needs with its latitude or
// its longitude blank (both the degrees and the minutes empty; the latitude first); none when
// each of them has some text (a typed 0 counts). An empty degrees or minutes box beside a typed
// one still reads 0.
std::optional<BlankPosition> MissingPosition(const SailingsInputs &in, bool traverse = false);
// The box a destination's course or run is asked for at: the course, the distance (on a rhumb
// line: no distance, logs, speed or time at all), a log reading, the speed, the run time.
enum class RunInput { Course, Distance, LogStart, LogEnd, Speed, RunTime, ClockStart, ClockEnd };
// The first input a destination (the selected function, or the traverse table) is worked from
// that was left empty; none when each is typed (a typed 0 counts), when the function works no
// destination, or when the clock times or the log readings stand in the wrong order (the
// sailing refuses them in its own words). A distance of 0 from the distance box or equal log
// readings falls to the speed and the time: typed both, one of them, or neither.
std::optional<RunInput> MissingRunInput(const SailingsInputs &in, bool traverse = false);
// Clears the results and asks for the course or run input left empty: true when one is, and
// nothing is to be computed.
bool AskForMissingRunInput(const SailingsInputs &in, Printout &out, bool traverse = false);
// The course and a distance run are typed, as a destination is worked from them: the distance,
// or on a rhumb line both log readings, or the speed with the run time or with both clock times.
bool CourseAndRunTyped(const SailingsInputs &in);
// Clears the results and asks for the missing position: true when one is missing, and nothing
// is to be computed.
bool AskForMissingPosition(const SailingsInputs &in, Printout &out, bool traverse = false);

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
// The selected rhumb-line function by the selected sailing, with its printout.
void RhumbLineSailing(const SailingsInputs &in, SailingsState &s, Printout &out);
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
  // Calculate stopped before any sailing: a Mercator sailing or the accurate rhumb line from a
  // pole (kMsgRhumbFromPole).
  bool startOnPole = false;
  // The inputs the route was worked with: those given, less a dropped composite option.
  SailingsInputs Worked(const SailingsInputs &in) const;
};

// Calculate: reads the inputs, the drift angle when a prior fix is ticked, then the selected
// sailing. A needed position, course or run left blank is asked for and nothing runs. MidLatRefused
// afterwards means the chosen mid-latitude was refused and nothing ran; startOnPole that a rhumb
// line by Mercator sailing or the accurate rhumb line was to start at a pole, where its meridional
// parts or isometric latitude are unbounded and it has no course, and nothing ran.
Calculated Calculate(const SailingsInputs &in, SailingsState &s, Printout &out);

// The arrival position by the simplified traverse table (mid-latitude, Destination L and Lo);
// a blank start, course or run is asked for and nothing is computed.
void Traverse(const SailingsInputs &in, SailingsState &s, Printout &out);

}  // namespace sailings
