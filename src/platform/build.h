// The standard controls of a window, built with an object name and a geometry in twips
// (units.h). Heights are the window's own (labels, lists and boxes differ between windows), so
// each builder takes them as an argument.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

// A label at (left, top), as wide as its caption (at least 4 pixels) and `height` high.
QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
              int height);

// A drop-down list filled with `items` (no selection yet, controls.h).
QComboBox *List(QWidget *parent, const QString &name, const QStringList &items, int left, int top,
                int width, int height);

// Widens a list, to the right, so that its field shows every item whole in the font it has: a
// font a little wider than the design's would otherwise cut the longest items. A list that would
// then pass the right edge of its parent moves left by as much. Call it once the parent has its
// size and font.
void WidenToItems(QComboBox *list);

// An input box configured by `config`, with its tool tip when `tip` is given.
InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, int height, const char *tip = nullptr);

// An option button, in the small option style (option_style.h) unless `small` is false (the
// windows whose options keep the desktop's own indicator).
QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height, bool small = true);

// The option buttons of `window` built by Option refuse the mouse while a box of the window
// keeps the focus with a value that may not be left (fields.h), as command buttons do: a click
// changes nothing then. For windows whose options do not set the ranges of their boxes.
void RefuseOptionsWhileBlocked(QWidget *window);

// A check box in the small option style, at least as wide as its caption.
QCheckBox *Check(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                 int width, int height);

// A command button.
QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height);

// The controls of a position row, left to right: degrees box, "°", minutes box, "'" and the
// hemisphere list.
struct PositionRow {
  InputBox *degrees;
  QLabel *degreeSign;
  InputBox *minutes;
  QLabel *minuteSign;
  QComboBox *hemisphere;
};

// The object names of a position row's controls, in the order of PositionRow.
struct PositionNames {
  const char *degrees, *degreeSign, *minutes, *minuteSign, *hemisphere;
};

// What a position row holds and how large it is (twips). The heights are the window's own.
struct PositionSpec {
  FieldConfig degrees;
  const char *degreesTip;
  FieldConfig minutes;
  const char *minutesTip;
  QStringList hemispheres;
  int degreesWidth, minutesWidth, listWidth;
  int boxHeight, labelHeight, listHeight;
};

// A position row on one line at `top`, its degrees box at `left`: each sign 15 twips after its
// box, and the minutes box and the list 120 twips after the box before them.
PositionRow Position(QWidget *parent, const PositionNames &names, PositionSpec spec, int left,
                     int top);

// The items of the date lists: the days "1 " to "31" (one digit padded with a blank) and the
// months "Jan" to "Dec".
QStringList DayListItems();
QStringList MonthListItems();

}  // namespace platform
