#include "utilities/distances_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/units.h"
#include "platform/wrapping_option.h"

namespace utilities {

using platform::InputBox;
using platform::tw;
using platform::WrappingOption;

namespace {

constexpr int kResultTop = 3850;

}  // namespace

Form14::Form14() {
  using namespace platform;
  platform::DesignWindow(*this, QStringLiteral("Distances"), 8160, 4680);

  surface_ = platform::WindowSurface(this);

  auto label = [this](const char *name, const QString &caption, int left, int top,
                      const char *tip = nullptr) {
    QLabel *l = Label(this, name, caption, left, top + 30);
    if (tip) l->setToolTip(QString::fromUtf8(tip));
    return l;
  };
  const QString degree = QString(QChar(0x00B0));

  frameSelect = new QGroupBox(QStringLiteral("Select function"), this);
  frameSelect->setObjectName("frameSelect");
  frameSelect->setGeometry(tw(120), tw(60), tw(3495), tw(3660));
  auto method = [this](const char *name, const char *caption, int top, int height) {
    QRadioButton *o = new WrappingOption(QString::fromLatin1(caption), frameSelect);
    o->setObjectName(QString::fromLatin1(name));
    o->setGeometry(tw(150), tw(top), tw(3240), tw(height));
    return o;
  };
  optDistHorizon = method("optDistHorizon", "Distance of the Horizon", 300, 255);
  optGeogRange = method("optGeogRange", "Geographical Range of Visibility", 720, 255);
  optVertWaterTop =
      method("optVertWaterTop",
             "Distance by Vertical Angle Measured Between Waterline at Object and Top of Object",
             1140, 630);
  optVertWaterSea = method("optVertWaterSea",
                           "Distance by Vertical Angle Measured Between Waterline at Object and "
                           "     Sea Horizon Beyond Object",
                           1935, 630);
  optVertSeaTop = method("optVertSeaTop",
                         "Distance by Vertical Angle Measured Between Sea Horizon and Top of "
                         "Object Beyond Sea Horizon",
                         2730, 630);
  Group(this, {optDistHorizon, optGeogRange, optVertWaterTop, optVertWaterSea, optVertSeaTop});

  // The inputs, right of the frame.
  constexpr int x = 3840;
  lblHE = label("lblHE", "Height of Eye", x, 240);
  txtHE = Box(this, "txtHE", QuantityField(4), 5400, 240, 600, "Max. 4 characters");
  txtHE->config().change = false;
  cboHE = List(this, "cboHE", {"ft", "in", "m ", "cm"}, 6120, 232, 720);
  lblHo = label("lblHo", "Height of Object", x, 645);
  txtHO = Box(this, "txtHO", QuantityField(4), 5400, 645, 600, "Max. 4 characters");
  txtHO->config().change = false;
  cboHO = List(this, "cboHO", {"ft", "m "}, 6120, 637, 720);

  lblHsFormat =
      label("lblHsFormat", "hs/IE format", x, 1050, "Sextant Altitude/Index Error format");
  optHsDMm = Option(this, "optHsDMm", "DM.m", 5400, 1065, 840, 255, false);
  optHsDMS = Option(this, "optHsDMS", "DMS", 6360, 1065, 840, 255, false);
  Group(this, {optHsDMm, optHsDMS});

  const auto dms = [this] { return optHsDMS->isChecked(); };
  lblHs = label("lblHs", "Uncorrected Vertical Angle (hs)", x, 1455, "Sextant Altitude");
  txtHsDeg = Box(this, "txtHsDeg", DegreesField(2, 89), 4080, 1740, 480, "Range 0 to 89");
  lblHsDeg = label("lblHsDeg", degree, 4575, 1740);
  txtHsMin = Box(this, "txtHsMin", DmsMinutesField(dms, 4), 4680, 1740, 600,
                 "Range 0 to 59.9 (DM.m) or 59 (DMS)");
  lblHsMin = label("lblHsMin", "'", 5295, 1740);
  txtHsSec = Box(this, "txtHsSec", SecondsField(2, 59), 5400, 1740, 480, "Range 0 to 59.");
  lblHsSec = label("lblHsSec", "\"", 5895, 1740);

  lblIE = label("lblIE", "Index Error (IE)", x, 2145, "Index Error");
  txtIEdeg = Box(this, "txtIEdeg", DegreesField(1, 9), 4080, 2430, 480, "Range 0 to 9");
  lblIEdeg = label("lblIEdeg", degree, 4575, 2430);
  txtIEmin = Box(this, "txtIEmin", DmsMinutesField(dms, 4), 4680, 2430, 600,
                 "Range 0 to 59.9 (DM.m) or 59 (DMS)");
  lblIEmin = label("lblIEmin", "'", 5295, 2430);
  txtIESec = Box(this, "txtIESec", SecondsField(2, 59), 5400, 2430, 480, "Range 0 to 59");
  lblIESec = label("lblIESec", "\"", 5895, 2430);
  cboIE = List(this, "cboIE", {"on the arc", "off the arc (val.)", "off the arc (rdg.)"}, 6120,
               2422, 1560);

  cmdCalculate = platform::Button(this, QStringLiteral("cmdCalculate"),
                                  QStringLiteral("&Calculate"), x, 3060, 1335, 375);
  cmdPrint = platform::PrintButton(this, 7800, 0);

  // Design state: the horizon with DM.m; only the height of eye is shown.
  optDistHorizon->setChecked(true);
  optHsDMm->setChecked(true);
  MethodChosen(true, false, false);

  platform::TabOrder({optDistHorizon, optGeogRange, optVertWaterTop, optVertWaterSea, optVertSeaTop,
                      txtHE,          cboHE,        txtHO,           cboHO,           optHsDMm,
                      optHsDMS,       txtHsDeg,     txtHsMin,        txtHsSec,        txtIEdeg,
                      txtIEmin,       txtIESec,     cboIE,           cmdCalculate,    cmdPrint});

  resultDistance =
      new platform::Result(this, QStringLiteral("resultDistance"), [this] { surface_->Cls(); });
  resultDistance->watchAll(this);

  OnClick(optDistHorizon, [this] { optDistHorizon_Click(); });
  OnClick(optGeogRange, [this] { optGeogRange_Click(); });
  OnClick(optVertWaterTop, [this] { optVertWaterTop_Click(); });
  OnClick(optVertWaterSea, [this] { optVertWaterSea_Click(); });
  OnClick(optVertSeaTop, [this] { optVertSeaTop_Click(); });
  OnClick(optHsDMm, [this] { optHsDMm_Click(); });
  OnClick(optHsDMS, [this] { optHsDMS_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("Distance"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
  setDefaultButton(cmdCalculate);
}

void Form14::Form_Load() {
  for (QComboBox *c : {cboHE, cboHO, cboIE}) c->setCurrentIndex(0);
}

DistanceMethod Form14::Method() const {
  if (optGeogRange->isChecked()) return DistanceMethod::GeographicRange;
  if (optVertWaterTop->isChecked()) return DistanceMethod::WaterlineTop;
  if (optVertWaterSea->isChecked()) return DistanceMethod::WaterlineSea;
  if (optVertSeaTop->isChecked()) return DistanceMethod::SeaHorizonTop;
  return DistanceMethod::Horizon;
}

DistanceInputs Form14::Inputs() const {
  auto S = [](const InputBox *b) { return b->text().toStdString(); };
  DistanceInputs in;
  in.Method = Method();
  in.HEText = S(txtHE);
  in.HEUnit = platform::ListValue(cboHE, almanac::ParseHeightUnit);
  in.HOText = S(txtHO);
  in.HOUnit = platform::ListValue(cboHO, almanac::ParseHeightUnit);
  in.DMS = optHsDMS->isChecked();
  in.HsDegText = S(txtHsDeg);
  in.HsMinText = S(txtHsMin);
  in.HsSecText = S(txtHsSec);
  in.IEDegText = S(txtIEdeg);
  in.IEMinText = S(txtIEmin);
  in.IESecText = S(txtIESec);
  in.IESide = platform::ListValue(cboIE, almanac::ParseIndexErrorSide);
  return in;
}

Heights Form14::HeightConversion() const { return utilities::HeightConversion(Inputs()); }

VerticalAngle Form14::AltitudeCorrection(double dip) {
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  return utilities::AltitudeCorrection(Inputs(), dip);
}

void Form14::ShowSeconds(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{txtHsSec, lblHsSec, txtIESec, lblIESec})
    w->setVisible(on);
}

void Form14::MethodChosen(bool he, bool ho, bool angle) {
  surface_->Cls();
  for (InputBox *b : {txtHE, txtHO, txtHsDeg, txtHsMin, txtHsSec, txtIEdeg, txtIEmin, txtIESec})
    b->clear();
  for (QWidget *w : std::initializer_list<QWidget *>{lblHE, txtHE, cboHE}) w->setVisible(he);
  for (QWidget *w : std::initializer_list<QWidget *>{lblHo, txtHO, cboHO}) w->setVisible(ho);
  for (QWidget *w : std::initializer_list<QWidget *>{lblHs, txtHsDeg, lblHsDeg, txtHsMin, lblHsMin,
                                                     lblIE, txtIEdeg, lblIEdeg, txtIEmin, lblIEmin,
                                                     cboIE, lblHsFormat, optHsDMm, optHsDMS})
    w->setVisible(angle);
  ShowSeconds(angle && optHsDMS->isChecked());
}

void Form14::optDistHorizon_Click() { MethodChosen(true, false, false); }
void Form14::optGeogRange_Click() { MethodChosen(true, true, false); }
void Form14::optVertWaterTop_Click() { MethodChosen(false, true, true); }
void Form14::optVertWaterSea_Click() { MethodChosen(true, false, true); }
void Form14::optVertSeaTop_Click() { MethodChosen(true, true, true); }

void Form14::optHsDMm_Click() {
  surface_->Cls();
  ShowSeconds(false);
  txtHsMin->clear();
  txtIEmin->clear();
}

void Form14::optHsDMS_Click() {
  surface_->Cls();
  ShowSeconds(true);
  for (InputBox *b : {txtHsMin, txtIEmin, txtHsSec, txtIESec}) b->clear();
}

void Form14::cmdCalculate_Click() {
  resultDistance->begin();
  surface_->Cls();
  if (!optHsDMS->isChecked()) {
    txtHsSec->clear();
    txtIESec->clear();
  }
  const DistanceResult r = CalculateDistance(Inputs());
  if (!r.Message.empty()) {
    platform::MsgBox(QString::fromStdString(r.Message));
    return;
  }
  surface_->SetCurrent(0, kResultTop);
  for (const DistanceLine &line : r.Lines) surface_->Print(platform::ColumnRow(line.Items));
  resultDistance->shown();
}

void Form14::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace utilities
