// What the table methods share: the guarded inverse functions the tables are computed with, the
// logarithmic table functions, the altitude and azimuth angle of the navigational triangle at
// whole-degree entering arguments, and the true azimuth from the azimuth angle.
//
// Angles in degrees unless said; radians are x * pi / 180.
#pragma once

#include "numtext/numtext.h"

namespace methods {

// 100000 log10(1 / |sin x|) and 100000 log10(1 / |cos x|), unrounded: the A and B of the
// logarithmic tables (A of an altitude's cosecant, B of a secant).
double LogCosecant(double x);
double LogSecant(double x);

// The altitude (degrees) at latitude |lat| for a declination dec signed by the course's
// convention (negative for contrary name) and hour angle lha; the arcsine guarded.
double TableAltitude(double lat, double dec, double lha);

// The azimuth angle (degrees, 0 to 180, from the pole of the latitude's name) of a body of
// declination dec (signed as above) at altitude hc, from latitude |lat|.
double TableAzimuthAngle(double lat, double dec, double hc);

// The true azimuth from the azimuth angle z: by the latitude's side (N or S) and the LHA
// (above 180 the body is east, 180 or less west).
double TrueAzimuth(double z, double lha, numtext::Hemisphere latName);

// The other side of a latitude: N for S and S for N.
numtext::Hemisphere OtherName(numtext::Hemisphere name);

}  // namespace methods
