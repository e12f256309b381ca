// Computation faults: the one way every core says that a computation cannot go on.
//
// A division by zero, an overflow, an invalid operation (the square root of a negative number)
// or a value that a rule cannot take stops the computation at once with a ComputationFault; the
// record fields written before that step keep their new values. No core returns a non-finite
// value as a result. what() is the reason, as the command guard of the windows shows it:
// "<calculation> could not be completed: <reason>." (platform/system/guard.h).
//
// The checked operations below are the steps that can fault in the described arithmetic; each
// gives the exact IEEE result of the plain operation when it does not fault.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace numtext {

struct ComputationFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reasons the checked operations give.
inline constexpr const char *kDivisionByZero = "division by zero";
inline constexpr const char *kOverflow = "overflow";
inline constexpr const char *kInvalidSquareRoot = "invalid square root";
// A result about to be printed or handed on is an infinity or a NaN.
inline constexpr const char *kNotFinite = "a result is not a finite number";

// n / d; faults with kDivisionByZero for d = 0 and kOverflow for a quotient that is not finite.
inline double Divide(double n, double d) {
  if (d == 0.0) throw ComputationFault(kDivisionByZero);
  const double q = n / d;
  if (!std::isfinite(q)) throw ComputationFault(kOverflow);
  return q;
}

// sqrt(x); faults with kInvalidSquareRoot for x < 0 or x not finite.
inline double SquareRoot(double x) {
  if (!(x >= 0.0) || !std::isfinite(x)) throw ComputationFault(kInvalidSquareRoot);
  return std::sqrt(x);
}

// x itself; faults with `reason` (kOverflow unless said) when x is not finite.
inline double Finite(double x, const char *reason = kOverflow) {
  if (!std::isfinite(x)) throw ComputationFault(reason);
  return x;
}

// x rounded to the nearest integer, a half to the even neighbour, as a value is rounded when it
// is stored in an integer field; faults with kOverflow when it does not fit the field.
template <typename Int>
Int ToInteger(double x) {
  const double r = std::nearbyint(x);
  if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    throw ComputationFault(kOverflow);
  return static_cast<Int>(r);
}

}  // namespace numtext
