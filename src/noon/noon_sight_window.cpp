#include "noon/noon_sight_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "almanac/time_scales.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/icons.h"
#include "platform/messages.h"
#include "platform/place_writes.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/strings.h"
#include "platform/units.h"
#include "platform/zone_panel.h"

namespace noon {

using platform::InputBox;
using platform::tw;

namespace {

using platform::Q;
using platform::S;

// The system button-face colour: the zone hours box when the window is created, and the DR
// latitude inputs once a sun azimuth is chosen.
QColor DisabledBackColor() { return platform::SystemColor(15); }

using platform::BusyPointer;

}  // namespace

// ---- The window ---------------------------------------------------------------------------------

namespace {

// Where the altitude panel stands on the window, in twips, and the tab stops of its inputs.
platform::Places AltitudePlaces() {
  return {
      {.name = "lblHsFormat", .left = 3480, .top = 1365},
      {.name = "optHsDMm", .left = 4560, .top = 1350, .width = 900, .tab = 24},
      {.name = "optHsDMS", .left = 5520, .top = 1350, .width = 800, .tab = 25},
      {.name = "lblHs", .left = 3480, .top = 1680},
      {.name = "txtHsDeg", .left = 3840, .top = 1650, .width = 480, .tab = 26},
      {.name = "lblHsDeg", .left = 4330, .top = 1650},
      {.name = "txtHsMin", .left = 4440, .top = 1650, .width = 480, .tab = 27},
      {.name = "lblHsMin", .left = 4930, .top = 1650},
      {.name = "txtHsSec", .left = 5040, .top = 1650, .width = 480, .tab = 28},
      {.name = "lblHsSec", .left = 5530, .top = 1650},
      {.name = "lblIE", .left = 3480, .top = 2010},
      {.name = "txtIEdeg", .left = 4080, .top = 1980, .width = 240, .tab = 29},
      {.name = "lblIEdeg", .left = 4330, .top = 1980},
      {.name = "txtIEmin", .left = 4440, .top = 1980, .width = 480, .tab = 30},
      {.name = "lblIEMin", .left = 4930, .top = 1980},
      {.name = "txtIESec", .left = 5040, .top = 1980, .width = 480, .tab = 31},
      {.name = "lblIEsec", .left = 5530, .top = 1980},
      {.name = "cboIE", .left = 5640, .top = 1980, .width = 1560, .tab = 32},
      {.name = "lblHorizon", .left = 3480, .top = 2315},
      {.name = "optHorizonNatural", .left = 3840, .top = 2300, .width = 820, .tab = 33},
      {.name = "optHorizonArtificial", .left = 4660, .top = 2300, .width = 860, .tab = 34},
      {.name = "optHorizonDipShort", .left = 5520, .top = 2300, .width = 940, .tab = 35},
      {.name = "optHorizonBubble", .left = 6460, .top = 2300, .width = 780, .tab = 36},
      {.name = "lblHE", .left = 3480, .top = 2630},
      {.name = "txtHE", .left = 3840, .top = 2600, .width = 600, .tab = 37},
      {.name = "cboHE", .left = 4500, .top = 2600, .width = 600, .tab = 38},
      {.name = "lblDsDist", .left = 3480, .top = 2950},
      {.name = "txtDsDist", .left = 4440, .top = 2920, .width = 600, .tab = 39},
      {.name = "cboDsUnit", .left = 5100, .top = 2920, .width = 1500, .tab = 40},
      {.name = "lblStdT_P", .left = 3480, .top = 3255},
      {.name = "OptStdTPYes", .left = 5160, .top = 3240, .width = 720, .tab = 41},
      {.name = "optStdTPNo", .left = 5880, .top = 3240, .width = 720, .tab = 42},
      {.name = "lblTemperature", .left = 3480, .top = 3570},
      {.name = "txtTemperature", .left = 3960, .top = 3540, .width = 480, .tab = 43},
      {.name = "lblTempDeg", .left = 4450, .top = 3540},
      {.name = "cboTemperature", .left = 4560, .top = 3540, .width = 540, .tab = 44},
      {.name = "lblPressure", .left = 5160, .top = 3570},
      {.name = "txtPressure", .left = 5640, .top = 3540, .width = 660, .tab = 45},
      {.name = "cboPressure", .left = 6360, .top = 3540, .width = 840, .tab = 46},
      {.name = "lblHoCorrs", .left = 3480, .top = 3865},
      // Far enough left that the last letter of "Parameters" keeps clear of the window's edge.
      {.name = "optHoSRForm", .left = 5250, .top = 3850, .width = 900, .tab = 47},
      {.name = "optHoParameters", .left = 6150, .top = 3850, .width = 1060, .tab = 48},
  };
}

// Where the zone description stands, in twips, and the tab stops of its inputs.
platform::Places ZonePlaces() {
  return {
      {.name = "lblZDAutoManual", .left = 60, .top = 1075},
      {.name = "optZDAuto", .left = 420, .top = 1060, .width = 720, .tab = 7},
      {.name = "optZDManual", .left = 1140, .top = 1060, .width = 930, .tab = 8},
      {.name = "optZDUT", .left = 2070, .top = 1060, .width = 1200, .tab = 9},
      {.name = "lblZD", .left = 60, .top = 1410},
      {.name = "txtZDh", .left = 420, .top = 1380, .width = 360, .tab = 10},
      {.name = "lblZDh", .left = 790, .top = 1410},
      {.name = "cboZDm", .left = 960, .top = 1380, .width = 600, .tab = 11},
      {.name = "lblZDm", .left = 1570, .top = 1410},
      {.name = "chkDST", .left = 1920, .top = 1410, .width = 240, .tab = 12},
      {.name = "lblZDDST", .left = 2170, .top = 1410},
  };
}

// The window's rules, under every control: inputs above 4500, the left column's time of LAN and
// observed time, and the areas of the worksheet, the diagram and the longitude below. Each rule
// takes in its end point: a pixel (15 twips) longer than the line between its points.
platform::Layout Rules() {
  using K = platform::Kind;
  return {
      {.kind = K::Line, .left = 3360, .top = 0, .height = 4515},
      {.kind = K::Line, .left = 0, .top = 4500, .width = 7275},
      {.kind = K::Line, .left = 0, .top = 2280, .width = 3375},
      {.kind = K::Line, .left = 0, .top = 4080, .width = 3375},
      {.kind = K::Line, .left = 3840, .top = 4500, .height = 4035},
      {.kind = K::Line, .left = 3840, .top = 6180, .width = 3435},
      {.kind = K::Line, .left = 3840, .top = 8250, .width = 3435},
  };
}

// The meridian diagram's scale, over its labels: Line6 down the diagram, and Line9 to Line19
// across it (the long ones at 50° N, the equator and 50° S), each taking in its end point.
platform::Layout DiagramScale() {
  using K = platform::Kind;
  return {
      {.kind = K::Line, ZEN_NAMED(Form5, Line6), .left = 5520, .top = 6360, .height = 1815},
      {.kind = K::Line, ZEN_NAMED(Form5, Line9), .left = 5400, .top = 6360, .width = 255},
      {.kind = K::Line, ZEN_NAMED(Form5, Line10), .left = 5520, .top = 6540, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line11), .left = 5520, .top = 6720, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line12), .left = 5520, .top = 6900, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line13), .left = 5520, .top = 7080, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line14), .left = 5400, .top = 7260, .width = 495},
      {.kind = K::Line, ZEN_NAMED(Form5, Line15), .left = 5520, .top = 7440, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line16), .left = 5520, .top = 7620, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line17), .left = 5520, .top = 7800, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line18), .left = 5520, .top = 7980, .width = 135},
      {.kind = K::Line, ZEN_NAMED(Form5, Line19), .left = 5400, .top = 8160, .width = 255},
  };
}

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

namespace {

// Left column: date, DR longitude, the zone description's caption (the panel follows).
platform::Layout LeftColumn() {
  using namespace platform;
  using K = Kind;
  return {
      {.kind = K::Label, ZEN_NAMED(Form5, lblDate), .left = 60, .top = 30, .text = "Date"},
      {.kind = K::Label, ZEN_NAMED(Form5, lblDay), .left = 480, .top = 30, .text = "Day"},
      {.kind = K::List,
       ZEN_NAMED(Form5, cboDay),
       .left = 780,
       .top = 0,
       .width = 615,
       .tab = 1,
       .items = DayListItems()},
      {.kind = K::Label, ZEN_NAMED(Form5, lblMonth), .left = 1440, .top = 30, .text = "Mo."},
      {.kind = K::List,
       ZEN_NAMED(Form5, cboMonth),
       .left = 1740,
       .top = 0,
       .width = 735,
       .tab = 2,
       .items = MonthListItems()},
      {.kind = K::Label, ZEN_NAMED(Form5, lblYear), .left = 2520, .top = 30, .text = "Yr."},
      {.kind = K::Box,
       ZEN_NAMED(Form5, txtYear),
       .left = 2760,
       .top = 0,
       .width = 540,
       .tip = "Range 1901 to 2099",
       .tab = 3,
       .config = YearField(1901, 2099)},
      {.kind = K::Label, ZEN_NAMED(Form5, lblDRLo), .left = 60, .top = 450, .text = "DR Lo"},
      {.kind = K::Longitude,
       .left = 600,
       .top = 420,
       .tab = 4,
       ZEN_ROW(Form5, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo)},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lblSelectZD),
       .left = 60,
       .top = 810,
       .text = "Select ZD of timepiece:"},
  };
}

// The time of LAN and the observed time; then the right column: the Sun's limb, Print, and the
// Sun at LAN (the altitude panel follows).
platform::Layout TimeAndSun() {
  using namespace platform;
  using K = Kind;
  return platform::Joined(
      {{{.kind = K::Button,
         ZEN_NAMED(Form5, cmdLAN),
         .left = 300,
         .top = 1800,
         .width = 2760,
         .height = 375,
         .text = "Get &Zone Time of LAN",
         .tab = 13},
        {.kind = K::Label,
         ZEN_NAMED(Form5, lblTime),
         .left = 60,
         .top = 4230,
         .text = "Observed ZT of LAN (hhmmss)"},
        {.kind = K::Box,
         ZEN_NAMED(Form5, txtTime),
         .left = 2400,
         .top = 4200,
         .width = 855,
         .tip = "Range 111328 to 124427 (121328 to 134427 if DST) for Auto ZD",
         .tab = 14,
         .config = ClockTimeField(6)},
        {.kind = K::Frame,
         ZEN_NAMED(Form5, frmLimb),
         .left = 3420,
         .top = 0,
         .width = 2700,
         .height = 495,
         .text = "Sun Limb"}},
       platform::InFrame(In(&Form5::frmLimb), {{.kind = K::Option,
                                                ZEN_NAMED(Form5, optLower),
                                                .left = 120,
                                                .top = 210,
                                                .width = 800,
                                                .text = "Lower",
                                                .tab = 15},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form5, optUpper),
                                                .left = 960,
                                                .top = 210,
                                                .width = 800,
                                                .text = "Upper",
                                                .tab = 16},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form5, optCenter),
                                                .left = 1800,
                                                .top = 210,
                                                .width = 840,
                                                .text = "Center",
                                                .tab = 17}}),
       // Its frame two pixels clear of the window's edge.
       {{.kind = K::PrintButton, ZEN_NAMED(Form5, cmdPrint), .left = 6915, .top = 0, .tab = 52},
        {.kind = K::Frame,
         ZEN_NAMED(Form5, frmAtLAN),
         .left = 3420,
         .top = 525,
         .width = 3780,
         .height = 780,
         .text = "At LAN (select one)"}},
       platform::InFrame(In(&Form5::frmAtLAN),
                         {{.kind = K::Option,
                           ZEN_NAMED(Form5, optAzN),
                           .left = 120,
                           .top = 210,
                           .width = 1700,
                           .text = "sun was to north",
                           .tab = 18},
                          {.kind = K::Option,
                           ZEN_NAMED(Form5, optAzS),
                           .left = 1860,
                           .top = 210,
                           .width = 1800,
                           .text = "sun was to south",
                           .tab = 19},
                          {.kind = K::Option,
                           ZEN_NAMED(Form5, optDRL),
                           .left = 120,
                           .top = 490,
                           .width = 1000,
                           .text = "DR L was",
                           .tab = 20},
                          {.kind = K::Latitude,
                           .left = 1140,
                           .top = 465,
                           .tab = 21,
                           ZEN_ROW(Form5, txtDRLDeg, lblDRLDeg, txtDRLMin, lblDRLMin, cboDRL)}})});
}

// Noon Sight with the form's options, and the meridian diagram's labels.
platform::Layout NoonSightAndDiagram() {
  using namespace platform;
  using K = Kind;
  return {
      {.kind = K::Button,
       ZEN_NAMED(Form5, cmdNoonSight),
       .left = 3480,
       .top = 4140,
       .width = 1500,
       .height = 330,
       .text = "&Noon Sight",
       .tab = 49},
      {.kind = K::Option,
       ZEN_NAMED(Form5, optNew),
       .left = 5160,
       .top = 4185,
       .width = 1020,
       .text = "New form",
       .tab = 50},
      {.kind = K::Option,
       ZEN_NAMED(Form5, optOld),
       .left = 6180,
       .top = 4185,
       .width = 1020,
       .text = "Old form",
       .tab = 51},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lblN),
       .left = 4080,
       .top = 7920,
       .width = 135,
       .height = 255,
       .text = "N",
       .font = {.family = platform::kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lblS),
       .left = 6900,
       .top = 7920,
       .width = 135,
       .height = 255,
       .text = "S",
       .font = {.family = platform::kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lblZ),
       .left = 5505,
       .top = 6240,
       .width = 135,
       .height = 240,
       .text = "Z",
       .font = {.family = platform::kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lbl50N),
       .left = 5760,
       .top = 6240,
       .width = 495,
       .height = 255,
       .text = "50\u00BAN",
       .font = {.family = platform::kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lblEquator),
       .left = 5880,
       .top = 7155,
       .width = 735,
       .height = 255,
       .text = "EQUATOR",
       .font = {.family = platform::kCourierNew}},
      {.kind = K::Label,
       ZEN_NAMED(Form5, lbl50S),
       .left = 5760,
       .top = 8040,
       .width = 495,
       .height = 240,
       .text = "50\u00BAS",
       .font = {.family = platform::kCourierNew}},
  };
}

}  // namespace

const platform::Layout &Form5::layout() {
  static const platform::Layout table =
      platform::Joined({Rules(), LeftColumn(), platform::ZonePanelRows(ZonePlaces()), TimeAndSun(),
                        altitude::AltitudePanelRows(
                            {.places = AltitudePlaces(), .ieSecondsLength = 0, .dsComma = true}),
                        NoonSightAndDiagram(), DiagramScale()});
  return table;
}

void Form5::buildControls() {
  using namespace platform;
  // The surface lies under every control.
  surface_ = WindowSurface(this, kMsSansSerif, 8);
  BuildLayout(*this, layout());
  for (int m = 0; m < 12; ++m) cboMonth->setItemData(m, m + 1);
  grpForm = Group(this, {optNew, optOld});
  for (QLabel *l : {lblN, lblS, lblZ, lbl50N, lblEquator, lbl50S})
    l->setAttribute(Qt::WA_TransparentForMouseEvents);

  // ---- Design states ----
  optZDAuto->setChecked(true);
  optLower->setChecked(true);
  optNew->setChecked(true);
  txtZDh->setEnabled(false);
  platform::ShowAll({lblZDh, cboZDm, lblZDm}, false);
  ShowNoonCommand(false);
  ShowOldFormControls(false);
  ShowNewFormControls(false);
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
  const std::optional<std::string> text = noon::AutoZDCalc(state_, Inputs());
  if (text) txtZDh->setText(Q(*text));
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
void Form5::chkDST_Click() {
  ClearNoonResults();
  txtLoMin->setBackColor(platform::NormalBackColor());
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
  if (r.Refusal == NoonSightResult::Stop::InvalidDate) {
    platform::MsgBox(Q(r.RefusalMessage));
    return;
  }
  if (refused) {
    if (r.Refusal == NoonSightResult::Stop::DsDistanceZero) txtDsDist->setFocus();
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

void Form5::DisplayMeridianDiagram(const MeridianDiagram &d) {
  platform::Surface &s = *surface_;
  if (d.Form == NoonForm::Old) {
    ShowNewFormControls(false);
    s.Scale(kOldScaleLeft, kOldScaleTop, kOldScaleRight, kOldScaleBottom);
    s.SetDrawStyle(platform::DrawStyle::Solid);
    // Single-precision step: the full turn is held as a single (6.2831855), so the half circle
    // ends at the single pi, a little past the double one.
    const float twoPi = static_cast<float>(2.0 * numtext::kPi);
    s.Circle(0, 0, kOldRadius, {}, 0.0, static_cast<double>(twoPi / 2));
    s.Line(-kOldRadius, 0, kOldRadius, 0);  // the horizon
    s.Line(0, 0, 0, kOldRadius);            // to the zenith
    // Ticks every 5 degrees from 1350 to 1400, and every 10 from 1300. Single-precision step:
    // the tick angle is summed in single precision, step by step, so its rounding accumulates and
    // decides whether the last tick (at the half turn) is drawn.
    auto ticks = [&s, twoPi](float step, double inner, double outer) {
      for (float a = 0; a <= twoPi / 2; a += step) {
        const double c = std::cos(static_cast<double>(a)), n = std::sin(static_cast<double>(a));
        s.Line(inner * c, inner * n, outer * c, outer * n);
      }
    };
    ticks(twoPi / 72, 1350, 1400);
    ticks(twoPi / 36, 1300, 1350);
    ShowOldFormControls(true);

    // Each radius, then its label where it stands clear of the others.
    const std::vector<DiagramLabel> labels = PlaceDiagramLabels(d, DiagramLabelLayoutOf());
    const DiagramRadius *radii[3] = {&d.Old.Equator, &d.Old.Pole, &d.Old.Sun};
    for (std::size_t k = 0; k < 3; ++k) {
      const double a = numtext::Rad(radii[k]->AngleDeg);
      s.Line(0, 0, kOldRadius * std::cos(a), kOldRadius * std::sin(a));
      s.SetCurrent(labels[k].X, labels[k].Y);
      s.Print({Q(labels[k].Text)});
    }
    return;
  }

  ShowOldFormControls(false);
  ShowNewFormControls(true);
  const std::vector<DiagramLabel> labels = PlaceDiagramLabels(d, DiagramLabelLayoutOf());
  s.Line(4900, d.New.SunY, 5520, d.New.SunY);
  s.SetCurrent(labels[0].X, labels[0].Y);
  s.Print({Q(labels[0].Text)});
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.Circle(5520, d.New.SunY, 70);
  s.SetFillStyle(platform::FillStyle::Solid);
  s.Circle(5520, d.New.SunY, 23);
  if (d.New.Observer) {
    s.Line(4900, d.New.ObserverY, 5520, d.New.ObserverY);
    for (std::size_t k = 1; k < labels.size(); ++k) {
      s.SetCurrent(labels[k].X, labels[k].Y);
      s.Print({Q(labels[k].Text)});
    }
  }
}

DiagramLabelLayout Form5::DiagramLabelLayoutOf() const {
  DiagramLabelLayout l;
  const QFont font = surface_->CurrentFont();
  l.Width = [font](const std::string &text) {
    return platform::toTwips(QFontMetricsF(font).horizontalAdvance(Q(text)));
  };
  l.Height = platform::toTwips(surface_->LineHeightPixels());
  for (QLabel *label : {lblN, lblS, lblZ, lbl50N, lblEquator, lbl50S}) {
    if (!label->isVisibleTo(this)) continue;
    // The text where the label shows it in its rectangle.
    const QFontMetrics fm(label->font());
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                           label->contentsRect());
    const QRect r = text.translated(label->pos());
    l.Fixed.push_back({platform::toTwips(r.left()), platform::toTwips(r.top()),
                       platform::toTwips(r.left() + r.width()),
                       platform::toTwips(r.top() + r.height())});
  }
  return l;
}

void Form5::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace noon

#include "moc_noon_sight_window.cpp"
