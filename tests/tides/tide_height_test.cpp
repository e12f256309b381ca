// Height of tide: localizing the tides, the four correction methods with their roundings and
// steps, the checks, and the worksheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/seeded.h"
#include "tides/core/tide_height.h"

namespace {

using tides::CalculateTide;
using tides::TideBoxes;
using tides::TideField;
using tides::TideMethod;
using tides::TideRun;
using tides::TideStop;
using tides::TideWork;

// A whole number of either sign and a magnitude from 0 to n - 1, its sign drawn first.
int SignedDraw(wtest::Seeded &g, int n) {
  const int sign = g(2) ? 1 : -1;
  return sign * g(n);
}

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

TEST(TideHeight, FiguresThatRoundToZeroHaveNoMinus) {
  // Heights and corrections that round to 0.0 print as a zero does: a height with the "+" of a
  // height not below zero, a correction neither subtracted nor added with a blank for its sign.
  // Each expected text is the figure from column 107 (column 113 for line 1's low height).
  struct Case {
    const char *what, *desired, *high, *htHigh, *low, *htLow;
    TideMethod method;
    const char *line1Low, *line11, *line12, *line13;
  };
  const Case cases[] = {
      // One minute after the high: 6.0 / 2 x (1 - cos 0.5 deg) = 0.0001.
      {"correction 0.0 from the high", "0901", "0900", "8.0", "1500", "2.0",
       TideMethod::Calculation, "+2.0", "+8.0 ft", " 0.0 ft", "+8.0 ft"},
      {"low -0.04, a minute before it", "1459", "0900", "6.0", "1500", "-0.04",
       TideMethod::Calculation, "+0.0", "+0.0 ft", " 0.0 ft", "+0.0 ft"},
      {"low -0.04 by Table 3", "1459", "0900", "6.0", "1500", "-0.04", TideMethod::Table3, "+0.0",
       "+0.0 ft", " 0.0 ft", "+0.0 ft"},
      {"low -0.06 rounds away from zero", "1459", "0900", "6.0", "1500", "-0.06",
       TideMethod::Calculation, "-0.1", "-0.1 ft", " 0.0 ft", "-0.1 ft"},
      // 0.8 / 2 x (1 - cos 75.5 deg) = 0.2998, 0.3 from the high of 0.3.
      {"height 0.3 - 0.3", "1131", "0900", "0.3", "1500", "-0.5", TideMethod::Calculation, "-0.5",
       "+0.3 ft", "-0.3 ft", "+0.0 ft"},
      // 20 minutes after the high: 0 whole hours, no change.
      {"rule, 0 hours from the high", "0920", "0900", "8.0", "1500", "2.0",
       TideMethod::RuleOfTwelfths, "+2.0", "+8.0 ft", " 0.0 ft", "+8.0 ft"},
      {"alternate rule, step 0 from the low", "1510", "2100", "6.0", "1500", "-0.04",
       TideMethod::AltRuleOfTwelfths, "+0.0", "+0.0 ft", " 0.0 ft", "+0.0 ft"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TideBoxes b;
    b.DesTime = c.desired;
    b.TimeHigh = c.high;
    b.HtHigh = c.htHigh;
    b.TimeLow = c.low;
    b.HtLow = c.htLow;
    b.Tab2Diff = "Sub";
    const HeightResult r = Calc(b, c.method);
    ASSERT_EQ(r.run.Stop, TideStop::None);
    EXPECT_EQ(HeightLine(r, 1).substr(112), c.line1Low);
    EXPECT_EQ(HeightLine(r, 11).substr(106), c.line11);
    EXPECT_EQ(HeightLine(r, 12).substr(106), c.line12);
    EXPECT_EQ(HeightLine(r, 13).substr(106), c.line13);
    for (const std::string &line : r.run.Worksheet.Lines())
      EXPECT_EQ(line.find("-0.0"), std::string::npos) << line;
  }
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
  // At a localized tide the height is that tide's by every method: the tide at the desired
  // time is the nearer one (interval 0) and counts as the preceding one (0 hours, step 0). The
  // duration is still the pair's fall or rise. Falling: high 0900 8.0, low 1500 2.0; rising:
  // low 0300 1.0, high 0900 7.0.
  TideBoxes rising = Falling("");
  rising.TimeLow = "0300";
  rising.HtLow = "1.0";
  rising.HtHigh = "7.0";
  struct Case {
    TideBoxes boxes;
    const char *desired;
    float height;
    bool atHigh;       // the tide at the desired time
    const char *pair;  // the bold of line 6 in the cosine methods
  };
  const Case cases[] = {
      {Falling(""), "0900", 8.0f, true, "Fall (H-L)"},
      {Falling(""), "1500", 2.0f, false, "Fall (H-L)"},
      {rising, "0300", 1.0f, false, "Rise (L-H)"},
      {rising, "0900", 7.0f, true, "Rise (L-H)"},
  };
  for (const Case &c : cases) {
    for (const TideMethod m : {TideMethod::Calculation, TideMethod::Table3,
                               TideMethod::RuleOfTwelfths, TideMethod::AltRuleOfTwelfths}) {
      TideBoxes b = c.boxes;
      b.DesTime = c.desired;
      SCOPED_TRACE(b.TimeHigh + " " + b.TimeLow + " at " + b.DesTime + " method " +
                   std::to_string(static_cast<int>(m)));
      const HeightResult r = Calc(b, m);
      ASSERT_EQ(r.run.Stop, TideStop::None) << r.run.Message;
      EXPECT_EQ(r.work.TideHeight, c.height);
      EXPECT_EQ(r.work.Correction, 0.0f);
      ASSERT_EQ(r.run.Worksheet.Read().size(), 13u);
      const std::vector<std::string> tide{c.atHigh ? "H" : "L"};
      const bool rules = m == TideMethod::RuleOfTwelfths || m == TideMethod::AltRuleOfTwelfths;
      EXPECT_EQ(r.run.Worksheet.Read()[10].BoldTexts(), tide);  // line 11: the chosen tide
      EXPECT_EQ(HeightLine(r, 7).substr(rules ? 106 : 104), rules ? " 0 %" : " 0  h 00 m");
      if (rules) {
        EXPECT_EQ(r.run.Worksheet.Read()[2].BoldTexts(),
                  std::vector<std::string>{c.atHigh ? "High" : "Low"});
        EXPECT_EQ(HeightLine(r, 3).substr(104), " 0  h 00 m");
      } else {
        EXPECT_EQ(r.run.Worksheet.Read()[5].BoldTexts(), std::vector<std::string>{c.pair});
      }
    }
  }

  // Outside them: line 1 and the message; the height is still computed.
  const HeightResult outside = Calc(Falling("0859"));
  EXPECT_EQ(outside.run.Stop, TideStop::DesiredTimeOutside);
  EXPECT_EQ(outside.run.Message,
            "Check the data.  Desired Time must be between Localized Time of High and Localized "
            "Time of Low.");
  ASSERT_EQ(outside.run.Worksheet.Read().size(), 1u);
  EXPECT_TRUE(outside.run.HeightWritten);
  EXPECT_EQ(outside.work.TideHeight, 8.0f);
  EXPECT_EQ(Calc(Falling("1501")).run.Stop, TideStop::DesiredTimeOutside);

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
  // Exactly 12 hours apart: taken as they are.
  b.TimeHigh = "0000";
  b.TimeLow = "1200";
  b.DesTime = "0600";
  const HeightResult half = Calc(b);
  EXPECT_EQ(half.work.HighMinutes, 0);
  EXPECT_EQ(half.work.LowMinutes, 720);
  EXPECT_EQ(half.run.Stop, TideStop::None);
}

// A desired time after midnight between tides taken across it (high 2300, low 0500 of the
// next day: 0130 is 2 h 30 m after the high), or between localized tides that a Table 2
// difference carries past midnight either way, is taken on that day; one between the tides as
// typed keeps its figures. The expected height is the cosine curve's at the clock time's one
// instant between the two localized tides, worked here in double precision.
namespace {

struct TideCase {
  const char *high, *low, *desired;
  const char *highHour = "", *highMin = "", *lowHour = "", *lowMin = "";
};

// Minutes of a clock text "hhmm".
int ClockOf(const std::string &t) {
  return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2));
}

// Minutes of a Table 2 time difference (the sign on the hours goes with the minutes too).
int DifferenceOf(const std::string &hours, const std::string &minutes) {
  const int m = std::abs(hours.empty() || hours == "-" ? 0 : std::stoi(hours)) * 60 +
                (minutes.empty() ? 0 : std::stoi(minutes));
  return !hours.empty() && hours[0] == '-' ? -m : m;
}

// The heights 5.0 and 1.0 the cases use.
constexpr double kHigh = 5.0, kLow = 1.0;

// The tides on one time line (the earlier clock time taken on the next day where the two lie
// more than 12 hours apart, as the tables mean them), and the desired clock time's instant
// between them: of the days that put it strictly between, the one nearest the typed day, else
// of those that put it at one of the tides; none when no day does.
struct Timeline {
  int high, low;
  bool moved;  // a reference time was taken on the next day
  std::optional<int> desired;
};

Timeline TimelineOf(const TideCase &c) {
  int h = ClockOf(c.high), l = ClockOf(c.low);
  const bool moved = std::abs(h - l) > 720;
  if (moved) (h < l ? h : l) += 1440;
  Timeline t{
      h + DifferenceOf(c.highHour, c.highMin), l + DifferenceOf(c.lowHour, c.lowMin), moved, {}};
  const int first = std::min(t.high, t.low), last = std::max(t.high, t.low);
  // Differences of up to 99 h 59 m either way reach less than 6 days from the typed day.
  for (const bool strictly : {true, false}) {
    for (int day = -8; day <= 8; ++day) {
      const int x = ClockOf(c.desired) + 1440 * day;
      const bool in = strictly ? first < x && x < last : first <= x && x <= last;
      if (in && (!t.desired || std::abs(day) < std::abs(*t.desired - ClockOf(c.desired)) / 1440))
        t.desired = x;
    }
    if (t.desired) break;
  }
  return t;
}

// Expected height by the cosine curve from the nearer tide (a tie to the high): the correction
// to tenths, then the height; `near` is set when the correction lies within 1e-4 of a tenth's
// half, where the program's single precision may take the other tenth.
double CosineHeight(const Timeline &t, bool &near) {
  const int x = *t.desired;
  const int toHigh = std::abs(x - t.high), toLow = std::abs(x - t.low);
  const bool nearerHigh = toHigh <= toLow;
  const double factor = (nearerHigh ? toHigh : toLow) / double(toHigh + toLow);
  const double correction = (kHigh - kLow) / 2 * (1 - std::cos(std::acos(-1.0) * factor));
  const double tenths = correction * 10;
  near = std::fabs(tenths - std::floor(tenths) - 0.5) < 1e-3;
  const double c = std::floor(tenths + 0.5) / 10;
  return nearerHigh ? kHigh - c : kLow + c;
}

// A run worked at the desired time the timeline found, to the height of the cosine curve.
void ExpectWorkedAsTheTimeline(const HeightResult &r, const Timeline &t) {
  ASSERT_EQ(r.run.Stop, TideStop::None) << r.run.Message;
  EXPECT_EQ(r.work.DesiredMinutes, *t.desired);
  EXPECT_EQ(r.work.IntervalHigh, std::abs(*t.desired - t.high));
  EXPECT_EQ(r.work.IntervalLow, std::abs(*t.desired - t.low));
  bool near = false;
  const double expected = CosineHeight(t, near);
  EXPECT_NEAR(r.work.TideHeight, expected, near ? 0.1001 : 1e-5);
}

TideBoxes BoxesOf(const TideCase &c) {
  TideBoxes b;
  b.TimeHigh = c.high;
  b.TimeLow = c.low;
  b.DesTime = c.desired;
  b.HtHigh = "5.0";
  b.HtLow = "1.0";
  b.Tab2HighHour = c.highHour;
  b.Tab2HighMin = c.highMin;
  b.Tab2LowHour = c.lowHour;
  b.Tab2LowMin = c.lowMin;
  return b;
}

}  // namespace

TEST(TideHeight, DesiredTimeAfterMidnight) {
  struct Case {
    TideCase tide;
    TideMethod method;
    bool accepted;
    float height;  // the worked figure, when accepted
  };
  using M = TideMethod;
  const Case cases[] = {
      // High 2300, low 0500: after midnight on the next day, before it as typed.
      {{"2300", "0500", "0130"}, M::Calculation, true, 3.5f},  // 2.0 x (1 - cos 75 deg) = 1.5
      {{"2300", "0500", "0000"}, M::Calculation, true, 4.7f},  // 2.0 x (1 - cos 30 deg) = 0.3
      {{"2300", "0500", "0459"}, M::Calculation, true, 1.0f},
      {{"2300", "0500", "2330"}, M::Calculation, true, 4.9f},  // as before: 30 min after the high
      {{"2300", "0500", "0130"}, M::Table3, true, 3.4f},       // 13/30 of the curve: 1.6
      {{"2300", "0500", "0130"}, M::RuleOfTwelfths, true, 3.0f},     // 2 h 30 m: 3 h, 50 %
      {{"2300", "0500", "0130"}, M::AltRuleOfTwelfths, true, 3.0f},  // between steps 2, 3: 3
      // The high taken on the next day: the low at 2300 precedes it.
      {{"0500", "2300", "0130"}, M::Calculation, true, 2.5f},
      {{"0500", "2300", "0130"}, M::RuleOfTwelfths, true, 3.0f},
      // Table 2 differences move a tide across midnight.
      {{"2200", "0400", "0000", "+1", "30"}, M::Calculation, true, 4.9f},  // high 2330
      {{"2300", "0500", "0100", "+1", "30"}, M::Calculation, true, 4.9f},  // high 0030
      {{"2300", "0500", "0015", "+1", "30"}, M::Calculation, false, 0},    // before the high
      {{"2300", "0500", "0300", "", "", "-1", "30"}, M::Calculation, true, 1.1f},  // low 0330
      {{"2300", "0500", "0345", "", "", "-1", "30"}, M::Calculation, false, 0},
      // Tides of one day whose Table 2 difference carries one past midnight: the desired time
      // after midnight is taken on the next day, one before the carried tide stays refused.
      {{"1800", "2330", "0015", "", "", "+1", "00"}, M::Calculation, true, 1.0f},  // low 0030
      {{"1800", "2330", "0020", "", "", "+1", "00"}, M::Calculation, true, 1.0f},
      {{"1800", "2330", "0040", "", "", "+1", "00"}, M::Calculation, false, 0},
      {{"1200", "2330", "0500", "", "", "+6", "00"}, M::Calculation, true, 1.0f},  // low 0530
      {{"1200", "2330", "0500", "+6", "00", "+6", "00"}, M::Calculation, true, 1.0f},
      {{"1200", "2330", "0000", "", "", "+6", "00"}, M::Calculation, true, 1.9f},     // 330 / 1050
      {{"1200", "2330", "0000", "", "", "+6", "00"}, M::RuleOfTwelfths, true, 1.0f},  // 12 h
      // ... or before midnight: a high at 0100 with -3 h 00 is 2200 of the day before.
      {{"0100", "0700", "2300", "-3", "00"}, M::Calculation, true, 4.9f},  // 60 / 540
      {{"0100", "0700", "2300", "-3", "00"}, M::AltRuleOfTwelfths, true, 4.8f},
      {{"0100", "0700", "2130", "-3", "00"}, M::Calculation, false, 0},
      // At one of them: its height.
      {{"2300", "0500", "0500"}, M::Calculation, true, 1.0f},
      {{"2300", "0500", "2300"}, M::Calculation, true, 5.0f},
      {{"2300", "0500", "0500"}, M::RuleOfTwelfths, true, 1.0f},
      {{"2300", "0500", "0030", "+1", "30"}, M::AltRuleOfTwelfths, true, 5.0f},
      // Not between the tides on any day.
      {{"2300", "0500", "0600"}, M::Calculation, false, 0},
      {{"2300", "0500", "2200"}, M::Calculation, false, 0},
      // Twelve hours apart the tides stay on their day: 0000 is before both.
      {{"1800", "0600", "1200"}, M::Calculation, true, 3.0f},
      {{"1800", "0600", "0000"}, M::Calculation, false, 0},
  };
  for (const Case &c : cases) {
    const TideBoxes b = BoxesOf(c.tide);
    SCOPED_TRACE(b.TimeHigh + " " + b.TimeLow + " " + b.DesTime + " " + b.Tab2HighHour + ":" +
                 b.Tab2HighMin + " " + b.Tab2LowHour + ":" + b.Tab2LowMin + " method " +
                 std::to_string(static_cast<int>(c.method)));
    const HeightResult r = Calc(b, c.method);
    EXPECT_EQ(TimelineOf(c.tide).desired.has_value(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(r.run.Stop, TideStop::DesiredTimeOutside);
      EXPECT_EQ(r.run.Worksheet.Read().size(), 1u);
      continue;
    }
    ASSERT_EQ(r.run.Stop, TideStop::None) << r.run.Message;
    EXPECT_EQ(r.work.TideHeight, c.height);
    if (c.method == M::Calculation) {
      bool near = false;
      EXPECT_NEAR(r.work.TideHeight, CosineHeight(TimelineOf(c.tide), near), 1e-5);
    }
    EXPECT_EQ(r.run.Worksheet.Read().size(), 13u);
    // The desired box is never written.
    for (const auto &w : r.run.Writes) EXPECT_NE(w.field, TideField::DesTime);
  }
  // The worksheet of 0130: 2 h 30 m after the high of 2300, 3 h 30 m before the low of 0500.
  const HeightResult r = Calc(BoxesOf({"2300", "0500", "0130"}));
  EXPECT_NE(HeightLine(r, 1).find("2300         +5.0         0500        +1.0"), std::string::npos);
  EXPECT_EQ(HeightLine(r, 3).substr(104), " 2  h 30 m");
  EXPECT_EQ(HeightLine(r, 4).substr(104), " 3  h 30 m");
  EXPECT_EQ(HeightLine(r, 6).substr(104), " 6  h 00 m");
  EXPECT_EQ(r.run.Worksheet.Read()[5].BoldTexts(), std::vector<std::string>{"Fall (H-L)"});
  EXPECT_EQ(HeightLine(r, 13).substr(106), "+3.5 ft");

  // A seeded spread of clock times, three pairs in four across midnight, 3 to 12 hours apart
  // either way round, one in three with Table 2 time differences of up to 3 hours, every desired
  // time of the day on a 5-minute step or at random: a desired time with an instant between the
  // tides gets the curve's height there, one without gets the window test.
  wtest::Seeded g(42101);
  int takenNextDay = 0, takenAsTyped = 0, refused = 0;
  for (int i = 0; i < 4000; ++i) {
    auto clock = [](int m) {
      const std::string h = std::to_string(100 + m / 60), mm = std::to_string(100 + m % 60);
      return h.substr(1) + mm.substr(1);
    };
    const int apart = 180 + g(540);
    int high = 0, low = 0;
    if (i % 4 != 3) {
      const int beforeMidnight = 1 + g(apart - 1);
      high = 1440 - beforeMidnight, low = apart - beforeMidnight;
    } else {
      high = g(1440 - apart), low = high + apart;
    }
    if (g(2)) std::swap(high, low);
    const int desired = i % 2 ? g(1440) : 5 * (i / 2 % 288);
    std::string diffs[4];
    if (i % 3 == 0) {
      for (int d : {0, 2}) {
        diffs[d] = g(2) ? "+" : "-";
        diffs[d] += std::to_string(g(3));
        diffs[d + 1] = std::to_string(g(60));
      }
    }
    const std::string h = clock(high), l = clock(low), d = clock(desired);
    const TideCase c{h.c_str(),        l.c_str(),        d.c_str(),       diffs[0].c_str(),
                     diffs[1].c_str(), diffs[2].c_str(), diffs[3].c_str()};
    const Timeline t = TimelineOf(c);
    SCOPED_TRACE(h + " " + l + " " + d + " " + diffs[0] + ":" + diffs[1] + " " + diffs[2] + ":" +
                 diffs[3]);
    const HeightResult r = Calc(BoxesOf(c));
    if (!t.desired) {
      ++refused;
      if (t.high == t.low && r.run.Stop == TideStop::NoDuration) continue;
      EXPECT_EQ(r.run.Stop, TideStop::DesiredTimeOutside);
      continue;
    }
    (*t.desired == desired ? takenAsTyped : takenNextDay)++;
    ExpectWorkedAsTheTimeline(r, t);
    if (HasFatalFailure()) return;
  }
  // Each kind is well represented.
  EXPECT_GT(takenNextDay, 300);
  EXPECT_GT(takenAsTyped, 500);
  EXPECT_GT(refused, 1500);
}

// Table 2 differences carry the localized tides days away (the hour boxes take up to 99): the
// desired clock time is taken on whichever day puts it between them.
TEST(TideHeight, LargeTable2DifferencesPlaceTheDesiredTimeOnItsDay) {
  // High 2300 and low 0500 (of the next day), both +20 h 00: 1900 of the next day and 0100 of
  // the day after; 2330 and 0030 both lie between them.
  using M = TideMethod;
  struct Case {
    TideCase tide;
    TideMethod method;
    int desiredMinutes;  // on the tides' time line
    float height;
  };
  const Case cases[] = {
      // 270 and 90 min from the tides: 2.0 x (1 - cos 45 deg) = 0.6 from the low.
      {{"2300", "0500", "2330", "+20", "00", "+20", "00"}, M::Calculation, 2850, 1.6f},
      // 30 min before the low: 2.0 x (1 - cos 15 deg) = 0.07.
      {{"2300", "0500", "0030", "+20", "00", "+20", "00"}, M::Calculation, 2910, 1.1f},
      {{"2300", "0500", "0100", "+20", "00", "+20", "00"}, M::Calculation, 2940, 1.0f},
      {{"2300", "0500", "1900", "+20", "00", "+20", "00"}, M::RuleOfTwelfths, 2580, 5.0f},
      // 99 h 59 m back (high 0801 and low 1401, four days before: 1300 is 61 min before the
      // low, 2.0 x (1 - cos 30.5 deg) = 0.28) and on (high 1559, low 2159, four days on: 1800
      // is 121 min after the high, 2.0 x (1 - cos 60.5 deg) = 1.02).
      {{"1200", "1800", "1300", "-99", "59", "-99", "59"}, M::Calculation, 1440 * -4 + 780, 1.3f},
      {{"1200", "1800", "1800", "+99", "59", "+99", "59"}, M::Calculation, 1440 * 4 + 1080, 4.0f},
  };
  for (const Case &c : cases) {
    const TideBoxes b = BoxesOf(c.tide);
    SCOPED_TRACE(b.DesTime + " method " + std::to_string(static_cast<int>(c.method)));
    const HeightResult r = Calc(b, c.method);
    ASSERT_EQ(r.run.Stop, TideStop::None) << r.run.Message;
    EXPECT_EQ(r.work.DesiredMinutes, c.desiredMinutes);
    EXPECT_EQ(*TimelineOf(c.tide).desired, c.desiredMinutes);
    EXPECT_EQ(r.work.TideHeight, c.height);
  }
  const HeightResult line = Calc(BoxesOf({"2300", "0500", "0030", "+20", "00", "+20", "00"}));
  EXPECT_NE(HeightLine(line, 1).find("1900         +5.0         0100        +1.0"),
            std::string::npos);
  EXPECT_EQ(HeightLine(line, 3).substr(104), " 5  h 30 m");  // 0030 is 5 h 30 m after 1900
  EXPECT_EQ(Calc(BoxesOf({"2300", "0500", "0130", "+20", "00", "+20", "00"})).run.Stop,
            TideStop::DesiredTimeOutside);

  // A seeded spread of differences of up to 99 h 59 m either way: the instant and the height
  // worked here, or the window test where no day puts the desired time between the tides.
  wtest::Seeded g(11101);
  auto clock = [](int m) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", m / 60, m % 60);
    return std::string(text);
  };
  int away = 0, atATide = 0, refused = 0;
  for (int i = 0; i < 6000; ++i) {
    const int high = g(1440);
    const int lowSide = g(2) ? 1 : -1;
    const int low = (high + lowSide * (180 + g(540)) + 1440) % 1440;
    // Each difference within 99 h 59 m; one pair in three with the same difference, one in two
    // within an hour of it, as a substation's Table 2 usually has them.
    const int highDiff = SignedDraw(g, 6000);
    const int lowDiff = i % 3 == 0   ? highDiff
                        : i % 3 == 1 ? std::clamp(highDiff + g(121) - 60, -5999, 5999)
                                     : SignedDraw(g, 6000);
    auto hourBox = [](int diff) {
      return (diff < 0 ? "-" : "+") + std::to_string(std::abs(diff) / 60);
    };
    const std::string h = clock(high), l = clock(low);
    const std::string hh = hourBox(highDiff), hm = std::to_string(std::abs(highDiff) % 60);
    const std::string lh = hourBox(lowDiff), lm = std::to_string(std::abs(lowDiff) % 60);
    // The desired time at random, or at a localized tide's clock time.
    int desired = g(1440);
    if (i % 5 == 0) desired = ((i % 2 ? high + highDiff : low + lowDiff) % 1440 + 1440) % 1440;
    const std::string d = clock(desired);
    const TideCase c{h.c_str(),  l.c_str(),  d.c_str(), hh.c_str(),
                     hm.c_str(), lh.c_str(), lm.c_str()};
    SCOPED_TRACE(h + " " + hh + ":" + hm + " " + l + " " + lh + ":" + lm + " " + d);
    const Timeline t = TimelineOf(c);
    const HeightResult r = Calc(BoxesOf(c));
    if (!t.desired) {
      ++refused;
      EXPECT_EQ(r.run.Stop, TideStop::DesiredTimeOutside);
      continue;
    }
    if (t.high == t.low) {
      EXPECT_EQ(r.run.Stop, TideStop::NoDuration);
      continue;
    }
    away += std::abs(*t.desired - desired) > 1440;
    atATide += *t.desired == t.high || *t.desired == t.low;
    ExpectWorkedAsTheTimeline(r, t);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(away, 1000);
  EXPECT_GT(atATide, 500);
  EXPECT_GT(refused, 500);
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
  // 0000 - 20 min is -20 minutes: 2340 of the day before.
  b.TimeHigh = "0000";
  b.Tab2HighHour = "-0";
  b.TimeLow = "0600";
  b.DesTime = "0300";
  const HeightResult before = Calc(b);
  EXPECT_EQ(before.work.LocalHigh, -20);
  EXPECT_EQ(HeightLine(before, 1).substr(74, 5), "2340 ");

  struct Case {
    const char *high, *highHour, *highMin, *low, *lowHour, *desired;
    const char *line;  // line 1 from the name on
  };
  const Case cases[] = {
      // A high of 0030 an hour earlier is 2330 of the day before; 2345 lies after it.
      {"0030", "-1", "00", "0630", "+0", "2345",
       "Sub                                                    2330         +5.0         0630"
       "        +1.0"},
      // Nine hours either way: the high at 2100 of the day before, the low at 2100 of the day.
      {"0600", "-9", "00", "1200", "+9", "0900",
       "Sub                                                    2100         +5.0         2100"
       "        +1.0"},
      // A low carried past midnight prints at its hour of the next day.
      {"1800", "+0", "00", "2330", "+1", "2345",
       "Sub                                                    1800         +5.0         0030"
       "        +1.0"},
  };
  for (const Case &c : cases) {
    TideBoxes t;
    t.TimeHigh = c.high, t.Tab2HighHour = c.highHour, t.Tab2HighMin = c.highMin;
    t.TimeLow = c.low, t.Tab2LowHour = c.lowHour;
    t.HtHigh = "5", t.HtLow = "1", t.DesTime = c.desired, t.Tab2Diff = "Sub";
    const HeightResult r = Calc(t);
    ASSERT_TRUE(r.run.HeightWritten) << c.high;
    EXPECT_EQ(HeightLine(r, 1), std::string("  Localized Data:  ") + c.line) << c.high;
  }
}

TEST(TideHeight, LocalizedTimesPrintWithinTheDay) {
  // A seeded spread of tides near midnight and Table 2 differences of up to 12 hours either
  // way, which carry the localized tides into the day before and the next day: line 1 prints
  // each at its clock time, worked here from the typed time and difference.
  wtest::Seeded g(11102);
  auto clock = [](int m) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", m / 60, m % 60);
    return std::string(text);
  };
  int dayBefore = 0, nextDay = 0;
  for (int i = 0; i < 3000; ++i) {
    const int high = (1440 - 300 + g(600)) % 1440;
    const int lowSide = g(2) ? 1 : -1;
    const int low = (high + lowSide * (180 + g(540)) + 1440) % 1440;
    const int highDiff = SignedDraw(g, 720);
    const int lowDiff = SignedDraw(g, 720);
    auto hourBox = [](int diff) {
      return (diff < 0 ? "-" : "+") + std::to_string(std::abs(diff) / 60);
    };
    TideBoxes b;
    b.TimeHigh = clock(high), b.TimeLow = clock(low);
    b.Tab2HighHour = hourBox(highDiff), b.Tab2HighMin = std::to_string(std::abs(highDiff) % 60);
    b.Tab2LowHour = hourBox(lowDiff), b.Tab2LowMin = std::to_string(std::abs(lowDiff) % 60);
    b.HtHigh = "6.2", b.HtLow = "0.4", b.Tab2Diff = "Sub";
    b.DesTime = clock(g(1440));
    SCOPED_TRACE(b.TimeHigh + " " + b.Tab2HighHour + ":" + b.Tab2HighMin + " " + b.TimeLow + " " +
                 b.Tab2LowHour + ":" + b.Tab2LowMin + " " + b.DesTime);
    const HeightResult r = Calc(b);
    if (!r.run.HeightWritten) continue;
    for (const int local : {r.work.LocalHigh, r.work.LocalLow}) {
      dayBefore += local < 0;
      nextDay += local >= 1440;
    }
    const std::string line = HeightLine(r, 1);
    EXPECT_EQ(line.substr(74, 4), clock(((high + highDiff) % 1440 + 1440) % 1440));
    EXPECT_EQ(line.substr(100, 4), clock(((low + lowDiff) % 1440 + 1440) % 1440));
    for (const size_t at : {74u, 100u}) {
      EXPECT_LT(std::stoi(line.substr(at, 2)), 24);
      EXPECT_LT(std::stoi(line.substr(at + 2, 2)), 60);
    }
  }
  EXPECT_GT(dayBefore, 300);
  EXPECT_GT(nextDay, 300);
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

// The alternate rule's step nearest the desired time, a desired time halfway between two steps
// taking the later. The expected step is found in whole numbers: the desired time lies k sixths
// of the duration D after the preceding tide where 6 x (desired - tide) - k D is smallest, and
// halfway where two neighbours give the same size.
TEST(TideHeight, AltRuleHalfwayTakesTheLaterStep) {
  struct Case {
    const char *high, *htHigh, *low, *htLow, *desired;
    int step;
    float height;
  };
  const Case cases[] = {
      // A 4 h 40 m fall, steps of 46 m 40 s: 1652 lies halfway between 1628:40 and 1715:20.
      {"1322", "10.2", "1802", "4.5", "1652", 5, 4.8f},  // 95 % of 5.7 = 5.4
      {"1322", "10.2", "1802", "4.5", "1651", 4, 5.9f},  // 75 %: 4.3
      {"1322", "10.2", "1802", "4.5", "1653", 5, 4.8f},
      {"1322", "10.2", "1802", "4.5", "1408", 1, 9.9f},  // nearest 1408:40 (5 %)
      {"1322", "10.2", "1802", "4.5", "1432", 2, 8.8f},  // 1 h 10 m: halfway, 1455:20 (25 %)
      // A rise of 6 h: 1 h 30 m after the low lies halfway between steps 1 and 2.
      {"0900", "7.0", "0300", "1.0", "0430", 2, 2.5f},
  };
  for (const Case &c : cases) {
    TideBoxes b;
    b.TimeHigh = c.high, b.HtHigh = c.htHigh, b.TimeLow = c.low, b.HtLow = c.htLow;
    b.DesTime = c.desired;
    const HeightResult r = Calc(b, TideMethod::AltRuleOfTwelfths);
    ASSERT_EQ(r.run.Stop, TideStop::None) << c.desired;
    EXPECT_EQ(r.work.StepIndex, c.step) << c.desired;
    EXPECT_EQ(r.work.TideHeight, c.height) << c.desired;
  }

  // A seeded spread of durations, half of them with a desired time exactly halfway between two
  // steps (a duration of 4 n minutes has such a time n or 3 n minutes after the tide even where
  // a sixth of it is no whole number), the other half at random.
  wtest::Seeded g(11101);
  int halfway = 0;
  for (int i = 0; i < 3000; ++i) {
    const bool fall = g(2);
    const int first = g(720);
    int duration = 0, after = 0;
    if (i % 2) {
      const int n = 15 + g(120);
      duration = 4 * n;
      after = (g(2) ? 1 : 3) * n;
    } else {
      duration = 60 + g(600);
      after = 1 + g(duration - 1);
    }
    auto clock = [](int m) {
      const std::string h = std::to_string(100 + m / 60), mm = std::to_string(100 + m % 60);
      return h.substr(1) + mm.substr(1);
    };
    TideBoxes b;
    b.TimeHigh = clock(fall ? first : first + duration);
    b.TimeLow = clock(fall ? first + duration : first);
    b.DesTime = clock(first + after);
    b.HtHigh = "9.6";
    b.HtLow = "1.6";
    SCOPED_TRACE(b.TimeHigh + " " + b.TimeLow + " " + b.DesTime);
    int step = 0;
    bool tie = false;
    for (int k = 1; k <= 6; ++k) {
      const int now = std::abs(6 * after - k * duration),
                before = std::abs(6 * after - step * duration);
      if (now <= before) tie = now == before, step = k;
    }
    halfway += tie;
    static const double kFraction[] = {0, 0.05, 0.25, 0.5, 0.75, 0.95, 1};
    const double correction = std::floor(8.0 * kFraction[step] * 10 + 0.5) / 10;
    const HeightResult r = Calc(b, TideMethod::AltRuleOfTwelfths);
    ASSERT_EQ(r.run.Stop, TideStop::None) << r.run.Message;
    EXPECT_EQ(r.work.StepIndex, step);
    EXPECT_NEAR(r.work.TideHeight, fall ? 9.6 - correction : 1.6 + correction, 1e-5);
  }
  EXPECT_GT(halfway, 1000);
}

}  // namespace
