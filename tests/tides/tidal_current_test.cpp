// Set and drift of the tidal current: the checks, the completed Table 2 boxes, localizing, the
// intervals with Table 3's steps, the four velocity factors, and the worksheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/seeded.h"
#include "tides/core/tidal_current.h"

namespace {

using tides::CurrentBoxes;
using tides::CurrentChoice;
using tides::CurrentFinish;
using tides::CurrentMethod;
using tides::CurrentStart;
using tides::CurrentWork;

// Slack before flood 0600, maximum flood 0900 (2.0 kn, 045), slack before ebb 1200, maximum
// ebb 1500 (1.8 kn, 225); the flood's velocity ratio 0.6.
CurrentBoxes Day(const std::string &desired) {
  CurrentBoxes b;
  b.DesTime = desired;
  b.TimeSlackBeforeFlood = "0600";
  b.TimeFlood = "0900";
  b.VelFlood = "2.0";
  b.SetFlood = "45";
  b.TimeSlackBeforeEbb = "1200";
  b.TimeEbb = "1500";
  b.VelEbb = "1.8";
  b.SetEbb = "225";
  b.Tab2FloodMult = "0.6";
  b.Tab2Diff = "Sub";
  return b;
}

const CurrentChoice kFloodRising{true, true, false, false};  // slack before flood, max. flood
const CurrentChoice kEbbFalling{false, false, true, true};   // slack before ebb, max. ebb

struct Result {
  CurrentStart start;
  CurrentFinish finish;
  CurrentWork work;
};

Result Both(const CurrentBoxes &b, CurrentMethod m, const CurrentChoice &c) {
  Result r;
  r.start = tides::StartCurrent(b, m, r.work);
  if (r.start.Ok) r.finish = tides::FinishCurrent(b, m, c, r.work);
  return r;
}

std::string Line(const Result &r, int n) { return r.finish.Worksheet.Lines().at(n - 1); }

TEST(TidalCurrent, CalculationWorksheet) {
  const CurrentBoxes b = Day("0740");
  const Result r = Both(b, CurrentMethod::Calculation, kFloodRising);
  ASSERT_TRUE(r.finish.Ok);
  EXPECT_EQ(tides::LocalizedDataLine(b, CurrentMethod::Calculation, r.work).Lines(),
            std::vector<std::string>{
                "  Localized Data:  Sub                                                   0600  "
                "          0900         1.20 kn       1200            1500         1.80 kn"});
  // 1 h 40 m of 3 h: sin(50 deg) = 0.77, the factor 0.8; 1.2 kn x 0.8 = 0.96.
  const std::vector<std::string> sheet = {
      "  Entering Arguments for Calculation:",
      "     Time Interval Between Selected Slack & Max.                                         "
      "                                         3  h 00 m (180 m)",
      "     Time Interval Between Selected Slack & Desired Time                                 "
      "                                         1  h 40 m",
      "                                                  Velocity Factor from calculation        "
      "                                          0.8",
      "  Application of Calculated Factor:",
      "     Max. Velocity at Local (Table 2) Substation: Max. F or Max. E                       "
      "                                         1.20 kn",
      "     Calculated Velocity Factor:                           (Multiply)                    "
      "                                         x 0.8",
      "  Predicted Tidal Current Velocity at Desired Time at Local (Table 2) Substation         "
      "                         Drift =          1.0 kn",
      "  DIRECTION                                 Direction of Tidal Current (F or E) Desired",
      "  from Table 2                                   Time at Local (Table 2) Substation      "
      "                         Set =             045°",
  };
  EXPECT_EQ(r.finish.Worksheet.Lines(), sheet);
  const std::vector<std::vector<std::string>> bold = {{"  Entering Arguments for Calculation:"},
                                                      {},
                                                      {},
                                                      {},
                                                      {"  Application of Calculated Factor:"},
                                                      {"Max. F"},
                                                      {},
                                                      {},
                                                      {"F"},
                                                      {}};
  ASSERT_EQ(r.finish.Worksheet.Read().size(), bold.size());
  for (size_t i = 0; i < bold.size(); ++i)
    EXPECT_EQ(r.finish.Worksheet.Read()[i].BoldTexts(), bold[i]) << i;
}

TEST(TidalCurrent, ChecksOfTheInputs) {
  struct Case {
    CurrentBoxes boxes;
    const char *message;
    std::optional<tides::CurrentField> focus;
  };
  CurrentBoxes noDesired = Day("");
  CurrentBoxes noSlack = Day("0740");
  noSlack.TimeSlackBeforeFlood.clear();
  noSlack.TimeSlackBeforeEbb.clear();
  CurrentBoxes noMaximum = Day("0740");
  noMaximum.TimeFlood.clear();
  noMaximum.TimeEbb.clear();
  CurrentBoxes noVelocity = Day("0740");
  noVelocity.VelFlood.clear();
  noVelocity.VelEbb.clear();
  const Case cases[] = {
      {noDesired, "You must enter a Desired Time.", tides::CurrentField::DesTime},
      {noSlack, "You must have at least one slack time and at least one flood or ebb time entered.",
       std::nullopt},
      {noMaximum,
       "You must have at least one slack time and at least one flood or ebb time entered.",
       std::nullopt},
      {noVelocity, "At least one of the Flood or Ebb Velocities must be greater than zero.",
       std::nullopt},
  };
  for (const Case &c : cases) {
    CurrentWork w;
    const CurrentStart s = tides::StartCurrent(c.boxes, CurrentMethod::Calculation, w);
    EXPECT_FALSE(s.Ok);
    EXPECT_EQ(s.Message, c.message);
    EXPECT_EQ(s.Focus, c.focus);
    EXPECT_TRUE(s.Writes.empty());
  }
  // Velocities typed as 0 pass, and give no drift.
  CurrentBoxes zero = Day("0740");
  zero.VelFlood = "0";
  zero.VelEbb = "0";
  const Result r = Both(zero, CurrentMethod::Calculation, kFloodRising);
  ASSERT_TRUE(r.finish.Ok);
  EXPECT_EQ(Line(r, 8).substr(131), "0.0 kn");
}

TEST(TidalCurrent, CompletedTable2BoxesAndLocalizedTimes) {
  CurrentBoxes b = Day("0740");
  b.Tab2FloodHour = "-";
  b.Tab2FloodMin = "30";
  b.Tab2EbbMult = "";
  const Result r = Both(b, CurrentMethod::Calculation, kFloodRising);
  using tides::CurrentField;
  const std::vector<std::pair<CurrentField, std::string>> writes = {
      {CurrentField::Tab2SlackFHour, "+0"}, {CurrentField::Tab2SlackFMin, "0"},
      {CurrentField::Tab2FloodHour, "-0"},  {CurrentField::Tab2SlackEHour, "+0"},
      {CurrentField::Tab2SlackEMin, "0"},   {CurrentField::Tab2EbbHour, "+0"},
      {CurrentField::Tab2EbbMin, "0"},      {CurrentField::Tab2EbbMult, "1"}};
  ASSERT_EQ(r.start.Writes.size(), writes.size());
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(r.start.Writes[i].field, writes[i].first);
    EXPECT_EQ(r.start.Writes[i].text, writes[i].second);
  }
  // "-0" with 30 minutes: half an hour earlier; the others as in Table 1.
  EXPECT_EQ(r.work.LocalizedTime[tides::kMaxFlood], 510);
  EXPECT_EQ(r.work.LocalizedTime[tides::kSlackBeforeFlood], 360);
  EXPECT_EQ(r.work.LocalizedTime[tides::kMaxEbb], 900);

  struct Case {
    const char *time, *hour, *minutes;
    int local;
    const char *printed;
  };
  const Case cases[] = {{"0900", "+0", "30", 570, "0930"},
                        {"0900", "0", "30", 570, "0930"},
                        {"0900", "-1", "30", 450, "0730"},
                        {"2350", "+0", "20", 10, "0010"},
                        {"0010", "-0", "20", 1430, "2350"}};
  for (const Case &c : cases) {
    CurrentBoxes d = Day("0740");
    d.TimeSlackBeforeFlood = c.time;
    d.Tab2SlackFHour = c.hour;
    d.Tab2SlackFMin = c.minutes;
    CurrentWork w;
    ASSERT_TRUE(tides::StartCurrent(d, CurrentMethod::Calculation, w).Ok);
    EXPECT_EQ(w.LocalizedTime[tides::kSlackBeforeFlood], c.local) << c.time << c.hour;
    const std::string line =
        tides::LocalizedDataLine(d, CurrentMethod::Calculation, w).Lines().at(0);
    EXPECT_EQ(line.substr(73, 4), c.printed);
  }
}

TEST(TidalCurrent, LocalizedTimesPrintWithinTheDay) {
  // A seeded spread of events near midnight with Table 2 differences of up to 99 hours (the
  // hours box takes two digits) either way: each localized time is the clock time worked here,
  // and line 1 prints it within 0000-2359.
  wtest::Seeded g(11104);
  auto clock = [](int m) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", m / 60, m % 60);
    return std::string(text);
  };
  const int columns[] = {73, 116, 89, 132};  // in the order of the events
  int carried = 0;
  for (int i = 0; i < 2000; ++i) {
    CurrentBoxes b = Day("0740");
    std::string *times[] = {&b.TimeSlackBeforeFlood, &b.TimeSlackBeforeEbb, &b.TimeFlood,
                            &b.TimeEbb};
    std::string *hours[] = {&b.Tab2SlackFHour, &b.Tab2SlackEHour, &b.Tab2FloodHour, &b.Tab2EbbHour};
    std::string *minutes[] = {&b.Tab2SlackFMin, &b.Tab2SlackEMin, &b.Tab2FloodMin, &b.Tab2EbbMin};
    int expected[4];
    for (int e = 0; e < 4; ++e) {
      const int time = (1440 - 240 + g(480)) % 1440;
      const int limit = i % 4 == 0 ? 100 * 60 : 12 * 60;
      const int side = g(2) ? 1 : -1;
      const int diff = side * g(limit);
      *times[e] = clock(time);
      *hours[e] = (diff < 0 ? "-" : "+") + std::to_string(std::abs(diff) / 60);
      *minutes[e] = std::to_string(std::abs(diff) % 60);
      carried += time + diff < 0 || time + diff >= 1440;
      expected[e] = ((time + diff) % 1440 + 1440) % 1440;
    }
    CurrentWork w;
    ASSERT_TRUE(tides::StartCurrent(b, CurrentMethod::Calculation, w).Ok);
    const std::string line =
        tides::LocalizedDataLine(b, CurrentMethod::Calculation, w).Lines().at(0);
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(*times[e] + " " + *hours[e] + ":" + *minutes[e]);
      EXPECT_EQ(w.LocalizedTime[e], expected[e]);
      EXPECT_EQ(line.substr(columns[e], 4), clock(expected[e]));
    }
  }
  EXPECT_GT(carried, 2000);
}

TEST(TidalCurrent, LocalizedDataShowOnlyTheEnteredEvents) {
  CurrentBoxes b = Day("0740");
  b.TimeSlackBeforeEbb.clear();
  b.TimeEbb.clear();
  CurrentWork w;
  ASSERT_TRUE(tides::StartCurrent(b, CurrentMethod::Rule5090, w).Ok);
  const auto line = tides::LocalizedDataLine(b, CurrentMethod::Rule5090, w).Read();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Joined(), "  Localized Data:  Sub060009001.2 kn");
  EXPECT_TRUE(line[0].Open);
}

TEST(TidalCurrent, VelocitiesRoundWithExactlyAHalf) {
  // 1 x 2.35 is 2.3499999 in single precision: 2.35 to hundredths, 2.3 to tenths (50-90 rule).
  CurrentBoxes b = Day("0740");
  b.Tab2FloodMult = "1";
  b.VelFlood = "2.35";
  CurrentWork w;
  tides::StartCurrent(b, CurrentMethod::Calculation, w);
  EXPECT_EQ(w.LocalizedVelocity[0], 2.35f);
  tides::StartCurrent(b, CurrentMethod::Rule5090, w);
  EXPECT_EQ(w.LocalizedVelocity[0], 2.3f);
  // 0.6 x 2.25 = 1.35: 1.35 and 1.4.
  b.Tab2FloodMult = "0.6";
  b.VelFlood = "2.25";
  tides::StartCurrent(b, CurrentMethod::Calculation, w);
  EXPECT_EQ(w.LocalizedVelocity[0], 1.35f);
}

TEST(TidalCurrent, SelectedPairAcrossMidnightAndTheDesiredTimeCheck) {
  CurrentBoxes b = Day("0010");
  b.TimeSlackBeforeFlood = "2330";
  b.TimeFlood = "0110";
  const Result r = Both(b, CurrentMethod::Calculation, kFloodRising);
  ASSERT_TRUE(r.finish.Ok);
  EXPECT_EQ(r.work.SlackMaxInterval, 100);
  EXPECT_EQ(r.work.SlackDesiredInterval, 40);

  // The desired time at the selected slack: the stream is slack (factor 0, drift 0.0); at the
  // selected maximum it runs at that maximum (factor 1.0, drift 1.2 kn of flood or 1.8 kn of
  // ebb), by every method, whichever way the pair runs and across midnight. Table 3B's first
  // step would give 0.2 at the slack.
  struct AtEnd {
    CurrentBoxes boxes;
    CurrentChoice choice;
    double factor;
    const char *drift;
  };
  CurrentBoxes atSlack = b, atMax = b;
  atSlack.DesTime = "2330";
  atMax.DesTime = "0110";
  const AtEnd ends[] = {
      {atSlack, kFloodRising, 0, "0.0"},
      {atMax, kFloodRising, 1, "1.2"},
      {Day("0600"), kFloodRising, 0, "0.0"},
      {Day("0900"), kFloodRising, 1, "1.2"},
      {Day("1200"), kEbbFalling, 0, "0.0"},
      {Day("1500"), kEbbFalling, 1, "1.8"},
      // A maximum before its slack: the stream falling to slack.
      {Day("0900"), CurrentChoice{false, true, true, false}, 1, "1.2"},
      {Day("1200"), CurrentChoice{false, true, true, false}, 0, "0.0"},
  };
  for (const AtEnd &e : ends) {
    for (const CurrentMethod m : {CurrentMethod::Calculation, CurrentMethod::Table3A,
                                  CurrentMethod::Table3B, CurrentMethod::Rule5090}) {
      SCOPED_TRACE(e.boxes.DesTime + " method " + std::to_string(static_cast<int>(m)));
      const Result at = Both(e.boxes, m, e.choice);
      ASSERT_TRUE(at.finish.Ok) << at.finish.Message;
      EXPECT_EQ(at.work.VelocityFactor, e.factor);
      EXPECT_EQ(Line(at, 8).substr(131), std::string(e.drift) + " kn");  // W9, the drift
    }
  }
  // Outside the chosen pair it is refused, whichever way the pair runs and across midnight.
  struct Outside {
    CurrentBoxes boxes;
    CurrentChoice choice;
  };
  CurrentBoxes night = b;
  night.DesTime = "0200";
  const Outside outside[] = {{Day("1000"), kFloodRising},
                             {Day("1030"), kEbbFalling},
                             {Day("0500"), kFloodRising},
                             {night, kFloodRising},
                             {Day("0800"), CurrentChoice{false, true, true, false}}};
  for (const Outside &o : outside) {
    const Result r = Both(o.boxes, CurrentMethod::Calculation, o.choice);
    EXPECT_FALSE(r.finish.Ok) << o.boxes.DesTime;
    EXPECT_EQ(r.finish.Message,
              "Desired Time must lie between the chosen slack and maximum current.");
    EXPECT_TRUE(r.finish.Worksheet.Empty());
  }
  // A maximum before its slack brackets the time between them: the stream falling to slack.
  const Result falling =
      Both(Day("1030"), CurrentMethod::Calculation, CurrentChoice{false, true, true, false});
  ASSERT_TRUE(falling.finish.Ok) << falling.finish.Message;
}

TEST(TidalCurrent, Table3StepsOfTheIntervals) {
  struct Case {
    const char *desired;  // after the slack at 0600; maximum at 0900
    int used;
  };
  const Case cases[] = {{"0747", 100}, {"0755", 120}, {"0710", 80}, {"0709", 60}, {"0730", 100}};
  for (const Case &c : cases) {
    const Result r = Both(Day(c.desired), CurrentMethod::Table3A, kFloodRising);
    EXPECT_EQ(r.work.SlackDesiredInterval, c.used) << c.desired;
  }
  // A slack-to-maximum time of 1 h 47 m is used as 100 minutes and printed as computed.
  CurrentBoxes b = Day("0630");
  b.TimeFlood = "0747";
  const Result r = Both(b, CurrentMethod::Table3A, kFloodRising);
  EXPECT_EQ(Line(r, 2).substr(129), " 1  h 47 m (100 m)");
  EXPECT_EQ(Line(r, 3).substr(129), " 0  h 30 m");
  // Calculation keeps the minutes.
  const Result calc = Both(b, CurrentMethod::Calculation, kFloodRising);
  EXPECT_EQ(Line(calc, 2).substr(129), " 1  h 47 m (107 m)");
}

TEST(TidalCurrent, Table3BFactors) {
  struct Case {
    int desired, maximum;
    double ratio, factor;
  };
  const Case cases[] = {
      {0, 0, 0.087, 0.2},  {0, 0, 0.0871, 0.3}, {0, 0, 0.149, 0.4},  {0, 0, 0.2079, 0.4},
      {0, 0, 0.29, 0.6},   {0, 0, 0.594, 0.9},  {0, 0, 0.767, 1.0},  {0, 0, 1.5, 1.0},
      {60, 100, 0.6, 0.8}, {40, 100, 0.4, 0.7}, {80, 100, 0.8, 1.0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(tides::Table3BFactor(c.desired, c.maximum, c.ratio), c.factor) << c.ratio;
  // Through the worksheet: 60 of 100 stepped minutes.
  CurrentBoxes b = Day("0700");
  b.TimeFlood = "0740";
  const Result r = Both(b, CurrentMethod::Table3B, kFloodRising);
  EXPECT_DOUBLE_EQ(r.work.VelocityFactor, 0.8);
  EXPECT_EQ(Line(r, 4).substr(50, 28), "Velocity Factor from Table 3");
}

TEST(TidalCurrent, CalculationFactorToTenths) {
  // Half the interval: sin 45 deg = 0.71, the factor 0.7.
  const Result r = Both(Day("0730"), CurrentMethod::Calculation, kFloodRising);
  EXPECT_DOUBLE_EQ(r.work.IntervalRatio, 0.5);
  EXPECT_DOUBLE_EQ(r.work.VelocityFactor, 0.7);
}

TEST(TidalCurrent, FiftyNinetyRule) {
  struct Case {
    const char *slack, *maximum, *desired;
    CurrentChoice choice;
    float third;
    std::vector<std::string> times;
    double factor;
  };
  const Case cases[] = {
      // 100 minutes: thirds of 33, Time#4 one minute before the maximum.
      {"0600", "0740", "0640", kFloodRising, 33, {"0600", "0633", "0706", "0739"}, 0.5},
      // 101 minutes: thirds of 34, Time#4 one minute after it.
      {"0600", "0741", "0710", kFloodRising, 34, {"0600", "0634", "0708", "0742"}, 0.9},
      // Midway between Time#2 (0700) and Time#3 (0800): the later, 0.9.
      {"0600", "0900", "0730", kFloodRising, 60, {"0600", "0700", "0800", "0900"}, 0.9},
      // The maximum first (the current falling): Time#1 gives 1.0.
      {"1500", "1200", "1210", kEbbFalling, 60, {"1200", "1300", "1400", "1500"}, 1.0},
      // Across midnight: the list runs on from the slack at 2330 into the next day.
      {"2330", "0110", "0010", kFloodRising, 33, {"2330", "0003", "0036", "0109"}, 0.5},
      // 719 minutes to a maximum at 2359: thirds of 240 put Time#4 at 0000 of the next day.
      {"1200", "2359", "1800", kFloodRising, 240, {"1200", "1600", "2000", "0000"}, 0.9},
      // 719 minutes across midnight: Time#4 a minute past the maximum at 0000.
      {"1201", "0000", "1800", kFloodRising, 240, {"1201", "1601", "2001", "0001"}, 0.5},
  };
  for (const Case &c : cases) {
    CurrentBoxes b = Day(c.desired);
    if (c.choice.SBF) {
      b.TimeSlackBeforeFlood = c.slack;
      b.TimeFlood = c.maximum;
    } else {
      b.TimeSlackBeforeEbb = c.slack;
      b.TimeEbb = c.maximum;
    }
    const Result r = Both(b, CurrentMethod::Rule5090, c.choice);
    ASSERT_TRUE(r.finish.Ok) << c.slack;
    EXPECT_EQ(r.work.ThirdInterval, c.third) << c.slack;
    EXPECT_EQ(std::vector<std::string>(r.work.RuleTimeTexts.begin(), r.work.RuleTimeTexts.end()),
              c.times)
        << c.slack;
    EXPECT_DOUBLE_EQ(r.work.VelocityFactor, c.factor) << c.slack << " " << c.desired;
  }
  // The worksheet: the thirds, the time list with the percentage on its line, one decimal for
  // the velocities.
  const Result r = Both(Day("0740"), CurrentMethod::Rule5090, kFloodRising);
  EXPECT_EQ(Line(r, 3).substr(0, 50), "     Time Interval Between Selected Slack & Max./3");
  EXPECT_EQ(Line(r, 3).substr(133), " 60 m");
  EXPECT_EQ(Line(r, 4).substr(0, 36), "     Time#1-4  0600 0700 0800 0900  ");
  EXPECT_EQ(Line(r, 4).substr(50),
            "Velocity Factor from 50-90 Rule (as percent change)" + std::string(31, ' ') + " 90 %");
  EXPECT_EQ(Line(r, 6).substr(130), "1.2 kn");
  EXPECT_EQ(Line(r, 7).substr(130), "x 0.9");
  EXPECT_EQ(Line(r, 8).substr(131), "1.1 kn");
}

TEST(TidalCurrent, DriftAndSetOfTheTickedMaximum) {
  // The ebb: 2 h 30 m of 3 h, sin 75 deg = 0.97: 1.8 kn x 1.0, and its set; an empty set
  // prints 000.
  CurrentBoxes b = Day("1450");
  b.SetEbb = "";
  const Result r = Both(b, CurrentMethod::Calculation, kEbbFalling);
  ASSERT_TRUE(r.finish.Ok);
  EXPECT_EQ(r.work.PredictedVelocity, 1.8f);
  EXPECT_EQ(Line(r, 10).substr(114), "Set =             000°");
  EXPECT_EQ(r.finish.Worksheet.Read()[5].BoldTexts(), std::vector<std::string>{"Max. E"});
  EXPECT_EQ(r.finish.Worksheet.Read()[8].BoldTexts(), std::vector<std::string>{"E"});
  // A velocity entered only for the other maximum gives no drift.
  b.VelEbb = "";
  const Result none = Both(b, CurrentMethod::Calculation, kEbbFalling);
  EXPECT_EQ(Line(none, 8).substr(131), "0.0 kn");
}

TEST(TidalCurrent, ZeroSlackToMaximumTimeIsRefused) {
  // The same localized time, or under Table 3 less than 10 minutes apart.
  CurrentBoxes same = Day("0800");
  same.TimeFlood = "0600";
  CurrentBoxes near = Day("0603");
  near.TimeFlood = "0605";
  for (const auto &[boxes, method] :
       {std::pair{same, CurrentMethod::Calculation}, std::pair{near, CurrentMethod::Table3B}}) {
    const Result r = Both(boxes, method, kFloodRising);
    EXPECT_FALSE(r.finish.Ok);
    EXPECT_EQ(r.finish.Message,
              "Check the data.  The Time Interval Between Selected Slack & Max. is zero.");
  }
  EXPECT_TRUE(Both(near, CurrentMethod::Calculation, kFloodRising).finish.Ok);
}

}  // namespace
