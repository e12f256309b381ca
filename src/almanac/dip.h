// Dip of the visible horizon for one sight.
#pragma once

#include <string>
#include <string_view>

#include "almanac/records.h"

namespace almanac {

// The horizon a sight was taken against (one of the window's four horizon options).
enum class Horizon { Natural, DipShort, Artificial, Bubble };

// The units of the height of eye and of the dip-short distance, as their lists name them.
enum class HeightUnit { Feet, Inches, Metres, Centimetres };
enum class DistanceUnit { Feet, Yards, Metres, StatuteMiles, NauticalMiles };

// The unit of a height list's text ("ft", "in", "m " with its trailing blank, "cm") and of a
// dip-short unit list's text ("feet", "yards", "meters", "statute miles", "nautical miles").
// Any other text is a programming fault: std::invalid_argument.
HeightUnit ParseHeightUnit(std::string_view text);
DistanceUnit ParseDistanceUnit(std::string_view text);

// The dip table's rule for a height of eye in this unit: the feet rule for feet and inches,
// the metres rule for metres and centimetres (as the form prints "ft" or "m").
constexpr bool FeetRule(HeightUnit u) { return u == HeightUnit::Feet || u == HeightUnit::Inches; }

// What Dip reads of the window: the height of eye and the dip-short distance as numbers
// read from their boxes (an empty box is 0), their units as the window's lists name them, and
// the selected horizon.
struct DipControls {
  double HeightOfEye = 0;                                           // txtHE
  ::almanac::HeightUnit HeightUnit = ::almanac::HeightUnit::Feet;   // cboHE
  double DsDist = 0;                                                // txtDsDist
  ::almanac::DistanceUnit DsUnit = ::almanac::DistanceUnit::Yards;  // cboDsUnit
  Horizon horizon = Horizon::Natural;
};

struct DipResult {
  double Dip = 0;  // arcmin, >= 0, a multiple of 0.1'
  // The dip-short distance lay beyond the natural horizon (1.169 sqrt(HEFt) nmi); the
  // natural horizon was used for this dip. The window then tells the student "Dip short
  // distance exceeded distance to natural horizon.  Natural horizon will be used.",
  // selects the natural horizon and empties the distance box (once per command); until
  // it does, every call gives the same natural dip and reports this again.
  bool DsBeyondHorizon = false;
};

// Dip (arcmin) by the selected horizon: the Nautical Almanac's dip table for a natural
// horizon (feet rule for "ft" and "in", metres rule for "m " and "cm"), the dip-short
// formula for a nearer waterline, 0 for an artificial or bubble horizon. Rounded to 0.1'.
// Writes HE (height of eye rounded to 0.1 in feet for "ft"/"in", metres for "m "/"cm"),
// HEFt (feet, not rounded), DsDistNm, DipDeg and DipMin.
// Throws ComputationFault for a dip-short horizon with a distance that is not
// positive (the window refuses it before the reduction).
DipResult Dip(const DipControls &c, AltCorrections &ac);

// The natural-horizon dip rules before rounding (arcmin), height of eye in feet or metres.
double DipFeetRule(double h);
double DipMetresRule(double h);

}  // namespace almanac
