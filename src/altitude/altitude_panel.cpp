#include "altitude/altitude_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "places/place.h"
#include "platform/build.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/place_writes.h"
#include "platform/strings.h"

namespace altitude {
namespace {

using platform::S;

void Show(std::initializer_list<QWidget *> widgets, bool on) {
  for (QWidget *w : widgets) w->setVisible(on);
}

}  // namespace

void AltitudePanel::ShowHeightOfEyeRow(bool on) { Show({lblHE, txtHE, cboHE}, on); }
void AltitudePanel::ShowDsRow(bool on) { Show({lblDsDist, txtDsDist, cboDsUnit}, on); }
void AltitudePanel::ShowTemperatureRows(bool on) {
  Show({lblTemperature, txtTemperature, lblTempDeg, cboTemperature, lblPressure, txtPressure,
        cboPressure},
       on);
}
void AltitudePanel::ShowSecondsBoxes(bool on) {
  Show({txtHsSec, lblHsSec, txtIESec, lblIEsec}, on);
}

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

almanac::TemperatureUnit AltitudePanel::TemperatureUnit() const {
  return platform::ListValue(cboTemperature, almanac::ParseTemperatureUnit);
}
almanac::PressureUnit AltitudePanel::PressureUnit() const {
  return platform::ListValue(cboPressure, almanac::ParsePressureUnit);
}

void AltitudePanel::cboTemperature_Click() {
  const bool celsius = TemperatureUnit() == almanac::TemperatureUnit::Celsius;
  txtTemperature->setText(celsius ? "10" : "50");
  txtTemperature->Change();
}
void AltitudePanel::cboPressure_Click() {
  const bool mbar = PressureUnit() == almanac::PressureUnit::Millibars;
  txtPressure->setText(mbar ? "1010" : "29.83");
  txtPressure->Change();
}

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

void AltitudePanel::OptStdTPYes_Click() {
  ShowTemperatureRows(false);
  txtTemperature->setText("50");
  platform::SelectListText(cboTemperature, "F ");
  txtPressure->setText("29.83");
  platform::SelectListText(cboPressure, "in Hg");
}
void AltitudePanel::optStdTPNo_Click() { ShowTemperatureRows(true); }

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

namespace {

using P = AltitudePanel;

QButtonGroup *GroupOf(QWidget &window, std::initializer_list<QRadioButton *> options) {
  auto *g = new QButtonGroup(&window);
  for (QRadioButton *o : options) g->addButton(o);
  return g;
}

// A box of a length and unit: typed without a change handler.
platform::FieldConfig Plain(platform::FieldConfig config) {
  config.change = false;
  return config;
}

// The boxes' tests that read the panel's own options and lists.
void ConfigurePanelBoxes(AltitudePanel &p) {
  using namespace platform;
  const auto dms = [&p] { return p.optHsDMS->isChecked(); };
  p.txtHsMin->config() = DmsMinutesField(dms, 4);
  p.txtIEmin->config() = DmsMinutesField(dms, 4);
  // At 145 degrees the minutes and seconds are locked.
  p.txtHsDeg->config().lock = {{p.txtHsMin, p.txtHsSec}, 145};
  p.txtTemperature->config().outOfRange = [&p](const QString &text) {
    const double v = numtext::Val(S(text));
    if (p.TemperatureUnit() == almanac::TemperatureUnit::Celsius) return v < -40 || v > 55;
    return v < -40 || v > 130;
  };
  FieldConfig &pressure = p.txtPressure->config();
  pressure.pointWhile = [&p] { return p.PressureUnit() != almanac::PressureUnit::Millibars; };
  pressure.outOfRange = [&p](const QString &text) {
    const double v = numtext::Val(S(text));
    if (p.PressureUnit() == almanac::PressureUnit::Millibars)
      return p.optStdTPNo->isChecked() && text.length() >= 4 && (v < 950 || v > 1100);
    return text.length() >= 2 && (v < 28 || v > 32);
  };
}

// What no row says, once the panel's rows are built: the tips of its captions and options, its
// option groups, the boxes that read the panel, and the design states.
void FinishPanel(QWidget &window) {
  auto &p = dynamic_cast<AltitudePanel &>(window);
  p.lblHsFormat->setToolTip("Sextant Altitude/Index Error format");
  p.lblHs->setToolTip("Sextant Altitude");
  p.lblIE->setToolTip("Index Error");
  p.lblHE->setToolTip("Height of Eye");
  p.lblDsDist->setToolTip("Distance to dip short horizon");
  p.optHoSRForm->setToolTip("Main, Add'l, etc.");
  p.optHoParameters->setToolTip("Refraction, parallax, etc.");
  platform::WidenToItems(p.cboIE);
  p.grpHs = GroupOf(window, {p.optHsDMm, p.optHsDMS});
  p.grpHorizon = GroupOf(window, {p.optHorizonNatural, p.optHorizonArtificial, p.optHorizonDipShort,
                                  p.optHorizonBubble});
  p.grpStdTP = GroupOf(window, {p.OptStdTPYes, p.optStdTPNo});
  p.grpHo = GroupOf(window, {p.optHoSRForm, p.optHoParameters});
  ConfigurePanelBoxes(p);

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

// A control of the panel: kind, name, caption (a box's tip), member and a box's configuration or
// a list's items. Its place and tab stop are the window's.
struct PanelControl {
  platform::Kind kind;
  const char *name;
  const char *text;
  platform::Writer into;
  platform::FieldConfig config{};
  QStringList items{};
};

// The panel's controls in the order they are built (the boxes that read the panel are configured
// by ConfigurePanelBoxes).
std::vector<PanelControl> PanelControls(const AltitudePanelDesign &design) {
  using namespace platform;
  using K = Kind;
  const char *range = "Range 0 to 59.9 (DM.m) or 59 (DMS)";
  FieldConfig ds = Plain(QuantityField(5, true));
  ds.comma = design.dsComma;
  return {
      {K::Label, "lblHsFormat", "hs/IE format", Into(&P::lblHsFormat)},
      {K::Option, "optHsDMm", "DM.m", Into(&P::optHsDMm)},
      {K::Option, "optHsDMS", "DMS", Into(&P::optHsDMS)},
      {K::Label, "lblHs", "hs", Into(&P::lblHs)},
      {K::Box, "txtHsDeg", "Range 0 to 145", Into(&P::txtHsDeg), DegreesField(3, 145)},
      {K::Label, "lblHsDeg", "\u00B0", Into(&P::lblHsDeg)},
      {K::Box, "txtHsMin", range, Into(&P::txtHsMin)},
      {K::Label, "lblHsMin", "'", Into(&P::lblHsMin)},
      {K::Box, "txtHsSec", "Range 0 to 59", Into(&P::txtHsSec), SecondsField(2, 59)},
      {K::Label, "lblHsSec", "\"", Into(&P::lblHsSec)},
      {K::Label, "lblIE", "IE", Into(&P::lblIE)},
      {K::Box, "txtIEdeg", "Range 0 to 9; to right of index mark", Into(&P::txtIEdeg),
       DegreesField(1, 9)},
      {K::Label, "lblIEdeg", "\u00B0", Into(&P::lblIEdeg)},
      {K::Box, "txtIEmin", range, Into(&P::txtIEmin)},
      {K::Label, "lblIEMin", "'", Into(&P::lblIEMin)},
      {K::Box, "txtIESec", "Range 0 to 59", Into(&P::txtIESec),
       SecondsField(design.ieSecondsLength, 59)},
      {K::Label, "lblIEsec", "\"", Into(&P::lblIEsec)},
      {K::List, "cboIE", nullptr, Into(&P::cboIE), FieldConfig(),
       QStringList{"on the arc", "off the arc (val.)", "off the arc (rdg.)"}},
      {K::Label, "lblHorizon", "Hor.", Into(&P::lblHorizon)},
      {K::Option, "optHorizonNatural", "Natural", Into(&P::optHorizonNatural)},
      {K::Option, "optHorizonArtificial", "Artificial", Into(&P::optHorizonArtificial)},
      {K::Option, "optHorizonDipShort", "Dip Short", Into(&P::optHorizonDipShort)},
      {K::Option, "optHorizonBubble", "Bubble", Into(&P::optHorizonBubble)},
      {K::Label, "lblHE", "HE", Into(&P::lblHE)},
      {K::Box, "txtHE", "Max. 4 characters", Into(&P::txtHE), Plain(QuantityField(4, true))},
      {K::List, "cboHE", nullptr, Into(&P::cboHE), FieldConfig(),
       QStringList{"ft", "in", "m ", "cm"}},
      {K::Label, "lblDsDist", "Ds distance", Into(&P::lblDsDist)},
      {K::Box, "txtDsDist", "Limited to five characters", Into(&P::txtDsDist), ds},
      {K::List, "cboDsUnit", nullptr, Into(&P::cboDsUnit), FieldConfig(),
       QStringList{"feet", "yards", "meters", "statute miles", "nautical miles"}},
      {K::Label, "lblStdT_P", "Std. temp. and press.", Into(&P::lblStdT_P)},
      {K::Option, "OptStdTPYes", "Yes", Into(&P::OptStdTPYes)},
      {K::Option, "optStdTPNo", "No", Into(&P::optStdTPNo)},
      {K::Label, "lblTemperature", "Temp.", Into(&P::lblTemperature)},
      {K::Box, "txtTemperature", "Range -40 to 130 (F) or -40 to 55 (C)", Into(&P::txtTemperature),
       SignedQuantityField(4, true)},
      {K::Label, "lblTempDeg", "\u00B0", Into(&P::lblTempDeg)},
      {K::List, "cboTemperature", nullptr, Into(&P::cboTemperature), FieldConfig(),
       QStringList{"F ", "C "}},
      {K::Label, "lblPressure", "Press.", Into(&P::lblPressure)},
      {K::Box, "txtPressure", "Range 28 to 32 (in Hg) or 950 to 1100 (mb)", Into(&P::txtPressure),
       QuantityField(5, true)},
      {K::List, "cboPressure", nullptr, Into(&P::cboPressure), FieldConfig(),
       QStringList{"in Hg", "mbar"}},
      {K::Label, "lblHoCorrs", "Show Ho corrections as", Into(&P::lblHoCorrs)},
      {K::Option, "optHoSRForm", "SR Form", Into(&P::optHoSRForm)},
      {K::Option, "optHoParameters", "Parameters", Into(&P::optHoParameters)},
  };
}

const PanelPlace &PlaceOf(const AltitudePanelDesign &design, const char *name) {
  for (const PanelPlace &place : design.places)
    if (std::strcmp(place.name, name) == 0) return place;
  throw std::logic_error(std::string("no place for ") + name);
}

}  // namespace

platform::Layout AltitudePanelRows(const AltitudePanelDesign &design) {
  platform::Layout rows;
  for (PanelControl &c : PanelControls(design)) {
    const PanelPlace &at = PlaceOf(design, c.name);
    rows.push_back({.kind = c.kind,
                    .name = c.name,
                    .into = std::move(c.into),
                    .left = at.left,
                    .top = at.top,
                    .width = at.width,
                    .text = c.text,
                    .tab = at.tab,
                    .config = std::move(c.config),
                    .items = std::move(c.items)});
  }
  rows.push_back(platform::StepRow(FinishPanel));
  return rows;
}

}  // namespace altitude
