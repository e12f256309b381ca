// Great-circle and composite sailing with the worked routes of the course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include "numtext/angles.h"
#include "sailings/core/composite.h"
#include "sailings/core/gc_points.h"
#include "sailings/core/messages.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"
#include "support/seeded.h"

using namespace sailings;
using namespace sailtest;

namespace {

struct Sail {
  SailingsInputs in;
  SailingsState s;
  Printout out;
  sailings::Calculated done;
  void Calculate() {
    out = Printout();
    done = sailings::Calculate(in, s, out);
  }
  std::vector<std::string> Lines() const { return RenderLines(out); }
};

TEST(GreatCircle, ArcTangentAndRemainder) {
  EXPECT_EQ(Atan2ZeroAtNegativeX(0, -1), 0);
  EXPECT_EQ(Atan2ZeroAtNegativeX(1, 0), numtext::kPi / 2);
  EXPECT_EQ(Atan2ZeroAtNegativeX(0, 0), 0);
  EXPECT_NEAR(Atan2ZeroAtNegativeX(1, -1), 3 * numtext::kPi / 4, 1e-15);
  EXPECT_EQ(ModFP(7, 3), 1);
  EXPECT_EQ(ModFP(-7, 3), -1);
}

TEST(GreatCircle, InitialCourseWorkedExample) {
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"37", "00.0", "N", "123", "00.0", "W"});
  Second(r.in, {"35", "00.0", "N", "140", "00.0", "E"});
  r.Calculate();
  EXPECT_TRUE(r.out.Messages().empty());
  EXPECT_NEAR(r.s.GC.dLon, 97, 1e-9);
  EXPECT_EQ(r.s.GC.dLonSign, 1);
  EXPECT_EQ(r.s.GC.initialQuadrant, 4);
  EXPECT_EQ(r.s.GC.finalQuadrant, 3);
  EXPECT_NEAR(r.s.Line.distance, 4476.3, 1e-9);  // stored back as shown
  EXPECT_NEAR(r.s.Line.course, 302.51, 1e-9);
  EXPECT_NEAR(r.s.GC.finalCourse, 235.30, 1e-9);
  EXPECT_NEAR(r.s.Vertex.lat, 47.6629, 5e-5);
  EXPECT_NEAR(r.s.Vertex.lon, 169.6405, 5e-5);
  EXPECT_DOUBLE_EQ(r.s.Line.startLat, 37);  // the typed positions are back
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Great Circle Sailing results:");
  EXPECT_EQ(lines[1], std::string(25, ' ') + "Initial Course" + std::string(12, ' ') +
                          "302.51° True => 303° True");
  EXPECT_EQ(lines[2], std::string(25, ' ') + "Distance" + std::string(18, ' ') + "4476.3 nm");
  EXPECT_EQ(lines[3], std::string(25, ' ') + "Maximum latitude" + std::string(10, ' ') +
                          "47°39.8'N at 169°38.4'W");
  EXPECT_EQ(lines[4], std::string(25, ' ') + "Final Course" + std::string(14, ' ') +
                          "235.30° True => 235° True");
}

TEST(GreatCircle, DestinationWorkedExample) {
  Sail r;
  DestinationGC(r.in);
  Start(r.in, {"37", "", "N", "123", "", "W"});
  r.in.course = "302.5";
  r.in.distance = "4476.3";
  r.Calculate();
  EXPECT_NEAR(r.s.Line.destLat, 34.9929, 5e-5);
  EXPECT_NEAR(r.s.Line.destLon, -140.0072, 5e-5);
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(43, ' ') + "L2     " + "   34°59.6'N");
  EXPECT_EQ(lines[1], std::string(43, ' ') + "Lo2    " + "  140°00.4'E");
  EXPECT_EQ(lines[2].substr(30, 16), "Maximum latitude");
  EXPECT_EQ(lines[3].substr(35, 12), "Final course");
}

// The special routes of the initial-course function.
TEST(GreatCircle, SpecialRoutes) {
  struct Case {
    Pos a, b;
    const char *message;
    double course, finalCourse, distance, lVertex;
    bool cleared;
  };
  const Case cases[] = {
      {{"0", "", "N", "0", "", "W"},
       {"0", "", "N", "180", "", "W"},
       kMsgAntipodes,
       0,
       0,
       0,
       0,
       true},
      {{"10", "", "N", "20", "", "W"},
       {"10", "", "S", "160", "", "E"},
       kMsgAntipodes,
       0,
       0,
       0,
       0,
       true},
      {{"90", "", "N", "10", "", "W"},
       {"90", "", "S", "10", "", "W"},
       nullptr,
       180,
       180,
       10800,
       -90,
       false},
      {{"20", "", "N", "30", "", "W"},
       {"50", "", "N", "30", "", "W"},
       nullptr,
       0,
       0,
       1800,
       50,
       false},
      {{"60", "", "N", "10", "", "W"},
       {"30", "", "S", "170", "", "E"},
       nullptr,
       0,
       180,
       9000,
       90,
       false},
      {{"0", "", "N", "10", "", "W"},
       {"40", "", "S", "170", "", "E"},
       nullptr,
       180,
       0,
       8400,
       -90,
       false},
      {{"40", "", "N", "20", "", "W"},
       {"90", "", "N", "50", "", "W"},
       nullptr,
       0,
       0,
       3000,
       90,
       false},
      {{"40", "", "N", "180", "", "W"},
       {"50", "", "N", "180", "", "E"},
       nullptr,
       0,
       0,
       600,
       50,
       false},
      {{"40", "", "N", "20", "", "W"},
       {"40", "", "N", "20", "", "W"},
       kMsgSamePositions,
       0,
       0,
       0,
       0,
       false},
  };
  for (const Case &c : cases) {
    Sail r;
    InitialCourse(r.in);
    Start(r.in, c.a);
    Second(r.in, c.b);
    r.out.Print({Txt("earlier")});
    sailings::Calculate(r.in, r.s, r.out);
    if (c.message) {
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(r.Lines().empty(), c.cleared);
      continue;
    }
    EXPECT_TRUE(r.out.Messages().empty()) << c.a.latDeg << " " << c.b.latDeg;
    EXPECT_EQ(r.s.Line.course, c.course) << c.a.latDeg << " " << c.b.latDeg;
    EXPECT_EQ(r.s.GC.finalCourse, c.finalCourse) << c.a.latDeg << " " << c.b.latDeg;
    EXPECT_NEAR(r.s.Line.distance, c.distance, 1e-9) << c.a.latDeg << " " << c.b.latDeg;
    EXPECT_EQ(r.s.Vertex.lat, c.lVertex) << c.a.latDeg << " " << c.b.latDeg;
    // At a pole the maximum latitude has no longitude and the final course follows on the next
    // line.
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 5u);
    if (std::fabs(c.lVertex) == 90) {
      EXPECT_EQ(lines[3].find(" at "), std::string::npos);
    }
    EXPECT_EQ(lines[4].substr(25, 12), "Final Course");
  }
}

TEST(GreatCircle, GeneralRoutesOfTheSouth) {
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"30", "", "S", "10", "", "W"});
  Second(r.in, {"30", "", "S", "100", "", "W"});
  r.Calculate();
  EXPECT_NEAR(r.s.Line.course, 243.43, 1e-9);  // 243.4349
  EXPECT_NEAR(r.s.GC.finalCourse, 296.57, 1e-9);
  EXPECT_LT(r.s.Vertex.lat, -30);

  Sail e;
  InitialCourse(e.in);
  Start(e.in, {"0", "", "N", "10", "", "W"});
  Second(e.in, {"30", "", "S", "40", "", "W"});
  e.Calculate();
  EXPECT_NEAR(e.s.Line.course, 220.89, 1e-9);
  EXPECT_NEAR(e.s.Line.distance, 2484.6, 1e-9);
}

TEST(GreatCircle, DestinationAlongMeridians) {
  struct Case {
    Pos start;
    const char *course, *dist;
    double l2, lo2, finalCourse, lVertex;
  };
  const Case cases[] = {
      {{"80", "", "N", "10", "", "W"}, "0", "1200", 80, -170, 180, 90},
      {{"80", "", "S", "10", "", "W"}, "180", "1200", -80, -170, 0, -90},
      {{"10", "", "N", "0", "", "W"}, "0", "600", 20, 0, 0, 20},
  };
  for (const Case &c : cases) {
    Sail r;
    DestinationGC(r.in);
    Start(r.in, c.start);
    r.in.course = c.course;
    r.in.distance = c.dist;
    r.Calculate();
    EXPECT_NEAR(r.s.Line.destLat, c.l2, 1e-3) << c.course;
    EXPECT_NEAR(r.s.Line.destLon, c.lo2, 1e-9) << c.course;
    EXPECT_NEAR(r.s.GC.finalCourse, c.finalCourse, 1e-9) << c.course;
    EXPECT_NEAR(r.s.Vertex.lat, c.lVertex, 1e-3) << c.course;
  }
}

// A distance the box refuses (over 10800 nm) computes nothing under either destination function:
// past half the Earth the great circle comes back toward the start, and the final course and the
// maximum latitude would be those of another route.
TEST(GreatCircle, DistanceTheBoxRefusesComputesNothing) {
  struct Case {
    bool greatCircle;
    const char *dist;
    bool refused;
  };
  const Case cases[] = {
      {true, "10801", true},    {true, "10800.1", true}, {true, "10800", false},
      {false, "10800.1", true}, {false, "10800", false},
  };
  for (const Case &c : cases) {
    Sail r;
    if (c.greatCircle)
      DestinationGC(r.in);
    else
      DestinationRhumb(r.in);
    r.in.sailing = c.greatCircle ? Sailing::GreatCircle : Sailing::MercatorE;
    Start(r.in, {"40", "", "N", "70", "", "W"});
    r.in.course = c.greatCircle ? "045" : "090";
    r.in.distance = c.dist;
    r.s.GC.finalCourse = r.s.Vertex.lat = -1;  // what an earlier run left
    r.out.Print({Txt("earlier")});
    sailings::Calculate(r.in, r.s, r.out);
    EXPECT_EQ(DistanceRefused(r.in), c.refused) << c.dist;
    if (!c.refused) {
      EXPECT_TRUE(r.out.Messages().empty()) << c.dist;
      EXPECT_TRUE(PrintedRoute(r.in, r.s)) << c.dist;
      continue;
    }
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgOutOfRange}) << c.dist;
    EXPECT_TRUE(r.Lines().empty()) << c.dist;
    EXPECT_FALSE(PrintedRoute(r.in, r.s)) << c.dist;
    EXPECT_EQ(r.s.GC.finalCourse, -1) << c.dist;
    EXPECT_EQ(r.s.Vertex.lat, -1) << c.dist;
  }
  // At 10800 nm the route ends short of the antipode (3437.75 nm to the radian): the final
  // course is about 135, the maximum latitude the northern vertex.
  Sail r;
  DestinationGC(r.in);
  Start(r.in, {"40", "", "N", "70", "", "W"});
  r.in.course = "045";
  r.in.distance = "10800";
  r.Calculate();
  EXPECT_NEAR(r.s.GC.finalCourse, 135, 0.01);
  EXPECT_NEAR(r.s.Vertex.lat,
              numtext::Deg(std::acos(std::sin(numtext::Rad(45)) * std::cos(numtext::Rad(40)))),
              1e-9);
}

// The destination function over a seeded spread of starts, courses and distances, against the
// destination, final course and highest latitude of the route worked by vectors.
TEST(GreatCircle, SeededDestinationsAgainstVectors) {
  using numtext::Deg, numtext::Rad;
  wtest::Seeded g(107);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    Sail r;
    DestinationGC(r.in);
    const int lat = g(900), lon = g(1800);
    const bool south = g(2), east = g(2);
    // Every tenth distance lies beyond the box's bound.
    const int dist10 = i % 10 == 0 ? 108001 + g(5000) : 1 + g(108000);
    const int course10 = g(3600);
    char text[32];
    std::snprintf(text, sizeof text, "%d", lat / 10);
    const std::string latDeg = text;
    std::snprintf(text, sizeof text, "%d", lon / 10);
    const std::string lonDeg = text;
    Start(r.in, {latDeg, std::to_string(lat % 10 * 6), south ? "S" : "N", lonDeg,
                 std::to_string(lon % 10 * 6), east ? "E" : "W"});
    std::snprintf(text, sizeof text, "%.1f", course10 / 10.0);
    r.in.course = text;
    std::snprintf(text, sizeof text, "%.1f", dist10 / 10.0);
    r.in.distance = text;
    r.Calculate();
    const std::string what = r.in.start.latDeg + " " + r.in.start.latMin + " " + r.in.start.lonDeg +
                             " " + r.in.start.lonMin + " " + r.in.course + " " + r.in.distance;
    if (dist10 > 108000) {
      ++refused;
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgOutOfRange}) << what;
      EXPECT_TRUE(r.Lines().empty()) << what;
      continue;
    }
    ASSERT_TRUE(r.out.Messages().empty()) << what;

    // Start, initial direction (north and east unit vectors) and the point and direction after
    // d radians along the great circle; longitudes east positive here.
    const double p1 = Rad(r.s.Line.startLat), l1 = -Rad(r.s.Line.startLon),
                 c = Rad(course10 / 10.0);
    const double d = dist10 / 10.0 / 3437.75;
    const double a[3] = {std::cos(p1) * std::cos(l1), std::cos(p1) * std::sin(l1), std::sin(p1)};
    const double north[3] = {-std::sin(p1) * std::cos(l1), -std::sin(p1) * std::sin(l1),
                             std::cos(p1)};
    const double eastward[3] = {-std::sin(l1), std::cos(l1), 0};
    double t[3], b[3], v[3];
    for (int k = 0; k < 3; ++k) {
      t[k] = north[k] * std::cos(c) + eastward[k] * std::sin(c);
      b[k] = a[k] * std::cos(d) + t[k] * std::sin(d);
      v[k] = -a[k] * std::sin(d) + t[k] * std::cos(d);
    }
    const double p2 = std::asin(std::clamp(b[2], -1.0, 1.0)), l2 = std::atan2(b[1], b[0]);
    const double vn = -std::sin(p2) * std::cos(l2) * v[0] - std::sin(p2) * std::sin(l2) * v[1] +
                      std::cos(p2) * v[2];
    const double ve = -std::sin(l2) * v[0] + std::cos(l2) * v[1];
    const double finalCourse = std::fmod(Deg(std::atan2(ve, vn)) + 360.0, 360.0);
    // Highest latitude: sin(lat) = A cos s + B sin s along the route, greatest at s0 or s0 + Pi.
    const double A = std::sin(p1), B = std::cos(p1) * std::cos(c);
    const double s0 = std::atan2(B, A);
    double highest = std::fabs(p1) >= std::fabs(p2) ? p1 : p2;
    for (double s : {s0, s0 + numtext::kPi, s0 - numtext::kPi, s0 + 2 * numtext::kPi}) {
      if (s < 0 || s > d) continue;
      const double p = std::asin(std::clamp(A * std::cos(s) + B * std::sin(s), -1.0, 1.0));
      if (std::fabs(p) > std::fabs(highest)) highest = p;
    }

    EXPECT_NEAR(r.s.Line.destLat, Deg(p2), 1e-3) << what;  // the display sets 0°00.0' to 0
    double dLo = std::fabs(r.s.Line.destLon + Deg(l2));
    dLo = std::min(dLo, 360.0 - dLo);
    if (std::fabs(Deg(p2)) < 89.9) {
      EXPECT_LT(dLo, 1e-6) << what;
      double dC = std::fabs(r.s.GC.finalCourse - finalCourse);
      dC = std::min(dC, 360.0 - dC);
      EXPECT_LT(dC, 0.006) << what;  // stored to 0.01 as printed
    }
    EXPECT_NEAR(r.s.Vertex.lat, Deg(highest), 1e-6) << what;
  }
  EXPECT_EQ(refused, 300);
}

// A position typed as whole degrees and minutes to 0.1', by its magnitude.
std::pair<std::string, std::string> TypedParts(double v) {
  const int tenths = static_cast<int>(std::lround(std::fabs(v) * 600));
  char min[16];
  std::snprintf(min, sizeof min, "%d.%d", tenths % 600 / 10, tenths % 10);
  return {std::to_string(tenths / 600), min};
}

// The point of a great-circle route farthest from the equator, worked by vectors: the route runs
// from the unit vector `a` in the unit direction `t` (at right angles to `a`) for `d` radians;
// along it sin(lat) = A cos s + B sin s, highest at s0 = atan2(B, A) or lowest at s0 + Pi, else at
// an end. Latitude and longitude in degrees, longitude west positive.
struct Extreme {
  double lat, lon;
  bool inside;  // a vertex between the ends, not an end
};
Extreme RouteExtreme(const double a[3], const double t[3], double d) {
  using numtext::Deg;
  auto at = [&](double s) {
    double p[3];
    for (int k = 0; k < 3; ++k) p[k] = a[k] * std::cos(s) + t[k] * std::sin(s);
    return Extreme{Deg(std::asin(std::clamp(p[2], -1.0, 1.0))), -Deg(std::atan2(p[1], p[0])),
                   false};
  };
  Extreme best = at(0), end = at(d);
  if (std::fabs(end.lat) > std::fabs(best.lat)) best = end;
  const double s0 = std::atan2(t[2], a[2]);
  for (double s : {s0, s0 + numtext::kPi, s0 - numtext::kPi, s0 + 2 * numtext::kPi}) {
    if (s <= 0 || s >= d) continue;
    Extreme e = at(s);
    e.inside = true;
    if (std::fabs(e.lat) > std::fabs(best.lat)) best = e;
  }
  return best;
}

// The vertex lies on the route, as far from the start as it lies: beyond 90 degrees of longitude
// where the ends lie on either side of the equator. Each as printed, worked by vectors beside.
TEST(GreatCircle, VertexFarFromTheStart) {
  struct Case {
    Pos start, dest;  // dest unused for the destination function
    const char *course, *distance;
    const char *maximum;
  };
  const Case cases[] = {
      // Panama to Sydney: 120 degrees of longitude from the start.
      {{"9", "00.0", "N", "79", "30.0", "W"},
       {"33", "54.0", "S", "151", "12.0", "E"},
       nullptr,
       nullptr,
       "37°04.3'S at 178°23.9'E"},
      {{"1", "00.0", "N", "156", "50.2", "W"},
       {"4", "29.4", "S", "60", "57.0", "E"},
       nullptr,
       nullptr,
       "6°06.7'S at 103°46.9'E"},
      {{"9", "00", "N", "79", "30", "W"}, {}, "233.9", "7640.2", "37°03.4'S at 178°23.5'E"},
      // The worked example, by both functions.
      {{"37", "00.0", "N", "123", "00.0", "W"},
       {"35", "00.0", "N", "140", "00.0", "E"},
       nullptr,
       nullptr,
       "47°39.8'N at 169°38.4'W"},
  };
  for (const Case &c : cases) {
    Sail r;
    if (c.course) {
      DestinationGC(r.in);
      r.in.course = c.course;
      r.in.distance = c.distance;
    } else {
      InitialCourse(r.in);
      Second(r.in, c.dest);
    }
    Start(r.in, c.start);
    r.Calculate();
    const std::string what = c.start.latDeg + c.start.ns + " " + c.start.loDeg + c.start.ew;
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    bool found = false;
    for (const std::string &l : r.Lines())
      if (l.find("Maximum latitude") != std::string::npos) {
        found = true;
        EXPECT_TRUE(l.ends_with(c.maximum)) << what << " | " << l;
      }
    EXPECT_TRUE(found) << what;
  }
}

// Seeded routes in every quadrant, across the equator and the 180th meridian, by both functions:
// the maximum latitude and its longitude against the route's extreme point worked by vectors.
TEST(GreatCircle, SeededVerticesOnTheRoute) {
  using numtext::Deg, numtext::Rad;
  wtest::Seeded g(10704);
  int inside[2] = {}, beyond90[2] = {}, across180[2] = {}, acrossEquator[2] = {};
  for (int i = 0; i < 4000; ++i) {
    const bool destination = i % 2;
    auto draw = [&](double lo, double hi) { return std::round(g(lo, hi) * 600) / 600; };
    const double l1 = draw(-80, 80), lo1 = draw(-180, 180);
    Sail r;
    const auto [l1d, l1m] = TypedParts(l1);
    const auto [lo1d, lo1m] = TypedParts(lo1);
    Start(r.in, {l1d, l1m, l1 < 0 ? "S" : "N", lo1d, lo1m, lo1 < 0 ? "E" : "W"});
    // The route: the start's vector, the initial direction and the arc (radians).
    const double p1 = Rad(l1), w1 = -Rad(lo1);
    const double a[3] = {std::cos(p1) * std::cos(w1), std::cos(p1) * std::sin(w1), std::sin(p1)};
    double t[3], d = 0;
    if (destination) {
      DestinationGC(r.in);
      const double course = std::round(g(0.0, 360.0) * 10) / 10;
      const double dist = std::round(g(1.0, 10800.0) * 10) / 10;
      if (course == 0 || course == 180 || course == 360) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", course);
      r.in.course = text;
      std::snprintf(text, sizeof text, "%.1f", dist);
      r.in.distance = text;
      const double north[3] = {-std::sin(p1) * std::cos(w1), -std::sin(p1) * std::sin(w1),
                               std::cos(p1)};
      const double east[3] = {-std::sin(w1), std::cos(w1), 0};
      for (int k = 0; k < 3; ++k)
        t[k] = north[k] * std::cos(Rad(course)) + east[k] * std::sin(Rad(course));
      d = dist / 3437.75;
    } else {
      InitialCourse(r.in);
      const double l2 = draw(-80, 80), lo2 = draw(-180, 180);
      const double dLo = std::fabs(std::remainder(lo2 - lo1, 360.0));
      if (dLo < 0.5 || dLo > 179.5) continue;  // along meridians: no vertex between
      const auto [l2d, l2m] = TypedParts(l2);
      const auto [lo2d, lo2m] = TypedParts(lo2);
      Second(r.in, {l2d, l2m, l2 < 0 ? "S" : "N", lo2d, lo2m, lo2 < 0 ? "E" : "W"});
      const double p2 = Rad(l2), w2 = -Rad(lo2);
      const double b[3] = {std::cos(p2) * std::cos(w2), std::cos(p2) * std::sin(w2), std::sin(p2)};
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += a[k] * b[k];
      d = std::acos(std::clamp(dot, -1.0, 1.0));
      if (d > numtext::kPi - 0.01) continue;  // near the antipode: no one route
      for (int k = 0; k < 3; ++k) t[k] = (b[k] - a[k] * dot) / std::sin(d);
      if (std::fabs(lo2 - lo1) > 180) ++across180[destination];
      if (l1 * l2 < 0) ++acrossEquator[destination];
    }
    const Extreme e = RouteExtreme(a, t, d);
    // An extreme within a hair of an end: either the end or the vertex may stand for it.
    const double endLat1 = Deg(std::asin(a[2])),
                 endLat2 =
                     Deg(std::asin(std::clamp(a[2] * std::cos(d) + t[2] * std::sin(d), -1.0, 1.0)));
    if (e.inside && (std::fabs(std::fabs(e.lat) - std::fabs(endLat1)) < 1e-4 ||
                     std::fabs(std::fabs(e.lat) - std::fabs(endLat2)) < 1e-4))
      continue;
    r.Calculate();
    char what[160];
    std::snprintf(what, sizeof what, "%s %.4f %.4f %s %s", destination ? "destination" : "ICD", l1,
                  lo1, r.in.course.c_str(), r.in.distance.c_str());
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    if (!destination) {
      const std::string to =
          " to " + std::to_string(r.s.Line.destLat) + " " + std::to_string(r.s.Line.destLon);
      std::strncat(what, to.c_str(), sizeof what - std::strlen(what) - 1);
    }
    EXPECT_NEAR(r.s.Vertex.lat, e.lat, 1e-6) << what;
    if (std::fabs(e.lat) < 89.9) {
      EXPECT_NEAR(std::remainder(r.s.Vertex.lon - e.lon, 360.0), 0, 1e-6) << what;
    }
    if (e.inside) {
      ++inside[destination];
      if (std::fabs(std::remainder(e.lon - lo1, 360.0)) > 90) ++beyond90[destination];
    }
  }
  for (int f : {0, 1}) {
    EXPECT_GT(inside[f], 400) << f;
    EXPECT_GT(beyond90[f], 50) << f;
  }
  EXPECT_GT(across180[0], 300);
  EXPECT_GT(acrossEquator[0], 400);
}

// 35°N 140°W to 40°N 120°E held below 45°N, by both methods.
TEST(CompositeSailing, WorkedExample) {
  struct Case {
    bool method1;
    bool south;
    double loLim1, loLim2, leg1Course, leg1, leg2, leg3;
    float total;
    double finalCourse;
  };
  const Case cases[] = {
      {true, false, 160.7152, -132.0558, 308.628, 1120.4, 2852.3, 611.0, 4583.7f, 236.655},
      {false, false, -174.4437, -152.9548, 300.320, 2147.4, 911.7, 1477.6, 4536.7f, 247.378},
      {true, true, 160.7152, -132.0558, 231.372, 1120.4, 2852.3, 611.0, 4583.7f, 303.345},
      {false, true, -174.4437, -152.9548, 239.680, 2147.4, 911.7, 1477.6, 4536.7f, 292.622},
  };
  for (const Case &c : cases) {
    Sail r;
    InitialCourse(r.in);
    const char *h = c.south ? "S" : "N";
    Start(r.in, {"35", "00.0", h, "140", "00.0", "W"});
    Second(r.in, {"40", "00.0", h, "120", "00.0", "E"});
    r.in.composite = true;
    r.in.byCrossings = c.method1;
    r.in.byVertices = !c.method1;
    r.in.latLimit.deg = "45";
    r.in.latLimit.min = "00.0";
    r.in.latLimit.side = numtext::ParseHemisphere(h);
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty());
    EXPECT_NEAR(r.s.Composite.reachLon, c.loLim1, 5e-5) << c.method1 << c.south;
    EXPECT_NEAR(r.s.Composite.leaveLon, c.loLim2, 5e-5) << c.method1 << c.south;
    EXPECT_NEAR(r.s.Composite.firstCourse, c.leg1Course, 5e-4) << c.method1 << c.south;
    EXPECT_EQ(r.s.Composite.firstDist, c.leg1);
    EXPECT_EQ(r.s.Composite.parallelDist, c.leg2);
    EXPECT_EQ(r.s.Composite.lastDist, c.leg3);
    EXPECT_EQ(r.s.Composite.totalDist, c.total);
    EXPECT_NEAR(r.s.Composite.finalCourse, c.finalCourse, 5e-4) << c.method1 << c.south;
    EXPECT_EQ(r.s.LatLimit, c.south ? -45 : 45);
  }
}

TEST(CompositeSailing, Printout) {
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"35", "", "N", "140", "", "W"});
  Second(r.in, {"40", "", "N", "120", "", "E"});
  r.in.composite = r.in.byCrossings = true;
  r.in.latLimit.deg = "45";
  r.Calculate();
  const auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Composite Sailing results, Method 1:");
  EXPECT_EQ(lines[1], std::string(34, ' ') + "Initial Course" + std::string(3, ' ') +
                          "308.63° True => 309° True");
  EXPECT_EQ(lines[2], std::string(18, ' ') + "Route reaches latitude limit at        160°42.9'W");
  EXPECT_EQ(lines[3], std::string(19, ' ') + "Route leaves latitude limit at         132°03.3'E");
  EXPECT_EQ(lines[4],
            std::string(9, ' ') + "Distance from departure to latitude limit       1120.4 nm");
  EXPECT_EQ(lines[5],
            std::string(11, ' ') + "Distance along limiting latitude parallel       2852.3 nm");
  EXPECT_EQ(lines[6],
            std::string(8, ' ') + "Distance from latitude limit to destination       611.0 nm");
  EXPECT_EQ(lines[7], std::string(17, ' ') + "Total composite sailing distance       4583.7 nm");
  EXPECT_EQ(lines[8], std::string(35, ' ') + "Final Course" + std::string(4, ' ') +
                          "236.65° True => 237° True");
}

TEST(CompositeSailing, CrossingsOfASouthernLimit) {
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"30", "", "S", "10", "", "W"});
  Second(r.in, {"35", "", "S", "100", "", "W"});
  r.in.composite = r.in.byCrossings = true;
  r.in.latLimit.deg = "40";
  r.in.latLimit.side = Hemisphere::S;
  r.Calculate();
  EXPECT_NEAR(r.s.Composite.reachLon, 38.0996, 5e-5);
  EXPECT_NEAR(r.s.Composite.leaveLon, 82.8864, 5e-5);
}

TEST(CompositeSailing, EndsOnAndBeyondTheLimit) {
  // An end 0.1' beyond the limit is refused and the results are cleared.
  {
    Sail r;
    InitialCourse(r.in);
    Start(r.in, {"35", "", "N", "140", "", "W"});
    Second(r.in, {"45", "00.1", "N", "120", "", "E"});
    r.in.composite = r.in.byVertices = true;
    r.in.latLimit.deg = "45";
    r.out.Print({Txt("earlier")});
    r.done = sailings::Calculate(r.in, r.s, r.out);
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgBeyondLimit});
    EXPECT_TRUE(r.Lines().empty());
    EXPECT_FALSE(r.done.compositeDropped);
  }
  // The destination on the limit: method 1 arrives along the parallel, method 2 is its own point
  // of contact with a last leg of 0.0.
  for (bool method1 : {true, false}) {
    Sail r;
    InitialCourse(r.in);
    Start(r.in, {"35", "", "N", "140", "", "W"});
    Second(r.in, {"45", "", "N", "120", "", "E"});
    r.in.composite = true;
    r.in.byCrossings = method1;
    r.in.byVertices = !method1;
    r.in.latLimit.deg = "45";
    r.Calculate();
    EXPECT_TRUE(r.out.Messages().empty());
    EXPECT_EQ(r.s.GC.finalCourse, 270) << method1;
    if (!method1) {
      EXPECT_EQ(r.s.Composite.lastDist, 0);
      EXPECT_DOUBLE_EQ(r.s.Composite.leaveLon, -120);
    }
    const auto lines = r.Lines();
    for (const std::string &l : lines) {
      EXPECT_EQ(l.find("leaves latitude limit"), std::string::npos);
      EXPECT_EQ(l.find("limit to destination"), std::string::npos);
    }
    EXPECT_TRUE(std::isfinite(r.s.Composite.totalDist));
  }
  // The start on the limit: method 2 leaves along the parallel with a first leg of 0.0.
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"45", "", "N", "140", "", "W"});
  Second(r.in, {"35", "", "N", "120", "", "E"});
  r.in.composite = r.in.byVertices = true;
  r.in.latLimit.deg = "45";
  r.Calculate();
  EXPECT_TRUE(r.out.Messages().empty());
  EXPECT_EQ(r.s.Composite.firstDist, 0);
  EXPECT_EQ(r.s.Line.course, 270);
  const auto lines = r.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2].find("reaches"), std::string::npos);
}

TEST(CompositeSailing, LimitAboveTheRouteFallsBackToTheGreatCircle) {
  for (bool method1 : {true, false}) {
    Sail r;
    InitialCourse(r.in);
    Start(r.in, {"35", "", "N", "140", "", "W"});
    Second(r.in, {"40", "", "N", "120", "", "E"});
    r.in.composite = true;
    r.in.byCrossings = method1;
    r.in.byVertices = !method1;
    r.in.latLimit.deg = "70";
    r.Calculate();
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing});
    EXPECT_TRUE(r.done.compositeDropped);
    EXPECT_EQ(r.out.Steps().back().kind, PrintoutStep::Kind::Print);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Great Circle Sailing results:");
    EXPECT_NEAR(r.s.Line.course, 308.63, 1e-9);
  }
}

// The great circle between two positions worked here by vectors: unit vectors of the ends
// (longitudes east positive), the distance (nautical miles) and the initial course (degrees).
struct Circle {
  double a[3], b[3], n[3];
  double distance, course;
};
Circle CircleBetween(double l1, double lo1, double l2, double lo2) {
  using numtext::Deg, numtext::Rad;
  Circle c{};
  auto unit = [](double lat, double lonWest, double *v) {
    const double p = Rad(lat), l = -Rad(lonWest);
    v[0] = std::cos(p) * std::cos(l), v[1] = std::cos(p) * std::sin(l), v[2] = std::sin(p);
  };
  unit(l1, lo1, c.a);
  unit(l2, lo2, c.b);
  c.n[0] = c.a[1] * c.b[2] - c.a[2] * c.b[1];
  c.n[1] = c.a[2] * c.b[0] - c.a[0] * c.b[2];
  c.n[2] = c.a[0] * c.b[1] - c.a[1] * c.b[0];
  const double dot = c.a[0] * c.b[0] + c.a[1] * c.b[1] + c.a[2] * c.b[2];
  const double len = std::sqrt(c.n[0] * c.n[0] + c.n[1] * c.n[1] + c.n[2] * c.n[2]);
  c.distance = Deg(std::atan2(len, dot)) * 60;
  // The initial direction: the component of b across a, on the north and east of a.
  const double p = Rad(l1), l = -Rad(lo1);
  const double north[3] = {-std::sin(p) * std::cos(l), -std::sin(p) * std::sin(l), std::cos(p)};
  const double east[3] = {-std::sin(l), std::cos(l), 0};
  double vn = 0, ve = 0;
  for (int k = 0; k < 3; ++k) vn += north[k] * c.b[k], ve += east[k] * c.b[k];
  c.course = std::fmod(Deg(std::atan2(ve, vn)) + 360, 360);
  return c;
}

// The highest latitude on the side of `side` (+1 north, -1 south) of the stretch between the
// ends, found along the stretch in fine steps.
double StretchHighest(const Circle &c, int side) {
  using numtext::Deg;
  const double d = c.distance / 60 * numtext::kPi / 180;
  double best = -90;
  for (int k = 0; k <= 2000; ++k) {
    const double t = d * k / 2000, w1 = std::sin(d - t) / std::sin(d),
                 w2 = std::sin(t) / std::sin(d);
    best = std::max(best, side * Deg(std::asin(std::clamp(w1 * c.a[2] + w2 * c.b[2], -1.0, 1.0))));
  }
  return best;
}

// Method 1 holds a route below its limit only where the great circle between its ends passes the
// limit; elsewhere on its circle does not count. Each route below its limit is the plain great
// circle, as method 2 gives it.
TEST(CompositeSailing, BelowTheLimitBetweenTheEnds) {
  struct Case {
    Pos from, to;
    const char *limit, *side;
  };
  const Pos kDutch = {"53", "53.0", "N", "166", "32.0", "W"},
            kOahu = {"21", "18.0", "N", "157", "52.0", "W"};
  const Case cases[] = {
      {kDutch, kOahu, "55", "N"},
      {kOahu, kDutch, "55", "N"},
      {{"53", "53.0", "S", "166", "32.0", "W"}, {"21", "18.0", "S", "157", "52.0", "W"}, "55", "S"},
      {{"53", "53.0", "N", "166", "32.0", "E"}, {"21", "18.0", "N", "157", "52.0", "E"}, "55", "N"},
      // Leaving the limit: its vertex behind the start.
      {{"50", "", "N", "10", "", "W"}, {"30", "", "N", "40", "", "W"}, "52", "N"},
  };
  for (const Case &c : cases) {
    for (bool method1 : {true, false}) {
      Sail r;
      InitialCourse(r.in);
      Start(r.in, c.from);
      Second(r.in, c.to);
      r.in.composite = true;
      r.in.byCrossings = method1;
      r.in.byVertices = !method1;
      r.in.latLimit.deg = c.limit;
      r.in.latLimit.side = numtext::ParseHemisphere(c.side);
      r.Calculate();
      const std::string what = c.from.latDeg + c.from.ns + " " + c.to.latDeg + c.to.ns + " " +
                               (method1 ? "method 1" : "method 2");
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
      EXPECT_TRUE(r.done.compositeDropped) << what;
      const auto lines = r.Lines();
      ASSERT_FALSE(lines.empty()) << what;
      EXPECT_EQ(lines[0], "Great Circle Sailing results:") << what;
      const Circle gc =
          CircleBetween(r.s.Line.startLat, r.s.Line.startLon, r.s.Line.destLat, r.s.Line.destLon);
      EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
      EXPECT_NEAR(r.s.Line.course, gc.course, 0.005 + 1e-9) << what;
    }
  }
  // The first route, 1,994.7 nm on 165.16 degrees.
  Sail r;
  InitialCourse(r.in);
  Start(r.in, kDutch);
  Second(r.in, kOahu);
  r.in.composite = r.in.byCrossings = true;
  r.in.latLimit.deg = "55";
  r.Calculate();
  EXPECT_EQ(r.s.Line.distance, 1994.7);
  EXPECT_EQ(r.s.Line.course, 165.16);
}

// Sets `r` to sail from (l1, lo1) to (l2, lo2) (degrees, south and east negative) held by the
// limit `limit` (degrees) on the side `side` (+1 north, -1 south), by method 1 or 2.
void CompositeRun(Sail &r, double l1, double lo1, double l2, double lo2, double limit, int side,
                  bool method1) {
  InitialCourse(r.in);
  const auto [l1d, l1m] = TypedParts(l1);
  const auto [lo1d, lo1m] = TypedParts(lo1);
  const auto [l2d, l2m] = TypedParts(l2);
  const auto [lo2d, lo2m] = TypedParts(lo2);
  Start(r.in, {l1d, l1m, l1 < 0 ? "S" : "N", lo1d, lo1m, lo1 < 0 ? "E" : "W"});
  Second(r.in, {l2d, l2m, l2 < 0 ? "S" : "N", lo2d, lo2m, lo2 < 0 ? "E" : "W"});
  r.in.composite = true;
  r.in.byCrossings = method1;
  r.in.byVertices = !method1;
  const auto [l3d, l3m] = TypedParts(limit);
  r.in.latLimit = {l3d, l3m, side > 0 ? Hemisphere::N : Hemisphere::S};
}

// Seeded routes by method 1, their limits a little to far beyond their ends on either side of the
// equator: where the great circle between the ends (worked here) passes the limit, the route
// meets and leaves it between the ends, in the order sailed, on that great circle; elsewhere it
// is the plain great circle.
TEST(CompositeSailing, SeededMethod1RoutesAgainstTheStretch) {
  wtest::Seeded g(9108);
  int held = 0, plain = 0;
  for (int i = 0; i < 1500; ++i) {
    const double l1 = std::round(g(-65.0, 65.0) * 600) / 600;
    const double l2 = std::round(g(-65.0, 65.0) * 600) / 600;
    const double lo1 = std::round(g(-180.0, 180.0) * 600) / 600;
    const double lo2 = std::round(g(-180.0, 180.0) * 600) / 600;
    const int side = g(2) ? 1 : -1;
    const double limit =
        std::round((std::max(std::fabs(l1), std::fabs(l2)) + g(0.05, 8.0)) * 600) / 600;
    if (limit >= 89.9 || std::fabs(std::remainder(lo2 - lo1, 360.0)) < 1 ||
        std::fabs(std::remainder(lo2 - lo1, 360.0)) > 179)
      continue;
    Sail r;
    CompositeRun(r, l1, lo1, l2, lo2, limit, side, true);
    const Circle gc = CircleBetween(l1, lo1, l2, lo2);
    const double highest = StretchHighest(gc, side);
    if (std::fabs(highest - limit) < 0.01) continue;  // touching: either answer stands
    r.Calculate();
    char what[160];
    std::snprintf(what, sizeof what, "%.4f %.4f to %.4f %.4f limit %.4f%c", l1, lo1, l2, lo2, limit,
                  side > 0 ? 'N' : 'S');
    if (highest < limit) {
      ++plain;
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
      EXPECT_TRUE(r.done.compositeDropped) << what;
      EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
      continue;
    }
    ++held;
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    // Along the route from the start, degrees of longitude in the direction sailed.
    const double dLo = std::remainder(lo2 - lo1, 360.0);
    auto along = [&](double lo) { return std::remainder(lo - lo1, 360.0) * (dLo > 0 ? 1 : -1); };
    const double reach = along(r.s.Composite.reachLon), leave = along(r.s.Composite.leaveLon);
    EXPECT_GT(reach, 0) << what;
    EXPECT_LT(reach, leave) << what;
    EXPECT_LT(leave, std::fabs(dLo)) << what;
    for (double lo : {r.s.Composite.reachLon, r.s.Composite.leaveLon}) {
      const Circle at =
          CircleBetween(side * limit, lo, side * limit, lo + 1);  // a point on the limit
      EXPECT_NEAR(at.a[0] * gc.n[0] + at.a[1] * gc.n[1] + at.a[2] * gc.n[2], 0, 1e-9) << what;
    }
    EXPECT_NEAR(r.s.Composite.firstDist,
                CircleBetween(l1, lo1, side * limit, r.s.Composite.reachLon).distance, 0.05 + 1e-6)
        << what;
    EXPECT_NEAR(r.s.Composite.parallelDist, std::cos(numtext::Rad(limit)) * (leave - reach) * 60,
                0.05 + 1e-6)
        << what;
    EXPECT_NEAR(r.s.Composite.lastDist,
                CircleBetween(side * limit, r.s.Composite.leaveLon, l2, lo2).distance, 0.05 + 1e-6)
        << what;
  }
  EXPECT_GT(held, 200);
  EXPECT_GT(plain, 200);
}

// A limit on the other side of the equator from the stretch between the ends is never reached,
// however far from the equator the stretch runs: by either method the route is the plain great
// circle, after the message, and an end beyond the limit's latitude on the other side is not
// beyond the limit.
TEST(CompositeSailing, LimitAcrossTheEquatorFromTheRoute) {
  struct Case {
    double l1, lo1, l2, lo2, limit;
    int side;
  };
  const double l1 = -(23 + 6 / 60.0), lo1 = 160 + 54 / 60.0, l2 = -(10 + 33 / 60.0),
               lo2 = 49 + 48 / 60.0, limit = 25 + 52 / 60.0;
  const Case cases[] = {
      {l1, lo1, l2, lo2, limit, 1}, {-l1, lo1, -l2, lo2, limit, -1},  // mirrored
      {l2, lo2, l1, lo1, limit, 1},                                   // reversed
      {-20, -150, -15, 120, 25, 1},                                   // across 180 degrees
      {-20, 10, -15, -60, 25, 1},                                     // across 0 degrees
      {-20, 180, -15, -120, 25, 1},                                   // from 180 degrees
      {-20, 60, -15, 0, 25, 1},                                       // to 0 degrees
      {-30, 10, -35, 100, 25, 1},  // both ends beyond the limit's latitude
      {-50, -20, 10, 80, 20, 1},   // into the limit's hemisphere, below the limit
  };
  for (const Case &c : cases) {
    const Circle gc = CircleBetween(c.l1, c.lo1, c.l2, c.lo2);
    for (bool method1 : {true, false}) {
      Sail r;
      CompositeRun(r, c.l1, c.lo1, c.l2, c.lo2, c.limit, c.side, method1);
      char what[120];
      std::snprintf(what, sizeof what, "%.4f %.4f to %.4f %.4f limit %.4f%c method %d", c.l1, c.lo1,
                    c.l2, c.lo2, c.limit, c.side > 0 ? 'N' : 'S', method1 ? 1 : 2);
      ASSERT_LT(StretchHighest(gc, c.side), c.limit) << what;
      r.Calculate();
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
      EXPECT_TRUE(r.done.compositeDropped) << what;
      const auto lines = r.Lines();
      ASSERT_EQ(lines.size(), 5u) << what;
      EXPECT_EQ(lines[0], "Great Circle Sailing results:") << what;
      EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
      EXPECT_NEAR(r.s.Line.course, gc.course, 0.005 + 1e-9) << what;
      // The plain great circle's points, none beyond the limit.
      Printout list;
      const auto route = PrintedRoute(r.done.Worked(r.in), r.s);
      ASSERT_TRUE(route) << what;
      PointsOnGCR(*route, list);
      const auto rows = RenderLines(list);
      ASSERT_GE(rows.size(), 3u) << what;
      for (size_t k = 0; k + 1 < rows.size(); ++k) {
        std::istringstream row(rows[k]);
        std::string lo, lat;
        row >> lo >> lat;
        const size_t deg = lat.find("\u00B0");
        ASSERT_NE(deg, std::string::npos) << what << " | " << rows[k];
        double v = std::stod(lat.substr(0, deg)) + std::stod(lat.substr(deg + 2, 4)) / 60;
        if (lat.back() == 'S') v = -v;
        EXPECT_LT(c.side * v, c.limit) << what << " | " << rows[k];
      }
    }
  }
}

// Seeded routes and limits anywhere on either side of the equator, by both methods, against the
// stretch between the ends worked here: an end beyond the limit on its side is refused; a stretch
// whose highest latitude toward the limit (its lowest, for a southern limit) stays short of the
// limit is the plain great circle; one that passes it follows the limit between two points, in
// the order sailed, where the great circle crosses it (method 1) or where the great circles
// from the ends touch it (method 2).
TEST(CompositeSailing, SeededLimitsOnEitherSideAgainstTheStretch) {
  using numtext::Deg, numtext::Rad;
  wtest::Seeded g(4808);
  int refused = 0, plain = 0, plainBeyondMirror = 0, held[2] = {}, heldFromOtherSide[2] = {},
      heldAcross180 = 0;
  for (int i = 0; i < 6000; ++i) {
    const bool method1 = i % 2;
    auto draw = [&](double lo, double hi) { return std::round(g(lo, hi) * 600) / 600; };
    const double l1 = draw(-65, 65), l2 = draw(-65, 65);
    double lo1 = draw(-180, 180), lo2 = draw(-180, 180);
    // Some ends on the meridians where the longitudes wrap.
    if (i % 16 == 5) lo1 = 180;
    if (i % 16 == 10) lo2 = -180;
    if (i % 16 == 15) lo1 = 0;
    // Half the limits anywhere, half a little to far beyond the ends' latitudes.
    const double limit =
        i % 4 < 2
            ? draw(1, 70)
            : std::round((std::max(std::fabs(l1), std::fabs(l2)) + draw(0.05, 8)) * 600) / 600;
    const int side = g(2) ? 1 : -1;
    const double dLo = std::remainder(lo2 - lo1, 360.0);
    if (std::fabs(dLo) < 1 || std::fabs(dLo) > 179) continue;
    const Circle gc = CircleBetween(l1, lo1, l2, lo2);
    const double highest = StretchHighest(gc, side);
    const bool beyond = side * l1 - limit > 0.001 || side * l2 - limit > 0.001;
    if (!beyond && std::fabs(highest - limit) < 0.01) continue;  // touching: either answer stands
    Sail r;
    CompositeRun(r, l1, lo1, l2, lo2, limit, side, method1);
    r.Calculate();
    char what[160];
    std::snprintf(what, sizeof what, "method %d: %.4f %.4f to %.4f %.4f limit %.4f%c",
                  method1 ? 1 : 2, l1, lo1, l2, lo2, limit, side > 0 ? 'N' : 'S');
    if (beyond) {
      ++refused;
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgBeyondLimit}) << what;
      EXPECT_TRUE(r.Lines().empty()) << what;
      continue;
    }
    if (highest < limit) {
      ++plain;
      if (-side * l1 > limit || -side * l2 > limit) ++plainBeyondMirror;
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
      EXPECT_TRUE(r.done.compositeDropped) << what;
      EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
      continue;
    }
    ++held[method1];
    if (side * l1 < 0 || side * l2 < 0) ++heldFromOtherSide[method1];
    if (std::fabs(lo2 - lo1) > 180) ++heldAcross180;
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    EXPECT_FALSE(r.done.compositeDropped) << what;
    const double reachLon = r.s.Composite.reachLon, leaveLon = r.s.Composite.leaveLon;
    // Along the route from the start, degrees of longitude in the direction sailed.
    auto along = [&](double lo) { return std::remainder(lo - lo1, 360.0) * (dLo > 0 ? 1 : -1); };
    const double reach = along(reachLon), leave = along(leaveLon);
    EXPECT_GE(reach, 0) << what;
    EXPECT_LT(reach, leave) << what;
    EXPECT_LE(leave, std::fabs(dLo)) << what;
    const double l3 = side * limit;
    if (method1) {
      // Both points lie on the great circle between the ends.
      for (double lo : {reachLon, leaveLon}) {
        const Circle at = CircleBetween(l3, lo, l3, lo + 1);
        EXPECT_NEAR(at.a[0] * gc.n[0] + at.a[1] * gc.n[1] + at.a[2] * gc.n[2], 0, 1e-9) << what;
      }
    } else {
      // Each great circle, from an end to its point, has its vertex at that point: the circle
      // rises no higher than the limit.
      auto vertexLat = [](const Circle &c) {
        const double len = std::sqrt(c.n[0] * c.n[0] + c.n[1] * c.n[1] + c.n[2] * c.n[2]);
        return Deg(std::acos(std::fabs(c.n[2]) / len));
      };
      if (l1 != l3) {
        EXPECT_NEAR(vertexLat(CircleBetween(l1, lo1, l3, reachLon)), limit, 1e-6) << what;
      }
      if (l2 != l3) {
        EXPECT_NEAR(vertexLat(CircleBetween(l2, lo2, l3, leaveLon)), limit, 1e-6) << what;
      }
    }
    EXPECT_NEAR(r.s.Composite.firstDist, CircleBetween(l1, lo1, l3, reachLon).distance, 0.05 + 1e-6)
        << what;
    EXPECT_NEAR(r.s.Composite.parallelDist, std::cos(Rad(limit)) * (leave - reach) * 60,
                0.05 + 1e-6)
        << what;
    EXPECT_NEAR(r.s.Composite.lastDist, CircleBetween(l3, leaveLon, l2, lo2).distance, 0.05 + 1e-6)
        << what;
    EXPECT_GT(r.s.Composite.totalDist, gc.distance - 0.2) << what;
  }
  EXPECT_GT(refused, 600);
  EXPECT_GT(plain, 2000);
  EXPECT_GT(plainBeyondMirror, 300);
  EXPECT_GT(held[0], 150);
  EXPECT_GT(held[1], 150);
  EXPECT_GT(heldFromOtherSide[0], 40);
  EXPECT_GT(heldFromOtherSide[1], 40);
  EXPECT_GT(heldAcross180, 100);
}

// A route that does not reach its limit, or whose limit lies across the equator from it, drops
// composite sailing after the message and prints the plain great circle: every line, and every
// point of its list, as the same inputs print with the option unticked, and the maximum latitude
// the route's own, worked here by vectors (not one worked from the course as printed, to 0.01).
// Panama to Sydney below 40 S: the vertex 37°04.3'S at 178°23.9'E, where the course as printed,
// 233.88, would put it at 37°04.5'S. Seeded routes beside, by both methods, limits on either side.
TEST(CompositeSailing, DroppedPrintsThePlainGreatCircle) {
  using numtext::Deg, numtext::Rad;
  struct Run {
    double l1, lo1, l2, lo2, limit;
    int side;
    bool method1;
  };
  const double panama[2] = {9, 79.5}, sydney[2] = {-(33 + 54 / 60.0), -(151 + 12 / 60.0)};
  std::vector<Run> runs = {
      {panama[0], panama[1], sydney[0], sydney[1], 40, -1, true},
      {panama[0], panama[1], sydney[0], sydney[1], 40, -1, false},
      // Over the north pole, the limit in the south.
      {40, 40, 30, -140, 45, -1, true},
      {40, 40, 30, -140, 45, -1, false},
  };
  wtest::Seeded g(9107);
  auto draw = [&](double lo, double hi) { return std::round(g(lo, hi) * 600) / 600; };
  for (int i = 0; i < 3000; ++i) {
    const double l1 = draw(-65, 65), l2 = draw(-65, 65), lo1 = draw(-180, 180),
                 lo2 = draw(-180, 180);
    const double dLo = std::fabs(std::remainder(lo2 - lo1, 360.0));
    if (dLo < 1 || dLo > 179) continue;
    const int side = g(2) ? 1 : -1;
    // A limit beyond both ends on its side: above the stretch, or across the equator from it.
    const double limit =
        std::round((std::max({side * l1, side * l2, 0.0}) + draw(0.05, 25)) * 600) / 600;
    if (limit >= 89.9) continue;
    runs.push_back({l1, lo1, l2, lo2, limit, side, i % 2 == 0});
  }
  int dropped = 0, acrossTheEquator = 0, inside = 0, panamaChecked = 0;
  for (const Run &c : runs) {
    Sail r;
    CompositeRun(r, c.l1, c.lo1, c.l2, c.lo2, c.limit, c.side, c.method1);
    r.Calculate();
    if (!r.done.compositeDropped) continue;
    char what[160];
    std::snprintf(what, sizeof what, "method %d: %.4f %.4f to %.4f %.4f limit %.4f%c",
                  c.method1 ? 1 : 2, c.l1, c.lo1, c.l2, c.lo2, c.limit, c.side > 0 ? 'N' : 'S');
    ++dropped;
    if (c.side * c.l1 <= 0 && c.side * c.l2 <= 0) ++acrossTheEquator;
    EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
    Sail plain;
    plain.in = r.in;
    plain.in.composite = false;
    plain.Calculate();
    ASSERT_TRUE(plain.out.Messages().empty()) << what;
    const auto lines = r.Lines();
    EXPECT_EQ(lines, plain.Lines()) << what;
    // The point lists of the two.
    const auto route = PrintedRoute(r.done.Worked(r.in), r.s);
    const auto plainRoute = PrintedRoute(plain.done.Worked(plain.in), plain.s);
    ASSERT_TRUE(route && plainRoute) << what;
    Printout list, plainList;
    PointsOnGCR(*route, list);
    PointsOnGCR(*plainRoute, plainList);
    EXPECT_EQ(RenderLines(list), RenderLines(plainList)) << what;

    // The route's extreme point by vectors: from the start toward the destination.
    const double p1 = Rad(c.l1), w1 = -Rad(c.lo1), p2 = Rad(c.l2), w2 = -Rad(c.lo2);
    const double a[3] = {std::cos(p1) * std::cos(w1), std::cos(p1) * std::sin(w1), std::sin(p1)};
    const double b[3] = {std::cos(p2) * std::cos(w2), std::cos(p2) * std::sin(w2), std::sin(p2)};
    double dot = 0, t[3];
    for (int k = 0; k < 3; ++k) dot += a[k] * b[k];
    const double d = std::acos(std::clamp(dot, -1.0, 1.0));
    if (std::sin(d) < 1e-6) continue;  // along meridians: no vertex of its own
    for (int k = 0; k < 3; ++k) t[k] = (b[k] - a[k] * dot) / std::sin(d);
    const Extreme e = RouteExtreme(a, t, d);
    if (!e.inside) continue;
    // A vertex within a hair of an end: either may stand for it.
    if (std::fabs(std::fabs(e.lat) - std::fabs(c.l1)) < 1e-4 ||
        std::fabs(std::fabs(e.lat) - std::fabs(c.l2)) < 1e-4)
      continue;
    ++inside;
    if (std::fabs(e.lat) > 89.99) {
      // Over the pole: the pole itself, with no longitude of its own.
      EXPECT_EQ(r.s.Vertex.lat, std::copysign(90.0, e.lat)) << what;
      continue;
    }
    EXPECT_NEAR(r.s.Vertex.lat, e.lat, 1e-6) << what;
    EXPECT_NEAR(std::remainder(r.s.Vertex.lon - e.lon, 360.0), 0, 1e-6) << what;
    // As printed: within half the last place of the exact vertex.
    for (const std::string &l : lines) {
      if (l.find("Maximum latitude") == std::string::npos) continue;
      std::istringstream row(l.substr(l.find("latitude") + 8));
      std::string lat;
      row >> lat;
      const size_t deg = lat.find("\u00B0");
      const double printed = std::stod(lat.substr(0, deg)) + std::stod(lat.substr(deg + 2, 4)) / 60;
      EXPECT_NEAR(printed, std::fabs(e.lat), 0.05 / 60 + 1e-9) << what << " | " << l;
      if (c.l1 == panama[0] && c.lo2 == sydney[1]) {
        ++panamaChecked;
        EXPECT_TRUE(l.ends_with("37°04.3'S at 178°23.9'E")) << what << " | " << l;
      }
    }
  }
  EXPECT_EQ(panamaChecked, 2);
  EXPECT_GT(dropped, 2000);
  EXPECT_GT(acrossTheEquator, 300);
  EXPECT_GT(inside, 800);
}

// An end on the limit is already at it: method 2 holds the route to the limit only where the
// great circle between the ends rises beyond the limit between them. Running away from the
// limit, south-west from 61 S or across the equator from 1 N, the route is the plain great
// circle, as method 1 gives it, by either method and either way round.
TEST(CompositeSailing, FromAnEndOnTheLimitAwayFromIt) {
  struct Case {
    Pos on, other;
    const char *limit, *side;
    double distance, course;
  };
  const Case cases[] = {
      {{"61", "00.0", "S", "140", "26.9", "E"},
       {"40", "12.7", "S", "93", "20.3", "E"},
       "61",
       "S",
       2115.0,
       284.20},
      {{"1", "00.0", "N", "156", "50.2", "W"},
       {"4", "29.4", "S", "60", "57.0", "E"},
       "1",
       "N",
       8526.2,
       0},
      // Within the check of the ends' 0.001 degree of the limit, beyond it or short of it.
      {{"61", "00.05", "S", "140", "26.9", "E"},
       {"40", "12.7", "S", "93", "20.3", "E"},
       "61",
       "S",
       0,
       0},
      {{"60", "59.95", "S", "140", "26.9", "E"},
       {"40", "12.7", "S", "93", "20.3", "E"},
       "61",
       "S",
       0,
       0},
  };
  for (const Case &c : cases) {
    for (bool method1 : {true, false}) {
      for (bool fromTheLimit : {true, false}) {
        Sail r;
        InitialCourse(r.in);
        Start(r.in, fromTheLimit ? c.on : c.other);
        Second(r.in, fromTheLimit ? c.other : c.on);
        r.in.composite = true;
        r.in.byCrossings = method1;
        r.in.byVertices = !method1;
        r.in.latLimit.deg = c.limit;
        r.in.latLimit.side = numtext::ParseHemisphere(c.side);
        r.Calculate();
        const std::string what = c.on.latDeg + " " + c.on.latMin + c.on.ns +
                                 (fromTheLimit ? " from" : " to") +
                                 (method1 ? " method 1" : " method 2");
        EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
        EXPECT_TRUE(r.done.compositeDropped) << what;
        const auto lines = r.Lines();
        EXPECT_EQ(lines.size(), 5u) << what;
        EXPECT_EQ(lines.empty() ? "" : lines[0], "Great Circle Sailing results:") << what;
        const Circle gc =
            CircleBetween(r.s.Line.startLat, r.s.Line.startLon, r.s.Line.destLat, r.s.Line.destLon);
        if (c.distance != 0) {
          EXPECT_EQ(r.s.Line.distance, c.distance) << what;
        }
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.1f nm", r.s.Line.distance);
        EXPECT_TRUE(lines.size() > 2 && lines[2].ends_with(distance)) << what;
        EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
        EXPECT_NEAR(r.s.Line.course, gc.course, 0.005 + 1e-9) << what;
        if (fromTheLimit && c.course != 0) {
          EXPECT_EQ(r.s.Line.course, c.course) << what;
        }
      }
    }
  }
}

// Seeded routes by method 2 with one end exactly on the limit, limits north and south, the other
// end on either side of the equator. Where the great circle from the end on the limit toward the
// other end heads poleward it rises beyond the limit: the route keeps to the parallel from that
// end to where the great circle from the other end touches the limit (worked here by the right
// spherical triangle at the point of contact). Heading toward the equator it never comes back
// to the limit before the other end: the route is the plain great circle.
TEST(CompositeSailing, SeededMethod2RoutesFromAnEndOnTheLimit) {
  using numtext::Deg, numtext::Rad;
  wtest::Seeded g(9118);
  int held[2][2] = {}, plain[2][2] = {};  // by the end on the limit, other end across the equator
  for (int i = 0; i < 4000; ++i) {
    auto draw = [&](double lo, double hi) { return std::round(g(lo, hi) * 600) / 600; };
    const int side = g(2) ? 1 : -1;
    const bool startOnLimit = i % 2;
    const double limit = draw(1, 70), l3 = side * limit;
    const double other = draw(-70, 70);
    if (side * other > limit - 0.05) continue;  // beyond the limit, or too near it
    const double loOn = draw(-180, 180), loOther = draw(-180, 180);
    const double l1 = startOnLimit ? l3 : other, l2 = startOnLimit ? other : l3;
    const double lo1 = startOnLimit ? loOn : loOther, lo2 = startOnLimit ? loOther : loOn;
    const double dLo = std::remainder(lo2 - lo1, 360.0);  // west positive
    if (std::fabs(dLo) < 1 || std::fabs(dLo) > 179) continue;
    // The great circle from the end on the limit toward the other end.
    const Circle gc = CircleBetween(l1, lo1, l2, lo2);
    const Circle atOn = startOnLimit ? gc : CircleBetween(l2, lo2, l1, lo1);
    const double poleward = side * std::cos(Rad(atOn.course));
    if (std::fabs(poleward) < 0.01) continue;  // along the parallel: either answer stands
    Sail r;
    CompositeRun(r, l1, lo1, l2, lo2, limit, side, false);
    r.Calculate();
    char what[160];
    std::snprintf(what, sizeof what, "%.4f %.4f to %.4f %.4f limit %.4f%c", l1, lo1, l2, lo2, limit,
                  side > 0 ? 'N' : 'S');
    const int across = side * other < 0;
    if (poleward < 0) {
      ++plain[startOnLimit][across];
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
      EXPECT_TRUE(r.done.compositeDropped) << what;
      EXPECT_NEAR(r.s.Line.distance, gc.distance, 0.05 + 1e-9) << what;
      EXPECT_NEAR(r.s.Line.course, gc.course, 0.005 + 1e-9) << what;
      continue;
    }
    ++held[startOnLimit][across];
    ASSERT_TRUE(r.out.Messages().empty()) << what;
    EXPECT_FALSE(r.done.compositeDropped) << what;
    // The other end's point of contact: cos dLo = tan L / tan L3 and cos d = sin L / sin L3,
    // on the side of the other end toward the end on the limit.
    const double west = dLo > 0 ? 1 : -1;
    const double apart = Deg(std::acos(std::tan(Rad(other)) / std::tan(Rad(l3))));
    const double contactLon = startOnLimit ? lo2 - west * apart : lo1 + west * apart;
    const double leg = Deg(std::acos(std::sin(Rad(other)) / std::sin(Rad(l3)))) * 60;
    // Along the parallel from the end on the limit, or to it, in the direction sailed.
    const double along = west * (startOnLimit ? std::remainder(contactLon - lo1, 360.0)
                                              : std::remainder(lo2 - contactLon, 360.0));
    ASSERT_GT(along, 0) << what;
    ASSERT_LT(along, std::fabs(dLo)) << what;
    EXPECT_NEAR(std::remainder(r.s.Composite.reachLon - (startOnLimit ? lo1 : contactLon), 360), 0,
                1e-6)
        << what;
    EXPECT_NEAR(std::remainder(r.s.Composite.leaveLon - (startOnLimit ? contactLon : lo2), 360), 0,
                1e-6)
        << what;
    EXPECT_EQ(startOnLimit ? r.s.Composite.firstDist : r.s.Composite.lastDist, 0) << what;
    EXPECT_NEAR(startOnLimit ? r.s.Composite.lastDist : r.s.Composite.firstDist, leg, 0.05 + 1e-6)
        << what;
    EXPECT_NEAR(r.s.Composite.parallelDist, std::cos(Rad(limit)) * along * 60, 0.05 + 1e-6) << what;
    // Along the parallel in the direction sailed at the end on the limit.
    const double alongParallel = west > 0 ? 270 : 90;
    EXPECT_EQ(startOnLimit ? r.s.Composite.firstCourse : r.s.Composite.finalCourse, alongParallel)
        << what;
    EXPECT_GT(r.s.Composite.totalDist, gc.distance - 0.2) << what;
  }
  for (int on : {0, 1}) {
    EXPECT_GT(held[on][0], 250) << on;
    EXPECT_GT(plain[on][0], 120) << on;
    EXPECT_GT(held[on][1], 30) << on;
    EXPECT_GT(plain[on][1], 100) << on;
  }
}

TEST(CompositeSailing, MethodAndMeridianChecks) {
  Sail r;
  InitialCourse(r.in);
  Start(r.in, {"35", "", "N", "140", "", "W"});
  Second(r.in, {"40", "", "N", "120", "", "E"});
  r.in.composite = true;
  r.in.latLimit.deg = "45";
  r.Calculate();
  EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgSelectMethod});

  Sail m;
  InitialCourse(m.in);
  Start(m.in, {"35", "", "N", "140", "", "W"});
  Second(m.in, {"40", "", "N", "140", "", "W"});
  m.in.composite = true;
  m.Calculate();
  EXPECT_EQ(m.out.Messages(), std::vector<std::string>{kMsgCompositeNotNeeded});
  EXPECT_TRUE(m.done.compositeDropped);
  EXPECT_EQ(m.Lines()[0], "Great Circle Sailing results:");
  EXPECT_EQ(m.s.Line.distance, 300);

  // From a pole no route keeps below a limit; over a pole the great circle is printed as such.
  Sail p;
  InitialCourse(p.in);
  Start(p.in, {"90", "", "N", "140", "", "W"});
  Second(p.in, {"40", "", "N", "120", "", "E"});
  p.in.composite = p.in.byCrossings = true;
  p.in.latLimit.deg = "45";
  p.Calculate();
  EXPECT_EQ(p.out.Messages(), std::vector<std::string>{kMsgBeyondLimit});
  EXPECT_TRUE(p.Lines().empty());

  // Between opposite meridians, over the pole on the limit's side: a composite route.
  Sail o;
  InitialCourse(o.in);
  Start(o.in, {"40", "", "N", "40", "", "W"});
  Second(o.in, {"30", "", "N", "140", "", "E"});
  o.in.composite = o.in.byCrossings = true;
  o.in.latLimit.deg = "45";
  o.Calculate();
  EXPECT_TRUE(o.out.Messages().empty());
  EXPECT_FALSE(o.done.compositeDropped);
  const auto lines = o.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Composite Sailing results, Method 1:");
}

// Ends on opposite meridians: the great circle runs over the pole of the end farther from the
// equator. Over the pole on the limit's side the route is held below the limit, by the way round
// that the difference of longitude of 180 names (+180 west, -180 east); over the other pole it
// is the plain great circle. Each route against its path worked here: method 1 along the two
// meridians to the limit and 180 degrees of the parallel between; method 2 along the great
// circles from the ends that touch the limit (cos dLo = tan L / tan L3, cos d = sin L / sin L3,
// sin C = cos L3 / cos L).
TEST(CompositeSailing, BetweenOppositeMeridians) {
  using numtext::Deg, numtext::Rad;
  struct Case {
    Pos from, to;
    const char *limit, *side;
    int west;  // the way round the limit: +1 west, -1 east; 0 the plain great circle
  };
  const Case cases[] = {
      // 40 W to 140 E: -180, eastward.
      {{"40", "00.0", "N", "40", "00.0", "W"},
       {"30", "00.0", "N", "140", "00.0", "E"},
       "45",
       "N",
       -1},
      {{"30", "00.0", "N", "140", "00.0", "E"},
       {"40", "00.0", "N", "40", "00.0", "W"},
       "45",
       "N",
       1},
      {{"40", "00.0", "S", "40", "00.0", "W"},
       {"30", "00.0", "S", "140", "00.0", "E"},
       "45",
       "S",
       -1},
      {{"20", "00.0", "S", "0", "00.0", "W"},
       {"50", "00.0", "S", "180", "00.0", "W"},
       "60",
       "S",
       1},
      // An end on the limit: along the parallel from it, or to it.
      {{"45", "00.0", "N", "40", "00.0", "W"},
       {"30", "00.0", "N", "140", "00.0", "E"},
       "45",
       "N",
       -1},
      {{"30", "00.0", "N", "140", "00.0", "E"},
       {"45", "00.0", "N", "40", "00.0", "W"},
       "45",
       "N",
       1},
      // The other end across the equator.
      {{"10", "00.0", "S", "100", "00.0", "E"},
       {"50", "00.0", "N", "80", "00.0", "W"},
       "55",
       "N",
       1},
      // Both ends on the limit: along it all the way.
      {{"45", "00.0", "N", "40", "00.0", "W"},
       {"45", "00.0", "N", "140", "00.0", "E"},
       "45",
       "N",
       -1},
      // Over the north pole with a southern limit, and the other end across the equator.
      {{"40", "00.0", "N", "40", "00.0", "W"},
       {"30", "00.0", "N", "140", "00.0", "E"},
       "45",
       "S",
       0},
      {{"10", "00.0", "S", "100", "00.0", "E"},
       {"50", "00.0", "N", "80", "00.0", "W"},
       "55",
       "S",
       0},
  };
  for (const Case &c : cases) {
    for (bool method1 : {true, false}) {
      Sail r;
      InitialCourse(r.in);
      Start(r.in, c.from);
      Second(r.in, c.to);
      r.in.composite = true;
      r.in.byCrossings = method1;
      r.in.byVertices = !method1;
      r.in.latLimit.deg = c.limit;
      r.in.latLimit.side = numtext::ParseHemisphere(c.side);
      r.Calculate();
      const std::string what = c.from.latDeg + c.from.ns + " " + c.from.loDeg + c.from.ew + " to " +
                               c.to.latDeg + c.to.ns + " " + c.to.loDeg + c.to.ew + " limit " +
                               c.limit + c.side + (method1 ? " method 1" : " method 2");
      const auto lines = r.Lines();
      ASSERT_FALSE(lines.empty()) << what;
      const double l1 = r.s.Line.startLat, lo1 = r.s.Line.startLon, l2 = r.s.Line.destLat,
                   lo2 = r.s.Line.destLon;
      if (c.west == 0) {
        EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgNoCrossing}) << what;
        EXPECT_TRUE(r.done.compositeDropped) << what;
        EXPECT_EQ(lines[0], "Great Circle Sailing results:") << what;
        const double pole = std::fabs(l2) > std::fabs(l1) ? numtext::Sgn(l2) : numtext::Sgn(l1);
        EXPECT_EQ(r.s.Vertex.lat, 90 * pole) << what;
        EXPECT_NEAR(r.s.Line.distance, (180 - pole * l1 - pole * l2) * 60, 1e-9) << what;
        continue;
      }
      EXPECT_TRUE(r.out.Messages().empty()) << what;
      EXPECT_FALSE(r.done.compositeDropped) << what;
      EXPECT_EQ(lines[0], method1 ? "Composite Sailing results, Method 1:"
                                  : "Composite Sailing results, Method 2:")
          << what;
      const int side = std::string(c.side) == "S" ? -1 : 1;
      const double l3 = side * std::stod(c.limit);
      const bool startOn = l1 == l3, destOn = l2 == l3;
      const CompositeRoute &k = r.s.Composite;
      // Along the route from the start, degrees of longitude the way round it sails.
      auto along = [&](double lo) {
        const double a = std::remainder(lo - lo1, 360.0) * c.west;
        return a < -1e-9 ? a + 360 : a;
      };
      const double alongParallel = c.west > 0 ? 270 : 90;
      double reach = lo1, leave = lo2, first = std::fabs(l3 - l1) * 60,
             last = std::fabs(l3 - l2) * 60;
      double firstCourse = side > 0 ? 0 : 180, finalCourse = side > 0 ? 180 : 0;
      if (!method1) {
        auto apart = [&](double l) { return Deg(std::acos(std::tan(Rad(l)) / std::tan(Rad(l3)))); };
        auto leg = [&](double l) {
          return Deg(std::acos(std::sin(Rad(l)) / std::sin(Rad(l3)))) * 60;
        };
        auto angle = [&](double l) { return Deg(std::asin(std::cos(Rad(l3)) / std::cos(Rad(l)))); };
        reach = lo1 + c.west * apart(l1);
        leave = lo2 - c.west * apart(l2);
        first = leg(l1), last = leg(l2);
        // Poleward on the way round, then away from the pole.
        const double a1 = angle(l1), a2 = angle(l2);
        firstCourse = side > 0 ? (c.west > 0 ? 360 - a1 : a1) : (c.west > 0 ? 180 + a1 : 180 - a1);
        finalCourse = side > 0 ? (c.west > 0 ? 180 + a2 : 180 - a2) : (c.west > 0 ? 360 - a2 : a2);
      }
      if (startOn) firstCourse = alongParallel, first = 0;
      if (destOn) finalCourse = alongParallel, last = 0;
      EXPECT_NEAR(std::remainder(k.reachLon - reach, 360.0), 0, 1e-9) << what;
      EXPECT_NEAR(std::remainder(k.leaveLon - leave, 360.0), 0, 1e-9) << what;
      EXPECT_LE(along(k.reachLon), along(k.leaveLon)) << what;
      EXPECT_LE(along(k.leaveLon), 180 + 1e-9) << what;
      const double parallel = std::cos(Rad(l3)) * (along(k.leaveLon) - along(k.reachLon)) * 60;
      EXPECT_NEAR(k.firstDist, first, 0.05 + 1e-9) << what;
      EXPECT_NEAR(k.parallelDist, parallel, 0.05 + 1e-9) << what;
      EXPECT_NEAR(k.lastDist, last, 0.05 + 1e-9) << what;
      EXPECT_NEAR(r.s.Line.course, firstCourse, 0.005 + 1e-9) << what;
      EXPECT_NEAR(r.s.GC.finalCourse, finalCourse, 0.005 + 1e-9) << what;
      EXPECT_EQ(startOn, k.startOnLimit) << what;
      EXPECT_EQ(destOn, k.destOnLimit) << what;
    }
  }
  // An end beyond the limit is refused first.
  Sail b;
  InitialCourse(b.in);
  Start(b.in, {"50", "", "N", "40", "", "W"});
  Second(b.in, {"30", "", "N", "140", "", "E"});
  b.in.composite = b.in.byVertices = true;
  b.in.latLimit.deg = "45";
  b.out.Print({Txt("earlier")});
  b.done = sailings::Calculate(b.in, b.s, b.out);
  EXPECT_EQ(b.out.Messages(), std::vector<std::string>{kMsgBeyondLimit});
  EXPECT_TRUE(b.Lines().empty());
  EXPECT_FALSE(b.done.compositeDropped);
}

// The ends are compared with the limit in whole hundredths of a minute: up to 0.06' beyond it is
// accepted, and an end so accepted is on the limit, by either method: the route's results are
// those of the end typed on the limit (no leg behind the start or past the destination, the
// course along the parallel), point lists too.
TEST(CompositeSailing, EndJustBeyondTheLimit) {
  struct Case {
    Pos from, to;
    const char *limit, *limitMin, *side;
    Pos onFrom, onTo;  // the same route with the end typed on the limit
    bool refused;
  };
  const Pos kFar = {"40", "00.0", "N", "120", "00.0", "E"};
  const Case cases[] = {
      {{"45", "00.03", "N", "140", "00.0", "W"},
       kFar,
       "45",
       "",
       "N",
       {"45", "00.0", "N", "140", "00.0", "W"},
       kFar,
       false},
      {kFar,
       {"45", "00.03", "N", "140", "00.0", "W"},
       "45",
       "",
       "N",
       kFar,
       {"45", "00.0", "N", "140", "00.0", "W"},
       false},
      {{"45", "00.06", "N", "140", "00.0", "W"},
       kFar,
       "45",
       "0",
       "N",
       {"45", "00.0", "N", "140", "00.0", "W"},
       kFar,
       false},
      {{"30", "00.06", "N", "10", "00.0", "W"},
       {"20", "00.0", "N", "100", "00.0", "W"},
       "30",
       "",
       "N",
       {"30", "00.0", "N", "10", "00.0", "W"},
       {"20", "00.0", "N", "100", "00.0", "W"},
       false},
      {{"20", "00.0", "S", "100", "00.0", "E"},
       {"30", "00.06", "S", "170", "00.0", "W"},
       "30",
       "0.0",
       "S",
       {"20", "00.0", "S", "100", "00.0", "E"},
       {"30", "00.0", "S", "170", "00.0", "W"},
       false},
      {{"60", "30.05", "N", "20", "00.0", "W"},
       {"50", "00.0", "N", "160", "00.0", "W"},
       "60",
       "30.0",
       "N",
       {"60", "30.0", "N", "20", "00.0", "W"},
       {"50", "00.0", "N", "160", "00.0", "W"},
       false},
      // Beyond by 0.07'.
      {{"30", "00.07", "N", "10", "00.0", "W"},
       {"20", "00.0", "N", "100", "00.0", "W"},
       "30",
       "",
       "N",
       {},
       {},
       true},
      {{"45", "00.07", "N", "140", "00.0", "W"}, kFar, "45", "", "N", {}, {}, true},
  };
  for (const Case &c : cases) {
    for (bool method1 : {true, false}) {
      auto run = [&](Sail &r, const Pos &from, const Pos &to) {
        InitialCourse(r.in);
        Start(r.in, from);
        Second(r.in, to);
        r.in.composite = true;
        r.in.byCrossings = method1;
        r.in.byVertices = !method1;
        r.in.latLimit = {c.limit, c.limitMin, numtext::ParseHemisphere(c.side)};
        r.Calculate();
      };
      Sail r;
      run(r, c.from, c.to);
      const std::string what = c.from.latDeg + " " + c.from.latMin + c.from.ns + " to " +
                               c.to.latDeg + " " + c.to.latMin + c.to.ns +
                               (method1 ? " method 1" : " method 2");
      if (c.refused) {
        EXPECT_EQ(r.out.Messages(), std::vector<std::string>{kMsgBeyondLimit}) << what;
        EXPECT_TRUE(r.Lines().empty()) << what;
        continue;
      }
      Sail on;
      run(on, c.onFrom, c.onTo);
      EXPECT_EQ(r.out.Messages(), on.out.Messages()) << what;
      EXPECT_EQ(r.done.compositeDropped, on.done.compositeDropped) << what;
      EXPECT_EQ(r.Lines(), on.Lines()) << what;
      if (on.done.compositeDropped) continue;
      ASSERT_TRUE(r.out.Messages().empty()) << what;
      const CompositeRoute &k = r.s.Composite, &ko = on.s.Composite;
      EXPECT_EQ(k.reachLon, ko.reachLon) << what;
      EXPECT_EQ(k.leaveLon, ko.leaveLon) << what;
      EXPECT_EQ(k.firstDist, ko.firstDist) << what;
      EXPECT_EQ(k.parallelDist, ko.parallelDist) << what;
      EXPECT_EQ(k.lastDist, ko.lastDist) << what;
      EXPECT_EQ(k.firstCourse, ko.firstCourse) << what;
      // The great circle's final course, from the end as typed (method 1), prints the same.
      EXPECT_NEAR(k.finalCourse, ko.finalCourse, 1e-3) << what;
      EXPECT_TRUE(k.startOnLimit || k.destOnLimit) << what;
      EXPECT_EQ(k.startOnLimit ? k.firstDist : k.lastDist, 0) << what;
      EXPECT_EQ(std::fmod(k.startOnLimit ? k.firstCourse : k.finalCourse, 180), 90) << what;
      // The point lists: the same rows, the ends' latitudes as typed (to 0.1') aside.
      Printout list, listOn;
      PointsOnGCR(*PrintedRoute(r.in, r.s), list);
      PointsOnGCR(*PrintedRoute(on.in, on.s), listOn);
      auto masked = [](std::vector<std::string> rows) {
        for (std::string &row : rows) {
          const size_t lat = row.find("\u00B0", row.find("\u00B0") + 1);
          if (lat != std::string::npos) row.replace(lat + 2, 4, "..");
        }
        return rows;
      };
      EXPECT_EQ(masked(RenderLines(list)), masked(RenderLines(listOn))) << what;
    }
  }
}

// A position whose boxes are all empty is asked for, and so is a latitude or a longitude whose
// degrees and minutes are both empty; nothing is computed. A typed 0 is a value, and an empty
// degrees or minutes box beside a typed one reads 0.
TEST(Calculate, BlankPositionIsAskedFor) {
  enum class Fn {
    RhumbDestination,
    RhumbCD,
    SetDrift,
    SetDriftPrior,
    GCInitial,
    GCDestination,
    Composite,
    Traverse
  };
  struct Case {
    Fn fn;
    Pos start, second, prior;
    const char *message;                // nullptr: computed
    std::vector<std::string> lineEnds;  // of the first lines, when computed
  };
  const Pos blank = {"", "", "N", "", "", "W"};
  const Pos k40N70W = {"40", "", "N", "70", "", "W"}, k35N60W = {"35", "", "N", "60", "", "W"};
  const Pos k10N20W = {"10", "", "N", "20", "", "W"};
  const Case cases[] = {
      {Fn::RhumbDestination, blank, blank, blank, kMsgEnterInitialPosition, {}},
      {Fn::RhumbDestination,
       {"0", "", "N", "", "", "W"},
       blank,
       blank,
       kMsgEnterInitialLongitude,
       {}},
      {Fn::RhumbDestination,
       {"", "", "N", "", "0", "E"},
       blank,
       blank,
       kMsgEnterInitialLatitude,
       {}},
      {Fn::RhumbDestination,
       {"0", "", "N", "", "0", "E"},
       blank,
       blank,
       nullptr,
       {"1°10.7'N", "1°10.7'E"}},
      {Fn::RhumbCD, blank, k35N60W, blank, kMsgEnterInitialPosition, {}},
      {Fn::RhumbCD, k40N70W, blank, blank, kMsgEnterFinalPosition, {}},
      {Fn::RhumbCD, blank, blank, blank, kMsgEnterInitialPosition, {}},
      {Fn::RhumbCD, {"40", "", "N", "", "", "W"}, k35N60W, blank, kMsgEnterInitialLongitude, {}},
      {Fn::RhumbCD, k40N70W, {"", "", "S", "60", "30", "E"}, blank, kMsgEnterFinalLatitude, {}},
      {Fn::SetDrift, blank, k35N60W, blank, kMsgEnterDRPosition, {}},
      {Fn::SetDrift, k40N70W, blank, blank, kMsgEnterFix, {}},
      {Fn::SetDrift, {"", "", "N", "70", "", "W"}, k35N60W, blank, kMsgEnterDRLatitude, {}},
      {Fn::SetDrift, {"40", "30", "N", "", "", "W"}, k35N60W, blank, kMsgEnterDRLongitude, {}},
      {Fn::SetDrift, k40N70W, {"", "", "N", "60", "", "W"}, blank, kMsgEnterFixLatitude, {}},
      {Fn::SetDrift, k40N70W, {"35", "", "N", "", "", "W"}, blank, kMsgEnterFixLongitude, {}},
      {Fn::SetDrift, k40N70W, k35N60W, blank, nullptr, {"True"}},  // no prior fix ticked
      {Fn::SetDriftPrior, k40N70W, k35N60W, blank, kMsgEnterPriorFix, {}},
      {Fn::SetDriftPrior,
       k40N70W,
       k35N60W,
       {"0", "", "N", "", "", "W"},
       kMsgEnterPriorFixLongitude,
       {}},
      {Fn::SetDriftPrior,
       k40N70W,
       k35N60W,
       {"", "", "N", "", "0", "W"},
       kMsgEnterPriorFixLatitude,
       {}},
      {Fn::SetDriftPrior, k40N70W, k35N60W, {"0", "", "N", "0", "", "W"}, nullptr, {"True"}},
      {Fn::GCInitial, k10N20W, blank, blank, kMsgEnterFinalPosition, {}},
      {Fn::GCInitial, blank, k10N20W, blank, kMsgEnterInitialPosition, {}},
      {Fn::GCInitial, k10N20W, {"", "", "N", "0", "", "W"}, blank, kMsgEnterFinalLatitude, {}},
      {Fn::GCInitial,
       k10N20W,
       {"0", "", "N", "0", "", "W"},
       blank,
       nullptr,
       {"Great Circle Sailing results:", "115.51° True => 116° True", "1336.1 nm"}},
      {Fn::GCDestination, blank, blank, blank, kMsgEnterInitialPosition, {}},
      {Fn::GCDestination,
       {"", "", "N", "5", "05", "W"},
       blank,
       blank,
       kMsgEnterInitialLatitude,
       {}},
      {Fn::Composite, k40N70W, blank, blank, kMsgEnterFinalPosition, {}},
      {Fn::Composite, k40N70W, {"35", "", "N", "", "", "E"}, blank, kMsgEnterFinalLongitude, {}},
      {Fn::Traverse, blank, blank, blank, kMsgEnterInitialPosition, {}},
      {Fn::Traverse, {"", "0", "N", "", "", "W"}, blank, blank, kMsgEnterInitialLongitude, {}},
      {Fn::Traverse, {"", "0", "N", "0", "", "W"}, blank, blank, nullptr, {}},
  };
  for (const Case &c : cases) {
    Sail r;
    switch (c.fn) {
      case Fn::RhumbDestination:
      case Fn::Traverse: DestinationRhumb(r.in); break;
      case Fn::RhumbCD: CourseAndDistance(r.in); break;
      case Fn::SetDriftPrior: r.in.driftFromPriorFix = true; [[fallthrough]];
      case Fn::SetDrift: SetAndDrift(r.in); break;
      case Fn::GCInitial: InitialCourse(r.in); break;
      case Fn::GCDestination: DestinationGC(r.in); break;
      case Fn::Composite:
        InitialCourse(r.in);
        r.in.composite = r.in.byCrossings = true;
        r.in.latLimit.deg = "45";
        break;
    }
    Start(r.in, c.start);
    Second(r.in, c.second);
    r.in.priorFix.latDeg = c.prior.latDeg, r.in.priorFix.latMin = c.prior.latMin;
    r.in.priorFix.lonDeg = c.prior.loDeg, r.in.priorFix.lonMin = c.prior.loMin;
    r.in.course = "045";
    r.in.distance = "100";
    if (c.fn == Fn::SetDrift || c.fn == Fn::SetDriftPrior) r.in.runHours = "2";
    r.out.Print({Txt("earlier")});
    const int fn = static_cast<int>(c.fn);
    if (c.fn == Fn::Traverse)
      Traverse(r.in, r.s, r.out);
    else
      sailings::Calculate(r.in, r.s, r.out);
    if (c.message) {
      EXPECT_EQ(r.out.Messages(), std::vector<std::string>{c.message}) << fn;
      EXPECT_TRUE(r.Lines().empty()) << fn;
      EXPECT_FALSE(PrintedRoute(r.in, r.s)) << fn;
      continue;
    }
    EXPECT_TRUE(r.out.Messages().empty()) << fn << " " << r.out.Messages().at(0);
    const auto lines = r.Lines();
    if (c.fn == Fn::Traverse) {
      EXPECT_TRUE(lines.back().find("Answer:  Arrival Position = L2 1°10'N  Lo2 1°10'E") !=
                  std::string::npos)
          << lines.back();
      continue;
    }
    ASSERT_GE(lines.size(), c.lineEnds.size()) << fn;
    for (size_t k = 0; k < c.lineEnds.size(); ++k) {
      EXPECT_TRUE(lines[k].ends_with(c.lineEnds[k])) << fn << " " << lines[k];
    }
  }

  // A refused chosen mid-latitude does not come before the missing start.
  Sail m;
  CourseAndDistance(m.in);
  m.in.chosenMidLat = true;
  m.in.midLat.deg = "35";
  Second(m.in, k35N60W);
  m.Calculate();
  EXPECT_EQ(m.out.Messages(), std::vector<std::string>{kMsgEnterInitialPosition});
  EXPECT_FALSE(m.s.MidLatRefused);

  // Seeded: each position's four boxes typed or empty at random, for every function. A needed
  // position is asked for when all four of its boxes are empty, its latitude or its longitude when
  // both their boxes are; otherwise the run reads each empty box beside a typed one as 0.
  wtest::Seeded g(102);
  const Fn fns[] = {Fn::RhumbDestination, Fn::RhumbCD,   Fn::SetDrift,
                    Fn::SetDriftPrior,    Fn::GCInitial, Fn::GCDestination};
  for (int i = 0; i < 2000; ++i) {
    const Fn fn = fns[g(6)];
    std::string box[12];
    for (std::string &b : box)
      if (g(3) == 0) b = std::to_string(g(2) ? 0 : 1 + g(40));
    Sail r;
    switch (fn) {
      case Fn::RhumbDestination: DestinationRhumb(r.in); break;
      case Fn::RhumbCD: CourseAndDistance(r.in); break;
      case Fn::SetDriftPrior: r.in.driftFromPriorFix = true; [[fallthrough]];
      case Fn::SetDrift: SetAndDrift(r.in); break;
      case Fn::GCInitial: InitialCourse(r.in); break;
      default: DestinationGC(r.in); break;
    }
    r.in.start.latDeg = box[0], r.in.start.latMin = box[1], r.in.start.lonDeg = box[2],
    r.in.start.lonMin = box[3];
    r.in.destination.latDeg = box[4], r.in.destination.latMin = box[5],
    r.in.destination.lonDeg = box[6], r.in.destination.lonMin = box[7];
    r.in.priorFix.latDeg = box[8], r.in.priorFix.latMin = box[9], r.in.priorFix.lonDeg = box[10],
    r.in.priorFix.lonMin = box[11];
    r.in.course = "045";
    r.in.distance = "100";
    r.Calculate();
    // The message for the position whose boxes start at `first`: the whole, latitude, longitude.
    auto asked = [&](int first, const char *whole, const char *lat,
                     const char *lon) -> const char * {
      const bool latBlank = box[first].empty() && box[first + 1].empty();
      const bool lonBlank = box[first + 2].empty() && box[first + 3].empty();
      return latBlank && lonBlank ? whole : latBlank ? lat : lonBlank ? lon : nullptr;
    };
    const bool needsSecond =
        fn == Fn::RhumbCD || fn == Fn::SetDrift || fn == Fn::SetDriftPrior || fn == Fn::GCInitial;
    const bool setDrift = fn == Fn::SetDrift || fn == Fn::SetDriftPrior;
    const char *expected =
        setDrift ? asked(0, kMsgEnterDRPosition, kMsgEnterDRLatitude, kMsgEnterDRLongitude)
                 : asked(0, kMsgEnterInitialPosition, kMsgEnterInitialLatitude,
                         kMsgEnterInitialLongitude);
    if (!expected && needsSecond)
      expected = setDrift ? asked(4, kMsgEnterFix, kMsgEnterFixLatitude, kMsgEnterFixLongitude)
                          : asked(4, kMsgEnterFinalPosition, kMsgEnterFinalLatitude,
                                  kMsgEnterFinalLongitude);
    if (!expected && fn == Fn::SetDriftPrior)
      expected = asked(8, kMsgEnterPriorFix, kMsgEnterPriorFixLatitude, kMsgEnterPriorFixLongitude);
    const auto messages = r.out.Messages();
    const bool askedAny = std::ranges::any_of(messages, [](const std::string &m) {
      return m.starts_with("Enter the ") && m != kMsgEnterLimit;
    });
    const std::string what = std::to_string(static_cast<int>(fn)) + " " + box[0] + "," + box[1] +
                             "," + box[2] + "," + box[3] + " " + box[4] + "," + box[5] + "," +
                             box[6] + "," + box[7];
    if (expected) {
      EXPECT_EQ(messages, std::vector<std::string>{expected}) << what;
      EXPECT_TRUE(r.Lines().empty()) << what;
      EXPECT_FALSE(PrintedRoute(r.in, r.s)) << what;
    } else {
      EXPECT_FALSE(askedAny) << what;
      // The start as read: the typed boxes, an empty one as 0 (the west and north lists).
      auto read = [&](int k) {
        return (box[k].empty() ? 0 : std::stod(box[k])) +
               (box[k + 1].empty() ? 0 : std::stod(box[k + 1])) / 60;
      };
      if (fn != Fn::GCInitial && fn != Fn::GCDestination) {
        EXPECT_DOUBLE_EQ(r.s.PriorFix.lat, read(8)) << what;
        EXPECT_DOUBLE_EQ(r.s.PriorFix.lon, read(10)) << what;
      }
      if (!messages.empty()) continue;  // refused for another reason
      EXPECT_TRUE(PrintedRoute(r.in, r.s)) << what;
      const auto route = PrintedRoute(r.in, r.s);
      if (route && fn != Fn::SetDrift && fn != Fn::SetDriftPrior) {
        EXPECT_DOUBLE_EQ(route->line.startLat, read(0)) << what;
        EXPECT_DOUBLE_EQ(route->line.startLon, read(2)) << what;
      }
    }
  }
}

}  // namespace

// A leg keeps the cosine of its course angle apart from the angle: along a meridian no angle is
// formed and the angle is 0; off it the angle is the arc cosine.
TEST(GreatCircle, LegKeepsTheCosineApartFromTheAngle) {
  GreatCircleLeg along;
  along.fromLat = 10, along.fromLon = 20, along.toLat = 30, along.toLon = 20;
  CD(along, 0, 10, 0, 0);
  EXPECT_NEAR(along.courseAngleCos, 1, 1e-12);
  EXPECT_EQ(along.courseAngleRad, 0);
  EXPECT_EQ(along.course, 0);
  GreatCircleLeg east;
  east.fromLat = 0, east.fromLon = 0, east.toLat = 0, east.toLon = -90;
  CD(east, 0, 10, 0, 0);
  EXPECT_NEAR(east.courseAngleCos, 0, 1e-12);
  EXPECT_NEAR(east.courseAngleDeg, 90, 1e-9);
  EXPECT_NEAR(std::cos(east.courseAngleRad), east.courseAngleCos, 1e-12);
  EXPECT_NEAR(east.course, 90, 1e-9);
}
