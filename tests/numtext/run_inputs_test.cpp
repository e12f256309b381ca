// The run's rules that the sailings and the bearings share: the clock text, the part of a run
// left to ask for, and the distance run.
#include "numtext/run_inputs.h"

#include <gtest/gtest.h>

#include <optional>

using namespace numtext;

TEST(RunInputs, ClockTextsAsMinutesOfTheDay) {
  struct Case {
    const char *text;
    double minutes;  // 60 × the first two characters + the last two
    int whole;       // half to even
  };
  const Case cases[] = {
      {"", 0, 0},          {"0000", 0, 0},    {"2359", 1439, 1439}, {"0930", 570, 570},
      {"9", 549, 549},     {"12", 732, 732},  {"123", 743, 743},    {"12345", 765, 765},
      {"9.5", 540.5, 540}, {"1.5", 60.5, 60}, {".9", 54.9, 55},     {"-1", -61, -61},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ClockMinutes(c.text), c.minutes) << '"' << c.text << '"';
    EXPECT_EQ(WholeClockMinutes(c.text), c.whole) << '"' << c.text << '"';
  }
}

TEST(RunInputs, ThePartOfARunLeftToAsk) {
  struct Case {
    RunTexts run;
    std::optional<RunPart> part;
  };
  const std::optional<RunPart> none;
  const Case cases[] = {
      {{}, RunPart::Run},
      {{.distance = "12"}, none},
      {{.logStart = "3"}, RunPart::LogEnd},
      {{.logEnd = "3"}, RunPart::LogStart},
      {{.logStart = "3", .logEnd = "5"}, none},
      // A distance given as 0 falls to the speed and the time; with neither it is a run of 0.
      {{.distance = "0"}, none},
      {{.distance = "0", .speed = "10"}, RunPart::RunTime},
      {{.logStart = "4", .logEnd = "4", .runMinutes = "30"}, RunPart::Speed},
      {{.speed = "10"}, RunPart::RunTime},
      {{.runHours = "1"}, RunPart::Speed},
      {{.speed = "10", .runHours = "1"}, none},
      // A clock time alone is no 0000.
      {{.speed = "10", .clockStart = "0930"}, RunPart::ClockEnd},
      {{.speed = "10", .clockEnd = "0930"}, RunPart::ClockStart},
      {{.speed = "10", .clockStart = "0900", .clockEnd = "0930"}, none},
      // A pair typed in the wrong order asks for nothing: its reader refuses it.
      {{.speed = "10", .clockStart = "0930", .clockEnd = "0900"}, none},
      {{.logStart = "5", .logEnd = "3", .speed = "10"}, none},
      // Clock times equal to the minute stand in order.
      {{.speed = "10", .clockStart = "9.5", .clockEnd = "0900"}, none},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MissingRunPart(c.run), c.part)
        << c.run.logStart << "|" << c.run.logEnd << "|" << c.run.distance << "|" << c.run.speed
        << "|" << c.run.runHours << "|" << c.run.runMinutes << "|" << c.run.clockStart << "|"
        << c.run.clockEnd;
}

TEST(RunInputs, TheDistanceRun) {
  // The log readings before a typed distance, either before the speed and the time.
  EXPECT_EQ(RunDistance({.logStart = "12.5", .logEnd = "15", .distance = "9"}, 60), 2.5);
  EXPECT_EQ(RunDistance({.distance = "9", .speed = "10"}, 60), 9);
  EXPECT_EQ(RunDistance({.logStart = "4", .logEnd = "4", .speed = "10"}, 45), 7.5);
  EXPECT_EQ(RunDistance({.speed = "10"}, 45), 7.5);
  EXPECT_EQ(RunDistance({}, 45), 0);
  EXPECT_EQ(GivenDistance({.logEnd = "4"}), 4);
  EXPECT_EQ(GivenDistance({.speed = "10"}), std::nullopt);
}
