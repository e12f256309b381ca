// The vertex of the stretch of great circle between two positions (stretch_vertex.cpp), by which
// the great circle's vertex and the composite sailing's crossings of the limit are told.
#pragma once

#include <optional>

namespace sailings::detail {

// The vertex of a great circle on one side of the equator: its latitude and longitude (degrees,
// south and east negative), and whether it lies on the stretch between two positions.
struct CircleVertex {
  double lat = 0, lon = 0;
  bool between = false;
};
// The vertex on the side `side` (+1 north, -1 south) of the great circle through (lat1, lon1) and
// (lat2, lon2) (degrees), and whether the stretch sailed from the first to the second passes it
// (a stretch shorter than half the circle passes at most one vertex). None for two positions that
// fix no one circle (the same point or antipodes) and for the equator. At a pole the vertex takes
// the first position's longitude.
std::optional<CircleVertex> StretchVertex(double lat1, double lon1, double lat2, double lon2,
                                          int side);

}  // namespace sailings::detail
