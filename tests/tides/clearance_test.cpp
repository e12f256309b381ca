// Vertical clearances: the four results with their single-precision roundings, and the printed
// formulas.
#include <gtest/gtest.h>

#include "tides/core/clearance.h"

namespace {

using tides::ClearanceInputs;
using tides::ClearanceResult;

TEST(VerticalClearances, RoundingsWorkOnTheSinglePrecisionValues) {
  struct Case {
    ClearanceInputs in;
    float mhw, vert, actual, depth;
  };
  const Case cases[] = {
      // All empty: every result 0.
      {{}, 0, 0, 0, 0},
      // A sum ending in 5 hundredths goes the way its single-precision value lies.
      {{0, 0, 0.1, 0.3, 0, 0, 0}, 0.3f, 0.3f, 0.3f, 0},
      {{0, 0, 4.5, 2.3, 0, 0, 0}, 4.6f, 4.6f, 4.6f, 0},
      // The vertical clearance is not rounded.
      {{3.25, 65, 0, 0, 0, 0, 0}, 0, 61.75f, 61.8f, 3.25f},
      // A negative actual clearance: halves toward plus infinity on the stored Single.
      {{0, 0, 0, 0, 2.45, 0, 0}, 0, 0, -2.5f, 0},
      {{0, 10, 0, 0, 12.25, 0, 0}, 0, 10, -2.2f, 0},
      // Depth under the keel.
      {{1.2, 0, 0, 0, 0, 12, 5.5}, 0, -1.2f, -1.2f, 7.7f},
  };
  for (const Case &c : cases) {
    const ClearanceResult r = tides::VerticalClearances(c.in);
    EXPECT_EQ(r.MHWHeight, c.mhw);
    EXPECT_EQ(r.VertClearance, c.vert);
    EXPECT_EQ(r.ActualClearance, c.actual);
    EXPECT_EQ(r.DepthClearance, c.depth);
  }
}

TEST(VerticalClearances, FormulasInWordsAndNumbers) {
  // 66.35 is 66.3499985 in single precision: the actual clearance rounds to 26.3.
  const ClearanceInputs in{3.25, 65, 4.5, 2.3, 40, 12, 5.5};
  const ClearanceResult r = tides::VerticalClearances(in);
  const tides::ClearanceSheet sheet = tides::ClearanceFormulas(in, r);
  const std::vector<std::string> vertical = {
      "  Height of MHW above MLLW = 1/2 Mean Range + Mean Tide",
      "                              = 1/2 ( 4.5 ) +  2.3  =  4.6",
      "  Vertical Clearance = Charted Height + Height of MHW above MLLW - Height of Tide above "
      "MLLW",
      "                   =  65  +  4.6  -  3.25  =  66.35",
      "  Actual Clearance = Vertical Clearance - Boat Height",
      "                  =  66.35  -  40  =  26.3",
  };
  EXPECT_EQ(sheet.Vertical.Lines(), vertical);
  const std::vector<std::string> depth = {
      "  Depth Clearance (under keel) = Charted Depth + Height of Tide above MLLW - Boat's Draft",
      "                              =  12  +  3.25  -  5.5  =  9.75",
  };
  EXPECT_EQ(sheet.Depth.Lines(), depth);
}

TEST(VerticalClearances, NegativeNumbersStandAfterTheirSign) {
  // -0.95 is -0.949999988 in single precision: it rounds to -0.9.
  const ClearanceInputs in{-1.5, 0, 0, 0, 2.45, 0, 0};
  const tides::ClearanceSheet sheet = tides::ClearanceFormulas(in, tides::VerticalClearances(in));
  EXPECT_EQ(sheet.Vertical.Lines()[3], "                   =  0  +  0  - -1.5  =  1.5");
  EXPECT_EQ(sheet.Vertical.Lines()[5], "                  =  1.5  -  2.45  = -.9");
}

}  // namespace
