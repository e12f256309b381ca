// Form2, the sight planner: the twilight step and its table with the Moon line, the visible-body
// lists with the Sun-Moon fix box, the star finder data, the day/twilight/night indicator, and
// the page taken off when its inputs change with the view's controls, regions and rotation it
// takes along. The view and aid files build on these; this file calls neither of them.
#include "planner/sight_planner_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <cmath>
#include <initializer_list>

#include "almanac/time_scales.h"
#include "planner/core/compute_bodies.h"
#include "planner/core/helper_catalogue.h"
#include "planner/core/moon_rise_set.h"
#include "planner/core/star_finder_data.h"
#include "planner/core/sun_moon_fix.h"
#include "platform/input/colours.h"
#include "platform/page/fonts.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/result.h"

namespace planner {

namespace {

using platform::Q;

using platform::BusyPointer;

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

// ---- The desired time, and the page taken off -------------------------------------------------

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

// ---- What a page taken off takes with it ----------------------------------------------------
// The view's controls, the chart's read-out regions and the best-bodies rotation: the list and
// view commands and the aids above them all come down to these.

void Form2::ShowViewControls(bool on) {
  platform::ShowAll(
      {FrameView, FrameDirection, FrameBest,   chkFirst, chkSecond, chkThird,    chkNames,
       chkLimit,  chkHelper,      lblAzimuth,  lblAz,    Label5,    lblAltitude, lblAlt,
       Label7,    lblBody,        lblBodyName, lblN,     lblS,      lblE,        lblW},
      on);
}

// A chart cleared away and not drawn again leaves no body for the read-out to name.
void Form2::ReleaseRegions() {
  data_.FirstListTips = TipList(1);
  data_.SecondListTips = TipList(1);
  data_.ThirdListTips = TipList(1);
}

void Form2::StopRotation() {
  data_.RotateActive = false;
  if (RotationTimer) RotationTimer->stop();
}

// ---- Printing on the window -------------------------------------------------------------------

void Form2::PrintMoonData(const MoonDataResult &moon) {
  platform::Surface &s = *surface_;
  for (const MoonText &t : moon.Texts) {
    if (t.NextLine)
      s.SetCurrentX(planner::kLeftMarginTwips);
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
  platform::ShowAll({lblEnterTime, txtTime, FrameDisplay, CmdVisible, cmdData, lblMinimumAltitude,
                     txtMinimumAltitude, lblAltDeg},
                    true);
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
  almanac::GreenwichPlanner(s.Inst, zone, 0);
  if (std::fabs(pos.DRL) <= 89.0) d.Twilight = Twilights(s, zone);
  DisplayTwilights(pos);
  if (d.ClearTimeOnTwilights) txtTime->clear();
  d.ClearTimeOnTwilights = true;
  moonPage_ = MoonData(s, in, chkMoon->isChecked());
  PrintMoonData(moonPage_);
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
    platform::FocusNamed(txtTime);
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
  // The bodies above the horizon only, however many Moon events the day had.
  ComputeBodies(s, ZoneDateOf(in), in.Time, HelperCatalogue(), kListRun);
  return in;
}

void Form2::CmdVisible_Click() {
  const BusyPointer busy;
  if (!BeginBodyCommand(kNoTimeMessage, true)) return;
  resultTwilights->begin();
  resultLists->begin();
  surface_->Cls();
  platform::ShowAll({chkFirst, chkSecond, chkThird, chkNames, chkLimit}, false);
  cmdTwilights_Click();
  Form2Data &d = data_;
  PlannerState &s = d.State;
  const PlannerInputs in = ComputeBodiesNow();
  // The scan reads the sunrise and sunset of the twilight step: none were computed above 89
  // degrees, and the times of an earlier run are not those of this date and position.
  const bool fix = resultTwilightTimes->standing();
  if (fix) d.SunMoon = SunMoonFix(s, in, d.Twilight, kListRun);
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

}  // namespace planner
