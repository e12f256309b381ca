// The small deviation table: the deviation of a row, the interpolation for a compass or a
// magnetic heading, and the lines of its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "piloting/core/deviation.h"
#include "support/seeded.h"

using namespace piloting;

namespace {

TEST(DeviationTable, RowDeviationIsCompassLessMagnetic) {
  struct Case {
    int row;
    double magnetic;
    int deviation;
    const char *shown, *name;
  };
  const Case cases[] = {
      {1, 48, -3, "3", "E"},  {2, 80, 10, "10", "W"},    {0, 357, 3, "3", "W"},
      {0, 3, -3, "3", "E"},   {0, 200, 160, "160", "W"}, {2, 0, 90, "90", "W"},
      {7, 316, -1, "1", "E"}, {7, 359, -44, "44", "E"},
  };
  for (const Case &c : cases) {
    DeviationTable t{};
    EXPECT_EQ(UpdateDeviation(t, c.row, c.magnetic), c.deviation) << c.row << " " << c.magnetic;
    EXPECT_EQ(DeviationMagnitudeText(t[c.row]), c.shown);
    EXPECT_EQ(DeviationNameText(t[c.row]), c.name);
    EXPECT_EQ(t[8], t[0]);
  }
  // A heading above 359 is no observation, as an empty row is: no deviation, entry 0 (not
  // 135 - 400 = 265 E).
  for (const auto &[row, magnetic] : {std::pair{3, 400.0}, {0, 360.0}, {2, 999.0}}) {
    DeviationTable t{};
    t.fill(5);
    EXPECT_EQ(UpdateDeviation(t, row, magnetic), std::nullopt) << row << " " << magnetic;
    EXPECT_EQ(t[row], 0);
    EXPECT_EQ(t[8], t[0]);
  }
  EXPECT_TRUE(HasObservation(359));
  EXPECT_FALSE(HasObservation(360));
  EXPECT_FALSE(HasObservation(std::nullopt));
  EXPECT_EQ(CompassRowText(0), "  0");
  EXPECT_EQ(CompassRowText(1), " 45");
  EXPECT_EQ(CompassRowText(8), "360");
}

// The table of the worked cases: magnetic 358, 42, 88, 135, 182, 228, 272, 316 for compass 0 to
// 315, deviations 2 W, 3 W, 2 W, 0, 2 E, 3 E, 2 E, 1 E.
struct Worked {
  MagneticColumn rows{358, 42, 88, 135, 182, 228, 272, 316};
  DeviationTable table{};
  Worked() {
    for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(table, i, rows[i]);
  }
};

TEST(DeviationInterpolation, TheWorkedTableIsAsStated) {
  const Worked w;
  const DeviationTable expected{2, 3, 2, 0, -2, -3, -2, -1, 2};
  EXPECT_EQ(w.table, expected);
}

// A heading of the worked table, the row its interval starts at and what is worked from it: the
// deviation, its text and name, and the other heading (magnetic from a compass heading and back).
struct WorkedCase {
  double heading;
  int row;
  double deviation;
  const char *text, *name, *other;
};

void ExpectWorked(HeadingFrom from, const WorkedCase &c) {
  SCOPED_TRACE(c.heading);
  const Worked w;
  const std::optional<DeviationInterval> iv = FindInterval(from, c.heading, w.rows);
  ASSERT_TRUE(iv.has_value());
  EXPECT_EQ(iv->Start, c.row);
  EXPECT_EQ(iv->Missing, std::vector<int>{});
  const DeviationInterpolation r = Interpolate(*iv, w.table);
  EXPECT_EQ(r.Deviation, c.deviation);
  EXPECT_EQ(r.DeviationText, c.text);
  EXPECT_EQ(r.DeviationName, c.name);
  EXPECT_EQ(r.OtherHeadingText, c.other);
}

TEST(DeviationInterpolation, FromCompass) {
  const WorkedCase cases[] = {{100, 2, 2, "2", "W ", "098"},
                              {23, 0, 3, "3", "W ", "020"},
                              {338, 7, 1, "1", "W ", "337"},
                              {0, 0, 2, "2", "W ", "358"},
                              {135, 3, 0, "0", "W ", "135"}};
  for (const WorkedCase &c : cases) ExpectWorked(HeadingFrom::Compass, c);
  const Worked w;
  EXPECT_FALSE(FindInterval(HeadingFrom::Compass, 360, w.rows).has_value());
  EXPECT_FALSE(FindInterval(HeadingFrom::Compass, 400, w.rows).has_value());
}

TEST(DeviationInterpolation, FromMagnetic) {
  const WorkedCase cases[] = {{100, 2, 1, "1", "W ", "101"},
                              {65, 1, 3, "3", "W ", "068"},    // exactly 2.5 goes away from zero
                              {205, 4, -3, "3", "E ", "202"},  // exactly -2.5 likewise
                              {320, 7, -1, "1", "E ", "319"},  // the last interval
                              // Past the north row one turn on (358): rows 0 and 1 across north,
                              // 2.023; the compass 361 wrapped.
                              {359, 0, 2, "2", "W ", "001"},
                              {0, 0, 2, "2", "W ", "002"},  // north row counted as -2
                              {358, 0, 2, "2", "W ", "000"},
                              {400, 0, 3, "3", "W ", "043"}};  // a turn on from 40: 2.955
  for (const WorkedCase &c : cases) ExpectWorked(HeadingFrom::Magnetic, c);
}

// Rows typed as the student types them: compass less the deviation, the north row one turn on
// for a westerly deviation.
struct TypedTable {
  std::array<int, kDeviationRows> deviation{};  // westerly positive
  MagneticColumn rows{};
  DeviationTable table{};
  explicit TypedTable(const std::array<int, kDeviationRows> &d) : deviation(d) {
    for (int i = 0; i < kDeviationRows; ++i) {
      double m = 45 * i - d[i];
      if (m < 0) m += 360;
      rows[i] = m;
      UpdateDeviation(table, i, m);
    }
  }
  // The deviation at a compass heading of any turn: straight lines between the compass rows.
  double atCompass(double c) const {
    c -= 360 * std::floor(c / 360);
    const int i = std::min(static_cast<int>(c / 45), kDeviationRows - 1);
    const double next = deviation[(i + 1) % kDeviationRows];
    return deviation[i] + (c - 45 * i) * (next - deviation[i]) / 45;
  }
  // The deviation at a magnetic heading: the compass heading c whose c - deviation(c) is the
  // heading, found by halving (c - deviation(c) rises with c in every table used here).
  double atMagnetic(double m) const {
    double lo = m - 60, hi = m + 60;
    for (int n = 0; n < 200; ++n) {
      const double c = (lo + hi) / 2;
      (c - atCompass(c) < m ? lo : hi) = c;
    }
    return atCompass((lo + hi) / 2);
  }
};

// The whole degrees the interpolation may show for an exact deviation x: the nearest, halves away
// from zero, and either neighbour within a hair of a half.
std::pair<double, double> Rounded(double x) {
  auto r = [](double v) { return (v < 0 ? -1 : 1) * std::floor(std::fabs(v) + 0.5); };
  return {r(x - 1e-9), r(x + 1e-9)};
}

std::string HeadingText(double h) {
  int w = static_cast<int>(h);
  w = ((w % 360) + 360) % 360;
  char s[8];
  std::snprintf(s, sizeof s, "%03d", w);
  return s;
}

// A magnetic heading below the north row's (an easterly deviation at north), or past the north row
// one turn on (a westerly one), lies between row 7 and the north row across north, as a compass
// heading past 315 does: it is interpolated there, never extrapolated beyond the north row.
TEST(DeviationInterpolation, MagneticHeadingsAcrossNorthLieBetweenTheLastRowAndTheNorthRow) {
  struct Case {
    std::array<int, kDeviationRows> deviation;
    double magnetic;
    int row;
    double shown;
    const char *compass;
  };
  // Compass 000 to 315 with 7E 5W 7E 6E 5W 6W 3W 4W: the magnetic column runs 007, 040, 097,
  // 141, 175, 219, 267, 311.
  const std::array<int, kDeviationRows> eastAtNorth{-7, 5, -7, -6, 5, 6, 3, 4};
  const std::array<int, kDeviationRows> threeEast{-3, -3, 0, 0, 0, 0, 0, 0};
  // 7 W at north (typed 353), 6 E at 315 (typed 321).
  const std::array<int, kDeviationRows> westAtNorth{7, 0, 0, 0, 0, 0, 0, -6};
  const Case cases[] = {
      {eastAtNorth, 359, 7, -5, "354"},  // -5.429, as before
      {eastAtNorth, 0, 7, -6, "354"},    // -5.625, not 10 E
      {eastAtNorth, 1, 7, -6, "355"},    // -5.821
      {eastAtNorth, 6, 7, -7, "359"},    // -6.804
      {eastAtNorth, 7, 0, -7, "000"},    // the north row
      {eastAtNorth, 20, 0, -2, "018"},   // rows 0 and 1: -2.273
      {threeEast, 1, 7, -3, "358"},      // -2.875 between 315 and 363
      {westAtNorth, 358, 0, 6, "004"},   // past 353: rows 0 and 1, 6.327, not 9 W
      {westAtNorth, 340, 7, 2, "342"},   // rows 7 and 0: 1.719
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.magnetic << " north " << c.deviation[0]);
    const TypedTable t(c.deviation);
    const std::optional<DeviationInterval> iv =
        FindInterval(HeadingFrom::Magnetic, c.magnetic, t.rows);
    ASSERT_TRUE(iv.has_value());
    EXPECT_EQ(iv->Start, c.row);
    EXPECT_EQ(iv->Missing, std::vector<int>{});
    const DeviationInterpolation r = Interpolate(*iv, t.table);
    EXPECT_EQ(r.Deviation, c.shown);
    EXPECT_EQ(r.DeviationName, c.shown < 0 ? "E " : "W ");
    EXPECT_EQ(r.OtherHeadingText, c.compass);
  }

  // Seeded tables, the north row easterly, westerly or none (the worked table among them): every
  // whole magnetic heading gives the deviation of the table's own curve, and the compass heading
  // it gives comes back through the compass interpolation within the degree the rounding leaves.
  std::vector<std::array<int, kDeviationRows>> tables = {
      eastAtNorth, threeEast, {2, 3, 2, 0, -2, -3, -2, -1}, {}};
  wtest::Seeded rng(4206);
  while (tables.size() < 300) {
    std::array<int, kDeviationRows> d{};
    for (int &x : d) x = -12 + rng(25);
    tables.push_back(d);
  }
  int acrossNorth = 0;
  for (const auto &d : tables) {
    const TypedTable t(d);
    for (int m = 0; m < 360; ++m) {
      SCOPED_TRACE(testing::Message()
                   << "north " << d[0] << " 45 " << d[1] << " 315 " << d[7] << " magnetic " << m);
      const std::optional<DeviationInterval> iv = FindInterval(HeadingFrom::Magnetic, m, t.rows);
      ASSERT_TRUE(iv.has_value());
      ASSERT_EQ(iv->Missing, std::vector<int>{});
      const DeviationInterpolation r = Interpolate(*iv, t.table);
      const auto [lo, hi] = Rounded(t.atMagnetic(m));
      ASSERT_TRUE(r.Deviation == lo || r.Deviation == hi) << r.Deviation << " for " << lo;
      ASSERT_EQ(r.OtherHeadingText, HeadingText(m + r.Deviation));
      if (m < -d[0] || m > 359 - d[0]) ++acrossNorth;

      const double compass = std::stod(r.OtherHeadingText);
      const std::optional<DeviationInterval> backIv =
          FindInterval(HeadingFrom::Compass, compass, t.rows);
      ASSERT_TRUE(backIv.has_value());
      ASSERT_EQ(backIv->Missing, std::vector<int>{});
      const DeviationInterpolation back = Interpolate(*backIv, t.table);
      const auto [blo, bhi] = Rounded(t.atCompass(compass));
      ASSERT_TRUE(back.Deviation == blo || back.Deviation == bhi) << back.Deviation;
      ASSERT_EQ(back.OtherHeadingText, HeadingText(compass - back.Deviation));
      const int again = std::stoi(back.OtherHeadingText);
      const int apart = std::abs(again - m) % 360;
      ASSERT_LE(std::min(apart, 360 - apart), 1) << back.OtherHeadingText;
    }
  }
  // The headings across north from the north row were among those checked.
  EXPECT_GT(acrossNorth, 1000);
}

TEST(DeviationInterpolation, ADeviationRoundingToZeroFromBelowIsWesterly) {
  const TypedTable t({0, -1, 0, 0, 0, 0, 0, 0});  // 0 at north, 1 E at 45 (typed 046)
  const std::optional<DeviationInterval> iv = FindInterval(HeadingFrom::Compass, 10, t.rows);
  ASSERT_TRUE(iv.has_value());
  const DeviationInterpolation r = Interpolate(*iv, t.table);  // -0.22
  EXPECT_EQ(r.DeviationText, "0");
  EXPECT_EQ(r.DeviationName, "W ");
}

// Rows with equal magnetic headings leave an interval without slope: the deviation of the row
// at its start, never a failure.
TEST(DeviationInterpolation, AnIntervalWithoutLengthGivesTheRowsOwnDeviation) {
  // The interval of a magnetic heading on a card whose rows all hold an observation, and the
  // interpolation in it.
  const auto worked = [](double magnetic, const MagneticColumn &rows) {
    DeviationTable t{};
    for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(t, i, rows[i]);
    const DeviationInterval iv = *FindInterval(HeadingFrom::Magnetic, magnetic, rows);
    EXPECT_EQ(iv.Missing, std::vector<int>{}) << magnetic;
    return std::pair{iv, Interpolate(iv, t)};
  };
  // The first two rows both typed 0, a magnetic heading at them.
  const MagneticColumn rows{0, 0, 90, 135, 180, 225, 270, 315};
  const auto [atNorthIv, atNorth] = worked(0, rows);
  EXPECT_EQ(atNorthIv.Start, 0);
  EXPECT_EQ(atNorth.Deviation, 0);
  EXPECT_EQ(atNorth.OtherHeadingText, "000");
  // Every row typed 0: the last interval runs a whole turn, from 0 to 360.
  const MagneticColumn zeros{0, 0, 0, 0, 0, 0, 0, 0};
  for (double m : {0.0, 10.0, 200.0}) EXPECT_TRUE(std::isfinite(worked(m, zeros).second.Deviation));
  // Row 7 one whole turn above the north row (300, counted -60; deviations 60 W and 15 W): the
  // last interval has no length, and a heading a turn on from the north row is the north row's
  // own.
  const MagneticColumn turn{300, 45, 90, 135, 180, 225, 270, 300};
  const auto [northIv, north] = worked(300, turn);
  EXPECT_EQ(northIv.Start, 0);
  EXPECT_EQ(north.Deviation, 60);
  EXPECT_EQ(north.OtherHeadingText, "000");
  const auto [lastIv, last] = worked(299, turn);  // rows 6 and 7: 29 x 15 / 30
  EXPECT_EQ(lastIv.Start, 6);
  EXPECT_EQ(last.Deviation, 15);
  EXPECT_EQ(last.OtherHeadingText, "314");
}

// An empty row is no observation: its entry holds 0 and its box shows nothing, but no
// interpolation is worked from it (below).
TEST(DeviationTable, AnEmptyRowHasNoDeviation) {
  DeviationTable t{};
  UpdateDeviation(t, 0, 357);
  UpdateDeviation(t, 2, 80);
  EXPECT_EQ(UpdateDeviation(t, 2, std::nullopt), std::nullopt);
  EXPECT_EQ(t, (DeviationTable{3, 0, 0, 0, 0, 0, 0, 0, 3}));
  UpdateDeviation(t, 0, std::nullopt);
  EXPECT_EQ(t[8], 0);
}

TEST(DeviationFile, LinesAreTheMagneticColumnAsTyped) {
  std::array<std::string, kDeviationRows> rows{"358", "42", "", "135", "182", "228", "272", ""};
  const std::vector<std::string> lines = DeviationFileLines(rows);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "358");
  EXPECT_EQ(lines[2], "");
  const DeviationFileRead back = ReadDeviationFile(lines);
  EXPECT_TRUE(back.BadLines.empty());
  EXPECT_EQ(back.Rows, rows);
}

// What an editor leaves is read; a line without a heading empties its row alone.
TEST(DeviationFile, LinesAreReadOneByOne) {
  using Rows = std::array<std::string, kDeviationRows>;
  struct Case {
    std::vector<std::string> lines;
    Rows rows;
    std::vector<int> bad;
  };
  const Case cases[] = {
      {{}, Rows{}, {}},
      {{"1", "46", "999"}, Rows{"1", "46", "999"}, {}},
      {{" 358 ", "\t42", "88  "}, Rows{"358", "42", "88"}, {}},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "", "  "},
       Rows{"1", "2", "3", "4", "5", "6", "7", "8"},
       {}},
      {{"358", "44.5", "88", "abc", "182"}, Rows{"358", "", "88", "", "182"}, {2, 4}},
      {{"1000", "-3", "4 5"}, Rows{}, {1, 2, 3}},
      // Past the eighth line nothing is a row, and nothing is named.
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "junk", "4 5"},
       Rows{"1", "2", "3", "4", "5", "6", "7", "8"},
       {}},
      {{std::string(1 << 20, '7'), "42"}, Rows{"", "42"}, {1}}};
  for (const Case &c : cases) {
    const DeviationFileRead r = ReadDeviationFile(c.lines);
    EXPECT_EQ(r.Rows, c.rows) << c.lines.size();
    EXPECT_EQ(r.BadLines, c.bad) << c.lines.size();
  }
}

// The rows an interpolation needs that hold no observation (empty, or out of range), for a
// compass heading: the two ends of its interval (compass 316 to 359 ends on the north row) or the
// row it is on; none at 360 or more.
TEST(DeviationTable, ACompassHeadingNeedsTheTwoRowsAroundIt) {
  const MagneticColumn typed{400, 42, 999, 135, std::nullopt, 228, 272, 316};
  struct Case {
    double compass;
    std::vector<int> missing, ofEmptyCard;
  };
  // A heading on a row needs that row alone: the other end of the interval has no weight there.
  const Case cases[] = {
      {0, {0}, {0}},      {0.1, {0}, {0, 1}}, {44.9, {0}, {0, 1}}, {45, {}, {1}},
      {46, {2}, {1, 2}},  {89, {2}, {1, 2}},  {90, {2}, {2}},      {135, {}, {3}},
      {136, {4}, {3, 4}}, {180, {4}, {4}},    {200, {4}, {4, 5}},  {225, {}, {5}},
      {270, {}, {6}},     {315, {}, {7}},     {316, {0}, {0, 7}},  {359, {0}, {0, 7}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.compass);
    EXPECT_EQ(FindInterval(HeadingFrom::Compass, c.compass, typed)->Missing, c.missing);
    EXPECT_EQ(FindInterval(HeadingFrom::Compass, c.compass, MagneticColumn{})->Missing,
              c.ofEmptyCard);
  }
  for (const double c : {360.0, 400.0, -1.0})
    EXPECT_FALSE(FindInterval(HeadingFrom::Compass, c, typed).has_value()) << c;
}

// A magnetic heading needs the rows between the two observed rows around it, taken within the turn
// from the first observed row (the north row, one turn back above 180): none when they are
// neighbours, each empty row between them otherwise (where it would stand decides the side the
// heading lies on), and none for a heading on an observed row's own heading.
TEST(DeviationTable, AMagneticHeadingNeedsTheRowsBetweenTheObservedRowsAroundIt) {
  const auto without = [](MagneticColumn c, std::initializer_list<int> rows) {
    for (const int r : rows) c[static_cast<std::size_t>(r)] = std::nullopt;
    return c;
  };
  // The worked card (north row 358, counted -2), and a card of 2, 49, 94, 141, 186, 229, 272, 315
  // (deviations 2 E, 4 E, 4 E, 6 E, 6 E, 4 E, 2 E, 0).
  const MagneticColumn worked{358, 42, 88, 135, 182, 228, 272, 316};
  const MagneticColumn card{2, 49, 94, 141, 186, 229, 272, 315};
  const MagneticColumn gap90 = without(card, {2});
  MagneticColumn red90 = card;
  red90[2] = 400;
  struct Case {
    MagneticColumn typed;
    double magnetic;
    std::vector<int> missing;
    const char *deviation, *name, *compass;  // worked here where nothing is missing
  };
  const Case cases[] = {
      // Row 90 empty: 150 lies between 141 and 186, -6 + 9 x 0 / 45: 6 E, Compass 144.
      {gap90, 150, {}, "6", "E ", "144"},
      // 30 between 2 and 49: -2 + 28 x -2 / 47 = -3.19, 3 E, 027. 100 lies past 49 and short of
      // 141, with row 90 between: where 90 observed would stand, it could be on either side.
      {gap90, 30, {}, "3", "E ", "027"},
      {gap90, 100, {2}, "", "", ""},
      {without(worked, {2}), 120, {2}, "", "", ""},
      // On an observed row's own heading the row alone: 49 is compass 45, 141 compass 135.
      {gap90, 49, {}, "4", "E ", "045"},
      {gap90, 141, {}, "6", "E ", "135"},
      // Row 0 empty: the turn starts at 49; 5 lies across north between 315 and 49 + 360.
      {without(card, {0}), 5, {0}, "", "", ""},
      {without(card, {0}), 355, {0}, "", "", ""},
      {without(card, {0}), 100, {}, "4", "E ", "096"},  // -4 + 6 x -2 / 47 = -4.26
      {without(card, {0}), 150, {}, "6", "E ", "144"},
      {without(card, {0, 2}), 100, {2}, "", "", ""},
      {without(card, {0, 2}), 150, {}, "6", "E ", "144"},
      // Row 7 empty: 30 between rows 0 and 45 is worked; 300 lies past 272 across north.
      {without(card, {7}), 30, {}, "3", "E ", "027"},
      {without(card, {7}), 300, {7}, "", "", ""},
      {without(card, {7}), 272, {}, "2", "E ", "270"},
      // The north row above 180, row 45 empty: 0 and 359 (-1) lie past -2 and short of 88; the
      // north row's own 358 is worked (2 W, 000), as is 340, between 316 and 358 across north:
      // -1 + 24 x 3 / 42 = 0.71, 1 W, 341.
      {without(worked, {1}), 0, {1}, "", "", ""},
      {without(worked, {1}), 359, {1}, "", "", ""},
      {without(worked, {1}), 358, {}, "2", "W ", "000"},
      {without(worked, {1}), 340, {}, "1", "W ", "341"},
      // The north row empty: 350 and 20 lie between 316 and 42 + 360; 42 is the row's own.
      {without(worked, {0}), 350, {0}, "", "", ""},
      {without(worked, {0}), 20, {0}, "", "", ""},
      {without(worked, {0}), 42, {}, "3", "W ", "045"},
      // Two rows empty side by side: both asked for.
      {without(worked, {3, 4}), 150, {3, 4}, "", "", ""},
      // One observed row: the seven others, but its own heading is worked; none: the north row.
      {without(worked, {0, 1, 3, 4, 5, 6, 7}), 100, {0, 1, 3, 4, 5, 6, 7}, "", "", ""},
      {without(worked, {0, 1, 3, 4, 5, 6, 7}), 88, {}, "2", "W ", "090"},
      {MagneticColumn{}, 100, {0}, "", "", ""},
      // A row out of range is no observation either.
      {red90, 100, {2}, "", "", ""},
  };
  for (const Case &c : cases) {
    std::string rows;
    for (const auto &m : c.typed) rows += (m ? std::to_string(static_cast<int>(*m)) : "-") + " ";
    SCOPED_TRACE(testing::Message() << c.magnetic << " on " << rows);
    const std::optional<DeviationInterval> iv =
        FindInterval(HeadingFrom::Magnetic, c.magnetic, c.typed);
    ASSERT_TRUE(iv.has_value());
    EXPECT_EQ(iv->Missing, c.missing);
    if (!c.missing.empty()) continue;
    DeviationTable t{};
    for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(t, i, c.typed[i]);
    const DeviationInterpolation r = Interpolate(*iv, t);
    EXPECT_EQ(r.DeviationText, c.deviation);
    EXPECT_EQ(r.DeviationName, c.name);
    EXPECT_EQ(r.OtherHeadingText, c.compass);
  }
}

// Every card with one row empty, each of the eight in turn, against every heading by steps of 5
// degrees, from compass and from magnetic: where the heading's interval on the full card does not
// need the row, the result is the full card's; where it does, the row is asked for, and no other.
// The row is needed where it is an end of the full card's interval with a weight there: not where
// the heading is the other end's own.
TEST(DeviationTable, ACardWithOneEmptyRowWorksWhatTheFullCardWorksWithoutIt) {
  std::vector<std::array<int, kDeviationRows>> cards = {
      {2, 3, 2, 0, -2, -3, -2, -1},     // the worked card, north row 358
      {-2, -4, -4, -6, -6, -4, -2, 0},  // 2, 49, 94, 141, 186, 229, 272, 315
      {-7, 5, -7, -6, 5, 6, 3, 4},      // north row 7
      {7, 0, 0, 0, 0, 0, 0, -6},        // north row 353
      {0, 0, 0, 0, 0, 0, 0, 0},         // no deviation
  };
  wtest::Seeded rng(10106);
  while (cards.size() < 40) {
    std::array<int, kDeviationRows> d{};
    for (int &x : d) x = -12 + rng(25);
    cards.push_back(d);
  }
  int worked = 0, refused = 0;
  for (const auto &d : cards) {
    const TypedTable full(d);
    for (int row = 0; row < kDeviationRows; ++row) {
      MagneticColumn gap = full.rows;
      gap[static_cast<std::size_t>(row)] = std::nullopt;
      DeviationTable gapTable{};
      for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(gapTable, i, gap[i]);
      for (int h = 0; h < 360; h += 5) {
        for (const HeadingFrom from : {HeadingFrom::Compass, HeadingFrom::Magnetic}) {
          const bool compass = from == HeadingFrom::Compass;
          SCOPED_TRACE(testing::Message() << (compass ? "compass " : "magnetic ") << h << " row "
                                          << row << " north " << d[0] << " 315 " << d[7]);
          const std::optional<DeviationInterval> wholeIv = FindInterval(from, h, full.rows);
          ASSERT_TRUE(wholeIv.has_value());
          ASSERT_EQ(wholeIv->Missing, std::vector<int>{});
          const DeviationInterpolation whole = Interpolate(*wholeIv, full.table);
          // The full card's interval, and whether the heading is the heading of one of its ends
          // (where the other end has no weight).
          const int start = wholeIv->Start, end = (start + 1) % kDeviationRows;
          const auto on = [&](int r) {
            const double a = compass ? 45.0 * r : *full.rows[static_cast<std::size_t>(r)];
            return std::fmod(h - a + 720, 360.0) == 0;
          };
          const bool needed = (row == start && !on(end)) || (row == end && !on(start));

          const std::optional<DeviationInterval> iv = FindInterval(from, h, gap);
          ASSERT_TRUE(iv.has_value());
          if (needed) {
            ASSERT_EQ(iv->Missing, std::vector<int>{row});
            ++refused;
            continue;
          }
          ASSERT_EQ(iv->Missing, std::vector<int>{});
          const DeviationInterpolation r = Interpolate(*iv, gapTable);
          ASSERT_EQ(r.Deviation, whole.Deviation);
          ASSERT_EQ(r.DeviationText, whole.DeviationText);
          ASSERT_EQ(r.DeviationName, whole.DeviationName);
          ASSERT_EQ(r.OtherHeadingText, whole.OtherHeadingText);
          ++worked;
        }
      }
    }
  }
  // Both kinds of outcome were met often.
  EXPECT_GT(worked, 30000);
  EXPECT_GT(refused, 5000);
}

}  // namespace
