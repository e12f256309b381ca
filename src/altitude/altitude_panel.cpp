#include "altitude/altitude_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/controls.h"

namespace altitude {
namespace {

using platform::kBoxHeight, platform::kListHeight, platform::kOptionHeight, platform::kLabelHeight;

std::string S(const QString &s) { return s.toStdString(); }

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

void BuildAltitudePanel(QWidget *window, AltitudePanel &p, const AltitudePanelDesign &design) {
  using namespace platform;
  auto at = [&design](const char *name) -> const PanelPlace & {
    for (const PanelPlace &place : design.places)
      if (std::strcmp(place.name, name) == 0) return place;
    throw std::logic_error(std::string("no place for ") + name);
  };
  auto label = [&](const char *name, const QString &caption) {
    const PanelPlace &a = at(name);
    return Label(window, name, caption, a.left, a.top, kLabelHeight);
  };
  auto list = [&](const char *name, const QStringList &items) {
    const PanelPlace &a = at(name);
    return List(window, name, items, a.left, a.top, a.width, kListHeight);
  };
  auto box = [&](const char *name, FieldConfig config, const char *tip) {
    const PanelPlace &a = at(name);
    return Box(window, name, std::move(config), a.left, a.top, a.width, kBoxHeight, tip);
  };
  auto option = [&](const char *name, const QString &caption) {
    const PanelPlace &a = at(name);
    return Option(window, name, caption, a.left, a.top, a.width, kOptionHeight);
  };
  auto group = [window](std::initializer_list<QRadioButton *> options) {
    auto *g = new QButtonGroup(window);
    for (QRadioButton *o : options) g->addButton(o);
    return g;
  };
  const QString degree = QString(QChar(0x00B0));

  p.lblHsFormat = label("lblHsFormat", "hs/IE format");
  p.lblHsFormat->setToolTip("Sextant Altitude/Index Error format");
  p.optHsDMm = option("optHsDMm", "DM.m");
  p.optHsDMS = option("optHsDMS", "DMS");
  p.grpHs = group({p.optHsDMm, p.optHsDMS});

  const auto dms = [&p] { return p.optHsDMS->isChecked(); };
  p.lblHs = label("lblHs", "hs");
  p.lblHs->setToolTip("Sextant Altitude");
  p.txtHsDeg = box("txtHsDeg", DegreesField(3, 145), "Range 0 to 145");
  p.lblHsDeg = label("lblHsDeg", degree);
  p.txtHsMin = box("txtHsMin", DmsMinutesField(dms, 4), "Range 0 to 59.9 (DM.m) or 59 (DMS)");
  p.lblHsMin = label("lblHsMin", "'");
  p.txtHsSec = box("txtHsSec", SecondsField(2, 59), "Range 0 to 59");
  p.lblHsSec = label("lblHsSec", "\"");
  // At 145 degrees the minutes and seconds are locked.
  p.txtHsDeg->config().lock = {{p.txtHsMin, p.txtHsSec}, 145};

  p.lblIE = label("lblIE", "IE");
  p.lblIE->setToolTip("Index Error");
  p.txtIEdeg = box("txtIEdeg", DegreesField(1, 9), "Range 0 to 9; to right of index mark");
  p.lblIEdeg = label("lblIEdeg", degree);
  p.txtIEmin = box("txtIEmin", DmsMinutesField(dms, 4), "Range 0 to 59.9 (DM.m) or 59 (DMS)");
  p.lblIEMin = label("lblIEMin", "'");
  p.txtIESec = box("txtIESec", SecondsField(design.ieSecondsLength, 59), "Range 0 to 59");
  p.lblIEsec = label("lblIEsec", "\"");
  p.cboIE = list("cboIE", {"on the arc", "off the arc (val.)", "off the arc (rdg.)"});
  WidenToItems(p.cboIE);

  p.lblHorizon = label("lblHorizon", "Hor.");
  p.optHorizonNatural = option("optHorizonNatural", "Natural");
  p.optHorizonArtificial = option("optHorizonArtificial", "Artificial");
  p.optHorizonDipShort = option("optHorizonDipShort", "Dip Short");
  p.optHorizonBubble = option("optHorizonBubble", "Bubble");
  p.grpHorizon = group(
      {p.optHorizonNatural, p.optHorizonArtificial, p.optHorizonDipShort, p.optHorizonBubble});

  p.lblHE = label("lblHE", "HE");
  p.lblHE->setToolTip("Height of Eye");
  auto he = QuantityField(4, true);
  he.change = false;
  p.txtHE = box("txtHE", he, "Max. 4 characters");
  p.cboHE = list("cboHE", {"ft", "in", "m ", "cm"});

  p.lblDsDist = label("lblDsDist", "Ds distance");
  p.lblDsDist->setToolTip("Distance to dip short horizon");
  auto ds = QuantityField(5, true);
  ds.change = false;
  ds.comma = design.dsComma;
  p.txtDsDist = box("txtDsDist", ds, "Limited to five characters");
  p.cboDsUnit = list("cboDsUnit", {"feet", "yards", "meters", "statute miles", "nautical miles"});

  p.lblStdT_P = label("lblStdT_P", "Std. temp. and press.");
  p.OptStdTPYes = option("OptStdTPYes", "Yes");
  p.optStdTPNo = option("optStdTPNo", "No");
  p.grpStdTP = group({p.OptStdTPYes, p.optStdTPNo});

  p.lblTemperature = label("lblTemperature", "Temp.");
  auto temperature = SignedQuantityField(4, true);
  temperature.outOfRange = [&p](const QString &text) {
    const double v = numtext::Val(S(text));
    if (p.TemperatureUnit() == almanac::TemperatureUnit::Celsius) return v < -40 || v > 55;
    return v < -40 || v > 130;
  };
  p.txtTemperature = box("txtTemperature", temperature, "Range -40 to 130 (F) or -40 to 55 (C)");
  p.lblTempDeg = label("lblTempDeg", degree);
  p.cboTemperature = list("cboTemperature", {"F ", "C "});
  p.lblPressure = label("lblPressure", "Press.");
  auto pressure = QuantityField(5, true);
  pressure.pointWhile = [&p] { return p.PressureUnit() != almanac::PressureUnit::Millibars; };
  pressure.outOfRange = [&p](const QString &text) {
    const double v = numtext::Val(S(text));
    if (p.PressureUnit() == almanac::PressureUnit::Millibars)
      return p.optStdTPNo->isChecked() && text.length() >= 4 && (v < 950 || v > 1100);
    return text.length() >= 2 && (v < 28 || v > 32);
  };
  p.txtPressure = box("txtPressure", pressure, "Range 28 to 32 (in Hg) or 950 to 1100 (mb)");
  p.cboPressure = list("cboPressure", {"in Hg", "mbar"});

  p.lblHoCorrs = label("lblHoCorrs", "Show Ho corrections as");
  p.optHoSRForm = option("optHoSRForm", "SR Form");
  p.optHoSRForm->setToolTip("Main, Add'l, etc.");
  p.optHoParameters = option("optHoParameters", "Parameters");
  p.optHoParameters->setToolTip("Refraction, parallax, etc.");
  p.grpHo = group({p.optHoSRForm, p.optHoParameters});

  // Design states.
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

}  // namespace altitude
