// A key held down repeats as the keyboard repeats it, and each repeat reaches the program as a
// press of its own: a character typed again, Backspace taking one more, an arrow moving on, as
// the student expects. A key that presses a control would press it again at every repeat: an
// access key (the shortcut map sends its control a shortcut event as for a new press), Enter on
// a focused button or reaching the window's default button, Escape reaching a cancel button,
// Space on a button, an option or a tick box. A command held so would run again and again, and
// the message box or question it brought up would be answered by the next repeat. The watch
// keeps such repeats from the controls, so that each acts once for each press:
// - a repeat of Enter, Escape or Select goes nowhere (none of them types or moves anything);
// - a repeat of Space goes nowhere where it reaches a button, an option or a tick box (in a box
//   it types a space, as any character);
// - the shortcut event of a repeat goes nowhere;
// - a repeat of any key goes nowhere in a window shown since the key was pressed: a message box
//   or question that came up while the key was down waits for a new press.
// Every other repeat goes on.
//
// A press is a repeat when the toolkit marks it so. Under X an auto-repeat arrives as a release
// and a press of one time stamp, and the toolkit marks the pair only when it finds the press
// already queued behind the release: an unmarked press is a repeat as well when the last release
// of its key, with the same modifiers, carries its very time stamp and that key's last press
// that was no repeat is at least the keyboard's repeat delay older (no auto-repeat comes sooner).
// Two presses sent at once by a tool, sharing a millisecond, are two presses; an event made by
// code carries no time at all (0) and is never taken for a repeat unless marked.
//
// Space presses a button, an option or a tick box on its release, and under X the release of an
// auto-repeat can come unmarked before its press: an unmarked release of Space on a control it
// holds down, the key held at least the repeat delay, is kept back until the next event tells
// what it was. A press of Space of its very time stamp makes it a repeat, and both go nowhere;
// anything else (another key, a mouse button, or kSettleMs with nothing) makes it the student's
// own release, and it reaches the control before that event goes on.
#include "platform/input/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

namespace platform {
namespace {

// The property of a window that numbers the last press that came before it was shown.
constexpr char kShownAfterPress[] = "platformShownAfterPress";

// A key whose every press acts on a control, wherever it reaches.
bool AlwaysPresses(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
         key == Qt::Key_Select;
}

// A key that presses a button, an option or a tick box, and types elsewhere.
bool PressesButtons(int key) { return key == Qt::Key_Space; }

// The control a key event sent to `to` reaches: `to` itself, or the focus of a window.
QWidget *ControlOf(QObject *to) {
  if (auto *w = qobject_cast<QWidget *>(to)) return w;
  if (auto *window = qobject_cast<QWindow *>(to))
    return qobject_cast<QWidget *>(window->focusObject());
  return nullptr;
}

QAbstractButton *ButtonOf(QObject *to) { return qobject_cast<QAbstractButton *>(ControlOf(to)); }

class KeyRepeats : public QObject {
 public:
  explicit KeyRepeats(QObject *parent) : QObject(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { releaseKept(nullptr); });
  }

  bool eventFilter(QObject *to, QEvent *event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress: return pressed(to, static_cast<QKeyEvent *>(event));
      case QEvent::KeyRelease: return released(to, static_cast<QKeyEvent *>(event));
      case QEvent::Shortcut:
        // Sent right after the shortcut override of the press that is its key.
        return press_.valid && (press_.repeat || press_.swallowed);
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (kept_.to) releaseKept(nullptr);
        return false;
      case QEvent::Show:
        if (to->isWidgetType() && static_cast<QWidget *>(to)->isWindow())
          to->setProperty(kShownAfterPress, presses_);
        return false;
      default: return false;
    }
  }

 private:
  static constexpr int kSettleMs = 100;  // the longest a release of Space is kept back

  // What the watch knows of a key.
  struct Key {
    bool pressed = false;     // a press of it that was no repeat was seen
    quint64 pressTime = 0;    // that press's time stamp, in milliseconds
    quint64 pressNumber = 0;  // and its number among such presses of all keys
    bool released = false;    // a release of it was seen
    quint64 releaseTime = 0;  // the last release's time stamp, in milliseconds
    Qt::KeyboardModifiers releaseModifiers;
    quint64 releaseNumber = 0;  // the number of that release among the releases of all keys
  };
  // The press being handled: its shortcut override, its shortcut, and its key press event as it
  // goes from the window to the control and on to the control's parents.
  struct Press {
    bool valid = false;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    bool marked = false;     // the toolkit marked it as a repeat
    quint64 time = 0;        // its time stamp, in milliseconds
    bool repeat = false;     // it is an auto-repeat
    bool swallowed = false;  // it went to a box its key came before (releaseKept): none of it acts
    bool letGo = false;      // its key was let go while a kept release was handled
  };
  // A release of Space kept back (see the top of the file).
  struct Kept {
    QPointer<QWidget> to;  // the control it reaches
    std::unique_ptr<QKeyEvent> release;
  };

  // Whether `e` is a delivery of the press being handled: the same key, modifiers, mark and time
  // stamp, or a copy of it made by code, which carries no time (0) (while its key is still down).
  bool isPressHandled(const QKeyEvent *e) const {
    return press_.valid && press_.key == e->key() && press_.modifiers == e->modifiers() &&
           press_.marked == e->isAutoRepeat() &&
           (e->timestamp() == press_.time || (!e->timestamp() && !press_.letGo));
  }

  // Whether a press or release of the key `k` stamped `time` (milliseconds) comes at least the
  // keyboard's repeat delay after the key's last press that was no repeat: an auto-repeat never
  // comes sooner. A key whose press was never seen was pressed before the program had the
  // keyboard, and has been held long enough.
  bool heldLongEnough(const Key &k, quint64 time) const {
    return !k.pressed || time >= k.pressTime + quint64(KeyboardRepeatDelay());
  }

  // Whether the press `e` is an auto-repeat: marked so, or unmarked with the very time stamp of
  // its key's last release of the same modifiers, the key held long enough for a repeat.
  bool isRepeat(const QKeyEvent *e) const {
    if (e->isAutoRepeat()) return true;
    const Key k = keys_.value(e->key());
    return e->timestamp() != 0 && k.released && k.releaseTime == e->timestamp() &&
           k.releaseModifiers == e->modifiers() && heldLongEnough(k, e->timestamp());
  }

  // Whether the repeat of `key` that reaches `to` is kept from it.
  bool keepsRepeatFrom(QObject *to, int key) const {
    if (AlwaysPresses(key)) return true;
    if (PressesButtons(key) && ButtonOf(to)) return true;
    const QWidget *control = ControlOf(to);
    const QVariant shown = control ? control->window()->property(kShownAfterPress) : QVariant();
    return shown.isValid() && shown.toULongLong() >= keys_.value(key).pressNumber;
  }

  // A press's shortcut override or key press event on its way to `to`; true: it goes no further.
  bool pressed(QObject *to, const QKeyEvent *e) {
    if (!isPressHandled(e)) {
      const bool itsRepeat = kept_.to && !e->isAutoRepeat() && e->key() == kept_.release->key() &&
                             e->modifiers() == kept_.release->modifiers() &&
                             e->timestamp() == kept_.release->timestamp();
      if (itsRepeat) dropKept();
      // Known before a kept release is sent: its control's command may run an event loop (a
      // message box) that sees this press again, handed to the box, and the key's release.
      press_ = {};
      press_.valid = true;
      press_.key = e->key();
      press_.modifiers = e->modifiers();
      press_.marked = e->isAutoRepeat();
      press_.time = e->timestamp();
      press_.repeat = isRepeat(e);
      if (!press_.repeat) {
        Key &k = keys_[e->key()];
        k.pressed = true;
        k.pressTime = e->timestamp();
        k.pressNumber = ++presses_;
      }
      if (kept_.to) {
        const Press press = press_;
        const quint64 releasesBefore = keys_.value(e->key()).releaseNumber;
        const bool swallowed = releaseKept(e);
        press_ = press;
        press_.swallowed = swallowed;
        // Let go meanwhile: only the rest of this very press (its key press event after its
        // shortcut override) is still handled here, never a later key made by code.
        press_.letGo = keys_.value(e->key()).releaseNumber != releasesBefore;
      }
    }
    if (press_.swallowed) return true;
    if (e->type() == QEvent::ShortcutOverride) return false;
    return press_.repeat && keepsRepeatFrom(to, e->key());
  }

  // A release on its way to `to`; true: it goes no further (for now, when it is kept back).
  bool released(QObject *to, const QKeyEvent *e) {
    if (e == replayed_) return false;
    if (kept_.to && e->key() != kept_.release->key()) releaseKept(nullptr);
    Key &k = keys_[e->key()];
    k.released = true;
    k.releaseTime = e->timestamp();
    k.releaseModifiers = e->modifiers();
    k.releaseNumber = ++releases_;
    if (press_.valid && press_.key == e->key()) press_ = {};
    if (!PressesButtons(e->key())) return false;
    QAbstractButton *button = ButtonOf(to);
    if (!button) return false;
    // Half of a repeat, as the toolkit marks it.
    if (e->isAutoRepeat()) return true;
    if (e->timestamp() == 0 || !button->isDown() || !heldLongEnough(k, e->timestamp()))
      return false;
    dropKept();
    kept_ = {button, CopyKey(*e, QEvent::KeyRelease, KeyStamp::Kept)};
    settle_.start();
    return true;
  }

  void dropKept() {
    settle_.stop();
    kept_ = {};
  }

  // The kept release reaches its control, the student's own. `next` is the key press that showed
  // it (none for a mouse button or the time run out), which then goes on; should the control's
  // command bring up a message box or question, the key goes to it, as it would have had the
  // release acted at once, and true is returned: the key goes nowhere else.
  bool releaseKept(const QKeyEvent *next) {
    settle_.stop();
    const Kept kept = std::exchange(kept_, {});
    if (!kept.to) return false;
    struct Handover {
      bool open = true;     // the release is still being handled
      bool handed = false;  // `next` went to a box the release brought up
      std::unique_ptr<QKeyEvent> key;
    };
    const auto handover = std::make_shared<Handover>();
    if (next) {
      handover->key = CopyKey(*next, QEvent::KeyPress, KeyStamp::Kept);
      // Runs in the box's own event loop, once it is up; or later, too late, and does nothing.
      QMetaObject::invokeMethod(
          this,
          [handover] {
            QWidget *box = QApplication::activeModalWidget();
            if (!handover->open || !box) return;
            handover->handed = true;
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box,
                                    handover->key.get());
          },
          Qt::QueuedConnection);
    }
    const QKeyEvent *before = std::exchange(replayed_, kept.release.get());
    QApplication::sendEvent(kept.to, kept.release.get());
    replayed_ = before;
    handover->open = false;
    return handover->handed;
  }

  QHash<int, Key> keys_;
  quint64 presses_ = 0;   // the presses that were no repeat, of all keys, so far
  quint64 releases_ = 0;  // the releases of all keys so far
  Press press_;
  Kept kept_;
  QTimer settle_;
  const QKeyEvent *replayed_ = nullptr;  // the kept release now reaching its control
};

}  // namespace

std::unique_ptr<QKeyEvent> CopyKey(const QKeyEvent &e, QEvent::Type type, KeyStamp stamp) {
  auto copy = std::make_unique<QKeyEvent>(type, e.key(), e.modifiers(), e.nativeScanCode(),
                                          e.nativeVirtualKey(), e.nativeModifiers(), e.text(),
                                          e.isAutoRepeat(), e.count(), e.device());
  copy->setTimestamp(stamp == KeyStamp::Kept ? e.timestamp() : 0);
  return copy;
}

bool RepeatKept(QObject *to, QEvent *event) {
  // Made at the first event, with the application as its parent (whose child added is an event
  // that reaches here while it is being made).
  static QPointer<KeyRepeats> watch;
  static bool making = false;
  if (!watch && !making && qApp) {
    making = true;
    watch = new KeyRepeats(qApp);
    making = false;
  }
  return watch && watch->eventFilter(to, event);
}

}  // namespace platform
