// Degrees and minutes of the noon sight's worksheets.
#pragma once

#include "numtext/numtext.h"

namespace noon {

struct Parts {
  double Deg = 0;
  double Min = 0;
};

// Whole degrees Int(x) and minutes RoundHalfUpScaled(10 (x - degrees) 60, 1), multiplied in
// that order; with `carry`, minutes of 60.0 become 0.0 and add one degree.
inline Parts SplitNoon(double x, bool carry = true) {
  Parts p;
  p.Deg = numtext::Int(x);
  p.Min = numtext::RoundHalfUpScaled(10.0 * (x - p.Deg) * 60.0, 1);
  if (carry && p.Min == 60.0) {
    p.Min = 0.0;
    p.Deg += 1.0;
  }
  return p;
}

}  // namespace noon
