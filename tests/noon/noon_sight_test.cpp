// Latitude by meridian altitude, longitude from the observed time of noon, the noon sight's
// worksheet and the meridian diagram's geometry and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "almanac/dip.h"
#include "noon/core/lan_time.h"
#include "noon/core/meridian_diagram.h"
#include "noon/core/noon_sight.h"
#include "numtext/angles.h"
#include "numtext/numtext.h"
#include "support/seeded.h"
#include "support/text_columns.h"

using namespace noon;

namespace {

using wtest::At;
using wtest::ColumnOf;

// A noon sight on Block Island in March, the Sun to the south.
NoonInputs BlockIsland() {
  NoonInputs in;
  in.DayText = "15";
  in.Month = 3;
  in.YearText = "2024";
  in.LoDegText = "71";
  in.LoMinText = "15.3";
  in.ZDhText = "+5";
  in.TimeText = "115344";
  in.At = AtLAN::SunSouth;
  in.HsDegText = "46";
  in.HsMinText = "30.0";
  in.IEMinText = "2.0";
  in.HEText = "10";
  return in;
}

}  // namespace

// ---- The latitude rule ------------------------------------------------------------------------

struct LatCase {
  double dec, zDeg, zMin;
  AtLAN at;
  double drl;
  int rule;
  double lat;
  const char *name, *op;
};
const LatCase kLatitudes[] = {
    {20, 30, 0, AtLAN::SunNorth, 0, 2, -10, "S", "-"},
    {10, 30, 0, AtLAN::SunNorth, 0, 2, -20, "S", "-"},
    {30, 10, 0, AtLAN::SunNorth, 0, 1, 20, "N", "-"},
    {-10, 30, 0, AtLAN::SunNorth, 0, 3, -40, "S", "+"},
    {20, 30, 0, AtLAN::SunSouth, 0, 4, 50, "N", "+"},
    {-10, 30, 0, AtLAN::SunSouth, 0, 5, 20, "N", "-"},
    {-10, 10, 0, AtLAN::SunSouth, 0, 5, 0, " ", "-"},  // on the equator: no name
    {-30, 10, 0, AtLAN::SunSouth, 0, 6, -20, "S", "-"},
    {10, 10, 0, AtLAN::SunNorth, 0, 2, 0, " ", "-"},
    // A DR latitude at the declination: the Sun bears south.
    {15, 30, 0, AtLAN::DRL, 15, 4, 45, "N", "+"},
    {15, 30, 0, AtLAN::DRL, 14.9, 2, -15, "S", "-"},
    {-5, 40, 30, AtLAN::DRL, -4, 5, 35.5, "N", "-"},
};

TEST(LatCalc, SixCasesOfTheRule) {
  for (const LatCase &c : kLatitudes) {
    const LatitudeResult r = LatCalc(c.dec, c.zDeg, c.zMin, c.at, c.drl);
    SCOPED_TRACE("dec " + std::to_string(c.dec) + " z " + std::to_string(c.zDeg));
    EXPECT_EQ(r.Case, c.rule);
    EXPECT_NEAR(r.NoonLat, c.lat, 1e-12);
    EXPECT_EQ(r.Name, c.name);
    EXPECT_EQ(r.Op, c.op);
    EXPECT_EQ(r.SunBearsSouth, c.rule >= 4);
    EXPECT_EQ(r.SunBearsNorth, c.rule <= 3);
  }
}

TEST(LatCalc, PartsAndMilesFromTheDRLatitude) {
  // 12°03.4' N less a zenith distance of 4°03.35'... the minutes of the latitude carry.
  LatitudeResult r = LatCalc(20.0 + 59.96 / 60, 0, 0, AtLAN::SunNorth, 0);
  EXPECT_EQ(r.NoonLatDeg, 21);
  EXPECT_EQ(r.NoonLatMin, 0.0);
  // The miles between the latitude found and the DR latitude, across the equator too.
  r = LatCalc(-2, 5, 0, AtLAN::DRL, -0.5);  // the Sun south of the DR: 3 N
  EXPECT_NEAR(r.NoonLat, 3, 1e-12);
  EXPECT_NEAR(r.LDiff, 210, 1e-9);
  r = LatCalc(-2, 1.5, 0, AtLAN::SunSouth, 1);  // lat 0.5 S, DR 1 N
  EXPECT_NEAR(r.LDiff, 90, 1e-9);
}

TEST(Latitude, DRLatitudeAsTyped) {
  NoonInputs in;
  in.DRLDegText = "42";
  in.DRLMinText = "10,5";
  EXPECT_DOUBLE_EQ(Latitude(in), 42.175);
  in.DRLName = numtext::Hemisphere::S;
  EXPECT_DOUBLE_EQ(Latitude(in), -42.175);
}

// ---- Longitude from the observed time ----------------------------------------------------------

struct GHACase {
  double gha;
  double deg, min;
  const char *name;
};
const GHACase kGHAs[] = {
    {180, 180, 0, ""},
    {180 + 0.1 / 60, 179, 59.9, "E"},
    {180 - 0.1 / 60, 179, 59.9, "W"},
    {0, 0, 0, ""},
    {359.99999, 0, 0, ""},
    {71.255, 71, 15.3, "W"},
    {-10.5, 10, 30, "E"},
    {400, 40, 0, "W"},
    {179.99999, 180, 0, ""},
};

TEST(NoonLongitude, GHAToLongitude) {
  for (const GHACase &c : kGHAs) {
    const ObservedLongitude o = LongitudeFromGHA(c.gha);
    SCOPED_TRACE(c.gha);
    EXPECT_EQ(o.Deg, c.deg);
    EXPECT_DOUBLE_EQ(o.Min, c.min);
    EXPECT_EQ(o.Name, c.name);
  }
}

TEST(NoonLongitude, LineAtColumn38) {
  NoonState s;
  s.Noon.ObservedLoDeg = 5;
  s.Noon.ObservedLoMin = 7.25;
  s.Noon.ObservedLoName = "E";
  const TextBlock b = DisplayObservedLANLongitude(s);
  EXPECT_EQ(b.TopTwips, 8300);
  ASSERT_EQ(b.Lines.size(), 1u);
  EXPECT_EQ(b.Lines[0], std::string(37, ' ') + "Lo by obs. ZT of LAN 5°07.3'E");
}

// ---- The noon sight ---------------------------------------------------------------------------

TEST(NoonSight, WorksheetNewForm) {
  NoonState s;
  const NoonSightResult r = NoonSight(BlockIsland(), s);
  ASSERT_EQ(r.Refusal, NoonSightResult::Stop::None);
  EXPECT_EQ(r.Worksheet.TopTwips, 4500);
  const std::vector<std::string> expected = {
      "               ALTITUDE                LATITUDE BY MERIDIAN TRANSIT",
      "Ht of eye     10.0      ft                    90°= 89°60.0'",
      "hs                          46°30.0'           -Ho 46°40.2'",
      "   IC            (-) 0°02.0'         Co-Alt=90°-Ho 43°19.8'N",
      "   Dip           (-)    3.1'                   Dec  1°45.0'S",
      "      Corr       (-) 0°05.1'          L=Dec+Co-Alt 41°34.8'N",
      "ha                          46°24.9'",
      "   Main          (+)   15.3'",
      "   Add'l Ref",
      "",
      "",
      "      Corr       (+)   15.3'",
      "Ho                          46°40.2'",
      "",
      "           ALMANAC - Dec",
      "        Dec 16 hr      1°45.9'S",
      "        d (-) 1.0'",
      "           d corr (-)     0.9'",
      "        Dec            1°45.0'S",
  };
  EXPECT_EQ(r.Worksheet.Lines, expected);
  // The latitude: z 43°19.8' less the declination south, the Sun to the south.
  EXPECT_LT(s.Hours.TotDE, 0);
  EXPECT_NEAR(s.Noon.NoonLat, 43 + 19.8 / 60 + s.Hours.TotDE, 1e-12);
  EXPECT_EQ(r.LongitudeLine.Lines[0], std::string(37, ' ') + "Lo by obs. ZT of LAN 71°15.4'W");
  // The TIME OF LAN box printed again with it.
  EXPECT_EQ(r.LANBox.Lines.back(), "     ZT of LAN   11-53-44");
}

TEST(NoonSight, WorksheetOldFormWithDRLatitudeAndParameters) {
  NoonInputs in = BlockIsland();
  in.Form = NoonForm::Old;
  in.Mode = almanac::HoMode::Parameters;
  in.At = AtLAN::DRL;
  in.DRLDegText = "42";
  in.DRLMinText = "10,5";
  NoonState s;
  const NoonSightResult r = NoonSight(in, s);
  const std::vector<std::string> expected = {
      "               ALTITUDE                    Latitude Computation",
      "Ht of eye     10.0      ft                      Z  89°60.0'",
      "hs                          46°30.0'       Ho (-)  46°40.1'",
      "   IC            (-) 0°02.0'                    z  43°19.9'",
      "   Dip           (-)    3.1'              Dec (-)   1°45.0'S",
      "      Corr       (-) 0°05.1'                  Lat  41°34.9'N",
      "ha                          46°24.9'       DR Lat  42°10.5'N ",
      "   Refraction    (-)   00.947'             l diff     35.6'",
      "   Parallax      (+)   00.102'",
      "   Semi-diameter (+)   16.086'",
      "",
      "      Corr       (+)   15.2'",
      "Ho                          46°40.1'",
      "",
      "           ALMANAC - Dec",
      "        Dec 16 hr      1°45.9'S",
      "        d (-) 1.0'",
      "           d corr (-)     0.9'",
      "        Dec            1°45.0'S",
  };
  EXPECT_EQ(r.Worksheet.Lines, expected);
}

TEST(NoonSight, RefusalsAndTheIndexErrorReading) {
  NoonInputs in = BlockIsland();
  in.At = AtLAN::None;
  NoonState s;
  NoonSightResult r = NoonSight(in, s);
  EXPECT_EQ(r.Refusal, NoonSightResult::Stop::NoAtLAN);
  EXPECT_EQ(r.RefusalMessage, "You must select a sun azimuth or DR L at LAN.");
  EXPECT_TRUE(r.Worksheet.Lines.empty());

  in = BlockIsland();
  in.Horizon = almanac::Horizon::DipShort;
  in.DsDistText = "0";
  r = NoonSight(in, s);
  EXPECT_EQ(r.Refusal, NoonSightResult::Stop::DsDistanceZero);
  EXPECT_EQ(r.RefusalMessage, "You must enter a non-zero value for Ds distance");

  in = BlockIsland();
  in.IESide = almanac::IndexErrorSide::OffTheArcReading;
  in.IEDegText = "";
  EXPECT_TRUE(NoonSight(in, s).IEReadingZero);
  in.IEDegText = "1";
  EXPECT_FALSE(NoonSight(in, s).IEReadingZero);

  // A date that does not exist is refused before anything else.
  in = BlockIsland();
  in.DayText = "31";
  in.Month = 2;
  in.IESide = almanac::IndexErrorSide::OffTheArcReading;
  r = NoonSight(in, s);
  EXPECT_EQ(r.Refusal, NoonSightResult::Stop::InvalidDate);
  EXPECT_EQ(r.RefusalMessage, "Invalid date");
  EXPECT_FALSE(r.IEReadingZero);
  EXPECT_TRUE(r.Worksheet.Lines.empty());
  EXPECT_FALSE(s.Inst.DateInvalidFlag);
}

// With a DR latitude between the Sun's tabulated declination (with its d correction) and its
// apparent declination, the old form draws the Sun on the side the latitude rule took.
TEST(NoonSight, OldDiagramDrawsTheSunOnTheRulesSide) {
  NoonInputs in = BlockIsland();
  in.DayText = "2";
  in.LoDegText = "75";
  in.LoMinText = "";
  in.TimeText = "120800";
  in.At = AtLAN::DRL;
  in.DRLDegText = "6";
  in.DRLMinText = "49.7";
  in.DRLName = numtext::Hemisphere::S;
  in.Form = NoonForm::Old;
  NoonState s;
  const NoonSightResult r = NoonSight(in, s);
  ASSERT_EQ(r.Refusal, NoonSightResult::Stop::None);
  // The DR latitude lies between the two declinations.
  ASSERT_LE(s.Hours.TotDE, s.Noon.DRL);
  ASSERT_GT(s.Place.Dec, s.Noon.DRL);
  EXPECT_TRUE(s.Noon.SunBearsSouth);
  EXPECT_NEAR(r.Diagram.Old.Sun.AngleDeg, s.Alt.Ho / 60, 1e-12);
}

// A waterline beyond the natural horizon: the natural horizon is used and reported.
TEST(NoonSight, DipShortBeyondTheHorizon) {
  NoonInputs in = BlockIsland();
  in.Horizon = almanac::Horizon::DipShort;
  in.DsDistText = "9";
  in.DsUnit = almanac::DistanceUnit::NauticalMiles;
  NoonState s;
  const NoonSightResult r = NoonSight(in, s);
  EXPECT_TRUE(r.DsBeyondHorizon);
  EXPECT_EQ(r.Worksheet.Lines[4].substr(0, 28), "   Dip           (-)    3.1'");
}

TEST(NoonSight, HorizonsLimbsAndFormsOfTheAltitudeBox) {
  NoonState s;
  // Artificial horizon: no height of eye and no dip; the note on line 14.
  NoonInputs in = BlockIsland();
  in.Horizon = almanac::Horizon::Artificial;
  in.Limb = almanac::Limb::Lower;
  in.HsDegText = "93";
  std::vector<std::string> lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[1], 1, 36), "Ht of eye" + std::string(27, ' '));
  EXPECT_EQ(At(lines[4], 1, 36), "   Dip" + std::string(30, ' '));
  EXPECT_EQ(lines[13], " ha adjusted for artificial horizon");

  // Center limb in the Parameters form: no semi-diameter line, the lines below move up.
  in = BlockIsland();
  in.Limb = almanac::Limb::Center;
  in.Horizon = almanac::Horizon::Bubble;
  in.Mode = almanac::HoMode::Parameters;
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(lines.size(), 18u);
  EXPECT_EQ(At(lines[8], 1, 11), "   Parallax");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(At(lines[10], 1, 10), "      Corr");

  // Upper limb in the Parameters form in the irradiation years.
  in = BlockIsland();
  in.Limb = almanac::Limb::Upper;
  in.Mode = almanac::HoMode::Parameters;
  in.YearText = "1960";
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[9], 18, 3), "(-)");
  EXPECT_EQ(lines[10], "   Irradiation   (-)    1.2'");

  // A back sight: hs over 90 degrees with the Sun behind.
  in = BlockIsland();
  in.HsDegText = "120";
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(lines[13], "    ha adjusted for back sight");

  // An index error of 0: a blank between the brackets.
  in = BlockIsland();
  in.IEMinText = "";
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[3], 18, 11), "( ) 0°00.0'");

  // Non-standard temperature and pressure: cold air refracts more, warm air less.
  in = BlockIsland();
  in.StdTP = false;
  in.TemperatureText = "-20";
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[8], 18, 3), "(-)");
  EXPECT_EQ(At(lines[8], 25, 4), "0.2'");
  in.TemperatureText = "120";
  lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[8], 18, 3), "(+)");
  EXPECT_EQ(At(lines[8], 25, 4), "0.1'");
}

// A dip of a degree or more (a near waterline) in degrees and minutes.
TEST(NoonSight, DipOfWholeDegrees) {
  NoonInputs in = BlockIsland();
  in.Horizon = almanac::Horizon::DipShort;
  in.HEText = "10.8";
  in.DsDistText = "0.1";
  in.DsUnit = almanac::DistanceUnit::NauticalMiles;
  NoonState s;
  const std::vector<std::string> lines = NoonSight(in, s).Worksheet.Lines;
  EXPECT_EQ(At(lines[4], 18, 11), "(-) 1°01.1'");
}

// The miles between the latitude found and the DR latitude end in column 58.
TEST(NoonSight, MilesEndInColumn58) {
  for (NoonForm form : {NoonForm::New, NoonForm::Old}) {
    for (double miles : {12.0, 12.3, 123.4, 5.0}) {
      NoonInputs in = BlockIsland();
      in.At = AtLAN::DRL;
      in.Form = form;
      NoonState s;
      s.Noon.LDiff = miles;
      const std::string line = DisplayNoonSight(in, s).Lines[7];
      const std::string text = numtext::Format(miles, "##0.0");
      EXPECT_EQ(ColumnOf(line, text + "'") + Columns(text) - 1, 58) << line;
    }
  }
}

// The declination at the hour: its name from 0.05' on.
TEST(NoonSight, NameOfASmallDeclination) {
  NoonInputs in = BlockIsland();
  NoonState s;
  s.Hours.DecHr = 0.03 / 60;
  EXPECT_EQ(DisplayNoonSight(in, s).Lines[15], "        Dec 00 hr      0°00.0' ");
  s.Hours.DecHr = -0.051 / 60;
  EXPECT_EQ(At(DisplayNoonSight(in, s).Lines[15], 31, 1), "S");
}

// The declination changes sign within the hour (the equinox of 20 March 2024, 03:06 UT): the d
// correction is taken off, and the declination comes out of the other name.
TEST(NoonSight, DeclinationCrossingTheEquator) {
  NoonInputs in = BlockIsland();
  in.DayText = "20";
  in.TimeText = "123000";  // 03:30 UT
  in.LoDegText = "135";
  in.LoMinText = "";
  in.LoName = numtext::Hemisphere::E;
  in.ZDhText = "-9";
  NoonState s;
  const NoonSightResult r = NoonSight(in, s);
  EXPECT_LT(s.Hours.DecHr, 0);
  EXPECT_GT(s.Hours.DecNext, 0);
  EXPECT_EQ(s.Hours.dSign, -1);
  EXPECT_GT(s.Hours.TotDE, 0);
  EXPECT_EQ(At(r.Worksheet.Lines[15], 31, 1), "S");
  EXPECT_EQ(At(r.Worksheet.Lines[18], 31, 1), "N");
}

// A zone of 5 h 30 min: the hour of the declination and the minutes of the d correction follow
// UT = ZT + 5.5 h.
TEST(NoonSight, ManualZoneWithMinutes) {
  NoonInputs in = BlockIsland();
  in.ZD = ZDMode::Manual;
  in.ZDmText = "30";
  in.TimeText = "112344";  // 16:53:44 UT
  NoonState s;
  const NoonSightResult r = NoonSight(in, s);
  EXPECT_EQ(s.Noon.ObservedUTHour, 16);
  EXPECT_EQ(s.Inst.UTm, 53);
  EXPECT_EQ(r.LongitudeLine.Lines[0], std::string(37, ' ') + "Lo by obs. ZT of LAN 71°15.4'W");
}

// ---- The meridian diagram ---------------------------------------------------------------------

TEST(MeridianDiagram, BothFormsOfTheFigure) {
  // 35 N, declination 20 N, the Sun to the south at 75 degrees.
  MeridianDiagram d = DisplayMeridianDiagram(NoonForm::Old, 35, 20, 4500, AtLAN::SunSouth, 0);
  EXPECT_DOUBLE_EQ(d.Old.Equator.AngleDeg, 55);
  EXPECT_EQ(d.Old.Equator.Label, "Q");
  EXPECT_DOUBLE_EQ(d.Old.Pole.AngleDeg, 145);
  EXPECT_EQ(d.Old.Pole.Label, "Pn");
  EXPECT_DOUBLE_EQ(d.Old.Sun.AngleDeg, 75);
  EXPECT_DOUBLE_EQ(d.New.SunY, 6900);
  EXPECT_DOUBLE_EQ(d.New.ObserverY, 6630);
  EXPECT_TRUE(d.New.Observer);

  // 30 S: the south pole, on the south side.
  d = DisplayMeridianDiagram(NoonForm::Old, -30, -10, 4000, AtLAN::SunNorth, 0);
  EXPECT_EQ(d.Old.Pole.Label, "Ps");
  EXPECT_DOUBLE_EQ(d.Old.Pole.AngleDeg, 30);
  EXPECT_DOUBLE_EQ(d.Old.Pole.LabelRadius, 1500);
  EXPECT_NEAR(d.Old.Sun.AngleDeg, 180 - 4000.0 / 60, 1e-12);
  EXPECT_DOUBLE_EQ(d.New.ObserverY, 7800);

  // On the equator the pole lies along the horizon to the north point.
  d = DisplayMeridianDiagram(NoonForm::Old, 0, 10, 4800, AtLAN::SunNorth, 0);
  EXPECT_DOUBLE_EQ(d.Old.Pole.AngleDeg, 180);
  EXPECT_EQ(d.Old.Pole.Label, "Pn");

  // The observer is marked up to 50 degrees, 50 included.
  EXPECT_TRUE(DisplayMeridianDiagram(NoonForm::New, 50, 10, 3000, AtLAN::SunSouth, 0).New.Observer);
  EXPECT_DOUBLE_EQ(
      DisplayMeridianDiagram(NoonForm::New, -50, 10, 3000, AtLAN::SunSouth, 0).New.ObserverY, 8160);
  EXPECT_FALSE(
      DisplayMeridianDiagram(NoonForm::New, 50.1, 10, 3000, AtLAN::SunSouth, 0).New.Observer);

  // A DR latitude at the Sun's declination draws the Sun on the south side.
  d = DisplayMeridianDiagram(NoonForm::Old, 40, 12, 3720, AtLAN::DRL, 12);
  EXPECT_DOUBLE_EQ(d.Old.Sun.AngleDeg, 62);
  d = DisplayMeridianDiagram(NoonForm::Old, 40, 12, 3720, AtLAN::DRL, 11.9);
  EXPECT_DOUBLE_EQ(d.Old.Sun.AngleDeg, 118);
}

// ---- The diagram's labels ---------------------------------------------------------------------

namespace {

// The window's own labels of a form as a model of Courier New shows them: each text 100 twips a
// character and 195 high, centred in the height of its label.
std::vector<LabelBox> WindowLabels(NoonForm form) {
  struct Label {
    double left, top, height;
    int chars;
  };
  const std::vector<Label> labels =
      form == NoonForm::New
          ? std::vector<Label>{{5760, 6240, 255, 4}, {5880, 7155, 255, 7}, {5760, 8040, 240, 4}}
          : std::vector<Label>{{4080, 7920, 255, 1}, {6900, 7920, 255, 1}, {5505, 6240, 240, 1}};
  std::vector<LabelBox> boxes;
  for (const Label &l : labels) {
    const double top = l.top + (l.height - kDiagramLineHeight) / 2;
    boxes.push_back({l.left, top, l.left + 100.0 * l.chars, top + kDiagramLineHeight});
  }
  return boxes;
}

bool Meet(const LabelBox &a, const LabelBox &b) {
  return a.Left < b.Right + kLabelGap - 1e-6 && b.Left < a.Right + kLabelGap - 1e-6 &&
         a.Top < b.Bottom + kLabelGap - 1e-6 && b.Top < a.Bottom + kLabelGap - 1e-6;
}

// The figure of a noon sight at latitude `lat` with the Sun at declination `dec` on the meridian.
MeridianDiagram Figure(NoonForm form, double lat, double dec) {
  const bool south = lat >= dec;
  const double ho = (90 - std::fabs(lat - dec)) * 60;
  return DisplayMeridianDiagram(form, lat, dec, ho, south ? AtLAN::SunSouth : AtLAN::SunNorth, 0);
}

}  // namespace

// Where no two labels meet, each stands where the form puts it; where "Sun" would print over
// "EQUATOR" (the equinox, here 20 March 2026 at 29.7 N) it moves up just clear.
TEST(MeridianDiagram, LabelsStandWhereTheFormPutsThemUnlessTwoWouldMeet) {
  DiagramLabelLayout l;
  l.Fixed = WindowLabels(NoonForm::New);
  std::vector<DiagramLabel> labels = PlaceDiagramLabels(Figure(NoonForm::New, 35, 20), l);
  ASSERT_EQ(labels.size(), 3u);
  const struct {
    const char *text;
    double x, y;
  } placed[] = {{"Sun", 5650, 6800}, {"Observer", 5650, 6530}, {"Co-Alt", 4200, 6660}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(labels[k].Text, placed[k].text);
    EXPECT_DOUBLE_EQ(labels[k].X, placed[k].x);
    EXPECT_DOUBLE_EQ(labels[k].Y, placed[k].y);
    EXPECT_FALSE(labels[k].Moved);
  }
  // Beyond 50 degrees the Sun alone.
  EXPECT_EQ(PlaceDiagramLabels(Figure(NoonForm::New, 50.1, 20), l).size(), 1u);

  // The equinox: the Sun's line would meet EQUATOR's (7185 to 7380); it goes up, 15 twips clear.
  labels = PlaceDiagramLabels(Figure(NoonForm::New, 29.7, -0.04), l);
  EXPECT_TRUE(labels[0].Moved);
  EXPECT_DOUBLE_EQ(labels[0].Y, 7185 - kLabelGap - kDiagramLineHeight);
  EXPECT_DOUBLE_EQ(labels[0].X, 5650);
  EXPECT_FALSE(labels[1].Moved);
  // "Co-Alt" stays level with the middle between the marks' places.
  EXPECT_DOUBLE_EQ(labels[2].Y,
                   (7160 + 18 * 0.04 + 7160 - 18 * 29.7 + 2 * kDiagramLineHeight) / 2 - 200);
  // Just south of the equator it goes down, below EQUATOR.
  labels = PlaceDiagramLabels(Figure(NoonForm::New, 29.7, -8), l);
  EXPECT_DOUBLE_EQ(labels[0].Y, 7380 + kLabelGap);

  // The old form at the equinox: "O" would meet "Q" on the same radius; with no room above "Q"
  // under the area's rule, it goes down, just below.
  DiagramLabelLayout old;
  old.Fixed = WindowLabels(NoonForm::Old);
  const MeridianDiagram d = Figure(NoonForm::Old, 30, 0);
  labels = PlaceDiagramLabels(d, old);
  ASSERT_EQ(labels.size(), 3u);
  const double a = 60 * numtext::kPi / 180;
  EXPECT_EQ(labels[0].Text, "Q");
  EXPECT_DOUBLE_EQ(labels[0].X, 1600 * std::cos(a));
  EXPECT_DOUBLE_EQ(labels[0].Y, 1600 * std::sin(a) + 200);
  EXPECT_FALSE(labels[0].Moved);
  EXPECT_EQ(labels[1].Text, "Pn");
  EXPECT_FALSE(labels[1].Moved);
  EXPECT_EQ(labels[2].Text, "O");
  EXPECT_TRUE(labels[2].Moved);
  EXPECT_DOUBLE_EQ(labels[2].X, 1550 * std::cos(a));
  EXPECT_NEAR(labels[2].Y, labels[0].Y - kDiagramLineHeight - kLabelGap, 1e-9);
  // At 50 N there is room above: "O" goes up, away from the half circle.
  labels = PlaceDiagramLabels(Figure(NoonForm::Old, 50, 0), old);
  EXPECT_TRUE(labels[2].Moved);
  EXPECT_NEAR(labels[2].Y, labels[0].Y + kDiagramLineHeight + kLabelGap, 1e-9);
}

// Over a seeded spread of latitudes and declinations in both forms, with the edges (the equator,
// 50 degrees, the Sun in the zenith): no label meets another or one of the window's own, a moved
// label moves only up or down into the diagram's area, and a label that met nothing where the
// form puts it stays there.
TEST(MeridianDiagram, NoLabelMeetsAnother) {
  wtest::Seeded uniform(5105);
  std::vector<std::pair<double, double>> cases = {
      {0, 0}, {50, 0}, {-50, 0}, {50, 23.44}, {-50, -23.44}, {10, 10}, {-0.5, 0.3}, {0, -23.44}};
  for (int k = 0; k < 400; ++k) cases.push_back({uniform(-60, 60), uniform(-23.44, 23.44)});
  int moved = 0;
  for (NoonForm form : {NoonForm::New, NoonForm::Old}) {
    DiagramLabelLayout l;
    l.Fixed = WindowLabels(form);
    for (const auto &[lat, dec] : cases) {
      SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(dec));
      const MeridianDiagram d = Figure(form, lat, dec);
      const std::vector<DiagramLabel> labels = PlaceDiagramLabels(d, l);
      // The form's own places, as an unmoved run would print them.
      std::vector<DiagramLabel> own = labels;
      if (form == NoonForm::New) {
        own[0].Y = d.New.SunLabelY;
        if (own.size() > 1) own[1].Y = d.New.ObserverLabelY;
      } else {
        const DiagramRadius *radii[3] = {&d.Old.Equator, &d.Old.Pole, &d.Old.Sun};
        for (int i = 0; i < 3; ++i)
          own[static_cast<std::size_t>(i)].Y =
              radii[i]->LabelRadius * std::sin(radii[i]->AngleDeg * numtext::kPi / 180) +
              radii[i]->LabelRaise;
      }
      std::vector<LabelBox> taken = l.Fixed;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelBox box = LabelBoxOf(labels[i], form, l);
        for (const LabelBox &other : taken) EXPECT_FALSE(Meet(box, other)) << labels[i].Text;
        EXPECT_DOUBLE_EQ(labels[i].X, own[i].X);
        const LabelBox ownBox = LabelBoxOf(own[i], form, l);
        bool met = false;
        for (const LabelBox &other : taken) met = met || Meet(ownBox, other);
        EXPECT_EQ(labels[i].Moved, met) << labels[i].Text;
        if (labels[i].Moved) {
          ++moved;
          EXPECT_GE(box.Top, kDiagramArea.Top + kLabelGap - 1e-6) << labels[i].Text;
          EXPECT_LE(box.Bottom, kDiagramArea.Bottom - kLabelGap + 1e-6) << labels[i].Text;
        } else {
          EXPECT_DOUBLE_EQ(labels[i].Y, own[i].Y) << labels[i].Text;
        }
        taken.push_back(box);
      }
    }
  }
  EXPECT_GT(moved, 50);
}
