// Complete reductions of dated sights, one per body type, checked against an independent sky:
// the sextant altitude is made from the body's place at a known position (reference_sky.h),
// reduced from a DR ten miles away, and the intercept and azimuth are compared with the
// altitude difference and the azimuth computed here from the same independent places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "reference_sky.h"
#include "sight/core/reduction.h"
#include "support/seeded.h"

using namespace sight;
// These are short names for the two AlmanacValues options that the cases choose between.
constexpr auto kPage = almanac::AlmanacValues::Page;
constexpr auto kAccurate = almanac::AlmanacValues::Accurate;

#if ZEN_HAVE_ERFA

namespace {

// The altitudes are made at the true position. The DR lies 10.5' of latitude north and 5.2' of
// longitude west of it, about 3.9 miles of departure at this latitude, so about 11 miles away.
const double kTrueLat = 41 + 20.0 / 60, kTrueLo = 70 + 10.0 / 60;  // 41°20'N 70°10'W
const double kDRLat = 41 + 30.5 / 60, kDRLo = 70 + 15.2 / 60;      // 41°30.5'N 70°15.2'W
const char *kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads a number to two digits: 7 gives "07" and 12 gives "12". It builds the HHMMSS time text.
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A sight at zone description +5 on the given UT, taken at the true position and worked from
// the DR; the sextant altitude typed in degrees, minutes and seconds.
SightInputs Sight(int y, int mo, int d, int uh, int um, int us, double hsArcmin) {
  // Zone date and time: UT - 5 h.
  int zh = uh - 5;
  // Zone time is UT less 5 hours. Sirius at 00:30 UT on the 16th becomes 19:30 on the 15th.
  int zd = d, zmo = mo;
  if (zh < 0) {
    zh += 24;
    zd -= 1;  // the tests stay inside one month
  }
  SightInputs in;
  // A one-digit day is typed with a trailing space, so 5 becomes "5 ".
  in.DayText = zd < 10 ? std::to_string(zd) + " " : std::to_string(zd);
  in.Month = zmo;
  in.MonthText = kMonths[zmo - 1];
  in.YearText = std::to_string(y);
  // For example, 19:30:12 UT is typed as "143012".
  in.TimeText = Two(zh) + Two(um) + Two(us);
  in.ZDhText = "+5";
  in.LDegText = "41";
  in.LMinText = "30.5";
  in.LoDegText = "70";
  in.LoMinText = "15.2";
  // The 16 is the same figure that the cases pass last to SextantAltitude. The bubble-sighted Sun
  // centre passes 0 there instead.
  in.HEText = "16";
  in.HsDMS = true;
  // Splits the altitude in minutes into whole degrees, minutes and rounded seconds, then carries
  // any 60s upward. For example, 2459.9995' gives 40°, 59' and round(59.97) = 60"; that becomes
  // 60' and then 41°00'00".
  double deg = std::floor(hsArcmin / 60);
  double rest = hsArcmin - deg * 60;
  double min = std::floor(rest);
  double sec = std::floor((rest - min) * 60 + 0.5);
  if (sec == 60) {
    sec = 0;
    min += 1;
  }
  if (min == 60) {
    min = 0;
    deg += 1;
  }
  in.HsDegText = std::to_string(static_cast<int>(deg));
  in.HsMinText = std::to_string(static_cast<int>(min));
  in.HsSecText = std::to_string(static_cast<int>(sec));
  return in;
}

// The tolerances in CheckReduction are in the same minutes of arc as the intercept.
struct Expected {
  double intercept;  // minutes of arc, toward positive
  double zn;         // degrees
};

// The intercept is the altitude at the true position less the altitude at the DR, in minutes. A
// body standing higher at the truth than at the DR gives a positive, toward intercept. The azimuth
// is the one seen from the DR, where the reduction works.
Expected Expect(const reference::Place &p) {
  const reference::AltAz atTruth = reference::Geocentric(p, kTrueLat, kTrueLo);
  const reference::AltAz atDR = reference::Geocentric(p, kDRLat, kDRLo);
  return {(atTruth.Alt - atDR.Alt) * 60, atDR.Zn};
}

// Reduces with a fresh state. A stop fails the case at once. The intercept must lie within the
// case's tolerance, the azimuth within 0.6°, and the form and the box must have their full line
// counts.
void CheckReduction(const SightInputs &in, const Expected &e, double tolerance) {
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  ASSERT_EQ(r.Stop, ReduceStop::None) << r.StopMessage;
  EXPECT_TRUE(r.Warnings.empty());
  EXPECT_NEAR(state.Loc.Intercept, e.intercept, tolerance);
  double dz = std::fabs(state.Loc.ZN - e.zn);
  // Takes the azimuth difference the short way round: 359.8 against 0.1 is 359.7 apart, counted as
  // 0.3.
  if (dz > 180) dz = 360 - dz;
  EXPECT_LE(dz, 0.6) << "Zn " << state.Loc.ZN << " against " << e.zn;
  // The saved snapshot must carry exactly the intercept that the state holds.
  EXPECT_EQ(r.Snapshot.Intercept, state.Loc.Intercept);
  EXPECT_EQ(r.Form.Lines.size(), 19u);
  EXPECT_EQ(r.Box.Lines.size(), 10u);
}

// Each star is given to reference::Star as an angle in hours, minutes and seconds, an angle in
// degrees, minutes and seconds, and four further figures.
const reference::Star kSirius{reference::Hms(6, 45, 8.91728),
                              reference::Dms(-16, 42, 58.0171),
                              -546.01,
                              -1223.07,
                              379.21,
                              -5.5};
const reference::Star kVega{reference::Hms(18, 36, 56.33635),
                            reference::Dms(38, 47, 1.2802),
                            200.94,
                            286.23,
                            130.23,
                            -13.9};
const reference::Star kPolaris{
    reference::Hms(2, 31, 49.09456), reference::Dms(89, 15, 50.7923), 44.48, -11.85, 7.54, -17.4};

}  // namespace

TEST(CompleteReduction, Sun) {
  const reference::Instant t = reference::At(2024, 3, 15, 19, 30, 12);
  const reference::Place sun = reference::Sun(t);
  struct Case {
    almanac::Limb limb;
    int limbSign;
    almanac::HoMode mode;
    almanac::AlmanacValues option;
    double tol;
  };
  // The limb sign is +1 for a lower limb, −1 for an upper limb and 0 for the centre. The
  // page-value form cases get the wider tolerance.
  const Case cases[] = {
      // The form's corrections from the half-year semidiameter and the adjusted hourly GHA
      // leave a little more than the roundings of the form.
      {almanac::Limb::Lower, 1, almanac::HoMode::SRForm, kPage, 0.35},
      {almanac::Limb::Upper, -1, almanac::HoMode::SRForm, kPage, 0.35},
      {almanac::Limb::Lower, 1, almanac::HoMode::Parameters, kAccurate, 0.2},
      {almanac::Limb::Center, 0, almanac::HoMode::Parameters, kAccurate, 0.2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "limb " << c.limbSign << (c.option == kPage ? " page" : " accurate"));
    // A centre is observed with a bubble sextant: no limb, no dip.
    const bool centre = c.limb == almanac::Limb::Center;
    SightInputs in = Sight(2024, 3, 15, 19, 30, 12,
                           reference::SextantAltitude(sun, kTrueLat, kTrueLo, centre ? 0 : 696000,
                                                      c.limbSign, centre ? 0 : 16));
    // Only the centre case switches to a bubble horizon. This matches its altitude, which was made
    // with 0 as the last figure.
    if (centre) in.Horizon = almanac::Horizon::Bubble;
    in.Limb = c.limb;
    in.Mode = c.mode;
    in.SunValues = c.option;
    CheckReduction(in, Expect(sun), c.tol);
  }
}

TEST(CompleteReduction, Moon) {
  const reference::Instant t = reference::At(2024, 3, 15, 19, 30, 12);
  const reference::Place moon = reference::Moon(t);
  struct Case {
    almanac::Limb limb;
    int limbSign;
    almanac::HoMode mode;
  };
  // Each limb is reduced under both modes. The Moon gets the widest tolerance of all the bodies,
  // 0.4'.
  const Case cases[] = {
      {almanac::Limb::Lower, 1, almanac::HoMode::Parameters},
      {almanac::Limb::Lower, 1, almanac::HoMode::SRForm},
      {almanac::Limb::Upper, -1, almanac::HoMode::SRForm},
      {almanac::Limb::Upper, -1, almanac::HoMode::Parameters},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "limb " << c.limbSign << " mode " << static_cast<int>(c.mode));
    SightInputs in =
        Sight(2024, 3, 15, 19, 30, 12,
              reference::SextantAltitude(moon, kTrueLat, kTrueLo, 1737.4, c.limbSign, 16));
    // The Sun cases leave BodyName and BodyItem unset; every other case sets both.
    in.BodyName = "Moon";
    in.BodyItem = 62;
    in.Limb = c.limb;
    in.Mode = c.mode;
    CheckReduction(in, Expect(moon), 0.4);
  }
}

TEST(CompleteReduction, Planets) {
  struct Case {
    const char *name;
    int item, np;
    int uh, um, us;
    almanac::AlmanacValues option;
  };
  // Here np is the planet's number for the reference sky, and item is its entry in the program's
  // body list. Mars at 10:20 UT has a zone time of 05:20 on the same day.
  const Case cases[] = {
      {"Venus", 58, 2, 19, 30, 12, kPage},  // with the phase correction of the page
      {"Venus", 58, 2, 19, 30, 12, kAccurate},   {"Jupiter", 60, 5, 23, 40, 30, kPage},
      {"Jupiter", 60, 5, 23, 40, 30, kAccurate}, {"Mars", 59, 4, 10, 20, 0, kPage},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (c.option == kPage ? " page" : " accurate"));
    const reference::Place p =
        reference::Planet(reference::At(2024, 3, 15, c.uh, c.um, c.us), c.np);
    SightInputs in = Sight(2024, 3, 15, c.uh, c.um, c.us,
                           reference::SextantAltitude(p, kTrueLat, kTrueLo, 0, 0, 16));
    in.BodyName = c.name;
    in.BodyItem = c.item;
    in.PlanetsValues = c.option;
    CheckReduction(in, Expect(p), 0.3);
  }
}

TEST(CompleteReduction, Stars) {
  struct Case {
    const char *name;
    int item;
    reference::Star star;
    int d, uh, um, us;
    almanac::AlmanacValues option;
  };
  const Case cases[] = {
      {"Sirius", 18, kSirius, 16, 0, 30, 0, kPage},  // zone date 15 March, Greenwich 16 March
      {"Sirius", 18, kSirius, 16, 0, 30, 0, kAccurate},
      {"Vega", 49, kVega, 15, 10, 30, 0, kPage},
      {"Polaris", 0, kPolaris, 15, 10, 30, 0, kAccurate},  // full reduction of Polaris
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (c.option == kPage ? " page" : " accurate"));
    const reference::Place p =
        reference::StarPlace(reference::At(2024, 3, c.d, c.uh, c.um, c.us), c.star);
    SightInputs in = Sight(2024, 3, c.d, c.uh, c.um, c.us,
                           reference::SextantAltitude(p, kTrueLat, kTrueLo, 0, 0, 16));
    in.BodyName = c.name;
    in.BodyItem = c.item;
    in.StarsValues = c.option;
    // This is set for every star case. The Polaris case, per its note, is reduced in full as a
    // line of position.
    in.Polaris = PolarisReduction::Full;
    CheckReduction(in, Expect(p), 0.25);
  }
}

// Polaris is left at its default reduction here, which yields a latitude. The latitude is checked
// at three true latitudes, with and without a typed DR.
TEST(CompleteReduction, LatitudeByPolaris) {
  const reference::Instant t = reference::At(2024, 3, 15, 10, 30, 0);
  const reference::Place p = reference::StarPlace(t, kPolaris);
  for (double lat : {kTrueLat, 12.5, 55.75}) {
    for (bool drTyped : {true, false}) {
      SCOPED_TRACE(testing::Message() << lat << (drTyped ? " with DR" : " without DR"));
      SightInputs in =
          Sight(2024, 3, 15, 10, 30, 0, reference::SextantAltitude(p, lat, kTrueLo, 0, 0, 16));
      in.BodyName = "Polaris";
      in.BodyItem = 0;
      // An empty DR latitude reads as 0, as the azimuth check below assumes.
      if (!drTyped) in.LDegText = in.LMinText = "";
      SightState state;
      const ReduceResult r = ReduceSight(in, state);
      ASSERT_EQ(r.Stop, ReduceStop::None);
      EXPECT_TRUE(r.PolarisLatitude);
      // A latitude by Polaris offers no save, no equation of time and no diagram.
      EXPECT_FALSE(r.OfferSave);
      EXPECT_FALSE(r.ShowEqT);
      EXPECT_FALSE(r.Diagram.has_value());
      // The table method is good to a few tenths of a minute.
      EXPECT_NEAR(state.PolarisLat.PolarisLat, lat, 0.3 / 60);
      // The azimuth of Polaris at the DR (an empty latitude reads 0), unrounded.
      const double drLat = drTyped ? kDRLat : 0;
      double dz = std::fabs(state.Loc.ZN - reference::Geocentric(p, drLat, kDRLo).Zn);
      if (dz > 180) dz = 360 - dz;
      EXPECT_LT(dz, 0.05);
    }
  }
}

TEST(CompleteReduction, PolarisAboveTheTablesIsRefused) {
  const reference::Instant t = reference::At(2024, 3, 15, 10, 30, 0);
  const reference::Place p = reference::StarPlace(t, kPolaris);
  // The altitude is made at a latitude of 70°, which the reduction refuses as beyond its tables.
  SightInputs in =
      Sight(2024, 3, 15, 10, 30, 0, reference::SextantAltitude(p, 70, kTrueLo, 0, 0, 16));
  in.BodyName = "Polaris";
  in.BodyItem = 0;
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  EXPECT_EQ(r.Stop, ReduceStop::PolarisOutOfRange);
  EXPECT_EQ(r.StopMessage,
            "Approximate latitude exceeds range of Nautical Almanac Polaris Tables.  Calculation "
            "aborted.");
  // The refusal also clears the output and leaves the printed form without lines.
  EXPECT_TRUE(r.ClearOutput);
  EXPECT_TRUE(r.Form.Lines.empty());
}

// Star sights over fifteen years at seeded instants: the total GHA on the printed form, within
// 0 to 359 degrees, against the star's GHA worked here from its catalogue place. The stars of
// the largest SHA take their totals past 720 degrees in about one sight in twenty.
TEST(CompleteReduction, SeededStarTotalGHAWithinOneTurn) {
  struct Case {
    const char *name;
    int item;
    reference::Star star;
  };
  const Case cases[] = {
      {"Alpheratz",
       1,
       {reference::Hms(0, 8, 23.25988), reference::Dms(29, 5, 25.5520), 135.68, -162.95, 33.62,
        -10.6}},
      {"Ankaa",
       2,
       {reference::Hms(0, 26, 17.05140), reference::Dms(-42, 18, 21.5540), 233.05, -356.30, 38.50,
        74.6}},
      {"Schedar",
       3,
       {reference::Hms(0, 40, 30.44107), reference::Dms(56, 32, 14.3922), 50.88, -32.13, 14.29,
        -4.3}},
      {"Diphda",
       4,
       {reference::Hms(0, 43, 35.37090), reference::Dms(-17, 59, 11.7827), 232.55, 31.99, 33.86,
        13.3}},
      {"Sirius", 18, kSirius},
      {"Vega", 49, kVega},
  };
  // The fixed seed repeats the same 600 sights on every run. next(n) must pick from 0 to n − 1, as
  // its use as an index into the six cases requires.
  wtest::Seeded next(3115);
  for (int i = 0; i < 600; ++i) {
    const Case &c = cases[next(6)];
    // The years run from 2020 to 2035. Days stop at 28, so every month's date is valid.
    const int y = 2020 + next(16), mo = 1 + next(12), d = 1 + next(28);
    const int uh = next(24), um = next(60), us = next(60);
    // The altitude is fixed at 45°, since only the GHA is checked. Sight's zone date and time are
    // then replaced: with UT mode and zone 0, the typed date and time are the Greenwich instant
    // itself.
    SightInputs in = Sight(y, mo, d, uh, um, us, 45 * 60);
    in.ZD = ZDMode::UT;
    in.ZDhText = "0";
    in.DayText = d < 10 ? std::to_string(d) + " " : std::to_string(d);
    in.Month = mo;
    in.MonthText = kMonths[mo - 1];
    in.TimeText = Two(uh) + Two(um) + Two(us);
    in.BodyName = c.name;
    in.BodyItem = c.item;
    // Each sight takes page or accurate star values at random.
    in.StarsValues = next(2) == 0 ? kPage : kAccurate;
    SCOPED_TRACE(testing::Message() << c.name << " " << y << "-" << mo << "-" << d << " " << uh
                                    << ":" << um << ":" << us);
    SightState state;
    const ReduceResult r = ReduceSight(in, state);
    ASSERT_EQ(r.Stop, ReduceStop::None) << r.StopMessage;
    // Finds the first form line that starts with "Tot GHA". rfind from position 0 works as a
    // starts-with test.
    const auto row = std::find_if(r.Form.Lines.begin(), r.Form.Lines.end(),
                                  [](const auto &l) { return l.rfind("Tot GHA", 0) == 0; });
    ASSERT_NE(row, r.Form.Lines.end());
    int deg = -1;
    double min = -1;
    // Skips the seven characters of "Tot GHA". The degree sign in the format must match the
    // printed bytes for both fields to be read.
    ASSERT_EQ(std::sscanf(row->c_str() + 7, "%d\u00B0%lf'", &deg, &min), 2) << *row;
    EXPECT_GE(deg, 0) << *row;
    EXPECT_LE(deg, 359) << *row;
    const double gha = reference::StarPlace(reference::At(y, mo, d, uh, um, us), c.star).GHA;
    // Takes the difference in minutes, wrapped into ±180°. For example, a printed 0°00.1' against
    // 359.998° gives −21599.78, and adding 21600 leaves 0.22'.
    double diff = (deg + min / 60 - gha) * 60;
    if (diff > 180 * 60) diff -= 360 * 60;
    if (diff < -180 * 60) diff += 360 * 60;
    EXPECT_LE(std::fabs(diff), 0.35) << *row << " against " << gha;
  }
}

TEST(CompleteReduction, ThreeSavedStarsFixThePosition) {
  // Evening stars of 15 March 2024 (19-30-00 ZT, Greenwich 16 March): saved for a fix, the
  // lines cross at the position the altitudes were taken at.
  struct Case {
    const char *name;
    int item;
    reference::Star star;
  };
  // These two stars are built here in the same form as the shared ones.
  const reference::Star kCapella{reference::Hms(5, 16, 41.35871),
                                 reference::Dms(45, 59, 52.7693),
                                 75.52,
                                 -427.13,
                                 77.29,
                                 30.2};
  const reference::Star kProcyon{reference::Hms(7, 39, 18.11950),
                                 reference::Dms(5, 13, 29.9552),
                                 -716.57,
                                 -1034.58,
                                 285.93,
                                 -3.2};
  const Case cases[] = {
      {"Sirius", 18, kSirius}, {"Capella", 12, kCapella}, {"Procyon", 20, kProcyon}};
  SavedSights store;
  for (const Case &c : cases) {
    // All three sights share one instant, 00:30 UT on 16 March, so they cross without any run
    // between them.
    const reference::Place p = reference::StarPlace(reference::At(2024, 3, 16, 0, 30, 0), c.star);
    SightInputs in =
        Sight(2024, 3, 16, 0, 30, 0, reference::SextantAltitude(p, kTrueLat, kTrueLo, 0, 0, 16));
    in.BodyName = c.name;
    in.BodyItem = c.item;
    SightState state;
    const ReduceResult r = ReduceSight(in, state);
    ASSERT_EQ(r.Stop, ReduceStop::None);
    // Each snapshot must be saved, or the fix would have fewer than three lines.
    ASSERT_EQ(store.Save(r.Snapshot), SavedSights::SaveResult::Saved);
  }
  std::vector<FixDataRecord> ticked;
  // Only the records that are present are kept for the fix.
  for (const auto &rec : store.FixData())
    if (rec) ticked.push_back(*rec);
  ASSERT_EQ(ticked.size(), 3u);
  const FixResult fix = EstablishFix(ToFixSights(ticked));
  ASSERT_EQ(fix.Status, FixStatus::Fixed);
  EXPECT_NEAR(fix.L, kTrueLat, 0.3 / 60);
  // The longitude tolerance is 0.3' divided by cos 41.33°, about 0.40'. This is the same 0.3 miles
  // east-west as the latitude's 0.3' north-south.
  EXPECT_NEAR(fix.Lo, kTrueLo, 0.3 / 60 / std::cos(kTrueLat * reference::kPi / 180));
}

#else

// In a build without the reference sky, this single skipped test reports that the reductions were
// not checked.
TEST(CompleteReduction, NeedsTheIndependentSky) {
  GTEST_SKIP() << "ERFA (liberfa-dev) is not installed: the complete reductions are not checked";
}

#endif
