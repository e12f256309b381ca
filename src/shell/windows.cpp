#include "shell/windows.h"

#include "platform/form.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_window.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "shell/select_printer_window.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"

#include <iterator>

namespace shell {
namespace {

template <class F>
void Register() {
  platform::RegisterForm<F>();
}

// To add a window: include its header above and put &Register<ItsClass> in its line.
const WindowEntry kWindows[] = {
    {"Form1", "Sight Reduction", true, &Register<sight::Form1>},
    {"Form2", "Sight Planner", true, nullptr},
    {"Form3", "Zenobar", true, &Register<Form3>},
    {"Form4", "Establish Fix", true, &Register<sight::Form4>},
    {"Form5", "Noon Sight", true, nullptr},
    {"Form6", "Zenobar Help", true, &Register<Form6>},
    {"Form7", "Favorite Places", true, nullptr},
    {"Form8", "Sight Reduction Methods", true, nullptr},
    {"Form9", "Sight Averaging", true, nullptr},
    {"Form10", "Arc-Time, LMT-ZT Conversion", true, nullptr},
    {"Form11", "Establish LoC Fix", true, nullptr},
    {"Form12", "The Sailings", true, &Register<sailings::Form12>},
    {"Form13", "Wind & Current", true, nullptr},
    {"Form14", "Distances", true, nullptr},
    {"Form15", "Navigation Math", true, nullptr},
    {"Form16", "60D = ST", true, nullptr},
    {"Form17", "TVMDC", true, nullptr},
    {"Form18", "Length of a degree", true, nullptr},
    {"Form19", "Increments and Corrections", true, nullptr},
    {"Form20", "MoBoard", true, nullptr},
    {"Form21", "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings", true,
     nullptr},
    {"Form22", "Projection on the Plane of the Celestial Meridian", true,
     &Register<sight::Form22>},
    {"Form23", "Height of Tide at Desired Time", true, nullptr},
    {"Form24", "Set & Drift of Tidal Current at Desired Time", true, nullptr},
    {"Form25", "Vertical Clearances", true, nullptr},
    {"Form26", "Deviation Table", true, nullptr},
    {"frmAbout", "About Zenobar for the QL/Q Student", true, &Register<frmAbout>},
    {"frmSelectPrinter", "Select Printer", true, &Register<frmSelectPrinter>},
    {"frmPointsOnGCR", "Points on Great Circle Route", true, &Register<sailings::frmPointsOnGCR>},
    {"frmPointsOnRhumb", "Points on Rhumb Line", true,
     &Register<sailings::frmPointsOnRhumb>},
    {"frmCredits", "Credits", false, &Register<frmCredits>},
    {"frmPrintHelp", "Print Help Topics", false, &Register<frmPrintHelp>},
};

}  // namespace

const WindowEntry *Windows(int *count) {
  *count = static_cast<int>(std::size(kWindows));
  return kWindows;
}

QStringList CountedWindows() {
  QStringList names;
  for (const WindowEntry &w : kWindows)
    if (w.counted) names << QString::fromLatin1(w.name);
  return names;
}

void InstallWindows() {
  for (const WindowEntry &w : kWindows) {
    const QString name = QString::fromLatin1(w.name);
    if (w.registerClass) w.registerClass();
    platform::SetRunsExitRule(name, w.counted);
  }
  platform::SetExitRule(&ExitIfLastWindow);
}

void ExitIfLastWindow() {
  if (platform::ProgramEnding()) return;
  int visible = 0;
  for (const WindowEntry &w : kWindows) {
    if (!w.counted) continue;
    const QString name = QString::fromLatin1(w.name);
    if (platform::StateOf(name) == platform::WindowState::OpenVisible &&
        !platform::IsClosing(name))
      ++visible;
  }
  if (visible == 0) platform::EndProgram();
}

void StartProgram() { platform::Show<Form3>(); }

}  // namespace shell
