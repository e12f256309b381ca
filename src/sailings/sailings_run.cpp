// The course and the run of the sailings window: the true course, and a run's distance given as
// a distance or two log readings and its time as a run time or two clock times, each way closing
// the others.
#include <QLabel>

#include <algorithm>
#include <vector>

#include "numtext/numtext.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fields.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "sailings/sailings_rows.h"
#include "sailings/sailings_window.h"

namespace sailings {

using platform::InputBox;

namespace {

bool HasText(const InputBox *b) { return !b->text().isEmpty(); }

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
       .tip = "Range 0 to 359.9",
       .tab = 7,
       .config = QuantityField(5)},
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
       .tip = "Range 0 to 9999.9",
       .tab = 52,
       .config = QuantityField(6)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog1nm), .left = 4140, .top = 2370, .text = "nm"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblLog2), .left = 2880, .top = 2670, .text = "Log2"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtLog2),
       .left = 3360,
       .top = 2640,
       .width = 720,
       .tip = "Range 0 to 9999.9",
       .tab = 53,
       .config = QuantityField(6)},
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
       .tip = "Range 0 to 10800",
       .tab = 8,
       .config = QuantityField(7)},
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
       .tip = "Range 0000 to 2359",
       .tab = 54,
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
       .tip = "Range 0000 to 2359",
       .tab = 55,
       .config = ClockTimeField(4)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblSpeed), .left = 4800, .top = 3180, .text = "Speed"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtSpeed),
       .left = 5280,
       .top = 3150,
       .width = 480,
       .tip = "Range 0 to 99.9",
       .tab = 9,
       .config = QuantityField(4)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblkn), .left = 5800, .top = 3180, .text = "kn"},
      {.kind = K::Label, ZEN_NAMED(Form12, lblTime), .left = 6240, .top = 3180, .text = "Run Time"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimeh),
       .left = 6960,
       .top = 3150,
       .width = 360,
       .tip = "Range 0 to 99",
       .tab = 10,
       .config = WholeNumberField(2)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblh), .left = 7335, .top = 3180, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form12, txtTimem),
       .left = 7440,
       .top = 3150,
       .width = 480,
       .tip = "Range 0 to 999 or 59",
       .tab = 11,
       .config = WholeNumberField(3)},
      {.kind = K::Label, ZEN_NAMED(Form12, lblm), .left = 7935, .top = 3180, .text = "m"},
  };
}

void Form12::configureRunBoxes() {
  using platform::Above;

  // Course, distance, logs, speed, run time and clock times.
  txtCourse->config().outOfRange = Above(359.9);
  txtCourse->config().keepFocus = Above(359.9);
  txtDist->config().outOfRange = Above(10800);
  txtSpeed->config().outOfRange = Above(99.9);
  txtSpeed->config().keepFocus = Above(99.9);
  for (InputBox *b : {txtLog1, txtLog2}) b->config().keepFocus = Above(9999.9);
  txtTimeh->config().baseColor = [this] { return txtTimeh->backColor(); };
  txtTimem->config().outOfRange = [this](const QString &t) {
    RunMinLimit = txtTimeh->value() != 0 ? 59 : 999;
    return platform::ValOf(t) > RunMinLimit;
  };

  txtDist->config().afterChange = [this] {
    Switch(HasText(txtDist), {txtSpeed, txtTimeh, txtTimem, txtLog1, txtLog2, txtTime1, txtTime2});
  };
  for (InputBox *log : {txtLog1, txtLog2}) {
    log->config().afterChange = [this, log] {
      const bool any = HasText(log);
      Switch(any, {txtSpeed, txtTimeh, txtTimem});
      Switch(false, {txtLog1, txtLog2});
      Switch(any, {txtTime1, txtTime2, txtDist});
      LogRangeTest(log);
    };
  }
  txtSpeed->config().afterChange = [this] {
    Switch(HasText(txtSpeed) || HasText(txtTime1) || HasText(txtTime2),
           {txtDist, txtLog1, txtLog2});
  };
  for (InputBox *clock : {txtTime1, txtTime2}) {
    clock->config().afterChange = [this] {
      Switch(HasText(txtSpeed) || HasText(txtTime1) || HasText(txtTime2),
             {txtDist, txtTimeh, txtTimem, txtLog1, txtLog2});
      if (!HasText(txtTime1) && !HasText(txtTime2)) Switch(false, {txtTimeh, txtTimem});
    };
  }
  for (InputBox *run : {txtTimeh, txtTimem}) {
    run->config().afterChange = [this, run] {
      Switch(HasText(txtSpeed) || HasText(txtTimeh) || HasText(txtTimem),
             {txtDist, txtLog1, txtLog2});
      Switch(HasText(txtTimeh) || HasText(txtTimem), {txtTime1, txtTime2});
      if (run == txtTimem) Switch(txtTimem->value() > 59, {txtTimeh});
    };
  }
}

void Form12::Switch(bool anyText, std::initializer_list<InputBox *> boxes) {
  for (InputBox *b : boxes) {
    b->setEnabled(!anyText);
    b->setBackColor(anyText ? platform::InactiveBackColor() : platform::NormalBackColor());
  }
}

namespace {

// The ways of giving the run, each closing those it excludes.
enum class Way { None, Distance, Logs, Speed, Clocks, RunTime };

}  // namespace

bool Form12::Closes(const InputBox *a, const QString &text, const InputBox *b) const {
  auto way = [this](const InputBox *x) {
    if (x == txtDist) return Way::Distance;
    if (x == txtLog1 || x == txtLog2) return Way::Logs;
    if (x == txtSpeed) return Way::Speed;
    if (x == txtTime1 || x == txtTime2) return Way::Clocks;
    if (x == txtTimeh || x == txtTimem) return Way::RunTime;
    return Way::None;
  };
  const Way from = way(a), to = way(b);
  if (to == Way::None) return false;
  switch (from) {
    case Way::None: return false;
    case Way::Distance: return to != Way::Distance;
    case Way::Logs: return to != Way::Logs;
    // A speed goes with a run time or clock times.
    case Way::Speed: return to == Way::Distance || to == Way::Logs;
    case Way::Clocks: return to == Way::Distance || to == Way::Logs || to == Way::RunTime;
    case Way::RunTime:
      // Minutes above 59 are the whole run time: the hours close.
      return to == Way::Distance || to == Way::Logs || to == Way::Clocks ||
             (a == txtTimem && b == txtTimeh && platform::ValOf(text) > 59);
  }
  return false;
}

void Form12::RunBoxesFromShownTexts(const QSet<const InputBox *> &closedWithText) {
  InputBox *const run[] = {txtDist,  txtLog1,  txtLog2,  txtSpeed,
                           txtTime1, txtTime2, txtTimeh, txtTimem};
  std::vector<const InputBox *> typed;
  for (const InputBox *b : run)
    if (b->isVisibleTo(this) && HasText(b) && !closedWithText.contains(b)) typed.push_back(b);
  for (InputBox *b : run) {
    const bool closed = std::ranges::any_of(
        typed, [this, b](const InputBox *x) { return Closes(x, x->text(), b); });
    if (closed) {
      b->setEnabled(false);
      b->setBackColor(platform::InactiveBackColor());
    } else if (!b->isEnabled()) {
      b->setEnabled(true);
      b->setBackColor(platform::NormalBackColor());
    }
  }
}

void Form12::LogRangeTest(InputBox *box) {
  if (box->value() > 9999.9) {
    box->setBackColor(platform::ErrorBackColor());
    if (!returning_) platform::MsgBox(QStringLiteral("Out of Range"));
  } else {
    box->setBackColor(platform::NormalBackColor());
  }
}

}  // namespace sailings
