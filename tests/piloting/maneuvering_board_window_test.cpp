// The manoeuvring board window as the student uses it: the five types and their boxes, the
// range tests, Clear, and Calculate printing each problem's results.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <utility>
#include <vector>

#include "piloting/maneuvering_board_window.h"
#include "platform/input/colours.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"

using namespace wtest;
using piloting::Form20;

namespace {

// Degree sign that the board prints after every direction, appended to the expected lines so they
// match the surface text exactly.
const QString kBoardWindowDeg = QString(QChar(0x00B0));

// Fixture over the manoeuvring board window; the helpers look up a child widget or box by its
// object name, so a renamed box fails the lookup.
class MoBoardWindow : public OneWindow<Form20> {
 protected:
  // isVisible is true only when the widget and all its parents are shown, which is what the type
  // switches hide and reveal.
  bool visible(const char *name) { return find<QWidget>(*w, name)->isVisible(); }
  QString text(const char *name) { return box(*w, name)->text(); }
  // Background colour of a box, compared against ErrorBackColor and NormalBackColor to see whether
  // the box is currently flagged.
  QColor colour(const char *name) { return box(*w, name)->backColor(); }
};

// The eight boxes Type A shows, used both to check visibility per type and that Clear empties
// every one of them.
const char *const kTypeA[] = {"txtTime1",    "txtBearing1", "txtRange1",   "txtTime2",
                              "txtBearing2", "txtRange2",   "txtV1Course", "txtV1Speed"};
// Type B's six boxes; Intercept shows a subset of these same names, so text typed in one type can
// reappear in the other.
const char *const kTypeB[] = {"txtCourse1", "txtSpeed1",  "txtCourse2",
                              "txtSpeed2",  "txtBearing", "txtRange"};
// The four boxes shared by the true and the apparent wind types.
const char *const kWind[] = {"txtCourse", "txtSpeed", "txtWindSpeed", "txtWindDir"};

}  // namespace

// Walks one session through three type switches: each switch empties the printed surface and
// focuses the type's first box, hidden boxes keep their text, and Clear touches only the boxes of
// the current type.
TEST_F(MoBoardWindow, TypesShowTheirOwnBoxesAndKeepTheTexts) {
  EXPECT_EQ(w->windowTitle(), "MoBoard");
  EXPECT_TRUE(w->optCPATypeA->isChecked());
  for (const char *b : kTypeA) EXPECT_TRUE(visible(b)) << b;
  for (const char *b : kTypeB) EXPECT_FALSE(visible(b)) << b;
  for (const char *b : kWind) EXPECT_FALSE(visible(b)) << b;
  EXPECT_TRUE(visible("Label7"));
  EXPECT_FALSE(visible("Label8"));

  // A lone range followed by Calculate; whatever message that raises is dropped so the later
  // checks start from none.
  ASSERT_TRUE(typeInto(*w, "txtRange1", "10"));
  click(*w, "cmdCalculate");  // prints something to be cleared
  clearMessages();
  click(*w, "optCPATypeB");
  for (const char *b : kTypeA) EXPECT_FALSE(visible(b)) << b;
  for (const char *b : kTypeB) EXPECT_TRUE(visible(b)) << b;
  EXPECT_TRUE(visible("Label8") && visible("Label15"));
  EXPECT_EQ(focused(), box(*w, "txtCourse1"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  ASSERT_TRUE(typeInto(*w, "txtCourse1", "45"));
  ASSERT_TRUE(typeInto(*w, "txtSpeed1", "12"));
  // Intercept hides Vessel 1's course but keeps txtSpeed1, which it shares with Type B, along with
  // the 12 already typed there.
  click(*w, "optIntercept");
  EXPECT_FALSE(visible("txtCourse1"));
  EXPECT_FALSE(visible("Label10"));
  EXPECT_TRUE(visible("txtSpeed1"));
  EXPECT_EQ(text("txtSpeed1"), "12");
  // Clear empties the visible txtSpeed1 and puts the focus there; the hidden txtCourse1 keeps its
  // 45, as the switch back to Type B then shows.
  click(*w, "cmdClear");
  EXPECT_EQ(text("txtSpeed1"), "");
  EXPECT_EQ(focused(), box(*w, "txtSpeed1"));
  click(*w, "optCPATypeB");
  EXPECT_EQ(text("txtCourse1"), "45");  // Clear under intercept leaves it

  // Type A's range survived two switches and a Clear under another type.
  click(*w, "optCPATypeA");
  EXPECT_EQ(text("txtRange1"), "10");
  EXPECT_EQ(focused(), box(*w, "txtTime1"));
}

// Each type's caption shows whole within its option (the longest, type B, ends "at one time are
// known"), and the options stand side by side within the frame.
TEST_F(MoBoardWindow, EveryTypeCaptionShowsWhole) {
  // Right edge of the previous option; each option must start at or beyond it, so none overlaps
  // its left neighbour.
  int right = 0;
  for (const char *name : {"optCPATypeA", "optCPATypeB", "optIntercept", "optWind", "optWindApp"}) {
    auto *o = find<platform::WrappingOption>(*w, name);
    // The wrapped caption's height at the option's own width must fit in the option's height, or
    // the caption would be cut off.
    EXPECT_LE(o->CaptionHeight(o->width()), o->height()) << name;
    EXPECT_GE(o->x(), right) << name;
    right = o->geometry().right();
  }
  EXPECT_LT(right, find<QWidget>(*w, "frmType")->width());
  EXPECT_TRUE(find<QRadioButton>(*w, "optCPATypeB")->text().endsWith("at one time are known"));
}

// Apparent wind first, then true wind: switching between the two wind types empties all four
// shared boxes and swaps Label22/23 for Label20/21.
TEST_F(MoBoardWindow, WindTypesStartFromEmptyBoxes) {
  click(*w, "optWindApp");
  EXPECT_TRUE(visible("Label22") && visible("Label23"));
  EXPECT_FALSE(visible("Label20") || visible("Label21"));
  ASSERT_TRUE(typeInto(*w, "txtCourse", "0"));
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "10"));
  ASSERT_TRUE(typeInto(*w, "txtWindSpeed", "15"));
  ASSERT_TRUE(typeInto(*w, "txtWindDir", "90"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceLines(*w),
            QStringList{"Apparent wind from 056.3" + kBoardWindowDeg + " relative at 18.0 knots"});

  click(*w, "optWind");
  for (const char *b : kWind) EXPECT_EQ(text(b), "") << b;
  EXPECT_TRUE(visible("Label20") && visible("Label21"));
  EXPECT_EQ(focused(), box(*w, "txtCourse"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  // txtCourse is left empty on purpose; an empty course is read as 000, giving the same line as
  // the core's worked example for a course of 0.
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "10"));
  ASSERT_TRUE(typeInto(*w, "txtWindSpeed", "20"));
  ASSERT_TRUE(typeInto(*w, "txtWindDir", "45"));
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceLines(*w),
            QStringList{"True wind from 073.7" + kBoardWindowDeg + " at 14.7 knots"});
  // The single wind line sits at y 5080, the same top the core report gives a wind result's first
  // line.
  EXPECT_NEAR(surfaceOf(*w).texts()[0].user.y(), 5080, 1);
}

// Each case types into one box and records whether "Out of Range" appears and whether the focus is
// held in that box; the cases put the bounds at a bearing below 360, a speed below 100, a range up
// to 200 and a time from 0000 to 2359.
TEST_F(MoBoardWindow, RangeTestsAndTheFocus) {
  struct Case {
    const char *box, *keys;
    bool message, holds;
  };
  // "236" holds the focus without a message, while "2360" raises one, so a three-digit time is
  // refused silently.
  const Case cases[] = {
      {"txtBearing1", "359.9", false, false}, {"txtBearing1", "360", true, true},
      {"txtV1Speed", "99.9", false, false},   {"txtV1Speed", "100", true, true},
      {"txtRange1", "200", false, false},     {"txtRange1", "200.01", true, true},
      {"txtTime1", "236", false, true},       {"txtTime1", "2360", true, true},
      {"txtTime1", "0000", false, false},     {"txtTime1", "2359", false, false},
  };
  for (const Case &c : cases) {
    clearMessages();
    ASSERT_TRUE(typeInto(*w, c.box, c.keys)) << c.box << " " << c.keys;
    EXPECT_EQ(messages().contains("Out of Range"), c.message) << c.box << " " << c.keys;
    // moveFocus reports whether the focus could leave for txtRange2; that is expected to fail
    // exactly when the box holds.
    EXPECT_EQ(moveFocus(*w, "txtRange2"), !c.holds) << c.box << " " << c.keys;
    EXPECT_EQ(focused(), c.holds ? box(*w, c.box) : box(*w, "txtRange2"));
    // Corrected (emptied), the box can be left.
    if (c.holds) {
      // An emptied box is no longer out of range, so the hold is released.
      setText(*w, c.box, "");
      EXPECT_TRUE(moveFocus(*w, "txtRange2"));
    }
  }
  // 3599 is red; the point inserted makes 359.9 valid again.
  click(*w, "optCPATypeB");
  ASSERT_TRUE(typeInto(*w, "txtCourse1", "3599"));
  EXPECT_EQ(colour("txtCourse1"), platform::ErrorBackColor());
  pressKey(*w, "txtCourse1", Qt::Key_Left);
  typeKeys(*w, "txtCourse1", ".");
  EXPECT_EQ(text("txtCourse1"), "359.9");
  EXPECT_EQ(colour("txtCourse1"), platform::NormalBackColor());
}

// The wind direction takes a sign and values past 360, and both -50 and 310 are typed without a
// beep.
TEST_F(MoBoardWindow, WindDirectionKeys) {
  click(*w, "optWind");
  platform::ResetBeepCount();
  for (const char *ok : {"-50", "+50", "310"}) {
    ASSERT_TRUE(typeInto(*w, "txtWindDir", ok));
    EXPECT_EQ(text("txtWindDir"), ok);
  }
  EXPECT_EQ(platform::BeepCount(), 0);
  // From "5-1.2.3'%" the '-' after a digit, the second '.', the quote and the percent sign are
  // refused, one beep each, leaving "51.23".
  ASSERT_TRUE(typeInto(*w, "txtWindDir", "5-1.2.3'%"));
  EXPECT_EQ(text("txtWindDir"), "51.23");
  EXPECT_EQ(platform::BeepCount(), 4);
  clearMessages();
  // -400 is past the lower bound, so the message appears and the focus stays.
  ASSERT_TRUE(typeInto(*w, "txtWindDir", "-400"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtSpeed"));
}

// While txtBearing1 holds 400, both Clear and a type change are refused; once it reads 40, Clear
// empties all eight Type A boxes and focuses txtTime1.
TEST_F(MoBoardWindow, ClearWaitsForAnOutOfRangeBearing) {
  ASSERT_TRUE(typeInto(*w, "txtTime1", "1430"));
  ASSERT_TRUE(typeInto(*w, "txtBearing1", "400"));
  click(*w, "cmdClear");
  EXPECT_EQ(text("txtTime1"), "1430");
  click(*w, "optCPATypeB");  // the type cannot change either
  EXPECT_TRUE(w->optCPATypeA->isChecked());
  EXPECT_TRUE(visible("txtTime1"));
  ASSERT_TRUE(typeInto(*w, "txtBearing1", "40"));
  click(*w, "cmdClear");
  for (const char *b : kTypeA) EXPECT_EQ(text(b), "") << b;
  EXPECT_EQ(focused(), box(*w, "txtTime1"));
}

// The core worked example as typed: 1430 and 1442 are 870 and 882 minutes, which the core test
// passes directly.
TEST_F(MoBoardWindow, CpaTypeAFromTwoObservations) {
  const QStringList inputs[] = {{"txtTime1", "1430"}, {"txtRange1", "10"},  {"txtBearing1", "30"},
                                {"txtTime2", "1442"}, {"txtRange2", "7.5"}, {"txtBearing2", "34"},
                                {"txtV1Course", "0"}, {"txtV1Speed", "12"}};
  for (const QStringList &i : inputs) ASSERT_TRUE(typeInto(*w, i[0].toLatin1().constData(), i[1]));
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(
      surfaceLines(*w),
      (QStringList{"CPA = 2.03 nm in 33.7 minutes", "Bearing at CPA = 108.3" + kBoardWindowDeg,
                   "Time of CPA = 1516", "DRM = 198.3" + kBoardWindowDeg, "SRM = 12.9 knots",
                   "Vessel 2 Course = 267.0" + kBoardWindowDeg, "Vessel 2 Speed = 4.0 knots"}));
  // The window exposes the closure flag of the last report it printed.
  EXPECT_TRUE(w->ClosureFlag);

  // The CPA lay between the two observations: passed, with its clock time.
  const QStringList passed[] = {{"txtTime1", "1604"},     {"txtRange1", "9.9"},
                                {"txtBearing1", "87.1"},  {"txtTime2", "1617"},
                                {"txtRange2", "9.3"},     {"txtBearing2", "47.6"},
                                {"txtV1Course", "255.6"}, {"txtV1Speed", "10.4"}};
  for (const QStringList &i : passed) ASSERT_TRUE(typeInto(*w, i[0].toLatin1().constData(), i[1]));
  click(*w, "cmdCalculate");
  const QStringList lines = surfaceLines(*w);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "CPA = 8.99 nm passed 4.7 minutes before Time2");
  EXPECT_EQ(lines[2], "Time of CPA = 1612");

  // A zero range: the message, and the surface cleared.
  setText(*w, "txtRange2", "");
  click(*w, "cmdCalculate");
  EXPECT_EQ(messages(), QStringList{"Ranges cannot be zero or blank."});
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
}

// Time2 0010 is earlier than Time1 2350, so Calculate asks a Yes/No question before working
// anything.
TEST_F(MoBoardWindow, Time2NotLaterAsksWhetherItIsTheNextDay) {
  ASSERT_TRUE(typeInto(*w, "txtRange1", "4"));
  ASSERT_TRUE(typeInto(*w, "txtRange2", "3"));
  ASSERT_TRUE(typeInto(*w, "txtTime1", "2350"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "0010"));
  ASSERT_TRUE(typeInto(*w, "txtBearing1", "0"));
  ASSERT_TRUE(typeInto(*w, "txtBearing2", "0"));

  // Answering No flags Time2 in the error colour, puts the focus there and prints nothing.
  recordMessages([](const platform::MsgRecord &) { return platform::MsgAnswer::No; });
  click(*w, "cmdCalculate");
  ASSERT_EQ(platform::RecordedMessages().size(), 1);
  EXPECT_EQ(platform::RecordedMessages()[0].text, "Is Time2 on the day after Time1?");
  EXPECT_EQ(platform::RecordedMessages()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(colour("txtTime2"), platform::ErrorBackColor());
  EXPECT_EQ(focused(), box(*w, "txtTime2"));
  EXPECT_TRUE(surfaceLines(*w).isEmpty());

  // With the default answer the result matches the core midnight example, where Time2 is taken
  // 1440 minutes later: the CPA 60 minutes after 0010, at 0110.
  recordMessages();  // Yes
  clearMessages();
  click(*w, "cmdCalculate");
  const QStringList lines = surfaceLines(*w);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "CPA = 0.00 nm in 60.0 minutes");
  EXPECT_EQ(lines[2], "Time of CPA = 0110");
}

// Ranges grow from 5 to 6, so there is no closure; the message takes the first line at 5080 and
// the motion lines start 200 below it.
TEST_F(MoBoardWindow, NoClosureLineStandsAboveTheMotion) {
  ASSERT_TRUE(typeInto(*w, "txtTime1", "1000"));
  ASSERT_TRUE(typeInto(*w, "txtRange1", "5"));
  ASSERT_TRUE(typeInto(*w, "txtBearing1", "30"));
  ASSERT_TRUE(typeInto(*w, "txtTime2", "1012"));
  ASSERT_TRUE(typeInto(*w, "txtRange2", "6"));
  ASSERT_TRUE(typeInto(*w, "txtBearing2", "40"));
  click(*w, "cmdCalculate");
  const auto &texts = surfaceOf(*w).texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "No further closure between vessels.");
  EXPECT_NEAR(texts[0].user.y(), 5080, 1);
  EXPECT_NEAR(texts[1].user.y(), 5280, 1);
  EXPECT_FALSE(w->ClosureFlag);
}

// Type B's worked example, then Intercept; changing type empties the surface before the intercept
// is typed.
TEST_F(MoBoardWindow, CpaTypeBAndIntercept) {
  click(*w, "optCPATypeB");
  const QStringList inputs[] = {{"txtCourse1", "0"}, {"txtSpeed1", "10"},  {"txtCourse2", "270"},
                                {"txtSpeed2", "15"}, {"txtBearing", "45"}, {"txtRange", "8"}};
  for (const QStringList &i : inputs) ASSERT_TRUE(typeInto(*w, i[0].toLatin1().constData(), i[1]));
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceLines(*w), (QStringList{"CPA = 1.57 nm in 26.1 minutes",
                                           "Bearing at CPA = 326.3" + kBoardWindowDeg,
                                           "DRM = 236.3" + kBoardWindowDeg, "SRM = 18.0 knots"}));

  click(*w, "optIntercept");
  EXPECT_TRUE(surfaceLines(*w).isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtSpeed1", "15"));
  ASSERT_TRUE(typeInto(*w, "txtCourse2", "150"));
  ASSERT_TRUE(typeInto(*w, "txtSpeed2", "20"));
  ASSERT_TRUE(typeInto(*w, "txtBearing", "0"));
  ASSERT_TRUE(typeInto(*w, "txtRange", "10"));
  click(*w, "cmdCalculate");
  // The window shows six texts where the core report has seven: the empty separating line is not
  // drawn as text.
  EXPECT_EQ(
      surfaceLines(*w),
      (QStringList{"Course to intercept   041.8" + kBoardWindowDeg,
                   "Time to intercept       0 h 21 m 3 s", "Distance to intercept 5.3 nm",
                   "Course to intercept   138.2" + kBoardWindowDeg,
                   "Time to intercept       1 h 37 m 43 s", "Distance to intercept 24.4 nm"}));
  // An empty line between the two solutions.
  const auto &texts = surfaceOf(*w).texts();
  // Intercept lines start higher, at 5040, and the gap from the first solution's last line to the
  // second's first is two line heights, which leaves the empty line.
  EXPECT_NEAR(texts[0].user.y(), 5040, 1);
  EXPECT_NEAR(texts[3].pixel.y() - texts[2].pixel.y(), 2 * texts[2].lineHeight, 0.01);
  // At equal speeds a contact opening the range is never reached.
  const QStringList opening[] = {{"txtSpeed1", "23.9"},
                                 {"txtCourse2", "341.1"},
                                 {"txtSpeed2", "23.9"},
                                 {"txtBearing", "20.4"},
                                 {"txtRange", "2.16"}};
  for (const QStringList &i : opening) ASSERT_TRUE(typeInto(*w, i[0].toLatin1().constData(), i[1]));
  click(*w, "cmdCalculate");
  EXPECT_EQ(surfaceLines(*w), QStringList{"Interception not possible."});
  // Own speed emptied: nothing can be reached, and nothing fails.
  setText(*w, "txtSpeed1", "");
  click(*w, "cmdCalculate");
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(surfaceLines(*w), QStringList{"Interception not possible."});
}

// Tab pressed in the last box of each type, with a value typed in it, goes to Calculate; in the
// first box it goes to the second.
TEST_F(MoBoardWindow, CalculateFollowsTheLastBoxOfTheType) {
  // For each type, Tab from the last box with a value in it must reach Calculate, and Tab from the
  // first box must reach the second; the final case goes back to Type A to show the order follows
  // the current type.
  struct Case {
    const char *option, *last, *value, *first, *second;
  };
  const Case cases[] = {
      {"optCPATypeA", "txtV1Speed", "12", "txtTime1", "txtBearing1"},
      {"optCPATypeB", "txtRange", "5", "txtCourse1", "txtSpeed1"},
      {"optIntercept", "txtRange", "5", "txtSpeed1", "txtCourse2"},
      {"optWind", "txtWindDir", "-50", "txtCourse", "txtSpeed"},
      {"optWindApp", "txtWindDir", "310", "txtCourse", "txtSpeed"},
      {"optCPATypeA", "txtV1Speed", "12", "txtTime1", "txtBearing1"},  // and back again
  };
  // Key clicks only move focus within the active window, so the test needs that first.
  ASSERT_TRUE(w->isActiveWindow());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.option);
    click(*w, c.option);
    ASSERT_TRUE(typeInto(*w, c.last, c.value));
    ASSERT_EQ(focused(), find<QWidget>(*w, c.last));
    QTest::keyClick(focused(), Qt::Key_Tab);
    processEvents();
    EXPECT_EQ(focused(), w->cmdCalculate)
        << (focused() ? focused()->objectName().toStdString() : "");

    ASSERT_TRUE(moveFocus(*w, c.first));
    QTest::keyClick(focused(), Qt::Key_Tab);
    processEvents();
    EXPECT_EQ(focused(), find<QWidget>(*w, c.second))
        << (focused() ? focused()->objectName().toStdString() : "");
  }
}

// A box a problem needs, left empty beside what goes with it, is asked for with the focus in it
// and nothing printed: one clock time without the other, a bearing beside its range, a moving
// vessel's course, the wind's direction beside its speed. A typed 0 is a value, and so are the
// empty boxes the problems read as 0 (a stopped vessel, the wind relative to the bow).
TEST_F(MoBoardWindow, AsksForABoxLeftBlankBesideItsPartner) {
  // message nullptr means the calculation is expected to work, and lines then holds the leading
  // lines of the surface; otherwise focus names the box the message asks for.
  struct Case {
    const char *option;
    std::vector<std::pair<const char *, const char *>> typed;
    const char *message;  // nullptr: worked
    const char *focus;
    QStringList lines;  // when worked: the first lines printed
  };
  const QString d = kBoardWindowDeg;
  // The worked example's six Type A observations without own ship's course and speed.
  const std::vector<std::pair<const char *, const char *>> book = {
      {"txtTime1", "1430"}, {"txtRange1", "10"},  {"txtBearing1", "30"},
      {"txtTime2", "1442"}, {"txtRange2", "7.5"}, {"txtBearing2", "34"}};
  // Copy of book with one named box left out, so that box stays blank beside its partner.
  const auto without = [&book](const char *name) {
    auto typed = book;
    std::erase_if(typed, [name](const auto &t) { return std::string(t.first) == name; });
    return typed;
  };
  const std::vector<Case> cases = {
      {"optCPATypeA", without("txtTime2"), "Enter both clock times.", "txtTime2", {}},
      {"optCPATypeA", without("txtTime1"), "Enter both clock times.", "txtTime1", {}},
      {"optCPATypeA", without("txtBearing2"), "Enter both bearings.", "txtBearing2", {}},
      // The book's observations turned 30 degrees to port, from a bearing of 0: every direction
      // 30 less, every range, time and speed as before.
      {"optCPATypeA",
       {{"txtTime1", "1430"},
        {"txtRange1", "10"},
        {"txtBearing1", "0"},
        {"txtTime2", "1442"},
        {"txtRange2", "7.5"},
        {"txtBearing2", "4"},
        {"txtV1Course", "330"},
        {"txtV1Speed", "12"}},
       nullptr,
       nullptr,
       {"CPA = 2.03 nm in 33.7 minutes", "Bearing at CPA = 078.3" + d, "Time of CPA = 1516",
        "DRM = 168.3" + d, "SRM = 12.9 knots", "Vessel 2 Course = 237.0" + d,
        "Vessel 2 Speed = 4.0 knots"}},
      {"optCPATypeB",
       {{"txtSpeed1", "10"},
        {"txtCourse2", "270"},
        {"txtSpeed2", "15"},
        {"txtBearing", "45"},
        {"txtRange", "8"}},
       "Enter Vessel 1's course.",
       "txtCourse1",
       {}},
      {"optCPATypeB",
       {{"txtCourse1", "0"},
        {"txtSpeed1", "10"},
        {"txtCourse2", "270"},
        {"txtSpeed2", "15"},
        {"txtBearing", "45"},
        {"txtRange", "8"}},
       nullptr,
       nullptr,
       {"CPA = 1.57 nm in 26.1 minutes", "Bearing at CPA = 326.3" + d, "DRM = 236.3" + d,
        "SRM = 18.0 knots"}},
      {"optCPATypeB",
       {{"txtCourse1", "0"},
        {"txtSpeed1", "10"},
        {"txtCourse2", "270"},
        {"txtSpeed2", "15"},
        {"txtRange", "8"}},
       "Enter the bearing.",
       "txtBearing",
       {}},
      // Vessel 2 stopped, its course and speed empty: the relative movement is Vessel 1's
      // reversed, 140 + 180, at her speed.
      {"optCPATypeB",
       {{"txtCourse1", "140"}, {"txtSpeed1", "10"}, {"txtBearing", "45"}, {"txtRange", "8"}},
       nullptr,
       nullptr,
       {"No further closure between vessels.", "DRM = 320.0" + d, "SRM = 10.0 knots"}},
      {"optIntercept",
       {{"txtSpeed1", "15"}, {"txtSpeed2", "20"}, {"txtBearing", "0"}, {"txtRange", "10"}},
       "Enter Vessel 2's course.",
       "txtCourse2",
       {}},
      {"optWind",
       {{"txtCourse", "0"}, {"txtSpeed", "10"}, {"txtWindSpeed", "20"}},
       "Enter the wind direction.",
       "txtWindDir",
       {}},
      // No course: the true wind relative to the bow, as from a course of 000.
      {"optWind",
       {{"txtSpeed", "10"}, {"txtWindSpeed", "20"}, {"txtWindDir", "45"}},
       nullptr,
       nullptr,
       {"True wind from 073.7" + d + " at 14.7 knots"}},
  };
  // Each case starts from nothing: optWind empties the wind boxes, and Clear under the chosen type
  // empties that type's boxes before typing.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " " << (c.message ? c.message : "worked"));
    click(*w, "optWind");  // empties the wind boxes
    click(*w, c.option);
    click(*w, "cmdClear");
    for (const auto &[name, keys] : c.typed) ASSERT_TRUE(typeInto(*w, name, keys)) << name;
    clearMessages();
    click(*w, "cmdCalculate");
    if (c.message) {
      // The case's message is expected, with the focus in the named box.
      expectAskedFor(*w, c.message, c.focus);
      EXPECT_TRUE(surfaceLines(*w).isEmpty());
    } else {
      EXPECT_TRUE(messages().isEmpty());
      // Only the first lines are compared; for a case with no lines, mid gives an empty list.
      EXPECT_EQ(surfaceLines(*w).mid(0, c.lines.size()), c.lines);
    }
  }
}
