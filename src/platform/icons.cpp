/*
 * Draws the icons of the main menu's buttons and the program's icon with QPainter, each as a
 * routine in a 32 x 32 box. A table built once maps a button's name to its drawing routine.
 * MenuIcon looks the name up, has render turn the drawing into pixmaps at five sizes held by one
 * QIcon, and caches the result, so each name is drawn at most once. ProgramIcon renders its own
 * drawing once into a static icon. The small helpers below give the routines the same pens,
 * arrows, stars, waves and frames.
 */
#include "platform/icons.h"

#include "numtext/angles.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <functional>

namespace platform {
namespace {

// Every icon is drawn in a 32 x 32 box and rendered at the sizes the buttons ask for.
using Drawing = std::function<void(QPainter &)>;

// Colours the drawings share; the coordinates they are used at are always in the 32 x 32 box,
// whatever size is rendered.
const QColor kNavy(0, 0, 128);
const QColor kSea(40, 110, 190);
const QColor kSky(150, 200, 245);
const QColor kRed(200, 30, 30);
const QColor kSun(250, 200, 20);
const QColor kInk(30, 30, 30);

// Round caps and joins, so the ends and corners of the short, thin strokes are rounded rather than
// square.
QPen pen(const QColor &c, double width = 1.5) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, double width = 2.0) {
  p.setPen(pen(c, width));
  p.drawLine(from, to);
  // The head's two back corners lie h back from the tip, at 0.45 radian (about 26 degrees) either
  // side of the line's direction a; with width 2, h is 6.5 box units.
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double h = 4.5 + width;
  QPolygonF head;
  head << to << to - QPointF(h * std::cos(a - 0.45), h * std::sin(a - 0.45))
       << to - QPointF(h * std::cos(a + 0.45), h * std::sin(a + 0.45));
  // The head is filled in the line's colour with a thin outline; the brush is cleared afterwards
  // so the shapes drawn next by the caller are not filled.
  p.setBrush(c);
  p.setPen(pen(c, 1));
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

// Ten corners alternating between the outer radius r and the inner radius 0.42 r, 36 degrees
// apart, the first straight up (-pi/2, since y grows downwards), which gives a five-pointed star.
void star(QPainter &p, QPointF c, double r, const QColor &fill) {
  QPolygonF s;
  for (int i = 0; i < 10; ++i) {
    const double a = -numtext::kPi / 2 + i * numtext::kPi / 5;
    const double rr = (i % 2 == 0) ? r : r * 0.42;
    s << c + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  // The outline is the fill darkened (darker(140) divides its brightness by 1.4).
  p.setPen(pen(fill.darker(140), 0.8));
  p.setBrush(fill);
  p.drawPolygon(s);
  p.setBrush(Qt::NoBrush);
}

// Four cubic segments of 7 units, starting at x = 2, 9, 16 and 23, so the line runs from x = 2 to
// x = 30; each segment's control points 2.5 above and below y make one swing up and down.
void waves(QPainter &p, double y, const QColor &c, double width = 1.8) {
  QPainterPath w;
  w.moveTo(2, y);
  for (int x = 2; x < 30; x += 7) {
    w.cubicTo(x + 1.75, y - 2.5, x + 5.25, y + 2.5, x + 7, y);
  }
  p.setPen(pen(c, width));
  p.drawPath(w);
}

// n strokes (n even) around c from radius r1 out to r2, the first along the x axis.
void rays(QPainter &p, QPointF c, int n, double r1, double r2) {
  // The step is pi / (n / 2) with integer division, which is the full turn divided by n for even
  // n: 8 rays come 45 degrees apart, 12 rays 30 degrees apart.
  for (int i = 0; i < n; ++i) {
    const double a = i * numtext::kPi / (n / 2);
    p.drawLine(QPointF(c.x() + r1 * std::cos(a), c.y() + r1 * std::sin(a)),
               QPointF(c.x() + r2 * std::cos(a), c.y() + r2 * std::sin(a)));
  }
}

// A 27 x 27 square from 2.5 leaves a margin of 2.5 on each side of the box; the brush is cleared
// afterwards for the caller's strokes.
void roundFrame(QPainter &p, const QColor &fill) {
  p.setPen(pen(kInk, 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 3, 3);
  p.setBrush(Qt::NoBrush);
}

// The letter's 21-pixel size is in box units, so it scales with the painter along with the disc.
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

// Built on the first call and kept for the program's life; the keys are the names MenuIcon is
// asked for, and every routine assumes the painter is already scaled to the 32 x 32 box.
const QHash<QString, Drawing> &drawings() {
  static const QHash<QString, Drawing> d = {
      {QStringLiteral("cmdHelp"), [](QPainter &p) { letterInDisc(p, QStringLiteral("?")); }},
      {QStringLiteral("cmdAbout"), [](QPainter &p) { letterInDisc(p, QStringLiteral("i")); }},
      {QStringLiteral("cmdFavorites"),
       [](QPainter &p) {  // a pin on a chart
         roundFrame(p, QColor(235, 245, 225));
         waves(p, 24, kSea, 1.2);
         QPainterPath pin;
         // The pin's outline: from its tip at (16, 27) up the left side, over the top half of the
         // circle centred at (16, 12) (from 180 degrees, a negative sweep runs over the top), then
         // down the right side back to the tip.
         pin.moveTo(16, 27);
         pin.cubicTo(12, 20, 8, 16, 8, 12);
         pin.arcTo(QRectF(8, 4, 16, 16), 180, -180);
         pin.cubicTo(24, 16, 20, 20, 16, 27);
         p.setPen(pen(kRed.darker(150), 1));
         p.setBrush(kRed);
         p.drawPath(pin);
         p.setBrush(Qt::white);
         // The white hole at the pin's head, at the centre of that arc.
         p.drawEllipse(QPointF(16, 12), 3, 3);
       }},
      {QStringLiteral("cmdPlanning"),
       [](QPainter &p) {  // a night sky with stars and the Moon over the horizon
         roundFrame(p, QColor(20, 30, 90));
         star(p, {9, 9}, 4, kSun);
         star(p, {22, 7}, 3, Qt::white);
         star(p, {16, 15}, 2.5, Qt::white);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(240, 240, 200));
         // The crescent is the disc with an overlapping disc, shifted up and to the right, cut
         // away.
         QPainterPath moon;
         moon.addEllipse(QPointF(24, 17), 4, 4);
         QPainterPath bite;
         bite.addEllipse(QPointF(26, 15.5), 3.5, 3.5);
         p.drawPath(moon.subtracted(bite));
         // The ground is drawn last, so it lies over anything drawn below y = 22.
         p.setBrush(QColor(40, 90, 60));
         p.drawRect(QRectF(3, 22, 26, 7));
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdReduction"),
       [](QPainter &p) {  // three lines of position and the fix among them
         roundFrame(p, Qt::white);
         p.setPen(pen(QColor(200, 210, 230), 0.8));
         // Grid lines at 8, 14, 20 and 26 in both directions.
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
       }},
      {QStringLiteral("cmdNoon"),
       [](QPainter &p) {  // the Sun on the meridian
         roundFrame(p, kSky);
         p.setPen(QPen(kNavy, 1, Qt::DashLine));
         p.drawLine(QPointF(16, 3), QPointF(16, 22));
         p.setPen(pen(QColor(230, 140, 0), 1.3));
         // Eight rays from radius 7 to 9.5, just outside the Sun's disc of radius 5, drawn before
         // the disc so the disc covers their inner ends.
         rays(p, {16, 11}, 8, 7, 9.5);
         p.setBrush(kSun);
         p.drawEllipse(QPointF(16, 11), 5, 5);
         p.setPen(Qt::NoPen);
         p.setBrush(kSea);
         p.drawRect(QRectF(3, 22, 26, 7));
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdSelectPrinter"),
       [](QPainter &p) {  // a printer with a sheet
         p.setPen(pen(kInk, 1));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(9, 3, 14, 10));
         p.setBrush(QColor(170, 170, 175));
         p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(8, 19, 16, 10));
         p.setPen(pen(kInk, 0.8));
         for (int y = 22; y < 29; y += 2) p.drawLine(QPointF(10, y), QPointF(22, y));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 180, 60));
         p.drawEllipse(QPointF(25.5, 15.5), 1.4, 1.4);
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("SRMethod"),
       [](QPainter &p) {  // an open book of tables
         p.setPen(pen(kInk, 1));
         p.setBrush(QColor(250, 250, 240));
         QPolygonF left, right;
         left << QPointF(16, 8) << QPointF(3, 5) << QPointF(3, 26) << QPointF(16, 29);
         right << QPointF(16, 8) << QPointF(29, 5) << QPointF(29, 26) << QPointF(16, 29);
         p.drawPolygon(left);
         p.drawPolygon(right);
         p.setPen(pen(QColor(90, 90, 90), 0.8));
         // Five ruled lines on each page at y = 10, 13.5, 17, 20.5 and 24, each sloping 2 units
         // down towards the spine.
         for (int i = 0; i < 5; ++i) {
           const double y = 10 + 3.5 * i;
           p.drawLine(QPointF(5, y - 2), QPointF(14, y));
           p.drawLine(QPointF(18, y), QPointF(27, y - 2));
         }
         p.setPen(pen(kRed, 2));
         p.drawLine(QPointF(20, 13), QPointF(26, 23));
         p.drawLine(QPointF(26, 13), QPointF(20, 23));
       }},
      {QStringLiteral("cmdYellow"),
       [](QPainter &p) {  // a yellow page of the almanac's table
         p.setPen(pen(kInk, 1));
         p.setBrush(QColor(255, 225, 70));
         p.drawRect(QRectF(5, 2.5, 22, 27));
         p.setPen(pen(kInk, 0.8));
         p.drawLine(QPointF(11, 5), QPointF(11, 27));
         p.drawLine(QPointF(19, 5), QPointF(19, 27));
         // Table rows at y = 8, 12, 16, 20 and 24, between two column rules.
         for (int y = 8; y < 28; y += 4) p.drawLine(QPointF(7, y), QPointF(25, y));
       }},
      {QStringLiteral("cmdCTSSOA"),
       [](QPainter &p) {  // wind over the current
         p.setPen(pen(QColor(120, 120, 120), 1.5));
         p.drawLine(QPointF(4, 6), QPointF(14, 6));
         p.drawLine(QPointF(4, 10), QPointF(18, 10));
         waves(p, 20, kSea);
         waves(p, 26, kSea);
         arrow(p, {5, 15}, {27, 9}, kRed, 2);
       }},
      {QStringLiteral("cmdAveraging"),
       [](QPainter &p) {  // a run of sights and the line through them
         p.setPen(pen(kInk, 1.2));
         p.drawLine(QPointF(4, 3), QPointF(4, 28));
         p.drawLine(QPointF(4, 28), QPointF(29, 28));
         p.setPen(pen(kRed, 1.8));
         p.drawLine(QPointF(5, 24), QPointF(28, 6));
         p.setPen(Qt::NoPen);
         p.setBrush(kNavy);
         const QPointF dots[] = {{8, 19},  {11, 22}, {14, 15}, {17, 17},
                                 {20, 11}, {23, 13}, {26, 7}};
         for (const QPointF &d : dots) p.drawEllipse(d, 1.6, 1.6);
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdCPA"),
       [](QPainter &p) {  // a manoeuvring board with a relative motion vector
         p.setPen(pen(kInk, 1));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         p.setPen(pen(QColor(150, 150, 150), 0.7));
         p.drawEllipse(QPointF(16, 16), 9, 9);
         p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
         // Six lines through the centre 30 degrees apart give the board's twelve spokes.
         for (int i = 0; i < 6; ++i) {
           const double a = i * numtext::kPi / 6;
           p.drawLine(QPointF(16 - 13 * std::cos(a), 16 - 13 * std::sin(a)),
                      QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a)));
         }
         arrow(p, {7, 8}, {24, 20}, kRed, 1.8);
       }},
      {QStringLiteral("cmdArcTime"),
       [](QPainter &p) {  // a clock face and an arc
         p.setPen(pen(kInk, 1.2));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 16), 11, 11);
         // Twelve hour marks, each 2 units long, inside the face's rim.
         rays(p, {16, 16}, 12, 9, 11);
         p.setPen(pen(kInk, 1.8));
         p.drawLine(QPointF(16, 16), QPointF(16, 8));
         p.drawLine(QPointF(16, 16), QPointF(21, 19));
         p.setPen(pen(kRed, 2));
         // Arc angles are in sixteenths of a degree: it starts at the top (90 degrees) and sweeps
         // 120 degrees clockwise, ending at the four o'clock position.
         p.drawArc(QRectF(2, 2, 28, 28), 90 * 16, -120 * 16);
       }},
      {QStringLiteral("cmdSailings"),
       [](QPainter &p) {  // the globe and a great-circle route
         p.setPen(pen(kNavy, 1));
         p.setBrush(QColor(200, 225, 250));
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         p.setBrush(Qt::NoBrush);
         p.setPen(pen(kNavy, 0.7));
         // A meridian ellipse, the central meridian and the equator; the two arcs below are
         // parallels, the first the lower part of an ellipse centred at y = 9, the second the
         // upper part of one centred at y = 23.
         p.drawEllipse(QPointF(16, 16), 6, 13.5);
         p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
         p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
         p.drawArc(QRectF(4, 2, 24, 14), 200 * 16, 140 * 16);
         p.drawArc(QRectF(4, 16, 24, 14), 20 * 16, 140 * 16);
         QPainterPath route;
         route.moveTo(6, 22);
         route.quadTo(14, 4, 26, 12);
         p.setPen(pen(kRed, 2));
         p.drawPath(route);
         p.setBrush(kRed);
         p.drawEllipse(QPointF(6, 22), 1.5, 1.5);
         p.drawEllipse(QPointF(26, 12), 1.5, 1.5);
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdLengthDeg"),
       [](QPainter &p) {  // one degree of a meridian: the arc between two radii
         // A circle centred in the lower left corner with radius 24, of which only the quarter up
         // to the top left is drawn.
         const QPointF c(4, 28);
         const double r = 24;
         const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
         p.setPen(pen(kNavy, 1.5));
         p.drawArc(circle, 0, 90 * 16);
         p.setPen(pen(kInk, 1));
         for (double deg : {30.0, 55.0}) {
           const double a = qDegreesToRadians(deg);
           // The y offset is negated because screen y grows downwards, so the radii at 30 and 55
           // degrees rise to the upper right.
           p.drawLine(c, c + QPointF(r * std::cos(a), -r * std::sin(a)));
         }
         p.setPen(pen(kRed, 2.6));
         // The red arc covers exactly the 25 degrees between the two radii.
         p.drawArc(circle, 30 * 16, 25 * 16);
         QFont f(QStringLiteral("DejaVu Sans"));
         f.setPixelSize(9);
         f.setBold(true);
         p.setFont(f);
         p.setPen(kRed);
         p.drawText(QRectF(3, 9, 11, 10), Qt::AlignCenter, QStringLiteral("1°"));
       }},
      {QStringLiteral("cmd60DST"),
       [](QPainter &p) {  // a stopwatch
         p.setPen(pen(kInk, 1.2));
         p.setBrush(QColor(200, 200, 205));
         p.drawRect(QRectF(13.5, 1.5, 5, 4));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 18), 11.5, 11.5);
         // Twelve marks inside the rim, the stopwatch's crown drawn first above the face.
         rays(p, {16, 18}, 12, 9.5, 11.5);
         p.setPen(pen(kRed, 1.8));
         p.drawLine(QPointF(16, 18), QPointF(22, 11));
         p.setBrush(kInk);
         p.drawEllipse(QPointF(16, 18), 1.4, 1.4);
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdTVMDC"),
       [](QPainter &p) {  // a compass rose
         p.setPen(pen(kInk, 1));
         p.setBrush(Qt::white);
         p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
         // The east-west diamond is drawn first so the north-south one lies over it; the north
         // half is then painted again in red.
         QPolygonF ns, ew;
         ns << QPointF(16, 4) << QPointF(18.5, 16) << QPointF(16, 28) << QPointF(13.5, 16);
         ew << QPointF(4, 16) << QPointF(16, 13.5) << QPointF(28, 16) << QPointF(16, 18.5);
         p.setBrush(QColor(80, 80, 80));
         p.drawPolygon(ew);
         p.setBrush(QColor(120, 120, 120));
         p.drawPolygon(ns);
         QPolygonF north;
         north << QPointF(16, 4) << QPointF(18.5, 16) << QPointF(13.5, 16);
         p.setBrush(kRed);
         p.drawPolygon(north);
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdDistances"),
       [](QPainter &p) {  // a lighthouse and the line of sight to it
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
         // The dashed line of sight runs from the observer's dot to the top of the tower.
         p.drawLine(QPointF(4, 15), QPointF(23, 7));
         p.setBrush(kNavy);
         p.setPen(Qt::NoPen);
         p.drawEllipse(QPointF(4, 15), 2.2, 2.2);
         p.setBrush(Qt::NoBrush);
         arrow(p, {5, 21}, {21, 21}, kRed, 1.3);
       }},
      {QStringLiteral("cmdTwoBearings"),
       [](QPainter &p) {  // bearings of a mark from two places on the track
         p.setPen(pen(kNavy, 1.5));
         p.drawLine(QPointF(3, 27), QPointF(29, 27));
         p.setPen(QPen(kRed, 1.3, Qt::DashLine));
         // The two dashed bearings run from the two places on the track and meet at (20, 7), the
         // foot of the mark above them.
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
       }},
      {QStringLiteral("cmdInterpolate"),
       [](QPainter &p) {  // a calculator
         p.setPen(pen(kInk, 1));
         p.setBrush(QColor(90, 100, 120));
         p.drawRoundedRect(QRectF(5, 2.5, 22, 27), 2.5, 2.5);
         p.setBrush(QColor(200, 230, 200));
         p.drawRect(QRectF(8, 5.5, 16, 6));
         p.setBrush(QColor(235, 235, 235));
         // Three rows of three keys, columns 5.7 apart and rows 4.8 apart, below the display.
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8 + 5.7 * c, 14 + 4.8 * r, 4.2, 3.4));
         p.setBrush(Qt::NoBrush);
       }},
      {QStringLiteral("cmdTides"),
       [](QPainter &p) {  // a tide pole and the water rising on it
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(120, 180, 230));
         p.drawRect(QRectF(2, 17, 28, 13));
         p.setPen(pen(kInk, 1));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(6, 2.5, 5, 27));
         // Marks every 3 units from y = 5 to y = 26 on the pole.
         for (int y = 5; y < 29; y += 3) p.drawLine(QPointF(6, y), QPointF(9, y));
         waves(p, 17, kNavy, 1.4);
         arrow(p, {22, 27}, {22, 5}, kRed, 1.8);
       }},
      {QStringLiteral("cmdCurrents"),
       [](QPainter &p) {  // the stream setting across
         waves(p, 27, kSea, 1.4);
         arrow(p, {3, 8}, {27, 8}, kSea, 2);
         // The middle arrow is the longest and the darkest of the three.
         arrow(p, {3, 15}, {29, 15}, kNavy, 2);
         arrow(p, {3, 22}, {25, 22}, kSea, 2);
       }},
  };
  return d;
}

// Each size gets its own transparent pixmap and a painter scaled by size / 32, so the box fills it
// exactly: at 48 the scale is 1.5 and the box's (16, 16) lands at (24, 24). QIcon then picks the
// pixmap nearest to the size it is asked for.
QIcon render(const Drawing &draw) {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    // The painter is ended before the pixmap is handed to the icon, so the drawing on it is
    // complete.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace

// Names without a drawing get a null QIcon, which is cached too, so their lookup in the table is
// not repeated.
QIcon MenuIcon(const QString &buttonName) {
  static QHash<QString, QIcon> cache;
  auto it = cache.find(buttonName);
  if (it != cache.end()) return *it;
  const auto d = drawings().find(buttonName);
  QIcon icon = d == drawings().end() ? QIcon() : render(*d);
  cache.insert(buttonName, icon);
  return icon;
}

// Rendered on the first call only and returned from then on.
QIcon ProgramIcon() {
  static const QIcon icon = render([](QPainter &p) {
    p.setPen(pen(kNavy.darker(130), 1));
    p.setBrush(QColor(10, 25, 90));
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    // The star and the arc of the sextant's altitude down to the horizon.
    star(p, {16, 10}, 6, kSun);
    // A dashed, partly transparent white line (alpha 200) from the disc's centre down to the
    // horizon at y = 24.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::DashLine));
    p.drawLine(QPointF(16, 16), QPointF(16, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    // The sea is the part of the disc below y = 24, found by intersecting the disc with a band
    // across the box.
    QPainterPath sea;
    sea.addEllipse(QPointF(16, 16), 14.5, 14.5);
    QPainterPath lower;
    lower.addRect(QRectF(0, 24, 32, 8));
    p.drawPath(sea.intersected(lower));
    p.setBrush(Qt::NoBrush);
  });
  return icon;
}

}  // namespace platform
