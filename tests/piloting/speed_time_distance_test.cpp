// 60 D = S T: the results, their rounding and their limits.
#include <gtest/gtest.h>

#include "numtext/fault.h"
#include "piloting/core/speed_time_distance.h"

using namespace piloting;

namespace {

// Each case's text is compared, and Exceeded must be true exactly when the text is the six-dash
// mark; 99.9 kn for 59999 minutes is about 99,900 miles, far above the limit.
TEST(SpeedTimeDistance, DistanceRoundsHalfUpToTenths) {
  struct Case {
    double speed, minutes;
    const char *text;
  };
  const Case cases[] = {{4.5, 30, "2.3"},  // 2.25 goes up
                        {6, 100, "10.0"},
                        {0, 100, "0.0"},
                        {6, 0, "0.0"},
                        {99.9, 59999, "------"}};
  for (const Case &c : cases) {
    const DistanceResult r = Distance(c.speed, c.minutes);
    EXPECT_EQ(r.Text, c.text) << c.speed << " kn " << c.minutes << " min";
    EXPECT_EQ(r.Exceeded, std::string(c.text) == "------");
  }
}

TEST(SpeedTimeDistance, TheLimitsApplyBeforeRounding) {
  // 9999.94 would round to 9999.9, 99.94 to 99.9, 59999.4 to 59999: all are above the limits.
  EXPECT_TRUE(Distance(99.9994, 6000).Exceeded);
  EXPECT_EQ(Distance(99.9994, 6000).Text, "------");
  EXPECT_TRUE(Speed(99.94, 60).Exceeded);
  EXPECT_EQ(Speed(99.94, 60).Text, "-----");
  EXPECT_EQ(Speed(99.9, 60).Text, "99.9");
  EXPECT_TRUE(Time(59999.4, 60).Exceeded);
  // 59999 minutes is the largest time accepted: 41 days take 59040 minutes, and the remaining 959
  // split into 15 hours (900) and 59 minutes.
  const TimeResult limit = Time(59999, 60);
  EXPECT_FALSE(limit.Exceeded);
  EXPECT_EQ(limit.Total, "59999");
  EXPECT_EQ(limit.Days, "41");
  EXPECT_EQ(limit.Hours, "15");
  EXPECT_EQ(limit.Mins, "59");
}

TEST(SpeedTimeDistance, TimeIsSplitIntoDaysHoursAndMinutes) {
  struct Case {
    double distance, speed;
    const char *total, *d, *h, *m;
  };
  // 10 miles at 6 knots is 60 × 10 / 6 = 100 minutes, or 1 h 40 min; 59.7 and 1439.7 show that the
  // total is rounded before it is split.
  const Case cases[] = {{10, 6, "100", "0", "1", "40"},
                        {59.7, 60, "60", "0", "1", "0"},      // 59.7 minutes
                        {1439.7, 60, "1440", "1", "0", "0"},  // 1439.7 minutes
                        {0, 6, "0", "0", "0", "0"}};
  for (const Case &c : cases) {
    const TimeResult r = Time(c.distance, c.speed);
    EXPECT_EQ(r.Total, c.total);
    EXPECT_EQ(r.Days, c.d);
    EXPECT_EQ(r.Hours, c.h);
    EXPECT_EQ(r.Mins, c.m);
  }
  // 60000 minutes lies just above the limit, so every time box gets its own width of dashes.
  const TimeResult over = Time(60000, 60);
  EXPECT_EQ(over.Total, "-----");
  EXPECT_EQ(over.Days, "--");
  EXPECT_EQ(over.Hours, "---");
  EXPECT_EQ(over.Mins, "--");
}

TEST(SpeedTimeDistance, SpeedFromDistanceAndTime) {
  EXPECT_EQ(Speed(10, 100).Text, "6.0");
  EXPECT_EQ(Speed(0, 100).Text, "0.0");
  // 60 × 1 / 7 = 8.571…, rounded to tenths.
  EXPECT_EQ(Speed(1, 7).Text, "8.6");  // 8.571...
  // A zero divisor is a fault, never a result: the window checks first.
  EXPECT_THROW(Speed(10, 0), numtext::ComputationFault);
  EXPECT_THROW(Time(10, 0), numtext::ComputationFault);
}

TEST(SpeedTimeDistance, TheTotalInMinutesWinsOverDaysHoursAndMinutes) {
  // The first argument chooses the total minutes; when false, 1 day, 2 hours and 3 minutes give
  // 1563 and the total is ignored.
  EXPECT_EQ(TimeMinutes(true, 100, 1, 2, 3), 100);
  EXPECT_EQ(TimeMinutes(true, 0, 1, 2, 3), 0);
  EXPECT_EQ(TimeMinutes(false, 100, 1, 2, 3), 1440 + 120 + 3);
}

}  // namespace
