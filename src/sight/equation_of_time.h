// The equation of time shown on the time diagram while the EqT button is held: the Sun that the
// diagram does not show (the mean Sun beside the apparent one of a Sun sight, the apparent Sun
// beside the mean one of any other sight) and apparent time minus mean time.
//
// Qt-free: it works on the sight reduction window's almanac records as the latest reduction left
// them, and the window draws and prints what it returns.
#pragma once

#include <cstdint>
#include <string>

#include "almanac/records.h"

namespace sight {

// Where the equation of time is printed in the diagram's scale (origin at the pole, y up).
inline constexpr double kEqTTextX = -1300, kEqTTextY = -800;

struct EquationOfTime {
  double SunAngleDeg = 0;  // the added Sun's ray, degrees counter-clockwise from +x
  std::string SunLabel;    // "O" (mean Sun) for a Sun sight, "o" (apparent Sun) otherwise
  int32_t EqTSeconds = 0;  // apparent minus mean time, seconds, within -1020..1020
  float EqTMin = 0;        // whole minutes of |EqTSeconds|
  float EqTSec = 0;        // the remaining seconds
  std::string Text;        // "(+)05m00s", "(-)12m07s", or three blanks for 0: "   00m00s"
};

// Brings a raw difference of hour angles, in seconds, into the equation of time's range: while
// its size is 1020 s or more, 43200 is taken away from a value of 0 or more (and no more once the
// result is negative) or added to a negative value (and no more once it is 0 or more).
int32_t EqTInRange(int32_t seconds);

// "(+)", "   " or "(-)" by the sign, then minutes "00", "m", seconds "00", "s".
std::string EqTText(int32_t seconds);

// Computes, on the records of the latest reduction: the Julian date of the sight again from
// JDYear, GMonth and GDayFrac; the Sun's place and hour angles at TSight; the added Sun's ray;
// and the equation of time GHARounded * 240 - UTSec (rounded half to even, then brought into
// range). Leaves in the records what the Sun and the hour angles write, with JD, T = TSight and
// BodyNumber = 64 (the Sun); the release of the button reduces the sight again.
EquationOfTime EquationOfTimePress(almanac::AlmanacInstant &inst, almanac::EarthAngles &earth,
                                   almanac::ApparentPlace &place, almanac::HourlyValues &hours,
                                   const almanac::AltCorrections &alt);

}  // namespace sight
