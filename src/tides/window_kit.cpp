#include "tides/window_kit.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace tides {

using platform::tw;

void PrintStatements(platform::Surface &surface, const PrintBlock &block, int lineTwips) {
  const bool bold = surface.FontBold();
  const double top = surface.CurrentY();
  int row = 0;
  // A tab past the end of the line, or the end of a statement, has moved to the next line:
  // put it on the line pitch.
  auto keepPitch = [&](bool newLine) {
    if (lineTwips <= 0) return;
    if (newLine || surface.CurrentY() > top + row * lineTwips + 0.5) {
      ++row;
      surface.SetCurrentY(top + row * lineTwips);
    }
  };
  for (const PrintStatement &s : block) {
    for (const PrintPiece &p : s.pieces) {
      if (p.kind == PrintPiece::Kind::Tab) {
        surface.Print({platform::Tab(p.column)}, platform::LineEnd::Keep);
        keepPitch(false);
        continue;
      }
      surface.SetFontBold(p.bold);
      surface.Print({QString::fromStdString(p.text)}, platform::LineEnd::Keep);
      surface.SetFontBold(bold);
    }
    if (s.endLine) {
      surface.Print();
      keepPitch(true);
    }
  }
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
