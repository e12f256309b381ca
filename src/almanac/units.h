// Units of length of heights of eye and of distances at sea, each figure once, with its unit and
// where it comes from. Where two figures of one quantity stand here, each says why it differs
// from the other: a table's own conversion must be kept to give the table's figures.
#pragma once

namespace almanac::units {

// ---- Exact by definition --------------------------------------------------------------------

// Inches per foot, and feet per yard and per statute mile.
inline constexpr double kInchesPerFoot = 12;
inline constexpr double kFeetPerYard = 3;
inline constexpr double kFeetPerStatuteMile = 5280;
// Yards per statute mile, 5280 / 3 = 1760.
inline constexpr double kYardsPerStatuteMile = kFeetPerStatuteMile / kFeetPerYard;
// Metres per international nautical mile (International Hydrographic Conference, 1929).
inline constexpr double kMetresPerNauticalMile = 1852;

// ---- The international foot, 0.3048 m exactly (the yard and pound agreement of 1959) --------

// Feet per metre, 1 / 0.3048 = 3.28083989..., to eight figures: the lengths of a degree of the
// Earth's figure, which are lengths of the Earth, not heights of eye.
inline constexpr double kFeetPerMetre = 3.2808399;
// Feet per nautical mile, 1852 / 0.3048 = 6076.11548..., cut to eight figures as the distance
// tables take it (the distance off an object from its height or the height of eye).
inline constexpr double kFeetPerNauticalMile = 6076.1154;
// Yards per nautical mile as the distance tables take it, 6076.1154 / 3: the same double as the
// tables' 2025.3718.
inline constexpr double kYardsPerNauticalMile = kFeetPerNauticalMile / kFeetPerYard;

// ---- The Nautical Almanac's dip table and dip-short formula ---------------------------------

// Feet per metre as the dip table converts a height of eye, 3.28095: a little above the
// international foot's 3.2808399, and kept, so that a height typed in metres gives the dip the
// table gives it (in a sight's dip and in the distance tables' heights alike).
inline constexpr double kDipFeetPerMetre = 3.28095;
// The same figure per centimetre, a hundredth of it: the same double as 0.0328095.
inline constexpr double kDipFeetPerCentimetre = kDipFeetPerMetre / 100;
// Feet per nautical mile as the dip-short formula takes it, 6076.1: the international foot's
// 6076.1154 to 0.1 ft, the formula's own rounding.
inline constexpr double kDipShortFeetPerNauticalMile = 6076.1;

}  // namespace almanac::units
