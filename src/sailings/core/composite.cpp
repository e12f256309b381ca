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
  s.LegL1 = l1;
  s.LegLo1 = lo1;
  s.LegL2 = l2;
  s.LegLo2 = lo2;
  CD(s, limitRad);
}

void Totals(SailingsState &s) {
  s.Leg1Dist = numtext::RoundHalfUp(s.Leg1Dist, 1);
  s.Leg2Dist = numtext::RoundHalfUp(s.Leg2Dist, 1);
  s.Leg3Dist = numtext::RoundHalfUp(s.Leg3Dist, 1);
  s.CompDist = static_cast<float>(s.Leg1Dist + s.Leg2Dist + s.Leg3Dist);
}

}  // namespace

void CD(SailingsState &s, double limitRad) {
  const double startL = s.LegL1, endL = s.LegL2;
  ReduceDLo(s.LegLo1, s.LegLo2, s.LegDLo, s.LegDLoSign);
  s.LegL1Sign = Sgn(s.LegL1);
  const bool mirrored = s.LegL1 < 0 || (s.LegL1 == 0 && s.LegL2 < 0);
  s.LegL2 = (Sgn(s.LegL1) * Sgn(s.LegL2) < 0) ? -std::fabs(s.LegL2) : std::fabs(s.LegL2);
  s.LegL1 = std::fabs(s.LegL1);

  const double p1 = Rad(s.LegL1), p2 = Rad(s.LegL2);
  const double cosd =
      std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(Rad(s.LegDLo));
  const double d = ArcCosTiny(UnitBounded(cosd));
  const double den = std::sin(d) * std::cos(p1);
  // A leg of no length (an end on the limit) has no course of its own.
  s.LegCourseAngle = den != 0 ? (std::sin(p2) - cosd * std::sin(p1)) / den : 1.0;
  if (s.LegDLo != 0 && std::fabs(s.LegDLo) != 180)
    s.LegCourseAngle = ArcCosTiny(UnitBounded(s.LegCourseAngle));
  s.LegCourseAngleDeg = Deg(s.LegCourseAngle);
  s.LegDist = numtext::RoundHalfUp(Deg(d) * 60.0, 1);

  const double c = s.LegCourseAngleDeg;
  if (s.LegDLoSign == 1) s.LegCourse = mirrored ? c + 180.0 : 360.0 - c;
  if (s.LegDLoSign == -1) s.LegCourse = mirrored ? 180.0 - c : c;
  if (s.LegLo1 == s.LegLo2) s.LegCourse = endL < startL ? 180.0 : 0.0;
  if (std::fabs(Deg(limitRad) - s.L1) < 1E-9 && s.CompositeLeg == 1)
    s.LegCourse = AlongParallelCourse(s.Course);
}

void GCCrossings(SailingsInputs &in, SailingsState &s, Printout &out) {
  const double l3deg = LimitDegrees(in);
  if (!LimitAndEnds(s, out, l3deg)) return;
  const double limitRad = Rad(l3deg);

  const double p1 = Rad(s.L1), p2 = Rad(s.L2), p3 = limitRad;
  s.DLo = s.Lo1 - s.Lo2;  // unreduced
  const double l12 = Rad(s.DLo);
  s.CrossA = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::sin(l12);
  s.CrossB = std::sin(p1) * std::cos(p2) * std::cos(p3) * std::cos(l12) -
             std::sin(p2) * std::cos(p1) * std::cos(p3);
  s.CrossC = std::cos(p1) * std::cos(p2) * std::sin(p3) * std::sin(l12);
  s.CrossLon = Atan2(s.CrossB, s.CrossA);
  const double r = std::sqrt(s.CrossA * s.CrossA + s.CrossB * s.CrossB);
  if (r < std::fabs(s.CrossC) || r == 0) {
    NotCrossing(in, s, out);
    return;
  }
  s.CrossRatio = s.CrossC / r;
  s.CrossDLon = ArcCos(UnitBounded(s.CrossRatio));  // a circle touching the limit meets it once

  // Lo1 + CrossLon -+ CrossDLon brought within -180..180.
  auto meeting = [&s](double v) {
    v += kPi;
    while (v >= 2.0 * kPi) v -= 2.0 * kPi;
    v -= kPi;
    return Normalise(Deg(v));
  };
  const double lo1 = Rad(s.Lo1);
  s.LoLim1 = meeting(lo1 - s.CrossDLon + s.CrossLon);
  s.LoLim2 = meeting(lo1 + s.CrossDLon + s.CrossLon);
  if (s.CrossLon < 0) std::swap(s.LoLim1, s.LoLim2);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.LoLim1), s.LoLim1Deg, s.LoLim1Min);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.LoLim2), s.LoLim2Deg, s.LoLim2Min);

  GCLeg(s, limitRad, s.L1, s.Lo1, l3deg, s.LoLim1);
  s.Leg1Course = s.LegCourse;
  if (l3deg == s.L1) s.Leg1Course = AlongParallelCourse(s.Course);
  s.Leg1Dist = s.LegDist;

  s.LegDLo = Normalise(s.LoLim2 - s.LoLim1);
  s.Leg2Dist = std::cos(limitRad) * std::fabs(s.LegDLo) * 60.0;

  GCLeg(s, limitRad, l3deg, s.LoLim2, s.L2, TypedLo2(in));
  s.Leg3Dist = s.LegDist;

  FinalGCCourse(in, s, out);
  s.CompFinalCourse = s.FinalCourse;
  if (s.L2 == s.L3) s.CompFinalCourse = AlongParallelCourse(s.Course);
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
    s.LoVertex = end ? s.Lo2 : s.Lo1;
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
  s.DLoV1 = ArcCos(UnitBounded(ratio(s.L1)));
  if (s.DLo < 0) s.DLoV1 = -s.DLoV1;
  s.LoLim1 = LimitLongitude(Rad(s.Lo1) + s.DLoV1, true);
  s.DLoV2 = ArcCos(UnitBounded(ratio(s.L2)));
  if (s.DLo < 0) s.DLoV2 = -s.DLoV2;
  s.LoLim2 = LimitLongitude(Rad(s.Lo2) - s.DLoV2, true);
  // An end on the limit is its own point of contact.
  if (s.L1 == l3deg) s.LoLim1 = s.Lo1;
  if (s.L2 == l3deg) s.LoLim2 = s.Lo2;
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.LoLim1), s.LoLim1Deg, s.LoLim1Min);
  detail::SetParts(numtext::SplitMagnitudeUnrounded(s.LoLim2), s.LoLim2Deg, s.LoLim2Min);

  s.CompositeLeg = 1;
  GCLeg(s, limitRad, s.L1, s.Lo1, l3deg, s.LoLim1);
  s.Leg1Course = s.LegCourse;
  s.Leg1Dist = s.L1 == l3deg ? 0.0 : s.LegDist;

  s.CompositeLeg = 2;
  s.LegDLo = Normalise(s.LoLim2 - s.LoLim1);
  s.Leg2Dist = std::cos(limitRad) * std::fabs(s.LegDLo) * 60.0;

  // The last leg worked backwards from the destination.
  s.CompositeLeg = 3;
  GCLeg(s, limitRad, s.L2, TypedLo2(in), l3deg, s.LoLim2);
  s.CompFinalCourse = s.LegCourse + 180.0;
  if (s.CompFinalCourse >= 360) s.CompFinalCourse -= 360.0;
  s.Leg3Dist = s.L2 == l3deg ? 0.0 : s.LegDist;

  FinalGCCourse(in, s, out);
  if (s.L2 == s.L3) s.CompFinalCourse = s.Leg1Course > 0 && s.Leg1Course < 180 ? 90.0 : 270.0;
  Totals(s);
}

}  // namespace sailings
