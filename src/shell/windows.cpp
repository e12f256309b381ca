#include "shell/windows.h"

#include "places/place.h"
#include "platform/icons/icons.h"
#include "platform/input/colours.h"
#include "platform/input/fields.h"
#include "platform/page/fonts.h"
#include "platform/window/form.h"
#include "platform/window/links.h"
#include "shell/about_window.h"
#include "shell/credits_window.h"
#include "shell/help_window.h"
#include "shell/main_menu.h"
#include "shell/print_help_window.h"
#include "shell/select_printer_window.h"
#include "shell/window_table.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace shell {
namespace {

// The shell's own windows, which every program links; the other windows' classes are in the parts
// of the table this program links (LinkedWindows). To add a window: give it a line in the list
// (shell/window_list.h) and name its class in its library's part (table/<library>.cpp); every
// place a new window or window library needs is in src/shell/CMakeLists.txt.
const Registration kShellClasses[] = {Registered<Form3>(),      Registered<Form6>(),
                                      Registered<frmAbout>(),   Registered<frmSelectPrinter>(),
                                      Registered<frmCredits>(), Registered<frmPrintHelp>()};

// Each registration of the program: the shell's, then those of the linked parts.
template <class Fn>
void ForEachRegistration(Fn &&fn) {
  for (const Registration &r : kShellClasses) fn(r);
  for (const WindowPart *part : LinkedWindows())
    for (const Registration &r : part->classes) fn(r);
}

// The window list with each window's registration, null for a window this program does not link.
const std::vector<WindowEntry> &Table() {
  static const std::vector<WindowEntry> table = [] {
    std::vector<WindowEntry> t;
    for (const WindowName &w : WindowNames()) {
      WindowEntry e{w.name, w.caption, w.counted, nullptr};
      ForEachRegistration([&](const Registration &r) {
        if (std::strcmp(r.name, w.name) == 0) e.registerClass = r.registerClass;
      });
      t.push_back(e);
    }
    // Every class registers under a name of the list.
    ForEachRegistration([&](const Registration &r) {
      const bool listed = std::any_of(t.begin(), t.end(), [&](const WindowEntry &e) {
        return std::strcmp(r.name, e.name) == 0;
      });
      if (!listed) qFatal("window %s: no line in the window list", r.name);
    });
    return t;
  }();
  return table;
}

// The typed links between windows that no window can make itself, since a window includes only
// the windows below it: each linked part sets those between its own windows and adds its windows
// to the links that several libraries' windows share (who takes a place from Favourite Places,
// which windows the projection draws from), which are set once every part has, in the order their
// receivers are served.
void LinkWindows() {
  SharedLinks shared;
  for (const WindowPart *part : LinkedWindows()) part->link(shared);
  platform::SetLinks<places::PlaceTarget>(std::move(shared.placeTargets));
  platform::SetLinks<sight::MeridianDiagramSource>(std::move(shared.diagramSources));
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
  // Tahoma from fonts-wine where it is installed (also for the windows that name MS Sans Serif,
  // whose fonts-wine face holds bitmaps alone); fontconfig's substitutes otherwise.
  platform::LoadFonts();
  QApplication::setFont(platform::WindowFont(QString::fromLatin1(platform::kTahoma), 8.25));
  QApplication::setWindowIcon(platform::ProgramIcon());
  platform::UseReadableDisabledCaptions();
  platform::WatchFocusChanges();
  InstallWindows();
}

void StartProgram() { platform::Show<Form3>(); }

}  // namespace shell
