// The tab chains of the shell's windows: the main menu follows its rows as they stand on screen,
// from the focus on Sight Planner; the help window goes through its topic buttons row by row to
// Print, its text no stop; the printer choice keeps its order, OK, Cancel, the list; About, the
// help printing and Credits. Both ways round.
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_window.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "shell/select_printer_window.h"
#include "support/program_test.h"
#include "support/tab_ring.h"

using namespace wtest;

namespace {

class ShellChains : public ProgramTest {};

}  // namespace

TEST_F(ShellChains, TheMainMenuFollowsItsRowsFromSightPlanner) {
  auto &menu = showWindow<shell::Form3>();
  ASSERT_NE(focused(), nullptr);
  EXPECT_EQ(focused()->objectName(), "cmdPlanning");
  ExpectTabRing(
      menu, "cmdPlanning",
      {// the second row
       "cmdReduction", "cmdNoon", "cmdSelectPrinter",
       // the third
       "SRMethod", "cmdYellow", "cmdCTSSOA", "cmdAveraging", "cmdCPA", "cmdArcTime", "cmdSailings",
       // the fourth
       "cmdLengthDeg", "cmd60DST", "cmdTVMDC", "cmdDistances", "cmdTwoBearings", "cmdInterpolate",
       "cmdTides", "cmdCurrents",
       // the first, and the second's start
       "cmdHelp", "cmdAbout", "cmdFavorites"});
}

TEST_F(ShellChains, HelpGoesThroughItsTopicButtonsThenPrint) {
  auto &help = showWindow<shell::Form6>();
  const QStringList buttons = {
      "cmdHelpPlan",      "cmdHelpSRF",       "cmdHelpNoon",        "cmdHelpLoCNASR",
      "cmdHelpFavorites", "cmdHelpYellow",    "cmdHelpArcTime",     "cmdHelpInterpolate",
      "cmdHelpLength",    "cmdHelpAveraging", "cmdHelpSailings",    "cmdHelp60DST",
      "cmdHelpTVMDC",     "cmdHelpMoBoard",   "cmdHelpTwoBearings", "cmdHelpCTS_SOA",
      "cmdHelpDistances", "cmdHelpTides",     "cmdHelpCurrents",    "cmdPrint"};
  ExpectTabRing(help, "cmdHelpGeneral", buttons);
  click(help, "cmdHelpSailings");
  ExpectTabRing(help, "cmdHelpGeneral", buttons);
  // A click in the text puts the focus there, for the keys that select it.
  auto *text = find<QPlainTextEdit>(help, "txtHelpSailings");
  ASSERT_TRUE(text->isVisible());
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  processEvents();
  EXPECT_EQ(focused(), text);
}

TEST_F(ShellChains, TheSmallWindows) {
  struct Case {
    const char *window, *start;
    QStringList chain;
  };
  const Case cases[] = {
      {"frmSelectPrinter", "cmdOKButton", {"CancelButton", "cboPrinterList"}},
      {"frmAbout", "cmdOK", {"cmdCredits"}},
      {"frmPrintHelp", "cboPrintHelpList", {"cmdOKButton", "CancelButton"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.window);
    platform::Form &w = platform::ShowForm(QString::fromLatin1(c.window));
    showForTest(w);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->objectName(), c.start);
    ExpectTabRing(w, c.start, c.chain);
    w.close();
    processEvents();
  }
  // Credits is its text alone, which keeps the focus for the keys that scroll it.
  platform::Form &credits = platform::ShowForm(QStringLiteral("frmCredits"));
  showForTest(credits);
  ASSERT_NE(focused(), nullptr);
  EXPECT_EQ(focused()->objectName(), "Text1");
  EXPECT_EQ(tabChain(credits, "Text1"), QStringList());
}
