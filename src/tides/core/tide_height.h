// Height of tide at a desired time at a subordinate station.
//
// Given the reference station's high and low tide that bracket the desired time (Table 1 of
// the tide tables) and the substation's Table 2 differences, CalculateTide localizes the two
// tides and applies the height-of-tide correction of one of the four taught methods:
//   Calculation     the cosine curve with the actual values:
//                   correction = range / 2 x (1 - cos(pi x t / duration));
//   Table3          the same curve entered with the steps of the published Table 3: the
//                   duration to 20 minutes, the range to half units, t / duration to 1/30;
//   RuleOfTwelfths  the interval from the preceding tide in whole hours, each hour worth
//                   0, 5, 25, 50, 75, 95, 100 % of the range;
//   AltRuleOfTwelfths  the same percentages for steps of one sixth of the duration.
// It prints the working as the course's paper tide worksheet, the choices a student would
// circle in bold. Times are minutes of the day; heights are in any one linear unit (the
// worksheet labels them " ft"), each kept to 0.1 of that unit.
//
// Arithmetic: the working values have the widths of the worksheet's own variables (Integer
// minutes, Double localized heights, Single range, time factor, correction and height); each
// Single is rounded to single precision where it is stored, products and sums are formed in
// double precision from the stored values, except the rules' correction, range times fraction,
// which is a product of two singles formed in single precision.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "numtext/print_page.h"
#include "tides/core/worksheet_texts.h"

namespace tides {

enum class TideMethod { Calculation, Table3, RuleOfTwelfths, AltRuleOfTwelfths };

// The texts of the boxes the calculation reads, as typed.
struct TideBoxes {
  std::string DesTime;                                // "hhmm"
  std::string TimeHigh, TimeLow;                      // reference station, "hhmm"
  std::string HtHigh, HtLow;                          // reference station heights
  std::string Tab2HighHour, Tab2HighMin, Tab2HtHigh;  // Table 2 differences of the high
  std::string Tab2LowHour, Tab2LowMin, Tab2HtLow;     // and of the low
  std::string Tab2Diff;                               // the substation's name (printed)
};

// The working values of the tide window. They outlive a run: a run that stops early leaves
// the later ones as an earlier run left them, and a run refused by the window test leaves in
// RuleHours, StepTimes and TideHeight what its own data gave (or, where no tide precedes the
// desired time, what an earlier run left).
struct TideWork {
  int HighMinutes = 0, LowMinutes = 0;             // reference times after the midnight rule
  int LocalHigh = 0, LocalLow = 0;                 // localized times, minutes (may leave 0..1439)
  double LocalHighHeight = 0, LocalLowHeight = 0;  // localized heights, ft, to 0.1
  int DesiredMinutes = 0;  // the desired time, minutes, on the day that puts it between the
                           // localized tides or at one (whole days of 1440 on or back) when as
                           // typed it is not
  int IntervalHigh = 0, IntervalLow = 0;  // |desired - localized time|, minutes
  HoursMinutes IntervalHighHM{0, 0}, IntervalLowHM{0, 0};
  int Duration = 0;               // duration of rise or fall, minutes (Table 3: its step)
  HoursMinutes DurationHM{0, 0};  // the duration as computed, for printing
  // Single-precision step: the ranges, the time factor, the correction and the height are held
  // as singles, each rounded to a single where it is stored and printed by its 7-digit form.
  float TideRange = 0;    // range used by the correction, ft (Table 3: to half units)
  float ActualRange = 0;  // range as computed, printed, ft
  float TimeFactor = 0;   // t / duration, or the rules' fraction of the range (pure numbers)
  float Correction = 0;   // ft, to 0.1
  int RuleHours = 0;      // simplified rule: whole hours from the preceding tide
  int RuleStep = 0;       // alternate rule: duration / 6, seconds
  int StepIndex = 0;      // alternate rule: the step nearest the desired time
  // Alternate rule: the step times from the preceding tide and their distances from the desired
  // time, seconds.
  std::array<int, 7> StepTimes{}, StepDistances{};
  float TideHeight = 0;  // predicted height at the desired time, ft, to 0.1
};

// Why a run stopped.
enum class TideStop {
  None,                // the worksheet is printed
  NoDesiredTime,       // "You must enter a Desired Time."
  NoHighTime,          // "You must enter a time of high tide."
  NoLowTime,           // "You must enter a time of low tide."
  TideHeights,         // the localized high not above the localized low
  NoDuration,          // the desired time equal to both localized times
  Table3NoDuration,    // Table 3: a duration under 10 minutes enters the table as 0
  DesiredTimeOutside,  // the desired time neither between the localized times nor at one
};

inline constexpr const char *kNoDesiredTimeMessage = "You must enter a Desired Time.";
inline constexpr const char *kNoHighTimeMessage = "You must enter a time of high tide.";
inline constexpr const char *kNoLowTimeMessage = "You must enter a time of low tide.";
inline constexpr const char *kTideHeightsMessage = "Check the tide heights.";
inline constexpr const char *kCheckDataMessage = "Check the data.";
inline constexpr const char *kTable3DurationMessage =
    "Check the data.  Table 3 needs a Duration of Rise or Fall of at least 10 minutes.";
inline constexpr const char *kTideWindowMessage =
    "Check the data.  Desired Time must be between Localized Time of High and Localized Time "
    "of Low.";

// The boxes of the tide window that a calculation completes, or sends the student back to.
enum class TideField {
  DesTime,
  TimeHigh,
  TimeLow,
  HtHigh,
  HtLow,
  Tab2HighHour,
  Tab2HighMin,
  Tab2HtHigh,
  Tab2LowHour,
  Tab2LowMin,
  Tab2HtLow
};

// A text a calculation writes back into one of its window's boxes (an empty or sign-only box
// completed); `Field` names the window's boxes (TideField, CurrentField).
template <class Field>
struct BoxWrite {
  Field field;
  std::string text;
};

// Completes an omitted box: an empty text becomes `empty`, a lone "-" becomes `minus` (when
// given). A text that changes is written back and recorded in `writes`, in the order done.
template <class Field>
void CompleteBox(std::string &text, Field field, const char *empty, const char *minus,
                 std::vector<BoxWrite<Field>> &writes) {
  std::string now = text;
  if (minus && text == "-")
    now = minus;
  else if (text.empty())
    now = empty;
  if (now != text) {
    text = now;
    writes.push_back({field, now});
  }
}

// What a calculation found; the working values are in TideWork.
struct TideCalculation {
  TideStop Stop = TideStop::None;
  std::string Message;                      // the message box to show (OK only); empty when none
  std::optional<TideField> Focus;           // the box that takes the focus with the message, if any
  std::vector<BoxWrite<TideField>> Writes;  // the completed boxes, in the order they are written
  bool HeightWritten = false;               // TideHeight was computed by this run
  bool NearerHigh = false;                  // the high is the nearer tide (a tie goes to the high)
  bool HighPrecedes = false, LowPrecedes = false;  // the tide before the desired time
};

// The calculation of one press of Calculate (or of a method option) with the boxes' texts as
// typed: the checks, the completed boxes and the working values.
TideCalculation ComputeTide(const TideBoxes &boxes, TideMethod method, TideWork &work);

// The worksheet of a calculation: empty when a check stopped it before the height, line 1
// alone when the window test refused it. `substation` is the name printed on line 1.
numtext::PrintPage TideWorksheet(const TideCalculation &calc, const TideWork &work,
                                 TideMethod method, const std::string &substation);

struct TideRun : TideCalculation {
  numtext::PrintPage Worksheet;  // printed from 2100 twips down
};

// One press of Calculate (or of a method option): the calculation and its worksheet.
TideRun CalculateTide(const TideBoxes &boxes, TideMethod method, TideWork &work);

// A Table 2 time difference typed as hours and minutes, in signed minutes: the sign typed before
// the hours goes with the hours and the minutes together ("-0" with 30 minutes is half an hour
// earlier, "-1" with 30 an hour and a half); the hours read as their magnitude, the total rounded
// to the minute (half away from zero). The tide and current windows both localize with it.
int Table2Difference(const std::string &hourBox, const std::string &minuteBox);

// The 20-minute step of the tide and current tables' Table 3 for an interval in minutes: its
// minutes 0-9 go to the whole hour, 10-29 to 20, 30-49 to 40, 50-59 to the next hour.
int Table3Step(int minutes);

// The fraction of the range for whole hours (simplified rule) or a step (alternate rule):
// 0, 0.05, 0.25, 0.5, 0.75, 0.95, 1; beyond 6, the whole range. Single-precision step: the
// fractions are singles (0.05 and 0.95 are not exact in one).
float TwelfthsFraction(int hoursOrStep);

}  // namespace tides
