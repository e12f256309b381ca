// main() of the window tests: one QApplication for the run, on the offscreen platform
// unless the environment names another one. The tests of the program's windows get its window
// table installed once before any test runs, as the program does at start-up. The run works in a
// fresh temporary folder, so that nothing it writes is left where a later run would read it; a
// child run for one test (support/child_run.h) works in its parent's folder.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/colours.h"
#include "platform/process.h"
#include "support/child_run.h"

#ifdef ZEN_PROGRAM_WINDOWS
#include "shell/windows.h"
#endif

int main(int argc, char **argv) {
  wtest::SetUpChild();               // a child run for a test: its limit and user first
  platform::IgnoreFileSizeSignal();  // as the program does at start-up
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // A child works in the folder its parent gave it.
  QTemporaryDir workDir;
  if (!wtest::InChild() && (!workDir.isValid() || !QDir::setCurrent(workDir.path()))) return 2;
  platform::UseReadableDisabledCaptions();  // as the program does at start-up
#ifdef ZEN_PROGRAM_WINDOWS
  shell::InstallWindows();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
