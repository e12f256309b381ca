// The manoeuvring-board problems: the closest point of approach (CPA) from two range-and-bearing
// observations or from both vessels' courses and speeds, the course to intercept a moving
// vessel, and the true and the apparent wind.
//
// Frame: Vessel 1 (own ship) at the origin, x towards east, y towards north; a point at range R
// and bearing B (degrees clockwise from north) is at x = R sin B, y = R cos B. Directions are
// degrees in whatever reference the inputs use (true, magnetic or compass); ranges and
// distances nautical miles, speeds knots, times minutes unless stated.
//
// Each calculation returns the lines the window prints on its surface, with the vertical
// positions (twips) where a line starts a new block; the other lines follow one text line
// below the previous one. Values the window holds as single precision are computed as floats,
// so the printed figures round as the board's own arithmetic rounds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace piloting {

// The small number added to divisors that may be zero.

inline constexpr const char *kRangesZeroMessage = "Ranges cannot be zero or blank.";
inline constexpr const char *kTime2NextDayQuestion = "Is Time2 on the day after Time1?";
inline constexpr const char *kNoClosureLine = "No further closure between vessels.";
inline constexpr const char *kNoInterceptionLine = "Interception not possible.";
// The end of the CPA line when the CPA lay before the second observation.
inline constexpr const char *kCpaPassedTail = " minutes before Time2";

// One printed line: `top` (twips from the top of the client area) where the line starts at a
// named position, none where it goes one text line below the previous one. An empty text is
// an empty print statement (a blank line).
struct PrintedLine {
  std::optional<int> top;
  std::string text;
};

struct MoBoardReport {
  std::vector<PrintedLine> lines;
  bool ClosureFlag = true;  // false when "No further closure between vessels." was printed
};

// Quadrant split of a direction C (degrees, 0 <= C < 360; other values are first brought into
// that range): the acute angle L (degrees) from the north-south axis and the signs of the
// east and north components.
struct QuadrantSplitResult {
  double L;
  int east;
  int north;
};
QuadrantSplitResult QuadrantSplit(double c);

// Direction (degrees, 0 to 360) of the vector with east component e and north component n:
// beta = Atn(|n| / (|e| + small)), then by quadrant.
double DirectionFromComponents(double e, double n);

// A four-digit "hhmm" box as minutes of the day (numtext::ClockMinutes: Val(first two) * 60 +
// Val(last two); an empty box gives 0), as a single.
float ClockBoxMinutes(const std::string &text);

// ---- Boxes left empty -------------------------------------------------------------------------

enum class MoBoardProblem { CpaA, CpaB, Intercept, TrueWind, ApparentWind };

// The texts of the board's boxes that decide what a problem asks for.
struct MoBoardTexts {
  std::string Time1, Time2, Bearing1, Bearing2;                  // two observations (CPA A)
  std::string Course1, Speed1, Course2, Speed2, Bearing, Range;  // CPA B and intercept
  std::string WindSpeed, WindDir;                                // true and apparent wind
};

// A box a problem needs that was left empty: the other of the two clock times when one is
// typed, a bearing beside its range, a vessel's course beside a speed that is not 0, and the
// wind's direction beside a wind speed that is not 0. A typed 0 is a value, and so are the boxes
// the problems read as 0 when empty: both clock times (midnight), Vessel 1's course and speed of
// the first problem, a stopped vessel's speed and its course, a range of the second, and the
// vessel's course of the wind problems (the wind relative to the bow).
enum class MoBoardBox { Time1, Time2, Bearing1, Bearing2, Course1, Course2, Bearing, WindDir };
struct MoBoardAsk {
  MoBoardBox Box;
  const char *Message;
};
// The clock times and the bearings are asked for in the words the bearings and the sailings share
// (numtext/run_inputs.h).
inline constexpr const char *kBoardEnterCourse1Message = "Enter Vessel 1's course.";
inline constexpr const char *kBoardEnterCourse2Message = "Enter Vessel 2's course.";
inline constexpr const char *kBoardEnterBearingMessage = "Enter the bearing.";
inline constexpr const char *kBoardEnterWindDirMessage = "Enter the wind direction.";
// The first such box of the problem, in the order of its boxes; none when there is none.
std::optional<MoBoardAsk> BlankMoBoardInput(MoBoardProblem problem, const MoBoardTexts &t);

// ---- CPA from two range-and-bearing observations ------------------------------------------

struct CpaTypeAInput {
  // Single-precision step: the clock times are held as singles, minutes of the day; their
  // difference and the time of the CPA run in single precision.
  float T1 = 0, T2 = 0;   // minutes of the day; T2 already carried to the next day if it is
  double R1 = 0, B1 = 0;  // range (nm, not zero) and bearing at Time1
  double R2 = 0, B2 = 0;  // at Time2
  double C1 = 0, S1 = 0;  // Vessel 1's course and speed (both may be zero)
};
// Requires R1, R2 not zero and T2 > T1 (the window asks and stops before); refuses any other
// input with a numtext::ComputationFault.
// Prints the CPA, its bearing and clock time (unless no further closure), the DRM and SRM,
// and Vessel 2's course and speed. A CPA that lay before Time2 is printed as passed that many
// minutes before Time2.
MoBoardReport CpaTypeA(const CpaTypeAInput &in);

// ---- CPA from courses and speeds ------------------------------------------------------------

struct CpaTypeBInput {
  double C1 = 0, S1 = 0;  // Vessel 1's course and speed
  double C2 = 0, S2 = 0;  // Vessel 2's
  double B = 0, R = 0;    // Vessel 2's bearing and range from Vessel 1 now
};
MoBoardReport CpaTypeB(const CpaTypeBInput &in);

// ---- Intercept course -----------------------------------------------------------------------

struct InterceptInput {
  double S1 = 0;          // speed Vessel 1 is to make
  double C2 = 0, S2 = 0;  // Vessel 2's course and speed
  double B = 0, R = 0;    // Vessel 2's bearing and range from Vessel 1 now
};
// Every intercept course reached in positive time (none, one or two), the quicker first, with
// the exact time of the meeting: the positive roots of |R + V2 t| = S1 t.
MoBoardReport InterceptCourse(const InterceptInput &in);

// ---- True and apparent wind -----------------------------------------------------------------

struct WindInput {
  double C = 0;   // vessel's course (true)
  double S = 0;   // vessel's speed
  double W = 0;   // wind speed: apparent (TrueWind) or true (ApparentWind)
  double Dw = 0;  // wind from: relative to the bow (TrueWind) or true (ApparentWind)
};
// The true wind from the apparent wind felt on board.
MoBoardReport TrueWind(const WindInput &in);
// The apparent wind (relative to the bow) from the true wind.
MoBoardReport ApparentWind(const WindInput &in);

}  // namespace piloting
