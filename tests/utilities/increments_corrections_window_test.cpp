// The increments and corrections window: forwards and backwards entries, the object rules and
// the 2002 note.
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

#include "platform/colours.h"
#include "utilities/increments_corrections_window.h"
#include "window_fixture.h"

using namespace wtest;
using utilities::Form19;

using IncrementsWindow = UtilityWindow<Form19>;

TEST_F(IncrementsWindow, OpensForwardsWithTheEmptyEntry) {
  EXPECT_EQ(w->windowTitle(), "Increments and Corrections");
  EXPECT_TRUE(w->optFwd->isChecked());
  EXPECT_FALSE(w->optSunPlanets->isChecked() || w->optAries->isChecked() ||
               w->optMoon->isChecked());
  EXPECT_TRUE(w->txtUTm->isVisible());
  EXPECT_FALSE(w->txtDeg->isVisible());
  EXPECT_EQ(Printed(), (QStringList{"19:GHA Increment 0\u00B000.0'", "30:corr  0.0'"}));
  EXPECT_TRUE(messages().isEmpty());
}

// Until an object is chosen the boxes refuse every key; the message comes once, not at each key.
// The message opens over this window, not over the main menu behind it.
TEST_F(IncrementsWindow, AnEntryNeedsAnObject) {
  platform::ShowForm("Form3");
  showForTest(*w);
  platform::ResetBeepCount();
  ASSERT_TRUE(typeInto(*w, "txtUTm", "12"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "5"));
  QGuiApplication::clipboard()->setText("3");
  pressKey(*w, "txtUTs", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(messages(), QStringList{"You must select an object."});
  EXPECT_EQ(platform::RecordedMessages().first().owner, w);
  EXPECT_EQ(platform::BeepCount(), 4);  // each key and the paste
  for (const char *b : {"txtUTm", "txtUTs", "txtvd"}) EXPECT_EQ(box(*w, b)->text(), "") << b;
  clearMessages();
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "12"));
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(Printed()[0], "19:GHA Increment 3\u00B000.5'");
}

TEST_F(IncrementsWindow, ForwardsWithThe2002Note) {
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "11"));
  ASSERT_TRUE(typeInto(*w, "txtUTs", "58"));
  EXPECT_EQ(Printed()[0], "19:GHA Increment 3\u00B000.0'");
  click(*w, "optSunPlanets");
  ASSERT_TRUE(typeInto(*w, "txtUTm", "22"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "2.80"));
  EXPECT_EQ(Printed().mid(1),
            (QStringList{"30:corr  1.0'",
                         "1:     corr is for 2002 and later Almanac.  Pre-2002 value is 1.1'"}));
  ASSERT_TRUE(typeInto(*w, "txtUTm", "42"));
  ASSERT_TRUE(typeInto(*w, "txtvd", "15.6"));
  EXPECT_EQ(Printed().mid(1), QStringList{"30:corr  11.1'"});
  ASSERT_TRUE(typeInto(*w, "txtUTs", "61"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtUTs->backColor(), platform::ErrorBackColor());
}

TEST_F(IncrementsWindow, BackwardsAndTheObjectLimits) {
  click(*w, "optBack");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(w->txtDeg->isVisible());
  EXPECT_FALSE(w->txtUTm->isVisible());
  click(*w, "optAries");
  ASSERT_TRUE(typeInto(*w, "txtDeg", "15"));
  ASSERT_TRUE(typeInto(*w, "txtMin", "2.5"));
  EXPECT_EQ(Printed(), QStringList{"25:Time 60m00s"});
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtMin", "2.6"));
  EXPECT_EQ(lastMessage(), "Illegal value");
  EXPECT_EQ(w->txtMin->backColor(), platform::ErrorBackColor());
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(moveFocus(*w, "txtDeg"));  // the limit does not hold the focus

  // The Moon chosen with 15 degrees standing: the degrees are out of range, the time is
  // printed all the same.
  ASSERT_TRUE(typeInto(*w, "txtMin", "0"));
  clearMessages();
  click(*w, "optMoon");
  EXPECT_EQ(messages().first(), "Out of Range");
  EXPECT_EQ(w->txtDeg->backColor(), platform::ErrorBackColor());
  EXPECT_EQ(Printed().size(), 1);
  EXPECT_TRUE(Printed()[0].startsWith("25:Time 62m"));
}

// Backwards before any object was ever chosen: no rate, so no time, and no failure.
TEST_F(IncrementsWindow, BackwardsWithoutAnObjectPrintsNothing) {
  click(*w, "optBack");
  QWidget other;
  showForTest(other);
  showForTest(*w);
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtDeg", "1"));
  EXPECT_EQ(lastMessage(), "You must select an object.");
  EXPECT_EQ(w->txtDeg->text(), "");
}
