#include "piloting/core/tvmdc.h"

#include <stdexcept>

#include <cmath>
#include <cstdint>

#include "numtext/numtext.h"

namespace piloting {

// Single-precision step: the turn is added or taken in single precision; so are the sums and
// differences of the stored singles in the recomputations below.
float WrapHeading(float heading) {
  if (heading > 359) heading -= 360;
  if (heading < 0) heading += 360;
  return heading;
}

std::string HeadingText(float heading) { return numtext::FormatSingle(heading, "00#"); }

std::string MagnitudeText(float value, const char *pattern) {
  return numtext::FormatSingle(std::fabs(value), pattern);
}

float Signed(double boxValue, numtext::Hemisphere name) {
  const float v = static_cast<float>(boxValue);
  return name == numtext::Hemisphere::E ? -v : v;
}

void FromTrue(CompassValues &v, float variation, float deviation) {
  v.Variation = variation;
  v.Deviation = deviation;
  v.Magnetic = WrapHeading(v.True + v.Variation);
  v.Compass = WrapHeading(v.Magnetic + v.Deviation);
}

void FromMagnetic(CompassValues &v, float variation, float deviation) {
  v.Variation = variation;
  v.Deviation = deviation;
  v.Compass = v.Magnetic + v.Deviation;
  v.True = WrapHeading(v.Magnetic - v.Variation);
  v.Compass = WrapHeading(v.Compass);
}

void FromCompass(CompassValues &v, float variation, float deviation) {
  v.Variation = variation;
  v.Deviation = deviation;
  v.Magnetic = v.Compass - v.Deviation;
  v.True = WrapHeading(v.Magnetic - v.Variation);
  v.Magnetic = WrapHeading(v.Magnetic);
}

void VariationChanged(CompassValues &v, Carry carry, double magneticBox, bool tableInUse) {
  if (carry == Carry::Down) {
    v.Magnetic = v.True + v.Variation;
    v.Compass = v.Magnetic + v.Deviation;
  } else {
    // Single-precision step: the Magnetic box's number is rounded to a single.
    v.Magnetic = static_cast<float>(magneticBox);
    v.True = v.Magnetic - v.Variation;
  }
  v.True = WrapHeading(v.True);
  v.Magnetic = WrapHeading(v.Magnetic);
  if (!tableInUse) v.Compass = WrapHeading(v.Compass);
}

void DeviationChanged(CompassValues &v, Carry carry) {
  if (carry == Carry::Down) {
    v.Compass = v.Deviation + v.Magnetic;
  } else {
    v.Magnetic = v.Compass - v.Deviation;
    v.True = v.Magnetic - v.Variation;
  }
  v.True = WrapHeading(v.True);
  v.Magnetic = WrapHeading(v.Magnetic);
  v.Compass = WrapHeading(v.Compass);
}

AnnualChange ParseAnnualChange(std::string_view text) {
  if (text == "Increasing") return AnnualChange::Increasing;
  if (text == "Decreasing") return AnnualChange::Decreasing;
  throw std::invalid_argument("not an annual change: \"" + std::string(text) + "\"");
}

std::optional<CorrectedVariationResult> CorrectedVariation(const ChartVariationInputs &in) {
  if (in.AnnualChange > kLargestAnnualChange) return std::nullopt;
  CorrectedVariationResult r;
  r.ChartMinutes = static_cast<float>(in.Degrees * 60 + in.Minutes);
  r.AnnualChange = static_cast<int>(numtext::RoundHalfEven(in.AnnualChange));
  if (in.Change == AnnualChange::Decreasing) r.AnnualChange = -r.AnnualChange;
  r.YearSpan = static_cast<std::int16_t>(numtext::RoundHalfEven(in.YearOfInterest - in.ChartYear));
  r.ChangeMinutes = static_cast<std::int32_t>(r.YearSpan) * r.AnnualChange;
  // Single-precision step: the chart minutes, their sum with the change and the degrees of that
  // sum are each rounded to a single, and the whole degrees are held as a single.
  const float sum = static_cast<float>(static_cast<double>(r.ChartMinutes) +
                                       static_cast<double>(r.ChangeMinutes));
  r.CorrectedDegrees = static_cast<float>(static_cast<double>(sum) / 60.0);
  // Halves go toward plus infinity on the signed value: -1.5 becomes -1.
  r.CorrectedDegrees =
      static_cast<float>(numtext::RoundHalfUp(static_cast<double>(r.CorrectedDegrees)));

  r.Name = numtext::HemisphereText(in.Name);
  if (r.CorrectedDegrees < 0) r.Name = in.Name == numtext::Hemisphere::E ? "W" : "E";
  const float magnitude = std::fabs(r.CorrectedDegrees);
  r.Large = magnitude > 99;
  r.Text = " " + numtext::FormatSingle(magnitude, "0");
  return r;
}

}  // namespace piloting
