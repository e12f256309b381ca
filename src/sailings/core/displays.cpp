// The result displays of the sailings window: the arrival position, course and distance, set
// and drift, and the course and speed made good, printed below the inputs.
#include <cmath>

#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

using namespace detail;
using numtext::Format;
using numtext::kDegree;

namespace {

constexpr int kResultsTop = 4600;     // twips: just below the rule under the inputs
constexpr int kResultsTitled = 4800;  // below a great-circle or composite title

std::string DegMinText(int deg, double min) {
  return Format(deg, "0") + kDegree + Format(min, "00.0") + "'";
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

// The printed line is the run's route.
void MarkRoute(SailingsState &s) { s.PrintedLine = s.Line; }

// Clears the results; false when a refused mid-latitude leaves them empty, otherwise the print
// position at their top.
bool StartResults(bool midLatRefused, Printout &out) {
  out.Cls();
  if (midLatRefused) return false;
  out.MoveY(kResultsTop);
  return true;
}

}  // namespace

void DisplayDestination(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!StartResults(s.MidLatRefused, out)) return;

  s.Arrival.south = s.Line.destLat < 0;
  s.Arrival.east = s.Line.destLon < 0;
  SetParts(numtext::SplitMagnitude(s.Line.destLat), s.Arrival.latDeg, s.Arrival.latMin);
  auto line = PositionLine("L2     ", s.Arrival.latDeg, s.Arrival.latMin);
  if (PrintedWithoutLetter(s.Arrival.latDeg, s.Arrival.latMin, false))
    s.Line.destLat = 0;
  else
    line.push_back(Txt(s.Line.destLat > 0 ? "N" : "S"));
  out.Print(line);

  SetParts(numtext::SplitMagnitude(s.Line.destLon), s.Arrival.lonDeg, s.Arrival.lonMin);
  line = PositionLine("Lo2    ", s.Arrival.lonDeg, s.Arrival.lonMin);
  if (PrintedTenths(s.Arrival.lonDeg, s.Arrival.lonMin) < 6)
    s.Line.destLon = 0;
  else if (!PrintedWithoutLetter(s.Arrival.lonDeg, s.Arrival.lonMin, true))
    line.push_back(Txt(s.Line.destLon > 0 ? "W" : "E"));
  out.Print(line);

  if (!in.clockStart.empty() && in.runHours.empty() && in.runMinutes.empty() && in.distance.empty())
    out.Print({Tab(44), Txt("Run Time  "), Txt(Format(s.Run.hours, "##0")), Txt("h"),
               Txt(Format(s.Run.minutes, "00")), Txt("m")});
  if (in.distance.empty() && !GreatCircleDestination(in))
    out.Print({Tab(44), Txt("Distance   "), Txt(Format(s.Line.distance, "##0.0")), Txt(" nm")});

  if (in.Mercator() && std::fabs(s.Line.courseAngleDeg) != 90) {
    out.Print(
        {Tab(44), Txt("M1            "), Txt(Format(std::fabs(s.Meridional.start), "###0.0"))});
    out.Print({Tab(44), Txt("M2            "),
               Txt(Format(std::fabs(s.Meridional.destination), "###0.0"))},
              true);
    out.Print({Tab(44), Txt("m              "),
               Txt(Format(std::fabs(s.Meridional.difference), "###0.0"))},
              true);
  }
  if (in.Mercator() && std::fabs(s.Line.courseAngleDeg) == 90)
    out.Print({Tab(18),
               Txt("Calculated by conventional mid-latitude sailing for courses directly east or "
                   "west.")});

  if (in.sailing == Sailing::GreatCircle) {
    SetParts(numtext::SplitMagnitude(s.Vertex.lat), s.Vertex.latDeg, s.Vertex.latMin);
    line = {Tab(31), Txt("Maximum latitude           "),
            Txt(DegMinText(s.Vertex.latDeg, s.Vertex.latMin))};
    if (PrintedWithoutLetter(s.Vertex.latDeg, s.Vertex.latMin, false))
      s.Vertex.lat = 0;
    else
      line.push_back(Txt(s.Vertex.lat > 0 ? "N" : "S"));
    const bool pole = VertexLongitude(s.Vertex, line);
    out.Print(line, pole);
    out.Print({Tab(36), Txt("Final course           "), Txt(CourseText(s.GC.finalCourse))});
  }
  MarkRoute(s);
}

void DisplayCD(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!StartResults(s.MidLatRefused, out)) return;
  s.Line.distance = std::fabs(numtext::RoundHalfUp(s.Line.distance, 1));

  const bool gc = in.sailing == Sailing::GreatCircle;
  const bool composite = gc && in.composite;
  if (gc) {
    if (!in.composite)
      out.Print({Txt("Great Circle Sailing results:")});
    else if (in.byCrossings)
      out.Print({Txt("Composite Sailing results, Method 1:")});
    else if (in.byVertices)
      out.Print({Txt("Composite Sailing results, Method 2:")});
    out.MoveY(kResultsTitled);
  }

  if (gc) out.Print({Tab(in.composite ? 35 : 26), Txt("Initial ")}, true);
  if (composite) {
    s.Line.course = s.Composite.firstCourse;
    s.GC.finalCourse = s.Composite.finalCourse;
  }
  for (double *c : {&s.Line.course, &s.GC.finalCourse}) {
    *c = numtext::RoundHalfUp(*c, 2);
    if (*c >= 360) *c -= 360.0;
  }
  if (!gc) out.Print({Tab(26)}, true);
  out.Print({Txt("Course"), Tab(52), Txt(CourseText(s.Line.course))});

  if (!composite)
    out.Print({Tab(26), Txt("Distance"), Tab(52), Txt(Format(s.Line.distance, "0.0")), Txt(" nm")});

  if (in.Mercator()) {
    out.Print({Tab(26), Txt("M1"), Tab(52), Txt(Format(std::fabs(s.Meridional.start), "###0.0"))});
    out.Print(
        {Tab(26), Txt("M2"), Tab(52), Txt(Format(std::fabs(s.Meridional.destination), "###0.0"))});
    out.Print(
        {Tab(26), Txt("m"), Tab(52), Txt(Format(std::fabs(s.Meridional.difference), "###0.0"))});
  }

  if (gc && !in.composite) {
    SetParts(numtext::SplitMagnitude(s.Vertex.lat), s.Vertex.latDeg, s.Vertex.latMin);
    std::vector<numtext::PrintOp> line = {Tab(26), Txt("Maximum latitude"), Tab(52),
                                          Txt(DegMinText(s.Vertex.latDeg, s.Vertex.latMin))};
    if (s.Vertex.lat > 0) line.push_back(Txt("N"));
    if (s.Vertex.lat < 0) line.push_back(Txt("S"));
    const bool pole = VertexLongitude(s.Vertex, line);
    out.Print(line, pole);
    out.Print({Tab(26), Txt("Final Course"), Tab(52), Txt(CourseText(s.GC.finalCourse))});
  }

  if (composite) {
    s.LatLimit = detail::Typed(in.latLimit.deg, in.latLimit.min, in.latLimit.side);
    auto meeting = [](int deg, double min, double lo) {
      return DegMinText(deg, min) + WestEast(lo);
    };
    auto nm = [](double d) { return Format(d, "0.0") + " nm"; };
    if (s.Line.startLat != s.LatLimit)
      out.Print(
          {Tab(19), Txt("Route reaches latitude limit at        "),
           Txt(meeting(s.Composite.reachLonDeg, s.Composite.reachLonMin, s.Composite.reachLon))});
    if (s.Line.destLat != s.LatLimit)
      out.Print(
          {Tab(20), Txt("Route leaves latitude limit at         "),
           Txt(meeting(s.Composite.leaveLonDeg, s.Composite.leaveLonMin, s.Composite.leaveLon))});
    if (s.Line.startLat != s.LatLimit)
      out.Print({Tab(10), Txt("Distance from departure to latitude limit       "),
                 Txt(nm(s.Composite.firstDist))});
    out.Print({Tab(12), Txt("Distance along limiting latitude parallel       "),
               Txt(nm(s.Composite.parallelDist))});
    if (s.Line.destLat != s.LatLimit)
      out.Print({Tab(9), Txt("Distance from latitude limit to destination       "),
                 Txt(nm(s.Composite.lastDist))});
    out.Print({Tab(18), Txt("Total composite sailing distance       "),
               Txt(numtext::FormatSingle(s.Composite.totalDist, "0.0") + " nm")});
    out.Print({Tab(36), Txt("Final Course"), Tab(52), Txt(CourseText(s.GC.finalCourse))});
  }
  MarkRoute(s);
}

void DisplaySD(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!StartResults(s.MidLatRefused, out)) return;
  s.Line.distance = std::fabs(numtext::RoundHalfUp(s.Line.distance, 1));

  out.Print({Tab(26), Txt("Set"), Tab(52), Txt(CourseText(s.Line.course))});
  out.Print(
      {Tab(26), Txt("Total Drift"), Tab(52), Txt(Format(s.Line.distance, "0.0")), Txt(" nm")});
  if (s.Run.elapsedMin != 0)
    out.Print({Tab(26), Txt("Drift"), Tab(52), Txt(Format(s.SetDrift.drift, "0.0")), Txt(" kn")});
  if (in.driftFromPriorFix) {
    std::vector<numtext::PrintOp> line = {Tab(26), Txt("Drift Angle"), Tab(52),
                                          Txt(Format(s.DriftFromFix.angle, "#0") + kDegree)};
    const bool toStarboard = s.DriftFromFix.acrossNorth
                                 ? s.DriftFromFix.courseFromFix < s.DriftFromFix.courseFromDR
                                 : s.DriftFromFix.courseFromFix > s.DriftFromFix.courseFromDR;
    if (s.DriftFromFix.courseFromFix != s.DriftFromFix.courseFromDR)
      line.push_back(Txt(toStarboard ? " to starboard" : " to port"));
    out.Print(line, s.DriftFromFix.courseFromFix == s.DriftFromFix.courseFromDR);
  }
  if (in.runHours.empty() && in.runMinutes.empty() && s.Run.elapsedMin != 0)
    out.Print({Tab(26), Txt("Run Time"), Tab(52), Txt(Format(s.Run.hours, "##0")), Txt("h"),
               Txt(Format(s.Run.minutes, "00")), Txt("m")});
  if (in.Mercator()) {
    out.Print({Tab(26), Txt("M1"), Tab(52),
               Txt(Format(numtext::RoundHalfUp(std::fabs(s.Meridional.start), 1), "###0.0"))});
    out.Print(
        {Tab(26), Txt("M2"), Tab(52),
         Txt(Format(numtext::RoundHalfUp(std::fabs(s.Meridional.destination), 1), "###0.0"))});
    out.Print(
        {Tab(26), Txt("m"), Tab(52), Txt(Format(std::fabs(s.Meridional.difference), "###0.0"))});
  }
  MarkRoute(s);
}

void DisplayCMGSMG(const SailingsInputs &, SailingsState &s, Printout &out) {
  out.Print({Tab(26), Txt("Distance between fixes      "), Txt(Format(s.Line.distance, "0.0")),
             Txt(" nm")});
  out.Print({Tab(26), Txt("Course Made Good (CMG)  "), Txt(CourseText(s.Line.course))});
  if (s.Run.elapsedMin != 0)
    out.Print({Tab(26), Txt("Speed Made Good (SMG)    "),
               Txt(Format(s.SetDrift.speedMadeGood, "0.0")), Txt(" kn")});
}

}  // namespace sailings
