// frmCredits: the acknowledgements, opened from the About window. It takes no part in the exit
// rule: closing it never ends the program, and it ends with the program.
#pragma once

#include "platform/window/form.h"
#include "platform/window/layout.h"

class QPlainTextEdit;

namespace shell {

class frmCredits : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmCredits";
  frmCredits();

  QPlainTextEdit *Text1 = nullptr;

 private:
  static const platform::Layout &layout();
  void buildControls();
};

}  // namespace shell
