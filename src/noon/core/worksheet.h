// The worksheet text grid of the noon core: the shared one of numtext, under this core's names.
#pragma once

#include "numtext/worksheet.h"

namespace noon {

using numtext::Columns;
using numtext::TextBlock;
using numtext::Worksheet;

}  // namespace noon
