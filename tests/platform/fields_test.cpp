// Input boxes of the field families on the kit's test window.
#include "kit_window.h"
#include "platform/input/colours.h"
#include "platform/window/build.h"
#include "support/ink.h"
#include "support/platform_state.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

class Fields : public ::testing::Test {
 protected:
  wtest::PlatformState state_;  // first: put back after the window is gone
  void SetUp() override {
    w = std::make_unique<KitWindow>();
    showForTest(*w);
  }
  std::unique_ptr<KitWindow> w;
};

struct KeyCase {
  const char *box;
  const char *keys;
  const char *text;  // the box's text afterwards
  bool red;          // ErrorBackColor afterwards
  int beeps;
  int messages;        // "Out of Range" boxes shown
  const char *before;  // option to click first, or nullptr
};

const KeyCase kKeys[] = {
    // Degrees: digits only, range test at every change.
    {"txtLDeg", "45", "45", false, 0, 0, nullptr},
    {"txtLDeg", "95", "95", true, 0, 1, nullptr},
    {"txtLDeg", "9a5", "95", true, 1, 1, nullptr},
    {"txtLDeg", "4.5", "45", false, 1, 0, nullptr},
    {"txtLDeg", "123", "12", false, 1, 0, nullptr},  // maximum length 2
    {"txtLDeg", "'%", "", false, 2, 0, nullptr},
    {"txtLoDeg", "181", "181", true, 0, 1, nullptr},
    {"txtHsDeg", "146", "146", true, 0, 1, nullptr},
    // Minutes: one point, looked up in the whole text.
    {"txtLMin", "1.2.3", "1.23", false, 1, 0, nullptr},
    {"txtLMin", "59.95", "59.9", false, 1, 0, nullptr},
    {"txtLMin", "60", "60", true, 0, 1, nullptr},
    {"txtLMin", "59.9", "59.9", false, 0, 0, nullptr},
    {"txtLMin", "-5", "5", false, 1, 0, nullptr},
    // DMS minutes: a point only under DM.m; 59 is the bound under DMS.
    {"txtHsMin", "59.9", "59.9", false, 0, 0, nullptr},
    {"txtHsMin", "5.9", "59", false, 1, 0, "optHsDMS"},
    {"txtHsMin", "60", "60", true, 0, 1, "optHsDMS"},
    // Seconds.
    {"txtHsSec", "59", "59", false, 0, 0, nullptr},
    {"txtHsSec", "60", "60", true, 0, 1, nullptr},
    // Clock time: tested only when complete.
    {"txtTime", "2400", "2400", false, 0, 0, nullptr},
    {"txtTime", "240000", "240000", true, 0, 1, nullptr},
    {"txtTime", "235960", "235960", true, 0, 1, nullptr},
    {"txtTime", "2359591", "235959", false, 1, 0, nullptr},
    // Year: tested only with four characters.
    {"txtYear", "210", "210", false, 0, 0, nullptr},
    {"txtYear", "2100", "2100", true, 0, 1, nullptr},
    {"txtYear", "1900", "1900", true, 0, 1, nullptr},
    {"txtYear", "2099", "2099", false, 0, 0, nullptr},
    // Zone hours under Manual: a sign only with the caret at the start.
    {"txtZDh", "-14", "-14", false, 0, 0, nullptr},
    {"txtZDh", "+12", "+12", false, 0, 0, nullptr},
    {"txtZDh", "-15", "-15", true, 0, 1, nullptr},
    {"txtZDh", "13", "13", true, 0, 1, nullptr},
    {"txtZDh", "1-", "1", false, 1, 0, nullptr},
    {"txtZDh", "5.", "5", false, 1, 0, nullptr},
    // Signed quantity: "-" at the start, one point.
    {"txtTemperature", "-40", "-40", false, 0, 0, nullptr},
    {"txtTemperature", "5-", "5", false, 1, 0, nullptr},
    {"txtTemperature", "-41", "-41", true, 0, 1, nullptr},
    // Pressure in inches: tested from two characters.
    {"txtPressure", "3", "3", false, 0, 0, nullptr},
    {"txtPressure", "35", "35", true, 0, 1, nullptr},
    {"txtPressure", "29.83", "29.83", false, 0, 0, nullptr},
    // A box without a change handler takes what its filter lets through.
    {"txtHE", "99.9", "99.9", false, 0, 0, nullptr},
    {"txtWEMin", "9", "9", false, 0, 0, nullptr},
    // Boxes that discard refused keys without a beep.
    {"txtSilent", "1a.2.", "1.2", false, 0, 0, nullptr},
    // A box that also takes the comma: any number of them, the one point besides, five
    // characters in all.
    {"txtDistance", "1,2,5", "1,2,5", false, 0, 0, nullptr},
    {"txtDistance", "1,5.2.", "1,5.2", false, 1, 0, nullptr},
    {"txtDistance", "12,5,1", "12,5,", false, 1, 0, nullptr},
    {"txtHE", "1,5", "15", false, 1, 0, nullptr},
};

}  // namespace

TEST_F(Fields, EachFamilyFiltersKeysAndTestsItsRange) {
  for (const KeyCase &c : kKeys) {
    SCOPED_TRACE(std::string(c.box) + " \"" + c.keys + "\"");
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    clearMessages();
    if (c.before) click(*w, c.before);
    ResetBeepCount();
    ASSERT_TRUE(typeInto(*w, c.box, QString::fromLatin1(c.keys)));
    InputBox *b = box(*w, c.box);
    EXPECT_EQ(b->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(b->backColor(), c.red ? ErrorBackColor() : NormalBackColor());
    EXPECT_EQ(BeepCount(), c.beeps);
    EXPECT_EQ(messages().size(), c.messages);
    for (const QString &m : messages()) EXPECT_EQ(m, "Out of Range");
  }
}

// The clock time's family reads its digits and its last hour into its range test, its validation
// and its tip alike (a watch time runs on to 24); the run's minutes read their digits and, once the
// window gives it, the hours box beside them.
TEST_F(Fields, TheClockTimeAndRunMinutesFamiliesWorkFromTheirFigures) {
  QWidget window;
  auto *watch = new InputBox(&window, "txtWatch", ClockTimeField(6, 24));
  auto *hours = new InputBox(&window, "txtTimeh", WholeNumberField(2));
  auto *minutes = new InputBox(&window, "txtTimem", RunMinutesField(3));
  EXPECT_STREQ(watch->config().tip, "Range 000000 to 245959");
  EXPECT_STREQ(minutes->config().tip, "Range 0 to 999 or 59");
  EXPECT_STREQ(RunMinutesField(2).tip, "Range 0 to 99 or 59");
  const struct {
    InputBox *box;
    const char *hours;  // the hours box's text; nullptr: the minutes not given their hours yet
    const char *text;
    bool outOfRange, keepsFocus;
  } cases[] = {
      {watch, "", "", false, false},       {watch, "", "24000", false, true},
      {watch, "", "240000", false, false}, {watch, "", "245959", false, false},
      {watch, "", "250000", true, true},   {watch, "", "246000", true, true},
      {watch, "5", "245960", true, true},  {minutes, nullptr, "75", false, false},
      {minutes, "", "999", false, false},  {minutes, "0", "75", false, false},
      {minutes, "1", "59", false, false},  {minutes, "1", "60", true, false},
      {minutes, "12", "75", true, false},  {minutes, "", "60", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.text + " beside hours " +
                 (c.hours ? c.hours : "(none)"));
    if (c.hours) {
      const QSignalBlocker quiet(hours);
      hours->setText(QString::fromLatin1(c.hours));
      if (c.box == minutes) RunMinutesBeside(*minutes, *hours);
    }
    const FieldConfig &config = c.box->config();
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(config.outOfRange(text), c.outOfRange);
    EXPECT_EQ(config.keepFocus && config.keepFocus(text), c.keepsFocus);
  }
}

TEST_F(Fields, EnterAndForeignCharactersAreRefusedWithABeepInEveryBox) {
  for (const char *name : {"txtTime", "txtLDeg", "txtLMin", "txtHsMin", "txtZDh", "txtHE",
                           "txtTemperature", "txtPressure", "txtYear"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(moveFocus(*w, name));
    ResetBeepCount();
    pressKey(*w, name, Qt::Key_Return);
    typeKeys(*w, name, "'% x");
    EXPECT_EQ(BeepCount(), 5);
    EXPECT_EQ(box(*w, name)->text(), "");
  }
  // A window with a default button takes Enter and presses it, unless a box holds the focus:
  // the command is refused then, with the beep.
  typeKeys(*w, "txtYear", "2004");
  w->defaultButton = w->cmdReduce;
  ASSERT_TRUE(moveFocus(*w, "txtHE"));
  ResetBeepCount();
  pressKey(*w, "txtHE", Qt::Key_Return);
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(w->reduceRuns, 1);
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  pressKey(*w, "txtLDeg", Qt::Key_Return);
  EXPECT_EQ(w->reduceRuns, 1);
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(Fields, TheOnePointRuleCountsAPointInsideTheSelection) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "1.5"));
  InputBox *b = w->txtLMin;
  b->setSelection(1, 2);  // ".5" selected
  ResetBeepCount();
  typeKeys(*w, "txtLMin", ".");
  EXPECT_EQ(b->text(), "1.5");
  EXPECT_EQ(BeepCount(), 1);
  // Typing a digit over the selection replaces it, also at the maximum length.
  ASSERT_TRUE(typeInto(*w, "txtLMin", "12.5"));
  b->selectAll();
  typeKeys(*w, "txtLMin", "7");
  EXPECT_EQ(b->text(), "7");
}

TEST_F(Fields, AReadOnlyBoxTakesNoTyping) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "1.5"));
  w->txtLMin->setReadOnly(true);
  typeKeys(*w, "txtLMin", "7");
  EXPECT_EQ(w->txtLMin->text(), "1.5");
  w->txtLMin->setReadOnly(false);
}

TEST_F(Fields, ASignIsTakenOnlyWithTheCaretAtTheStart) {
  ASSERT_TRUE(typeInto(*w, "txtZDh", "5"));
  InputBox *b = w->txtZDh;
  b->setCursorPosition(0);
  typeKeys(*w, "txtZDh", "+");
  EXPECT_EQ(b->text(), "+5");
  b->setCursorPosition(0);
  typeKeys(*w, "txtZDh", "-");  // taken at the start even before a sign
  EXPECT_EQ(b->text(), "-+5");
  ResetBeepCount();
  b->setCursorPosition(1);
  typeKeys(*w, "txtZDh", "-");
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(Fields, UnitDependentPointsAndTests) {
  choose(*w, "cboPressure", "mbar");
  ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "10.1"));
  EXPECT_EQ(w->txtPressure->text(), "101");
  EXPECT_EQ(BeepCount(), 1);
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtPressure", "900"));
  EXPECT_TRUE(messages().isEmpty());  // not tested before four characters
  ASSERT_TRUE(typeInto(*w, "txtPressure", "9000"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(w->txtPressure->backColor(), ErrorBackColor());
}

TEST_F(Fields, EveryKeystrokeOutOfRangeShowsTheMessageAgain) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "6"));
  typeKeys(*w, "txtLMin", "12");  // 61, 612: two messages
  EXPECT_EQ(messages().size(), 2);
  pressKey(*w, "txtLMin", Qt::Key_Backspace);  // 61 still out of range
  EXPECT_EQ(messages().size(), 3);
  pressKey(*w, "txtLMin", Qt::Key_Backspace);  // 6: back to normal
  EXPECT_EQ(messages().size(), 3);
  EXPECT_EQ(w->txtLMin->backColor(), NormalBackColor());
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "1819"));  // 181 red, the 9 refused for length
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
}

TEST_F(Fields, AnOutOfRangeBoxKeepsTheFocusAndBlocksCommands) {
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});

  click(*w, "cmdReduce");
  EXPECT_EQ(w->reduceRuns, 0);
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_FALSE(moveFocus(*w, "txtLMin"));
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_EQ(messages().size(), 1);  // holding the focus shows nothing further

  // The access key does not get round it either.
  w->cmdReduce->click();
  EXPECT_EQ(w->reduceRuns, 0);

  // Corrected, the box lets go and the command runs.
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  click(*w, "cmdReduce");
  EXPECT_EQ(w->reduceRuns, 1);
  EXPECT_TRUE(moveFocus(*w, "txtLMin"));
}

// The focus can leave a held box by a way the box lets pass (the window made active again after
// a message box, as an X server without a window manager does): the box takes it back, and a
// command clicked then is still refused and gives the focus back to the box with the error colour
// and the beep, so the student sees why nothing ran.
TEST_F(Fields, ARefusedCommandGivesTheFocusBackToTheBoxThatHoldsIt) {
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  ASSERT_EQ(focused(), w->txtLDeg);
  // The focus reaching another control by such a way is seen all the same and taken back: from a
  // button silently (the click that took it there is the button's to refuse), from another box
  // with the beep. The held box stays the one that holds it.
  ResetBeepCount();
  w->cmdReduce->setFocus(Qt::ActiveWindowFocusReason);
  processEvents();
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
  EXPECT_EQ(BeepCount(), 0);
  w->txtLMin->setFocus(Qt::ActiveWindowFocusReason);
  processEvents();
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_EQ(BeepCount(), 1);
  // And where no change of the focus was reported at all, the refused command takes it back.
  {
    const QSignalBlocker unseen(qApp);
    w->cmdReduce->setFocus(Qt::ActiveWindowFocusReason);
  }
  processEvents();
  ASSERT_EQ(focused(), w->cmdReduce);
  ResetBeepCount();
  click(*w, "cmdReduce");
  processEvents();
  EXPECT_EQ(w->reduceRuns, 0);
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(messages(), QStringList{"Out of Range"});  // no further message

  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  click(*w, "cmdReduce");
  EXPECT_EQ(w->reduceRuns, 1);
}

// Tab and a key arrive together: the key reaches the next box before the focus is back in the
// box that holds it. No key edits that box: each lands in the held box exactly as the same keys
// typed a moment apart do (the held "95" is full, so a digit or a paste is refused there with
// the beep of its own; Backspace and a cut take from it).
TEST_F(Fields, AKeyTypedAheadOfTheFocusReturnLandsInTheHeldBox) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const struct {
    const char *name;
    std::vector<Key> keys;
    const char *held;  // txtLDeg afterwards
    int beeps;         // the refused Tab's, and the key's own
  } cases[] = {
      {"digit", {{Qt::Key_1}}, "95", 2},
      {"Backspace", {{Qt::Key_Backspace}}, "9", 1},
      {"Delete", {{Qt::Key_Home}, {Qt::Key_Delete}}, "5", 1},
      {"Ctrl+V", {{Qt::Key_V, ctrl}}, "95", 2},
      {"Shift+Insert", {{Qt::Key_Insert, Qt::ShiftModifier}}, "95", 2},
      {"cut", {{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}}, "", 1},
      {"undo", {{Qt::Key_Z, ctrl}}, "", 1},
  };
  for (const auto &c : cases) {
    for (const bool atOnce : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (atOnce ? ", at once" : ", one by one"));
      w = std::make_unique<KitWindow>();
      showForTest(*w);
      ASSERT_TRUE(typeInto(*w, "txtLMin", "12"));
      ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
      QGuiApplication::clipboard()->setText("3");
      ResetBeepCount();
      std::vector<Key> keys{{Qt::Key_Tab}};
      keys.insert(keys.end(), c.keys.begin(), c.keys.end());
      if (atOnce)
        typeAtOnce(*w, keys);
      else
        typeOneByOne(*w, keys);
      processEvents();
      EXPECT_EQ(w->txtLMin->text(), "12");
      EXPECT_EQ(w->txtLDeg->text(), c.held);
      EXPECT_EQ(focused(), w->txtLDeg);
      EXPECT_EQ(BeepCount(), c.beeps);
    }
  }
  // A box of free text takes no key while the box holds.
  w = std::make_unique<KitWindow>();
  showForTest(*w);
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  auto *name = new TextBox(w.get(), "txtName");
  name->setGeometry(tw(4000), tw(3000), tw(1200), tw(285));
  name->show();
  ASSERT_EQ(focused(), w->txtLDeg);
  name->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(name, "ab");
  processEvents();
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(focused(), w->txtLDeg);
}

// The held box is judged at the edit: a click whose handler empties, hides, locks or mends it
// before the key arrives leaves the next box free; one that leaves it held does not.
TEST_F(Fields, AKeyTypedAheadIsTakenWhereTheClickEndedTheHold) {
  const struct {
    const char *name;
    std::function<void(KitWindow &)> onClick;
    const char *text;  // txtLMin afterwards
    bool back;         // the focus back in txtLDeg
  } cases[] = {
      {"emptied", [](KitWindow &k) { k.txtLDeg->clear(); }, "121", false},
      {"hidden", [](KitWindow &k) { k.txtLDeg->hide(); }, "121", false},
      {"locked", [](KitWindow &k) { k.txtLDeg->setEnabled(false); }, "121", false},
      {"mended", [](KitWindow &k) { k.txtLDeg->setText("45"); }, "121", false},
      {"still held", [](KitWindow &) {}, "12", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    ASSERT_TRUE(typeInto(*w, "txtLMin", "12"));
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
    QObject::connect(w->chkDST, &QCheckBox::toggled, w.get(), [k = w.get(), &c] { c.onClick(*k); });
    ResetBeepCount();
    QTest::mouseClick(w->chkDST, Qt::LeftButton);
    w->txtLMin->setFocus(Qt::TabFocusReason);
    w->txtLMin->end(false);
    QTest::keyClick(w->txtLMin, Qt::Key_1);
    processEvents();
    EXPECT_EQ(w->txtLMin->text(), c.text);
    EXPECT_EQ(focused() == w->txtLDeg, c.back);
    // The click is obeyed silently; the Tab that follows while the box still holds is refused,
    // and the key lands in the held box, full at two digits, and is refused there.
    EXPECT_EQ(BeepCount(), c.back ? 2 : 0);
  }
}

// With the focus back in the held box, no other box of the window is edited by its context menu,
// the middle button or a drop: each is refused with the beep, and the items that change no text
// still work. Once the held box is mended the menu edits again.
TEST_F(Fields, AHeldBoxKeepsEveryOtherBoxAsItIs) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "12"));
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  QGuiApplication::clipboard()->setText("3");
  SetSelectionText(QStringLiteral("4"));
  const std::pair<const char *, std::function<void()>> edits[] = {
      {"menu Undo", [&] { EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-undo")); }},
      {"menu Paste", [&] { EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-paste")); }},
      {"menu Cut",
       [&] {
         w->txtLMin->selectAll();
         EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-cut"));
       }},
      {"menu Delete",
       [&] {
         w->txtLMin->selectAll();
         EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-delete"));
       }},
      {"drop", [&] { dropText(*w->txtLMin, "3"); }},
      {"middle button",
       [&] {
         QTest::mouseClick(w->txtLMin, Qt::MiddleButton, {}, QPoint(3, 5));
         processEvents();
       }},
  };
  for (const auto &[name, edit] : edits) {
    SCOPED_TRACE(name);
    ResetBeepCount();
    edit();
    EXPECT_EQ(w->txtLMin->text(), "12");
    EXPECT_EQ(focused(), w->txtLDeg);
    EXPECT_EQ(BeepCount(), 1);
  }
  ResetBeepCount();
  w->txtLMin->selectAll();
  EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-copy"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
  EXPECT_EQ(BeepCount(), 0);

  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  EXPECT_TRUE(chooseFromContextMenu(*w->txtLMin, "edit-undo"));
  EXPECT_NE(w->txtLMin->text(), "12");
  dropText(*w->txtLoDeg, "7");
  EXPECT_EQ(w->txtLoDeg->text(), "7");
}

// A click the window obeys gives the focus back to the held box silently (no beep, and the box's
// `held` does not run); what is refused beeps: a command, a move to another box, Tab.
TEST_F(Fields, OnlyWhatIsRefusedBeepsWhileABoxIsHeld) {
  const struct {
    const char *control;
    std::function<void(KitWindow &)> act;
    int beeps;
    std::function<bool(KitWindow &)> acted;
  } cases[] = {
      {"option", [](KitWindow &k) { QTest::mouseClick(k.optHsDMS, Qt::LeftButton); }, 0,
       [](KitWindow &k) { return k.dmsClicks == 1; }},
      {"tick box", [](KitWindow &k) { QTest::mouseClick(k.chkDST, Qt::LeftButton); }, 0,
       [](KitWindow &k) { return k.dstClicks == 1; }},
      {"list",
       [](KitWindow &k) {
         k.cboPressure->setFocus(Qt::MouseFocusReason);
         k.cboPressure->setCurrentIndex(1);
       },
       0, [](KitWindow &k) { return k.pressureClicks == 1; }},
      {"command", [](KitWindow &k) { QTest::mouseClick(k.cmdReduce, Qt::LeftButton); }, 1,
       [](KitWindow &k) { return k.reduceRuns == 1; }},
      {"access key",
       [](KitWindow &k) {
         QTest::keyClick(k.txtLDeg, Qt::Key_R, Qt::AltModifier);
         // The button is clicked at the end of its short animation.
         EXPECT_TRUE(QTest::qWaitFor([&k] { return !k.cmdReduce->isDown(); }, 2000));
       },
       1, [](KitWindow &k) { return k.reduceRuns == 1; }},
      {"another box", [](KitWindow &k) { QTest::mouseClick(k.txtLMin, Qt::LeftButton); }, 1,
       [](KitWindow &k) { return !k.txtLMin->text().isEmpty(); }},
      {"Tab to a button", [](KitWindow &k) { k.cmdReduce->setFocus(Qt::TabFocusReason); }, 1,
       [](KitWindow &) { return false; }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    clearMessages();
    int held = 0;
    w->txtLDeg->config().held = [&held] { ++held; };
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
    ResetBeepCount();
    c.act(*w);
    processEvents();
    EXPECT_EQ(BeepCount(), c.beeps);
    EXPECT_EQ(held, c.beeps);
    EXPECT_EQ(c.acted(*w), c.beeps == 0);
    EXPECT_EQ(focused(), w->txtLDeg);
    EXPECT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
    EXPECT_EQ(messages(), QStringList{"Out of Range"});
  }
}

// A real click is a press and, a moment later, a release: the control pressed while a box is
// held takes the focus at the press and acts at the release, and the focus comes back after.
TEST_F(Fields, AClickHeldDownWhileABoxIsHeldActsAtTheRelease) {
  const struct {
    const char *control;
    QAbstractButton *(*button)(KitWindow &);
    int (*clicks)(KitWindow &);
  } cases[] = {
      {"option", [](KitWindow &k) -> QAbstractButton * { return k.optHsDMS; },
       [](KitWindow &k) { return k.dmsClicks; }},
      {"tick box", [](KitWindow &k) -> QAbstractButton * { return k.chkDST; },
       [](KitWindow &k) { return k.dstClicks; }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
    QAbstractButton *button = c.button(*w);
    QTest::mousePress(button, Qt::LeftButton);
    // The student's finger is still down while the event loop runs.
    QTest::qWait(60);
    QTest::mouseRelease(button, Qt::LeftButton);
    processEvents();
    EXPECT_EQ(c.clicks(*w), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return focused() == w->txtLDeg; }, 2000));
    EXPECT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
  }
}

TEST_F(Fields, ClockTimesAndYearsMayBeLeftOnlyComplete) {
  ASSERT_TRUE(typeInto(*w, "txtTime", "1230"));
  EXPECT_EQ(w->txtTime->backColor(), NormalBackColor());
  ResetBeepCount();
  // Held for an incomplete time, the box says so: red, with a beep, each time it is left.
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  EXPECT_EQ(w->txtTime->backColor(), ErrorBackColor());
  EXPECT_EQ(BeepCount(), 1);
  click(*w, "cmdReduce");
  EXPECT_EQ(BeepCount(), 2);
  EXPECT_TRUE(messages().isEmpty());
  typeKeys(*w, "txtTime", "1");  // still incomplete: still red
  EXPECT_EQ(w->txtTime->backColor(), ErrorBackColor());
  typeKeys(*w, "txtTime", "5");  // complete and in range: normal again
  EXPECT_EQ(w->txtTime->backColor(), NormalBackColor());
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));
  EXPECT_EQ(BeepCount(), 2);
  ASSERT_TRUE(typeInto(*w, "txtTime", "1"));
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  pressKey(*w, "txtTime", Qt::Key_Backspace);  // an emptied time may be left
  EXPECT_EQ(w->txtTime->backColor(), NormalBackColor());
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));

  ASSERT_TRUE(typeInto(*w, "txtYear", "210"));
  EXPECT_EQ(w->txtYear->backColor(), NormalBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  pressKey(*w, "txtYear", Qt::Key_Backspace);
  pressKey(*w, "txtYear", Qt::Key_Backspace);
  pressKey(*w, "txtYear", Qt::Key_Backspace);
  EXPECT_EQ(w->txtYear->text(), "");
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));  // an empty year is refused
  typeKeys(*w, "txtYear", "2004");
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));
}

TEST_F(Fields, ZoneHoursHoldTheFocusWhateverTheOption) {
  ASSERT_TRUE(typeInto(*w, "txtZDh", "+12"));
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));
  click(*w, "optZDAuto");
  clearMessages();
  w->txtZDh->setText("-15");  // under Auto no message, the box stays locked grey
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtZDh->backColor(), LockedBackColor());
  ASSERT_TRUE(moveFocus(*w, "txtZDh"));
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
}

TEST_F(Fields, DegreesAtTheirMaximumLockTheMinutesAndSeconds) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "30.5"));
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "90"));
  EXPECT_EQ(w->txtLMin->text(), "");
  EXPECT_FALSE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), LockedBackColor());
  EXPECT_EQ(w->txtLDeg->backColor(), NormalBackColor());
  pressKey(*w, "txtLDeg", Qt::Key_Backspace);
  EXPECT_TRUE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), NormalBackColor());

  ASSERT_TRUE(typeInto(*w, "txtHsMin", "12.5"));
  ASSERT_TRUE(typeInto(*w, "txtHsSec", "30"));
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "145"));
  for (InputBox *b : {w->txtHsMin, w->txtHsSec}) {
    EXPECT_EQ(b->text(), "");
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->backColor(), LockedBackColor());
  }
  ASSERT_TRUE(typeInto(*w, "txtHsDeg", "45"));
  for (InputBox *b : {w->txtHsMin, w->txtHsSec}) {
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->backColor(), NormalBackColor());
  }

  // 180 of longitude locks its minutes; each change of the degrees runs the window's call.
  const int before = w->loDegChanges;
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "180"));
  EXPECT_EQ(w->loDegChanges, before + 3);
  EXPECT_FALSE(w->txtLoMin->isEnabled());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Fields, TheLockWinsWhateverOrderCodeWritesTheBoxesIn) {
  // Degrees then minutes (as a stored place is written), then both again with the degrees
  // unchanged: the minutes box stays empty, disabled and grey.
  for (int pass = 0; pass < 2; ++pass) {
    w->txtLoDeg->setText("180");
    w->txtLoMin->setText("0.0");
    EXPECT_EQ(w->txtLoMin->text(), "") << pass;
    EXPECT_FALSE(w->txtLoMin->isEnabled()) << pass;
    EXPECT_EQ(w->txtLoMin->backColor(), LockedBackColor()) << pass;
  }
  // Minutes then degrees.
  w->txtLoDeg->setText("45");
  w->txtLoMin->setText("12.0");
  EXPECT_TRUE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoMin->backColor(), NormalBackColor());
  w->txtLoDeg->setText("180");
  EXPECT_EQ(w->txtLoMin->text(), "");
  EXPECT_EQ(w->txtLoMin->backColor(), LockedBackColor());
  // Once unlocked, the minutes take a value again.
  w->txtLoDeg->setText("179");
  w->txtLoMin->setText("59.0");
  EXPECT_EQ(w->txtLoMin->text(), "59.0");
  EXPECT_TRUE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoMin->backColor(), NormalBackColor());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Fields, CodeWritesRunTheChangeHandlerAndUnchangedWritesRaiseNothing) {
  w->txtLoDeg->setText("45");
  EXPECT_EQ(w->loDegChanges, 1);
  w->txtLoDeg->setText("45");
  EXPECT_EQ(w->loDegChanges, 1);
  w->txtLoDeg->setText("190");  // a code write is range-tested like typing
  EXPECT_EQ(w->loDegChanges, 2);
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  EXPECT_EQ(w->txtLoDeg->backColor(), ErrorBackColor());
  // Text set by code is neither filtered nor cut to the maximum length.
  w->txtLDeg->setText("12.5x");
  EXPECT_EQ(w->txtLDeg->text(), "12.5x");
  EXPECT_EQ(w->txtLDeg->value(), 12.5);
  // An explicit call runs the handler on an unchanged text.
  w->txtLoDeg->Change();
  EXPECT_EQ(w->loDegChanges, 3);
  EXPECT_EQ(messages().size(), 2);
}

// A change run quietly (a text the window writes back, a box it tests again) shows what the tests
// find by the colour alone, runs every step with the window's own calls (or the calls a re-test
// gives in their place), and leaves the next change as loud as ever.
TEST_F(Fields, AQuietChangeShowsItsTestsByTheColourAlone) {
  QSignalSpy written(w->txtLoDeg, &QLineEdit::textChanged);
  w->txtLoMin->setText("30");
  w->txtLoDeg->setTextQuietly("190");
  EXPECT_EQ(w->txtLoDeg->text(), "190");
  EXPECT_EQ(written.count(), 1);  // watchers of the text see the write
  EXPECT_EQ(w->loDegChanges, 1);
  EXPECT_EQ(w->txtLoDeg->backColor(), ErrorBackColor());
  w->txtLoDeg->setTextQuietly("190");  // unchanged: nothing raised
  EXPECT_EQ(written.count(), 1);
  EXPECT_EQ(w->loDegChanges, 1);
  w->txtLoDeg->setTextQuietly("180");  // the lock's steps run
  EXPECT_TRUE(w->txtLoMin->text().isEmpty());
  EXPECT_FALSE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoDeg->backColor(), NormalBackColor());
  EXPECT_TRUE(messages().isEmpty());

  // A re-test: quietly, then with the calls of this run in place of the window's own.
  w->txtLoDeg->setText("45");
  clearMessages();
  w->txtLoDeg->config().outOfRange = Above(40);
  int retests = 0;
  w->txtLoDeg->Change(ChangeRun::Quiet);
  EXPECT_EQ(w->loDegChanges, 4);
  EXPECT_EQ(w->txtLoDeg->backColor(), ErrorBackColor());
  w->txtLoDeg->Change(ChangeRun::Quiet, [&retests] { ++retests; });
  EXPECT_EQ(retests, 1);
  EXPECT_EQ(w->loDegChanges, 4);
  EXPECT_TRUE(messages().isEmpty());
  w->txtLoDeg->Change();
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
  w->txtLoDeg->setText("46");
  EXPECT_EQ(messages().size(), 2);
}

// A box shown and open whose validation fails (a clock time left incomplete by code) is found so
// whether or not it holds the focus; a command refused for it gives it the focus and holds it,
// red, with the beep and no message.
TEST_F(Fields, AFailingBoxIsHeldForARefusedCommand) {
  w->txtTime->setText("24");
  w->txtYear->setText("20");
  w->txtYear->hide();
  w->txtZDh->setText("+15");
  w->txtZDh->setEnabled(false);
  w->txtLDeg->setText("45");
  clearMessages();
  EXPECT_TRUE(FailsValidation(w->txtTime));
  EXPECT_EQ(w->txtTime->backColor(), NormalBackColor());
  for (const InputBox *b : {w->txtYear, w->txtZDh, w->txtLDeg}) {
    EXPECT_FALSE(FailsValidation(b)) << b->objectName().toStdString();
  }
  ASSERT_TRUE(moveFocus(*w, "txtLDeg"));
  ResetBeepCount();
  for (InputBox *b : {w->txtYear, w->txtZDh, w->txtLDeg}) {
    EXPECT_FALSE(HoldFailingBox(b)) << b->objectName().toStdString();
  }
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_FALSE(CommandBlocked(w.get()));

  EXPECT_TRUE(HoldFailingBox(w->txtTime));
  processEvents();
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(focused(), w->txtTime);
  EXPECT_EQ(w->txtTime->selectedText(), "24");  // named by the refusal, the student left it
  EXPECT_EQ(w->txtTime->backColor(), ErrorBackColor());
  EXPECT_TRUE(CommandBlocked(w.get()));
  EXPECT_FALSE(moveFocus(*w, "txtLDeg"));
  // Completed, it lets the focus go.
  ASSERT_TRUE(typeInto(*w, "txtTime", "240000"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "235959"));
  EXPECT_EQ(w->txtTime->backColor(), NormalBackColor());
  EXPECT_TRUE(moveFocus(*w, "txtLDeg"));
}

TEST_F(Fields, AWindowsOwnChangeHandlerRunsAlone) {
  // The window tests the value and colours the box itself: no lock, colour or range test here.
  w->txtLoDeg->config().afterChangeOnly = true;
  w->txtLoDeg->config().afterChange = [this] {
    ++w->loDegChanges;
    w->txtLoDeg->setBackColor(w->txtLoDeg->value() > 99 ? LockedBackColor() : NormalBackColor());
  };
  w->txtLoMin->setText("30");
  w->txtLoDeg->setText("180");
  EXPECT_EQ(w->loDegChanges, 1);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtLoMin->text(), "30");
  EXPECT_TRUE(w->txtLoMin->isEnabled());
  EXPECT_EQ(w->txtLoDeg->backColor(), LockedBackColor());

  // Held for its value, the box shows the error colour; the value that lets it go gets the
  // colour the window's handler gives.
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "190"));
  EXPECT_FALSE(moveFocus(*w, "txtLoMin"));
  EXPECT_EQ(w->txtLoDeg->backColor(), ErrorBackColor());
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "45"));
  EXPECT_EQ(w->txtLoDeg->backColor(), NormalBackColor());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Fields, AFreeTextBoxTakesAnyCharacterUpToItsLength) {
  FieldConfig config;
  config.maxLength = 12;
  auto *name = new TextBox(w.get(), "txtName", config);
  name->setGeometry(10, 400, 200, 20);
  name->show();
  ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtName", "Pt. Judith #2"));
  EXPECT_EQ(name->text(), "Pt. Judith #");  // the thirteenth character dropped
  EXPECT_EQ(BeepCount(), 0);
  name->clear();
  EXPECT_FALSE(name->insertTyped(QString(13, 'x')));  // a paste too long: refused whole
  EXPECT_EQ(BeepCount(), 1);
  name->setText(QString(20, 'y'));  // a code write is cut to the length
  EXPECT_EQ(name->text().size(), 12);

  name->RefuseWideCharacters();
  name->clear();
  EXPECT_TRUE(name->insertTyped(QString::fromUtf8("Cádiz")));
  EXPECT_FALSE(name->insertTyped(QString::fromUtf8("Łódź")));
  EXPECT_EQ(name->text(), QString::fromUtf8("Cádiz"));
}

TEST_F(Fields, FocusSelectsTheWholeText) {
  w->txtLDeg->setText("45");
  ASSERT_TRUE(moveFocus(*w, "txtLDeg"));
  EXPECT_EQ(w->txtLDeg->selectedText(), "45");
  // A mouse click into the box selects it all as well.
  w->txtLMin->setText("12.5");
  QTest::mouseClick(w->txtLMin, Qt::LeftButton, {}, QPoint(3, 5));
  processEvents();
  EXPECT_EQ(focused(), w->txtLMin);
  EXPECT_EQ(w->txtLMin->selectedText(), "12.5");
}

TEST_F(Fields, AFocusLossCausedByOurOwnMessageBoxIsNotALeaving) {
  // The responder stands for a message box: while it is up the focus goes to another window.
  int shown = 0;
  recordMessages([&](const MsgRecord &) {
    ++shown;
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->txtLDeg, &out);
    processEvents();
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->txtLDeg, &in);
    return MsgAnswer::Ok;
  });
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(focused(), w->txtLDeg);
  EXPECT_EQ(w->txtLDeg->text(), "95");
  EXPECT_FALSE(w->txtLDeg->hasSelectedText());  // the caret stays where the typing left it
}

TEST_F(Fields, ARealMessageBoxShowsOnceAndHandsTheFocusBack) {
  platform::StopScriptingMessages();
  int shown = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget *box = QApplication::activeModalWidget()) {
      ++shown;
      box->close();
    }
  });
  closer.start(20);
  // A box the closer cannot find would hold the typing below for ever: after five seconds any
  // modal box still up is closed and the test fails.
  bool timedOut = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [&] {
    timedOut = true;
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *box = qobject_cast<QDialog *>(top); box && box->isVisible()) box->reject();
  });
  deadline.start(5000);
  QSignalSpy ticks(&closer, &QTimer::timeout);
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "95"));
  // The box is closed by a tick of the closer; three ticks more would close a second one.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown > 0 || timedOut; }, 6000));
  const qsizetype closedAt = ticks.count();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= closedAt + 3; }, 6000));
  closer.stop();
  deadline.stop();
  EXPECT_FALSE(timedOut) << "the message box was not closed by the 20 ms timer";
  // Without a window manager the window is not made active again by itself.
  showForTest(*w);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
  click(*w, "cmdReduce");
  EXPECT_EQ(w->reduceRuns, 0);
  EXPECT_EQ(focused(), w->txtLDeg);
}

TEST_F(Fields, ReadingTheNumberOfABox) {
  w->txtLMin->setText("12,5");
  EXPECT_EQ(w->txtLMin->value(), 12);
  EXPECT_EQ(w->txtLMin->valueComma(), 12.5);
  w->txtLMin->setText("");
  EXPECT_EQ(w->txtLMin->value(), 0);
}

// A paste or a drop goes through the key filter as typing does: taken whole, or refused whole
// with the beep.
TEST_F(Fields, PastesAndDropsGoThroughTheKeyFilter) {
  struct Case {
    const char *box;
    const char *before;  // the box's text, all selected unless the caret is put at the end
    bool caretAtEnd;
    const char *pasted;
    const char *text;  // afterwards
    int beeps;
  };
  const Case cases[] = {
      {"txtLDeg", "", false, "95abc", "", 1},  // a refused character
      {"txtLDeg", "", false, "45", "45", 0},
      {"txtLDeg", "", false, "123", "", 1},  // longer than the two digits
      {"txtLDeg", "7", true, "5", "75", 0},
      {"txtLDeg", "7", true, "56", "7", 1},     // the text would grow past two
      {"txtLDeg", "88", false, "12", "12", 0},  // over the selection
      {"txtLMin", "", false, "4.5", "4.5", 0},
      {"txtLMin", "4.", true, "5.", "4.", 1},  // a second point
      {"txtZDh", "", false, "-5", "-5", 0},
      {"txtZDh", "5", true, "-", "5", 1},  // a sign away from the start
  };
  auto prepare = [&](const Case &c) {
    InputBox *b = box(*w, c.box);
    b->setText(c.before);
    b->setFocus();
    if (c.caretAtEnd)
      b->setCursorPosition(b->text().length());
    else
      b->selectAll();
    QGuiApplication::clipboard()->setText(c.pasted);
    ResetBeepCount();
    return b;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.before + " + " + c.pasted);
    // Shift+Insert.
    InputBox *b = prepare(c);
    QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(b->text(), c.text);
    EXPECT_EQ(BeepCount(), c.beeps);
    // The context menu's Paste.
    b = prepare(c);
    EXPECT_TRUE(chooseFromContextMenu(*b, "edit-paste"));
    EXPECT_EQ(b->text(), c.text);
    EXPECT_EQ(BeepCount(), c.beeps);
  }
  // A drop where the caret ends: "9a" is refused, "9" taken.
  InputBox *b = box(*w, "txtLDeg");
  for (const auto &[dropped, text, beeps] : {std::tuple{"9a", "", 1}, std::tuple{"9", "9", 0}}) {
    b->clear();
    ResetBeepCount();
    dropText(*b, QString::fromLatin1(dropped));
    EXPECT_EQ(b->text(), text) << dropped;
    EXPECT_EQ(BeepCount(), beeps) << dropped;
  }
}

// A disabled box or list keeps its text readable on every back colour a disabled box takes:
// a contrast of at least 4.5:1, computed from the palette it is drawn with.
TEST_F(Fields, DisabledBoxesAndListsStayReadable) {
  const QColor backs[] = {SystemColor(15), LockedBackColor(), InactiveBackColor(),
                          NormalBackColor()};
  QComboBox *list = List(w.get(), "cboDisabled", {"N ", "S "}, 0, 0, 600, 300);
  for (const QColor &back : backs) {
    SCOPED_TRACE(back.name().toStdString());
    w->txtLDeg->setText("45");
    w->txtLDeg->setBackColor(back);
    w->txtLDeg->setEnabled(false);
    SetBackColor(list, back);
    list->setEnabled(false);
    EXPECT_GE(ContrastRatio(w->txtLDeg->palette().color(QPalette::Disabled, QPalette::Text), back),
              4.5);
    EXPECT_GE(ContrastRatio(list->palette().color(QPalette::Disabled, QPalette::ButtonText), back),
              4.5);
  }
  // A box in error shows its digits dark on the red: 5.25:1 for black (white would give 4.0:1).
  w->txtLDeg->setEnabled(true);
  w->txtLDeg->setText("95");
  ASSERT_EQ(w->txtLDeg->backColor(), ErrorBackColor());
  EXPECT_NEAR(ContrastRatio(w->txtLDeg->palette().color(QPalette::Active, QPalette::Text),
                            ErrorBackColor()),
              5.25, 0.01);
  // The ratio itself: black on white is 21:1, a colour on itself 1:1.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(LockedBackColor(), LockedBackColor()), 1, 1e-9);
}

// A disabled command button looks disabled and still reads: its caption 3:1 to 4.5:1 on its
// face, on the program's palette and on any face a desktop may give, light or dark; a disabled
// box beside it keeps its figures at 4.5:1 or more.
TEST_F(Fields, ADisabledButtonLooksDisabled) {
  QPushButton *button = Button(w.get(), "cmdDisabled", "Save for Fix", 0, 0, 1200, 375);
  button->setEnabled(false);
  const double ratio = wtest::DisabledButtonContrast(*button);
  EXPECT_GE(ratio, 3);
  EXPECT_LE(ratio, 4.5);
  w->txtLDeg->setText("45");
  w->txtLDeg->setEnabled(false);
  EXPECT_GE(ContrastRatio(w->txtLDeg->palette().color(QPalette::Disabled, QPalette::Text),
                          w->txtLDeg->backColor()),
            4.5);
  for (const QColor face : {QColor(239, 239, 239), SystemColor(15), QColor(255, 255, 255),
                            QColor(128, 128, 128), QColor(53, 53, 53), QColor(0, 0, 0)}) {
    SCOPED_TRACE(face.name().toStdString());
    const double r = ContrastRatio(DisabledButtonCaptionColor(face), face);
    EXPECT_GE(r, 3);
    EXPECT_LE(r, 4.5);
  }
}

// The standard editing keys (redo too) work in every box, whether it takes more, holds the focus
// for its value or is full; a paste by Ctrl+V or by the middle button goes through the key filter.
TEST_F(Fields, EditingKeysAndPastesInANormalAHeldAndAFullBox) {
  enum class Kind { Normal, Held, Full };
  enum class Op {
    SelectAll,
    Copy,
    Cut,
    PasteOver,
    PasteRefused,
    Undo,
    Redo,
    MiddleRefused,
    MiddleAtEnd
  };
  struct Case {
    Kind kind;
    Op op;
    const char *pasted;     // clipboard or selection text, or nullptr
    const char *text;       // the box's text afterwards
    const char *clipboard;  // the clipboard afterwards, or nullptr when not tested
    int beeps;
  };
  // Normal: minutes "12" (four characters); held: latitude "95" (the focus kept); full:
  // longitude "123" (three characters).
  const Case cases[] = {
      {Kind::Normal, Op::SelectAll, nullptr, "12", nullptr, 0},
      {Kind::Held, Op::SelectAll, nullptr, "95", nullptr, 0},
      {Kind::Full, Op::SelectAll, nullptr, "123", nullptr, 0},
      {Kind::Normal, Op::Copy, nullptr, "12", "12", 0},
      {Kind::Held, Op::Copy, nullptr, "95", "95", 0},
      {Kind::Full, Op::Copy, nullptr, "123", "123", 0},
      {Kind::Normal, Op::Cut, nullptr, "", "12", 0},
      {Kind::Held, Op::Cut, nullptr, "", "95", 0},
      {Kind::Full, Op::Cut, nullptr, "", "123", 0},
      {Kind::Normal, Op::PasteOver, "45", "45", nullptr, 0},
      {Kind::Held, Op::PasteOver, "45", "45", nullptr, 0},
      {Kind::Full, Op::PasteOver, "45", "45", nullptr, 0},
      {Kind::Normal, Op::PasteRefused, "4x", "12", nullptr, 1},
      {Kind::Held, Op::PasteRefused, "4x", "95", nullptr, 1},
      {Kind::Full, Op::PasteRefused, "4", "123", nullptr, 1},  // no room for it
      {Kind::Normal, Op::Undo, nullptr, "12", nullptr, 0},
      {Kind::Held, Op::Undo, nullptr, "95", nullptr, 0},
      {Kind::Full, Op::Undo, nullptr, "123", nullptr, 0},
      {Kind::Normal, Op::Redo, nullptr, "7", nullptr, 0},
      {Kind::Held, Op::Redo, nullptr, "7", nullptr, 0},
      {Kind::Full, Op::Redo, nullptr, "7", nullptr, 0},
      {Kind::Normal, Op::MiddleRefused, "4x", "12", nullptr, 1},
      {Kind::Held, Op::MiddleRefused, "4x", "95", nullptr, 1},
      {Kind::Full, Op::MiddleRefused, "4x", "123", nullptr, 1},
      {Kind::Normal, Op::MiddleAtEnd, ".4", "12.4", nullptr, 0},
      {Kind::Held, Op::MiddleAtEnd, "4", "95", nullptr, 1},  // no room for it
      {Kind::Full, Op::MiddleAtEnd, "4", "123", nullptr, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 100 + static_cast<int>(c.op));
    w = std::make_unique<KitWindow>();
    showForTest(*w);
    const char *name = c.kind == Kind::Normal ? "txtLMin"
                       : c.kind == Kind::Held ? "txtLDeg"
                                              : "txtLoDeg";
    const char *before = c.kind == Kind::Normal ? "12" : c.kind == Kind::Held ? "95" : "123";
    ASSERT_TRUE(typeInto(*w, name, before));
    InputBox *b = box(*w, name);
    if (c.kind == Kind::Held) {
      ASSERT_FALSE(moveFocus(*w, "txtTime"));
    }
    ASSERT_EQ(focused(), b);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    if (c.pasted) {
      QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
      SetSelectionText(QString::fromLatin1(c.pasted));
    }
    ResetBeepCount();
    auto ctrl = [&](Qt::Key key) { pressKey(*w, name, key, Qt::ControlModifier); };
    switch (c.op) {
      case Op::SelectAll: ctrl(Qt::Key_A); break;
      case Op::Copy: ctrl(Qt::Key_A), ctrl(Qt::Key_C); break;
      case Op::Cut: ctrl(Qt::Key_A), ctrl(Qt::Key_X); break;
      case Op::PasteOver: ctrl(Qt::Key_A), ctrl(Qt::Key_V); break;
      case Op::PasteRefused: ctrl(Qt::Key_V); break;
      case Op::Undo:
        ctrl(Qt::Key_A);
        typeKeys(*w, name, "7");
        ASSERT_EQ(b->text(), "7");
        ctrl(Qt::Key_Z);
        break;
      case Op::Redo:
        ctrl(Qt::Key_A);
        typeKeys(*w, name, "7");
        ctrl(Qt::Key_Z);
        ASSERT_EQ(b->text(), before);
        pressKey(*w, name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
      case Op::MiddleRefused:
      case Op::MiddleAtEnd:
        QTest::mouseClick(b, Qt::MiddleButton, {}, QPoint(b->width() - 3, b->height() / 2));
        processEvents();
        break;
    }
    EXPECT_EQ(b->text(), c.text);
    if (c.clipboard) {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
    }
    if (c.op == Op::SelectAll) {
      EXPECT_EQ(b->selectedText(), c.text);
    }
    EXPECT_EQ(BeepCount(), c.beeps);
    EXPECT_EQ(focused(), b);
    // The box left empty or in range lets the focus go; "95" still holds it.
    EXPECT_EQ(moveFocus(*w, "txtTime"), QString(c.text) != "95");
  }
}

// A box judges its range once the typed text can no longer become a value in range: a bearing
// of 1 to 90 typed "045" passes at every key; "0." or "000" cannot become one.
TEST_F(Fields, TheRangeIsJudgedWhenTheTextCanNoLongerBecomeValid) {
  FieldConfig relative = QuantityField(3);
  relative.outOfRange = [](const QString &t) {
    const double v = numtext::Val(t.toStdString());
    return !t.isEmpty() && (v < 1 || v > 90);
  };
  relative.keepFocus = relative.outOfRange;
  InputBox *b = Box(w.get(), "txtRelative", relative, 4000, 3000, 600);
  b->show();
  struct Case {
    const char *keys;
    int messages;  // "Out of Range" shown while typing
    bool red;
    bool leaves;
  };
  const Case cases[] = {{"045", 0, false, true}, {"0", 0, false, false},  {"00", 0, false, false},
                        {"000", 1, true, false}, {"0.5", 2, true, false}, {"5", 0, false, true},
                        {"91", 1, true, false},  {"9", 0, false, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    setText(*w, "txtRelative", "");
    clearMessages();
    ASSERT_TRUE(typeInto(*w, "txtRelative", c.keys));
    EXPECT_EQ(messages().size(), c.messages);
    EXPECT_EQ(b->outOfRange(), c.red);
    EXPECT_EQ(b->backColor() == ErrorBackColor(), c.red);
    ResetBeepCount();
    EXPECT_EQ(moveFocus(*w, "txtTime"), c.leaves);
    // Held, the box shows why: the error colour and the beep, no message.
    if (!c.leaves) {
      EXPECT_EQ(b->backColor(), ErrorBackColor());
    }
    EXPECT_EQ(BeepCount(), c.leaves ? 0 : 1);
    EXPECT_EQ(messages().size(), c.messages);
    setText(*w, "txtRelative", "");
  }
  // A text written by code is judged the same way.
  clearMessages();
  b->setText("0");
  EXPECT_EQ(b->backColor(), NormalBackColor());
  b->setText("95");
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
}

// A value shown out of range by the colour alone: red at the change, held, no message.
TEST_F(Fields, AQuietRangeShowsTheColourAloneAndHolds) {
  w->txtTemperature->config().outOfRange = Above(130);
  w->txtTemperature->config().outOfRangeQuiet = [](const QString &t) {
    return numtext::Val(t.toStdString()) < -40;
  };
  w->txtTemperature->config().keepFocus = Outside(-40, 130);
  ASSERT_TRUE(typeInto(*w, "txtTemperature", "-45"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(w->txtTemperature->text(), "-45");  // no key lost to a message box
  EXPECT_EQ(w->txtTemperature->backColor(), ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtTime"));
  pressKey(*w, "txtTemperature", Qt::Key_Backspace);  // -4
  EXPECT_EQ(w->txtTemperature->backColor(), NormalBackColor());
  ASSERT_TRUE(typeInto(*w, "txtTemperature", "131"));
  EXPECT_EQ(messages(), QStringList{"Out of Range"});
}

// While the window says a box may take nothing yet, every character is refused with the beep
// and the window's call; then the box takes keys again.
TEST_F(Fields, ABoxThatTakesNoKeysYet) {
  bool shut = true;
  int refused = 0;
  w->txtLMin->config().refuseKeys = [&shut] { return shut; };
  w->txtLMin->config().keysRefused = [&refused] { ++refused; };
  ASSERT_TRUE(moveFocus(*w, "txtLMin"));
  ResetBeepCount();
  typeKeys(*w, "txtLMin", "12");
  QGuiApplication::clipboard()->setText("3");
  pressKey(*w, "txtLMin", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->txtLMin->text(), "");
  EXPECT_EQ(refused, 3);
  EXPECT_EQ(BeepCount(), 3);
  shut = false;
  typeKeys(*w, "txtLMin", "12");
  EXPECT_EQ(w->txtLMin->text(), "12");
  EXPECT_EQ(refused, 3);
}

// A box that keeps its caret when the focus arrives (a free text typed on where it stands) still
// arrives through the hold: given a validation, it takes the focus back as every box does.
TEST_F(Fields, ABoxThatKeepsItsCaretHoldsTheFocusForItsValidation) {
  FieldConfig config;
  config.keepFocus = [](const QString &text) { return text.endsWith('x'); };
  auto *zd = new TextBox(w.get(), "txtZD", config);
  zd->KeepCaretOnFocus();
  zd->setGeometry(10, 400, 200, 20);
  zd->show();
  zd->setText("+5");
  ASSERT_TRUE(moveFocus(*w, "txtLDeg"));
  // A click puts the caret where it lands, selecting nothing.
  QTest::mouseClick(zd, Qt::LeftButton, {}, QPoint(2, 10));
  processEvents();
  ASSERT_EQ(focused(), zd);
  EXPECT_FALSE(zd->hasSelectedText());
  zd->end(false);
  QTest::keyClick(zd, Qt::Key_X);
  QTest::keyClick(zd, Qt::Key_Tab);
  processEvents();
  EXPECT_EQ(focused(), zd);
  EXPECT_EQ(zd->backColor(), ErrorBackColor());
  EXPECT_EQ(zd->text(), "+5x");
  // Back with its caret at the end, where the student left it.
  QTest::keyClick(zd, Qt::Key_Backspace);
  QTest::keyClick(zd, Qt::Key_Tab);
  processEvents();
  EXPECT_EQ(zd->text(), "+5");
  EXPECT_NE(focused(), zd);
}

// A box's hold ends with the box, while the box it reads is still whole: no return of the
// focus queued for it can run on a box half gone.
TEST_F(Fields, AFocusHoldEndsWithItsBox) {
  auto *gone = new InputBox(w.get(), "txtGone", MinutesField());
  bool boxWhole = false;
  QObject::connect(&gone->focusHold(), &QObject::destroyed, [gone, &boxWhole] {
    boxWhole = qobject_cast<InputBox *>(static_cast<QObject *>(gone)) != nullptr;
  });
  delete gone;
  EXPECT_TRUE(boxWhole);
}
