// A small window that offers a choice in a drop-down list, with OK and Cancel beside it: OK (the
// default button, Enter) acts on the choice, Cancel (Esc) closes the window. The printer choice
// and the help printing.
#pragma once

#include "platform/window/form.h"

class QComboBox;
class QPushButton;

namespace shell {

class ChoiceWindow : public platform::Form {
  Q_OBJECT

 public:
  QPushButton *cmdOKButton = nullptr;
  QPushButton *CancelButton = nullptr;

 protected:
  // Finishes the window's list, built with OK beside it and Cancel under OK: the list takes no
  // typing and is as high as its style draws it; OK is the default button (Enter) and Cancel the
  // cancel button (Esc).
  void finishChoice(QComboBox *list);

  virtual void cmdOKButton_Click() = 0;
  void CancelButton_Click();
};

}  // namespace shell
