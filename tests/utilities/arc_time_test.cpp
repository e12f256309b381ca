// Arc and time, LMT and ZT: the conversions and the Arc-Time window as the student uses it.
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/program_test.h"
#include "support/seeded.h"
#include "support/window_test.h"
#include "utilities/arc_time_window.h"
#include "utilities/core/arc_time.h"

using namespace wtest;
using utilities::ArcTimeDisplay;
using utilities::ArcTimeInputs;
using utilities::Form10;

namespace {

ArcTimeInputs ArcIn(const char *deg, const char *min) {
  ArcTimeInputs in;
  in.Deg = deg;
  in.Min = min;
  return in;
}

ArcTimeInputs TimeIn(const char *time) {
  ArcTimeInputs in;
  in.ArcToTime = false;
  in.Time = time;
  return in;
}

ArcTimeInputs ZoneIn(bool lmtToZt, const char *time, const char *deg, const char *min,
                     const char *name) {
  ArcTimeInputs in;
  in.Deg.clear();
  in.LmtToZt = lmtToZt;
  in.Time2 = time;
  in.LoDeg = deg;
  in.LoMin = min;
  in.LoName = numtext::ParseHemisphere(name);
  return in;
}

struct LeftCase {
  ArcTimeInputs in;
  const char *left;
};

TEST(ArcTime, ArcAndTimeBothWays) {
  const LeftCase cases[] = {
      {ArcIn("45", "30.0"), "Time         03h02m00s"},
      {ArcIn("359", "59.9"), "Time         24h00m00s"},  // carried into the hour, no wrap
      {ArcIn("0", "0.3"), "Time         00h00m01s"},
      {ArcIn("", "15"), "Time         00h01m00s"},
      {TimeIn("030200"), " Arc          45\u00B030.0'"},
      {TimeIn("000001"), " Arc          0\u00B000.3'"},  // 0.25' rounds up
      {TimeIn("000003"), " Arc          0\u00B000.8'"},  // 0.75'
      {TimeIn("235959"), " Arc          359\u00B059.8'"},
  };
  for (const LeftCase &c : cases) {
    const ArcTimeDisplay d = utilities::Convert(c.in);
    ASSERT_TRUE(d.Left.has_value()) << c.left;
    EXPECT_EQ(*d.Left, c.left);
    EXPECT_EQ(d.LeftIsArc, !c.in.ArcToTime);
    EXPECT_FALSE(d.RightTime.has_value());
  }
  // An empty input prints nothing in its column.
  EXPECT_FALSE(utilities::Convert(ArcIn("", "")).Left.has_value());
  EXPECT_FALSE(utilities::Convert(TimeIn("")).Left.has_value());
}

// Every time of the day, against whole-number arithmetic on the seconds of time: 240 s to the
// degree, and (s mod 240) quarters of a minute rounded half up to the tenth, (10 q + 2) div 4.
// Five times once came out at 60.0 minutes (014000 as 24 deg 60.0'): they are named here too.
TEST(ArcTime, TimeToArcAtEverySecondOfTheDay) {
  const struct {
    const char *time, *arc;
  } kNamed[] = {
      {"014000", " Arc          25\u00B000.0'"},  {"081200", " Arc          123\u00B000.0'"},
      {"162000", " Arc          245\u00B000.0'"}, {"162400", " Arc          246\u00B000.0'"},
      {"162800", " Arc          247\u00B000.0'"}, {"000001", " Arc          0\u00B000.3'"},
      {"000003", " Arc          0\u00B000.8'"},   {"000359", " Arc          0\u00B059.8'"},
      {"235959", " Arc          359\u00B059.8'"}};
  for (const auto &c : kNamed) EXPECT_EQ(*utilities::Convert(TimeIn(c.time)).Left, c.arc);

  for (int s = 0; s < 86400; ++s) {
    char time[8], arc[40];
    std::snprintf(time, sizeof time, "%02d%02d%02d", s / 3600, s / 60 % 60, s % 60);
    const int q = s % 240, tenths = (10 * q + 2) / 4;
    std::snprintf(arc, sizeof arc, " Arc          %d\u00B0%02d.%d'", s / 240, tenths / 10,
                  tenths % 10);
    ASSERT_EQ(*utilities::Convert(TimeIn(time)).Left, arc) << time;
  }
}

struct ZoneCase {
  ArcTimeInputs in;
  const char *time;
  const char *zone;
};

TEST(ArcTime, LocalMeanTimeAndZoneTime) {
  const ZoneCase cases[] = {
      {ZoneIn(true, "120000", "80", "00.0", "W "), "ZT         12h20m00s",
       "ZM             75 \u00B0W"},
      {ZoneIn(false, "120000", "80", "00.0", "W "), "LMT        11h40m00s",
       "ZM             75 \u00B0W"},
      // A correction of 0.8 s: the seconds and minutes carry into the hour.
      {ZoneIn(true, "115959", "75", "00.2", "W "), "ZT         12h00m00s",
       "ZM             75 \u00B0W"},
      {ZoneIn(true, "235959", "75", "00.2", "W "), "ZT         24h00m00s",
       "ZM             75 \u00B0W"},
      {ZoneIn(true, "000000", "80", "00.0", "E "), "ZT         23h40m00s",
       "ZM             75 \u00B0E"},
      {ZoneIn(true, "120000", "7", "30.0", "W "), "ZT         11h30m00s",
       "ZM             15 \u00B0W"},
      {ZoneIn(true, "120000", "7", "29.9", "W "), "ZT         12h30m00s",
       "ZM             0 \u00B0"},
      {ZoneIn(true, "120000", "180", "", "W "), "ZT         12h00m00s",
       "ZM             180 \u00B0W"},
      {ZoneIn(true, "120000", "172", "30", "E "), "ZT         12h30m00s",
       "ZM             180 \u00B0E"},
      // Longitude empty: ZT equals LMT at zone meridian 0.
      {ZoneIn(true, "101010", "", "", "W "), "ZT         10h10m10s", "ZM             0 \u00B0"},
      // Exactly a day stays a day.
      {ZoneIn(true, "235000", "2", "30", "W "), "ZT         24h00m00s", "ZM             0 \u00B0"},
      {ZoneIn(false, "233518", "21", "10.5", "E "), "LMT        24h00m00s",
       "ZM             15 \u00B0E"},
      // A result a hair below midnight is midnight of the same day, decided on the whole second.
      {ZoneIn(true, "002442", "21", "10.5", "E "), "ZT         00h00m00s",
       "ZM             15 \u00B0E"},
      {ZoneIn(true, "002441", "21", "10.5", "E "), "ZT         23h59m59s",
       "ZM             15 \u00B0E"},
  };
  for (const ZoneCase &c : cases) {
    const ArcTimeDisplay d = utilities::Convert(c.in);
    ASSERT_TRUE(d.RightTime.has_value()) << c.time;
    EXPECT_EQ(*d.RightTime, c.time);
    EXPECT_EQ(*d.RightZone, c.zone) << c.time;
  }
  EXPECT_FALSE(utilities::Convert(ZoneIn(true, "", "", "", "W ")).RightTime.has_value());
}

// Seeded conversions against whole-number arithmetic in fifths of a second (0.1' of longitude is
// 0.4 s of time): the result rounded to the nearest second, then a day taken off above 86400 s
// or added below 0. Half of the times are chosen within a few seconds of either midnight.
TEST(ArcTime, LocalMeanTimeAndZoneTimeAgainstExactArithmetic) {
  wtest::Seeded rng(4703);
  auto pick = [&rng](long long n) { return static_cast<long long>(rng(static_cast<int>(n))); };
  auto pad = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  for (int i = 0; i < 50000; ++i) {
    const long long tenths = pick(180 * 600 + 1);  // longitude in tenths of a minute
    const bool east = pick(2) == 0, lmtToZt = pick(2) == 0;
    const long long zone = (tenths + 4500) / 9000;  // the zone meridian / 15, a half up
    const long long signedTenths = east ? -tenths : tenths, signedZone = east ? -zone : zone;
    const long long c5 = 2 * (signedTenths - 9000 * signedZone);  // fifths of a second, + west
    long long T = pick(86400);
    if (i % 2 == 0) {  // within 3 s of 0 or of 86400 once corrected
      const long long day = pick(2) ? 86400 * 5 : 0;
      const long long target = day + (lmtToZt ? -c5 : c5) + pick(31) - 15;
      T = std::clamp<long long>(target / 5, 0, 86399);
    }
    const long long R5 = 5 * T + (lmtToZt ? c5 : -c5);
    long long R = (R5 + 2 + 5 * 200000) / 5 - 200000;  // nearest second (no fifths tie)
    if (R > 86400) R -= 86400;
    if (R < 0) R += 86400;
    ArcTimeInputs in = ZoneIn(lmtToZt, "", "", "", east ? "E " : "W ");
    in.Time2 = pad(T / 3600) + pad(T / 60 % 60) + pad(T % 60);
    in.LoDeg = std::to_string(tenths / 600);
    if (tenths < 180 * 600)
      in.LoMin = std::to_string(tenths % 600 / 10) + "." + std::to_string(tenths % 10);
    const std::string expected = std::string(lmtToZt ? "ZT         " : "LMT        ") +
                                 pad(R / 3600) + "h" + pad(R / 60 % 60) + "m" + pad(R % 60) + "s";
    const ArcTimeDisplay d = utilities::Convert(in);
    ASSERT_EQ(*d.RightTime, expected)
        << in.Time2 << " " << in.LoDeg << " " << in.LoMin << (east ? " E" : " W");
  }
}

TEST(ArcTime, HalfSecondsOfTheCorrectionGoToTheEvenSecond) {
  // 0° 00.125' W: a correction of 0.5 s.
  const utilities::ZoneMeridianResult z{0.125 / 60, 0};
  EXPECT_EQ(utilities::ConvertLmtZt("120000", z, true).Seconds, 0);   // 0.5 -> 0
  EXPECT_EQ(utilities::ConvertLmtZt("120001", z, true).Seconds, 2);   // 1.5 -> 2
  EXPECT_EQ(utilities::ConvertLmtZt("120002", z, false).Seconds, 2);  // 1.5 -> 2
}

// ---- The window -----------------------------------------------------------------------------

using ArcTimeWindow = OneWindow<Form10>;

TEST_F(ArcTimeWindow, ConvertPrintsBothColumns) {
  EXPECT_EQ(w->windowTitle(), "Arc-Time, LMT-ZT Conversion");
  EXPECT_EQ(find<QComboBox>(*w, "cboLo")->currentText(), "W ");
  EXPECT_FALSE(box(*w, "txtTime")->isVisible());
  ASSERT_TRUE(typeInto(*w, "txtDeg", "45"));
  ASSERT_TRUE(typeInto(*w, "txtMin", "30.0"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "120000"));
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "80"));
  click(*w, "cmdConvert");
  const auto &texts = surfaceOf(*w).texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Time         03h02m00s");
  EXPECT_DOUBLE_EQ(texts[0].user.x(), 940);
  EXPECT_DOUBLE_EQ(texts[0].user.y(), 1750);
  EXPECT_EQ(texts[1].text, "ZT         12h20m00s");
  EXPECT_DOUBLE_EQ(texts[1].user.x(), 4500);
  EXPECT_DOUBLE_EQ(texts[1].user.y(), 1750);
  EXPECT_EQ(texts[2].text, "ZM             75 \u00B0W");
  EXPECT_DOUBLE_EQ(texts[2].user.x(), 4500);
  EXPECT_GT(texts[2].user.y(), 1750);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ArcTimeWindow, OptionsClearTheResultsAndSwapTheInputs) {
  ASSERT_TRUE(typeInto(*w, "txtDeg", "45"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "120000"));
  click(*w, "cmdConvert");
  ASSERT_FALSE(surfaceLines(*w).isEmpty());

  click(*w, "optTimeToArc");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_FALSE(box(*w, "txtDeg")->isVisible());
  EXPECT_TRUE(box(*w, "txtTime")->isVisible());
  ASSERT_TRUE(typeInto(*w, "txtTime", "030200"));
  click(*w, "cmdConvert");
  EXPECT_EQ(surfaceOf(*w).texts().front().text, " Arc          45\u00B030.0'");
  EXPECT_DOUBLE_EQ(surfaceOf(*w).texts().front().user.x(), 930);

  click(*w, "optArcToTime");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  EXPECT_TRUE(box(*w, "txtDeg")->text().isEmpty());  // emptied when the option is chosen

  click(*w, "optZTtoLMT");
  EXPECT_TRUE(find<QLabel>(*w, "lblZT")->isVisible());
  EXPECT_FALSE(find<QLabel>(*w, "lblLMT")->isVisible());
  EXPECT_EQ(box(*w, "txtTime2")->text(), "120000");  // the time stays
  click(*w, "cmdConvert");
  EXPECT_EQ(surfaceOf(*w).texts().front().text, "LMT        12h00m00s");
}

TEST_F(ArcTimeWindow, OutOfRangeInputsKeepTheFocus) {
  ASSERT_TRUE(typeInto(*w, "txtDeg", "360"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(box(*w, "txtDeg")->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtMin"));
  click(*w, "cmdConvert");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtDeg", "359"));

  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTime2", "126000"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtLoDeg"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "1230"));  // incomplete: not tested, but not left
  EXPECT_FALSE(moveFocus(*w, "txtLoDeg"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "123000"));
  EXPECT_TRUE(moveFocus(*w, "txtLoDeg"));

  // 180 degrees empties and locks the minutes; 179 unlocks them.
  ASSERT_TRUE(typeInto(*w, "txtLoMin", "12.5"));
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "180"));
  EXPECT_TRUE(box(*w, "txtLoMin")->text().isEmpty());
  EXPECT_FALSE(box(*w, "txtLoMin")->isEnabled());
  EXPECT_EQ(box(*w, "txtLoMin")->backColor(), platform::LockedBackColor());
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "179"));
  EXPECT_TRUE(box(*w, "txtLoMin")->isEnabled());
  EXPECT_EQ(box(*w, "txtLoMin")->backColor(), platform::NormalBackColor());
}

}  // namespace
