// The time diagram of a reduced sight: the plane of the celestial equator seen from the pole,
// with the observer's meridian (M up, m down), Greenwich (G, g), Aries for a star, the body and
// the mean or apparent Sun, each placed by its hour angle.
#pragma once

#include <string>
#include <vector>

#include "almanac/records.h"

namespace sight {

// The diagram's user scale: top-left and bottom-right corners, in units of one twip with the
// origin at the pole and y upward.
inline constexpr double kDiagramLeft = -4805, kDiagramTop = 4510;
inline constexpr double kDiagramRight = 5305, kDiagramBottom = -4010;
inline constexpr double kDiagramRadius = 700;       // the equator circle and every ray
inline constexpr double kDiagramLabelRadius = 850;  // where a label is printed, then raised
inline constexpr double kDiagramLabelRaise = 100;   //   by this much

// One line from the pole to the circle, at an angle counter-clockwise from +x in degrees.
struct DiagramRay {
  double AngleDeg = 0;
  bool Dotted = false;
  std::string Label;  // empty for the observer's meridian, whose M and m are fixed labels
};

struct TimeDiagram {
  std::vector<DiagramRay> Rays;  // in drawing order
};

// The rays for the sight the records hold. For a body other than the Sun the mean Sun is
// placed from the Sun's mean elements and the hour angles at the sight's instant, which this
// recomputes in the records (T, the Sun's elements, UTHours, the hour angles of Aries, and for
// a star its total GHA and LHA), as later readers of the records see them.
TimeDiagram DisplayTimeDiagram(almanac::AlmanacInstant &inst, almanac::EarthAngles &earth,
                               almanac::ApparentPlace &place, almanac::HourlyValues &hours,
                               const almanac::AltCorrections &alt);

}  // namespace sight
