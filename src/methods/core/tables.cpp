/*
 * Provides the spherical-triangle helpers of the table methods. It covers 100000-scaled log
 * cosecant and log secant, the computed altitude and azimuth angle, the conversion of an azimuth
 * angle to a true azimuth, and the swap of a hemisphere name.
 */
#include "methods/core/tables.h"

#include <cmath>

#include "methods/core/decimal_degrees.h"
#include "methods/core/numbers.h"
#include "numtext/numtext.h"

namespace methods {

double LogCosecant(double x) { return 100000.0 * std::log10(1.0 / std::fabs(std::sin(Rad(x)))); }

double LogSecant(double x) { return 100000.0 * std::log10(1.0 / std::fabs(std::cos(Rad(x)))); }

double TableAltitude(double lat, double dec, double lha) {
  // Only the latitude's magnitude is used.
  const double phi = std::fabs(lat) * kRadPerDeg;
  const double s = std::cos(phi) * std::cos(dec * kRadPerDeg) * std::cos(lha * kRadPerDeg) +
                   std::sin(dec * kRadPerDeg) * std::sin(phi);
  return ArcSin(UnitBounded(s)) / kRadPerDeg;
}

double TableAzimuthAngle(double lat, double dec, double hc) {
  const double phi = std::fabs(lat) * kRadPerDeg;
  const double c = (std::sin(dec * kRadPerDeg) - std::sin(hc * kRadPerDeg) * std::sin(phi)) /
                   (std::cos(hc * kRadPerDeg) * std::cos(phi));
  return ArcCosDegrees(c);
}

double TrueAzimuth(double z, double lha, numtext::Hemisphere latName) {
  // In the south, LHA 200 and Z 40 give 140 and LHA 100 gives 220; in the north, LHA 100 and Z 60
  // give 300.
  if (latName == numtext::Hemisphere::S) return lha > 180.0 ? 180.0 - z : 180.0 + z;
  return lha > 180.0 ? z : 360.0 - z;
}

numtext::Hemisphere OtherName(numtext::Hemisphere name) {
  return name == numtext::Hemisphere::S ? numtext::Hemisphere::N : numtext::Hemisphere::S;
}

}  // namespace methods
