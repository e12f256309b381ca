#include "sight/core/projection.h"
#include "numtext/angles.h"
#include "numtext/fault.h"
#include "support/seeded.h"
#include "support/sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace sight;
using Kind = DiagramItem::Kind;
using El = MeridianElement;

namespace {

using numtext::Deg;
using numtext::kPi;
using numtext::Rad;
using wtest::AngleApart;

// A consistent reduction: Hc and Zn of a body of declination dec at hour angle lha seen from
// latitude lat (exact triangle, south negative).
MeridianDiagramInput ProjSight(double lat, double dec, double lha) {
  MeridianDiagramInput in;
  in.Lat = lat;
  in.TotDE = dec;
  in.LHA = lha;
  wtest::AltAz(lat, 0, lha, dec, in.Hc, in.ZN);
  return in;
}

std::vector<DiagramItem> Of(const MeridianDiagram &d, El e) {
  std::vector<DiagramItem> out;
  for (const DiagramItem &it : d.items)
    if (it.element == e) out.push_back(it);
  return out;
}

const DiagramItem *TextItem(const MeridianDiagram &d, const char *text) {
  for (const DiagramItem &it : d.items)
    if (it.kind == Kind::Text && it.text == text) return &it;
  return nullptr;
}

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Nearest approach of a half-ellipse (its step lines) to a point.
double NearestStep(const std::vector<DiagramItem> &steps, double x, double y) {
  double best = 1e30;
  for (const DiagramItem &s : steps)
    best = std::min({best, Dist(s.x1, s.y1, x, y), Dist(s.x2, s.y2, x, y)});
  return best;
}

// True when direction a (radians) lies on the arc's counterclockwise sweep.
bool OnArc(const DiagramItem &arc, double a) {
  double from = std::fmod(a - arc.start + 4 * kPi, 2 * kPi);
  return from <= ArcSweep(arc.start, arc.end) + 1e-6;
}

bool AllFinite(const MeridianDiagram &d) {
  for (const DiagramItem &it : d.items)
    for (double v :
         {double(it.x1), double(it.y1), double(it.x2), double(it.y2), it.radius, it.start, it.end})
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

// The poles and the equator's ends are labelled where the elevated pole stands above the
// horizon on the side of its own name.
TEST(MeridianDiagram, PoleAndEquatorLabels) {
  struct Case {
    double lat;
    const char *label;
    double r, angle;  // at P(r, angle)
  };
  const Case cases[] = {
      {40, "Pn", 3300, 140}, {40, "Ps", 3100, 320},  {40, "Q", 3200, 50},   {40, "Q'", 3200, 230},
      {-30, "Ps", 3200, 30}, {-30, "Pn", 3200, 210}, {-30, "Q", 3200, 120}, {0, "Pn", 3300, 180},
      {0, "Ps", 3100, 0},    {0, "Q", 3200, 90},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.label);
    const MeridianDiagram d =
        DrawMeridianDiagram(ProjSight(c.lat, 10, 30), MeridianVariant::Ellipses);
    const DiagramItem *t = TextItem(d, c.label);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->x1, c.r * std::cos(Rad(c.angle)), 0.5);
    EXPECT_NEAR(t->y1, c.r * std::sin(Rad(c.angle)), 0.5);
  }
  // On the equator the polar axis is the horizon and the equator the prime vertical.
  const MeridianDiagram d = DrawMeridianDiagram(ProjSight(0, 10, 30), MeridianVariant::Ellipses);
  const DiagramItem axis = Of(d, El::PolarAxis).at(0);
  EXPECT_NEAR(std::fabs(axis.x1), 3000, 0.5);
  EXPECT_NEAR(axis.y1, 0, 0.5);
  const DiagramItem eq = Of(d, El::Equator).at(0);
  EXPECT_NEAR(eq.x1, 0, 0.5);
  EXPECT_NEAR(std::fabs(eq.y1), 3000, 0.5);
}

TEST(MeridianDiagram, FrameTicksAndParallels) {
  const MeridianDiagram d = DrawMeridianDiagram(ProjSight(40, 0, 90), MeridianVariant::Ellipses);
  EXPECT_EQ(Of(d, El::MeridianCircle).size(), 1u);
  // Every 5 degrees once round (the last may repeat the first) and every 10 degrees again.
  const size_t ticks = Of(d, El::Tick).size();
  EXPECT_GE(ticks, 72u + 36u);
  EXPECT_LE(ticks, 74u + 38u);
  for (const DiagramItem &t : Of(d, El::Tick)) {
    EXPECT_NEAR(Dist(0, 0, t.x2, t.y2), t.x1 * t.x1 + t.y1 * t.y1 > 2850 * 2850 ? 3000 : 2900, 0.5);
    EXPECT_EQ(t.width, 2);
  }
  // A body on the equator at LHA 90: the parallel of declination is the equator itself.
  const DiagramItem dec = Of(d, El::ParallelOfDeclination).at(0);
  const DiagramItem eq = Of(d, El::Equator).at(0);
  EXPECT_NEAR(dec.x1, eq.x2, 0.5);
  EXPECT_NEAR(dec.y1, eq.y2, 0.5);
  EXPECT_EQ(dec.colour, kParallelOfDeclinationColour);

  // Hc 0: the parallel of altitude lies on the horizon.
  MeridianDiagramInput level = ProjSight(40, 0, 90);
  level.Hc = 0;
  const DiagramItem alt =
      Of(DrawMeridianDiagram(level, MeridianVariant::Ellipses), El::ParallelOfAltitude).at(0);
  EXPECT_FLOAT_EQ(alt.x1, -3000);
  EXPECT_FLOAT_EQ(alt.x2, 3000);
  EXPECT_FLOAT_EQ(alt.y1, 0);
}

// The dot stands where the two parallels cross, and for a consistent reduction both
// half-ellipses pass through it.
TEST(MeridianDiagram, BodyWhereTheParallelsCross) {
  for (double lat : {40.0, -30.0, 0.0}) {
    SCOPED_TRACE(lat);
    const MeridianDiagramInput in = ProjSight(lat, 15, 50);  // west of the meridian
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Ellipses);
    ASSERT_TRUE(d.hasBody);
    EXPECT_FALSE(d.badSight);
    const DiagramItem dot = Of(d, El::BodyDot).at(0);
    EXPECT_TRUE(dot.filled);
    EXPECT_EQ(dot.radius, 75);
    EXPECT_NEAR(dot.y1, 3000 * std::sin(Rad(in.Hc)), 0.5);
    // On the parallel of declination.
    const DiagramItem dec = Of(d, El::ParallelOfDeclination).at(0);
    const double cross =
        (dec.x2 - dec.x1) * (dot.y1 - dec.y1) - (dec.y2 - dec.y1) * (dot.x1 - dec.x1);
    EXPECT_NEAR(cross / Dist(dec.x1, dec.y1, dec.x2, dec.y2), 0, 0.5);
    // Both circles pass within a step of the ellipse (3000 pi / 120, about 79 units) of it.
    EXPECT_LT(NearestStep(Of(d, El::VerticalCircle), dot.x1, dot.y1), 45);
    EXPECT_LT(NearestStep(Of(d, El::HourCircle), dot.x1, dot.y1), 45);
  }
}

TEST(MeridianDiagram, BadSightStopsAfterTheParallels) {
  MeridianDiagramInput in = ProjSight(40, -30, 0);
  in.Hc = 60;  // a body of 30 S never stands higher than 20 degrees at 40 N
  for (MeridianVariant v : {MeridianVariant::Ellipses, MeridianVariant::Circles}) {
    const MeridianDiagram d = DrawMeridianDiagram(in, v);
    EXPECT_TRUE(d.badSight);
    EXPECT_FALSE(d.hasBody);
    ASSERT_FALSE(d.items.empty());
    EXPECT_EQ(d.items.back().element, El::ParallelOfDeclination);
    EXPECT_TRUE(Of(d, El::BodyDot).empty());
    EXPECT_TRUE(Of(d, El::VerticalCircle).empty());
    EXPECT_TRUE(Of(d, El::HourCircle).empty());
  }
  EXPECT_STREQ(kBadSightMessage, "Bad sight.  Check data.");
}

// A body on the meridian stands on the circle itself: a consistent sight at LHA 0 or 180 is drawn
// whatever the rounding of the figure's singles, low altitudes at lower transit included (the
// chord of the declination there runs steeply into the circle near the horizon), in both
// hemispheres; a crossing two units beyond the circle is still a bad sight.
TEST(MeridianDiagram, ABodyOnTheMeridianIsDrawn) {
  wtest::Seeded rng(4206);
  int cases = 0;
  for (int i = 0; i < 4000; ++i) {
    const double lat = rng(0.5, 89.5) * (i % 2 ? -1 : 1);
    const bool lower = i % 4 < 2;
    const double hc = i % 8 < 6 ? rng(0.0, 0.1) : rng(0.1, 60.0);
    // Lower transit: Hc = |L| + |Dec| - 90 with Dec of L's name; upper transit on the pole's
    // side of the zenith: Hc = 90 - (|Dec| - |L|).
    const double decAbs = lower ? 90.0 + hc - std::fabs(lat) : 90.0 - hc + std::fabs(lat);
    if (decAbs > 89.9 || decAbs < 0) continue;
    const double dec = lat < 0 ? -decAbs : decAbs;
    const MeridianDiagramInput in = ProjSight(lat, dec, lower ? 180 : 0);
    ASSERT_NEAR(in.Hc, hc, 1e-9);
    ++cases;
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Ellipses);
    EXPECT_FALSE(d.badSight) << "L " << lat << " Dec " << dec << " Hc " << hc;
    EXPECT_TRUE(d.hasBody);
  }
  EXPECT_GT(cases, 2000);

  // The crossing beyond the circle: at lower transit on the horizon, an altitude 0.03 degree
  // under the body's puts it nearly two units beyond the north point.
  MeridianDiagramInput beyond = ProjSight(50, 40, 180);
  beyond.Hc -= 0.03;
  const MeridianDiagram d = DrawMeridianDiagram(beyond, MeridianVariant::Ellipses);
  EXPECT_TRUE(d.badSight);
}

// At lower transit at high latitude, low down, the parallels of altitude and declination are
// nearly parallel: an Hc a few tenths of a minute under the body's own (as a table method's can
// be) puts their crossing beyond the meridian circle. Within a minute of arc of an Hc that meets
// the parallel of declination, the body is drawn at that parallel's nearer end, on the circle;
// beyond it the sight is refused. The worked sight: DR 72°07.1' S, Dec 18°10.4' S, LHA 180,
// where the body stands at 0°17.5'.
TEST(MeridianDiagram, ALowBodyOnTheMeridianWithinAMinute) {
  const double lat = -(72 + 7.1 / 60), dec = -(18 + 10.4 / 60);
  const double onTheCircle = std::fabs(lat) + std::fabs(dec) - 90;  // 0°17.5'
  ASSERT_NEAR(onTheCircle * 60, 17.5, 1e-9);
  struct Case {
    double offMinutes;
    bool drawn;
  };
  const Case cases[] = {{0, true},     {-0.1, true},  {-0.5, true}, {-0.9, true},
                        {-1.1, false}, {-6.0, false}, {-60, false}, {0.5, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.offMinutes);
    MeridianDiagramInput in = ProjSight(lat, dec, 180);
    ASSERT_NEAR(in.Hc, onTheCircle, 1e-9);
    in.Hc += c.offMinutes / 60;
    for (MeridianVariant v : {MeridianVariant::Ellipses, MeridianVariant::Circles}) {
      const MeridianDiagram d = DrawMeridianDiagram(in, v);
      EXPECT_EQ(d.badSight, !c.drawn);
      EXPECT_EQ(d.hasBody, c.drawn);
      if (!d.hasBody) continue;
      const DiagramItem chord = Of(d, El::ParallelOfDeclination).at(0);
      if (c.offMinutes < 0) {
        // Below the chord's lower end (the body's place at lower transit): drawn there.
        const bool firstLower = chord.y1 < chord.y2;
        EXPECT_EQ(d.BodyX, firstLower ? chord.x1 : chord.x2);
        EXPECT_EQ(d.BodyY, firstLower ? chord.y1 : chord.y2);
        EXPECT_NEAR(std::hypot(d.BodyX, d.BodyY), 3000, 0.01);
      } else {
        EXPECT_NEAR(d.BodyY, 3000 * std::sin(Rad(in.Hc)), 0.01);
      }
    }
  }
}

// West of the meridian the half-ellipses are drawn at every step; east of it in dashes and
// gaps of four steps. The arcs of the Circles variant are solid west and dashed east.
TEST(MeridianDiagram, WestSolidEastDashed) {
  const MeridianDiagram west =
      DrawMeridianDiagram(ProjSight(40, 15, 50), MeridianVariant::Ellipses);
  const auto steps = Of(west, El::VerticalCircle);
  ASSERT_GE(steps.size(), 120u);
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].style, DiagramStyle::Solid);
    EXPECT_EQ(steps[i].x1, steps[i - 1].x2);  // no gaps
    EXPECT_EQ(steps[i].y1, steps[i - 1].y2);
  }
  // Zenith to nadir (the parameter, summed in single precision, stops within a step of pi).
  const double step = 3000 * kPi / 120;
  EXPECT_NEAR(steps.front().x1, 0, 0.5);
  EXPECT_NEAR(steps.front().y1, 3000, 0.5);
  EXPECT_NEAR(Dist(steps.back().x2, steps.back().y2, 0, -3000), 0, step);
  // The hour circle runs from Pn to Ps.
  const auto hour = Of(west, El::HourCircle);
  EXPECT_NEAR(hour.front().x1, 3000 * std::cos(Rad(140)), 0.5);
  EXPECT_NEAR(hour.front().y1, 3000 * std::sin(Rad(140)), 0.5);
  EXPECT_NEAR(
      Dist(hour.back().x2, hour.back().y2, 3000 * std::cos(Rad(320)), 3000 * std::sin(Rad(320))), 0,
      step);

  const MeridianDiagram east =
      DrawMeridianDiagram(ProjSight(40, 15, 310), MeridianVariant::Ellipses);
  const auto dashes = Of(east, El::VerticalCircle);
  // Steps 4 to 7, 12 to 15, ... of about 120 are drawn.
  EXPECT_GE(dashes.size(), 56u);
  EXPECT_LE(dashes.size(), 64u);
  for (const DiagramItem &s : dashes) EXPECT_EQ(s.style, DiagramStyle::Solid);
  int gaps = 0;
  for (size_t i = 1; i < dashes.size(); ++i)
    if (dashes[i].x1 != dashes[i - 1].x2 || dashes[i].y1 != dashes[i - 1].y2) ++gaps;
  EXPECT_GE(gaps, 13);

  for (auto [lha, style] : {std::pair{50.0, DiagramStyle::Solid}, {310.0, DiagramStyle::Dash}}) {
    const MeridianDiagram c = DrawMeridianDiagram(ProjSight(40, 15, lha), MeridianVariant::Circles);
    for (El e : {El::VerticalCircle, El::HourCircle}) {
      const auto arcs = Of(c, e);
      ASSERT_EQ(arcs.size(), 1u);
      EXPECT_EQ(arcs[0].kind, Kind::Arc);
      EXPECT_EQ(arcs[0].style, style);
    }
  }
}

// The arcs of the Circles variant are forced through the dot, the vertical circle through the
// zenith and nadir, the hour circle through both poles; each construction line ends on the
// meridian circle.
TEST(MeridianDiagram, CircularArcsThroughTheBody) {
  struct Case {
    double lat, dec, lha;
  };
  const Case cases[] = {{40, 15, 50}, {40, 15, 310}, {-30, -10, 70}, {-30, 25, 300},
                        {10, 35, 20}, {55, -5, 120}, {20, 0, 250},   {70, 60, 160}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.dec << " " << c.lha);
    const MeridianDiagram d =
        DrawMeridianDiagram(ProjSight(c.lat, c.dec, c.lha), MeridianVariant::Circles);
    ASSERT_TRUE(d.hasBody);
    const double bx = d.BodyX, by = d.BodyY;

    const auto vert = Of(d, El::VerticalCircle);
    ASSERT_EQ(vert.size(), 1u);
    const DiagramItem &v = vert[0];
    EXPECT_NEAR(v.y1, 0, 1e-3);  // centre on the horizon
    EXPECT_NEAR(Dist(v.x1, v.y1, bx, by), v.radius, 0.5);
    EXPECT_NEAR(Dist(v.x1, v.y1, 0, 3000), v.radius, 0.5);
    EXPECT_TRUE(OnArc(v, std::atan2(by - v.y1, bx - v.x1)));

    const auto hour = Of(d, El::HourCircle);
    ASSERT_EQ(hour.size(), 1u);
    const DiagramItem &h = hour[0];
    const double pnx = -3000 * std::cos(Rad(c.lat)), pny = 3000 * std::sin(Rad(c.lat));
    EXPECT_NEAR(Dist(h.x1, h.y1, bx, by), h.radius, 0.5);
    EXPECT_NEAR(Dist(h.x1, h.y1, pnx, pny), h.radius, 0.5);
    EXPECT_NEAR(Dist(h.x1, h.y1, -pnx, -pny), h.radius, 0.5);
    EXPECT_TRUE(OnArc(h, std::atan2(by - h.y1, bx - h.x1)));

    for (El e : {El::VerticalConstruction, El::HourConstruction}) {
      const auto lines = Of(d, e);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].style, DiagramStyle::Dot);
      EXPECT_NEAR(Dist(0, 0, lines[0].x2, lines[0].y2), 3000, 2.5);
    }
    // The hour construction starts on the equator (the line through the origin towards Q).
    const DiagramItem hc = Of(d, El::HourConstruction)[0];
    EXPECT_NEAR(hc.x1 * std::cos(Rad(c.lat)) - hc.y1 * std::sin(Rad(c.lat)), 0, 1.0);
    EXPECT_NEAR(Of(d, El::VerticalConstruction)[0].y1, 0, 1e-3);
  }
}

TEST(MeridianDiagram, PrimeVerticalIsTheStraightLine) {
  // A body on the prime vertical: 20 N seen from 40 N rises due east and sets due west.
  const double lat = 40, dec = 20;
  const double hc = Deg(std::asin(std::sin(Rad(dec)) / std::sin(Rad(lat))));
  const double lha = Deg(std::acos((std::sin(Rad(hc)) - std::sin(Rad(lat)) * std::sin(Rad(dec))) /
                                   (std::cos(Rad(lat)) * std::cos(Rad(dec)))));
  for (auto [zn, hourAngle, style] :
       {std::tuple{90.0, 360 - lha, DiagramStyle::Dash}, {270.0, lha, DiagramStyle::Solid}}) {
    MeridianDiagramInput in{lat, hc, zn, hourAngle, dec};
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Circles);
    ASSERT_TRUE(d.hasBody);
    EXPECT_NEAR(d.BodyX, 0, 1);
    const auto vert = Of(d, El::VerticalCircle);
    ASSERT_EQ(vert.size(), 1u);
    EXPECT_EQ(vert[0].kind, Kind::Line);
    EXPECT_EQ(vert[0].style, style);
    EXPECT_EQ(vert[0].x1, 0);
    EXPECT_EQ(vert[0].y1, 3000);
    EXPECT_EQ(vert[0].y2, -3000);
  }
}

// Elements whose arithmetic has no value are left out; nothing is drawn from another display's
// values and nothing is non-finite.
TEST(MeridianDiagram, DegenerateElementsAreLeftOut) {
  // At the pole the parallel of declination is level: no dot, so no arcs forced through one,
  // while the half-ellipses need no dot.
  for (double lat : {90.0, -90.0}) {
    const MeridianDiagramInput in{lat, 30, 200, 70, lat > 0 ? 30.0 : -30.0};
    const MeridianDiagram circles = DrawMeridianDiagram(in, MeridianVariant::Circles);
    EXPECT_FALSE(circles.hasBody);
    EXPECT_FALSE(circles.badSight);
    EXPECT_TRUE(Of(circles, El::VerticalCircle).empty());
    EXPECT_TRUE(Of(circles, El::HourCircle).empty());
    EXPECT_TRUE(Of(circles, El::HourConstruction).empty());
    EXPECT_TRUE(AllFinite(circles));
    const MeridianDiagram ellipses = DrawMeridianDiagram(in, MeridianVariant::Ellipses);
    EXPECT_FALSE(Of(ellipses, El::VerticalCircle).empty());
    EXPECT_FALSE(Of(ellipses, El::HourCircle).empty());
    EXPECT_TRUE(AllFinite(ellipses));
  }

  // The body level with the Pn end of the polar axis: the hour arc's centre has no value.
  {
    const MeridianDiagramInput in{40, 40, 300, 320, 40};
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Circles);
    ASSERT_TRUE(d.hasBody);
    EXPECT_FALSE(Of(d, El::VerticalCircle).empty());
    EXPECT_TRUE(Of(d, El::HourCircle).empty());
    EXPECT_TRUE(Of(d, El::HourConstruction).empty());
  }

  // Near the pole one step of the hour construction's walk would jump over the circle: the
  // line still ends on it.
  for (double lat : {89.9, -89.95}) {
    SCOPED_TRACE(lat);
    const MeridianDiagram d =
        DrawMeridianDiagram(ProjSight(lat, lat > 0 ? 30 : -30, 100), MeridianVariant::Circles);
    ASSERT_TRUE(d.hasBody);
    EXPECT_TRUE(AllFinite(d));
    for (const DiagramItem &l : Of(d, El::HourConstruction))
      EXPECT_NEAR(Dist(0, 0, l.x2, l.y2), 3000, 2.5);
  }

  // A body on the meridian (Zn 000 or 180): the vertical circle is the meridian circle itself
  // or has no finite arc; either way nothing non-finite is drawn.
  for (double lha : {0.0, 180.0}) {
    const MeridianDiagram d = DrawMeridianDiagram(ProjSight(40, 15, lha), MeridianVariant::Circles);
    EXPECT_TRUE(AllFinite(d));
  }

  EXPECT_THROW(DrawMeridianDiagram({std::nan(""), 0, 0, 0, 0}, MeridianVariant::Ellipses),
               numtext::ComputationFault);
}

TEST(MeridianDiagram, ArcSweep) {
  EXPECT_NEAR(ArcSweep(0, kPi / 2), kPi / 2, 1e-12);
  EXPECT_NEAR(ArcSweep(3 * kPi / 2, kPi / 2), kPi, 1e-12);
  EXPECT_NEAR(ArcSweep(1, 1), 2 * kPi, 1e-12);
}

// The Circles variant's hour circle runs from Pn through the body to Ps, whichever side of the
// prime vertical its centre lies and however near the meridian the body stands, in both
// hemispheres; its construction line starts where that arc crosses the equator. South of the
// equator with the centre left of the prime vertical the arc was once turned half a circle round,
// and near the meridian the half drawn could miss the body.
TEST(MeridianDiagram, HourArcRunsFromPnThroughTheBodyToPs) {
  struct Case {
    double lat, dec, lha;
    bool roundHc;
  };
  std::vector<Case> cases = {
      {-45.1, -50.4, 107.8, false},  // GHA 107°48.0', Dec 50°24.0' S, DR 45°06.0' S 0°00.0'
      {45.1, 50.4, 107.8, false},    // the same mirrored north
      {-45.1, -50.4, 252.2, false},  // and east of the meridian
  };
  wtest::Seeded rng(4214);
  while (cases.size() < 6000) {
    const double lat = rng(0.5, 89.0) * (cases.size() % 2 ? -1 : 1);
    const double decAbs = rng(0.0, 89.0);
    const double dec = decAbs * (rng(2) ? 1 : -1);
    double lha = 0;
    if (cases.size() % 4 < 2) {
      lha = rng(0.0, 360.0);
    } else {
      const double transit = rng(2) ? 180.0 : 360.0;
      lha = std::fmod(transit + rng(-2.0, 2.0), 360.0);
    }
    cases.push_back({lat, dec, lha, rng(2) == 1});
  }
  int drawn = 0, south = 0, unreachable = 0;
  for (const Case &c : cases) {
    MeridianDiagramInput in = ProjSight(c.lat, c.dec, c.lha);
    if (in.Hc <= 0) continue;  // below the horizon
    if (c.roundHc) in.Hc = std::round(in.Hc * 60) / 60;
    SCOPED_TRACE(testing::Message()
                 << "L " << c.lat << " Dec " << c.dec << " LHA " << c.lha << " Hc " << in.Hc);
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Circles);
    if (!d.hasBody) continue;  // a rounded Hc beyond the circle
    const auto hour = Of(d, El::HourCircle);
    if (hour.empty()) continue;  // the body on the polar axis or level with Pn
    ASSERT_EQ(hour.size(), 1u);
    ++drawn;
    south += c.lat < 0;
    const DiagramItem &h = hour[0];
    const double pnx = -3000 * std::cos(Rad(c.lat)), pny = 3000 * std::sin(Rad(c.lat));
    const double toPn = std::atan2(pny - h.y1, pnx - h.x1);
    const double toPs = std::atan2(-pny - h.y1, -pnx - h.x1);
    // The ends are the poles, in one order or the other.
    const bool fromPn = AngleApart(h.start, toPn, 2 * kPi) < 1e-5;
    EXPECT_TRUE(fromPn || AngleApart(h.start, toPs, 2 * kPi) < 1e-5);
    EXPECT_LT(AngleApart(h.end, fromPn ? toPs : toPn, 2 * kPi), 1e-5);
    // The body lies on the arc.
    EXPECT_TRUE(OnArc(h, std::atan2(d.BodyY - h.y1, d.BodyX - h.x1)));

    // The construction line starts on the equator, on the drawn arc. The arc crosses the
    // equator one radius from its centre along it (the centre lies on the equator); where that
    // crossing lies outside the meridian circle (a body on the meridian with a rounded Hc), a
    // line parallel to the polar axis never meets the circle and none is drawn.
    const auto lines = Of(d, El::HourConstruction);
    if (lines.empty()) {
      const double ux = std::sin(Rad(c.lat)), uy = std::cos(Rad(c.lat));
      const double along = h.x1 * ux + h.y1 * uy;
      const double sign = OnArc(h, std::atan2(uy, ux)) ? 1 : -1;
      EXPECT_GT(std::fabs(along + sign * h.radius), 3000) << "no construction line";
      ++unreachable;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    const DiagramItem &f = lines[0];
    EXPECT_NEAR(f.x1 * std::cos(Rad(c.lat)) - f.y1 * std::sin(Rad(c.lat)), 0, 1.0);
    EXPECT_NEAR(Dist(h.x1, h.y1, f.x1, f.y1), h.radius, 1.0 + h.radius * 1e-6);
    EXPECT_TRUE(OnArc(h, std::atan2(f.y1 - h.y1, f.x1 - h.x1)));
    EXPECT_NEAR(Dist(0, 0, f.x2, f.y2), 3000, 2.5);
  }
  EXPECT_GT(drawn, 2500);
  EXPECT_GT(south, 1200);
  EXPECT_LT(unreachable, drawn / 50);
}

// The Circles variant's vertical circle runs from the zenith through the body to the nadir, in
// both hemispheres, east and west, near the meridian and on it; its construction line starts
// where that arc crosses the horizon and goes up for a body east, down for a body west. On the
// meridian the circle's centre lies within the singles' rounding of the figure's centre, and
// its half was once chosen by the sign of that rounding, missing the body.
TEST(MeridianDiagram, VerticalArcRunsFromZThroughTheBodyToNa) {
  struct Case {
    double lat, dec, lha;
    bool roundHc;
  };
  std::vector<Case> cases = {
      // DR 7°36.0' S, Dec 43°10.2' N, LHA 0: north of the zenith at 39°14.0'.
      {-(7 + 36.0 / 60), 43 + 10.2 / 60, 0, true},
      {7 + 36.0 / 60, -(43 + 10.2 / 60), 0, true},  // mirrored north
      // DR 72°07.1' S, Dec 18°10.4' S, LHA 180: at the south point, 0°17.5' up.
      {-(72 + 7.1 / 60), -(18 + 10.4 / 60), 180, true},
      {72 + 7.1 / 60, 18 + 10.4 / 60, 180, true},  // mirrored north
  };
  // On the prime vertical (20 N seen from 40 N and 40 S), its azimuth exactly 90 or 270 or a
  // hair off: the circle is a straight line, or so nearly one that its centre lies far out.
  for (double lat : {40.0, -40.0}) {
    const double dec = lat > 0 ? 20 : -20;
    const double lha = Deg(std::acos(std::tan(Rad(dec)) / std::tan(Rad(lat))));
    for (double off : {0.0, 1e-9, 1e-6, 1e-3, 0.05})
      for (double side : {1.0, -1.0})
        cases.push_back({lat, dec, side > 0 ? lha + off : 360 - lha - off, false});
  }
  wtest::Seeded rng(4217);
  while (cases.size() < 8000) {
    const double lat = rng(0.5, 89.0) * (cases.size() % 2 ? -1 : 1);
    const double decAbs = rng(0.0, 89.0);
    const double dec = decAbs * (rng(2) ? 1 : -1);
    const double transit = rng(2) ? 180.0 : 360.0;
    double lha = rng(0.0, 360.0);
    if (cases.size() % 4 == 2) lha = std::fmod(transit + rng(-2.0, 2.0), 360.0);
    if (cases.size() % 4 == 3) lha = std::fmod(transit, 360.0);  // on the meridian
    cases.push_back({lat, dec, lha, rng(2) == 1 || cases.size() % 4 == 3});
  }
  int arcs = 0, south = 0, west = 0, onMeridian = 0, lines = 0;
  for (const Case &c : cases) {
    MeridianDiagramInput in = ProjSight(c.lat, c.dec, c.lha);
    if (in.Hc <= 0) continue;  // below the horizon
    if (c.roundHc) in.Hc = std::round(in.Hc * 60) / 60;
    SCOPED_TRACE(testing::Message() << "L " << c.lat << " Dec " << c.dec << " LHA " << c.lha
                                    << " Hc " << in.Hc << " Zn " << in.ZN);
    const MeridianDiagram d = DrawMeridianDiagram(in, MeridianVariant::Circles);
    if (!d.hasBody) continue;  // a rounded Hc beyond the circle
    const auto vert = Of(d, El::VerticalCircle);
    ASSERT_EQ(vert.size(), 1u);
    const DiagramItem &v = vert[0];
    const auto construction = Of(d, El::VerticalConstruction);
    ASSERT_LE(construction.size(), 1u);
    if (v.kind == Kind::Line) {
      // The straight prime vertical, from the zenith to the nadir through the body.
      EXPECT_EQ(v.x1, 0);
      EXPECT_EQ(v.y1, 3000);
      EXPECT_EQ(v.x2, 0);
      EXPECT_EQ(v.y2, -3000);
      EXPECT_LT(std::fabs(d.BodyX), 0.01);
      ++lines;
      ASSERT_EQ(construction.size(), 1u);
      EXPECT_EQ(construction[0].x1, 0);
      continue;
    }
    ASSERT_EQ(v.kind, Kind::Arc);
    ++arcs;
    south += c.lat < 0;
    west += in.ZN >= 180;
    onMeridian += c.lha == 0 || c.lha == 180;
    EXPECT_EQ(v.y1, 0);  // the centre on the horizon
    const double toZ = std::atan2(3000 - v.y1, -v.x1);
    const double toNa = std::atan2(-3000 - v.y1, -v.x1);
    // The ends are the zenith and the nadir, in one order or the other.
    const bool fromZ = AngleApart(v.start, toZ, 2 * kPi) < 1e-5;
    EXPECT_TRUE(fromZ || AngleApart(v.start, toNa, 2 * kPi) < 1e-5);
    EXPECT_LT(AngleApart(v.end, fromZ ? toNa : toZ, 2 * kPi), 1e-5);
    // The circle passes the body, and the arc drawn does.
    EXPECT_NEAR(Dist(v.x1, v.y1, d.BodyX, d.BodyY), v.radius, 0.5 + v.radius * 1e-6);
    EXPECT_TRUE(OnArc(v, std::atan2(d.BodyY - v.y1, d.BodyX - v.x1)));

    // The construction line: from the arc's own crossing of the horizon, straight up for a body
    // east or down for one west, to the meridian circle. The arc crosses the horizon one radius
    // from its centre, towards the south point or the north point.
    const bool southward = OnArc(v, 0.0);
    const double crossing = v.x1 + (southward ? v.radius : -v.radius);
    if (construction.empty()) {
      EXPECT_GT(std::fabs(crossing), 3000.5) << "no construction line";
      continue;
    }
    const DiagramItem &f = construction[0];
    EXPECT_NEAR(f.x1, crossing, 0.01 + v.radius * 1e-6);
    EXPECT_EQ(f.y1, 0);
    EXPECT_EQ(f.x2, f.x1);
    EXPECT_NEAR(Dist(0, 0, f.x2, f.y2), 3000, 0.5);
    if (std::fabs(f.y2) > 1) {
      EXPECT_EQ(f.y2 > 0, in.ZN < 180);
    }
  }
  EXPECT_GT(arcs, 3500);
  EXPECT_GT(south, 1500);
  EXPECT_GT(west, 1500);
  EXPECT_GT(onMeridian, 800);
  EXPECT_GT(lines, 3);
}
