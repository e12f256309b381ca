#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "almanac/altitude_correction.h"
#include "almanac/body_codes.h"
#include "numtext/angles.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

// A sight against a bubble horizon (no dip), standard air, DM.m entry.
AltitudeControls Sight(double hsDeg, double hsMin, HoMode mode = HoMode::SRForm) {
  AltitudeControls c;
  c.HsDeg = hsDeg;
  c.HsMin = hsMin;
  c.dip.HeightOfEye = 10;
  c.dip.horizon = Horizon::Bubble;
  c.refraction.Mode = mode;
  return c;
}

AlmanacInstant Year(int year, int month) {
  AlmanacInstant t;
  t.GYear = static_cast<int16_t>(year);
  t.GMonth = static_cast<int16_t>(month);
  return t;
}

ApparentPlace Body(int number) {
  ApparentPlace a;
  a.BodyNumber = number;
  a.SunR0 = 1.0;
  return a;
}

double CosArcmin(double x) { return std::cos(x / 60 * numtext::kPi / 180); }

// The reduction driver's two calls: the first gives TotCorrNoPA, from which the parallax in
// altitude is taken for the second.
void TwoPass(const AltitudeControls &c, const AlmanacInstant &t, ApparentPlace &a,
             AltCorrections &ac) {
  AltitudeCorrection(c, t, a, ac, 0);
  if (!sight_body::IsMoon(a.BodyNumber)) a.HPMoon = a.HP;
  AltitudeCorrection(c, t, a, ac, a.HPMoon * CosArcmin(ac.ha + ac.TotCorrNoPA));
}

}  // namespace

struct IndexCase {
  bool dms;
  double deg, min, sec;
  const char *side;
  double ic;
  int icDeg;
  double icMin;
};

// Index error readings, with the mended reading of N°00.0' off the arc (a whole N°).
const IndexCase kIndex[] = {
    {false, 2, 22.3, 0, "off the arc (rdg.)", 97.7, 1, 37.7},
    {false, 1, 37.7, 0, "off the arc (val.)", 97.7, 1, 37.7},
    {false, 1, 37.7, 0, "on the arc", -97.7, 1, 37.7},
    {false, 0, 2.0, 0, "off the arc (val.)", 2.0, 0, 2.0},
    {false, 2, 0, 0, "off the arc (rdg.)", 120.0, 2, 0.0},
    {false, 1, 0, 0, "off the arc (rdg.)", 60.0, 1, 0.0},
    {false, 1, 59.9, 0, "off the arc (rdg.)", 0.1, 0, 0.1},
    {true, 2, 0, 1, "off the arc (rdg.)", 120 - 1 / 60.0, 2, 0.0},  // 1°59.98' shows 2°00.0'
    {true, 0, 59, 58, "on the arc", -(59 + 58 / 60.0), 1, 0.0},
    {true, 1, 15, 30, "on the arc", -75.5, 1, 15.5},
};

TEST(AltitudeCorrection, IndexCorrection) {
  for (const auto &k : kIndex) {
    SCOPED_TRACE(::testing::Message()
                 << k.deg << "° " << k.min << "' " << k.sec << "\" " << k.side);
    AltitudeControls c = Sight(30, 0);
    c.HsDMS = k.dms;
    c.IEDeg = k.deg;
    c.IEMinutes = k.min;
    c.IESec = k.sec;
    c.IE = ParseIndexErrorSide(k.side);
    ApparentPlace a = Body(1);
    AltCorrections ac;
    AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
    EXPECT_NEAR(ac.IC, k.ic, 1e-9);
    EXPECT_EQ(ac.ICDeg, k.icDeg);
    EXPECT_DOUBLE_EQ(ac.ICMin, k.icMin);
    EXPECT_NEAR(ac.ha, 1800 + k.ic, 1e-9);  // bubble horizon: no dip
  }
}

TEST(AltitudeCorrection, OffTheArcReadingOfWholeDegreesIsNotShortByADegree) {
  AltitudeControls c = Sight(30, 0);
  c.IEDeg = 3;
  c.IE = IndexErrorSide::OffTheArcReading;
  ApparentPlace a = Body(1);
  AltCorrections ac;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_DOUBLE_EQ(ac.IEMin, 60.0);
  EXPECT_DOUBLE_EQ(ac.IC, 180.0);
  EXPECT_DOUBLE_EQ(ac.ha, 1980.0);
}

// Every item of the index error list names its side; any other text is a programming fault
// that fails loudly.
TEST(AltitudeCorrection, EveryIndexErrorListTextMapsAndAnUnknownTextThrows) {
  const std::pair<const char *, IndexErrorSide> sides[] = {
      {"on the arc", IndexErrorSide::OnTheArc},
      {"off the arc (val.)", IndexErrorSide::OffTheArcValue},
      {"off the arc (rdg.)", IndexErrorSide::OffTheArcReading}};
  for (const auto &[text, side] : sides) EXPECT_EQ(ParseIndexErrorSide(text), side) << text;
  for (const char *text : {"", "on the arc ", "off the arc", "off the arc (val)", "On the arc"})
    EXPECT_THROW(ParseIndexErrorSide(text), std::invalid_argument) << text;
}

TEST(AltitudeCorrection, DmmEntryIgnoresSeconds) {
  AltitudeControls c = Sight(30, 10.5);
  c.HsSec = 30;
  c.IEMinutes = 2.5;
  c.IESec = 30;
  c.IE = IndexErrorSide::OffTheArcValue;
  ApparentPlace a = Body(1);
  AltCorrections ac;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_DOUBLE_EQ(ac.hs, 1810.5);
  EXPECT_DOUBLE_EQ(ac.IEMin, 2.5);
  EXPECT_DOUBLE_EQ(ac.IC, 2.5);

  c.HsDMS = true;
  c.HsMin = 10;
  c.IEMinutes = 2;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_DOUBLE_EQ(ac.hs, 1810.5);
  EXPECT_DOUBLE_EQ(ac.IEMin, 2.5);
}

TEST(AltitudeCorrection, MinutesOfSixtyAreCarriedIntoTheDegrees) {
  // hs 30°59'58" shows as 31°00.0'.
  AltitudeControls c = Sight(30, 59);
  c.HsDMS = true;
  c.HsSec = 58;
  ApparentPlace a = Body(1);
  AltCorrections ac;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_EQ(ac.hsDeg, 31);
  EXPECT_DOUBLE_EQ(ac.hsMin, 0.0);

  // IC + dip of -59.97' shows as 1°00.0'.
  c = Sight(30, 0);
  c.HsDMS = true;
  c.IEMinutes = 59;
  c.IESec = 58;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_EQ(ac.ICDipDeg, 1);
  EXPECT_DOUBLE_EQ(ac.ICDipMin, 0.0);

  // A negative apparent altitude: -1°59.97' shows as -2°00.0'; Ho likewise.
  c = Sight(0, 0, HoMode::Parameters);
  c.IEDeg = 1;
  c.IEMinutes = 59.97;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_NEAR(ac.ha, -119.97, 1e-9);
  EXPECT_EQ(ac.haDeg, -2);
  EXPECT_DOUBLE_EQ(ac.haMin, 0.0);
  EXPECT_LT(ac.Ho, -120.0);
  EXPECT_EQ(ac.HoDeg, -2.0);
  EXPECT_LT(ac.HoMin, 0.0);
  EXPECT_NEAR(60 * ac.HoDeg + ac.HoMin, ac.Ho, 0.05);
}

TEST(AltitudeCorrection, DipWithTheNaturalHorizon) {
  AltitudeControls c = Sight(30, 0);
  c.dip.horizon = Horizon::Natural;
  ApparentPlace a = Body(1);
  AltCorrections ac;
  AltitudeResult r = AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_FALSE(r.DsBeyondHorizon);
  EXPECT_DOUBLE_EQ(ac.ICDip, -3.1);
  EXPECT_EQ(ac.ICDipDeg, 0);
  EXPECT_DOUBLE_EQ(ac.ICDipMin, 3.1);
  EXPECT_DOUBLE_EQ(ac.ha, 1796.9);

  // A waterline beyond the horizon: the natural dip, and the window is told.
  c.dip.horizon = Horizon::DipShort;
  c.dip.DsDist = 4;
  c.dip.DsUnit = DistanceUnit::NauticalMiles;
  r = AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_TRUE(r.DsBeyondHorizon);
  EXPECT_DOUBLE_EQ(ac.ha, 1796.9);
}

TEST(AltitudeCorrection, ArtificialHorizonHalvesWithoutDip) {
  AltitudeControls c = Sight(60, 0);
  c.dip.horizon = Horizon::Artificial;
  c.IEMinutes = 2;
  c.IE = IndexErrorSide::OffTheArcValue;
  ApparentPlace a = Body(sight_body::kSunLowerLimb);
  AltCorrections ac;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_DOUBLE_EQ(ac.ha, 1801.0);
  EXPECT_EQ(ac.haDeg, 30);
  EXPECT_DOUBLE_EQ(ac.haMin, 1.0);
  EXPECT_EQ(ac.DipMin, 0.0);
  EXPECT_DOUBLE_EQ(ac.HE, 10.0);
}

TEST(AltitudeCorrection, BackSight) {
  AltitudeControls c = Sight(100, 0, HoMode::Parameters);
  c.dip.horizon = Horizon::Natural;
  c.dip.HeightOfEye = 9.6;  // dip 3.0'
  ApparentPlace a = Body(1);
  AltCorrections ac;
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_TRUE(ac.BackSight);
  EXPECT_DOUBLE_EQ(ac.ha, 4803.0);
  EXPECT_EQ(ac.haDeg, 80);
  EXPECT_DOUBLE_EQ(ac.haMin, 3.0);

  c = Sight(90, 0);  // exactly 90° counts as a back sight and stays 90°
  AltitudeCorrection(c, Year(2010, 6), a, ac, 0);
  EXPECT_TRUE(ac.BackSight);
  EXPECT_DOUBLE_EQ(ac.ha, 5400.0);
}

struct SunStartCase {
  int month;
  double ha;
  bool table;
  double main;  // when by the table
};

// Where the Sun table starts: above 9°39' from April to September, above 9°33' from
// October to March (January and February read 13 and 14 after Julian).
const SunStartCase kSunStart[] = {
    {6, 579, false, 0},    {6, 580, true, 10.6}, {2, 573, false, 0},    {2, 574, true, 10.8},
    {14, 574, true, 10.8}, {13, 573, false, 0},  {10, 574, true, 10.8}, {9, 579, false, 0},
};

TEST(AltitudeCorrection, SunLowerLimbTableStart) {
  for (const auto &k : kSunStart) {
    SCOPED_TRACE(::testing::Message() << "month " << k.month << ", ha " << k.ha);
    AltitudeControls c = Sight(0, k.ha);
    ApparentPlace a = Body(sight_body::kSunLowerLimb);
    a.SD = 16.0;
    AltCorrections ac;
    TwoPass(c, Year(2010, k.month), a, ac);
    EXPECT_DOUBLE_EQ(ac.ha, k.ha);
    const bool aprSep = k.month >= 4 && k.month <= 9;
    EXPECT_DOUBLE_EQ(a.SD, aprSep ? 15.859 : 16.1968);
    if (k.table) {
      EXPECT_DOUBLE_EQ(ac.MainCorr, k.main);
    } else {
      // Below the table: refraction, the half-year parallax and semidiameter.
      EXPECT_DOUBLE_EQ(ac.PA, (aprSep ? 0.145 : 0.148) * CosArcmin(k.ha));
      EXPECT_DOUBLE_EQ(ac.MainCorr, -ac.StdRefr + ac.PA + a.SD);
      // and close to the table's first line just above
      EXPECT_NEAR(ac.MainCorr, aprSep ? 10.6 : 10.8, 0.2);
      EXPECT_EQ(ac.AddlCorr, 0.0);
    }
    EXPECT_DOUBLE_EQ(ac.Ho, ac.ha + ac.TotCorr);
  }
}

TEST(AltitudeCorrection, SunCentreInSrFormIsTheStarCorrection) {
  AltitudeControls c = Sight(30, 0);
  c.limb = Limb::Center;
  ApparentPlace a = Body(sight_body::kSunLowerLimb);
  a.SD = 15.8;
  AltCorrections ac;
  TwoPass(c, Year(2010, 6), a, ac);
  EXPECT_EQ(a.SD, 0.0);
  EXPECT_EQ(ac.PA, 0.0);
  EXPECT_DOUBLE_EQ(ac.MainCorr, -1.7);
  EXPECT_DOUBLE_EQ(ac.TotCorr, -1.7);
  EXPECT_DOUBLE_EQ(ac.Ho, 1798.3);
  EXPECT_EQ(ac.HoDeg, 29.0);
  EXPECT_DOUBLE_EQ(ac.HoMin, 58.3);
}

struct MoonCase {
  int body;
  Limb limb;
  double main, addl, tot;
};

// The Moon at 30°, HP 57.0', SD 15.53', 2010: the form's main and additional corrections
// (with its -30' upper-limb line and -15' for the centre) and the physical parameters give
// the same Ho.
const MoonCase kMoon[] = {
    {sight_body::kMoonLowerLimb, Limb::Lower, 58.9, 4.3, 63.2},
    {sight_body::kMoonUpperLimb, Limb::Upper, 58.9, 3.2, 32.1},
    {sight_body::kMoonLowerLimb, Limb::Center, 58.9, 3.7, 47.6},
};

TEST(AltitudeCorrection, MoonTablesAndParameters) {
  for (const auto &k : kMoon) {
    SCOPED_TRACE(::testing::Message() << "body " << k.body);
    AltitudeControls c = Sight(30, 0);
    c.limb = k.limb;
    ApparentPlace a = Body(k.body);
    a.HPMoon = 57.0;
    a.SD = 15.53;
    AltCorrections ac;
    TwoPass(c, Year(2010, 5), a, ac);
    EXPECT_DOUBLE_EQ(ac.MainCorr, k.main);
    EXPECT_DOUBLE_EQ(ac.AddlCorr, k.addl);
    EXPECT_DOUBLE_EQ(ac.TotCorr, k.tot);
    EXPECT_NEAR(ac.Refr, 1.72, 0.005);  // the Moon table's refraction
    if (k.limb == Limb::Center) continue;

    c.refraction.Mode = HoMode::Parameters;
    a.SD = 15.53;
    TwoPass(c, Year(2010, 5), a, ac);
    EXPECT_DOUBLE_EQ(ac.Augm, 0.132);
    EXPECT_DOUBLE_EQ(ac.TotCorr, k.tot);  // no -30' line in Parameters mode
  }
}

TEST(AltitudeCorrection, PlanetsParallaxAndSemidiameter) {
  // Venus at 0.5 AU: HP 0.293', its parallax shown as the additional correction.
  AltitudeControls c = Sight(30, 0);
  ApparentPlace a = Body(sight_body::kVenus);
  a.Delta = 0.5;
  AltCorrections ac;
  TwoPass(c, Year(2010, 6), a, ac);
  EXPECT_NEAR(a.HP, 0.29314, 0.00001);
  EXPECT_NEAR(a.SD, 8.41 / 60 / 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(a.VenusSD, a.SD);
  EXPECT_DOUBLE_EQ(ac.MainCorr, -1.7);
  EXPECT_DOUBLE_EQ(ac.AddlCorr, 0.3);
  EXPECT_DOUBLE_EQ(ac.TotCorr, -1.4);

  // Jupiter and Saturn: no parallax and no additional correction.
  for (int body : {sight_body::kJupiter, sight_body::kSaturn}) {
    a = Body(body);
    a.Delta = 5.0;
    TwoPass(c, Year(2010, 6), a, ac);
    EXPECT_EQ(a.HP, 0.0);
    EXPECT_EQ(ac.PA, 0.0);
    EXPECT_EQ(ac.AddlCorr, 0.0);
    EXPECT_DOUBLE_EQ(ac.TotCorr, -1.7);
  }
  EXPECT_NEAR(a.SD, 78.275 / 60 / 5.0, 1e-12);
}

TEST(AltitudeCorrection, StarTotalsAndRounding) {
  // Parameters: the formula's refraction of 0.04' at 87°38' rounds to a zero total.
  AltitudeControls c = Sight(87, 38, HoMode::Parameters);
  ApparentPlace a = Body(20);
  AltCorrections ac;
  TwoPass(c, Year(2010, 6), a, ac);
  EXPECT_NEAR(ac.Refr, 0.0399, 0.0001);
  EXPECT_DOUBLE_EQ(ac.TotCorrNoPA, -ac.Refr);
  EXPECT_EQ(ac.TotCorr, 0.0);
  EXPECT_FALSE(std::signbit(ac.TotCorr));
  EXPECT_DOUBLE_EQ(ac.Ho, ac.ha);

  // SR Form with non-standard air: Main -StdRefr, Add'l refraction rounded.
  c = Sight(16, 40);
  c.refraction.Temperature = 86;
  ApparentPlace star = Body(20);
  TwoPass(c, Year(2010, 6), star, ac);
  EXPECT_DOUBLE_EQ(ac.MainCorr, -3.2);
  EXPECT_DOUBLE_EQ(ac.AddlRef, -0.2);  // -0.22 rounded half up
  EXPECT_DOUBLE_EQ(ac.TotCorr, -3.0);
}

struct IrradiationCase {
  HoMode mode;
  double ha;
  int year;
  bool irradiated;
};

// The Sun's upper-limb irradiation of -1.2' by path: the Sun table and Parameters mode take
// the editions of 1954 to 1968, the form below the table 1954 to 1969.
const IrradiationCase kIrradiation[] = {
    {HoMode::Parameters, 1800, 1968, true}, {HoMode::Parameters, 1800, 1969, false},
    {HoMode::Parameters, 1800, 1954, true}, {HoMode::Parameters, 1800, 1953, false},
    {HoMode::SRForm, 1800, 1968, true},     {HoMode::SRForm, 1800, 1969, false},
    {HoMode::SRForm, 500, 1969, true},      {HoMode::SRForm, 500, 1970, false},
};

TEST(AltitudeCorrection, IrradiationByEditionYears) {
  for (const auto &k : kIrradiation) {
    SCOPED_TRACE(::testing::Message() << (k.mode == HoMode::SRForm ? "SR Form" : "Parameters")
                                      << ", ha " << k.ha << ", " << k.year);
    AltitudeControls c = Sight(0, k.ha, k.mode);
    c.limb = Limb::Upper;
    AltCorrections with, without;
    ApparentPlace a = Body(sight_body::kSunUpperLimb);
    a.SD = 16.0;
    TwoPass(c, Year(k.year, 1), a, with);
    a = Body(sight_body::kSunUpperLimb);
    a.SD = 16.0;
    TwoPass(c, Year(1980, 1), a, without);  // same refraction rules, no irradiation
    EXPECT_NEAR(with.TotCorr - without.TotCorr, k.irradiated ? -1.2 : 0.0, 1e-9);
  }
}

TEST(AltitudeCorrection, NoonSightCopy) {
  // Parameters, lower limb: its own parallax, total not rounded.
  AltitudeControls c = Sight(30, 0, HoMode::Parameters);
  ApparentPlace a = Body(sight_body::kPolaris);
  a.SunR0 = 1.0;
  a.SD = 15.8;
  AltCorrections ac;
  AltitudeCorrectionNoon(c, Year(2010, 6), a, ac);
  const double hp = std::atan(4.26349651e-5) * 60 * 180 / numtext::kPi;
  EXPECT_DOUBLE_EQ(a.HP, hp);
  EXPECT_DOUBLE_EQ(ac.PA, hp * CosArcmin(1800));
  EXPECT_DOUBLE_EQ(ac.TotCorr, -ac.Refr + ac.PA + 15.8);
  EXPECT_DOUBLE_EQ(ac.Ho, 1800 + ac.TotCorr);
  EXPECT_EQ(ac.HoDeg, 30.0);
  EXPECT_DOUBLE_EQ(ac.HoMin, std::floor((ac.Ho - 1800) * 10 + 0.5) / 10);
  EXPECT_DOUBLE_EQ(ac.MainCorr, -ac.StdRefr + ac.PA + 15.8);

  // SR Form below the table: the total keeps the computed parallax, the form's main
  // correction shows the half-year values; the upper limb is irradiated up to 1969.
  c = Sight(0, 500);
  c.limb = Limb::Upper;
  a.SD = 15.8;
  AltitudeCorrectionNoon(c, Year(1969, 1), a, ac);
  const double pa = hp * CosArcmin(500);
  EXPECT_DOUBLE_EQ(a.SD, 16.1968);
  EXPECT_DOUBLE_EQ(ac.PA, 0.148 * CosArcmin(500));
  EXPECT_DOUBLE_EQ(ac.TotCorr, -ac.Refr + pa - 16.1968 - 1.2);
  EXPECT_DOUBLE_EQ(ac.MainCorr, -ac.StdRefr + ac.PA - 16.1968);

  // Above the table start the Sun table finishes the correction.
  c = Sight(30, 0);
  c.limb = Limb::Upper;
  AltitudeCorrectionNoon(c, Year(2010, 1), a, ac);
  EXPECT_DOUBLE_EQ(ac.MainCorr, 14.6 - 32.3);
  EXPECT_DOUBLE_EQ(ac.TotCorr, -17.7);
  EXPECT_DOUBLE_EQ(ac.Ho, 1782.3);
}

TEST(AltitudeCorrection, ComputationFaults) {
  // A large index error on the arc puts ha below the refraction formula's pole.
  AltitudeControls c = Sight(0, 0);
  c.IEDeg = 9;
  ApparentPlace a = Body(1);
  AltCorrections ac;
  EXPECT_THROW(AltitudeCorrection(c, Year(2010, 6), a, ac, 0), numtext::ComputationFault);
  a = Body(sight_body::kMoonLowerLimb);
  a.HPMoon = 57;
  EXPECT_THROW(AltitudeCorrection(c, Year(2000, 6), a, ac, 0), numtext::ComputationFault);

  c = Sight(30, 0);
  c.refraction.Temperature = -273;
  c.refraction.TemperatureUnit = TemperatureUnit::Celsius;
  a = Body(1);
  EXPECT_THROW(AltitudeCorrection(c, Year(2010, 6), a, ac, 0), numtext::ComputationFault);

  // The Sun's parallax needs its distance.
  c = Sight(30, 0);
  a = Body(sight_body::kSunLowerLimb);
  a.SunR0 = 0;
  EXPECT_THROW(AltitudeCorrection(c, Year(2010, 6), a, ac, 0), numtext::ComputationFault);
}
