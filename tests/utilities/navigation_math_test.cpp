// Navigation mathematics: converter texts, interpolation, angle and time addition, time of day
// and time zone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "numtext/fault.h"
#include "utilities/core/navigation_math.h"

using namespace utilities;

TEST(NavigationMath, ConverterTexts) {
  EXPECT_EQ(ConverterMinutesText(1.5), "30.00000");
  EXPECT_EQ(ConverterMinSecTexts("30.00000").Minutes, "30");
  EXPECT_EQ(ConverterMinSecTexts("30.00000").Seconds, "00.00");
  EXPECT_EQ(ConverterDecimalDegreesText(1.5), "1.50000");
  // 0.01°: no digit before the point, then 36 seconds from the rounded minutes.
  EXPECT_EQ(ConverterMinutesText(0.01), ".60000");
  EXPECT_EQ(ConverterMinSecTexts(".60000").Minutes, "00");
  EXPECT_EQ(ConverterMinSecTexts(".60000").Seconds, "36.00");
  // 999°59.99999': 60.00 seconds and 1000 degrees (the window cuts it to its box).
  EXPECT_EQ(ConverterMinSecTexts("59.99999").Seconds, "60.00");
  EXPECT_EQ(ConverterDecimalDegreesText(999 + 59.99999 / 60), "1000.00000");

  const double t = ConverterTimeOfHMS("123456");
  EXPECT_EQ(ConverterDecimalHoursText(t), "12.58222");
  EXPECT_EQ(ConverterHourMinTexts(t).Hours, "12");
  EXPECT_EQ(ConverterHourMinTexts(t).Minutes, "34.93333");
  EXPECT_EQ(ConverterDecimalHoursText(0.5), ".50000");
  EXPECT_EQ(ConverterHourMinSecText(0.5), "003000");
  EXPECT_EQ(ConverterHourMinTexts(1.99999).Hours, "01");
  EXPECT_EQ(ConverterHourMinTexts(1.99999).Minutes, "59.99940");
  EXPECT_EQ(ConverterHourMinSecText(1.99999), "015960");
}

namespace {

InterpolationInputs Grid(const char *c1, const char *c2, const char *c3, const char *r1,
                         const char *r2, const char *r3, const char *k1, const char *k2,
                         const char *k3, const char *k4) {
  return {c1, c2, c3, r1, r2, r3, k1, k2, k3, k4};
}

std::string T(const std::optional<float> &u) { return u ? InterpolationText(*u) : "(empty)"; }

}  // namespace

TEST(NavigationMath, DoubleInterpolation) {
  const InterpolationResult r =
      Interpolate(Grid("10", "15", "20", "0", "5", "10", "1", "5", "3", "7"));
  EXPECT_EQ(r.Message, "");
  EXPECT_EQ(r.Mode, "Double");
  EXPECT_EQ(T(r.U1), " 2");
  EXPECT_EQ(T(r.U2), " 6");
  EXPECT_EQ(T(r.U3), " 3");
  EXPECT_EQ(T(r.U4), " 5");
  EXPECT_EQ(T(r.U5), " 4");
  // Falling down both columns, rising along both rows: accepted.
  EXPECT_EQ(Interpolate(Grid("10", "15", "20", "0", "5", "10", "10", "5", "20", "15")).Message, "");
}

TEST(NavigationMath, SingleInterpolation) {
  InterpolationResult r =
      Interpolate(Grid("0", "0.12345", "1", "", "", "", "1000", "", "1001", ""));
  EXPECT_EQ(r.Mode, "Single");
  EXPECT_EQ(T(r.U1), " 1000.123");
  EXPECT_FALSE(r.U3.has_value());
  r = Interpolate(Grid("", "", "", "0", "2.5", "10", "-4", "6", "", ""));
  EXPECT_EQ(T(r.U3), "-1.5");
  EXPECT_FALSE(r.U1.has_value());
  // A result beyond single precision is a fault for the command's guard, not an infinity.
  const std::string huge = "1" + std::string(45, '0');
  EXPECT_THROW(Interpolate(Grid("0", "0.5", "1", "", "", "", "1", "", huge.c_str(), "")),
               numtext::ComputationFault);
  // Five decimals, halves away from zero.
  EXPECT_DOUBLE_EQ(RoundFive(-0.000015), -0.00002);
  EXPECT_DOUBLE_EQ(RoundFive(0.123454), 0.12345);
}

struct RefusalCase {
  InterpolationInputs in;
  const char *message;
};

TEST(NavigationMath, InterpolationRefusals) {
  const RefusalCase cases[] = {
      {Grid("10", "15", "20", "0", "5", "10", "", "5", "3", "7"), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "", "", "", "1", "", "", ""), kNotEnoughDataMessage},
      {Grid("10", "10", "20", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("10", "15", "10", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("20", "25", "10", "", "", "", "1", "", "3", ""), kCheckCMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "5", "7", "3"), kCheckKMessage},
      {Grid("10", "15", "20", "0", "", "10", "1", "5", "3", "7"), kCheckRMessage},
      {Grid("10", "15", "20", "", "", "", "1", "5", "3", "7"), kNotEnoughDataMessage},
      {Grid("", "", "", "3", "", "", "1", "", "3", ""), kCheckRMessage},
      {Grid("", "", "", "", "", "", "1", "", "3", ""), kNotEnoughDataMessage},
      // A double interpolation with a corner left empty: missing data, whatever the others.
      {Grid("10", "15", "20", "0", "5", "10", "5", "4", "3", ""), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "2", "3", ""), kNotEnoughDataMessage},
      {Grid("10", "15", "20", "0", "5", "10", "1", "", "3", "7"), kNotEnoughDataMessage},
  };
  for (const RefusalCase &c : cases) {
    const InterpolationResult r = Interpolate(c.in);
    EXPECT_EQ(r.Message, c.message)
        << c.in.C1 << "," << c.in.C2 << "," << c.in.C3 << " K " << c.in.K1 << "," << c.in.K2 << ","
        << c.in.K3 << "," << c.in.K4;
    EXPECT_FALSE(r.U1 || r.U2 || r.U3 || r.U4 || r.U5);
  }
}

struct AngleCase {
  double a1;
  bool sub1;
  double a2;
  bool sub2;
  double a3;
  const char *shown;
};
const AngleCase kAngles[] = {
    {10 + 20.5 / 60, false, 350 + 50.0 / 60, true, 0, " 1\u00B010.5'"},
    {359 + 59.9 / 60, false, 0.1 / 60, false, 0, " 0\u00B000.0'"},
    {0, true, 0.1 / 60, false, 0, " 359\u00B059.9'"},
    {10 + 59.9 / 60, false, 0.05 / 60, false, 0, " 11\u00B000.0'"},
    {45.5, true, 90, true, 0, " 315\u00B030.0'"},
    {999 + 59.9 / 60, false, 999 + 59.9 / 60, false, 999 + 59.9 / 60, " 119\u00B059.7'"},
    {65.0 / 60, false, 0, false, 0, " 1\u00B005.0'"},
};

TEST(NavigationMath, AngleSum) {
  for (const AngleCase &c : kAngles)
    EXPECT_EQ(AngleSum(c.a1, c.sub1, c.a2, c.sub2, c.a3).Text, c.shown);
}

struct TimeCase {
  MixedTime t1;
  bool subtract;
  MixedTime t2;
  const char *shown;
};
const TimeCase kTimes[] = {
    {{}, false, {}, " 0 days 0 hours 0 minutes 0 seconds"},
    {{0, 126.5, 0, 0}, false, {}, " 5 days 6 hours 30 minutes 0 seconds"},
    {{0, 126.5, 0, 0}, true, {}, " 5 days 6 hours 30 minutes 0 seconds"},
    {{0, 1, 0, 0}, true, {1, 2, 3, 4}, "- 1 day 1 hour 3 minutes 4 seconds"},
    {{}, true, {0, 0, 0, 30}, "- 0 days 0 hours 0 minutes 30 seconds"},
    {{0, 0, 0, 10.4}, false, {}, " 0 days 0 hours 0 minutes 10 seconds"},
    {{0, 0, 0, 10.5}, false, {}, " 0 days 0 hours 0 minutes 11 seconds"},
    {{1, 1, 1, 1}, false, {}, " 1 day 1 hour 1 minute 1 second"},
    {{0, 0, 0, 93784}, false, {}, " 1 day 2 hours 3 minutes 4 seconds"},
    // Seconds rounded up to 60 carry into the minutes and on.
    {{0, 0, 0, 59.5}, false, {}, " 0 days 0 hours 1 minute 0 seconds"},
    {{0, 23, 59, 59.6}, false, {}, " 1 day 0 hours 0 minutes 0 seconds"},
    // Long times keep their last second.
    {{0, 5000, 0, 1}, false, {}, " 208 days 8 hours 0 minutes 1 second"},
    {{20000, 0, 0, 1}, true, {0, 0, 0, 2}, " 19999 days 23 hours 59 minutes 59 seconds"},
};

TEST(NavigationMath, TimeSum) {
  for (const TimeCase &c : kTimes) EXPECT_EQ(TimeSum(c.t1, c.subtract, c.t2).Text, c.shown);
  const TimeSumResult big = TimeSum({30000, 0, 0, 0}, false, {});
  EXPECT_EQ(big.Message, kTimeTooLargeMessage);
  EXPECT_EQ(big.Text, "");
  EXPECT_EQ(TimeSum({24855, 0, 0, 0}, false, {}).Message, "");
}

struct TodCase {
  TimeOfDayInputs in;
  const char *time, *days;
};

TEST(NavigationMath, TimeOfDay) {
  auto tod = [](const char *t, const char *zd1, const char *m1, bool dst1, bool sub, const char *d,
                const char *h, const char *m, const char *zd2, const char *m2, bool dst2) {
    TimeOfDayInputs in;
    in.TimeText = t;
    in.ZDh1 = zd1;
    in.ZDm1 = m1;
    in.DST1 = dst1;
    in.Subtract = sub;
    in.IntD = d;
    in.IntH = h;
    in.IntM = m;
    in.ZDh2 = zd2;
    in.ZDm2 = m2;
    in.DST2 = dst2;
    return in;
  };
  const TodCase cases[] = {
      {tod("1200", "5", "00", false, false, "1", "6", "", "-1", "00", false), "0000", "+ 2 days"},
      {tod("0030", "0", "00", false, true, "", "1", "", "0", "00", false), "2330", "- 1 day"},
      {tod("2300", "0", "00", false, false, "", "", "", "-2", "00", false), "0100", "+ 1 day"},
      {tod("1230", "0", "00", false, true, "", "", "0.5", "0", "00", false), "1229", ""},
      {tod("1200", "5", "00", true, false, "", "", "", "5", "00", false), "1100", ""},
      {tod("1200", "-0", "30", false, false, "", "", "", "0", "00", false), "1130", ""},
      {tod("1200", "0", "30", false, false, "", "", "", "0", "00", false), "1230", ""},
      {tod("", "", "00", false, false, "", "", "", "", "00", false), "0000", ""},
      {tod("0000", "0", "00", false, true, "3", "", "", "0", "00", false), "0000", "- 3 days"},
      // Long intervals keep their minutes.
      {tod("1000", "0", "00", false, false, "1000", "0", "3", "0", "00", false), "1003",
       "+ 1000 days"},
      {tod("1000", "0", "00", false, true, "20000", "", "1", "0", "00", false), "0959",
       "- 20000 days"},
  };
  for (const TodCase &c : cases) {
    const TimeOfDayResult r = TimeOfDay(c.in);
    EXPECT_EQ(r.TimeText, c.time) << c.in.TimeText;
    EXPECT_EQ(r.DaysText, c.days) << c.in.TimeText;
  }
  EXPECT_EQ(ZoneSeconds("-0", "30", false), -1800);
  EXPECT_EQ(ZoneSeconds("+5", "45", true), 4 * 3600 + 45 * 60);
  // An interval of more days than the count holds is refused, not looped through.
  const TimeOfDayResult far =
      TimeOfDay(tod("1200", "0", "00", false, false, "99999999", "", "", "0", "00", false));
  EXPECT_EQ(far.Message, kIntervalTooLongMessage);
  EXPECT_EQ(far.TimeText, "");
}

TEST(NavigationMath, ZoneDescription) {
  EXPECT_EQ(ZoneDescriptionText(75, 0, numtext::Hemisphere::W), "+5");
  EXPECT_EQ(ZoneDescriptionText(180, 0, numtext::Hemisphere::E), "-12");
  EXPECT_EQ(ZoneDescriptionText(0, 0, numtext::Hemisphere::W), "+0");
  EXPECT_EQ(ZoneDescriptionText(7, 0, numtext::Hemisphere::E), "-0");
  EXPECT_EQ(ZoneDescriptionText(7, 29.9, numtext::Hemisphere::W), "+0");
  EXPECT_EQ(ZoneDescriptionText(7, 30.0, numtext::Hemisphere::W), "+1");
  EXPECT_EQ(ZoneDescriptionText(999, 0, numtext::Hemisphere::W), "+67");
}
