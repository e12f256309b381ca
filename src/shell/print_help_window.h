// frmPrintHelp: the help-printing window; prints one help topic, or all of them, on the current
// printer. It takes no part in the exit rule: it closes with the program.
#pragma once

#include "platform/window/layout.h"
#include "shell/choice_window.h"

namespace shell {

class frmPrintHelp : public ChoiceWindow {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmPrintHelp";
  frmPrintHelp();

  QLabel *Label1 = nullptr;
  QComboBox *cboPrintHelpList = nullptr;  // item data: the entry's code (1 is "All")

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdOKButton_Click() override;
};

}  // namespace shell
