#include "platform/input/list_face.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {
namespace {

// The face colour is held in the list's palette as its button colour, in each colour group, so
// that the style draws each state in its own colour and any image of the face it keeps is told
// apart by the palette.
class ListFaceStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const auto *list = qobject_cast<const QComboBox *>(widget);
    if (element != PE_PanelButtonCommand || !list || list->isEditable()) return;
    // Flat within the panel's outline, as a box's face is.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Button));
    painter->restore();
  }
};

QStyle *ListStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new ListFaceStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void SetListFace(QComboBox *list, const QColor &back, const QColor &disabledBack) {
  if (list->style() != ListStyle()) list->setStyle(ListStyle());
  QPalette p = list->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive})
    p.setColor(group, QPalette::Button, back);
  // Disabled, the outline (drawn from the window colour) goes with the face.
  for (auto role : {QPalette::Button, QPalette::Window})
    p.setColor(QPalette::Disabled, role, disabledBack);
  list->setPalette(p);
}

}  // namespace platform
