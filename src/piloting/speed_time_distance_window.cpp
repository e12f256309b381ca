#include "piloting/speed_time_distance_window.h"

#include <QLabel>
#include <QPushButton>

#include "piloting/core/speed_time_distance.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/guard.h"
#include "platform/layout.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/units.h"

namespace piloting {

using platform::InputBox;
using platform::tw;

namespace {
using platform::kBoxHeight, platform::kLabelHeight;
constexpr int kSpeedRow = 900;
constexpr int kTimeRow = 1380;
constexpr int kDistanceRow = 1860;

QString Q(const std::string &s) { return QString::fromStdString(s); }

// Lowers a flag on every way out of a command.
struct Lowered {
  bool &flag;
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
  resultTime = new platform::Result(this, QStringLiteral("resultTime"), [this] { EmptyTime(); });
  resultTime->watch({txtSpeed, txtDistance});
  resultTime->shownIn({txtTime, txtd, txth, txtM});

  connectHandlers();
}

void Form16::EmptyTime() {
  const bool calculating = CalcFlag;
  CalcFlag = true;
  for (InputBox *b : {txtTime, txtd, txth, txtM}) b->clear();
  CalcFlag = calculating;
  // All four boxes open again, as Clear leaves them.
  if (calculating) return;
  txtTime_Change();
  txtd_Change();
  txth_Change();
  txtM_Change();
}

void Form16::Begin(platform::Result *result) {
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

platform::FieldConfig HeldAbove(platform::FieldConfig config, double maximum) {
  config.keepFocus = platform::Above(maximum);
  return config;
}

}  // namespace

const platform::Layout &Form16::layout() {
  using namespace platform;
  using K = Kind;
  constexpr int kCommand = 1095, kCommandHeight = 360;
  static const Layout table = {
      {K::Label, "Label2", 120, 120, 5040, 660,
       "Enter at least two of the values.   Press the button of the value to be "
       "(re)calculated.  (If present, previous value will be overwritten.)",
       Into(&Form16::Label2)},
      {K::PrintButton, "cmdPrint", 5340, 60, 0, 0, nullptr, Into(&Form16::cmdPrint), 11},

      {K::Button, "cmdSpeed", 120, kSpeedRow - 40, kCommand, kCommandHeight, "&Speed",
       Into(&Form16::cmdSpeed), 7},
      {K::Box, "txtSpeed", 1380, kSpeedRow, 720, 0, "Maximum 99.9", Into(&Form16::txtSpeed), 1,
       QuantityUpToField(4, kSpeedLimit)},
      {K::Label, "lblkn", 2160, kSpeedRow + 30, 0, 0, "kn", Into(&Form16::lblkn)},

      {K::Button, "cmdTime", 120, kTimeRow - 40, kCommand, kCommandHeight, "&Time",
       Into(&Form16::cmdTime), 8},
      {K::Box, "txtTime", 1380, kTimeRow, 720, 0, "Maximum 59999", Into(&Form16::txtTime), 2,
       HeldAbove(AfterChange(WholeNumberField(5)), kTimeLimit)},
      {K::Label, "lblmin", 2160, kTimeRow + 30, 0, 0, "min  OR", Into(&Form16::lblmin)},
      {K::Box, "txtd", 2880, kTimeRow, 360, 0, "Maximum 99", Into(&Form16::txtd), 3,
       AfterChange(WholeNumberField(2))},
      {K::Label, "Label1", 3270, kTimeRow + 30, 0, 0, "d", Into(&Form16::Label1)},
      {K::Box, "txth", 3480, kTimeRow, 480, 0, "Maximum 999", Into(&Form16::txth), 4,
       AfterChange(WholeNumberField(3))},
      {K::Label, "lblh", 3990, kTimeRow + 30, 0, 0, "h", Into(&Form16::lblh)},
      {K::Box, "txtM", 4200, kTimeRow, 360, 0, "Maximum 59", Into(&Form16::txtM), 5,
       HeldAbove(AfterChange(WholeNumberField(2)), 59)},
      {K::Label, "lblm", 4590, kTimeRow + 30, 0, 0, "m", Into(&Form16::lblm)},

      // Held above its maximum as its siblings hold theirs.
      {K::Button, "cmdDistance", 120, kDistanceRow - 40, kCommand, kCommandHeight, "&Distance",
       Into(&Form16::cmdDistance), 9},
      {K::Box, "txtDistance", 1380, kDistanceRow, 720, 0, "Maximum 9999.9",
       Into(&Form16::txtDistance), 6, QuantityUpToField(6, kDistanceLimit)},
      {K::Label, "lblnm", 2160, kDistanceRow + 30, 0, 0, "nm", Into(&Form16::lblnm)},

      {K::Button, "cmdClear", 120, 2400, kCommand, kCommandHeight, "&Clear",
       Into(&Form16::cmdClear), 10},
  };
  return table;
}

void Form16::buildControls() {
  platform::BuildLayout(*this, layout());
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  txtSpeed->setFocus();
}

void Form16::connectHandlers() {
  using platform::OnCommand;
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

void Form16::RangeTest(InputBox *box, double maximum) {
  box->setBackColor(platform::NormalBackColor());
  if (box->value() > maximum) {
    box->setBackColor(platform::ErrorBackColor());
    platform::MsgBox(QStringLiteral("Out of Range"), platform::MsgButtons::Ok,
                     platform::MsgIcon::None, QString(), this);
  }
}

void Form16::txtTime_Change() {
  if (CalcFlag) return;
  TimeUpdateFlag = true;
  const bool typed = !txtTime->text().isEmpty();
  for (InputBox *b : {txtd, txth, txtM}) {
    b->setEnabled(!typed);
    b->setBackColor(typed ? platform::InactiveBackColor() : platform::NormalBackColor());
    if (typed) b->setText(QString());
  }
  RangeTest(txtTime, kTimeLimit);
  TimeUpdateFlag = false;
}

void Form16::DayHourMinuteChanged() {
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
  RangeTest(txtM, 59);
}

double Form16::TimeMinutes() const {
  return piloting::TimeMinutes(!txtTime->text().isEmpty(), txtTime->value(), txtd->value(),
                               txth->value(), txtM->value());
}

// ---- The commands -----------------------------------------------------------------------------

void Form16::ShowLimitMessage() { platform::MsgBox(QString::fromLatin1(kLimitMessage)); }

void Form16::cmdDistance_Click() {
  Begin(resultDistance);
  Lowered calculating(CalcFlag);
  const DistanceResult r = Distance(txtSpeed->value(), TimeMinutes());
  CalculatedDistance = r.Distance;
  txtDistance->setText(Q(r.Text));
  resultDistance->shown();  // also the dashes of a distance over the limit
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdSpeed_Click() {
  Begin(resultSpeed);
  Lowered calculating(CalcFlag);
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
  CalculatedSpeed = r.Speed;
  // The box's four characters cut the dashes to four.
  txtSpeed->setText(Q(r.Text).left(txtSpeed->config().maxLength));
  resultSpeed->shown();
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdTime_Click() {
  Begin(resultTime);
  Lowered calculating(CalcFlag);
  for (InputBox *b : {txtTime, txtd, txth, txtM}) {
    b->setEnabled(true);
    b->setBackColor(platform::NormalBackColor());
  }
  if (txtSpeed->value() == 0) {
    platform::MsgBox(QString::fromLatin1(kNotEnoughInputs));
    return;
  }
  const TimeResult r = Time(txtDistance->value(), txtSpeed->value());
  CalculatedTime = r.Minutes;
  txtTime->setText(Q(r.Total));
  txtd->setText(Q(r.Days));
  txth->setText(Q(r.Hours));
  txtM->setText(Q(r.Mins));
  resultTime->shown();
  if (r.Exceeded) ShowLimitMessage();
}

void Form16::cmdClear_Click() {
  for (platform::Result *r : {resultDistance, resultSpeed, resultTime}) r->forget();
  for (InputBox *b : {txtDistance, txtSpeed, txtTime, txtd, txth, txtM}) b->setText(QString());
  CalcFlag = false;
  txtTime_Change();
  txtd_Change();
  txth_Change();
  txtM_Change();
}

void Form16::cmdPrint_Click() { platform::PrintActiveWindow(this); }

}  // namespace piloting
