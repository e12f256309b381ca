// A window's whole tab chain as the student walks it: Tab from its first control through every
// stop and back to the first, and Shift+Tab the same way round.
//
//   ExpectChain(*w, {"txtSpeed", "txtTime", "cmdSpeed", "cmdClear", "cmdPrint"});
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "support/window_test.h"

namespace wtest {

inline void ExpectChain(const QWidget &w, const QStringList &chain) {
  const QByteArray first = chain.front().toLatin1();
  // Compared as one text each way, so that a failure shows the two chains by their names.
  const auto joined = [](const QStringList &names) { return names.join(" > ").toStdString(); };
  EXPECT_EQ(joined(tabChain(w, first.constData())), joined(chain.mid(1)))
      << "Tab from " << first.constData();
  QStringList back = chain.mid(1);
  std::reverse(back.begin(), back.end());
  EXPECT_EQ(joined(tabChain(w, first.constData(), true)), joined(back))
      << "Shift+Tab from " << first.constData();
}

}  // namespace wtest
