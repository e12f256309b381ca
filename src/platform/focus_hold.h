// The focus hold of the input boxes (see the validation handler in fields.h): a box whose value
// may not be left is its window's holder, and keeps the focus until its value may be left.
//
// Each InputBox owns a FocusHold and calls it from its focus events, its change and its edits;
// the hold reads the box through its public face alone (its text's validation, its colour, its
// focus). One table keeps, per window, the box whose validation is in force. The functions below
// the class are what the windows and the other controls ask of the hold.
#pragma once

#include <QColor>
#include <QtGlobal>

class QKeyEvent;
class QWidget;

namespace platform {

class InputBox;

// How a box takes the focus that arrives.
enum class Arrival {
  SelectAll,         // the whole text selected now, so that a value typed again replaces it
  SelectAfterPress,  // a click: selected once its press has put the caret
  KeepCaret,         // the student goes on where the caret was
};

class FocusHold {
 public:
  explicit FocusHold(InputBox &box) : box_(box) {}
  FocusHold(const FocusHold &) = delete;
  FocusHold &operator=(const FocusHold &) = delete;

  // The box's focus-in: it becomes its window's holder unless another box holds with the focus
  // on its way back; how it takes the focus.
  Arrival FocusArrives(Qt::FocusReason reason);
  // The box's focus-out: a leaving the box's value refuses queues the focus's return.
  void FocusLeaves(Qt::FocusReason reason);
  // A refusal names the box: it gets the focus, a hold of another box of its window let go (that
  // box stays red); the box's text is to be selected whatever the focus's way.
  void TakeFocusNamed();
  // The box's change has run: a box held for its value keeps the error colour while the value
  // still may not be left; let go, a box whose own handler gives no colour gets the one it had.
  void ValueChanged();

  // True, the edit refused, while another box of the window holds: its beep (where this box
  // beeps), and the focus back to it.
  bool EditRefused();
  // The same for a key that reached the box: only a key that edits its text is refused.
  bool KeyRefused(const QKeyEvent *event);

  // The hold of a box whose value may not be left: the focus taken back (with the caret kept),
  // the error colour shown, and for a refusal the beep (with the box's `held`). A leaving refused
  // and still on its way back beeps here too.
  void Hold(bool refused);
  // A key that reached the control `to` of the window while this box holds: handled in this box,
  // as it would be a moment later once the focus is back (a key while a mouse button is down, or
  // Tab in an inactive window, refused with the beep). False where the key is another box's
  // to refuse.
  bool TakeKey(QWidget *to, const QKeyEvent *event);
  // The error colour of a held box, until its value may be left.
  void ShowHeldColour();
  // Hold once the focus change in progress has finished, where the box has not got the focus
  // back by then; `refused`: the leaving was refused, and beeps then.
  void HoldLater(bool refused);

 private:
  void ReturnFocus();  // HoldLater's return, after the mouse is up

  static constexpr int kMouseUpPollMs = 15;  // how often a pressed mouse button is looked at

  InputBox &box_;
  bool held_ = false;          // the focus was taken back for the value now shown
  bool awayUnseen_ = false;    // held, it lost the focus by a way it lets pass (a message box)
  bool returnQueued_ = false;  // HoldLater's return is waiting to run
  bool returnLoud_ = false;    // and a refused leaving asks for the beep
  bool caretKept_ = false;     // the focus comes back to the box with its caret, unselected
  QColor backBeforeHeld_;      // the back colour the box had when it was first held
};

// True when `box` is shown, open and fails its validation: the focus may not leave it, and
// nothing is to be worked from what it holds, whether or not it holds the focus now.
bool FailsValidation(const InputBox *box);
// True while a box of `anyWidget`'s window holds the focus because its value may not be left:
// a command button of that window does nothing then.
bool CommandBlocked(const QWidget *anyWidget);
// CommandBlocked, and where it is true the holding box takes the focus back (if it has lost it),
// shows the error colour and beeps (and runs its `held`): what a command refused for that box
// does, and any other control that refuses a click then.
bool CommandRefused(const QWidget *anyWidget);
// Where `box` fails its validation, it takes the focus back and holds it, red, with the beep (no
// message); true when it did.
bool HoldFailingBox(InputBox *box);
// A refusal (a command's, a change's) names `control`: it gets the focus, an input box with its
// whole text selected (InputBox::FocusSelected).
void FocusNamed(QWidget *control);

// Installs the one application-wide watch of the focus changes and the keys that gives a held
// box the focus back: once, where the platform starts, after the QApplication is made.
void WatchFocusChanges();

}  // namespace platform
