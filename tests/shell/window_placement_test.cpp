// Every window of the program opens wholly on the available screen, its frame (title bar
// included, as the placement counts it) within the screen's available area. CTest runs these
// tests once more on a screen of 1280 x 1000 pixels.
#include "platform/window/center.h"
#include "platform/window/form.h"
#include "support/each_window.h"
#include "support/program_test.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace {

class WindowPlacement : public wtest::ProgramTest {};

TEST_F(WindowPlacement, EveryWindowOpensWhollyOnTheScreen) {
  QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_TRUE(screen);
  const QRect area = screen->availableGeometry();
  if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("screen_1280x1000"))) {
    ASSERT_EQ(area.height(), 1000);
  }
  wtest::ForEachWindow([&](const QString &name, platform::Form &w) {
    const QRect frame = w.geometry().marginsAdded(platform::WindowFrameMargins(&w));
    if (frame.width() <= area.width() && frame.height() <= area.height())
      EXPECT_TRUE(area.contains(frame))
          << qPrintable(name) << " frame " << frame.x() << "," << frame.y() << " " << frame.width()
          << "x" << frame.height();
    else  // larger than the screen: its title bar at least on it
      EXPECT_TRUE(area.contains(frame.topLeft())) << qPrintable(name);
  });
}

// The placement's own rule: a frame moved in just enough, its title bar kept on the screen.
TEST(KeepFrameWithin, MovesTheFrameInJustEnough) {
  const QRect area(0, 0, 1280, 1000);
  const QMargins m(4, 32, 4, 4);
  const struct {
    const char *what;
    QRect client;
    QPoint expected;
  } kCases[] = {
      {"inside: unchanged", {100, 100, 600, 400}, {100, 100}},
      {"past the bottom: up until the frame ends at the edge", {10, 700, 672, 448}, {10, 548}},
      {"title bar above the top: down", {10, 5, 672, 448}, {10, 32}},
      {"past the right: left", {900, 40, 768, 512}, {508, 40}},
      {"taller than the screen: the title bar stays", {0, 0, 600, 1100}, {4, 32}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::KeepFrameWithin(c.client, m, area).topLeft(), c.expected);
    EXPECT_EQ(platform::KeepFrameWithin(c.client, m, area).size(), c.client.size());
  }
}

}  // namespace
