// The manoeuvring-board calculations: the worked examples and the edge cases of each problem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piloting/core/maneuvering_board.h"

using namespace piloting;

namespace {

std::vector<std::string> Texts(const MoBoardReport &r) {
  std::vector<std::string> t;
  for (const PrintedLine &l : r.lines) t.push_back(l.text);
  return t;
}

const std::string D = "\u00B0";

CpaTypeAInput TypeA(float t1, double r1, double b1, float t2, double r2, double b2, double c1 = 0,
                    double s1 = 0) {
  CpaTypeAInput in;
  in.T1 = t1, in.R1 = r1, in.B1 = b1, in.T2 = t2, in.R2 = r2, in.B2 = b2, in.C1 = c1, in.S1 = s1;
  return in;
}

}  // namespace

TEST(MoBoardDirections, QuadrantSplitAndDirectionFromComponents) {
  struct Q {
    double c, L;
    int e, n;
  };
  for (const Q &q : {Q{0, 0, 1, 1}, Q{45, 45, 1, 1}, Q{90, 90, 1, -1}, Q{135, 45, 1, -1},
                     Q{180, 0, -1, -1}, Q{225, 45, -1, -1}, Q{270, 90, -1, 1}, Q{330, 30, -1, 1}}) {
    const QuadrantSplitResult r = QuadrantSplit(q.c);
    EXPECT_DOUBLE_EQ(r.L, q.L) << q.c;
    EXPECT_EQ(r.east, q.e) << q.c;
    EXPECT_EQ(r.north, q.n) << q.c;
  }
  EXPECT_NEAR(DirectionFromComponents(1, 1), 45, 1e-12);
  EXPECT_NEAR(DirectionFromComponents(1, -1), 135, 1e-12);
  EXPECT_NEAR(DirectionFromComponents(-1, -1), 225, 1e-12);
  EXPECT_NEAR(DirectionFromComponents(-1, 1), 315, 1e-12);
  EXPECT_NEAR(DirectionFromComponents(0, 1), 0, 1e-12);
  EXPECT_NEAR(DirectionFromComponents(0, -1), 180, 1e-12);

  EXPECT_EQ(ClockBoxMinutes(""), 0.0f);
  EXPECT_EQ(ClockBoxMinutes("1430"), 870.0f);
  EXPECT_EQ(ClockBoxMinutes("0010"), 10.0f);
}

TEST(CpaTypeA, WorkedExample) {
  const MoBoardReport r = CpaTypeA(TypeA(870, 10, 30, 882, 7.5, 34, 0, 12));
  EXPECT_TRUE(r.ClosureFlag);
  ASSERT_EQ(r.lines.size(), 7u);
  EXPECT_EQ(r.lines[0].top, 5080);
  EXPECT_EQ(Texts(r), (std::vector<std::string>{
                          "CPA = 2.03 nm in 33.7 minutes", "Bearing at CPA = 108.3" + D,
                          "Time of CPA = 1516", "DRM = 198.3" + D, "SRM = 12.9 knots",
                          "Vessel 2 Course = 267.0" + D, "Vessel 2 Speed = 4.0 knots"}));
  // Without own ship's course and speed the contact's motion is the relative motion.
  const auto still = Texts(CpaTypeA(TypeA(870, 10, 30, 882, 7.5, 34)));
  EXPECT_EQ(still[5], "Vessel 2 Course = 198.3" + D);
  EXPECT_EQ(still[6], "Vessel 2 Speed = 12.9 knots");
  // A course given without a speed changes nothing.
  EXPECT_EQ(Texts(CpaTypeA(TypeA(870, 10, 30, 882, 7.5, 34, 140, 0))), still);
}

TEST(CpaTypeA, NoFurtherClosureKeepsTheMotionLines) {
  const MoBoardReport r = CpaTypeA(TypeA(600, 5, 30, 612, 6, 40));
  EXPECT_FALSE(r.ClosureFlag);
  ASSERT_EQ(r.lines.size(), 5u);
  EXPECT_EQ(r.lines[0].top, 5080);
  EXPECT_EQ(r.lines[0].text, "No further closure between vessels.");
  EXPECT_EQ(r.lines[1].top, 5280);
  EXPECT_EQ(r.lines[1].text.substr(0, 6), "DRM = ");
  // Equal ranges count as no closure too.
  EXPECT_FALSE(CpaTypeA(TypeA(600, 5, 30, 612, 5, 40)).ClosureFlag);
  // Bearings exactly reciprocal: the contact passed through own ship's position.
  const MoBoardReport through = CpaTypeA(TypeA(600, 4, 45, 612, 6, 225));
  EXPECT_TRUE(through.ClosureFlag);
  EXPECT_EQ(through.lines[0].text.substr(0, 10), "CPA = 0.00");
}

TEST(CpaTypeA, TimeOfCpaAcrossMidnight) {
  // Time1 2350, Time2 0010 on the next day: 20 minutes elapsed.
  const MoBoardReport r = CpaTypeA(TypeA(1430, 4, 0, 10 + 1440, 3, 0));
  ASSERT_TRUE(r.ClosureFlag);
  // Straight down the bearing at 3 knots: the CPA (0.00) 60 minutes after Time2, at 0110.
  EXPECT_EQ(r.lines[0].text, "CPA = 0.00 nm in 60.0 minutes");
  EXPECT_EQ(r.lines[2].text, "Time of CPA = 0110");
  EXPECT_EQ(r.lines[4].text, "SRM = 3.0 knots");
}

TEST(CpaTypeA, CpaAlreadyPassedCountsBackFromTime2) {
  // The contact crosses ahead from west to east at 10 knots relative, 2 nm north: seen at 1200
  // at (-3, 2) and at 1230 at (2, 2); the CPA, due north at 2 nm, lay 12 minutes back.
  const MoBoardReport r =
      CpaTypeA(TypeA(720, 3.605551275463989, 303.69006752597977, 750, 2.8284271247461903, 45));
  ASSERT_TRUE(r.ClosureFlag);
  EXPECT_EQ(r.lines[0].text, "CPA = 2.00 nm in -12.0 minutes");
  EXPECT_EQ(r.lines[2].text, "Time of CPA = 1218");
  EXPECT_EQ(r.lines[3].text, "DRM = 090.0" + D);
  EXPECT_EQ(r.lines[4].text, "SRM = 10.0 knots");
}

TEST(CpaTypeA, IdenticalObservationsGiveNoMotion) {
  const MoBoardReport r = CpaTypeA(TypeA(600, 5, 30, 630, 5, 30, 90, 10));
  EXPECT_FALSE(r.ClosureFlag);
  EXPECT_EQ(Texts(r),
            (std::vector<std::string>{"No further closure between vessels.", "DRM = 000.0" + D,
                                      "SRM = 0.0 knots", "Vessel 2 Course = 090.0" + D,
                                      "Vessel 2 Speed = 10.0 knots"}));
}

TEST(CpaTypeA, RelativeMovementDueEastOrWest) {
  // Contact 5 nm north moving east relative: DRM 090.0, CPA 5.00 on 000.0 in ...
  const MoBoardReport r = CpaTypeA(TypeA(600, 5.385164807134504, 338.19859051364818, 612,
                                         5.0990195135927845, 348.69006752597977));
  ASSERT_TRUE(r.ClosureFlag);
  EXPECT_EQ(r.lines[0].text, "CPA = 5.00 nm in 12.0 minutes");
  EXPECT_EQ(r.lines[3].text, "DRM = 090.0" + D);
  EXPECT_EQ(r.lines[4].text, "SRM = 5.0 knots");
}

TEST(CpaTypeB, WorkedExampleAndEdges) {
  CpaTypeBInput in{0, 10, 270, 15, 45, 8};
  MoBoardReport r = CpaTypeB(in);
  EXPECT_TRUE(r.ClosureFlag);
  EXPECT_EQ(Texts(r),
            (std::vector<std::string>{"CPA = 1.57 nm in 26.1 minutes", "Bearing at CPA = 326.3" + D,
                                      "DRM = 236.3" + D, "SRM = 18.0 knots"}));

  // Same course and speed: no closure, no relative motion.
  r = CpaTypeB({90, 12, 90, 12, 45, 8});
  EXPECT_FALSE(r.ClosureFlag);
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"No further closure between vessels.",
                                                "DRM = 000.0" + D, "SRM = 0.0 knots"}));
  EXPECT_EQ(r.lines[1].top, 5280);

  // The contact stopped: the DRM is the reciprocal of own course, the SRM own speed.
  struct Stopped {
    double c1;
    const char *drm;
  };
  for (const Stopped &s :
       {Stopped{140, "DRM = 320.0"}, Stopped{340, "DRM = 160.0"}, Stopped{20, "DRM = 200.0"}}) {
    const auto t = Texts(CpaTypeB({s.c1, 10, 0, 0, 0, 0}));
    EXPECT_EQ(t[0], "No further closure between vessels.");  // range empty: P = 0
    EXPECT_EQ(t[1], std::string(s.drm) + D) << s.c1;
    EXPECT_EQ(t[2], "SRM = 10.0 knots");
  }

  // A relative movement a hair west of north prints 360.0.
  const auto north = Texts(CpaTypeB({0, 0, 359.96, 10, 180, 5}));
  EXPECT_EQ(north[2], "DRM = 360.0" + D);
}

TEST(Intercept, WorkedExampleAndMirror) {
  EXPECT_EQ(Texts(InterceptCourse({15, 150, 20, 0, 10})),
            (std::vector<std::string>{
                "Course to intercept   041.8" + D, "Time to intercept       0 h 21 m 3 s",
                "Distance to intercept 5.3 nm", "", "Course to intercept   138.2" + D,
                "Time to intercept       1 h 37 m 43 s", "Distance to intercept 24.4 nm"}));
  const MoBoardReport mirror = InterceptCourse({15, 210, 20, 0, 10});
  EXPECT_EQ(mirror.lines[0].top, 5040);
  EXPECT_EQ(mirror.lines[0].text, "Course to intercept   318.2" + D);
  EXPECT_EQ(mirror.lines[4].text, "Course to intercept   221.8" + D);
  EXPECT_EQ(mirror.lines[5].text, "Time to intercept       1 h 37 m 43 s");
}

TEST(Intercept, OneNoneAndTheLimits) {
  // Contact stopped: the bearing itself, R / S1; the reciprocal is never reached.
  EXPECT_EQ(Texts(InterceptCourse({12, 0, 0, 60, 6})),
            (std::vector<std::string>{"Course to intercept   060.0" + D,
                                      "Time to intercept       0 h 30 m 0 s",
                                      "Distance to intercept 6 nm"}));
  // Slower contact: one solution.
  EXPECT_EQ(InterceptCourse({15, 90, 5, 0, 10}).lines.size(), 3u);
  // Faster contact crossing steeply: impossible.
  const auto none = {std::string("Interception not possible.")};
  EXPECT_EQ(Texts(InterceptCourse({10, 90, 20, 0, 10})), std::vector<std::string>(none));
  // Dead ahead and running away faster.
  EXPECT_EQ(Texts(InterceptCourse({10, 0, 15, 0, 10})), std::vector<std::string>(none));
  // No speed of own: nothing reaches the contact.
  EXPECT_EQ(Texts(InterceptCourse({0, 90, 5, 0, 10})), std::vector<std::string>(none));
  EXPECT_EQ(InterceptCourse({0, 90, 5, 0, 10}).lines[0].top, 5040);
  // A first course of exactly 360: bearing 350 and A = 10 degrees.
  EXPECT_EQ(Texts(InterceptCourse({10, 80, 10 * 0.17364817766693033, 350, 5}))[0],
            "Course to intercept   360.0" + D);
  // A tangent course (|x| = 1): both solutions coincide, one is printed.
  const MoBoardReport tangent = InterceptCourse({10, 135, 14.142135623730951, 0, 10});
  EXPECT_EQ(Texts(tangent), (std::vector<std::string>{"Course to intercept   090.0" + D,
                                                      "Time to intercept       1 h 0 m 0 s",
                                                      "Distance to intercept 10 nm"}));
  // Parallel at equal speed, tangent but never closing.
  EXPECT_EQ(Texts(InterceptCourse({10, 90, 10, 0, 10})), std::vector<std::string>(none));
}

TEST(Intercept, ContactDueEastOrWest) {
  // Contact 10 nm due east (or west) on 000 at 6 knots, own speed 10: 1 h 15 m, 12.5 nm.
  for (double b : {90.0, 270.0}) {
    const auto t = Texts(InterceptCourse({10, 0, 6, b, 10}));
    ASSERT_EQ(t.size(), 3u) << b;
    EXPECT_EQ(t[0], "Course to intercept   " + std::string(b == 90 ? "053.1" : "306.9") + D);
    EXPECT_EQ(t[1], "Time to intercept       1 h 15 m 0 s");
    EXPECT_EQ(t[2], "Distance to intercept 12.5 nm");
  }
}

TEST(Intercept, SecondsCarryIntoMinutesAndHours) {
  // Stopped contact at 10 nm, own speed chosen so that the time is 0.99999 h: 59 m 59.96 s.
  const auto t = Texts(InterceptCourse({10 / 0.99999, 0, 0, 0, 10}));
  EXPECT_EQ(t[1], "Time to intercept       1 h 0 m 0 s");
}

TEST(Wind, TrueWind) {
  struct W {
    double c, s, w, dw;
    const char *line;
  };
  const W cases[] = {
      {0, 10, 20, 45, "True wind from 073.7\u00B0 at 14.7 knots"},
      // The same wind with the vessel on 090: the answer turns with the course.
      {90, 10, 20, 45, "True wind from 163.7\u00B0 at 14.7 knots"},
  };
  for (const W &w : cases) {
    if (!w.line) continue;
    EXPECT_EQ(Texts(TrueWind({w.c, w.s, w.w, w.dw}))[0], w.line) << w.dw;
  }
  EXPECT_EQ(Texts(TrueWind({100, 8, 15, -50})), Texts(TrueWind({100, 8, 15, 310})));
  EXPECT_EQ(TrueWind({0, 10, 20, 45}).lines[0].top, 5080);
}

TEST(Wind, ApparentWind) {
  struct W {
    double c, s, w, dw;
    const char *line;
  };
  const W cases[] = {
      {0, 10, 15, 90, "Apparent wind from 056.3\u00B0 relative at 18.0 knots"},
      {90, 8, 10, 40, "Apparent wind from 332.0\u00B0 relative at 16.3 knots"},
      // Dead ahead: x = 1 lowered, W + S.
      {30, 10, 15, 30, "Apparent wind from 000.0\u00B0 relative at 25.0 knots"},
      // Dead astern, weaker than own speed: S - W from ahead.
      {0, 10, 4, 180, "Apparent wind from 000.0\u00B0 relative at 6.0 knots"},
      // Dead astern at own speed: calm.
      {0, 10, 10, 180, "Apparent wind from 090.0\u00B0 relative at 0.0 knots"},
      // Dead astern and stronger: from astern.
      {0, 10, 15, 180, "Apparent wind from 180.0\u00B0 relative at 5.0 knots"},
      // A true direction below -360 plus the course.
      {100, 10, 15, -300, nullptr},
  };
  for (const W &w : cases) {
    if (!w.line) continue;
    EXPECT_EQ(Texts(ApparentWind({w.c, w.s, w.w, w.dw}))[0], w.line) << w.c << " " << w.dw;
  }
  EXPECT_EQ(Texts(ApparentWind({100, 10, 15, -300})), Texts(ApparentWind({100, 10, 15, 60})));
}
