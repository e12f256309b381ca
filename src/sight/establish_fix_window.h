// Form4: Establish Fix, the least-squares fix from two to twelve of the saved sights.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "numtext/worksheet.h"

#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "sight/core/saved_sights.h"
#include "sight/shared/fix_list.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class Result;
class Surface;
}  // namespace platform

namespace sight {

class Form4 : public platform::Form, public FixListWindow {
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
  void ShowFixList(int rows) override;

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
