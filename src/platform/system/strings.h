// The windows' text between Qt and the cores: a box's QString to the cores' std::string (S) and
// back (Q), both in UTF-8; and the busy pointer shown while a long command runs.
#pragma once

#include <QApplication>
#include <QString>

#include <string>

namespace platform {

inline std::string S(const QString &s) { return s.toStdString(); }
inline QString Q(const std::string &s) { return QString::fromStdString(s); }

// The wait pointer, from construction to the end of the scope.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer &) = delete;
  BusyPointer &operator=(const BusyPointer &) = delete;
};

}  // namespace platform
