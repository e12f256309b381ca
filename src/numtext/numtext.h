// Number texts and the shared rounding rules of every window and worksheet.
//
// One place for what the windows do with numbers as text:
//   - reading a box's number (Val: its leading numeric characters, an empty box reads 0),
//   - the number-to-text conversion (Str: a leading blank for a value that is not negative),
//   - format patterns ("0", "00", "000", "#0", "00.0", "0.0", "##0.0", "00#", "+0.00", ...),
//   - Int (floor) and Fix (truncation toward zero),
//   - half-up rounding with the small excess some steps add to the half, half-away-from-zero
//     rounding of totals, half-to-even rounding where a step asks for it,
//   - the text of degrees and minutes to 0.1' (the splits themselves are in deg_min.h).
// No window or core re-implements these. Qt-free: strings are UTF-8 std::string.
//
// Faults: a text conversion of a non-finite value (infinity, NaN) is a computation fault
// (ComputationFault with kNotFinite, fault.h), so a fault that reaches the output ends the command
// inside its guard instead of printing nonsense on a worksheet.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "numtext/fault.h"

namespace numtext {

// ---------------------------------------------------------------------------------------------
// Reading numbers from box texts

// The leading number of a box's text: optional blanks, an optional "+" or "-", digits with at
// most one decimal point; reading stops at the first other character. An empty text, or one
// without leading digits ("", "-", ".", "abc"), reads 0. "12.5x" reads 12.5, ".5" reads 0.5,
// "1.2.3" reads 1.2, " -7" reads -7.
double Val(std::string_view text);

// As Val, with every comma read as the decimal point first ("12,5" reads 12.5). Only the
// position readers that accept a comma use it.
double ValComma(std::string_view text);

// The text with every "," replaced by "." (the DR minutes strings kept for the worksheets).
std::string CommaToPoint(std::string_view text);

// Characters `from` (1-based) to `from + n - 1` of a text, as far as it reaches: the pieces of
// an hhmmss time box.
std::string Mid(std::string_view text, size_t from, size_t n);

// An angle typed as a degrees box and a minutes box: Val(degrees) + Val(minutes) / 60, negated
// when `negative` (the hemisphere list names the side counted below zero, S or E as the
// window's sign rule has it). A minutes text that may hold a decimal comma is handed over
// through CommaToPoint first.
double ReadAngle(std::string_view degrees, std::string_view minutes, bool negative = false);

// The side of a latitude (N, S) or a longitude, variation or deviation (E, W) as the cores
// keep it; the windows read it once from their hemisphere list.
enum class Hemisphere { N, S, E, W };

// Thrown by ParseHemisphere for a text that names no side.
struct UnknownHemisphere : std::invalid_argument {
  explicit UnknownHemisphere(std::string_view text)
      : std::invalid_argument("not a hemisphere: \"" + std::string(text) + "\"") {}
};

// The side a hemisphere list's text names: "N ", "S ", "E ", "W " (the lists' items, a blank
// after the letter) or the bare letter. Any other text throws UnknownHemisphere.
Hemisphere ParseHemisphere(std::string_view text);

// The list text of a side, as the lists and the worksheets print it: "N ", "S ", "E ", "W ".
std::string HemisphereText(Hemisphere h);

// The zone description of a longitude (degrees from Greenwich, not negative) on its side: the
// nearest whole hour of Lo / 15, an exact half zone rounded up (away from Greenwich), negative
// east. ZoneOfLongitude(7.5, W) = 1, ZoneOfLongitude(7.5, E) = -1; an eastern longitude below
// 7.5 gives -0.
double ZoneOfLongitude(double longitude, Hemisphere side);

// The zone of a signed longitude (degrees, east negative) as the sight planner's day, twilight
// and night indicator works it: Int(Lo / 15 + 0.5), a half zone rounded toward the west.
// ZoneOfLongitude rounds a half zone away from Greenwich instead, so the two differ at an exact
// half zone east: SignedLongitudeZone(-7.5) = 0 where ZoneOfLongitude(7.5, E) = -1 (and this gives
// +0, not -0, for an eastern longitude below 7.5). The indicator keeps its own rule rather than
// borrow the zone description's: it takes the desired time and the times of the phenomena into the
// longitude's zone by one shift and compares them round the day, so none of its answers rests on
// the rule, and its steps stay the ones it has always worked. SignedLongitudeZone(7.5) = 1,
// SignedLongitudeZone(-7.4) = 0, SignedLongitudeZone(-22.5) = -1.
double SignedLongitudeZone(double longitude);

// ---------------------------------------------------------------------------------------------
// Whole parts and signs

// Int: the greatest whole number not above x (floor): Int(-2.5) = -3.
double Int(double x);
// Fix: x truncated toward zero: Fix(-2.5) = -2.
double Fix(double x);
// Sgn: 1, 0 or -1.
int Sgn(double x);

// Minutes on a time line that runs into the day before or the next day, brought to the clock's
// minutes of the day, 0..1439: DayMinutes(-20) = 1420, DayMinutes(1450) = 10.
int DayMinutes(int minutes);

// ---------------------------------------------------------------------------------------------
// Rounding

// The halves with a small excess. A step that rounds a figure lying exactly on a half when it is
// worked in decimals sends it up; its binary form, or its single-precision form, can fall a few
// units in the last place below the half, and the excess lifts it back over. Each excess is the
// step's own figure and goes with that step: a larger one would also send up figures truly below
// the half, a smaller one would leave some halves down.

// 0.5 + 1e-5: a rate held in single precision to 0.01 times 10 and a whole number of minutes
// (the tabulated-altitude method's declination correction). The single is off by up to 6e-8 of
// the rate: 10 x 5' x 0.01 gives 0.4999999888.
inline constexpr double kHalfUpPast1e5 = 0.50001;

// 0.5 + 1e-6: a figure held in single precision, rounded to tenths (the tide's correction and
// predicted height). The single is off by up to 6e-8 of the figure: a range of 0.7 times the
// single 0.5 gives 3.4999999404 tenths.
inline constexpr double kHalfUpPast1e6 = 0.500001;

// 0.5 + 1e-8: figures formed from typed decimals, where the excess stands far above any double
// error and far below the typed step: the whole minutes of a local hour angle, GHA less the
// longitude, both to 0.1' (GHA 207 52.6' and longitude -3 00.9' give 53.49999999999909
// minutes); and a height of eye typed in centimetres, over 100, to 0.1 m.
inline constexpr double kHalfUpPast1e8 = 0.50000001;

// 0.5 + 1e-11: an angle to 0.1' (degrees + minutes / 60) taken back to whole minutes: 1 01.5'
// gives 61.49999999999999; and a total GHA built from parts each to 0.1', split back to 0.1',
// whose tenths come back close to a whole tenth (there the excess changes nothing).
inline constexpr double kHalfUpPast1e11 = 0.50000000001;

// 0.5 + 1e-12: the increment (minutes + seconds / 60) x rate / 60 split to 0.1' (1 min 55 s at
// 15 degrees an hour gives 287.49999999999994 tenths); the dip of a linear row of the dip
// table to 0.1' (0.7' x 1.5 ft gives 10.499999999999998 tenths); and a deviation interpolated
// between whole-degree rows at a typed heading, to the whole degree.
inline constexpr double kHalfUpPast1e12 = 0.500000000001;

// 0.5 + 1e-13: a tide height typed to 0.1 times a typed ratio, or plus a typed difference, to
// tenths (0.6 x 2.25 gives 13.499999999999998 tenths).
inline constexpr double kHalfUpPast1e13 = 0.5000000000001;

// 0.5 + 1e-14: a product or quotient of typed decimals a few tens in size: the v and d
// corrections (minute + 0.5) x v / 60 to 0.1' (22 min with d 2.8' gives 10.499999999999998
// tenths); a distance speed x time / 60, a speed to 0.1 and a time to the whole minute (0.7 kn
// for 90 min gives 10.499999999999998 tenths); and a sine or cosine of a whole-degree angle
// times whole minutes (sin 30 degrees is 0.49999999999999994, so 3' x sin 30 degrees gives
// 1.4999999999999998).
inline constexpr double kHalfUpPast1e14 = 0.50000000000001;

// Half up to `decimals` places, as Int(x * 10^decimals + half) / 10^decimals, computed in that
// order. `half` is 0.5, or one of the halves with an excess above where a step adds it.
// RoundHalfUp(-2.25, 1) = -2.2.
double RoundHalfUp(double x, int decimals = 0, double half = 0.5);

// Half up of a figure already multiplied out to its last place, the product taken in the
// step's own order: Int(scaled + half) / 10^decimals. For a product that is not x * 10^decimals
// (minutes to 0.1' from degrees in one product by 600, 10 x a rate, ...), where
// RoundHalfUp(x, decimals) would multiply in another order and so differ in the last bit.
// RoundHalfUpScaled(0.25 * 600, 1) = 15.0.
double RoundHalfUpScaled(double scaled, int decimals, double half = 0.5);

// RoundHalfUpScaled in single precision, for a step whose sum runs in floats: the sum rounded
// to a float before the floor, the quotient a float. RoundHalfUpScaledSingle(12.25f, 1) = 1.2f.
float RoundHalfUpScaledSingle(float scaled, int decimals, float half = 0.5f);

// Half away from zero, for totals: Sgn(x) * Int(|x| * 10^decimals + half) / 10^decimals.
// RoundHalfAway(-2.25, 1) = -2.3.
double RoundHalfAway(double x, int decimals = 0, double half = 0.5);

// The nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). The rounding of a conversion to a whole number where a step names it.
double RoundHalfEven(double x);

// ---------------------------------------------------------------------------------------------
// Number to text

// Str: the number as the number-to-text conversion writes it: a leading blank when x is zero
// or positive, "-" when negative, then the shortest decimal form with at most 15 significant
// digits, no leading zero before the point, no trailing zeros and no trailing point:
// Str(12) = " 12", Str(0.5) = " .5", Str(-0.25) = "-.25", Str(0) = " 0". Magnitudes from
// 1E+15 up and below 1E-04 are written with an exponent: " 1E+15", " 2.5E-05".
std::string Str(double x);

// Str of a single-precision value: 7 significant digits (Str(0.1f) = " .1").
std::string StrSingle(float x);

// The number as a print statement writes a number without a pattern: Str(x) followed by one
// blank (" 12 ", "-3.5 ").
std::string PrintText(double x);
std::string PrintTextSingle(float x);

// The plain form: Str without its leading blank ("12", "-.5"), as a label or a box shows a
// number written without a pattern.
std::string PlainText(double x);

// Number of characters of a text written by these functions (UTF-8 aware: "°" counts one).
int Len(std::string_view text);

// Format: x written with a number pattern.
//   "0" a digit always shown; "#" a digit shown only when significant; "." the decimal point
//   (always written when the pattern has one); any other character is written as it stands.
//   The integer part shows at least as many digits as there are placeholders from the first
//   "0" of the integer part to the point ("00" -> 05, "00#" -> 005, "#0" -> 0, "##" -> nothing
//   for 0); digits beyond the pattern's integer places are still written (Format(123, "00") =
//   "123"). The value is rounded to the pattern's decimals half away from zero, on the value's
//   15-significant-digit decimal form (Format(2.675, "0.00") = "2.68", Format(0.15, "0.0") =
//   "0.2"). A negative value is written with "-" in front of the whole text ("-+5" for "+0"),
//   unless it rounds to zero, which is written without a sign (Format(-0.04, "0.0") = "0.0").
// An empty pattern writes the plain form (PlainText).
// Examples: Format(5, "00") = "05"; Format(59.96, "00.0") = "60.0"; Format(0.5, "##.00000") =
// ".50000"; Format(0, "#") = ""; Format(7, "000") = "007".
std::string Format(double x, std::string_view pattern);

// Format of a single-precision value (its 7-significant-digit decimal form).
std::string FormatSingle(float x, std::string_view pattern);

// The number of decimals a pattern writes: 0 for "00", 1 for "00.0", 2 for "#0.0#".
int PatternPlaces(std::string_view pattern);

// ---------------------------------------------------------------------------------------------
// Degrees and minutes to 0.1'

// Minutes rounded to 0.1' half up: Int(minutes * 10 + half) / 10.
double RoundMinutes(double minutes, double half = 0.5);

// The splits of an angle into whole degrees and minutes are in numtext/deg_min.h.

// "12°03.5'": the magnitude form's degrees with "0", the degree sign, the minutes with "00.0"
// and an apostrophe; a negative angle is written with a leading "-" unless it shows 0°00.0'.
std::string DegMinText(double degrees);

// "12°03.5'" from parts already split: the degrees with "0", the degree sign, the minutes with
// "00.0" and an apostrophe, each written as it stands.
std::string DegMinText(double degrees, double minutes);

// The degree sign (character 176) in UTF-8.
inline constexpr const char *kDegree = "\u00B0";

// The month's three-letter name, "Jan" to "Dec", as the almanac and the date lists write it;
// empty outside 1 to 12.
std::string MonthName(int month);

}  // namespace numtext
