// A printed line of a utility window's table: texts at print columns (1 at the left edge) of the
// window's font; a line without texts is an empty line.
#pragma once

#include <vector>

#include "numtext/worksheet.h"

namespace utilities {

struct ColumnLine {
  using Item = numtext::ColumnText;
  std::vector<Item> Items;
};

}  // namespace utilities
