// The sight reduction window's commands: Reduce Sight (the refusals, the warnings, the printed
// form and box and the commands offered after it), Save for Fix, Establish Fix, Meridian Diagram
// and Print.
#include <QPushButton>

#include <algorithm>
#include <set>

#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/links.h"
#include "platform/window/result.h"
#include "sight/shared/fix_list.h"
#include "sight/shared/meridian_source.h"
#include "sight/sight_reduction_rows.h"
#include "sight/sight_reduction_window.h"
#include "sight/time_diagram_view.h"

namespace sight {

using platform::Q;
using platform::tw;

// ---- Reduce Sight -----------------------------------------------------------------------------

void Form1::PrintBlock(const TextBlock &block, int nudgeTwips) {
  surface_->SetCurrentY(block.TopTwips + nudgeTwips);
  for (const std::string &line : block.Lines) {
    surface_->SetCurrentX(kPrintLeftTwips);
    surface_->Print({Q(line)});
  }
}

void Form1::cmdReduce_Click() {
  worksheet->begin();
  const SightInputs in = Inputs();
  const ReduceResult r = ReduceSight(in, data_.State);

  if (RefusedReduction(r)) return;
  surface_->ScaleDefault();
  ShowReductionWarnings(r);
  if (r.Stop == ReduceStop::PolarisOutOfRange) {
    DropPolarisLatitude(r);
    return;
  }

  const MeridianDiagramInput &m = r.MeridianDiagram;
  data_.Lat = m.Lat;
  data_.Hc = m.Hc;
  data_.ZN = m.ZN;
  data_.LHA = m.LHA;
  data_.TotDE = m.TotDE;

  PrintReduction(r);
  OfferReductionCommands(r);
  data_.Reduced = true;
  worksheet->shown();  // Save for Fix and Meridian Diagram enabled
}

bool Form1::RefusedReduction(const ReduceResult &r) {
  switch (r.Stop) {
    case ReduceStop::InvalidDate:
    case ReduceStop::IEReadingZero:
      ReductionDropped(data_);
      platform::MsgBox(Q(r.StopMessage));
      return true;
    case ReduceStop::DsDistanceZero:
      ReductionDropped(data_);
      platform::FocusNamed(txtDsDist);
      platform::MsgBox(Q(r.StopMessage));
      return true;
    default: return false;
  }
}

void Form1::ShowReductionWarnings(const ReduceResult &r) {
  // The warnings let the reduction go on; each is shown once.
  std::set<Warning::Kind> shown;
  for (const Warning &w : r.Warnings) {
    if (!shown.insert(w.kind).second) continue;
    switch (w.kind) {
      case Warning::Kind::TemperatureOutOfRange:
        txtTemperature->setBackColor(platform::ErrorBackColor());
        break;
      case Warning::Kind::PressureOutOfRange:
        txtPressure->setBackColor(platform::ErrorBackColor());
        break;
      case Warning::Kind::DsBeyondHorizon: break;
    }
    platform::MsgBox(Q(w.Text));
    if (w.kind == Warning::Kind::DsBeyondHorizon) {
      optHorizonNatural->setChecked(true);
      txtDsDist->clear();
    }
  }
}

void Form1::DropPolarisLatitude(const ReduceResult &r) {
  // The latitude ran once: its records stay, its printed output goes.
  const SightState &s = data_.State;
  data_.Lat = s.Lat;
  data_.Hc = s.Loc.Hc;
  data_.ZN = s.Loc.ZN;
  data_.LHA = s.Hours.LHA;
  data_.TotDE = s.Hours.TotDE;
  data_.Snapshot.reset();
  ShowDiagramLabels(false);
  cmdEqT->setVisible(false);
  cmdSave->setVisible(false);
  cmdMerDiag->setVisible(false);
  ReductionDropped(data_);
  platform::MsgBox(Q(r.StopMessage));
  surface_->Cls();
}

void Form1::PrintReduction(const ReduceResult &r) {
  surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8);
  surface_->Cls();
  cmdEqT->setVisible(r.ShowEqT);
  // The form's headings clear of the 2-pixel rule above them, and its lines of the rules
  // between its blocks, in the fonts that stand in for the form's own.
  PrintBlock(r.Form, kFormNudgeTwips);
  PrintBlock(r.Box);
  if (r.Diagram) {
    ShowDiagramLabels(true);
    DrawTimeDiagram(*surface_, *r.Diagram,
                    PlaceTimeDiagramLabels(*r.Diagram, DiagramLabelLayout()));
  }
}

void Form1::OfferReductionCommands(const ReduceResult &r) {
  // Establish Fix stands where it covers none of the printed output: the latitude by Polaris
  // prints its azimuth at its usual place, in the lower place of the Meridian Diagram button,
  // which that reduction does not offer.
  cmdFix->move(cmdFix->x(), tw(r.PolarisLatitude ? kMerDiagTop : kFixTop));
  if (r.PolarisLatitude) {
    ShowDiagramLabels(false);
    data_.Snapshot.reset();
    cmdSave->setVisible(false);
    cmdMerDiag->setVisible(false);
  } else if (r.OfferSave) {
    data_.Snapshot = r.Snapshot;
    cmdSave->setVisible(true);
    cmdMerDiag->setVisible(true);
  }
  UpdateCommandButtons();
}

// ---- Save for Fix, Establish Fix, Meridian Diagram, Print -------------------------------------

void Form1::cmdSave_Click() {
  if (!data_.Snapshot) return;
  if (data_.Store.Save(*data_.Snapshot) == SavedSights::SaveResult::Full) {
    platform::MsgBox(QString::fromLatin1(kStoreFullMessage));
    return;
  }
  if (data_.IU() > 1) cmdFix->setVisible(true);
  cmdSave->setVisible(false);
}

void Form1::cmdFix_Click() {
  data_.FixData();
  const int rows = std::min(data_.IU(), kFixListRows);
  platform::ForEachLinked<FixListWindow>([rows](FixListWindow &w) { w.ShowFixList(rows); });
}

void Form1::cmdMerDiag_Click() {
  ShowMeridianDiagram(data_);  // this window's FlagMD set, the methods window's cleared
  cmdMerDiag->setEnabled(false);
}

void Form1::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sight
