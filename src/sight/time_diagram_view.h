// Drawing the time diagram of a reduced sight on the sight reduction window's surface, in the
// diagram's own scale: one unit a twip, the origin at the pole, y upward.
#pragma once

#include <QString>

#include <vector>

#include "platform/page/surface.h"
#include "sight/core/time_diagram.h"

namespace sight {

// Sets the diagram's scale and draws the equator circle, its five-degree and hour ticks and the
// rays of the diagram, each labelled ray followed by its label where `labels` (in the order of
// the labelled rays) puts it. The scale stays in force afterwards (the equation of time draws
// in it).
void DrawTimeDiagram(platform::Surface &surface, const TimeDiagram &diagram,
                     const std::vector<TimeDiagramLabel> &labels);

// One ray from the pole to the circle at `angleDeg` (counter-clockwise from +x), in the present
// draw style.
void DrawRay(platform::Surface &surface, double angleDeg);

// A label printed with its top-left corner where it was placed.
void PrintLabel(platform::Surface &surface, const TimeDiagramLabel &label);

}  // namespace sight
