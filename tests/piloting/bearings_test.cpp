// Distance by two bearings, fix by cross bearings and course made good by three bearings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "numtext/angles.h"
#include "numtext/run_inputs.h"
#include "piloting/core/bearings.h"
#include "support/seeded.h"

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
  EXPECT_EQ(Atan2PiAtNegativeX(0, 0), 0);
  EXPECT_DOUBLE_EQ(Atan2PiAtNegativeX(0, -1), numtext::kPi);
  EXPECT_DOUBLE_EQ(Atan2PiAtNegativeX(1, 0), numtext::kPi / 2);
  EXPECT_DOUBLE_EQ(Atan2PiAtNegativeX(-1, 0), -numtext::kPi / 2);
  EXPECT_DOUBLE_EQ(Atan2PiAtNegativeX(-1, -1), -3 * numtext::kPi / 4);
  EXPECT_DOUBLE_EQ(Atan2PiAtNegativeX(1, 1), numtext::kPi / 4);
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
  // A refusal names the box it sends the student to: the second of a pair in the wrong order.
  struct C {
    const char *b1, *b2, *t1, *t2, *log1, *log2, *message;
    TwoBearingsBox focus;
  };
  const C cases[] = {
      {"60", "60", "", "", "", "", kIncorrectBearingsMessage, TwoBearingsBox::None},
      {"60", "30", "", "", "", "", kIncorrectBearingsMessage, TwoBearingsBox::None},
      {"30", "60", "2350", "0010", "", "", numtext::kTimesOrderMessage, TwoBearingsBox::Time2},
      {"30", "60", "", "", "15.5", "12.3", numtext::kLogsOrderMessage, TwoBearingsBox::Log2},
      // The bearings are looked at before the times.
      {"60", "30", "2350", "0010", "", "", kIncorrectBearingsMessage, TwoBearingsBox::None},
  };
  for (const C &c : cases) {
    TwoBearingsInput in = Relative(c.b1, c.b2);
    in.Time1 = c.t1, in.Time2 = c.t2, in.Log1 = c.log1, in.Log2 = c.log2;
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    EXPECT_EQ(r.Message, c.message) << c.b1 << " " << c.b2;
    EXPECT_EQ(r.Focus, c.focus) << c.b1 << " " << c.b2;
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
  // A single log box is no run from 0: the other is asked for.
  in.Log2 = "4";
  const TwoBearingsResult lone = DistanceByTwoBearings(in);
  EXPECT_EQ(lone.Message, numtext::kEnterLogsMessage);
  EXPECT_EQ(lone.Focus, TwoBearingsBox::Log1);
  EXPECT_TRUE(lone.Lines.empty());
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

namespace {

// The two-bearing problem worked on the chart plane: the vessel runs `run` miles from the
// origin along `course`, the object lies where the two bearing lines cross; its distance at the
// second bearing, its distance off the track line and the distance along the track from the
// second position to the point abeam (negative: abeam already passed; within a hair of zero on
// the beam).
struct PlaneFigures {
  double dist2, abeam, along;
};

PlaneFigures OnThePlane(double course, double b1, double b2, double run) {
  auto dir = [](double deg) {
    return std::pair<double, double>{std::sin(deg * kPi / 180), std::cos(deg * kPi / 180)};
  };
  const auto [ce, cn] = dir(course);
  const auto [e1, n1] = dir(b1);
  const auto [e2, n2] = dir(b2);
  // origin + s (e1, n1) = (run ce, run cn) + u (e2, n2), solved by Cramer's rule for s.
  const double det = e1 * -n2 - n1 * -e2;
  const double s = (run * ce * -n2 - run * cn * -e2) / det;
  const double oe = s * e1, on = s * n1;
  const double re = oe - run * ce, rn = on - run * cn;  // from the second position
  return {std::hypot(re, rn), std::fabs(re * cn - rn * ce), re * ce + rn * cn};
}

// The first three printed lines the plane figures give.
std::vector<std::string> PlaneLines(const PlaneFigures &f) {
  auto two = [](double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::floor(x * 100 + 0.5) / 100);
    return std::string(text);
  };
  return {"Distance of object at second bearing " + two(f.dist2) + " nm",
          "Distance of object when abeam " + two(f.abeam) + " nm",
          f.along < -1e-9 ? std::string(kPastBeamLine)
                          : "Distance until object is abeam " + two(f.along) + " nm"};
}

// True when a figure lies within a hair of a half hundredth, where the printed digit may go
// either way.
bool NearHalfHundredth(double x) { return std::fabs(x * 100 - std::floor(x * 100) - 0.5) < 1e-6; }

}  // namespace

// The angle on the bow is the smaller angle between course and bearing, on either bow and past
// the beam; with the second bearing abaft the beam the object was abeam before it.
TEST(DistanceByTwoBearings, EitherBowAndPastTheBeam) {
  struct C {
    const char *course, *b1, *b2, *run;
    int a1, a2;
    std::vector<std::string> lines;
  };
  const std::string past = kPastBeamLine;
  const C cases[] = {
      // Port bow, 57 then 108 degrees: abaft the beam at the second bearing.
      {"5",
       "308",
       "257",
       "2.9",
       57,
       108,
       {"Distance of object at second bearing 3.13 nm", "Distance of object when abeam 2.98 nm",
        past}},
      // The same on the starboard bow.
      {"5",
       "62",
       "113",
       "2.9",
       57,
       108,
       {"Distance of object at second bearing 3.13 nm", "Distance of object when abeam 2.98 nm",
        past}},
      // Ahead of the beam on either bow, across north.
      {"350",
       "20",
       "50",
       "5",
       30,
       60,
       {"Distance of object at second bearing 5.00 nm", "Distance of object when abeam 4.33 nm",
        "Distance until object is abeam 2.50 nm"}},
      {"10",
       "340",
       "310",
       "5",
       30,
       60,
       {"Distance of object at second bearing 5.00 nm", "Distance of object when abeam 4.33 nm",
        "Distance until object is abeam 2.50 nm"}},
      // Both bearings abaft the beam on the port quarter.
      {"0",
       "240",
       "210",
       "3",
       120,
       150,
       {"Distance of object at second bearing 5.20 nm", "Distance of object when abeam 2.60 nm",
        past}},
      // On the beam at the second bearing, to port: nothing left to run.
      {"180",
       "225",
       "270",
       "3",
       45,
       90,
       {"Distance of object at second bearing 3.00 nm", "Distance of object when abeam 3.00 nm",
        "Distance until object is abeam 0.00 nm"}},
  };
  for (const C &c : cases) {
    TwoBearingsInput in = Relative(c.b1, c.b2);
    in.Course = c.course;
    in.Dist = c.run;
    in.Speed = "6";
    in.Time2 = "1000";
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    SCOPED_TRACE(std::string(c.course) + " " + c.b1 + " " + c.b2);
    EXPECT_EQ(r.A1, c.a1);
    EXPECT_EQ(r.A2, c.a2);
    // Past the beam there is no time to come at which the object is abeam.
    std::vector<std::string> lines = r.Lines;
    const size_t timed = c.lines.back() == past ? 0 : 2;
    ASSERT_EQ(lines.size(), 3 + timed);
    lines.resize(3);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(lines, PlaneLines(OnThePlane(std::stod(c.course), std::stod(c.b1), std::stod(c.b2),
                                           std::stod(c.run))));
  }

  // A seeded spread of whole-degree courses and angles on either bow, ahead of and abaft the
  // beam, checked against the crossing of the bearing lines on the plane.
  wtest::Seeded g(10114);
  int pastBeam = 0, port = 0;
  for (int i = 0; i < 4000; ++i) {
    const int course = i % 4 ? g(360) : g(21) - 10 + 360;
    const int a1 = 1 + g(170);
    const int a2 = a1 + 1 + g(178 - a1);
    const int side = g(2) ? 1 : -1;
    const double run = std::round(100 * g(0.1, 10.0)) / 100;
    const int b1 = ((course + side * a1) % 360 + 360) % 360;
    const int b2 = ((course + side * a2) % 360 + 360) % 360;
    TwoBearingsInput in = Relative(std::to_string(b1).c_str(), std::to_string(b2).c_str());
    in.Course = std::to_string(course % 360);
    char runText[16];
    std::snprintf(runText, sizeof runText, "%.2f", run);
    in.Dist = runText;
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    SCOPED_TRACE(in.Course + " " + in.Bearing1 + " " + in.Bearing2 + " " + in.Dist);
    ASSERT_TRUE(r.Message.empty());
    EXPECT_EQ(r.A1, a1);
    EXPECT_EQ(r.A2, a2);
    const PlaneFigures f = OnThePlane(course, b1, b2, std::stod(in.Dist));
    if (NearHalfHundredth(f.dist2) || NearHalfHundredth(f.abeam) || NearHalfHundredth(f.along))
      continue;
    EXPECT_EQ(r.Lines, PlaneLines(f));
    pastBeam += a2 > 90;
    port += side < 0;
  }
  EXPECT_GT(pastBeam, 1000);
  EXPECT_GT(port, 1500);
}

// A fixed object stays on one bow of a vessel holding her course: bearings on opposite bows, or
// dead ahead and then off it, or on a bow and then dead astern, are refused, with the bow of each
// taken from its whole degrees. Seeded courses and bearings on both sides of north: a pair on one
// bow gives the law of sines, a pair on opposite bows the message.
TEST(DistanceByTwoBearings, OneBowOnly) {
  struct C {
    const char *course, *b1, *b2;
  };
  const C refused[] = {
      {"000", "350", "020"},    // port, then starboard
      {"350", "308", "036"},    // port across north to starboard
      {"010", "020", "340"},    // starboard, then port
      {"000", "000", "020"},    // dead ahead, then off it
      {"180", "180", "150"},    // the same to the south
      {"000", "340", "180"},    // on the bow, then dead astern
      {"000", "359.6", "0.4"},  // both dead ahead in whole degrees
      {"000", "0.5", "30"},     // 0.5 rounds to even: dead ahead
      {"", "0", "30"},          // relative: dead ahead
  };
  for (const C &c : refused) {
    TwoBearingsInput in = Relative(c.b1, c.b2);
    in.Course = c.course;
    in.Dist = "5";
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    EXPECT_EQ(r.Message, kIncorrectBearingsMessage) << c.course << " " << c.b1 << " " << c.b2;
    EXPECT_TRUE(r.Lines.empty());
  }
  // Half a degree off dead ahead rounds to a bow: 1.5 rounds to 2 on the starboard bow.
  TwoBearingsInput half = Relative("1.5", "30");
  half.Course = "000";
  half.Dist = "5";
  EXPECT_TRUE(DistanceByTwoBearings(half).Message.empty());
  EXPECT_EQ(DistanceByTwoBearings(half).A1, 2);

  wtest::Seeded g(10115);
  int oneBow = 0, opposite = 0, acrossNorth = 0;
  for (int i = 0; i < 4000; ++i) {
    // Courses near north on one side or the other, bearings anywhere within 90 of the course.
    const int course = (g(41) - 20 + 360) % 360;
    const int r1 = g(179) - 89, r2 = g(179) - 89;
    if (r1 == 0 || r2 == 0 || std::abs(r1) >= std::abs(r2)) continue;
    const int b1 = (course + r1 + 360) % 360, b2 = (course + r2 + 360) % 360;
    TwoBearingsInput in = Relative(std::to_string(b1).c_str(), std::to_string(b2).c_str());
    in.Course = std::to_string(course);
    const double run = 0.5 + g(200) / 20.0;
    in.Dist = std::to_string(run);
    const TwoBearingsResult r = DistanceByTwoBearings(in);
    SCOPED_TRACE(in.Course + " " + in.Bearing1 + " " + in.Bearing2 + " " + in.Dist);
    acrossNorth += (b1 > 180) != (b2 > 180) || (course > 180) != (b1 > 180);
    if ((r1 > 0) != (r2 > 0)) {
      ++opposite;
      EXPECT_EQ(r.Message, kIncorrectBearingsMessage);
      EXPECT_TRUE(r.Lines.empty());
      continue;
    }
    ++oneBow;
    ASSERT_TRUE(r.Message.empty());
    // The triangle of the two positions and the object: the angle at the object is the change
    // of bearing, the angle at the first position the first angle on the bow.
    const double a1 = std::abs(r1) * kPi / 180, a2 = std::abs(r2) * kPi / 180;
    const double dist2 = run * std::sin(a1) / std::sin(a2 - a1);
    EXPECT_NEAR(r.Dist2, dist2, 1e-9 * (1 + dist2));
    EXPECT_NEAR(r.Abeam, dist2 * std::sin(a2), 1e-9 * (1 + dist2));
    EXPECT_NEAR(r.ToGo, dist2 * std::cos(a2), 1e-7 * (1 + dist2));
  }
  EXPECT_GT(oneBow, 800);
  EXPECT_GT(opposite, 800);
  EXPECT_GT(acrossNorth, 1000);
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

// Bearing lines drawn from the objects toward the vessel that are parallel, or that diverge and
// meet only behind an object, give no fix: the great circles' crossing thousands of miles away
// is not one. Lines that converge to a crossing near the objects fix the vessel, a narrow cut
// with the warning.
TEST(FixByCrossBearings, LinesThatDoNotCrossNearTheObjectsGiveNoFix) {
  const double l2 = 41 + 10 / 60.0;
  struct C {
    double bg1, bg2;
    const char *fixL, *fixLo;  // nullptr: no fix
  };
  const C cases[] = {
      {10, 10, nullptr, nullptr},  // parallel
      {10, 11, nullptr, nullptr},  // crossing only behind the objects
      {10, 15, nullptr, nullptr},
      {190, 190, nullptr, nullptr},                 // parallel, the other way
      {10, 9.9, nullptr, nullptr},                  // converging, but some 1,000 miles ahead
      {10, 5, "40\u00B050.2'N", "71\u00B002.3'W"},  // a narrow cut 10 miles out
      {10, 9, "39\u00B031.7'N", "71\u00B020.2'W"},  // a narrow cut 90 miles out
  };
  for (const C &c : cases) {
    const CrossBearingsFix f = FixByCrossBearings({41, 71, l2, 71, c.bg1, c.bg2, false});
    if (!c.fixL) {
      EXPECT_EQ(f.Message, kNoNearIntersectionMessage) << c.bg1 << " " << c.bg2;
      EXPECT_TRUE(f.FixL.empty() && f.FixLo.empty()) << c.bg1 << " " << c.bg2;
      continue;
    }
    EXPECT_TRUE(f.Message.empty()) << f.Message;
    EXPECT_EQ(f.FixL, c.fixL) << c.bg2;
    EXPECT_EQ(f.FixLo, c.fixLo) << c.bg2;
    EXPECT_TRUE(f.Warning) << c.bg2;
  }
}

namespace {

// A point of the unit sphere and the north and east directions there; longitude west positive.
struct Place {
  double p[3], north[3], east[3];
};

Place At(double latDeg, double lonWestDeg) {
  const double f = latDeg * kPi / 180, l = -lonWestDeg * kPi / 180;
  return {{std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)},
          {-std::sin(f) * std::cos(l), -std::sin(f) * std::sin(l), std::cos(f)},
          {-std::sin(l), std::cos(l), 0}};
}

double Dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The unit direction at `at` toward azimuth `az` (degrees).
std::vector<double> Toward(const Place &at, double az) {
  const double c = std::cos(az * kPi / 180), s = std::sin(az * kPi / 180);
  return {c * at.north[0] + s * at.east[0], c * at.north[1] + s * at.east[1],
          c * at.north[2] + s * at.east[2]};
}

// The point `dist` (radians) from `at` toward azimuth `az`, as latitude and west longitude.
std::pair<double, double> Travel(const Place &at, double az, double dist) {
  const std::vector<double> d = Toward(at, az);
  double x[3];
  for (int k = 0; k < 3; ++k) x[k] = at.p[k] * std::cos(dist) + d[k] * std::sin(dist);
  return {std::asin(x[2]) * 180 / kPi, -std::atan2(x[1], x[0]) * 180 / kPi};
}

// The azimuth (degrees, 0 to 360) from `from` to the point `to`.
double Azimuth(const Place &from, const Place &to) {
  const double a = std::atan2(Dot(to.p, from.east), Dot(to.p, from.north)) * 180 / kPi;
  return a < 0 ? a + 360 : a;
}

}  // namespace

// Vessels and objects at random over the globe, against the crossing of the bearing lines worked
// with vectors: each line is the great circle leaving its object along the direction toward
// the vessel, and a fix is where both lines get within the reach of their objects, ahead of
// both.
TEST(FixByCrossBearings, RandomBearingsAgreeWithTheVectorCrossing) {
  wtest::Seeded gen(37115);
  const double nm = kPi / 180 / 60;  // radians of arc
  // Two objects seen from a vessel, each bearing line the great circle from its object to the
  // vessel (the bearing typed is its direction at the object, reversed unless reciprocal): the
  // fix is the vessel.
  int fixes = 0;
  for (int i = 0; i < 500; ++i) {
    const double lat = gen(-70.0, 70.0), lon = gen(-180.0, 180.0);
    const Place vessel = At(lat, lon);
    const double to1 = gen(0.0, 360.0), off1 = gen(0.5, 40.5);
    const double to2 = gen(0.0, 360.0), off2 = gen(0.5, 40.5);
    const auto o1 = Travel(vessel, to1, off1 * nm);
    const auto o2 = Travel(vessel, to2, off2 * nm);
    const double back1 = Azimuth(At(o1.first, o1.second), vessel);
    const double back2 = Azimuth(At(o2.first, o2.second), vessel);
    const double apart = std::fabs(std::remainder(back1 - back2, 360));
    if (apart < 1 || apart > 179) continue;  // the vessel on the line of the objects
    const bool reciprocal = i % 3 == 0;
    const double shift = reciprocal ? 0 : 180;
    const CrossBearingsFix f =
        FixByCrossBearings({o1.first, o1.second, o2.first, o2.second, std::fmod(back1 + shift, 360),
                            std::fmod(back2 + shift, 360), reciprocal});
    ASSERT_TRUE(f.Message.empty()) << i << " " << f.Message;
    EXPECT_NEAR(f.Lat, lat, 1e-6) << i;
    EXPECT_NEAR(std::remainder(f.Lon - lon, 360), 0, 1e-6) << i;
    ++fixes;
  }
  EXPECT_GT(fixes, 450);

  // Bearings at random, to the tenth as typed, on objects up to 40 miles apart.
  const double reach = kCrossingReach * nm;
  int fixed = 0, refused = 0;
  for (int i = 0; i < 3000; ++i) {
    const double lat = gen(-70.0, 70.0), lon = gen(-180.0, 180.0);
    const double to2 = gen(0.0, 360.0), off2 = gen(1.0, 40.0);
    const auto o2 = Travel(At(lat, lon), to2, off2 * nm);
    const Place p1 = At(lat, lon), p2 = At(o2.first, o2.second);
    const double bg1 = gen(3600) / 10.0, bg2 = gen(3600) / 10.0;
    // The lines from the objects toward the vessel, and their crossings.
    const std::vector<double> d1 = Toward(p1, bg1 + 180), d2 = Toward(p2, bg2 + 180);
    const auto normal = [](const double *p, const std::vector<double> &d) {
      return std::vector<double>{p[1] * d[2] - p[2] * d[1], p[2] * d[0] - p[0] * d[2],
                                 p[0] * d[1] - p[1] * d[0]};
    };
    const std::vector<double> n1 = normal(p1.p, d1), n2 = normal(p2.p, d2);
    double x[3] = {n1[1] * n2[2] - n1[2] * n2[1], n1[2] * n2[0] - n1[0] * n2[2],
                   n1[0] * n2[1] - n1[1] * n2[0]};
    const double len = std::sqrt(Dot(x, x));
    if (len < 1e-9) continue;  // one line
    bool expectFix = false, edge = false;
    double fix[3] = {};
    for (const double sign : {1.0, -1.0}) {
      const double c[3] = {sign * x[0] / len, sign * x[1] / len, sign * x[2] / len};
      const double s1 = std::atan2(Dot(c, d1.data()), Dot(c, p1.p));
      const double s2 = std::atan2(Dot(c, d2.data()), Dot(c, p2.p));
      for (const double s : {s1, s2})
        if (std::fabs(s - reach) < 1e-6 || std::fabs(s) < 1e-9) edge = true;
      if (s1 > 0 && s1 <= reach && s2 > 0 && s2 <= reach) {
        expectFix = true;
        std::copy(c, c + 3, fix);
      }
    }
    if (edge) continue;
    const CrossBearingsFix f = FixByCrossBearings({lat, lon, o2.first, o2.second, bg1, bg2, false});
    if (!expectFix) {
      EXPECT_FALSE(f.Message.empty()) << i << " " << bg1 << " " << bg2 << " " << f.FixL;
      EXPECT_TRUE(f.FixL.empty()) << i;
      ++refused;
      continue;
    }
    ASSERT_TRUE(f.Message.empty()) << i << " " << bg1 << " " << bg2 << " " << f.Message;
    const double fixLat = std::asin(fix[2]) * 180 / kPi;
    const double fixLon = -std::atan2(fix[1], fix[0]) * 180 / kPi;
    EXPECT_NEAR(f.Lat, fixLat, 1e-6) << i;
    EXPECT_NEAR(std::remainder(f.Lon - fixLon, 360), 0, 1e-6) << i;
    ++fixed;
  }
  EXPECT_GT(fixed, 300);
  EXPECT_GT(refused, 300);
}

namespace {

// The crossing of two bearing lines worked with vectors: each line the great circle leaving its
// object along the direction toward the vessel (the bearing reversed). A fix is the crossing
// in front of both objects within the reach of each; `edge` when a crossing lies within a hair
// of the reach or of an object, where either answer stands.
struct VectorCrossing {
  bool fix = false, edge = false;
  double lat = 0, lon = 0;  // degrees, west positive
};

VectorCrossing CrossingOf(const Place &p1, double bg1, const Place &p2, double bg2, double reach) {
  VectorCrossing r;
  const std::vector<double> d1 = Toward(p1, bg1 + 180), d2 = Toward(p2, bg2 + 180);
  const auto normal = [](const double *p, const std::vector<double> &d) {
    return std::vector<double>{p[1] * d[2] - p[2] * d[1], p[2] * d[0] - p[0] * d[2],
                               p[0] * d[1] - p[1] * d[0]};
  };
  const std::vector<double> n1 = normal(p1.p, d1), n2 = normal(p2.p, d2);
  const double x[3] = {n1[1] * n2[2] - n1[2] * n2[1], n1[2] * n2[0] - n1[0] * n2[2],
                       n1[0] * n2[1] - n1[1] * n2[0]};
  const double len = std::sqrt(Dot(x, x));
  if (len < 1e-12) {  // one great circle
    r.edge = true;
    return r;
  }
  for (const double sign : {1.0, -1.0}) {
    const double c[3] = {sign * x[0] / len, sign * x[1] / len, sign * x[2] / len};
    const double s1 = std::atan2(Dot(c, d1.data()), Dot(c, p1.p));
    const double s2 = std::atan2(Dot(c, d2.data()), Dot(c, p2.p));
    for (const double s : {s1, s2})
      if (std::fabs(s - reach) < 1e-7 || std::fabs(s) < 1e-9) r.edge = true;
    if (s1 > 0 && s1 <= reach && s2 > 0 && s2 <= reach) {
      r.fix = true;
      r.lat = std::asin(c[2]) * 180 / kPi;
      r.lon = -std::atan2(c[1], c[0]) * 180 / kPi;
    }
  }
  return r;
}

// A printed coordinate ("40°16.3'N") in degrees, north and west positive.
double Printed(const std::string &text) {
  const std::size_t degree = text.find("\u00B0");
  const std::size_t minute = text.find('\'');
  EXPECT_NE(degree, std::string::npos) << text;
  EXPECT_NE(minute, std::string::npos) << text;
  if (degree == std::string::npos || minute == std::string::npos) return 0;
  const double v = std::stod(text.substr(0, degree)) +
                   std::stod(text.substr(degree + 2, minute - degree - 2)) / 60;
  const std::string name = text.substr(minute + 1);
  return name == "S" || name == "E" ? -v : v;
}

// Where the printed fix lies from an object: its distance (radians) and whether it is in front of
// the object, on the side the bearing was taken from: on the bearing line, which leaves the
// object in the direction of the bearing reversed, at a positive distance along it.
std::pair<double, bool> FromObject(const Place &object, double bearing, const Place &fix) {
  const double along =
      std::atan2(Dot(fix.p, Toward(object, bearing + 180).data()), Dot(fix.p, object.p));
  const double off = Dot(fix.p, Toward(object, bearing + 90).data());  // sine of the offset
  return {std::acos(std::clamp(Dot(fix.p, object.p), -1.0, 1.0)),
          along > 0 && std::fabs(off) < 1e-9};
}

}  // namespace

// Bearing lines parallel at the objects, or nearly so, meet hundreds of miles out or not at all:
// no fix but the message, with nothing printed. A fix is printed only where the crossing lies in
// front of both objects within the reach of each; genuine crossings, narrow cuts among them,
// keep their fix and the warning.
TEST(FixByCrossBearings, EqualBearingsGiveNoFix) {
  const double nm = kPi / 180 / 60;  // radians of arc
  const double reach = kCrossingReach * nm;
  EXPECT_EQ(kCrossingReach, 100);
  EXPECT_EQ(std::string(kNoNearIntersectionMessage),
            "Check data.  The bearing lines do not cross near the objects.");
  struct C {
    double l1, lo1, l2, lo2, bg1, bg2;
    bool reciprocal;
    const char *fixL, *fixLo;  // nullptr: no fix
    bool warning;
  };
  const double a1 = 44 + 21.1 / 60, b1 = -(6 + 18.9 / 60), a2 = 44 + 26.1 / 60,
               b2 = -(6 + 9 / 60.0);
  const C cases[] = {
      // Both 299: the lines meet 461 and 470 miles out, once printed as 40°16.3'N 15°08.0'E.
      {a1, b1, a2, b2, 299, 299, false, nullptr, nullptr, false},
      {a1, b1, a2, b2, 119, 119, true, nullptr, nullptr, false},
      {a1, b1, a2, b2, 299, 298, false, nullptr, nullptr, false},    // meeting 70 miles behind
      {a1, b1, a2, b2, 299, 290, false, nullptr, nullptr, false},    // and 15 miles behind
      {a1, b1, a2, b2, 299, 299.4, false, nullptr, nullptr, false},  // 97 and 106 miles out
      // On the equator, the first line running west through the second object and the second
      // line north from it: they meet at that object, where no vessel takes bearings (once
      // printed as the first object's own position).
      {0, 1, 0, 1 + 10 / 60.0, 90, 0, false, nullptr, nullptr, false},
      // Converging within the reach: a fix, with the warning of a narrow cut.
      {a1, b1, a2, b2, 299, 299.5, false, "43\u00B041.6'N", "7\u00B055.7'E", true},  // 80, 89
      {a1, b1, a2, b2, 299, 300, false, "44\u00B001.4'N", "7\u00B007.9'E", true},    // 40, 49
      {41, 71, 41 + 10 / 60.0, 71, 123.5, 56.4, false, "41\u00B005.0'N", "71\u00B010.0'W", false},
      {41, 71, 41 + 10 / 60.0, 71, 10, 5, false, "40\u00B050.2'N", "71\u00B002.3'W", true},
  };
  for (const C &c : cases) {
    SCOPED_TRACE(testing::Message() << c.bg1 << " " << c.bg2);
    const CrossBearingsFix f =
        FixByCrossBearings({c.l1, c.lo1, c.l2, c.lo2, c.bg1, c.bg2, c.reciprocal});
    const double shift = c.reciprocal ? 180 : 0;
    // Objects on one meridian are taken 0.00001 degrees apart in longitude.
    const double lo1 = c.lo1 == c.lo2 ? c.lo1 + 0.00001 : c.lo1;
    const VectorCrossing v =
        CrossingOf(At(c.l1, lo1), c.bg1 + shift, At(c.l2, c.lo2), c.bg2 + shift, reach);
    EXPECT_TRUE(v.edge || v.fix == (c.fixL != nullptr));  // at an object: either, to the vectors
    if (!c.fixL) {
      EXPECT_EQ(f.Message, kNoNearIntersectionMessage);
      EXPECT_EQ(f.FixL, "");
      EXPECT_EQ(f.FixLo, "");
      continue;
    }
    EXPECT_EQ(f.Message, "");
    EXPECT_EQ(f.FixL, c.fixL);
    EXPECT_EQ(f.FixLo, c.fixLo);
    EXPECT_EQ(f.Warning, c.warning);
    EXPECT_NEAR(f.Lat, v.lat, 1e-7);
    EXPECT_NEAR(f.Lon, v.lon, 1e-7);
  }

  // Seeded pairs of objects 3 to 18 miles apart: equal bearings, bearings a little apart, and
  // the bearings of a vessel within the reach (to the tenth as typed). Every printed fix lies in
  // front of both objects within the reach and is the vectors' crossing to the printed tenth;
  // every refusal is of lines that do not cross so.
  wtest::Seeded gen(42115);
  int meetNear = 0, nearRefused = 0, nearFixed = 0, vesselFixed = 0, vessels = 0;
  for (int i = 0; i < 8000; ++i) {
    const double lat = gen(-60.0, 60.0), lon = gen(-180.0, 180.0);
    const Place p1 = At(lat, lon);
    const double to2 = gen(0.0, 360.0), off2 = gen(3.0, 18.0);
    const auto o2 = Travel(p1, to2, off2 * nm);
    const Place p2 = At(o2.first, o2.second);
    double bg1 = gen(3600) / 10.0, bg2 = bg1;
    const int kind = i % 4;  // equal, a little apart, a vessel's, opposite
    if (kind == 3) {
      bg2 = bg1 < 180 ? bg1 + 180 : bg1 - 180;
    } else if (kind == 1) {
      const double apart = (1 + gen(50)) / 10.0;  // 0.1 to 5 degrees
      bg2 = gen(2) == 0 ? bg1 - apart : bg1 + apart;
      bg2 = std::round(10 * (bg2 - 360 * std::floor(bg2 / 360))) / 10;
      if (bg2 >= 360) bg2 -= 360;
    } else if (kind == 2) {
      const double toVessel = gen(0.0, 360.0), offVessel = gen(1.0, 100.0);
      const auto vessel = Travel(p1, toVessel, offVessel * nm);
      const Place v = At(vessel.first, vessel.second);
      bg1 = std::fmod(std::round(10 * Azimuth(p1, v)) / 10 + 180, 360);
      bg2 = std::fmod(std::round(10 * Azimuth(p2, v)) / 10 + 180, 360);
      ++vessels;
    }
    SCOPED_TRACE(testing::Message() << i << ": " << lat << " " << lon << " " << o2.first << " "
                                    << o2.second << " " << bg1 << " " << bg2);
    const CrossBearingsFix f = FixByCrossBearings({lat, lon, o2.first, o2.second, bg1, bg2, false});
    // Compared in the tenths they are typed in: 121.9 and 301.9 differ by 180 less a unit in the
    // last place.
    if (std::lround(10 * (bg1 - bg2)) % 1800 == 0) {
      // Parallel lines (a vessel's bearings too, where it stands in line with the objects),
      // whatever their great circles do: where the objects stand nearly in line with the
      // bearings, they meet within the reach at a fraction of a degree. Lines on opposite sides
      // of the line joining the objects have the message of their own.
      EXPECT_NE(f.Message, "");
      EXPECT_EQ(f.FixL + f.FixLo, "");
      if (CrossingOf(p1, bg1, p2, bg2, reach).fix) ++meetNear;
      continue;
    }
    const VectorCrossing v = CrossingOf(p1, bg1, p2, bg2, reach);
    if (v.edge) continue;
    if (!f.Message.empty()) {
      EXPECT_FALSE(v.fix) << f.Message;
      EXPECT_EQ(f.FixL, "");
      EXPECT_EQ(f.FixLo, "");
      if (kind == 1) ++nearRefused;
      continue;
    }
    ASSERT_TRUE(v.fix) << f.FixL << " " << f.FixLo;
    EXPECT_NEAR(Printed(f.FixL), v.lat, (0.05 + 1e-6) / 60) << f.FixL;
    EXPECT_NEAR(std::remainder(Printed(f.FixLo) - v.lon, 360), 0, (0.05 + 1e-6) / 60) << f.FixLo;
    const Place fix = At(f.Lat, f.Lon);
    for (const auto &[object, bearing] : {std::pair(p1, bg1), std::pair(p2, bg2)}) {
      const auto [distance, inFront] = FromObject(object, bearing, fix);
      EXPECT_LE(distance, reach + 1e-9);
      EXPECT_TRUE(inFront);
    }
    if (kind == 1) ++nearFixed;
    if (kind == 2) ++vesselFixed;
  }
  EXPECT_GT(meetNear, 0);  // parallel lines whose great circles meet within the reach
  EXPECT_GT(nearRefused, 500);
  EXPECT_GT(nearFixed, 200);
  EXPECT_GT(vesselFixed, vessels * 9 / 10);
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
