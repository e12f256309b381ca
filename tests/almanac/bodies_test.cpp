#include "almanac/body_codes.h"

#include <gtest/gtest.h>

namespace almanac {
namespace {

// Every sight reduction code 0..65 is exactly one kind of body; only the Moon and the Sun have
// limbs, and the upper limb is the code above the lower.
TEST(BodyCodes, SightCodesSplitIntoOneKindEach) {
  namespace b = sight_body;
  for (int32_t code = 0; code <= b::kSunUpperLimb; ++code) {
    const int kinds = b::IsStar(code) + b::IsPlanet(code) + b::IsMoon(code) + b::IsSun(code);
    EXPECT_EQ(kinds, 1) << code;
    EXPECT_EQ(b::HasLimbs(code), b::IsMoon(code) || b::IsSun(code)) << code;
  }
  EXPECT_TRUE(b::IsStar(b::kPolaris));
  EXPECT_TRUE(b::IsStar(b::kLastStar));
  EXPECT_FALSE(b::IsStar(b::kVenus));
  EXPECT_EQ(b::kMoonUpperLimb, b::kMoonLowerLimb + 1);
  EXPECT_EQ(b::kSunUpperLimb, b::kSunLowerLimb + 1);
  EXPECT_TRUE(b::IsUpperLimb(b::kMoonUpperLimb) && b::IsUpperLimb(b::kSunUpperLimb));
  EXPECT_FALSE(b::IsUpperLimb(b::kMoonLowerLimb) || b::IsUpperLimb(b::kSunLowerLimb));
  EXPECT_FALSE(b::IsSun(b::kSunUpperLimb + 1));
}

TEST(BodyCodes, PlannerSolarSystemIndexRunsFromTheSunToSaturn) {
  namespace b = planner_body;
  const int16_t order[] = {b::kSun, b::kMoon, b::kVenus, b::kMars, b::kJupiter, b::kSaturn};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b::SolarSystemIndex(order[i]), i + 1);
    EXPECT_FALSE(b::IsStar(order[i]));
    EXPECT_EQ(b::IsPlanet(order[i]), i >= 2);
  }
  EXPECT_TRUE(b::IsStar(b::kLastStar));
  EXPECT_EQ(b::kCount, b::kSaturn + 1);
}

}  // namespace
}  // namespace almanac
