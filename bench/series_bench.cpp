// links: series
// The cost of the planetary series beside the cost of their cosines alone: one
// full place of the Earth (L, B and R, 195 terms) and of Saturn (632 terms),
// each beside a loop of as many std::cos calls on the same arguments
// B + C tau, formed beforehand.
#include <cmath>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "series/series.h"
#include "series/terms.h"

namespace {

// tau of 2012 June 30 (Julian millennia from J2000.0).
constexpr double kTau = 0.0124914;

// The arguments B + C tau of every term of one planet, in summing order.
std::vector<double> Arguments(std::string_view planet, double tau) {
  std::vector<double> arguments;
  for (const auto &e : series::Catalogue()) {
    if (!e.name.starts_with(planet)) continue;
    for (const auto &t : e.terms) arguments.push_back(t.C * tau + t.B);
  }
  return arguments;
}

void CosLoop(benchmark::State &state, std::string_view planet) {
  const std::vector<double> arguments = Arguments(planet, kTau);
  for (auto _ : state) {
    double sum = 0.0;
    for (double x : arguments) sum += std::cos(x);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["cosines"] = static_cast<double>(arguments.size());
}

void EarthPlace(benchmark::State &state) {
  double tau = kTau;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tau);
    const double l = series::EarthL(tau);
    const double b = series::EarthB(tau);
    const double r = series::EarthR(tau);
    benchmark::DoNotOptimize(l);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(r);
  }
}

void EarthCosines(benchmark::State &state) { CosLoop(state, "Earth"); }

void SaturnPlace(benchmark::State &state) {
  double tau = kTau;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tau);
    const double l = series::SaturnL(tau);
    const double b = series::SaturnB(tau);
    const double r = series::SaturnR(tau);
    benchmark::DoNotOptimize(l);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(r);
  }
}

void SaturnCosines(benchmark::State &state) { CosLoop(state, "Saturn"); }

BENCHMARK(EarthPlace);
BENCHMARK(EarthCosines);
BENCHMARK(SaturnPlace);
BENCHMARK(SaturnCosines);

}  // namespace
