// Keys typed faster than the program handles them: the same keys sent before the program handles
// any queued work (a selection, the return of the focus, a command's access key) and sent one by
// one with the events handled between leave the window alike: texts, colours, focus, beeps and
// messages. The focus arrives by Tab, Shift+Tab, a click, or with the window after a message box;
// a held box's refused Tab is followed at once by a key; a command is refused by the mouse and by
// its access key.
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/real_boxes.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

// One of the student's actions: a key, or a click with the mouse on a control.
struct Act {
  Key key{Qt::Key_unknown};
  const char *click = nullptr;
};

std::vector<Act> Keys(const char *text) {
  std::vector<Act> acts;
  for (const Key &k : KeysOf(text)) acts.push_back({k});
  return acts;
}
std::vector<Act> Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {{Key{key, modifiers}}};
}
std::vector<Act> Click(const char *control) { return {{Key{Qt::Key_unknown}, control}}; }
std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The act performed; false, failing the test, where it names no control of the window.
bool Perform(QWidget &w, const Act &a) {
  if (!a.click) {
    pressInFocus(w, a.key);
    return true;
  }
  QWidget *c = w.findChild<QWidget *>(QString::fromLatin1(a.click));
  if (!c) {
    ADD_FAILURE() << "the case clicks " << a.click << ", which the window \""
                  << w.windowTitle().toStdString() << "\" does not show";
    return false;
  }
  const QPoint at = qobject_cast<platform::InputBox *>(c) ? QPoint(3, c->height() / 2) : QPoint();
  QTest::mouseClick(c, Qt::LeftButton, {}, at.isNull() ? c->rect().center() : at);
  return true;
}

struct Case {
  const char *what;
  const char *window;
  std::vector<const char *> clicked = {};                         // options clicked first
  std::vector<std::pair<const char *, const char *>> typed = {};  // typed first, one by one
  const char *focus = nullptr;        // the box the focus is put in before the keys, as Tab puts it
  std::vector<Act> acts = {};         // the student's keys and clicks
  std::vector<Qt::Key> answers = {};  // keys for the real message boxes that come up
  std::vector<std::pair<const char *, const char *>> expect = {};  // texts afterwards
  const char *focusAfter = nullptr;                                // where the focus is then
};

// What the student sees afterwards.
struct Seen {
  std::map<QString, QString> texts;
  std::map<QString, bool> red;
  std::map<QString, QString> lists;
  QString focus;
  int beeps = 0;
  QStringList messages;
};

Seen Look(QWidget &w, const QStringList &messages) {
  Seen s;
  for (const auto *b : w.findChildren<platform::InputBox *>()) {
    s.texts[b->objectName()] = b->text();
    s.red[b->objectName()] = b->backColor() == platform::ErrorBackColor();
  }
  for (const auto *l : w.findChildren<QComboBox *>()) s.lists[l->objectName()] = l->currentText();
  s.focus = w.focusWidget() ? w.focusWidget()->objectName() : QString();
  s.beeps = platform::BeepCount();
  s.messages = messages;
  return s;
}

class KeysTypedAhead : public ProgramTest {
 protected:
  // Opens the case's window afresh, sets it up, then performs its actions at once or one by one.
  Seen Run(const Case &c, bool atOnce) {
    restartRun();
    QWidget *w = &platform::ShowForm(QString::fromLatin1(c.window));
    showForTest(*w);
    for (const char *name : c.clicked) click(*w, name);
    for (const auto &[name, text] : c.typed) EXPECT_TRUE(typeInto(*w, name, text)) << name;
    if (c.focus) {
      EXPECT_TRUE(moveFocus(*w, c.focus)) << c.focus;
    }
    platform::ResetBeepCount();
    const qsizetype before = messages().size();
    QStringList shown;
    {
      std::optional<KeysInBoxes> boxes;
      if (!c.answers.empty()) boxes.emplace(c.answers);
      // A case that names a control the window lacks stops there.
      bool performing = true;
      const auto take = [&](const Act &a) { performing = performing && Perform(*w, a); };
      if (atOnce)
        stepsAtOnce(c.acts, take);
      else
        stepsOneByOne(c.acts, take);
      if (boxes) {
        EXPECT_TRUE(boxes->allPressed()) << boxes->texts().join('|').toStdString();
        EXPECT_EQ(boxes->unexpected(), 0) << boxes->texts().join('|').toStdString();
        shown = boxes->texts();
      }
    }
    if (!c.answers.empty()) {
      EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 1000));
      processEvents();
    }
    shown += messages().mid(before);
    return Look(*w, shown);
  }

  // The case at once and one by one: alike, and as the case expects.
  void Check(const Case &c) {
    SCOPED_TRACE(c.what);
    const Seen atOnce = Run(c, true);
    const Seen oneByOne = Run(c, false);
    for (const auto &[name, text] : oneByOne.texts)
      EXPECT_EQ(atOnce.texts.at(name), text) << name.toStdString();
    EXPECT_EQ(atOnce.red, oneByOne.red);
    EXPECT_EQ(atOnce.lists, oneByOne.lists);
    EXPECT_EQ(atOnce.focus, oneByOne.focus);
    EXPECT_EQ(atOnce.beeps, oneByOne.beeps);
    EXPECT_EQ(atOnce.messages, oneByOne.messages)
        << atOnce.messages.join('|').toStdString() << " / "
        << oneByOne.messages.join('|').toStdString();
    for (const auto &[name, text] : c.expect)
      EXPECT_EQ(oneByOne.texts.at(QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    if (c.focusAfter) {
      EXPECT_EQ(oneByOne.focus, QString::fromLatin1(c.focusAfter));
    }
  }
};

}  // namespace

// The whole text is selected when the focus arrives, and a key typed at once after is never
// selected afterwards: it lands as it would a moment later.
TEST_F(KeysTypedAhead, AKeyTypedAtOnceAfterTheFocusArrivesIsNeverReplaced) {
  const Case cases[] = {
      {.what = "sailings: Tab from L1 degrees, then 1 and 2",
       .window = "Form12",
       .typed = {{"txtL1Min", "30"}},
       .focus = "txtL1Deg",
       .acts = Keys("40\t12"),
       .expect = {{"txtL1Deg", "40"}, {"txtL1Min", "12"}},
       .focusAfter = "txtL1Min"},
      {.what = "sailings: Shift+Tab back to L1 degrees",
       .window = "Form12",
       .typed = {{"txtL1Deg", "40"}, {"txtL1Min", "30"}},
       .focus = "txtL1Min",
       .acts = Press(Qt::Key_Backtab, Qt::ShiftModifier) + Keys("41"),
       .expect = {{"txtL1Deg", "41"}, {"txtL1Min", "30"}},
       .focusAfter = "txtL1Deg"},
      {.what = "sailings: a click into L2 minutes",
       .window = "Form12",
       .typed = {{"txtL2Min", "10"}, {"txtL1Deg", "40"}},
       .acts = Click("txtL2Min") + Keys("25"),
       .expect = {{"txtL2Min", "25"}},
       .focusAfter = "txtL2Min"},
      {.what = "sailings: back from its own range message, the caret kept",
       .window = "Form12",
       .focus = "txtL1Min",
       .acts = Keys("75") + Press(Qt::Key_Backspace) + Keys("3"),
       .answers = {Qt::Key_Return, Qt::Key_Return},
       .expect = {{"txtL1Min", "73"}},
       .focusAfter = "txtL1Min"},
      {.what = "navigation math: the interpolation grid typed across by Tab",
       .window = "Form15",
       .focus = "txtC1",
       .acts = Keys("10\t5\t20\t7\t30\t9"),
       .expect = {{"txtC1", "10"}, {"txtC3", "20"}}},
      {.what = "navigation math: a click into a box with a text",
       .window = "Form15",
       .typed = {{"txtC2", "15"}, {"txtC1", "10"}},
       .acts = Click("txtC2") + Keys("16"),
       .expect = {{"txtC2", "16"}, {"txtC1", "10"}},
       .focusAfter = "txtC2"},
      {.what = "bearings: Shift+Tab from Time2 back to Time1",
       .window = "Form21",
       .typed = {{"txtTime1", "0900"}},
       .focus = "txtTime2",
       .acts = Keys("1100") + Press(Qt::Key_Backtab, Qt::ShiftModifier) + Keys("1000"),
       .expect = {{"txtTime1", "1000"}, {"txtTime2", "1100"}},
       .focusAfter = "txtTime1"},
      {.what = "bearings: back from the refusal of Calculate Distance, Time2 named",
       .window = "Form21",
       .typed = {{"txtBearing1", "030"},
                 {"txtBearing2", "045"},
                 {"txtSpeed", "10"},
                 {"txtTime1", "0900"},
                 {"txtTime2", "0800"}},
       .acts = Click("cmdCalculateD") + Keys("1000"),
       .answers = {Qt::Key_Return},
       .expect = {{"txtTime2", "1000"}},
       .focusAfter = "txtTime2"},
  };
  for (const Case &c : cases) Check(c);
}

// A key typed at once after a refused Tab reaches the control Tab went to before the focus is
// back in the held box: it is handled in the held box, as the same key typed a moment later.
TEST_F(KeysTypedAhead, AKeyTypedAtOnceAfterARefusedTabGoesToTheHeldBox) {
  const auto heldL1Min = [](const char *what, std::vector<Act> after, const char *text) {
    return Case{.what = what,
                .window = "Form12",
                .typed = {{"txtL1Deg", "40"}, {"txtL1Min", "75"}},
                .acts = Press(Qt::Key_Tab) + std::move(after),
                .expect = {{"txtL1Min", text}},
                .focusAfter = "txtL1Min"};
  };
  const Case cases[] = {
      heldL1Min("sailings: 3", Keys("3"), "753"),
      heldL1Min("sailings: Backspace and 3", Press(Qt::Key_Backspace) + Keys("3"), "73"),
      heldL1Min("sailings: Home and 1", Press(Qt::Key_Home) + Keys("1"), "175"),
      heldL1Min("sailings: another Tab", Press(Qt::Key_Tab) + Keys("1"), "751"),
      heldL1Min("sailings: Enter", Press(Qt::Key_Return), "75"),
      heldL1Min("sailings: Escape", Press(Qt::Key_Escape), "75"),
      heldL1Min("sailings: the list's Alt+Down", Press(Qt::Key_Down, Qt::AltModifier), "75"),
      heldL1Min("sailings: the list's F4", Press(Qt::Key_F4), "75"),
      heldL1Min("sailings: the list's arrow", Press(Qt::Key_Down), "75"),
      heldL1Min("sailings: Calculate's access key", Press(Qt::Key_C, Qt::AltModifier), "75"),
      {.what = "sight reduction: the watch time held incomplete, then 5 and 6",
       .window = "Form1",
       .focus = "txtTime",
       .acts = Keys("1234\t56"),
       .expect = {{"txtTime", "123456"}},
       .focusAfter = "txtTime"},
      {.what = "sight reduction: the watch time held, Shift+Tab and Backspace",
       .window = "Form1",
       .focus = "txtTime",
       .acts = Keys("1234") + Press(Qt::Key_Backtab, Qt::ShiftModifier) + Press(Qt::Key_Backspace),
       .expect = {{"txtTime", "123"}},
       .focusAfter = "txtTime"},
  };
  for (const Case &c : cases) Check(c);
}

// L1 minutes 75 held; Tab, 3 and 0 typed at once. The 3 lands in L1 minutes, "753", still out of
// range: its real message box comes up, and the 0, typed while the box is up, reaches the box and
// not the window. The student reads "753" beside "Out of Range"; after Enter, L1 minutes keeps
// "753", red, with the focus.
TEST_F(KeysTypedAhead, AKeyTypedWhileTheRangeMessageIsUpStaysOutOfTheHeldBox) {
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "at once" : "one by one");
    restartRun();
    QWidget *w = &platform::ShowForm(QStringLiteral("Form12"));
    showForTest(*w);
    ASSERT_TRUE(typeInto(*w, "txtL1Deg", "40"));
    ASSERT_TRUE(typeInto(*w, "txtL1Min", "75"));
    platform::InputBox *held = box(*w, "txtL1Min");
    QStringList seen;  // each box's text, and L1 minutes while it is up after the 0
    {
      platform::StopScriptingMessages();  // real message boxes
      BoxesAnswered boxes([&](QMessageBox &m) {
        const auto press = [&m](Qt::Key key) {
          QTest::keyClick(m.focusWidget() ? m.focusWidget() : &m, key);
        };
        press(Qt::Key_0);
        seen << m.text() << held->text() << (m.isVisible() ? "up" : "gone");
        press(Qt::Key_Return);
      });
      (atOnce ? typeAtOnce : typeOneByOne)(*w, KeysOf("\t3"));
      EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 1000));
      processEvents();
      EXPECT_EQ(boxes.unexpected(), 0);
      platform::ScriptMessages();
    }
    EXPECT_EQ(seen, (QStringList{"Out of Range", "753", "up"}));
    EXPECT_EQ(held->text(), "753");
    EXPECT_EQ(focused(), held);
    EXPECT_EQ(held->backColor(), platform::ErrorBackColor());
  }
}

// A command's refusal that names a box gives it the focus with its whole text selected, by the
// mouse and by the access key typed in that very box; a key typed at once after the access key
// lands where the command left the focus, as it does a moment later.
TEST_F(KeysTypedAhead, TheBoxARefusalNamesComesUpSelectedHoweverTheCommandCame) {
  const std::vector<std::pair<const char *, const char *>> bearings = {{"txtBearing1", "030"},
                                                                       {"txtBearing2", "045"},
                                                                       {"txtSpeed", "10"},
                                                                       {"txtTime1", "0900"},
                                                                       {"txtTime2", "0800"}};
  const std::vector<std::pair<const char *, const char *>> sailingsClock = {
      {"txtL1Deg", "40"},   {"txtL1Min", "00"}, {"txtLo1Deg", "70"},  {"txtLo1Min", "00"},
      {"txtCourse", "045"}, {"txtSpeed", "10"}, {"txtTime1", "1030"}, {"txtTime2", "0930"}};
  const Case cases[] = {
      {.what = "bearings: Calculate Distance clicked",
       .window = "Form21",
       .typed = bearings,
       .acts = Click("cmdCalculateD") + Keys("1"),
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
      {.what = "bearings: Alt+D typed in Time2",
       .window = "Form21",
       .typed = bearings,
       .acts = Press(Qt::Key_D, Qt::AltModifier) + Keys("1"),
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
      {.what = "bearings: Alt+D typed in the speed, and 5 at once",
       .window = "Form21",
       .typed = bearings,
       .focus = "txtSpeed",
       .acts = Press(Qt::Key_D, Qt::AltModifier) + Keys("5"),
       .expect = {{"txtSpeed", "10"}, {"txtTime2", "5"}},
       .focusAfter = "txtTime2"},
      {.what = "bearings: Alt+D answered by a real message box",
       .window = "Form21",
       .typed = bearings,
       .acts = Press(Qt::Key_D, Qt::AltModifier) + Keys("1"),
       .answers = {Qt::Key_Return},
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
      {.what = "sailings: Calculate clicked, clock times out of order",
       .window = "Form12",
       .clicked = {"optL2Lo2"},
       .typed = sailingsClock,
       .acts = Click("cmdCalculate") + Keys("1"),
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
      {.what = "sailings: Alt+C typed in Time2, clock times out of order",
       .window = "Form12",
       .clicked = {"optL2Lo2"},
       .typed = sailingsClock,
       .acts = Press(Qt::Key_C, Qt::AltModifier) + Keys("1"),
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
      {.what = "sailings: Alt+C typed in Time2, answered by a real message box",
       .window = "Form12",
       .clicked = {"optL2Lo2"},
       .typed = sailingsClock,
       .acts = Press(Qt::Key_C, Qt::AltModifier) + Keys("1"),
       .answers = {Qt::Key_Return},
       .expect = {{"txtTime2", "1"}},
       .focusAfter = "txtTime2"},
  };
  for (const Case &c : cases) Check(c);
}

// A change of sailing whose message names a latitude, while another box fails its validation:
// the focus goes to the latitude, selected, and the clock time stays red with its text, refused
// at the next command.
TEST_F(KeysTypedAhead, AChangeOfSailingGivesTheFocusToTheBoxItsMessageNames) {
  for (const bool real : {false, true}) {
    const Case c{.what = real ? "a real message box" : "a scripted message",
                 .window = "Form12",
                 .clicked = {"optSD", "optMercatorE"},
                 .typed = {{"txtL1Deg", "86"}, {"txtL1Min", "00"}, {"txtTime2", "10"}},
                 .acts = Click("optMidLat") + Keys("15"),
                 .answers = real ? std::vector<Qt::Key>{Qt::Key_Return} : std::vector<Qt::Key>{},
                 .expect = {{"txtL1Deg", "15"}, {"txtTime2", "10"}},
                 .focusAfter = "txtL1Deg"};
    Check(c);
    restartRun();
    auto *w = &platform::ShowForm(QStringLiteral("Form12"));
    showForTest(*w);
    for (const char *name : c.clicked) click(*w, name);
    for (const auto &[name, text] : c.typed) ASSERT_TRUE(typeInto(*w, name, text));
    click(*w, "optMidLat");
    EXPECT_EQ(messages().value(messages().size() - 1), "Out of Range");
    EXPECT_EQ(box(*w, "txtTime2")->backColor(), platform::ErrorBackColor());
    typeKeys(*w, "txtL1Deg", "15");
    // The clock time's hold was let go; Calculate refuses it, names it and holds it again: its
    // text comes up selected, so that the time typed again replaces it.
    click(*w, "cmdCalculate");
    EXPECT_EQ(focused(), box(*w, "txtTime2"));
    EXPECT_EQ(box(*w, "txtTime2")->selectedText(), "10");
    typeKeys(*w, "txtTime2", "0930");
    EXPECT_EQ(box(*w, "txtTime2")->text(), "0930");
  }
}

// While a box holds, a right click on another box opens its menu; Escape closes it, and the
// focus comes back to the held box with its caret where the student left it (the validation
// took it back): Backspace takes the last digit, not the whole text.
TEST_F(KeysTypedAhead, AContextMenuClosedByEscapeOverAHeldBoxKeepsItsCaret) {
  auto *w = &platform::ShowForm(QStringLiteral("Form12"));
  showForTest(*w);
  ASSERT_TRUE(typeInto(*w, "txtL2Min", "10"));
  ASSERT_TRUE(typeInto(*w, "txtL1Min", "75"));
  platform::InputBox *held = box(*w, "txtL1Min");
  platform::InputBox *other = box(*w, "txtL2Min");
  ASSERT_EQ(focused(), held);
  {
    const WhenMenuShown menu([](QMenu &m) { QTest::keyClick(m.windowHandle(), Qt::Key_Escape); });
    // The click as the window system delivers it, to the window at the box's place; the menu
    // comes up at the press.
    const QPoint at = other->mapTo(w, QPoint(3, other->height() / 2));
    QTest::mousePress(w->windowHandle(), Qt::RightButton, {}, at);
    EXPECT_TRUE(menu.handled()) << "no context menu came up; " << whereFocusIs();
    EXPECT_FALSE(menu.timedOut()) << "Escape did not close the context menu";
    QTest::mouseRelease(w->windowHandle(), Qt::RightButton, {}, at);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == held; }, 2000)) << whereFocusIs();
  processEvents();
  EXPECT_FALSE(held->hasSelectedText()) << held->selectedText().toStdString();
  pressInFocus(*w, {Qt::Key_Backspace});
  processEvents();
  EXPECT_EQ(held->text(), "7");
  EXPECT_EQ(other->text(), "10");
}
