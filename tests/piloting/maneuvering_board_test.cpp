// The manoeuvring-board calculations: the worked examples and the edge cases of each problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "piloting/core/maneuvering_board.h"
#include "support/seeded.h"

using namespace piloting;

namespace {

std::vector<std::string> Texts(const MoBoardReport &r) {
  std::vector<std::string> t;
  for (const PrintedLine &l : r.lines) t.push_back(l.text);
  return t;
}

const std::string kBoardDeg = "\u00B0";
const double kPiTest = 3.14159265358979323846;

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
                          "CPA = 2.03 nm in 33.7 minutes", "Bearing at CPA = 108.3" + kBoardDeg,
                          "Time of CPA = 1516", "DRM = 198.3" + kBoardDeg, "SRM = 12.9 knots",
                          "Vessel 2 Course = 267.0" + kBoardDeg, "Vessel 2 Speed = 4.0 knots"}));
  // Without own ship's course and speed the contact's motion is the relative motion.
  const auto still = Texts(CpaTypeA(TypeA(870, 10, 30, 882, 7.5, 34)));
  EXPECT_EQ(still[5], "Vessel 2 Course = 198.3" + kBoardDeg);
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
  EXPECT_EQ(r.lines[0].text, "CPA = 2.00 nm passed 12.0 minutes before Time2");
  EXPECT_EQ(r.lines[2].text, "Time of CPA = 1218");
  EXPECT_EQ(r.lines[3].text, "DRM = 090.0" + kBoardDeg);
  EXPECT_EQ(r.lines[4].text, "SRM = 10.0 knots");
}

// A CPA that lay between the two observations is told as passed, with the minutes before
// Time2 and its clock time; one still ahead, or just at Time2, keeps "in".
TEST(CpaTypeA, APassedCpaIsToldAsPassed) {
  struct Case {
    CpaTypeAInput in;
    const char *cpa, *time;
  };
  const Case cases[] = {
      {TypeA(964, 9.9, 87.1, 977, 9.3, 47.6, 255.6, 10.4),
       "CPA = 8.99 nm passed 4.7 minutes before Time2", "Time of CPA = 1612"},
      // Seen at (-3, 2) at 1200 and (0.01, 2) at 1218 (10 knots east): the CPA 0.06 minutes back.
      {TypeA(720, 3.605551275463989, 303.69006752597977, 738, 2.000024999843752,
             0.2864765102770745),
       "CPA = 2.00 nm passed 0.1 minutes before Time2", "Time of CPA = 1218"},
      // (0.004, 2) at 1218: 0.024 minutes back, which prints as no time at all.
      {TypeA(720, 3.605551275463989, 303.69006752597977, 738, 2.000003999996, 0.11459140623778596),
       "CPA = 2.00 nm in 0.0 minutes", "Time of CPA = 1218"},
      // (-0.5, 2) at 1215: still 3 minutes ahead.
      {TypeA(720, 3.605551275463989, 303.69006752597977, 735, 2.0615528128088303,
             345.96375653207355),
       "CPA = 2.00 nm in 3.0 minutes", "Time of CPA = 1218"},
  };
  for (const Case &c : cases) {
    const auto t = Texts(CpaTypeA(c.in));
    ASSERT_EQ(t.size(), 7u) << c.cpa;
    EXPECT_EQ(t[0], c.cpa);
    EXPECT_EQ(t[2], c.time) << c.cpa;
  }
}

// Relative tracks at random against the plain vector solution: the CPA lies where the relative
// position is square to the relative velocity. Whether the CPA is still ahead of Time2 or
// already passed, the line says so with the magnitude of the time, and the clock time agrees.
TEST(CpaTypeA, RandomTracksAgreeWithTheVectorSolution) {
  wtest::Seeded gen(20250801);
  const double rad = kPiTest / 180;
  int passed = 0, ahead = 0;
  for (int i = 0; i < 1000; ++i) {
    const double T1 = gen(1440), dt = 1 + gen(60);
    const double r0 = gen(1.0, 20.0), b0 = gen(0.0, 360.0);
    const double v = gen(1.0, 30.0), dir = gen(0.0, 360.0);
    const double x1 = r0 * std::sin(b0 * rad), y1 = r0 * std::cos(b0 * rad);
    const double vx = v * std::sin(dir * rad) / 60, vy = v * std::cos(dir * rad) / 60;  // nm/min
    const double x2 = x1 + vx * dt, y2 = y1 + vy * dt;
    const auto bearing = [&](double x, double y) {
      const double b = std::atan2(x, y) / rad;
      return b < 0 ? b + 360 : b;
    };
    const CpaTypeAInput in = TypeA(static_cast<float>(T1), r0, b0, static_cast<float>(T1 + dt),
                                   std::hypot(x2, y2), bearing(x2, y2));
    const MoBoardReport r = CpaTypeA(in);
    // Exact: minutes from Time2 to the CPA and its range.
    const double tc = -(x2 * vx + y2 * vy) / (vx * vx + vy * vy);
    const double cpa = std::hypot(x2 + vx * tc, y2 + vy * tc);
    if (in.R1 <= in.R2) {
      EXPECT_FALSE(r.ClosureFlag) << i;
      continue;
    }
    ASSERT_TRUE(r.ClosureFlag) << i;
    const std::string &line = r.lines[0].text;
    double range = 0, minutes = 0;
    char word[16] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "CPA = %lf nm %15s %lf minutes", &range, word, &minutes), 3)
        << line;
    EXPECT_NEAR(range, cpa, 0.005 + 1e-9) << i << " " << line;
    EXPECT_GE(minutes, 0) << line;
    if (std::fabs(tc) > 0.051) {
      EXPECT_EQ(std::string(word), tc > 0 ? "in" : "passed") << i << " " << line;
      EXPECT_NEAR(minutes, std::fabs(tc), 0.05 + 1e-4) << i << " " << line;
      (tc > 0 ? ahead : passed) += 1;
    }
    if (tc < 0) {
      EXPECT_NE(line.find(" before Time2"), std::string::npos) << line;
    }
    // The clock time of the CPA, to the minute, within the day.
    int hhmm = 0;
    ASSERT_EQ(std::sscanf(r.lines[2].text.c_str(), "Time of CPA = %d", &hhmm), 1);
    const double clock = std::fmod(T1 + dt + tc, 1440);
    const double shown = hhmm / 100 * 60 + hhmm % 100;
    const double off = std::fabs(std::remainder(shown - clock, 1440));
    EXPECT_LE(off, 0.5 + 1e-3) << i << " " << r.lines[2].text;
  }
  EXPECT_GT(passed, 50);
  EXPECT_GT(ahead, 50);
}

TEST(CpaTypeA, IdenticalObservationsGiveNoMotion) {
  const MoBoardReport r = CpaTypeA(TypeA(600, 5, 30, 630, 5, 30, 90, 10));
  EXPECT_FALSE(r.ClosureFlag);
  EXPECT_EQ(Texts(r),
            (std::vector<std::string>{
                "No further closure between vessels.", "DRM = 000.0" + kBoardDeg, "SRM = 0.0 knots",
                "Vessel 2 Course = 090.0" + kBoardDeg, "Vessel 2 Speed = 10.0 knots"}));
}

TEST(CpaTypeA, RelativeMovementDueEastOrWest) {
  // Contact 5 nm north moving east relative: DRM 090.0, CPA 5.00 on 000.0 in ...
  const MoBoardReport r = CpaTypeA(TypeA(600, 5.385164807134504, 338.19859051364818, 612,
                                         5.0990195135927845, 348.69006752597977));
  ASSERT_TRUE(r.ClosureFlag);
  EXPECT_EQ(r.lines[0].text, "CPA = 5.00 nm in 12.0 minutes");
  EXPECT_EQ(r.lines[3].text, "DRM = 090.0" + kBoardDeg);
  EXPECT_EQ(r.lines[4].text, "SRM = 5.0 knots");
}

TEST(CpaTypeB, WorkedExampleAndEdges) {
  CpaTypeBInput in{0, 10, 270, 15, 45, 8};
  MoBoardReport r = CpaTypeB(in);
  EXPECT_TRUE(r.ClosureFlag);
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"CPA = 1.57 nm in 26.1 minutes",
                                                "Bearing at CPA = 326.3" + kBoardDeg,
                                                "DRM = 236.3" + kBoardDeg, "SRM = 18.0 knots"}));

  // Same course and speed: no closure, no relative motion.
  r = CpaTypeB({90, 12, 90, 12, 45, 8});
  EXPECT_FALSE(r.ClosureFlag);
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"No further closure between vessels.",
                                                "DRM = 000.0" + kBoardDeg, "SRM = 0.0 knots"}));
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
    EXPECT_EQ(t[1], std::string(s.drm) + kBoardDeg) << s.c1;
    EXPECT_EQ(t[2], "SRM = 10.0 knots");
  }

  // A relative movement a hair west of north rounds up to north: 000.0.
  const auto north = Texts(CpaTypeB({0, 0, 359.96, 10, 180, 5}));
  EXPECT_EQ(north[2], "DRM = 000.0" + kBoardDeg);
}

// Every direction the board prints rounds before it wraps: one that rounds up to 360.0 is
// north, 000.0.
TEST(MoBoardDirections, NorthPrintsAs000) {
  // Type A: the contact dead ahead draws away 0.04 degrees west of north, own ship stopped.
  const double d = 2, west = 0.04 * kPiTest / 180;
  const double x2 = -d * std::sin(west), y2 = 10 + d * std::cos(west);
  const auto a = Texts(CpaTypeA(
      TypeA(600, 10, 0, 612, std::hypot(x2, y2), 360 + std::atan2(x2, y2) * 180 / kPiTest)));
  EXPECT_EQ(a[1], "DRM = 000.0" + kBoardDeg);
  EXPECT_EQ(a[3], "Vessel 2 Course = 000.0" + kBoardDeg);
  // The winds: the apparent wind 0.04 degrees off the bow to port with own ship stopped is the
  // true wind from 359.96; the true wind from 359.96 is felt from 359.96 relative.
  EXPECT_EQ(Texts(TrueWind({0, 0, 10, 359.96}))[0],
            "True wind from 000.0" + kBoardDeg + " at 10.0 knots");
  EXPECT_EQ(Texts(ApparentWind({0, 0, 10, 359.96}))[0],
            "Apparent wind from 000.0" + kBoardDeg + " relative at 10.0 knots");

  // Type B, a seeded spread: the CPA placed at a bearing within a tenth of north, east or west
  // (so that it or the relative movement, square to it, lies at the wrap), or anywhere; the
  // contact's course and speed and its bearing and range now worked back from it. The bearing at
  // CPA and the DRM print as the placed directions rounded to tenths, north as 000.0.
  wtest::Seeded g(10108);
  auto tenths = [](double deg) {
    deg = std::fmod(deg + 720, 360);
    char text[16];
    std::snprintf(text, sizeof text, "%05.1f", std::fmod(std::floor(deg * 10 + 0.5) / 10, 360));
    return std::string(text);
  };
  auto nearHalf = [](double deg) {
    const double t = std::fmod(deg + 720, 360) * 10;
    return std::fabs(t - std::floor(t) - 0.5) < 1e-6;
  };
  int northward = 0;
  for (int i = 0; i < 3000; ++i) {
    static const double kAt[] = {0, 90, 270};
    const int at = i % 3 == 2 ? -1 : g(3);
    const double beta = at < 0 ? g(0.0, 360.0) : kAt[at] + g(-0.1, 0.1);
    const double drm = beta + (g(2) ? 90 : -90);
    const double cpa = g(0.5, 5.5), srm = g(1.0, 20.0), hours = g(0.2, 2.2);
    const double c1 = g(0.0, 360.0), s1 = g(0.0, 20.0);
    const double r = kPiTest / 180;
    const double ve = srm * std::sin(drm * r), vn = srm * std::cos(drm * r);
    const double pe = cpa * std::sin(beta * r) - ve * hours;
    const double pn = cpa * std::cos(beta * r) - vn * hours;
    const double ce = ve + s1 * std::sin(c1 * r), cn = vn + s1 * std::cos(c1 * r);
    CpaTypeBInput in;
    in.C1 = c1, in.S1 = s1;
    in.C2 = std::fmod(std::atan2(ce, cn) / r + 360, 360), in.S2 = std::hypot(ce, cn);
    in.B = std::fmod(std::atan2(pe, pn) / r + 360, 360), in.R = std::hypot(pe, pn);
    if (nearHalf(beta) || nearHalf(drm)) continue;
    const auto t = Texts(CpaTypeB(in));
    SCOPED_TRACE(std::to_string(i) + ": CPA at " + std::to_string(beta) + ", DRM " +
                 std::to_string(drm));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1], "Bearing at CPA = " + tenths(beta) + kBoardDeg);
    EXPECT_EQ(t[2], "DRM = " + tenths(drm) + kBoardDeg);
    northward += tenths(beta) == "000.0" || tenths(drm) == "000.0";
  }
  EXPECT_GT(northward, 200);
}

TEST(Intercept, WorkedExampleAndMirror) {
  EXPECT_EQ(Texts(InterceptCourse({15, 150, 20, 0, 10})),
            (std::vector<std::string>{
                "Course to intercept   041.8" + kBoardDeg, "Time to intercept       0 h 21 m 3 s",
                "Distance to intercept 5.3 nm", "", "Course to intercept   138.2" + kBoardDeg,
                "Time to intercept       1 h 37 m 43 s", "Distance to intercept 24.4 nm"}));
  const MoBoardReport mirror = InterceptCourse({15, 210, 20, 0, 10});
  EXPECT_EQ(mirror.lines[0].top, 5040);
  EXPECT_EQ(mirror.lines[0].text, "Course to intercept   318.2" + kBoardDeg);
  EXPECT_EQ(mirror.lines[4].text, "Course to intercept   221.8" + kBoardDeg);
  EXPECT_EQ(mirror.lines[5].text, "Time to intercept       1 h 37 m 43 s");
}

TEST(Intercept, OneNoneAndTheLimits) {
  // Contact stopped: the bearing itself, R / S1; the reciprocal is never reached.
  EXPECT_EQ(Texts(InterceptCourse({12, 0, 0, 60, 6})),
            (std::vector<std::string>{"Course to intercept   060.0" + kBoardDeg,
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
  // A first course of exactly 360, bearing 350 and A = 10 degrees: north, 000.0.
  EXPECT_EQ(Texts(InterceptCourse({10, 80, 10 * 0.17364817766693033, 350, 5}))[0],
            "Course to intercept   000.0" + kBoardDeg);
  // A tangent course (|x| = 1): both solutions coincide, one is printed.
  const MoBoardReport tangent = InterceptCourse({10, 135, 14.142135623730951, 0, 10});
  EXPECT_EQ(Texts(tangent), (std::vector<std::string>{"Course to intercept   090.0" + kBoardDeg,
                                                      "Time to intercept       1 h 0 m 0 s",
                                                      "Distance to intercept 10 nm"}));
  // Parallel at equal speed, tangent but never closing.
  EXPECT_EQ(Texts(InterceptCourse({10, 90, 10, 0, 10})), std::vector<std::string>(none));
}

namespace {

// A printed intercept solution read back: course (degrees), time (hours), distance (nm).
struct Solution {
  double course, hours, distance;
};

std::vector<Solution> Solutions(const MoBoardReport &r) {
  std::vector<Solution> out;
  for (size_t i = 0; i + 2 < r.lines.size(); i += 4) {
    Solution s{};
    double h = 0, m = 0, sec = 0;
    EXPECT_EQ(std::sscanf(r.lines[i].text.c_str(), "Course to intercept %lf", &s.course), 1);
    EXPECT_EQ(std::sscanf(r.lines[i + 1].text.c_str(), "Time to intercept %lf h %lf m %lf s", &h,
                          &m, &sec),
              3);
    EXPECT_EQ(std::sscanf(r.lines[i + 2].text.c_str(), "Distance to intercept %lf nm", &s.distance),
              1);
    EXPECT_LT(m, 60);
    EXPECT_LT(sec, 60);
    s.hours = h + m / 60 + sec / 3600;
    out.push_back(s);
  }
  return out;
}

// The meetings worked in the test from the figures as typed: courses and bearings in tenths of
// a degree, so the angle between the contact's course and the line of sight is exact. Own ship
// meets the contact at t where |R + V2 t| = S1 t; the course is the direction of that point.
struct Meeting {
  long double t, course;
};

std::vector<Meeting> ExactMeetings(double S1, int C2tenths, double S2, int Btenths, double R) {
  const long double pi = 3.141592653589793238462643383279503L;
  const int theta = ((C2tenths - Btenths) % 3600 + 3600) % 3600;
  const long double cosTheta = theta == 900 || theta == 2700 ? 0.0L : cosl(theta * pi / 1800);
  const long double u = S2 * cosTheta;  // the contact's speed along the line of sight, opening
  const long double a = (long double)S2 * S2 - (long double)S1 * S1, b = 2 * R * u, c = R * R;
  std::vector<long double> roots;
  if (a == 0) {
    if (b < 0) roots.push_back(-c / b);
  } else if (b * b - 4 * a * c >= 0) {
    const long double d = sqrtl(b * b - 4 * a * c);
    for (long double t : {(-b - d) / (2 * a), (-b + d) / (2 * a)})
      if (t > 0) roots.push_back(t);
    if (roots.size() == 2 && roots[0] > roots[1]) std::swap(roots[0], roots[1]);
  }
  std::vector<Meeting> out;
  const long double B = Btenths * pi / 1800, C2 = C2tenths * pi / 1800;
  for (long double t : roots) {
    const long double x = R * sinl(B) + S2 * sinl(C2) * t, y = R * cosl(B) + S2 * cosl(C2) * t;
    EXPECT_NEAR(static_cast<double>(hypotl(x, y) / (S1 * t)), 1, 1e-9);  // own ship gets there
    long double course = atan2l(x, y) * 180 / pi;
    if (course < 0) course += 360;
    out.push_back({t, course});
  }
  return out;
}

// Checks the window's intercept against the exact meetings: as many solutions, each course to
// its tenth, time to the second and distance to the tenth of a mile.
void CheckAgainstExact(double S1, int C2t, double S2, int Bt, double R, const std::string &what) {
  const MoBoardReport r = InterceptCourse({S1, C2t / 10.0, S2, Bt / 10.0, R});
  const std::vector<Meeting> exact = ExactMeetings(S1, C2t, S2, Bt, R);
  if (exact.empty()) {
    ASSERT_EQ(Texts(r), std::vector<std::string>{"Interception not possible."}) << what;
    return;
  }
  const std::vector<Solution> shown = Solutions(r);
  ASSERT_EQ(shown.size(), exact.size()) << what;
  for (size_t k = 0; k < exact.size(); ++k) {
    const double course = static_cast<double>(exact[k].course);
    const double t = static_cast<double>(exact[k].t);
    EXPECT_LE(std::fabs(std::remainder(shown[k].course - course, 360)), 0.05 + 1e-4)
        << what << " course " << course;
    EXPECT_NEAR(shown[k].hours, t, (0.5 + 1e-3) / 3600) << what << " hours " << t;
    EXPECT_NEAR(shown[k].distance, S1 * t, 0.05 + 1e-9 * S1 * t) << what << " distance";
  }
}

}  // namespace

// Equal speeds: the only course that matches the contact across the line of sight is its own
// course (never closing) or its mirror in the perpendicular to the line of sight, which meets
// the contact only while the contact closes.
TEST(Intercept, EqualSpeedsMeetOnlyAClosingContact) {
  const std::vector<std::string> none = {"Interception not possible."};
  struct Case {
    InterceptInput in;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The contact opens the range: not the millions of hours of a rounding residue.
      {{23.9, 341.1, 23.9, 20.4, 2.16}, none},
      {{10, 30, 10, 0, 10}, none},
      // Square across the line of sight, exactly or as the typed tenths subtract.
      {{10, 90, 10, 0, 10}, none},
      {{10, 110.3, 10, 20.3, 10}, none},
      {{10, 290.3, 10, 20.3, 10}, none},
      // Head on: halfway, on the bearing.
      {{10, 180, 10, 0, 10},
       {"Course to intercept   000.0" + kBoardDeg, "Time to intercept       0 h 30 m 0 s",
        "Distance to intercept 5 nm"}},
      // Closing at 45 degrees: the mirror course 045, R / (2 S cos 45) hours.
      {{10, 135, 10, 0, 10},
       {"Course to intercept   045.0" + kBoardDeg, "Time to intercept       0 h 42 m 26 s",
        "Distance to intercept 7.1 nm"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Texts(InterceptCourse(c.in)), c.lines) << c.in.S1 << " " << c.in.C2 << " " << c.in.B;

  // 300 equal-speed cases at random, figures as the boxes take them.
  wtest::Seeded gen(37110);
  int met = 0;
  for (int i = 0; i < 300; ++i) {
    const double S = (1 + gen(999)) / 10.0, R = (1 + gen(20000)) / 100.0;
    const int C2t = gen(3600), Bt = gen(3600);
    met += !ExactMeetings(S, C2t, S, Bt, R).empty();
    CheckAgainstExact(S, C2t, S, Bt, R, "case " + std::to_string(i));
  }
  EXPECT_GT(met, 100);
  EXPECT_LT(met, 200);
}

// Speeds that differ, nearly equal above all (where the far meeting is slow to close and a
// course rounded to single precision would throw its time off by hours), against the exact
// meetings.
TEST(Intercept, RandomSpeedsAgreeWithTheExactMeetings) {
  wtest::Seeded gen(37111);
  int two = 0;
  for (int i = 0; i < 600; ++i) {
    const double S1 = (1 + gen(999)) / 10.0, R = (1 + gen(20000)) / 100.0;
    // Every other case a contact a tenth of a knot or three from own speed.
    const double S2 = i % 2 ? (1 + gen(999)) / 10.0 : std::max(0.0, S1 + (gen(7) - 3) / 10.0);
    const int C2t = gen(3600), Bt = gen(3600);
    // Leave out the tangent course, where one rounding decides between none, one and two.
    const double x = S2 * std::sin((C2t - Bt) * kPiTest / 1800) / S1;
    if (std::fabs(std::fabs(x) - 1) < 1e-6) continue;
    two += ExactMeetings(S1, C2t, S2, Bt, R).size() == 2;
    CheckAgainstExact(S1, C2t, S2, Bt, R, "case " + std::to_string(i));
  }
  EXPECT_GT(two, 50);
}

TEST(Intercept, ContactDueEastOrWest) {
  // Contact 10 nm due east (or west) on 000 at 6 knots, own speed 10: 1 h 15 m, 12.5 nm.
  for (double b : {90.0, 270.0}) {
    const auto t = Texts(InterceptCourse({10, 0, 6, b, 10}));
    ASSERT_EQ(t.size(), 3u) << b;
    EXPECT_EQ(t[0],
              "Course to intercept   " + std::string(b == 90 ? "053.1" : "306.9") + kBoardDeg);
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
