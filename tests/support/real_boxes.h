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
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <vector>

#include "platform/messages.h"

namespace wtest {

class KeysInBoxes {
 public:
  explicit KeysInBoxes(std::vector<Qt::Key> keys) : keys_(std::move(keys)) {
    platform::StopScriptingMessages();
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(10);
  }
  ~KeysInBoxes() {
    timer_.stop();
    platform::ScriptMessages();
  }
  KeysInBoxes(const KeysInBoxes &) = delete;
  KeysInBoxes &operator=(const KeysInBoxes &) = delete;

  // The texts of the boxes that came up, in order, and the buttons each showed.
  const QStringList &texts() const { return texts_; }
  const QList<QMessageBox::StandardButtons> &buttons() const { return buttons_; }
  // Whether every key was pressed.
  bool allPressed() const { return next_ == keys_.size(); }
  // Boxes that came up with no key left for them, or stayed up five seconds after their key.
  int unexpected() const { return unexpected_; }

 private:
  void look() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box == answered_) {
      // Its key did not close it: after five seconds it is closed, and counted.
      if (since_.elapsed() > 5000) {
        ++unexpected_;
        box->close();
      }
      return;
    }
    answered_ = box;
    since_.start();
    texts_ << box->text();
    buttons_ << box->standardButtons();
    if (next_ >= keys_.size()) {
      ++unexpected_;
      box->close();
      return;
    }
    QWidget *target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, keys_[next_++]);
  }

  std::vector<Qt::Key> keys_;
  std::size_t next_ = 0;
  QStringList texts_;
  QList<QMessageBox::StandardButtons> buttons_;
  int unexpected_ = 0;
  QPointer<QMessageBox> answered_;
  QElapsedTimer since_;
  QTimer timer_;
};

}  // namespace wtest
