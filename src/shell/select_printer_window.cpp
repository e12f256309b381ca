#include "shell/select_printer_window.h"

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/units.h"

#include <QComboBox>
#include <QPushButton>

namespace shell {

using platform::tw;

bool SelectPrinter(const QString &printer_name) {
  return platform::MakeCurrentPrinter(printer_name);
}

frmSelectPrinter::frmSelectPrinter() {
  platform::DesignWindow(*this, QStringLiteral("Select Printer"), 6030, 2175,
                         platform::Placement::Centred);

  cboPrinterList = buildChoice("cboPrinterList", 120, 4455);
  setTabOrder(cmdOKButton, CancelButton);
  setTabOrder(CancelButton, cboPrinterList);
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
