// A window that takes the height of tide the tide window hands over for its clearances.
#pragma once

#include <QString>

namespace tides {

class HeightOfTideTarget {
 public:
  virtual ~HeightOfTideTarget() = default;

  // The height of tide at the desired time as the tide window prints it, feet to 0.1 (empty:
  // none stands), written into the window's box.
  virtual void SetHeightOfTide(const QString &height) = 0;
};

}  // namespace tides
