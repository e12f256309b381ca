// Astronomical refraction for the apparent altitude of one sight.
#pragma once

#include <string_view>

#include "almanac/records.h"

namespace almanac {

// How the altitude corrections are shown and worked ("Show Ho corrections as"):
// SR Form (optHoSRForm: the Main and Add'l corrections of the sight reduction form, from
// the Nautical Almanac's critical tables where they apply) or Parameters (optHoParameters:
// refraction, semidiameter, augmentation and parallax from formulas).
enum class HoMode { SRForm, Parameters };

// The units of the temperature and pressure lists.
enum class TemperatureUnit { Fahrenheit, Celsius };
enum class PressureUnit { InchesOfMercury, Millibars };

// The unit of a temperature list's text ("F ", "C ", each with its trailing blank) and of a
// pressure list's text ("in Hg", "mbar"). Any other text is a programming fault:
// std::invalid_argument.
TemperatureUnit ParseTemperatureUnit(std::string_view text);
PressureUnit ParsePressureUnit(std::string_view text);

// What Refraction reads of the window: the temperature and pressure as numbers read from
// their boxes (an empty box is 0), their units as the window's lists name them, and the mode.
struct RefractionControls {
  double Temperature = 50;  // txtTemperature
  ::almanac::TemperatureUnit TemperatureUnit = ::almanac::TemperatureUnit::Fahrenheit;
  double Pressure = 29.83;  // txtPressure
  ::almanac::PressureUnit PressureUnit = ::almanac::PressureUnit::InchesOfMercury;
  HoMode Mode = HoMode::SRForm;
};

// Refraction for the apparent altitude ac.ha (arcmin, at most 5400') in the year t.GYear:
// the critical table for stars and planets (rows of the editions up to 2003 or from 2004)
// in SR Form mode from 9°56' (9°55' from 2004), otherwise the low-altitude formula
// (Bennett's, with the Nautical Almanac's small correction term up to 2003):
//   R0 = 1 / tan(h + 7.31 / (h + 4.4))  [h in degrees, R0 in arcmin]  up to 2003,
//   R0 = 1 / tan(h + 7.32 / (h + 4.32))                                from 2004,
// scaled for temperature and pressure by (283/1010) P / (T + 273).
// Writes TempC (°C), PresMb (mbar), StdRefr (the refraction of the Main correction in SR
// Form mode), Refr (corrected, never negative) and AddlRef (Refr minus the uncorrected
// refraction).
// Throws ComputationFault when the temperature is -273 °C or lower, or when the formula
// is needed at or below its pole (h <= -4.4°, or -4.32° from 2004); the records are then
// left as they were.
void Refraction(const RefractionControls &c, const AlmanacInstant &t, AltCorrections &ac);

// The critical table's refraction (arcmin) for ha (arcmin) in the edition of year: the
// first row whose upper bound ha does not exceed. Only meaningful in the table's range,
// ha >= 596' up to 2003, ha >= 595' from 2004 (InRefractionTableRange).
double RefractionTableValue(double ha, int year);
bool InRefractionTableRange(double ha, int year);

}  // namespace almanac
