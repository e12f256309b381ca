// Form3: the main menu, the start-up window; its 22 buttons open the program's windows.
#pragma once

#include "platform/window/form.h"
#include "platform/window/layout.h"

#include <QHash>

namespace shell {

class Form3 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form3";
  Form3();

  // The button named `name` ("cmdTides").
  QPushButton *button(const QString &name) const { return buttons_.value(name); }
  // The window a button opens ("Form23").
  QString opens(const QString &buttonName) const { return opens_.value(buttonName); }

  QLabel *Label1 = nullptr;
  QLabel *Label2 = nullptr;

 private:
  static const platform::Layout &layout();
  void buildControls();
  // The click handlers cmdHelp_Click ... cmdCurrents_Click: each shows its window, modeless
  // and without owner, creating or opening it when needed.

  QHash<QString, QPushButton *> buttons_;
  QHash<QString, QString> opens_;
};

}  // namespace shell
