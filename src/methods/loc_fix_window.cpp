#include "methods/loc_fix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "methods/sight_reduction_methods_data.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/page/surface.h"
#include "platform/system/messages.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/links.h"
#include "platform/window/result.h"
#include "sight/core/fix.h"
#include "sight/core/fix_text.h"

namespace methods {

namespace {

using platform::PrintItem;
using platform::Tab;
using platform::tw;

// Where the fix (or the reason there is none) begins, twips from the top.
constexpr int kResultTop = 6278;

// The sight reduction methods window's lasting data (its saved sights, FixData1 to FixData12):
// the record the shell links as the LoC fix list's source.
Form8Data &MethodsData() { return *platform::Linked<Form8Data>().front(); }

sight::FixSight ToFixSight(const LoCFixDataRecord &r) {
  sight::FixSight s;
  s.Time = TimeValue(r);
  s.Zn = r.Zn;
  s.Intercept = r.Intercept;
  s.DRLat = r.DRLat;
  s.DRLo = r.DRLo;
  s.GHA = r.GHA;
  s.Dec = r.Dec;
  s.HoDegrees = r.HoDegrees;
  return s;
}

}  // namespace

Form11::Form11() {
  platform::DesignWindow(*this, QStringLiteral("Establish LoC Fix"), 5715, 7425,
                         platform::Placement::Centred);
  buildControls();

  fix = new platform::Result(this, QStringLiteral("resultFix"),
                             [this] { PrintRows(MethodsData().Store, sight::ShownRows(Check)); });
  for (QCheckBox *c : Check) fix->watch(c);

  platform::OnCommand(
      cmdFix, [this] { cmdFix_Click(); }, QStringLiteral("Fix"));
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

const platform::Layout &Form11::layout() {
  using namespace platform;
  using K = Kind;
  constexpr int kHeads = 600, kLabelHeight = 255;
  static const Layout table =
      Joined({sight::FixCheckRows(&Form11::Check),
              {
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, Label1),
                   .left = 120,
                   .top = 240,
                   .height = kLabelHeight,
                   .text = "Select at least two sights for fix determination:"},
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, lbla),
                   .left = 840,
                   .top = kHeads,
                   .height = kLabelHeight,
                   .text = "a (miles)"},
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, lblZn),
                   .left = 1920,
                   .top = kHeads,
                   .height = kLabelHeight,
                   .text = "Zn"},
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, lblL),
                   .left = 2760,
                   .top = kHeads,
                   .height = kLabelHeight,
                   .text = "DR L"},
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, lblLo),
                   .left = 3960,
                   .top = kHeads,
                   .height = kLabelHeight,
                   .text = "DR Lo"},
                  {.kind = K::Label,
                   ZEN_NAMED(Form11, lblTime),
                   .left = 5040,
                   .top = kHeads,
                   .height = kLabelHeight,
                   .text = "Time"},
                  {.kind = K::Button,
                   ZEN_NAMED(Form11, cmdFix),
                   .left = 2040,
                   .top = 5698,
                   .width = 1815,
                   .height = 375,
                   .text = "Calculate &Fix"},
                  {.kind = K::PrintButton, ZEN_NAMED(Form11, cmdPrint), .left = 5370, .top = 0},
              }});
  return table;
}

void Form11::buildControls() {
  surface = platform::WindowSurface(this);
  // The check boxes of the list's rows, as the fix windows share them, first in the tab order;
  // the captions stand under them, as the window was drawn.
  for (QWidget *control : platform::BuildLayout(*this, layout()))
    if (qobject_cast<QLabel *>(control)) control->stackUnder(Check.front());
}

void Form11::ShowFixList(int rows) {
  sight::OpenFixList(Check, rows, [] { platform::Show<Form11>(); });
  PrintList(MethodsData().Store);
}

void Form11::PrintList(const SavedLoCSights &store) {
  listBase_ = store.ListBase();
  PrintRows(store, store.ListRows());
}

void Form11::PrintRows(const SavedLoCSights &store, int rows) {
  sight::PrintFixRows(*surface, std::min(rows, store.SaveCount() - listBase_),
                      [&](int k) { return LoCFixListRow(store.Slot(listBase_ + k)); });
}

void Form11::cmdFix_Click() {
  fix->begin();
  Form8Data &d = MethodsData();
  // Sights saved since the list was printed shift the list of the last twelve: list, boxes and
  // records are packed again together, and each ticked sight keeps its tick at the row where it
  // now stands (a sight no longer listed drops out).
  const std::set<int> ticked =
      sight::TickedSlots(Check, listBase_, [&d](int k) { return d.FixDataRecords[k].has_value(); });
  d.FixData();
  sight::Retick(Check, ticked, d.Store.ListBase(),
                d.Store.SaveCount() >= 2 ? d.Store.ListRows() : 0);
  std::vector<LoCFixDataRecord> selected;
  for (int k = 0; k < kLoCFixRows; ++k)
    if (Check[k]->isChecked() && d.FixDataRecords[k]) selected.push_back(*d.FixDataRecords[k]);
  PrintList(d.Store);

  if (selected.size() < 2) {
    platform::MsgBox(QString::fromLatin1(sight::kSelectTwoSightsMessage));
    return;
  }
  const LoCFixTime time = FixTimeOf(selected);
  if (time.Mixed) {
    platform::MsgBox(QString::fromLatin1(kMixedTimesMessage));
    return;
  }

  std::vector<sight::FixSight> sights;
  for (const LoCFixDataRecord &r : selected) sights.push_back(ToFixSight(r));
  // The fix at the time of the latest sight, the one FixTimeOf names, from its DR; sights saved
  // without times were taken at one place.
  const sight::FixResult found = sight::EstablishFix(
      sights, sight::kFixPassLimit,
      time.HasTimes ? sight::SightsTaken::UnderWay : sight::SightsTaken::AtOnePlace);
  if (found.Status != sight::FixStatus::Fixed) {
    sight::PrintFixLines(*surface, kResultTop,
                         {sight::kFixNotEstablished, sight::kFixNotEstablishedReason});
    fix->shown();
    return;
  }
  sight::PrintFixLines(*surface, kResultTop, sight::FixLines(found, FixTimeLine(time), "DR"));
  fix->shown();
}

void Form11::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace methods

#include "moc_loc_fix_window.cpp"
