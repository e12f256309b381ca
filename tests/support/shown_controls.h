// What a window shows of its controls, and the same given to a fresh window as a student would
// type it from the screen: a window must work only from what it shows, so a fresh window given
// what the first one shows must show the same controls and print the same lines.
//
//   const wtest::ShownControls before = wtest::Shown(*w);   // what the student sees
//   ...close the window, open it again...
//   wtest::GiveShown(*w, before);                            // chosen and typed as seen
//   EXPECT_EQ(wtest::Shown(*w).inputs, before.inputs);
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "support/window_test.h"

namespace wtest {

// One shown control, as a student reads it.
struct ShownControl {
  enum class Kind { Label, Box, List, Option, Check, Button };
  Kind kind;
  QString name;
  QString value;  // a caption, text or list item; "1" or "0" for an option or a check box
  bool enabled;
};

struct ShownControls {
  std::vector<ShownControl> controls;  // in the order they were built
  QStringList lines;                   // each as "name kind: value" (" disabled" when so)
  QStringList inputs;  // the boxes, lists, options and check boxes alone: the labels and
                       // command buttons show what the last command left as well
};

// Every named control of the window that is on the screen, with what it shows.
inline ShownControls Shown(const QWidget &window) {
  using K = ShownControl::Kind;
  ShownControls out;
  for (const QWidget *c : window.findChildren<const QWidget *>()) {
    if (c->objectName().isEmpty() || !c->isVisibleTo(&window)) continue;
    ShownControl s{K::Label, c->objectName(), QString(), c->isEnabled()};
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
      s.value = l->text();
    } else if (const auto *e = qobject_cast<const QLineEdit *>(c)) {
      s.kind = K::Box;
      s.value = e->text();
    } else if (const auto *l = qobject_cast<const QComboBox *>(c)) {
      s.kind = K::List;
      s.value = l->currentText();
    } else if (const auto *o = qobject_cast<const QRadioButton *>(c)) {
      s.kind = K::Option;
      s.value = o->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else if (const auto *k = qobject_cast<const QCheckBox *>(c)) {
      s.kind = K::Check;
      s.value = k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else if (const auto *b = qobject_cast<const QPushButton *>(c)) {
      s.kind = K::Button;
      s.value = b->text();
    } else {
      continue;
    }
    static const char *const kKinds[] = {"label", "box", "list", "option", "check", "button"};
    const QString line = QStringLiteral("%1 %2: %3%4")
                             .arg(s.name, QString::fromLatin1(kKinds[static_cast<int>(s.kind)]),
                                  s.value, s.enabled ? QString() : QStringLiteral(" disabled"));
    out.lines << line;
    if (s.kind != K::Button && s.kind != K::Label) out.inputs << line;
    out.controls.push_back(s);
  }
  return out;
}

// Gives the window what another showed, as a student copies a screen: the shown lists chosen
// (in the order they were built, the lists named in `first` before the others: a body before
// its values), then the shown options and check boxes clicked where they differ, then the shown
// boxes typed where they differ (a box emptied by its Delete key); the options and boxes once
// more, for those that a choice or a typed box brings into sight. Only what the student can
// reach is touched: a control hidden or disabled here is left alone.
inline void GiveShown(QWidget &window, const ShownControls &seen, const QStringList &first = {}) {
  using K = ShownControl::Kind;
  auto reachable = [&window](const ShownControl &s) {
    const QWidget *c = window.findChild<const QWidget *>(s.name);
    return c && c->isVisibleTo(&window) && c->isEnabled();
  };
  auto chooseList = [&](const ShownControl &s) {
    const auto *l = window.findChild<const QComboBox *>(s.name);
    if (reachable(s) && l->currentText() != s.value) choose(window, qPrintable(s.name), s.value);
  };
  for (const QString &name : first)
    for (const ShownControl &s : seen.controls)
      if (s.kind == K::List && s.name == name) chooseList(s);
  for (const ShownControl &s : seen.controls)
    if (s.kind == K::List && !first.contains(s.name)) chooseList(s);
  for (int round = 0; round < 2; ++round) {
    for (const ShownControl &s : seen.controls) {
      if ((s.kind != K::Option && s.kind != K::Check) || !reachable(s)) continue;
      const auto *b = window.findChild<const QAbstractButton *>(s.name);
      const bool on = s.value == QStringLiteral("1");
      if (b->isChecked() != on && (on || s.kind == K::Check)) click(window, qPrintable(s.name));
    }
    for (const ShownControl &s : seen.controls) {
      if (s.kind != K::Box || !reachable(s)) continue;
      const auto *e = window.findChild<const QLineEdit *>(s.name);
      if (e->text() == s.value) continue;
      EXPECT_TRUE(typeInto(window, qPrintable(s.name), s.value)) << s.name.toStdString();
      if (s.value.isEmpty()) pressKey(window, qPrintable(s.name), Qt::Key_Delete);
    }
  }
}

}  // namespace wtest
