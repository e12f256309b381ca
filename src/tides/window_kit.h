// What the three tide windows share: a text box that takes every key, the printing of a
// worksheet's statements on a window surface, the fixed grid lines and the labels of a form
// laid out in twips.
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

// A box without a key filter: every printable key is taken (up to `maxLength` characters when
// given); the change, validation and focus handlers of InputBox stay. The location and
// reference-station names, and the current window's set boxes.
class FreeTextBox : public platform::InputBox {
  Q_OBJECT

 public:
  FreeTextBox(QWidget *parent, const QString &name, platform::FieldConfig config = {});

 protected:
  // Any printable character, up to the length.
  bool takesKey(QChar c, const QString &text, int caret) const override;
  void keyPressEvent(QKeyEvent *event) override;
};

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
