#include "numtext/worksheet.h"

#include <gtest/gtest.h>

using numtext::Worksheet;

TEST(Worksheet, TabSpcAndTheNextLine) {
  Worksheet w;
  w.Tab(5);
  w.Print("ab");
  w.Print("\u00B0");
  EXPECT_EQ(w.Column(), 8);
  w.Tab(8);  // already there: no move
  w.Print("c");
  w.Tab(3);  // passed: column 3 of the next line
  w.Print("d");
  w.Spc(2);
  w.Print("e");
  w.EndLine();
  const auto lines = w.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "    ab\u00B0c");
  EXPECT_EQ(lines[1], "  d  e");
}

TEST(Worksheet, AnglesStandOnTheirDegreeSign) {
  Worksheet w;
  w.Angle(4, 5, 7.25);
  w.EndLine();
  w.Angle(4, 123, 59.94);
  w.EndLine();
  w.Angle(4, 12, 0, true);  // the "-" just before the first digit
  w.EndLine();
  // Minutes that print as 60.0 (30 59' 59" read to decimal minutes, and the binary 59.95) are
  // the next degree.
  w.Angle(4, 30, 59 + 59 / 60.0);
  w.EndLine();
  w.Angle(4, 99, 59.94999999999999, true);
  const auto lines = w.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  5\u00B007.3'");
  EXPECT_EQ(lines[1], "123\u00B059.9'");
  EXPECT_EQ(lines[2], "-12\u00B000.0'");
  EXPECT_EQ(lines[3], " 31\u00B000.0'");
  EXPECT_EQ(lines[4], "-100\u00B000.0'");
}
