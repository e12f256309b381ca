// The visible-body lists ordered by azimuth, the azimuth-range rule, and the printed lists and
// Sun-Moon fix box under the twilight table.
#pragma once

#include <string>
#include <vector>

#include "planner/core/bodies.h"
#include "planner/core/text_lines.h"

namespace planner {

// Orders each list by azimuth (a selection sort) and turns each azimuth into its three-digit
// text "000".."360".
void Sorting(PlannerState &s);

// The azimuth range of the boxes txtLowAz and txtHighAz (whole numbers; HighAz + 360 when it is
// below LowAz, a range through north).
struct AzimuthRange {
  int LowAz = 0, HighAz = 360;
  // The range azimuth of an azimuth: itself, or + 360 when below LowAz.
  double RangeAzimuth(double zn) const;
  bool Contains(double zn) const;
};
AzimuthRange ReadAzimuthRange(const std::string &lowAz, const std::string &highAz);

enum class ListKind { First, Second, Third };

// A printed list: from y 3500 its title and heading (underlined) and its rows in range (bold
// when 15 <= h <= 75). The first list adds the note at y 8300 and the vertical rule at x 3450,
// the second the rule at x 7000 (both from y 3500 to 8500).
struct ListDisplay {
  numtext::PrintPage Block;
  numtext::PrintPage Note;  // first list only (empty otherwise)
  int RuleX = 0;            // 0: no rule
};

// DisplayFirst, DisplaySecond, DisplayThird. Writes the range azimuths of the list.
ListDisplay DisplayList(VisibleList &list, ListKind kind, const AzimuthRange &range);

// A period of acceptable instants: the zone times of its first and last steps, "00" each.
struct FixPeriod {
  std::string FromHH, FromMM, ToHH, ToMM;
};

// The Sun-Moon fix results that the box prints.
struct SunMoonResult {
  bool FixFound = false;  // an acceptable instant was found (the box tests this)
  double FromHours = 0;   // zone time of the first acceptable instant, hours
  // The periods in the order of the clock's day: one, or two where the zone's sunset comes
  // before its sunrise and both the evening of one day and the morning of the next hold a fix.
  std::vector<FixPeriod> Periods;
  // The Moon's percentage at the first and last instants. Single-precision step: held as
  // singles; the whole percentages they take are exact in a single.
  float FromPct = 0, ToPct = 0;
};

// The box Shape1 (left 7245, top 7680, 3000 x 700 twips) and its three lines from x 7345,
// y 7700 (DisplaySunMoon).
numtext::PrintPage DisplaySunMoon(const SunMoonResult &r);

}  // namespace planner
