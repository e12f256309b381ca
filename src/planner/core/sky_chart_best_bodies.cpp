// The best-bodies aid's lines on the circle charts.
#include <cmath>

#include "numtext/angles.h"
#include "planner/core/sky_chart.h"
#include "planner/core/sky_chart_detail.h"

namespace planner {

// Draws nothing for Off. Otherwise every line runs from the origin to a radius of 2400, with
// angles in radians. Each chosen aid has solid main lines, and some or all of them have styled
// flanking lines beside them.
void AppendBestBodyLines(SkyChart &c, BestAid aid, float twoBodyAngle, float threeBodyAngle) {
  // Single-precision step: the angles arrive as singles and the offsets are added in double;
  // each end 2400 (cos, sin) is rounded to a single before it is drawn.
  auto line = [&c](double angle, ChartStyle style) {
    // For example, angle 0 ends at (2400, 0) and kPi / 2 ends near (0, 2400).
    const float x = static_cast<float>(2400.0 * std::cos(angle));
    const float y = static_cast<float>(2400.0 * std::sin(angle));
    chart_detail::AddLine(c, ChartElement::BestLine, 0, 0, x, y, style, kRed);
  };
  const double a = twoBodyAngle, b = threeBodyAngle;
  switch (aid) {
    case BestAid::Off: return;
    // Solid lines at a and a quarter turn on. Each has flanks at ±kPi / 8 (22.5°): dashed beside
    // a, dash-dot beside the quarter turn.
    case BestAid::Two:
      line(a, ChartStyle::Solid);
      line(a + numtext::kPi / 2, ChartStyle::Solid);
      line(a - numtext::kPi / 8, ChartStyle::Dash);
      line(a + numtext::kPi / 8, ChartStyle::Dash);
      line(a + numtext::kPi / 2 - numtext::kPi / 8, ChartStyle::DashDot);
      line(a + numtext::kPi / 2 + numtext::kPi / 8, ChartStyle::DashDot);
      return;
    case BestAid::ThreeBoat:
      line(b, ChartStyle::Solid);
      line(b + 2 * numtext::kPi / 3, ChartStyle::Solid);
      line(b + 4 * numtext::kPi / 3, ChartStyle::Solid);
      line(b - numtext::kPi / 12, ChartStyle::Dash);
      line(b + numtext::kPi / 12, ChartStyle::Dash);
      line(b + 2 * numtext::kPi / 3 - numtext::kPi / 12, ChartStyle::DashDot);
      line(b + 2 * numtext::kPi / 3 + numtext::kPi / 12, ChartStyle::DashDot);
      line(b + 4 * numtext::kPi / 3 - numtext::kPi / 12, ChartStyle::DashDotDot);
      line(b + 4 * numtext::kPi / 3 + numtext::kPi / 12, ChartStyle::DashDotDot);
      return;
    // Solid lines at b+120°, b+180° and b+240°. Only the 120° and 240° lines get a dashed flank,
    // each on the side away from 180°: at b+105° and b+255°.
    case BestAid::ThreeBeach:
      line(b + 2 * numtext::kPi / 3, ChartStyle::Solid);
      line(b + 4 * numtext::kPi / 3, ChartStyle::Solid);
      line(b + numtext::kPi, ChartStyle::Solid);
      line(b + 2 * numtext::kPi / 3 - numtext::kPi / 12, ChartStyle::Dash);
      line(b + 4 * numtext::kPi / 3 + numtext::kPi / 12, ChartStyle::Dash);
      return;
  }
}

}  // namespace planner
