// The signed decimal working values that every method starts from, and the estimated position
// of the methods that reduce at the DR position.
//
// Angles in decimal degrees; latitudes and declinations south negative; longitudes west
// positive, east negative.
#pragma once

#include <string>

#include "methods/core/inputs.h"
#include "numtext/deg_min.h"

namespace methods {

// x brought into 0 <= x < 360 by whole turns.
double Turns(double x);

// A longitude laid off from a position, or a difference of longitude, taken the short way into
// -180..180 by whole turns.
double FoldLongitude(double lo);

// The split of an angle into whole degrees and minutes (numtext/deg_min.h).
using numtext::DegMin;
using numtext::SetParts;

// What DecimalDegrees leaves.
struct DecimalValues {
  double GHA = 0;        // degrees as typed, 0 up to 719 59.9', not reduced
  double DecAbs = 0;     // declination as typed, degrees, never negative
  double Dec = 0;        // signed: south negative
  int DecDeg = 0;        // whole degrees of DecAbs (carry at 0.1')
  double DecMin = 0;     // minutes (arcmin) of DecAbs, unrounded
  double HoDegrees = 0;  // Ho, degrees + minutes/60 (negative minutes lower it)
  double HoArcmin = 0;   // HoDegrees x 60, arcmin
  int HoDeg = 0;         // whole degrees of Ho, toward zero
  double HoMin = 0;      // minutes (arcmin) of Ho, signed like Ho, unrounded
  double L = 0;          // DR latitude, degrees to five decimals, south negative
  double Lo = 0;         // DR longitude, degrees, west positive, unrounded
  double LHA = 0;        // GHA - Lo, degrees to five decimals, 0 <= LHA < 360
  int LHADeg = 0;        // whole degrees of LHA
  double LHAMin = 0;     // minutes (arcmin) of LHA rounded to 0.1
};

// The typed inputs as signed decimal values and the LHA. Checks nothing: the boxes refused
// out-of-range values, and an empty box reads 0.
DecimalValues DecimalDegrees(const Inputs &in);

// The declination parts of v from its magnitude decAbs (as the caller has rounded it): DecAbs,
// Dec signed by `name`, DecDeg and DecMin.
void SetDeclination(DecimalValues &v, double decAbs, Hemisphere name);

// The LHA parts of v from GHA - Lo (as the caller has rounded it): LHA by whole turns, LHADeg
// and LHAMin to 0.1' with 60.0' carried.
void SetLHA(DecimalValues &v, double ghaLessLo);

// Whether a position could be laid off.
enum class EPStatus {
  Computed,
  AtPole,      // the starting latitude is at a pole: no longitude to move along
  BeyondPole,  // the run would reach or pass a pole
};

// Text printed in place of a position that was not computed.
const char *NotComputedText(EPStatus s);

// The estimated position: the DR moved by the intercept along Zn (Mercator sailing).
struct EPResult {
  EPStatus Status = EPStatus::Computed;
  double DLat = 0;    // degrees
  double MercQ = 0;   // departure factor, a pure number
  double MercLn = 0;  // ln of the ratio of the Mercator functions, radians (0 when not needed)
  // Single-precision step: the difference of longitude, west positive, degrees: a single, from
  // the single it was first worked to in radians.
  float DLo = 0;
  double EPL = 0;    // degrees, south negative
  double EPLo = 0;   // degrees, west positive, -180..180
  DegMin EPLParts;   // of |EPL|, minutes unrounded
  DegMin EPLoParts;  // of |EPLo|, minutes unrounded
};

// L, Lo: DR position; ZN: azimuth, degrees; intercept: nautical miles, positive toward.
EPResult EstimatedPosition(double L, double Lo, double ZN, double intercept);

// A latitude (named "N"/"S") or a longitude ("W"/"E") of a laid-off position as the worksheets
// print it: whole degrees, the degree sign, minutes "00.0", "'" and the name by the sign of x
// (" " at 0).
std::string CoordinateText(const DegMin &p, double x, const char *plus, const char *minus);

// A laid-off position on one worksheet line: "<what> L <latitude><gap><what> Lo <longitude>",
// or "<what> " and why it was not computed.
std::string PositionText(const char *what, EPStatus status, const DegMin &latParts, double lat,
                         const DegMin &loParts, double lo, const char *gap);

// The EP in that form ("EP L ...").
std::string EPText(const EPResult &ep, const char *gap);

}  // namespace methods
