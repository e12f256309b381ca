// The sailing and the function of the sailings window: the options that choose them and what
// each shows and hides.
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "sailings/core/sailings.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;
using platform::ShowAll;

namespace {

// The functions, in the order of the columns of the function table.
enum Function { kDestination, kCourseDistance, kSetDrift, kInitialCourse, kDestinationGC };

}  // namespace

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// The sailing, the Print button and the functions of the rhumb-line sailings and of the great
// circle, in two frames at one place.
Layout SailingRows() {
  return platform::Joined({
      {{.kind = K::Frame,
        ZEN_NAMED(Form12, Frame1),
        .left = 720,
        .top = 240,
        .width = 6855,
        .height = 840,
        .text = "Select Sailing"}},
      platform::InFrame(In(&Form12::Frame1),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMidLat),
                             .left = 120,
                             .top = 450,
                             .width = 1200,
                             .text = "Mid-Latitude"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMercatorE),
                             .left = 1380,
                             .top = 330,
                             .width = 2700,
                             .text = "Mercator (WGS72 ellipsoid)"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optMercatorS),
                             .left = 1380,
                             .top = 570,
                             .width = 2700,
                             .text = "Mercator (Clarke 1866 spheroid)"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optAccurateRhumb),
                             .left = 4140,
                             .top = 450,
                             .width = 1620,
                             .text = "  Accurate Rhumb Line"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optGreatCircle),
                             .left = 5760,
                             .top = 450,
                             .width = 1050,
                             .text = "Great Circle"},
                        }),
      {{.kind = K::PrintButton, ZEN_NAMED(Form12, cmdPrint), .left = 7905, .top = 0},
       {.kind = K::Frame,
        ZEN_NAMED(Form12, frameCalculate),
        .left = 480,
        .top = 1200,
        .width = 7335,
        .height = 600,
        .text = "Calculate"}},
      platform::InFrame(In(&Form12::frameCalculate),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optCD),
                             .left = 240,
                             .top = 330,
                             .width = 2100,
                             .text = "Course and Distance"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optL2Lo2),
                             .left = 2640,
                             .top = 330,
                             .width = 2100,
                             .text = "Destination L and Lo"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optSD),
                             .left = 5040,
                             .top = 330,
                             .width = 1600,
                             .text = "Set and Drift"},
                        }),
      {{.kind = K::Frame,
        ZEN_NAMED(Form12, frameCalculateGC),
        .left = 480,
        .top = 1200,
        .width = 7335,
        .height = 600,
        .text = "Calculate"}},
      platform::InFrame(In(&Form12::frameCalculateGC),
                        {
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optICD),
                             .left = 240,
                             .top = 330,
                             .width = 2500,
                             .text = "Initial Course and Distance"},
                            {.kind = K::Option,
                             ZEN_NAMED(Form12, optL2Lo2GC),
                             .left = 2880,
                             .top = 330,
                             .width = 2100,
                             .text = "Destination L and Lo"},
                        }),
  });
}

std::array<InputBox *, 13> Form12::FunctionBoxes() const {
  return {txtL2Deg, txtL2Min, txtLo2Deg, txtLo2Min, txtCourse, txtDist, txtLog1,
          txtLog2,  txtSpeed, txtTime1,  txtTime2,  txtTimeh,  txtTimem};
}

void Form12::KeepOrReturnHiddenTexts() {
  const QSet<const InputBox *> greyed = GreyedTexts();
  KeepHiddenTexts(greyed);
  const QHash<InputBox *, TextBack> back = TextsComingBack(greyed);
  WriteTextsBack(back);
  RunBoxesFromShownTexts(GreyedOnceBack(greyed, back));
  JudgeTextsBack(back);
}

QSet<const InputBox *> Form12::GreyedTexts() const {
  QSet<const InputBox *> greyed;
  for (const InputBox *b : FunctionBoxes())
    if (!b->text().isEmpty() && !b->isEnabled()) greyed.insert(b);
  return greyed;
}

void Form12::KeepHiddenTexts(const QSet<const InputBox *> &greyed) {
  for (InputBox *b : FunctionBoxes()) {
    if (!b->isHidden() || b->text().isEmpty()) continue;
    kept_.insert(b, {b->text(), changed_.value(b), greyed.contains(b)});
    b->clear();
  }
}

QHash<InputBox *, Form12::TextBack> Form12::TextsComingBack(const QSet<const InputBox *> &greyed) {
  // The open texts shown, then those coming back open: a greyed text closes nothing and bars
  // nothing.
  std::vector<std::pair<const InputBox *, QString>> open;
  for (const InputBox *b : FunctionBoxes())
    if (!b->isHidden() && !b->text().isEmpty() && !greyed.contains(b))
      open.emplace_back(b, b->text());
  std::vector<InputBox *> waiting;
  for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
    if (!it.key()->isHidden()) waiting.push_back(it.key());
  std::ranges::sort(waiting, [this](InputBox *a, InputBox *b) {
    return kept_.value(a).changed > kept_.value(b).changed;
  });
  QHash<InputBox *, TextBack> back;
  for (InputBox *b : waiting) {
    const KeptText kept = kept_.take(b);
    const auto closesIt = [&](const auto &other) { return Closes(other.first, other.second, b); };
    if (kept.stoodGreyed && std::ranges::any_of(open, closesIt)) {
      back.insert(b, {kept, true});  // greyed when it was hidden, and closed again now
      continue;
    }
    const bool excluded = std::ranges::any_of(open, [&](const auto &other) {
      return closesIt(other) || Closes(b, kept.text, other.first);
    });
    if (excluded) continue;  // let go
    open.emplace_back(b, kept.text);
    back.insert(b, {kept, false});
  }
  return back;
}

void Form12::WriteTextsBack(const QHash<InputBox *, TextBack> &back) {
  for (InputBox *b : FunctionBoxes()) {
    if (!back.contains(b)) continue;
    b->setTextQuietly(back.value(b).kept.text);
    changed_[b] = back.value(b).kept.changed;  // brought back, not changed
  }
}

QSet<const InputBox *> Form12::GreyedOnceBack(QSet<const InputBox *> greyed,
                                              const QHash<InputBox *, TextBack> &back) {
  for (auto it = back.cbegin(); it != back.cend(); ++it)
    if (it->comesBackGreyed) greyed.insert(it.key());
  return greyed;
}

void Form12::JudgeTextsBack(const QHash<InputBox *, TextBack> &back) {
  InputBox *firstRed = nullptr;
  for (InputBox *b : FunctionBoxes()) {
    if (!back.contains(b) || !b->isEnabled()) continue;
    if (!BeyondBound(b) && !platform::FailsValidation(b)) continue;
    b->setBackColor(platform::ErrorBackColor());
    if (!firstRed) firstRed = b;
  }
  if (firstRed && !platform::CommandBlocked(this)) firstRed->setFocus();
}

bool Form12::BeyondBound(const InputBox *box) const {
  return box->outOfRange() || box->outOfRangeQuiet();
}

std::vector<InputBox *> Form12::ShownOpenBoxes() const {
  // A box closed by another way of giving the run is not read.
  std::vector<InputBox *> boxes;
  for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    auto *b = qobject_cast<InputBox *>(w);
    if (b && b->isVisibleTo(this) && b->isEnabled()) boxes.push_back(b);
  }
  return boxes;
}

InputBox *Form12::ShownBoxBeyondBound() const {
  // By the values, not the colours: a rule run at the change (a latitude's) may have painted a
  // box beyond its bound in its usual colour.
  const std::vector<InputBox *> shown = ShownOpenBoxes();
  const auto beyond =
      std::ranges::find_if(shown, [this](const InputBox *b) { return BeyondBound(b); });
  return beyond == shown.end() ? nullptr : *beyond;
}

std::vector<InputBox *> Form12::ShownBoxesFailingValidation() const {
  std::vector<InputBox *> failing;
  std::ranges::copy_if(ShownOpenBoxes(), std::back_inserter(failing),
                       [](const InputBox *b) { return platform::FailsValidation(b); });
  return failing;
}

void Form12::RecalculateFromShownInputs() {
  // The latitudes re-tested against the new sailing's bound: one "Out of Range" for the boxes
  // beyond it, and nothing computed from them. The course the function shows stays as typed.
  RetestLatitude(txtL1Deg, platform::ChangeRun::Loud);
  RetestLatitude(txtL2Deg,
                 txtL1Deg->outOfRange() ? platform::ChangeRun::Quiet : platform::ChangeRun::Loud);
  for (InputBox *b : {txtL1Deg, txtL2Deg}) {
    if (b->outOfRange()) {
      platform::FocusNamed(b);
      return;
    }
  }
  LatLong();
  // A box beyond its bound, or one its validation refuses (a clock time left incomplete), is
  // still to be mended: nothing is worked from it, and it stands red.
  if (ShownBoxBeyondBound()) return;
  const std::vector<InputBox *> failing = ShownBoxesFailingValidation();
  for (InputBox *b : failing) b->setBackColor(platform::ErrorBackColor());
  if (!failing.empty()) return;
  const SailingsInputs in = Inputs();
  // A route with an input still blank is not one to work again: Calculate will ask for it. Nor is
  // a run with a pair typed in the wrong order before the rest of it.
  if (MissingInput(in, Command::Calculate) || OutOfOrderPairWaits(in)) return;
  // A destination has its course and its run by then; two positions need only to differ.
  if (in.Rhumb() ? in.rhumbDestination : in.gcDestination) {
    cmdCalculate_Click();
    return;
  }
  const RouteLine &line = data_.State.LastWorked();
  if (line.startLat != line.destLat || line.startLon != line.destLon) cmdCalculate_Click();
}

// Selecting a rhumb-line sailing keeps the inputs the function shows and works the route again
// when they hold what the function reads.
void Form12::RhumbSailingSelected(Sailing sailing) {
  const bool midLat = sailing == Sailing::MidLat;
  const QString tip = QString::fromUtf8(platform::RangeTip(0, LatitudeBound()));
  txtL1Deg->setToolTip(tip);
  txtL2Deg->setToolTip(tip);
  cmdRhumbPoints->setVisible(true);
  if (!midLat)
    cmdTraverse->setVisible(false);
  else if (optL2Lo2->isChecked())
    cmdTraverse->setVisible(true);

  chkComposite->setVisible(false);
  ShowCompositeInputs(false);
  MethodsOff();
  frameCalculate->setVisible(true);
  frameCalculateGC->setVisible(false);
  DropResults();

  FlagSailing = true;
  if (optL2Lo2->isChecked())
    optL2Lo2_Click();
  else if (optCD->isChecked())
    optCD_Click();
  else if (optSD->isChecked())
    optSD_Click();
  FlagSailing = false;
  KeepOrReturnHiddenTexts();

  ShowAll({optICD, lblInitial, optL2Lo2GC}, false);
  ShowAll({optL2Lo2, optCD, optSD}, true);
  ShowAll({chkML, txtMLDeg, Label4, cboMLmin, Label1, cboML}, midLat);
  cmdPoints->setVisible(false);
  RecalculateFromShownInputs();
}

void Form12::optMidLat_Click() { RhumbSailingSelected(Sailing::MidLat); }
void Form12::optMercatorE_Click() { RhumbSailingSelected(Sailing::MercatorE); }
void Form12::optMercatorS_Click() { RhumbSailingSelected(Sailing::MercatorS); }
void Form12::optAccurateRhumb_Click() { RhumbSailingSelected(Sailing::AccurateRhumb); }

void Form12::optGreatCircle_Click() {
  cmdTraverse->setVisible(false);
  const QString tip = QString::fromUtf8(platform::RangeTip(0, LatitudeBound()));
  txtL1Deg->setToolTip(tip);
  txtL2Deg->setToolTip(tip);
  cmdRhumbPoints->setVisible(false);
  chkComposite->setChecked(false);
  if (optICD->isChecked()) chkComposite->setVisible(true);
  chkDriftAngle->setVisible(false);
  frameCalculate->setVisible(false);
  frameCalculateGC->setVisible(true);
  DropResults();

  FlagSailing = true;
  if (optL2Lo2GC->isChecked())
    optL2Lo2GC_Click();
  else if (optICD->isChecked())
    optICD_Click();
  FlagSailing = false;
  KeepOrReturnHiddenTexts();

  cmdPoints->setVisible(true);
  ShowAll({optL2Lo2, optCD, optSD}, false);
  ShowAll({optL2Lo2GC, optICD}, true);
  ClearPage();
  cmdClearSwap->setVisible(true);
  ShowAll({chkML, txtMLDeg, Label4, cboMLmin, Label1, cboML}, false);
  RecalculateFromShownInputs();
}

void Form12::optL2Lo2_Click() {
  if (optMidLat->isChecked()) cmdTraverse->setVisible(true);
  FunctionSelected(kDestination);
}
void Form12::optCD_Click() {
  cmdTraverse->setVisible(false);
  FunctionSelected(kCourseDistance);
}
void Form12::optSD_Click() {
  cmdTraverse->setVisible(false);
  FunctionSelected(kSetDrift);
}
void Form12::optICD_Click() {
  if (optGreatCircle->isChecked()) chkComposite->setVisible(true);
  FunctionSelected(kInitialCourse);
}
void Form12::optL2Lo2GC_Click() {
  chkComposite->setVisible(false);
  ShowCompositeInputs(false);
  MethodsOff();
  FunctionSelected(kDestinationGC);
}

// What each function shows and hides; a function chosen by the student empties every input.
void Form12::FunctionSelected(int function) {
  DropResults();
  if (!FlagSailing) cmdClearAll_Click();

  auto in = [function](std::initializer_list<int> functions) {
    return std::find(functions.begin(), functions.end(), function) != functions.end();
  };
  ShowAll({lblL2, txtL2Deg, lblLDeg, txtL2Min, lblLMin, cboL2, lblLo2, txtLo2Deg, lblLoDeg,
           txtLo2Min, lblLoMin, cboLo2},
          in({kCourseDistance, kSetDrift, kInitialCourse}));
  ShowAll({lblCourse, txtCourse, lblCourseDeg}, in({kDestination, kDestinationGC}));
  if (function == kInitialCourse) lblInitial->setVisible(false);
  if (function == kDestinationGC) lblInitial->setVisible(true);
  ShowAll({lblDistance, txtDist, lblnm}, in({kDestination, kDestinationGC}));
  lblor->setVisible(function == kDestination);
  ShowAll({lblSpeed, txtSpeed, lblkn}, function == kDestination);
  ShowAll({lblTime, txtTimeh, lblh, txtTimem, lblm}, in({kDestination, kSetDrift}));
  // The rule of the time side has its gap under both functions: clock times OR run time.
  lblor2->setVisible(in({kDestination, kSetDrift}));
  ShowAll({lblLog1, lblLog2, lblLog1nm, lblLog2nm, txtLog1, txtLog2}, function == kDestination);
  ShowAll({lblTime1, lblTime2, txtTime1, txtTime2}, in({kDestination, kSetDrift}));
  ShowAll({Shape1, Line2, Line3, Line4, Line6}, function == kDestination);
  Line5->setVisible(in({kDestination, kSetDrift}));
  ShowAll({lblDRL, lblDRLo, lblFixL, lblFixLo}, function == kSetDrift);
  ChainTabStops(function == kSetDrift ? RunTimeStop::AfterLo2 : RunTimeStop::WithTheRun);
  cmdClearSwap->setVisible(function != kSetDrift);
  ShowClearSwapState();

  const std::initializer_list<QWidget *> priorFix = {Label14,    Label13,    Label12,   Label11,
                                                     Label10,    Label9,     txtFix1LD, txtFix1LM,
                                                     txtFix1LoD, txtFix1LoM, cboFix1L,  cboFix1Lo};
  if (in({kDestination, kInitialCourse})) {
    ShowAll(priorFix, false);
    for (InputBox *b : {txtFix1LD, txtFix1LM, txtFix1LoD, txtFix1LoM}) b->clear();
  }
  if (function == kSetDrift) {
    chkDriftAngle->setVisible(true);
  } else {
    chkDriftAngle->setVisible(false);
    chkDriftAngle->setChecked(false);  // hides and empties the prior fix when it was ticked
  }
  CourseFreeOffThePole();
}

}  // namespace sailings
