// Form2, the sight planner: its controls as a layout table, the rows of the inputs, the zone
// and the twilight table's options, the display commands, the views and the chart's options
// and read-out, and the controls built from the table.
#include "planner/sight_planner_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <utility>

#include "almanac/time_scales.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/fonts.h"
#include "platform/page/printing.h"
#include "platform/system/clock.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/place_writes.h"
#include "platform/window/result.h"

namespace planner {

namespace {

using platform::Q;
using platform::S;

// The field of a box as the planner's rules state it: the family's keys, with the box's
// maximum length, range test, validation and tip. `zone` reads the window's zone option, which
// bears on the range of the zone box alone.
platform::FieldConfig PlannerField(platform::FieldConfig family, PlannerBox box,
                                   std::function<ZoneOption()> zone) {
  family.maxLength = MaxLength(box);
  if (const std::string words = ToolTip(box); !words.empty())
    family.tip = platform::KeptText(words);
  family.outOfRange = [box, zone](const QString &t) {
    return OnChange(box, S(t), zone()).OutOfRange;
  };
  family.keepFocus = [box](const QString &t) { return ValidationRefuses(box, S(t)); };
  return family;
}

// A frame drawn as its caption alone, without a border (the display frame's caption heads the
// row of the range and the three commands, which fill the frame).
class CaptionFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(4, 0, width() - 4, fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop,
               title());
  }
};

QWidget *MakeCaptionFrame(QWidget *parent, const QString &, const QString &caption) {
  return new CaptionFrame(caption, parent);
}

QWidget *MakeRotateButton(QWidget *parent, const QString &, const QString &caption) {
  return new platform::HoldButton(caption, parent);
}

// ---- The rows of the window's layout, in the order the controls are built ----------------------

using platform::Control, platform::Kind, platform::Layout, platform::Into, platform::In,
    platform::InFrame;
using K = Kind;
constexpr const char *kDegree = "\u00B0";

// The field of a box of the planner's rules. The zone option bears on none of these boxes'
// ranges; the zone box, whose range it does bear on, gets its field from the window.
platform::FieldConfig PlannerBoxField(platform::FieldConfig family, PlannerBox box) {
  return PlannerField(std::move(family), box, [] { return ZoneOption::Auto; });
}

// The field of a box of whole degrees, or of minutes, bounded above by the planner's rules.
platform::FieldConfig PlannerDegrees(PlannerBox box) {
  return PlannerBoxField(platform::DegreesField(MaxLength(box), *HighestValue(box)), box);
}
platform::FieldConfig PlannerMinutes(PlannerBox box) {
  return PlannerBoxField(platform::MinutesField(MaxLength(box), *HighestValue(box)), box);
}

// The lines of the top band, the date and the DR position.
Layout DateAndPositionRows() {
  using platform::PositionSpec;
  using F = Form2;
  return {
      {.kind = K::Line, ZEN_NAMED(F, Line1), .left = 3600, .top = 0, .height = 1100},
      {.kind = K::Line, ZEN_NAMED(F, Line2), .left = 6840, .top = 0, .height = 1100},
      {.kind = K::Line, ZEN_NAMED(F, Line3), .left = 0, .top = 1100, .width = 10455},
      {.kind = K::Line, ZEN_NAMED(F, Line4), .left = 0, .top = 2350, .width = 10455},
      {.kind = K::Line, ZEN_NAMED(F, Line5), .left = 0, .top = 2600, .width = 10455},

      {.kind = K::Label, ZEN_NAMED(F, lblDate), .left = 60, .top = 90, .text = "Date"},
      {.kind = K::Label, ZEN_NAMED(F, lblDay), .left = 480, .top = 90, .text = "Day"},
      {.kind = K::List,
       ZEN_NAMED(F, cboDay),
       .left = 780,
       .top = 60,
       .width = 615,
       .tab = 1,
       .items = platform::DayListItems()},
      {.kind = K::Label, ZEN_NAMED(F, lblMonth), .left = 1440, .top = 90, .text = "Mo."},
      {.kind = K::List,
       ZEN_NAMED(F, cboMonth),
       .left = 1740,
       .top = 60,
       .width = 735,
       .tab = 2,
       .items = platform::MonthListItems()},
      {.kind = K::Label, ZEN_NAMED(F, lblYear), .left = 2520, .top = 90, .text = "Yr."},
      {.kind = K::Box,
       ZEN_NAMED(F, txtYear),
       .left = 2820,
       .top = 60,
       .width = 600,
       .tab = 3,
       .config = PlannerBoxField(platform::YearField(), PlannerBox::Year)},

      {.kind = K::Label, ZEN_NAMED(F, lblDRL), .left = 60, .top = 450, .text = "DR L"},
      {.kind = K::Latitude,
       .left = 780,
       .top = 420,
       .tab = 4,
       ZEN_ROW(F, txtLDeg, lblLDeg, txtLMin, lblLMin, cboL),
       .shape = PositionSpec{.degrees = PlannerDegrees(PlannerBox::LDeg),
                             .minutes = PlannerMinutes(PlannerBox::LMin),
                             .hemispheres = {"N ", "S "},
                             .minutesWidth = 540,
                             .signGap = 10}},

      {.kind = K::Label, ZEN_NAMED(F, lblDRLo), .left = 60, .top = 810, .text = "DR Lo"},
      {.kind = K::Longitude,
       .left = 660,
       .top = 780,
       .tab = 7,
       ZEN_ROW(F, txtLoDeg, lblLoDeg, txtLoMin, lblLoMin, cboLo),
       .shape = PositionSpec{.degrees = PlannerDegrees(PlannerBox::LoDeg),
                             .minutes = PlannerMinutes(PlannerBox::LoMin),
                             .hemispheres = {"W ", "E "},
                             .degreesWidth = 480,
                             .minutesWidth = 540,
                             .signGap = 10}},
  };
}

// The zone description of the timepiece, the twilight command and its options.
Layout ZoneAndTwilightRows() {
  using F = Form2;
  return platform::Joined({
      {{.kind = K::Label,
        ZEN_NAMED(F, Label1),
        .left = 3720,
        .top = 90,
        .text = "Select ZD of timepiece:"},
       {.kind = K::Label,
        ZEN_NAMED(F, WEZDAutoManual),
        .left = 3720,
        .top = 450,
        .text = "ZD",
        .tip = "Zone Description "},
       // The zone options stand in a plain frame, without a border.
       {.kind = K::Panel,
        ZEN_NAMED(F, FrameZD),
        .left = 4080,
        .top = 420,
        .width = 2700,
        .height = 285}},
      InFrame(In(&F::FrameZD), {{.kind = K::Option,
                                 ZEN_NAMED(F, optZDAuto),
                                 .left = 0,
                                 .top = 20,
                                 .width = 720,
                                 .text = "Auto",
                                 .tip = "ZD based on longitude alone",
                                 .tab = 10},
                                {.kind = K::Option,
                                 ZEN_NAMED(F, optZDManual),
                                 .left = 720,
                                 .top = 20,
                                 .width = 930,
                                 .text = "Manual",
                                 .tip = "ZD can be set for civil standard time zone",
                                 .tab = 11},
                                {.kind = K::Option,
                                 ZEN_NAMED(F, optZDUT),
                                 .left = 1650,
                                 .top = 20,
                                 .width = 1040,
                                 .text = "UT (GMT)",
                                 .tab = 12}}),
      {{.kind = K::Label,
        ZEN_NAMED(F, lblWEZD),
        .left = 3720,
        .top = 810,
        .text = "ZD",
        .tip = "Zone Description"},
       {.kind = K::Box,
        ZEN_NAMED(F, txtZDh),
        .left = 4080,
        .top = 780,
        .width = 420,
        .tip = platform::KeptText(ToolTip(PlannerBox::ZDh)),
        .tab = 13},
       {.kind = K::Label, ZEN_NAMED(F, lblZDh), .left = 4510, .top = 810, .text = "h"},
       {.kind = K::List,
        ZEN_NAMED(F, cboZDm),
        .left = 4680,
        .top = 780,
        .width = 600,
        .tab = 14,
        .items = QStringList{"00", "30", "45"}},
       {.kind = K::Label, ZEN_NAMED(F, lblZDm), .left = 5290, .top = 810, .text = "m"},
       {.kind = K::Check,
        ZEN_NAMED(F, chkDST),
        .left = 5640,
        .top = 810,
        .width = 240,
        .tip = platform::kDaylightSavingTip,
        .tab = 15},
       {.kind = K::Label, ZEN_NAMED(F, lblZDDST), .left = 5890, .top = 810, .text = "DST"},

       {.kind = K::Frame,
        ZEN_NAMED(F, FrameZn),
        .left = 6930,
        .top = 0,
        .width = 3080,
        .height = 560,
        .text = "Show Zn of - when on visible horizon"}},
      InFrame(In(&F::FrameZn), {{.kind = K::Option,
                                 ZEN_NAMED(F, optLimb),
                                 .left = 120,
                                 .top = 250,
                                 .width = 1300,
                                 .text = "Upper Limb",
                                 .tab = 16},
                                {.kind = K::Option,
                                 ZEN_NAMED(F, optCenter),
                                 .left = 1560,
                                 .top = 250,
                                 .width = 1000,
                                 .text = "Center",
                                 .tab = 17}}),
      {{.kind = K::PrintButton, ZEN_NAMED(F, cmdPrint), .left = 10110, .top = 0, .tab = 46},
       // The captions wrap onto two lines where the top band leaves them no room for one.
       {.kind = K::Button,
        ZEN_NAMED(F, cmdTwilights),
        .left = 6930,
        .top = 620,
        .width = 1740,
        .height = 450,
        .text = " Get &Twilight Times/\n  Moon Data",
        .tab = 19},
       {.kind = K::Check,
        ZEN_NAMED(F, chkMoon),
        .left = 8760,
        .top = 650,
        .width = 1600,
        .height = 420,
        .text = "Approximate Moon\nrise and set data",
        .tab = 18}},
  });
}

// The desired time with its indicator, the minimum altitude, the display frame (the azimuth
// range and the three display commands) and the Sun-Moon fix box.
Layout BodyRows() {
  using F = Form2;
  return platform::Joined({
      {{.kind = K::Label,
        ZEN_NAMED(F, lblEnterTime),
        .left = 60,
        .top = 2700,
        .text = "Enter desired ZT for body visibility (hhmm)"},
       {.kind = K::Box,
        ZEN_NAMED(F, txtTime),
        .left = 3300,
        .top = 2670,
        .width = 540,
        .tab = 20,
        .config = PlannerBoxField(platform::ClockTimeField(4), PlannerBox::Time)},
       // The day/twilight/night indicator, in a frame that buildControls disables.
       {.kind = K::Panel,
        ZEN_NAMED(F, frmWarning),
        .left = 3960,
        .top = 2640,
        .width = 1200,
        .height = 300}},
      InFrame(In(&F::frmWarning), {{.kind = K::ResultBox,
                                    ZEN_NAMED(F, txtWarning),
                                    .left = 0,
                                    .top = 0,
                                    .width = 1200,
                                    .height = 300,
                                    .font = {.family = platform::kTahoma, .points = 12}}}),
      {{.kind = K::Label,
        ZEN_NAMED(F, lblMinimumAltitude),
        .left = 5370,
        .top = 2700,
        .text = "Enter minimum altitude for Sun-Moon Fix"},
       {.kind = K::Box,
        ZEN_NAMED(F, txtMinimumAltitude),
        .left = 8400,
        .top = 2670,
        .width = 360,
        .tab = 21,
        .config = PlannerDegrees(PlannerBox::MinimumAltitude)},
       {.kind = K::Label, ZEN_NAMED(F, lblAltDeg), .left = 8770, .top = 2670, .text = kDegree},

       // It ends above the top compass letter of the circle charts.
       {.kind = K::Custom,
        ZEN_NAMED(F, FrameDisplay),
        .left = 0,
        .top = 2955,
        .width = 10455,
        .height = 445,
        .text = "Select desired display:",
        .make = MakeCaptionFrame}},
      InFrame(
          In(&F::FrameDisplay),
          {{.kind = K::Label,
            ZEN_NAMED(F, lblAz1),
            .left = 60,
            .top = 195,
            .text = "List/view visible bodies with azimuths from",
            .tip = "\"Clockwise\""},
           {.kind = K::Box,
            ZEN_NAMED(F, txtLowAz),
            .left = 3180,
            .top = 150,
            .width = 420,
            .tab = 22,
            .config = PlannerDegrees(PlannerBox::LowAz)},
           {.kind = K::Label, ZEN_NAMED(F, lblLowAzDeg), .left = 3610, .top = 150, .text = kDegree},
           {.kind = K::Label, ZEN_NAMED(F, lblTo), .left = 3720, .top = 195, .text = "to"},
           {.kind = K::Box,
            ZEN_NAMED(F, txtHighAz),
            .left = 3930,
            .top = 150,
            .width = 420,
            .tab = 23,
            .config = PlannerDegrees(PlannerBox::HighAz)},
           {.kind = K::Label,
            ZEN_NAMED(F, lblHighAzDeg),
            .left = 4360,
            .top = 150,
            .text = kDegree},
           {.kind = K::Button,
            ZEN_NAMED(F, CmdVisible),
            .left = 4500,
            .top = 140,
            .width = 2520,
            .height = 300,
            .text = "&List Visible Bodies/Sun-Moon Fix",
            .tab = 24},
           {.kind = K::Button,
            ZEN_NAMED(F, CmdView),
            .left = 7080,
            .top = 140,
            .width = 1560,
            .height = 300,
            .text = "&View Visible Bodies",
            .tab = 25},
           {.kind = K::Button,
            ZEN_NAMED(F, cmdData),
            .left = 8700,
            .top = 140,
            .width = 1500,
            .height = 300,
            .text = "Star Finder &Data",
            .tab = 26}}),

      // The box drawn round the Sun-Moon fix.
      {{.kind = K::Shape,
        ZEN_NAMED(F, Shape1),
        .left = 7245,
        .top = 7680,
        .width = 3000,
        .height = 700}},
  });
}

// The controls of the sky and horizon views. Left of the circle and above the horizon strip:
// the view and its direction, then the best-bodies aid (circle views only).
Layout ViewRows() {
  using F = Form2;
  return platform::Joined({
      {{.kind = K::Frame,
        ZEN_NAMED(F, FrameView),
        .left = 60,
        .top = 3540,
        .width = 1380,
        .height = 1140,
        .text = "View"}},
      InFrame(In(&F::FrameView), {{.kind = K::Option,
                                   ZEN_NAMED(F, optOverhead),
                                   .left = 90,
                                   .top = 240,
                                   .width = 1260,
                                   .text = "Overhead",
                                   .tab = 27},
                                  {.kind = K::Option,
                                   ZEN_NAMED(F, optStarFinder),
                                   .left = 90,
                                   .top = 510,
                                   .width = 1260,
                                   .text = "\"Star Finder\"",
                                   .tab = 28},
                                  {.kind = K::Option,
                                   ZEN_NAMED(F, optHorizon),
                                   .left = 90,
                                   .top = 780,
                                   .width = 1260,
                                   .text = "Horizon",
                                   .tab = 29}}),

      {{.kind = K::Frame,
        ZEN_NAMED(F, FrameDirection),
        .left = 1500,
        .top = 3540,
        .width = 1140,
        .height = 1140,
        .text = "View toward"}},
      InFrame(In(&F::FrameDirection), {{.kind = K::Option,
                                        ZEN_NAMED(F, optN),
                                        .left = 90,
                                        .top = 210,
                                        .width = 1000,
                                        .text = "North",
                                        .tab = 30},
                                       {.kind = K::Option,
                                        ZEN_NAMED(F, optS),
                                        .left = 90,
                                        .top = 435,
                                        .width = 1000,
                                        .text = "South",
                                        .tab = 31},
                                       {.kind = K::Option,
                                        ZEN_NAMED(F, optE),
                                        .left = 90,
                                        .top = 660,
                                        .width = 1000,
                                        .text = "East",
                                        .tab = 32},
                                       {.kind = K::Option,
                                        ZEN_NAMED(F, optW),
                                        .left = 90,
                                        .top = 885,
                                        .width = 1000,
                                        .text = "West",
                                        .tab = 33}}),

      {{.kind = K::Frame,
        ZEN_NAMED(F, FrameBest),
        .left = 60,
        .top = 4740,
        .width = 2520,
        .height = 1620,
        .text = "Best Bodies Aid"}},
      InFrame(In(&F::FrameBest), {{.kind = K::Option,
                                   ZEN_NAMED(F, optOff),
                                   .left = 120,
                                   .top = 240,
                                   .width = 700,
                                   .text = "Off",
                                   .tab = 34},
                                  {.kind = K::Option,
                                   ZEN_NAMED(F, optTwo),
                                   .left = 120,
                                   .top = 480,
                                   .width = 1500,
                                   .text = "Two-body fix",
                                   .tab = 35},
                                  {.kind = K::Option,
                                   ZEN_NAMED(F, optThreeBoat),
                                   .left = 120,
                                   .top = 720,
                                   .width = 2200,
                                   .text = "Three-body fix (boat)",
                                   .tip = "Most of horizon and sky available.",
                                   .tab = 36},
                                  {.kind = K::Option,
                                   ZEN_NAMED(F, optThreeBeach),
                                   .left = 120,
                                   .top = 960,
                                   .width = 2200,
                                   .text = "Three-body fix (beach)",
                                   .tip = "Limited horizon or sky available.",
                                   .tab = 37},
                                  {.kind = K::Custom,
                                   ZEN_NAMED(F, cmdCCW),
                                   .left = 120,
                                   .top = 1230,
                                   .width = 1140,
                                   .height = 300,
                                   .text = "  Rotate CCW",
                                   .tab = 38,
                                   .make = MakeRotateButton},
                                  {.kind = K::Custom,
                                   ZEN_NAMED(F, cmdCW),
                                   .left = 1320,
                                   .top = 1230,
                                   .width = 1140,
                                   .height = 300,
                                   .text = "  Rotate CW",
                                   .tab = 39,
                                   .make = MakeRotateButton}}),
  });
}

// Right of the circle and above the strip: the classes, names, limit and helpers; the
// read-out, right of both charts; the compass letters, at first where the overhead chart
// toward South puts them.
Layout ChartOptionAndReadOutRows() {
  using F = Form2;
  constexpr int kLetterHeight = 165;
  const std::array<LetterPlace, 4> at = CircleLetters(Projection::Overhead, Facing::South);
  return {
      {.kind = K::Check,
       ZEN_NAMED(F, chkFirst),
       .left = 7380,
       .top = 3540,
       .width = 2900,
       .text = "Show 1st Mag. Stars and S.S. Objects",
       .tab = 40},
      {.kind = K::Check,
       ZEN_NAMED(F, chkSecond),
       .left = 7380,
       .top = 3780,
       .width = 2000,
       .text = "Show 2nd Mag. Stars",
       .tab = 41},
      {.kind = K::Check,
       ZEN_NAMED(F, chkThird),
       .left = 7380,
       .top = 4020,
       .width = 2000,
       .text = "Show 3rd Mag. Stars",
       .tab = 42},
      {.kind = K::Check,
       ZEN_NAMED(F, chkNames),
       .left = 7380,
       .top = 4260,
       .width = 1400,
       .text = "Show Names",
       .tab = 43},
      {.kind = K::Check,
       ZEN_NAMED(F, chkHelper),
       .left = 8880,
       .top = 4260,
       .width = 1400,
       .text = "Show Helpers",
       .tab = 44},
      {.kind = K::Check,
       ZEN_NAMED(F, chkLimit),
       .left = 7380,
       .top = 4500,
       .width = 1800,
       .text = "Limit azimuth range",
       .tab = 45},

      {.kind = K::Label, ZEN_NAMED(F, lblAzimuth), .left = 8460, .top = 5700, .text = "Azimuth"},
      {.kind = K::Label, ZEN_NAMED(F, lblAz), .left = 9180, .top = 5700, .width = 340, .text = ""},
      {.kind = K::Label, ZEN_NAMED(F, Label5), .left = 9540, .top = 5700, .text = kDegree},
      {.kind = K::Label, ZEN_NAMED(F, lblAltitude), .left = 8460, .top = 5970, .text = "Altitude"},
      {.kind = K::Label, ZEN_NAMED(F, lblAlt), .left = 9180, .top = 5970, .width = 340, .text = ""},
      {.kind = K::Label, ZEN_NAMED(F, Label7), .left = 9540, .top = 5970, .text = kDegree},
      {.kind = K::Label, ZEN_NAMED(F, lblBody), .left = 8460, .top = 6240, .text = "Name"},
      {.kind = K::Label,
       ZEN_NAMED(F, lblBodyName),
       .left = 9000,
       .top = 6240,
       .width = 1440,
       .height = 1200,
       .text = ""},

      // As high as their letters, which they show at their tops: the bottom letter of the
      // circle stands on the circle's rim, just above the window's lower edge.
      {.kind = K::Label,
       ZEN_NAMED(F, lblN),
       .left = at[0].Left,
       .top = at[0].Top,
       .height = kLetterHeight,
       .text = "N"},
      {.kind = K::Label,
       ZEN_NAMED(F, lblS),
       .left = at[1].Left,
       .top = at[1].Top,
       .height = kLetterHeight,
       .text = "S"},
      {.kind = K::Label,
       ZEN_NAMED(F, lblE),
       .left = at[2].Left,
       .top = at[2].Top,
       .height = kLetterHeight,
       .text = "E"},
      {.kind = K::Label,
       ZEN_NAMED(F, lblW),
       .left = at[3].Left,
       .top = at[3].Top,
       .height = kLetterHeight,
       .text = "W"},
  };
}

}  // namespace

// The controls in the order they are built (and stack). The tab stops follow the window as it
// reads: the date and the DR, the zone (its option, hours, minutes and DST), the twilight table's
// limb and Moon tick before Get Twilight Times, then the time, the minimum altitude and the
// azimuth range before the three display commands, the charts' options, and Print last.
const platform::Layout &Form2::layout() {
  static const Layout table =
      platform::Joined({DateAndPositionRows(), ZoneAndTwilightRows(), BodyRows(), ViewRows(),
                        ChartOptionAndReadOutRows()});
  return table;
}

void Form2::buildControls() {
  using platform::Group;
  surface_ = platform::WindowSurface(this, platform::kMsSansSerif, 8);
  platform::BuildLayout(*this, layout());

  for (int m = 0; m < 12; ++m) cboMonth->setItemData(m, m + 1);
  txtZDh->config() =
      PlannerField(platform::ZoneHoursField([this] { return optZDManual->isChecked(); }),
                   PlannerBox::ZDh, [this] { return SelectedZone(); });
  grpZD = Group(this, {optZDAuto, optZDManual, optZDUT});
  grpZn = Group(this, {optLimb, optCenter});
  grpView = Group(this, {optOverhead, optStarFinder, optHorizon});
  grpDirection = Group(this, {optN, optS, optE, optW});
  grpBest = Group(this, {optOff, optTwo, optThreeBoat, optThreeBeach});

  for (QLabel *l : {lblAz, lblAlt}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Bodies drawn over one another are named together: the names run on down the label.
  lblBodyName->setWordWrap(true);
  lblBodyName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The indicator: centred text in Tahoma 12 (its row's font), in a frame disabled so that it
  // takes neither the focus nor the mouse. Only its field takes the day, twilight or night colour:
  // the corners outside its rounded edge show the frame.
  txtWarning->setAlignment(Qt::AlignCenter);
  txtWarning->setAutoFillBackground(false);
  frmWarning->setEnabled(false);
  // A letter stands at the top of its label, so that the bottom letter of the circle views,
  // near the window's lower edge, is not cut. That letter stands on the circle's rim: its label
  // is filled with the window's colour, so that the rim breaks for it rather than crossing it.
  for (QLabel *l : {lblN, lblS, lblE, lblW}) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
  }
  setDesignStates();
}

}  // namespace planner
