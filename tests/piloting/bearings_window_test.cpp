// The bearings window as the student uses it: distance by two bearings with its interlocked
// run inputs, the cross-bearing fix and the course made good by three bearings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "piloting/bearings_window.h"
#include "platform/input/colours.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"

using namespace wtest;
using piloting::Form21;

namespace {

const QString D = QString(QChar(0x00B0));
const QString kIndent(14, QLatin1Char(' '));  // print column 15

class BearingsWindow : public OneWindow<Form21> {
 protected:
  bool visible(const char *name) { return find<QWidget>(*w, name)->isVisible(); }
  bool enabled(const char *name) { return find<QWidget>(*w, name)->isEnabled(); }
  QString text(const char *name) { return find<QLineEdit>(*w, name)->text(); }
  QColor colour(const char *name) { return box(*w, name)->backColor(); }
  QStringList printed() {
    QStringList out;
    for (const QString &l : surfaceLines(*w)) out << (l.startsWith(kIndent) ? l.mid(14) : "?" + l);
    return out;
  }
  void typeAll(std::initializer_list<std::pair<const char *, const char *>> inputs) {
    for (const auto &[name, keys] : inputs) ASSERT_TRUE(typeInto(*w, name, keys)) << name;
  }
};

}  // namespace

TEST_F(BearingsWindow, StartStateAndBearingTypes) {
  EXPECT_EQ(w->windowTitle(),
            "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings");
  EXPECT_TRUE(w->optRel->isChecked());
  EXPECT_EQ(focused(), box(*w, "txtBearing1"));
  for (const char *hidden : {"txtCourse", "lblVesselCourse", "Label14", "txtResultCourse",
                             "Label26", "Label27", "Label28"})
    EXPECT_FALSE(visible(hidden)) << hidden;
  EXPECT_TRUE(visible("txtFixL") && visible("txtFixLo"));
  EXPECT_EQ(find<QLabel>(*w, "lblB1")->text(), D + " Relative (off the bow)");
  for (const char *list : {"cboL1", "cboL2"})
    EXPECT_EQ(find<QComboBox>(*w, list)->currentText(), "N ");
  for (const char *list : {"cboLo1", "cboLo2"})
    EXPECT_EQ(find<QComboBox>(*w, list)->currentText(), "W ");

  click(*w, "optTrue");
  EXPECT_TRUE(visible("txtCourse"));
  EXPECT_EQ(find<QLabel>(*w, "lblCourse")->text(), D + " True");
  EXPECT_EQ(find<QLabel>(*w, "lblB2")->text(), D + " True");
  typeAll({{"txtCourse", "350"}, {"txtBearing1", "20"}, {"txtBearing2", "50"}, {"txtDist", "5"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(printed()[0], "Distance of object at second bearing 5.00 nm");

  click(*w, "optMag");
  EXPECT_EQ(find<QLabel>(*w, "lblB1")->text(), D + " Magnetic");
  for (const char *b : {"txtCourse", "txtBearing1", "txtBearing2", "txtDist"})
    EXPECT_EQ(text(b), "") << b;
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  click(*w, "optRel");
  EXPECT_FALSE(visible("txtCourse"));
  EXPECT_EQ(find<QLabel>(*w, "lblB1")->text(), D + " Relative (off the bow)");
}

// The student types the bearings and the run with Tab between them and calculates with the
// access key: each value lands in the box the window shows next, whether the keys come one by
// one or at once. Under a type with a course, the chosen type is the stop before the course.
TEST_F(BearingsWindow, ValuesTypedWithTabLandInTheBoxesShownNext) {
  struct Case {
    const char *type, *keys;
  };
  const Case cases[] = {{"optRel", "30\t60\t4.2"}, {"optTrue", "\t350\t20\t50\t4.2"}};
  for (const Case &c : cases) {
    for (const bool atOnce : {false, true}) {
      SCOPED_TRACE(std::string(c.type) + (atOnce ? " at once" : " one by one"));
      click(*w, c.type);
      if (std::string(c.type) == "optRel") {
        ASSERT_TRUE(moveFocus(*w, "txtBearing1"));
      }
      std::vector<Key> keys = KeysOf(c.keys);
      keys.push_back({Qt::Key_D, Qt::AltModifier});
      atOnce ? typeAtOnce(*w, keys) : typeOneByOne(*w, keys);
      processEvents();
      EXPECT_EQ(text("txtDist"), "4.2");
      EXPECT_TRUE(messages().isEmpty()) << lastMessage().toStdString();
      EXPECT_EQ(printed(), (QStringList{"Distance of object at second bearing 4.20 nm",
                                        "Distance of object when abeam 3.64 nm",
                                        "Distance until object is abeam 2.10 nm"}));
      click(*w, "cmdClearD");
    }
  }
}

TEST_F(BearingsWindow, BearingRangesFollowTheType) {
  struct Case {
    const char *keys;
    bool out;     // red with "Out of Range" once typed
    bool leaves;  // the focus may leave the box
  };
  // A relative bearing is judged once its text can no longer become one of 1 to 90: "0" may
  // still become "045", so it shows nothing but may not be left as it stands.
  for (const Case &c :
       {Case{"045", false, true}, Case{"0", false, false}, Case{"1", false, true},
        Case{"90", false, true}, Case{"91", true, false}, Case{"0.5", true, false}}) {
    clearMessages();
    ASSERT_TRUE(typeInto(*w, "txtBearing1", c.keys));
    EXPECT_EQ(colour("txtBearing1") == platform::ErrorBackColor(), c.out) << c.keys;
    EXPECT_EQ(messages().contains("Out of Range"), c.out) << c.keys;
    EXPECT_EQ(moveFocus(*w, "txtBearing2"), c.leaves) << c.keys;
  }
  // The type cannot change while the bearing is out of range.
  click(*w, "optTrue");
  EXPECT_TRUE(w->optRel->isChecked());
  EXPECT_EQ(text("txtBearing1"), "0.5");
  setText(*w, "txtBearing1", "");
  EXPECT_TRUE(moveFocus(*w, "txtBearing2"));

  click(*w, "optComp");
  for (const Case &c :
       {Case{"0", false, true}, Case{"359", false, true}, Case{"360", true, false}}) {
    clearMessages();
    ASSERT_TRUE(typeInto(*w, "txtBearing2", c.keys));
    EXPECT_EQ(messages().contains("Out of Range"), c.out) << c.keys;
  }
}

TEST_F(BearingsWindow, DistanceFromSpeedAndTimes) {
  typeAll({{"txtBearing1", "30"},
           {"txtBearing2", "60"},
           {"txtSpeed", "10"},
           {"txtTime1", "1000"},
           {"txtTime2", "1030"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(printed(), (QStringList{"Distance of object at second bearing 5.00 nm",
                                    "Distance of object when abeam 4.33 nm",
                                    "Distance until object is abeam 2.50 nm", "Run Time 0h30m",
                                    "Time from second bearing to object abeam 15 min.",
                                    "Time of object abeam 1045"}));
  EXPECT_NEAR(surfaceOf(*w).texts()[0].user.y(), 4500, 1);

  // A refused run leaves none of the earlier results beside the changed boxes.
  setText(*w, "txtTime1", "2350");
  setText(*w, "txtTime2", "0010");
  click(*w, "cmdCalculateD");
  EXPECT_EQ(lastMessage(), "Error:  Time1 later than Time2");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  setText(*w, "txtTime2", "2359");
  click(*w, "cmdCalculateD");
  ASSERT_EQ(printed().size(), 6);
  setText(*w, "txtBearing2", "30");
  click(*w, "cmdCalculateD");
  EXPECT_EQ(lastMessage(), "Incorrect bearings.  Not moving towards object.");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  click(*w, "cmdClearD");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  for (const char *b : {"txtBearing1", "txtSpeed", "txtTime1", "txtTime2"}) {
    EXPECT_EQ(text(b), "") << b;
    EXPECT_TRUE(enabled(b)) << b;
  }
}

// True bearings on the port bow, the second abaft the beam: the angles are 57 and 108 degrees,
// the run 2.9 nm, and the object was abeam before the second bearing, so no time to abeam is
// given.
TEST_F(BearingsWindow, DistanceWithTheObjectPastTheBeam) {
  click(*w, "optTrue");
  typeAll({{"txtCourse", "5"},
           {"txtBearing1", "308"},
           {"txtBearing2", "257"},
           {"txtSpeed", "5.8"},
           {"txtTime1", "0930"},
           {"txtTime2", "1000"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(printed(), (QStringList{"Distance of object at second bearing 3.13 nm",
                                    "Distance of object when abeam 2.98 nm",
                                    "Object already past the beam", "Run Time 0h30m"}));
}

// True bearings on opposite bows of the course, across north: no fixed object, nothing printed.
TEST_F(BearingsWindow, DistanceRefusesBearingsOnOppositeBows) {
  click(*w, "optTrue");
  typeAll({{"txtCourse", "0"}, {"txtBearing1", "350"}, {"txtBearing2", "20"}, {"txtDist", "5"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(messages(), QStringList{"Incorrect bearings.  Not moving towards object."});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  // Both on the port bow: the law of sines, 10 and 40 degrees on the bow.
  setText(*w, "txtBearing2", "320");
  click(*w, "cmdCalculateD");
  ASSERT_EQ(printed().size(), 3);
  EXPECT_EQ(printed()[0], "Distance of object at second bearing 1.74 nm");
  clearMessages();
  setText(*w, "txtCourse", "350");
  setText(*w, "txtBearing1", "308");
  setText(*w, "txtBearing2", "36");
  click(*w, "cmdCalculateD");
  EXPECT_EQ(messages(), QStringList{"Incorrect bearings.  Not moving towards object."});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
}

TEST_F(BearingsWindow, RunInputsInterlock) {
  typeAll({{"txtDist", "3"}});
  for (const char *b :
       {"txtSpeed", "txtTimeh", "txtTimem", "txtLog1", "txtLog2", "txtTime1", "txtTime2"}) {
    EXPECT_FALSE(enabled(b)) << b;
    EXPECT_EQ(colour(b), platform::InactiveBackColor()) << b;
  }
  pressKey(*w, "txtDist", Qt::Key_Backspace);
  for (const char *b : {"txtSpeed", "txtTimeh", "txtLog2", "txtTime2"}) {
    EXPECT_TRUE(enabled(b)) << b;
    EXPECT_EQ(colour(b), platform::NormalBackColor()) << b;
  }

  // A speed, then a run time; the run time taken away again.
  typeAll({{"txtSpeed", "10"}, {"txtTimem", "30"}});
  for (const char *b : {"txtDist", "txtLog1", "txtLog2", "txtTime1", "txtTime2"})
    EXPECT_FALSE(enabled(b)) << b;
  pressKey(*w, "txtTimem", Qt::Key_Backspace);
  pressKey(*w, "txtTimem", Qt::Key_Backspace);
  EXPECT_TRUE(enabled("txtTime1") && enabled("txtTime2"));
  EXPECT_FALSE(enabled("txtDist") || enabled("txtLog1"));

  // Minutes: up to 99 without hours, 59 with; above 59 the hour box is not used.
  clearMessages();
  typeAll({{"txtTimem", "75"}});
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(enabled("txtTimeh"));
  typeAll({{"txtTimem", "45"}, {"txtTimeh", "2"}, {"txtTimem", "59"}});
  EXPECT_TRUE(messages().isEmpty());
  typeAll({{"txtTimem", "60"}});
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(enabled("txtTimeh"));
  EXPECT_EQ(colour("txtTimem"), platform::ErrorBackColor());
}

TEST_F(BearingsWindow, LogsAndLogOrder) {
  typeAll({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtLog1", "15.5"}});
  EXPECT_FALSE(enabled("txtDist") || enabled("txtSpeed") || enabled("txtTime1"));
  EXPECT_TRUE(enabled("txtLog2"));
  // Both log boxes take up to 9999.9.
  clearMessages();
  typeAll({{"txtLog2", "9999.9"}});
  EXPECT_TRUE(messages().isEmpty());
  typeAll({{"txtLog2", "12.3"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(lastMessage(), "Error:  Log1 greater than Log2");
  typeAll({{"txtLog1", "10000"}});
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(colour("txtLog1"), platform::ErrorBackColor());  // the interlock leaves its own colour
  typeAll({{"txtLog1", "12.3"}, {"txtLog2", "15.5"}});
  click(*w, "cmdCalculateD");
  EXPECT_EQ(printed()[0], "Distance of object at second bearing 3.20 nm");
}

TEST_F(BearingsWindow, DegreesAtTheirBoundLockTheMinutes) {
  typeAll({{"txtL1Min", "30"}, {"txtL1Deg", "90"}});
  EXPECT_EQ(text("txtL1Min"), "");
  EXPECT_FALSE(enabled("txtL1Min"));
  EXPECT_EQ(colour("txtL1Min"), platform::LockedBackColor());
  pressKey(*w, "txtL1Deg", Qt::Key_Backspace);
  EXPECT_TRUE(enabled("txtL1Min"));
  EXPECT_EQ(colour("txtL1Min"), platform::NormalBackColor());
  typeAll({{"txtLo2Deg", "180"}});
  EXPECT_FALSE(enabled("txtLo2Min"));
}

TEST_F(BearingsWindow, FixByCrossBearings) {
  typeAll({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtDist", "5"}});
  click(*w, "cmdCalculateD");
  ASSERT_FALSE(surfaceLines(*w).isEmpty());

  typeAll({{"txtL1Deg", "41"},
           {"txtL1Min", "0"},
           {"txtLo1Deg", "71"},
           {"txtLo1Min", "0"},
           {"txtBg1", "123.5"},
           {"txtL2Deg", "41"},
           {"txtL2Min", "10"},
           {"txtLo2Deg", "71"},
           {"txtLo2Min", "0"},
           {"txtBg2", "56.4"}});
  platform::ResetBeepCount();
  typeKeys(*w, "txtBg2", ",");
  EXPECT_EQ(platform::BeepCount(), 1);  // a comma is not a key of the boxes
  setText(*w, "txtL2Min", "10,0");      // but a pasted one reads as the point
  click(*w, "cmdCalculateF2");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_DOUBLE_EQ(w->L2, 41 + 10 / 60.0);
  EXPECT_TRUE(surfaceLines(*w).isEmpty());  // the distance results are gone
  EXPECT_TRUE(visible("Label26") && visible("Label27"));
  EXPECT_EQ(text("txtFixL"), "41" + D + "05.0'N");
  EXPECT_EQ(text("txtFixLo"), "71" + D + "10.0'W");
  EXPECT_FALSE(visible("Label28"));

  // A poor cut: the warning.
  typeAll({{"txtBg1", "150"}, {"txtBg2", "10"}});
  click(*w, "cmdCalculateF2");
  EXPECT_TRUE(visible("Label28"));

  // Mirror in east longitude.
  w->cboLo1->setCurrentIndex(1);
  w->cboLo2->setCurrentIndex(1);
  typeAll({{"txtBg1", "236.5"}, {"txtBg2", "303.6"}});
  click(*w, "cmdCalculateF2");
  EXPECT_EQ(text("txtFixLo"), "71" + D + "10.0'E");

  // Diverging lines: the message, and no fix of the earlier bearings left standing.
  typeAll({{"txtBg1", "270"}, {"txtBg2", "90"}});
  click(*w, "cmdCalculateF2");
  EXPECT_EQ(lastMessage(), "Check data.  Ambiguous intersection.");
  for (const char *hidden : {"Label26", "Label27", "txtFixL", "txtFixLo", "Label28"})
    EXPECT_FALSE(visible(hidden)) << hidden;
  EXPECT_EQ(text("txtFixLo"), "");

  // Parallel lines, and lines that meet only behind the objects: no far crossing as a fix.
  for (const char *bg2 : {"350", "349"}) {
    typeAll({{"txtBg1", "236.5"}, {"txtBg2", "303.6"}});
    click(*w, "cmdCalculateF2");
    ASSERT_TRUE(visible("txtFixL"));
    typeAll({{"txtBg1", "350"}, {"txtBg2", bg2}});
    click(*w, "cmdCalculateF2");
    EXPECT_EQ(lastMessage(), "Check data.  The bearing lines do not cross near the objects.");
    for (const char *hidden : {"Label26", "Label27", "txtFixL", "txtFixLo", "Label28"})
      EXPECT_FALSE(visible(hidden)) << hidden << " " << bg2;
    EXPECT_EQ(text("txtFixL"), "") << bg2;
  }

  // Bearings a degree apart on objects 9 miles apart cross 40 and 49 miles out; equal ones are
  // parallel lines: no fix.
  typeAll({{"txtL1Deg", "44"},
           {"txtL1Min", "21.1"},
           {"txtLo1Deg", "6"},
           {"txtLo1Min", "18.9"},
           {"txtL2Deg", "44"},
           {"txtL2Min", "26.1"},
           {"txtLo2Deg", "6"},
           {"txtLo2Min", "9"},
           {"txtBg1", "299"},
           {"txtBg2", "300"}});
  click(*w, "cmdCalculateF2");
  EXPECT_EQ(text("txtFixL"), "44" + D + "01.4'N");  // 40 and 49 miles out
  EXPECT_EQ(text("txtFixLo"), "7" + D + "07.9'E");
  EXPECT_TRUE(visible("Label28"));
  clearMessages();
  typeAll({{"txtBg2", "299"}});
  click(*w, "cmdCalculateF2");
  EXPECT_EQ(messages(),
            QStringList{"Check data.  The bearing lines do not cross near the objects."});
  for (const char *hidden : {"Label26", "Label27", "txtFixL", "txtFixLo", "Label28"})
    EXPECT_FALSE(visible(hidden)) << hidden;
  EXPECT_EQ(text("txtFixL") + text("txtFixLo"), "");

  w->chkReciprocal->setChecked(true);
  click(*w, "cmdClearF2");
  for (const char *hidden : {"Label26", "Label27", "txtFixL", "txtFixLo", "Label28"})
    EXPECT_FALSE(visible(hidden)) << hidden;
  EXPECT_FALSE(w->chkReciprocal->isChecked());
  EXPECT_EQ(text("txtBg1"), "");
  EXPECT_EQ(w->cboLo1->currentText(), "E ");  // the lists stay
}

// The descriptions of the three tools show their last lines whole (descenders included).
TEST_F(BearingsWindow, DescriptionsShowWhole) {
  for (const char *name : {"Label1", "Label15", "Label5"}) {
    auto *l = find<QLabel>(*w, name);
    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
  }
}

TEST_F(BearingsWindow, CourseMadeGood) {
  typeAll({{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtDist", "5"}});
  click(*w, "cmdCalculateD");

  typeAll({{"txtB1", "73"}, {"txtB2", "101"}, {"txtB3", "123"}, {"txtI1", "1"}, {"txtI2", "2"}});
  click(*w, "cmdCalculateC");
  EXPECT_TRUE(visible("txtResultCourse") && visible("Label14"));
  EXPECT_EQ(text("txtResultCourse"), "325" + D);
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  // Across 0: asked; No stops the run (no earlier course left), Yes unwraps.
  typeAll({{"txtB1", "345"}, {"txtB2", "355"}, {"txtB3", "5"}, {"txtI2", "1"}});
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  click(*w, "cmdCalculateC");
  ASSERT_EQ(platform::RecordedMessages().size(), 1);
  EXPECT_EQ(platform::RecordedMessages()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(
      lastMessage(),
      QString::fromUtf8("Bearing values are not monotonically increasing or decreasing.  "
                        "If correct (on both sides of 0\u00BA) press Yes.  If not, press No."));
  EXPECT_FALSE(visible("txtResultCourse") || visible("Label14"));
  EXPECT_EQ(text("txtResultCourse"), "");
  recordMessages();
  click(*w, "cmdCalculateC");
  EXPECT_EQ(text("txtResultCourse"), "265" + D);

  clearMessages();
  typeAll({{"txtB3", "345"}});
  click(*w, "cmdCalculateC");
  EXPECT_EQ(lastMessage(), "Check data.  No two bearings can be the same.");
  EXPECT_FALSE(visible("txtResultCourse") || visible("Label14"));  // none, as for every check
  EXPECT_EQ(text("txtResultCourse"), "");

  // Two successive bearings 180 degrees apart: the message, and no course.
  typeAll({{"txtB1", "10"}, {"txtB2", "190"}, {"txtB3", "200"}});
  click(*w, "cmdCalculateC");
  EXPECT_EQ(lastMessage(), QString::fromUtf8("Two successive bearings cannot be 180\u00B0 apart."));
  EXPECT_FALSE(visible("txtResultCourse") || visible("Label14"));
  EXPECT_EQ(text("txtResultCourse"), "");
  typeAll({{"txtB1", "345"}, {"txtB2", "355"}, {"txtB3", "5"}});
  setText(*w, "txtI1", "");
  click(*w, "cmdCalculateC");
  EXPECT_EQ(lastMessage(), "Intervals cannot be zero or blank.");

  click(*w, "cmdClearC");
  EXPECT_FALSE(visible("txtResultCourse") || visible("Label14"));
  EXPECT_EQ(text("txtB1"), "");
}

namespace {

// The three distance lines of relative angles a1 and a2 (degrees) and a run of d nm, by the law
// of sines in the triangle of the two positions and the object.
QStringList TwoBearingLines(double a1, double a2, double d) {
  const double rad = 3.14159265358979323846 / 180;
  const double dist2 = d * std::sin(a1 * rad) / std::sin((a2 - a1) * rad);
  const double abeam = dist2 * std::sin(a2 * rad), toGo = dist2 * std::cos(a2 * rad);
  const auto nm = [](double x) { return QString::number(x, 'f', 2) + " nm"; };
  return {"Distance of object at second bearing " + nm(dist2),
          "Distance of object when abeam " + nm(abeam),
          "Distance until object is abeam " + nm(toGo)};
}

// A box typed as the student types it, or (keys nullptr) emptied.
struct Typed {
  const char *box;
  const char *keys;
};

// Each box typed or emptied, in order.
void TypeEach(QWidget &w, const std::vector<Typed> &typed) {
  for (const Typed &t : typed) {
    if (t.keys)
      ASSERT_TRUE(typeInto(w, t.box, t.keys)) << t.box;
    else
      setText(w, t.box, "");
  }
}

}  // namespace

// A box the distance needs, left empty while what goes with it is typed, is asked for with the
// focus in it and nothing printed; a typed 0 and equal log readings are values.
TEST_F(BearingsWindow, DistanceAsksForABlankCourseBearingLogOrTime) {
  struct Case {
    const char *type;  // the bearing type's option
    std::vector<Typed> typed;
    const char *message;  // nullptr: worked
    const char *focus;    // the box the message sends the student to
    double run;           // when worked: the run, from the angles 30 and 60 on the bow
  };
  const std::vector<Case> cases = {
      // True bearings 30 and 60 with no course: not the angles on the bow of a course 000.
      {"optTrue",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtDist", "5"}},
       "Enter the vessel's course.",
       "txtCourse",
       0},
      {"optTrue",
       {{"txtCourse", "0"}, {"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtDist", "5"}},
       nullptr,
       nullptr,
       5},
      {"optComp",
       {{"txtCourse", "10"}, {"txtBearing1", "40"}, {"txtDist", "5"}},
       "Enter both bearings.",
       "txtBearing2",
       0},
      {"optRel",
       {{"txtBearing2", "60"}, {"txtDist", "5"}},
       "Enter both bearings.",
       "txtBearing1",
       0},
      // A lone log reading is no run from 0.
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtLog1", "104.6"}},
       "Enter both log readings.",
       "txtLog2",
       0},
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtLog2", "109.6"}},
       "Enter both log readings.",
       "txtLog1",
       0},
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtLog1", "0"}, {"txtLog2", "5"}},
       nullptr,
       nullptr,
       5},
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtLog1", "104.6"}, {"txtLog2", "104.6"}},
       nullptr,
       nullptr,
       0},
      // A speed and one clock time; a speed without a time; clock times without a speed.
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "10"}, {"txtTime1", "1000"}},
       "Enter both clock times.",
       "txtTime2",
       0},
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "10"}},
       "Enter the run time or the clock times.",
       "txtTimeh",
       0},
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtTime1", "1000"}, {"txtTime2", "1030"}},
       "Enter the speed.",
       "txtSpeed",
       0},
      // Minutes with the hour box empty: 30 minutes at 10 knots.
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtSpeed", "10"}, {"txtTimem", "30"}},
       nullptr,
       nullptr,
       5},
      // Clock times out of order are refused in their own words, at the second.
      {"optRel",
       {{"txtBearing1", "30"}, {"txtBearing2", "60"}, {"txtTime1", "2350"}, {"txtTime2", "0010"}},
       "Error:  Time1 later than Time2",
       "txtTime2",
       0},
      // A log box closed by the distance, still holding a reading, is not read: the run is the
      // distance.
      {"optRel",
       {{"txtBearing1", "30"},
        {"txtBearing2", "60"},
        {"txtLog1", "100"},
        {"txtLog2", "110"},
        {"txtLog2", nullptr},
        {"txtDist", "5"}},
       nullptr,
       nullptr,
       5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.typed.front().box << " "
                                    << (c.message ? c.message : "worked"));
    click(*w, "optTrue");  // each option clears the tool
    click(*w, c.type);
    ASSERT_NO_FATAL_FAILURE(TypeEach(*w, c.typed));
    clearMessages();
    click(*w, "cmdCalculateD");
    if (c.message) {
      expectAskedFor(*w, c.message, c.focus);
      EXPECT_TRUE(surfaceLines(*w).isEmpty());
    } else {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_EQ(printed().mid(0, 3), TwoBearingLines(30, 60, c.run));
    }
  }
  // The closed log box of the last run still shows its reading.
  EXPECT_FALSE(enabled("txtLog1"));
  EXPECT_EQ(text("txtLog1"), "100");
}

// The fix asks for an object's position, latitude or longitude left empty (both its boxes) and
// for a bearing; an empty minutes box beside typed degrees and a typed 0 are values.
TEST_F(BearingsWindow, FixAsksForABlankPositionOrBearing) {
  struct Case {
    std::vector<Typed> changed;  // from two objects on one meridian, 10' apart
    const char *message;         // nullptr: the fix
    const char *focus;
    const char *fixLo;
  };
  const std::vector<Case> cases = {
      {{{"txtL2Deg", nullptr}, {"txtL2Min", nullptr}},
       "Enter the second object's latitude.",
       "txtL2Deg",
       nullptr},
      {{{"txtLo1Deg", nullptr}, {"txtLo1Min", nullptr}},
       "Enter the first object's longitude.",
       "txtLo1Deg",
       nullptr},
      {{{"txtL2Deg", nullptr},
        {"txtL2Min", nullptr},
        {"txtLo2Deg", nullptr},
        {"txtLo2Min", nullptr}},
       "Enter the second object's position.",
       "txtL2Deg",
       nullptr},
      {{{"txtBg1", nullptr}}, "Enter both bearings.", "txtBg1", nullptr},
      {{{"txtBg2", nullptr}}, "Enter both bearings.", "txtBg2", nullptr},
      // 41 degrees with the minutes empty is 41 00.0.
      {{{"txtL1Min", nullptr}}, nullptr, nullptr, "71\u00B010.0'W"},
      // Both objects on the meridian of Greenwich: the fix 10' west of it.
      {{{"txtLo1Deg", "0"}, {"txtLo1Min", nullptr}, {"txtLo2Deg", "0"}, {"txtLo2Min", "0"}},
       nullptr,
       nullptr,
       "0\u00B010.0'W"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message ? c.message : c.fixLo);
    click(*w, "cmdClearF2");
    typeAll({{"txtL1Deg", "41"},
             {"txtL1Min", "0"},
             {"txtLo1Deg", "71"},
             {"txtLo1Min", "0"},
             {"txtBg1", "123.5"},
             {"txtL2Deg", "41"},
             {"txtL2Min", "10"},
             {"txtLo2Deg", "71"},
             {"txtLo2Min", "0"},
             {"txtBg2", "56.4"}});
    ASSERT_NO_FATAL_FAILURE(TypeEach(*w, c.changed));
    clearMessages();
    click(*w, "cmdCalculateF2");
    if (c.message) {
      expectAskedFor(*w, c.message, c.focus);
      EXPECT_FALSE(visible("txtFixL") || visible("txtFixLo"));
    } else {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_EQ(text("txtFixL"), "41" + D + "05.0'N");
      EXPECT_EQ(text("txtFixLo"), QString::fromUtf8(c.fixLo));
    }
  }
}

// The course made good asks for a bearing left empty, after the intervals; bearings that start
// at 0 are values: the book's 73, 101 and 123 turned 73 degrees to port give 354 - 73.
TEST_F(BearingsWindow, CourseMadeGoodAsksForABlankBearing) {
  struct Case {
    const char *b1, *b2, *b3, *i1;
    const char *message;
    const char *focus;
  };
  const Case cases[] = {
      {"73", "101", "", "1", "Enter all three bearings.", "txtB3"},
      {"", "101", "123", "1", "Enter all three bearings.", "txtB1"},
      {"73", "", "123", "", "Intervals cannot be zero or blank.", nullptr},
      {"0", "28", "50", "1", nullptr, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.b1 << " " << c.b2 << " " << c.b3);
    click(*w, "cmdClearC");
    for (const auto &[name, keys] : {std::pair{"txtB1", c.b1},
                                     {"txtB2", c.b2},
                                     {"txtB3", c.b3},
                                     {"txtI1", c.i1},
                                     {"txtI2", "1"}})
      setText(*w, name, keys);
    clearMessages();
    click(*w, "cmdCalculateC");
    if (c.message) {
      EXPECT_EQ(messages(), QStringList{c.message});
      if (c.focus) {
        EXPECT_EQ(focused(), box(*w, c.focus));
      }
      EXPECT_FALSE(visible("txtResultCourse"));
    } else {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_EQ(text("txtResultCourse"), "281" + D);
    }
  }
}
