#include "platform/window/build.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "numtext/numtext.h"
#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "platform/window/option_style.h"

namespace platform {

void DesignWindow(Form &window, const QString &title, int width, int height, Placement placement,
                  int backColor) {
  window.setWindowTitle(title);
  window.setClientSizeTwips(width, height);
  if (placement == Placement::Centred) window.setStartCentred();
  window.setFont(WindowFont(QString::fromLatin1(kTahoma), 8.25));
  if (backColor >= 0) SetBackColor(&window, SystemColor(backColor));
}

Surface *WindowSurface(QWidget *window, const char *font, double points) {
  auto *s = new Surface(window);
  s->SetFont(QString::fromLatin1(font), points);
  return s;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
              int height) {
  auto *l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setGeometry(tw(left), tw(top), std::max(l->sizeHint().width(), 4), tw(height));
  return l;
}

QComboBox *List(QWidget *parent, const QString &name, const QStringList &items, int left, int top,
                int width, int height) {
  auto *c = new QComboBox(parent);
  c->setObjectName(name);
  FillList(c, items);
  c->setGeometry(tw(left), tw(top), tw(width), tw(height));
  SetDisabledTextColor(c);
  SetListBackColor(c, NormalBackColor());
  return c;
}

void WidenToItems(QComboBox *list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.rect = QRect(QPoint(0, 0), list->size());
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
  // The style draws the item one pixel in from each side of the field.
  const int missing = widest + 2 - field.width();
  if (missing <= 0) return;
  list->resize(list->width() + missing, list->height());
  // Kept inside the window with two pixels to spare, so that its frame does not stand on the
  // window's right edge: moved to the left by what would come nearer.
  if (const QWidget *parent = list->parentWidget()) {
    const int beyond = list->x() + list->width() - (parent->width() - 2);
    if (beyond > 0) list->move(list->x() - beyond, list->y());
  }
}

InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, int height, const char *tip) {
  // The row's own tip, or the range its family states.
  const char *shown = tip ? tip : config.tip;
  auto *b = new InputBox(parent, name, std::move(config));
  b->setGeometry(tw(left), tw(top), tw(width), tw(height));
  if (shown) b->setToolTip(QString::fromUtf8(shown));
  return b;
}

InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, const char *tip) {
  return Box(parent, name, std::move(config), left, top, width, kBoxHeight, tip);
}

namespace {
// Option buttons and check boxes answer a click anywhere in their rectangle, caption and the room
// after it included, as on the desktop the windows were laid out on (Qt's own answer only over
// the indicator and the caption's text).
// The property that makes an option refuse (RefuseOptionsWhileBlocked).
constexpr char kRefusesWhileBlocked[] = "refusesWhileBlocked";

// A button whose access key acts at once, as a click does: the keys typed after it reach the
// control the command left the focus in, not the box the student was typing in (Qt's own
// buttons press themselves down for a moment first, and act when that moment ends).
template <class Button>
class ActsAtOnce : public Button {
 public:
  using Button::Button;

 protected:
  bool event(QEvent *e) override {
    if (e->type() == QEvent::Shortcut) {
      const auto *key = static_cast<QShortcutEvent *>(e);
      if (!key->isAmbiguous() && key->key() == this->shortcut()) {
        if (!this->isEnabled()) return true;
        // An option or a tick box takes the focus, as its access key gives it (a box that holds
        // refuses that as a leaving).
        if (this->isCheckable() && (this->focusPolicy() & Qt::ClickFocus)) this->setFocus();
        this->click();
        return true;
      }
    }
    return Button::event(e);
  }
};

// An option of a window that asks for it refuses the mouse while a box of the window keeps the
// focus with a value that may not be left: it stays as it was, as a command button does nothing
// then. The press is refused with the beep; its release goes by silently.
class WholeOption : public ActsAtOnce<QRadioButton> {
 public:
  using ActsAtOnce::ActsAtOnce;

 protected:
  bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
  void mousePressEvent(QMouseEvent *e) override {
    if (Refused(e, CommandRefused)) return;
    QRadioButton::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (Refused(e, CommandBlocked)) return;
    QRadioButton::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    if (Refused(e, CommandRefused)) return;
    QRadioButton::mouseDoubleClickEvent(e);
  }

 private:
  bool Refused(QMouseEvent *e, bool (*blocked)(const QWidget *)) {
    if (!property(kRefusesWhileBlocked).toBool() || !blocked(this)) return false;
    e->accept();
    return true;
  }
};

// The options that are selected together with `o`: its button group, or the exclusive options
// of its frame that belong to no group (a group's options are exclusive among themselves only).
QList<QAbstractButton *> OptionSet(QRadioButton *o) {
  if (o->group()) return o->group()->buttons();
  if (!o->autoExclusive() || !o->parentWidget()) return {o};
  QList<QAbstractButton *> set;
  for (QRadioButton *b :
       o->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
    if (b->autoExclusive() && !b->group()) set << b;
  return set;
}

// An option set is one stop of the Tab key, on its selected option, or on its first while none
// is selected: only that one takes the focus by Tab (the arrow keys move the choice within the
// set).
void OneTabStop(QRadioButton *o) {
  const QList<QAbstractButton *> set = OptionSet(o);
  if (set.isEmpty()) return;
  QAbstractButton *stop = set.first();
  for (QAbstractButton *b : set)
    if (b->isChecked()) stop = b;
  for (QAbstractButton *b : set) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// A check box answers a click anywhere in its rectangle, as the options do.
class WholeCheck : public ActsAtOnce<QCheckBox> {
 public:
  using ActsAtOnce::ActsAtOnce;

 protected:
  bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
}  // namespace

QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height, bool small) {
  auto *o = new WholeOption(caption, parent);
  o->setObjectName(name);
  o->setGeometry(tw(left), tw(top), tw(width), tw(height));
  if (small) o->setStyle(OptionStyle());
  OneTabStop(o);
  QObject::connect(o, &QRadioButton::toggled, o, [o] { OneTabStop(o); });
  return o;
}

void RefuseOptionsWhileBlocked(QWidget *window) {
  for (QRadioButton *o : window->findChildren<QRadioButton *>())
    o->setProperty(kRefusesWhileBlocked, true);
}

QButtonGroup *Group(QObject *owner, std::initializer_list<QRadioButton *> options) {
  auto *g = new QButtonGroup(owner);
  for (QRadioButton *o : options) g->addButton(o);
  if (options.size() > 0) OneTabStop(*options.begin());
  return g;
}

QCheckBox *Check(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                 int width, int height, bool small) {
  auto *c = new WholeCheck(caption, parent);
  c->setObjectName(name);
  if (small) c->setStyle(OptionStyle());
  const int shown = caption.isEmpty() ? tw(width) : std::max(tw(width), c->sizeHint().width());
  c->setGeometry(tw(left), tw(top), shown, tw(height));
  return c;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height) {
  auto *b = new ActsAtOnce<QPushButton>(caption, parent);
  b->setObjectName(name);
  b->setGeometry(tw(left), tw(top), tw(width), tw(height));
  return b;
}

QLineEdit *ResultBox(QWidget *parent, const QString &name, int left, int top, int width,
                     int height) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setGeometry(tw(left), tw(top), tw(width), tw(height));
  SetBackColor(e, NormalBackColor());
  return e;
}

QLineEdit *ReadOnlyBox(QWidget *parent, const QString &name, int left, int top, int width,
                       int height) {
  auto *e = new QLineEdit(parent);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::ClickFocus);
  e->setObjectName(name);
  e->setGeometry(tw(left), tw(top), tw(width), tw(height));
  return e;
}

QPushButton *PrintButton(QWidget *parent, int left, int top) {
  auto *b = new ActsAtOnce<QPushButton>(parent);
  b->setObjectName(QStringLiteral("cmdPrint"));
  b->setGeometry(tw(left), tw(top), tw(310), tw(310));
  b->setIcon(MenuIcon(QStringLiteral("cmdSelectPrinter")));
  b->setIconSize(QSize(tw(310) - 6, tw(310) - 6));
  b->setToolTip(QStringLiteral("Print window"));
  return b;
}

namespace {
// A line of a pen other than a solid one (a worksheet's dotted rule): drawn with its pen through
// the middle of its rectangle, along or down as the rectangle is longer.
class PenLine : public QFrame {
 public:
  PenLine(QWidget *parent, const QPen &pen) : QFrame(parent), pen_(pen) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(pen_);
    if (width() >= height())
      p.drawLine(0, height() / 2, width() - 1, height() / 2);
    else
      p.drawLine(width() / 2, 0, width() / 2, height() - 1);
  }

 private:
  QPen pen_;
};
}  // namespace

QFrame *Line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2,
             const QPen &pen) {
  const bool solid = pen.style() == Qt::SolidLine;
  QFrame *f = solid ? new QFrame(parent) : new PenLine(parent, pen);
  f->setObjectName(name);
  const int thickness = std::max(1, pen.width());
  // Across a line, its thickness is centred on the line's coordinate.
  const int across = thickness / 2;
  QRect line(x1 == x2 ? tw(x1) - across : tw(std::min(x1, x2)),
             y1 == y2 ? tw(y1) - across : tw(std::min(y1, y2)),
             x1 == x2 ? thickness : tw(std::abs(x2 - x1)),
             y1 == y2 ? thickness : tw(std::abs(y2 - y1)));
  if (parent && parent->testAttribute(Qt::WA_Resized)) line &= parent->rect();
  f->setGeometry(line);
  if (solid) SetBackColor(f, pen.color());
  f->setAttribute(Qt::WA_TransparentForMouseEvents);
  return f;
}

QFrame *Panel(QWidget *parent, const QString &name, int left, int top, int width, int height) {
  auto *f = new QFrame(parent);
  f->setObjectName(name);
  f->setGeometry(tw(left), tw(top), tw(width), tw(height));
  return f;
}

QPlainTextEdit *TextPage(QWidget *parent, const QString &name, const QString &text, int left,
                         int top, int width, int height) {
  auto *page = new QPlainTextEdit(text, parent);
  page->setObjectName(name);
  page->setReadOnly(true);
  page->setGeometry(tw(left), tw(top), tw(width), tw(height));
  return page;
}

PositionRow Position(QWidget *parent, const PositionNames &names, PositionSpec spec, int left,
                     int top) {
  const int degreeSign = left + spec.degreesWidth + spec.signGap;
  const int minutes = left + spec.degreesWidth + spec.boxGap;
  const int minuteSign = minutes + spec.minutesWidth + spec.signGap;
  const int list = minutes + spec.minutesWidth + spec.listGap;
  // A sign as wide as the row says, or as its caption.
  const auto sign = [&](const char *name, const QString &caption, int x, int width) {
    QLabel *l = Label(parent, name, caption, x, top + spec.signTop, spec.labelHeight);
    if (width > 0) l->resize(tw(width), l->height());
    return l;
  };
  PositionRow row{};
  row.degrees = Box(parent, names.degrees, std::move(spec.degrees), left, top, spec.degreesWidth,
                    spec.boxHeight, spec.degreesTip);
  row.degreeSign = sign(names.degreeSign, QString(QChar(0x00B0)), degreeSign, spec.degreeSignWidth);
  row.minutes = Box(parent, names.minutes, std::move(spec.minutes), minutes, top, spec.minutesWidth,
                    spec.boxHeight, spec.minutesTip);
  row.minuteSign = sign(names.minuteSign, QStringLiteral("'"), minuteSign, spec.minuteSignWidth);
  row.hemisphere = List(parent, names.hemisphere, spec.hemispheres, list, top + spec.listTop,
                        spec.listWidth, spec.listHeight);
  return row;
}

namespace {

// A standard position row: whole degrees to `maxDegrees` in a box `degreesWidth` wide, minutes
// to 59.9, the two sides; the degrees at their maximum lock the minutes.
PositionRow StandardRow(QWidget *parent, int left, int top, const PositionNames &names,
                        int maxDegrees, QStringList sides, int degreesWidth) {
  const int digits = maxDegrees >= 100 ? 3 : 2;
  PositionRow row = Position(parent, names,
                             {.degrees = DegreesField(digits, maxDegrees),
                              .hemispheres = std::move(sides),
                              .degreesWidth = degreesWidth},
                             left, top);
  row.degrees->config().lock = {{row.minutes}, static_cast<double>(maxDegrees)};
  return row;
}

}  // namespace

PositionRow LatitudeRow(QWidget *parent, int left, int top, const PositionNames &names) {
  return StandardRow(parent, left, top, names, 90, {QStringLiteral("N "), QStringLiteral("S ")},
                     360);
}

PositionRow LongitudeRow(QWidget *parent, int left, int top, const PositionNames &names) {
  return StandardRow(parent, left, top, names, 180, {QStringLiteral("W "), QStringLiteral("E ")},
                     480);
}

void TabOrder(std::initializer_list<QWidget *> order) { TabOrder(std::vector<QWidget *>(order)); }

void TabOrder(const std::vector<QWidget *> &order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QStringList DayListItems() {
  QStringList days;
  for (int d = 1; d <= 31; ++d) days << (d < 10 ? QString::number(d) + " " : QString::number(d));
  return days;
}

QStringList MonthListItems() {
  QStringList months;
  for (int m = 1; m <= 12; ++m) months << Q(numtext::MonthName(m));
  return months;
}

}  // namespace platform
