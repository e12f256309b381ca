// The press-and-hold button: the mouse buttons of a press, the release, and no keyboard.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/input/hold_button.h"

namespace {

void Send(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
  const QPointF at(5, 5);
  QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(HoldButton, ReportsTheButtonsOfAPressAndTheRelease) {
  QWidget window;
  auto *b = new platform::HoldButton("  Rotate CW", &window);
  b->resize(80, 20);
  std::vector<int> presses;
  int releases = 0;
  b->onPress = [&](int bits) { presses.push_back(bits); };
  b->onRelease = [&] { ++releases; };
  struct Case {
    Qt::MouseButton button;
    Qt::MouseButtons held;
    int bits;
  };
  const Case cases[] = {{Qt::LeftButton, Qt::LeftButton, 1},
                        {Qt::RightButton, Qt::RightButton, 2},
                        {Qt::RightButton, Qt::LeftButton | Qt::RightButton, 3},
                        {Qt::MiddleButton, Qt::MiddleButton, 0}};
  for (const Case &c : cases) {
    Send(b, QEvent::MouseButtonPress, c.button, c.held);
    EXPECT_TRUE(b->held());
    EXPECT_TRUE(b->isDown());
    Send(b, QEvent::MouseButtonRelease, c.button, Qt::NoButton);
    EXPECT_FALSE(b->held());
  }
  EXPECT_EQ(presses, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(releases, 4);
  // A second button while one is held starts nothing new.
  Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Send(b, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(presses.size(), 5u);
  Send(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton);
  EXPECT_EQ(releases, 5);

  // The keyboard does not operate it.
  int clicks = 0;
  QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(b, k);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(presses.size(), 5u);
}

// Disabled or hidden while held, the button gets no release from the mouse: it lets go itself,
// so that the next press is reported.
TEST(HoldButton, LetsGoWhenDisabledOrHiddenWhileHeld) {
  QWidget window;
  auto *b = new platform::HoldButton("  Rotate CW", &window);
  b->resize(80, 20);
  window.show();
  int presses = 0, releases = 0;
  b->onPress = [&](int) { ++presses; };
  b->onRelease = [&] { ++releases; };
  for (bool disable : {true, false}) {
    Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    if (disable)
      b->setEnabled(false);
    else
      b->hide();
    EXPECT_FALSE(b->held());
    EXPECT_FALSE(b->isDown());
    b->setEnabled(true);
    b->show();
  }
  EXPECT_EQ(releases, 2);
  Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(presses, 3);
  EXPECT_TRUE(b->held());
}
