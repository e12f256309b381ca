// Vertical clearances: the four results with their single-precision roundings, and the printed
// formulas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/seeded.h"
#include "tides/core/clearance.h"

namespace {

using tides::ClearanceInputs;
using tides::ClearanceResult;

TEST(VerticalClearances, RoundingsWorkOnTheSinglePrecisionValues) {
  struct Case {
    ClearanceInputs in;
    float mhw;
    double vert;
    float actual;
    double depth;
  };
  const Case cases[] = {
      // All empty: every result 0.
      {{}, 0, 0, 0, 0},
      // A sum ending in 5 hundredths goes the way its single-precision value lies.
      {{0, 0, 0.1, 0.3, 0, 0, 0}, 0.3f, 0.3, 0.3f, 0},
      {{0, 0, 4.5, 2.3, 0, 0, 0}, 4.6f, 4.6, 4.6f, 0},
      // The vertical clearance is not rounded.
      {{3.25, 65, 0, 0, 0, 0, 0}, 0, 61.75, 61.8f, 3.25},
      // A negative actual clearance: halves toward plus infinity on the stored Single.
      {{0, 0, 0, 0, 2.45, 0, 0}, 0, 0, -2.5f, 0},
      {{0, 10, 0, 0, 12.25, 0, 0}, 0, 10, -2.2f, 0},
      // Depth under the keel.
      {{1.2, 0, 0, 0, 0, 12, 5.5}, 0, -1.2, -1.2f, 7.7},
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
  // The actual clearance 66.35 - 40 is 26.3500004 in single precision: it rounds to 26.4.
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
      "                  =  66.35  -  40  =  26.4",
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

// A whole number of hundredths as the general number format writes it, printed: a blank before
// a value that is not negative, no leading zero, no trailing zeros.
std::string Hundredths(long n) {
  std::string text = n < 0 ? "-" : " ";
  const long a = std::labs(n);
  if (a / 100 != 0 || a % 100 == 0) text += std::to_string(a / 100);
  if (a % 100 != 0) {
    text += "." + std::to_string(a % 100 / 10);
    if (a % 10 != 0) text += std::to_string(a % 10);
  }
  return text;
}

// The result at the end of a printed line, after its last " = " (a line's trailing blank is not
// kept).
std::string ResultAtEnd(const std::string &line) { return line.substr(line.rfind(" = ") + 3); }

TEST(VerticalClearances, UnroundedClearancesPrintTheirExactDecimals) {
  struct Case {
    ClearanceInputs in;
    const char *vert, *actual, *depth;
  };
  const Case cases[] = {
      // Clearances of exactly 0 overhead and under the keel (were 1.907349E-07, -1.421085E-14).
      {{12.8, 5, 0, 7.8, 4, 0, 0}, " 0", "-4", " 12.8"},
      {{12.3, 0, 0, 0, 0, 64.6, 76.9}, "-12.3", "-12.3", " 0"},
      // 0.1 + 8.7 - 0.7 (was 8.099999); a quarter without its leading zero.
      {{0.7, 0.1, 0, 8.7, 0, 0, 0.45}, " 8.1", " 8.1", " .25"},
      // The height of MHW enters as its tenths: 4.6, not the single 4.599999904; the actual
      // clearance 26.35 is 26.3500004 as a single and goes up.
      {{3.25, 65, 4.5, 2.3, 40, 12, 5.5}, " 66.35", " 26.4", " 9.75"},
  };
  for (const Case &c : cases) {
    const tides::ClearanceSheet sheet =
        tides::ClearanceFormulas(c.in, tides::VerticalClearances(c.in));
    EXPECT_EQ(ResultAtEnd(sheet.Vertical.Lines()[3]), c.vert);
    EXPECT_EQ(ResultAtEnd(sheet.Vertical.Lines()[5]), c.actual);
    EXPECT_EQ(ResultAtEnd(sheet.Depth.Lines()[1]), c.depth);
  }
}

// Whole units of `unit` hundredths (10: tenths) to the nearest, a half going up when the single
// that holds the figure (`single`, in the figure's own units) is not below the half: the rounding
// to tenths of a stored single, worked on whole numbers. `n` is in units of `unit` / 10.
long TenthsOf(long n, long half, double single) {
  const bool onHalf = n % (2 * half) == half || n % (2 * half) == -half;
  const long up = onHalf ? (single >= n ? n + half : n - half) : n + half;
  const long step = 2 * half;
  return (up >= 0 ? up / step : (up - step + 1) / step) * step;
}

TEST(VerticalClearances, SeededHeightsAgainstWholeHundredths) {
  // Heights typed in tenths or hundredths, worked here in whole hundredths (the height of MHW
  // in thousandths). Every fourth sight is drawn so that both clearances come to exactly 0, and
  // the boat height then meets the clearance on a half tenth or exactly.
  wtest::Seeded next(1106);
  for (int i = 0; i < 4000; ++i) {
    const auto draw = [&next](int maxHundredths) {
      const long n = next(maxHundredths + 1);
      return next(2) == 0 ? n / 10 * 10 : n;  // tenths or hundredths
    };
    const long mtr = draw(9990), mtl = draw(9990);
    const long mhwThousandths = mtr * 5 + mtl * 10;
    const double mhwSingle = static_cast<float>(mtr / 100.0 * 0.5 + mtl / 100.0);
    const long mhw = TenthsOf(mhwThousandths, 50, mhwSingle * 1000) / 10;  // hundredths
    long ch = draw(99990), ht = draw(9990), bh = draw(99990), cd = draw(9990), draft = draw(9990);
    if (next(2) == 0) ht = -ht;
    if (i % 4 == 0) {
      ch = draw(9990);
      ht = ch + mhw;
      draft = cd + ht;
      bh = 5 * next(3);
    }
    const ClearanceInputs in{ht / 100.0, ch / 100.0, mtr / 100.0,  mtl / 100.0,
                             bh / 100.0, cd / 100.0, draft / 100.0};
    const tides::ClearanceSheet sheet = tides::ClearanceFormulas(in, tides::VerticalClearances(in));
    SCOPED_TRACE(testing::Message() << "ht " << ht << " ch " << ch << " mtr " << mtr << " mtl "
                                    << mtl << " bh " << bh << " cd " << cd << " draft " << draft);
    const long vert = ch + mhw - ht;
    EXPECT_EQ(ResultAtEnd(sheet.Vertical.Lines()[1]), Hundredths(mhw));
    EXPECT_EQ(ResultAtEnd(sheet.Vertical.Lines()[3]), Hundredths(vert));
    EXPECT_EQ(ResultAtEnd(sheet.Depth.Lines()[1]), Hundredths(cd + ht - draft));
    const long actual = vert - bh;
    const double actualSingle = static_cast<float>(actual / 100.0);
    EXPECT_EQ(ResultAtEnd(sheet.Vertical.Lines()[5]),
              Hundredths(TenthsOf(actual, 5, actualSingle * 100)));
  }
}

}  // namespace
