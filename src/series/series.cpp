// The planetary series: the catalogue of the 106 evaluators over the VSOP87D
// tables of tables.h, the one routine that evaluates them and the sums of the
// variables. Units and conventions: see series.h.
#include "series/series.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "numtext/fault.h"
#include "series/tables.h"
#include "series/terms.h"

namespace series {

namespace {

// A non-finite value arose while evaluating a series (e.g. tau is NaN or infinite): the fault
// names the evaluator or sum that failed.
[[noreturn]] void SeriesFault(std::string_view name) {
  throw numtext::ComputationFault("Floating-point error in the planetary series " +
                                  std::string(name));
}

// All 106 evaluators: planet by planet, L, B, R, by rising power, each further part ("...Part2",
// "...Part3", no terms) right after the evaluator it follows: the order in which a variable adds
// them.
constexpr Evaluator kCatalogue[] = {
    {"EarthL0", 'L', 0, tables::EarthL0},
    {"EarthL0Part2", 'L', 0, {}},
    {"EarthL1", 'L', 1, tables::EarthL1},
    {"EarthL2", 'L', 2, tables::EarthL2},
    {"EarthL3", 'L', 3, tables::EarthL3},
    {"EarthL4", 'L', 4, tables::EarthL4},
    {"EarthL5", 'L', 5, tables::EarthL5},
    {"EarthB0", 'B', 0, tables::EarthB0},
    {"EarthB1", 'B', 1, tables::EarthB1},
    {"EarthB2", 'B', 2, {}},
    {"EarthB3", 'B', 3, {}},
    {"EarthB4", 'B', 4, {}},
    {"EarthR0", 'R', 0, tables::EarthR0},
    {"EarthR0Part2", 'R', 0, {}},
    {"EarthR1", 'R', 1, tables::EarthR1},
    {"EarthR2", 'R', 2, tables::EarthR2},
    {"EarthR3", 'R', 3, tables::EarthR3},
    {"EarthR4", 'R', 4, tables::EarthR4},
    {"EarthR5", 'R', 5, {}},
    {"VenusL0", 'L', 0, tables::VenusL0},
    {"VenusL1", 'L', 1, tables::VenusL1},
    {"VenusL2", 'L', 2, tables::VenusL2},
    {"VenusL3", 'L', 3, tables::VenusL3},
    {"VenusL4", 'L', 4, tables::VenusL4},
    {"VenusL5", 'L', 5, tables::VenusL5},
    {"VenusB0", 'B', 0, tables::VenusB0},
    {"VenusB1", 'B', 1, tables::VenusB1},
    {"VenusB2", 'B', 2, tables::VenusB2},
    {"VenusB3", 'B', 3, tables::VenusB3},
    {"VenusB4", 'B', 4, tables::VenusB4},
    {"VenusB5", 'B', 5, {}},
    {"VenusR0", 'R', 0, tables::VenusR0},
    {"VenusR1", 'R', 1, tables::VenusR1},
    {"VenusR2", 'R', 2, tables::VenusR2},
    {"VenusR3", 'R', 3, tables::VenusR3},
    {"VenusR4", 'R', 4, tables::VenusR4},
    {"VenusR5", 'R', 5, {}},
    {"MarsL0", 'L', 0, tables::MarsL0},
    {"MarsL0Part2", 'L', 0, {}},
    {"MarsL0Part3", 'L', 0, {}},
    {"MarsL1", 'L', 1, tables::MarsL1},
    {"MarsL1Part2", 'L', 1, {}},
    {"MarsL2", 'L', 2, tables::MarsL2},
    {"MarsL3", 'L', 3, tables::MarsL3},
    {"MarsL4", 'L', 4, tables::MarsL4},
    {"MarsL5", 'L', 5, tables::MarsL5},
    {"MarsB0", 'B', 0, tables::MarsB0},
    {"MarsB1", 'B', 1, tables::MarsB1},
    {"MarsB2", 'B', 2, tables::MarsB2},
    {"MarsB3", 'B', 3, tables::MarsB3},
    {"MarsB4", 'B', 4, tables::MarsB4},
    {"MarsB5", 'B', 5, {}},
    {"MarsR0", 'R', 0, tables::MarsR0},
    {"MarsR0Part2", 'R', 0, {}},
    {"MarsR0Part3", 'R', 0, {}},
    {"MarsR1", 'R', 1, tables::MarsR1},
    {"MarsR1Part2", 'R', 1, {}},
    {"MarsR2", 'R', 2, tables::MarsR2},
    {"MarsR3", 'R', 3, tables::MarsR3},
    {"MarsR4", 'R', 4, tables::MarsR4},
    {"MarsR5", 'R', 5, {}},
    {"JupiterL0", 'L', 0, tables::JupiterL0},
    {"JupiterL0Part2", 'L', 0, {}},
    {"JupiterL1", 'L', 1, tables::JupiterL1},
    {"JupiterL2", 'L', 2, tables::JupiterL2},
    {"JupiterL3", 'L', 3, tables::JupiterL3},
    {"JupiterL4", 'L', 4, tables::JupiterL4},
    {"JupiterL5", 'L', 5, tables::JupiterL5},
    {"JupiterB0", 'B', 0, tables::JupiterB0},
    {"JupiterB1", 'B', 1, tables::JupiterB1},
    {"JupiterB2", 'B', 2, tables::JupiterB2},
    {"JupiterB3", 'B', 3, tables::JupiterB3},
    {"JupiterB4", 'B', 4, tables::JupiterB4},
    {"JupiterB5", 'B', 5, tables::JupiterB5},
    {"JupiterR0", 'R', 0, tables::JupiterR0},
    {"JupiterR0Part2", 'R', 0, {}},
    {"JupiterR1", 'R', 1, tables::JupiterR1},
    {"JupiterR2", 'R', 2, tables::JupiterR2},
    {"JupiterR3", 'R', 3, tables::JupiterR3},
    {"JupiterR4", 'R', 4, tables::JupiterR4},
    {"JupiterR5", 'R', 5, tables::JupiterR5},
    {"SaturnL0", 'L', 0, tables::SaturnL0},
    {"SaturnL0Part2", 'L', 0, {}},
    {"SaturnL0Part3", 'L', 0, {}},
    {"SaturnL1", 'L', 1, tables::SaturnL1},
    {"SaturnL1Part2", 'L', 1, {}},
    {"SaturnL2", 'L', 2, tables::SaturnL2},
    {"SaturnL3", 'L', 3, tables::SaturnL3},
    {"SaturnL4", 'L', 4, tables::SaturnL4},
    {"SaturnL5", 'L', 5, tables::SaturnL5},
    {"SaturnB0", 'B', 0, tables::SaturnB0},
    {"SaturnB0Part2", 'B', 0, {}},
    {"SaturnB1", 'B', 1, tables::SaturnB1},
    {"SaturnB2", 'B', 2, tables::SaturnB2},
    {"SaturnB3", 'B', 3, tables::SaturnB3},
    {"SaturnB4", 'B', 4, tables::SaturnB4},
    {"SaturnB5", 'B', 5, tables::SaturnB5},
    {"SaturnR0", 'R', 0, tables::SaturnR0},
    {"SaturnR0Part2", 'R', 0, {}},
    {"SaturnR0Part3", 'R', 0, {}},
    {"SaturnR1", 'R', 1, tables::SaturnR1},
    {"SaturnR1Part2", 'R', 1, {}},
    {"SaturnR2", 'R', 2, tables::SaturnR2},
    {"SaturnR3", 'R', 3, tables::SaturnR3},
    {"SaturnR4", 'R', 4, tables::SaturnR4},
    {"SaturnR5", 'R', 5, tables::SaturnR5},
};

}  // namespace

namespace {

// tau^power times the sum of A cos(B + C tau) over the terms in their order.
// Every step is one rounded double operation: x = C tau, x = x + B, the
// cosine of the unreduced x (radians), times A, added to the sum; then the sum
// is multiplied by tau `power` times in turn (not by a power of tau formed
// apart). A non-finite product or result throws (a non-finite sum stays
// non-finite to the result), naming the evaluator. With no terms and power 0,
// tau is never read.
double EvaluateTerms(std::span<const Term> terms, int power, std::string_view name, double tau) {
  double sum = 0.0;
  for (const Term &term : terms) {
    double x = term.C * tau;
    x = x + term.B;
    const double product = std::cos(x) * term.A;
    if (!std::isfinite(product)) [[unlikely]] {
      SeriesFault(name);
    }
    sum = sum + product;
  }
  for (int k = 0; k < power; ++k) {
    sum = sum * tau;
  }
  if (!std::isfinite(sum)) [[unlikely]] {
    SeriesFault(name);
  }
  return sum;
}

}  // namespace

double Evaluate(const Evaluator &evaluator, double tau) {
  return EvaluateTerms(evaluator.terms, evaluator.power, evaluator.name, tau);
}

namespace {

// The evaluators of one variable of a planet: the run of the catalogue whose names begin with the
// planet's and which add to the variable, found once, when the catalogue is compiled. The
// catalogue keeps each variable's evaluators together; a variable scattered through it, or with
// no evaluator, stops the compilation.
consteval std::span<const Evaluator> EvaluatorsOf(std::string_view planet, char variable) {
  const std::span<const Evaluator> all = kCatalogue;
  std::size_t first = all.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].variable != variable || !all[i].name.starts_with(planet)) continue;
    if (count == 0) {
      first = i;
    } else if (i != first + count) {
      throw "a variable's evaluators stand together in the catalogue";
    }
    ++count;
  }
  if (count == 0) throw "every variable has an evaluator";
  return all.subspan(first, count);
}

// A variable: its name ("EarthL", for the fault) and its evaluators.
struct PlanetVariable {
  std::string_view name;
  std::span<const Evaluator> evaluators;
};

constexpr PlanetVariable kEarthL{"EarthL", EvaluatorsOf("Earth", 'L')};
constexpr PlanetVariable kEarthB{"EarthB", EvaluatorsOf("Earth", 'B')};
constexpr PlanetVariable kEarthR{"EarthR", EvaluatorsOf("Earth", 'R')};
constexpr PlanetVariable kVenusL{"VenusL", EvaluatorsOf("Venus", 'L')};
constexpr PlanetVariable kVenusB{"VenusB", EvaluatorsOf("Venus", 'B')};
constexpr PlanetVariable kVenusR{"VenusR", EvaluatorsOf("Venus", 'R')};
constexpr PlanetVariable kMarsL{"MarsL", EvaluatorsOf("Mars", 'L')};
constexpr PlanetVariable kMarsB{"MarsB", EvaluatorsOf("Mars", 'B')};
constexpr PlanetVariable kMarsR{"MarsR", EvaluatorsOf("Mars", 'R')};
constexpr PlanetVariable kJupiterL{"JupiterL", EvaluatorsOf("Jupiter", 'L')};
constexpr PlanetVariable kJupiterB{"JupiterB", EvaluatorsOf("Jupiter", 'B')};
constexpr PlanetVariable kJupiterR{"JupiterR", EvaluatorsOf("Jupiter", 'R')};
constexpr PlanetVariable kSaturnL{"SaturnL", EvaluatorsOf("Saturn", 'L')};
constexpr PlanetVariable kSaturnB{"SaturnB", EvaluatorsOf("Saturn", 'B')};
constexpr PlanetVariable kSaturnR{"SaturnR", EvaluatorsOf("Saturn", 'R')};

// The value of the evaluator `i` of the variable V: its terms, power and name are constants of the
// call, taken from the catalogue when this is compiled.
template <const PlanetVariable &V, std::size_t i>
double Part(double tau) {
  constexpr const Evaluator &e = V.evaluators[i];
  return EvaluateTerms(e.terms, e.power, e.name, tau);
}

// The evaluators' values added from the left in the catalogue's order, each evaluated in turn,
// the first standing alone, not added to a zero (i runs over all but the first).
template <const PlanetVariable &V, std::size_t... i>
double AddParts(double tau, std::index_sequence<i...>) {
  double sum = Part<V, 0>(tau);
  ((sum = sum + Part<V, i + 1>(tau)), ...);
  return sum;
}

// A variable's value: the sum of its evaluators (AddParts); a non-finite total throws, naming the
// variable.
template <const PlanetVariable &V>
double Variable(double tau) {
  const double v = AddParts<V>(tau, std::make_index_sequence<V.evaluators.size() - 1>());
  if (!std::isfinite(v)) [[unlikely]] {
    SeriesFault(V.name);
  }
  return v;
}

}  // namespace

std::span<const Evaluator> Catalogue() { return kCatalogue; }

double EarthL(double tau) { return Variable<kEarthL>(tau); }
double EarthB(double tau) { return Variable<kEarthB>(tau); }
double EarthR(double tau) { return Variable<kEarthR>(tau); }
double VenusL(double tau) { return Variable<kVenusL>(tau); }
double VenusB(double tau) { return Variable<kVenusB>(tau); }
double VenusR(double tau) { return Variable<kVenusR>(tau); }
double MarsL(double tau) { return Variable<kMarsL>(tau); }
double MarsB(double tau) { return Variable<kMarsB>(tau); }
double MarsR(double tau) { return Variable<kMarsR>(tau); }
double JupiterL(double tau) { return Variable<kJupiterL>(tau); }
double JupiterB(double tau) { return Variable<kJupiterB>(tau); }
double JupiterR(double tau) { return Variable<kJupiterR>(tau); }
double SaturnL(double tau) { return Variable<kSaturnL>(tau); }
double SaturnB(double tau) { return Variable<kSaturnB>(tau); }
double SaturnR(double tau) { return Variable<kSaturnR>(tau); }

}  // namespace series
