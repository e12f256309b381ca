// A seeded history of what a student does in a window that reduces a sight (limbs, horizons and
// forms clicked, a body chosen, heights of eye and dip-short distances typed), then a fresh
// window given only what the first one shows: it must show the same inputs, print the same lines
// and leave its inputs as the first one's.
//
//   wtest::SightHistory h;
//   h.seed = 4101;
//   h.options = {"optLower", "optUpper", ...};
//   h.list = "cboBody";
//   h.items = {"Sun", "Moon"};
//   h.heights = {"12", "30"};
//   h.distances = {"500", ""};
//   h.command = "cmdReduce";
//   h.reopen = [this]() -> QWidget & { ... return *w; };   // the window closed and opened anew
//   h.start = [this] { TypeSunSight(); };                   // what each history starts from
//   h.printed = [this] { return surfaceLines(*w); };
//   wtest::ExpectAFreshWindowPrintsTheSame(*w, h);
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/seeded.h"
#include "support/shown_controls.h"
#include "support/window_test.h"

namespace wtest {

struct SightHistory {
  unsigned seed = 1;
  int histories = 16;                 // each in a window opened anew (the first in the one given)
  int steps = 12;                     // actions of a history
  QStringList options;                // clicked where shown
  const char *list = nullptr;         // a list chosen from (none: no list)
  QStringList items;                  // the list's items chosen
  QStringList heights, distances;     // typed into txtHE, txtDsDist where shown ("": emptied)
  const char *command = nullptr;      // the command that prints
  QStringList first;                  // the lists the fresh window is given first (GiveShown)
  std::function<QWidget &()> reopen;  // closes the window and opens it anew
  std::function<void()> start;        // what each history starts from, in the window
  std::function<QStringList()> printed;  // the lines the command printed
};

// Runs the histories of `h` from `window`; each action is drawn from the seeded sequence in
// turn: two in five an option (clicked where shown), one the list (where there is one), one a
// height of eye and one a dip-short distance (typed where the box is shown).
inline void ExpectAFreshWindowPrintsTheSame(QWidget &window, const SightHistory &h) {
  Seeded next(h.seed);
  QWidget *w = &window;
  const int kinds = h.list ? 5 : 4;
  for (int history = 0; history < h.histories; ++history) {
    SCOPED_TRACE("history " + std::to_string(history));
    if (history > 0) w = &h.reopen();
    h.start();
    QStringList done;
    for (int step = 0; step < h.steps; ++step) {
      int kind = next(kinds);
      if (kind <= 1) {
        const QString o = h.options[next(static_cast<int>(h.options.size()))];
        if (find<QWidget>(*w, qPrintable(o))->isVisible()) click(*w, qPrintable(o));
        done << o;
        continue;
      }
      if (h.list && kind == 2) {
        const QString item = h.items[next(static_cast<int>(h.items.size()))];
        choose(*w, h.list, item);
        done << item;
        continue;
      }
      if (h.list) --kind;
      const bool height = kind == 2;
      const char *name = height ? "txtHE" : "txtDsDist";
      const QStringList &texts = height ? h.heights : h.distances;
      const QString t = texts[next(static_cast<int>(texts.size()))];
      if (!box(*w, name)->isVisible()) continue;
      EXPECT_TRUE(typeInto(*w, name, t));
      if (t.isEmpty()) pressKey(*w, name, Qt::Key_Delete);
      done << QStringLiteral("%1 %2").arg(QString::fromLatin1(name), t);
    }
    SCOPED_TRACE(done.join(", ").toStdString());
    const ShownControls seen = Shown(*w);
    click(*w, h.command);
    const QStringList printed = h.printed();
    const QStringList after = Shown(*w).inputs;

    w = &h.reopen();
    GiveShown(*w, seen, h.first);
    EXPECT_EQ(Shown(*w).inputs.join('\n').toStdString(), seen.inputs.join('\n').toStdString());
    click(*w, h.command);
    EXPECT_EQ(h.printed().join('\n').toStdString(), printed.join('\n').toStdString());
    EXPECT_EQ(Shown(*w).inputs.join('\n').toStdString(), after.join('\n').toStdString());
    clearMessages();
  }
}

}  // namespace wtest
