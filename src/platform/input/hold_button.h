// A command button held with the mouse: it reports the press, with the mouse buttons that are
// down, and the release, whichever mouse button is used; the keyboard does not operate it.
// A window repeats its work while the button is held on a QTimer of its own, never in a loop.
//
//   cmdCW = new platform::HoldButton("  Rotate CW", this);
//   cmdCW->onPress = [this](int buttons) { cmdCW_MouseDown(buttons); };
//   cmdCW->onRelease = [this] { cmdCW_MouseUp(); };
#pragma once

#include <QPushButton>

#include <functional>

namespace platform {

// The mouse buttons of a press as the windows read them: 1 left, 2 right, 3 both, 0 any other.
enum HoldButtonBits { kLeftButton = 1, kRightButton = 2 };
int HoldButtonBitsOf(Qt::MouseButtons buttons);

class HoldButton : public QPushButton {
  Q_OBJECT

 public:
  HoldButton(const QString &caption, QWidget *parent);

  std::function<void(int buttons)> onPress;
  std::function<void()> onRelease;

  // True between a reported press and its release.
  bool held() const { return held_; }

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  // A held button that is disabled or hidden gets no release: it lets go there and then.
  void changeEvent(QEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void letGo();
  bool held_ = false;
};

}  // namespace platform
