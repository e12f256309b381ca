// The S-table: a sight reduced at the DR position through the auxiliary angles R and K of
// H.O. 211, every angle entered at the whole minute, every S (log csc) and C (log sec) value to
// 0.001, the azimuth angle to the whole degree; and its worksheet, labelled for the version.
// Where K falls in the forbidden zone (82 to 98 degrees) C(R) is interpolated, from R unrounded,
// and marked. Within kSixHoursBand of a meridian angle of 90, where R nears 90 and a thousandth of
// S(R) moves it by minutes, R comes from the unrounded S(t) + C(d), C(R) is always interpolated,
// and the zone is decided from t and d (tan K = tan d / cos t) rather than from the K found.
//
// Angles in decimal degrees; intercepts in whole minutes of arc, positive toward.
#pragma once

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"
#include "methods/core/table_functions.h"

namespace methods {

// Degrees either side of a meridian angle of 90 where the table is entered by interpolation.
inline constexpr double kSixHoursBand = 5.0;

// Angles in degrees, a "Deg"/"Min" pair their whole degrees and minutes (arcmin); the S and C
// values in the S-table's units, log10 of a cosecant or a secant scaled for its version
// (table_functions.h).
struct STableValues {
  double LHA = 0;  // GHA - Lo by whole turns, degrees, unrounded
  int LHADeg = 0;  // at the whole minute, 60 carried
  double LHAMin = 0;
  double T = 0;   // LHADeg + LHAMin / 60, degrees, folded to 360 - t above 180
  double St = 0;  // S(t): 999.999 at LHA 0 00'
  double D = 0;   // declination magnitude as typed, degrees
  double Cd = 0;  // C(d)
  // Single-precision step: the S and C values below are singles, each to 0.001 held as a single,
  // and their sums and differences S(R), S(K), S(Hc) and S(Z) are rounded to singles; each enters
  // its inverse from the single.
  float Sd = 0, SR = 0;
  double R = 0;  // degrees, unrounded
  int RDeg = 0;
  double RMin = 0;  // whole minutes, not carried
  // Single-precision step: C(R) and the difference S(K) are singles.
  float CR = 0, SK = 0;
  double K = 0;       // degrees; 180 - K for t from 90 to 270
  bool Zone = false;  // K in the forbidden zone: C(R) interpolated, marked "**" on the worksheet
  int KDeg = 0;
  double KMin = 0;  // whole minutes, not carried
  double L = 0;     // DR latitude at the whole minute, degrees, south negative
  double KL = 0;    // K ~ L, degrees
  int KLDeg = 0;
  double KLMin = 0;
  // Single-precision step: C(K~L) and the sum S(Hc) are singles.
  float CKL = 0, SHc = 0;
  double Htot = 0;   // Hc, degrees, signed, unrounded
  int HcDeg = 0;     // toward zero
  double HcMin = 0;  // whole minutes, with the sign of Hc
  // Single-precision step: C(Hc) is a single.
  float CHc = 0;
  double Ho = 0;         // degrees, the typed minutes at the whole minute
  int HoDeg = 0;         // the typed degrees, halves to even
  double HoMin = 0;      // whole minutes (arcmin), may be negative
  double Intercept = 0;  // arcmin, positive toward
  // Single-precision step: S(Z) is a single, to 0.001.
  float SZ = 0;
  double Z = 0;   // azimuth angle, whole degrees
  double ZN = 0;  // true azimuth, whole degrees
};

STableValues STable(const Inputs &in, const DecimalValues &v, STableVersion version);

// The worksheet, with the EP laid off from the DR (EstimatedPosition of L, Lo, ZN, Intercept).
TextBlock DisplaySTable(const Inputs &in, const DecimalValues &v, const STableValues &s,
                        const EPResult &ep, STableVersion version);

}  // namespace methods
