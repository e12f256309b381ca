// The noon sight window: its construction and handlers connected, the load step, a stored place,
// the groups of controls it shows and hides, and what its handlers and commands share: the
// inputs as the controls hold them, the zone and the date checks, and the results taken off.
#include "noon/noon_sight_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "almanac/time_scales.h"
#include "numtext/numtext.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/system/clock.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/place_writes.h"
#include "platform/window/result.h"
#include "platform/window/zone_panel.h"

namespace noon {

using platform::Q;
using platform::S;

namespace {

// The system button-face colour: the zone hours box when the window is created, and the DR
// latitude inputs once a sun azimuth is chosen.
QColor DisabledBackColor() { return platform::SystemColor(15); }

}  // namespace

Form5::Form5() {
  platform::DesignWindow(*this, QStringLiteral("Noon Sight"), 7260, 8520,
                         platform::Placement::Centred, 5);

  buildControls();
  platform::RefuseOptionsWhileBlocked(this);
  connectHandlers();
  Form_Initialize();

  lan = new platform::Result(this, QStringLiteral("resultLAN"), [this] { DropLAN(); });
  lan->watch({cboDay, cboMonth, txtYear, txtLoDeg, txtLoMin, cboLo, optZDAuto, optZDManual, optZDUT,
              txtZDh, cboZDm, chkDST});
  noonSight =
      new platform::Result(this, QStringLiteral("resultNoonSight"), [this] { DropNoonSight(); });
  noonSight->watchAll(this, {optHoSRForm, optHoParameters, optNew, optOld});
}

void Form5::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  // The boxes' own calls.
  txtYear->config().afterChange = [this] {
    CheckDate();
    ClearNoonResults();
  };
  txtLoDeg->config().afterChange = [this] {
    ClearNoonResults();
    AutoZDCalc();
  };
  txtLoMin->config().afterChange = [this] {
    ClearNoonResults();
    AutoZDCalc();
  };
  txtZDh->config().afterChange = [this] { ClearNoonResults(); };
  // The observed time: parts out of range are reported by the clock-time test; the rest is
  // the acceptance rule. An incomplete time may be left.
  txtTime->config().afterChange = [this] { txtTime_Change(); };
  txtTime->config().keepFocus = [this](const QString &text) { return TimeKeepsFocus(text); };

  OnClick(cboDay, [this] { cboDay_Click(); });
  OnClick(cboMonth, [this] { cboMonth_Click(); });
  OnClick(cboLo, [this] { cboLo_Click(); });
  OnClick(cboZDm, [this] { cboZDm_Click(); });
  OnClick(chkDST, [this] { chkDST_Click(); });
  ConnectPanelHandlers();

  OnClick(optZDAuto, [this] { optZDAuto_Click(); });
  OnClick(optZDManual, [this] { optZDManual_Click(); });
  OnClick(optZDUT, [this] { optZDUT_Click(); });
  // The Sun always has limbs.
  ConnectLimbAndHorizonHandlers(
      {optLower, optUpper, optCenter, [] { return true; }, [this] { Caution(); }, nullptr});
  OnClick(optAzN, [this] { optAzN_Click(); });
  OnClick(optAzS, [this] { optAzS_Click(); });
  OnClick(optDRL, [this] { optDRL_Click(); });
  for (QRadioButton *o : {optHoSRForm, optHoParameters, optNew, optOld})
    OnClick(
        o, [this] { FormOption_Click(); }, QStringLiteral("Noon sight"));

  OnCommand(
      cmdLAN, [this] { cmdLAN_Click(); }, QStringLiteral("Zone time of LAN"));
  OnCommand(
      cmdNoonSight, [this] { cmdNoonSight_Click(); }, QStringLiteral("Noon sight"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// The window's one-time set-up of its lists and zone box, each setting running its handlers.
void Form5::Form_Initialize() {
  platform::SelectListText(cboLo, "W ");
  platform::SelectListText(cboDRL, "N ");
  txtZDh->setBackColor(DisabledBackColor());
  platform::SelectListText(cboZDm, "00");
}

void Form5::Form_Load() {
  const QDate today = platform::Today();
  cboDay->setCurrentIndex(today.day() - 1);
  platform::SelectListText(cboMonth, Q(numtext::MonthName(today.month())));
  txtYear->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
  for (QComboBox *c : {cboLo, cboDRL, cboIE, cboHE, cboDsUnit, cboTemperature, cboPressure})
    c->setCurrentIndex(0);
  state_.LANComputedFlag = false;
  optLower->setChecked(true);
}

// ---- A stored place -----------------------------------------------------------------------------

void Form5::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtDRLDeg, txtDRLMin, cboDRL, txtLoDeg, txtLoMin, cboLo);
  WritePlaceHorizon(place);
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh, cboZDm);
}

// ---- Showing and hiding groups ------------------------------------------------------------------

void Form5::ShowNoonCommand(bool on) { platform::ShowAll({cmdNoonSight, optNew, optOld}, on); }
void Form5::ShowOldFormControls(bool on) { platform::ShowAll({lblN, lblS, lblZ}, on); }
void Form5::ShowNewFormControls(bool on) {
  platform::ShowAll({lbl50N, lbl50S, lblEquator}, on);
  platform::ShowAll({Line6, Line9, Line10, Line11, Line12, Line13, Line14, Line15, Line16, Line17,
                     Line18, Line19},
                    on);
}
void Form5::EnableDRLatitude(bool on) {
  const QColor back = on ? platform::NormalBackColor() : DisabledBackColor();
  txtDRLDeg->setBackColor(back);
  txtDRLMin->setBackColor(back);
  platform::SetBackColor(cboDRL, back);
  platform::EnableAll({txtDRLDeg, txtDRLMin, cboDRL}, on);
}

// ---- The window's procedures --------------------------------------------------------------------

NoonInputs Form5::Inputs() const {
  NoonInputs in;
  in.DayText = S(cboDay->currentText());
  in.Month = cboMonth->currentData().toInt();
  in.YearText = S(txtYear->text());
  in.LoDegText = S(txtLoDeg->text());
  in.LoMinText = S(txtLoMin->text());
  in.LoName = platform::ListHemisphere(cboLo);
  in.ZD = optZDManual->isChecked() ? ZDMode::Manual
          : optZDUT->isChecked()   ? ZDMode::UT
                                   : ZDMode::Auto;
  in.ZDhText = S(txtZDh->text());
  in.ZDmText = S(cboZDm->currentText());
  in.DST = chkDST->isChecked();
  in.TimeText = S(txtTime->text());
  in.Limb = optCenter->isChecked()  ? almanac::Limb::Center
            : optUpper->isChecked() ? almanac::Limb::Upper
                                    : almanac::Limb::Lower;
  in.At = optAzN->isChecked()   ? AtLAN::SunNorth
          : optAzS->isChecked() ? AtLAN::SunSouth
          : optDRL->isChecked() ? AtLAN::DRL
                                : AtLAN::None;
  in.DRLDegText = S(txtDRLDeg->text());
  in.DRLMinText = S(txtDRLMin->text());
  in.DRLName = platform::ListHemisphere(cboDRL);
  ReadAltitudeBoxes(in);
  in.Form = optOld->isChecked() ? NoonForm::Old : NoonForm::New;
  return in;
}

void Form5::AutoZDCalc() {
  platform::ZoneFromLongitude(txtZDh, txtLoDeg, txtLoMin, optZDAuto->isChecked(),
                              [this] { return noon::AutoZDCalc(state_, Inputs()); });
}

void Form5::CheckDate() {
  if (almanac::CheckDate(state_.Inst, DateOf(Inputs())) == almanac::DateCheck::Invalid)
    platform::MsgBox(QString::fromLatin1(almanac::kInvalidDateMessage));
}

// Removes the printed results and the offer of the noon sight once an input of the time of LAN
// has changed.
void Form5::ClearNoonResults() {
  surface_->ScaleDefault();
  surface_->Cls();
  txtTime->clear();
  ShowNoonCommand(false);
  ShowOldFormControls(false);
  ShowNewFormControls(false);
}

void Form5::DropLAN() {
  surface_->ScaleDefault();
  surface_->Cls();
  ShowOldFormControls(false);
  ShowNewFormControls(false);
}

void Form5::DropNoonSight() {
  surface_->ScaleDefault();
  surface_->Cls();
  ShowOldFormControls(false);
  ShowNewFormControls(false);
  if (lan->standing()) {
    surface_->SetFont(QString::fromLatin1(platform::kCourierNew), 8.25);
    PrintBlock(lanBox_);
  }
}

void Form5::Caution() { platform::MsgBox(QString::fromLatin1(kLimbHorizonCaution)); }

void Form5::PrintBlock(const TextBlock &block) {
  // Each line starts two pixels in from the left edge, so that no character's ink stands on it;
  // less than a column, so every character keeps its column and the boxes' rules stay between
  // the columns.
  constexpr int kLeftTwips = 30;
  surface_->SetCurrentY(block.TopTwips);
  for (const std::string &line : block.Lines) {
    surface_->SetCurrentX(kLeftTwips);
    surface_->Print({Q(line)});
  }
}

}  // namespace noon

#include "moc_noon_sight_window.cpp"
