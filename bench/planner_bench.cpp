// links: planner_core almanac series numtext
// The sight planner's body computation at the desired time (with and without the 70 helper
// stars), the Sun-Moon fix scan over a whole day, the redrawing of a sky view after an option
// click, and one step of the best-bodies rotation.
#include <benchmark/benchmark.h>

#include <vector>

#include "planner/core/compute_bodies.h"
#include "planner/core/helper_catalogue.h"
#include "planner/core/moon_rise_set.h"
#include "planner/core/sky_chart.h"
#include "planner/core/sun_moon_fix.h"
#include "planner/core/twilights.h"

namespace {

planner::PlannerInputs Place() {
  planner::PlannerInputs in;
  in.Date = {"6", 1, "2025"};
  in.LDeg = "40";
  in.LoDeg = "74";
  in.Zone = planner::ZoneOption::Manual;
  in.ZDh = "+5";
  in.Time = "1800";
  return in;
}

void Bodies(benchmark::State &st, const std::vector<planner::HelperStar> &helpers) {
  const planner::PlannerInputs in = Place();
  planner::PlannerState s;
  planner::SetPosition(s, planner::LatLong(in));
  planner::Twilights(s, planner::ZoneDateOf(in));
  planner::SetStarMagnitudes(s);
  for (auto _ : st) {
    planner::ComputeBodies(s, planner::ZoneDateOf(in), in.Time, helpers, planner::kListRun);
    benchmark::DoNotOptimize(s.First.Entries.size());
  }
}

void ComputeBodiesWithHelpers(benchmark::State &st) { Bodies(st, planner::HelperCatalogue()); }
void ComputeBodiesWithoutHelpers(benchmark::State &st) { Bodies(st, {}); }

// Sunrise to sunset of a winter day at 40 N.
void SunMoonFixDay(benchmark::State &st) {
  const planner::PlannerInputs in = Place();
  planner::PlannerState s;
  planner::SetPosition(s, planner::LatLong(in));
  const planner::TwilightResult tw = planner::Twilights(s, planner::ZoneDateOf(in));
  for (auto _ : st)
    benchmark::DoNotOptimize(planner::SunMoonFix(s, in, tw, planner::kListRun).FixFound);
}

// What every option click of a view does: the twilight step, then the chart's draw list (every
// class, names and the azimuth limit) from the bodies already computed.
void SkyViewRedraw(benchmark::State &st, bool rotation) {
  const planner::PlannerInputs in = Place();
  planner::PlannerState s;
  planner::SetPosition(s, planner::LatLong(in));
  planner::SetStarMagnitudes(s);
  planner::ComputeBodies(s, planner::ZoneDateOf(in), in.Time, planner::HelperCatalogue(),
                         planner::kListRun);
  planner::ChartOptions o;
  o.Names = true;
  o.Limit = true;
  o.Range = planner::ReadAzimuthRange("90", "270");
  if (rotation) {
    // One step of the best-bodies rotation: the helpers and the aid's lines as well.
    o.Helpers = true;
    o.Aid = planner::BestAid::ThreeBoat;
  }
  for (auto _ : st) {
    o.ThreeBodyAngle += 0.0174533f;
    planner::Twilights(s, planner::ZoneDateOf(in));
    planner::MoonData(s, in, false);
    benchmark::DoNotOptimize(planner::DisplayView(s, o).items.size());
  }
}

void SkyViewOptionClick(benchmark::State &st) { SkyViewRedraw(st, false); }
void RotationStep(benchmark::State &st) { SkyViewRedraw(st, true); }

}  // namespace

BENCHMARK(SkyViewOptionClick)->Unit(benchmark::kMillisecond);
BENCHMARK(RotationStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeBodiesWithHelpers)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeBodiesWithoutHelpers)->Unit(benchmark::kMillisecond);
BENCHMARK(SunMoonFixDay)->Unit(benchmark::kMillisecond);
