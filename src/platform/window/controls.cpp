// Events of the standard controls (see controls.h).
#include "platform/window/controls.h"

#include "platform/input/fields.h"
#include "platform/system/guard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {
namespace {

// The guard's name: `calculation` when given, else the control's object name, read once when the
// handler is connected.
QString NameOr(const QObject *o, const QString &calculation) {
  return calculation.isEmpty() ? o->objectName() : calculation;
}

}  // namespace

// The blocker keeps clear and addItems from raising currentIndexChanged, so the click handler
// stays silent; index -1 then makes the window's first selection by code a real change that does
// raise it.
void FillList(QComboBox *list, const QStringList &items) {
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(items);
  list->setCurrentIndex(-1);
}

void FillList(QListWidget *list, const QStringList &items) {
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(items);
  list->setCurrentRow(-1);
}

// Matches the whole text, case included; setCurrentIndex raises the handler only when the index
// actually changes.
bool SelectListText(QComboBox *list, const QString &text) {
  const int i = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  list->setCurrentIndex(i);
  return true;
}

// Index -1 (no choice yet) reads as item 0.
QString ListItemText(const QComboBox *list) {
  return list->currentIndex() < 0 ? list->itemText(0) : list->currentText();
}

numtext::Hemisphere ListHemisphere(const QComboBox *list) {
  return ListValue(list, [](const std::string &text) { return numtext::ParseHemisphere(text); });
}

void OnClick(QComboBox *list, std::function<void()> handler, const QString &calculation) {
  const QString name = NameOr(list, calculation);
  QObject::connect(list, &QComboBox::currentIndexChanged, list,
                   [handler, name](int) { Guard(name, handler); });
}

void OnClick(QListWidget *list, std::function<void()> handler, const QString &calculation) {
  const QString name = NameOr(list, calculation);
  QObject::connect(list, &QListWidget::currentRowChanged, list,
                   [handler, name](int) { Guard(name, handler); });
}

// toggled fires for the option going off as well as the one coming on; only the one coming on runs
// its handler, so a switch within a group runs one handler.
void OnClick(QRadioButton *option, std::function<void()> handler, const QString &calculation) {
  const QString name = NameOr(option, calculation);
  QObject::connect(option, &QRadioButton::toggled, option, [handler, name](bool on) {
    if (on) Guard(name, handler);
  });
}

// Unlike an option, both ticking and unticking run the handler.
void OnClick(QCheckBox *check, std::function<void()> handler, const QString &calculation) {
  const QString name = NameOr(check, calculation);
  QObject::connect(check, &QCheckBox::toggled, check,
                   [handler, name](bool) { Guard(name, handler); });
}

// Refused clicks return before the guard; otherwise the guard also gets the button's window.
void OnCommand(QAbstractButton *button, std::function<void()> handler, const QString &calculation) {
  const QString name = NameOr(button, calculation);
  QObject::connect(button, &QAbstractButton::clicked, button, [button, handler, name] {
    if (CommandRefused(button)) return;
    Guard(name, handler, button->window());
  });
}

}  // namespace platform
