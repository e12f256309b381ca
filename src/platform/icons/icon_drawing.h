// What the icons of the main menu and the program are drawn with (inside platform): each icon is
// drawn in a 32 x 32 box by one routine, the routines grouped by what they show, with a few
// strokes and colours they share.
#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

namespace platform::icon {

inline const QColor kNavy(0, 0, 128);
inline const QColor kSea(40, 110, 190);
inline const QColor kSky(150, 200, 245);
inline const QColor kRed(200, 30, 30);
inline const QColor kSun(250, 200, 20);
inline const QColor kInk(30, 30, 30);

// Strokes (icon_strokes.cpp).
QPen pen(const QColor &c, double width = 1.5);  // round caps and joins
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &c, double width = 2.0);
void star(QPainter &p, QPointF c, double r, const QColor &fill);         // five points, radius r
void waves(QPainter &p, double y, const QColor &c, double width = 1.8);  // across the box at y
// n strokes (n even) around c from radius r1 out to r2, the first along the x axis.
void rays(QPainter &p, QPointF c, int n, double r1, double r2);
void roundFrame(QPainter &p, const QColor &fill);       // the box's rounded frame, filled
void letterInDisc(QPainter &p, const QString &letter);  // a white letter on a blue disc

// The sky and the almanac (icons_sky.cpp).
void DrawProgram(QPainter &p);
void DrawPlanning(QPainter &p);
void DrawReduction(QPainter &p);
void DrawNoon(QPainter &p);
void DrawSRMethod(QPainter &p);
void DrawYellow(QPainter &p);
void DrawAveraging(QPainter &p);
void DrawArcTime(QPainter &p);

// The chart, the ship and the water (icons_sea.cpp).
void DrawFavorites(QPainter &p);
void DrawSailings(QPainter &p);
void DrawLengthDeg(QPainter &p);
void DrawDistances(QPainter &p);
void DrawTwoBearings(QPainter &p);
void DrawTVMDC(QPainter &p);
void DrawCPA(QPainter &p);
void DrawCTSSOA(QPainter &p);
void DrawTides(QPainter &p);
void DrawCurrents(QPainter &p);

// The navigator's tools (icons_tools.cpp).
void DrawSelectPrinter(QPainter &p);
void DrawSixtyDST(QPainter &p);
void DrawInterpolate(QPainter &p);

}  // namespace platform::icon
