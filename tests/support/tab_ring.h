// The tab chain of a window walked both ways: Tab from `start` reaches `expected` in order and
// comes back to `start`; Shift+Tab reaches the same controls in the reverse order.
//
//   wtest::ExpectTabRing(w, "cboDay", {"cboMonth", "txtYear", "txtLDeg", ...});
#pragma once

#include <QStringList>

#include <algorithm>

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

}  // namespace wtest
