// Form2, the sight planner: its controls as a layout table and their design states, the
// watched results and the handlers, the inputs as the boxes hold them, the date and zone
// options, a stored place and the window's printing. The twilights and lists, the views and the
// best-bodies aid are in sight_planner_lists.cpp, sight_planner_views.cpp and
// sight_planner_aids.cpp.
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
#include "platform/build.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/place_writes.h"
#include "platform/printing.h"
#include "platform/result.h"

namespace planner {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

// The field of a box as the planner's rules state it: the family's keys, with the box's
// maximum length, range test and validation. `zone` reads the window's zone option, which bears
// on the range of the zone box alone.
platform::FieldConfig PlannerField(platform::FieldConfig family, PlannerBox box,
                                   std::function<ZoneOption()> zone) {
  family.maxLength = MaxLength(box);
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

// The frame of the zone options: a plain frame, without a border.
QWidget *MakeZoneFrame(QWidget *parent, const QString &, const QString &) {
  return new QFrame(parent);
}

// The frame of the day/twilight/night indicator: disabled, so that the indicator in it takes
// neither the focus nor the mouse.
QWidget *MakeIndicatorFrame(QWidget *parent, const QString &, const QString &) {
  auto *f = new QFrame(parent);
  f->setEnabled(false);
  return f;
}

// The indicator: centred text in Tahoma 12, written by the window alone.
QWidget *MakeIndicator(QWidget *parent, const QString &, const QString &) {
  auto *box = new QLineEdit(parent);
  box->setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 12));
  box->setAlignment(Qt::AlignCenter);
  box->setReadOnly(true);
  return box;
}

QWidget *MakeCaptionFrame(QWidget *parent, const QString &, const QString &caption) {
  return new CaptionFrame(caption, parent);
}

QWidget *MakeRotateButton(QWidget *parent, const QString &, const QString &caption) {
  return new platform::HoldButton(caption, parent);
}

// ---- The rows of the window's layout, in the order the controls are built ----------------------

using platform::Control, platform::Custom, platform::Kind, platform::Layout, platform::Into,
    platform::In;
using K = Kind;
constexpr const char *kDegree = "\u00B0";
// The fields a row leaves empty, named where a later field of the row is given.
const platform::FieldConfig kNoField;
const QStringList kNoItems;

// A box of the planner's rules, with the box's own tool tip. The zone option bears on none of
// these boxes' ranges; the zone box, whose range it does bear on, gets its field from the window.
Control PlannerRow(const char *name, PlannerBox which, platform::FieldConfig family, int left,
                   int top, int width, platform::Writer into, int tab,
                   platform::FrameOf frame = {}) {
  Control row{K::Box, name, left, top, width, 0, ToolTip(which), std::move(into), tab};
  row.config = PlannerField(std::move(family), which, [] { return ZoneOption::Auto; });
  row.frame = std::move(frame);
  return row;
}

// The lines of the top band, the date and the DR position.
Layout DateAndPositionRows() {
  using platform::DegreesField, platform::MinutesField;
  using F = Form2;
  return {
      {K::Line, "Line1", 3600, 0, 0, 1100, nullptr, Into(&F::Line1)},
      {K::Line, "Line2", 6840, 0, 0, 1100, nullptr, Into(&F::Line2)},
      {K::Line, "Line3", 0, 1100, 10455, 0, nullptr, Into(&F::Line3)},
      {K::Line, "Line4", 0, 2350, 10455, 0, nullptr, Into(&F::Line4)},
      {K::Line, "Line5", 0, 2600, 10455, 0, nullptr, Into(&F::Line5)},

      {K::Label, "lblDate", 60, 90, 0, 0, "Date", Into(&F::lblDate)},
      {K::Label, "lblDay", 480, 90, 0, 0, "Day", Into(&F::lblDay)},
      {K::List, "cboDay", 780, 60, 615, 0, nullptr, Into(&F::cboDay), 1, kNoField,
       platform::DayListItems()},
      {K::Label, "lblMonth", 1440, 90, 0, 0, "Mo.", Into(&F::lblMonth)},
      {K::List, "cboMonth", 1740, 60, 735, 0, nullptr, Into(&F::cboMonth), 2, kNoField,
       platform::MonthListItems()},
      {K::Label, "lblYear", 2520, 90, 0, 0, "Yr.", Into(&F::lblYear)},
      PlannerRow("txtYear", PlannerBox::Year, platform::YearField(1901, 2099), 2820, 60, 600,
                 Into(&F::txtYear), 3),

      {K::Label, "lblDRL", 60, 450, 0, 0, "DR L", Into(&F::lblDRL)},
      PlannerRow("txtLDeg", PlannerBox::LDeg, DegreesField(2, 90), 780, 420, 360, Into(&F::txtLDeg),
                 4),
      {K::Label, "lblLDeg", 1150, 420, 0, 0, kDegree, Into(&F::lblLDeg)},
      PlannerRow("txtLMin", PlannerBox::LMin, MinutesField(4, 59.9), 1260, 420, 540,
                 Into(&F::txtLMin), 5),
      {K::Label, "lblLMin", 1810, 420, 0, 0, "'", Into(&F::lblLMin)},
      {K::List, "cboL", 1920, 420, 615, 0, nullptr, Into(&F::cboL), 6, kNoField,
       QStringList{"N ", "S "}},

      {K::Label, "lblDRLo", 60, 810, 0, 0, "DR Lo", Into(&F::lblDRLo)},
      PlannerRow("txtLoDeg", PlannerBox::LoDeg, DegreesField(3, 180), 660, 780, 480,
                 Into(&F::txtLoDeg), 7),
      {K::Label, "lblLoDeg", 1150, 780, 0, 0, kDegree, Into(&F::lblLoDeg)},
      PlannerRow("txtLoMin", PlannerBox::LoMin, MinutesField(4, 59.9), 1260, 780, 540,
                 Into(&F::txtLoMin), 8),
      {K::Label, "lblLoMin", 1810, 780, 0, 0, "'", Into(&F::lblLoMin)},
      {K::List, "cboLo", 1920, 780, 615, 0, nullptr, Into(&F::cboLo), 9, kNoField,
       QStringList{"W ", "E "}},
  };
}

// The zone description of the timepiece, the twilight command and its options.
Layout ZoneAndTwilightRows() {
  using F = Form2;
  return {
      {K::Label, "Label1", 3720, 90, 0, 0, "Select ZD of timepiece:", Into(&F::Label1)},
      {K::Label, "WEZDAutoManual", 3720, 450, 0, 0, "ZD", Into(&F::WEZDAutoManual)},
      Custom(MakeZoneFrame,
             {K::Custom, "FrameZD", 4080, 420, 2700, 285, nullptr, Into(&F::FrameZD)}),
      {K::Option, "optZDAuto", 0, 20, 720, 0, "Auto", Into(&F::optZDAuto), 10, kNoField, kNoItems,
       In(&F::FrameZD)},
      {K::Option, "optZDManual", 720, 20, 930, 0, "Manual", Into(&F::optZDManual), 11, kNoField,
       kNoItems, In(&F::FrameZD)},
      {K::Option, "optZDUT", 1650, 20, 1040, 0, "UT (GMT)", Into(&F::optZDUT), 42, kNoField,
       kNoItems, In(&F::FrameZD)},

      {K::Label, "lblWEZD", 3720, 810, 0, 0, "ZD", Into(&F::lblWEZD)},
      {K::Box, "txtZDh", 4080, 780, 420, 0, ToolTip(PlannerBox::ZDh), Into(&F::txtZDh), 12},
      {K::Label, "lblZDh", 4510, 810, 0, 0, "h", Into(&F::lblZDh)},
      {K::List, "cboZDm", 4680, 780, 600, 0, nullptr, Into(&F::cboZDm), 13, kNoField,
       QStringList{"00", "30", "45"}},
      {K::Label, "lblZDm", 5290, 810, 0, 0, "m", Into(&F::lblZDm)},
      {K::Check, "chkDST", 5640, 810, 240, 0, nullptr, Into(&F::chkDST), 43},
      {K::Label, "lblZDDST", 5890, 810, 0, 0, "DST", Into(&F::lblZDDST)},

      {K::Frame, "FrameZn", 6930, 0, 3080, 560, "Show Zn of - when on visible horizon",
       Into(&F::FrameZn)},
      {K::Option, "optLimb", 120, 250, 1300, 0, "Upper Limb", Into(&F::optLimb), 44, kNoField,
       kNoItems, In(&F::FrameZn)},
      {K::Option, "optCenter", 1560, 250, 1000, 0, "Center", Into(&F::optCenter), 45, kNoField,
       kNoItems, In(&F::FrameZn)},
      {K::PrintButton, "cmdPrint", 10110, 0, 0, 0, nullptr, Into(&F::cmdPrint), 17},
      // The captions wrap onto two lines where the top band leaves them no room for one.
      {K::Button, "cmdTwilights", 6930, 620, 1740, 450, " Get &Twilight Times/\n  Moon Data",
       Into(&F::cmdTwilights), 14},
      {K::Check, "chkMoon", 8760, 650, 1600, 420, "Approximate Moon\nrise and set data",
       Into(&F::chkMoon), 46},
  };
}

// The desired time with its indicator, the minimum altitude, the display frame (the azimuth
// range and the three display commands) and the Sun-Moon fix box.
Layout BodyRows() {
  using F = Form2;
  using platform::DegreesField;
  return {
      {K::Label, "lblEnterTime", 60, 2700, 0, 0, "Enter desired ZT for body visibility (hhmm)",
       Into(&F::lblEnterTime)},
      PlannerRow("txtTime", PlannerBox::Time, platform::ClockTimeField(4), 3300, 2670, 540,
                 Into(&F::txtTime), 15),
      Custom(MakeIndicatorFrame,
             {K::Custom, "frmWarning", 3960, 2640, 1200, 300, nullptr, Into(&F::frmWarning)}),
      Custom(MakeIndicator, {K::Custom, "txtWarning", 0, 0, 1200, 300, nullptr,
                             Into(&F::txtWarning), 0, kNoField, kNoItems, In(&F::frmWarning)}),
      {K::Label, "lblMinimumAltitude", 5370, 2700, 0, 0, "Enter minimum altitude for Sun-Moon Fix",
       Into(&F::lblMinimumAltitude)},
      PlannerRow("txtMinimumAltitude", PlannerBox::MinimumAltitude, DegreesField(2, 90), 8400, 2670,
                 360, Into(&F::txtMinimumAltitude), 16),
      {K::Label, "lblAltDeg", 8770, 2670, 0, 0, kDegree, Into(&F::lblAltDeg)},

      // It ends above the top compass letter of the circle charts.
      Custom(MakeCaptionFrame, {K::Custom, "FrameDisplay", 0, 2955, 10455, 445,
                                "Select desired display:", Into(&F::FrameDisplay)}),
      {K::Label, "lblAz1", 60, 195, 0, 0, "List/view visible bodies with azimuths from",
       Into(&F::lblAz1), 0, kNoField, kNoItems, In(&F::FrameDisplay)},
      PlannerRow("txtLowAz", PlannerBox::LowAz, DegreesField(3, 360), 3180, 150, 420,
                 Into(&F::txtLowAz), 18, In(&F::FrameDisplay)),
      {K::Label, "lblLowAzDeg", 3610, 150, 0, 0, kDegree, Into(&F::lblLowAzDeg), 0, kNoField,
       kNoItems, In(&F::FrameDisplay)},
      {K::Label, "lblTo", 3720, 195, 0, 0, "to", Into(&F::lblTo), 0, kNoField, kNoItems,
       In(&F::FrameDisplay)},
      PlannerRow("txtHighAz", PlannerBox::HighAz, DegreesField(3, 360), 3930, 150, 420,
                 Into(&F::txtHighAz), 19, In(&F::FrameDisplay)),
      {K::Label, "lblHighAzDeg", 4360, 150, 0, 0, kDegree, Into(&F::lblHighAzDeg), 0, kNoField,
       kNoItems, In(&F::FrameDisplay)},
      {K::Button, "CmdVisible", 4500, 140, 2520, 300, "&List Visible Bodies/Sun-Moon Fix",
       Into(&F::CmdVisible), 20, kNoField, kNoItems, In(&F::FrameDisplay)},
      {K::Button, "CmdView", 7080, 140, 1560, 300, "&View Visible Bodies", Into(&F::CmdView), 21,
       kNoField, kNoItems, In(&F::FrameDisplay)},
      {K::Button, "cmdData", 8700, 140, 1500, 300, "Star Finder &Data", Into(&F::cmdData), 22,
       kNoField, kNoItems, In(&F::FrameDisplay)},

      // The box drawn round the Sun-Moon fix.
      {K::Shape, "Shape1", 7245, 7680, 3000, 700, nullptr, Into(&F::Shape1)},
  };
}

// The controls of the sky and horizon views. Left of the circle and above the horizon strip:
// the view and its direction, then the best-bodies aid (circle views only).
Layout ViewRows() {
  using F = Form2;
  return {
      {K::Frame, "FrameView", 60, 3540, 1380, 1140, "View", Into(&F::FrameView)},
      {K::Option, "optOverhead", 90, 240, 1260, 0, "Overhead", Into(&F::optOverhead), 23, kNoField,
       kNoItems, In(&F::FrameView)},
      {K::Option, "optStarFinder", 90, 510, 1260, 0, "\"Star Finder\"", Into(&F::optStarFinder), 24,
       kNoField, kNoItems, In(&F::FrameView)},
      {K::Option, "optHorizon", 90, 780, 1260, 0, "Horizon", Into(&F::optHorizon), 25, kNoField,
       kNoItems, In(&F::FrameView)},

      {K::Frame, "FrameDirection", 1500, 3540, 1140, 1140, "View toward", Into(&F::FrameDirection)},
      {K::Option, "optN", 90, 210, 1000, 0, "North", Into(&F::optN), 26, kNoField, kNoItems,
       In(&F::FrameDirection)},
      {K::Option, "optS", 90, 435, 1000, 0, "South", Into(&F::optS), 27, kNoField, kNoItems,
       In(&F::FrameDirection)},
      {K::Option, "optE", 90, 660, 1000, 0, "East", Into(&F::optE), 28, kNoField, kNoItems,
       In(&F::FrameDirection)},
      {K::Option, "optW", 90, 885, 1000, 0, "West", Into(&F::optW), 29, kNoField, kNoItems,
       In(&F::FrameDirection)},

      {K::Frame, "FrameBest", 60, 4740, 2520, 1620, "Best Bodies Aid", Into(&F::FrameBest)},
      {K::Option, "optOff", 120, 240, 700, 0, "Off", Into(&F::optOff), 30, kNoField, kNoItems,
       In(&F::FrameBest)},
      {K::Option, "optTwo", 120, 480, 1500, 0, "Two-body fix", Into(&F::optTwo), 31, kNoField,
       kNoItems, In(&F::FrameBest)},
      {K::Option, "optThreeBoat", 120, 720, 2200, 0, "Three-body fix (boat)",
       Into(&F::optThreeBoat), 32, kNoField, kNoItems, In(&F::FrameBest)},
      {K::Option, "optThreeBeach", 120, 960, 2200, 0, "Three-body fix (beach)",
       Into(&F::optThreeBeach), 33, kNoField, kNoItems, In(&F::FrameBest)},
      Custom(MakeRotateButton, {K::Custom, "cmdCCW", 120, 1230, 1140, 300, "  Rotate CCW",
                                Into(&F::cmdCCW), 34, kNoField, kNoItems, In(&F::FrameBest)}),
      Custom(MakeRotateButton, {K::Custom, "cmdCW", 1320, 1230, 1140, 300, "  Rotate CW",
                                Into(&F::cmdCW), 35, kNoField, kNoItems, In(&F::FrameBest)}),
  };
}

// Right of the circle and above the strip: the classes, names, limit and helpers; the
// read-out, right of both charts; the compass letters, at first where the overhead chart
// toward South puts them.
Layout ChartOptionAndReadOutRows() {
  using F = Form2;
  constexpr int kLetterHeight = 165;
  const std::array<LetterPlace, 4> at = CircleLetters(Projection::Overhead, Facing::South);
  return {
      {K::Check, "chkFirst", 7380, 3540, 2900, 0, "Show 1st Mag. Stars and S.S. Objects",
       Into(&F::chkFirst), 36},
      {K::Check, "chkSecond", 7380, 3780, 2000, 0, "Show 2nd Mag. Stars", Into(&F::chkSecond), 37},
      {K::Check, "chkThird", 7380, 4020, 2000, 0, "Show 3rd Mag. Stars", Into(&F::chkThird), 38},
      {K::Check, "chkNames", 7380, 4260, 1400, 0, "Show Names", Into(&F::chkNames), 39},
      {K::Check, "chkHelper", 8880, 4260, 1400, 0, "Show Helpers", Into(&F::chkHelper), 41},
      {K::Check, "chkLimit", 7380, 4500, 1800, 0, "Limit azimuth range", Into(&F::chkLimit), 40},

      {K::Label, "lblAzimuth", 8460, 5700, 0, 0, "Azimuth", Into(&F::lblAzimuth)},
      {K::Label, "lblAz", 9180, 5700, 340, 0, "", Into(&F::lblAz)},
      {K::Label, "Label5", 9540, 5700, 0, 0, kDegree, Into(&F::Label5)},
      {K::Label, "lblAltitude", 8460, 5970, 0, 0, "Altitude", Into(&F::lblAltitude)},
      {K::Label, "lblAlt", 9180, 5970, 340, 0, "", Into(&F::lblAlt)},
      {K::Label, "Label7", 9540, 5970, 0, 0, kDegree, Into(&F::Label7)},
      {K::Label, "lblBody", 8460, 6240, 0, 0, "Name", Into(&F::lblBody)},
      {K::Label, "lblBodyName", 9000, 6240, 1440, 0, "", Into(&F::lblBodyName)},

      // As high as their letters, which they show at their tops: the bottom letter of the
      // circle stands at the window's lower edge.
      {K::Label, "lblN", at[0].Left, at[0].Top, 0, kLetterHeight, "N", Into(&F::lblN)},
      {K::Label, "lblS", at[1].Left, at[1].Top, 0, kLetterHeight, "S", Into(&F::lblS)},
      {K::Label, "lblE", at[2].Left, at[2].Top, 0, kLetterHeight, "E", Into(&F::lblE)},
      {K::Label, "lblW", at[3].Left, at[3].Top, 0, kLetterHeight, "W", Into(&F::lblW)},
  };
}

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form2::Form2(Form2Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Planner"), 10455, 8520,
                         platform::Placement::Centred, 5);

  buildControls();
  // Before the handlers: an option that prints the table again finds the old one taken off.
  watchResults();
  connectHandlers();
}

// The controls in the order they are built (and stack); the tab stops are the order of the
// inputs, then the options of the zone and of the twilight table.
const platform::Layout &Form2::layout() {
  static const Layout table = [] {
    Layout t;
    for (Layout part : {DateAndPositionRows(), ZoneAndTwilightRows(), BodyRows(), ViewRows(),
                        ChartOptionAndReadOutRows()})
      for (Control &row : part) t.push_back(std::move(row));
    return t;
  }();
  return table;
}

ZoneOption Form2::SelectedZone() const {
  return optZDManual->isChecked() ? ZoneOption::Manual
         : optZDUT->isChecked()   ? ZoneOption::UT
                                  : ZoneOption::Auto;
}

void Form2::buildControls() {
  using platform::Group;
  surface_ = new platform::Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));
  platform::BuildLayout(*this, layout());

  for (int m = 0; m < 12; ++m) cboMonth->setItemData(m, m + 1);
  txtZDh->config() =
      PlannerField(platform::ZoneHoursField([this] { return optZDManual->isChecked(); }, -14, 12),
                   PlannerBox::ZDh, [this] { return SelectedZone(); });
  // The tips of the controls that have a caption as well.
  const std::pair<QWidget *, const char *> tips[] = {
      {WEZDAutoManual, "Zone Description "},
      {optZDAuto, "ZD based on longitude alone"},
      {optZDManual, "ZD can be set for civil standard time zone"},
      {lblWEZD, "Zone Description"},
      {chkDST, "Check if Dayslight Saving is in effect"},
      {lblAz1, "\"Clockwise\""},
      {optThreeBoat, "Most of horizon and sky available."},
      {optThreeBeach, "Limited horizon or sky available."},
  };
  for (const auto &[control, tip] : tips) control->setToolTip(QString::fromUtf8(tip));

  grpZD = Group(this, {optZDAuto, optZDManual, optZDUT});
  grpZn = Group(this, {optLimb, optCenter});
  grpView = Group(this, {optOverhead, optStarFinder, optHorizon});
  grpDirection = Group(this, {optN, optS, optE, optW});
  grpBest = Group(this, {optOff, optTwo, optThreeBoat, optThreeBeach});

  for (QLabel *l : {lblAz, lblAlt}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A letter stands at the top of its label, so that the bottom letter of the circle views,
  // near the window's lower edge, is not cut.
  for (QLabel *l : {lblN, lblS, lblE, lblW}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setDesignStates();
}

void Form2::setDesignStates() {
  using platform::SystemColor;
  optZDAuto->setChecked(true);
  optLimb->setChecked(true);
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(platform::LockedBackColor());
  // The zone written under Auto stays readable while the box is locked.
  QPalette zone = txtZDh->palette();
  zone.setColor(QPalette::Disabled, QPalette::Text, SystemColor(8));
  txtZDh->setPalette(zone);
  lblZDh->setVisible(false);
  cboZDm->setVisible(false);
  lblZDm->setVisible(false);
  txtMinimumAltitude->setText("15");
  txtLowAz->setText("0");
  txtHighAz->setText("360");
  for (QWidget *w :
       std::initializer_list<QWidget *>{lblEnterTime, txtTime, txtWarning, lblMinimumAltitude,
                                        txtMinimumAltitude, lblAltDeg, FrameDisplay, Shape1})
    w->setVisible(false);

  // The class boxes that "Show Helpers" holds ticked stay readable while disabled.
  for (QCheckBox *c : {chkFirst, chkSecond, chkThird}) {
    QPalette p = c->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    c->setPalette(p);
  }
  optOverhead->setChecked(true);
  optS->setChecked(true);
  optOff->setChecked(true);
  cmdCCW->setEnabled(false);
  cmdCW->setEnabled(false);
  chkFirst->setChecked(true);
  chkSecond->setChecked(true);
  chkThird->setChecked(true);
  ShowViewControls(false);
}

void Form2::watchResults() {
  using platform::Result;
  resultTwilights = new Result(this, QStringLiteral("resultTwilights"), [this] { DropPage(); });
  resultTwilights->watch({cboDay, cboMonth, txtYear, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin,
                          cboLo, optZDAuto, optZDManual, optZDUT, txtZDh, cboZDm, chkDST, chkMoon,
                          optLimb, optCenter});
  resultTwilightTimes = new Result(this, QStringLiteral("resultTwilightTimes"),
                                   [this] { txtWarning->setVisible(false); });
  resultTwilightTimes->watch({cboDay, cboMonth, txtYear, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin,
                              cboLo, optZDAuto, optZDManual, optZDUT, txtZDh, cboZDm, chkDST});

  // The lists read the azimuth range, the Sun-Moon box the minimum altitude as well; the data
  // read neither; the chart reads the range only while it is limited to it.
  resultLists = new Result(this, QStringLiteral("resultLists"), [this] { DropBodies(); });
  resultLists->watch({txtTime, txtMinimumAltitude, txtLowAz, txtHighAz});
  resultData = new Result(this, QStringLiteral("resultData"), [this] { DropBodies(); });
  resultData->watch(txtTime);
  resultChart = new Result(this, QStringLiteral("resultChart"), [this] { DropBodies(); });
  resultChart->watch(txtTime);
  const auto limited = [this] { return chkLimit->isChecked(); };
  resultChart->watch(txtLowAz, limited);
  resultChart->watch(txtHighAz, limited);
  const auto aid = [this] { return !optOff->isChecked() && !optHorizon->isChecked(); };
  resultChart->handOn(cmdCCW, aid);
  resultChart->handOn(cmdCW, aid);
}

void Form2::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;

  txtLDeg->config().lock = {{txtLMin}, 90};
  txtLoDeg->config().lock = {{txtLoMin}, 180};
  txtLoDeg->config().afterChange = [this] { AutoZDCalc(); };
  txtLoMin->config().afterChange = [this] { AutoZDCalc(); };
  txtYear->config().afterChange = [this] { CheckDate(); };
  txtTime->config().afterChange = [this] { txtTime_Change(); };

  OnClick(cboDay, [this] { cboDay_Click(); });
  OnClick(cboMonth, [this] { cboMonth_Click(); });
  OnClick(cboLo, [this] { cboLo_Click(); });
  OnClick(optZDAuto, [this] { optZDAuto_Click(); });
  OnClick(optZDManual, [this] { optZDManual_Click(); });
  OnClick(optZDUT, [this] { optZDUT_Click(); });

  // The options of the table and the approximate Moon only reprint it.
  const QString twilights = QStringLiteral("Twilight times");
  auto rerun = [this] {
    if (!platform::CommandBlocked(this)) cmdTwilights_Click();
  };
  OnClick(optLimb, rerun, twilights);
  OnClick(optCenter, rerun, twilights);
  OnClick(chkMoon, rerun, twilights);

  OnCommand(
      cmdTwilights, [this] { cmdTwilights_Click(); }, twilights);
  OnCommand(
      CmdVisible, [this] { CmdVisible_Click(); }, QStringLiteral("Visible bodies"));
  OnCommand(
      cmdData, [this] { cmdData_Click(); }, QStringLiteral("Star finder data"));
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
  connectViewHandlers();
}

// The view options, the best-bodies aid with its rotation, and the pointer read-out.
void Form2::connectViewHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  const QString view = QStringLiteral("Sky view");
  OnCommand(
      CmdView, [this] { CmdView_Click(); }, view);
  OnClick(
      optOverhead, [this] { optOverhead_Click(); }, view);
  OnClick(
      optStarFinder, [this] { optStarFinder_Click(); }, view);
  OnClick(
      optHorizon, [this] { optHorizon_Click(); }, view);
  OnClick(
      optN, [this] { optN_Click(); }, view);
  OnClick(
      optS, [this] { optS_Click(); }, view);
  OnClick(
      optE, [this] { optE_Click(); }, view);
  OnClick(
      optW, [this] { optW_Click(); }, view);
  OnClick(
      chkLimit, [this] { chkLimit_Click(); }, view);
  OnClick(
      chkNames, [this] { chkNames_Click(); }, view);
  OnClick(
      chkFirst, [this] { chkFirst_Click(); }, view);
  OnClick(
      chkSecond, [this] { chkSecond_Click(); }, view);
  OnClick(
      chkThird, [this] { chkThird_Click(); }, view);
  OnClick(
      chkHelper, [this] { chkHelper_Click(); }, view);
  OnClick(
      optOff, [this] { optOff_Click(); }, view);
  OnClick(
      optTwo, [this] { optTwo_Click(); }, view);
  OnClick(
      optThreeBoat, [this] { optThreeBoat_Click(); }, view);
  OnClick(
      optThreeBeach, [this] { optThreeBeach_Click(); }, view);
  auto guarded = [this](std::function<void()> f) {
    platform::Guard(QStringLiteral("Best bodies aid"), f, this);
  };
  cmdCW->onPress = [this, guarded](int b) { guarded([this, b] { cmdCW_MouseDown(b); }); };
  cmdCCW->onPress = [this, guarded](int b) { guarded([this, b] { cmdCCW_MouseDown(b); }); };
  cmdCW->onRelease = [this] { cmdCW_MouseUp(); };
  cmdCCW->onRelease = [this] { cmdCCW_MouseUp(); };
  RotationTimer = new QTimer(this);
  RotationTimer->setObjectName("RotationTimer");
  RotationTimer->setSingleShot(true);
  connect(RotationTimer, &QTimer::timeout, this,
          [this, guarded] { guarded([this] { BestBodiesStep(); }); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  connect(Timer1, &QTimer::timeout, this, [this] {
    platform::Guard(
        QStringLiteral("Pointer read-out"), [this] { Timer1_Timer(); }, this);
  });
}

void Form2::Form_Load() {
  // Load steps: today's date, the hemispheres.
  const QDate today = platform::Today();
  cboDay->setCurrentIndex(today.day() - 1);
  platform::SelectListText(cboMonth, Q(MonthText(today.month())));
  txtYear->setText(QString::number(today.year()));
  cboL->setCurrentIndex(0);
  cboLo->setCurrentIndex(0);
  Timer1->start(100);
  data_.RotateActive = false;
  if (data_.SetUpDone) return;
  // The set-up of the first opening in a run, after the load steps.
  data_.SetUpDone = true;
  cboL->setCurrentIndex(0);
  cboLo->setCurrentIndex(0);
  txtZDh->setBackColor(platform::SystemColor(15));
  cboZDm->setCurrentIndex(0);
}

// ---- Inputs -----------------------------------------------------------------------------------

PlannerInputs Form2::Inputs() const {
  PlannerInputs in;
  in.Date = {S(cboDay->currentText()), cboMonth->currentData().toInt(), S(txtYear->text())};
  in.LDeg = S(txtLDeg->text());
  in.LMin = S(txtLMin->text());
  in.L = platform::ListHemisphere(cboL);
  in.LoDeg = S(txtLoDeg->text());
  in.LoMin = S(txtLoMin->text());
  in.Lo = platform::ListHemisphere(cboLo);
  in.Zone = SelectedZone();
  in.ZDh = S(txtZDh->text());
  in.ZDm = S(cboZDm->currentText());
  in.DST = chkDST->isChecked();
  in.Time = S(txtTime->text());
  in.MinimumAltitude = S(txtMinimumAltitude->text());
  in.LowAz = S(txtLowAz->text());
  in.HighAz = S(txtHighAz->text());
  in.CenterZn = optCenter->isChecked();
  return in;
}

void Form2::cboDay_Click() { CheckDate(); }
void Form2::cboMonth_Click() { CheckDate(); }

void Form2::cboLo_Click() {
  if (optZDAuto->isChecked()) txtZDh->setBackColor(platform::LockedBackColor());
  AutoZDCalc();
}

void Form2::optZDAuto_Click() {
  txtZDh->setBackColor(platform::LockedBackColor());
  txtZDh->setEnabled(false);
  lblZDh->setVisible(false);
  cboZDm->setVisible(false);
  lblZDm->setVisible(false);
  chkDST->setVisible(true);
  lblZDDST->setVisible(true);
  platform::SelectListText(cboZDm, "00");
  AutoZDCalc();
}

void Form2::optZDManual_Click() {
  txtZDh->setBackColor(platform::NormalBackColor());
  txtZDh->setEnabled(true);
  for (QWidget *w : std::initializer_list<QWidget *>{lblZDh, cboZDm, lblZDm, chkDST, lblZDDST})
    w->setVisible(true);
}

void Form2::optZDUT_Click() {
  txtZDh->setBackColor(platform::LockedBackColor());
  txtZDh->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{lblZDh, cboZDm, lblZDm, chkDST, lblZDDST})
    w->setVisible(false);
  chkDST->setChecked(false);
  txtZDh->setText("0");
}

void Form2::AutoZDCalc() {
  const std::optional<std::string> zd = AutoZoneText(Inputs(), data_.State.Inst, data_.State.Alt);
  if (zd) txtZDh->setText(Q(*zd));
}

bool Form2::CheckDate() {
  const PlannerInputs in = Inputs();
  if (almanac::CheckDate(data_.State.Inst, in.Date) != almanac::DateCheck::Invalid) return true;
  data_.DateInvalidFlag = true;
  platform::MsgBox(QString::fromLatin1(almanac::kInvalidDateMessage));
  return false;
}

// ---- A stored place -----------------------------------------------------------------------

void Form2::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
  txtLowAz->setText(platform::PlaceText(place.MinZn));
  txtHighAz->setText(platform::PlaceText(place.MaxZn));
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh);
}

void Form2::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace planner
