// Every window that holds a box for its value: while the box holds, no other box of the window is
// edited, by a key typed ahead of the focus's return, its context menu, a paste or a drop; and a
// click gives the focus back, silently where the window obeys it, with the beep where it refuses.
#include "platform/fields.h"
#include "platform/form.h"
#include "platform/hold_button.h"
#include "support/program_test.h"
#include "support/real_boxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

struct HeldWindow {
  const char *window;
  std::vector<const char *> clicked;  // clicked first
  // Typed first, in order; the last text typed into `other` is the one it keeps.
  std::vector<std::pair<const char *, const char *>> typed;
  const char *held, *bad;  // the box held, by its text typed last
  const char *other;       // the box Tab reaches from it
  bool optionsRefused;     // the window's options refuse a click while a box holds
  // The control of each kind clicked (the first one shown of its kind where not named).
  const char *option = nullptr, *check = nullptr, *list = nullptr;
};

const HeldWindow kWindows[] = {
    {"Form1",
     {},
     {{"txtLMin", "30"}},
     "txtLDeg",
     "99",
     "txtLMin",
     true,
     nullptr,
     nullptr,
     "cboBody"},
    {"Form2", {}, {{"txtLMin", "30"}}, "txtLDeg", "95", "txtLMin", false, "optZDManual"},
    {"Form5", {}, {{"txtLoMin", "30"}}, "txtLoDeg", "999", "txtLoMin", true},
    {"Form7", {}, {{"txtLMin", "30"}}, "txtLDeg", "99", "txtLMin", false},
    {"Form8", {}, {{"txtGHAMin", "30"}}, "txtGHADeg", "999", "txtGHAMin", false},
    // A time held for the order of the lines, which says so when it refuses.
    {"Form9",
     {},
     {{"txtTime(0)", "120000"}, {"txtHsDeg(0)", "30"}, {"txtHsMin(0)", "0"}, {"txtHsDeg(1)", "31"}},
     "txtTime(1)",
     "115900",
     "txtHsDeg(1)",
     false,
     "optHsDMS"},
    {"Form10", {}, {{"txtMin", "30"}}, "txtDeg", "999", "txtMin", false},
    // A change of sailing or of L1's hemisphere judges L1 again, with its message.
    {"Form12",
     {},
     {{"txtL2Deg", "30"}, {"txtL1Min", "30"}},
     "txtL1Deg",
     "99",
     "txtL1Min",
     false,
     "optL2Lo2",
     nullptr,
     "cboLo2"},
    {"Form13", {}, {{"txtCS", "10"}}, "txtDC", "999", "txtCS", false},
    {"Form15", {}, {{"txtZDh1", "5"}}, "txtTime1", "99", "txtZDh1", false},
    {"Form16", {}, {{"txtTime", "30"}}, "txtSpeed", "999", "txtTime", false},
    {"Form17", {}, {{"txtVariation", "5"}}, "txtTrue", "400", "txtVariation", false},
    // Up: a variation typed rewrites True.
    {"Form17", {"optUp"}, {{"txtVariation", "5"}}, "txtTrue", "400", "txtVariation", false},
    {"Form18", {}, {{"txtLMin", "30"}}, "txtLDeg", "99", "txtLMin", false},
    {"Form19", {"optSunPlanets"}, {{"txtUTs", "30"}}, "txtUTm", "99", "txtUTs", false},
    {"Form20", {}, {{"txtBearing1", "45"}}, "txtTime1", "99", "txtBearing1", true},
    {"Form21",
     {},
     {{"txtBearing2", "30"}},
     "txtBearing1",
     "99",
     "txtBearing2",
     true,
     nullptr,
     "chkReciprocal"},
    {"Form23", {}, {{"txtHtHigh", "2.5"}}, "txtTimeHigh", "99", "txtHtHigh", false},
    {"Form24", {}, {{"txtSetFlood", "45"}}, "txtTimeSlackBeforeFlood", "99", "txtSetFlood", false},
    {"Form25", {}, {{"txtCH", "10"}}, "txtHeight", "999", "txtCH", false},
    {"frmPointsOnGCR",
     {},
     {{"txtLoPointMin", "30"}},
     "txtLoPointDeg",
     "999",
     "txtLoPointMin",
     false},
    {"frmPointsOnRhumb", {}, {{"txtLMin", "30"}}, "txtLDeg", "99", "txtLMin", false},
};

// The text of every box of the window, by name.
std::map<QString, QString> Texts(const QWidget &w) {
  std::map<QString, QString> texts;
  for (const auto *b : w.findChildren<platform::InputBox *>()) texts[b->objectName()] = b->text();
  return texts;
}

// The first control of type T shown and enabled in the window's focus chain that `take` accepts.
template <class T>
T *FirstShown(QWidget &w, const std::function<bool(T *)> &take) {
  for (QWidget *c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain()) {
    auto *t = qobject_cast<T *>(c);
    if (t && t->isVisible() && t->isEnabled() && take(t)) return t;
  }
  return nullptr;
}

class HeldBox : public ProgramTest {
 protected:
  // Opens the window afresh, types its texts and holds its box; the beeps and messages counted
  // from there.
  void Hold(const HeldWindow &c) {
    restartRun();
    w = &platform::ShowForm(QString::fromLatin1(c.window));
    showForTest(*w);
    for (const char *name : c.clicked) click(*w, name);
    for (const auto &[name, text] : c.typed) ASSERT_TRUE(typeInto(*w, name, text)) << name;
    ASSERT_TRUE(typeInto(*w, c.held, c.bad));
    held = box(*w, c.held);
    other = box(*w, c.other);
    ASSERT_TRUE(held && other);
    ASSERT_TRUE(held->keepsFocus());
    ASSERT_EQ(focused(), held);
    before = Texts(*w);
    beforeMessages = messages();
    platform::ResetBeepCount();
  }
  // Nothing typed anywhere, and the focus back in the held box, which still shows why.
  void ExpectNothingChanged() {
    EXPECT_EQ(Texts(*w), before);
    EXPECT_EQ(focused(), held);
    EXPECT_EQ(held->backColor(), platform::ErrorBackColor());
  }

  QWidget *w = nullptr;
  platform::InputBox *held = nullptr, *other = nullptr;
  std::map<QString, QString> before;
  QStringList beforeMessages;
};

}  // namespace

// Tab and a digit arrive together: the digit reaches the next box before the focus is back.
TEST_F(HeldBox, AKeyTypedAheadOfTheFocusReturnChangesNothing) {
  for (const HeldWindow &c : kWindows) {
    SCOPED_TRACE(c.window);
    Hold(c);
    QTest::keyClick(held, Qt::Key_Tab);
    ASSERT_EQ(focused(), other);
    QTest::keyClick(other, Qt::Key_6);
    processEvents();
    ExpectNothingChanged();
    EXPECT_EQ(platform::BeepCount(), 1);
  }
}

// With the focus back in the held box: the other box's context menu (an undo of what was typed
// into it, a paste), a drop and the middle button's paste change nothing, each with the beep.
TEST_F(HeldBox, NoOtherBoxIsEditedByItsMenuAPasteOrADrop) {
  for (const HeldWindow &c : kWindows) {
    SCOPED_TRACE(c.window);
    Hold(c);
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    platform::SetSelectionText(QStringLiteral("1"));
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"menu Undo", [&] { EXPECT_TRUE(chooseFromContextMenu(*other, "edit-undo")); }},
        {"menu Paste", [&] { EXPECT_TRUE(chooseFromContextMenu(*other, "edit-paste")); }},
        {"drop", [&] { dropText(*other, QStringLiteral("1")); }},
        {"middle button",
         [&] {
           QTest::mouseClick(other, Qt::MiddleButton, {}, QPoint(3, other->height() / 2));
           processEvents();
         }},
    };
    for (const auto &[name, edit] : edits) {
      SCOPED_TRACE(name);
      platform::ResetBeepCount();
      edit();
      ExpectNothingChanged();
      // The middle button's press is a click in the other box besides: refused with the beep.
      const bool beeps = other->config().beep || std::string(name) == "middle button";
      EXPECT_EQ(platform::BeepCount(), beeps ? 1 : 0);
    }
  }
}

// A click on each kind of control: an option, a tick box or a list the window obeys gives the
// focus back silently, with no message; a command, an option the window refuses and another box
// beep once.
TEST_F(HeldBox, OnlyARefusedClickBeeps) {
  enum class Kind { Option, Check, List, Command, Box };
  for (const HeldWindow &c : kWindows) {
    for (const Kind kind : {Kind::Option, Kind::Check, Kind::List, Kind::Command, Kind::Box}) {
      SCOPED_TRACE(std::string(c.window) + " kind " + std::to_string(static_cast<int>(kind)));
      Hold(c);
      const auto named = [&](const char *name) {
        return [name](QWidget *x) { return !name || x->objectName() == QLatin1String(name); };
      };
      bool refused = false;
      std::function<bool()> acted;
      switch (kind) {
        case Kind::Option: {
          auto *o = FirstShown<QRadioButton>(
              *w, [&](QRadioButton *x) { return !x->isChecked() && named(c.option)(x); });
          if (!o) {
            if (c.option) ADD_FAILURE() << "no option " << c.option;
            continue;
          }
          QTest::mouseClick(o, Qt::LeftButton);
          refused = c.optionsRefused;
          acted = [o] { return o->isChecked(); };
          break;
        }
        case Kind::Check: {
          auto *t = FirstShown<QCheckBox>(*w, named(c.check));
          if (!t) {
            if (c.check) ADD_FAILURE() << "no tick box " << c.check;
            continue;
          }
          const bool was = t->isChecked();
          QTest::mouseClick(t, Qt::LeftButton);
          acted = [t, was] { return t->isChecked() != was; };
          break;
        }
        case Kind::List: {
          auto *l = FirstShown<QComboBox>(
              *w, [&](QComboBox *x) { return x->count() > 1 && named(c.list)(x); });
          if (!l) {
            if (c.list) ADD_FAILURE() << "no list " << c.list;
            continue;
          }
          const int was = l->currentIndex();
          l->setFocus(Qt::MouseFocusReason);
          l->setCurrentIndex((was + 1) % l->count());
          acted = [l, was] { return l->currentIndex() != was; };
          break;
        }
        case Kind::Command: {
          auto *b = FirstShown<QPushButton>(
              *w, [](QPushButton *x) { return !qobject_cast<platform::HoldButton *>(x); });
          if (!b) continue;
          QTest::mouseClick(b, Qt::LeftButton);
          refused = true;
          break;
        }
        case Kind::Box:
          QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, other->height() / 2));
          refused = true;
          break;
      }
      processEvents();
      EXPECT_EQ(platform::BeepCount(), refused ? 1 : 0);
      if (acted) {
        EXPECT_EQ(acted(), !refused);
      }
      if (!refused) {
        EXPECT_EQ(messages(), beforeMessages) << messages().join('|').toStdString();
      }
      // The focus is back wherever the box still holds (a click the window obeys may have
      // hidden or mended it, or opened another window).
      if (held->isVisible() && held->isEnabled() && held->keepsFocus() && w->isActiveWindow()) {
        EXPECT_EQ(focused(), held);
      }
      if (refused) ExpectNothingChanged();
    }
  }
}

namespace {

// A key as the keyboard sends it: to the window's focus child, where the window gives it, active
// or not; nothing else is handled before the next key.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
void Press(QWidget &w, const Key &k) {
  QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, k.key, k.modifiers);
}

}  // namespace

// A real "Out of Range" closed by Enter over the sailings (L1 minutes 75): the window is active
// again with the focus in the held box, where nothing else made it so (offscreen, as with no
// window manager). Tab, Shift+Tab and a character then stay in the held box with the beep, and
// the N/S list keeps N; Tab and a character at once beep once. The same keys reaching the window
// while another one is active (with no window manager, the keys go where the pointer is) are
// held the same way.
TEST_F(HeldBox, KeysAfterAMessageBoxStayInTheHeldBox) {
  const Key tab{Qt::Key_Tab}, shiftTab{Qt::Key_Backtab, Qt::ShiftModifier}, s{Qt::Key_S};
  const struct {
    const char *what;
    std::vector<Key> keys;
    bool atOnce;    // no event handled between the keys
    bool inactive;  // another window is made active before the keys
    int beeps;
  } kCases[] = {
      {"Tab", {tab}, false, false, 1},
      {"Shift+Tab", {shiftTab}, false, false, 1},
      {"a character", {s}, false, false, 1},
      {"Tab, then a character", {tab, s}, false, false, 2},
      {"Tab and a character at once", {tab, s}, true, false, 1},
      {"Tab, window inactive", {tab}, false, true, 1},
      {"Shift+Tab and a character, window inactive", {shiftTab, s}, false, true, 2},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    restartRun();
    w = &platform::ShowForm(QStringLiteral("Form12"));
    showForTest(*w);
    held = box(*w, "txtL1Min");
    auto *list = find<QComboBox>(*w, "cboL1");
    ASSERT_TRUE(held && list);
    ASSERT_EQ(list->currentText(), QStringLiteral("N "));
    {
      KeysInBoxes keys({Qt::Key_Return});
      ASSERT_TRUE(typeInto(*w, "txtL1Min", "75"));
      EXPECT_EQ(keys.texts(), QStringList{"Out of Range"});
      EXPECT_TRUE(keys.allPressed());
      EXPECT_EQ(keys.unexpected(), 0);
    }
    ASSERT_TRUE(held->keepsFocus());
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->isActiveWindow(); }, 1000))
        << "the window is not active again";
    EXPECT_EQ(focused(), held);
    QWidget elsewhere;
    if (c.inactive) {
      showForTest(elsewhere);
      ASSERT_FALSE(w->isActiveWindow());
    }
    before = Texts(*w);
    platform::ResetBeepCount();
    for (const Key &k : c.keys) {
      Press(*w, k);
      if (!c.atOnce) processEvents();
    }
    processEvents();
    EXPECT_EQ(w->focusWidget(), held);
    if (!c.inactive) {
      EXPECT_EQ(focused(), held);
    }
    EXPECT_EQ(list->currentText(), QStringLiteral("N "));
    EXPECT_EQ(Texts(*w), before);
    EXPECT_EQ(held->backColor(), platform::ErrorBackColor());
    EXPECT_EQ(platform::BeepCount(), c.beeps);
  }
}

// Keys typed while a mouse button is held down on a control of a window whose box holds: each
// refused with the beep, none reaching the control or a box; the control acts at the release and
// the focus comes back to the held box.
TEST_F(HeldBox, KeysTypedWithTheMouseHeldDownOnAControlAreRefused) {
  const struct {
    const char *window, *control;
  } kCases[] = {
      {"Form12", "optMercatorE"},  // a change of sailing judges L1 again, with its message
      {"Form2", "optZDManual"},
      {"Form21", "chkReciprocal"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.window);
    const auto row = std::ranges::find_if(
        kWindows, [&c](const HeldWindow &h) { return std::string(h.window) == c.window; });
    ASSERT_NE(row, std::end(kWindows));
    Hold(*row);
    auto *control = find<QAbstractButton>(*w, c.control);
    ASSERT_TRUE(control);
    const bool was = control->isChecked();
    QTest::mousePress(control, Qt::LeftButton);
    Press(*w, Key{Qt::Key_1});
    Press(*w, Key{Qt::Key_2});
    processEvents();
    EXPECT_EQ(platform::BeepCount(), 2);
    QTest::mouseRelease(control, Qt::LeftButton);
    processEvents();
    EXPECT_NE(control->isChecked(), was);
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == held; }, 2000));
    EXPECT_EQ(platform::BeepCount(), 2);
    EXPECT_EQ(held->text(), QString::fromLatin1(row->bad));
    EXPECT_EQ(other->text(), before[other->objectName()]);
  }
}
