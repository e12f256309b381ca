// Placing numbers on the methods' worksheets: a number's text started at column c - w(n), where
// w(n) is the width of n written as a number with its sign position (its digits plus one), so
// that the sign that follows it stands in column c - 1.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include "methods/core/sheet.h"
#include "numtext/deg_min.h"
#include "numtext/numtext.h"

namespace methods {

inline int Width(double n) { return numtext::Len(numtext::Str(n)); }

inline void AtWidth(Sheet &w, int c, double n, const std::string &text) {
  w.Tab(c - Width(n));
  w.Print(text);
}

// An altitude held as degrees toward zero and signed minutes, printed as magnitudes: the
// degrees placed by AtWidth at column c, the degree sign, the minutes in `minutesFormat` ("00"
// for whole minutes, "00.0") and "'", with a "-" in column `minusColumn` when `negative` and
// the angle does not print as zero.
// Minutes that come to 60 in `minutesFormat` are shown as the next degree.
inline void AltitudeAt(Sheet &w, int c, int minusColumn, int deg, double min, bool negative,
                       const char *minutesFormat) {
  int d = std::abs(deg);
  double m = std::fabs(min);
  numtext::CarrySixty(d, m, numtext::PatternPlaces(minutesFormat));
  if (numtext::ShowsMinus(negative, d, m, numtext::PatternPlaces(minutesFormat)))
    w.At(minusColumn, "-");
  AtWidth(w, c, d,
          numtext::Format(d, "0") + numtext::kDegree + numtext::Format(m, minutesFormat) + "'");
}

// The intercept line of the Pub. 229 and H.O. 214 forms: "a", the intercept's magnitude to 0.1
// (its whole part ending in column 19) in miles, toward or away, and Zn from column 85.
inline void InterceptMilesLine(Sheet &w, double intercept, double ZN) {
  const double a = std::fabs(intercept);
  w.Spc(13);
  w.Print("a ");
  AtWidth(w, 21, numtext::Int(a), numtext::Format(numtext::RoundHalfUp(a, 1), "0.0") + " miles ");
  if (intercept > 0) w.Print("T  Observed greater - Toward");
  if (intercept < 0) w.Print("A  Computed greater - Away");
  w.At(85, "Zn    " + numtext::Format(ZN, "000") + numtext::kDegree);
  w.EndLine();
}

// "W", "E" or " " (or "N", "S", " ") by the sign of x.
inline const char *NameBySign(double x, const char *plus, const char *minus) {
  return x > 0 ? plus : (x < 0 ? minus : " ");
}

}  // namespace methods
