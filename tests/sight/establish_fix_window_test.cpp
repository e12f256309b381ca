// The Establish Fix window with a stand-in sight reduction window as the source of saved sights.
#include "sight/establish_fix_window.h"
#include "numtext/numtext.h"

#include "fix_and_projection_fixture.h"
#include "platform/page/surface.h"
#include "platform/system/units.h"
#include "support/ink.h"
#include "support/tab_ring.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace wtest;
using fixture::Star;

namespace {

class EstablishFixWindow : public fixture::WindowTest {
 protected:
  // Saves sights named S1, S2, ... of the worked example's three stars.
  void saveNamed(int count) {
    const int first = form1().Store.Count();
    for (int i = first; i < first + count; ++i)
      ASSERT_EQ(form1().Store.Save(Star(i, "S" + std::to_string(i + 1))),
                sight::SavedSights::SaveResult::Saved);
  }

  // The sight reduction window's Establish Fix.
  sight::Form4 &open() {
    platform::Open<sight::Form1>().cmdFix_Click();
    auto *f = platform::IfOpen<sight::Form4>();
    EXPECT_NE(f, nullptr);
    return *f;
  }

  static QCheckBox *box(sight::Form4 &f, int k) {
    return find<QCheckBox>(f, ("Check" + std::to_string(k)).c_str());
  }

  // The body names printed at column 9, top to bottom.
  static std::vector<std::string> listedBodies(sight::Form4 &f) {
    std::vector<std::string> out;
    for (const platform::SurfaceText &t : surfaceOf(f).texts())
      if (t.column == 9) out.push_back(t.text.toStdString());
    return out;
  }

  static int visibleBoxes(sight::Form4 &f) {
    int n = 0;
    for (int k = 1; k <= 12; ++k) n += !box(f, k)->isHidden();
    return n;
  }

  static bool printed(sight::Form4 &f, const QString &line) {
    return surfaceLines(f).contains(line);
  }
};

std::vector<std::string> Names(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back("S" + std::to_string(i));
  return out;
}

}  // namespace

// The list offers the last twelve saved, oldest first; boxes and records stand for the same
// sights as the rows.
TEST_F(EstablishFixWindow, ListsTheLastTwelveSavedOldestFirst) {
  struct Case {
    int saved, first, last;
  };
  const Case cases[] = {{2, 1, 2},    {12, 1, 12},  {13, 2, 13}, {24, 13, 24},
                        {25, 14, 25}, {37, 26, 37}, {50, 39, 50}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.saved);
    platform::RestartRunForTest();
    saveNamed(c.saved);
    sight::Form4 &f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(listedBodies(f), Names(c.first, c.last));
    EXPECT_EQ(visibleBoxes(f), c.last - c.first + 1);
    const auto &records = form1().FixDataRecords;
    for (int k = 0; k < 12; ++k) {
      if (c.first + k <= c.last) {
        ASSERT_TRUE(records[k].has_value());
        EXPECT_EQ(records[k]->BodyName, "S" + std::to_string(c.first + k));
      } else {
        EXPECT_FALSE(records[k].has_value());
      }
    }
    // Row k stands beside box k: the rows are two text lines apart, the boxes 389 twips.
    std::vector<double> rowTops;
    for (const platform::SurfaceText &t : surfaceOf(f).texts())
      if (t.column == 9) rowTops.push_back(t.pixel.y());
    for (size_t k = 0; k < rowTops.size(); ++k) {
      const QCheckBox *b = box(f, int(k) + 1);
      EXPECT_NEAR(rowTops[k] + 6, b->geometry().center().y(), 4) << "row " << k + 1;
    }
  }
}

// Tab goes down the ticks of the sights listed, then to Calculate Fix and Print.
TEST_F(EstablishFixWindow, TabGoesDownTheTicksThenCalculateFixAndPrint) {
  for (int saved : {0, 3}) {
    SCOPED_TRACE(saved);
    platform::RestartRunForTest();
    saveNamed(saved);
    sight::Form4 &f = open();
    showForTest(f);
    // From Calculate Fix: Print (the window's Command1), then round to the ticks.
    QStringList expected = {"Command1"};
    for (int k = 1; k <= saved; ++k) expected << QString("Check%1").arg(k);
    ExpectTabRing(f, "cmdFix", expected);
  }
}

TEST_F(EstablishFixWindow, RowColumns) {
  sight::SavedSight kochab = Star(0, "Kochab");
  kochab.ZTh = 19, kochab.ZTm = 42, kochab.ZTs = 10;
  kochab.Intercept = -3.4, kochab.InterceptSide = "A", kochab.Zn = 352;
  kochab.DRLatDegText = "41", kochab.DRLatMinText = "20", kochab.DRLatName = numtext::Hemisphere::N;
  kochab.DRLoDegText = "71", kochab.DRLoMinText = "05.5", kochab.DRLoName = numtext::Hemisphere::W;
  sight::SavedSight small = Star(1, "Deneb");
  small.ZTh = 7, small.ZTm = 5, small.ZTs = 9;
  small.Intercept = 0, small.InterceptSide = " ", small.Zn = 5;
  small.DRLatDegText = "5", small.DRLatMinText = "", small.DRLatName = numtext::Hemisphere::S;
  small.DRLoDegText = "5", small.DRLoMinText = "", small.DRLoName = numtext::Hemisphere::E;
  sight::SavedSight wide = Star(2, "Rigil Kentaurus");
  wide.Intercept = 12.4, wide.InterceptSide = "T", wide.Zn = 0;
  wide.DRLatDegText = "45", wide.DRLatMinText = "7,5", wide.DRLatName = numtext::Hemisphere::N;
  wide.DRLoDegText = "122", wide.DRLoMinText = "30", wide.DRLoName = numtext::Hemisphere::W;
  for (const auto &s : {kochab, small, wide}) form1().Store.Save(s);
  sight::Form4 &f = open();

  struct Cell {
    int column;
    const char *text;
  };
  const std::vector<std::vector<Cell>> rows = {
      {{9, "Kochab"},
       {27, "19-42-10"},
       {44, "3.4 A"},
       {56, "352°"},
       {67, "41°20.0'N "},
       {83, "71°05.5'W "}},
      // One degree digit ends in the column of the second of two; empty minutes print 00.0;
      // a zero intercept has a blank side.
      {{9, "Deneb"},
       {27, "07-05-09"},
       {44, "0.0  "},
       {56, "005°"},
       {68, "5°00.0'S "},
       {84, "5°00.0'E "}},
      // Minutes typed with a comma read as the position reader reads them.
      {{9, "Rigil Kentaurus"},
       {27, "19-41-05"},
       {44, "12.4 T"},
       {56, "000°"},
       {67, "45°07.5'N "},
       {82, "122°30.0'W "}},
  };
  const auto &texts = surfaceOf(f).texts();
  ASSERT_EQ(texts.size(), 18u);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t i = 0; i < rows[r].size(); ++i) {
      const platform::SurfaceText &t = texts[r * 6 + i];
      EXPECT_EQ(t.column, rows[r][i].column) << rows[r][i].text;
      EXPECT_EQ(t.text.toStdString(), rows[r][i].text);
    }
  // The degree signs of the DR stand in columns 69 and 85.
  const QString line = surfaceLines(f).at(0);
  EXPECT_EQ(line.indexOf(QStringLiteral("°"), 60), 68);
  EXPECT_EQ(line.lastIndexOf(QStringLiteral("°")), 84);
}

// Three stars observed at 40°00.0'N 70°00.0'W, saved at the DR 40°10.0'N 70°15.0'W.
TEST_F(EstablishFixWindow, FixOfThreeStars) {
  for (int i = 0; i < 3; ++i) form1().Store.Save(Star(i));
  sight::Form4 &f = open();
  for (int k = 1; k <= 3; ++k) click(f, ("Check" + std::to_string(k)).c_str());
  click(f, "cmdFix");
  EXPECT_TRUE(messages().isEmpty());
  const QStringList lines = surfaceLines(f);
  EXPECT_EQ(listedBodies(f), (std::vector<std::string>{"Arcturus", "Vega", "Antares"}));
  EXPECT_TRUE(lines.contains("Fix at ZT = 19-42-30")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("Fix L  =  40°00.0'N"));
  EXPECT_TRUE(lines.contains("Fix Lo = 70°00.0'W"));
  EXPECT_TRUE(
      lines.contains("Fix is 15.2 nautical miles from 19-42-30 DR, at a bearing of 131° True"));
  // The result is printed from 6278 twips down.
  for (const platform::SurfaceText &t : surfaceOf(f).texts())
    if (t.text.startsWith("Fix at")) {
      EXPECT_NEAR(t.pixel.y(), 6278 / 15.0, 0.5);
    }

  // A tick changed clears the printed fix: the ticks no longer make it. The list stays.
  click(f, "Check2");
  EXPECT_FALSE(surfaceLines(f).join('\n').contains("Fix"));
  EXPECT_EQ(listedBodies(f).size(), 3u);

  // Two of them suffice; a second press clears the first result.
  click(f, "cmdFix");
  EXPECT_TRUE(printed(f, "Fix L  =  40°00.0'N"));
  EXPECT_TRUE(printed(f, "Fix at ZT = 19-41-05"));
  EXPECT_EQ(surfaceLines(f).filter("Fix at").size(), 1);
}

TEST_F(EstablishFixWindow, Refusals) {
  // One ticked sight: only the message; the list is printed again.
  for (int i = 0; i < 3; ++i) form1().Store.Save(Star(i));
  sight::Form4 &f = open();
  click(f, "Check2");
  click(f, "cmdFix");
  EXPECT_EQ(messages(), QStringList{"You must select at least two sights."});
  EXPECT_EQ(listedBodies(f).size(), 3u);
  EXPECT_FALSE(surfaceLines(f).join('\n').contains("Fix"));

  // Parallel lines of position, the same azimuth or opposite ones: no fix is printed.
  for (double secondZn : {0.0, 180.0}) {
    SCOPED_TRACE(secondZn);
    platform::RestartRunForTest();
    clearMessages();
    sight::SavedSight a = Star(0), b = Star(1);
    a.Zn = 0;
    b.Zn = secondZn;
    form1().Store.Save(a);
    form1().Store.Save(b);
    sight::Form4 &g = open();
    click(g, "Check1");
    click(g, "Check2");
    click(g, "cmdFix");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(printed(g, "Fix cannot be established."));
    EXPECT_TRUE(
        printed(g, "Selected sights have unacceptable cuts or excessively large intercepts."));
    EXPECT_FALSE(surfaceLines(g).join('\n').contains("Fix at"));
    for (const platform::SurfaceText &t : surfaceOf(g).texts())
      if (t.text.startsWith("Fix cannot")) {
        EXPECT_NEAR(t.pixel.y(), 6500 / 15.0, 0.5);
      }
  }
}

// Sights saved while the window is open: at Calculate Fix the list, the boxes and the records
// move together, and a tick stays with its sight.
TEST_F(EstablishFixWindow, SightsSavedWhileOpenAreRepackedAtCalculateFix) {
  saveNamed(13);  // rows show S2 .. S13
  sight::Form4 &f = open();
  click(f, "Check1");   // S2
  click(f, "Check4");   // S5
  click(f, "Check12");  // S13
  saveNamed(1);         // S14: the list now shows S3 .. S14
  click(f, "Check12");  // a tick changed keeps the list as printed, beside its boxes
  click(f, "Check12");
  EXPECT_EQ(listedBodies(f), Names(2, 13));
  click(f, "cmdFix");
  EXPECT_EQ(listedBodies(f), Names(3, 14));
  EXPECT_EQ(form1().FixDataRecords[0]->BodyName, "S3");
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(box(f, k)->isChecked(), k == 3 || k == 11) << "Check" << k;  // S5 and S13
  EXPECT_EQ(visibleBoxes(f), 12);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(printed(f, "Fix L  =  40°00.0'N"));  // S5 and S13 are two of the three stars

  // A sight that leaves the list leaves the selection: one ticked sight is too few.
  platform::RestartRunForTest();
  saveNamed(13);
  sight::Form4 &g = open();
  click(g, "Check1");  // S2
  click(g, "Check2");  // S3
  saveNamed(1);
  click(g, "cmdFix");
  EXPECT_EQ(messages(), QStringList{"You must select at least two sights."});
  EXPECT_TRUE(box(g, 1)->isChecked());  // S3
  EXPECT_FALSE(box(g, 2)->isChecked());

  // Establish Fix again unticks every box.
  open();
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(box(g, k)->isChecked());
}

TEST_F(EstablishFixWindow, DesignOfTheWindow) {
  form1().Store.Save(Star(0));
  sight::Form4 &f = platform::Show<sight::Form4>();
  f.WriteFixScreen();
  EXPECT_EQ(f.windowTitle(), "Establish Fix");
  EXPECT_EQ(f.size(), QSize(7395 / 15, 7860 / 15));
  EXPECT_EQ(find<QAbstractButton>(f, "cmdFix")->text(), "Calculate &Fix");
  EXPECT_EQ(find<QWidget>(f, "Command1")->toolTip(), "Print window");
  EXPECT_EQ(find<QLabel>(f, "lblSelect")->text(),
            "Select at least two sights for fix determination:");
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(box(f, k)->geometry().topLeft(), QPoint(16, platform::tw(980 + 389 * (k - 1))));
  // One saved sight is listed, but no box is offered before the second.
  EXPECT_EQ(listedBodies(f).size(), 1u);
  EXPECT_EQ(visibleBoxes(f), 0);
  click(f, "cmdFix");
  EXPECT_EQ(visibleBoxes(f), 0);
  EXPECT_EQ(messages(), QStringList{"You must select at least two sights."});
}

// What the window prints, the list and the fix under it ("Fix at ZT = ..." and the lines that
// follow, which started on the left edge), keeps its ink two pixels clear of the window's edges.
TEST_F(EstablishFixWindow, PrintedLinesKeepClearOfTheEdges) {
  for (int i = 0; i < 3; ++i) form1().Store.Save(Star(i));
  sight::Form4 &f = open();
  for (int k = 1; k <= 3; ++k) click(f, ("Check" + std::to_string(k)).c_str());
  click(f, "cmdFix");
  ASSERT_TRUE(surfaceLines(f).contains("Fix at ZT = 19-42-30"));
  for (const QString &e : InkNearEdges(PrintedInkBox(f), f)) ADD_FAILURE() << e.toStdString();
}

// A round of three stars twenty minutes apart taken at 15 knots, each reduced at the DR of its
// own time and saved: the fix is where the ship was at the latest sight, 15.2 miles from that
// sight's DR at 131°, whichever was saved last; the line gives the latest sight's time.
TEST_F(EstablishFixWindow, FixFromAMovingVessel) {
  const char *names[] = {"Arcturus", "Vega", "Antares"};
  std::vector<int> order = {0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    platform::RestartRunForTest();
    for (int i : order) form1().Store.Save(fixture::Saved(fixture::StarUnderWay(i), names[i]));
    sight::Form4 &f = open();
    for (int k = 1; k <= 3; ++k) click(f, ("Check" + std::to_string(k)).c_str());
    click(f, "cmdFix");
    EXPECT_TRUE(messages().isEmpty());
    const QStringList lines = surfaceLines(f);
    EXPECT_TRUE(lines.contains("Fix at ZT = 19-40-00")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Fix L  =  40°00.0'N"));
    EXPECT_TRUE(lines.contains("Fix Lo = 70°00.0'W"));
    EXPECT_TRUE(
        lines.contains("Fix is 15.2 nautical miles from 19-40-00 DR, at a bearing of 131° True"));
  } while (std::next_permutation(order.begin(), order.end()));
}

// The same round across midnight (23-40, 00-00 and 00-20 of the next day): the latest sight is
// the one made last, not the one with the greatest clock time.
TEST_F(EstablishFixWindow, FixAcrossMidnightIsAtTheLastSightMade) {
  const std::int64_t midnight = 86400LL * 739747;  // the zone midnight of the first day, UT
  const struct {
    int h, m;
    std::int64_t day;
  } clocks[] = {{23, 40, 0}, {0, 0, 1}, {0, 20, 1}};
  for (int i : {2, 0, 1}) {
    sight::SavedSight s = fixture::Saved(fixture::StarUnderWay(i), "S" + std::to_string(i));
    s.ZTh = clocks[i].h;
    s.ZTm = clocks[i].m;
    s.ZoneMidnight = midnight + 86400 * clocks[i].day;
    form1().Store.Save(s);
  }
  sight::Form4 &f = open();
  for (int k = 1; k <= 3; ++k) click(f, ("Check" + std::to_string(k)).c_str());
  click(f, "cmdFix");
  const QStringList lines = surfaceLines(f);
  EXPECT_TRUE(lines.contains("Fix at ZT = 00-20-00")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("Fix L  =  40°00.0'N"));
  EXPECT_TRUE(lines.contains("Fix Lo = 70°00.0'W"));
  EXPECT_TRUE(
      lines.contains("Fix is 15.2 nautical miles from 00-20-00 DR, at a bearing of 131° True"));
}
