// Points on a great-circle route, and on a composite route by method 1, at whole 5 degrees of
// longitude, with the accurate rhumb-line legs between them.
#include "sailings/core/gc_points.h"

#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"

namespace sailings {

namespace nt = numtext;

namespace points {

double Mod5(double y) { return y - 5.0 * nt::Fix(y / 5.0); }

RhumbLeg Leg(double fromL, double fromLo, double toL, double toLo) {
  RhumbLeg g;
  g.dLat = toL - fromL;
  g.dLon = toLo - fromLo;
  if (std::fabs(g.dLon) > 180.0) g.dLon = -nt::Sgn(g.dLon) * (360.0 - std::fabs(g.dLon));
  g.dIsoLat = nt::MeridionalDifference(nt::Rad(fromL), nt::Rad(toL));
  if (std::sqrt(1E-15) > std::fabs(g.dLat))
    g.isoRatio = std::cos(nt::Rad(fromL));
  else
    g.isoRatio = nt::Rad(g.dLat) / g.dIsoLat;
  double distance = std::sqrt(g.isoRatio * g.isoRatio * g.dLon * g.dLon + g.dLat * g.dLat) * 60.0;
  const double dlo = nt::Rad(g.dLon);
  g.courseAngleRad = 2.0 * std::atan((std::sqrt(dlo * dlo + g.dIsoLat * g.dIsoLat) - g.dIsoLat) /
                                     nt::Rad(g.dLon + nt::kTiny));
  g.courseAngleDeg = nt::Deg(g.courseAngleRad);
  double course = g.dLon < 0 ? std::fabs(g.courseAngleDeg) : 360.0 - std::fabs(g.courseAngleDeg);
  g.course = nt::Finite(nt::RoundHalfUp(course), nt::kNotFinite);
  g.distance = nt::Finite(nt::RoundHalfUp(distance, 1), nt::kNotFinite);
  return g;
}

double ListScale(double lo) { return lo < 0 ? 360.0 - std::fabs(lo) : lo; }

ListSpan RouteOnListScale(const Route &route) {
  ListSpan r{ListScale(route.line.startLon), ListScale(route.line.destLon),
             ListScale(route.reachLon), ListScale(route.leaveLon), 5};
  if (r.Lo2 - r.Lo1 < 0) r.step = -5;
  if (std::fabs(r.Lo2 - r.Lo1) > 180.0) {
    if (r.Lo2 > r.Lo1) {
      r.Lo1 += 360.0;
      r.step = -5;
    } else {
      r.Lo2 += 360.0;
      r.step = 5;
    }
  }
  // A point of contact on the scale of the span: within it where it can be, else the turn of it
  // nearest the span (an end a hair beyond the limit meets it a hair outside), never a whole turn
  // away.
  const double lo = std::min(r.Lo1, r.Lo2), hi = std::max(r.Lo1, r.Lo2);
  for (double *v : {&r.Lim1, &r.Lim2}) {
    auto outside = [lo, hi](double x) { return x < lo ? lo - x : x > hi ? x - hi : 0.0; };
    double best = *v;
    for (double turn : {*v - 360.0, *v + 360.0, *v + 720.0})
      if (outside(turn) < outside(best)) best = turn;
    *v = best;
  }
  return r;
}

void PrintPosition(Printout &out, double loDeg, double loMin, const std::string &loLetter,
                   double latDeg, double latMin, const std::string &latLetter) {
  const std::string lo = nt::Format(loDeg, "0");
  const std::string lat = nt::Format(latDeg, "0");
  const std::string deg = nt::kDegree;
  out.Print({Tab(5 - nt::Len(lo)), Txt(lo + deg + nt::Format(loMin, "00.0") + "'" + loLetter),
             Tab(16 - nt::Len(lat)), Txt(lat + deg + nt::Format(latMin, "00.0") + "'" + latLetter)},
            true);
}

void PrintPoint(Printout &out, double lat, double lo) {
  // Whole turns of the list scale off: a longitude within 180 degrees.
  lo = std::remainder(lo, 360.0);
  if (lo == -180.0) lo = 180.0;
  const nt::DegMin a = nt::SplitMagnitudeUnrounded(lat);
  const nt::DegMin o = nt::SplitMagnitudeUnrounded(lo);
  const bool meridian180 = std::fabs(lo) == 180.0;
  const std::string loLetter = lo > 0 && !meridian180 ? "W" : lo < 0 && !meridian180 ? "E" : " ";
  const std::string latLetter = lat > 0 ? "N" : lat < 0 ? "S" : " ";
  PrintPosition(out, o.deg, o.min, loLetter, a.deg, a.min, latLetter);
}

void PrintLeg(Printout &out, double course, double distance) {
  const std::string d = nt::Format(distance, "##0.0");
  out.Print({Tab(30), Txt(nt::Format(course, "000")), Tab(48 - nt::Len(d)), Txt(d)});
}

// Single-precision step: the total times ten is a product of singles, and its half-up
// rounding to tenths runs in single precision too.
float TotalRounded(float total) { return nt::RoundHalfUpScaledSingle(total * 10.0f, 1); }

void PrintTotal(Printout &out, float total) {
  out.Print(
      {Tab(14), Txt("Total rhumb line distance = " + nt::FormatSingle(total, "0.0") + " nm")});
}

}  // namespace points

std::string GCPointsCaption(const RouteInputs &in) {
  if (in.composite && in.byCrossings) return "Points on Composite Route, Method 1";
  if (in.composite && in.byVertices) return "Points on Composite Route, Method 2";
  return "Points on Great Circle Route";
}

bool GCPointLatitudeEnabled(const RouteInputs &in) { return !(in.composite && in.byVertices); }

double GCLatitudeAt(double L1, double Lo1, double L2, double Lo2, double lo) {
  using nt::kRadPerDeg;  // in every term
  const double den =
      std::cos(L1 * kRadPerDeg) * std::cos(L2 * kRadPerDeg) * std::sin((Lo1 - Lo2) * kRadPerDeg);
  if (den == 0.0)
    throw nt::ComputationFault("the great circle runs along a meridian or through a pole");
  const double num =
      std::sin(L1 * kRadPerDeg) * std::cos(L2 * kRadPerDeg) * std::sin((lo - Lo2) * kRadPerDeg) -
      std::sin(L2 * kRadPerDeg) * std::cos(L1 * kRadPerDeg) * std::sin((lo - Lo1) * kRadPerDeg);
  return nt::Finite(nt::Deg(std::atan(num / den)), nt::kNotFinite);
}

namespace {

// The destination as the last leg reaches it: as typed (Initial Course and Distance) or as the
// window displayed it (`arrival`, Destination L and Lo), with its sign from the computed position
// (`line`'s destination).
Fix LastLegEnd(const RouteInputs &in, const RouteLine &line, const DisplayedPosition &arrival) {
  Fix end;
  if (in.gcDestination) {
    end.lat = arrival.latDeg + arrival.latMin / 60.0;
    if (line.destLat < 0) end.lat = -end.lat;
    end.lon = arrival.lonDeg + arrival.lonMin / 60.0;
    if (line.destLon < 0) end.lon = -end.lon;
  } else {
    end.lat = detail::Typed(in.destination.latDeg, in.destination.latMin, in.destination.latSide);
    end.lon = detail::Typed(in.destination.lonDeg, in.destination.lonMin, in.destination.lonSide);
  }
  return end;
}

void PrintDestination(const RouteInputs &in, const RouteLine &line,
                      const DisplayedPosition &arrival, Printout &out) {
  if (in.gcDestination) {
    const std::string loLetter = line.destLon < 0 ? "E " : line.destLon > 0 ? "W " : "";
    points::PrintPosition(out, arrival.lonDeg, arrival.lonMin, loLetter, arrival.latDeg,
                          arrival.latMin, line.destLat < 0 ? "S " : "N ");
  } else {
    const double lo = nt::ReadAngle(in.destination.lonDeg, in.destination.lonMin);
    points::PrintPosition(out, nt::Val(in.destination.lonDeg), nt::Val(in.destination.lonMin),
                          lo != 0 ? nt::HemisphereText(in.destination.lonSide) : "",
                          nt::Val(in.destination.latDeg), nt::Val(in.destination.latMin),
                          nt::HemisphereText(in.destination.latSide));
  }
  out.Print({});
}

// Where the list stands on a composite route: on the great circle before the limit, along the
// limit, on the great circle after it.
enum class Stretch { BeforeLimit, AlongLimit, AfterLimit };

// The list as it is walked: the last point listed (latitude, longitude on the list scale), the
// running total, the last leg and its whole course, and the stretch of a composite route.
struct ListWalk {
  double fromL = 0, fromLo = 0;
  // Single-precision step: the running total is a single; each leg's distance (and the stretch
  // along the limiting parallel) is rounded to a single and added in single precision, so the
  // rounding accumulates leg by leg, up to the last leg added in FinishAtDestination.
  float total = 0;
  int prevCourse = 0;
  points::RhumbLeg last;
  Stretch stretch = Stretch::BeforeLimit;
};

// A composite route by method 1 along the limit: whether the list runs one, its limiting
// latitude (degrees), whether it starts or ends on it, and the distance along it (nautical
// miles).
struct LimitRun {
  bool composite = false, startOnLimit = false, destOnLimit = false;
  double limit = 0, parallelDist = 0;
};

// The last leg, from the last point listed to the destination (along the limiting parallel,
// `parallelDist` nautical miles, when the destination is on it), and the total distance. Returns
// the last leg, which the window keeps.
points::RhumbLeg FinishAtDestination(const RouteInputs &in, const RouteLine &line,
                                     const DisplayedPosition &arrival, double parallelDist,
                                     bool destOnLimit, const ListWalk &walk, Printout &out) {
  const Fix end = LastLegEnd(in, line, arrival);
  const double toL = end.lat;
  double toLo = end.lon;
  if (toLo < 0) toLo = 360.0 - std::fabs(toLo);
  points::RhumbLeg last = walk.last;
  if (destOnLimit) {
    last.course = walk.prevCourse > 0 && walk.prevCourse < 180 ? 90 : 270;
    last.distance = parallelDist;
  } else {
    last = points::Leg(walk.fromL, walk.fromLo, toL, toLo);
  }
  float total = walk.total;
  total += static_cast<float>(last.distance);
  points::PrintLeg(out, last.course, last.distance);
  PrintDestination(in, line, arrival, out);

  points::PrintTotal(out, points::TotalRounded(total));
  return last;
}

// The start line: the start as typed.
void PrintStart(const RouteInputs &in, const RouteLine &line, Printout &out) {
  points::PrintPosition(out, nt::Val(in.start.lonDeg), nt::Val(in.start.lonMin),
                        nt::HemisphereText(in.start.lonSide), nt::Val(in.start.latDeg),
                        nt::Val(in.start.latMin),
                        line.startLat != 0 ? nt::HemisphereText(in.start.latSide) : "");
}

// The leg to the point (`lat`, `ptLo` on the list scale) and the point, unless the leg has no
// length; the walk moves on to the point.
void ListPoint(ListWalk &walk, double lat, double ptLo, Printout &out) {
  walk.last = points::Leg(walk.fromL, walk.fromLo, lat, ptLo);
  walk.total += static_cast<float>(walk.last.distance);
  walk.prevCourse = static_cast<int>(walk.last.course);
  if (walk.last.distance != 0) {
    points::PrintLeg(out, walk.last.course, walk.last.distance);
    points::PrintPoint(out, lat, ptLo);
  }
  walk.fromL = lat;
  walk.fromLo = ptLo;
}

// The stretch along the limiting parallel as one leg, ending at the leaving point.
void ListLeaving(const points::ListSpan &span, const LimitRun &run, ListWalk &walk, Printout &out) {
  const double course = span.step > 0 ? 270 : 90;
  walk.total += static_cast<float>(run.parallelDist);
  walk.prevCourse = static_cast<int>(course);
  walk.last.course = course;
  walk.last.distance = run.parallelDist;
  points::PrintLeg(out, course, run.parallelDist);
  points::PrintPoint(out, run.limit, span.Lim2);
  walk.fromL = run.limit;
  walk.fromLo = span.Lim2;
}

// Distance along the route from its start in the direction of travel, degrees of longitude.
double AlongRoute(const points::ListSpan &span, double x) {
  return (x - span.Lo1) * (span.step > 0 ? 1 : -1);
}

// A composite route at the meridian `lo5`: the points where it reaches and leaves the limit when
// the meridian is at or past them. True when the meridian's own point is not to be listed: it is
// one of those, or lies along the limit.
bool ListedOnTheLimit(int lo5, const points::ListSpan &span, const LimitRun &run, ListWalk &walk,
                      Printout &out) {
  bool listed = false;
  if (walk.stretch == Stretch::BeforeLimit &&
      AlongRoute(span, lo5) >= AlongRoute(span, span.Lim1)) {
    ListPoint(walk, run.limit, span.Lim1, out);
    walk.stretch = Stretch::AlongLimit;
    listed = AlongRoute(span, lo5) == AlongRoute(span, span.Lim1);
  }
  if (walk.stretch == Stretch::AlongLimit && !run.destOnLimit &&
      AlongRoute(span, lo5) >= AlongRoute(span, span.Lim2)) {
    ListLeaving(span, run, walk, out);
    walk.stretch = Stretch::AfterLimit;
    listed = listed || AlongRoute(span, lo5) == AlongRoute(span, span.Lim2);
  }
  if (walk.stretch == Stretch::AlongLimit) listed = true;
  return listed;
}

// The route's crossings of every whole 5 degrees of longitude between its ends (on a composite
// route, with the points where it reaches and leaves the limit).
void ListMeridians(const RouteLine &line, const points::ListSpan &span, const LimitRun &run,
                   ListWalk &walk, Printout &out) {
  const double m = points::Mod5(span.Lo1);
  const int first = detail::WholeNumber(span.Lo1 - m) + (span.step > 0 && m != 0 ? 5 : 0);
  const bool before = span.step > 0 ? first < span.Lo2 : first > span.Lo2;
  if (!before) return;
  for (int lo5 = first;; lo5 += span.step) {
    const bool listed = run.composite && ListedOnTheLimit(lo5, span, run, walk, out);
    if (!listed)
      ListPoint(walk, GCLatitudeAt(line.startLat, span.Lo1, line.destLat, span.Lo2, lo5), lo5, out);
    if (std::fabs(lo5 - span.Lo2) <= 5) break;
  }
}

// A composite route past its last meridian: where it reaches the limit, if not listed yet, and
// where it leaves it unless it ends on it.
void ListRestOfLimit(const points::ListSpan &span, const LimitRun &run, ListWalk &walk,
                     Printout &out) {
  if (!run.composite) return;
  if (walk.stretch == Stretch::BeforeLimit) {
    ListPoint(walk, run.limit, span.Lim1, out);
    walk.stretch = Stretch::AlongLimit;
  }
  if (walk.stretch == Stretch::AlongLimit && !run.destOnLimit) ListLeaving(span, run, walk, out);
}

// The list of a great circle or of a composite route by method 1 along `line`, from its start as
// typed to its destination (as typed, or `arrival` as displayed), its longitudes `span` on the
// list scale; a composite route runs `parallelDist` nautical miles along its limiting latitude
// `limit` (degrees), from it when `startOn` and to it when `destOn`. Returns the last leg listed.
points::RhumbLeg ListGreatCircle(const RouteInputs &in, const RouteLine &line,
                                 const points::ListSpan &span, double parallelDist, double limit,
                                 bool startOn, bool destOn, const DisplayedPosition &arrival,
                                 Printout &out) {
  const bool composite = in.composite && in.byCrossings;
  const LimitRun run{composite, composite && startOn, composite && destOn, limit, parallelDist};
  ListWalk walk;
  walk.fromL = line.startLat;
  walk.fromLo = span.Lo1;
  if (run.startOnLimit) walk.stretch = Stretch::AlongLimit;
  PrintStart(in, line, out);
  ListMeridians(line, span, run, walk, out);
  ListRestOfLimit(span, run, walk, out);
  return FinishAtDestination(in, line, arrival, parallelDist, run.destOnLimit, walk, out);
}

}  // namespace

points::RhumbLeg PointsOnGCR(const Route &route, Printout &out) {
  if (route.in.composite && route.in.byVertices) return PointsM2(route, out);
  out.Cls();
  out.MoveY(490);
  return ListGreatCircle(route.in, route.line, points::RouteOnListScale(route), route.parallelDist,
                         route.latLimit, route.startOnLimit, route.destOnLimit, route.arrival, out);
}

GCPointAnswer GCPointLatitude(const RouteInputs &in, const RouteLine &line,
                              const std::string &lonDeg, const std::string &lonMin,
                              Hemisphere lonSide) {
  GCPointAnswer a;
  if (lonDeg.empty() && lonMin.empty()) {
    a.lonTyped = false;
    return a;
  }
  const double L1 = detail::Typed(in.start.latDeg, in.start.latMin, in.start.latSide);
  const double Lo1 = detail::Typed(in.start.lonDeg, in.start.lonMin, in.start.lonSide);
  double L2 = line.destLat, Lo2 = line.destLon;
  if (!in.gcDestination) {
    L2 = detail::Typed(in.destination.latDeg, in.destination.latMin, in.destination.latSide);
    Lo2 = detail::Typed(in.destination.lonDeg, in.destination.lonMin, in.destination.lonSide);
  }
  const double lo = detail::Typed(lonDeg, lonMin, lonSide);
  a.lat = GCLatitudeAt(L1, Lo1, L2, Lo2, lo);
  const nt::DegMin p = nt::SplitMagnitudeUnrounded(a.lat);
  a.deg = static_cast<int>(p.deg);
  a.min = p.min;
  a.text = nt::Format(p.deg, "0") + nt::kDegree + nt::Format(p.min, "00.0") + "'" +
           (a.lat > 0   ? "N"
            : a.lat < 0 ? "S"
                        : " ");
  return a;
}

}  // namespace sailings
