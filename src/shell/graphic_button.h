// A command button showing an icon above its caption, as the main menu's buttons do.
#pragma once

#include <QPushButton>

namespace shell {

class GraphicButton : public QPushButton {
  Q_OBJECT

 public:
  GraphicButton(const QIcon &icon, const QString &caption, QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

}  // namespace shell
