/*
 * Drives the speed-time-distance window. Three command buttons each compute one of speed, time or
 * distance from the other two and write the figure into that quantity's boxes. Time can be typed
 * either as a total in minutes or as days, hours and minutes, and the change handlers keep only
 * one form editable at a time. CalcFlag is raised while a command writes its figures and silences
 * those handlers, so computed text does not blank the other form. TimeUpdateFlag stops the day,
 * hour and minute handlers while txtTime's handler empties those boxes. Each quantity has a Result
 * that watches the other quantities' boxes and empties its own boxes when taken off.
 */
#include "piloting/speed_time_distance_window.h"

#include <QLabel>
#include <QPushButton>

#include <string>

#include "numtext/numtext.h"
#include "piloting/core/speed_time_distance.h"
#include "platform/input/colours.h"
#include "platform/input/tips.h"
#include "platform/page/printing.h"
#include "platform/system/guard.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/system/units.h"
#include "platform/window/build.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight, platform::kLabelHeight;
// These are the tops of the three box rows. Buttons sit 40 above each row's top and unit labels 30
// below it.
constexpr int kSpeedRow = 900;
constexpr int kTimeRow = 1380;
constexpr int kDistanceRow = 1860;

using platform::Q;

// Lowers a flag on every way out of a command.
struct Lowered {
  bool &flag;
  // The destructor sets the flag to false rather than restoring it, so the flag ends false
  // whatever it held before.
  explicit Lowered(bool &f) : flag(f) { flag = true; }
  ~Lowered() { flag = false; }
};
}  // namespace

Form16::Form16() {
  platform::DesignWindow(*this, QStringLiteral("60D = ST"), 5760, 2940);
  buildControls();

  // Each command's figure stands in the boxes of its own quantity, from the other two; a figure
  // that the student types over, or that the next command reads, is the student's input.
  resultDistance = new platform::Result(this, QStringLiteral("resultDistance"),
                                        [this] { txtDistance->clear(); });
  resultDistance->watch({txtSpeed, txtTime, txtd, txth, txtM});
  resultDistance->shownIn({txtDistance});
  resultSpeed =
      new platform::Result(this, QStringLiteral("resultSpeed"), [this] { txtSpeed->clear(); });
  resultSpeed->watch({txtDistance, txtTime, txtd, txth, txtM});
  resultSpeed->shownIn({txtSpeed});
  // Time is cleared through EmptyTime, because emptying the four time boxes must also reopen them.
  resultTime = new platform::Result(this, QStringLiteral("resultTime"), [this] { EmptyTime(); });
  resultTime->watch({txtSpeed, txtDistance});
  resultTime->shownIn({txtTime, txtd, txth, txtM});

  connectHandlers();
}

void Form16::EmptyTime() {
  // Saves CalcFlag and raises it, so clearing the four boxes runs none of their change handlers.
  const bool calculating = CalcFlag;
  CalcFlag = true;
  for (InputBox *b : {txtTime, txtd, txth, txtM}) b->clear();
  CalcFlag = calculating;
  // All four boxes open again, as Clear leaves them.
  if (calculating) return;
  // Run by hand with CalcFlag low, the handlers find all four boxes empty and re-enable both forms
  // of the time with the normal colour.
  txtTime_Change();
  txtd_Change();
  txth_Change();
  txtM_Change();
}

void Form16::Begin(platform::Result *result) {
  // Forgetting the other results is what lets their figures count as the student's input for this
  // command, as the constructor's comment describes.
  for (platform::Result *other : {resultDistance, resultSpeed, resultTime})
    if (other != result) other->forget();
  result->begin();
}

namespace {

// The time boxes run the window's own change handlers, after each change.
platform::FieldConfig AfterChange(platform::FieldConfig config) {
  config.afterChangeOnly = true;
  return config;
}

// The minutes box's bound.
constexpr double kMaxMinutes = 59;

// A time box held above its maximum, and out of range above it by the box's own range test,
// which the window's change handler runs (RangeTest) after its rules for the two forms of the
// time.
platform::FieldConfig HeldAbove(platform::FieldConfig config, double maximum) {
  // The focus hold and the out-of-range test use the same bound, so any value above it both keeps
  // the focus and is flagged.
  config.keepFocus = platform::Above(maximum);
  config.outOfRange = platform::Above(maximum);
  return config;
}

}  // namespace

const platform::Layout &Form16::layout() {
  using namespace platform;
  using K = Kind;
  // Width and height shared by all four command buttons in the left column.
  constexpr int kCommand = 1095, kCommandHeight = 360;
  // The table is built once, on the first call, and kept for the window's life. Its tab values
  // number the six boxes 1 to 6, then Speed, Time, Distance, Clear and Print 7 to 11.
  static const Layout table = {
      {.kind = K::Label,
       ZEN_NAMED(Form16, Label2),
       .left = 120,
       .top = 120,
       .width = 5040,
       .height = 660,
       .text = "Enter at least two of the values.   Press the button of the value to be "
               "(re)calculated.  (If present, previous value will be overwritten.)"},
      {.kind = K::PrintButton, ZEN_NAMED(Form16, cmdPrint), .left = 5340, .top = 60, .tab = 11},

      {.kind = K::Button,
       ZEN_NAMED(Form16, cmdSpeed),
       .left = 120,
       .top = kSpeedRow - 40,
       .width = kCommand,
       .height = kCommandHeight,
       .text = "&Speed",
       .tab = 7},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txtSpeed),
       .left = 1380,
       .top = kSpeedRow,
       .width = 720,
       .tip = MaximumTip(kMaxSpeed),
       .tab = 1,
       .config = QuantityUpToField(4, kMaxSpeed)},
      {.kind = K::Label,
       ZEN_NAMED(Form16, lblkn),
       .left = 2160,
       .top = kSpeedRow + 30,
       .text = "kn"},

      {.kind = K::Button,
       ZEN_NAMED(Form16, cmdTime),
       .left = 120,
       .top = kTimeRow - 40,
       .width = kCommand,
       .height = kCommandHeight,
       .text = "&Time",
       .tab = 8},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txtTime),
       .left = 1380,
       .top = kTimeRow,
       .width = 720,
       .tip = MaximumTip(kTimeLimit),
       .tab = 2,
       .config = HeldAbove(AfterChange(WholeNumberField(5)), kTimeLimit)},
      {.kind = K::Label,
       ZEN_NAMED(Form16, lblmin),
       .left = 2160,
       .top = kTimeRow + 30,
       .text = "min  OR"},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txtd),
       .left = 2880,
       .top = kTimeRow,
       .width = 360,
       .tab = 3,
       .config = WithLengthTip(AfterChange(WholeNumberField(2)), BoundWords::Maximum)},
      {.kind = K::Label,
       ZEN_NAMED(Form16, Label1),
       .left = 3270,
       .top = kTimeRow + 30,
       .text = "d"},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txth),
       .left = 3480,
       .top = kTimeRow,
       .width = 480,
       .tab = 4,
       .config = WithLengthTip(AfterChange(WholeNumberField(3)), BoundWords::Maximum)},
      {.kind = K::Label, ZEN_NAMED(Form16, lblh), .left = 3990, .top = kTimeRow + 30, .text = "h"},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txtM),
       .left = 4200,
       .top = kTimeRow,
       .width = 360,
       .tip = MaximumTip(kMaxMinutes),
       .tab = 5,
       .config = HeldAbove(AfterChange(WholeNumberField(2)), kMaxMinutes)},
      {.kind = K::Label, ZEN_NAMED(Form16, lblm), .left = 4590, .top = kTimeRow + 30, .text = "m"},

      // Held above its maximum as its siblings hold theirs.
      {.kind = K::Button,
       ZEN_NAMED(Form16, cmdDistance),
       .left = 120,
       .top = kDistanceRow - 40,
       .width = kCommand,
       .height = kCommandHeight,
       .text = "&Distance",
       .tab = 9},
      {.kind = K::Box,
       ZEN_NAMED(Form16, txtDistance),
       .left = 1380,
       .top = kDistanceRow,
       .width = 720,
       .tip = MaximumTip(kDistanceLimit),
       .tab = 6,
       .config = QuantityUpToField(6, kDistanceLimit)},
      {.kind = K::Label,
       ZEN_NAMED(Form16, lblnm),
       .left = 2160,
       .top = kDistanceRow + 30,
       .text = "nm"},

      {.kind = K::Button,
       ZEN_NAMED(Form16, cmdClear),
       .left = 120,
       .top = 2400,
       .width = kCommand,
       .height = kCommandHeight,
       .text = "&Clear",
       .tab = 10},
  };
  return table;
}

void Form16::buildControls() {
  platform::BuildLayout(*this, layout());
  // The instruction label wraps inside its 5040 by 660 area and starts from its top-left corner.
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Speed is first in the tab order and takes the first focus.
  txtSpeed->setFocus();
}

void Form16::connectHandlers() {
  using platform::OnCommand;
  // Only the four time boxes get change callbacks; the speed and distance boxes have none here.
  txtTime->config().afterChange = [this] { txtTime_Change(); };
  txtd->config().afterChange = [this] { txtd_Change(); };
  txth->config().afterChange = [this] { txth_Change(); };
  txtM->config().afterChange = [this] { txtM_Change(); };
  OnCommand(
      cmdSpeed, [this] { cmdSpeed_Click(); }, QStringLiteral("Speed"));
  OnCommand(
      cmdTime, [this] { cmdTime_Click(); }, QStringLiteral("Time"));
  OnCommand(
      cmdDistance, [this] { cmdDistance_Click(); }, QStringLiteral("Distance"));
  OnCommand(cmdClear, [this] { cmdClear_Click(); });
  OnCommand(
      cmdPrint, [this] { cmdPrint_Click(); }, QStringLiteral("Printing"));
}

// ---- The time boxes ---------------------------------------------------------------------------

void Form16::RangeTest(InputBox *box) {
  // Any earlier colour is cleared before the box's own range test runs, so a value back in range
  // loses its old colour.
  box->setBackColor(platform::NormalBackColor());
  box->TestRange();
}

void Form16::txtTime_Change() {
  // Computed figures arrive with CalcFlag up and are ignored here, so a command that fills txtTime
  // does not blank txtd, txth and txtM.
  if (CalcFlag) return;
  // Raised while the sibling boxes are blanked, so their own change handlers return at once.
  TimeUpdateFlag = true;
  // For example, typing 90 disables, greys and empties the day, hour and minute boxes. Deleting it
  // back to empty reopens them with the normal colour.
  const bool typed = !txtTime->text().isEmpty();
  for (InputBox *b : {txtd, txth, txtM}) {
    b->setEnabled(!typed);
    b->setBackColor(typed ? platform::InactiveBackColor() : platform::NormalBackColor());
    if (typed) b->setText(QString());
  }
  RangeTest(txtTime);
  TimeUpdateFlag = false;
}

void Form16::DayHourMinuteChanged() {
  // If any of the three boxes holds text, the total is emptied and locked. When all three are
  // empty, the total opens again.
  const bool typed = !txtd->text().isEmpty() || !txth->text().isEmpty() || !txtM->text().isEmpty();
  if (typed) {
    txtTime->setText(QString());
    txtTime->setEnabled(false);
    txtTime->setBackColor(platform::InactiveBackColor());
  } else {
    txtTime->setEnabled(true);
    txtTime->setBackColor(platform::NormalBackColor());
  }
}

void Form16::txtd_Change() {
  if (CalcFlag || TimeUpdateFlag) return;
  DayHourMinuteChanged();
}

void Form16::txth_Change() {
  if (CalcFlag || TimeUpdateFlag) return;
  DayHourMinuteChanged();
}

void Form16::txtM_Change() {
  if (CalcFlag || TimeUpdateFlag) return;
  DayHourMinuteChanged();
  // Only the minutes box gets a range test here, against its bound of 59. The total box is tested
  // in its own handler.
  RangeTest(txtM);
}

double Form16::TimeMinutes() const {
  return piloting::TimeMinutes(!txtTime->text().isEmpty(), txtTime->value(), txtd->value(),
                               txth->value(), txtM->value());
}

// ---- The commands -----------------------------------------------------------------------------

void Form16::ShowLimitMessage() { platform::MsgBox(QString::fromLatin1(kLimitMessage)); }

void Form16::cmdDistance_Click() {
  Begin(resultDistance);
  // CalcFlag stays up from here until the command returns by any path.
  Lowered calculating(CalcFlag);
  const DistanceResult r = Distance(txtSpeed->value(), TimeMinutes());
  txtDistance->setText(Q(r.Text));
  resultDistance->shown();  // also the dashes of a distance over the limit
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdSpeed_Click() {
  Begin(resultSpeed);
  Lowered calculating(CalcFlag);
  // All four time values being zero, whichever form was typed, means there is no time to work
  // from.
  if (txtTime->value() == 0 && txtd->value() == 0 && txth->value() == 0 && txtM->value() == 0) {
    platform::MsgBox(QString::fromLatin1(kNotEnoughInputs));
    return;
  }
  const double minutes = TimeMinutes();
  if (minutes == 0) {  // a typed total of 0 beside a computed day, hour or minute
    platform::MsgBox(QString::fromLatin1(kNotEnoughInputs));
    return;
  }
  const SpeedResult r = Speed(txtDistance->value(), minutes);
  // The box's four characters cut the dashes to four.
  txtSpeed->setText(Q(r.Text).left(txtSpeed->config().maxLength));
  resultSpeed->shown();
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdTime_Click() {
  Begin(resultTime);
  Lowered calculating(CalcFlag);
  // Both time forms are reopened before the figures go in, because this command fills the total
  // and the day, hour and minute boxes together.
  for (InputBox *b : {txtTime, txtd, txth, txtM}) {
    b->setEnabled(true);
    b->setBackColor(platform::NormalBackColor());
  }
  // A zero speed stops the run before the time is worked out. The distance is not checked.
  if (txtSpeed->value() == 0) {
    platform::MsgBox(QString::fromLatin1(kNotEnoughInputs));
    return;
  }
  const TimeResult r = Time(txtDistance->value(), txtSpeed->value());
  // With CalcFlag up, these writes run no change handler, so both time forms stay filled and
  // editable.
  txtTime->setText(Q(r.Total));
  txtd->setText(Q(r.Days));
  txth->setText(Q(r.Hours));
  txtM->setText(Q(r.Mins));
  resultTime->shown();
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdClear_Click() {
  // All three results are forgotten before any box is emptied.
  for (platform::Result *r : {resultDistance, resultSpeed, resultTime}) r->forget();
  for (InputBox *b : {txtDistance, txtSpeed, txtTime, txtd, txth, txtM}) b->setText(QString());
  // Lowered so the handlers below are not silenced. With every box empty, they reopen both time
  // forms, as in EmptyTime.
  CalcFlag = false;
  txtTime_Change();
  txtd_Change();
  txth_Change();
  txtM_Change();
}

void Form16::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace piloting

#include "moc_speed_time_distance_window.cpp"
