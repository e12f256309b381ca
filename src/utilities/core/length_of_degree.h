// Length of one degree of latitude (the degree centred on the latitude) and of one degree of
// longitude at a latitude, in feet, metres, statute miles and nautical miles, on a sphere of
// 60 nautical miles to the degree and on the WGS84 spheroid by the series of Bowditch (2002)
// Table 7.
#pragma once

#include <string>
#include <vector>

#include "utilities/core/column_line.h"

namespace utilities {

// Four lengths of one degree, single precision.
// Single-precision step: each length is a single, printed by its 7-digit form.
struct DegreeLength {
  float Feet = 0, Meters = 0, StatuteMiles = 0, NauticalMiles = 0;
};

struct DegreeLengths {
  double Phi = 0;  // latitude, degrees, unsigned
  DegreeLength SphereLat, SphereLo, WGS84Lat, WGS84Lo;
};

// The sixteen lengths at latitude phi (degrees), rounded as the table shows them: feet and
// metres to whole numbers, miles to three decimals (the sphere's 60 nautical miles of
// latitude as they stand).
DegreeLengths LengthsOfDegree(double phi);

// One printed line of the table.
using DegreeLengthLine = ColumnLine;

// The thirteen lines printed from 720 twips down.
std::vector<DegreeLengthLine> DegreeLengthTable(const DegreeLengths &l);

}  // namespace utilities
