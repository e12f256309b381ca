// Points on a composite route sailed by method 2: the great circle from the start to its point
// of contact with the limiting parallel, the stretch along the parallel, and the great circle
// from the second point of contact to the destination, listed at whole 5 degrees of longitude
// with the accurate rhumb-line legs between the listed points.
#include <algorithm>
#include <cmath>
#include <string>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/gc_points.h"

namespace sailings {

namespace nt = numtext;

namespace {

// The first whole 5 degrees of longitude reached from `lo` sailing in the direction of `step`
// (`lo` itself when it is a whole 5 degrees), for a longitude on either side of 0.
int FirstWhole5(double lo, int step) {
  const double m = points::Mod5(lo);
  double first = lo - m;  // towards 0
  if (m != 0 && (step > 0) == (lo > 0)) first += step;
  return detail::WholeNumber(first);
}

// The route as method 2 lists it: the longitudes on the list scale and the ends and the limit as
// typed; an end on the limit (or accepted a little beyond it) is its own point of contact. Read
// from the route as the Calculate printed it.
struct M2Route {
  points::ListSpan span;
  int dir = 1;
  double destL = 0, destLo = 0;
  bool startOnLimit = false, destOnLimit = false;
  double startLat = 0, limitLat = 0;  // degrees, on the sides typed
};

M2Route ReadM2Route(const Route &route) {
  const RouteInputs &in = route.in;
  const RouteLine &line = route.line;
  const double latLimit = route.latLimit;
  M2Route r;
  r.span = points::RouteOnListScale(route);
  r.dir = r.span.step > 0 ? 1 : -1;
  r.destL = detail::Typed(in.destination.latDeg, in.destination.latMin, in.destination.latSide);
  r.destLo = detail::Typed(in.destination.lonDeg, in.destination.lonMin, in.destination.lonSide);
  r.startOnLimit = route.startOnLimit;
  r.destOnLimit = route.destOnLimit;
  r.startLat =
      in.start.latSide == Hemisphere::S ? -std::fabs(line.startLat) : std::fabs(line.startLat);
  r.limitLat = in.latLimit.side == Hemisphere::S ? -std::fabs(latLimit) : std::fabs(latLimit);
  return r;
}

// The list as it is printed: the open row, the last leg and the running total.
struct M2List {
  explicit M2List(Printout &o) : out(o) {}

  Printout &out;
  // Single-precision step: the running total is a single; each leg's distance is rounded to a
  // single and added in single precision, so the rounding accumulates leg by leg.
  float total = 0;
  points::RhumbLeg last;
  bool open = false;  // a row has been printed and waits for its leg
  double fromL = 0, fromLo = 0;

  // Lists a point: the leg from the last listed point ends that row, then the point's own row.
  // A point on the meridian of the last listed point is that point, listed once.
  void Add(double lat, double ptLo) {
    if (open) {
      if (ptLo == fromLo) return;
      last = points::Leg(fromL, fromLo, lat, ptLo);
      total += static_cast<float>(last.distance);
      points::PrintLeg(out, last.course, last.distance);
    }
    points::PrintPoint(out, lat, ptLo);
    open = true;
    fromL = lat;
    fromLo = ptLo;
  }
};

// The start, from the boxes, when it is not on a whole 5 degrees; otherwise the first computed
// row is the start.
void ListStart(const RouteInputs &in, const M2Route &r, M2List &list) {
  if (points::Mod5(r.span.Lo1) == 0) return;
  points::PrintPosition(list.out, nt::Val(in.start.lonDeg), nt::Val(in.start.lonMin),
                        nt::HemisphereText(in.start.lonSide), nt::Val(in.start.latDeg),
                        nt::Val(in.start.latMin), nt::HemisphereText(in.start.latSide));
  list.open = true;
  list.fromL = r.startLat;
  list.fromLo = r.span.Lo1;
}

// Leg 1: the great circle through the start touching the parallel, at every whole 5 degrees
// before the first point of contact, then that point.
void ListFirstGreatCircle(const M2Route &r, M2List &list) {
  const points::ListSpan &p = r.span;
  if (!r.startOnLimit) {
    for (int lo5 = FirstWhole5(p.Lo1, p.step); (lo5 - p.Lim1) * r.dir < 0; lo5 += p.step)
      list.Add(GCLatitudeAt(r.startLat, p.Lo1, r.limitLat, p.Lim1, lo5), lo5);
  }
  list.Add(r.limitLat, p.Lim1);
}

// Leg 2: along the parallel as one leg, to the second point of contact.
void ListParallel(const M2Route &r, M2List &list) {
  const points::ListSpan &p = r.span;
  double dlo = std::fabs(p.Lim2 - p.Lim1);
  if (dlo > 180.0) dlo = 360.0 - dlo;
  const double parallel = nt::RoundHalfUp(dlo * 60.0 * std::cos(nt::Rad(r.limitLat)), 1);
  list.total += static_cast<float>(parallel);
  const points::RhumbLeg into = list.last;
  list.last = points::RhumbLeg{};
  list.last.dLon = dlo;
  list.last.course = into.course <= 0 || into.course >= 180 ? 270 : 90;
  list.last.distance = parallel;
  points::PrintLeg(list.out, list.last.course, list.last.distance);
  points::PrintPoint(list.out, r.limitLat, p.Lim2);
  list.fromL = r.limitLat;
  list.fromLo = p.Lim2;
}

// Leg 3: the great circle through the destination touching the parallel, at every whole 5
// degrees beyond the second point of contact up to the destination. Returns the destination's
// longitude on the list scale.
double ListSecondGreatCircle(const M2Route &r, M2List &list) {
  const points::ListSpan &p = r.span;
  const double endLo = points::ListScale(r.destLo);
  double startLo = p.Lim2;
  if (std::fabs(endLo - startLo) > 180.0) startLo -= 360.0;
  list.fromLo = startLo;
  if (!r.destOnLimit) {
    for (int lo5 = FirstWhole5(startLo, p.step); (lo5 - endLo) * r.dir <= 0; lo5 += p.step)
      list.Add(GCLatitudeAt(r.limitLat, startLo, r.destL, endLo, lo5), lo5);
  }
  return endLo;
}

// The destination, from the boxes, when no pass listed it; then the total.
void ListDestination(const RouteInputs &in, const M2Route &r, double endLo, M2List &list) {
  if (points::Mod5(endLo) != 0 && !r.destOnLimit) {
    list.last = points::Leg(list.fromL, detail::Normalise(list.fromLo), r.destL, r.destLo);
    list.total += static_cast<float>(list.last.distance);
    list.total = points::TotalRounded(list.total);
    points::PrintLeg(list.out, list.last.course, list.last.distance);
    points::PrintPosition(list.out, nt::Val(in.destination.lonDeg), nt::Val(in.destination.lonMin),
                          detail::SideLetter(in.destination.lonSide),
                          nt::Val(in.destination.latDeg), nt::Val(in.destination.latMin),
                          nt::HemisphereText(in.destination.latSide));
  }
  points::PrintTotal(list.out, list.total);
}

}  // namespace

points::RhumbLeg PointsM2(const Route &route, Printout &out) {
  out.Cls();
  out.MoveY(490);
  const M2Route r = ReadM2Route(route);

  M2List list(out);
  list.last.course = route.line.course;  // the composite initial course, until a leg is listed
  ListStart(route.in, r, list);
  ListFirstGreatCircle(r, list);
  ListParallel(r, list);
  const double endLo = ListSecondGreatCircle(r, list);
  ListDestination(route.in, r, endLo, list);
  return list.last;
}

}  // namespace sailings
