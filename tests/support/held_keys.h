// Keys as a keyboard sends them, held down or tapped, with the time stamps the window system puts
// on them: a script of key events and the test's own steps, played one at a time, also while a
// message box that one of them brought up is up (its own event loop plays the rest).
//
//   wtest::KeyScript keys;
//   keys.hold(Qt::Key_Return, {}, 3000, wtest::Repeats::Unmarked)   // Enter held 3 s
//       .then([&] { EXPECT_EQ(wtest::BoxShown(), "Printed to ..."); })
//       .tap(Qt::Key_Return)                                        // a new press answers it
//       .then([&] { EXPECT_EQ(wtest::BoxShown(), QString()); });
//   ASSERT_TRUE(keys.play());
//
// Each key event goes where the keyboard's go: to the window that has the keyboard when it is
// sent (a message box once it is up), its shortcut override first, as the toolkit sends them.
#pragma once

#include "platform/input/access_keys.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wtest {

// How the keyboard's auto-repeats of a held key arrive.
enum class Repeats {
  Presses,  // presses alone, marked as repeats (most systems)
  Pairs,    // a release and a press each, both marked as repeats (X, the press already queued)
  Unmarked  // a release and a press each of one time stamp, neither marked (X, when the toolkit
            // has not yet seen the press behind the release)
};

inline const char *NameOf(Repeats how) {
  switch (how) {
    case Repeats::Presses: return "marked presses";
    case Repeats::Pairs: return "marked release-press pairs";
    case Repeats::Unmarked: return "unmarked release-press pairs";
  }
  return "?";
}

// The text of the message box or question up now; empty when none is.
inline QString BoxShown() {
  auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
  return box && box->isVisible() ? box->text() : QString();
}

// The window that has the keyboard: a message box that is up (once the system has activated it,
// as it does at once on a desktop), else the focus window; none for a moment while the focus
// passes from a closed box back to its window.
inline QWindow *KeyboardWindow() {
  QWidget *modal = QApplication::activeModalWidget();
  return modal && modal->windowHandle() ? modal->windowHandle() : QGuiApplication::focusWindow();
}

// A key event as the window system sends it, stamped `time` (milliseconds): to the window that
// has the keyboard, a press as a shortcut override to its focus first.
inline void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, quint64 time,
                    bool marked) {
  QWindow *window = KeyboardWindow();
  if (!window) {
    ADD_FAILURE() << "no window has the keyboard";
    return;
  }
  const QString text =
      key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(mods & Qt::AltModifier)
          ? QString(QChar(key)).toLower()
          : QString();
  QObject *focus = window->focusObject() ? window->focusObject() : window;
  if (type == QEvent::KeyPress &&
      qt_sendShortcutOverrideEvent(focus, time, key, mods, text, marked))
    return;
  QKeyEvent e(type, key, mods, text, marked);
  e.setTimestamp(time);
  QApplication::sendEvent(window, &e);
}

class KeyScript {
 public:
  // The keyboard's clock, in milliseconds: the time stamp of the next key event. A script starts
  // a minute after the last one played in the run ended.
  quint64 now = LastTime() + 60000;

  KeyScript &press(Qt::Key key, Qt::KeyboardModifiers mods = {}, bool marked = false) {
    return send(QEvent::KeyPress, key, mods, marked);
  }
  KeyScript &release(Qt::Key key, Qt::KeyboardModifiers mods = {}, bool marked = false) {
    return send(QEvent::KeyRelease, key, mods, marked);
  }
  // The keyboard's clock moves on `ms` milliseconds.
  KeyScript &after(quint64 ms) {
    return then([this, ms] { now += ms; });
  }
  // A press and its release 80 ms later, a second after the last key.
  KeyScript &tap(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    return after(1000).press(key, mods).after(80).release(key, mods);
  }
  // The key held down `ms` milliseconds, a second after the last key: its press, the keyboard's
  // auto-repeats from its repeat delay on, every 40 ms, arriving as `how` says, and its release.
  KeyScript &hold(Qt::Key key, Qt::KeyboardModifiers mods, quint64 ms, Repeats how) {
    after(1000).press(key, mods);
    quint64 held = 0;
    for (quint64 at = quint64(platform::KeyboardRepeatDelay()); at < ms; at += 40) {
      after(at - held);
      held = at;
      if (how != Repeats::Presses) release(key, mods, how == Repeats::Pairs);
      press(key, mods, how != Repeats::Unmarked);
    }
    return after(ms - held).release(key, mods);
  }
  // A step of the test's own (a check, a click), in its turn.
  KeyScript &then(std::function<void()> step) {
    steps_.push_back({std::move(step), {}, nullptr});
    return *this;
  }
  // Waits, in the program's own time, until `ready` is true (a kept release has acted, a box
  // has come up); five seconds in vain fail the test, naming `what`.
  KeyScript &waitFor(std::function<bool()> ready, const char *what) {
    steps_.push_back({{}, std::move(ready), what});
    return *this;
  }

  // Plays the steps, each a moment after the last, once its queued work is done. False when a
  // step did not finish within 20 s of the one before (a box left up is then closed).
  bool play() {
    QEventLoop loop;
    stepClock_.start();
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      // Quits once the step that brought up a box still up has returned.
      if (done_) loop.quit();
      if (stepClock_.elapsed() < 20000) return;
      if (!stopped_)
        ADD_FAILURE() << "the keys did not finish: step " << next_ << " of " << steps_.size()
                      << (BoxShown().isEmpty() ? "" : ", a box left up: ")
                      << BoxShown().toStdString();
      stopped_ = true;
      if (QWidget *box = QApplication::activeModalWidget()) box->close();
    });
    guard.start(50);
    QTimer::singleShot(kStepMs, &context_, [this] { step(); });
    loop.exec();
    LastTime() = std::max(LastTime(), now);
    return done_ && !stopped_;
  }

 private:
  static constexpr int kStepMs = 2;  // between two steps, in the program's own time

  struct Step {
    std::function<void()> run;
    std::function<bool()> ready;  // a wait's condition
    const char *what;
  };

  KeyScript &send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, bool marked) {
    // The system holds a key until a window has the keyboard again, as after a box has closed.
    waitFor([] { return KeyboardWindow() != nullptr; }, "a window to take the key");
    return then([this, type, key, mods, marked] { SendKey(type, key, mods, now, marked); });
  }

  // Runs the next step, the one after it set to follow first: a step that brings up a message
  // box returns only once the box is answered, and the box's own event loop plays the rest.
  void step() {
    if (stopped_) return;
    if (next_ == steps_.size()) {
      done_ = true;
      return;
    }
    stepClock_.start();
    Step &s = steps_[next_];
    if (s.ready && s.ready()) {
      ++next_;  // met already: the next step follows at once
      return step();
    }
    if (s.ready) return wait(QDeadlineTimer(5000));
    ++next_;
    QTimer::singleShot(kStepMs, &context_, [this] { step(); });
    s.run();
  }

  void wait(QDeadlineTimer deadline) {
    if (stopped_) return;
    const Step &s = steps_[next_];
    const bool ready = s.ready();
    if (ready || deadline.hasExpired()) {
      if (!ready) ADD_FAILURE() << "waited in vain for " << s.what;
      ++next_;
      QTimer::singleShot(kStepMs, &context_, [this] { step(); });
      return;
    }
    QTimer::singleShot(5, &context_, [this, deadline] { wait(deadline); });
  }

  static quint64 &LastTime() {
    static quint64 last = 100000;
    return last;
  }

  QObject context_;          // the steps' timers go with the script
  QElapsedTimer stepClock_;  // since the last step began
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool done_ = false;
  bool stopped_ = false;
};

}  // namespace wtest
