// The window tests of the fix window and the projection: the sight reduction window, the fix
// window and the projection of the program, and a stand-in for the sight reduction methods window
// whose lasting data is a MeridianDiagramSource with a Meridian Diagram button, linked as the
// projection's second source in place of that window; the sights they save (fix_sights.h).
#pragma once

#include "fix_sights.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "platform/window/links.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "support/program_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace fixture {

struct MethodsData : platform::FormData, sight::MeridianDiagramSource {
  sight::MeridianDiagramInput input;
  int merDiagRuns = 0;

  sight::MeridianDiagramInput MeridianInput() const override { return input; }
  bool ReductionStands() const override { return true; }
  void cmdMerDiag_Click();
};

class Methods : public platform::Form {
 public:
  static constexpr const char kName[] = "MethodsStandIn";
  using Data = MethodsData;

  explicit Methods(MethodsData &data) {
    cmdMerDiag = new QPushButton(QStringLiteral("&Meridian Diagram"), this);
    cmdMerDiag->setObjectName(QStringLiteral("cmdMerDiag"));
    connect(cmdMerDiag, &QPushButton::clicked, this, [&data] { data.cmdMerDiag_Click(); });
  }
  QPushButton *cmdMerDiag;
};

inline void MethodsData::cmdMerDiag_Click() {
  ++merDiagRuns;
  sight::ShowMeridianDiagram(*this);
  if (Methods *f = platform::IfOpen<Methods>()) f->cmdMerDiag->setEnabled(false);
}

// A fresh run with message boxes recorded and the program's end caught; the projection draws
// from the sight reduction window and the stand-in, and from the program's windows again
// afterwards.
class WindowTest : public wtest::ProgramTest {
 protected:
  using Source = sight::MeridianDiagramSource;

  void SetUp() override {
    platform::RegisterForm<Methods>();
    programSources_ = platform::Links<Source>();
    platform::SetLinks<Source>(
        {&platform::DataLink<Source, sight::Form1>, &platform::DataLink<Source, Methods>});
  }
  void TearDown() override {
    platform::RestartRunForTest();
    platform::SetLinks<Source>(programSources_);
  }

  static sight::Form1Data &form1() { return platform::Data<sight::Form1>(); }
  static MethodsData &form8() { return platform::Data<Methods>(); }

 private:
  std::vector<platform::Link<Source>> programSources_;
};

}  // namespace fixture
