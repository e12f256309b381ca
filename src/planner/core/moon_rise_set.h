// Moonrise, moonset and the Moon's phase for the entered local date and DR position: the
// line printed under the twilight table.
//
// Rise and set come from a short low-precision lunar series evaluated at local midnight,
// noon and the following midnight, interpolated hour by hour; in each of the 24 hours a
// parabola through the Moon's altitude function at the start, middle and end of the hour
// gives the time of a sign change. The approximate method does the same search for the
// Greenwich meridian and corrects the times by the longitude difference from the zone
// meridian, then by the daylight-saving hour, so that every time of the line is in the
// table's zone time; the Greenwich day before or after is searched too where those
// corrections carry its events onto the date. Each searched day's first hour starts from the
// altitude with which the day before ended, so an event at the seam between two days is found
// once, and each event is printed on the one date its unrounded zone time falls on, each day
// from 0000 up to but not including 2400. The phase (illuminated percentage at zone time 1200,
// waxing or waning) uses the full Moon series.
#pragma once

#include <string>
#include <vector>

#include "planner/core/bodies.h"
#include "planner/core/inputs.h"

namespace planner {

// The Moon by the low-precision series at day count d (days from JD 2451545.0, no Delta T):
// right ascension (radians, not reduced to one turn), declination (radians) and distance
// (Earth radii).
struct MoonSample {
  double RA = 0, Dec = 0, Dist = 0;
};
MoonSample MoonLowPrecision(double d);

// Value at fraction p (0..1) of three equally spaced values f0, f1, f2 (p = 0, 0.5, 1).
double Interpolate3(double f0, double f1, double f2, double p);

// Local sidereal time (radians, 0..2 pi) at day count d, with the zone fraction (days) and
// the longitude fraction (turns, east positive).
double LocalSiderealTime(double d, double zoneFraction, double longitudeFraction);

// One piece of text of the Moon line, placed in twips: at (X, Y), or, when NextLine is set,
// at the left margin (kLeftMarginTwips) one line below the text before it.
struct MoonText {
  int X = 0, Y = 0;
  bool NextLine = false;
  std::string Text;
};

// One printed rise or set.
struct MoonEvent {
  bool Rise = false;    // "Moonrise" (else "Moonset")
  int Hour = 0;         // C, the hour of the day searched (0..23; of the Greenwich day
                        // before or after for an approximate event carried onto the date)
  double Fraction = 0;  // z, the fraction of that hour
  int ZoneMinutes = 0;  // n, minutes of zone time, 0..1440 (1440, "2400": the last half minute)
  double ZnLimb = 0;    // upper-limb azimuth, 0.1 degree
  double ZnCenter = 0;  // centre azimuth on the visible horizon, 0.1 degree
};

struct MoonDataResult {
  bool Printed = false;   // false after an invalid date: nothing is printed
  bool Searched = false;  // |latitude| <= 89: rise and set were searched
  std::vector<MoonEvent> Events;
  std::string Note;       // "Moon up all day." ... or empty
  double K1 = 0, K2 = 0;  // illuminated fraction at 1200 ZT and 1e-8 centuries later
  int Percent = 0;
  bool Waxing = false;
  std::vector<MoonText> Texts;  // the line as printed, events, note and phase
};

inline constexpr int kMoonLineY = 2350;
// The phase stands far enough in that the widest, "Moon 100% illuminated, waning", ends 2 px
// inside the window.
inline constexpr int kMoonPhaseX = 8100;

// MoonData: the Moon line of the twilight command. `approximate` is the box chkMoon; the
// printed azimuth is the centre's when in.CenterZn, else the upper limb's. Uses the planner
// state's instant records.
MoonDataResult MoonData(PlannerState &s, const PlannerInputs &in, bool approximate);

}  // namespace planner
