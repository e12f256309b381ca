#include "sight/shared/fix_list.h"

#include <QCheckBox>

#include <span>

#include "platform/page/surface.h"
#include "platform/window/controls.h"

namespace sight {

void OpenFixList(const FixChecks &checks, int rows, const std::function<void()> &show) {
  for (QCheckBox *c : checks) {
    c->setVisible(false);
    c->setChecked(false);
  }
  show();
  platform::ShowAll(std::span(checks).first(static_cast<std::size_t>(rows)), true);
}

int ShownRows(const FixChecks &checks) {
  int rows = 0;
  while (rows < kFixListRows && !checks[rows]->isHidden()) ++rows;
  return rows;
}

std::set<int> TickedSlots(const FixChecks &checks, int base,
                          const std::function<bool(int)> &hasRecord) {
  std::set<int> ticked;
  for (int k = 0; k < kFixListRows; ++k)
    if (checks[k]->isChecked() && hasRecord(k)) ticked.insert(base + k + 1);
  return ticked;
}

void PrintFixRows(platform::Surface &surface, int rows,
                  const std::function<std::vector<numtext::ColumnText>(int)> &row) {
  surface.ScaleDefault();
  surface.Cls();
  // Row k stands beside check box k: the rows keep the boxes' pitch whatever the font's line
  // height (two lines of the window's font on the screens the window was laid out for).
  for (int k = 1; k <= rows; ++k) {
    surface.SetCurrent(0, kFixListTop + kFixRowPitch * (k - 1));
    surface.Print(platform::ColumnRow(row(k)));
  }
}

void PrintFixLines(platform::Surface &surface, int top, const std::vector<std::string> &lines) {
  // Two pixels in from the left edge, so that no letter's ink stands on it (still column 1).
  constexpr int kLeftTwips = 30;
  surface.SetCurrentY(top);
  for (const std::string &line : lines) {
    surface.SetCurrentX(kLeftTwips);
    if (line.empty())
      surface.Print();
    else
      surface.Print({line});
  }
}

void Retick(const FixChecks &checks, const std::set<int> &ticked, int base, int shown) {
  for (int k = 0; k < kFixListRows; ++k) {
    checks[k]->setVisible(k < shown);
    checks[k]->setChecked(k < shown && ticked.count(base + k + 1) > 0);
  }
}

}  // namespace sight
