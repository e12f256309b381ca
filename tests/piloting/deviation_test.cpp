// The small deviation table: the deviation of a row, the interpolation for a compass or a
// magnetic heading, and the lines of its file.
#include <gtest/gtest.h>

#include <cmath>

#include "piloting/core/deviation.h"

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
      {1, 48, -3, "3", "E"}, {2, 80, 10, "10", "W"},    {0, 357, 3, "3", "W"},
      {0, 3, -3, "3", "E"},  {0, 200, 160, "160", "W"}, {3, 400, -265, "265", "E"},
      {2, 0, 90, "90", "W"}, {7, 316, -1, "1", "E"},
  };
  for (const Case &c : cases) {
    DeviationTable t{};
    EXPECT_EQ(UpdateDeviation(t, c.row, c.magnetic), c.deviation) << c.row << " " << c.magnetic;
    EXPECT_EQ(DeviationMagnitudeText(t[c.row]), c.shown);
    EXPECT_EQ(DeviationNameText(t[c.row]), c.name);
    EXPECT_EQ(t[8], t[0]);
  }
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
                        {359, 7, 2, "2", "W ", "001"},   // 361 wrapped
                        {0, 0, 2, "2", "W ", "002"},     // north row counted as -2
                        {358, 7, 2, "2", "W ", "000"},
                        {400, 7, 5, "5", "W ", "045"}};  // beyond a turn: the last interval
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

TEST(DeviationInterpolation, BelowTheNorthRowIsExtrapolatedFromTheFirstInterval) {
  // North row 3 (3 E), 45 at 48 (3 E).
  std::array<double, kDeviationRows> rows{3, 48, 90, 135, 180, 225, 270, 315};
  DeviationTable t{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(t, i, rows[i]);
  const DeviationInterpolation r = DevInterpM(1, rows, t);
  EXPECT_EQ(r.RowIndex, 0);
  EXPECT_EQ(r.Deviation, -3);
  EXPECT_EQ(r.OtherHeadingText, "358");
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
  // Row 7 one whole turn above the north row: the last interval has no length.
  std::array<double, kDeviationRows> turn{0, 45, 90, 135, 180, 225, 270, 360};
  DeviationTable u{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(u, i, turn[i]);
  const DeviationInterpolation last = DevInterpM(360, turn, u);
  EXPECT_EQ(last.RowIndex, 7);
  EXPECT_EQ(last.Deviation, -45);
  EXPECT_EQ(last.OtherHeadingText, "315");
}

// An empty row is no observation: deviation 0, and in the interpolation the magnetic heading of
// its compass heading, so that a table with a few rows typed interpolates toward no deviation.
TEST(DeviationTable, AnEmptyRowHasNoDeviation) {
  DeviationTable t{};
  UpdateDeviation(t, 0, 357);
  UpdateDeviation(t, 2, 80);
  UpdateDeviation(t, 2, std::nullopt);
  EXPECT_EQ(t, (DeviationTable{3, 0, 0, 0, 0, 0, 0, 0, 3}));
  UpdateDeviation(t, 0, std::nullopt);
  EXPECT_EQ(t[8], 0);

  std::array<std::optional<double>, kDeviationRows> typed{358, 42, 88};
  const std::array<double, kDeviationRows> rows = RowMagneticHeadings(typed);
  EXPECT_EQ(rows, (std::array<double, kDeviationRows>{358, 42, 88, 135, 180, 225, 270, 315}));
  DeviationTable partial{};
  for (int i = 0; i < kDeviationRows; ++i) UpdateDeviation(partial, i, typed[i]);
  const DeviationInterpolation r = DevInterpM(100, rows, partial);
  EXPECT_EQ(r.RowIndex, 2);
  EXPECT_EQ(r.DeviationText, "1");
  EXPECT_EQ(r.OtherHeadingText, "101");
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
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9"},
       Rows{"1", "2", "3", "4", "5", "6", "7", "8"},
       {9}},
      {{std::string(1 << 20, '7'), "42"}, Rows{"", "42"}, {1}}};
  for (const Case &c : cases) {
    const DeviationFileRead r = ReadDeviationFile(c.lines);
    EXPECT_EQ(r.Rows, c.rows) << c.lines.size();
    EXPECT_EQ(r.BadLines, c.bad) << c.lines.size();
  }
}

}  // namespace
