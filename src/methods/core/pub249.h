// The Pub. 249 method: the sight reduced as with the air tables (Tab Hc and d for the whole
// assumed latitude, LHA and declination, the d correction for the declination increment, Tab Z),
// every tabulated value computed and rounded as the printed table is; and its worksheet.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

// Angles in degrees, a "Deg"/"Min" pair their whole degrees and minutes (arcmin); d and its
// correction in minutes (arcmin).
struct Pub249Values {
  AssumedPosition Asm;  // Asm Lo minutes with the typed tenths
  // Single-precision step: the whole degrees of declination and the whole minutes of increment are
  // singles (exact).
  float AsmDec = 0;   // whole degrees, negative for contrary name
  float DecIncr = 0;  // whole minutes, 0 to 60
  int DecStep = 1;    // toward the next tabulated declination (away from the equator)
  double Hc = 0;      // exact altitude at the entering arguments, degrees
  int TabHcSign = 0, TabHcDeg = 0;
  double TabHcMin = 0;  // whole minutes, signed like Hc (60 possible: printed as the next degree)
  double HcNext = 0;    // at the next tabulated declination, degrees
  int HcNextDeg = 0;    // floor
  double HcNextMin = 0;
  // Single-precision step: d is rounded to a single, then to the whole minute from the single.
  float TabD = 0;  // whole minutes, signed
  std::string TabDSign;
  // Single-precision step: the correction is the single product increment x d / 60, worked wholly
  // in single precision, then taken to the whole minute.
  float DCorr = 0;  // whole minutes, signed like d
  std::string DCorrSign;
  double HcCorr = 0;  // Hc = Tab Hc + d corr., degrees
  int HcCorrSign = 0, HcCorrDeg = 0;
  double HcCorrMin = 0;
  double Intercept = 0;  // whole minutes, positive toward
  double Z = 0;          // Tab Z, whole degrees
  double ZN = 0;         // whole degrees (a body due north, west of the meridian: 360)
  double Htot = 0;       // = HcCorr, degrees
};

// v from DecimalDegrees.
Pub249Values HO249(const Inputs &in, const DecimalValues &v);

// The worksheet, ending with the AP/EP, the DR-LOP distance and the EP.
TextBlock Display249(const Inputs &in, const DecimalValues &v, const Pub249Values &p,
                     const APPositions &pos);

}  // namespace methods
