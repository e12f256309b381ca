// The system beep for a refused key or click; counted, so tests can see it.
#pragma once

namespace platform {

void Beep();
int BeepCount();
void ResetBeepCount();

}  // namespace platform
