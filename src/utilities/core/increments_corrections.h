// Single entries of the Nautical Almanac's Increments and Corrections pages (the "yellow
// pages"): entered forwards, the GHA increment of the Sun and planets, Aries or the Moon for
// the minutes and seconds of UT and the v or d correction for the minute; entered backwards,
// the time that belongs to a GHA increment. The v or d correction is the almanac's own rule
// (almanac/increments.h), so that the window and the sight reduction form agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "utilities/core/column_line.h"

namespace utilities {

enum class IncrementObject { None, SunPlanets, Aries, Moon };

// Hourly rate of GHA that the table is built on, degrees per hour: Sun and planets 15, Aries
// 15.04106864, the Moon 14°19.0'; 0 for no object.
double IncrementRate(IncrementObject object);

// Forwards entry for m minutes and s seconds of UT and a v or d value v (arcmin).
struct ForwardEntry {
  double Incr = 0;          // degrees
  double IncrDeg = 0;       // whole degrees
  double IncrMin = 0;       // minutes to 0.1' (60.0 carried)
  double Corr = 0;          // v or d correction as the table prints it, arcmin
  bool Pre2002 = false;     // the entry changed in the 2002 edition
  double Pre2002Value = 0;  // the value printed before 2002
};
ForwardEntry IncrementsForward(double m, double s, double v, double rate);

// Backwards entry: the time for an increment of d degrees and n minutes.
struct BackwardEntry {
  double t = 0;        // minutes of time
  double Minutes = 0;  // whole minutes (60 for a whole hour: the line has no hours)
  double Seconds = 0;  // seconds rounded half up, 60 carried into the minutes
};
// None when no object has been chosen (the rate is 0).
std::optional<BackwardEntry> IncrementsBackward(double d, double n, double rate);

// The largest increment the table holds for the object, as a limit on the minutes at the
// largest whole degrees: Sun/Planets 15°00.0', Aries 15°02.5', the Moon 14°19.0'. True when
// d degrees and n minutes lie beyond it.
bool BeyondTable(IncrementObject object, double d, double n);

// A printed line: texts at print columns (1 at the left edge) of the window's font.
using IncrementsLine = ColumnLine;

// The lines the window prints from 2400 twips down.
std::vector<IncrementsLine> ForwardLines(const ForwardEntry &e);
std::vector<IncrementsLine> BackwardLines(const BackwardEntry &e);

inline constexpr const char *kSelectObjectMessage = "You must select an object.";
inline constexpr const char *kIllegalValueMessage = "Illegal value";

}  // namespace utilities
