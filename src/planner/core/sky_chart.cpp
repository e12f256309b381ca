// The star finder's charts and the pointer read-out.
#include "planner/core/sky_chart.h"

#include <algorithm>
#include <cmath>

#include "numtext/angles.h"
#include "numtext/numtext.h"

namespace planner {

namespace {

using numtext::kPi;
using numtext::kRadPerDeg;

constexpr double kTwipsPerPixel = 15;
constexpr int kHelperCount = 70;
constexpr double kHorizonRadius = 2400;
// The horizon strip's frame: 180 degrees of azimuth by 90 of altitude at 36 units a degree.
constexpr ChartRect kStripFrame{-3500, -2000, 2980, 1240};

double Nearest(double v) { return std::nearbyint(v); }  // half to even

std::string Whole(double v) { return numtext::PlainText(v); }

// ---- Draw list builders ----

// An item of a kind and element at (x, y); the rest as the kind needs.
ChartItem Item(ChartItem::Kind kind, ChartElement e, double x, double y) {
  ChartItem it;
  it.kind = kind;
  it.element = e;
  it.x1 = x;
  it.y1 = y;
  return it;
}

void AddLine(SkyChart &c, ChartElement e, double x1, double y1, double x2, double y2,
             ChartStyle style, std::uint32_t colour = kChartForeColour) {
  ChartItem it = Item(ChartItem::Kind::Line, e, x1, y1);
  it.x2 = x2;
  it.y2 = y2;
  it.style = style;
  it.colour = colour;
  c.items.push_back(it);
}

void AddCircle(SkyChart &c, ChartElement e, double x, double y, double radius, ChartStyle style,
               std::uint32_t colour, std::optional<std::uint32_t> fill = {}) {
  ChartItem it = Item(ChartItem::Kind::Circle, e, x, y);
  it.radius = radius;
  it.style = style;
  it.colour = colour;
  it.filled = fill.has_value();
  it.fillColour = fill.value_or(kBlack);
  c.items.push_back(it);
}

void AddText(SkyChart &c, double x, double y, const std::string &text) {
  ChartItem it = Item(ChartItem::Kind::Text, ChartElement::Name, x, y);
  it.text = text;
  c.items.push_back(it);
}

struct ClassStyle {
  BodyClass cls;
  double radius;
  double nameDx;
};
const ClassStyle kClasses[3] = {
    {BodyClass::First, 60, 70}, {BodyClass::Second, 40, 50}, {BodyClass::Third, 20, 30}};

// A body of a ticked list where the chart puts it.
struct Plot {
  const ListEntry *entry;
  const ClassStyle *style;
  ChartPoint p;
  bool shown;  // its disc is drawn
};

// Whether a name's rectangle stands clear of the chart's frame.
using FrameTest = std::function<bool(const ChartRect &)>;

// A helper star's open circle.
struct Disc {
  double X = 0, Y = 0, Radius = 0;
};

bool Apart(const ChartRect &a, const ChartRect &b) {
  return a.Right + kNameGap <= b.Left || b.Right + kNameGap <= a.Left ||
         a.Top + kNameGap <= b.Bottom || b.Top + kNameGap <= a.Bottom;
}

bool Inside(const ChartRect &r, const ChartRect &area) {
  return r.Left >= area.Left + kNameGap && r.Right <= area.Right - kNameGap &&
         r.Bottom >= area.Bottom + kNameGap && r.Top <= area.Top - kNameGap;
}

// The distance from (x, y) to the nearest point of a rectangle (0 inside it).
double DistanceTo(const ChartRect &r, double x, double y) {
  const double dx = std::max({r.Left - x, 0.0, x - r.Right});
  const double dy = std::max({r.Bottom - y, 0.0, y - r.Top});
  return std::hypot(dx, dy);
}

// The distance from (x, y) to the farthest corner of a rectangle.
double FarthestFrom(const ChartRect &r, double x, double y) {
  return std::hypot(std::max(x - r.Left, r.Right - x), std::max(y - r.Bottom, r.Top - y));
}

// The top-left corners of a name beside a disc, in the order they are tried: right, left,
// above, below.
std::array<ChartPoint, 4> NameCorners(const Plot &b, double width, double height) {
  const double x = b.p.X, y = b.p.Y, dx = b.style->nameDx, r = b.style->radius;
  const double off = dx - r;  // the name's distance from the disc
  return {ChartPoint{x + dx, y + 90}, ChartPoint{x - dx - width, y + 90},
          ChartPoint{x - width / 2, y + r + off + height}, ChartPoint{x - width / 2, y - r - off}};
}

// The place of each drawn body's name (none where no side is clear), in drawing order.
std::vector<std::optional<ChartPoint>> PlaceNames(const std::vector<Plot> &plots,
                                                  const std::vector<Disc> &helpers,
                                                  const NameLayout &l, const FrameTest &frame) {
  std::vector<std::optional<ChartPoint>> at(plots.size());
  std::vector<ChartRect> placed;
  for (std::size_t i = 0; i < plots.size(); ++i) {
    if (!plots[i].shown) continue;
    const std::string &name = plots[i].entry->Name;
    const double width = l.WidthOf(name);
    for (const ChartPoint &c : NameCorners(plots[i], width, l.Height)) {
      const ChartRect r{c.X, c.Y - l.Height, c.X + width, c.Y};
      bool clear = Inside(r, l.Area) && frame(r);
      for (std::size_t k = 0; clear && k < placed.size(); ++k) clear = Apart(r, placed[k]);
      for (std::size_t k = 0; clear && k < l.Controls.size(); ++k) clear = Apart(r, l.Controls[k]);
      for (std::size_t k = 0; clear && k < plots.size(); ++k)
        if (k != i && plots[k].shown)
          clear = DistanceTo(r, plots[k].p.X, plots[k].p.Y) >= plots[k].style->radius + kNameGap;
      for (std::size_t k = 0; clear && k < helpers.size(); ++k)
        clear = DistanceTo(r, helpers[k].X, helpers[k].Y) >= helpers[k].Radius + kNameGap;
      if (!clear) continue;
      at[i] = c;
      placed.push_back(r);
      break;
    }
  }
  return at;
}

// The discs, regions and names of the ticked lists at the places `place` gives: each list body
// by body, its disc and then its name.
template <class Place>
void DrawBodies(SkyChart &c, PlannerState &s, const ChartOptions &o, Place place,
                const std::vector<Disc> &helpers, const FrameTest &frame) {
  VisibleList *lists[3] = {&s.First, &s.Second, &s.Third};
  TipList *tips[3] = {&c.FirstListTips, &c.SecondListTips, &c.ThirdListTips};
  const bool ticked[3] = {o.First, o.Second, o.Third};
  std::vector<Plot> plots;
  for (int k = 0; k < 3; ++k) {
    if (!ticked[k]) continue;
    VisibleList &list = *lists[k];
    tips[k]->assign(list.Entries.size() + 1, std::nullopt);
    for (std::size_t i = 0; i < list.Entries.size(); ++i) {
      ListEntry &e = list.Entries[i];
      e.ZnRange = o.Range.RangeAzimuth(e.Zn);
      bool onChart = true;
      const ChartPoint p = place(e.Zn, e.Hc, onChart);
      const bool shown = onChart && (!o.Limit || o.Range.Contains(e.Zn));
      (*tips[k])[i + 1] = BodyRegion(p.X, p.Y, kClasses[k].cls, e.Name);
      plots.push_back({&e, &kClasses[k], p, shown});
    }
  }
  std::vector<std::optional<ChartPoint>> names(plots.size());
  if (o.Names) names = PlaceNames(plots, helpers, o.Layout, frame);
  for (std::size_t i = 0; i < plots.size(); ++i) {
    const Plot &b = plots[i];
    if (b.shown) {
      if (b.style->cls == BodyClass::First) {
        const std::uint32_t colour = BodyColour(b.entry->Name);
        AddCircle(c, ChartElement::Body, b.p.X, b.p.Y, b.style->radius, ChartStyle::Solid, colour,
                  colour);
        AddCircle(c, ChartElement::Body, b.p.X, b.p.Y, b.style->radius, ChartStyle::Solid,
                  kChartForeColour);
      } else {
        AddCircle(c, ChartElement::Body, b.p.X, b.p.Y, b.style->radius, ChartStyle::Solid,
                  kChartForeColour, kBlack);
      }
    }
    if (names[i]) AddText(c, names[i]->X, names[i]->Y, b.entry->Name);
  }
}

// The helper stars' circles the chart draws, by group (none without Helpers), each whole inside
// the chart's frame (`fits`); every helper's range azimuth is written.
template <class Place, class Fits>
std::vector<Disc> HelperDiscs(PlannerState &s, const ChartOptions &o, Place place, Fits fits) {
  const double radius[5] = {0, 60, 40, 20, 15};
  std::vector<Disc> discs;
  for (int g = 1; g <= 4; ++g) {
    for (int k = 0; k < kHelperCount; ++k) {
      HelperEntry &h = s.HelperGroups[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
      h.ZnRange = o.Range.RangeAzimuth(h.Zn);
      if (!o.Helpers) continue;
      bool onChart = true;
      const ChartPoint p = place(h.Zn, h.Hc, onChart);
      if (!onChart || h.Hc == 0 || (o.Limit && !o.Range.Contains(h.Zn))) continue;
      const Disc d{p.X, p.Y, radius[g]};
      if (fits(d)) discs.push_back(d);
    }
  }
  return discs;
}

void DrawHelpers(SkyChart &c, const std::vector<Disc> &helpers) {
  for (const Disc &d : helpers)
    AddCircle(c, ChartElement::Helper, d.X, d.Y, d.Radius, ChartStyle::Solid, kChartForeColour);
}

}  // namespace

// ---- Orientations ----

double CircleRotation(Projection p, Facing f) {
  switch (f) {
    case Facing::South: return 0;
    case Facing::North: return 180;
    case Facing::East: return p == Projection::Overhead ? 90 : 270;
    case Facing::West: return p == Projection::Overhead ? 270 : 90;
  }
  return 0;
}

HorizonOrientation HorizonFacing(Facing f) {
  switch (f) {
    case Facing::North: return {3240, 270};
    case Facing::South: return {-3240, 90};
    case Facing::East: return {0, 0};
    case Facing::West: return {-6480, 180};
  }
  return {};
}

namespace {

int LetterIndex(char c) { return c == 'N' ? 0 : c == 'S' ? 1 : c == 'E' ? 2 : 3; }

std::array<LetterPlace, 4> BlankLetters() {
  std::array<LetterPlace, 4> l;
  const char letters[4] = {'N', 'S', 'E', 'W'};
  for (int k = 0; k < 4; ++k) l[static_cast<std::size_t>(k)].Letter = letters[k];
  return l;
}

void Place(std::array<LetterPlace, 4> &l, char letter, int left, int top) {
  LetterPlace &p = l[static_cast<std::size_t>(LetterIndex(letter))];
  p.Left = left;
  p.Top = top;
  p.Placed = true;
}

}  // namespace

std::array<LetterPlace, 4> CircleLetters(Projection p, Facing f) {
  // bottom, top, overhead left, overhead right (the star finder swaps the sides).
  struct Row {
    char bottom, top, left, right;
  };
  const Row rows[4] = {
      {'N', 'S', 'W', 'E'}, {'S', 'N', 'E', 'W'}, {'E', 'W', 'N', 'S'}, {'W', 'E', 'S', 'N'}};
  const Row &r = rows[static_cast<int>(f)];
  std::array<LetterPlace, 4> l = BlankLetters();
  Place(l, r.bottom, 5180, 8350);
  Place(l, r.top, 5180, 3400);
  const bool sf = p == Projection::StarFinder;
  Place(l, sf ? r.right : r.left, 2640, 5880);
  Place(l, sf ? r.left : r.right, 7680, 5880);
  return l;
}

std::array<LetterPlace, 4> HorizonLetters(Facing f) {
  struct Row {
    char left, middle, right, behind;
  };
  const Row rows[4] = {
      {'W', 'N', 'E', 'S'}, {'E', 'S', 'W', 'N'}, {'N', 'E', 'S', 'W'}, {'S', 'W', 'N', 'E'}};
  const Row &r = rows[static_cast<int>(f)];
  std::array<LetterPlace, 4> l = BlankLetters();
  Place(l, r.left, 1730, 8000);
  Place(l, r.middle, 4970, 8000);
  Place(l, r.right, 8210, 8000);
  l[static_cast<std::size_t>(LetterIndex(r.behind))].Visible = false;
  return l;
}

// ---- Places ----

ChartPoint CirclePlace(double zn, double h, Projection p, Facing f, double rotationX,
                       double rotationY) {
  const float r = static_cast<float>(2400.0 * (1.0 - h / 90.0));
  ChartPoint c;
  c.X = r * std::cos((zn + 90.0 + rotationX) * kRadPerDeg);
  c.Y = r * std::sin((zn + 90.0 + rotationY) * kRadPerDeg);
  if (p == Projection::StarFinder) {
    if (f == Facing::North || f == Facing::South)
      c.X = -c.X;
    else
      c.Y = -c.Y;
  }
  return c;
}

StripPoint HorizonPlace(double zn, double h, double shift, Facing f) {
  StripPoint s;
  s.X = 36.0 * zn - 3500.0 + shift;
  if (f == Facing::North && s.X >= 9460 && s.X <= 12700) s.X -= 12960;
  s.Y = 36.0 * h - 2000.0;
  s.OnChart = s.X >= -3500 && s.X <= 2980;
  return s;
}

// ---- Regions ----

bool ToolTipRegion::PointInBounds(int x, int y) const {
  return Left <= x && x < Right && Top <= y && y < Bottom;
}

ToolTipRegion BodyRegion(double x, double y, BodyClass c, const std::string &name) {
  const double px = (x - kChartLeft) / kTwipsPerPixel, py = (kChartTop - y) / kTwipsPerPixel;
  double left, top, width, height;
  if (c == BodyClass::Third) {
    left = Nearest(px - 2);
    top = Nearest(py - 2);
    width = height = 4;
  } else {
    const double half = c == BodyClass::First ? 60 : 40;
    left = Nearest(px - half / kTwipsPerPixel);
    top = Nearest(py - half / kTwipsPerPixel);
    width = height = Nearest(2 * half / kTwipsPerPixel);
  }
  ToolTipRegion t;
  t.Left = static_cast<int>(left);
  t.Top = static_cast<int>(top);
  t.Right = static_cast<int>(left + width);
  t.Bottom = static_cast<int>(top + height);
  t.Text = name;
  return t;
}

// ---- Names ----

double NameLayout::WidthOf(const std::string &name) const {
  return Width ? Width(name) : kModelCharWidth * static_cast<double>(name.size());
}

ChartRect NameRect(double x, double y, const std::string &name, const NameLayout &l) {
  return {x, y - l.Height, x + l.WidthOf(name), y};
}

// ---- Charts ----

std::uint32_t BodyColour(const std::string &name) {
  if (name == "Sun") return kYellow;
  if (name == "Moon") return kGreen;
  if (name == "Venus" || name == "Mars" || name == "Jupiter" || name == "Saturn") return kRed;
  return kBlack;
}

SkyChart DisplayView(PlannerState &s, const ChartOptions &o) {
  SkyChart c;
  // Grid: the horizon and the altitude circles, then the azimuth lines every 15 degrees.
  const struct {
    double r;
    ChartStyle style;
  } circles[] = {{2400, ChartStyle::Solid}, {2000, ChartStyle::Solid}, {1600, ChartStyle::Dot},
                 {1200, ChartStyle::Dot},   {800, ChartStyle::Dot},    {400, ChartStyle::Solid}};
  for (const auto &k : circles)
    AddCircle(c, ChartElement::Grid, 0, 0, k.r, k.style, kChartForeColour);
  const float twoPi = static_cast<float>(2.0 * kPi), step = twoPi / 24.0f;
  for (float a = 0; a <= twoPi; a += step)
    AddLine(c, ChartElement::Grid, 400 * std::cos(a), 400 * std::sin(a), 2400 * std::cos(a),
            2400 * std::sin(a), ChartStyle::Dot);
  auto place = [&o](double zn, double h, bool &onChart) {
    onChart = true;
    return CirclePlace(zn, h, o.projection, o.facing, o.RotationX, o.RotationY);
  };
  // A name stays on one side of the horizon circle.
  auto frame = [](const ChartRect &r) {
    return FarthestFrom(r, 0, 0) <= kHorizonRadius - kNameGap ||
           DistanceTo(r, 0, 0) >= kHorizonRadius + kNameGap;
  };
  // The helpers are obstacles to the names as the discs are.
  const std::vector<Disc> helpers = HelperDiscs(s, o, place, [](const Disc &) { return true; });
  DrawBodies(c, s, o, place, helpers, frame);
  DrawHelpers(c, helpers);
  AppendBestBodyLines(c, o.Aid, o.TwoBodyAngle, o.ThreeBodyAngle);
  return c;
}

void AppendBestBodyLines(SkyChart &c, BestAid aid, float twoBodyAngle, float threeBodyAngle) {
  auto line = [&c](double angle, ChartStyle style) {
    const float x = static_cast<float>(2400.0 * std::cos(angle));
    const float y = static_cast<float>(2400.0 * std::sin(angle));
    AddLine(c, ChartElement::BestLine, 0, 0, x, y, style, kRed);
  };
  const double a = twoBodyAngle, b = threeBodyAngle;
  switch (aid) {
    case BestAid::Off: return;
    case BestAid::Two:
      line(a, ChartStyle::Solid);
      line(a + kPi / 2, ChartStyle::Solid);
      line(a - kPi / 8, ChartStyle::Dash);
      line(a + kPi / 8, ChartStyle::Dash);
      line(a + kPi / 2 - kPi / 8, ChartStyle::DashDot);
      line(a + kPi / 2 + kPi / 8, ChartStyle::DashDot);
      return;
    case BestAid::ThreeBoat:
      line(b, ChartStyle::Solid);
      line(b + 2 * kPi / 3, ChartStyle::Solid);
      line(b + 4 * kPi / 3, ChartStyle::Solid);
      line(b - kPi / 12, ChartStyle::Dash);
      line(b + kPi / 12, ChartStyle::Dash);
      line(b + 2 * kPi / 3 - kPi / 12, ChartStyle::DashDot);
      line(b + 2 * kPi / 3 + kPi / 12, ChartStyle::DashDot);
      line(b + 4 * kPi / 3 - kPi / 12, ChartStyle::DashDotDot);
      line(b + 4 * kPi / 3 + kPi / 12, ChartStyle::DashDotDot);
      return;
    case BestAid::ThreeBeach:
      line(b + 2 * kPi / 3, ChartStyle::Solid);
      line(b + 4 * kPi / 3, ChartStyle::Solid);
      line(b + kPi, ChartStyle::Solid);
      line(b + 2 * kPi / 3 - kPi / 12, ChartStyle::Dash);
      line(b + 4 * kPi / 3 + kPi / 12, ChartStyle::Dash);
      return;
  }
}

SkyChart DisplayHorizonView(PlannerState &s, const ChartOptions &o) {
  SkyChart c;
  ChartItem box;
  box.kind = ChartItem::Kind::Box;
  box.x1 = kStripFrame.Left;
  box.y1 = kStripFrame.Bottom;
  box.x2 = kStripFrame.Right;
  box.y2 = kStripFrame.Top;
  c.items.push_back(box);
  const struct {
    double y;
    ChartStyle style;
  } rows[] = {{700, ChartStyle::Solid},
              {160, ChartStyle::Dot},
              {-380, ChartStyle::Dot},
              {-920, ChartStyle::Dot},
              {-1460, ChartStyle::Solid}};
  for (const auto &r : rows) AddLine(c, ChartElement::Grid, -3500, r.y, 2980, r.y, r.style);
  for (int i = 1; i <= 11; ++i)
    AddLine(c, ChartElement::Grid, 540.0 * i - 3500, -2000, 540.0 * i - 3500, 1240,
            ChartStyle::Dot);
  auto place = [&o](double zn, double h, bool &onChart) {
    const StripPoint p = HorizonPlace(zn, h, o.HorizonShift, o.facing);
    onChart = p.OnChart;
    return ChartPoint{p.X, p.Y};
  };
  // A name stays inside the frame.
  auto frame = [](const ChartRect &r) { return Inside(r, kStripFrame); };
  // A helper whose circle would cross the frame is left out, as a helper off the strip is.
  const std::vector<Disc> helpers = HelperDiscs(s, o, place, [](const Disc &d) {
    return d.X - d.Radius > kStripFrame.Left && d.X + d.Radius < kStripFrame.Right &&
           d.Y - d.Radius > kStripFrame.Bottom && d.Y + d.Radius < kStripFrame.Top;
  });
  DrawBodies(c, s, o, place, helpers, frame);
  DrawHelpers(c, helpers);
  return c;
}

// ---- The read-out ----

namespace {

std::string FirstMatch(const TipList &tips, int x, int y) {
  for (const std::optional<ToolTipRegion> &t : tips)
    if (t && t->PointInBounds(x, y)) return t->GetToolTipText();
  return {};
}

}  // namespace

ReadOut PointerReadOut(int x, int y, const ReadOutView &v, const TipList &first,
                       const TipList &second, const TipList &third) {
  ReadOut r;
  if (v.Horizon) {
    if (!(x >= 115 && x <= 547 && y >= 316 && y <= 532 && v.ViewShown)) return r;
    r.Cross = true;
    r.Alt = Whole(Nearest((532 - y) / 2.4));
    double az = Nearest((x - 115) / 2.4) + v.HorizonLeftAzimuth;
    if (az >= 360) az -= 360;
    if (az < 0) az += 360;
    r.Az = Whole(az);
    // In the first list the last region that holds the point names it.
    for (const std::optional<ToolTipRegion> &t : first)
      if (t && t->PointInBounds(x, y)) r.Name = t->GetToolTipText();
    if (r.Name.empty()) r.Name = FirstMatch(second, x, y);
    if (r.Name.empty()) r.Name = FirstMatch(third, x, y);
    return r;
  }
  const float d = std::sqrt(static_cast<float>((y - 399) * (y - 399) + (x - 349) * (x - 349)));
  if (d > 160.0f || !v.ViewShown) return r;
  r.Cross = true;
  r.Alt = Whole(Nearest((160.0f - d) * 90.0f / 160.0f));
  double a;
  const double dy = 399 - y;
  if (x == 349)
    a = y >= 399 ? 180 : 0;
  else if (v.projection == Projection::Overhead)
    a = Nearest(std::atan(dy / (x - 349)) / kRadPerDeg) + (x > 349 ? 270 : 90);
  else
    a = Nearest(std::atan(dy / (349 - x)) / kRadPerDeg) + (x > 349 ? 90 : 270);
  const double offset[4] = {180, 0, 270, 90};  // North, South, East, West
  a += offset[static_cast<int>(v.facing)];
  if (a >= 360) a -= 360;
  r.Az = Whole(a);
  r.Name = FirstMatch(first, x, y);
  if (r.Name.empty()) r.Name = FirstMatch(second, x, y);
  if (r.Name.empty()) r.Name = FirstMatch(third, x, y);
  return r;
}

}  // namespace planner
