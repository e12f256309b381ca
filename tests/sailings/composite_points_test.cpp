// Points on a composite route sailed by method 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sailings/core/gc_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"

using namespace sailings;
using namespace sailtest;

namespace {

struct Route {
  SailingsInputs in;
  SailingsState s;
  Route(const Pos &from, const Pos &to, const std::string &limit, const std::string &ns = "N") {
    InitialCourse(in);
    Start(in, from);
    Second(in, to);
    in.composite = in.byVertices = true;
    in.latLimit.deg = limit;
    in.latLimit.min = "00.0";
    in.latLimit.side = numtext::ParseHemisphere(ns);
    Printout calc;
    Calculate(in, s, calc);
    EXPECT_TRUE(calc.Messages().empty());
  }
  std::vector<std::string> List() {
    Printout out;
    PointsOnGCR(in, s, out);
    return RenderLines(out);
  }
};

// A row as the list lays it out: longitude's degree sign in column 5, latitude's in column 16,
// course from column 30, the distance's decimal point in column 46.
std::string Row(const std::string &lo, const std::string &lat, const char *course = nullptr,
                const char *dist = nullptr) {
  auto cols = [](const std::string &t) {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
  };
  auto degs = [](const std::string &t) { return static_cast<int>(t.find("\u00B0")); };
  std::string r(4 - degs(lo), ' ');
  r += lo;
  r += std::string(15 - degs(lat) - cols(r), ' ');
  r += lat;
  if (course) {
    r += std::string(29 - cols(r), ' ');
    r += course;
    const std::string d = dist;
    r += std::string(45 - static_cast<int>(d.find('.')) - cols(r), ' ');
    r += d;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

std::string Total(const char *nm) {
  return std::string(13, ' ') + "Total rhumb line distance = " + nm + " nm";
}

const Pos kStart{"35", "00.0", "N", "140", "00.0", "W"};
const Pos kDest{"40", "00.0", "N", "120", "00.0", "E"};

TEST(CompositePoints, WorkedRouteWestAcrossTheDateLine) {
  Route r(kStart, kDest, "45");
  const auto l = r.List();
  ASSERT_EQ(l.size(), 20u);  // 18 rows with legs, the destination, the total
  EXPECT_EQ(l[0], Row("140°00.0'W", "35°00.0'N", "299", "276.7"));
  EXPECT_EQ(l[1], Row("145°00.0'W", "37°13.6'N", "296", "262.0"));
  EXPECT_EQ(l[8], Row("180°00.0' ", "44°51.9'N", "272", "212.5"));
  EXPECT_EQ(l[9], Row("175°00.0'E", "44°59.9'N", "270", "23.6"));
  EXPECT_EQ(l[10], Row("174°26.6'E", "45°00.0'N", "270", "911.7"));
  EXPECT_EQ(l[11], Row("152°57.3'E", "45°00.0'N", "269", "125.4"));
  EXPECT_EQ(l[12], Row("150°00.0'E", "44°57.7'N", "266", "213.2"));
  EXPECT_EQ(l[17], Row("125°00.0'E", "41°27.3'N", "249", "243.5"));
  EXPECT_EQ(l[18], Row("120°00.0'E", "40°00.0'N"));
  EXPECT_EQ(l[19], Total("4537.0"));
  // The route as calculated stays for a second listing; the last leg is left in the state.
  EXPECT_EQ(r.s.Line.startLon, 140.0);
  EXPECT_EQ(r.s.Line.destLon, -120.0);
  EXPECT_EQ(r.s.Line.course, 249);
  EXPECT_DOUBLE_EQ(r.s.Line.distance, 243.5);
  EXPECT_EQ(r.List(), l);
}

TEST(CompositePoints, ReversedAndMirroredRoutes) {
  const auto west = Route(kStart, kDest, "45").List();
  const auto east = Route(kDest, kStart, "45").List();
  ASSERT_EQ(east.size(), west.size());
  // Eastward: the same points in reverse order, the same distances, the reciprocal courses.
  EXPECT_EQ(east[0], Row("120°00.0'E", "40°00.0'N", "069", "243.5"));
  EXPECT_EQ(east[7], Row("152°57.3'E", "45°00.0'N", "090", "911.7"));
  EXPECT_EQ(east[8], Row("174°26.6'E", "45°00.0'N", "090", "23.6"));
  EXPECT_EQ(east[9], Row("175°00.0'E", "44°59.9'N", "092", "212.5"));
  EXPECT_EQ(east[18], Row("140°00.0'W", "35°00.0'N"));
  EXPECT_EQ(east[19], Total("4537.0"));

  // The southern mirror: southern latitudes, the limit negative, courses 180 - C.
  Route south({"35", "00.0", "S", "140", "00.0", "W"}, {"40", "00.0", "S", "120", "00.0", "E"},
              "45", "S");
  const auto s = south.List();
  ASSERT_EQ(s.size(), west.size());
  EXPECT_EQ(s[0], Row("140°00.0'W", "35°00.0'S", "241", "276.7"));
  EXPECT_EQ(s[10], Row("174°26.6'E", "45°00.0'S", "270", "911.7"));
  EXPECT_EQ(s[11], Row("152°57.3'E", "45°00.0'S", "271", "125.4"));
  EXPECT_EQ(s[18], Row("120°00.0'E", "40°00.0'S"));
  EXPECT_EQ(s[19], Total("4537.0"));
}

TEST(CompositePoints, EndsOffTheGridComeFromTheBoxes) {
  Route r({"35", "00.0", "N", "141", "30.0", "W"}, {"40", "00.0", "N", "121", "12.0", "E"}, "45");
  const auto l = r.List();
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[0], Row("141°30.0'W", "35°00.0'N", "299", "195.3"));
  EXPECT_EQ(l[1], Row("145°00.0'W", "36°35.6'N", "297", "266.2"));
  EXPECT_EQ(l[10], Row("172°56.6'E", "45°00.0'N", "270", "797.1"));
  EXPECT_EQ(l[11], Row("154°09.3'E", "45°00.0'N", "269", "176.4"));
  EXPECT_EQ(l[17], Row("125°00.0'E", "41°07.9'N", "249", "186.0"));
  EXPECT_EQ(l[18], Row("121°12.0'E", "40°00.0'N"));
  EXPECT_EQ(l[19], Total("4422.6"));
}

// Ends on the limiting parallel are their own points of contact.
struct OnLimitCase {
  const char *name;
  Pos from, to;
  std::vector<std::string> rows;
};

TEST(CompositePoints, EndsOnTheLimit) {
  const OnLimitCase cases[] = {
      {"start on the limit, off the grid",
       {"45", "00.0", "N", "141", "30.0", "W"},
       kDest,
       {Row("141°30.0'W", "45°00.0'N", "270", "2780.8"),
        Row("152°57.3'E", "45°00.0'N", "269", "125.4"),
        Row("150°00.0'E", "44°57.7'N", "266", "213.2")}},
      {"start on the limit at a whole 5 degrees",
       {"45", "00.0", "N", "140", "00.0", "W"},
       kDest,
       {Row("140°00.0'W", "45°00.0'N", "270", "2844.5"),
        Row("152°57.3'E", "45°00.0'N", "269", "125.4")}},
      // The second point of contact lies within 5 degrees of the first: the great-circle point
      // at 145 W beyond it is still listed.
      {"start on the limit, short stretch along it",
       {"45", "00.0", "N", "140", "00.0", "W"},
       {"40", "00.0", "N", "177", "00.0", "W"},
       {Row("140°00.0'W", "45°00.0'N", "270", "171.6"),
        Row("144°02.7'W", "45°00.0'N", "270", "40.5"),
        Row("145°00.0'W", "44°59.8'N", "268", "212.6")}},
      {"destination on the limit",
       kStart,
       {"45", "00.0", "N", "121", "00.0", "E"},
       {Row("175°00.0'E", "44°59.9'N", "270", "23.6"),
        Row("174°26.6'E", "45°00.0'N", "270", "2267.4"), Row("121°00.0'E", "45°00.0'N"),
        Total("4415.0")}},
      {"destination on the limit at a whole 5 degrees, eastward",
       {"40", "00.0", "N", "177", "00.0", "W"},
       {"45", "00.0", "N", "140", "00.0", "W"},
       {Row("145°00.0'W", "44°59.8'N", "090", "40.5"),
        Row("144°02.7'W", "45°00.0'N", "090", "171.6"), Row("140°00.0'W", "45°00.0'N"),
        Total("1649.4")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Route r(c.from, c.to, "45");
    const auto l = r.List();
    const bool atStart = c.rows.back().find("Total") == std::string::npos;
    ASSERT_GE(l.size(), c.rows.size());
    const size_t first = atStart ? 0 : l.size() - c.rows.size();
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(l[first + i], c.rows[i]) << i;
  }
}

TEST(CompositePoints, AcrossGreenwich) {
  // The second point of contact lies east of 0 degrees and the destination west of it: the last
  // great circle is listed from 0 degrees (no letter) westward.
  Route r({"40", "00.0", "N", "40", "00.0", "E"}, {"41", "00.0", "N", "21", "00.0", "W"}, "44");
  const auto l = r.List();
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[6], Row("10°20.0'E", "44°00.0'N", "270", "238.0"));
  EXPECT_EQ(l[7], Row("4°49.2'E", "44°00.0'N", "268", "208.3"));
  EXPECT_EQ(l[8], Row("0°00.0' ", "43°53.9'N", "265", "217.6"));
  EXPECT_EQ(l[9], Row("5°00.0'W", "43°34.7'N", "261", "220.8"));
  EXPECT_EQ(l[12], Row("20°00.0'W", "41°14.1'N", "253", "47.3"));
  EXPECT_EQ(l[13], Row("21°00.0'W", "41°00.0'N"));
  EXPECT_EQ(l[14], Total("2726.6"));

  // Minutes that come to 60.0 are carried into the degrees (49 59.96 N reads 50 00.0 N).
  Route c({"40", "00.0", "N", "60", "00.0", "E"}, {"41", "00.0", "N", "61", "00.0", "W"}, "50");
  const auto m = c.List();
  ASSERT_EQ(m.size(), 23u);
  EXPECT_EQ(m[9], Row("15°00.0'E", "50°00.0'N", "270", "9.4"));
  EXPECT_EQ(m[10], Row("14°45.4'E", "50°00.0'N", "270", "1257.0"));
  EXPECT_EQ(m[11], Row("17°50.3'W", "50°00.0'N", "269", "83.4"));
  EXPECT_EQ(m[21], Row("61°00.0'W", "41°00.0'N"));
  EXPECT_EQ(m[22], Total("5099.8"));
}

}  // namespace
