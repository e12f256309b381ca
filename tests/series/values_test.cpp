// The evaluators' results at tau = 0.05 and the sums of L, B and R at
// tau = 0 and +-0.05, to ten significant digits; the evaluators without terms;
// faults.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "numtext/fault.h"
#include "series/series.h"
#include "series/terms.h"

namespace {

using namespace series;

// The value as ten significant digits ("-2.107906191e-06"): the figures are
// compared as printed, so 315.9176699 and 315.91766994 agree, 315.9176698 not.
std::string TenDigits(double v) {
  if (v == 0.0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.9e", v);
  return text;
}

// The evaluator of the catalogue named `name` at tau.
double At(std::string_view name, double tau) {
  for (const Evaluator &e : Catalogue())
    if (e.name == name) return Evaluate(e, tau);
  ADD_FAILURE() << "no evaluator " << name;
  return std::nan("");
}

struct EvaluatorValue {
  const char *name;
  double at005;  // result at tau = 0.05: radians (L, B) or au (R)
};

const EvaluatorValue kValues[] = {
    {"EarthL0", 1.751779002},
    {"EarthL0Part2", 0},
    {"EarthL1", 314.1658894},
    {"EarthL2", 1.434893779e-6},
    {"EarthL3", 3.893690071e-10},
    {"EarthL4", -7.432949116e-12},
    {"EarthL5", -2.74375e-15},
    {"EarthB0", -2.107906191e-6},
    {"EarthB1", -2.552349079e-9},
    {"EarthB2", 0},
    {"EarthB3", 0},
    {"EarthB4", 0},
    {"EarthR0", 0.9833264347},
    {"EarthR0Part2", 0},
    {"EarthR1", 2.335551688e-5},
    {"EarthR2", 9.764326331e-8},
    {"EarthR3", -8.381932260e-11},
    {"EarthR4", -2.012652957e-13},
    {"EarthR5", 0},

    {"VenusL0", 3.182336763},
    {"VenusL1", 510.6764427},
    {"VenusL2", 1.328651985e-6},
    {"VenusL3", 2.621434666e-10},
    {"VenusL4", -7.319394401e-12},
    {"VenusL5", -2.731250000e-15},
    {"VenusB0", -0.02465273521},
    {"VenusB1", -0.0002355891970},
    {"VenusB2", 2.204784068e-7},
    {"VenusB3", 7.038217555e-10},
    {"VenusB4", -3.998249455e-13},
    {"VenusB5", 0},
    {"VenusR0", 0.7275737261},
    {"VenusR1", -1.502287781e-5},
    {"VenusR2", 3.073106766e-8},
    {"VenusR3", 1.452226404e-11},
    {"VenusR4", -3.154736175e-14},
    {"VenusR5", 0},

    {"MarsL0", 6.071985784},
    {"MarsL0Part2", 0},
    {"MarsL0Part3", 0},
    {"MarsL1", 167.0432296},
    {"MarsL1Part2", 0},
    {"MarsL2", 2.273505983e-6},
    {"MarsL3", -1.154817885e-9},
    {"MarsL4", -6.867093064e-12},
    {"MarsL5", -1.887599433e-15},
    {"MarsB0", 0.01687387137},
    {"MarsB1", -0.0001643363322},
    {"MarsB2", -2.963029337e-7},
    {"MarsB3", 6.462608988e-10},
    {"MarsB4", 1.308040823e-12},
    {"MarsB5", 0},
    {"MarsR0", 1.623133129},
    {"MarsR0Part2", 0},
    {"MarsR0Part3", 0},
    {"MarsR1", 0.0004209897908},
    {"MarsR1Part2", 0},
    {"MarsR2", -6.364862145e-7},
    {"MarsR3", -7.004791029e-10},
    {"MarsR4", 8.034346628e-13},
    {"MarsR5", 0},

    {"JupiterL0", 0.6923945792},
    {"JupiterL0Part2", 0},
    {"JupiterL1", 26.49705807},
    {"JupiterL2", 7.007143301e-7},
    {"JupiterL3", -1.031183409e-8},
    {"JupiterL4", 8.469029698e-12},
    {"JupiterL5", 1.610246037e-13},
    {"JupiterB0", 6.512225862e-3},
    {"JupiterB1", 6.463576849e-5},
    {"JupiterB2", -2.243912707e-7},
    {"JupiterB3", -1.867146783e-10},
    {"JupiterB4", 1.508609108e-12},
    {"JupiterB5", 2.095952830e-15},
    {"JupiterR0", 5.241690444},
    {"JupiterR0Part2", 0},
    {"JupiterR1", -3.492761803e-4},
    {"JupiterR2", -1.612951707e-6},
    {"JupiterR3", -7.898815135e-10},
    {"JupiterR4", 2.188187414e-13},
    {"JupiterR5", 5.508584737e-14},

    {"SaturnL0", 0.8278623142},
    {"SaturnL0Part2", 0},
    {"SaturnL0Part3", 0},
    {"SaturnL1", 10.67754355},
    {"SaturnL1Part2", 0},
    {"SaturnL2", 1.784424616e-6},
    {"SaturnL3", 1.342653709e-8},
    {"SaturnL4", -3.298274945e-11},
    {"SaturnL5", -3.625271889e-13},
    {"SaturnB0", -3.675299026e-3},
    {"SaturnB0Part2", 0},
    {"SaturnB1", -2.112074636e-4},
    {"SaturnB2", 1.101684784e-7},
    {"SaturnB3", 4.676891039e-10},
    {"SaturnB4", 2.219941990e-12},
    {"SaturnB5", 2.249553812e-14},
    {"SaturnR0", 9.985103344},
    {"SaturnR0Part2", 0},
    {"SaturnR0Part3", 0},
    {"SaturnR1", -3.445868280e-4},
    {"SaturnR1Part2", 0},
    {"SaturnR2", -7.898218506e-6},
    {"SaturnR3", 4.737905873e-9},
    {"SaturnR4", 2.868507869e-11},
    {"SaturnR5", -8.988511924e-15},
};

TEST(SeriesValues, EveryEvaluatorAtTauFiveHundredthsOfAMillennium) {
  ASSERT_EQ(std::size(kValues), 106u);
  for (const EvaluatorValue &v : kValues) {
    const double tau = 0.05;
    EXPECT_EQ(TenDigits(At(v.name, tau)), TenDigits(v.at005)) << v.name;
  }
}

struct Place {
  const char *planet;
  double (*L)(double);
  double (*B)(double);
  double (*R)(double);
  double tau;
  double l, b, r;  // radians, radians, astronomical units
};

const Place kPlaces[] = {
    {"Earth", EarthL, EarthB, EarthR, 0, 1.751922703, -3.303022973e-6, 0.9833275743},
    {"Earth", EarthL, EarthB, EarthR, 0.05, 315.9176699, -2.110458540e-6, 0.9833498878},
    {"Earth", EarthL, EarthB, EarthR, -0.05, -312.4137416, 1.141185962e-7, 0.9832436210},
    {"Venus", VenusL, VenusB, VenusR, 0, 3.187020683, 0.05697841869, 0.7202133957},
    {"Venus", VenusL, VenusB, VenusR, 0.05, 513.8587808, -0.02488810322, 0.7275587340},
    {"Venus", VenusL, VenusB, VenusR, -0.05, -507.5107046, 0.005731808818, 0.7200988600},
    {"Mars", MarsL, MarsB, MarsR, 0, 6.273542178, -0.02478045362, 1.391205293},
    {"Mars", MarsL, MarsB, MarsR, 0.05, 173.1152176, 0.01670923938, 1.623553482},
    {"Mars", MarsL, MarsB, MarsR, -0.05, -160.8084240, 0.03203495137, 1.663840672},
    {"Jupiter", JupiterL, JupiterB, JupiterR, 0, 0.6334617758, -0.02050030552, 4.965388319},
    {"Jupiter", JupiterL, JupiterB, JupiterR, 0.05, 27.18945334, 0.006576637054, 5.241339554},
    {"Jupiter", JupiterL, JupiterB, JupiterR, -0.05, -25.97967252, -0.01192175967, 5.074474676},
    {"Saturn", SaturnL, SaturnB, SaturnR, 0, 0.7980058665, -0.04019687532, 9.183730288},
    {"Saturn", SaturnL, SaturnB, SaturnR, 0.05, 11.50540766, -0.003886395851, 9.984750863},
    {"Saturn", SaturnL, SaturnB, SaturnR, -0.05, -9.707749096, 0.03355635278, 9.353176096},
};

TEST(SeriesValues, HeliocentricPlacesOfTheFivePlanets) {
  for (const Place &p : kPlaces) {
    SCOPED_TRACE(std::string(p.planet) + " at tau " + std::to_string(p.tau));
    EXPECT_EQ(TenDigits(p.L(p.tau)), TenDigits(p.l));
    EXPECT_EQ(TenDigits(p.B(p.tau)), TenDigits(p.b));
    EXPECT_EQ(TenDigits(p.R(p.tau)), TenDigits(p.r));
  }
}

// At tau = 0 every evaluator of power 1 to 5 gives zero; the further parts and
// the series without terms give zero for every tau, and those of power 0 even
// for a tau that is not a number, since they never read it.
TEST(SeriesValues, EvaluatorsWithoutTermsGiveZero) {
  int empty = 0;
  for (const auto &e : Catalogue()) {
    SCOPED_TRACE(std::string(e.name));
    if (e.power > 0) {
      EXPECT_EQ(Evaluate(e, 0.0), 0.0);
    }
    if (!e.terms.empty()) continue;
    ++empty;
    for (double tau : {-0.05, 0.0, 0.05, 3.0, -1e30}) EXPECT_EQ(Evaluate(e, tau), 0.0) << tau;
    if (e.power == 0) {
      EXPECT_EQ(Evaluate(e, std::numeric_limits<double>::quiet_NaN()), 0.0);
    }
  }
  EXPECT_EQ(empty, 25);
}

// A phase of 3.14159265359 with frequency zero gives exactly -A, whatever tau:
// the Earth's L5 is -0.00000000878 tau^5, tau multiplied in five times.
TEST(SeriesValues, PhasePiTermGivesMinusItsAmplitude) {
  for (double tau : {0.05, -0.05, 0.0123}) {
    EXPECT_EQ(At("EarthL5", tau), -0.00000000878 * tau * tau * tau * tau * tau) << tau;
  }
}

// A tau that is not finite, or large enough to overflow a term, the sum or the
// closing multiplications by tau, is a computation fault, never a value.
TEST(SeriesFaults, NonFiniteValuesRaiseAComputationFault) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto &e : Catalogue()) {
    if (e.terms.empty() && e.power == 0) continue;  // never reads tau
    for (double tau : {nan, inf, -inf}) {
      EXPECT_THROW(Evaluate(e, tau), numtext::ComputationFault) << e.name << " at tau " << tau;
    }
  }
  for (auto *sum : {EarthL, EarthB, EarthR, VenusL, MarsB, JupiterR, SaturnL}) {
    EXPECT_THROW(sum(nan), numtext::ComputationFault);
    EXPECT_THROW(sum(inf), numtext::ComputationFault);
  }
  // Finite tau too large for a double: 0.00053 tau^2 at 1e200, C tau at 1e305.
  EXPECT_THROW(At("EarthL2", 1e200), numtext::ComputationFault);
  EXPECT_THROW(At("EarthL1", 1e305), numtext::ComputationFault);
  EXPECT_THROW(EarthL(1e305), numtext::ComputationFault);
  try {
    At("EarthR1", nan);
    ADD_FAILURE() << "no error";
  } catch (const numtext::ComputationFault &error) {
    EXPECT_NE(std::string(error.what()).find("EarthR1"), std::string::npos) << error.what();
  }
}

}  // namespace
