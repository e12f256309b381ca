// A command's result on a window, and the rule that keeps it true to the boxes.
//
// A window that prints a result from a command (a worksheet, figures in result boxes, a list, a
// chart, a route) holds one Result for it. The Result knows the inputs the result was computed
// from and the commands that hand the result on (Save for Fix, Points on ..., a diagram of the
// last reduction). While the result stands, the first change of any of its inputs (typed, pasted,
// chosen, or written by code or by another window) takes it off the page at once: the window's
// `clear` step runs and every hand-on command is disabled, until the command runs again.
//
// A command uses it so:
//
//   void FormN::cmdCalculate_Click() {
//     worksheet_->begin();           // the old result goes; hand-ons disabled
//     ... read the boxes, compute, print; return early on a refusal ...
//     worksheet_->shown();           // the printed result stands; hand-ons enabled
//   }
//
// Between begin() and shown() a change of an input takes nothing off, so a command may write
// into the boxes it reads (Get Zone Time of LAN writing the observed time) without dropping the
// result it is printing; any other standing result that reads the box is dropped as usual.
// A refused run never calls shown(): what it printed (its message) stays, nothing is handed on,
// and nothing of it is taken off by a later change.
//
// Inputs are watched through the controls' own change signals: a box's text, a list's selection,
// an option's or check box's state. An input box is watched at the start of its change
// (InputBox::changeStarts), so that the result is off the page before the box's own steps run
// and before its "Out of Range" is on the screen. A write that leaves the value as it was raises
// nothing, and so drops nothing. Messages, the student's inputs and saved data are never touched:
// only the window's `clear` step decides what the result area is.
//
// The Result is a child of its window, named (QObject::objectName) so that tests find it with
// findChild<platform::Result *>(name).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

namespace platform {

class Result : public QObject {
  Q_OBJECT

 public:
  // A result of `window`, named `name`; `clear` takes it off the page (clears the surface,
  // empties result boxes, releases pointer regions...).
  Result(QWidget *window, const QString &name, std::function<void()> clear);

  // The inputs the result is computed from: input boxes and other line edits (text), lists
  // (selection), list boxes (selection and ticks), option buttons and check boxes (state).
  // Watching an input twice watches it once.
  void watch(std::initializer_list<QWidget *> inputs);
  void watch(QWidget *input);
  // An input the result reads only while `reads` returns true (an azimuth range that a tick box
  // applies to a chart): a change of it takes the result off only then.
  void watch(QWidget *input, std::function<bool()> reads);
  // Every input control inside `container` (itself included when it is one): input boxes and
  // editable line edits, lists and list boxes, option buttons and check boxes, except those in
  // `except` and those inside them. Read-only boxes (the result's own figures) are never inputs.
  void watchAll(QWidget *container, std::initializer_list<QWidget *> except = {});
  // Input boxes that show the result's own figures (a computed value written into a box that the
  // student may also type into, as a speed computed from a distance and a time). While the
  // result stands, a change of one of them makes the figures the student's own: the result is
  // forgotten (its hand-ons disabled) and nothing is taken off the page.
  void shownIn(std::initializer_list<QWidget *> boxes);

  // A command that hands the result on: disabled while no result stands; enabled by shown()
  // when `available` (when given) returns true.
  void handOn(QWidget *command, std::function<bool()> available = {});

  // A command starts: the standing result (if any) goes, with its hand-ons.
  void begin();
  // The command printed its result: it stands from now on, and its hand-ons are enabled.
  void shown();
  // Takes the result off (as a change of an input does). Nothing happens when none stands.
  void drop();
  // Forgets a standing result without running `clear` (the window cleared the page itself),
  // and disables the hand-ons.
  void forget();

  // A result stands: printed by a command and none of its inputs changed since.
  bool standing() const { return standing_; }
  // The watched inputs (for tests and for a window that lists them).
  QList<QWidget *> inputs() const;

 signals:
  // After the result was taken off by a change of `input` (nullptr: by drop()).
  void dropped(QWidget *input);

 private:
  void inputChanged(QWidget *input);
  void disableHandOns();

  struct HandOn {
    QPointer<QWidget> command;
    std::function<bool()> available;
  };

  std::function<void()> clear_;
  QList<QPointer<QWidget>> inputs_;
  QList<HandOn> handOns_;
  bool standing_ = false;
};

}  // namespace platform
