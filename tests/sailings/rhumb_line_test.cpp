// Rhumb-line sailing: meridional parts, course and distance, destination, set and drift and the
// drift angle, by every rhumb-line sailing, with the worked values of the course.
#include <gtest/gtest.h>

#include <cmath>

#include "numtext/angles.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"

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
  EXPECT_TRUE(std::isfinite(MeridionalPart(90, true)));
}

TEST(MeridionalParts, DifferenceAcrossTheEquatorIsTheSum) {
  SailingsInputs in;
  in.sailing = Sailing::MercatorS;
  SailingsState s;
  const double m10 = MeridionalPart(10, true), m20 = MeridionalPart(20, true);
  s.L1 = 10, s.L2 = 20;
  MeridionalParts(in, s);
  EXPECT_DOUBLE_EQ(s.MeridDiff, m20 - m10);
  s.L1 = -10, s.L2 = -20;
  MeridionalParts(in, s);
  EXPECT_DOUBLE_EQ(s.MeridDiff, m20 - m10);
  s.L1 = 10, s.L2 = -20;
  MeridionalParts(in, s);
  EXPECT_DOUBLE_EQ(s.MeridDiff, m10 + m20);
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
      r.s.L1 = 0;
      LatLong(r.in, r.s, r.out);
      RhumbCourseDistance(r.in, r.s, r.out);
      const double expected = south ? c.course + 180 : c.course;
      EXPECT_NEAR(r.s.Course, expected, c.courseTol) << int(c.sailing) << south;
      EXPECT_NEAR(std::fabs(r.s.Distance), c.distance, 0.05) << int(c.sailing);
      // Southerly by mid-latitude or Mercator: a negative distance until it is shown.
      if (south && c.sailing != Sailing::AccurateRhumb) {
        EXPECT_LT(r.s.Distance, 0);
      } else {
        EXPECT_GT(r.s.Distance, 0);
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
      EXPECT_NEAR(r.s.Course, c.course, 1e-9) << int(sailing) << " to " << c.to.latDeg;
      double d = c.distance;
      if (sailing == Sailing::AccurateRhumb && c.course == 180) d = 60;  // never negative
      EXPECT_NEAR(r.s.Distance, d, 0.5) << int(sailing);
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
  EXPECT_DOUBLE_EQ(r.s.MeridDiff, 2 * MeridionalPart(40, true));
  EXPECT_EQ(r.s.Course, 180);
}

TEST(RhumbCourseDistance, SamePositionsStopWithTheMessage) {
  RhumbSail r;
  Start(r.in, {"40", "10", "N", "70", "", "W"});
  Second(r.in, {"40", "10", "N", "70", "", "W"});
  r.s.Course = 123;
  r.Calculate();
  EXPECT_TRUE(r.s.FlagSamePos);
  EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgSamePositions});
  EXPECT_EQ(r.s.Course, 123);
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
      EXPECT_TRUE(r.s.FlagSamePos) << static_cast<int>(sailing);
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
  EXPECT_NEAR(r.s.Course, 40.3, 1e-12);
  EXPECT_DOUBLE_EQ(r.s.Distance, 393.1);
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
      r.in.txtCourse = c.course;
      r.in.txtDist = "300";
      r.Calculate();
      EXPECT_TRUE(r.out.Messages().empty());
      EXPECT_NEAR(r.s.L2, c.l2, 5e-6) << c.course << " " << k;
      EXPECT_NEAR(r.s.Lo2, c.lo2[k], 5e-6) << c.course << " " << k;
    }
  }
}

TEST(RhumbLineSailing, DestinationPrintoutWithSpeedAndClockTimes) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorS;
  DestinationRhumb(r.in);
  Start(r.in, {"30", "", "N", "10", "", "W"});
  r.in.txtCourse = "45";
  r.in.txtSpeed = "12";
  r.in.txtTime1 = "0800";
  r.in.txtTime2 = "1530";
  r.Calculate();
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], std::string(43, ' ') + "L2     " + std::string(3, ' ') + "31°03.6'N");
  EXPECT_EQ(lines[1], std::string(43, ' ') + "Lo2    " + std::string(4, ' ') + "8°46.5'W");
  EXPECT_EQ(lines[2], std::string(43, ' ') + "Run Time  7h30m");
  EXPECT_EQ(lines[3], std::string(43, ' ') + "Distance   90.0 nm");
  EXPECT_EQ(lines[4].substr(43, 3), "M1 ");
  EXPECT_EQ(lines[6].substr(43, 2), "m ");
  EXPECT_EQ(r.s.ElapsedMin, 450);
  EXPECT_EQ(r.s.RunH, 7);
  EXPECT_EQ(r.s.RunM, 30);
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
      {"", "", "", "12", "", "", "", "0130", 18, 90},   // an empty Time1 is 0000
      {"100", "100", "", "6", "1", "", "", "", 6, 60},  // equal logs: speed and time
      {"", "", "", "", "", "", "", "", 0, 0},           // nothing: no run at all
  };
  for (const Case &c : cases) {
    RhumbSail r;
    DestinationRhumb(r.in);
    Start(r.in, {"30", "", "N", "10", "", "W"});
    r.in.txtCourse = "90";
    r.in.txtLog1 = c.log1, r.in.txtLog2 = c.log2, r.in.txtDist = c.dist, r.in.txtSpeed = c.speed;
    r.in.txtTimeh = c.h, r.in.txtTimem = c.m, r.in.txtTime1 = c.t1, r.in.txtTime2 = c.t2;
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty()) << c.log1 << c.dist << c.speed;
    EXPECT_NEAR(r.s.Distance, c.distance, 1e-9) << c.log1 << c.dist << c.speed;
    if (c.elapsed) {
      EXPECT_EQ(r.s.ElapsedMin, c.elapsed);
    }
    if (c.distance == 0) {
      EXPECT_DOUBLE_EQ(r.s.Lo2, r.s.Lo1);
      EXPECT_NEAR(r.s.L2, r.s.L1, 1e-12);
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
      {Sailing::MidLat, p30, "45", "", "", "", "1030", "0930", false, "", kMsgTimeOrder, false},
      {Sailing::MidLat, p30, "45", "", "100.0", "", "", "", false, "", kMsgLogOrder, false},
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
    r.in.txtCourse = c.course, r.in.txtDist = c.dist;
    r.in.txtLog1 = c.log1, r.in.txtLog2 = c.log2, r.in.txtTime1 = c.t1, r.in.txtTime2 = c.t2;
    r.in.chkML = c.chkML;
    r.in.txtMLDeg = c.ml;
    r.out.Print({Txt("earlier result")});
    sailings::Calculate(r.in, r.s, r.out);
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{c.message}) << c.message;
    EXPECT_EQ(r.Lines().empty(), c.cleared) << c.message;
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
    r.in.txtCourse = "0";
    r.in.txtDist = "120";
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty());
    EXPECT_NEAR(r.s.L2, 90, 1e-9);
    EXPECT_NEAR(r.s.Lo2, 10, 1e-9);
  }
  for (const char *dist : {"59.9", "60"}) {
    RhumbSail r;
    DestinationRhumb(r.in);
    Start(r.in, {"84", "", "N", "10", "", "W"});
    r.in.txtCourse = "0";
    r.in.txtDist = dist;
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
    r.in.txtCourse = c.course, r.in.txtDist = c.dist;
    r.Calculate();
    EXPECT_NEAR(r.s.Lo2, c.lo2, 1e-9);
  }
  RhumbSail r;
  DestinationRhumb(r.in);
  Start(r.in, {"80", "", "N", "0", "", "W"});
  r.in.txtCourse = "270";
  r.in.txtDist = "9000";
  r.Calculate();
  EXPECT_GE(r.s.Lo2, -180);
  EXPECT_LE(r.s.Lo2, 180);
  // An accurate rhumb line run exactly onto the south pole keeps the start's meridian.
  RhumbSail p;
  p.in.sailing = Sailing::AccurateRhumb;
  DestinationRhumb(p.in);
  Start(p.in, {"89", "30", "S", "20", "", "E"});
  p.in.txtCourse = "180";
  p.in.txtDist = "30";
  p.Calculate();
  EXPECT_TRUE(std::isfinite(p.s.Lo2));
  EXPECT_NEAR(p.s.Lo2, -20, 1e-9);
}

TEST(RhumbLineSailing, MercatorDueEastIsParallelSailing) {
  RhumbSail r;
  r.in.sailing = Sailing::MercatorE;
  DestinationRhumb(r.in);
  Start(r.in, {"60", "", "N", "10", "", "W"});
  r.in.txtCourse = "90";
  r.in.txtDist = "60";
  r.s.M1 = 1234.5;
  r.Calculate();
  EXPECT_NEAR(r.s.Lo2, 8, 1e-9);
  EXPECT_EQ(r.s.M1, 1234.5);  // no meridional parts for 090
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
  r.in.txtCourse = "45";
  r.in.txtDist = "40";
  r.in.chkML = true;
  r.in.txtMLDeg = "40";
  r.in.cboMLmin = "20";
  r.Calculate();
  EXPECT_TRUE(r.out.Messages().empty());
  EXPECT_DOUBLE_EQ(r.s.Lm, 40 + 20 / 60.0);
}

// Set and drift from the DR position to the fix, with a prior fix for the drift angle.
TEST(RhumbLineSailing, SetAndDriftWithPriorFix) {
  RhumbSail r;
  SetAndDrift(r.in);
  r.in.sailing = Sailing::MidLat;
  Start(r.in, {"31", "", "N", "40", "", "W"});     // DR
  Second(r.in, {"31", "", "N", "39", "50", "W"});  // fix
  r.in.chkDriftAngle = true;
  r.in.txtFix1LD = "30", r.in.txtFix1LoD = "40", r.in.cboFix1Lo = Hemisphere::W;
  r.in.txtTime1 = "0800", r.in.txtTime2 = "1000";
  r.Calculate();
  EXPECT_NEAR(r.s.CourseDR, 360, 1e-9);
  EXPECT_NEAR(r.s.CourseFix, 8.17, 0.005);
  EXPECT_TRUE(r.s.FlagDriftFold);
  EXPECT_EQ(r.s.DriftAng, 8);
  EXPECT_EQ(r.s.L1, 30);  // the prior fix leg leaves the prior fix here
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
    s.PriorFixL = 0, s.PriorFixLo = 0;
    auto along = [&](double course, double &l, double &lo) {
      const double k = numtext::kPi / 180;
      l = 0.1 * std::cos(course * k);
      lo = -0.1 * std::sin(course * k) / std::cos(l * k / 2);
    };
    along(c.toDR, s.L1, s.Lo1);
    along(c.toFix, s.L2, s.Lo2);
    DriftAngle(s);
    EXPECT_EQ(s.DriftAng, c.angle) << c.toDR << " " << c.toFix;
    EXPECT_EQ(s.FlagDriftFold, c.fold) << c.toDR << " " << c.toFix;
    SailingsInputs in;
    SetAndDrift(in);
    in.chkDriftAngle = true;
    Printout out;
    DisplaySD(in, s, out);
    const auto lines = RenderLines(out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[2].find(c.side), std::string::npos) << lines[2];
  }
}

TEST(DriftAngle, EqualCoursesNameNoSide) {
  SailingsState s;
  s.PriorFixL = 30, s.PriorFixLo = 40;
  s.L1 = 31, s.Lo1 = 40, s.L2 = 32, s.Lo2 = 40;
  DriftAngle(s);
  EXPECT_EQ(s.DriftAng, 0);
  SailingsInputs in;
  in.chkDriftAngle = true;
  in.txtTimeh = "1";
  s.ElapsedMin = 0;
  Printout out;
  DisplaySD(in, s, out);
  DisplayCMGSMG(in, s, out);
  const auto lines = RenderLines(out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(25), "Drift Angle" + std::string(15, ' ') + "0°");
  EXPECT_EQ(lines[3].substr(25, 22), "Distance between fixes");
}

// The chosen mid-latitude for a plot on a small-area plotting sheet.
TEST(LatLong, ReadsPositionsAndRefusesTheChosenMidLatitude) {
  RhumbSail r;
  LatLong(r.in, r.s, r.out);
  EXPECT_EQ(r.s.L1, 0);
  EXPECT_EQ(r.s.Lo2, 0);
  Start(r.in, {"33", "59.9", "S", "180", "", "E"});
  r.in.txtFix1LD = "2", r.in.txtFix1LoD = "2", r.in.txtFix1LoM = "30.0";
  r.in.cboFix1Lo = Hemisphere::E;
  LatLong(r.in, r.s, r.out);
  EXPECT_DOUBLE_EQ(r.s.L1, -(33 + 59.9 / 60));
  EXPECT_EQ(r.s.Lo1, -180);
  EXPECT_EQ(r.s.PriorFixLo, -2.5);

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
    k.in.chkML = true;
    if (c.destination) DestinationRhumb(k.in);
    Start(k.in, c.a);
    Second(k.in, c.b);
    k.in.txtMLDeg = c.ml;
    k.in.cboMLmin = c.mlMin;
    k.out.Print({Txt("earlier")});
    LatLong(k.in, k.s, k.out);
    if (c.message) {
      EXPECT_EQ(k.out.Messages(), std::vector<std::string>{c.message});
      EXPECT_TRUE(k.s.FlagML);
      // Only the sheet test clears the results.
      EXPECT_EQ(k.Lines().empty(), std::string(c.message) == kMsgUnacceptableML);
    } else {
      EXPECT_TRUE(k.out.Messages().empty()) << c.ml << " " << c.mlMin;
      EXPECT_FALSE(k.s.FlagML);
    }
  }
  // Other sailings never look at the chosen mid-latitude.
  RhumbSail m;
  m.in.sailing = Sailing::MercatorS;
  m.in.chkML = true;
  m.s.LmSAPS = 12;
  Start(m.in, {"40", "", "N", "1", "", "W"});
  Second(m.in, {"45", "", "N", "1", "", "W"});
  LatLong(m.in, m.s, m.out);
  EXPECT_TRUE(m.out.Messages().empty());
  EXPECT_EQ(m.s.LmSAPS, 12);
}

}  // namespace
