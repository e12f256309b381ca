// The current window as the student uses it: the inputs, Calculate with the choice of slack and
// maximum (the window waiting for it while staying usable), the method options, Clear and the
// choice boxes' rules.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <map>

#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

using namespace wtest;
using tides::Form24;

namespace {

QStringList Rows(const platform::Surface &s) {
  std::map<long long, QString> rows;
  for (const platform::SurfaceText &t : s.texts()) rows[std::llround(t.pixel.y())] += t.text;
  QStringList out;
  for (const auto &row : rows) out << row.second;
  return out;
}

class CurrentWindow : public OneWindow<Form24> {
 protected:
  // The desired time and the flood: slack before flood 0600, maximum flood 0900 at 2.0 kn, 045.
  void TypeFlood(const char *desired = "0740") {
    ASSERT_TRUE(typeInto(*w, "txtLocation", "Sub"));
    ASSERT_TRUE(typeInto(*w, "txtDesTime", desired));
    ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeFlood", "0600"));
    ASSERT_TRUE(typeInto(*w, "txtSetFlood", "45"));
    ASSERT_TRUE(typeInto(*w, "txtTimeFlood", "0900"));
    ASSERT_TRUE(typeInto(*w, "txtVelFlood", "2.0"));
    ASSERT_TRUE(typeInto(*w, "txtTab2FloodMult", "0.6"));
  }
  // The ebb as well: slack before ebb 1200, maximum ebb 1500 at 1.8 kn, 225.
  void TypeEbb() {
    ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeEbb", "1200"));
    ASSERT_TRUE(typeInto(*w, "txtSetEbb", "225"));
    ASSERT_TRUE(typeInto(*w, "txtTimeEbb", "1500"));
    ASSERT_TRUE(typeInto(*w, "txtVelEbb", "1.8"));
  }
  QStringList Printed() const { return Rows(surfaceOf(*w)); }
  bool Ticked(QCheckBox *c) const { return c->isChecked(); }
};

TEST_F(CurrentWindow, OpensWithHiddenChoiceBoxes) {
  EXPECT_EQ(w->windowTitle(), "Set & Drift of Tidal Current at Desired Time");
  EXPECT_EQ(w->size(), QSize(768, 310));
  EXPECT_TRUE(w->optCalc->isChecked());
  for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE}) {
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(c->isChecked());
  }
  EXPECT_EQ(w->cboDay->currentIndex(), -1);
  EXPECT_FALSE(w->txtTab2Diff->isEnabled());
  EXPECT_EQ(w->txtSubStaNo->backColor(), QColor(224, 224, 224));
  EXPECT_TRUE(surfaceOf(*w).empty());
}

TEST_F(CurrentWindow, OneSlackAndOneMaximumGiveTheWorksheetAtOnce) {
  TypeFlood();
  click(*w, "cmdCurrents");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_TRUE(w->chkSBF->isChecked() && w->chkF->isChecked());
  EXPECT_FALSE(w->chkSBE->isEnabled() || w->chkE->isEnabled());
  EXPECT_FALSE(w->WaitingForChoice());
  // The completed Table 2 boxes.
  EXPECT_EQ(w->txtTab2SlackFHour->text(), "+0");
  EXPECT_EQ(w->txtTab2FloodMin->text(), "0");
  EXPECT_EQ(w->txtTab2EbbMult->text(), "1");

  const QStringList rows = Printed();
  ASSERT_EQ(rows.size(), 11);
  EXPECT_EQ(rows[0], "  Localized Data:  Sub060009001.20 kn");
  EXPECT_EQ(rows[1], "  Entering Arguments for Calculation:");
  EXPECT_EQ(rows[3], "     Time Interval Between Selected Slack & Desired Time   1  h 40 m");
  EXPECT_EQ(rows[8],
            "  Predicted Tidal Current Velocity at Desired Time at Local (Table 2) "
            "SubstationDrift = 1.0 kn");
  EXPECT_EQ(rows[10],
            QString::fromUtf8("  from Table 2Time at Local (Table 2) SubstationSet = 045°"));
  const auto &texts = surfaceOf(*w).texts();
  EXPECT_EQ(texts.front().fontName, "Arial");
  EXPECT_DOUBLE_EQ(texts.front().pixel.y(), 2300 / 15.0);
  // W1 at 2540 twips, bold; the worksheet lines 195 twips apart.
  const platform::SurfaceText &w1 = texts[6];
  EXPECT_EQ(w1.text, "  Entering Arguments for Calculation:");
  EXPECT_TRUE(w1.font.bold());
  EXPECT_EQ(w1.fontName, "Tahoma");
  EXPECT_DOUBLE_EQ(w1.pixel.y(), 2540 / 15.0);
  EXPECT_DOUBLE_EQ(texts.back().pixel.y(), (2540 + 9 * 195) / 15.0);
  // The last line, 13 pixels of Tahoma, stands clear of the window's bottom edge.
  EXPECT_LE(texts.back().pixel.y() + 13 + 8, w->height());
}

TEST_F(CurrentWindow, WithMoreTimesTheCalculationWaitsForTheChoice) {
  TypeFlood("1340");
  TypeEbb();
  click(*w, "cmdCurrents");
  EXPECT_TRUE(w->WaitingForChoice());
  ASSERT_EQ(Printed().size(), 1);  // the localized data only
  EXPECT_EQ(Printed()[0], "  Localized Data:  Sub060009001.20 kn120015001.80 kn");
  for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE}) {
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_FALSE(c->isChecked());
  }
  // One slack at a time; unticking it offers both again.
  click(*w, "chkSBF");
  EXPECT_FALSE(w->chkSBE->isEnabled());
  click(*w, "chkSBF");
  EXPECT_TRUE(w->chkSBE->isEnabled() && w->chkSBF->isEnabled());
  // The window stays usable while it waits.
  ASSERT_TRUE(typeInto(*w, "txtRefSta", "Ref"));
  EXPECT_EQ(Printed().size(), 1);
  // A slack and a maximum: the worksheet follows.
  click(*w, "chkSBE");
  EXPECT_TRUE(w->WaitingForChoice());
  click(*w, "chkE");
  EXPECT_FALSE(w->WaitingForChoice());
  EXPECT_EQ(Printed().size(), 11);
  EXPECT_TRUE(Printed().contains(
      QString::fromUtf8("  from Table 2Time at Local (Table 2) SubstationSet = 225°")));
}

TEST_F(CurrentWindow, AWaitEndsOnlyWithASlackAndAMaximumTickedTogether) {
  TypeFlood("1030");
  TypeEbb();
  click(*w, "cmdCurrents");
  // Two boxes ticked one after the other, but never one slack and one maximum together.
  click(*w, "chkSBF");
  click(*w, "chkSBF");
  click(*w, "chkSBE");
  EXPECT_TRUE(w->WaitingForChoice());
  EXPECT_EQ(Printed().size(), 1);
  click(*w, "chkF");
  EXPECT_EQ(Printed().size(), 11);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CurrentWindow, BoxesOfEventsWithoutATimeStayDisabled) {
  TypeFlood();
  ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeEbb", "1200"));
  click(*w, "cmdCurrents");
  EXPECT_FALSE(w->chkE->isEnabled());
  click(*w, "chkE");
  EXPECT_FALSE(w->chkE->isChecked());
  // Unticking the slack before ebb offers both slacks again: both have a time.
  click(*w, "chkSBE");
  click(*w, "chkSBE");
  EXPECT_TRUE(w->chkSBF->isEnabled() && w->chkSBE->isEnabled());
  EXPECT_FALSE(w->chkE->isEnabled());
}

TEST_F(CurrentWindow, ChecksAndMessages) {
  // A method chosen on an empty window: the message and the focus.
  click(*w, "optB");
  EXPECT_EQ(messages(), QStringList{"You must enter a Desired Time."});
  processEvents();
  EXPECT_EQ(focused(), w->txtDesTime);
  EXPECT_FALSE(w->chkSBF->isVisible());

  ASSERT_TRUE(typeInto(*w, "txtDesTime", "0740"));
  ASSERT_TRUE(typeInto(*w, "txtTimeFlood", "0900"));
  clearMessages();
  click(*w, "cmdCurrents");
  EXPECT_EQ(lastMessage(),
            "You must have at least one slack time and at least one flood or ebb time entered.");
  ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeFlood", "0600"));
  clearMessages();
  click(*w, "cmdCurrents");
  EXPECT_EQ(lastMessage(),
            "At least one of the Flood or Ebb Velocities must be greater than zero.");
  EXPECT_TRUE(w->txtTab2SlackFHour->text().isEmpty());  // nothing written back
  EXPECT_TRUE(surfaceOf(*w).empty());

  // The desired time at the selected slack: no message, the worksheet of a slack stream; at
  // the selected maximum, the maximum's drift.
  ASSERT_TRUE(typeInto(*w, "txtVelFlood", "2"));
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "0600"));
  clearMessages();
  click(*w, "cmdCurrents");
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_EQ(Printed().size(), 11);
  EXPECT_TRUE(Printed()[8].endsWith("Drift = 0.0 kn")) << Printed()[8].toStdString();
  EXPECT_TRUE(w->chkSBF->isChecked());
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "0900"));
  click(*w, "cmdCurrents");
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_EQ(Printed().size(), 11);
  EXPECT_TRUE(Printed()[8].endsWith("Drift = 2.0 kn")) << Printed()[8].toStdString();
}

TEST_F(CurrentWindow, MethodOptionsRunTheCalculationAgain) {
  TypeFlood();
  click(*w, "cmdCurrents");
  click(*w, "optRule");
  EXPECT_EQ(Printed().value(0), "  Localized Data:  Sub060009001.2 kn");
  EXPECT_EQ(Printed().value(1), "  Entering Arguments for 50-90 Rule:");
  EXPECT_TRUE(Printed().value(4).startsWith("     Time#1-4  0600 0700 0800 0900 "));
  EXPECT_TRUE(Printed().value(4).endsWith(" 90 %"));

  // With more times the new method removes the ticks and waits for a new choice.
  TypeEbb();
  click(*w, "optA");
  click(*w, "chkSBF");
  click(*w, "chkF");
  ASSERT_EQ(Printed().size(), 11);
  click(*w, "optB");
  EXPECT_TRUE(w->WaitingForChoice());
  EXPECT_FALSE(w->chkSBF->isChecked() || w->chkF->isChecked());
  EXPECT_EQ(Printed().size(), 1);
}

TEST_F(CurrentWindow, CalculateAgainDuringTheWaitStartsAFreshChoice) {
  TypeFlood("1340");
  TypeEbb();
  click(*w, "cmdCurrents");
  click(*w, "chkSBF");
  click(*w, "cmdCurrents");
  EXPECT_TRUE(w->WaitingForChoice());
  EXPECT_FALSE(w->chkSBF->isChecked());
  EXPECT_TRUE(w->chkSBE->isEnabled());
  click(*w, "chkSBE");
  click(*w, "chkE");
  EXPECT_EQ(Printed().size(), 11);
  // One worksheet, printed once.
  EXPECT_EQ(Printed().filter("Entering Arguments").size(), 1);
}

TEST_F(CurrentWindow, ClearKeepsTheMethodAndDisablesTheChoice) {
  TypeFlood();
  TypeEbb();
  // Cleared while the calculation waits with all four boxes offered and none ticked: no box
  // of the emptied times can be ticked afterwards.
  click(*w, "optA");
  ASSERT_TRUE(w->chkSBF->isEnabled() && w->chkE->isEnabled());
  click(*w, "cmdClear");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(w->optA->isChecked());
  EXPECT_FALSE(w->WaitingForChoice());
  for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE}) {
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(c->isChecked());
  }
  for (const char *name : {"txtLocation", "txtTab2Diff", "txtDesTime", "txtTimeFlood",
                           "txtSetFlood", "txtTab2FloodMult", "txtVelEbb"})
    EXPECT_TRUE(box(*w, name)->text().isEmpty()) << name;
  click(*w, "chkSBF");
  click(*w, "chkF");
  EXPECT_FALSE(w->chkSBF->isChecked() || w->chkF->isChecked());
  EXPECT_TRUE(surfaceOf(*w).empty());

  // Cleared with a box ticked: its rules leave all four disabled too.
  TypeFlood();
  TypeEbb();
  click(*w, "cmdCurrents");
  click(*w, "chkSBF");
  click(*w, "cmdClear");
  for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE})
    EXPECT_FALSE(c->isEnabled() || c->isChecked());
}

TEST_F(CurrentWindow, ClosingDuringTheWaitEndsTheCalculation) {
  platform::Show<tides::Form23>();  // another window stays open: closing does not end the run
  showForTest(*w);
  TypeFlood();
  TypeEbb();
  click(*w, "cmdCurrents");
  ASSERT_TRUE(w->WaitingForChoice());
  w->chkSBF->setChecked(true);
  w->chkF->setChecked(true);  // the finish is queued...
  w->close();                 // ...and the window closes before it runs
  processEvents();
  EXPECT_EQ(platform::IfOpen<Form24>(), nullptr);
  Form24 &again = platform::Show<Form24>();
  showForTest(again);
  EXPECT_TRUE(surfaceOf(again).empty());
  EXPECT_FALSE(again.WaitingForChoice());
  EXPECT_TRUE(again.txtTimeFlood->text().isEmpty());
}

TEST_F(CurrentWindow, BoxesTakeTheirKeys) {
  ASSERT_TRUE(typeInto(*w, "txtLocation", "Race (E)"));
  EXPECT_EQ(w->txtTab2Diff->text(), "Race (E)");
  struct Case {
    const char *box, *typed, *shown;
  };
  const Case cases[] = {
      {"txtTab2FloodHour", "-5", "-5"},   {"txtTab2FloodHour", "+5", "+5"},
      {"txtTab2FloodHour", "12", "12"},   {"txtTab2FloodHour", "1-", "1"},
      {"txtTab2FloodHour", "1.", "1"},    {"txtTab2FloodHour", "123", "12"},
      {"txtSetFlood", "abc", ""},         {"txtSetEbb", "-5", "5"},
      {"txtSetFlood", "N45E", "45"},      {"txtSetEbb", "1234", "123"},
      {"txtYear", "1800", "1800"},        {"txtVelFlood", "1.2.", "1.2"},
      {"txtTab2EbbMult", "0.75", "0.75"}, {"txtTab2SlackEMin", "6", "6"},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(typeInto(*w, c.box, c.typed)) << c.box;
    EXPECT_EQ(box(*w, c.box)->text(), c.shown) << c.box << " " << c.typed;
  }
  EXPECT_TRUE(messages().isEmpty());
  // A second point is refused also when the text holding the first is selected.
  ASSERT_TRUE(typeInto(*w, "txtVelFlood", "."));
  EXPECT_EQ(w->txtVelFlood->text(), "1.2");

  struct Bad {
    const char *box, *typed, *fixed;
  };
  const Bad bad[] = {{"txtSetFlood", "360", "359"},
                     {"txtTab2SlackEMin", "60", "59"},
                     {"txtTimeEbb", "2360", "2359"},
                     {"txtDesTime", "1299", "1259"}};
  for (const Bad &b : bad) {
    clearMessages();
    ASSERT_TRUE(typeInto(*w, b.box, b.typed)) << b.box;
    EXPECT_EQ(lastMessage(), "Out of Range") << b.box;
    EXPECT_FALSE(moveFocus(*w, "txtRefSta")) << b.box;
    ASSERT_TRUE(typeInto(*w, b.box, b.fixed));
    EXPECT_TRUE(moveFocus(*w, "txtRefSta")) << b.box;
  }
  // The set boxes take Backspace.
  ASSERT_TRUE(typeInto(*w, "txtSetFlood", "45"));
  pressKey(*w, "txtSetFlood", Qt::Key_Backspace);
  EXPECT_EQ(w->txtSetFlood->text(), "4");
  // A time of three digits cannot be left; an empty one can.
  ASSERT_TRUE(typeInto(*w, "txtTimeEbb", "123"));
  EXPECT_FALSE(moveFocus(*w, "txtRefSta"));
  ASSERT_TRUE(typeInto(*w, "txtTimeEbb", ""));
  pressKey(*w, "txtTimeEbb", Qt::Key_Backspace);
  EXPECT_TRUE(moveFocus(*w, "txtRefSta"));
}

// An edit of any box the waiting calculation has read abandons the wait: the ticks that follow
// compute nothing from values the boxes no longer show.
TEST_F(CurrentWindow, AnEditAbandonsTheWait) {
  const std::pair<const char *, const char *> edits[] = {
      {"txtDesTime", "0850"},      {"txtTimeSlackBeforeFlood", "0610"},
      {"txtTimeFlood", "0910"},    {"txtVelFlood", "3.0"},
      {"txtSetFlood", "50"},       {"txtTimeSlackBeforeEbb", "1210"},
      {"txtTimeEbb", "1510"},      {"txtVelEbb", "2"},
      {"txtSetEbb", "220"},        {"txtLocation", "Race"},
      {"txtTab2SlackFHour", "+1"}, {"txtTab2SlackFMin", "5"},
      {"txtTab2FloodHour", "-1"},  {"txtTab2FloodMin", "5"},
      {"txtTab2FloodMult", "0.5"}, {"txtTab2SlackEHour", "+1"},
      {"txtTab2SlackEMin", "5"},   {"txtTab2EbbHour", "+1"},
      {"txtTab2EbbMin", "5"},      {"txtTab2EbbMult", "0.5"}};
  for (const auto &[name, value] : edits) {
    click(*w, "cmdClear");
    TypeFlood();
    TypeEbb();
    click(*w, "cmdCurrents");
    ASSERT_TRUE(w->WaitingForChoice()) << name;
    ASSERT_TRUE(typeInto(*w, name, value)) << name;
    EXPECT_FALSE(w->WaitingForChoice()) << name;
    EXPECT_TRUE(surfaceOf(*w).empty()) << name;
    click(*w, "chkSBF");
    click(*w, "chkF");
    EXPECT_TRUE(surfaceOf(*w).empty()) << name;
  }
  // A box the calculation does not read leaves it waiting.
  click(*w, "cmdCurrents");
  ASSERT_TRUE(typeInto(*w, "txtRefSta", "Ref"));
  EXPECT_TRUE(w->WaitingForChoice());
}

// Once the localized data go with an edit, the choice boxes beside them are all off, after a
// worksheet as during a wait: a tick computes nothing and must not be offered.
TEST_F(CurrentWindow, AnEditTakesTheChoiceBoxesOff) {
  for (const bool worksheet : {true, false}) {
    click(*w, "cmdClear");
    TypeFlood("1340");
    TypeEbb();
    click(*w, "cmdCurrents");
    if (worksheet) {
      click(*w, "chkSBE");
      click(*w, "chkE");
      ASSERT_EQ(Printed().size(), 11);
    }
    ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeFlood", "0610"));
    EXPECT_TRUE(surfaceOf(*w).empty()) << worksheet;
    for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE}) {
      EXPECT_FALSE(c->isEnabled()) << worksheet << " " << c->objectName().toStdString();
      EXPECT_FALSE(c->isChecked()) << worksheet << " " << c->objectName().toStdString();
    }
  }
}

// A desired time outside the chosen slack and maximum: refused, no worksheet; inside, computed.
TEST_F(CurrentWindow, TheChosenPairMustBracketTheDesiredTime) {
  ASSERT_TRUE(typeInto(*w, "txtDesTime", "1030"));
  ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeFlood", "0900"));
  ASSERT_TRUE(typeInto(*w, "txtTimeFlood", "1200"));
  ASSERT_TRUE(typeInto(*w, "txtVelFlood", "2.0"));
  ASSERT_TRUE(typeInto(*w, "txtSetFlood", "045"));
  ASSERT_TRUE(typeInto(*w, "txtTimeSlackBeforeEbb", "1500"));
  ASSERT_TRUE(typeInto(*w, "txtTimeEbb", "1800"));
  ASSERT_TRUE(typeInto(*w, "txtVelEbb", "2.5"));
  ASSERT_TRUE(typeInto(*w, "txtSetEbb", "220"));
  click(*w, "cmdCurrents");
  click(*w, "chkSBE");
  click(*w, "chkE");
  EXPECT_EQ(lastMessage(), "Desired Time must lie between the chosen slack and maximum current.");
  EXPECT_EQ(Printed().size(), 1);  // the localized data only
  // The refused pair leaves the choice open: another pair is ticked without a new Calculate.
  EXPECT_TRUE(w->WaitingForChoice());
  clearMessages();
  click(*w, "chkE");
  click(*w, "chkF");  // slack before ebb 1500 with the flood of 1200: still outside
  EXPECT_EQ(messages().size(), 1);
  click(*w, "chkSBE");
  click(*w, "chkSBF");
  EXPECT_EQ(messages().size(), 1);
  // 1 h 30 m of a 3 h rise: sin 45 deg = 0.7 of 2.0 kn, toward 045.
  EXPECT_TRUE(Printed().join("|").contains("Drift = 1.4 kn")) << Printed().join("|").toStdString();
  EXPECT_TRUE(Printed().contains(
      QString::fromUtf8("  from Table 2Time at Local (Table 2) SubstationSet = 045°")));

  // The worksheet closes the choice: no tick can then stand beside a worksheet of another pair.
  for (QCheckBox *c : {w->chkSBF, w->chkF, w->chkSBE, w->chkE}) EXPECT_FALSE(c->isEnabled());
  click(*w, "chkF");
  EXPECT_TRUE(w->chkSBF->isChecked() && w->chkF->isChecked());
  click(*w, "cmdCurrents");  // a new choice
  EXPECT_TRUE(w->chkSBE->isEnabled() && w->chkE->isEnabled());
}

// The column heads stand clear of each other, each over its box.
TEST_F(CurrentWindow, ColumnHeadsStandApart) {
  QList<QLabel *> heads(w->lblTime.begin(), w->lblTime.end());
  heads << w->findChild<QLabel *>("lblVelFlood") << w->findChild<QLabel *>("lblVelEbb");
  ASSERT_EQ(heads.size(), 6);
  for (QLabel *a : heads) {
    EXPECT_GE(a->width(), a->sizeHint().width());
    EXPECT_TRUE(w->rect().contains(a->geometry()));
    for (QLabel *b : heads) {
      if (a != b) {
        EXPECT_FALSE(a->geometry().adjusted(-2, 0, 2, 0).intersects(b->geometry()));
      }
    }
  }
}

}  // namespace
