// A point on the rhumb line of the last rhumb-line Calculate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sailings/core/rhumb_points.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"
#include "support/seeded.h"

using namespace sailings;
using namespace sailtest;

namespace {

constexpr Hemisphere N = Hemisphere::N, E = Hemisphere::E, W = Hemisphere::W;

// The route the last Calculate printed, as the point window is handed it.
Route Printed(const SailingsInputs &in, const SailingsState &s) {
  const std::optional<Route> r = PrintedRoute(in, s);
  EXPECT_TRUE(r.has_value());
  return r.value_or(Route{});
}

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
  RhumbPointPrint(RhumbPoint(Printed(in, s), p), out);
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
      {{"", "45", N, "", "", W}, {kAt9 + "128°30.0'W", kWarning}},  // only minutes typed
  };
  for (const Case &c : cases) {
    SailingsInputs in;
    Start(in, {"30", "00.0", "N", "70", "00.0", "W"});
    Second(in, {"35", "00.0", "N", "60", "00.0", "W"});
    EXPECT_EQ(Answer(in, c.point), c.lines) << c.point.latDeg << " " << c.point.lonDeg;
  }
}

// With nothing typed there is no point to answer: the window is cleared and says what to type.
TEST(RhumbPoints, NothingTypedAsksForAPoint) {
  SailingsInputs in;
  Start(in, {"30", "00.0", "N", "70", "00.0", "W"});
  Second(in, {"35", "00.0", "N", "60", "00.0", "W"});
  SailingsState s;
  Printout calc;
  Calculate(in, s, calc);
  Printout out;
  out.Print({Txt("earlier")});
  RhumbPointPrint(RhumbPoint(Printed(in, s), {"", "", N, "", "", W}), out);
  EXPECT_TRUE(RenderLines(out).empty());
  EXPECT_EQ(out.Messages(), std::vector<std::string>{kMsgEnterRhumbPoint});
}

// A route to the south-east, 40°N 70°W to 35°N 60°W, and its reverse, by every rhumb-line
// sailing: the point at 65°W lies between the ends, not mirrored north of the start, and on the
// line its sailing drew, the same from either end (halfway in meridional parts: 37°32.51'N on the
// sphere, 37°32.53'N on either spheroid; halfway in latitude by mid-latitude sailing).
TEST(RhumbPoints, SoutherlyRouteByEverySailing) {
  struct SailingCase {
    Sailing sailing;
    const char *at65W;    // latitude at 65°W, from 40°N
    const char *back65W;  // and from 35°N 60°W back
  };
  const SailingCase cases[] = {
      {Sailing::MidLat, "37°30.0'N", "37°30.0'N"},
      {Sailing::MercatorS, "37°32.5'N", "37°32.5'N"},
      {Sailing::MercatorE, "37°32.5'N", "37°32.5'N"},
      {Sailing::AccurateRhumb, "37°32.5'N", "37°32.5'N"},
  };
  const Pos k40N = {"40", "00.0", "N", "70", "00.0", "W"},
            k35N = {"35", "00.0", "N", "60", "00.0", "W"};
  for (const SailingCase &c : cases) {
    for (bool back : {false, true}) {
      SailingsInputs in;
      in.sailing = c.sailing;
      Start(in, back ? k35N : k40N);
      Second(in, back ? k40N : k35N);
      EXPECT_EQ(Answer(in, {"", "", N, "65", "", W}),
                std::vector<std::string>{kAt43 + (back ? c.back65W : c.at65W)})
          << static_cast<int>(c.sailing) << back;
    }
  }
}

// The line each sailing draws, worked here: the difference of longitude from the start is in
// proportion to the difference of a function F of the latitude (degrees): the latitude itself by
// mid-latitude sailing, the meridional parts of the exact ellipsoid (e² 0.006694317778 for WGS72,
// 0.006768657997 for Clarke 1866; the series the sailing prints agrees to 1E-5') by Mercator
// sailing, the isometric latitude of the sphere by the accurate rhumb line.
struct SailedLine {
  Sailing sailing = Sailing::MidLat;
  double F(double lat) const {
    const double phi = lat * M_PI / 180;
    if (sailing == Sailing::MidLat) return lat;
    if (sailing == Sailing::AccurateRhumb) return std::atanh(std::sin(phi)) * 180 / M_PI;
    const double e = std::sqrt(sailing == Sailing::MercatorS ? 0.006768657997 : 0.006694317778);
    return (std::atanh(std::sin(phi)) - e * std::atanh(e * std::sin(phi))) * 180 / M_PI;
  }
  // The latitude of a value of F: F grows with the latitude.
  double Latitude(double f) const {
    double low = -90, high = 90;
    for (int i = 0; i < 200; ++i) (F((low + high) / 2) < f ? low : high) = (low + high) / 2;
    return (low + high) / 2;
  }
};

// A figure printed in the window's answer, as degrees, signed by its letter.
double FigureOf(const std::string &text, char positive) {
  const size_t degree = text.find("°");
  const double v = std::stod(text.substr(0, degree)) + std::stod(text.substr(degree + 2)) / 60;
  return text.back() == positive ? v : -v;
}

// A point is worked by the sailing that drew the line, as recorded at the Calculate that printed
// it: the destination's latitude gives the destination's longitude and the other way round, and a
// point inside lies on that sailing's line (values worked by SailedLine above, to 0.1').
TEST(RhumbPoints, PointsByTheSailingThatDrewTheLine) {
  struct PointCase {
    Sailing sailing;
    Pos a, b;            // Course and Distance; `b` empty: Destination L and Lo
    const char *course;  // Destination L and Lo
    const char *distance;
    const char *midLat;  // chosen for a CLS SAPS plot, minutes 00 to 50
    RhumbPointInputs point;
    std::vector<std::string> lines;
  };
  const Pos k20N = {"20", "00.0", "N", "40", "00.0", "W"},
            k50N = {"50", "00.0", "N", "10", "00.0", "W"};
  const Pos kSapsA = {"40", "01.0", "N", "70", "00.0", "W"},
            kSapsB = {"40", "11.0", "N", "69", "01.0", "W"};
  const PointCase cases[] = {
      // Mercator (WGS72): the destination's latitude gave 10°33.9'W by the whole route's
      // mid-latitude.
      {Sailing::MercatorE, k20N, k50N, "", "", "", {"50", "", N, "", "", W}, {kAt9 + "10°00.0'W"}},
      {Sailing::MercatorE, k20N, k50N, "", "", "", {"", "", N, "10", "", W}, {kAt43 + "50°00.0'N"}},
      {Sailing::MercatorE,
       k50N,
       k20N,
       "",
       "",
       "",
       {"20", "", N, "40", "", W},
       {kAt9 + "40°00.0'W" + std::string(25, ' ') + "20°00.0'N"}},
      {Sailing::MercatorE,
       k20N,
       k50N,
       "",
       "",
       "",
       {"35", "", N, "25", "", W},
       {kAt9 + "26°25.2'W" + std::string(25, ' ') + "36°26.4'N"}},
      {Sailing::MercatorS,
       k20N,
       k50N,
       "",
       "",
       "",
       {"50", "", N, "25", "", W},
       {kAt9 + "10°00.0'W" + std::string(25, ' ') + "36°26.4'N"}},
      {Sailing::MercatorS,
       k20N,
       k50N,
       "",
       "",
       "",
       {"35", "", N, "10", "", W},
       {kAt9 + "26°25.2'W" + std::string(25, ' ') + "50°00.0'N"}},
      {Sailing::AccurateRhumb,
       k20N,
       k50N,
       "",
       "",
       "",
       {"50", "", N, "10", "", W},
       {kAt9 + "10°00.0'W" + std::string(25, ' ') + "50°00.0'N"}},
      {Sailing::AccurateRhumb,
       k20N,
       k50N,
       "",
       "",
       "",
       {"35", "", N, "25", "", W},
       {kAt9 + "26°24.4'W" + std::string(25, ' ') + "36°25.7'N"}},
      {Sailing::MidLat,
       k20N,
       k50N,
       "",
       "",
       "",
       {"35", "", N, "25", "", W},
       {kAt9 + "25°00.0'W" + std::string(25, ' ') + "35°00.0'N"}},
      // The mid-latitude chosen for a CLS SAPS plot, 40°30'N, not the route's mean, 40°06'N
      // (69°01.3'W).
      {Sailing::MidLat,
       kSapsA,
       kSapsB,
       "",
       "",
       "40",
       {"40", "11", N, "69", "1", W},
       {kAt9 + "69°01.0'W" + std::string(25, ' ') + "40°11.0'N"}},
      // Along a meridian every latitude lies on the start's, the pole too.
      {Sailing::AccurateRhumb,
       {"10", "", "S", "30", "", "W"},
       {"20", "", "S", "30", "", "W"},
       "",
       "",
       "",
       {"90", "", Hemisphere::S, "", "", W},
       {kAt9 + "30°00.0'W", kWarning}},
      // Destination L and Lo by Mercator (WGS72): 27°04.3'N 32°19.4'W, the latitude printed
      // lying 0.04' beyond the end.
      {Sailing::MercatorE,
       k20N,
       {},
       "045",
       "600",
       "",
       {"27", "4.3", N, "", "", W},
       {kAt9 + "32°19.4'W", kWarning}},
  };
  for (const PointCase &c : cases) {
    SailingsInputs in;
    in.sailing = c.sailing;
    Start(in, c.a);
    if (c.b.latDeg.empty()) {
      DestinationRhumb(in);
      in.course = c.course;
      in.distance = c.distance;
    } else {
      Second(in, c.b);
    }
    if (*c.midLat) {
      in.chosenMidLat = true;
      in.midLat = {c.midLat, "30", Hemisphere::N};
    }
    EXPECT_EQ(Answer(in, c.point), c.lines)
        << static_cast<int>(c.sailing) << " " << c.point.latDeg << " " << c.point.lonDeg;
  }
}

// Seeded routes by every rhumb-line sailing (mid-latitude with and without a chosen mid-latitude),
// in every quadrant, across the equator and the 180th meridian, by Course and Distance, Set and
// Drift and Destination L and Lo: the destination's latitude gives its longitude, and a latitude
// or a longitude anywhere along the route a point on the line its sailing drew, worked here from
// the start and the course angle (the ends for the two positions, the course typed for the
// destination), each within the 0.05' of rounding.
TEST(RhumbPoints, SeededRoutesByEverySailingLieOnItsLine) {
  const Sailing sailings[] = {Sailing::MidLat, Sailing::MercatorE, Sailing::MercatorS,
                              Sailing::AccurateRhumb, Sailing::MidLat};
  auto typed = [](double v) {
    const int tenths = static_cast<int>(std::lround(std::fabs(v) * 600));
    char min[16];
    std::snprintf(min, sizeof min, "%d.%d", tenths % 600 / 10, tenths % 10);
    return std::pair<std::string, std::string>{std::to_string(tenths / 600), min};
  };
  auto pos = [&](double l, double lo) {
    const auto [ld, lm] = typed(l);
    const auto [lod, lom] = typed(lo);
    return Pos{ld, lm, l < 0 ? "S" : "N", lod, lom, lo < 0 ? "E" : "W"};
  };
  auto tenthsOf = [](double v) { return std::round(v * 600) / 600; };
  constexpr double kRounding = 0.05 / 60 + 1E-6;
  wtest::Seeded g(9112);
  int quadrants[2][2] = {}, acrossEquator = 0, acrossDateLine = 0;
  for (int i = 0; i < 3000; ++i) {
    SailingsInputs in;
    const int kind = i % 5;
    in.sailing = sailings[kind];
    const bool saps = kind == 4;
    const int function = (i / 5) % 3;  // Course and Distance, Set and Drift, Destination
    const int northSign = g(2) ? 1 : -1, westSign = g(2) ? 1 : -1;
    // A chosen mid-latitude in whole tens of minutes, the start within 0.4 degree of it.
    const double midLat = std::round(g(-60.0, 60.0) * 6) / 6;
    const double l1 = saps ? tenthsOf(midLat + g(-0.4, 0.4)) : tenthsOf(g(-65.0, 65.0));
    // The plotting sheet's longitudes are compared plainly: not across 180 degrees.
    const double lo1 = tenthsOf(saps ? g(-178.0, 178.0) : g(-179.9, 180.0));
    Start(in, pos(l1, lo1));
    if (saps) {
      in.chosenMidLat = true;
      const int tens = static_cast<int>(std::lround(std::fabs(midLat) * 6));
      in.midLat = {std::to_string(tens / 6), std::to_string(tens % 6 * 10),
                   midLat < 0 ? Hemisphere::S : Hemisphere::N};
    }
    // The line's F-slope: the difference of longitude (west positive) per unit of F.
    const SailedLine sailed{in.sailing};
    double slope = 0;
    if (function == 2) {
      DestinationRhumb(in);
      const double angle = std::round(g(5.0, 85.0) * 10) / 10;
      const double course = northSign > 0 ? (westSign > 0 ? 360 - angle : angle)
                                          : (westSign > 0 ? 180 + angle : 180 - angle);
      char text[16];
      std::snprintf(text, sizeof text, "%.1f", course);
      in.course = text;
      in.distance = std::to_string(saps ? 5 + g(20) : 40 + g(900));
      const double tanC = std::tan(angle * M_PI / 180) * northSign * westSign;
      const double l2 = l1 + northSign * std::stod(in.distance) * std::cos(angle * M_PI / 180) / 60;
      const double lineMidLat = saps ? midLat : (l1 + l2) / 2;
      // F in degrees: the meridional parts over 60, the isometric latitude in degrees.
      slope = sailed.sailing == Sailing::MidLat ? tanC / std::cos(lineMidLat * M_PI / 180) : tanC;
    } else {
      function == 0 ? CourseAndDistance(in) : SetAndDrift(in);
      const double span = saps ? 0.9 : 15;
      double l2 = tenthsOf(l1 + northSign * g(0.2, span));
      if (saps) l2 = std::clamp(l2, midLat - 0.45, midLat + 0.45);
      l2 = tenthsOf(l2);
      double lo2 = tenthsOf(lo1 + westSign * g(0.2, span));
      if (lo2 > 180) lo2 -= 360;
      if (lo2 <= -180) lo2 += 360;
      Second(in, pos(l2, lo2));
      if (l2 == l1) continue;
      slope = std::remainder(lo2 - lo1, 360.0) / (sailed.F(l2) - sailed.F(l1));
    }
    SailingsState s;
    Printout calc;
    Calculate(in, s, calc);
    const std::string what =
        std::to_string(i) + " sailing " + std::to_string(static_cast<int>(in.sailing)) +
        (saps ? " SAPS" : "") + " function " + std::to_string(function) + " from " +
        std::to_string(l1) + " " + std::to_string(lo1) + " to " + std::to_string(s.Line.destLat) +
        " " + std::to_string(s.Line.destLon) + " " + in.course;
    ASSERT_TRUE(calc.Messages().empty()) << what << " " << calc.Messages()[0];
    const Route route = Printed(in, s);
    const double L2 = route.line.destLat, Lo2 = route.line.destLon;
    const double dLat = L2 - l1, dLo = std::remainder(Lo2 - lo1, 360.0);
    if (std::fabs(dLat) < 0.1 || std::fabs(dLo) < 0.1) continue;
    ++quadrants[dLat > 0][dLo > 0];
    acrossEquator += (l1 > 0) != (L2 > 0);
    acrossDateLine += std::fabs(Lo2 - lo1) > 180;
    // The line worked here: its longitude at a latitude, its latitude at a longitude.
    auto loAt = [&](double lat) {
      return std::remainder(lo1 + slope * (sailed.F(lat) - sailed.F(l1)), 360.0);
    };
    auto latAt = [&](double lo) {
      return sailed.Latitude(sailed.F(l1) + std::remainder(lo - lo1, 360.0) / slope);
    };
    // The sailing's own end lies on the line.
    EXPECT_NEAR(std::remainder(Lo2 - loAt(L2), 360.0), 0, 1E-5) << what;

    // The destination's latitude as printed (typed for the two positions), a latitude and a
    // longitude from 10 % to 90 % of the way along, each typed to 0.1'.
    const double f = g(0.1, 0.9);
    const double lat = tenthsOf(l1 + f * dLat), lo = tenthsOf(std::remainder(lo1 + f * dLo, 360.0));
    for (const auto &[l, o] : {std::pair{tenthsOf(L2), std::nan("")}, std::pair{lat, lo}}) {
      const auto at = pos(l, std::isnan(o) ? 0.0 : o);
      RhumbPointInputs p{at.latDeg, at.latMin, l < 0 ? Hemisphere::S : Hemisphere::N,
                         "",        "",        Hemisphere::W};
      if (!std::isnan(o)) {
        p.lonDeg = at.loDeg, p.lonMin = at.loMin;
        p.lonSide = o < 0 ? Hemisphere::E : Hemisphere::W;
      }
      const RhumbPointAnswer a = RhumbPoint(route, p);
      ASSERT_TRUE(a.longitude) << what << " at " << l;
      EXPECT_NEAR(std::remainder(*a.longitude - loAt(l), 360.0), 0, kRounding)
          << what << " at " << l;
      if (std::isnan(o)) {
        if (function != 2) {
          EXPECT_NEAR(std::remainder(*a.longitude - Lo2, 360.0), 0, kRounding) << what;
        }
        continue;
      }
      ASSERT_TRUE(a.latitude) << what << " at " << o;
      EXPECT_NEAR(*a.latitude, latAt(o), kRounding) << what << " at " << o;
      EXPECT_FALSE(a.warning) << what;
      // Printed as answered.
      Printout out;
      RhumbPointPrint(a, out);
      const std::string answers = RenderLines(out).at(1);
      EXPECT_NEAR(
          std::remainder(FigureOf(answers.substr(8, answers.find(' ', 8) - 8), 'W') - *a.longitude,
                         360.0),
          0, 1E-9)
          << what;
      EXPECT_NEAR(FigureOf(answers.substr(42), 'N'), *a.latitude, 1E-9) << what;
    }
  }
  for (auto &north : quadrants)
    for (int n : north) EXPECT_GT(n, 400);
  EXPECT_GT(acrossEquator, 50);
  EXPECT_GT(acrossDateLine, 5);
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
    EXPECT_EQ(Answer(in, c.point), c.lines) << c.point.latDeg << " " << c.point.lonDeg;
  }
}

// A route due east or west reaches no other latitude, a route due north or south no other
// longitude: such a point is said to be off the route, with no answer for it. A coordinate on the
// route's own parallel or meridian is answered with the start's other coordinate.
TEST(RhumbPoints, PointNotOnARouteAlongAParallelOrAMeridian) {
  const std::string kOffLat = "      The latitude typed is not on this rhumb line.",
                    kOffLo = "      The longitude typed is not on this rhumb line.";
  struct RouteCase {
    Pos a, b;
    RhumbPointInputs point;
    std::vector<std::string> lines;
  };
  const Pos k60W = {"60", "00.0", "N", "10", "00.0", "W"},
            k60E = {"60", "00.0", "N", "10", "00.0", "E"};
  const Pos k10N = {"10", "00.0", "N", "30", "00.0", "W"},
            k20N = {"20", "00.0", "N", "30", "00.0", "W"};
  const RouteCase cases[] = {
      {k60W, k60E, {"61", "", N, "", "", W}, {"", kOffLat}},
      {k60W, k60E, {"59", "59.9", N, "", "", W}, {"", kOffLat}},
      {k60W, k60E, {"60", "", N, "", "", W}, {kAt9 + "10°00.0'W"}},
      {k60W, k60E, {"", "", N, "5", "", E}, {kAt43 + "60°00.0'N"}},
      {k60W, k60E, {"61", "", N, "5", "", E}, {kAt43 + "60°00.0'N", kOffLat}},
      {k60W, k60E, {"61", "", N, "20", "", E}, {kAt43 + "60°00.0'N", kOffLat, kWarning}},
      {k10N, k20N, {"", "", N, "40", "", W}, {"", kOffLo}},
      {k10N, k20N, {"", "", N, "30", "", E}, {"", kOffLo}},
      {k10N, k20N, {"", "", N, "30", "", W}, {kAt43 + "10°00.0'N"}},
      {k10N, k20N, {"15", "", N, "40", "", W}, {kAt9 + "30°00.0'W", kOffLo}},
      {k10N, k20N, {"25", "", N, "", "", W}, {kAt9 + "30°00.0'W", kWarning}},
      {k20N, k10N, {"", "", N, "29", "59.9", W}, {"", kOffLo}},
      {{"0", "", "N", "180", "", "W"},
       {"10", "", "S", "180", "", "E"},
       {"", "", N, "180", "", E},
       {kAt43 + "0°00.0'"}},
  };
  for (const RouteCase &c : cases) {
    SailingsInputs in;
    Start(in, c.a);
    Second(in, c.b);
    EXPECT_EQ(Answer(in, c.point), c.lines)
        << c.a.latDeg << " " << c.b.latDeg << " " << c.point.latDeg << " " << c.point.lonDeg;
  }
}

// A seeded spread of routes along parallels and meridians, by every rhumb-line sailing, typed
// (Course and Distance) or run (Destination L and Lo, courses 000, 090, 180, 270), each asked
// for a coordinate on its own parallel or meridian or off it.
TEST(RhumbPoints, SeededRoutesAlongParallelsAndMeridians) {
  const Sailing sailings[] = {Sailing::MidLat, Sailing::MercatorE, Sailing::MercatorS,
                              Sailing::AccurateRhumb};
  wtest::Seeded g(112);
  for (int i = 0; i < 800; ++i) {
    const bool parallel = g(2), destination = g(2), off = g(2);
    SailingsInputs in;
    in.sailing = sailings[g(4)];
    // Start within 70 degrees of the equator, to 0.1'.
    const int lat = g(8400) - 4200, lon = g(10800);
    const bool east = g(2);
    char text[32];
    auto minutes = [&](int tenths) {
      std::snprintf(text, sizeof text, "%d.%d", tenths % 600 / 10, tenths % 10);
      return std::string(text);
    };
    const Pos start = {std::to_string(std::abs(lat) / 600),
                       minutes(std::abs(lat)),
                       lat < 0 ? "S" : "N",
                       std::to_string(lon / 60),
                       minutes(lon % 60 * 10),
                       east ? "E" : "W"};
    Start(in, start);
    const double l1 = (lat < 0 ? -1 : 1) * (std::abs(lat) / 600 + std::abs(lat) % 600 / 600.0);
    const double lo1 = (east ? -1 : 1) * (lon / 60 + lon % 60 / 60.0);
    if (destination) {
      DestinationRhumb(in);
      const int quadrant = g(2);
      in.course = parallel ? (quadrant ? "270" : "090") : (quadrant ? "180" : "000");
      in.distance = std::to_string(1 + g(600));
    } else {
      CourseAndDistance(in);
      const int step = 1 + g(600);  // tenths of a degree
      const int sign = g(2) ? 1 : -1;
      if (parallel) {
        Second(in, start);
        const double lo2 = std::fabs(lo1 + sign * step / 10.0);
        in.destination.lonDeg = std::to_string(static_cast<int>(lo2));
        in.destination.lonMin =
            minutes(static_cast<int>(std::lround((lo2 - std::floor(lo2)) * 600)));
        in.destination.lonSide = lo1 + sign * step / 10.0 < 0 ? Hemisphere::E : Hemisphere::W;
      } else {
        Second(in, start);
        const double l2 = std::fabs(l1 + sign * step / 10.0);
        in.destination.latDeg = std::to_string(static_cast<int>(l2));
        in.destination.latMin = minutes(static_cast<int>(std::lround((l2 - std::floor(l2)) * 600)));
        in.destination.latSide = l1 + sign * step / 10.0 < 0 ? Hemisphere::S : Hemisphere::N;
      }
    }
    SailingsState s;
    Printout calc;
    Calculate(in, s, calc);
    const std::string what = start.latDeg + " " + start.latMin + start.ns + " " + start.loDeg +
                             " " + start.loMin + start.ew + " " + in.course + " " + in.distance +
                             in.destination.latDeg + " " + in.destination.lonDeg;
    ASSERT_TRUE(calc.Messages().empty()) << what << " " << calc.Messages()[0];

    // The coordinate asked for: the route's own (the start's), or one 0.1' to 5 degrees off it.
    const int offSign = off && g(2) ? 1 : -1;
    const double offset = off ? offSign * (1 + g(3000)) / 600.0 : 0;
    RhumbPointInputs p;
    if (parallel) {
      const double l = std::clamp(l1 + offset, -89.0, 89.0);
      p.latDeg = std::to_string(static_cast<int>(std::fabs(l)));
      p.latMin =
          minutes(static_cast<int>(std::lround((std::fabs(l) - std::floor(std::fabs(l))) * 600)));
      p.latSide = l < 0 ? Hemisphere::S : Hemisphere::N;
    } else {
      const double lo = lo1 + offset;
      const double a = std::fabs(lo) > 180 ? 360 - std::fabs(lo) : std::fabs(lo);
      p.lonDeg = std::to_string(static_cast<int>(a));
      p.lonMin = minutes(static_cast<int>(std::lround((a - std::floor(a)) * 600)));
      p.lonSide = (lo < 0) == (std::fabs(lo) <= 180) ? Hemisphere::E : Hemisphere::W;
    }
    const RhumbPointAnswer a = RhumbPoint(Printed(in, s), p);
    const bool typedOff = off && std::fabs(std::clamp(l1 + offset, -89.0, 89.0) - l1) > 1e-9;
    if (parallel) {
      EXPECT_EQ(a.latitudeOffRoute, typedOff) << what;
      EXPECT_EQ(a.longitude.has_value(), !typedOff) << what;
      if (a.longitude) {
        EXPECT_NEAR(*a.longitude, lo1, 1e-9) << what;
      }
    } else {
      EXPECT_EQ(a.longitudeOffRoute, off) << what;
      EXPECT_EQ(a.latitude.has_value(), !off) << what;
      if (a.latitude) {
        EXPECT_NEAR(*a.latitude, l1, 1e-9) << what;
      }
    }
    EXPECT_FALSE(a.warning) << what;
    Printout out;
    RhumbPointPrint(a, out);
    const auto lines = RenderLines(out);
    const bool said =
        std::find(lines.begin(), lines.end(),
                  std::string(6, ' ') +
                      (parallel ? kMsgLatitudeOffRoute : kMsgLongitudeOffRoute)) != lines.end();
    EXPECT_EQ(said, parallel ? typedOff : off) << what;
  }
}

// On any other route by mid-latitude sailing the answers lie on the straight line from start to
// end that the whole route's mid-latitude draws: latitude and longitude in proportion.
TEST(RhumbPoints, SeededRoutesAnsweredInProportion) {
  wtest::Seeded g(1120);
  int answered = 0;
  for (int i = 0; i < 600; ++i) {
    const double l1 = (g(1200) - 600) / 10.0, l2 = (g(1200) - 600) / 10.0;
    const double lo1 = (g(3000) - 1500) / 10.0, lo2 = lo1 + (g(600) - 300) / 10.0;
    if (l1 == l2 || lo1 == lo2 || std::fabs(lo2) >= 180) continue;
    auto pos = [](double l, double lo) {
      const double al = std::fabs(l), alo = std::fabs(lo);
      char lm[16], lom[16];
      std::snprintf(lm, sizeof lm, "%.1f", (al - std::floor(al)) * 60);
      std::snprintf(lom, sizeof lom, "%.1f", (alo - std::floor(alo)) * 60);
      return Pos{std::to_string(static_cast<int>(al)),  lm,  l < 0 ? "S" : "N",
                 std::to_string(static_cast<int>(alo)), lom, lo < 0 ? "E" : "W"};
    };
    SailingsInputs in;
    Start(in, pos(l1, lo1));
    Second(in, pos(l2, lo2));
    SailingsState s;
    Printout calc;
    Calculate(in, s, calc);
    ASSERT_TRUE(calc.Messages().empty());
    // A point a fraction f of the way along, typed to 0.1'.
    const double f = g(101) / 100.0;
    const double l = std::round((l1 + f * (l2 - l1)) * 600) / 600,
                 lo = std::round((lo1 + f * (lo2 - lo1)) * 600) / 600;
    const Pos at = pos(l, lo);
    const RhumbPointAnswer a =
        RhumbPoint(Printed(in, s), {at.latDeg, at.latMin, l < 0 ? Hemisphere::S : Hemisphere::N,
                                    at.loDeg, at.loMin, lo < 0 ? Hemisphere::E : Hemisphere::W});
    ASSERT_TRUE(a.latitude && a.longitude);
    EXPECT_FALSE(a.latitudeOffRoute || a.longitudeOffRoute || a.warning);
    EXPECT_NEAR(*a.longitude, lo1 + (l - l1) / (l2 - l1) * (lo2 - lo1), 0.05 / 60 + 1e-9);
    EXPECT_NEAR(*a.latitude, l1 + (lo - lo1) / (lo2 - lo1) * (l2 - l1), 0.05 / 60 + 1e-9);
    ++answered;
  }
  EXPECT_GT(answered, 500);
}

// A near-meridian route reaches another longitude only far beyond a pole, a near-parallel route
// another latitude only after many turns of the globe: no point is given there, each in-range
// figure stays.
TEST(RhumbPoints, NoPointBeyondAPoleOrManyTurnsAround) {
  const std::string kNoLat = "      " + std::string(kMsgNoPointForLatitude),
                    kNoLo = "      " + std::string(kMsgNoPointForLongitude);
  struct RouteCase {
    Pos a, b;
    RhumbPointInputs point;
    std::vector<std::string> lines;
  };
  const Pos k10N30W = {"10", "00.0", "N", "30", "00.0", "W"};
  const Pos kNearMeridian = {"20", "00.0", "N", "30", "00.1", "W"},
            kNearParallel = {"10", "00.1", "N", "20", "00.0", "W"},
            kAlmostParallel = {"10", "01.0", "N", "20", "00.0", "W"};
  const RouteCase cases[] = {
      {k10N30W, kNearMeridian, {"", "", N, "31", "", W}, {"", kNoLo, kWarning}},
      {k10N30W, kNearMeridian, {"", "", N, "30", "00.1", W}, {kAt43 + "20°00.0'N"}},
      {k10N30W, kNearMeridian, {"18", "", N, "31", "", W}, {kAt9 + "30°00.1'W", kNoLo, kWarning}},
      // Beyond the whole degrees the answer could be held in.
      {k10N30W, kNearParallel, {"40", "", N, "", "", W}, {"", kNoLat, kWarning}},
      {k10N30W, kNearParallel, {"40", "", N, "22", "", W}, {kAt43 + "10°00.1'N", kNoLat, kWarning}},
      // Beyond 180 degrees after the one turn taken off.
      {k10N30W, kAlmostParallel, {"40", "", N, "", "", W}, {"", kNoLat, kWarning}},
      {k10N30W, kAlmostParallel, {"10", "00.5", N, "", "", W}, {kAt9 + "25°00.0'W"}},
      // One turn and a half: still a longitude.
      {k10N30W, kAlmostParallel, {"10", "54", N, "", "", W}, {kAt9 + "150°00.0'E", kWarning}},
  };
  for (const RouteCase &c : cases) {
    SailingsInputs in;
    Start(in, c.a);
    Second(in, c.b);
    EXPECT_EQ(Answer(in, c.point), c.lines)
        << c.b.latMin << " " << c.point.latDeg << " " << c.point.lonDeg;
  }
}

// Seeded near-meridian and near-parallel routes by mid-latitude sailing, each asked for a
// latitude and a longitude anywhere: every figure printed is a latitude or a longitude, the one
// the whole route's mid-latitude line gives (the longitude taken round to within 180 degrees),
// and where none is printed the line says so.
TEST(RhumbPoints, SeededNearMeridianAndNearParallelRoutes) {
  wtest::Seeded g(1121);
  auto typed = [](double v) {
    const double a = std::fabs(v);
    char min[16];
    std::snprintf(min, sizeof min, "%.1f", (a - std::floor(a)) * 60);
    return std::pair<std::string, std::string>{std::to_string(static_cast<int>(a)), min};
  };
  // A figure as printed: d°mm.m' and the letter; its value in degrees, signed by the letter.
  auto value = [](const std::string &text, char positive) {
    const size_t degree = text.find("°");
    const double v = std::stod(text.substr(0, degree)) + std::stod(text.substr(degree + 2)) / 60;
    return text.back() == positive ? v : -v;
  };
  int latitudesRefused = 0, longitudesRefused = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool nearMeridian = g(2);
    // Tenths of a minute: the start anywhere within 70 degrees of the equator, the end 0.1' to
    // 3' off the start's meridian (or parallel) and up to 20 degrees along it.
    const int l1 = g(84001) - 42000, lo1 = g(21601) - 10800;
    const int offMagnitude = 1 + g(30);
    const int off = offMagnitude * (g(2) ? 1 : -1);
    const int alongMagnitude = 60 + g(11941);
    const int along = alongMagnitude * (g(2) ? 1 : -1);
    const int l2 = l1 + (nearMeridian ? along : off), lo2raw = lo1 + (nearMeridian ? off : along);
    const int lo2 = lo2raw > 10800 ? lo2raw - 21600 : lo2raw < -10800 ? lo2raw + 21600 : lo2raw;
    if (std::abs(l2) > 42000) continue;
    auto pos = [&](int l, int lo) {
      const auto [ld, lm] = typed(l / 600.0);
      const auto [lod, lom] = typed(lo / 600.0);
      return Pos{ld, lm, l < 0 ? "S" : "N", lod, lom, lo < 0 ? "E" : "W"};
    };
    SailingsInputs in;
    Start(in, pos(l1, lo1));
    Second(in, pos(l2, lo2));
    SailingsState s;
    Printout calc;
    Calculate(in, s, calc);
    ASSERT_TRUE(calc.Messages().empty());

    // The point asked for: a latitude and a longitude, typed to 0.1'.
    const int l = g(108001) - 54000, lo = g(216001) - 108000;
    const double L = l / 600.0, Lo = lo / 600.0;
    const auto [Ld, Lm] = typed(L);
    const auto [Lod, Lom] = typed(Lo);
    const RhumbPointInputs p{Ld,  Lm,  L < 0 ? Hemisphere::S : Hemisphere::N,
                             Lod, Lom, Lo < 0 ? Hemisphere::E : Hemisphere::W};
    Printout out;
    RhumbPointPrint(RhumbPoint(Printed(in, s), p), out);
    const auto lines = RenderLines(out);
    const std::string what = std::to_string(l1) + " " + std::to_string(lo1) + " " +
                             std::to_string(l2) + " " + std::to_string(lo2) + " at " + Ld + " " +
                             Lm + " " + Lod + " " + Lom;
    ASSERT_GE(lines.size(), 2u) << what;

    // The line's own figures: differences from the start, the route's the short way round.
    const double dLat = (l2 - l1) / 600.0;
    double dLo = (lo2 - lo1) / 600.0;
    if (dLo > 180) dLo -= 360;
    if (dLo < -180) dLo += 360;
    double toLo = Lo - lo1 / 600.0;
    if (toLo > 180) toLo -= 360;
    if (toLo < -180) toLo += 360;
    const double latAt = l1 / 600.0 + toLo * dLat / dLo;
    const double turns = std::fabs((L - l1 / 600.0) * dLo / dLat);  // degrees of longitude run
    double loAt = std::remainder(lo1 / 600.0 + (L - l1 / 600.0) * dLo / dLat, 360.0);

    const std::string answers = lines[1];
    const std::string loText =
        answers.size() > 8 ? answers.substr(8, answers.find(' ', 8) - 8) : "";
    const std::string latText = answers.size() > 42 ? answers.substr(42) : "";
    const bool noLat = std::find(lines.begin(), lines.end(),
                                 "      " + std::string(kMsgNoPointForLatitude)) != lines.end();
    const bool noLo = std::find(lines.begin(), lines.end(),
                                "      " + std::string(kMsgNoPointForLongitude)) != lines.end();
    // The typed latitude: a longitude or the line, never both, never neither.
    EXPECT_EQ(loText.empty(), noLat) << what << "|" << answers;
    EXPECT_EQ(latText.empty(), noLo) << what << "|" << answers;
    if (!loText.empty()) {
      const double v = value(loText, 'W');
      EXPECT_LE(std::fabs(v), 180.0) << what;
      double apart = std::fabs(std::remainder(v - loAt, 360.0));
      EXPECT_LE(apart, 0.05 / 60 + 1e-6 * std::max(1.0, turns)) << what << " " << loText;
    }
    if (!latText.empty()) {
      const double v = value(latText, 'N');
      EXPECT_LE(std::fabs(v), 90.0) << what;
      EXPECT_NEAR(v, latAt, 0.05 / 60 + 1e-9) << what << " " << latText;
    }
    // Where the line must be given: a latitude beyond a pole; a longitude three turns out.
    if (std::fabs(latAt) > 90 + 0.1 / 60) {
      EXPECT_TRUE(noLo) << what;
    }
    if (std::fabs(latAt) < 90 - 0.1 / 60) {
      EXPECT_FALSE(noLo) << what;
    }
    if (turns > 1080 + 1) {
      EXPECT_TRUE(noLat) << what;
    }
    if (turns < 540 - 1) {
      EXPECT_FALSE(noLat) << what;
    }
    latitudesRefused += noLat;
    longitudesRefused += noLo;
  }
  EXPECT_GT(latitudesRefused, 500);
  EXPECT_GT(longitudesRefused, 500);
}

}  // namespace
