// Drawing the time diagram of a reduced sight on the sight reduction window's surface, in the
// diagram's own scale: one unit a twip, the origin at the pole, y upward.
#pragma once

#include <QString>

#include "platform/surface.h"
#include "sight/core/time_diagram.h"

namespace sight {

// Sets the diagram's scale and draws the equator circle, its five-degree and hour ticks and the
// rays of the diagram. The scale stays in force afterwards (the equation of time draws in it).
void DrawTimeDiagram(platform::Surface &surface, const TimeDiagram &diagram);

// One ray from the pole to the circle at `angleDeg` (counter-clockwise from +x), in the present
// draw style; with a label, the label printed beyond its end (at radius 850, raised by 100) and
// the draw style set back to solid.
void DrawRay(platform::Surface &surface, double angleDeg, const QString &label);

}  // namespace sight
