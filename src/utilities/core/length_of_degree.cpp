#include "utilities/core/length_of_degree.h"

#include <cmath>

#include "almanac/units.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"

namespace utilities {

namespace {

// Single-precision step: the whole units and the thousandths are rounded from the single's own
// value and held as singles again.
float Whole(float x) { return static_cast<float>(numtext::RoundHalfUp(static_cast<double>(x))); }
float Thousandths(float x) { return static_cast<float>(numtext::RoundHalfUp(x, 3)); }

}  // namespace

// The lengths of the Earth's figure take the international foot, not the dip table's.
DegreeLengths LengthsOfDegree(double phi) {
  namespace units = almanac::units;
  DegreeLengths l;
  l.Phi = phi;
  const double r = numtext::Rad(phi);

  // Single-precision step: each length is rounded to a single, and each next unit is converted
  // in double from that single (feet from the single metres, statute miles from the single feet,
  // and on the sphere's longitude the metres from the single nautical miles), so the roundings
  // follow one another down the column.
  DegreeLength &sa = l.SphereLat;
  sa.NauticalMiles = 60;
  sa.Meters = 111120;
  sa.Feet = static_cast<float>(sa.Meters * units::kFeetPerMetre);
  sa.StatuteMiles = static_cast<float>(sa.Feet / units::kFeetPerStatuteMile);

  DegreeLength &so = l.SphereLo;
  so.NauticalMiles = static_cast<float>(60 * std::cos(r));
  so.Meters = static_cast<float>(so.NauticalMiles * units::kMetresPerNauticalMile);
  so.Feet = static_cast<float>(so.Meters * units::kFeetPerMetre);
  so.StatuteMiles = static_cast<float>(so.Feet / units::kFeetPerStatuteMile);

  DegreeLength &wa = l.WGS84Lat;
  wa.Meters = static_cast<float>(111132.92 - 559.82 * std::cos(2 * r) + 1.175 * std::cos(4 * r) -
                                 0.0023 * std::cos(6 * r));
  wa.Feet = static_cast<float>(wa.Meters * units::kFeetPerMetre);
  wa.StatuteMiles = static_cast<float>(wa.Feet / units::kFeetPerStatuteMile);
  wa.NauticalMiles = static_cast<float>(wa.Meters / units::kMetresPerNauticalMile);

  DegreeLength &wo = l.WGS84Lo;
  wo.Meters = static_cast<float>(111412.84 * std::cos(r) - 93.5 * std::cos(3 * r) +
                                 0.118 * std::cos(5 * r));
  wo.Feet = static_cast<float>(wo.Meters * units::kFeetPerMetre);
  wo.StatuteMiles = static_cast<float>(wo.Feet / units::kFeetPerStatuteMile);
  wo.NauticalMiles = static_cast<float>(wo.Meters / units::kMetresPerNauticalMile);

  for (DegreeLength *d : {&sa, &so, &wa, &wo}) {
    d->Feet = Whole(d->Feet);
    d->Meters = Whole(d->Meters);
    d->StatuteMiles = Thousandths(d->StatuteMiles);
    if (d != &sa) d->NauticalMiles = Thousandths(d->NauticalMiles);
  }
  return l;
}

std::vector<DegreeLengthLine> DegreeLengthTable(const DegreeLengths &l) {
  using numtext::FormatSingle;
  std::vector<DegreeLengthLine> lines;
  lines.push_back({{{14, "Length of a Degree at Specified Latitude"}}});
  lines.push_back({});
  lines.push_back({{{35, "Sphere"}, {50, "WGS84 Spheroid"}}});
  auto block = [&lines](const char *heading, const DegreeLength &s, const DegreeLength &w) {
    lines.push_back({{{1, heading}}});
    lines.push_back(
        {{{5, "Feet"}, {35, FormatSingle(s.Feet, "#0")}, {54, FormatSingle(w.Feet, "#0")}}});
    lines.push_back(
        {{{5, "Meters"}, {35, FormatSingle(s.Meters, "#0")}, {54, FormatSingle(w.Meters, "#0")}}});
    lines.push_back({{{5, "Statute Miles"},
                      {35, FormatSingle(s.StatuteMiles, "#0.000")},
                      {54, FormatSingle(w.StatuteMiles, "#0.000")}}});
    lines.push_back({{{5, "Nautical Miles"},
                      {35, FormatSingle(s.NauticalMiles, "#0.000")},
                      {54, FormatSingle(w.NauticalMiles, "#0.000")}}});
  };
  block("Length of a degree of latitude", l.SphereLat, l.WGS84Lat);
  block("Length of a degree of longitude", l.SphereLo, l.WGS84Lo);
  return lines;
}

}  // namespace utilities
