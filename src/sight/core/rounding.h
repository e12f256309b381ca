// Roundings the sight reduction applies to its own intermediate figures, as a student
// rounds them on the form (Int is the floor, as in the course's calculator arithmetic).
#pragma once

#include <cmath>

namespace sight {

// pi as 4 arctan 1, the value every angle conversion of the reduction uses.
inline double Pi() { return 4.0 * std::atan(1.0); }

inline double Rad(double deg) { return deg * Pi() / 180.0; }
inline double Deg(double rad) { return rad * 180.0 / Pi(); }

// Sign as -1, 0 or +1.
inline double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Half up to 0.1: Int(10 x + 0.5) / 10.
inline double RoundTenth(double x) { return std::floor(x * 10.0 + 0.5) / 10.0; }

// Half away from zero to 0.1: sign(x) Int(10 |x| + 0.5) / 10.
inline double RoundTenthAway(double x) {
  return Sgn(x) * std::floor(std::fabs(x) * 10.0 + 0.5) / 10.0;
}

// An angle split for the form: whole degrees and minutes to 0.1'.
struct DegMin {
  double Deg = 0;
  double Min = 0;
};

// Whole degrees floored (Int) and minutes rounded half up to 0.1'; 60.0' carried.
// For angles that are never negative (hour angles, |declination|, |latitude|).
inline DegMin SplitFloor(double deg) {
  DegMin r;
  r.Deg = std::floor(deg);
  r.Min = RoundTenth((deg - r.Deg) * 60.0);
  if (r.Min >= 60.0) {
    r.Min = 0.0;
    r.Deg += 1.0;
  }
  return r;
}

// Whole degrees truncated toward zero and minutes (same sign) rounded half up to 0.1';
// +60.0' carries into one more degree, -60.0' into one degree less.
inline DegMin SplitTrunc(double deg) {
  DegMin r;
  r.Deg = std::trunc(deg) + 0.0;  // no negative zero
  r.Min = RoundTenth((deg - r.Deg) * 60.0);
  if (r.Min >= 60.0) {
    r.Min = 0.0;
    r.Deg += 1.0;
  } else if (r.Min <= -60.0) {
    r.Min = 0.0;
    r.Deg -= 1.0;
  }
  return r;
}

}  // namespace sight
