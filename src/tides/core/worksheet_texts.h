// The number texts of the tide and current worksheets, from the shared rules of numtext, and the
// worksheets' line pitch.
#pragma once

#include <string>

namespace tides {

// The tide and current worksheets' lines are 195 twips apart, as their windows' grid lines are
// drawn, whatever the font's height.
inline constexpr int kWorksheetLineTwips = 195;

// Whole hours (the floor of minutes / 60) and the remaining minutes 0..59, also for a time
// before midnight (-20 minutes are hour -1 and 40 minutes).
struct HoursMinutes {
  int hours;
  int minutes;
};
HoursMinutes SplitMinutes(int minutes);

// A clock time of minutes on such a time line, hours and minutes with "00", within 0000-2359:
// 10 and 1450 print "0010", -20 prints "2340".
std::string ClockText(int minutes);

// An interval: the whole hours as a plain number, " h ", the minutes with "00", " m":
// " 2  h 05 m".
std::string IntervalText(int hours, int minutes);

// A signed height: "-" below zero, "+" otherwise, then the magnitude with "0.0". The sign is that
// of the figure printed: a height that rounds to zero (-0.04) prints "+0.0".
std::string SignedHeight(double x);
std::string SignedHeightSingle(float x);

}  // namespace tides
