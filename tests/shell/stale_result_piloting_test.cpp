// Results of the sailings, piloting and tide windows after a change of an input they read: the
// sailings and the route-point windows, the three tools of the bearings window, wind and current,
// the manoeuvring board, speed-time-distance, the tide, current and clearance windows take their
// result off at the first change, with what hands it on (the route-point buttons, the height for
// Vertical Clearances), until the command runs again. Changes of what a result does not read
// take nothing off.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <cmath>
#include <memory>

#include "piloting/bearings_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/wind_current_window.h"
#include "platform/page/surface.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "support/program_test.h"
#include "support/stale_result.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"

using namespace wtest;
using piloting::Form13;
using piloting::Form16;
using piloting::Form20;
using piloting::Form21;
using sailings::Form12;
using sailings::frmPointsOnGCR;
using sailings::frmPointsOnRhumb;
using tides::Form23;
using tides::Form24;
using tides::Form25;

namespace {

// ---- What the student reads ------------------------------------------------------------------

QString Page(const QWidget &w) { return surfaceLines(w).join('\n'); }

// The printed lines hold each of `figures`.
std::function<void(QWidget &)> Shows(QStringList figures) {
  return [figures](QWidget &w) {
    const QString page = Page(w);
    for (const QString &f : figures)
      EXPECT_TRUE(page.contains(f)) << f.toStdString() << " not in\n" << page.toStdString();
  };
}

// The printed lines hold none of `figures` (the rest of the page may stand).
std::function<void(QWidget &)> ShowsNone(QStringList figures) {
  return [figures](QWidget &w) {
    const QString page = Page(w);
    for (const QString &f : figures)
      EXPECT_FALSE(page.contains(f)) << f.toStdString() << " still in\n" << page.toStdString();
  };
}

// The boxes hold these texts.
std::function<void(QWidget &)> Boxes(std::vector<std::pair<const char *, QString>> texts) {
  return [texts](QWidget &w) {
    for (const auto &[name, text] : texts)
      if (auto *b = find<QLineEdit>(w, name)) {
        EXPECT_EQ(b->text(), text) << name;
      }
  };
}

// ---- Changes ---------------------------------------------------------------------------------

// A change by code of an input the worked example leaves hidden or locked (as a Clear command
// or another window writes it), then the worked value back: a box gets another text, a list
// another item, an option or tick the other state.
InputChange ByCode(const char *name) {
  auto saved = std::make_shared<QVariant>();
  return Other(
      QStringLiteral("write %1 by code").arg(QString::fromLatin1(name)),
      {QString::fromLatin1(name)},
      [name, saved](QWidget &w) {
        QWidget *c = find<QWidget>(w, name);
        if (auto *box = qobject_cast<QLineEdit *>(c)) {
          *saved = box->text();
          box->setText(box->text() == "1" ? "2" : "1");
        } else if (auto *list = qobject_cast<QComboBox *>(c)) {
          *saved = list->currentIndex();
          list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
          *saved = button->isChecked();
          button->setChecked(!button->isChecked());
        }
        processEvents();
      },
      [name, saved](QWidget &w) {
        QWidget *c = find<QWidget>(w, name);
        if (auto *box = qobject_cast<QLineEdit *>(c)) {
          box->setText(saved->toString());
        } else if (auto *list = qobject_cast<QComboBox *>(c)) {
          list->setCurrentIndex(saved->toInt());
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
          // An option of a set with none chosen is put back off as the window puts it.
          QButtonGroup *group = button->group();
          if (group) group->setExclusive(false);
          button->setChecked(saved->toBool());
          if (group) group->setExclusive(true);
        }
        processEvents();
      });
}

// The location typed: its repeat in the Table 2 row, which the worksheet prints, changes.
InputChange Location(const QString &value, const QString &worked) {
  return Other(
      QStringLiteral("type the location %1").arg(value), {"txtLocation", "txtTab2Diff"},
      [value](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtLocation", value)); },
      [worked](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtLocation", worked)); });
}

// ---- The sailings ----------------------------------------------------------------------------

// Every input of the sailings window that its results read.
const char *const kSailingsInputs[] = {
    "txtL1Deg",   "txtL1Min",      "cboL1",        "txtLo1Deg",  "txtLo1Min",  "cboLo1",
    "txtL2Deg",   "txtL2Min",      "cboL2",        "txtLo2Deg",  "txtLo2Min",  "cboLo2",
    "txtCourse",  "txtDist",       "txtLog1",      "txtLog2",    "txtSpeed",   "txtTime1",
    "txtTime2",   "txtTimeh",      "txtTimem",     "chkML",      "txtMLDeg",   "cboMLmin",
    "cboML",      "chkDriftAngle", "txtFix1LD",    "txtFix1LM",  "cboFix1L",   "txtFix1LoD",
    "txtFix1LoM", "cboFix1Lo",     "chkComposite", "optMethod1", "optMethod2", "txtL3Deg",
    "txtL3Min",   "cboL3"};

// The student's changes of what the worked example shows, then every other input of the window
// written by code.
std::vector<InputChange> SailingsChanges(std::vector<InputChange> typed) {
  QSet<QString> covered;
  for (const InputChange &c : typed)
    for (const QString &name : c.controls) covered.insert(name);
  for (const char *name : kSailingsInputs)
    if (!covered.contains(QString::fromLatin1(name))) typed.push_back(ByCode(name));
  return typed;
}

// The start, worked as whole degrees north and west.
std::vector<InputChange> StartChanges(int lat, int lo) {
  const QString l = QString::number(lat), o = QString::number(lo);
  return {Type("txtL1Deg", QString::number(lat + 1), l),
          Type("txtL1Min", "1", ""),
          Choose("cboL1", "S ", "N "),
          Type("txtLo1Deg", QString::number(lo + 1), o),
          Type("txtLo1Min", "1", ""),
          Choose("cboLo1", "E ", "W ")};
}

// Great-circle sailing, initial course and distance: 37°00.0'N 123°00.0'W to 35°00.0'N
// 140°00.0'E, with the point list handed on.
StaleCase GreatCircle() {
  std::vector<InputChange> typed = StartChanges(37, 123);
  for (InputChange c :
       {Type("txtL2Deg", "36", "35"), Type("txtL2Min", "1", ""), Choose("cboL2", "S ", "N "),
        Type("txtLo2Deg", "141", "140"), Type("txtLo2Min", "1", ""), Choose("cboLo2", "W ", "E "),
        Tick("chkComposite")})
    typed.push_back(c);
  return {"sailings, great circle",
          []() -> QWidget & {
            Form12 &w = showWindow<Form12>();
            click(w, "optGreatCircle");
            EXPECT_TRUE(typeInto(w, "txtL1Deg", "37"));
            EXPECT_TRUE(typeInto(w, "txtLo1Deg", "123"));
            EXPECT_TRUE(typeInto(w, "txtL2Deg", "35"));
            EXPECT_TRUE(typeInto(w, "txtLo2Deg", "140"));
            choose(w, "cboLo2", "E ");
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculate"); },
          Shows({"Great Circle Sailing results:", "4476.3 nm", "302.51"}),
          NothingPrinted(),
          "resultSailing",
          SailingsChanges(std::move(typed)),
          {"cmdPoints"}};
}

// Mid-latitude sailing to the destination: from 40°00.0'N 70°00.0'W on 045 for 100 miles.
void EnterDestination(QWidget &w) {
  click(w, "optL2Lo2");
  EXPECT_TRUE(typeInto(w, "txtL1Deg", "40"));
  EXPECT_TRUE(typeInto(w, "txtLo1Deg", "70"));
  EXPECT_TRUE(typeInto(w, "txtCourse", "045"));
  EXPECT_TRUE(typeInto(w, "txtDist", "100"));
}

std::vector<InputChange> DestinationChanges() {
  std::vector<InputChange> typed = StartChanges(40, 70);
  for (InputChange c :
       {Type("txtCourse", "046", "045"), Type("txtDist", "101", "100"), Tick("chkML"),
        Type("txtMLDeg", "40", ""),
        Other(
            "choose the minutes of the chosen mid-latitude", {"cboMLmin"},
            [](QWidget &w) { choose(w, "cboMLmin", "30"); },
            [](QWidget &w) { find<QComboBox>(w, "cboMLmin")->setCurrentIndex(-1); }),
        Choose("cboML", "S ", "N ")})
    typed.push_back(c);
  return SailingsChanges(std::move(typed));
}

StaleCase MidLatitudeDestination() {
  return {"sailings, mid-latitude destination",
          []() -> QWidget & {
            Form12 &w = showWindow<Form12>();
            EnterDestination(w);
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculate"); },
          Shows({"41°10.7'N"}),
          NothingPrinted(),
          "resultSailing",
          DestinationChanges(),
          {"cmdRhumbPoints"}};
}

StaleCase TraverseTable() {
  return {"sailings, simplified traverse table",
          []() -> QWidget & {
            Form12 &w = showWindow<Form12>();
            EnterDestination(w);
            return w;
          },
          [](QWidget &w) { click(w, "cmdTraverse"); },
          [](QWidget &w) {
            const QStringList lines = surfaceLines(w);
            ASSERT_EQ(lines.size(), 10);
            EXPECT_EQ(QString(lines[4]).remove(' '), "5.L2=41°10'N");
          },
          NothingPrinted(),
          "resultTraverse",
          DestinationChanges(),
          {}};
}

// The great-circle point window over the route 35°00.0'N 140°00.0'W to 40°00.0'N 120°00.0'E:
// the latitude at 177°30.0'W beside the list.
constexpr double kPointX = 6550, kPointY = 2200;

bool PointPrinted(const QWidget &w) {
  for (const platform::SurfaceText &t : surfaceOf(w).texts())
    if (std::abs(t.user.x() - kPointX) < 1 && std::abs(t.user.y() - kPointY) < 1) return true;
  return false;
}

StaleCase GreatCirclePoint() {
  return {"great-circle point",
          []() -> QWidget & {
            Form12 &s = showWindow<Form12>();
            click(s, "optGreatCircle");
            EXPECT_TRUE(typeInto(s, "txtL1Deg", "35"));
            EXPECT_TRUE(typeInto(s, "txtLo1Deg", "140"));
            EXPECT_TRUE(typeInto(s, "txtL2Deg", "40"));
            EXPECT_TRUE(typeInto(s, "txtLo2Deg", "120"));
            choose(s, "cboLo2", "E ");
            click(s, "cmdCalculate");
            click(s, "cmdPoints");
            frmPointsOnGCR &p = *platform::IfOpen<frmPointsOnGCR>();
            showForTest(p);
            EXPECT_TRUE(typeInto(p, "txtLoPointDeg", "177"));
            EXPECT_TRUE(typeInto(p, "txtLoPointMin", "30"));
            return p;
          },
          [](QWidget &w) { click(w, "cmdWaypoint"); },
          [](QWidget &w) {
            EXPECT_TRUE(PointPrinted(w));
            EXPECT_TRUE(Page(w).contains("Total"));
          },
          [](QWidget &w) {
            EXPECT_FALSE(PointPrinted(w));
            EXPECT_TRUE(Page(w).contains("Total"));  // the list answers for the route
          },
          "resultPoint",
          {Type("txtLoPointDeg", "176", "177"), Type("txtLoPointMin", "31", "30"),
           Choose("cboLoPoint", "E ", "W ")},
          {}};
}

// The rhumb-line point window over the mid-latitude route 30°N 70°W to 40°N 60°W: the
// longitude at 35°N.
StaleCase RhumbPoint() {
  return {"rhumb-line point",
          []() -> QWidget & {
            Form12 &s = showWindow<Form12>();
            EXPECT_TRUE(typeInto(s, "txtL1Deg", "30"));
            EXPECT_TRUE(typeInto(s, "txtLo1Deg", "70"));
            EXPECT_TRUE(typeInto(s, "txtL2Deg", "40"));
            EXPECT_TRUE(typeInto(s, "txtLo2Deg", "60"));
            click(s, "cmdCalculate");
            click(s, "cmdRhumbPoints");
            frmPointsOnRhumb &p = *platform::IfOpen<frmPointsOnRhumb>();
            showForTest(p);
            EXPECT_TRUE(typeInto(p, "txtLDeg", "35"));
            return p;
          },
          [](QWidget &w) { click(w, "cmdCalculate"); },
          Shows({"65°00.0'W"}),
          NothingPrinted(),
          "resultPoint",
          {Type("txtLDeg", "36", "35"), Type("txtLMin", "1", ""), Choose("cboL", "S ", "N "),
           Type("txtLoDeg", "61", ""), Type("txtLoMin", "1", ""), Choose("cboLo", "E ", "W ")},
          {}};
}

// ---- The bearings window ---------------------------------------------------------------------

// Relative bearings 30 and 60, run 30 minutes at 10 knots.
StaleCase DistanceByTwoBearings() {
  return {"bearings, distance",
          []() -> QWidget & {
            Form21 &w = showWindow<Form21>();
            EXPECT_TRUE(typeInto(w, "txtBearing1", "30"));
            EXPECT_TRUE(typeInto(w, "txtBearing2", "60"));
            EXPECT_TRUE(typeInto(w, "txtSpeed", "10"));
            EXPECT_TRUE(typeInto(w, "txtTimem", "30"));
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculateD"); },
          Shows({"Distance of object at second bearing 5.00 nm",
                 "Distance of object when abeam 4.33 nm", "Distance until object is abeam 2.50 nm",
                 "Time from second bearing to object abeam 15 min."}),
          NothingPrinted(),
          "resultDistance",
          {Type("txtBearing1", "31", "30"), Type("txtBearing2", "61", "60"),
           Type("txtSpeed", "11", "10"), Type("txtTimem", "31", "30"), Type("txtTimeh", "1", ""),
           // Hidden under relative bearings, or closed by the speed and the run time.
           ByCode("txtCourse"), ByCode("txtDist"), ByCode("txtLog1"), ByCode("txtLog2"),
           ByCode("txtTime1"), ByCode("txtTime2")},
          {}};
}

// Objects at 41°00.0'N 071°00.0'W and 41°10.0'N 071°00.0'W, bearings 123.5 and 56.4.
StaleCase FixByCrossBearings() {
  return {
      "bearings, fix",
      []() -> QWidget & {
        Form21 &w = showWindow<Form21>();
        for (const auto &[box, text] : {std::pair{"txtL1Deg", "41"}, std::pair{"txtL1Min", "0"},
                                        std::pair{"txtLo1Deg", "71"}, std::pair{"txtLo1Min", "0"},
                                        std::pair{"txtBg1", "123.5"}, std::pair{"txtL2Deg", "41"},
                                        std::pair{"txtL2Min", "10"}, std::pair{"txtLo2Deg", "71"},
                                        std::pair{"txtLo2Min", "0"}, std::pair{"txtBg2", "56.4"}})
          EXPECT_TRUE(typeInto(w, box, text)) << box;
        return w;
      },
      [](QWidget &w) { click(w, "cmdCalculateF2"); },
      Boxes({{"txtFixL", "41°05.0'N"}, {"txtFixLo", "71°10.0'W"}}),
      [](QWidget &w) {
        for (const char *name : {"txtFixL", "txtFixLo"}) {
          EXPECT_TRUE(find<QLineEdit>(w, name)->text().isEmpty()) << name;
          EXPECT_FALSE(find<QLineEdit>(w, name)->isVisible()) << name;
        }
      },
      "resultFix",
      {Type("txtL1Deg", "40", "41"), Type("txtL1Min", "1", "0"), Choose("cboL1", "S ", "N "),
       Type("txtLo1Deg", "70", "71"), Type("txtLo1Min", "1", "0"), Choose("cboLo1", "E ", "W "),
       Type("txtBg1", "124", "123.5"), Type("txtL2Deg", "40", "41"), Type("txtL2Min", "11", "10"),
       Choose("cboL2", "S ", "N "), Type("txtLo2Deg", "70", "71"), Type("txtLo2Min", "1", "0"),
       Choose("cboLo2", "E ", "W "), Type("txtBg2", "57", "56.4"), Tick("chkReciprocal")},
      {}};
}

// Bearings 73, 101 and 123 at equal intervals.
StaleCase CourseMadeGood() {
  return {"bearings, course made good",
          []() -> QWidget & {
            Form21 &w = showWindow<Form21>();
            for (const auto &[box, text] :
                 {std::pair{"txtB1", "73"}, std::pair{"txtB2", "101"}, std::pair{"txtB3", "123"},
                  std::pair{"txtI1", "1"}, std::pair{"txtI2", "1"}})
              EXPECT_TRUE(typeInto(w, box, text)) << box;
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculateC"); },
          Boxes({{"txtResultCourse", QString::fromUtf8("354°")}}),
          [](QWidget &w) {
            EXPECT_TRUE(find<QLineEdit>(w, "txtResultCourse")->text().isEmpty());
            EXPECT_FALSE(find<QLineEdit>(w, "txtResultCourse")->isVisible());
          },
          "resultCMG",
          {Type("txtB1", "72", "73"), Type("txtB2", "100", "101"), Type("txtB3", "124", "123"),
           Type("txtI1", "2", "1"), Type("txtI2", "2", "1")},
          {}};
}

// ---- Wind and current ------------------------------------------------------------------------

// Course (or heading) 0, speed 6, set 90, drift 2; leeway 5° with the wind as given.
StaleCase WindAndCurrent(const char *name, const char *option, const char *result, const char *wind,
                         QStringList figures) {
  return {
      name,
      [option, wind]() -> QWidget & {
        Form13 &w = showWindow<Form13>();
        click(w, option);
        for (const auto &[box, text] :
             {std::pair{"txtDC", "0"}, std::pair{"txtCS", "6"}, std::pair{"txtSet", "90"},
              std::pair{"txtDrift", "2"}, std::pair{"txtDriftAngle", "5"}})
          EXPECT_TRUE(typeInto(w, box, text)) << box;
        choose(w, "cboWind", wind);
        return w;
      },
      [](QWidget &w) { click(w, "cmdCalculate"); },
      Shows(std::move(figures)),
      NothingPrinted(),
      result,
      {Type("txtDC", "1", "0"), Type("txtCS", "7", "6"), Type("txtSet", "91", "90"),
       Type("txtDrift", "3", "2"), Type("txtDriftAngle", "6", "5"), Choose("cboWind", "SE", wind)},
      {}};
}

// ---- The manoeuvring board -------------------------------------------------------------------

StaleCase MoBoard(const char *name, const char *option, const char *result,
                  std::vector<std::pair<const char *, const char *>> boxes, QStringList figures) {
  std::vector<InputChange> changes;
  for (const auto &[box, text] : boxes) {
    const QString worked = QString::fromLatin1(text);
    // Another value the box takes: one more in its last digit.
    QString other = worked;
    other[other.size() - 1] = other.back() == '9' ? QChar('8') : QChar(other.back().unicode() + 1);
    changes.push_back(Type(box, other, worked));
  }
  return {name,
          [option, boxes]() -> QWidget & {
            Form20 &w = showWindow<Form20>();
            click(w, option);
            for (const auto &[box, text] : boxes) EXPECT_TRUE(typeInto(w, box, text)) << box;
            return w;
          },
          [](QWidget &w) { click(w, "cmdCalculate"); },
          Shows(std::move(figures)),
          NothingPrinted(),
          result,
          std::move(changes),
          {}};
}

// ---- Speed, time and distance ----------------------------------------------------------------

// A write of one of the days, hours and minutes, closed to the student while the total of
// minutes holds text: it empties the total, which is typed again afterwards.
InputChange DayHourMinute(const char *box, const char *total) {
  return Other(
      QStringLiteral("write %1").arg(QString::fromLatin1(box)), {QString::fromLatin1(box)},
      [box](QWidget &w) { setText(w, box, "1"); },
      [box, total](QWidget &w) {
        setText(w, box, "");
        EXPECT_TRUE(typeInto(w, "txtTime", total));
      });
}

// A write of the total of minutes, closed to the student while the minutes hold text: it
// empties the days, hours and minutes, which are typed again afterwards.
InputChange TotalMinutes(const char *minutes) {
  return Other(
      "write the total of minutes", {"txtTime"}, [](QWidget &w) { setText(w, "txtTime", "45"); },
      [minutes](QWidget &w) {
        setText(w, "txtTime", "");
        EXPECT_TRUE(typeInto(w, "txtM", minutes));
      });
}

// Speed 4.5 knots for 30 minutes: 2.3 miles.
StaleCase DistanceFromSpeedAndTime() {
  return {"60D = ST, distance",
          []() -> QWidget & {
            Form16 &w = showWindow<Form16>();
            EXPECT_TRUE(typeInto(w, "txtSpeed", "4.5"));
            EXPECT_TRUE(typeInto(w, "txtM", "30"));
            return w;
          },
          [](QWidget &w) { click(w, "cmdDistance"); },
          Boxes({{"txtDistance", "2.3"}}),
          Boxes({{"txtDistance", ""}}),
          "resultDistance",
          {Type("txtSpeed", "5", "4.5"), Type("txtM", "31", "30"), Type("txtd", "1", ""),
           Type("txth", "1", ""), TotalMinutes("30")},
          {}};
}

// 10 miles in 100 minutes: 6.0 knots.
StaleCase SpeedFromDistanceAndTime() {
  return {
      "60D = ST, speed",
      []() -> QWidget & {
        Form16 &w = showWindow<Form16>();
        EXPECT_TRUE(typeInto(w, "txtDistance", "10"));
        EXPECT_TRUE(typeInto(w, "txtTime", "100"));
        return w;
      },
      [](QWidget &w) { click(w, "cmdSpeed"); },
      Boxes({{"txtSpeed", "6.0"}}),
      Boxes({{"txtSpeed", ""}}),
      "resultSpeed",
      {Type("txtDistance", "11", "10"), Type("txtTime", "101", "100"), DayHourMinute("txtd", "100"),
       DayHourMinute("txth", "100"), DayHourMinute("txtM", "100")},
      {}};
}

// 10 miles at 6 knots: 100 minutes, 0 days 1 hour 40 minutes.
StaleCase TimeFromDistanceAndSpeed() {
  return {"60D = ST, time",
          []() -> QWidget & {
            Form16 &w = showWindow<Form16>();
            EXPECT_TRUE(typeInto(w, "txtDistance", "10"));
            EXPECT_TRUE(typeInto(w, "txtSpeed", "6"));
            return w;
          },
          [](QWidget &w) { click(w, "cmdTime"); },
          Boxes({{"txtTime", "100"}, {"txtd", "0"}, {"txth", "1"}, {"txtM", "40"}}),
          [](QWidget &w) {
            Boxes({{"txtTime", ""}, {"txtd", ""}, {"txth", ""}, {"txtM", ""}})(w);
            for (const char *name : {"txtTime", "txtd", "txth", "txtM"}) {
              EXPECT_TRUE(find<QLineEdit>(w, name)->isEnabled()) << name;
            }
          },
          "resultTime",
          {Type("txtDistance", "11", "10"), Type("txtSpeed", "7", "6")},
          {}};
}

// ---- Tides, currents and clearances ------------------------------------------------------------

// A falling tide at "Sub": high 0900 8.0, low 1500 2.0, desired time 1100; Calculate completes
// the Table 2 boxes.
void EnterFallingTide(QWidget &w) {
  for (const auto &[box, text] : {std::pair{"txtLocation", "Sub"}, std::pair{"txtDesTime", "1100"},
                                  std::pair{"txtTimeHigh", "0900"}, std::pair{"txtHtHigh", "8.0"},
                                  std::pair{"txtTimeLow", "1500"}, std::pair{"txtHtLow", "2.0"}})
    EXPECT_TRUE(typeInto(w, box, text)) << box;
}

StaleCase HeightOfTide() {
  return {"height of tide",
          []() -> QWidget & {
            Form23 &w = showWindow<Form23>();
            EnterFallingTide(w);
            return w;
          },
          [](QWidget &w) { click(w, "cmdTides"); },
          Shows({"Localized Data:", "Predicted Height of Tide at Desired Time", "+6.5 ft"}),
          NothingPrinted(),
          "resultTide",
          {Location("Subs", "Sub"), Type("txtDesTime", "1130", "1100"),
           Type("txtTimeHigh", "0930", "0900"), Type("txtHtHigh", "8.5", "8.0"),
           Type("txtTimeLow", "1530", "1500"), Type("txtHtLow", "2.5", "2.0"),
           Type("txtTab2HighHour", "+1", "+0"), Type("txtTab2HighMin", "10", "0"),
           Type("txtTab2HtHigh", "*0.9", "0"), Type("txtTab2LowHour", "-1", "+0"),
           Type("txtTab2LowMin", "10", "0"), Type("txtTab2HtLow", "0.5", "0")},
          {}};
}

// The flood at "Sub": slack before flood 0600, maximum 0900 at 2.0 knots setting 045, ratio
// 0.6; desired time 0740. One slack and one maximum: the worksheet follows at once.
StaleCase TidalCurrent() {
  return {"tidal current",
          []() -> QWidget & {
            Form24 &w = showWindow<Form24>();
            for (const auto &[box, text] :
                 {std::pair{"txtLocation", "Sub"}, std::pair{"txtDesTime", "0740"},
                  std::pair{"txtTimeSlackBeforeFlood", "0600"}, std::pair{"txtSetFlood", "45"},
                  std::pair{"txtTimeFlood", "0900"}, std::pair{"txtVelFlood", "2.0"},
                  std::pair{"txtTab2FloodMult", "0.6"}})
              EXPECT_TRUE(typeInto(w, box, text)) << box;
            return w;
          },
          [](QWidget &w) { click(w, "cmdCurrents"); },
          Shows({"Localized Data:", "Predicted Tidal Current Velocity", " 1.0 kn",
                 QString::fromUtf8(" 045°")}),
          NothingPrinted(),
          "resultCurrent",
          {Location("Subs", "Sub"),
           Type("txtDesTime", "0750", "0740"),
           Type("txtTimeSlackBeforeFlood", "0610", "0600"),
           Type("txtTimeFlood", "0910", "0900"),
           Type("txtVelFlood", "2.2", "2.0"),
           Type("txtSetFlood", "46", "45"),
           Type("txtTimeSlackBeforeEbb", "1200", ""),
           Type("txtTimeEbb", "1500", ""),
           Type("txtVelEbb", "1.8", ""),
           Type("txtSetEbb", "225", ""),
           Type("txtTab2SlackFHour", "+1", "+0"),
           Type("txtTab2SlackFMin", "10", "0"),
           Type("txtTab2FloodHour", "+1", "+0"),
           Type("txtTab2FloodMin", "10", "0"),
           Type("txtTab2FloodMult", "0.7", "0.6"),
           Type("txtTab2SlackEHour", "+1", "+0"),
           Type("txtTab2SlackEMin", "10", "0"),
           Type("txtTab2EbbHour", "+1", "+0"),
           Type("txtTab2EbbMin", "10", "0"),
           Type("txtTab2EbbMult", "0.5", "1")},
          {}};
}

// Height of tide 3.25; charted height 65, mean range 4.5, mean level 2.3, mast 12; charted
// depth 10, draft 5.
Form25 &OpenClearances() {
  Form25 &w = platform::Open<Form25>();
  showForTest(w);
  for (const auto &[box, text] :
       {std::pair{"txtHeight", "3.25"}, std::pair{"txtCH", "65"}, std::pair{"txtMTR", "4.5"},
        std::pair{"txtMTL", "2.3"}, std::pair{"txtBH", "12"}, std::pair{"txtCD", "10"},
        std::pair{"txtDraft", "5"}})
    EXPECT_TRUE(typeInto(w, box, text)) << box;
  return w;
}

const QStringList kVertical = {"Height of MHW above MLLW",
                               "Vertical Clearance =", "Actual Clearance ="};
const QStringList kDepth = {"Depth Clearance (under keel)"};

StaleCase VerticalClearances() {
  return {"vertical clearances",
          []() -> QWidget & { return OpenClearances(); },
          [](QWidget &w) { click(w, "cmdCalcVert"); },
          Shows(kVertical + QStringList{"66.35", "54.3"}),
          ShowsNone(kVertical),
          "resultVertical",
          {Type("txtHeight", "3.5", "3.25"), Type("txtCH", "66", "65"),
           Type("txtMTR", "4.6", "4.5"), Type("txtMTL", "2.4", "2.3"), Type("txtBH", "13", "12")},
          {}};
}

StaleCase DepthClearance() {
  return {"depth clearance",
          []() -> QWidget & { return OpenClearances(); },
          [](QWidget &w) { click(w, "cmdCalcVert"); },
          Shows(kDepth + QStringList{"8.25"}),
          ShowsNone(kDepth),
          "resultDepth",
          {Type("txtHeight", "3.5", "3.25"), Type("txtCD", "11", "10"), Type("txtDraft", "6", "5")},
          {}};
}

class StalePilotingResults : public ProgramTest {};

}  // namespace

// Every window of the table: the worked example, each input changed once, the command again.
TEST_F(StalePilotingResults, EveryInputTakesTheResultOffAndDisablesItsHandOns) {
  const StaleCase cases[] = {
      GreatCircle(),
      MidLatitudeDestination(),
      TraverseTable(),
      GreatCirclePoint(),
      RhumbPoint(),
      DistanceByTwoBearings(),
      FixByCrossBearings(),
      CourseMadeGood(),
      WindAndCurrent(
          "wind and current, CTS and SOA", "optCTSSOA", "resultCTSSOA", "N ",
          {"Course to Steer (CTS) without leeway  340.5°",
           "Course to Steer (CTS) with leeway       335.5°", "Speed of Advance (SOA)  5.7 knots"}),
      WindAndCurrent(
          "wind and current, CTS and required speed", "optCTSPLC", "resultCTSPLC", "Starboard",
          {"Course to Steer (CTS) without leeway  341.6°",
           "Course to Steer (CTS) with leeway       346.6°", "Required speed    6.3 knots"}),
      WindAndCurrent(
          "wind and current, CMG and SMG", "optCMGSMG", "resultCMGSMG", "W ",
          {"Course Made Good (CMG) without leeway 018°", "Course Made Good (CMG) with leeway 023°",
           "Speed Made Good (SMG)  6.3 knots"}),
      MoBoard("MoBoard, CPA from two observations", "optCPATypeA", "resultCPATypeA",
              {{"txtTime1", "1430"},
               {"txtRange1", "10.00"},
               {"txtBearing1", "030.0"},
               {"txtTime2", "1442"},
               {"txtRange2", "7.50"},
               {"txtBearing2", "034.0"},
               {"txtV1Course", "000.0"},
               {"txtV1Speed", "12.0"}},
              {"CPA = 2.03 nm in 33.7 minutes", "DRM = 198.3", "SRM = 12.9 knots"}),
      MoBoard("MoBoard, CPA from courses and speeds", "optCPATypeB", "resultCPATypeB",
              {{"txtCourse1", "000.0"},
               {"txtSpeed1", "10.0"},
               {"txtCourse2", "270.0"},
               {"txtSpeed2", "15.0"},
               {"txtBearing", "045.0"},
               {"txtRange", "8.00"}},
              {"CPA = 1.57 nm in 26.1 minutes", "DRM = 236.3", "SRM = 18.0 knots"}),
      MoBoard("MoBoard, intercept", "optIntercept", "resultIntercept",
              {{"txtSpeed1", "15.0"},
               {"txtCourse2", "150.0"},
               {"txtSpeed2", "20.0"},
               {"txtBearing", "000.0"},
               {"txtRange", "10.00"}},
              {"Course to intercept   041.8", "Course to intercept   138.2"}),
      MoBoard("MoBoard, true wind", "optWind", "resultWind",
              {{"txtCourse", "000.0"},
               {"txtSpeed", "10.0"},
               {"txtWindSpeed", "20.0"},
               {"txtWindDir", "045.0"}},
              {"True wind from 073.7° at 14.7 knots"}),
      MoBoard("MoBoard, apparent wind", "optWindApp", "resultWindApp",
              {{"txtCourse", "000.0"},
               {"txtSpeed", "10.0"},
               {"txtWindSpeed", "15.0"},
               {"txtWindDir", "090.0"}},
              {"Apparent wind from 056.3° relative at 18.0 knots"}),
      DistanceFromSpeedAndTime(),
      SpeedFromDistanceAndTime(),
      TimeFromDistanceAndSpeed(),
      HeightOfTide(),
      TidalCurrent(),
      VerticalClearances(),
      DepthClearance(),
  };
  for (const StaleCase &c : cases) {
    restartRun();
    RunStaleCase(c);
  }
}

// "Points on Great Circle Route" lists only the route the page shows; an open point window drops
// its list at the first change of the sailings window's boxes, and Point Latitude with it.
TEST_F(StalePilotingResults, TheGreatCircleListIsHandedOnFromTheStandingRouteOnly) {
  Form12 &s = showWindow<Form12>();
  click(s, "optGreatCircle");
  for (const auto &[box, text] : {std::pair{"txtL1Deg", "35"}, std::pair{"txtLo1Deg", "140"},
                                  std::pair{"txtL2Deg", "40"}, std::pair{"txtLo2Deg", "120"}})
    ASSERT_TRUE(typeInto(s, box, text)) << box;
  choose(s, "cboLo2", "E ");
  click(s, "cmdCalculate");
  ASSERT_TRUE(s.cmdPoints->isEnabled());
  ASSERT_TRUE(typeInto(s, "txtLo2Deg", "125"));
  EXPECT_FALSE(s.cmdPoints->isEnabled());
  click(s, "cmdPoints");
  EXPECT_EQ(platform::IfOpen<frmPointsOnGCR>(), nullptr);  // nothing listed

  click(s, "cmdCalculate");
  ASSERT_TRUE(s.cmdPoints->isEnabled());
  click(s, "cmdPoints");
  frmPointsOnGCR *p = platform::IfOpen<frmPointsOnGCR>();
  ASSERT_NE(p, nullptr);
  const QStringList list = surfaceLines(*p);
  ASSERT_FALSE(list.isEmpty());
  EXPECT_TRUE(list.first().contains("140°00.0'W")) << list.first().toStdString();
  showForTest(s);
  ASSERT_TRUE(typeInto(s, "txtL1Deg", "36"));
  EXPECT_TRUE(surfaceOf(s).empty());
  EXPECT_TRUE(surfaceLines(*p).isEmpty());
  EXPECT_FALSE(p->cmdWaypoint->isEnabled());
}

// "Points on Rhumb Line" likewise: disabled at the first change, enabled by the next Calculate.
TEST_F(StalePilotingResults, TheRhumbLinePointIsHandedOnFromTheStandingRouteOnly) {
  Form12 &s = showWindow<Form12>();
  for (const auto &[box, text] : {std::pair{"txtL1Deg", "30"}, std::pair{"txtLo1Deg", "70"},
                                  std::pair{"txtL2Deg", "40"}, std::pair{"txtLo2Deg", "60"}})
    ASSERT_TRUE(typeInto(s, box, text)) << box;
  click(s, "cmdCalculate");
  ASSERT_TRUE(s.cmdRhumbPoints->isEnabled());
  choose(s, "cboLo2", "E ");
  EXPECT_FALSE(s.cmdRhumbPoints->isEnabled());
  EXPECT_FALSE(s.data().LastRoute.has_value());
  click(s, "cmdRhumbPoints");
  EXPECT_EQ(platform::IfOpen<frmPointsOnRhumb>(), nullptr);
  choose(s, "cboLo2", "W ");
  click(s, "cmdCalculate");
  ASSERT_TRUE(s.cmdRhumbPoints->isEnabled());
  click(s, "cmdRhumbPoints");
  frmPointsOnRhumb *p = platform::IfOpen<frmPointsOnRhumb>();
  ASSERT_NE(p, nullptr);
  showForTest(*p);
  ASSERT_TRUE(typeInto(*p, "txtLDeg", "35"));
  click(*p, "cmdCalculate");
  EXPECT_TRUE(Page(*p).contains("65°00.0'W"));
}

// The height of tide goes to Vertical Clearances only with the worksheet that gave it; a height
// the tide window writes there takes off the clearances of the height before.
TEST_F(StalePilotingResults, VerticalClearancesTakesTheHeightOfTheWorksheetOnThePageOnly) {
  Form23 &t = showWindow<Form23>();
  EnterFallingTide(t);
  click(t, "cmdTides");
  click(t, "cmdVertical");
  Form25 *c = platform::IfOpen<Form25>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->txtHeight->text(), "6.5");
  showForTest(*c);
  ASSERT_TRUE(typeInto(*c, "txtCH", "65"));
  click(*c, "cmdCalcVert");
  ASSERT_TRUE(Page(*c).contains("Vertical Clearance ="));

  showForTest(t);
  ASSERT_TRUE(typeInto(t, "txtDesTime", "1200"));
  EXPECT_TRUE(surfaceOf(t).empty());
  click(t, "cmdVertical");
  EXPECT_TRUE(c->txtHeight->text().isEmpty());  // no height of a worksheet off the page
  EXPECT_TRUE(surfaceOf(*c).empty());           // nor clearances of the height before
  EXPECT_EQ(c->txtCH->text(), "65");

  showForTest(t);
  click(t, "cmdTides");
  click(t, "cmdVertical");
  EXPECT_EQ(c->txtHeight->text(), "5.0");
}

// A change of what a result does not read leaves it on the page.
TEST_F(StalePilotingResults, ChangesTheResultDoesNotReadTakeNothingOff) {
  {
    SCOPED_TRACE("wind and current: the lines name their problem");
    Form13 &w = showWindow<Form13>();
    for (const auto &[box, text] : {std::pair{"txtDC", "0"}, std::pair{"txtCS", "6"},
                                    std::pair{"txtSet", "90"}, std::pair{"txtDrift", "2"}})
      ASSERT_TRUE(typeInto(w, box, text)) << box;
    click(w, "cmdCalculate");
    click(w, "optCMGSMG");
    EXPECT_TRUE(Page(w).contains("Speed of Advance (SOA)  5.7 knots"));
    EXPECT_TRUE(w.ResultOf(piloting::CurrentProblem::CtsSoa)->standing());
  }
  {
    SCOPED_TRACE("bearings: each tool's inputs take only its own result off");
    Form21 &w = showWindow<Form21>();
    for (const auto &[box, text] :
         {std::pair{"txtB1", "73"}, std::pair{"txtB2", "101"}, std::pair{"txtB3", "123"},
          std::pair{"txtI1", "1"}, std::pair{"txtI2", "1"}, std::pair{"txtBearing1", "30"},
          std::pair{"txtBearing2", "60"}, std::pair{"txtDist", "5"}})
      ASSERT_TRUE(typeInto(w, box, text)) << box;
    click(w, "cmdCalculateC");
    click(w, "cmdCalculateD");
    ASSERT_TRUE(Page(w).contains("5.00 nm"));
    ASSERT_TRUE(typeInto(w, "txtL1Deg", "41"));  // the fix tool
    ASSERT_TRUE(typeInto(w, "txtI2", "2"));      // the course made good goes alone
    EXPECT_TRUE(Page(w).contains("5.00 nm"));
    EXPECT_TRUE(w.txtResultCourse->text().isEmpty());
    click(w, "cmdCalculateC");
    ASSERT_EQ(w.txtResultCourse->text(), QString::fromUtf8("325°"));
    ASSERT_TRUE(typeInto(w, "txtDist", "6"));  // the distances are off the page already
    EXPECT_EQ(w.txtResultCourse->text(), QString::fromUtf8("325°"));
    EXPECT_TRUE(surfaceOf(w).empty());
  }
  {
    SCOPED_TRACE("manoeuvring board: the boxes of another type");
    Form20 &w = showWindow<Form20>();
    click(w, "optWind");
    for (const auto &[box, text] : {std::pair{"txtCourse", "0"}, std::pair{"txtSpeed", "10"},
                                    std::pair{"txtWindSpeed", "20"}, std::pair{"txtWindDir", "45"}})
      ASSERT_TRUE(typeInto(w, box, text)) << box;
    click(w, "cmdCalculate");
    setText(w, "txtRange1", "5");
    EXPECT_TRUE(Page(w).contains("True wind from 073.7° at 14.7 knots"));
  }
  {
    SCOPED_TRACE("clearances: the depth and the clearances overhead apart");
    Form25 &w = OpenClearances();
    click(w, "cmdCalcVert");
    ASSERT_TRUE(typeInto(w, "txtDraft", "6"));
    Shows(kVertical)(w);
    ShowsNone(kDepth)(w);
    click(w, "cmdCalcVert");
    ASSERT_TRUE(typeInto(w, "txtBH", "13"));
    Shows(kDepth)(w);
    ShowsNone(kVertical)(w);
  }
  {
    SCOPED_TRACE("tide: the date, the numbers and the reference station are not read");
    Form23 &w = showWindow<Form23>();
    EnterFallingTide(w);
    click(w, "cmdTides");
    ASSERT_TRUE(typeInto(w, "txtRefSta", "Ref"));
    ASSERT_TRUE(typeInto(w, "txtLocNo", "12"));
    ASSERT_TRUE(typeInto(w, "txtYear", "2024"));
    choose(w, "cboDay", "15");
    choose(w, "cboMonth", "Mar");
    EXPECT_TRUE(Page(w).contains("+6.5 ft"));
  }
  {
    SCOPED_TRACE("current: the reference station is not read");
    Form24 &w = showWindow<Form24>();
    for (const auto &[box, text] :
         {std::pair{"txtDesTime", "0740"}, std::pair{"txtTimeSlackBeforeFlood", "0600"},
          std::pair{"txtSetFlood", "45"}, std::pair{"txtTimeFlood", "0900"},
          std::pair{"txtVelFlood", "2.0"}, std::pair{"txtTab2FloodMult", "0.6"}})
      ASSERT_TRUE(typeInto(w, box, text)) << box;
    click(w, "cmdCurrents");
    ASSERT_TRUE(typeInto(w, "txtRefSta", "Ref"));
    EXPECT_TRUE(Page(w).contains(" 1.0 kn"));
  }
}

// 60D = ST: a computed figure that the student types over, or that the next command reads, is
// the student's input from then on, and no later change takes it off.
TEST_F(StalePilotingResults, AComputedFigureTypedOverOrReadOnIsTheStudentsInput) {
  Form16 &w = showWindow<Form16>();
  ASSERT_TRUE(typeInto(w, "txtDistance", "10"));
  ASSERT_TRUE(typeInto(w, "txtSpeed", "6"));
  click(w, "cmdTime");
  ASSERT_EQ(w.txtTime->text(), "100");
  // The hour changed by hand: the total goes, the days, hours and minutes are the student's.
  ASSERT_TRUE(typeInto(w, "txth", "2"));
  EXPECT_TRUE(w.txtTime->text().isEmpty());
  ASSERT_TRUE(typeInto(w, "txtSpeed", "12"));
  EXPECT_EQ(w.txth->text(), "2");
  EXPECT_EQ(w.txtM->text(), "40");
  click(w, "cmdDistance");
  EXPECT_EQ(w.txtDistance->text(), "32.0");  // 160 minutes at 12 knots
  // The speed computed from that distance: the distance it read stays, now an input.
  ASSERT_TRUE(typeInto(w, "txtM", "20"));
  EXPECT_TRUE(w.txtDistance->text().isEmpty());
  ASSERT_TRUE(typeInto(w, "txtDistance", "28"));
  click(w, "cmdSpeed");
  EXPECT_EQ(w.txtSpeed->text(), "12.0");
  click(w, "cmdDistance");
  EXPECT_EQ(w.txtDistance->text(), "28.0");
  EXPECT_EQ(w.txtSpeed->text(), "12.0");
}
