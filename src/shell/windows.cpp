#include "shell/windows.h"

#include "places/place.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/icons.h"
#include "platform/links.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_window.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "shell/select_printer_window.h"

// The window libraries whose windows the table registers and links: all of them in the program.
// A test program of some of the windows compiles this file into itself with ZEN_WINDOW_SUBSET and
// a ZEN_WITH_<library> for each window library it links, so that it links those windows alone:
// a window of a library left out keeps its line in the table without its class (its menu button
// disabled), and a link to it is left out. <LIBRARY>_WINDOW(F) is what registers the library's
// window F, or null where the library is left out.
#ifndef ZEN_WINDOW_SUBSET
#define ZEN_WITH_SIGHT_WINDOWS 1
#define ZEN_WITH_PLANNER_WINDOWS 1
#define ZEN_WITH_NOON_WINDOWS 1
#define ZEN_WITH_UTILITIES_WINDOWS 1
#define ZEN_WITH_METHODS_WINDOWS 1
#define ZEN_WITH_SAILINGS_WINDOWS 1
#define ZEN_WITH_PILOTING_WINDOWS 1
#define ZEN_WITH_TIDES_WINDOWS 1
#endif

#if ZEN_WITH_SIGHT_WINDOWS
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#define SIGHT_WINDOW(F) &Register<sight::F>
#else
#define SIGHT_WINDOW(F) nullptr
#endif
#if ZEN_WITH_PLANNER_WINDOWS
#include "planner/sight_planner_window.h"
#define PLANNER_WINDOW(F) &Register<planner::F>
#else
#define PLANNER_WINDOW(F) nullptr
#endif
#if ZEN_WITH_NOON_WINDOWS
#include "noon/noon_sight_window.h"
#define NOON_WINDOW(F) &Register<noon::F>
#else
#define NOON_WINDOW(F) nullptr
#endif
#if ZEN_WITH_UTILITIES_WINDOWS
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"
#define UTILITIES_WINDOW(F) &Register<utilities::F>
#else
#define UTILITIES_WINDOW(F) nullptr
#endif
#if ZEN_WITH_METHODS_WINDOWS
#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#define METHODS_WINDOW(F) &Register<methods::F>
#else
#define METHODS_WINDOW(F) nullptr
#endif
#if ZEN_WITH_SAILINGS_WINDOWS
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#define SAILINGS_WINDOW(F) &Register<sailings::F>
#else
#define SAILINGS_WINDOW(F) nullptr
#endif
#if ZEN_WITH_PILOTING_WINDOWS
#include "piloting/bearings_window.h"
#include "piloting/deviation_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#define PILOTING_WINDOW(F) &Register<piloting::F>
#else
#define PILOTING_WINDOW(F) nullptr
#endif
#if ZEN_WITH_TIDES_WINDOWS
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"
#define TIDES_WINDOW(F) &Register<tides::F>
#else
#define TIDES_WINDOW(F) nullptr
#endif

#include <QApplication>

#include <iterator>
#include <utility>
#include <vector>

namespace shell {
namespace {

template <class F>
void Register() {
  platform::RegisterForm<F>();
}

// To add a window: include its header in its library's block above and put
// <LIBRARY>_WINDOW(ItsClass) in its line (&Register<ItsClass> for a window of the shell).
const WindowEntry kWindows[] = {
    {"Form1", "Sight Reduction", true, SIGHT_WINDOW(Form1)},
    {"Form2", "Sight Planner", true, PLANNER_WINDOW(Form2)},
    {"Form3", "Zenobar", true, &Register<Form3>},
    {"Form4", "Establish Fix", true, SIGHT_WINDOW(Form4)},
    {"Form5", "Noon Sight", true, NOON_WINDOW(Form5)},
    {"Form6", "Zenobar Help", true, &Register<Form6>},
    {"Form7", "Favorite Places", true, UTILITIES_WINDOW(Form7)},
    {"Form8", "Sight Reduction Methods", true, METHODS_WINDOW(Form8)},
    {"Form9", "Sight Averaging", true, UTILITIES_WINDOW(Form9)},
    {"Form10", "Arc-Time, LMT-ZT Conversion", true, UTILITIES_WINDOW(Form10)},
    {"Form11", "Establish LoC Fix", true, METHODS_WINDOW(Form11)},
    {"Form12", "The Sailings", true, SAILINGS_WINDOW(Form12)},
    {"Form13", "Wind & Current", true, PILOTING_WINDOW(Form13)},
    {"Form14", "Distances", true, UTILITIES_WINDOW(Form14)},
    {"Form15", "Navigation Math", true, UTILITIES_WINDOW(Form15)},
    {"Form16", "60D = ST", true, PILOTING_WINDOW(Form16)},
    {"Form17", "TVMDC", true, PILOTING_WINDOW(Form17)},
    {"Form18", "Length of a degree", true, UTILITIES_WINDOW(Form18)},
    {"Form19", "Increments and Corrections", true, UTILITIES_WINDOW(Form19)},
    {"Form20", "MoBoard", true, PILOTING_WINDOW(Form20)},
    {"Form21", "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings", true,
     PILOTING_WINDOW(Form21)},
    {"Form22", "Projection on the Plane of the Celestial Meridian", true, SIGHT_WINDOW(Form22)},
    {"Form23", "Height of Tide at Desired Time", true, TIDES_WINDOW(Form23)},
    {"Form24", "Set & Drift of Tidal Current at Desired Time", true, TIDES_WINDOW(Form24)},
    {"Form25", "Vertical Clearances", true, TIDES_WINDOW(Form25)},
    {"Form26", "Deviation Table", true, PILOTING_WINDOW(Form26)},
    {"frmAbout", "About Zenobar for the QL/Q Student", true, &Register<frmAbout>},
    {"frmSelectPrinter", "Select Printer", true, &Register<frmSelectPrinter>},
    {"frmPointsOnGCR", "Points on Great Circle Route", true, SAILINGS_WINDOW(frmPointsOnGCR)},
    {"frmPointsOnRhumb", "Points on Rhumb Line", true, SAILINGS_WINDOW(frmPointsOnRhumb)},
    {"frmCredits", "Credits", false, &Register<frmCredits>},
    {"frmPrintHelp", "Print Help Topics", false, &Register<frmPrintHelp>},
};

// The typed links between windows that no window can make itself, since a window includes only
// the windows below it: who takes a place from Favourite Places, whose saved sights the two fix
// windows list, whose height of tide the clearance window takes, the route-point windows as the
// sailings window reaches them, the deviation table as the TVMDC window reaches it, which open
// windows hear of the rhumb-line points and of the deviation table, which windows the projection
// draws from, and the projection as those windows reach it. Each in the order its receivers are
// served.
void LinkWindows() {
  using places::PlaceTarget;
  std::vector<platform::Link<PlaceTarget>> placeTargets;
#if ZEN_WITH_SIGHT_WINDOWS
  placeTargets.push_back(&platform::WindowLink<PlaceTarget, sight::Form1>);
#endif
#if ZEN_WITH_PLANNER_WINDOWS
  placeTargets.push_back(&platform::WindowLink<PlaceTarget, planner::Form2>);
#endif
#if ZEN_WITH_NOON_WINDOWS
  placeTargets.push_back(&platform::WindowLink<PlaceTarget, noon::Form5>);
#endif
#if ZEN_WITH_METHODS_WINDOWS
  placeTargets.push_back(&platform::WindowLink<PlaceTarget, methods::Form8>);
#endif
  platform::SetLinks<PlaceTarget>(std::move(placeTargets));
#if ZEN_WITH_SIGHT_WINDOWS || ZEN_WITH_METHODS_WINDOWS
  using sight::MeridianDiagramSource;
  std::vector<platform::Link<MeridianDiagramSource>> diagramSources;
#if ZEN_WITH_SIGHT_WINDOWS
  diagramSources.push_back(&platform::DataLink<MeridianDiagramSource, sight::Form1>);
#endif
#if ZEN_WITH_METHODS_WINDOWS
  diagramSources.push_back(&platform::DataLink<MeridianDiagramSource, methods::Form8>);
#endif
  platform::SetLinks<MeridianDiagramSource>(std::move(diagramSources));
#endif
#if ZEN_WITH_SIGHT_WINDOWS
  platform::SetLinks<sight::Form1Data>({&platform::DataLink<sight::Form1Data, sight::Form1>});
  platform::SetLinks<sight::FixListWindow>(
      {&platform::WindowLink<sight::FixListWindow, sight::Form4>});
  platform::SetLinks<sight::MeridianDiagramWindow>(
      {&platform::WindowLink<sight::MeridianDiagramWindow, sight::Form22>});
  platform::SetLinks<sight::MeridianDiagramFigure>(
      {&platform::OpenWindowLink<sight::MeridianDiagramFigure, sight::Form22>});
#endif
#if ZEN_WITH_METHODS_WINDOWS
  platform::SetLinks<methods::LoCFixListWindow>(
      {&platform::WindowLink<methods::LoCFixListWindow, methods::Form11>});
  platform::SetLinks<methods::Form8Data>({&platform::DataLink<methods::Form8Data, methods::Form8>});
#endif
#if ZEN_WITH_TIDES_WINDOWS
  platform::SetLinks<tides::Form23Data>({&platform::DataLink<tides::Form23Data, tides::Form23>});
  platform::SetLinks<tides::HeightOfTideTarget>(
      {&platform::WindowLink<tides::HeightOfTideTarget, tides::Form25>});
#endif
#if ZEN_WITH_SAILINGS_WINDOWS
  platform::SetLinks<sailings::GCPointsWindow>(
      {&platform::WindowLink<sailings::GCPointsWindow, sailings::frmPointsOnGCR>});
  platform::SetLinks<sailings::GCPointsOpen>(
      {&platform::OpenWindowLink<sailings::GCPointsOpen, sailings::frmPointsOnGCR>});
  platform::SetLinks<sailings::RhumbPointsWindow>(
      {&platform::WindowLink<sailings::RhumbPointsWindow, sailings::frmPointsOnRhumb>});
  platform::SetLinks<sailings::RhumbPointsOpen>(
      {&platform::OpenWindowLink<sailings::RhumbPointsOpen, sailings::frmPointsOnRhumb>});
  platform::SetLinks<sailings::RhumbPointsUser>(
      {&platform::OpenWindowLink<sailings::RhumbPointsUser, sailings::Form12>});
#endif
#if ZEN_WITH_PILOTING_WINDOWS
  platform::SetLinks<piloting::DeviationTableSource>(
      {&platform::WindowLink<piloting::DeviationTableSource, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableOpen>(
      {&platform::OpenWindowLink<piloting::DeviationTableOpen, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableUser>(
      {&platform::OpenWindowLink<piloting::DeviationTableUser, piloting::Form17>});
#endif
}

}  // namespace

const WindowEntry *Windows(int *count) {
  *count = static_cast<int>(std::size(kWindows));
  return kWindows;
}

QString WindowCaption(const QString &name) {
  for (const WindowEntry &w : kWindows)
    if (name == QLatin1String(w.name)) return QString::fromLatin1(w.caption);
  return {};
}

void InstallWindows() {
  for (const WindowEntry &w : kWindows) {
    const QString name = QString::fromLatin1(w.name);
    if (w.registerClass) w.registerClass();
    platform::SetRunsExitRule(name, w.counted);
  }
  LinkWindows();
  platform::SetExitRule(&NoWindowLeft);
}

bool NoWindowLeft() {
  if (platform::ProgramEnding()) return false;
  int visible = 0;
  for (const WindowEntry &w : kWindows) {
    if (!w.counted) continue;
    const QString name = QString::fromLatin1(w.name);
    if (platform::StateOf(name) == platform::WindowState::OpenVisible && !platform::IsClosing(name))
      ++visible;
  }
  return visible == 0;
}

void SetUpProgram() {
  QApplication::setApplicationName(ApplicationTitle());
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(VersionMajor()).arg(VersionMinor()).arg(VersionRevision()));
  // Tahoma, Symbol and MS Sans Serif from fonts-wine where it is installed; fontconfig's
  // substitutes otherwise.
  platform::LoadFonts();
  QApplication::setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25));
  QApplication::setWindowIcon(platform::ProgramIcon());
  platform::UseReadableDisabledCaptions();
  InstallWindows();
}

void StartProgram() { platform::Show<Form3>(); }

}  // namespace shell
