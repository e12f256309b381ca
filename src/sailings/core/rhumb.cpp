// Rhumb-line sailing: course and distance between two positions, the destination from a course
// and a distance, set and drift with the course and speed made good, and the drift angle.
#include "sailings/core/rhumb.h"

#include <cmath>
#include <optional>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "sailings/core/detail.h"
#include "sailings/core/displays.h"
#include "sailings/core/lat_long.h"
#include "sailings/core/messages.h"
#include "sailings/core/run.h"

namespace sailings {

using detail::DistanceRun;
using detail::ElapsedTime;
using detail::SameMeridian;
using numtext::Deg;
using numtext::kPi;
using numtext::kTiny;
using numtext::Rad;
using numtext::Sgn;
using numtext::Val;

namespace {

// Difference of longitude Lo2 - Lo1 brought within +-180 (west positive); exactly 180 keeps its
// sign.
double ReducedDLo(double lo1, double lo2) {
  double d = lo2 - lo1;
  if (std::fabs(d) > 180.0) d = -Sgn(d) * (360.0 - std::fabs(d));
  return d;
}

// Difference of isometric latitude between two latitudes (radians), and the ratio of the
// difference of latitude `dLat` (degrees) to it (cos phi1 along a parallel).
void IsometricLeg(RhumbWorking &w, double dLat, double phi1, double phi2) {
  w.dIsoLat = numtext::MeridionalDifference(phi1, phi2);
  if (std::fabs(dLat) < std::sqrt(1E-15))
    w.isoRatio = std::cos(phi1);
  else
    w.isoRatio = Rad(dLat) / w.dIsoLat;
}

// The angle of the vector (difference of isometric latitude, difference of longitude) from
// north, -Pi..Pi, in the half-angle form that needs no division by zero for a route along a
// meridian (Pi for a route due south).
double HalfAngleCourse(const RhumbWorking &w) {
  const double dl = Rad(w.dLon);
  return 2.0 *
         std::atan((std::sqrt(dl * dl + w.dIsoLat * w.dIsoLat) - w.dIsoLat) / Rad(w.dLon + kTiny));
}

// The course angle (degrees) of a true course for the destination: from the nearer meridian,
// negative for a course with an easterly component. A course outside 0 to 360 keeps the angle
// `kept`.
double CourseAngleOf(double c, double kept) {
  if (c >= 0 && c < 90) return -c;
  if (c >= 90 && c < 180) return c - 180.0;
  if (c >= 180 && c < 270) return c - 180.0;
  if (c >= 270 && c < 360) return 360.0 - c;
  return kept;
}

// A computed latitude (degrees) this close to a limit is on it: far below the 0.1' printed, far
// above the rounding of the sum that gives it. An arrival typed to reach a limit exactly (85
// degrees, a pole, a degree from the start) is taken there, not either side of it by that rounding.
constexpr double kOnLimit = 1E-9;
bool OnLimit(double lat, double limit) { return std::fabs(std::fabs(lat) - limit) <= kOnLimit; }

// The course angle of the typed course `c` (degrees true) into `angle`.
void TypedCourseAngle(double c, CourseAngle &angle) {
  angle.deg = CourseAngleOf(c, angle.deg);
  angle.rad = Rad(angle.deg);
}

// The difference of latitude run on the typed course `c` (degrees true, its course angle
// `angle`) for `line`'s distance, and the latitude it reaches: into `line`.
void ArrivalLatitude(double c, const CourseAngle &angle, RouteLine &line) {
  line.dLat = std::cos(angle.rad) * line.distance / 60.0;
  if (c > 90 && c < 270) line.dLat = -line.dLat;
  line.destLat = line.startLat + line.dLat;
}

// Whether the sailing can reach the latitude `destLat` (degrees) on the typed course `c`: false,
// after the message, when it cannot. An arrival within kOnLimit of a pole is on it, within
// kOnLimit of 85 degrees is on that.
bool LatitudeReachable(Sailing sailing, double c, double destLat, Printout &out) {
  const bool meridian = c == 0 || c == 180;
  const bool atPole = OnLimit(destLat, 90);
  if (sailing == Sailing::MidLat && std::fabs(destLat) >= 85 - kOnLimit) {
    out.Message(kMsgMidLatTooHigh);
    return false;
  }
  if (sailing != Sailing::MidLat && meridian && !atPole && std::fabs(destLat) > 90) {
    out.Cls();
    out.Message(kMsgCrossesPole);
    return false;
  }
  // Off the meridian a rhumb line winds round the pole without end: it reaches the pole at no
  // longitude.
  if (!meridian && (atPole || std::fabs(destLat) > 90)) {
    out.Message(kMsgTooFar);
    return false;
  }
  return true;
}

// Mid-latitude sailing: the mid-latitude (the one chosen for a CLS SAPS plot, `chosenMidLat`,
// when chosen) and the difference of longitude into `w`. False, after the message, when the
// chosen mid-latitude's sheet does not hold the run.
bool MidLatDLon(const SailingsInputs &in, double chosenMidLat, const RouteLine &line,
                RhumbWorking &w, Printout &out) {
  w.midLat = (line.startLat + line.destLat) / 2.0;
  if (in.chosenMidLat) {
    if (std::fabs(line.startLat - line.destLat) > 1 + kOnLimit) {
      out.Message(kMsgSAPSL2);
      out.Cls();
      return false;
    }
    w.midLat = chosenMidLat;
  }
  w.dLon = std::sin(w.typedCourseAngle.rad) * line.distance / std::cos(Rad(w.midLat)) / 60.0;
  if (in.chosenMidLat && std::fabs(w.dLon) > 1) {
    out.Message(kMsgSAPSLo2);
    out.Cls();
    return false;
  }
  return true;
}

// Mercator sailing by `sailing`: the meridional parts into `parts` and the difference of
// longitude into `w`; due east or west by parallel sailing.
void MercatorDLon(Sailing sailing, const RouteLine &line, RhumbWorking &w,
                  MeridionalPartsOf &parts) {
  const CourseAngle &angle = w.typedCourseAngle;
  if (std::fabs(angle.deg) != 90) {
    parts = MeridionalParts(sailing, line.startLat, line.destLat);
    // Along the meridian no difference of longitude, onto a pole (whose parts are unbounded)
    // too.
    const double tanC = std::tan(angle.rad);
    w.dLon = tanC == 0 ? tanC : tanC * parts.difference / 60.0;
  } else {
    w.dLon = std::sin(angle.rad) * line.distance / std::cos(Rad(line.startLat)) / 60.0;
  }
}

// The accurate rhumb line on the typed course: its course, the latitude reached (the pole it is
// on when `atPole`) into `line`, the isometric working and the difference of longitude into `w`.
void AccurateRhumbRun(const SailingsInputs &in, bool atPole, RouteLine &line, RhumbWorking &w) {
  line.course = Val(in.course);
  const double tc = Rad(line.course);
  const double d = Rad(line.distance / 60.0);
  const double phi1 = Rad(line.startLat);
  const double phi = phi1 + d * std::cos(tc);
  IsometricLeg(w, line.dLat, phi1, phi);
  // A run ending exactly on the south pole has no isometric latitude there; along the meridian
  // the difference of longitude is 0.
  if (!std::isfinite(w.dIsoLat) || !std::isfinite(w.isoRatio) || w.isoRatio == 0)
    w.dLon = 0;
  else
    w.dLon = Deg(-d * std::sin(tc) / w.isoRatio);
  line.destLat = atPole ? std::copysign(90.0, line.destLat) : Deg(phi);
}

// The difference of longitude of the run by the selected rhumb-line sailing. False, after the
// message, when the sailing cannot work it.
bool DLonBySailing(const SailingsInputs &in, double chosenMidLat, bool atPole, RouteLine &line,
                   RhumbWorking &w, MeridionalPartsOf &parts, Printout &out) {
  switch (in.sailing) {
    case Sailing::MidLat: return MidLatDLon(in, chosenMidLat, line, w, out);
    case Sailing::MercatorE:
    case Sailing::MercatorS: MercatorDLon(in.sailing, line, w, parts); return true;
    case Sailing::AccurateRhumb: AccurateRhumbRun(in, atPole, line, w); return true;
    case Sailing::GreatCircle: return false;
  }
  return false;
}

// The longitude reached from `startLon` across the difference of longitude `dLon` (degrees):
// whole turns off (exactly as subtracting 360 until below 360), then across 180.
double LongitudeReached(double startLon, double dLon) {
  double lo2 = startLon + dLon;
  if (lo2 >= 360 || lo2 <= -360) lo2 = std::fmod(lo2, 360.0) + 0.0;
  if (std::fabs(lo2) > 180) lo2 = -Sgn(lo2) * (360.0 - std::fabs(lo2));
  return lo2;
}

// The destination from `line`'s start along the typed course for `line`'s distance, by the
// selected rhumb-line sailing (at `chosenMidLat`, degrees, when a mid-latitude is chosen): into
// `line`, `w` and, by Mercator sailing, `parts`. False, after the message, when the sailing
// cannot reach it.
bool AlongRhumbLine(const SailingsInputs &in, double chosenMidLat, RouteLine &line, RhumbWorking &w,
                    MeridionalPartsOf &parts, Printout &out) {
  const double c = Val(in.course);
  TypedCourseAngle(c, w.typedCourseAngle);
  ArrivalLatitude(c, w.typedCourseAngle, line);
  if (!LatitudeReachable(in.sailing, c, line.destLat, out)) return false;
  const bool atPole = OnLimit(line.destLat, 90);
  if (atPole) line.destLat = std::copysign(90.0, line.destLat);
  if (!DLonBySailing(in, chosenMidLat, atPole, line, w, parts, out)) return false;
  line.destLon = LongitudeReached(line.startLon, w.dLon);
  return true;
}

std::optional<Input> Destination(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (const std::optional<Input> refused = ElapsedTime(in, s.Run, out)) return refused;
  if (const std::optional<Input> refused = DistanceRun(in, s.Run, s.Line.distance, out))
    return refused;
  if (!AlongRhumbLine(in, s.ChosenMidLat, s.Line, s.Rhumb, s.Meridional, out)) return std::nullopt;
  detail::ShowDestination(in, s, out);
  return std::nullopt;
}

void CourseAndDistance(const SailingsInputs &in, SailingsState &s, Printout &out) {
  RhumbCourseDistance(in, s, out);
  if (s.SamePositions) return;
  s.Line.course = numtext::RoundHalfUp(s.Line.course, 1);
  detail::ShowCD(in, WorkedRoute::RhumbLine, s, out);
}

std::optional<Input> SetAndDrift(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (const std::optional<Input> refused = ElapsedTime(in, s.Run, out)) return refused;
  RhumbCourseDistance(in, s, out);
  if (s.SamePositions) return std::nullopt;
  const double hours = s.Run.elapsedMin / 60.0;
  if (s.Run.elapsedMin != 0) s.SetDrift.drift = std::fabs(s.Rhumb.distance / hours);
  if (!s.MidLatRefused) SettleSD(s.Rhumb.distance, s.Line);
  if (DisplaySD(in, s.MidLatRefused, s.Line, s.Run, s.SetDrift.drift, s.DriftFromFix, s.Meridional,
                out))
    s.PrintedLine = {s.Line, WorkedRhumbAngle(in, s.Rhumb)};
  if (!in.driftFromPriorFix) return std::nullopt;

  // The leg from the prior fix to the fix, by the selected sailing.
  RouteLine &leg = s.FixLeg.emplace(s.Line);
  leg.startLat = s.PriorFix.lat;
  leg.startLon = s.PriorFix.lon;
  RhumbCourseDistance(in, s, leg, out);
  if (s.SamePositions || s.MidLatRefused) return std::nullopt;
  SettleSD(s.Rhumb.distance, leg);
  if (s.Run.elapsedMin != 0) {
    s.SetDrift.speedMadeGood = leg.distance / hours;
    s.SetDrift.speedMadeGood = numtext::RoundHalfUp(s.SetDrift.speedMadeGood, 1);
  }
  DisplayCMGSMG(leg, s.Run, s.SetDrift.speedMadeGood, out);
  return std::nullopt;
}

}  // namespace

namespace {
// Mid-latitude sailing between `line`'s ends: the mid-latitude (`chosenMidLat` when one is
// chosen for a CLS SAPS plot) and the course angle into `w`. True, after the message, when the
// chosen mid-latitude's sheet does not hold the route.
bool MidLatCourseAngle(const SailingsInputs &in, double chosenMidLat, const RouteLine &line,
                       RhumbWorking &w, Printout &out) {
  bool refused = false;
  w.midLat = (line.startLat + line.destLat) / 2.0;
  if (in.chosenMidLat) {
    w.midLat = chosenMidLat;
    refused = TestML(in, line, chosenMidLat, out);
  }
  CourseAngle &angle = w.midLatAngle;
  if (line.dLat == 0)
    angle.rad = kPi / 2.0;
  else
    angle.rad = std::fabs(std::atan(w.dLon * 60.0 * std::cos(Rad(w.midLat)) / (line.dLat * 60.0)));
  angle.deg = Deg(angle.rad);
  return refused;
}

// Mercator sailing by `sailing` between `line`'s ends: the meridional parts into `parts` and
// the course angle into `w`.
void MercatorCourseAngle(Sailing sailing, const RouteLine &line, RhumbWorking &w,
                         MeridionalPartsOf &parts) {
  CourseAngle &angle = w.mercatorAngle;
  parts = MeridionalParts(sailing, line.startLat, line.destLat);
  if (parts.difference == 0)
    angle.rad = kPi / 2.0;
  else
    angle.rad = std::atan(w.dLon * 60.0 / parts.difference);
  angle.deg = Deg(angle.rad);
}

// The accurate rhumb line between `line`'s ends: the isometric working, the distance as worked
// and the course angle into `w`.
void AccurateCourseAngle(const RouteLine &line, RhumbWorking &w) {
  CourseAngle &angle = w.accurateAngle;
  IsometricLeg(w, line.dLat, Rad(line.startLat), Rad(line.destLat));
  w.distance = std::sqrt(w.isoRatio * w.isoRatio * w.dLon * w.dLon + line.dLat * line.dLat);
  const double tc = HalfAngleCourse(w);
  angle.rad = tc;
  angle.deg = Deg(tc);
  if (w.dLon == 0 && line.destLat > line.startLat) angle.deg = 0;
}

// The course angle between `line`'s ends by the selected rhumb-line sailing, in the field of
// `w` that sailing works; none by great-circle sailing. `refused` is set, after the message,
// when the chosen mid-latitude's sheet does not hold the route.
const CourseAngle *CourseAngleBySailing(const SailingsInputs &in, double chosenMidLat,
                                        const RouteLine &line, RhumbWorking &w,
                                        MeridionalPartsOf &parts, bool &refused, Printout &out) {
  switch (in.sailing) {
    case Sailing::MidLat:
      refused = MidLatCourseAngle(in, chosenMidLat, line, w, out);
      return &w.midLatAngle;
    case Sailing::MercatorE:
    case Sailing::MercatorS:
      MercatorCourseAngle(in.sailing, line, w, parts);
      return &w.mercatorAngle;
    case Sailing::AccurateRhumb: AccurateCourseAngle(line, w); return &w.accurateAngle;
    case Sailing::GreatCircle: return nullptr;
  }
  return nullptr;
}

// The true course (degrees, below 360) from the course angle `angleDeg` by the directions of the
// difference of longitude `dLon` and of latitude `dLat`; the accurate rhumb line's angle is
// measured from north.
double CourseFromAngle(double angleDeg, double dLon, double dLat, bool accurate) {
  const double a = std::fabs(angleDeg);
  double course;
  if (dLon < 0)
    course = (dLat >= 0 || accurate) ? a : 180.0 - a;
  else
    course = (dLat >= 0 || accurate) ? 360.0 - a : 180.0 + a;
  if (course >= 360) course -= 360.0;
  return course;
}

// The distance between `line`'s ends as worked (signed, into `w`) and its size (into `line`), from
// the course angle `angle`; along a parallel by parallel sailing.
void WorkedDistance(bool accurate, const CourseAngle &angle, RouteLine &line, RhumbWorking &w) {
  if (!accurate) w.distance = line.dLat / std::cos(angle.rad);
  if (line.startLat == line.destLat)
    w.distance = std::cos(Rad(line.startLat)) * w.dLon;  // parallel sailing
  w.distance *= 60.0;
  line.distance = std::fabs(w.distance);
}

// The course and distance from `line`'s start to its destination by the selected rhumb-line
// sailing (at `chosenMidLat`, degrees, when a mid-latitude is chosen): into `line`, `w` and, by
// Mercator sailing, `parts`. True, after the message, when the chosen mid-latitude's sheet does
// not hold the route; the course and distance are worked all the same.
bool RhumbLineBetween(const SailingsInputs &in, double chosenMidLat, RouteLine &line,
                      RhumbWorking &w, MeridionalPartsOf &parts, Printout &out) {
  line.dLat = line.destLat - line.startLat;
  w.dLon = ReducedDLo(line.startLon, line.destLon);
  bool refused = false;
  const CourseAngle *angle = CourseAngleBySailing(in, chosenMidLat, line, w, parts, refused, out);
  if (!angle) return refused;
  const bool accurate = in.sailing == Sailing::AccurateRhumb;
  line.course = CourseFromAngle(angle->deg, w.dLon, line.dLat, accurate);
  WorkedDistance(accurate, *angle, line, w);
  return refused;
}
}  // namespace

void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, RouteLine &line,
                         Printout &out) {
  if (s.MidLatRefused) return;
  if (line.startLat == line.destLat && SameMeridian(line.startLon, line.destLon)) {
    out.Message(kMsgSamePositions);
    s.SamePositions = true;
    return;
  }
  if (RhumbLineBetween(in, s.ChosenMidLat, line, s.Rhumb, s.Meridional, out))
    s.MidLatRefused = true;
}

void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, Printout &out) {
  RhumbCourseDistance(in, s, s.Line, out);
}

std::optional<Input> RhumbLineSailing(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (in.rhumbDestination) return Destination(in, s, out);
  if (in.rhumbCourseDistance)
    CourseAndDistance(in, s, out);
  else if (in.setAndDrift)
    return SetAndDrift(in, s, out);
  return std::nullopt;
}

namespace {
// True course from the prior fix to a position by the accurate rhumb line, 0 < course <= 360,
// with the working of the line left in `line` and `w`.
double CourseFromPriorFix(const Fix &priorFix, RouteLine &line, RhumbWorking &w, double l,
                          double lo) {
  line.dLat = l - priorFix.lat;
  w.dLon = ReducedDLo(priorFix.lon, lo);
  IsometricLeg(w, line.dLat, Rad(priorFix.lat), Rad(l));
  const double tc = HalfAngleCourse(w);
  w.accurateAngle.rad = tc;
  w.accurateAngle.deg = Deg(tc);
  const double a = std::fabs(w.accurateAngle.deg);
  line.course = w.dLon < 0 ? a : 360.0 - a;
  return line.course;
}
}  // namespace

DriftAngleResult DriftAngle(const Fix &priorFix, RouteLine &line, RhumbWorking &w) {
  DriftAngleResult r;
  r.courseFromFix = CourseFromPriorFix(priorFix, line, w, line.destLat, line.destLon);
  r.courseFromDR = CourseFromPriorFix(priorFix, line, w, line.startLat, line.startLon);
  double d = std::fabs(r.courseFromFix - r.courseFromDR);
  if (d > 180) {
    d = 360.0 - d;
    r.acrossNorth = true;
  }
  r.angle = numtext::RoundHalfUp(d);
  return r;
}

}  // namespace sailings
