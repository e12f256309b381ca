// Inputs of the sailings window as the student types them, for the core tests.
#pragma once

#include <string>

#include "sailings/core/sailings.h"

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

}  // namespace sailtest
