// A table of windows whose command prints a result, walked as a new student would: run the worked
// example, change one input the result read, and find the result off the page and every command
// that hands it on disabled; put the input back and run the command again, and the worked figure
// is back.
//
//   const wtest::StaleCase c{
//       "sight reduction",
//       [this]() -> QWidget & { ...open the window, type the worked sight...; return *w; },
//       [](QWidget &w) { wtest::click(w, "cmdReduce"); },
//       [](QWidget &w) { ...EXPECT the worked figure... },
//       wtest::NothingPrinted(),
//       "resultWorksheet",
//       {wtest::Type("txtHsDeg", "45", "34"), wtest::Choose("cboL", "S ", "N "),
//        wtest::Click("optUpper", "optLower"), wtest::Tick("chkDST"), ...},
//       {"cmdSave", "cmdMerDiag"}};
//   wtest::RunStaleCase(c);
//
// The result is the window's platform::Result of that name: it must stand after the command and
// be dropped by each change. Unless the case says otherwise, the changes must between them touch
// every input the Result watches, so that no input the result reads is left out of the table.
#pragma once

#include "platform/window/result.h"
#include "support/window_test.h"

#include <QCheckBox>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace wtest {

// One change of an input the result read, and the step that puts the worked value back.
struct InputChange {
  QString what;                         // names the change in a failure
  QStringList controls;                 // the inputs the change and its undoing touch
  std::function<void(QWidget &)> make;  // the change
  std::function<void(QWidget &)> undo;  // the worked value back
};

// Types a new value into a box as the student does, then the worked value back.
inline InputChange Type(const char *box, const QString &value, const QString &worked) {
  const QString name = QString::fromLatin1(box);
  return {QStringLiteral("type %1 into %2").arg(value, name),
          {name},
          [box, value](QWidget &w) { EXPECT_TRUE(typeInto(w, box, value)) << box; },
          [box, worked](QWidget &w) {
            if (worked.isEmpty()) {
              EXPECT_TRUE(typeInto(w, box, QString())) << box;
              pressKey(w, box, Qt::Key_Backspace);
            } else {
              EXPECT_TRUE(typeInto(w, box, worked)) << box;
            }
          }};
}

// Writes a box by code, as another window or the window's own handlers write it (also a box
// that is hidden or locked), then the worked text back.
inline InputChange Write(const char *box, const QString &value, const QString &worked) {
  const QString name = QString::fromLatin1(box);
  return {QStringLiteral("write %1 into %2").arg(value, name),
          {name},
          [box, value](QWidget &w) { setText(w, box, value); },
          [box, worked](QWidget &w) { setText(w, box, worked); }};
}

// Chooses another item of a list, then the worked one.
inline InputChange Choose(const char *list, const QString &item, const QString &worked) {
  const QString name = QString::fromLatin1(list);
  return {QStringLiteral("choose %1 in %2").arg(item, name),
          {name},
          [list, item](QWidget &w) { choose(w, list, item); },
          [list, worked](QWidget &w) { choose(w, list, worked); }};
}

// Clicks another option of a set, then the worked one.
inline InputChange Click(const char *option, const char *worked) {
  const QString name = QString::fromLatin1(option);
  return {QStringLiteral("click %1").arg(name),
          {name, QString::fromLatin1(worked)},
          [option](QWidget &w) { click(w, option); },
          [worked](QWidget &w) { click(w, worked); }};
}

// Ticks a check box (or unticks a ticked one), then puts it back.
inline InputChange Tick(const char *check) {
  const QString name = QString::fromLatin1(check);
  const auto toggle = [check](QWidget &w) {
    if (auto *c = find<QAbstractButton>(w, check)) c->setChecked(!c->isChecked());
    processEvents();
  };
  return {QStringLiteral("tick %1").arg(name), {name}, toggle, toggle};
}

// Any other change (a write by another window, a change that needs more than one step to undo).
inline InputChange Other(const QString &what, QStringList controls,
                         std::function<void(QWidget &)> make, std::function<void(QWidget &)> undo) {
  return {what, std::move(controls), std::move(make), std::move(undo)};
}

// The result area prints nothing: the window's surface is empty.
inline std::function<void(QWidget &)> NothingPrinted() {
  return [](QWidget &w) {
    EXPECT_TRUE(surfaceOf(w).empty()) << surfaceOf(w).lines().join('|').toStdString();
  };
}

struct StaleCase {
  const char *name;
  // Opens the window anew and enters the worked example's inputs (the command not yet run).
  std::function<QWidget &()> open;
  // Runs the command.
  std::function<void(QWidget &)> run;
  // The worked figure is on the window.
  std::function<void(QWidget &)> expectShown;
  // The result area prints nothing.
  std::function<void(QWidget &)> expectGone;
  // The object name of the window's platform::Result for the command.
  const char *result;
  std::vector<InputChange> changes;
  // The commands that hand the result on: enabled while it stands, disabled once it is dropped.
  std::vector<const char *> handOns;
  // The changes touch every input the Result watches (false: the case leaves some out).
  bool everyInput = true;
};

inline platform::Result *ResultOf(const QWidget &w, const char *name) {
  auto *r = w.findChild<platform::Result *>(QString::fromLatin1(name));
  if (!r) ADD_FAILURE() << "no result named " << name;
  return r;
}

inline void ExpectHandOns(const QWidget &w, const std::vector<const char *> &handOns, bool on) {
  for (const char *name : handOns) {
    if (auto *c = find<QWidget>(w, name)) {
      EXPECT_EQ(c->isEnabled(), on) << name;
    }
  }
}

// Runs the worked example once for every change, and once more at the end: each time the figure
// and its hand-ons are there, and after the change neither is.
inline void RunStaleCase(const StaleCase &c) {
  SCOPED_TRACE(c.name);
  QWidget &w = c.open();
  platform::Result *result = ResultOf(w, c.result);
  if (!result) return;
  const auto runAndExpectShown = [&] {
    c.run(w);
    ASSERT_TRUE(result->standing()) << "the command printed no result";
    c.expectShown(w);
    ExpectHandOns(w, c.handOns, true);
  };
  QSet<QString> touched;
  for (const InputChange &change : c.changes) {
    SCOPED_TRACE(change.what.toStdString());
    runAndExpectShown();
    if (::testing::Test::HasFatalFailure()) return;
    change.make(w);
    EXPECT_FALSE(result->standing()) << "the change left the result standing";
    c.expectGone(w);
    ExpectHandOns(w, c.handOns, false);
    change.undo(w);
    EXPECT_FALSE(result->standing());
    for (const QString &name : change.controls) touched.insert(name);
  }
  {
    SCOPED_TRACE("every input back at its worked value");
    runAndExpectShown();
  }
  if (!c.everyInput) return;
  QStringList untouched;
  for (const QWidget *input : result->inputs())
    if (!touched.contains(input->objectName())) untouched << input->objectName();
  EXPECT_TRUE(untouched.isEmpty())
      << "inputs the table never changes: " << untouched.join(", ").toStdString();
}

}  // namespace wtest
