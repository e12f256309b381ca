// The 60D = ST window as the student uses it.
#include "piloting/speed_time_distance_window.h"
#include "piloting_fixture.h"

using namespace wtest;
using piloting::Form16;

namespace {

class SpeedTimeDistanceWindow : public PilotingWindows {
 protected:
  void SetUp() override {
    PilotingWindows::SetUp();
    w = &showWindow<Form16>();
  }
  // The four time boxes: texts, and whether each is enabled.
  QStringList times() const {
    return {text(*w, "txtTime"), text(*w, "txtd"), text(*w, "txth"), text(*w, "txtM")};
  }
  Form16 *w = nullptr;
};

TEST_F(SpeedTimeDistanceWindow, ComputesEachQuantityFromTheOtherTwo) {
  EXPECT_EQ(w->windowTitle(), "60D = ST");
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "4.5"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "30"));
  click(*w, "cmdDistance");
  EXPECT_EQ(text(*w, "txtDistance"), "2.3");  // 2.25 half up

  ASSERT_TRUE(typeInto(*w, "txtDistance", "10"));
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "6"));
  click(*w, "cmdTime");
  EXPECT_EQ(times(), QStringList({"100", "0", "1", "40"}));
  for (const char *b : {"txtTime", "txtd", "txth", "txtM"}) {
    EXPECT_TRUE(box(*w, b)->isEnabled()) << b;
    EXPECT_EQ(back(*w, b), platform::NormalBackColor()) << b;
  }

  // Replacing the hour empties and disables the total: the distance takes 2 h 40 min.
  ASSERT_TRUE(typeInto(*w, "txth", "2"));
  EXPECT_EQ(times(), QStringList({"", "0", "2", "40"}));
  EXPECT_FALSE(box(*w, "txtTime")->isEnabled());
  EXPECT_EQ(back(*w, "txtTime"), platform::InactiveBackColor());
  click(*w, "cmdDistance");
  EXPECT_EQ(text(*w, "txtDistance"), "16.0");

  click(*w, "cmdSpeed");
  EXPECT_EQ(text(*w, "txtSpeed"), "6.0");
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SpeedTimeDistanceWindow, TheTwoFormsOfTheTimeExcludeEachOther) {
  ASSERT_TRUE(typeInto(*w, "txtTime", "1"));
  for (const char *b : {"txtd", "txth", "txtM"}) {
    EXPECT_FALSE(box(*w, b)->isEnabled()) << b;
    EXPECT_EQ(back(*w, b), platform::InactiveBackColor()) << b;
  }
  pressKey(*w, "txtTime", Qt::Key_Backspace);
  for (const char *b : {"txtd", "txth", "txtM"}) {
    EXPECT_TRUE(box(*w, b)->isEnabled()) << b;
    EXPECT_EQ(back(*w, b), platform::NormalBackColor()) << b;
  }
  ASSERT_TRUE(typeInto(*w, "txtd", "1"));
  ASSERT_TRUE(typeInto(*w, "txth", "2"));
  EXPECT_FALSE(box(*w, "txtTime")->isEnabled());
  pressKey(*w, "txth", Qt::Key_Backspace);  // the day still holds 1
  EXPECT_FALSE(box(*w, "txtTime")->isEnabled());
  ASSERT_TRUE(typeInto(*w, "txtd", ""));
  pressKey(*w, "txtd", Qt::Key_Backspace);
  EXPECT_TRUE(box(*w, "txtTime")->isEnabled());
  EXPECT_EQ(back(*w, "txtTime"), platform::NormalBackColor());

  // Minutes 59 is valid; 60 is out of range and holds the focus. Likewise the total at 59999.
  ASSERT_TRUE(typeInto(*w, "txtM", "59"));
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtM", "60"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_EQ(back(*w, "txtM"), platform::ErrorBackColor());
  EXPECT_FALSE(moveFocus(*w, "txtSpeed"));
  ASSERT_TRUE(typeInto(*w, "txtM", ""));
  pressKey(*w, "txtM", Qt::Key_Backspace);
  ASSERT_TRUE(typeInto(*w, "txtTime", "59999"));
  EXPECT_EQ(back(*w, "txtTime"), platform::NormalBackColor());
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtTime", "60000"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtSpeed"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "1"));

  // The distance holds the focus above 9999.9 as its siblings do.
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDistance", "9999.9"));
  EXPECT_TRUE(messages().isEmpty());
  ASSERT_TRUE(typeInto(*w, "txtDistance", "10000"));
  EXPECT_EQ(lastMessage(), "Out of Range");
  EXPECT_FALSE(moveFocus(*w, "txtSpeed"));
  EXPECT_EQ(focused(), box(*w, "txtDistance"));
}

TEST_F(SpeedTimeDistanceWindow, MissingInputsAndExceededLimitsAreReported) {
  click(*w, "cmdSpeed");
  EXPECT_EQ(messages(), QStringList({"Not enough or illegal inputs"}));
  ASSERT_TRUE(typeInto(*w, "txtd", "0"));
  ASSERT_TRUE(typeInto(*w, "txth", "0"));
  click(*w, "cmdSpeed");
  EXPECT_EQ(lastMessage(), "Not enough or illegal inputs");
  EXPECT_EQ(text(*w, "txtSpeed"), "");

  // Time with no speed: the four time boxes are enabled first.
  clearMessages();
  click(*w, "cmdTime");
  EXPECT_EQ(messages(), QStringList({"Not enough or illegal inputs"}));
  EXPECT_TRUE(box(*w, "txtTime")->isEnabled());
  EXPECT_EQ(back(*w, "txtTime"), platform::NormalBackColor());

  // Distance with empty inputs is 0.0.
  click(*w, "cmdClear");
  click(*w, "cmdDistance");
  EXPECT_EQ(text(*w, "txtDistance"), "0.0");

  // A time above the limit: dashes everywhere; then Speed has no time and Distance gives 0.0.
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDistance", "9999.9"));
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "0.1"));
  click(*w, "cmdTime");
  EXPECT_EQ(messages(), QStringList({"Calculated value exceeds allowed limit."}));
  EXPECT_EQ(times(), QStringList({"-----", "--", "---", "--"}));
  click(*w, "cmdSpeed");
  EXPECT_EQ(lastMessage(), "Not enough or illegal inputs");
  click(*w, "cmdDistance");
  EXPECT_EQ(text(*w, "txtDistance"), "0.0");
  // Typing into the time boxes applies their rules again at once.
  ASSERT_TRUE(typeInto(*w, "txth", "2"));
  EXPECT_EQ(text(*w, "txtTime"), "");
  EXPECT_FALSE(box(*w, "txtTime")->isEnabled());

  // A speed above the limit shows four dashes (the box's length).
  clearMessages();
  ASSERT_TRUE(typeInto(*w, "txtDistance", "9999"));
  click(*w, "cmdSpeed");
  EXPECT_EQ(text(*w, "txtSpeed"), "----");
  EXPECT_EQ(messages(), QStringList({"Calculated value exceeds allowed limit."}));
  EXPECT_EQ(back(*w, "txtSpeed"), platform::NormalBackColor());
}

TEST_F(SpeedTimeDistanceWindow, ClearEmptiesEveryBoxAndEnablesTheTime) {
  ASSERT_TRUE(typeInto(*w, "txtSpeed", "6"));
  ASSERT_TRUE(typeInto(*w, "txtTime", "90"));
  click(*w, "cmdDistance");
  click(*w, "cmdClear");
  for (const char *b : {"txtSpeed", "txtTime", "txtd", "txth", "txtM", "txtDistance"}) {
    EXPECT_EQ(text(*w, b), "") << b;
    EXPECT_TRUE(box(*w, b)->isEnabled()) << b;
    EXPECT_EQ(back(*w, b), platform::NormalBackColor()) << b;
  }
  EXPECT_FALSE(w->CalcFlag);
}

}  // namespace
