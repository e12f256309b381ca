// The tabulated logarithms of the hand methods that keep no printed table: the A and B values
// of H.O. 211 (100000 log10 csc x and 100000 log10 sec x) rounded as the Compact or the
// Original table prints them, and the S and C values of the S-table (log10 csc x and
// log10 sec x scaled for its version), unrounded.
//
// Angles in decimal degrees, passed by value: the caller's angle never changes. Each function
// first folds its own copy into the range where its trigonometric function is positive.
#pragma once

namespace methods {

// The two editions of H.O. 211: Compact enters by whole minutes and prints tenths below 166;
// Original enters by half minutes and prints tenths below 239.
enum class HO211Version { Compact, Original };

// The two versions of the S-table, which differ only in the scale of their logarithms.
enum class STableVersion { Pepperday, Farley };

// The scale of the S-table's logarithms: 94.2932531 (Pepperday) or 100 (Farley).
double SScale(STableVersion v);

// The angle (degrees) whose cosecant's logarithm, scaled, is `value`: its sine is
// 1 / 10^(value / scale); 90 when that is 1 or more (a value not above 0). The inverse lookup of
// an H.O. 211 A value (scale 100000) and of an S-table S value (scale SScale).
double InverseLogCsc(double value, double scale);

// The fold of a cosecant argument: x < 0 or x > 180 becomes 360 - x (200 -> 160, -10 -> 370).
double FoldCsc(double x);
// The fold of a secant argument: 90 <= x <= 270 becomes x - 180 (100 -> -80).
double FoldSec(double x);

// The value below which the H.O. 211 table prints tenths (166 Compact, 239 Original).
double TenthsThreshold(HO211Version v);

// 100000 log10(1 / |sin x|) and 100000 log10(1 / |cos x|) held in single precision, unrounded:
// the exact value a table interpolates.
// Single-precision step: the logarithm is scaled in double and rounded to a single.
float Csc211Raw(double x);
float Sec211Raw(double x);

// The same rounded as the table prints them: to 0.1 below the version's threshold, else to a
// whole unit. Csc211(45) = 15052 (15051.4998 is 15051.5 in single precision).
// Single-precision step: the table's rounding starts from the raw single and its result is a single
// again.
float Csc211(double x, HO211Version v);
float Sec211(double x, HO211Version v);

// The S-table's S and C values, single precision and unrounded: k log10(1 / sin x) and
// k log10(1 / cos x), k = 94.2932531 (Pepperday) or 100 (Farley). The S value of 0 degrees
// (and so of 360) is 999.999 (Pepperday) or 1000 (Farley).
// Single-precision step: log10 is rounded to a single, scaled in double and rounded to a single
// again.
float CscS(double x, STableVersion v);
float SecS(double x, STableVersion v);

}  // namespace methods
