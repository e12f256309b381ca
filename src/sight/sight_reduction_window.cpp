// The sight reduction window: its construction, the handlers of its lists and options, the inputs
// of the sight as its controls hold them, and a stored place written into it.
#include "sight/sight_reduction_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <initializer_list>

#include "almanac/body_codes.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"
#include "platform/system/clock.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/links.h"
#include "platform/window/option_style.h"
#include "platform/window/place_writes.h"
#include "platform/window/result.h"
#include "platform/window/zone_panel.h"
#include "sight/shared/fix_commands.h"
#include "sight/shared/fix_list.h"
#include "sight/shared/meridian_source.h"

namespace sight {

using platform::Q;
using platform::S;

namespace {

// Matches exactly four names, case and all. cboBody_Click shows the planets list for these, and
// sends any body name that is not Sun, Moon, Polaris or one of these to the stars list.
bool IsPlanetName(const QString &name) {
  return name == "Venus" || name == "Mars" || name == "Jupiter" || name == "Saturn";
}

}  // namespace

// ---- The lasting data -------------------------------------------------------------------------

void Form1Data::FixData() { FixDataRecords = Store.FixData(); }

// ---- The window -------------------------------------------------------------------------------

Form1::Form1(Form1Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Reduction"), 10110, 8520,
                         platform::Placement::Centred, 5);

  // The controls are built first because the two calls after it and connectHandlers all reach the
  // control pointers, which are unset until buildControls runs.
  buildControls();
  platform::RefuseOptionsWhileBlocked(this);
  connectHandlers();

  // Every input of the sight is read by the reduction; SR Form and Parameters only lay the
  // form out, and reduce again at once.
  worksheet =
      new platform::Result(this, QStringLiteral("resultWorksheet"), [this] { DropReduction(); });
  // Any change to any input of the window drops the worksheet, except a change to the two layout
  // options, which re-run the reduction instead.
  worksheet->watchAll(this, {optHoSRForm, optHoParameters});
  // Save for Fix follows the worksheet's state.
  worksheet->handOn(cmdSave);
  // Meridian Diagram follows the worksheet only while MeridianDiagramLinked() returns true.
  worksheet->handOn(cmdMerDiag, [] { return MeridianDiagramLinked(); });
  // A changed input also takes off the projection drawn from this reduction; a reduction run
  // again on the same inputs (or laid out anew) leaves it.
  connect(worksheet, &platform::Result::dropped, this, [this](QWidget *input) {
    // Only a drop that names an input widget takes the projection off. A drop that carries no
    // input leaves it.
    if (input) ReductionDropped(data_);
  });
}

void Form1::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  // Boxes with calls of their own.
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  // The minutes box also recomputes the zone, since the zone is worked from degrees and minutes
  // together.
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  // A change to the year checks the date. Day and month reach the same check through their list
  // handlers.
  txtYear->config().afterChange = [this] { CheckDate(); };

  OnClick(cboBody, [this] { cboBody_Click(); });
  OnClick(cboDay, [this] { cboDay_Click(); });
  OnClick(cboMonth, [this] { cboMonth_Click(); });
  OnClick(cboLo, [this] { cboLo_Click(); });
  ConnectPanelHandlers();

  // A horizon without dip takes the body back to the list's item (the lower limb's code).
  ConnectLimbAndHorizonHandlers({optLower, optUpper, optCenter,
                                 [this] { return almanac::sight_body::HasLimbs(BodyNumber()); },
                                 [this] { Caution(); },
                                 [this] { BodyNumber() = SelectedBodyItem(); }});
  // The three zone options each switch the zone panel's mode. Auto also recomputes the zone at
  // once.
  OnClick(optZDAuto, [this] { optZDAuto_Click(); });
  OnClick(optZDManual, [this] { optZDManual_Click(); });
  OnClick(optZDUT, [this] { optZDUT_Click(); });
  OnClick(
      optHoSRForm, [this] { optHoSRForm_Click(); }, QStringLiteral("Sight reduction"));
  OnClick(
      optHoParameters, [this] { optHoParameters_Click(); }, QStringLiteral("Sight reduction"));

  OnCommand(
      cmdReduce, [this] { cmdReduce_Click(); }, QStringLiteral("Sight reduction"));
  ConnectFixCommands(this);
  // The press argument (the mouse button) is ignored. The press draws the equation of time and the
  // release reduces the sight again, each under a guard of its own name.
  cmdEqT->onPress = [this](int) {
    platform::Guard(
        QStringLiteral("Equation of time"), [this] { cmdEqT_MouseDown(); }, this);
  };
  cmdEqT->onRelease = [this] {
    platform::Guard(
        QStringLiteral("Sight reduction"), [this] { cmdEqT_MouseUp(); }, this);
  };
}

void Form1::Form_Load() {
  const QDate today = platform::Today();
  // Assumes the day list runs from 1 in order, so the 1st selects index 0 and the 31st index 30.
  cboDay->setCurrentIndex(today.day() - 1);
  // The month is selected by its name, not by index.
  platform::SelectListText(cboMonth, Q(numtext::MonthName(today.month())));
  txtYear->setText(QString::number(today.year()));
  for (QComboBox *c : {cboPolaris, cboSun, cboStars, cboPlanets, cboWE, cboL, cboLo, cboIE, cboHE})
    c->setCurrentIndex(0);
  cboDsUnit->setCurrentIndex(1);
  cboTemperature->setCurrentIndex(0);
  cboPressure->setCurrentIndex(0);
  cboBody->setCurrentIndex(0);
  optLower->setChecked(true);
  // The saved sights outlast the window: with two or more, the fix can be reached at once.
  cmdFix->setVisible(data_.IU() > 1);
  UpdateCommandButtons();
  // The boxes are back at their design values: the last reduction no longer stands.
  data_.Snapshot.reset();
  // ReductionDropped runs only when a reduction stood. Loading the window twice without reducing
  // calls it once at most.
  if (data_.Reduced) {
    data_.Reduced = false;
    ReductionDropped(data_);
  }
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
  // A click on the limb frame outside its options.
  if (watched == frmLimb && event->type() == QEvent::MouseButtonRelease)
    platform::Guard(
        QStringLiteral("frmLimb"), [this] { frmLimb_Click(); }, this);
  // The limb frame's release is still handed on, so the base class sees every event this filter
  // sees.
  return platform::Form::eventFilter(watched, event);
}

// ---- Showing and hiding groups ----------------------------------------------------------------

void Form1::ShowDiagramLabels(bool on) {
  lblM->setVisible(on);
  lblSmallm->setVisible(on);
}

// Establish Fix and Meridian Diagram open windows of their own; while those windows are not part
// of the program the buttons stay disabled.
void Form1::UpdateCommandButtons() {
  // Establish Fix is enabled only while at least one FixListWindow link exists.
  cmdFix->setEnabled(!platform::Links<FixListWindow>().empty());
  // This only ever disables Meridian Diagram. Here it is never enabled, so enabling it is left to
  // the worksheet.
  if (!MeridianDiagramLinked()) cmdMerDiag->setEnabled(false);
}

// Clears everything a reduction put up: the surface is set back to its default scale and wiped,
// the diagram's "M" and "m" and the EqT button are hidden, and the snapshot and Reduced flag are
// cleared so nothing from the old reduction is left to save.
void Form1::DropReduction() {
  surface_->ScaleDefault();
  surface_->Cls();
  ShowDiagramLabels(false);
  cmdEqT->setVisible(false);
  data_.Snapshot.reset();
  data_.Reduced = false;
}

// ---- Lists and options ------------------------------------------------------------------------

int Form1::SelectedBodyItem() const {
  const QVariant v = cboBody->currentData();
  // An empty list, or an item with no data, gives the Sun's lower-limb code.
  return v.isValid() ? v.toInt() : almanac::sight_body::kSunLowerLimb;
}

void Form1::Caution() { platform::MsgBox(QString::fromLatin1(kLimbHorizonCaution)); }

// Chooses which almanac list shows for the body. For "Moon", sunOrMoon is true, so the Sun,
// Polaris, planets and stars lists are all hidden and only the limb frame shows.
void Form1::cboBody_Click() {
  const QString body = cboBody->currentText();
  const bool sunOrMoon = body == "Sun" || body == "Moon";
  cboSun->setVisible(body == "Sun");
  cboPolaris->setVisible(body == "Polaris");
  cboPlanets->setVisible(IsPlanetName(body));
  cboStars->setVisible(!sunOrMoon && body != "Polaris" && !IsPlanetName(body));
  frmLimb->setVisible(sunOrMoon);
  // For a star or a planet, the Polaris list is set back to its latitude entry. Sun, Moon and
  // Polaris leave it as it was.
  if (!sunOrMoon && body != "Polaris")
    platform::SelectListText(cboPolaris, QString::fromLatin1(kPolarisLatitude));
  // The body number is set back to the list item's code on every change of body. In this file only
  // frmLimb_Click sets an upper-limb code.
  BodyNumber() = SelectedBodyItem();
  if (almanac::sight_body::HasLimbs(BodyNumber())) {
    almanac::Limb limb = optCenter->isChecked()  ? almanac::Limb::Center
                         : optUpper->isChecked() ? almanac::Limb::Upper
                                                 : almanac::Limb::Lower;
    // When none of the first three horizon options is checked, the horizon is taken as Artificial.
    almanac::Horizon horizon = optHorizonNatural->isChecked()    ? almanac::Horizon::Natural
                               : optHorizonDipShort->isChecked() ? almanac::Horizon::DipShort
                               : optHorizonBubble->isChecked()   ? almanac::Horizon::Bubble
                                                                 : almanac::Horizon::Artificial;
    // Only a pairing that LimbHorizonCaution flags shows the caution. The body is still kept.
    if (LimbHorizonCaution(BodyNumber(), limb, horizon)) Caution();
  }
}

void Form1::cboDay_Click() { CheckDate(); }
void Form1::cboMonth_Click() { CheckDate(); }
void Form1::cboLo_Click() { AutoZDCalc(); }

void Form1::frmLimb_Click() {
  // Acts only while Upper is checked. It gives the Sun or the Moon its upper-limb code, and any
  // other body keeps its number.
  if (!optUpper->isChecked()) return;
  if (cboBody->currentText() == "Sun") BodyNumber() = almanac::sight_body::kSunUpperLimb;
  if (cboBody->currentText() == "Moon") BodyNumber() = almanac::sight_body::kMoonUpperLimb;
}

void Form1::optZDAuto_Click() {
  ZoneAuto();
  AutoZDCalc();
}
void Form1::optZDManual_Click() { ZoneManual(); }
void Form1::optZDUT_Click() { ZoneUT(); }

void Form1::optHoSRForm_Click() {
  // The layout options reduce again at once unless commands are blocked. They never change an
  // input of the sight.
  if (!platform::CommandBlocked(this)) cmdReduce_Click();
}
void Form1::optHoParameters_Click() {
  if (!platform::CommandBlocked(this)) cmdReduce_Click();
}

void Form1::AutoZDCalc() {
  const bool zdAuto = optZDAuto->isChecked();
  // The zone is worked by the lambda from the longitude boxes and hemisphere. The Auto flag is
  // passed both to the panel and into the longitude input.
  platform::ZoneFromLongitude(txtZDh, txtLoDeg, txtLoMin, zdAuto, [this, zdAuto] {
    const almanac::LongitudeInput lo{zdAuto, S(txtLoDeg->text()), S(txtLoMin->text()),
                                     platform::ListHemisphere(cboLo)};
    return almanac::AutoZDCalc(data_.State.Inst, lo);
  });
}

void Form1::CheckDate() {
  const almanac::DateInput date{S(cboDay->currentText()), cboMonth->currentData().toInt(),
                                S(txtYear->text())};
  // Only an Invalid result shows the message. Any other result passes silently.
  if (almanac::CheckDate(data_.State.Inst, date) == almanac::DateCheck::Invalid)
    platform::MsgBox(QString::fromLatin1(almanac::kInvalidDateMessage));
}

SightInputs Form1::Inputs() const {
  SightInputs in;
  in.DayText = S(cboDay->currentText());
  in.Month = cboMonth->currentData().toInt();
  in.MonthText = S(cboMonth->currentText());
  in.YearText = S(txtYear->text());
  in.TimeText = S(txtTime->text());
  in.WEMinText = S(txtWEMin->text());
  in.WESecText = S(txtWESec->text());
  in.WE = platform::ListValue(cboWE, almanac::ParseWatchError);
  // With neither Manual nor UT checked, the zone mode is Auto.
  in.ZD = optZDManual->isChecked() ? ZDMode::Manual
          : optZDUT->isChecked()   ? ZDMode::UT
                                   : ZDMode::Auto;
  in.ZDhText = S(txtZDh->text());
  in.ZDmText = S(cboZDm->currentText());
  in.DST = chkDST->isChecked();
  in.SightNoText = S(txtSightNo->text());
  in.BodyName = S(cboBody->currentText());
  in.BodyItem = SelectedBodyItem();
  // With neither Center nor Upper checked, the limb is Lower. cboBody_Click reads the limb the
  // same way.
  in.Limb = optCenter->isChecked()  ? almanac::Limb::Center
            : optUpper->isChecked() ? almanac::Limb::Upper
                                    : almanac::Limb::Lower;
  in.SunValues = platform::ListValue(cboSun, almanac::ParseAlmanacValues);
  in.StarsValues = platform::ListValue(cboStars, almanac::ParseAlmanacValues);
  in.PlanetsValues = platform::ListValue(cboPlanets, almanac::ParseAlmanacValues);
  // Polaris is read through its own parser, unlike the three almanac lists, which share
  // ParseAlmanacValues.
  in.Polaris = platform::ListValue(cboPolaris, ParsePolarisReduction);
  in.LDegText = S(txtLDeg->text());
  in.LMinText = S(txtLMin->text());
  in.LName = platform::ListHemisphere(cboL);
  in.LoDegText = S(txtLoDeg->text());
  in.LoMinText = S(txtLoMin->text());
  in.LoName = platform::ListHemisphere(cboLo);
  // The altitude panel's boxes fill the rest of the inputs, after everything else has been read
  // from the window's own controls.
  ReadAltitudeBoxes(in);
  return in;
}

// ---- A stored place -----------------------------------------------------------------------

void Form1::ApplyPlace(const places::PlaceFields &place) {
  // The position is written first, then the horizon, then the zone. With Auto checked, the zone
  // can then be worked from the longitude just written.
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
  WritePlaceHorizon(place);
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh, cboZDm);
}

}  // namespace sight

#include "moc_sight_reduction_window.cpp"
