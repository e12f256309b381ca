// A fresh run with the program's window table for each window test, message boxes recorded.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/form.h"
#include "platform/surface.h"
#include "shell/windows.h"
#include "support/window_test.h"

template <class F>
class UtilityWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    wtest::recordMessages();
    platform::RestartRunForTest();
    shell::InstallWindows();
    w = &platform::Show<F>();
    wtest::showForTest(*w);
  }
  void TearDown() override {
    platform::RestartRunForTest();
    platform::StopScriptingMessages();
  }

  // Every printed text as "column:text", in the order printed.
  QStringList Printed() const {
    QStringList out;
    for (const platform::SurfaceText &t : wtest::surfaceOf(*w).texts())
      out << QString::number(t.column) + ":" + t.text;
    return out;
  }

  F *w = nullptr;
};
