// The planetary series evaluators: one shared summing routine over the VSOP87D
// tables of tables.h, the 106 named evaluators, the sums of the variables and
// the catalogue. Units and conventions: see series.h.
#include "series/series.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "numtext/fault.h"
#include "series/tables.h"
#include "series/terms.h"

namespace series {

namespace {

// A non-finite value arose while evaluating a series (e.g. tau is NaN or infinite): the fault
// names the evaluator or sum that failed.
[[noreturn]] void SeriesFault(const char *name) {
  throw numtext::ComputationFault(std::string("Floating-point error in the planetary series ") +
                                  name);
}

// tau^power times the sum of A cos(B + C tau) over the terms in their order.
// Every step is one rounded double operation: x = C tau, x = x + B, the
// cosine of the unreduced x (radians), times A, added to the sum; then the sum
// is multiplied by tau `power` times in turn (not by a power of tau formed
// apart). A non-finite product or result throws (a non-finite sum stays
// non-finite to the result). With no terms and power 0, tau is never read.
double Evaluate(std::span<const Term> terms, double tau, int power, const char *name) {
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

// The evaluators' values added from the left in the order given (each evaluated in turn); a
// non-finite total throws.
double Sum(std::initializer_list<double (*)(double)> parts, double tau, const char *name) {
  const auto *part = parts.begin();
  double v = (*part)(tau);
  for (++part; part != parts.end(); ++part) v = v + (*part)(tau);
  if (!std::isfinite(v)) [[unlikely]] {
    SeriesFault(name);
  }
  return v;
}

}  // namespace

// Earth.
double EarthL0(double tau) { return Evaluate(tables::EarthL0, tau, 0, "EarthL0"); }
double EarthL0Part2(double tau) { return Evaluate({}, tau, 0, "EarthL0Part2"); }
double EarthL1(double tau) { return Evaluate(tables::EarthL1, tau, 1, "EarthL1"); }
double EarthL2(double tau) { return Evaluate(tables::EarthL2, tau, 2, "EarthL2"); }
double EarthL3(double tau) { return Evaluate(tables::EarthL3, tau, 3, "EarthL3"); }
double EarthL4(double tau) { return Evaluate(tables::EarthL4, tau, 4, "EarthL4"); }
double EarthL5(double tau) { return Evaluate(tables::EarthL5, tau, 5, "EarthL5"); }
double EarthB0(double tau) { return Evaluate(tables::EarthB0, tau, 0, "EarthB0"); }
double EarthB1(double tau) { return Evaluate(tables::EarthB1, tau, 1, "EarthB1"); }
double EarthB2(double tau) { return Evaluate({}, tau, 2, "EarthB2"); }
double EarthB3(double tau) { return Evaluate({}, tau, 3, "EarthB3"); }
double EarthB4(double tau) { return Evaluate({}, tau, 4, "EarthB4"); }
double EarthR0(double tau) { return Evaluate(tables::EarthR0, tau, 0, "EarthR0"); }
double EarthR0Part2(double tau) { return Evaluate({}, tau, 0, "EarthR0Part2"); }
double EarthR1(double tau) { return Evaluate(tables::EarthR1, tau, 1, "EarthR1"); }
double EarthR2(double tau) { return Evaluate(tables::EarthR2, tau, 2, "EarthR2"); }
double EarthR3(double tau) { return Evaluate(tables::EarthR3, tau, 3, "EarthR3"); }
double EarthR4(double tau) { return Evaluate(tables::EarthR4, tau, 4, "EarthR4"); }
double EarthR5(double tau) { return Evaluate({}, tau, 5, "EarthR5"); }

// Venus.
double VenusL0(double tau) { return Evaluate(tables::VenusL0, tau, 0, "VenusL0"); }
double VenusL1(double tau) { return Evaluate(tables::VenusL1, tau, 1, "VenusL1"); }
double VenusL2(double tau) { return Evaluate(tables::VenusL2, tau, 2, "VenusL2"); }
double VenusL3(double tau) { return Evaluate(tables::VenusL3, tau, 3, "VenusL3"); }
double VenusL4(double tau) { return Evaluate(tables::VenusL4, tau, 4, "VenusL4"); }
double VenusL5(double tau) { return Evaluate(tables::VenusL5, tau, 5, "VenusL5"); }
double VenusB0(double tau) { return Evaluate(tables::VenusB0, tau, 0, "VenusB0"); }
double VenusB1(double tau) { return Evaluate(tables::VenusB1, tau, 1, "VenusB1"); }
double VenusB2(double tau) { return Evaluate(tables::VenusB2, tau, 2, "VenusB2"); }
double VenusB3(double tau) { return Evaluate(tables::VenusB3, tau, 3, "VenusB3"); }
double VenusB4(double tau) { return Evaluate(tables::VenusB4, tau, 4, "VenusB4"); }
double VenusB5(double tau) { return Evaluate({}, tau, 5, "VenusB5"); }
double VenusR0(double tau) { return Evaluate(tables::VenusR0, tau, 0, "VenusR0"); }
double VenusR1(double tau) { return Evaluate(tables::VenusR1, tau, 1, "VenusR1"); }
double VenusR2(double tau) { return Evaluate(tables::VenusR2, tau, 2, "VenusR2"); }
double VenusR3(double tau) { return Evaluate(tables::VenusR3, tau, 3, "VenusR3"); }
double VenusR4(double tau) { return Evaluate(tables::VenusR4, tau, 4, "VenusR4"); }
double VenusR5(double tau) { return Evaluate({}, tau, 5, "VenusR5"); }

// Mars.
double MarsL0(double tau) { return Evaluate(tables::MarsL0, tau, 0, "MarsL0"); }
double MarsL0Part2(double tau) { return Evaluate({}, tau, 0, "MarsL0Part2"); }
double MarsL0Part3(double tau) { return Evaluate({}, tau, 0, "MarsL0Part3"); }
double MarsL1(double tau) { return Evaluate(tables::MarsL1, tau, 1, "MarsL1"); }
double MarsL1Part2(double tau) { return Evaluate({}, tau, 1, "MarsL1Part2"); }
double MarsL2(double tau) { return Evaluate(tables::MarsL2, tau, 2, "MarsL2"); }
double MarsL3(double tau) { return Evaluate(tables::MarsL3, tau, 3, "MarsL3"); }
double MarsL4(double tau) { return Evaluate(tables::MarsL4, tau, 4, "MarsL4"); }
double MarsL5(double tau) { return Evaluate(tables::MarsL5, tau, 5, "MarsL5"); }
double MarsB0(double tau) { return Evaluate(tables::MarsB0, tau, 0, "MarsB0"); }
double MarsB1(double tau) { return Evaluate(tables::MarsB1, tau, 1, "MarsB1"); }
double MarsB2(double tau) { return Evaluate(tables::MarsB2, tau, 2, "MarsB2"); }
double MarsB3(double tau) { return Evaluate(tables::MarsB3, tau, 3, "MarsB3"); }
double MarsB4(double tau) { return Evaluate(tables::MarsB4, tau, 4, "MarsB4"); }
double MarsB5(double tau) { return Evaluate({}, tau, 5, "MarsB5"); }
double MarsR0(double tau) { return Evaluate(tables::MarsR0, tau, 0, "MarsR0"); }
double MarsR0Part2(double tau) { return Evaluate({}, tau, 0, "MarsR0Part2"); }
double MarsR0Part3(double tau) { return Evaluate({}, tau, 0, "MarsR0Part3"); }
double MarsR1(double tau) { return Evaluate(tables::MarsR1, tau, 1, "MarsR1"); }
double MarsR1Part2(double tau) { return Evaluate({}, tau, 1, "MarsR1Part2"); }
double MarsR2(double tau) { return Evaluate(tables::MarsR2, tau, 2, "MarsR2"); }
double MarsR3(double tau) { return Evaluate(tables::MarsR3, tau, 3, "MarsR3"); }
double MarsR4(double tau) { return Evaluate(tables::MarsR4, tau, 4, "MarsR4"); }
double MarsR5(double tau) { return Evaluate({}, tau, 5, "MarsR5"); }

// Jupiter.
double JupiterL0(double tau) { return Evaluate(tables::JupiterL0, tau, 0, "JupiterL0"); }
double JupiterL0Part2(double tau) { return Evaluate({}, tau, 0, "JupiterL0Part2"); }
double JupiterL1(double tau) { return Evaluate(tables::JupiterL1, tau, 1, "JupiterL1"); }
double JupiterL2(double tau) { return Evaluate(tables::JupiterL2, tau, 2, "JupiterL2"); }
double JupiterL3(double tau) { return Evaluate(tables::JupiterL3, tau, 3, "JupiterL3"); }
double JupiterL4(double tau) { return Evaluate(tables::JupiterL4, tau, 4, "JupiterL4"); }
double JupiterL5(double tau) { return Evaluate(tables::JupiterL5, tau, 5, "JupiterL5"); }
double JupiterB0(double tau) { return Evaluate(tables::JupiterB0, tau, 0, "JupiterB0"); }
double JupiterB1(double tau) { return Evaluate(tables::JupiterB1, tau, 1, "JupiterB1"); }
double JupiterB2(double tau) { return Evaluate(tables::JupiterB2, tau, 2, "JupiterB2"); }
double JupiterB3(double tau) { return Evaluate(tables::JupiterB3, tau, 3, "JupiterB3"); }
double JupiterB4(double tau) { return Evaluate(tables::JupiterB4, tau, 4, "JupiterB4"); }
double JupiterB5(double tau) { return Evaluate(tables::JupiterB5, tau, 5, "JupiterB5"); }
double JupiterR0(double tau) { return Evaluate(tables::JupiterR0, tau, 0, "JupiterR0"); }
double JupiterR0Part2(double tau) { return Evaluate({}, tau, 0, "JupiterR0Part2"); }
double JupiterR1(double tau) { return Evaluate(tables::JupiterR1, tau, 1, "JupiterR1"); }
double JupiterR2(double tau) { return Evaluate(tables::JupiterR2, tau, 2, "JupiterR2"); }
double JupiterR3(double tau) { return Evaluate(tables::JupiterR3, tau, 3, "JupiterR3"); }
double JupiterR4(double tau) { return Evaluate(tables::JupiterR4, tau, 4, "JupiterR4"); }
double JupiterR5(double tau) { return Evaluate(tables::JupiterR5, tau, 5, "JupiterR5"); }

// Saturn.
double SaturnL0(double tau) { return Evaluate(tables::SaturnL0, tau, 0, "SaturnL0"); }
double SaturnL0Part2(double tau) { return Evaluate({}, tau, 0, "SaturnL0Part2"); }
double SaturnL0Part3(double tau) { return Evaluate({}, tau, 0, "SaturnL0Part3"); }
double SaturnL1(double tau) { return Evaluate(tables::SaturnL1, tau, 1, "SaturnL1"); }
double SaturnL1Part2(double tau) { return Evaluate({}, tau, 1, "SaturnL1Part2"); }
double SaturnL2(double tau) { return Evaluate(tables::SaturnL2, tau, 2, "SaturnL2"); }
double SaturnL3(double tau) { return Evaluate(tables::SaturnL3, tau, 3, "SaturnL3"); }
double SaturnL4(double tau) { return Evaluate(tables::SaturnL4, tau, 4, "SaturnL4"); }
double SaturnL5(double tau) { return Evaluate(tables::SaturnL5, tau, 5, "SaturnL5"); }
double SaturnB0(double tau) { return Evaluate(tables::SaturnB0, tau, 0, "SaturnB0"); }
double SaturnB0Part2(double tau) { return Evaluate({}, tau, 0, "SaturnB0Part2"); }
double SaturnB1(double tau) { return Evaluate(tables::SaturnB1, tau, 1, "SaturnB1"); }
double SaturnB2(double tau) { return Evaluate(tables::SaturnB2, tau, 2, "SaturnB2"); }
double SaturnB3(double tau) { return Evaluate(tables::SaturnB3, tau, 3, "SaturnB3"); }
double SaturnB4(double tau) { return Evaluate(tables::SaturnB4, tau, 4, "SaturnB4"); }
double SaturnB5(double tau) { return Evaluate(tables::SaturnB5, tau, 5, "SaturnB5"); }
double SaturnR0(double tau) { return Evaluate(tables::SaturnR0, tau, 0, "SaturnR0"); }
double SaturnR0Part2(double tau) { return Evaluate({}, tau, 0, "SaturnR0Part2"); }
double SaturnR0Part3(double tau) { return Evaluate({}, tau, 0, "SaturnR0Part3"); }
double SaturnR1(double tau) { return Evaluate(tables::SaturnR1, tau, 1, "SaturnR1"); }
double SaturnR1Part2(double tau) { return Evaluate({}, tau, 1, "SaturnR1Part2"); }
double SaturnR2(double tau) { return Evaluate(tables::SaturnR2, tau, 2, "SaturnR2"); }
double SaturnR3(double tau) { return Evaluate(tables::SaturnR3, tau, 3, "SaturnR3"); }
double SaturnR4(double tau) { return Evaluate(tables::SaturnR4, tau, 4, "SaturnR4"); }
double SaturnR5(double tau) { return Evaluate(tables::SaturnR5, tau, 5, "SaturnR5"); }

// The variables, each added from the left in the callers' order.
double EarthL(double tau) {
  return Sum({EarthL0, EarthL0Part2, EarthL1, EarthL2, EarthL3, EarthL4, EarthL5}, tau, "EarthL");
}

double EarthB(double tau) {
  return Sum({EarthB0, EarthB1, EarthB2, EarthB3, EarthB4}, tau, "EarthB");
}

double EarthR(double tau) {
  return Sum({EarthR0, EarthR0Part2, EarthR1, EarthR2, EarthR3, EarthR4, EarthR5}, tau, "EarthR");
}

double VenusL(double tau) {
  return Sum({VenusL0, VenusL1, VenusL2, VenusL3, VenusL4, VenusL5}, tau, "VenusL");
}

double VenusB(double tau) {
  return Sum({VenusB0, VenusB1, VenusB2, VenusB3, VenusB4, VenusB5}, tau, "VenusB");
}

double VenusR(double tau) {
  return Sum({VenusR0, VenusR1, VenusR2, VenusR3, VenusR4, VenusR5}, tau, "VenusR");
}

double MarsL(double tau) {
  return Sum(
      {MarsL0, MarsL0Part2, MarsL0Part3, MarsL1, MarsL1Part2, MarsL2, MarsL3, MarsL4, MarsL5}, tau,
      "MarsL");
}

double MarsB(double tau) {
  return Sum({MarsB0, MarsB1, MarsB2, MarsB3, MarsB4, MarsB5}, tau, "MarsB");
}

double MarsR(double tau) {
  return Sum(
      {MarsR0, MarsR0Part2, MarsR0Part3, MarsR1, MarsR1Part2, MarsR2, MarsR3, MarsR4, MarsR5}, tau,
      "MarsR");
}

double JupiterL(double tau) {
  return Sum({JupiterL0, JupiterL0Part2, JupiterL1, JupiterL2, JupiterL3, JupiterL4, JupiterL5},
             tau, "JupiterL");
}

double JupiterB(double tau) {
  return Sum({JupiterB0, JupiterB1, JupiterB2, JupiterB3, JupiterB4, JupiterB5}, tau, "JupiterB");
}

double JupiterR(double tau) {
  return Sum({JupiterR0, JupiterR0Part2, JupiterR1, JupiterR2, JupiterR3, JupiterR4, JupiterR5},
             tau, "JupiterR");
}

double SaturnL(double tau) {
  return Sum({SaturnL0, SaturnL0Part2, SaturnL0Part3, SaturnL1, SaturnL1Part2, SaturnL2, SaturnL3,
              SaturnL4, SaturnL5},
             tau, "SaturnL");
}

double SaturnB(double tau) {
  return Sum({SaturnB0, SaturnB0Part2, SaturnB1, SaturnB2, SaturnB3, SaturnB4, SaturnB5}, tau,
             "SaturnB");
}

double SaturnR(double tau) {
  return Sum({SaturnR0, SaturnR0Part2, SaturnR0Part3, SaturnR1, SaturnR1Part2, SaturnR2, SaturnR3,
              SaturnR4, SaturnR5},
             tau, "SaturnR");
}

namespace {

constexpr Evaluator kCatalogue[] = {
    {"EarthL0", 'L', 0, tables::EarthL0, &EarthL0},
    {"EarthL0Part2", 'L', 0, {}, &EarthL0Part2},
    {"EarthL1", 'L', 1, tables::EarthL1, &EarthL1},
    {"EarthL2", 'L', 2, tables::EarthL2, &EarthL2},
    {"EarthL3", 'L', 3, tables::EarthL3, &EarthL3},
    {"EarthL4", 'L', 4, tables::EarthL4, &EarthL4},
    {"EarthL5", 'L', 5, tables::EarthL5, &EarthL5},
    {"EarthB0", 'B', 0, tables::EarthB0, &EarthB0},
    {"EarthB1", 'B', 1, tables::EarthB1, &EarthB1},
    {"EarthB2", 'B', 2, {}, &EarthB2},
    {"EarthB3", 'B', 3, {}, &EarthB3},
    {"EarthB4", 'B', 4, {}, &EarthB4},
    {"EarthR0", 'R', 0, tables::EarthR0, &EarthR0},
    {"EarthR0Part2", 'R', 0, {}, &EarthR0Part2},
    {"EarthR1", 'R', 1, tables::EarthR1, &EarthR1},
    {"EarthR2", 'R', 2, tables::EarthR2, &EarthR2},
    {"EarthR3", 'R', 3, tables::EarthR3, &EarthR3},
    {"EarthR4", 'R', 4, tables::EarthR4, &EarthR4},
    {"EarthR5", 'R', 5, {}, &EarthR5},
    {"VenusL0", 'L', 0, tables::VenusL0, &VenusL0},
    {"VenusL1", 'L', 1, tables::VenusL1, &VenusL1},
    {"VenusL2", 'L', 2, tables::VenusL2, &VenusL2},
    {"VenusL3", 'L', 3, tables::VenusL3, &VenusL3},
    {"VenusL4", 'L', 4, tables::VenusL4, &VenusL4},
    {"VenusL5", 'L', 5, tables::VenusL5, &VenusL5},
    {"VenusB0", 'B', 0, tables::VenusB0, &VenusB0},
    {"VenusB1", 'B', 1, tables::VenusB1, &VenusB1},
    {"VenusB2", 'B', 2, tables::VenusB2, &VenusB2},
    {"VenusB3", 'B', 3, tables::VenusB3, &VenusB3},
    {"VenusB4", 'B', 4, tables::VenusB4, &VenusB4},
    {"VenusB5", 'B', 5, {}, &VenusB5},
    {"VenusR0", 'R', 0, tables::VenusR0, &VenusR0},
    {"VenusR1", 'R', 1, tables::VenusR1, &VenusR1},
    {"VenusR2", 'R', 2, tables::VenusR2, &VenusR2},
    {"VenusR3", 'R', 3, tables::VenusR3, &VenusR3},
    {"VenusR4", 'R', 4, tables::VenusR4, &VenusR4},
    {"VenusR5", 'R', 5, {}, &VenusR5},
    {"MarsL0", 'L', 0, tables::MarsL0, &MarsL0},
    {"MarsL0Part2", 'L', 0, {}, &MarsL0Part2},
    {"MarsL0Part3", 'L', 0, {}, &MarsL0Part3},
    {"MarsL1", 'L', 1, tables::MarsL1, &MarsL1},
    {"MarsL1Part2", 'L', 1, {}, &MarsL1Part2},
    {"MarsL2", 'L', 2, tables::MarsL2, &MarsL2},
    {"MarsL3", 'L', 3, tables::MarsL3, &MarsL3},
    {"MarsL4", 'L', 4, tables::MarsL4, &MarsL4},
    {"MarsL5", 'L', 5, tables::MarsL5, &MarsL5},
    {"MarsB0", 'B', 0, tables::MarsB0, &MarsB0},
    {"MarsB1", 'B', 1, tables::MarsB1, &MarsB1},
    {"MarsB2", 'B', 2, tables::MarsB2, &MarsB2},
    {"MarsB3", 'B', 3, tables::MarsB3, &MarsB3},
    {"MarsB4", 'B', 4, tables::MarsB4, &MarsB4},
    {"MarsB5", 'B', 5, {}, &MarsB5},
    {"MarsR0", 'R', 0, tables::MarsR0, &MarsR0},
    {"MarsR0Part2", 'R', 0, {}, &MarsR0Part2},
    {"MarsR0Part3", 'R', 0, {}, &MarsR0Part3},
    {"MarsR1", 'R', 1, tables::MarsR1, &MarsR1},
    {"MarsR1Part2", 'R', 1, {}, &MarsR1Part2},
    {"MarsR2", 'R', 2, tables::MarsR2, &MarsR2},
    {"MarsR3", 'R', 3, tables::MarsR3, &MarsR3},
    {"MarsR4", 'R', 4, tables::MarsR4, &MarsR4},
    {"MarsR5", 'R', 5, {}, &MarsR5},
    {"JupiterL0", 'L', 0, tables::JupiterL0, &JupiterL0},
    {"JupiterL0Part2", 'L', 0, {}, &JupiterL0Part2},
    {"JupiterL1", 'L', 1, tables::JupiterL1, &JupiterL1},
    {"JupiterL2", 'L', 2, tables::JupiterL2, &JupiterL2},
    {"JupiterL3", 'L', 3, tables::JupiterL3, &JupiterL3},
    {"JupiterL4", 'L', 4, tables::JupiterL4, &JupiterL4},
    {"JupiterL5", 'L', 5, tables::JupiterL5, &JupiterL5},
    {"JupiterB0", 'B', 0, tables::JupiterB0, &JupiterB0},
    {"JupiterB1", 'B', 1, tables::JupiterB1, &JupiterB1},
    {"JupiterB2", 'B', 2, tables::JupiterB2, &JupiterB2},
    {"JupiterB3", 'B', 3, tables::JupiterB3, &JupiterB3},
    {"JupiterB4", 'B', 4, tables::JupiterB4, &JupiterB4},
    {"JupiterB5", 'B', 5, tables::JupiterB5, &JupiterB5},
    {"JupiterR0", 'R', 0, tables::JupiterR0, &JupiterR0},
    {"JupiterR0Part2", 'R', 0, {}, &JupiterR0Part2},
    {"JupiterR1", 'R', 1, tables::JupiterR1, &JupiterR1},
    {"JupiterR2", 'R', 2, tables::JupiterR2, &JupiterR2},
    {"JupiterR3", 'R', 3, tables::JupiterR3, &JupiterR3},
    {"JupiterR4", 'R', 4, tables::JupiterR4, &JupiterR4},
    {"JupiterR5", 'R', 5, tables::JupiterR5, &JupiterR5},
    {"SaturnL0", 'L', 0, tables::SaturnL0, &SaturnL0},
    {"SaturnL0Part2", 'L', 0, {}, &SaturnL0Part2},
    {"SaturnL0Part3", 'L', 0, {}, &SaturnL0Part3},
    {"SaturnL1", 'L', 1, tables::SaturnL1, &SaturnL1},
    {"SaturnL1Part2", 'L', 1, {}, &SaturnL1Part2},
    {"SaturnL2", 'L', 2, tables::SaturnL2, &SaturnL2},
    {"SaturnL3", 'L', 3, tables::SaturnL3, &SaturnL3},
    {"SaturnL4", 'L', 4, tables::SaturnL4, &SaturnL4},
    {"SaturnL5", 'L', 5, tables::SaturnL5, &SaturnL5},
    {"SaturnB0", 'B', 0, tables::SaturnB0, &SaturnB0},
    {"SaturnB0Part2", 'B', 0, {}, &SaturnB0Part2},
    {"SaturnB1", 'B', 1, tables::SaturnB1, &SaturnB1},
    {"SaturnB2", 'B', 2, tables::SaturnB2, &SaturnB2},
    {"SaturnB3", 'B', 3, tables::SaturnB3, &SaturnB3},
    {"SaturnB4", 'B', 4, tables::SaturnB4, &SaturnB4},
    {"SaturnB5", 'B', 5, tables::SaturnB5, &SaturnB5},
    {"SaturnR0", 'R', 0, tables::SaturnR0, &SaturnR0},
    {"SaturnR0Part2", 'R', 0, {}, &SaturnR0Part2},
    {"SaturnR0Part3", 'R', 0, {}, &SaturnR0Part3},
    {"SaturnR1", 'R', 1, tables::SaturnR1, &SaturnR1},
    {"SaturnR1Part2", 'R', 1, {}, &SaturnR1Part2},
    {"SaturnR2", 'R', 2, tables::SaturnR2, &SaturnR2},
    {"SaturnR3", 'R', 3, tables::SaturnR3, &SaturnR3},
    {"SaturnR4", 'R', 4, tables::SaturnR4, &SaturnR4},
    {"SaturnR5", 'R', 5, tables::SaturnR5, &SaturnR5},
};

}  // namespace

std::span<const Evaluator> Catalogue() { return kCatalogue; }

}  // namespace series
