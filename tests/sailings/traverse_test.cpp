// The simplified traverse table: the course's worked example line by line and its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numtext/angles.h"
#include "numtext/run_inputs.h"
#include "sailings/core/messages.h"
#include "sailings/core/sailings.h"
#include "sailings_fixture.h"
#include "support/seeded.h"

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
  in.course = "045";
  in.distance = "100";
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
  EXPECT_DOUBLE_EQ(s.Line.destLat, 41 + 10 / 60.0);
  EXPECT_DOUBLE_EQ(s.Line.destLon, 70 - 88 / 60.0);
  EXPECT_EQ(s.Table.courseAngle, 45);
}

// A chosen mid-latitude that the sheet checks would refuse plays no part in the table.
TEST(TraverseTable, TakesNoChosenMidLatitude) {
  SailingsInputs in;
  Start(in, {"40", "00.0", "N", "70", "00.0", "W"});
  in.course = "045";
  in.distance = "100";
  in.chosenMidLat = true;
  in.midLat.deg = "20";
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
    in.course = c.course;
    in.distance = "60";
    SailingsState s;
    const auto lines = Work(in, &s);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], c.line1);
  }
  // Course 000: no departure and no change of longitude.
  SailingsInputs in;
  Start(in, {"40", "", "N", "70", "", "W"});
  in.course = "0";
  in.distance = "60";
  SailingsState s;
  const auto lines = Work(in, &s);
  EXPECT_EQ(lines[1], "2. Complement C =  90°    factor (Comp C) =  0");
  EXPECT_EQ(s.Line.destLon, 70);
}

// C and its complement are worked in the decimals the course was typed with (hundredths below
// 100, tenths above) and printed so: 360 - 353.6 is 6.4, not 6.39999999999998. Seeded courses are
// checked against the angle worked in whole hundredths of a degree.
TEST(TraverseTable, CourseAngleInTheDecimalsTyped) {
  struct Case {
    const char *course;
    const char *c, *compC;  // lines 1 and 2 up to the factor
  };
  const Case cases[] = {
      {"353.6", "1. C = N 6.4° W", "2. Complement C =  83.6°"},
      {"186.4", "1. C = S 6.4° W", "2. Complement C =  83.6°"},
      {"173.6", "1. C = S 6.4° E", "2. Complement C =  83.6°"},
      {"359.9", "1. C = N .1° W", "2. Complement C =  89.9°"},
      {"0.01", "1. C = N .01° E", "2. Complement C =  89.99°"},
      {"99.99", "1. C = S 80.01° E", "2. Complement C =  9.99°"},
      {"270.1", "1. C = N 89.9° W", "2. Complement C =  .1°"},
  };
  auto work = [](const std::string &course) {
    SailingsInputs in;
    Start(in, {"40", "", "N", "70", "", "W"});
    in.course = course;
    in.distance = "60";
    return Work(in);
  };
  for (const Case &c : cases) {
    const auto lines = work(c.course);
    ASSERT_GE(lines.size(), 2u) << c.course;
    EXPECT_EQ(lines[0].substr(0, lines[0].find("    factor")), c.c) << c.course;
    EXPECT_EQ(lines[1].substr(0, lines[1].find("    factor")), c.compC) << c.course;
  }
  // The text form of a figure in hundredths: no leading zero, no trailing zeros.
  auto text = [](int hundredths) {
    std::string t = hundredths >= 100 ? std::to_string(hundredths / 100) : "";
    if (hundredths % 100 != 0) {
      char frac[8];
      std::snprintf(frac, sizeof frac, ".%02d", hundredths % 100);
      t += frac;
      if (t.back() == '0') t.pop_back();
    }
    return t.empty() ? "0" : t;
  };
  wtest::Seeded g(9113);
  for (int i = 0; i < 3000; ++i) {
    // Hundredths below 100, tenths from 100 up.
    const int h = i % 2 ? g(10000) : 10000 + 10 * g(2600);
    char typed[16];
    std::snprintf(typed, sizeof typed, h < 10000 ? "%d.%02d" : "%d.%d", h / 100,
                  h < 10000 ? h % 100 : h % 100 / 10);
    int angle = h;
    const char *letters = "N E";
    if (h >= 9000 && h < 18000) angle = 18000 - h, letters = "S E";
    if (h >= 18000 && h < 27000) angle = h - 18000, letters = "S W";
    if (h >= 27000) angle = 36000 - h, letters = "N W";
    const auto lines = work(typed);
    ASSERT_GE(lines.size(), 2u) << typed;
    EXPECT_EQ(lines[0].substr(0, lines[0].find("    factor")),
              std::string("1. C = ") + letters[0] + " " + text(angle) + "° " + letters[2])
        << typed;
    EXPECT_EQ(lines[1].substr(0, lines[1].find("    factor")),
              "2. Complement C =  " + text(9000 - angle) + "°")
        << typed;
  }
}

TEST(TraverseTable, SmallDifferencesAndTheEquator) {
  SailingsInputs in;
  Start(in, {"0", "00.2", "S", "10", "", "W"});
  in.course = "0";
  in.distance = "0.4";
  SailingsState s;
  const auto lines = Work(in, &s);
  EXPECT_EQ(lines[2], "3. Diff Lat =  .4' rounded to  0'");
  EXPECT_EQ(lines[4], "5. L2 = 0°00'");
  EXPECT_EQ(s.Line.destLat, 0);
  EXPECT_EQ(lines[9].rfind("Answer:  Arrival Position = L2 0°00'  Lo2 ", 0), 0u) << lines[9];
}

TEST(TraverseTable, WestAcross180) {
  SailingsInputs in;
  Start(in, {"0", "", "N", "179", "50", "W"});
  in.course = "270";
  in.distance = "20";
  const auto lines = Work(in);
  EXPECT_EQ(lines[8], "8. Lo2 = 179°50'E");
}

TEST(TraverseTable, DistanceAndRunTimeLines) {
  SailingsInputs in;
  Start(in, {"40", "", "N", "70", "", "W"});
  in.course = "45";
  in.speed = "10";
  in.clockStart = "0800";
  in.clockEnd = "1000";
  const auto lines = Work(in);
  // The run time and the distance share the line below the answer, the distance at column 50.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[10], "Run Time  2h00m     Distance   20.0 nm");
}

TEST(TraverseTable, Refusals) {
  std::vector<std::string> messages;
  SailingsInputs in;
  Start(in, {"84", "", "N", "70", "", "W"});
  in.course = "0";
  in.distance = "60";
  auto lines = Work(in, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{kMsgTraverseTooHigh});
  EXPECT_EQ(lines.size(), 4u);  // lines 1 to 4 stay

  SailingsInputs t;
  Start(t, {"40", "", "N", "70", "", "W"});
  t.clockStart = "1030";
  t.clockEnd = "0930";
  lines = Work(t, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{numtext::kTimesOrderMessage});
  EXPECT_TRUE(lines.empty());

  // A distance the box refuses computes nothing.
  SailingsInputs far;
  Start(far, {"40", "", "N", "70", "", "W"});
  far.course = "90";
  far.distance = "10800.1";
  lines = Work(far, nullptr, &messages);
  EXPECT_EQ(messages, std::vector<std::string>{kMsgOutOfRange});
  EXPECT_TRUE(lines.empty());
}

// Each product worked in decimals as by hand and rounded once to 0.1; the whole minutes follow
// from the tenths printed. The positions add up in decimals too: 40°00.5' and 70' make 41°10.5',
// 41°11' in whole minutes.
TEST(TraverseTable, ProductsWorkedInDecimals) {
  struct Case {
    Pos start;
    const char *course, *dist;
    std::vector<std::pair<size_t, std::string>> lines;  // line index and text
  };
  const Case cases[] = {
      {{"40", "", "N", "70", "", "W"},
       "045",
       "40.5",
       {{2, "3. Diff Lat =  28.4' rounded to  28'"},  // .7 x 40.5 = 28.35
        {3, "4. Departure =  28.4  nm"},
        {8, "8. Lo2 = 69°24'W"}}},  // 28.4 / .8 = 35.5, 36'
      {{"40", "", "N", "70", "", "W"},
       "026",
       "40.5",
       {{2, "3. Diff Lat =  36.5' rounded to  37'"},  // .9 x 40.5 = 36.45
        {3, "4. Departure =  16.2  nm"},
        {4, "5. L2 = 40°37'N"}}},
      {{"40", "00.5", "N", "70", "", "W"},
       "0",
       "70",
       {{4, "5. L2 = 41°11'N"}, {5, "6. Mid Lat = 40°35.8'N rounded to 40°36'N"}}},
      {{"40", "00.5", "S", "70", "", "W"},
       "180",
       "70",
       {{4, "5. L2 = 41°11'S"}, {5, "6. Mid Lat = 40°35.8'S rounded to 40°36'S"}}},
      {{"40", "00.1", "N", "70", "", "W"},
       "0",
       "70",
       {{5, "6. Mid Lat = 40°35.1'N rounded to 40°35'N"}}},  // 40°35.05'
      {{"0", "", "N", "70", "00.5", "W"},
       "270",
       "35",
       {{6, "   factor (Mid-Lat) =  1"}, {8, "8. Lo2 = 70°36'W"}}},  // 70°35.5'
      {{"0", "", "N", "70", "00.5", "E"}, "090", "35", {{8, "8. Lo2 = 70°36'E"}}},
  };
  for (const Case &c : cases) {
    SailingsInputs in;
    Start(in, c.start);
    in.course = c.course;
    in.distance = c.dist;
    const auto lines = Work(in);
    for (const auto &[index, text] : c.lines) {
      ASSERT_LT(index, lines.size()) << c.course << " " << c.dist;
      EXPECT_EQ(lines[index], text) << c.course << " " << c.dist;
    }
  }
  // A distance from speed and time as the student works it: 2.8 kn for 11 h 15 m is 31.5 nm
  // (31.499999999999996 in binary), and .7 x 31.5 = 22.05, which is 22.1.
  SailingsInputs in;
  Start(in, {"40", "", "N", "70", "", "W"});
  in.course = "045";
  in.speed = "2.8";
  in.runHours = "11";
  in.runMinutes = "15";
  const auto lines = Work(in);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "3. Diff Lat =  22.1' rounded to  22'");
  EXPECT_EQ(lines[3], "4. Departure =  22.1  nm");
  EXPECT_EQ(lines[10], "Distance   31.5 nm");
}

// Tenths as the number-to-text conversion writes them: " 28.4", " 70", " .4".
std::string TenthsText(long long tenths) {
  const long long whole = tenths / 10, tenth = tenths % 10;
  if (tenth == 0) return " " + std::to_string(whole);
  return " " + (whole == 0 ? std::string() : std::to_string(whole)) + "." + std::to_string(tenth);
}

std::string WholeDegMin(long long minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld°%02lld'", minutes / 60, minutes % 60);
  return text;
}

// A factor of the table from its cosine, or -1 where the cosine lies within 1E-5 of a half tenth
// (single and double precision might round it apart).
int FactorOf(double cosine) {
  const double tenfold = std::fabs(cosine) * 10.0;
  if (std::fabs(tenfold - std::floor(tenfold) - 0.5) < 1e-5) return -1;
  return static_cast<int>(std::floor(tenfold + 0.5));
}

// A seeded spread of runs worked in whole tenths in the test: every start, course and distance
// to 0.1, the products and the quotient of line 7 rounded half up once, the positions added up
// in tenths of a minute.
TEST(TraverseTable, SeededRunsAgainstTheHandWorking) {
  wtest::Seeded g(113);
  int worked = 0;
  for (int i = 0; i < 2000; ++i) {
    const long long lat1 = static_cast<long long>(g(36000)) - 18000;  // tenths of a minute
    const long long lon1 = static_cast<long long>(g(216000)) - 108000;
    const int course10 = g(3600);
    const long long dist10 = 1 + static_cast<long long>(g(20000));

    SailingsInputs in;
    char text[32];
    const long long la = std::llabs(lat1), lo = std::llabs(lon1);
    std::snprintf(text, sizeof text, "%lld.%lld", la % 600 / 10, la % 10);
    Start(in, {std::to_string(la / 600), text, lat1 < 0 ? "S" : "N", std::to_string(lo / 600), "",
               lon1 < 0 ? "E" : "W"});
    std::snprintf(text, sizeof text, "%lld.%lld", lo % 600 / 10, lo % 10);
    in.start.lonMin = text;
    std::snprintf(text, sizeof text, "%d.%d", course10 / 10, course10 % 10);
    in.course = text;
    std::snprintf(text, sizeof text, "%lld.%lld", dist10 / 10, dist10 % 10);
    in.distance = text;
    const std::string what = in.start.latDeg + " " + in.start.latMin + " " + in.start.lonDeg + " " +
                             in.start.lonMin + " " + in.course + " " + in.distance;

    // The quadrantal course and its factors.
    const double c = course10 / 10.0;
    const double angle = c < 90 ? c : c < 180 ? 180 - c : c < 270 ? c - 180 : 360 - c;
    const int factorC = FactorOf(std::cos(numtext::Rad(angle)));
    const int factorComp = FactorOf(std::cos(numtext::Rad(90 - angle)));
    if (factorC < 0 || factorComp < 0) continue;

    // Lines 3 and 4: factor x distance in tenths, half up; whole minutes from those tenths.
    const long long lat10 = (2 * factorC * dist10 + 10) / 20;
    const long long dep10 = (2 * factorComp * dist10 + 10) / 20;
    long long dLatMin = (lat10 + 5) / 10;
    if (c > 90 && c < 270) dLatMin = -dLatMin;

    // Line 5: the arrival latitude in tenths of a minute, then whole minutes of its magnitude.
    const long long lat2 = lat1 + 10 * dLatMin;
    if (std::llabs(lat2) >= 51000) continue;  // refused above 85 degrees
    const long long lat2Whole = (std::llabs(lat2) + 5) / 10;
    const long long lat2Signed = lat2 < 0 ? -lat2Whole : lat2Whole;

    // Line 6: the mean of L1 and the printed L2 to 0.1', its factor.
    const long long twiceLm = lat1 + 10 * lat2Signed;
    const long long lm10 = (std::llabs(twiceLm) + 1) / 2;
    const int factorLm = FactorOf(std::cos(numtext::Rad(twiceLm / 1200.0)));
    if (factorLm <= 0) continue;

    // Line 7: departure / factor in tenths, half up; line 8 the arrival longitude.
    const long long dlo10 = (20 * dep10 + factorLm) / (2 * factorLm);
    long long dLoMin = (dlo10 + 5) / 10;
    if (c > 0 && c < 180) dLoMin = -dLoMin;
    long long lon2 = (lon1 + 10 * dLoMin) % 216000;
    if (std::llabs(lon2) > 108000) lon2 = (lon2 < 0 ? 1 : -1) * (216000 - std::llabs(lon2));
    const long long lon2Whole = (std::llabs(lon2) + 5) / 10;

    SailingsState s;
    const auto lines = Work(in, &s);
    ASSERT_EQ(lines.size(), 10u) << what;
    ++worked;
    EXPECT_EQ(lines[2], "3. Diff Lat = " + TenthsText(lat10) + "' rounded to " +
                            TenthsText(10 * ((lat10 + 5) / 10)) + "'")
        << what;
    EXPECT_EQ(lines[3], "4. Departure = " + TenthsText(dep10) + "  nm") << what;
    const std::string ns = std::llabs(lat2) < 6 ? "" : lat2 < 0 ? "S" : "N";
    EXPECT_EQ(lines[4], "5. L2 = " + WholeDegMin(lat2Whole) + ns) << what;
    char lm[64];
    std::snprintf(lm, sizeof lm, "6. Mid Lat = %lld°%02lld.%lld'", lm10 / 600, lm10 % 600 / 10,
                  lm10 % 10);
    EXPECT_EQ(lines[5], std::string(lm) + (twiceLm < 0 ? "S" : "N") + " rounded to " +
                            WholeDegMin((lm10 + 5) / 10) + (twiceLm < 0 ? "S" : "N"))
        << what;
    EXPECT_EQ(lines[6], "   factor (Mid-Lat) = " + TenthsText(factorLm)) << what;
    EXPECT_EQ(lines[7], "7. Diff Lo = " + TenthsText(dlo10) + "' rounded to " +
                            TenthsText(10 * ((dlo10 + 5) / 10)) + "'")
        << what;
    const double lon2Deg = std::llabs(lon2) / 600.0;
    const std::string ew = lon2Deg < 0.01 || lon2Deg > 179.999 ? "" : lon2 < 0 ? "E" : "W";
    EXPECT_EQ(lines[8], "8. Lo2 = " + WholeDegMin(lon2Whole) + ew) << what;
    // One product, one figure: where the two factors agree, so do lines 3 and 4.
    if (factorC == factorComp) {
      const std::string diffLat = lines[2].substr(14, lines[2].find('\'') - 14);
      EXPECT_EQ(diffLat, lines[3].substr(15, lines[3].find("  nm") - 15)) << what;
    }
  }
  EXPECT_GT(worked, 1500);
}

}  // namespace
