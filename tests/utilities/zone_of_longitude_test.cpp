// The zone of a longitude as the three cores that work it give it: the almanac's automatic zone
// description, navigation math's zone text and arc-time's zone meridian, against the zone worked
// exactly in tenths of a minute of arc (15° = 9000 tenths, a half zone 4500).
#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/time_scales.h"
#include "support/seeded.h"
#include "utilities/core/arc_time.h"
#include "utilities/core/navigation_math.h"

#include <gtest/gtest.h>

namespace {

using numtext::Hemisphere;

struct Longitude {
  int degrees;
  int tenths;  // of a minute: 0 to 599
  Hemisphere side;
};

// The zone in whole hours, an exact half rounded away from Greenwich, negative east.
int ExactZone(const Longitude &lo) {
  const int zone = (lo.degrees * 600 + lo.tenths + 4500) / 9000;
  return lo.side == Hemisphere::E ? -zone : zone;
}

std::string MinutesText(int tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  return text;
}

// Longitudes drawn about the edges: Greenwich, ±7.5°, each half zone to the tenth either side,
// 180°, and anywhere between.
Longitude Draw(wtest::Seeded &next) {
  const Hemisphere side = next(2) ? Hemisphere::E : Hemisphere::W;
  switch (next(4)) {
    case 0: {  // a half zone, or a tenth of a minute either side of it
      const int half = 7 * 600 + 300 + 9000 * next(12) + (next(3) - 1);
      return {half / 600, half % 600, side};
    }
    case 1: return {next(2) ? 0 : 180, 0, side};
    case 2: return {7, 299 + next(3), side};
    default: return {next(180), next(600), side};
  }
}

TEST(ZoneOfLongitude, TheThreeCoresGiveTheExactZoneAcrossTheEdges) {
  wtest::Seeded next(80);
  for (int i = 0; i < 4000; ++i) {
    const Longitude lo = Draw(next);
    const std::string deg = std::to_string(lo.degrees), min = MinutesText(lo.tenths);
    const bool east = lo.side == Hemisphere::E;
    SCOPED_TRACE(deg + "° " + min + "' " + (east ? "E" : "W"));
    const int zone = ExactZone(lo);
    const std::string text = (east ? "-" : "+") + std::to_string(std::abs(zone));

    almanac::AlmanacInstant t;
    const auto shown =
        almanac::AutoZDCalc(t, {.ZDAuto = true, .LoDeg = deg, .LoMin = min, .Lo = lo.side});
    EXPECT_EQ(t.ZD, zone);
    EXPECT_EQ(std::signbit(t.ZD), east);  // -0 east of Greenwich's zone, as the worksheets read it
    EXPECT_EQ(shown, text);

    EXPECT_EQ(utilities::ZoneDescriptionText(lo.degrees, lo.tenths / 10.0, lo.side), text);
    EXPECT_EQ(utilities::ZoneMeridian(deg, min, lo.side).Meridian, 15 * zone);
  }
}

}  // namespace
