// Computation faults of the almanac routines. A routine that meets a division by zero,
// an overflow or an invalid operation stops at once and throws AlmanacFault; the record
// fields it wrote before that step keep their new values. No routine returns a
// non-finite value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace almanac {

struct AlmanacFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// n / d; throws on a zero divisor or a quotient that is not finite.
inline double Divide(double n, double d) {
  if (d == 0.0) throw AlmanacFault("division by zero");
  double q = n / d;
  if (!std::isfinite(q)) throw AlmanacFault("overflow");
  return q;
}

// sqrt(x); throws for x < 0 or x not finite.
inline double SquareRoot(double x) {
  if (!(x >= 0.0) || !std::isfinite(x)) throw AlmanacFault("invalid square root");
  return std::sqrt(x);
}

// x itself; throws when x is not finite.
inline double Finite(double x) {
  if (!std::isfinite(x)) throw AlmanacFault("overflow");
  return x;
}

// x rounded to the nearest integer, a half to the even neighbour, as a value is rounded
// when it is stored in an integer field; throws when it does not fit the field.
template <typename Int>
Int ToInteger(double x) {
  double r = std::nearbyint(x);
  if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    throw AlmanacFault("overflow");
  return static_cast<Int>(r);
}

}  // namespace almanac
