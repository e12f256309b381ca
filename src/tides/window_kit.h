// What the three tide windows share: the fixed grid lines and the labels of a form laid out in
// twips.
#pragma once

#include <QColor>
#include <QString>

#include "platform/build.h"
#include "platform/fields.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tides {

// A fixed line of the form (a line control), `width` pixels wide, between two points in twips.
QWidget *GridLine(QWidget *parent, int x1, int y1, int x2, int y2, int width = 1);

// A label at (left, top) twips, as wide as its caption.
QLabel *Label(QWidget *parent, const char *name, const QString &caption, int left, int top);

// The window's Print button (platform's).
using platform::PrintButton;

// The light grey of the display boxes that repeat another box.
inline QColor DisplayBoxColor() { return QColor(224, 224, 224); }

}  // namespace tides
