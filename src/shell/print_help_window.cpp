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

  Label1 = new QLabel(QStringLiteral("Select which Help topic to print"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(tw(120), tw(120));
  Label1->adjustSize();

  cboPrintHelpList = new QComboBox(this);
  cboPrintHelpList->setObjectName(QStringLiteral("cboPrintHelpList"));
  cboPrintHelpList->setEditable(false);
  cboPrintHelpList->setGeometry(tw(120), tw(360), tw(3375), cboPrintHelpList->sizeHint().height());
  cboPrintHelpList->setMaxVisibleItems(21);
  for (const HelpPrintEntry &e : HelpPrintList()) {
    cboPrintHelpList->addItem(QString::fromUtf8(e.item), e.code);
    // A topic that has no text yet cannot be chosen.
    if (e.textBox && !HelpTextExists(HelpTopicIndex(QString::fromLatin1(e.textBox)))) {
      auto *model = qobject_cast<QStandardItemModel *>(cboPrintHelpList->model());
      if (model) model->item(cboPrintHelpList->count() - 1)->setEnabled(false);
    }
  }

  cmdOKButton = new QPushButton(QStringLiteral("OK"), this);
  cmdOKButton->setObjectName(QStringLiteral("cmdOKButton"));
  cmdOKButton->setGeometry(tw(3600), tw(360), tw(1215), tw(375));
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(tw(3600), tw(840), tw(1215), tw(375));

  setTabOrder(cboPrintHelpList, cmdOKButton);
  setTabOrder(cmdOKButton, CancelButton);
  setDefaultButton(cmdOKButton);
  setCancelButton(CancelButton);
  cboPrintHelpList->setFocus();

  platform::OnCommand(cmdOKButton, [this] { cmdOKButton_Click(); });
  platform::OnCommand(CancelButton, [this] { CancelButton_Click(); });
}

void frmPrintHelp::Form_Load() { cboPrintHelpList->setCurrentIndex(0); }  // "All"

// Prints the chosen topic, or every topic in the printing order, as one document; then closes.
void frmPrintHelp::cmdOKButton_Click() {
  const int code = cboPrintHelpList->currentData().toInt();
  PrintHelpDocument(HelpPrintText(code));
  close();
}

void frmPrintHelp::CancelButton_Click() { close(); }

}  // namespace shell
