// Access keys: a command button, an option and a tick box each act once for each press of their
// key, however long it is held and however often the keyboard repeats it.
#include "platform/build.h"
#include "platform/fields.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

// A key event as the keyboard sends it, to the control that has the focus when it arrives.
void SendKey(QWidget &w, bool press, Qt::Key key, bool repeat) {
  QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
  QTest::simulateEvent(to, press, key, Qt::AltModifier, QString(), repeat);
}

// A key event that carries the time the keyboard stamped on it, in milliseconds.
void SendStamped(QWidget &w, bool press, Qt::Key key, ulong time) {
  QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
  if (press && qt_sendShortcutOverrideEvent(to, time, key, Qt::AltModifier)) return;
  QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::AltModifier);
  e.setTimestamp(time);
  QApplication::sendEvent(to, &e);
}

// How the keyboard's repeats of a held key arrive.
enum class Repeats {
  Presses,  // presses alone, marked as repeats
  Pairs,    // a release and a press each, both marked as repeats
  Unmarked  // a release and a press each of one time stamp, neither marked (X, when the toolkit
            // has not yet seen the press behind the release)
};

// Alt and `key` held down: the press, `repeats` auto-repeats, and the release. Each hold starts
// a second after the last one.
void HoldAccessKey(QWidget &w, Qt::Key key, int repeats, Repeats how) {
  static ulong time = 1000;
  time += 1000;
  if (how == Repeats::Unmarked) {
    SendStamped(w, true, key, time);
    for (int i = 0; i < repeats; ++i) {
      time += 40;
      SendStamped(w, false, key, time);
      SendStamped(w, true, key, time);
      processEvents();
    }
    SendStamped(w, false, key, time + 25);
    processEvents();
    return;
  }
  SendKey(w, true, key, false);
  for (int i = 0; i < repeats; ++i) {
    if (how == Repeats::Pairs) SendKey(w, false, key, true);
    SendKey(w, true, key, true);
    processEvents();
  }
  SendKey(w, false, key, false);
  processEvents();
}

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
      SCOPED_TRACE(control->objectName().toStdString() + ", repeats as " +
                   std::to_string(static_cast<int>(how)));
      int acted = 0;
      const auto c = QObject::connect(control, &QAbstractButton::clicked, [&acted] { ++acted; });
      HoldAccessKey(*w, key, 9, how);
      EXPECT_EQ(acted, 1);
      // Two presses, each let go: two acts.
      HoldAccessKey(*w, key, 0, how);
      HoldAccessKey(*w, key, 0, how);
      EXPECT_EQ(acted, 3);
      QObject::disconnect(c);
    }
  }
  // The tick box was ticked by each act: nine in all.
  EXPECT_TRUE(tick->isChecked());
  // Nothing of the held keys reached the box.
  EXPECT_EQ(box->text(), QString());
}
