#include "tides/window_kit.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "platform/units.h"

namespace tides {

using platform::tw;

QWidget *GridLine(QWidget *parent, int x1, int y1, int x2, int y2, int width) {
  auto *w = new QWidget(parent);
  const bool vertical = x1 == x2;
  const int x = tw(std::min(x1, x2)) - (vertical ? width / 2 : 0);
  const int y = tw(std::min(y1, y2)) - (vertical ? 0 : width / 2);
  const int wpx = vertical ? width : tw(std::abs(x2 - x1));
  const int hpx = vertical ? tw(std::abs(y2 - y1)) : width;
  w->setGeometry(x, y, wpx, hpx);
  platform::SetBackColor(w, QColor(0, 0, 0));
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  return w;
}

}  // namespace tides
