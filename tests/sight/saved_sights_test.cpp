/*
 * Tests the store of saved sights. SnapshotSight turns a reduction's inputs into a SavedSight,
 * rounding the intercept to tenths, naming its side and keeping the typed texts and numbers. The
 * store takes fifty sights and refuses the next. Its list shows the last twelve sights, oldest
 * first. FixData gives each declination north-positive, signed by the DR latitude's name.
 */
#include "sight/core/saved_sights.h"
#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace sight;

namespace {

// Each sight is named by its number, so a test can tell from BodyName which saved sight a list row
// holds; k % 24 keeps the hour within 0 to 23.
SavedSight Numbered(int k) {
  SavedSight s;
  s.BodyName = "Star " + std::to_string(k);
  s.ZTh = k % 24;
  return s;
}

}  // namespace

TEST(SavedSights, SnapshotRoundsAndNamesTheIntercept) {
  struct Case {
    double intercept, stored;
    const char *side;
  };
  // The side follows the rounded value: -0.04 stores 0.0 and reads " ", not "A". Halves round away
  // from zero here, so 12.35 stores 12.4 and -12.35 stores -12.4.
  const Case cases[] = {{2.3, 2.3, "T"},   {0.0, 0.0, " "},    {-0.4, -0.4, "A"},
                        {-0.04, 0.0, " "}, {12.35, 12.4, "T"}, {-12.35, -12.4, "A"}};
  for (const Case &c : cases) {
    SightSnapshotInput in;
    in.Intercept = c.intercept;
    const SavedSight s = SnapshotSight(in);
    EXPECT_DOUBLE_EQ(s.Intercept, c.stored) << c.intercept;
    EXPECT_EQ(s.InterceptSide, c.side) << c.intercept;
  }
}

TEST(SavedSights, SnapshotKeepsTheReductionsTextsAndNumbers) {
  const SightSnapshotInput in{.ZTh = 19,
                              .ZTm = 42,
                              .ZTs = 10,
                              // an unrounded azimuth this close to north is kept as 360
                              .ZN = 359.6,
                              .BodyName = "Kochab",
                              .Lat = -(41 + 20.0 / 60),
                              .DRLo = 71 + 5.5 / 60,
                              .LDegText = "41",
                              .LMinText = "20",
                              .LoDegText = "71",
                              .LoMinText = "05.5",
                              .LName = numtext::Hemisphere::S,
                              .LoName = numtext::Hemisphere::W,
                              .TotGHA = 123.45,
                              .SightDec = -12.5,
                              .Ho = 2012.3};
  const SavedSight s = SnapshotSight(in);
  EXPECT_EQ(s.Zn, 360);
  EXPECT_EQ(s.BodyName, "Kochab");
  EXPECT_EQ(s.DRLatMinText, "20");
  EXPECT_EQ(s.DRLoMinText, "05.5");
  EXPECT_EQ(s.DRLatName, numtext::Hemisphere::S);
  EXPECT_DOUBLE_EQ(s.DRLat, -(41 + 20.0 / 60));
  EXPECT_DOUBLE_EQ(s.GHA, 123.45);
  EXPECT_DOUBLE_EQ(s.Dec, -12.5);
  // Ho is given in minutes of arc, so 2012.3 / 60 is about 33.54 degrees.
  EXPECT_DOUBLE_EQ(s.HoDegrees, 2012.3 / 60);
}

TEST(SavedSights, FiftySightsThenTheStoreIsFull) {
  SavedSights store;
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(store.Save(Numbered(k)), SavedSights::SaveResult::Saved);
  EXPECT_EQ(store.Save(Numbered(51)), SavedSights::SaveResult::Full);
  EXPECT_EQ(store.Count(), 50);
  EXPECT_EQ(store.Sight(50).BodyName, "Star 50");
}

TEST(SavedSights, ListsTheLastTwelveOldestFirst) {
  struct Case {
    int saved, first, rows;
  };
  // Each case is {saved, first, rows}. With 25 saved, the last twelve are sights 14 to 25, so
  // ListOffset is 13 and row k holds sight 13 + k. With none saved, no row holds a record.
  const Case cases[] = {{0, 0, 0},    {2, 1, 2},    {12, 1, 12},  {13, 2, 12},
                        {24, 13, 12}, {25, 14, 12}, {37, 26, 12}, {50, 39, 12}};
  for (const Case &c : cases) {
    SavedSights store;
    for (int k = 1; k <= c.saved; ++k) store.Save(Numbered(k));
    SCOPED_TRACE(c.saved);
    EXPECT_EQ(store.ListRows(), c.rows);
    const auto records = store.FixData();
    for (int k = 1; k <= kFixListRows; ++k) {
      if (k <= c.rows) {
        ASSERT_TRUE(records[k - 1].has_value());
        EXPECT_EQ(store.ListOffset() + k, c.first + k - 1);
        EXPECT_EQ(records[k - 1]->BodyName, "Star " + std::to_string(c.first + k - 1));
      } else {
        EXPECT_FALSE(records[k - 1].has_value());
      }
    }
  }
}

TEST(SavedSights, RecordDeclinationIsNorthPositive) {
  SavedSights store;
  SavedSight north, south;
  north.Dec = 12.5;
  north.DRLatName = numtext::Hemisphere::N;
  south.Dec = 12.5;  // same name as a south latitude: a south declination
  south.DRLatName = numtext::Hemisphere::S;
  store.Save(north);
  store.Save(south);
  const auto records = store.FixData();
  EXPECT_DOUBLE_EQ(records[0]->Dec, 12.5);
  // The declination was saved unsigned and reads as south here, and ToFixSights keeps that sign.
  EXPECT_DOUBLE_EQ(records[1]->Dec, -12.5);
  EXPECT_DOUBLE_EQ(ToFixSights({*records[1]}).front().Dec, -12.5);
}
