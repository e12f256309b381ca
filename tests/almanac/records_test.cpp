/*
 * Checks that the almanac's records start out at zero, empty or false, and that separate instances
 * share nothing. It also tests the degree helpers: reducing an angle into [0, 360), or by a single
 * step of 360, and splitting degrees into whole degrees and minutes, with any minutes that round
 * to 60 carried into the degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "almanac/angles.h"
#include "almanac/records.h"
#include "numtext/deg_min.h"

using namespace almanac;

TEST(AlmanacRecords, FreshRecordsAreZero) {
  AlmanacInstant t;
  EXPECT_EQ(t.ZTSec, 0);
  EXPECT_EQ(t.GMonth, 0);
  EXPECT_TRUE(t.GMonthName.empty());
  EXPECT_FALSE(t.DateInvalidFlag);
  EXPECT_EQ(t.DeltaT, 0.0);
  EarthAngles e;
  EXPECT_EQ(e.Eps, 0.0);
  ApparentPlace p;
  EXPECT_EQ(p.RA, 0.0);
  HourlyValues h;
  // Array members start at zero as well.
  EXPECT_EQ(h.SHAPg[1], 0.0);
  AltCorrections a;
  EXPECT_FALSE(a.BackSight);
}

TEST(AlmanacRecords, EachWindowsRecordsAreIndependent) {
  AlmanacInstant reduction, planner;
  reduction.JD = 2460000.5;
  EXPECT_EQ(planner.JD, 0.0);
}

TEST(AngleHelpers, ReduceByFloorAndOnce) {
  // Flooring maps any input into [0, 360): -725 + 3 * 360 = 355.
  EXPECT_EQ(Reduce360Floor(725.0), 5.0);
  EXPECT_EQ(Reduce360Floor(-725.0), 355.0);
  EXPECT_EQ(Reduce360Floor(360.0), 0.0);
  EXPECT_EQ(Reduce360Floor(12.25), 12.25);
  // A single step brings an angle back by one turn only, so 725 stays out of range at 365.
  EXPECT_EQ(Reduce360Once(725.0), 365.0);
  EXPECT_EQ(Reduce360Once(-10.0), 350.0);
  EXPECT_EQ(Reduce360Once(360.0), 0.0);
}

TEST(AngleHelpers, SplitCarriesSixtyMinutes) {
  numtext::DegMin a = numtext::SplitFloor(12.5);
  EXPECT_EQ(a.deg, 12.0);
  EXPECT_EQ(a.min, 30.0);
  // 59.97' rounds to 60.0' at one decimal and is carried, which gives 13°00.0'.
  numtext::DegMin b = numtext::SplitFloor(12.0 + 59.97 / 60.0);
  EXPECT_EQ(b.deg, 13.0);
  EXPECT_EQ(b.min, 0.0);
  // The minutes are (x - degrees) 60 10 in that order, as the worksheets' rule multiplies:
  // 10 (x - degrees) 60 would give 1.2' here.
  numtext::DegMin c = numtext::SplitFloor(0.020833333333333332);
  EXPECT_EQ(c.deg, 0.0);
  EXPECT_EQ(c.min, 1.3);
}
