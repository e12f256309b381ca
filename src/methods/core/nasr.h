// The Nautical Almanac's concise sight reduction tables (NASR): every tabulated quantity
// computed from its formula and rounded as the table prints it, the auxiliary table's two
// corrections in either edition, and the worksheet.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

enum class AuxTable {
  NA,    // "Pre-1999/post-2004 Almanac ": half of an odd F' or A' rounded down
  VLMR,  // "1999-2004 Almanac": rounded up
};

// The arcs ("Arc") in radians, the other angles in degrees; a "Deg"/"Min" pair is the whole
// degrees and whole minutes (arcmin) of the angle before it; minutes are arc-minutes.
struct NasrValues {
  AssumedPosition Asm;
  double AArc = 0;         // A, radians
  int ADeg = 0, AMin = 0;  // of |A|
  double Z1Arc = 0;        // Z1, radians
  // Single-precision step: Z1 is held as a single, to 0.1.
  float Z1 = 0;     // degrees
  double BArc = 0;  // B, radians
  int BDeg = 0;     // of |B|
  double BMin = 0;
  double BMinutes = 0;  // B in whole minutes, signed
  double DecAbs = 0;    // declination in whole minutes, negative for contrary name
  int DecDeg = 0;       // whole degrees with the carry of DecMinWhole
  int DecMinWhole = 0;
  double FValue = 0;                     // F = B + Dec, degrees
  int FNearest = 0, FDeg = 0, FMin = 0;  // F°: |F| to the nearest degree, with F's sign
  int ANearest = 0;                      // |A| to the nearest degree
  double HArc = 0;                       // H, radians, with F's sign
  int HDeg = 0, HMin = 0;
  double Z2Arc = 0;  // Z2, radians
  // Single-precision step: Z2 to 0.1 and its whole degree are singles.
  float Z2 = 0, Z2Nearest = 0;  // degrees
  double PArc = 0;              // P, radians
  int PNearest = 0;             // P to the nearest degree
  double Corr1 = 0, Corr2 = 0;  // whole minutes, to the signed H
  double ZSum = 0;              // Z1 + Z2, degrees
  // Single-precision step: the azimuth angle to 0.1 is a single.
  float ZAngle = 0;                          // degrees
  double ZN = 0;                             // true azimuth, whole degrees
  double Htot = 0;                           // Hc, degrees
  int NAHcDeg = 0, NAHcMin = 0, HcSign = 0;  // Hc as printed: whole degrees, minutes, sign
  int HoDeg = 0;
  double HoMin = 0;      // whole minutes
  double HoArcmin = 0;   // Ho, arcmin
  double Intercept = 0;  // whole minutes, positive toward
  std::string BSign, Z1Sign, SignStr, FSign, Z2Sign, Corr1Sign, Corr2Sign;
};

NasrValues NASR(const Inputs &in, const DecimalValues &v, AuxTable table);

// The worksheet, with the closing lines of the AP/EP, the DR-LOP distance and the EP.
TextBlock DisplayNASR(const Inputs &in, const NasrValues &n, const APEP &apep, const DRLOP &drlop,
                      const EPOnLOP &ep);

}  // namespace methods
