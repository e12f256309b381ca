#include "sight/sight_reduction_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "almanac/body_codes.h"
#include "almanac/time_scales.h"
#include "numtext/numtext.h"
#include "platform/build.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/icons.h"
#include "platform/links.h"
#include "platform/messages.h"
#include "platform/option_style.h"
#include "platform/place_writes.h"
#include "platform/printing.h"
#include "platform/result.h"
#include "platform/strings.h"
#include "platform/units.h"
#include "platform/zone_panel.h"
#include "sight/core/boxes.h"
#include "sight/core/equation_of_time.h"
#include "sight/shared/fix_commands.h"
#include "sight/shared/fix_list.h"
#include "sight/shared/meridian_source.h"
#include "sight/time_diagram_view.h"

namespace sight {

using platform::InputBox;
using platform::tw;

namespace {

// The time diagram's box: the lines between the left, middle and right columns, the line under
// the sight data and the line under the declination of the hour (twips).
constexpr int kDiagramBoxLeft = 3480, kDiagramBoxRight = 6120;
constexpr int kDiagramBoxTop = 3550, kDiagramBoxBottom = 5570;

// Tops of Establish Fix and Meridian Diagram, twips.
constexpr int kFixTop = 7725;
constexpr int kMerDiagTop = 8130;

// The form is printed this much lower than its own top, twips (six pixels): with the line
// height of the fonts the program prints with, its headings then stand clear of the 2-pixel
// rule above them and its "ALMANAC - Dec" clear of the time diagram's circle.
constexpr int kFormNudgeTwips = 90;

// The body list: name and body number, in the list's order.
struct BodyItem {
  const char *name;
  int number;
};
const BodyItem kBodies[] = {
    {"Sun", almanac::sight_body::kSunLowerLimb},
    {"Moon", almanac::sight_body::kMoonLowerLimb},
    {"Venus", almanac::sight_body::kVenus},
    {"Mars", almanac::sight_body::kMars},
    {"Jupiter", almanac::sight_body::kJupiter},
    {"Saturn", almanac::sight_body::kSaturn},
    {"Acamar", 7},
    {"Achernar", 5},
    {"Acrux", 30},
    {"Adhara", 19},
    {"Aldebaran", 10},
    {"Alioth", 32},
    {"Alkaid", 34},
    {"Al Na'ir", 55},
    {"Alnilam", 15},
    {"Alphard", 25},
    {"Alphecca", 41},
    {"Alpheratz", 1},
    {"Altair", 51},
    {"Ankaa", 2},
    {"Antares", 42},
    {"Arcturus", 37},
    {"Atria", 43},
    {"Avior", 22},
    {"Bellatrix", 13},
    {"Betelgeuse", 16},
    {"Canopus", 17},
    {"Capella", 12},
    {"Deneb", 53},
    {"Denebola", 28},
    {"Diphda", 4},
    {"Dubhe", 27},
    {"Elnath", 14},
    {"Eltanin", 47},
    {"Enif", 54},
    {"Fomalhaut", 56},
    {"Gacrux", 31},
    {"Gienah", 29},
    {"Hadar", 35},
    {"Hamal", 6},
    {"Kaus Australis", 48},
    {"Kochab", 40},
    {"Markab", 57},
    {"Menkar", 8},
    {"Menkent", 36},
    {"Miaplacidus", 24},
    {"Mirfak", 9},
    {"Nunki", 50},
    {"Peacock", 52},
    {"Polaris", almanac::sight_body::kPolaris},
    {"Pollux", 21},
    {"Procyon", 20},
    {"Rasalhague", 46},
    {"Regulus", 26},
    {"Rigel", 11},
    {"Rigil Kentaurus", 38},
    {"Sabik", 44},
    {"Schedar", 3},
    {"Shaula", 45},
    {"Sirius", 18},
    {"Spica", 33},
    {"Suhail", 23},
    {"Vega", 49},
    {"Zubenelgenubi", 39},
};

using platform::Q;
using platform::S;

bool IsPlanetName(const QString &name) {
  return name == "Venus" || name == "Mars" || name == "Jupiter" || name == "Saturn";
}

}  // namespace

// ---- The lasting data -------------------------------------------------------------------------

void Form1Data::FixData() { FixDataRecords = Store.FixData(); }

namespace {

// Where the altitude panel stands on the window, in twips, and the tab stops of its inputs.
platform::Places AltitudePlaces() {
  return {
      {.name = "lblHsFormat", .left = 6240, .top = 0},
      {.name = "optHsDMm", .left = 7320, .top = 0, .width = 900, .tab = 21},
      {.name = "optHsDMS", .left = 8280, .top = 0, .width = 800, .tab = 22},
      {.name = "lblHs", .left = 6240, .top = 255},
      {.name = "txtHsDeg", .left = 6720, .top = 225, .width = 480, .tab = 23},
      {.name = "lblHsDeg", .left = 7210, .top = 225},
      {.name = "txtHsMin", .left = 7320, .top = 225, .width = 480, .tab = 24},
      {.name = "lblHsMin", .left = 7810, .top = 225},
      {.name = "txtHsSec", .left = 7920, .top = 225, .width = 480, .tab = 25},
      {.name = "lblHsSec", .left = 8410, .top = 225},
      {.name = "lblIE", .left = 6240, .top = 580},
      {.name = "txtIEdeg", .left = 6960, .top = 550, .width = 240, .tab = 26},
      {.name = "lblIEdeg", .left = 7210, .top = 550},
      {.name = "txtIEmin", .left = 7320, .top = 550, .width = 480, .tab = 27},
      {.name = "lblIEMin", .left = 7810, .top = 550},
      {.name = "txtIESec", .left = 7920, .top = 550, .width = 480, .tab = 28},
      {.name = "lblIEsec", .left = 8410, .top = 550},
      {.name = "cboIE", .left = 8520, .top = 550, .width = 1500, .tab = 29},
      {.name = "lblHorizon", .left = 6240, .top = 855},
      {.name = "optHorizonNatural", .left = 6650, .top = 840, .width = 840, .tab = 30},
      {.name = "optHorizonArtificial", .left = 7490, .top = 840, .width = 860, .tab = 31},
      {.name = "optHorizonDipShort", .left = 8350, .top = 840, .width = 940, .tab = 32},
      {.name = "optHorizonBubble", .left = 9305, .top = 840, .width = 800, .tab = 59},
      {.name = "lblHE", .left = 6240, .top = 1110},
      {.name = "txtHE", .left = 6600, .top = 1080, .width = 600, .tab = 33},
      {.name = "cboHE", .left = 7320, .top = 1080, .width = 600, .tab = 34},
      {.name = "lblDsDist", .left = 6240, .top = 1435},
      {.name = "txtDsDist", .left = 7200, .top = 1405, .width = 600, .tab = 35},
      {.name = "cboDsUnit", .left = 7920, .top = 1405, .width = 1500, .tab = 36},
      {.name = "lblStdT_P", .left = 6240, .top = 1735},
      {.name = "OptStdTPYes", .left = 7920, .top = 1720, .width = 720, .tab = 49},
      {.name = "optStdTPNo", .left = 8640, .top = 1720, .width = 720, .tab = 50},
      {.name = "lblTemperature", .left = 6240, .top = 2030},
      {.name = "txtTemperature", .left = 6720, .top = 2000, .width = 480, .tab = 37},
      {.name = "lblTempDeg", .left = 7210, .top = 2000},
      {.name = "cboTemperature", .left = 7320, .top = 2000, .width = 540, .tab = 38},
      {.name = "lblPressure", .left = 7920, .top = 2030},
      {.name = "txtPressure", .left = 8400, .top = 2000, .width = 660, .tab = 39},
      {.name = "cboPressure", .left = 9120, .top = 2000, .width = 900, .tab = 40},
      {.name = "lblHoCorrs", .left = 6240, .top = 2315},
      {.name = "optHoSRForm", .left = 8040, .top = 2300, .width = 960, .tab = 45},
      {.name = "optHoParameters", .left = 9000, .top = 2300, .width = 1080, .tab = 46},
  };
}

// Where the zone description stands, in twips, and the tab stops of its inputs.
platform::Places ZonePlaces() {
  return {
      {.name = "lblZDAutoManual", .left = 120, .top = 1205},
      {.name = "optZDAuto", .left = 480, .top = 1190, .width = 720, .tab = 8},
      {.name = "optZDManual", .left = 1200, .top = 1190, .width = 930, .tab = 9},
      {.name = "optZDUT", .left = 2130, .top = 1190, .width = 1100, .tab = 55},
      {.name = "lblZD", .left = 120, .top = 1470},
      {.name = "txtZDh", .left = 480, .top = 1440, .width = 360, .tab = 10},
      {.name = "lblZDh", .left = 850, .top = 1470},
      {.name = "cboZDm", .left = 1080, .top = 1440, .width = 600, .tab = 11},
      {.name = "lblZDm", .left = 1690, .top = 1470},
      {.name = "chkDST", .left = 2040, .top = 1470, .width = 240, .tab = 47},
      {.name = "lblZDDST", .left = 2290, .top = 1470},
  };
}

QStringList BodyNames() {
  QStringList bodies;
  for (const BodyItem &b : kBodies) bodies << QString::fromLatin1(b.name);
  return bodies;
}

// The time diagram's button reports a press and a release.
QWidget *HoldButtonOf(QWidget *parent, const QString &, const QString &caption) {
  return new platform::HoldButton(caption, parent);
}

// The lines of the input band (its columns and the thicker rule under it) and of the form,
// under every control.
platform::Layout Lines() {
  using K = platform::Kind;
  return {
      {.kind = K::Line, .name = "Line1", .left = 3480, .top = 0, .height = 2450},
      {.kind = K::Line, .name = "Line2", .left = 6120, .top = 0, .height = 2450},
      {.kind = K::Line,
       .name = "Line3",
       .left = 0,
       .top = 2530,
       .width = 10200,
       .pen = QPen(Qt::black, 2)},
      {.kind = K::Line, .name = "Line4", .left = 3480, .top = 2530, .height = 3930},
      {.kind = K::Line, .name = "Line5", .left = 6120, .top = 2530, .height = 3930},
      {.kind = K::Line, .name = "Line6", .left = 0, .top = 6460, .width = 10080},
      // Line7 and Line14 lie between the lines of the form, which is printed a little lower
      // (kFormNudgeTwips): 45 and 100 twips below 4200 and 5470.
      {.kind = K::Line, .name = "Line7", .left = 0, .top = 4245, .width = 3480},
      {.kind = K::Line,
       .name = "Line8",
       .left = kDiagramBoxLeft,
       .top = kDiagramBoxTop,
       .width = kDiagramBoxRight - kDiagramBoxLeft},
      {.kind = K::Line,
       .name = "Line14",
       .left = kDiagramBoxLeft,
       .top = kDiagramBoxBottom,
       .width = kDiagramBoxRight - kDiagramBoxLeft},
  };
}

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form1::Form1(Form1Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Reduction"), 10110, 8520,
                         platform::Placement::Centred, 5);

  buildControls();
  platform::RefuseOptionsWhileBlocked(this);
  connectHandlers();

  // Every input of the sight is read by the reduction; SR Form and Parameters only lay the
  // form out, and reduce again at once.
  worksheet =
      new platform::Result(this, QStringLiteral("resultWorksheet"), [this] { DropReduction(); });
  worksheet->watchAll(this, {optHoSRForm, optHoParameters});
  worksheet->handOn(cmdSave);
  worksheet->handOn(cmdMerDiag, [] { return MeridianDiagramLinked(); });
  // A changed input also takes off the projection drawn from this reduction; a reduction run
  // again on the same inputs (or laid out anew) leaves it.
  connect(worksheet, &platform::Result::dropped, this, [this](QWidget *input) {
    if (input) ReductionDropped(data_);
  });
}

namespace {

// Left column: date, watch time, watch error (the zone description follows).
platform::Layout LeftColumn() {
  using namespace platform;
  using K = Kind;
  return {
      {.kind = K::Label, ZEN_NAMED(Form1, lblDate), .left = 120, .top = 30, .text = "Date"},
      {.kind = K::Label, ZEN_NAMED(Form1, lblDay), .left = 600, .top = 30, .text = "Day"},
      {.kind = K::List,
       ZEN_NAMED(Form1, cboDay),
       .left = 940,
       .top = 0,
       .width = 615,
       .tab = 1,
       .items = DayListItems()},
      {.kind = K::Label, ZEN_NAMED(Form1, lblMonth), .left = 1600, .top = 30, .text = "Mo."},
      {.kind = K::List,
       ZEN_NAMED(Form1, cboMonth),
       .left = 1920,
       .top = 0,
       .width = 735,
       .tab = 2,
       .items = MonthListItems()},
      {.kind = K::Label, ZEN_NAMED(Form1, lblYear), .left = 2700, .top = 30, .text = "Yr."},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtYear),
       .left = 2900,
       .top = 0,
       .width = 540,
       .text = "Range 1901 to 2099",
       .tab = 3,
       .config = YearField(1901, 2099)},
      {.kind = K::Label, ZEN_NAMED(Form1, lblTime), .left = 120, .top = 390, .text = "WT (hhmmss)"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtTime),
       .left = 1320,
       .top = 360,
       .width = 855,
       .text = "Range 000000 to 235959",
       .tab = 4,
       .config = ClockTimeField(6)},
      {.kind = K::Label, ZEN_NAMED(Form1, lblWE), .left = 120, .top = 750, .text = "WE"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtWEMin),
       .left = 600,
       .top = 720,
       .width = 240,
       .text = "Range 0 to 9",
       .tab = 5,
       .config = WholeNumberField(1, 9)},
      {.kind = K::Label, ZEN_NAMED(Form1, lblWEmin), .left = 850, .top = 750, .text = "min"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtWESec),
       .left = 1320,
       .top = 720,
       .width = 360,
       .text = "Range 0 to 59",
       .tab = 6,
       .config = SecondsField(2, 59)},
      {.kind = K::Label, ZEN_NAMED(Form1, lblWEsec), .left = 1690, .top = 750, .text = "sec"},
      {.kind = K::List,
       ZEN_NAMED(Form1, cboWE),
       .left = 2160,
       .top = 720,
       .width = 900,
       .tab = 7,
       .items = QStringList{"fast", "slow"}},
  };
}

// Middle column: sight number, body, limb, the body's options, DR position, Reduce Sight. The
// options of the Sun, the stars, the planets and Polaris share one place.
platform::Layout MiddleColumn() {
  using namespace platform;
  using K = Kind;
  constexpr int kLeft = 3500, kTop = 1140, kWidth = 2632;
  return platform::Joined(
      {{{.kind = K::Label,
         ZEN_NAMED(Form1, lblSightNo),
         .left = 3600,
         .top = 30,
         .text = "Sight No."},
        {.kind = K::Box,
         ZEN_NAMED(Form1, txtSightNo),
         .left = 4560,
         .top = 0,
         .width = 400,
         .text = "Range 0 to 99",
         .tab = 12,
         .config = WithoutChange(WholeNumberField(2))},  // read by the reduction alone
        {.kind = K::Label, ZEN_NAMED(Form1, lblBody), .left = 3600, .top = 340, .text = "Body"},
        {.kind = K::List,
         ZEN_NAMED(Form1, cboBody),
         .left = 4560,
         .top = 310,
         .width = 1455,
         .tab = 13,
         .items = BodyNames()},
        {.kind = K::Frame,
         ZEN_NAMED(Form1, frmLimb),
         .left = 3550,
         .top = 610,
         .width = 2515,
         .height = 500,
         .text = "Limb"}},
       platform::InFrame(In(&Form1::frmLimb), {{.kind = K::Option,
                                                ZEN_NAMED(Form1, optLower),
                                                .left = 80,
                                                .top = 210,
                                                .width = 770,
                                                .text = "Lower ",
                                                .tab = 56},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form1, optUpper),
                                                .left = 850,
                                                .top = 210,
                                                .width = 800,
                                                .text = "Upper",
                                                .tab = 57},
                                               {.kind = K::Option,
                                                ZEN_NAMED(Form1, optCenter),
                                                .left = 1650,
                                                .top = 210,
                                                .width = 800,
                                                .text = "Center",
                                                .tab = 58}}),
       {{.kind = K::List,
         ZEN_NAMED(Form1, cboSun),
         .left = kLeft,
         .top = kTop,
         .width = kWidth,
         .tab = 52,
         .items = QStringList{"NA val. of hourly GHA/d", "Accurate val. of hourly GHA/d"}},
        {.kind = K::List,
         ZEN_NAMED(Form1, cboStars),
         .left = kLeft,
         .top = kTop,
         .width = kWidth,
         .tab = 53,
         .items = QStringList{"NA vals. of SHA/Dec", "Accurate vals. of SHA/Dec"}},
        {.kind = K::List,
         ZEN_NAMED(Form1, cboPlanets),
         .left = kLeft,
         .top = kTop,
         .width = kWidth,
         .tab = 54,
         .items = QStringList{"NA vals. of v/d, GHA/Dec", "Accurate vals. of v/d, GHA/Dec"}},
        {.kind = K::List,
         ZEN_NAMED(Form1, cboPolaris),
         .left = kLeft,
         .top = kTop,
         .width = kWidth,
         .tab = 14,
         .items =
             QStringList{"Latitude by altitude of Polaris", "Full reduction of Polaris sight"}},
        {.kind = K::Label, ZEN_NAMED(Form1, lblDRL), .left = 3600, .top = 1500, .text = "DR L"},
        {.kind = K::Latitude,
         .left = 4320,
         .top = 1470,
         .tab = 15,
         ZEN_ROW(Form1, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL)},
        {.kind = K::Label, ZEN_NAMED(Form1, lblDRLo), .left = 3600, .top = 1830, .text = "DR Lo"},
        {.kind = K::Longitude,
         .left = 4200,
         .top = 1800,
         .tab = 18,
         ZEN_ROW(Form1, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo)},
        {.kind = K::Button,
         ZEN_NAMED(Form1, cmdReduce),
         .left = 3600,
         .top = 2100,
         .width = 2415,
         .height = 330,
         .text = "&Reduce Sight",
         .tab = 41}}});
}

// Print; the time diagram's button and the labels of its meridian; Save for Fix, Establish Fix
// and Meridian Diagram at the lower right.
platform::Layout FormControls() {
  using namespace platform;
  using K = Kind;
  constexpr int kLeft = 8640, kWidth = 1380, kHeight = 360;
  return {
      {.kind = K::PrintButton, ZEN_NAMED(Form1, cmdPrint), .left = 9780, .top = 0, .tab = 44},
      // At the lower right of the diagram, clear of the form's hourly declination beneath it.
      {.kind = K::Custom,
       ZEN_NAMED(Form1, cmdEqT),
       .left = 5580,
       .top = 4950,
       .width = 480,
       .height = 285,
       .text = "EqT",
       .tab = 48,
       .make = HoldButtonOf},
      // The lower meridian's "m" stands inside the circle, beside the meridian's foot: beneath
      // the circle the form's "ALMANAC - Dec" takes the room it had.
      {.kind = K::Label,
       ZEN_NAMED(Form1, lblM),
       .left = 4755,
       .top = 3540,
       .width = 135,
       .height = 165,
       .text = "M"},
      {.kind = K::Label,
       ZEN_NAMED(Form1, lblSmallm),
       .left = 4830,
       .top = 4965,
       .width = 135,
       .height = 165,
       .text = "m"},
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdSave),
       .left = kLeft,
       .top = 7320,
       .width = kWidth,
       .height = kHeight,
       .text = "&Save for Fix",
       .tab = 42},
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdFix),
       .left = kLeft,
       .top = kFixTop,
       .width = kWidth,
       .height = kHeight,
       .text = "&Establish Fix",
       .tab = 43},
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdMerDiag),
       .left = kLeft,
       .top = kMerDiagTop,
       .width = kWidth,
       .height = kHeight,
       .text = "&Meridian Diagram",
       .tab = 51},
  };
}

}  // namespace

// The input band's three columns (the altitude panel on the right) and the controls of the form.
const platform::Layout &Form1::layout() {
  static const platform::Layout table = platform::Joined(
      {Lines(), LeftColumn(), platform::ZonePanelRows(ZonePlaces()), MiddleColumn(),
       altitude::AltitudePanelRows({.places = AltitudePlaces()}), FormControls()});
  return table;
}

void Form1::buildControls() {
  using namespace platform;
  // The surface lies under every control.
  surface_ = WindowSurface(this, kMsSansSerif, 8);
  BuildLayout(*this, layout());

  for (int m = 0; m < 12; ++m) cboMonth->setItemData(m, m + 1);
  for (int i = 0; i < static_cast<int>(std::size(kBodies)); ++i)
    cboBody->setItemData(i, kBodies[i].number);
  lblTime->setToolTip("Watch Time");
  lblWE->setToolTip("Watch Error");
  frmLimb->installEventFilter(this);
  const QFont courier = WindowFont(QString::fromLatin1(kCourierNew), 8);
  for (QLabel *l : {lblM, lblSmallm}) {
    l->setFont(courier);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const QFont sans = WindowFont(QString::fromLatin1(kMsSansSerif), 8.25);
  for (QPushButton *b : {cmdSave, cmdFix, cmdMerDiag}) b->setFont(sans);

  // Design states.
  optZDAuto->setChecked(true);
  optLower->setChecked(true);
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  ShowManualZD(false);
  platform::ShowAll({cboStars, cboPlanets, cboPolaris}, false);
  ShowDiagramLabels(false);
  platform::ShowAll({cmdSave, cmdFix, cmdMerDiag}, false);
  cmdEqT->setVisible(false);  // shown with the first time diagram
}

void Form1::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  // Boxes with calls of their own.
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  txtYear->config().afterChange = [this] { CheckDate(); };

  OnClick(cboBody, [this] { cboBody_Click(); });
  OnClick(cboDay, [this] { cboDay_Click(); });
  OnClick(cboMonth, [this] { cboMonth_Click(); });
  OnClick(cboLo, [this] { cboLo_Click(); });
  ConnectPanelHandlers();

  OnClick(optLower, [this] { optLower_Click(); });
  OnClick(optUpper, [this] { optUpper_Click(); });
  OnClick(optCenter, [this] { optCenter_Click(); });
  OnClick(optHorizonNatural, [this] { optHorizonNatural_Click(); });
  OnClick(optHorizonArtificial, [this] { optHorizonArtificial_Click(); });
  OnClick(optHorizonDipShort, [this] { optHorizonDipShort_Click(); });
  OnClick(optHorizonBubble, [this] { optHorizonBubble_Click(); });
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
  cboDay->setCurrentIndex(today.day() - 1);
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
  cmdFix->setEnabled(!platform::Links<FixListWindow>().empty());
  if (!MeridianDiagramLinked()) cmdMerDiag->setEnabled(false);
}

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
  return v.isValid() ? v.toInt() : almanac::sight_body::kSunLowerLimb;
}

void Form1::Caution() { platform::MsgBox(QString::fromLatin1(kLimbHorizonCaution)); }

void Form1::cboBody_Click() {
  const QString body = cboBody->currentText();
  const bool sunOrMoon = body == "Sun" || body == "Moon";
  cboSun->setVisible(body == "Sun");
  cboPolaris->setVisible(body == "Polaris");
  cboPlanets->setVisible(IsPlanetName(body));
  cboStars->setVisible(!sunOrMoon && body != "Polaris" && !IsPlanetName(body));
  frmLimb->setVisible(sunOrMoon);
  if (!sunOrMoon && body != "Polaris")
    platform::SelectListText(cboPolaris, QString::fromLatin1(kPolarisLatitude));
  BodyNumber() = SelectedBodyItem();
  if (almanac::sight_body::HasLimbs(BodyNumber())) {
    almanac::Limb limb = optCenter->isChecked()  ? almanac::Limb::Center
                         : optUpper->isChecked() ? almanac::Limb::Upper
                                                 : almanac::Limb::Lower;
    almanac::Horizon horizon = optHorizonNatural->isChecked()    ? almanac::Horizon::Natural
                               : optHorizonDipShort->isChecked() ? almanac::Horizon::DipShort
                               : optHorizonBubble->isChecked()   ? almanac::Horizon::Bubble
                                                                 : almanac::Horizon::Artificial;
    if (LimbHorizonCaution(BodyNumber(), limb, horizon)) Caution();
  }
}

void Form1::cboDay_Click() { CheckDate(); }
void Form1::cboMonth_Click() { CheckDate(); }
void Form1::cboLo_Click() { AutoZDCalc(); }

void Form1::frmLimb_Click() {
  if (!optUpper->isChecked()) return;
  if (cboBody->currentText() == "Sun") BodyNumber() = almanac::sight_body::kSunUpperLimb;
  if (cboBody->currentText() == "Moon") BodyNumber() = almanac::sight_body::kMoonUpperLimb;
}

void Form1::optLower_Click() {
  if (optHorizonBubble->isChecked()) Caution();
}
void Form1::optUpper_Click() {
  if (optHorizonBubble->isChecked()) Caution();
}
void Form1::optCenter_Click() {
  ShowHeightOfEyeRow(false);
  ShowDsRow(false);
  if (optHorizonNatural->isChecked() || optHorizonDipShort->isChecked()) Caution();
}

void Form1::optHorizonNatural_Click() {
  ShowHeightOfEyeRow(true);
  ShowDsRow(false);
  if (almanac::sight_body::HasLimbs(BodyNumber()) && optCenter->isChecked()) Caution();
}
void Form1::optHorizonArtificial_Click() {
  ShowHeightOfEyeRow(false);
  ShowDsRow(false);
  BodyNumber() = SelectedBodyItem();
}
void Form1::optHorizonDipShort_Click() {
  ShowHeightOfEyeRow(true);
  ShowDsRow(true);
  if (almanac::sight_body::HasLimbs(BodyNumber()) && optCenter->isChecked()) Caution();
}
void Form1::optHorizonBubble_Click() {
  ShowHeightOfEyeRow(false);
  ShowDsRow(false);
  BodyNumber() = SelectedBodyItem();
  if (almanac::sight_body::HasLimbs(BodyNumber()) && !optCenter->isChecked()) Caution();
}

void Form1::optZDAuto_Click() {
  ZoneAuto();
  AutoZDCalc();
}
void Form1::optZDManual_Click() { ZoneManual(); }
void Form1::optZDUT_Click() { ZoneUT(); }

void Form1::optHoSRForm_Click() {
  if (!platform::CommandBlocked(this)) cmdReduce_Click();
}
void Form1::optHoParameters_Click() {
  if (!platform::CommandBlocked(this)) cmdReduce_Click();
}

void Form1::AutoZDCalc() {
  const almanac::LongitudeInput lo{optZDAuto->isChecked(), S(txtLoDeg->text()), S(txtLoMin->text()),
                                   platform::ListHemisphere(cboLo)};
  const std::optional<std::string> zd = almanac::AutoZDCalc(data_.State.Inst, data_.State.Alt, lo);
  if (zd) txtZDh->setText(Q(*zd));
}

void Form1::CheckDate() {
  const almanac::DateInput date{S(cboDay->currentText()), cboMonth->currentData().toInt(),
                                S(txtYear->text())};
  if (almanac::CheckDate(data_.State.Inst, date) == almanac::DateCheck::Invalid)
    platform::MsgBox(QString::fromLatin1(almanac::kInvalidDateMessage));
}

void Form1::LatLong() {
  SightState &s = data_.State;
  s.LMinStr = numtext::CommaToPoint(S(txtLMin->text()));
  s.LoMinStr = numtext::CommaToPoint(S(txtLoMin->text()));
  s.Lat = numtext::ReadAngle(S(txtLDeg->text()), s.LMinStr,
                             platform::ListHemisphere(cboL) == numtext::Hemisphere::S);
  s.Alt.DRLo = numtext::ReadAngle(S(txtLoDeg->text()), s.LoMinStr,
                                  platform::ListHemisphere(cboLo) == numtext::Hemisphere::E);
  data_.Lat = s.Lat;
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
  in.ZD = optZDManual->isChecked() ? ZDMode::Manual
          : optZDUT->isChecked()   ? ZDMode::UT
                                   : ZDMode::Auto;
  in.ZDhText = S(txtZDh->text());
  in.ZDmText = S(cboZDm->currentText());
  in.DST = chkDST->isChecked();
  in.SightNoText = S(txtSightNo->text());
  in.BodyName = S(cboBody->currentText());
  in.BodyItem = SelectedBodyItem();
  in.Limb = optCenter->isChecked()  ? almanac::Limb::Center
            : optUpper->isChecked() ? almanac::Limb::Upper
                                    : almanac::Limb::Lower;
  in.SunValues = platform::ListValue(cboSun, almanac::ParseAlmanacValues);
  in.StarsValues = platform::ListValue(cboStars, almanac::ParseAlmanacValues);
  in.PlanetsValues = platform::ListValue(cboPlanets, almanac::ParseAlmanacValues);
  in.Polaris = platform::ListValue(cboPolaris, ParsePolarisReduction);
  in.LDegText = S(txtLDeg->text());
  in.LMinText = S(txtLMin->text());
  in.LName = platform::ListHemisphere(cboL);
  in.LoDegText = S(txtLoDeg->text());
  in.LoMinText = S(txtLoMin->text());
  in.LoName = platform::ListHemisphere(cboLo);
  ReadAltitudeBoxes(in);
  return in;
}

// ---- Reduce Sight -----------------------------------------------------------------------------

void Form1::PrintBlock(const TextBlock &block, int nudgeTwips) {
  surface_->SetCurrent(0, block.TopTwips + nudgeTwips);
  for (const std::string &line : block.Lines) surface_->Print({Q(line)});
}

void Form1::cmdReduce_Click() {
  worksheet->begin();
  HoldsLatestReduction(data_);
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
      txtDsDist->setFocus();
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

// ---- A stored place -----------------------------------------------------------------------

void Form1::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
  WritePlaceHorizon(place);
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh);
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

void Form1Data::cmdMerDiag_Click() {
  if (Form1 *f = platform::IfOpen<Form1>()) {
    f->cmdMerDiag_Click();
    return;
  }
  ShowMeridianDiagram(*this);
}

void Form1::cmdPrint_Click() { platform::PrintActiveWindow(this); }

// ---- The equation of time ---------------------------------------------------------------------

void Form1::cmdEqT_MouseDown() {
  if (platform::CommandBlocked(this)) return;
  // Worked on a copy of the records: the release reduces the sight again.
  const EquationOfTime e = EquationOfTimePress(data_.State);
  surface_->SetDrawStyle(platform::DrawStyle::Solid);
  DrawRay(*surface_, e.OtherSun.AngleDeg);
  // The other Sun's label, then the equation of time in the upper left corner of the box, each
  // where it meets none of the texts printed.
  TimeDiagramLabelLayout l = DiagramLabelLayout();
  const TimeDiagramLabel sun =
      PlaceTimeDiagramLabel(RayLabel(e.OtherSun.Label, e.OtherSun.AngleDeg), l);
  PrintLabel(*surface_, sun);
  l.Fixed.push_back(TimeDiagramLabelBox(sun, l));
  // Where the diagram's box has no room for it, the equation of time may go lower in the middle
  // column, down to the law-of-cosines box.
  l.Area.Bottom = kBoxTopTwips;
  const TimeDiagramLabel eqt = PlaceTimeDiagramLabel({e.Text, kEqTTextX, kEqTTextY}, l);
  PrintLabel(*surface_, eqt);
}

TimeDiagramLabelLayout Form1::DiagramLabelLayout() const {
  using platform::kTwipsPerPixel;
  TimeDiagramLabelLayout l;
  const QFont font = surface_->CurrentFont();
  l.Width = [font](const std::string &text) {
    return QFontMetricsF(font).horizontalAdvance(Q(text)) * kTwipsPerPixel;
  };
  l.Height = surface_->LineHeightPixels() * kTwipsPerPixel;
  l.Area = {kDiagramBoxLeft, kDiagramBoxTop, kDiagramBoxRight, kDiagramBoxBottom};
  auto twips = [](const QRectF &px) {
    return numtext::LabelBox{px.left() * kTwipsPerPixel, px.top() * kTwipsPerPixel,
                             px.right() * kTwipsPerPixel, px.bottom() * kTwipsPerPixel};
  };
  // The meridian's letters where their labels show them.
  for (const QLabel *label : {lblM, lblSmallm}) {
    const QFontMetrics fm(label->font());
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           QSize(fm.horizontalAdvance(label->text()), fm.height()),
                                           label->contentsRect());
    l.Fixed.push_back(twips(QRectF(text.translated(label->pos()))));
  }
  if (cmdEqT->isVisibleTo(this)) l.Fixed.push_back(twips(QRectF(cmdEqT->geometry())));
  // Each text printed in the middle column, as the surface paints it (from the rounded corner):
  // a line of the form or the box (printed from the left edge) across the whole column, so that
  // no label reads as a part of it; a label by the stretch of its characters.
  const double left = kDiagramBoxLeft / kTwipsPerPixel, right = kDiagramBoxRight / kTwipsPerPixel;
  const QPointF origin = surface_->mapTo(this, QPoint(0, 0));
  for (const platform::SurfaceText &t : surface_->texts()) {
    const QFontMetricsF fm(t.font);
    const QPointF corner(std::round(t.pixel.x()) + origin.x(),
                         std::round(t.pixel.y()) + origin.y());
    QRectF stretch;
    for (int i = 0; i < t.text.size(); ++i) {
      if (t.text[i].isSpace()) continue;
      const QRectF cell(corner.x() + fm.horizontalAdvance(t.text.left(i)), corner.y(),
                        fm.horizontalAdvance(t.text[i]), t.lineHeight);
      if (cell.right() > left && cell.left() < right)
        stretch = stretch.isNull() ? cell : stretch.united(cell);
    }
    if (stretch.isNull()) continue;
    if (t.pixel.x() == 0) stretch.setCoords(left, stretch.top(), right, stretch.bottom());
    l.Fixed.push_back(twips(stretch));
  }
  return l;
}

void Form1::cmdEqT_MouseUp() {
  if (platform::CommandBlocked(this)) return;
  cmdReduce_Click();
}

}  // namespace sight

#include "moc_sight_reduction_window.cpp"
