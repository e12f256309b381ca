// links: sight_core almanac series numtext
// One complete reduction (both passes of the driver, the law of cosines, the estimated
// position and the printed form and box as text) for a sight of each kind of body; and the
// least-squares fix of twelve sights, as either fix window computes it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "sight/core/fix.h"
#include "sight/core/reduction.h"

namespace {

sight::SightInputs Sight(const char *body, int item, const char *hs) {
  sight::SightInputs in;
  in.DayText = "15";
  in.Month = 3;
  in.MonthText = "Mar";
  in.YearText = "2024";
  in.TimeText = "143012";
  in.ZDhText = "+5";
  in.LDegText = "41";
  in.LMinText = "30.5";
  in.LoDegText = "70";
  in.LoMinText = "15.2";
  in.HsDegText = hs;
  in.HsMinText = "12.3";
  in.HEText = "16";
  in.BodyName = body;
  in.BodyItem = item;
  return in;
}

void Reduce(benchmark::State &st, const sight::SightInputs &in) {
  sight::SightState state;
  for (auto _ : st) {
    sight::ReduceResult r = sight::ReduceSight(in, state);
    benchmark::DoNotOptimize(r);
  }
}

void BM_ReduceSun(benchmark::State &st) { Reduce(st, Sight("Sun", 64, "35")); }
void BM_ReduceMoon(benchmark::State &st) { Reduce(st, Sight("Moon", 62, "60")); }
void BM_ReduceVenus(benchmark::State &st) { Reduce(st, Sight("Venus", 58, "15")); }
void BM_ReduceStar(benchmark::State &st) { Reduce(st, Sight("Vega", 49, "60")); }

// Twelve stars round the horizon observed at 40N 70W, reduced at a DR 10' north and 15' west.
void BM_EstablishFixOfTwelve(benchmark::State &st) {
  const double r = std::acos(-1.0) / 180.0;
  std::vector<sight::FixSight> sights;
  for (int i = 0; i < 12; ++i) {
    sight::FixSight s;
    s.GHA = 70 + 30 * i;
    s.Dec = 20 - 3 * i;
    const double lha = (s.GHA - 70) * r;
    s.HoDegrees = std::asin(std::sin(40 * r) * std::sin(s.Dec * r) +
                            std::cos(40 * r) * std::cos(s.Dec * r) * std::cos(lha)) /
                  r;
    s.DRLat = 40 + 10.0 / 60;
    s.DRLo = 70.25;
    const sight::LineOfPosition lop = sight::RecomputeLOP(s, s.DRLat, s.DRLo);
    s.Zn = std::floor(lop.Zn + 0.5);
    s.Intercept = std::round(-lop.p * 10) / 10;
    sights.push_back(s);
  }
  for (auto _ : st) {
    sight::FixResult f = sight::EstablishFix(sights);
    benchmark::DoNotOptimize(f);
  }
}

}  // namespace

BENCHMARK(BM_EstablishFixOfTwelve);
BENCHMARK(BM_ReduceSun);
BENCHMARK(BM_ReduceMoon);
BENCHMARK(BM_ReduceVenus);
BENCHMARK(BM_ReduceStar);
