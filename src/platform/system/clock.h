// Today's date and the time of day, through one function that tests can set.
#pragma once

#include <QDateTime>

namespace platform {

// The local date and time now, or the fixed instant a test has set.
QDateTime Now();
QDate Today();

// Test support: fix the clock at `t`; an invalid QDateTime gives the real clock back.
void SetClock(const QDateTime &t);

}  // namespace platform
