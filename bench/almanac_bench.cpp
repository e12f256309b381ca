// links: almanac series
// One apparent place with its GHA and declination per call, as a reduction computes it
// for one hour: the Sun, the Moon, the planets (Nutation, Obliquity, the body's routine,
// HourAnglesHour) and a star (Stars, HourAngles); and the sight planner's star list, 58
// star places (Stars2) for one refresh.
#include <benchmark/benchmark.h>

#include "almanac/earth_orientation.h"
#include "almanac/hour_angles.h"
#include "almanac/moon.h"
#include "almanac/planets.h"
#include "almanac/records.h"
#include "almanac/stars.h"
#include "almanac/sun.h"

namespace {

using namespace almanac;

// 2024 June 15, 14h UT, Delta T 69 s.
constexpr double kJD = 2460477.0 + 2.0 / 24.0;
constexpr double kT = (kJD - 2451545.0 + 69.0 / 86400.0) / 36525.0;

struct Records {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  HourlyValues hours;
  AltCorrections alt;
  explicit Records(int body) {
    place.BodyNumber = body;
    alt.DRLo = 70.5;
  }
};

// The place and hourly GHA of the Sun (64), the Moon (62) or a planet (58..61).
void BodyHour(benchmark::State &state) {
  const int body = static_cast<int>(state.range(0));
  Records r(body);
  for (auto _ : state) {
    Nutation(kT, r.earth);
    Obliquity(kT, r.earth);
    double T = kT;
    if (body == 64)
      Sun(kT, r.earth, r.place);
    else if (body == 62)
      Moon(kT, r.earth, r.place);
    else
      T = Planets(kJD, r.earth, r.place);
    HourAnglesHour(kJD, T, r.earth, r.place, r.hours);
    benchmark::DoNotOptimize(r.hours.GHAHour);
    benchmark::DoNotOptimize(r.place.Dec);
  }
}
BENCHMARK(BodyHour)->ArgName("body")->Arg(64)->Arg(62)->Arg(58)->Arg(59)->Arg(60)->Arg(61);

// A star's place with its total GHA, LHA and the parts the form prints.
void StarSight(benchmark::State &state) {
  Records r(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    r.inst.JD = kJD;
    r.inst.T = kT;
    const double T = Stars(r.inst, r.earth, r.place);
    HourAngles(r.inst.JD, T, r.earth, r.place, r.hours, r.alt);
    benchmark::DoNotOptimize(r.hours.TotGHA);
    benchmark::DoNotOptimize(r.place.Dec);
  }
}
BENCHMARK(StarSight)->ArgName("star")->Arg(0)->Arg(18);

// The planner's list: the 58 catalogue places for one refresh.
void PlannerStarList(benchmark::State &state) {
  Records r(0);
  for (auto _ : state) {
    for (int16_t body = 0; body <= 57; ++body) {
      r.place.PlannerBody = body;
      r.inst.JD = kJD;
      Stars2(r.inst, r.earth, r.place);
      benchmark::DoNotOptimize(r.place.RA);
    }
  }
}
BENCHMARK(PlannerStarList);

}  // namespace
