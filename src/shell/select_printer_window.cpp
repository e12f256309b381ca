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

  cboPrinterList = new QComboBox(this);
  cboPrinterList->setObjectName(QStringLiteral("cboPrinterList"));
  cboPrinterList->setEditable(false);
  cboPrinterList->setGeometry(tw(120), tw(120), tw(4455), cboPrinterList->sizeHint().height());

  cmdOKButton = new QPushButton(QStringLiteral("OK"), this);
  cmdOKButton->setObjectName(QStringLiteral("cmdOKButton"));
  cmdOKButton->setGeometry(tw(4680), tw(120), tw(1215), tw(375));
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(tw(4680), tw(600), tw(1215), tw(375));

  setTabOrder(cmdOKButton, CancelButton);
  setTabOrder(CancelButton, cboPrinterList);
  setDefaultButton(cmdOKButton);
  setCancelButton(CancelButton);
  cmdOKButton->setFocus();

  platform::OnCommand(cmdOKButton, [this] { cmdOKButton_Click(); });
  platform::OnCommand(CancelButton, [this] { CancelButton_Click(); });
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

void frmSelectPrinter::CancelButton_Click() { close(); }

}  // namespace shell
