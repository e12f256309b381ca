#include "piloting/speed_time_distance_window.h"

#include <QLabel>
#include <QPushButton>

#include "piloting/core/speed_time_distance.h"
#include "platform/build.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/guard.h"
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

void Form16::buildControls() {
  using namespace platform;
  auto label = [this](const char *name, const QString &caption, int left, int top) {
    return Label(this, name, caption, left, top, kLabelHeight);
  };
  auto box = [this](const char *name, FieldConfig config, int left, int top, int width,
                    const char *tip) {
    return Box(this, name, std::move(config), left, top, width, kBoxHeight, tip);
  };
  auto command = [this](const char *name, const char *caption, int left, int top) {
    return Button(this, name, QString::fromLatin1(caption), left, top, 1095, 360);
  };

  Label2 = Label(this, "Label2",
                 "Enter at least two of the values.   Press the button of the value to be "
                 "(re)calculated.  (If present, previous value will be overwritten.)",
                 120, 120);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2->setGeometry(tw(120), tw(120), tw(5040), tw(660));

  cmdPrint = platform::PrintButton(this, 5340, 60);

  cmdSpeed = command("cmdSpeed", "&Speed", 120, kSpeedRow - 40);
  txtSpeed =
      box("txtSpeed", QuantityUpToField(4, kSpeedLimit), 1380, kSpeedRow, 720, "Maximum 99.9");
  lblkn = label("lblkn", "kn", 2160, kSpeedRow + 30);

  cmdTime = command("cmdTime", "&Time", 120, kTimeRow - 40);
  // The time boxes' change handlers are the window's own (the two forms of the time).
  auto total = WholeNumberField(5);
  total.afterChangeOnly = true;
  total.keepFocus = Above(kTimeLimit);
  txtTime = box("txtTime", total, 1380, kTimeRow, 720, "Maximum 59999");
  lblmin = label("lblmin", "min  OR", 2160, kTimeRow + 30);
  auto days = WholeNumberField(2);
  days.afterChangeOnly = true;
  txtd = box("txtd", days, 2880, kTimeRow, 360, "Maximum 99");
  Label1 = label("Label1", "d", 3270, kTimeRow + 30);
  auto hours = WholeNumberField(3);
  hours.afterChangeOnly = true;
  txth = box("txth", hours, 3480, kTimeRow, 480, "Maximum 999");
  lblh = label("lblh", "h", 3990, kTimeRow + 30);
  auto minutes = WholeNumberField(2);
  minutes.afterChangeOnly = true;
  minutes.keepFocus = Above(59);
  txtM = box("txtM", minutes, 4200, kTimeRow, 360, "Maximum 59");
  lblm = label("lblm", "m", 4590, kTimeRow + 30);

  cmdDistance = command("cmdDistance", "&Distance", 120, kDistanceRow - 40);
  // Held above its maximum as its siblings hold theirs.
  txtDistance = box("txtDistance", QuantityUpToField(6, kDistanceLimit), 1380, kDistanceRow, 720,
                    "Maximum 9999.9");
  lblnm = label("lblnm", "nm", 2160, kDistanceRow + 30);

  cmdClear = command("cmdClear", "&Clear", 120, 2400);

  platform::TabOrder({txtSpeed, txtTime, txtd, txth, txtM, txtDistance, cmdSpeed, cmdTime,
                      cmdDistance, cmdClear, cmdPrint});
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
