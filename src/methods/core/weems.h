// The Weems line of position book method: A from the meridian angle at the assumed latitude,
// the auxiliary angle K, K~d, B from K~d and Hc from A+B (table B entered at the whole minute,
// or interpolated for the tenths), the true azimuth from the formula and the book's tabular
// azimuth from A(t) + B(d) - B(Hc); and its worksheet.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

struct WeemsValues {
  AssumedPosition Asm;  // LHA = AsmLHA, whole degrees; Asm Lo minutes with the typed tenths
  double MerAngle = 0;  // t, whole degrees 0 to 180
  int MerAngleWhole = 0;
  bool Contrary = false;
  double WeemsR = 0;  // radians
  double WeemsA = 0;
  double WeemsKPrime = 0;
  double WeemsKd = 0;  // signed
  int WeemsKdDeg = 0;
  double WeemsKdMin = 0;
  double WeemsK = 0;
  int WeemsKDeg = 0;
  double WeemsKMin = 0;
  // The body is below the celestial horizon for the assumed position (K~d above 90): nothing
  // below is computed.
  bool BelowHorizon = false;
  double WeemsB = 0, WeemsBNext = 0;
  double WeemsAB = 0;
  double Hc = 0;
  int HcDeg = 0;
  double HcMin = 0;  // whole minutes, or 0.1' when table B is interpolated
  double HcShown = 0;
  double Htot = 0;
  double Intercept = 0;  // minutes, positive toward
  double WeemsZ = 0, WeemsZn = 0;
  int WeemsZnDeg = 0;
  double WeemsZnMin = 0;
  double ZN = 0;  // = WeemsZn
  bool PrimeVertical = false;
  double PVAlt = 0;
  int PVAltDeg = 0;
  double PVAltMin = 0;
  // Single-precision step: the whole table values A(t), B(d) and B(Hc) are held as singles (exact).
  float WeemsAt = 0, WeemsBd = 0, WeemsBHc = 0;
  double WeemsAZ = 0;
  double WeemsTabZ = 0;
  int WeemsTabZDeg = 0;
  double WeemsTabZMin = 0;
};

// interpolateB: "Interpolate Table B (for Hc calc.)" ticked.
WeemsValues Weems(const Inputs &in, const DecimalValues &v, bool interpolateB);

// The message of a body below the celestial horizon.
inline constexpr const char *kWeemsBelowHorizon = "Check input data.";

// The worksheet (not for a body below the horizon).
TextBlock DisplayWeems(const Inputs &in, const DecimalValues &v, const WeemsValues &w,
                       bool interpolateB, const APPositions &pos);

}  // namespace methods
