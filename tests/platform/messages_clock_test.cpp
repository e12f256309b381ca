#include "platform/clock.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, ScriptedBoxesAreRecordedAndAnswered) {
  ScriptMessages([](const MsgRecord &r) {
    return r.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
  });
  EXPECT_EQ(MsgBox("Out of Range"), MsgAnswer::Ok);
  EXPECT_EQ(MsgBox("Are you sure?", MsgButtons::YesNo), MsgAnswer::No);
  EXPECT_EQ(RecordedMessageTexts(), (QStringList{"Out of Range", "Are you sure?"}));
  StopScriptingMessages();
}

TEST(Clock, ATestCanFixTodayAndGiveTheRealClockBack) {
  SetClock(QDateTime(QDate(2004, 2, 29), QTime(23, 59, 30)));
  EXPECT_EQ(Today(), QDate(2004, 2, 29));
  SetClock(QDateTime());
  EXPECT_EQ(Today(), QDate::currentDate());
}
