// A point on the last computed rhumb line, by the sailing that drew it.
#include "sailings/core/rhumb_points.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "numtext/deg_min.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"

namespace sailings {
namespace {

using detail::Deg;
using detail::Int;
using detail::Rad;
using detail::Val;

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
// pole's parts. The parts grow with the latitude: halved to the last bit.
double LatitudeOfParts(const LineRule &r, double parts) {
  const bool clarke = r.sailing == Sailing::MercatorS;
  const double size = std::fabs(parts);
  if (!(size <= MeridionalPart(90.0, clarke))) return std::nan("");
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

}  // namespace

RhumbPointAnswer RhumbPoint(const Route &route, const RhumbPointInputs &p) {
  const RouteInputs &in = route.in;
  const RouteLine &line = route.line;
  const RhumbAngle &C = route.angle;
  RhumbPointAnswer a;

  // A. The route and the point.
  const double L1 = detail::Typed(in.start.latDeg, in.start.latMin, in.start.latSide);
  const auto [Lo1, Lo1w] = Longitude(in.start.lonDeg, in.start.lonMin, in.start.lonSide);
  const double L2 = line.destLat, Lo2 = line.destLon;
  const double Lo2w = Lo2 < 0 ? 360.0 - std::fabs(Lo2) : Lo2;
  const double L = detail::Typed(p.latDeg, p.latMin, p.latSide);
  const auto [Lo, Low] = Longitude(p.lonDeg, p.lonMin, p.lonSide);
  a.latTyped = !p.latDeg.empty() || !p.latMin.empty();
  a.loTyped = !p.lonDeg.empty() || !p.lonMin.empty();

  // A route along a parallel (due east or west) or along a meridian (due north or south): its
  // course angle is 90 or 0 but for a rounding residue. Such a line reaches no other latitude,
  // or no other longitude, at all; every point of it lies on the start's.
  const bool alongParallel = C.cos < kStraight;
  const bool alongMeridian = C.sin < kStraight;
  if (a.latTyped && alongParallel) a.latitudeOffRoute = std::fabs(L - L1) > kStraight;
  if (a.loTyped && alongMeridian) {
    const double apart = std::fmod(std::fabs(Low - Lo1w), 360.0);
    a.longitudeOffRoute = std::min(apart, 360.0 - apart) > kStraight;
  }

  // B. On the route? A coordinate that is not on it at all is said so instead.
  if (a.latTyped && !a.latitudeOffRoute) {
    if (L1 > L2 && (L > L1 || L < L2)) a.warning = true;
    if (L2 > L1 && (L > L2 || L < L1)) a.warning = true;
  }
  if (a.loTyped && !a.longitudeOffRoute) {
    double lo = Lo, lo1 = Lo1, lo2 = Lo2;
    if (std::fabs(Lo2 - Lo1) > 180.0) lo = Low, lo1 = Lo1w, lo2 = Lo2w;
    if (lo1 > lo2 && (lo < lo2 || lo > lo1)) a.warning = true;
    if (lo2 > lo1 && (lo < lo1 || lo > lo2)) a.warning = true;
  }

  // C. The course, for the quadrant only: as typed, or else the quadrant the route runs in from
  // its start to its end. (The printed course, to 0.01, may sit on a quadrant's edge, 269.996
  // printing 270.00, and would put a point behind the start on the wrong side.)
  double course = Val(in.course);
  if (in.course.empty()) {
    double dlo = 0;
    int west = 1;
    detail::ReduceDLo(Lo1, Lo2, dlo, west);
    if (L2 >= L1)
      course = west > 0 ? 315 : 45;
    else
      course = west > 0 ? 225 : 135;
  }
  const LineRule rule{in.sailing, L1, C, Rad(route.midLat)};

  // D. Latitude at the typed longitude; along a meridian, the start's.
  if (a.loTyped && alongMeridian && !a.longitudeOffRoute) a.latitude = RoundedWhenHeld(L1);
  if (a.loTyped && !alongMeridian) {
    int side = 1;
    if ((course < 90 && Low > Lo1w) || (course >= 90 && course < 180 && Low < Lo1w) ||
        (course >= 180 && course < 270 && Low > Lo1w) ||
        (course >= 270 && course < 360 && Low < Lo1w))
      side = -1;
    double DLo = Low - Lo1w;
    if (std::fabs(DLo) > 180.0) {
      DLo = (360.0 - std::fabs(DLo)) * -detail::Sgn(DLo);
      side = -side;
    }
    // The side decides north or south of the start; the course angle gives only the sizes.
    a.latitude = RoundedWhenHeld(LatitudeAtDLo(rule, std::fabs(DLo), side));
    if (!a.latitude || std::fabs(*a.latitude) > 90.0) {
      a.latitude.reset();
      a.noPointForLongitude = true;
    }
  }

  // E. Longitude at the typed latitude; along a parallel, the start's.
  if (a.latTyped && alongParallel && !a.latitudeOffRoute) a.longitude = RoundedWhenHeld(Lo1);
  if (a.latTyped && !alongParallel) {
    int side = 1;
    if ((course < 90 && L > L1) || (course >= 90 && course < 180 && L < L1) ||
        (course >= 180 && course < 270 && L > L1) || (course >= 270 && course < 360 && L < L1))
      side = -1;
    double DLo = DLoToLatitude(rule, L);
    if (std::fabs(DLo) > 180.0) DLo = (360.0 - std::fabs(DLo)) * -detail::Sgn(DLo);
    double lo = side * DLo + Lo1;
    if (std::fabs(lo) > 180.0) lo = (360.0 - std::fabs(lo)) * -detail::Sgn(lo);
    a.longitude = RoundedWhenHeld(lo);
    if (!a.longitude || std::fabs(*a.longitude) > 180.0) {
      a.longitude.reset();
      a.noPointForLatitude = true;
    }
  }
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
