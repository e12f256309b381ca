#include "planner/sight_planner_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "almanac/time_scales.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "planner/core/helper_catalogue.h"
#include "planner/core/moon_rise_set.h"
#include "planner/core/star_finder_data.h"
#include "planner/core/sun_moon_fix.h"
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
#include "platform/units.h"

namespace planner {

using platform::InputBox;
using platform::tw;

namespace {

const char *const kNoTimeMessage = "You must enter a desired ZT for body visibility.";
const char *const kNoTimeDataMessage =
    "You must enter a desired ZT for body visibility or Star Finder Data.";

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

// The busy pointer while a command works; the pointer comes back on every way out.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

platform::DrawStyle StyleOf(ChartStyle s) {
  switch (s) {
    case ChartStyle::Dash: return platform::DrawStyle::Dash;
    case ChartStyle::Dot: return platform::DrawStyle::Dot;
    case ChartStyle::DashDot: return platform::DrawStyle::DashDot;
    case ChartStyle::DashDotDot: return platform::DrawStyle::DashDotDot;
    case ChartStyle::Solid: break;
  }
  return platform::DrawStyle::Solid;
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

// Fore and back colours of the indicator, in every state (its frame is disabled).
void SetIndicatorColours(QLineEdit *box, const QColor &fore, const QColor &back) {
  QPalette p = box->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Text, fore);
    p.setColor(group, QPalette::Base, back);
  }
  box->setPalette(p);
}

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
      {K::Label, "lblMinimumAltitude", 5400, 2700, 0, 0, "Enter minimum altitude for Sun-Moon Fix",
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

      {K::Label, "lblN", at[0].Left, at[0].Top, 0, 0, "N", Into(&F::lblN)},
      {K::Label, "lblS", at[1].Left, at[1].Top, 0, 0, "S", Into(&F::lblS)},
      {K::Label, "lblE", at[2].Left, at[2].Top, 0, 0, "E", Into(&F::lblE)},
      {K::Label, "lblW", at[3].Left, at[3].Top, 0, 0, "W", Into(&F::lblW)},
  };
}

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form2::Form2(Form2Data &data) : data_(data) {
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

void Form2::ShowViewControls(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{
           FrameView, FrameDirection, FrameBest,   chkFirst, chkSecond, chkThird,    chkNames,
           chkLimit,  chkHelper,      lblAzimuth,  lblAz,    Label5,    lblAltitude, lblAlt,
           Label7,    lblBody,        lblBodyName, lblN,     lblS,      lblE,        lblW})
    w->setVisible(on);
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

void Form2::txtTime_Change() {
  const QString t = txtTime->text();
  if (t.length() == 4 && txtTime->outOfRange()) return;
  if (!t.isEmpty() && t.length() < 4)
    txtWarning->setVisible(false);
  else
    Warning();
}

void Form2::DropPage() {
  for (platform::Result *r : {resultLists, resultData, resultChart}) r->drop();
  Shape1->setVisible(false);
  surface_->ScaleDefault();
  surface_->Cls();
}

void Form2::DropBodies() {
  StopRotation();
  ReleaseRegions();
  data_.ViewShown = false;
  ShowViewControls(false);
  Shape1->setVisible(false);
  surface_->ScaleDefault();
  surface_->Cls();
  if (!resultTwilights->standing()) return;
  surface_->SetFont(QString::fromLatin1(platform::kArial), 8.25);
  surface_->PrintPage(twilightPage_);
  surface_->SetCurrent(0, 4200);
  PrintMoonData(moonPage_);
}

// ---- A stored place -----------------------------------------------------------------------

void Form2::ApplyPlace(const places::PlaceFields &place) {
  platform::WritePlacePosition(place, txtLDeg, txtLMin, cboL, txtLoDeg, txtLoMin, cboLo);
  txtLowAz->setText(platform::PlaceText(place.MinZn));
  txtHighAz->setText(platform::PlaceText(place.MaxZn));
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh);
}

// ---- Printing on the window -------------------------------------------------------------------

void Form2::PrintMoonData(const MoonDataResult &moon) {
  platform::Surface &s = *surface_;
  for (const MoonText &t : moon.Texts) {
    if (t.NextLine)
      s.SetCurrentX(0);
    else
      s.SetCurrent(t.X, t.Y);
    s.Print({Q(t.Text)});
  }
}

void Form2::DisplayTwilights(const LatLongResult &pos) {
  surface_->Cls();
  Shape1->setVisible(false);
  // A rotation keeps its held button on the window: the chart shows the controls again anyway.
  if (!data_.RotateActive) ShowViewControls(false);
  surface_->SetFont(QString::fromLatin1(platform::kArial), 8.25);
  twilightPage_ = planner::DisplayTwilights(Inputs(), pos, data_.Twilight);
  moonPage_ = MoonDataResult{};
  surface_->PrintPage(twilightPage_);
  surface_->SetCurrent(0, 4200);
  for (QWidget *w :
       std::initializer_list<QWidget *>{lblEnterTime, txtTime, FrameDisplay, CmdVisible, cmdData,
                                        lblMinimumAltitude, txtMinimumAltitude, lblAltDeg})
    w->setVisible(true);
  for (QWidget *w : std::initializer_list<QWidget *>{lblEnterTime, txtTime, FrameDisplay})
    platform::SetForeColor(w, platform::SystemColor(18));
}

// ---- The commands -----------------------------------------------------------------------------

void Form2::cmdTwilights_Click() {
  resultTwilights->begin();
  TwilightStep();
}

bool Form2::TwilightStep() {
  Form2Data &d = data_;
  PlannerState &s = d.State;
  d.BodyPassFlag = false;
  txtWarning->setVisible(false);
  resultTwilightTimes->begin();
  s.BelowHorizonFlag = true;
  d.DateInvalidFlag = false;
  if (!CheckDate()) {
    d.DateInvalidFlag = false;
    return false;
  }
  const PlannerInputs in = Inputs();
  const LatLongResult pos = LatLong(in);
  SetPosition(s, pos);
  if (std::fabs(pos.DRL) > 89.0 && !d.LatLimitNoticeShown) {
    platform::MsgBox(QString::fromUtf8(kLatitudeMessage));
    d.LatLimitNoticeShown = true;
  }
  const almanac::ZoneDateInput zone = ZoneDateOf(in);
  almanac::GreenwichPlanner(s.Inst, zone);
  if (std::fabs(pos.DRL) <= 89.0) d.Twilight = Twilights(s, zone);
  DisplayTwilights(pos);
  if (d.ClearTimeOnTwilights) txtTime->clear();
  d.ClearTimeOnTwilights = true;
  moonPage_ = MoonData(s, in, chkMoon->isChecked());
  PrintMoonData(moonPage_);
  // The bodies that follow are computed above the horizon only, however many Moon events the
  // day had.
  s.BelowHorizonFlag = false;
  s.Inst.TwilightRunFlag = false;
  d.BodyPassFlag = true;
  resultTwilights->shown();
  // Above 89 degrees no times were computed: none are handed on.
  if (std::fabs(pos.DRL) <= 89.0) resultTwilightTimes->shown();
  return true;
}

// The opening of the list, data and view commands: the desired time must be there and the date
// must exist. `leaveView` ends the read-out of a view on the window (list and data commands).
bool Form2::BeginBodyCommand(const char *noTimeMessage, bool leaveView) {
  Form2Data &d = data_;
  d.LatLimitNoticeShown = true;
  d.BodyPassFlag = true;
  if (txtTime->text().isEmpty()) {
    platform::MsgBox(QString::fromLatin1(noTimeMessage));
    txtTime->setFocus();
    return false;
  }
  surface_->ScaleDefault();
  if (leaveView) d.ViewShown = false;
  d.ClearTimeOnTwilights = false;
  d.DateInvalidFlag = false;
  if (!CheckDate()) {
    d.DateInvalidFlag = false;
    return false;
  }
  return true;
}

// The bodies at the desired time, with the star magnitudes of the Greenwich year that the
// twilight step has just computed. Returns the inputs it read.
PlannerInputs Form2::ComputeBodiesNow() {
  PlannerState &s = data_.State;
  SetStarMagnitudes(s);
  const PlannerInputs in = Inputs();
  ComputeBodies(s, ZoneDateOf(in), in.Time, HelperCatalogue());
  return in;
}

void Form2::CmdVisible_Click() {
  const BusyPointer busy;
  if (!BeginBodyCommand(kNoTimeMessage, true)) return;
  resultTwilights->begin();
  resultLists->begin();
  surface_->Cls();
  for (QWidget *w :
       std::initializer_list<QWidget *>{chkFirst, chkSecond, chkThird, chkNames, chkLimit})
    w->setVisible(false);
  cmdTwilights_Click();
  Form2Data &d = data_;
  PlannerState &s = d.State;
  const PlannerInputs in = ComputeBodiesNow();
  // The scan reads the sunrise and sunset of the twilight step: none were computed above 89
  // degrees, and the times of an earlier run are not those of this date and position.
  const bool fix = resultTwilightTimes->standing();
  if (fix) d.SunMoon = SunMoonFix(s, in, d.Twilight);
  const AzimuthRange range = ReadAzimuthRange(in.LowAz, in.HighAz);
  VisibleList *lists[] = {&s.First, &s.Second, &s.Third};
  const ListKind kinds[] = {ListKind::First, ListKind::Second, ListKind::Third};
  surface_->SetDrawStyle(platform::DrawStyle::Solid);
  for (int k = 0; k < 3; ++k) {
    const ListDisplay list = DisplayList(*lists[k], kinds[k], range);
    surface_->PrintPage(list.Block);
    if (!list.Note.Empty()) surface_->PrintPage(list.Note);
    if (list.RuleX > 0) surface_->Line(list.RuleX, 3500, list.RuleX, 8500);
  }
  Shape1->setVisible(fix);
  if (fix) surface_->PrintPage(DisplaySunMoon(d.SunMoon));
  Warning();
  d.BodyPassFlag = false;
  resultLists->shown();
}

void Form2::cmdData_Click() {
  if (!BeginBodyCommand(kNoTimeDataMessage, true)) return;
  resultTwilights->begin();
  resultData->begin();
  surface_->Cls();
  cmdTwilights_Click();
  const PlannerInputs in = ComputeBodiesNow();
  const PlannerState &s = data_.State;
  surface_->PrintPage(DisplayData(in, LatLong(in), s));
  Warning();
  data_.BodyPassFlag = false;
  resultData->shown();
}

void Form2::Warning() {
  // The indicator reads the twilight times: only those of the date, position and zone shown.
  if (!resultTwilightTimes->standing()) return;
  const PlannerInputs in = Inputs();
  const PlannerState &s = data_.State;
  const WarningResult w =
      planner::Warning(in.Time, s.DRL, s.Alt.DRLo, s.Inst.ZD, data_.Twilight,
                       [&] { return SunCentreAltitude(s, ZoneDateOf(in), in.Time); });
  if (!w.Run) return;
  if (w.Show) txtWarning->setVisible(true);
  switch (w.State) {
    case Daylight::Night: SetIndicatorColours(txtWarning, Qt::white, Qt::black); break;
    case Daylight::Day: SetIndicatorColours(txtWarning, Qt::black, QColor(255, 255, 0)); break;
    case Daylight::Twilight: SetIndicatorColours(txtWarning, Qt::white, QColor(0, 0, 255)); break;
    case Daylight::Unchanged: return;
  }
  txtWarning->setText(QString::fromLatin1(w.Text()));
}

// ---- The sky and horizon views ---------------------------------------------------------------

Facing Form2::SelectedFacing() const {
  return optN->isChecked()   ? Facing::North
         : optE->isChecked() ? Facing::East
         : optW->isChecked() ? Facing::West
                             : Facing::South;
}

Projection Form2::SelectedProjection() const {
  return optStarFinder->isChecked() ? Projection::StarFinder : Projection::Overhead;
}

void Form2::CmdView_Click() { ViewCommand(); }

bool Form2::ViewCommand() {
  if (!BeginBodyCommand(kNoTimeMessage, false)) return false;
  resultTwilights->begin();
  resultChart->begin();
  Form2Data &d = data_;
  Shape1->setVisible(false);
  d.ViewShown = true;
  cmdTwilights_Click();
  ComputeBodiesNow();
  DrawChart();
  d.BodyPassFlag = false;
  resultChart->shown();
  return true;
}

void Form2::DrawChart() {
  if (optHorizon->isChecked())
    DisplayHorizonView();
  else
    DisplayView();
}

// The twilight step, then the chart again from the last body computation, while that chart
// stands: bodies of other inputs are not drawn again.
bool Form2::RedrawView() {
  surface_->ScaleDefault();
  data_.ClearTimeOnTwilights = false;
  if (!TwilightStep()) return false;
  if (!resultChart->standing()) {
    ShowViewControls(false);
    return false;
  }
  DrawChart();
  return true;
}

// A chart cleared away and not drawn again leaves no body for the read-out to name.
void Form2::ReleaseRegions() {
  data_.FirstListTips = TipList(1);
  data_.SecondListTips = TipList(1);
  data_.ThirdListTips = TipList(1);
}

bool Form2::Orientation(Facing f) {
  surface_->ScaleDefault();
  QLabel *letters[4] = {lblN, lblS, lblE, lblW};
  std::array<LetterPlace, 4> places;
  if (optHorizon->isChecked()) {
    const HorizonOrientation h = HorizonFacing(f);
    data_.HorizonShift = h.Shift;
    data_.HorizonLeftAzimuth = h.LeftAzimuth;
    places = HorizonLetters(f);
  } else {
    const double rotation = CircleRotation(SelectedProjection(), f);
    data_.CircleRotationX = rotation;
    data_.CircleRotationY = rotation;
    places = CircleLetters(SelectedProjection(), f);
  }
  surface_->Cls();
  for (int k = 0; k < 4; ++k) {
    const LetterPlace &p = places[static_cast<std::size_t>(k)];
    if (!p.Placed) continue;
    letters[k]->move(tw(p.Left), tw(p.Top));
    letters[k]->setVisible(true);
  }
  if (RedrawView()) return true;
  ReleaseRegions();
  return false;
}

void Form2::optN_Click() { Orientation(Facing::North); }
void Form2::optS_Click() { Orientation(Facing::South); }
void Form2::optE_Click() { Orientation(Facing::East); }
void Form2::optW_Click() { Orientation(Facing::West); }

void Form2::optOverhead_Click() {
  surface_->ScaleDefault();
  surface_->Cls();
  FrameDirection->setVisible(true);
  if (Orientation(SelectedFacing())) RedrawView();
}

void Form2::optStarFinder_Click() { optOverhead_Click(); }

void Form2::optHorizon_Click() {
  surface_->ScaleDefault();
  surface_->Cls();
  FrameDirection->setVisible(true);
  if (Orientation(SelectedFacing())) CmdView_Click();
}

void Form2::chkLimit_Click() { RedrawView(); }
void Form2::chkNames_Click() { RedrawView(); }
void Form2::chkFirst_Click() { RedrawView(); }
void Form2::chkSecond_Click() { RedrawView(); }
void Form2::chkThird_Click() { RedrawView(); }

ChartOptions Form2::ChartOptionsOf() const {
  ChartOptions o;
  o.projection = SelectedProjection();
  o.facing = SelectedFacing();
  o.RotationX = data_.CircleRotationX;
  o.RotationY = data_.CircleRotationY;
  o.HorizonShift = data_.HorizonShift;
  o.First = chkFirst->isChecked();
  o.Second = chkSecond->isChecked();
  o.Third = chkThird->isChecked();
  o.Names = chkNames->isChecked();
  o.Limit = chkLimit->isChecked();
  o.Helpers = chkHelper->isChecked();
  o.Range = ReadAzimuthRange(S(txtLowAz->text()), S(txtHighAz->text()));
  o.Aid = optTwo->isChecked()          ? BestAid::Two
          : optThreeBoat->isChecked()  ? BestAid::ThreeBoat
          : optThreeBeach->isChecked() ? BestAid::ThreeBeach
                                       : BestAid::Off;
  o.TwoBodyAngle = data_.TwoBodyAngle;
  o.ThreeBodyAngle = data_.ThreeBodyAngle;
  return o;
}

void Form2::DisplayView() {
  Warning();
  ShowViewControls(true);
  if (!optOff->isChecked()) {
    cmdCCW->setEnabled(true);
    cmdCW->setEnabled(true);
  }
  ChartOptions o = ChartOptionsOf();
  o.Layout = ChartNameLayout();
  SkyChart chart = planner::DisplayView(data_.State, o);
  ReplayChart(chart);
}

void Form2::DisplayHorizonView() {
  StopRotation();
  Warning();
  ShowViewControls(true);
  FrameBest->setVisible(false);
  const std::array<LetterPlace, 4> letters = HorizonLetters(SelectedFacing());
  QLabel *labels[4] = {lblN, lblS, lblE, lblW};
  for (int k = 0; k < 4; ++k) labels[k]->setVisible(letters[static_cast<std::size_t>(k)].Visible);
  ChartOptions o = ChartOptionsOf();
  o.Layout = ChartNameLayout();
  SkyChart chart = planner::DisplayHorizonView(data_.State, o);
  ReplayChart(chart);
}

// The names print in the surface's font of the moment (the twilight table's Arial), measured
// here in the chart's units; the controls shown over the chart are the places they keep off.
NameLayout Form2::ChartNameLayout() {
  platform::Surface &s = *surface_;
  s.Scale(kChartLeft, kChartTop, kChartRight, kChartBottom);
  const QPointF origin = s.ToScale(QPointF(0, 0));
  const QPointF unit = s.ToScale(QPointF(1, 1)) - origin;  // units per pixel (y negative)
  auto rectOf = [&s](const QRect &px) {
    const QPointF a = s.ToScale(QPointF(px.left(), px.top()));
    const QPointF b = s.ToScale(QPointF(px.left() + px.width(), px.top() + px.height()));
    return ChartRect{a.x(), b.y(), b.x(), a.y()};
  };
  NameLayout l;
  const QFont font = s.CurrentFont();
  const double perPixel = unit.x();
  l.Width = [font, perPixel](const std::string &name) {
    return QFontMetricsF(font).horizontalAdvance(Q(name)) * perPixel;
  };
  l.Height = s.LineHeightPixels() * std::fabs(unit.y());
  l.Area = rectOf(s.rect());
  for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (w != surface_ && w->isVisibleTo(this)) l.Controls.push_back(rectOf(w->geometry()));
  s.ScaleDefault();
  return l;
}

void Form2::ReplayChart(const SkyChart &chart) {
  data_.FirstListTips = chart.FirstListTips;
  data_.SecondListTips = chart.SecondListTips;
  data_.ThirdListTips = chart.ThirdListTips;
  platform::Surface &s = *surface_;
  s.Scale(kChartLeft, kChartTop, kChartRight, kChartBottom);
  const QColor fore = platform::ColorFromNumber(kChartForeColour);
  for (const ChartItem &it : chart.items) {
    s.SetDrawStyle(StyleOf(it.style));
    const QColor colour = platform::ColorFromNumber(it.colour);
    switch (it.kind) {
      case ChartItem::Kind::Line: s.Line(it.x1, it.y1, it.x2, it.y2, colour); break;
      case ChartItem::Kind::Box:
        s.SetFillStyle(platform::FillStyle::Transparent);
        s.Box(it.x1, it.y1, it.x2, it.y2, colour);
        break;
      case ChartItem::Kind::Circle:
        s.SetFillStyle(it.filled ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
        s.SetFillColor(platform::ColorFromNumber(it.fillColour));
        s.Circle(it.x1, it.y1, it.radius, colour);
        break;
      case ChartItem::Kind::Text:
        s.SetCurrent(it.x1, it.y1);
        s.SetForeColor(fore);
        s.Print({Q(it.text)});
        break;
    }
  }
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.SetDrawStyle(platform::DrawStyle::Solid);
  s.ScaleDefault();
}

// ---- The helpers and the best-bodies aid ------------------------------------------------------

void Form2::chkHelper_Click() {
  surface_->ScaleDefault();
  Form2Data &d = data_;
  QCheckBox *classes[3] = {chkFirst, chkSecond, chkThird};
  bool *saved[3] = {&d.SavedShowFirst, &d.SavedShowSecond, &d.SavedShowThird};
  if (chkHelper->isChecked()) {
    for (int k = 0; k < 3; ++k) *saved[k] = classes[k]->isChecked();
    for (QCheckBox *c : classes) {
      c->setChecked(true);
      c->setEnabled(false);
    }
  } else {
    for (int k = 0; k < 3; ++k) {
      classes[k]->setEnabled(true);
      classes[k]->setChecked(*saved[k]);
    }
  }
  RedrawView();
}

void Form2::optOff_Click() {
  StopRotation();
  surface_->ScaleDefault();
  CmdView_Click();
  cmdCW->setEnabled(false);
  cmdCCW->setEnabled(false);
}

void Form2::optTwo_Click() {
  surface_->ScaleDefault();
  // A view refused (no desired time, no such date) draws no lines to turn.
  if (!ViewCommand()) return;
  cmdCW->setEnabled(true);
  cmdCCW->setEnabled(true);
}

void Form2::optThreeBoat_Click() { optTwo_Click(); }
void Form2::optThreeBeach_Click() { optTwo_Click(); }

void Form2::cmdCW_MouseDown(int button) { BestBodies(-1, button); }
void Form2::cmdCCW_MouseDown(int button) { BestBodies(+1, button); }
void Form2::cmdCW_MouseUp() { StopRotation(); }
void Form2::cmdCCW_MouseUp() { StopRotation(); }

void Form2::BestBodies(double sign, int button) {
  Form2Data &d = data_;
  if (button & platform::kLeftButton) {
    d.RotationPause = 92;
    d.RotationStep = static_cast<float>(sign * numtext::kPi / 180.0);
  }
  if (button & platform::kRightButton) {
    d.RotationPause = 9;
    d.RotationStep = static_cast<float>(sign * numtext::kPi / 180.0);
  }
  // Before any left or right press there is no step to repeat.
  if (d.RotationStep == 0) return;
  if (!resultChart->standing()) return;
  if (!optTwo->isChecked() && !optThreeBoat->isChecked() && !optThreeBeach->isChecked()) return;
  // A date that does not exist starts nothing (its message once, not at every step).
  d.DateInvalidFlag = false;
  if (!CheckDate()) {
    d.DateInvalidFlag = false;
    return;
  }
  rotatingTwoBody_ = optTwo->isChecked();
  surface_->ScaleDefault();
  d.RotateActive = true;
  DisplayTwilights(LatLong(Inputs()));
  BestBodiesStep();
}

void Form2::BestBodiesStep() {
  Form2Data &d = data_;
  if (!d.RotateActive) return;
  surface_->ScaleDefault();
  surface_->Cls();
  d.ClearTimeOnTwilights = false;
  // A step that cannot draw (the date no longer exists) ends the rotation unturned.
  if (!TwilightStep() || !resultChart->standing()) {
    StopRotation();
    ReleaseRegions();
    return;
  }
  float &angle = rotatingTwoBody_ ? d.TwoBodyAngle : d.ThreeBodyAngle;
  angle += d.RotationStep;
  DisplayView();
  if (d.RotateActive) RotationTimer->start(d.RotationPause);
}

void Form2::StopRotation() {
  data_.RotateActive = false;
  if (RotationTimer) RotationTimer->stop();
}

void Form2::hideEvent(QHideEvent *event) {
  StopRotation();
  platform::Form::hideEvent(event);
}

void Form2::Form_Unload() { StopRotation(); }

// ---- The pointer read-out ---------------------------------------------------------------------

void Form2::Timer1_Timer() { ReadOutAt(mapFromGlobal(QCursor::pos())); }

void Form2::ReadOutAt(QPoint pointer) {
  ReadOutView v;
  v.Horizon = optHorizon->isChecked();
  v.projection = SelectedProjection();
  v.facing = SelectedFacing();
  v.ViewShown = data_.ViewShown;
  v.HorizonLeftAzimuth = data_.HorizonLeftAzimuth;
  const ReadOut r = PointerReadOut(pointer.x(), pointer.y(), v, data_.FirstListTips,
                                   data_.SecondListTips, data_.ThirdListTips);
  if (r.Cross)
    setCursor(Qt::CrossCursor);
  else
    unsetCursor();
  lblAlt->setText(Q(r.Alt));
  lblAz->setText(Q(r.Az));
  lblBodyName->setText(Q(r.Name));
}

void Form2::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace planner
