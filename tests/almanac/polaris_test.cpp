// The Polaris means over the year.
#include <gtest/gtest.h>

#include "almanac/polaris.h"
#include "almanac/records.h"
#include "support/julian_day.h"

using namespace almanac;

namespace {

// Greenwich step first, then Julian: JulianForPolaris works on the month and year that
// GreenwichForPolaris leaves in inst.
double EpochJD(int16_t year, int16_t epoch, AlmanacInstant &inst) {
  GreenwichForPolaris(year, epoch, inst);
  JulianForPolaris(epoch, inst);
  return inst.JD;
}

// The five records that PolarisMeans takes, default-constructed.
struct PolarisRecords {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  HourlyValues hours;
  AltCorrections alt;
};

}  // namespace

// Each epoch falls on the previous month's last day number, counted in its own month. In a common
// year, 31 January becomes "31 February", which is 3 March, and 28 February becomes 28 March. In a
// leap year these are 2 March and 29 March. 2000 is leap by the 400-year rule.
TEST(Polaris, TheTwelveEpochsOfACommonAndOfALeapYear) {
  struct Epoch {
    int month, day;
  };
  const Epoch common[12] = {{1, 31}, {3, 3},  {3, 28}, {5, 1},   {5, 30}, {7, 1},
                            {7, 30}, {8, 31}, {10, 1}, {10, 30}, {12, 1}, {12, 30}};
  const Epoch leap[12] = {{1, 31}, {3, 2},  {3, 29}, {5, 1},   {5, 30}, {7, 1},
                          {7, 30}, {8, 31}, {10, 1}, {10, 30}, {12, 1}, {12, 30}};
  struct Year {
    int16_t year;
    const Epoch *epochs;
  };
  const Year years[] = {{2025, common}, {2024, leap}, {2000, leap}, {1901, common}, {2099, common}};
  AlmanacInstant inst;  // shared, so a year leaves nothing for the next
  for (const Year &y : years) {
    for (int16_t k = 1; k <= 12; ++k) {
      const Epoch &e = y.epochs[k - 1];
      // Each date is checked against the separate wtest::JulianDay0h.
      EXPECT_EQ(EpochJD(y.year, k, inst), wtest::JulianDay0h(y.year, e.month, e.day))
          << y.year << " epoch " << k;
    }
  }
}

TEST(Polaris, GreenwichForPolarisGivesTheLastDayOfThePreviousMonth) {
  AlmanacInstant inst;
  // Epoch 1 gives 31 December, day 366 of the leap year 2024.
  GreenwichForPolaris(2024, 1, inst);
  EXPECT_EQ(inst.GDayOfYear, 366);
  EXPECT_EQ(inst.GMonth, 12);
  EXPECT_EQ(inst.GDay, 31);
  EXPECT_EQ(inst.GMonthName, "Dec");
  GreenwichForPolaris(2024, 3, inst);
  EXPECT_EQ(inst.GMonth, 2);
  EXPECT_EQ(inst.GDay, 29);
  EXPECT_EQ(inst.GMonthName, "Feb");
  EXPECT_TRUE(inst.LLeap);
  JulianForPolaris(3, inst);
  EXPECT_EQ(inst.GMonth, 3);
  EXPECT_EQ(inst.JDYear, 2024);
  GreenwichForPolaris(2023, 2, inst);
  EXPECT_FALSE(inst.GLeap);
  JulianForPolaris(2, inst);
  // February is carried as month 14 of the year before, the form the Julian-day step takes for
  // January and February.
  EXPECT_EQ(inst.GMonth, 14);
  EXPECT_EQ(inst.JDYear, 2022);
}

TEST(Polaris, EpochsAreAtTheRecordsUTClockTime) {
  AlmanacInstant inst;
  inst.UTh = 18;
  inst.UTm = 30;
  inst.UTs = 36;
  inst.DeltaT = 69.0;
  // The clock time 18h30m36s is 18 + 0.5 + 0.01 = 18.51 h after 0h of epoch 4, 1 May 2025.
  EXPECT_DOUBLE_EQ(EpochJD(2025, 4, inst), wtest::JulianDay0h(2025, 5, 1) + 18.51 / 24.0);
  // T is JD plus Delta T: 69 s is 69 / 86400 of a day.
  EXPECT_DOUBLE_EQ(inst.T, (inst.JD - 2451545.0 + 69.0 / 86400.0) / 36525.0);
}

TEST(Polaris, MeansDependOnlyOnTheYearAndTheUTClockTime) {
  PolarisRecords a, b;
  a.inst.UTh = b.inst.UTh = 3;
  // b carries the records of some other sight
  b.inst.JD = 2455000.0;
  // b's instant, place and month hold values unrelated to the year, so equal means show that
  // PolarisMeans does not read them.
  b.inst.T = 0.1;
  b.inst.GYear = 1950;
  b.inst.GMonth = 13;
  b.place.SHA = 12.0;
  PolarisMeans(2024, a.inst, a.earth, a.place, a.hours, a.alt);
  PolarisMeans(2024, b.inst, b.earth, b.place, b.hours, b.alt);
  EXPECT_EQ(a.place.PolSHAMean, b.place.PolSHAMean);
  EXPECT_EQ(a.place.PolDecMean, b.place.PolDecMean);
  // The instant is the sight's; the other records describe the twelfth epoch, 30 December.
  EXPECT_EQ(b.inst.JD, 2455000.0);
  EXPECT_EQ(b.inst.GYear, 1950);
  // Julian years of 365.25 days from J2000.0, taken at epoch 12 plus the 3 h clock time.
  EXPECT_EQ(a.place.YearsJ2000,
            (wtest::JulianDay0h(2024, 12, 30) + 3.0 / 24.0 - 2451545.0) / 365.25);
  // 2024: SHA about 315 deg, declination about 89 22'.
  EXPECT_NEAR(a.place.PolSHAMean, 315.0, 1.5);
  EXPECT_NEAR(a.place.PolDecMean, 89.0 + 22.0 / 60.0, 0.02);
}
