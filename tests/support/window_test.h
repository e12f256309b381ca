// Helpers for window tests: act as the student does and read what the student would read.
//
//   using namespace wtest;
//   auto &w = showWindow<Form1>();       // opened through the registry, shown and active
//   showForTest(w);                      // (a window built in the test: shown and active)
//   recordMessages();                    // message boxes are recorded and answered, not shown
//   typeInto(w, "txtHsDeg", "146");      // Tab to the box (its text selected), type the keys
//   EXPECT_EQ(lastMessage(), "Out of Range");
//   click(w, "cmdReduce");               // a mouse click: the button takes the focus first
//   EXPECT_TRUE(surfaceLines(w).empty());
//   EXPECT_TRUE(LineWith(w, "Zn ").contains("Zn 118°"));   // the first printed line with "Zn "
//
// Controls are found by their object names (the names of the window's controls). A control
// that is missing fails the test at once.
#pragma once

#include "platform/input/fields.h"
#include "platform/page/surface.h"
#include "platform/system/messages.h"
#include "platform/window/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wtest {

// Lets queued work run (SelectAllText, the validation's return of the focus, repaints).
inline void processEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Shows the window and makes it the active one, as the student's window is.
inline void showForTest(QWidget &w) {
  w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << "the window did not become active";
  processEvents();
}

// Opens a registered window through the registry, shows it and makes it active.
template <class F>
F &showWindow() {
  F &f = platform::Show<F>();
  showForTest(f);
  return f;
}

// The control `name` of the window, of type T.
template <class T = QWidget>
T *find(const QWidget &w, const char *name) {
  T *c = w.findChild<T *>(QString::fromLatin1(name));
  if (!c) ADD_FAILURE() << "no control named " << name;
  return c;
}

inline platform::InputBox *box(const QWidget &w, const char *name) {
  return find<platform::InputBox>(w, name);
}

// The focus widget of the application.
inline QWidget *focused() { return QApplication::focusWidget(); }

// Moves the focus to the control as the Tab key would (the control that had it is validated
// first). Returns true when the focus arrived there.
inline bool moveFocus(const QWidget &w, const char *name) {
  QWidget *c = find<QWidget>(w, name);
  if (!c) return false;
  c->setFocus(Qt::TabFocusReason);
  processEvents();
  return focused() == c;
}

// The tab chain from the control `start`: the names of the controls that Tab (Shift+Tab, as the
// keyboard sends it, when `backward`) reaches one after the other, until the focus comes back to
// `start`. A chain that does not come back within `limit` stops fails the test.
inline QStringList tabChain(const QWidget &w, const char *start, bool backward = false,
                            int limit = 150) {
  QStringList names;
  QWidget *first = find<QWidget>(w, start);
  if (!first || !moveFocus(w, start)) {
    ADD_FAILURE() << "the focus did not reach " << start;
    return names;
  }
  for (int i = 0; i < limit; ++i) {
    if (backward)
      QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(focused(), Qt::Key_Tab);
    processEvents();
    if (focused() == first) return names;
    names << (focused() ? focused()->objectName() : QStringLiteral("(none)"));
  }
  ADD_FAILURE() << "Tab did not come back to " << start;
  return names;
}

// Types `keys` into the box without moving the focus first (the keys go where the caret is).
inline void typeKeys(const QWidget &w, const char *name, const QString &keys) {
  QWidget *c = find<QWidget>(w, name);
  if (!c) return;
  QTest::keyClicks(c, keys);
  processEvents();
}

// Tabs to the box (its whole text is then selected, so typing replaces it; a box that already
// has the focus gets its text selected likewise) and types `keys`.
// Returns false, typing nothing, when the focus could not leave the box that holds it.
inline bool typeInto(const QWidget &w, const char *name, const QString &keys) {
  QWidget *c = find<QWidget>(w, name);
  if (!c) return false;
  if (focused() == c) {
    // Already there: as if the student tabbed out and back, the whole text is selected.
    if (auto *e = qobject_cast<QLineEdit *>(c)) e->selectAll();
  } else if (!moveFocus(w, name)) {
    return false;
  }
  typeKeys(w, name, keys);
  return true;
}

// A key as the keyboard sends it.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys that type `text`: digits, letters, ".", "-", "+", and "\t" for Tab.
inline std::vector<Key> KeysOf(const char *text) {
  std::vector<Key> keys;
  for (const char *c = text; *c; ++c) {
    const char ch = *c;
    if (ch >= '0' && ch <= '9')
      keys.push_back({Qt::Key(Qt::Key_0 + (ch - '0'))});
    else if (ch >= 'a' && ch <= 'z')
      keys.push_back({Qt::Key(Qt::Key_A + (ch - 'a'))});
    else if (ch == '.')
      keys.push_back({Qt::Key_Period});
    else if (ch == '-')
      keys.push_back({Qt::Key_Minus});
    else if (ch == '+')
      keys.push_back({Qt::Key_Plus});
    else if (ch == '\t')
      keys.push_back({Qt::Key_Tab});
    else
      ADD_FAILURE() << "no key for '" << ch << "'";
  }
  return keys;
}

// Sends the key where the keyboard sends it: to the control that has the window's focus now.
inline void pressInFocus(QWidget &w, const Key &k) {
  QWidget *to = w.focusWidget() ? w.focusWidget() : &w;
  QTest::keyClick(to, k.key, k.modifiers);
}

// The student's steps (keys, clicks) taken faster than the program handles its queued work: `take`
// performs each one, nothing queued (a selection, the focus's return) running between.
template <class Step, class Take>
void stepsAtOnce(const std::vector<Step> &steps, Take take) {
  for (const Step &s : steps) take(s);
  processEvents();
}

// The same steps taken a moment apart: the queued work handled after each.
template <class Step, class Take>
void stepsOneByOne(const std::vector<Step> &steps, Take take) {
  for (const Step &s : steps) {
    take(s);
    processEvents();
  }
}

// Keys typed at once: each one reaches the control that has the focus when it arrives.
inline void typeAtOnce(QWidget &w, const std::vector<Key> &keys) {
  stepsAtOnce(keys, [&w](const Key &k) { pressInFocus(w, k); });
}

// The same keys typed a moment apart.
inline void typeOneByOne(QWidget &w, const std::vector<Key> &keys) {
  stepsOneByOne(keys, [&w](const Key &k) { pressInFocus(w, k); });
}

// Presses one key in the control (Backspace, Delete, Enter, an arrow...).
inline void pressKey(const QWidget &w, const char *name, Qt::Key key,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *c = find<QWidget>(w, name);
  if (!c) return;
  QTest::keyClick(c, key, modifiers);
  processEvents();
}

// Clicks a button, option or check box with the mouse: it takes the focus first, so a box
// that may not be left gets its focus back and a command button refuses to act.
inline void click(const QWidget &w, const char *name) {
  auto *b = find<QAbstractButton>(w, name);
  if (!b) return;
  QTest::mouseClick(b, Qt::LeftButton);
  processEvents();
}

// Closes the window as the window manager does (its title bar's close button): the close reaches
// the window's system window, which hands it to the widget. (QWidget::close and QWindow::close
// take another way in, which the toolkit guards against a second close while the first is under
// way; the window manager's does not.)
inline void closeAsTheWindowManager(QWidget &w) {
  if (!w.windowHandle()) {
    ADD_FAILURE() << "the window has no system window";
    return;
  }
  QCloseEvent e;
  QCoreApplication::sendEvent(w.windowHandle(), &e);
}

// Where the focus is, for a wait that failed: the control that has it and its window, or none.
inline std::string whereFocusIs() {
  const QWidget *f = QApplication::focusWidget();
  const QWidget *active = QApplication::activeWindow();
  if (!f)
    return "no control has the focus (active window: " +
           (active ? "\"" + active->windowTitle().toStdString() + "\"" : std::string("none")) + ")";
  return "the focus is on " + f->objectName().toStdString() + " (" + f->metaObject()->className() +
         ") of \"" + f->window()->windowTitle().toStdString() + "\"";
}

// While it lives, the first popup menu that comes up is handed to `act` once the menu is fully
// shown: when its window has taken the focus, the last step of its showing on the tests' platform
// (which activates a popup's window by a queued event: a menu closed before that event is handled
// leaves no window active). Never after a fixed delay. A menu still up five seconds after it
// comes up unhandled is closed, and the watch says so.
class WhenMenuShown {
 public:
  explicit WhenMenuShown(std::function<void(QMenu &)> act) : act_(std::move(act)) {
    shown_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                              [this](QWindow *now) { look(now); });
    bound_.setSingleShot(true);
    QObject::connect(&bound_, &QTimer::timeout, [this] {
      if (QWidget *menu = QApplication::activePopupWidget()) {
        timedOut_ = true;
        menu->close();
      }
    });
    bound_.start(5000);
  }
  ~WhenMenuShown() { QObject::disconnect(shown_); }
  WhenMenuShown(const WhenMenuShown &) = delete;
  WhenMenuShown &operator=(const WhenMenuShown &) = delete;

  // Whether the menu came up and was handed to `act`.
  bool handled() const { return handled_; }
  // Whether a menu came up and stayed unhandled until the bound closed it.
  bool timedOut() const { return timedOut_; }

 private:
  void look(QWindow *now) {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (handled_ || !menu || !now || menu->windowHandle() != now) return;
    handled_ = true;
    // Once the activation has been handled; a watch gone by then (or a menu closed) acts no more.
    QTimer::singleShot(0, &context_, [this, shown = QPointer<QMenu>(menu)] {
      if (shown) act_(*shown);
    });
  }

  std::function<void(QMenu &)> act_;
  QObject context_;  // the queued call goes with the watch
  QMetaObject::Connection shown_;
  QTimer bound_;
  bool handled_ = false, timedOut_ = false;
};

// Opens the box's context menu (without moving the focus, as a menu opened from the keyboard
// does) and chooses its item named `item` ("edit-undo", "edit-paste", "edit-delete", ...).
// Returns false when the menu showed no such item enabled.
inline bool chooseFromContextMenu(QWidget &box, const char *item) {
  bool chosen = false;
  {
    const WhenMenuShown menu([&chosen, item](QMenu &m) {
      for (QAction *a : m.actions())
        if (a->objectName() == QLatin1String(item) && a->isEnabled()) {
          chosen = true;
          a->trigger();
        }
      m.close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &event);
    EXPECT_TRUE(menu.handled()) << "no context menu came up; " << whereFocusIs();
    EXPECT_FALSE(menu.timedOut()) << "the context menu was not handled";
  }
  processEvents();
  EXPECT_TRUE(box.window()->isActiveWindow())
      << "the window is not active after its menu; " << whereFocusIs();
  return chosen;
}

// Drags `text` from elsewhere and drops it on the control at `at`.
inline void dropText(QWidget &target, const QString &text, QPoint at = QPoint(2, 2)) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  processEvents();
}

// Writes a text into a box by code (its change handler runs when the text changes).
inline void setText(const QWidget &w, const char *name, const QString &text) {
  if (auto *e = find<QLineEdit>(w, name)) e->setText(text);
  processEvents();
}

// Chooses a list item by its text, as the student picks it.
inline void choose(const QWidget &w, const char *name, const QString &item) {
  auto *list = find<QComboBox>(w, name);
  if (!list) return;
  const int i = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) {
    ADD_FAILURE() << "list " << name << " has no item \"" << item.toStdString() << "\"";
    return;
  }
  list->setCurrentIndex(i);
  processEvents();
}

// The window's surface (the first one, or the one named `name`).
inline platform::Surface &surfaceOf(const QWidget &w, const char *name = nullptr) {
  platform::Surface *s = name ? w.findChild<platform::Surface *>(QString::fromLatin1(name))
                              : w.findChild<platform::Surface *>();
  if (!s) {
    ADD_FAILURE() << "the window has no surface";
    static platform::Surface none(nullptr);
    return none;
  }
  return *s;
}

// The printed lines of the window's surface, each text at its column.
inline QStringList surfaceLines(const QWidget &w) { return surfaceOf(w).lines(); }

// The first of the lines that contains `what` (empty: none does).
inline QString LineWith(const QStringList &lines, const QString &what) {
  for (const QString &l : lines)
    if (l.contains(what)) return l;
  return {};
}
// The first printed line of the window that contains `what` (empty: none does).
inline QString LineWith(const QWidget &w, const QString &what) {
  return LineWith(surfaceLines(w), what);
}

// Message boxes: from now on recorded and answered (Ok, Yes by default; or by `answer`).
inline void recordMessages(platform::MsgResponder answer = {}) {
  platform::ScriptMessages(std::move(answer));
}
inline QStringList messages() { return platform::RecordedMessageTexts(); }

// A message and what the window showed while it was on the screen.
struct MessageAndPage {
  QString message;
  QStringList page;
};
inline QList<MessageAndPage> &messagesWithPages() {
  static QList<MessageAndPage> seen;
  return seen;
}
// Message boxes recorded and answered as by recordMessages(), each also with `page()` read at
// the moment it is shown: the page the student reads beside the message.
inline void recordPagesAtMessages(std::function<QStringList()> page) {
  messagesWithPages().clear();
  recordMessages([page = std::move(page)](const platform::MsgRecord &m) {
    messagesWithPages().append({m.text, page()});
    return m.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes
                                                    : platform::MsgAnswer::Ok;
  });
}
// A command that asks for an input it lacks: its one message, with OK alone, and the focus in
// the box to fill.
inline void expectAskedFor(const QWidget &w, const char *message, const char *focusBox) {
  EXPECT_EQ(messages(), QStringList{message});
  for (const platform::MsgRecord &m : platform::RecordedMessages())
    EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(focused(), box(w, focusBox));
}
inline QString lastMessage() {
  const QStringList m = messages();
  return m.isEmpty() ? QString() : m.last();
}
inline void clearMessages() { platform::ClearRecordedMessages(); }

}  // namespace wtest
