/*
 * Draws a tide window's grid line from (x1, y1) to (x2, y2) at the given width, as a platform line
 * with no caption.
 */
#include "tides/window_kit.h"

#include <QFrame>
#include <QString>

#include "platform/build.h"

namespace tides {

QWidget *GridLine(QWidget *parent, int x1, int y1, int x2, int y2, int width) {
  return platform::Line(parent, QString(), x1, y1, x2, y2, width);
}

}  // namespace tides
