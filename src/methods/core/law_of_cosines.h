// The law of cosines method: Hc and the azimuth angle Z from the DR position, the azimuth Zn
// and the intercept, optionally with the decimal values rounded as the course's manuals do;
// and its worksheet.
#pragma once

#include <string>

#include "methods/core/decimal_degrees.h"
#include "methods/core/inputs.h"
#include "methods/core/sheet.h"
#include "numtext/fault.h"

namespace methods {

enum class LocPrecision {
  Full,     // "Full"
  Rounded,  // "Rounded to five decimal places": Dec, L and LHA to 0.00001 deg, Hc to 0.0001 deg
};

// What the window shows when a sight has no azimuth.
inline constexpr const char *kNoAzimuthMessage =
    "Azimuth is undefined at a DR latitude or Hc of 90\u00BA.";

// Thrown when the sight has no azimuth by the formula: a DR latitude of 90 degrees or an Hc of
// 90 00.0' (the divisor cos Hc cos L is zero).
struct NoAzimuth : numtext::ComputationFault {
  NoAzimuth() : numtext::ComputationFault(kNoAzimuthMessage) {}
};

struct LocValues {
  // Read again from the boxes with the method's own rounding. Here DecAbs is signed by the
  // course's convention: negative when declination and latitude have contrary names.
  DecimalValues V;
  std::string SignStr = "+";  // "+" same name, "-" contrary
  double Hc = 0;              // degrees (to 0.0001 under Rounded)
  double Htot = 0;            // = Hc, degrees, for the meridian projection
  int HcDeg = 0;              // worksheet form: toward zero, minutes of the magnitude
  double HcMin = 0;           // magnitude, arcmin to 0.1
  double Z = 0;               // azimuth angle, degrees to 0.1
  double ZN = 0;              // true azimuth, whole degrees, 0..359
  double Intercept = 0;       // nautical miles to 0.1, positive toward
};

LocValues LawOfCosines(const Inputs &in, LocPrecision precision);

// The worksheet, with the EP laid off from the DR (EstimatedPosition of L, Lo, ZN, Intercept).
TextBlock DisplayLOC(const Inputs &in, const LocValues &v, const EPResult &ep);

}  // namespace methods
