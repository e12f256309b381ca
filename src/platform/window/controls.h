// Events of the standard controls as the windows expect them.
//
// A click handler runs whenever the control's value changes, whether the student changed it or
// the code did: selecting a list item by code (setCurrentIndex, SelectListText) runs the list's
// click handler, setting an option button on by code (setChecked(true)) runs its click
// handler, changing a check box by code runs its click handler. A write that leaves the value
// as it was raises nothing (some chains of handlers end only because of that). Every handler
// runs inside the command guard (guard.h), named by `calculation` or else by the control's name.
//
// Lists start with no selection: FillList fills a list without raising anything and leaves it
// on no item (index -1); the window's load then selects the design item by code, which runs the
// click handler as the windows expect.
//
// Command buttons are connected with OnCommand: a click does nothing while an input box of the
// window keeps the focus because its value may not be left (fields.h); otherwise the handler
// runs inside the guard.
#pragma once

#include <QString>
#include <QStringList>

#include <QWidget>

#include <functional>
#include <initializer_list>

#include "numtext/numtext.h"
#include "platform/system/strings.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace platform {

// Shows (on) or hides every control of a list, or enables or disables them: the controls of a
// row, a frame or a result that come and go together. The container forms take any range of
// pointers to widgets (a window's array of a column's boxes, say).
inline void ShowAll(std::initializer_list<QWidget *> controls, bool on) {
  for (QWidget *c : controls) c->setVisible(on);
}
inline void EnableAll(std::initializer_list<QWidget *> controls, bool on) {
  for (QWidget *c : controls) c->setEnabled(on);
}
template <class Range>
void ShowAll(const Range &controls, bool on) {
  for (QWidget *c : controls) c->setVisible(on);
}
template <class Range>
void EnableAll(const Range &controls, bool on) {
  for (QWidget *c : controls) c->setEnabled(on);
}

// Fills a drop-down list or a list box with `items` without raising its click handler and
// leaves it with no selection.
void FillList(QComboBox *list, const QStringList &items);
void FillList(QListWidget *list, const QStringList &items);

// Selects the item whose text is `text` (the windows compare list texts, never indexes); runs
// the click handler when the selection changes. Returns false, changing nothing, when no item
// has that text.
bool SelectListText(QComboBox *list, const QString &text);

// The text of the item a list shows. A list with no item chosen yet (while its window sets the
// lists up or opens again) reads as its first item.
QString ListItemText(const QComboBox *list);

// The value a list's item names, by the parser of the list's texts (a unit, a side, an option):
// ListValue(cboPressure, almanac::ParsePressureUnit). Reads as ListItemText; a text the parser
// does not know throws, as the parser does.
template <class Parse>
auto ListValue(const QComboBox *list, Parse parse) {
  return parse(S(ListItemText(list)));
}

// The side a hemisphere list shows, read as ListValue; an item that names no side throws
// numtext::UnknownHemisphere.
numtext::Hemisphere ListHemisphere(const QComboBox *list);

// Click handlers.
void OnClick(QComboBox *list, std::function<void()> handler, const QString &calculation = {});
void OnClick(QListWidget *list, std::function<void()> handler, const QString &calculation = {});
// An option button's handler runs when the option becomes selected.
void OnClick(QRadioButton *option, std::function<void()> handler, const QString &calculation = {});
// A check box's handler runs when it is ticked or unticked.
void OnClick(QCheckBox *check, std::function<void()> handler, const QString &calculation = {});

// A command button: refused while a box of its window keeps the focus; otherwise `handler`
// runs inside the guard named `calculation` (the button's object name when empty).
void OnCommand(QAbstractButton *button, std::function<void()> handler,
               const QString &calculation = {});

}  // namespace platform
