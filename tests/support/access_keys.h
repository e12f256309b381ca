// The access keys of a window as the student meets them: every control on screen whose caption
// underlines a letter (a button, a tick box, an option, a caption that leads into its box) owns
// that letter alone, and Alt with it reaches that control and no other. Two shown controls that
// share a letter make Alt with it move the focus between them and press neither.
//
//   wtest::ExpectOneControlForEachAccessKey(w);   // in the window's present state
//
// The keys are sent to the window as the keyboard sends them; the control that the key reaches
// is recorded and the key goes no further, so nothing is pressed and nothing opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QShortcutEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace wtest {

// A control with an access key: its caption, as shown, and its key ("Alt+S").
struct AccessKey {
  QWidget *control;
  QString caption;
  QString key;
};

// The caption of a control that can carry an access key; empty for other controls. A caption
// leads into its box only when it has one.
inline QString AccessCaption(QWidget *c) {
  if (auto *b = qobject_cast<QAbstractButton *>(c)) return b->text();
  if (auto *l = qobject_cast<QLabel *>(c)) return l->buddy() ? l->text() : QString();
  if (auto *g = qobject_cast<QGroupBox *>(c)) return g->title();
  return {};
}

// The window's controls on screen with an access key, in the order they were built.
inline QList<AccessKey> ShownAccessKeys(QWidget &window) {
  QList<AccessKey> keys;
  for (QWidget *c : window.findChildren<QWidget *>()) {
    if (c->window() != &window || !c->isVisibleTo(&window)) continue;
    const QString caption = AccessCaption(c);
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) keys.push_back({c, caption, key.toString()});
  }
  return keys;
}

// Records the controls that a key reaches as an access key, and keeps the key from them.
class AccessKeyCatcher : public QObject {
 public:
  explicit AccessKeyCatcher(QWidget &window) {
    watched_ << &window;
    for (QWidget *c : window.findChildren<QWidget *>()) watched_ << c;
    for (QWidget *c : watched_) c->installEventFilter(this);
  }
  ~AccessKeyCatcher() override {
    for (const QPointer<QWidget> &c : watched_)
      if (c) c->removeEventFilter(this);
  }

  struct Reached {
    QWidget *control;
    bool ambiguous;
  };
  QList<Reached> reached;

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::Shortcut) return false;
    reached.push_back(
        {qobject_cast<QWidget *>(o), static_cast<QShortcutEvent *>(e)->isAmbiguous()});
    return true;
  }

 private:
  QList<QPointer<QWidget>> watched_;
};

// Every shown control with an access key owns its letter alone, and Alt with the letter reaches
// that control, unshared; `state` names the window's state in the failures. The window is
// made the active one first.
inline void ExpectOneControlForEachAccessKey(QWidget &window, const QString &state = {}) {
  const QString name = window.objectName().isEmpty()
                           ? QString::fromLatin1(window.metaObject()->className())
                           : window.objectName();
  const std::string where =
      (name + (state.isEmpty() ? QString() : QStringLiteral(", ") + state)).toStdString();
  const QList<AccessKey> keys = ShownAccessKeys(window);
  QMap<QString, AccessKey> byKey;
  for (const AccessKey &k : keys) {
    if (byKey.contains(k.key))
      ADD_FAILURE() << where << ": " << k.key.toStdString() << " is both \""
                    << byKey.value(k.key).caption.toStdString() << "\" and \""
                    << k.caption.toStdString() << "\"";
    else
      byKey.insert(k.key, k);
  }

  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    ADD_FAILURE() << where << ": the window did not become active";
    return;
  }
  AccessKeyCatcher catcher(window);
  for (const AccessKey &k : keys) {
    // A disabled control takes no key until it is enabled; its letter is still its own.
    if (!k.control->isEnabled()) continue;
    catcher.reached.clear();
    QTest::keyClick(window.windowHandle(), QKeySequence(k.key)[0].key(), Qt::AltModifier);
    QApplication::processEvents();
    const bool own = catcher.reached.size() == 1 && catcher.reached[0].control == k.control &&
                     !catcher.reached[0].ambiguous;
    QStringList got;
    for (const auto &r : catcher.reached)
      got << (r.control ? AccessCaption(r.control) : QStringLiteral("?")) +
                 (r.ambiguous ? QStringLiteral(" (shared)") : QString());
    EXPECT_TRUE(own) << where << ": " << k.key.toStdString() << " for \"" << k.caption.toStdString()
                     << "\" reached [" << got.join(", ").toStdString() << "]";
  }
}

}  // namespace wtest
