/*
 * Runs the Establish Fix window, which prints the last twelve saved sights of the sight reduction
 * window's data beside check boxes. Calculate Fix repacks that list, keeps the ticks of sights
 * still listed, and prints the least-squares fix of the ticked sights or why there is none.
 * listOffset_ ties each printed row to its saved sight between printing and fixing. The Result fix
 * reprints the bare list when a box changes, so a printed fix is taken off once its ticks change.
 */
#include "sight/establish_fix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/page/surface.h"
#include "platform/system/messages.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "platform/window/result.h"
#include "sight/core/fix.h"
#include "sight/core/fix_text.h"
#include "sight/sight_reduction_data.h"

namespace sight {

namespace {

using platform::PrintItem;
using platform::Tab;
using platform::tw;

// Where the fix and the failure text begin, twips from the top.
constexpr int kResultTop = 6278;
constexpr int kFailureTop = 6500;

// The sight reduction window's lasting data (saved sights, FixData1 to FixData12), while that
// window is part of the program: the record the shell links as the fix list's source.
Form1Data *SightReductionData() {
  // Without a linked record every caller falls back to an empty list and no selection.
  const std::vector<Form1Data *> linked = platform::Linked<Form1Data>();
  return linked.empty() ? nullptr : linked.front();
}

// Boxes are shown for the listed sights once two are saved.
int BoxesShown(const SavedSights &store) { return store.Count() >= 2 ? store.ListRows() : 0; }

}  // namespace

Form4::Form4() {
  platform::DesignWindow(*this, QStringLiteral("Establish Fix"), 7395, 7860,
                         platform::Placement::Centred);
  buildControls();

  // The result's redraw reprints the list for ShownRows(Check) rows, clearing the printed fix;
  // watching every box makes a tick change run it.
  fix = new platform::Result(this, QStringLiteral("resultFix"),
                             [this] { PrintList(ShownRows(Check)); });
  for (QCheckBox *c : Check) fix->watch(c);

  platform::OnCommand(
      cmdFix, [this] { cmdFix_Click(); }, QStringLiteral("Fix"));
  platform::OnCommand(Command1, [this] { Command1_Click(); });
}

const platform::Layout &Form4::layout() {
  using namespace platform;
  using K = Kind;
  // Built once on the first call and shared by every Form4.
  static const Layout table =
      Joined({{
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lblSelect),
                   .left = 120,
                   .top = 240,
                   .width = 3375,
                   .height = 255,
                   .text = "Select at least two sights for fix determination:",
                   .font = {.family = platform::kTahoma}},
                  // The headings of the list's columns (underlined).
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lblBody),
                   .left = 720,
                   .top = 600,
                   .text = "Body",
                   .font = {.family = platform::kTahoma, .underline = true}},
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lblZT),
                   .left = 1920,
                   .top = 600,
                   .text = "Zone Time",
                   .font = {.family = platform::kTahoma, .underline = true}},
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lbla),
                   .left = 3120,
                   .top = 600,
                   .text = "a (miles)",
                   .font = {.family = platform::kTahoma, .underline = true}},
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lblZN),
                   .left = 4200,
                   .top = 600,
                   .text = "Zn",
                   .font = {.family = platform::kTahoma, .underline = true}},
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lblL),
                   .left = 5040,
                   .top = 600,
                   .text = "DR L",
                   .font = {.family = platform::kTahoma, .underline = true}},
                  {.kind = K::Label,
                   ZEN_NAMED(Form4, lbLo),
                   .left = 6240,
                   .top = 600,
                   .text = "DR Lo",
                   .font = {.family = platform::kTahoma, .underline = true}},
              },  // Check1 to Check12, beside the rows of the list.
              FixCheckRows(&Form4::Check),
              {
                  {.kind = K::Button,
                   ZEN_NAMED(Form4, cmdFix),
                   .left = 2760,
                   .top = 5698,
                   .width = 1815,
                   .height = 375,
                   .text = "Calculate &Fix"},
                  {.kind = K::PrintButton,
                   .name = "cmdPrint",
                   .into = Into(&Form4::Command1),
                   .left = 7050,
                   .top = 0},
              }});
  return table;
}

void Form4::buildControls() {
  using platform::WindowFont, platform::kTahoma;
  surface = platform::WindowSurface(this);
  platform::BuildLayout(*this, layout());
  Command1->setObjectName(QStringLiteral("Command1"));
  // The underlined headings are resized to fit their captions.
  for (QLabel *l : {lblBody, lblZT, lbla, lblZN, lblL, lbLo}) l->adjustSize();
}

void Form4::ShowFixList(int rows) {
  OpenFixList(Check, rows, [] { platform::Show<Form4>(); });
  WriteFixScreen();
}

void Form4::WriteFixScreen() {
  Form1Data *d = SightReductionData();
  // With no data the old offset stays and an empty list is printed.
  if (d) listOffset_ = d->Store.ListOffset();
  PrintList(d ? d->Store.ListRows() : 0);
}

void Form4::PrintList(int rows) {
  Form1Data *d = SightReductionData();
  // Rows past the last saved sight are not printed: 5 saved, offset 0 and 12 rows give 5; with no
  // data, none.
  const int listed = d ? std::min(rows, d->Store.Count() - listOffset_) : 0;
  PrintFixRows(*surface, listed,
               [&](int k) { return FixListRow(d->Store.Sight(listOffset_ + k)); });
}

void Form4::cmdFix_Click() {
  // The path with too few sights returns before fix->shown() is reached.
  fix->begin();
  std::vector<FixDataRecord> selection;
  if (Form1Data *d = SightReductionData()) {
    // Sights saved since the list was printed shift the list of the last twelve: list, boxes
    // and records are packed again together, and each ticked sight keeps its tick at the row
    // where it now stands (a sight no longer listed drops out).
    const std::set<int> ticked =
        TickedSlots(Check, listOffset_, [d](int k) { return d->FixDataRecords[k].has_value(); });
    // The ticks were read against the old offset and records before this repacking; reading them
    // afterwards would pin each tick to whatever sight the new list puts in its row.
    d->FixData();
    Retick(Check, ticked, d->Store.ListOffset(), BoxesShown(d->Store));
    // Only rows that both carry a tick and hold a packed record enter the selection, in list
    // order.
    for (int k = 0; k < kFixListRows; ++k)
      if (Check[k]->isChecked() && d->FixDataRecords[k]) selection.push_back(*d->FixDataRecords[k]);
  }
  // Reprints the list under the new offset, clearing any earlier fix before a new one is printed.
  WriteFixScreen();
  // Fewer than two ticked sights leave only the list and the message.
  if (selection.size() < 2) {
    platform::MsgBox(QString::fromLatin1(kSelectTwoSightsMessage));
    return;
  }

  // The failure text prints at 6500 and the fix lines at 6278, both below the Calculate Fix
  // button, which starts at 5698.
  const FixResult r = EstablishFix(ToFixSights(selection));
  if (r.Status != FixStatus::Fixed)
    PrintFixLines(*surface, kFailureTop, {kFixNotEstablished, kFixNotEstablishedReason});
  else
    PrintFixLines(*surface, kResultTop, FixLines(r));
  // Marks the printed fix as the window's result, so the next tick change reprints the bare list.
  fix->shown();
}

void Form4::Command1_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight

#include "moc_establish_fix_window.cpp"
