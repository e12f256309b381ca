// Dip of the visible horizon.
//
// Natural horizon: the interpolation and critical parts of the Nautical Almanac's dip
// table, as a piecewise rule in feet and one in metres. Dip short of the horizon (a
// waterline nearer than the horizon, distance d in nautical miles, height h in feet):
//   dip = (10800/pi) arctan(h / (6076.1 d) + 0.8321 d / 6880.2)   arcmin.
#include "almanac/dip.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "almanac/units.h"
#include "numtext/angles.h"
#include "numtext/deg_min.h"
#include "numtext/fault.h"
#include "numtext/numtext.h"

namespace almanac {

using numtext::ComputationFault;
using numtext::kPi;

namespace {

// Nautical miles to the natural horizon per square root of the height of eye in feet, as the
// dip table's horizon check takes it (1.169, not the 1.169497 of the distance tables).
constexpr double kHorizonMilesPerRootFoot = 1.169;
// The dip-short formula's allowance for terrestrial refraction, and the Earth's diameter in
// nautical miles (twice the radius of 3440.1 nm).
constexpr double kRefractionFactor = 0.8321;
constexpr double kEarthDiameterMiles = 6880.2;
// Arcminutes per radian.
constexpr double kArcminPerRadian = 10800 / kPi;

}  // namespace

double DipFeetRule(double h) {
  if (h < 2) return 0.7 * h;
  if (h <= 3.9) return 1.4 + 0.25 * (h - 2);
  if (h <= 5.9) return 1.9 + 0.25 * (h - 4);
  if (h <= 7.6) return 2.4 + 0.15 * (h - 6);
  if (h <= 70.5) return 0.970003 * std::sqrt(h);
  if (h < 75) return 8.1 + 0.06 * (h - 70);
  if (h < 80) return 8.4 + 0.06 * (h - 75);
  if (h < 85) return 8.7 + 0.04 * (h - 80);
  if (h < 90) return 8.9 + 0.06 * (h - 85);
  if (h < 95) return 9.2 + 0.06 * (h - 90);
  if (h < 100) return 9.5 + 0.04 * (h - 95);
  if (h < 105) return 9.7 + 0.04 * (h - 100);
  if (h < 110) return 9.9 + 0.06 * (h - 105);
  if (h < 120) return 10.4 + 0.04 * (h - 115);  // one segment through 10.4' at 115 ft
  if (h < 125) return 10.6 + 0.04 * (h - 120);
  if (h < 130) return 10.8 + 0.06 * (h - 125);
  if (h < 135) return 11.1 + 0.04 * (h - 130);
  if (h < 140) return 11.3 + 0.04 * (h - 135);
  if (h < 145) return 11.5 + 0.04 * (h - 140);
  if (h < 150) return 11.7 + 0.04 * (h - 145);
  if (h <= 155) return 11.9 + 0.04 * (h - 150);
  return 0.970003 * std::sqrt(h);
}

double DipMetresRule(double h) {
  if (h < 1) return 1.79 * h;
  if (h <= 1.6) return 1.79 * std::sqrt(h);
  if (h <= 21.4) return 1.76 * std::sqrt(h);
  if (h < 22) return 7.9 + 0.2 * (h - 20);
  if (h < 24) return 8.3 + 0.15 * (h - 22);
  if (h < 26) return 8.6 + 0.15 * (h - 24);
  if (h < 28) return 9.0 + 0.15 * (h - 26);
  if (h < 30) return 9.3 + 0.15 * (h - 28);
  if (h < 32) return 9.6 + 0.2 * (h - 30);
  if (h < 34) return 10.0 + 0.15 * (h - 32);
  if (h < 36) return 10.3 + 0.15 * (h - 34);
  if (h < 38) return 10.6 + 0.1 * (h - 36);
  if (h < 40) return 10.8 + 0.15 * (h - 38);
  if (h < 42) return 11.1 + 0.15 * (h - 40);
  if (h < 44) return 11.4 + 0.15 * (h - 42);
  if (h < 46) return 11.7 + 0.1 * (h - 44);
  if (h <= 48) return 11.9 + 0.15 * (h - 46);
  return 1.76 * std::sqrt(h);
}

HeightUnit ParseHeightUnit(std::string_view text) {
  if (text == "ft") return HeightUnit::Feet;
  if (text == "in") return HeightUnit::Inches;
  if (text == "m ") return HeightUnit::Metres;
  if (text == "cm") return HeightUnit::Centimetres;
  throw std::invalid_argument("no height unit is named \"" + std::string(text) + "\"");
}

DistanceUnit ParseDistanceUnit(std::string_view text) {
  if (text == "feet") return DistanceUnit::Feet;
  if (text == "yards") return DistanceUnit::Yards;
  if (text == "meters") return DistanceUnit::Metres;
  if (text == "statute miles") return DistanceUnit::StatuteMiles;
  if (text == "nautical miles") return DistanceUnit::NauticalMiles;
  throw std::invalid_argument("no distance unit is named \"" + std::string(text) + "\"");
}

namespace {

// The height of eye as typed: in feet unrounded (HEFt), and rounded to 0.1 in the unit of its
// dip rule (HE).
void DipHeightOfEye(const DipControls &c, AltCorrections &ac) {
  using namespace units;
  const double typedHeight = c.HeightOfEye;
  switch (c.HeightUnit) {
    case HeightUnit::Feet:
      ac.HEFt = typedHeight;
      ac.HE = numtext::RoundHalfUp(typedHeight, 1);
      break;
    case HeightUnit::Metres:
      ac.HEFt = typedHeight * kDipFeetPerMetre;
      ac.HE = numtext::RoundHalfUp(typedHeight, 1);
      break;
    case HeightUnit::Inches:
      ac.HEFt = typedHeight / kInchesPerFoot;
      ac.HE = numtext::RoundHalfUp(typedHeight / kInchesPerFoot, 1);
      break;
    case HeightUnit::Centimetres:
      ac.HEFt = typedHeight * kDipFeetPerCentimetre;
      ac.HE = numtext::RoundHalfUp(typedHeight / 100, 1, numtext::kHalfUpPast1e8);
      break;
  }
}

// The dip-short distance as typed, in nautical miles.
double DipShortMiles(double typedDistance, DistanceUnit unit) {
  using namespace units;
  switch (unit) {
    case DistanceUnit::Feet: return typedDistance / kDipShortFeetPerNauticalMile;
    case DistanceUnit::Yards: return typedDistance * kFeetPerYard / kDipShortFeetPerNauticalMile;
    case DistanceUnit::Metres: return typedDistance / kMetresPerNauticalMile;
    case DistanceUnit::StatuteMiles:
      return typedDistance * kFeetPerStatuteMile / kDipShortFeetPerNauticalMile;
    case DistanceUnit::NauticalMiles: return typedDistance;
  }
  return 0;
}

// The horizon the dip is taken for: a waterline beyond the natural horizon cannot be seen, and
// the natural horizon is used (`beyond` set); a distance exactly at the horizon stays dip short.
Horizon DipHorizonSeen(Horizon chosen, const AltCorrections &ac, bool &beyond) {
  beyond = false;
  if (chosen == Horizon::DipShort && kHorizonMilesPerRootFoot * std::sqrt(ac.HEFt) < ac.DsDistNm) {
    beyond = true;
    return Horizon::Natural;
  }
  return chosen;
}

// The dip before rounding, arcmin: the dip-short formula, the table's rule in feet or in metres
// for the natural horizon, none for an artificial or bubble horizon.
double UnroundedDip(Horizon horizon, bool feet, const AltCorrections &ac) {
  if (horizon == Horizon::DipShort) {
    if (!(ac.DsDistNm > 0))
      throw ComputationFault("The dip short distance must be greater than zero.");
    return kArcminPerRadian *
           std::atan(ac.HEFt / (ac.DsDistNm * units::kDipShortFeetPerNauticalMile) +
                     ac.DsDistNm * kRefractionFactor / kEarthDiameterMiles);
  }
  if (horizon == Horizon::Natural && feet) return DipFeetRule(ac.HE);
  if (horizon == Horizon::Natural) return DipMetresRule(ac.HE);
  return 0;
}

// The dip's degrees and minutes (dip >= 0, to 0.1').
void SplitDip(double dip, AltCorrections &ac) {
  const numtext::DegMin parts = numtext::SplitArcminutes(dip);
  ac.DipDeg = static_cast<int16_t>(parts.deg);
  ac.DipMin = parts.min;
}

}  // namespace

DipResult Dip(const DipControls &c, AltCorrections &ac) {
  DipHeightOfEye(c, ac);
  ac.DsDistNm = DipShortMiles(c.DsDist, c.DsUnit);
  DipResult r;
  const Horizon horizon = DipHorizonSeen(c.horizon, ac, r.DsBeyondHorizon);
  const double dip = UnroundedDip(horizon, FeetRule(c.HeightUnit), ac);
  r.Dip = numtext::RoundHalfUp(dip, 1, numtext::kHalfUpPast1e12);
  SplitDip(r.Dip, ac);
  return r;
}

}  // namespace almanac
