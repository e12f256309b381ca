/*
 * Completes a derived window's drop-down list and wires OK and Cancel; each subclass supplies what
 * OK does.
 */
#include "shell/choice_window.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/window/controls.h"

namespace shell {

void ChoiceWindow::finishChoice(QComboBox *list) {
  list->setEditable(false);
  // Once editing is off, the list's height is set to what its style needs.
  list->resize(list->width(), list->sizeHint().height());
  setDefaultButton(cmdOKButton);
  setCancelButton(CancelButton);
  platform::OnCommand(cmdOKButton, [this] { cmdOKButton_Click(); });
  platform::OnCommand(CancelButton, [this] { CancelButton_Click(); });
}

void ChoiceWindow::CancelButton_Click() { close(); }

}  // namespace shell

#include "moc_choice_window.cpp"
