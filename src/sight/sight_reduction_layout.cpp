// The sight reduction window's table: where each control stands, the body list with the body
// numbers, and the controls built from the table in their design states.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <iterator>

#include "almanac/body_codes.h"
#include "platform/input/colours.h"
#include "platform/input/hold_button.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/zone_panel.h"
#include "sight/sight_reduction_rows.h"
#include "sight/sight_reduction_window.h"

namespace sight {

namespace {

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
      // Three pixels of the face between each caption and the next option's button.
      {.name = "optHorizonNatural", .left = 6650, .top = 840, .width = 825, .tab = 30},
      {.name = "optHorizonArtificial", .left = 7475, .top = 840, .width = 845, .tab = 31},
      {.name = "optHorizonDipShort", .left = 8320, .top = 840, .width = 940, .tab = 32},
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
       .tab = 3,
       .config = YearField()},
      {.kind = K::Label,
       ZEN_NAMED(Form1, lblTime),
       .left = 120,
       .top = 390,
       .text = "WT (hhmmss)",
       .tip = "Watch Time"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtTime),
       .left = 1320,
       .top = 360,
       .width = 855,
       .tab = 4,
       .config = ClockTimeField(6)},
      {.kind = K::Label,
       ZEN_NAMED(Form1, lblWE),
       .left = 120,
       .top = 750,
       .text = "WE",
       .tip = "Watch Error"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtWEMin),
       .left = 600,
       .top = 720,
       .width = 240,
       .tab = 5,
       .config = WholeNumberField(1, 9)},
      {.kind = K::Label, ZEN_NAMED(Form1, lblWEmin), .left = 850, .top = 750, .text = "min"},
      {.kind = K::Box,
       ZEN_NAMED(Form1, txtWESec),
       .left = 1320,
       .top = 720,
       .width = 360,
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
         .tab = 12,
         .config =
             WithoutChange(WithLengthTip(WholeNumberField(2)))},  // read by the reduction alone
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
  constexpr int kLeft = 8640, kWidth = 1380, kHeight = 360, kSaveLeft = 8790;
  return {
      // A pixel left of 9780, so that its frame keeps two pixels clear of the window's edge.
      {.kind = K::PrintButton, ZEN_NAMED(Form1, cmdPrint), .left = 9765, .top = 0, .tab = 44},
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
       .text = "M",
       .font = {.family = platform::kCourierNew, .points = 8}},
      {.kind = K::Label,
       ZEN_NAMED(Form1, lblSmallm),
       .left = 4830,
       .top = 4965,
       .width = 135,
       .height = 165,
       .text = "m",
       .font = {.family = platform::kCourierNew, .points = 8}},
      // Beside the box's two longest lines, the Z line with a Z of three digits and the Hc line
      // with a negative Hc of two, 82 characters of 7 pixels from the margin of 2 (ink to pixel
      // 576): narrower than the buttons under it, its right edge in line with theirs, it keeps
      // clear of the last character.
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdSave),
       .left = kSaveLeft,
       .top = 7320,
       .width = kLeft + kWidth - kSaveLeft,
       .height = kHeight,
       .text = "&Save for Fix",
       .font = {.family = platform::kMsSansSerif},
       .tab = 42},
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdFix),
       .left = kLeft,
       .top = kFixTop,
       .width = kWidth,
       .height = kHeight,
       .text = "&Establish Fix",
       .font = {.family = platform::kMsSansSerif},
       .tab = 43},
      {.kind = K::Button,
       ZEN_NAMED(Form1, cmdMerDiag),
       .left = kLeft,
       .top = kMerDiagTop,
       .width = kWidth,
       .height = kHeight,
       .text = "&Meridian Diagram",
       .font = {.family = platform::kMsSansSerif},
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
  frmLimb->installEventFilter(this);
  for (QLabel *l : {lblM, lblSmallm}) l->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Design states.
  optZDAuto->setChecked(true);
  optLower->setChecked(true);
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  ShowManualZD(false);
  // The zone minutes hold "00" from the opening: Manual chosen at once, or by a stored place,
  // shows them and reads them.
  SelectListText(cboZDm, "00");
  platform::ShowAll({cboStars, cboPlanets, cboPolaris}, false);
  ShowDiagramLabels(false);
  platform::ShowAll({cmdSave, cmdFix, cmdMerDiag}, false);
  cmdEqT->setVisible(false);  // shown with the first time diagram
}

}  // namespace sight
