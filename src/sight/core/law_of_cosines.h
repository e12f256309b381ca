// The navigational triangle by the law of cosines: computed altitude Hc, azimuth angle Z,
// true azimuth Zn and the intercept; then the estimated position along Zn (Mercator sailing).
#pragma once

#include "almanac/body_codes.h"

namespace sight {

// Name of the DR latitude as chosen in its hemisphere list ("N " or "S ").
enum class LatName { North, South };

// What the law of cosines reads. Angles in degrees.
struct LocInput {
  double LHA = 0;                      // local hour angle, 0..360, full precision
  double TotDE = 0;                    // total declination, south negative (only its sign is used)
  double TotDEDeg = 0;                 // |TotDE| whole degrees, as on the form
  double TotDEMin = 0;                 // |TotDE| minutes to 0.1', as on the form
  double Lat = 0;                      // DR latitude, south negative
  LatName LatChosen = LatName::North;  // name of the latitude as chosen (decides on the equator)
  double HoDeg = 0;                    // Ho whole degrees, truncated toward zero
  double HoMin = 0;                    // Ho minutes to 0.1' (same sign as Ho)
  int BodyNumber = almanac::sight_body::kSunLowerLimb;  // the sight's body code
  bool PolarisFullReduction = false;  // the Polaris list shows "Full reduction of Polaris sight"
};

// What it leaves. Angles in degrees; the intercept in minutes of arc (nautical miles).
struct LocResult {
  double LoCDec = 0;     // declination as rounded for the form, + same name as the latitude
  double Hc = 0;         // computed altitude, full precision
  double HcDeg = 0;      // Hc whole degrees truncated toward zero (sign of Hc)
  double HcMin = 0;      // Hc minutes to 0.1' (sign of Hc)
  double Intercept = 0;  // Ho - Hc from the written altitudes, to 0.1; positive toward
  double Z = 0;          // azimuth angle 0..180, unrounded
  double ZN = 0;         // true azimuth 0..359: whole degrees, unrounded for Polaris latitude
};

// Hc, Z, Zn and the intercept. Never fails: the arc functions are kept in their domains.
LocResult LawOfCosines(const LocInput &in);

// Why an estimated position was not computed.
enum class EPStatus {
  Computed,
  DRAtPole,    // DR latitude of 90 degrees: no meridional parts, no longitude
  BeyondPole,  // the move along Zn would reach or pass the pole
};

struct EPInput {
  double Intercept = 0;              // nautical miles, positive toward
  double ZN = 0;                     // true azimuth, degrees
  double Lat = 0;                    // DR latitude, degrees, south negative
  double DRLo = 0;                   // DR longitude, degrees, west positive
  bool PolarisListLatitude = false;  // the Polaris list shows "Latitude by altitude of Polaris"
};

struct EPResult {
  EPStatus Status = EPStatus::Computed;
  double Intercept = 0;  // the intercept used (rounded to 0.1 once more)
  double ZN = 0;         // the azimuth used: whole degrees unless the Polaris list is on latitude
  double EPLat = 0;      // degrees, south negative
  double EPLo = 0;       // degrees, west positive, -180..180
  double EPLatDeg = 0;   // whole degrees of |EPLat|
  double EPLatMin = 0;   // minutes of |EPLat|, unrounded (0 when they would show 60.0)
  double EPLoDeg = 0;
  double EPLoMin = 0;
};

// The DR moved by the intercept along Zn. When the DR is at a pole or the move would reach or
// pass it, Status says so and the position fields stay 0.
EPResult EstimatedPosition(const EPInput &in);

}  // namespace sight
