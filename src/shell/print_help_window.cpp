/*
 * Builds the help-printing window: a caption, a drop-down of the entries from HelpPrintList, and
 * OK and Cancel buttons. Each entry keeps its print code as item data. OK reads that code back,
 * prints HelpPrintText for it through PrintHelpDocument, and closes the window.
 */
#include "shell/print_help_window.h"

#include "platform/page/fonts.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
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
  // A static table, made once and shared by every window built.
  static const platform::Layout table = {
      {.kind = Kind::Label,
       ZEN_NAMED(frmPrintHelp, Label1),
       .left = 120,
       .top = 120,
       .text = "Select which Help topic to print"},
      // Filled by buildControls.
      {.kind = Kind::List,
       ZEN_NAMED(frmPrintHelp, cboPrintHelpList),
       .left = 120,
       .top = 360,
       .width = 3375,
       .tab = 1},
      {.kind = Kind::Button,
       ZEN_NAMED(frmPrintHelp, cmdOKButton),
       .left = 3600,
       .top = 360,
       .width = 1215,
       .height = 375,
       .text = "OK",
       .tab = 2},
      {.kind = Kind::Button,
       ZEN_NAMED(frmPrintHelp, CancelButton),
       .left = 3600,
       .top = 840,
       .width = 1215,
       .height = 375,
       .text = "&Cancel",
       .tab = 3},
  };
  return table;
}

void frmPrintHelp::buildControls() {
  platform::BuildLayout(*this, layout());
  // The label's row gives no size, so the label takes the size of its text.
  Label1->adjustSize();
  finishChoice(cboPrintHelpList);
  // 21 is the number of entries, so the whole list shows without scrolling.
  cboPrintHelpList->setMaxVisibleItems(21);
  for (const HelpPrintEntry &e : HelpPrintList()) {
    // The code is stored as the item's data; cmdOKButton_Click reads it back with currentData().
    cboPrintHelpList->addItem(QString::fromUtf8(e.item), e.code);
    // A topic that has no text yet cannot be chosen.
    if (e.textBox && !HelpTextExists(HelpTopicIndex(QString::fromLatin1(e.textBox)))) {
      // Disabling works through the combo box's QStandardItemModel. If the model is some other
      // kind, the cast gives null and the entry stays enabled. count() - 1 is the entry just
      // added.
      auto *model = qobject_cast<QStandardItemModel *>(cboPrintHelpList->model());
      if (model) model->item(cboPrintHelpList->count() - 1)->setEnabled(false);
    }
  }
  cboPrintHelpList->setFocus();
}

// Entry 0 is "All", code 1.
void frmPrintHelp::Form_Load() { cboPrintHelpList->setCurrentIndex(0); }  // "All"

// Prints the chosen topic, or every topic in the printing order, as one document; then closes.
void frmPrintHelp::cmdOKButton_Click() {
  const int code = cboPrintHelpList->currentData().toInt();
  PrintHelpDocument(HelpPrintText(code));
  // The window closes whatever PrintHelpDocument returned, including 0 after a printer failure.
  close();
}

}  // namespace shell

#include "moc_print_help_window.cpp"
