// The coefficient tables behind the planetary series evaluators, and a
// catalogue of all 106 evaluators for code that walks them (tests, benchmarks).
// The almanac needs only series/series.h.
#pragma once

#include <span>
#include <string_view>

namespace series {

// One periodic term of a VSOP87D series; its value is A cos(B + C tau).
struct Term {
  double A;  // amplitude: radians in L and B series, astronomical units in R series
  double B;  // phase, radians
  double C;  // frequency, radians per Julian millennium of 365250 days
};

// One evaluator: its name as the callers use it ("EarthL0", "MarsL0Part2"), the
// variable it adds to ('L' longitude, 'B' latitude, 'R' radius vector), its
// power k of tau, its terms in summing order (empty for a further part or a
// series without terms) and the evaluator itself.
struct Evaluator {
  std::string_view name;
  char variable;
  int power;
  std::span<const Term> terms;
  double (*evaluate)(double tau);
};

// All 106 evaluators: planet by planet (Earth, Venus, Mars, Jupiter, Saturn),
// L, B, R, by rising power, each further part directly after the evaluator it
// follows -- the order in which a caller adds them.
std::span<const Evaluator> Catalogue();

}  // namespace series
