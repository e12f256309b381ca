// Form4: Establish Fix, the least-squares fix from two to twelve of the saved sights.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "numtext/worksheet.h"

#include "platform/form.h"
#include "platform/layout.h"
#include "sight/core/saved_sights.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class Result;
class Surface;
}  // namespace platform

namespace sight {

// The check boxes of a fix list, one beside each row of the list.
using FixChecks = std::array<QCheckBox *, kFixListRows>;

// Check1 to Check12 of a fix window, hidden, one beside each row of the list (from 980 twips, at
// the rows' pitch). They are the inputs of the window's fix.
FixChecks MakeFixChecks(QWidget *window);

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

class Form4 : public platform::Form {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form4";
  Form4();

  QLabel *lblSelect = nullptr;
  QLabel *lblBody = nullptr;
  QLabel *lblZT = nullptr;
  QLabel *lbla = nullptr;
  QLabel *lblZN = nullptr;
  QLabel *lblL = nullptr;
  QLabel *lbLo = nullptr;
  std::array<QCheckBox *, kFixListRows> Check{};  // Check1 .. Check12
  QPushButton *cmdFix = nullptr;                  // "Calculate &Fix"
  QPushButton *Command1 = nullptr;                // print
  platform::Surface *surface = nullptr;

  // The printed fix (or why there is none): a box ticked or unticked takes it off, the list
  // kept as printed, so that no fix stands beside ticks that did not make it.
  platform::Result *fix = nullptr;

  // Clears the window and prints the list of the saved sights now listed (the last twelve
  // saved, oldest first), row k beside check box k. The sight reduction window's Establish Fix
  // runs it right after packing FixData1 to FixData12 from the same sights.
  void WriteFixScreen();

  // The sight reduction window's Establish Fix: every box hidden and unticked, the window shown,
  // the boxes of the first `rows` rows shown again and the list printed.
  void ShowFixList(int rows);

  // Calculate Fix: list, boxes and records are first brought up to the sights saved now (a
  // ticked sight keeps its tick while it is listed); then the fix of the ticked sights with its
  // time, and its distance and bearing from that sight's DR, or why there is none.
  void cmdFix_Click();

 private:
  static const platform::Layout &layout();
  void buildControls();
  void Command1_Click();

  // Clears the window and prints rows 1..`rows` of the list as it was last printed.
  void PrintList(int rows);

  // The saved sight (1..50) that row 1 of the printed list is, less one.
  int listOffset_ = 0;
};

}  // namespace sight
