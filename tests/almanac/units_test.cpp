// The unit figures worked from others: each is the very double of the figure the tables were
// computed with, so the printed distances and dips are those of the written-out figure.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "almanac/units.h"

TEST(Units, WorkedFiguresAreTheWrittenFiguresBitForBit) {
  struct Case {
    const char *what;
    double worked;
    double written;
  };
  const Case cases[] = {
      {"yards per nautical mile", almanac::units::kYardsPerNauticalMile, 2025.3718},
      {"yards per statute mile", almanac::units::kYardsPerStatuteMile, 1760},
      {"dip feet per centimetre", almanac::units::kDipFeetPerCentimetre, 0.0328095},
  };
  for (const Case &c : cases)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.worked), std::bit_cast<std::uint64_t>(c.written))
        << c.what;
}
