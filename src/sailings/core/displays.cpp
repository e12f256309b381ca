// The result displays of the sailings window: the arrival position, course and distance, set
// and drift, and the course and speed made good, printed below the inputs.
#include "sailings/core/displays.h"

#include <cmath>
#include <string>
#include <vector>

#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace sailings {

using numtext::Format;
using numtext::kDegree;

namespace {

constexpr int kResultsTop = 4600;     // twips: just below the rule under the inputs
constexpr int kResultsTitled = 4800;  // below a great-circle or composite title

using numtext::DegMinText;
using numtext::SetParts;

// A course as printed: "087.35° True => 087° True".
std::string CourseText(double c) {
  return Format(c, "000.00") + kDegree + " True => " + Format(c, "000") + kDegree + " True";
}

// "W", "E" or " " after a longitude of a vertex or of a meeting point.
std::string WestEast(double lo) { return lo < 0 ? "E" : lo > 0 ? "W" : " "; }

// The vertex's longitude after its latitude on the maximum-latitude line, unless the vertex is a
// pole. True for a pole, whose line is left open.
bool VertexLongitude(const GreatCircleVertex &v, std::vector<numtext::PrintOp> &line) {
  const bool pole = v.lat == 90 || v.lat == -90;
  if (!pole) {
    line.push_back(Txt(" at " + DegMinText(v.lonDeg, v.lonMin)));
    line.push_back(Txt(WestEast(v.lon)));
  }
  return pole;
}

// A latitude or longitude as printed, in tenths of a minute.
long PrintedTenths(int deg, double min) { return std::lround(deg * 600.0 + min * 10.0); }

// The hemisphere letter of a printed latitude or longitude goes by the figure printed: none
// below 0.01 degree (0°00.5' and less; 0°00.6' is 0.01 exactly and has its letter), and for a
// longitude none above 179.999 degrees (180°00.0').
bool PrintedWithoutLetter(int deg, double min, bool longitude) {
  const long tenths = PrintedTenths(deg, min);
  return tenths < 6 || (longitude && tenths > 107999);
}

// The line of an arrival latitude or longitude: its degrees end in column 55.
std::vector<numtext::PrintOp> PositionLine(const std::string &caption, int deg, double min) {
  const int width = numtext::Len(numtext::Str(deg));
  return {Tab(44), Txt(caption), Tab(57 - width), Txt(DegMinText(deg, min))};
}

bool GreatCircleDestination(const SailingsInputs &in) {
  return in.sailing == Sailing::GreatCircle && in.gcDestination;
}

// Clears the results; false when a refused mid-latitude leaves them empty, otherwise the print
// position at their top.
bool StartResults(bool midLatRefused, Printout &out) {
  out.Cls();
  if (midLatRefused) return false;
  out.MoveY(kResultsTop);
  return true;
}

// The meridional parts' lines of course and distance and of set and drift: M1 and M2 (rounded to
// 0.1 first, `rounded`) and m. A pole's parts are unbounded: an end on one prints no figure of its
// own, nor m.
void MeridionalPartsLines(const MeridionalPartsOf &parts, bool rounded, Printout &out) {
  auto line = [&](const char *caption, double m) {
    out.Print({Tab(26), Txt(caption), Tab(52), Txt(Format(m, "###0.0"))});
  };
  auto part = [&](double m) {
    return rounded ? numtext::RoundHalfUp(std::fabs(m), 1) : std::fabs(m);
  };
  if (std::isfinite(parts.start)) line("M1", part(parts.start));
  if (std::isfinite(parts.destination)) line("M2", part(parts.destination));
  if (std::isfinite(parts.difference)) line("m", std::fabs(parts.difference));
}

}  // namespace

void SettleDestination(bool greatCircle, RouteLine &line, GreatCircleVertex &vertex,
                       DisplayedPosition &arrival) {
  arrival.south = line.destLat < 0;
  arrival.east = line.destLon < 0;
  SetParts(numtext::SplitMagnitude(line.destLat), arrival.latDeg, arrival.latMin);
  if (PrintedWithoutLetter(arrival.latDeg, arrival.latMin, false)) line.destLat = 0;
  SetParts(numtext::SplitMagnitude(line.destLon), arrival.lonDeg, arrival.lonMin);
  if (PrintedTenths(arrival.lonDeg, arrival.lonMin) < 6) line.destLon = 0;
  if (greatCircle) {
    SetParts(numtext::SplitMagnitude(vertex.lat), vertex.latDeg, vertex.latMin);
    if (PrintedWithoutLetter(vertex.latDeg, vertex.latMin, false)) vertex.lat = 0;
  }
}

namespace {

// The arrival position's lines, L2 and Lo2, each with its letter unless its figure prints as none.
void PrintArrival(const RouteLine &line, const DisplayedPosition &arrival, Printout &out) {
  auto printed = PositionLine("L2     ", arrival.latDeg, arrival.latMin);
  if (!PrintedWithoutLetter(arrival.latDeg, arrival.latMin, false))
    printed.push_back(Txt(line.destLat > 0 ? "N" : "S"));
  out.Print(printed);

  printed = PositionLine("Lo2    ", arrival.lonDeg, arrival.lonMin);
  if (PrintedTenths(arrival.lonDeg, arrival.lonMin) >= 6 &&
      !PrintedWithoutLetter(arrival.lonDeg, arrival.lonMin, true))
    printed.push_back(Txt(line.destLon > 0 ? "W" : "E"));
  out.Print(printed);
}

// The run worked from the other boxes: the run time from the clock times, and on a rhumb line
// the distance when none was typed.
void PrintRunWorked(const SailingsInputs &in, const RunTime &run, double distance, Printout &out) {
  if (!in.clockStart.empty() && in.runHours.empty() && in.runMinutes.empty() && in.distance.empty())
    out.Print({Tab(44), Txt("Run Time  "), Txt(Format(run.hours, "##0")), Txt("h"),
               Txt(Format(run.minutes, "00")), Txt("m")});
  if (in.distance.empty() && !GreatCircleDestination(in))
    out.Print({Tab(44), Txt("Distance   "), Txt(Format(distance, "##0.0")), Txt(" nm")});
}

// By Mercator sailing, the meridional parts of the run, or for a course due east or west (the
// typed course's angle `typedCourseAngle`, degrees, of 90) the note that the run was worked by
// mid-latitude sailing.
void PrintDestinationParts(const SailingsInputs &in, double typedCourseAngle,
                           const MeridionalPartsOf &parts, Printout &out) {
  if (!in.Mercator()) return;
  if (std::fabs(typedCourseAngle) == 90) {
    out.Print({Tab(18),
               Txt("Calculated by conventional mid-latitude sailing for courses directly east or "
                   "west.")});
    return;
  }
  out.Print({Tab(44), Txt("M1            "), Txt(Format(std::fabs(parts.start), "###0.0"))});
  // On a pole, reached along the meridian, the parts are unbounded: no figure.
  if (std::isfinite(parts.destination)) {
    out.Print({Tab(44), Txt("M2            "), Txt(Format(std::fabs(parts.destination), "###0.0"))},
              true);
    out.Print({Tab(44), Txt("m              "), Txt(Format(std::fabs(parts.difference), "###0.0"))},
              true);
  }
}

// The great circle's vertex, its longitude unless it is a pole, and its final course.
void PrintDestinationVertex(const GreatCircleVertex &vertex, double finalCourse, Printout &out) {
  std::vector<numtext::PrintOp> printed = {Tab(31), Txt("Maximum latitude           "),
                                           Txt(DegMinText(vertex.latDeg, vertex.latMin))};
  if (!PrintedWithoutLetter(vertex.latDeg, vertex.latMin, false))
    printed.push_back(Txt(vertex.lat > 0 ? "N" : "S"));
  const bool pole = VertexLongitude(vertex, printed);
  out.Print(printed, pole);
  // The course to 0.01 as printed, so that its whole degrees follow the figure beside them
  // (not brought below 360: 359.996 prints 360.00 and 360).
  out.Print({Tab(36), Txt("Final course           "),
             Txt(CourseText(numtext::RoundHalfUp(finalCourse, 2)))});
}

}  // namespace

bool DisplayDestination(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
                        double typedCourseAngle, const RunTime &run, const MeridionalPartsOf &parts,
                        const GreatCircleVertex &vertex, double finalCourse,
                        const DisplayedPosition &arrival, Printout &out) {
  if (!StartResults(midLatRefused, out)) return false;
  PrintArrival(line, arrival, out);
  PrintRunWorked(in, run, line.distance, out);
  PrintDestinationParts(in, typedCourseAngle, parts, out);
  if (in.sailing == Sailing::GreatCircle) PrintDestinationVertex(vertex, finalCourse, out);
  return true;
}

void SettleCD(WorkedRoute route, const CompositeRoute &composite, double worked, RouteLine &line,
              double &finalCourse, GreatCircleVertex &vertex) {
  line.distance = std::fabs(numtext::RoundHalfUp(worked, 1));
  if (route == WorkedRoute::Composite) {
    line.course = composite.firstCourse;
    finalCourse = composite.finalCourse;
  }
  for (double *c : {&line.course, &finalCourse}) {
    *c = numtext::RoundHalfUp(*c, 2);
    if (*c >= 360) *c -= 360.0;
  }
  if (route == WorkedRoute::GreatCircle)
    SetParts(numtext::SplitMagnitude(vertex.lat), vertex.latDeg, vertex.latMin);
}

namespace {

// The title of a great-circle or composite result (none for a composite route with no method
// chosen), then the print position below it.
void PrintGreatCircleTitle(const SailingsInputs &in, WorkedRoute route, Printout &out) {
  if (route == WorkedRoute::GreatCircle)
    out.Print({LeftMargin(), Txt("Great Circle Sailing results:")});
  else if (in.byCrossings)
    out.Print({LeftMargin(), Txt("Composite Sailing results, Method 1:")});
  else if (in.byVertices)
    out.Print({LeftMargin(), Txt("Composite Sailing results, Method 2:")});
  out.MoveY(kResultsTitled);
}

// The course line: "Initial Course" on a great circle (further right on a composite route).
void PrintCourseLine(WorkedRoute route, const RouteLine &line, Printout &out) {
  if (route == WorkedRoute::RhumbLine)
    out.Print({Tab(26)}, true);
  else
    out.Print({Tab(route == WorkedRoute::Composite ? 35 : 26), Txt("Initial ")}, true);
  out.Print({Txt("Course"), Tab(52), Txt(CourseText(line.course))});
}

// The plain great circle's vertex, its longitude unless it is a pole, and its final course.
void PrintVertexAndFinalCourse(const GreatCircleVertex &vertex, double finalCourse, Printout &out) {
  std::vector<numtext::PrintOp> printed = {Tab(26), Txt("Maximum latitude"), Tab(52),
                                           Txt(DegMinText(vertex.latDeg, vertex.latMin))};
  if (vertex.lat > 0) printed.push_back(Txt("N"));
  if (vertex.lat < 0) printed.push_back(Txt("S"));
  const bool pole = VertexLongitude(vertex, printed);
  out.Print(printed, pole);
  out.Print({Tab(26), Txt("Final Course"), Tab(52), Txt(CourseText(finalCourse))});
}

// The composite route's meetings with the limit and its legs (none to or from an end on the
// limit), its total and its final course.
void PrintCompositeLegs(const CompositeRoute &composite, double finalCourse, Printout &out) {
  auto meeting = [](int deg, double min, double lo) { return DegMinText(deg, min) + WestEast(lo); };
  auto nm = [](double d) { return Format(d, "0.0") + " nm"; };
  if (!composite.startOnLimit)
    out.Print({Tab(19), Txt("Route reaches latitude limit at        "),
               Txt(meeting(composite.reachLonDeg, composite.reachLonMin, composite.reachLon))});
  if (!composite.destOnLimit)
    out.Print({Tab(20), Txt("Route leaves latitude limit at         "),
               Txt(meeting(composite.leaveLonDeg, composite.leaveLonMin, composite.leaveLon))});
  if (!composite.startOnLimit)
    out.Print({Tab(10), Txt("Distance from departure to latitude limit       "),
               Txt(nm(composite.firstDist))});
  out.Print({Tab(12), Txt("Distance along limiting latitude parallel       "),
             Txt(nm(composite.parallelDist))});
  if (!composite.destOnLimit)
    out.Print({Tab(9), Txt("Distance from latitude limit to destination       "),
               Txt(nm(composite.lastDist))});
  out.Print({Tab(18), Txt("Total composite sailing distance       "),
             Txt(numtext::FormatSingle(composite.totalDist, "0.0") + " nm")});
  out.Print({Tab(36), Txt("Final Course"), Tab(52), Txt(CourseText(finalCourse))});
}

}  // namespace

bool DisplayCD(const SailingsInputs &in, WorkedRoute route, bool midLatRefused,
               const RouteLine &line, double finalCourse, const MeridionalPartsOf &parts,
               const GreatCircleVertex &vertex, const CompositeRoute &composite, Printout &out) {
  if (!StartResults(midLatRefused, out)) return false;
  if (route != WorkedRoute::RhumbLine) PrintGreatCircleTitle(in, route, out);
  PrintCourseLine(route, line, out);
  if (route != WorkedRoute::Composite)
    out.Print({Tab(26), Txt("Distance"), Tab(52), Txt(Format(line.distance, "0.0")), Txt(" nm")});
  if (in.Mercator()) MeridionalPartsLines(parts, false, out);
  if (route == WorkedRoute::GreatCircle) PrintVertexAndFinalCourse(vertex, finalCourse, out);
  if (route == WorkedRoute::Composite) PrintCompositeLegs(composite, finalCourse, out);
  return true;
}

void SettleSD(double worked, RouteLine &line) {
  line.distance = std::fabs(numtext::RoundHalfUp(worked, 1));
}

RhumbAngle WorkedRhumbAngle(const SailingsInputs &in, const RhumbWorking &w) {
  double rad = w.typedCourseAngle.rad;
  if (!in.rhumbDestination) {
    switch (in.sailing) {
      case Sailing::MidLat: rad = w.midLatAngle.rad; break;
      case Sailing::MercatorE:
      case Sailing::MercatorS: rad = w.mercatorAngle.rad; break;
      case Sailing::AccurateRhumb: rad = w.accurateAngle.rad; break;
      case Sailing::GreatCircle: return {};
    }
  }
  // The sine of the size of an angle of at most 180 degrees is the size of its sine.
  return {std::sin(std::fabs(rad)), std::fabs(std::cos(rad)), w.midLat};
}

bool DisplaySD(const SailingsInputs &in, bool midLatRefused, const RouteLine &line,
               const RunTime &run, double drift, const DriftAngleResult &driftAngle,
               const MeridionalPartsOf &parts, Printout &out) {
  if (!StartResults(midLatRefused, out)) return false;

  // The set and the course made good to 0.01 as printed, as the destination's final course.
  out.Print({Tab(26), Txt("Set"), Tab(52), Txt(CourseText(numtext::RoundHalfUp(line.course, 2)))});
  out.Print({Tab(26), Txt("Total Drift"), Tab(52), Txt(Format(line.distance, "0.0")), Txt(" nm")});
  if (run.elapsedMin != 0)
    out.Print({Tab(26), Txt("Drift"), Tab(52), Txt(Format(drift, "0.0")), Txt(" kn")});
  if (in.driftFromPriorFix) {
    std::vector<numtext::PrintOp> printed = {Tab(26), Txt("Drift Angle"), Tab(52),
                                             Txt(Format(driftAngle.angle, "#0") + kDegree)};
    const bool toStarboard = driftAngle.acrossNorth
                                 ? driftAngle.courseFromFix < driftAngle.courseFromDR
                                 : driftAngle.courseFromFix > driftAngle.courseFromDR;
    if (driftAngle.courseFromFix != driftAngle.courseFromDR)
      printed.push_back(Txt(toStarboard ? " to starboard" : " to port"));
    out.Print(printed, driftAngle.courseFromFix == driftAngle.courseFromDR);
  }
  if (in.runHours.empty() && in.runMinutes.empty() && run.elapsedMin != 0)
    out.Print({Tab(26), Txt("Run Time"), Tab(52), Txt(Format(run.hours, "##0")), Txt("h"),
               Txt(Format(run.minutes, "00")), Txt("m")});
  if (in.Mercator()) MeridionalPartsLines(parts, true, out);
  return true;
}

void DisplayCMGSMG(const RouteLine &line, const RunTime &run, double speedMadeGood, Printout &out) {
  out.Print({Tab(26), Txt("Distance between fixes      "), Txt(Format(line.distance, "0.0")),
             Txt(" nm")});
  out.Print({Tab(26), Txt("Course Made Good (CMG)  "),
             Txt(CourseText(numtext::RoundHalfUp(line.course, 2)))});
  if (run.elapsedMin != 0)
    out.Print(
        {Tab(26), Txt("Speed Made Good (SMG)    "), Txt(Format(speedMadeGood, "0.0")), Txt(" kn")});
}

namespace detail {

void ShowCD(const SailingsInputs &in, WorkedRoute route, SailingsState &s, Printout &out) {
  if (!s.MidLatRefused)
    SettleCD(route, s.Composite,
             route == WorkedRoute::RhumbLine ? s.Rhumb.distance : s.Line.distance, s.Line,
             s.GC.finalCourse, s.Vertex);
  if (DisplayCD(in, route, s.MidLatRefused, s.Line, s.GC.finalCourse, s.Meridional, s.Vertex,
                s.Composite, out))
    s.PrintedLine = {s.Line, WorkedRhumbAngle(in, s.Rhumb)};
}

void ShowDestination(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!s.MidLatRefused)
    SettleDestination(in.sailing == Sailing::GreatCircle, s.Line, s.Vertex, s.Arrival);
  if (DisplayDestination(in, s.MidLatRefused, s.Line, s.Rhumb.typedCourseAngle.deg, s.Run,
                         s.Meridional, s.Vertex, s.GC.finalCourse, s.Arrival, out))
    s.PrintedLine = {s.Line, WorkedRhumbAngle(in, s.Rhumb)};
}

}  // namespace detail
}  // namespace sailings
