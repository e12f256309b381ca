// The noon sight window's handlers of its lists, its check box and its options, and of the
// Observed ZT of LAN box.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "noon/noon_sight_window.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/zone_panel.h"

namespace noon {

using platform::S;

// ---- Lists, the check box and the options -------------------------------------------------------

void Form5::cboDay_Click() {
  CheckDate();
  ClearNoonResults();
}
void Form5::cboMonth_Click() {
  CheckDate();
  ClearNoonResults();
}
void Form5::cboLo_Click() {
  ClearNoonResults();
  AutoZDCalc();
}
void Form5::cboZDm_Click() { ClearNoonResults(); }
// The minutes of a longitude refused red come back white; minutes locked by the degrees (180)
// keep the locked colour: they stay shut.
void Form5::chkDST_Click() {
  ClearNoonResults();
  if (txtLoMin->isEnabled()) txtLoMin->setBackColor(platform::NormalBackColor());
}

void Form5::optZDAuto_Click() {
  ClearNoonResults();
  ZoneAuto();
  AutoZDCalc();
}
void Form5::optZDManual_Click() {
  ClearNoonResults();
  ZoneManual();
}
void Form5::optZDUT_Click() {
  ClearNoonResults();
  ZoneUT();
}

void Form5::optAzN_Click() { EnableDRLatitude(false); }
void Form5::optAzS_Click() { EnableDRLatitude(false); }
void Form5::optDRL_Click() { EnableDRLatitude(true); }

// The Ho-corrections and form options run the noon sight again while its button is offered.
void Form5::FormOption_Click() {
  if (cmdNoonSight->isVisibleTo(this) && cmdNoonSight->isEnabled() &&
      !platform::CommandBlocked(this))
    cmdNoonSight_Click();
}

// Whether the Observed ZT of LAN box may not be left with `text`, judged from the text itself
// whoever wrote it: a complete time with an hour above 23 or minutes or seconds above 59, and
// once a time of LAN has been computed, a complete time away from the time of noon.
bool Form5::TimeKeepsFocus(const QString &text) const {
  if (text.length() != 6) return false;
  if (platform::ClockTimeOutOfRange(6)(text)) return true;
  if (!state_.LANComputedFlag) return false;
  NoonState probe = state_;
  NoonInputs in = Inputs();
  in.TimeText = S(text);
  return !ObservedTimeCheck(in, probe).InWindow;
}

// The Observed ZT of LAN: taken at once before the first time of LAN is computed, afterwards
// only near the time of noon of the longitude's zone; never with an impossible clock time.
void Form5::txtTime_Change() {
  const QString text = txtTime->text();
  if (text.length() == 6 && platform::ClockTimeOutOfRange(6)(text)) {
    // Red with "Out of Range" from the box's own test; no noon sight on it.
    ShowNoonCommand(false);
    return;
  }
  if (text.length() == 6 && !state_.LANComputedFlag) {
    ShowNoonCommand(true);
    return;
  }
  // The window's zone box follows the longitude under Auto.
  AutoZDCalc();
  NoonInputs in = Inputs();
  in.TimeText = S(text);
  const ObservedTimeResult r = ObservedTimeCheck(in, state_);
  txtTime->setBackColor(platform::NormalBackColor());
  if (!r.Complete) {
    ShowNoonCommand(false);
    return;
  }
  if (!r.InWindow) {
    txtTime->setBackColor(platform::ErrorBackColor());
    platform::MsgBox(QString::fromLatin1(kOutOfRangeMessage));
    ShowNoonCommand(false);
  } else {
    ShowNoonCommand(true);
  }
}

}  // namespace noon
