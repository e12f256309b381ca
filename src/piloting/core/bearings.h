// Piloting by bearings: the distance of a fixed object by two bearings from a moving vessel,
// a fix from two cross bearings on charted objects, and the course made good from three
// bearings on one object.
//
// Angles in degrees unless stated; distances in nautical miles; times in minutes. Inputs are
// the box texts as typed, read by their leading number (an empty box reads 0), because some
// steps depend on whether a box holds text at all.
#pragma once

#include <string>
#include <vector>

namespace piloting {

// Direction (radians, -pi to pi) of the point (x, y), built on the arc tangent: 0 at the origin,
// +-pi/2 on the y axis.
double Atan2(double y, double x);

// ---- Distance by two bearings ---------------------------------------------------------------

inline constexpr const char *kIncorrectBearingsMessage =
    "Incorrect bearings.  Not moving towards object.";
inline constexpr const char *kTimesOrderMessage = "Error:  Time1 later than Time2";
inline constexpr const char *kLogsOrderMessage = "Error:  Log1 greater than Log2";
// Printed in place of the distance still to run when the second bearing is abaft the beam.
inline constexpr const char *kPastBeamLine = "Object already past the beam";

// The texts of the distance tool's boxes.
struct TwoBearingsInput {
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
  std::string Message;             // set when a check stopped the calculation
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
};

// The bearings rounded to whole degrees and the intervals, from the box texts.
ThreeBearings ReadThreeBearings(const std::string &b1, const std::string &b2, const std::string &b3,
                                const std::string &i1, const std::string &i2);
// The message of the first failed check (intervals, equal bearings, then successive bearings on
// one line, which cut no track); empty when none.
std::string CheckThreeBearings(const ThreeBearings &b);
// True when the bearings increase or decrease in order (no question is asked).
bool BearingsInOrder(const ThreeBearings &b);
// The course made good, whole degrees 0 to 359, after unwrapping the bearings across 0: the
// track direction with the smallest residual, whatever the size of the intervals. Throws
// numtext::ComputationFault when no track direction has a residual (no finite figure).
int CourseMadeGood(ThreeBearings b);

}  // namespace piloting
