#include <gtest/gtest.h>

#include <cmath>

#include "almanac/sun_main_tables.h"

using namespace almanac;

namespace {

AltCorrections SunTable(double ha, int year, int month, bool upper, double addlRef = 0) {
  AlmanacInstant t;
  t.GYear = static_cast<int16_t>(year);
  t.GMonth = static_cast<int16_t>(month);
  AltCorrections ac;
  ac.ha = ha;
  ac.AddlRef = addlRef;
  SunMainAlt(upper, t, ac);
  return ac;
}

}  // namespace

TEST(SunMainTables, WorkedLine) {
  // 15 January 2010, lower limb, ha 10°00': October-March, 2004 set, line 3.
  AltCorrections ac = SunTable(600, 2010, 1, false);
  EXPECT_DOUBLE_EQ(ac.MainCorr, 11.0);
  EXPECT_DOUBLE_EQ(ac.TotCorr, 11.0);
  EXPECT_DOUBLE_EQ(ac.Ho, 611.0);
  EXPECT_EQ(ac.HoDeg, 10.0);
  EXPECT_DOUBLE_EQ(ac.HoMin, 11.0);
  EXPECT_EQ(ac.haDeg, 10);
  EXPECT_DOUBLE_EQ(ac.haMin, 0.0);
  EXPECT_DOUBLE_EQ(ac.Refr, 11.0);  // the working field holds the main correction

  ac = SunTable(600, 2010, 1, true);
  EXPECT_NEAR(ac.MainCorr, -21.3, 1e-12);
  EXPECT_DOUBLE_EQ(ac.TotCorr, -21.3);
}

struct SunLine {
  double ha;
  int year, month;
  bool upper;
  double main;
};

// Lines at their bounds, the two half-years, the two editions, both limbs and the
// irradiation years of the upper limb.
const SunLine kLines[] = {
    {608, 2010, 1, false, 11.0},  // a bound takes its own line
    {608.5, 2010, 1, false, 11.1},
    {500, 2010, 1, false, 10.8},   // below the first bound: line 1
    {5400, 2010, 1, false, 16.1},  // 90°: line 54
    {5400, 2010, 6, false, 15.9},
    {600, 2010, 3, false, 11.0},  // March and October: October-March
    {600, 2010, 10, false, 11.0},
    {600, 2010, 4, false, 10.7},  // April and September: April-September
    {600, 2010, 9, false, 10.7},
    {600, 2010, 13, false, 11.0},  // January and February after Julian read 13 and 14
    {600, 2010, 14, false, 11.0},
    {620.5, 2003, 12, false, 11.1},  // 31 December 2003: bounds before 2004 (10°21')
    {620.5, 2004, 1, false, 11.2},   // 1 January 2004: the 2004 bounds (10°20')
    {1225, 2003, 6, false, 13.4},    // 20°25': the last of line 29 before 2004
    {1225, 2004, 6, false, 13.5},    //   and the first of line 30 from 2004 (20°24')
    {600, 2010, 6, true, 10.7 - 31.8},
    {600, 1968, 1, true, 11.0 - 32.3 - 1.2},  // irradiation of the 1954-1968 editions
    {600, 1954, 1, true, 11.0 - 32.3 - 1.2},
    {600, 1969, 1, true, 11.0 - 32.3},
    {600, 1953, 1, true, 11.0 - 32.3},
    {600, 1968, 1, false, 11.0},
};

TEST(SunMainTables, Lines) {
  for (const auto &k : kLines) {
    SCOPED_TRACE(::testing::Message() << "ha " << k.ha << ", " << k.year << "-" << k.month
                                      << (k.upper ? " upper" : " lower"));
    EXPECT_NEAR(SunMainCorrection(k.ha, k.year, k.month, k.upper), k.main, 1e-12);
    EXPECT_NEAR(SunTable(k.ha, k.year, k.month, k.upper).MainCorr, k.main, 1e-12);
  }
}

TEST(SunMainTables, TotalIsRoundedHalfAwayFromZero) {
  // MainCorr +11.0' (January 2010, 10°00', lower limb) less the additional refraction.
  struct {
    double addlRef, tot;
  } const cases[] = {{12.36, -1.4}, {9.94, 1.1}, {11.04, 0.0}, {11.05, -0.1}, {10.95, 0.1}};
  for (const auto &k : cases) {
    AltCorrections ac = SunTable(600, 2010, 1, false, k.addlRef);
    EXPECT_DOUBLE_EQ(ac.TotCorr, k.tot) << "AddlRef " << k.addlRef;
    if (k.tot == 0) {
      EXPECT_FALSE(std::signbit(ac.TotCorr)) << "a zero total shows no sign";
    }
    EXPECT_DOUBLE_EQ(ac.Ho, 600 + k.tot);
  }
}

TEST(SunMainTables, HoJustBelowAWholeDegreeCarries) {
  // ha 44°44.67', +15.3': Ho 2699.97' shows as 45°00.0', not 44°60.0'.
  AltCorrections ac = SunTable(2684.67, 2010, 1, false);
  EXPECT_DOUBLE_EQ(ac.TotCorr, 15.3);
  EXPECT_EQ(ac.HoDeg, 45.0);
  EXPECT_EQ(ac.HoMin, 0.0);
  EXPECT_EQ(ac.haDeg, 44);
  EXPECT_DOUBLE_EQ(ac.haMin, 44.7);
}

struct PartsCase {
  double x;
  int deg;
  double min;
};

TEST(AltitudeParts, ApparentAltitudeCarriesAwayFromZero) {
  const PartsCase cases[] = {{2699.97, 45, 0.0}, {-119.97, -2, 0.0}, {-59.97, -1, 0.0},
                             {-30, 0, 30.0},     {-90, -1, 30.0},    {4803, 80, 3.0},
                             {0, 0, 0.0}};
  for (const auto &k : cases) {
    AltCorrections ac;
    ac.ha = k.x;
    SetHaParts(ac);
    EXPECT_EQ(ac.haDeg, k.deg) << "ha " << k.x;
    EXPECT_DOUBLE_EQ(ac.haMin, k.min) << "ha " << k.x;
  }
}

TEST(AltitudeParts, ObservedAltitudeCarriesAwayFromZero) {
  // Signed minutes (the law of cosines takes 60 HoDeg + HoMin).
  const PartsCase signedCases[] = {{2699.97, 45, 0.0}, {-119.97, -2, 0.0}, {-90, -1, -30.0},
                                   {-30, 0, -30.0},    {-59.97, -1, 0.0},  {611, 10, 11.0}};
  for (const auto &k : signedCases) {
    AltCorrections ac;
    ac.Ho = k.x;
    SetHoParts(ac);
    EXPECT_EQ(ac.HoDeg, k.deg) << "Ho " << k.x;
    EXPECT_DOUBLE_EQ(ac.HoMin, k.min) << "Ho " << k.x;
  }
  // The noon sight form's minutes are unsigned.
  const PartsCase absCases[] = {{-90, -1, 30.0}, {-119.97, -2, 0.0}, {2699.97, 45, 0.0}};
  for (const auto &k : absCases) {
    AltCorrections ac;
    ac.Ho = k.x;
    SetHoParts(ac, true);
    EXPECT_EQ(ac.HoDeg, k.deg) << "Ho " << k.x;
    EXPECT_DOUBLE_EQ(ac.HoMin, k.min) << "Ho " << k.x;
  }
}
