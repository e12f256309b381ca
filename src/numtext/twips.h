// Twips, the unit that positions and sizes are designed in: 15 twips make one logical pixel at
// 96 dpi. Qt-free, so the cores that build draw lists in twips (and read a pointer in pixels)
// convert with the same figure as the windows that show them.
#pragma once

namespace numtext {

inline constexpr int kTwipsPerPixel = 15;

}  // namespace numtext
