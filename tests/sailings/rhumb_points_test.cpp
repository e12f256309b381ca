// A point on the rhumb line of the last rhumb-line Calculate.
#include <gtest/gtest.h>

#include "sailings/core/rhumb_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"

using namespace sailings;
using namespace sailtest;

namespace {

constexpr Hemisphere N = Hemisphere::N, E = Hemisphere::E, W = Hemisphere::W;

struct Case {
  RhumbPointInputs point;
  std::vector<std::string> lines;  // after the headings
};

std::vector<std::string> Answer(SailingsInputs &in, const RhumbPointInputs &p) {
  SailingsState s;
  Printout calc;
  Calculate(in, s, calc);
  EXPECT_TRUE(calc.Messages().empty());
  Printout out;
  RhumbPointPrint(RhumbPoint(in, s, p), out);
  auto lines = RenderLines(out);
  EXPECT_EQ(lines.at(0), "        Longitude                         Latitude");
  lines.erase(lines.begin());
  return lines;
}

const std::string kAt9(8, ' '),
    kAt43(42, ' '), kWarning = "      Warning:  Point(s) beyond limits of rhumb line course.";

TEST(RhumbPoints, MidLatitudeCourseAndDistance) {
  const Case cases[] = {
      {{"32", "30", N, "", "", W}, {kAt9 + "65°00.0'W"}},
      {{"", "", N, "65", "0", W}, {kAt43 + "32°30.0'N"}},
      {{"32", "30", N, "65", "0", W}, {kAt9 + "65°00.0'W" + std::string(25, ' ') + "32°30.0'N"}},
      {{"36", "", N, "", "", W}, {kAt9 + "58°00.0'W", kWarning}},
      {{"30", "", N, "", "", W}, {kAt9 + "70°00.0'W"}},             // the start's latitude
      {{"", "", N, "70", "", W}, {kAt43 + "30°00.0'N"}},            // the start's longitude
      {{"", "", N, "", "", W}, {}},                                 // nothing typed
      {{"", "45", N, "", "", W}, {kAt9 + "128°30.0'W", kWarning}},  // only minutes typed
  };
  for (const Case &c : cases) {
    SailingsInputs in;
    Start(in, {"30", "00.0", "N", "70", "00.0", "W"});
    Second(in, {"35", "00.0", "N", "60", "00.0", "W"});
    EXPECT_EQ(Answer(in, c.point), c.lines) << c.point.txtLDeg << " " << c.point.txtLoDeg;
  }
}

TEST(RhumbPoints, RouteAcrossTheDateLine) {
  const Case cases[] = {
      {{"", "", N, "180", "", W}, {kAt43 + "15°00.0'N"}},
      {{"", "", N, "180", "", E}, {kAt43 + "15°00.0'N"}},
      {{"15", "0", N, "", "", W}, {kAt9 + "180°00.0'"}},
  };
  for (const Case &c : cases) {
    SailingsInputs in;
    Start(in, {"10", "00.0", "N", "170", "00.0", "E"});
    Second(in, {"20", "00.0", "N", "170", "00.0", "W"});
    EXPECT_EQ(Answer(in, c.point), c.lines) << c.point.txtLDeg << " " << c.point.txtLoDeg;
  }
}

// Along a meridian a typed longitude has no latitude; the rest is answered.
TEST(RhumbPoints, RouteAlongAMeridianHasNoLatitudeAtALongitude) {
  SailingsInputs in;
  Start(in, {"10", "00.0", "N", "30", "00.0", "W"});
  Second(in, {"20", "00.0", "N", "30", "00.0", "W"});
  EXPECT_EQ(Answer(in, {"15", "", N, "40", "", W}),
            (std::vector<std::string>{kAt9 + "30°00.0'W"}));  // equal ends: no longitude outside
}

}  // namespace
