// The star finder's charts: orientations, places on the circle and on the horizon strip, the
// draw lists with their body styles, names and regions, the places of the names, and the
// pointer read-out.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "planner/core/bodies.h"
#include "planner/core/compute_bodies.h"
#include "planner/core/inputs.h"
#include "planner/core/sky_chart.h"
#include "support/seeded.h"

using namespace planner;

namespace {

ListEntry Entry(const char *name, double zn, int hc) {
  ListEntry e;
  e.Name = name;
  e.Zn = zn;
  e.Hc = hc;
  return e;
}

PlannerState Lists(std::vector<ListEntry> first, std::vector<ListEntry> second = {},
                   std::vector<ListEntry> third = {}) {
  PlannerState s;
  s.First.Entries = std::move(first);
  s.Second.Entries = std::move(second);
  s.Third.Entries = std::move(third);
  return s;
}

std::vector<ChartItem> Items(const SkyChart &c, ChartElement e) {
  std::vector<ChartItem> out;
  for (const ChartItem &it : c.items)
    if (it.element == e) out.push_back(it);
  return out;
}

ChartOptions Circle(Projection p, Facing f) {
  ChartOptions o;
  o.projection = p;
  o.facing = f;
  o.RotationX = o.RotationY = CircleRotation(p, f);
  return o;
}

ChartOptions Strip(Facing f) {
  ChartOptions o;
  o.facing = f;
  o.HorizonShift = HorizonFacing(f).Shift;
  return o;
}

int Count(const TipList &tips) {
  int n = 0;
  for (const auto &t : tips) n += t.has_value();
  return n;
}

}  // namespace

TEST(SkyChartOrientation, LettersAndRotations) {
  struct Case {
    Facing f;
    double overhead, starFinder;
    char bottom, top, overheadLeft, overheadRight;
  };
  const Case cases[] = {{Facing::South, 0, 0, 'S', 'N', 'E', 'W'},
                        {Facing::North, 180, 180, 'N', 'S', 'W', 'E'},
                        {Facing::East, 90, 270, 'E', 'W', 'N', 'S'},
                        {Facing::West, 270, 90, 'W', 'E', 'S', 'N'}};
  auto at = [](const std::array<LetterPlace, 4> &l, int left, int top) {
    for (const LetterPlace &p : l)
      if (p.Placed && p.Left == left && p.Top == top) return p.Letter;
    return '?';
  };
  for (const Case &c : cases) {
    EXPECT_EQ(CircleRotation(Projection::Overhead, c.f), c.overhead);
    EXPECT_EQ(CircleRotation(Projection::StarFinder, c.f), c.starFinder);
    const auto o = CircleLetters(Projection::Overhead, c.f);
    const auto sf = CircleLetters(Projection::StarFinder, c.f);
    EXPECT_EQ(at(o, 5180, 8325), c.bottom);
    EXPECT_EQ(at(o, 5180, 3400), c.top);
    EXPECT_EQ(at(o, 2640, 5880), c.overheadLeft);
    EXPECT_EQ(at(o, 7680, 5880), c.overheadRight);
    EXPECT_EQ(at(sf, 2640, 5880), c.overheadRight);
    EXPECT_EQ(at(sf, 7680, 5880), c.overheadLeft);
  }
  struct StripCase {
    Facing f;
    double shift, left;
    const char *letters;
    char behind;
  };
  const StripCase strips[] = {{Facing::North, 3240, 270, "WNE", 'S'},
                              {Facing::South, -3240, 90, "ESW", 'N'},
                              {Facing::East, 0, 0, "NES", 'W'},
                              {Facing::West, -6480, 180, "SWN", 'E'}};
  for (const StripCase &c : strips) {
    EXPECT_EQ(HorizonFacing(c.f).Shift, c.shift);
    EXPECT_EQ(HorizonFacing(c.f).LeftAzimuth, c.left);
    const auto l = HorizonLetters(c.f);
    EXPECT_EQ(at(l, 1730, 8000), c.letters[0]);
    EXPECT_EQ(at(l, 4970, 8000), c.letters[1]);
    EXPECT_EQ(at(l, 8210, 8000), c.letters[2]);
    for (const LetterPlace &p : l) EXPECT_EQ(p.Visible, p.Letter != c.behind);
  }
}

TEST(SkyChartPlaces, CircleProjections) {
  // Altitude 90 at the zenith, 1 just inside the horizon.
  const ChartPoint zenith = CirclePlace(123, 90, Projection::Overhead, Facing::South, 0, 0);
  EXPECT_NEAR(zenith.X, 0, 1e-9);
  EXPECT_NEAR(zenith.Y, 0, 1e-9);
  const ChartPoint low = CirclePlace(180, 1, Projection::Overhead, Facing::South, 0, 0);
  EXPECT_NEAR(std::hypot(low.X, low.Y), 2373.3, 0.05);
  // The azimuth at each edge (top, right, bottom, left) of the eight charts.
  struct Case {
    Projection p;
    Facing f;
    double top, right, bottom, left;
  };
  const Case cases[] = {
      {Projection::Overhead, Facing::South, 0, 270, 180, 90},
      {Projection::Overhead, Facing::North, 180, 90, 0, 270},
      {Projection::Overhead, Facing::East, 270, 180, 90, 0},
      {Projection::Overhead, Facing::West, 90, 0, 270, 180},
      {Projection::StarFinder, Facing::South, 0, 90, 180, 270},
      {Projection::StarFinder, Facing::North, 180, 270, 0, 90},
      {Projection::StarFinder, Facing::East, 270, 0, 90, 180},
      {Projection::StarFinder, Facing::West, 90, 180, 270, 0},
  };
  for (const Case &c : cases) {
    const double rot = CircleRotation(c.p, c.f);
    auto place = [&](double zn) { return CirclePlace(zn, 0, c.p, c.f, rot, rot); };
    EXPECT_NEAR(place(c.top).Y, 2400, 1e-6);
    EXPECT_NEAR(place(c.right).X, 2400, 1e-6);
    EXPECT_NEAR(place(c.bottom).Y, -2400, 1e-6);
    EXPECT_NEAR(place(c.left).X, -2400, 1e-6);
  }
}

TEST(SkyChartPlaces, HorizonStrip) {
  struct Case {
    Facing f;
    double zn, h, x, y;
    bool on;
  };
  const Case cases[] = {
      {Facing::South, 180, 45, -260, -380, true},   // the centre, on the 45 degree line
      {Facing::South, 90, 10, -3500, -1640, true},  // the left edge
      {Facing::South, 60, 10, -4580, -1640, false}, {Facing::North, 359, 10, -296, -1640, true},
      {Facing::North, 1, 10, -224, -1640, true},    {Facing::North, 270, 10, -3500, -1640, true},
      {Facing::East, 360, 10, 9460, -1640, false},  {Facing::East, 0, 10, -3500, -1640, true},
      {Facing::West, 0, 10, -9980, -1640, false},   {Facing::West, 360, 10, 2980, -1640, true},
  };
  for (const Case &c : cases) {
    const StripPoint p = HorizonPlace(c.zn, c.h, HorizonFacing(c.f).Shift, c.f);
    EXPECT_EQ(p.X, c.x) << c.zn;
    EXPECT_EQ(p.Y, c.y) << c.zn;
    EXPECT_EQ(p.OnChart, c.on) << c.zn;
  }
}

TEST(SkyChart, BodiesStylesNamesAndRegions) {
  PlannerState s = Lists({Entry("Sun", 180, 30), Entry("Moon", 90, 45), Entry("Venus", 200, 10),
                          Entry("Sirius", 150, 20)},
                         {Entry("Alphard", 120, 40)}, {Entry("Acamar", 170, 5)});
  ChartOptions o = Circle(Projection::Overhead, Facing::South);
  o.Names = true;
  const SkyChart c = DisplayView(s, o);
  const auto bodies = Items(c, ChartElement::Body);
  // Two circles per first-list body (filled in its colour, then the outline), one for others.
  ASSERT_EQ(bodies.size(), 10u);
  const std::uint32_t colours[4] = {kYellow, kGreen, kRed, kBlack};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(bodies[2 * k].radius, 60);
    EXPECT_TRUE(bodies[2 * k].filled);
    EXPECT_EQ(bodies[2 * k].fillColour, colours[k]);
    EXPECT_FALSE(bodies[2 * k + 1].filled);
    EXPECT_EQ(bodies[2 * k + 1].colour, kChartForeColour);
  }
  EXPECT_EQ(bodies[8].radius, 40);
  EXPECT_TRUE(bodies[8].filled);
  EXPECT_EQ(bodies[9].radius, 20);
  // The Moon at azimuth 90 lies left of the zenith; the names kNameDiscGap right of the
  // discs and 90 above.
  EXPECT_LT(bodies[2].x1, 0);
  const auto names = Items(c, ChartElement::Name);
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[1].text, "Moon");
  EXPECT_NEAR(names[1].x1, bodies[2].x1 + 60 + kNameDiscGap, 1e-9);
  EXPECT_NEAR(names[1].y1, bodies[2].y1 + 90, 1e-9);
  EXPECT_NEAR(names[4].x1, bodies[8].x1 + 40 + kNameDiscGap, 1e-9);
  EXPECT_NEAR(names[5].x1, bodies[9].x1 + 20 + kNameDiscGap, 1e-9);
  // Regions of 8 x 8, 5 x 5 and 4 x 4 pixels; index 0 empty.
  ASSERT_EQ(c.FirstListTips.size(), 5u);
  EXPECT_FALSE(c.FirstListTips[0]);
  const ToolTipRegion &sun = *c.FirstListTips[1];
  EXPECT_EQ(sun.Right - sun.Left, 8);
  EXPECT_EQ(sun.Bottom - sun.Top, 8);
  EXPECT_EQ(sun.Text, "Sun");
  EXPECT_EQ(c.SecondListTips[1]->Right - c.SecondListTips[1]->Left, 5);
  EXPECT_EQ(c.ThirdListTips[1]->Right - c.ThirdListTips[1]->Left, 4);
  // The Star Finder puts the Moon right of the zenith.
  const SkyChart sf = DisplayView(s, Circle(Projection::StarFinder, Facing::South));
  EXPECT_GT(Items(sf, ChartElement::Body)[2].x1, 0);

  // An unticked class leaves no discs, names or regions.
  o.Second = false;
  const SkyChart without = DisplayView(s, o);
  EXPECT_EQ(Items(without, ChartElement::Body).size(), 9u);
  EXPECT_EQ(Items(without, ChartElement::Name).size(), 5u);
  EXPECT_EQ(Count(without.SecondListTips), 0);
}

// A body low on the horizon, at the zenith or at an end of the strip is drawn whole inside the
// view, kDiscGap clear of the frame or the horizon circle, and its region goes with its disc; a
// body well inside stays where its azimuth and altitude put it.
TEST(SkyChart, DiscsAreDrawnWholeInsideTheView) {
  struct Case {
    const char *what;
    bool strip;
    Facing f;
    int list;  // 0, 1, 2: first, second, third
    double zn;
    int hc;
    double x, y;  // the disc's centre as drawn
  };
  // The circle's limit for a first-list disc, 2400 - 60 - kDiscGap, along the line to 315 degrees.
  const double diagonal = 2310 / std::sqrt(2.0);
  const Case cases[] = {
      {"Polaris at 1 degree, toward North", true, Facing::North, 1, 0, 1, -260, -1930},
      {"the Sun at 1 degree", true, Facing::South, 0, 180, 1, -260, -1910},
      {"at the left end", true, Facing::South, 0, 90, 45, -3410, -380},
      {"at the right end, at the zenith", true, Facing::South, 2, 270, 90, 2930, 1190},
      {"well inside", true, Facing::South, 0, 180, 45, -260, -380},
      {"first list at 1 degree", false, Facing::South, 0, 180, 1, 0, -2310},
      {"second list at 1 degree", false, Facing::South, 1, 180, 1, 0, -2330},
      {"third list at 1 degree, toward East", false, Facing::East, 2, 0, 1, -2350, 0},
      {"at 2 degrees, toward the zenith", false, Facing::South, 0, 225, 2, diagonal, -diagonal},
      {"well inside the circle", false, Facing::South, 0, 180, 30, 0, -1600},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ListEntry> lists[3];
    lists[c.list].push_back(Entry("Polaris", c.zn, c.hc));
    PlannerState s = Lists(lists[0], lists[1], lists[2]);
    const ChartOptions o = c.strip ? Strip(c.f) : Circle(Projection::Overhead, c.f);
    const SkyChart chart = c.strip ? DisplayHorizonView(s, o) : DisplayView(s, o);
    const ChartItem disc = Items(chart, ChartElement::Body).back();
    EXPECT_NEAR(disc.x1, c.x, 1e-9);
    EXPECT_NEAR(disc.y1, c.y, 1e-9);
    const TipList *tips[3] = {&chart.FirstListTips, &chart.SecondListTips, &chart.ThirdListTips};
    const BodyClass classes[3] = {BodyClass::First, BodyClass::Second, BodyClass::Third};
    const ToolTipRegion expected = BodyRegion(c.x, c.y, classes[c.list], "Polaris");
    const auto &region = (*tips[c.list])[1];
    ASSERT_TRUE(region);
    EXPECT_EQ(region->Left, expected.Left);
    EXPECT_EQ(region->Top, expected.Top);
  }
}

TEST(SkyChart, AzimuthLimit) {
  PlannerState s =
      Lists({Entry("Arcturus", 355, 30), Entry("Vega", 5, 30), Entry("Rigel", 180, 30)});
  ChartOptions o = Circle(Projection::Overhead, Facing::South);
  o.Names = true;
  o.Limit = true;
  o.Range = ReadAzimuthRange("350", "10");
  const SkyChart c = DisplayView(s, o);
  const auto names = Items(c, ChartElement::Name);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].text, "Arcturus");
  EXPECT_EQ(names[1].text, "Vega");
  EXPECT_EQ(s.First.Entries[1].ZnRange, 365);
  // A body outside the limit keeps its region.
  EXPECT_EQ(Count(c.FirstListTips), 3);
  o.Limit = false;
  EXPECT_EQ(Items(DisplayView(s, o), ChartElement::Name).size(), 3u);

  // The horizon strip facing South with the range 100 to 150.
  PlannerState h = Lists({Entry("Sun", 120, 20), Entry("Moon", 160, 20), Entry("Mars", 60, 20)});
  ChartOptions strip = Strip(Facing::South);
  strip.Names = true;
  strip.Limit = true;
  strip.Range = ReadAzimuthRange("100", "150");
  const SkyChart hc = DisplayHorizonView(h, strip);
  ASSERT_EQ(Items(hc, ChartElement::Name).size(), 1u);
  EXPECT_EQ(Items(hc, ChartElement::Name)[0].text, "Sun");
  // Mars at 60 is off the strip, not drawn, yet has its region.
  EXPECT_EQ(Count(hc.FirstListTips), 3);
}

TEST(SkyChart, HorizonStripReleasesTheRegionsOfAnUntickedClass) {
  PlannerState s = Lists({Entry("Sun", 180, 20)}, {Entry("Alphard", 170, 30)});
  ChartOptions o = Strip(Facing::South);
  const SkyChart all = DisplayHorizonView(s, o);
  EXPECT_EQ(Count(all.SecondListTips), 1);
  o.Second = false;
  const SkyChart c = DisplayHorizonView(s, o);
  EXPECT_EQ(Count(c.SecondListTips), 0);
  EXPECT_EQ(Count(c.FirstListTips), 1);
  // The grid: the frame and the five altitude and eleven azimuth lines.
  EXPECT_EQ(Items(c, ChartElement::Grid).size(), 17u);
  EXPECT_EQ(Items(c, ChartElement::Body).size(), 2u);
}

TEST(SkyChartReadOut, PointerPositions) {
  struct Case {
    const char *what;
    int x, y;
    bool horizon;
    Projection p;
    Facing f;
    const char *alt, *az;
  };
  const Case cases[] = {
      {"on the circle", 349 + 160, 399, false, Projection::Overhead, Facing::South, "0", "270"},
      {"one pixel beyond", 349 + 161, 399, false, Projection::Overhead, Facing::South, "", ""},
      {"centre toward South", 349, 399, false, Projection::Overhead, Facing::South, "90", "180"},
      {"centre toward North", 349, 399, false, Projection::Overhead, Facing::North, "90", "0"},
      {"152 right: 4.5 to even", 349 + 152, 399, false, Projection::Overhead, Facing::South, "4",
       "270"},
      {"right, Overhead North", 449, 399, false, Projection::Overhead, Facing::North, "34", "90"},
      {"right, Star Finder", 449, 399, false, Projection::StarFinder, Facing::South, "34", "90"},
      {"above toward East", 349, 299, false, Projection::Overhead, Facing::East, "34", "270"},
      {"upper left, Overhead", 249, 299, false, Projection::Overhead, Facing::South, "10", "45"},
      {"strip toward North", 331, 532, true, Projection::Overhead, Facing::North, "0", "0"},
      {"strip zenith", 115, 316, true, Projection::Overhead, Facing::South, "90", "90"},
      {"off the strip", 114, 400, true, Projection::Overhead, Facing::South, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ReadOutView v;
    v.Horizon = c.horizon;
    v.projection = c.p;
    v.facing = c.f;
    v.ViewShown = true;
    v.HorizonLeftAzimuth = HorizonFacing(c.f).LeftAzimuth;
    const ReadOut r = PointerReadOut(c.x, c.y, v, {}, {}, {});
    EXPECT_EQ(r.Alt, c.alt);
    EXPECT_EQ(r.Az, c.az);
    EXPECT_EQ(r.Cross, std::string(c.alt) != "");
  }
  // No view on the window: nothing, however central.
  EXPECT_FALSE(PointerReadOut(349, 399, ReadOutView{}, {}, {}, {}).Cross);
}

TEST(SkyChartReadOut, RegionsAndNames) {
  ToolTipRegion r{10, 20, 18, 28, "Vega"};
  EXPECT_TRUE(r.PointInBounds(10, 20));
  EXPECT_TRUE(r.PointInBounds(17, 27));
  EXPECT_FALSE(r.PointInBounds(18, 20));
  EXPECT_FALSE(r.PointInBounds(10, 28));
  EXPECT_EQ(r.GetToolTipText(), "Vega");

  const ToolTipRegion a{340, 390, 348, 398, "Sun"}, b{344, 394, 352, 402, "Moon"},
      c{344, 394, 349, 399, "Alphard"};
  const TipList first = {std::nullopt, a, b}, second = {std::nullopt, c};
  ReadOutView circle;
  circle.ViewShown = true;
  // Every region under the pointer, in list order: the first list's first, each in its order.
  const TipList third = {std::nullopt, ToolTipRegion{345, 395, 349, 399, "Vega"}};
  EXPECT_EQ(PointerReadOut(346, 396, circle, first, second, third).Name,
            "Sun, Moon, Alphard, Vega");
  EXPECT_EQ(PointerReadOut(346, 396, circle, {}, second, {}).Name, "Alphard");
  EXPECT_EQ(PointerReadOut(342, 392, circle, first, second, third).Name, "Sun");
  EXPECT_EQ(PointerReadOut(351, 401, circle, first, second, third).Name, "Moon");
  EXPECT_EQ(PointerReadOut(300, 300, circle, first, second, {}).Name, "");
  // On the strip alike.
  const ToolTipRegion sa{200, 400, 208, 408, "Sun"}, sb{204, 404, 212, 412, "Moon"},
      sc{204, 404, 209, 409, "Alphard"};
  ReadOutView strip;
  strip.Horizon = true;
  strip.ViewShown = true;
  const TipList sfirst = {std::nullopt, sa, sb}, ssecond = {std::nullopt, sc};
  EXPECT_EQ(PointerReadOut(206, 406, strip, sfirst, ssecond, {}).Name, "Sun, Moon, Alphard");
  EXPECT_EQ(PointerReadOut(210, 410, strip, sfirst, ssecond, {}).Name, "Moon");
  EXPECT_EQ(PointerReadOut(206, 406, strip, {}, ssecond, {}).Name, "Alphard");
}

namespace {

// The strip read out: each name under the pointer is a drawn body's whose disc reaches the
// point (the disc's square, by its half-width, and a pixel for the rounding of the region; the
// third class's 4 x 4 pixels, by 2), and the pointer on a drawn disc's centre names that body.
// The bodies of a list are drawn, in list order, where HorizonPlace puts them on the strip (no
// azimuth limit here); the chart's own discs give their centres. Every point of the strip is
// read where `everyPoint`, else the points of every region (all the read-out names from).
void ExpectTheStripNamesOnlyDrawnBodiesNearThePointer(PlannerState &s, Facing f, bool everyPoint) {
  const ChartOptions o = Strip(f);
  const SkyChart chart = DisplayHorizonView(s, o);
  struct Drawn {
    double x, y, reach;
  };
  std::map<std::string, Drawn> drawn;
  const std::vector<ChartItem> discs = Items(chart, ChartElement::Body);
  std::size_t next = 0;
  const VisibleList *lists[3] = {&s.First, &s.Second, &s.Third};
  const double reach[3] = {60 + 15, 40 + 15, 30 + 15};
  for (int k = 0; k < 3; ++k)
    for (const ListEntry &e : lists[k]->Entries) {
      if (!HorizonPlace(e.Zn, e.Hc, o.HorizonShift, f).OnChart) continue;
      ASSERT_LT(next, discs.size());
      drawn[e.Name] = {discs[next].x1, discs[next].y1, reach[k]};
      next += k == 0 ? 2 : 1;  // a first-list disc is filled, then outlined
    }
  ASSERT_EQ(next, discs.size());
  ReadOutView v;
  v.Horizon = true;
  v.ViewShown = true;
  v.facing = f;
  v.HorizonLeftAzimuth = HorizonFacing(f).LeftAzimuth;
  const auto readOut = [&](int px, int py) {
    return PointerReadOut(px, py, v, chart.FirstListTips, chart.SecondListTips,
                          chart.ThirdListTips);
  };
  const auto check = [&](int px, int py) {
    const ReadOut r = readOut(px, py);
    ASSERT_TRUE(r.Cross);
    std::string rest = r.Name;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(", ");
      const std::string name = rest.substr(0, comma);
      rest = comma == std::string::npos ? "" : rest.substr(comma + 2);
      const auto d = drawn.find(name);
      ASSERT_NE(d, drawn.end()) << name << " not drawn, named at Alt " << r.Alt << " Az " << r.Az;
      // The pixel's centre in chart units.
      const double x = (px + 0.5) * 15 + kChartLeft, y = kChartTop - (py + 0.5) * 15;
      EXPECT_LE(std::max(std::fabs(x - d->second.x), std::fabs(y - d->second.y)), d->second.reach)
          << name << " named at Alt " << r.Alt << " Az " << r.Az;
    }
  };
  if (everyPoint) {
    for (int px = 115; px <= 547; ++px)
      for (int py = 316; py <= 532; ++py) check(px, py);
  } else {
    for (const TipList *tips : {&chart.FirstListTips, &chart.SecondListTips, &chart.ThirdListTips})
      for (const auto &t : *tips)
        if (t)
          for (int px = std::max(t->Left, 115); px < std::min(t->Right, 548); ++px)
            for (int py = std::max(t->Top, 316); py < std::min(t->Bottom, 533); ++py) check(px, py);
  }
  for (const auto &[name, d] : drawn) {
    const int px = static_cast<int>(std::floor((d.x - kChartLeft) / 15));
    const int py = static_cast<int>(std::floor((kChartTop - d.y) / 15));
    EXPECT_NE(readOut(px, py).Name.find(name), std::string::npos) << name;
  }
}

}  // namespace

// Facing North on 21 December 2020 at 40 N 74 W, 1730: Jupiter and Saturn at Zn 229 lie
// behind the observer. A body off the strip is not drawn and its region stays at its own place,
// beside the strip, so the pointer at the right-hand end ("Alt 13 Az 88") names nothing; so in
// every facing of that sky and of seeded skies, with bodies at every azimuth and altitude and
// those a degree or two past each end of the strip among them.
TEST(SkyChartReadOut, TheStripNamesOnlyDrawnBodies) {
  PlannerInputs in;
  in.Date = {"21", 12, "2020"};
  in.LDeg = "40";
  in.LoDeg = "74";
  in.Zone = ZoneOption::Manual;  // the longitude's own zone, as Auto gives it
  in.ZDh = "+5";
  in.Time = "1730";
  PlannerState sky;
  SetPosition(sky, LatLong(in));
  sky.Inst.GYear = 2020;
  SetStarMagnitudes(sky);
  ComputeBodies(sky, ZoneDateOf(in), in.Time, {}, kListRun);
  int planets = 0;
  for (const ListEntry &e : sky.First.Entries)
    if (e.Name == "Jupiter" || e.Name == "Saturn") {
      EXPECT_EQ(e.Zn, 229);
      EXPECT_EQ(e.Hc, 13);
      ++planets;
    }
  ASSERT_EQ(planets, 2);
  {
    const ChartOptions o = Strip(Facing::North);
    const SkyChart chart = DisplayHorizonView(sky, o);
    ReadOutView v;
    v.Horizon = true;
    v.ViewShown = true;
    v.facing = Facing::North;
    v.HorizonLeftAzimuth = HorizonFacing(Facing::North).LeftAzimuth;
    const ReadOut r =
        PointerReadOut(542, 501, v, chart.FirstListTips, chart.SecondListTips, chart.ThirdListTips);
    EXPECT_EQ(r.Alt, "13");
    EXPECT_EQ(r.Az, "88");
    EXPECT_EQ(r.Name, "");
  }
  const Facing facings[] = {Facing::North, Facing::South, Facing::East, Facing::West};
  for (const Facing f : facings) {
    SCOPED_TRACE(static_cast<int>(f));
    ExpectTheStripNamesOnlyDrawnBodiesNearThePointer(sky, f, true);
  }

  wtest::Seeded next(20201221);
  for (int sample = 0; sample < 100; ++sample)
    for (const Facing f : facings) {
      SCOPED_TRACE(testing::Message() << "sky " << sample << ", facing " << static_cast<int>(f));
      // The azimuths of the strip's ends, and those a degree or two past them.
      const double left = HorizonFacing(f).LeftAzimuth;
      const double ends[] = {left - 2, left - 1, left, left + 180, left + 181, left + 182};
      PlannerState s;
      int n = 0;
      VisibleList *lists[3] = {&s.First, &s.Second, &s.Third};
      for (VisibleList *list : lists) {
        const int count = next(static_cast<int>(list->Capacity) + 1);
        for (int i = 0; i < count; ++i) {
          double zn = next(4) == 0 ? ends[next(6)] : next(361);
          zn = zn < 0 ? zn + 360 : zn > 360 ? zn - 360 : zn;
          list->Entries.push_back(Entry(("Body " + std::to_string(++n)).c_str(), zn, 1 + next(90)));
        }
      }
      ExpectTheStripNamesOnlyDrawnBodiesNearThePointer(s, f, false);
    }
}

TEST(SkyChartAid, LinesOfTheThreeAids) {
  struct Line {
    double deg;
    ChartStyle style;
  };
  struct Case {
    BestAid aid;
    std::vector<Line> lines;
  };
  const ChartStyle S = ChartStyle::Solid, D = ChartStyle::Dash, DD = ChartStyle::DashDot,
                   DDD = ChartStyle::DashDotDot;
  const Case cases[] = {
      {BestAid::Two, {{0, S}, {90, S}, {-22.5, D}, {22.5, D}, {67.5, DD}, {112.5, DD}}},
      {BestAid::ThreeBoat,
       {{0, S},
        {120, S},
        {240, S},
        {-15, D},
        {15, D},
        {105, DD},
        {135, DD},
        {225, DDD},
        {255, DDD}}},
      {BestAid::ThreeBeach, {{120, S}, {240, S}, {180, S}, {105, D}, {255, D}}},
      {BestAid::Off, {}},
  };
  for (const Case &c : cases) {
    PlannerState s;
    ChartOptions o = Circle(Projection::Overhead, Facing::South);
    o.Aid = c.aid;
    const auto lines = Items(DisplayView(s, o), ChartElement::BestLine);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double a = c.lines[k].deg * numtext::kPi / 180.0;
      EXPECT_EQ(lines[k].x1, 0);
      EXPECT_EQ(lines[k].y1, 0);
      EXPECT_NEAR(lines[k].x2, 2400 * std::cos(a), 1e-3) << c.lines[k].deg;
      EXPECT_NEAR(lines[k].y2, 2400 * std::sin(a), 1e-3) << c.lines[k].deg;
      EXPECT_EQ(lines[k].x2, static_cast<float>(lines[k].x2));  // kept in single precision
      EXPECT_EQ(lines[k].style, c.lines[k].style);
      EXPECT_EQ(lines[k].colour, kRed);
    }
    // Never on the horizon strip.
    ChartOptions strip = Strip(Facing::South);
    strip.Aid = c.aid;
    EXPECT_TRUE(Items(DisplayHorizonView(s, strip), ChartElement::BestLine).empty());
  }
  // The angles turn the whole set; the sets keep their own angles.
  PlannerState s;
  ChartOptions o = Circle(Projection::StarFinder, Facing::East);
  o.Aid = BestAid::Two;
  o.TwoBodyAngle = static_cast<float>(10 * numtext::kPi / 180);
  o.ThreeBodyAngle = 1;
  const auto turned = Items(DisplayView(s, o), ChartElement::BestLine);
  EXPECT_NEAR(std::atan2(turned[0].y2, turned[0].x2) * 180 / numtext::kPi, 10, 1e-4);
}

TEST(SkyChartHelpers, OpenCirclesByGroupWithoutNamesOrRegions) {
  PlannerState s;
  s.HelperGroups[1][0] = {1.3, 180, 30, 0};  // visible, group 1
  s.HelperGroups[4][5] = {5.0, 170, 20, 0};  // visible, group 4
  s.HelperGroups[2][7] = {2.0, 90, 0, 0};    // below the horizon: nothing
  s.HelperGroups[3][9] = {3.0, 300, 40, 0};  // outside the limit below
  for (bool strip : {false, true}) {
    SCOPED_TRACE(strip ? "horizon strip" : "sky view");
    ChartOptions o = strip ? Strip(Facing::South) : Circle(Projection::Overhead, Facing::South);
    o.Names = true;
    o.Helpers = true;
    const SkyChart c = strip ? DisplayHorizonView(s, o) : DisplayView(s, o);
    const auto helpers = Items(c, ChartElement::Helper);
    // On the strip facing South azimuth 300 is off the chart.
    ASSERT_EQ(helpers.size(), strip ? 2u : 3u);
    EXPECT_EQ(helpers[0].radius, 60);
    EXPECT_FALSE(helpers[0].filled);
    EXPECT_EQ(helpers.back().radius, 15);
    EXPECT_TRUE(Items(c, ChartElement::Name).empty());
    EXPECT_EQ(Count(c.FirstListTips) + Count(c.SecondListTips) + Count(c.ThirdListTips), 0);
    o.Limit = true;
    o.Range = ReadAzimuthRange("100", "200");
    const SkyChart limited = strip ? DisplayHorizonView(s, o) : DisplayView(s, o);
    EXPECT_EQ(Items(limited, ChartElement::Helper).size(), 2u);
    o.Helpers = false;
    EXPECT_TRUE(
        Items(strip ? DisplayHorizonView(s, o) : DisplayView(s, o), ChartElement::Helper).empty());
  }
}

// ---- Names ----

namespace {

struct Named {
  ChartItem name;
  double x, y, radius;  // the body's disc
};

// Each printed name with the disc it belongs to (a name follows its body's disc items).
std::vector<Named> NamesWithDiscs(const SkyChart &c) {
  std::vector<Named> out;
  const ChartItem *disc = nullptr;
  for (const ChartItem &it : c.items) {
    if (it.element == ChartElement::Body) disc = &it;
    if (it.element == ChartElement::Name) out.push_back({it, disc->x1, disc->y1, disc->radius});
  }
  return out;
}

// The body discs drawn that meet the disc of a name's body, or meet one that does, its own
// included: the discs the name names.
std::vector<ChartItem> Together(const SkyChart &c, const Named &n) {
  std::vector<ChartItem> discs = Items(c, ChartElement::Body), group;
  std::vector<bool> taken(discs.size(), false);
  group.push_back(ChartItem{});
  group.back().x1 = n.x;
  group.back().y1 = n.y;
  group.back().radius = n.radius;
  for (std::size_t k = 0; k < group.size(); ++k)
    for (std::size_t i = 0; i < discs.size(); ++i)
      if (!taken[i] && std::hypot(discs[i].x1 - group[k].x1, discs[i].y1 - group[k].y1) <=
                           discs[i].radius + group[k].radius) {
        taken[i] = true;
        group.push_back(discs[i]);
      }
  return group;
}

bool InGroup(const std::vector<ChartItem> &group, const ChartItem &d) {
  for (const ChartItem &g : group)
    if (g.x1 == d.x1 && g.y1 == d.y1 && g.radius == d.radius) return true;
  return false;
}

// The names a printed text gives, "Jupiter, Saturn" two.
std::vector<std::string> NamesOf(const std::string &text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(", ", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

bool Intersect(const ChartRect &a, const ChartRect &b) {
  return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

// Which side of its disc a name stands on: 0 right, 1 left, 2 above, 3 below, -1 none of them.
int Side(const Named &n, const NameLayout &l) {
  const double w = l.WidthOf(n.name.text), dx = n.radius + kNameDiscGap;
  const ChartPoint corners[4] = {{n.x + dx, n.y + 90},
                                 {n.x - dx - w, n.y + 90},
                                 {n.x - w / 2, n.y + dx + l.Height},
                                 {n.x - w / 2, n.y - dx}};
  for (int k = 0; k < 4; ++k)
    if (std::fabs(n.name.x1 - corners[k].X) < 1e-9 && std::fabs(n.name.y1 - corners[k].Y) < 1e-9)
      return k;
  return -1;
}

}  // namespace

// The distance from a body's centre to its name's rectangle.
double NameDistance(const Named &n, const NameLayout &l) {
  const ChartRect r = NameRect(n.name.x1, n.name.y1, n.name.text, l);
  return std::hypot(std::max({r.Left - n.x, 0.0, n.x - r.Right}),
                    std::max({r.Bottom - n.y, 0.0, n.y - r.Top}));
}

// The name goes right of its disc, else left, above, below; else, for the Sun, the Moon or a
// planet, the nearest clear place near the disc; or nowhere. The body keeps its region either
// way.
TEST(SkyChartNames, EachNameTakesTheFirstClearSide) {
  constexpr int kNear = 4;
  struct Case {
    const char *what;
    std::vector<ListEntry> first;
    std::vector<ChartRect> controls;
    std::vector<int> sides;  // of the names in drawing order; kNear: near it; -1: left out
  };
  // Four controls over the four sides of a disc at (-260, -380), clear of the disc.
  const std::vector<ChartRect> aroundTheSides = {{-200, -400, -150, -350},
                                                 {-370, -400, -320, -350},
                                                 {-290, -270, -230, -250},
                                                 {-290, -510, -230, -490}};
  // On the strip facing South a body at azimuth 180, altitude 45 is at (-260, -380).
  const Case cases[] = {
      {"alone", {Entry("Sun", 180, 45)}, {}, {0}},
      {"under the name before it", {Entry("Sun", 180, 45), Entry("Rigel", 180, 40)}, {}, {0, 1}},
      {"at the right frame", {Entry("Denebola", 268, 30)}, {}, {1}},
      {"at the top frame", {Entry("Vega", 180, 88)}, {}, {3}},
      {"controls right and left",
       {Entry("Sun", 180, 45)},
       {{-150, -400, 0, -380}, {-400, -400, -340, -380}},
       {2}},
      {"controls right, left and above",
       {Entry("Sun", 180, 45)},
       {{-150, -400, 0, -380}, {-400, -400, -340, -380}, {-300, -200, -200, -100}},
       {3}},
      {"covered", {Entry("Sun", 180, 45)}, {{-1000, -1000, 500, 500}}, {-1}},
      {"every side taken, the Sun", {Entry("Sun", 180, 45)}, aroundTheSides, {kNear}},
      {"every side taken, a planet", {Entry("Saturn", 180, 45)}, aroundTheSides, {kNear}},
      {"every side taken, a star", {Entry("Rigel", 180, 45)}, aroundTheSides, {-1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlannerState s = Lists(c.first);
    ChartOptions o = Strip(Facing::South);
    o.Names = true;
    o.Layout.Controls = c.controls;
    const SkyChart chart = DisplayHorizonView(s, o);
    const std::vector<Named> names = NamesWithDiscs(chart);
    std::size_t k = 0;
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      if (c.sides[i] < 0) continue;
      ASSERT_LT(k, names.size());
      EXPECT_EQ(names[k].name.text, c.first[i].Name);
      if (c.sides[i] == kNear) {
        // Off every side, no nearer to the disc than the sides and within reach of it.
        EXPECT_EQ(Side(names[k], o.Layout), -1);
        EXPECT_GE(NameDistance(names[k], o.Layout), 60 + kNameDiscGap - 1e-9);
        EXPECT_LE(NameDistance(names[k], o.Layout), 60 + kNameReach);
      } else {
        EXPECT_EQ(Side(names[k], o.Layout), c.sides[i]);
      }
      ++k;
    }
    EXPECT_EQ(k, names.size());
    // Every disc is drawn and every body named by the read-out.
    EXPECT_EQ(Items(chart, ChartElement::Body).size(), 2 * c.first.size());
    EXPECT_EQ(Count(chart.FirstListTips), static_cast<int>(c.first.size()));
  }
  // On the circle a name stays on one side of the horizon: beside a body low in the west (on
  // the right) it stands left of the disc, inside the circle, and beside one low in the south
  // above it.
  PlannerState s = Lists({Entry("Rigel", 270, 5), Entry("Spica", 180, 2)});
  ChartOptions o = Circle(Projection::Overhead, Facing::South);
  o.Names = true;
  const std::vector<Named> names = NamesWithDiscs(DisplayView(s, o));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(Side(names[0], o.Layout), 1);
  EXPECT_EQ(Side(names[1], o.Layout), 2);
}

// Where a planet and a star want the same place, the planet keeps its name whatever the order
// of the list; of two stars the brighter keeps it.
TEST(SkyChartNames, APlanetKeepsItsNameBeforeAFainterStar) {
  auto star = [](const char *name, double zn, int hc, const char *mag) {
    ListEntry e = Entry(name, zn, hc);
    e.Mag.Text = mag;
    return e;
  };
  struct Case {
    const char *what;
    std::vector<ListEntry> first;
    const char *keeps;  // named right of its disc
    const char *moves;  // named on another side
  };
  // On the strip facing South, at azimuth 180 and altitudes 45 and 41 the two names would meet
  // right of their discs.
  const Case cases[] = {
      {"star first", {star("Spica", 180, 45, " 1.0"), Entry("Saturn", 180, 41)}, "Saturn", "Spica"},
      {"planet first",
       {Entry("Saturn", 180, 45), star("Spica", 180, 41, " 1.0")},
       "Saturn",
       "Spica"},
      {"the Moon before a planet",
       {Entry("Mars", 180, 45), Entry("Moon", 180, 41)},
       "Moon",
       "Mars"},
      {"the brighter star",
       {star("Spica", 180, 45, " 1.0"), star("Sirius", 180, 41, "-1.5")},
       "Sirius",
       "Spica"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlannerState s = Lists(c.first);
    ChartOptions o = Strip(Facing::South);
    o.Names = true;
    const SkyChart chart = DisplayHorizonView(s, o);
    const std::vector<Named> names = NamesWithDiscs(chart);
    ASSERT_EQ(names.size(), 2u);
    for (const Named &n : names) {
      if (n.name.text == c.keeps) {
        EXPECT_EQ(Side(n, o.Layout), 0);
      } else {
        EXPECT_EQ(n.name.text, c.moves);
        EXPECT_GT(Side(n, o.Layout), 0);
      }
    }
    // In drawing order, the first listed first: each name follows its own disc.
    EXPECT_EQ(names[0].name.text, c.first[0].Name);
    // Drawn in the other order of claims, the two names would meet on the right.
    const ChartRect a =
        NameRect(names[0].x + 60 + kNameDiscGap, names[0].y + 90, names[0].name.text, o.Layout);
    const ChartRect b =
        NameRect(names[1].x + 60 + kNameDiscGap, names[1].y + 90, names[1].name.text, o.Layout);
    EXPECT_TRUE(Intersect(a, b));
  }
}

namespace {

// How far a disc's edge stands from a name's line of text (the middle line of its rectangle,
// end to end): the disc nearest that line is the one the name reads as belonging to.
double LineDistance(const ChartRect &r, double x, double y, double radius) {
  const double dx = std::max({r.Left - x, 0.0, x - r.Right});
  return std::hypot(dx, y - (r.Bottom + r.Top) / 2) - radius;
}

// Every name reads as its own bodies': one of its own discs nearer its line than any other disc
// or helper's circle (by the names' gap at least); and two names on one line stand a space
// apart.
void ExpectEachNameByItsOwnDisc(const SkyChart &c, const NameLayout &l) {
  const double space = l.SpaceWidth();
  std::vector<ChartItem> discs = Items(c, ChartElement::Body);
  for (const ChartItem &h : Items(c, ChartElement::Helper)) discs.push_back(h);
  const std::vector<Named> names = NamesWithDiscs(c);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Named &n = names[i];
    const ChartRect r = NameRect(n.name.x1, n.name.y1, n.name.text, l);
    const std::vector<ChartItem> group = Together(c, n);
    double own = LineDistance(r, n.x, n.y, n.radius);
    for (const ChartItem &g : group) own = std::min(own, LineDistance(r, g.x1, g.y1, g.radius));
    for (const ChartItem &d : discs)
      if ((d.x1 != n.x || d.y1 != n.y) && !(d.element == ChartElement::Body && InGroup(group, d))) {
        EXPECT_GE(LineDistance(r, d.x1, d.y1, d.radius), own + kNameGap - 1e-9)
            << n.name.text << " by the disc at " << d.x1 << " " << d.y1;
      }
    for (std::size_t k = 0; k < i; ++k) {
      const ChartRect o = NameRect(names[k].name.x1, names[k].name.y1, names[k].name.text, l);
      const bool oneLine = r.Bottom < o.Top + kNameGap && o.Bottom < r.Top + kNameGap;
      if (oneLine) {
        EXPECT_TRUE(r.Right + space <= o.Left + 1e-9 || o.Right + space <= r.Left + 1e-9)
            << n.name.text << " runs into " << names[k].name.text;
      }
    }
  }
}

}  // namespace

// A planet's name stands by its own disc: never at the end of another disc, where that body's
// own name would go, nor within a space of another name on its line; a planet hemmed in by
// discs goes unnamed rather than read as a neighbour's.
TEST(SkyChartNames, APlanetsNameReadsAsItsOwn) {
  // On the strip facing South, x = 36 zn - 6740 and y = 36 h - 2000: Jupiter at (-260, -380).
  auto zn = [](double x) { return (x + 6740) / 36; };
  struct Case {
    const char *what;
    std::vector<ListEntry> first, second, third;
    std::vector<ChartRect> controls;
    std::vector<const char *> named;  // the first list's names printed, in drawing order
  };
  std::vector<ListEntry> ring;
  const char *ringNames[8] = {"Rigel",  "Pollux", "Procyon", "Hamal",
                              "Mirfak", "Menkar", "Alphard", "Diphda"};
  for (int k = 0; k < 8; ++k)
    ring.push_back(Entry(ringNames[k], zn(-260 + 180 * std::cos(k * numtext::kPi / 4)),
                         45 + (k == 1 || k == 2 || k == 3 ? 5
                               : k >= 5                   ? -5
                                                          : 0)));
  const Case cases[] = {
      // Its right, left and above taken by two stars' discs, the place below it starts at a
      // faint star's disc, where that star's name would stand.
      {"a faint star at the start of the place below",
       {Entry("Jupiter", 180, 45)},
       {Entry("Rigel", zn(-110), 46), Entry("Pollux", zn(-400), 46)},
       {Entry("Elnath", zn(-650), 41)},
       {},
       {"Jupiter"}},
      // Mars's right side under a control: its left side would end 20 units after Jupiter's
      // name on the same line.
      {"two names on one line",
       {Entry("Jupiter", 180, 45), Entry("Mars", zn(1000), 45)},
       {},
       {},
       {{1060, -480, 1200, -280}},
       {"Jupiter", "Mars"}},
      {"hemmed in by stars", {Entry("Saturn", 180, 45)}, ring, {}, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlannerState s = Lists(c.first, c.second, c.third);
    ChartOptions o = Strip(Facing::South);
    o.Names = true;
    o.Layout.Controls = c.controls;
    const SkyChart chart = DisplayHorizonView(s, o);
    ExpectEachNameByItsOwnDisc(chart, o.Layout);
    const std::vector<Named> names = NamesWithDiscs(chart);
    std::vector<std::string> printed;
    for (const Named &n : names)
      if (n.radius == 60) printed.push_back(n.name.text);
    EXPECT_EQ(printed, std::vector<std::string>(c.named.begin(), c.named.end()));
    // Every body keeps its region, so the read-out names an unnamed disc.
    EXPECT_EQ(Count(chart.FirstListTips), static_cast<int>(c.first.size()));
  }
}

namespace {

// A view of the seeded spread: the strip or a circle, toward one side.
struct View {
  bool strip;
  Projection p;
  Facing f;
};

// A chart of the seeded spread, with what it was drawn from.
struct Crowded {
  View view;
  ChartOptions options;
  SkyChart chart;
  int bodies = 0;  // entries of the three lists
};

// A seeded spread of crowded charts in every view, with controls over the chart and the helper
// stars shown on half of them; some bodies and helpers low on the horizon, at the zenith and at
// the strip's ends.
template <class Check>
void ForEachCrowdedChart(Check check) {
  const char *const pool[] = {"Sun",      "Moon",   "Venus",     "Jupiter",   "Betelgeuse",
                              "Procyon",  "Pollux", "Bellatrix", "Alphard",   "Zubenelgenubi",
                              "Denebola", "Rigel",  "Aldebaran", "Fomalhaut", "Kaus Australis",
                              "Hamal",    "Diphda", "Alpheratz", "Mirfak",    "Al Na'ir"};
  const std::vector<ChartRect> controls = {
      {2152, 1240, 5052, 2440}, {-5168, 1300, -2388, 2440}, {-100, -2540, 100, -2370}};
  wtest::Seeded next(20260621);
  std::vector<View> views;
  for (Facing f : {Facing::North, Facing::South, Facing::East, Facing::West}) {
    views.push_back({false, Projection::Overhead, f});
    views.push_back({false, Projection::StarFinder, f});
    views.push_back({true, Projection::Overhead, f});
  }
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<ListEntry> lists[3];
    const int counts[3] = {5 + next(20), 5 + next(30), next(7)};
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < counts[k]; ++i) {
        const int pick = next(10);
        const int hc = pick == 0 ? 1 : pick == 1 ? 90 : 1 + next(90);
        const char *name = pool[next(20)];
        lists[k].push_back(Entry(name, next(361), hc));
      }
    // Helpers of every group, some near the horizon and the zenith and at the strip's edges.
    std::array<std::array<HelperEntry, 71>, 5> helpers{};
    for (int g = 1; g <= 4; ++g)
      for (int k = 0; k < 25; ++k) {
        const double hc = k % 5 == 0 ? 0.5 + next(3) : k % 7 == 0 ? 89 : 1 + next(89);
        helpers[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] = {
            static_cast<double>(g), static_cast<double>(next(361)), hc, 0};
      }
    for (const View &v : views) {
      PlannerState s = Lists(lists[0], lists[1], lists[2]);
      s.HelperGroups = helpers;
      ChartOptions o = v.strip ? Strip(v.f) : Circle(v.p, v.f);
      o.Names = true;
      o.Helpers = trial % 2 == 0;
      o.Limit = trial % 4 == 3;
      o.Range = ReadAzimuthRange("40", "300");
      o.Layout.Controls = controls;
      const SkyChart c = v.strip ? DisplayHorizonView(s, o) : DisplayView(s, o);
      check(Crowded{v, o, c, counts[0] + counts[1] + counts[2]});
    }
  }
}

// Whether a point lies inside a rectangle (its edges not included).
bool Within(const ChartRect &r, double x, double y) {
  return x > r.Left && x < r.Right && y > r.Bottom && y < r.Top;
}

}  // namespace

// No two names meet, none meets a control, another body's disc or a helper's circle, none
// crosses the frame or leaves the window, each stands on a side of its own disc (or, for the
// Sun, the Moon and the planets, near it) and reads as its own, and every body keeps its region.
TEST(SkyChartNames, NoNameMeetsAnotherAControlADiscOrAFrame) {
  int placed = 0, drawn = 0, near = 0;
  ForEachCrowdedChart([&placed, &drawn, &near](const Crowded &k) {
    const SkyChart &c = k.chart;
    const ChartOptions &o = k.options;
    const bool strip = k.view.strip;
    const std::vector<Named> names = NamesWithDiscs(c);
    std::vector<ChartItem> discs;
    for (const ChartItem &it : Items(c, ChartElement::Body))
      if (it.filled || it.radius != 60) discs.push_back(it);
    const std::vector<ChartItem> circles = Items(c, ChartElement::Helper);
    EXPECT_EQ(circles.empty(), !o.Helpers);
    drawn += static_cast<int>(discs.size());
    placed += static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      const ChartRect r =
          NameRect(names[i].name.x1, names[i].name.y1, names[i].name.text, o.Layout);
      SCOPED_TRACE(names[i].name.text);
      if (Side(names[i], o.Layout) < 0) {
        bool solar = false;
        for (const std::string &n : NamesOf(names[i].name.text))
          solar = solar || n == "Sun" || n == "Moon" || BodyColour(n) == kRed;
        EXPECT_TRUE(solar);
        EXPECT_GE(NameDistance(names[i], o.Layout), names[i].radius + kNameDiscGap - 1e-9);
        EXPECT_LE(NameDistance(names[i], o.Layout), names[i].radius + kNameReach);
        ++near;
      }
      EXPECT_TRUE(r.Left >= kChartLeft && r.Right <= kChartRight && r.Bottom >= kChartBottom &&
                  r.Top <= kChartTop);
      if (strip) {
        EXPECT_TRUE(r.Left > -3500 && r.Right < 2980 && r.Bottom > -2000 && r.Top < 1240);
      } else {
        const double nearX = std::clamp(0.0, r.Left, r.Right),
                     nearY = std::clamp(0.0, r.Bottom, r.Top);
        const double near = std::hypot(nearX, nearY);
        const double far = std::hypot(std::max(-r.Left, r.Right), std::max(-r.Bottom, r.Top));
        EXPECT_TRUE(far < 2400 || near > 2400) << near << " " << far;
      }
      for (std::size_t k = 0; k < i; ++k)
        EXPECT_FALSE(Intersect(
            r, NameRect(names[k].name.x1, names[k].name.y1, names[k].name.text, o.Layout)))
            << names[k].name.text;
      for (const ChartRect &control : o.Layout.Controls) EXPECT_FALSE(Intersect(r, control));
      for (const ChartItem &d : discs) {
        if (d.x1 == names[i].x && d.y1 == names[i].y) continue;
        const double dx = std::max({r.Left - d.x1, 0.0, d.x1 - r.Right});
        const double dy = std::max({r.Bottom - d.y1, 0.0, d.y1 - r.Top});
        EXPECT_GT(std::hypot(dx, dy), d.radius);
      }
      for (const ChartItem &h : circles) {
        const double dx = std::max({r.Left - h.x1, 0.0, h.x1 - r.Right});
        const double dy = std::max({r.Bottom - h.y1, 0.0, h.y1 - r.Top});
        EXPECT_GT(std::hypot(dx, dy), h.radius) << "helper at " << h.x1 << " " << h.y1;
      }
    }
    ExpectEachNameByItsOwnDisc(c, o.Layout);
    EXPECT_EQ(Count(c.FirstListTips) + Count(c.SecondListTips) + Count(c.ThirdListTips), k.bodies);
  });
  // Crowded as the charts are, nearly half the bodies are named, each off its disc by
  // kNameDiscGap; some of the Sun, the Moon and the planets near their discs.
  EXPECT_GT(placed, drawn * 9 / 20);
  EXPECT_GT(near, 0);
}

// Every disc of a body above the horizon, and every helper's circle, lies whole inside the view,
// clear of the strip's frame or the horizon circle, with the body's region on its disc; and no
// grid line, straight or round, runs through a name.
TEST(SkyChartNames, EveryDiscInsideTheViewAndNoGridLineThroughAName) {
  int arcs = 0, pieces = 0;
  ForEachCrowdedChart([&arcs, &pieces](const Crowded &k) {
    const SkyChart &c = k.chart;
    std::vector<ChartItem> discs = Items(c, ChartElement::Body);
    for (const ChartItem &h : Items(c, ChartElement::Helper)) discs.push_back(h);
    for (const ChartItem &d : discs) {
      const double gap = kDiscGap - 1e-9;
      if (k.view.strip) {
        EXPECT_TRUE(d.x1 - d.radius >= -3500 + gap && d.x1 + d.radius <= 2980 - gap &&
                    d.y1 - d.radius >= -2000 + gap && d.y1 + d.radius <= 1240 - gap)
            << d.x1 << " " << d.y1 << " " << d.radius;
      } else {
        EXPECT_LE(std::hypot(d.x1, d.y1) + d.radius, 2400 - gap) << d.x1 << " " << d.y1;
      }
    }
    // The regions stand on the discs drawn: each drawn first-list disc has a region centred
    // within a pixel of it.
    for (const ChartItem &d : Items(c, ChartElement::Body)) {
      if (d.radius != 60 || d.filled) continue;
      const double px = (d.x1 - kChartLeft) / 15, py = (kChartTop - d.y1) / 15;
      bool found = false;
      for (const auto &t : c.FirstListTips)
        found = found || (t && std::fabs((t->Left + t->Right) / 2.0 - px) <= 1 &&
                          std::fabs((t->Top + t->Bottom) / 2.0 - py) <= 1);
      EXPECT_TRUE(found) << d.x1 << " " << d.y1;
    }
    std::vector<ChartRect> names;
    for (const ChartItem &n : Items(c, ChartElement::Name))
      names.push_back(NameRect(n.x1, n.y1, n.text, k.options.Layout));
    for (const ChartItem &g : Items(c, ChartElement::Grid)) {
      if (g.kind == ChartItem::Kind::Line) {
        ++pieces;
        const double length = std::hypot(g.x2 - g.x1, g.y2 - g.y1);
        for (double t = 0; t <= length; t += 2) {
          const double x = g.x1 + (g.x2 - g.x1) * t / length, y = g.y1 + (g.y2 - g.y1) * t / length;
          for (const ChartRect &r : names) ASSERT_FALSE(Within(r, x, y)) << x << " " << y;
        }
      } else if (g.kind == ChartItem::Kind::Circle) {
        arcs += g.arc;
        // Whole or in arcs, an altitude circle keeps its style: 30, 45 and 60 degrees dotted.
        const bool dotted = g.radius == 1600 || g.radius == 1200 || g.radius == 800;
        EXPECT_EQ(g.style, dotted ? ChartStyle::Dot : ChartStyle::Solid) << g.radius;
        const double from = g.arc ? g.start : 0;
        double to = g.arc ? g.end : 2 * numtext::kPi;
        if (to <= from) to += 2 * numtext::kPi;
        for (double a = from; a <= to; a += 2 / g.radius) {
          const double x = g.radius * std::cos(a), y = g.radius * std::sin(a);
          for (const ChartRect &r : names) ASSERT_FALSE(Within(r, x, y)) << x << " " << y;
        }
      }
    }
  });
  // The names do break the grid, round and straight.
  EXPECT_GT(arcs, 100);
  EXPECT_GT(pieces, 1000);
}

// Discs that meet read as one mark: their bodies are named together, in list order, where the
// first one's name would go, clear of every disc of the group; discs apart keep names of their
// own. Under the pointer the read-out names every body whose region holds it.
TEST(SkyChartNames, DiscsThatMeetAreNamedTogether) {
  // On the strip facing South a body is 36 units a degree from (-260, -380) at 180, 45; the
  // lists give whole degrees, so bodies close together stand on one place.
  struct Case {
    const char *what;
    std::vector<ListEntry> first, second, third;
    std::vector<const char *> names;  // printed, in drawing order
    int side;                         // of the first name on its first body's disc
  };
  const Case cases[] = {
      // A tenth of a degree apart: one red disc.
      {"one over the other",
       {Entry("Jupiter", 180, 45), Entry("Saturn", 180, 45)},
       {},
       {},
       {"Jupiter, Saturn"},
       0},
      {"in the list's order",
       {Entry("Saturn", 180, 45), Entry("Jupiter", 180, 45)},
       {},
       {},
       {"Saturn, Jupiter"},
       0},
      // The second disc over the first's right: the name goes to the left.
      {"meeting on the right",
       {Entry("Venus", 180, 45), Entry("Mars", 183, 45)},
       {},
       {},
       {"Venus, Mars"},
       1},
      // A planet and a second-list star; the star's disc meets a third-list one.
      {"across the lists, in a chain",
       {Entry("Mars", 180, 45)},
       {Entry("Regulus", 180, 43)},
       {Entry("Algieba", 181, 42)},
       {"Mars, Regulus, Algieba"},
       0},
      // Apart: each its own name.
      {"apart",
       {Entry("Jupiter", 180, 45), Entry("Saturn", 180, 41)},
       {},
       {},
       {"Jupiter", "Saturn"},
       0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PlannerState s = Lists(c.first, c.second, c.third);
    ChartOptions o = Strip(Facing::South);
    o.Names = true;
    const SkyChart chart = DisplayHorizonView(s, o);
    const std::vector<Named> names = NamesWithDiscs(chart);
    std::vector<std::string> printed;
    for (const Named &n : names) printed.push_back(n.name.text);
    EXPECT_EQ(printed, std::vector<std::string>(c.names.begin(), c.names.end()));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(Side(names[0], o.Layout), c.side);
    // The name keeps off every disc but stands nearer one of its own than any other.
    ExpectEachNameByItsOwnDisc(chart, o.Layout);
    for (const Named &n : names) {
      const ChartRect r = NameRect(n.name.x1, n.name.y1, n.name.text, o.Layout);
      for (const ChartItem &d : Items(chart, ChartElement::Body))
        EXPECT_GT(std::hypot(std::max({r.Left - d.x1, 0.0, d.x1 - r.Right}),
                             std::max({r.Bottom - d.y1, 0.0, d.y1 - r.Top})),
                  d.radius);
    }
    // Every body keeps its region; the pointer on the first body's disc centre names every body
    // whose region holds it.
    EXPECT_EQ(Count(chart.FirstListTips), static_cast<int>(c.first.size()));
    const ToolTipRegion &first = *chart.FirstListTips[1];
    const int px = (first.Left + first.Right) / 2, py = (first.Top + first.Bottom) / 2;
    std::string expected;
    for (const TipList *tips : {&chart.FirstListTips, &chart.SecondListTips, &chart.ThirdListTips})
      for (const auto &t : *tips)
        if (t && t->PointInBounds(px, py)) expected += (expected.empty() ? "" : ", ") + t->Text;
    ReadOutView v;
    v.Horizon = true;
    v.ViewShown = true;
    EXPECT_EQ(
        PointerReadOut(px, py, v, chart.FirstListTips, chart.SecondListTips, chart.ThirdListTips)
            .Name,
        expected);
  }
  // One over the other in every view: named together once.
  for (const View &v : {View{false, Projection::Overhead, Facing::South},
                        View{false, Projection::StarFinder, Facing::North},
                        View{false, Projection::Overhead, Facing::West},
                        View{true, Projection::Overhead, Facing::West}}) {
    PlannerState s =
        Lists({Entry("Jupiter", 225, 20), Entry("Saturn", 225, 20)}, {Entry("Altair", 250, 40)});
    ChartOptions o = v.strip ? Strip(v.f) : Circle(v.p, v.f);
    o.Names = true;
    const SkyChart chart = v.strip ? DisplayHorizonView(s, o) : DisplayView(s, o);
    std::vector<std::string> printed;
    for (const ChartItem &n : Items(chart, ChartElement::Name)) printed.push_back(n.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"Jupiter, Saturn", "Altair"}));
  }
}
