// A window shown under X is asked onto the screen again until it is there: under a window manager
// that leaves the first map request of each window unanswered (as one that is itself starting
// can), the window shows within seconds, where a window shown once stays off the screen; and a
// window that has been on the screen is asked for no more (one the window manager has taken off
// it again, as it minimises a window, stays off). Each case runs a window of its own
// (tests/platform/probe) under an X server and a window manager of the test's own.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// An X server of the test's own, on a display number it picks itself (Xvfb -displayfd).
class OwnXServer {
 public:
  OwnXServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted(10000)) return;
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains('\n') && waited.elapsed() < 30000 &&
           server_.state() == QProcess::Running) {
      server_.waitForReadyRead(200);
      out += server_.readAllStandardOutput();
    }
    if (out.contains('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
  }
  ~OwnXServer() {
    server_.terminate();
    if (!server_.waitForFinished(10000)) server_.kill();
    server_.waitForFinished(10000);
  }
  const QString &display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

// A window manager of the test's own: it maps a window at the window's map request, leaving the
// first request of the window unanswered where `holdFirst`, and counts what it sees.
class TestWindowManager {
 public:
  explicit TestWindowManager(const QString &display)
      : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
        c_, xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask));
    managing_ = !error;
    std::free(error);
  }
  ~TestWindowManager() { xcb_disconnect(c_); }
  bool managing() const { return managing_; }

  // Handles events until `done` or for `ms` milliseconds; whether `done`.
  bool RunUntil(int ms, const std::function<bool()> &done) {
    QElapsedTimer ran;
    ran.start();
    while (ran.elapsed() < ms) {
      while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
        Handle(e);
        std::free(e);
      }
      if (done()) return true;
      QThread::msleep(10);
    }
    return done();
  }
  // Takes the window off the screen, as a window manager minimises it.
  void Unmap() {
    xcb_unmap_window(c_, window);
    xcb_flush(c_);
    mapped = false;
  }

  bool holdFirst = true;
  xcb_window_t window = 0;  // the window whose map requests came
  int mapRequests = 0;
  bool mapped = false;

 private:
  void Handle(const xcb_generic_event_t *e) {
    switch (e->response_type & 0x7f) {
      case XCB_MAP_REQUEST: {
        const auto *request = reinterpret_cast<const xcb_map_request_event_t *>(e);
        window = request->window;
        if (++mapRequests > 1 || !holdFirst) {
          xcb_map_window(c_, window);
          xcb_flush(c_);
        }
        break;
      }
      case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t *>(e)->window == window) mapped = true;
        break;
      case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(e)->window == window) mapped = false;
        break;
      default: break;
    }
  }

  xcb_connection_t *c_;
  xcb_window_t root_ = 0;
  bool managing_ = false;
};

// The probe's window on `display`, asked for again until shown when `ask`.
class Probe {
 public:
  Probe(const QString &display, bool ask) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(MAP_REQUEST_PROBE),
                   ask ? QStringList{QStringLiteral("ask")} : QStringList{});
    process_.waitForStarted(10000);
  }
  ~Probe() {
    process_.kill();
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

class MapRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
      GTEST_SKIP() << "no Xvfb to run the window under";
    ASSERT_FALSE(server_.display().isEmpty()) << "the X server did not start";
    wm_ = std::make_unique<TestWindowManager>(server_.display());
    ASSERT_TRUE(wm_->managing()) << "another window manager on the test's own display";
  }
  OwnXServer server_;
  std::unique_ptr<TestWindowManager> wm_;
};

TEST_F(MapRequest, AWindowWhoseFirstRequestIsHeldIsAskedForAgainAndShows) {
  Probe probe(server_.display(), /*ask=*/true);
  EXPECT_TRUE(wm_->RunUntil(5000, [&] { return wm_->mapped; }))
      << wm_->mapRequests << " map requests";
  EXPECT_GE(wm_->mapRequests, 2);
}

// The window manager of these tests holds a window shown once off the screen, as openbox still
// starting held the program's.
TEST_F(MapRequest, AWindowShownOnceStaysOffTheScreenUnderThisWindowManager) {
  Probe probe(server_.display(), /*ask=*/false);
  EXPECT_FALSE(wm_->RunUntil(3000, [&] { return wm_->mapped; }));
  EXPECT_EQ(wm_->mapRequests, 1);
}

TEST_F(MapRequest, AWindowThatHasShownIsAskedForNoMore) {
  wm_->holdFirst = false;
  Probe probe(server_.display(), /*ask=*/true);
  ASSERT_TRUE(wm_->RunUntil(5000, [&] { return wm_->mapped; }));
  wm_->Unmap();
  // Past the first second of asking, and two more.
  EXPECT_FALSE(wm_->RunUntil(3000, [&] { return wm_->mapped || wm_->mapRequests > 1; }))
      << wm_->mapRequests << " map requests";
  EXPECT_EQ(wm_->mapRequests, 1);
}

}  // namespace
