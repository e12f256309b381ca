// The H.O. 208 method: the navigational triangle split by the perpendicular from the assumed
// zenith to the body's hour circle; b, A, C and Z' from the meridian angle and the assumed
// latitude, B, D and Z'' from d+b, Hc from d+b and R to 0.1', Z from Z' and Z''; A+B and C+D
// as the tables give them (B and A of 100000 log10, C and D of 1000 log10 with the
// characteristic of a negative logarithm raised by 10); and its worksheet.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

// The refusals (the sign after 0 and 180 is the ordinal indicator, not the degree sign).
inline constexpr const char *kHO208LHARefused =
    "For H.O. 208, LHA (GHA - LoW, GHA + LoE) to nearest whole degree cannot be 0\u00BA or "
    "180\u00BA.";
inline constexpr const char *kHO208DBRefused = "For H.O. 208, d+b cannot be 0\u00BA.";

// Angles in degrees; a "Deg"/"Min" pair is the whole degrees and the minutes (arcmin, to 0.1')
// of the magnitude of the angle before it. The table values A, B and A+B are in units of
// 100000 log10, C, D and C+D in units of 1000 log10 (see above).
struct HO208Values {
  // The message of a refused sight; empty when the sight was reduced.
  std::string Refusal;
  AssumedPosition Asm;  // LHA unrounded; AsmL 1E-10 for an assumed latitude of 0
  double MerAngle = 0;  // t, degrees, whole 1 to 179
  // The latitude's name as the method uses it: the declination's at an assumed latitude of 0.
  Hemisphere LatName = Hemisphere::N;
  double H208d = 0;  // declination magnitude, degrees, negative for contrary name after B
  double H208b = 0;  // b, degrees, at 0.1'
  int H208bDeg = 0;
  double H208bMin = 0;
  Hemisphere H208bName = Hemisphere::N, H208ZPrimeName = Hemisphere::N;
  double H208R = 0;  // the perpendicular R, radians
  // Single-precision step: the whole table values A and C are held as singles (exact: they stay far
  // below 2^24).
  float H208A = 0, H208C = 0;  // table units
  double H208ZPrime = 0;       // Z', degrees to 0.1
  // Single-precision step: d~b in degrees is held as a single, first as computed, then at the whole
  // minute, and its sine is taken from the single.
  float H208DB = 0;  // degrees
  int H208DBDeg = 0;
  double H208DBMin = 0;
  Hemisphere H208DBName = Hemisphere::N;
  // Single-precision step: the whole table values B and D and their sums are singles (exact).
  float H208B = 0, H208AB = 0, H208D = 0, H208CD = 0;  // table units
  double H208ZSecond = 0;                              // Z'', degrees to 0.1
  Hemisphere H208ZName = Hemisphere::N;
  double Hc = 0;  // degrees, to 0.1', negative below the celestial horizon
  int HcDeg = 0;
  double HcMin = 0;      // of the magnitude
  double Htot = 0;       // = Hc, degrees
  double Z = 0;          // azimuth angle, degrees to 0.1
  double ZN = 0;         // true azimuth, degrees to 0.1
  double Intercept = 0;  // minutes (arcmin), positive toward
};

HO208Values HO208(const Inputs &in, const DecimalValues &v);

TextBlock Display208(const Inputs &in, const DecimalValues &v, const HO208Values &h,
                     const APPositions &pos);

}  // namespace methods
