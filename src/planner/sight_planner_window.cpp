// Form2, the sight planner: its controls' design states, the watched results and the handlers,
// the inputs as the boxes hold them, the date and zone options, a stored place and the window's
// printing. The layout table is in sight_planner_layout.cpp; the twilights and lists, the views
// and the best-bodies aid are in sight_planner_lists.cpp, sight_planner_views.cpp and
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
#include "platform/input/colours.h"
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
#include "platform/window/zone_panel.h"

namespace planner {

namespace {

using platform::Q;
using platform::S;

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

ZoneOption Form2::SelectedZone() const {
  return optZDManual->isChecked() ? ZoneOption::Manual
         : optZDUT->isChecked()   ? ZoneOption::UT
                                  : ZoneOption::Auto;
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
  // The lists are built with no selection; the zone minutes hold "00" in every new window, not
  // only the first one of a run (the data that outlives the window does not keep them).
  cboZDm->setCurrentIndex(0);
  cboZDm->setVisible(false);
  lblZDm->setVisible(false);
  txtMinimumAltitude->setText("15");
  txtLowAz->setText("0");
  txtHighAz->setText("360");
  platform::ShowAll({lblEnterTime, txtTime, txtWarning, lblMinimumAltitude, txtMinimumAltitude,
                     lblAltDeg, FrameDisplay, Shape1},
                    false);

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
  connectChartOptionHandlers();
  connectBestBodiesHandlers();
  connectReadOutTimer();
}

void Form2::connectChartOptionHandlers() {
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
}

void Form2::connectBestBodiesHandlers() {
  using platform::OnClick;
  const QString view = QStringLiteral("Sky view");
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
}

void Form2::connectReadOutTimer() {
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
  // Every opening draws toward South, as its options show, whatever the last one was turned to.
  data_.CircleRotationX = data_.CircleRotationY = 0;
  data_.HorizonShift = HorizonFacing(Facing::South).Shift;
  data_.HorizonLeftAzimuth = HorizonFacing(Facing::South).LeftAzimuth;
  if (data_.SetUpDone) return;
  // The set-up of the first opening in a run, after the load steps.
  data_.SetUpDone = true;
  cboL->setCurrentIndex(0);
  cboLo->setCurrentIndex(0);
  txtZDh->setBackColor(platform::SystemColor(15));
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
  platform::ShowAll({lblZDh, cboZDm, lblZDm, chkDST, lblZDDST}, true);
}

void Form2::optZDUT_Click() {
  txtZDh->setBackColor(platform::LockedBackColor());
  txtZDh->setEnabled(false);
  platform::ShowAll({lblZDh, cboZDm, lblZDm, chkDST, lblZDDST}, false);
  chkDST->setChecked(false);
  txtZDh->setText("0");
}

void Form2::AutoZDCalc() {
  platform::ZoneFromLongitude(txtZDh, txtLoDeg, txtLoMin, optZDAuto->isChecked(),
                              [this] { return AutoZoneText(Inputs(), data_.State.Inst); });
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
  platform::WritePlaceZone(place, optZDAuto, optZDUT, optZDManual, txtZDh, cboZDm);
}

void Form2::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace planner

#include "moc_sight_planner_window.cpp"
