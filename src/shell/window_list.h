// The program's 32 windows by their registry names: each window's caption, and whether the exit
// rule counts it. The main menu opens windows by these names, and the window table (windows.cpp)
// registers each window's class under its name (a class whose name is not in the list stops the
// program at start-up).
#pragma once

#include <QString>

#include <span>

namespace shell {

struct WindowName {
  const char *name;     // the registry name ("Form1", "frmAbout")
  const char *caption;  // the window's caption, as its title bar shows it
  bool counted;         // counted by the exit rule, and runs it when it closes
};

// The 32 windows: the 30 counted ones in the exit rule's order, then the two that are not.
std::span<const WindowName> WindowNames();

// The caption of a window of the list by its name (empty for a name not in the list).
QString WindowCaption(const QString &name);

}  // namespace shell
