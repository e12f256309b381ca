/*
 * Reports a mouse press once, sets held_, and reports the release once, whether the release comes
 * from the mouse, from being disabled, or from being hidden; keyboard activation keys are passed
 * on unhandled.
 */
#include "platform/input/hold_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

// Both buttons give 3, right alone gives 2, and a middle button alone gives 0.
int HoldButtonBitsOf(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? kLeftButton : 0) |
         (buttons.testFlag(Qt::RightButton) ? kRightButton : 0);
}

HoldButton::HoldButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void HoldButton::mousePressEvent(QMouseEvent *event) {
  event->accept();
  // A second button pressed while the first is held starts nothing new.
  if (held_ || !isEnabled()) return;
  held_ = true;
  setDown(true);
  // The button of this press is joined to those already down.
  if (onPress) onPress(HoldButtonBitsOf(event->buttons() | event->button()));
}

void HoldButton::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
  letGo();
}

// Whichever of release, disable or hide comes first reports onRelease; held_ makes the later ones
// do nothing.
void HoldButton::letGo() {
  if (!held_) return;
  held_ = false;
  setDown(false);
  if (onRelease) onRelease();
}

void HoldButton::changeEvent(QEvent *event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled()) letGo();
}

void HoldButton::hideEvent(QHideEvent *event) {
  QPushButton::hideEvent(event);
  letGo();
}

void HoldButton::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select) {
    // Ignored, the key goes on to the parent rather than clicking the button.
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void HoldButton::keyReleaseEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
    event->ignore();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace platform

#include "moc_hold_button.cpp"
