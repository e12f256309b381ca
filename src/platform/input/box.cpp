// The input box (see box.h): the key filter, the change steps, the validation, the context menu
// and the text box. The focus hold is in focus_hold.h; the families that configure a box are in
// fields.h.
#include "platform/input/box.h"

#include "numtext/numtext.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// The selection a test stands in for the system's (SetSelectionText).
std::optional<QString> g_selection;

// Offers Enter or Esc to the window (its default or cancel button); true when it took the key.
bool WindowTakesKey(QWidget *box, QKeyEvent *event) {
  QWidget *w = box->window();
  if (w == box) return false;
  event->accept();
  QApplication::sendEvent(w, event);
  return event->isAccepted();
}

}  // namespace

// ---- The box ----------------------------------------------------------------------------------

InputBox::InputBox(QWidget *parent, const QString &name, FieldConfig config)
    : QLineEdit(parent),
      config_(std::move(config)),
      hold_(std::make_unique<FocusHold>(*this, *this)) {
  setObjectName(name);
  setBackColor(NormalBackColor());
  connect(this, &QLineEdit::textChanged, this, &InputBox::textWasChanged);
}

double ValOf(const QString &text) { return numtext::Val(S(text)); }

double InputBox::value() const { return ValOf(text()); }
double InputBox::valueComma() const { return numtext::ValComma(S(text())); }

bool InputBox::outOfRange() const { return judgedOut(config_.outOfRange); }
bool InputBox::outOfRangeQuiet() const { return judgedOut(config_.outOfRangeQuiet); }
bool InputBox::keepsFocus() const { return config_.keepFocus && config_.keepFocus(text()); }

namespace {
// The characters a number box can be typed on with (the key filter of the box decides which).
constexpr char16_t kNumberKeys[] = u"0123456789.,+-";
// How far a box without a maximum length is followed: a few characters show whether the
// number can still come into range.
constexpr int kUnlimitedDepth = 4;
// The texts the search for a completion tries at most.
constexpr int kSearchBudget = 4000;
}  // namespace

bool InputBox::judgedOut(const TextTest &test) const {
  const QString t = text();
  if (!test || !test(t)) return false;
  const int depth =
      config_.maxLength > 0 ? config_.maxLength - static_cast<int>(t.length()) : kUnlimitedDepth;
  return !completes(t, depth);
}

bool InputBox::completes(const QString &from, int depth) const {
  // Breadth first, so that the shortest completion is met first; a search that runs out of its
  // budget judges the text as it stands.
  QList<QString> level{from};
  int tried = 0;
  for (int d = 0; d < depth && !level.isEmpty(); ++d) {
    QList<QString> next;
    for (const QString &t : level) {
      for (const char16_t k : std::u16string_view(kNumberKeys)) {
        const QChar c(k);
        if (!takesKey(c, t, static_cast<int>(t.length()))) continue;
        if (++tried > kSearchBudget) return false;
        const QString longer = t + c;
        const auto fails = [&longer](const TextTest &test) { return test && test(longer); };
        if (!fails(config_.outOfRange) && !fails(config_.outOfRangeQuiet) &&
            !fails(config_.keepFocus))
          return true;
        next << longer;
      }
    }
    level = std::move(next);
  }
  return false;
}

void InputBox::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  switch (hold_->FocusArrives(event->reason())) {
    case Arrival::SelectAll: SelectAllText(); break;
    case Arrival::SelectAfterPress: selectOnPress_ = true; break;
    case Arrival::KeepCaret: break;
  }
}

void InputBox::mousePressEvent(QMouseEvent *event) {
  QLineEdit::mousePressEvent(event);
  if (std::exchange(selectOnPress_, false)) SelectAllText();
}

void InputBox::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  selectOnPress_ = false;
  hold_->FocusLeaves(event->reason());
}

void InputBox::FocusSelected() {
  hold_->TakeFocusNamed();
  SelectAllText();
}

void InputBox::setBackColor(const QColor &color) {
  back_ = color;
  QPalette p = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(group, QPalette::Base, color);
  setPalette(p);
  SetDisabledTextColor(this);
}

void InputBox::SelectAllText() { setSelection(0, text().length()); }

bool InputBox::takesKey(QChar c, const QString &text, int caret) const {
  if (c.isDigit() && c.unicode() < 128) return true;
  if (c == QLatin1Char('.')) {
    const bool allowed = config_.pointWhile ? config_.pointWhile() : config_.point;
    return allowed && !text.contains(QLatin1Char('.'));
  }
  if (c == QLatin1Char(',')) return config_.comma;
  if (!config_.signs.isEmpty() && config_.signs.contains(c)) return caret == 0;
  return false;
}

bool InputBox::keysShut() {
  if (!config_.refuseKeys || !config_.refuseKeys()) return false;
  refuse();
  if (config_.keysRefused) config_.keysRefused();
  return true;
}

bool InputBox::insertTyped(const QString &pasted) {
  if (isReadOnly() || pasted.isEmpty()) return false;
  if (hold_->EditRefused() || keysShut()) return false;
  QString t = text();
  int at = caret();
  int replaced = selectedText().length();
  for (const QChar c : pasted) {
    const bool tooLong = config_.maxLength > 0 && t.length() - replaced + 1 > config_.maxLength;
    if (!takesKey(c, t, at) || tooLong) {
      refuse();
      return false;
    }
    t.replace(at, replaced, QString(c));
    ++at;
    replaced = 0;
  }
  insert(pasted);
  return true;
}

void InputBox::pasteTyped() { insertTyped(QGuiApplication::clipboard()->text()); }

// The middle button pastes the selection where the caret is put, through the key filter.
void InputBox::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::MiddleButton) {
    if (const std::optional<QString> selection = SelectionText()) {
      if (!isReadOnly()) {
        deselect();
        insertTyped(*selection);
      }
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void InputBox::contextMenuEvent(QContextMenuEvent *event) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The items that change the text do it through the box: refused while another box of the
  // window holds the focus, and the Paste through the key filter as typing. Each is known by the
  // shortcut it shows (Delete by having none) and named as its icon is ("edit-paste"); Qt
  // connects them to the box and to its text control, which they leave for the box's own call.
  struct Item {
    const char *name;
    std::optional<QKeySequence::StandardKey> key;  // none: Delete
    std::function<void()> edit;                    // none: an item that changes no text
  };
  const Item items[] = {
      {"edit-undo", QKeySequence::Undo, [this] { undo(); }},
      {"edit-redo", QKeySequence::Redo, [this] { redo(); }},
      {"edit-cut", QKeySequence::Cut, [this] { cut(); }},
      {"edit-copy", QKeySequence::Copy, nullptr},
      {"edit-paste", QKeySequence::Paste, [this] { pasteTyped(); }},
      {"edit-delete", std::nullopt, [this] { del(); }},
      {"edit-select-all", QKeySequence::SelectAll, nullptr},
  };
  for (QAction *a : menu->actions()) {
    if (a->isSeparator() || a->menu()) continue;
    const QString shown = a->text().section(QLatin1Char('\t'), 1);
    const auto it = std::ranges::find_if(items, [&shown](const Item &item) {
      return item.key ? shown == QKeySequence(*item.key).toString(QKeySequence::NativeText)
                      : shown.isEmpty();
    });
    if (it == std::end(items)) continue;
    a->setObjectName(QString::fromLatin1(it->name));
    if (!it->edit) continue;
    a->disconnect(this);
    for (QObject *part : children())
      if (!part->isWidgetType()) a->disconnect(part);
    connect(a, &QAction::triggered, this, [this, edit = it->edit] {
      if (!hold_->EditRefused()) edit();
    });
  }
  menu->exec(event->globalPos());
  event->accept();
}

void InputBox::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

// A text may be dropped on a box that takes typing; it is copied, never moved.
void InputBox::dragMoveEvent(QDragMoveEvent *event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

// A drop inserts at the point where it falls, as a paste there would.
void InputBox::dropEvent(QDropEvent *event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  deselect();
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  insertTyped(event->mimeData()->text());
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void InputBox::refuse() {
  if (config_.beep) Beep();
}

void InputBox::keyPressEvent(QKeyEvent *event) {
  if (hold_->KeyRefused(event)) {
    event->accept();
    return;
  }
  if (keyTakenBeforeTyping(event)) return;
  typeCharacters(event->text());
  event->accept();
}

// The keys that are not typing: access keys, Backspace, Enter and Esc, the editing keys and
// pastes, Control+letter, moving keys; and every key of a box that takes no typing now.
bool InputBox::keyTakenBeforeTyping(QKeyEvent *event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const auto refused = [this, event] {
    refuse();
    event->accept();
    return true;
  };
  const auto asInAnyBox = [this, event] {
    QLineEdit::keyPressEvent(event);
    return true;
  };
  // Access keys of the window's buttons and options.
  if (mods & Qt::AltModifier) {
    event->ignore();
    return true;
  }
  if (key == Qt::Key_Backspace && !(mods & Qt::ControlModifier)) return asInAnyBox();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
    return WindowTakesKey(this, event) || refused();
  // Pastes go through the filter; the other standard editing keys do what they do in any box.
  if (event->matches(QKeySequence::Paste)) {
    if (!isReadOnly()) pasteTyped();
    event->accept();
    return true;
  }
  if (IsEditingKey(event)) return asInAnyBox();
  // Any other Control+letter types a control character: the filter refuses it.
  if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return refused();
  const QString typed = event->text();
  // Moving, Delete, Tab and the like.
  if (typed.isEmpty() || !typed.at(0).isPrint() || (mods & Qt::ControlModifier))
    return asInAnyBox();
  // A read-only box shows a value the window computes: typing changes nothing.
  if (isReadOnly() || keysShut()) {
    event->accept();
    return true;
  }
  return false;
}

// Each character through the key filter and the length, up to the first refused.
void InputBox::typeCharacters(const QString &typed) {
  for (const QChar c : typed) {
    if (!takesKey(c) || (config_.maxLength > 0 &&
                         text().length() - selectedText().length() + 1 > config_.maxLength)) {
      refuse();
      return;
    }
    insert(QString(c));
  }
}

void InputBox::textWasChanged(const QString &text) {
  emit changeStarts();
  if (text == lastText_) return;
  lastText_ = text;
  Change();
}

void InputBox::Change(ChangeRun run, const std::function<void()> &after) {
  const std::function<void()> &windowCalls = after ? after : config_.afterChange;
  if (!config_.change) {
    hold_->ValueChanged();
    return;
  }
  if (config_.afterChangeOnly) {
    // The window's handler comes last, so that the colour it gives stands.
    hold_->ValueChanged();
    if (windowCalls) Guard(objectName(), windowCalls, window());
    return;
  }
  // The range message waits for the window's calls, which clear the page of the value refused
  // (a message of theirs shows it first).
  const int hold = HoldMessages();
  {
    const QScopedValueRollback<int> holding(rangeHold_, hold);
    Guard(objectName(), [this, run, &windowCalls] {
      const InputBox *holder = lockHolder();
      if (EmptiedByItsLock(holder)) return;  // the change of the emptying does the rest
      const double degrees = value();
      LockOrFreeCompanions(degrees);
      TakeBaseColour(holder);
      TestRange(run);
      FreeCompanionsBelowTheLock(degrees);
      if (windowCalls) windowCalls();
    });
  }
  ReleaseMessages(hold);
  hold_->ValueChanged();
}

void InputBox::ShowRangeMessage() {
  MsgBox(config_.rangeMessage, MsgIcon::None, QString(), window());
}

void InputBox::setTextQuietly(const QString &text) {
  if (text == this->text()) return;
  // The text's own signal finds its change already seen (a text set by code is cut to the
  // maximum length of a free-text box); the change runs here, quietly.
  lastText_ = text.left(maxLength());
  setText(text);
  Change(ChangeRun::Quiet);
}

bool InputBox::EmptiedByItsLock(const InputBox *holder) {
  // A box its degrees lock takes no value of its own: written while locked (a stored place
  // writes the minutes after the degrees), it is emptied again and keeps the locked look.
  if (holder && holder->config_.lock.empty && !text().isEmpty()) {
    setText(QString());
    return true;
  }
  return false;
}

void InputBox::LockOrFreeCompanions(double degrees) {
  const CompanionLock &lock = config_.lock;
  if (lock.companions.isEmpty()) return;
  for (const auto &c : lock.companions)
    if (c) c->lockedBy_ = this;
  if (degrees != lock.at) {
    for (const auto &c : lock.companions)
      if (c) c->setEnabled(true);
  }
  if (degrees == lock.at) {
    for (const auto &c : lock.companions) {
      if (!c) continue;
      if (lock.empty) c->setText(QString());
      if (!c) continue;
      c->setEnabled(false);
      c->setBackColor(LockedBackColor());
    }
  }
}

void InputBox::TakeBaseColour(const InputBox *holder) {
  if (holder) {
    setEnabled(false);
    setBackColor(LockedBackColor());
  } else {
    setBackColor(config_.baseColor ? config_.baseColor() : NormalBackColor());
  }
}

void InputBox::TestRange(ChangeRun run) {
  if (outOfRange()) {
    setBackColor(ErrorBackColor());
    if (run == ChangeRun::Quiet) return;
    if (rangeHold_)
      HoldMessage(rangeHold_, config_.rangeMessage, window());
    else
      ShowRangeMessage();
  } else if (outOfRangeQuiet()) {
    setBackColor(ErrorBackColor());
  }
}

void InputBox::FreeCompanionsBelowTheLock(double degrees) {
  const CompanionLock &lock = config_.lock;
  if (lock.companions.isEmpty() || !(degrees < lock.at)) return;
  for (const auto &c : lock.companions)
    if (c) c->setBackColor(NormalBackColor());
}

const InputBox *InputBox::lockHolder() const {
  const InputBox *d = lockedBy_;
  if (!d || !d->config_.lock.companions.contains(const_cast<InputBox *>(this))) return nullptr;
  return d->value() == d->config_.lock.at ? d : nullptr;
}

// ---- Free text --------------------------------------------------------------------------------

namespace {

bool SingleByte(const QString &text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Takes only texts of single-byte characters (a paste holding another is refused whole).
class SingleByteValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString &input, int &) const override {
    return SingleByte(input) ? Acceptable : Invalid;
  }
};

}  // namespace

TextBox::TextBox(QWidget *parent, const QString &name, FieldConfig config)
    : InputBox(parent, name, std::move(config)) {
  if (this->config().maxLength > 0) setMaxLength(this->config().maxLength);
}

void TextBox::RefuseWideCharacters() {
  singleByte_ = true;
  setValidator(new SingleByteValidator(this));
}

bool TextBox::takesKey(QChar c, const QString &, int) const {
  return c.isPrint() && (!singleByte_ || c.unicode() <= 0xFF);
}

void TextBox::keyPressEvent(QKeyEvent *event) {
  if (focusHold().KeyRefused(event)) {
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool character = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
  if (!character) {
    InputBox::keyPressEvent(event);  // Backspace, Enter, moving keys, access keys, pastes
  } else if (keysShut()) {
    event->accept();
  } else if (!std::all_of(typed.begin(), typed.end(),
                          [this](QChar c) { return InputBox::takesKey(c); })) {
    Beep();
    event->accept();
  } else {
    QLineEdit::keyPressEvent(event);  // up to the length
  }
}

bool IsEditingKey(const QKeyEvent *event) {
  for (const auto editing : {QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Copy,
                             QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
    if (event->matches(editing)) return true;
  return false;
}

bool FailsValidation(const InputBox *box) { return box && box->focusHold().Fails(); }

bool HoldFailingBox(InputBox *box) {
  if (!FailsValidation(box)) return false;
  // The command's refusal names the box, which the student may have left: it comes up selected,
  // its window's holder, red; the refusal beeps, and says nothing more.
  box->FocusSelected();
  box->focusHold().ShowHeldColour();
  Beep();
  return true;
}

void FocusNamed(QWidget *control) {
  if (!control) return;
  if (auto *box = qobject_cast<InputBox *>(control))
    box->FocusSelected();
  else
    control->setFocus(Qt::OtherFocusReason);
}

bool ShownBoxRed(const InputBox *box, const QWidget *window) {
  return box->isVisibleTo(window) && box->backColor() == ErrorBackColor();
}

bool AnyShownBoxRed(std::initializer_list<const InputBox *> boxes, const QWidget *window) {
  return std::ranges::any_of(boxes, [window](const InputBox *b) { return ShownBoxRed(b, window); });
}

std::optional<QString> SelectionText() {
  if (g_selection) return g_selection;
  const QClipboard *clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return std::nullopt;
  return clipboard->text(QClipboard::Selection);
}

void SetSelectionText(std::optional<QString> text) { g_selection = std::move(text); }

}  // namespace platform

#include "moc_box.cpp"
