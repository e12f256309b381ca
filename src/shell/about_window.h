// frmAbout: the About window, the program's title, version and tools, and its warning.
#pragma once

#include "platform/window/form.h"
#include "platform/window/layout.h"

namespace shell {

// The application title and the version numbers (those of the program's file version).
QString ApplicationTitle();
int VersionMajor();
int VersionMinor();
int VersionRevision();

class frmAbout : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "frmAbout";
  frmAbout();

  QLabel *picIcon = nullptr;
  QLabel *lblTitle = nullptr;
  QLabel *lblVersion = nullptr;
  QLabel *lblDescription = nullptr;
  QWidget *Line1 = nullptr;
  QLabel *lblDisclaimer = nullptr;
  QPushButton *cmdOK = nullptr;
  QPushButton *cmdCredits = nullptr;

 protected:
  void Form_Load() override;

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdOK_Click();
  void cmdCredits_Click();
};

}  // namespace shell
