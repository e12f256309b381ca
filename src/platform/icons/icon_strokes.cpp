// The strokes the icons share (see icon_drawing.h).
#include "platform/icons/icon_drawing.h"

#include "numtext/angles.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace platform::icon {

// Round caps and joins, so stroke ends and corners come out rounded; every helper below draws its
// strokes with this pen.
QPen pen(const QColor &c, double width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, double width) {
  p.setPen(pen(c, width));
  p.drawLine(from, to);
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double h = 4.5 + width;
  QPolygonF head;
  head << to << to - QPointF(h * std::cos(a - 0.45), h * std::sin(a - 0.45))
       << to - QPointF(h * std::cos(a + 0.45), h * std::sin(a + 0.45));
  p.setBrush(c);
  p.setPen(pen(c, 1));
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

// Ten corners from the top (-π/2), one every π/5: even ones at r, odd ones at 0.42 r, so five
// points, the first straight up.
void star(QPainter &p, QPointF c, double r, const QColor &fill) {
  QPolygonF s;
  for (int i = 0; i < 10; ++i) {
    const double a = -numtext::kPi / 2 + i * numtext::kPi / 5;
    const double rr = (i % 2 == 0) ? r : r * 0.42;
    s << c + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  p.setPen(pen(fill.darker(140), 0.8));
  p.setBrush(fill);
  p.drawPolygon(s);
  p.setBrush(Qt::NoBrush);
}

void waves(QPainter &p, double y, const QColor &c, double width) {
  QPainterPath w;
  w.moveTo(2, y);
  // Four S-bends 7 wide, starting at x = 2, 9, 16 and 23, reach x = 30; each rises 2.5 above y and
  // falls 2.5 below it.
  for (int x = 2; x < 30; x += 7) {
    w.cubicTo(x + 1.75, y - 2.5, x + 5.25, y + 2.5, x + 7, y);
  }
  p.setPen(pen(c, width));
  p.drawPath(w);
}

void rays(QPainter &p, QPointF c, int n, double r1, double r2) {
  for (int i = 0; i < n; ++i) {
    // Steps 2π/n for even n (n = 8 gives every 45°); draws with whatever pen the painter already
    // holds.
    const double a = i * numtext::kPi / (n / 2);
    p.drawLine(QPointF(c.x() + r1 * std::cos(a), c.y() + r1 * std::sin(a)),
               QPointF(c.x() + r2 * std::cos(a), c.y() + r2 * std::sin(a)));
  }
}

void roundFrame(QPainter &p, const QColor &fill) {
  p.setPen(pen(kInk, 1));
  p.setBrush(fill);
  // The half-pixel offset puts a 1-wide outline exactly on whole pixels when drawn at 32 px.
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 3, 3);
  p.setBrush(Qt::NoBrush);
}

void letterInDisc(QPainter &p, const QString &letter) {
  p.setPen(pen(kNavy.darker(120), 1));
  p.setBrush(QColor(30, 90, 200));
  p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(21);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(2.5, 2.5, 27, 27), Qt::AlignCenter, letter);
}

}  // namespace platform::icon
