// The course and the run of the sailings window: the true course, and a run's distance given as
// a distance or two log readings and its time as a run time or two clock times, each way closing
// the others.
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "numtext/bounds.h"
#include "numtext/numtext.h"
#include "numtext/run_inputs.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/system/messages.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;

namespace {

bool HasText(const InputBox *b) { return !b->text().isEmpty(); }

// The distance: out of range above its bound, red with the message, yet it may be left (no
// validation); Calculate and the traverse table refuse it.
platform::FieldConfig DistanceField() {
  platform::FieldConfig distance = platform::QuantityUpToField(7, kMaxDistance);
  distance.keepFocus = {};
  return distance;
}

}  // namespace

using platform::Into, platform::In, platform::Layout;
using K = platform::Kind;

// The true course, and the ways of giving the distance (left) and the time (right) in their
// frame, "OR" in the gaps of the rule between the upper and the lower rows of boxes.
Layout CourseAndRunRows() {
  using namespace platform;
  return {
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblCourse),
       .left = 2760,
       .top = 1950,
       .text = "True Course"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtCourse),
       .left = 3720,
       .top = 1920,
       .width = 600,
       .config = QuantityUpToField(5, numtext::kMaxDirection)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblCourseDeg), .left = 4335, .top = 1920, .text = "°"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblInitial),
       .left = 2880,
       .top = 2150,
       .text = "(Initial)"},

      {.kind = K::Shape,
       ZEN_NAMED(Form12, Shape1),
       .left = 2760,
       .top = 2295,
       .width = 5415,
       .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line2), .left = 4560, .top = 2295, .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line3), .left = 4680, .top = 2295, .height = 1155},
      {.kind = K::Line, ZEN_NAMED(Form12, Line4), .left = 2760, .top = 3038, .width = 720},
      {.kind = K::Line, ZEN_NAMED(Form12, Line6), .left = 3840, .top = 3038, .width = 2400},
      {.kind = K::Line, ZEN_NAMED(Form12, Line5), .left = 6600, .top = 3038, .width = 1575},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblor),
       .left = 3480,
       .top = 2933,
       .width = 360,
       .height = 210,
       .text = "OR"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblor2),
       .left = 6240,
       .top = 2933,
       .width = 360,
       .height = 210,
       .text = "OR"},

      {.kind = K::Label, ZEN_NAMED(Form12, lblLog1), .left = 2880, .top = 2370, .text = "Log1"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtLog1),
       .left = 3360,
       .top = 2340,
       .width = 720,
       .config = QuantityUpToField(6, kMaxLogReading)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog1nm), .left = 4140, .top = 2370, .text = "nm"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog2), .left = 2880, .top = 2670, .text = "Log2"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtLog2),
       .left = 3360,
       .top = 2640,
       .width = 720,
       .config = QuantityUpToField(6, kMaxLogReading)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog2nm), .left = 4140, .top = 2670, .text = "nm"},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblDistance),
       .left = 2800,
       .top = 3180,
       .text = "Distance"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtDist),
       .left = 3480,
       .top = 3150,
       .width = 600,
       .config = DistanceField()},
      {.kind = K::Label, ZEN_NAMED(Form12, lblnm), .left = 4140, .top = 3180, .text = "nm"},

      {.kind = K::Label,
       ZEN_NAMED(Form12, lblTime1),
       .left = 5490,
       .top = 2370,
       .text = "Time1 (hhmm)"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTime1),
       .left = 6600,
       .top = 2340,
       .width = 600,
       .config = ClockTimeField(4)},
      {.kind = K::Label,
       ZEN_NAMED(Form12, lblTime2),
       .left = 5490,
       .top = 2670,
       .text = "Time2 (hhmm)"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTime2),
       .left = 6600,
       .top = 2640,
       .width = 600,
       .config = ClockTimeField(4)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblSpeed), .left = 4800, .top = 3180, .text = "Speed"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtSpeed),
       .left = 5280,
       .top = 3150,
       .width = 480,
       .config = QuantityUpToField(4, kMaxSpeed)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblkn), .left = 5800, .top = 3180, .text = "kn"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblTime), .left = 6240, .top = 3180, .text = "Run Time"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimeh),
       .left = 6960,
       .top = 3150,
       .width = 360,
       .config = WithLengthTip(WholeNumberField(2))},
      {.kind = K::Label, ZEN_NAMED(Form12, lblh), .left = 7335, .top = 3180, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimem),
       .left = 7440,
       .top = 3150,
       .width = 480,
       .config = RunMinutesField(3)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblm), .left = 7935, .top = 3180, .text = "m"},
  };
}

namespace {

// A run box, by the window's member.
using RunBox = InputBox *Form12::*;
using RunBoxes = std::vector<RunBox>;

// When a further switching of a change handler closes or opens its boxes.
enum class Condition {
  Always,       // opened, whatever the texts
  TestedEmpty,  // opened when every tested box is empty; else left as they are
  TestedText,   // closed when a tested box holds text, else opened
  WholeRun,     // closed when the tested box's minutes are the whole run time, else opened
};

struct Further {
  Condition when;
  RunBoxes tested, switched;
};

// The mutual closing of the ways of giving the run, a row for each change handler: the boxes
// whose change runs it, the boxes it tests, the boxes it closes when any tested box holds text
// (else opens), then its further switching, in order. Nothing else is consulted: the last box
// changed decides (emptying Log2 while Log1 holds text opens every box again).
struct RunRule {
  RunBoxes changed, tested, closed;
  std::vector<Further> further;
};

const std::vector<RunRule> &RunRules() {
  using W = Form12;
  static const std::vector<RunRule> rules = {
      {{&W::txtDist},
       {&W::txtDist},
       {&W::txtSpeed, &W::txtTimeh, &W::txtTimem, &W::txtLog1, &W::txtLog2, &W::txtTime1,
        &W::txtTime2},
       {}},
      {{&W::txtLog1},
       {&W::txtLog1},
       {&W::txtSpeed, &W::txtTimeh, &W::txtTimem, &W::txtTime1, &W::txtTime2, &W::txtDist},
       {{Condition::Always, {}, {&W::txtLog1, &W::txtLog2}}}},
      {{&W::txtLog2},
       {&W::txtLog2},
       {&W::txtSpeed, &W::txtTimeh, &W::txtTimem, &W::txtTime1, &W::txtTime2, &W::txtDist},
       {{Condition::Always, {}, {&W::txtLog1, &W::txtLog2}}}},
      // A speed goes with a run time or clock times.
      {{&W::txtSpeed},
       {&W::txtSpeed, &W::txtTime1, &W::txtTime2},
       {&W::txtDist, &W::txtLog1, &W::txtLog2},
       {}},
      {{&W::txtTime1, &W::txtTime2},
       {&W::txtSpeed, &W::txtTime1, &W::txtTime2},
       {&W::txtDist, &W::txtTimeh, &W::txtTimem, &W::txtLog1, &W::txtLog2},
       {{Condition::TestedEmpty, {&W::txtTime1, &W::txtTime2}, {&W::txtTimeh, &W::txtTimem}}}},
      {{&W::txtTimeh},
       {&W::txtSpeed, &W::txtTimeh, &W::txtTimem},
       {&W::txtDist, &W::txtLog1, &W::txtLog2},
       {{Condition::TestedText, {&W::txtTimeh, &W::txtTimem}, {&W::txtTime1, &W::txtTime2}}}},
      // Minutes above 59 are the whole run time: the hours close.
      {{&W::txtTimem},
       {&W::txtSpeed, &W::txtTimeh, &W::txtTimem},
       {&W::txtDist, &W::txtLog1, &W::txtLog2},
       {{Condition::TestedText, {&W::txtTimeh, &W::txtTimem}, {&W::txtTime1, &W::txtTime2}},
        {Condition::WholeRun, {&W::txtTimem}, {&W::txtTimeh}}}},
  };
  return rules;
}

// The run's boxes, each once, in the order of the table's rows: those whose change runs a row.
RunBoxes BoxesOfTheRun() {
  RunBoxes boxes;
  for (const RunRule &rule : RunRules())
    boxes.insert(boxes.end(), rule.changed.begin(), rule.changed.end());
  return boxes;
}

bool Among(const Form12 &w, const RunBoxes &boxes, const InputBox *b) {
  return std::ranges::any_of(boxes, [&w, b](RunBox x) { return w.*x == b; });
}

// The row of the change handler of `b`; none for a box outside the run.
const RunRule *RuleOf(const Form12 &w, const InputBox *b) {
  const auto &rules = RunRules();
  const auto it =
      std::ranges::find_if(rules, [&w, b](const RunRule &r) { return Among(w, r.changed, b); });
  return it == rules.end() ? nullptr : &*it;
}

bool AnyHoldsText(const Form12 &w, const RunBoxes &boxes) {
  return std::ranges::any_of(boxes, [&w](RunBox x) { return HasText(w.*x); });
}

// Closes the boxes (disabled, InactiveBackColor) or opens them (enabled, NormalBackColor).
void Switch(const Form12 &w, bool close, const RunBoxes &boxes) {
  for (RunBox x : boxes) {
    InputBox *b = w.*x;
    b->setEnabled(!close);
    b->setBackColor(close ? platform::InactiveBackColor() : platform::NormalBackColor());
  }
}

}  // namespace

void Form12::configureRunBoxes() {
  // The run time and the ways of giving the run; the course and the run's quantities test their
  // bounds as their rows give them.
  txtTimeh->config().baseColor = [this] { return txtTimeh->backColor(); };
  platform::RunMinutesBeside(*txtTimem, *txtTimeh);
  for (InputBox *b : {txtDist, txtSpeed, txtTime1, txtTime2, txtTimeh, txtTimem})
    b->config().afterChange = [this, b] { RunBoxChanged(b); };
  for (InputBox *log : {txtLog1, txtLog2}) {
    log->config().afterChange = [this, log] {
      RunBoxChanged(log);
      // Opened by its own change, the reading shows its range test's colour again.
      if (log->outOfRange()) log->setBackColor(platform::ErrorBackColor());
    };
  }
}

void Form12::RunBoxChanged(const InputBox *box) {
  const RunRule *rule = RuleOf(*this, box);
  if (!rule) return;
  Switch(*this, AnyHoldsText(*this, rule->tested), rule->closed);
  for (const Further &f : rule->further) {
    switch (f.when) {
      case Condition::Always: Switch(*this, false, f.switched); break;
      case Condition::TestedEmpty:
        if (!AnyHoldsText(*this, f.tested)) Switch(*this, false, f.switched);
        break;
      case Condition::TestedText: Switch(*this, AnyHoldsText(*this, f.tested), f.switched); break;
      case Condition::WholeRun:
        Switch(*this, numtext::RunMinutesAreTheWholeRun((this->*f.tested.front())->value()),
               f.switched);
        break;
    }
  }
}

bool Form12::Closes(const InputBox *a, const QString &text, const InputBox *b) const {
  const RunRule *rule = RuleOf(*this, a);
  if (!rule) return false;
  // `a` holding text is one of the boxes its handler tests.
  if (Among(*this, rule->closed, b)) return true;
  return std::ranges::any_of(rule->further, [&](const Further &f) {
    if (!Among(*this, f.tested, a) || !Among(*this, f.switched, b)) return false;
    return f.when == Condition::TestedText ||
           (f.when == Condition::WholeRun &&
            numtext::RunMinutesAreTheWholeRun(platform::ValOf(text)));
  });
}

void Form12::RunBoxesFromShownTexts(const QSet<const InputBox *> &closedWithText) {
  const RunBoxes run = BoxesOfTheRun();
  std::vector<const InputBox *> typed;
  for (RunBox x : run) {
    const InputBox *b = this->*x;
    if (b->isVisibleTo(this) && HasText(b) && !closedWithText.contains(b)) typed.push_back(b);
  }
  for (RunBox x : run) {
    const InputBox *b = this->*x;
    const bool closed = std::ranges::any_of(
        typed, [this, b](const InputBox *t) { return Closes(t, t->text(), b); });
    // A box that stays open keeps its colour (a range test's red).
    if (closed || !b->isEnabled()) Switch(*this, closed, {x});
  }
}

}  // namespace sailings
