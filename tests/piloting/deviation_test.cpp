// The small deviation table: the deviation of a row, the interpolation for a compass or a
// magnetic heading, and the lines of its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
  std::array<double, kDeviationRows> rows{358, 42, 88, 135, 182, 228, 272, 316};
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

TEST(DeviationInterpolation, FromCompass) {
  struct Case {
    double compass;
    int row;
    double deviation;
    const char *text, *name, *magnetic;
  };
  const Case cases[] = {{100, 2, 2, "2", "W ", "098"},
                        {23, 0, 3, "3", "W ", "020"},
                        {338, 7, 1, "1", "W ", "337"},
                        {0, 0, 2, "2", "W ", "358"},
                        {135, 3, 0, "0", "W ", "135"}};
  const Worked w;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.compass);
    const auto r = DevInterpC(c.compass, w.table);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->RowIndex, c.row);
    EXPECT_EQ(r->Deviation, c.deviation);
    EXPECT_EQ(r->DeviationText, c.text);
    EXPECT_EQ(r->DeviationName, c.name);
    EXPECT_EQ(r->OtherHeadingText, c.magnetic);
  }
  EXPECT_FALSE(DevInterpC(360, w.table).has_value());
  EXPECT_FALSE(DevInterpC(400, w.table).has_value());
}

TEST(DeviationInterpolation, FromMagnetic) {
  struct Case {
    double magnetic;
    int row;
    double deviation;
    const char *text, *name, *compass;
  };
  const Case cases[] = {{100, 2, 1, "1", "W ", "101"},
                        {65, 1, 3, "3", "W ", "068"},    // exactly 2.5 goes away from zero
                        {205, 4, -3, "3", "E ", "202"},  // exactly -2.5 likewise
                        {320, 7, -1, "1", "E ", "319"},  // the last interval
                        // Past the north row one turn on (358): rows 0 and 1 across north,
                        // 2.023; the compass 361 wrapped.
                        {359, 0, 2, "2", "W ", "001"},
                        {0, 0, 2, "2", "W ", "002"},  // north row counted as -2
                        {358, 0, 2, "2", "W ", "000"},
                        {400, 0, 3, "3", "W ", "043"}};  // a turn on from 40: 2.955
  const Worked w;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.magnetic);
    const DeviationInterpolation r = DevInterpM(c.magnetic, w.rows, w.table);
    EXPECT_EQ(r.RowIndex, c.row);
    EXPECT_EQ(r.Deviation, c.deviation);
    EXPECT_EQ(r.DeviationText, c.text);
    EXPECT_EQ(r.DeviationName, c.name);
    EXPECT_EQ(r.OtherHeadingText, c.compass);
  }
}

// Rows typed as the student types them: compass less the deviation, the north row one turn on
// for a westerly deviation.
struct TypedTable {
  std::array<int, kDeviationRows> deviation{};  // westerly positive
  std::array<double, kDeviationRows> rows{};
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
    const DeviationInterpolation r = DevInterpM(c.magnetic, t.rows, t.table);
    EXPECT_EQ(r.RowIndex, c.row);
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
      const DeviationInterpolation r = DevInterpM(m, t.rows, t.table);
      const auto [lo, hi] = Rounded(t.atMagnetic(m));
      ASSERT_TRUE(r.Deviation == lo || r.Deviation == hi) << r.Deviation << " for " << lo;
      ASSERT_EQ(r.OtherHeadingText, HeadingText(m + r.Deviation));
      if (m < -d[0] || m > 359 - d[0]) ++acrossNorth;

      const double compass = std::stod(r.OtherHeadingText);
      const std::optional<DeviationInterpolation> back = DevInterpC(compass, t.table);
      ASSERT_TRUE(back.has_value());
      const auto [blo, bhi] = Rounded(t.atCompass(compass));
      ASSERT_TRUE(back->Deviation == blo || back->Deviation == bhi) << back->Deviation;
      ASSERT_EQ(back->OtherHeadingText, HeadingText(compass - back->Deviation));
      const int again = std::stoi(back->OtherHeadingText);
      const int apart = std::abs(again - m) % 360;
      ASSERT_LE(std::min(apart, 360 - apart), 1) << back->OtherHeadingText;
    }
  }
  // The headings across north from the north row were among those checked.
  EXPECT_GT(acrossNorth, 1000);
}

TEST(DeviationInterpolation, ADeviationRoundingToZeroFromBelowIsWesterly) {
  DeviationTable t{};
  t[1] = -1;                         // 0 at north, 1 E at 45
  const auto r = DevInterpC(10, t);  // -0.22
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->DeviationText, "0");
  EXPECT_EQ(r->DeviationName, "W ");
}

// Rows with equal magnetic headings leave an interval without slope: the deviation of the row
// at its start, never a failure.
TEST(DeviationInterpolation, AnIntervalWithoutLengthGivesTheRowsOwnDeviation) {
  // The first two rows left empty (both read 0), a magnetic heading at or below them.
  std::array<double, kDeviationRows> rows{0, 0, 90, 135, 180, 225, 270, 315};
  DeviationTable t{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(t, i, rows[i]);
  const DeviationInterpolation atNorth = DevInterpM(0, rows, t);
  EXPECT_EQ(atNorth.RowIndex, 0);
  EXPECT_EQ(atNorth.Deviation, 0);
  EXPECT_EQ(atNorth.OtherHeadingText, "000");
  // Every row empty: the last interval runs a whole turn, from 0 to 360.
  std::array<double, kDeviationRows> empty{};
  DeviationTable e{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(e, i, 0);
  for (double m : {0.0, 10.0, 200.0}) EXPECT_TRUE(std::isfinite(DevInterpM(m, empty, e).Deviation));
  // Row 7 one whole turn above the north row: the last interval has no length, and a heading
  // a turn on from the north row is the north row's own.
  // (A row cannot hold 360; the entries are set as 45 x row less the heading.)
  std::array<double, kDeviationRows> turn{0, 45, 90, 135, 180, 225, 270, 360};
  DeviationTable u{};
  for (int i = 0; i < kDeviationRows; ++i)
    u[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(45 * i - turn[i]);
  u[8] = u[0];
  const DeviationInterpolation north = DevInterpM(360, turn, u);
  EXPECT_EQ(north.RowIndex, 0);
  EXPECT_EQ(north.Deviation, 0);
  EXPECT_EQ(north.OtherHeadingText, "000");
  const DeviationInterpolation last = DevInterpM(359, turn, u);  // rows 6 and 7: -44.5
  EXPECT_EQ(last.RowIndex, 6);
  EXPECT_EQ(last.Deviation, -45);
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

// The rows an interpolation works from, and those of them without an observation (empty, or out of
// range): for a compass heading the two ends of its interval (compass 316 to 359 ends on the north
// row) or the row it is on; for a magnetic heading the north row, row 7, and the rows read up to
// the interval, as far as the first row without an observation.
TEST(DeviationTable, AnInterpolationNamesTheRowsWithoutObservationItNeeds) {
  MagneticColumn typed{400, 42, 999, 135, std::nullopt, 228, 272, 316};
  struct Case {
    double compass;
    std::vector<int> rows, missing;
  };
  // A heading on a row needs that row alone: the other end of the interval has no weight there.
  const Case cases[] = {{0, {0}, {0}},      {0.1, {0, 1}, {0}}, {44.9, {0, 1}, {0}},
                        {45, {1}, {}},      {46, {1, 2}, {2}},  {89, {1, 2}, {2}},
                        {90, {2}, {2}},     {135, {3}, {}},     {136, {3, 4}, {4}},
                        {180, {4}, {4}},    {200, {4, 5}, {4}}, {225, {5}, {}},
                        {270, {6}, {}},     {315, {7}, {}},     {316, {7, 8}, {0}},
                        {359, {7, 8}, {0}}, {360, {}, {}}};
  for (const Case &c : cases) {
    EXPECT_EQ(RowsForCompass(c.compass), c.rows) << c.compass;
    EXPECT_EQ(RowsWithoutObservation(typed, RowsForCompass(c.compass)), c.missing) << c.compass;
  }

  // Magnetic: the worked table (358, 42, 88, 135, 182, 228, 272, 316; north counted as -2) with
  // rows taken out one at a time.
  const MagneticColumn worked{358, 42, 88, 135, 182, 228, 272, 316};
  struct MagneticCase {
    double magnetic;
    int without;  // the row left empty, -1 for none
    std::vector<int> rows;
  };
  const MagneticCase magnetic[] = {
      {100, -1, {0, 7, 1, 2, 3}},  // rows 2 and 3
      {30, 2, {0, 7, 1}},          // rows 0 and 1: row 2 is never read
      {120, 2, {0, 7, 1, 2}},      // past 42 the scan meets the empty row
      {320, 3, {0, 7}},            // the last interval: rows 7 and 0 alone
      {340, 5, {0, 7}},            // the last interval
      {359, 5, {0, 7, 1}},         // -1, one turn on: rows 0 and 1
      {358, 4, {0, 7, 1}},         // -2 one turn on: the north row's own heading
      {100, 0, {0}},               // no north row: no turn to take the heading in
      {100, 7, {0, 7}},            // no row 7: the last interval is not known
      {230, -1, {0, 7, 1, 2, 3, 4, 5, 6}},
      {300, -1, {0, 7, 1, 2, 3, 4, 5, 6}},  // rows 6 and 7
  };
  for (const MagneticCase &c : magnetic) {
    SCOPED_TRACE(testing::Message() << c.magnetic << " without " << c.without);
    MagneticColumn t = worked;
    if (c.without >= 0) t[static_cast<std::size_t>(c.without)] = std::nullopt;
    const std::vector<int> rows = RowsForMagnetic(c.magnetic, t);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(RowsWithoutObservation(t, rows),
              c.without >= 0 && std::find(rows.begin(), rows.end(), c.without) != rows.end()
                  ? std::vector<int>{c.without}
                  : std::vector<int>{});
    // Where no row is missing, the interval found is among the rows read.
    if (RowsWithoutObservation(t, rows).empty()) {
      const DeviationInterpolation r =
          DevInterpM(c.magnetic, RowMagneticHeadings(t), Worked().table);
      EXPECT_NE(std::find(rows.begin(), rows.end(), r.RowIndex), rows.end());
      EXPECT_NE(std::find(rows.begin(), rows.end(), (r.RowIndex + 1) % kDeviationRows), rows.end());
    }
  }
}

}  // namespace
