#include "tides/core/tide_height.h"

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
using numtext::Int;
using numtext::Val;
using numtext::WholeClockMinutes;

// The chosen method as the steps and the worksheet lines test it: Table 3, the Rule of Twelfths,
// the alternate rule, and either rule.
struct MethodKind {
  bool table3, rule, altRule, rules;
};

MethodKind KindOf(TideMethod method) {
  const bool rule = method == TideMethod::RuleOfTwelfths;
  const bool altRule = method == TideMethod::AltRuleOfTwelfths;
  return {method == TideMethod::Table3, rule, altRule, rule || altRule};
}

// A localized height: the reference height plus the Table 2 difference, or times the ratio that
// follows a leading "*"; rounded to tenths.
double LocalHeight(const std::string &heightBox, const std::string &differenceBox) {
  const double height = Val(heightBox);
  const double local = !differenceBox.empty() && differenceBox[0] == '*'
                           ? height * Val(std::string_view(differenceBox).substr(1))
                           : height + Val(differenceBox);
  return numtext::RoundHalfUp(local, 1, numtext::kHalfUpPast1e13);
}

HoursMinutes SplitInterval(int minutes) { return SplitMinutes(minutes); }

std::string Interval(const HoursMinutes &hm) { return IntervalText(hm.hours, hm.minutes); }

}  // namespace

int Table2Difference(const std::string &hourBox, const std::string &minuteBox) {
  const int magnitude =
      static_cast<int>(std::lround(std::fabs(Val(hourBox)) * 60 + Val(minuteBox)));
  return !hourBox.empty() && hourBox[0] == '-' ? -magnitude : magnitude;
}

int Table3Step(int minutes) {
  const int hours = minutes / 60;
  const int m = minutes - 60 * hours;
  const int step = m < 10 ? 0 : m < 30 ? 20 : m < 50 ? 40 : 60;
  return hours * 60 + step;
}

float TwelfthsFraction(int hoursOrStep) {
  // Single-precision step: the fractions are singles, so 0.05 and 0.95 carry the single's
  // rounding into the correction.
  static const float kFractions[] = {0.0f, 0.05f, 0.25f, 0.5f, 0.75f, 0.95f, 1.0f};
  if (hoursOrStep < 0) hoursOrStep = 0;
  if (hoursOrStep > 6) hoursOrStep = 6;
  return kFractions[hoursOrStep];
}

namespace {

// Reference times; across midnight (more than 12 hours apart) the earlier one is taken on the
// next day.
void ReferenceTimes(const TideBoxes &in, TideWork &w) {
  w.HighMinutes = WholeClockMinutes(in.TimeHigh);
  w.LowMinutes = WholeClockMinutes(in.TimeLow);
  if (std::abs(w.HighMinutes - w.LowMinutes) <= 720) return;
  if (w.HighMinutes < w.LowMinutes)
    w.HighMinutes += 1440;
  else
    w.LowMinutes += 1440;
}

// True when `minutes` lies between the two localized tides or at either of them.
bool WithinTides(const TideWork &w, int minutes) {
  return std::min(w.LocalHigh, w.LocalLow) <= minutes &&
         minutes <= std::max(w.LocalHigh, w.LocalLow);
}

// Empty and sign-only boxes are completed, in the box's own text.
TideBoxes CompletedBoxes(const TideBoxes &in, std::vector<BoxWrite<TideField>> &writes) {
  TideBoxes b = in;
  auto complete = [&writes](std::string &text, TideField field, const char *empty,
                            const char *minus) { CompleteBox(text, field, empty, minus, writes); };
  complete(b.HtHigh, TideField::HtHigh, "0", "-0");
  complete(b.HtLow, TideField::HtLow, "0", "-0");
  complete(b.Tab2HighHour, TideField::Tab2HighHour, "+0", "-0");
  complete(b.Tab2HighMin, TideField::Tab2HighMin, "0", nullptr);
  complete(b.Tab2HtHigh, TideField::Tab2HtHigh, "0", "-0");
  complete(b.Tab2LowHour, TideField::Tab2LowHour, "+0", "-0");
  complete(b.Tab2LowMin, TideField::Tab2LowMin, "0", nullptr);
  complete(b.Tab2HtLow, TideField::Tab2HtLow, "0", "-0");
  return b;
}

// Localized times and heights.
void LocalizeTides(const TideBoxes &b, TideWork &w) {
  w.LocalHigh = w.HighMinutes + Table2Difference(b.Tab2HighHour, b.Tab2HighMin);
  w.LocalLow = w.LowMinutes + Table2Difference(b.Tab2LowHour, b.Tab2LowMin);
  w.LocalHighHeight = LocalHeight(b.HtHigh, b.Tab2HtHigh);
  w.LocalLowHeight = LocalHeight(b.HtLow, b.Tab2HtLow);
}

// Of the whole days (0 the typed day) that put `clockMinutes` within [first, last], the one
// nearest the typed day; none when no day does.
std::optional<int> NearestDay(int clockMinutes, int first, int last) {
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const int earliest = -floorDiv(clockMinutes - first, 1440);  // first day at or after `first`
  const int latest = floorDiv(last - clockMinutes, 1440);      // last day at or before `last`
  if (earliest > latest) return std::nullopt;
  return std::clamp(0, earliest, latest);
}

// The desired clock time on the time line of the localized tides: on the day, nearest the
// typed one, that puts it strictly between them, else on the day that puts it at one of them;
// as typed when no day does. Either localized tide can lie days away from the reference time
// by its Table 2 difference (the boxes take up to 99 hours), or on the next day by the midnight
// rule; a stretch of more than a day between them holds the clock time on more than one day,
// and the typed day is kept where it is one of them.
int DesiredOnTideDay(const TideWork &w, int clockMinutes) {
  const int first = std::min(w.LocalHigh, w.LocalLow), last = std::max(w.LocalHigh, w.LocalLow);
  if (const std::optional<int> day = NearestDay(clockMinutes, first + 1, last - 1))
    return clockMinutes + 1440 * *day;
  if (const std::optional<int> day = NearestDay(clockMinutes, first, last))
    return clockMinutes + 1440 * *day;
  return clockMinutes;
}

// Intervals from the desired time and the duration of rise or fall; false for no duration,
// before the intervals are split into hours and minutes.
bool TideIntervals(const TideBoxes &b, TideWork &w) {
  w.DesiredMinutes = DesiredOnTideDay(w, WholeClockMinutes(b.DesTime));
  w.IntervalHigh = std::abs(w.DesiredMinutes - w.LocalHigh);
  w.IntervalLow = std::abs(w.DesiredMinutes - w.LocalLow);
  w.Duration = w.IntervalHigh + w.IntervalLow;
  if (w.Duration == 0) return false;
  w.IntervalHighHM = SplitInterval(w.IntervalHigh);
  w.IntervalLowHM = SplitInterval(w.IntervalLow);
  w.DurationHM = SplitInterval(w.Duration);
  return true;
}

// The range, the time factor from the nearer tide and the cosine curve's correction; Table 3
// takes the range to the nearest half unit and the factor to the nearest thirtieth.
void CosineCurve(TideWork &w, bool table3, int nearerTime) {
  // The range; Table 3 takes it to the nearest half unit.
  // Single-precision step: the difference of the double heights is rounded to a single, and
  // Table 3's half units are rounded from that single.
  w.TideRange = static_cast<float>(std::fabs(w.LocalHighHeight - w.LocalLowHeight));
  w.ActualRange = w.TideRange;
  if (table3) w.TideRange = static_cast<float>(numtext::RoundHalfUp(2.0 * w.TideRange) / 2);

  // The time factor; Table 3 takes it to the nearest thirtieth (the product in single
  // precision, halves up). Single-precision step: the quotient of the minutes is rounded to a
  // single, 30 times it is a product of singles, and the thirtieths are held as a single again.
  w.TimeFactor = static_cast<float>(
      std::fabs(static_cast<double>(w.DesiredMinutes - nearerTime) / w.Duration));
  if (table3) {
    const float thirtieths = 30.0f * w.TimeFactor;
    w.TimeFactor = static_cast<float>(numtext::RoundHalfUp(thirtieths) / 30);
  }

  // The cosine curve: the correction of the calculation and of Table 3.
  // Single-precision step: the curve is worked in double from the single range and factor, and
  // the correction is rounded to a single.
  w.Correction =
      static_cast<float>(w.TideRange / 2.0 * (1 - std::cos(numtext::kPi * w.TimeFactor)));
}

// The simplified Rule of Twelfths: whole hours from the preceding tide (halves up).
void RuleOfTwelfths(TideWork &w, bool highPrecedes, bool lowPrecedes) {
  if (highPrecedes) w.RuleHours = w.IntervalHigh;
  if (lowPrecedes) w.RuleHours = w.IntervalLow;
  w.RuleHours = static_cast<int>(numtext::RoundHalfUp(w.RuleHours / 60.0));
  w.TimeFactor = TwelfthsFraction(w.RuleHours);
  // Single-precision step: the correction is the product of two singles, formed in single
  // precision.
  w.Correction = w.TideRange * w.TimeFactor;
}

// The alternate Rule of Twelfths: the step of one sixth of the duration nearest the desired
// time; a desired time halfway between two steps takes the later. The steps are worked in whole
// seconds, where a sixth of whole minutes is exact (ten seconds a minute of the duration), so a
// desired time that lies halfway is found to be so.
void AltRuleOfTwelfths(TideWork &w, bool highPrecedes, bool lowPrecedes) {
  w.RuleStep = 10 * w.Duration;
  if (highPrecedes) w.StepTimes[0] = 60 * w.LocalHigh;
  if (lowPrecedes) w.StepTimes[0] = 60 * w.LocalLow;
  const int desired = 60 * w.DesiredMinutes;
  w.StepDistances[0] = std::abs(w.StepTimes[0] - desired);
  w.StepIndex = 6;
  for (int i = 1; i <= 6; ++i) {
    w.StepTimes[i] = w.StepTimes[i - 1] + w.RuleStep;
    w.StepDistances[i] = std::abs(w.StepTimes[i] - desired);
    if (w.StepDistances[i] > w.StepDistances[i - 1]) {
      w.StepIndex = i - 1;
      break;
    }
  }
  w.TimeFactor = TwelfthsFraction(w.StepIndex);
  // Single-precision step: the correction is the product of two singles, formed in single
  // precision.
  w.Correction = w.TideRange * w.TimeFactor;
}

// The correction and the predicted height, to tenths: from the nearer tide by the cosine
// curve, from the preceding tide by either rule.
void PredictedHeight(TideWork &w, bool twelfths, bool nearerHigh, bool highPrecedes,
                     bool lowPrecedes) {
  // Single-precision step: the correction is rounded to tenths from its single and held as a
  // single; the height is the double localized height and that single, rounded to a single, and
  // its tenths are rounded from that single and held as one.
  w.Correction = static_cast<float>(numtext::RoundHalfUp(w.Correction, 1, numtext::kHalfUpPast1e6));
  if (!twelfths) {
    w.TideHeight = static_cast<float>(nearerHigh ? w.LocalHighHeight - w.Correction
                                                 : w.LocalLowHeight + w.Correction);
  } else {
    if (lowPrecedes) w.TideHeight = static_cast<float>(w.LocalLowHeight + w.Correction);
    if (highPrecedes) w.TideHeight = static_cast<float>(w.LocalHighHeight - w.Correction);
  }
  w.TideHeight = static_cast<float>(numtext::RoundHalfUp(w.TideHeight, 1, numtext::kHalfUpPast1e6));
}

}  // namespace

namespace {

// The run stopped for `why`, with its message and the box that takes the focus.
TideCalculation Stopped(TideCalculation run, TideStop why, const char *message,
                        std::optional<TideField> focus = std::nullopt) {
  run.Stop = why;
  run.Message = message;
  run.Focus = focus;
  return run;
}

// The first of the required times left blank: into `run` its stop, message and box. False when
// all three are typed.
bool RequiredTimeMissing(const TideBoxes &in, TideCalculation &run) {
  if (in.DesTime.empty())
    run = Stopped(run, TideStop::NoDesiredTime, kNoDesiredTimeMessage, TideField::DesTime);
  else if (in.TimeHigh.empty())
    run = Stopped(run, TideStop::NoHighTime, kNoHighTimeMessage, TideField::TimeHigh);
  else if (in.TimeLow.empty())
    run = Stopped(run, TideStop::NoLowTime, kNoLowTimeMessage, TideField::TimeLow);
  else
    return false;
  return true;
}

// Table 3 is entered with the duration on its 20-minute steps: false when that is 0.
bool Table3Duration(TideWork &w) {
  w.Duration = Table3Step(w.Duration);
  return w.Duration != 0;
}

// The nearer tide (a tie goes to the high) and the preceding tide, into `run`. Within the tides
// one precedes: the earlier, or the later when the desired time is at it (a tide at the desired
// time counts as the preceding one, its interval 0).
void NearerAndPreceding(const TideWork &w, TideCalculation &run) {
  run.NearerHigh = w.IntervalHigh <= w.IntervalLow;
  run.HighPrecedes = w.LocalHigh <= w.DesiredMinutes;
  run.LowPrecedes = w.LocalLow < w.DesiredMinutes;
  if (WithinTides(w, w.DesiredMinutes)) {
    const bool highFirst = w.LocalHigh < w.LocalLow;
    const bool atLater = w.DesiredMinutes == std::max(w.LocalHigh, w.LocalLow);
    run.HighPrecedes = highFirst != atLater;
    run.LowPrecedes = !run.HighPrecedes;
  }
}

// The correction by the method and the predicted height, into `w`: the cosine curve from the
// nearer tide, then either rule from the preceding tide.
void CorrectionAndHeight(TideMethod method, const TideCalculation &run, TideWork &w) {
  const auto [table3, rule, altRule, rules] = KindOf(method);
  CosineCurve(w, table3, run.NearerHigh ? w.LocalHigh : w.LocalLow);
  if (rule) RuleOfTwelfths(w, run.HighPrecedes, run.LowPrecedes);
  if (altRule) AltRuleOfTwelfths(w, run.HighPrecedes, run.LowPrecedes);
  PredictedHeight(w, rules, run.NearerHigh, run.HighPrecedes, run.LowPrecedes);
}

}  // namespace

TideCalculation ComputeTide(const TideBoxes &in, TideMethod method, TideWork &w) {
  TideCalculation run;
  if (RequiredTimeMissing(in, run)) return run;
  ReferenceTimes(in, w);
  const TideBoxes b = CompletedBoxes(in, run.Writes);
  LocalizeTides(b, w);
  if (w.LocalHighHeight <= w.LocalLowHeight)
    return Stopped(run, TideStop::TideHeights, kTideHeightsMessage);
  if (!TideIntervals(b, w)) return Stopped(run, TideStop::NoDuration, kCheckDataMessage);
  if (KindOf(method).table3 && !Table3Duration(w))
    return Stopped(run, TideStop::Table3NoDuration, kTable3DurationMessage);
  NearerAndPreceding(w, run);
  CorrectionAndHeight(method, run, w);
  run.HeightWritten = true;
  // The worksheet holds only a desired time between the localized tides or at one of them.
  if (!WithinTides(w, w.DesiredMinutes))
    return Stopped(run, TideStop::DesiredTimeOutside, kTideWindowMessage);
  return run;
}

namespace {

// Line 1: the localized data, each time as the clock shows it (a tide of the next day or of the
// day before at its own hour).
void PrintLocalizedData(numtext::PrintPage &ws, const TideWork &w, const std::string &substation) {
  ws.Text("  Localized Data:  ")
      .Text(substation)
      .Tab(75)
      .Text(ClockText(w.LocalHigh))
      .Tab(88)
      .Text(SignedHeight(w.LocalHighHeight))
      .Tab(101)
      .Text(ClockText(w.LocalLow))
      .Tab(113)
      .Text(SignedHeight(w.LocalLowHeight))
      .EndLine();
}

// Line 2: the heading of the time intervals.
void PrintIntervalHeading(numtext::PrintPage &ws, bool rules) {
  ws.Text("  Time Interval Between:", true);
  if (!rules) ws.Text("(Use smaller of the two.)").Tab(104).Text("Time Interval");
  ws.EndLine();
}

// Lines 3 and 4 of the cosine methods: the intervals from the desired time to each tide, the
// smaller in bold.
void PrintIntervalsToTides(numtext::PrintPage &ws, const TideWork &w) {
  ws.Text("     Desired Time & Time of Local High Tide  ")
      .Text("DT~H", w.IntervalHigh < w.IntervalLow)
      .Tab(105)
      .Text(Interval(w.IntervalHighHM))
      .EndLine();
  ws.Text("     Desired Time & Time of Local Low Tide  ")
      .Text("DT~L", w.IntervalHigh > w.IntervalLow)
      .Tab(105)
      .Text(Interval(w.IntervalLowHM))
      .EndLine();
}

// Lines 5 to 7 of the cosine methods: the duration of rise or fall and the interval from the
// nearer tide. Rise or fall is that of the pair, the earlier tide to the later: at the later tide
// the desired time has that one as its preceding tide, and the pair still rose or fell to it.
void PrintCosineArguments(numtext::PrintPage &ws, const TideCalculation &calc, const TideWork &w,
                          bool table3) {
  const bool nearerHigh = calc.NearerHigh;
  ws.Text(table3 ? "  Entering Arguments for Table 3:" : "  Values for Calculation:", true)
      .EndLine();
  const bool rise = w.LocalLow < w.LocalHigh;
  ws.Text("     Duration of ")
      .Text("Rise (L-H)", rise)
      .Text(" or ")
      .Text("Fall (H-L)", !rise)
      .Tab(105)
      .Text(Interval(w.DurationHM))
      .EndLine();
  ws.Text("     Time Interval of ")
      .Text("H", nearerHigh)
      .Text(" or ")
      .Text("L", !nearerHigh)
      .Text(" (whichever is closer)")
      .Tab(105)
      .Text(Interval(nearerHigh ? w.IntervalHighHM : w.IntervalLowHM))
      .EndLine();
}

// The interval from the preceding tide to the desired time.
std::string PrecedingInterval(const TideCalculation &calc, const TideWork &w) {
  return Interval(calc.HighPrecedes ? w.IntervalHighHM : w.IntervalLowHM);
}

// Lines 3 and 4 of the rules: the interval from the preceding tide and the duration.
void PrintRuleIntervals(numtext::PrintPage &ws, const TideCalculation &calc, const TideWork &w) {
  ws.Text("     Desired Time & Time of preceding Local ")
      .Text("High", calc.HighPrecedes)
      .Text(" or ")
      .Text("Low", calc.LowPrecedes)
      .Text(" Tide")
      .Tab(105)
      .Text(PrecedingInterval(calc, w))
      .EndLine();
  ws.Text("     Time of Local High Tide & Time of Local Low Tide  ")
      .Tab(105)
      .Text(Interval(w.DurationHM))
      .EndLine();
}

// Lines 5 to 7 of the rules (`altRule` the alternate): the interval from the preceding tide and
// the fraction of the range as a percentage.
void PrintRuleValues(numtext::PrintPage &ws, const TideCalculation &calc, const TideWork &w,
                     bool altRule) {
  ws.Text(std::string("  Values for Rule of Twelfths") + (altRule ? " (alternate)" : "") + ":",
          true)
      .EndLine();
  ws.Text("     Time Interval from ")
      .Text("H", calc.HighPrecedes)
      .Text(" or ")
      .Text("L", calc.LowPrecedes)
      .Text(" (whichever precedes desired time)")
      .Tab(105)
      .Text(PrecedingInterval(calc, w))
      .EndLine();
  ws.Text("     Rounded Time Interval (as percent change)")
      .Tab(107)
      // Single-precision step: the percentage is rounded to a single before it is printed.
      .Text(numtext::PrintTextSingle(static_cast<float>(100.0 * w.TimeFactor)) + "%")
      .EndLine();
}

// Lines 2 to 7: the time intervals and the entering values, of the cosine methods or the rules.
void PrintIntervals(numtext::PrintPage &ws, const TideCalculation &calc, const TideWork &w,
                    TideMethod method) {
  const auto [table3, rule, altRule, rules] = KindOf(method);
  PrintIntervalHeading(ws, rules);
  if (!rules) {
    PrintIntervalsToTides(ws, w);
    PrintCosineArguments(ws, calc, w, table3);
  } else {
    PrintRuleIntervals(ws, calc, w);
    PrintRuleValues(ws, calc, w, altRule);
  }
}

// The sign the correction is applied with: "-" to the high, "+" to the low; a correction that
// rounds to zero is applied neither way and keeps a blank in the sign's column.
std::string CorrectionSign(const std::string &correction, bool toHigh) {
  if (correction == FormatSingle(0.0f, "0.0")) return " ";
  return toHigh ? "-" : "+";
}

// The method as lines 9, 10 and 12 name it: the source of the correction, the heading of its
// application and the correction's caption.
struct MethodTexts {
  const char *source, *application, *correction;
};

MethodTexts TextsOf(TideMethod method) {
  switch (method) {
    case TideMethod::Calculation:
      return {"calculation",
              "  Application of Calculated Correction:", "     Calculated Correction:  "};
    case TideMethod::Table3:
      return {"Table 3", "  Application of Table 3 Correction:", "     Table 3 Correction:  "};
    case TideMethod::RuleOfTwelfths:
      return {"Rule of Twelfths", "  Application of Rule of Twelfths Correction:",
              "     Rule of Twelfths Correction:  "};
    case TideMethod::AltRuleOfTwelfths: break;
  }
  return {"Rule of Twelfths (alternate)",
          "  Application of Rule of Twelfths Correction:", "     Rule of Twelfths Correction:  "};
}

// Lines 8 and 9: the range and the correction (`correction` as printed).
void PrintRangeAndCorrection(numtext::PrintPage &ws, const TideWork &w, const MethodTexts &texts,
                             const std::string &correction) {
  ws.Text("     Range of Tide at Local (Table 2) Substation")
      .Tab(107)
      .Text(FormatSingle(w.ActualRange, "0.0"))
      .Text(" ft")
      .EndLine();
  ws.Tab(31)
      .Text("Height of Tide Correction from ")
      .Text(texts.source)
      .Tab(107)
      .Text(correction)
      .Text(" ft")
      .EndLine();
}

// Lines 10 to 13: the correction applied to the chosen tide (the high when `chosenHigh`; the
// preceding one by the rules) and the predicted height.
void PrintApplied(numtext::PrintPage &ws, const TideWork &w, const MethodTexts &texts, bool rules,
                  bool chosenHigh, const std::string &correction) {
  ws.Text(texts.application, true).EndLine();
  ws.Text("     Ht. of Tide at Local Substation:  ")
      .Text("H", chosenHigh)
      .Text(" or ")
      .Text("L", !chosenHigh)
      .Text(rules ? " whichever precedes desired time." : " whichever is closer in time.")
      .Tab(107)
      .Text(SignedHeight(chosenHigh ? w.LocalHighHeight : w.LocalLowHeight))
      .Text(" ft")
      .EndLine();
  ws.Text(texts.correction)
      .Text(" Subtract from H", chosenHigh)
      .Text(" or ")
      .Text("Add to L", !chosenHigh)
      .Tab(107)
      .Text(CorrectionSign(correction, chosenHigh) + correction)
      .Text(" ft")
      .EndLine();
  ws.Tab(16)
      .Text("Predicted Height of Tide at Desired Time at Local (Table 2) Substation")
      .Tab(107)
      .Text(SignedHeightSingle(w.TideHeight))
      .Text(" ft")
      .EndLine();
}

// Lines 8 to 13: the range, the correction and its application to the chosen tide, the nearer
// one (cosine methods) or the preceding one (the rules).
void PrintApplication(numtext::PrintPage &ws, const TideCalculation &calc, const TideWork &w,
                      TideMethod method) {
  const bool rules = KindOf(method).rules;
  const bool chosenHigh = rules ? calc.HighPrecedes : calc.NearerHigh;
  const MethodTexts texts = TextsOf(method);
  const std::string correction = FormatSingle(w.Correction, "0.0");
  PrintRangeAndCorrection(ws, w, texts, correction);
  PrintApplied(ws, w, texts, rules, chosenHigh, correction);
}

}  // namespace

numtext::PrintPage TideWorksheet(const TideCalculation &calc, const TideWork &w, TideMethod method,
                                 const std::string &substation) {
  if (!calc.HeightWritten) return {};
  numtext::PrintPage ws;
  ws.LinePitch(kWorksheetLineTwips);
  PrintLocalizedData(ws, w, substation);
  if (calc.Stop != TideStop::None) return ws;
  PrintIntervals(ws, calc, w, method);
  PrintApplication(ws, calc, w, method);
  return ws;
}

TideRun CalculateTide(const TideBoxes &in, TideMethod method, TideWork &w) {
  TideRun run;
  static_cast<TideCalculation &>(run) = ComputeTide(in, method, w);
  run.Worksheet = TideWorksheet(run, w, method, in.Tab2Diff);
  return run;
}

}  // namespace tides
