// A worksheet of the methods window: the shared character grid of numtext (Tab, Spc, Print,
// EndLine), printed in Courier New from below the inputs.
#pragma once

#include "numtext/worksheet.h"

namespace methods {

// Every worksheet of the methods window starts 2260 twips from the top, below the inputs.
inline constexpr int kWorksheetTopTwips = 2260;

using TextBlock = numtext::TextBlock;

class Sheet : public numtext::Worksheet {
 public:
  TextBlock Block() const { return {kWorksheetTopTwips, Lines()}; }
};

}  // namespace methods
