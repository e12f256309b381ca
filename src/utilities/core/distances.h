// Distances of coastal navigation: the distance of the natural horizon, the geographical range
// of visibility, and the distance off an object from a vertical sextant angle measured between
// the waterline and the top of the object, between the waterline and the sea horizon beyond
// it, or between the sea horizon and the top of an object beyond the horizon (Bowditch 2002,
// Tables 12, 13, 16, 17 and 15). The vertical angle is reduced with its own simplified
// altitude correction: index correction, and dip for the last arrangement only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "almanac/altitude_correction.h"
#include "almanac/dip.h"

#include "utilities/core/column_line.h"

namespace utilities {

enum class DistanceMethod {
  Horizon,          // distance of the natural horizon (Table 12)
  GeographicRange,  // geographical range of visibility (Table 13)
  WaterlineTop,     // waterline at the object to top of object (Table 16)
  WaterlineSea,     // waterline at the object to the sea horizon beyond it (Table 17)
  SeaHorizonTop,    // sea horizon to the top of an object beyond it (Table 15)
};

// The inputs as the window's boxes and lists hold them.
struct DistanceInputs {
  DistanceMethod Method = DistanceMethod::Horizon;
  std::string HEText;                                      // height of eye
  almanac::HeightUnit HEUnit = almanac::HeightUnit::Feet;  // feet, inches, metres or centimetres
  std::string HOText;                                      // height of object
  almanac::HeightUnit HOUnit = almanac::HeightUnit::Feet;  // feet or metres
  bool DMS = false;  // hs and IE typed as degrees, minutes and seconds
  std::string HsDegText, HsMinText, HsSecText;
  std::string IEDegText, IEMinText, IESecText;
  almanac::IndexErrorSide IESide = almanac::IndexErrorSide::OnTheArc;
};

// Both heights in feet, and the height of eye the dip is taken for.
struct Heights {
  // Single-precision step: the typed heights are rounded to singles, and the heights in feet and
  // the dip's height are worked from those singles.
  float TypedHE = 0;     // as typed, single precision
  double he = 0;         // height of eye, feet
  float TypedHO = 0;     // as typed, single precision
  double ho = 0;         // height of object, feet
  double DipHeight = 0;  // height of eye to 0.1 in feet ("ft", "in") or metres ("m ", "cm")
  bool Metric = false;   // DipHeight is in metres
};

// Reads and converts both heights (the dip table's 3.28095 ft per metre, 12 inches per foot).
Heights HeightConversion(const DistanceInputs &in);

// Dip of the sea horizon in arc-minutes for a height of eye to 0.1 in feet or in metres.
double Dip(double height, bool metres);

// The reduced vertical angle.
struct VerticalAngle {
  double IEMin = 0;  // index error minutes (seconds included)
  double IC = 0;     // index correction, arc-minutes
  double Dip = 0;    // arc-minutes
  double ICDip = 0;  // IC - dip
  double HsMin = 0;  // hs in arc-minutes
  double A = 0;      // corrected vertical angle, degrees
  int16_t Deg = 0;   // whole degrees of A, toward zero, with the sign of A
  double Min = 0;    // minutes of |A - Deg| to 0.1' (may come to 60.0 before the print)
};

// Index correction, dip and the corrected angle A = (hs + IC - dip) / 60 degrees.
VerticalAngle AltitudeCorrection(const DistanceInputs &in, double dip);

// One printed line: texts at print columns (1 at the left edge) of the window's font.
using DistanceLine = ColumnLine;

inline constexpr const char *kEyeAboveObjectMessage =
    "Height of Eye cannot be greater than height of object.";
inline constexpr const char *kAngleNotAboveZeroMessage =
    "Corrected altitude must be greater than zero";
inline constexpr const char *kAngleAbove90Message = "Corrected altitude cannot exceed 90\u00BA";
// Between the waterline and the sea horizon an angle too near 90° for the height of eye
// leaves no distance: the line of sight would meet the sea inside the object.
inline constexpr const char *kNoDistanceMessage =
    "No distance can be computed: the corrected angle is too large for this height of eye.";

// What Calculate gives: a refusal message, or the lines printed from 3850 twips down.
struct DistanceResult {
  std::string Message;  // not empty: shown, nothing printed
  Heights H;
  VerticalAngle Angle;
  double D = 0;  // nautical miles, or yards for the waterline-to-sea-horizon method
  std::vector<DistanceLine> Lines;
};

DistanceResult CalculateDistance(const DistanceInputs &in);

// The Table 17 distance in yards for a height of eye `he` (feet) and a corrected angle `A`
// (degrees); none when the angle is too near 90° for the height (the root's argument turns
// negative, or the distance comes out negative).
std::optional<double> WaterlineSeaDistance(double he, double A);

}  // namespace utilities
