// A small window that offers a choice in a drop-down list, with OK and Cancel beside it: OK (the
// default button, Enter) acts on the choice, Cancel (Esc) closes the window. The printer choice
// and the help printing.
#pragma once

#include "platform/form.h"

class QComboBox;
class QPushButton;

namespace shell {

class ChoiceWindow : public platform::Form {
  Q_OBJECT

 public:
  QPushButton *cmdOKButton = nullptr;
  QPushButton *CancelButton = nullptr;

 protected:
  // The list `name` at 120 twips from the left and at `top`, `width` wide; OK beside it and
  // Cancel under OK.
  QComboBox *buildChoice(const char *name, int top, int width);

  virtual void cmdOKButton_Click() = 0;
  void CancelButton_Click();
};

}  // namespace shell
