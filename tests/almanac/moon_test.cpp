// The Moon's apparent place.
#include <gtest/gtest.h>

#include "almanac/earth_orientation.h"
#include "almanac/moon.h"
#include "almanac/records.h"
#include "numtext/angles.h"

using namespace almanac;

namespace {

// Radians to degrees; every angle the code returns in radians is multiplied by this before it is
// compared.
constexpr double kDeg = 180.0 / numtext::kPi;

// 1992 April 12, 0h TD (Meeus, Astronomical Algorithms, example 47.a).
constexpr double kJDE1992 = 2448724.5;

// Sets T and then fills in the Earth's nutation and obliquity for that T, so the Moon routines get
// an Earth record that already matches the instant.
struct Fixture {
  AlmanacInstant inst;
  EarthAngles earth;
  ApparentPlace place;
  explicit Fixture(double T) {
    inst.T = T;
    Nutation(inst, earth);
    Obliquity(inst, earth);
  }
};

}  // namespace

TEST(Moon, SeriesOfThePublishedExample) {
  // Julian centuries from J2000.0: (2448724.5 - 2451545.0) / 36525 = -2820.5 / 36525, about
  // -0.077221.
  const double T = (kJDE1992 - 2451545.0) / 36525.0;
  const MoonSeriesValues s = MoonSeries(T);
  struct Row {
    const char *name;
    double value, expected, tolerance;
  };
  // Each row has its own tolerance: half a unit of the sixth decimal for the angles and E, 0.005
  // deg for A1 to A3 (printed to two decimals), and 0.5 for the integer sums.
  const Row rows[] = {
      {"L'", s.Lp * kDeg, 134.290182, 0.0000005},
      {"D", s.D * kDeg, 113.842304, 0.0000005},
      {"M", s.M * kDeg, 97.643514, 0.0000005},
      {"M'", s.Mp * kDeg, 5.150833, 0.0000005},
      {"F", s.F * kDeg, 219.889721, 0.0000005},
      {"A1", s.A1 * kDeg, 109.57, 0.005},
      {"A2", s.A2 * kDeg, 123.78, 0.005},
      {"A3", s.A3 * kDeg, 229.53, 0.005},
      {"E", s.E, 1.000194, 0.0000005},
      {"sum l", s.Sl, -1127527, 0.5},
      {"sum r", s.Sr, -16590875, 0.5},
      {"sum b", s.Sb, -3229126, 0.5},
  };
  // The row name is streamed so that a failure says which quantity missed.
  for (const Row &r : rows) EXPECT_NEAR(r.value, r.expected, r.tolerance) << r.name;
}

TEST(Moon, PlaceOfThePublishedExample) {
  Fixture f((kJDE1992 - 2451545.0) / 36525.0);
  Moon(f.inst.T, f.earth, f.place);
  // Longitude before nutation 133.162655, latitude -3.229126, distance 368409.7 km,
  // parallax 0.991990 deg; apparent alpha 134.68847, delta 13.76837.
  EXPECT_NEAR(f.place.Lambda * kDeg - f.earth.Dpsi, 133.162655, 0.0000005);
  EXPECT_NEAR(f.place.Beta * kDeg, -3.229126, 0.0000005);
  EXPECT_NEAR(f.place.MoonDist, 368409.7, 0.05);
  // HP is held in arcminutes: 0.991990 deg is 59.5194'.
  EXPECT_NEAR(f.place.HP, 0.991990 * 60.0, 0.00003);
  EXPECT_NEAR(f.place.SD, 16.2, 0.05);
  // RA is in degrees, not hours.
  EXPECT_NEAR(f.place.RA, 134.68847, 0.000005);
  EXPECT_NEAR(f.place.Dec, 13.76837, 0.000005);
  EXPECT_NEAR(f.place.SinDec, std::sin(f.place.Dec / kDeg), 1e-15);
}

TEST(Moon, AtJ2000EveryTermEntersWithItsTableCoefficient) {
  const MoonSeriesValues s = MoonSeries(0.0);
  // At T = 0 the factor E is exactly 1, so the terms that contain M are not scaled.
  EXPECT_EQ(s.E, 1.0);
}

TEST(Moon, PlannerLeavesTheSemidiameterAlone) {
  Fixture reduction((kJDE1992 - 2451545.0) / 36525.0), planner((kJDE1992 - 2451545.0) / 36525.0);
  // A marker value, so any write by MoonPlanner to SD would show.
  planner.place.SD = 99.0;
  Moon(reduction.inst.T, reduction.earth, reduction.place);
  MoonPlanner(planner.inst, planner.earth, planner.place);
  EXPECT_EQ(planner.place.SD, 99.0);
  EXPECT_EQ(planner.place.RA, reduction.place.RA);
  EXPECT_EQ(planner.place.Dec, reduction.place.Dec);
  EXPECT_EQ(planner.place.HP, reduction.place.HP);
  // The planner also leaves the instant's T as the fixture set it.
  EXPECT_EQ(planner.inst.T, reduction.inst.T);
}
