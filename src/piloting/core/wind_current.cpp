#include "piloting/core/wind_current.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "piloting/core/direction.h"

namespace piloting {
namespace {

using numtext::Deg;
using numtext::kPi;
using numtext::Rad;
constexpr int kResultTop = 3260;  // twips from the top of the window
constexpr int kFailureTop = 3500;
constexpr int kResultColumn = 32;
constexpr int kFailureColumn = 5;
constexpr double kNoMotion = 1e-9;  // knots

// Whole degrees as a 16-bit integer holds them (the boxes take digits only).
int Whole(double x) { return static_cast<int>(numtext::RoundHalfEven(x)); }

double Sin(double deg) { return std::sin(Rad(deg)); }
double Cos(double deg) { return std::cos(Rad(deg)); }
// The arc sine in degrees by the library's arc sine: the crab angle as this step computes it
// (numtext::ArcSin, by the arc tangent, may differ in the last bit).
double AsinDegrees(double x) { return Deg(std::asin(x)); }

// A course into 0 to 360 by one turn at most, stored as a Single, then to tenths; a course
// that rounds up to 360.0 is 000.0. Single-precision step: the course is rounded to a single
// and its turn added or taken in single precision; the tenths are rounded from that single and
// held as one.
float CourseToTenths(double course) {
  float c = static_cast<float>(course);
  if (c < 0) c += 360;
  if (c >= 360) c -= 360;
  return static_cast<float>(OffFullCircle(numtext::RoundHalfUp(c, 1)));
}

bool IsPort(const WindCurrentInputs &in) { return in.Wind == WindFrom::Port; }
bool IsStarboard(const WindCurrentInputs &in) { return in.Wind == WindFrom::Starboard; }

const WindItem &ItemOf(WindFrom wind) {
  for (const WindItem &w : WindItems())
    if (w.wind == wind) return w;
  throw std::invalid_argument("not a wind");
}

// The degrees the wind comes from; none chosen reads 0.
int FromDegrees(const WindCurrentInputs &in) { return in.Wind ? ItemOf(*in.Wind).from : 0; }

WindCurrentResult CannotAchieve(WindCurrentResult r) {
  r.Achievable = false;
  r.TopTwips = kFailureTop;
  r.Column = kFailureColumn;
  r.Lines = {kCannotAchieve};
  return r;
}

// What the course to steer is worked from: the desired course and the set in whole degrees, the
// cruising speed and the drift in knots, the leeway's drift angle in degrees.
struct SteerFigures {
  int DC, Set;
  // Single-precision step: the cruising speed and the current's drift are rounded to singles,
  // knots, before they enter the sine of the crab angle and the vector triangle.
  float CS, Drift;
  double DA;
};

SteerFigures FiguresToSteerBy(const WindCurrentInputs &in) {
  return {Whole(in.Course), Whole(in.Set), static_cast<float>(in.Speed),
          static_cast<float>(in.Drift), in.DriftAngle};
}

// The course to steer without leeway (tenths of a degree, as a single) and the speed: of
// advance, or required through the water.
struct Steering {
  float base;
  double speed;
};

// Steering at the cruising speed, crabbed into the cross-current. None when the current's cross
// part is more than the boat can cancel, or no speed of advance is left (to the tenth printed):
// the boat then stands still on the course or is set back along it.
std::optional<Steering> CrabIntoCurrent(const SteerFigures &s) {
  // The direction the current comes from, relative to the desired course.
  int from = s.Set + 180;
  if (from >= 360) from -= 360;
  const int theta = from - s.DC;
  // Sine of the crab angle that cancels the cross-current at the cruising speed.
  const double x = static_cast<double>(s.Drift) / static_cast<double>(s.CS) * Sin(theta);
  if (std::fabs(x) > 1) return std::nullopt;
  const float base = CourseToTenths(s.DC + AsinDegrees(x));
  const double speed = numtext::RoundHalfUp(s.CS * std::sqrt(1 - x * x) - s.Drift * Cos(theta), 1);
  if (speed <= 0) return std::nullopt;
  return Steering{base, speed};
}

// The vector triangle: the water vector is the intended track at the cruising speed less the
// current; the required speed is its length and the course to steer its direction. With no water
// vector (the current alone makes good the track) the boat keeps the course.
Steering WaterVectorForTrack(const SteerFigures &s) {
  const double E = s.CS * Sin(s.DC) - s.Drift * Sin(s.Set);
  const double N = s.CS * Cos(s.DC) - s.Drift * Cos(s.Set);
  const double ReqSpeed = std::hypot(E, N);
  const double course = ReqSpeed > kNoMotion ? Deg(std::atan2(E, N)) : s.DC;
  return {CourseToTenths(course), numtext::RoundHalfUp(ReqSpeed, 1)};
}

// Leeway: the boat is steered into the wind by the drift angle.
// Single-precision step: the course with leeway is rounded to a single before its tenths.
float CourseWithLeeway(const WindCurrentInputs &in, const SteerFigures &s, float base) {
  float CTSL = base;
  if (s.DA != 0) {
    int windRel = s.DC - FromDegrees(in);
    if (windRel < 0) windRel += 360;
    double c = windRel < 180 ? base - s.DA : base + s.DA;
    if (IsPort(in)) c = base - s.DA;
    if (IsStarboard(in)) c = base + s.DA;
    CTSL = static_cast<float>(c);
  }
  return CourseToTenths(CTSL);
}

void PrintCourseToSteer(const WindCurrentInputs &in, const Steering &steer, float CTSL,
                        WindCurrentResult &r) {
  r.CTS = steer.base;
  r.CTSL = CTSL;
  r.Speed = steer.speed;
  r.TopTwips = kResultTop;
  r.Column = kResultColumn;
  const std::string course = numtext::FormatSingle(steer.base, "000.0") + numtext::kDegree;
  const std::string leeway = numtext::FormatSingle(CTSL, "000.0") + numtext::kDegree;
  r.Lines = {"Course to Steer (CTS) without leeway  " + course,
             "Course to Steer (CTS) with leeway       " + leeway};
  if (in.Problem == CurrentProblem::CtsSoa)
    r.Lines.push_back("Speed of Advance (SOA)  " + numtext::Format(steer.speed, "0.0") + " knots");
  else
    r.Lines.push_back("Required speed    " + numtext::Format(steer.speed, "0.0") + " knots");
}

void CourseToSteer(const WindCurrentInputs &in, WindCurrentResult &r) {
  const SteerFigures s = FiguresToSteerBy(in);
  const std::optional<Steering> steer =
      in.Problem == CurrentProblem::CtsSoa ? CrabIntoCurrent(s) : WaterVectorForTrack(s);
  if (!steer) {
    r = CannotAchieve(r);
    return;
  }
  PrintCourseToSteer(in, *steer, CourseWithLeeway(in, s, steer->base), r);
}

// A course into 0 to 360 by one turn at most.
double IntoCircle(double c) {
  if (c < 0) c += 360;
  if (c >= 360) c -= 360;
  return c;
}

// A course into 0 to 360 by one turn at most, then to whole degrees; a course that rounds up
// to 360 is 000.
double WholeCourse(double c) { return OffFullCircle(numtext::RoundHalfUp(IntoCircle(c))); }

void CourseMadeGood(const WindCurrentInputs &in, WindCurrentResult &r) {
  const int H = Whole(in.Course);
  const int Set = Whole(in.Set);
  // Single-precision step: the boat's speed and the current's drift are rounded to singles,
  // knots, before the water and current vectors are added.
  const float CS = static_cast<float>(in.Speed);
  const float Drift = static_cast<float>(in.Drift);
  const double DA = in.DriftAngle;

  // The water vector plus the current vector, knots east and north.
  const double E = CS * Sin(H) + Drift * Sin(Set);
  const double N = CS * Cos(H) + Drift * Cos(Set);
  r.SMG = numtext::RoundHalfUp(std::sqrt(E * E + N * N), 1);

  // No motion over the ground (the current cancels the boat's way, to rounding residue): the
  // course made good has no direction.
  if (std::sqrt(E * E + N * N) > kNoMotion) {
    double track;
    if (E == 0)
      track = N > 0 ? 0 : 180;
    else
      track = 90 - Deg(std::atan(N / E)) + (E < 0 ? 180 : 0);
    track = IntoCircle(track);
    const double CMG = WholeCourse(track);

    // Leeway: the wind pushes the track away from the side it blows from. The side is that of
    // the track itself, before it is rounded to the degree.
    double CMGL = CMG;
    if (DA != 0) {
      double windRel = track - FromDegrees(in);
      if (windRel < 0) windRel += 360;
      CMGL = windRel < 180 ? CMG + DA : CMG - DA;
      if (IsPort(in)) CMGL = CMG + DA;
      if (IsStarboard(in)) CMGL = CMG - DA;
    }
    r.CMG = CMG;
    r.CMGL = WholeCourse(CMGL);
  }

  // Without motion there is no course made good: its place shows dashes.
  const auto course = [](const std::optional<double> &c) {
    return c ? numtext::Format(*c, "000") + numtext::kDegree : std::string("---");
  };
  r.TopTwips = kResultTop;
  r.Column = kResultColumn;
  r.Lines = {"Course Made Good (CMG) without leeway " + course(r.CMG),
             "Course Made Good (CMG) with leeway " + course(r.CMGL),
             "Speed Made Good (SMG)  " + numtext::Format(r.SMG, "0.0") + " knots"};
}

}  // namespace

const std::vector<WindItem> &WindItems() {
  static const std::vector<WindItem> items = {
      {"Port", WindFrom::Port, 0}, {"Starboard", WindFrom::Starboard, 0},
      {"N ", WindFrom::N, 0},      {"NE", WindFrom::NE, 45},
      {"E ", WindFrom::E, 90},     {"SE", WindFrom::SE, 135},
      {"S ", WindFrom::S, 180},    {"SW", WindFrom::SW, 225},
      {"W ", WindFrom::W, 270},    {"NW", WindFrom::NW, 315}};
  return items;
}

WindFrom ParseWindFrom(std::string_view text) {
  for (const WindItem &w : WindItems())
    if (text == w.text) return w.wind;
  throw std::invalid_argument("not a wind: \"" + std::string(text) + "\"");
}

WindCurrentResult SolveWindCurrent(const WindCurrentInputs &in) {
  WindCurrentResult r;
  if (in.DriftAngle != 0 && !in.Wind) {
    r.Stop = WindCurrentStop::WindBlank;
    r.Message = kWindBlankMessage;
    return r;
  }
  // Single-precision step: the speed is tested as the single it is stored as, so a speed too
  // small for a single to hold counts as none.
  if (static_cast<float>(in.Speed) == 0) {
    r.Stop = WindCurrentStop::SpeedZero;
    r.Message = kSpeedZeroMessage;
    return r;
  }
  const auto stop = [&r](WindCurrentStop why, const char *message) {
    r.Stop = why;
    r.Message = message;
    return r;
  };
  if (in.CourseBlank)
    return stop(WindCurrentStop::CourseBlank, in.Problem == CurrentProblem::CmgSmg
                                                  ? kEnterHeadingMessage
                                                  : kEnterIntendedCourseMessage);
  if (in.SetBlank && in.Drift != 0) return stop(WindCurrentStop::SetBlank, kEnterSetMessage);
  if (in.DriftBlank && !in.SetBlank) return stop(WindCurrentStop::DriftBlank, kEnterDriftMessage);
  if (in.Problem == CurrentProblem::CmgSmg)
    CourseMadeGood(in, r);
  else
    CourseToSteer(in, r);
  return r;
}

}  // namespace piloting
