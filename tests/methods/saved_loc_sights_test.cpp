// The saved law-of-cosines sights: the snapshot of a reduction, the fifty slots, the listed
// twelve and their records, the rows of the list and the time rules of the fix.
#include <gtest/gtest.h>

#include "methods/core/saved_loc_sights.h"
#include "test_util.h"

using namespace methods;

namespace {

// Sight n of a run: its intercept tells it apart.
SavedLoCSight Numbered(int n) {
  SavedLoCSight s;
  s.Intercept = n;
  s.Zn = 100 + n;
  return s;
}

// The text of a row from its column, as printed (the columns are those of the fix window).
std::string RowText(const SavedLoCSight &s) {
  std::string line;
  for (const ColumnText &c : LoCFixListRow(s)) {
    const int have = numtext::Columns(line);
    if (c.Column - 1 > have) line += std::string(c.Column - 1 - have, ' ');
    line += c.Text;
  }
  return line;
}

}  // namespace

TEST(SavedLoCSights, TheListedSightsAreTheLatestTwelve) {
  struct Case {
    int saves, listBase, rows;
  } cases[] = {{1, 0, 1}, {2, 0, 2}, {11, 0, 11}, {12, 0, 12}, {13, 1, 12}, {25, 13, 12}};
  for (const Case &c : cases) {
    SavedLoCSights store;
    for (int n = 1; n <= c.saves; ++n)
      ASSERT_EQ(store.Save(Numbered(n)), SavedLoCSights::SaveResult::Saved);
    EXPECT_EQ(store.SaveCount(), c.saves);
    EXPECT_EQ(store.ListBase(), c.listBase) << c.saves;
    EXPECT_EQ(store.ListRows(), c.rows) << c.saves;
    const auto records = store.FixData();
    for (int i = 1; i <= kLoCFixRows; ++i) {
      if (i > c.rows) {
        EXPECT_FALSE(records[i - 1]) << c.saves << " record " << i;
        continue;
      }
      ASSERT_TRUE(records[i - 1]);
      EXPECT_EQ(records[i - 1]->Intercept, c.listBase + i) << c.saves << " record " << i;
      EXPECT_EQ(records[i - 1]->Zn, 100 + c.listBase + i);
    }
  }
}

TEST(SavedLoCSights, TheFiftyFirstIsRefused) {
  SavedLoCSights store;
  for (int n = 1; n <= 50; ++n) store.Save(Numbered(n));
  EXPECT_EQ(store.Save(Numbered(51)), SavedLoCSights::SaveResult::Full);
  EXPECT_EQ(store.SaveCount(), 50);
  EXPECT_EQ(store.Slot(50).Intercept, 50);
  EXPECT_EQ(store.FixData()[11]->Intercept, 50);
}

TEST(SavedLoCSights, SnapshotOfAReduction) {
  Inputs in = Sight("20", "10", "23", "12.4", "S ", "59", "45", "5", "2.5", "N ", "50", "18", "E ");
  in.Time = "0930";
  LocValues v = LawOfCosines(in, LocPrecision::Full);
  v.Intercept = -3.5;
  v.ZN = 359.5;
  const SavedLoCSight s = SnapshotLoCSight(in, v);
  EXPECT_EQ(s.TimeHH, "09");
  EXPECT_EQ(s.TimeMM, "30");
  EXPECT_EQ(s.Intercept, -3.5);
  EXPECT_EQ(s.InterceptSide, "A");
  EXPECT_EQ(s.Zn, 360);
  EXPECT_DOUBLE_EQ(s.DRLat, 5 + 2.5 / 60);
  EXPECT_DOUBLE_EQ(s.DRLo, -(50 + 18.0 / 60));
  EXPECT_DOUBLE_EQ(s.GHA, 20 + 10.0 / 60);
  EXPECT_DOUBLE_EQ(s.Dec, -(23 + 12.4 / 60));  // south negative, not the course's sign
  EXPECT_DOUBLE_EQ(s.HoDegrees, 59.75);
  EXPECT_EQ(s.DRLatDegText, "5");
  EXPECT_EQ(s.DRLatMinText, "2.5");
  EXPECT_EQ(s.DRLoName, numtext::Hemisphere::E);

  // The list's row: 3.5 A from column 13, Zn from 26, the latitude's 5 in column 37 with 02.5
  // after the degree sign, the longitude's 50 ending in column 54, the time from column 68.
  const std::string row = RowText(s);
  EXPECT_EQ(At(row, 13, 5), "3.5 A");
  EXPECT_EQ(At(row, 26, 4), "360°");
  EXPECT_EQ(At(row, 37, 8), "5°02.5'N");
  EXPECT_EQ(At(row, 53, 10), "50°18.0'E ");
  EXPECT_EQ(At(row, 68, 4), "0930");

  // No time, an intercept of 0: the side blank, nothing from column 68.
  in.Time.clear();
  v.Intercept = 0.04;
  const SavedLoCSight z = SnapshotLoCSight(in, v);
  EXPECT_EQ(z.TimeHH, "");
  EXPECT_EQ(z.InterceptSide, " ");
  const std::string zrow = RowText(z);
  EXPECT_EQ(At(zrow, 13, 4), "0.0 ");
  EXPECT_EQ(numtext::Columns(zrow), 62);
}

TEST(SavedLoCSights, FixTimeRules) {
  auto timed = [](const char *hh, const char *mm) {
    LoCFixDataRecord r;
    r.TimeHH = hh;
    r.TimeMM = mm;
    return r;
  };
  LoCFixTime t = FixTimeOf({timed("00", "10"), timed("23", "50"), timed("12", "00")});
  EXPECT_FALSE(t.Mixed);
  EXPECT_TRUE(t.HasTimes);
  EXPECT_EQ(t.HH + t.MM, "2350");
  t = FixTimeOf({timed("00", "00"), timed("00", "00")});
  EXPECT_TRUE(t.HasTimes);
  EXPECT_EQ(t.HH + t.MM, "0000");
  t = FixTimeOf({timed("", ""), timed("", "")});
  EXPECT_FALSE(t.HasTimes);
  EXPECT_FALSE(t.Mixed);
  EXPECT_TRUE(FixTimeOf({timed("", ""), timed("12", "00")}).Mixed);
}
