// Every window a test program links, opened one after the other through the registry: the
// windows of the window list whose classes the program registers (all of them where it links the
// shell's whole table), in the list's order.
//
//   wtest::ForEachWindow([](const QString &name, platform::Form &w) {
//     EXPECT_TRUE(...) << qPrintable(name);
//   });
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/window/form.h"
#include "shell/windows.h"
#include "support/window_test.h"

namespace wtest {

// The registry names of the windows of the list that this test program registers, in the list's
// order.
inline QStringList LinkedWindows() {
  int count = 0;
  const shell::WindowEntry *windows = shell::Windows(&count);
  QStringList names;
  for (int i = 0; i < count; ++i)
    if (windows[i].registerClass) names << QString::fromLatin1(windows[i].name);
  return names;
}

// Opens each window the test program links, as the registry opens it (shown, its events
// handled), and hands it with its name to `look`; a failure inside names the window.
template <class Look>
void ForEachWindow(Look &&look) {
  const QStringList names = LinkedWindows();
  EXPECT_FALSE(names.isEmpty()) << "the test program links no window";
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    platform::Form &w = platform::ShowForm(name);
    processEvents();
    look(name, w);
  }
}

}  // namespace wtest
