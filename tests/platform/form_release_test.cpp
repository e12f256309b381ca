// Windows are released whole: no test or hook of a window runs once its destruction has begun,
// whichever road deletes it while it shows with the focus in a box.
#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

using namespace wtest;

namespace {

// What the probe windows' box tests and own handler saw: how often they ran, and how often after
// the window's own destructor had begun.
struct Seen {
  int tests = 0;
  int late = 0;
  bool gone = false;
};
Seen g_seen;

// A window whose box may never be left (its test is the window's own member, as the windows'
// are), and which says when its destruction begins.
class Probe : public platform::Form {
 public:
  static constexpr const char kName[] = "ReleaseProbe";

  Probe() {
    setClientSizeTwips(3000, 1500);
    platform::FieldConfig held = platform::DegreesField(2, 90);
    held.keepFocus = [this](const QString &) { return keeps(); };
    txtHeld = new platform::InputBox(this, QStringLiteral("txtHeld"), held);
    txtOther = new platform::InputBox(this, QStringLiteral("txtOther"), platform::MinutesField());
    txtOther->move(0, 400);
    // A handler of the window's own, connected to a box's signal.
    connect(txtHeld, &QLineEdit::editingFinished, this, [this] { keeps(); });
  }
  ~Probe() override { g_seen.gone = true; }

  platform::InputBox *txtHeld;
  platform::InputBox *txtOther;

 private:
  bool keeps() {
    ++g_seen.tests;
    if (g_seen.gone) ++g_seen.late;
    return true;
  }
};

class FormRelease : public ::testing::Test {
 protected:
  PlatformState state_;
  void SetUp() override { g_seen = {}; }
};

}  // namespace

TEST_F(FormRelease, NoBoxTestRunsOnceTheWindowsDestructionHasBegun) {
  // The registry's release (each test run's, and the test kit's), and a window built apart from
  // the registry deleted as it stands.
  enum class Road { RunRestarted, DeletedWhileShown };
  for (const Road road : {Road::RunRestarted, Road::DeletedWhileShown}) {
    SCOPED_TRACE(static_cast<int>(road));
    g_seen = {};
    Probe *w = nullptr;
    if (road == Road::DeletedWhileShown) {
      w = new Probe;
      showForTest(*w);
    } else {
      w = &showWindow<Probe>();
    }
    // The box holds the focus: its test runs, and the focus stays.
    ASSERT_TRUE(moveFocus(*w, "txtHeld"));
    EXPECT_FALSE(moveFocus(*w, "txtOther"));
    ASSERT_EQ(focused(), w->txtHeld);
    ASSERT_GT(g_seen.tests, 0);
    // An edit, which the box reports (editingFinished) at its focus-out when the window closes.
    typeKeys(*w, "txtHeld", "1");
    switch (road) {
      case Road::RunRestarted: state_.restartRun(); break;
      case Road::DeletedWhileShown: delete w; break;
    }
    processEvents();
    EXPECT_TRUE(g_seen.gone);
    EXPECT_EQ(g_seen.late, 0);
    EXPECT_EQ(platform::StateOf<Probe>(), platform::WindowState::NotCreated);
    state_.restartRun();
  }
}
