// The length-of-a-degree window: the table at opening, at each change and at each activation.
#include <QLabel>

#include "platform/input/colours.h"
#include "utilities/length_of_degree_window.h"
#include "window_fixture.h"

using namespace wtest;
using utilities::Form18;

using LengthWindow = UtilityWindow<Form18>;

// With nothing typed, the window prints the table for latitude 0, so its figures are those of
// LengthsOfDegree(0).
TEST_F(LengthWindow, OpensOnTheTableForTheEquator) {
  EXPECT_EQ(w->windowTitle(), "Length of a degree");
  const QStringList p = Printed();
  // Printed() gives each item as "column:text". The 29 items are the title, two header labels, two
  // headings and eight rows of three items: 1 + 2 + 2 + 24.
  ASSERT_EQ(p.size(), 29);
  EXPECT_EQ(p[0], "14:Length of a Degree at Specified Latitude");
  EXPECT_EQ(p[1], "35:Sphere");
  EXPECT_EQ(p[2], "50:WGS84 Spheroid");
  EXPECT_EQ(p.mid(4, 3), (QStringList{"5:Feet", "35:364567", "54:362777"}));
  EXPECT_EQ(p.mid(26, 3), (QStringList{"5:Nautical Miles", "35:60.000", "54:60.108"}));
  // The table starts under the rule.
  EXPECT_EQ(surfaceOf(*w).texts().front().user.y(), 720);
}

TEST_F(LengthWindow, ChangesReprintAndOutOfRangeClears) {
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  QStringList p = Printed();
  // Index 17 begins the first longitude row (feet), so at 45 degrees it shows the cos-45 lengths
  // of the core test.
  EXPECT_EQ(p.mid(17, 3), (QStringList{"5:Feet", "35:257788", "54:258684"}));
  EXPECT_TRUE(messages().isEmpty());

  // 91 degrees is past 90, so the window reports Out of Range, clears the table, gives the box the
  // error colour and keeps the focus there.
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "91"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(surfaceOf(*w).empty());
  EXPECT_EQ(w->txtLDeg->backColor(), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtLMin"));  // the focus stays until corrected

  // Backspace leaves 9, a valid latitude, so the normal colour and the table both come back.
  pressKey(*w, "txtLDeg", Qt::Key_Backspace);  // 9
  EXPECT_EQ(w->txtLDeg->backColor(), platform::NormalBackColor());
  EXPECT_FALSE(surfaceOf(*w).empty());

  // Sixty minutes is refused the same way as 91 degrees.
  ASSERT_TRUE(typeInto(*w, "txtLMin", "60"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_TRUE(surfaceOf(*w).empty());
}

TEST_F(LengthWindow, NinetyDegreesLocksTheMinutes) {
  ASSERT_TRUE(typeInto(*w, "txtLMin", "30"));
  // At 90 the minutes box is emptied, disabled and coloured as locked. The 30 minutes typed before
  // are dropped, so the WGS84 latitude row shows the polar 366450 ft.
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "90"));
  EXPECT_EQ(w->txtLMin->text(), "");
  EXPECT_FALSE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), platform::LockedBackColor());
  const QStringList p = Printed();
  EXPECT_EQ(p.mid(4, 3), (QStringList{"5:Feet", "35:364567", "54:366450"}));
  EXPECT_EQ(p.mid(17, 3), (QStringList{"5:Feet", "35:0", "54:0"}));
  // Replacing 90 with 9 unlocks the minutes box again.
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "9"));
  EXPECT_TRUE(w->txtLMin->isEnabled());
  EXPECT_EQ(w->txtLMin->backColor(), platform::NormalBackColor());
}

// Coming back to the window prints the table again, even after it was cleared; a latitude out
// of range stays without a table.
TEST_F(LengthWindow, ActivationReprints) {
  ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
  // The surface is cleared by hand, so a table after reactivation can only come from the reprint.
  w->surface_->Cls();
  QWidget other;
  showForTest(other);
  showForTest(*w);
  EXPECT_FALSE(surfaceOf(*w).empty());
  // An out-of-range value in either box leaves the surface empty, and activating the window again
  // must not print a table for it.
  for (const char *box : {"txtLDeg", "txtLMin"}) {
    ASSERT_TRUE(typeInto(*w, "txtLDeg", "45"));
    ASSERT_TRUE(typeInto(*w, box, "95"));
    ASSERT_TRUE(surfaceOf(*w).empty());
    showForTest(other);
    showForTest(*w);
    EXPECT_TRUE(surfaceOf(*w).empty()) << box;
  }
}
