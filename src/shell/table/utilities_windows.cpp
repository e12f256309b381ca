// The navigation utilities in the window table.
#include "shell/window_table.h"
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"

namespace shell {
namespace {

const Registration kClasses[] = {Registered<utilities::Form7>(),  Registered<utilities::Form9>(),
                                 Registered<utilities::Form10>(), Registered<utilities::Form14>(),
                                 Registered<utilities::Form15>(), Registered<utilities::Form18>(),
                                 Registered<utilities::Form19>()};

// Favourite Places hands its place on through the shared links; no utility receives one.
void Link(SharedLinks &) {}

}  // namespace

extern const WindowPart kUtilitiesWindows{kClasses, &Link};

}  // namespace shell
