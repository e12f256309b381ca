// Great-circle sailing on a sphere: initial course and distance with the vertex and the final
// course, or the destination from an initial course and a distance. A minute of arc of a great
// circle is one nautical mile. Composite sailing (composite.cpp) works its route with the steps
// declared in the header; nothing here reads the composite option.
#include "sailings/core/great_circle.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/displays.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"
#include "sailings/core/stretch_vertex.h"

namespace sailings {

namespace nt = numtext;

double Atan2ZeroAtNegativeX(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (x == 0) return y == 0 ? 0.0 : nt::Sgn(y) * nt::kPi / 2.0;
  return (nt::kPi - std::atan(std::fabs(y / x))) * nt::Sgn(y);
}

double ModFP(double y, double x) { return y - x * nt::Fix(y / x); }

bool OppositeMeridians(double lo1, double lo2) {
  return std::fabs(lo1) + std::fabs(lo2) == 180 && nt::Sgn(lo1) != nt::Sgn(lo2);
}

namespace {

void SplitLoVertex(GreatCircleVertex &v) {
  const nt::DegMin p = nt::SplitMagnitude(v.lon);
  v.lonDeg = static_cast<int>(p.deg);
  v.lonMin = p.min;
}

// One great-circle leg worked as the course teaches it: the start reflected into the northern
// hemisphere, the distance and the course angle by the cosine formulas, the quadrant from the
// direction of the difference of longitude. `l1`, `l2` are reflected in place.
struct WorkedLeg {
  double d = 0;               // radians
  double courseAngleCos = 1;  // the course angle's cosine (1 for a leg of no length)
  double courseAngle = 0;     // radians, 0 to Pi; 0 where the leg forms none (along a meridian)
  double course = 0;          // degrees; unchanged when dloSign is 0
  int l1Sign = 0;

  // The figures a route keeps of its leg, in this order: the start's sign, the distance (nm),
  // the course angle (radians, degrees) and the course.
  std::tuple<int, double, double, double, double> Figures() const {
    return {l1Sign, nt::Deg(d) * 60.0, courseAngle, nt::Deg(courseAngle), course};
  }
};

// Whether a leg with the difference of longitude `dlo` forms a course angle: not along a
// meridian.
bool FormsAngle(double dlo) { return dlo != 0 && std::fabs(dlo) != 180; }

// The course from the course angle `c` (degrees) by the direction of the difference of
// longitude, a mirrored leg turned about the parallel; `previous` where there is no direction.
// Along a meridian no angle is formed and the callers pass the cosine's figure as it stands (in
// degrees): they set the course of a route along a meridian themselves, all but a destination
// run to the antipode, whose final course comes from it.
double CourseByQuadrant(double c, int dloSign, bool mirrored, double previous) {
  if (dloSign == 1) return mirrored ? c + 180.0 : 360.0 - c;
  if (dloSign == -1) return mirrored ? 180.0 - c : c;
  return previous;
}

void WorkLeg(double &l1, double &l2, double dlo, int dloSign, double previousCourse,
             WorkedLeg &leg) {
  leg.l1Sign = nt::Sgn(l1);
  const bool mirrored = l1 < 0 || (l1 == 0 && l2 < 0);
  l2 = (nt::Sgn(l1) * nt::Sgn(l2) < 0) ? -std::fabs(l2) : std::fabs(l2);
  l1 = std::fabs(l1);
  const double p1 = nt::Rad(l1), p2 = nt::Rad(l2);
  const double cosd =
      std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(nt::Rad(dlo));
  leg.d = nt::ArcCosTiny(nt::UnitBounded(cosd));
  const double den = std::sin(leg.d) * std::cos(p1);
  leg.courseAngleCos = den != 0 ? (std::sin(p2) - std::sin(p1) * std::cos(leg.d)) / den : 1.0;
  const bool formed = FormsAngle(dlo);
  leg.courseAngle = formed ? nt::ArcCosTiny(nt::UnitBounded(leg.courseAngleCos)) : 0.0;
  const double c = nt::Deg(formed ? leg.courseAngle : leg.courseAngleCos);
  leg.course = CourseByQuadrant(c, dloSign, mirrored, previousCourse);
}

// The route along a meridian from the start passed over the pole: the longitudes of the ends
// have different signs (a computed longitude below 0.00001 counts as 0).
bool PassedOverPole(const RouteLine &line) {
  const double lo2 = std::fabs(line.destLon) < 0.00001 ? 0.0 : line.destLon;
  return nt::Sgn(line.startLon) != nt::Sgn(lo2);
}

// The latitude (degrees) of the end of `line` farther from the equator (the destination's when
// level).
double FartherEndLat(const RouteLine &line) {
  return std::fabs(line.destLat) < std::fabs(line.startLat) ? line.startLat : line.destLat;
}

// The side of the equator (+1 north, -1 south) of the vertex the route along `line` on the
// initial course `c` (degrees) heads for: that of the end farther from the equator, and for ends
// of equal latitude in opposite hemispheres that of the course.
int VertexSide(const RouteLine &line, double c) {
  int sign = std::fabs(line.startLat) > std::fabs(line.destLat)   ? nt::Sgn(line.startLat)
             : std::fabs(line.destLat) > std::fabs(line.startLat) ? nt::Sgn(line.destLat)
             : nt::Sgn(line.startLat) == nt::Sgn(line.destLat)    ? nt::Sgn(line.startLat)
                                                                  : 0;
  if (sign == 0) sign = std::cos(nt::Rad(c)) >= 0 ? 1 : -1;
  return sign;
}

// The difference of longitude (radians) from the start of `line` to the vertex at `vertexRad`
// on the side `sign`, for the initial course `c` (degrees, `x` = |sin C cos L1|) and the
// direction `dLonSign` of the route. The vertex on the route is found along it: its difference
// of longitude from the start can pass 90 degrees (the ends on either side of the equator), where
// an arc sine of cos C / sin Lv would give its supplement. A vertex at the pole has no longitude
// of its own: the arc sine's figure stands there.
double VertexDLon(const RouteLine &line, int dLonSign, double c, double x, int sign,
                  double vertexRad) {
  const auto onRoute =
      x > 0 ? detail::StretchVertex(line.startLat, line.startLon, line.destLat, line.destLon, sign)
            : std::nullopt;
  if (onRoute) return nt::Rad(std::remainder(onRoute->lon - line.startLon, 360.0));
  const double dLonRad =
      nt::ArcSinTiny(nt::UnitBounded(std::cos(nt::Rad(c)) / std::sin(vertexRad)));
  return dLonSign == -1 ? -dLonRad : dLonRad;
}

// The vertex of the great circle off the equator on the initial course `c` (degrees, `x` =
// |sin C cos L1|), by the final course: the farther end where both courses lie in one quadrant,
// else the highest point of the circle.
void VertexOffTheEquator(SailingsState &s, double c, double x) {
  const double lv = nt::ArcCos(nt::UnitBounded(x));  // Clairaut: cos Lv = |sin C cos L1|
  if (s.GC.initialQuadrant == s.GC.finalQuadrant) {
    const bool start = std::fabs(s.Line.destLat) < std::fabs(s.Line.startLat);
    s.Vertex.lat = start ? s.Line.startLat : s.Line.destLat;
    s.Vertex.lon = start ? s.Line.startLon : s.Line.destLon;
    return;
  }
  const int sign = VertexSide(s.Line, c);
  const double vertexRad = sign * lv;
  s.Vertex.dLonRad = VertexDLon(s.Line, s.GC.dLonSign, c, x, sign, vertexRad);
  s.Vertex.lon = detail::Normalise(nt::Deg(s.Vertex.dLonRad) + s.Line.startLon);
  s.Vertex.lat = nt::Deg(vertexRad);
}

// A destination run along a meridian (course `c` 000 or 180): its vertex's latitude, the pole
// when the run passed over it, else the end farther from the equator.
double MeridianRunVertexLat(const RouteLine &line, double c) {
  if (PassedOverPole(line)) return c == 0 ? 90.0 : -90.0;
  return FartherEndLat(line);
}

// A route along one meridian: its course and final course (degrees true), its distance (nautical
// miles) and its vertex, the end farther from the equator.
void AlongOneMeridian(RouteLine &line, double &finalCourse, GreatCircleVertex &vertex) {
  line.course = finalCourse = line.startLat > line.destLat ? 180.0 : 0.0;
  line.distance = std::fabs(line.destLat - line.startLat) * 60.0;
  const bool start = std::fabs(line.startLat) > std::fabs(line.destLat);
  vertex.lat = start ? line.startLat : line.destLat;
  vertex.lon = start ? line.startLon : line.destLon;
  SplitLoVertex(vertex);
}

// A route from or to a pole: its courses, its distance and its vertex's latitude (the pole).
void FromOrToAPole(RouteLine &line, double &finalCourse, GreatCircleVertex &vertex) {
  if (line.startLat == 90 || line.destLat == -90) line.course = finalCourse = 180.0;
  if (line.startLat == -90 || line.destLat == 90) line.course = finalCourse = 0.0;
  line.distance = std::fabs(line.startLat - line.destLat) * 60.0;
  vertex.lat = std::fabs(line.startLat) == 90 ? line.startLat : line.destLat;
}

// The final course of the great circle along `line`, worked back from the destination along the
// reversed route (`reversed`, from the destination to the start) and turned about: `gc`'s final
// course (degrees true) and its quadrant.
void ReversedRoute(const SailingsInputs &in, const RouteLine &line, GreatCircleLeg &reversed,
                   GreatCircleWorking &gc) {
  // The reversed route, from the destination to the start.
  reversed.fromLat = line.destLat;
  reversed.fromLon = line.destLon;
  reversed.toLat = line.startLat;
  reversed.toLon = line.startLon;
  detail::ReduceDLo(line.destLon, line.startLon, reversed.dLon, reversed.dLonSign);
  if (std::fabs(reversed.dLon) < 1E-6) {
    reversed.dLon = 0;
    reversed.dLonSign = 0;
  }
  const bool destination = !in.gcInitialCourse;
  const double c = nt::Val(in.course);
  // A destination function run of no length keeps the typed course.
  if (destination && reversed.dLonSign == 0) reversed.course = c + 180.0;
  WorkedLeg leg;
  WorkLeg(reversed.fromLat, reversed.toLat, reversed.dLon, reversed.dLonSign, reversed.course, leg);
  std::tie(reversed.fromLatSign, reversed.distance, reversed.courseAngleRad,
           reversed.courseAngleDeg, reversed.course) = leg.Figures();
  reversed.courseAngleCos = leg.courseAngleCos;

  if (destination && (c == 0 || c == 180)) reversed.course = PassedOverPole(line) ? c : c + 180.0;

  gc.finalCourse = reversed.course + 180.0;
  if (gc.finalCourse >= 360) gc.finalCourse -= 360.0;
  gc.finalQuadrant = static_cast<int>(nt::Int(gc.finalCourse / 90.0)) + 1;
}

}  // namespace

void Vertex(SailingsState &s, double c, bool destination) {
  const double x = std::fabs(std::sin(nt::Rad(c)) * std::cos(nt::Rad(s.Line.startLat)));
  if (x == 1) {
    // Along the equator: every point is the highest; the start stands for it.
    s.Vertex.lat = s.Line.destLat;
    s.Vertex.lon = s.Line.startLon;
  } else {
    VertexOffTheEquator(s, c, x);
  }
  SplitLoVertex(s.Vertex);
  if (destination && (c == 0 || c == 180)) s.Vertex.lat = MeridianRunVertexLat(s.Line, c);
  if (s.GC.initialQuadrant == s.GC.finalQuadrant) s.Vertex.lat = FartherEndLat(s.Line);
}

void OverThePole(RouteLine &line, double &finalCourse, GreatCircleVertex &vertex) {
  const double decider =
      std::fabs(line.destLat) > std::fabs(line.startLat) ? line.destLat : line.startLat;
  const double p = decider > 0 ? 1.0 : -1.0;
  line.course = p > 0 ? 0.0 : 180.0;
  finalCourse = p > 0 ? 180.0 : 0.0;
  vertex.lat = p * 90.0;
  line.distance = (180.0 - p * line.startLat - p * line.destLat) * 60.0;
}

InitialLeg InitialCourse(const RouteLine &line, GreatCircleWorking &gc) {
  detail::ReduceDLo(line.startLon, line.destLon, gc.dLon, gc.dLonSign);
  double l1 = line.startLat, l2 = line.destLat;  // reflected by the working
  WorkedLeg leg;
  WorkLeg(l1, l2, gc.dLon, gc.dLonSign, line.course, leg);
  InitialLeg initial;
  std::tie(gc.startLatSign, initial.distance, gc.initialCourseAngle.rad, gc.initialCourseAngle.deg,
           initial.course) = leg.Figures();
  gc.initialQuadrant = static_cast<int>(nt::Int(initial.course / 90.0)) + 1;
  return initial;
}

bool RouteWithoutCourse(SailingsState &s, Printout &out) {
  if (s.Line.startLat == s.Line.destLat && detail::SameMeridian(s.Line.startLon, s.Line.destLon)) {
    out.Message(kMsgSamePositions);
    s.SamePositions = true;
    return true;
  }
  if (s.Line.startLat == -s.Line.destLat && OppositeMeridians(s.Line.startLon, s.Line.destLon)) {
    out.Cls();
    out.Message(kMsgAntipodes);
    return true;
  }
  return false;
}

void FinalGCCourse(const SailingsInputs &in, SailingsState &s) {
  s.LatLimit = detail::Typed(in.latLimit.deg, in.latLimit.min, in.latLimit.side);
  ReversedRoute(in, s.Line, s.Reversed, s.GC);
}

namespace {

// A route between opposite meridians, over the pole, or one from or to a pole.
void RouteOverOrToAPole(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (OppositeMeridians(s.Line.startLon, s.Line.destLon))
    OverThePole(s.Line, s.GC.finalCourse, s.Vertex);
  else
    FromOrToAPole(s.Line, s.GC.finalCourse, s.Vertex);
  detail::ShowCD(in, WorkedRoute::GreatCircle, s, out);
}

// The general route: the initial course and distance, the final course and the vertex.
void GeneralRoute(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const InitialLeg initial = InitialCourse(s.Line, s.GC);
  s.Line.course = initial.course;
  s.Line.distance = initial.distance;
  FinalGCCourse(in, s);
  Vertex(s, s.Line.course, false);
  detail::ShowCD(in, WorkedRoute::GreatCircle, s, out);
}

// The initial course and distance between the two positions, by the route they lie on: along one
// meridian, over or to a pole, or the general route.
void InitialCourseDistance(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (RouteWithoutCourse(s, out)) return;
  const RouteLine &line = s.Line;
  if (detail::SameMeridian(line.startLon, line.destLon)) {
    AlongOneMeridian(s.Line, s.GC.finalCourse, s.Vertex);
    detail::ShowCD(in, WorkedRoute::GreatCircle, s, out);
    return;
  }
  if (OppositeMeridians(line.startLon, line.destLon) || std::fabs(line.startLat) == 90 ||
      std::fabs(line.destLat) == 90) {
    RouteOverOrToAPole(in, s, out);
    return;
  }
  GeneralRoute(in, s, out);
}

// The destination from `line`'s start along the great circle on the typed initial course for the
// typed distance: into `line`, with `gc`'s difference of longitude, its direction and the initial
// course's quadrant.
void AlongGreatCircle(const SailingsInputs &in, RouteLine &line, GreatCircleWorking &gc) {
  const double dist = nt::Val(in.distance);
  const double d = dist / 3437.75;  // nautical miles to the radian, as the course takes it
  const double c = nt::Val(in.course);
  const double cr = nt::Rad(c);
  const double p1 = nt::Rad(line.startLat);
  const double x = std::sin(p1) * std::cos(d) + std::sin(d) * std::cos(p1) * std::cos(cr);
  const double p2 = nt::ArcSin(nt::UnitBounded(x));
  const double dlo = Atan2ZeroAtNegativeX(std::sin(cr) * std::sin(d) * std::cos(p1),
                                          std::cos(d) - std::sin(p1) * std::sin(p2));
  double lo2 = nt::Rad(line.startLon) - dlo;
  if ((c == 0 && line.startLat == -90) || (c == 180 && line.startLat == 90))
    lo2 = nt::Rad(line.startLon);
  line.destLat = nt::Deg(p2);
  line.destLon = nt::Deg(lo2);
  // Northward over the north pole: onto the opposite meridian (the arc tangent gave 0, not Pi).
  if (c == 0 && dist > (90.0 - line.startLat) * 60.0) line.destLon = -(180.0 - line.destLon);
  line.destLon = detail::Normalise(line.destLon);
  detail::ReduceDLo(line.startLon, line.destLon, gc.dLon, gc.dLonSign);
  gc.initialQuadrant = static_cast<int>(nt::Int(c / 90.0)) + 1;
}

void DestinationGC(const SailingsInputs &in, SailingsState &s, Printout &out) {
  AlongGreatCircle(in, s.Line, s.GC);
  FinalGCCourse(in, s);
  Vertex(s, nt::Val(in.course), true);
  detail::ShowDestination(in, s, out);
}

}  // namespace

void GreatCircleSailing(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (in.gcInitialCourse)
    InitialCourseDistance(in, s, out);
  else if (in.gcDestination)
    DestinationGC(in, s, out);
}

bool GreatCircleListable(const SailingsInputs &in, const RouteLine &line) {
  const bool pole = std::fabs(line.startLat) == 90 || std::fabs(line.destLat) == 90;
  const bool alongMeridians = detail::SameMeridian(line.startLon, line.destLon) ||
                              OppositeMeridians(line.startLon, line.destLon);
  if (pole || (!in.Rhumb() && in.gcInitialCourse && alongMeridians)) return false;
  const double course = nt::Val(in.course);
  return !(!in.Rhumb() && in.gcDestination && (course == 0 || course == 180));
}

}  // namespace sailings
