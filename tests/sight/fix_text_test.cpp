/*
 * Checks how a saved sight's row in the fix list and a fix's result lines are written as text. A
 * helper builds one sample sight, and the row test changes its boxes case by case. The fix test
 * fills a result and checks its five lines, then sets the distance to zero and checks the last
 * line again.
 */
#include "sight/core/fix_text.h"
#include "numtext/numtext.h"

#include <gtest/gtest.h>

using namespace sight;

namespace {

SavedSight Kochab() {
  SavedSight s;
  s.BodyName = "Kochab";
  s.ZTh = 19;
  s.ZTm = 42;
  s.ZTs = 10;
  s.Intercept = -3.4;
  s.InterceptSide = "A";
  s.Zn = 352;
  s.DRLatDegText = "41";
  // The minutes text "20" comes out to a tenth, as 20.0'.
  s.DRLatMinText = "20";
  s.DRLatName = numtext::Hemisphere::N;
  s.DRLoDegText = "71";
  s.DRLoMinText = "05.5";
  s.DRLoName = numtext::Hemisphere::W;
  return s;
}

}  // namespace

TEST(FixText, ListRow) {
  const auto row = FixListRow(Kochab());
  ASSERT_EQ(row.size(), 6u);
  const int columns[] = {9, 27, 44, 56, 67, 83};
  const char *texts[] = {"Kochab",    "19-42-10",        "3.4 A",
                         "352\u00B0", "41\u00B020.0'N ", "71\u00B005.5'W "};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(row[k].Column, columns[k]) << k;
    EXPECT_EQ(row[k].Text, texts[k]) << k;
  }
  // The degree digits end in columns 68 and 84 whatever their number; empty boxes print 0.
  struct Case {
    const char *lat, *lo;
    int latColumn, loColumn;
  };
  // Three-digit longitude 122 starts one column before 45 (82 against 83).
  const Case cases[] = {{"5", "5", 68, 84}, {"45", "45", 67, 83}, {"", "122", 68, 82}};
  for (const Case &c : cases) {
    SavedSight s = Kochab();
    s.DRLatDegText = c.lat;
    s.DRLoDegText = c.lo;
    s.DRLatMinText = "";
    // A zero intercept with a blank side prints "0.0" followed by two spaces.
    s.Intercept = 0;
    s.InterceptSide = " ";
    const auto r = FixListRow(s);
    EXPECT_EQ(r[4].Column, c.latColumn) << c.lat;
    EXPECT_EQ(r[5].Column, c.loColumn) << c.lo;
    EXPECT_EQ(r[2].Text, "0.0  ");
    // An empty minutes box prints as 00.0.
    EXPECT_EQ(r[4].Text.substr(r[4].Text.size() - 7), "00.0'N ");
  }
}

TEST(FixText, FixLines) {
  FixResult fix;
  fix.Status = FixStatus::Fixed;
  fix.ZTh = 19;
  fix.ZTm = 42;
  fix.ZTs = 30;
  fix.LatDeg = 40;
  fix.LatMin = 0;
  fix.LatName = 'N';
  fix.LoDeg = 70;
  fix.LoMin = 0;
  fix.LoName = 'W';
  fix.Distance = 15.2;
  fix.Bearing = 131;
  const auto lines = FixLines(fix);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Fix at ZT = 19-42-30");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Fix L  =  40\u00B000.0'N");
  EXPECT_EQ(lines[3], "Fix Lo = 70\u00B000.0'W");
  EXPECT_EQ(lines[4],
            "Fix is 15.2 nautical miles from 19-42-30 DR, at a bearing of 131\u00B0 True");
  // A zero distance drops the bearing clause from the last line.
  fix.Distance = 0;
  EXPECT_EQ(FixLines(fix)[4], "Fix is 0.0 nautical miles from 19-42-30 DR");
}
