// The body codes of the almanac: the sight reduction window's codes (ApparentPlace::BodyNumber,
// the item data of its body list) and the sight planner's (ApparentPlace::PlannerBody). Both
// number Polaris 0 and the 57 navigational stars 1..57 as the star catalogue does; the
// solar-system bodies follow in a different order. A code is a number rather than an enum
// because the stars are an index into the catalogue.
#pragma once

#include <cstdint>

namespace almanac {

// Sight reduction: 58..61 the planets, then the Moon and the Sun by limb. The lower-limb code
// also stands for the centre (the limb frame says which); the upper limb is one above it.
namespace sight_body {
inline constexpr int32_t kPolaris = 0;
inline constexpr int32_t kLastStar = 57;
inline constexpr int32_t kVenus = 58;
inline constexpr int32_t kMars = 59;
inline constexpr int32_t kJupiter = 60;
inline constexpr int32_t kSaturn = 61;
inline constexpr int32_t kMoonLowerLimb = 62;
inline constexpr int32_t kMoonUpperLimb = 63;
inline constexpr int32_t kSunLowerLimb = 64;
inline constexpr int32_t kSunUpperLimb = 65;

// Polaris or one of the 57 stars.
constexpr bool IsStar(int32_t body) { return body >= kPolaris && body <= kLastStar; }
constexpr bool IsPlanet(int32_t body) { return body >= kVenus && body <= kSaturn; }
constexpr bool IsMoon(int32_t body) { return body == kMoonLowerLimb || body == kMoonUpperLimb; }
constexpr bool IsSun(int32_t body) { return body == kSunLowerLimb || body == kSunUpperLimb; }
// The Moon or the Sun: a body observed by a limb.
constexpr bool HasLimbs(int32_t body) { return IsMoon(body) || IsSun(body); }
constexpr bool IsUpperLimb(int32_t body) { return body == kMoonUpperLimb || body == kSunUpperLimb; }
}  // namespace sight_body

// Sight planner: the Sun, the Moon, then the planets. The solar-system bodies also have an
// index 1 (Sun) .. 6 (Saturn), SolarSystemIndex.
namespace planner_body {
inline constexpr int16_t kPolaris = 0;
inline constexpr int16_t kLastStar = 57;
inline constexpr int16_t kSun = 58;
inline constexpr int16_t kMoon = 59;
inline constexpr int16_t kVenus = 60;
inline constexpr int16_t kMars = 61;
inline constexpr int16_t kJupiter = 62;
inline constexpr int16_t kSaturn = 63;
// The number of codes (0..63): the size of the planner's body tables.
inline constexpr int16_t kCount = 64;

// Polaris or one of the 57 stars.
constexpr bool IsStar(int32_t body) { return body >= kPolaris && body <= kLastStar; }
constexpr bool IsPlanet(int32_t body) { return body >= kVenus && body <= kSaturn; }
// 1 for the Sun .. 6 for Saturn.
constexpr int SolarSystemIndex(int32_t body) { return body - kLastStar; }
}  // namespace planner_body

}  // namespace almanac
