// Zenobar: a calculator suite for students of celestial and coastal navigation.
// Starts on the main menu; the program ends when the exit rule finds no window left open.
#include "platform/system/process.h"
#include "platform/window/form.h"
#include "shell/windows.h"

#include <QApplication>

int main(int argc, char **argv) {
  // A file that cannot be written whole fails with a message; it never ends the program.
  platform::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // The exit rule alone ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  shell::SetUpProgram();
  shell::StartProgram();
  const int rc = app.exec();
  // Every window goes with the program, without its unload step.
  platform::ReleaseAllForms();
  return rc;
}
