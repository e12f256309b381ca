// The character grid of a worksheet printed on the methods window, in twips, and the rules its
// forms draw at rows and columns of it (so that they stand under the figures whatever the
// height of the font's lines).
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cmath>

#include "methods/core/sheet.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/system/units.h"

namespace methods {

// A worksheet's lines start this far in from the window's left edge (two pixels), so that no
// character's ink stands on the edge; the rules placed by column move with them. Less than a
// column, so every character keeps its column.
inline constexpr int kWorksheetLeftTwips = 30;

// A column's width and a row's height.
struct Grid {
  double col, row;
  // The top of row r (1 for the worksheet's first line).
  double Top(int r) const { return kWorksheetTopTwips + (r - 1) * row; }
  // The left edge of column c (1 for the first).
  double Left(int c) const { return kWorksheetLeftTwips + (c - 1) * col; }
};
inline Grid SheetGrid(const platform::Surface &s) {
  return {s.TextWidth(QStringLiteral("0")), s.TextHeight()};
}

// A rule under row r (just below the digits' baseline) from the left edge of column c1 to the
// right edge of column c2.
inline void RuleUnder(QWidget *line, const Grid &g, int r, int c1, int c2) {
  line->setGeometry(platform::tw(g.Left(c1)), platform::tw(g.Top(r + 1) - 25),
                    platform::tw((c2 - c1 + 1) * g.col), 1);
}

// A one-pixel rule from (left, top), `width` long, all in twips, `left` counted from where the
// worksheet's lines start.
inline void RuleAtTwips(QWidget *line, int left, int top, int width) {
  line->setGeometry(platform::tw(kWorksheetLeftTwips + left), platform::tw(top),
                    platform::tw(width), 1);
}

// A vertical rule through the middle of column c from the top of row r1 to the bottom of r2.
inline void RuleDown(QWidget *line, const Grid &g, int c, int r1, int r2) {
  line->setGeometry(platform::tw(g.Left(c) + 0.5 * g.col), platform::tw(g.Top(r1)), 1,
                    platform::tw((r2 - r1 + 1) * g.row));
}

// The pixel rows between rows r and r + 1 that no character of the surface's present font can
// ink, [first, last] (first > last when there are none). A row prints from its top at a whole
// pixel, its base line an ascent below; the ink of the figures, brackets, signs and descenders is
// taken to the whole pixels on either side of a base line that falls between two.
struct FreeRows {
  int first, last;
};
inline FreeRows FreeRowsUnder(const platform::Surface &s, const Grid &g, int r) {
  const QFont font = s.CurrentFont();
  const double ascent = platform::WindowLineMetrics(font).ascent;
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(QString::fromUtf8("()\u00B0'gjpqyAH0"));
  const auto base = [&](int row) { return std::round(platform::toPixels(g.Top(row))) + ascent; };
  return {static_cast<int>(std::ceil(base(r)) + std::ceil(ink.bottom())),
          static_cast<int>(std::floor(base(r + 1)) + std::floor(ink.top())) - 1};
}

// The middle of the free rows under row r: where a one-pixel rule between rows r and r + 1
// stands clear of both.
inline int RuleBetween(const platform::Surface &s, const Grid &g, int r) {
  const FreeRows f = FreeRowsUnder(s, g, r);
  return f.first + (f.last - f.first) / 2;
}

// A frame around rows r1 to r2, its top and bottom edges between rows, its sides where `frame`
// stands.
inline void FrameRows(QWidget *frame, const platform::Surface &s, const Grid &g, int r1, int r2) {
  const int top = RuleBetween(s, g, r1 - 1), bottom = RuleBetween(s, g, r2);
  frame->setGeometry(frame->x(), top, frame->width(), bottom - top + 1);
}

}  // namespace methods
