// links: sight_core almanac series numtext
// One complete reduction (both passes of the driver, the law of cosines, the estimated
// position and the printed form and box as text) for a sight of each kind of body.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(BM_ReduceSun);
BENCHMARK(BM_ReduceMoon);
BENCHMARK(BM_ReduceVenus);
BENCHMARK(BM_ReduceStar);
