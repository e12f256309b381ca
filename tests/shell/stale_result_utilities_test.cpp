// Results of the sight planner and the navigation utilities after a change of an input they
// read: the planner's twilight table, lists, star finder data and chart, the sight averaging
// window's analysis and averages, the arc-time, distances and navigation math results go at the
// first change, with the rotate buttons that turn the chart's bodies, until the command runs
// again. Changes of what a result does not read take nothing off.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "planner/sight_planner_window.h"
#include "platform/page/surface.h"
#include "platform/system/clock.h"
#include "support/program_test.h"
#include "support/stale_result.h"
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"

using namespace wtest;
using planner::Form2;
using utilities::Form10;
using utilities::Form14;
using utilities::Form15;
using utilities::Form9;

namespace {

// The texts printed on the window's surface.
QStringList Printed(const QWidget &w) {
  QStringList out;
  for (const platform::SurfaceText &t : surfaceOf(w).texts()) out << t.text;
  return out;
}

// The printed lines hold each of `figures`.
std::function<void(QWidget &)> UtilityShows(QStringList figures) {
  return [figures](QWidget &w) {
    const QString page = surfaceLines(w).join('\n');
    for (const QString &f : figures)
      EXPECT_TRUE(page.contains(f)) << f.toStdString() << " not in\n" << page.toStdString();
  };
}

// A change whose undoing must type the worked example again (an option that empties boxes).
InputChange Again(const QString &what, QStringList controls, std::function<void(QWidget &)> make,
                  std::function<void(QWidget &)> enter) {
  return Other(what, std::move(controls), std::move(make), std::move(enter));
}

// ---- Arc-time and LMT-ZT conversion ----------------------------------------------------------

// Arc 45°30.0' and LMT 12h00m00s at 80°00.0' W.
void EnterArcAndLMT(QWidget &w) {
  click(w, "optArcToTime");
  click(w, "optLMTtoZT");
  for (const auto &[box, text] :
       {std::pair{"txtDeg", "45"}, std::pair{"txtMin", "30"}, std::pair{"txtTime2", "120000"},
        std::pair{"txtLoDeg", "80"}, std::pair{"txtLoMin", "0"}})
    EXPECT_TRUE(typeInto(w, box, text)) << box;
  choose(w, "cboLo", "W ");
}

StaleCase ArcTime() {
  return {"arc-time",
          []() -> QWidget & {
            Form10 &w = showWindow<Form10>();
            EnterArcAndLMT(w);
            return w;
          },
          [](QWidget &w) { click(w, "cmdConvert"); },
          UtilityShows({"03h02m00s", "12h20m00s", QString::fromUtf8(" 75 \u00B0W")}),
          NothingPrinted(),
          "resultConversion",
          {Type("txtDeg", "46", "45"), Type("txtMin", "31", "30"),
           Again(
               "time to arc, a time typed", {"optTimeToArc", "txtTime", "optArcToTime"},
               [](QWidget &w) {
                 click(w, "optTimeToArc");
                 EXPECT_TRUE(typeInto(w, "txtTime", "030200"));
               },
               EnterArcAndLMT),
           Click("optZTtoLMT", "optLMTtoZT"), Type("txtTime2", "120100", "120000"),
           Type("txtLoDeg", "81", "80"), Type("txtLoMin", "1", "0"), Choose("cboLo", "E ", "W ")},
          {}};
}

// ---- Distances -------------------------------------------------------------------------------

// Heights of eye 9 ft and of object 100 ft: the geographical range.
void EnterGeographicRange(QWidget &w) {
  click(w, "optGeogRange");
  EXPECT_TRUE(typeInto(w, "txtHE", "9"));
  EXPECT_TRUE(typeInto(w, "txtHO", "100"));
  choose(w, "cboHE", "ft");
  choose(w, "cboHO", "ft");
}

StaleCase GeographicRange() {
  StaleCase c{"distances, geographical range",
              []() -> QWidget & {
                Form14 &w = showWindow<Form14>();
                EnterGeographicRange(w);
                return w;
              },
              [](QWidget &w) { click(w, "cmdCalculate"); },
              UtilityShows({"Geographical Range of Visibility", "15.2 nm = 17.5 mi"}),
              NothingPrinted(),
              "resultDistance",
              {Type("txtHE", "10", "9"), Choose("cboHE", "m ", "ft"), Type("txtHO", "90", "100"),
               Choose("cboHO", "m ", "ft"),
               Again(
                   "the horizon chosen", {"optDistHorizon", "optGeogRange"},
                   [](QWidget &w) { click(w, "optDistHorizon"); }, EnterGeographicRange)},
              {}};
  c.everyInput = false;  // the angle, its format and the index error are hidden: the next case
  return c;
}

// Sea horizon to the top of an object, both heights 0, hs 0 and an index error of 1°30'00" on
// the arc, in the DMS format: the corrected angle is -1°30.0'.
void EnterSeaHorizonAngle(QWidget &w) {
  click(w, "optVertSeaTop");
  click(w, "optHsDMS");
  for (const auto &[box, text] :
       {std::pair{"txtHE", "0"}, std::pair{"txtHO", "0"}, std::pair{"txtHsDeg", "0"},
        std::pair{"txtHsMin", "0"}, std::pair{"txtHsSec", "0"}, std::pair{"txtIEdeg", "1"},
        std::pair{"txtIEmin", "30"}, std::pair{"txtIESec", "0"}})
    EXPECT_TRUE(typeInto(w, box, text)) << box;
  choose(w, "cboHE", "ft");
  choose(w, "cboHO", "ft");
  choose(w, "cboIE", "on the arc");
}

StaleCase SeaHorizonAngle() {
  std::vector<InputChange> changes;
  for (const char *method :
       {"optDistHorizon", "optGeogRange", "optVertWaterTop", "optVertWaterSea"})
    changes.push_back(Again(
        QStringLiteral("method %1").arg(method), {method, "optVertSeaTop"},
        [method](QWidget &w) { click(w, method); }, EnterSeaHorizonAngle));
  changes.push_back(Again(
      "DM.m chosen", {"optHsDMm", "optHsDMS"}, [](QWidget &w) { click(w, "optHsDMm"); },
      EnterSeaHorizonAngle));
  for (const InputChange &c :
       {Type("txtHE", "1", "0"), Choose("cboHE", "in", "ft"), Type("txtHO", "5", "0"),
        Choose("cboHO", "m ", "ft"), Type("txtHsDeg", "1", "0"), Type("txtHsMin", "1", "0"),
        Type("txtHsSec", "1", "0"), Type("txtIEdeg", "2", "1"), Type("txtIEmin", "31", "30"),
        Type("txtIESec", "1", "0"), Choose("cboIE", "off the arc (val.)", "on the arc")})
    changes.push_back(c);
  return {"distances, sea horizon to top",
          []() -> QWidget & {
            Form14 &w = showWindow<Form14>();
            EnterSeaHorizonAngle(w);
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculate"); },
          UtilityShows({"Distance to Object", "(Corrected Vertical Angle -1\u00B030.0')"}),
          NothingPrinted(),
          "resultDistance",
          changes,
          {}};
}

// ---- Sight averaging -------------------------------------------------------------------------

std::string Indexed(const char *name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// Two sights 60 s apart whose altitudes differ by 1.0', both ticked, in DM.m.
void EnterTwoSights(QWidget &w) {
  if (!find<QRadioButton>(w, "optHsDMm")->isChecked()) click(w, "optHsDMm");
  const char *const lines[2][3] = {{"120000", "45", "10.0"}, {"120100", "45", "11.0"}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(typeInto(w, Indexed("txtTime", i).c_str(), lines[i][0]));
    EXPECT_TRUE(typeInto(w, Indexed("txtHsDeg", i).c_str(), lines[i][1]));
    EXPECT_TRUE(typeInto(w, Indexed("txtHsMin", i).c_str(), lines[i][2]));
    find<QCheckBox>(w, Indexed("Check1", i).c_str())->setChecked(true);
  }
}

std::vector<InputChange> TwoSightChanges() {
  return {Type("txtTime(0)", "115900", "120000"),
          Type("txtHsDeg(0)", "44", "45"),
          Type("txtHsMin(0)", "10.5", "10.0"),
          Type("txtTime(1)", "120200", "120100"),
          Type("txtHsDeg(1)", "46", "45"),
          Type("txtHsMin(1)", "11.5", "11.0"),
          Tick("Check1(0)"),
          Tick("Check1(1)"),
          Type("txtTime(2)", "120200", ""),
          Again(
              "DMS chosen", {"optHsDMS", "optHsDMm"}, [](QWidget &w) { click(w, "optHsDMS"); },
              EnterTwoSights)};
}

// Nothing printed and no analysis headings.
void ExpectNoAveraging(QWidget &w) {
  EXPECT_TRUE(surfaceOf(w).empty()) << surfaceLines(w).join('|').toStdString();
  EXPECT_FALSE(find<QLabel>(w, "lblResidual")->isVisible());
}

StaleCase Averaging(const char *name, const char *command, QStringList figures) {
  StaleCase c{name,
              []() -> QWidget & {
                Form9 &w = showWindow<Form9>();
                EnterTwoSights(w);
                return w;
              },
              [command](QWidget &w) { click(w, command); },
              [figures](QWidget &w) {
                const QStringList printed = Printed(w);
                for (const QString &f : figures)
                  EXPECT_TRUE(printed.contains(f))
                      << f.toStdString() << " not in " << printed.join('|').toStdString();
              },
              ExpectNoAveraging,
              "resultAveraging",
              TwoSightChanges(),
              {}};
  c.everyInput = false;  // lines 3 to 9 are locked until line 2 has a time
  return c;
}

// ---- Navigation math -------------------------------------------------------------------------

// The result boxes hold the texts given, in order.
std::function<void(QWidget &)> UtilityBoxes(std::vector<std::pair<const char *, QString>> boxes) {
  return [boxes](QWidget &w) {
    for (const auto &[name, text] : boxes)
      EXPECT_EQ(find<QLineEdit>(w, name)->text(), text) << name;
  };
}
std::function<void(QWidget &)> Empty(std::vector<const char *> names) {
  return [names](QWidget &w) {
    for (const char *name : names) EXPECT_EQ(find<QLineEdit>(w, name)->text(), "") << name;
  };
}

// Types the boxes given, in order.
std::function<QWidget &()> OpenNavMath(std::vector<std::pair<const char *, const char *>> boxes,
                                       std::function<void(QWidget &)> more = {}) {
  return [boxes, more]() -> QWidget & {
    Form15 &w = showWindow<Form15>();
    for (const auto &[box, text] : boxes) EXPECT_TRUE(typeInto(w, box, text)) << box;
    if (more) more(w);
    return w;
  };
}

// Each box typed one away from its worked value, and back.
std::vector<InputChange> OneAway(std::vector<std::pair<const char *, const char *>> boxes) {
  std::vector<InputChange> out;
  for (const auto &[box, text] : boxes) {
    const QString worked = QString::fromLatin1(text);
    out.push_back(Type(box, QString::number(worked.toInt() + 1), worked));
  }
  return out;
}

const std::vector<std::pair<const char *, const char *>> kInterpolationGrid = {
    {"txtC1", "10"}, {"txtC2", "15"}, {"txtC3", "20"}, {"txtR1", "0"}, {"txtR2", "5"},
    {"txtR3", "10"}, {"txtK1", "1"},  {"txtK2", "5"},  {"txtK3", "3"}, {"txtK4", "7"}};

StaleCase Interpolation() {
  return {
      "interpolation",
      OpenNavMath(kInterpolationGrid),
      [](QWidget &w) { click(w, "cmdInterpolate"); },
      UtilityBoxes(
          {{"txtU1", " 2"}, {"txtU2", " 6"}, {"txtU3", " 3"}, {"txtU4", " 5"}, {"txtU5", " 4"}}),
      Empty({"txtU1", "txtU2", "txtU3", "txtU4", "txtU5"}),
      "resultInterpolation",
      OneAway(kInterpolationGrid),
      {}};
}

// The converter: 1°30' typed as degrees and minutes, 12h34m56s as hhmmss. Only the typed
// format is an input: the locked formats hold the converted figures.
StaleCase AngleConversion() {
  StaleCase c{"converter, angle",
              OpenNavMath({{"txtDegDMm", "1"}, {"txtMinDMm", "30"}}),
              [](QWidget &w) { click(w, "cmdConvert"); },
              UtilityBoxes({{"txtDegDMS", "1"},
                            {"txtMinDMS", "30"},
                            {"txtSecDMS", "00.00"},
                            {"txtDecDegs", "1.50000"}}),
              Empty({"txtDegDMS", "txtMinDMS", "txtSecDMS", "txtDecDegs"}),
              "resultAngleConversion",
              {Type("txtDegDMm", "2", "1"), Type("txtMinDMm", "31", "30")},
              {}};
  c.everyInput = false;
  return c;
}

StaleCase TimeConversion() {
  StaleCase c{
      "converter, time",
      OpenNavMath({{"txtTimeHMS", "123456"}}),
      [](QWidget &w) { click(w, "cmdConvert"); },
      UtilityBoxes({{"txtHourHMm", "12"}, {"txtMinHMm", "34.93333"}, {"txtDecHours", "12.58222"}}),
      Empty({"txtHourHMm", "txtMinHMm", "txtDecHours"}),
      "resultTimeConversion",
      {Type("txtTimeHMS", "123457", "123456")},
      {}};
  c.everyInput = false;
  return c;
}

// 1 h minus 1 d 2 h 3 m 4 s.
const std::vector<std::pair<const char *, const char *>> kTimeSum = {
    {"txtD1", "0"}, {"txtH1", "1"}, {"txtM1", "0"}, {"txtS1", "0"},
    {"txtD2", "1"}, {"txtH2", "2"}, {"txtM2", "3"}, {"txtS2", "4"}};

StaleCase TimeSum() {
  std::vector<InputChange> changes = OneAway(kTimeSum);
  changes.push_back(Click("optAddTimes", "optSubtractTimes"));
  return {"time addition",
          OpenNavMath(kTimeSum, [](QWidget &w) { click(w, "optSubtractTimes"); }),
          [](QWidget &w) { click(w, "cmdCalculateTimes"); },
          UtilityBoxes({{"txtCalcTime", "- 1 day 1 hour 3 minutes 4 seconds"}}),
          Empty({"txtCalcTime"}),
          "resultTimeSum",
          changes,
          {}};
}

// ZT 1200 at A, ZD 5, an interval of 1 d 6 h added, ZD -1 at B.
StaleCase TimeOfDay() {
  return {"time of day",
          OpenNavMath({{"txtTime1", "1200"},
                       {"txtZDh1", "5"},
                       {"txtIntD", "1"},
                       {"txtIntH", "6"},
                       {"txtIntM", "0"},
                       {"txtZDh2", "-1"}}),
          [](QWidget &w) { click(w, "cmdCalculateToD"); },
          UtilityBoxes({{"txtTimeResult", "0000"}, {"txtDays", "+ 2 days"}}),
          Empty({"txtTimeResult", "txtDays"}),
          "resultTimeOfDay",
          {Type("txtTime1", "1230", "1200"), Type("txtZDh1", "4", "5"),
           Choose("cboZDm1", "30", "00"), Tick("chkDST1"), Click("optSubtractToD", "optAddToD"),
           Type("txtIntD", "2", "1"), Type("txtIntH", "7", "6"), Type("txtIntM", "1", "0"),
           Type("txtZDh2", "-2", "-1"), Choose("cboZDm2", "45", "00"), Tick("chkDST2")},
          {}};
}

// ---- The sight planner -----------------------------------------------------------------------

// 40° N 74° W on the window's date, 6 January 2025, the zone by the longitude.
void EnterPlace(QWidget &w) {
  EXPECT_TRUE(typeInto(w, "txtLDeg", "40"));
  EXPECT_TRUE(typeInto(w, "txtLoDeg", "74"));
}

// The date, the position and the zone, each changed once; a place written by Favourite Places.
std::vector<InputChange> DatePositionAndZone() {
  return {
      Choose("cboDay", "7 ", "6 "),
      Choose("cboMonth", "Feb", "Jan"),
      Type("txtYear", "2024", "2025"),
      Type("txtLDeg", "41", "40"),
      Type("txtLMin", "1", ""),
      Choose("cboL", "S ", "N "),
      Type("txtLoDeg", "75", "74"),
      Type("txtLoMin", "1", ""),
      Choose("cboLo", "E ", "W "),
      Click("optZDManual", "optZDAuto"),
      Click("optZDUT", "optZDAuto"),
      Write("txtZDh", "+4", "+5"),
      Choose("cboZDm", "30", "00"),
      Tick("chkDST"),
      Other(
          "a favourite place written by its window", {},
          [](QWidget &w) {
            places::PlaceFields place;
            place.LatDeg = "41", place.LatMin = "0", place.LoDeg = "70", place.LoMin = "0";
            place.North = place.West = true;
            place.MinZn = "0", place.MaxZn = "360";
            place.Zone = places::PlaceZone::Manual, place.ZoneHours = "5";
            static_cast<Form2 &>(w).ApplyPlace(place);
          },
          [](QWidget &w) {
            click(w, "optZDAuto");
            setText(w, "txtLMin", "");
            setText(w, "txtLoMin", "");
            EnterPlace(w);
          }),
  };
}

// The twilight table and the Moon line, with the heading of the worked place and date.
void ExpectTwilightTable(QWidget &w) {
  UtilityShows(
      {QString::fromUtf8("Moon Data for 6  Jan 2025 at L 40\u00B000.0'N , Lo 74\u00B000.0'W"),
       "Morning Phenomena"})(w);
}

StaleCase Twilights() {
  StaleCase c{"planner, twilight times",
              []() -> QWidget & {
                Form2 &w = showWindow<Form2>();
                EnterPlace(w);
                return w;
              },
              [](QWidget &w) { click(w, "cmdTwilights"); },
              ExpectTwilightTable,
              NothingPrinted(),
              "resultTwilights",
              DatePositionAndZone(),
              {}};
  // The approximate Moon and the azimuth options print the table again at once (the test of
  // the table's options).
  c.everyInput = false;
  return c;
}

// Nothing below the twilight table: the lists, the box, the data or the chart are gone.
void ExpectNothingBelowTheTable(QWidget &w) {
  for (const platform::SurfaceText &t : surfaceOf(w).texts())
    EXPECT_LT(t.user.y(), 3500 - 1) << t.text.toStdString();
  EXPECT_TRUE(surfaceOf(w).shapes().empty());
  EXPECT_FALSE(find<QWidget>(w, "Shape1")->isVisible());
  EXPECT_FALSE(find<QWidget>(w, "FrameView")->isVisible());
}

// Opens the planner with the worked place and the desired time typed (after the twilight
// command, which shows the time box).
std::function<QWidget &()> OpenPlannerAt(const char *time) {
  return [time]() -> QWidget & {
    Form2 &w = showWindow<Form2>();
    EnterPlace(w);
    click(w, "cmdTwilights");
    EXPECT_TRUE(typeInto(w, "txtTime", time));
    return w;
  };
}

StaleCase Lists() {
  std::vector<InputChange> changes = {Type("txtTime", "1900", "1800"),
                                      Type("txtMinimumAltitude", "20", "15"),
                                      Type("txtLowAz", "90", "0"), Type("txtHighAz", "270", "360")};
  for (const InputChange &c : DatePositionAndZone()) changes.push_back(c);
  return {"planner, lists and Sun-Moon fix",
          OpenPlannerAt("1800"),
          [](QWidget &w) { click(w, "CmdVisible"); },
          [](QWidget &w) {
            ExpectTwilightTable(w);
            UtilityShows({"1st Magnitude Stars and Solar System Objects", "Sun-Moon fix"})(w);
            EXPECT_TRUE(find<QWidget>(w, "Shape1")->isVisible());
          },
          ExpectNothingBelowTheTable,
          "resultLists",
          changes,
          {}};
}

StaleCase StarFinderData() {
  std::vector<InputChange> changes = {Type("txtTime", "1900", "1830")};
  for (const InputChange &c : DatePositionAndZone()) changes.push_back(c);
  return {"planner, star finder data",
          OpenPlannerAt("1830"),
          [](QWidget &w) { click(w, "cmdData"); },
          UtilityShows({"UT (GMT)", "2330", "Jupiter"}),
          ExpectNothingBelowTheTable,
          "resultData",
          changes,
          {}};
}

// The chart with the two-body aid, whose rotate buttons turn its bodies.
StaleCase Chart() {
  const auto limitedRange = [](const char *box, const char *value, const char *worked) {
    return Other(
        QStringLiteral("%1 typed with the range applied").arg(box), {box},
        [box, value](QWidget &w) {
          click(w, "chkLimit");
          EXPECT_TRUE(typeInto(w, box, value));
        },
        [box, worked](QWidget &w) {
          EXPECT_TRUE(typeInto(w, box, worked));
          find<QCheckBox>(w, "chkLimit")->setChecked(false);
        });
  };
  std::vector<InputChange> changes = {Type("txtTime", "2000", "1900"),
                                      limitedRange("txtLowAz", "90", "0"),
                                      limitedRange("txtHighAz", "270", "360")};
  for (const InputChange &c : DatePositionAndZone()) changes.push_back(c);
  return {"planner, chart",
          OpenPlannerAt("1900"),
          [](QWidget &w) {
            click(w, "CmdView");
            if (!find<QRadioButton>(w, "optTwo")->isChecked()) click(w, "optTwo");
          },
          [](QWidget &w) {
            ExpectTwilightTable(w);
            int circles = 0;
            for (const platform::SurfaceShape &sh : surfaceOf(w).shapes())
              circles += sh.kind == platform::SurfaceShape::Kind::Circle;
            EXPECT_GT(circles, 0);
            EXPECT_TRUE(find<QWidget>(w, "FrameBest")->isVisible());
          },
          ExpectNothingBelowTheTable,
          "resultChart",
          changes,
          {"cmdCW", "cmdCCW"}};
}

class StaleUtilityResults : public ProgramTest {
 protected:
  StaleUtilityResults() { platform::SetClock(QDateTime(QDate(2025, 1, 6), QTime(10, 0))); }
  void SetUp() override {
    // The main menu stays open, so that a closed window does not end the program.
    showForTest(platform::ShowForm("Form3"));
  }
};

}  // namespace

// Every window of the table: the worked example, each input changed once, the command again.
TEST_F(StaleUtilityResults, EveryInputTakesTheResultOffAndDisablesItsHandOns) {
  const StaleCase cases[] = {
      Twilights(),
      Lists(),
      StarFinderData(),
      Chart(),
      Averaging("sight averaging, analysis", "cmdAnalyze", {"0.0", "60", "+1.0", "+0.02"}),
      Averaging("sight averaging, averages", "cmdCalculate",
                {"Average WT", "12-00-30", QString::fromUtf8("45\u00B010.5'")}),
      ArcTime(),
      GeographicRange(),
      SeaHorizonAngle(),
      Interpolation(),
      AngleConversion(),
      TimeConversion(),
      TimeSum(),
      TimeOfDay(),
  };
  for (const StaleCase &c : cases) {
    restartRun();
    showForTest(platform::ShowForm("Form3"));
    RunStaleCase(c);
  }
}

// What a result does not read takes nothing off: the star finder data read neither the minimum
// altitude nor the azimuth range, the chart reads no minimum altitude and the range only while
// it is limited to it, and the converted time stays when the angle is typed anew.
TEST_F(StaleUtilityResults, ChangesTheResultDoesNotReadTakeNothingOff) {
  Form2 &w = showWindow<Form2>();
  EnterPlace(w);
  click(w, "cmdTwilights");
  ASSERT_TRUE(typeInto(w, "txtTime", "1830"));
  click(w, "cmdData");
  ASSERT_TRUE(w.resultData->standing());
  const QStringList data = surfaceLines(w);
  ASSERT_TRUE(typeInto(w, "txtMinimumAltitude", "20"));
  ASSERT_TRUE(typeInto(w, "txtLowAz", "90"));
  ASSERT_TRUE(typeInto(w, "txtHighAz", "270"));
  EXPECT_TRUE(w.resultData->standing());
  EXPECT_EQ(surfaceLines(w), data);

  click(w, "CmdView");
  ASSERT_TRUE(w.resultChart->standing());
  const size_t shapes = w.surface().shapes().size();
  ASSERT_TRUE(typeInto(w, "txtMinimumAltitude", "25"));
  ASSERT_TRUE(typeInto(w, "txtLowAz", "100"));
  EXPECT_TRUE(w.resultChart->standing());
  EXPECT_EQ(w.surface().shapes().size(), shapes);

  Form15 &m = showWindow<Form15>();
  ASSERT_TRUE(typeInto(m, "txtDegDMm", "1"));
  ASSERT_TRUE(typeInto(m, "txtTimeHMS", "123456"));
  click(m, "cmdConvert");
  ASSERT_TRUE(typeInto(m, "txtDegDMm", "2"));
  EXPECT_EQ(m.txtDecDegs->text(), "");
  EXPECT_EQ(m.txtDecHours->text(), "12.58222");
  EXPECT_TRUE(m.resultTimeConversion->standing());
}
