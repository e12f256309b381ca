// The input box: one implementation of every number and text box of the windows, configured
// per box by a FieldConfig (the field families that configure it, and their tests, are in
// fields.h).
//
//
// An InputBox is a single-line text box with the four handlers every input box of the program
// has, built in and configured by a FieldConfig:
//
//  Key filter     Backspace and the digits always pass. A "." passes where the config allows a
//                 point (`point`, or while `pointWhile` returns true) and the text holds no "."
//                 yet, looked up in the whole text (a point inside the selection that the key
//                 would replace still counts). A "," passes where the config allows a comma
//                 (`comma`), as often as it is typed; it does not count as the point. A sign of
//                 `signs` ("-", "+-") passes only while the caret (the selection start) is at
//                 position 0, whatever the text already holds. Any other character, Enter included,
//                 is discarded with a beep (silently where `beep` is false). A box stops taking
//                 characters at `maxLength` (the refused character beeps too); typing over a
//                 selection counts the selection as gone. The focus never moves on by itself. A
//                 text pasted (Ctrl+V, Shift+Insert, the context menu, the middle mouse button's
//                 paste of the selection) or dropped goes through the same filter, character by
//                 character as if typed: a refused character or a text too long refuses it whole,
//                 with the beep. Text set by code is taken whole: neither filtered nor cut to the
//                 maximum length (the change handler tests it like any other change). Moving
//                 keys, Delete, Tab, Alt+letter (the access keys of the window) and the standard
//                 editing keys Ctrl+A (select all), Ctrl+C (copy), Ctrl+X (cut) and Ctrl+Z (undo)
//                 are not filtered; any other Ctrl+letter is refused with the beep. Enter and Esc
//                 are first offered to the window, which presses its default or cancel button with
//                 them; a window that does not take them has them refused like any other key.
//                 While `refuseKeys` says so, the box takes no character at all: each one typed,
//                 pasted or dropped is refused with the beep and `keysRefused` runs (the window
//                 tells the student what is missing).
//                 While another box of the window holds the focus for its value (see Validation;
//                 judged at the edit: that box shown, enabled and its value still one that may
//                 not be left), the box takes no edit by any route: a character, Backspace,
//                 Delete, a paste, a cut, an undo or a redo, typed, from its context menu, by the
//                 middle button or dropped. Each is refused with the beep (where the box beeps)
//                 and the focus goes back to the held box. A key typed ahead of the focus's return
//                 (Tab and a digit at once) is no edit of this box: see Validation.
//
//  Change         Runs after every change of the text: typed, pasted or set by code (setText).
//                 A write that leaves the text as it was raises nothing. In order:
//                   - EmptiedByItsLock: a box that its degrees box locks now (written by code
//                     while locked) is emptied again when that lock empties, and stays
//                     disabled with LockedBackColor (TakeBaseColour), whatever order the boxes
//                     were written in;
//                   - LockOrFreeCompanions: companions of a degrees box (see `lock`): enabled
//                     when the degrees differ from `lock.at`; at `lock.at` emptied (their own
//                     change handlers run, nested), disabled and given LockedBackColor;
//                   - TakeBaseColour: the box's back colour becomes NormalBackColor (or
//                     `baseColor()`; LockedBackColor while locked);
//                   - TestRange: when the text is out of range (`outOfRange(text)`) and no
//                     further typing can make it pass, the back colour becomes ErrorBackColor
//                     and the message box "Out of Range" (`rangeMessage`) is due; the text
//                     stays as typed and the box stays red until a later change passes the
//                     test. A text that typing may still complete into a value that passes
//                     (a "0" that becomes "045" in a box of 1 to 90) is not judged yet: the
//                     validation holds it if it is left so. `outOfRangeQuiet` is judged the
//                     same way and shows ErrorBackColor alone, without a message;
//                   - FreeCompanionsBelowTheLock: companions get NormalBackColor when the
//                     degrees are below `lock.at`;
//                   - `afterChange()`, the window's own calls (AutoZDCalc, CheckDate, ...);
//                     they see the box red, and clear or redraw the page for the refused value;
//                   - the "Out of Range" message, when TestRange found it due: held until
//                     here, so that while it is on the screen the page shows nothing worked
//                     from the inputs the boxes no longer hold; a message of the window's own
//                     calls shows it first, so the two keep their order (HoldMessages).
//                 Before any of these steps the box raises `changeStarts`: a standing result that
//                 reads the box (platform::Result) is taken off there, ahead of the steps.
//                 Under `afterChangeOnly` the change runs `afterChange()` alone: the window's
//                 own handler tests the value and gives the box (and its neighbours) their
//                 colours, and may ignore a change its own writes make (the deviation table's
//                 interpolation, a command writing its results).
//                 Every keystroke that leaves the value out of range shows the message again.
//                 A change run quietly (ChangeRun::Quiet: a text the window writes back with
//                 setTextQuietly, a box it tests again with Change) shows what its tests find
//                 by the colour alone, without a message.
//                 A fault thrown by `afterChange` is reported by the command guard (guard.h).
//
//  Validation     When the focus is about to leave the box for another control of the window
//                 and `keepFocus(text)` is true, the focus is taken back to the box (no
//                 message), and the box shows ErrorBackColor while its text keeps the focus; the
//                 change that makes the text leavable (complete, in range or empty where allowed)
//                 gives the box its usual colour again. A move to another box (Tab, a click in
//                 it) is refused: with the beep and `held`. A click or an access key on any other
//                 control gives the focus back silently: the control acts, unless it refuses to,
//                 and a refusal beeps. Command buttons refuse to act while the window's box holds
//                 the focus this way: connect them with OnCommand (controls.h); a control that
//                 refuses by itself calls CommandRefused (the beep), one that acts and leaves out
//                 the work it would start tests CommandBlocked.
//                 A focus loss caused by our own message box, by another window becoming active
//                 or by a popup is not a leaving and triggers nothing; the box stays its window's
//                 holder and takes the focus back when another control of the window gets it
//                 (WatchFocusChanges). A key that reaches another control of the window while
//                 the focus is on its way back to the held box (typed at once after a refused
//                 Tab or click: a character, Backspace, an arrow, Enter, Escape, Tab, an option's
//                 Space, a list's Alt+Down) is taken back with the focus and handled in the held
//                 box, as the same key typed a moment later would be; only a drop-down already
//                 open keeps its keys. While any mouse button is held anywhere in the program,
//                 a key that reaches another control of the window (the control pressed keeps
//                 the focus until the release, where it acts), another box or any other, is
//                 refused with the beep alone, and the focus comes back after the release; a
//                 key typed under the button that reaches the window before the press is judged
//                 once the press has arrived. Tab and Shift+Tab in the held box are refused too
//                 while its window is not active (they would move the window's focus unseen).
//                 The hold is built in focus_hold.h.
//
//  Focus          The whole text is selected the moment the focus arrives (Tab, Shift+Tab, an
//                 access key, the focus set by code), so that a value typed again replaces it;
//                 for a click, straight after the button's press (which would otherwise put the
//                 caret where it fell). Nothing selects later: a key typed at once after the
//                 focus moved lands exactly as the same key typed a moment later. The box the
//                 student was typing in goes on where its caret was when the focus comes back to
//                 it: from a message box (its own range message, one that names no box), a popup
//                 or another window, and when the validation takes the focus straight back (Tab,
//                 a click, a context menu closed, a command refused for the box). A box that a
//                 refusal names (FocusNamed) gets the focus with its whole text selected, also
//                 when the student was typing in it.
//
// A new box shows NormalBackColor. setBackColor sets any of the four back colours, shown in
// every state of the box (a disabled, locked box shows LockedBackColor).
//
// Numbers are read from the text with numtext::Val (value()) or, in the position readers that
// take a comma, numtext::ValComma (valueComma()).
#pragma once

#include "platform/input/beep.h"
#include "platform/input/colours.h"
#include "platform/input/focus_hold.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QKeyEvent;

namespace platform {

class InputBox;

enum class FieldFamily {
  Degrees,         // whole degrees: digits
  Minutes,         // decimal minutes: digits and one point
  DmsMinutes,      // minutes under DM.m (one point) or DMS (whole)
  Seconds,         // whole seconds: digits
  ClockTime,       // "hhmmss" or "hhmm": digits, tested only when complete
  Year,            // four digits, tested only when complete
  ZoneHours,       // signed whole hours: digits, "+" or "-" at the start
  Quantity,        // a quantity: digits and one point
  SignedQuantity,  // a signed quantity: digits, one point, "-" at the start
  WholeNumber,     // a plain count: digits
};

// How a change of a box runs: as the student's change, with the range test's message; or quietly,
// the tests shown by the colour alone (a text the window writes back, a box tested again).
enum class ChangeRun { Loud, Quiet };

// The number a box's text reads as, numtext::Val of the text: its leading number, an empty text
// 0. A window reading a part of a box's text (the hours of "hhmmss") reads it so.
double ValOf(const QString &text);

// A test on a box's text. For `outOfRange`: true means out of range. For `keepFocus`: true means
// the focus may not leave the box.
using TextTest = std::function<bool(const QString &text)>;

// How a degrees box at its maximum locks its minutes and seconds boxes.
struct CompanionLock {
  QList<QPointer<InputBox>> companions;  // none: no lock
  double at = 0;                         // the degrees value that locks them (90, 180, 145)
  bool empty = true;                     // the companions are emptied when locked
};

struct FieldConfig {
  FieldFamily family = FieldFamily::Quantity;
  int maxLength = 0;  // characters the box takes by typing; 0 for no limit

  // Key filter.
  bool point = false;                 // one "." may be typed
  std::function<bool()> pointWhile;   // if set: "." may be typed (once) only while it is true
  QString signs;                      // signs that may be typed with the caret at the start
  bool comma = false;                 // "," may be typed, any number of times (read by ValComma)
  bool beep = true;                   // a refused key sounds the beep
  std::function<bool()> refuseKeys;   // if set: while it is true every character is refused
  std::function<void()> keysRefused;  // runs at each character refused under `refuseKeys`

  // Change handler.
  bool change = true;                 // false: the box has no change handler at all
  std::function<QColor()> baseColor;  // TakeBaseColour's colour; NormalBackColor when not set
  TextTest outOfRange;                // TestRange's test; not set: never out of range
  QString rangeMessage = QStringLiteral("Out of Range");
  const char *tip = nullptr;          // the family's range tip (tips.h); a row may give another
  TextTest outOfRangeQuiet;           // TestRange's test shown by the colour alone, no message
  std::function<void()> afterChange;  // the window's own calls, last in a change
  bool afterChangeOnly = false;       // true: `afterChange` runs alone, no step of Change
  CompanionLock lock;                 // LockOrFreeCompanions and FreeCompanionsBelowTheLock

  // Validation handler; not set: the box can always be left.
  TextTest keepFocus;
  // Runs each time the focus is taken back under `keepFocus`, after the beep: a box held for a
  // reason its own colour does not show says it here.
  std::function<void()> held;
};

// ---- The box ----------------------------------------------------------------------------------

class InputBox : public QLineEdit, public HoldFace {
  Q_OBJECT

 public:
  // A box named `name` (its Qt object name, as tests find it) on `parent`.
  InputBox(QWidget *parent, const QString &name, FieldConfig config = {});

  // The box's configuration; a window may change it at any time (the tests read it when they
  // run, so a test that depends on an option can also be written as a closure).
  FieldConfig &config() { return config_; }
  const FieldConfig &config() const { return config_; }

  // The number in the box: numtext::Val of the text (an empty box reads 0).
  double value() const;
  // The same with a comma read as the decimal point.
  double valueComma() const;

  // The change handler's judgement of the present text: out of range (`outOfRange`, or
  // `outOfRangeQuiet`) and beyond completion by further typing; and the validation test.
  bool outOfRange() const;
  bool outOfRangeQuiet() const;
  bool keepsFocus() const;

  // Back colour, shown in every state (a locked, disabled box shows LockedBackColor).
  void setBackColor(const QColor &color);
  QColor backColor() const { return back_; }

  // Selects the whole text (caret at 0, selection over the text), so that typing replaces it.
  void SelectAllText();
  // Gives the box the focus with its whole text selected, as a refusal that names it does (see
  // FocusNamed), also where it has the focus already or gets it only with its window.
  void FocusSelected();

  // Runs the change handler now, as a change of the text would; quietly under ChangeRun::Quiet.
  // `after`, where given, runs in place of `afterChange`: the window's own calls with what this
  // run of the change knows (a latitude tested again at a change of sailing keeps the course).
  void Change(ChangeRun run = ChangeRun::Loud, const std::function<void()> &after = {});
  // Writes `text` into the box as setText does (a write that leaves the text as it was raises
  // nothing), its change run quietly.
  void setTextQuietly(const QString &text);
  // The range test of a change (see Change above); outside a change, a loud TestRange shows its
  // message at once.
  void TestRange(ChangeRun run = ChangeRun::Loud);

  // The box's focus hold (focus_hold.h).
  FocusHold &focusHold() { return *hold_; }
  const FocusHold &focusHold() const { return *hold_; }

  // The key filter's decision for one typed character (with the box's present text and
  // selection); true when the character is taken.
  bool takesKey(QChar c) const { return takesKey(c, text(), caret()); }

  // A paste or a drop of `text` at the caret (over the selection): inserted when the key filter
  // takes every character of it as typed one after the other and the result keeps to the
  // maximum length; otherwise refused whole, with the beep. True when inserted.
  bool insertTyped(const QString &text);
  // The clipboard's text, as Ctrl+V, Shift+Insert and the context menu's Paste paste it.
  void pasteTyped();

 protected:
  // The filter's decision for `c` typed at `caret` into `text` (a point already in the text
  // counts, even inside a selection the key replaces). Free-text boxes take more.
  virtual bool takesKey(QChar c, const QString &text, int caret) const;
  int caret() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
  // True, with the beep and the window's `keysRefused`, while `refuseKeys` holds the box shut.
  bool keysShut();
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

 signals:
  // The text changed (as QLineEdit::textChanged), raised before any step of the box's change.
  void changeStarts();

 private:
  void textWasChanged(const QString &text);
  void refuse();
  // keyPressEvent's steps: the keys that are not typing (true when the key was dealt with), then
  // the typed characters.
  bool keyTakenBeforeTyping(QKeyEvent *event);
  void typeCharacters(const QString &typed);
  // The steps of a change other than TestRange, in the order Change runs them (see Change above).
  bool EmptiedByItsLock(const InputBox *holder);
  void LockOrFreeCompanions(double degrees);
  void TakeBaseColour(const InputBox *holder);
  void FreeCompanionsBelowTheLock(double degrees);
  // `test` fails on the present text and on every text that typing on at its end can make of
  // it (characters the key filter takes, up to the maximum length).
  bool judgedOut(const TextTest &test) const;
  // A text typing can still make of `from`, by `depth` more characters, passes every test.
  bool completes(const QString &from, int depth) const;
  // The message box of TestRange ("Out of Range", or the box's own `rangeMessage`).
  void ShowRangeMessage();
  // The degrees box whose lock holds this box now (its degrees at the lock's value), or null.
  const InputBox *lockHolder() const;
  // The face the focus hold reads.
  bool mayNotBeLeft() const override { return keepsFocus(); }
  QColor shownColour() const override { return back_; }
  void showColour(const QColor &color) override { setBackColor(color); }
  bool beepsAtRefusal() const override { return config_.beep; }
  void saysWhyHeld() override {
    if (config_.held) config_.held();
  }
  bool colouredByItsChange() const override { return config_.change && !config_.afterChangeOnly; }

  FieldConfig config_;
  QColor back_;
  QString lastText_;
  QPointer<InputBox> lockedBy_;  // the degrees box that last ran its lock over this box
  bool selectOnPress_ = false;   // the focus came by a click: select once its press is handled
  bool keepsCaretOnFocus() const override { return keepCaretOnFocus_; }
  // A child of the box that ends with it: destroyed with the box's own members, while the face
  // it reads is whole (a child left to Qt would outlive ~InputBox until ~QObject deletes it).
  std::unique_ptr<FocusHold> hold_;
  // While a change runs: the hold of its messages, where TestRange holds the range message.
  int rangeHold_ = 0;

 protected:
  bool keepCaretOnFocus_ = false;  // the focus arrives with the caret where it was (TextBox)
};

// A box of free text (a place's name, a zone description, a tide station): every printable
// character passes the key filter; the change, validation and focus handlers stay as `config`
// sets them. With a `maxLength` the box holds its text to it as a plain text box does: a typed
// character past it is dropped without the beep, a paste past it is refused with the beep, and
// a text written by code is cut to it.
class TextBox : public InputBox {
  Q_OBJECT

 public:
  TextBox(QWidget *parent, const QString &name, FieldConfig config = {});

  // Refuses a character that a line of a single-byte file cannot hold: typed, with the beep; a
  // pasted or dropped text holding one, whole.
  void RefuseWideCharacters();
  // Getting the focus leaves the caret where it was instead of selecting the whole text.
  void KeepCaretOnFocus() { keepCaretOnFocus_ = true; }

 protected:
  bool takesKey(QChar c, const QString &text, int caret) const override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  bool singleByte_ = false;
};

// True for the standard editing keys every box takes as they are: a paste (Ctrl+V, Shift+Insert;
// it goes through the box's key filter), select all, copy, cut, undo and redo.
bool IsEditingKey(const QKeyEvent *event);

// True when `box` is shown, open and fails its validation: the focus may not leave it, and
// nothing is to be worked from what it holds, whether or not it holds the focus now.
bool FailsValidation(const InputBox *box);
// Where `box` fails its validation, a command refuses it: the box gets the focus with its whole
// text selected and holds it, red, with the beep (no message); true when it did.
bool HoldFailingBox(InputBox *box);
// A refusal (a command's, a change's) names `control`: it gets the focus, an input box with its
// whole text selected (InputBox::FocusSelected).
void FocusNamed(QWidget *control);

// True when `box` is shown in `window` and stands in the error colour: its text was refused (or
// is held for it), and nothing is to be worked from it. The list form: any of `boxes`.
bool ShownBoxRed(const InputBox *box, const QWidget *window);
bool AnyShownBoxRed(std::initializer_list<const InputBox *> boxes, const QWidget *window);

// The text of the system's selection, which the middle mouse button pastes (the X11 primary
// selection); nothing where the system keeps no selection.
std::optional<QString> SelectionText();
// Test support: stand in `text` as the system's selection; std::nullopt gives the system's back.
void SetSelectionText(std::optional<QString> text);

}  // namespace platform
