// frmSelectPrinter: the printer-choice window; the printer chosen with OK is the current printer
// for the rest of the run (window images and help topics print on it).
#pragma once

#include "platform/window/layout.h"
#include "shell/choice_window.h"

namespace shell {

// Makes the installed printer whose device name equals `printer_name` (exactly, case counts)
// the current printer and returns true; false, and nothing changed, when none matches.
bool SelectPrinter(const QString &printer_name);

class frmSelectPrinter : public ChoiceWindow {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmSelectPrinter";
  frmSelectPrinter();

  QComboBox *cboPrinterList = nullptr;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdOKButton_Click() override;
};

}  // namespace shell
