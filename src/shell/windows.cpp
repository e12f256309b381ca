#include "shell/windows.h"

#include "methods/loc_fix_window.h"
#include "methods/sight_reduction_methods_window.h"
#include "noon/noon_sight_window.h"
#include "piloting/bearings_window.h"
#include "piloting/deviation_window.h"
#include "piloting/maneuvering_board_window.h"
#include "piloting/speed_time_distance_window.h"
#include "piloting/tvmdc_window.h"
#include "piloting/wind_current_window.h"
#include "planner/sight_planner_window.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/icons.h"
#include "platform/links.h"
#include "sailings/points_on_gcr_window.h"
#include "sailings/points_on_rhumb_window.h"
#include "sailings/sailings_window.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_window.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "shell/select_printer_window.h"
#include "sight/establish_fix_window.h"
#include "sight/meridian_projection_window.h"
#include "sight/sight_reduction_window.h"
#include "tides/clearance_window.h"
#include "tides/current_window.h"
#include "tides/tide_window.h"
#include "utilities/arc_time_window.h"
#include "utilities/distances_window.h"
#include "utilities/favorite_places_window.h"
#include "utilities/increments_corrections_window.h"
#include "utilities/length_of_degree_window.h"
#include "utilities/navigation_math_window.h"
#include "utilities/sight_averaging_window.h"

#include <QApplication>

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
    {"Form2", "Sight Planner", true, &Register<planner::Form2>},
    {"Form3", "Zenobar", true, &Register<Form3>},
    {"Form4", "Establish Fix", true, &Register<sight::Form4>},
    {"Form5", "Noon Sight", true, &Register<noon::Form5>},
    {"Form6", "Zenobar Help", true, &Register<Form6>},
    {"Form7", "Favorite Places", true, &Register<utilities::Form7>},
    {"Form8", "Sight Reduction Methods", true, &Register<methods::Form8>},
    {"Form9", "Sight Averaging", true, &Register<utilities::Form9>},
    {"Form10", "Arc-Time, LMT-ZT Conversion", true, &Register<utilities::Form10>},
    {"Form11", "Establish LoC Fix", true, &Register<methods::Form11>},
    {"Form12", "The Sailings", true, &Register<sailings::Form12>},
    {"Form13", "Wind & Current", true, &Register<piloting::Form13>},
    {"Form14", "Distances", true, &Register<utilities::Form14>},
    {"Form15", "Navigation Math", true, &Register<utilities::Form15>},
    {"Form16", "60D = ST", true, &Register<piloting::Form16>},
    {"Form17", "TVMDC", true, &Register<piloting::Form17>},
    {"Form18", "Length of a degree", true, &Register<utilities::Form18>},
    {"Form19", "Increments and Corrections", true, &Register<utilities::Form19>},
    {"Form20", "MoBoard", true, &Register<piloting::Form20>},
    {"Form21", "Distance by Two Bearings/Fix by Cross Bearings/CMG by Three Bearings", true,
     &Register<piloting::Form21>},
    {"Form22", "Projection on the Plane of the Celestial Meridian", true, &Register<sight::Form22>},
    {"Form23", "Height of Tide at Desired Time", true, &Register<tides::Form23>},
    {"Form24", "Set & Drift of Tidal Current at Desired Time", true, &Register<tides::Form24>},
    {"Form25", "Vertical Clearances", true, &Register<tides::Form25>},
    {"Form26", "Deviation Table", true, &Register<piloting::Form26>},
    {"frmAbout", "About Zenobar for the QL/Q Student", true, &Register<frmAbout>},
    {"frmSelectPrinter", "Select Printer", true, &Register<frmSelectPrinter>},
    {"frmPointsOnGCR", "Points on Great Circle Route", true, &Register<sailings::frmPointsOnGCR>},
    {"frmPointsOnRhumb", "Points on Rhumb Line", true, &Register<sailings::frmPointsOnRhumb>},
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
  using sight::MeridianDiagramSource;
  platform::SetLinks<PlaceTarget>({
      &platform::WindowLink<PlaceTarget, sight::Form1>,
      &platform::WindowLink<PlaceTarget, planner::Form2>,
      &platform::WindowLink<PlaceTarget, noon::Form5>,
      &platform::WindowLink<PlaceTarget, methods::Form8>,
  });
  platform::SetLinks<sight::Form1Data>({&platform::DataLink<sight::Form1Data, sight::Form1>});
  platform::SetLinks<sight::FixListWindow>(
      {&platform::WindowLink<sight::FixListWindow, sight::Form4>});
  platform::SetLinks<methods::LoCFixListWindow>(
      {&platform::WindowLink<methods::LoCFixListWindow, methods::Form11>});
  platform::SetLinks<methods::Form8Data>({&platform::DataLink<methods::Form8Data, methods::Form8>});
  platform::SetLinks<tides::Form23Data>({&platform::DataLink<tides::Form23Data, tides::Form23>});
  platform::SetLinks<tides::HeightOfTideTarget>(
      {&platform::WindowLink<tides::HeightOfTideTarget, tides::Form25>});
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
  platform::SetLinks<piloting::DeviationTableSource>(
      {&platform::WindowLink<piloting::DeviationTableSource, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableOpen>(
      {&platform::OpenWindowLink<piloting::DeviationTableOpen, piloting::Form26>});
  platform::SetLinks<piloting::DeviationTableUser>(
      {&platform::OpenWindowLink<piloting::DeviationTableUser, piloting::Form17>});
  platform::SetLinks<MeridianDiagramSource>({
      &platform::DataLink<MeridianDiagramSource, sight::Form1>,
      &platform::DataLink<MeridianDiagramSource, methods::Form8>,
  });
  platform::SetLinks<sight::MeridianDiagramWindow>(
      {&platform::WindowLink<sight::MeridianDiagramWindow, sight::Form22>});
  platform::SetLinks<sight::MeridianDiagramFigure>(
      {&platform::OpenWindowLink<sight::MeridianDiagramFigure, sight::Form22>});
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
    w.registerClass();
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
