// An angle (or a time) split into whole degrees (hours) and minutes, as the worksheets print it.
//
// One record, DegMin, and one function for each rule a worksheet follows. The rules differ in
//   - how the whole degrees are taken: Int (floor: the minutes are never negative), toward zero
//     (the minutes take the angle's sign), or of the magnitude with the sign kept apart;
//   - how the minutes are rounded: half up to 0.1', to the half or the whole minute, or not at
//     all (the carry is then judged on the minutes as 0.1' shows them);
//   - whether minutes that come to 60 are carried into the degrees.
// Where a rule carries, it carries by ShowsSixty (below): on the minutes as their text shows
// them, never on a binary test that the text could contradict.
// Distinct rules stay distinct: a worksheet that carries 59.95' into the next degree is not one
// that leaves 60.0', and one that takes Int is not one that truncates. The same split of a
// time gives whole hours and minutes, or whole minutes and seconds.
//
// Minutes to 0.1' are formed from the fraction f = x - deg in the product order that each
// worksheet keeps (TenthsProduct): the orders can differ in the last bit, and so on a half.
//
// Qt-free, below every core.
#pragma once

#include <type_traits>

namespace numtext {

// ---- The carry: one rule for every split and every text of an angle or a time.
//
// A part (the minutes of a degree or an hour, the seconds of a minute) is carried when its text
// with `decimals` places shows 60 or more (-60 or less): the rounding that prints it (Format's,
// half away from zero on the part's 15-digit decimal form) decides, so that no text shows 60
// minutes or 60 seconds and no part is carried that would print below 60. At one place 59.95
// shows as 60.0, and so does 59.94999999999999, whose 15 digits read 59.9500000000000 although
// Int(m 10 + 0.5) / 10 leaves it at 59.9. A part already rounded to its `decimals` shows as its
// value, so for it the rule is the part reaching 60.
bool ShowsSixty(double part, int decimals);
// A single-precision part, as FormatSingle shows it (its 7-digit decimal form).
bool ShowsSixtySingle(float part, int decimals);

// ShowsSixty for a part of any arithmetic type (a float by its own digits, a whole number as
// it is).
template <class Part>
bool PartShowsSixty(Part part, int decimals) {
  if constexpr (std::is_same_v<Part, float>)
    return ShowsSixtySingle(part, decimals);
  else
    return ShowsSixty(static_cast<double>(part), decimals);
}

// The carry itself: a part that shows +60 (or more) at `decimals` places becomes 0 and `whole`
// one more; one that shows -60 (or less) becomes 0 and `whole` one less. True when it carried.
template <class Whole, class Part>
bool CarrySixty(Whole &whole, Part &part, int decimals) {
  if (!PartShowsSixty(part, decimals)) return false;
  whole += part > 0 ? 1 : -1;
  part = 0;
  return true;
}

// ---- The sign: one rule for every signed text of degrees and minutes.
//
// The "-" before an angle below zero is printed only when the figure it stands before is not
// zero as printed: whole degrees that show "0" and minutes that show 0 at `decimals` places
// (Format's rounding, as ShowsSixty) make 0°00.0', which takes no sign. Minutes that show 60
// are not zero (they carry), so -1°59.96' still prints as minus 2°00.0', and -0°00.04' as
// 0°00.0'. `deg` and `min` are the parts as printed, of either sign (their magnitudes are
// judged); `negative` is the angle's own side of zero.
bool ShowsMinus(bool negative, double deg, double min, int decimals = 1);

// The parts of an angle as a worksheet shows them.
struct DegMin {
  double deg = 0;         // whole degrees (hours); signed except in the magnitude forms
  double min = 0;         // minutes, rounded as the split's rule says
  bool negative = false;  // magnitude forms only: the angle was below zero (its sign printed
                          // apart); the other forms keep the sign in deg and min
};

// The parts back as degrees: deg + min/60, negated for `negative`.
double DegMinValue(const DegMin &p);

// The parts into a record's whole-degrees field and its minutes field, each converted to the
// field's type (deg is a whole number, so an integer field holds it as it is).
template <class Deg, class Min>
void SetParts(const DegMin &p, Deg &deg, Min &min) {
  deg = static_cast<Deg>(p.deg);
  min = static_cast<Min>(p.min);
}

// How the fraction f of a degree is multiplied out to tenths of a minute before rounding.
enum class TenthsProduct {
  SixtyThenTen,  // f 60 10: the minutes first, then their tenths
  SixHundred,    // f 600 in one product
  TenThenSixty,  // 10 f 60
};

// ---- Minutes to 0.1', half up: Int(f 60 10 + half) / 10 (or the product order given). `half`
// is 0.5, or 0.5 with the small excess some steps add so that a value on a half goes up.

// Floor form: deg = Int(x), minutes of x - deg; minutes of 60.0 become 0 and deg grows by one.
// The angle is deg + min/60 (-0.5 gives -1 and 30.0). SplitFloor(123.99999) = 124, 0.0.
DegMin SplitFloor(double x, double half = 0.5, TenthsProduct product = TenthsProduct::SixtyThenTen);

// SplitFloor without the carry: minutes may come to 60.0.
DegMin SplitFloorUncarried(double x, TenthsProduct product = TenthsProduct::SixtyThenTen);

// Magnitude form: SplitFloor of |x|, with the sign in `negative` (-12.0583333 gives 12, 3.5,
// negative). A declination with its name, or an altitude whose "-" is printed apart.
DegMin SplitMagnitude(double x, double half = 0.5);

// Toward zero: deg = Fix(x) (never -0), minutes of x - deg with x's sign, rounded half up as
// they stand (-0.25' gives -0.2'); +60.0 carries into one more degree, -60.0 into one less.
DegMin SplitTowardZero(double x, TenthsProduct product = TenthsProduct::SixtyThenTen);

// SplitTowardZero without the carry: minutes may come to +-60.0.
DegMin SplitTowardZeroUncarried(double x, TenthsProduct product = TenthsProduct::SixtyThenTen);

// ---- Unrounded minutes: f 60 as it comes.

// Magnitude form: deg = Int(|x|), min = (|x| - deg) 60, the sign in `negative`; minutes that
// their text with `decimals` places (0.1' unless the caller prints them otherwise) would show
// as 60 become 0 and deg grows by one: 40.99999 gives 41, 0 (59.9994' shows as 60.0).
DegMin SplitMagnitudeUnrounded(double x, int decimals = 1);

// Floor form without a carry: deg = Int(x), min = (x - deg) 60 (always below 60).
DegMin SplitFloorUnrounded(double x);

// ---- Whole and half minutes.

// Toward zero: deg = Fix(x) (never -0), min = Int((x - deg) 60 + half), the minutes with x's
// sign rounded half up as they stand; minutes of +60 become 0 with one degree more (-60 is
// left as it is).
DegMin SplitWholeMinutes(double x, double half = 0.5);

// SplitWholeMinutes without the carry: minutes may come to 60.
DegMin SplitWholeMinutesUncarried(double x, double half = 0.5);

// Floor form: deg = Int(x), min = Int((x - deg) 60 + half); 60 carried into the degrees.
DegMin SplitFloorWholeMinutes(double x, double half = 0.5);

// SplitFloorWholeMinutes without the carry: minutes may come to 60. A half of 0 cuts the
// minutes to the whole minute below.
DegMin SplitFloorWholeMinutesUncarried(double x, double half = 0.5);

// Floor form with minutes to the half minute: Int(2 (x - deg) 60 + 0.5) / 2; 60 carried.
DegMin SplitFloorHalfMinutes(double x);

// ---- Angles held in arc-minutes.

// Magnitude form: deg = Fix(|m| / 60), min = Int((|m| - 60 deg) 10 + half) / 10, 60.0 carried;
// negative when m < 0.
DegMin SplitArcminutes(double m, double half = 0.5);

// Toward zero: deg = Fix(m / 60) (never -0), minutes m - 60 deg with m's sign, rounded half up
// to 0.1' as they stand; +60.0 carries into one more degree, -60.0 into one less.
DegMin SplitArcminutesTowardZero(double m);

// Toward zero with unrounded minutes: deg = Fix(m / 60), min = m - 60 deg; minutes that their
// text with `decimals` places would show as +60 become 0 with one degree more (negative
// minutes are left as they are).
DegMin SplitArcminutesUnrounded(double m, int decimals = 1);

}  // namespace numtext
