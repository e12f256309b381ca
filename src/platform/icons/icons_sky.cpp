// Icons of the sky and the almanac: the celestial windows (see icon_drawing.h).
#include "platform/icons/icon_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform::icon {

// The program's own icon: a star over the horizon, as a navigator shoots it.
void DrawProgram(QPainter &p) {
  p.setPen(pen(kNavy.darker(130), 1));
  p.setBrush(QColor(10, 25, 90));
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  // The star and the arc of the sextant's altitude down to the horizon.
  star(p, {16, 10}, 6, kSun);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::DashLine));
  p.drawLine(QPointF(16, 16), QPointF(16, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(kSea);
  QPainterPath sea;
  sea.addEllipse(QPointF(16, 16), 14.5, 14.5);
  QPainterPath lower;
  lower.addRect(QRectF(0, 24, 32, 8));
  p.drawPath(sea.intersected(lower));
  p.setBrush(Qt::NoBrush);
}

// A night sky with stars and the Moon over the horizon.
void DrawPlanning(QPainter &p) {
  roundFrame(p, QColor(20, 30, 90));
  star(p, {9, 9}, 4, kSun);
  star(p, {22, 7}, 3, Qt::white);
  star(p, {16, 15}, 2.5, Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 200));
  QPainterPath moon;
  moon.addEllipse(QPointF(24, 17), 4, 4);
  QPainterPath bite;
  bite.addEllipse(QPointF(26, 15.5), 3.5, 3.5);
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(40, 90, 60));
  p.drawRect(QRectF(3, 22, 26, 7));
  p.setBrush(Qt::NoBrush);
}

// Three lines of position and the fix among them.
void DrawReduction(QPainter &p) {
  roundFrame(p, Qt::white);
  p.setPen(pen(QColor(200, 210, 230), 0.8));
  for (int i = 8; i < 29; i += 6) {
    p.drawLine(QPointF(3, i), QPointF(29, i));
    p.drawLine(QPointF(i, 3), QPointF(i, 29));
  }
  p.setPen(pen(kNavy, 1.8));
  p.drawLine(QPointF(4, 24), QPointF(28, 10));
  p.drawLine(QPointF(6, 6), QPointF(27, 26));
  p.drawLine(QPointF(17, 3), QPointF(15, 29));
  p.setPen(pen(kRed, 1.5));
  p.drawEllipse(QPointF(16, 16.5), 3.2, 3.2);
}

// The Sun on the meridian.
void DrawNoon(QPainter &p) {
  roundFrame(p, kSky);
  p.setPen(QPen(kNavy, 1, Qt::DashLine));
  p.drawLine(QPointF(16, 3), QPointF(16, 22));
  p.setPen(pen(QColor(230, 140, 0), 1.3));
  rays(p, {16, 11}, 8, 7, 9.5);
  p.setBrush(kSun);
  p.drawEllipse(QPointF(16, 11), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kSea);
  p.drawRect(QRectF(3, 22, 26, 7));
  p.setBrush(Qt::NoBrush);
}

// An open book of tables.
void DrawSRMethod(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(250, 250, 240));
  QPolygonF left, right;
  left << QPointF(16, 8) << QPointF(3, 5) << QPointF(3, 26) << QPointF(16, 29);
  right << QPointF(16, 8) << QPointF(29, 5) << QPointF(29, 26) << QPointF(16, 29);
  p.drawPolygon(left);
  p.drawPolygon(right);
  p.setPen(pen(QColor(90, 90, 90), 0.8));
  for (int i = 0; i < 5; ++i) {
    const double y = 10 + 3.5 * i;
    p.drawLine(QPointF(5, y - 2), QPointF(14, y));
    p.drawLine(QPointF(18, y), QPointF(27, y - 2));
  }
  p.setPen(pen(kRed, 2));
  p.drawLine(QPointF(20, 13), QPointF(26, 23));
  p.drawLine(QPointF(26, 13), QPointF(20, 23));
}

// A yellow page of the almanac's table.
void DrawYellow(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(255, 225, 70));
  p.drawRect(QRectF(5, 2.5, 22, 27));
  p.setPen(pen(kInk, 0.8));
  p.drawLine(QPointF(11, 5), QPointF(11, 27));
  p.drawLine(QPointF(19, 5), QPointF(19, 27));
  for (int y = 8; y < 28; y += 4) p.drawLine(QPointF(7, y), QPointF(25, y));
}

// A run of sights and the line through them.
void DrawAveraging(QPainter &p) {
  p.setPen(pen(kInk, 1.2));
  p.drawLine(QPointF(4, 3), QPointF(4, 28));
  p.drawLine(QPointF(4, 28), QPointF(29, 28));
  p.setPen(pen(kRed, 1.8));
  p.drawLine(QPointF(5, 24), QPointF(28, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  const QPointF dots[] = {{8, 19}, {11, 22}, {14, 15}, {17, 17}, {20, 11}, {23, 13}, {26, 7}};
  for (const QPointF &d : dots) p.drawEllipse(d, 1.6, 1.6);
  p.setBrush(Qt::NoBrush);
}

// A clock face and an arc.
void DrawArcTime(QPainter &p) {
  p.setPen(pen(kInk, 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 11, 11);
  rays(p, {16, 16}, 12, 9, 11);
  p.setPen(pen(kInk, 1.8));
  p.drawLine(QPointF(16, 16), QPointF(16, 8));
  p.drawLine(QPointF(16, 16), QPointF(21, 19));
  p.setPen(pen(kRed, 2));
  p.drawArc(QRectF(2, 2, 28, 28), 90 * 16, -120 * 16);
}

}  // namespace platform::icon
