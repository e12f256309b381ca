#include "methods/core/tables.h"

#include <cmath>

#include "methods/core/decimal_degrees.h"
#include "methods/core/numbers.h"
#include "numtext/numtext.h"

namespace methods {

double ArcSine(double s) {
  if (std::fabs(s) >= 1.0) return numtext::Sgn(s) * (kPi / 2.0);
  return std::atan(s / std::sqrt(1.0 - s * s));
}

double ArcCosDegrees(double c) {
  if (c >= 1.0) return 0.0;
  if (c <= -1.0) return 180.0;
  return std::atan(-c / std::sqrt(1.0 - c * c)) * 180.0 / kPi + 90.0;
}

double LogCosecant(double x) {
  return 100000.0 * std::log10(1.0 / std::fabs(std::sin(x * kPi / 180.0)));
}

double LogSecant(double x) {
  return 100000.0 * std::log10(1.0 / std::fabs(std::cos(x * kPi / 180.0)));
}

double TableAltitude(double lat, double dec, double lha) {
  const double r = kPi / 180.0;
  const double phi = std::fabs(lat) * r;
  const double s =
      std::cos(phi) * std::cos(dec * r) * std::cos(lha * r) + std::sin(dec * r) * std::sin(phi);
  return ArcSine(s) / r;
}

double TableAzimuthAngle(double lat, double dec, double hc) {
  const double r = kPi / 180.0;
  const double phi = std::fabs(lat) * r;
  const double c =
      (std::sin(dec * r) - std::sin(hc * r) * std::sin(phi)) / (std::cos(hc * r) * std::cos(phi));
  return ArcCosDegrees(c);
}

double TrueAzimuth(double z, double lha, numtext::Hemisphere latName) {
  if (latName == numtext::Hemisphere::S) return lha > 180.0 ? 180.0 - z : 180.0 + z;
  return lha > 180.0 ? z : 360.0 - z;
}

numtext::Hemisphere OtherName(numtext::Hemisphere name) {
  return name == numtext::Hemisphere::S ? numtext::Hemisphere::N : numtext::Hemisphere::S;
}

}  // namespace methods
