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

#include "platform/colours.h"
#include "platform/fields.h"
#include "platform/surface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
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

// The items that the list's field shows cut (as "list: item"), and the list itself when it
// reaches beyond its window's right edge.
inline QStringList CutListItems(const QComboBox &c) {
  QStringList cut;
  QStyleOptionComboBox option;
  option.initFrom(&c);
  option.rect = QRect(QPoint(0, 0), c.size());
  const QRect field =
      c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c);
  for (int i = 0; i < c.count(); ++i)
    if (c.fontMetrics().horizontalAdvance(c.itemText(i)) + 4 > field.width())
      cut << c.objectName() + ": " + c.itemText(i);
  if (c.mapTo(c.window(), QPoint(c.width(), 0)).x() > c.window()->width())
    cut << c.objectName() + " beyond the window";
  return cut;
}

}  // namespace wtest
