// The lasting data of the tide window, as the clearance window reads it.
#pragma once

#include <optional>

#include "platform/window/form.h"
#include "tides/core/tide_height.h"

namespace tides {

// What the tide window keeps for the whole run: its working values and the public values that
// the Vertical Clearances button and the clearance window read.
struct Form23Data : platform::FormData {
  TideWork Work;
  // Calculate has been pressed since the window was loaded or cleared (also a run that stopped
  // at a check).
  bool Flag = false;
  // The predicted height of tide of the latest run that computed one, in tenths.
  float TideHeight() const { return Work.TideHeight; }
  // The height handed to Vertical Clearances: that of the worksheet on the window; none before
  // such a run, after Clear, after a run refused or stopped by a check, and once a box the
  // worksheet read changes.
  // Single-precision step: the height is handed on as the single the worksheet printed.
  std::optional<float> HandedHeight;
};

}  // namespace tides
