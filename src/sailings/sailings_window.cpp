// The sailings window: its parts' rows joined, its tab chain (one list for every part), the
// controls that follow their captions and what the window does for all its parts. Each part's
// rows, rules and handlers stand in its own file: the sailing and the function
// (sailings_choice.cpp), the positions (sailings_route.cpp), the course and the run
// (sailings_run.cpp), the prior fix and the options (sailings_options.cpp) and the commands
// (sailings_commands.cpp).
#include "sailings/sailings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "numtext/print_page.h"
#include "platform/input/colours.h"
#include "platform/page/printing.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/links.h"
#include "sailings/core/sailings.h"
#include "sailings/route_points.h"
#include "sailings/sailings_rows.h"

namespace sailings {

using platform::InputBox;
using platform::Layout;
using platform::Q;
using platform::S;
using platform::ShowAll;
using platform::tw;

namespace {

// Moves a row of controls right, all together, so that it starts `gap` pixels after the right
// edge of its caption, where a caption wider than designed would cover it; never left.
void FollowCaption(const QWidget *caption, int gap, std::initializer_list<QWidget *> row) {
  const int dx = std::max(0, caption->geometry().right() + gap - (*row.begin())->x());
  for (QWidget *w : row) w->move(w->x() + dx, w->y());
}

// A position as its degree and minute boxes and its two lists give it.
TypedPosition ReadPosition(const InputBox *latDeg, const InputBox *latMin, const QComboBox *latSide,
                           const InputBox *lonDeg, const InputBox *lonMin,
                           const QComboBox *lonSide) {
  TypedPosition p;
  p.latDeg = S(latDeg->text()), p.latMin = S(latMin->text());
  p.latSide = platform::ListHemisphere(latSide);
  p.lonDeg = S(lonDeg->text()), p.lonMin = S(lonMin->text());
  p.lonSide = platform::ListHemisphere(lonSide);
  return p;
}

}  // namespace

// ---- The window -------------------------------------------------------------------------------

Form12::Form12(Form12Data &data) : FormWith(data) {
  platform::DesignWindow(*this, QStringLiteral("The Sailings"), 8250, 7335,
                         platform::Placement::Centred, 15);

  buildControls();
  // Each part's box rules, beside its rows.
  configureRouteBoxes();
  configureRunBoxes();
  configureOptionBoxes();

  // Every box, list and tick of the route; the sailing and function options clear the results
  // themselves (and a sailing works them anew).
  resultSailing = new platform::Result(this, QStringLiteral("resultSailing"), [this] {
    ClearPage();
    data_.LastRoute.reset();
  });
  resultTraverse =
      new platform::Result(this, QStringLiteral("resultTraverse"), [this] { ClearPage(); });
  for (platform::Result *r : {resultSailing, resultTraverse})
    r->watchAll(this, {Frame1, frameCalculate, frameCalculateGC});
  resultSailing->handOn(cmdRhumbPoints, [this] {
    // An open point window works on the route already: its button stays off.
    return data_.LastRoute && data_.LastRoute->in.Rhumb() &&
           !platform::Links<RhumbPointsWindow>().empty() &&
           std::ranges::none_of(platform::Linked<RhumbPointsOpen>(),
                                [](const RhumbPointsOpen *p) { return p->Shown(); });
  });
  resultSailing->handOn(cmdPoints, [this] {
    return data_.LastRoute && !data_.LastRoute->in.Rhumb() &&
           !platform::Links<GCPointsWindow>().empty() && gcListable_;
  });
  // The point windows answer only on the route printed here: when it goes, so do their answers.
  connect(resultSailing, &platform::Result::dropped, this, [this] { RouteDropped(); });

  connectHandlers();
  // The order of the last changes of the boxes a function may hide, for the texts a change of
  // sailing keeps aside.
  for (InputBox *b : FunctionBoxes())
    connect(b, &QLineEdit::textChanged, this, [this, b] { changed_[b] = ++changes_; });
}

// ---- The tab chain ----------------------------------------------------------------------------

// Every control that takes a stop, in order; in each state a control hidden or closed is passed
// over, and an option set is one stop, on its chosen option.
std::vector<QWidget *> Form12::TabChain(RunTimeStop runTime) const {
  std::vector<QWidget *> chain = {
      // The start.
      txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1,
      // The course and the run: the distance, the speed and the run time together.
      txtCourse, txtDist, txtSpeed, txtTimeh, txtTimem,
      // The second position: the destination, or under Set and Drift the fix.
      txtL2Deg, txtL2Min, cboL2, txtLo2Deg, txtLo2Min, cboLo2,
      // Composite sailing: its tick, its method and the latitude limit.
      chkComposite, optMethod1, optMethod2, txtL3Deg, txtL3Min, cboL3,
      // The prior fix of Set and Drift: its tick and its position.
      chkDriftAngle, txtFix1LD, txtFix1LM, cboFix1L, txtFix1LoD, txtFix1LoM, cboFix1Lo,
      // The chosen mid-latitude.
      chkML, txtMLDeg, cboMLmin, cboML,
      // The commands.
      cmdCalculate, cmdTraverse, cmdClearAll, cmdPoints, cmdRhumbPoints, cmdClearSwap,
      // The sailing, the function (the rhumb line's or the great circle's) and Print.
      optMidLat, optMercatorE, optMercatorS, optAccurateRhumb, optGreatCircle, optCD, optL2Lo2,
      optSD, optICD, optL2Lo2GC, cmdPrint,
      // Last, the other ways of giving the run: the log readings and the clock times.
      txtLog1, txtLog2, txtTime1, txtTime2};
  // Under Set and Drift the run time is the time from the DR to the fix: the run time after Lo2.
  if (runTime == RunTimeStop::AfterLo2) {
    const auto hours = std::ranges::find(chain, txtTimeh);
    const auto lo2 = std::ranges::find(chain, cboLo2);
    std::rotate(hours, hours + 2, lo2 + 1);  // the hours and the minutes, together
  }
  return chain;
}

void Form12::ChainTabStops(RunTimeStop runTime) { platform::TabOrder(TabChain(runTime)); }

// ---- The controls -----------------------------------------------------------------------------

const platform::Layout &Form12::layout() {
  static const Layout table = platform::Joined(
      {SailingRows(), RouteRows(), CourseAndRunRows(), PriorFixAndOptionRows(), CommandRows()});
  return table;
}

void Form12::buildControls() {
  using namespace platform;
  surface_ = WindowSurface(this);
  BuildLayout(*this, layout());
  ChainTabStops(RunTimeStop::WithTheRun);

  spreadSailings();
  grpSailing =
      Group(this, {optMidLat, optMercatorE, optMercatorS, optAccurateRhumb, optGreatCircle});
  grpRhumbFunction = Group(this, {optCD, optL2Lo2, optSD});
  grpGCFunction = Group(this, {optICD, optL2Lo2GC});
  grpMethod = Group(this, {optMethod1, optMethod2});

  // The DR and fix captions cover the position captions in Set and Drift.
  for (QLabel *l : {lblDRL, lblDRLo, lblFixL, lblFixLo}) SetBackColor(l, SystemColor(15));
  for (QLabel *l : {lblor, lblor2}) l->setAlignment(Qt::AlignCenter);
  followCaptions();

  // Design state.
  optMidLat->setChecked(true);
  optCD->setChecked(true);
  optICD->setChecked(true);
  cmdRhumbPoints->setEnabled(false);
  cmdPoints->setVisible(false);
  cmdPoints->setEnabled(false);
  cmdTraverse->setVisible(false);
  lblInitial->setVisible(false);
  chkDriftAngle->setVisible(false);
  ShowAll({Label14, Label13, Label12, Label11, Label10, Label9, txtFix1LD, txtFix1LM, txtFix1LoD,
           txtFix1LoM, cboFix1L, cboFix1Lo},
          false);
}

void Form12::spreadSailings() {
  // Each option as wide as its caption, the columns spread over the frame.
  const int mercator = std::max(optMercatorE->sizeHint().width(), optMercatorS->sizeHint().width());
  const int widths[] = {optMidLat->sizeHint().width(), mercator,
                        optAccurateRhumb->sizeHint().width(), optGreatCircle->sizeHint().width()};
  const int total = widths[0] + widths[1] + widths[2] + widths[3];
  // Where the captions are wider than the design's, the frame reaches toward the Print button,
  // then to the left as far as the frame below it.
  const int needed = total + 3 * 6 + tw(180);
  if (needed > Frame1->width()) {
    const int right = std::min(Frame1->x() + needed, cmdPrint->x() - 2);
    const int left = std::max(frameCalculate->x(), right - needed);
    Frame1->setGeometry(left, Frame1->y(), right - left, Frame1->height());
  }
  const int gap = std::max(2, (Frame1->width() - tw(180) - total) / 3);
  int x = tw(90);
  QRadioButton *const columns[][2] = {{optMidLat, nullptr},
                                      {optMercatorE, optMercatorS},
                                      {optAccurateRhumb, nullptr},
                                      {optGreatCircle, nullptr}};
  for (int k = 0; k < 4; ++k) {
    for (QRadioButton *o : columns[k])
      if (o) o->setGeometry(x, o->y(), widths[k], o->height());
    x += widths[k] + gap;
  }
}

void Form12::followCaptions() {
  // The method frame follows the composite check box's caption, the limit's boxes their caption.
  const int width = std::max(optMethod1->sizeHint().width(), optMethod2->sizeHint().width());
  for (QRadioButton *o : {optMethod1, optMethod2}) o->resize(width, o->height());
  Frame3->setGeometry(std::max(Frame3->x(), chkComposite->geometry().right() + 6), Frame3->y(),
                      std::max(Frame3->width(), width + tw(180)), Frame3->height());
  FollowCaption(lblLimLat, 5, {txtL3Deg, Label16, txtL3Min, Label15, cboL3});

  // The mid-latitude's check box as wide as its caption, its boxes after it.
  chkML->resize(chkML->sizeHint().width(), chkML->height());
  FollowCaption(chkML, 4, {txtMLDeg, Label4, cboMLmin, Label1, cboML});
}

// ---- Handlers ---------------------------------------------------------------------------------

void Form12::connectHandlers() {
  using platform::OnClick;
  using platform::OnCommand;
  OnClick(
      optMidLat, [this] { optMidLat_Click(); }, QStringLiteral("Mid-latitude sailing"));
  OnClick(
      optMercatorE, [this] { optMercatorE_Click(); }, QStringLiteral("Mercator sailing"));
  OnClick(
      optMercatorS, [this] { optMercatorS_Click(); }, QStringLiteral("Mercator sailing"));
  OnClick(
      optAccurateRhumb, [this] { optAccurateRhumb_Click(); },
      QStringLiteral("Accurate rhumb-line sailing"));
  OnClick(
      optGreatCircle, [this] { optGreatCircle_Click(); }, QStringLiteral("Great-circle sailing"));
  OnClick(optL2Lo2, [this] { optL2Lo2_Click(); });
  OnClick(optCD, [this] { optCD_Click(); });
  OnClick(optSD, [this] { optSD_Click(); });
  OnClick(optICD, [this] { optICD_Click(); });
  OnClick(optL2Lo2GC, [this] { optL2Lo2GC_Click(); });
  OnClick(chkComposite, [this] { chkComposite_Click(); });
  OnClick(chkDriftAngle, [this] { chkDriftAngle_Click(); });
  OnClick(optMethod1, [this] { optMethod1_Click(); });
  OnClick(optMethod2, [this] { optMethod2_Click(); });
  OnClick(cboL1, [this] { cboL1_Click(); });
  OnCommand(
      cmdCalculate, [this] { cmdCalculate_Click(); }, QStringLiteral("The sailing"));
  OnCommand(
      cmdTraverse, [this] { cmdTraverse_Click(); },
      QStringLiteral("The simplified traverse table"));
  OnCommand(cmdClearAll, [this] { cmdClearAll_Click(); });
  OnCommand(cmdClearSwap, [this] { cmdClearSwap_Click(); });
  OnCommand(cmdRhumbPoints, [this] { cmdRhumbPoints_Click(); });
  OnCommand(cmdPoints, [this] { cmdPoints_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

void Form12::Form_Load() {
  ShowCompositeInputs(false);
  chkComposite->setVisible(false);
  frameCalculate->setVisible(true);
  frameCalculateGC->setVisible(false);
  ShowAll({optL2Lo2, optCD, optSD}, true);
  optCD->setChecked(true);
  for (QComboBox *c : {cboL1, cboLo1, cboL2, cboLo2, cboFix1L, cboFix1Lo, cboML})
    c->setCurrentIndex(0);
  optCD_Click();
  cboL3->setCurrentIndex(0);
}

SailingsInputs Form12::Inputs() const {
  SailingsInputs in;
  in.sailing = optGreatCircle->isChecked()     ? Sailing::GreatCircle
               : optMercatorE->isChecked()     ? Sailing::MercatorE
               : optMercatorS->isChecked()     ? Sailing::MercatorS
               : optAccurateRhumb->isChecked() ? Sailing::AccurateRhumb
                                               : Sailing::MidLat;
  in.rhumbDestination = optL2Lo2->isChecked();
  in.rhumbCourseDistance = optCD->isChecked();
  in.setAndDrift = optSD->isChecked();
  in.gcInitialCourse = optICD->isChecked();
  in.gcDestination = optL2Lo2GC->isChecked();
  in.composite = chkComposite->isChecked();
  in.byCrossings = optMethod1->isChecked();
  in.byVertices = optMethod2->isChecked();
  in.driftFromPriorFix = chkDriftAngle->isChecked();
  in.chosenMidLat = chkML->isChecked();
  in.start = ReadPosition(txtL1Deg, txtL1Min, cboL1, txtLo1Deg, txtLo1Min, cboLo1);
  in.destination = ReadPosition(txtL2Deg, txtL2Min, cboL2, txtLo2Deg, txtLo2Min, cboLo2);
  in.course = S(txtCourse->text());
  // A way of giving the run that another way typed has closed is not read: what a greyed box
  // still holds is no part of the run.
  auto run = [this](const InputBox *b) {
    return b->isEnabledTo(this) ? S(b->text()) : std::string();
  };
  in.distance = run(txtDist);
  in.logStart = run(txtLog1), in.logEnd = run(txtLog2);
  in.speed = run(txtSpeed);
  in.clockStart = run(txtTime1), in.clockEnd = run(txtTime2);
  in.runHours = run(txtTimeh), in.runMinutes = run(txtTimem);
  in.midLat.deg = S(txtMLDeg->text()), in.midLat.min = S(cboMLmin->currentText());
  in.midLat.side = platform::ListHemisphere(cboML);
  in.priorFix = ReadPosition(txtFix1LD, txtFix1LM, cboFix1L, txtFix1LoD, txtFix1LoM, cboFix1Lo);
  in.latLimit.deg = S(txtL3Deg->text()), in.latLimit.min = S(txtL3Min->text());
  in.latLimit.side = platform::ListHemisphere(cboL3);
  return in;
}

void PrintOn(platform::Surface &surface, const Printout &out) {
  for (const PrintoutStep &step : out.Steps()) surface.PrintPage(step.page);
}

void Form12::Perform(const Printout &out) {
  for (const PrintoutStep &step : out.Steps()) {
    switch (step.kind) {
      case PrintoutStep::Kind::Print:
        if (std::ranges::any_of(step.page.Ops(), [](const numtext::PrintOp &op) {
              return op.kind == numtext::PrintOp::Kind::Cls;
            }))
          ClearPage();
        surface_->PrintPage(step.page);
        break;
      case PrintoutStep::Kind::Message: platform::MsgBox(Q(step.text)); break;
      case PrintoutStep::Kind::UntickComposite: chkComposite->setChecked(false); break;
    }
  }
}

void Form12::ClearPage() {
  surface_->Cls();
  arrivalOnPage_.reset();
  ShowClearSwapState();
}

bool Form12::DestinationFunction() const {
  return optGreatCircle->isChecked() ? optL2Lo2GC->isChecked() : optL2Lo2->isChecked();
}

void Form12::ShowClearSwapState() {
  cmdClearSwap->setEnabled(!DestinationFunction() || arrivalOnPage_.has_value());
}

void Form12::LatLong() {
  SailingsInputs in = Inputs();
  Printout out;
  sailings::LatLong(in, data_.State, out);
  Perform(out);
}

void Form12::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace sailings

#include "moc_sailings_window.cpp"
