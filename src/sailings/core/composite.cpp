// Composite sailing: a great-circle route held below a limiting latitude. Method 1 follows the
// great circle to where it crosses the limit, the parallel to where it crosses again, and the
// great circle on; method 2 follows the great circles from each end that touch the limit, and
// the parallel between their points of contact.
#include "sailings/core/composite.h"

#include <algorithm>
#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/displays.h"
#include "sailings/core/great_circle.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"
#include "sailings/core/stretch_vertex.h"

namespace sailings {

namespace nt = numtext;

namespace {

// The limit as typed, in degrees (south negative).
double LimitDegrees(const SailingsInputs &in) {
  return detail::Typed(in.latLimit.deg, in.latLimit.min, in.latLimit.side);
}

// The destination longitude as typed.
double TypedLo2(const SailingsInputs &in) {
  return detail::Typed(in.destination.lonDeg, in.destination.lonMin, in.destination.lonSide);
}

// The side of the equator the limit holds the route on: +1 north, -1 south (a limit of 0
// keeps the side chosen).
double LimitSide(const SailingsInputs &in) { return in.latLimit.side == Hemisphere::S ? -1 : 1; }

// The check of the ends, shared by both methods. False when an end lies beyond the limit on its
// side of the equator (after the message).
bool LimitAndEnds(const RouteLine &line, Printout &out, double l3deg, double side) {
  if (detail::BeyondLimit(line.destLat, l3deg, side) > detail::kLimitTolerance ||
      detail::BeyondLimit(line.startLat, l3deg, side) > detail::kLimitTolerance) {
    out.Message(kMsgBeyondLimit);
    return false;
  }
  return true;
}

// The route as composite sailing works it: the ends as read, an end on the limit or accepted
// beyond it taken onto the limit (it sails along the parallel from there, with no leg to the
// limit), and `line.course` a course in the direction the route sails (0 to 180 eastward) for
// the courses along the parallel.
struct HeldRoute {
  RouteLine line;
  bool startOnLimit = false, destOnLimit = false;
};
HeldRoute Held(const RouteLine &line, double l3deg, double side) {
  HeldRoute h{line};
  h.startOnLimit = detail::OnLimit(line.startLat, l3deg, side);
  h.destOnLimit = detail::OnLimit(line.destLat, l3deg, side);
  if (h.startOnLimit) h.line.startLat = l3deg;
  if (h.destOnLimit) h.line.destLat = l3deg;
  return h;
}

// The option dropped after the message that says why (the route does not need it, or its great
// circle does not reach the limit): the plain great circle is worked and printed, all of it, and
// that is the result.
void DropComposite(const char *why, const SailingsInputs &in, SailingsState &s, Printout &out) {
  out.Message(why);
  out.UntickComposite();
  GreatCircleSailing(WithoutComposite(in), s, out);
}

// The composite route's final course: the great circle's (FinalGCCourse), the route's own by
// method 1. A destination on the limit (or accepted a little beyond it) is reached along the
// parallel: the great circle gives it no final course, and the composite sailing sets that
// course.
void CompositeFinalCourse(const SailingsInputs &in, SailingsState &s) {
  const double l3deg = LimitDegrees(in);
  if (detail::OnLimit(s.Line.destLat, l3deg, LimitSide(in))) {
    s.LatLimit = l3deg;
    return;
  }
  FinalGCCourse(in, s);
  if (in.byCrossings) s.Composite.finalCourse = s.GC.finalCourse;
}

// A longitude in radians, whole turns off, to degrees within -180..180.
double LimitLongitude(double rad, bool raiseNegative) {
  while (rad >= 2.0 * nt::kPi) rad -= 2.0 * nt::kPi;
  if (raiseNegative && rad < 0) rad += 2.0 * nt::kPi;
  return detail::Normalise(nt::Deg(rad));
}

double AlongParallelCourse(double course) { return course >= 0 && course < 180 ? 90.0 : 270.0; }

// The great-circle leg from (l1, lo1) to (l2, lo2) of the composite route along `line`, its leg
// `compositeLeg`, worked by CD into `leg` (which keeps a course CD does not set).
void GCLeg(GreatCircleLeg &leg, const RouteLine &line, int compositeLeg, double limitRad, double l1,
           double lo1, double l2, double lo2) {
  leg.fromLat = l1;
  leg.fromLon = lo1;
  leg.toLat = l2;
  leg.toLon = lo2;
  CD(leg, limitRad, line.startLat, compositeLeg, line.course);
}

void Totals(CompositeRoute &c) {
  c.firstDist = nt::RoundHalfUp(c.firstDist, 1);
  c.parallelDist = nt::RoundHalfUp(c.parallelDist, 1);
  c.lastDist = nt::RoundHalfUp(c.lastDist, 1);
  // Single-precision step: the total is the double sum of the rounded legs, rounded to a single.
  c.totalDist = static_cast<float>(c.firstDist + c.parallelDist + c.lastDist);
}

// Whether the stretch of great circle sailed along `line`, from its start to its destination,
// runs beyond the parallel `l3deg` (degrees) on the side `side` of the equator. Between its two
// vertices a great circle's latitude changes one way only, so with both ends within the limit
// the stretch passes it only when its vertex on the limit's side of the equator lies between the
// ends and beyond the limit. The rest of the circle does not count: a route that never reaches
// the limit is a plain great circle.
bool StretchPassesLimit(const RouteLine &line, double l3deg, double side) {
  const auto v = detail::StretchVertex(line.startLat, line.startLon, line.destLat, line.destLon,
                                       side < 0 ? -1 : 1);
  return v && v->between && std::fabs(v->lat) > std::fabs(l3deg);
}

// Distance from the start of `line` to the longitude `lon` in the direction the route sails,
// degrees of longitude (negative behind the start).
double AlongRoute(const RouteLine &line, double lon) {
  double dLon = 0;
  int west = 1;
  detail::ReduceDLo(line.startLon, line.destLon, dLon, west);
  return std::remainder(lon - line.startLon, 360.0) * west;
}

// Method 1: where the great circle along `line` crosses the limit (`limitRad`): into `c` (the
// working of the crossings and the longitudes where the route reaches and leaves the limit).
// False when the great circle does not reach the limit.
bool Crossings(const HeldRoute &held, double limitRad, CompositeRoute &c) {
  const RouteLine &line = held.line;
  const double p1 = nt::Rad(line.startLat), p2 = nt::Rad(line.destLat), p3 = limitRad;
  const double l12 = nt::Rad(line.startLon - line.destLon);  // unreduced
  c.crossA = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::sin(l12);
  c.crossB = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::cos(l12) -
             std::sin(p2) * std::cos(p1) * std::cos(p3);
  c.crossC = std::cos(p1) * std::cos(p2) * std::sin(p3) * std::sin(l12);
  c.crossLonRad = Atan2ZeroAtNegativeX(c.crossB, c.crossA);
  const double r = std::sqrt(c.crossA * c.crossA + c.crossB * c.crossB);
  if (r < std::fabs(c.crossC) || r == 0) return false;
  c.crossRatio = c.crossC / r;
  c.crossDLonRad =
      nt::ArcCos(nt::UnitBounded(c.crossRatio));  // a circle touching the limit meets it once

  // Lo1 + CrossLon -+ CrossDLon brought within -180..180.
  auto meeting = [](double v) {
    v += nt::kPi;
    while (v >= 2.0 * nt::kPi) v -= 2.0 * nt::kPi;
    v -= nt::kPi;
    return detail::Normalise(nt::Deg(v));
  };
  const double lo1 = nt::Rad(line.startLon);
  c.reachLon = meeting(lo1 - c.crossDLonRad + c.crossLonRad);
  c.leaveLon = meeting(lo1 + c.crossDLonRad + c.crossLonRad);
  if (c.crossLonRad < 0) std::swap(c.reachLon, c.leaveLon);
  // The route meets the limit first where it sails to first.
  if (AlongRoute(line, c.reachLon) > AlongRoute(line, c.leaveLon))
    std::swap(c.reachLon, c.leaveLon);
  // An end on the limit is one of the crossings: the route meets or leaves the limit there, and
  // the other crossing is the one farther from it.
  auto apart = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); };
  if (held.startOnLimit) {
    if (apart(c.reachLon, line.startLon) > apart(c.leaveLon, line.startLon))
      c.leaveLon = c.reachLon;
    c.reachLon = line.startLon;
  }
  if (held.destOnLimit) {
    if (!held.startOnLimit && apart(c.leaveLon, line.destLon) > apart(c.reachLon, line.destLon))
      c.reachLon = c.leaveLon;
    c.leaveLon = line.destLon;
  }
  return true;
}

// Method 2: the points of contact with the limit (`l3deg`, degrees) of the great circles from
// each end of `line` that touch it: into `c` (the differences of longitude to them and the
// longitudes where the route reaches and leaves the limit).
void PointsOfContact(const RouteLine &line, double l3deg, CompositeRoute &c) {
  const double limitRad = nt::Rad(l3deg);
  const double dLon = detail::Normalise(line.destLon - line.startLon);
  // Points of contact: cos DLoV = tan L / tan L3 from each end.
  auto ratio = [limitRad](double l) {
    double r = std::tan(nt::Rad(l)) / std::tan(limitRad);
    if (r == 1 || r == -1) r = -0.99999999999999;
    return r;
  };
  c.contactDLonRad1 = nt::ArcCos(nt::UnitBounded(ratio(line.startLat)));
  if (dLon < 0) c.contactDLonRad1 = -c.contactDLonRad1;
  c.reachLon = LimitLongitude(nt::Rad(line.startLon) + c.contactDLonRad1, true);
  c.contactDLonRad2 = nt::ArcCos(nt::UnitBounded(ratio(line.destLat)));
  if (dLon < 0) c.contactDLonRad2 = -c.contactDLonRad2;
  c.leaveLon = LimitLongitude(nt::Rad(line.destLon) - c.contactDLonRad2, true);
  // An end on the limit is its own point of contact.
  if (line.startLat == l3deg) c.reachLon = line.startLon;
  if (line.destLat == l3deg) c.leaveLon = line.destLon;
}

// The longitudes' parts as printed, and the legs' totals.
void Settle(CompositeRoute &c) {
  nt::SetParts(nt::SplitMagnitudeUnrounded(c.reachLon), c.reachLonDeg, c.reachLonMin);
  nt::SetParts(nt::SplitMagnitudeUnrounded(c.leaveLon), c.leaveLonDeg, c.leaveLonMin);
  Totals(c);
}

// Method 2's legs along `held`: the great circle from the start to its point of contact, the
// parallel, and the great circle from the second point of contact, worked back from the
// destination. An end on the limit is its own point of contact, with a leg of 0.
void Method2Legs(const SailingsInputs &in, const HeldRoute &held, double limitRad,
                 SailingsState &s) {
  const RouteLine &h = held.line;
  const double l3deg = nt::Deg(limitRad);
  CompositeRoute &c = s.Composite;
  c.leg = 1;
  GCLeg(s.Leg, h, c.leg, limitRad, h.startLat, h.startLon, l3deg, c.reachLon);
  c.firstCourse = s.Leg.course;
  c.firstDist = held.startOnLimit ? 0.0 : s.Leg.distance;

  c.leg = 2;
  s.Leg.dLon = detail::Normalise(c.leaveLon - c.reachLon);
  c.parallelDist = std::cos(limitRad) * std::fabs(s.Leg.dLon) * 60.0;

  c.leg = 3;
  GCLeg(s.Leg, h, c.leg, limitRad, h.destLat, TypedLo2(in), l3deg, c.leaveLon);
  c.finalCourse = s.Leg.course + 180.0;
  if (c.finalCourse >= 360) c.finalCourse -= 360.0;
  c.lastDist = held.destOnLimit ? 0.0 : s.Leg.distance;
}

}  // namespace

void CD(GreatCircleLeg &leg, double limitRad, double startLat, int compositeLeg,
        double initialCourse) {
  const double startL = leg.fromLat, endL = leg.toLat;
  detail::ReduceDLo(leg.fromLon, leg.toLon, leg.dLon, leg.dLonSign);
  leg.fromLatSign = nt::Sgn(leg.fromLat);
  const bool mirrored = leg.fromLat < 0 || (leg.fromLat == 0 && leg.toLat < 0);
  leg.toLat = (nt::Sgn(leg.fromLat) * nt::Sgn(leg.toLat) < 0) ? -std::fabs(leg.toLat)
                                                              : std::fabs(leg.toLat);
  leg.fromLat = std::fabs(leg.fromLat);

  const double p1 = nt::Rad(leg.fromLat), p2 = nt::Rad(leg.toLat);
  const double cosd =
      std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(nt::Rad(leg.dLon));
  const double d = nt::ArcCosTiny(nt::UnitBounded(cosd));
  const double den = std::sin(d) * std::cos(p1);
  // A leg of no length (an end on the limit) has no course of its own: its cosine is 1.
  leg.courseAngleCos = den != 0 ? (std::sin(p2) - cosd * std::sin(p1)) / den : 1.0;
  const bool formed = leg.dLon != 0 && std::fabs(leg.dLon) != 180;
  leg.courseAngleRad = formed ? nt::ArcCosTiny(nt::UnitBounded(leg.courseAngleCos)) : 0.0;
  leg.courseAngleDeg = nt::Deg(leg.courseAngleRad);
  leg.distance = nt::RoundHalfUp(nt::Deg(d) * 60.0, 1);

  // Along a meridian no angle is formed: the quadrant rule takes the cosine's figure as it stands
  // (in degrees), and the course is set below for a leg along one meridian.
  const double c = formed ? leg.courseAngleDeg : nt::Deg(leg.courseAngleCos);
  if (leg.dLonSign == 1) leg.course = mirrored ? c + 180.0 : 360.0 - c;
  if (leg.dLonSign == -1) leg.course = mirrored ? 180.0 - c : c;
  if (leg.fromLon == leg.toLon) leg.course = endL < startL ? 180.0 : 0.0;
  if (std::fabs(nt::Deg(limitRad) - startLat) < 1E-9 && compositeLeg == 1)
    leg.course = AlongParallelCourse(initialCourse);
}

namespace {

// Composite sailing by method 1 (crossings) and method 2 (vertices on the limit). True when the
// great circle does not reach the limit, the option is dropped and the plain great circle worked.
bool GCCrossings(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const double l3deg = LimitDegrees(in), side = LimitSide(in);
  s.BeyondLimit = !LimitAndEnds(s.Line, out, l3deg, side);
  if (s.BeyondLimit) return false;
  const double limitRad = nt::Rad(l3deg);
  const HeldRoute held = Held(s.Line, l3deg, side);
  const RouteLine &h = held.line;

  if (!StretchPassesLimit(h, l3deg, side) || !Crossings(held, limitRad, s.Composite)) {
    DropComposite(kMsgNoCrossing, in, s, out);
    return true;
  }
  s.Composite.startOnLimit = held.startOnLimit;
  s.Composite.destOnLimit = held.destOnLimit;

  GCLeg(s.Leg, h, s.Composite.leg, limitRad, h.startLat, h.startLon, l3deg, s.Composite.reachLon);
  s.Composite.firstCourse = s.Leg.course;
  if (held.startOnLimit) s.Composite.firstCourse = AlongParallelCourse(h.course);
  s.Composite.firstDist = s.Leg.distance;

  s.Leg.dLon = detail::Normalise(s.Composite.leaveLon - s.Composite.reachLon);
  s.Composite.parallelDist = std::cos(limitRad) * std::fabs(s.Leg.dLon) * 60.0;

  GCLeg(s.Leg, h, s.Composite.leg, limitRad, l3deg, s.Composite.leaveLon, h.destLat, TypedLo2(in));
  s.Composite.lastDist = s.Leg.distance;

  CompositeFinalCourse(in, s);
  s.Composite.finalCourse = s.GC.finalCourse;
  if (held.destOnLimit) s.Composite.finalCourse = AlongParallelCourse(h.course);
  Settle(s.Composite);
  return false;
}

bool GCVertices(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const double side = LimitSide(in);
  // The latitude of the circle's vertices, north and south.
  const double x = std::fabs(std::sin(nt::Rad(s.Line.course)) * std::cos(nt::Rad(s.Line.startLat)));
  const double vertexLat =
      x == 1 ? std::fabs(s.Line.destLat) : nt::Deg(nt::ArcCos(nt::UnitBounded(x)));
  CompositeFinalCourse(in, s);
  // The highest latitude the stretch between the ends reaches on the limit's side of the equator
  // (negative when it stays on the other side). Where the course turns from one quadrant to
  // another the stretch passes a vertex, on the side of the end farther from the equator (a
  // stretch shorter than half the circle passes no vertex beyond an end on the other side);
  // elsewhere it is highest at an end.
  const bool destFarther = std::fabs(s.Line.destLat) >= std::fabs(s.Line.startLat);
  const double farther = destFarther ? s.Line.destLat : s.Line.startLat;
  const double highestEnd = std::max(side * s.Line.startLat, side * s.Line.destLat);
  double highest = side * farther >= 0 ? vertexLat : highestEnd;
  if (s.GC.initialQuadrant == s.GC.finalQuadrant) {
    highest = highestEnd;
    s.Vertex.lon = destFarther ? s.Line.destLon : s.Line.startLon;
  }

  const double l3deg = LimitDegrees(in);
  s.BeyondLimit = !LimitAndEnds(s.Line, out, l3deg, side);
  if (s.BeyondLimit) return false;
  const double limitRad = nt::Rad(l3deg);
  const HeldRoute held = Held(s.Line, l3deg, side);
  const RouteLine &h = held.line;
  // An end on the limit (or within 0.001 degree short of it) is at the limit already: the route
  // is held to the limit only where the stretch rises beyond it between the ends. A stretch that
  // runs away from the limit from such an end never reaches it again before the other end, and
  // is the plain great circle.
  auto nearLimit = [&](double lat) { return side * lat >= std::fabs(l3deg) - 0.001; };
  const bool endOnLimit = held.startOnLimit || held.destOnLimit || nearLimit(s.Line.startLat) ||
                          nearLimit(s.Line.destLat);
  if (std::fabs(l3deg) > highest || (endOnLimit && !StretchPassesLimit(h, l3deg, side))) {
    DropComposite(kMsgNoCrossing, in, s, out);
    return true;
  }
  s.Composite.startOnLimit = held.startOnLimit;
  s.Composite.destOnLimit = held.destOnLimit;

  PointsOfContact(h, l3deg, s.Composite);
  Method2Legs(in, held, limitRad, s);
  CompositeFinalCourse(in, s);
  if (held.destOnLimit)
    s.Composite.finalCourse =
        s.Composite.firstCourse > 0 && s.Composite.firstCourse < 180 ? 90.0 : 270.0;
  Settle(s.Composite);
  return false;
}

// Composite sailing, by the selected method, between ends on opposite meridians, whose great
// circle runs over the pole of the end farther from the equator (its vertex in s.Vertex). True
// when that pole lies on the other side of the equator from the limit: the option is dropped and
// the plain great circle worked.
bool CompositeOverThePole(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const double l3deg = LimitDegrees(in), side = LimitSide(in);
  s.BeyondLimit = !LimitAndEnds(s.Line, out, l3deg, side);
  if (s.BeyondLimit) return false;
  // Over the pole on the other side of the equator the route never nears the limit.
  if (nt::Sgn(s.Vertex.lat) != side) {
    DropComposite(kMsgNoCrossing, in, s, out);
    return true;
  }
  const double limitRad = nt::Rad(l3deg);
  HeldRoute held = Held(s.Line, l3deg, side);
  // Of the two ways round the limit, equally long, the one the difference of longitude of 180
  // names: west for +180, east for -180.
  double dLon = 0;
  int west = 1;
  detail::ReduceDLo(s.Line.startLon, s.Line.destLon, dLon, west);
  held.line.course = west > 0 ? 270.0 : 90.0;
  const RouteLine &h = held.line;
  CompositeRoute &c = s.Composite;
  c.startOnLimit = held.startOnLimit;
  c.destOnLimit = held.destOnLimit;

  if (in.byCrossings) {
    // The great circle is the two meridians: it meets the limit on each.
    c.reachLon = h.startLon;
    c.leaveLon = h.destLon;
    GCLeg(s.Leg, h, c.leg, limitRad, h.startLat, h.startLon, l3deg, c.reachLon);
    c.firstCourse = held.startOnLimit ? h.course : s.Leg.course;
    c.firstDist = s.Leg.distance;
    s.Leg.dLon = detail::Normalise(c.leaveLon - c.reachLon);  // 180
    c.parallelDist = std::cos(limitRad) * std::fabs(s.Leg.dLon) * 60.0;
    GCLeg(s.Leg, h, c.leg, limitRad, l3deg, c.leaveLon, h.destLat, TypedLo2(in));
    c.lastDist = s.Leg.distance;
    c.finalCourse = held.destOnLimit ? h.course : s.Leg.course;
  } else {
    PointsOfContact(h, l3deg, c);
    Method2Legs(in, held, limitRad, s);
    if (held.destOnLimit) c.finalCourse = h.course;
  }
  Settle(c);
  return false;
}

// A composite route between opposite meridians. Over the pole on the limit's side the route is
// held below the limit, on the other side it never nears it. True when the option was dropped.
bool CompositeAcrossThePole(const SailingsInputs &in, SailingsState &s, Printout &out) {
  OverThePole(s.Line, s.GC.finalCourse, s.Vertex);
  s.BeyondLimit = false;
  const bool dropped = CompositeOverThePole(in, s, out);
  if (s.BeyondLimit) {
    out.Cls();
    return false;
  }
  if (!dropped) detail::ShowCD(in, WorkedRoute::Composite, s, out);
  return dropped;
}

// The general route: the great circle's initial course and distance and its final course, then
// the composite route by the selected method, with the great circle's vertex. True when the
// option was dropped: the route was then worked and printed as the plain great circle, all of
// it, and that is the result (worked again here it would start from the course as printed, to
// 0.01, and put the vertex off the route's own).
bool CompositeGeneralRoute(const SailingsInputs &in, SailingsState &s, Printout &out) {
  const InitialLeg initial = InitialCourse(s.Line, s.GC);
  s.Line.course = initial.course;
  s.Line.distance = initial.distance;
  CompositeFinalCourse(in, s);
  s.BeyondLimit = false;
  const bool dropped = in.byCrossings ? GCCrossings(in, s, out) : GCVertices(in, s, out);
  if (s.BeyondLimit) {
    out.Cls();
    return false;
  }
  if (dropped) return true;
  Vertex(s, s.Line.course, false);
  detail::ShowCD(in, WorkedRoute::Composite, s, out);
  return false;
}

}  // namespace

bool CompositeSailing(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (RouteWithoutCourse(s, out)) return false;
  const RouteLine &line = s.Line;
  if (detail::SameMeridian(line.startLon, line.destLon)) {
    DropComposite(kMsgCompositeNotNeeded, in, s, out);
    return true;
  }
  if (!in.byCrossings && !in.byVertices) {
    out.Message(kMsgSelectMethod);
    return false;
  }
  if (OppositeMeridians(line.startLon, line.destLon)) return CompositeAcrossThePole(in, s, out);
  // None keeps below a limit from or to a pole.
  if (std::fabs(line.startLat) == 90 || std::fabs(line.destLat) == 90) {
    out.Message(kMsgBeyondLimit);
    s.BeyondLimit = true;
    out.Cls();
    return false;
  }
  return CompositeGeneralRoute(in, s, out);
}

SailingsInputs WithoutComposite(const SailingsInputs &in) {
  SailingsInputs plain = in;
  plain.composite = false;
  return plain;
}

}  // namespace sailings
