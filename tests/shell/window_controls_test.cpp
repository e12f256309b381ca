// Every window of the program, as it opens: each control lies wholly inside the window (and
// inside the frame it stands in), and no caption's text, measured in the caption's own font,
// runs out of its control or into a neighbouring control.
#include "platform/input/fields.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/window/build.h"
#include "platform/window/form.h"
#include "platform/window/wrapping_option.h"
#include "support/each_window.h"
#include "support/program_test.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A control's rectangle in its window's pixels.
QRect InWindow(const QWidget *c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

QString NameOf(const QWidget *c) {
  if (!c->objectName().isEmpty()) return c->objectName();
  if (const auto *l = qobject_cast<const QLabel *>(c))
    return QStringLiteral("label \"%1\"").arg(l->text());
  return QString::fromLatin1(c->metaObject()->className());
}

// The window's controls: its children and the children of its frames, not the inner parts of a
// control (a list's field, a box's buttons, a scroll area's bars).
void Controls(const QWidget *parent, QList<const QWidget *> &out) {
  for (const QWidget *c : parent->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly)) {
    if (c->isWindow() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
    out << c;
    const bool container =
        !qobject_cast<const QComboBox *>(c) && !qobject_cast<const QAbstractScrollArea *>(c) &&
        !qobject_cast<const QLineEdit *>(c) && !qobject_cast<const QAbstractSpinBox *>(c) &&
        !qobject_cast<const QAbstractButton *>(c);
    if (container) Controls(c, out);
  }
}

// A pixel is inked from a quarter of the pen's strength: the faint edge of a smoothed stroke is
// no ink yet.
constexpr int kInked = 64;

// The ink of a caption laid out in `area` with `flags` as the style draws it, in `font`: the
// pixels the text inks, drawn unclipped, so that a caption longer than its room shows by how much.
QRect Ink(const QFont &font, const QRect &area, int flags, const QString &caption) {
  const QRect layout = QFontMetrics(font).boundingRect(area, flags, caption) | area;
  const QPoint margin(40, 40);
  QImage image(layout.size() + QSize(2 * margin.x(), 2 * margin.y()), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(area.translated(margin - layout.topLeft()), flags | Qt::TextDontClip, caption);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= kInked) ink |= QRect(x, y, 1, 1);
  return ink.translated(layout.topLeft() - margin);
}

// The ink of a control's caption, in the control's own pixels, laid out as the style draws it;
// empty for a control that shows no caption of its own.
QRect CaptionInk(const QWidget *c) {
  const QFont &font = c->font();
  if (const auto *l = qobject_cast<const QLabel *>(c)) {
    if (l->text().isEmpty() || Qt::mightBeRichText(l->text())) return {};
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                      (l->buddy() ? Qt::TextShowMnemonic : 0);
    const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
    return Ink(font, l->contentsRect().adjusted(m, 0, -m, 0), flags, l->text());
  }
  if (const auto *w = qobject_cast<const platform::WrappingOption *>(c))
    return QRect(0, 0, w->width(), w->CaptionHeight(w->width()));
  if (qobject_cast<const QCheckBox *>(c) || qobject_cast<const QRadioButton *>(c)) {
    const auto *b = static_cast<const QAbstractButton *>(c);
    if (b->text().isEmpty()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool check = qobject_cast<const QCheckBox *>(c) != nullptr;
    const QRect contents = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
    return Ink(font, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text());
  }
  if (const auto *b = qobject_cast<const QPushButton *>(c)) {
    if (b->text().isEmpty() || !b->icon().isNull()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    return Ink(font, contents, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
  }
  if (const auto *g = qobject_cast<const QGroupBox *>(c)) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    return Ink(font, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, g->title());
  }
  return {};
}

// What a control draws, in its window's pixels: the ink of a label's caption; the indicator and
// the caption of an option or check box; the outline of a shape; the whole of any other control.
// A frame draws its title and border around the room inside it, where its own controls stand.
QList<QRect> Drawn(const QWidget *c) {
  const QPoint at = InWindow(c).topLeft();
  if (qobject_cast<const QGroupBox *>(c)) return {};
  if (qobject_cast<const QLabel *>(c)) {
    const QRect ink = CaptionInk(c);
    return {(ink.isEmpty() ? c->rect() : ink).translated(at)};
  }
  if (qobject_cast<const QCheckBox *>(c) || qobject_cast<const QRadioButton *>(c)) {
    const auto *b = static_cast<const QAbstractButton *>(c);
    QStyleOptionButton o;
    o.initFrom(b);
    const bool check = qobject_cast<const QCheckBox *>(c) != nullptr;
    const QRect indicator = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, b);
    return {indicator.translated(at), CaptionInk(c).translated(at)};
  }
  if (const auto *f = qobject_cast<const QFrame *>(c);
      f && f->frameShape() == QFrame::Box && f->width() > 2 && f->height() > 2) {
    const QRect r = InWindow(c);
    return {QRect(r.topLeft(), QSize(r.width(), 1)), QRect(r.bottomLeft(), QSize(r.width(), 1)),
            QRect(r.topLeft(), QSize(1, r.height())), QRect(r.topRight(), QSize(1, r.height()))};
  }
  return {InWindow(c)};
}

// The clear pixels a caption keeps after its end from the control it leads into: ink that
// touches a box reads as one with what the box shows ("Fix15").
constexpr int kClear = 1;

bool Related(const QWidget *a, const QWidget *b) {
  return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The control built next after `c` in the same frame or window.
const QWidget *NextBuilt(const QWidget *c) {
  const QList<QWidget *> siblings =
      c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  const qsizetype i = siblings.indexOf(const_cast<QWidget *>(c));
  return i >= 0 && i + 1 < siblings.size() ? siblings[i + 1] : nullptr;
}

// Whether a caption and a neighbour show together: both shown at the opening; or, of the
// controls hidden then (some stand in for others at the same place), a caption and the control it
// leads into: built next after it, on its line, to its right (a label and its box).
bool ShowTogether(const QWidget &window, const QWidget *c, const QWidget *n, const QRect &caption) {
  const bool shownC = c->isVisibleTo(&window), shownN = n->isVisibleTo(&window);
  if (shownC != shownN) return false;
  if (shownC) return true;
  const QRect r = InWindow(n);
  const int common = std::min(caption.bottom(), r.bottom()) - std::max(caption.top(), r.top()) + 1;
  return NextBuilt(c) == n && r.left() > caption.left() && 2 * common >= caption.height();
}

// What is wrong with the window's controls, one line each.
QStringList Faults(const QWidget &window) {
  QList<const QWidget *> controls;
  Controls(&window, controls);
  QStringList faults;
  auto where = [](const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  for (const QWidget *c : controls) {
    const QWidget *parent = c->parentWidget();
    if (!QRect(QPoint(0, 0), parent->size()).contains(c->geometry()))
      faults << QStringLiteral("%1 at %2 lies beyond %3 (%4x%5)")
                    .arg(NameOf(c), where(c->geometry()),
                         parent == &window ? QStringLiteral("the window") : NameOf(parent))
                    .arg(parent->width())
                    .arg(parent->height());
  }
  for (const QWidget *c : controls) {
    const QRect own = CaptionInk(c);
    if (own.isEmpty()) continue;
    if (!QRect(QPoint(0, 0), c->size()).contains(own))
      faults << QStringLiteral("%1: caption %2 cut by its control %3")
                    .arg(NameOf(c), where(own), where(QRect(QPoint(0, 0), c->size())));
    const QRect caption = own.translated(InWindow(c).topLeft());
    for (const QWidget *n : controls) {
      if (Related(c, n) || !ShowTogether(window, c, n, caption) ||
          qobject_cast<const platform::Surface *>(n))
        continue;
      for (const QRect &r : Drawn(n))
        if (caption.adjusted(0, 0, kClear, 0).intersects(r))
          faults << QStringLiteral("%1: caption %2 runs into %3 at %4")
                        .arg(NameOf(c), where(caption), NameOf(n), where(r));
    }
  }
  return faults;
}

// The checks on a window of their own: a caption whose last letter touches the box it leads into,
// shown and hidden; one that keeps a clear pixel; a hidden caption beside a shown box (they never
// show together); a box past the window's edge.
TEST(ControlFaults, FindACaptionRunIntoItsBoxAndABoxPastTheEdge) {
  QWidget w;
  w.resize(400, 200);
  w.setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25));
  const struct {
    const char *label, *box;
    int gap;  // clear pixels between the caption's ink and the box
    bool hidden, boxHidden;
  } kRows[] = {{"lblTouching", "txtTouching", 0, false, false},
               {"lblClear", "txtClear", 1, false, false},
               {"lblHidden", "txtHidden", 0, true, true},
               {"lblAlone", "txtShown", 0, true, false}};
  int top = 0;
  for (const auto &r : kRows) {
    QLabel *l =
        platform::Label(&w, QString::fromLatin1(r.label), QStringLiteral("Sun-Moon Fix"), 0, 0);
    l->move(10, top);
    platform::InputBox *b =
        platform::Box(&w, QString::fromLatin1(r.box), platform::WholeNumberField(2), 0, 0, 360);
    b->move(l->x() + CaptionInk(l).right() + 1 + r.gap, top);
    l->setVisible(!r.hidden);
    b->setVisible(!r.boxHidden);
    top += 30;
  }
  platform::Box(&w, QStringLiteral("txtPast"), platform::WholeNumberField(2), 0, 0, 360)
      ->move(390, top);

  QStringList named;
  for (const QString &f : Faults(w))
    named << f.section(QRegularExpression(QStringLiteral("[: ]")), 0, 0);
  EXPECT_EQ(named, QStringList({QStringLiteral("txtPast"), QStringLiteral("lblTouching"),
                                QStringLiteral("lblHidden")}))
      << Faults(w).join('\n').toStdString();
}

class WindowControls : public wtest::ProgramTest {};

TEST_F(WindowControls, EveryControlInsideItsWindowAndNoCaptionIntoItsNeighbour) {
  wtest::ForEachWindow([](const QString &name, platform::Form &w) {
    for (const QString &f : Faults(w)) ADD_FAILURE() << qPrintable(name) << ": " << f.toStdString();
  });
}

}  // namespace
