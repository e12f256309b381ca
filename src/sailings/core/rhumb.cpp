// Rhumb-line sailing: course and distance between two positions, the destination from a course
// and a distance, set and drift with the course and speed made good, and the drift angle.
#include <cmath>

#include "sailings/core/detail.h"
#include "sailings/core/sailings.h"

namespace sailings {

namespace detail {

bool ElapsedTime(const SailingsInputs &in, SailingsState &s, Printout &out) {
  s.Run.clockStartMin = WholeNumber(ClockMinutes(in.clockStart));
  s.Run.clockEndMin = WholeNumber(ClockMinutes(in.clockEnd));
  s.Run.elapsedMin = s.Run.clockEndMin - s.Run.clockStartMin;
  s.Run.hours = static_cast<int>(Int(s.Run.elapsedMin / 60.0));
  s.Run.minutes = s.Run.elapsedMin - 60 * s.Run.hours;
  if (s.Run.elapsedMin < 0) {
    out.Message(kMsgTimeOrder);
    return false;
  }
  if (s.Run.elapsedMin == 0)
    s.Run.elapsedMin = WholeNumber(Val(in.runHours) * 60.0 + Val(in.runMinutes));
  return true;
}

bool DistanceRun(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (Val(in.logStart) > Val(in.logEnd)) {
    out.Message(kMsgLogOrder);
    return false;
  }
  s.Distance = Val(in.logEnd) - Val(in.logStart);
  if (in.logStart.empty() && in.logEnd.empty()) s.Distance = Val(in.distance);
  if (s.Distance == 0) s.Distance = Val(in.speed) * s.Run.elapsedMin / 60.0;
  return true;
}

}  // namespace detail

using namespace detail;

namespace {

// Difference of longitude Lo2 - Lo1 brought within +-180 (west positive); exactly 180 keeps its
// sign.
double ReducedDLo(double lo1, double lo2) {
  double d = lo2 - lo1;
  if (std::fabs(d) > 180.0) d = -Sgn(d) * (360.0 - std::fabs(d));
  return d;
}

// Difference of isometric latitude between two latitudes (radians), and the ratio q of the
// difference of latitude to it (cos phi1 along a parallel).
void IsometricLeg(SailingsState &s, double phi1, double phi2) {
  s.DPhi = numtext::MeridionalDifference(phi1, phi2);
  if (std::fabs(s.LatDiff) < std::sqrt(1E-15))
    s.Q = std::cos(phi1);
  else
    s.Q = Rad(s.LatDiff) / s.DPhi;
}

// The angle of the vector (DPhi, dLambda) from north, -Pi..Pi, in the half-angle form that needs
// no division by zero for a route along a meridian (Pi for a route due south).
double HalfAngleCourse(const SailingsState &s) {
  const double dl = Rad(s.DLo);
  return 2.0 * std::atan((std::sqrt(dl * dl + s.DPhi * s.DPhi) - s.DPhi) / Rad(s.DLo + kTiny));
}

// The course angle of a true course for the destination: from the nearer meridian, negative for
// a course with an easterly component.
void CourseAngleOf(double c, SailingsState &s) {
  if (c >= 0 && c < 90)
    s.CourseAngle = -c;
  else if (c >= 90 && c < 180)
    s.CourseAngle = c - 180.0;
  else if (c >= 180 && c < 270)
    s.CourseAngle = c - 180.0;
  else if (c >= 270 && c < 360)
    s.CourseAngle = 360.0 - c;
}

void Destination(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!ElapsedTime(in, s, out) || !DistanceRun(in, s, out)) return;

  const double c = Val(in.course);
  CourseAngleOf(c, s);

  s.LatDiff = std::cos(Rad(s.CourseAngle)) * s.Distance / 60.0;
  if (c > 90 && c < 270) s.LatDiff = -s.LatDiff;
  s.L2 = s.L1 + s.LatDiff;

  const bool meridian = c == 0 || c == 180;
  if (in.sailing == Sailing::MidLat && std::fabs(s.L2) >= 85) {
    out.Message(kMsgMidLatTooHigh);
    return;
  }
  if (in.sailing != Sailing::MidLat && meridian && std::fabs(s.L2) > 90) {
    out.Cls();
    out.Message(kMsgCrossesPole);
    return;
  }
  if (!meridian && std::fabs(s.L2) > 90) {
    out.Message(kMsgTooFar);
    return;
  }

  switch (in.sailing) {
    case Sailing::MidLat:
      s.Lm = (s.L1 + s.L2) / 2.0;
      if (in.chosenMidLat) {
        if (std::fabs(s.L1 - s.L2) > 1) {
          out.Message(kMsgSAPSL2);
          out.Cls();
          return;
        }
        s.Lm = s.LmSAPS;
      }
      s.DLo = std::sin(Rad(s.CourseAngle)) * s.Distance / std::cos(Rad(s.Lm)) / 60.0;
      if (in.chosenMidLat && std::fabs(s.DLo) > 1) {
        out.Message(kMsgSAPSLo2);
        out.Cls();
        return;
      }
      break;
    case Sailing::MercatorE:
    case Sailing::MercatorS:
      if (std::fabs(s.CourseAngle) != 90) {
        MeridionalParts(in, s);
        s.DLo = std::tan(Rad(s.CourseAngle)) * s.Meridional.difference / 60.0;
      } else {
        // Due east or west: parallel sailing.
        s.DLo = std::sin(Rad(s.CourseAngle)) * s.Distance / std::cos(Rad(s.L1)) / 60.0;
      }
      break;
    case Sailing::AccurateRhumb: {
      s.Course = Val(in.course);
      const double tc = Rad(s.Course);
      const double d = Rad(s.Distance / 60.0);
      const double phi1 = Rad(s.L1);
      const double phi = phi1 + d * std::cos(tc);
      IsometricLeg(s, phi1, phi);
      // A run ending exactly on the south pole has no isometric latitude there; along the
      // meridian the difference of longitude is 0.
      if (!std::isfinite(s.DPhi) || !std::isfinite(s.Q) || s.Q == 0)
        s.DLo = 0;
      else
        s.DLo = Deg(-d * std::sin(tc) / s.Q);
      s.L2 = Deg(phi);
      break;
    }
    case Sailing::GreatCircle: return;
  }

  s.Lo2 = s.Lo1 + s.DLo;
  // Whole turns off (exactly as subtracting 360 until below 360), then across 180.
  if (s.Lo2 >= 360 || s.Lo2 <= -360) s.Lo2 = std::fmod(s.Lo2, 360.0) + 0.0;
  if (std::fabs(s.Lo2) > 180) s.Lo2 = -Sgn(s.Lo2) * (360.0 - std::fabs(s.Lo2));
  DisplayDestination(in, s, out);
}

void CourseAndDistance(const SailingsInputs &in, SailingsState &s, Printout &out) {
  RhumbCourseDistance(in, s, out);
  if (s.FlagSamePos) return;
  s.Course = numtext::RoundHalfUp(s.Course, 1);
  DisplayCD(in, s, out);
}

void SetAndDrift(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (!ElapsedTime(in, s, out)) return;
  RhumbCourseDistance(in, s, out);
  if (s.FlagSamePos) return;
  if (s.Run.elapsedMin != 0) s.SetDrift.drift = std::fabs(s.Distance / (s.Run.elapsedMin / 60.0));
  DisplaySD(in, s, out);
  if (!in.driftFromPriorFix) return;

  // The leg from the prior fix to the fix, by the selected sailing.
  s.L1 = s.PriorFixL;
  s.Lo1 = s.PriorFixLo;
  RhumbCourseDistance(in, s, out);
  if (s.FlagSamePos || s.FlagML) return;
  s.Distance = std::fabs(numtext::RoundHalfUp(s.Distance, 1));
  if (s.Run.elapsedMin != 0) {
    s.SetDrift.speedMadeGood = s.Distance / (s.Run.elapsedMin / 60.0);
    s.SetDrift.speedMadeGood = numtext::RoundHalfUp(s.SetDrift.speedMadeGood, 1);
  }
  DisplayCMGSMG(in, s, out);
}

}  // namespace

void RhumbCourseDistance(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (s.FlagML) return;
  if (s.L1 == s.L2 && SameMeridian(s.Lo1, s.Lo2)) {
    out.Message(kMsgSamePositions);
    s.FlagSamePos = true;
    return;
  }
  s.LatDiff = s.L2 - s.L1;
  s.DLo = ReducedDLo(s.Lo1, s.Lo2);

  const bool accurate = in.sailing == Sailing::AccurateRhumb;
  switch (in.sailing) {
    case Sailing::MidLat:
      s.Lm = (s.L1 + s.L2) / 2.0;
      if (in.chosenMidLat) {
        s.Lm = s.LmSAPS;
        TestML(in, s, out);
      }
      if (s.LatDiff == 0)
        s.CourseAngle = kPi / 2.0;
      else
        s.CourseAngle =
            std::fabs(std::atan(s.DLo * 60.0 * std::cos(Rad(s.Lm)) / (s.LatDiff * 60.0)));
      s.CourseAngleDeg = Deg(s.CourseAngle);
      break;
    case Sailing::MercatorE:
    case Sailing::MercatorS:
      MeridionalParts(in, s);
      if (s.Meridional.difference == 0)
        s.CourseAngle = kPi / 2.0;
      else
        s.CourseAngle = std::atan(s.DLo * 60.0 / s.Meridional.difference);
      s.CourseAngleDeg = Deg(s.CourseAngle);
      break;
    case Sailing::AccurateRhumb: {
      IsometricLeg(s, Rad(s.L1), Rad(s.L2));
      s.Distance = std::sqrt(s.Q * s.Q * s.DLo * s.DLo + s.LatDiff * s.LatDiff);
      const double tc = HalfAngleCourse(s);
      s.CourseAngle = tc;
      s.CourseAngleDeg = Deg(tc);
      if (s.DLo == 0 && s.L2 > s.L1) s.CourseAngleDeg = 0;
      break;
    }
    case Sailing::GreatCircle: return;
  }

  const double a = std::fabs(s.CourseAngleDeg);
  if (s.DLo < 0)
    s.Course = (s.LatDiff >= 0 || accurate) ? a : 180.0 - a;
  else
    s.Course = (s.LatDiff >= 0 || accurate) ? 360.0 - a : 180.0 + a;
  if (s.Course >= 360) s.Course -= 360.0;

  if (!accurate) s.Distance = s.LatDiff / std::cos(s.CourseAngle);
  if (s.L1 == s.L2) s.Distance = std::cos(Rad(s.L1)) * s.DLo;  // parallel sailing
  s.Distance *= 60.0;
}

void RhumbLineSailing(const SailingsInputs &in, SailingsState &s, Printout &out) {
  if (in.rhumbDestination)
    Destination(in, s, out);
  else if (in.rhumbCourseDistance)
    CourseAndDistance(in, s, out);
  else if (in.setAndDrift)
    SetAndDrift(in, s, out);
}

namespace {
// True course from the prior fix to a position by the accurate rhumb line, 0 < course <= 360.
double CourseFromPriorFix(SailingsState &s, double l, double lo) {
  s.LatDiff = l - s.PriorFixL;
  s.DLo = ReducedDLo(s.PriorFixLo, lo);
  IsometricLeg(s, Rad(s.PriorFixL), Rad(l));
  const double tc = HalfAngleCourse(s);
  s.CourseAngle = tc;
  s.CourseAngleDeg = Deg(tc);
  const double a = std::fabs(s.CourseAngleDeg);
  s.Course = s.DLo < 0 ? a : 360.0 - a;
  return s.Course;
}
}  // namespace

void DriftAngle(SailingsState &s) {
  s.DriftFromFix.courseFromFix = CourseFromPriorFix(s, s.L2, s.Lo2);
  s.DriftFromFix.courseFromDR = CourseFromPriorFix(s, s.L1, s.Lo1);
  double d = std::fabs(s.DriftFromFix.courseFromFix - s.DriftFromFix.courseFromDR);
  s.DriftFromFix.acrossNorth = false;
  if (d > 180) {
    d = 360.0 - d;
    s.DriftFromFix.acrossNorth = true;
  }
  s.DriftFromFix.angle = numtext::RoundHalfUp(d);
}

}  // namespace sailings
