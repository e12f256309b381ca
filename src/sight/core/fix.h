// The least-squares fix of two to twelve lines of position, by the almanac's method of position
// by calculation: the lines are re-reduced by the law of cosines at a moving estimate until
// the estimate moves by no more than 0.01 nautical miles. The sights may be taken from a moving
// vessel: each was reduced at the DR of its own time, all on one track, and the fix is the
// position at the time of the latest, each line carried by the run between its DR and that
// sight's (a running fix).
#pragma once

#include <vector>

namespace sight {

// One sight as the fix reads it. Degrees: latitude and declination north positive, longitude
// west positive.
struct FixSight {
  int ZTh = 0, ZTm = 0, ZTs = 0;  // zone time of the sight, as the fix line prints it
  // When the sight was taken, on one scale for all the sights of a fix (its unit is the caller's;
  // the sight reduction's is hours from the zone midnight that began the earliest sight's day, the
  // LoC fix's the watch time read as the number hhmm). 0 or less: no time.
  double Time = 0;
  double Zn = 0;         // azimuth as saved, whole degrees
  double Intercept = 0;  // Ho - Hc as saved, minutes of arc, positive toward
  double DRLat = 0;      // the DR of the sight's own time, at which it was reduced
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

// How the sights of a fix were taken.
enum class SightsTaken {
  UnderWay,    // each reduced at the DR of its own time, all on one track: a running fix
  AtOnePlace,  // at one place, whatever DRs they were reduced at (sights saved without times)
};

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

  int TimeSight = -1;             // index of the latest sight (the greatest Time, the first of
                                  // equal ones), whose zone time is the fix time; -1 when no
                                  // sight's Time is above 0
  int ZTh = 0, ZTm = 0, ZTs = 0;  // the fix time

  // Index of the sight whose time the fix is at (TimeSight, or the last sight when there is
  // none): the passes start from its DR, every other sight's line is carried by the run from
  // its own DR to this one, and the distance and bearing are measured from it.
  int FromSight = 0;
  double dL = 0;   // fix minus that DR, degrees
  double dLo = 0;  // degrees, west positive, folded into -180..180
  double MeanLat = 0;
  double C = 0;         // course angle, degrees
  double Bearing = 0;   // whole degrees, true, from the DR to the fix (due north is 360)
  double Distance = 0;  // nautical miles to 0.1
};

// The fix from the selected sights, in the order of their boxes, at the time of the latest (the
// last one when none has a time), whose DR is the fix's DR. Each pass re-reduces every sight:
// under way, at the estimate moved by the run from the fix's DR to the sight's own (latitude and
// longitude each moved by the difference of the two DRs, the longitude the short way round), so
// that sights saved from one DR are all reduced at the estimate itself; at one place, at the
// estimate itself. The estimate starts at the fix's DR. A fix is given only when the passes
// settle within passLimit; parallel lines (a normal determinant near zero against its terms), an
// estimate or a carried position at a pole and any value without meaning give CannotEstablish.
FixResult EstablishFix(const std::vector<FixSight> &sights, int passLimit = kFixPassLimit,
                       SightsTaken taken = SightsTaken::UnderWay);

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
