#include "sight/time_diagram_view.h"

#include <cmath>

#include "numtext/angles.h"
#include "platform/system/strings.h"

namespace sight {

namespace {

using numtext::kPi;
using numtext::Rad;

// Ticks between two radii at every `steps`-th part of the turn. Single-precision step: the full
// turn and the step are singles and the angle is summed in single precision, so its rounding
// accumulates tick by tick and decides whether a tick is drawn at the full turn.
void Ticks(platform::Surface &s, int steps, double inner, double outer) {
  const float full = static_cast<float>(2.0 * kPi);
  const float step = static_cast<float>(2.0 * kPi / steps);
  for (float a = 0; a <= full; a += step) {
    const double c = std::cos(static_cast<double>(a)), n = std::sin(static_cast<double>(a));
    s.Line(inner * c, inner * n, outer * c, outer * n);
  }
}

}  // namespace

void DrawRay(platform::Surface &s, double angleDeg) {
  const double c = std::cos(Rad(angleDeg)), n = std::sin(Rad(angleDeg));
  s.Line(0, 0, kDiagramRadius * c, kDiagramRadius * n);
}

void PrintLabel(platform::Surface &s, const TimeDiagramLabel &label) {
  s.SetCurrent(label.X, label.Y);
  s.Print({platform::Q(label.Text)});
}

void DrawTimeDiagram(platform::Surface &s, const TimeDiagram &diagram,
                     const std::vector<TimeDiagramLabel> &labels) {
  s.Scale(kDiagramLeft, kDiagramTop, kDiagramRight, kDiagramBottom);
  s.SetDrawStyle(platform::DrawStyle::Solid);
  s.Circle(0, 0, kDiagramRadius);
  Ticks(s, 72, 650, kDiagramRadius);  // every 5 degrees
  Ticks(s, 24, 600, 650);             // every hour
  std::size_t next = 0;
  for (const DiagramRay &ray : diagram.Rays) {
    s.SetDrawStyle(ray.Dotted ? platform::DrawStyle::Dot : platform::DrawStyle::Solid);
    DrawRay(s, ray.AngleDeg);
    if (ray.Label.empty() || next >= labels.size()) continue;
    s.SetDrawStyle(platform::DrawStyle::Solid);
    PrintLabel(s, labels[next++]);
  }
  s.SetDrawStyle(platform::DrawStyle::Solid);
}

}  // namespace sight
