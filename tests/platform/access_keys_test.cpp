// Access keys: a command button, an option and a tick box each act once for each press of their
// key, however long it is held and however often the keyboard repeats it.
#include "platform/build.h"
#include "platform/fields.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QCheckBox>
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

// Alt and `key` held down: the press, `repeats` auto-repeats (as presses alone, or as a release
// and a press each, both marked as repeats, as some keyboards send them), and the release.
void HoldAccessKey(QWidget &w, Qt::Key key, int repeats, bool pairs) {
  SendKey(w, true, key, false);
  for (int i = 0; i < repeats; ++i) {
    if (pairs) SendKey(w, false, key, true);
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
    for (const bool pairs : {false, true}) {
      SCOPED_TRACE(control->objectName().toStdString() + (pairs ? ", repeats in pairs" : ""));
      int acted = 0;
      const auto c = QObject::connect(control, &QAbstractButton::clicked, [&acted] { ++acted; });
      HoldAccessKey(*w, key, 9, pairs);
      EXPECT_EQ(acted, 1);
      // Two presses, each let go: two acts.
      HoldAccessKey(*w, key, 0, pairs);
      HoldAccessKey(*w, key, 0, pairs);
      EXPECT_EQ(acted, 3);
      QObject::disconnect(c);
    }
  }
  // The tick box was ticked by each act: six in all.
  EXPECT_FALSE(tick->isChecked());
  // Nothing of the held keys reached the box.
  EXPECT_EQ(box->text(), QString());
}
