// Sights for the fix tests, saved as the sight reduction window saves them, observed at one place
// (altitudes and azimuths exact) and reduced at a DR near it. No window is needed: the tests of
// the LoC fix window use them too.
#pragma once

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "sight/core/saved_sights.h"
#include "support/sky.h"

#include <cmath>
#include <cstdio>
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

// A ship under way: at 40°00.0'N 70°00.0'W at 19-40-00 zone time, steaming 060° at 15 knots.
// Its position `hours` after that time (before it when negative), by dead reckoning on the mean
// latitude; degrees, north and west positive.
inline void ShipUnderWay(double hours, double &lat, double &lo) {
  const double run = 15 * hours, course = numtext::Rad(60);
  lat = 40 + run * std::cos(course) / 60;
  lo = 70 - run * std::sin(course) / 60 / std::cos(numtext::Rad((40 + lat) / 2));
}

// A star observed from that ship at zone time hh:mm (19-40 at the latest; its GHA, in degrees,
// is the one at 19-40, and moves on at the sidereal rate), Ho exact where the ship was then, and
// reduced at the DR of that time, which the student kept 10.0' north and 15.0' west of the
// ship's true position all along: the intercept to 0.1', Zn to the whole degree.
struct SightUnderWay {
  int h = 0, m = 0;      // zone time of the sight
  double drLat = 0;      // the DR of its time, degrees, north positive
  double drLo = 0;       // degrees, west positive
  double gha = 0;        // degrees
  double dec = 0;        // degrees, north positive
  double ho = 0;         // degrees, exact at the ship's position
  double intercept = 0;  // minutes, toward positive, to 0.1
  double zn = 0;         // whole degrees
};

inline SightUnderWay ObservedUnderWay(double gha1940, double dec, int h, int m) {
  const double hours = (h * 60 + m - (19 * 60 + 40)) / 60.0;
  double lat, lo;
  ShipUnderWay(hours, lat, lo);
  SightUnderWay x;
  x.h = h;
  x.m = m;
  x.drLat = lat + 10.0 / 60;
  x.drLo = lo + 15.0 / 60;
  x.gha = gha1940 + 15.0410686 * hours;
  x.dec = dec;
  double z, hc;
  wtest::AltAz(lat, lo, x.gha, dec, x.ho, z);
  wtest::AltAz(x.drLat, x.drLo, x.gha, dec, hc, x.zn);
  const double a = (x.ho - hc) * 60;
  x.intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  x.zn = std::floor(x.zn + 0.5);
  return x;
}

// The round of the three stars of the worked fix, twenty minutes apart, taken under way.
inline SightUnderWay StarUnderWay(int i) {
  switch (i % 3) {
    case 0: return ObservedUnderWay(100, 20, 19, 0);
    case 1: return ObservedUnderWay(10, 35, 19, 20);
    default: return ObservedUnderWay(60, -10, 19, 40);
  }
}

// Degrees and minutes to 0.1' of an angle, as the student types them.
inline void TypedAngle(double x, std::string &deg, std::string &min) {
  const double tenths = std::floor(std::fabs(x) * 600 + 0.5);
  deg = std::to_string(static_cast<int>(tenths / 600));
  const double m = (tenths - 600 * std::floor(tenths / 600)) / 10;
  char text[8];
  std::snprintf(text, sizeof text, "%.1f", m);
  min = text;
}

// The sight saved as the sight reduction window saves it.
inline sight::SavedSight Saved(const SightUnderWay &x, const std::string &body) {
  sight::SavedSight s;
  s.ZTh = x.h;
  s.ZTm = x.m;
  s.Intercept = x.intercept;
  s.InterceptSide = x.intercept > 0 ? "T" : (x.intercept < 0 ? "A" : " ");
  s.Zn = x.zn;
  s.BodyName = body;
  s.DRLat = x.drLat;
  TypedAngle(x.drLat, s.DRLatDegText, s.DRLatMinText);
  s.DRLo = x.drLo;
  TypedAngle(x.drLo, s.DRLoDegText, s.DRLoMinText);
  s.GHA = x.gha;
  s.Dec = x.dec;  // same name as the north latitude when north
  s.HoDegrees = x.ho;
  return s;
}

}  // namespace fixture
