// Current sailing with leeway: the course to steer and speed of advance, the course to steer
// and the speed required, and the course and speed made good, as the piloting course works
// them with the set and average drift of the current and a leeway drift angle.
//
// Directions are in degrees (true, magnetic or compass, all of one kind), speeds in knots. The
// set is the direction toward which the current flows; the wind is given by the direction it
// comes from, or by "Port" or "Starboard" when it is nearly on the bow or the stern.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace piloting {

enum class CurrentProblem {
  CtsSoa,            // course to steer and resulting speed of advance
  CtsRequiredSpeed,  // course to steer and the speed through the water required
  CmgSmg,            // course and speed made good
};

// Where the wind comes from: nearly on the bow or the stern to port or to starboard, or one of
// the eight compass points.
enum class WindFrom { Port, Starboard, N, NE, E, SE, S, SW, W, NW };

// One item of the "Wind from" list: its text, the wind it names and the degrees the wind comes
// from (0 for Port and Starboard).
struct WindItem {
  const char *text;
  WindFrom wind;
  int from;
};
// "Port", "Starboard", "N ", "NE", ..., "NW" in the list's order.
const std::vector<WindItem> &WindItems();
// The wind a list text names; any other text throws std::invalid_argument.
WindFrom ParseWindFrom(std::string_view text);

// The inputs as the boxes read (an empty box reads 0), and which of the course and the current's
// boxes were left empty.
struct WindCurrentInputs {
  CurrentProblem Problem = CurrentProblem::CtsSoa;
  double Course = 0;                          // desired course, or the heading for CmgSmg, degrees
  double Speed = 0;                           // cruising speed, knots
  double Set = 0;                             // set of the current, degrees
  double Drift = 0;                           // average drift, knots
  double DriftAngle = 0;                      // leeway drift angle, degrees
  std::optional<WindFrom> Wind;               // the chosen "Wind from" item, if any
  bool CourseBlank = false;                   // the course (heading) box is empty
  bool SetBlank = false, DriftBlank = false;  // the set or the drift box is empty
};

enum class WindCurrentStop {
  None,
  WindBlank,    // a drift angle with no wind chosen
  SpeedZero,    // cruising speed 0 (the window puts the focus in the speed box)
  CourseBlank,  // no course (heading) typed
  SetBlank,     // a drift with no set typed
  DriftBlank,   // a set with no drift typed
};

inline constexpr const char *kWindBlankMessage =
    "'Wind from' cannot be blank if 'Drift Angle' is not zero.";
inline constexpr const char *kSpeedZeroMessage = "Cruising Speed cannot be 0.";
// The course is asked for whenever it is empty; the set beside a drift that is not 0, and the
// drift beside a typed set. Both empty are no current, and a typed 0 is a value.
inline constexpr const char *kEnterIntendedCourseMessage = "Enter the intended course.";
inline constexpr const char *kEnterHeadingMessage = "Enter the heading.";
inline constexpr const char *kEnterSetMessage = "Enter the set of the current.";
inline constexpr const char *kEnterDriftMessage = "Enter the drift of the current.";
inline constexpr const char *kCannotAchieve =
    "You cannot achieve the desired course under these conditions.";

// The result: the figures, and the lines the window prints, each at print column Column, from
// TopTwips down.
struct WindCurrentResult {
  WindCurrentStop Stop = WindCurrentStop::None;
  std::string Message;  // the stop's message

  // false: the one line kCannotAchieve is printed instead (a cross-current the cruising speed
  // cannot cancel, or no speed of advance left along the course)
  bool Achievable = true;
  int TopTwips = 0;
  int Column = 0;
  std::vector<std::string> Lines;

  // Courses to steer (CTS or CTS2) and with leeway (CTSL), to 0.1 degree; the speed of advance
  // or the required speed, to 0.1 knot. Single-precision step: the courses are their tenths
  // held as singles, shown by their 7-digit form.
  float CTS = 0, CTSL = 0;
  double Speed = 0;
  // Course made good without and with leeway (whole degrees; none without motion), speed made
  // good to 0.1 knot.
  std::optional<double> CMG, CMGL;
  double SMG = 0;
};

WindCurrentResult SolveWindCurrent(const WindCurrentInputs &in);

}  // namespace piloting
