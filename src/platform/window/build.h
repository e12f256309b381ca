// The standard controls of a window, built with an object name and a geometry in twips
// (units.h), and the design properties every window sets first. Most windows use the standard
// heights below; the builders take the height as an argument for the windows whose controls
// differ.
#pragma once

#include <QColor>
#include <QPen>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/input/fields.h"
#include "platform/page/fonts.h"

class QButtonGroup;
class QObject;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

class Form;
class Surface;

// The standard heights of the design, in twips: an input box, a label, a drop-down list and an
// option button.
inline constexpr int kBoxHeight = 285;
inline constexpr int kLabelHeight = 225;
inline constexpr int kListHeight = 300;
inline constexpr int kOptionHeight = 240;

// Where a window first appears: where the desktop puts it, or centred on the screen.
enum class Placement { Desktop, Centred };

// The design properties a window sets first: its title, its client size in twips (fixed), where
// it first appears and the window font, Tahoma 8.25; with `backColor`, the system colour of
// that number (colours.h) as its back colour.
void DesignWindow(Form &window, const QString &title, int width, int height,
                  Placement placement = Placement::Desktop, int backColor = -1);

// The surface over the whole window (named "surface", surface.h), under every control, that
// prints in `font` at `points`: the window font, unless the window prints in another (its
// worksheets in Courier New, or the default print font of a window that sets none, MS Sans
// Serif 8).
Surface *WindowSurface(QWidget *window, const char *font = kTahoma, double points = 8.25);

// A label at (left, top), as wide as its caption (at least 4 pixels) and `height` high.
QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
              int height = kLabelHeight);

// A drop-down list filled with `items` (no selection yet, controls.h).
QComboBox *List(QWidget *parent, const QString &name, const QStringList &items, int left, int top,
                int width, int height = kListHeight);

// Widens a list, to the right, so that its field shows every item whole in the font it has: a
// font a little wider than the design's would otherwise cut the longest items. A list that would
// then come nearer than two pixels to the right edge of its parent moves left by as much. Call it
// once the parent has its size and font.
void WidenToItems(QComboBox *list);

// An input box configured by `config`, with its tool tip when `tip` is given.
InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, int height, const char *tip = nullptr);
// The same of the standard height.
InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, const char *tip = nullptr);

// An option button, in the small option style (option_style.h) unless `small` is false (the
// windows whose options keep the desktop's own indicator). It answers a click anywhere in its
// rectangle, and its set (its group, or the options of its frame) is one stop of the Tab key: the
// selected option, or the first while none is.
QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height = kOptionHeight, bool small = true);

// The option buttons as one group of `owner`: exactly one of them is chosen at a time, whatever
// their parents.
QButtonGroup *Group(QObject *owner, std::initializer_list<QRadioButton *> options);

// The option buttons of `window` built by Option refuse the mouse while a box of the window
// keeps the focus with a value that may not be left (fields.h), as command buttons do: a click
// changes nothing then. For windows whose options do not set the ranges of their boxes.
void RefuseOptionsWhileBlocked(QWidget *window);

// A check box in the small option style unless `small` is false, at least as wide as its caption
// (a check box without a caption keeps its width). It answers a click anywhere in its rectangle.
QCheckBox *Check(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                 int width, int height = kOptionHeight, bool small = true);

// A command button.
QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height);

// A box that only the window writes (a result, a table's column): read-only, out of the tab
// order, with NormalBackColor.
QLineEdit *ResultBox(QWidget *parent, const QString &name, int left, int top, int width,
                     int height = kBoxHeight);

// A figure the window writes that the student may still select and copy: read-only, no stop of
// the tab chain but taking the focus at a click, in the desktop's own colours (where a ResultBox
// takes no focus at all and is white).
QLineEdit *ReadOnlyBox(QWidget *parent, const QString &name, int left, int top, int width,
                       int height = kBoxHeight);

// A window's Print button, "cmdPrint": a 310-twip square picture button with the printer icon
// and the tip "Print window".
QPushButton *PrintButton(QWidget *parent, int left, int top);

// A line drawn on the window, from (x1, y1) to (x2, y2) in twips, across or down, with `pen`: a
// rectangle as many pixels thick as the pen is wide (centred on the line) that lets the mouse
// through. A solid pen fills it with its colour; a dotted or dashed one is drawn through its
// middle, along or down as the rectangle is longer when it is painted (a worksheet's rule is
// placed again after it is built). A line drawn past its parent's edge ends at the edge.
QFrame *Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2,
             const QPen &pen = QPen());

// A frame without a border or a title (a panel the window's code shows, hides or disables with
// the controls in it).
QFrame *Panel(QWidget *parent, const QString &name, int left, int top, int width, int height);

// A page of text that only the window writes (help, credits): read-only, in lines wrapped at the
// page's width, scrolled down when it is longer than the page.
QPlainTextEdit *TextPage(QWidget *parent, const QString &name, const QString &text, int left,
                         int top, int width, int height);

// The controls of a position row, left to right: degrees box, "°", minutes box, "'" and the
// hemisphere list.
struct PositionRow {
  InputBox *degrees;
  QLabel *degreeSign;
  InputBox *minutes;
  QLabel *minuteSign;
  QComboBox *hemisphere;

  // The controls in the order above, for std::tie into a window's own members.
  std::tuple<InputBox *, QLabel *, InputBox *, QLabel *, QComboBox *> controls() const {
    return {degrees, degreeSign, minutes, minuteSign, hemisphere};
  }
};

// The object names of a position row's controls, in the order of PositionRow.
struct PositionNames {
  const char *degrees, *degreeSign, *minutes, *minuteSign, *hemisphere;
};

// What a position row holds and how large it is (twips): by default a standard row's minutes,
// widths, heights and gaps, so that a row names only where it differs.
// A box's tip is the range its family states, unless the row names another.
struct PositionSpec {
  FieldConfig degrees;
  const char *degreesTip = nullptr;
  FieldConfig minutes = MinutesField();
  const char *minutesTip = nullptr;
  QStringList hemispheres;
  int degreesWidth = 360, minutesWidth = 480, listWidth = 615;
  int boxHeight = kBoxHeight, labelHeight = kLabelHeight, listHeight = kListHeight;
  // From a box's right edge to its sign, from the degrees box to the minutes box, and from the
  // minutes box to the list.
  int signGap = 15, boxGap = 120, listGap = 120;
  // The signs' widths (0: as wide as the sign), and the signs' and the list's tops counted from
  // the row's top.
  int degreeSignWidth = 0, minuteSignWidth = 0, signTop = 0, listTop = 0;
};

// A position row on one line at `top`, its degrees box at `left`: each sign `signGap` twips after
// its box, the minutes box `boxGap` twips after the degrees box and the list `listGap` twips after
// the minutes box. The degrees lock nothing (the window says what they lock).
PositionRow Position(QWidget *parent, const PositionNames &names, PositionSpec spec, int left,
                     int top);

// The standard rows of a position, of the standard heights: a latitude (whole degrees 0 to 90
// in a 360-twip box, "N "/"S ") and a longitude (0 to 180 in a 480-twip box, "W "/"E "), each
// with minutes to 59.9 in a 480-twip box and a 615-twip list. Named as most windows name them
// unless `names` are given. The degrees box locks the minutes at its maximum (fields.h).
inline constexpr PositionNames kLatitudeNames{"txtLDeg", "lblLDeg", "txtLMin", "lblLMin", "cboL"};
inline constexpr PositionNames kLongitudeNames{"txtLoDeg", "lblLoDeg", "txtLoMin", "lblLoMin",
                                               "cboLo"};
PositionRow LatitudeRow(QWidget *parent, int left, int top,
                        const PositionNames &names = kLatitudeNames);
PositionRow LongitudeRow(QWidget *parent, int left, int top,
                         const PositionNames &names = kLongitudeNames);

// The tab order of a window's controls: each one after the one before it in `order`.
void TabOrder(std::initializer_list<QWidget *> order);
void TabOrder(const std::vector<QWidget *> &order);

// The items of the date lists: the days "1 " to "31" (one digit padded with a blank) and the
// months "Jan" to "Dec".
QStringList DayListItems();
QStringList MonthListItems();

}  // namespace platform
