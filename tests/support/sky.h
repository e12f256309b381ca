// The navigational triangle worked exactly, for checking the figures of a reduction, and the
// difference of two directions. Degrees to radians and back: numtext::Rad and numtext::Deg.
#pragma once

#include <cmath>

#include "numtext/angles.h"

namespace wtest {

// The exact altitude `h` and azimuth `zn` (degrees, zn from 0 to 360) of a body at `gha` and
// `dec` seen from `lat`, `lo`: latitude and declination north positive, longitude west positive.
inline void AltAz(double lat, double lo, double gha, double dec, double &h, double &zn) {
  using numtext::Deg;
  using numtext::Rad;
  const double lha = Rad(gha - lo);
  h = Deg(std::asin(std::sin(Rad(lat)) * std::sin(Rad(dec)) +
                    std::cos(Rad(lat)) * std::cos(Rad(dec)) * std::cos(lha)));
  zn = Deg(std::atan2(-std::cos(Rad(dec)) * std::sin(lha),
                      std::sin(Rad(dec)) * std::cos(Rad(lat)) -
                          std::cos(Rad(dec)) * std::sin(Rad(lat)) * std::cos(lha)));
  if (zn < 0) zn += 360;
}

// How far apart two directions are, from 0 to half a turn: `turn` is 360 for degrees, 2 pi for
// radians.
inline double AngleApart(double a, double b, double turn = 360) {
  return std::fabs(std::remainder(a - b, turn));
}

}  // namespace wtest
