#include <gtest/gtest.h>

#include <stdexcept>

#include "almanac/refraction.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

struct Air {
  double temperature;
  const char *tUnit;
  double pressure;
  const char *pUnit;
};
constexpr Air kStandardF{50, "F ", 29.83, "in Hg"};

AltCorrections Refract(double ha, int year, Air air = kStandardF, HoMode mode = HoMode::SRForm) {
  RefractionControls c;
  c.Temperature = air.temperature;
  c.TemperatureUnit = ParseTemperatureUnit(air.tUnit);
  c.Pressure = air.pressure;
  c.PressureUnit = ParsePressureUnit(air.pUnit);
  c.Mode = mode;
  AlmanacInstant t;
  t.GYear = static_cast<int16_t>(year);
  AltCorrections ac;
  ac.ha = ha;
  Refraction(c, t, ac);
  return ac;
}

}  // namespace

struct RefractionCase {
  double ha;  // arcmin
  int year;
  double stdRefr;
  double refr;
  double tol;  // on Refr: the digits given
};

// Standard air, SR Form: the table's edges in both editions, and the formula below them.
const RefractionCase kStandard[] = {
    {608, 2003, 5.3, 5.31, 0.005},      // a bound belongs to its own row
    {608.01, 2003, 5.2, 5.31, 0.005},   // formula always up to 2003
    {595.5, 2003, 5.41, 5.41, 0.005},   // below the 2003 table: formula
    {595.5, 2004, 5.3, 5.3, 0},         // in the 2004 table, no formula
    {594.99, 2010, 5.43, 5.43, 0.005},  // just below the 2004 table
    {595, 2010, 5.3, 5.3, 0},          {600, 2003, 5.3, 5.38, 0.005},
    {600, 2004, 5.3, 5.3, 0},          {1000, 2010, 3.2, 3.2, 0},
    {1000, 2000, 3.2, 3.25, 0.005},    {60, 2004, 24.1, 24.1, 0.05},
    {60, 2003, 24.3, 24.3, 0.05},      {0, 2004, 33.8, 33.8, 0.05},
    {0, 2003, 34.5, 34.5, 0.05},       {-30, 2004, 40.4, 40.4, 0.05},
    {-30, 2003, 41.7, 41.7, 0.05},     {-200, 2004, 14.0, 14.0, 0.05},
    {-200, 2003, 16.2, 16.2, 0.05},
};

TEST(Refraction, StandardAirByTableAndFormula) {
  for (const auto &k : kStandard) {
    SCOPED_TRACE(::testing::Message() << "ha " << k.ha << " in " << k.year);
    AltCorrections ac = Refract(k.ha, k.year);
    // 50 °F and 29.83 inHg make a factor of 1 up to 1.4e-11.
    EXPECT_NEAR(ac.StdRefr, k.stdRefr, k.tol == 0 ? 1e-9 : k.tol);
    EXPECT_NEAR(ac.Refr, k.refr, k.tol == 0 ? 1e-9 : k.tol);
    EXPECT_NEAR(ac.AddlRef, 0.0, 0.005);  // 0 to display precision
    EXPECT_NEAR(ac.TempC, 10.0, 1e-12);
    EXPECT_NEAR(ac.PresMb, 1010.0, 1e-7);
  }
}

struct TableEdge {
  double ha;
  int year;
  double value;
};

// The rows whose bounds differ between the editions, and the ends of the table.
const TableEdge kTableEdges[] = {
    {596, 2003, 5.3},  {595, 2004, 5.3},   {607, 2004, 5.3},    {607.5, 2004, 5.2},
    {660, 2003, 4.9},  {660.5, 2003, 4.8}, {659, 2004, 4.9},    {659.5, 2004, 4.8},
    {1198, 2003, 2.7}, {1198, 2004, 2.6},  {1196, 2004, 2.7},   {4873, 2003, 0.2},
    {4873, 2004, 0.1}, {5223, 2003, 0.1},  {5223.5, 2004, 0.0}, {5400, 2003, 0.0},
};

TEST(Refraction, CriticalTableRowsOfBothEditions) {
  for (const auto &k : kTableEdges) {
    SCOPED_TRACE(::testing::Message() << "ha " << k.ha << " in " << k.year);
    EXPECT_TRUE(InRefractionTableRange(k.ha, k.year));
    EXPECT_DOUBLE_EQ(RefractionTableValue(k.ha, k.year), k.value);
    EXPECT_DOUBLE_EQ(Refract(k.ha, k.year).StdRefr, k.value);
  }
  EXPECT_FALSE(InRefractionTableRange(595.9, 2003));
  EXPECT_FALSE(InRefractionTableRange(594.9, 2004));
}

struct AirCase {
  double ha;
  int year;
  Air air;
  double tempC, presMb;
  double refr, addlRef;
  double tol;  // on Refr: the digits given
};

// Non-standard air: the formula's refraction scaled by (283/1010) P / (T + 273); the Main
// correction keeps the table's value.
const AirCase kAir[] = {
    {1000, 2010, {86, "F ", 29.83, "in Hg"}, 30, 1010, 3.05, -0.22, 0.005},
    {1000, 2010, {10, "C ", 950, "mbar"}, 10, 950, 3.07, -0.19, 0.005},
    {60, 2010, {-40, "C ", 1050, "mbar"}, -40, 1050, 30.4, 6.33, 0.05},
};

TEST(Refraction, TemperatureAndPressure) {
  for (const auto &k : kAir) {
    SCOPED_TRACE(::testing::Message() << "ha " << k.ha << ", " << k.air.temperature << k.air.tUnit
                                      << k.air.pressure << k.air.pUnit);
    AltCorrections ac = Refract(k.ha, k.year, k.air);
    EXPECT_NEAR(ac.TempC, k.tempC, 1e-9);
    EXPECT_NEAR(ac.PresMb, k.presMb, 1e-7);
    EXPECT_NEAR(ac.Refr, k.refr, k.tol);
    EXPECT_NEAR(ac.AddlRef, k.addlRef, 0.005);
    if (k.ha == 1000) {
      EXPECT_DOUBLE_EQ(ac.StdRefr, 3.2);
    }
  }
}

TEST(Refraction, ZenithFormulaBelowZeroIsClampedForRefr) {
  AltCorrections ac = Refract(5400, 2000);
  EXPECT_EQ(ac.Refr, 0.0);
  EXPECT_NEAR(ac.AddlRef, 0.0148, 0.00005);
  EXPECT_EQ(ac.StdRefr, 0.0);
}

TEST(Refraction, ParametersModeAlwaysUsesTheFormula) {
  AltCorrections ac = Refract(1000, 2010, kStandardF, HoMode::Parameters);
  EXPECT_NEAR(ac.Refr, 3.268, 0.0005);  // the 2004 formula at 16°40', not the table's 3.2
  EXPECT_NEAR(ac.AddlRef, 0.0, 1e-7);
  ac = Refract(600, 2004, kStandardF, HoMode::Parameters);
  EXPECT_NEAR(ac.Refr, 5.39, 0.005);
}

TEST(Refraction, AbsoluteZeroAndTheFormulasPoleAreFaults) {
  EXPECT_THROW(Refract(1000, 2010, {-273, "C ", 1010, "mbar"}), numtext::ComputationFault);
  EXPECT_THROW(Refract(1000, 2010, {-300, "C ", 1010, "mbar"}), numtext::ComputationFault);
  EXPECT_THROW(Refract(1000, 2010, {-459.4, "F ", 29.83, "in Hg"}), numtext::ComputationFault);
  EXPECT_NO_THROW(Refract(1000, 2010, {-272.9, "C ", 1010, "mbar"}));

  EXPECT_THROW(Refract(-264, 2003), numtext::ComputationFault);  // h = -4.4°
  EXPECT_THROW(Refract(-300, 2003), numtext::ComputationFault);
  EXPECT_THROW(Refract(-259.2, 2004), numtext::ComputationFault);  // h = -4.32°
  EXPECT_THROW(Refract(-262, 2004), numtext::ComputationFault);
  EXPECT_NO_THROW(Refract(-262, 2003));
  EXPECT_NO_THROW(Refract(-259.1, 2004));

  // A fault leaves the record as it was.
  RefractionControls c;
  AlmanacInstant t;
  t.GYear = 2004;
  AltCorrections ac;
  ac.ha = -300;
  ac.Refr = 7;
  EXPECT_THROW(Refraction(c, t, ac), numtext::ComputationFault);
  EXPECT_EQ(ac.Refr, 7.0);
  EXPECT_EQ(ac.TempC, 0.0);
}

// Every item of the temperature and pressure lists names its unit; any other text is a
// programming fault that fails loudly.
TEST(RefractionUnits, EveryListTextMapsAndAnUnknownTextThrows) {
  EXPECT_EQ(ParseTemperatureUnit("F "), TemperatureUnit::Fahrenheit);
  EXPECT_EQ(ParseTemperatureUnit("C "), TemperatureUnit::Celsius);
  EXPECT_EQ(ParsePressureUnit("in Hg"), PressureUnit::InchesOfMercury);
  EXPECT_EQ(ParsePressureUnit("mbar"), PressureUnit::Millibars);
  for (const char *text : {"F", "C", "f ", "", "K "})
    EXPECT_THROW(ParseTemperatureUnit(text), std::invalid_argument) << text;
  for (const char *text : {"inHg", "in Hg ", "mb", "", "hPa"})
    EXPECT_THROW(ParsePressureUnit(text), std::invalid_argument) << text;
}
