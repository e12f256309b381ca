#include "methods/loc_fix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "methods/sight_reduction_methods_window.h"
#include "numtext/numtext.h"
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

namespace methods {

namespace {

using numtext::Format;
using numtext::kDegree;
using platform::PrintItem;
using platform::Tab;
using platform::tw;

// Where the fix (or the reason there is none) begins, twips from the top.
constexpr int kResultTop = 6278;

sight::FixSight ToFixSight(const LoCFixDataRecord &r) {
  sight::FixSight s;
  s.Zn = r.Zn;
  s.Intercept = r.Intercept;
  s.DRLat = r.DRLat;
  s.DRLo = r.DRLo;
  s.GHA = r.GHA;
  s.Dec = r.Dec;
  s.HoDegrees = r.HoDegrees;
  return s;
}

// The lines of the fix: its time (only for sights with times), an empty line, the position,
// and its distance and bearing from the DR.
std::vector<std::string> FixLines(const LoCFixTime &time, const sight::FixResult &fix) {
  std::string distance = "Fix is " + Format(fix.Distance, "##0.0") + " nautical miles from DR";
  if (fix.Distance != 0)
    distance += ", at a bearing of " + Format(fix.Bearing, "000") + kDegree + " True";
  std::vector<std::string> lines;
  if (time.HasTimes)
    lines.push_back("Fix at Time = " + Format(numtext::Val(time.HH), "00") +
                    Format(numtext::Val(time.MM), "00"));
  lines.insert(lines.end(), {
                                "",
                                "Fix L  =  " + Format(fix.LatDeg, "#0") + kDegree +
                                    Format(fix.LatMin, "00.0") + "'" + std::string(1, fix.LatName),
                                "Fix Lo = " + Format(fix.LoDeg, "##0") + kDegree +
                                    Format(fix.LoMin, "00.0") + "'" + std::string(1, fix.LoName),
                                distance,
                            });
  return lines;
}

}  // namespace

Form11::Form11() {
  platform::DesignWindow(*this, QStringLiteral("Establish LoC Fix"), 5715, 7425,
                         platform::Placement::Centred);

  surface = platform::WindowSurface(this);

  auto label = [this](const char *name, const char *caption, int left, int top) {
    return platform::Label(this, name, QString::fromLatin1(caption), left, top, 255);
  };
  Label1 = label("Label1", "Select at least two sights for fix determination:", 120, 240);
  lbla = label("lbla", "a (miles)", 840, 600);
  lblZn = label("lblZn", "Zn", 1920, 600);
  lblL = label("lblL", "DR L", 2760, 600);
  lblLo = label("lblLo", "DR Lo", 3960, 600);
  lblTime = label("lblTime", "Time", 5040, 600);

  Check = sight::MakeFixChecks(this);
  fix = new platform::Result(this, QStringLiteral("resultFix"), [this] {
    PrintRows(platform::Data<Form8>().Store, sight::ShownRows(Check));
  });
  for (QCheckBox *c : Check) fix->watch(c);

  cmdFix =
      platform::Button(this, "cmdFix", QStringLiteral("Calculate &Fix"), 2040, 5698, 1815, 375);
  cmdPrint = platform::PrintButton(this, 5400, 0);

  platform::OnCommand(
      cmdFix, [this] { cmdFix_Click(); }, QStringLiteral("Fix"));
  platform::OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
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
  Form8Data &d = platform::Data<Form8>();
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
  sight::FixResult found = sight::EstablishFix(sights);
  if (found.Status != sight::FixStatus::Fixed) {
    sight::PrintFixLines(*surface, kResultTop,
                         {sight::kFixNotEstablished, sight::kFixNotEstablishedReason});
    fix->shown();
    return;
  }
  // Distance and bearing from the DR of the last ticked sight, where the passes started.
  sight::DistanceAndBearing(sights.back().DRLat, sights.back().DRLo, found.L, found.Lo, found);
  sight::PrintFixLines(*surface, kResultTop, FixLines(time, found));
  fix->shown();
}

void Form11::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace methods
