// Points on a composite route sailed by method 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sailings/core/gc_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"
#include "support/seeded.h"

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
  points::RhumbLeg last;  // the last leg of the last listing
  std::vector<std::string> List() {
    Printout out;
    last = PointsOnGCR(*PrintedRoute(in, s), out);
    return RenderLines(out);
  }
};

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
  // The listing returns its last leg; the route as calculated stays for a second listing.
  EXPECT_EQ(r.last.course, 249);
  EXPECT_DOUBLE_EQ(r.last.distance, 243.5);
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

// Seeded composite routes by both methods, their limits a little to far beyond their ends on
// either side of the equator: every listed longitude lies within 180 degrees, no listed point lies
// beyond the limit, and the total is the sum of the legs printed.
TEST(CompositePoints, SeededListsWithin180AndTheirTotals) {
  wtest::Seeded g(9109);
  auto typed = [](double v) {
    const int tenths = static_cast<int>(std::lround(std::fabs(v) * 600));
    char min[16];
    std::snprintf(min, sizeof min, "%d.%d", tenths % 600 / 10, tenths % 10);
    return std::pair<std::string, std::string>{std::to_string(tenths / 600), min};
  };
  // "123°45.6'W" as degrees, west (or north) positive; no letter at 0 and 180.
  auto value = [](const std::string &t, char positive) {
    const size_t deg = t.find("\u00B0");
    const double v = std::stod(t.substr(0, deg)) + std::stod(t.substr(deg + 2, 4)) / 60;
    return t.size() > deg + 7 && t[deg + 7] != positive ? -v : v;
  };
  int listed[2] = {};
  for (int i = 0; i < 4000; ++i) {
    const bool method1 = i % 2;
    const double l1 = std::round(g(-65.0, 65.0) * 600) / 600;
    const double l2 = std::round(g(-65.0, 65.0) * 600) / 600;
    const double lo1 = std::round(g(-180.0, 180.0) * 600) / 600;
    const double lo2 = std::round(g(-180.0, 180.0) * 600) / 600;
    const bool north = g(2);
    const double limit =
        std::round((std::max(std::fabs(l1), std::fabs(l2)) + g(0.05, 8.0)) * 600) / 600;
    const double dLo = std::fabs(std::remainder(lo2 - lo1, 360.0));
    if (limit >= 89.9 || dLo < 1 || dLo > 179) continue;
    SailingsInputs in;
    SailingsState s;
    InitialCourse(in);
    const auto [l1d, l1m] = typed(l1);
    const auto [lo1d, lo1m] = typed(lo1);
    const auto [l2d, l2m] = typed(l2);
    const auto [lo2d, lo2m] = typed(lo2);
    Start(in, {l1d, l1m, l1 < 0 ? "S" : "N", lo1d, lo1m, lo1 < 0 ? "E" : "W"});
    Second(in, {l2d, l2m, l2 < 0 ? "S" : "N", lo2d, lo2m, lo2 < 0 ? "E" : "W"});
    in.composite = true;
    in.byCrossings = method1;
    in.byVertices = !method1;
    const auto [l3d, l3m] = typed(limit);
    in.latLimit = {l3d, l3m, north ? Hemisphere::N : Hemisphere::S};
    Printout calc;
    Calculate(in, s, calc);
    if (!calc.Messages().empty()) continue;
    ++listed[method1];
    Printout out;
    PointsOnGCR(*PrintedRoute(in, s), out);
    const auto rows = RenderLines(out);
    char what[160];
    std::snprintf(what, sizeof what, "method %d: %.4f %.4f to %.4f %.4f limit %.4f%c",
                  method1 ? 1 : 2, l1, lo1, l2, lo2, limit, north ? 'N' : 'S');
    ASSERT_GE(rows.size(), 3u) << what;
    double sum = 0;
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
      // The row's longitude, latitude and, but for the destination's, its leg's course and
      // distance.
      std::istringstream row(rows[k]);
      std::string lo, lat, course, distance;
      row >> lo >> lat >> course >> distance;
      ASSERT_FALSE(lat.empty()) << what << " | " << rows[k];
      EXPECT_LE(std::fabs(value(lo, 'W')), 180.0) << what << " | " << rows[k];
      EXPECT_LE(value(lat, 'N') * (north ? 1 : -1), limit + 0.05 / 60) << what << " | " << rows[k];
      if (!distance.empty()) sum += std::stod(distance);
    }
    const std::string &total = rows.back();
    const size_t at = total.find("= ");
    ASSERT_NE(at, std::string::npos) << what;
    EXPECT_NEAR(std::stod(total.substr(at + 2)), sum, 0.01) << what;
  }
  EXPECT_GT(listed[0], 300);
  EXPECT_GT(listed[1], 200);
}

}  // namespace
