// What the parts of the sailings window (Form12) share: their rows, in the order they are built,
// and the shapes of its latitude rows. Each part's rows stand beside its rules and handlers in
// its own file (sailings_*.cpp). The rows take no tab stops: the window's chain is one list of
// every part's controls (Form12::TabChain, sailings_window.cpp).
#pragma once

#include "platform/input/fields.h"
#include "platform/input/tips.h"
#include "platform/window/build.h"
#include "platform/window/layout.h"

namespace sailings {

// A latitude row of the window: whole degrees to `bound` (its tip their range), not locking the
// minutes.
platform::PositionSpec LatitudeTo(int bound);

// The rules of a longitude's degrees: 180 locks the minutes (emptied with `empty`), and 180 with
// minutes typed is out of range.
void LongitudeRules(platform::InputBox *deg, platform::InputBox *min, bool empty);

// The rows of each part.
platform::Layout SailingRows();
platform::Layout RouteRows();
platform::Layout CourseAndRunRows();
platform::Layout PriorFixAndOptionRows();
platform::Layout CommandRows();

}  // namespace sailings
