// The list of a fix window: a check box beside each listed sight, the rows printed beside them
// and the fix printed below.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "numtext/worksheet.h"
#include "sight/core/saved_sights.h"

class QCheckBox;
class QWidget;

namespace platform {
class Surface;
}  // namespace platform

namespace sight {

// A fix window as the window that saved the sights opens it: shown with the first `rows` saved
// sights listed, none ticked.
class FixListWindow {
 public:
  virtual ~FixListWindow() = default;
  virtual void ShowFixList(int rows) = 0;
};

// The check boxes of a fix list, one beside each row of the list.
using FixChecks = std::array<QCheckBox *, kFixListRows>;

// Check1 to Check12 of a fix window, hidden, one beside each row of the list (from 980 twips, at
// the rows' pitch). They are the inputs of the window's fix.
FixChecks MakeFixChecks(QWidget *window);

// A fix window opened on its list (ShowFixList): every box hidden and unticked, the window shown
// by `show`, then the boxes of the first `rows` rows shown again; the window prints its list
// after.
void OpenFixList(const FixChecks &checks, int rows, const std::function<void()> &show);

// How many rows the list shows: its boxes not hidden, from the first.
int ShownRows(const FixChecks &checks);

// The saved sights ticked now: the slot (1..50) of each ticked row that has a record, the list
// printed from slot `base` + 1.
std::set<int> TickedSlots(const FixChecks &checks, int base,
                          const std::function<bool(int)> &hasRecord);

// Clears the window's surface and prints rows 1..`rows` of a fix list, row k (its columns
// `row(k)`) beside box k.
void PrintFixRows(platform::Surface &surface, int rows,
                  const std::function<std::vector<numtext::ColumnText>(int)> &row);

// Prints lines on a fix window's surface from `top` twips down: the fix, or why there is none
// (an empty text is an empty line).
void PrintFixLines(platform::Surface &surface, int top, const std::vector<std::string> &lines);

// The boxes of the list printed again from slot `base` + 1: the first `shown` shown, the others
// hidden; each sight of `ticked` still listed ticked at the row where it now stands, every other
// box unticked.
void Retick(const FixChecks &checks, const std::set<int> &ticked, int base, int shown);

}  // namespace sight
