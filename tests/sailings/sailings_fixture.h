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
  in.txtL1Deg = p.latDeg;
  in.txtL1Min = p.latMin;
  in.cboL1 = p.ns == "S" ? Hemisphere::S : Hemisphere::N;
  in.txtLo1Deg = p.loDeg;
  in.txtLo1Min = p.loMin;
  in.cboLo1 = p.ew == "E" ? Hemisphere::E : Hemisphere::W;
}

inline void Second(SailingsInputs &in, const Pos &p) {
  in.txtL2Deg = p.latDeg;
  in.txtL2Min = p.latMin;
  in.cboL2 = p.ns == "S" ? Hemisphere::S : Hemisphere::N;
  in.txtLo2Deg = p.loDeg;
  in.txtLo2Min = p.loMin;
  in.cboLo2 = p.ew == "E" ? Hemisphere::E : Hemisphere::W;
}

// The rhumb-line functions and the great-circle functions.
inline void CourseAndDistance(SailingsInputs &in) {
  in.optCD = true, in.optL2Lo2 = in.optSD = false;
}
inline void DestinationRhumb(SailingsInputs &in) {
  in.optL2Lo2 = true, in.optCD = in.optSD = false;
}
inline void SetAndDrift(SailingsInputs &in) { in.optSD = true, in.optCD = in.optL2Lo2 = false; }
inline void InitialCourse(SailingsInputs &in) {
  in.sailing = Sailing::GreatCircle;
  in.optICD = true;
  in.optL2Lo2GC = false;
}
inline void DestinationGC(SailingsInputs &in) {
  in.sailing = Sailing::GreatCircle;
  in.optICD = false;
  in.optL2Lo2GC = true;
}

}  // namespace sailtest
