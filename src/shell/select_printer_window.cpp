/*
 * The printer-choice window: Form_Load lists the installed printers with the current one selected,
 * and OK passes the selected name to SelectPrinter, which hands it to the platform to make
 * current, then closes the window.
 */
#include "shell/select_printer_window.h"

#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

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
  // Built once on first call and shared by every instance; tab order is OK, then Cancel, then the
  // list.
  static const platform::Layout table = {
      // Filled by Form_Load.
      {.kind = Kind::List,
       ZEN_NAMED(frmSelectPrinter, cboPrinterList),
       .left = 120,
       .top = 120,
       .width = 4455,
       .tab = 3},
      {.kind = Kind::Button,
       ZEN_NAMED(frmSelectPrinter, cmdOKButton),
       .left = 4680,
       .top = 120,
       .width = 1215,
       .height = 375,
       .text = "OK",
       .tab = 1},
      {.kind = Kind::Button,
       ZEN_NAMED(frmSelectPrinter, CancelButton),
       .left = 4680,
       .top = 600,
       .width = 1215,
       .height = 375,
       .text = "&Cancel",
       .tab = 2},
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
    // Overwritten on each match, so with duplicate names the last one's row is selected.
    if (name == current) selected = cboPrinterList->count() - 1;
  }
  // Stays -1 when the current printer is not listed, leaving the list with no selection.
  cboPrinterList->setCurrentIndex(selected);
}

void frmSelectPrinter::cmdOKButton_Click() {
  // With no selection an empty name is passed; the result is ignored, so the window closes whether
  // or not a printer matched.
  SelectPrinter(cboPrinterList->currentIndex() < 0 ? QString() : cboPrinterList->currentText());
  close();
}

}  // namespace shell

#include "moc_select_printer_window.cpp"
