/*
 * Shrinks the option and check-box indicators to 13 pixels and their caption gap to 3, passing
 * every other metric to the proxied style, and hands out one shared instance owned by the
 * application.
 */
#include "platform/window/option_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace platform {
namespace {

class SmallOptionStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr) const override {
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight: return 13;
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing: return 3;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

QStyle *OptionStyle() {
  // If the style is deleted, the QPointer becomes null, so the next call builds a new one.
  static QPointer<QStyle> style;
  if (!style) {
    style = new SmallOptionStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace platform
