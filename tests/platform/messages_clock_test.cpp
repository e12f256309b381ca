#include "platform/system/clock.h"
#include "platform/system/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/real_boxes.h"

using namespace platform;

TEST(Messages, ScriptedBoxesAreRecordedAndAnswered) {
  ScriptMessages([](const MsgRecord &r) {
    return r.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
  });
  EXPECT_EQ(MsgBox("Out of Range"), MsgAnswer::Ok);
  EXPECT_EQ(MsgBox("Are you sure?", MsgKeys::NoByDefault), MsgAnswer::No);
  EXPECT_EQ(RecordedMessageTexts(), (QStringList{"Out of Range", "Are you sure?"}));
  StopScriptingMessages();
}

// A box opens over the window the student is using: the window of the control that raised it
// while that window is on the screen, else the active window. Its title shows whole: the box is
// as wide as the title in a bold title-bar font with room for the bar's icon and buttons.
TEST(Messages, ABoxOpensOverTheWindowInUseAndShowsItsTitleWhole) {
  StopScriptingMessages();
  QWidget behind, inUse, hidden;
  auto *control = new QLineEdit(&behind);
  auto *hiddenControl = new QLineEdit(&hidden);
  behind.setWindowTitle("behind");
  inUse.setWindowTitle("in use");
  behind.show();
  inUse.show();
  inUse.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&inUse));

  const QString kLong = "Zenobar for the QL/Q Student";
  const struct {
    const char *what;
    QWidget *parent;
    QWidget *owner;
    QString title;
    MsgButtons buttons;
  } kCases[] = {
      {"no control named: the active window", nullptr, &inUse, kLong, MsgButtons::Ok},
      {"a control of a window behind: that window", control, &behind, kLong, MsgButtons::YesNo},
      {"a control of a hidden window: the active window", hiddenControl, &inUse, kLong,
       MsgButtons::Ok},
      {"a short title", nullptr, &inUse, "Z", MsgButtons::Ok},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    inUse.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inUse));
    QWidget *parent = nullptr;
    int width = 0;
    bool seen = false;
    // Looks at the box once it is up, then answers it with its last button ("No" of "Yes/No").
    wtest::BoxesAnswered boxes([&](QMessageBox &box) {
      seen = true;
      parent = box.parentWidget();
      width = box.width();
      box.buttons().last()->click();
    });
    const QString text = "You must select an object.";
    const MsgAnswer answer =
        c.buttons == MsgButtons::YesNo
            ? MsgBox(text, MsgKeys::YesByDefault, MsgIcon::None, c.title, c.parent)
            : MsgBox(text, MsgIcon::None, c.title, c.parent);
    ASSERT_TRUE(seen);
    EXPECT_EQ(boxes.unexpected(), 0);
    EXPECT_EQ(answer, c.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok);
    EXPECT_EQ(parent, c.owner);
    EXPECT_GE(width, TitleBarWidth(c.title));
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(TitleBarWidth(c.title), QFontMetrics(bold).horizontalAdvance(c.title) + 3 * 24);
  }
  // A minimised window is not in use.
  inUse.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&inUse));
  behind.showMinimized();
  EXPECT_EQ(MessageOwner(control), &inUse);
}

// What Enter, Escape and the box's own close button answer, in the real box: a question whose
// Yes throws typing away answers No to both keys; one whose No throws it away lets Escape
// cancel; the others keep Yes as the default. A scripted Cancel is Escape's answer.
TEST(Messages, EnterAndEscapeAnswerAsTheQuestionSays) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
  const struct {
    MsgKeys keys;
    MsgAnswer enter, escape;
    QMessageBox::StandardButtons shown;
  } kCases[] = {
      {MsgKeys::YesByDefault, MsgAnswer::Yes, MsgAnswer::No, yesNo},
      {MsgKeys::NoByDefault, MsgAnswer::No, MsgAnswer::No, yesNo},
      {MsgKeys::EscapeCancels, MsgAnswer::Yes, MsgAnswer::Cancel, yesNo | QMessageBox::Cancel},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.keys));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(key);
      wtest::KeysInBoxes keys({key});
      const MsgAnswer answer = MsgBox("Save?", c.keys, MsgIcon::Question, QString(), &window);
      EXPECT_EQ(answer, key == Qt::Key_Escape ? c.escape : c.enter);
      EXPECT_EQ(keys.buttons(), QList<QMessageBox::StandardButtons>{c.shown});
      EXPECT_TRUE(keys.allPressed());
      EXPECT_EQ(keys.unexpected(), 0);
    }
    // The box's own close button answers as Escape does.
    wtest::KeysInBoxes none({});
    EXPECT_EQ(MsgBox("Save?", c.keys, MsgIcon::None, QString(), &window), c.escape);
    EXPECT_EQ(none.unexpected(), 1);

    ScriptMessages([](const MsgRecord &) { return MsgAnswer::Cancel; });
    EXPECT_EQ(MsgBox("Save?", c.keys, MsgIcon::None, QString(), nullptr), c.escape);
    EXPECT_EQ(RecordedMessages().last().keys, c.keys);
    StopScriptingMessages();
  }
  // An OK box: either key closes it.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    wtest::KeysInBoxes keys({key});
    EXPECT_EQ(MsgBox("Out of Range"), MsgAnswer::Ok);
    EXPECT_TRUE(keys.allPressed());
  }
  StopScriptingMessages();
}

// "Are you sure?" before a Remove or a Clear, in the real box, always with the question icon:
// Yes loses work, so Enter and Escape answer No (the default button is No and has the focus); Yes
// is given by its access key, as the button shows it, or by Tab to it and Space.
TEST(Messages, AreYouSureGivesYesOnlyByItsOwnKeys) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    wtest::BoxesAnswered boxes([&](QMessageBox &box) {
      icon = box.icon();
      byDefault = box.standardButton(box.defaultButton());
      box.close();
    });
    EXPECT_FALSE(AreYouSure(&window));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(byDefault, QMessageBox::No);
    EXPECT_EQ(boxes.unexpected(), 0);
  }
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    wtest::KeysInBoxes keys({key});
    EXPECT_FALSE(AreYouSure(&window));
    EXPECT_EQ(keys.texts(), QStringList{"Are you sure?"});
    EXPECT_EQ(keys.buttons(),
              QList<QMessageBox::StandardButtons>{QMessageBox::Yes | QMessageBox::No});
    EXPECT_TRUE(keys.allPressed());
    EXPECT_EQ(keys.unexpected(), 0);
  }
  for (const wtest::YesBy by : {wtest::YesBy::AccessKey, wtest::YesBy::TabAndSpace}) {
    SCOPED_TRACE(by == wtest::YesBy::AccessKey ? "the access key" : "Tab and Space");
    wtest::YesInBoxes yes(by);
    EXPECT_TRUE(AreYouSure(&window));
    EXPECT_EQ(yes.texts(), QStringList{"Are you sure?"});
    EXPECT_TRUE(yes.allAnswered());
    EXPECT_EQ(yes.unexpected(), 0);
  }
  // The box's own close button answers No.
  wtest::KeysInBoxes none({});
  EXPECT_FALSE(AreYouSure(&window));
  EXPECT_EQ(none.unexpected(), 1);
}

// A box whose window goes while it is up goes with it and gives no answer: a question answers
// as Escape does (the work is kept), an OK box Ok.
TEST(Messages, ABoxGoneWithItsWindowAnswersAsEscape) {
  StopScriptingMessages();
  const struct {
    MsgButtons buttons;
    MsgKeys keys;
    MsgAnswer answer;
  } kCases[] = {
      {MsgButtons::YesNo, MsgKeys::YesByDefault, MsgAnswer::No},
      {MsgButtons::YesNo, MsgKeys::EscapeCancels, MsgAnswer::Cancel},
      {MsgButtons::Ok, MsgKeys::YesByDefault, MsgAnswer::Ok},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.keys));
    QPointer<QWidget> window = new QWidget;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    bool seen = false;
    wtest::BoxesAnswered boxes([&](QMessageBox &box) {
      seen = box.parentWidget() == window;
      delete window.data();
    });
    const MsgAnswer answer = c.buttons == MsgButtons::YesNo
                                 ? MsgBox("Save?", c.keys, MsgIcon::None, QString(), window)
                                 : MsgBox("Save?", MsgIcon::None, QString(), window);
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(boxes.unexpected(), 0);
  }
}

// A box can open while another is up (a queued call that raises its own message): the inner
// box's end leaves the outer one showing, so that the focus changes it makes are still taken for
// the program's own, not for the student's leaving of a box.
TEST(Messages, ABoxOpenedWhileAnotherIsUpLeavesItShowing) {
  StopScriptingMessages();
  bool innerShown = false, outerShowingAfterInner = false;
  // Each box is answered once it has come up; one still up five seconds later is closed, so that
  // the test never hangs.
  wtest::BoxesAnswered outer([&](QMessageBox &box) {
    ASSERT_EQ(box.text(), "Outer");
    {
      wtest::BoxesAnswered inner([&](QMessageBox &innerBox) {
        innerShown = innerBox.text() == "Inner";
        innerBox.close();
      });
      MsgBox("Inner");
      EXPECT_EQ(inner.unexpected(), 0);
    }
    outerShowingAfterInner = MsgBoxShowing();
    box.close();
  });
  MsgBox("Outer");
  EXPECT_EQ(outer.unexpected(), 0);
  EXPECT_TRUE(innerShown);
  EXPECT_TRUE(outerShowingAfterInner);
  EXPECT_FALSE(MsgBoxShowing());
  ScriptMessages();
}

TEST(Clock, ATestCanFixTodayAndGiveTheRealClockBack) {
  SetClock(QDateTime(QDate(2004, 2, 29), QTime(23, 59, 30)));
  EXPECT_EQ(Today(), QDate(2004, 2, 29));
  SetClock(QDateTime());
  EXPECT_EQ(Today(), QDate::currentDate());
}
