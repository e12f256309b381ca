// Composite sailing: a great-circle route held below a limiting latitude. Method 1 follows the
// great circle to where it crosses the limit, the parallel to where it crosses again, and the
// great circle on; method 2 follows the great circles from each end that touch the limit, and
// the parallel between their points of contact.
#include <cmath>

#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

using namespace detail;

namespace {

// The limit as typed, in degrees (south negative).
double LimitDegrees(const SailingsInputs &in) {
  return detail::Typed(in.latLimit.deg, in.latLimit.min, in.latLimit.side);
}

// The destination longitude as typed.
double TypedLo2(const SailingsInputs &in) {
  return detail::Typed(in.destination.lonDeg, in.destination.lonMin, in.destination.lonSide);
}

// The check of the ends, shared by both methods. False when an end lies beyond the limit (after
// the message).
bool LimitAndEnds(SailingsState &s, Printout &out, double l3deg) {
  s.FlagBeyondLimit = false;
  if (std::fabs(s.L2) - std::fabs(l3deg) > 0.001 || std::fabs(s.L1) - std::fabs(l3deg) > 0.001) {
    out.Message(kMsgBeyondLimit);
    s.FlagBeyondLimit = true;
    return false;
  }
  return true;
}

// The great circle does not reach the limit: plain great-circle sailing.
void NotCrossing(SailingsInputs &in, SailingsState &s, Printout &out) {
  out.Message(kMsgNoCrossing);
  in.composite = false;
  out.UntickComposite();
  GreatCircleSailing(in, s, out);
}

// A longitude in radians, whole turns off, to degrees within -180..180.
double LimitLongitude(double rad, bool raiseNegative) {
  while (rad >= 2.0 * kPi) rad -= 2.0 * kPi;
  if (raiseNegative && rad < 0) rad += 2.0 * kPi;
  return Normalise(Deg(rad));
}

double AlongParallelCourse(double course) { return course >= 0 && course < 180 ? 90.0 : 270.0; }

// The great-circle leg from (l1, lo1) to (l2, lo2), worked by CD into the leg variables.
void GCLeg(SailingsState &s, double limitRad, double l1, double lo1, double l2, double lo2) {
  s.Leg.fromLat = l1;
  s.Leg.fromLon = lo1;
  s.Leg.toLat = l2;
  s.Leg.toLon = lo2;
  CD(s, limitRad);
}

void Totals(SailingsState &s) {
  s.Composite.firstDist = numtext::RoundHalfUp(s.Composite.firstDist, 1);
  s.Composite.parallelDist = numtext::RoundHalfUp(s.Composite.parallelDist, 1);
  s.Composite.lastDist = numtext::RoundHalfUp(s.Composite.lastDist, 1);
  s.Composite.totalDist =
      static_cast<float>(s.Composite.firstDist + s.Composite.parallelDist + s.Composite.lastDist);
}

}  // namespace

void CD(SailingsState &s, double limitRad) {
  const double startL = s.Leg.fromLat, endL = s.Leg.toLat;
  ReduceDLo(s.Leg.fromLon, s.Leg.toLon, s.Leg.dLon, s.Leg.dLonSign);
  s.Leg.fromLatSign = Sgn(s.Leg.fromLat);
  const bool mirrored = s.Leg.fromLat < 0 || (s.Leg.fromLat == 0 && s.Leg.toLat < 0);
  s.Leg.toLat = (Sgn(s.Leg.fromLat) * Sgn(s.Leg.toLat) < 0) ? -std::fabs(s.Leg.toLat)
                                                            : std::fabs(s.Leg.toLat);
  s.Leg.fromLat = std::fabs(s.Leg.fromLat);

  const double p1 = Rad(s.Leg.fromLat), p2 = Rad(s.Leg.toLat);
  const double cosd =
      std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(Rad(s.Leg.dLon));
  const double d = ArcCosTiny(UnitBounded(cosd));
  const double den = std::sin(d) * std::cos(p1);
  // A leg of no length (an end on the limit) has no course of its own.
  double angle = den != 0 ? (std::sin(p2) - cosd * std::sin(p1)) / den : 1.0;  // its cosine
  if (s.Leg.dLon != 0 && std::fabs(s.Leg.dLon) != 180) angle = ArcCosTiny(UnitBounded(angle));
  s.Leg.courseAngleRad = angle;
  s.Leg.courseAngleDeg = Deg(s.Leg.courseAngleRad);
  s.Leg.distance = numtext::RoundHalfUp(Deg(d) * 60.0, 1);

  const double c = s.Leg.courseAngleDeg;
  if (s.Leg.dLonSign == 1) s.Leg.course = mirrored ? c + 180.0 : 360.0 - c;
  if (s.Leg.dLonSign == -1) s.Leg.course = mirrored ? 180.0 - c : c;
  if (s.Leg.fromLon == s.Leg.toLon) s.Leg.course = endL < startL ? 180.0 : 0.0;
  if (std::fabs(Deg(limitRad) - s.L1) < 1E-9 && s.Composite.leg == 1)
    s.Leg.course = AlongParallelCourse(s.Course);
}

void GCCrossings(SailingsInputs &in, SailingsState &s, Printout &out) {
  const double l3deg = LimitDegrees(in);
  if (!LimitAndEnds(s, out, l3deg)) return;
  const double limitRad = Rad(l3deg);

  const double p1 = Rad(s.L1), p2 = Rad(s.L2), p3 = limitRad;
  s.DLo = s.Lo1 - s.Lo2;  // unreduced
  const double l12 = Rad(s.DLo);
  s.Composite.crossA = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::sin(l12);
  s.Composite.crossB = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::cos(l12) -
                       std::sin(p2) * std::cos(p1) * std::cos(p3);
  s.Composite.crossC = std::cos(p1) * std::cos(p2) * std::sin(p3) * std::sin(l12);
  s.Composite.crossLonRad = Atan2(s.Composite.crossB, s.Composite.crossA);
  const double r =
      std::sqrt(s.Composite.crossA * s.Composite.crossA + s.Composite.crossB * s.Composite.crossB);
  if (r < std::fabs(s.Composite.crossC) || r == 0) {
    NotCrossing(in, s, out);
    return;
  }
  s.Composite.crossRatio = s.Composite.crossC / r;
  s.Composite.crossDLonRad =
      ArcCos(UnitBounded(s.Composite.crossRatio));  // a circle touching the limit meets it once

  // Lo1 + CrossLon -+ CrossDLon brought within -180..180.
  auto meeting = [&s](double v) {
    v += kPi;
    while (v >= 2.0 * kPi) v -= 2.0 * kPi;
    v -= kPi;
    return Normalise(Deg(v));
  };
  const double lo1 = Rad(s.Lo1);
  s.Composite.reachLon = meeting(lo1 - s.Composite.crossDLonRad + s.Composite.crossLonRad);
  s.Composite.leaveLon = meeting(lo1 + s.Composite.crossDLonRad + s.Composite.crossLonRad);
  if (s.Composite.crossLonRad < 0) std::swap(s.Composite.reachLon, s.Composite.leaveLon);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.Composite.reachLon), s.Composite.reachLonDeg,
                   s.Composite.reachLonMin);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.Composite.leaveLon), s.Composite.leaveLonDeg,
                   s.Composite.leaveLonMin);

  GCLeg(s, limitRad, s.L1, s.Lo1, l3deg, s.Composite.reachLon);
  s.Composite.firstCourse = s.Leg.course;
  if (l3deg == s.L1) s.Composite.firstCourse = AlongParallelCourse(s.Course);
  s.Composite.firstDist = s.Leg.distance;

  s.Leg.dLon = Normalise(s.Composite.leaveLon - s.Composite.reachLon);
  s.Composite.parallelDist = std::cos(limitRad) * std::fabs(s.Leg.dLon) * 60.0;

  GCLeg(s, limitRad, l3deg, s.Composite.leaveLon, s.L2, TypedLo2(in));
  s.Composite.lastDist = s.Leg.distance;

  FinalGCCourse(in, s, out);
  s.Composite.finalCourse = s.FinalCourse;
  if (s.L2 == s.L3) s.Composite.finalCourse = AlongParallelCourse(s.Course);
  Totals(s);
}

void GCVertices(SailingsInputs &in, SailingsState &s, Printout &out) {
  // The highest latitude of the great circle between the ends.
  const double x = std::fabs(std::sin(Rad(s.Course)) * std::cos(Rad(s.L1)));
  double highest = x == 1 ? s.L2 : Deg(ArcCos(UnitBounded(x)));
  FinalGCCourse(in, s, out);
  if (s.CourseQuadrant == s.FinalQuadrant) {
    const bool end = std::fabs(s.L2) >= std::fabs(s.L1);
    highest = end ? s.L2 : s.L1;
    s.Vertex.lon = end ? s.Lo2 : s.Lo1;
  }

  const double l3deg = LimitDegrees(in);
  if (!LimitAndEnds(s, out, l3deg)) return;
  const double limitRad = Rad(l3deg);
  if (std::fabs(l3deg) > std::fabs(highest)) {
    NotCrossing(in, s, out);
    return;
  }

  s.DLo = Normalise(s.Lo2 - s.Lo1);
  // Points of contact: cos DLoV = tan L / tan L3 from each end.
  auto ratio = [limitRad](double l) {
    double r = std::tan(Rad(l)) / std::tan(limitRad);
    if (r == 1 || r == -1) r = -0.99999999999999;
    return r;
  };
  s.Composite.contactDLonRad1 = ArcCos(UnitBounded(ratio(s.L1)));
  if (s.DLo < 0) s.Composite.contactDLonRad1 = -s.Composite.contactDLonRad1;
  s.Composite.reachLon = LimitLongitude(Rad(s.Lo1) + s.Composite.contactDLonRad1, true);
  s.Composite.contactDLonRad2 = ArcCos(UnitBounded(ratio(s.L2)));
  if (s.DLo < 0) s.Composite.contactDLonRad2 = -s.Composite.contactDLonRad2;
  s.Composite.leaveLon = LimitLongitude(Rad(s.Lo2) - s.Composite.contactDLonRad2, true);
  // An end on the limit is its own point of contact.
  if (s.L1 == l3deg) s.Composite.reachLon = s.Lo1;
  if (s.L2 == l3deg) s.Composite.leaveLon = s.Lo2;
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.Composite.reachLon), s.Composite.reachLonDeg,
                   s.Composite.reachLonMin);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.Composite.leaveLon), s.Composite.leaveLonDeg,
                   s.Composite.leaveLonMin);

  s.Composite.leg = 1;
  GCLeg(s, limitRad, s.L1, s.Lo1, l3deg, s.Composite.reachLon);
  s.Composite.firstCourse = s.Leg.course;
  s.Composite.firstDist = s.L1 == l3deg ? 0.0 : s.Leg.distance;

  s.Composite.leg = 2;
  s.Leg.dLon = Normalise(s.Composite.leaveLon - s.Composite.reachLon);
  s.Composite.parallelDist = std::cos(limitRad) * std::fabs(s.Leg.dLon) * 60.0;

  // The last leg worked backwards from the destination.
  s.Composite.leg = 3;
  GCLeg(s, limitRad, s.L2, TypedLo2(in), l3deg, s.Composite.leaveLon);
  s.Composite.finalCourse = s.Leg.course + 180.0;
  if (s.Composite.finalCourse >= 360) s.Composite.finalCourse -= 360.0;
  s.Composite.lastDist = s.L2 == l3deg ? 0.0 : s.Leg.distance;

  FinalGCCourse(in, s, out);
  if (s.L2 == s.L3)
    s.Composite.finalCourse =
        s.Composite.firstCourse > 0 && s.Composite.firstCourse < 180 ? 90.0 : 270.0;
  Totals(s);
}

}  // namespace sailings
