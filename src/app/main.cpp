// Zenobar: a calculator suite for students of celestial and coastal navigation.
// Starts on the main menu; the program ends when the exit rule finds no window left open.
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/icons.h"
#include "platform/process.h"
#include "shell/about_window.h"
#include "shell/windows.h"

#include <QApplication>

int main(int argc, char **argv) {
  // A file that cannot be written whole fails with a message; it never ends the program.
  platform::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // The exit rule alone ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(shell::ApplicationTitle());
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(shell::VersionMajor())
                                          .arg(shell::VersionMinor())
                                          .arg(shell::VersionRevision()));
  // Tahoma, Symbol and MS Sans Serif from fonts-wine where it is installed; fontconfig's
  // substitutes otherwise.
  platform::LoadFonts();
  QApplication::setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25));
  QApplication::setWindowIcon(platform::ProgramIcon());
  platform::UseReadableDisabledCaptions();

  shell::InstallWindows();
  shell::StartProgram();
  const int rc = app.exec();
  // Every window goes with the program, without its unload step.
  platform::ReleaseAllForms();
  return rc;
}
