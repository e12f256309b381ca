// The program's 32 windows by their registry names: each window's caption, and whether the exit
// rule counts it. The main menu opens windows by these names (a name not in the list stops its
// compiling), and the window table (windows.cpp and its parts) registers each window's class under
// its name (a class whose name is not in the list stops the program at start-up). Each window's
// caption is written again in the window itself: tests/shell checks that the two agree.
#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace shell {

struct WindowName {
  const char *name;     // the registry name ("Form1", "frmAbout")
  const char *caption;  // the window's caption, as its title bar shows it
  bool counted;         // counted by the exit rule, and runs it when it closes
};

// The 32 windows: the 30 counted ones in the exit rule's order, then the two that are not.
inline constexpr WindowName kWindowNames[] = {
    {"Form1", "Sight Reduction", true},
    {"Form2", "Sight Planner", true},
    {"Form3", "Zenobar", true},
    {"Form4", "Establish Fix", true},
    {"Form5", "Noon Sight", true},
    {"Form6", "Zenobar Help", true},
    {"Form7", "Favorite Places", true},
    {"Form8", "Sight Reduction Methods", true},
    {"Form9", "Sight Averaging", true},
    {"Form10", "Arc-Time, LMT-ZT Conversion", true},
    {"Form11", "Establish LoC Fix", true},
    {"Form12", "The Sailings", true},
    {"Form13", "Wind & Current", true},
    {"Form14", "Distances", true},
    {"Form15", "Navigation Math", true},
    {"Form16", "60D = ST", true},
    {"Form17", "TVMDC", true},
    {"Form18", "Length of a degree", true},
    {"Form19", "Increments and Corrections", true},
    {"Form20", "MoBoard", true},
    {"Form21", "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings", true},
    {"Form22", "Projection on the Plane of the Celestial Meridian", true},
    {"Form23", "Height of Tide at Desired Time", true},
    {"Form24", "Set & Drift of Tidal Current at Desired Time", true},
    {"Form25", "Vertical Clearances", true},
    {"Form26", "Deviation Table", true},
    {"frmAbout", "About Zenobar for the QL/Q Student", true},
    {"frmSelectPrinter", "Select Printer", true},
    {"frmPointsOnGCR", "Points on Great Circle Route", true},
    {"frmPointsOnRhumb", "Points on Rhumb Line", true},
    {"frmCredits", "Credits", false},
    {"frmPrintHelp", "Print Help Topics", false},
};

std::span<const WindowName> WindowNames();

// Whether the list has a window named `name`: the main menu checks each button's window with it
// as it compiles.
constexpr bool Listed(std::string_view name) {
  for (const WindowName &w : kWindowNames)
    if (name == w.name) return true;
  return false;
}

// The caption of a window of the list by its name (empty for a name not in the list).
QString WindowCaption(const QString &name);

}  // namespace shell
