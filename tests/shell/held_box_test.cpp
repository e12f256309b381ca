// Every window that holds a box for its value: while the box holds, no other box of the window is
// edited, by a key typed ahead of the focus's return, its context menu, a paste or a drop; and a
// click gives the focus back, silently where the window obeys it, with the beep where it refuses.
#include "platform/input/fields.h"
#include "platform/input/hold_button.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/real_boxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace wtest;

namespace {

struct HeldWindow {
  const char *window;
  std::vector<const char *> clicked = {};  // clicked first
  // Typed first, in order; the last text typed into `other` is the one it keeps.
  std::vector<std::pair<const char *, const char *>> typed = {};
  const char *held = nullptr;   // the box held
  const char *bad = nullptr;    // for the text typed into it last
  bool room = false;            // the held box takes one more digit after `bad`
  const char *other = nullptr;  // the box Tab reaches from it
  bool optionsRefused = false;  // the window's options refuse a click while a box holds
  // The control of each kind clicked, shown and enabled (an option not chosen, a list of two
  // items or more, a command button); none: the window shows no control of that kind.
  const char *option = nullptr, *check = nullptr, *list = nullptr, *command = nullptr;
};

const HeldWindow kWindows[] = {
    {.window = "Form1",
     .typed = {{"txtLMin", "30"}},
     .held = "txtLDeg",
     .bad = "99",
     .other = "txtLMin",
     .optionsRefused = true,
     .option = "optZDManual",
     .check = "chkDST",
     .list = "cboBody",
     .command = "cmdReduce"},
    {.window = "Form2",
     .typed = {{"txtLMin", "30"}},
     .held = "txtLDeg",
     .bad = "95",
     .other = "txtLMin",
     .option = "optZDManual",
     .check = "chkDST",
     .list = "cboDay",
     .command = "cmdTwilights"},
    {.window = "Form5",
     .typed = {{"txtLoMin", "30"}},
     .held = "txtLoDeg",
     .bad = "999",
     .other = "txtLoMin",
     .optionsRefused = true,
     .option = "optZDManual",
     .check = "chkDST",
     .list = "cboDay",
     .command = "cmdLAN"},
    {.window = "Form7",
     .typed = {{"txtLMin", "30"}},
     .held = "txtLDeg",
     .bad = "99",
     .other = "txtLMin",
     .option = "optHorizonArtificial",
     .list = "cboL",
     .command = "cmdUse"},
    {.window = "Form8",
     .typed = {{"txtGHAMin", "30"}},
     .held = "txtGHADeg",
     .bad = "999",
     .other = "txtGHAMin",
     .list = "cboDec",
     .command = "cmdLawOfCosines"},
    // A time held for the order of the lines, which says so when it refuses.
    {.window = "Form9",
     .typed = {{"txtTime(0)", "120000"},
               {"txtHsDeg(0)", "30"},
               {"txtHsMin(0)", "0"},
               {"txtHsDeg(1)", "31"}},
     .held = "txtTime(1)",
     .bad = "115900",
     .other = "txtHsDeg(1)",
     .option = "optHsDMS",
     .command = "cmdAnalyze"},
    {.window = "Form10",
     .typed = {{"txtMin", "30"}},
     .held = "txtDeg",
     .bad = "999",
     .other = "txtMin",
     .option = "optTimeToArc",
     .list = "cboLo",
     .command = "cmdConvert"},
    // A change of sailing or of L1's hemisphere judges L1 again, with its message.
    {.window = "Form12",
     .typed = {{"txtL2Deg", "30"}, {"txtL1Min", "30"}},
     .held = "txtL1Deg",
     .bad = "99",
     .other = "txtL1Min",
     .option = "optL2Lo2",
     .check = "chkML",
     .list = "cboLo2",
     .command = "cmdPrint"},
    {.window = "Form13",
     .typed = {{"txtCS", "10"}},
     .held = "txtDC",
     .bad = "999",
     .other = "txtCS",
     .option = "optCTSPLC",
     .command = "cmdCalculate"},
    {.window = "Form15",
     .typed = {{"txtZDh1", "5"}},
     .held = "txtTime1",
     .bad = "99",
     .room = true,
     .other = "txtZDh1",
     .option = "optSubtract1",
     .check = "chkDST1",
     .list = "cboZDm1",
     .command = "cmdInterpolate"},
    {.window = "Form16",
     .typed = {{"txtTime", "30"}},
     .held = "txtSpeed",
     .bad = "999",
     .room = true,
     .other = "txtTime",
     .command = "cmdPrint"},
    {.window = "Form17",
     .typed = {{"txtVariation", "5"}},
     .held = "txtTrue",
     .bad = "400",
     .other = "txtVariation",
     .option = "optUp",
     .check = "chkDev",
     .list = "cboIncDec",
     .command = "cmdClear"},
    // Up: a variation typed rewrites True.
    {.window = "Form17",
     .clicked = {"optUp"},
     .typed = {{"txtVariation", "5"}},
     .held = "txtTrue",
     .bad = "400",
     .other = "txtVariation",
     .option = "optDown",
     .check = "chkDev",
     .list = "cboIncDec",
     .command = "cmdClear"},
    {.window = "Form18",
     .typed = {{"txtLMin", "30"}},
     .held = "txtLDeg",
     .bad = "99",
     .other = "txtLMin",
     .command = "cmdPrint"},
    {.window = "Form19",
     .clicked = {"optSunPlanets"},
     .typed = {{"txtUTs", "30"}},
     .held = "txtUTm",
     .bad = "99",
     .other = "txtUTs",
     .option = "optBack",
     .command = "cmdPrint"},
    {.window = "Form20",
     .typed = {{"txtBearing1", "45"}},
     .held = "txtTime1",
     .bad = "99",
     .room = true,
     .other = "txtBearing1",
     .optionsRefused = true,
     .option = "optIntercept",
     .command = "cmdCalculate"},
    {.window = "Form21",
     .typed = {{"txtBearing2", "30"}},
     .held = "txtBearing1",
     .bad = "99",
     .room = true,
     .other = "txtBearing2",
     .optionsRefused = true,
     .option = "optTrue",
     .check = "chkReciprocal",
     .list = "cboL1",
     .command = "cmdCalculateD"},
    {.window = "Form23",
     .typed = {{"txtHtHigh", "2.5"}},
     .held = "txtTimeHigh",
     .bad = "99",
     .room = true,
     .other = "txtHtHigh",
     .option = "optTable3",
     .list = "cboDay",
     .command = "cmdTides"},
    {.window = "Form24",
     .typed = {{"txtSetFlood", "45"}},
     .held = "txtTimeSlackBeforeFlood",
     .bad = "99",
     .room = true,
     .other = "txtSetFlood",
     .option = "optA",
     .list = "cboMonth",
     .command = "cmdClear"},
    {.window = "Form25",
     .typed = {{"txtCH", "10"}},
     .held = "txtHeight",
     .bad = "999",
     .room = true,
     .other = "txtCH",
     .command = "cmdCalcVert"},
    {.window = "frmPointsOnGCR",
     .typed = {{"txtLoPointMin", "30"}},
     .held = "txtLoPointDeg",
     .bad = "999",
     .other = "txtLoPointMin",
     .list = "cboLoPoint",
     .command = "cmdPrint"},
    {.window = "frmPointsOnRhumb",
     .typed = {{"txtLMin", "30"}},
     .held = "txtLDeg",
     .bad = "99",
     .other = "txtLMin",
     .list = "cboL",
     .command = "cmdPrint"},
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

// The control of type T named `name`, shown and enabled in the window and taken by `take`; where
// no name is given, none: the window must then show no control of type T that `take` takes.
template <class T>
T *Named(QWidget &w, const char *name, const std::function<bool(T *)> &take) {
  if (!name) {
    const T *any = FirstShown<T>(w, take);
    EXPECT_EQ(any, nullptr) << "the row names none, the window shows "
                            << any->objectName().toStdString();
    return nullptr;
  }
  T *found =
      FirstShown<T>(w, [&](T *x) { return x->objectName() == QLatin1String(name) && take(x); });
  EXPECT_NE(found, nullptr) << "no " << name << " to click";
  return found;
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

// Tab and a key arrive together: the key reaches the next control before the focus is back in
// the held box. It lands in the held box exactly as the same keys typed a moment apart: the box
// Tab reached keeps its text, and the held box takes (or refuses) the key as it would.
TEST_F(HeldBox, AKeyTypedAheadOfTheFocusReturnLandsInTheHeldBox) {
  struct After {
    std::map<QString, QString> texts;
    QString focus;  // the name of the control with the focus
    QColor heldColour;
    int beeps;
    std::string messages;  // shown from the hold on
  };
  // The keys, and the held box's text after them (from its text and whether it has room for
  // one more digit): the caret is at its end, where the student left it.
  const struct {
    const char *what;
    std::vector<Key> keys;
    QString (*held)(const QString &bad, bool room);
  } kKeys[] = {
      {"Tab and a digit",
       {{Qt::Key_Tab}, {Qt::Key_6}},
       [](const QString &bad, bool room) { return room ? bad + '6' : bad; }},
      {"Tab and Backspace",
       {{Qt::Key_Tab}, {Qt::Key_Backspace}},
       [](const QString &bad, bool) { return bad.chopped(1); }},
      {"Tab, Home and a digit",
       {{Qt::Key_Tab}, {Qt::Key_Home}, {Qt::Key_1}},
       [](const QString &bad, bool room) { return room ? '1' + bad : bad; }},
  };
  for (const HeldWindow &c : kWindows) {
    for (const auto &[what, keys, heldText] : kKeys) {
      SCOPED_TRACE(std::string(c.window) + ", " + what);
      const auto typed = [&](void (*type)(QWidget &, const std::vector<Key> &)) {
        Hold(c);
        type(*w, keys);
        processEvents();
        EXPECT_EQ(Texts(*w).at(other->objectName()), before.at(other->objectName()));
        const QString focus = focused() ? focused()->objectName() : QString();
        const std::string shown = messages().mid(beforeMessages.size()).join('|').toStdString();
        return After{Texts(*w), focus, held->backColor(), platform::BeepCount(), shown};
      };
      const After atOnce = typed(typeAtOnce);
      const After oneByOne = typed(typeOneByOne);
      EXPECT_EQ(atOnce.texts, oneByOne.texts);
      EXPECT_EQ(atOnce.focus, oneByOne.focus);
      EXPECT_EQ(oneByOne.focus, QString::fromLatin1(c.held));
      EXPECT_EQ(oneByOne.texts.at(held->objectName()),
                heldText(QString::fromLatin1(c.bad), c.room));
      EXPECT_EQ(atOnce.heldColour, oneByOne.heldColour);
      EXPECT_EQ(atOnce.beeps, oneByOne.beeps);
      EXPECT_EQ(atOnce.messages, oneByOne.messages);
    }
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
// beep once. Each row names the control of each kind it clicks, or that its window shows none.
TEST_F(HeldBox, OnlyARefusedClickBeeps) {
  enum class Kind { Option, Check, List, Command, Box };
  for (const HeldWindow &c : kWindows) {
    for (const Kind kind : {Kind::Option, Kind::Check, Kind::List, Kind::Command, Kind::Box}) {
      SCOPED_TRACE(std::string(c.window) + " kind " + std::to_string(static_cast<int>(kind)));
      Hold(c);
      bool refused = false;
      QWidget *clicked = nullptr;
      std::function<bool()> acted;
      switch (kind) {
        case Kind::Option: {
          auto *o =
              Named<QRadioButton>(*w, c.option, [](QRadioButton *x) { return !x->isChecked(); });
          if (!o) continue;
          QTest::mouseClick(o, Qt::LeftButton);
          clicked = o;
          refused = c.optionsRefused;
          acted = [o] { return o->isChecked(); };
          break;
        }
        case Kind::Check: {
          auto *t = Named<QCheckBox>(*w, c.check, [](QCheckBox *) { return true; });
          if (!t) continue;
          const bool was = t->isChecked();
          QTest::mouseClick(t, Qt::LeftButton);
          clicked = t;
          acted = [t, was] { return t->isChecked() != was; };
          break;
        }
        case Kind::List: {
          auto *l = Named<QComboBox>(*w, c.list, [](QComboBox *x) { return x->count() > 1; });
          if (!l) continue;
          const int was = l->currentIndex();
          l->setFocus(Qt::MouseFocusReason);
          l->setCurrentIndex((was + 1) % l->count());
          clicked = l;
          acted = [l, was] { return l->currentIndex() != was; };
          break;
        }
        case Kind::Command: {
          auto *b = Named<QPushButton>(*w, c.command, [](QPushButton *x) {
            return !qobject_cast<platform::HoldButton *>(x);
          });
          if (!b) continue;
          QTest::mouseClick(b, Qt::LeftButton);
          clicked = b;
          refused = true;
          break;
        }
        case Kind::Box:
          QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(3, other->height() / 2));
          clicked = other;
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
      // The window's focus is back in the box wherever it still holds, active or not (a click
      // the window obeys may have opened another window); a click the window obeys that mended
      // or hid the box leaves it on the control clicked.
      const bool holds = held->isVisible() && held->isEnabled() && held->keepsFocus();
      EXPECT_EQ(w->focusWidget(), holds ? held : clicked);
      if (w->isActiveWindow()) {
        EXPECT_EQ(focused(), w->focusWidget());
      }
      if (refused) ExpectNothingChanged();
    }
  }
}

// A real "Out of Range" closed by Enter over the sailings (L1 minutes 75): the window is active
// again with the focus in the held box, where nothing else made it so (offscreen, as with no
// window manager). Tab, Shift+Tab and a character then stay in the held box with the beep, and
// the N/S list keeps N; Tab and a character at once as one after the other. The same keys reaching
// the window while another one is active (with no window manager, the keys go where the pointer is)
// are held the same way.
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
      {"Tab and a character at once", {tab, s}, true, false, 2},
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
      pressInFocus(*w, k);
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
// the focus comes back to the held box with it.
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
    pressInFocus(*w, Key{Qt::Key_1});
    pressInFocus(*w, Key{Qt::Key_2});
    processEvents();
    EXPECT_EQ(platform::BeepCount(), 2);
    QTest::mouseRelease(control, Qt::LeftButton);
    processEvents();
    EXPECT_NE(control->isChecked(), was);
    // Back at the release, not at a later look at the buttons.
    EXPECT_EQ(focused(), held) << whereFocusIs();
    EXPECT_EQ(platform::BeepCount(), 2);
    EXPECT_EQ(held->text(), QString::fromLatin1(row->bad));
    EXPECT_EQ(other->text(), before[other->objectName()]);
  }
}

namespace {

// One step of a click held on a control while keys are typed, as the window system delivers it:
// a key, saying as under X whether a mouse button was held when it was typed; the press or the
// release of the left button on the control; or both together, as the server sends a click that
// a window manager held back and has handed on.
struct Delivered {
  enum { KeyTyped, Press, Release, Click } kind;
  Qt::Key key = Qt::Key_unknown;
  bool underButton = false;
  quint64 time = 0;  // when it was typed, pressed or let go (a click's release 4 ms later), in ms
};

// Presses or lets go the left button on the control at `time`, as the window system sends it.
void Mouse(QWidget &control, bool press, quint64 time) {
  const QPoint at = control.rect().center();
  QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                    control.mapToGlobal(at), Qt::LeftButton,
                    press ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(time);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(&control, &event);
}

// The step taken: a key to the control that has the window's focus, the mouse to `control`.
void Deliver(QWidget &w, QWidget &control, const Delivered &d, quint64 start) {
  switch (d.kind) {
    case Delivered::Press: Mouse(control, true, start + d.time); return;
    case Delivered::Release: Mouse(control, false, start + d.time); return;
    case Delivered::Click:
      Mouse(control, true, start + d.time);
      Mouse(control, false, start + d.time + 4);
      return;
    case Delivered::KeyTyped: break;
  }
  constexpr quint32 kScanCode = 30;          // any key of the keyboard: a key made by code has none
  constexpr quint32 kButton1Mask = 1u << 8;  // the left button held, in the key's X state
  const QString text = d.key >= Qt::Key_0 && d.key <= Qt::Key_9 ? QString(QChar(d.key)) : QString();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, d.key, Qt::NoModifier, kScanCode, 0, d.underButton ? kButton1Mask : 0,
                    text);
    event.setTimestamp(start + d.time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
    qApp->notify(to, &event);
  }
}

}  // namespace

// L1 minutes 75 held; the mouse pressed and held on Calculate, 3, Backspace and 4 typed, the
// button let go, and 9 typed. A window manager takes the click with a grab of its own and hands
// it on afterwards, while the keys typed under it go straight to the window: the press (and the
// release with it) may reach the program after keys typed under the button, with the focus still
// in the held box. Each key is handled in the state of the mouse at its typing: the three under
// the button refused with the beep, the 9 landing in the held box, "759", however the events
// arrive, at once or one by one.
TEST_F(HeldBox, KeysTypedUnderAClickHeldOnACommandAreRefusedHoweverTheClickArrives) {
  const auto key = [](Qt::Key k, bool underButton, quint64 time) {
    return Delivered{Delivered::KeyTyped, k, underButton, time};
  };
  const Delivered press{Delivered::Press, Qt::Key_unknown, false, 0};
  const Delivered release{Delivered::Release, Qt::Key_unknown, false, 4};
  const Delivered three = key(Qt::Key_3, true, 1), back = key(Qt::Key_Backspace, true, 2),
                  four = key(Qt::Key_4, true, 3), nine = key(Qt::Key_9, false, 5);
  // While the window manager holds the pointer, the release waits with the press, and the server
  // stamps the keys typed meanwhile with the button still held; the two come together.
  const Delivered nineHeldBack = key(Qt::Key_9, true, 5);
  const Delivered click{Delivered::Click, Qt::Key_unknown, false, 0};
  const struct {
    const char *what;
    std::vector<Delivered> events;
  } kOrders[] = {
      {"in the order typed", {press, three, back, four, release, nine}},
      {"the press after the first key", {three, press, back, four, release, nine}},
      {"the press and the release after every key", {three, back, four, nineHeldBack, click}},
  };
  quint64 start = 1'000'000;
  for (const auto &order : kOrders) {
    for (const bool atOnce : {true, false}) {
      SCOPED_TRACE(std::string(order.what) + (atOnce ? ", at once" : ", one by one"));
      restartRun();
      w = &platform::ShowForm(QStringLiteral("Form12"));
      showForTest(*w);
      ASSERT_TRUE(typeInto(*w, "txtL1Min", "75"));
      held = box(*w, "txtL1Min");
      pressKey(*w, "txtL1Min", Qt::Key_Tab);
      ASSERT_EQ(focused(), held);
      platform::ResetBeepCount();
      const qsizetype messagesBefore = messages().size();
      auto *calculate = find<QAbstractButton>(*w, "cmdCalculate");
      ASSERT_TRUE(calculate);
      start += 1000;
      const auto take = [&](const Delivered &d) { Deliver(*w, *calculate, d, start); };
      if (atOnce)
        stepsAtOnce(order.events, take);
      else
        stepsOneByOne(order.events, take);
      EXPECT_EQ(focused(), held) << whereFocusIs();
      EXPECT_EQ(held->text(), "759");
      EXPECT_EQ(held->backColor(), platform::ErrorBackColor());
      EXPECT_EQ(messages().mid(messagesBefore), QStringList{"Out of Range"});
      // One beep for each key under the button, one for Calculate refused.
      EXPECT_EQ(platform::BeepCount(), 4);
    }
  }
}

namespace {

// A key as the window system hands it on: to a window (the window that had the keyboard when it
// was typed), saying under X whether a mouse button was held.
void KeyToWindow(QWindow &window, Qt::Key key, bool underButton, quint64 time) {
  constexpr quint32 kScanCode = 30;
  constexpr quint32 kButton1Mask = 1u << 8;
  const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, kScanCode, 0, underButton ? kButton1Mask : 0, text);
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&window, &event);
  }
}

// The left button pressed or let go on `control`, handed on to its window as the system does.
void MouseToWindow(QWidget &control, bool press, quint64 time) {
  QWindow *window = control.window()->windowHandle();
  const QPoint global = control.mapToGlobal(control.rect().center());
  const QPointF at = window->mapFromGlobal(global);
  QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at, global,
                    Qt::LeftButton, press ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                    Qt::NoModifier);
  event.setTimestamp(time);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(window, &event);
}

}  // namespace

// The program busy as the student answers "Out of Range" (L1 minutes 75) with Enter, holds the
// mouse on Calculate, types 3, Backspace and 4, lets go and types 9: the window system has sent
// the keys to the box's window, which still had the keyboard, and the click to the sailings, and
// the toolkit hands them on in one batch, the box closing at the Enter. The keys wait for the
// window's return and are handled there in order with the click: the three under the button
// refused with the beep, Calculate refused, the 9 landing in the held box ("759", out of range
// again).
TEST_F(HeldBox, KeysTypedAsAMessageBoxClosesReachItsWindow) {
  restartRun();
  w = &platform::ShowForm(QStringLiteral("Form12"));
  showForTest(*w);
  held = box(*w, "txtL1Min");
  auto *calculate = find<QAbstractButton>(*w, "cmdCalculate");
  ASSERT_TRUE(held && calculate);
  platform::StopScriptingMessages();
  QStringList shown;
  {
    const quint64 t = 5'000'000;
    BoxesAnswered boxes([&](QMessageBox &box) {
      shown << box.text();
      if (shown.size() > 1) {
        // The 9's "Out of Range", answered by Enter once it has the keyboard.
        EXPECT_TRUE(QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 5000));
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
        return;
      }
      QWindow &boxWindow = *box.windowHandle();
      platform::ResetBeepCount();
      KeyToWindow(boxWindow, Qt::Key_Return, false, t);
      MouseToWindow(*calculate, true, t + 100);
      KeyToWindow(boxWindow, Qt::Key_3, true, t + 110);
      KeyToWindow(boxWindow, Qt::Key_Backspace, true, t + 120);
      KeyToWindow(boxWindow, Qt::Key_4, true, t + 130);
      MouseToWindow(*calculate, false, t + 140);
      KeyToWindow(boxWindow, Qt::Key_9, false, t + 150);
    });
    ASSERT_TRUE(typeInto(*w, "txtL1Min", "75"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown.size() == 2 && !QApplication::activeModalWidget(); }, 5000))
        << shown.join('|').toStdString();
    EXPECT_EQ(boxes.unexpected(), 0);
  }
  platform::ScriptMessages();
  processEvents();
  EXPECT_EQ(held->text(), "759");
  EXPECT_EQ(shown, (QStringList{"Out of Range", "Out of Range"}));
  EXPECT_EQ(focused(), held) << whereFocusIs();
  // One beep for each key under the button, one for Calculate refused.
  EXPECT_EQ(platform::BeepCount(), 4);
}
