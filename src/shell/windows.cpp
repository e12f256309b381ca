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
// disabled), and a link to it is left out. <LIBRARY>_WINDOWS lists the registrations of the
// library's windows, or nothing where the library is left out.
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
#define SIGHT_WINDOWS \
  Registered<sight::Form1>(), Registered<sight::Form4>(), Registered<sight::Form22>(),
#else
#define SIGHT_WINDOWS
#endif
#if ZEN_WITH_PLANNER_WINDOWS
#include "planner/sight_planner_window.h"
#define PLANNER_WINDOWS Registered<planner::Form2>(),
#else
#define PLANNER_WINDOWS
#endif
#if ZEN_WITH_NOON_WINDOWS
#include "noon/noon_sight_window.h"
#define NOON_WINDOWS Registered<noon::Form5>(),
#else
#define NOON_WINDOWS
#endif
#if ZEN_WITH_UTILITIES_WINDOWS
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"
#define UTILITIES_WINDOWS                                                                          \
  Registered<utilities::Form7>(), Registered<utilities::Form9>(), Registered<utilities::Form10>(), \
      Registered<utilities::Form14>(), Registered<utilities::Form15>(),                            \
      Registered<utilities::Form18>(), Registered<utilities::Form19>(),
#else
#define UTILITIES_WINDOWS
#endif
#if ZEN_WITH_METHODS_WINDOWS
#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#define METHODS_WINDOWS Registered<methods::Form8>(), Registered<methods::Form11>(),
#else
#define METHODS_WINDOWS
#endif
#if ZEN_WITH_SAILINGS_WINDOWS
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#define SAILINGS_WINDOWS                                                  \
  Registered<sailings::Form12>(), Registered<sailings::frmPointsOnGCR>(), \
      Registered<sailings::frmPointsOnRhumb>(),
#else
#define SAILINGS_WINDOWS
#endif
#if ZEN_WITH_PILOTING_WINDOWS
#include "piloting/bearings_window.h"
#include "piloting/deviation_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#define PILOTING_WINDOWS                                                                          \
  Registered<piloting::Form13>(), Registered<piloting::Form16>(), Registered<piloting::Form17>(), \
      Registered<piloting::Form20>(), Registered<piloting::Form21>(),                             \
      Registered<piloting::Form26>(),
#else
#define PILOTING_WINDOWS
#endif
#if ZEN_WITH_TIDES_WINDOWS
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"
#define TIDES_WINDOWS \
  Registered<tides::Form23>(), Registered<tides::Form24>(), Registered<tides::Form25>(),
#else
#define TIDES_WINDOWS
#endif

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace shell {
namespace {

// A window class's registration under its registry name (F::kName).
struct Registration {
  const char *name;
  void (*registerClass)();
};

template <class F>
void Register() {
  platform::RegisterForm<F>();
}

template <class F>
constexpr Registration Registered() {
  return {F::kName, &Register<F>};
}

// The classes of the windows this program links, each under the name of its line in the window
// list (shell/window_list.h). To add a window: give it a line in the list, include its header in
// its library's block above and name its class in the block's <LIBRARY>_WINDOWS.
const Registration kClasses[] = {
    Registered<Form3>(),
    Registered<Form6>(),
    Registered<frmAbout>(),
    Registered<frmSelectPrinter>(),
    Registered<frmCredits>(),
    Registered<frmPrintHelp>(),
    SIGHT_WINDOWS PLANNER_WINDOWS NOON_WINDOWS UTILITIES_WINDOWS METHODS_WINDOWS SAILINGS_WINDOWS
        PILOTING_WINDOWS TIDES_WINDOWS};

// The window list with each window's registration, null for a window this program does not link.
const std::vector<WindowEntry> &Table() {
  static const std::vector<WindowEntry> table = [] {
    std::vector<WindowEntry> t;
    for (const WindowName &w : WindowNames()) {
      WindowEntry e{w.name, w.caption, w.counted, nullptr};
      for (const Registration &r : kClasses)
        if (std::strcmp(r.name, w.name) == 0) e.registerClass = r.registerClass;
      t.push_back(e);
    }
    // Every class registers under a name of the list.
    for (const Registration &r : kClasses) {
      const bool listed = std::any_of(t.begin(), t.end(), [&](const WindowEntry &e) {
        return std::strcmp(r.name, e.name) == 0;
      });
      if (!listed) qFatal("window %s: no line in the window list", r.name);
    }
    return t;
  }();
  return table;
}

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
  *count = static_cast<int>(Table().size());
  return Table().data();
}

void InstallWindows() {
  for (const WindowEntry &w : Table()) {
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
  for (const WindowEntry &w : Table()) {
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
