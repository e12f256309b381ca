// Window units: positions and sizes are designed in twips; 15 twips make one pixel at 96 dpi
// (numtext/twips.h holds the figure, for the cores that draw in twips as well). The windows
// convert through the three functions below, never with the figure itself.
#pragma once

#include "numtext/twips.h"

namespace platform {

using numtext::kTwipsPerPixel;

// Twips to logical pixels, unrounded.
constexpr double toPixels(double twips) { return twips / kTwipsPerPixel; }

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int tw(double twips) {
  const double px = toPixels(twips);
  return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

// Logical pixels to twips.
constexpr double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
