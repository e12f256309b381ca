// The list of a fix window: a check box beside each listed sight, the rows printed beside them
// and the fix printed below.
#pragma once

#include <QCheckBox>

#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "numtext/worksheet.h"
#include "platform/window/layout.h"
#include "sight/core/saved_sights.h"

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

// Where the list's first row is printed, and the pitch of its rows and of the check boxes
// beside them, twips.
inline constexpr int kFixListTop = 1000;
inline constexpr int kFixRowPitch = 389;

// The rows of Check1 to Check12 of the fix window W, written to its `checks`: check boxes without
// a caption in the desktop's own style, one beside each row of the list (from 980 twips, at the
// rows' pitch), hidden once built. They are the inputs of the window's fix.
template <class W>
platform::Layout FixCheckRows(FixChecks W::*checks) {
  static constexpr const char *kNames[kFixListRows] = {"Check1", "Check2",  "Check3",  "Check4",
                                                       "Check5", "Check6",  "Check7",  "Check8",
                                                       "Check9", "Check10", "Check11", "Check12"};
  platform::Layout rows;
  for (int k = 0; k < kFixListRows; ++k)
    rows.push_back({.kind = platform::Kind::Check,
                    .name = kNames[k],
                    .into = platform::IntoAt(checks, static_cast<std::size_t>(k)),
                    .left = 240,
                    .top = kFixListTop - 20 + kFixRowPitch * k,  // 20 twips above its row
                    .width = 255,
                    .height = 255,
                    .small = false});
  rows.push_back(platform::StepRow([checks](QWidget &window) {
    for (QCheckBox *c : static_cast<W &>(window).*checks) c->hide();
  }));
  return rows;
}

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
