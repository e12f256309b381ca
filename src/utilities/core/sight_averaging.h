// Sight averaging: a run of up to ten sextant altitudes (hs) of one body with their watch times
// (WT), the least-squares line of altitude against time with each sight's residual and the
// differences from sight to sight, and the average watch time and altitude of the sights that
// take part (the ticked ones).
//
// A line's values: T, the watch time in seconds of the day, 3600 hh + 60 mm + ss from the time
// text "hhmmss" (hh may be 24 for a run that crosses midnight); H, the sextant altitude in
// arc-seconds, 3600 degrees + 60 minutes + seconds. An empty box reads as zero.
//
// The printed analysis and averages come as blocks of print steps at character columns of the
// window's font, as the window prints them on its surface.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "numtext/worksheet.h"

namespace utilities {

inline constexpr int kAveragingLines = 10;

inline constexpr const char *kDataMismatchMessage =
    "Data mismatch - number of times does not equal number of altitudes";
inline constexpr const char *kMissingDataAnalyzeMessage = "Missing data";
inline constexpr const char *kMissingDataAveragesMessage =
    "Missing data.  Use Analyze to eliminate a line.";
inline constexpr const char *kTooFewCheckedMessage =
    "Analysis requires at least two sights to be checked.";
inline constexpr const char *kOutOfOrderMessage = "Out of chronological order";

// One input line as its boxes hold it (a hidden seconds box is passed empty) and its tick box.
struct SightLineText {
  std::string Time, HsDeg, HsMin, HsSec;
  bool Ticked = true;
};
using SightLines = std::array<SightLineText, kAveragingLines>;

double WatchTimeSeconds(const std::string &time);   // T
double AltitudeSeconds(const SightLineText &line);  // H
bool HasTime(const SightLineText &line);            // the time box is not empty
bool HasAltitude(const SightLineText &line);  // a degrees, minutes or seconds box is not empty
bool IsEmptyLine(const SightLineText &line);
// Whether a complete time "hhmmss" is not later than the time of the line above it (its six
// digits read as one number; an empty time above reads as 0): equal times are out of order too.
bool TimeOutOfOrder(const std::string &above, const std::string &time);

// The checks of Analyze and Calculate Averages: the order of the times first, then the lines
// with data.
enum class RunCheck {
  Ok,
  DataMismatch,  // the number of lines with a time differs from the number with an altitude
  TooFewLines,   // fewer than two lines with data: nothing happens
  MissingData,   // an empty line among the first N lines
  OutOfOrder,    // a line's time is not later than the time of the line above
};
struct RunCount {
  RunCheck Check = RunCheck::Ok;
  int N = 0;  // the number of lines with data (when the counts agree)
};
RunCount CheckRun(const SightLines &lines);

// From a ticked line to the next ticked line below it.
struct SightDifference {
  int Next = 0;     // the line it is taken to
  int Seconds = 0;  // dt, whole seconds
  // Single-precision step: dh and the rate are singles, printed by their 7-digit form.
  float Minutes = 0;          // dh, arc-minutes
  std::optional<float> Rate;  // dh / dt, arc-minutes per second; none when dt is 0
};

// The stored analysis of lines 0 to N-1.
struct SightAnalysis {
  int N = 0;                                   // lines with data
  int n = 0;                                   // ticked lines among them
  std::array<bool, kAveragingLines> Ticked{};  // the ticks the analysis was made with
  std::array<double, kAveragingLines> T{}, H{};
  // Single-precision step: the residuals are singles.
  std::array<float, kAveragingLines> Residual{};  // arc-minutes, measured minus fitted
  std::array<std::optional<SightDifference>, kAveragingLines> Difference{};
  double SumT = 0, SumH = 0, SumTH = 0, SumT2 = 0;
  double MeanT = 0, MeanH = 0;
  double SlopeSeconds = 0;  // b, arc-seconds per second
  double Slope = 0;         // B, arc-minutes per second
  double Intercept = 0;     // A, arc-minutes: the fitted altitude at T = 0
};

// The fit of the ticked lines among lines 0 to N-1 (N from CheckRun). None when fewer than two
// lines are ticked. A computation fault (numtext/fault.h) when every ticked sight has the same
// watch time: no fit stands for them.
std::optional<SightAnalysis> AnalyzeRun(const SightLines &lines, int N);

// The averages of the ticked lines among lines 0 to N-1: the mean watch time to the nearest
// second and the mean altitude to 0.1' (60 s, 60 min and 60.0' carried). None when no line is
// ticked.
struct SightAverages {
  int Hours = 0, Minutes = 0, Seconds = 0;
  int Degrees = 0;
  // Single-precision step: the altitude's minutes are their tenths held as a single.
  float AltMinutes = 0;
};
std::optional<SightAverages> AverageRun(const SightLines &lines, int N);

// ---- Printing -------------------------------------------------------------------------------

// A text at a character column of the window's font, 1 at the left edge.
using PrintCell = numtext::ColumnText;
// One step: a printed line (when `Printed`: its cells; one line of the window font, 200 twips on
// the window's design), then `DownTwips` further down.
struct PrintStep {
  bool Printed = false;
  std::vector<PrintCell> Cells;
  double DownTwips = 0;
};
struct PrintBlock {
  double TopTwips = 0;  // where the block starts, twips from the top of the surface
  std::vector<PrintStep> Steps;
};

// Whether the lines ticked now, with their times and altitudes, are the sights the analysis
// was fitted to: the same lines ticked (a line without data counts as unticked) and the same T
// and H on each. Only then do its residuals and differences belong beside the lines.
bool AnalysisFits(const SightAnalysis &analysis, const SightLines &lines, int N);

// The residuals (from 1150) and the differences (from 1300, or 1400 when line 0 is unticked) of
// the stored analysis, on the rows of the lines it was fitted to. A row printed moves down one
// line and 160 twips, a row left empty 360. The residuals are rounded to 0.1' in the analysis as
// they are printed.
std::vector<PrintBlock> AnalysisPrint(SightAnalysis &analysis);

// The averages at 6000: the heading line, then the time as hh-mm-ss and the altitude as one
// text, its degrees ending in column 35 and the sign right after them.
PrintBlock AveragesPrint(const SightAverages &averages);

}  // namespace utilities
