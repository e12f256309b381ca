// Sadler's technique for a sight in the forbidden zone of H.O. 211: Hc as the sum of two arcs,
// h1 with sin h1 = sin d sin L and h2 with sin h2 = cos d cos t cos L sec((h1 + Ho) / 2), every
// sine, cosecant and secant taken through the H.O. 211 A and B values of the chosen version;
// the azimuth angle from A(Z) = B(d) + A(t) - B(Hc); and the worksheet.
//
// Angles in decimal degrees; intercepts in minutes of arc, positive toward.
#pragma once

#include <string>

#include "methods/core/decimal_degrees.h"
#include "methods/core/ho211.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"
#include "methods/core/table_functions.h"

namespace methods {

// The message of a sine of h2 above 1: the typed Ho is far from the altitude of the sight.
inline constexpr const char *kCheckInputData = "Check input data.";

// Angles in degrees, a DegMin their whole degrees and minutes (arcmin); the table values in
// H.O. 211's units, 100000 log10 of a cosecant or a secant (table_functions.h).
struct SadlerValues {
  std::string Refusal;      // not empty: the message shown; the technique stopped there
  bool RerunHO211 = false;  // the meridian angle rounds to 90: reduce by H.O. 211 instead
  double L = 0;             // the DR latitude of DecimalDegrees; 1e-15 in place of 0
  double LHA = 0;           // degrees
  double T = 0;             // unrounded meridian angle
  DegMin TEntry;
  double DecMin = 0;  // declination minutes (arcmin) of DecimalDegrees
  double D = 0;       // declination magnitude
  // Single-precision step: the table values are singles, as the table functions give them, and the
  // sum A(h1) is rounded to a single and then to 0.1 from it.
  float Bt = 0, At = 0, Ad = 0, Bd = 0, AL = 0, BL = 0, SumA = 0;
  double H1 = 0;    // signed, unrounded
  DegMin H1Parts;   // of |h1|, rounded
  double H1Ho = 0;  // h1 + Ho, signed
  int H1HoDeg = 0;  // of the magnitude; minutes unrounded
  double H1HoMin = 0;
  double Half = 0;  // (h1 + Ho) / 2, signed
  DegMin HalfParts;
  // Single-precision step: B((h1 + Ho) / 2) is a single and A(h2), the sum of singles, is rounded
  // to a single.
  float BHalf = 0, Ah2 = 0;
  double H2 = 0;     // signed, unrounded
  int H2Deg = 0;     // floor of h2 (below zero for a negative h2)
  double H2Min = 0;  // rounded, so that H2Deg + H2Min / 60 enters Hc
  double Hc = 0;     // signed, at the rounded arcs
  DegMin HcParts;    // of |Hc|
  // Single-precision step: B(Hc) is a single.
  float BHc = 0;
  double HoDegrees = 0;  // typed Ho, unrounded
  int HoDeg = 0;
  double HoMin = 0;      // arcmin, rounded per version, may be negative
  double Intercept = 0;  // arcmin, positive toward
  // Single-precision step: A(Z) is a single, to 0.1.
  float AZ = 0;
  double Z = 0;  // azimuth angle
  DegMin ZParts;
  double ZN = 0;    // true azimuth
  double Htot = 0;  // = Hc, for the meridian projection
};

// K: the auxiliary angle the last H.O. 211 reduction left (0..180).
SadlerValues Sadler(const Inputs &in, const DecimalValues &v, HO211Version version, double K);

// The worksheet, with the EP laid off from the DR (EstimatedPosition of L, Lo, ZN, Intercept).
TextBlock DisplaySadler(const Inputs &in, const SadlerValues &s, const EPResult &ep,
                        HO211Version version);

}  // namespace methods
