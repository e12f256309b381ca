// The wind and current window as the student uses it.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <set>
#include <utility>

#include "piloting/speed_time_distance_window.h"
#include "piloting/wind_current_window.h"
#include "piloting_fixture.h"

using namespace wtest;
using piloting::Form13;

namespace {

class WindCurrentWindow : public PilotingWindows {
 protected:
  void SetUp() override {
    PilotingWindows::SetUp();
    w = &showWindow<Form13>();
  }
  void TypeCrossCurrent() {
    ASSERT_TRUE(typeInto(*w, "txtDC", "0"));
    ASSERT_TRUE(typeInto(*w, "txtCS", "6"));
    ASSERT_TRUE(typeInto(*w, "txtSet", "90"));
    ASSERT_TRUE(typeInto(*w, "txtDrift", "2"));
  }
  QStringList printed() const {
    QStringList out;
    for (const QString &l : surfaceLines(*w)) out << l.trimmed();
    return out;
  }
  Form13 *w = nullptr;
};

TEST_F(WindCurrentWindow, EveryWindTextReadsAsItsOwnWind) {
  auto *list = find<QComboBox>(*w, "cboWind");
  ASSERT_EQ(list->count(), 10);
  std::set<piloting::WindFrom> seen;
  for (int i = 0; i < list->count(); ++i) {
    const piloting::WindFrom wind = piloting::ParseWindFrom(list->itemText(i).toStdString());
    EXPECT_EQ(wind, piloting::WindItems()[i].wind) << list->itemText(i).toStdString();
    seen.insert(wind);
  }
  EXPECT_EQ(seen.size(), 10u);
  for (const char *unknown : {"", "N", "port", "NNE"})
    EXPECT_THROW(piloting::ParseWindFrom(unknown), std::invalid_argument) << unknown;
}

TEST_F(WindCurrentWindow, EachProblemPrintsItsResultsAtTheirPlace) {
  EXPECT_EQ(w->windowTitle(), "Wind & Current");
  EXPECT_TRUE(find<QRadioButton>(*w, "optCTSSOA")->isChecked());
  TypeCrossCurrent();
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed(), QStringList({"Course to Steer (CTS) without leeway  340.5°",
                                    "Course to Steer (CTS) with leeway       340.5°",
                                    "Speed of Advance (SOA)  5.7 knots"}));
  const auto &first = surfaceOf(*w).texts().front();
  EXPECT_EQ(first.column, 32);
  EXPECT_DOUBLE_EQ(first.user.y(), 3260);

  click(*w, "optCTSPLC");
  EXPECT_EQ(printed().size(), 3);  // choosing a problem computes nothing and clears nothing
  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", "5"));
  choose(*w, "cboWind", "N ");
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed(), QStringList({"Course to Steer (CTS) without leeway  341.6°",
                                    "Course to Steer (CTS) with leeway       336.6°",
                                    "Required speed    6.3 knots"}));

  click(*w, "optCMGSMG");
  EXPECT_TRUE(find<QLabel>(*w, "Label1")->isVisible());   // "Heading"
  EXPECT_FALSE(find<QLabel>(*w, "Label4")->isVisible());  // "Intended Course"
  EXPECT_TRUE(find<QLabel>(*w, "Label14")->isVisible());  // "Actual Values"
  choose(*w, "cboWind", "W ");
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed(), QStringList({"Course Made Good (CMG) without leeway 018°",
                                    "Course Made Good (CMG) with leeway 023°",
                                    "Speed Made Good (SMG)  6.3 knots"}));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WindCurrentWindow, ACurrentTooStrongReplacesTheResults) {
  TypeCrossCurrent();
  click(*w, "cmdCalculate");
  ASSERT_TRUE(typeInto(*w, "txtCS", "2"));
  ASSERT_TRUE(typeInto(*w, "txtDrift", "3"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed(),
            QStringList({"You cannot achieve the desired course under these conditions."}));
  EXPECT_EQ(surfaceOf(*w).texts().front().column, 5);
  EXPECT_DOUBLE_EQ(surfaceOf(*w).texts().front().user.y(), 3500);

  // A current that leaves no speed of advance (-0.1 knots) replaces them the same way.
  ASSERT_TRUE(typeInto(*w, "txtDC", "203"));
  ASSERT_TRUE(typeInto(*w, "txtCS", "5"));
  ASSERT_TRUE(typeInto(*w, "txtSet", "39"));
  ASSERT_TRUE(typeInto(*w, "txtDrift", "5.1"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(printed(),
            QStringList({"You cannot achieve the desired course under these conditions."}));
}

TEST_F(WindCurrentWindow, ChecksStopTheCalculationWithNothingPrinted) {
  TypeCrossCurrent();
  click(*w, "cmdCalculate");
  ASSERT_EQ(printed().size(), 3);

  // A drift angle enables the wind list and takes the lines of the boxes before it off;
  // without a wind the calculation stops.
  auto *wind = find<QComboBox>(*w, "cboWind");
  EXPECT_FALSE(wind->isEnabled());
  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", "5"));
  EXPECT_TRUE(wind->isEnabled());
  EXPECT_EQ(wind->currentIndex(), -1);
  EXPECT_TRUE(printed().isEmpty());
  click(*w, "cmdCalculate");
  EXPECT_EQ(lastMessage(), "'Wind from' cannot be blank if 'Drift Angle' is not zero.");
  EXPECT_TRUE(printed().isEmpty());

  // Emptying the drift angle disables and blanks the list.
  choose(*w, "cboWind", "NE");
  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", ""));
  pressKey(*w, "txtDriftAngle", Qt::Key_Backspace);
  EXPECT_FALSE(wind->isEnabled());
  EXPECT_EQ(wind->currentIndex(), -1);

  // A speed of 0: the focus goes to the speed box first.
  ASSERT_TRUE(typeInto(*w, "txtCS", "0"));
  ASSERT_TRUE(moveFocus(*w, "txtSet"));
  clearMessages();
  click(*w, "cmdCalculate");
  EXPECT_EQ(messages(), QStringList({"Cruising Speed cannot be 0."}));
  EXPECT_EQ(focused(), box(*w, "txtCS"));
  EXPECT_TRUE(printed().isEmpty());
}

TEST_F(WindCurrentWindow, RangesColourTheBoxesAndHoldTheFocus) {
  ASSERT_TRUE(typeInto(*w, "txtDC", "360"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(back(*w, "txtDC"), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtCS"));
  ASSERT_TRUE(typeInto(*w, "txtDC", "359"));
  EXPECT_EQ(back(*w, "txtDC"), platform::NormalBackColor());

  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", "91"));
  EXPECT_EQ(back(*w, "txtDriftAngle"), platform::ErrorBackColor());
  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", "90"));

  // The speed keeps its error colour when emptied, until 0.1 or more is typed.
  ASSERT_TRUE(typeInto(*w, "txtCS", "100"));
  EXPECT_EQ(back(*w, "txtCS"), platform::ErrorBackColor());
  pressKey(*w, "txtCS", Qt::Key_Backspace);  // "10" is in range
  ASSERT_TRUE(typeInto(*w, "txtCS", "100"));
  box(*w, "txtCS")->selectAll();
  pressKey(*w, "txtCS", Qt::Key_Backspace);
  EXPECT_EQ(text(*w, "txtCS"), "");
  EXPECT_EQ(back(*w, "txtCS"), platform::ErrorBackColor());
  typeKeys(*w, "txtCS", "0");
  EXPECT_EQ(back(*w, "txtCS"), platform::ErrorBackColor());
  typeKeys(*w, "txtCS", ".1");
  EXPECT_EQ(back(*w, "txtCS"), platform::NormalBackColor());

  // One point only, with a beep.
  platform::ResetBeepCount();
  typeKeys(*w, "txtCS", ".");
  EXPECT_EQ(text(*w, "txtCS"), "0.1");
  EXPECT_EQ(platform::BeepCount(), 1);
}

TEST_F(WindCurrentWindow, ClearEmptiesTheBoxesAndKeepsTheProblem) {
  click(*w, "optCMGSMG");
  TypeCrossCurrent();
  ASSERT_TRUE(typeInto(*w, "txtDriftAngle", "5"));
  choose(*w, "cboWind", "Port");
  click(*w, "cmdCalculate");
  ASSERT_FALSE(surfaceOf(*w).empty());
  click(*w, "cmdClear");
  EXPECT_TRUE(surfaceOf(*w).empty());
  for (const char *b : {"txtDC", "txtCS", "txtSet", "txtDrift", "txtDriftAngle"})
    EXPECT_EQ(text(*w, b), "") << b;
  EXPECT_EQ(find<QComboBox>(*w, "cboWind")->currentIndex(), -1);
  EXPECT_FALSE(find<QComboBox>(*w, "cboWind")->isEnabled());
  EXPECT_TRUE(find<QRadioButton>(*w, "optCMGSMG")->isChecked());

  // Reopened, the window starts from its design values (another window keeps the program on).
  platform::Show<piloting::Form16>();
  w->close();
  EXPECT_FALSE(ended());
  w = &showWindow<Form13>();
  EXPECT_TRUE(find<QRadioButton>(*w, "optCTSSOA")->isChecked());
  EXPECT_TRUE(find<QLabel>(*w, "Label4")->isVisible());
}

// The course (heading) left empty is asked for, and so are the set beside a drift and the drift
// beside a set, with the focus in the box and nothing printed; both empty are no current, and a
// typed 0 is a value. Each result worked here: the current from 180 degrees off its set, across
// the course (x the sine of the crab angle), and the speed of advance along the course.
TEST_F(WindCurrentWindow, AsksForTheCourseAndAHalfGivenCurrent) {
  // The three lines of the first problem, without leeway, from a course of 000 at 6 knots.
  const auto ctsSoa = [](double set, double drift) {
    const double rad = 3.14159265358979323846 / 180, theta = (set + 180) * rad;
    const double x = drift / 6 * std::sin(theta);
    double cts = std::asin(x) / rad;
    if (cts < 0) cts += 360;
    const double soa = 6 * std::sqrt(1 - x * x) - drift * std::cos(theta);
    const QString course = QString::number(cts, 'f', 1).rightJustified(5, QLatin1Char('0'));
    return QStringList{"Course to Steer (CTS) without leeway  " + course + "\u00B0",
                       "Course to Steer (CTS) with leeway       " + course + "\u00B0",
                       "Speed of Advance (SOA)  " + QString::number(soa, 'f', 1) + " knots"};
  };
  struct Case {
    const char *problem;
    const char *course, *set, *drift;  // nullptr: left empty
    const char *message;               // nullptr: worked
    const char *focus;
    QStringList lines;
  };
  const Case cases[] = {
      {"optCTSSOA", nullptr, "90", "2", "Enter the intended course.", "txtDC", {}},
      {"optCTSPLC", nullptr, "90", "2", "Enter the intended course.", "txtDC", {}},
      {"optCMGSMG", nullptr, "90", "2", "Enter the heading.", "txtDC", {}},
      {"optCTSSOA", "0", "90", nullptr, "Enter the drift of the current.", "txtDrift", {}},
      {"optCTSSOA", "0", nullptr, "2", "Enter the set of the current.", "txtSet", {}},
      // The book's cross current: 340.5 and 5.7 knots.
      {"optCTSSOA", "0", "90", "2", nullptr, nullptr, ctsSoa(90, 2)},
      // A current setting north, along the course: 8.0 knots.
      {"optCTSSOA", "0", "0", "2", nullptr, nullptr, ctsSoa(0, 2)},
      // No current: both empty, or a drift of 0 with no set.
      {"optCTSSOA", "0", nullptr, nullptr, nullptr, nullptr, ctsSoa(0, 0)},
      {"optCTSSOA", "0", nullptr, "0", nullptr, nullptr, ctsSoa(0, 0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.problem << " " << (c.message ? c.message : "worked"));
    click(*w, "cmdClear");
    click(*w, c.problem);
    ASSERT_TRUE(typeInto(*w, "txtCS", "6"));
    for (const auto &[name, keys] :
         {std::pair{"txtDC", c.course}, {"txtSet", c.set}, {"txtDrift", c.drift}})
      if (keys) {
        ASSERT_TRUE(typeInto(*w, name, keys)) << name;
      }
    clearMessages();
    click(*w, "cmdCalculate");
    if (c.message) {
      expectAskedFor(*w, c.message, c.focus);
      EXPECT_TRUE(printed().isEmpty());
    } else {
      EXPECT_TRUE(messages().isEmpty());
      EXPECT_EQ(printed(), c.lines);
    }
  }
  EXPECT_EQ(ctsSoa(90, 2)[0],
            QString::fromUtf8("Course to Steer (CTS) without leeway  340.5\u00B0"));
  EXPECT_EQ(ctsSoa(0, 2)[2], "Speed of Advance (SOA)  8.0 knots");
}

}  // namespace
