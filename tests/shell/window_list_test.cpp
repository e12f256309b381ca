// The window list against the program's windows: every main-menu button opens a window of the
// list that the program builds, and every window of the list opens under the list's caption.
#include "shell/window_list.h"
#include "platform/window/form.h"
#include "shell/main_menu.h"
#include "support/program_test.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class WindowList : public wtest::ProgramTest {};

TEST_F(WindowList, EveryMenuButtonOpensAWindowOfTheProgram) {
  auto &menu = platform::Show<shell::Form3>();
  const QList<QPushButton *> buttons = menu.findChildren<QPushButton *>();
  ASSERT_EQ(buttons.size(), 22);
  for (QPushButton *b : buttons) {
    const QString window = menu.opens(b->objectName());
    SCOPED_TRACE(qPrintable(b->objectName() + QStringLiteral(" opens ") + window));
    ASSERT_TRUE(shell::Listed(window.toStdString()));
    EXPECT_TRUE(platform::FormRegistered(window));
    ASSERT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(platform::StateOf(window), platform::WindowState::OpenVisible);
    EXPECT_EQ(platform::ShowForm(window).windowTitle().toStdString(),
              shell::WindowCaption(window).toStdString());
  }
}

TEST_F(WindowList, EveryWindowOpensUnderTheListsCaption) {
  for (const shell::WindowName &w : shell::WindowNames()) {
    const QString name = QString::fromLatin1(w.name);
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(platform::FormRegistered(name));
    EXPECT_EQ(platform::ShowForm(name).windowTitle().toStdString(), w.caption);
  }
}

}  // namespace
