/*
 * Checks the table lookup functions: Csc211 and Sec211 return H.O. 211's A and B values rounded as
 * the Compact and Original tables print them, the fold helpers map an angle, and CscS and SecS
 * return the S Table's values in its two versions, including the entries at 0, 90 and 360 degrees.
 */
#include <gtest/gtest.h>

#include "methods/core/table_functions.h"

using namespace methods;

namespace {
constexpr HO211Version kTableC = HO211Version::Compact;
constexpr HO211Version kTableO = HO211Version::Original;
constexpr STableVersion kTableP = STableVersion::Pepperday;
constexpr STableVersion kTableF = STableVersion::Farley;
}  // namespace

TEST(TableFunctions, HO211ValuesRoundedAsEachTablePrintsThem) {
  struct Case {
    bool csc;
    double x;
    // The two versions agree at 165.6 but differ at 238.6 and 200.4, which Compact prints as 239
    // and 200.
    float compact, original;
  } cases[] = {
      {true, 45, 15052, 15052},  // 15051.4998 is 15051.5 in single precision, then up
      {true, 30, 30103, 30103}, {false, 60, 30103, 30103},  {true, 90, 0, 0},
      {false, 0, 0, 0},         {true, 85, 165.6f, 165.6f}, {false, 5, 165.6f, 165.6f},
      {true, 84, 239, 238.6f},  {false, 6, 239, 238.6f},    {false, 5.5, 200, 200.4f},
  };
  for (const Case &c : cases) {
    const float compact = c.csc ? Csc211(c.x, kTableC) : Sec211(c.x, kTableC);
    const float original = c.csc ? Csc211(c.x, kTableO) : Sec211(c.x, kTableO);
    EXPECT_EQ(compact, c.compact) << (c.csc ? "A " : "B ") << c.x;
    EXPECT_EQ(original, c.original) << (c.csc ? "A " : "B ") << c.x;
  }
}

TEST(TableFunctions, FoldsAreTheirOwnAndLeaveTheArgument) {
  // The standalone folds give these values, while the table functions below reach the same entries
  // as the mirrored angle.
  EXPECT_EQ(FoldCsc(200), 160);
  EXPECT_EQ(FoldCsc(-10), 370);
  EXPECT_EQ(FoldSec(100), -80);
  EXPECT_EQ(FoldSec(270), 90);
  EXPECT_EQ(FoldSec(271), 271);
  const double x = 200;
  EXPECT_EQ(Csc211(x, kTableC), Csc211(160, kTableC));
  // x is passed by value, so the lookup leaves the caller's 200 unchanged.
  EXPECT_EQ(x, 200);
  EXPECT_EQ(Csc211(-10, kTableO), Csc211(10, kTableO));
  EXPECT_EQ(Sec211(100, kTableC), Sec211(80, kTableC));
  EXPECT_EQ(CscS(200, kTableF), CscS(160, kTableF));
  EXPECT_EQ(SecS(100, kTableP), SecS(80, kTableP));
}

TEST(TableFunctions, STableValuesOfBothVersions) {
  // For each version, csc 30 equals sec 60, and the two versions give different values at the same
  // angle.
  EXPECT_NEAR(CscS(30, kTableP), 28.3851, 5e-5);
  EXPECT_NEAR(CscS(30, kTableF), 30.103, 5e-4);
  EXPECT_NEAR(SecS(60, kTableP), 28.3851, 5e-5);
  EXPECT_NEAR(SecS(60, kTableF), 30.103, 5e-4);
  // At 0 and 360 degrees Pepperday gives 999.999 and Farley 1000; at 90 degrees both give 0.
  EXPECT_EQ(CscS(0, kTableP), 999.999f);
  EXPECT_EQ(CscS(360, kTableP), 999.999f);
  EXPECT_EQ(CscS(0, kTableF), 1000.0f);
  EXPECT_EQ(CscS(360, kTableF), 1000.0f);
  EXPECT_EQ(CscS(90, kTableP), 0.0f);
  EXPECT_EQ(CscS(90, kTableF), 0.0f);
}
