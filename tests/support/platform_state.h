// One test's share of the platform's global state, reset when it starts and put back when it
// ends: the window registry (every window released, the ending flag cleared; registrations
// kept), the program's end, the message boxes (recorded and answered, the record empty), the
// clock (the machine's), the printers (the system's), the beep count, the selection (the
// system's) and a fresh working directory of its own (unless asked to keep the run's), so that
// no file a test writes (Favorite_Places.txt, Deviation_Table.txt, a printed PDF) is read by a
// later test.
//
//   class MyWindow : public ::testing::Test {
//     wtest::PlatformState state_;          // first member: reset before anything is built
//   };
//
// A fixture that needs the program's window table derives from wtest::ProgramTest
// (support/program_test.h) instead.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/printing.h"
#include "platform/system/clock.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "support/child_run.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wtest {

enum class WorkDir { Unchanged, Temporary };

class PlatformState {
 public:
  explicit PlatformState(WorkDir dir = WorkDir::Temporary) {
    // A child run for one test, or a death test's child, works in its parent's folder: it may die
    // before it could remove one of its own.
    if (dir == WorkDir::Temporary && (InChild() || ::testing::internal::InDeathTestChild())) {
      childDir_ = QDir::currentPath();  // the parent test's folder, which it reads afterwards
    } else if (dir == WorkDir::Temporary) {
      dir_ = std::make_unique<QTemporaryDir>();
      EXPECT_TRUE(dir_->isValid()) << "no temporary working directory";
      previousDir_ = QDir::currentPath();
      QDir::setCurrent(dir_->path());
    }
    platform::RestartRunForTest();
    platform::SetProgramEnder([this] { ++ends_; });
    platform::ScriptMessages();
    platform::ClearRecordedMessages();
    platform::SetClock(QDateTime());
    platform::SetPrinterBackend({});
    platform::ResetBeepCount();
    platform::SetSelectionText(std::nullopt);
  }
  ~PlatformState() {
    platform::RestartRunForTest();
    platform::SetProgramEnder(nullptr);
    platform::SetClock(QDateTime());
    platform::SetPrinterBackend({});
    platform::StopScriptingMessages();
    platform::ResetBeepCount();
    platform::SetSelectionText(std::nullopt);
    if (dir_) QDir::setCurrent(previousDir_);
  }
  PlatformState(const PlatformState &) = delete;
  PlatformState &operator=(const PlatformState &) = delete;

  // How many times the program was ended (the exit rule found no window left, or EndProgram).
  int ends() const { return ends_; }
  // A fresh run within the test: every window released, the ending flag and count cleared.
  void restartRun() {
    platform::RestartRunForTest();
    ends_ = 0;
  }
  // The working directory of the test (empty unless it has one of its own).
  QString dir() const { return dir_ ? dir_->path() : childDir_; }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString previousDir_;
  QString childDir_;
  int ends_ = 0;
};

}  // namespace wtest
