// The fixture of the piloting window tests: a fresh run of the program's whole window table in a
// working directory of its own (where the deviation table keeps its file), message boxes
// recorded, the clock fixed, and the program's end caught.
#pragma once

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <ostream>

#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/system/clock.h"
#include "platform/window/form.h"
#include "support/program_test.h"
#include "support/window_test.h"

class PilotingWindows : public wtest::ProgramTest {
 protected:
  PilotingWindows() : ProgramTest(wtest::WorkDir::Temporary) {
    platform::SetClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0)));
  }

  // The text of a box or display box.
  static QString text(const QWidget &w, const char *name) {
    auto *e = wtest::find<QLineEdit>(w, name);
    return e ? e->text() : QString();
  }
  static QColor back(const QWidget &w, const char *name) {
    auto *b = wtest::box(w, name);
    return b ? b->backColor() : QColor();
  }
  // The deviation table file as bytes ("" when missing).
  static QByteArray fileBytes(const char *name = "Deviation_Table.txt") {
    QFile f(QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
  }
  static bool writeFile(const QByteArray &bytes, const char *name = "Deviation_Table.txt") {
    QFile f(QString::fromLatin1(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
  }
};

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
