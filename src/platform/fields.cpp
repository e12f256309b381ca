// Input boxes of the field families (see fields.h).
#include "platform/fields.h"

#include "numtext/numtext.h"
#include "platform/guard.h"
#include "platform/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace platform {
namespace {

// Counts every Beep since the last ResetBeepCount; BeepCount reads it.
int g_beeps = 0;
// Set while the guard takes the focus back to a box, so that the focus loss it causes in the
// control the student went to is not taken for a leaving of that control.
bool g_refocusing = false;

// Per window, the box whose validation is in force: the box that has the focus, or the one the
// focus is being taken back to.
QHash<const QWidget *, QPointer<InputBox>> &holders() {
  // Built at first use. A QPointer turns null when its box is destroyed, so a stale entry reads as
  // no holder rather than a dangling pointer.
  static QHash<const QWidget *, QPointer<InputBox>> h;
  return h;
}

double ValOf(const QString &text) { return numtext::Val(text.toStdString()); }

// Focus changes that are not a leaving by the student: the window losing activation, a popup, a
// message box on screen, or the guard's own refocusing.
bool IsOwnFocusChange(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         MsgBoxShowing() || g_refocusing;
}

// Looks through every push button of the box's top-level window; only a shown and enabled default
// button counts.
bool WindowHasDefaultButton(const QWidget *w) {
  for (const QPushButton *b : w->window()->findChildren<QPushButton *>())
    if (b->isDefault() && b->isVisible() && b->isEnabled()) return true;
  return false;
}

}  // namespace

// ---- Tests ------------------------------------------------------------------------------------

TextTest Above(double maximum) {
  // Strictly above: with a maximum of 59, "59" passes and "60" is out of range.
  return [maximum](const QString &t) { return ValOf(t) > maximum; };
}

TextTest Outside(double low, double high) {
  return [low, high](const QString &t) {
    const double v = ValOf(t);
    return v < low || v > high;
  };
}

TextTest WhenLength(int chars, TextTest test) {
  // Shorter text is never flagged, so a year partly typed, "19", raises nothing until `chars`
  // characters are there.
  return [chars, test](const QString &t) { return t.length() >= chars && test(t); };
}

namespace {
bool ClockPartsOutOfRange(const QString &t, int digits) {
  // The text is read as hhmm or hhmmss: with "2460", the hours "24" exceed 23. The seconds pair is
  // tested only when `digits` is 6 or more.
  if (ValOf(t.mid(0, 2)) > 23) return true;
  if (ValOf(t.mid(2, 2)) > 59) return true;
  return digits >= 6 && ValOf(t.mid(4, 2)) > 59;
}
}  // namespace

TextTest ClockTimeOutOfRange(int digits) {
  return [digits](const QString &t) {
    // Only a complete text is judged, so a time still being typed raises no message.
    return t.length() == digits && ClockPartsOutOfRange(t, digits);
  };
}

TextTest ClockTimeKeepsFocus(int digits) {
  return [digits](const QString &t) {
    // An empty box may be left. Otherwise a time of the wrong length holds the focus as an
    // out-of-range one does: "123" with 4 digits holds it.
    if (t.isEmpty()) return false;
    return t.length() != digits || ClockPartsOutOfRange(t, digits);
  };
}

TextTest YearKeepsFocus(int first, int last) {
  return [first, last](const QString &t) {
    const double v = ValOf(t);
    // Unlike the range test, any length but 4 holds the focus, empty included: with 1900 to 2100,
    // both "" and "190" keep it.
    return t.length() != 4 || v < first || v > last;
  };
}

// ---- Families ---------------------------------------------------------------------------------

FieldSpec DegreesField(int maxLength, double maximum) {
  FieldSpec s;
  s.family = FieldFamily::Degrees;
  s.maxLength = maxLength;
  s.outOfRange = Above(maximum);
  s.keepFocus = Above(maximum);
  return s;
}

FieldSpec MinutesField(int maxLength, double maximum) {
  FieldSpec s;
  s.family = FieldFamily::Minutes;
  s.maxLength = maxLength;
  s.point = true;
  s.outOfRange = Above(maximum);
  s.keepFocus = Above(maximum);
  return s;
}

FieldSpec DmsMinutesField(std::function<bool()> dms, int maxLength) {
  FieldSpec s;
  s.family = FieldFamily::DmsMinutes;
  s.maxLength = maxLength;
  // The point is accepted only while dms() is false.
  s.pointWhile = [dms] { return !dms(); };
  // The limit follows the mode at each test: 59 while dms() is true, 59.9 otherwise, so "59.5" is
  // flagged only in the first case.
  const TextTest test = [dms](const QString &t) { return ValOf(t) > (dms() ? 59 : 59.9); };
  s.outOfRange = test;
  s.keepFocus = test;
  return s;
}

FieldSpec SecondsField(int maxLength, double maximum) {
  FieldSpec s;
  s.family = FieldFamily::Seconds;
  s.maxLength = maxLength;
  s.outOfRange = Above(maximum);
  s.keepFocus = Above(maximum);
  return s;
}

FieldSpec ClockTimeField(int digits) {
  FieldSpec s;
  s.family = FieldFamily::ClockTime;
  s.maxLength = digits;
  s.outOfRange = ClockTimeOutOfRange(digits);
  s.keepFocus = ClockTimeKeepsFocus(digits);
  return s;
}

FieldSpec YearField(int first, int last) {
  FieldSpec s;
  s.family = FieldFamily::Year;
  s.maxLength = 4;
  s.outOfRange = WhenLength(4, Outside(first, last));
  s.keepFocus = YearKeepsFocus(first, last);
  return s;
}

FieldSpec ZoneHoursField(std::function<bool()> manual, double low, double high) {
  FieldSpec s;
  s.family = FieldFamily::ZoneHours;
  s.maxLength = 3;
  s.signs = QStringLiteral("+-");
  // The colour is chosen at each change: normal while manual() is true, locked otherwise.
  s.baseColor = [manual] { return manual() ? NormalBackColor() : LockedBackColor(); };
  const TextTest outside = Outside(low, high);
  // The message is raised only while manual() is true, but an outside value holds the focus in
  // either case.
  s.outOfRange = [manual, outside](const QString &t) { return manual() && outside(t); };
  s.keepFocus = outside;
  return s;
}

FieldSpec QuantityField(int maxLength, bool point) {
  FieldSpec s;
  s.family = FieldFamily::Quantity;
  s.maxLength = maxLength;
  s.point = point;
  return s;
}

FieldSpec SignedQuantityField(int maxLength, bool point) {
  FieldSpec s = QuantityField(maxLength, point);
  s.family = FieldFamily::SignedQuantity;
  s.signs = QStringLiteral("-");
  return s;
}

FieldSpec WholeNumberField(int maxLength, double maximum) {
  FieldSpec s;
  s.family = FieldFamily::WholeNumber;
  s.maxLength = maxLength;
  // A negative maximum leaves outOfRange unset, so the box never reports a range error.
  if (maximum >= 0) s.outOfRange = Above(maximum);
  return s;
}

// ---- The box ----------------------------------------------------------------------------------

InputBox::InputBox(QWidget *parent, const QString &name, FieldSpec spec)
    : QLineEdit(parent), spec_(std::move(spec)) {
  setObjectName(name);
  setBackColor(NormalBackColor());
  // textChanged is also emitted for text set by code, so such changes run Change as well.
  connect(this, &QLineEdit::textChanged, this, &InputBox::textWasChanged);
}

double InputBox::value() const { return ValOf(text()); }
double InputBox::valueComma() const { return numtext::ValComma(text().toStdString()); }

// An unset test counts as false: no range error, and the box may be left.
bool InputBox::outOfRange() const { return spec_.outOfRange && spec_.outOfRange(text()); }
bool InputBox::keepsFocus() const { return spec_.keepFocus && spec_.keepFocus(text()); }

void InputBox::setBackColor(const QColor &color) {
  back_ = color;
  QPalette p = palette();
  // All three groups are set, so the colour is the same in an inactive window and in a disabled
  // box.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, QPalette::Base, color);
  setPalette(p);
}

void InputBox::SelectAllText() {
  setSelection(0, text().length());
}

bool InputBox::takesKey(QChar c) const {
  if (c.isDigit() && c.unicode() < 128) return true;
  if (c == QLatin1Char('.')) {
    // pointWhile, when set, overrides the fixed flag; a second point is refused either way.
    const bool allowed = spec_.pointWhile ? spec_.pointWhile() : spec_.point;
    return allowed && !text().contains(QLatin1Char('.'));
  }
  if (!spec_.signs.isEmpty() && spec_.signs.contains(c)) {
    // A sign is taken only at the start: with a selection, at the selection's start, the place the
    // typed sign will replace.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    return caret == 0;
  }
  return false;
}

void InputBox::refuse() {
  if (spec_.beep) Beep();
}

void InputBox::keyPressEvent(QKeyEvent *event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  // Access keys of the window's buttons and options.
  if (mods & Qt::AltModifier) {
    // An ignored event goes on to the parent widgets, so Alt combinations reach the window's
    // access keys.
    event->ignore();
    return;
  }
  // Plain Backspace goes straight to the line edit; with Control it reaches the line edit lower
  // down, through the branch for Control.
  if (key == Qt::Key_Backspace && !(mods & Qt::ControlModifier)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // With a default button, Return is ignored and goes on to the window; without one it is
    // refused.
    if (WindowHasDefaultButton(this)) {
      event->ignore();
      return;
    }
    refuse();
    event->accept();
    return;
  }
  if (key == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  // Control+letter types a control character: the filter refuses it.
  if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    refuse();
    event->accept();
    return;
  }
  const QString typed = event->text();
  // Keys with no printable text, and Control with a key other than a letter, go to the line edit
  // unfiltered.
  if (typed.isEmpty() || !typed.at(0).isPrint() || (mods & Qt::ControlModifier)) {
    QLineEdit::keyPressEvent(event);  // moving, Delete, Tab and the like
    return;
  }
  // Each character of the event is tested and inserted in turn; the first refused one stops the
  // rest, and those already inserted stay.
  for (const QChar c : typed) {
    if (!takesKey(c)) {
      refuse();
      event->accept();
      return;
    }
    if (spec_.maxLength > 0 &&
        text().length() - selectedText().length() + 1 > spec_.maxLength) {
      refuse();
      event->accept();
      return;
    }
    insert(QString(c));
  }
  event->accept();
}

void InputBox::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  // Every focus-in makes this box its window's holder.
  holders()[window()] = this;
  // No selection when the focus comes back from a message box or another window, or is
  // taken back by the validation: the student goes on where the caret was.
  const Qt::FocusReason r = event->reason();
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || g_refocusing) return;
  QPointer<InputBox> self(this);
  // Selecting is put off to the event loop, after the handling of the event that brought the
  // focus; the QPointer drops the call if the box is gone, and a box that lost the focus meanwhile
  // is left alone.
  QTimer::singleShot(0, this, [self] {
    if (self && self->hasFocus()) self->SelectAllText();
  });
}

void InputBox::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // These changes leave the holder entry as it is.
  if (IsOwnFocusChange(event->reason())) return;
  if (!keepsFocus()) {
    auto it = holders().find(window());
    // Only this box's own entry is removed, so a focus-out never clears another box's hold.
    if (it != holders().end() && it.value() == this) holders().erase(it);
    return;
  }
  // Keep the focus: take it back once the focus change in progress has finished.
  QPointer<InputBox> self(this);
  QTimer::singleShot(0, this, [self] {
    // By the time this runs the box may be gone, have the focus again, be hidden or disabled, or
    // hold a value that may now be left; each of these drops the return.
    if (!self || self->hasFocus() || !self->isVisible() || !self->isEnabled()) return;
    if (!self->keepsFocus()) return;
    // The flag brackets setFocus, so the focus-out of the control left and the focus-in here are
    // both taken for the guard's own change.
    g_refocusing = true;
    self->setFocus(Qt::OtherFocusReason);
    g_refocusing = false;
  });
}

void InputBox::textWasChanged(const QString &text) {
  // The same text as the last one handled does not run Change again.
  if (text == lastText_) return;
  lastText_ = text;
  Change();
}

void InputBox::Change() {
  if (!spec_.change) return;
  Guard(objectName(), [this] {
    const CompanionLock &lock = spec_.lock;
    const bool locks = !lock.companions.isEmpty();
    const double degrees = value();
    // Moving off lock.at enables the companions; at it they are emptied when lock.empty is set,
    // disabled and shown locked. With lock.at 90, typing 90 locks them and 89 frees them.
    if (locks && degrees != lock.at) {
      for (const auto &c : lock.companions)
        if (c) c->setEnabled(true);
    }
    if (locks && degrees == lock.at) {
      for (const auto &c : lock.companions) {
        if (!c) continue;
        if (lock.empty) c->setText(QString());
        if (!c) continue;
        c->setEnabled(false);
        c->setBackColor(LockedBackColor());
      }
    }
    // The colour is reset on every change before the range test, so a corrected value loses the
    // error colour.
    setBackColor(spec_.baseColor ? spec_.baseColor() : NormalBackColor());
    if (outOfRange()) {
      setBackColor(ErrorBackColor());
      MsgBox(spec_.rangeMessage, MsgButtons::Ok, MsgIcon::None, QString(), window());
    }
    // Below lock.at the companions get the normal colour back; above it they are enabled but keep
    // the colour they have.
    if (locks && degrees < lock.at) {
      for (const auto &c : lock.companions)
        if (c) c->setBackColor(NormalBackColor());
    }
    if (spec_.afterChange) spec_.afterChange();
  });
}

bool CommandBlocked(const QWidget *anyWidget) {
  if (!anyWidget) return false;
  const auto it = holders().constFind(anyWidget->window());
  // A holder that has been destroyed reads as null here and blocks nothing.
  if (it == holders().constEnd() || !it.value()) return false;
  const InputBox *box = it.value();
  return box->isVisible() && box->isEnabled() && box->keepsFocus();
}

void Beep() {
  // Counted before the sound, so BeepCount includes every call.
  ++g_beeps;
  QApplication::beep();
}

int BeepCount() { return g_beeps; }
void ResetBeepCount() { g_beeps = 0; }

}  // namespace platform
