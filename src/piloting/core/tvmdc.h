// True - Variation - Magnetic - Deviation - Compass: the conversions of one heading, and the
// chart variation brought to a year of interest.
//
// Headings are whole degrees. Variation and deviation are signed, westerly positive, easterly
// negative: Magnetic = True + Variation, Compass = Magnetic + Deviation. A computed heading is
// brought into 0..359 by one turn at most (above 359 less 360, then below 0 plus 360), so a
// value more than a turn out stays out.
//
// The recomputations work on the five stored values, all Singles, as the TVMDC window keeps
// them; each states which values it reads from the boxes (passed in) and which it changes. The
// window writes the boxes afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace piloting {

// Single-precision step: the five values are held as singles, so each sum or difference of two
// of them (and each wrap by 360) is rounded to a single; a typed decimal heading keeps 7
// significant digits.
struct CompassValues {
  float True = 0;
  float Variation = 0;
  float Magnetic = 0;
  float Deviation = 0;
  float Compass = 0;
};

// Which way a variation or deviation change is carried: True to Compass, or Compass to True.
enum class Carry { Down, Up };

// Into 0..359 by one turn at most.
float WrapHeading(float heading);

// A heading as the boxes show it: three digits with leading zeros ("00#": 5 -> "005").
std::string HeadingText(float heading);

// A variation or deviation magnitude with "##" / "###": nothing for 0, else the plain digits.
std::string MagnitudeText(float value, const char *pattern);

// The signed value of a variation or deviation box: its number, negated when the list reads
// E. Single-precision step: the box's number is rounded to a single before the sign.
float Signed(double boxValue, numtext::Hemisphere name);

// From a True heading: variation and deviation from their boxes (signed), Magnetic and Compass
// computed and wrapped.
void FromTrue(CompassValues &v, float variation, float deviation);

// From a Magnetic heading: variation and deviation from their boxes; True and Compass computed
// and wrapped.
void FromMagnetic(CompassValues &v, float variation, float deviation);

// From a Compass heading: variation and deviation from their boxes; Magnetic and True computed
// and wrapped.
void FromCompass(CompassValues &v, float variation, float deviation);

// After a change of the variation (stored). Down: Magnetic and Compass from True; Up: Magnetic
// read from its box (`magneticBox`), True from it, Compass kept. True and Magnetic are wrapped;
// Compass is wrapped too unless `tableInUse` (the deviation table then gives it).
void VariationChanged(CompassValues &v, Carry carry, double magneticBox, bool tableInUse);

// After a change of the deviation (stored). Down: Compass from Magnetic; Up: Magnetic and True
// from Compass. All four headings wrapped.
void DeviationChanged(CompassValues &v, Carry carry);

// ---- Corrected variation ----------------------------------------------------------------------

// How the chart's variation changes from year to year: the "Increasing" and "Decreasing" items
// of its list.
enum class AnnualChange { Increasing, Decreasing };
// The change a list text names; any other text throws std::invalid_argument.
AnnualChange ParseAnnualChange(std::string_view text);

// The chart's variation brought to the year of interest, from the boxes' numbers.
struct ChartVariationInputs {
  double Degrees = 0, Minutes = 0;
  numtext::Hemisphere Name = numtext::Hemisphere::W;  // W or E
  double ChartYear = 0;
  double AnnualChange = 0;  // minutes a year
  piloting::AnnualChange Change = piloting::AnnualChange::Increasing;
  double YearOfInterest = 0;
};

// Single-precision step: the chart's variation in minutes and the corrected variation in
// degrees are held as singles: the minutes and their sum with the change round at the 7th
// digit, and so does the quotient by 60 before it is rounded to whole degrees.
struct CorrectedVariationResult {
  float ChartMinutes = 0;
  int AnnualChange = 0;  // signed, minutes a year
  int YearSpan = 0;
  long ChangeMinutes = 0;
  float CorrectedDegrees = 0;  // signed with respect to the chart's name, whole degrees
  std::string Text;            // " 9": a blank and the magnitude
  std::string Name;            // "W " / "E ", or "W" / "E" when the sign flipped the name
  bool Large = false;          // magnitude above 99 degrees
};

// Annual changes above this do not fit the 16-bit value the rule is built on: no result.
inline constexpr double kLargestAnnualChange = 32767;

std::optional<CorrectedVariationResult> CorrectedVariation(const ChartVariationInputs &in);

}  // namespace piloting
