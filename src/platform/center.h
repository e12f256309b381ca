// CenterOnScreen: places a window in the middle of its screen when it loads.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform {

// Moves the window (frame included, as far as the window system tells it) so that it stands in
// the middle of the screen it is on, or of the primary screen. Call it from the load step,
// before the window is shown or after; a window larger than the screen is aligned top-left.
inline void CenterOnScreen(QWidget *w) {
  QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  // Before the first showing the frame is not known yet: take the client size.
  const int width = frame.width() > client.width() ? frame.width() : client.width();
  const int height = frame.height() > client.height() ? frame.height() : client.height();
  const int left = area.left() + (area.width() - width > 0 ? (area.width() - width) / 2 : 0);
  const int top = area.top() + (area.height() - height > 0 ? (area.height() - height) / 2 : 0);
  w->move(left, top);
}

}  // namespace platform
