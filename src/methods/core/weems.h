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

// Angles in degrees; a "Deg"/"Min" pair is the whole degrees and the minutes (arcmin) of the
// angle before it. The table values A and B (and A(t), B(d), B(Hc), A(Z)) are 100000 log10 of a
// cosecant or secant, as the book prints them.
struct WeemsValues {
  AssumedPosition Asm;     // LHA = AsmLHA, whole degrees; Asm Lo minutes with the typed tenths
  double MerAngle = 0;     // t, degrees, whole 0 to 180
  int MerAngleWhole = 0;   // t, whole degrees, as printed
  bool Contrary = false;   // declination and latitude of contrary names
  double WeemsR = 0;       // the auxiliary arc R, radians
  double WeemsA = 0;       // A of R, table units (to 0.1 below t = 21 degrees)
  double WeemsKPrime = 0;  // K', degrees, to 0.1'
  double WeemsKd = 0;      // K~d, degrees, signed
  int WeemsKdDeg = 0;      // parts of |K~d|
  double WeemsKdMin = 0;
  double WeemsK = 0;  // K, degrees
  int WeemsKDeg = 0;  // parts of |K|
  double WeemsKMin = 0;
  // The body is below the celestial horizon for the assumed position (K~d above 90): nothing
  // below is computed.
  bool BelowHorizon = false;
  double WeemsB = 0, WeemsBNext = 0;  // B of K~d and of its neighbouring minute, table units
  double WeemsAB = 0;                 // A + B, table units
  double Hc = 0;                      // degrees
  int HcDeg = 0;
  double HcMin = 0;      // whole minutes, or 0.1' when table B is interpolated
  double HcShown = 0;    // HcDeg + HcMin / 60, degrees
  double Htot = 0;       // = Hc, degrees
  double Intercept = 0;  // minutes, positive toward
  double WeemsZ = 0;     // azimuth angle, degrees
  double WeemsZn = 0;    // true azimuth, degrees to 0.1
  int WeemsZnDeg = 0;    // parts of WeemsZn, whole minutes
  double WeemsZnMin = 0;
  double ZN = 0;               // = WeemsZn, degrees
  bool PrimeVertical = false;  // the body crosses the prime vertical (same names, d below L)
  double PVAlt = 0;            // its altitude there, degrees
  int PVAltDeg = 0;
  double PVAltMin = 0;
  // Single-precision step: the whole table values A(t), B(d) and B(Hc) are held as singles (exact).
  float WeemsAt = 0, WeemsBd = 0, WeemsBHc = 0;  // table units
  double WeemsAZ = 0;                            // A(Z) = A(t) + B(d) - B(Hc), table units
  double WeemsTabZ = 0;                          // the book's azimuth angle, degrees to 0.1
  int WeemsTabZDeg = 0;                          // parts of it, whole minutes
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
