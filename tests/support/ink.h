// What a student can read of a window's printed output: the ink of every printed character and
// whatever covers it (a control, a rule, another printed text).
//
//   for (const QString &c : CoveredInk(w)) ADD_FAILURE() << c.toStdString();
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <vector>

#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/page/surface.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace wtest {

// One printed character: its ink in window pixels, and the text it belongs to.
struct InkCell {
  QRectF rect;
  size_t text;  // index into the surface's texts
  QChar c;
};

// The ink of every non-blank character printed on the surface, in the window's pixels.
inline std::vector<InkCell> PrintedInk(const platform::Surface &s, const QWidget &window) {
  std::vector<InkCell> cells;
  const QPointF origin = s.mapTo(&window, QPoint(0, 0));
  const auto &texts = s.texts();
  for (size_t k = 0; k < texts.size(); ++k) {
    const platform::SurfaceText &t = texts[k];
    const QFontMetricsF fm(t.font);
    // As the surface paints it: the whole text from the rounded corner, on its base line.
    const QPointF base(std::round(t.pixel.x()), std::round(t.pixel.y()) + t.ascent);
    for (int i = 0; i < t.text.size(); ++i) {
      const QChar c = t.text[i];
      if (c.isSpace()) continue;
      QRectF r = fm.tightBoundingRect(QString(c));
      r.translate(base + QPointF(fm.horizontalAdvance(t.text.left(i)), 0) + origin);
      cells.push_back({r, k, c});
    }
  }
  return cells;
}

// Every printed character that a shown control of the window (a button, a label, a rule, a box)
// or a character of another printed text covers, described for a failure message. `ignore`
// lists controls that may lie over the output (none by default).
inline QStringList CoveredInk(const QWidget &window, const QList<const QWidget *> &ignore = {}) {
  QStringList found;
  const platform::Surface *s = window.findChild<platform::Surface *>();
  if (!s) return {QStringLiteral("no surface")};
  const std::vector<InkCell> cells = PrintedInk(*s, window);
  // Two pixels of ink touching is not yet a cover: shrink each cell by a quarter pixel.
  auto core = [](const QRectF &r) { return r.adjusted(0.25, 0.25, -0.25, -0.25); };

  for (const QWidget *c : window.findChildren<const QWidget *>()) {
    if (c == s || !c->isVisibleTo(&window) || ignore.contains(c)) continue;
    if (c->parentWidget() != &window) continue;  // the frames' own children lie inside them
    QRectF area(c->mapTo(&window, QPoint(0, 0)), QSizeF(c->size()));
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
      // A label covers what its text covers.
      const QFontMetricsF fm(l->font());
      QRectF ink = fm.tightBoundingRect(l->text());
      const double top = (l->height() - fm.height()) / 2;  // vertically centred
      ink.translate(area.topLeft() + QPointF(0, top + fm.ascent()));
      area = ink;
    }
    for (const InkCell &cell : cells) {
      if (!core(cell.rect).intersects(area)) continue;
      found << QStringLiteral("%1 covers '%2' of \"%3\"")
                   .arg(c->objectName().isEmpty() ? QStringLiteral("a rule") : c->objectName())
                   .arg(cell.c)
                   .arg(s->texts()[cell.text].text);
    }
  }
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j) {
      if (cells[i].text == cells[j].text) continue;
      // Two one-letter labels of a figure may meet where the bodies they name stand together.
      if (s->texts()[cells[i].text].text.trimmed().size() == 1 &&
          s->texts()[cells[j].text].text.trimmed().size() == 1)
        continue;
      if (!core(cells[i].rect).intersects(core(cells[j].rect))) continue;
      found << QStringLiteral("\"%1\" and \"%2\" overprint")
                   .arg(s->texts()[cells[i].text].text, s->texts()[cells[j].text].text);
    }
  found.removeDuplicates();
  return found;
}

// ---- Ink read from grabs -------------------------------------------------------------------

// A widget as the screen shows it, on the face of the window it stands on (a transparent widget
// such as the surface shows that face where it draws nothing).
inline QImage GrabOnFace(const QWidget &w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(w.window()->palette().color(QPalette::Window));
  QPainter p(&image);
  p.drawPixmap(0, 0, const_cast<QWidget &>(w).grab());
  return image;
}

// The box around the ink of `image` within `area` (the whole image when empty), or a null
// rectangle without ink. Ink is a pixel at least an eighth darker than `face`: the letters with
// the soft edges that the eye reads as part of them, not the faintest tint beside them.
inline QRect InkBox(const QImage &image, const QColor &face, QRect area = {}) {
  area = area.isNull() ? image.rect() : area & image.rect();
  const int limit = qGray(face.rgb()) * 7 / 8;
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) <= limit) box |= QRect(x, y, 1, 1);
  return box;
}

// The box around the ink of a control's caption, in the pixels of its window (null without
// ink): the caption beside the indicator of an option button or check box, the text of a label.
inline QRect CaptionInk(const QWidget &control) {
  QRect area = control.rect();
  QStyle::SubElement contents = QStyle::SE_CustomBase;
  if (qobject_cast<const QRadioButton *>(&control)) contents = QStyle::SE_RadioButtonContents;
  if (qobject_cast<const QCheckBox *>(&control)) contents = QStyle::SE_CheckBoxContents;
  if (contents != QStyle::SE_CustomBase) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = static_cast<const QAbstractButton &>(control).text();
    area = control.style()->subElementRect(contents, &option, &control);
  }
  const QRect ink =
      InkBox(GrabOnFace(control), control.window()->palette().color(QPalette::Window), area);
  return ink.isNull() ? ink : ink.translated(control.mapTo(control.window(), QPoint(0, 0)));
}

// Each option or check box of `row` (left to right) whose caption's ink comes nearer than
// `clear` pixels to the next one's button (its indicator as the style draws it, the faint ring
// included), as "optA runs into optB: 1 px".
inline QStringList OptionsRunningIntoTheNext(const QWidget &window, const QStringList &row,
                                             int clear = 2) {
  QStringList faults;
  for (qsizetype k = 0; k + 1 < row.size(); ++k) {
    const auto *a = window.findChild<const QWidget *>(row[k]);
    const auto *b = window.findChild<const QAbstractButton *>(row[k + 1]);
    if (!a || !b) {
      faults << QStringLiteral("no control %1 or %2").arg(row[k], row[k + 1]);
      continue;
    }
    QStyleOptionButton option;
    option.initFrom(b);
    const bool check = qobject_cast<const QCheckBox *>(b) != nullptr;
    const QRect button =
        b->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                             &option, b)
            .translated(b->mapTo(&window, QPoint(0, 0)));
    const QRect caption = CaptionInk(*a);
    const int gap = button.left() - caption.right() - 1;
    if (caption.isNull() || gap < clear)
      faults << QStringLiteral("%1 runs into %2: %3 px").arg(row[k], row[k + 1]).arg(gap);
  }
  return faults;
}

// The box around the ink of everything printed on the window's surface (its texts and
// drawings, no control), in window pixels; null without ink.
inline QRect PrintedInkBox(const QWidget &window) {
  const platform::Surface *s = window.findChild<platform::Surface *>();
  if (!s) return {};
  const QRect ink = InkBox(GrabOnFace(*s), window.palette().color(QPalette::Window));
  return ink.isNull() ? ink : ink.translated(s->mapTo(&window, QPoint(0, 0)));
}

// How ink (window pixels) stands nearer than `margin` pixels to an edge of the window, as
// "left 0" (ink in pixel column 0) and the like; empty when it keeps its distance.
inline QStringList InkNearEdges(const QRect &ink, const QWidget &window, int margin = 2) {
  QStringList near;
  if (ink.isNull()) return near;
  if (ink.left() < margin) near << QStringLiteral("left %1").arg(ink.left());
  if (ink.top() < margin) near << QStringLiteral("top %1").arg(ink.top());
  if (window.width() - 1 - ink.right() < margin)
    near << QStringLiteral("right %1").arg(window.width() - 1 - ink.right());
  if (window.height() - 1 - ink.bottom() < margin)
    near << QStringLiteral("bottom %1").arg(window.height() - 1 - ink.bottom());
  return near;
}

// The shown captions of the window (labels, option buttons, check boxes) whose ink stands
// nearer than `margin` pixels to an edge of the window, as "name: right 1" and the like.
inline QStringList CaptionsNearEdges(const QWidget &window, int margin = 2) {
  QStringList near;
  QList<const QWidget *> captions;
  for (const QLabel *l : window.findChildren<const QLabel *>()) captions << l;
  for (const QAbstractButton *b : window.findChildren<const QAbstractButton *>())
    if (qobject_cast<const QRadioButton *>(b) || qobject_cast<const QCheckBox *>(b)) captions << b;
  for (const QWidget *c : captions) {
    if (!c->isVisibleTo(&window)) continue;
    for (const QString &edge : InkNearEdges(CaptionInk(*c), window, margin))
      near << c->objectName() + ": " + edge;
  }
  return near;
}

// The printed ink that lies on a shown rule of the window (a Line row), or within `clear`
// pixels beside it, described for a failure message.
inline QStringList InkOnRule(const QWidget &window, const QWidget &rule, int clear = 1) {
  QStringList on;
  if (!rule.isVisibleTo(&window)) return on;
  const platform::Surface *s = window.findChild<platform::Surface *>();
  if (!s) return {QStringLiteral("no surface")};
  const QRect band = QRect(rule.mapTo(&window, QPoint(0, 0)), rule.size())
                         .adjusted(-clear, -clear, clear, clear)
                         .translated(-s->mapTo(&window, QPoint(0, 0)));
  const QRect ink = InkBox(GrabOnFace(*s), window.palette().color(QPalette::Window), band);
  if (!ink.isNull())
    on << QStringLiteral("%1: printed ink at x %2 to %3, y %4 to %5")
              .arg(rule.objectName())
              .arg(ink.left())
              .arg(ink.right())
              .arg(ink.top())
              .arg(ink.bottom());
  return on;
}

// The contrast of a command button's caption on its face while it is disabled, from its palette.
inline double DisabledButtonContrast(const QAbstractButton &b) {
  const QPalette &p = b.palette();
  return platform::ContrastRatio(p.color(QPalette::Disabled, QPalette::ButtonText),
                                 p.color(QPalette::Disabled, QPalette::Button));
}

// A disabled command button reads, and is plainly not enabled: 3:1 to 4.5:1 on its face.
inline bool DisabledButtonLooksDisabled(const QAbstractButton &b) {
  const double ratio = DisabledButtonContrast(b);
  return ratio >= 3 && ratio <= 4.5;
}

// The disabled controls of the window whose text does not look as a disabled control's should,
// computed from the palette they are drawn with: boxes and lists (they show figures), labels,
// option buttons and check boxes below 4.5:1 on their back colour; command buttons outside 3:1
// to 4.5:1 on their face (readable, and plainly not enabled).
inline QStringList DisabledTextFaults(const QWidget &window) {
  QStringList faults;
  for (const platform::InputBox *b : window.findChildren<const platform::InputBox *>()) {
    if (b->isEnabled()) continue;
    const QColor text = b->palette().color(QPalette::Disabled, QPalette::Text);
    if (platform::ContrastRatio(text, b->backColor()) < 4.5) faults << b->objectName();
  }
  for (const QComboBox *c : window.findChildren<const QComboBox *>()) {
    if (c->isEnabled()) continue;
    const QPalette &p = c->palette();
    if (platform::ContrastRatio(p.color(QPalette::Disabled, QPalette::ButtonText),
                                p.color(QPalette::Disabled, QPalette::Base)) < 4.5)
      faults << c->objectName();
  }
  // Disabled captions on their own background: buttons on the button face, labels, option
  // buttons and check boxes on the colour of the window or frame they stand on.
  for (const QAbstractButton *b : window.findChildren<const QAbstractButton *>()) {
    if (b->isEnabled() || !b->isVisibleTo(&window) || b->text().isEmpty()) continue;
    const QPalette &p = b->palette();
    if (qobject_cast<const QPushButton *>(b)) {
      if (!DisabledButtonLooksDisabled(*b)) faults << b->objectName();
      continue;
    }
    const QColor back = b->parentWidget()->palette().color(QPalette::Window);
    if (platform::ContrastRatio(p.color(QPalette::Disabled, QPalette::WindowText), back) < 4.5)
      faults << b->objectName();
  }
  for (const QLabel *l : window.findChildren<const QLabel *>()) {
    if (l->isEnabled() || !l->isVisibleTo(&window) || l->text().isEmpty()) continue;
    const QPalette &p = l->palette();
    const QColor back = l->autoFillBackground()
                            ? p.color(QPalette::Disabled, QPalette::Window)
                            : l->parentWidget()->palette().color(QPalette::Window);
    if (platform::ContrastRatio(p.color(QPalette::Disabled, QPalette::WindowText), back) < 4.5)
      faults << l->objectName();
  }
  return faults;
}

// The items that the list's field shows cut (as "list: item"; the style draws an item one pixel
// in from each side of the field), and the list itself when it reaches beyond its window's
// right edge.
inline QStringList CutListItems(const QComboBox &c) {
  QStringList cut;
  QStyleOptionComboBox option;
  option.initFrom(&c);
  option.rect = QRect(QPoint(0, 0), c.size());
  const QRect field =
      c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c);
  for (int i = 0; i < c.count(); ++i)
    if (c.fontMetrics().horizontalAdvance(c.itemText(i)) + 2 > field.width())
      cut << c.objectName() + ": " + c.itemText(i);
  if (c.mapTo(c.window(), QPoint(c.width(), 0)).x() > c.window()->width())
    cut << c.objectName() + " beyond the window";
  return cut;
}

}  // namespace wtest
