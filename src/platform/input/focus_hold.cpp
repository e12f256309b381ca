// The focus hold of the input boxes (see focus_hold.h and the validation handler in fields.h).
//
// The focus comes back to the held box in three ways: the box's own focus-out, taken back once
// the focus change in progress has finished and no mouse button is held anywhere in the program
// (a control pressed with the mouse acts at the release); one application-wide watch of the
// focus changes, the keys and the mouse buttons, for a focus that reached another control
// without the box seeing it go; and a refused command or edit, which gives it back at once.
// While a box holds, no other box of its window takes an edit by any route, and a command refused
// for it beeps.
#include "platform/input/focus_hold.h"

#include "platform/input/access_keys.h"
#include "platform/input/after_box.h"
#include "platform/input/beep.h"
#include "platform/input/colours.h"
#include "platform/system/messages.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <utility>

// The toolkit's delivery of a key press's shortcut override, then of its shortcut (true: a
// shortcut took the key), as for a key from the keyboard.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString &text,
                                               bool autorep, ushort count);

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

// True while any mouse button is held anywhere in the program, as the application has seen the
// presses and releases so far.
bool ButtonHeldNow() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

// Whether any mouse button was held when the key was typed, where the key itself says: under X
// every key carries the state of the pointer's buttons as the server had it at that moment
// (Button1Mask to Button3Mask, bits 8 to 10 of the key's native state). A key made by code (no
// scan code) says nothing, nor does a key of another window system; the tests' platform
// (offscreen) adds no state of its own, so a test's key says what the test gives it.
std::optional<bool> ButtonHeldAtKey(const QKeyEvent *event) {
  static const bool xState = QGuiApplication::platformName() == QLatin1String("xcb") ||
                             QGuiApplication::platformName() == QLatin1String("offscreen");
  if (!xState || event->nativeScanCode() == 0) return std::nullopt;
  constexpr quint32 kButtonMasks = (1u << 8) | (1u << 9) | (1u << 10);
  return (event->nativeModifiers() & kButtonMasks) != 0;
}

// A key that arrived before a mouse button's press or release typed ahead of it had reached the
// application, waiting for it (see FocusHold::KeyKept); the keys typed after it wait behind it.
struct WaitingKey {
  QPointer<QWidget> window;        // the window it was typed in
  std::unique_ptr<QKeyEvent> key;  // a copy of its press
  bool buttonHeld = false;         // a mouse button was held when it was typed
  QDeadlineTimer bound;            // past this, it waits no longer
};
std::deque<WaitingKey> &WaitingKeys() {
  static std::deque<WaitingKey> keys;
  return keys;
}
bool WaitIn(const QWidget *window) {
  for (const WaitingKey &k : WaitingKeys())
    if (k.window == window) return true;
  return false;
}
// While a waiting key is handled: whether a mouse button was held when it was typed, as the
// watch then judges it (it has waited for the press or release typed before it, and the buttons
// the application has seen may already count the one typed after it).
std::optional<bool> g_waitingKeyUnderButton;

// The holds whose return of the focus waits for every mouse button to be let go.
QList<QPointer<FocusHold>> &HoldsAwaitingRelease() {
  static QList<QPointer<FocusHold>> holds;
  return holds;
}

// The application's watch of the keys and the mouse buttons (see WatchFocusChanges): `kept` says
// whether a key is taken from the control it reaches; `mouse` sees a button pressed or let go
// before any control does, once for each press or release.
class KeyWatch : public QObject {
 public:
  KeyWatch(QObject *parent, bool (*waits)(QWidget *, const QKeyEvent *),
           bool (*kept)(QWidget *, const QKeyEvent *), void (*mouse)(const QMouseEvent *))
      : QObject(parent), waits_(waits), kept_(kept), mouse_(mouse) {}
  bool eventFilter(QObject *to, QEvent *event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // A key that is to wait is taken by its control for now, so that no shortcut acts on it
        // before its turn: its key press event follows, and waits.
        if (!to->isWidgetType() ||
            !waits_(static_cast<QWidget *>(to), static_cast<QKeyEvent *>(event)))
          return false;
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return to->isWidgetType() &&
               kept_(static_cast<QWidget *>(to), static_cast<QKeyEvent *>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease: {
        // A press or release reaches the window, then the control, and then each parent of the
        // control that ignores it: one look at each.
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const Seen seen{event->type(), mouse->timestamp(), mouse->button()};
        if (seen.type == last_.type && seen.time == last_.time && seen.button == last_.button)
          return false;
        last_ = seen;
        mouse_(mouse);
        return false;
      }
      default: return false;
    }
  }

 private:
  struct Seen {
    QEvent::Type type = QEvent::None;
    quint64 time = 0;  // the event's time stamp (ms)
    Qt::MouseButton button = Qt::NoButton;
  };
  bool (*waits_)(QWidget *, const QKeyEvent *);
  bool (*kept_)(QWidget *, const QKeyEvent *);
  void (*mouse_)(const QMouseEvent *);
  Seen last_;
};

// The application's key watches: one filter that calls them in this order, each seeing what the
// ones before it let through.
// 1. The return from a closed message box (after_box.h): what was typed as the box closed waits
//    for the focus, and comes back through this filter when it is handed on.
// 2. The repeats of held keys (access_keys.h): it must see every press and release as the
//    keyboard sent them, before the focus hold keeps a press back to send it again (a repeat is
//    told by a release and a press of one time stamp, and a box shown since a press refuses its
//    repeats by the order of the presses).
// 3. The focus hold's watch of the keys and the mouse buttons (KeyWatch, above).
class KeyWatches : public QObject {
 public:
  KeyWatches(QObject *parent, KeyWatch *hold) : QObject(parent), hold_(hold) {}
  bool eventFilter(QObject *to, QEvent *event) override {
    return KeptAfterBox(to, event) || RepeatKept(to, event) || hold_->eventFilter(to, event);
  }

 private:
  KeyWatch *hold_;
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
// handled in the held box. While any mouse button is held anywhere in the program, a key that
// reaches another control of the window (the control pressed keeps the focus until the release,
// where it acts), another box or any other, is refused with the beep. And while the window is
// not active, Tab and Shift+Tab in the held box move the window's focus child with no focus-out:
// the box refuses them itself.
//
// Each key is judged in the state of the mouse buttons of the moment it was typed, which the
// application may not have seen yet: a window manager takes a click on a window with a grab of
// its own (to raise the window and give it the focus) and hands the press on afterwards, while
// the keys typed after it go straight to the window; a release can follow its keys the same way.
// A key typed with a button held, arriving before the application has seen the press (the focus
// still in the held box), would land in the box. Under X each key says whether a button was held
// when it was typed; a key that disagrees with the buttons the application has seen waits, with
// every key after it, until the press or release typed before it has arrived, and is then
// handled in order, after it.
//
// The same start installs, in the one filter of the key watches (KeyWatches, above), the watch
// that lets a key that presses a control act once for each press (access_keys.h) and the return
// from a closed message box (after_box.h).
void WatchFocusChanges() { FocusHold::Watch(); }

void FocusHold::Watch() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp,
                   [](QWidget *, QWidget *now) { FocusChanged(now); });
  WatchBoxReturns();
  qApp->installEventFilter(new KeyWatches(
      qApp,
      new KeyWatch(qApp, &FocusHold::KeyWaits, &FocusHold::KeyKept, &FocusHold::MouseButtonSeen)));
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
  QWidget *window = to->window();
  if (event->type() == QEvent::KeyRelease) {
    // The release of a key that waits waits behind it, and reaches the control its press
    // reached: a Space let go before its press is handled would leave a button held down.
    if (g_waitingKeyUnderButton) return false;
    for (const WaitingKey &k : WaitingKeys()) {
      if (k.window != window || k.key->type() != QEvent::KeyPress || k.key->key() != event->key())
        continue;
      WaitingKeys().push_back(
          {window, CopyKey(*event, event->type(), KeyStamp::Kept), k.buttonHeld, k.bound});
      return true;
    }
    return false;
  }
  FocusHold *held = HeldBoxOf(window);
  if (KeyWaits(to, event)) {
    WaitingKeys().push_back({window, CopyKey(*event, event->type(), KeyStamp::Kept),
                             ButtonHeldAtKey(event).value_or(ButtonHeldNow()),
                             QDeadlineTimer(kKeyWaitBoundMs)});
    HandleWaitingKeys(ButtonHeldNow());
    return true;
  }
  return held && held->TakeKey(to, event);
}

bool FocusHold::KeyWaits(QWidget *to, const QKeyEvent *event) {
  if (g_waitingKeyUnderButton || to != to->window()->focusWidget() || IsModifierKey(event->key()))
    return false;
  // A key typed under a button whose press has not reached the application yet, or after a
  // release that has not, waits for it; so does every key behind one that waits.
  const std::optional<bool> buttonHeld = ButtonHeldAtKey(event);
  const bool early = HeldBoxOf(to->window()) && buttonHeld && *buttonHeld != ButtonHeldNow();
  return early || WaitIn(to->window());
}

void FocusHold::MouseButtonSeen(const QMouseEvent *event) {
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (!WaitingKeys().empty()) {
    // A key that waits and came after this release was typed with no button held, whatever it
    // says: while the window manager holds the pointer, the server stamps each key with the
    // buttons as they were before the release it is holding back.
    if (release)
      for (WaitingKey &k : WaitingKeys())
        if (k.key->timestamp() > event->timestamp()) k.buttonHeld = false;
    // The buttons the application has seen already count this press or release: the keys typed
    // before it go first, as they were typed, before it.
    HandleWaitingKeys(release || (QGuiApplication::mouseButtons() & ~event->button()) != 0);
  }
  // The keys typed after it, once its control has handled it.
  if (!WaitingKeys().empty())
    QTimer::singleShot(0, qApp, [] { HandleWaitingKeys(ButtonHeldNow()); });
  // The last button let go: the returns of the focus that wait for it run once its control has
  // acted on the release.
  if (!release || ButtonHeldNow()) return;
  for (const QPointer<FocusHold> &hold : std::exchange(HoldsAwaitingRelease(), {}))
    if (hold) QTimer::singleShot(0, hold, [h = hold.data()] { h->ReturnFocus(); });
}

void FocusHold::HandleWaitingKeys(bool buttonHeld) {
  // A key handled here may bring up a message box, whose own loop comes back here: the outer
  // call goes on once it has closed.
  if (g_waitingKeyUnderButton) return;
  auto &keys = WaitingKeys();
  while (!keys.empty()) {
    if (keys.front().window && keys.front().buttonHeld != buttonHeld &&
        !keys.front().bound.hasExpired())
      break;
    const WaitingKey key = std::move(keys.front());
    keys.pop_front();
    if (!key.window) continue;
    // Where the keyboard sends it now: to the control that has the window's focus.
    QWidget *to = key.window->focusWidget() ? key.window->focusWidget() : key.window.data();
    const QScopedValueRollback<std::optional<bool>> judged(g_waitingKeyUnderButton, buttonHeld);
    // A press goes as the keyboard's do: its shortcut override first, and an access key acts
    // as its shortcut.
    const QKeyEvent &e = *key.key;
    if (e.type() == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(to, e.timestamp(), e.key(), e.modifiers(), e.text(),
                                     e.isAutoRepeat(), e.count()))
      continue;
    QApplication::sendEvent(to, key.key.get());
  }
  // At the latest, the first key left waiting is handled as the buttons then are.
  if (!keys.empty())
    QTimer::singleShot(static_cast<int>(keys.front().bound.remainingTime()) + 1, qApp,
                       [] { HandleWaitingKeys(ButtonHeldNow()); });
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
  // The focus comes back once no mouse button is held anywhere in the program: straight after
  // the release the application sees (MouseButtonSeen), or when a look after the bound finds
  // every button up.
  if (ButtonHeldNow()) {
    if (!HoldsAwaitingRelease().contains(this)) HoldsAwaitingRelease().append(this);
    if (!upBoundSet_) {
      upBoundSet_ = true;
      QTimer::singleShot(kMouseUpBoundMs, this, [this] {
        upBoundSet_ = false;
        ReturnFocus();
      });
    }
    return;
  }
  // Back already, at the release or by the bound.
  if (!returnQueued_) return;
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
  const bool mouseDown = g_waitingKeyUnderButton.value_or(ButtonHeldNow());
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
    // A button held anywhere in the program: the control pressed keeps the focus until the
    // release, where it acts. Every key that reaches another control is refused with the beep
    // alone, one reaching another box too (its refusal of an edit would give the focus back now,
    // under the button, and the next keys would edit the held box), and the focus comes back
    // after the release.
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
  QApplication::sendEvent(&box_, CopyKey(*event, event->type(), KeyStamp::Dropped).get());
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
