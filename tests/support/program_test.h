// Fixtures of the window tests: the platform's global state reset for each test (PlatformState)
// and the program's window table installed, as at start-up, so that every window is registered
// and the exit rule is the program's own whatever ran before.
//
//   class SightWindow : public wtest::OneWindow<Form1> {};   // Form1 shown and active: *w
//   class TwoWindows : public wtest::ProgramTest {};         // the test opens what it needs
#pragma once

#include "shell/windows.h"
#include "support/platform_state.h"
#include "support/window_test.h"

namespace wtest {

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(WorkDir dir = WorkDir::Temporary) : state_(dir) { shell::InstallWindows(); }

  // True once the program has been ended; how many times it was.
  bool ended() const { return state_.ends() > 0; }
  int ends() const { return state_.ends(); }
  // A fresh run within the test: every window released, the ending cleared.
  void restartRun() { state_.restartRun(); }

  PlatformState state_;
};

// One window of the program, opened through the registry, shown and active; the messages of its
// opening are cleared. A fixture that must set the clock first sets it in its constructor.
template <class F>
class OneWindow : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;
  void SetUp() override {
    w = &showWindow<F>();
    clearMessages();
  }

  F *w = nullptr;
};

}  // namespace wtest
