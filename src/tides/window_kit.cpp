#include "tides/window_kit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "platform/units.h"

namespace tides {

using platform::tw;

FreeTextBox::FreeTextBox(QWidget *parent, const QString &name, platform::FieldConfig config)
    : InputBox(parent, name, std::move(config)) {}

bool FreeTextBox::takesKey(QChar c, const QString &, int) const { return c.isPrint(); }

void FreeTextBox::keyPressEvent(QKeyEvent *event) {
  const QString typed = event->text();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(mods & (Qt::ControlModifier | Qt::AltModifier));
  if (!printable) {
    // Backspace, Enter, moving keys and access keys as every box has them.
    InputBox::keyPressEvent(event);
    return;
  }
  for (const QChar c : typed) {
    if (config().maxLength > 0 &&
        text().length() - selectedText().length() + 1 > config().maxLength) {
      platform::Beep();
      break;
    }
    insert(QString(c));
  }
  event->accept();
}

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

QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top) {
  auto *l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->adjustSize();
  l->move(tw(left), tw(top));
  return l;
}

}  // namespace tides
