#include "shell/window_list.h"

namespace shell {
namespace {

const WindowName kWindowNames[] = {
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

}  // namespace

std::span<const WindowName> WindowNames() { return kWindowNames; }

QString WindowCaption(const QString &name) {
  for (const WindowName &w : kWindowNames)
    if (name == QLatin1String(w.name)) return QString::fromLatin1(w.caption);
  return {};
}

}  // namespace shell
