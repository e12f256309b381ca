// Planner bodies: altitude and azimuth, magnitudes, the lists, the range rule, helper stars.
#include <cmath>

#include <gtest/gtest.h>

#include "numtext/angles.h"
#include "planner/core/compute_bodies.h"
#include "planner/core/helpers.h"
#include "planner/core/lists.h"
#include "planner/core/twilights.h"

using namespace planner;

namespace {

// Degrees to radians; the reference formulas below work in radians and divide by kRad to come back
// to degrees.
constexpr double kRad = numtext::kPi / 180.0;

// Builds a state with only the DR latitude, the west longitude, GHA Aries and the body's RA and
// Dec set, so the local hour angle is GHA Aries - Lo(W) - RA.
PlannerState At(double lat, double lonW, double ghaAries, double ra, double dec) {
  PlannerState s;
  s.DRL = lat;
  s.Alt.DRLo = lonW;
  s.Earth.GHAAries = ghaAries;
  s.Place.RA = ra;
  s.Place.Dec = dec;
  return s;
}

}  // namespace

TEST(PlannerBodies, AltAzAgainstTheSphericalTriangle) {
  struct Case {
    double lat, lon, gha, ra, dec;
  };
  const Case cases[] = {
      {40, 74, 100, 20, 10}, {-33, -151, 10, 300, -60}, {10, 0, 0, 0, 45}, {60, 30, 200, 90, 23}};
  for (const Case &c : cases) {
    PlannerState s = At(c.lat, c.lon, c.gha, c.ra, c.dec);
    AltAz(s, kListRun, ZnRounding::Degree);
    // First case: 100 - 74 - 20 = 6 degrees of hour angle.
    const double lha = (c.gha - c.lon - c.ra) * kRad;
    const double h = std::asin(std::sin(c.lat * kRad) * std::sin(c.dec * kRad) +
                               std::cos(c.lat * kRad) * std::cos(c.dec * kRad) * std::cos(lha)) /
                     kRad;
    // atan2 gives -180 to 180 degrees; adding 360 and taking fmod brings the azimuth into 0 to
    // 360.
    const double zn =
        std::fmod(std::atan2(-std::cos(c.dec * kRad) * std::sin(lha),
                             std::cos(c.lat * kRad) * std::sin(c.dec * kRad) -
                                 std::sin(c.lat * kRad) * std::cos(c.dec * kRad) * std::cos(lha)) /
                          kRad +
                      360.0,
                  360.0);
    // In the list run a body below the horizon gets HcRound -1, and its azimuth is not checked.
    if (h < 0) {
      EXPECT_EQ(s.HcRound, -1);
      continue;
    }
    // Half up to the whole degree; the 0.051 tolerance on ZnTenth allows rounding to the tenth.
    EXPECT_EQ(s.HcRound, static_cast<int>(std::floor(h + 0.5)));
    EXPECT_NEAR(s.ZnTenth, zn, 0.051);
  }
}

TEST(PlannerBodies, BelowHorizonAndRounding) {
  PlannerState s = At(40, 0, 0, 0, 0);
  s.ZnRound = 123;
  s.Place.RA = 180;  // on the lower meridian: h = -50
  AltAz(s, kListRun, ZnRounding::Degree);
  EXPECT_EQ(s.HcRound, -1);
  EXPECT_EQ(s.ZnRound, 123);  // kept from the body before
  // The twilight run works a body below the horizon too.
  AltAz(s, almanac::PlannerRun{.Twilight = true}, ZnRounding::Degree);
  // At 40 N with Dec 0 on the lower meridian the altitude is -(90 - 40) = -50, which the twilight
  // run keeps instead of -1.
  EXPECT_EQ(s.HcRound, -50);
  EXPECT_NEAR(s.ZnRound, 0, 0.5);
  // To the tenth (the Sun's rising and setting azimuths), ZnRound is ZnTenth.
  s.Place.RA = 100.5;
  AltAz(s, almanac::PlannerRun{.Twilight = true}, ZnRounding::Tenth);
  // ZnTenth has a fractional part here, so the equality shows that Tenth rounding leaves ZnRound
  // unrounded to the degree.
  EXPECT_NE(s.ZnTenth, std::floor(s.ZnTenth));
  EXPECT_EQ(s.ZnRound, s.ZnTenth);
  AltAz(s, almanac::PlannerRun{.Twilight = true}, ZnRounding::Degree);
  EXPECT_EQ(s.ZnRound, std::floor(s.ZnRound));
  // A body in the zenith gives no fault.
  s = At(40, 0, 0, 0, 40);
  EXPECT_NO_THROW(AltAz(s, kListRun, ZnRounding::Degree));
  EXPECT_EQ(s.HcRound, 90);
  // Altitudes 0.4 and 0.51 degrees: not visible, visible with altitude 1.
  s = At(0, 0, 0, 0, 0);
  s.Place.Dec = 0;
  // Hour angle 0 - 0 - (-89.6) = 89.6 at the equator with Dec 0, so the altitude is 90 - 89.6 =
  // 0.4 degree.
  s.Place.RA = -(90 - 0.4);
  AltAz(s, kListRun, ZnRounding::Degree);
  EXPECT_EQ(s.HcRound, 0);
  s.Place.RA = -(90 - 0.51);
  AltAz(s, kListRun, ZnRounding::Degree);
  EXPECT_EQ(s.HcRound, 1);
}

TEST(PlannerBodies, MagnitudeTextsAndStarLists) {
  struct Case {
    double v;
    const char *text;
  };
  // One decimal with a sign column: negatives print "-" and others a leading space; -0.04 rounds
  // to floor(-0.4 + 0.5) / 10 = 0 and prints " 0.0".
  const Case cases[] = {
      {-2.34, "-2.3"}, {-0.04, " 0.0"}, {0.96, " 1.0"}, {1.24, " 1.2"}, {-4.46, "-4.5"}};
  for (const Case &c : cases)
    EXPECT_EQ(MagnitudeText(std::floor(10 * c.v + 0.5) / 10), c.text) << c.v;
  PlannerState s;
  s.Inst.GYear = 2005;
  // The magnitudes depend on GYear: entry 38 changes between 2005 and 2006, and entry 16 shows a
  // range instead of one value.
  SetStarMagnitudes(s);
  EXPECT_EQ(s.MagTexts[19].Shown(), " 1.6");  // Adhara
  EXPECT_EQ(s.MagTexts[38].Shown(), " 0.1");
  s.Inst.GYear = 2006;
  SetStarMagnitudes(s);
  EXPECT_EQ(s.MagTexts[19].Shown(), " 1.5");
  EXPECT_TRUE(s.MagTexts[38].IsNumber);
  EXPECT_EQ(s.MagTexts[38].Shown(), "-0.3");
  EXPECT_EQ(s.MagTexts[16].Shown(), " 0.1-1.2");
}

TEST(PlannerBodies, ComputeBodiesFillsTheListsAndTheSunAgreesWithTwilights) {
  PlannerInputs in;
  in.Date = {"15", 3, "2024"};
  in.LDeg = "40";
  in.LoDeg = "74";
  in.Zone = ZoneOption::Manual;
  in.ZDh = "+5";
  in.Time = "1200";
  PlannerState s;
  // The DR position and the year's star magnitudes must be in the state before ComputeBodies fills
  // the lists.
  SetPosition(s, LatLong(in));
  s.Inst.GYear = 2024;
  SetStarMagnitudes(s);
  // The first three fields are RA hours, minutes and seconds, and the next three Dec degrees,
  // minutes and seconds, as HelperRA and HelperDec read them below.
  const std::vector<HelperStar> helpers = {{6, 45, 8.9, -16, 42, 58, 1.3},
                                           {5, 32, 0.4, 0, -17, 57, 2.2}};
  ComputeBodies(s, ZoneDateOf(in), in.Time, helpers, kListRun);
  ASSERT_FALSE(s.First.Entries.empty());
  const ListEntry *sun = nullptr;
  for (const ListEntry &e : s.First.Entries)
    if (e.Name == "Sun") sun = &e;
  ASSERT_NE(sun, nullptr);
  // Near noon the Sun's altitude is about 90 - 40 + Dec, with Dec about -2 in mid-March, so about
  // 48.
  EXPECT_NEAR(sun->Hc, 90 - 40 - 2, 2);  // near noon on 15 March at 40 N
  EXPECT_NEAR(sun->Zn, 180, 8);
  EXPECT_EQ(sun->ZnText.size(), 3u);
  // Entries come out in ascending azimuth.
  for (std::size_t i = 1; i < s.First.Entries.size(); ++i)
    EXPECT_LE(s.First.Entries[i - 1].Zn, s.First.Entries[i].Zn);
  EXPECT_EQ(s.SS[1].DecName, "S");
  EXPECT_EQ(s.Place.PlannerBody, 0);
  // The helper at Sirius' place is below the horizon at noon in March: group entries 0.
  EXPECT_EQ(s.HelperGroups[1][0].Hc, 0);
}

TEST(PlannerLists, SortingRangeAndPrinting) {
  PlannerState s;
  auto add = [&s](const char *name, double zn, int hc, const char *mag) {
    ListEntry e;
    e.Name = name;
    e.Zn = zn;
    e.Hc = hc;
    e.Mag.Text = mag;
    s.First.Entries.push_back(e);
  };
  // Sun and Deneb share Zn 5, and the Moon at 360 keeps "360" as its text.
  add("Moon", 360, 15, "45% ill.");
  add("Sun", 5, 75, "-26.8");
  add("Vega", 180, 14, " 0.0");
  add("Deneb", 5, 76, " 1.3");
  Sorting(s);
  ASSERT_EQ(s.First.Entries.size(), 4u);
  // Azimuth texts are three digits with leading zeros.
  EXPECT_EQ(s.First.Entries[0].ZnText, "005");
  EXPECT_EQ(s.First.Entries[3].ZnText, "360");
  EXPECT_EQ(s.First.Entries[3].Name, "Moon");

  // With the full 0 to 360 range the four entries give six printed lines, the first of them
  // underlined.
  ListDisplay d = DisplayList(s.First, ListKind::First, ReadAzimuthRange("0", "360"));
  ASSERT_EQ(d.Block.Read().size(), 6u);
  EXPECT_TRUE(d.Block.Read()[0].Texts[0].Underline);
  EXPECT_EQ(d.RuleX, 3450);
  EXPECT_EQ(d.Note.Ops().front().y, 8300);
  // The Sun and Moon rows print bold, the stars' rows do not, and the fourth text starts at a
  // different column for the Moon and the Sun.
  for (const numtext::PrintedLine &l : d.Block.Read()) {
    if (l.Texts[0].Text == "Moon") {
      EXPECT_TRUE(l.Texts[0].Bold);
      EXPECT_EQ(l.Texts[3].Column, 37);
    }
    if (l.Texts[0].Text == "Sun") {
      EXPECT_TRUE(l.Texts[0].Bold);
      EXPECT_EQ(l.Texts[3].Column, 40);
    }
    if (l.Texts[0].Text == "Vega" || l.Texts[0].Text == "Deneb") {
      EXPECT_FALSE(l.Texts[0].Bold);
    }
  }
  // A range whose low end exceeds its high end wraps through north; "10" to "350" leaves out both
  // 5 and 355.
  const AzimuthRange north = ReadAzimuthRange("350", "10");
  EXPECT_TRUE(north.Contains(5));
  EXPECT_TRUE(north.Contains(360));
  EXPECT_FALSE(north.Contains(180));
  const AzimuthRange wide = ReadAzimuthRange("10", "350");
  EXPECT_FALSE(wide.Contains(5));
  EXPECT_FALSE(wide.Contains(355));
  d = DisplayList(s.First, ListKind::First, north);
  EXPECT_EQ(d.Block.Read().size(), 5u);  // Vega at 180 is left out
}

TEST(PlannerLists, SunMoonBox) {
  SunMoonResult r;
  // A default result has no fix and prints the three-line note.
  numtext::PrintPage b = DisplaySunMoon(r);
  ASSERT_EQ(b.Read().size(), 3u);
  EXPECT_EQ(b.Read()[0].Text, " No acceptable Sun-Moon fix this date,");
  EXPECT_EQ(b.Read()[2].Text, " minimum altitude.");
  // With a fix, the four strings print as a time window and the two numbers as illumination
  // percents.
  r = {true, 9.25, {{"09", "15", "11", "40"}}, 47, 48};
  b = DisplaySunMoon(r);
  EXPECT_EQ(b.Read()[1].Text, "                   0915 to 1140.");
  EXPECT_EQ(b.Read()[2].Text, "   Moon from 47% to 48% illuminated.");
  EXPECT_EQ(b.Ops().front().x, 7345);
}

TEST(PlannerHelpers, CatalogueReadingAndGroups) {
  // A zero degrees field takes the minus sign from the minutes; a negative degrees field makes the
  // whole value negative.
  EXPECT_NEAR(HelperDec({5, 32, 0.4, 0, -17, 57, 2.2}), -(17 / 60.0 + 57 / 3600.0), 1e-12);
  EXPECT_NEAR(HelperDec({5, 40, 45.5, -1, 56, 34, 1.7}), -(1 + 56 / 60.0 + 34 / 3600.0), 1e-12);
  // RA hours times 15: 6 h is 90 degrees.
  EXPECT_NEAR(HelperRA({6, 0, 0, 0, 0, 0, 3}), 90.0, 1e-12);
  EXPECT_EQ(HelperGroup(1.3), 1);
  EXPECT_EQ(HelperGroup(1.6), 2);
  EXPECT_EQ(HelperGroup(3.5), 3);
  EXPECT_EQ(HelperGroup(5.5), 4);
  // 1.55 lies in none of the groups and gives 0.
  EXPECT_EQ(HelperGroup(1.55), 0);
}
