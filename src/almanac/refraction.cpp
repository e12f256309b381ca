// Astronomical refraction: the Nautical Almanac's critical table for stars and planets
// (the editions up to 2003 and from 2004, which changed its refraction) and the
// low-altitude formula, with the correction for air temperature and pressure.
#include "almanac/refraction.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "numtext/angles.h"
#include "numtext/fault.h"

namespace almanac {

using numtext::ComputationFault;
using numtext::kRadPerDeg;

namespace {

// Upper bounds of apparent altitude (arcmin) of the critical table's rows; row i gives a
// refraction of (53 - i)/10 arcmin, 5.3' down to 0.0'. A row applies above the previous
// row's bound up to and including its own.
constexpr std::array<int, 54> kBoundsTo2003 = {
    608,  620,  633,  646,  660,  674,  689,  705,  721,  738,  755,  774,  793,  813,
    834,  856,  880,  904,  930,  957,  986,  1016, 1048, 1082, 1118, 1157, 1198, 1242,
    1288, 1339, 1393, 1451, 1514, 1582, 1656, 1736, 1824, 1920, 2025, 2140, 2268, 2408,
    2564, 2736, 2927, 3138, 3371, 3628, 3908, 4211, 4534, 4873, 5223, 5400};
constexpr std::array<int, 54> kBoundsFrom2004 = {
    607,  620,  632,  646,  659,  674,  689,  704,  720,  737,  755,  773,  792,  812,
    833,  856,  879,  903,  929,  956,  985,  1015, 1047, 1081, 1117, 1156, 1196, 1240,
    1287, 1337, 1391, 1449, 1512, 1580, 1654, 1734, 1822, 1918, 2023, 2138, 2265, 2406,
    2562, 2734, 2925, 3136, 3369, 3626, 3906, 4209, 4532, 4872, 5223, 5400};

}  // namespace

TemperatureUnit ParseTemperatureUnit(std::string_view text) {
  if (text == "F ") return TemperatureUnit::Fahrenheit;
  if (text == "C ") return TemperatureUnit::Celsius;
  throw std::invalid_argument("no temperature unit is named \"" + std::string(text) + "\"");
}

PressureUnit ParsePressureUnit(std::string_view text) {
  if (text == "in Hg") return PressureUnit::InchesOfMercury;
  if (text == "mbar") return PressureUnit::Millibars;
  throw std::invalid_argument("no pressure unit is named \"" + std::string(text) + "\"");
}

bool InRefractionTableRange(double ha, int year) {
  return (year <= 2003 && ha >= 596) || (year >= 2004 && ha >= 595);
}

double RefractionTableValue(double ha, int year) {
  const auto &bounds = year <= 2003 ? kBoundsTo2003 : kBoundsFrom2004;
  for (int i = 0; i < 54; ++i)
    if (ha <= bounds[i]) return (53 - i) / 10.0;
  return 0.0;
}

namespace {

// The air as the formula's scaling takes it: the temperature in degrees C, the pressure in mbar.
struct Air {
  double TempC = 0, PresMb = 0;
};

// The typed temperature and pressure in their units. Throws ComputationFault at -273 degrees C
// or below.
Air AirInFormulaUnits(const RefractionControls &c) {
  double tempC = c.Temperature;
  const bool fahrenheit = c.TemperatureUnit == TemperatureUnit::Fahrenheit;
  const bool inHg = c.PressureUnit == PressureUnit::InchesOfMercury;
  if (fahrenheit) tempC = (tempC - 32) * 5 / 9;
  double presMb = c.Pressure;
  if (inHg) presMb = presMb * 33.85853168;  // 1010 / 29.83
  if (!(tempC + 273 > 0))
    throw ComputationFault(
        "The air temperature must be above -273 \xC2\xB0"
        "C.");
  return {tempC, presMb};
}

// Whether the formula gives the refraction: in every case but the table's own from 2004 at
// standard air. Standard conditions are the typed values themselves: 50 °F or 10 °C, 29.83 inHg
// or 1010 mbar.
bool FormulaRuns(const RefractionControls &c, double ha, int year) {
  const bool fahrenheit = c.TemperatureUnit == TemperatureUnit::Fahrenheit;
  const bool inHg = c.PressureUnit == PressureUnit::InchesOfMercury;
  const bool stdTemp = c.Temperature == (fahrenheit ? 50 : 10);
  const bool stdPres = c.Pressure == (inHg ? 29.83 : 1010);
  return c.Mode == HoMode::Parameters || year < 2004 || ha < 595 || !stdTemp || !stdPres;
}

// The low-altitude formula's refraction (arcmin) for ha (arcmin) in the edition of year. Throws
// ComputationFault at or below the formula's pole.
double FormulaRefraction(double ha, int year) {
  const double x = ha / 60;  // degrees
  // The formula's pole: h = -4.4° (-4.32° from 2004), in arcmin.
  if (!(ha > (year <= 2003 ? -264.0 : -259.2)))
    throw ComputationFault(
        "The apparent altitude is too far below the horizon for the refraction "
        "formula.");
  double r0 = 0;
  if (year <= 2003) {
    const double y = x + 7.31 / (x + 4.4);
    r0 = 1 / std::tan(y * kRadPerDeg);
    r0 = r0 - 0.06 * std::sin((14.7 * r0 / 60 + 13) * kRadPerDeg);
  } else {
    const double y = x + 7.32 / (x + 4.32);
    r0 = 1 / std::tan(y * kRadPerDeg);
  }
  return r0;
}

// The refraction r0 (arcmin) scaled for the air, never negative, and the additional refraction:
// the scaled one less r0 as it came.
struct ScaledRefraction {
  double Refr = 0, AddlRef = 0;
};
ScaledRefraction ScaledForAir(double r0, const Air &air) {
  const double r0u = r0;
  if (r0 < 0) r0 = 0;
  const double refr = (283.0 / 1010) * r0 * air.PresMb / (air.TempC + 273);
  return {refr, refr - r0u};
}

}  // namespace

void Refraction(const RefractionControls &c, const AlmanacInstant &t, AltCorrections &ac) {
  const double ha = ac.ha;
  const int year = t.GYear;
  const Air air = AirInFormulaUnits(c);
  const bool inRange = InRefractionTableRange(ha, year);
  double r0 = 0, stdRefr = 0;
  if (c.Mode == HoMode::SRForm && inRange) r0 = RefractionTableValue(ha, year);
  if (FormulaRuns(c, ha, year)) {
    r0 = FormulaRefraction(ha, year);
    stdRefr = r0;
  }
  const ScaledRefraction scaled = ScaledForAir(r0, air);
  if (inRange) stdRefr = RefractionTableValue(ha, year);
  if (!std::isfinite(scaled.Refr) || !std::isfinite(scaled.AddlRef) || !std::isfinite(stdRefr))
    throw ComputationFault("The refraction cannot be computed for this altitude.");

  ac.TempC = air.TempC;
  ac.PresMb = air.PresMb;
  ac.StdRefr = stdRefr;
  ac.Refr = scaled.Refr;
  ac.AddlRef = scaled.AddlRef;
}

}  // namespace almanac
