#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "almanac/dip.h"
#include "numtext/fault.h"

using namespace almanac;

namespace {

DipControls Natural(double height, const char *unit) {
  DipControls c;
  c.HeightOfEye = height;
  c.HeightUnit = ParseHeightUnit(unit);
  c.horizon = Horizon::Natural;
  return c;
}

DipControls DipShort(double heightFt, double distance, const char *unit) {
  DipControls c = Natural(heightFt, "ft");
  c.DsDist = distance;
  c.DsUnit = ParseDistanceUnit(unit);
  c.horizon = Horizon::DipShort;
  return c;
}

}  // namespace

struct NaturalDipCase {
  double height;
  const char *unit;
  double he;   // HE as the form prints it (feet or metres, 0.1)
  double dip;  // arcmin
};

// The dip table's rows and edges in every unit of the height of eye.
const NaturalDipCase kNaturalDip[] = {
    {10, "ft", 10.0, 3.1},    {120, "in", 10.0, 3.1},   {2, "ft", 2.0, 1.4},
    {1.9, "ft", 1.9, 1.3},    {7.6, "ft", 7.6, 2.6},    {7.7, "ft", 7.7, 2.7},
    {8.0, "ft", 8.0, 2.7},    {70.5, "ft", 70.5, 8.1},  {100, "ft", 100.0, 9.7},
    {110, "ft", 110.0, 10.2}, {112, "ft", 112.0, 10.3}, {115, "ft", 115.0, 10.4},
    {155, "ft", 155.0, 12.1}, {160, "ft", 160.0, 12.3}, {0, "ft", 0.0, 0.0},
    {0.5, "m ", 0.5, 0.9},    {1.6, "m ", 1.6, 2.3},    {1.7, "m ", 1.7, 2.3},
    {3, "m ", 3.0, 3.0},      {21.4, "m ", 21.4, 8.1},  {21.5, "m ", 21.5, 8.2},
    {48, "m ", 48.0, 12.2},   {50, "m ", 50.0, 12.4},   {305, "cm", 3.1, 3.1},
    {245, "cm", 2.5, 2.8},
};

TEST(Dip, NaturalHorizonInEveryUnit) {
  for (const auto &k : kNaturalDip) {
    SCOPED_TRACE(::testing::Message() << k.height << " " << k.unit);
    AltCorrections ac;
    DipResult r = Dip(Natural(k.height, k.unit), ac);
    EXPECT_DOUBLE_EQ(r.Dip, k.dip);
    EXPECT_FALSE(r.DsBeyondHorizon);
    EXPECT_DOUBLE_EQ(ac.HE, k.he);
    EXPECT_EQ(ac.DipDeg, 0);
    EXPECT_DOUBLE_EQ(ac.DipMin, k.dip);
  }
}

// The dip short of the horizon and the distance of the horizon take the height of eye in feet as
// converted, unrounded (3.28095 ft to the metre), while HE is printed rounded. Worked by hand:
// 305 cm = 10.0068975 ft, whose dip at 1 nmi is 6.08', printed 6.1'; from HE, 3.1 m = 10.1709 ft,
// it would be 6.17', printed 6.2'. 3.04 m = 9.974088 ft: 6.06', where 3.0 m would give 5.98'.
// 125 in = 10.41667 ft at 0.1 nmi: 58.97', where 10.4 ft would give 58.88'.
struct UnroundedCase {
  double height;
  const char *unit;
  double distanceNm;
  double heFt;  // worked
  double he;    // printed
  double dip;   // worked, arcmin to 0.1
};
const UnroundedCase kUnrounded[] = {
    {305, "cm", 1, 10.0068975, 3.1, 6.1},
    {3.04, "m ", 1, 9.974088, 3.0, 6.1},
    {125, "in", 0.1, 10.416666666666667, 10.4, 59.0},
    {30, "in", 0.5, 2.5, 2.5, 3.0},
};

TEST(Dip, HeightOfEyeInFeetIsKeptUnrounded) {
  for (const UnroundedCase &k : kUnrounded) {
    SCOPED_TRACE(::testing::Message() << k.height << " " << k.unit);
    DipControls c = Natural(k.height, k.unit);
    c.DsDist = k.distanceNm;
    c.DsUnit = ParseDistanceUnit("nautical miles");
    c.horizon = Horizon::DipShort;
    AltCorrections ac;
    const DipResult r = Dip(c, ac);
    EXPECT_NEAR(ac.HEFt, k.heFt, 1e-12);
    EXPECT_DOUBLE_EQ(ac.HE, k.he);
    EXPECT_FALSE(r.DsBeyondHorizon);
    EXPECT_DOUBLE_EQ(r.Dip, k.dip);
  }
  // The horizon of 10.0068975 ft lies 1.169 sqrt(10.0068975) = 3.698 nmi off, so a waterline
  // 3.7 nmi off is beyond it (that of 3.1 m, 3.728 nmi off, would not be).
  DipControls c = Natural(305, "cm");
  c.DsDist = 3.7;
  c.DsUnit = ParseDistanceUnit("nautical miles");
  c.horizon = Horizon::DipShort;
  AltCorrections ac;
  const DipResult r = Dip(c, ac);
  EXPECT_TRUE(r.DsBeyondHorizon);
  EXPECT_DOUBLE_EQ(r.Dip, 3.1);
}

TEST(Dip, ArtificialAndBubbleHorizonsHaveNoDip) {
  for (Horizon h : {Horizon::Artificial, Horizon::Bubble}) {
    DipControls c = Natural(10, "ft");
    c.horizon = h;
    AltCorrections ac;
    EXPECT_EQ(Dip(c, ac).Dip, 0.0);
    EXPECT_DOUBLE_EQ(ac.HE, 10.0);
    EXPECT_DOUBLE_EQ(ac.HEFt, 10.0);
    EXPECT_EQ(ac.DipDeg, 0);
    EXPECT_EQ(ac.DipMin, 0.0);
  }
}

struct DipShortCase {
  double heightFt;
  double distance;
  const char *unit;
  double dip;
  int deg;
  double min;
};

const DipShortCase kDipShort[] = {
    {10, 1, "nautical miles", 6.1, 0, 6.1},
    {10, 500, "yards", 23.0, 0, 23.0},
    {10, 1852, "meters", 6.1, 0, 6.1},
    {10, 6076.1, "feet", 6.1, 0, 6.1},
    {10, 1, "statute miles", 6.9, 0, 6.9},
    {50, 0.1, "nautical miles", 282.3, 4, 42.3},  // more than 4°, no upper limit
};

TEST(Dip, DipShortOfTheHorizon) {
  for (const auto &k : kDipShort) {
    SCOPED_TRACE(::testing::Message() << k.heightFt << " ft, " << k.distance << " " << k.unit);
    AltCorrections ac;
    DipResult r = Dip(DipShort(k.heightFt, k.distance, k.unit), ac);
    EXPECT_NEAR(r.Dip, k.dip, 1e-9);
    EXPECT_FALSE(r.DsBeyondHorizon);
    EXPECT_EQ(ac.DipDeg, k.deg);
    EXPECT_NEAR(ac.DipMin, k.min, 1e-9);
  }
}

TEST(Dip, DistanceBeyondTheNaturalHorizonUsesTheNaturalHorizon) {
  // 10 ft: the horizon lies 1.169 sqrt(10) = 3.70 nmi off.
  AltCorrections ac;
  DipResult r = Dip(DipShort(10, 4, "nautical miles"), ac);
  EXPECT_TRUE(r.DsBeyondHorizon);
  EXPECT_DOUBLE_EQ(r.Dip, 3.1);
  EXPECT_DOUBLE_EQ(ac.DsDistNm, 4.0);

  // A waterline exactly at the horizon is still dip short (and its dip is the horizon's).
  r = Dip(DipShort(100, 1.169 * std::sqrt(100.0), "nautical miles"), ac);
  EXPECT_FALSE(r.DsBeyondHorizon);
  EXPECT_DOUBLE_EQ(r.Dip, 9.7);
}

TEST(Dip, ZeroDipShortDistanceIsAFault) {
  AltCorrections ac;
  EXPECT_THROW(Dip(DipShort(10, 0, "yards"), ac), numtext::ComputationFault);
  EXPECT_THROW(Dip(DipShort(0, 0, "yards"), ac), numtext::ComputationFault);
}

// Every item of the height and dip-short unit lists names its unit; any other text is a
// programming fault that fails loudly.
TEST(DipUnits, EveryListTextMapsAndAnUnknownTextFails) {
  const std::pair<const char *, HeightUnit> heights[] = {{"ft", HeightUnit::Feet},
                                                         {"in", HeightUnit::Inches},
                                                         {"m ", HeightUnit::Metres},
                                                         {"cm", HeightUnit::Centimetres}};
  for (const auto &[text, unit] : heights) EXPECT_EQ(ParseHeightUnit(text), unit) << text;
  const std::pair<const char *, DistanceUnit> distances[] = {
      {"feet", DistanceUnit::Feet},
      {"yards", DistanceUnit::Yards},
      {"meters", DistanceUnit::Metres},
      {"statute miles", DistanceUnit::StatuteMiles},
      {"nautical miles", DistanceUnit::NauticalMiles}};
  for (const auto &[text, unit] : distances) EXPECT_EQ(ParseDistanceUnit(text), unit) << text;

  for (const char *text : {"m", "ft ", "FT", "", "metres"})
    EXPECT_THROW(ParseHeightUnit(text), std::invalid_argument) << text;
  for (const char *text : {"yard", "nautical mi.", "", "meters "})
    EXPECT_THROW(ParseDistanceUnit(text), std::invalid_argument) << text;
}
