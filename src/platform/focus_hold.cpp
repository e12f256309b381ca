// The focus hold of the input boxes (see the validation handler in fields.h): a box whose value
// may not be left is its window's holder, and keeps the focus until its value may be left.
//
// The focus comes back to the held box in three ways: the box's own focus-out, taken back once
// the focus change in progress has finished and every mouse button is up (a control pressed with
// the mouse acts at the release); one application-wide watch of the focus changes and the keys,
// for a focus that reached another control without the box seeing it go; and a refused command
// or edit, which gives it back at once. While a box holds, no other box of its window takes an
// edit by any route, and a command refused for it beeps.
#include "platform/fields.h"

#include "platform/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Set while the guard takes the focus back to a box, so that the focus loss it causes in the
// control the student went to is not taken for a leaving of that control.
bool g_refocusing = false;

// Per window, the box whose validation is in force: the box that has the focus, or the one the
// focus is being taken back to. A window's entry goes with the window (a window is discarded when
// it closes).
QHash<const QWidget *, QPointer<InputBox>> &holders() {
  static QHash<const QWidget *, QPointer<InputBox>> h;
  return h;
}

QPointer<InputBox> &HolderOf(const QWidget *window) {
  auto it = holders().find(window);
  if (it == holders().end()) {
    it = holders().insert(window, nullptr);
    // The window is only a key here: it is not reached while it is being destroyed.
    QObject::connect(window, &QObject::destroyed, qApp, [window] { holders().remove(window); });
  }
  return it.value();
}

// The box of `window` that holds the focus for its value now: its holder, shown, enabled and
// with a value that still may not be left; null when there is none.
InputBox *HeldBoxOf(const QWidget *window) {
  const auto it = holders().constFind(window);
  if (it == holders().constEnd() || !it.value()) return nullptr;
  InputBox *box = it.value();
  return box->isVisible() && box->isEnabled() && box->keepsFocus() ? box : nullptr;
}

// Whether the focus taken back from `to` is a refusal, with the beep: a move to another box (Tab,
// a click in it) is one. A click or an access key on any other control gives the focus back
// silently: the control acts on it, or refuses it with the beep itself (a command button).
bool LeavingRefused(Qt::FocusReason reason, const QWidget *to) {
  if (qobject_cast<const InputBox *>(to)) return true;
  return reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason;
}

// True when the key changes a box's text: a character, Backspace, Delete (with any modifier), a
// paste, a cut, an undo or a redo.
bool EditsText(const QKeyEvent *event) {
  if (event->modifiers() & Qt::AltModifier) return false;
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) return true;
  for (const auto edit :
       {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
    if (event->matches(edit)) return true;
  const QString typed = event->text();
  return !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier);
}

bool ComesBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool IsOwnFocusChange(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         MsgBoxShowing() || g_refocusing;
}

// A key that only changes the modifiers held with the next one.
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_Super_L ||
         key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// Tab and Shift+Tab, as a window takes them to move its focus (not with Control or Alt).
bool MovesTheFocus(const QKeyEvent *event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

}  // namespace

// True, the key taken from `to`, when `event` reaching `to` belongs to the window's held box (see
// WatchFocusChanges below).
bool KeyKeptFromHeldBox(QWidget *to, const QKeyEvent *event) {
  // Only where the key arrives: a key a control ignores goes on to its parents.
  if (to != to->window()->focusWidget() || IsModifierKey(event->key())) return false;
  InputBox *held = HeldBoxOf(to->window());
  if (!held) return false;
  if (to != held) return held->takeKeyTypedAhead(to, event);
  if (to->isActiveWindow() || !MovesTheFocus(event)) return false;
  held->refuseKeyElsewhere();
  return true;
}

namespace {
// The application's watch of the keys (see WatchFocusChanges).
class KeyWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *to, QEvent *event) override {
    return event->type() == QEvent::KeyPress && to->isWidgetType() &&
           KeyKeptFromHeldBox(static_cast<QWidget *>(to), static_cast<QKeyEvent *>(event));
  }
};
}  // namespace

// The focus can also reach another control of a window without the held box seeing it go: while
// the window is inactive (a message box just closed, and no window manager made the window active
// again) a click moves the window's focus child and the activation then gives it the focus. Every
// change of the focus is therefore looked at once more: another control of a window whose box
// holds the focus gives it back, as the box's own focus-out would (a click that reached another
// box is refused with the beep, any other control takes its click).
//
// Keys are looked at the same way, before the control they reach sees them. A key typed ahead of
// the focus's return reaches the control the focus went to: it is taken back with the focus and
// handled in the held box. A key that reaches the control pressed with the mouse (which keeps the
// focus until the release) is refused with the beep, as a key that reaches another box is. And
// while the window is not active, Tab and Shift+Tab in the held box move the window's focus
// child with no focus-out: the box refuses them itself.
void WatchFocusChanges() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
    if (!now || MsgBoxShowing() || g_refocusing) return;
    const auto it = holders().constFind(now->window());
    if (it == holders().constEnd() || !it.value() || it.value() == now) return;
    it.value()->holdFocusLater(LeavingRefused(Qt::MouseFocusReason, now));
  });
  qApp->installEventFilter(new KeyWatch(qApp));
}

void InputBox::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  // The window's holder stays the box that lost the focus while its value may not be left, with
  // the focus on its way back or gone by a way the box lets pass (a message box, the window made
  // inactive): this box takes no edit, and gives the focus back to it.
  awayUnseen_ = false;
  const InputBox *held = HeldBoxOf(window());
  if (!held || held == this || !(held->returnQueued_ || held->awayUnseen_))
    HolderOf(window()) = this;
  // The box the student was typing in goes on where the caret was when the focus comes back to
  // it with its window or from the validation (a popup closed sends the focus-in again, to the
  // box that has the focus already). Any other arrival selects the whole text now, before a key
  // typed after it can reach the box; a click once its press has put the caret.
  const Qt::FocusReason r = event->reason();
  if ((ComesBack(r) || g_refocusing) && caretKept_) return;
  caretKept_ = false;
  if (r == Qt::MouseFocusReason) {
    selectOnPress_ = true;
    return;
  }
  SelectAllText();
}

void InputBox::mousePressEvent(QMouseEvent *event) {
  QLineEdit::mousePressEvent(event);
  if (std::exchange(selectOnPress_, false)) SelectAllText();
}

void InputBox::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  selectOnPress_ = false;
  const bool holds = keepsFocus();
  if (IsOwnFocusChange(event->reason())) {
    if (ComesBack(event->reason()) || MsgBoxShowing()) caretKept_ = true;
    awayUnseen_ = holds;
    return;
  }
  caretKept_ = false;
  if (!holds) {
    const auto it = holders().find(window());
    if (it != holders().end() && it.value() == this) it.value() = nullptr;
    return;
  }
  // Keep the focus: take it back once the focus change in progress has finished (the focus
  // widget is already the control the focus went to).
  holdFocusLater(LeavingRefused(event->reason(), QApplication::focusWidget()));
}

void InputBox::FocusSelected() {
  caretKept_ = false;
  setFocus(Qt::OtherFocusReason);
  // The box named is the one to mend now: a hold of another box is let go (that box stays red,
  // and its window refuses its value at the next command).
  InputBox *held = HeldBoxOf(window());
  HolderOf(window()) = this;
  if (held && held != this) held->showHeldColour();
  SelectAllText();
}

void FocusNamed(QWidget *control) {
  if (!control) return;
  if (auto *box = qobject_cast<InputBox *>(control))
    box->FocusSelected();
  else
    control->setFocus(Qt::OtherFocusReason);
}

void InputBox::holdFocusLater(bool loud) {
  returnLoud_ = returnLoud_ || loud;
  if (returnQueued_) return;
  returnQueued_ = true;
  QTimer::singleShot(0, this, [this] { returnFocus(); });
}

void InputBox::returnFocus() {
  // A control pressed with the mouse took the focus at the press and acts at the release: a
  // button that loses the focus before then is no longer down, and the click would be lost.
  // The focus comes back once every mouse button is up.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(kMouseUpPollMs, this, [this] { returnFocus(); });
    return;
  }
  returnQueued_ = false;
  if (hasFocus() || HolderOf(window()) != this)
    returnLoud_ = false;
  else
    holdFocus(false);
}

void InputBox::holdFocus(bool loud) {
  // A refused leaving still on its way back beeps now, and a refusal of its own beeps again: Tab
  // and a key refused at once beep as they do a moment apart.
  const bool leavingRefused = std::exchange(returnLoud_, false);
  if (!isVisible() || !isEnabled() || !keepsFocus()) return;
  // The student goes on where the caret was.
  caretKept_ = true;
  if (!hasFocus()) {
    g_refocusing = true;
    setFocus(Qt::OtherFocusReason);
    g_refocusing = false;
  }
  showHeldColour();
  // For a refusal, the beep of a refused key.
  for (const bool refused : {leavingRefused, loud}) {
    if (!refused) continue;
    Beep();
    if (config_.held) config_.held();
  }
}

void InputBox::showHeldColour() {
  // Shows why the box keeps the focus: the error colour while the value may not be left.
  if (!held_) backBeforeHeld_ = back_;
  held_ = true;
  setBackColor(ErrorBackColor());
}

void InputBox::refuseKeyElsewhere() {
  // A control pressed with the mouse keeps the focus until the release, where it acts: the key
  // is refused with the beep alone, and the focus comes back after the release.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    Beep();
    return;
  }
  holdFocus(true);
}

bool InputBox::takeKeyTypedAhead(QWidget *to, const QKeyEvent *event) {
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    // Another box refuses the edits itself (editRefused) and keeps its other keys.
    if (qobject_cast<const InputBox *>(to)) return false;
    Beep();
    return true;
  }
  // The focus is on its way back here: the key lands as it would a moment later, once back.
  holdFocus(false);
  if (!hasFocus()) {
    Beep();
    return true;
  }
  QKeyEvent again(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                  event->isAutoRepeat(), event->count());
  QApplication::sendEvent(this, &again);
  return true;
}

bool InputBox::editRefused() {
  InputBox *held = HeldBoxOf(window());
  if (!held || held == this) return false;
  // An edit that comes with the click that was refused (the middle button's paste) beeps once.
  held->holdFocus(config_.beep && !held->returnLoud_);
  return true;
}

bool InputBox::keyRefusedWhileHeld(const QKeyEvent *event) {
  return !isReadOnly() && EditsText(event) && editRefused();
}

bool CommandBlocked(const QWidget *anyWidget) {
  return anyWidget && HeldBoxOf(anyWidget->window());
}

bool CommandRefused(const QWidget *anyWidget) {
  InputBox *held = anyWidget ? HeldBoxOf(anyWidget->window()) : nullptr;
  if (!held) return false;
  // The focus may have left by a way the box lets pass (the window made active again after a
  // message box, say), or be on its way back from the button: the refused command gives it
  // back, so the student sees why, and beeps.
  held->holdFocus(true);
  return true;
}

bool FailsValidation(const InputBox *box) {
  return box && box->isVisible() && box->isEnabled() && box->keepsFocus();
}

bool HoldFailingBox(std::initializer_list<InputBox *> boxes) {
  const auto failing = std::ranges::find_if(boxes, FailsValidation);
  if (failing == boxes.end()) return false;
  // The box becomes its window's holder as if the focus had been refused on leaving it: a
  // command refused for it beeps, and says nothing more.
  InputBox *box = *failing;
  HolderOf(box->window()) = box;
  box->holdFocus(false);
  Beep();
  return true;
}

}  // namespace platform
