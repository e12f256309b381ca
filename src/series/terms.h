// The coefficient tables behind the planetary series: the catalogue of all 106
// evaluators and the routine that evaluates one, for code that walks them
// (tests, benchmarks). The almanac needs only series/series.h.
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

// One evaluator: its name ("EarthL0", "MarsL0Part2"), the variable it adds to
// ('L' longitude, 'B' latitude, 'R' radius vector), its power k of tau and its
// terms in summing order (empty for a further part or a series without terms).
struct Evaluator {
  std::string_view name;
  char variable;
  int power;
  std::span<const Term> terms;
};

// All 106 evaluators: planet by planet (Earth, Venus, Mars, Jupiter, Saturn),
// L, B, R, by rising power, each further part directly after the evaluator it
// follows -- the order in which a caller adds them.
std::span<const Evaluator> Catalogue();

// tau^k times the sum of the evaluator's terms A cos(B + C tau), as series.h
// describes it: radians for L and B, astronomical units for R. A non-finite
// intermediate is a computation fault naming the evaluator.
double Evaluate(const Evaluator &evaluator, double tau);

}  // namespace series
