// The noon sight window's commands: Get Zone Time of LAN, Noon Sight (its refusals and
// warnings, then the time of LAN, the worksheet, the meridian diagram and the longitude printed)
// and Print.
#include <QRadioButton>

#include "noon/noon_sight_window.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/result.h"

namespace noon {

using platform::BusyPointer;
using platform::Q;

// ---- Get Zone Time of LAN -----------------------------------------------------------------------

void Form5::cmdLAN_Click() {
  lan->begin();
  noonSight->drop();
  almanac::ClearDateInvalid(state_.Inst);
  CheckDate();
  if (state_.Inst.DateInvalidFlag) {
    almanac::ClearDateInvalid(state_.Inst);
    return;
  }
  surface_->ScaleDefault();
  ShowOldFormControls(false);
  ShowNewFormControls(false);
  surface_->Cls();
  {
    BusyPointer busy;
    AutoZDCalc();
    LANTimeCalc(Inputs(), state_);
  }
  const TextBlock box = DisplayLANTime(Inputs(), state_);
  surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8.25);
  PrintBlock(box);
  lanBox_ = box;
  // No LAN on the date typed in the timepiece's zone: the box names the nearest one, and the
  // Observed ZT of LAN box keeps what it holds.
  const bool noLAN = state_.LAN.NoLANOnDate;
  if (!noLAN) {
    txtTime->setText(Q(LANTimeText(state_)));
    ShowNoonCommand(true);
  }
  state_.LANComputedFlag = true;
  if (!noLAN) {
    txtTime->setEnabled(true);
    txtTime->setBackColor(platform::NormalBackColor());
  } else if (platform::FailsValidation(txtTime)) {
    // The time kept was taken at once, before any time of LAN; judged now, one outside the noon
    // window stays red with its text and offers no noon sight, as a time typed outside it. No
    // message: the box of the time of LAN says why.
    txtTime->setBackColor(platform::ErrorBackColor());
    ShowNoonCommand(false);
  }
  lan->shown();
}

// ---- Noon Sight ---------------------------------------------------------------------------------

void Form5::cmdNoonSight_Click() {
  noonSight->begin();
  const NoonInputs in = Inputs();
  NoonSightResult r;
  {
    BusyPointer busy;
    r = NoonSight(in, state_);
  }
  surface_->ScaleDefault();

  const bool refused = r.Refusal != NoonSightResult::Stop::None;
  // A refused sight leaves the page blank beside its message, the box of the time of LAN too:
  // only a sight that goes on prints it again.
  if (refused) DropLAN();
  if (r.Refusal == NoonSightResult::Stop::InvalidDate) {
    platform::MsgBox(Q(r.RefusalMessage));
    return;
  }
  if (refused) {
    if (r.Refusal == NoonSightResult::Stop::DsDistanceZero) platform::FocusNamed(txtDsDist);
    platform::MsgBox(Q(r.RefusalMessage));
  } else {
    if (r.DsBeyondHorizon) {
      platform::MsgBox(QString::fromLatin1(kDsBeyondHorizonMessage));
      optHorizonNatural->setChecked(true);
      txtDsDist->clear();
    }
    surface_->Cls();
  }
  if (r.IEReadingZero) {
    platform::MsgBox(QString::fromLatin1(kIEReadingZeroMessage));
    return;
  }
  if (refused) return;

  surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8.25);
  PrintBlock(r.LANBox);
  PrintBlock(r.Worksheet);
  DisplayMeridianDiagram(r.Diagram);
  surface_->ScaleDefault();
  PrintBlock(r.LongitudeLine);
  noonSight->shown();
}

void Form5::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace noon
