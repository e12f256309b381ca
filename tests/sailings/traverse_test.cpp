// The simplified traverse table: the course's worked example line by line and its edge cases.
#include <gtest/gtest.h>

#include "sailings/core/sailings.h"
#include "sailings_fixture.h"

using namespace sailings;
using namespace sailtest;

namespace {

std::vector<std::string> Work(SailingsInputs in, SailingsState *keep = nullptr,
                              std::vector<std::string> *messages = nullptr) {
  DestinationRhumb(in);
  SailingsState s;
  Printout out;
  Traverse(in, s, out);
  if (keep) *keep = s;
  if (messages) *messages = out.Messages();
  auto lines = RenderLines(out);
  for (std::string &l : lines) l = l.size() > 29 ? l.substr(29) : l;
  return lines;
}

TEST(TraverseTable, WorkedExample) {
  SailingsInputs in;
  Start(in, {"40", "00.0", "N", "70", "00.0", "W"});
  in.txtCourse = "045";
  in.txtDist = "100";
  SailingsState s;
  const auto lines = Work(in, &s);
  const std::vector<std::string> expected = {
      "1. C = N 45° E    factor (C) =  .7",
      "2. Complement C =  45°    factor (Comp C) =  .7",
      "3. Diff Lat =  70' rounded to  70'",
      "4. Departure =  70  nm",
      "5. L2 = 41°10'N",
      "6. Mid Lat = 40°35.0'N rounded to 40°35'N",
      "   factor (Mid-Lat) =  .8",
      "7. Diff Lo =  87.5' rounded to  88'",
      "8. Lo2 = 68°32'W",
      "Answer:  Arrival Position = L2 41°10'N  Lo2 68°32'W by Simplified Traverse Table",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_DOUBLE_EQ(s.L2, 41 + 10 / 60.0);
  EXPECT_DOUBLE_EQ(s.Lo2, 70 - 88 / 60.0);
  EXPECT_EQ(s.CourseAngle, 45);
}

// A chosen mid-latitude that the sheet checks would refuse plays no part in the table.
TEST(TraverseTable, TakesNoChosenMidLatitude) {
  SailingsInputs in;
  Start(in, {"40", "00.0", "N", "70", "00.0", "W"});
  in.txtCourse = "045";
  in.txtDist = "100";
  in.chkML = true;
  in.txtMLDeg = "20";
  std::vector<std::string> messages;
  const auto lines = Work(in, nullptr, &messages);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[9],
            "Answer:  Arrival Position = L2 41°10'N  Lo2 68°32'W by Simplified Traverse Table");
}

TEST(TraverseTable, QuadrantsOfTheCourse) {
  struct Case {
    const char *course;
    const char *line1;
  };
  const Case cases[] = {{"0", "1. C = N 0° E    factor (C) =  1"},
                        {"90", "1. C = S 90° E    factor (C) =  0"},
                        {"180", "1. C = S 0° W    factor (C) =  1"},
                        {"270", "1. C = N 90° W    factor (C) =  0"}};
  for (const Case &c : cases) {
    SailingsInputs in;
    Start(in, {"40", "", "N", "70", "", "W"});
    in.txtCourse = c.course;
    in.txtDist = "60";
    SailingsState s;
    const auto lines = Work(in, &s);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], c.line1);
  }
  // Course 000: no departure and no change of longitude.
  SailingsInputs in;
  Start(in, {"40", "", "N", "70", "", "W"});
  in.txtCourse = "0";
  in.txtDist = "60";
  SailingsState s;
  const auto lines = Work(in, &s);
  EXPECT_EQ(lines[1], "2. Complement C =  90°    factor (Comp C) =  0");
  EXPECT_EQ(s.Lo2, 70);
}

TEST(TraverseTable, SmallDifferencesAndTheEquator) {
  SailingsInputs in;
  Start(in, {"0", "00.2", "S", "10", "", "W"});
  in.txtCourse = "0";
  in.txtDist = "0.4";
  SailingsState s;
  const auto lines = Work(in, &s);
  EXPECT_EQ(lines[2], "3. Diff Lat =  .4' rounded to  0'");
  EXPECT_EQ(lines[4], "5. L2 = 0°00'");
  EXPECT_EQ(s.L2, 0);
  EXPECT_EQ(lines[9].rfind("Answer:  Arrival Position = L2 0°00'  Lo2 ", 0), 0u) << lines[9];
}

TEST(TraverseTable, WestAcross180) {
  SailingsInputs in;
  Start(in, {"0", "", "N", "179", "50", "W"});
  in.txtCourse = "270";
  in.txtDist = "20";
  const auto lines = Work(in);
  EXPECT_EQ(lines[8], "8. Lo2 = 179°50'E");
}

TEST(TraverseTable, DistanceAndRunTimeLines) {
  SailingsInputs in;
  Start(in, {"40", "", "N", "70", "", "W"});
  in.txtCourse = "45";
  in.txtSpeed = "10";
  in.txtTime1 = "0800";
  in.txtTime2 = "1000";
  const auto lines = Work(in);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[10], "Run Time  2h00m");
  EXPECT_EQ(lines[11], "Distance   20.0 nm");
}

TEST(TraverseTable, Refusals) {
  std::vector<std::string> messages;
  SailingsInputs in;
  Start(in, {"84", "", "N", "70", "", "W"});
  in.txtCourse = "0";
  in.txtDist = "60";
  auto lines = Work(in, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{kMsgTraverseTooHigh});
  EXPECT_EQ(lines.size(), 4u);  // lines 1 to 4 stay

  SailingsInputs t;
  t.txtTime1 = "1030";
  t.txtTime2 = "0930";
  lines = Work(t, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{kMsgTimeOrder});
  EXPECT_TRUE(lines.empty());

  // A distance the box refuses computes nothing.
  SailingsInputs far;
  Start(far, {"40", "", "N", "70", "", "W"});
  far.txtCourse = "90";
  far.txtDist = "10800.1";
  lines = Work(far, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{kMsgOutOfRange});
  EXPECT_TRUE(lines.empty());
}

}  // namespace
