// frmPrintHelp: the help-printing window; prints one help topic, or all of them, on the current
// printer. It takes no part in the exit rule: it closes with the program.
#pragma once

#include "platform/form.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {

class frmPrintHelp : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmPrintHelp";
  frmPrintHelp();

  QLabel *Label1 = nullptr;
  QComboBox *cboPrintHelpList = nullptr;  // item data: the entry's code (1 is "All")
  QPushButton *cmdOKButton = nullptr;
  QPushButton *CancelButton = nullptr;

 protected:
  void Form_Load() override;

 private:
  void cmdOKButton_Click();
  void CancelButton_Click();
};

}  // namespace shell
