// Window units: positions and sizes are designed in twips; 15 twips make one pixel at 96 dpi.
// The conversions live in numtext/twips.h, where the cores that draw in twips use them as well;
// the windows convert through the three functions, never with the figure itself.
#pragma once

#include "numtext/twips.h"

namespace platform {

using numtext::kTwipsPerPixel;
using numtext::toPixels;
using numtext::toTwips;
using numtext::tw;

}  // namespace platform
