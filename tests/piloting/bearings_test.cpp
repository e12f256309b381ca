// Distance by two bearings, fix by cross bearings and course made good by three bearings.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/angles.h"
#include "piloting/core/bearings.h"

using namespace piloting;

namespace {

using numtext::kPi;

TwoBearingsInput Relative(const char *b1, const char *b2) {
  TwoBearingsInput in;
  in.Bearing1 = b1;
  in.Bearing2 = b2;
  return in;
}

}  // namespace

TEST(BearingsAtan2, Quadrants) {
  EXPECT_EQ(Atan2(0, 0), 0);
  EXPECT_DOUBLE_EQ(Atan2(0, -1), numtext::kPi);
  EXPECT_DOUBLE_EQ(Atan2(1, 0), numtext::kPi / 2);
  EXPECT_DOUBLE_EQ(Atan2(-1, 0), -numtext::kPi / 2);
  EXPECT_DOUBLE_EQ(Atan2(-1, -1), -3 * numtext::kPi / 4);
  EXPECT_DOUBLE_EQ(Atan2(1, 1), numtext::kPi / 4);
}

TEST(DistanceByTwoBearings, RunFromSpeedAndRunTime) {
  TwoBearingsInput in = Relative("30", "60");
  in.Timem = "30";
  in.Speed = "10";
  const TwoBearingsResult r = DistanceByTwoBearings(in);
  ASSERT_TRUE(r.Message.empty());
  EXPECT_DOUBLE_EQ(r.D, 5);
  EXPECT_EQ(r.Lines,
            (std::vector<std::string>{"Distance of object at second bearing 5.00 nm",
                                      "Distance of object when abeam 4.33 nm",
                                      "Distance until object is abeam 2.50 nm",
                                      "Time from second bearing to object abeam 15 min."}));
}

TEST(DistanceByTwoBearings, RunFromClockTimes) {
  TwoBearingsInput in = Relative("30", "60");
  in.Time1 = "1000";
  in.Time2 = "1030";
  in.Speed = "10";
  EXPECT_EQ(
      DistanceByTwoBearings(in).Lines,
      (std::vector<std::string>{
          "Distance of object at second bearing 5.00 nm", "Distance of object when abeam 4.33 nm",
          "Distance until object is abeam 2.50 nm", "Run Time 0h30m",
          "Time from second bearing to object abeam 15 min.", "Time of object abeam 1045"}));
  // Long runs show their hours.
  in.Time1 = "0815";
  EXPECT_EQ(DistanceByTwoBearings(in).Lines[3], "Run Time 2h15m");
}

TEST(DistanceByTwoBearings, AnglesOnTheBow) {
  struct C {
    const char *course, *b1, *b2;
    int a1, a2;
  };
  const C cases[] = {{"", "30", "60", 30, 60},     {"350", "20", "50", 30, 60},
                     {"10", "340", "310", 30, 60}, {"", "45", "90", 45, 90},
                     {"0", "22.5", "45", 22, 45},  {"0", "23.5", "45", 24, 45}};
  for (const C &c : cases) {
    TwoBearingsInput in = Relative(c.b1, c.b2);
    in.Course = c.course;
    in.Dist = "3";
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    EXPECT_EQ(r.A1, c.a1) << c.course << " " << c.b1;
    EXPECT_EQ(r.A2, c.a2) << c.course << " " << c.b2;
  }
  // Doubling the angle on the bow: the object abeam at the run's distance.
  TwoBearingsInput in = Relative("45", "90");
  in.Dist = "3";
  EXPECT_EQ(DistanceByTwoBearings(in).Lines,
            (std::vector<std::string>{"Distance of object at second bearing 3.00 nm",
                                      "Distance of object when abeam 3.00 nm",
                                      "Distance until object is abeam 0.00 nm"}));
}

TEST(DistanceByTwoBearings, Checks) {
  struct C {
    const char *b1, *b2, *t1, *t2, *log1, *log2, *message;
  };
  const C cases[] = {
      {"60", "60", "", "", "", "", kIncorrectBearingsMessage},
      {"60", "30", "", "", "", "", kIncorrectBearingsMessage},
      {"30", "60", "2350", "0010", "", "", kTimesOrderMessage},
      {"30", "60", "", "", "15.5", "12.3", kLogsOrderMessage},
      // The bearings are looked at before the times.
      {"60", "30", "2350", "0010", "", "", kIncorrectBearingsMessage},
  };
  for (const C &c : cases) {
    TwoBearingsInput in = Relative(c.b1, c.b2);
    in.Time1 = c.t1, in.Time2 = c.t2, in.Log1 = c.log1, in.Log2 = c.log2;
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    EXPECT_EQ(r.Message, c.message) << c.b1 << " " << c.b2;
    EXPECT_TRUE(r.Lines.empty());
  }
}

TEST(DistanceByTwoBearings, WhichRunCounts) {
  // Logs go before a typed distance, and either before speed and time.
  TwoBearingsInput in = Relative("30", "60");
  in.Log1 = "12.3", in.Log2 = "15.5", in.Dist = "9", in.Speed = "10", in.Timem = "30";
  EXPECT_NEAR(DistanceByTwoBearings(in).D, 3.2, 1e-12);
  in.Log1 = in.Log2 = "";
  EXPECT_DOUBLE_EQ(DistanceByTwoBearings(in).D, 9);
  // A single log box counts against 0.
  in.Log2 = "4";
  EXPECT_DOUBLE_EQ(DistanceByTwoBearings(in).D, 4);
  // Nothing at all: zero distances, no message.
  const TwoBearingsResult none = DistanceByTwoBearings(Relative("30", "60"));
  EXPECT_TRUE(none.Message.empty());
  EXPECT_EQ(none.Lines[0], "Distance of object at second bearing 0.00 nm");
  EXPECT_EQ(none.Lines[2], "Distance until object is abeam 0.00 nm");
}

TEST(DistanceByTwoBearings, TimeOfAbeamCarries) {
  // Relative 30 and 60 at 10 knots: ToGo is half the run; 19.9 nm give 59.7 minutes to abeam.
  TwoBearingsInput in = Relative("30", "60");
  in.Dist = "19.9";
  in.Speed = "10";
  in.Time2 = "1000";
  std::vector<std::string> lines = DistanceByTwoBearings(in).Lines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Time from second bearing to object abeam 60 min.");
  EXPECT_EQ(lines[4], "Time of object abeam 1100");
  // Past midnight.
  in.Dist = "10";
  in.Time2 = "2350";
  lines = DistanceByTwoBearings(in).Lines;
  EXPECT_EQ(lines.back(), "Time of object abeam 0020");
  // A speed that reads zero gives no time to abeam.
  in.Speed = "0";
  lines = DistanceByTwoBearings(in).Lines;
  EXPECT_EQ(lines.size(), 3u);
}

TEST(FixByCrossBearings, Examples) {
  struct C {
    double l1, lo1, l2, lo2, bg1, bg2;
    bool reciprocal;
    const char *fixL, *fixLo;
    bool warning;
  };
  const C cases[] = {
      {41, 71, 41 + 10 / 60.0, 71, 123.5, 56.4, false, "41\u00B005.0'N", "71\u00B010.0'W", false},
      {41, 71, 41 + 10 / 60.0, 71, 303.5, 236.4, true, "41\u00B005.0'N", "71\u00B010.0'W", false},
      {41, -71, 41 + 10 / 60.0, -71, 236.5, 303.6, false, "41\u00B005.0'N", "71\u00B010.0'E",
       false},
      {41.25, 71 + 5 / 60.0, 41 + 5 / 60.0, 71 + 25 / 60.0, 20.6, 270.1, false, "41\u00B005.0'N",
       "71\u00B010.0'W", false},
  };
  for (const C &c : cases) {
    const CrossBearingsFix f =
        FixByCrossBearings({c.l1, c.lo1, c.l2, c.lo2, c.bg1, c.bg2, c.reciprocal});
    EXPECT_TRUE(f.Message.empty()) << f.Message;
    EXPECT_EQ(f.FixL, c.fixL) << c.bg1;
    EXPECT_EQ(f.FixLo, c.fixLo) << c.bg1;
    EXPECT_EQ(f.Warning, c.warning) << c.bg1;
  }
  // A poor cut (140 degrees apart) still fixes, with the warning.
  const CrossBearingsFix wide = FixByCrossBearings({41, 71, 41 + 10 / 60.0, 71, 150, 10, false});
  EXPECT_TRUE(wide.Message.empty());
  EXPECT_TRUE(wide.Warning);
}

TEST(FixByCrossBearings, Checks) {
  // Objects on the equator, the vessel between them on the line joining them.
  EXPECT_EQ(FixByCrossBearings({0, 1, 0, -1, 270, 90, false}).Message,
            kInfiniteIntersectionsMessage);
  // Bearing lines on opposite sides of the line joining the objects.
  EXPECT_EQ(FixByCrossBearings({41, 71, 41 + 10 / 60.0, 71, 270, 90, false}).Message,
            kAmbiguousIntersectionMessage);
  // An object at the pole leaves the courses between the objects undefined.
  EXPECT_EQ(FixByCrossBearings({90, 0, 89, 10, 10, 100, false}).Message,
            kAmbiguousIntersectionMessage);
}

TEST(FixByCrossBearings, MinutesCarryAndComma) {
  EXPECT_DOUBLE_EQ(CoordinateFromBoxes("41", "12,5", false), 41 + 12.5 / 60);
  EXPECT_DOUBLE_EQ(CoordinateFromBoxes("41", "12.5", true), -(41 + 12.5 / 60));
  EXPECT_DOUBLE_EQ(CoordinateFromBoxes("", "", false), 0);
}

TEST(CourseMadeGood, Examples) {
  struct C {
    const char *b1, *b2, *b3, *i1, *i2;
    int cmg;
  };
  const C cases[] = {
      {"73", "101", "123", "1", "1", 354},
      {"73", "101", "123", "2", "2", 354},
      {"73", "101", "123", "5", "5", 354},
      {"73", "101", "123", "1", "2", 325},
      {"345", "355", "5", "1", "1", 265},
      {"17", "348", "320", "1", "1", 80},
      // North, east, south of the object: passing it to the west, heading north.
      {"0", "90", "180", "1", "1", 0},
      // Only the ratio of the intervals matters, however large they are.
      {"73", "101", "123", "99999", "99999", 354},
      {"73", "101", "123", "0.01", "0.02", 325},
  };
  for (const C &c : cases) {
    const ThreeBearings b = ReadThreeBearings(c.b1, c.b2, c.b3, c.i1, c.i2);
    EXPECT_TRUE(CheckThreeBearings(b).empty());
    EXPECT_EQ(CourseMadeGood(b), c.cmg) << c.b1 << " " << c.b2 << " " << c.b3;
  }
  EXPECT_TRUE(BearingsInOrder(ReadThreeBearings("73", "101", "123", "1", "1")));
  EXPECT_TRUE(BearingsInOrder(ReadThreeBearings("123", "101", "73", "1", "1")));
  EXPECT_FALSE(BearingsInOrder(ReadThreeBearings("345", "355", "5", "1", "1")));
  EXPECT_FALSE(BearingsInOrder(ReadThreeBearings("17", "348", "320", "1", "1")));
}

TEST(CourseMadeGood, Checks) {
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("73", "101", "73", "1", "1")),
            kSameBearingsMessage);
  // The intervals are looked at first.
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("73", "101", "73", "", "1")),
            kIntervalsZeroMessage);
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("73", "101", "123", "1", "0")),
            kIntervalsZeroMessage);
  // Two successive bearings on one line cut no track; the first and third may be.
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("10", "190", "200", "1", "1")),
            kOppositeBearingsMessage);
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("10", "20", "200", "1", "1")),
            kOppositeBearingsMessage);
  EXPECT_EQ(CheckThreeBearings(ReadThreeBearings("350", "170", "100", "1", "1")),
            kOppositeBearingsMessage);
  EXPECT_TRUE(CheckThreeBearings(ReadThreeBearings("10", "100", "190", "1", "1")).empty());
  EXPECT_EQ(std::string(kOppositeBearingsMessage),
            "Two successive bearings cannot be 180\u00B0 apart.");
}
