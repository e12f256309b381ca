#include "shell/select_printer_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/printing.h"
#include "platform/units.h"

#include <QComboBox>
#include <QPushButton>

namespace shell {

bool SelectPrinter(const QString &printer_name) {
  return platform::MakeCurrentPrinter(printer_name);
}

frmSelectPrinter::frmSelectPrinter() {
  platform::DesignWindow(*this, QStringLiteral("Select Printer"), 6030, 2175,
                         platform::Placement::Centred);
  buildControls();
}

const platform::Layout &frmSelectPrinter::layout() {
  using platform::Kind, platform::Into;
  static const platform::Layout table = {
      // Filled by Form_Load.
      {Kind::List, "cboPrinterList", 120, 120, 4455, 0, nullptr,
       Into(&frmSelectPrinter::cboPrinterList), 3},
      {Kind::Button, "cmdOKButton", 4680, 120, 1215, 375, "OK",
       Into(&frmSelectPrinter::cmdOKButton), 1},
      {Kind::Button, "CancelButton", 4680, 600, 1215, 375, "&Cancel",
       Into(&frmSelectPrinter::CancelButton), 2},
  };
  return table;
}

void frmSelectPrinter::buildControls() {
  platform::BuildLayout(*this, layout());
  finishChoice(cboPrinterList);
  cmdOKButton->setFocus();
}

void frmSelectPrinter::Form_Load() {
  // The installed printers afresh, the current one selected (the last of that name wins);
  // no selection when the current printer is no longer installed.
  const QString current = platform::CurrentPrinter();
  int selected = -1;
  for (const QString &name : platform::InstalledPrinters()) {
    cboPrinterList->addItem(name);
    if (name == current) selected = cboPrinterList->count() - 1;
  }
  cboPrinterList->setCurrentIndex(selected);
}

void frmSelectPrinter::cmdOKButton_Click() {
  SelectPrinter(cboPrinterList->currentIndex() < 0 ? QString() : cboPrinterList->currentText());
  close();
}

}  // namespace shell
