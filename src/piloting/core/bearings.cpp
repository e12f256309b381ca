#include "piloting/core/bearings.h"

#include <cmath>
#include <limits>

#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"
#include "numtext/run_inputs.h"

namespace piloting {

namespace {

using numtext::ArcCos;
using numtext::ArcSinTiny;
using numtext::Deg;
using numtext::Format;
using numtext::Int;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::Rad;
using numtext::RoundHalfEven;
using numtext::Val;

// Angle on the bow of a bearing from the vessel's course, whole degrees 0 to 180 on either
// bow: the smaller angle between the two directions (above 90 abaft the beam).
int AngleOnBow(double course, double bearing) {
  int a = static_cast<int>(RoundHalfEven(course - bearing)) % 360;
  if (a < 0) a += 360;
  if (a > 180) a = 360 - a;
  return a;
}

// The side of the vessel a bearing lies on, from the same whole degrees as its angle on the
// bow: +1 to starboard, -1 to port, 0 on the track line (dead ahead or dead astern).
int Bow(double course, double bearing) {
  int a = static_cast<int>(RoundHalfEven(course - bearing)) % 360;
  if (a < 0) a += 360;
  if (a == 0 || a == 180) return 0;
  return a > 180 ? 1 : -1;
}

// An argument of the arc sine or arc cosine that rounding has carried a hair beyond +-1 is
// taken at the bound; one truly beyond it leaves the fix undefined.
double Bounded(double s) {
  if (!std::isfinite(s) || std::fabs(s) > 1 + 1e-9)
    throw numtext::ComputationFault(
        "the two objects and their bearings give no defined intersection");
  if (s > 1) return 1;
  if (s < -1) return -1;
  return s;
}

// Angle between two compass directions, 0 to 180.
int Apart(int a, int b) {
  int d = std::abs(a - b) % 360;
  return d > 180 ? 360 - d : d;
}

}  // namespace

double Atan2PiAtNegativeX(double y, double x) {
  if (x > 0) return std::atan(y / x);
  if (x < 0) {
    const double a = kPi - std::atan(std::fabs(y / x));
    return y >= 0 ? a : -a;
  }
  if (y == 0) return 0;
  return y > 0 ? kPi / 2 : -kPi / 2;
}

// ---- Distance by two bearings ---------------------------------------------------------------

namespace {

// A refusal that names its box: the box the message sends the student to (r.Focus), and the
// message.
const char *Refuse(TwoBearingsResult &r, TwoBearingsBox box, const char *message) {
  r.Focus = box;
  return message;
}

// The run's boxes as the run's rules read them.
numtext::RunTexts TwoBearingsRun(const TwoBearingsInput &in) {
  return {.logStart = in.Log1,
          .logEnd = in.Log2,
          .distance = in.Dist,
          .speed = in.Speed,
          .runHours = in.Timeh,
          .runMinutes = in.Timem,
          .clockStart = in.Time1,
          .clockEnd = in.Time2};
}

// The message for a box the distance needs that was left empty, with the box (r.Focus); none
// when each is typed. The course of bearings that are not relative and both bearings always;
// then what the run's rules ask for (numtext::MissingRunPart): the other of a pair of log
// readings or clock times when one is typed, and the speed or the time of a run by speed and
// time when the other is typed. A pair that stands in the wrong order asks for nothing here: it
// is refused in its own words (RunTime, DistanceRun). No run at all is 0.
const char *BlankInput(const TwoBearingsInput &in, TwoBearingsResult &r) {
  using B = TwoBearingsBox;
  using numtext::RunPart;
  if (!in.Relative && in.Course.empty()) return Refuse(r, B::Course, kEnterCourseMessage);
  if (in.Bearing1.empty()) return Refuse(r, B::Bearing1, numtext::kEnterBearingsMessage);
  if (in.Bearing2.empty()) return Refuse(r, B::Bearing2, numtext::kEnterBearingsMessage);
  const std::optional<RunPart> part = numtext::MissingRunPart(TwoBearingsRun(in));
  if (!part) return nullptr;
  switch (*part) {
    case RunPart::LogStart: return Refuse(r, B::Log1, numtext::kEnterLogsMessage);
    case RunPart::LogEnd: return Refuse(r, B::Log2, numtext::kEnterLogsMessage);
    case RunPart::Speed: return Refuse(r, B::Speed, numtext::kEnterSpeedMessage);
    case RunPart::RunTime: return Refuse(r, B::RunTime, numtext::kEnterRunTimeMessage);
    case RunPart::ClockStart: return Refuse(r, B::Time1, numtext::kEnterClockTimesMessage);
    case RunPart::ClockEnd: return Refuse(r, B::Time2, numtext::kEnterClockTimesMessage);
    case RunPart::Run: break;
  }
  return nullptr;
}

// The angles on the bow of the two bearings (r.A1, r.A2), and the message when they are no
// bearings of one fixed object drawing aft: a fixed object off the track line stays on one side
// of a vessel holding her course, and draws aft, so bearings on opposite bows, or one dead ahead
// and then off it, are no such object. None when they are.
const char *AnglesOnTheBow(const TwoBearingsInput &in, TwoBearingsResult &r) {
  const double course = Val(in.Course);
  r.A1 = AngleOnBow(course, Val(in.Bearing1));
  r.A2 = AngleOnBow(course, Val(in.Bearing2));
  const int bow1 = Bow(course, Val(in.Bearing1)), bow2 = Bow(course, Val(in.Bearing2));
  if (r.A1 >= r.A2 || bow1 == 0 || bow1 != bow2) return kIncorrectBearingsMessage;
  return nullptr;
}

// The clock times of the two bearings and the run between them (minutes).
struct RunBetween {
  int T1 = 0, T2 = 0;      // minutes of the day
  int Minutes = 0;         // from the clock times, else from the run time typed
  int Hours = 0, Min = 0;  // the clock times' run as whole hours and remaining minutes
};

// The run from the clock times, or from the run time typed when they give none; the refusal when
// the first time is later than the second (no crossing of midnight), at the second; none
// otherwise.
const char *RunTime(const TwoBearingsInput &in, RunBetween &run, TwoBearingsResult &r) {
  run.T1 = numtext::WholeClockMinutes(in.Time1);
  run.T2 = numtext::WholeClockMinutes(in.Time2);
  run.Minutes = run.T2 - run.T1;
  run.Hours = static_cast<int>(std::floor(run.Minutes / 60.0));
  run.Min = run.Minutes - 60 * run.Hours;
  if (numtext::ClockTimesOutOfOrder(TwoBearingsRun(in)))
    return Refuse(r, TwoBearingsBox::Time2, numtext::kTimesOrderMessage);
  if (run.Minutes == 0)
    run.Minutes = static_cast<int>(RoundHalfEven(60 * Val(in.Timeh) + Val(in.Timem)));
  return nullptr;
}

// The distance run between the bearings (r.D): logs before a typed distance, either before speed
// and time (numtext::RunDistance); the refusal when the first log reads more than the second, at
// the second; none otherwise.
const char *DistanceRun(const TwoBearingsInput &in, const RunBetween &run, TwoBearingsResult &r) {
  if (numtext::LogReadingsOutOfOrder(TwoBearingsRun(in)))
    return Refuse(r, TwoBearingsBox::Log2, numtext::kLogsOrderMessage);
  r.D = numtext::RunDistance(TwoBearingsRun(in), run.Minutes);
  return nullptr;
}

// The triangle of the two positions and the object, by the law of sines: the object's distance
// at the second bearing, its distance when abeam, and the distance still to run until it is.
void DistancesOfTheObject(TwoBearingsResult &r) {
  r.Dist2 = std::fabs(std::sin(r.A1 * kRadPerDeg) * r.D / std::sin((r.A2 - r.A1) * kRadPerDeg));
  r.Abeam = std::fabs(std::sin(r.A2 * kRadPerDeg) * r.Dist2);
  r.ToGo = std::sqrt(std::fabs(r.Dist2 * r.Dist2 - r.Abeam * r.Abeam));
  r.PastBeam = r.A2 > 90;
}

// The time from the second bearing until the object is abeam, and the time of day then.
struct AbeamTime {
  bool HasSpeed = false;  // the speed box holds text
  bool Timed = false;     // ... and reads a speed to run at
  double Minutes = 0;     // from the second bearing, rounded to whole minutes
  double Clock = 0;       // the time of day as hhmm (with a second clock time)
};

// Time to abeam needs a speed to run at: a speed box that reads zero gives no time. The time of
// day is the second bearing's plus the time to abeam, however many days ahead.
AbeamTime TimeToAbeam(const TwoBearingsInput &in, const RunBetween &run,
                      const TwoBearingsResult &r) {
  AbeamTime a;
  const double speed = Val(in.Speed);
  a.HasSpeed = !in.Speed.empty();
  a.Timed = a.HasSpeed && speed != 0;
  double t = a.Timed ? r.ToGo * 60 / speed : 0;
  if (!in.Time2.empty()) {
    const double X = run.T2 + t;
    t = numtext::RoundHalfUp(t, 1);
    const numtext::DegMin hm = numtext::SplitFloorWholeMinutes(X / 60);
    double H = hm.deg;
    const double M = hm.min;
    H -= 24 * std::floor(H / 24);  // the time of day, however many days ahead
    a.Clock = 100 * H + M;
  }
  a.Minutes = numtext::RoundHalfUp(t);
  return a;
}

// The printed lines. Abaft the beam at the second bearing the object was abeam before it: there
// is nothing left to run, nor a time to come when it is abeam.
void ResultLines(const TwoBearingsInput &in, const RunBetween &run, const AbeamTime &a,
                 TwoBearingsResult &r) {
  const double abeam = numtext::RoundHalfUp(r.Abeam, 2);
  r.Lines.push_back("Distance of object at second bearing " + Format(r.Dist2, "0.00") + " nm");
  r.Lines.push_back("Distance of object when abeam " + Format(abeam, "0.00") + " nm");
  if (r.PastBeam)
    r.Lines.push_back(kPastBeamLine);
  else
    r.Lines.push_back("Distance until object is abeam " + Format(r.ToGo, "0.00") + " nm");
  if (!in.Time1.empty() && in.Timem.empty() && in.Timeh.empty() && in.Dist.empty())
    r.Lines.push_back("Run Time " + Format(run.Hours, "##0") + "h" + Format(run.Min, "00") + "m");
  if (r.PastBeam) return;
  if (a.HasSpeed && a.Timed)
    r.Lines.push_back("Time from second bearing to object abeam " + Format(a.Minutes, "0") +
                      " min.");
  if (!in.Time2.empty() && (!a.HasSpeed || a.Timed))
    r.Lines.push_back("Time of object abeam " + Format(a.Clock, "0000"));
}

}  // namespace

TwoBearingsResult DistanceByTwoBearings(const TwoBearingsInput &in) {
  TwoBearingsResult r;
  RunBetween run;
  const char *message = BlankInput(in, r);
  if (!message) message = AnglesOnTheBow(in, r);
  if (!message) message = RunTime(in, run, r);
  if (!message) message = DistanceRun(in, run, r);
  if (message) {
    r.Message = message;
    return r;
  }
  DistancesOfTheObject(r);
  const AbeamTime abeam = TimeToAbeam(in, run, r);
  ResultLines(in, run, abeam, r);
  return r;
}

// ---- Fix by cross bearings ------------------------------------------------------------------

std::optional<CrossBearingsAsk> BlankCrossBearingsInput(const CrossBearingsTexts &t) {
  using B = CrossBearingsBox;
  struct Object {
    const std::string &latDeg, &latMin, &lonDeg, &lonMin, &bearing;
    B lat, lon, bg;
    const char *position, *latitude, *longitude;
  };
  const Object objects[] = {
      {t.L1Deg, t.L1Min, t.Lo1Deg, t.Lo1Min, t.Bg1, B::L1, B::Lo1, B::Bg1, kEnterFirstObjectMessage,
       kEnterFirstLatitudeMessage, kEnterFirstLongitudeMessage},
      {t.L2Deg, t.L2Min, t.Lo2Deg, t.Lo2Min, t.Bg2, B::L2, B::Lo2, B::Bg2,
       kEnterSecondObjectMessage, kEnterSecondLatitudeMessage, kEnterSecondLongitudeMessage},
  };
  for (const Object &o : objects) {
    const bool lat = !o.latDeg.empty() || !o.latMin.empty();
    const bool lon = !o.lonDeg.empty() || !o.lonMin.empty();
    if (!lat && !lon) return CrossBearingsAsk{o.lat, o.position};
    if (!lat) return CrossBearingsAsk{o.lat, o.latitude};
    if (!lon) return CrossBearingsAsk{o.lon, o.longitude};
    if (o.bearing.empty()) return CrossBearingsAsk{o.bg, numtext::kEnterBearingsMessage};
  }
  return std::nullopt;
}

double CoordinateFromBoxes(const std::string &degrees, const std::string &minutes, bool negative) {
  return numtext::ReadAngle(degrees, numtext::CommaToPoint(minutes), negative);
}

namespace {

// The angle between the two bearings (degrees, 0 to 225 and its complement to 360 above), by
// which a poor cut is told.
float CutAngle(double bg1, double bg2) {
  // Single-precision step: the angle between the bearings is held as a single (and its
  // complement to 360 taken in single precision), and the warning for a poor cut compares it.
  float sep = static_cast<float>(std::fabs(bg1 - bg2));
  if (sep >= 225) sep = 360 - sep;
  return sep;
}

// The two objects on the sphere (radians: latitudes, longitudes west positive), the arc between
// them and the initial courses of the great circle from each to the other (0 to 2 pi).
struct ObjectsApart {
  double phi1 = 0, lam1 = 0, phi2 = 0, lam2 = 0;
  double d12 = 0;
  double crs12 = 0, crs21 = 0;
};

ObjectsApart Objects(const CrossBearingsInput &in) {
  ObjectsApart o;
  double lo1 = in.Lo1;
  if (lo1 == in.Lo2) lo1 += 0.00001;  // never exactly one meridian
  o.phi1 = Rad(in.L1), o.lam1 = Rad(lo1);
  o.phi2 = Rad(in.L2), o.lam2 = Rad(in.Lo2);

  const double h1 = std::sin((o.phi1 - o.phi2) / 2), h2 = std::sin((o.lam1 - o.lam2) / 2);
  o.d12 =
      2 * ArcSinTiny(Bounded(std::sqrt(h1 * h1 + std::cos(o.phi1) * std::cos(o.phi2) * h2 * h2)));

  const double x1 = (std::sin(o.phi2) - std::sin(o.phi1) * std::cos(o.d12)) /
                    (std::sin(o.d12) * std::cos(o.phi1));
  const double x2 = (std::sin(o.phi1) - std::sin(o.phi2) * std::cos(o.d12)) /
                    (std::sin(o.d12) * std::cos(o.phi2));
  if (std::sin(o.lam2 - o.lam1) < 0) {
    o.crs12 = ArcCos(Bounded(x1));
    o.crs21 = 2 * kPi - ArcCos(Bounded(x2));
  } else {
    o.crs12 = 2 * kPi - ArcCos(Bounded(x1));
    o.crs21 = ArcCos(Bounded(x2));
  }
  return o;
}

// The bearing lines drawn from the objects toward the vessel (radians: their directions crs13,
// crs23, and the angles ang1, ang2 they make at each object with the great circle to the other,
// -pi to pi).
struct BearingLines {
  double crs13 = 0, crs23 = 0;
  double ang1 = 0, ang2 = 0;
};

BearingLines Lines(const CrossBearingsInput &in, const ObjectsApart &o) {
  BearingLines b;
  const int rec = in.Reciprocal ? 0 : 180;
  b.crs13 = Rad(in.Bg1 + rec);
  b.crs23 = Rad(in.Bg2 + rec);

  b.ang1 = b.crs13 - o.crs12 + kPi;
  if (b.ang1 > 2 * kPi) b.ang1 -= 2 * kPi;
  b.ang1 -= kPi;
  b.ang2 = o.crs21 - b.crs23 + kPi;
  if (b.ang2 > 2 * kPi) b.ang2 -= 2 * kPi;
  b.ang2 -= kPi;
  return b;
}

// The message for bearing lines that fix nothing by their angles at the objects: along the great
// circle between them, on opposite sides of it, or parallel at the objects; none otherwise.
const char *LinesThatFixNothing(const CrossBearingsInput &in, const BearingLines &b) {
  if (std::sin(b.ang1) == 0 && std::sin(b.ang2) == 0) return kInfiniteIntersectionsMessage;
  if (std::sin(b.ang1) * std::sin(b.ang2) < 0) return kAmbiguousIntersectionMessage;
  // Equal or opposite bearings draw lines that are parallel at the objects: in line, the vessel
  // may be anywhere along them; side by side, nowhere. Their great circles still meet, through
  // the convergence of the meridians alone and at a fraction of a degree, which fixes nothing.
  if (std::fabs(std::remainder(in.Bg1 - in.Bg2, 180.0)) < 1e-9) return kNoNearIntersectionMessage;
  return nullptr;
}

// The arcs (radians) from each object along its bearing line to the crossing.
struct ArcsToCrossing {
  double dst13 = 0, dst23 = 0;
};

ArcsToCrossing ToCrossing(const ObjectsApart &o, const BearingLines &b) {
  const double ang3 = ArcCos(Bounded(-std::cos(b.ang1) * std::cos(b.ang2) +
                                     std::sin(b.ang1) * std::sin(b.ang2) * std::cos(o.d12)));
  ArcsToCrossing a;
  a.dst13 = Atan2PiAtNegativeX(std::sin(o.d12) * std::sin(b.ang1) * std::sin(b.ang2),
                               std::cos(b.ang2) + std::cos(b.ang1) * std::cos(ang3));
  a.dst23 = Atan2PiAtNegativeX(std::sin(o.d12) * std::sin(b.ang1) * std::sin(b.ang2),
                               std::cos(b.ang1) + std::cos(b.ang2) * std::cos(ang3));
  return a;
}

// The crossing just found lies ahead of both objects along their bearing lines, but it may lie
// hundreds of miles out, or be the far crossing of the two great circles: where the lines drawn
// from the objects are parallel or nearly so, or diverge and meet only behind an object. A fix is
// given only where both lines reach the crossing within kCrossingReach of their objects, and not
// at an object itself.
bool CrossingNear(const ArcsToCrossing &a) {
  const double reach = numtext::Rad(kCrossingReach / 60);
  return a.dst13 > 0 && a.dst13 <= reach && a.dst23 > 0 && a.dst23 <= reach;
}

// The crossing's position (degrees, south and east negative): from the first object along its
// bearing line.
void Crossing(const ObjectsApart &o, const BearingLines &b, const ArcsToCrossing &a,
              CrossBearingsFix &fix) {
  double lat3 = ArcSinTiny(Bounded(std::sin(o.phi1) * std::cos(a.dst13) +
                                   std::cos(o.phi1) * std::sin(a.dst13) * std::cos(b.crs13)));
  const double dlon = Atan2PiAtNegativeX(std::sin(b.crs13) * std::sin(a.dst13) * std::cos(o.phi1),
                                         std::cos(a.dst13) - std::sin(o.phi1) * std::sin(lat3));
  double lon3 = o.lam1 - dlon + kPi;
  if (lon3 > 2 * kPi) lon3 -= 2 * kPi;
  lon3 -= kPi;

  lat3 = Deg(lat3);
  lon3 = Deg(lon3);
  if (std::fabs(lon3) > 180) lon3 = lon3 > 0 ? -(360 - std::fabs(lon3)) : 360 - std::fabs(lon3);
  if (!std::isfinite(lat3) || !std::isfinite(lon3))
    throw numtext::ComputationFault(
        "the two objects and their bearings give no defined intersection");
  fix.Lat = lat3;
  fix.Lon = lon3;
}

// A coordinate of the fix as printed: "41°05.0'N".
std::string FixText(double angle, const char *name) {
  const numtext::DegMin p = numtext::SplitMagnitudeUnrounded(angle);
  return Format(p.deg, "0") + numtext::kDegree + Format(p.min, "00.0") + "'" + name;
}

}  // namespace

CrossBearingsFix FixByCrossBearings(const CrossBearingsInput &in) {
  CrossBearingsFix fix;
  const float sep = CutAngle(in.Bg1, in.Bg2);
  const ObjectsApart objects = Objects(in);
  const BearingLines lines = Lines(in, objects);
  if (const char *message = LinesThatFixNothing(in, lines)) {
    fix.Message = message;
    return fix;
  }
  const ArcsToCrossing arcs = ToCrossing(objects, lines);
  if (!CrossingNear(arcs)) {
    fix.Message = kNoNearIntersectionMessage;
    return fix;
  }
  Crossing(objects, lines, arcs, fix);
  fix.FixL = FixText(fix.Lat, fix.Lat > 0 ? "N" : fix.Lat == 0 ? " " : "S");
  fix.FixLo = FixText(fix.Lon, fix.Lon > 0 ? "W" : fix.Lon == 0 ? " " : "E");
  fix.Warning = sep > 135 || sep < 45;
  return fix;
}

// ---- Course made good by three bearings -----------------------------------------------------

ThreeBearings ReadThreeBearings(const std::string &b1, const std::string &b2, const std::string &b3,
                                const std::string &i1, const std::string &i2) {
  ThreeBearings b;
  b.B1 = static_cast<int>(RoundHalfEven(Val(b1)));
  b.B2 = static_cast<int>(RoundHalfEven(Val(b2)));
  b.B3 = static_cast<int>(RoundHalfEven(Val(b3)));
  b.I1 = static_cast<float>(Val(i1));
  b.I2 = static_cast<float>(Val(i2));
  b.Blank = b1.empty() ? 1 : b2.empty() ? 2 : b3.empty() ? 3 : 0;
  return b;
}

std::string CheckThreeBearings(const ThreeBearings &b) {
  if (b.I1 == 0 || b.I2 == 0) return kIntervalsZeroMessage;
  if (b.Blank != 0) return kEnterThreeBearingsMessage;
  if (b.B1 == b.B2 || b.B2 == b.B3 || b.B3 == b.B1) return kSameBearingsMessage;
  const auto opposite = [](int x, int y) { return (((x - y) % 360) + 360) % 360 == 180; };
  if (opposite(b.B1, b.B2) || opposite(b.B2, b.B3)) return kOppositeBearingsMessage;
  return {};
}

bool BearingsInOrder(const ThreeBearings &b) {
  return (b.B1 < b.B2 && b.B2 < b.B3) || (b.B1 > b.B2 && b.B2 > b.B3);
}

int CourseMadeGood(ThreeBearings b) {
  // Unwrap across 0 so that the three run one way.
  if (b.B2 < b.B3 && b.B3 < b.B1)
    b.B2 += 360, b.B3 += 360;
  else if (b.B3 < b.B1 && b.B1 < b.B2)
    b.B3 += 360;
  else if (b.B2 < b.B1 && b.B1 < b.B3)
    b.B1 += 360, b.B2 += 360;
  else if (b.B1 < b.B3 && b.B3 < b.B2)
    b.B1 += 360;

  // The track direction whose line the bearing lines cut in the ratio of the intervals: the
  // distance from the object to the middle position, by the law of sines from each interval.
  double min = std::numeric_limits<double>::infinity();
  int best = -1;
  for (int A = 0; A <= 180; ++A) {
    const double R = std::fabs(
        b.I1 * std::sin((A - b.B1) * kRadPerDeg) / std::sin((b.B1 - b.B2) * kRadPerDeg) -
        b.I2 * std::sin((180 - A + b.B3) * kRadPerDeg) / std::sin((b.B2 - b.B3) * kRadPerDeg));
    if (A >= 1 && R < min) {
      min = R;
      best = A;
    }
  }
  if (best < 0) throw numtext::ComputationFault("no track fits these bearings and intervals");

  // Of the two directions of the line, the one about 90 degrees from the middle bearing on the
  // side the bearings turn away from.
  int alt = best - 180;
  if (alt < 0) alt += 360;
  int ref = b.B2 > b.B1 ? b.B2 - 90 : b.B2 + 90;
  ref = ((ref % 360) + 360) % 360;
  return Apart(alt, ref) < Apart(best, ref) ? alt : best;
}

}  // namespace piloting
