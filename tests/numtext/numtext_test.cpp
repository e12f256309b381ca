// Number texts: reading boxes, Str, Format patterns and rounding.
#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numtext;

TEST(Val, ReadsTheLeadingNumberOfABox) {
  struct Case {
    const char *text;
    double value;
  };
  const Case cases[] = {
      {"", 0},      {"   ", 0},     {"-", 0},        {".", 0},         {"abc", 0},
      {"146", 146}, {"59.9", 59.9}, {".5", 0.5},     {"12.5x", 12.5},  {"1.2.3", 1.2},
      {" -7", -7},  {"+12", 12},    {"-0.5", -0.5},  {"12,5", 12},     {"5 3", 5},
      {"0030", 30}, {"7.", 7},      {"-.25", -0.25}, {"29.83", 29.83}, {"1e3", 1},
  };
  for (const auto &c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, TheCommaReadersTakeACommaForThePoint) {
  EXPECT_EQ(ValComma("12,5"), 12.5);
  EXPECT_EQ(ValComma("0,25"), 0.25);
  EXPECT_EQ(ValComma("3.5"), 3.5);
  EXPECT_EQ(CommaToPoint("12,5"), "12.5");
  EXPECT_EQ(CommaToPoint(""), "");
}

TEST(Val, AnAngleFromItsDegreesAndMinutesBoxes) {
  EXPECT_EQ(ReadAngle("41", "30"), 41.5);
  EXPECT_EQ(ReadAngle("41", "30", true), -41.5);
  EXPECT_EQ(ReadAngle("0", "45.0", true), -0.75);
  EXPECT_EQ(ReadAngle("", ""), 0);
  EXPECT_EQ(ReadAngle("12", CommaToPoint("7,5")), 12.125);
  EXPECT_EQ(ReadAngle("12", "7,5"),
            12 + 7 / 60.0);  // without the conversion, the comma ends the number
}

TEST(Mid, PiecesOfATimeBoxAsFarAsTheTextReaches) {
  EXPECT_EQ(Mid("143012", 1, 2), "14");
  EXPECT_EQ(Mid("143012", 5, 2), "12");
  EXPECT_EQ(Mid("14301", 5, 2), "1");
  EXPECT_EQ(Mid("1430", 5, 2), "");
  EXPECT_EQ(Mid("", 1, 2), "");
}

TEST(WholeParts, IntFloorsAndFixTruncates) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Int(-3), -3);
  EXPECT_EQ(Fix(2.7), 2);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Sgn(-0.1), -1);
  EXPECT_EQ(Sgn(0), 0);
  EXPECT_EQ(Sgn(4), 1);
}

TEST(Rounding, HalfUpHalfAwayAndHalfEven) {
  // Int(x 10^d + 0.5) / 10^d on the double as stored, worked by hand: 3.45 is stored a little
  // above the half (3.4500000000000001776) and 34.5 + 0.5 floors to 35; 1.005 is stored below it
  // (1.0049999999999998934) and so is its product, 100.49999999999998579, which floors to 100;
  // 2.675 is stored below it too (2.6749999999999998224), but its product rounds to 267.5 exactly.
  EXPECT_DOUBLE_EQ(RoundHalfUp(3.45, 1), 3.5);
  EXPECT_DOUBLE_EQ(RoundHalfUp(1.005, 2), 1.0);
  EXPECT_DOUBLE_EQ(RoundHalfUp(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(RoundHalfUp(2.25, 1), 2.3);
  EXPECT_DOUBLE_EQ(RoundHalfUp(-2.25, 1), -2.2);
  EXPECT_DOUBLE_EQ(RoundHalfAway(-2.25, 1), -2.3);
  EXPECT_DOUBLE_EQ(RoundHalfAway(2.25, 1), 2.3);
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  EXPECT_EQ(RoundHalfUp(-2.5), -2);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_DOUBLE_EQ(RoundHalfUp(0.1234, 3), 0.123);

  // The small excess lifts a value that lies a hair below the half in binary: 100 * 1.005 is
  // 100.49999999999999, so Int(100 * 1.005 + 0.5) stays at 100 without it.
  EXPECT_DOUBLE_EQ(RoundHalfUp(1.005, 2), 1.0);
  EXPECT_DOUBLE_EQ(RoundHalfUp(1.005, 2, 0.500000000001), 1.01);
  EXPECT_DOUBLE_EQ(RoundHalfUp(0.285, 2), 0.28);
  EXPECT_DOUBLE_EQ(RoundHalfUp(0.285, 2, 0.50000000000001), 0.29);

  // Ties go to the even neighbour (an altitude of 4.5 is shown as 4).
  const double even[][2] = {{4.5, 4},    {5.5, 6},    {2.5, 2}, {-2.5, -2}, {-3.5, -4},
                            {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {-0.5, 0},  {7, 7}};
  for (const auto &c : even) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

// A figure multiplied out in the step's own order keeps that order's rounding: 2.75' held as
// degrees times 600 in one product falls a hair below the half (27.499999999999996), times 60
// and then 10 does not.
TEST(Rounding, HalfUpOfAFigureAlreadyScaled) {
  const double degrees = 2.75 / 60;
  EXPECT_DOUBLE_EQ(RoundHalfUpScaled(degrees * 600, 1), 2.7);
  EXPECT_DOUBLE_EQ(RoundHalfUp(degrees * 60, 1), 2.8);
  EXPECT_DOUBLE_EQ(RoundHalfUpScaled(degrees * 600, 1, 0.50000000001), 2.8);
  EXPECT_DOUBLE_EQ(RoundHalfUpScaled(123456.5, 5), 1.23457);
  EXPECT_EQ(RoundHalfUpScaled(-0.5, 0), 0);

  // In single precision the sum is a float before the floor: 0.49999997f + 0.5f is 1.
  EXPECT_EQ(RoundHalfUpScaledSingle(0.49999997f, 1), 0.1f);
  EXPECT_EQ(RoundHalfUpScaled(0.49999997f, 1), 0.0);
  EXPECT_EQ(RoundHalfUpScaledSingle(12.25f, 1), 1.2f);
}

TEST(Str, WritesTheNumberAsTheConversionDoes) {
  struct Case {
    double x;
    const char *text;
  };
  const Case cases[] = {
      {12, " 12"},
      {0.5, " .5"},
      {0, " 0"},
      {-0.0, " 0"},
      {-0.25, "-.25"},
      {-12, "-12"},
      {360, " 360"},
      {3.46, " 3.46"},
      {1.0 / 3, " .333333333333333"},
      {2.0 / 3, " .666666666666667"},
      {123456789012345, " 123456789012345"},
      {1e15, " 1E+15"},
      {1.5e20, " 1.5E+20"},
      {0.0001, " .0001"},
      {0.000025, " 2.5E-05"},
      {-0.000025, "-2.5E-05"},
      {0.1 + 0.2, " .3"},
      {2004, " 2004"},
  };
  for (const auto &c : cases) EXPECT_EQ(Str(c.x), c.text) << c.x;
  EXPECT_EQ(Len(Str(12)), 3);
  EXPECT_EQ(Len(Str(-0.5)), 3);
  EXPECT_EQ(StrSingle(0.1f), " .1");
  EXPECT_EQ(StrSingle(1.0f / 3), " .3333333");
  EXPECT_EQ(StrSingle(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(PrintText(12), " 12 ");
  EXPECT_EQ(PrintText(-3.5), "-3.5 ");
  EXPECT_EQ(PlainText(12), "12");
  EXPECT_EQ(PlainText(-0.5), "-.5");
  EXPECT_EQ(Len("12\u00B003.5'"), 8);
}

TEST(Format, WritesThePatternsOfTheWorksheets) {
  struct Case {
    double x;
    const char *pattern;
    const char *text;
  };
  const Case cases[] = {
      {5, "00", "05"},
      {0, "00", "00"},
      {123, "00", "123"},
      {7, "000", "007"},
      {359, "000", "359"},
      {5, "00#", "005"},
      {45, "00#", "045"},
      {360, "00#", "360"},
      {0, "#0", "0"},
      {12, "#0", "12"},
      {0, "0", "0"},
      {12.5, "0", "13"},
      {-12.5, "0", "-13"},
      {0, "#", ""},
      {0, "##", ""},
      {0, "###", ""},
      {7, "##", "7"},
      {25, "###", "25"},
      {3.46, "00.0", "03.5"},
      {59.96, "00.0", "60.0"},
      {59.94, "00.0", "59.9"},
      {9.96, "#0.0", "10.0"},
      {0.04, "#0.0", "0.0"},
      {-0.04, "0.0", "0.0"},
      {-1.25, "0.0", "-1.3"},
      {0.15, "0.0", "0.2"},
      {2.675, "0.00", "2.68"},
      {1.2345, "0.000", "1.235"},
      {15.25, "00.000", "15.250"},
      {0.5, "##.00000", ".50000"},
      {12.3456789, "##.00000", "12.34568"},
      {1.5, "+0.00", "+1.50"},
      {2.5, "+#0.0", "+2.5"},
      {-5, "+0", "-+5"},
      {1234.56, "###0.0", "1234.6"},
      {0.05, "##0.0", "0.1"},
      {5, "#.##", "5."},
      {5.1, "0.0#", "5.1"},
      {5.123, "0.0#", "5.12"},
      {999.96, "0.0", "1000.0"},
      {0.96, "#.0", "1.0"},
      {0.04, "#.0", ".0"},
      {1e16, "0", "10000000000000000"},
  };
  for (const auto &c : cases) EXPECT_EQ(Format(c.x, c.pattern), c.text) << c.x << " " << c.pattern;
  EXPECT_EQ(Format(-0.5, ""), "-.5");
  EXPECT_EQ(Format(12, ""), "12");
  EXPECT_EQ(FormatSingle(0.15f, "0.0"), "0.2");
  EXPECT_EQ(FormatSingle(2.675f, "0.00"), "2.68");
}

TEST(Format, NonFiniteValuesAreAFaultNotAText) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(Str(inf), ComputationFault);
  EXPECT_THROW(Str(nan), ComputationFault);
  EXPECT_THROW(Format(-inf, "0.0"), ComputationFault);
  EXPECT_THROW(DegMinText(nan), ComputationFault);
  try {
    Str(nan);
    ADD_FAILURE() << "no fault";
  } catch (const ComputationFault &f) {
    EXPECT_STREQ(f.what(), "a result is not a finite number");
  }
  EXPECT_THROW(Finite(1.0 / std::sqrt(0.0), kNotFinite), ComputationFault);
  EXPECT_EQ(Finite(2.5, kNotFinite), 2.5);
}

TEST(Hemisphere, EveryListTextMapsAndAnUnknownTextThrows) {
  struct Case {
    const char *text;
    Hemisphere side;
  };
  // The items of every hemisphere list: with a blank after the letter, and the bare letters of
  // the composite sailing's limit and the prior fix's longitude.
  const Case cases[] = {{"N ", Hemisphere::N}, {"S ", Hemisphere::S}, {"E ", Hemisphere::E},
                        {"W ", Hemisphere::W}, {"N", Hemisphere::N},  {"S", Hemisphere::S},
                        {"E", Hemisphere::E},  {"W", Hemisphere::W}};
  for (const Case &c : cases) {
    EXPECT_EQ(ParseHemisphere(c.text), c.side) << c.text;
    EXPECT_EQ(ParseHemisphere(HemisphereText(c.side)), c.side) << c.text;
    EXPECT_EQ(HemisphereText(c.side).front(), c.text[0]);
  }
  for (const char *bad : {"", " ", "n ", "X ", "NS", "N  ", " N", "North"})
    EXPECT_THROW(ParseHemisphere(bad), UnknownHemisphere) << '"' << bad << '"';
}

// The zone description's rule and the planner indicator's own: the same but at an exact half
// zone east, where the zone description rounds away from Greenwich and the indicator toward the
// west; the zone description is -0 just east of Greenwich, the indicator's +0.
TEST(Zones, TheIndicatorsZoneDiffersOnlyAtAHalfZoneEast) {
  struct Case {
    double longitude;  // degrees, east negative
    double description, indicator;
  };
  const Case cases[] = {{0, 0, 0},     {7.4, 0, 0},      {7.5, 1, 1},       {-7.4, -0.0, 0},
                        {-7.5, -1, 0}, {-7.6, -1, -1},   {22.5, 2, 2},      {-22.5, -2, -1},
                        {180, 12, 12}, {-180, -12, -12}, {-172.5, -12, -11}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.longitude);
    const Hemisphere side = c.longitude < 0 ? Hemisphere::E : Hemisphere::W;
    const double description = ZoneOfLongitude(std::fabs(c.longitude), side);
    EXPECT_EQ(description, c.description);
    EXPECT_EQ(std::signbit(description), std::signbit(c.description));
    const double indicator = SignedLongitudeZone(c.longitude);
    EXPECT_EQ(indicator, c.indicator);
    EXPECT_FALSE(std::signbit(indicator) && indicator == 0);
  }
}
