// The star catalogue of the almanac: 58 entries indexed by body number, 0 Polaris and
// 1..57 the navigational stars in the Nautical Almanac's numbering (nearly, not strictly,
// in order of right ascension: body 39 lies a little east of body 40). Never re-sorted.
#pragma once

#include <array>

namespace almanac {

struct StarEntry {
  const char *Name;    // as the body lists show it
  double StarRA2000;   // right ascension of the mean place at J2000.0, hours
  double StarDec2000;  // declination of the mean place at J2000.0, degrees, south negative
  double StarPMRA;     // proper motion in right ascension, seconds of time per Julian century
  double StarPMDec;    // proper motion in declination, arcseconds per Julian century
};

extern const std::array<StarEntry, 58> StarCatalogue;

}  // namespace almanac
