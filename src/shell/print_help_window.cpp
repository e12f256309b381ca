#include "shell/print_help_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "shell/help_topics.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

namespace shell {

using platform::tw;

frmPrintHelp::frmPrintHelp() {
  platform::DesignWindow(*this, QStringLiteral("Print Help Topics"), 4920, 2310,
                         platform::Placement::Centred);

  Label1 = platform::Label(this, QStringLiteral("Label1"),
                           QStringLiteral("Select which Help topic to print"), 120, 120);
  Label1->move(tw(120), tw(120));
  Label1->adjustSize();

  cboPrintHelpList = buildChoice("cboPrintHelpList", 360, 3375);
  cboPrintHelpList->setMaxVisibleItems(21);
  for (const HelpPrintEntry &e : HelpPrintList()) {
    cboPrintHelpList->addItem(QString::fromUtf8(e.item), e.code);
    // A topic that has no text yet cannot be chosen.
    if (e.textBox && !HelpTextExists(HelpTopicIndex(QString::fromLatin1(e.textBox)))) {
      auto *model = qobject_cast<QStandardItemModel *>(cboPrintHelpList->model());
      if (model) model->item(cboPrintHelpList->count() - 1)->setEnabled(false);
    }
  }

  setTabOrder(cboPrintHelpList, cmdOKButton);
  setTabOrder(cmdOKButton, CancelButton);
  cboPrintHelpList->setFocus();
}

void frmPrintHelp::Form_Load() { cboPrintHelpList->setCurrentIndex(0); }  // "All"

// Prints the chosen topic, or every topic in the printing order, as one document; then closes.
void frmPrintHelp::cmdOKButton_Click() {
  const int code = cboPrintHelpList->currentData().toInt();
  PrintHelpDocument(HelpPrintText(code));
  close();
}

}  // namespace shell
