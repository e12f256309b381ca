// Inputs of the sailings window as the student types them, and the rows of the lists of points
// as they are laid out, for the core tests.
#pragma once

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "sailings/core/inputs.h"

namespace sailtest {

using numtext::Hemisphere;
using sailings::Sailing;
using sailings::SailingsInputs;

// A position typed as degrees and minutes with its hemisphere.
struct Pos {
  std::string latDeg, latMin, ns, loDeg, loMin, ew;
};

inline void Start(SailingsInputs &in, const Pos &p) {
  in.start.latDeg = p.latDeg;
  in.start.latMin = p.latMin;
  in.start.latSide = p.ns == "S" ? Hemisphere::S : Hemisphere::N;
  in.start.lonDeg = p.loDeg;
  in.start.lonMin = p.loMin;
  in.start.lonSide = p.ew == "E" ? Hemisphere::E : Hemisphere::W;
}

inline void Second(SailingsInputs &in, const Pos &p) {
  in.destination.latDeg = p.latDeg;
  in.destination.latMin = p.latMin;
  in.destination.latSide = p.ns == "S" ? Hemisphere::S : Hemisphere::N;
  in.destination.lonDeg = p.loDeg;
  in.destination.lonMin = p.loMin;
  in.destination.lonSide = p.ew == "E" ? Hemisphere::E : Hemisphere::W;
}

// The rhumb-line functions and the great-circle functions.
inline void CourseAndDistance(SailingsInputs &in) {
  in.rhumbCourseDistance = true, in.rhumbDestination = in.setAndDrift = false;
}
inline void DestinationRhumb(SailingsInputs &in) {
  in.rhumbDestination = true, in.rhumbCourseDistance = in.setAndDrift = false;
}
inline void SetAndDrift(SailingsInputs &in) {
  in.setAndDrift = true, in.rhumbCourseDistance = in.rhumbDestination = false;
}
inline void InitialCourse(SailingsInputs &in) {
  in.sailing = Sailing::GreatCircle;
  in.gcInitialCourse = true;
  in.gcDestination = false;
}
inline void DestinationGC(SailingsInputs &in) {
  in.sailing = Sailing::GreatCircle;
  in.gcInitialCourse = false;
  in.gcDestination = true;
}

// A row of a list of points as the list lays it out, in character columns (one per UTF-8
// character): longitude's degree sign in column 5, latitude's in column 16, course from column
// 30, the distance's decimal point in column 46.
inline std::string Row(const std::string &lo, const std::string &lat, const char *course = nullptr,
                       const char *dist = nullptr) {
  auto cols = [](const std::string &t) {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
  };
  auto degs = [](const std::string &t) { return static_cast<int>(t.find("\u00B0")); };
  std::string r(4 - degs(lo), ' ');
  r += lo;
  r += std::string(15 - degs(lat) - cols(r), ' ');
  r += lat;
  if (course) {
    r += std::string(29 - cols(r), ' ');
    r += course;
    const std::string d = dist;
    r += std::string(45 - static_cast<int>(d.find('.')) - cols(r), ' ');
    r += d;
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// Meridional parts on the WGS72 ellipsoid (minutes of arc of the equator), by the series.
inline double MeridionalPartsWGS72(double latDeg) {
  const double l = latDeg * std::numbers::pi / 180, sl = std::sin(l);
  return 7915.704468 * std::log10(std::tan(std::numbers::pi / 4 + l / 2)) - 23.0133633 * sl -
         0.051353 * std::pow(sl, 3) - 0.000206 * std::pow(sl, 5);
}

// Degrees (not negative) as the results print them: whole degrees, minutes to 0.1'.
inline std::string DegreesMinutes(double degrees) {
  int d = static_cast<int>(degrees);
  double m = std::round((degrees - d) * 600) / 10;
  if (m >= 60) ++d, m = 0;
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%04.1f", m);
  return std::to_string(d) + "\u00B0" + minutes + "'";
}

}  // namespace sailtest
