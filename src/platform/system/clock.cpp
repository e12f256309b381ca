/*
 * Now and Today read the real clock unless a test has fixed a valid instant.
 */
#include "platform/system/clock.h"

namespace platform {
namespace {
QDateTime g_fixed;
}

QDateTime Now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
QDate Today() { return Now().date(); }
void SetClock(const QDateTime &t) { g_fixed = t; }

}  // namespace platform
