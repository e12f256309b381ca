// What the three tide windows share: the printing of a worksheet's statements on a window
// surface, the fixed grid lines and the labels of a form laid out in twips.
#pragma once

#include <QColor>
#include <QString>

#include "platform/build.h"
#include "platform/fields.h"
#include "tides/core/print_statement.h"

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class Surface;
}

namespace tides {

// Prints the statements on the surface from its current position: each piece in the surface's
// current font, bold pieces in its bold; a statement that ends its line moves to the next.
// With `lineTwips`, printed lines follow one another that many twips apart (the line pitch the
// worksheet's grid was drawn for) instead of the font's own line height.
void PrintStatements(platform::Surface &surface, const PrintBlock &block, int lineTwips = 0);

// A fixed line of the form (a line control), `width` pixels wide, between two points in twips.
QWidget *GridLine(QWidget *parent, int x1, int y1, int x2, int y2, int width = 1);

// A label at (left, top) twips, as wide as its caption.
QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top);

// The window's Print button (platform's).
using platform::PrintButton;

// The light grey of the display boxes that repeat another box.
inline QColor DisplayBoxColor() { return QColor(224, 224, 224); }

}  // namespace tides
