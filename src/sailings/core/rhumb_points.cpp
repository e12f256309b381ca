// A point on the last computed rhumb line, by the sailing that drew it.
#include "sailings/core/rhumb_points.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/lat_long.h"

namespace sailings {
namespace {

using numtext::Deg;
using numtext::Int;
using numtext::Rad;
using numtext::Val;

// Below this a cosine or sine of the course angle is a rounding residue of 0 (the courses the
// window sees are 0.1 degree or more off the meridian and the parallel: a sine or cosine of at
// least 1E-07), and two typed coordinates closer than this, in degrees, are the same.
constexpr double kStraight = 1E-9;

// x to 0.1' with 60.0' carried (numtext's rule), keeping its sign, where the answer can be held:
// none when x is not finite or its whole degrees do not fit the 16-bit whole number that holds
// them.
std::optional<double> RoundedWhenHeld(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 32768.0) return std::nullopt;
  return numtext::DegMinValue(numtext::SplitMagnitude(x));
}

// A typed longitude, west positive, and on the scale of west longitude from 0 to 360.
std::pair<double, double> Longitude(const std::string &deg, const std::string &min,
                                    Hemisphere side) {
  const double lo = numtext::ReadAngle(deg, min);
  if (side == Hemisphere::E) return {-lo, 360.0 - lo};
  return {lo, lo};
}

std::string Text(double x, const char *positive, const char *negative, bool blankAt180) {
  const numtext::DegMin p = numtext::SplitMagnitude(x);
  const double a = std::fabs(x);
  const bool blank = a == 0 || (blankAt180 && a == 180.0);
  return numtext::Format(p.deg, "0") + numtext::kDegree + numtext::Format(p.min, "00.0") + "'" +
         (blank   ? " "
          : x > 0 ? positive
                  : negative);
}

// The line's own rule from the start to a point on it: the sailing that drew it, its start's
// latitude, its course angle and, by mid-latitude sailing, its mid-latitude (radians).
struct LineRule {
  Sailing sailing = Sailing::MidLat;
  double L1 = 0;
  RhumbAngle C;
  double midLatRad = 0;
};

// Meridional parts with the sign of the latitude (minutes of arc), on the line's figure of the
// Earth: their difference between two latitudes is the meridional difference of either hemisphere
// or across the equator.
double SignedParts(const LineRule &r, double lat) {
  return std::copysign(MeridionalPart(lat, r.sailing == Sailing::MercatorS), lat);
}

// The latitude (degrees) whose signed meridional parts are `parts`; not a number beyond the
// parts of every latitude short of the pole (whose own are unbounded). The parts grow with the
// latitude: halved to the last bit.
double LatitudeOfParts(const LineRule &r, double parts) {
  const bool clarke = r.sailing == Sailing::MercatorS;
  const double size = std::fabs(parts);
  if (!(size <= MeridionalPart(std::nextafter(90.0, 0.0), clarke))) return std::nan("");
  double low = 0, high = 90;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2.0;
    if (mid <= low || mid >= high) break;
    (MeridionalPart(mid, clarke) < size ? low : high) = mid;
  }
  return std::copysign((low + high) / 2.0, parts);
}

// The size of the difference of longitude (degrees) along the line from the start to latitude L.
double DLoToLatitude(const LineRule &r, double L) {
  // Along a meridian every latitude is reached on the start's, a pole too (whose isometric
  // latitude is infinite).
  if (r.C.sin < kStraight) return 0;
  // Off the meridian a Mercator or accurate rhumb line winds round a pole without end: it reaches
  // the pole at no longitude (the pole's meridional parts and isometric latitude are unbounded).
  if (std::fabs(L) == 90 && r.sailing != Sailing::MidLat) return HUGE_VAL;
  const double tanC = r.C.sin / r.C.cos;
  switch (r.sailing) {
    case Sailing::MercatorE:
    case Sailing::MercatorS: return tanC * MeridionalParts(r.sailing, r.L1, L).difference / 60.0;
    case Sailing::AccurateRhumb:
      return tanC * Deg(std::fabs(numtext::MeridionalDifference(Rad(r.L1), Rad(L))));
    default: return r.C.sin * (std::fabs(r.L1 - L) / r.C.cos) / std::cos(r.midLatRad);
  }
}

// The latitude (degrees) the line reaches after a difference of longitude of size `dLo`
// (degrees) from the start, north of it (side +1) or south (-1); not a number where it reaches
// none.
double LatitudeAtDLo(const LineRule &r, double dLo, int side) {
  const double cotC = r.C.cos / r.C.sin;
  switch (r.sailing) {
    case Sailing::MercatorE:
    case Sailing::MercatorS:
      return LatitudeOfParts(r, SignedParts(r, r.L1) + side * dLo * 60.0 * cotC);
    case Sailing::AccurateRhumb: {
      const double psi = numtext::MeridionalDifference(0.0, Rad(r.L1)) + side * Rad(dLo) * cotC;
      return Deg(std::atan(std::sinh(psi)));
    }
    default: return side * (std::fabs(std::cos(r.midLatRad) * dLo) / r.C.sin) * r.C.cos + r.L1;
  }
}

// The route and the typed point as step A reads them, with what the later steps work out of them:
// longitudes west positive and also on the west scale from 0 to 360 (`w`), latitudes north
// positive, in degrees.
struct PointWork {
  double L1 = 0, Lo1 = 0, Lo1w = 0;  // the start, as typed
  double L2 = 0, Lo2 = 0, Lo2w = 0;  // the end of the printed line
  double L = 0, Lo = 0, Low = 0;     // the point typed
  // A route along a parallel (due east or west) or along a meridian (due north or south): its
  // course angle is 90 or 0 but for a rounding residue.
  bool alongParallel = false, alongMeridian = false;
  LineRule rule;
  double course = 0;  // for the quadrant only (step C)
};

// A. The route and the point, and which coordinates were typed.
PointWork ReadRouteAndPoint(const Route &route, const RhumbPointInputs &p, RhumbPointAnswer &a) {
  const TypedPosition &start = route.in.start;
  PointWork w;
  w.L1 = detail::Typed(start.latDeg, start.latMin, start.latSide);
  std::tie(w.Lo1, w.Lo1w) = Longitude(start.lonDeg, start.lonMin, start.lonSide);
  w.L2 = route.line.destLat;
  w.Lo2 = route.line.destLon;
  w.Lo2w = w.Lo2 < 0 ? 360.0 - std::fabs(w.Lo2) : w.Lo2;
  w.L = detail::Typed(p.latDeg, p.latMin, p.latSide);
  std::tie(w.Lo, w.Low) = Longitude(p.lonDeg, p.lonMin, p.lonSide);
  a.latTyped = !p.latDeg.empty() || !p.latMin.empty();
  a.loTyped = !p.lonDeg.empty() || !p.lonMin.empty();
  w.alongParallel = route.angle.cos < kStraight;
  w.alongMeridian = route.angle.sin < kStraight;
  w.rule = {route.in.sailing, w.L1, route.angle, Rad(route.angle.midLat)};
  return w;
}

// A line along a parallel reaches no other latitude, one along a meridian no other longitude, at
// all; every point of it lies on the start's.
void MarkOffRoute(const PointWork &w, RhumbPointAnswer &a) {
  if (a.latTyped && w.alongParallel) a.latitudeOffRoute = std::fabs(w.L - w.L1) > kStraight;
  if (a.loTyped && w.alongMeridian) {
    const double apart = std::fmod(std::fabs(w.Low - w.Lo1w), 360.0);
    a.longitudeOffRoute = std::min(apart, 360.0 - apart) > kStraight;
  }
}

// B. On the route? The ends count as inside; a coordinate that is not on the line at all is said
// so instead. Across 180 degrees the longitudes are compared on the west scale.
void WarnBeyondRoute(const PointWork &w, RhumbPointAnswer &a) {
  if (a.latTyped && !a.latitudeOffRoute) {
    if (w.L1 > w.L2 && (w.L > w.L1 || w.L < w.L2)) a.warning = true;
    if (w.L2 > w.L1 && (w.L > w.L2 || w.L < w.L1)) a.warning = true;
  }
  if (a.loTyped && !a.longitudeOffRoute) {
    double lo = w.Lo, lo1 = w.Lo1, lo2 = w.Lo2;
    if (std::fabs(w.Lo2 - w.Lo1) > 180.0) lo = w.Low, lo1 = w.Lo1w, lo2 = w.Lo2w;
    if (lo1 > lo2 && (lo < lo2 || lo > lo1)) a.warning = true;
    if (lo2 > lo1 && (lo < lo1 || lo > lo2)) a.warning = true;
  }
}

// C. The course, for the quadrant only: as typed for a line worked to a destination from it, or
// else the quadrant the route's course runs in, from its start to its end. The course box is read
// only for the destination: under the other functions it is hidden and may still hold a course
// typed for another sailing or function. (The printed course, to 0.01, may sit on a quadrant's
// edge, 269.996 printing 270.00, and would put a point behind the start on the wrong side.)
double QuadrantCourse(const RouteInputs &in, const PointWork &w) {
  if (in.rhumbDestination && !in.course.empty()) return Val(in.course);
  double dlo = 0;
  int west = 1;
  detail::ReduceDLo(w.Lo1, w.Lo2, dlo, west);
  if (w.L2 >= w.L1) return west > 0 ? 315 : 45;
  return west > 0 ? 225 : 135;
}

// The sign the quadrant gives an answer, from a coordinate of the start (`from`) and the same
// coordinate of the point (`to`): -1 when, on a course of 000 to 089 or 180 to 269, the point's is
// the greater, or on 090 to 179 or 270 to 359 the smaller; else +1.
int Side(double course, double from, double to) {
  if ((course < 90 && to > from) || (course >= 90 && course < 180 && to < from) ||
      (course >= 180 && course < 270 && to > from) || (course >= 270 && course < 360 && to < from))
    return -1;
  return 1;
}

// D. The latitude at the typed longitude; along a meridian, the start's. The side (north of the
// start +1, south -1) comes from the quadrant and the side of the start the longitude lies on,
// taken the short way round; the course angle gives only the sizes.
void LatitudeAtTypedLongitude(const PointWork &w, RhumbPointAnswer &a) {
  if (!a.loTyped) return;
  if (w.alongMeridian) {
    if (!a.longitudeOffRoute) a.latitude = RoundedWhenHeld(w.L1);
    return;
  }
  int side = Side(w.course, w.Lo1w, w.Low);
  double DLo = w.Low - w.Lo1w;
  if (std::fabs(DLo) > 180.0) {
    DLo = (360.0 - std::fabs(DLo)) * -numtext::Sgn(DLo);
    side = -side;
  }
  a.latitude = RoundedWhenHeld(LatitudeAtDLo(w.rule, std::fabs(DLo), side));
  if (!a.latitude || std::fabs(*a.latitude) > 90.0) {
    a.latitude.reset();
    a.noPointForLongitude = true;
  }
}

// E. The longitude at the typed latitude; along a parallel, the start's. The side (-1 east of
// the start) comes from the quadrant and the side of the start the latitude lies on; one turn of
// the globe is taken off the difference of longitude, then the answer brought across 180.
void LongitudeAtTypedLatitude(const PointWork &w, RhumbPointAnswer &a) {
  if (!a.latTyped) return;
  if (w.alongParallel) {
    if (!a.latitudeOffRoute) a.longitude = RoundedWhenHeld(w.Lo1);
    return;
  }
  const int side = Side(w.course, w.L1, w.L);
  double DLo = DLoToLatitude(w.rule, w.L);
  if (std::fabs(DLo) > 180.0) DLo = (360.0 - std::fabs(DLo)) * -numtext::Sgn(DLo);
  double lo = side * DLo + w.Lo1;
  if (std::fabs(lo) > 180.0) lo = (360.0 - std::fabs(lo)) * -numtext::Sgn(lo);
  a.longitude = RoundedWhenHeld(lo);
  if (!a.longitude || std::fabs(*a.longitude) > 180.0) {
    a.longitude.reset();
    a.noPointForLatitude = true;
  }
}

}  // namespace

// The window's algorithm, step by step: A reads the route and the point, B warns of a point
// beyond the route, C takes the quadrant, D and E work the latitude and the longitude.
RhumbPointAnswer RhumbPoint(const Route &route, const RhumbPointInputs &p) {
  RhumbPointAnswer a;
  PointWork w = ReadRouteAndPoint(route, p, a);
  MarkOffRoute(w, a);
  WarnBeyondRoute(w, a);
  w.course = QuadrantCourse(route.in, w);
  LatitudeAtTypedLongitude(w, a);
  LongitudeAtTypedLatitude(w, a);
  return a;
}

void RhumbPointPrint(const RhumbPointAnswer &a, Printout &out) {
  out.Cls();
  if (!a.latTyped && !a.loTyped) {
    out.Message(kMsgEnterRhumbPoint);
    return;
  }
  out.MoveY(2000);
  out.Print({Tab(9), Txt("Longitude"), Tab(43), Txt("Latitude")});
  if (a.latTyped && a.longitude) out.Print({Tab(9), Txt(Text(*a.longitude, "W", "E", true))}, true);
  if (a.loTyped && a.latitude)
    out.Print({Tab(43), Txt(Text(*a.latitude, "N", "S", false))});
  else
    out.Print({});
  if (a.latitudeOffRoute) out.Print({Tab(7), Txt(kMsgLatitudeOffRoute)});
  if (a.longitudeOffRoute) out.Print({Tab(7), Txt(kMsgLongitudeOffRoute)});
  if (a.noPointForLatitude) out.Print({Tab(7), Txt(kMsgNoPointForLatitude)});
  if (a.noPointForLongitude) out.Print({Tab(7), Txt(kMsgNoPointForLongitude)});
  if (a.warning) out.Print({Tab(7), Txt(kMsgBeyondRhumbLine)});
}

}  // namespace sailings
