// TVMDC arithmetic and the chart variation brought to a year of interest.
#include <gtest/gtest.h>

#include "piloting/core/tvmdc.h"

using namespace piloting;

namespace {

TEST(Tvmdc, HeadingsWrapByOneTurnAtMost) {
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0, 0},    {359, 359}, {360, 0},   {365, 5},
                        {-3, 357}, {-360, 0},  {720, 360}, {-400, -40}};
  for (const Case &c : cases) EXPECT_EQ(WrapHeading(c.in), c.out) << c.in;
  EXPECT_EQ(HeadingText(5), "005");
  EXPECT_EQ(HeadingText(45), "045");
  EXPECT_EQ(HeadingText(245), "245");
  EXPECT_EQ(MagnitudeText(0, "##"), "");
  EXPECT_EQ(MagnitudeText(-3, "##"), "3");
  EXPECT_EQ(MagnitudeText(15, "###"), "15");
}

TEST(Tvmdc, ConversionsDownAndUp) {
  CompassValues v;
  v.True = 350;
  // True 350 with 15 W gives 350 + 15 = 365, wrapped to 5; a W variation adds and an E one
  // subtracts, so 3 E takes Compass to 5 - 3 = 2.
  FromTrue(v, Signed(15, numtext::Hemisphere::W), Signed(3, numtext::Hemisphere::E));
  EXPECT_EQ(v.Magnetic, 5);
  EXPECT_EQ(v.Compass, 2);

  v = {};
  v.True = 10;
  // 10 - 20 = -10 wraps up to 350.
  FromTrue(v, Signed(20, numtext::Hemisphere::E), 0);
  EXPECT_EQ(v.Magnetic, 350);

  v = {};
  v.Magnetic = 110;
  FromMagnetic(v, 10, 0);
  EXPECT_EQ(v.True, 100);
  EXPECT_EQ(v.Compass, 110);

  v = {};
  v.Compass = 100;
  // Going up, each step is undone: 100 - (-5) = 105 for Magnetic, then 105 - 10 = 95 for True.
  FromCompass(v, 10, -5);
  EXPECT_EQ(v.Magnetic, 105);
  EXPECT_EQ(v.True, 95);
}

TEST(Tvmdc, VariationAndDeviationChangesFollowTheDirection) {
  // Down: True stays, Magnetic and Compass follow.
  CompassValues v{100, 10, 110, 2, 112};
  v.Variation = -10;
  // Down adds the new variation to the True kept: 100 - 10 = 90, then 90 + 2 = 92.
  VariationChanged(v, Carry::Down, 110, false);
  EXPECT_EQ(v.True, 100);
  EXPECT_EQ(v.Magnetic, 90);
  EXPECT_EQ(v.Compass, 92);

  // Up: Magnetic (from its box) stays, True follows, Compass is kept.
  v = {100, -10, 90, 2, 92};
  v.Variation = 20;
  // Up works back from the Magnetic passed in: 90 - 20 = 70.
  VariationChanged(v, Carry::Up, 90, false);
  EXPECT_EQ(v.Magnetic, 90);
  EXPECT_EQ(v.True, 70);
  EXPECT_EQ(v.Compass, 92);

  // With the table in use the compass is left for the table to give (not wrapped here).
  v = {355, 10, 0, 0, 0};
  // Magnetic wraps 355 + 10 = 365 to 5, while Compass keeps the unwrapped 365.
  VariationChanged(v, Carry::Down, 0, true);
  EXPECT_EQ(v.Magnetic, 5);
  EXPECT_EQ(v.Compass, 365);

  // Deviation down: Compass from Magnetic; up: Compass stays, Magnetic and True follow.
  v = {100, 10, 110, -4, 0};
  DeviationChanged(v, Carry::Down);
  EXPECT_EQ(v.Compass, 106);
  v = {100, 10, 110, 5, 106};
  // Compass 106 is held: 106 - 5 = 101 for Magnetic, then 101 - 10 = 91 for True.
  DeviationChanged(v, Carry::Up);
  EXPECT_EQ(v.Magnetic, 101);
  EXPECT_EQ(v.True, 91);
}

struct CvCase {
  const char *name;
  ChartVariationInputs in;
  long changeMinutes;
  float degrees;
  const char *text, *ew;
  bool large;
};

// Builds the inputs field by field; the hemisphere text goes through ParseHemisphere, and the flag
// picks Decreasing or Increasing.
ChartVariationInputs Chart(double deg, double min, const char *name, double chartYear,
                           double change, bool decreasing, double yearOfInterest) {
  ChartVariationInputs in;
  in.Degrees = deg;
  in.Minutes = min;
  in.Name = numtext::ParseHemisphere(name);
  in.ChartYear = chartYear;
  in.AnnualChange = change;
  in.Change = decreasing ? AnnualChange::Decreasing : AnnualChange::Increasing;
  in.YearOfInterest = yearOfInterest;
  return in;
}

TEST(CorrectedVariation, WorkedCases) {
  // The change is years × annual change, negated when decreasing or when the year of interest is
  // earlier: 26 × 8 = 208, so 750 - 208 = 542' rounds to 9. Halves round upward: -90' gives -1 and
  // +90' gives 2. A result below zero swaps the name, so 0°30' E - 130' = -100' reads 2 W. An
  // empty chart year counts all 2026 years: 6078' rounds to 101, flagged Large.
  const CvCase cases[] = {
      {"decreasing_west", Chart(12, 30, "W ", 2000, 8, true, 2026), -208, 9, " 9", "W ", false},
      {"flips_name", Chart(0, 30, "E ", 2000, 5, true, 2026), -130, -2, " 2", "W", false},
      {"minus_half_goes_up", Chart(0, 0, "W ", 2000, 3, true, 2030), -90, -1, " 1", "E", false},
      {"plus_half_goes_up", Chart(0, 0, "W ", 2000, 3, false, 2030), 90, 2, " 2", "W ", false},
      {"earlier_year_increasing", Chart(5, 0, "W ", 2000, 6, false, 1990), -60, 4, " 4", "W ",
       false},
      {"earlier_year_decreasing", Chart(5, 0, "W ", 2000, 6, true, 1990), 60, 6, " 6", "W ", false},
      {"far_future", Chart(0, 0, "W ", 1000, 59, false, 9999), 530941, 8849, " 8849", "W ", true},
      {"empty_chart_year", Chart(0, 0, "E ", 0, 3, false, 2026), 6078, 101, " 101", "E ", true},
  };
  for (const CvCase &c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = CorrectedVariation(c.in);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ChangeMinutes, c.changeMinutes);
    EXPECT_EQ(r->CorrectedDegrees, c.degrees);
    EXPECT_EQ(r->Text, c.text);
    EXPECT_EQ(r->Name, c.ew);
    EXPECT_EQ(r->Large, c.large);
  }
  // 12 30 W less 208' is 542', 9.03 degrees.
  const auto first = CorrectedVariation(cases[0].in);
  EXPECT_EQ(first->ChartMinutes, 750);
  EXPECT_EQ(first->AnnualChange, -8);
  EXPECT_EQ(first->YearSpan, 26);
}

TEST(CorrectedVariation, AnAnnualChangeBeyondSixteenBitsGivesNoResult) {
  EXPECT_TRUE(CorrectedVariation(Chart(0, 0, "W ", 2000, 32767, false, 2001)).has_value());
  // The annual change must fit a signed 16-bit value: 32767 gives a result, and 32768 or more
  // gives none.
  EXPECT_FALSE(CorrectedVariation(Chart(0, 0, "W ", 2000, 32768, false, 2001)).has_value());
  EXPECT_FALSE(CorrectedVariation(Chart(0, 0, "W ", 2000, 1e12, false, 2001)).has_value());
}

}  // namespace
