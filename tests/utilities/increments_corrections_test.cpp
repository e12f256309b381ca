// Increments and corrections: the yellow pages forwards and backwards.
#include <gtest/gtest.h>

#include "utilities/core/increments_corrections.h"

using namespace utilities;

namespace {

// Builds the forward entry of m minutes and s seconds with v zero at the object's rate; the first
// item of the first line is the GHA increment text.
std::string Increment(IncrementObject o, double m, double s) {
  return ForwardLines(IncrementsForward(m, s, 0, IncrementRate(o)))[0].Items[0].Text;
}

}  // namespace

struct IncrementCase {
  IncrementObject object;
  int m, s;
  const char *shown;
};
// At the Sun and planets' 15° an hour one second is 0.25', shown as 00.3', and 3 m 60 s is 4
// minutes, so exactly 1°. Aries lands on whole degrees a little before each 12 minutes, and with
// no object even 30 m gives 0°00.0'.
const IncrementCase kIncrements[] = {
    {IncrementObject::SunPlanets, 0, 1, "GHA Increment 0\u00B000.3'"},
    {IncrementObject::SunPlanets, 3, 60, "GHA Increment 1\u00B000.0'"},
    {IncrementObject::SunPlanets, 59, 59, "GHA Increment 14\u00B059.8'"},
    {IncrementObject::Aries, 11, 58, "GHA Increment 3\u00B000.0'"},
    {IncrementObject::Aries, 23, 56, "GHA Increment 6\u00B000.0'"},
    {IncrementObject::Aries, 35, 54, "GHA Increment 9\u00B000.0'"},
    {IncrementObject::Aries, 47, 52, "GHA Increment 12\u00B000.0'"},
    {IncrementObject::Aries, 59, 50, "GHA Increment 15\u00B000.0'"},
    {IncrementObject::Moon, 29, 20, "GHA Increment 7\u00B000.0'"},
    {IncrementObject::Moon, 37, 43, "GHA Increment 9\u00B000.0'"},
    {IncrementObject::Moon, 46, 6, "GHA Increment 11\u00B000.0'"},
    {IncrementObject::None, 30, 0, "GHA Increment 0\u00B000.0'"},
};

TEST(IncrementsCorrections, ForwardIncrements) {
  for (const IncrementCase &c : kIncrements)
    EXPECT_EQ(Increment(c.object, c.m, c.s), c.shown) << c.m << "m " << c.s << "s";
  // Incr is in degrees: 15°/3600 for one second, times 60, is 0.25' of arc.
  EXPECT_DOUBLE_EQ(IncrementsForward(0, 1, 0, 15).Incr * 60, 0.25);
}

struct CorrectionCase {
  int m;
  double v;
  const char *corr;
  const char *note;  // pre-2002 line, or nullptr
};
// The seconds are zero in every case, so the minutes and v alone choose the correction; a note
// marks an entry whose pre-2002 value differs.
const CorrectionCase kCorrections[] = {
    {22, 2.8, "corr  1.0'", "1.1'"},    {22, 16.4, "corr  6.1'", "6.2'"},
    {52, 9.2, "corr  8.0'", "8.1'"},    {52, 16.4, "corr  14.3'", "14.4'"},
    {42, 15.6, "corr  11.1'", nullptr}, {52, 13.2, "corr  11.6'", nullptr},
    {52, 17.2, "corr  15.1'", nullptr}, {55, 18.0, "corr  16.7'", nullptr},
    {57, 13.2, "corr  12.7'", nullptr}, {0, 18.0, "corr  0.2'", nullptr},
    {30, 10.0, "corr  5.1'", nullptr},  {0, 0, "corr  0.0'", nullptr},
};

TEST(IncrementsCorrections, CorrectionsAndThe2002Entries) {
  for (const CorrectionCase &c : kCorrections) {
    // The correction is the second line, at column 30, whatever the rate.
    const std::vector<IncrementsLine> lines = ForwardLines(IncrementsForward(c.m, 0, c.v, 15));
    SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.v));
    EXPECT_EQ(lines[1].Items[0].Column, 30);
    EXPECT_EQ(lines[1].Items[0].Text, c.corr);
    // Asserted first, so lines[2] is read only when the note line exists.
    ASSERT_EQ(lines.size(), c.note ? 3u : 2u);
    if (c.note) {
      EXPECT_EQ(
          lines[2].Items[0].Text,
          std::string("     corr is for 2002 and later Almanac.  Pre-2002 value is ") + c.note);
    }
  }
}

struct BackwardCase {
  IncrementObject object;
  double d, n;
  const char *shown;
};
// At 15° an hour 14.9' takes 59.6 s, which rounds up into the next minute; each object's last
// table entry comes to 60m00s.
const BackwardCase kBackward[] = {
    {IncrementObject::SunPlanets, 0, 14.9, "Time 1m00s"},  // 59.6 s: the next minute
    {IncrementObject::SunPlanets, 14, 59, "Time 59m56s"},
    {IncrementObject::SunPlanets, 14, 59.9, "Time 60m00s"},  // 59 m 59.6 s
    {IncrementObject::SunPlanets, 15, 0, "Time 60m00s"},
    {IncrementObject::Moon, 14, 19, "Time 60m00s"},
    {IncrementObject::Aries, 15, 2.5, "Time 60m00s"},
    {IncrementObject::SunPlanets, 7, 30, "Time 30m00s"},
};

TEST(IncrementsCorrections, Backwards) {
  for (const BackwardCase &c : kBackward) {
    // The result is optional: it is empty when no object is chosen.
    const auto e = IncrementsBackward(c.d, c.n, IncrementRate(c.object));
    ASSERT_TRUE(e.has_value());
    const std::vector<IncrementsLine> lines = BackwardLines(*e);
    EXPECT_EQ(lines[0].Items[0].Column, 25);
    EXPECT_EQ(lines[0].Items[0].Text, c.shown) << c.d << " " << c.n;
  }
  // Aries gains more than 15° an hour, so its 15°02.5' is reached in slightly over 60 minutes.
  EXPECT_GT(IncrementsBackward(15, 2.5, IncrementRate(IncrementObject::Aries))->t, 60);
  // No object chosen: no time at all.
  EXPECT_FALSE(IncrementsBackward(0, 0, IncrementRate(IncrementObject::None)).has_value());
}

// An entry equal to the object's last entry lies inside the table, and one tenth of a minute more
// lies beyond it; for the Moon, 13°59.9' is still inside.
TEST(IncrementsCorrections, ObjectLimits) {
  EXPECT_FALSE(BeyondTable(IncrementObject::SunPlanets, 15, 0));
  EXPECT_TRUE(BeyondTable(IncrementObject::SunPlanets, 15, 0.1));
  EXPECT_FALSE(BeyondTable(IncrementObject::Aries, 15, 2.5));
  EXPECT_TRUE(BeyondTable(IncrementObject::Aries, 15, 2.6));
  EXPECT_FALSE(BeyondTable(IncrementObject::Moon, 14, 19));
  EXPECT_TRUE(BeyondTable(IncrementObject::Moon, 14, 19.1));
  EXPECT_FALSE(BeyondTable(IncrementObject::Moon, 13, 59.9));
}
