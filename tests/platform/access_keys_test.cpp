// Access keys: a command button, an option and a tick box each act once for each press of their
// key, however long it is held and however the keyboard's repeats arrive; and a press counts as
// a repeat only as a keyboard repeats a key, so that presses sent at once each act.
#include "platform/input/access_keys.h"
#include "platform/input/beep.h"
#include "platform/input/fields.h"
#include "platform/system/messages.h"
#include "platform/window/build.h"
#include "support/held_keys.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

class AccessKeys : public ::testing::Test {
 protected:
  wtest::PlatformState state_;
  void SetUp() override {
    w = std::make_unique<QWidget>();
    w->resize(400, 200);
    box = platform::Box(w.get(), "txtL1Min", platform::MinutesField(), 60, 60, 600);
    use = platform::Button(w.get(), "cmdUse", "Clear But &Use", 60, 600, 2400, 375);
    north = platform::Option(w.get(), "optNorth", "&North", 60, 1200, 1200);
    tick = platform::Check(w.get(), "chkTick", "&Tick", 60, 1800, 1200);
    showForTest(*w);
    ASSERT_TRUE(moveFocus(*w, "txtL1Min"));
  }
  std::unique_ptr<QWidget> w;
  platform::InputBox *box = nullptr;
  QPushButton *use = nullptr;
  QRadioButton *north = nullptr;
  QCheckBox *tick = nullptr;
};

}  // namespace

TEST_F(AccessKeys, EachPressActsOnceHoweverLongTheKeyIsHeld) {
  const std::vector<std::pair<QAbstractButton *, Qt::Key>> controls = {
      {use, Qt::Key_U}, {north, Qt::Key_N}, {tick, Qt::Key_T}};
  for (const auto &[control, key] : controls) {
    for (const Repeats how : {Repeats::Presses, Repeats::Pairs, Repeats::Unmarked}) {
      SCOPED_TRACE(control->objectName().toStdString() + ", repeats as " + NameOf(how));
      int acted = 0;
      const auto c = QObject::connect(control, &QAbstractButton::clicked, [&acted] { ++acted; });
      KeyScript keys;
      // Held through nine repeats: one act. Two presses, each let go: two acts.
      keys.hold(key, Qt::AltModifier, platform::KeyboardRepeatDelay() + 9 * 40, how)
          .then([&] { EXPECT_EQ(acted, 1); })
          .tap(key, Qt::AltModifier)
          .tap(key, Qt::AltModifier);
      ASSERT_TRUE(keys.play());
      EXPECT_EQ(acted, 3);
      QObject::disconnect(c);
    }
  }
  // The tick box was ticked by each act: nine in all.
  EXPECT_TRUE(tick->isChecked());
  // Nothing of the held keys reached the box.
  EXPECT_EQ(box->text(), QString());
}

// Which press is a repeat: one the toolkit marks so, or an unmarked one of the very time stamp
// of its key's last release with the same modifiers, the key held the keyboard's repeat delay
// since its last press (X's auto-repeat). Presses sent at once by a tool each act. Alt+U on
// Clear But Use; times in milliseconds from the first press.
TEST_F(AccessKeys, APressIsARepeatOnlyAsTheKeyboardRepeatsIt) {
  const quint64 delay = quint64(platform::KeyboardRepeatDelay());
  struct Event {
    bool press;
    quint64 at;
    Qt::Key key = Qt::Key_U;
    Qt::KeyboardModifiers mods = Qt::AltModifier;
    bool marked = false;
  };
  struct Case {
    const char *what;
    std::vector<Event> events;
    int acts;
  };
  const Case cases[] = {
      {"twice, a millisecond apart", {{true, 0}, {false, 1}, {true, 1}, {false, 2}}, 2},
      {"twice within one millisecond", {{true, 0}, {false, 0}, {true, 0}, {false, 0}}, 2},
      {"u typed, then Alt+U at the millisecond of its release",
       {{true, 0, Qt::Key_U, {}},
        {false, delay, Qt::Key_U, {}},
        {true, delay, Qt::Key_Alt},
        {true, delay},
        {false, delay + 1},
        {false, delay + 1, Qt::Key_Alt}},
       1},
      {"pressed again at the millisecond of its release, a millisecond short of the delay",
       {{true, 0}, {false, delay - 1}, {true, delay - 1}, {false, delay + 40}},
       2},
      {"held the delay: an unmarked release and press of one time stamp are a repeat",
       {{true, 0}, {false, delay}, {true, delay}, {false, delay + 40}},
       1},
      {"a press marked as a repeat, however soon",
       {{true, 0}, {true, 1, Qt::Key_U, Qt::AltModifier, true}, {false, 2}},
       1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    int acted = 0;
    const auto connection = QObject::connect(use, &QAbstractButton::clicked, [&] { ++acted; });
    KeyScript keys;
    keys.after(10000);
    const quint64 start = keys.now + 10000;
    for (const Event &e : c.events) {
      keys.then([&keys, start, e] { keys.now = start + e.at; });
      if (e.press)
        keys.press(e.key, e.mods, e.marked);
      else
        keys.release(e.key, e.mods, e.marked);
    }
    ASSERT_TRUE(keys.play());
    EXPECT_EQ(acted, c.acts);
    QObject::disconnect(connection);
  }
}

// A question that comes up while a key is held takes none of its repeats, whatever the key: `y`
// held in a box whose second letter asks "Go on?" (a question's Y answers Yes) leaves the
// question up through the repeats, and Escape, a new press, answers No.
TEST(KeyRepeatWatch, AQuestionThatComesUpWhileAKeyIsDownWaitsForANewPress) {
  wtest::PlatformState state;
  for (const Repeats how : {Repeats::Presses, Repeats::Pairs, Repeats::Unmarked}) {
    SCOPED_TRACE(NameOf(how));
    QWidget w;
    w.resize(300, 100);
    auto *edit = new QLineEdit(&w);
    QList<platform::MsgAnswer> answers;
    QObject::connect(edit, &QLineEdit::textChanged, [&](const QString &text) {
      if (text.size() == 2)
        answers << platform::MsgBox(QStringLiteral("Go on?"), platform::MsgKeys::YesByDefault,
                                    platform::MsgIcon::Question, {}, &w);
    });
    showForTest(w);
    edit->setFocus();
    platform::StopScriptingMessages();
    KeyScript keys;
    keys.hold(Qt::Key_Y, {}, platform::KeyboardRepeatDelay() + 9 * 40, how)
        .waitFor([] { return !BoxShown().isEmpty(); }, "the question")
        .then([&] { EXPECT_TRUE(answers.isEmpty()); })
        .tap(Qt::Key_Escape);
    EXPECT_TRUE(keys.play());
    platform::ScriptMessages();
    EXPECT_EQ(answers, QList<platform::MsgAnswer>{platform::MsgAnswer::No});
    EXPECT_EQ(edit->text().toStdString(), "yy");
  }
}

// A key typed right after a held Space is let go of a button goes to the message box the button
// brings up, and is done with once let go there: 5 typed and let go while "Used" is up, the box
// closed by Escape, then a 5 made by code (no time stamp) types in the box as any key.
TEST_F(AccessKeys, AKeyLetGoInTheBoxASpaceBroughtUpIsDoneWith) {
  platform::StopScriptingMessages();
  int shown = 0;
  const auto c = QObject::connect(use, &QAbstractButton::clicked, [&] {
    ++shown;
    platform::MsgBox(QStringLiteral("Used"), platform::MsgIcon::Information, {}, w.get());
  });
  ASSERT_TRUE(moveFocus(*w, "cmdUse"));
  KeyScript keys;
  keys.hold(Qt::Key_Space, {}, 1000, Repeats::Unmarked)
      .after(1)
      .press(Qt::Key_5)
      .after(1)
      .release(Qt::Key_5)
      .waitFor([] { return !BoxShown().isEmpty(); }, "the message")
      .tap(Qt::Key_Escape);
  const bool played = keys.play();
  platform::ScriptMessages();
  QObject::disconnect(c);
  ASSERT_TRUE(played);
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(moveFocus(*w, "txtL1Min"));
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent five(type, Qt::Key_5, {}, QStringLiteral("5"));
    QApplication::sendEvent(box, &five);
  }
  EXPECT_EQ(box->text(), QStringLiteral("5"));
}

namespace {

// A key typed with no mouse button held, as X sends it (a scan code, the pointer's buttons in its
// state): its press, its shortcut override first, and a millisecond later its release, each to
// the control with the focus.
void TypedKey(QWidget &w, Qt::Key key, quint64 time, Qt::KeyboardModifiers mods = {}) {
  const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, time, key, mods, text))
      continue;
    QKeyEvent event(type, key, mods, 30, 0, 0, text);
    event.setTimestamp(type == QEvent::KeyPress ? time : time + 1);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(to, &event);
  }
}

// The left button pressed or let go on `control` at `time`.
void MouseOn(QWidget &control, bool press, quint64 time) {
  const QPoint at = control.rect().center();
  QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                    control.mapToGlobal(at), Qt::LeftButton,
                    press ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(time);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(&control, &event);
}

}  // namespace

// Keys typed after a click whose release reaches the program after them wait for it, each with
// its release: the minutes box holding 75, North clicked, then Backspace, Tab and Space typed.
// North is chosen, the Backspace mends the box to 7, the Tab goes on to Clear But Use and the
// Space presses it once, leaving it up, as when the release comes in its turn.
TEST_F(AccessKeys, KeysWaitingForAClicksReleaseWaitWithTheirReleases) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "the release after the keys" : "the release in its turn");
    north->setChecked(false);
    box->setText(QStringLiteral("75"));
    ASSERT_TRUE(moveFocus(*w, "txtL1Min"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    int used = 0;
    const auto c = QObject::connect(use, &QAbstractButton::clicked, [&used] { ++used; });
    static quint64 t = 2'000'000;
    t += 10'000;
    MouseOn(*north, true, t);
    if (!late) MouseOn(*north, false, t + 4);
    TypedKey(*w, Qt::Key_Backspace, t + 10);
    TypedKey(*w, Qt::Key_Tab, t + 20);
    TypedKey(*w, Qt::Key_Space, t + 30);
    if (late) MouseOn(*north, false, t + 4);
    QTest::qWait(50);
    QObject::disconnect(c);
    EXPECT_TRUE(north->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), use);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(use->isDown());
  }
}

// An access key typed behind a key that waits for a click's release waits with it, and acts as
// its shortcut in its turn: the minutes box holding 75, North clicked, then Backspace and Alt+T
// typed. The Backspace mends the box to 7 and Alt+T ticks Tick, which keeps the focus, as when
// the release comes in its turn.
TEST_F(AccessKeys, AnAccessKeyWaitingForAClicksReleaseActsInItsTurn) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "the release after the keys" : "the release in its turn");
    tick->setChecked(false);
    box->setText(QStringLiteral("75"));
    ASSERT_TRUE(moveFocus(*w, "txtL1Min"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    static quint64 t = 3'000'000;
    t += 10'000;
    MouseOn(*north, true, t);
    if (!late) MouseOn(*north, false, t + 4);
    TypedKey(*w, Qt::Key_Backspace, t + 10);
    TypedKey(*w, Qt::Key_T, t + 20, Qt::AltModifier);
    if (late) MouseOn(*north, false, t + 4);
    QTest::qWait(300);
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), tick);
  }
}

// The key watches in their order: the repeats of a held key are told before the focus hold
// handles a key, also where the key reaches the control itself (as a tool sends keys) rather
// than through its window. Enter held down while the minutes box holds 75 and the mouse holds
// North: the press is refused with one beep, and none of its repeats, however they arrive, beeps
// again.
TEST_F(AccessKeys, AKeyHeldDownUnderAClickIsRefusedOnce) {
  for (const Repeats how : {Repeats::Presses, Repeats::Pairs, Repeats::Unmarked}) {
    SCOPED_TRACE(NameOf(how));
    box->setText(QStringLiteral("75"));
    ASSERT_TRUE(moveFocus(*w, "txtL1Min"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    static quint64 t = 4'000'000;
    t += 10'000;
    MouseOn(*north, true, t);
    platform::ResetBeepCount();
    const auto send = [this](QEvent::Type type, quint64 time, bool marked) {
      QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QString(), marked);
      e.setTimestamp(time);
      QSpontaneKeyEvent::setSpontaneous(&e);
      qApp->notify(w->focusWidget(), &e);
    };
    const quint64 delay = quint64(platform::KeyboardRepeatDelay());
    send(QEvent::KeyPress, t + 10, false);
    for (quint64 at = delay; at < delay + 9 * 40; at += 40) {
      if (how != Repeats::Presses) send(QEvent::KeyRelease, t + 10 + at, how == Repeats::Pairs);
      send(QEvent::KeyPress, t + 10 + at, how != Repeats::Unmarked);
    }
    send(QEvent::KeyRelease, t + 10 + delay + 9 * 40, false);
    MouseOn(*north, false, t + 5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::BeepCount(), 1);
  }
}
