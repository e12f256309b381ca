// Rhumb-line sailing: meridional parts, course and distance, destination, set and drift and the
// drift angle, by every rhumb-line sailing, with the worked values of the course.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "numtext/angles.h"
#include "numtext/run_inputs.h"
#include "sailings/core/displays.h"
#include "sailings/core/messages.h"
#include "sailings/core/rhumb.h"
#include "sailings/core/rhumb_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"
#include "support/seeded.h"

using namespace sailings;
using namespace sailtest;

namespace {

const Sailing kRhumb[] = {Sailing::MidLat, Sailing::MercatorS, Sailing::MercatorE,
                          Sailing::AccurateRhumb};

struct RhumbSail {
  SailingsInputs in;
  SailingsState s;
  Printout out;
  void Calculate() {
    out = Printout();
    sailings::Calculate(in, s, out);
  }
  std::vector<std::string> Lines() const { return RenderLines(out); }
};

TEST(MeridionalParts, PublishedValues) {
  struct Case {
    double lat;
    double clarke;
    double wgs72;
  };
  const Case cases[] = {
      {0, 0, 0}, {45, 3013.5, 3013.6}, {60, 4507.2, 4507.4}, {80, 8352.2, 8352.5}};
  for (const Case &c : cases) {
    EXPECT_NEAR(MeridionalPart(c.lat, true), c.clarke, 0.05) << c.lat;
    EXPECT_NEAR(MeridionalPart(c.lat, false), c.wgs72, 0.05) << c.lat;
    EXPECT_EQ(MeridionalPart(-c.lat, true), MeridionalPart(c.lat, true));
  }
  EXPECT_NEAR(MeridionalPart(89 + 59.9 / 60, true), 38267, 1);
  // Unbounded at a pole.
  for (double pole : {90.0, -90.0})
    for (bool clarke : {true, false}) EXPECT_EQ(MeridionalPart(pole, clarke), HUGE_VAL);
}

TEST(MeridionalParts, DifferenceAcrossTheEquatorIsTheSum) {
  SailingsInputs in;
  in.sailing = Sailing::MercatorS;
  SailingsState s;
  const double m10 = MeridionalPart(10, true), m20 = MeridionalPart(20, true);
  s.Line.startLat = 10, s.Line.destLat = 20;
  s.Meridional = MeridionalParts(in.sailing, s.Line.startLat, s.Line.destLat);
  EXPECT_DOUBLE_EQ(s.Meridional.difference, m20 - m10);
  s.Line.startLat = -10, s.Line.destLat = -20;
  s.Meridional = MeridionalParts(in.sailing, s.Line.startLat, s.Line.destLat);
  EXPECT_DOUBLE_EQ(s.Meridional.difference, m20 - m10);
  s.Line.startLat = 10, s.Line.destLat = -20;
  s.Meridional = MeridionalParts(in.sailing, s.Line.startLat, s.Line.destLat);
  EXPECT_DOUBLE_EQ(s.Meridional.difference, m10 + m20);
}

// Course and distance from 30°N 10°E to 35°N 15°E, and the same mirrored into the south and west.
TEST(RhumbCourseDistance, WorkedRouteBySailing) {
  struct Case {
    Sailing sailing;
    double course;
    double courseTol;
    double distance;
  };
  const Case cases[] = {{Sailing::MidLat, 40.14, 0.005, 392.5},
                        {Sailing::MercatorS, 40.264, 0.0005, 393.1},
                        {Sailing::MercatorE, 40.263, 0.0005, 393.1},
                        {Sailing::AccurateRhumb, 40.13, 0.005, 392.4}};
  for (const Case &c : cases) {
    for (bool south : {false, true}) {
      RhumbSail r;
      r.in.sailing = c.sailing;
      CourseAndDistance(r.in);
      Start(r.in, {"30", "", south ? "S" : "N", "10", "", south ? "W" : "E"});
      Second(r.in, {"35", "", south ? "S" : "N", "15", "", south ? "W" : "E"});
      r.s.Line.startLat = 0;
      LatLong(r.in, r.s, r.out);
      RhumbCourseDistance(r.in, r.s, r.out);
      const double expected = south ? c.course + 180 : c.course;
      EXPECT_NEAR(r.s.Line.course, expected, c.courseTol) << int(c.sailing) << south;
      EXPECT_NEAR(r.s.Line.distance, c.distance, 0.05) << int(c.sailing);
      EXPECT_EQ(r.s.Line.distance, std::fabs(r.s.Rhumb.distance));
      // Southerly by mid-latitude or Mercator: a negative distance as worked.
      if (south && c.sailing != Sailing::AccurateRhumb) {
        EXPECT_LT(r.s.Rhumb.distance, 0);
      } else {
        EXPECT_GT(r.s.Rhumb.distance, 0);
      }
    }
  }
}

TEST(RhumbCourseDistance, MeridiansAndParallelsByEverySailing) {
  struct Case {
    Pos from, to;
    double course;
    double distance;
  };
  const Case cases[] = {
      {{"0", "", "N", "0", "", "W"}, {"1", "", "N", "0", "", "W"}, 0, 60},
      {{"1", "", "N", "0", "", "W"}, {"0", "", "N", "0", "", "W"}, 180, -60},
      {{"30", "", "N", "10", "", "W"}, {"30", "", "N", "12", "", "W"}, 270, 103.923},
      {{"30", "", "N", "12", "", "W"}, {"30", "", "N", "10", "", "W"}, 90, -103.923},
      {{"10", "", "N", "179", "", "W"}, {"10", "", "N", "179", "", "E"}, 270, 118.177},
      {{"10", "", "N", "10", "", "E"}, {"10", "", "N", "170", "", "W"}, 270, 10636.0},
  };
  for (Sailing sailing : kRhumb) {
    for (const Case &c : cases) {
      RhumbSail r;
      r.in.sailing = sailing;
      Start(r.in, c.from);
      Second(r.in, c.to);
      LatLong(r.in, r.s, r.out);
      RhumbCourseDistance(r.in, r.s, r.out);
      EXPECT_NEAR(r.s.Line.course, c.course, 1e-9) << int(sailing) << " to " << c.to.latDeg;
      double d = c.distance;
      if (sailing == Sailing::AccurateRhumb && c.course == 180) d = 60;  // never negative
      EXPECT_NEAR(r.s.Rhumb.distance, d, 0.5) << int(sailing);
      EXPECT_EQ(r.s.Line.distance, std::fabs(r.s.Rhumb.distance));
    }
  }
}

TEST(RhumbCourseDistance, MercatorAcrossTheEquatorAlongAMeridian) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorS;
  Start(r.in, {"40", "", "N", "20", "", "W"});
  Second(r.in, {"40", "", "S", "20", "", "W"});
  LatLong(r.in, r.s, r.out);
  RhumbCourseDistance(r.in, r.s, r.out);
  EXPECT_DOUBLE_EQ(r.s.Meridional.difference, 2 * MeridionalPart(40, true));
  EXPECT_EQ(r.s.Line.course, 180);
}

TEST(RhumbCourseDistance, SamePositionsStopWithTheMessage) {
  RhumbSail r;
  Start(r.in, {"40", "10", "N", "70", "", "W"});
  Second(r.in, {"40", "10", "N", "70", "", "W"});
  r.s.Line.course = 123;
  r.Calculate();
  EXPECT_TRUE(r.s.SamePositions);
  EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgSamePositions});
  EXPECT_EQ(r.s.Line.course, 123);
  EXPECT_TRUE(r.Lines().empty());
}

// 180°W and 180°E are one meridian, by every rhumb-line sailing and in Set and Drift too.
TEST(RhumbCourseDistance, OneMeridianAt180) {
  for (Sailing sailing : kRhumb) {
    for (bool setDrift : {false, true}) {
      RhumbSail r;
      r.in.sailing = sailing;
      if (setDrift) SetAndDrift(r.in);
      Start(r.in, {"10", "", "N", "180", "", "W"});
      Second(r.in, {"10", "", "N", "180", "", "E"});
      r.Calculate();
      EXPECT_TRUE(r.s.SamePositions) << static_cast<int>(sailing);
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgSamePositions});
      EXPECT_TRUE(r.Lines().empty());
      EXPECT_FALSE(PrintedRoute(r.in, r.s));
    }
  }
}

// The course and distance lines, rounded to tenths of a degree before they are shown.
TEST(RhumbLineSailing, CourseAndDistancePrintout) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorS;
  Start(r.in, {"30", "", "N", "10", "", "E"});
  Second(r.in, {"35", "", "N", "15", "", "E"});
  r.Calculate();
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            std::string(25, ' ') + "Course" + std::string(20, ' ') + "040.30° True => 040° True");
  EXPECT_EQ(lines[1], std::string(25, ' ') + "Distance" + std::string(18, ' ') + "393.1 nm");
  EXPECT_EQ(lines[2].substr(25), "M1" + std::string(24, ' ') + "1876.7");
  EXPECT_NEAR(r.s.Line.course, 40.3, 1e-12);
  EXPECT_DOUBLE_EQ(r.s.Line.distance, 393.1);
}

// From 30°N 10°W on 045 and 135 for 300 nm, by each sailing.
TEST(RhumbLineSailing, DestinationWorkedValues) {
  struct Case {
    const char *course;
    double l2;
    double lo2[4];
  };
  const Case cases[] = {{"45", 33.53553, {5.84147, 5.86069, 5.86046, 5.84031}},
                        {"135", 26.46447, {5.98708, 6.00719, 6.00695, 5.98607}}};
  for (const Case &c : cases) {
    for (int k = 0; k < 4; ++k) {
      RhumbSail r;
      r.in.sailing = kRhumb[k];
      DestinationRhumb(r.in);
      Start(r.in, {"30", "", "N", "10", "", "W"});
      r.in.course = c.course;
      r.in.distance = "300";
      r.Calculate();
      EXPECT_TRUE(r.out.Messages().empty());
      EXPECT_NEAR(r.s.Line.destLat, c.l2, 5e-6) << c.course << " " << k;
      EXPECT_NEAR(r.s.Line.destLon, c.lo2[k], 5e-6) << c.course << " " << k;
    }
  }
}

TEST(RhumbLineSailing, DestinationPrintoutWithSpeedAndClockTimes) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorS;
  DestinationRhumb(r.in);
  Start(r.in, {"30", "", "N", "10", "", "W"});
  r.in.course = "45";
  r.in.speed = "12";
  r.in.clockStart = "0800";
  r.in.clockEnd = "1530";
  r.Calculate();
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], std::string(43, ' ') + "L2     " + std::string(3, ' ') + "31°03.6'N");
  EXPECT_EQ(lines[1], std::string(43, ' ') + "Lo2    " + std::string(4, ' ') + "8°46.5'W");
  EXPECT_EQ(lines[2], std::string(43, ' ') + "Run Time  7h30m");
  EXPECT_EQ(lines[3], std::string(43, ' ') + "Distance   90.0 nm");
  EXPECT_EQ(lines[4].substr(43, 3), "M1 ");
  EXPECT_EQ(lines[6].substr(43, 2), "m ");
  EXPECT_EQ(r.s.Run.elapsedMin, 450);
  EXPECT_EQ(r.s.Run.hours, 7);
  EXPECT_EQ(r.s.Run.minutes, 30);
}

TEST(RhumbLineSailing, DestinationDistanceSources) {
  struct Case {
    const char *log1, *log2, *dist, *speed, *h, *m, *t1, *t2;
    double distance;
    int elapsed;
  };
  const Case cases[] = {
      {"100.5", "160.5", "", "", "", "", "", "", 60, 0},
      {"", "", "42", "", "", "", "", "", 42, 0},
      {"", "", "", "10", "2", "30", "", "", 25, 150},
      {"", "", "", "12", "", "", "0000", "0130", 18, 90},  // from midnight, typed
      {"100", "100", "", "6", "1", "", "", "", 6, 60},     // equal logs: speed and time
      {"", "", "0", "", "", "", "", "", 0, 0},             // a typed 0: no run at all
      {"7", "7", "", "", "", "", "", "", 0, 0},            // equal logs, no speed or time
  };
  for (const Case &c : cases) {
    RhumbSail r;
    DestinationRhumb(r.in);
    Start(r.in, {"30", "", "N", "10", "", "W"});
    r.in.course = "90";
    r.in.logStart = c.log1, r.in.logEnd = c.log2, r.in.distance = c.dist, r.in.speed = c.speed;
    r.in.runHours = c.h, r.in.runMinutes = c.m, r.in.clockStart = c.t1, r.in.clockEnd = c.t2;
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty()) << c.log1 << c.dist << c.speed;
    EXPECT_NEAR(r.s.Line.distance, c.distance, 1e-9) << c.log1 << c.dist << c.speed;
    if (c.elapsed) {
      EXPECT_EQ(r.s.Run.elapsedMin, c.elapsed);
    }
    if (c.distance == 0) {
      EXPECT_DOUBLE_EQ(r.s.Line.destLon, r.s.Line.startLon);
      EXPECT_NEAR(r.s.Line.destLat, r.s.Line.startLat, 1e-12);
    }
  }
}

// Each refusal of a destination, its message, and whether the window is cleared.
TEST(RhumbLineSailing, DestinationRefusals) {
  struct Case {
    Sailing sailing;
    Pos start;
    const char *course, *dist, *log1, *log2, *t1, *t2;
    bool chkML;
    const char *ml;
    const char *message;
    bool cleared;
  };
  const Pos p30{"30", "", "N", "10", "", "W"};
  const Case cases[] = {
      {Sailing::MidLat, p30, "45", "", "", "", "1030", "0930", false, "",
       numtext::kTimesOrderMessage, false},
      {Sailing::MidLat, p30, "45", "", "100.0", "50", "", "", false, "", numtext::kLogsOrderMessage,
       false},
      {Sailing::MidLat, p30, "45", "", "100.0", "", "", "", false, "", numtext::kEnterLogsMessage,
       true},
      {Sailing::MidLat, p30, "45", "", "", "", "", "0930", false, "", numtext::kEnterSpeedMessage,
       true},
      {Sailing::MidLat,
       {"84", "", "N", "10", "", "W"},
       "0",
       "120",
       "",
       "",
       "",
       "",
       false,
       "",
       kMsgMidLatTooHigh,
       false},
      {Sailing::MercatorS,
       {"89", "", "N", "10", "", "W"},
       "0",
       "120",
       "",
       "",
       "",
       "",
       false,
       "",
       kMsgCrossesPole,
       true},
      {Sailing::AccurateRhumb,
       {"89", "", "N", "10", "", "W"},
       "0",
       "120",
       "",
       "",
       "",
       "",
       false,
       "",
       kMsgCrossesPole,
       true},
      {Sailing::MercatorE,
       {"89", "", "N", "10", "", "W"},
       "45",
       "120",
       "",
       "",
       "",
       "",
       false,
       "",
       kMsgTooFar,
       false},
      {Sailing::AccurateRhumb,
       {"89", "", "N", "10", "", "W"},
       "45",
       "120",
       "",
       "",
       "",
       "",
       false,
       "",
       kMsgTooFar,
       false},
      {Sailing::MidLat, p30, "0", "61", "", "", "", "", true, "30", kMsgSAPSL2, true},
      {Sailing::MidLat, p30, "90", "61", "", "", "", "", true, "30", kMsgSAPSLo2, true},
  };
  for (const Case &c : cases) {
    RhumbSail r;
    r.in.sailing = c.sailing;
    DestinationRhumb(r.in);
    Start(r.in, c.start);
    r.in.course = c.course, r.in.distance = c.dist;
    r.in.logStart = c.log1, r.in.logEnd = c.log2, r.in.clockStart = c.t1, r.in.clockEnd = c.t2;
    r.in.chosenMidLat = c.chkML;
    r.in.midLat.deg = c.ml;
    r.out.Print({Txt("earlier result")});
    sailings::Calculate(r.in, r.s, r.out);
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{c.message}) << c.message;
    EXPECT_EQ(r.Lines().empty(), c.cleared) << c.message;
  }
}

// At a change of sailing a destination's log readings or clock times typed in the wrong order wait
// for the rest of the run before the route is worked again to refuse them: the course, and beside
// clock times a distance to run (the distance, both log readings or the speed). Nothing waits
// for a pair in order, on the great circle, or under a function that works no destination.
TEST(RhumbLineSailing, AnOutOfOrderPairWaitsForTheRestOfTheRun) {
  struct Case {
    const char *course, *dist, *log1, *log2, *speed, *t1, *t2;
    bool waits;
  };
  const Case cases[] = {
      {"45", "", "100", "50", "", "", "", false},
      {"", "", "100", "50", "", "", "", true},
      {"45", "", "", "", "10", "1030", "0930", false},
      {"45", "", "", "", "", "1030", "0930", true},
      {"", "", "", "", "10", "1030", "0930", true},
      {"45", "20", "", "", "", "1030", "0930", false},
      {"45", "", "100", "160", "", "1030", "0930", false},
      {"45", "", "100", "", "", "1030", "0930", true},  // one log reading runs nothing
      {"", "", "50", "100", "", "0930", "1030", false},
  };
  for (const Case &c : cases) {
    SailingsInputs in;
    DestinationRhumb(in);
    in.course = c.course, in.distance = c.dist, in.logStart = c.log1, in.logEnd = c.log2;
    in.speed = c.speed, in.clockStart = c.t1, in.clockEnd = c.t2;
    SCOPED_TRACE(std::string(c.course) + "|" + c.dist + "|" + c.log1 + "|" + c.log2 + "|" +
                 c.speed + "|" + c.t1 + "|" + c.t2);
    EXPECT_EQ(OutOfOrderPairWaits(in), c.waits);
    SailingsInputs gc = in;
    gc.sailing = Sailing::GreatCircle;
    DestinationGC(gc);
    EXPECT_FALSE(OutOfOrderPairWaits(gc));
    SailingsInputs setAndDrift = in;
    SetAndDrift(setAndDrift);
    EXPECT_FALSE(OutOfOrderPairWaits(setAndDrift));
  }
}

TEST(RhumbLineSailing, DestinationLimits) {
  // Exactly 90 is reached on 000 by Mercator and the accurate rhumb line, with no change of
  // longitude; mid-latitude accepts 84°59.9' and refuses 85°.
  for (Sailing sailing : {Sailing::MercatorS, Sailing::AccurateRhumb}) {
    RhumbSail r;
    r.in.sailing = sailing;
    DestinationRhumb(r.in);
    Start(r.in, {"88", "", "N", "10", "", "W"});
    r.in.course = "0";
    r.in.distance = "120";
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty());
    EXPECT_NEAR(r.s.Line.destLat, 90, 1e-9);
    EXPECT_NEAR(r.s.Line.destLon, 10, 1e-9);
  }
  for (const char *dist : {"59.9", "60"}) {
    RhumbSail r;
    DestinationRhumb(r.in);
    Start(r.in, {"84", "", "N", "10", "", "W"});
    r.in.course = "0";
    r.in.distance = dist;
    r.Calculate();
    EXPECT_EQ(r.out.Messages().size(), std::string(dist) == "60" ? 1u : 0u) << dist;
  }
  // Across 180 both ways, and many turns of longitude.
  struct Case {
    Sailing sailing;
    Pos start;
    const char *course, *dist;
    double lo2;
  };
  const Case cases[] = {
      {Sailing::MidLat, {"0", "", "N", "179", "", "W"}, "270", "120", -179},
      {Sailing::AccurateRhumb, {"0", "", "N", "179", "", "E"}, "90", "120", 179},
  };
  for (const Case &c : cases) {
    RhumbSail r;
    r.in.sailing = c.sailing;
    DestinationRhumb(r.in);
    Start(r.in, c.start);
    r.in.course = c.course, r.in.distance = c.dist;
    r.Calculate();
    EXPECT_NEAR(r.s.Line.destLon, c.lo2, 1e-9);
  }
  RhumbSail r;
  DestinationRhumb(r.in);
  Start(r.in, {"80", "", "N", "0", "", "W"});
  r.in.course = "270";
  r.in.distance = "9000";
  r.Calculate();
  EXPECT_GE(r.s.Line.destLon, -180);
  EXPECT_LE(r.s.Line.destLon, 180);
  // An accurate rhumb line run exactly onto the south pole keeps the start's meridian.
  RhumbSail p;
  p.in.sailing = Sailing::AccurateRhumb;
  DestinationRhumb(p.in);
  Start(p.in, {"89", "30", "S", "20", "", "E"});
  p.in.course = "180";
  p.in.distance = "30";
  p.Calculate();
  EXPECT_TRUE(std::isfinite(p.s.Line.destLon));
  EXPECT_NEAR(p.s.Line.destLon, -20, 1e-9);
}

TEST(RhumbLineSailing, MercatorDueEastIsParallelSailing) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorE;
  DestinationRhumb(r.in);
  Start(r.in, {"60", "", "N", "10", "", "W"});
  r.in.course = "90";
  r.in.distance = "60";
  r.s.Meridional.start = 1234.5;
  r.Calculate();
  EXPECT_NEAR(r.s.Line.destLon, 8, 1e-9);
  EXPECT_EQ(r.s.Meridional.start, 1234.5);  // no meridional parts for 090
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(
      lines[2],
      std::string(17, ' ') +
          "Calculated by conventional mid-latitude sailing for courses directly east or west.");
}

TEST(RhumbLineSailing, ChosenMidLatitudeIsUsedWithinTheSheet) {
  RhumbSail r;
  DestinationRhumb(r.in);
  Start(r.in, {"40", "", "N", "70", "", "W"});
  r.in.course = "45";
  r.in.distance = "40";
  r.in.chosenMidLat = true;
  r.in.midLat.deg = "40";
  r.in.midLat.min = "20";
  r.Calculate();
  EXPECT_TRUE(r.out.Messages().empty());
  EXPECT_DOUBLE_EQ(r.s.Rhumb.midLat, 40 + 20 / 60.0);
}

// Set and drift from the DR position to the fix, with a prior fix for the drift angle.
TEST(RhumbLineSailing, SetAndDriftWithPriorFix) {
  RhumbSail r;
  SetAndDrift(r.in);
  r.in.sailing = Sailing::MidLat;
  Start(r.in, {"31", "", "N", "40", "", "W"});     // DR
  Second(r.in, {"31", "", "N", "39", "50", "W"});  // fix
  r.in.driftFromPriorFix = true;
  r.in.priorFix.latDeg = "30", r.in.priorFix.lonDeg = "40", r.in.priorFix.lonSide = Hemisphere::W;
  r.in.clockStart = "0800", r.in.clockEnd = "1000";
  r.Calculate();
  EXPECT_NEAR(r.s.DriftFromFix.courseFromDR, 360, 1e-9);
  EXPECT_NEAR(r.s.DriftFromFix.courseFromFix, 8.17, 0.005);
  EXPECT_TRUE(r.s.DriftFromFix.acrossNorth);
  EXPECT_EQ(r.s.DriftFromFix.angle, 8);
  EXPECT_EQ(r.s.Line.startLat, 31);  // the set line, from the DR position
  ASSERT_TRUE(r.s.FixLeg);
  EXPECT_EQ(r.s.FixLeg->startLat, 30);  // the leg from the prior fix
  EXPECT_EQ(&r.s.LastWorked(), &*r.s.FixLeg);
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].substr(25), "Set" + std::string(23, ' ') + "090.00° True => 090° True");
  EXPECT_EQ(lines[1].substr(25), "Total Drift" + std::string(15, ' ') + "8.6 nm");
  EXPECT_EQ(lines[2].substr(25), "Drift" + std::string(21, ' ') + "4.3 kn");
  EXPECT_EQ(lines[3].substr(25), "Drift Angle" + std::string(15, ' ') + "8° to starboard");
  EXPECT_EQ(lines[4].substr(25), "Run Time" + std::string(18, ' ') + "2h00m");
  EXPECT_EQ(lines[5].substr(25), "Distance between fixes      60.6 nm");
  EXPECT_EQ(lines[6].substr(25, 24), "Course Made Good (CMG)  ");
  EXPECT_EQ(lines[7].substr(25), "Speed Made Good (SMG)    30.3 kn");
}

TEST(RhumbLineSailing, SetAndDriftWithoutTimeOmitsTheDrift) {
  RhumbSail r;
  SetAndDrift(r.in);
  Start(r.in, {"31", "", "N", "40", "", "W"});
  Second(r.in, {"31", "", "N", "39", "50", "W"});
  r.Calculate();
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(25, 11), "Total Drift");
}

TEST(DriftAngle, SidesAndFolding) {
  // Courses to the DR and to the fix set through positions due on them from the prior fix.
  struct Case {
    double toDR, toFix;
    double angle;
    bool fold;
    const char *side;
  };
  const Case cases[] = {
      {10, 350, 20, true, " to port"},        {350, 10, 20, true, " to starboard"},
      {90, 270, 180, false, " to starboard"}, {40, 42.5, 3, false, " to starboard"},
      {40, 42.49, 2, false, " to starboard"}, {100, 60, 40, false, " to port"}};
  for (const Case &c : cases) {
    SailingsState s;
    s.PriorFix.lat = 0, s.PriorFix.lon = 0;
    auto along = [&](double course, double &l, double &lo) {
      const double k = numtext::kPi / 180;
      l = 0.1 * std::cos(course * k);
      lo = -0.1 * std::sin(course * k) / std::cos(l * k / 2);
    };
    along(c.toDR, s.Line.startLat, s.Line.startLon);
    along(c.toFix, s.Line.destLat, s.Line.destLon);
    s.DriftFromFix = DriftAngle(s.PriorFix, s.Line, s.Rhumb);
    EXPECT_EQ(s.DriftFromFix.angle, c.angle) << c.toDR << " " << c.toFix;
    EXPECT_EQ(s.DriftFromFix.acrossNorth, c.fold) << c.toDR << " " << c.toFix;
    SailingsInputs in;
    SetAndDrift(in);
    in.driftFromPriorFix = true;
    Printout out;
    DisplaySD(in, s.MidLatRefused, s.Line, s.Run, s.SetDrift.drift, s.DriftFromFix, s.Meridional,
              out);
    const auto lines = RenderLines(out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[2].find(c.side), std::string::npos) << lines[2];
  }
}

TEST(DriftAngle, EqualCoursesNameNoSide) {
  SailingsState s;
  s.PriorFix.lat = 30, s.PriorFix.lon = 40;
  s.Line.startLat = 31, s.Line.startLon = 40, s.Line.destLat = 32, s.Line.destLon = 40;
  s.DriftFromFix = DriftAngle(s.PriorFix, s.Line, s.Rhumb);
  EXPECT_EQ(s.DriftFromFix.angle, 0);
  SailingsInputs in;
  in.driftFromPriorFix = true;
  in.runHours = "1";
  s.Run.elapsedMin = 0;
  Printout out;
  DisplaySD(in, s.MidLatRefused, s.Line, s.Run, s.SetDrift.drift, s.DriftFromFix, s.Meridional,
            out);
  DisplayCMGSMG(s.Line, s.Run, s.SetDrift.speedMadeGood, out);
  const auto lines = RenderLines(out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(25), "Drift Angle" + std::string(15, ' ') + "0°");
  EXPECT_EQ(lines[3].substr(25, 22), "Distance between fixes");
}

// The chosen mid-latitude for a plot on a small-area plotting sheet.
TEST(LatLong, ReadsPositionsAndRefusesTheChosenMidLatitude) {
  RhumbSail r;
  LatLong(r.in, r.s, r.out);
  EXPECT_EQ(r.s.Line.startLat, 0);
  EXPECT_EQ(r.s.Line.destLon, 0);
  Start(r.in, {"33", "59.9", "S", "180", "", "E"});
  r.in.priorFix.latDeg = "2", r.in.priorFix.lonDeg = "2", r.in.priorFix.lonMin = "30.0";
  r.in.priorFix.lonSide = Hemisphere::E;
  LatLong(r.in, r.s, r.out);
  EXPECT_DOUBLE_EQ(r.s.Line.startLat, -(33 + 59.9 / 60));
  EXPECT_EQ(r.s.Line.startLon, -180);
  EXPECT_EQ(r.s.PriorFix.lon, -2.5);

  struct Case {
    Pos a, b;
    const char *ml, *mlMin;
    bool destination;
    const char *message;
  };
  const Case cases[] = {
      {{"40", "10", "N", "1", "", "W"},
       {"41", "20", "N", "1", "", "W"},
       "40",
       "30",
       false,
       kMsgMaxDiffLat},
      {{"40", "10", "N", "1", "", "W"},
       {"41", "10", "N", "1", "", "W"},
       "40",
       "40",
       false,
       nullptr},
      {{"10", "", "N", "179", "50", "W"},
       {"10", "", "N", "179", "50", "E"},
       "10",
       "",
       false,
       nullptr},
      {{"10", "", "N", "179", "", "W"},
       {"10", "", "N", "179", "", "E"},
       "10",
       "",
       false,
       kMsgMaxDiffLo},
      {{"10", "", "N", "1", "", "W"},
       {"10", "", "N", "0", "30", "E"},
       "10",
       "",
       false,
       kMsgMaxDiffLo},
      {{"40", "", "N", "1", "", "W"}, {"41", "", "N", "1", "", "W"}, "40", "30", false, nullptr},
      {{"40", "", "N", "1", "", "W"},
       {"41", "", "N", "1", "", "W"},
       "40",
       "20",
       false,
       kMsgUnacceptableML},
      {{"40", "36", "N", "1", "", "W"},
       {"", "", "N", "", "", "W"},
       "40",
       "",
       true,
       kMsgUnacceptableML},
      {{"40", "24", "N", "1", "", "W"}, {"", "", "N", "", "", "W"}, "40", "", true, nullptr},
  };
  for (const Case &c : cases) {
    RhumbSail k;
    k.in.chosenMidLat = true;
    if (c.destination) DestinationRhumb(k.in);
    Start(k.in, c.a);
    Second(k.in, c.b);
    k.in.midLat.deg = c.ml;
    k.in.midLat.min = c.mlMin;
    k.out.Print({Txt("earlier")});
    LatLong(k.in, k.s, k.out);
    if (c.message) {
      EXPECT_EQ(k.out.Messages(), std::vector<std::string>{c.message});
      EXPECT_TRUE(k.s.MidLatRefused);
      // Only the sheet test clears the results.
      EXPECT_EQ(k.Lines().empty(), std::string(c.message) == kMsgUnacceptableML);
    } else {
      EXPECT_TRUE(k.out.Messages().empty()) << c.ml << " " << c.mlMin;
      EXPECT_FALSE(k.s.MidLatRefused);
    }
  }
  // Other sailings never look at the chosen mid-latitude.
  RhumbSail m;
  m.in.sailing = Sailing::MercatorS;
  m.in.chosenMidLat = true;
  m.s.ChosenMidLat = 12;
  Start(m.in, {"40", "", "N", "1", "", "W"});
  Second(m.in, {"45", "", "N", "1", "", "W"});
  LatLong(m.in, m.s, m.out);
  EXPECT_TRUE(m.out.Messages().empty());
  EXPECT_EQ(m.s.ChosenMidLat, 12);
}

// ---- Hemisphere letters of the destination ----------------------------------------------------

// A printed "d°mm.m'" in tenths of a minute, and the letter after it ("" for none).
struct PrintedPosition {
  long tenths = -1;
  std::string letter;
};
PrintedPosition ReadPrinted(const std::string &line) {
  PrintedPosition p;
  const size_t degree = line.find("°");
  const size_t prime = line.find('\'', degree);
  if (degree == std::string::npos || prime == std::string::npos) return p;
  size_t first = degree;
  while (first > 0 && line[first - 1] >= '0' && line[first - 1] <= '9') --first;
  const long deg = std::stol(line.substr(first, degree - first));
  const std::string min = line.substr(degree + 2, prime - degree - 2);  // "°" is two bytes
  p.tenths = deg * 600 + std::lround(std::stod(min) * 10);
  p.letter = line.substr(prime + 1);
  while (!p.letter.empty() && p.letter.back() == ' ') p.letter.pop_back();
  return p;
}

// The letter a printed figure takes: none below 0.01 degree (0°00.6' is 0.01), for a longitude
// none above 179.999 degrees; otherwise the side of the position itself.
std::string ExpectedLetter(long tenths, double exact, bool longitude) {
  if (tenths < 0.01 * 600 || (longitude && tenths > 179.999 * 600)) return "";
  if (longitude) return exact > 0 ? "W" : "E";
  return exact > 0 ? "N" : "S";
}

// Checks the L2 and Lo2 lines of a destination against the exact position: the figures are the
// exact ones rounded to 0.1', and each letter goes by the figure printed.
void ExpectDestinationLines(const RhumbSail &r, double l2, std::optional<double> lo2,
                            const std::string &what) {
  const auto lines = r.Lines();
  ASSERT_GE(lines.size(), 2u) << what;
  const PrintedPosition lat = ReadPrinted(lines[0]), lon = ReadPrinted(lines[1]);
  EXPECT_NEAR(lat.tenths / 600.0, std::fabs(l2), 0.05 / 60 + 1e-9) << what << lines[0];
  EXPECT_EQ(lat.letter, ExpectedLetter(lat.tenths, l2, false)) << what << lines[0];
  // A latitude printed without its letter is kept as 0, one with its letter as computed.
  EXPECT_EQ(r.s.Line.destLat == 0, lat.letter.empty() || l2 == 0) << what;
  if (!lo2) return;
  EXPECT_NEAR(lon.tenths / 600.0, std::fabs(*lo2), 0.05 / 60 + 1e-9) << what << lines[1];
  EXPECT_EQ(lon.letter, ExpectedLetter(lon.tenths, *lo2, true)) << what << lines[1];
  if (lon.tenths < 6) {
    EXPECT_EQ(r.s.Line.destLon, 0) << what;
  }
}

TEST(SailingResultDisplays, LettersGoByThePrintedFigure) {
  struct Case {
    Sailing sailing;
    Pos start;
    const char *course, *dist;
    const char *l2, *lo2;  // the lines' ends
  };
  const Case cases[] = {
      // The sum leaves -0.0099999999999995: printed 0°00.6', south.
      {Sailing::MercatorS,
       {"0", "00.6", "S", "145", "46.5", "E"},
       "90",
       "446.9",
       "0°00.6'S",
       "153°13.4'E"},
      {Sailing::MercatorS,
       {"0", "00.6", "N", "145", "46.5", "E"},
       "90",
       "446.9",
       "0°00.6'N",
       "153°13.4'E"},
      {Sailing::MidLat, {"0", "00.5", "N", "10", "", "W"}, "90", "60", "0°00.5'", "9°00.0'W"},
      {Sailing::MidLat, {"0", "00.5", "S", "10", "", "W"}, "270", "60", "0°00.5'", "11°00.0'W"},
      {Sailing::MidLat, {"1", "00.6", "S", "0", "00.6", "E"}, "0", "60", "0°00.6'S", "0°00.6'E"},
      {Sailing::MidLat, {"1", "", "S", "0", "00.5", "W"}, "0", "60", "0°00.0'", "0°00.5'"},
      {Sailing::MidLat, {"0", "", "N", "179", "59.9", "W"}, "0", "60", "1°00.0'N", "179°59.9'W"},
      {Sailing::MidLat, {"0", "", "N", "179", "59.9", "W"}, "270", "0.1", "0°00.0'", "180°00.0'"},
  };
  for (const Case &c : cases) {
    RhumbSail r;
    r.in.sailing = c.sailing;
    DestinationRhumb(r.in);
    Start(r.in, c.start);
    r.in.course = c.course;
    r.in.distance = c.dist;
    r.Calculate();
    const auto lines = r.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(std::string(" ") + c.l2)) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(std::string(" ") + c.lo2)) << lines[1];
  }

  // Seeded runs that end near the equator, the prime meridian and 180 degrees, by every
  // rhumb-line sailing (latitude) and by mid-latitude (longitude too): the exact latitude is the
  // start's plus the run's north-south part, the mid-latitude longitude the start's plus the
  // departure over the cosine of the mean latitude.
  wtest::Seeded g(106);
  int nearTheLine = 0;  // runs printed within 0°01.1' of the line they end near
  auto text = [](double v) {
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", v);
    return std::string(b);
  };
  for (int i = 0; i < 3000; ++i) {
    const Sailing sailing = kRhumb[g(4)];
    const int course = g(360);
    const double dist = (1 + g(300)) / 10.0;  // 0.1 to 30 nm
    const double c = numtext::Rad(course);
    // The start: the run's own difference of latitude or longitude away from the line it ends
    // near, give or take a few tenths of a minute.
    const double jitter = (g(21) - 10) / 600.0;
    const int near = g(3);  // equator, prime meridian, 180
    double l1 = near == 0 ? -dist * std::cos(c) / 60 + jitter : (g(1200) - 600) / 10.0;
    l1 = std::round(l1 * 600) / 600;
    double lo1 = (g(3600) - 1800) / 10.0;
    if (near > 0) {
      const double dlo =
          -dist * std::sin(c) / 60 / std::cos(numtext::Rad(l1 + dist * std::cos(c) / 120));
      lo1 = (near == 1 ? 0 : 180) - dlo + jitter;
      if (lo1 > 180) lo1 -= 360;
    }
    lo1 = std::round(lo1 * 600) / 600;
    if (std::fabs(l1) >= 80 || std::fabs(lo1) > 180) continue;
    RhumbSail r;
    r.in.sailing = near == 0 ? sailing : Sailing::MidLat;
    DestinationRhumb(r.in);
    const double al = std::fabs(l1), alo = std::fabs(lo1);
    Start(r.in, {std::to_string(static_cast<int>(al)), text((al - std::floor(al)) * 60),
                 l1 < 0 ? "S" : "N", std::to_string(static_cast<int>(alo)),
                 text((alo - std::floor(alo)) * 60), lo1 < 0 ? "E" : "W"});
    r.in.course = std::to_string(course);
    r.in.distance = text(dist);
    r.Calculate();
    const std::string what = r.in.start.latDeg + " " + r.in.start.latMin + " " + r.in.start.lonDeg +
                             " " + r.in.start.lonMin + " " + r.in.course + " " + r.in.distance +
                             ": ";
    if (!r.out.Messages().empty()) continue;  // a run the sailing refuses
    const PrintedPosition printed = ReadPrinted(r.Lines().at(near == 0 ? 0 : 1));
    if (printed.tenths >= 0 && (printed.tenths < 12 || printed.tenths > 107988)) ++nearTheLine;
    const double l2 = l1 + dist * std::cos(c) / 60;
    std::optional<double> lo2;  // checked by mid-latitude only
    if (r.in.sailing == Sailing::MidLat) {
      lo2 = lo1 - dist * std::sin(c) / 60 / std::cos(numtext::Rad((l1 + l2) / 2));
      if (std::fabs(*lo2) > 180) *lo2 -= std::copysign(360.0, *lo2);
    }
    ExpectDestinationLines(r, l2, lo2, what);
  }
  EXPECT_GT(nearTheLine, 1000);
}

}  // namespace

namespace {

// The destination's final course is brought to 0.01 before it is printed, so that its whole
// degrees follow the figure beside them; not brought below 360 (359.996 prints 360.00 and 360).
// Seeded great-circle destinations: the whole degrees are those of the hundredths printed, and
// the hundredths those of the course kept (unrounded), worked in the test.
TEST(SailingResultDisplays, DestinationCourseToTheHundredthAsPrinted) {
  auto finalCourse = [](const std::vector<std::string> &lines) {
    for (const std::string &l : lines)
      if (l.find("Final course") != std::string::npos) return l.substr(l.find("Final course") + 23);
    return std::string();
  };
  // From 7°54.0'N, course 180.5, 617.4 nm: the final course is 180.49569 (on the sphere, worked
  // apart), which printed "180.50° True => 180° True".
  RhumbSail r;
  DestinationGC(r.in);
  Start(r.in, {"7", "54.0", "N", "28", "12.2", "W"});
  r.in.course = "180.5";
  r.in.distance = "617.4";
  r.Calculate();
  EXPECT_EQ(finalCourse(r.Lines()), "180.50° True => 181° True");
  EXPECT_NEAR(r.s.GC.finalCourse, 180.4956857, 1E-6);  // kept as worked

  for (const auto &[course, printed] : {std::pair{359.996, "360.00° True => 360° True"},
                                        std::pair{87.35, "087.35° True => 087° True"},
                                        std::pair{183.4949, "183.49° True => 183° True"}}) {
    Printout out;
    DisplayDestination(r.in, false, r.s.Line, 0, r.s.Run, r.s.Meridional, r.s.Vertex, course,
                       r.s.Arrival, out);
    EXPECT_EQ(finalCourse(RenderLines(out)), printed) << course;
  }

  wtest::Seeded g(9106);
  int halves = 0;
  for (int i = 0; i < 5000; ++i) {
    RhumbSail s;
    DestinationGC(s.in);
    const int l = g(1601) - 800, lo = g(3600) - 1800;
    char lm[8], lom[8], course[8], dist[16];
    std::snprintf(lm, sizeof lm, "%d.%d", std::abs(l) % 10 * 6, g(10));
    std::snprintf(lom, sizeof lom, "%d.%d", std::abs(lo) % 10 * 6, g(10));
    Start(s.in, {std::to_string(std::abs(l) / 10), lm, l < 0 ? "S" : "N",
                 std::to_string(std::abs(lo) / 10), lom, lo < 0 ? "E" : "W"});
    const int courseDeg = g(360), courseTenth = g(10);
    std::snprintf(course, sizeof course, "%d.%d", courseDeg, courseTenth);
    const int distWhole = 1 + g(10799), distTenth = g(10);
    std::snprintf(dist, sizeof dist, "%d.%d", distWhole, distTenth);
    s.in.course = course;
    s.in.distance = dist;
    s.Calculate();
    const std::string text = finalCourse(s.Lines());
    if (text.empty()) continue;  // a route with no final course printed
    const std::string what = std::string(course) + " " + dist + " " + text;
    ASSERT_EQ(text.substr(6), "° True => " + text.substr(17, 3) + "° True") << what;
    const int hundredths = std::stoi(text.substr(0, 3)) * 100 + std::stoi(text.substr(4, 2));
    EXPECT_EQ(std::stoi(text.substr(17, 3)), (hundredths + 50) / 100) << what;
    EXPECT_EQ(hundredths, static_cast<int>(std::floor(s.s.GC.finalCourse * 100 + 0.5))) << what;
    halves += hundredths % 100 == 50;
  }
  EXPECT_GT(halves, 20);
}

}  // namespace

namespace {

// The limits of the sheet and of the sailings, each reached exactly: typed figures are compared
// in the tenths of a minute they were typed in, a computed arrival within a hair of a limit is on
// it. Exactly half a degree from the chosen mid-latitude and exactly a degree between the ends
// pass; an arrival exactly on a pole passes (printed 90°00.0'N), exactly on 85 degrees by
// mid-latitude sailing is refused. Each beside its neighbour 0.1' beyond.
TEST(RhumbLineSailing, LimitsReachedExactly) {
  struct LimitCase {
    Sailing sailing;
    int function;  // 0 Course and Distance, 2 Destination L and Lo
    Pos a, b;
    const char *course, *distance;
    const char *midLatDeg, *midLatMin;  // chosen for a CLS SAPS plot (none: empty)
    const char *message;                // none: accepted
    const char *l2;                     // the arrival printed when accepted (Destination)
  };
  const Pos k1d10 = {"1", "10.0", "N", "10", "00.0", "W"};
  const LimitCase cases[] = {
      {Sailing::MidLat, 2, k1d10, {}, "0", "60.0", "0", "40", nullptr, "2°10.0'N"},
      {Sailing::MidLat,
       2,
       {"1", "10.1", "N", "10", "", "W"},
       {},
       "0",
       "60.0",
       "0",
       "40",
       kMsgUnacceptableML,
       nullptr},
      {Sailing::MidLat,
       2,
       {"1", "02.1", "N", "10", "", "W"},
       {},
       "0",
       "60.0",
       "1",
       "00",
       nullptr,
       "2°02.1'N"},
      {Sailing::MidLat,
       2,
       {"1", "02.1", "N", "10", "", "W"},
       {},
       "0",
       "60.1",
       "1",
       "00",
       kMsgSAPSL2,
       nullptr},
      // A degree apart passes; no whole ten minutes then lies within half a degree of both.
      {Sailing::MidLat,
       0,
       {"1", "10.3", "N", "10", "", "W"},
       {"2", "10.3", "N", "10", "", "W"},
       "",
       "",
       "1",
       "40",
       kMsgUnacceptableML,
       nullptr},
      {Sailing::MidLat,
       0,
       {"1", "10.3", "N", "10", "", "W"},
       {"2", "10.4", "N", "10", "", "W"},
       "",
       "",
       "1",
       "40",
       kMsgMaxDiffLat,
       nullptr},
      {Sailing::MidLat,
       0,
       {"40", "", "N", "1", "30.1", "W"},
       {"40", "", "N", "2", "30.1", "W"},
       "",
       "",
       "40",
       "00",
       nullptr,
       nullptr},
      {Sailing::MidLat,
       0,
       {"40", "", "N", "1", "30.1", "W"},
       {"40", "", "N", "2", "30.2", "W"},
       "",
       "",
       "40",
       "00",
       kMsgMaxDiffLo,
       nullptr},
      {Sailing::MercatorE,
       2,
       {"0", "05.2", "N", "10", "", "W"},
       {},
       "0",
       "5394.8",
       "",
       "",
       nullptr,
       "90°00.0'N"},
      {Sailing::MercatorS,
       2,
       {"0", "05.2", "N", "10", "", "W"},
       {},
       "0",
       "5394.8",
       "",
       "",
       nullptr,
       "90°00.0'N"},
      {Sailing::AccurateRhumb,
       2,
       {"0", "05.2", "N", "10", "", "W"},
       {},
       "0",
       "5394.8",
       "",
       "",
       nullptr,
       "90°00.0'N"},
      {Sailing::AccurateRhumb,
       2,
       {"0", "05.2", "S", "10", "", "W"},
       {},
       "180",
       "5394.8",
       "",
       "",
       nullptr,
       "90°00.0'S"},
      {Sailing::MercatorE,
       2,
       {"0", "05.2", "N", "10", "", "W"},
       {},
       "0",
       "5394.9",
       "",
       "",
       kMsgCrossesPole,
       nullptr},
      {Sailing::MidLat,
       2,
       {"0", "01.3", "N", "10", "", "W"},
       {},
       "0",
       "5098.7",
       "",
       "",
       kMsgMidLatTooHigh,
       nullptr},
      {Sailing::MidLat,
       2,
       {"0", "01.3", "N", "10", "", "W"},
       {},
       "0",
       "5098.6",
       "",
       "",
       nullptr,
       "84°59.9'N"},
  };
  for (const LimitCase &c : cases) {
    RhumbSail r;
    r.in.sailing = c.sailing;
    c.function == 2 ? DestinationRhumb(r.in) : CourseAndDistance(r.in);
    Start(r.in, c.a);
    if (c.function == 0) Second(r.in, c.b);
    r.in.course = c.course;
    r.in.distance = c.distance;
    if (*c.midLatDeg) {
      r.in.chosenMidLat = true;
      r.in.midLat = {c.midLatDeg, c.midLatMin, Hemisphere::N};
    }
    r.Calculate();
    const std::string what = c.a.latDeg + " " + c.a.latMin + " " + c.course + " " + c.distance;
    if (c.message) {
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{c.message}) << what;
      continue;
    }
    EXPECT_TRUE(r.out.Messages().empty()) << what << " " << r.out.Messages().at(0);
    if (c.l2) {
      const auto lines = r.Lines();
      ASSERT_FALSE(lines.empty()) << what;
      EXPECT_TRUE(lines[0].ends_with(c.l2)) << what << " " << lines[0];
    }
  }
}

// Meridional parts are unbounded at a pole. A Mercator run along the meridian onto a pole prints
// the start's parts and no M2 or m (the meridian needs none), and keeps the start's meridian; a
// course off the meridian winds round the pole without end and reaches it at no longitude: too
// far, by the accurate rhumb line too. The point window on such a line gives the start's meridian
// at every latitude, the pole's too; on a line off the meridian no point at the pole. Both
// hemispheres, and seeded starts run exactly onto either pole.
// From a pole the meridional parts and the isometric latitude are unbounded and a rhumb line has
// no course: Calculate stops before any sailing, by every function, with nothing printed.
TEST(RhumbLineSailing, FromAPoleIsRefused) {
  for (const Sailing sailing : {Sailing::MercatorE, Sailing::MercatorS, Sailing::AccurateRhumb}) {
    for (void (*function)(SailingsInputs &) :
         {&CourseAndDistance, &DestinationRhumb, &SetAndDrift}) {
      for (const char *ns : {"N", "S"}) {
        RhumbSail r;
        r.in.sailing = sailing;
        function(r.in);
        Start(r.in, {"90", "", ns, "10", "", "W"});
        Second(r.in, {"80", "", ns, "20", "", "E"});
        r.in.course = "180", r.in.distance = "60", r.in.runHours = "2";
        r.out = Printout();
        const Calculated done = sailings::Calculate(r.in, r.s, r.out);
        EXPECT_EQ(done.refused, Input::StartLatitude) << ns;
        EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgRhumbFromPole}) << ns;
        EXPECT_TRUE(r.Lines().empty()) << ns;
      }
    }
  }
}

TEST(RhumbLineSailing, MercatorOntoAPole) {
  // The parts of a latitude by the published series, and a run's arrival latitude, worked here.
  auto parts = [](double lat, bool clarke) {
    const double s = std::sin(numtext::Rad(std::fabs(lat)));
    const double a = clarke ? 23.268932 : 23.0133633, b = clarke ? 0.0525 : 0.051353,
                 c = clarke ? 0.000213 : 0.000206;
    return 7915.704468 * std::log10(std::tan(numtext::Rad(45 + std::fabs(lat) / 2))) - a * s -
           b * std::pow(s, 3) - c * std::pow(s, 5);
  };
  auto m1Line = [](double m) {
    char text[80];
    std::snprintf(text, sizeof text, "%43sM1            %.1f", "", m);
    return std::string(text);
  };
  auto typed = [](long long tenths, long long loTenths) {
    char lm[16], lom[16];
    std::snprintf(lm, sizeof lm, "%lld.%lld", std::llabs(tenths) % 600 / 10,
                  std::llabs(tenths) % 10);
    std::snprintf(lom, sizeof lom, "%lld.%lld", std::llabs(loTenths) % 600 / 10,
                  std::llabs(loTenths) % 10);
    return Pos{std::to_string(std::llabs(tenths) / 600),   lm,  tenths < 0 ? "S" : "N",
               std::to_string(std::llabs(loTenths) / 600), lom, loTenths < 0 ? "E" : "W"};
  };
  wtest::Seeded g(9104);
  int meridian[2] = {}, wound[2] = {};
  for (int i = 0; i < 600; ++i) {
    // The first runs: 0°05.2' from the equator, 10°W, along the meridian 5,394.8 nm.
    const long long north = i % 2 ? -1 : 1;
    const long long l1 = i < 2 ? north * 52 : static_cast<long long>(g(72001)) - 36000;
    const long long lo1 = i < 2 ? 6000 : static_cast<long long>(g(216001)) - 108000;
    const Sailing sailing = i % 4 < 2 ? Sailing::MercatorE : Sailing::MercatorS;
    const bool clarke = sailing == Sailing::MercatorS;
    const Pos start = typed(l1, lo1);
    char what[96];
    std::snprintf(what, sizeof what, "%s %s%s %s %s%s", start.latDeg.c_str(), start.latMin.c_str(),
                  start.ns.c_str(), start.loDeg.c_str(), start.loMin.c_str(), start.ew.c_str());

    // Along the meridian: 90 degrees less the start's latitude, in tenths of a mile.
    RhumbSail r;
    r.in.sailing = sailing;
    DestinationRhumb(r.in);
    Start(r.in, start);
    r.in.course = north > 0 ? "0" : "180";
    const long long toPole = 54000 - north * l1;
    r.in.distance = std::to_string(toPole / 10) + "." + std::to_string(toPole % 10);
    if (i < 2) {
      ASSERT_EQ(r.in.distance, "5394.8");
    }
    r.Calculate();
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    ++meridian[north > 0];
    const std::vector<std::string> expected = {
        std::string(43, ' ') + "L2        90°00.0'" + (north > 0 ? "N" : "S"),
        std::string(43, ' ') + "Lo2" + std::string(57 - 44 - 3 - start.loDeg.size() - 1, ' ') +
            start.loDeg + "°" + (start.loMin.size() < 4 ? "0" : "") + start.loMin + "'" +
            (lo1 == 0 || std::llabs(lo1) == 108000 ? "" : start.ew),
        m1Line(parts(l1 / 600.0, clarke))};
    EXPECT_EQ(r.Lines(), expected) << what;
    EXPECT_NEAR(r.s.Line.destLon, lo1 / 600.0, 1e-9) << what;

    // Its point window: the start's meridian at every latitude on it, the pole's too.
    const sailings::Route route = PrintedRoute(r.in, r.s).value();
    for (const char *deg : {"45", "90"}) {
      const RhumbPointAnswer a = RhumbPoint(
          route, {deg, "", north > 0 ? Hemisphere::N : Hemisphere::S, "", "", Hemisphere::W});
      ASSERT_TRUE(a.longitude) << what << " " << deg;
      EXPECT_NEAR(*a.longitude, lo1 / 600.0, 1e-9) << what << " " << deg;
    }

    // Off the meridian, 60 degrees from it: onto the pole at twice that distance, winding round
    // it without end.
    RhumbSail w;
    w.in.sailing = i % 8 < 4 ? sailing : Sailing::AccurateRhumb;
    DestinationRhumb(w.in);
    Start(w.in, start);
    const char *courses[2][2] = {{"120", "240"}, {"60", "300"}};
    w.in.course = courses[north > 0][g(2)];
    w.in.distance = std::to_string(toPole * 2 / 10) + "." + std::to_string(toPole * 2 % 10);
    if (toPole * 2 > 108000) continue;  // beyond the box
    const double arrival =
        l1 / 600.0 + north * std::cos(numtext::Rad(60)) * (toPole * 2 / 10.0) / 60.0;
    ASSERT_NEAR(std::fabs(arrival), 90, 1e-9) << what;
    w.Calculate();
    EXPECT_EQ(w.out.Messages(), std::vector<std::string>{kMsgTooFar}) << what << " " << w.in.course;
    EXPECT_TRUE(w.Lines().empty()) << what;
    ++wound[north > 0];
  }
  for (int n : {0, 1}) {
    EXPECT_GT(meridian[n], 250) << n;
    EXPECT_GT(wound[n], 100) << n;
  }

  // A line off the meridian reaches a pole at no longitude: no point there, a line 2 degrees off
  // the meridian too, by Mercator and by the accurate rhumb line.
  for (const char *toLo : {"15", "10.1"}) {
    for (Sailing sailing : {Sailing::MercatorE, Sailing::MercatorS, Sailing::AccurateRhumb}) {
      for (bool south : {false, true}) {
        RhumbSail r;
        r.in.sailing = sailing;
        CourseAndDistance(r.in);
        Start(r.in, {"30", "", south ? "S" : "N", "10", "", "E"});
        Second(r.in, {"35", "", south ? "S" : "N", toLo, "", "E"});
        r.Calculate();
        ASSERT_TRUE(r.out.Messages().empty());
        const sailings::Route route = PrintedRoute(r.in, r.s).value();
        const RhumbPointAnswer a = RhumbPoint(
            route, {"90", "", south ? Hemisphere::S : Hemisphere::N, "", "", Hemisphere::W});
        const std::string what =
            std::string(toLo) + " " + std::to_string(int(sailing)) + " " + (south ? "S" : "N");
        EXPECT_FALSE(a.longitude) << what << " " << a.longitude.value_or(0);
        EXPECT_TRUE(a.noPointForLatitude) << what;
      }
    }
  }

  // Course and distance with an end on a pole (the window's boxes take none by Mercator): due
  // north or south, the start's parts and no M2 or m.
  for (bool south : {false, true}) {
    RhumbSail r;
    r.in.sailing = Sailing::MercatorE;
    CourseAndDistance(r.in);
    Start(r.in, {"80", "", south ? "S" : "N", "10", "", "W"});
    Second(r.in, {"90", "", south ? "S" : "N", "50", "", "W"});
    r.Calculate();
    ASSERT_TRUE(r.out.Messages().empty());
    char m1[80];
    std::snprintf(m1, sizeof m1, "%25sM1%24s%.1f", "", "", parts(80, false));
    const std::vector<std::string> expected = {
        std::string(25, ' ') + "Course" + std::string(20, ' ') +
            (south ? "180.00° True => 180° True" : "000.00° True => 000° True"),
        std::string(25, ' ') + "Distance" + std::string(18, ' ') + "600.0 nm", m1};
    EXPECT_EQ(r.Lines(), expected) << south;
  }
}

// Seeded ends and runs at each limit and a tenth of a minute either side, worked here in whole
// tenths of a minute: the sheet's half degree from the chosen mid-latitude (the start) and its
// degree between the ends, the arrival a degree from the start under a chosen mid-latitude, at a
// pole and at 85 degrees.
TEST(RhumbLineSailing, SeededLimitsInTenthsOfAMinute) {
  wtest::Seeded g(9102);
  auto pos = [](long long tenths, long long loTenths) {
    char lm[16], lom[16];
    std::snprintf(lm, sizeof lm, "%lld.%lld", std::llabs(tenths) % 600 / 10,
                  std::llabs(tenths) % 10);
    std::snprintf(lom, sizeof lom, "%lld.%lld", std::llabs(loTenths) % 600 / 10,
                  std::llabs(loTenths) % 10);
    return Pos{std::to_string(std::llabs(tenths) / 600),   lm,  tenths < 0 ? "S" : "N",
               std::to_string(std::llabs(loTenths) / 600), lom, loTenths < 0 ? "E" : "W"};
  };
  auto nm = [](long long tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  };
  int refused[5] = {}, accepted[5] = {};
  for (int i = 0; i < 5000; ++i) {
    const int kind = i % 5;
    const int step = g(3) - 1;  // a tenth inside, on, a tenth beyond
    RhumbSail r;
    const long long lo1 = static_cast<long long>(g(100000)) - 50000;
    bool refuse = step > 0;
    if (kind <= 2) {
      // A chosen mid-latitude (tens of minutes) and the start half a degree from it, or the
      // ends a degree apart in latitude or in longitude.
      const long long mid = (static_cast<long long>(g(721)) - 360) * 100;
      r.in.chosenMidLat = true;
      r.in.midLat = {std::to_string(std::llabs(mid) / 600),
                     std::to_string(std::llabs(mid) % 600 / 10),
                     mid < 0 ? Hemisphere::S : Hemisphere::N};
      const long long side = g(2) ? 1 : -1;
      if (kind == 0) {
        DestinationRhumb(r.in);
        Start(r.in, pos(mid + side * (300 + step), lo1));
        r.in.course = "90";
        r.in.distance = "10";
      } else {
        CourseAndDistance(r.in);
        const long long l1 = mid - side * 300;
        Start(r.in, pos(l1, lo1));
        if (kind == 1) {
          Second(r.in, pos(l1 + side * (600 + step), lo1 + 1));
        } else {
          Second(r.in, pos(mid, lo1 + side * (600 + step)));
        }
      }
    } else {
      // Due north or south onto a pole (Mercator or the accurate rhumb line), or onto 85
      // degrees by mid-latitude sailing, from a start within 60 degrees of the equator.
      DestinationRhumb(r.in);
      const long long l1 = static_cast<long long>(g(72001)) - 36000;
      const long long north = g(2) ? 1 : -1;
      r.in.sailing =
          kind == 3 ? (g(2) ? Sailing::AccurateRhumb : Sailing::MercatorE) : Sailing::MidLat;
      const long long limit = kind == 3 ? 54000 : 51000;
      Start(r.in, pos(l1, lo1));
      r.in.course = north > 0 ? "0" : "180";
      r.in.distance = nm(limit - north * l1 + step);
      if (kind == 4) refuse = step >= 0;
    }
    r.Calculate();
    const std::string what = std::to_string(kind) + " " + r.in.start.latDeg + " " +
                             r.in.start.latMin + " " + r.in.destination.latDeg + " " +
                             r.in.destination.latMin + " " + r.in.destination.lonDeg + " " +
                             r.in.destination.lonMin + " " + r.in.distance;
    EXPECT_EQ(!r.out.Messages().empty(), refuse) << what;
    refuse ? ++refused[kind] : ++accepted[kind];
    // On the pole exactly, or a tenth short of it.
    if (kind == 3 && step == 0) {
      EXPECT_EQ(std::fabs(r.s.Line.destLat), 90) << what;
    }
    if (kind == 3 && step < 0) {
      EXPECT_NEAR(std::fabs(r.s.Line.destLat), 90 - 0.1 / 60, 1E-9) << what;
    }
  }
  for (int k = 0; k < 5; ++k) {
    EXPECT_GT(refused[k], 200) << k;
    EXPECT_GT(accepted[k], 200) << k;
  }
}

}  // namespace

namespace {

// The set and the course made good print their whole degrees from the hundredths printed beside
// them, over seeded runs by every rhumb-line sailing.
TEST(SailingResultDisplays, SetAndCourseMadeGoodToTheHundredthAsPrinted) {
  auto courseOn = [](const std::vector<std::string> &lines, const std::string &caption) {
    for (const std::string &l : lines)
      if (l.size() > 25 && l.compare(25, caption.size(), caption) == 0) {
        const std::size_t at = l.find("° True => ");
        return at == std::string::npos ? std::string() : l.substr(at - 6);
      }
    return std::string();
  };
  auto consistent = [](const std::string &text, double worked) {
    const int hundredths = std::stoi(text.substr(0, 3)) * 100 + std::stoi(text.substr(4, 2));
    return text.substr(6) == "° True => " + text.substr(17, 3) + "° True" &&
           std::stoi(text.substr(17, 3)) == (hundredths + 50) / 100 &&
           hundredths == static_cast<int>(std::floor(worked * 100 + 0.5));
  };
  const Sailing sailings[] = {Sailing::MidLat, Sailing::MercatorE, Sailing::MercatorS,
                              Sailing::AccurateRhumb};
  wtest::Seeded g(9206);
  int halves = 0, checked = 0;
  auto pos = [&g](int spreadTenthsOfDegree, int baseLat, int baseLon) {
    const int l = baseLat + g(2 * spreadTenthsOfDegree + 1) - spreadTenthsOfDegree;
    const int lo = baseLon + g(2 * spreadTenthsOfDegree + 1) - spreadTenthsOfDegree;
    const int tl = std::abs(l), tlo = std::abs(lo);
    return Pos{std::to_string(tl / 600),
               std::to_string(tl % 600 / 10) + "." + std::to_string(tl % 10),
               l < 0 ? "S" : "N",
               std::to_string(tlo / 600),
               std::to_string(tlo % 600 / 10) + "." + std::to_string(tlo % 10),
               lo < 0 ? "E" : "W"};
  };
  for (int i = 0; i < 4000; ++i) {
    RhumbSail r;
    SetAndDrift(r.in);
    r.in.sailing = sailings[i % 4];
    // Positions in tenths of a minute, a few tens of miles apart, anywhere short of the poles.
    const int lat = g(90001) - 45000, lon = g(216000) - 107999;
    Start(r.in, pos(300, lat, lon));
    Second(r.in, pos(300, lat, lon));
    r.in.driftFromPriorFix = true;
    const Pos prior = pos(300, lat, lon);
    r.in.priorFix.latDeg = prior.latDeg, r.in.priorFix.latMin = prior.latMin;
    r.in.priorFix.latSide = prior.ns == "S" ? Hemisphere::S : Hemisphere::N;
    r.in.priorFix.lonDeg = prior.loDeg, r.in.priorFix.lonMin = prior.loMin;
    r.in.priorFix.lonSide = prior.ew == "E" ? Hemisphere::E : Hemisphere::W;
    r.in.clockStart = "0800", r.in.clockEnd = "1000";
    r.Calculate();
    const auto lines = r.Lines();
    const std::string set = courseOn(lines, "Set"), cmg = courseOn(lines, "Course Made Good");
    if (!set.empty()) {
      EXPECT_TRUE(consistent(set, r.s.Line.course)) << set << " " << r.s.Line.course;
      halves += set.substr(4, 2) == "50";
      ++checked;
    }
    if (!cmg.empty() && r.s.FixLeg) {
      EXPECT_TRUE(consistent(cmg, r.s.FixLeg->course)) << cmg << " " << r.s.FixLeg->course;
      halves += cmg.substr(4, 2) == "50";
      ++checked;
    }
  }
  EXPECT_GT(checked, 6000);
  EXPECT_GT(halves, 20);
}

}  // namespace
