// main() of the window tests: one QApplication for the run, on the offscreen platform
// unless the environment names another one. The tests of the program's windows get its window
// table installed once before any test runs, as the program does at start-up. The run works in a
// fresh temporary folder, so that nothing it writes is left where a later run would read it, and
// gives Qt a runtime folder of its own where the session names none; both are removed when the
// run ends. A child run for one test (support/child_run.h) and a death test's child, which enter
// main() again, make neither: they work in their parent's folder, and die or are killed without
// removing anything. The tests that only a child run runs are left out of every other run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/system/process.h"
#include "support/child_run.h"

#ifdef ZEN_PROGRAM_WINDOWS
#include "shell/windows.h"
#endif

int main(int argc, char **argv) {
  wtest::SetUpChild();               // a child run for a test: its limit and user first
  platform::IgnoreFileSizeSignal();  // as the program does at start-up
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const bool ownFolders = !wtest::InChild() && !wtest::InDeathTestChild(argc, argv);
  std::optional<QTemporaryDir> runtimeDir;
  if (ownFolders && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeDir.emplace();  // mode 0700, as Qt asks of a runtime folder
    if (!runtimeDir->isValid()) return 2;
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()).constData(), 1);
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  std::optional<QTemporaryDir> workDir;
  if (ownFolders) {
    workDir.emplace();
    if (!workDir->isValid() || !QDir::setCurrent(workDir->path())) return 2;
  }
  platform::UseReadableDisabledCaptions();  // as the program does at start-up
  platform::WatchFocusChanges();
#ifdef ZEN_PROGRAM_WINDOWS
  shell::InstallWindows();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  wtest::LeaveOutChildOnlyTests();  // run only in a child started for one of them
  return RUN_ALL_TESTS();
}
