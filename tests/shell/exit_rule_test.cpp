// The window registry and the exit rule, with stand-in tool windows under the registry's names.
#include "noon/noon_sight_window.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/main_menu.h"
#include "shell/windows.h"
#include "support/each_window.h"
#include "support/ink.h"
#include "support/program_test.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using platform::WindowState;

namespace {

// What happened to each stand-in window during a run.
struct Counts {
  int created = 0;
  int loaded = 0;
  int unloaded = 0;
};
std::map<QString, Counts> g_counts;
std::set<QString> g_hideOnUnload;
bool g_ended = false;

// Lasting data of a stand-in: what a tool window builds once (saved sights, tables).
struct StandInData : platform::FormData {
  explicit StandInData(const QString &name) { ++g_counts[name].created; }
  int savedSights = 0;
};

// A tool window: one box with its design value, a load step, and an unload step that may hide
// the window itself, as the deviation table's does when it unticks the TVMDC window's box.
class StandIn : public platform::Form {
 public:
  explicit StandIn(const QString &name) : name_(name) {
    setWindowTitle(name);
    txtInput = new QLineEdit(QStringLiteral("design"), this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
  }
  QLineEdit *txtInput;

 protected:
  void Form_Load() override { ++g_counts[name_].loaded; }
  void Form_Unload() override {
    ++g_counts[name_].unloaded;
    if (g_hideOnUnload.count(name_)) hide();
  }

 private:
  QString name_;
};

const char *const kStandIns[] = {"Form1",  "Form2",  "Form5",          "Form7",
                                 "Form12", "Form17", "frmPointsOnGCR", "Form26"};

void registerStandIns() {
  for (const char *n : kStandIns) {
    const QString name = QString::fromLatin1(n);
    platform::RegisterForm(
        name, [name] { return std::make_unique<StandInData>(name); },
        [name](platform::FormData &) -> platform::Form * { return new StandIn(name); });
  }
}

// Takes the stand-ins away again; the windows the program has are registered afresh.
void unregisterStandIns() {
  for (const char *n : kStandIns) platform::RegisterForm(QString::fromLatin1(n), {}, {});
  shell::InstallWindows();
}

class Registry : public wtest::ProgramTest {
 protected:
  void SetUp() override {
    registerStandIns();
    platform::SetProgramEnder([] { g_ended = true; });
    g_counts.clear();
    g_hideOnUnload.clear();
    g_ended = false;
  }
  void TearDown() override {
    platform::RestartRunForTest();
    unregisterStandIns();
  }
};

platform::Form *window(const char *name) {
  return platform::OpenFormOrNull(QString::fromLatin1(name));
}

WindowState state(const char *name) { return platform::StateOf(QString::fromLatin1(name)); }

// ---- The exit rule's scenarios -------------------------------------------------------------

enum class Act { Show, Close, Hide, Minimise };

struct Step {
  Act act;
  const char *window;
  bool endedAfter;  // has the program ended once this step is done?
};

struct Scenario {
  const char *title;
  std::vector<const char *> hideThemselvesOnUnload;
  std::vector<Step> steps;
  std::vector<const char *> unloadNeverRuns;  // windows whose unload step must not run
};

const Scenario kScenarios[] = {
    {"closing the menu leaves the sight reduction window; closing that ends the program",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form1", false},
      {Act::Close, "Form3", false},
      {Act::Close, "Form1", true}},
     {}},
    {"only the sailings and its great-circle points: the points first, then the sailings",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form12", false},
      {Act::Show, "frmPointsOnGCR", false},
      {Act::Close, "Form3", false},
      {Act::Close, "frmPointsOnGCR", false},
      {Act::Close, "Form12", true}},
     {}},
    {"a minimised window counts as visible",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form1", false},
      {Act::Minimise, "Form1", false},
      {Act::Close, "Form3", false},
      {Act::Close, "Form1", true}},
     {}},
    {"closing Credits never ends; closing About last ends, and Credits goes with it",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "frmAbout", false},
      {Act::Show, "frmCredits", false},
      {Act::Close, "frmCredits", false},
      {Act::Show, "frmCredits", false},
      {Act::Close, "Form3", false},
      {Act::Close, "frmAbout", true}},
     {}},
    {"the main menu closed last ends the program although Credits is open",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "frmAbout", false},
      {Act::Show, "frmCredits", false},
      {Act::Close, "frmAbout", false},
      {Act::Close, "Form3", true}},
     {}},
    {"the deviation table hidden by the TVMDC window does not count, and is not unloaded",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form17", false},
      {Act::Show, "Form26", false},
      {Act::Hide, "Form26", false},
      {Act::Close, "Form3", false},
      {Act::Close, "Form17", true}},
     {"Form26"}},
    {"a window hidden by its own unload step does not end the program under an open window",
     {"Form26"},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form17", false},
      {Act::Show, "Form26", false},
      {Act::Close, "Form3", false},
      {Act::Close, "Form26", false},
      {Act::Close, "Form17", true}},
     {}},
    {"the last window hidden by its own unload step still ends the program",
     {"Form26"},
     {{Act::Show, "Form3", false},
      {Act::Show, "Form26", false},
      {Act::Close, "Form3", false},
      {Act::Close, "Form26", true}},
     {}},
    {"the printer-choice window is counted like any other",
     {},
     {{Act::Show, "Form3", false},
      {Act::Show, "frmSelectPrinter", false},
      {Act::Close, "Form3", false},
      {Act::Close, "frmSelectPrinter", true}},
     {}},
};

TEST_F(Registry, ExitRuleScenarios) {
  for (const Scenario &sc : kScenarios) {
    SCOPED_TRACE(sc.title);
    platform::RestartRunForTest();
    g_counts.clear();
    g_ended = false;
    g_hideOnUnload.clear();
    for (const char *n : sc.hideThemselvesOnUnload) g_hideOnUnload.insert(QString::fromLatin1(n));

    int stepNo = 0;
    for (const Step &st : sc.steps) {
      SCOPED_TRACE(testing::Message() << "step " << ++stepNo << " on " << st.window);
      const QString name = QString::fromLatin1(st.window);
      switch (st.act) {
        case Act::Show: platform::ShowForm(name); break;
        case Act::Close:
          ASSERT_NE(window(st.window), nullptr);
          window(st.window)->close();
          break;
        case Act::Hide: window(st.window)->hide(); break;
        case Act::Minimise: window(st.window)->showMinimized(); break;
      }
      EXPECT_EQ(g_ended, st.endedAfter);
      if (st.act == Act::Close && !g_ended) {
        EXPECT_EQ(state(st.window), WindowState::Closed);
      }
    }
    // At the end every window is off the screen, and windows the student never opened were
    // neither created nor opened by the rule.
    int count = 0;
    const shell::WindowEntry *all = shell::Windows(&count);
    for (int i = 0; i < count; ++i) {
      const QString name = QString::fromLatin1(all[i].name);
      EXPECT_NE(platform::StateOf(name), WindowState::OpenVisible) << qPrintable(name);
      bool used = false;
      for (const Step &st : sc.steps) used |= name == QString::fromLatin1(st.window);
      if (!used) {
        EXPECT_EQ(platform::StateOf(name), WindowState::NotCreated) << qPrintable(name);
        EXPECT_EQ(g_counts[name].created, 0) << qPrintable(name);
        EXPECT_EQ(g_counts[name].loaded, 0) << qPrintable(name);
      }
    }
    for (const char *n : sc.unloadNeverRuns)
      EXPECT_EQ(g_counts[QString::fromLatin1(n)].unloaded, 0) << n;

    // Releasing the windows at the end runs no unload step.
    std::map<QString, int> unloadsBefore;
    for (auto &[name, c] : g_counts) unloadsBefore[name] = c.unloaded;
    platform::ReleaseAllForms();
    for (auto &[name, c] : g_counts) {
      EXPECT_EQ(c.unloaded, unloadsBefore[name]) << qPrintable(name);
    }
  }
}

TEST_F(Registry, AfterTheEndNoOtherWindowRunsItsClosingSteps) {
  platform::ShowForm(QStringLiteral("Form1"));
  platform::ShowForm(QStringLiteral("Form12"));
  platform::ShowForm(QStringLiteral("Form3"));
  // The program ends from within the last window's close; any later close event (the platform
  // closing what is left) must not unload anything.
  window("Form3")->close();
  window("Form12")->close();
  platform::Form *last = window("Form1");
  last->close();
  ASSERT_TRUE(g_ended);
  EXPECT_EQ(g_counts["Form1"].unloaded, 1);
  platform::Form *other = window("Form12");
  EXPECT_EQ(other, nullptr);                     // closed before the end
  platform::ShowForm(QStringLiteral("Form17"));  // cannot happen in the program; a stray event
  window("Form17")->close();
  EXPECT_EQ(g_counts["Form17"].unloaded, 0);
}

// ---- The registry's states -----------------------------------------------------------------

TEST_F(Registry, WindowStatesAndTheirTransitions) {
  const QString f1 = QStringLiteral("Form1");
  EXPECT_EQ(platform::StateOf(f1), WindowState::NotCreated);

  // Using its data creates the window without opening it.
  auto &data = static_cast<StandInData &>(platform::CreateForm(f1));
  EXPECT_EQ(platform::StateOf(f1), WindowState::Closed);
  EXPECT_EQ(g_counts[f1].loaded, 0);

  // Reaching a control opens it hidden, after its load step.
  platform::Form &hidden = platform::OpenForm(f1);
  EXPECT_EQ(platform::StateOf(f1), WindowState::OpenHidden);
  EXPECT_EQ(g_counts[f1].loaded, 1);

  // Showing it twice leaves one window, shown.
  platform::Form &shown = platform::ShowForm(f1);
  EXPECT_EQ(&shown, &hidden);
  EXPECT_EQ(&platform::ShowForm(f1), &shown);
  EXPECT_EQ(platform::StateOf(f1), WindowState::OpenVisible);
  EXPECT_EQ(g_counts[f1].loaded, 1);

  // Hiding keeps it open; closing discards the controls and keeps the data.
  shown.hide();
  EXPECT_EQ(platform::StateOf(f1), WindowState::OpenHidden);
  shown.show();
  auto *box = static_cast<StandIn &>(shown).txtInput;
  box->setText(QStringLiteral("typed"));
  data.savedSights = 3;
  platform::ShowForm(QStringLiteral("Form3"));  // so that closing Form1 does not end the run
  shown.close();
  EXPECT_EQ(platform::StateOf(f1), WindowState::Closed);
  EXPECT_EQ(g_counts[f1].unloaded, 1);

  // Opened again: the box has its design value, the once-built data is still there.
  auto &again = static_cast<StandIn &>(platform::ShowForm(f1));
  EXPECT_EQ(again.txtInput->text(), QStringLiteral("design"));
  EXPECT_EQ(static_cast<StandInData &>(platform::CreateForm(f1)).savedSights, 3);
  EXPECT_EQ(g_counts[f1].created, 1);
  EXPECT_EQ(g_counts[f1].loaded, 2);
}

// A window whose query-unload step keeps it open until it is allowed to close.
class Refuses : public platform::Form {
 public:
  static constexpr const char kName[] = "Form9";
  bool allow = false;

 protected:
  bool Form_QueryUnload() override { return allow; }
};

TEST_F(Registry, AWindowThatRefusesToCloseStaysOpenAndRunsNoRule) {
  // In the place of the program's own Form9 for this test.
  platform::RegisterForm(
      QStringLiteral("Form9"), [] { return std::make_unique<platform::FormData>(); },
      [](platform::FormData &) -> platform::Form * { return new Refuses; });
  auto &w = static_cast<Refuses &>(platform::ShowForm(QStringLiteral("Form9")));
  EXPECT_FALSE(w.close());
  EXPECT_EQ(platform::StateOf(QStringLiteral("Form9")), WindowState::OpenVisible);
  EXPECT_FALSE(g_ended);
  w.allow = true;
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(g_ended);  // it was the only window
  platform::RestartRunForTest();
  platform::RegisterForm(QStringLiteral("Form9"), {}, {});
}

// ---- The main menu -------------------------------------------------------------------------

TEST_F(Registry, MainMenuButtonsOpenTheirWindowsOrStayDisabled) {
  unregisterStandIns();
  auto &menu = platform::Show<shell::Form3>();
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Zenobar"));
  EXPECT_EQ(menu.size(), QSize(792, 264));
  EXPECT_EQ(menu.findChildren<QPushButton *>().size(), 22);

  struct Expect {
    const char *button;
    QRect geometry;  // pixels, from the design's twips
    const char *caption;
  };
  const Expect kExpect[] = {
      {"cmdHelp", {8, 8, 57, 57}, "&Help"},
      {"cmdAbout", {728, 8, 57, 57}, "Abo&ut"},
      {"cmdReduction", {328, 72, 137, 57}, "Sight &Reduction && Fix"},
      {"cmdSelectPrinter", {693, 72, 92, 57}, "&Select Printer"},
      {"cmdTwoBearings", {399, 200, 92, 57}, "&2/3 Bearings"},
      {"cmdCurrents", {692, 200, 92, 57}, "Curr&ents"},
  };
  for (const Expect &e : kExpect) {
    SCOPED_TRACE(e.button);
    QPushButton *b = menu.button(QString::fromLatin1(e.button));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), e.geometry);
    EXPECT_EQ(b->text(), QString::fromLatin1(e.caption));
    EXPECT_FALSE(b->icon().isNull());
  }
  // A button is enabled exactly when its window is part of the program.
  for (QPushButton *b : menu.findChildren<QPushButton *>()) {
    SCOPED_TRACE(qPrintable(b->objectName()));
    EXPECT_EQ(b->isEnabled(), platform::FormRegistered(menu.opens(b->objectName())));
  }
  EXPECT_TRUE(menu.button(QStringLiteral("cmdAbout"))->isEnabled());
  EXPECT_TRUE(menu.button(QStringLiteral("cmdSelectPrinter"))->isEnabled());

  // The tab key follows the rows as they stand: Sight Planner, then Sight Reduction & Fix ...,
  // Select Printer at the end of its row, then the next row (the whole chain: tab_chains_test).
  EXPECT_EQ(menu.button(QStringLiteral("cmdPlanning"))->nextInFocusChain(),
            menu.button(QStringLiteral("cmdReduction")));
  EXPECT_EQ(menu.button(QStringLiteral("cmdSelectPrinter"))->nextInFocusChain(),
            menu.button(QStringLiteral("SRMethod")));

  // The access key of "Abo&ut" presses it; pressed twice, About is one window.
  menu.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  QTest::keyClick(menu.windowHandle(), Qt::Key_U, Qt::AltModifier);
  // An access key presses its button as a click does, which shows for a moment first.
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::IfOpen<shell::frmAbout>() != nullptr; }));
  auto *about = platform::IfOpen<shell::frmAbout>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  menu.button(QStringLiteral("cmdAbout"))->click();
  EXPECT_EQ(platform::IfOpen<shell::frmAbout>(), about);
}

TEST_F(Registry, AWindowRegisteredByItsOneLineEnablesItsButton) {
  unregisterStandIns();
  platform::RegisterForm<noon::Form5>();
  auto &menu = platform::Show<shell::Form3>();
  QPushButton *noon = menu.button(QStringLiteral("cmdNoon"));
  ASSERT_TRUE(noon->isEnabled());
  noon->click();
  EXPECT_EQ(state("Form5"), WindowState::OpenVisible);
  const platform::Form *shown = window("Form5");
  ASSERT_NE(shown, nullptr);
  // A second click shows the same window again: it is not built anew.
  noon->click();
  EXPECT_EQ(window("Form5"), shown);
  EXPECT_EQ(state("Form5"), WindowState::OpenVisible);
}

// A window minimised with its title bar's button comes back when its button is pressed again:
// the same window, restored, in front and active, at its size and place. So on the main menu,
// and on a window whose button shows another (About's Credits).
TEST_F(Registry, AButtonBringsItsMinimisedWindowBack) {
  unregisterStandIns();
  auto &menu = platform::Show<shell::Form3>();
  auto &about = platform::Show<shell::frmAbout>();
  const struct {
    QWidget *on;
    const char *button;
    const char *window;
  } kButtons[] = {{&menu, "cmdPlanning", "Form2"}, {&menu, "cmdReduction", "Form1"},
                  {&menu, "cmdNoon", "Form5"},     {&menu, "SRMethod", "Form8"},
                  {&menu, "cmdHelp", "Form6"},     {&about, "cmdCredits", "frmCredits"}};
  for (const auto &b : kButtons) {
    SCOPED_TRACE(b.window);
    auto *button = b.on->findChild<QPushButton *>(QString::fromLatin1(b.button));
    ASSERT_NE(button, nullptr);
    button->click();
    platform::Form *w = window(b.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->move(w->pos() + QPoint(23, 17));
    wtest::processEvents();
    const QRect where = w->geometry();

    w->showMinimized();
    wtest::processEvents();
    ASSERT_TRUE(w->windowState() & Qt::WindowMinimized);
    b.on->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.on));

    button->click();
    wtest::processEvents();
    EXPECT_EQ(window(b.window), w);
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->geometry(), where);
    // Pressed again with the window in front, nothing changes.
    button->click();
    wtest::processEvents();
    EXPECT_EQ(window(b.window), w);
    EXPECT_EQ(w->geometry(), where);
  }
}

}  // namespace

// Every window opens with its disabled captions, boxes and lists readable on their backgrounds,
// and each of its command buttons, once disabled, plainly so: its caption 3:1 to 4.5:1 on its
// face, computed from the palette it is drawn with.
TEST(ReadableWindows, DisabledTextOfEveryWindowAtOpening) {
  wtest::PlatformState state;
  shell::InstallWindows();
  wtest::ForEachWindow([](const QString &name, platform::Form &f) {
    const QStringList faint = wtest::DisabledTextFaults(f);
    EXPECT_TRUE(faint.isEmpty()) << qPrintable(name) << ": " << faint.join(' ').toStdString();
    for (const QPushButton *b : f.findChildren<const QPushButton *>()) {
      if (b->text().isEmpty()) continue;  // a picture button (Print) shows no caption
      EXPECT_TRUE(wtest::DisabledButtonLooksDisabled(*b))
          << qPrintable(name) << ": " << b->objectName().toStdString() << " "
          << wtest::DisabledButtonContrast(*b);
    }
  });
}
