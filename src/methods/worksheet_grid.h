// The character grid of a worksheet printed on the methods window, in twips, and the rules its
// forms draw at rows and columns of it (so that they stand under the figures whatever the
// height of the font's lines).
#pragma once

#include <QString>
#include <QWidget>

#include "methods/core/sheet.h"
#include "platform/surface.h"
#include "platform/units.h"

namespace methods {

// A column's width and a row's height.
struct Grid {
  double col, row;
  // The top of row r (1 for the worksheet's first line).
  double Top(int r) const { return kWorksheetTopTwips + (r - 1) * row; }
};
inline Grid SheetGrid(const platform::Surface &s) {
  return {s.TextWidth(QStringLiteral("0")), s.TextHeight()};
}

// A rule under row r (just below the digits' baseline) from the left edge of column c1 to the
// right edge of column c2.
inline void RuleUnder(QWidget *line, const Grid &g, int r, int c1, int c2) {
  line->setGeometry(platform::tw((c1 - 1) * g.col), platform::tw(g.Top(r + 1) - 25),
                    platform::tw((c2 - c1 + 1) * g.col), 1);
}

// A vertical rule through the middle of column c from the top of row r1 to the bottom of r2.
inline void RuleDown(QWidget *line, const Grid &g, int c, int r1, int r2) {
  line->setGeometry(platform::tw((c - 0.5) * g.col), platform::tw(g.Top(r1)), 1,
                    platform::tw((r2 - r1 + 1) * g.row));
}

}  // namespace methods
