// A command's result: taken off at the first change of an input it read, hand-ons disabled.
#include "platform/window/result.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/system/messages.h"
#include "platform/window/build.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ResultWindow {
  QWidget window;
  InputBox *txtHs = new InputBox(&window, "txtHs", DegreesField(2, 90));
  InputBox *txtLayout = new InputBox(&window, "txtLayout", QuantityField(3));
  QComboBox *cboSide = new QComboBox(&window);
  QRadioButton *optA = new QRadioButton(&window);
  QRadioButton *optB = new QRadioButton(&window);
  QCheckBox *chkTick = new QCheckBox(&window);
  QLineEdit *txtFigure = ResultBox(&window, "txtFigure", 0, 0, 600);
  QPushButton *cmdSave = new QPushButton(&window);
  int clears = 0;
  Result *result = new Result(&window, "resultWorksheet", [this] {
    ++clears;
    txtFigure->clear();
  });

  ResultWindow() {
    cboSide->addItems({"N", "S"});
    optA->setChecked(true);
    result->watchAll(&window, {txtLayout});
    result->handOn(cmdSave);
  }

  // A command: prints the figure and, when asked, writes into its own input box on the way.
  void run(bool refuse = false, bool writeOwnBox = false) {
    result->begin();
    if (writeOwnBox) txtHs->setText("45");
    if (refuse) return;
    txtFigure->setText("Hc 45");
    result->shown();
  }
};

}  // namespace

TEST(Result, EveryKindOfInputTakesTheResultOffAndDisablesItsHandOns) {
  struct Change {
    const char *what;
    std::function<void(ResultWindow &)> make;
  };
  const Change changes[] = {
      {"typed box", [](ResultWindow &w) { w.txtHs->setText("46"); }},
      {"list", [](ResultWindow &w) { w.cboSide->setCurrentIndex(1); }},
      {"option", [](ResultWindow &w) { w.optB->setChecked(true); }},
      {"check box", [](ResultWindow &w) { w.chkTick->setChecked(true); }},
  };
  for (const Change &c : changes) {
    ResultWindow w;
    w.txtHs->setText("45");
    EXPECT_FALSE(w.cmdSave->isEnabled()) << c.what;
    w.run();
    ASSERT_TRUE(w.result->standing()) << c.what;
    EXPECT_TRUE(w.cmdSave->isEnabled()) << c.what;
    EXPECT_EQ(w.txtFigure->text(), "Hc 45") << c.what;
    c.make(w);
    EXPECT_FALSE(w.result->standing()) << c.what;
    EXPECT_EQ(w.txtFigure->text(), "") << c.what;
    EXPECT_FALSE(w.cmdSave->isEnabled()) << c.what;
    EXPECT_EQ(w.clears, 1) << c.what;
    w.run();
    EXPECT_EQ(w.txtFigure->text(), "Hc 45") << c.what;
    EXPECT_TRUE(w.cmdSave->isEnabled()) << c.what;
  }
}

TEST(Result, WhatTheResultDoesNotReadAndUnchangedWritesTakeNothingOff) {
  ResultWindow w;
  w.txtHs->setText("45");
  w.run();
  w.txtLayout->setText("2");  // not an input of this result
  w.txtHs->setText("45");     // the same text: no change
  w.cboSide->setCurrentIndex(0);
  w.txtFigure->setText("Hc 45.0");  // the result's own box
  EXPECT_TRUE(w.result->standing());
  EXPECT_TRUE(w.cmdSave->isEnabled());
  EXPECT_EQ(w.clears, 0);
}

TEST(Result, ACommandWritingItsOwnInputKeepsWhatItPrints) {
  ResultWindow w;
  w.txtHs->setText("30");
  w.run(false, true);
  EXPECT_TRUE(w.result->standing());
  EXPECT_EQ(w.txtFigure->text(), "Hc 45");
  EXPECT_EQ(w.clears, 0);
}

TEST(Result, ARefusedRunHandsNothingOnAndLeavesItsMessage) {
  ResultWindow w;
  w.run();
  ASSERT_TRUE(w.cmdSave->isEnabled());
  w.run(true);  // refused: the old result goes, nothing new stands
  EXPECT_FALSE(w.result->standing());
  EXPECT_FALSE(w.cmdSave->isEnabled());
  EXPECT_EQ(w.txtFigure->text(), "");
  w.txtFigure->setText("Out of Range");  // the refusal's message
  w.txtHs->setText("50");
  EXPECT_EQ(w.txtFigure->text(), "Out of Range");
}

TEST(Result, AHandOnIsEnabledOnlyWhereItIsAvailable) {
  ResultWindow w;
  bool route = false;
  auto *cmdPoints = new QPushButton(&w.window);
  w.result->handOn(cmdPoints, [&] { return route; });
  w.run();
  EXPECT_FALSE(cmdPoints->isEnabled());
  route = true;
  w.run();
  EXPECT_TRUE(cmdPoints->isEnabled());
  w.result->forget();
  EXPECT_FALSE(cmdPoints->isEnabled());
  EXPECT_EQ(w.clears, 1);  // the second run's begin() took the first result off
}

TEST(Result, AFigureTheStudentEditsBecomesAnInputAndStaysOnThePage) {
  ResultWindow w;
  w.txtHs->setText("45");
  auto *txtSpeed = new InputBox(&w.window, "txtSpeed", QuantityField(4));
  w.result->shownIn({txtSpeed});
  w.result->begin();
  txtSpeed->setText("12.5");  // the command's own figure
  w.txtFigure->setText("Hc 45");
  w.result->shown();
  ASSERT_TRUE(w.result->standing());
  txtSpeed->setText("13");  // the student types over the figure
  EXPECT_FALSE(w.result->standing());
  EXPECT_FALSE(w.cmdSave->isEnabled());
  EXPECT_EQ(w.clears, 0);
  w.txtHs->setText("46");  // an input change no longer takes the student's figure off
  EXPECT_EQ(txtSpeed->text(), "13");
  EXPECT_EQ(w.txtFigure->text(), "Hc 45");
  EXPECT_EQ(w.clears, 0);
}

TEST(Result, AnInputReadOnlyWhileItsConditionHoldsTakesTheResultOffOnlyThen) {
  ResultWindow w;
  auto *txtRange = new InputBox(&w.window, "txtRange", QuantityField(3));
  auto *chkLimit = new QCheckBox(&w.window);
  w.result->watch(txtRange, [chkLimit] { return chkLimit->isChecked(); });
  w.run();
  txtRange->setText("90");  // the range is not applied: the figure stands
  EXPECT_TRUE(w.result->standing());
  EXPECT_EQ(w.txtFigure->text(), "Hc 45");
  chkLimit->setChecked(true);  // applied from now on (the tick itself is no input here)
  txtRange->setText("180");
  EXPECT_FALSE(w.result->standing());
  EXPECT_EQ(w.txtFigure->text(), "");
  EXPECT_FALSE(w.cmdSave->isEnabled());
}

// While a box's "Out of Range" is on the screen the page shows nothing worked from the inputs the
// boxes no longer hold: a standing result that reads the box is already off, and a live window
// (one whose box's own calls print the figure at every change) has cleared its figure for the
// refused value. A message of the window's own calls for that value comes after it, as the
// change's steps raise them.
TEST(Result, TheRangeMessageFindsThePageClearedOfTheRefusedValue) {
  wtest::PlatformState state;
  struct Case {
    const char *what;
    bool live;                  // the box's own calls print the figure (no command)
    bool ownMessageAbove = 0;   // and say "Beyond the table" above 80
    QStringList messagesShown;  // in their order, each shown over an empty figure
  };
  const Case cases[] = {
      {"a command's standing result", false, false, {"Out of Range"}},
      {"a live window", true, false, {"Out of Range"}},
      {"a live window with a message of its own", true, true, {"Out of Range", "Beyond the table"}},
  };
  for (const Case &c : cases) {
    ResultWindow w;
    if (c.live)
      w.txtHs->config().afterChange = [&w, &c] {
        w.txtFigure->setText(ShownBoxRed(w.txtHs, &w.window) ? QString() : "Hc " + w.txtHs->text());
        if (c.ownMessageAbove && w.txtHs->value() > 80) MsgBox("Beyond the table");
      };
    w.txtHs->setText("45");
    if (!c.live) w.run();
    ASSERT_EQ(w.txtFigure->text(), "Hc 45") << c.what;
    wtest::recordPagesAtMessages([&w] { return QStringList{w.txtFigure->text()}; });
    w.txtHs->setText("95");
    QStringList shown;
    for (const wtest::MessageAndPage &m : wtest::messagesWithPages()) {
      shown << m.message;
      EXPECT_EQ(m.page.join('|').toStdString(), "")
          << c.what << ": beside " << m.message.toStdString();
    }
    EXPECT_EQ(shown, c.messagesShown) << c.what;
    EXPECT_EQ(w.txtHs->backColor(), ErrorBackColor()) << c.what;
    EXPECT_FALSE(w.result->standing()) << c.what;
  }
  // Called on its own, outside a change, the range test shows its message at once.
  ResultWindow w;
  wtest::recordMessages();
  w.txtHs->setTextQuietly("95");
  EXPECT_TRUE(RecordedMessageTexts().isEmpty());
  w.txtHs->TestRange();
  EXPECT_EQ(RecordedMessageTexts(), QStringList{"Out of Range"});
}
