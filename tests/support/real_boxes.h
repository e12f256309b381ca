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
// YesInBoxes answers each real question Yes by the keys a student gives Yes with where Enter
// answers No: the access key the Yes button shows ("&Yes": Alt+Y), or Tab from the default
// button to Yes and Space:
//
//   wtest::YesInBoxes yes(wtest::YesBy::TabAndSpace);
//   click(w, "cmdRemoveLocation");       // "Are you sure?" answered Yes
//   EXPECT_EQ(yes.texts(), QStringList{"Are you sure?"});
//
// BoxesAnswered is that watch with an answer of the test's own in place of the keys, for a test
// that reads the box or acts on it while it is up:
//
//   wtest::BoxesAnswered boxes([](QMessageBox &box) { box.buttons().last()->click(); });
//   MsgBox("Save?", MsgKeys::YesByDefault);   // answered "No"
//   EXPECT_EQ(boxes.unexpected(), 0);     // no box outstayed its answer
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/system/messages.h"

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

// The keys that give Yes where Enter does not.
enum class YesBy { AccessKey, TabAndSpace };

class YesInBoxes {
 public:
  explicit YesInBoxes(YesBy by, int count = 1) : by_(by), left_(count) {
    platform::StopScriptingMessages();
  }
  ~YesInBoxes() { platform::ScriptMessages(); }
  YesInBoxes(const YesInBoxes &) = delete;
  YesInBoxes &operator=(const YesInBoxes &) = delete;

  // The texts of the boxes that came up, in order.
  const QStringList &texts() const { return texts_; }
  // Whether every box given was answered.
  bool allAnswered() const { return left_ == 0; }
  // Boxes that came up with none left to answer, or stayed up five seconds after their keys.
  int unexpected() const { return boxes_.unexpected(); }

 private:
  void answer(QMessageBox &box) {
    texts_ << box.text();
    QAbstractButton *yes = box.button(QMessageBox::Yes);
    if (left_ == 0 || !yes) return boxes_.closeUnexpected(box);
    --left_;
    // The keyboard reaches the box once it is the active window; an access key sent sooner
    // finds no shortcut of the window in use. (The box's window counts as active already while
    // the window it opened over is, so the wait is on the box's own activation.)
    if (!QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 5000)) {
      ADD_FAILURE() << "the box did not become the active window";
      return boxes_.closeUnexpected(box);
    }
    QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
    if (by_ == YesBy::AccessKey) {
      // The access key the button shows, sent to the box as the keyboard sends it.
      const QKeySequence key = QKeySequence::mnemonic(yes->text());
      if (key.isEmpty()) {
        ADD_FAILURE() << "Yes shows no access key: " << yes->text().toStdString();
        return boxes_.closeUnexpected(box);
      }
      QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
      return;
    }
    QTest::keyClick(focus, Qt::Key_Tab);
    if (box.focusWidget() != yes) {
      ADD_FAILURE() << "Tab did not reach Yes";
      return boxes_.closeUnexpected(box);
    }
    QTest::keyClick(yes, Qt::Key_Space);
  }

  YesBy by_;
  int left_;
  QStringList texts_;
  BoxesAnswered boxes_{[this](QMessageBox &box) { answer(box); }};
};

}  // namespace wtest
