// The tab chain of a window walked both ways: Tab from `start` reaches `expected` in order and
// comes back to `start`; Shift+Tab reaches the same controls in the reverse order.
//
//   wtest::ExpectTabRing(w, "cboDay", {"cboMonth", "txtYear", "txtLDeg", ...});
#pragma once

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <vector>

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

// A state of a window (what the student did to it) and the chain it then has, from its first
// control.
template <class F>
struct ChainCase {
  const char *state;
  void (*put)(F &w);
  QStringList chain;
};

// Walks each case's chain both ways on the window F opened afresh and put in the case's state;
// `restart` begins a fresh run after each (ProgramTest::restartRun).
template <class F, class Restart>
void WalkEachChain(const std::vector<ChainCase<F>> &cases, Restart restart) {
  for (const ChainCase<F> &c : cases) {
    SCOPED_TRACE(c.state);
    F &w = showWindow<F>();
    if (c.put) c.put(w);
    processEvents();
    const QByteArray first = c.chain.front().toLatin1();
    ExpectTabRing(w, first.constData(), c.chain.mid(1));
    w.close();
    processEvents();
    restart();
  }
}

}  // namespace wtest
