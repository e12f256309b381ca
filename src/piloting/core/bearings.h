// Piloting by bearings: the distance of a fixed object by two bearings from a moving vessel,
// a fix from two cross bearings on charted objects, and the course made good from three
// bearings on one object.
//
// Angles in degrees unless stated; distances in nautical miles; times in minutes. Inputs are
// the box texts as typed, read by their leading number, because some steps depend on whether a
// box holds text at all: an empty box that a result needs is asked for, and one that it does not
// need reads 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace piloting {

// Direction (radians, -pi to pi) of the point (x, y), built on the arc tangent: 0 at the origin,
// +-pi/2 on the y axis, and pi on the negative x axis, where the sailings' Atan2ZeroAtNegativeX
// gives 0 (a y of 0 counts as the upper half here).
double Atan2PiAtNegativeX(double y, double x);

// ---- Distance by two bearings ---------------------------------------------------------------

inline constexpr const char *kIncorrectBearingsMessage =
    "Incorrect bearings.  Not moving towards object.";
// Printed in place of the distance still to run when the second bearing is abaft the beam.
inline constexpr const char *kPastBeamLine = "Object already past the beam";
// A box the distance needs was left empty: the course of true, magnetic or compass bearings;
// a bearing, one of a pair of log readings or clock times, or the speed or the time of a run by
// speed and time are asked for in the words the sailings and the maneuvering board share
// (numtext/run_inputs.h), as are log readings and clock times in the wrong order.
inline constexpr const char *kEnterCourseMessage = "Enter the vessel's course.";

// The box of the distance tool a message sends the student to.
enum class TwoBearingsBox {
  None,
  Course,
  Bearing1,
  Bearing2,
  Log1,
  Log2,
  Speed,
  RunTime,
  Time1,
  Time2
};

// The texts of the distance tool's boxes. A run box that the interlock keeps closed is given
// empty: it is neither read nor asked for.
struct TwoBearingsInput {
  bool Relative = true;  // bearings relative to the bow: no course is asked for
  std::string Course;    // vessel's course; empty under relative bearings
  std::string Bearing1;  // first and second bearing on the object
  std::string Bearing2;
  std::string Time1;  // clock times "hhmm" or empty
  std::string Time2;
  std::string Timeh;  // run time: hours and minutes
  std::string Timem;
  std::string Log1;  // log readings at the two bearings
  std::string Log2;
  std::string Dist;  // distance run
  std::string Speed;
};

struct TwoBearingsResult {
  std::string Message;  // set when a check stopped the calculation
  // The box the message sends the student to: the one left empty, or the second of a pair of
  // log readings or clock times that stand in the wrong order.
  TwoBearingsBox Focus = TwoBearingsBox::None;
  std::vector<std::string> Lines;  // the printed lines, from 4500 twips, at print column 15
  // The figures behind the lines.
  int A1 = 0, A2 = 0;  // angles on the bow, 0 to 180 on either bow
  double D = 0;        // distance run
  double Dist2 = 0, Abeam = 0;
  double ToGo = 0;        // distance still to run until abeam; the distance run since, past it
  bool PastBeam = false;  // the second bearing is abaft the beam
};

// First line's top (twips) and print column of the printed results.
inline constexpr int kTwoBearingsTop = 4500;
inline constexpr int kTwoBearingsColumn = 15;

// The distance of the object from the two bearings and the run. A course (unless the bearings
// are relative) and both bearings are asked for when left empty, and so is the other of a pair
// of log readings or of clock times when one is typed, the time beside a typed speed and the
// speed beside a typed time; a typed 0 and equal readings are values. A run that is not given
// at all is 0, and gives zero distances.
TwoBearingsResult DistanceByTwoBearings(const TwoBearingsInput &in);

// ---- Fix by cross bearings ------------------------------------------------------------------

inline constexpr const char *kInfiniteIntersectionsMessage =
    "Check data.  Infinite number of intersections.";
inline constexpr const char *kAmbiguousIntersectionMessage = "Check data.  Ambiguous intersection.";
inline constexpr const char *kNoNearIntersectionMessage =
    "Check data.  The bearing lines do not cross near the objects.";
// The farthest (nm) the crossing may lie from either object along its bearing line: farther than
// any object a bearing is taken of is seen. Bearing lines that meet only beyond it, as lines
// that are parallel or nearly so at the objects do, fix nothing.
inline constexpr double kCrossingReach = 100;

// A box of the fix left empty: a whole position, its latitude or its longitude (the degrees and
// the minutes box both empty), or a bearing (numtext::kEnterBearingsMessage). A typed 0 is a
// value, and so is an empty degrees or minutes box beside a typed one.
inline constexpr const char *kEnterFirstObjectMessage = "Enter the first object's position.";
inline constexpr const char *kEnterFirstLatitudeMessage = "Enter the first object's latitude.";
inline constexpr const char *kEnterFirstLongitudeMessage = "Enter the first object's longitude.";
inline constexpr const char *kEnterSecondObjectMessage = "Enter the second object's position.";
inline constexpr const char *kEnterSecondLatitudeMessage = "Enter the second object's latitude.";
inline constexpr const char *kEnterSecondLongitudeMessage = "Enter the second object's longitude.";

// The texts of the fix tool's boxes.
struct CrossBearingsTexts {
  std::string L1Deg, L1Min, Lo1Deg, Lo1Min, Bg1;  // first object and its bearing
  std::string L2Deg, L2Min, Lo2Deg, Lo2Min, Bg2;  // second object and its bearing
};
// The box a message of the fix sends the student to: a position's and a latitude's at the
// latitude degrees, a longitude's at the longitude degrees.
enum class CrossBearingsBox { L1, Lo1, Bg1, L2, Lo2, Bg2 };
struct CrossBearingsAsk {
  CrossBearingsBox Box;
  const char *Message;
};
// The first box the fix needs that was left empty, in the order of the boxes (first object, its
// bearing, second object, its bearing); none when each is typed.
std::optional<CrossBearingsAsk> BlankCrossBearingsInput(const CrossBearingsTexts &t);

// One coordinate from its degrees and minutes texts (a comma in the minutes is read as the
// point), negative when `negative` (south latitude, east longitude).
double CoordinateFromBoxes(const std::string &degrees, const std::string &minutes, bool negative);

struct CrossBearingsInput {
  double L1 = 0, Lo1 = 0;   // first object: latitude (south negative), longitude (east negative)
  double L2 = 0, Lo2 = 0;   // second object
  double Bg1 = 0, Bg2 = 0;  // true bearings of the objects (from the vessel, unless reciprocal)
  bool Reciprocal = false;  // the bearings are from the objects to the vessel
};

struct CrossBearingsFix {
  std::string Message;      // set when a check stopped the calculation
  std::string FixL;         // "41°05.0'N"
  std::string FixLo;        // "71°10.0'W"
  bool Warning = false;     // the bearings cross at less than 45 or more than 135 degrees
  double Lat = 0, Lon = 0;  // the fix in degrees (south and east negative)
};

// The fix is where the two bearing lines, drawn from the objects toward the vessel, cross in
// front of both objects (the vessel on the side each bearing was taken from) within
// kCrossingReach of each; lines that are parallel (equal or opposite bearings), that meet only
// behind an object or at one, or farther out, give kNoNearIntersectionMessage and no position.
// Throws numtext::ComputationFault when the positions leave the intersection undefined (an
// object at a pole, for instance).
CrossBearingsFix FixByCrossBearings(const CrossBearingsInput &in);

// ---- Course made good by three bearings -----------------------------------------------------

inline constexpr const char *kIntervalsZeroMessage = "Intervals cannot be zero or blank.";
inline constexpr const char *kEnterThreeBearingsMessage = "Enter all three bearings.";
inline constexpr const char *kSameBearingsMessage = "Check data.  No two bearings can be the same.";
inline constexpr const char *kOppositeBearingsMessage =
    "Two successive bearings cannot be 180\u00B0 apart.";
inline constexpr const char *kNotMonotonicQuestion =
    "Bearing values are not monotonically increasing or decreasing.  If correct (on both sides "
    "of 0\u00BA) press Yes.  If not, press No.";

struct ThreeBearings {
  int B1 = 0, B2 = 0, B3 = 0;  // whole degrees
  // Single-precision step: the intervals are held as singles, so a typed interval keeps 7
  // significant digits before it scales the sines of the bearing differences.
  float I1 = 0, I2 = 0;  // the two intervals (times or distances)
  int Blank = 0;         // the first bearing left empty (1 to 3); 0 when all three are typed
};

// The bearings rounded to whole degrees and the intervals, from the box texts.
ThreeBearings ReadThreeBearings(const std::string &b1, const std::string &b2, const std::string &b3,
                                const std::string &i1, const std::string &i2);
// The message of the first failed check (intervals, a bearing left empty, equal bearings, then
// successive bearings on one line, which cut no track); empty when none.
std::string CheckThreeBearings(const ThreeBearings &b);
// True when the bearings increase or decrease in order (no question is asked).
bool BearingsInOrder(const ThreeBearings &b);
// The course made good, whole degrees 0 to 359, after unwrapping the bearings across 0: the
// track direction with the smallest residual, whatever the size of the intervals. Throws
// numtext::ComputationFault when no track direction has a residual (no finite figure).
int CourseMadeGood(ThreeBearings b);

}  // namespace piloting
