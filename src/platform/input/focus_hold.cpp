// The focus hold of the input boxes (see focus_hold.h and the validation handler in fields.h).
//
// The focus comes back to the held box in three ways: the box's own focus-out, taken back once
// the focus change in progress has finished and every mouse button is up (a control pressed with
// the mouse acts at the release); one application-wide watch of the focus changes and the keys,
// for a focus that reached another control without the box seeing it go; and a refused command
// or edit, which gives it back at once. While a box holds, no other box of its window takes an
// edit by any route, and a command refused for it beeps.
#include "platform/input/focus_hold.h"

#include "platform/input/access_keys.h"
#include "platform/input/beep.h"
#include "platform/input/colours.h"
#include "platform/system/messages.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace platform {
namespace {

// Counts the returns of the focus to a held box in progress, so that the focus loss a return
// causes in the control the student went to is not taken for a leaving of that control.
int g_refocusing = 0;

// Per window, the hold whose validation is in force: the box that has the focus, or the one the
// focus is being taken back to. A window's entry goes with the window (a window is discarded when
// it closes).
QHash<const QWidget *, QPointer<FocusHold>> &holders() {
  static QHash<const QWidget *, QPointer<FocusHold>> h;
  return h;
}

QPointer<FocusHold> &HolderOf(const QWidget *window) {
  auto it = holders().find(window);
  if (it == holders().end()) {
    it = holders().insert(window, nullptr);
    // The window is only a key here: it is not reached while it is being destroyed.
    QObject::connect(window, &QObject::destroyed, qApp, [window] { holders().remove(window); });
  }
  return *it;
}

// The hold of `window`'s box that holds the focus for its value now: its holder, where it fails
// its validation; null when there is none.
FocusHold *HeldBoxOf(const QWidget *window) {
  const auto it = holders().constFind(window);
  if (it == holders().constEnd() || !*it || !(*it)->Fails()) return nullptr;
  return *it;
}

// Whether the focus taken back from `to` is a refusal, with the beep: a move to another box (Tab,
// a click in it) is one. A click or an access key on any other control gives the focus back
// silently: the control acts on it, or refuses it with the beep itself (a command button).
bool LeavingRefused(Qt::FocusReason reason, const QWidget *to) {
  if (FocusHold::Of(to)) return true;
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

// The application's watch of the keys (see WatchFocusChanges): `kept` says whether a key is
// taken from the control it reaches.
class KeyWatch : public QObject {
 public:
  KeyWatch(QObject *parent, bool (*kept)(QWidget *, const QKeyEvent *))
      : QObject(parent), kept_(kept) {}
  bool eventFilter(QObject *to, QEvent *event) override {
    return event->type() == QEvent::KeyPress && to->isWidgetType() &&
           kept_(static_cast<QWidget *>(to), static_cast<QKeyEvent *>(event));
  }

 private:
  bool (*kept_)(QWidget *, const QKeyEvent *);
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
// handled in the held box. Every key that reaches the control pressed with the mouse (which keeps
// the focus until the release), another box or any other, is refused with the beep. And
// while the window is not active, Tab and Shift+Tab in the held box move the window's focus
// child with no focus-out: the box refuses them itself. The same start installs the watch that
// lets a key that presses a control act once for each press (access_keys.h).
void WatchFocusChanges() {
  FocusHold::Watch();
  WatchKeyRepeats();
}

void FocusHold::Watch() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp,
                   [](QWidget *, QWidget *now) { FocusChanged(now); });
  qApp->installEventFilter(new KeyWatch(qApp, &FocusHold::KeyKept));
}

void FocusHold::FocusChanged(QWidget *now) {
  if (!now || IsOwnFocusChange(Qt::OtherFocusReason)) return;
  const auto it = holders().constFind(now->window());
  if (it == holders().constEnd() || !*it || *it == FocusHold::Of(now)) return;
  (*it)->HoldLater(LeavingRefused(Qt::MouseFocusReason, now));
}

bool FocusHold::KeyKept(QWidget *to, const QKeyEvent *event) {
  // Only where the key arrives: a key a control ignores goes on to its parents.
  if (to != to->window()->focusWidget() || IsModifierKey(event->key())) return false;
  FocusHold *held = HeldBoxOf(to->window());
  return held && held->TakeKey(to, event);
}

bool FocusHold::IsOwnFocusChange(Qt::FocusReason reason) {
  return ComesBack(reason) || MsgBoxShowing() || g_refocusing > 0;
}

// ---- The hold of one box ----------------------------------------------------------------------

FocusHold::FocusHold(QLineEdit &box, HoldFace &face) : QObject(&box), box_(box), face_(face) {}

FocusHold *FocusHold::Of(const QWidget *control) {
  return control ? control->findChild<FocusHold *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool FocusHold::Fails() const {
  return box_.isVisible() && box_.isEnabled() && face_.mayNotBeLeft();
}

Arrival FocusHold::FocusArrives(Qt::FocusReason reason) {
  // The window's holder stays the box that lost the focus while its value may not be left, with
  // the focus on its way back or gone by a way the box lets pass (a message box, the window made
  // inactive): this box takes no edit, and gives the focus back to it.
  awayUnseen_ = false;
  const FocusHold *held = HeldBoxOf(box_.window());
  if (!held || held == this || !(held->returnQueued_ || held->awayUnseen_))
    HolderOf(box_.window()) = this;
  // The box the student was typing in goes on where the caret was when the focus comes back to
  // it with its window or from the validation (a popup closed sends the focus-in again, to the
  // box that has the focus already). Any other arrival selects the whole text now, before a key
  // typed after it can reach the box; a click once its press has put the caret.
  if ((ComesBack(reason) || g_refocusing > 0) && caretKept_) return Arrival::KeepCaret;
  caretKept_ = false;
  if (face_.keepsCaretOnFocus()) return Arrival::KeepCaret;
  return reason == Qt::MouseFocusReason ? Arrival::SelectAfterPress : Arrival::SelectAll;
}

void FocusHold::FocusLeaves(Qt::FocusReason reason) {
  const bool holds = face_.mayNotBeLeft();
  if (IsOwnFocusChange(reason)) {
    if (ComesBack(reason) || MsgBoxShowing()) caretKept_ = true;
    awayUnseen_ = holds;
    return;
  }
  caretKept_ = false;
  if (!holds) {
    const auto it = holders().find(box_.window());
    if (it != holders().end() && *it == this) *it = nullptr;
    return;
  }
  // Keep the focus: take it back once the focus change in progress has finished (the focus
  // widget is already the control the focus went to).
  HoldLater(LeavingRefused(reason, QApplication::focusWidget()));
}

void FocusHold::TakeFocusNamed() {
  caretKept_ = false;
  box_.setFocus(Qt::OtherFocusReason);
  // The box named is the one to mend now: a hold of another box is let go (that box stays red,
  // and its window refuses its value at the next command).
  FocusHold *held = HeldBoxOf(box_.window());
  HolderOf(box_.window()) = this;
  if (held && held != this) held->ShowHeldColour();
}

void FocusHold::ValueChanged() {
  if (!held_) return;
  if (face_.mayNotBeLeft()) {
    face_.showColour(ErrorBackColor());
    return;
  }
  held_ = false;
  // The change handler has given the colour of the new value; a box without one (or whose
  // window's own handler is still to run) gets back the colour it had before it was held.
  if (!face_.colouredByItsChange()) face_.showColour(backBeforeHeld_);
}

void FocusHold::HoldLater(bool refused) {
  returnLoud_ = returnLoud_ || refused;
  if (returnQueued_) return;
  returnQueued_ = true;
  QTimer::singleShot(0, this, [this] { ReturnFocus(); });
}

void FocusHold::ReturnFocus() {
  // A control pressed with the mouse took the focus at the press and acts at the release: a
  // button that loses the focus before then is no longer down, and the click would be lost.
  // The focus comes back once every mouse button is up.
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(kMouseUpPollMs, this, [this] { ReturnFocus(); });
    return;
  }
  returnQueued_ = false;
  // Let go meanwhile (a refusal named another box), or back already: nothing more to do.
  if (box_.hasFocus() || HolderOf(box_.window()) != this)
    returnLoud_ = false;
  else
    Hold(false);
}

void FocusHold::Hold(bool refused) {
  // A refused leaving still on its way back beeps now, and a refusal of its own beeps again: Tab
  // and a key refused at once beep as they do a moment apart.
  const bool leavingRefused = std::exchange(returnLoud_, false);
  if (!Fails()) return;
  // The student goes on where the caret was.
  caretKept_ = true;
  if (!box_.hasFocus()) {
    const QScopedValueRollback<int> refocusing(g_refocusing, g_refocusing + 1);
    box_.setFocus(Qt::OtherFocusReason);
  }
  ShowHeldColour();
  for (const bool beeps : {leavingRefused, refused}) {
    if (!beeps) continue;
    Beep();
    face_.saysWhyHeld();
  }
}

void FocusHold::ShowHeldColour() {
  if (!held_) backBeforeHeld_ = face_.shownColour();
  held_ = true;
  face_.showColour(ErrorBackColor());
}

bool FocusHold::TakeKey(QWidget *to, const QKeyEvent *event) {
  const bool mouseDown = QGuiApplication::mouseButtons() != Qt::NoButton;
  if (to == &box_) {
    // Tab and Shift+Tab would move the focus of an inactive window unseen.
    if (to->isActiveWindow() || !MovesTheFocus(event)) return false;
    if (mouseDown)
      Beep();
    else
      Hold(true);
    return true;
  }
  if (mouseDown) {
    // The control pressed keeps the focus until the release, where it acts: every key is refused
    // with the beep alone, another box's too (its refusal of an edit would give the focus back
    // now, under the button, and the next keys would edit the held box), and the focus comes
    // back after the release.
    Beep();
    HoldLater(false);
    return true;
  }
  // The focus is on its way back here: the key lands as it would a moment later, once back.
  Hold(false);
  if (!box_.hasFocus()) {
    Beep();
    return true;
  }
  QKeyEvent again(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                  event->isAutoRepeat(), event->count());
  QApplication::sendEvent(&box_, &again);
  return true;
}

void FocusHold::RefuseCommand() {
  // The focus may have left by a way the box lets pass (the window made active again after a
  // message box, say), or be on its way back from the button: the refused command gives it
  // back, so the student sees why, and beeps.
  Hold(true);
}

bool FocusHold::EditRefused() {
  FocusHold *held = HeldBoxOf(box_.window());
  if (!held || held == this) return false;
  // An edit that comes with the click that was refused (the middle button's paste) beeps once.
  held->Hold(face_.beepsAtRefusal() && !held->returnLoud_);
  return true;
}

bool FocusHold::KeyRefused(const QKeyEvent *event) {
  return !box_.isReadOnly() && EditsText(event) && EditRefused();
}

// ---- What the windows ask ---------------------------------------------------------------------

bool CommandBlocked(const QWidget *anyWidget) {
  return anyWidget && HeldBoxOf(anyWidget->window());
}

bool CommandRefused(const QWidget *anyWidget) {
  FocusHold *held = anyWidget ? HeldBoxOf(anyWidget->window()) : nullptr;
  if (!held) return false;
  held->RefuseCommand();
  return true;
}

}  // namespace platform

#include "moc_focus_hold.cpp"
