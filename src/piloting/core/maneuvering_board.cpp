#include "piloting/core/maneuvering_board.h"

#include <algorithm>
#include <cmath>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "numtext/run_inputs.h"
#include "piloting/core/direction.h"

namespace piloting {

namespace {

using numtext::ArcCos;
using numtext::ArcSin;
using numtext::Deg;
using numtext::Format;
using numtext::FormatSingle;
using numtext::Int;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::kTiny;
using numtext::Rad;

constexpr int kFirstLineTop = 5080;     // the results of the CPA and wind calculations
constexpr int kAfterClosureTop = 5280;  // the line below "No further closure between vessels."
constexpr int kInterceptTop = 5040;

const std::string kDeg = numtext::kDegree;

// A speed along the line of sight below this fraction of the contact's speed is the rounding
// residue of a course square to it (a course typed to the tenth of a degree is never nearer
// square than cos 89.9 = 0.0017 unless it is square).
constexpr double kSquareResidue = 1e-12;

// Direction table of the board: beta (0 to 90 degrees) placed by the signs of the components.
double DirectionFromBeta(double beta, double e, double n) {
  if (n >= 0) return e >= 0 ? 90 - beta : 270 + beta;
  return e >= 0 ? 90 + beta : 270 - beta;
}

// Into 0 <= H < 24: a clock hour of the day.
double HourOfDay(double h) { return h - 24 * std::floor(h / 24); }

}  // namespace

QuadrantSplitResult QuadrantSplit(double c) {
  if (c < 0 || c >= 360) c -= 360 * std::floor(c / 360);
  if (c < 90) return {c, 1, 1};
  if (c < 180) return {180 - c, 1, -1};
  if (c < 270) return {c - 180, -1, -1};
  return {360 - c, -1, 1};
}

double DirectionFromComponents(double e, double n) {
  const double beta = Deg(std::atan(std::fabs(n) / (std::fabs(e) + kTiny)));
  return DirectionFromBeta(beta, e, n);
}

// Single-precision step: the minutes of the day are returned as a single (whole minutes up to
// 5999 are exact in it; a decimal typed into the box rounds at the 7th digit).
float ClockBoxMinutes(const std::string &text) {
  return static_cast<float>(numtext::ClockMinutes(text));
}

// ---- Boxes left empty -------------------------------------------------------------------------

std::optional<MoBoardAsk> BlankMoBoardInput(MoBoardProblem problem, const MoBoardTexts &t) {
  using B = MoBoardBox;
  using numtext::Val;
  // A direction is needed beside a quantity that is not 0 along it.
  const auto needed = [](const std::string &direction, const std::string &along) {
    return direction.empty() && Val(along) != 0;
  };
  switch (problem) {
    case MoBoardProblem::CpaA:
      // The observations' clock times as a run's: one typed alone asks for the other.
      if (const std::optional<numtext::RunPart> lone =
              numtext::LoneClockTime({.clockStart = t.Time1, .clockEnd = t.Time2}))
        return MoBoardAsk{*lone == numtext::RunPart::ClockStart ? B::Time1 : B::Time2,
                          numtext::kEnterClockTimesMessage};
      if (t.Bearing1.empty()) return MoBoardAsk{B::Bearing1, numtext::kEnterBearingsMessage};
      if (t.Bearing2.empty()) return MoBoardAsk{B::Bearing2, numtext::kEnterBearingsMessage};
      return std::nullopt;
    case MoBoardProblem::CpaB:
    case MoBoardProblem::Intercept:
      if (problem == MoBoardProblem::CpaB && needed(t.Course1, t.Speed1))
        return MoBoardAsk{B::Course1, kBoardEnterCourse1Message};
      if (needed(t.Course2, t.Speed2)) return MoBoardAsk{B::Course2, kBoardEnterCourse2Message};
      if (needed(t.Bearing, t.Range)) return MoBoardAsk{B::Bearing, kBoardEnterBearingMessage};
      return std::nullopt;
    case MoBoardProblem::TrueWind:
    case MoBoardProblem::ApparentWind:
      if (needed(t.WindDir, t.WindSpeed)) return MoBoardAsk{B::WindDir, kBoardEnterWindDirMessage};
      return std::nullopt;
  }
  return std::nullopt;
}

// ---- CPA from two range-and-bearing observations ------------------------------------------

namespace {

// The direction of relative movement from the relative run (dX, dY) of length D: the angle a
// from the meridian, DRM, and the signs of its east and north parts.
struct RelativeMovement {
  double a, drm;
  int eR, nR;
};

RelativeMovement DirectionOfRelativeMovement(double dX, double dY, double D) {
  // DRM. A relative movement due east or west (dY = 0) gives a = 90; with no movement, a = 0.
  const double a = D > 0 ? std::fabs(Deg(std::atan(dX / dY))) : 0.0;
  double drm;
  int eR, nR;
  if (dX >= 0 && dY >= 0)
    drm = a, eR = 1, nR = 1;
  else if (dX >= 0)
    drm = 180 - a, eR = 1, nR = -1;
  else if (dY < 0)
    drm = a - 180, eR = -1, nR = -1;
  else
    drm = 360 - a, eR = -1, nR = 1;
  if (drm > 360) drm -= 360;
  if (drm < 0) drm += 360;
  return {a, drm, eR, nR};
}

// Time to CPA: the distance along the relative track from the second observation to the
// CPA, by the law of sines; the arc sine is taken at its bounds when rounding carries s to
// or beyond +-1 (the second observation at the CPA itself). Ahead of the second observation
// the time counts positive; when the contact is already drawing away it counts negative.
float TimeToCpa(const CpaTypeAInput &in, double X2, double Y2, double dX, double dY, double D,
                float elapsed) {
  float t = 0.0f;
  if (D > 0) {
    double s = in.R1 * std::sin(std::fabs(in.B1 - in.B2) * kRadPerDeg) / D;
    double A;
    if (s >= 1)
      A = kPi / 2;
    else if (s <= -1)
      A = -kPi / 2;
    else
      A = ArcSin(s);
    if (A < 0) A += 2 * kPi;
    const double d = std::fabs(in.R2 * std::sin(kPi / 2 - A));
    // Single-precision step: the time to the CPA, in minutes, is rounded to a single.
    t = static_cast<float>(elapsed * d / D);
    if (X2 * dX + Y2 * dY > 0) t = -t;
  }
  return t;
}

// Clock time of the CPA, within the day, as hhmm.
// Single-precision step: the minutes of the day T2 + t, their hours K / 60 and the fraction of
// the hour times 60 are each formed in single precision; only then are the minutes rounded.
float ClockTimeOfCpa(float T2, float t) {
  const float K = T2 + t;
  const float K60 = K / 60.0f;
  double H = std::floor(K60);
  const float frac = (K60 - static_cast<float>(H)) * 60.0f;
  double M = numtext::RoundHalfUp(static_cast<double>(frac));
  numtext::CarrySixty(H, M, 0);
  H = HourOfDay(H);
  return static_cast<float>(H * 100 + M);
}

// The range still falls, or the contact passed through own ship's position between the
// observations (bearings exactly reciprocal): the CPA is yet to come or was passed.
bool RangeStillCloses(const CpaTypeAInput &in) {
  return !(in.R1 <= in.R2 && in.B1 != in.B2 + 180 && in.B1 != in.B2 - 180);
}

// The two observations as east and north offsets from own ship (nm), the relative run between
// them and its length D; two identical observations give no run.
struct RelativeRun {
  double X1, Y1, X2, Y2, dX, dY, D;
};

RelativeRun RunBetweenObservations(const CpaTypeAInput &in) {
  RelativeRun r;
  r.X1 = in.R1 * std::sin(in.B1 * kRadPerDeg), r.Y1 = in.R1 * std::cos(in.B1 * kRadPerDeg);
  r.X2 = in.R2 * std::sin(in.B2 * kRadPerDeg), r.Y2 = in.R2 * std::cos(in.B2 * kRadPerDeg);
  r.dX = r.X2 - r.X1, r.dY = r.Y2 - r.Y1;
  r.D = std::sqrt(r.dX * r.dX + r.dY * r.dY);
  return r;
}

// The CPA seen from own ship: its bearing (0 to 360) along the normal to the relative track, and
// its range J, signed by the side of the track own ship lies on.
struct CpaPoint {
  double bearing, J;
};

CpaPoint BearingAndRangeOfCpa(const CpaTypeAInput &in, const RelativeRun &r) {
  double phi = std::atan((r.Y2 - r.Y1) / ((r.X1 - r.X2) + kTiny));
  const double J = in.R2 * std::cos(phi - in.B2 * kRadPerDeg);
  if (J < 0) phi += kPi;
  double bearing = Deg(phi);
  if (bearing > 360) bearing -= 360;
  if (bearing < 0) bearing += 360;
  return {bearing, J};
}

// Single-precision step: the speed of relative movement, knots, is rounded to a single before
// it enters Vessel 2's components (and again after its rounding to tenths).
float SpeedOfRelativeMovement(double D, float elapsed) {
  return static_cast<float>(D / elapsed * 60);
}

// Vessel 2's course (0 to 360, to tenths) and speed (to tenths): the relative motion plus own
// ship's motion. With own ship stopped, the course is the DRM itself.
struct VesselMotion {
  double course, speed;
};

VesselMotion CourseAndSpeedOfVessel2(const CpaTypeAInput &in, const RelativeMovement &rm,
                                     float srm) {
  const QuadrantSplitResult v1 = QuadrantSplit(in.C1);
  const double E =
      rm.eR * srm * std::sin(rm.a * kRadPerDeg) + v1.east * in.S1 * std::sin(v1.L * kRadPerDeg);
  const double N =
      rm.nR * srm * std::cos(rm.a * kRadPerDeg) + v1.north * in.S1 * std::cos(v1.L * kRadPerDeg);
  double course = in.S1 == 0 ? rm.drm : DirectionFromComponents(E, N);
  const double speed = std::sqrt(E * E + N * N);
  if (course >= 360) course -= 360;
  if (course < 0) course += 360;
  return {numtext::RoundHalfUp(course, 1), numtext::RoundHalfUp(speed, 1)};
}

// The figures of the report, rounded as they are printed.
struct CpaFigures {
  double cpa, bearing, drm;
  // Single-precision step: the printed time and SRM are their tenths held as singles, shown by
  // their 7-digit form.
  float t, srm;
  float timeOfCPA;  // hhmm
  VesselMotion vessel2;
};

CpaFigures RoundedAsPrinted(const CpaPoint &cpa, const RelativeMovement &rm, float t, float srm,
                            float timeOfCPA, const VesselMotion &vessel2) {
  CpaFigures f;
  f.cpa = numtext::RoundHalfUp(std::fabs(cpa.J), 2);
  f.bearing = numtext::RoundHalfUp(cpa.bearing, 1);
  f.t = static_cast<float>(numtext::RoundHalfUp(t, 1));
  f.srm = static_cast<float>(numtext::RoundHalfUp(srm, 1));
  f.drm = numtext::RoundHalfUp(rm.drm, 1);
  f.timeOfCPA = timeOfCPA;
  f.vessel2 = vessel2;
  return f;
}

// The report's lines: the CPA, its bearing and clock time while the range still closes, then
// the DRM and SRM and Vessel 2's course and speed.
void PrintCpaTypeA(const CpaFigures &f, MoBoardReport &out) {
  if (out.ClosureFlag) {
    // A CPA that lay between the observations is already passed: it is told as passed, so long
    // before the second observation, never as a time to come that is negative.
    const std::string when = f.t < 0 ? " nm passed " + FormatSingle(-f.t, "0.0") + kCpaPassedTail
                                     : " nm in " + FormatSingle(f.t, "0.0") + " minutes";
    out.lines.push_back({kFirstLineTop, "CPA = " + Format(f.cpa, "0.00") + when});
    out.lines.push_back({{}, "Bearing at CPA = " + DirectionText(f.bearing, "000.0") + kDeg});
    out.lines.push_back({{}, "Time of CPA = " + FormatSingle(f.timeOfCPA, "0000")});
    out.lines.push_back({{}, "DRM = " + DirectionText(f.drm, "000.0") + kDeg});
  } else {
    out.lines.push_back({kAfterClosureTop, "DRM = " + DirectionText(f.drm, "000.0") + kDeg});
  }
  out.lines.push_back({{}, "SRM = " + FormatSingle(f.srm, "0.0") + " knots"});
  out.lines.push_back({{}, "Vessel 2 Course = " + DirectionText(f.vessel2.course, "000.0") + kDeg});
  out.lines.push_back({{}, "Vessel 2 Speed = " + Format(f.vessel2.speed, "0.0") + " knots"});
}

}  // namespace

MoBoardReport CpaTypeA(const CpaTypeAInput &in) {
  if (in.R1 == 0 || in.R2 == 0) throw numtext::ComputationFault("a range is zero");
  if (!(in.T2 > in.T1)) throw numtext::ComputationFault("Time2 is not later than Time1");
  MoBoardReport out;
  out.ClosureFlag = RangeStillCloses(in);
  if (!out.ClosureFlag) out.lines.push_back({kFirstLineTop, kNoClosureLine});

  const RelativeRun run = RunBetweenObservations(in);
  const CpaPoint cpa = BearingAndRangeOfCpa(in, run);
  const RelativeMovement rm = DirectionOfRelativeMovement(run.dX, run.dY, run.D);
  // Single-precision step: the elapsed minutes are the difference of two singles.
  const float elapsed = in.T2 - in.T1;
  const float srm = SpeedOfRelativeMovement(run.D, elapsed);
  const float t = TimeToCpa(in, run.X2, run.Y2, run.dX, run.dY, run.D, elapsed);
  const VesselMotion vessel2 = CourseAndSpeedOfVessel2(in, rm, srm);
  const float timeOfCPA = ClockTimeOfCpa(in.T2, t);

  PrintCpaTypeA(RoundedAsPrinted(cpa, rm, t, srm, timeOfCPA, vessel2), out);
  return out;
}

// ---- CPA from courses and speeds ------------------------------------------------------------

namespace {

// Vessel 2 seen from Vessel 1: its position now (north and east, nm) and its velocity relative to
// Vessel 1 (knots), Vessel 2's own less Vessel 1's.
struct RelativeMotion {
  double N0, E0, vN, vE;
};

RelativeMotion PositionAndRelativeVelocity(const CpaTypeBInput &in) {
  RelativeMotion m;
  m.N0 = in.R * std::cos(in.B * kRadPerDeg), m.E0 = in.R * std::sin(in.B * kRadPerDeg);
  m.vN = in.S2 * std::cos(in.C2 * kRadPerDeg) - in.S1 * std::cos(in.C1 * kRadPerDeg);
  m.vE = in.S2 * std::sin(in.C2 * kRadPerDeg) - in.S1 * std::sin(in.C1 * kRadPerDeg);
  return m;
}

// DRM (0 to 360): the direction of the relative velocity.
double DirectionOfRelativeVelocity(const RelativeMotion &m) {
  const double a = Deg(std::atan(m.vE / (m.vN + kTiny)));
  double drm = m.vN >= 0 ? a : a + 180;
  if (drm < 0) drm += 360;
  if (drm > 360) drm -= 360;
  return drm;
}

// SRM from the square V2 of the relative speed.
// Single-precision step: the SRM, rounded to tenths, is held as a single.
float SpeedOfRelativeVelocity(double V2) {
  return static_cast<float>(numtext::RoundHalfUp(std::sqrt(V2), 1));
}

// Where the relative track passes nearest own ship: the square of the CPA's range and the minutes
// to it (negative when it is passed), from the range R now, the product P of the position and the
// relative velocity, and V2.
struct CpaRangeAndTime {
  double cpa2;
  float t;
};

CpaRangeAndTime RangeAndTimeOfCpa(double R, double P, double V2) {
  CpaRangeAndTime c;
  const double Q = 2 * P;
  c.cpa2 = std::fabs(R * R - Q * Q / (4 * V2));
  // Single-precision step: the minutes to the CPA are rounded to a single, and the distances
  // each vessel runs to the CPA are formed from that single.
  c.t = static_cast<float>(-Q / (2 * V2) * 60);
  return c;
}

// The bearing of the CPA from Vessel 1 (0 to 360, to tenths), from where each vessel stands after
// t minutes: Vessel 2 from its position now along its course, Vessel 1 along its own.
double BearingAtCpa(const CpaTypeBInput &in, float t) {
  const double D1 = in.S1 * t / 60, D2 = in.S2 * t / 60;
  const QuadrantSplitResult qB = QuadrantSplit(in.B);
  const double E0s = qB.east * in.R * std::sin(qB.L * kRadPerDeg);
  const double N0s = qB.north * in.R * std::cos(qB.L * kRadPerDeg);
  const QuadrantSplitResult q1 = QuadrantSplit(in.C1);
  const double Ev = q1.east * D1 * std::sin(q1.L * kRadPerDeg),
               Nv = q1.north * D1 * std::cos(q1.L * kRadPerDeg);
  const QuadrantSplitResult q2 = QuadrantSplit(in.C2);
  const double Ec = q2.east * D2 * std::sin(q2.L * kRadPerDeg) + E0s;
  const double Nc = q2.north * D2 * std::cos(q2.L * kRadPerDeg) + N0s;
  return numtext::RoundHalfUp(DirectionFromComponents(Ec - Ev, Nc - Nv), 1);
}

// The report's lines: the CPA, to hundredths, and its bearing while the range still closes, then
// the DRM and SRM.
void PrintCpaTypeB(const CpaRangeAndTime &c, double brgCPA, double drm, float srm,
                   MoBoardReport &out) {
  // Single-precision step: the printed minutes are their tenths held as a single.
  const float t = static_cast<float>(numtext::RoundHalfUp(c.t, 1));
  const double cpa = numtext::RoundHalfUp(std::sqrt(c.cpa2), 2);
  if (out.ClosureFlag) {
    out.lines.push_back({kFirstLineTop, "CPA = " + Format(cpa, "0.00") + " nm in " +
                                            FormatSingle(t, "0.0") + " minutes"});
    out.lines.push_back({{}, "Bearing at CPA = " + DirectionText(brgCPA, "000.0") + kDeg});
    out.lines.push_back({{}, "DRM = " + DirectionText(drm, "000.0") + kDeg});
  } else {
    out.lines.push_back({kAfterClosureTop, "DRM = " + DirectionText(drm, "000.0") + kDeg});
  }
  out.lines.push_back({{}, "SRM = " + FormatSingle(srm, "0.0") + " knots"});
}

}  // namespace

MoBoardReport CpaTypeB(const CpaTypeBInput &in) {
  MoBoardReport out;
  const RelativeMotion m = PositionAndRelativeVelocity(in);
  // The range closes while P, the product of the position and the relative velocity, is negative.
  const double P = m.N0 * m.vN + m.E0 * m.vE;
  out.ClosureFlag = P < 0;
  if (!out.ClosureFlag) out.lines.push_back({kFirstLineTop, kNoClosureLine});
  const double V2 = m.vN * m.vN + m.vE * m.vE + kTiny;

  const double drm = DirectionOfRelativeVelocity(m);
  const float srm = SpeedOfRelativeVelocity(V2);
  const CpaRangeAndTime c = RangeAndTimeOfCpa(in.R, P, V2);
  const double brgCPA = BearingAtCpa(in, c.t);
  PrintCpaTypeB(c, brgCPA, drm, srm, out);
  return out;
}

// ---- Intercept course -----------------------------------------------------------------------

namespace {

// The times (hours, ascending) at which own ship, at speed S1 from the origin, can meet the
// contact: the positive roots of |R + V2 t| = S1 t, where R is the contact's position now and V2
// its velocity, that is (S2^2 - S1^2) t^2 + 2 (R.V2) t + R^2 = 0, with R.V2 = R u and u the
// contact's speed along the line of sight (positive opening). At equal speeds the square terms
// cancel and one meeting exists only while the contact closes (u < 0); a contact that opens the
// range, or runs square across the line of sight and so parallel to the only course that
// matches it, is never met. A discriminant that rounding has carried below zero at the tangent
// course counts as zero.
std::vector<double> MeetingHours(const InterceptInput &in) {
  // u from the angle between the contact's course and the bearing, reduced in degrees so that
  // a course square to the line of sight gives no closing at all, not the rounding residue of
  // the cosine of a right angle.
  double theta = std::fmod(in.C2 - in.B, 360.0);
  if (theta > 180) theta -= 360;
  if (theta < -180) theta += 360;
  double u = in.S2 * std::sin((90 - std::fabs(theta)) * kRadPerDeg);
  if (std::fabs(u) <= kSquareResidue * in.S2) u = 0;

  const double a = in.S2 * in.S2 - in.S1 * in.S1;
  const double b = 2 * in.R * u;
  const double c = in.R * in.R;
  std::vector<double> t;
  if (a == 0) {
    if (b < 0) t.push_back(-c / b);
    return t;
  }
  const double disc = std::max(0.0, b * b - 4 * a * c);
  // The root of the larger magnitude from q, the other from the product of the roots c / a.
  const double q = -(b + std::copysign(std::sqrt(disc), b)) / 2;
  if (q == 0) return t;  // no range and no closing: nothing to meet
  for (const double root : {q / a, c / q})
    if (root > 0 && std::isfinite(root)) t.push_back(root);
  std::sort(t.begin(), t.end());
  if (t.size() == 2 && t[0] == t[1]) t.pop_back();
  return t;
}

void PrintSolution(MoBoardReport &out, std::optional<int> top, float c, double T, double S1) {
  double H = Int(T);
  // Single-precision step: the minutes past the hour are rounded to a single, and the seconds
  // are the single's fraction times 60 formed in single precision before they are rounded; the
  // whole minutes stay a single. A time a hair below the hour can so round up to 60 minutes.
  float m = static_cast<float>((T - H) * 60);
  float s = static_cast<float>(
      numtext::RoundHalfUp(static_cast<double>((m - static_cast<float>(Int(m))) * 60.0f)));
  m = static_cast<float>(Int(m));
  // Seconds that round to 60 carry into the minutes; minutes that reach 60, by that carry or by
  // the single-precision rounding of a time a hair below the hour, carry into the hours.
  numtext::CarrySixty(m, s, 0);
  numtext::CarrySixty(H, m, 0);
  const double distance = numtext::RoundHalfUp(S1 * T, 1);
  out.lines.push_back({top, "Course to intercept   " + DirectionTextSingle(c, "000.0") + kDeg});
  out.lines.push_back({{},
                       "Time to intercept      " + numtext::PrintText(H) + "h" +
                           numtext::PrintTextSingle(m) + "m" + numtext::PrintTextSingle(s) + "s"});
  out.lines.push_back({{}, "Distance to intercept" + numtext::PrintText(distance) + "nm"});
}

}  // namespace

MoBoardReport InterceptCourse(const InterceptInput &in) {
  MoBoardReport out;
  const auto notPossible = [&out] {
    out.lines.push_back({kInterceptTop, kNoInterceptionLine});
    return out;
  };

  // Own ship without speed reaches nothing.
  if (in.S1 == 0) return notPossible();
  // Sine of the angle between the line of sight and the course to steer.
  // Single-precision step: the sine is rounded to a single, so a ratio that rounds to 1 in a
  // single counts as the tangent course; the angle A from it is a single too.
  const float x = static_cast<float>(in.S2 * std::sin((in.C2 - in.B) * kRadPerDeg) / in.S1);
  if (std::fabs(x) > 1) return notPossible();
  // |x| = 1: one tangent course, where both solutions coincide.
  const bool single = std::fabs(x) == 1;
  const float A =
      single ? static_cast<float>(std::copysign(kPi / 2, x)) : static_cast<float>(ArcSin(x));
  // Single-precision step: A 180 is a product of singles (A is one) before the division, here
  // and in Ca: not Deg(A). Both courses are held as singles, and their wraps into 0..360 run in
  // single precision.
  const float Adeg = static_cast<float>(A * 180 / kPi);

  float Ca = static_cast<float>(A * 180 / kPi + in.B);
  if (Ca < 0) Ca += 360;
  if (Ca > 360) Ca -= 360;
  float Cb = static_cast<float>(in.B + 180 - Adeg);
  if (Cb < 0) Cb += 360;
  if (Cb > 360) Cb -= 360;

  // The times come from the meeting itself, not from the north components of the courses,
  // whose divisor is only rounding residue when the speeds are (nearly) equal. The quicker
  // meeting is on the first course, which heads within 90 degrees of the bearing.
  const std::vector<double> T = MeetingHours(in);
  if (T.empty()) return notPossible();
  PrintSolution(out, kInterceptTop, Ca, T[0], in.S1);
  if (single || T.size() < 2) return out;
  out.lines.push_back({{}, ""});
  PrintSolution(out, {}, Cb, T[1], in.S1);
  return out;
}

// ---- True and apparent wind -----------------------------------------------------------------

MoBoardReport TrueWind(const WindInput &in) {
  // True direction the apparent wind comes from.
  // Single-precision step: the sum of course and relative direction is held as a single (and
  // brought below 360 in single precision) before its sine and cosine are taken.
  float Da = static_cast<float>(in.C + in.Dw);
  if (Da >= 360) Da -= 360;

  // True wind = apparent wind (towards which it blows) + own ship's motion.
  const QuadrantSplitResult q = QuadrantSplit(in.C);
  const double E =
      q.east * in.S * std::sin(q.L * kRadPerDeg) + in.W * std::sin((Da - 180) * kRadPerDeg);
  const double N =
      q.north * in.S * std::cos(q.L * kRadPerDeg) + in.W * std::cos((Da - 180) * kRadPerDeg);
  const double beta = Deg(std::atan(std::fabs(N) / std::fabs(E + kTiny)));
  double direction = DirectionFromBeta(beta, E, N) - 180;
  double speed = std::sqrt(E * E + N * N);
  if (direction >= 360) direction -= 360;
  if (direction < 0) direction += 360;
  direction = numtext::RoundHalfUp(direction, 1);
  speed = numtext::RoundHalfUp(speed, 1);

  MoBoardReport out;
  out.lines.push_back({kFirstLineTop, "True wind from " + DirectionText(direction, "000.0") + kDeg +
                                          " at " + Format(speed, "0.0") + " knots"});
  return out;
}

MoBoardReport ApparentWind(const WindInput &in) {
  // The true wind's direction relative to the bow, 0 to 2 pi.
  double theta = in.Dw - in.C;
  if (theta < 0) theta += 360;
  theta = Rad(theta);
  if (theta < 0) theta += 2 * kPi;

  double Va = std::sqrt(in.W * in.W + in.S * in.S + 2 * in.W * in.S * std::cos(theta));
  if (Va == 0) Va = 1E-21;

  // Cosine of the apparent wind's angle off the bow, kept within its bounds against rounding.
  // Single-precision step: the cosine is rounded to a single, one at 1 is moved off it by the
  // single 1E-7, and the angle alpha from it is a single.
  float x = static_cast<float>((in.W * std::cos(theta) + in.S) / Va);
  if (x > 1) x = 1;
  if (x < -1) x = -1;
  if (x == 1) x = x - 1E-7f;
  // Arc cosine; x = -1 (the apparent wind from dead astern) gives pi.
  const float alpha = x == -1 ? static_cast<float>(kPi) : static_cast<float>(ArcCos(x));
  // Single-precision step: alpha 180 is a product of singles before the division: not Deg. Its
  // complement to 360 is taken in single precision and its tenths are held as a single.
  float alphaDeg = static_cast<float>(alpha * 180 / kPi);
  if (theta > kPi) alphaDeg = 360 - alphaDeg;
  alphaDeg = static_cast<float>(numtext::RoundHalfUp(alphaDeg, 1));
  Va = numtext::RoundHalfUp(Va, 1);

  MoBoardReport out;
  out.lines.push_back({kFirstLineTop, "Apparent wind from " +
                                          DirectionTextSingle(alphaDeg, "000.0") + kDeg +
                                          " relative at " + Format(Va, "0.0") + " knots"});
  return out;
}

}  // namespace piloting
