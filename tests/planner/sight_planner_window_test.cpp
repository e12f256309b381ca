// The sight planner window as the student uses it: opening, the date lists, the twilight
// command, the list and data commands with their refusals, the printed page, and a place
// written in by the favourite places window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "numtext/angles.h"
#include "planner/sight_planner_window.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/system/clock.h"
#include "platform/system/units.h"
#include "platform/window/form.h"
#include "support/ink.h"
#include "support/program_test.h"
#include "support/seeded.h"
#include "support/tab_ring.h"
#include "support/zone_from_longitude.h"
#include "utilities/favorite_places_window.h"

using namespace wtest;
using planner::Form2;
using planner::Form2Data;

namespace {

class PlannerWindow : public ProgramTest {
 protected:
  PlannerWindow() : ProgramTest(WorkDir::Temporary) {
    platform::SetClock(QDateTime(QDate(2025, 1, 6), QTime(10, 0)));
  }
  void SetUp() override {
    // The main menu stays open, so that closing the planner does not end the program.
    showForTest(platform::ShowForm("Form3"));
    w = &showWindow<Form2>();
    clearMessages();
  }

  // 40 N 74 W, zone +5 by the longitude.
  void TypePlace() {
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "40"));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "74"));
  }
  void Twilights() { click(*w, "cmdTwilights"); }
  void List(const char *time) {
    Twilights();
    ASSERT_TRUE(typeInto(*w, "txtTime", time));
    click(*w, "CmdVisible");
  }

  // The printed texts whose user y is `y` (twips).
  std::vector<platform::SurfaceText> TextsAt(double y) const {
    std::vector<platform::SurfaceText> out;
    for (const platform::SurfaceText &t : w->surface().texts())
      if (std::fabs(t.user.y() - y) < 1) out.push_back(t);
    return out;
  }
  const platform::SurfaceText *Text(const QString &text) const {
    for (const platform::SurfaceText &t : w->surface().texts())
      if (t.text == text) return &t;
    return nullptr;
  }
  // The print column of a text, in the page's columns.
  static int Column(const platform::SurfaceText &t) {
    const double width = Form2::kPageColumnTwips / platform::kTwipsPerPixel;
    return static_cast<int>(std::floor(t.pixel.x() / width + 1e-6)) + 1;
  }

  Form2 *w = nullptr;
};

}  // namespace

TEST_F(PlannerWindow, OpensOnTodayWithTheDesignStates) {
  auto check = [](Form2 &f, bool first) {
    EXPECT_EQ(f.cboDay->currentText(), "6 ");
    EXPECT_EQ(f.cboMonth->currentText(), "Jan");
    EXPECT_EQ(f.txtYear->text(), "2025");
    EXPECT_EQ(f.cboL->currentText(), "N ");
    EXPECT_EQ(f.cboLo->currentText(), "W ");
    EXPECT_TRUE(f.optZDAuto->isChecked());
    EXPECT_TRUE(f.optLimb->isChecked());
    EXPECT_FALSE(f.txtZDh->isEnabled());
    EXPECT_EQ(f.txtZDh->text(), "+0");
    EXPECT_EQ(f.txtZDh->backColor(),
              first ? platform::SystemColor(15) : platform::LockedBackColor());
    EXPECT_EQ(f.cboZDm->currentIndex(), 0);
    EXPECT_EQ(f.cboZDm->currentText(), "00");
    for (QWidget *c : std::initializer_list<QWidget *>{
             f.txtTime, f.lblEnterTime, f.txtWarning, f.FrameDisplay, f.txtMinimumAltitude,
             f.FrameView, f.FrameDirection, f.FrameBest, f.chkFirst, f.lblAz, f.lblBodyName, f.lblN,
             f.Shape1})
      EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(f.chkFirst->isChecked());
    EXPECT_FALSE(f.chkNames->isChecked());
    EXPECT_TRUE(f.optS->isChecked());
    EXPECT_FALSE(f.cmdCW->isEnabled());
    EXPECT_TRUE(f.surface().empty());
  };
  check(*w, true);
  w->close();
  processEvents();
  platform::SetClock(QDateTime(QDate(2025, 1, 6), QTime(23, 0)));
  check(showWindow<Form2>(), false);
}

// Each opening from the main menu starts from the same zone minutes, so that a manual zone
// typed after reopening gives the figures of the first opening.
TEST_F(PlannerWindow, AReopenedWindowHoldsTheZoneMinutesAndComputesAlike) {
  auto run = [this](Form2 &f) {
    EXPECT_EQ(f.cboZDm->currentIndex(), 0);
    EXPECT_EQ(f.cboZDm->currentText(), "00");
    click(f, "optZDManual");
    EXPECT_TRUE(f.cboZDm->isVisible());
    EXPECT_EQ(f.cboZDm->currentText(), "00");
    EXPECT_TRUE(typeInto(f, "txtZDh", "5"));
    EXPECT_TRUE(typeInto(f, "txtLDeg", "40"));
    EXPECT_TRUE(typeInto(f, "txtLoDeg", "74"));
    click(f, "cmdTwilights");
    QStringList lines = surfaceLines(f);
    EXPECT_TRUE(typeInto(f, "txtTime", "1830"));
    click(f, "cmdData");
    lines += surfaceLines(f);
    return lines;
  };
  const QStringList first = run(*w);
  EXPECT_TRUE(first.join("\n").contains("2330")) << first.join("\n").toStdString();
  for (int i = 0; i < 2; ++i) {
    w->close();
    processEvents();
    auto *again = dynamic_cast<Form2 *>(&platform::ShowForm(QString::fromLatin1(Form2::kName)));
    ASSERT_NE(again, nullptr);
    showForTest(*again);
    w = again;
    EXPECT_EQ(run(*w), first) << "opening " << i + 2;
  }
}

TEST_F(PlannerWindow, DateListsCheckTheDate) {
  choose(*w, "cboDay", "31");
  choose(*w, "cboMonth", "Apr");
  EXPECT_EQ(messages(), QStringList{"Invalid date"});
  clearMessages();
  choose(*w, "cboDay", "30");
  EXPECT_TRUE(messages().isEmpty());
  TypePlace();
  Twilights();
  EXPECT_TRUE(surfaceLines(*w).join("\n").contains("for 30 Apr 2025"));

  choose(*w, "cboDay", "29");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2023"));
  choose(*w, "cboMonth", "Feb");
  EXPECT_EQ(lastMessage(), "Invalid date");
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtYear", "2024"));
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtYear", "202"));
  choose(*w, "cboDay", "31");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PlannerWindow, TheLatitudeMessageOncePerRun) {
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "89"));
  ASSERT_TRUE(typeInto(*w, "txtLMin", "30"));
  Twilights();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(lastMessage().startsWith("Maximum latitude for times of solar and lunar"));
  EXPECT_TRUE(surfaceLines(*w).join("\n").contains("Latitude exceeds 89"));
  EXPECT_FALSE(w->txtWarning->isVisible());
  Twilights();
  w->close();
  processEvents();
  Form2 &again = showWindow<Form2>();
  ASSERT_TRUE(typeInto(again, "txtLDeg", "89"));
  ASSERT_TRUE(typeInto(again, "txtLMin", "30"));
  click(again, "cmdTwilights");
  EXPECT_EQ(messages().size(), 1);
}

TEST_F(PlannerWindow, EmptyTimesAreRefusedAndTheTwilightButtonEmptiesTheTime) {
  TypePlace();
  Twilights();
  const QStringList page = surfaceLines(*w);
  click(*w, "CmdVisible");
  EXPECT_EQ(lastMessage(), "You must enter a desired ZT for body visibility.");
  EXPECT_EQ(focused(), w->txtTime);
  click(*w, "cmdData");
  EXPECT_EQ(lastMessage(), "You must enter a desired ZT for body visibility or Star Finder Data.");
  EXPECT_EQ(focused(), w->txtTime);
  EXPECT_EQ(surfaceLines(*w), page);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  ASSERT_TRUE(typeInto(*w, "txtTime", "1800"));
  click(*w, "CmdVisible");
  EXPECT_EQ(w->txtTime->text(), "1800");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Twilights();
  EXPECT_TRUE(w->txtTime->text().isEmpty());
  clearMessages();
  click(*w, "CmdVisible");
  EXPECT_EQ(lastMessage(), "You must enter a desired ZT for body visibility.");
}

// A changed date takes the page off at once; a date that does not exist then prints nothing.
TEST_F(PlannerWindow, AChangedDateTakesThePageOffAndAnInvalidOnePrintsNone) {
  TypePlace();
  List("1800");
  ASSERT_FALSE(surfaceLines(*w).isEmpty());
  choose(*w, "cboDay", "31");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(w->Shape1->isVisible());
  EXPECT_FALSE(w->txtWarning->isVisible());
  choose(*w, "cboMonth", "Feb");
  clearMessages();
  click(*w, "CmdVisible");
  EXPECT_EQ(messages(), QStringList{"Invalid date"});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  click(*w, "cmdData");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_EQ(w->txtTime->text(), "1800");
}

TEST_F(PlannerWindow, TheTwilightTableAndTheMoonLine) {
  TypePlace();
  Twilights();
  const QStringList lines = surfaceLines(*w);
  const QString all = lines.join("\n");
  EXPECT_TRUE(all.contains(QString::fromUtf8(
      "Sun Rising and Setting Phenomena and Moon Data for 6  Jan 2025 at L 40\u00B000.0'N , Lo "
      "74\u00B000.0'W")))
      << all.toStdString();
  EXPECT_TRUE(all.contains("Morning Phenomena")) << all.toStdString();
  const planner::TwilightResult &tw = w->data().Twilight;
  const platform::SurfaceText *sunrise = Text("Sunrise");
  ASSERT_NE(sunrise, nullptr);
  const auto row = TextsAt(sunrise->user.y());
  QStringList texts;
  for (const auto &t : row) texts << t.text;
  EXPECT_TRUE(texts.contains(QString::fromStdString(tw.Times[4]))) << texts.join("|").toStdString();
  EXPECT_TRUE(texts.contains(QString::fromStdString(tw.Times[8])));
  // The Moon line at y 2350 and the phase from x 8100.
  bool phase = false;
  for (const auto &t : TextsAt(2350)) {
    if (t.text.startsWith("Moon ") && t.text.contains("% illuminated, wax")) {
      phase = true;
      EXPECT_NEAR(t.user.x(), 8100, 15);
    }
  }
  EXPECT_TRUE(phase);
  EXPECT_TRUE(w->txtTime->isVisible());
  EXPECT_TRUE(w->FrameDisplay->isVisible());

  // Centre azimuths: the same times, other azimuths.
  const QString before = all;
  click(*w, "optCenter");
  EXPECT_NE(surfaceLines(*w).join("\n"), before);
  EXPECT_TRUE(surfaceLines(*w).join("\n").contains(QString::fromStdString(tw.Times[4])));
}

TEST_F(PlannerWindow, TheTwilightTableAndTheMoonLineStandOffTheLeftEdge) {
  // 6 Jan 2025 at 40 N 74 W (a rise and "No moonset this date."), and 10 and 13 Jan at 70 N
  // (the Moon up all day, on the 13th full): in a grab of the window no ink of the table or the
  // Moon line lies within two pixels of its edges; the lines that start at the margin start 30
  // twips in, and the other columns stand where their tabs put them.
  struct Case {
    const char *lat, *day;
    std::vector<std::pair<const char *, int>> columns;  // a text and its print column (0: any)
  };
  const Case cases[] = {
      {"40",
       "6 ",
       {{"Morning Phenomena", 1},
        {"Approx. ZT", 41},
        {"Evening Phenomena", 80},
        {"Start of AM Astronomical Twilight", 1},
        {"Sunset", 80},
        {"Sunrise", 1},
        {"End of PM Astronomical Twilight", 80}}},
      {"70", "10", {{"Morning Phenomena", 1}, {"Moon up all day.", 1}}},
      // The full Moon: the widest phase, "Moon 100% illuminated, waxing", keeps off the right edge.
      {"70", "13", {{"Moon up all day.", 1}, {"Moon 100% illuminated, waxing", 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.lat);
    ASSERT_TRUE(typeInto(*w, "txtLDeg", c.lat));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "74"));
    choose(*w, "cboDay", c.day);
    Twilights();
    wtest::processEvents();
    for (const QString &e : wtest::InkNearEdges(wtest::PrintedInkBox(*w), *w))
      ADD_FAILURE() << "printed ink " << e.toStdString();
    for (const auto &[text, column] : c.columns) {
      const platform::SurfaceText *t = Text(QString::fromLatin1(text));
      ASSERT_NE(t, nullptr) << text;
      if (column > 0) {
        EXPECT_EQ(Column(*t), column) << text;
      }
      if (column == 1) {
        EXPECT_NEAR(t->user.x(), 30, 1e-9) << text;
      }
    }
    // The Moon line's first text at the margin, a second one where it stood.
    const auto moon = TextsAt(2350);
    ASSERT_FALSE(moon.empty());
    EXPECT_NEAR(moon.front().user.x(), 30, 1e-9);
    if (moon.size() == 3) {
      EXPECT_NEAR(moon[1].user.x(), 2650, 1e-9);
    }
  }
}

TEST_F(PlannerWindow, TheListsAndTheSunMoonBox) {
  TypePlace();
  List("1800");
  const planner::PlannerState &s = w->data().State;
  // Titles at y 3500 in their columns.
  struct Title {
    const char *text;
    int column;
  };
  const Title titles[] = {{"1st Magnitude Stars and Solar System Objects", 1},
                          {"2nd Magnitude Stars", 61},
                          {"3rd Magnitude Stars", 108}};
  for (const Title &t : titles) {
    const platform::SurfaceText *title = Text(t.text);
    ASSERT_NE(title, nullptr) << t.text;
    EXPECT_NEAR(title->user.y(), 3500, 1);
    EXPECT_EQ(Column(*title), t.column) << t.text;
    EXPECT_TRUE(title->font.underline());
  }
  // The first row of each list: name, azimuth and altitude in their columns.
  struct Cols {
    const planner::VisibleList *list;
    int name, zn, hEnd;
  };
  const Cols cols[] = {{&s.First, 1, 20, 33}, {&s.Second, 49, 68, 81}, {&s.Third, 96, 115, 128}};
  for (const Cols &c : cols) {
    ASSERT_FALSE(c.list->Entries.empty());
    const planner::ListEntry &e = c.list->Entries.front();
    const platform::SurfaceText *name = Text(QString::fromStdString(e.Name));
    ASSERT_NE(name, nullptr) << e.Name;
    EXPECT_EQ(Column(*name), c.name) << e.Name;
    EXPECT_EQ(name->font.bold(), e.Hc >= 15 && e.Hc <= 75);
    bool zn = false, h = false;
    for (const auto &t : TextsAt(name->user.y())) {
      zn = zn || (t.text == QString::fromStdString(e.ZnText) && Column(t) == c.zn);
      h = h ||
          (t.text == QString::number(e.Hc) && Column(t) == c.hEnd - QString::number(e.Hc).size());
    }
    EXPECT_TRUE(zn) << e.Name;
    EXPECT_TRUE(h) << e.Name;
  }
  // The note, the two rules and the box with its three lines.
  const platform::SurfaceText *note = Text("Note:  Planetary magnitudes are approximate.");
  ASSERT_NE(note, nullptr);
  EXPECT_NEAR(note->user.y(), 8300, 1);
  int rules = 0;
  for (const platform::SurfaceShape &sh : w->surface().shapes())
    if (sh.kind == platform::SurfaceShape::Kind::Line && sh.u1.y() == 3500 && sh.u2.y() == 8500 &&
        (sh.u1.x() == 3450 || sh.u1.x() == 7000))
      ++rules;
  EXPECT_EQ(rules, 2);
  // No text of the lists is struck through by a rule (with a pixel's room) or cut by the
  // window's right edge.
  for (const platform::SurfaceText &t : w->surface().texts()) {
    if (t.user.y() < 3500 - 1) continue;
    for (double rule : {3450.0, 7000.0}) {
      const double x = rule / platform::kTwipsPerPixel;
      EXPECT_FALSE(t.pixel.x() < x + 1.5 && t.pixel.x() + t.width > x - 1.5)
          << t.text.toStdString() << " at " << t.pixel.x();
    }
    EXPECT_LE(t.pixel.x() + t.width, w->surface().width()) << t.text.toStdString();
  }
  EXPECT_TRUE(w->Shape1->isVisible());
  int boxLines = 0;
  for (const platform::SurfaceText &t : w->surface().texts())
    if (std::fabs(t.user.x() - 7345) < 1 && t.user.y() >= 7700 - 1) ++boxLines;
  EXPECT_EQ(boxLines, 3);
  EXPECT_TRUE(w->txtWarning->isVisible());
  EXPECT_EQ(w->txtWarning->text(), "Night");
  // The twilight table heads the page.
  EXPECT_NE(Text("Morning Phenomena"), nullptr);
}

namespace {

// The lines printed in the Sun-Moon fix box.
int FixBoxLines(const platform::Surface &s) {
  int n = 0;
  for (const platform::SurfaceText &t : s.texts())
    if (std::fabs(t.user.x() - 7345) < 1 && t.user.y() >= 7700 - 1) ++n;
  return n;
}

}  // namespace

// The Sun-Moon fix scan runs over the day from the sunrise to the sunset of the twilight step.
// Above 89 degrees the step computes no times, and those of the last run belong to another
// position: no fix is scanned or printed from them.
TEST_F(PlannerWindow, TheSunMoonScanReadsOnlyTheTwilightTimesOfThePositionShown) {
  TypePlace();
  List("1200");
  ASSERT_TRUE(w->Shape1->isVisible());
  ASSERT_EQ(FixBoxLines(w->surface()), 3);
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "89"));
  ASSERT_TRUE(typeInto(*w, "txtLMin", "30"));
  clearMessages();
  click(*w, "CmdVisible");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  const QString page = surfaceLines(*w).join("\n");
  EXPECT_TRUE(page.contains("Latitude exceeds 89")) << page.toStdString();
  EXPECT_NE(Text("1st Magnitude Stars and Solar System Objects"), nullptr);
  EXPECT_FALSE(w->Shape1->isVisible());
  EXPECT_EQ(FixBoxLines(w->surface()), 0);
  EXPECT_FALSE(w->txtWarning->isVisible());
  // Back below 89 degrees the scan has its times again.
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "40"));
  click(*w, "CmdVisible");
  EXPECT_TRUE(w->Shape1->isVisible());
  EXPECT_EQ(FixBoxLines(w->surface()), 3);
}

// The day/twilight/night indicator reads the twilight times of the last run: a change of the
// position takes it off, and a desired time typed then shows none until the times are computed
// for the new position.
TEST_F(PlannerWindow, TheIndicatorReadsOnlyTheTwilightTimesOfThePositionShown) {
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1200"));
  EXPECT_TRUE(w->txtWarning->isVisible());
  EXPECT_EQ(w->txtWarning->text(), "Day");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "80"));
  EXPECT_FALSE(w->txtWarning->isVisible());
  ASSERT_TRUE(typeInto(*w, "txtTime", "0300"));
  EXPECT_FALSE(w->txtWarning->isVisible());
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "0300"));
  EXPECT_TRUE(w->txtWarning->isVisible());
  EXPECT_EQ(w->txtWarning->text(), "Night");
}

TEST_F(PlannerWindow, TheFirstListOf2006UsesTheLaterMagnitudes) {
  // Adhara is of the first magnitude from 2006 (1.5), of the second before (1.6).
  choose(*w, "cboDay", "15");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2006"));
  TypePlace();
  List("2300");
  const platform::SurfaceText *adhara = Text("Adhara");
  ASSERT_NE(adhara, nullptr);
  EXPECT_EQ(Column(*adhara), 1);
  ASSERT_TRUE(typeInto(*w, "txtYear", "2005"));
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "2300"));
  click(*w, "CmdVisible");
  adhara = Text("Adhara");
  ASSERT_NE(adhara, nullptr);
  EXPECT_EQ(Column(*adhara), 49);
}

TEST_F(PlannerWindow, StarFinderData) {
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1830"));
  click(*w, "cmdData");
  const platform::SurfaceText *date = Text("Date");
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->user.y(), 3500, 1);
  const QString all = surfaceLines(*w).join("\n");
  EXPECT_TRUE(all.contains("UT (GMT)")) << all.toStdString();
  EXPECT_TRUE(all.contains("2330"));
  EXPECT_TRUE(all.contains("Jupiter"));
  EXPECT_FALSE(w->Shape1->isVisible());
  EXPECT_TRUE(w->txtWarning->isVisible());
}

TEST_F(PlannerWindow, ZoneHoursOfMinus14CanBeLeft) {
  click(*w, "optZDManual");
  ASSERT_TRUE(typeInto(*w, "txtZDh", "-14"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(moveFocus(*w, "txtYear"));
  ASSERT_TRUE(typeInto(*w, "txtZDh", "-15"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtYear"));
}

TEST_F(PlannerWindow, FavouritePlacesUseFillsThePlanner) {
  w->close();
  processEvents();
  auto &places = showWindow<utilities::Form7>();
  ASSERT_TRUE(typeInto(places, "txtNewName", "Home"));
  ASSERT_TRUE(typeInto(places, "txtLDeg", "45"));
  ASSERT_TRUE(typeInto(places, "txtLMin", "30"));
  ASSERT_TRUE(typeInto(places, "txtLoDeg", "122"));
  ASSERT_TRUE(typeInto(places, "txtLoMin", "5.5"));
  ASSERT_TRUE(typeInto(places, "txtZD", "-5"));
  ASSERT_TRUE(typeInto(places, "txtMinAz", "90"));
  ASSERT_TRUE(typeInto(places, "txtMaxAz", "270"));
  click(places, "cmdAddLocation");
  find<QListWidget>(places, "lstFavorites")->setCurrentRow(0);
  clearMessages();
  click(places, "cmdUse");
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(platform::StateOf("Form2"), platform::WindowState::OpenHidden);
  Form2 &f = platform::Open<Form2>();
  EXPECT_EQ(f.txtLDeg->text(), "45");
  EXPECT_EQ(f.txtLMin->text(), "30.0");
  EXPECT_EQ(f.txtLoDeg->text(), "122");
  EXPECT_EQ(f.txtLoMin->text(), "05.5");
  EXPECT_EQ(f.cboLo->currentText(), "W ");
  EXPECT_EQ(f.txtLowAz->text(), " 90");
  EXPECT_EQ(f.txtHighAz->text(), "270");
  EXPECT_TRUE(f.optZDManual->isChecked());
  EXPECT_TRUE(f.txtZDh->isEnabled());
  EXPECT_EQ(f.txtZDh->text(), "-5");
}

namespace {

int Regions(const planner::TipList &tips) {
  int n = 0;
  for (const auto &t : tips) n += t.has_value();
  return n;
}

}  // namespace

TEST_F(PlannerWindow, ViewWithAnEmptyTimeDrawsNothing) {
  TypePlace();
  Twilights();
  const QStringList page = surfaceLines(*w);
  const size_t shapes = w->surface().shapes().size();
  click(*w, "CmdView");
  EXPECT_EQ(lastMessage(), "You must enter a desired ZT for body visibility.");
  EXPECT_EQ(focused(), w->txtTime);
  EXPECT_EQ(surfaceLines(*w), page);
  EXPECT_EQ(w->surface().shapes().size(), shapes);
  EXPECT_FALSE(w->data().ViewShown);
}

TEST_F(PlannerWindow, OptionsRedrawFromTheLastComputationAndHorizonComputesAgain) {
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1900"));
  click(*w, "CmdView");
  ASSERT_TRUE(w->data().ViewShown);
  EXPECT_TRUE(w->FrameView->isVisible());
  EXPECT_TRUE(w->FrameBest->isVisible());
  EXPECT_FALSE(w->surface().UserScale());
  EXPECT_GT(Regions(w->data().FirstListTips), 0);
  EXPECT_NE(Text("Morning Phenomena"), nullptr);

  // Emptied lists show that the orientation draws from the computation already made.
  w->data().State.First.Entries.clear();
  clearMessages();
  click(*w, "optE");
  EXPECT_EQ(w->txtTime->text(), "1900");
  EXPECT_NE(Text("Morning Phenomena"), nullptr);
  EXPECT_EQ(Regions(w->data().FirstListTips), 0);
  EXPECT_EQ(w->data().CircleRotationX, 90);
  // Overhead toward East: N on the left, S on the right.
  EXPECT_EQ(w->lblN->x(), platform::tw(2640));
  EXPECT_EQ(w->lblS->x(), platform::tw(7680));
  click(*w, "optStarFinder");
  EXPECT_EQ(w->data().CircleRotationY, 270);
  EXPECT_EQ(w->lblN->x(), platform::tw(7680));
  EXPECT_EQ(w->lblS->x(), platform::tw(2640));
  EXPECT_EQ(Regions(w->data().FirstListTips), 0);

  // Horizon runs the View command in full: the lists are computed again.
  click(*w, "optHorizon");
  EXPECT_GT(Regions(w->data().FirstListTips), 0);
  EXPECT_EQ(w->data().HorizonLeftAzimuth, 0);
  EXPECT_FALSE(w->FrameBest->isVisible());
  EXPECT_FALSE(w->lblW->isVisible());
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// A view option clicked keeps the focus while the chart is drawn again, though the twilight step
// hides the view's controls for a moment.
TEST_F(PlannerWindow, AViewOptionKeepsTheFocusWhileTheChartIsDrawnAgain) {
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1900"));
  click(*w, "CmdView");
  ASSERT_TRUE(w->data().ViewShown);
  for (const char *name :
       {"chkNames", "chkFirst", "chkLimit", "optE", "optStarFinder", "optHorizon"}) {
    click(*w, name);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(*w, name)) << name;
  }
}

// The compass letters, the read-out's captions and values stand whole inside the window and
// apart from one another.
TEST_F(PlannerWindow, TheLettersAndTheReadOutAreWhole) {
  choose(*w, "cboDay", "21");
  choose(*w, "cboMonth", "Dec");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2020"));
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1730"));
  click(*w, "CmdView");
  // The lowest row of ink of a label, in window pixels (-1 without ink).
  auto lowestInk = [](QLabel *l) {
    const QImage img = l->grab().toImage();
    for (int y = img.height() - 1; y >= 0; --y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) return l->y() + y;
    return -1;
  };
  for (const char *view : {"optOverhead", "optStarFinder"})
    for (const char *facing : {"optN", "optS", "optE", "optW"}) {
      click(*w, view);
      click(*w, facing);
      const QImage window = w->grab().toImage();
      for (QLabel *l : {w->lblN, w->lblS, w->lblE, w->lblW}) {
        ASSERT_TRUE(l->isVisible());
        const std::string at = std::string(view) + " " + facing + " " + l->text().toStdString();
        // Whole, and two pixels clear of the window's lower edge.
        const int ink = lowestInk(l);
        EXPECT_GE(ink, 0) << at;
        EXPECT_LE(ink, w->height() - 3) << at;
        // Nothing of the chart crosses a letter: the window shows the label as the label alone.
        EXPECT_TRUE(window.copy(l->geometry()) ==
                    l->grab().toImage().convertToFormat(window.format()))
            << at;
      }
    }
  // A body's name stands apart from its caption.
  w->lblBodyName->setText("Zubenelgenubi");
  const QFontMetrics fm(w->lblBody->font());
  EXPECT_GE(w->lblBodyName->x() - (w->lblBody->x() + fm.horizontalAdvance(w->lblBody->text())),
            fm.horizontalAdvance(' '));
  EXPECT_LE(w->lblBodyName->x() + fm.horizontalAdvance("Zubenelgenubi"), w->width());
  // Bodies named together run on down the label, whole, in line with its caption.
  const QString together = "Sun, Moon, Kaus Australis, Zubenelgenubi";
  w->lblBodyName->setText(together);
  const QRect need =
      QFontMetrics(w->lblBodyName->font())
          .boundingRect(QRect(0, 0, w->lblBodyName->width(), 10000), Qt::TextWordWrap, together);
  EXPECT_LE(need.width(), w->lblBodyName->width());
  EXPECT_LE(need.height(), w->lblBodyName->height());
  EXPECT_LE(w->lblBodyName->geometry().bottom(), w->height());
  const QImage img = w->lblBodyName->grab().toImage();
  int firstInk = -1;
  for (int y = 0; y < img.height() && firstInk < 0; ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        firstInk = w->lblBodyName->y() + y;
        break;
      }
  EXPECT_NEAR(firstInk, w->lblBody->y() + w->lblBody->height() / 2, w->lblBody->height() / 2);
}

TEST_F(PlannerWindow, TheReadOutFollowsThePointer) {
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1900"));
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 100);
  w->ReadOutAt(QPoint(349, 399));
  EXPECT_TRUE(w->lblAlt->text().isEmpty());  // no view yet
  click(*w, "CmdView");
  w->ReadOutAt(QPoint(349, 399));
  EXPECT_EQ(w->lblAlt->text(), "90");
  EXPECT_EQ(w->lblAz->text(), "180");
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
  // Over a body of the first list: its name.
  const planner::ToolTipRegion &r = *w->data().FirstListTips[1];
  w->ReadOutAt(QPoint(r.Left, r.Top));
  EXPECT_EQ(w->lblBodyName->text(), QString::fromStdString(r.Text));
  w->ReadOutAt(QPoint(600, 100));
  EXPECT_TRUE(w->lblAz->text().isEmpty());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
  // The horizon strip toward North.
  click(*w, "optHorizon");
  click(*w, "optN");
  w->ReadOutAt(QPoint(331, 532));
  EXPECT_EQ(w->lblAlt->text(), "0");
  EXPECT_EQ(w->lblAz->text(), "0");
  // After a list the labels stay empty over the old picture.
  click(*w, "CmdVisible");
  w->ReadOutAt(QPoint(331, 500));
  EXPECT_TRUE(w->lblAlt->text().isEmpty());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// With Show Names the names stand apart from one another, from every control shown, inside
// the window and on one side of the chart's frame (the horizon circle, the strip's box), in
// every view and orientation; a body whose name is left out is still named by the read-out.
TEST_F(PlannerWindow, NamesNeverMeetOneAnotherAControlOrAFrame) {
  struct Case {
    const char *day, *month, *year, *lat, *hemisphere, *lon, *side, *time;
  };
  const Case cases[] = {
      {"21", "Jun", "2026", "65", "N ", "18", "W ", "1200"},
      {"6 ", "Jan", "2025", "40", "N ", "74", "W ", "1900"},
      {"14", "Mar", "2024", "34", "S ", "151", "E ", "0500"},
      {"30", "Sep", "2025", "0", "N ", "0", "W ", "1830"},
  };
  const char *const views[] = {"optOverhead", "optStarFinder", "optHorizon"};
  const char *const facings[] = {"optN", "optS", "optE", "optW"};
  // The rectangle of a printed text in window pixels, as the surface paints it.
  auto textRect = [](const platform::SurfaceText &t) {
    return QRectF(std::round(t.pixel.x()), std::round(t.pixel.y()), t.width, t.lineHeight);
  };
  auto meet = [](const QRectF &a, const QRectF &b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
  };
  int named = 0, readOut = 0;
  for (const Case &c : cases) {
    choose(*w, "cboDay", c.day);
    choose(*w, "cboMonth", c.month);
    ASSERT_TRUE(typeInto(*w, "txtYear", c.year));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", c.lat));
    choose(*w, "cboL", c.hemisphere);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", c.lon));
    choose(*w, "cboLo", c.side);
    Twilights();
    ASSERT_TRUE(typeInto(*w, "txtTime", c.time));
    click(*w, "CmdView");
    if (!w->chkNames->isChecked()) click(*w, "chkNames");
    for (const char *view : views)
      for (const char *facing : facings) {
        click(*w, view);
        click(*w, facing);
        const std::string where = std::string(c.day) + c.month + c.year + " " + view + facing;
        SCOPED_TRACE(where);
        ASSERT_TRUE(w->data().ViewShown);
        // The names: the texts printed below the display frame.
        const double chartTop = w->FrameDisplay->geometry().bottom();
        std::vector<const platform::SurfaceText *> names;
        for (const platform::SurfaceText &t : w->surface().texts())
          if (t.pixel.y() > chartTop) names.push_back(&t);
        named += static_cast<int>(names.size());
        // The frame as drawn: the strip's box or the horizon circle.
        std::optional<QRectF> box;
        std::optional<platform::SurfaceShape> horizon;
        for (const platform::SurfaceShape &sh : w->surface().shapes()) {
          if (sh.kind == platform::SurfaceShape::Kind::Box) box = QRectF(sh.p1, sh.p2).normalized();
          if (sh.kind == platform::SurfaceShape::Kind::Circle && sh.radius == 2400) horizon = sh;
        }
        ASSERT_TRUE(box || horizon);
        for (std::size_t i = 0; i < names.size(); ++i) {
          const QRectF r = textRect(*names[i]);
          const std::string name = names[i]->text.toStdString();
          EXPECT_TRUE(QRectF(w->rect()).contains(r)) << name;
          for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(meet(r, textRect(*names[k])))
                << name << " / " << names[k]->text.toStdString();
          for (QWidget *control : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (control != &w->surface() && control->isVisibleTo(w)) {
              EXPECT_FALSE(meet(r, QRectF(control->geometry())))
                  << name << " under " << control->objectName().toStdString();
            }
          if (box) {
            EXPECT_TRUE(box->contains(r)) << name;
          } else {
            const QPointF o = horizon->p1;
            const double nearX = std::clamp(o.x(), r.left(), r.right());
            const double nearY = std::clamp(o.y(), r.top(), r.bottom());
            const double near = std::hypot(nearX - o.x(), nearY - o.y());
            const double far = std::hypot(std::max(o.x() - r.left(), r.right() - o.x()),
                                          std::max(o.y() - r.top(), r.bottom() - o.y()));
            EXPECT_TRUE(far < horizon->rx || near > horizon->rx) << name;
          }
        }
        // A body drawn without its name is still named under the pointer.
        for (const auto &t : w->data().FirstListTips) {
          if (!t) continue;
          bool printed = false;
          for (const platform::SurfaceText *n : names)
            printed = printed || n->text.toStdString() == t->Text;
          const QPoint centre((t->Left + t->Right) / 2, (t->Top + t->Bottom) / 2);
          if (printed || !QRectF(w->rect()).contains(centre)) continue;
          w->ReadOutAt(centre);
          if (w->lblAlt->text().isEmpty()) continue;  // off the drawn sky
          EXPECT_FALSE(w->lblBodyName->text().isEmpty()) << t->Text;
          ++readOut;
        }
      }
  }
  EXPECT_GT(named, 200);
  EXPECT_GT(readOut, 0);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// Every body above the horizon is drawn whole inside the view, and no grid line runs through a
// name: Polaris low in the north at 2 degrees N, then a seeded spread of dates, places and times
// in every view.
TEST_F(PlannerWindow, EveryDiscInsideTheViewAndTheGridBreaksAtNames) {
  // The rectangle of a printed text in window pixels, as the surface paints it.
  auto textRect = [](const platform::SurfaceText &t) {
    return QRectF(std::round(t.pixel.x()), std::round(t.pixel.y()), t.width, t.lineHeight);
  };
  int discs = 0, arcs = 0;
  auto check = [&](const std::string &where, const char *view) {
    SCOPED_TRACE(where + " " + view);
    const platform::Surface &s = w->surface();
    std::optional<QRectF> box;
    std::optional<platform::SurfaceShape> horizon;
    for (const platform::SurfaceShape &sh : s.shapes()) {
      if (sh.kind == platform::SurfaceShape::Kind::Box) box = QRectF(sh.p1, sh.p2).normalized();
      if (sh.kind == platform::SurfaceShape::Kind::Circle && sh.radius == 2400) horizon = sh;
    }
    ASSERT_TRUE(box || horizon);
    const double chartTop = w->FrameDisplay->geometry().bottom();
    std::vector<QRectF> names;
    for (const platform::SurfaceText &t : s.texts())
      if (t.pixel.y() > chartTop) names.push_back(textRect(t));
    auto throughName = [&names](double x, double y) {
      for (const QRectF &r : names)
        if (x > r.left() && x < r.right() && y > r.top() && y < r.bottom()) return true;
      return false;
    };
    for (const platform::SurfaceShape &sh : s.shapes()) {
      if (sh.kind == platform::SurfaceShape::Kind::Circle) {
        const bool grid =
            !sh.filled && (sh.radius == 2400 || sh.radius == 2000 || sh.radius == 1600 ||
                           sh.radius == 1200 || sh.radius == 800 || sh.radius == 400);
        if (grid) {
          arcs += sh.start.has_value();
          const double from = sh.start.value_or(0);
          double to = sh.end.value_or(2 * numtext::kPi);
          if (to <= from) to += 2 * numtext::kPi;
          for (double a = from; a <= to; a += 0.5 / sh.rx)
            ASSERT_FALSE(
                throughName(sh.p1.x() + sh.rx * std::cos(a), sh.p1.y() - sh.rx * std::sin(a)))
                << "circle " << sh.radius;
          continue;
        }
        // A disc, its ink (half the pen outside the circle) whole inside the view.
        ++discs;
        if (box) {
          EXPECT_TRUE(box->adjusted(1, 1, -1, -1)
                          .contains(QRectF(sh.p1.x() - sh.rx - 0.5, sh.p1.y() - sh.ry - 0.5,
                                           2 * sh.rx + 1, 2 * sh.ry + 1)))
              << sh.u1.x() << " " << sh.u1.y();
        } else {
          EXPECT_LT(
              std::hypot(sh.p1.x() - horizon->p1.x(), sh.p1.y() - horizon->p1.y()) + sh.rx + 0.5,
              horizon->rx - 1)
              << sh.u1.x() << " " << sh.u1.y();
        }
      } else if (sh.kind == platform::SurfaceShape::Kind::Line) {
        const double length = std::hypot(sh.p2.x() - sh.p1.x(), sh.p2.y() - sh.p1.y());
        for (double t = 0; t <= length; t += 0.5)
          ASSERT_FALSE(throughName(sh.p1.x() + (sh.p2.x() - sh.p1.x()) * t / length,
                                   sh.p1.y() + (sh.p2.y() - sh.p1.y()) * t / length))
              << "line from " << sh.u1.x() << " " << sh.u1.y();
      }
    }
  };
  auto view = [this](const char *day, const char *month, const char *year, const char *lat,
                     const char *hemisphere, const char *lon, const char *time) {
    choose(*w, "cboDay", day);
    choose(*w, "cboMonth", month);
    ASSERT_TRUE(typeInto(*w, "txtYear", year));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", lat));
    choose(*w, "cboL", hemisphere);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", lon));
    Twilights();
    ASSERT_TRUE(typeInto(*w, "txtTime", time));
    click(*w, "CmdView");
  };

  // Polaris 1.4 degrees above the horizon: drawn, inside the frame.
  click(*w, "optHorizon");
  view("21", "Jun", "2026", "2", "N ", "0", "2200");
  click(*w, "optN");
  const auto &second = w->data().SecondListTips;
  const auto polaris = std::find_if(second.begin(), second.end(),
                                    [](const auto &t) { return t && t->Text == "Polaris"; });
  ASSERT_NE(polaris, second.end());
  const QPointF centre(((*polaris)->Left + (*polaris)->Right) / 2.0,
                       ((*polaris)->Top + (*polaris)->Bottom) / 2.0);
  bool drawn = false;
  for (const platform::SurfaceShape &sh : w->surface().shapes())
    drawn = drawn || (sh.kind == platform::SurfaceShape::Kind::Circle && sh.radius == 40 &&
                      std::hypot(sh.p1.x() - centre.x(), sh.p1.y() - centre.y()) <= 1);
  EXPECT_TRUE(drawn);
  // The read-out names it under the pointer, on its disc.
  w->ReadOutAt(centre.toPoint());
  EXPECT_EQ(w->lblBodyName->text(), "Polaris");
  check("Polaris", "optHorizon");

  wtest::Seeded next(36);
  const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  click(*w, "chkNames");
  ASSERT_TRUE(w->chkNames->isChecked());
  for (int trial = 0; trial < 6; ++trial) {
    const int d = 1 + next(28);
    const std::string day = std::to_string(d) + (d < 10 ? " " : ""), month = months[next(12)];
    const std::string year = std::to_string(2000 + next(50));
    const std::string lat = std::to_string(next(trial == 0 ? 3 : 70));
    const std::string lon = std::to_string(next(180));
    char time[5];
    std::snprintf(time, sizeof time, "%02d%02d", next(24), next(60));
    const char *hemisphere = next(2) ? "N " : "S ";
    view(day.c_str(), month.c_str(), year.c_str(), lat.c_str(), hemisphere, lon.c_str(), time);
    for (const char *v : {"optOverhead", "optStarFinder", "optHorizon"}) {
      click(*w, v);
      click(*w, trial % 2 ? "optN" : "optS");
      check(day + month + year + " " + lat + hemisphere + lon + " " + time, v);
    }
  }
  EXPECT_GT(discs, 300);
  EXPECT_GT(arcs, 10);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// With Show Names every planet drawn is named beside its own disc, in every view and facing:
// at 65 N 20 W on 20 Mar 2025 at 1930 Jupiter stands between Aldebaran and Elnath, Mars beside
// Pollux and Venus 2 degrees up on the horizon circle, and all three are named, each nearer its
// own disc than Elnath's or any other; then a seeded spread of dates, places and times. A
// planet's name reads as its own: its disc is nearer the name's line of text than any other
// disc, and a space parts it from another name on its line. A planet may go unnamed only where
// no place near its disc (within reach, the sides' distance off it) stands clear of the
// window's edge, the frame, the controls, the other discs and the names of the Sun, the Moon
// and the other planets, and reads so, as the drawing shows them.
TEST_F(PlannerWindow, EveryPlanetDrawnIsNamedWhereAPlaceNearItIsFree) {
  const double px = platform::kTwipsPerPixel;
  const double gap = planner::kNameGap / px, margin = 2;
  // How far a disc's edge stands from a name's line of text (the middle line of its rectangle).
  auto lineDistance = [](const QRectF &r, const platform::SurfaceShape &d) {
    const double dx = std::max({r.left() - d.p1.x(), 0.0, d.p1.x() - r.right()});
    return std::hypot(dx, d.p1.y() - r.center().y()) - d.rx;
  };
  // Two names on one line a space apart, on two lines the gap.
  auto namesApart = [](const QRectF &a, const QRectF &b, double space, double g) {
    return a.right() + space <= b.left() || b.right() + space <= a.left() ||
           a.bottom() + g <= b.top() || b.bottom() + g <= a.top();
  };
  const double nearest = 70 / px, farthest = (60 + planner::kNameReach) / px;
  auto textRect = [](const platform::SurfaceText &t) {
    return QRectF(std::round(t.pixel.x()), std::round(t.pixel.y()), t.width, t.lineHeight);
  };
  auto distanceTo = [](const QRectF &r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
  };
  auto apart = [](const QRectF &a, const QRectF &b, double g) {
    return a.right() + g <= b.left() || b.right() + g <= a.left() || a.bottom() + g <= b.top() ||
           b.bottom() + g <= a.top();
  };
  const QStringList solar = {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn"};
  int planets = 0, named = 0;
  std::map<std::string, int> namedIn;  // the three planets of 20 Mar 2025, by the views naming them
  auto check = [&](const std::string &where) {
    SCOPED_TRACE(where);
    const platform::Surface &s = w->surface();
    std::optional<QRectF> box;
    std::optional<platform::SurfaceShape> horizon;
    std::vector<const platform::SurfaceShape *> discs;
    for (const platform::SurfaceShape &sh : s.shapes()) {
      if (sh.kind == platform::SurfaceShape::Kind::Box) box = QRectF(sh.p1, sh.p2).normalized();
      if (sh.kind != platform::SurfaceShape::Kind::Circle) continue;
      if (sh.radius == 2400 && !sh.filled) horizon = sh;
      if (sh.radius == 60 || sh.radius == 40 || sh.radius == 20 || sh.radius == 15)
        discs.push_back(&sh);
    }
    ASSERT_TRUE(box || horizon);
    const double chartTop = w->FrameDisplay->geometry().bottom();
    std::vector<const platform::SurfaceText *> names;
    for (const platform::SurfaceText &t : s.texts())
      if (t.pixel.y() > chartTop) names.push_back(&t);
    std::vector<QRectF> controls;
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (c != &s && c->isVisibleTo(w)) controls.push_back(QRectF(c->geometry()));
    const QFont font = names.empty() ? s.CurrentFont() : names.front()->font;
    const double lineHeight = names.empty() ? s.LineHeightPixels() : names.front()->lineHeight;
    const double space = std::max(gap, QFontMetricsF(font).horizontalAdvance(' '));
    for (const platform::SurfaceShape *planet : discs) {
      if (!planet->filled || planet->fillColor != QColor(255, 0, 0)) continue;
      // Which planet: the first-list region on its disc.
      std::string name;
      for (const auto &t : w->data().FirstListTips)
        if (t && std::hypot((t->Left + t->Right) / 2.0 - planet->p1.x(),
                            (t->Top + t->Bottom) / 2.0 - planet->p1.y()) <= 1.5)
          name = t->Text;
      ASSERT_TRUE(solar.contains(QString::fromStdString(name))) << name;
      ++planets;
      // The discs that meet the planet's, or meet one that does: named with it.
      std::vector<const platform::SurfaceShape *> together = {planet};
      for (std::size_t k = 0; k < together.size(); ++k)
        for (const platform::SurfaceShape *d : discs)
          if (std::find(together.begin(), together.end(), d) == together.end() &&
              std::hypot(d->p1.x() - together[k]->p1.x(), d->p1.y() - together[k]->p1.y()) <=
                  d->rx + together[k]->rx + 0.01)
            together.push_back(d);
      bool printed = false;
      for (const platform::SurfaceText *t : names)
        if (t->text.split(", ").contains(QString::fromStdString(name))) {
          printed = true;
          const QRectF r = textRect(*t);
          // Nearer one of its own discs than any other (a pixel's room for the rounding of the
          // print).
          double own = farthest * 10, reach = farthest * 10;
          for (const platform::SurfaceShape *d : together) {
            own = std::min(own, lineDistance(r, *d));
            reach = std::min(reach, distanceTo(r, d->p1));
          }
          EXPECT_LE(reach, farthest + 1) << name;
          for (const platform::SurfaceShape *d : discs)
            if (std::find(together.begin(), together.end(), d) == together.end()) {
              EXPECT_GE(lineDistance(r, *d), own + gap - 1)
                  << name << " by the disc at " << d->p1.x() << " " << d->p1.y();
            }
          for (const platform::SurfaceText *o : names)
            if (o != t) {
              EXPECT_TRUE(namesApart(r, textRect(*o), space - 1, 0))
                  << name << " runs into " << o->text.toStdString();
            }
        }
      if (printed) {
        ++named;
        ++namedIn[name];
        continue;
      }
      // Unnamed: no place near the disc may be free for the name of its discs, in list order.
      QString text;
      for (const auto *tips :
           {&w->data().FirstListTips, &w->data().SecondListTips, &w->data().ThirdListTips})
        for (const auto &t : *tips)
          for (const platform::SurfaceShape *d : together)
            if (t && std::hypot((t->Left + t->Right) / 2.0 - d->p1.x(),
                                (t->Top + t->Bottom) / 2.0 - d->p1.y()) <= 1.5) {
              text += (text.isEmpty() ? "" : ", ") + QString::fromStdString(t->Text);
              break;
            }
      const double width = QFontMetricsF(font).horizontalAdvance(text);
      auto inGroup = [&together](const platform::SurfaceShape *d) {
        return std::find(together.begin(), together.end(), d) != together.end();
      };
      const QPointF c = planet->p1;
      for (double x = c.x() - farthest - width; x <= c.x() + farthest; x += 1)
        for (double y = c.y() - farthest - lineHeight; y <= c.y() + farthest; y += 1) {
          const QRectF r(x, y, width, lineHeight);
          const double d = distanceTo(r, c);
          if (d < nearest + margin || d > farthest - margin) continue;
          bool free = QRectF(w->rect())
                          .adjusted(gap + margin, gap + margin, -gap - margin, -gap - margin)
                          .contains(r);
          if (free && box)
            free =
                box->adjusted(gap + margin, gap + margin, -gap - margin, -gap - margin).contains(r);
          if (free && horizon) {
            const QPointF o = horizon->p1;
            const double far = std::hypot(std::max(o.x() - r.left(), r.right() - o.x()),
                                          std::max(o.y() - r.top(), r.bottom() - o.y()));
            free =
                far < horizon->rx - gap - margin || distanceTo(r, o) > horizon->rx + gap + margin;
          }
          for (std::size_t k = 0; free && k < controls.size(); ++k)
            free = apart(r, controls[k], gap + margin);
          double own = lineDistance(r, *planet);
          for (const platform::SurfaceShape *g : together) {
            own = std::min(own, lineDistance(r, *g));
            if (g != planet && g->p1 != planet->p1)
              free = free && distanceTo(r, g->p1) > g->rx + margin;
          }
          for (std::size_t k = 0; free && k < discs.size(); ++k)
            if (!inGroup(discs[k]) && discs[k]->p1 != planet->p1)
              free = distanceTo(r, discs[k]->p1) > discs[k]->rx + gap + margin &&
                     lineDistance(r, *discs[k]) > own + gap + margin;
          for (std::size_t k = 0; free && k < names.size(); ++k) {
            bool claimed = false;
            for (const QString &n : names[k]->text.split(", "))
              claimed = claimed || solar.contains(n);
            if (claimed) free = namesApart(r, textRect(*names[k]), space + margin, gap + margin);
          }
          ASSERT_FALSE(free) << name << " unnamed, though a place at " << x << " " << y
                             << " is free";
        }
    }
  };
  auto view = [this](const std::string &day, const char *month, const std::string &year,
                     const std::string &lat, const char *hemisphere, const std::string &lon,
                     const char *side, const std::string &time) {
    choose(*w, "cboDay", QString::fromStdString(day));
    choose(*w, "cboMonth", month);
    ASSERT_TRUE(typeInto(*w, "txtYear", QString::fromStdString(year)));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", QString::fromStdString(lat)));
    choose(*w, "cboL", hemisphere);
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", QString::fromStdString(lon)));
    choose(*w, "cboLo", side);
    Twilights();
    ASSERT_TRUE(typeInto(*w, "txtTime", QString::fromStdString(time)));
    click(*w, "CmdView");
    if (!w->chkNames->isChecked()) click(*w, "chkNames");
    ASSERT_TRUE(w->chkNames->isChecked());
  };
  const char *const views[] = {"optOverhead", "optStarFinder", "optHorizon"};
  const char *const facings[] = {"optN", "optS", "optE", "optW"};

  view("20", "Mar", "2025", "65", "N ", "20", "W ", "1930");
  for (const char *v : views)
    for (const char *f : facings) {
      click(*w, v);
      click(*w, f);
      check(std::string("20 Mar 2025 ") + v + " " + f);
    }
  // Jupiter is above the horizon in every view but the horizon facing north or east; Mars in
  // every view but the horizon facing north or west; Venus, low in the west-northwest, in every
  // circle view and the horizon facing north or west.
  EXPECT_EQ(namedIn["Jupiter"], 10);
  EXPECT_EQ(namedIn["Mars"], 10);
  EXPECT_EQ(namedIn["Venus"], 10);

  wtest::Seeded next(42);
  const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int trial = 0; trial < 10; ++trial) {
    const int d = 1 + next(28);
    const std::string day = std::to_string(d) + (d < 10 ? " " : "");
    const char *month = months[next(12)];
    const std::string year = std::to_string(2000 + next(50));
    const std::string lat = std::to_string(next(75)), lon = std::to_string(next(180));
    const char *hemisphere = next(2) ? "N " : "S ";
    const char *side = next(2) ? "W " : "E ";
    char time[5];
    std::snprintf(time, sizeof time, "%02d%02d", next(24), next(60));
    view(day, month, year, lat, hemisphere, lon, side, time);
    for (const char *v : views)
      for (const char *f : {facings[next(4)], facings[next(4)]}) {
        click(*w, v);
        click(*w, f);
        check(day + month + year + " " + lat + hemisphere + lon + side + time + " " + v + " " + f);
      }
  }
  EXPECT_GT(planets, 100);
  EXPECT_GT(named, planets * 9 / 10);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

// 21 Dec 2020 at 1730 at 40 N 74 W Jupiter and Saturn stood a tenth of a degree apart, one red
// disc in every view: it is named for both, and the read-out over it names both, in the order of
// the list (Saturn above Jupiter, both at 229 degrees).
TEST_F(PlannerWindow, PlanetsOnOneDiscAreNamedTogether) {
  choose(*w, "cboDay", "21");
  choose(*w, "cboMonth", "Dec");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2020"));
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "1730"));
  click(*w, "CmdView");
  click(*w, "chkNames");
  ASSERT_TRUE(w->chkNames->isChecked());
  int views = 0;
  for (const char *view : {"optOverhead", "optStarFinder", "optHorizon"})
    for (const char *facing : {"optN", "optS", "optE", "optW"}) {
      click(*w, view);
      click(*w, facing);
      SCOPED_TRACE(std::string(view) + " " + facing);
      // The two planets' regions, on one place.
      std::optional<planner::ToolTipRegion> jupiter, saturn;
      for (const auto &t : w->data().FirstListTips) {
        if (t && t->Text == "Jupiter") jupiter = t;
        if (t && t->Text == "Saturn") saturn = t;
      }
      ASSERT_TRUE(jupiter && saturn);
      const QPoint centre((jupiter->Left + jupiter->Right) / 2,
                          (jupiter->Top + jupiter->Bottom) / 2);
      ASSERT_TRUE(saturn->PointInBounds(centre.x(), centre.y()));
      // Behind the strip the disc is not drawn.
      bool drawn = false;
      for (const platform::SurfaceShape &sh : w->surface().shapes())
        drawn = drawn || (sh.kind == platform::SurfaceShape::Kind::Circle && sh.filled &&
                          sh.fillColor == QColor(255, 0, 0) &&
                          std::hypot(sh.p1.x() - centre.x(), sh.p1.y() - centre.y()) <= 1.5);
      if (!drawn) {
        EXPECT_EQ(Text("Saturn, Jupiter"), nullptr);
        continue;
      }
      ++views;
      w->ReadOutAt(centre);
      EXPECT_NE(Text("Saturn, Jupiter"), nullptr);
      EXPECT_EQ(Text("Jupiter"), nullptr);
      EXPECT_EQ(Text("Saturn"), nullptr);
      EXPECT_EQ(w->lblBodyName->text(), "Saturn, Jupiter");
      // Read whole: the label holds the two names.
      EXPECT_LE(QFontMetrics(w->lblBodyName->font()).horizontalAdvance("Saturn, Jupiter"),
                w->lblBodyName->width());
    }
  // Low in the southwest: every circle view and the horizon facing South or West.
  EXPECT_EQ(views, 10);
}

TEST_F(PlannerWindow, TheFirstViewOf2006UsesTheLaterMagnitudes) {
  choose(*w, "cboDay", "15");
  ASSERT_TRUE(typeInto(*w, "txtYear", "2006"));
  TypePlace();
  Twilights();
  ASSERT_TRUE(typeInto(*w, "txtTime", "2300"));
  click(*w, "CmdView");
  bool adhara = false;
  for (const auto &t : w->data().FirstListTips) adhara = adhara || (t && t->Text == "Adhara");
  EXPECT_TRUE(adhara);
}

namespace {

constexpr double kDegree = numtext::kPi / 180.0;

void Mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF at(5, 5);
  QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The red solid line drawn first, as an angle in degrees.
double FirstRedLine(const platform::Surface &s) {
  for (const platform::SurfaceShape &sh : s.shapes())
    if (sh.kind == platform::SurfaceShape::Kind::Line && sh.color == QColor(255, 0, 0))
      return std::atan2(sh.u2.y(), sh.u2.x()) / kDegree;
  return 999;
}

}  // namespace

class PlannerAid : public PlannerWindow {
 protected:
  void SetUp() override {
    PlannerWindow::SetUp();
    TypePlace();
    Twilights();
    ASSERT_TRUE(typeInto(*w, "txtTime", "1900"));
    click(*w, "CmdView");
  }
  // Holds a rotate button with `button`, lets `steps` - 1 more steps come, then releases it.
  void Hold(const char *name, Qt::MouseButton button, int steps,
            Qt::MouseButtons held = Qt::NoButton) {
    auto *b = find<QPushButton>(*w, name);
    Mouse(b, QEvent::MouseButtonPress, button, held ? held : Qt::MouseButtons(button));
    for (int k = 1; k < steps; ++k) {
      ASSERT_TRUE(w->RotationTimer->isActive());
      w->BestBodiesStep();
    }
    Mouse(b, QEvent::MouseButtonRelease, button, Qt::NoButton);
  }
};

TEST_F(PlannerAid, HeldButtonsTurnTheLines) {
  EXPECT_FALSE(w->cmdCCW->isEnabled());
  click(*w, "optTwo");
  ASSERT_TRUE(w->cmdCCW->isEnabled());
  EXPECT_NEAR(FirstRedLine(w->surface()), 0, 1e-3);
  // Ten left-button steps: 10 degrees counterclockwise, at the slow pause.
  Hold("cmdCCW", Qt::LeftButton, 10);
  EXPECT_FALSE(w->data().RotateActive);
  EXPECT_FALSE(w->RotationTimer->isActive());
  EXPECT_EQ(w->data().RotationPause, 92);
  EXPECT_NEAR(w->data().TwoBodyAngle / kDegree, 10, 1e-4);
  EXPECT_NEAR(FirstRedLine(w->surface()), 10, 1e-3);
  EXPECT_EQ(w->txtTime->text(), "1900");
  // The same on the Star Finder chart: the lines are screen angles.
  click(*w, "optStarFinder");
  EXPECT_NEAR(FirstRedLine(w->surface()), 10, 1e-3);
  // A quick click turns exactly one degree; CW turns clockwise.
  Hold("cmdCW", Qt::LeftButton, 1);
  EXPECT_NEAR(w->data().TwoBodyAngle / kDegree, 9, 1e-4);
  // Only the held set turns; boat and beach share their angle.
  EXPECT_EQ(w->data().ThreeBodyAngle, 0);
  click(*w, "optThreeBoat");
  EXPECT_NEAR(FirstRedLine(w->surface()), 0, 1e-3);
  Hold("cmdCCW", Qt::RightButton, 5);
  EXPECT_EQ(w->data().RotationPause, 9);
  click(*w, "optThreeBeach");
  EXPECT_NEAR(FirstRedLine(w->surface()), 125, 1e-3);
  // Off and back: the lines come back where they were.
  click(*w, "optOff");
  EXPECT_EQ(FirstRedLine(w->surface()), 999);
  EXPECT_FALSE(w->cmdCW->isEnabled());
  click(*w, "optTwo");
  EXPECT_NEAR(FirstRedLine(w->surface()), 9, 1e-3);
  // Both buttons: the right button's pause.
  Hold("cmdCCW", Qt::RightButton, 1, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(w->data().RotationPause, 9);
  EXPECT_NEAR(w->data().TwoBodyAngle / kDegree, 10, 1e-4);
}

TEST_F(PlannerAid, AMiddlePressFirstStartsNothingAndTheRotationStops) {
  click(*w, "optTwo");
  Hold("cmdCCW", Qt::MiddleButton, 1);
  EXPECT_EQ(w->data().TwoBodyAngle, 0);
  EXPECT_FALSE(w->RotationTimer->isActive());
  // After a left press a middle press repeats its step.
  Hold("cmdCCW", Qt::LeftButton, 1);
  Hold("cmdCCW", Qt::MiddleButton, 1);
  EXPECT_NEAR(w->data().TwoBodyAngle / kDegree, 2, 1e-4);

  // The read-out answers between steps, and "Off" ends the rotation.
  auto *ccw = find<QPushButton>(*w, "cmdCCW");
  Mouse(ccw, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(w->RotationTimer->isActive());
  w->ReadOutAt(QPoint(349, 399));
  EXPECT_EQ(w->lblAlt->text(), "90");
  click(*w, "optOff");
  EXPECT_FALSE(w->data().RotateActive);
  EXPECT_FALSE(w->RotationTimer->isActive());
  Mouse(ccw, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

  // Closing the window during a rotation ends it with the window.
  click(*w, "optTwo");
  Mouse(find<QPushButton>(*w, "cmdCW"), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  ASSERT_TRUE(w->data().RotateActive);
  const float angle = w->data().TwoBodyAngle;
  Form2Data &data = w->data();
  QPointer<QTimer> timer = w->RotationTimer;
  w->close();
  processEvents();
  EXPECT_TRUE(timer.isNull() || !timer->isActive());
  // Three of the timer's pauses: a timer that survived the close would have turned the chart.
  ASSERT_GT(data.RotationPause, 0);
  QTest::qWait(3 * data.RotationPause);
  EXPECT_FALSE(data.RotateActive);
  EXPECT_EQ(data.TwoBodyAngle, angle);
}

TEST_F(PlannerAid, ShowHelpersTicksTheClassesAndGivesThemBack) {
  click(*w, "chkSecond");
  ASSERT_FALSE(w->chkSecond->isChecked());
  click(*w, "chkHelper");
  for (QCheckBox *c : {w->chkFirst, w->chkSecond, w->chkThird}) {
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(c->isEnabled());
  }
  int open = 0;
  for (const platform::SurfaceShape &sh : w->surface().shapes())
    open += sh.kind == platform::SurfaceShape::Kind::Circle && !sh.filled;
  EXPECT_GT(open, 0);
  click(*w, "chkHelper");
  EXPECT_TRUE(w->chkFirst->isChecked());
  EXPECT_FALSE(w->chkSecond->isChecked());
  EXPECT_TRUE(w->chkThird->isChecked());
  EXPECT_TRUE(w->chkSecond->isEnabled());
}

// A changed date takes the chart off at once: a held rotate button stops and is disabled, and
// neither the orientations and view options nor a date put right draw the bodies of the old date
// again; View computes them for the date shown.
TEST_F(PlannerAid, AChangedDateTakesTheChartOffAndStopsTheRotation) {
  auto circles = [this] {
    int n = 0;
    for (const platform::SurfaceShape &sh : w->surface().shapes())
      n += sh.kind == platform::SurfaceShape::Kind::Circle;
    return n;
  };
  click(*w, "optTwo");
  ASSERT_GT(circles(), 0);
  auto *ccw = find<QPushButton>(*w, "cmdCCW");
  Mouse(ccw, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(w->RotationTimer->isActive());
  // The test takes the next step itself: on a busy machine the timer's own step could
  // otherwise fall inside the list changes below.
  w->RotationTimer->start(60000);
  const float angle = w->data().TwoBodyAngle;
  choose(*w, "cboDay", "31");
  EXPECT_FALSE(w->data().RotateActive);
  EXPECT_FALSE(w->RotationTimer->isActive());
  EXPECT_FALSE(w->cmdCCW->isEnabled());
  EXPECT_FALSE(w->FrameBest->isVisible());
  EXPECT_EQ(circles(), 0);
  EXPECT_TRUE(w->surface().texts().empty());
  EXPECT_EQ(Regions(w->data().FirstListTips), 0);
  Mouse(ccw, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  w->BestBodiesStep();
  EXPECT_EQ(w->data().TwoBodyAngle, angle);

  // A date that does not exist: the orientations and view options draw no chart.
  choose(*w, "cboMonth", "Feb");
  // The three handlers as plain functions in an array (a braced list of pointers to members
  // here was reported as a stack-buffer overflow under the address sanitizer).
  void (*const options[])(Form2 &) = {[](Form2 &f) { f.optN_Click(); },
                                      [](Form2 &f) { f.optStarFinder_Click(); },
                                      [](Form2 &f) { f.optHorizon_Click(); }};
  for (auto option : options) {
    clearMessages();
    option(*w);
    EXPECT_EQ(messages(), QStringList{"Invalid date"});
    EXPECT_EQ(circles(), 0);
    EXPECT_TRUE(w->surface().texts().empty());
    EXPECT_EQ(Regions(w->data().FirstListTips), 0);
  }
  // The date put right: the table again, but no bodies of the old date.
  choose(*w, "cboDay", "28");
  clearMessages();
  w->optOverhead_Click();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(circles(), 0);
  EXPECT_NE(Text("Morning Phenomena"), nullptr);
  EXPECT_EQ(Regions(w->data().FirstListTips), 0);
  click(*w, "CmdView");
  EXPECT_GT(circles(), 0);
  EXPECT_GT(Regions(w->data().FirstListTips), 0);
  EXPECT_TRUE(w->cmdCCW->isEnabled());
  EXPECT_EQ(w->data().TwoBodyAngle, angle);
}

// An aid chosen while the View command refuses (the desired time emptied) leaves the rotate
// buttons as they were: there are no lines on the window to turn.
TEST_F(PlannerAid, AnAidChosenWithoutATimeEnablesNoRotation) {
  w->txtTime->clear();
  const size_t shapes = w->surface().shapes().size();
  clearMessages();
  click(*w, "optTwo");
  EXPECT_EQ(messages(), QStringList{"You must enter a desired ZT for body visibility."});
  EXPECT_FALSE(w->cmdCCW->isEnabled());
  EXPECT_FALSE(w->cmdCW->isEnabled());
  EXPECT_EQ(w->surface().shapes().size(), shapes);
  // With the time typed again the aid draws and its buttons turn it.
  ASSERT_TRUE(typeInto(*w, "txtTime", "1900"));
  click(*w, "optThreeBoat");
  EXPECT_TRUE(w->cmdCCW->isEnabled());
  EXPECT_TRUE(w->cmdCW->isEnabled());
}

// The lists, the Sun-Moon box and the chart belong to the desired time, minimum altitude and
// azimuth range they were computed from: a change of one of these boxes takes them off the page
// and keeps the twilight table, and nothing draws the old bodies again until List or View.
TEST_F(PlannerWindow, ChangedTimeAltitudeOrAzimuthTakeTheListsOffThePage) {
  TypePlace();
  List("1800");
  ASSERT_NE(Text("1st Magnitude Stars and Solar System Objects"), nullptr);
  ASSERT_TRUE(w->Shape1->isVisible());
  const size_t tableTexts = [this] {
    size_t n = 0;
    for (const platform::SurfaceText &t : w->surface().texts()) n += t.user.y() < 3500 - 1;
    return n;
  }();
  w->txtTime->setText("1200");
  EXPECT_EQ(w->txtWarning->text(), "Day");
  EXPECT_EQ(Text("1st Magnitude Stars and Solar System Objects"), nullptr);
  EXPECT_EQ(Text("2nd Magnitude Stars"), nullptr);
  EXPECT_FALSE(w->Shape1->isVisible());
  EXPECT_TRUE(w->surface().shapes().empty());
  // The twilight table and the Moon line stay, every text of them.
  EXPECT_NE(Text("Morning Phenomena"), nullptr);
  EXPECT_EQ(w->surface().texts().size(), tableTexts);
  click(*w, "CmdVisible");
  EXPECT_NE(Text("1st Magnitude Stars and Solar System Objects"), nullptr);
}

// The chart reads the desired time, and the azimuth range while it is limited to it: a change
// of these takes it off with its rotate buttons, and nothing draws the old bodies again until
// View. The minimum altitude, and the range while the chart is not limited, take nothing off.
TEST_F(PlannerAid, TheTimeAndTheAppliedRangeTakeTheChartOffThePage) {
  auto circles = [this] {
    int n = 0;
    for (const platform::SurfaceShape &sh : w->surface().shapes())
      n += sh.kind == platform::SurfaceShape::Kind::Circle;
    return n;
  };
  struct Change {
    const char *box, *text;
    bool limit, drops;
  };
  for (const Change &c :
       {Change{"txtTime", "0600", false, true}, Change{"txtLowAz", "90", true, true},
        Change{"txtHighAz", "270", true, true}, Change{"txtMinimumAltitude", "20", false, false},
        Change{"txtLowAz", "90", false, false}, Change{"txtHighAz", "270", false, false}}) {
    w->chkLimit->setChecked(c.limit);
    click(*w, "optTwo");
    ASSERT_GT(circles(), 0) << c.box;
    ASSERT_TRUE(w->cmdCCW->isEnabled());
    const int drawn = circles();
    auto *ccw = find<QPushButton>(*w, "cmdCCW");
    Mouse(ccw, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(w->RotationTimer->isActive()) << c.box;
    w->RotationTimer->start(60000);
    const float angle = w->data().TwoBodyAngle;
    const QString before = find<platform::InputBox>(*w, c.box)->text();
    find<platform::InputBox>(*w, c.box)->setText(c.text);
    if (!c.drops) {
      EXPECT_TRUE(w->data().RotateActive) << c.box;
      EXPECT_EQ(circles(), drawn) << c.box;
      EXPECT_TRUE(w->cmdCCW->isEnabled()) << c.box;
      Mouse(ccw, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
      find<platform::InputBox>(*w, c.box)->setText(before);
      continue;
    }
    EXPECT_FALSE(w->data().RotateActive) << c.box;
    EXPECT_FALSE(w->RotationTimer->isActive()) << c.box;
    Mouse(ccw, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(circles(), 0) << c.box;
    EXPECT_EQ(Regions(w->data().FirstListTips), 0) << c.box;
    EXPECT_FALSE(w->data().ViewShown) << c.box;
    EXPECT_FALSE(w->FrameView->isVisible()) << c.box;
    EXPECT_FALSE(w->cmdCCW->isEnabled()) << c.box;
    EXPECT_NE(Text("Morning Phenomena"), nullptr) << c.box;
    // No orientation, view option, class box or rotation draws the dropped bodies.
    w->optE_Click();
    w->optStarFinder_Click();
    w->chkNames_Click();
    w->chkHelper_Click();
    w->cmdCCW_MouseDown(platform::kLeftButton);
    EXPECT_FALSE(w->data().RotateActive) << c.box;
    w->BestBodiesStep();
    EXPECT_EQ(circles(), 0) << c.box;
    EXPECT_EQ(Regions(w->data().FirstListTips), 0) << c.box;
    EXPECT_EQ(w->data().TwoBodyAngle, angle) << c.box;
    EXPECT_NE(Text("Morning Phenomena"), nullptr) << c.box;
    EXPECT_TRUE(messages().isEmpty()) << c.box << messages().join("|").toStdString();
    // View draws again from the boxes as they now read.
    find<platform::InputBox>(*w, c.box)->setText(before);
    w->optOverhead->setChecked(true);
    click(*w, "CmdView");
    EXPECT_GT(circles(), 0) << c.box;
    EXPECT_GT(Regions(w->data().FirstListTips), 0) << c.box;
  }
}

TEST_F(PlannerWindow, NoZoneIsWorkedFromALongitudeOutOfRange) {
  ASSERT_TRUE(w->optZDAuto->isChecked());
  wtest::ExpectZoneFollowsLongitude(*w, "txtZDh");
}

// ---- The tab chain ------------------------------------------------------------------------------

// Tab follows the window as it reads in each state: the date, the DR, the zone (its chosen
// option, the hours and minutes when manual, DST), the twilight table's limb and Moon tick, Get
// Twilight Times; then the time, the minimum altitude, the azimuth range and the three display
// commands; the views' options; Print last.
TEST_F(PlannerWindow, TabFollowsTheWindowInEachState) {
  const QStringList top = {"cboDay", "cboMonth", "txtYear",  "txtLDeg", "txtLMin",
                           "cboL",   "txtLoDeg", "txtLoMin", "cboLo"};
  const QStringList bodies = {
      "txtTime", "txtMinimumAltitude", "txtLowAz", "txtHighAz", "CmdVisible", "CmdView", "cmdData"};
  const QStringList classes = {"chkFirst", "chkSecond", "chkThird",
                               "chkNames", "chkHelper", "chkLimit"};
  const QStringList twilights = {"optZDAuto", "chkDST", "optLimb", "chkMoon", "cmdTwilights"};
  // The view drawn at 1900 after the twilights of 40 N 74 W, then `clicks`.
  const auto view = [this](std::initializer_list<const char *> clicks) {
    const std::vector<const char *> then(clicks);
    return [this, then](Form2 &f) {
      TypePlace();
      Twilights();
      ASSERT_TRUE(typeInto(f, "txtTime", "1900"));
      click(f, "CmdView");
      for (const char *c : then) click(f, c);
    };
  };
  // Each state from a fresh run: the window keeps its options from one opening to the next.
  WalkEachChain<Form2>(
      {{"opened", nullptr, top + twilights + QStringList{"cmdPrint"}},
       // (the limb's option runs the twilight command)
       {"manual zone and centre", Clicking({"optZDManual", "optCenter"}),
        top +
            QStringList{"optZDManual", "txtZDh", "cboZDm", "chkDST", "optCenter", "chkMoon",
                        "cmdTwilights"} +
            bodies + QStringList{"cmdPrint"}},
       {"UT", Clicking({"optZDUT"}),
        top + QStringList{"optZDUT", "optLimb", "chkMoon", "cmdTwilights", "cmdPrint"}},
       {"twilights",
        [this](Form2 &) {
          TypePlace();
          Twilights();
        },
        top + twilights + bodies + QStringList{"cmdPrint"}},
       {"overhead view", view({}),
        top + twilights + bodies + QStringList{"optOverhead", "optS", "optOff"} + classes +
            QStringList{"cmdPrint"}},
       {"two-body aid toward east", view({"optE", "optTwo"}),
        top + twilights + bodies + QStringList{"optOverhead", "optE", "optTwo", "cmdCCW", "cmdCW"} +
            classes + QStringList{"cmdPrint"}},
       {"horizon view", view({"optHorizon"}),
        top + twilights + bodies + QStringList{"optHorizon", "optS"} + classes +
            QStringList{"cmdPrint"}}},
      [this](Form2 &opening) { w = &opening; });
}

// The visible bodies between two azimuths typed as the student types them, one Tab after each
// value, the keys a moment apart and at once: the range reaches its boxes and the list and the
// Sun-Moon fix are the range's.
TEST_F(PlannerWindow, TheTimeAltitudeAndRangeTypedWithTabGiveTheirList) {
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "at once" : "one by one");
    w->close();
    processEvents();
    w = &showWindow<Form2>();
    w->cboDay->setCurrentIndex(14);
    w->cboMonth->setCurrentIndex(11);
    ASSERT_TRUE(typeInto(*w, "txtYear", "2026"));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "40"));
    ASSERT_TRUE(typeInto(*w, "txtLoDeg", "70"));
    Twilights();
    ASSERT_FALSE(surfaceLines(*w).isEmpty());
    ASSERT_TRUE(moveFocus(*w, "txtTime"));
    std::vector<Key> keys = KeysOf("1700\t10\t90\t270");
    keys.push_back({Qt::Key_L, Qt::AltModifier});
    if (atOnce)
      typeAtOnce(*w, keys);
    else
      typeOneByOne(*w, keys);
    EXPECT_EQ(w->txtTime->text(), "1700");
    EXPECT_EQ(w->txtMinimumAltitude->text(), "10");
    EXPECT_EQ(w->txtLowAz->text(), "90");
    EXPECT_EQ(w->txtHighAz->text(), "270");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const QString page = surfaceLines(*w).join('\n');
    for (const char *body : {"Saturn", "Fomalhaut", "Moon", "Altair"})
      EXPECT_TRUE(page.contains(QLatin1String(body))) << body;
    for (const char *outside : {"Vega", "Deneb", "Dubhe"})
      EXPECT_FALSE(page.contains(QLatin1String(outside))) << outside;
    EXPECT_FALSE(page.contains("No acceptable Sun-Moon fix"));
    EXPECT_TRUE(page.contains("Acceptable Sun-Moon fix from")) << page.toStdString();
    EXPECT_TRUE(page.contains("1155 to 1505.")) << page.toStdString();
  }
}

// Tab from the zone's option reaches DST: Space ticks it and runs no command.
TEST_F(PlannerWindow, TabFromTheZoneOptionThenSpaceTicksDST) {
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "70"));
  ASSERT_TRUE(moveFocus(*w, "cboLo"));
  typeOneByOne(*w, {{Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Space}});
  EXPECT_EQ(focused(), w->chkDST);
  EXPECT_TRUE(w->chkDST->isChecked());
  EXPECT_TRUE(w->optZDAuto->isChecked());
  EXPECT_TRUE(w->surface().empty());
}
