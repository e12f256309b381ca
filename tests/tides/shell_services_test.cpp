// What the shell does for the three tide windows: each Print button prints the window's image,
// and closing the last open window ends the program.
#include <QDir>
#include <QPrinter>

#include "platform/page/printing.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

using namespace wtest;

namespace {

class TideShellServices : public ProgramTest {
 protected:
  TideShellServices() : ProgramTest(WorkDir::Temporary) {
    // No system printer: the built-in PDF printer writes into the working directory.
    platform::PrinterBackend none;
    none.names = [] { return QStringList(); };
    none.defaultName = [] { return QString(); };
    none.setUp = [](QPrinter &, const QString &) {};
    platform::SetPrinterBackend(none);
  }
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
  // Each print names the file it wrote.
  EXPECT_EQ(messages().size(), 3) << messages().join('|').toStdString();
  for (const QString &m : messages()) EXPECT_TRUE(m.startsWith("Printed to ")) << m.toStdString();
  EXPECT_EQ(QDir(state_.dir()).entryList({"*.pdf"}).size(), 3);

  clearances->close();
  processEvents();
  current.close();
  processEvents();
  EXPECT_FALSE(ended());
  tide.close();
  processEvents();
  EXPECT_TRUE(ended());
}

}  // namespace
