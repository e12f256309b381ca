// The least-squares fix of two to twelve lines of position, by the almanac's method of position
// by calculation: the lines are re-reduced by the law of cosines at a moving estimate until
// the estimate moves by no more than 0.01 nautical miles.
#pragma once

#include <vector>

namespace sight {

// One sight as the fix reads it. Degrees: latitude and declination north positive, longitude
// west positive.
struct FixSight {
  int ZTh = 0, ZTm = 0, ZTs = 0;  // zone time of the sight
  double Zn = 0;                  // azimuth as saved, whole degrees
  double Intercept = 0;           // Ho - Hc as saved, minutes of arc, positive toward
  double DRLat = 0;
  double DRLo = 0;
  double GHA = 0;  // total GHA of the body
  double Dec = 0;
  double HoDegrees = 0;  // observed altitude
};

enum class FixStatus {
  Fixed,
  TooFewSights,     // fewer than two sights
  CannotEstablish,  // parallel lines, no settling within the pass limit, or no value
};

inline constexpr int kFixPassLimit = 50;

struct FixResult {
  FixStatus Status = FixStatus::CannotEstablish;
  int Passes = 0;  // passes made

  double L = 0;       // fix latitude, degrees, north positive
  double Lo = 0;      // fix longitude, degrees, west positive, -180..180
  double LatDeg = 0;  // |L| whole degrees and minutes to 0.1', 60.0' carried
  double LatMin = 0;
  char LatName = ' ';  // 'N', 'S' or ' '
  double LoDeg = 0;
  double LoMin = 0;
  char LoName = ' ';  // 'W', 'E' or ' '

  int TimeSight = -1;             // index of the latest sight, whose zone time is the fix time;
                                  // -1 when every sight is at 00-00-00
  int ZTh = 0, ZTm = 0, ZTs = 0;  // the fix time

  int FromSight = 0;  // index of the sight whose DR the distance and bearing start from
  double dL = 0;      // fix minus that DR, degrees
  double dLo = 0;     // degrees, west positive, folded into -180..180
  double MeanLat = 0;
  double C = 0;         // course angle, degrees
  double Bearing = 0;   // whole degrees, true, from the DR to the fix (due north is 360)
  double Distance = 0;  // nautical miles to 0.1
};

// The fix from the selected sights, in the order of their boxes. The estimate starts at the
// DR of the last one. A fix is given only when the passes settle within passLimit; parallel
// lines (a normal determinant near zero against its terms), an estimate at a pole and any
// value without meaning give CannotEstablish.
FixResult EstablishFix(const std::vector<FixSight> &sights, int passLimit = kFixPassLimit);

// Distance and bearing of a position from a DR, by the mean latitude, as the fix line gives
// them. Fills dL, dLo, MeanLat, C, Bearing and Distance of r.
void DistanceAndBearing(double drLat, double drLo, double lat, double lo, FixResult &r);

// One line of position re-reduced at the estimate (lat, lo): the altitude difference Hc - Ho
// in minutes of arc and the azimuth Zn in degrees (unrounded, 0..360).
struct LineOfPosition {
  double p = 0;
  double Zn = 0;
};
LineOfPosition RecomputeLOP(const FixSight &s, double lat, double lo);

}  // namespace sight
