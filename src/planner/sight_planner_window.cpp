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

#include <cmath>
#include <initializer_list>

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

// Heights of the controls, twips.
using platform::kBoxHeight, platform::kOptionHeight;

const char *const kNoTimeMessage = "You must enter a desired ZT for body visibility.";
const char *const kNoTimeDataMessage =
    "You must enter a desired ZT for body visibility or Star Finder Data.";

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

// The field of a box as the planner's rules state it: the family's keys, with the box's
// maximum length, range test and validation.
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

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form2::Form2(Form2Data &data) : data_(data) {
  platform::DesignWindow(*this, QStringLiteral("Sight Planner"), 10455, 8520,
                         platform::Placement::Centred, 5);

  buildControls();
  buildViewControls();
  // Before the handlers: an option that prints the table again finds the old one taken off.
  watchResults();
  connectHandlers();
}

void Form2::buildControls() {
  using namespace platform;
  surface_ = new Surface(this);
  surface_->setObjectName(QStringLiteral("surface"));

  auto zone = [this] {
    return optZDManual->isChecked() ? ZoneOption::Manual
           : optZDUT->isChecked()   ? ZoneOption::UT
                                    : ZoneOption::Auto;
  };
  auto box = [&zone](QWidget *parent, const char *name, FieldConfig family, PlannerBox which,
                     int left, int top, int width) {
    return Box(parent, name, PlannerField(std::move(family), which, zone), left, top, width,
               kBoxHeight, ToolTip(which));
  };
  const QString degree = QString(QChar(0x00B0));

  // The lines of the top band and under the Moon line.
  Line1 = platform::Line(this, "Line1", 3600, 0, 3600, 1100);
  Line2 = platform::Line(this, "Line2", 6840, 0, 6840, 1100);
  Line3 = platform::Line(this, "Line3", 0, 1100, 10455, 1100);
  Line4 = platform::Line(this, "Line4", 0, 2350, 10455, 2350);
  Line5 = platform::Line(this, "Line5", 0, 2600, 10455, 2600);

  // Date and position.
  lblDate = Label(this, "lblDate", "Date", 60, 90);
  lblDay = Label(this, "lblDay", "Day", 480, 90);
  cboDay = List(this, "cboDay", platform::DayListItems(), 780, 60, 615);
  lblMonth = Label(this, "lblMonth", "Mo.", 1440, 90);
  cboMonth = List(this, "cboMonth", platform::MonthListItems(), 1740, 60, 735);
  for (int m = 0; m < 12; ++m) cboMonth->setItemData(m, m + 1);
  lblYear = Label(this, "lblYear", "Yr.", 2520, 90);
  txtYear = box(this, "txtYear", YearField(1901, 2099), PlannerBox::Year, 2820, 60, 600);

  lblDRL = Label(this, "lblDRL", "DR L", 60, 450);
  txtLDeg = box(this, "txtLDeg", DegreesField(2, 90), PlannerBox::LDeg, 780, 420, 360);
  lblLDeg = Label(this, "lblLDeg", degree, 1150, 420);
  txtLMin = box(this, "txtLMin", MinutesField(4, 59.9), PlannerBox::LMin, 1260, 420, 540);
  lblLMin = Label(this, "lblLMin", "'", 1810, 420);
  cboL = List(this, "cboL", {"N ", "S "}, 1920, 420, 615);

  lblDRLo = Label(this, "lblDRLo", "DR Lo", 60, 810);
  txtLoDeg = box(this, "txtLoDeg", DegreesField(3, 180), PlannerBox::LoDeg, 660, 780, 480);
  lblLoDeg = Label(this, "lblLoDeg", degree, 1150, 780);
  txtLoMin = box(this, "txtLoMin", MinutesField(4, 59.9), PlannerBox::LoMin, 1260, 780, 540);
  lblLoMin = Label(this, "lblLoMin", "'", 1810, 780);
  cboLo = List(this, "cboLo", {"W ", "E "}, 1920, 780, 615);

  // Zone description of the timepiece.
  Label1 = Label(this, "Label1", "Select ZD of timepiece:", 3720, 90);
  WEZDAutoManual = Label(this, "WEZDAutoManual", "ZD", 3720, 450);
  WEZDAutoManual->setToolTip("Zone Description ");
  FrameZD = new QFrame(this);
  FrameZD->setObjectName("FrameZD");
  FrameZD->setGeometry(tw(4080), tw(420), tw(2700), tw(285));
  optZDAuto = Option(FrameZD, "optZDAuto", "Auto", 0, 20, 720);
  optZDAuto->setToolTip("ZD based on longitude alone");
  optZDManual = Option(FrameZD, "optZDManual", "Manual", 720, 20, 930);
  optZDManual->setToolTip("ZD can be set for civil standard time zone");
  optZDUT = Option(FrameZD, "optZDUT", "UT (GMT)", 1650, 20, 1040);
  grpZD = Group(this, {optZDAuto, optZDManual, optZDUT});

  lblWEZD = Label(this, "lblWEZD", "ZD", 3720, 810);
  lblWEZD->setToolTip("Zone Description");
  txtZDh = box(this, "txtZDh", ZoneHoursField([this] { return optZDManual->isChecked(); }, -14, 12),
               PlannerBox::ZDh, 4080, 780, 420);
  lblZDh = Label(this, "lblZDh", "h", 4510, 810);
  cboZDm = List(this, "cboZDm", {"00", "30", "45"}, 4680, 780, 600);
  lblZDm = Label(this, "lblZDm", "m", 5290, 810);
  chkDST = Check(this, "chkDST", QString(), 5640, 810, 240);
  chkDST->setToolTip("Check if Dayslight Saving is in effect");
  lblZDDST = Label(this, "lblZDDST", "DST", 5890, 810);

  // The twilight command and its options.
  FrameZn = new QGroupBox(QStringLiteral("Show Zn of - when on visible horizon"), this);
  FrameZn->setObjectName("FrameZn");
  FrameZn->setGeometry(tw(6930), tw(0), tw(3080), tw(560));
  optLimb = Option(FrameZn, "optLimb", "Upper Limb", 120, 250, 1300);
  optCenter = Option(FrameZn, "optCenter", "Center", 1560, 250, 1000);
  grpZn = Group(this, {optLimb, optCenter});

  cmdPrint = platform::PrintButton(this, 10110, 0);

  // The captions wrap onto two lines where the top band leaves them no room for one.
  cmdTwilights =
      Button(this, "cmdTwilights", " Get &Twilight Times/\n  Moon Data", 6930, 620, 1740, 450);
  chkMoon = Check(this, "chkMoon", "Approximate Moon\nrise and set data", 8760, 650, 1600, 420);

  // The desired time, its indicator and the minimum altitude.
  lblEnterTime =
      Label(this, "lblEnterTime", "Enter desired ZT for body visibility (hhmm)", 60, 2700);
  txtTime = box(this, "txtTime", ClockTimeField(4), PlannerBox::Time, 3300, 2670, 540);
  frmWarning = new QFrame(this);
  frmWarning->setObjectName("frmWarning");
  frmWarning->setGeometry(tw(3960), tw(2640), tw(1200), tw(300));
  frmWarning->setEnabled(false);
  txtWarning = new QLineEdit(frmWarning);
  txtWarning->setObjectName("txtWarning");
  txtWarning->setGeometry(0, 0, tw(1200), tw(300));
  txtWarning->setFont(WindowFont(QString::fromLatin1(kTahoma), 12));
  txtWarning->setAlignment(Qt::AlignCenter);
  txtWarning->setReadOnly(true);
  lblMinimumAltitude =
      Label(this, "lblMinimumAltitude", "Enter minimum altitude for Sun-Moon Fix", 5400, 2700);
  txtMinimumAltitude = box(this, "txtMinimumAltitude", DegreesField(2, 90),
                           PlannerBox::MinimumAltitude, 8400, 2670, 360);
  lblAltDeg = Label(this, "lblAltDeg", degree, 8770, 2670);

  // The display frame: the azimuth range and the three display commands.
  FrameDisplay = new CaptionFrame(QStringLiteral("Select desired display:"), this);
  FrameDisplay->setObjectName("FrameDisplay");

  // It ends above the top compass letter of the circle charts.
  FrameDisplay->setGeometry(0, tw(2955), tw(10455), tw(445));
  lblAz1 = Label(FrameDisplay, "lblAz1", "List/view visible bodies with azimuths from", 60, 195);
  lblAz1->setToolTip("\"Clockwise\"");
  txtLowAz = box(FrameDisplay, "txtLowAz", DegreesField(3, 360), PlannerBox::LowAz, 3180, 150, 420);
  lblLowAzDeg = Label(FrameDisplay, "lblLowAzDeg", degree, 3610, 150);
  lblTo = Label(FrameDisplay, "lblTo", "to", 3720, 195);
  txtHighAz =
      box(FrameDisplay, "txtHighAz", DegreesField(3, 360), PlannerBox::HighAz, 3930, 150, 420);
  lblHighAzDeg = Label(FrameDisplay, "lblHighAzDeg", degree, 4360, 150);
  CmdVisible =
      Button(FrameDisplay, "CmdVisible", "&List Visible Bodies/Sun-Moon Fix", 4500, 140, 2520, 300);
  CmdView = Button(FrameDisplay, "CmdView", "&View Visible Bodies", 7080, 140, 1560, 300);
  cmdData = Button(FrameDisplay, "cmdData", "Star Finder &Data", 8700, 140, 1500, 300);

  // The Sun-Moon fix box.
  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setLineWidth(1);
  Shape1->setGeometry(tw(7245), tw(7680), tw(3000), tw(700));
  Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Design states.
  optZDAuto->setChecked(true);
  optLimb->setChecked(true);
  txtZDh->setEnabled(false);
  txtZDh->setBackColor(LockedBackColor());
  {
    // The zone written under Auto stays readable while the box is locked.
    QPalette p = txtZDh->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, SystemColor(8));
    txtZDh->setPalette(p);
  }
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
}

// The controls of the sky and horizon views, built hidden.
void Form2::buildViewControls() {
  using namespace platform;
  auto frame = [this](const char *name, const QString &caption, int left, int top, int width,
                      int height) {
    auto *f = new QGroupBox(caption, this);
    f->setObjectName(name);
    f->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return f;
  };
  const QString degree = QString(QChar(0x00B0));

  // Left of the circle and above the horizon strip: the view and its direction, then the
  // best-bodies aid (circle views only).
  FrameView = frame("FrameView", "View", 60, 3540, 1380, 1140);
  optOverhead = Option(FrameView, "optOverhead", "Overhead", 90, 240, 1260);
  optStarFinder = Option(FrameView, "optStarFinder", "\"Star Finder\"", 90, 510, 1260);
  optHorizon = Option(FrameView, "optHorizon", "Horizon", 90, 780, 1260);
  grpView = Group(this, {optOverhead, optStarFinder, optHorizon});

  FrameDirection = frame("FrameDirection", "View toward", 1500, 3540, 1140, 1140);
  optN = Option(FrameDirection, "optN", "North", 90, 210, 1000);
  optS = Option(FrameDirection, "optS", "South", 90, 435, 1000);
  optE = Option(FrameDirection, "optE", "East", 90, 660, 1000);
  optW = Option(FrameDirection, "optW", "West", 90, 885, 1000);
  grpDirection = Group(this, {optN, optS, optE, optW});

  FrameBest = frame("FrameBest", "Best Bodies Aid", 60, 4740, 2520, 1620);
  optOff = Option(FrameBest, "optOff", "Off", 120, 240, 700);
  optTwo = Option(FrameBest, "optTwo", "Two-body fix", 120, 480, 1500);
  optThreeBoat = Option(FrameBest, "optThreeBoat", "Three-body fix (boat)", 120, 720, 2200);
  optThreeBoat->setToolTip("Most of horizon and sky available.");
  optThreeBeach = Option(FrameBest, "optThreeBeach", "Three-body fix (beach)", 120, 960, 2200);
  optThreeBeach->setToolTip("Limited horizon or sky available.");
  grpBest = Group(this, {optOff, optTwo, optThreeBoat, optThreeBeach});
  cmdCCW = new HoldButton(QStringLiteral("  Rotate CCW"), FrameBest);
  cmdCCW->setObjectName("cmdCCW");
  cmdCCW->setGeometry(tw(120), tw(1230), tw(1140), tw(300));
  cmdCW = new HoldButton(QStringLiteral("  Rotate CW"), FrameBest);
  cmdCW->setObjectName("cmdCW");
  cmdCW->setGeometry(tw(1320), tw(1230), tw(1140), tw(300));

  // Right of the circle and above the strip: the classes, names, limit and helpers.
  chkFirst = Check(this, "chkFirst", "Show 1st Mag. Stars and S.S. Objects", 7380, 3540, 2900,
                   kOptionHeight);
  chkSecond = Check(this, "chkSecond", "Show 2nd Mag. Stars", 7380, 3780, 2000, kOptionHeight);
  chkThird = Check(this, "chkThird", "Show 3rd Mag. Stars", 7380, 4020, 2000, kOptionHeight);
  chkNames = Check(this, "chkNames", "Show Names", 7380, 4260, 1400, kOptionHeight);
  chkHelper = Check(this, "chkHelper", "Show Helpers", 8880, 4260, 1400, kOptionHeight);
  chkLimit = Check(this, "chkLimit", "Limit azimuth range", 7380, 4500, 1800, kOptionHeight);

  // The read-out, right of both charts.
  lblAzimuth = Label(this, "lblAzimuth", "Azimuth", 8460, 5700);
  lblAz = Label(this, "lblAz", "", 9180, 5700);
  Label5 = Label(this, "Label5", degree, 9540, 5700);
  lblAltitude = Label(this, "lblAltitude", "Altitude", 8460, 5970);
  lblAlt = Label(this, "lblAlt", "", 9180, 5970);
  Label7 = Label(this, "Label7", degree, 9540, 5970);
  lblBody = Label(this, "lblBody", "Name", 8460, 6240);
  lblBodyName = Label(this, "lblBodyName", "", 9000, 6240);
  lblAz->resize(tw(340), lblAz->height());
  lblAz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblAlt->resize(tw(340), lblAlt->height());
  lblAlt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblBodyName->resize(tw(1440), lblBodyName->height());

  // The compass letters, at first where the overhead chart toward South puts them.
  const std::array<LetterPlace, 4> letters = CircleLetters(Projection::Overhead, Facing::South);
  lblN = Label(this, "lblN", "N", letters[0].Left, letters[0].Top);
  lblS = Label(this, "lblS", "S", letters[1].Left, letters[1].Top);
  lblE = Label(this, "lblE", "E", letters[2].Left, letters[2].Top);
  lblW = Label(this, "lblW", "W", letters[3].Left, letters[3].Top);
  // A letter stands at the top of its label, so that the bottom letter of the circle views,
  // near the window's lower edge, is not cut.
  for (QLabel *l : {lblN, lblS, lblE, lblW}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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

  // The tab order of the inputs.
  platform::TabOrder({cboDay,        cboMonth,     txtYear,     txtLDeg,
                      txtLMin,       cboL,         txtLoDeg,    txtLoMin,
                      cboLo,         optZDAuto,    optZDManual, txtZDh,
                      cboZDm,        cmdTwilights, txtTime,     txtMinimumAltitude,
                      cmdPrint,      txtLowAz,     txtHighAz,   CmdVisible,
                      CmdView,       cmdData,      optOverhead, optStarFinder,
                      optHorizon,    optN,         optS,        optE,
                      optW,          optOff,       optTwo,      optThreeBoat,
                      optThreeBeach, cmdCCW,       cmdCW,       chkFirst,
                      chkSecond,     chkThird,     chkNames,    chkLimit,
                      chkHelper,     optZDUT,      chkDST,      optLimb,
                      optCenter,     chkMoon});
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
  in.Zone = optZDManual->isChecked() ? ZoneOption::Manual
            : optZDUT->isChecked()   ? ZoneOption::UT
                                     : ZoneOption::Auto;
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
