// The time of day calculator of the navigation math window: a zone time at one place, its zone,
// an interval added or subtracted and the zone at the other place give the zone time there.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

#include "platform/input/tips.h"
#include "platform/system/messages.h"
#include "platform/system/strings.h"
#include "platform/window/controls.h"
#include "platform/window/layout.h"
#include "platform/window/result.h"
#include "utilities/core/navigation_math.h"
#include "utilities/navigation_math_rows.h"
#include "utilities/navigation_math_window.h"

namespace utilities {

using platform::FieldConfig, platform::InputBox, platform::Layout, platform::Q, platform::S;
using K = platform::Kind;

namespace navigation_math {

// The time of day calculator: a zone time, its zone, an interval and the zone at the other place.
Layout TimeOfDayRows() {
  // The calculator's area starts here, just under the rule that layout() draws across the right
  // area at 3180; every row below sets its top as an offset from this value.
  constexpr int top = 3300;
  constexpr int x = kZoneLeft;
  // The tab stops run from t to t + 13 in reading order. OperatorRows takes t + 4 and t + 5 for
  // its two options, so the interval boxes start at t + 6.
  constexpr int t = kTimeOfDayTab;
  // The zones: hours always typed (never locked), minutes from the list.
  const FieldConfig zoneHours = platform::ZoneHoursField([] { return true; }, -13, 12);
  // Only these minutes can be chosen for either zone. Form_Load and cmdClearToD select "00" in
  // both lists.
  const QStringList zoneMinutes = {"00", "30", "45"};
  // The heading, the caption of the zone time at A and its four-digit clock-time box come first.
  // The remaining blocks are appended after them in screen order.
  Layout rows = {
      Caption({.kind = K::Label,
               ZEN_NAMED(Form15, lblTimeOfDay),
               .left = kRight,
               .top = top,
               .text = "Time of Day Calculator",
               .font = {.family = platform::kTahoma, .underline = true}}),
      Caption({.kind = K::Label,
               .name = "lblTime1",
               .left = kRight,
               .top = top + 330,
               .text = "ZT at Location A (hhmm)"}),
      {.kind = K::Box,
       ZEN_NAMED(Form15, txtTime1),
       .left = x,
       .top = top + 330,
       .width = 600,
       .tab = t,
       .config = platform::ClockTimeField(4)},
  };
  // Appends a block to the end of rows, so the rows keep the order in which they are added here.
  const auto add = [&rows](const Layout &more) {
    rows.insert(rows.end(), more.begin(), more.end());
  };
  // The zone description at location A: hours, minutes and daylight saving.
  add({Caption({.kind = K::Label,
                ZEN_NAMED(Form15, lblZD1),
                .left = kRight,
                .top = top + 720,
                .text = "ZD at Location A",
                .tip = "Zone Description"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtZDh1),
        .left = x,
        .top = top + 720,
        .width = 480,
        .tab = t + 1,
        .config = zoneHours},
       Caption({.kind = K::Label,
                .name = "txtZDh1Unit",
                .left = x + 495,
                .top = top + 720,
                .text = "h"}),
       {.kind = K::List,
        ZEN_NAMED(Form15, cboZDm1),
        .left = x + 660,
        .top = top + 720 - 8,
        .width = 600,
        .height = 300,
        .tab = t + 2,
        .items = zoneMinutes},
       Caption({.kind = K::Label,
                .name = "cboZDm1Unit",
                .left = x + 1275,
                .top = top + 720,
                .text = "m"}),
       {.kind = K::Check,
        ZEN_NAMED(Form15, chkDST1),
        .left = x + 1500,
        .top = top + 720 + 15,
        .width = 240,
        .height = 255,
        .tip = platform::kDaylightSavingTip,
        .tab = t + 3,
        .small = false},
       Caption({.kind = K::Label,
                ZEN_NAMED(Form15, chkDST1Label),
                .left = x + 1740,
                .top = top + 720,
                .text = "DST",
                .tip = platform::kDaylightSavingTip})});
  // The interval's caption is a row of its own, so that the operator frame can be placed between
  // it and the day box.
  add({Caption({.kind = K::Label,
                .name = "lblInterval",
                .left = kRight,
                .top = top + 1230,
                .text = "Interval"})});
  // A 480 by 600 frame holding a "+" option and a "-" option, with its top 180 above the interval
  // boxes so the two options straddle them. buildControls checks optAddToD, so adding is chosen
  // when the window opens.
  add(OperatorRows("frameOpToD", &Form15::frameOpToD, "optAddToD", &Form15::optAddToD,
                   "optSubtractToD", &Form15::optSubtractToD, kRight + 1080, top + 1050, t + 4));
  // One field config is shared by the day, hour and minute boxes of the interval.
  const FieldConfig part = platform::QuantityField(0);
  add({{.kind = K::Box,
        ZEN_NAMED(Form15, txtIntD),
        .left = x - 360,
        .top = top + 1230,
        .width = 600,
        .tab = t + 6,
        .config = part},
       Caption(
           {.kind = K::Label, .name = "lblIntD", .left = x + 255, .top = top + 1230, .text = "d"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtIntH),
        .left = x + 420,
        .top = top + 1230,
        .width = 600,
        .tab = t + 7,
        .config = part},
       Caption(
           {.kind = K::Label, .name = "lblIntH", .left = x + 1035, .top = top + 1230, .text = "h"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtIntM),
        .left = x + 1200,
        .top = top + 1230,
        .width = 600,
        .tab = t + 8,
        .config = part},
       Caption({.kind = K::Label,
                .name = "lblIntM",
                .left = x + 1815,
                .top = top + 1230,
                .text = "m"})});
  // The zone description at location B.
  add({Caption({.kind = K::Label,
                ZEN_NAMED(Form15, lblZD2),
                .left = kRight,
                .top = top + 1740,
                .text = "ZD at Location B",
                .tip = "Zone Description"}),
       {.kind = K::Box,
        ZEN_NAMED(Form15, txtZDh2),
        .left = x,
        .top = top + 1740,
        .width = 480,
        .tab = t + 9,
        .config = zoneHours},
       Caption({.kind = K::Label,
                .name = "txtZDh2Unit",
                .left = x + 495,
                .top = top + 1740,
                .text = "h"}),
       {.kind = K::List,
        ZEN_NAMED(Form15, cboZDm2),
        .left = x + 660,
        .top = top + 1740 - 8,
        .width = 600,
        .height = 300,
        .tab = t + 10,
        .items = zoneMinutes},
       Caption({.kind = K::Label,
                .name = "cboZDm2Unit",
                .left = x + 1275,
                .top = top + 1740,
                .text = "m"}),
       {.kind = K::Check,
        ZEN_NAMED(Form15, chkDST2),
        .left = x + 1500,
        .top = top + 1740 + 15,
        .width = 240,
        .height = 255,
        .tip = platform::kDaylightSavingTip,
        .tab = t + 11,
        .small = false},
       Caption({.kind = K::Label,
                ZEN_NAMED(Form15, chkDST2Label),
                .left = x + 1740,
                .top = top + 1740,
                .text = "DST",
                .tip = platform::kDaylightSavingTip})});
  // The two result boxes have no tab stop. txtDays sits beside the zone time and receives only the
  // day text that the calculation returns.
  add({Caption({.kind = K::Label,
                .name = "lblTimeB",
                .left = kRight,
                .top = top + 2130,
                .text = "ZT at Location B"}),
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtTimeResult),
        .left = x,
        .top = top + 2130,
        .width = 600},
       {.kind = K::ResultBox,
        ZEN_NAMED(Form15, txtDays),
        .left = x + 660,
        .top = top + 2130,
        .width = 1200},
       {.kind = K::Button,
        ZEN_NAMED(Form15, cmdCalculateToD),
        .left = x,
        .top = top + 2520,
        .width = 1200,
        .height = kButtonHeight,
        .text = "Calcula&te",
        .tab = t + 12},
       {.kind = K::Button,
        ZEN_NAMED(Form15, cmdClearToD),
        .left = x + 1320,
        .top = top + 2520,
        .width = 960,
        .height = kButtonHeight,
        .text = "Cl&ear",
        .tab = t + 13}});
  // The rows are returned in order and joined with the other tools' rows by Form15::layout().
  return rows;
}

}  // namespace navigation_math

// Called from the constructor after buildControls, so every control named here already exists.
void Form15::setUpTimeOfDay() {
  // The zone time at location B, taken off by a change of any input.
  resultTimeOfDay = new platform::Result(this, QStringLiteral("resultTimeOfDay"),
                                         [this] { EmptyTimeOfDayResult(); });
  // All twelve inputs of the calculator are watched, including both operator options and both
  // daylight-saving boxes. Any of them changing calls EmptyTimeOfDayResult through the Result.
  resultTimeOfDay->watch({txtTime1, txtZDh1, cboZDm1, chkDST1, optAddToD, optSubtractToD, txtIntD,
                          txtIntH, txtIntM, txtZDh2, cboZDm2, chkDST2});

  // The extra text names the command, which the handler passes to platform::OnCommand along with
  // the click action.
  platform::OnCommand(
      cmdCalculateToD, [this] { cmdCalculateToD_Click(); }, QStringLiteral("Time of day"));
  platform::OnCommand(cmdClearToD, [this] { cmdClearToD_Click(); });
}

// Shared by the Result's callback and by a refused calculation, so that no earlier zone time is
// left showing.
void Form15::EmptyTimeOfDayResult() {
  txtTimeResult->clear();
  txtDays->clear();
}

void Form15::cmdCalculateToD_Click() {
  // begin starts the command's result. The matching shown call at the end is reached only when a
  // zone time has been written, never on a refusal.
  resultTimeOfDay->begin();
  TimeOfDayInputs in;
  // The raw texts of the boxes and lists are handed on unparsed; TimeOfDay checks them and
  // converts them.
  in.TimeText = S(txtTime1->text());
  in.ZDh1 = S(txtZDh1->text());
  in.ZDm1 = S(cboZDm1->currentText());
  in.DST1 = chkDST1->isChecked();
  // Only the subtract option is read; when it is not checked, the interval is added.
  in.Subtract = optSubtractToD->isChecked();
  in.IntD = S(txtIntD->text());
  in.IntH = S(txtIntH->text());
  in.IntM = S(txtIntM->text());
  in.ZDh2 = S(txtZDh2->text());
  in.ZDm2 = S(cboZDm2->currentText());
  in.DST2 = chkDST2->isChecked();
  // The result carries either a message or the texts of the result: a non-empty Message means the
  // inputs were refused.
  const TimeOfDayResult r = TimeOfDay(in);
  // On a refusal, the result boxes are emptied before the message box appears, so the message
  // never stands beside a time from an earlier calculation.
  if (!r.Message.empty()) {
    EmptyTimeOfDayResult();
    platform::MsgBox(Q(r.Message));
    return;
  }
  txtTimeResult->setText(Q(r.TimeText));
  // The day text is written only when TimeOfDay returned one.
  if (!r.DaysText.empty()) txtDays->setText(Q(r.DaysText));
  resultTimeOfDay->shown();
}

// Puts the inputs back to their opening state: boxes emptied, daylight saving unticked and both
// minute lists at "00", the same value Form_Load selects.
void Form15::cmdClearToD_Click() {
  // The six typed boxes are emptied in one loop over an initializer list of their pointers.
  for (InputBox *b : {txtTime1, txtZDh1, txtZDh2, txtIntD, txtIntH, txtIntM}) b->clear();
  txtTimeResult->clear();
  chkDST1->setChecked(false);
  chkDST2->setChecked(false);
  // The minute lists are reset by selecting their text rather than by index, the same call
  // Form_Load uses.
  platform::SelectListText(cboZDm1, QStringLiteral("00"));
  platform::SelectListText(cboZDm2, QStringLiteral("00"));
}

}  // namespace utilities
