// Latitude by the altitude of Polaris, the way the almanac's Pole Star tables give it:
// Latitude = Ho - 1 degree + a0 + a1 + a2, each a-value computed from the star's mean and
// apparent places and rounded to 0.1' as the tables print it.
#pragma once

namespace sight {

// Highest Ho (minutes of arc, 68°59.9') for which the Pole Star tables give a latitude.
inline constexpr double kPolarisHoLimit = 4139.9;

// What the corrections read. Angles in degrees.
struct PolarisInput {
  double PolSHAMean = 0;   // mean SHA of Polaris over the year's twelve monthly epochs
  double PolDecMean = 0;   // mean declination over the same epochs
  double GHAAries = 0;     // GHA of Aries at the sight, 0..360
  double SHA = 0;          // apparent SHA of Polaris at the sight
  double Dec = 0;          // apparent declination of Polaris at the sight
  double DRLo = 0;         // DR longitude, west positive
  double Lat = 0;          // DR latitude, south negative
  bool DRLatTyped = true;  // either DR latitude box holds text (a single 0 counts)
  double Ho = 0;           // minutes of arc; the approximate latitude when no DR latitude is typed
};

struct PolarisCorrections {
  double PolLHAAries = 0;     // LHA of Aries, 0..360
  double PolLHAAriesDeg = 0;  // its whole degrees, 0..359 (0 after a carry of 359°59.97')
  double PolLHAAriesMin = 0;  // its minutes to 0.1'
  double PolTableLat = 0;     // latitude column of the table used for a1, degrees
  double PolA0Deg = 0;        // a0: degrees (0 or 1) and minutes to 0.1'
  double PolA0Min = 0;
  double PolA1 = 0;       // a1, minutes to 0.1'
  double PolA2 = 0;       // a2, minutes to 0.1'
  double PolCorrDeg = 0;  // a0 + a1 + a2: degrees (0 or 1) and minutes
  double PolCorrMin = 0;
  double PolarisCorr = 0;  // a0 + a1 + a2 - 60', the total correction to Ho, minutes
};

// The latitude column of the printed table for an approximate latitude (degrees): the first
// band whose bound exceeds it; 69 degrees and above give the latitude itself.
double PolarisTableLatitude(double phi0);

PolarisCorrections PolarisCorrection(const PolarisInput &in);

// The total of a0, a1 and a2 (each to 0.1') into PolCorrDeg, PolCorrMin and PolarisCorr, added
// as whole tenths of a minute: 600 tenths or more make 1 degree.
void PolarisTotal(PolarisCorrections &c);

struct PolarisLatitudeResult {
  double PolarisLat = 0;      // degrees, south negative
  double PolarisLatDeg = 0;   // truncated toward zero
  double PolarisLatMin = 0;   // minutes to 0.1' (same sign), 60.0' carried
  char PolarisLatName = 'N';  // 'N', 'S', or ' ' for exactly 0
  double PolLDiff = 0;        // |PolarisLat - Lat|, degrees
  double PolLDiffDeg = 0;
  double PolLDiffMin = 0;
};

// The latitude from Ho as written (whole degrees and minutes to 0.1') and the total
// correction; Lat is the DR latitude for the difference.
PolarisLatitudeResult PolarisLatitude(double hoDeg, double hoMin, double polarisCorr, double lat);

}  // namespace sight
