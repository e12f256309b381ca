#include "sight/establish_fix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/build.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "sight/core/fix.h"
#include "sight/core/fix_text.h"
#include "sight/sight_reduction_window.h"

namespace sight {

namespace {

using platform::PrintItem;
using platform::Tab;
using platform::tw;

// Where the list, the fix and the failure text begin, twips from the top.
constexpr int kListTop = 1000;
constexpr int kResultTop = 6278;
constexpr int kFailureTop = 6500;
// Pitch of the check boxes and of the rows beside them, twips.
constexpr int kRowPitch = 389;

QLabel *MakeLabel(QWidget *parent, const char *name, const char *text, int left, int top,
                  bool underline) {
  QLabel *l = platform::Label(parent, name, QString::fromUtf8(text), left, top);
  l->setFont(
      platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25, false, false, underline));
  l->adjustSize();
  l->move(tw(left), tw(top));
  return l;
}

// The sight reduction window's lasting data (saved sights, FixData1 to FixData12), while that
// window is part of the program.
Form1Data *SightReductionData() {
  return platform::Registered<Form1>() ? &platform::Data<Form1>() : nullptr;
}

// Boxes are shown for the listed sights once two are saved.
int BoxesShown(const SavedSights &store) { return store.Count() >= 2 ? store.ListRows() : 0; }

}  // namespace

FixChecks MakeFixChecks(QWidget *window) {
  FixChecks checks{};
  for (int k = 0; k < kFixListRows; ++k) {
    QCheckBox *c = platform::Check(window, QStringLiteral("Check%1").arg(k + 1), QString(), 240,
                                   980 + kRowPitch * k, 255, 255, false);
    c->hide();
    checks[k] = c;
  }
  return checks;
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
    surface.SetCurrent(0, kListTop + kRowPitch * (k - 1));
    surface.Print(platform::ColumnRow(row(k)));
  }
}

void PrintFixLines(platform::Surface &surface, int top, const std::vector<std::string> &lines) {
  surface.SetCurrent(0, top);
  for (const std::string &line : lines) {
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

Form4::Form4() {
  platform::DesignWindow(*this, QStringLiteral("Establish Fix"), 7395, 7860,
                         platform::Placement::Centred);

  surface = platform::WindowSurface(this);

  lblSelect = MakeLabel(this, "lblSelect", "Select at least two sights for fix determination:", 120,
                        240, false);
  lblSelect->setGeometry(tw(120), tw(240), tw(3375), tw(255));
  lblBody = MakeLabel(this, "lblBody", "Body", 720, 600, true);
  lblZT = MakeLabel(this, "lblZT", "Zone Time", 1920, 600, true);
  lbla = MakeLabel(this, "lbla", "a (miles)", 3120, 600, true);
  lblZN = MakeLabel(this, "lblZN", "Zn", 4200, 600, true);
  lblL = MakeLabel(this, "lblL", "DR L", 5040, 600, true);
  lbLo = MakeLabel(this, "lbLo", "DR Lo", 6240, 600, true);

  Check = MakeFixChecks(this);
  fix = new platform::Result(this, QStringLiteral("resultFix"),
                             [this] { PrintList(ShownRows(Check)); });
  for (QCheckBox *c : Check) fix->watch(c);

  cmdFix = platform::Button(this, QStringLiteral("cmdFix"), QStringLiteral("Calculate &Fix"), 2760,
                            5698, 1815, 375);

  Command1 = platform::PrintButton(this, 7050, 0);
  Command1->setObjectName(QStringLiteral("Command1"));

  platform::OnCommand(
      cmdFix, [this] { cmdFix_Click(); }, QStringLiteral("Fix"));
  platform::OnCommand(Command1, [this] { Command1_Click(); });
}

void Form4::ShowFixList(int rows) {
  for (QCheckBox *c : Check) {
    c->setVisible(false);
    c->setChecked(false);
  }
  platform::Show<Form4>();
  for (int k = 0; k < rows; ++k) Check[k]->setVisible(true);
  WriteFixScreen();
}

void Form4::WriteFixScreen() {
  Form1Data *d = SightReductionData();
  if (d) listOffset_ = d->Store.ListOffset();
  PrintList(d ? d->Store.ListRows() : 0);
}

void Form4::PrintList(int rows) {
  Form1Data *d = SightReductionData();
  const int listed = d ? std::min(rows, d->Store.Count() - listOffset_) : 0;
  PrintFixRows(*surface, listed,
               [&](int k) { return FixListRow(d->Store.Sight(listOffset_ + k)); });
}

void Form4::cmdFix_Click() {
  fix->begin();
  std::vector<FixSight> selection;
  if (Form1Data *d = SightReductionData()) {
    // Sights saved since the list was printed shift the list of the last twelve: list, boxes
    // and records are packed again together, and each ticked sight keeps its tick at the row
    // where it now stands (a sight no longer listed drops out).
    const std::set<int> ticked =
        TickedSlots(Check, listOffset_, [d](int k) { return d->FixDataRecords[k].has_value(); });
    d->FixData();
    Retick(Check, ticked, d->Store.ListOffset(), BoxesShown(d->Store));
    for (int k = 0; k < kFixListRows; ++k)
      if (Check[k]->isChecked() && d->FixDataRecords[k])
        selection.push_back(ToFixSight(*d->FixDataRecords[k]));
  }
  WriteFixScreen();
  if (selection.size() < 2) {
    platform::MsgBox(QString::fromLatin1(kSelectTwoSightsMessage));
    return;
  }

  const FixResult r = EstablishFix(selection);
  if (r.Status != FixStatus::Fixed)
    PrintFixLines(*surface, kFailureTop, {kFixNotEstablished, kFixNotEstablishedReason});
  else
    PrintFixLines(*surface, kResultTop, FixLines(r));
  fix->shown();
}

void Form4::Command1_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight
