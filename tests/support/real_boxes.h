// Real message boxes answered by keys, as the student answers them. While a KeysInBoxes lives,
// message boxes are real QMessageBoxes (not scripted); each one that comes up, modal, is sent the
// next of the keys given, as a real key press to the box's focused button (Enter to whatever
// button holds the focus, Escape to the box through it). The test reads which boxes came up and
// whether every key was used.
//
//   wtest::KeysInBoxes keys({Qt::Key_Escape});
//   window.close();                      // "Save Location List?" comes up and gets Escape
//   EXPECT_EQ(keys.texts(), QStringList{"Save Location List?"});
//
// A box that comes up when no key is left (or one still up after five seconds) is closed by its
// own close button and counted in unexpected(), so that a test never hangs on a box.
//
// BoxesAnswered is that watch with an answer of the test's own in place of the keys, for a test
// that reads the box or acts on it while it is up:
//
//   wtest::BoxesAnswered boxes([](QMessageBox &box) { box.buttons().last()->click(); });
//   MsgBox("Save?", MsgButtons::YesNo);   // answered "No"
//   EXPECT_EQ(boxes.unexpected(), 0);     // no box outstayed its answer
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "platform/messages.h"

namespace wtest {

// Each real message box that comes up, modal, is handed once to `answer` (a look every 10 ms).
// A box still up five seconds after its answer is closed by its own close button and counted in
// unexpected(), so that a test never hangs on a box its answer did not close.
class BoxesAnswered {
 public:
  explicit BoxesAnswered(std::function<void(QMessageBox &)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(10);
  }
  BoxesAnswered(const BoxesAnswered &) = delete;
  BoxesAnswered &operator=(const BoxesAnswered &) = delete;

  // Boxes closed by their close button: those that outstayed their answer, and those an answer
  // closed so, having none to give (closeUnexpected).
  int unexpected() const { return unexpected_; }
  // For an answer that has none to give `box`: closes it by its own close button, and counts it.
  void closeUnexpected(QMessageBox &box) {
    ++unexpected_;
    box.close();
  }

 private:
  void look() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box == answered_) {
      // Its answer did not close it: after five seconds it is closed, and counted.
      if (since_.elapsed() > 5000) closeUnexpected(*box);
      return;
    }
    answered_ = box;
    since_.start();
    answer_(*box);
  }

  std::function<void(QMessageBox &)> answer_;
  int unexpected_ = 0;
  QPointer<QMessageBox> answered_;
  QElapsedTimer since_;
  QTimer timer_;
};

class KeysInBoxes {
 public:
  explicit KeysInBoxes(std::vector<Qt::Key> keys) : keys_(std::move(keys)) {
    platform::StopScriptingMessages();
  }
  ~KeysInBoxes() { platform::ScriptMessages(); }
  KeysInBoxes(const KeysInBoxes &) = delete;
  KeysInBoxes &operator=(const KeysInBoxes &) = delete;

  // The texts of the boxes that came up, in order, and the buttons each showed.
  const QStringList &texts() const { return texts_; }
  const QList<QMessageBox::StandardButtons> &buttons() const { return buttons_; }
  // Whether every key was pressed.
  bool allPressed() const { return next_ == keys_.size(); }
  // Boxes that came up with no key left for them, or stayed up five seconds after their key.
  int unexpected() const { return boxes_.unexpected(); }

 private:
  void press(QMessageBox &box) {
    texts_ << box.text();
    buttons_ << box.standardButtons();
    if (next_ >= keys_.size()) return boxes_.closeUnexpected(box);
    QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
    QTest::keyClick(target, keys_[next_++]);
  }

  std::vector<Qt::Key> keys_;
  std::size_t next_ = 0;
  QStringList texts_;
  QList<QMessageBox::StandardButtons> buttons_;
  BoxesAnswered boxes_{[this](QMessageBox &box) { press(box); }};
};

}  // namespace wtest
