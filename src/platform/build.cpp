/*
 * Builds the standard controls of a window. Each builder creates its widget as a child of
 * `parent`, gives it the object name that other code finds it by, and places it from twip
 * arguments. Option buttons and check boxes come from local subclasses whose hit test covers their
 * whole rectangle; check boxes, and options unless told otherwise, take the shared option style.
 * Lists are filled at once and get their disabled text colour here.
 */
#include "platform/build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/option_style.h"
#include "platform/units.h"

namespace platform {

QLabel *Label(QWidget *parent, const QString &name, const QString &caption, int left,
              int top, int height) {
  auto *l = new QLabel(caption, parent);
  l->setObjectName(name);
  // The width comes from the caption's size hint, not an argument; the floor of 4 pixels keeps a
  // label with an empty caption from being zero wide.
  l->setGeometry(tw(left), tw(top), std::max(l->sizeHint().width(), 4), tw(height));
  return l;
}

QComboBox *List(QWidget *parent, const QString &name, const QStringList &items, int left,
                int top, int width, int height) {
  auto *c = new QComboBox(parent);
  c->setObjectName(name);
  FillList(c, items);
  c->setGeometry(tw(left), tw(top), tw(width), tw(height));
  SetDisabledTextColor(c);
  return c;
}

InputBox *Box(QWidget *parent, const QString &name, FieldConfig config, int left, int top,
              int width, int height, const char *tip) {
  auto *b = new InputBox(parent, name, std::move(config));
  b->setGeometry(tw(left), tw(top), tw(width), tw(height));
  // A null tip leaves the box with no tool tip; a given one is read as UTF-8.
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

namespace {
// Option buttons and check boxes answer a click anywhere in their rectangle, caption and the room
// after it included, as on the desktop the windows were laid out on (Qt's own answer only over
// the indicator and the caption's text).
class WholeOption : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // Any point of the widget's own rectangle counts as a hit, so a click in the room after the
  // caption text works the button too.
  bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

class WholeCheck : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
}  // namespace

QRadioButton *Option(QWidget *parent, const QString &name, const QString &caption,
                     int left, int top, int width, int height, bool small) {
  auto *o = new WholeOption(caption, parent);
  o->setObjectName(name);
  o->setGeometry(tw(left), tw(top), tw(width), tw(height));
  // With `small` false the button keeps the style it inherits.
  if (small) o->setStyle(OptionStyle());
  return o;
}

QCheckBox *Check(QWidget *parent, const QString &name, const QString &caption,
                 int left, int top, int width, int height) {
  auto *c = new WholeCheck(caption, parent);
  c->setObjectName(name);
  c->setStyle(OptionStyle());
  // The given width is only a minimum: a caption wider than it widens the box to its size hint, so
  // the text is not cut.
  c->setGeometry(tw(left), tw(top), std::max(tw(width), c->sizeHint().width()), tw(height));
  return c;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption,
                    int left, int top, int width, int height) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(tw(left), tw(top), tw(width), tw(height));
  return b;
}

}  // namespace platform
