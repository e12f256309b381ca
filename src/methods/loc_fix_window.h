// Form11: Establish LoC Fix, the least-squares fix from two to twelve of the law-of-cosines
// sights saved in the sight reduction methods window.
#pragma once

#include <array>

#include "methods/core/saved_loc_sights.h"
#include "methods/sight_reduction_methods_data.h"
#include "platform/window/form.h"
#include "platform/window/layout.h"
#include "sight/shared/fix_list.h"

namespace platform {
class Result;
class Surface;
}  // namespace platform

namespace methods {

class Form11 : public platform::Form, public LoCFixListWindow {
  Q_OBJECT

 public:
  static constexpr const char kName[] = "Form11";
  Form11();

  QLabel *Label1 = nullptr;  // "Select at least two sights for fix determination:"
  QLabel *lbla = nullptr, *lblZn = nullptr, *lblL = nullptr, *lblLo = nullptr, *lblTime = nullptr;
  sight::FixChecks Check{};       // Check1 .. Check12
  QPushButton *cmdFix = nullptr;  // "Calculate &Fix"
  QPushButton *cmdPrint = nullptr;
  platform::Surface *surface = nullptr;

  // The printed fix (or why there is none): a box ticked or unticked takes it off, the list
  // kept as printed, so that no fix stands beside ticks that did not make it.
  platform::Result *fix = nullptr;

  // The sight reduction methods window's Establish Fix: every box hidden and unticked, the
  // window shown, the boxes of the first `rows` rows shown again and the list of the saved
  // sights printed.
  void ShowFixList(int rows) override;

  // Clears the window and prints the listed sights of `store`, row k beside check box k.
  void PrintList(const SavedLoCSights &store);

  // Calculate Fix: list, boxes and records are first brought up to the sights saved now (a
  // ticked sight keeps its tick while it is listed); then the fix of the ticked sights, its
  // time, and its distance and bearing from the DR of the last ticked sight, or why there is
  // none.
  void cmdFix_Click();

 private:
  static const platform::Layout &layout();
  void buildControls();
  void cmdPrint_Click();

  // Clears the window and prints rows 1..`rows` of the list as it was last printed.
  void PrintRows(const SavedLoCSights &store, int rows);

  // The slot that row 1 of the printed list is, less one.
  int listBase_ = 0;
};

}  // namespace methods
