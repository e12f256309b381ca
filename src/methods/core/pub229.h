// The Pub. 229 method: Tab Hc, d and Tab Z for the whole assumed latitude, LHA and declination,
// to the printed table's tenths; the altitude correction in its tens part (d1) and units and
// tenths part (d2) as the interpolation table gives them, the double second difference and its
// correction, Z interpolated for the declination increment; and its worksheet.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

// The interpolation table's two parts for d (minutes) at an increment (minutes), to 0.1',
// magnitudes.
// The two parts of the altitude correction, arcmin.
struct InterpolationParts {
  // Single-precision step: the tens correction to 0.1 is held as a single.
  float D1Corr = 0;   // for the tens of d
  double D2Corr = 0;  // for the units and tenths of d
};
// Single-precision step: d and the increment arrive as singles; the tens of d are counted from the
// single d / 10.
InterpolationParts Pub229Interpolation(float tabD, float decIncr);

// Angles in degrees, a "Deg"/"Min" pair their whole degrees and minutes (arcmin); d, its
// differences and the corrections in minutes (arcmin).
struct Pub229Values {
  AssumedPosition Asm;  // Asm Lo minutes with the typed tenths
  // Single-precision step: the whole degrees of declination are singles (exact) and the typed
  // increment is rounded to a single.
  float AsmDec = 0;                                  // whole degrees, negative for contrary name
  float DecIncr = 0;                                 // as typed, arcmin to 0.1
  int DecStep = 1;                                   // one degree away from the equator
  double Hc = 0;                                     // tabulated altitude, degrees
  int TabHcDeg = 0;                                  // toward zero
  double TabHcMin = 0;                               // 0.1', signed like Hc
  double HcNext = 0, HcPrev = 0, HcNext2 = 0;        // at the neighbouring declinations, degrees
  int HcNextDeg = 0, HcPrevDeg = 0, HcNext2Deg = 0;  // floor
  double HcNextMin = 0, HcPrevMin = 0, HcNext2Min = 0;
  // Single-precision step: d, the difference of the tabulated altitudes in minutes, is rounded to a
  // single, and so are the differences below and above it; the double-second difference is worked
  // in singles from them.
  float TabD = 0;  // d, arcmin
  int TabDSgn = 0;
  std::string TabDSign;
  InterpolationParts Parts;
  // Single-precision step: the differences below and above d and the double-second difference are
  // singles.
  float DBelow = 0, DAbove = 0, DSD = 0;  // arcmin
  int DSDSgn = 0;
  double DSDCorr = 0;  // 0.1', 0 when left out
  bool DSDOmitted = false;
  // Single-precision step: the total correction to 0.1 is rounded to a single.
  float TotalCorr = 0;  // arcmin
  std::string TotalCorrSign;
  double HcCorr = 0;  // Hc corrected, degrees
  int HcCorrDeg = 0;
  double HcCorrMin = 0;  // 0.1', signed like Hc
  double Intercept = 0;  // Ho's minutes less Hc to 0.1', positive toward
  double Z = 0;          // azimuth angle at the entering arguments, degrees
  // Single-precision step: Tab Z to 0.1 is held as a single.
  float TabZ = 0;               // degrees
  double ZNext = 0, ZDiff = 0;  // degrees
  std::string ZDiffSign;
  // Single-precision step: the correction of Z to 0.1 is a single.
  float ZCorr = 0;     // degrees
  double ZInterp = 0;  // degrees
  double ZN = 0;       // whole degrees
  double Htot = 0;     // = HcCorr, degrees
};

// alwaysDSD: "Always use DSD" ticked.
Pub229Values HO229(const Inputs &in, const DecimalValues &v, bool alwaysDSD);

// Whether the "Always use DSD" box can take the correction out: false when it is needed.
inline bool DSDBoxEnabled(const Pub229Values &p) { return !(p.DSDCorr > 0.25); }

TextBlock Display229(const Inputs &in, const DecimalValues &v, const Pub229Values &p,
                     const APPositions &pos);

}  // namespace methods
