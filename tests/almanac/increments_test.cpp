#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "almanac/increments.h"
#include "almanac/time_scales.h"

using namespace almanac;

namespace {

double Dm(double deg, double min) { return deg + min / 60; }

struct IncrementSight {
  IandCControls c;
  AlmanacInstant t;
  ApparentPlace a;
  AltCorrections ac;
  HourlyValues hv;

  IncrementSight(int body, int utm, int uts, int year = 2010) {
    a.BodyNumber = body;
    t.UTm = utm;
    t.UTs = uts;
    t.GYear = static_cast<int16_t>(year);
  }
  void Run() { IandC(c, t, a, ac, hv); }
};

// The Moon with v 2.8' and d 2.8' (GHA 100°12.3' to 114°34.1', Dec N 10°00.0' to N 10°02.8').
IncrementSight Moon(int utm, int uts, int year) {
  IncrementSight s(62, utm, uts, year);
  s.hv.GHAHr = Dm(100, 12.34);
  s.hv.GHANext = Dm(114, 34.14);
  s.hv.DecHr = Dm(10, 0.02);
  s.hv.DecNext = Dm(10, 2.81);
  return s;
}

}  // namespace

struct VdCase {
  int minute;
  double value;
  int year;
  double corr;
};

// The printed table's fixed entries by edition, and the rule around them.
const VdCase kVd[] =
    {
        {22, 2.8, 1999, 1.1},   {22, 2.8, 2002, 1.0},   {22, 16.4, 2001, 6.2},
        {22, 16.4, 2002, 6.1},  {42, 15.6, 1999, 11.1}, {42, 15.6, 2010, 11.1},
        {52, 9.2, 2001, 8.1},   {52, 9.2, 2002, 8.0},   {52, 13.2, 2010, 11.6},
        {52, 16.4, 2001, 14.4}, {52, 16.4, 2002, 14.3}, {52, 17.2, 2010, 15.1},
        {55, 18.0, 2010, 16.7}, {57, 13.2, 2010, 12.7}, {30, 15.0, 2010, 7.6},
        {21, 2.8, 2010, 1.0},   {0, 5.0, 2010, 0.0},    {59, 18.0, 2010, 17.9},
        {30, -1.5, 2010, -0.8},  // a negative v: half away from zero
};

TEST(Increments, VAndDCorrectionsAsPrinted) {
  for (const auto &k : kVd)
    EXPECT_DOUBLE_EQ(VdCorrection(k.minute, k.value, k.year), k.corr)
        << "minute " << k.minute << ", value " << k.value << ", " << k.year;
}

TEST(Increments, MoonOnTheWholeHour) {
  IncrementSight s = Moon(0, 0, 2010);
  s.t.UTh = 14;
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.v, 2.8);  // v keeps its value
  EXPECT_EQ(s.hv.vSign, 1);
  EXPECT_EQ(s.hv.IncrDeg, 0);
  EXPECT_EQ(s.hv.IncrMin, 0.0);
  EXPECT_EQ(s.hv.vCorr, 0.0);
  EXPECT_EQ(s.hv.d, 0.0);
  EXPECT_EQ(s.hv.dSign, 0);
  EXPECT_EQ(s.hv.dCorr, 0.0);
  EXPECT_EQ(s.hv.TotGHADeg, 100);
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 12.3);
  EXPECT_EQ(s.hv.TotDEDeg, 10);
  EXPECT_DOUBLE_EQ(s.hv.TotDEMin, 0.0);
  EXPECT_DOUBLE_EQ(s.hv.TotDE, 10.0);
}

TEST(Increments, MoonPrintedEntriesByYear) {
  // 22m 30s: increment 5°22.1' at 14°19.0' an hour; v and d corrections at minute 22.
  struct {
    int year;
    double corr, totGHAMin, totDEMin;
  } const cases[] = {{1999, 1.1, 35.5, 1.1}, {2002, 1.0, 35.4, 1.0}};
  for (const auto &k : cases) {
    IncrementSight s = Moon(22, 30, k.year);
    s.Run();
    EXPECT_DOUBLE_EQ(s.hv.v, 2.8);
    EXPECT_DOUBLE_EQ(s.hv.d, 2.8);
    EXPECT_EQ(s.hv.dSign, 1);
    EXPECT_EQ(s.hv.IncrDeg, 5);
    EXPECT_DOUBLE_EQ(s.hv.IncrMin, 22.1);
    EXPECT_DOUBLE_EQ(s.hv.vCorr, k.corr) << k.year;
    EXPECT_DOUBLE_EQ(s.hv.dCorr, k.corr) << k.year;
    EXPECT_EQ(s.hv.TotGHADeg, 105);
    EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, k.totGHAMin) << k.year;
    EXPECT_EQ(s.hv.TotDEDeg, 10);
    EXPECT_DOUBLE_EQ(s.hv.TotDEMin, k.totDEMin) << k.year;
    EXPECT_EQ(s.hv.GHANextDeg, 114);
    EXPECT_DOUBLE_EQ(s.hv.GHANextMin, 34.1);
    EXPECT_DOUBLE_EQ(s.hv.DecNextMin, 2.8);
  }
}

TEST(Increments, AriesIncrementJustUnderThreeDegreesCarries) {
  IncrementSight s(10, 11, 58);
  s.hv.GHAHr = 30.0;
  s.a.SHADeg = 290;
  s.a.SHAMin = 50.0;
  s.Run();
  EXPECT_EQ(s.hv.IncrDeg, 3);
  EXPECT_EQ(s.hv.IncrMin, 0.0);
  EXPECT_EQ(s.hv.TotGHADeg, 323);  // 290°50.0' + 30°00.0' + 3°00.0'
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 50.0);
}

TEST(Increments, SunsAccurateHourlyDAcrossTheEquator) {
  // N 0°03.0' at the hour, S 0°12.0' at the next, sight at 30 m.
  IncrementSight s(64, 30, 0);
  s.c.Sun = AlmanacValues::Accurate;
  s.hv.GHAHr = 180.0;
  s.hv.GHANext = 195.0 + 0.3 / 60;
  s.hv.DecHr = Dm(0, 3.0);
  s.hv.DecNext = -Dm(0, 12.0);
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.d, 15.0);
  EXPECT_EQ(s.hv.dSign, -1);
  EXPECT_DOUBLE_EQ(s.hv.dCorr, 7.6);
  EXPECT_NEAR(s.hv.TotDE, -4.6 / 60, 1e-12);
  EXPECT_EQ(s.hv.TotDEDeg, 0);
  EXPECT_DOUBLE_EQ(s.hv.TotDEMin, 4.6);
  // The accurate hourly GHA: v 0.3', its correction 0.2' added.
  EXPECT_DOUBLE_EQ(s.hv.v, 0.3);
  EXPECT_DOUBLE_EQ(s.hv.vCorr, 0.2);
  EXPECT_EQ(s.hv.TotGHADeg, 187);
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 30.2);

  // The page's hourly values: d from the page pass, v not applied.
  s.c.Sun = AlmanacValues::Page;
  s.hv.DecPgHr = Dm(0, 1.0);
  s.hv.DecPgNext = -Dm(0, 0.0);
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.d, 1.0);
  EXPECT_DOUBLE_EQ(s.hv.dCorr, 0.5);
  EXPECT_NEAR(s.hv.TotDE, (3.0 - 0.5) / 60, 1e-12);
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 30.0);
}

TEST(Increments, GhaPassingThreeSixtyDuringTheHour) {
  IncrementSight s(58, 20, 0);  // Venus
  s.c.Planets = AlmanacValues::Accurate;
  s.hv.GHAHr = Dm(359, 54.0);
  s.hv.GHANext = Dm(14, 48.0);
  s.Run();
  EXPECT_NEAR(s.hv.GHAChange, Dm(14, 54.0), 1e-12);
  EXPECT_DOUBLE_EQ(s.hv.v, -6.0);
  EXPECT_EQ(s.hv.vSign, -1);
  EXPECT_DOUBLE_EQ(s.hv.vCorr, -2.1);
  // 359°54.0' + 5°00.0' - 2.1' = 364°51.9', shown as 4°51.9'.
  EXPECT_EQ(s.hv.TotGHADeg, 4);
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 51.9);
  EXPECT_NEAR(s.hv.TotGHA, Dm(364, 51.9), 1e-9);

  // On the whole hour a planet's accurate v is 0.
  IncrementSight h(58, 0, 0);
  h.c.Planets = AlmanacValues::Accurate;
  h.hv = s.hv;
  h.Run();
  EXPECT_EQ(h.hv.v, 0.0);
  EXPECT_EQ(h.hv.vSign, 0);
}

TEST(Increments, StarsPageAndAccurateValues) {
  IncrementSight s(10, 0, 0);
  s.hv.GHAHr = Dm(20, 0.0);
  s.a.SHADeg = 350;
  s.a.SHAMin = 10.0;
  s.hv.SHAPg = {350, 9.8};
  s.hv.DecHr = Dm(16, 30.4);
  s.hv.DecPgStar = Dm(16, 30.5);
  s.Run();
  EXPECT_EQ(s.hv.TotGHADeg, 10);  // 370°10.0' less 360°
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 10.0);
  EXPECT_DOUBLE_EQ(s.hv.TotDE, Dm(16, 30.4));

  s.c.Stars = AlmanacValues::Page;
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 9.8);
  EXPECT_DOUBLE_EQ(s.hv.TotDE, Dm(16, 30.5));
  EXPECT_DOUBLE_EQ(s.hv.TotDEMin, 30.5);
}

TEST(Increments, LocalHourAngleIntoZeroToThreeSixty) {
  IncrementSight s(64, 0, 0);
  s.hv.GHAHr = Dm(10, 0.0);
  s.hv.GHANext = Dm(25, 0.0);
  s.ac.DRLo = 50.5;  // west
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.LHA, 319.5);
  EXPECT_EQ(s.hv.LHADeg, 319);
  EXPECT_DOUBLE_EQ(s.hv.LHAMin, 30.0);
  s.ac.DRLo = -355;  // east
  s.Run();
  EXPECT_DOUBLE_EQ(s.hv.LHA, 5.0);
}

TEST(Increments, PlanetWithThePagesAverages) {
  // The page pass left v -1.2'; d is the page average, its sense from the sight's hours.
  IncrementSight s(58, 40, 0);
  s.hv.v = -1.2;
  s.hv.GHAChange = Dm(14, 58.8);
  s.hv.GHAHr = Dm(200, 0.0);
  s.hv.DecPgHr = 5.0;
  s.hv.DecPgNext = Dm(5, 0.9);
  s.hv.DecHr = Dm(5, 6.0);
  s.hv.DecNext = Dm(5, 5.1);
  IandCP(s.c, s.t, s.a, s.ac, s.hv);
  EXPECT_EQ(s.hv.vSign, -1);
  EXPECT_DOUBLE_EQ(s.hv.vCorr, -0.8);
  EXPECT_EQ(s.hv.TotGHADeg, 209);  // 200° + 10°00.0' - 0.8'
  EXPECT_DOUBLE_EQ(s.hv.TotGHAMin, 59.2);
  EXPECT_DOUBLE_EQ(s.hv.d, 0.9);
  EXPECT_EQ(s.hv.dSign, -1);
  EXPECT_DOUBLE_EQ(s.hv.dCorr, 0.6);
  EXPECT_NEAR(s.hv.TotDE, Dm(5, 5.4), 1e-12);

  // The page average is rounded from |DecPgNext - DecPgHr| * 600: 0°00.7' to 0°02.05' is
  // 1.35', which makes 1.4' (taken as * 60 * 10 the same difference falls to 1.3').
  s.hv.DecPgHr = Dm(0, 0.7);
  s.hv.DecPgNext = Dm(0, 2.05);
  IandCP(s.c, s.t, s.a, s.ac, s.hv);
  EXPECT_DOUBLE_EQ(s.hv.d, 1.4);
}

// Every item of the Sun, stars and planets lists names its source of values; any other text is
// a programming fault that fails loudly.
TEST(Increments, EveryAlmanacValuesListTextMapsAndAnUnknownTextThrows) {
  const std::pair<const char *, AlmanacValues> items[] = {
      {"NA val. of hourly GHA/d", AlmanacValues::Page},
      {"Accurate val. of hourly GHA/d", AlmanacValues::Accurate},
      {"NA vals. of SHA/Dec", AlmanacValues::Page},
      {"Accurate vals. of SHA/Dec", AlmanacValues::Accurate},
      {"NA vals. of v/d, GHA/Dec", AlmanacValues::Page},
      {"Accurate vals. of v/d, GHA/Dec", AlmanacValues::Accurate}};
  for (const auto &[text, values] : items) EXPECT_EQ(ParseAlmanacValues(text), values) << text;
  for (const char *text : {"", "NA", "Accurate", "NA val. of hourly GHA/d ", "NA vals. of SHA"})
    EXPECT_THROW(ParseAlmanacValues(text), std::invalid_argument) << text;
}

TEST(Increments, NoonSightDeclination) {
  AlmanacInstant t;
  GreenwichNoon(t, DateInput{"15", 6, "2010"}, 12 * 3600 + 30 * 60 + 20, 0);
  HourlyValues hv;
  hv.DecHr = 23.3;
  hv.DecNext = 23.31;
  IandCNoon(t, hv);
  EXPECT_EQ(t.UTm, 30);
  EXPECT_DOUBLE_EQ(hv.d, 0.6);
  EXPECT_EQ(hv.dSign, 1);
  EXPECT_DOUBLE_EQ(hv.dCorr, 0.3);
  EXPECT_DOUBLE_EQ(hv.TotDE, 23.3 + 0.3 / 60);  // the hour's declination unrounded
  EXPECT_EQ(hv.TotDEDeg, 23);
  EXPECT_DOUBLE_EQ(hv.TotDEMin, 18.3);

  // Southern declination growing in size.
  hv.DecHr = -5.0;
  hv.DecNext = -Dm(5, 1.0);
  IandCNoon(t, hv);
  EXPECT_EQ(hv.dSign, 1);
  EXPECT_DOUBLE_EQ(hv.dCorr, 0.5);
  EXPECT_DOUBLE_EQ(hv.TotDE, -(5.0 + 0.5 / 60));
}
