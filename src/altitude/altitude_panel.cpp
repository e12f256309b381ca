/*
 * Builds and drives the altitude panel of a window: the sextant altitude and index error boxes,
 * the horizon choice, the height of eye, the dip-short distance, temperature and pressure, and the
 * form of the Ho corrections. AltitudePanelRows gives the controls in build order and ends with a
 * step that groups the options, sets up the boxes' range tests and puts the panel into its
 * starting state. The click handlers show or hide rows and reset values from the options' current
 * states. ReadAltitudeBoxes copies the controls' texts and choices into almanac::AltitudeBoxes.
 * The limb and horizon handlers use limbFrame_, which ConnectLimbAndHorizonHandlers must store
 * before any of those clicks arrive.
 */
#include "altitude/altitude_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <initializer_list>

#include "numtext/numtext.h"
#include "places/place.h"
#include "platform/input/fields.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/place_writes.h"

namespace altitude {
using platform::S;
using platform::ShowAll;

void AltitudePanel::ShowHeightOfEyeRow(bool on) { ShowAll({lblHE, txtHE, cboHE}, on); }
void AltitudePanel::ShowDsRow(bool on) { ShowAll({lblDsDist, txtDsDist, cboDsUnit}, on); }
void AltitudePanel::ShowTemperatureRows(bool on) {
  ShowAll({lblTemperature, txtTemperature, lblTempDeg, cboTemperature, lblPressure, txtPressure,
           cboPressure},
          on);
}
// The seconds boxes belong to the DMS format only, so DM.m hides them.
void AltitudePanel::ShowSecondsBoxes(bool on) {
  ShowAll({txtHsSec, lblHsSec, txtIESec, lblIEsec}, on);
}

// Only the dip-short horizon writes the distance and its unit, before its option is checked; any
// other horizon value leaves the options as they are.
void AltitudePanel::WritePlaceHorizon(const places::PlaceFields &place) {
  using places::PlaceHorizon;
  if (place.Horizon == PlaceHorizon::DipShort) {
    txtDsDist->setText(platform::PlaceText(place.DsDist));
    platform::WritePlaceDsUnit(place, cboDsUnit);
    optHorizonDipShort->setChecked(true);
  } else if (place.Horizon == PlaceHorizon::Artificial) {
    optHorizonArtificial->setChecked(true);
  } else if (place.Horizon == PlaceHorizon::Natural) {
    optHorizonNatural->setChecked(true);
  }
}

// Parses the list's current text on each call, so the range tests and click handlers always see
// the unit now chosen.
almanac::TemperatureUnit AltitudePanel::TemperatureUnit() const {
  return platform::ListValue(cboTemperature, almanac::ParseTemperatureUnit);
}
almanac::PressureUnit AltitudePanel::PressureUnit() const {
  return platform::ListValue(cboPressure, almanac::ParsePressureUnit);
}

// Puts back the standard temperature in the newly chosen unit: 10 for Celsius, 50 for Fahrenheit.
void AltitudePanel::cboTemperature_Click() {
  const bool celsius = TemperatureUnit() == almanac::TemperatureUnit::Celsius;
  txtTemperature->setText(celsius ? "10" : "50");
  txtTemperature->Change();
}
// Puts back the standard pressure in the newly chosen unit: 1010 mbar, or 29.83 in Hg.
void AltitudePanel::cboPressure_Click() {
  const bool mbar = PressureUnit() == almanac::PressureUnit::Millibars;
  txtPressure->setText(mbar ? "1010" : "29.83");
  txtPressure->Change();
}

// The minutes box's test depends on the format (see ConfigurePanelBoxes), so the old minutes text
// is cleared on each switch; the hidden seconds boxes are not cleared here, but DMS clears them
// when it shows them.
void AltitudePanel::optHsDMm_Click() {
  ShowSecondsBoxes(false);
  txtHsMin->clear();
  txtIEmin->clear();
}
void AltitudePanel::optHsDMS_Click() {
  ShowSecondsBoxes(true);
  txtHsMin->clear();
  txtIEmin->clear();
  txtHsSec->clear();
  txtIESec->clear();
}

// Standard conditions hide both rows and restore 50 °F and 29.83 in Hg, the values FinishPanel
// starts with; "F " keeps the trailing blank of the list item.
void AltitudePanel::OptStdTPYes_Click() {
  ShowTemperatureRows(false);
  txtTemperature->setText("50");
  platform::SelectListText(cboTemperature, "F ");
  txtPressure->setText("29.83");
  platform::SelectListText(cboPressure, "in Hg");
}
void AltitudePanel::optStdTPNo_Click() { ShowTemperatureRows(true); }

// Texts go over as typed, without parsing; the horizon falls back to Natural when none of the
// other three options is checked, and Mode is SRForm unless Parameters is checked.
void AltitudePanel::ReadAltitudeBoxes(almanac::AltitudeBoxes &in) const {
  in.HsDMS = optHsDMS->isChecked();
  in.HsDegText = S(txtHsDeg->text());
  in.HsMinText = S(txtHsMin->text());
  in.HsSecText = S(txtHsSec->text());
  in.IEDegText = S(txtIEdeg->text());
  in.IEMinText = S(txtIEmin->text());
  in.IESecText = S(txtIESec->text());
  in.IESide = platform::ListValue(cboIE, almanac::ParseIndexErrorSide);
  in.Horizon = optHorizonDipShort->isChecked()     ? almanac::Horizon::DipShort
               : optHorizonArtificial->isChecked() ? almanac::Horizon::Artificial
               : optHorizonBubble->isChecked()     ? almanac::Horizon::Bubble
                                                   : almanac::Horizon::Natural;
  in.HEText = S(txtHE->text());
  in.HEUnit = platform::ListValue(cboHE, almanac::ParseHeightUnit);
  in.DsDistText = S(txtDsDist->text());
  in.DsUnit = platform::ListValue(cboDsUnit, almanac::ParseDistanceUnit);
  in.StdTP = OptStdTPYes->isChecked();
  in.TemperatureText = S(txtTemperature->text());
  in.TemperatureUnit = TemperatureUnit();
  in.PressureText = S(txtPressure->text());
  in.PressureUnit = PressureUnit();
  in.Mode = optHoParameters->isChecked() ? almanac::HoMode::Parameters : almanac::HoMode::SRForm;
}

void AltitudePanel::ConnectPanelHandlers() {
  using platform::OnClick;
  OnClick(cboTemperature, [this] { cboTemperature_Click(); });
  OnClick(cboPressure, [this] { cboPressure_Click(); });
  OnClick(optHsDMm, [this] { optHsDMm_Click(); });
  OnClick(optHsDMS, [this] { optHsDMS_Click(); });
  OnClick(OptStdTPYes, [this] { OptStdTPYes_Click(); });
  OnClick(optStdTPNo, [this] { optStdTPNo_Click(); });
}

// The frame is stored first; each handler reads limbFrame_ at click time, not when it is
// connected.
void AltitudePanel::ConnectLimbAndHorizonHandlers(LimbFrame frame) {
  using platform::OnClick;
  limbFrame_ = std::move(frame);
  OnClick(limbFrame_.lower, [this] { optLower_Click(); });
  OnClick(limbFrame_.upper, [this] { optUpper_Click(); });
  OnClick(limbFrame_.center, [this] { optCenter_Click(); });
  OnClick(optHorizonNatural, [this] { optHorizonNatural_Click(); });
  OnClick(optHorizonArtificial, [this] { optHorizonArtificial_Click(); });
  OnClick(optHorizonDipShort, [this] { optHorizonDipShort_Click(); });
  OnClick(optHorizonBubble, [this] { optHorizonBubble_Click(); });
}

// A lower or upper limb with a bubble horizon raises the caution; optCenter_Click does so for the
// centre with a natural or dip-short horizon.
void AltitudePanel::optLower_Click() {
  if (optHorizonBubble->isChecked()) limbFrame_.caution();
}
void AltitudePanel::optUpper_Click() {
  if (optHorizonBubble->isChecked()) limbFrame_.caution();
}
void AltitudePanel::optCenter_Click() {
  if (optHorizonNatural->isChecked() || optHorizonDipShort->isChecked()) limbFrame_.caution();
}

// Natural and dip short show the height of eye, and only dip short shows the distance; artificial
// and bubble hide both rows.
void AltitudePanel::ShowHorizonRows() {
  const bool dipShort = optHorizonDipShort->isChecked();
  ShowHeightOfEyeRow(optHorizonNatural->isChecked() || dipShort);
  ShowDsRow(dipShort);
}

void AltitudePanel::optHorizonNatural_Click() {
  ShowHorizonRows();
  // hasLimbs is tested before center is read, so a frame without limbs gives no caution.
  if (limbFrame_.hasLimbs() && limbFrame_.center->isChecked()) limbFrame_.caution();
}
void AltitudePanel::optHorizonArtificial_Click() {
  ShowHorizonRows();
  // horizonWithoutDip is optional and is called only when it is set.
  if (limbFrame_.horizonWithoutDip) limbFrame_.horizonWithoutDip();
}
void AltitudePanel::optHorizonDipShort_Click() {
  ShowHorizonRows();
  if (limbFrame_.hasLimbs() && limbFrame_.center->isChecked()) limbFrame_.caution();
}
void AltitudePanel::optHorizonBubble_Click() {
  ShowHorizonRows();
  if (limbFrame_.horizonWithoutDip) limbFrame_.horizonWithoutDip();
  // Mirrors the limb handlers: with a bubble horizon, the caution comes when a limb is checked
  // rather than the centre.
  if (limbFrame_.hasLimbs() && !limbFrame_.center->isChecked()) limbFrame_.caution();
}

namespace {

using P = AltitudePanel;

// The group is parented to the window, which then owns it; Qt button groups are exclusive by
// default, so one option per group stays checked.
QButtonGroup *GroupOf(QWidget &window, std::initializer_list<QRadioButton *> options) {
  auto *g = new QButtonGroup(&window);
  for (QRadioButton *o : options) g->addButton(o);
  return g;
}

// The boxes' tests that read the panel's own options and lists.
void ConfigurePanelBoxes(AltitudePanel &p) {
  using namespace platform;
  // The lambda reads the option at test time, so both minutes boxes follow a later change of
  // format.
  const auto dms = [&p] { return p.optHsDMS->isChecked(); };
  p.txtHsMin->config() = DmsMinutesField(dms, 4);
  p.txtIEmin->config() = DmsMinutesField(dms, 4);
  // At 145 degrees the minutes and seconds are locked.
  p.txtHsDeg->config().lock = {{p.txtHsMin, p.txtHsSec}, 145};
  // The limits depend on the unit now chosen: 60 is out of range in Celsius (above 55) but within
  // range in Fahrenheit (up to 130).
  p.txtTemperature->config().outOfRange = [&p](const QString &text) {
    const double v = platform::ValOf(text);
    if (p.TemperatureUnit() == almanac::TemperatureUnit::Celsius) return v < -40 || v > 55;
    return v < -40 || v > 130;
  };
  FieldConfig &pressure = p.txtPressure->config();
  // A decimal point is allowed only for inches of mercury, since millibar values are whole numbers
  // in this range.
  pressure.pointWhile = [&p] { return p.PressureUnit() != almanac::PressureUnit::Millibars; };
  // Partial typing is not flagged: millibars are tested only from 4 characters and only with
  // standard conditions off, so "10" passes while "1200" fails; inches are tested from 2
  // characters, so "2" passes and "27" fails.
  pressure.outOfRange = [&p](const QString &text) {
    const double v = platform::ValOf(text);
    if (p.PressureUnit() == almanac::PressureUnit::Millibars)
      return p.optStdTPNo->isChecked() && text.length() >= 4 && (v < 950 || v > 1100);
    return text.length() >= 2 && (v < 28 || v > 32);
  };
}

// What no row says, once the panel's rows are built: its option groups, the boxes that read the
// panel, and the design states.
void FinishPanel(QWidget &window) {
  // The reference dynamic_cast throws std::bad_cast when the window is not an AltitudePanel.
  auto &p = dynamic_cast<AltitudePanel &>(window);
  platform::WidenToItems(p.cboIE);
  p.grpHs = GroupOf(window, {p.optHsDMm, p.optHsDMS});
  p.grpHorizon = GroupOf(window, {p.optHorizonNatural, p.optHorizonArtificial, p.optHorizonDipShort,
                                  p.optHorizonBubble});
  p.grpStdTP = GroupOf(window, {p.OptStdTPYes, p.optStdTPNo});
  p.grpHo = GroupOf(window, {p.optHoSRForm, p.optHoParameters});
  ConfigurePanelBoxes(p);

  // The starting options match the texts and the hidden rows: DM.m hides the seconds, standard
  // conditions hide the temperature rows with 50 and 29.83, and the natural horizon keeps the
  // height-of-eye row shown while the distance row is hidden.
  p.optHsDMm->setChecked(true);
  p.optHorizonNatural->setChecked(true);
  p.OptStdTPYes->setChecked(true);
  p.optHoSRForm->setChecked(true);
  p.txtTemperature->setText("50");
  p.txtPressure->setText("29.83");
  p.ShowDsRow(false);
  p.ShowTemperatureRows(false);
  p.ShowSecondsBoxes(false);
}

// The panel's controls in the order they are built, without their places, which each window
// gives (the boxes that read the panel are configured by ConfigurePanelBoxes).
platform::Layout PanelRows(const AltitudePanelDesign &design) {
  using namespace platform;
  using K = Kind;
  // The distance box allows five characters, and design.dsComma sets whether it takes a comma.
  FieldConfig ds = WithoutChange(QuantityField(5, true));
  ds.comma = design.dsComma;
  return {
      {.kind = K::Label,
       ZEN_NAMED(P, lblHsFormat),
       .text = "hs/IE format",
       .tip = "Sextant Altitude/Index Error format"},
      {.kind = K::Option, ZEN_NAMED(P, optHsDMm), .text = "DM.m"},
      {.kind = K::Option, ZEN_NAMED(P, optHsDMS), .text = "DMS"},
      {.kind = K::Label, ZEN_NAMED(P, lblHs), .text = "hs", .tip = "Sextant Altitude"},
      {.kind = K::Box, ZEN_NAMED(P, txtHsDeg), .config = DegreesField(3, 145)},
      {.kind = K::Label, ZEN_NAMED(P, lblHsDeg), .text = "\u00B0"},
      {.kind = K::Box, ZEN_NAMED(P, txtHsMin), .tip = kDmsMinutesTip},
      {.kind = K::Label, ZEN_NAMED(P, lblHsMin), .text = "'"},
      {.kind = K::Box, ZEN_NAMED(P, txtHsSec), .config = SecondsField(2, 59)},
      {.kind = K::Label, ZEN_NAMED(P, lblHsSec), .text = "\""},
      {.kind = K::Label, ZEN_NAMED(P, lblIE), .text = "IE", .tip = "Index Error"},
      {.kind = K::Box,
       ZEN_NAMED(P, txtIEdeg),
       .tip = "Range 0 to 9; to right of index mark",
       .config = DegreesField(1, 9)},
      {.kind = K::Label, ZEN_NAMED(P, lblIEdeg), .text = "\u00B0"},
      {.kind = K::Box, ZEN_NAMED(P, txtIEmin), .tip = kDmsMinutesTip},
      {.kind = K::Label, ZEN_NAMED(P, lblIEMin), .text = "'"},
      {.kind = K::Box, ZEN_NAMED(P, txtIESec), .config = SecondsField(design.ieSecondsLength, 59)},
      {.kind = K::Label, ZEN_NAMED(P, lblIEsec), .text = "\""},
      {.kind = K::List,
       ZEN_NAMED(P, cboIE),
       .items = QStringList{"on the arc", "off the arc (val.)", "off the arc (rdg.)"}},
      {.kind = K::Label, ZEN_NAMED(P, lblHorizon), .text = "Hor."},
      {.kind = K::Option, ZEN_NAMED(P, optHorizonNatural), .text = "Natural"},
      {.kind = K::Option, ZEN_NAMED(P, optHorizonArtificial), .text = "Artificial"},
      {.kind = K::Option, ZEN_NAMED(P, optHorizonDipShort), .text = "Dip Short"},
      {.kind = K::Option, ZEN_NAMED(P, optHorizonBubble), .text = "Bubble"},
      {.kind = K::Label, ZEN_NAMED(P, lblHE), .text = "HE", .tip = "Height of Eye"},
      {.kind = K::Box,
       ZEN_NAMED(P, txtHE),
       .tip = "Max. 4 characters",
       .config = WithoutChange(QuantityField(4, true))},
      {.kind = K::List, ZEN_NAMED(P, cboHE), .items = QStringList{"ft", "in", "m ", "cm"}},
      {.kind = K::Label,
       ZEN_NAMED(P, lblDsDist),
       .text = "Ds distance",
       .tip = "Distance to dip short horizon"},
      {.kind = K::Box, ZEN_NAMED(P, txtDsDist), .tip = "Limited to five characters", .config = ds},
      {.kind = K::List,
       ZEN_NAMED(P, cboDsUnit),
       .items = QStringList{"feet", "yards", "meters", "statute miles", "nautical miles"}},
      {.kind = K::Label, ZEN_NAMED(P, lblStdT_P), .text = "Std. temp. and press."},
      {.kind = K::Option, ZEN_NAMED(P, OptStdTPYes), .text = "Yes"},
      {.kind = K::Option, ZEN_NAMED(P, optStdTPNo), .text = "No"},
      {.kind = K::Label, ZEN_NAMED(P, lblTemperature), .text = "Temp."},
      {.kind = K::Box,
       ZEN_NAMED(P, txtTemperature),
       .tip = "Range -40 to 130 (F) or -40 to 55 (C)",
       .config = SignedQuantityField(4, true)},
      {.kind = K::Label, ZEN_NAMED(P, lblTempDeg), .text = "\u00B0"},
      {.kind = K::List, ZEN_NAMED(P, cboTemperature), .items = QStringList{"F ", "C "}},
      {.kind = K::Label, ZEN_NAMED(P, lblPressure), .text = "Press."},
      {.kind = K::Box,
       ZEN_NAMED(P, txtPressure),
       .tip = "Range 28 to 32 (in Hg) or 950 to 1100 (mb)",
       .config = QuantityField(5, true)},
      {.kind = K::List, ZEN_NAMED(P, cboPressure), .items = QStringList{"in Hg", "mbar"}},
      {.kind = K::Label, ZEN_NAMED(P, lblHoCorrs), .text = "Show Ho corrections as"},
      {.kind = K::Option, ZEN_NAMED(P, optHoSRForm), .text = "SR Form", .tip = "Main, Add'l, etc."},
      {.kind = K::Option,
       ZEN_NAMED(P, optHoParameters),
       .text = "Parameters",
       .tip = "Refraction, parallax, etc."},
  };
}

}  // namespace

// The design's places position the rows, and FinishPanel goes last as a step row so that every
// control it reads already exists.
platform::Layout AltitudePanelRows(const AltitudePanelDesign &design) {
  platform::Layout rows = platform::Placed(PanelRows(design), design.places);
  rows.push_back(platform::StepRow(FinishPanel));
  return rows;
}

}  // namespace altitude
