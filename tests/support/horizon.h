// The tests' reference horizon: the altitude and azimuth of a body's centre seen from the
// geocentre, from its right ascension and declination, by the mean sidereal time of the standard
// formula (no nutation, no refraction, no parallax), worked apart from the almanac.
//
//   const wtest::AltZn h = wtest::Horizon(jd, ra, dec, 40.0, 74.0);  // 40 N, 74 W
#pragma once

#include <cmath>

#include "numtext/angles.h"

namespace wtest {

struct AltZn {
  double alt, zn;  // degrees: altitude, and azimuth 0 to 360 from north through east
};

// jd: the Julian date (UT); ra, dec: radians; lat: degrees, north positive; lonW: degrees, west
// positive.
inline AltZn Horizon(double jd, double ra, double dec, double lat, double lonW) {
  constexpr double kRad = numtext::kPi / 180.0;
  const double gmst = (280.46061837 + 360.98564736629 * (jd - 2451545.0)) * kRad;
  const double H = gmst - lonW * kRad - ra, p = lat * kRad;
  const double alt =
      std::asin(std::sin(p) * std::sin(dec) + std::cos(p) * std::cos(dec) * std::cos(H));
  double zn = std::atan2(-std::cos(dec) * std::sin(H),
                         std::cos(p) * std::sin(dec) - std::sin(p) * std::cos(dec) * std::cos(H)) /
              kRad;
  if (zn < 0) zn += 360.0;
  return {alt / kRad, zn};
}

}  // namespace wtest
