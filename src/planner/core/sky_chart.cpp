// The star finder's charts (the circle views and the horizon strip, with their grids, bodies and
// helper stars), their orientations and places, the bodies' regions and the pointer read-out.
// The names stand in sky_chart_names.cpp, the best-bodies lines in sky_chart_best_bodies.cpp.
#include "planner/core/sky_chart.h"
#include "planner/core/sky_chart_detail.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "numtext/twips.h"

namespace planner::chart_detail {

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
             ChartStyle style, std::uint32_t colour) {
  ChartItem it = Item(ChartItem::Kind::Line, e, x1, y1);
  it.x2 = x2;
  it.y2 = y2;
  it.style = style;
  it.colour = colour;
  c.items.push_back(it);
}

void AddCircle(SkyChart &c, ChartElement e, double x, double y, double radius, ChartStyle style,
               std::uint32_t colour, std::optional<std::uint32_t> fill) {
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

}  // namespace planner::chart_detail

namespace planner {

namespace {

using chart_detail::AddCircle;
using chart_detail::AddLine;
using chart_detail::AddText;
using chart_detail::Disc;
using chart_detail::DistanceTo;
using chart_detail::FarthestFrom;
using chart_detail::Inside;
using chart_detail::Item;
using chart_detail::kClasses;
using chart_detail::NamePlace;
using chart_detail::NameRects;
using chart_detail::PlaceNames;
using chart_detail::Plot;
using numtext::kPi;
using numtext::kRadPerDeg;
using numtext::toPixels;

constexpr int kHelperCount = 70;
constexpr double kHorizonRadius = 2400;
// The horizon strip's frame: 180 degrees of azimuth by 90 of altitude at 36 units a degree.
constexpr ChartRect kStripFrame{-3500, -2000, 2980, 1240};
// The read-out's first and last pixel columns over the strip, and its top and bottom rows.
constexpr int kStripLeftColumn = 115, kStripRightColumn = 547, kStripTopRow = 316,
              kStripBottomRow = 532;

double Nearest(double v) { return std::nearbyint(v); }  // half to even

std::string Whole(double v) { return numtext::PlainText(v); }

// Where a chart puts a body: at its own place, and with its disc moved in just so far that it
// lies whole inside the view.
struct Placed {
  ChartPoint Own, Drawn;
  bool OnChart = true;
};

// The bodies of the ticked lists at the places `place` gives, with a region for each: a drawn
// body's around its disc, one not drawn around its own place, `trim` cutting that back where the
// chart needs it.
template <class Place, class Trim>
std::vector<Plot> PlotBodies(SkyChart &c, PlannerState &s, const ChartOptions &o, Place place,
                             Trim trim) {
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
      const Placed p = place(e.Zn, e.Hc, kClasses[k].radius);
      const bool shown = p.OnChart && (!o.Limit || o.Range.Contains(e.Zn));
      if (shown) {
        (*tips[k])[i + 1] = BodyRegion(p.Drawn.X, p.Drawn.Y, kClasses[k].cls, e.Name);
      } else {
        ToolTipRegion r = BodyRegion(p.Own.X, p.Own.Y, kClasses[k].cls, e.Name);
        trim(p, r);
        (*tips[k])[i + 1] = r;
      }
      plots.push_back({&e, &kClasses[k], p.Drawn, shown});
    }
  }
  return plots;
}

// The discs and names of the bodies, each list body by body: its disc, then its name.
void DrawBodies(SkyChart &c, const std::vector<Plot> &plots,
                const std::vector<std::optional<NamePlace>> &names) {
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
    if (names[i]) AddText(c, names[i]->At.X, names[i]->At.Y, names[i]->Text);
  }
}

// The helper stars' circles the chart draws, by group (none without Helpers), each whole inside
// the view; every helper's range azimuth is written.
template <class Place>
std::vector<Disc> HelperDiscs(PlannerState &s, const ChartOptions &o, Place place) {
  const double radius[5] = {0, 60, 40, 20, 15};
  std::vector<Disc> discs;
  for (int g = 1; g <= 4; ++g) {
    for (int k = 0; k < kHelperCount; ++k) {
      HelperEntry &h = s.HelperGroups[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
      h.ZnRange = o.Range.RangeAzimuth(h.Zn);
      if (!o.Helpers) continue;
      const Placed p = place(h.Zn, h.Hc, radius[g]);
      if (!p.OnChart || h.Hc == 0 || (o.Limit && !o.Range.Contains(h.Zn))) continue;
      discs.push_back({p.Drawn.X, p.Drawn.Y, radius[g]});
    }
  }
  return discs;
}

void DrawHelpers(SkyChart &c, const std::vector<Disc> &helpers) {
  for (const Disc &d : helpers)
    AddCircle(c, ChartElement::Helper, d.X, d.Y, d.Radius, ChartStyle::Solid, kChartForeColour);
}

// ---- The grid, broken where names lie ----

// A span of a parameter (a fraction of a line, an angle of a circle).
struct Span {
  double From = 0, To = 0;
};

// What is left of [from, to] once the cut spans are taken out, in order.
std::vector<Span> Remainder(double from, double to, std::vector<Span> cuts) {
  std::sort(cuts.begin(), cuts.end(), [](const Span &a, const Span &b) { return a.From < b.From; });
  std::vector<Span> left;
  double at = from;
  for (const Span &cut : cuts) {
    if (cut.From > at) left.push_back({at, std::min(cut.From, to)});
    at = std::max(at, cut.To);
    if (at >= to) break;
  }
  if (at < to) left.push_back({at, to});
  return left;
}

ChartRect Grown(const ChartRect &r, double by) {
  return {r.Left - by, r.Bottom - by, r.Right + by, r.Top + by};
}

bool Holds(const ChartRect &r, double x, double y) {
  return x > r.Left && x < r.Right && y > r.Bottom && y < r.Top;
}

// A grid line from (x1, y1) to (x2, y2), in the pieces that stay kGridGap clear of the names.
void AddGridLine(SkyChart &c, double x1, double y1, double x2, double y2, ChartStyle style,
                 const std::vector<ChartRect> &names) {
  const double dx = x2 - x1, dy = y2 - y1;
  std::vector<Span> cuts;
  for (const ChartRect &name : names) {
    // The fractions of the line inside the grown rectangle (Liang and Barsky's clipping).
    const ChartRect r = Grown(name, kGridGap);
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.Left, r.Right - x1, y1 - r.Bottom, r.Top - y1};
    double t0 = 0, t1 = 1;
    bool outside = false;
    for (int k = 0; k < 4 && !outside; ++k) {
      if (p[k] == 0) {
        outside = q[k] <= 0;
      } else if (p[k] < 0) {
        t0 = std::max(t0, q[k] / p[k]);
      } else {
        t1 = std::min(t1, q[k] / p[k]);
      }
    }
    if (!outside && t0 < t1) cuts.push_back({t0, t1});
  }
  if (cuts.empty()) {
    AddLine(c, ChartElement::Grid, x1, y1, x2, y2, style);
    return;
  }
  for (const Span &piece : Remainder(0, 1, cuts))
    if (std::hypot(dx, dy) * (piece.To - piece.From) >= 1)
      AddLine(c, ChartElement::Grid, x1 + dx * piece.From, y1 + dy * piece.From, x1 + dx * piece.To,
              y1 + dy * piece.To, style);
}

// A grid circle about the zenith, whole or in the arcs that stay kGridGap clear of the names.
void AddGridCircle(SkyChart &c, double radius, ChartStyle style,
                   const std::vector<ChartRect> &names) {
  const double twoPi = 2 * kPi;
  std::vector<Span> cuts;
  for (const ChartRect &name : names) {
    const ChartRect r = Grown(name, kGridGap);
    // The angles where the circle crosses the rectangle's sides divide it into arcs that lie
    // wholly inside or wholly outside.
    std::vector<double> at = {0, twoPi};
    auto add = [&at, twoPi](double a) { at.push_back(a < 0 ? a + twoPi : a); };
    for (const double x : {r.Left, r.Right})
      if (std::fabs(x) < radius) {
        const double a = std::acos(x / radius);
        add(a);
        add(twoPi - a);
      }
    for (const double y : {r.Bottom, r.Top})
      if (std::fabs(y) < radius) {
        const double a = std::asin(y / radius);
        add(a);
        add(kPi - a);
      }
    std::sort(at.begin(), at.end());
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      const double mid = (at[k] + at[k + 1]) / 2;
      if (at[k + 1] > at[k] && Holds(r, radius * std::cos(mid), radius * std::sin(mid)))
        cuts.push_back({at[k], at[k + 1]});
    }
  }
  if (cuts.empty()) {
    AddCircle(c, ChartElement::Grid, 0, 0, radius, style, kChartForeColour);
    return;
  }
  std::vector<Span> arcs = Remainder(0, twoPi, cuts);
  // An arc through the angle 0 is one arc.
  if (arcs.size() > 1 && arcs.front().From == 0 && arcs.back().To == twoPi) {
    arcs.front().From = arcs.back().From;
    arcs.pop_back();
  }
  for (const Span &a : arcs) {
    const double length = radius * (a.To > a.From ? a.To - a.From : a.To + twoPi - a.From);
    if (length < 1) continue;
    ChartItem it = Item(ChartItem::Kind::Circle, ChartElement::Grid, 0, 0);
    it.radius = radius;
    it.style = style;
    it.arc = true;
    it.start = a.From;
    it.end = a.To;
    c.items.push_back(it);
  }
}

// A disc pulled in just so far that it lies whole inside the strip's frame, or inside the
// horizon circle (toward the zenith), kDiscGap clear of it.
ChartPoint InsideStrip(ChartPoint p, double radius) {
  const double m = radius + kDiscGap;
  return {std::clamp(p.X, kStripFrame.Left + m, kStripFrame.Right - m),
          std::clamp(p.Y, kStripFrame.Bottom + m, kStripFrame.Top - m)};
}

ChartPoint InsideHorizon(ChartPoint p, double radius) {
  const double limit = kHorizonRadius - radius - kDiscGap;
  const double r = std::hypot(p.X, p.Y);
  if (r <= limit) return p;
  return {p.X * limit / r, p.Y * limit / r};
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
  Place(l, r.bottom, 5180, kBottomLetterTop);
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
  // Single-precision step: the radius 2400 (1 - h/90) is rounded to a single (at h 37,
  // 1413.3333740234375), and the products with the cosine and sine are formed in double from it.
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
  const double px = toPixels(x - kChartLeft), py = toPixels(kChartTop - y);
  double left, top, width, height;
  if (c == BodyClass::Third) {
    left = Nearest(px - 2);
    top = Nearest(py - 2);
    width = height = 4;
  } else {
    const double half = c == BodyClass::First ? 60 : 40;
    left = Nearest(px - toPixels(half));
    top = Nearest(py - toPixels(half));
    width = height = Nearest(toPixels(2 * half));
  }
  ToolTipRegion t;
  t.Left = static_cast<int>(left);
  t.Top = static_cast<int>(top);
  t.Right = static_cast<int>(left + width);
  t.Bottom = static_cast<int>(top + height);
  t.Text = name;
  return t;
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
  auto place = [&o](double zn, double h, double radius) {
    const ChartPoint p = CirclePlace(zn, h, o.projection, o.facing, o.RotationX, o.RotationY);
    return Placed{p, InsideHorizon(p, radius)};
  };
  // A name stays on one side of the horizon circle.
  auto frame = [](const ChartRect &r) {
    return FarthestFrom(r, 0, 0) <= kHorizonRadius - kNameGap ||
           DistanceTo(r, 0, 0) >= kHorizonRadius + kNameGap;
  };
  // The helpers are obstacles to the names as the discs are.
  const std::vector<Disc> helpers = HelperDiscs(s, o, place);
  const std::vector<Plot> plots =
      PlotBodies(c, s, o, place, [](const Placed &, ToolTipRegion &) {});
  std::vector<std::optional<NamePlace>> names(plots.size());
  if (o.Names) names = PlaceNames(plots, helpers, o.Layout, frame);
  const std::vector<ChartRect> nameRects = NameRects(names, o.Layout);
  // Grid: the horizon and the altitude circles, then the azimuth lines every 15 degrees.
  const struct {
    double r;
    ChartStyle style;
  } circles[] = {{2400, ChartStyle::Solid}, {2000, ChartStyle::Solid}, {1600, ChartStyle::Dot},
                 {1200, ChartStyle::Dot},   {800, ChartStyle::Dot},    {400, ChartStyle::Solid}};
  for (const auto &k : circles) AddGridCircle(c, k.r, k.style, nameRects);
  // Single-precision step: the spokes' angle runs in singles, 24 steps of 2 pi held as a single
  // added one at a time; the sum falls just short of that 2 pi after 24 steps, so a 25th spoke
  // is drawn over the first. Each end, 400 or 2400 times the single cosine or sine of the
  // angle, is a single product.
  const float twoPi = static_cast<float>(2.0 * kPi), step = twoPi / 24.0f;
  for (float a = 0; a <= twoPi; a += step)
    AddGridLine(c, 400 * std::cos(a), 400 * std::sin(a), 2400 * std::cos(a), 2400 * std::sin(a),
                ChartStyle::Dot, nameRects);
  DrawBodies(c, plots, names);
  DrawHelpers(c, helpers);
  AppendBestBodyLines(c, o.Aid, o.TwoBodyAngle, o.ThreeBodyAngle);
  return c;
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
  auto place = [&o](double zn, double h, double radius) {
    const StripPoint p = HorizonPlace(zn, h, o.HorizonShift, o.facing);
    return Placed{{p.X, p.Y}, InsideStrip({p.X, p.Y}, radius), p.OnChart};
  };
  // A body off the strip keeps its region beside it at its own place, where no pointer over the
  // strip reaches it: one an azimuth degree or so past an end is cut back at the strip's end
  // column.
  auto trim = [](const Placed &p, ToolTipRegion &r) {
    if (p.OnChart) return;
    if (p.Own.X < kStripFrame.Left) r.Right = std::min(r.Right, kStripLeftColumn);
    if (p.Own.X > kStripFrame.Right) r.Left = std::max(r.Left, kStripRightColumn + 1);
  };
  // A name stays inside the frame.
  auto frame = [](const ChartRect &r) { return Inside(r, kStripFrame); };
  const std::vector<Disc> helpers = HelperDiscs(s, o, place);
  const std::vector<Plot> plots = PlotBodies(c, s, o, place, trim);
  std::vector<std::optional<NamePlace>> names(plots.size());
  if (o.Names) names = PlaceNames(plots, helpers, o.Layout, frame);
  const std::vector<ChartRect> nameRects = NameRects(names, o.Layout);
  for (const auto &r : rows) AddGridLine(c, -3500, r.y, 2980, r.y, r.style, nameRects);
  for (int i = 1; i <= 11; ++i)
    AddGridLine(c, 540.0 * i - 3500, -2000, 540.0 * i - 3500, 1240, ChartStyle::Dot, nameRects);
  DrawBodies(c, plots, names);
  DrawHelpers(c, helpers);
  return c;
}

// ---- The read-out ----

namespace {

// The names of every region that holds the point, the first list's first, each list in its
// order, joined by ", ": discs drawn over one another are all named.
std::string AllMatches(std::initializer_list<const TipList *> lists, int x, int y) {
  std::string names;
  for (const TipList *tips : lists)
    for (const std::optional<ToolTipRegion> &t : *tips)
      if (t && t->PointInBounds(x, y)) {
        if (!names.empty()) names += ", ";
        names += t->GetToolTipText();
      }
  return names;
}

}  // namespace

ReadOut PointerReadOut(int x, int y, const ReadOutView &v, const TipList &first,
                       const TipList &second, const TipList &third) {
  ReadOut r;
  if (v.Horizon) {
    if (!(x >= kStripLeftColumn && x <= kStripRightColumn && y >= kStripTopRow &&
          y <= kStripBottomRow && v.ViewShown))
      return r;
    r.Cross = true;
    r.Alt = Whole(Nearest((kStripBottomRow - y) / 2.4));
    double az = Nearest((x - kStripLeftColumn) / 2.4) + v.HorizonLeftAzimuth;
    if (az >= 360) az -= 360;
    if (az < 0) az += 360;
    r.Az = Whole(az);
    r.Name = AllMatches({&first, &second, &third}, x, y);
    return r;
  }
  // Single-precision step: the distance from the zenith pixel is the single square root of the
  // (exact) sum of squares, tested against 160 as a single, and the altitude (160 - d) 90 / 160
  // is worked in singles before it is rounded to the whole degree.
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
  r.Name = AllMatches({&first, &second, &third}, x, y);
  return r;
}

}  // namespace planner