// Set and drift of the tidal current at a desired time at a subordinate station.
//
// From the tidal current table: the reference station's times of the slack before flood, the
// maximum flood, the slack before ebb and the maximum ebb (Table 1) with the maximum velocities
// and sets, the substation's time differences and velocity ratios (Table 2) and the desired
// time. The calculation runs in two parts with the student's choice between them:
//   StartCurrent       checks the inputs, completes the omitted Table 2 entries and localizes
//                      the four events and the two maximum velocities;
//   (the student ticks the slack and the maximum that bracket the desired time)
//   FinishCurrent      the intervals from the chosen slack, the velocity factor of the method
//                      and the predicted velocity (drift) and set, as the worksheet.
// The velocity factor:
//   Calculation  sin(90 deg x interval from slack / interval slack to maximum), to tenths;
//   Table3A      the same with both intervals on the 20-minute steps of Table 3;
//   Table3B      Table 3B's factor for the ratio of the stepped intervals;
//   Rule5090     the 50-90 rule: the slack-to-maximum time in thirds, the factor 0, 0.5, 0.9,
//                1.0 of the division point nearest the desired time.
// Times are minutes of the day; velocities knots; sets whole degrees.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "numtext/print_page.h"
#include "tides/core/tide_height.h"
#include "tides/core/worksheet_texts.h"

namespace tides {

enum class CurrentMethod { Calculation, Table3A, Table3B, Rule5090 };

// The four events, in the order of the working values.
enum CurrentEvent { kSlackBeforeFlood = 0, kSlackBeforeEbb = 1, kMaxFlood = 2, kMaxEbb = 3 };

// The texts of the boxes the calculation reads, as typed.
struct CurrentBoxes {
  std::string DesTime;
  std::string TimeSlackBeforeFlood, TimeFlood, TimeSlackBeforeEbb, TimeEbb;  // "hhmm"
  std::string VelFlood, VelEbb;                                              // knots
  std::string Tab2SlackFHour, Tab2SlackFMin, Tab2FloodHour, Tab2FloodMin;
  std::string Tab2SlackEHour, Tab2SlackEMin, Tab2EbbHour, Tab2EbbMin;
  std::string Tab2FloodMult, Tab2EbbMult;  // velocity ratios
  std::string SetFlood, SetEbb;            // degrees
  std::string Tab2Diff;                    // the substation's name (printed)
};

// The working values of the current window; a calculation overwrites those it reaches.
struct CurrentWork {
  std::array<int, 4> EventTime{};      // Table 1 times, minutes
  std::array<int, 4> LocalizedTime{};  // substation clock times, minutes of the day 0..1439
  int DesiredTime = 0;
  // Single-precision step: the localized velocities are singles, rounded to hundredths (tenths
  // under the 50-90 rule) from a single product and printed by their 7-digit form.
  std::array<float, 2> LocalizedVelocity{};  // flood, ebb; knots
  int SelectedSlackTime = 0, SelectedMaxTime = 0;
  int SlackMaxInterval = 0, SlackDesiredInterval = 0;   // minutes (Table 3: their steps)
  HoursMinutes SlackMaxHM{0, 0}, SlackDesiredHM{0, 0};  // as computed, for printing
  double IntervalRatio = 0;
  double VelocityFactor = 0;
  // Single-precision step: the third interval, the predicted velocity and the 50-90 rule's
  // times and distances are held as singles.
  float ThirdInterval = 0;  // 50-90 rule: a third of the slack-to-maximum time, whole minutes
  float PredictedVelocity = 0;
  std::array<std::string, 4> RuleTimeTexts;  // 50-90 rule: Time#1 to Time#4 as "hhmm"
  std::array<float, 4> RuleTimes{}, RuleDistances{};
};

inline constexpr const char *kNoSlackOrMaximumMessage =
    "You must have at least one slack time and at least one flood or ebb time entered.";
inline constexpr const char *kNoVelocityMessage =
    "At least one of the Flood or Ebb Velocities must be greater than zero.";
inline constexpr const char *kOutsideChosenPairMessage =
    "Desired Time must lie between the chosen slack and maximum current.";
inline constexpr const char *kSlackAtMaximumMessage =
    "Check the data.  The Time Interval Between Selected Slack & Max. is zero.";

// The boxes of the current window that StartCurrent completes, or sends the student back to.
enum class CurrentField {
  DesTime,
  Tab2SlackFHour,
  Tab2SlackFMin,
  Tab2FloodHour,
  Tab2FloodMin,
  Tab2FloodMult,
  Tab2SlackEHour,
  Tab2SlackEMin,
  Tab2EbbHour,
  Tab2EbbMin,
  Tab2EbbMult
};

struct CurrentStart {
  bool Ok = false;
  std::string Message;                         // the message box when a check failed
  std::optional<CurrentField> Focus;           // the box that takes the focus with it, if any
  std::vector<BoxWrite<CurrentField>> Writes;  // the completed Table 2 boxes, in the order written
};

// Checks, completion of the Table 2 boxes and localization (times and velocities).
CurrentStart StartCurrent(const CurrentBoxes &boxes, CurrentMethod method, CurrentWork &work);

// Line L: the localized data of the events whose time box holds a time (printed in Arial at
// 2300 twips). It ends its line only after the maximum ebb's part.
numtext::PrintPage LocalizedDataLine(const CurrentBoxes &boxes, CurrentMethod method,
                                     const CurrentWork &work);

// The ticked choice boxes.
struct CurrentChoice {
  bool SBF = false, F = false, SBE = false, E = false;
};

struct CurrentFinish {
  bool Ok = false;
  std::string Message;           // a zero slack-to-maximum time, or a desired time outside the pair
  numtext::PrintPage Worksheet;  // W1 to W11, printed from 2540 twips at the left edge
};

// The intervals, the velocity factor, the drift and the set for one ticked slack and one ticked
// maximum, on the localized values of the last StartCurrent. `boxes` gives the sets and what the
// worksheet prints.
CurrentFinish FinishCurrent(const CurrentBoxes &boxes, CurrentMethod method,
                            const CurrentChoice &choice, CurrentWork &work);

// The factor of Table 3B for the ratio of the stepped intervals.
double Table3BFactor(int slackDesiredInterval, int slackMaxInterval, double ratio);

}  // namespace tides
