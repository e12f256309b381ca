// A window's controls as data: one row a control, in the order they are built (the order they
// stack in), each with its kind, its object name, its place and size in twips, its caption, its
// tool tip, its font where it is not the window's, its stop in the tab order, the window member
// it is written to and, in a window that shows its rows by type, the types it belongs to. The
// tab chain follows from the rows' tab stops, or from a window's own ordered list where its chain
// moves with its state (the sailings). A box's tip comes from the bound its family tests unless
// the row names another. A window holds its table beside itself and
// builds it with BuildLayout; what no row can say (a word-wrapped label, a list widened to its
// items, a handler) follows in the window's own code.
//
//   const platform::Layout &Form16::layout() {
//     using platform::Kind, platform::Into;
//     static const platform::Layout table = {
//         {.kind = Kind::Box, ZEN_NAMED(Form16, txtSpeed), .left = 1380, .top = 900,
//          .width = 720, .tab = 1, .config = QuantityUpToField(4, kMaxSpeed)},
//         {.kind = Kind::Label, ZEN_NAMED(Form16, lblkn), .left = 2160, .top = 930, .text = "kn"},
//     };
//     return table;
//   }
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/input/fields.h"
#include "platform/window/build.h"

namespace platform {

// What a row builds, with the builder of build.h it calls (a row may give its control a tool tip,
// `tip`, and a font, `font`; a box has no caption):
//   Label        Label: as wide as its caption unless the row gives a width;
//   Box          Box: an input box configured by the row's `config`;
//   TextBox      a TextBox (fields.h) configured by the row's `config`;
//   TextPage     TextPage: a read-only page of text, `text`, in lines wrapped at its width;
//   ResultBox    ResultBox: a box only the window writes;
//   List         List: a drop-down list of the row's `items`;
//   Option       Option: an option button, `text` its caption;
//   Check        Check: a check box, `text` its caption;
//   Button       Button: a command button, `text` its caption;
//   PrintButton  PrintButton: the window's Print button ("cmdPrint"; no name or size needed);
//   Frame        a frame with `text` as its title (a plain frame without one);
//   Panel        Panel: a frame without a border or a title, that only holds the rows put in it;
//   Line         Line: from (left, top) to (left + width, top + height), across or down, drawn
//                with the row's `pen` (black, one pixel thick and solid unless the row says
//                otherwise: `.pen = Qt::DotLine`, `.pen = QPen(Qt::black, 2)`);
//   Shape        a rectangle's outline one pixel thick, `width` by `height` at (left, top), that
//                lets the mouse through;
//   Latitude, Longitude   LatitudeRow, LongitudeRow: a position row named by `rowNames` and
//                written to the members of `row` (both given by ZEN_ROW); its degrees, minutes and
//                list take the tab stops `tab`, `tab` + 1 and `tab` + 2; with a `shape`, the
//                position row of that shape (Position, build.h) in place of the standard one;
//                the row's `font` is that of all five controls, its boxes' tips are the shape's;
//   Custom       a control of the window's own class, made by the row's `make` from its name and
//                `text`, then named and placed as the row says (the height as given); an input box
//                of its own class takes the row's `config`:
//                  {.kind = Kind::Custom, ZEN_NAMED(Form2, cmdCW), ..., .make = MakeRotateButton}
//   Step         no control: the row's `step` runs on the window at its place in the table (what a
//                panel that several windows share does once its rows are built; give the row
//                with StepRow below); no tip or font.
enum class Kind {
  Label,
  Box,
  ResultBox,
  List,
  Option,
  Check,
  Button,
  PrintButton,
  Frame,
  Panel,
  Line,
  Shape,
  Latitude,
  Longitude,
  TextBox,
  TextPage,
  Custom,
  Step,
};

// Makes a custom row's control on `parent` from the row's name and text (UTF-8).
using Make = QWidget *(*)(QWidget *parent, const QString &name, const QString &text);
// A step row's work on the window.
using Step = std::function<void(QWidget &window)>;

// Writes a row's control to the window member it belongs to: made by Into.
using Writer = std::function<void(QWidget &window, QWidget *control)>;
// The frame of the window a row's control stands in: made by In.
using FrameOf = std::function<QWidget *(QWidget &window)>;
// Writes a position row's five controls to the window's members: made by IntoRow.
using RowWriter = std::function<void(QWidget &window, const PositionRow &row)>;

// The member `member` of a window W, for a row's `into`. The row's kind must build a T (a
// window that is opened at all finds a mismatch at once). W may also be a panel that several
// windows share and derive from: the window is then found to be one.
template <class W, class T>
Writer Into(T *W::*member) {
  return [member](QWidget &window, QWidget *control) {
    T *typed = dynamic_cast<T *>(control);
    if (!typed) qFatal("A layout row builds no %s", T::staticMetaObject.className());
    if constexpr (std::is_base_of_v<QWidget, W>)
      static_cast<W &>(window).*member = typed;
    else
      dynamic_cast<W &>(window).*member = typed;
  };
}

// The element `index` of the array `member` of a window W (a window's controls by line), for a
// row's `into`.
template <class W, class T, std::size_t N>
Writer IntoAt(std::array<T *, N> W::*member, std::size_t index) {
  return [member, index](QWidget &window, QWidget *control) {
    T *typed = dynamic_cast<T *>(control);
    if (!typed) qFatal("A layout row builds no %s", T::staticMetaObject.className());
    (static_cast<W &>(window).*member).at(index) = typed;
  };
}

// The frame `member` of a window W (a group box, or a plain frame of a custom row), for a row's
// `frame`.
template <class W, class T>
FrameOf In(T *W::*member) {
  return [member](QWidget &window) -> QWidget * { return static_cast<W &>(window).*member; };
}

// The members of a position row's five controls, left to right, for a row's `row`.
template <class W>
RowWriter IntoRow(InputBox *W::*degrees, QLabel *W::*degreeSign, InputBox *W::*minutes,
                  QLabel *W::*minuteSign, QComboBox *W::*hemisphere) {
  return [=](QWidget &window, const PositionRow &r) {
    W &w = static_cast<W &>(window);
    w.*degrees = r.degrees;
    w.*degreeSign = r.degreeSign;
    w.*minutes = r.minutes;
    w.*minuteSign = r.minuteSign;
    w.*hemisphere = r.hemisphere;
  };
}

// The types of a window that shows its rows by type (its kinds of problem), as a set of values
// of the window's own type enum, for a row's `types`: `.types = {Type::B, Type::Intercept}`. A
// row with types shows while one of them is the type shown (ShowRowsOfType below); a row without
// belongs to every type.
class Types {
 public:
  constexpr Types() = default;
  template <class... E>
  requires(sizeof...(E) > 0 && (std::is_enum_v<E> && ...)) constexpr Types(E... types)
      : bits_((Bit(static_cast<int>(types)) | ...)) {}

  constexpr bool any() const { return bits_ != 0; }
  constexpr bool has(int type) const { return (bits_ & Bit(type)) != 0; }

 private:
  static constexpr unsigned Bit(int type) { return 1u << static_cast<unsigned>(type); }
  unsigned bits_ = 0;
};

// A row's font, by the name a window gives it (fonts.h), for a control not in the font of its
// window or frame: `.font = {.family = kTahoma, .points = 12, .bold = true}`. A row without a
// family keeps the font it inherits.
struct Font {
  const char *family{};
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct Control {
  Kind kind{};
  const char *name = "";      // object name; for a position row, unused (its names are `rowNames`)
  Writer into{};              // the member the control is written to, if any (ZEN_NAMED below)
  int left = 0, top = 0;      // twips, in the window or in the row's frame
  int width = 0, height = 0;  // twips; a height of 0 is the kind's standard height (build.h)
  const char *text{};         // caption or title, as the kind says (UTF-8); none for a box
  const char *tip{};          // the control's tool tip (UTF-8); a box without one shows the
                              // tip of its family, if it has one (a clock time, a year)
  Font font{};                // the control's font, if not the one of its window or frame
  int tab{};                  // the control's stop in the tab order, counted from 1; 0 for none
  FieldConfig config{};       // a box's configuration
  QStringList items{};        // a list's items
  FrameOf frame{};            // the frame the control stands in, if not the window itself
                              // (give the rows in a frame with InFrame below)
  PositionNames rowNames{};   // a position row's object names
  RowWriter row{};            // a position row's members (give both with ZEN_ROW below)
  bool small = true;          // an option or check box in the small option style
  QPen pen{};                 // a line's colour, thickness in pixels and style
  Make make{};                // a custom row's maker
  Step step{};                // a step row's work
  Types types{};              // the types the row belongs to, if not every type
  // A position row's own shape (build.h), if not the standard one.
  std::optional<PositionSpec> shape{};
};

// A row's object name and the member of the window class W of that name, written once:
//   {.kind = Kind::Box, ZEN_NAMED(Form16, txtSpeed), .left = 1380, .top = 900, ...}
#define ZEN_NAMED(W, member) .name = #member, .into = ::platform::Into(&W::member)

// A position row's object names and the members of the window class W of those names, written
// once, left to right:
//   {.kind = Kind::Latitude, .left = 780, .top = 420, .tab = 4,
//    ZEN_ROW(Form2, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL)}
#define ZEN_ROW(W, degrees, degreeSign, minutes, minuteSign, hemisphere)               \
  .rowNames = {#degrees, #degreeSign, #minutes, #minuteSign, #hemisphere},             \
  .row = ::platform::IntoRow(&W::degrees, &W::degreeSign, &W::minutes, &W::minuteSign, \
                             &W::hemisphere)

// The object name "member(index)" of a window's control by line, kept for the run.
const char *IndexedName(const char *member, std::size_t index);

// A row's object name "member(index)" and the element `index` of the array `member` of the
// window class W, written once (a window's controls by line):
//   {.kind = Kind::Box, ZEN_NAMED_AT(Form9, txtTime, i), .left = 240, ...}
#define ZEN_NAMED_AT(W, member, index) \
  .name = ::platform::IndexedName(#member, index), .into = ::platform::IntoAt(&W::member, index)

using Layout = std::vector<Control>;

// A table joined from its parts, in order (a window whose table is written, or generated, in
// parts).
Layout Joined(std::initializer_list<Layout> parts);

// The rows `rows` standing in the frame `frame` (their places counted in the frame):
//   InFrame(In(&Form10::Frame1), {{.kind = Kind::Option, ZEN_NAMED(Form10, optArcToTime), ...}})
inline Layout InFrame(FrameOf frame, Layout rows) {
  for (Control &row : rows) row.frame = frame;
  return rows;
}

// Where a control of a panel that several windows share stands on one of them: the control's
// name, its left, top and width in twips (a label's width 0: as wide as its caption) and its stop
// in the window's tab order. A place says nothing else: the panel's row keeps its kind, caption
// and the rest.
struct Place {
  const char *name = "";
  int left = 0, top = 0;
  int width = 0;
  int tab = 0;
};
using Places = std::vector<Place>;

// The rows `rows` of a panel that several windows share, each at the place the window gives it
// in `places`:
//   Placed(PanelRows(), {{.name = "txtHsDeg", .left = 6720, .top = 225, .width = 480, .tab = 23}})
// Each row with a name takes exactly one place, and each place names a row of the panel: a row
// without a place, a place that names no row (a control the panel does not have, a name
// misspelt) and two places of one name stop the program (qFatal), naming the row or the place.
Layout Placed(Layout rows, const Places &places);

// A step row: `step` runs on the window once the rows before it are built.
inline Control StepRow(Step step) {
  Control row{.kind = Kind::Step};
  row.step = std::move(step);
  return row;
}

// Shows the rows of `table` on `window` that belong to the type `type` and hides the other rows
// that name their types; the rows of every type stay as they are.
void ShowRowsOfType(QWidget &window, const Layout &table, int type);
template <class E>
requires std::is_enum_v<E>
void ShowRowsOfType(QWidget &window, const Layout &table, E type) {
  ShowRowsOfType(window, table, static_cast<int>(type));
}

// Builds every row of `table` on `window`, in order, writes each control to its member and sets
// the tab order of the rows that have a stop (a position row's degrees, minutes and list take
// the stops `tab`, `tab` + 1 and `tab` + 2). A row's tool tip and font are set on its control
// once the builder has made it (a label or check box as wide as its caption is measured in the
// font of its window or frame). Returns the controls built, row by row (a position row gives its
// degrees box, a step none). Each control has a name of its own, or none: two rows
// of one name stop the window (qFatal), naming it.
std::vector<QWidget *> BuildLayout(QWidget &window, const Layout &table);

}  // namespace platform
