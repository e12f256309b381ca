// The reduction driver's checks and messages, the sight reduction form's column rules, the
// time diagram and the hand-offs of a reduction.
#include "sight/core/reduction.h"
#include "numtext/angles.h"
#include "sight/core/saved_sights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/label_place.h"
#include "numtext/numtext.h"
#include "sight/core/time_diagram.h"
#include "support/text_columns.h"

using namespace sight;
using almanac::Horizon;
using almanac::Limb;
using wtest::At;
using wtest::ColumnOf;
namespace code = almanac::sight_body;

namespace {

// A Sun sight of 15 March 2024, zone time 14-30-12, ZD +5, near 41°30'N 70°15'W.
SightInputs SunSight() {
  SightInputs in;
  in.DayText = "15";
  in.Month = 3;
  in.MonthText = "Mar";
  in.YearText = "2024";
  in.TimeText = "143012";
  in.ZDhText = "+5";
  in.SightNoText = "3";
  in.LDegText = "41";
  in.LMinText = "30.5";
  in.LoDegText = "70";
  in.LoMinText = "15.2";
  in.HsDegText = "35";
  in.HsMinText = "12.3";
  in.HEText = "16";
  return in;
}

SightInputs Body(SightInputs in, const char *name, int item) {
  in.BodyName = name;
  in.BodyItem = item;
  return in;
}

ReduceResult Reduce(const SightInputs &in) {
  SightState state;
  return ReduceSight(in, state);
}

// Line n (1-based) of the printed form.
const std::string &Line(const ReduceResult &r, int n) { return r.Form.Lines.at(n - 1); }

}  // namespace

TEST(ReductionChecks, StopsWithTheirMessages) {
  struct Case {
    const char *what;
    SightInputs in;
    ReduceStop stop;
    const char *message;
  };
  SightInputs feb31 = SunSight();
  feb31.DayText = "31";
  feb31.Month = 2;
  feb31.MonthText = "Feb";
  SightInputs shortYear = SunSight();
  shortYear.YearText = "202";
  SightInputs before = SunSight(), after = SunSight();
  before.YearText = "1900";
  after.YearText = "2100";
  SightInputs ieReading = SunSight();
  ieReading.IESide = almanac::IndexErrorSide::OffTheArcReading;
  ieReading.IEMinText = "58.0";
  SightInputs dsEmpty = SunSight();
  dsEmpty.Horizon = Horizon::DipShort;
  SightInputs dsZero = dsEmpty;
  dsZero.DsDistText = "0";
  const Case cases[] = {
      {"31 February", feb31, ReduceStop::InvalidDate, "Invalid date"},
      {"a year not of four digits", shortYear, ReduceStop::InvalidDate, "Invalid date"},
      {"the year before the first a date takes", before, ReduceStop::InvalidDate, "Invalid date"},
      {"the year after the last", after, ReduceStop::InvalidDate, "Invalid date"},
      {"off the arc read at 0 degrees", ieReading, ReduceStop::IEReadingZero,
       "For IE off the arc (rdg.), degree value cannot be zero."},
      {"dip short without distance", dsEmpty, ReduceStop::DsDistanceZero,
       "You must enter a non-zero value for Ds distance"},
      {"dip short at distance 0", dsZero, ReduceStop::DsDistanceZero,
       "You must enter a non-zero value for Ds distance"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SightState state;
    state.Loc.Intercept = 12.3;  // a previous reduction stays as it was
    const ReduceResult r = ReduceSight(c.in, state);
    EXPECT_EQ(r.Stop, c.stop);
    EXPECT_EQ(r.StopMessage, c.message);
    EXPECT_TRUE(r.Form.Lines.empty());
    EXPECT_FALSE(r.ClearOutput);
    EXPECT_EQ(state.Loc.Intercept, 12.3);
  }
  // With a degree value the reading off the arc reduces, and so do the first and the last years.
  ieReading.IEDegText = "1";
  EXPECT_EQ(Reduce(ieReading).Stop, ReduceStop::None);
  for (const char *year : {"1901", "2099"}) {
    SightInputs edge = SunSight();
    edge.YearText = year;
    EXPECT_EQ(Reduce(edge).Stop, ReduceStop::None) << year;
  }
}

TEST(ReductionChecks, TemperatureAndPressureOnlyWarn) {
  struct Case {
    const char *t, *tUnit, *p, *pUnit;
    int warnings;
  };
  const Case cases[] = {
      {"131", "F ", "29.83", "in Hg", 1}, {"130", "F ", "29.83", "in Hg", 0},
      {"-41", "F ", "29.83", "in Hg", 1}, {"56", "C ", "1010", "mbar", 1},
      {"55", "C ", "1100", "mbar", 0},    {"50", "F ", "27.9", "in Hg", 1},
      {"50", "F ", "949", "mbar", 1},     {"131", "F ", "33", "in Hg", 2},
  };
  for (const Case &c : cases) {
    SightInputs in = SunSight();
    in.StdTP = false;
    in.TemperatureText = c.t;
    in.TemperatureUnit = almanac::ParseTemperatureUnit(c.tUnit);
    in.PressureText = c.p;
    in.PressureUnit = almanac::ParsePressureUnit(c.pUnit);
    const ReduceResult r = Reduce(in);
    SCOPED_TRACE(testing::Message() << c.t << c.tUnit << " " << c.p << c.pUnit);
    EXPECT_EQ(r.Stop, ReduceStop::None);
    ASSERT_EQ(static_cast<int>(r.Warnings.size()), c.warnings);
    for (const Warning &w : r.Warnings) EXPECT_EQ(w.Text, "Out of Range");
    if (c.warnings == 2) {
      EXPECT_EQ(r.Warnings[0].kind, Warning::Kind::TemperatureOutOfRange);
      EXPECT_EQ(r.Warnings[1].kind, Warning::Kind::PressureOutOfRange);
    }
    EXPECT_EQ(r.Form.Lines.size(), 19u);  // the reduction is printed all the same
  }
}

TEST(ReductionChecks, DipShortBeyondTheHorizonTurnsToTheNaturalHorizon) {
  SightInputs in = SunSight();
  in.Horizon = Horizon::DipShort;
  in.DsDistText = "9";
  in.DsUnit = almanac::DistanceUnit::NauticalMiles;  // the natural horizon from 16 ft lies
                                                     // about 4.7 miles off
  const ReduceResult r = Reduce(in);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  ASSERT_EQ(r.Warnings.size(), 1u);
  EXPECT_EQ(r.Warnings[0].kind, Warning::Kind::DsBeyondHorizon);
  EXPECT_EQ(
      r.Warnings[0].Text,
      "Dip short distance exceeded distance to natural horizon.  Natural horizon will be used.");
  // The same dip as a natural-horizon sight.
  const ReduceResult natural = Reduce(SunSight());
  EXPECT_EQ(Line(r, 5), Line(natural, 5));
  EXPECT_EQ(r.Box.Lines, natural.Box.Lines);
}

TEST(ReductionChecks, LimbAndHorizonCaution) {
  struct Case {
    int body;
    Limb limb;
    Horizon horizon;
    bool caution;
  };
  const Case cases[] = {
      {code::kSunLowerLimb, Limb::Center, Horizon::Natural, true},
      {code::kSunLowerLimb, Limb::Center, Horizon::DipShort, true},
      {code::kSunLowerLimb, Limb::Center, Horizon::Artificial, false},
      {code::kSunLowerLimb, Limb::Center, Horizon::Bubble, false},
      {code::kMoonLowerLimb, Limb::Lower, Horizon::Bubble, true},
      {code::kMoonUpperLimb, Limb::Upper, Horizon::Bubble, true},
      {code::kMoonLowerLimb, Limb::Center, Horizon::Bubble, false},
      {code::kMoonLowerLimb, Limb::Lower, Horizon::Natural, false},
      {49, Limb::Lower, Horizon::Bubble, false},
      {code::kVenus, Limb::Center, Horizon::Natural, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(LimbHorizonCaution(c.body, c.limb, c.horizon), c.caution) << c.body;
}

TEST(Reduction, EveryPolarisListTextMapsAndAnUnknownTextThrows) {
  EXPECT_EQ(ParsePolarisReduction("Latitude by altitude of Polaris"), PolarisReduction::Latitude);
  EXPECT_EQ(ParsePolarisReduction("Full reduction of Polaris sight"), PolarisReduction::Full);
  for (const char *text : {"", "Latitude", "Full reduction of Polaris sight "})
    EXPECT_THROW(ParsePolarisReduction(text), std::invalid_argument) << text;
}

TEST(Reduction, BodyNumberOfTheLimb) {
  SightInputs in = SunSight();
  in.Limb = Limb::Upper;
  EXPECT_EQ(SightBodyNumber(in), code::kSunUpperLimb);
  EXPECT_EQ(SightBodyNumber(Body(in, "Moon", code::kMoonLowerLimb)), code::kMoonUpperLimb);
  EXPECT_EQ(SightBodyNumber(Body(in, "Vega", 49)), 49);
  in.Limb = Limb::Center;
  EXPECT_EQ(SightBodyNumber(in), code::kSunLowerLimb);
}

TEST(Reduction, RepeatedReductionsAgree) {
  SightState state;
  const ReduceResult a = ReduceSight(SunSight(), state);
  const ReduceResult b = ReduceSight(SunSight(), state);
  EXPECT_EQ(a.Form.Lines, b.Form.Lines);
  EXPECT_EQ(a.Box.Lines, b.Box.Lines);
  // A Polaris latitude after a Moon sight in parameters mode takes nothing from it.
  SightInputs moon = Body(SunSight(), "Moon", code::kMoonLowerLimb);
  moon.Mode = almanac::HoMode::Parameters;
  SightInputs polaris = Body(SunSight(), "Polaris", code::kPolaris);
  polaris.Mode = almanac::HoMode::Parameters;
  polaris.HsDegText = "41";
  SightState fresh, afterMoon;
  ReduceSight(moon, afterMoon);
  const ReduceResult p1 = ReduceSight(polaris, fresh);
  const ReduceResult p2 = ReduceSight(polaris, afterMoon);
  EXPECT_EQ(p1.Form.Lines, p2.Form.Lines);
  EXPECT_EQ(p1.Box.Lines, p2.Box.Lines);
  // Nor from a star reduced with the page's values just before.
  SightState afterStar;
  ReduceSight(Body(SunSight(), "Vega", 49), afterStar);
  EXPECT_EQ(ReduceSight(polaris, afterStar).Box.Lines, p1.Box.Lines);
}

// Every pass works at its own hours and light-time instants; the record of the instant ends as
// the time scales give it for the sight, whatever body and almanac values were reduced.
TEST(Reduction, TheInstantKeepsTheSightsTime) {
  almanac::AlmanacInstant sight;
  const SightInputs sun = SunSight();
  almanac::ZoneTime(sight, {sun.TimeText, sun.WEMinText, sun.WESecText, sun.WE});
  almanac::ZoneDateInput zone;
  zone.Date = {sun.DayText, sun.Month, sun.YearText};
  zone.ZDh = sun.ZDhText;
  zone.ZDm = sun.ZDmText;
  almanac::Greenwich(sight, zone, code::kVenus, almanac::Pass::Sight);
  almanac::Delta_T(sight);
  almanac::Julian(sight, code::kVenus, almanac::Pass::Sight);
  const struct {
    const char *name;
    int item;
  } bodies[] = {{"Sun", code::kSunLowerLimb},
                {"Moon", code::kMoonLowerLimb},
                {"Venus", code::kVenus},
                {"Vega", 49},
                {"Polaris", code::kPolaris}};
  for (const auto &b : bodies) {
    SightState state;
    ReduceSight(Body(SunSight(), b.name, b.item), state);
    EXPECT_EQ(state.Inst.JD, sight.JD) << b.name;
    EXPECT_EQ(state.Inst.T, sight.T) << b.name;
    EXPECT_EQ(state.Inst.UTHours, sight.UTHours) << b.name;
    EXPECT_EQ(state.Inst.UTh, sight.UTh) << b.name;
    EXPECT_EQ(state.Inst.GDay, sight.GDay) << b.name;
  }
}

TEST(Reduction, HandsOnTheSightForSaveAndTheProjection) {
  SightInputs in = SunSight();
  in.LMinText = "30,5";  // a comma from another window reads as the decimal point
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  EXPECT_TRUE(r.OfferSave);
  EXPECT_EQ(state.LMinStr, "30.5");
  EXPECT_DOUBLE_EQ(state.Lat, 41 + 30.5 / 60);
  const SavedSight &s = r.Snapshot;
  EXPECT_EQ(s.BodyName, "Sun");
  EXPECT_EQ(s.ZTh, 14);
  EXPECT_EQ(s.ZTm, 30);
  EXPECT_EQ(s.ZTs, 12);
  EXPECT_EQ(s.DRLatMinText, "30,5");  // the text as typed
  EXPECT_EQ(s.DRLatName, numtext::Hemisphere::N);
  EXPECT_EQ(s.DRLoName, numtext::Hemisphere::W);
  EXPECT_DOUBLE_EQ(s.DRLo, 70 + 15.2 / 60);
  EXPECT_EQ(s.Zn, state.Loc.ZN);
  EXPECT_EQ(s.Intercept, state.Loc.Intercept);
  EXPECT_EQ(s.InterceptSide, state.Loc.Intercept > 0 ? "T" : "A");
  EXPECT_DOUBLE_EQ(s.GHA, state.Hours.TotGHA);
  EXPECT_DOUBLE_EQ(s.Dec, state.Loc.LoCDec);
  EXPECT_DOUBLE_EQ(s.HoDegrees, state.Alt.Ho / 60);
  // The projection reads the declination as printed.
  EXPECT_DOUBLE_EQ(r.MeridianDiagram.TotDE, -(1 + 42.4 / 60));
  EXPECT_DOUBLE_EQ(r.MeridianDiagram.Hc, state.Loc.Hc);
  EXPECT_DOUBLE_EQ(r.MeridianDiagram.Lat, state.Lat);
}

TEST(TimeDiagram, RaysOfEachKindOfBody) {
  struct Case {
    const char *name;
    int item;
    const char *labels;
  };
  const Case cases[] = {
      {"Sun", code::kSunLowerLimb, "gGo"},
      {"Moon", code::kMoonLowerLimb, "gG(O"},
      {"Venus", code::kVenus, "gGPO"},
      {"Vega", 49, "gGV*O"},
  };
  for (const Case &c : cases) {
    SightState state;
    const ReduceResult r = ReduceSight(Body(SunSight(), c.name, c.item), state);
    ASSERT_TRUE(r.Diagram.has_value());
    std::string labels;
    for (const DiagramRay &ray : r.Diagram->Rays) labels += ray.Label;
    EXPECT_EQ(labels, c.labels) << c.name;
    const auto &rays = r.Diagram->Rays;
    // The observer's meridian: solid up, dotted down; Greenwich by the longitude west.
    EXPECT_EQ(rays[0].AngleDeg, 90);
    EXPECT_FALSE(rays[0].Dotted);
    EXPECT_EQ(rays[1].AngleDeg, 270);
    EXPECT_TRUE(rays[1].Dotted);
    const double lo = 70 + 15.2 / 60;
    EXPECT_DOUBLE_EQ(rays[2].AngleDeg, -lo - 90);
    EXPECT_TRUE(rays[2].Dotted);
    EXPECT_DOUBLE_EQ(rays[3].AngleDeg, 90 - lo);
    // The body at 90 degrees plus its LHA.
    const DiagramRay &bodyRay = code::IsStar(c.item) ? rays[5] : rays[4];
    // (for a star the diagram then refreshes the LHA from the sight's instant)
    EXPECT_NEAR(bodyRay.AngleDeg, state.Hours.LHA + 90, 0.01);
    if (!code::IsSun(c.item)) {
      // The mean Sun at 15 UT - Lo - 90: UT 19h30m12s.
      EXPECT_NEAR(rays.back().AngleDeg, 15 * (19 + 30 / 60.0 + 12 / 3600.0) - lo - 90, 1e-9);
    }
  }
}

// A label stands at radius 850 on its ray, raised 100, where it meets nothing; where it would
// meet the meridian's "M", another label or a line of the form it moves the least distance, in
// the diagram's box and outside the circle. Local noon at 179 W: "g" and "o" would print over
// "M" at the top and "G" over "ALMANAC - Dec" at the foot.
TEST(TimeDiagram, LabelsMoveOnlyWhereTheyMeetAnother) {
  TimeDiagramLabelLayout l;  // 100 twips a character, 180 a line
  l.Area = {3480, 3550, 6120, 5570};
  const numtext::LabelBox m{4755, 3525, 4860, 3705}, almanac{3480, 5205, 6120, 5392};
  l.Fixed = {m, almanac};
  TimeDiagram d;
  d.Rays = {{90, false, ""},  {270, true, ""}, {91, true, "g"},  {-89, false, "G"},
            {90, false, "o"}, {0, false, "V"}, {180, false, "*"}};
  const std::vector<TimeDiagramLabel> labels = PlaceTimeDiagramLabels(d, l);
  ASSERT_EQ(labels.size(), 5u);
  // "g" right of "M", down to the box's rule and its gap; "o" left of "M" (right of "g" would be
  // farther).
  EXPECT_TRUE(labels[0].Moved);
  EXPECT_DOUBLE_EQ(labels[0].X, 4860 + kDiagramLabelGap - 4805);
  EXPECT_DOUBLE_EQ(labels[0].Y, 4510 - (3550 + kDiagramLabelGap));
  EXPECT_TRUE(labels[2].Moved);
  EXPECT_DOUBLE_EQ(labels[2].X, 4755 - kDiagramLabelGap - 100 - 4805);
  EXPECT_DOUBLE_EQ(labels[2].Y, labels[0].Y);
  // "G" off the form's line, outside the circle.
  EXPECT_TRUE(labels[1].Moved);
  const numtext::LabelBox g = TimeDiagramLabelBox(labels[1], l);
  EXPECT_TRUE(numtext::LabelsApart(g, almanac, kDiagramLabelGap));
  const double dx = std::max({g.Left - 4805, 0.0, 4805 - g.Right});
  const double dy = std::max({g.Top - 4510, 0.0, 4510 - g.Bottom});
  EXPECT_GE(std::hypot(dx, dy), kDiagramInkRadius - 1e-9);
  EXPECT_GE(g.Left, l.Area.Left + kDiagramLabelGap);
  EXPECT_LE(g.Bottom, l.Area.Bottom - kDiagramLabelGap);
  // Labels that meet nothing stay where the diagram puts them.
  for (std::size_t k : {3u, 4u}) {
    const double a = d.Rays[k + 2].AngleDeg * numtext::kPi / 180;
    EXPECT_FALSE(labels[k].Moved);
    EXPECT_DOUBLE_EQ(labels[k].X, 850 * std::cos(a));
    EXPECT_DOUBLE_EQ(labels[k].Y, 850 * std::sin(a) + 100);
  }
  // No two meet.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const numtext::LabelBox a = TimeDiagramLabelBox(labels[i], l);
    for (const numtext::LabelBox &f : l.Fixed)
      EXPECT_TRUE(numtext::LabelsApart(a, f, kDiagramLabelGap)) << labels[i].Text;
    for (std::size_t k = 0; k < i; ++k)
      EXPECT_TRUE(numtext::LabelsApart(a, TimeDiagramLabelBox(labels[k], l), kDiagramLabelGap))
          << labels[i].Text << " " << labels[k].Text;
  }
}

// The form's lines and columns (the rules of the printed worksheet).
TEST(SightForm, HeaderAndTimeColumn) {
  SightInputs in = SunSight();
  in.DayText = "5 ";  // the day list's items 1 to 9 carry a blank
  in.WEMinText = "1";
  in.WESecText = "5";
  in.WE = almanac::WatchError::Slow;
  const ReduceResult r = Reduce(in);
  EXPECT_EQ(At(Line(r, 1), 14, 4), "TIME");
  EXPECT_EQ(At(Line(r, 1), 41, 10), "SIGHT DATA");
  EXPECT_EQ(At(Line(r, 1), 73, 8), "ALTITUDE");
  EXPECT_EQ(At(Line(r, 2), 15, 12), "5  Mar 2024 ");
  EXPECT_EQ(At(Line(r, 2), 35, 11), "Sight No. 3");
  EXPECT_EQ(At(Line(r, 3), 15, 8), "14-30-12");
  EXPECT_EQ(At(Line(r, 3), 43, 8), "Sun L.L.");
  EXPECT_EQ(At(Line(r, 4), 12, 3), "(+)");
  EXPECT_EQ(At(Line(r, 4), 19, 4), "1-05");
  EXPECT_EQ(At(Line(r, 5), 15, 8), "14-31-17");  // zone time: watch slow by 1 m 5 s
  EXPECT_EQ(At(Line(r, 7), 15, 8), "19-31-17");
  EXPECT_EQ(At(Line(r, 8), 14, 12), " 5 Mar 2024 ");
}

TEST(SightForm, HeightOfEyeUnits) {
  struct Case {
    const char *he, *unit, *shown, *name;
  };
  const Case cases[] = {{"120", "in", "10.0", "ft"},
                        {"305", "cm", "3.1", "m"},
                        {"16", "ft", "16.0", "ft"},
                        {"5", "m ", "5.0", "m"}};
  for (const Case &c : cases) {
    SightInputs in = SunSight();
    in.HEText = c.he;
    in.HEUnit = almanac::ParseHeightUnit(c.unit);
    const std::string line = Line(Reduce(in), 2);
    EXPECT_EQ(At(line, 75, numtext::Len(c.shown)), c.shown) << c.he << c.unit;
    EXPECT_EQ(At(line, 85, 2), c.name) << c.he << c.unit;
  }
  SightInputs artificial = SunSight();
  artificial.Horizon = Horizon::Artificial;
  const ReduceResult r = Reduce(artificial);
  EXPECT_EQ(Line(r, 2).substr(Line(r, 2).size() - 9), "Ht of eye");
  EXPECT_EQ(Line(r, 5).substr(Line(r, 5).size() - 3), "Dip");
  EXPECT_EQ(At(Line(r, 19), 60, 34), "ha adjusted for artificial horizon");
}

TEST(SightForm, MinutesOfSixtyCarry) {
  // 35° 59' 59" typed in degrees, minutes and seconds is written 36°00.0'.
  SightInputs in = SunSight();
  in.HsDMS = true;
  in.HsDegText = "35";
  in.HsMinText = "59";
  in.HsSecText = "59";
  in.IEDegText = "0";
  in.IEMinText = "59";
  in.IESecText = "59";
  in.IESide = almanac::IndexErrorSide::OffTheArcValue;
  const ReduceResult r = Reduce(in);
  EXPECT_EQ(At(Line(r, 3), 89, 8), "36\u00B000.0'");
  EXPECT_EQ(At(Line(r, 4), 78, 3), "(+)");
  EXPECT_EQ(At(Line(r, 4), 82, 7), "1\u00B000.0'");
  for (const std::string &line : r.Form.Lines)
    EXPECT_EQ(line.find("60.0'"), std::string::npos) << line;
}

TEST(SightForm, IndexCorrectionAndDip) {
  SightInputs in = SunSight();
  in.IEDegText = "2";
  in.IEMinText = "22.3";
  in.IESide = almanac::IndexErrorSide::OffTheArcReading;
  ReduceResult r = Reduce(in);
  EXPECT_EQ(At(Line(r, 4), 78, 11), "(+) 1\u00B037.7'");  // read 2°22.3' off the arc: +1°37.7'
  EXPECT_EQ(At(Line(r, 5), 78, 3), "(-)");
  EXPECT_EQ(At(Line(r, 5), 85, 4), "3.9'");  // first digit in 85, point in 86
  EXPECT_EQ(At(Line(r, 6), 78, 11), "(+) 1\u00B033.8'");

  in = SunSight();
  in.HEText = "160";  // dip 12.3'
  r = Reduce(in);
  EXPECT_EQ(At(Line(r, 5), 84, 5), "12.3'");
  in.HEText = "9999";  // a dip of more than a degree is written like the IC line
  r = Reduce(in);
  EXPECT_EQ(ColumnOf(At(Line(r, 5), 60, 40), "\u00B0") + 59, 83);
}

TEST(SightForm, ZoneDescription) {
  struct Case {
    ZDMode mode;
    const char *zdh, *zdm;
    const char *shown;
    int column;
  };
  const Case cases[] = {
      {ZDMode::Manual, "+5", "30", "(+) 5-30", 12}, {ZDMode::Manual, "+10", "00", "(+)10", 12},
      {ZDMode::Auto, "+5", "00", "(+) 5", 12},      {ZDMode::UT, "0", "00", "( ) 0", 12},
      {ZDMode::Manual, "-8", "45", "(-) 8-45", 12},
  };
  for (const Case &c : cases) {
    SightInputs in = SunSight();
    in.ZD = c.mode;
    in.ZDhText = c.zdh;
    in.ZDmText = c.zdm;
    const ReduceResult r = Reduce(in);
    EXPECT_EQ(At(Line(r, 6), c.column, numtext::Len(c.shown) + 1), std::string(c.shown) + " ")
        << c.zdh;
  }
}

TEST(SightForm, WholeHourAndTheSunsOptions) {
  SightInputs in = SunSight();
  in.TimeText = "140000";
  ReduceResult r = Reduce(in);  // NA hourly GHA: no v at all
  EXPECT_EQ(At(Line(r, 13), 1, 9), "00 m 00 s");
  EXPECT_EQ(At(Line(r, 13), 10, 20), std::string(20, ' '));  // no increment
  EXPECT_EQ(Line(r, 14).substr(0, 6), "v ( ) ");
  EXPECT_EQ(At(Line(r, 14), 7, 4), "    ");
  EXPECT_EQ(Line(r, 15).substr(6, 12), "v corr ( )  ");
  EXPECT_EQ(At(Line(r, 17), 35, 10), "d ( ) ");  // and nothing after
  EXPECT_EQ(At(Line(r, 18), 38, 20), "d corr ( ) ");

  in.SunValues =
      almanac::AlmanacValues::Accurate;  // accurate: v and its correction shown on the hour too
  r = Reduce(in);
  EXPECT_EQ(Line(r, 14).substr(0, 6), "v ( ) ");
  EXPECT_NE(At(Line(r, 14), 7, 3), "   ");
  EXPECT_NE(ColumnOf(Line(r, 15), "'"), 0);

  in.TimeText = "143012";
  in.SunValues = almanac::AlmanacValues::Page;
  r = Reduce(in);
  EXPECT_EQ(Line(r, 14).substr(0, 6), "v ( ) ");  // the page's hourly GHA: never a v
  EXPECT_EQ(At(Line(r, 17), 35, 4), "d (-");
}

TEST(SightForm, StarLines) {
  const ReduceResult r = Reduce(Body(SunSight(), "Vega", 49));
  EXPECT_EQ(At(Line(r, 3), 35, 9), "Body     ");
  EXPECT_EQ(ColumnOf(Line(r, 10), "\u00B0"), 19);  // the SHA's degree sign
  EXPECT_EQ(Line(r, 11).substr(0, 9), "GHA Aries");
  EXPECT_EQ(At(Line(r, 16), 35, 9), "Dec    hr");
  EXPECT_EQ(At(Line(r, 17), 35, 6), "d ( ) ");
  EXPECT_EQ(At(Line(r, 18), 38, 10), "d corr ( )");
  EXPECT_EQ(ColumnOf(Line(r, 19), "\u00B0"), 51);
  EXPECT_TRUE(r.ShowEqT);
}

TEST(SightForm, PolarisLatitudeLines) {
  SightInputs in = Body(SunSight(), "Polaris", code::kPolaris);
  in.HsDegText = "41";
  ReduceResult r = Reduce(in);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  EXPECT_FALSE(r.ShowEqT);
  EXPECT_EQ(Line(r, 10).find("\u00B0"), std::string::npos);  // no SHA
  EXPECT_NE(Line(r, 4).find("DR L"), std::string::npos);
  in.LDegText = "";
  in.LMinText = "";
  r = Reduce(in);
  EXPECT_EQ(Line(r, 4).find("DR L"), std::string::npos);
  in.LMinText = "0";  // a single 0 counts as a DR latitude
  r = Reduce(in);
  EXPECT_NE(Line(r, 4).find("DR L"), std::string::npos);
  EXPECT_NE(r.Box.Lines[5].find("DR Lat"), std::string::npos);
}

// 15 February 2026, 12-00-00 UT, hs 63 00' at 10 ft from 63 00.0'N 8 30.0'W: a0 58.8', a1 0.8'
// and a2 0.4' make 60.0' (in binary a little less): Total 1 00.0', a correction of 00.0' with no
// sign, and Ho itself the latitude.
TEST(SightForm, PolarisTotalOfSixtyMinutes) {
  SightInputs in = Body(SunSight(), "Polaris", code::kPolaris);
  in.DayText = "15";
  in.Month = 2;
  in.MonthText = "Feb";
  in.YearText = "2026";
  in.TimeText = "120000";
  in.ZD = ZDMode::UT;
  in.ZDhText = "0";
  in.LDegText = "63";
  in.LMinText = "0.0";
  in.LoDegText = "8";
  in.LoMinText = "30.0";
  in.HsDegText = "63";
  in.HsMinText = "0";
  in.HEText = "10";
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  EXPECT_EQ(state.PolarisCorr.PolA0Deg, 0);
  EXPECT_NEAR(state.PolarisCorr.PolA0Min, 58.8, 1e-9);
  EXPECT_NEAR(state.PolarisCorr.PolA1, 0.8, 1e-9);
  EXPECT_NEAR(state.PolarisCorr.PolA2, 0.4, 1e-9);
  const auto &L = r.Box.Lines;
  ASSERT_GE(L.size(), 9u);
  EXPECT_EQ(At(L[5], 39, 17), "Total     1\u00B000.0'");
  EXPECT_EQ(At(L[3], 75, 17), "Corr ( )    00.0'");
  EXPECT_EQ(At(L[7], 40, 16), "Corr ( )   00.0'");
  EXPECT_EQ(At(L[4], 76, 17), "Lat     62\u00B056.4'N");
  EXPECT_EQ(L[8], "EP L   62\u00B056.4'N");
}

// A sight given in UT and a DR position, hs in degrees and decimal minutes, height of eye in
// feet.
SightInputs UTSight(SightInputs in, const char *day, int month, const char *monthText,
                    const char *year, const char *time, const char *lDeg, const char *lMin,
                    numtext::Hemisphere lName, const char *loDeg, const char *loMin,
                    numtext::Hemisphere loName, const char *hsDeg, const char *hsMin,
                    const char *he) {
  in.DayText = day;
  in.Month = month;
  in.MonthText = monthText;
  in.YearText = year;
  in.TimeText = time;
  in.ZD = ZDMode::UT;
  in.ZDhText = "0";
  in.LDegText = lDeg;
  in.LMinText = lMin;
  in.LName = lName;
  in.LoDegText = loDeg;
  in.LoMinText = loMin;
  in.LoName = loName;
  in.HsDegText = hsDeg;
  in.HsMinText = hsMin;
  in.HEText = he;
  return in;
}

// 5 May 2024, 17-05-31 UT, 26 45.2'N 73 52.6'W, hs 27 06.0' at 35 ft: Polaris bears a little
// west of north, 359.98 degrees, which rounds to north: Zn 0.0, never 360.0.
TEST(SightForm, PolarisAzimuthRoundingToNorthIsZero) {
  using numtext::Hemisphere;
  const SightInputs in =
      UTSight(Body(SunSight(), "Polaris", code::kPolaris), "5 ", 5, "May", "2024", "170531", "26",
              "45.2", Hemisphere::N, "73", "52.6", Hemisphere::W, "27", "06.0", "35");
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  EXPECT_GE(state.Loc.ZN, 359.95) << state.Loc.ZN;
  EXPECT_EQ(At(r.Box.Lines.at(7), 77, 12), "Zn      0.0\u00B0");
}

// 28 December 2030, 17-43-26 UT, Alpheratz from 9 09.1'N 28 00.1'E: SHA, GHA of Aries and the
// increment pass 720 degrees; the total prints within 0 to 359, and the LHA from it.
TEST(SightForm, StarTotalGHAPastTwoTurnsPrintsWithinOneTurn) {
  using numtext::Hemisphere;
  const SightInputs in =
      UTSight(Body(SunSight(), "Alpheratz", 1), "28", 12, "Dec", "2030", "174326", "9", "09.1",
              Hemisphere::N, "28", "00.1", Hemisphere::E, "56", "35.8", "37");
  SightState state;
  const ReduceResult r = ReduceSight(in, state);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  const auto row = std::find_if(r.Form.Lines.begin(), r.Form.Lines.end(),
                                [](const std::string &l) { return l.rfind("Tot GHA", 0) == 0; });
  ASSERT_NE(row, r.Form.Lines.end());
  EXPECT_EQ(At(*row, 1, 24), "Tot GHA          0\u00B035.9'");
  const auto lha = std::find_if(r.Form.Lines.begin(), r.Form.Lines.end(),
                                [](const std::string &l) { return l.rfind("LHA ", 0) == 0; });
  ASSERT_NE(lha, r.Form.Lines.end());
  EXPECT_EQ(At(*lha, 17, 8), "28\u00B036.0'");
}

TEST(SightForm, NegativeAltitudes) {
  SightInputs in = SunSight();
  in.HsDegText = "0";
  in.HsMinText = "1.0";
  in.HEText = "100";  // dip 9.7': ha -8.7'
  const ReduceResult r = Reduce(in);
  ASSERT_EQ(r.Stop, ReduceStop::None);
  EXPECT_EQ(At(Line(r, 7), 89, 8), "-0\u00B008.7'");
  EXPECT_EQ(At(Line(r, 14), 89, 3), "-0\u00B0");
  EXPECT_EQ(ColumnOf(Line(r, 14), "\u00B0"), 91);
}

// hs, ha and Ho stand on their degree sign in column 91 whatever their sign and size; a "-"
// goes just before the first digit.
TEST(SightForm, AltitudesStandOnTheirDegreeSign) {
  struct Case {
    const char *hsDeg, *hsMin, *ieDeg, *ieMin, *he;  // index error on the arc
    const char *hs, *ha, *ho;                        // from column 87 of lines 3, 7 and 14
  };
  const Case cases[] = {
      {"0", "1.0", "0", "0", "100", "   0\u00B001.0'", "  -0\u00B008.7'", "  -0\u00B028.0'"},
      {"0", "1.0", "1", "20.0", "1", "   0\u00B001.0'", "  -1\u00B019.7'", "  -1\u00B054.6'"},
      {"0", "30.0", "0", "50.0", "1", "   0\u00B030.0'", "  -0\u00B020.7'", "  -0\u00B042.6'"},
      {"0", "12.0", "0", "0", "1", "   0\u00B012.0'", "   0\u00B011.3'", "  -0\u00B004.0'"},
      {"9", "5.0", "0", "0", "16", "   9\u00B005.0'", "   9\u00B001.1'", "   9\u00B011.5'"},
      {"35", "12.3", "0", "0", "16", "  35\u00B012.3'", "  35\u00B008.4'", "  35\u00B023.3'"},
      {"89", "59.9", "0", "0", "1", "  89\u00B059.9'", "  89\u00B059.2'", "  90\u00B015.3'"},
  };
  for (const Case &c : cases) {
    SightInputs in = SunSight();
    in.HsDegText = c.hsDeg;
    in.HsMinText = c.hsMin;
    in.IEDegText = c.ieDeg;
    in.IEMinText = c.ieMin;
    in.IESide = almanac::IndexErrorSide::OnTheArc;
    in.HEText = c.he;
    const ReduceResult r = Reduce(in);
    ASSERT_EQ(r.Stop, ReduceStop::None) << c.hsDeg << " " << c.hsMin;
    EXPECT_EQ(At(Line(r, 3), 87, 11), c.hs) << c.hsDeg << " " << c.hsMin;
    EXPECT_EQ(At(Line(r, 7), 87, 11), c.ha) << c.hsDeg << " " << c.hsMin;
    EXPECT_EQ(At(Line(r, 14), 87, 11), c.ho) << c.hsDeg << " " << c.hsMin;
  }
}

TEST(SightForm, AltitudeCorrectionLines) {
  // Moon upper limb, SR Form: the upper-limb line of the form.
  SightInputs moon = Body(SunSight(), "Moon", code::kMoonLowerLimb);
  moon.Limb = Limb::Upper;
  ReduceResult r = Reduce(moon);
  EXPECT_EQ(At(Line(r, 11), 64, 11), "UL ( -30.0'");
  EXPECT_EQ(At(Line(r, 11), 78, 3), "(-)");
  EXPECT_EQ(At(Line(r, 11), 84, 5), "30.0'");
  EXPECT_EQ(At(Line(r, 8), 67, 7), "HP Moon");
  EXPECT_EQ(ColumnOf(Line(r, 8), "'"), 79);
  // Moon centre: artificial horizon or bubble.
  moon.Limb = Limb::Center;
  moon.Horizon = Horizon::Artificial;
  EXPECT_EQ(At(Line(Reduce(moon), 11), 64, 14), "AH ( superimp.");
  moon.Horizon = Horizon::Bubble;
  r = Reduce(moon);
  EXPECT_EQ(At(Line(r, 11), 64, 14), "Bubble sextant");
  EXPECT_EQ(At(Line(r, 11), 78, 12), "(-)   15.0'");
  EXPECT_EQ(At(Line(r, 3), 43, 11), "Moon Center");
  // Moon in parameters mode: refraction, parallax, semidiameter, augmentation.
  moon.Limb = Limb::Lower;
  moon.Horizon = Horizon::Natural;
  moon.Mode = almanac::HoMode::Parameters;
  r = Reduce(moon);
  EXPECT_EQ(At(Line(r, 9), 64, 10), "Refraction");
  EXPECT_EQ(ColumnOf(Line(r, 9), "."), 86);
  EXPECT_EQ(At(Line(r, 10), 64, 8), "Parallax");
  EXPECT_EQ(At(Line(r, 11), 64, 18), "Semi-diameter (+) ");
  EXPECT_EQ(At(Line(r, 12), 64, 12), "Augmentation");
  EXPECT_EQ(At(Line(r, 12), 78, 3), "(+)");
  // Sun upper limb in parameters mode in 1960: irradiation.
  SightInputs sun = SunSight();
  sun.YearText = "1960";
  sun.Limb = Limb::Upper;
  sun.Mode = almanac::HoMode::Parameters;
  r = Reduce(sun);
  EXPECT_EQ(At(Line(r, 12), 64, 25), "Irradiation   (-)    1.2'");
  sun.YearText = "1970";
  EXPECT_EQ(Reduce(sun).Form.Lines[11].find("Irradiation"), std::string::npos);
  // 1969: the Parameters total no longer takes the 1.2', so the form shows no such line.
  sun.YearText = "1969";
  EXPECT_EQ(Reduce(sun).Form.Lines[11].find("Irradiation"), std::string::npos);
  sun.YearText = "1968";
  EXPECT_NE(Reduce(sun).Form.Lines[11].find("Irradiation"), std::string::npos);
  // Sun centre in SR Form: line 11 ends after its caption.
  sun = SunSight();
  sun.Limb = Limb::Center;
  EXPECT_EQ(Line(Reduce(sun), 11), "GHA Sun");
  // Non-standard temperature and pressure: the additional refraction with its sign.
  sun = SunSight();
  sun.StdTP = false;
  sun.TemperatureText = "-10";
  r = Reduce(sun);
  EXPECT_EQ(At(Line(r, 12), 64, 9), "Add'l Ref");
  EXPECT_EQ(At(Line(r, 12), 78, 3), "(-)");  // cold air refracts more: the correction subtracts
}

TEST(SightForm, TotalCorrectionColumn) {
  // The total's decimal point stays in column 86, its apostrophe in 88.
  const ReduceResult sun = Reduce(SunSight());
  EXPECT_EQ(ColumnOf(At(Line(sun, 13), 80, 9), ".") + 79, 86);
  EXPECT_EQ(ColumnOf(At(Line(sun, 13), 80, 9), "'") + 79, 88);
  SightInputs moon = Body(SunSight(), "Moon", code::kMoonLowerLimb);
  const ReduceResult m = Reduce(moon);
  EXPECT_EQ(ColumnOf(At(Line(m, 13), 80, 9), ".") + 79, 86);
  SightInputs star = Body(SunSight(), "Vega", 49);
  star.HsDegText = "60";
  const ReduceResult st = Reduce(star);  // a total below one minute: 0.6
  EXPECT_EQ(At(Line(st, 13), 85, 4), "0.6'");
}

TEST(SightForm, DeclinationAsPrintedIsKept) {
  SightState state;
  const ReduceResult r = ReduceSight(SunSight(), state);
  EXPECT_EQ(At(Line(r, 19), 50, 9), "1\u00B042.4'S");
  EXPECT_DOUBLE_EQ(state.Hours.TotDE, -(1 + 42.4 / 60));
  EXPECT_NE(r.Box.Lines[3].find("1.70667"), std::string::npos);
}

TEST(ReductionPasses, StarPageValuesComeFromTheMiddleOfThePage) {
  // ZT 23-00-00 on 3 January with ZD +5 is 4 January at Greenwich, still on the page of 1 to 3
  // January: SHA and declination of 12h UT of 2 January.
  SightInputs late = Body(SunSight(), "Vega", 49);
  late.DayText = "3 ";
  late.Month = 1;
  late.MonthText = "Jan";
  late.TimeText = "230000";
  SightInputs noonOfPage = late;
  noonOfPage.DayText = "2 ";
  noonOfPage.TimeText = "070000";
  noonOfPage.StarsValues = almanac::AlmanacValues::Accurate;
  SightState a, b;
  ReduceSight(late, a);
  ReduceSight(noonOfPage, b);
  EXPECT_EQ(a.Inst.GDay, 4);
  EXPECT_EQ(a.Hours.SHAPg[0], b.Place.SHADeg);
  EXPECT_EQ(a.Hours.SHAPg[1], b.Place.SHAMin);
  EXPECT_EQ(a.Hours.DecPgStar, b.Hours.DecHr);
}

TEST(ReductionPasses, SunLimbsShareTheirAlmanacValues) {
  for (const auto option : {almanac::AlmanacValues::Accurate, almanac::AlmanacValues::Page}) {
    SightInputs lower = SunSight();
    lower.SunValues = option;
    SightInputs upper = lower;
    upper.Limb = Limb::Upper;
    const ReduceResult l = Reduce(lower), u = Reduce(upper);
    for (int line = 12; line <= 19; ++line)
      EXPECT_EQ(At(Line(l, line), 1, 58), At(Line(u, line), 1, 58))
          << static_cast<int>(option) << " line " << line;
  }
}

TEST(ReductionPasses, VenusPhaseCorrectionOnlyOutsideTheCentreOfLightYears) {
  // Venus a crescent before inferior conjunction; the page's hourly GHA and declination carry
  // the phase correction in 1985, not in 1980, and never with accurate values.
  struct Case {
    const char *year, *day;
    int month;
    const char *monthText;
    bool corrected;
  };
  const Case cases[] = {{"1980", "15", 5, "May", false}, {"1985", "10", 3, "Mar", true}};
  for (const Case &c : cases) {
    SightInputs na = Body(SunSight(), "Venus", code::kVenus);
    na.YearText = c.year;
    na.DayText = c.day;
    na.Month = c.month;
    na.MonthText = c.monthText;
    SightInputs accurate = na;
    accurate.PlanetsValues = almanac::AlmanacValues::Accurate;
    SightState sn, sa;
    ReduceSight(na, sn);
    ReduceSight(accurate, sa);
    SCOPED_TRACE(c.year);
    if (c.corrected) {
      EXPECT_NE(sn.Place.VPhGHA, 0.0);
      EXPECT_NEAR(sn.Hours.GHAHr, sa.Hours.GHAHr + sn.Place.VPhGHA / 60, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(sn.Hours.GHAHr, sa.Hours.GHAHr);
      EXPECT_DOUBLE_EQ(sn.Hours.DecHr, sa.Hours.DecHr);
    }
  }
}

TEST(ReductionPasses, MoonParallaxOfTheNearerHour) {
  auto hp = [](const char *zoneTime, const char *lat = "41") {
    SightInputs in = Body(SunSight(), "Moon", code::kMoonLowerLimb);
    in.TimeText = zoneTime;  // UT = ZT + 5 h
    in.LDegText = lat;
    in.LMinText = "";
    SightState s;
    ReduceSight(in, s);
    return s;
  };
  EXPECT_EQ(hp("092900").Place.HPMoon, hp("090000").Place.HPMoon);  // 14h29m: the HP of 14h
  EXPECT_EQ(hp("093000").Place.HPMoon, hp("100000").Place.HPMoon);  // 14h30m: the HP of 15h
  EXPECT_NE(hp("092900").Place.HPMoon, hp("093000").Place.HPMoon);
  // On the equator the Earth's oblateness changes nothing: PA = HP cos h.
  const SightState eq = hp("093000", "0");
  EXPECT_DOUBLE_EQ(eq.Alt.PA, eq.Place.HPMoon * std::cos((eq.Alt.ha + eq.Alt.TotCorrNoPA) / 60 *
                                                         numtext::kPi / 180));
  // Away from it the parallax is corrected.
  const SightState north = hp("093000", "41");
  EXPECT_NE(north.Alt.PA, north.Place.HPMoon * std::cos((north.Alt.ha + north.Alt.TotCorrNoPA) /
                                                        60 * numtext::kPi / 180));
}

TEST(ReductionPasses, NoParallaxForStarsAndJupiter) {
  for (const auto &[name, item] : {std::pair{"Vega", 49}, std::pair{"Jupiter", 60}}) {
    SightState s;
    ReduceSight(Body(SunSight(), name, item), s);
    EXPECT_EQ(s.Place.HP, 0.0) << name;
    EXPECT_EQ(s.Alt.PA, 0.0) << name;
  }
}

// A saved sight carries the zone midnight that began its day, in UT seconds, so that sights either
// side of midnight, of the year's end or of a change of zone are taken in the order they were made.
TEST(Reduction, SavedSightsAreDatedByTheirInstant) {
  struct Case {
    const char *day;
    int month;
    const char *monthText, *year, *time, *zd;
    const char *weMin = "";  // slow
    std::int64_t midnight;   // expected: days from 1 January 1 times 86400, plus the ZD
    int zth, ztm, zts;
  };
  const std::int64_t d15Mar2024 = 738959;  // days from 1 January of the year 1 (proleptic)
  const std::int64_t d31Dec2024 = d15Mar2024 + 291;
  const Case cases[] = {
      {"15", 3, "Mar", "2024", "235000", "+5", "", 86400 * d15Mar2024 + 5 * 3600, 23, 50, 0},
      {"16", 3, "Mar", "2024", "001000", "+5", "", 86400 * (d15Mar2024 + 1) + 5 * 3600, 0, 10, 0},
      // A slow watch carries the zone time past midnight: the next day's.
      {"15", 3, "Mar", "2024", "235930", "+5", "1", 86400 * (d15Mar2024 + 1) + 5 * 3600, 0, 0, 30},
      // East of Greenwich the zone's midnight is the UT of the evening before.
      {"15", 3, "Mar", "2024", "200000", "-10", "", 86400 * d15Mar2024 - 10 * 3600, 20, 0, 0},
      {"31", 12, "Dec", "2024", "235000", "+5", "", 86400 * d31Dec2024 + 5 * 3600, 23, 50, 0},
      {"1 ", 1, "Jan", "2025", "001000", "+5", "", 86400 * (d31Dec2024 + 1) + 5 * 3600, 0, 10, 0},
  };
  std::vector<FixDataRecord> records;
  for (const Case &c : cases) {
    SightInputs in = SunSight();
    in.DayText = c.day;
    in.Month = c.month;
    in.MonthText = c.monthText;
    in.YearText = c.year;
    in.TimeText = c.time;
    in.ZD = ZDMode::Manual;
    in.ZDhText = c.zd;
    in.WEMinText = c.weMin;
    in.WE = almanac::WatchError::Slow;
    SCOPED_TRACE(testing::Message() << c.day << " " << c.monthText << " " << c.time);
    const ReduceResult r = Reduce(in);
    ASSERT_EQ(r.Stop, ReduceStop::None);
    EXPECT_EQ(r.Snapshot.ZoneMidnight, c.midnight);
    EXPECT_EQ(r.Snapshot.ZTh * 10000 + r.Snapshot.ZTm * 100 + r.Snapshot.ZTs,
              c.zth * 10000 + c.ztm * 100 + c.zts);
    SavedSights one;
    one.Save(r.Snapshot);
    records.push_back(*one.FixData()[0]);
  }
  // The fix's time is the latest instant's, not the latest clock's.
  struct Pair {
    int a, b, latest;  // cases crossed, and which of the two is the later
  };
  const Pair pairs[] = {{0, 1, 1}, {1, 0, 0}, {0, 2, 1}, {4, 5, 1}, {5, 4, 0}, {0, 3, 0}};
  for (const Pair &p : pairs) {
    const std::vector<FixSight> sights = ToFixSights({records[p.a], records[p.b]});
    SCOPED_TRACE(testing::Message() << p.a << " and " << p.b);
    EXPECT_GT(sights[p.latest].Time, sights[1 - p.latest].Time);
    EXPECT_GE(sights[0].Time, 0);
    EXPECT_GE(sights[1].Time, 0);
  }
  // Sights of one day keep their zone times as the fix's times.
  EXPECT_EQ(ToFixSights({records[0]}).front().Time, 23 + 50 / 60.0);
}
