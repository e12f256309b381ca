// Icons of the chart, the ship and the water: the sailings, piloting and tide windows (see
// icon_drawing.h).
#include "platform/icons/icon_drawing.h"

#include "numtext/angles.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform::icon {

// A pin on a chart.
void DrawFavorites(QPainter &p) {
  // The frame goes first, so the waves and the pin are drawn over it.
  roundFrame(p, QColor(235, 245, 225));
  waves(p, 24, kSea, 1.2);
  // A teardrop: from its tip at (16,27) up a curve to (8,12), over the top half of the circle of
  // radius 8 about (16,12) (start 180°, sweep -180°, clockwise through the top), then down the
  // mirrored curve to the tip.
  QPainterPath pin;
  pin.moveTo(16, 27);
  pin.cubicTo(12, 20, 8, 16, 8, 12);
  pin.arcTo(QRectF(8, 4, 16, 16), 180, -180);
  pin.cubicTo(24, 16, 20, 20, 16, 27);
  p.setPen(pen(kRed.darker(150), 1));
  p.setBrush(kRed);
  p.drawPath(pin);
  // The pin's dark red pen still holds, so the white hole at the circle's centre is outlined.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 12), 3, 3);
}

// The globe and a great-circle route.
void DrawSailings(QPainter &p) {
  p.setPen(pen(kNavy, 1));
  p.setBrush(QColor(200, 225, 250));
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(kNavy, 0.7));
  p.drawEllipse(QPointF(16, 16), 6, 13.5);
  p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
  p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
  // drawArc takes sixteenths of a degree: 200° to 340° is the lower rim of an ellipse above the
  // equator, and 20° to 160° the upper rim of one below it.
  p.drawArc(QRectF(4, 2, 24, 14), 200 * 16, 140 * 16);
  p.drawArc(QRectF(4, 16, 24, 14), 20 * 16, 140 * 16);
  QPainterPath route;
  route.moveTo(6, 22);
  // The control point (14,4) bows the route upwards; the two dots mark its ends.
  route.quadTo(14, 4, 26, 12);
  p.setPen(pen(kRed, 2));
  p.drawPath(route);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(6, 22), 1.5, 1.5);
  p.drawEllipse(QPointF(26, 12), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
}

// One degree of a meridian: the arc between two radii.
void DrawLengthDeg(QPainter &p) {
  // Centre near the lower left and radius 24, so the quarter arc from 0° to 90° spans the box.
  const QPointF c(4, 28);
  const double r = 24;
  const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.setPen(pen(kNavy, 1.5));
  p.drawArc(circle, 0, 90 * 16);
  p.setPen(pen(kInk, 1));
  for (double deg : {30.0, 55.0}) {
    const double a = qDegreesToRadians(deg);
    // Screen y grows downwards, so the sine is negated to draw each radius upwards.
    p.drawLine(c, c + QPointF(r * std::cos(a), -r * std::sin(a)));
  }
  p.setPen(pen(kRed, 2.6));
  // Starts on the first radius (30°) and sweeps 25°, ending on the second (55°).
  p.drawArc(circle, 30 * 16, 25 * 16);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kRed);
  p.drawText(QRectF(3, 9, 11, 10), Qt::AlignCenter, QStringLiteral("1°"));
}

// A lighthouse and the line of sight to it.
void DrawDistances(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kSea);
  p.drawRect(QRectF(2, 24, 28, 6));
  QPolygonF tower;
  tower << QPointF(23, 24) << QPointF(24.5, 9) << QPointF(27.5, 9) << QPointF(29, 24);
  p.setBrush(Qt::white);
  p.setPen(pen(kInk, 0.8));
  p.drawPolygon(tower);
  p.setBrush(kRed);
  p.drawRect(QRectF(24, 14, 4.3, 3));
  p.setBrush(kSun);
  p.drawRect(QRectF(24, 5, 4, 4));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kNavy, 1.3, Qt::DashLine));
  // The sight line runs from the observer's dot at (4,15) to just left of the lamp.
  p.drawLine(QPointF(4, 15), QPointF(23, 7));
  p.setBrush(kNavy);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(4, 15), 2.2, 2.2);
  p.setBrush(Qt::NoBrush);
  arrow(p, {5, 21}, {21, 21}, kRed, 1.3);
}

// Bearings of a mark from two places on the track.
void DrawTwoBearings(QPainter &p) {
  p.setPen(pen(kNavy, 1.5));
  p.drawLine(QPointF(3, 27), QPointF(29, 27));
  p.setPen(QPen(kRed, 1.3, Qt::DashLine));
  // Both bearings meet at (20,7), inside the mark drawn after them, so the mark hides where they
  // cross.
  p.drawLine(QPointF(7, 27), QPointF(20, 7));
  p.drawLine(QPointF(24, 27), QPointF(20, 7));
  QPolygonF mark;
  mark << QPointF(20, 2.5) << QPointF(24, 9) << QPointF(16, 9);
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(60, 140, 60));
  p.drawPolygon(mark);
  p.setBrush(kNavy);
  p.drawEllipse(QPointF(7, 27), 2, 2);
  p.drawEllipse(QPointF(24, 27), 2, 2);
  p.setBrush(Qt::NoBrush);
}

// A compass rose.
void DrawTVMDC(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  QPolygonF ns, ew;
  ns << QPointF(16, 4) << QPointF(18.5, 16) << QPointF(16, 28) << QPointF(13.5, 16);
  ew << QPointF(4, 16) << QPointF(16, 13.5) << QPointF(28, 16) << QPointF(16, 18.5);
  p.setBrush(QColor(80, 80, 80));
  // East-west goes first and darker, so the north-south needle lies over it; its north half is
  // then filled red.
  p.drawPolygon(ew);
  p.setBrush(QColor(120, 120, 120));
  p.drawPolygon(ns);
  QPolygonF north;
  north << QPointF(16, 4) << QPointF(18.5, 16) << QPointF(13.5, 16);
  p.setBrush(kRed);
  p.drawPolygon(north);
  p.setBrush(Qt::NoBrush);
}

// A manoeuvring board with a relative motion vector.
void DrawCPA(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  p.setPen(pen(QColor(150, 150, 150), 0.7));
  p.drawEllipse(QPointF(16, 16), 9, 9);
  p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  // Six diameters, one every 30°, give twelve spokes; radius 13 stops them just inside the rim of
  // 13.5.
  for (int i = 0; i < 6; ++i) {
    const double a = i * numtext::kPi / 6;
    p.drawLine(QPointF(16 - 13 * std::cos(a), 16 - 13 * std::sin(a)),
               QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a)));
  }
  arrow(p, {7, 8}, {24, 20}, kRed, 1.8);
}

// Wind over the current.
void DrawCTSSOA(QPainter &p) {
  p.setPen(pen(QColor(120, 120, 120), 1.5));
  p.drawLine(QPointF(4, 6), QPointF(14, 6));
  p.drawLine(QPointF(4, 10), QPointF(18, 10));
  // Called without a width, so the waves take the width their declaration gives by default.
  waves(p, 20, kSea);
  waves(p, 26, kSea);
  arrow(p, {5, 15}, {27, 9}, kRed, 2);
}

// A tide pole and the water rising on it.
void DrawTides(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 180, 230));
  p.drawRect(QRectF(2, 17, 28, 13));
  p.setPen(pen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 2.5, 5, 27));
  // Marks at y = 5, 8, …, 26: eight ticks, each 3 wide from the pole's left edge.
  for (int y = 5; y < 29; y += 3) p.drawLine(QPointF(6, y), QPointF(9, y));
  // The waves lie on the water's top edge at y = 17.
  waves(p, 17, kNavy, 1.4);
  arrow(p, {22, 27}, {22, 5}, kRed, 1.8);
}

// The stream setting across.
void DrawCurrents(QPainter &p) {
  waves(p, 27, kSea, 1.4);
  arrow(p, {3, 8}, {27, 8}, kSea, 2);
  // The middle arrow is the longest and the darkest of the three.
  arrow(p, {3, 15}, {29, 15}, kNavy, 2);
  arrow(p, {3, 22}, {25, 22}, kSea, 2);
}

}  // namespace platform::icon
