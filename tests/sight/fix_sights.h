// Sights for the fix tests, saved as the sight reduction window saves them, observed at one place
// (altitudes and azimuths exact) and reduced at a DR near it. No window is needed: the tests of
// the LoC fix window use them too.
#pragma once

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "sight/core/saved_sights.h"
#include "support/sky.h"

#include <cmath>
#include <string>

namespace fixture {

// A star observed at 40°00.0'N 70°00.0'W (Ho exact) and saved as reduced at the DR
// 40°10.0'N 70°15.0'W: intercept to 0.1', azimuth to the whole degree.
inline sight::SavedSight ObservedFromDR(const std::string &body, double gha, double dec, int h,
                                        int m, int s) {
  const double drLat = 40 + 10.0 / 60, drLo = 70 + 15.0 / 60;
  double ho, z, hc, zn;
  wtest::AltAz(40, 70, gha, dec, ho, z);
  wtest::AltAz(drLat, drLo, gha, dec, hc, zn);
  sight::SavedSight x;
  x.ZTh = h;
  x.ZTm = m;
  x.ZTs = s;
  const double a = (ho - hc) * 60;
  x.Intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  x.InterceptSide = x.Intercept > 0 ? "T" : (x.Intercept < 0 ? "A" : " ");
  x.Zn = std::floor(zn + 0.5);
  x.BodyName = body;
  x.DRLat = drLat;
  x.DRLatDegText = "40";
  x.DRLatMinText = "10";
  x.DRLatName = numtext::Hemisphere::N;
  x.DRLo = drLo;
  x.DRLoDegText = "70";
  x.DRLoMinText = "15";
  x.DRLoName = numtext::Hemisphere::W;
  x.GHA = gha;
  x.Dec = dec;  // same name as the north latitude when north
  x.HoDegrees = ho;
  return x;
}

// The three stars of the worked fix: west, east and south-east of the observer.
inline sight::SavedSight Star(int i, const std::string &name = {}) {
  switch (i % 3) {
    case 0: return ObservedFromDR(name.empty() ? "Arcturus" : name, 100, 20, 19, 40, 10);
    case 1: return ObservedFromDR(name.empty() ? "Vega" : name, 10, 35, 19, 42, 30);
    default: return ObservedFromDR(name.empty() ? "Antares" : name, 60, -10, 19, 41, 5);
  }
}

}  // namespace fixture
