// Height of tide: localizing the tides, the four correction methods with their roundings and
// steps, the checks, and the worksheet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tides/core/tide_height.h"

namespace {

using tides::CalculateTide;
using tides::TideBoxes;
using tides::TideField;
using tides::TideMethod;
using tides::TideRun;
using tides::TideStop;
using tides::TideWork;

// A falling tide: high 0900 8.0 ft, low 1500 2.0 ft at the reference station.
TideBoxes Falling(const std::string &desired) {
  TideBoxes b;
  b.DesTime = desired;
  b.TimeHigh = "0900";
  b.HtHigh = "8.0";
  b.TimeLow = "1500";
  b.HtLow = "2.0";
  b.Tab2Diff = "Sub";
  return b;
}

struct HeightResult {
  TideRun run;
  TideWork work;
};

HeightResult Calc(const TideBoxes &b, TideMethod m = TideMethod::Calculation) {
  HeightResult r;
  r.run = CalculateTide(b, m, r.work);
  return r;
}

// The printed line `n` (1-based) of a worksheet.
std::string HeightLine(const HeightResult &r, int n) { return r.run.Worksheet.Lines().at(n - 1); }

TEST(TideHeight, CalculationWorksheet) {
  const HeightResult r = Calc(Falling("1100"));
  ASSERT_EQ(r.run.Stop, TideStop::None);
  // 2 h from the high of a 6 h fall: range 6.0 / 2 x (1 - cos 60 deg) = 1.5.
  EXPECT_EQ(r.work.TideHeight, 6.5f);
  const std::vector<std::string> sheet = {
      "  Localized Data:  Sub                                                    0900         "
      "+8.0         1500        +2.0",
      "  Time Interval Between:(Use smaller of the two.)                                      "
      "                Time Interval",
      "     Desired Time & Time of Local High Tide  DT~H                                     "
      "                   2  h 00 m",
      "     Desired Time & Time of Local Low Tide  DT~L                                      "
      "                   4  h 00 m",
      "  Values for Calculation:",
      "     Duration of Rise (L-H) or Fall (H-L)                                             "
      "                   6  h 00 m",
      "     Time Interval of H or L (whichever is closer)                                    "
      "                   2  h 00 m",
      "     Range of Tide at Local (Table 2) Substation                                      "
      "                    6.0 ft",
      "                              Height of Tide Correction from calculation              "
      "                    1.5 ft",
      "  Application of Calculated Correction:",
      "     Ht. of Tide at Local Substation:  H or L whichever is closer in time.            "
      "                    +8.0 ft",
      "     Calculated Correction:   Subtract from H or Add to L                             "
      "                    -1.5 ft",
      "               Predicted Height of Tide at Desired Time at Local (Table 2) Substation "
      "                    +6.5 ft",
  };
  EXPECT_EQ(r.run.Worksheet.Lines(), sheet);
  // The circled choices: the high is nearer and precedes (a fall).
  const std::vector<std::vector<std::string>> bold = {{},
                                                      {"  Time Interval Between:"},
                                                      {"DT~H"},
                                                      {},
                                                      {"  Values for Calculation:"},
                                                      {"Fall (H-L)"},
                                                      {"H"},
                                                      {},
                                                      {},
                                                      {"  Application of Calculated Correction:"},
                                                      {"H"},
                                                      {" Subtract from H"},
                                                      {}};
  ASSERT_EQ(r.run.Worksheet.Read().size(), bold.size());
  for (size_t i = 0; i < bold.size(); ++i)
    EXPECT_EQ(r.run.Worksheet.Read()[i].BoldTexts(), bold[i]) << i;
}

TEST(TideHeight, RuleWorksheetsTakeThePrecedingTide) {
  // A rise: low 0300 1.0, high 0900 7.0; 4 h 10 m after the low.
  TideBoxes b;
  b.DesTime = "0710";
  b.TimeHigh = "0900";
  b.HtHigh = "7.0";
  b.TimeLow = "0300";
  b.HtLow = "1.0";
  const HeightResult rule = Calc(b, TideMethod::RuleOfTwelfths);
  ASSERT_EQ(rule.run.Stop, TideStop::None);
  EXPECT_EQ(HeightLine(rule, 2), "  Time Interval Between:");
  EXPECT_EQ(HeightLine(rule, 5), "  Values for Rule of Twelfths:");
  EXPECT_EQ(HeightLine(rule, 7).substr(0, 46), "     Rounded Time Interval (as percent change)");
  EXPECT_EQ(HeightLine(rule, 7).substr(106), " 75 %");
  // 75 % of 6.0 added to the low.
  EXPECT_EQ(rule.work.TideHeight, 5.5f);
  EXPECT_EQ(HeightLine(rule, 12).substr(0, 64),
            "     Rule of Twelfths Correction:   Subtract from H or Add to L ");
  EXPECT_EQ(HeightLine(rule, 12).substr(106), "+4.5 ft");
  EXPECT_EQ(rule.run.Worksheet.Read()[2].BoldTexts(), std::vector<std::string>{"Low"});
  EXPECT_EQ(rule.run.Worksheet.Read()[11].BoldTexts(), std::vector<std::string>{"Add to L"});

  // Alternate rule: steps of 1 h; 4 h 10 m is nearest step 4 (75 %).
  const HeightResult alt = Calc(b, TideMethod::AltRuleOfTwelfths);
  EXPECT_EQ(HeightLine(alt, 5), "  Values for Rule of Twelfths (alternate):");
  EXPECT_EQ(alt.work.StepIndex, 4);
  EXPECT_EQ(alt.work.TideHeight, 5.5f);
  EXPECT_NE(HeightLine(alt, 9).find("Height of Tide Correction from Rule of Twelfths (alternate)"),
            std::string::npos);
}

TEST(TideHeight, RequiredTimesAndHeights) {
  struct Case {
    TideBoxes boxes;
    TideStop stop;
    const char *message;
    std::optional<TideField> focus;
  };
  TideBoxes noDesired = Falling("");
  TideBoxes noHigh = Falling("1100");
  noHigh.TimeHigh.clear();
  TideBoxes noLow = Falling("1100");
  noLow.TimeLow.clear();
  TideBoxes equal = Falling("1100");
  equal.HtLow = "8";
  TideBoxes both = Falling("1100");
  both.TimeLow = "0900";
  const Case cases[] = {
      {noDesired, TideStop::NoDesiredTime, "You must enter a Desired Time.", TideField::DesTime},
      {noHigh, TideStop::NoHighTime, "You must enter a time of high tide.", TideField::TimeHigh},
      {noLow, TideStop::NoLowTime, "You must enter a time of low tide.", TideField::TimeLow},
      {equal, TideStop::TideHeights, "Check the tide heights.", std::nullopt},
      // The desired time must differ from the localized times: both equal to it.
      {[] {
         TideBoxes b = Falling("0900");
         b.TimeLow = "0900";
         return b;
       }(),
       TideStop::NoDuration, "Check the data.", std::nullopt},
  };
  for (const Case &c : cases) {
    const HeightResult r = Calc(c.boxes);
    EXPECT_EQ(r.run.Stop, c.stop);
    EXPECT_EQ(r.run.Message, c.message);
    EXPECT_EQ(r.run.Focus, c.focus);
    EXPECT_TRUE(r.run.Worksheet.Empty());
    EXPECT_FALSE(r.run.HeightWritten);
  }
  // A missing time stops before any box is completed.
  EXPECT_TRUE(Calc(noDesired).run.Writes.empty());
  EXPECT_FALSE(Calc(equal).run.Writes.empty());
}

TEST(TideHeight, DesiredTimeMustLieBetweenTheLocalizedTides) {
  // Equal to the localized high: line 1 and the message; the height is still computed.
  const HeightResult at = Calc(Falling("0900"));
  EXPECT_EQ(at.run.Stop, TideStop::DesiredTimeOutside);
  EXPECT_EQ(at.run.Message,
            "Check the data.  Desired Time must be between Localized Time of High and Localized "
            "Time of Low.");
  ASSERT_EQ(at.run.Worksheet.Read().size(), 1u);
  EXPECT_TRUE(at.run.HeightWritten);
  EXPECT_EQ(at.work.TideHeight, 8.0f);

  // Before both tides, under a rule: no tide precedes, the height of an earlier run stays.
  TideWork w;
  CalculateTide(Falling("1100"), TideMethod::RuleOfTwelfths, w);
  EXPECT_EQ(w.TideHeight, 6.5f);
  const TideRun early = CalculateTide(Falling("0800"), TideMethod::RuleOfTwelfths, w);
  EXPECT_EQ(early.Stop, TideStop::DesiredTimeOutside);
  EXPECT_EQ(w.TideHeight, 6.5f);
}

TEST(TideHeight, MidnightRule) {
  // High 2300 and low 0500 are 18 h apart by the clock: the low counts as 0500 of the next day.
  TideBoxes b;
  b.TimeHigh = "2300";
  b.HtHigh = "6.0";
  b.TimeLow = "0500";
  b.HtLow = "1.0";
  b.DesTime = "2330";
  const HeightResult late = Calc(b);
  EXPECT_EQ(late.run.Stop, TideStop::None);
  EXPECT_EQ(late.work.LowMinutes, 1740);
  EXPECT_EQ(late.work.IntervalHigh, 30);
  EXPECT_NE(HeightLine(late, 1).find("2300         +6.0         0500        +1.0"),
            std::string::npos);
  // The desired time is not shifted: 0130 is outside 2300..2900.
  b.DesTime = "0130";
  EXPECT_EQ(Calc(b).run.Stop, TideStop::DesiredTimeOutside);
  // Exactly 12 hours apart: taken as they are.
  b.TimeHigh = "0000";
  b.TimeLow = "1200";
  b.DesTime = "0600";
  const HeightResult half = Calc(b);
  EXPECT_EQ(half.work.HighMinutes, 0);
  EXPECT_EQ(half.work.LowMinutes, 720);
  EXPECT_EQ(half.run.Stop, TideStop::None);
}

TEST(TideHeight, Table2DifferencesAndCompletedBoxes) {
  // With every Table 2 box empty the boxes are completed and the tides stay as they are.
  const HeightResult plain = Calc(Falling("1100"));
  const std::vector<std::pair<TideField, std::string>> writes = {
      {TideField::Tab2HighHour, "+0"}, {TideField::Tab2HighMin, "0"}, {TideField::Tab2HtHigh, "0"},
      {TideField::Tab2LowHour, "+0"},  {TideField::Tab2LowMin, "0"},  {TideField::Tab2HtLow, "0"}};
  ASSERT_EQ(plain.run.Writes.size(), writes.size());
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(plain.run.Writes[i].field, writes[i].first);
    EXPECT_EQ(plain.run.Writes[i].text, writes[i].second);
  }
  EXPECT_EQ(plain.work.LocalHigh, 540);
  EXPECT_EQ(plain.work.LocalLow, 900);
  EXPECT_EQ(plain.work.LocalHighHeight, 8.0);

  struct TimeCase {
    const char *hour, *minutes;
    int local;
  };
  const TimeCase times[] = {
      {"-0", "30", 510}, {"+1", "15", 615}, {"", "20", 560}, {"-", "45", 495}, {"1", "", 600}};
  for (const TimeCase &c : times) {
    TideBoxes b = Falling("1100");
    b.Tab2HighHour = c.hour;
    b.Tab2HighMin = c.minutes;
    EXPECT_EQ(Calc(b).work.LocalHigh, c.local) << c.hour << " " << c.minutes;
  }
  TideBoxes minus = Falling("1100");
  minus.Tab2HighHour = "-";
  minus.HtLow = "-";
  const HeightResult m = Calc(minus);
  EXPECT_EQ(m.run.Writes[0].field, TideField::HtLow);
  EXPECT_EQ(m.run.Writes[0].text, "-0");
  EXPECT_EQ(m.run.Writes[1].field, TideField::Tab2HighHour);
  EXPECT_EQ(m.run.Writes[1].text, "-0");

  struct HeightCase {
    const char *height, *difference;
    double local;
  };
  const HeightCase heights[] = {{"5.0", "*0.9", 4.5}, {"5.0", "*", 0},      {"5.0", "-1.2", 3.8},
                                {"2.25", "0", 2.3},   {"-2.25", "0", -2.2}, {"4", "+.05", 4.1}};
  for (const HeightCase &c : heights) {
    TideBoxes b = Falling("1100");
    b.HtLow = c.height;
    b.Tab2HtLow = c.difference;
    EXPECT_EQ(Calc(b).work.LocalLowHeight, c.local) << c.height << " " << c.difference;
  }
}

TEST(TideHeight, LocalizedTimesPrintedAcrossMidnight) {
  // 2350 + 20 min is 1450 minutes: printed 0010.
  TideBoxes b;
  b.TimeHigh = "2350";
  b.HtHigh = "5";
  b.Tab2HighMin = "20";
  b.TimeLow = "1800";
  b.HtLow = "1";
  b.DesTime = "2000";
  const HeightResult next = Calc(b);
  EXPECT_EQ(next.work.LocalHigh, 1450);
  EXPECT_EQ(HeightLine(next, 1).substr(74, 4), "0010");
  // 0000 - 20 min is -20 minutes: hours -01, minutes 40.
  b.TimeHigh = "0000";
  b.Tab2HighHour = "-0";
  b.TimeLow = "0600";
  b.DesTime = "0300";
  const HeightResult before = Calc(b);
  EXPECT_EQ(before.work.LocalHigh, -20);
  EXPECT_EQ(HeightLine(before, 1).substr(74, 5), "-0140");
}

TEST(TideHeight, HalfwayUsesTheHighWithoutCirclingAnInterval) {
  const HeightResult r = Calc(Falling("1200"));
  EXPECT_EQ(r.work.TideHeight, 5.0f);
  EXPECT_TRUE(r.run.Worksheet.Read()[2].BoldTexts().empty());
  EXPECT_TRUE(r.run.Worksheet.Read()[3].BoldTexts().empty());
  for (int line : {6, 10})
    EXPECT_EQ(r.run.Worksheet.Read()[line].BoldTexts(), std::vector<std::string>{"H"}) << line;
  EXPECT_EQ(r.run.Worksheet.Read()[11].BoldTexts(), std::vector<std::string>{" Subtract from H"});
}

TEST(TideHeight, Table3Steps) {
  struct Case {
    const char *low;  // the low after a high at 0900
    const char *lowHeight;
    int duration;  // as Table 3 is entered
    float range;
  };
  // A desired time of 1040: 100 min from the high.
  const Case cases[] = {{"1509", "3.0", 360, 5.5f},    // 6 h 09 m, range 5.3
                        {"1510", "3.1", 380, 5.0f},    // 6 h 10 m, range 5.2
                        {"1550", "3.0", 420, 5.5f},    // 6 h 50 m
                        {"1529", "2.05", 380, 6.0f}};  // 6 h 29 m; range 6.2 (2.05 -> 2.1)
  for (const Case &c : cases) {
    TideBoxes b = Falling("1040");
    b.HtHigh = "8.3";
    b.TimeLow = c.low;
    b.HtLow = c.lowHeight;
    const HeightResult r = Calc(b, TideMethod::Table3);
    EXPECT_EQ(r.work.Duration, c.duration) << c.low;
    EXPECT_EQ(r.work.TideRange, c.range) << c.low;
  }
  // 6 h 09 m and a range of 5.3 are printed as computed; 100 / 360 enters as 8/30.
  TideBoxes b = Falling("1040");
  b.HtHigh = "8.3";
  b.TimeLow = "1509";
  b.HtLow = "3.0";
  const HeightResult r = Calc(b, TideMethod::Table3);
  EXPECT_EQ(r.work.TimeFactor, static_cast<float>(8 / 30.0));
  EXPECT_EQ(HeightLine(r, 6).substr(104), " 6  h 09 m");
  EXPECT_EQ(HeightLine(r, 8).substr(106), "5.3 ft");
  // 5.5 / 2 x (1 - cos(8/30 x 180 deg)) = 0.925..., to tenths 0.9.
  EXPECT_EQ(r.work.Correction, 0.9f);
  EXPECT_EQ(r.work.TideHeight, 7.4f);
}

TEST(TideHeight, Table3RefusesADurationUnderTenMinutes) {
  TideBoxes b = Falling("0902");
  b.TimeLow = "0905";
  const HeightResult r = Calc(b, TideMethod::Table3);
  EXPECT_EQ(r.run.Stop, TideStop::Table3NoDuration);
  EXPECT_FALSE(r.run.HeightWritten);
  // The calculation itself takes it.
  EXPECT_EQ(Calc(b).run.Stop, TideStop::None);
}

TEST(TideHeight, RulesOfTwelfths) {
  struct Case {
    const char *desired;  // after the high at 0900 of an 8 h fall to 1700
    TideMethod method;
    float fraction;
  };
  const Case cases[] = {
      {"1029", TideMethod::RuleOfTwelfths, 0.05f},  // 1 h 29 m counts as 1 h
      {"1030", TideMethod::RuleOfTwelfths, 0.25f},  // 1 h 30 m as 2 h
      {"1545", TideMethod::RuleOfTwelfths, 1.0f},   // 6 h 45 m as 7 h: the whole range
      {"0900", TideMethod::RuleOfTwelfths, 0.0f},
  };
  for (const Case &c : cases) {
    TideBoxes b = Falling(c.desired);
    b.TimeLow = "1700";
    const HeightResult r = Calc(b, c.method);
    EXPECT_EQ(r.work.TimeFactor, c.fraction) << c.desired;
  }
  // Alternate rule with a 6 h duration: 1 h 30 m after the high lies halfway between steps 1 and
  // 2 and takes step 2.
  const HeightResult alt = Calc(Falling("1030"), TideMethod::AltRuleOfTwelfths);
  EXPECT_EQ(alt.work.StepIndex, 2);
  EXPECT_EQ(alt.work.TimeFactor, 0.25f);
  EXPECT_EQ(alt.work.TideHeight, 6.5f);
}

}  // namespace
