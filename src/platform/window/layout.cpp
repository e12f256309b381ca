// The rows of a window's layout built by the builders of build.h.
#include "platform/window/layout.h"

#include <QGroupBox>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/page/fonts.h"
#include "platform/system/units.h"

namespace platform {

namespace {

int Or(int height, int standard) { return height > 0 ? height : standard; }

QFont FontOf(const Font &f) {
  return WindowFont(QString::fromLatin1(f.family), f.points, f.bold, f.italic, f.underline);
}

// A label row: the label, widened to the row's width when it gives one.
QLabel *SizedLabel(QWidget *parent, const Control &c, const QString &caption) {
  QLabel *l =
      Label(parent, QString::fromUtf8(c.name), caption, c.left, c.top, Or(c.height, kLabelHeight));
  if (c.width > 0) l->resize(tw(c.width), l->height());
  return l;
}

// A text box row, configured by the row.
TextBox *PlacedTextBox(QWidget *parent, const Control &c) {
  auto *b = new TextBox(parent, QString::fromUtf8(c.name), c.config);
  b->setGeometry(tw(c.left), tw(c.top), tw(c.width), tw(Or(c.height, kBoxHeight)));
  return b;
}

// A frame row: a group box with its caption.
QGroupBox *PlacedFrame(QWidget *parent, const Control &c, const QString &caption) {
  auto *f = new QGroupBox(caption, parent);
  f->setObjectName(QString::fromUtf8(c.name));
  f->setGeometry(tw(c.left), tw(c.top), tw(c.width), tw(c.height));
  return f;
}

// A shape row: a box outline that lets the mouse through to what lies under it.
QFrame *PlacedShape(QWidget *parent, const Control &c) {
  auto *f = new QFrame(parent);
  f->setObjectName(QString::fromUtf8(c.name));
  f->setFrameShape(QFrame::Box);
  f->setGeometry(tw(c.left), tw(c.top), tw(c.width), tw(c.height));
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  return f;
}

// One row that is not a position row, built on `parent` (its tool tip and font are set by
// BuildLayout).
QWidget *BuildOne(QWidget *parent, const Control &c) {
  const QString objectName = QString::fromUtf8(c.name);
  const QString caption = c.text ? QString::fromUtf8(c.text) : QString();
  const int left = c.left, top = c.top, width = c.width, height = c.height;
  switch (c.kind) {
    case Kind::Label: return SizedLabel(parent, c, caption);
    case Kind::Box:
      return Box(parent, objectName, c.config, left, top, width, Or(height, kBoxHeight));
    case Kind::TextBox: return PlacedTextBox(parent, c);
    case Kind::ResultBox:
      return ResultBox(parent, objectName, left, top, width, Or(height, kBoxHeight));
    case Kind::List:
      return List(parent, objectName, c.items, left, top, width, Or(height, kListHeight));
    case Kind::Option:
      return Option(parent, objectName, caption, left, top, width, Or(height, kOptionHeight),
                    c.small);
    case Kind::Check:
      return Check(parent, objectName, caption, left, top, width, Or(height, kOptionHeight),
                   c.small);
    case Kind::Button: return Button(parent, objectName, caption, left, top, width, height);
    case Kind::PrintButton: return PrintButton(parent, left, top);
    case Kind::Frame: return PlacedFrame(parent, c, caption);
    case Kind::Panel: return Panel(parent, objectName, left, top, width, height);
    case Kind::TextPage: return TextPage(parent, objectName, caption, left, top, width, height);
    case Kind::Line: return Line(parent, objectName, left, top, left + width, top + height, c.pen);
    case Kind::Shape: return PlacedShape(parent, c);
    case Kind::Latitude:
    case Kind::Longitude:
    case Kind::Custom:
    case Kind::Step: break;  // built by BuildLayout itself
  }
  return nullptr;
}

// A custom row, made by its maker, named and placed.
QWidget *BuildCustom(QWidget *parent, const Control &c) {
  const QString name = QString::fromUtf8(c.name);
  QWidget *control = c.make(parent, name, QString::fromUtf8(c.text));
  // A box of the window's own class is configured by the row, as a Box row is.
  if (auto *box = qobject_cast<InputBox *>(control)) box->config() = c.config;
  control->setObjectName(name);
  control->setGeometry(tw(c.left), tw(c.top), tw(c.width), tw(c.height));
  return control;
}

}  // namespace

const char *IndexedName(const char *member, std::size_t index) {
  static std::deque<std::string> names;
  return names.emplace_back(std::string(member) + "(" + std::to_string(index) + ")").c_str();
}

Layout Joined(std::initializer_list<Layout> parts) {
  Layout table;
  for (const Layout &part : parts) table.insert(table.end(), part.begin(), part.end());
  return table;
}

void ShowRowsOfType(QWidget &window, const Layout &table, int type) {
  const auto show = [&window](const char *name, bool on) {
    if (!name || !*name) return;
    if (auto *control = window.findChild<QWidget *>(QString::fromUtf8(name)))
      control->setVisible(on);
  };
  for (const Control &c : table) {
    if (!c.types.any()) continue;
    const bool on = c.types.has(type);
    if (c.kind == Kind::Latitude || c.kind == Kind::Longitude) {
      const PositionNames &n = c.rowNames;
      for (const char *name : {n.degrees, n.degreeSign, n.minutes, n.minuteSign, n.hemisphere})
        show(name, on);
    } else {
      show(c.name, on);
    }
  }
}

Layout Placed(Layout rows, const Places &places) {
  const auto named = [](const char *name) {
    return [name](const auto &r) { return r.name && std::strcmp(r.name, name) == 0; };
  };
  for (const Place &p : places) {
    if (std::none_of(rows.begin(), rows.end(), named(p.name)))
      qFatal("The place %s names no row of the panel", p.name);
    if (std::count_if(places.begin(), places.end(), named(p.name)) > 1)
      qFatal("Two places for the row %s", p.name);
  }
  for (Control &row : rows) {
    if (!row.name || !*row.name) continue;
    const auto place = std::find_if(places.begin(), places.end(), named(row.name));
    if (place == places.end()) qFatal("No place for the row %s", row.name);
    row.left = place->left;
    row.top = place->top;
    row.width = place->width;
    row.tab = place->tab;
  }
  return rows;
}

namespace {

bool IsPosition(const Control &c) { return c.kind == Kind::Latitude || c.kind == Kind::Longitude; }

// The controls a row names: a position row's five, any other row's own.
std::vector<const char *> NamesOf(const Control &c) {
  if (!IsPosition(c)) return {c.name};
  const PositionNames &n = c.rowNames;
  return {n.degrees, n.degreeSign, n.minutes, n.minuteSign, n.hemisphere};
}

// Stops the window on a row that says what it cannot show. A box has no caption: its tool tip is
// its `tip`, as any other control's is. A position row's tips are those of its shape; a step
// shows nothing.
void CheckRow(const Control &c) {
  const bool box = c.kind == Kind::Box || c.kind == Kind::TextBox || c.kind == Kind::ResultBox;
  if (box && c.text) qFatal("The box %s has a caption: its tool tip is its tip", c.name);
  if ((IsPosition(c) || c.kind == Kind::Step) && c.tip)
    qFatal("The row %s has a tool tip: it builds no control of its own", c.name);
  if (c.kind == Kind::Step && c.font.family) qFatal("A step row has a font");
}

// Stops the window on two rows of one name, or a row that says what it cannot show.
void CheckRows(const Layout &table) {
  std::set<std::string_view> names;
  for (const Control &c : table) {
    for (const char *name : NamesOf(c))
      if (name && *name && !names.insert(name).second) qFatal("Two rows name the control %s", name);
    CheckRow(c);
  }
}

// The tab stops of the rows built: each control with its place in the tab chain.
using TabStops = std::vector<std::pair<int, QWidget *>>;

// A latitude or longitude row built on `parent`, in the row's font, handed to its `row`, with its
// degrees, minutes and hemisphere as three tab stops. Returns its degrees box.
QWidget *BuildPositionRow(QWidget &window, QWidget *parent, const Control &c, TabStops &stops) {
  const PositionRow p = c.shape ? Position(parent, c.rowNames, *c.shape, c.left, c.top)
                        : c.kind == Kind::Latitude
                            ? LatitudeRow(parent, c.left, c.top, c.rowNames)
                            : LongitudeRow(parent, c.left, c.top, c.rowNames);
  if (c.font.family) {
    const QFont font = FontOf(c.font);
    for (QWidget *w : std::initializer_list<QWidget *>{p.degrees, p.degreeSign, p.minutes,
                                                       p.minuteSign, p.hemisphere})
      w->setFont(font);
  }
  if (c.row) c.row(window, p);
  if (c.tab > 0) {
    stops.emplace_back(c.tab, p.degrees);
    stops.emplace_back(c.tab + 1, p.minutes);
    stops.emplace_back(c.tab + 2, p.hemisphere);
  }
  return p.degrees;
}

// Any other control's row built on `parent`, with its tool tip (a box's family may give it) and
// font, handed to its `into`, and its tab stop.
QWidget *BuildControlRow(QWidget &window, QWidget *parent, const Control &c, TabStops &stops) {
  QWidget *control = c.kind == Kind::Custom ? BuildCustom(parent, c) : BuildOne(parent, c);
  if (const char *tip = c.tip ? c.tip : c.config.tip) control->setToolTip(QString::fromUtf8(tip));
  if (c.font.family) control->setFont(FontOf(c.font));
  if (c.into) c.into(window, control);
  if (c.tab > 0) stops.emplace_back(c.tab, control);
  return control;
}

// One row, in its frame or on the window: a step runs its code and builds nothing.
QWidget *BuildRow(QWidget &window, const Control &c, TabStops &stops) {
  if (c.kind == Kind::Step) {
    c.step(window);
    return nullptr;
  }
  QWidget *parent = c.frame ? c.frame(window) : &window;
  if (IsPosition(c)) return BuildPositionRow(window, parent, c, stops);
  return BuildControlRow(window, parent, c, stops);
}

// The tab chain in the order of the stops, rows of one stop in the order built.
void ChainTabStops(TabStops stops) {
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<QWidget *> order;
  order.reserve(stops.size());
  for (const auto &s : stops) order.push_back(s.second);
  TabOrder(order);
}

}  // namespace

std::vector<QWidget *> BuildLayout(QWidget &window, const Layout &table) {
  CheckRows(table);
  std::vector<QWidget *> built;
  TabStops stops;
  built.reserve(table.size());
  for (const Control &c : table) built.push_back(BuildRow(window, c, stops));
  ChainTabStops(std::move(stops));
  return built;
}

}  // namespace platform
