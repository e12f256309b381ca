/*
 * Draws a push button with its icon centred above a wrapped caption, laid out by hand over the
 * style's usual bevel.
 */
#include "shell/graphic_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace shell {

GraphicButton::GraphicButton(const QIcon &icon, const QString &caption, QWidget *parent)
    : QPushButton(icon, caption, parent) {
  // Qt's auto-default flag is set at construction, so every button of this kind has it.
  setAutoDefault(true);
}

void GraphicButton::paintEvent(QPaintEvent *) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  // The frame of a command button, then the icon and the caption laid out by hand.
  p.drawControl(QStyle::CE_PushButtonBevel, opt);

  const bool down = isDown() || isChecked();
  // A pressed or checked button moves its content one pixel right and down, inside a 3-pixel
  // inset.
  const QRect area = rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  const QFontMetrics fm(font());
  const QRect textBox = fm.boundingRect(QRect(0, 0, area.width(), 1000), flags, text());
  const int gap = 2;
  // The icon is at most 32 pixels and shrinks to the height left after the caption and the gap.
  // For example, an area 60 high with text 14 high gives side 32 and a top 6 below area.top.
  const int side = std::min(32, area.height() - textBox.height() - gap);
  const int top = area.top() + (area.height() - side - gap - textBox.height()) / 2;

  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  const QRect iconRect(area.left() + (area.width() - side) / 2, top, side, side);
  icon().paint(&p, iconRect, Qt::AlignCenter, mode);

  const QRect textRect(area.left(), top + side + gap, area.width(), textBox.height());
  p.drawItemText(textRect, flags, palette(), isEnabled(), text(), QPalette::ButtonText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = textRect.adjusted(-1, 0, 1, 0) & rect().adjusted(2, 2, -2, -2);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace shell

#include "moc_graphic_button.cpp"
