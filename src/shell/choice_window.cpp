#include "shell/choice_window.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/units.h"

namespace shell {

using platform::tw;

QComboBox *ChoiceWindow::buildChoice(const char *name, int top, int width) {
  constexpr int kLeft = 120;
  QComboBox *list = platform::List(this, QString::fromLatin1(name), {}, kLeft, top, width);
  list->setEditable(false);
  list->setGeometry(tw(kLeft), tw(top), tw(width), list->sizeHint().height());

  const int buttonLeft = kLeft + width + 105;
  cmdOKButton = platform::Button(this, QStringLiteral("cmdOKButton"), QStringLiteral("OK"),
                                 buttonLeft, top, 1215, 375);
  CancelButton = platform::Button(this, QStringLiteral("CancelButton"), QStringLiteral("&Cancel"),
                                  buttonLeft, top + 480, 1215, 375);
  setDefaultButton(cmdOKButton);
  setCancelButton(CancelButton);
  platform::OnCommand(cmdOKButton, [this] { cmdOKButton_Click(); });
  platform::OnCommand(CancelButton, [this] { CancelButton_Click(); });
  return list;
}

void ChoiceWindow::CancelButton_Click() { close(); }

}  // namespace shell
