// The worksheet text grid of the sight core: the shared one of numtext, under this core's names.
#pragma once

#include "numtext/worksheet.h"

namespace sight {

using numtext::Columns;
using numtext::TextBlock;
using numtext::Worksheet;

}  // namespace sight
