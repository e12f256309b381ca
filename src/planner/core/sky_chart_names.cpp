// The names on the star finder's charts: where each drawn body's name stands.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "numtext/numtext.h"
#include "planner/core/sky_chart.h"
#include "planner/core/sky_chart_detail.h"

namespace planner {

namespace chart_detail {

namespace {

// The least distance between a name and a disc it is named with other than the first (units,
// a third of a pixel): the first's own disc stands kNameDiscGap off its name.
constexpr double kOwnDiscGap = kNameGap / 4;

bool Apart(const ChartRect &a, const ChartRect &b) {
  return a.Right + kNameGap <= b.Left || b.Right + kNameGap <= a.Left ||
         a.Top + kNameGap <= b.Bottom || b.Top + kNameGap <= a.Bottom;
}

// Two names apart: on one line at least `space` between them, so that they read as two names;
// on lines of their own kNameGap.
bool NamesApart(const ChartRect &a, const ChartRect &b, double space) {
  const double across = std::max(kNameGap, space);
  return a.Right + across <= b.Left || b.Right + across <= a.Left || a.Top + kNameGap <= b.Bottom ||
         b.Top + kNameGap <= a.Bottom;
}

// The distance from (x, y) to a name's line of text: the middle line of its rectangle, from
// end to end. A disc beside a name's end reads as its owner, one above or below it less so.
double ReadingDistance(const ChartRect &r, double x, double y) {
  const double dx = std::max({r.Left - x, 0.0, x - r.Right});
  return std::hypot(dx, y - (r.Bottom + r.Top) / 2);
}

}  // namespace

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

namespace {

// The top-left corners of a name beside a disc, in the order they are tried: right, left,
// above, below.
std::array<ChartPoint, 4> NameCorners(const Plot &b, double width, double height) {
  const double x = b.p.X, y = b.p.Y, dx = b.style->nameDx, r = b.style->radius;
  const double off = dx - r;  // the name's distance from the disc
  return {ChartPoint{x + dx, y + 90}, ChartPoint{x - dx - width, y + 90},
          ChartPoint{x - width / 2, y + r + off + height}, ChartPoint{x - width / 2, y - r - off}};
}

// The rank of a body in claiming a place for its name: the Sun, the Moon, the planets, then
// the stars from the brightest (a star's magnitude as its list shows it).
std::pair<int, double> NameRank(const ListEntry &e) {
  if (e.Name == "Sun") return {0, 0};
  if (e.Name == "Moon") return {1, 0};
  if (BodyColour(e.Name) == kRed) return {2, 0};
  return {3, numtext::Val(e.Mag.Shown())};
}

// The top-left corners of the places near a disc where a name of `width` and `height` may stand
// once the four sides are taken: on a grid of kNameStep, each place's rectangle off the disc by
// its sides' distance at least and within kNameReach of it, the nearest first.
std::vector<ChartPoint> NearPlaces(const Plot &b, double width, double height) {
  const double x = b.p.X, y = b.p.Y, r = b.style->radius;
  const double nearest = b.style->nameDx, farthest = r + kNameReach;
  std::vector<std::pair<double, ChartPoint>> places;
  const int across = static_cast<int>(std::ceil((farthest + width) / kNameStep));
  const int down = static_cast<int>(std::ceil((farthest + height) / kNameStep));
  for (int i = -across; i <= across; ++i)
    for (int k = -down; k <= down; ++k) {
      // The corner steps from the right side's place, so that the grid holds that place.
      const ChartPoint c{x + nearest + i * kNameStep, y + 90 + k * kNameStep};
      const double d = DistanceTo({c.X, c.Y - height, c.X + width, c.Y}, x, y);
      if (d >= nearest && d <= farthest) places.push_back({d, c});
    }
  std::stable_sort(places.begin(), places.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<ChartPoint> out;
  out.reserve(places.size());
  for (const auto &p : places) out.push_back(p.second);
  return out;
}
// The drawn bodies named together: discs that meet (or one over another) read as one mark, so
// their names go together, in list order, at the place the first one's name would take.
struct NameGroup {
  std::vector<std::size_t> Members;  // plot indices in drawing (list) order
  std::string Text;                  // "Jupiter, Saturn"
  std::pair<int, double> Rank;       // the best of its members'
};

// The groups of the drawn bodies, in the order they claim their places: by rank (the Sun, the
// Moon, the planets, then the stars from the brightest), one rank in drawing order.
std::vector<NameGroup> NameGroups(const std::vector<Plot> &plots) {
  const std::size_t n = plots.size();
  std::vector<std::size_t> root(n);
  for (std::size_t i = 0; i < n; ++i) root[i] = i;
  auto find = [&root](std::size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t k = i + 1; k < n; ++k)
      if (plots[i].shown && plots[k].shown &&
          std::hypot(plots[i].p.X - plots[k].p.X, plots[i].p.Y - plots[k].p.Y) <=
              plots[i].style->radius + plots[k].style->radius) {
        // The group takes its first member's index as its root.
        const std::size_t a = find(i), b = find(k);
        root[std::max(a, b)] = std::min(a, b);
      }
  std::vector<NameGroup> groups;
  std::vector<std::size_t> groupOf(n, n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!plots[i].shown) continue;
    const std::size_t r = find(i);
    if (groupOf[r] == n) {
      groupOf[r] = groups.size();
      groups.push_back({{}, {}, NameRank(*plots[i].entry)});
    }
    NameGroup &g = groups[groupOf[r]];
    if (!g.Members.empty()) g.Text += ", ";
    g.Members.push_back(i);
    g.Text += plots[i].entry->Name;
    g.Rank = std::min(g.Rank, NameRank(*plots[i].entry));
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const NameGroup &a, const NameGroup &b) { return a.Rank < b.Rank; });
  return groups;
}

}  // namespace

// The place of each drawn body's name (none where no place is clear, nor for a body named with
// the one before it), indexed as the bodies are drawn.
std::vector<std::optional<NamePlace>> PlaceNames(const std::vector<Plot> &plots,
                                                 const std::vector<Disc> &helpers,
                                                 const NameLayout &l, const FrameTest &frame) {
  std::vector<std::optional<NamePlace>> at(plots.size());
  std::vector<ChartRect> placed;
  const double space = l.SpaceWidth();
  // Whether the name of group g stands clear with its rectangle r: also nearer its own discs
  // than any other disc or helper's circle (by kNameGap at least, from the disc's edge to the
  // name's line: ReadingDistance), so that it reads as those bodies' name and never as a
  // neighbour's. It keeps off its own discs other than the first as a name keeps off its disc.
  auto clear = [&](const NameGroup &g, const ChartRect &r) {
    if (!Inside(r, l.Area) || !frame(r)) return false;
    for (const ChartRect &p : placed)
      if (!NamesApart(r, p, space)) return false;
    for (const ChartRect &c : l.Controls)
      if (!Apart(r, c)) return false;
    double own = std::numeric_limits<double>::infinity();
    for (const std::size_t m : g.Members) {
      const Plot &b = plots[m];
      own = std::min(own, ReadingDistance(r, b.p.X, b.p.Y) - b.style->radius);
      if (m != g.Members.front() && DistanceTo(r, b.p.X, b.p.Y) - b.style->radius < kOwnDiscGap)
        return false;
    }
    auto off = [&r, own](double x, double y, double radius) {
      return DistanceTo(r, x, y) - radius >= kNameGap &&
             ReadingDistance(r, x, y) - radius >= own + kNameGap;
    };
    for (std::size_t k = 0; k < plots.size(); ++k)
      if (plots[k].shown && std::find(g.Members.begin(), g.Members.end(), k) == g.Members.end() &&
          !off(plots[k].p.X, plots[k].p.Y, plots[k].style->radius))
        return false;
    for (const Disc &h : helpers)
      if (!off(h.X, h.Y, h.Radius)) return false;
    return true;
  };
  for (const NameGroup &g : NameGroups(plots)) {
    const std::size_t i = g.Members.front();
    const double width = l.WidthOf(g.Text);
    auto take = [&](const ChartPoint &c) {
      const ChartRect r{c.X, c.Y - l.Height, c.X + width, c.Y};
      if (!clear(g, r)) return false;
      at[i] = NamePlace{c, g.Text};
      placed.push_back(r);
      return true;
    };
    bool named = false;
    for (const ChartPoint &c : NameCorners(plots[i], width, l.Height))
      if ((named = take(c))) break;
    if (named || g.Rank.first >= 3) continue;
    for (const ChartPoint &c : NearPlaces(plots[i], width, l.Height))
      if (take(c)) break;
  }
  return at;
}

// The rectangles of the names placed.
std::vector<ChartRect> NameRects(const std::vector<std::optional<NamePlace>> &names,
                                 const NameLayout &l) {
  std::vector<ChartRect> rects;
  for (const std::optional<NamePlace> &n : names)
    if (n) rects.push_back(NameRect(n->At.X, n->At.Y, n->Text, l));
  return rects;
}

}  // namespace chart_detail

// ---- Names ----

double NameLayout::WidthOf(const std::string &name) const {
  return Width ? Width(name) : kModelCharWidth * static_cast<double>(name.size());
}

double NameLayout::SpaceWidth() const { return Width ? Width(" ") : kModelSpaceWidth; }

ChartRect NameRect(double x, double y, const std::string &name, const NameLayout &l) {
  return {x, y - l.Height, x + l.WidthOf(name), y};
}

}  // namespace planner
