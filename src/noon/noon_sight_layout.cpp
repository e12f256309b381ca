// The noon sight window's table: where each control stands (the date and longitude, the zone
// description, the time of LAN, the Sun's limb and side at LAN, the altitude panel, Noon Sight
// with its forms, and the meridian diagram's labels and scale), and the controls built from it
// in their design states.
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "noon/noon_sight_window.h"
#include "platform/page/fonts.h"
#include "platform/page/surface.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/zone_panel.h"

namespace noon {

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
      // Three pixels of the face between each caption and the next option's button.
      {.name = "optHorizonNatural", .left = 3840, .top = 2300, .width = 790, .tab = 33},
      {.name = "optHorizonArtificial", .left = 4630, .top = 2300, .width = 860, .tab = 34},
      {.name = "optHorizonDipShort", .left = 5490, .top = 2300, .width = 940, .tab = 35},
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
       .tab = 3,
       .config = YearField()},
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

// The time of LAN: its command, and the observed time's caption and box. The box stands in the
// row of Noon Sight, below the altitude panel: Tab reaches it after the panel, before Noon Sight.
platform::Layout TimeOfLANRows() {
  using namespace platform;
  using K = Kind;
  return {{.kind = K::Button,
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
           .tab = 49,
           .config = ClockTimeField(6)}};
}

// The Sun's limb: its frame and the three options in it.
platform::Layout SunLimbRows() {
  using namespace platform;
  using K = Kind;
  return Joined({{{.kind = K::Frame,
                   ZEN_NAMED(Form5, frmLimb),
                   .left = 3420,
                   .top = 0,
                   .width = 2700,
                   .height = 495,
                   .text = "Sun Limb"}},
                 InFrame(In(&Form5::frmLimb), {{.kind = K::Option,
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
                                                .tab = 17}})});
}

// Print, its frame two pixels clear of the window's edge; then the frame of the Sun at LAN.
platform::Layout PrintAndAtLANFrame() {
  using namespace platform;
  using K = Kind;
  return {{.kind = K::PrintButton, ZEN_NAMED(Form5, cmdPrint), .left = 6915, .top = 0, .tab = 53},
          {.kind = K::Frame,
           ZEN_NAMED(Form5, frmAtLAN),
           .left = 3420,
           .top = 525,
           .width = 3780,
           .height = 780,
           .text = "At LAN (select one)"}};
}

// The Sun at LAN: to the north, to the south, or the DR latitude with its boxes.
platform::Layout AtLANRows() {
  using namespace platform;
  using K = Kind;
  return InFrame(In(&Form5::frmAtLAN),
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
                   ZEN_ROW(Form5, txtDRLDeg, lblDRLDeg, txtDRLMin, lblDRLMin, cboDRL)}});
}

// The time of LAN and the observed time; then the right column: the Sun's limb, Print, and the
// Sun at LAN (the altitude panel follows).
platform::Layout TimeAndSun() {
  return platform::Joined({TimeOfLANRows(), SunLimbRows(), PrintAndAtLANFrame(), AtLANRows()});
}

// Noon Sight and the two forms of its worksheet and diagram.
platform::Layout NoonSightRows() {
  using namespace platform;
  using K = Kind;
  return {{.kind = K::Button,
           ZEN_NAMED(Form5, cmdNoonSight),
           .left = 3480,
           .top = 4140,
           .width = 1500,
           .height = 330,
           .text = "&Noon Sight",
           .tab = 50},
          {.kind = K::Option,
           ZEN_NAMED(Form5, optNew),
           .left = 5160,
           .top = 4185,
           .width = 1020,
           .text = "New form",
           .tab = 51},
          {.kind = K::Option,
           ZEN_NAMED(Form5, optOld),
           .left = 6180,
           .top = 4185,
           .width = 1020,
           .text = "Old form",
           .tab = 52}};
}

// The old form's labels: N and S at the ends of the horizon, Z at the zenith.
platform::Layout OldFormLabels() {
  using namespace platform;
  using K = Kind;
  const Font courier = {.family = kCourierNew};
  return {{.kind = K::Label,
           ZEN_NAMED(Form5, lblN),
           .left = 4080,
           .top = 7920,
           .width = 135,
           .height = 255,
           .text = "N",
           .font = courier},
          {.kind = K::Label,
           ZEN_NAMED(Form5, lblS),
           .left = 6900,
           .top = 7920,
           .width = 135,
           .height = 255,
           .text = "S",
           .font = courier},
          {.kind = K::Label,
           ZEN_NAMED(Form5, lblZ),
           .left = 5505,
           .top = 6240,
           .width = 135,
           .height = 240,
           .text = "Z",
           .font = courier}};
}

// The new form's labels on its scale: 50° N, the equator and 50° S.
platform::Layout NewFormLabels() {
  using namespace platform;
  using K = Kind;
  const Font courier = {.family = kCourierNew};
  return {{.kind = K::Label,
           ZEN_NAMED(Form5, lbl50N),
           .left = 5760,
           .top = 6240,
           .width = 495,
           .height = 255,
           .text = "50\u00BAN",
           .font = courier},
          {.kind = K::Label,
           ZEN_NAMED(Form5, lblEquator),
           .left = 5880,
           .top = 7155,
           .width = 735,
           .height = 255,
           .text = "EQUATOR",
           .font = courier},
          {.kind = K::Label,
           ZEN_NAMED(Form5, lbl50S),
           .left = 5760,
           .top = 8040,
           .width = 495,
           .height = 240,
           .text = "50\u00BAS",
           .font = courier}};
}

// Noon Sight with the form's options, and the meridian diagram's labels.
platform::Layout NoonSightAndDiagram() {
  return platform::Joined({NoonSightRows(), OldFormLabels(), NewFormLabels()});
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

}  // namespace noon
