#include "tides/core/tidal_current.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "numtext/run_inputs.h"

namespace tides {
namespace {

using numtext::Format;
using numtext::FormatSingle;
using numtext::Val;
using numtext::WholeClockMinutes;

// A time difference of Table 2 applied to a Table 1 time: the clock time of the day, however
// many days the difference carries it (its hours box takes up to 99).
int LocalizeInDay(int eventTime, const std::string &hourBox, const std::string &minuteBox) {
  return numtext::DayMinutes(eventTime + Table2Difference(hourBox, minuteBox));
}

// A localized maximum velocity: ratio times velocity, stored as a Single, then to hundredths
// (to tenths under the 50-90 rule), with exactly a half added. Single-precision step: the
// product is rounded to a single before its rounding to hundredths or tenths, and the result is
// held as a single.
float LocalVelocity(const std::string &ratioBox, const std::string &velocityBox, bool tenths) {
  const float v = static_cast<float>(Val(ratioBox) * Val(velocityBox));
  return static_cast<float>(numtext::RoundHalfUp(v, tenths ? 1 : 2));
}

std::string VelocityText(float v, CurrentMethod method) {
  return FormatSingle(v, method == CurrentMethod::Rule5090 ? "0.0" : "0.00");
}

// The interval between two times of the day, taken across midnight when that is shorter
// (exactly 12 hours stays).
int DayInterval(int a, int b) {
  int i = std::abs(a - b);
  if (i > 720) i = std::abs(i - 1440);
  return i;
}

// The 50-90 rule's factor of the division point nearest the desired time.
void Rule5090(CurrentWork &w) {
  // A third of the slack-to-maximum time in whole minutes (stored as a Single first).
  // Single-precision step: the third is rounded to a single before it is rounded to the minute,
  // so a third that lies on a half minute goes the way its single lies.
  const float third = static_cast<float>(w.SlackMaxInterval / 3.0);
  w.ThirdInterval = static_cast<float>(numtext::RoundHalfUp(third));

  // The two events and the desired time on one time line. When the pair lies across midnight
  // the later event (the smaller clock time) is carried to the next day, and so is a desired
  // time that lies after midnight.
  int slack = w.SelectedSlackTime, maximum = w.SelectedMaxTime, desired = w.DesiredTime;
  const bool acrossMidnight = std::abs(slack - maximum) > 720;
  if (acrossMidnight) {
    if (slack < maximum)
      slack += 1440;
    else
      maximum += 1440;
    if (desired < std::min(slack, maximum) - 720) desired += 1440;
  }

  // Single-precision step: the division points are the first event plus whole thirds added in
  // single precision, and their distances from the desired time are differences of singles
  // (whole minutes, all exact in a single); the nearest is chosen on those singles.
  w.RuleTimes[0] = static_cast<float>(std::min(slack, maximum));
  for (int k = 1; k < 4; ++k) w.RuleTimes[k] = w.RuleTimes[k - 1] + w.ThirdInterval;
  const float d = static_cast<float>(desired);
  for (int k = 0; k < 4; ++k) w.RuleDistances[k] = std::fabs(w.RuleTimes[k] - d);

  // From Time#1 on as long as the next point is not farther: midway takes the later point.
  int nearest = 0;
  while (nearest < 3 && w.RuleDistances[nearest + 1] <= w.RuleDistances[nearest]) ++nearest;

  static const double kRising[] = {0, 0.5, 0.9, 1.0};
  static const double kFalling[] = {1.0, 0.9, 0.5, 0};
  w.VelocityFactor = slack <= maximum ? kRising[nearest] : kFalling[nearest];

  // Each point is printed as its clock time: a point carried to the next day, or one that the
  // rounded thirds put a minute past 2359, at its hour of that day.
  for (int k = 0; k < 4; ++k) w.RuleTimeTexts[k] = ClockText(static_cast<int>(w.RuleTimes[k]));
}

}  // namespace

double Table3BFactor(int slackDesiredInterval, int slackMaxInterval, double r) {
  if (slackDesiredInterval == 60 && slackMaxInterval == 100) return 0.8;
  if (r <= 0.087) return 0.2;
  if (r < 0.149) return 0.3;
  if (r < 0.208) return 0.4;
  if (r < 0.29) return 0.5;
  if (r < 0.366) return 0.6;
  if (r < 0.486) return 0.7;
  if (r < 0.594) return 0.8;
  if (r < 0.767) return 0.9;
  return 1.0;
}

namespace {

// The first required entry left blank: its message, and into `focus` the box that takes the
// focus with it (none for a missing slack, maximum or velocity). Null when all are there.
const char *MissingEntry(const CurrentBoxes &in, std::optional<CurrentField> &focus) {
  if (in.DesTime.empty()) {
    focus = CurrentField::DesTime;
    return kNoDesiredTimeMessage;
  }
  if ((in.TimeSlackBeforeFlood.empty() && in.TimeSlackBeforeEbb.empty()) ||
      (in.TimeFlood.empty() && in.TimeEbb.empty()))
    return kNoSlackOrMaximumMessage;
  if (in.VelFlood.empty() && in.VelEbb.empty()) return kNoVelocityMessage;
  return nullptr;
}

// The omitted Table 2 entries completed: no difference, a ratio of one.
CurrentBoxes CompletedTable2(const CurrentBoxes &in, std::vector<BoxWrite<CurrentField>> &writes) {
  CurrentBoxes b = in;
  auto complete = [&writes](std::string &text, CurrentField field, const char *empty,
                            const char *minus) { CompleteBox(text, field, empty, minus, writes); };
  complete(b.Tab2SlackFHour, CurrentField::Tab2SlackFHour, "+0", "-0");
  complete(b.Tab2SlackFMin, CurrentField::Tab2SlackFMin, "0", nullptr);
  complete(b.Tab2FloodHour, CurrentField::Tab2FloodHour, "+0", "-0");
  complete(b.Tab2FloodMin, CurrentField::Tab2FloodMin, "0", nullptr);
  complete(b.Tab2FloodMult, CurrentField::Tab2FloodMult, "1", nullptr);
  complete(b.Tab2SlackEHour, CurrentField::Tab2SlackEHour, "+0", "-0");
  complete(b.Tab2SlackEMin, CurrentField::Tab2SlackEMin, "0", nullptr);
  complete(b.Tab2EbbHour, CurrentField::Tab2EbbHour, "+0", "-0");
  complete(b.Tab2EbbMin, CurrentField::Tab2EbbMin, "0", nullptr);
  complete(b.Tab2EbbMult, CurrentField::Tab2EbbMult, "1", nullptr);
  return b;
}

// The reference station's event times and the desired time, minutes of the day.
void EventTimes(const CurrentBoxes &b, CurrentWork &w) {
  w.EventTime[kSlackBeforeFlood] = WholeClockMinutes(b.TimeSlackBeforeFlood);
  w.EventTime[kSlackBeforeEbb] = WholeClockMinutes(b.TimeSlackBeforeEbb);
  w.EventTime[kMaxFlood] = WholeClockMinutes(b.TimeFlood);
  w.EventTime[kMaxEbb] = WholeClockMinutes(b.TimeEbb);
  w.DesiredTime = WholeClockMinutes(b.DesTime);
}

// The events at the substation: each reference time with its Table 2 difference, in the day.
void LocalizeEvents(const CurrentBoxes &b, CurrentWork &w) {
  w.LocalizedTime[kSlackBeforeFlood] =
      LocalizeInDay(w.EventTime[kSlackBeforeFlood], b.Tab2SlackFHour, b.Tab2SlackFMin);
  w.LocalizedTime[kSlackBeforeEbb] =
      LocalizeInDay(w.EventTime[kSlackBeforeEbb], b.Tab2SlackEHour, b.Tab2SlackEMin);
  w.LocalizedTime[kMaxFlood] =
      LocalizeInDay(w.EventTime[kMaxFlood], b.Tab2FloodHour, b.Tab2FloodMin);
  w.LocalizedTime[kMaxEbb] = LocalizeInDay(w.EventTime[kMaxEbb], b.Tab2EbbHour, b.Tab2EbbMin);
}

// The flood and ebb velocities at the substation: to tenths under the 50-90 rule, else to
// hundredths.
void LocalizeVelocities(const CurrentBoxes &b, CurrentMethod method, CurrentWork &w) {
  const bool tenths = method == CurrentMethod::Rule5090;
  w.LocalizedVelocity[0] = LocalVelocity(b.Tab2FloodMult, b.VelFlood, tenths);
  w.LocalizedVelocity[1] = LocalVelocity(b.Tab2EbbMult, b.VelEbb, tenths);
}

}  // namespace

CurrentStart StartCurrent(const CurrentBoxes &in, CurrentMethod method, CurrentWork &w) {
  CurrentStart start;
  if (const char *missing = MissingEntry(in, start.Focus)) {
    start.Message = missing;
    return start;
  }
  const CurrentBoxes b = CompletedTable2(in, start.Writes);
  EventTimes(b, w);
  LocalizeEvents(b, w);
  LocalizeVelocities(b, method, w);
  start.Ok = true;
  return start;
}

numtext::PrintPage LocalizedDataLine(const CurrentBoxes &in, CurrentMethod method,
                                     const CurrentWork &w) {
  numtext::PrintPage s;
  s.Text("  Localized Data:  ").Text(in.Tab2Diff);
  auto time = [&w](CurrentEvent e) { return ClockText(w.LocalizedTime[e]); };
  if (!in.TimeSlackBeforeFlood.empty()) s.Tab(74).Text(time(kSlackBeforeFlood));
  if (!in.TimeFlood.empty())
    s.Tab(90)
        .Text(time(kMaxFlood))
        .Tab(103)
        .Text(VelocityText(w.LocalizedVelocity[0], method))
        .Text(" kn");
  if (!in.TimeSlackBeforeEbb.empty()) s.Tab(117).Text(time(kSlackBeforeEbb));
  if (!in.TimeEbb.empty()) {
    s.Tab(133)
        .Text(time(kMaxEbb))
        .Tab(146)
        .Text(VelocityText(w.LocalizedVelocity[1], method))
        .Text(" kn")
        .EndLine();
  }
  return s;
}

namespace {

// The selected slack and maximum.
void SelectSlackAndMax(const CurrentChoice &c, CurrentWork &w) {
  if (c.SBF) w.SelectedSlackTime = w.LocalizedTime[kSlackBeforeFlood];
  if (c.SBE) w.SelectedSlackTime = w.LocalizedTime[kSlackBeforeEbb];
  if (c.F) w.SelectedMaxTime = w.LocalizedTime[kMaxFlood];
  if (c.E) w.SelectedMaxTime = w.LocalizedTime[kMaxEbb];
}

// The intervals (across midnight when shorter), split for printing before Table 3's steps;
// true where the chosen slack and maximum bracket the desired time.
bool CurrentIntervals(CurrentWork &w, bool table3) {
  w.SlackMaxInterval = DayInterval(w.SelectedSlackTime, w.SelectedMaxTime);
  w.SlackDesiredInterval = DayInterval(w.SelectedSlackTime, w.DesiredTime);
  // The chosen slack and maximum bracket the desired time: it lies on the shorter stretch of
  // the day between them, or the stream it would describe is another one.
  const bool bracketed =
      w.SlackDesiredInterval + DayInterval(w.DesiredTime, w.SelectedMaxTime) == w.SlackMaxInterval;
  w.SlackMaxHM = SplitMinutes(w.SlackMaxInterval);
  w.SlackDesiredHM = SplitMinutes(w.SlackDesiredInterval);
  if (table3) {
    w.SlackMaxInterval = Table3Step(w.SlackMaxInterval);
    w.SlackDesiredInterval = Table3Step(w.SlackDesiredInterval);
  }
  return bracketed;
}

// The velocity factor of the method.
void VelocityFactor(CurrentWork &w, CurrentMethod method) {
  w.IntervalRatio = static_cast<double>(w.SlackDesiredInterval) / w.SlackMaxInterval;
  switch (method) {
    case CurrentMethod::Calculation:
    case CurrentMethod::Table3A:
      w.VelocityFactor = numtext::RoundHalfUp(std::sin(numtext::kPi / 2 * w.IntervalRatio), 1);
      break;
    case CurrentMethod::Table3B:
      w.VelocityFactor = Table3BFactor(w.SlackDesiredInterval, w.SlackMaxInterval, w.IntervalRatio);
      break;
    case CurrentMethod::Rule5090: Rule5090(w); break;
  }
}

// The worksheet's entering arguments: the intervals and the velocity factor they give.
void PrintEnteringArguments(numtext::PrintPage &ws, CurrentMethod method, const CurrentWork &w) {
  const bool table3 = method == CurrentMethod::Table3A || method == CurrentMethod::Table3B;
  const bool rule = method == CurrentMethod::Rule5090;
  ws.Text(table3 ? "  Entering Arguments for Table 3 (from Localized Data):"
          : rule ? "  Entering Arguments for 50-90 Rule:"
                 : "  Entering Arguments for Calculation:",
          true)
      .EndLine();
  ws.Text("     Time Interval Between Selected Slack & Max.  ")
      .Tab(130)
      .Text(IntervalText(w.SlackMaxHM.hours, w.SlackMaxHM.minutes))
      .Text(" (")
      .Text(Format(w.SlackMaxInterval, "#"))
      .Text(" m)")
      .EndLine();
  const char *factorSource = table3 ? "Table 3"
                             : rule ? "50-90 Rule (as percent change)"
                                    : "calculation";
  if (!rule) {
    ws.Text("     Time Interval Between Selected Slack & Desired Time  ")
        .Tab(130)
        .Text(IntervalText(w.SlackDesiredHM.hours, w.SlackDesiredHM.minutes))
        .EndLine();
    ws.Tab(51)
        .Text("Velocity Factor from ")
        .Text(factorSource)
        .Tab(133)
        .Text(Format(w.VelocityFactor, "0.0"))
        .EndLine();
  } else {
    ws.Text("     Time Interval Between Selected Slack & Max./3")
        .Tab(134)
        .Text(numtext::PrintTextSingle(w.ThirdInterval))
        .Text("m")
        .EndLine();
    ws.Text("     Time#1-4  ");
    for (const std::string &t : w.RuleTimeTexts) ws.Text(t + " ");
    ws.Tab(51)
        .Text("Velocity Factor from ")
        .Text(factorSource)
        .Tab(133)
        .Text(numtext::PrintText(w.VelocityFactor * 100) + "%")
        .EndLine();
  }
}

// The heading of the factor's application, the localized maximum velocity of the ticked maximum
// and the factor that multiplies it.
void PrintMaximumAndFactor(numtext::PrintPage &ws, CurrentMethod method, const CurrentChoice &c,
                           const CurrentWork &w, int maxIndex) {
  const bool table3 = method == CurrentMethod::Table3A || method == CurrentMethod::Table3B;
  const bool rule = method == CurrentMethod::Rule5090;
  ws.Text(table3 ? "  Application of Table 3 Factor:"
          : rule ? "  Application of 50-90 Rule Factor:"
                 : "  Application of Calculated Factor:",
          true)
      .EndLine();
  ws.Text("     Max. Velocity at Local (Table 2) Substation: ")
      .Text("Max. F", c.F)
      .Text(" or ")
      .Text("Max. E", c.E)
      .Tab(131)
      .Text(VelocityText(w.LocalizedVelocity[maxIndex], method))
      .Text(" kn")
      .EndLine();
  ws.Text(table3 ? "     Table 3 Velocity Factor:"
          : rule ? "     50-90 Rule Velocity Factor:"
                 : "     Calculated Velocity Factor:")
      .Tab(60)
      .Text("(Multiply)")
      .Tab(131)
      .Text("x " + Format(w.VelocityFactor, "0.0"))
      .EndLine();
}

// The predicted velocity, the drift.
void PrintDrift(numtext::PrintPage &ws, const CurrentWork &w) {
  ws.Text(
        "  Predicted Tidal Current Velocity at Desired Time at Local (Table 2) "
        "Substation")
      .Tab(115)
      .Text("Drift = ")
      .Tab(132)
      .Text(FormatSingle(w.PredictedVelocity, "0.0"))
      .Text(" kn")
      .EndLine();
}

// The direction of the ticked current, the set, from its Table 2 box.
void PrintSet(numtext::PrintPage &ws, const CurrentBoxes &in, const CurrentChoice &c) {
  ws.Text("  DIRECTION")
      .Tab(45)
      .Text("Direction of Tidal Current (")
      .Text("F", c.F)
      .Text(" or ")
      .Text("E", c.E)
      .Text(") Desired")
      .EndLine();
  const std::string &set = c.F ? in.SetFlood : in.SetEbb;
  ws.Text("  from Table 2")
      .Tab(50)
      .Text("Time at Local (Table 2) Substation")
      .Tab(115)
      .Text("Set = ")
      .Tab(133)
      .Text(Format(Val(set), "000") + numtext::kDegree)
      .EndLine();
}

// The worksheet's application of the factor to the ticked maximum, the drift and the set.
void PrintFactorApplication(numtext::PrintPage &ws, const CurrentBoxes &in, CurrentMethod method,
                            const CurrentChoice &c, const CurrentWork &w, int maxIndex) {
  PrintMaximumAndFactor(ws, method, c, w, maxIndex);
  PrintDrift(ws, w);
  PrintSet(ws, in, c);
}

}  // namespace

CurrentFinish FinishCurrent(const CurrentBoxes &in, CurrentMethod method, const CurrentChoice &c,
                            CurrentWork &w) {
  CurrentFinish finish;
  const bool table3 = method == CurrentMethod::Table3A || method == CurrentMethod::Table3B;

  SelectSlackAndMax(c, w);
  const bool bracketed = CurrentIntervals(w, table3);
  if (w.SlackMaxInterval == 0) {
    finish.Message = kSlackAtMaximumMessage;
    return finish;
  }
  if (!bracketed) {
    finish.Message = kOutsideChosenPairMessage;
    return finish;
  }

  VelocityFactor(w, method);
  // At the slack itself the stream is slack, and at the maximum it runs at the maximum, by
  // every method: Table 3B's first step (0.2) and the 50-90 rule's division points, a minute
  // off the maximum where the thirds are rounded, would not say so.
  if (w.DesiredTime == w.SelectedSlackTime) w.VelocityFactor = 0;
  if (w.DesiredTime == w.SelectedMaxTime) w.VelocityFactor = 1.0;

  // The drift: the localized velocity of the ticked maximum times the factor.
  const int maxIndex = c.E && !c.F ? 1 : 0;
  // Single-precision step: the product of the single velocity and the factor is formed in
  // double and rounded to a single, which the worksheet prints to tenths.
  w.PredictedVelocity = static_cast<float>(w.LocalizedVelocity[maxIndex] * w.VelocityFactor);

  // The worksheet.
  numtext::PrintPage &ws = finish.Worksheet;
  ws.LinePitch(kWorksheetLineTwips);
  PrintEnteringArguments(ws, method, w);
  PrintFactorApplication(ws, in, method, c, w, maxIndex);
  finish.Ok = true;
  return finish;
}

}  // namespace tides
