// The sailings window under the student's keys held down: an access key held acts as one press,
// and keys typed while a mouse button is held on another box of the window whose box holds are
// refused, the held box left as it was.
#include "platform/input/beep.h"
#include "platform/input/colours.h"
#include "platform/window/form.h"
#include "sailings/sailings_window.h"
#include "support/program_test.h"
#include "support/window_test.h"

#include <QComboBox>
#include <QTest>

#include <map>
#include <string>

using namespace wtest;
using sailings::Form12;

namespace {

// Every box's text and list's choice of the window.
std::map<std::string, std::string> Shown(const QWidget &w) {
  std::map<std::string, std::string> shown;
  for (const auto *b : w.findChildren<platform::InputBox *>())
    shown[b->objectName().toStdString()] = b->text().toStdString();
  for (const auto *l : w.findChildren<QComboBox *>())
    shown[l->objectName().toStdString()] = l->currentText().toStdString();
  return shown;
}

// Alt and `key` pressed in the control with the focus and held through `repeats` of the
// keyboard's auto-repeats, then let go.
void HoldAccessKey(QWidget &w, Qt::Key key, int repeats) {
  const auto send = [&w, key](bool press, bool repeat) {
    QTest::simulateEvent(w.focusWidget(), press, key, Qt::AltModifier, QString(), repeat);
  };
  send(true, false);
  for (int i = 0; i < repeats; ++i) {
    send(true, true);
    processEvents();
  }
  send(false, false);
  processEvents();
}

class SailingsKeys : public ProgramTest {
 protected:
  Form12 &Open() {
    restartRun();
    Form12 &w = showWindow<Form12>();
    clearMessages();
    return w;
  }
};

}  // namespace

// Course and Distance, L1 40, L2 30: Clear But Use held down for nine auto-repeats copies L2 into
// L1 once, as a tap does (a repeat would copy the emptied L2 over it).
TEST_F(SailingsKeys, ClearButUseHeldDownActsAsATap) {
  std::map<std::string, std::string> tapped;
  for (const int repeats : {0, 9}) {
    SCOPED_TRACE(repeats);
    Form12 &w = Open();
    ASSERT_TRUE(typeInto(w, "txtL1Deg", "40"));
    ASSERT_TRUE(typeInto(w, "txtL2Deg", "30"));
    HoldAccessKey(w, Qt::Key_U, repeats);
    EXPECT_EQ(box(w, "txtL1Deg")->text(), "30");
    EXPECT_EQ(box(w, "txtL2Deg")->text(), "");
    if (repeats == 0)
      tapped = Shown(w);
    else
      EXPECT_EQ(Shown(w), tapped);
  }
}

// L1 minutes 75 holds ("Out of Range"); the mouse pressed on L2 minutes and held while 3,
// Backspace and 4 are typed: each key refused with the beep, nothing typed anywhere; the focus
// comes back to L1 minutes once the button is up.
TEST_F(SailingsKeys, KeysTypedWithTheMouseHeldOnAnotherBoxAreRefused) {
  Form12 &w = Open();
  ASSERT_TRUE(typeInto(w, "txtL1Min", "75"));
  platform::InputBox *held = box(w, "txtL1Min");
  platform::InputBox *pressed = box(w, "txtL2Min");
  ASSERT_EQ(focused(), held);
  ASSERT_EQ(messages(), QStringList{"Out of Range"});
  const std::map<std::string, std::string> before = Shown(w);
  platform::ResetBeepCount();
  const QPoint at(3, pressed->height() / 2);
  QTest::mousePress(pressed, Qt::LeftButton, {}, at);
  int beeps = platform::BeepCount();  // the press's own refusal, if it beeps at once
  for (const Key &k : {Key{Qt::Key_3}, Key{Qt::Key_Backspace}, Key{Qt::Key_4}}) {
    pressInFocus(w, k);
    processEvents();
    EXPECT_EQ(platform::BeepCount(), ++beeps);
    EXPECT_EQ(Shown(w), before);
  }
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  QTest::mouseRelease(pressed, Qt::LeftButton, {}, at);
  EXPECT_TRUE(QTest::qWaitFor([held] { return focused() == held; }, 2000));
  processEvents();
  EXPECT_EQ(Shown(w), before);
  EXPECT_EQ(held->backColor(), platform::ErrorBackColor());
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
}
