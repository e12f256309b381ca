// Form6: the help window; twenty topic buttons choose which of the stacked texts is in front.
#pragma once

#include "platform/window/form.h"
#include "platform/window/layout.h"

#include <array>

class QPlainTextEdit;

namespace shell {

class Form6 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form6";
  Form6();

  // The topic buttons cmdHelpGeneral ... cmdHelpCurrents and the text boxes txtHelpGeneral ...
  // txtHelpCurrents, in the window's order (shell::HelpTopics()).
  QPushButton *topicButton(int topic) const { return buttons_[topic]; }
  QPlainTextEdit *topicText(int topic) const { return texts_[topic]; }
  // The topic whose text is in front.
  int frontTopic() const { return front_; }

  QPushButton *cmdPrint = nullptr;

  // Every topic button's click handler (cmdHelpGeneral_Click ... cmdHelpCurrents_Click) selects
  // its own topic: its caption bold and the others normal, its text brought to the front.
  void SelectTopic(int topic);
  void cmdHelpGeneral_Click() { SelectTopic(0); }

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdPrint_Click();

  std::array<QPushButton *, 20> buttons_{};
  std::array<QPlainTextEdit *, 20> texts_{};
  int front_ = -1;
};

}  // namespace shell
