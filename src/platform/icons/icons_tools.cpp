// Icons of the navigator's tools: the printer, the stopwatch and the calculator (see
// icon_drawing.h).
#include "platform/icons/icon_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform::icon {

// A printer with a sheet.
void DrawSelectPrinter(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(Qt::white);
  // The sheet going in is drawn first, so the body covers its lower part; the sheet coming out is
  // drawn after the body, in front of it.
  p.drawRect(QRectF(9, 3, 14, 10));
  p.setBrush(QColor(170, 170, 175));
  p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 19, 16, 10));
  p.setPen(pen(kInk, 0.8));
  // Print lines at y = 22, 24, 26 and 28.
  for (int y = 22; y < 29; y += 2) p.drawLine(QPointF(10, y), QPointF(22, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 180, 60));
  p.drawEllipse(QPointF(25.5, 15.5), 1.4, 1.4);
  p.setBrush(Qt::NoBrush);
}

// A stopwatch.
void DrawSixtyDST(QPainter &p) {
  p.setPen(pen(kInk, 1.2));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(13.5, 1.5, 5, 4));
  p.setBrush(Qt::white);
  // The face is centred low, at (16,18), to leave room for the crown on top.
  p.drawEllipse(QPointF(16, 18), 11.5, 11.5);
  // Twelve ticks, one every 30°.
  rays(p, {16, 18}, 12, 9.5, 11.5);
  p.setPen(pen(kRed, 1.8));
  p.drawLine(QPointF(16, 18), QPointF(22, 11));
  p.setBrush(kInk);
  p.drawEllipse(QPointF(16, 18), 1.4, 1.4);
  p.setBrush(Qt::NoBrush);
}

// A calculator.
void DrawInterpolate(QPainter &p) {
  p.setPen(pen(kInk, 1));
  p.setBrush(QColor(90, 100, 120));
  p.drawRoundedRect(QRectF(5, 2.5, 22, 27), 2.5, 2.5);
  p.setBrush(QColor(200, 230, 200));
  p.drawRect(QRectF(8, 5.5, 16, 6));
  p.setBrush(QColor(235, 235, 235));
  // Keys at x = 8, 13.7, 19.4 and y = 14, 18.8, 23.6: the last column ends at 23.6, inside the
  // display's right edge at 24, and the last row ends at 27.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8 + 5.7 * c, 14 + 4.8 * r, 4.2, 3.4));
  p.setBrush(Qt::NoBrush);
}

}  // namespace platform::icon
