// The focus hold of the input boxes (see the validation handler in fields.h): a box whose value
// may not be left is its window's holder, and keeps the focus until its value may be left.
//
// Each input box owns a FocusHold, a child object that ends with the box, and calls it from its
// focus events, its change and its edits. The hold reads the box as a line edit and through the
// face below (its validation, its colour, its settings); it knows nothing more of the box. One
// table keeps, per window, the hold whose validation is in force.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QLineEdit;
class QWidget;

namespace platform {

// What the hold reads of its box beyond the line edit.
class HoldFace {
 public:
  // True while the box's text may not be left (its validation).
  virtual bool mayNotBeLeft() const = 0;
  // The box's back colour, and a new one shown.
  virtual QColor shownColour() const = 0;
  virtual void showColour(const QColor &color) = 0;
  // The box beeps at a refused key.
  virtual bool beepsAtRefusal() const = 0;
  // The box's own word on being held for a reason its colour does not show.
  virtual void saysWhyHeld() = 0;
  // The box's change gives it the colour of its value (a box without a change of its own, or
  // whose window's handler colours it, does not).
  virtual bool colouredByItsChange() const = 0;
  // The box takes the focus with its caret where it was, never selecting its text.
  virtual bool keepsCaretOnFocus() const = 0;

 protected:
  ~HoldFace() = default;
};

// How a box takes the focus that arrives.
enum class Arrival {
  SelectAll,         // the whole text selected now, so that a value typed again replaces it
  SelectAfterPress,  // a click: selected once its press has put the caret
  KeepCaret,         // the student goes on where the caret was (and always, in a box that
                     // keeps its caret)
};

class FocusHold : public QObject {
  Q_OBJECT

 public:
  FocusHold(QLineEdit &box, HoldFace &face);

  // The hold of `control`, where it is an input box; null for any other control.
  static FocusHold *Of(const QWidget *control);

  // True when the box is shown, open and fails its validation: the focus may not leave it.
  bool Fails() const;

  // The box's focus-in: it becomes its window's holder unless another box holds with the focus
  // on its way back; how it takes the focus.
  Arrival FocusArrives(Qt::FocusReason reason);
  // The box's focus-out: a leaving the box's value refuses queues the focus's return.
  void FocusLeaves(Qt::FocusReason reason);
  // A refusal names the box: it gets the focus, a hold of another box of its window let go (that
  // box stays red); the box selects its whole text itself.
  void TakeFocusNamed();
  // The box's change has run: a box held for its value keeps the error colour while the value
  // still may not be left; let go, a box its change does not colour gets the one it had.
  void ValueChanged();

  // True, the edit refused, while another box of the window holds: the beep (where this box
  // beeps), and the focus back to it.
  bool EditRefused();
  // The same for a key that reached the box: only a key that edits its text is refused.
  bool KeyRefused(const QKeyEvent *event);
  // A command refused while this box holds: the focus taken back (where the box has lost it),
  // the error colour shown, the beep and the box's word.
  void RefuseCommand();
  // The error colour of a held box, until its value may be left.
  void ShowHeldColour();

  // True when a focus change for `reason` is none of the student's leavings: the focus goes with
  // the window or to a popup and comes back with it, our message box takes it, or a held box is
  // being given it back. A box's own handling of its leaving skips these, as the hold does.
  static bool IsOwnFocusChange(Qt::FocusReason reason);

 private:
  // The application-wide watch of the focus changes, the keys and the mouse buttons, installed by
  // WatchFocusChanges alone.
  friend void WatchFocusChanges();
  static void Watch();

  // The hold of a box whose value may not be left: the focus taken back (with the caret kept),
  // the error colour shown, and for a refusal the beep (and the box's word). A leaving refused
  // and still on its way back beeps here too.
  void Hold(bool refused);
  // Hold once the focus change in progress has finished, where the box has not got the focus
  // back by then; `refused`: the leaving was refused, and beeps then.
  void HoldLater(bool refused);
  // HoldLater's return, once no mouse button is held anywhere in the program: at the release the
  // application sees, or at the latest when a look after kMouseUpBoundMs finds every button up.
  void ReturnFocus();
  // A key that reached the control `to` of the window while this box holds: handled in this box,
  // as it would be a moment later once the focus is back. While any mouse button is held anywhere
  // in the program, a key that reaches another control of the window is refused with the beep
  // (the focus comes back after the release), and so are Tab and Shift+Tab in this box while its
  // window is not active. False for a key the held box takes as any key typed in it.
  bool TakeKey(QWidget *to, const QKeyEvent *event);
  // The watch's steps (see Watch): a change of the focus; a key before its control sees it (true:
  // taken from that control); a mouse button pressed or let go, before its control sees it.
  static void FocusChanged(QWidget *now);
  static bool KeyKept(QWidget *to, const QKeyEvent *event);
  // Whether the key press `event` reaching `to` waits (see KeyKept); its shortcut override asks
  // too, so that an access key that waits acts as its shortcut only in its turn.
  static bool KeyWaits(QWidget *to, const QKeyEvent *event);
  static void MouseButtonSeen(const QMouseEvent *event);
  // The keys that wait for a mouse button's press or release typed before them (see KeyKept),
  // handled in order while `buttonHeld` is what each was typed under, or once it has waited
  // kKeyWaitBoundMs.
  static void HandleWaitingKeys(bool buttonHeld);

  // How long a return of the focus waits for a release the application does not see before it
  // looks at the buttons itself (a release taken by a modal window reaches no control).
  static constexpr int kMouseUpBoundMs = 100;
  // How long a key waits for the press or release of a mouse button typed before it that has not
  // reached the application (a press the window manager never hands on, a click on its frame).
  static constexpr int kKeyWaitBoundMs = 500;

  QLineEdit &box_;
  HoldFace &face_;
  bool held_ = false;          // the focus was taken back for the value now shown
  bool awayUnseen_ = false;    // held, it lost the focus by a way it lets pass (a message box)
  bool returnQueued_ = false;  // HoldLater's return is waiting to run
  bool returnLoud_ = false;    // and a refused leaving asks for the beep
  bool caretKept_ = false;     // the focus comes back to the box with its caret, unselected
  bool upBoundSet_ = false;    // ReturnFocus's look after kMouseUpBoundMs is waiting to run
  QColor backBeforeHeld_;      // the back colour the box had when it was first held
};

// True while a box of `anyWidget`'s window holds the focus because its value may not be left:
// a command button of that window does nothing then.
bool CommandBlocked(const QWidget *anyWidget);
// CommandBlocked, and where it is true the holding box takes the focus back (if it has lost it),
// shows the error colour and beeps (and runs its `held`): what a command refused for that box
// does, and any other control that refuses a click then.
bool CommandRefused(const QWidget *anyWidget);

// Installs the one application-wide watch of the focus changes and the keys that gives a held
// box the focus back, and the watch of held keys' repeats (access_keys.h): once, where the
// platform starts, after the QApplication is made.
void WatchFocusChanges();

}  // namespace platform
