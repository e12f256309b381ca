// The current sailing with leeway: the worked cases of the three problems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "numtext/angles.h"
#include "piloting/core/wind_current.h"
#include "support/seeded.h"

using namespace piloting;

namespace {

WindCurrentInputs In(CurrentProblem p, double course, double speed, double set, double drift,
                     double driftAngle = 0, const char *wind = nullptr) {
  WindCurrentInputs in;
  in.Problem = p;
  in.Course = course;
  in.Speed = speed;
  in.Set = set;
  in.Drift = drift;
  in.DriftAngle = driftAngle;
  if (wind) in.Wind = ParseWindFrom(wind);
  return in;
}

const std::string kDeg = "\u00B0";

struct CtsCase {
  const char *name;
  WindCurrentInputs in;
  const char *cts, *ctsl, *speed;
};

void PrintTo(const CtsCase &c, std::ostream *os) { *os << c.name; }

class CourseToSteer : public ::testing::TestWithParam<CtsCase> {};

TEST_P(CourseToSteer, PrintsCoursesAndSpeed) {
  const CtsCase &c = GetParam();
  const WindCurrentResult r = SolveWindCurrent(c.in);
  ASSERT_EQ(r.Stop, WindCurrentStop::None);
  ASSERT_TRUE(r.Achievable);
  EXPECT_EQ(r.TopTwips, 3260);
  EXPECT_EQ(r.Column, 32);
  ASSERT_EQ(r.Lines.size(), 3u);
  EXPECT_EQ(r.Lines[0], "Course to Steer (CTS) without leeway  " + std::string(c.cts) + kDeg);
  EXPECT_EQ(r.Lines[1], "Course to Steer (CTS) with leeway       " + std::string(c.ctsl) + kDeg);
  const std::string speedLine =
      c.in.Problem == CurrentProblem::CtsSoa ? "Speed of Advance (SOA)  " : "Required speed    ";
  EXPECT_EQ(r.Lines[2], speedLine + c.speed + " knots");
}

const auto P1 = CurrentProblem::CtsSoa;
const auto P2 = CurrentProblem::CtsRequiredSpeed;

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, CourseToSteer,
    ::testing::Values(
        CtsCase{"cross_current_soa", In(P1, 0, 6, 90, 2), "340.5", "340.5", "5.7"},
        CtsCase{"cross_current_required", In(P2, 0, 6, 90, 2), "341.6", "341.6", "6.3"},
        CtsCase{"leeway_wind_north", In(P1, 0, 6, 90, 2, 5, "N "), "340.5", "335.5", "5.7"},
        CtsCase{"leeway_starboard", In(P1, 0, 6, 90, 2, 5, "Starboard"), "340.5", "345.5", "5.7"},
        CtsCase{"leeway_wind_east", In(P1, 0, 6, 90, 2, 5, "E "), "340.5", "345.5", "5.7"},
        CtsCase{"leeway_port", In(P2, 0, 6, 90, 2, 5, "Port"), "341.6", "336.6", "6.3"},
        CtsCase{"head_current_soa", In(P1, 0, 6, 180, 2), "000.0", "000.0", "4.0"},
        CtsCase{"head_current_required", In(P2, 0, 6, 180, 2), "000.0", "000.0", "8.0"},
        CtsCase{"following_current_soa", In(P1, 0, 6, 0, 2), "000.0", "000.0", "8.0"},
        CtsCase{"following_current_required", In(P2, 0, 6, 0, 2), "000.0", "000.0", "4.0"},
        // CTS 358.0 (course 358, no current): starboard leeway carries it over north.
        CtsCase{"leeway_over_north", In(P1, 358, 6, 0, 0, 5, "Starboard"), "358.0", "003.0",
                "6.0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WindCurrent, ACurrentTooStrongForTheSpeedCannotBeOvercome) {
  const WindCurrentResult r = SolveWindCurrent(In(P1, 0, 2, 90, 3));
  EXPECT_FALSE(r.Achievable);
  EXPECT_EQ(r.TopTwips, 3500);
  EXPECT_EQ(r.Column, 5);
  ASSERT_EQ(r.Lines.size(), 1u);
  EXPECT_EQ(r.Lines[0], "You cannot achieve the desired course under these conditions.");
  // A right crab angle: the boat only holds its place across the current, and makes no way.
  const WindCurrentResult crab = SolveWindCurrent(In(P1, 0, 2, 90, 2));
  EXPECT_FALSE(crab.Achievable);
  EXPECT_EQ(crab.Lines, std::vector<std::string>{kCannotAchieve});
}

// A speed of advance that rounds to 0.0 or below: crabbing at the cruising speed, the boat
// stands still on the course or is set back along it, so the course cannot be made good.
TEST(WindCurrent, NoSpeedOfAdvanceCannotAchieveTheCourse) {
  struct Case {
    double course, speed, set, drift;
    const char *soa;  // nullptr: the course cannot be achieved
  };
  const Case cases[] = {
      {203, 5, 39, 5.1, nullptr},     // SOA -0.1 (CTS 219.3)
      {196, 1.8, 291, 1.8, nullptr},  // SOA 0.0
      {0, 6, 180, 6, nullptr},        // a head current as strong as the boat
      {0, 6, 180, 6.1, nullptr},
      {0, 6, 180, 5.9, "0.1"},  // the least way that still makes the course good
      {0, 6, 180, 5.96, nullptr},
      {0, 6, 180, 5.94, "0.1"},
  };
  for (const Case &c : cases) {
    const WindCurrentResult r = SolveWindCurrent(In(P1, c.course, c.speed, c.set, c.drift));
    if (!c.soa) {
      EXPECT_FALSE(r.Achievable) << c.course << " " << c.drift;
      EXPECT_EQ(r.TopTwips, 3500);
      EXPECT_EQ(r.Column, 5);
      EXPECT_EQ(r.Lines, std::vector<std::string>{kCannotAchieve}) << c.course << " " << c.drift;
    } else {
      ASSERT_TRUE(r.Achievable) << c.course << " " << c.drift;
      EXPECT_EQ(r.Lines[2], "Speed of Advance (SOA)  " + std::string(c.soa) + " knots");
    }
  }
}

// Courses, speeds and currents at random, as the boxes take them, against the vector triangle
// worked here: the water vector of the cruising speed cancels the current across the course,
// and what is left along it is the speed of advance.
TEST(WindCurrent, RandomCurrentsAgreeWithTheVectorTriangle) {
  wtest::Seeded gen(37101);
  const double rad = numtext::kPi / 180.0;
  int cannot = 0, can = 0;
  for (int i = 0; i < 2000; ++i) {
    const int course = gen(360), set = gen(360);
    const double speed = (1 + gen(999)) / 10.0;
    // Currents mostly of the boat's own order, where the speed of advance comes near zero.
    const double drift =
        i % 4 ? std::round(speed * (0.5 + gen(1000) / 1000.0) * 10) / 10 : (1 + gen(999)) / 10.0;
    const double across = drift * std::sin((set - course) * rad);
    const double along = drift * std::cos((set - course) * rad);
    const double sinCrab = -across / speed;
    if (std::fabs(std::fabs(sinCrab) - 1) < 1e-6) continue;  // the right crab angle itself
    const WindCurrentResult r = SolveWindCurrent(In(P1, course, speed, set, drift));
    const bool crabs = std::fabs(sinCrab) < 1;
    const double soa = crabs ? speed * std::sqrt(1 - sinCrab * sinCrab) + along : 0;
    if (crabs && std::fabs(soa - 0.05) < 1e-4) continue;  // on the rounding edge of 0.1
    if (!crabs || soa < 0.05) {
      EXPECT_FALSE(r.Achievable) << i << " soa " << soa;
      EXPECT_EQ(r.Lines, std::vector<std::string>{kCannotAchieve}) << i;
      ++cannot;
      continue;
    }
    ASSERT_TRUE(r.Achievable) << i << " soa " << soa;
    ++can;
    const double cts = course + std::asin(sinCrab) / rad;
    EXPECT_LE(std::fabs(std::remainder(r.CTS - cts, 360)), 0.05 + 1e-4) << i;
    EXPECT_NEAR(r.Speed, soa, 0.05 + 1e-4) << i;
    EXPECT_GT(r.Speed, 0) << i;
  }
  EXPECT_GT(cannot, 300);
  EXPECT_GT(can, 300);
}

// The course to steer and speed required to make good the intended track at the cruising speed:
// the water vector of the triangle (track at the cruising speed less the current), for any
// current, also one stronger than the cruising speed. A current that alone makes good the track
// leaves nothing to do: 0.0 knots on the intended course.
TEST(WindCurrent, RequiredSpeedIsTheWaterVectorOfTheTriangle) {
  struct Case {
    double course, speed, set, drift;
    const char *cts, *knots;
  };
  const Case cases[] = {{0, 6, 90, 2, "341.6", "6.3"},   {0, 6, 90, 5, "320.2", "7.8"},
                        {0, 2, 90, 3, "303.7", "3.6"},   {0, 2, 0, 2, "000.0", "0.0"},
                        {0, 2, 90, 2, "315.0", "2.8"},   {45, 8, 200, 3.5, "037.5", "11.3"},
                        {350, 5, 10, 1, "345.2", "4.1"}, {270, 4, 270, 9, "090.0", "5.0"}};
  const double rad = numtext::kPi / 180.0;
  for (const Case &c : cases) {
    const WindCurrentResult r = SolveWindCurrent(In(P2, c.course, c.speed, c.set, c.drift));
    ASSERT_TRUE(r.Achievable) << c.course << " " << c.drift;
    EXPECT_EQ(r.Lines[0], "Course to Steer (CTS) without leeway  " + std::string(c.cts) + kDeg);
    EXPECT_EQ(r.Lines[2], "Required speed    " + std::string(c.knots) + " knots");
    // The triangle closes: steering CTS at the required speed, plus the current, makes good
    // the intended course at the cruising speed (to the rounding of the printed figures).
    const double e = r.Speed * std::sin(r.CTS * rad) + c.drift * std::sin(c.set * rad);
    const double n = r.Speed * std::cos(r.CTS * rad) + c.drift * std::cos(c.set * rad);
    EXPECT_NEAR(e, c.speed * std::sin(c.course * rad), 0.1);
    EXPECT_NEAR(n, c.speed * std::cos(c.course * rad), 0.1);
  }
}

TEST(WindCurrent, ChecksComeBeforeTheWork) {
  const WindCurrentResult wind = SolveWindCurrent(In(P1, 0, 6, 90, 2, 5));
  EXPECT_EQ(wind.Stop, WindCurrentStop::WindBlank);
  EXPECT_EQ(wind.Message, "'Wind from' cannot be blank if 'Drift Angle' is not zero.");
  for (CurrentProblem p : {P1, P2, CurrentProblem::CmgSmg}) {
    EXPECT_EQ(SolveWindCurrent(In(p, 0, 0, 90, 2, 5)).Stop, WindCurrentStop::WindBlank);
    const WindCurrentResult speed = SolveWindCurrent(In(p, 0, 0, 90, 2));
    EXPECT_EQ(speed.Stop, WindCurrentStop::SpeedZero);
    EXPECT_EQ(speed.Message, "Cruising Speed cannot be 0.");
    EXPECT_TRUE(speed.Lines.empty());
  }
}

struct CmgCase {
  const char *name;
  WindCurrentInputs in;
  const char *cmg, *cmgl, *smg;
};

void PrintTo(const CmgCase &c, std::ostream *os) { *os << c.name; }

class CourseMadeGood : public ::testing::TestWithParam<CmgCase> {};

TEST_P(CourseMadeGood, PrintsCoursesAndSpeed) {
  const CmgCase &c = GetParam();
  const WindCurrentResult r = SolveWindCurrent(c.in);
  ASSERT_EQ(r.Stop, WindCurrentStop::None);
  ASSERT_EQ(r.Lines.size(), 3u);
  EXPECT_EQ(r.Lines[0], "Course Made Good (CMG) without leeway " + std::string(c.cmg) + kDeg);
  EXPECT_EQ(r.Lines[1], "Course Made Good (CMG) with leeway " + std::string(c.cmgl) + kDeg);
  EXPECT_EQ(r.Lines[2], "Speed Made Good (SMG)  " + std::string(c.smg) + " knots");
}

const auto P3 = CurrentProblem::CmgSmg;

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, CourseMadeGood,
    ::testing::Values(
        CmgCase{"cross_current", In(P3, 0, 6, 90, 2), "018", "018", "6.3"},
        CmgCase{"leeway_wind_west", In(P3, 0, 6, 90, 2, 5, "W "), "018", "023", "6.3"},
        CmgCase{"leeway_port", In(P3, 0, 6, 90, 2, 5, "Port"), "018", "023", "6.3"},
        CmgCase{"leeway_starboard", In(P3, 0, 6, 90, 2, 5, "Starboard"), "018", "013", "6.3"},
        CmgCase{"no_current", In(P3, 0, 6, 0, 0), "000", "000", "6.0"},
        CmgCase{"heading_south", In(P3, 180, 6, 0, 0), "180", "180", "6.0"},
        CmgCase{"heading_west", In(P3, 270, 6, 0, 0), "270", "270", "6.0"},
        // 359.6 rounds up to 360, which is north: 000, with and without leeway.
        CmgCase{"rounds_up_to_north", In(P3, 359, 6, 90, 0.063), "000", "000", "6.0"},
        // Leeway carries the track back over north: 358 - 5 + 360 = 353; 3 + 5 = 8.
        CmgCase{"leeway_wraps", In(P3, 3, 6, 0, 0, 5, "Starboard"), "003", "358", "6.0"}),
    [](const auto &info) { return std::string(info.param.name); });

// Current cancelling the boat's own way: there is no course made good, only a speed of 0.
TEST(WindCurrent, NoMotionHasNoCourseMadeGood) {
  const WindCurrentResult r = SolveWindCurrent(In(P3, 0, 2, 180, 2));
  EXPECT_FALSE(r.CMG.has_value());
  EXPECT_EQ(r.Lines[0], "Course Made Good (CMG) without leeway ---");
  EXPECT_EQ(r.Lines[2], "Speed Made Good (SMG)  0.0 knots");
}

}  // namespace

// A direction rounds before it wraps: a track or course to steer that rounds up to 360 prints as
// north, 000, with and without leeway; the side the wind pushes the track to is that of the
// track before rounding (359.6 with the wind from north lies to port of the wind: 355).
TEST(WindCurrent, DirectionsRoundBeforeTheyWrap) {
  struct Case {
    WindCurrentInputs in;
    const char *course, *leeway;
  };
  const Case cases[] = {
      {In(P3, 1, 7.2, 356, 2.8), "000", "000"},             // the track is 359.6
      {In(P3, 1, 7.2, 356, 2.8, 5, "N "), "000", "355"},    // the wind 0.4 on the starboard bow
      {In(P3, 1, 7.2, 356, 2.8, 5, "Port"), "000", "005"},  // a wind from port, whatever the track
      {In(P3, 181, 7.2, 176, 2.8, 5, "S "), "180", "175"},  // the track is 179.6
      {In(P3, 359, 7.2, 4, 2.8, 5, "N "), "000", "005"},    // the track is 000.4
      {In(P1, 0, 99.9, 90, 0.07), "000.0", "000.0"},        // the crab 0.04 to port: 359.96
      {In(P1, 0, 99.9, 90, 0.07, 5, "Starboard"), "000.0", "005.0"},
  };
  for (const Case &c : cases) {
    const WindCurrentResult r = SolveWindCurrent(c.in);
    ASSERT_EQ(r.Lines.size(), 3u);
    const bool made = c.in.Problem == P3;
    EXPECT_EQ(r.Lines[0], (made ? "Course Made Good (CMG) without leeway "
                                : "Course to Steer (CTS) without leeway  ") +
                              std::string(c.course) + kDeg)
        << c.in.Course << " " << c.in.Set;
    EXPECT_EQ(r.Lines[1], (made ? "Course Made Good (CMG) with leeway "
                                : "Course to Steer (CTS) with leeway       ") +
                              std::string(c.leeway) + kDeg)
        << c.in.Course << " " << c.in.Set;
  }

  // A seeded spread, half of it with tracks within a degree of north, against the track worked
  // here with the library's two-argument arc tangent: the course made good is the track rounded
  // to the degree, north printed 000, and the leeway goes to the side away from the wind.
  wtest::Seeded g(10101);
  const double rad = numtext::kPi / 180;
  int nearNorth = 0;
  for (int i = 0; i < 4000; ++i) {
    const double speed = std::round(10 * g(1.0, 20.0)) / 10;
    double heading = g(360), set = g(360);
    double drift = std::round(10 * g(0.0, 5.0)) / 10;
    if (i % 2) {  // the current sets the track a little either side of north
      heading = g(3) ? 1 : 359;
      set = heading == 1 ? 356 - g(6) : 4 + g(6);
      drift = std::round(10 * g(0.5, 4.5)) / 10;
    }
    const double e = speed * std::sin(heading * rad) + drift * std::sin(set * rad);
    const double n = speed * std::cos(heading * rad) + drift * std::cos(set * rad);
    double track = std::atan2(e, n) / rad;
    if (track < 0) track += 360;
    if (std::fabs(track - std::floor(track) - 0.5) < 1e-6) continue;
    const int cmg = static_cast<int>(std::floor(track + 0.5)) % 360;
    static const char *kWinds[] = {"N ", "NE", "E ", "SE",   "S ",
                                   "SW", "W ", "NW", "Port", "Starboard"};
    const int w = g(10);
    const int driftAngle = g(11);
    int leeway = cmg;
    if (driftAngle) {
      double rel = std::fmod(track - (w < 8 ? 45 * w : 0) + 360, 360);
      if (std::fabs(rel) < 1e-6 || std::fabs(rel - 180) < 1e-6) continue;
      const bool away = w == 8 || (w < 8 && rel < 180);
      leeway = ((cmg + (away ? driftAngle : -driftAngle)) % 360 + 360) % 360;
    }
    const WindCurrentResult r = SolveWindCurrent(
        In(P3, heading, speed, set, drift, driftAngle, driftAngle ? kWinds[w] : nullptr));
    char expected[2][8];
    std::snprintf(expected[0], sizeof expected[0], "%03d", cmg);
    std::snprintf(expected[1], sizeof expected[1], "%03d", leeway);
    SCOPED_TRACE(std::to_string(i) + ": track " + std::to_string(track));
    ASSERT_EQ(r.Lines.size(), 3u);
    EXPECT_EQ(r.Lines[0],
              "Course Made Good (CMG) without leeway " + std::string(expected[0]) + kDeg);
    EXPECT_EQ(r.Lines[1], "Course Made Good (CMG) with leeway " + std::string(expected[1]) + kDeg);
    nearNorth += track > 359.5 || track < 0.5;
  }
  EXPECT_GT(nearNorth, 400);
}
