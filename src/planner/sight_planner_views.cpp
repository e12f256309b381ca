// Form2, the sight planner: the sky views (overhead and "star finder") and the horizon view,
// their options and orientation, the chart drawn from the last body computation, and the
// pointer read-out over them.
#include "planner/sight_planner_window.h"

#include <QCheckBox>
#include <QCursor>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <initializer_list>

#include "platform/input/colours.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/result.h"

namespace planner {

using platform::tw;

namespace {

using platform::Q;
using platform::S;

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

// Keeps the focus where the student left it while the chart is drawn again: the twilight step
// hides the view's controls for a moment, and hiding the control that has the focus passes the
// focus on to the next one in the tab order (the DST box, far from the chart).
class KeptFocus {
 public:
  explicit KeptFocus(QWidget *window) : focus_(window->focusWidget()) {}
  ~KeptFocus() {
    if (focus_ && focus_->isVisible() && focus_->isEnabled() &&
        focus_->window()->focusWidget() != focus_)
      focus_->setFocus();
  }
  KeptFocus(const KeptFocus &) = delete;
  KeptFocus &operator=(const KeptFocus &) = delete;

 private:
  QPointer<QWidget> focus_;
};

}  // namespace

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
  // The view hides and shows its controls again: the control that ran it (the command, or the
  // Horizon option) keeps the focus rather than passing it down the chain.
  const KeptFocus kept(this);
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
  const KeptFocus kept(this);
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
        if (it.arc)
          s.Circle(it.x1, it.y1, it.radius, colour, it.start, it.end);
        else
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

}  // namespace planner
