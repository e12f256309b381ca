// Saving law-of-cosines sights in the methods window and crossing them in the LoC fix window:
// the store through the window, the list and its boxes, Calculate Fix with its selection and
// time rules, the fix with its distance and bearing, and the failures.
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#include "sight/core/fix_text.h"
#include "sight/fix_sights.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/tab_ring.h"

using namespace wtest;
using methods::Form11;
using methods::Form8;
using methods::SavedLoCSight;

namespace {

// A sight whose Ho is exact at the observer (obsLat, obsLo) and that was reduced at the DR
// (drLat, drLo): intercept to 0.1', Zn in whole degrees. Degrees, north and west positive.
SavedLoCSight Observed(double obsLat, double obsLo, double drLat, double drLo, double gha,
                       double dec, const char *hh = "", const char *mm = "") {
  double ho, z, hc, zn;
  wtest::AltAz(obsLat, obsLo, gha, dec, ho, z);
  wtest::AltAz(drLat, drLo, gha, dec, hc, zn);
  SavedLoCSight s;
  s.TimeHH = hh;
  s.TimeMM = mm;
  const double a = (ho - hc) * 60;
  s.Intercept = (a < 0 ? -1 : 1) * std::floor(std::fabs(a) * 10 + 0.5) / 10;
  s.InterceptSide = s.Intercept > 0 ? "T" : (s.Intercept < 0 ? "A" : " ");
  s.Zn = std::floor(zn + 0.5);
  if (s.Zn == 360) s.Zn = 0;
  auto texts = [](double x, std::string &deg, std::string &min) {
    const double m = std::fabs(x) * 60;
    deg = std::to_string(static_cast<int>(m / 60));
    min = std::to_string(m - 60 * static_cast<int>(m / 60)).substr(0, 4);
  };
  s.DRLat = drLat;
  texts(drLat, s.DRLatDegText, s.DRLatMinText);
  s.DRLatName = drLat < 0 ? numtext::Hemisphere::S : numtext::Hemisphere::N;
  s.DRLo = drLo;
  texts(drLo, s.DRLoDegText, s.DRLoMinText);
  s.DRLoName = drLo < 0 ? numtext::Hemisphere::E : numtext::Hemisphere::W;
  s.GHA = gha;
  s.Dec = dec;
  s.HoDegrees = ho;
  return s;
}

// The worked fix: observed at 40°00.0'N 70°00.0'W, reduced at 40°10.0'N 70°15.0'W.
SavedLoCSight Worked(double gha, double dec, const char *hh = "", const char *mm = "") {
  return Observed(40, 70, 40 + 10.0 / 60, 70.25, gha, dec, hh, mm);
}

class LoCFix : public OneWindow<Form8> {
 protected:
  void Save(const SavedLoCSight &s) { w->data().Store.Save(s); }
  // Establish Fix, the rows ticked (1-based), Calculate Fix.
  Form11 &Fix(std::initializer_list<int> rows) {
    w->cmdFix_Click();
    Form11 &f = *platform::IfOpen<Form11>();
    showForTest(f);
    for (int r : rows) f.Check[r - 1]->setChecked(true);
    click(f, "cmdFix");
    return f;
  }
  // The lines printed from the fix's place down.
  static QStringList Result(Form11 &f) {
    QStringList out;
    for (const platform::SurfaceText &t : f.surface->texts())
      if (t.pixel.y() >= 6278 / 15.0 - 1) out << t.text;
    return out;
  }
};

}  // namespace

TEST_F(LoCFix, SavingFromTheWindowOpensTheFix) {
  // Two sights of the worked set reduced in the window and saved.
  const std::pair<const char *, const char *> sights[][3] = {
      {{"txtGHADeg", "100"}, {"txtDecDeg", "20"}, {"txtTime", "1940"}},
      {{"txtGHADeg", "10"}, {"txtDecDeg", "35"}, {"txtTime", "1942"}}};
  for (const auto &sight : sights) {
    for (const auto &[name, text] : sight) ASSERT_TRUE(typeInto(*w, name, text));
    for (const auto &[name, text] : {std::pair{"txtHoDeg", "30"},
                                     {"txtLDeg", "40"},
                                     {"txtLMin", "10"},
                                     {"txtLoDeg", "70"},
                                     {"txtLoMin", "15"}})
      ASSERT_TRUE(typeInto(*w, name, text));
    click(*w, "cmdLawOfCosines");
    EXPECT_FALSE(find<QPushButton>(*w, "cmdFix")->isVisible());
    click(*w, "cmdSave");
  }
  EXPECT_TRUE(find<QPushButton>(*w, "cmdFix")->isVisible());
  click(*w, "cmdFix");
  Form11 *f = platform::IfOpen<Form11>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Establish LoC Fix");
  EXPECT_TRUE(f->Check[1]->isVisibleTo(f));
  EXPECT_FALSE(f->Check[2]->isVisibleTo(f));
  const QStringList rows = f->surface->lines();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].mid(67, 4), "1940");
  EXPECT_EQ(rows[1].mid(36, 9), "0°10.0'N ");  // the latitude's 40 ends in column 37
  ASSERT_TRUE(w->data().FixDataRecords[1]);
  EXPECT_FALSE(w->data().FixDataRecords[2]);
  EXPECT_EQ(w->data().FixDataRecords[1]->TimeHH, "19");
  EXPECT_EQ(w->data().FixDataRecords[1]->GHA, 10);
}

// Tab goes from Calculate Fix to Print, then down the ticks of the sights listed.
TEST_F(LoCFix, TabGoesDownTheTicksThenCalculateFixAndPrint) {
  const std::pair<const char *, const char *> sight[] = {{"txtGHADeg", "100"},
                                                         {"txtDecDeg", "20"},
                                                         {"txtHoDeg", "30"},
                                                         {"txtLDeg", "40"},
                                                         {"txtLoDeg", "70"}};
  for (int i = 0; i < 3; ++i) {
    for (const auto &[name, text] : sight) ASSERT_TRUE(typeInto(*w, name, text));
    click(*w, "cmdLawOfCosines");
    click(*w, "cmdSave");
  }
  click(*w, "cmdFix");
  Form11 *f = platform::IfOpen<Form11>();
  ASSERT_TRUE(f);
  showForTest(*f);
  ExpectTabRing(*f, "cmdFix", {"cmdPrint", "Check1", "Check2", "Check3"});
}

// A student who saved two sights and compares methods on a third keeps Establish Fix: no method
// hides it, and it lists the two saved sights, not one saved again to bring the button back.
TEST_F(LoCFix, EstablishFixStaysAfterEveryMethod) {
  for (const auto &[gha, dec] : {std::pair{"100", "20"}, {"10", "35"}}) {
    for (const auto &[name, text] : {std::pair{"txtGHADeg", gha},
                                     {"txtDecDeg", dec},
                                     {"txtHoDeg", "30"},
                                     {"txtLDeg", "40"},
                                     {"txtLMin", "10"},
                                     {"txtLoDeg", "70"},
                                     {"txtLoMin", "15"}})
      ASSERT_TRUE(typeInto(*w, name, text));
    click(*w, "cmdLawOfCosines");
    click(*w, "cmdSave");
  }
  for (const char *method :
       {"cmd249", "cmd229", "cmdWeems", "cmd211", "cmd214", "cmd208", "cmdSTable", "cmdNASR"}) {
    click(*w, method);
    EXPECT_TRUE(find<QPushButton>(*w, "cmdSave")->isHidden()) << method;
    EXPECT_TRUE(find<QPushButton>(*w, "cmdFix")->isVisible()) << method;
  }
  click(*w, "cmdFix");
  Form11 *f = platform::IfOpen<Form11>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->surface->lines().size(), 2);
  EXPECT_EQ(w->data().Store.SaveCount(), 2);
}

TEST_F(LoCFix, TheWorkedFix) {
  Save(Worked(100, 20, "19", "40"));
  Save(Worked(10, 35, "19", "42"));
  Save(Worked(60, -10, "19", "41"));
  Form11 &f = Fix({1, 2, 3});
  EXPECT_EQ(Result(f),
            (QStringList{"Fix at Time = 1942", "Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W",
                         "Fix is 15.2 nautical miles from DR, at a bearing of 131° True"}));
  EXPECT_TRUE(messages().isEmpty());

  // A tick changed clears the printed fix: the ticks no longer make it. The list stays.
  f.Check[2]->click();
  EXPECT_TRUE(Result(f).isEmpty());
  EXPECT_EQ(f.surface->lines().size(), 3);
  click(f, "cmdFix");
  EXPECT_EQ(Result(f).value(2), "Fix Lo = 70°00.0'W");
}

TEST_F(LoCFix, SelectionAndTimeRules) {
  Save(Worked(100, 20, "23", "50"));
  Save(Worked(10, 35, "00", "10"));
  Save(Worked(60, -10));
  Form11 &f = Fix({1});
  EXPECT_EQ(lastMessage(), sight::kSelectTwoSightsMessage);
  EXPECT_EQ(f.surface->lines().size(), 3);  // the list printed again all the same
  f.Check[2]->setChecked(true);
  click(f, "cmdFix");
  EXPECT_EQ(lastMessage(), "Do not mix sights having times with sights not having times.");
  EXPECT_TRUE(Result(f).isEmpty());
  f.Check[2]->setChecked(false);
  f.Check[1]->setChecked(true);
  clearMessages();
  click(f, "cmdFix");
  ASSERT_FALSE(Result(f).isEmpty());
  EXPECT_EQ(Result(f)[0], "Fix at Time = 2350");  // 2350 wins over 0010
  EXPECT_TRUE(f.Check[0]->isChecked() && f.Check[1]->isChecked());
}

TEST_F(LoCFix, FixesWithoutTimesAndAtMidnight) {
  Save(Worked(100, 20));
  Save(Worked(10, 35));
  Save(Worked(100, 20, "00", "00"));
  Save(Worked(10, 35, "00", "00"));
  Form11 &f = Fix({1, 2});
  // No time line: the latitude stands on the second line from the fix's place.
  const auto lat =
      std::find_if(f.surface->texts().begin(), f.surface->texts().end(),
                   [](const platform::SurfaceText &t) { return t.text.startsWith("Fix L "); });
  ASSERT_NE(lat, f.surface->texts().end());
  EXPECT_NEAR(lat->pixel.y(), 6278 / 15.0 + lat->lineHeight, 1.0);
  EXPECT_FALSE(Result(f)[0].startsWith("Fix at Time"));
  f.Check[0]->setChecked(false);
  f.Check[1]->setChecked(false);
  f.Check[2]->setChecked(true);
  f.Check[3]->setChecked(true);
  click(f, "cmdFix");
  EXPECT_EQ(Result(f)[0], "Fix at Time = 0000");
}

TEST_F(LoCFix, InterceptsOfZeroFixAtTheDR) {
  Save(Observed(40, 70, 40, 70, 100, 20));
  Save(Observed(40, 70, 40, 70, 10, 35));
  Form11 &f = Fix({1, 2});
  EXPECT_EQ(Result(f).last(), "Fix is 0.0 nautical miles from DR");
  EXPECT_EQ(Result(f)[1], "Fix Lo = 70°00.0'W");
}

TEST_F(LoCFix, LinesThatDoNotCutGiveNoFix) {
  // Two bodies on the meridian, north and south: azimuths 000 and 180.
  Save(Worked(70, 60));
  Save(Worked(70, 10));
  Form11 &f = Fix({1, 2});
  EXPECT_EQ(Result(f), (QStringList{sight::kFixNotEstablished, sight::kFixNotEstablishedReason}));
  // Azimuths equal: one body twice.
  Save(Worked(100, 20));
  Save(Worked(100, 20));
  Form11 &g = Fix({3, 4});
  EXPECT_EQ(Result(g).first(), sight::kFixNotEstablished);
}

TEST_F(LoCFix, FixesAcross180AndFromAGhaAbove360) {
  // Observed at 0°00.0'N 179°55.0'E from a DR at 179°50.0'W: the fix is named east.
  Save(Observed(0, -(179 + 55.0 / 60), 0, 179 + 50.0 / 60, 150, 30));
  Save(Observed(0, -(179 + 55.0 / 60), 0, 179 + 50.0 / 60, 230, -20));
  Form11 &f = Fix({1, 2});
  ASSERT_GE(Result(f).size(), 2);
  EXPECT_EQ(Result(f)[1], "Fix Lo = 179°55.0'E");
  // A GHA typed as 700 with an east DR longitude.
  Save(Observed(40, -20, 40 + 10.0 / 60, -20.25, 700, 20));
  Save(Observed(40, -20, 40 + 10.0 / 60, -20.25, 640, -10));
  Form11 &g = Fix({3, 4});
  EXPECT_EQ(Result(g).mid(0, 2), (QStringList{"Fix L  =  40°00.0'N", "Fix Lo = 20°00.0'E"}));
}

TEST_F(LoCFix, SightsSavedWhileTheFixIsOpenKeepTheirTicks) {
  for (int i = 0; i < 12; ++i) Save(Worked(100 + 10 * i, 20 - 2 * i));
  Form11 &f = Fix({11, 12});
  ASSERT_FALSE(Result(f).isEmpty());
  // A thirteenth sight: the list moves up one row, the ticked sights with it.
  Save(Worked(10, 35));
  click(f, "cmdFix");
  EXPECT_TRUE(f.Check[9]->isChecked());
  EXPECT_TRUE(f.Check[10]->isChecked());
  EXPECT_FALSE(f.Check[11]->isChecked());
  EXPECT_EQ(w->data().FixDataRecords[11]->GHA, 10);
  EXPECT_EQ(f.surface->lines().size(), 12 + 3);  // no time line for sights without times
}

TEST_F(LoCFix, TheFiftyFirstSaveIsRefused) {
  for (int i = 0; i < 50; ++i) Save(Worked(100, 20));
  for (const auto &[name, text] :
       {std::pair{"txtGHADeg", "100"}, {"txtDecDeg", "20"}, {"txtHoDeg", "30"}, {"txtLDeg", "40"}})
    ASSERT_TRUE(typeInto(*w, name, text));
  click(*w, "cmdLawOfCosines");
  click(*w, "cmdSave");
  EXPECT_EQ(lastMessage(), methods::kLoCStoreFullMessage);
  EXPECT_EQ(w->data().Store.SaveCount(), 50);
}

TEST_F(LoCFix, FixesDueEastAndDueNorthOfTheDR) {
  // Observed 15.0' of longitude east of the DR, then 10.0' north of it.
  Save(Observed(40, 69.75, 40, 70, 100, 20));
  Save(Observed(40, 69.75, 40, 70, 10, 35));
  Save(Observed(40, 69.75, 40, 70, 60, -10));
  Form11 &f = Fix({1, 2, 3});
  ASSERT_FALSE(Result(f).isEmpty());
  EXPECT_EQ(Result(f).last(), "Fix is 11.5 nautical miles from DR, at a bearing of 090° True");
  Save(Observed(40 + 10.0 / 60, 70, 40, 70, 100, 20));
  Save(Observed(40 + 10.0 / 60, 70, 40, 70, 10, 35));
  Save(Observed(40 + 10.0 / 60, 70, 40, 70, 60, -10));
  Form11 &g = Fix({4, 5, 6});
  ASSERT_FALSE(Result(g).isEmpty());
  // Due north, whichever side of the DR's meridian the passes settle on.
  EXPECT_EQ(Result(g).last(), "Fix is 10.0 nautical miles from DR, at a bearing of 360° True");
  EXPECT_EQ(Result(g)[1], "Fix Lo = 70°00.0'W");
}

// What the window prints, the list and under it the fix or why there is none (lines that
// started on the left edge), keeps its ink two pixels clear of the window's edges.
TEST_F(LoCFix, PrintedLinesKeepClearOfTheEdges) {
  Save(Worked(100, 20, "19", "40"));
  Save(Worked(10, 35, "19", "42"));
  Save(Worked(60, -10, "19", "41"));
  Save(Worked(70, 60));
  Save(Worked(70, 10));
  struct Case {
    std::initializer_list<int> rows;
    const char *first;  // the first line under the list
  };
  const Case cases[] = {{{1, 2, 3}, "Fix at Time = 1942"}, {{4, 5}, sight::kFixNotEstablished}};
  for (const Case &c : cases) {
    Form11 &f = Fix(c.rows);
    ASSERT_EQ(Result(f).value(0), QString::fromUtf8(c.first));
    for (const QString &e : InkNearEdges(PrintedInkBox(f), f))
      ADD_FAILURE() << c.first << ": " << e.toStdString();
  }
}

namespace {

// A sight of the round taken under way (fix_sights.h), saved with the watch time hhmm given.
SavedLoCSight UnderWay(int i, const char *hh, const char *mm) {
  const fixture::SightUnderWay x = fixture::StarUnderWay(i);
  SavedLoCSight s = Observed(0, 0, x.drLat, x.drLo, x.gha, x.dec, hh, mm);
  s.Intercept = x.intercept;
  s.InterceptSide = x.intercept > 0 ? "T" : (x.intercept < 0 ? "A" : " ");
  s.Zn = x.zn;
  s.HoDegrees = x.ho;
  return s;
}

// The fix's latitude and longitude lines read back, in degrees (north and west positive).
void ReadFix(const QStringList &result, double &lat, double &lo) {
  auto angle = [](const QString &line) {
    const QRegularExpressionMatch m = QRegularExpression("(\\d+)°(\\d\\d\\.\\d)'").match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
  };
  const int first = result.value(0).startsWith("Fix at") ? 1 : 0;
  lat = angle(result.value(first));
  lo = angle(result.value(first + 1));
  EXPECT_TRUE(result.value(first).endsWith("'N")) << result.value(first).toStdString();
  EXPECT_TRUE(result.value(first + 1).endsWith("'W")) << result.value(first + 1).toStdString();
}

}  // namespace

// A round of three stars twenty minutes apart taken at 15 knots, each reduced at the DR of its
// own time and saved with its time: the fix is where the ship was at the latest sight, 15.2 miles
// from that sight's DR at 131°, whichever was saved last.
TEST_F(LoCFix, FixFromAMovingVessel) {
  const char *minutes[] = {"00", "20", "40"};
  std::vector<int> order = {0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    for (int i : order) Save(UnderWay(i, "19", minutes[i]));
    // The three just saved are the last rows of the list of the latest twelve.
    const int last = std::min(w->data().Store.SaveCount(), 12);
    Form11 &f = Fix({last - 2, last - 1, last});
    EXPECT_EQ(Result(f),
              (QStringList{"Fix at Time = 1940", "Fix L  =  40°00.0'N", "Fix Lo = 70°00.0'W",
                           "Fix is 15.2 nautical miles from DR, at a bearing of 131° True"}));
    EXPECT_TRUE(messages().isEmpty());
  } while (std::next_permutation(order.begin(), order.end()));
}

// Watch times carry no date: across midnight the greatest hhmm is the fix's time (2350 over
// 0010), and the fix is where the ship was then, from that sight's DR. Without times, the sights
// are crossed at one place, from the last ticked sight's DR.
TEST_F(LoCFix, FixFromAMovingVesselAtTheTimeItPrints) {
  // The round relabelled 2330, 2350 and 0010: the fix is at 2350, 20 minutes before the last.
  Save(UnderWay(0, "23", "30"));
  Save(UnderWay(1, "23", "50"));
  Save(UnderWay(2, "00", "10"));
  Form11 &f = Fix({1, 2, 3});
  ASSERT_EQ(Result(f).size(), 4);
  EXPECT_EQ(Result(f)[0], "Fix at Time = 2350");
  double lat, lo, shipLat, shipLo;
  ReadFix(Result(f), lat, lo);
  fixture::ShipUnderWay(-20 / 60.0, shipLat, shipLo);
  EXPECT_NEAR(lat, shipLat, 0.051 / 60);
  EXPECT_NEAR(lo, shipLo, 0.051 / 60);
  EXPECT_EQ(Result(f)[3], "Fix is 15.2 nautical miles from DR, at a bearing of 131° True");

  // Saved without times, the sights were taken at one place, whatever DRs they were reduced at:
  // stars observed at 40°00.0'N 70°00.0'W, reduced at three DRs, cross there, and the distance
  // is from the last ticked sight's DR.
  Save(Observed(40, 70, 39 + 50.0 / 60, 69.75, 100, 20));
  Save(Observed(40, 70, 40 + 5.0 / 60, 70, 10, 35));
  Save(Observed(40, 70, 40 + 10.0 / 60, 70.25, 60, -10));
  Form11 &g = Fix({4, 5, 6});
  ASSERT_EQ(Result(g).size(), 3);
  EXPECT_EQ(Result(g)[0], "Fix L  =  40°00.0'N");
  EXPECT_EQ(Result(g)[1], "Fix Lo = 70°00.0'W");
  EXPECT_EQ(Result(g)[2], "Fix is 15.2 nautical miles from DR, at a bearing of 131° True");
}
