// How the sailings windows print a worksheet on their surface.
#pragma once

#include "platform/page/surface.h"
#include "sailings/core/printout.h"

namespace sailings {

// The pages of a printout printed on a sailings window's surface, in order (the messages and the
// composite box are the sailings window's own).
void PrintOn(platform::Surface &surface, const Printout &out);

}  // namespace sailings
