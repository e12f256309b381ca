// What the shell does for the three tide windows: each Print button prints the window's image,
// and closing the last open window ends the program.
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/form.h"
#include "platform/printing.h"
#include "shell/windows.h"
#include "support/window_test.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

using namespace wtest;

namespace {

class TideShellServices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    recordMessages();
    platform::SetProgramEnder([this] { ended_ = true; });
    platform::RestartRunForTest();
    shell::InstallWindows();
    // No system printer: the built-in PDF printer writes into the working directory.
    platform::PrinterBackend none;
    none.names = [] { return QStringList(); };
    none.defaultName = [] { return QString(); };
    none.setUp = [](QPrinter &, const QString &) {};
    platform::SetPrinterBackend(none);
  }
  void TearDown() override {
    platform::RestartRunForTest();
    platform::SetProgramEnder(nullptr);
    platform::SetPrinterBackend({});
    platform::StopScriptingMessages();
    QDir::setCurrent(previousDir_);
  }

  QTemporaryDir dir_;
  QString previousDir_;
  bool ended_ = false;
};

TEST_F(TideShellServices, PrintButtonsPrintTheWindowsAndTheLastClosingEndsTheRun) {
  auto &tide = platform::Show<tides::Form23>();
  showForTest(tide);
  click(tide, "cmdVertical");
  auto &current = platform::Show<tides::Form24>();
  tides::Form25 *clearances = platform::IfOpen<tides::Form25>();
  ASSERT_NE(clearances, nullptr);
  for (QWidget *w : std::initializer_list<QWidget *>{&tide, &current, clearances}) {
    showForTest(*w);
    click(*w, "cmdPrint");
  }
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
  EXPECT_EQ(QDir(dir_.path()).entryList({"*.pdf"}).size(), 3);

  clearances->close();
  processEvents();
  current.close();
  processEvents();
  EXPECT_FALSE(ended_);
  tide.close();
  processEvents();
  EXPECT_TRUE(ended_);
}

}  // namespace
