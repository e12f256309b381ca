// Twips, the unit that positions and sizes are designed in: 15 twips make one logical pixel at
// 96 dpi. Qt-free, so the cores that build draw lists in twips (and read a pointer in pixels)
// convert with the same functions as the windows that show them (platform/system/units.h). Convert
// through the three functions, never with the figure itself.
#pragma once

namespace numtext {

inline constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, unrounded.
constexpr double toPixels(double twips) { return twips / kTwipsPerPixel; }

// Twips to logical pixels, rounded to the nearest pixel (a half away from zero).
constexpr int tw(double twips) {
  const double px = toPixels(twips);
  return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

// Logical pixels to twips.
constexpr double toTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace numtext
