// The vertex of the stretch of great circle between two positions, found by vectors: the point of
// the circle nearest a pole is that pole less its component along the circle's axis.
#include "sailings/core/stretch_vertex.h"

#include <cmath>
#include <optional>

#include "numtext/angles.h"

namespace sailings::detail {

namespace {

using numtext::Deg;
using numtext::Rad;

// A position as a unit vector (longitudes west positive throughout).
struct Vec {
  double x, y, z;
};
Vec UnitVector(double lat, double lon) {
  const double p = Rad(lat), l = Rad(lon);
  return {std::cos(p) * std::cos(l), std::cos(p) * std::sin(l), std::sin(p)};
}
Vec Cross(const Vec &a, const Vec &b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec &a, const Vec &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

std::optional<CircleVertex> StretchVertex(double lat1, double lon1, double lat2, double lon2,
                                          int side) {
  const Vec a = UnitVector(lat1, lon1), b = UnitVector(lat2, lon2);
  const Vec n = Cross(a, b);
  const double nn = Dot(n, n);
  if (nn == 0) return std::nullopt;  // the same point or its antipode: no one circle
  const Vec pole = {0, 0, side < 0 ? -1.0 : 1.0};
  const double k = Dot(pole, n) / nn;
  const Vec v = {pole.x - k * n.x, pole.y - k * n.y, pole.z - k * n.z};
  const double vv = Dot(v, v);
  if (vv == 0) return std::nullopt;  // the equator: every point is as high
  CircleVertex c;
  const double horizontal = std::hypot(v.x, v.y);
  c.lat = Deg(std::atan2(v.z, horizontal));
  c.lon = horizontal == 0 ? lon1 : Deg(std::atan2(v.y, v.x));
  // Between the ends when it lies ahead of the start and behind the destination, turning about
  // the circle's axis the way the route sails.
  c.between = Dot(Cross(a, v), n) > 0 && Dot(Cross(v, b), n) > 0;
  return c;
}

}  // namespace sailings::detail
