/*
 * Sounds the system beep and counts each one, so tests can read or reset the tally.
 */
#include "platform/input/beep.h"

#include <QApplication>

namespace platform {
namespace {
int g_beeps = 0;
}  // namespace

void Beep() {
  ++g_beeps;
  QApplication::beep();
}

int BeepCount() { return g_beeps; }
void ResetBeepCount() { g_beeps = 0; }

}  // namespace platform
