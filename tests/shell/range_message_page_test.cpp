// An "Out of Range" is read beside the page: while it is on the screen, the page shows nothing
// worked from the inputs the boxes no longer hold. A command's result that read the box is off
// already, and a live window has cleared its page, or printed it for the refused value, before
// the message opens. Walked as the student does, typing over a value that gave a figure.
#include <QLineEdit>

#include <functional>

#include "platform/input/colours.h"
#include "platform/system/clock.h"
#include "sight/sight_reduction_window.h"
#include "sight/sun_sight_fixture.h"
#include "support/program_test.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"

using namespace wtest;

namespace {

class RangeMessagePage : public ProgramTest {
 protected:
  RangeMessagePage() { platform::SetClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }
};

struct RangeCase {
  const char *name;
  // Opens the window and enters values that give a figure.
  std::function<QWidget &()> open;
  // What the window shows of its result.
  std::function<QStringList(QWidget &)> page;
  // The keys that leave `box` out of range.
  const char *box;
  std::function<void(QWidget &)> refuse;
  // The page is cleared for the refused value (else printed for it).
  bool cleared;
};

QStringList SurfacePage(QWidget &w) { return surfaceLines(w); }

template <class F>
QWidget &Opened() {
  F &w = showWindow<F>();
  clearMessages();
  return w;
}

QWidget &IncrementsBackwardsAries() {
  QWidget &w = Opened<utilities::Form19>();
  click(w, "optBack");
  click(w, "optAries");
  EXPECT_TRUE(typeInto(w, "txtDeg", "3"));
  EXPECT_TRUE(typeInto(w, "txtMin", "5"));
  EXPECT_TRUE(LineWith(w, "Time").contains("Time 12m18s")) << LineWith(w, "Time").toStdString();
  return w;
}

QWidget &IncrementsForwardsMoon() {
  QWidget &w = Opened<utilities::Form19>();
  click(w, "optMoon");
  EXPECT_TRUE(typeInto(w, "txtUTm", "7"));
  EXPECT_TRUE(typeInto(w, "txtUTs", "30"));
  EXPECT_TRUE(LineWith(w, "GHA Increment").contains("GHA Increment 1\u00B047.4'"))
      << LineWith(w, "GHA Increment").toStdString();
  return w;
}

QWidget &SunSightReduced() {
  QWidget &w = Opened<sight::Form1>();
  fixture::TypeSunSight(w);
  click(w, "cmdReduce");
  EXPECT_FALSE(surfaceLines(w).isEmpty());
  clearMessages();
  return w;
}

QWidget &LatitudeTabled() {
  QWidget &w = Opened<utilities::Form18>();
  EXPECT_TRUE(typeInto(w, "txtLDeg", "45"));
  return w;
}

QWidget &ZoneOfLongitude() {
  QWidget &w = Opened<utilities::Form15>();
  EXPECT_TRUE(typeInto(w, "txtLoDeg", "7"));
  EXPECT_TRUE(typeInto(w, "txtLoMin", "30"));
  return w;
}

const RangeCase kCases[] = {
    {"increments backwards, Aries 3 5, degrees typed on to 31", IncrementsBackwardsAries,
     SurfacePage, "txtDeg", [](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtDeg", "31")); }, true},
    {"increments forwards, Moon 7 m 30 s, minutes typed on to 75", IncrementsForwardsMoon,
     SurfacePage, "txtUTm", [](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtUTm", "75")); }, true},
    // The first digit of the latitude typed over: 41 becomes 91 in one key, after the reduction.
    {"sight reduction worksheet, latitude 41 typed over to 91", SunSightReduced, SurfacePage,
     "txtLDeg",
     [](QWidget &w) {
       ASSERT_TRUE(moveFocus(w, "txtLDeg"));
       box(w, "txtLDeg")->setSelection(0, 1);
       typeKeys(w, "txtLDeg", "9");
       EXPECT_EQ(box(w, "txtLDeg")->text(), "91");
     },
     true},
    {"length of a degree, latitude 45 typed over with 95", LatitudeTabled, SurfacePage, "txtLDeg",
     [](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtLDeg", "95")); }, true},
    {"navigation math time zone, longitude 7 30 typed over with 999", ZoneOfLongitude,
     [](QWidget &w) { return QStringList{find<QLineEdit>(w, "txtZD")->text()}; }, "txtLoDeg",
     [](QWidget &w) { EXPECT_TRUE(typeInto(w, "txtLoDeg", "999")); }, false},
};

}  // namespace

TEST_F(RangeMessagePage, TheOutOfRangeMessageOpensBesideAPageOfTheRefusedValue) {
  for (const RangeCase &c : kCases) {
    SCOPED_TRACE(c.name);
    restartRun();
    recordMessages();
    QWidget &w = c.open();
    const QStringList before = c.page(w);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    bool boxRed = false;
    recordPagesAtMessages([&w, &c, &boxRed] {
      boxRed = box(w, c.box)->backColor() == platform::ErrorBackColor();
      return c.page(w);
    });
    c.refuse(w);
    const QStringList after = c.page(w);
    ASSERT_EQ(messages(), QStringList{"Out of Range"});
    const QStringList atMessage = messagesWithPages().first().page;
    EXPECT_TRUE(boxRed);
    EXPECT_EQ(atMessage.join('|').toStdString(), after.join('|').toStdString())
        << "the page changed once the message was answered";
    if (c.cleared)
      EXPECT_TRUE(atMessage.isEmpty()) << atMessage.join('|').toStdString();
    else
      EXPECT_NE(atMessage.join('|').toStdString(), before.join('|').toStdString());
  }
}

// A change that raises a message of the window's own as well keeps their order: the year's
// "Out of Range", then the date check's "Invalid date" (29 February 2100), the worksheet off
// the page beside both.
TEST_F(RangeMessagePage, TheWindowsOwnMessageOfTheChangeFollowsTheRangeMessage) {
  QWidget &w = SunSightReduced();
  choose(w, "cboMonth", "Feb");
  choose(w, "cboDay", "29");  // 2024 is a leap year: a date
  ASSERT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
  recordPagesAtMessages([&w] { return surfaceLines(w); });
  EXPECT_TRUE(typeInto(w, "txtYear", "2100"));
  EXPECT_EQ(messages(), (QStringList{"Out of Range", "Invalid date"}));
  for (const MessageAndPage &m : messagesWithPages())
    EXPECT_TRUE(m.page.isEmpty()) << m.message.toStdString();
}
