// Option buttons with a wrapping caption (see wrapping_option.h).
#include "platform/window/wrapping_option.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace platform {
namespace {
// Measuring (CaptionHeight) and painting use the same flags, so the height measured for a width
// matches the text drawn at that width.
constexpr int kCaptionFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
constexpr int kTopGap = 4;  // pixels between the indicator and the caption under WrapLook::Top
}  // namespace

WrappingOption::WrappingOption(const QString &caption, QWidget *parent, WrapLook look)
    : QRadioButton(caption, parent), look_(look) {}

int WrappingOption::IndicatorSize() const {
  QStyleOptionButton o;
  initStyleOption(&o);
  return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, this);
}

int WrappingOption::CaptionLeft() const {
  if (look_ == WrapLook::Top) return IndicatorSize() + kTopGap;
  QStyleOptionButton o;
  initStyleOption(&o);
  return IndicatorSize() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, this);
}

int WrappingOption::CaptionHeight(int width) const {
  // The 10000 height only leaves room to wrap; the width is what remains after the indicator and
  // its gap, e.g. a 200-pixel button with a 13-pixel indicator under Top gives 200 - (13 + 4) =
  // 183.
  const QRect textRect(0, 0, width - CaptionLeft(), 10000);
  return fontMetrics().boundingRect(textRect, kCaptionFlags, text()).height();
}

void WrappingOption::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QStyleOptionButton o;
  initStyleOption(&o);
  const int indicator = IndicatorSize();
  const int top = look_ == WrapLook::Top ? 1 : (fontMetrics().height() - indicator) / 2 + 1;
  o.rect = QRect(0, top, indicator, indicator);
  style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, &p, this);
  // The caption rectangle runs the button's full height, so wrapped lines fill downward as far as
  // the widget is tall.
  const QRect caption = rect().adjusted(CaptionLeft(), 0, 0, 0);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(caption, kCaptionFlags, text());
  if (hasFocus()) {
    QStyleOptionFocusRect f;
    f.initFrom(this);
    // The focus frame follows the text actually drawn, widened one pixel on each side, rather than
    // the whole caption rectangle.
    f.rect = p.boundingRect(caption, kCaptionFlags, text()).adjusted(-1, 0, 1, 0);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
  }
}

// Any point in the widget counts as a hit, including blank space beside short wrapped lines or
// below the indicator.
bool WrappingOption::hitButton(const QPoint &pos) const { return rect().contains(pos); }

}  // namespace platform

#include "moc_wrapping_option.cpp"
