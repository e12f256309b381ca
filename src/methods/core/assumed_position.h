// The assumed position of the methods that enter their tables with whole degrees, and the three
// positions these methods end with: the AP/EP (the intercept laid off from the AP along Zn), the
// DR-LOP distance (from the DR position to the line of position) and the EP (the point of the
// line of position nearest the DR position); with the worksheets' three closing lines.
//
// Angles in decimal degrees; latitudes south negative; longitudes west positive, east negative.
#pragma once

#include <string>

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

struct AssumedPosition {
  double LHA = 0;       // GHA - Lo, degrees, unrounded (Weems: whole degrees), 0 <= LHA < 360
  double AsmLHA = 0;    // degrees, whole 0..359
  int GHADegWhole = 0;  // the GHA boxes in whole degrees and whole minutes (arcmin)
  int GHAMinWhole = 0;
  double GHARounded = 0;  // GHADegWhole + GHAMinWhole / 60, degrees
  double AsmLo = 0;       // GHA in whole minutes less AsmLHA, degrees, west positive, within +-180
  int AsmLoDeg = 0;       // the printed figure: its degrees and minutes (arcmin), and
  // Single-precision step: the minutes of the AP's longitude are held as a single (the typed tenths
  // rounded to it).
  float AsmLoMin = 0;  // whole minutes (typed tenths in AssumedPositionTyped)
  int AsmLoSide = 0;   // its name: 1 west, -1 east, 0 for a figure that prints as 0
  double AsmL = 0;     // degrees, whole, halves toward north (H.O. 208: 1E-10 for 0)
};

// The LHA (degrees, 0 <= lha < 360) to the whole degree, halves up, taken in whole thousandths
// of a minute: GHA and longitude are typed to at most three decimals of a minute (four
// characters), so GHA - Lo is a whole number of thousandths, and an LHA of exactly 180 30.0'
// goes to 181 and 179 30.0' to 180, where the difference worked in degrees can land a hair below
// or above the half. 0..360.
double AsmLHAOfTypedMinutes(double lha);

// The assumed-position step in the form NASR uses (v from DecimalDegrees).
AssumedPosition AssumedPositionStep(const Inputs &in, const DecimalValues &v);

// The step of the methods whose worksheets keep the typed tenths in the Asm Lo minutes: the
// printed longitude is the typed GHA less the Asm LHA within +-180 degrees, AsmLoMin the GHA
// minutes as typed (west) or 60 less them (east) and AsmLoDeg the degrees that go with them
// (the typed GHA less a west, or plus an east, Asm Lo is the whole Asm LHA). AsmLo itself is
// NASR's, from the GHA in whole minutes.
enum class AssumedRules {
  Tables,  // Pub. 249 and Pub. 229
  Weems,   // the LHA rounded to whole degrees first and kept so (LHA = AsmLHA)
  HO208,   // the GHA minutes rounded half to even; an assumed latitude of 0 held as 1E-10
};
AssumedPosition AssumedPositionTyped(const Inputs &in, const DecimalValues &v, AssumedRules rules);
// The same with the Asm LHA given (0..360): H.O. 208 takes it by AsmLHAOfTypedMinutes.
AssumedPosition AssumedPositionTyped(const Inputs &in, const DecimalValues &v, AssumedRules rules,
                                     double asmLHA);

// The AP/EP: the AP (asmL, asmLo) moved by the intercept along ZN (Mercator sailing).
struct APEP {
  EPStatus Status = EPStatus::Computed;
  double DLat = 0;    // degrees
  double MercQ = 0;   // departure factor, a pure number
  double MercLn = 0;  // meridional difference, radians (0 when not needed)
  // Single-precision step: the difference of longitude, west positive, degrees: a single, from
  // the single it was first worked to in radians.
  float DLo = 0;
  double APEPL = 0, APEPLo = 0;    // degrees, south negative, west positive
  DegMin APEPLParts, APEPLoParts;  // of their magnitudes, minutes unrounded
};
APEP APEPNASR(double asmL, double asmLo, double ZN, double intercept);

// The DR-LOP distance (single precision, arc-minutes). Positive: the line of position lies away
// from the body as seen from the DR position; negative: toward it.
struct DRLOP {
  // Single-precision step: every figure of the DR-LOP distance is a single: the DR-AP difference of
  // latitude and departure, their parts along the azimuth, Hc at the DR and the distance, each
  // rounded to a single as it is formed; the distance is then rounded to 0.1 from the single.
  float DRAPDLat = 0, DRAPDep = 0, DRAPLatPart = 0, DRAPDepPart = 0;
  float HcAtDR = 0;         // Hc at the DR position
  float DRLOPDistance = 0;  // to 0.1
};
// L, Lo: DR; asmL, asmLo: AP; Htot: Hc at the AP, degrees; hoDeg, hoMin: Ho as the method left it.
DRLOP KPLOPNASR(double L, double Lo, double asmL, double asmLo, double ZN, double Htot, int hoDeg,
                double hoMin);

// The EP: the DR moved across the DR-LOP distance, against the azimuth when it is positive.
struct EPOnLOP {
  EPStatus Status = EPStatus::Computed;
  double EPL = 0, EPLo = 0;    // degrees, south negative, west positive
  DegMin EPLParts, EPLoParts;  // of their magnitudes, minutes unrounded
};
// Single-precision step: the distance arrives as the single it was rounded to.
EPOnLOP EPNASR(double L, double Lo, double ZN, float drLopDistance);

// The three routines in the order a method command runs them, from the DR of v and the method's
// AP, Zn, intercept and Hc (Ho as v holds it).
struct APPositions {
  APEP Apep;
  DRLOP Drlop;
  EPOnLOP Ep;
};
APPositions RunAPRoutines(const DecimalValues &v, double asmL, double asmLo, double ZN,
                          double intercept, double Htot);

// The texts of the AP/EP line ("AP/EP L ..   AP/EP Lo ..") and of the EP line ("   EP L ..
// EP Lo .."), or what was not computed.
std::string APEPText(const APEP &apep);
std::string EPText(const EPOnLOP &ep);

// The GHA as typed on a worksheet line: its degrees ("##0") ending in column c - 2 (as AtWidth
// places them), the degree sign, its minutes "00.0" and "'".
void TypedGHA(Sheet &w, int c, const Inputs &in);

// "Asm Lo (-)" for a west, "Asm Lo (+)" for an east assumed longitude, then the longitude: its
// degrees placed as TypedGHA's, its minutes with the typed tenths, its name.
void AsmLoLine(Sheet &w, int c, const AssumedPosition &a);

// The three closing lines of the worksheets of the assumed-position methods.
void ClosingLines(Sheet &w, const APEP &apep, const DRLOP &drlop, const EPOnLOP &ep);

}  // namespace methods
