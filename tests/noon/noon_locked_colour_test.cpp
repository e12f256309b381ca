// The noon sight's longitude minutes locked by 180 degrees keep the locked colour whatever the
// daylight-saving box does: they stay shut, and look it.
#include <QCheckBox>

#include "noon/noon_sight_window.h"
#include "platform/input/colours.h"
#include "support/program_test.h"
#include "support/window_test.h"

using namespace wtest;
using noon::Form5;

namespace {
class NoonLockedColour : public OneWindow<Form5> {};
}  // namespace

TEST_F(NoonLockedColour, DaylightSavingLeavesLockedMinutesInTheLockedColour) {
  platform::InputBox *minutes = box(*w, "txtLoMin");
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "180"));
  ASSERT_FALSE(minutes->isEnabled());
  ASSERT_EQ(minutes->backColor(), platform::LockedBackColor());
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    click(*w, "chkDST");
    ASSERT_EQ(find<QCheckBox>(*w, "chkDST")->isChecked(), ticked);
    EXPECT_FALSE(minutes->isEnabled());
    EXPECT_EQ(minutes->backColor(), platform::LockedBackColor());
  }
  // Freed by the degrees, the minutes are open and white again.
  ASSERT_TRUE(typeInto(*w, "txtLoDeg", "179"));
  click(*w, "chkDST");
  EXPECT_TRUE(minutes->isEnabled());
  EXPECT_EQ(minutes->backColor(), platform::NormalBackColor());
}
