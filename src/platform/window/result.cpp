// A command's result on a window, and the rule that keeps it true to the boxes.
#include "platform/window/result.h"

#include "platform/input/fields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <utility>

namespace platform {

Result::Result(QWidget *window, const QString &name, std::function<void()> clear)
    : QObject(window), clear_(std::move(clear)) {
  setObjectName(name);
}

void Result::watch(std::initializer_list<QWidget *> inputs) {
  for (QWidget *input : inputs) watch(input);
}

namespace {

// Runs `changed` at every change of the control's value (a box's text, a list's selection, an
// option's or check box's state); false for a control that holds no value.
// An input box's change is watched at its start, ahead of the box's own steps: the result is off
// the page before the box's range message is shown or the window's calls of the change run.
bool OnChange(QWidget *control, QObject *receiver, const std::function<void()> &changed) {
  if (auto *inputBox = qobject_cast<InputBox *>(control)) {
    QObject::connect(inputBox, &InputBox::changeStarts, receiver, changed);
  } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
    QObject::connect(box, &QLineEdit::textChanged, receiver, changed);
  } else if (auto *list = qobject_cast<QComboBox *>(control)) {
    QObject::connect(list, &QComboBox::currentIndexChanged, receiver, changed);
    if (list->isEditable()) QObject::connect(list, &QComboBox::editTextChanged, receiver, changed);
  } else if (auto *listBox = qobject_cast<QListWidget *>(control)) {
    QObject::connect(listBox, &QListWidget::currentRowChanged, receiver, changed);
    QObject::connect(listBox, &QListWidget::itemChanged, receiver, changed);
  } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    QObject::connect(button, &QAbstractButton::toggled, receiver, changed);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Result::watch(QWidget *input) { watch(input, {}); }

void Result::watch(QWidget *input, std::function<bool()> reads) {
  if (!input) return;
  for (const QPointer<QWidget> &known : inputs_)
    if (known == input) return;
  const auto changed = [this, input, reads = std::move(reads)] {
    if (!reads || reads()) inputChanged(input);
  };
  if (OnChange(input, this, changed)) inputs_.append(input);
}

void Result::shownIn(std::initializer_list<QWidget *> boxes) {
  for (QWidget *box : boxes)
    if (box)
      OnChange(box, this, [this] {
        if (standing_) forget();
      });
}

namespace {

bool IsInput(QWidget *w) {
  if (auto *box = qobject_cast<QLineEdit *>(w)) return !box->isReadOnly();
  if (qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w)) return true;
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->isCheckable();
  return false;
}

bool Inside(QWidget *w, std::initializer_list<QWidget *> except) {
  for (QWidget *e : except)
    if (e && (w == e || e->isAncestorOf(w))) return true;
  return false;
}

}  // namespace

void Result::watchAll(QWidget *container, std::initializer_list<QWidget *> except) {
  if (!container) return;
  if (IsInput(container) && !Inside(container, except)) watch(container);
  for (QWidget *w : container->findChildren<QWidget *>())
    if (IsInput(w) && !Inside(w, except)) watch(w);
}

void Result::handOn(QWidget *command, std::function<bool()> available) {
  if (!command) return;
  handOns_.append({command, std::move(available)});
  if (!standing_) command->setEnabled(false);
}

void Result::begin() {
  drop();
  disableHandOns();
}

void Result::shown() {
  standing_ = true;
  for (const HandOn &h : handOns_)
    if (h.command) h.command->setEnabled(!h.available || h.available());
}

void Result::drop() {
  if (!standing_) return;
  standing_ = false;
  disableHandOns();
  if (clear_) clear_();
  emit dropped(nullptr);
}

void Result::forget() {
  standing_ = false;
  disableHandOns();
}

QList<QWidget *> Result::inputs() const {
  QList<QWidget *> out;
  for (const QPointer<QWidget> &w : inputs_)
    if (w) out.append(w);
  return out;
}

void Result::inputChanged(QWidget *input) {
  if (!standing_) return;
  standing_ = false;
  disableHandOns();
  if (clear_) clear_();
  emit dropped(input);
}

void Result::disableHandOns() {
  for (const HandOn &h : handOns_)
    if (h.command) h.command->setEnabled(false);
}

}  // namespace platform

#include "moc_result.cpp"
