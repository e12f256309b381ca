// The parts of the star finder's charts that the chart files share: the draw-list builders, the
// bodies as a chart plots them, and the placing of their names (sky_chart_names.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planner/core/sky_chart.h"

namespace planner::chart_detail {

// ---- Draw list builders (sky_chart.cpp) ----

// An item of a kind and element at (x, y); the rest as the kind needs.
ChartItem Item(ChartItem::Kind kind, ChartElement e, double x, double y);
void AddLine(SkyChart &c, ChartElement e, double x1, double y1, double x2, double y2,
             ChartStyle style, std::uint32_t colour = kChartForeColour);
void AddCircle(SkyChart &c, ChartElement e, double x, double y, double radius, ChartStyle style,
               std::uint32_t colour, std::optional<std::uint32_t> fill = {});
void AddText(SkyChart &c, double x, double y, const std::string &text);

struct ClassStyle {
  BodyClass cls;
  double radius;
  double nameDx;  // from the centre to a name beside the disc
};
inline const ClassStyle kClasses[3] = {{BodyClass::First, 60, 60 + kNameDiscGap},
                                       {BodyClass::Second, 40, 40 + kNameDiscGap},
                                       {BodyClass::Third, 20, 20 + kNameDiscGap}};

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

// ---- Names (sky_chart_names.cpp) ----

bool Inside(const ChartRect &r, const ChartRect &area);
// The distance from (x, y) to the nearest point of a rectangle (0 inside it).
double DistanceTo(const ChartRect &r, double x, double y);
// The distance from (x, y) to the farthest corner of a rectangle.
double FarthestFrom(const ChartRect &r, double x, double y);

// A name placed: its top-left corner and its text.
struct NamePlace {
  ChartPoint At;
  std::string Text;
};

// The place of each drawn body's name (none where no place is clear, nor for a body named with
// the one before it), indexed as the bodies are drawn.
std::vector<std::optional<NamePlace>> PlaceNames(const std::vector<Plot> &plots,
                                                 const std::vector<Disc> &helpers,
                                                 const NameLayout &l, const FrameTest &frame);

// The rectangles of the names placed.
std::vector<ChartRect> NameRects(const std::vector<std::optional<NamePlace>> &names,
                                 const NameLayout &l);

}  // namespace planner::chart_detail
