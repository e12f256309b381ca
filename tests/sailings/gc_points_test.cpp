// Points on a great-circle and a composite (method 1) route, and the great circle's latitude at
// a longitude.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "numtext/fault.h"
#include "sailings/core/gc_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"

using namespace sailings;
using namespace sailtest;

namespace {

// Holds one route's inputs and state; List calculates, then dereferences PrintedRoute's result, so
// it relies on Calculate having left a route, and a message only fails the EXPECT without stopping
// the listing.
struct GcRoute {
  SailingsInputs in;
  SailingsState s;
  std::vector<std::string> List() {
    Printout calc;
    Calculate(in, s, calc);
    EXPECT_TRUE(calc.Messages().empty());
    Printout out;
    PointsOnGCR(*PrintedRoute(in, s), out);
    return RenderLines(out);
  }
};

TEST(GCPoints, WorkedRouteAcrossTheDateLine) {
  GcRoute r;
  InitialCourse(r.in);
  Start(r.in, {"35", "00.0", "N", "140", "00.0", "W"});
  Second(r.in, {"40", "00.0", "N", "120", "00.0", "E"});
  const auto l = r.List();
  ASSERT_EQ(l.size(), 22u);  // start, 19 points, destination, total
  // Each row's course and distance belong to the leg from that row's point to the next row's
  // point; the destination row has neither.
  EXPECT_EQ(l[0], Row("140°00.0'W", "35°00.0'N", "307", "302.5"));
  EXPECT_EQ(l[1], Row("145°00.0'W", "38°02.7'N", "304", "280.0"));
  EXPECT_EQ(l[2], Row("150°00.0'W", "40°39.7'N", "301", "260.5"));
  // At 180 degrees the hemisphere letter is a space, as at 0.
  EXPECT_EQ(l[8], Row("180°00.0' ", "49°19.2'N", "279", "197.0"));
  EXPECT_EQ(l[9], Row("175°00.0'E", "49°50.2'N", "275", "193.7"));
  EXPECT_EQ(l[19], Row("125°00.0'E", "42°19.6'N", "238", "265.5"));
  EXPECT_EQ(l[20], Row("120°00.0'E", "40°00.0'N"));
  EXPECT_EQ(l[21], "             Total rhumb line distance = 4497.4 nm");
  // A second listing (as Point Latitude makes it) gives the same list.
  Printout again;
  // The listing reads the calculated state without changing it, so listing again from the same
  // state yields identical rows.
  PointsOnGCR(*PrintedRoute(r.in, r.s), again);
  EXPECT_EQ(RenderLines(again), l);
}

TEST(GCPoints, CompositeMethod1ListsTheMeetingAndLeavingPoints) {
  GcRoute r;
  InitialCourse(r.in);
  Start(r.in, {"35", "00.0", "N", "140", "00.0", "W"});
  Second(r.in, {"40", "00.0", "N", "120", "00.0", "E"});
  r.in.composite = true;
  r.in.byCrossings = true;
  r.in.latLimit.deg = "45";
  r.in.latLimit.min = "0";
  const auto l = r.List();
  EXPECT_EQ(GCPointsCaption(r.in), "Points on Composite Route, Method 1");
  ASSERT_GE(l.size(), 8u);
  const size_t n = l.size();
  // The tail is indexed from the end: the meeting point at 160°42.9'W starts the 2852.3 nm leg
  // along the parallel at 270 to the leaving point, after which the whole-5° meridians resume.
  EXPECT_EQ(l[n - 7], Row("160°00.0'W", "44°45.5'N", "295", "33.7"));
  EXPECT_EQ(l[n - 6], Row("160°42.9'W", "45°00.0'N", "270", "2852.3"));
  EXPECT_EQ(l[n - 5], Row("132°03.3'E", "45°00.0'N", "244", "97.6"));
  EXPECT_EQ(l[n - 4], Row("130°00.0'E", "44°17.4'N", "242", "248.0"));
  EXPECT_EQ(l[n - 3], Row("125°00.0'E", "42°19.6'N", "238", "265.5"));
  EXPECT_EQ(l[n - 2], Row("120°00.0'E", "40°00.0'N"));
  EXPECT_EQ(l[n - 1], "             Total rhumb line distance = 4583.9 nm");
}

TEST(GCPoints, LastMeridianBeforeTheDestination) {
  GcRoute r;
  InitialCourse(r.in);
  Start(r.in, {"40", "30.0", "N", "70", "00.0", "W"});
  Second(r.in, {"38", "42.0", "N", "9", "12.0", "W"});
  const auto l = r.List();
  const size_t n = l.size();
  // 10°W is the last whole-5° meridian short of 9°12'W, so its leg runs straight to the
  // destination.
  EXPECT_EQ(l[n - 3], Row("10°00.0'W", "38°57.3'N", "112", "40.4"));
  EXPECT_EQ(l[n - 2], Row("9°12.0'W", "38°42.0'N"));
}

// Routes with no whole-5° meridian strictly between their ends: one leg.
TEST(GCPoints, NoMeridianBetweenTheEnds) {
  struct Case {
    const char *lo1, *lo2;
  };
  // No multiple of 5 lies strictly between the ends (55 is an end itself), so the list is start,
  // destination and total in either direction.
  for (const Case c : {Case{"51", "54"}, Case{"54", "51"}, Case{"52", "55"}}) {
    GcRoute r;
    InitialCourse(r.in);
    Start(r.in, {"40", "00.0", "N", c.lo1, "00.0", "W"});
    Second(r.in, {"42", "00.0", "N", c.lo2, "00.0", "W"});
    const auto l = r.List();
    ASSERT_EQ(l.size(), 3u) << c.lo1 << " to " << c.lo2;
    // Only the first 10 characters, the longitude column, are compared; "x" just fills the
    // latitude argument of Row.
    EXPECT_EQ(l[1].substr(0, 10), Row(std::string(c.lo2) + "°00.0'W ", "x").substr(0, 10));
  }
}

TEST(GCPoints, LegsDueNorthAndSouth) {
  // Longitudes are west positive: from 20 to 19 on the equator heads east (090), and one degree of
  // latitude due north is 60.0 nm.
  EXPECT_EQ(points::Leg(10, 20, 11, 20).course, 360);
  EXPECT_EQ(points::Leg(10, 20, 9, 20).course, 180);
  EXPECT_DOUBLE_EQ(points::Leg(10, 20, 11, 20).distance, 60.0);
  EXPECT_EQ(points::Leg(0, 20, 0, 19).course, 90);
  EXPECT_EQ(points::Leg(0, 20, 0, 21).course, 270);
}

TEST(GCPoints, PointLatitude) {
  GcRoute r;
  InitialCourse(r.in);
  Start(r.in, {"35", "00.0", "N", "140", "00.0", "W"});
  Second(r.in, {"40", "00.0", "N", "120", "00.0", "E"});
  r.List();
  // An empty minutes box reads as 0; the 180 degree latitude matches the 49°19.2'N row listed
  // above.
  EXPECT_EQ(GCPointLatitude(r.in, r.s.Line, "180", "", Hemisphere::W).text, "49°19.2'N");
  EXPECT_EQ(GCPointLatitude(r.in, r.s.Line, "140", "0", Hemisphere::W).text, "35°00.0'N");
  EXPECT_EQ(GCPointLatitude(r.in, r.s.Line, "120", "", Hemisphere::E).text, "40°00.0'N");
  // Along a meridian there is no latitude at a longitude: a fault, not a figure.
  EXPECT_THROW(GCLatitudeAt(10, 30, 20, 30, 40), numtext::ComputationFault);
}

}  // namespace
