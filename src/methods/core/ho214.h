// H.O. 214, the tables of computed altitude and azimuth: the table entered at a whole-degree
// assumed latitude and assumed LHA and at one of the book's declination columns; the tabulated
// altitude, its rates per minute of declination, of meridian angle and of latitude, and the
// azimuth angle computed and rounded as the book prints them; the corrections formed the way
// its multiplication tables give them; and the worksheet of each of the three solutions.
//
// Angles in decimal degrees; latitudes and declinations south negative; longitudes west
// positive; corrections and intercepts in minutes of arc, the intercept positive toward.
#pragma once

#include <string>

#include "methods/core/assumed_position.h"
#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"

namespace methods {

// The solutions: the corrections applied and where the line of position is plotted from.
enum class HO214Solution {
  D,    // declination only: from the assumed latitude and longitude
  DT,   // declination and meridian angle: from the assumed latitude and the DR longitude
  DTL,  // all three: from the DR position
};

// The book's declination column for a declination magnitude: half degrees to 29.5, then the 36
// columns above it (30, 32, 34, ..., 69.5, 74.5).
double DeclinationColumn(double absDec);

// Angles in degrees, a "Deg"/"Min" pair their whole degrees and minutes (arcmin); the
// differences and corrections in minutes (arcmin); the rates in minutes of altitude per minute
// of declination, of meridian angle or of latitude (pure numbers).
struct Ho214Values {
  double LHA = 0;              // GHA - Lo by whole turns, degrees, unrounded
  double MerAngle = 0;         // H.A. of the assumed LHA, degrees, whole 0..180
  double AsmLHA = 0;           // degrees, whole 0..359
  int GHADeg = 0, GHAMin = 0;  // the GHA boxes, whole degrees and minutes, halves to even
  double AsmLo = 0;            // degrees, west positive, within +-180 (180 on the DR's side)
  int AsmLoDeg = 0;
  // Single-precision step: the minutes of the AP's longitude are a single.
  float AsmLoMin = 0;  // the typed GHA minutes, or 60 less them east
  int AsmLoSide = 0;   // the printed figure's name: 1 west, -1 east, 0 for 0°00.0'
  double AsmL = 0;     // degrees, whole, south negative
  // Single-precision step: the declination column is held as a single (exact, whole or half
  // degrees).
  float TabDec = 0;  // the column, negative for contrary names
  int TabDecDeg = 0;
  // Single-precision step: the column's minutes are a single (exact).
  float TabDecMin = 0;  // 0 or 30
  double DecAbs = 0;    // declination magnitude, degrees, negative for contrary names
  // Single-precision step: the three differences are singles: the declination difference rounded to
  // 0.1 from a single, the hour angle difference rounded to a single, the latitude difference
  // rounded to 0.1 and held as a single.
  float DecDiff = 0;  // minutes, to 0.1
  float LHADiff = 0;  // minutes, the short way across 0/360
  float LDiff = 0;    // minutes, to 0.1
  double Hs = 0;      // tabulated altitude, degrees, unrounded
  int HsDeg = 0;      // toward zero
  double HsMin = 0;   // to 0.1, with the sign of Hs
  // The altitudes (degrees) a minute either side of the column, at the declination itself, at
  // the next hour angle and at the LHA itself.
  double HPlus = 0, HMinus = 0, Hd = 0, Ht = 0, Hl = 0;
  // Single-precision step: the altitude change for a degree of declination is rounded to a single,
  // then to 0.01 from the single.
  float DeltaD = 0;   // to 0.01
  double DeltaT = 0;  // to 0.01; 0 in the declination-only solution
  double CosZn = 0;   // the latitude rate |cos Zn| (all-three solution), a pure number
  // Single-precision step: the declination correction to 0.1 is a single.
  float DCorr = 0;   // arcmin
  double TCorr = 0;  // arcmin
  // Single-precision step: the latitude correction is rounded to a single, then to 0.1 from the
  // single.
  float LCorr = 0;  // arcmin
  // Single-precision step: the total correction, the sum of the three in double, is rounded to a
  // single.
  float TotalCorr = 0;  // arcmin
  std::string DSign = "+", TSign = "+", LSign = "+", TotalSign = "+";
  // Single-precision step: the azimuth angle to 0.1 is a single, and Zn is worked from it.
  float Z = 0;       // azimuth angle, degrees to 0.1
  double ZN = 0;     // true azimuth, whole degrees
  double Htot = 0;   // Hc, degrees, unrounded
  int HcDeg = 0;     // toward zero
  double HcMin = 0;  // to 0.1, with the sign of Hc
  int HoDeg = 0;
  double HoMin = 0;
  double Intercept = 0;  // arcmin, positive toward
};

Ho214Values HO214(const Inputs &in, const DecimalValues &v, HO214Solution solution);

// The positions a solution ends with.
struct Ho214Positions {
  APEP ApEp;  // declination-only and two-correction solutions
  DRLOP DrLop;
  EPOnLOP EpOnLop;
  EPResult Ep;  // all-three solution: from the DR position
};
Ho214Positions HO214Positions(const DecimalValues &v, const Ho214Values &h, HO214Solution solution);

TextBlock Display214(const Inputs &in, const DecimalValues &v, const Ho214Values &h,
                     const Ho214Positions &p, HO214Solution solution);

}  // namespace methods
