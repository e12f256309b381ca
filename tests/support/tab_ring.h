// The tab chain of a window walked both ways: Tab from `start` reaches `expected` in order and
// comes back to `start`; Shift+Tab reaches the same controls in the reverse order.
//
//   wtest::ExpectTabRing(w, "cboDay", {"cboMonth", "txtYear", "txtLDeg", ...});
#pragma once

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/window/form.h"
#include "support/window_test.h"

namespace wtest {

inline void ExpectTabRing(const QWidget &w, const char *start, const QStringList &expected) {
  EXPECT_EQ(tabChain(w, start).join(' ').toStdString(), expected.join(' ').toStdString())
      << "forward from " << start;
  QStringList backward = expected;
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(tabChain(w, start, true).join(' ').toStdString(), backward.join(' ').toStdString())
      << "backward from " << start;
}

// The chain of a window in a state: of `order` (every control that can take a stop, in the
// window's order), those that stop as the window opens, less those the state takes away (`gone`),
// with those it brings (`added`).
inline QStringList ChainInState(const QStringList &order, const QStringList &opened,
                                const QStringList &gone, const QStringList &added) {
  QStringList chain;
  for (const QString &c : order)
    if ((opened.contains(c) && !gone.contains(c)) || added.contains(c)) chain << c;
  return chain;
}

// A state of a window (what the student did to it) and the chain it then has, from its first
// control.
template <class F>
struct ChainCase {
  const char *state;
  std::function<void(F &)> put;  // none: the window as it opens
  QStringList chain;
};

// Walks each case's chain both ways on the window F, opened in a fresh run and put in the case's
// state. `opened`, where given, runs on each window as it opens, before the case's state (a
// fixture that keeps the window it tests takes it there). A case without a chain names no control
// to start from: it fails, and no window opens for it.
template <class F>
void WalkEachChain(const std::vector<ChainCase<F>> &cases,
                   const std::function<void(F &)> &opened = {}) {
  for (const ChainCase<F> &c : cases) {
    SCOPED_TRACE(c.state);
    if (c.chain.isEmpty()) {
      ADD_FAILURE() << "an empty chain: no control to start the walk from";
      continue;
    }
    platform::RestartRunForTest();
    F &w = showWindow<F>();
    if (opened) opened(w);
    if (c.put) c.put(w);
    processEvents();
    const QByteArray first = c.chain.front().toLatin1();
    ExpectTabRing(w, first.constData(), c.chain.mid(1));
    w.close();
    processEvents();
  }
  platform::RestartRunForTest();
}

// The state the student puts a window in by clicking the controls `names` in order.
inline std::function<void(QWidget &)> Clicking(std::initializer_list<const char *> names) {
  const std::vector<const char *> list(names);
  return [list](QWidget &w) {
    for (const char *n : list) click(w, n);
  };
}

}  // namespace wtest
