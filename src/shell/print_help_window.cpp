#include "shell/print_help_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/units.h"
#include "shell/help_topics.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

namespace shell {

frmPrintHelp::frmPrintHelp() {
  platform::DesignWindow(*this, QStringLiteral("Print Help Topics"), 4920, 2310,
                         platform::Placement::Centred);
  buildControls();
}

const platform::Layout &frmPrintHelp::layout() {
  using platform::Kind, platform::Into;
  static const platform::Layout table = {
      {Kind::Label, "Label1", 120, 120, 0, 0, "Select which Help topic to print",
       Into(&frmPrintHelp::Label1)},
      // Filled by buildControls.
      {Kind::List, "cboPrintHelpList", 120, 360, 3375, 0, nullptr,
       Into(&frmPrintHelp::cboPrintHelpList), 1},
      {Kind::Button, "cmdOKButton", 3600, 360, 1215, 375, "OK", Into(&frmPrintHelp::cmdOKButton),
       2},
      {Kind::Button, "CancelButton", 3600, 840, 1215, 375, "&Cancel",
       Into(&frmPrintHelp::CancelButton), 3},
  };
  return table;
}

void frmPrintHelp::buildControls() {
  platform::BuildLayout(*this, layout());
  Label1->adjustSize();
  finishChoice(cboPrintHelpList);
  cboPrintHelpList->setMaxVisibleItems(21);
  for (const HelpPrintEntry &e : HelpPrintList()) {
    cboPrintHelpList->addItem(QString::fromUtf8(e.item), e.code);
    // A topic that has no text yet cannot be chosen.
    if (e.textBox && !HelpTextExists(HelpTopicIndex(QString::fromLatin1(e.textBox)))) {
      auto *model = qobject_cast<QStandardItemModel *>(cboPrintHelpList->model());
      if (model) model->item(cboPrintHelpList->count() - 1)->setEnabled(false);
    }
  }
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
